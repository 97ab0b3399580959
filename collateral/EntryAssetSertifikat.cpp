#include "collateral/EntryAssetSertifikat.h"

#include "collateral/rules/DocumentEntryRules.h"
#include "collateral/rules/DocumentRows.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"
#include "savings/SavingsWidgets.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>

namespace rules = collateral::rules;
using rules::ColumnValue;

namespace {

// Drops a key the SLIK text does not take, with its warning.
class SlikTextFilter : public QObject {
public:
    SlikTextFilter(QLineEdit* box, bool proof) : QObject(box), proof_(proof) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.isEmpty() || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
            || key->key() == Qt::Key_Escape || key->key() == Qt::Key_Tab || !text.at(0).isPrint())
            return false;
        if (rules::SlikTextKeyAccepted(text.at(0), proof_))
            return false;
        ShowMsg(2, rules::SlikTextKeyRefusal(proof_));
        return true;
    }

private:
    bool proof_;
};

bool paperTicked(const QString& stored) { return stored.trimmed() == u"Y"; }

}  // namespace

Tfr_EntryAssetSertifikat::Tfr_EntryAssetSertifikat(QWidget* parent) : DocumentEntryDialog(parent, "fr_EntryAssetSertifikat", true)
{
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data Jaminan SERTIFIKAT"));
    asksOnClose_ = false;
    using entryui::TextCase;
    auto* page = new QWidget(PageControl1);
    auto text = [&](QWidget* parent, const char* name, const char* hint, int width, bool required = false) {
        QLineEdit* e = entryui::Edit(parent, name, QString::fromLatin1(hint), required, TextCase::Upper);
        e->setMaxLength(width);
        return e;
    };
    jenis_sertifikat = entryui::Choice(page, "jenis_sertifikat", {QStringLiteral("SHM"), QStringLiteral("SHGB"), QStringLiteral("AJB")},
                                       QStringLiteral("Jenis Sertifikat"));
    jenis_sertifikat->setCurrentIndex(0);
    no_shm_shgb = text(page, "no_shm_shgb", "No. Sertifikat", 30, true);
    tgl_sertifikat = entryui::DateBox(page, "tgl_sertifikat", QStringLiteral("Tanggal Sertifikat"));
    tgl_jt_shgb = entryui::DateBox(page, "tgl_jt_shgb", QStringLiteral("Tgl JT SHGB"));
    lbl_jt_shgb = new QLabel(QStringLiteral("Tgl JT SHGB"), page);
    no_surat_ukur = text(page, "no_surat_ukur", "No. Surat Ukur", 100);
    luas_tanah = text(page, "luas_tanah", "Luas Tanah", 20, true);
    entryui::FilterDigits(luas_tanah);
    nm_sertifikat = text(page, "nm_sertifikat", "Nama Pemilik", 200, true);
    alamat_sertifikat = entryui::Memo(page, "alamat_sertifikat", QStringLiteral("Alamat Sertifikat"));
    alamat_sertifikat->setMaximumHeight(48);
    entryui::SetRequired(alamat_sertifikat, true);
    kelurahan_sertifikat = text(page, "kelurahan_sertifikat", "Kelurahan", 50, true);
    kecamatan_sertifikat = text(page, "kecamatan_sertifikat", "Kecamatan", 50, true);
    kota_sertifikat = text(page, "kota_sertifikat", "Kota", 50, true);
    propinsi_sertifikat = text(page, "propinsi_sertifikat", "Propinsi", 50, true);
    no_persil = text(page, "no_persil", "No PERSIL", 25);
    no_kohir = text(page, "no_kohir", "No KOHIR", 25);
    pl_bangunan = text(page, "pl_bangunan", "P L Bangunan", 25);
    nama_ppat = text(page, "nama_ppat", "Nama PPAT", 50);
    batas_tanah = text(page, "batas_tanah", "Batas Tanah", 200);
    inc_sertifikat = entryui::Check(page, "inc_sertifikat", QStringLiteral("Include Sertifikat"));
    inc_sertifikat->setChecked(true);
    inc_sertifikat->hide();
    auto* form = new QGridLayout(page);
    int row = 0;
    auto add = [&](const char* caption, QWidget* w, int column = 0) {
        form->addWidget(new QLabel(QString::fromLatin1(caption), page), row, column * 2);
        form->addWidget(w, row, column * 2 + 1);
    };
    add("Agunan ID", agunan_id);
    add("No PERSIL", no_persil, 1), ++row;
    add("Jenis Sertifikat", jenis_sertifikat);
    add("No KOHIR", no_kohir, 1), ++row;
    add("No. Sertifikat", no_shm_shgb);
    add("P L Bangunan", pl_bangunan, 1), ++row;
    add("Tanggal Sertifikat", tgl_sertifikat);
    add("Nama PPAT", nama_ppat, 1), ++row;
    form->addWidget(lbl_jt_shgb, row, 0);
    form->addWidget(tgl_jt_shgb, row, 1);
    add("Batas Tanah", batas_tanah, 1), ++row;
    add("No. Surat Ukur", no_surat_ukur), ++row;
    add("Luas Tanah", luas_tanah), ++row;
    add("Nama Pemilik", nm_sertifikat), ++row;
    add("Alamat Sertifikat", alamat_sertifikat), ++row;
    add("Kelurahan", kelurahan_sertifikat), ++row;
    add("Kecamatan", kecamatan_sertifikat), ++row;
    add("Kota", kota_sertifikat), ++row;
    add("Propinsi", propinsi_sertifikat), ++row;
    form->addWidget(inc_sertifikat, row++, 1);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);

    auto* papers = new QWidget(this);
    auto* grid = new QGridLayout(papers);
    row = 0;
    auto paper = [&](QCheckBox*& box, QComboBox*& asli, const char* boxName, const char* asliName, const char* caption) {
        box = entryui::Check(papers, boxName, QString::fromLatin1(caption));
        asli = entryui::Choice(papers, asliName, docentry::kAsliItems, QString::fromLatin1(caption));
        asli->setCurrentIndex(0);
        grid->addWidget(box, row, 0);
        grid->addWidget(asli, row, 1);
    };
    paper(flg_ajb, cb_asli_ajb, "flg_ajb", "cb_asli_ajb", "AJB");
    no_ajb = text(papers, "no_ajb", "Nomor AJB", 30);
    tgl_ajb = entryui::DateBox(papers, "tgl_ajb", QStringLiteral("Tanggal AJB"));
    grid->addWidget(no_ajb, row, 2);
    grid->addWidget(tgl_ajb, row++, 3);
    paper(flg_imb, cb_asli_imb, "flg_imb", "cb_asli_imb", "IMB");
    no_imb = text(papers, "no_imb", "Nomor IMB", 30);
    grid->addWidget(no_imb, row++, 2);
    paper(flg_sppt, cb_asli_sppt, "flg_sppt", "cb_asli_sppt", "SPPT");
    no_sppt = text(papers, "no_sppt", "Nomor SPPT", 30);
    tahun_sppt = text(papers, "tahun_sppt", "Tahun SPPT", 4);
    entryui::FilterDigits(tahun_sppt);
    grid->addWidget(no_sppt, row, 2);
    grid->addWidget(tahun_sppt, row++, 3);
    paper(flg_skmht, cb_asli_skmht, "flg_skmht", "cb_asli_skmht", "SKMHT"), ++row;
    paper(flg_denah, cb_asli_denah, "flg_denah", "cb_asli_denah", "Denah"), ++row;
    paper(flg_roya, cb_asli_roya, "flg_roya", "cb_asli_roya", "Roya"), ++row;
    paper(flg_sht, cb_asli_sht, "flg_sht", "cb_asli_sht", "SHT");
    grp_sht = new QGroupBox(QStringLiteral("SHT"), papers);
    grp_sht->setObjectName(QStringLiteral("grp_sht"));
    no_sht = text(grp_sht, "no_sht", "No.", 30);
    sht_propinsi = text(grp_sht, "sht_propinsi", "Propinsi", 30);
    sht_kota = text(grp_sht, "sht_kota", "Kota", 30);
    auto* sht = new QFormLayout(grp_sht);
    sht->addRow(QStringLiteral("No."), no_sht);
    sht->addRow(QStringLiteral("Propinsi"), sht_propinsi);
    sht->addRow(QStringLiteral("Kota"), sht_kota);
    grid->addWidget(grp_sht, row++, 2, 1, 2);
    paper(flg_stts, cb_asli_stts, "flg_stts", "cb_asli_stts", "STTS");
    stts_tahun = text(papers, "stts_tahun", "Tahun STTS", 4);
    entryui::FilterDigits(stts_tahun);
    grid->addWidget(stts_tahun, row++, 2);
    paper(flg_ssb, cb_asli_ssb, "flg_ssb", "cb_asli_ssb", "SSB/BPHTB");
    ssb_atas_nama = text(papers, "ssb_atas_nama", "Atas Nama SSBBPHTB", 50);
    grid->addWidget(ssb_atas_nama, row++, 2, 1, 2);
    for (QCheckBox* box : {flg_ajb, flg_imb, flg_sppt, flg_sht, flg_stts, flg_ssb})
        for (QWidget* w : detailsOf(box))
            w->setEnabled(false);

    buildCommon(page, QStringLiteral("Data Sertifikat"), papers);
    new SlikTextFilter(slik_nama_pemilik, false);
    new SlikTextFilter(slik_alamat_agunan, false);
    new SlikTextFilter(slik_bukti_kepemilikan, true);

    connect(jenis_sertifikat, &QComboBox::activated, this, &Tfr_EntryAssetSertifikat::jenis_sertifikatClick);
    OnExit(no_shm_shgb, [this] { no_shm_shgbExit(); });
    connect(cb_krejenisagunan, &QComboBox::activated, this, &Tfr_EntryAssetSertifikat::cb_krejenisagunanClick);
    connect(cb_kreikatanagunan, &QComboBox::activated, this, &DocumentEntryDialog::cb_kreikatanagunanClick);
    for (QCheckBox* box : {flg_ajb, flg_imb, flg_sppt, flg_sht, flg_stts, flg_ssb})
        connect(box, &QCheckBox::clicked, this, [this, box] { paperClick(box); });
    FormCreate();
    for (QDateEdit* d : {tgl_sertifikat, tgl_jt_shgb, tgl_ajb})
        d->setDate(SystemDate);
    jenis_sertifikatClick();
    fr_EntryAssetSertifikat = this;
}

Tfr_EntryAssetSertifikat::~Tfr_EntryAssetSertifikat()
{
    if (fr_EntryAssetSertifikat == this)
        fr_EntryAssetSertifikat = nullptr;
}

QList<QWidget*> Tfr_EntryAssetSertifikat::detailsOf(const QCheckBox* box) const
{
    if (box == flg_ajb)
        return {no_ajb};
    if (box == flg_imb)
        return {no_imb};
    if (box == flg_sppt)
        return {no_sppt, tahun_sppt};
    if (box == flg_sht)
        return {grp_sht, no_sht, sht_propinsi, sht_kota};
    if (box == flg_stts)
        return {stts_tahun};
    if (box == flg_ssb)
        return {ssb_atas_nama};
    return {};
}

void Tfr_EntryAssetSertifikat::paperClick(QCheckBox* box)
{
    const bool on = box->isChecked() && propinsi_sertifikat->isEnabled() && !propinsi_sertifikat->isReadOnly();
    for (QWidget* w : detailsOf(box)) {
        // The deed number of an AJB is the certificate number: it stays
        // as the kind set it.
        if (w == no_ajb && jenis_sertifikat->currentText() == u"AJB")
            continue;
        w->setEnabled(on);
        if (w != grp_sht)
            entryui::SetRequired(w, on);
    }
    setTag(1);
}

void Tfr_EntryAssetSertifikat::jenis_sertifikatClick()
{
    const QString kind = jenis_sertifikat->currentText();
    const bool shgb = kind == u"SHGB";
    lbl_jt_shgb->setVisible(shgb);
    tgl_jt_shgb->setVisible(shgb);
    if (kind == u"AJB") {
        no_ajb->setText(no_shm_shgb->text());
        no_ajb->setReadOnly(true);
        flg_ajb->setChecked(true);
        paperClick(flg_ajb);
        flg_ajb->setEnabled(false);
    } else {
        no_ajb->setReadOnly(false);
        flg_ajb->setEnabled(true);
    }
}

void Tfr_EntryAssetSertifikat::cb_krejenisagunanClick()
{
    if (docentry::KeyOf(cb_krejenisagunan) != u"6")
        return;
    slik_jenis_agunan->setText(GetParam(QStringLiteral("SLIK_KODE_JENIS_AGUNAN_SERTIFIKAT_DEFAULT"), QStringLiteral("AN02010301")));
    checkSlikJenis();
}

std::vector<ColumnValue> Tfr_EntryAssetSertifikat::documentColumns(bool add) const
{
    const QString kind = jenis_sertifikat->currentText();
    const rules::CertificateNumbers n = rules::CertificateNumbersOf(kind, no_shm_shgb->text().trimmed(), no_ajb->text().trimmed());
    const QString luas = luas_tanah->text().trimmed();
    std::vector<ColumnValue> c = {{QStringLiteral("no_shm"), n.no_shm},
                                  {QStringLiteral("no_shgb"), n.no_shgb},
                                  {QStringLiteral("tgl_sertifikat"), docentry::DateValue(tgl_sertifikat)}};
    if (n.keepsShgbExpiry)
        c.push_back({QStringLiteral("tgl_jt_shgb"), docentry::DateValue(tgl_jt_shgb)});
    else if (add)
        c.push_back({QStringLiteral("tgl_jt_shgb"), QVariant(QMetaType(QMetaType::QDate))});
    const std::vector<ColumnValue> rest = {
        {QStringLiteral("no_surat_ukur"), no_surat_ukur->text().trimmed()},
        {QStringLiteral("luas_tanah"), luas.isEmpty() ? QStringLiteral("0") : luas},
        {QStringLiteral("nama_pemilik_sertifikat"), nm_sertifikat->text().trimmed()},
        {QStringLiteral("alamat_sertifikat"), alamat_sertifikat->toPlainText().trimmed()},
        {QStringLiteral("kelurahan_sertifikat"), kelurahan_sertifikat->text().trimmed()},
        {QStringLiteral("kecamatan_sertifikat"), kecamatan_sertifikat->text().trimmed()},
        {QStringLiteral("kota_sertifikat"), kota_sertifikat->text().trimmed()},
        {QStringLiteral("propinsi_sertifikat"), propinsi_sertifikat->text().trimmed()},
        {QStringLiteral("ajb"), rules::YesNo(flg_ajb->isChecked())},
        {QStringLiteral("no_ajb"), n.no_ajb},
        {QStringLiteral("imb"), rules::YesNo(flg_imb->isChecked())},
        {QStringLiteral("no_imb"), no_imb->text().trimmed()},
        {QStringLiteral("sppt"), rules::YesNo(flg_sppt->isChecked())},
        {QStringLiteral("no_sppt"), no_sppt->text().trimmed()},
        {QStringLiteral("sppt_tahun"), tahun_sppt->text().trimmed()},
        {QStringLiteral("skmht"), rules::YesNo(flg_skmht->isChecked())},
        {QStringLiteral("gambar_denah"), rules::YesNo(flg_denah->isChecked())},
        {QStringLiteral("surat_roya"), rules::YesNo(flg_roya->isChecked())},
        {QStringLiteral("sht"), rules::YesNo(flg_sht->isChecked())},
        {QStringLiteral("no_sht"), no_sht->text().trimmed()},
        {QStringLiteral("sht_propinsi"), sht_propinsi->text().trimmed()},
        {QStringLiteral("sht_kota"), sht_kota->text().trimmed()},
        {QStringLiteral("stts"), rules::YesNo(flg_stts->isChecked())},
        {QStringLiteral("stts_tahun"), stts_tahun->text().trimmed()},
        {QStringLiteral("ssb"), rules::YesNo(flg_ssb->isChecked())},
        {QStringLiteral("ssb_atas_nama"), ssb_atas_nama->text().trimmed()},
        {QStringLiteral("tgl_ajb"), docentry::DateValue(tgl_ajb)},
        {QStringLiteral("no_kohir"), no_kohir->text().trimmed()},
        {QStringLiteral("no_persil"), no_persil->text().trimmed()},
        {QStringLiteral("pl_bangunan"), pl_bangunan->text().trimmed()},
        {QStringLiteral("batas_tanah"), batas_tanah->text().trimmed()},
        {QStringLiteral("nama_ppat"), nama_ppat->text().trimmed()},
        {QStringLiteral("asli_ajb"), rules::AsliCode(cb_asli_ajb->currentIndex())},
        {QStringLiteral("asli_imb"), rules::AsliCode(cb_asli_imb->currentIndex())},
        {QStringLiteral("asli_sppt"), rules::AsliCode(cb_asli_sppt->currentIndex())},
        {QStringLiteral("asli_skmht"), rules::AsliCode(cb_asli_skmht->currentIndex())},
        {QStringLiteral("asli_gambar_denah"), rules::AsliCode(cb_asli_denah->currentIndex())},
        {QStringLiteral("asli_surat_roya"), rules::AsliCode(cb_asli_roya->currentIndex())},
        {QStringLiteral("asli_sht"), rules::AsliCode(cb_asli_sht->currentIndex())},
        {QStringLiteral("asli_stts"), rules::AsliCode(cb_asli_stts->currentIndex())},
        {QStringLiteral("asli_ssb"), rules::AsliCode(cb_asli_ssb->currentIndex())},
    };
    c.insert(c.end(), rest.begin(), rest.end());
    const auto header = headerColumns();
    c.insert(c.end(), header.begin(), header.end());
    return c;
}

QList<QWidget*> Tfr_EntryAssetSertifikat::identityInputs() const
{
    return {agunan_id,         no_shm_shgb,          jenis_sertifikat, tgl_sertifikat, no_surat_ukur,      luas_tanah, nm_sertifikat,
            alamat_sertifikat, kelurahan_sertifikat, kecamatan_sertifikat, kota_sertifikat, propinsi_sertifikat, no_ajb, no_imb,
            no_sppt,           tahun_sppt,           grp_sht,          stts_tahun,     ssb_atas_nama};
}

void Tfr_EntryAssetSertifikat::load(const zdb::SqlQuery& row, bool editMode)
{
    loadHeader(row);
    no_id->setText(row.text(QStringLiteral("id")));
    const rules::ShownCertificate shown = rules::ShownCertificateOf(
        row.text(QStringLiteral("no_shm")), row.text(QStringLiteral("no_shgb")), row.text(QStringLiteral("no_ajb")));
    jenis_sertifikat->setCurrentText(shown.kind);
    no_shm_shgb->setText(shown.number);
    docentry::SetDate(tgl_sertifikat, row.date(QStringLiteral("tgl_sertifikat")), SystemDate);
    docentry::SetDate(tgl_jt_shgb, row.date(QStringLiteral("tgl_jt_shgb")), SystemDate);
    no_surat_ukur->setText(row.text(QStringLiteral("no_surat_ukur")));
    luas_tanah->setText(row.amount(QStringLiteral("luas_tanah")).toSql(0));
    nm_sertifikat->setText(row.text(QStringLiteral("nama_pemilik_sertifikat")));
    alamat_sertifikat->setPlainText(row.text(QStringLiteral("alamat_sertifikat")));
    kelurahan_sertifikat->setText(row.text(QStringLiteral("kelurahan_sertifikat")));
    kecamatan_sertifikat->setText(row.text(QStringLiteral("kecamatan_sertifikat")));
    kota_sertifikat->setText(row.text(QStringLiteral("kota_sertifikat")));
    propinsi_sertifikat->setText(row.text(QStringLiteral("propinsi_sertifikat")));
    no_persil->setText(row.text(QStringLiteral("no_persil")));
    no_kohir->setText(row.text(QStringLiteral("no_kohir")));
    pl_bangunan->setText(row.text(QStringLiteral("pl_bangunan")));
    nama_ppat->setText(row.text(QStringLiteral("nama_ppat")));
    batas_tanah->setText(row.text(QStringLiteral("batas_tanah")));
    docentry::SetDate(tgl_ajb, row.date(QStringLiteral("tgl_ajb")), SystemDate);
    inc_sertifikat->setChecked(row.text(QStringLiteral("inc_bpkb")) != u"N");
    const std::tuple<QCheckBox*, QComboBox*, const char*, const char*> papers[] = {
        {flg_ajb, cb_asli_ajb, "ajb", "asli_ajb"},          {flg_imb, cb_asli_imb, "imb", "asli_imb"},
        {flg_sppt, cb_asli_sppt, "sppt", "asli_sppt"},      {flg_skmht, cb_asli_skmht, "skmht", "asli_skmht"},
        {flg_denah, cb_asli_denah, "gambar_denah", "asli_gambar_denah"}, {flg_roya, cb_asli_roya, "surat_roya", "asli_surat_roya"},
        {flg_sht, cb_asli_sht, "sht", "asli_sht"},          {flg_stts, cb_asli_stts, "stts", "asli_stts"},
        {flg_ssb, cb_asli_ssb, "ssb", "asli_ssb"}};
    for (const auto& [box, asli, flag, code] : papers) {
        box->setChecked(paperTicked(row.text(QString::fromLatin1(flag))));
        asli->setCurrentIndex(rules::AsliIndex(row.text(QString::fromLatin1(code))));
    }
    // Under a box left unticked a number is not the bank's paper: the edit
    // mode shows it only while its box is ticked.
    const std::tuple<QCheckBox*, QLineEdit*, const char*> numbers[] = {
        {flg_ajb, no_ajb, "no_ajb"},          {flg_imb, no_imb, "no_imb"},       {flg_sppt, no_sppt, "no_sppt"},
        {flg_sppt, tahun_sppt, "sppt_tahun"}, {flg_sht, no_sht, "no_sht"},       {flg_sht, sht_propinsi, "sht_propinsi"},
        {flg_sht, sht_kota, "sht_kota"},      {flg_stts, stts_tahun, "stts_tahun"}, {flg_ssb, ssb_atas_nama, "ssb_atas_nama"}};
    for (const auto& [box, edit, column] : numbers)
        edit->setText(!editMode || box->isChecked() ? row.text(QString::fromLatin1(column)) : QString());
    for (QCheckBox* box : {flg_ajb, flg_imb, flg_sppt, flg_sht, flg_stts, flg_ssb})
        paperClick(box);
    jenis_sertifikatClick();
    if (shown.kind == u"AJB")
        no_shm_shgb->setText(shown.number);
}

void Tfr_EntryAssetSertifikat::no_shm_shgbExit()
{
    if (no_shm_shgb->isReadOnly() || !no_shm_shgb->isEnabled())
        return;
    const QString number = no_shm_shgb->text().trimmed();
    if (number.isEmpty())
        return;  // no certificate yet: nothing to compare or pull
    try {
        if (!nm_table->text().isEmpty()) {
            zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT COUNT(*) AS hasil FROM %1 WHERE (no_shm=:n OR no_shgb=:n OR "
                                                             "no_ajb=:n) AND id<>:id")
                                                  .arg(nm_table->text()));
            q.bindValue(QStringLiteral("n"), number);
            q.bindValue(QStringLiteral("id"), no_id->text().trimmed());
            q.openOrThrow();
            if (q.integer(QStringLiteral("hasil")) != 0) {
                ShowMsg(2, FieldCaption(no_shm_shgb) + QStringLiteral(" tersebut sudah ada !"));
                no_shm_shgb->setFocus();
            }
        }
        // Under which kind the number was registered: a freehold number wins
        // over a building right, which wins over a deed.
        zdb::SqlQuery k(MainConnection(), QStringLiteral("SELECT IFNULL(SUM(no_ajb=:n),0) AS ajb, IFNULL(SUM(no_shgb=:n),0) AS shgb, "
                                                         "IFNULL(SUM(no_shm=:n),0) AS shm FROM %1.jaminan_dokument WHERE no_shm=:n "
                                                         "OR no_shgb=:n OR no_ajb=:n")
                                              .arg(DbAcc));
        k.bindValue(QStringLiteral("n"), number);
        k.openOrThrow();
        QString kind, column;
        for (const auto& [c, name] : {std::pair{"ajb", "AJB"}, std::pair{"shgb", "SHGB"}, std::pair{"shm", "SHM"}})
            if (k.integer(QString::fromLatin1(c)) > 0) {
                kind = QString::fromLatin1(name);
                column = QStringLiteral("no_") + QString::fromLatin1(c);
            }
        if (kind.isEmpty() || !ShowMsg(3, QStringLiteral("Nomor tersebut sudah ada !, tarik data arsip ?")))
            return;
        jenis_sertifikat->setCurrentText(kind);
        zdb::SqlQuery a(MainConnection(),
                        QStringLiteral("SELECT * FROM %1.jaminan_dokument WHERE %2=:n ORDER BY id DESC LIMIT 1").arg(DbAcc, column));
        a.bindValue(QStringLiteral("n"), number);
        a.openOrThrow();
        docentry::SetDate(tgl_sertifikat, a.date(QStringLiteral("tgl_sertifikat")), tgl_sertifikat->date());
        no_surat_ukur->setText(a.text(QStringLiteral("no_surat_ukur")));
        luas_tanah->setText(a.amount(QStringLiteral("luas_tanah")).toSql(0));
        nm_sertifikat->setText(a.text(QStringLiteral("nama_pemilik_sertifikat")));
        alamat_sertifikat->setPlainText(a.text(QStringLiteral("alamat_sertifikat")));
        kelurahan_sertifikat->setText(a.text(QStringLiteral("kelurahan_sertifikat")));
        kecamatan_sertifikat->setText(a.text(QStringLiteral("kecamatan_sertifikat")));
        kota_sertifikat->setText(a.text(QStringLiteral("kota_sertifikat")));
        propinsi_sertifikat->setText(a.text(QStringLiteral("propinsi_sertifikat")));
        const std::pair<QCheckBox*, const char*> boxes[] = {{flg_ajb, "ajb"},          {flg_imb, "imb"},       {flg_sppt, "sppt"},
                                                            {flg_skmht, "skmht"},      {flg_denah, "gambar_denah"},
                                                            {flg_roya, "surat_roya"}, {flg_sht, "sht"},       {flg_stts, "stts"},
                                                            {flg_ssb, "ssb"}};
        for (const auto& [box, column] : boxes)
            box->setChecked(paperTicked(a.text(QString::fromLatin1(column))));
        for (QCheckBox* box : {flg_ajb, flg_imb, flg_sppt, flg_sht, flg_stts, flg_ssb})
            paperClick(box);
        no_ajb->setText(a.text(QStringLiteral("no_ajb")));
        no_imb->setText(a.text(QStringLiteral("no_imb")));
        no_sppt->setText(a.text(QStringLiteral("no_sppt")));
        tahun_sppt->setText(a.text(QStringLiteral("sppt_tahun")));
        no_sht->setText(a.text(QStringLiteral("no_sht")));
        sht_propinsi->setText(a.text(QStringLiteral("sht_propinsi")));
        sht_kota->setText(a.text(QStringLiteral("sht_kota")));
        stts_tahun->setText(a.text(QStringLiteral("stts_tahun")));
        ssb_atas_nama->setText(a.text(QStringLiteral("ssb_atas_nama")));
        pullSlikSegment(a.text(QStringLiteral("agunan_id")).trimmed());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_EntryAssetSertifikat::bt_saveClick()
{
    if (!commonChecks())
        return;
    if (jenis_sertifikat->currentText() == u"SHGB" && SystemDate > tgl_jt_shgb->date()
        && !ShowMsg(3, QStringLiteral("Masa Berlaku SHGB Sudah Expired...!, lanjutkan ?")))
        return;
    // The regency of the collateral is reported whatever its SLIK status.
    if (slik_dati2_agunan->text().trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("Kode Dati 2 Agunan belum ditentukan...!"));
        return;
    }
    setTag(2);
    accept();
}
