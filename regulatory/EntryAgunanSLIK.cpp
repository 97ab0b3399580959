#include "regulatory/EntryAgunanSLIK.h"

#include "collateral/rules/DocumentEntryRules.h"
#include "collateral/rules/DocumentRows.h"
#include "core/AmountInput.h"
#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/SlikCodePicker.h"
#include "customer/EntryWidgets.h"
#include "platform/db/SqlQuery.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The owner's name and address, and the proof of ownership, take letters,
// digits, blanks and a few marks only; another key is dropped with the
// warning naming what is allowed.
class SlikTextKeys : public QObject {
public:
    SlikTextKeys(QObject* parent, bool proof) : QObject(parent), proof_(proof) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.isEmpty() || text.at(0).unicode() < 0x20 || collateral::rules::SlikTextKeyAccepted(text.at(0), proof_))
            return false;
        ShowMsg(2, collateral::rules::SlikTextKeyRefusal(proof_));
        return true;
    }

private:
    bool proof_;
};

QComboBox* yesNo(QWidget* parent, const char* name, const QString& hint, const QString& initial)
{
    QComboBox* c = entryui::Choice(parent, name, {QStringLiteral("Y"), QStringLiteral("T")}, hint);
    c->setCurrentText(initial);
    return c;
}

QDateEdit* todayDateBox(QWidget* parent, const char* name, const QString& hint)
{
    QDateEdit* d = entryui::DateBox(parent, name, hint);
    d->setDate(SystemDate);
    return d;
}

// The codes of the collateral kinds whose rating must be given.
bool RatedKind(const QString& kind)
{
    const QString k = kind.trimmed();
    return k == u"042" || k == u"043" || k == u"086" || k == u"087";
}

}  // namespace

Tfr_EntryAgunanSLIK::Tfr_EntryAgunanSLIK(QWidget* parent) : Tfr_template(parent)
{
    using namespace entryui;
    setObjectName(QStringLiteral("fr_EntryAgunanSLIK"));
    setWindowTitle(QStringLiteral("Entry Agunan Kredit SLIK"));

    gb_header = new QGroupBox(QStringLiteral("Agunan Detail"), this);
    gb_header->setObjectName(QStringLiteral("gb_header"));
    auto* head = new QFormLayout(gb_header);
    agunan_id = Edit(gb_header, "agunan_id", QStringLiteral("Agunan ID"), true, TextCase::Upper);
    no_rekening = Edit(gb_header, "no_rekening", QStringLiteral("No. Rekening"));
    nm_nasabah = Edit(gb_header, "nm_nasabah", QStringLiteral("Nama Nasabah"));
    tgl_register = todayDateBox(gb_header, "tgl_register", QStringLiteral("Tanggal Register"));
    tgl_penilaian = todayDateBox(gb_header, "tgl_penilaian", QStringLiteral("Tanggal Penilaian"));
    cb_kantor = Lookup(gb_header, "cb_kantor", QStringLiteral("Kode Kantor"));
    cb_lokasi_jaminan = Lookup(gb_header, "cb_lokasi_jaminan", QStringLiteral("Kantor Lokasi Jaminan"));
    head->addRow(QStringLiteral("Agunan ID"), agunan_id);
    head->addRow(QStringLiteral("No. Rekening"), no_rekening);
    head->addRow(QStringLiteral("Nama Nasabah"), nm_nasabah);
    head->addRow(QStringLiteral("Tanggal Register"), tgl_register);
    head->addRow(QStringLiteral("Tanggal Penilaian"), tgl_penilaian);
    head->addRow(QStringLiteral("Kode Kantor"), cb_kantor);
    head->addRow(QStringLiteral("Kantor Lokasi Jaminan"), cb_lokasi_jaminan);
    cb_verifikasi = Choice(this, "cb_verifikasi", {QStringLiteral("0"), QStringLiteral("1")}, QStringLiteral("Status Verifikasi"));

    auto* custody = new QGroupBox(this);
    auto* values = new QFormLayout(custody);
    cb_krejenisagunan = Lookup(custody, "cb_krejenisagunan", QStringLiteral("Jenis Agunan"), true);
    cb_kreikatanagunan = Lookup(custody, "cb_kreikatanagunan", QStringLiteral("Ikatan Agunan"), true);
    persen_dijamin = new AmountInput(custody, QStringLiteral("persen_dijamin"), QStringLiteral("Persen Dijamin"));
    persen_dijamin->setReadOnly(true);
    jml_taksasi_agunan = new AmountInput(custody, QStringLiteral("jml_taksasi_agunan"), QStringLiteral("Nilai Taksasi Agunan"));
    jml_njop = new AmountInput(custody, QStringLiteral("jml_njop"), QStringLiteral("NJOP"));
    jml_apht = new AmountInput(custody, QStringLiteral("jml_apht"), QStringLiteral("APHT"));
    jml_harga_pasar = new AmountInput(custody, QStringLiteral("jml_harga_pasar"), QStringLiteral("Harga Pasar"));
    values->addRow(QStringLiteral("Status Verifikasi (1:OK)"), cb_verifikasi);
    values->addRow(QStringLiteral("Jenis Agunan"), cb_krejenisagunan);
    values->addRow(QStringLiteral("Ikatan Agunan"), cb_kreikatanagunan);
    values->addRow(QStringLiteral("Persen Dijamin"), persen_dijamin);
    values->addRow(QStringLiteral("Nilai Taksasi Agunan"), jml_taksasi_agunan);
    values->addRow(QStringLiteral("NJOP"), jml_njop);
    values->addRow(QStringLiteral("APHT"), jml_apht);
    values->addRow(QStringLiteral("Harga Pasar"), jml_harga_pasar);

    auto* pages = new QTabWidget(this);
    auto* page = new QWidget(pages);
    pages->addTab(page, QStringLiteral("SLIK"));
    auto* form = new QFormLayout(page);
    auto codeField = [&](const char* name, const QString& label, const QString& hint, const char* table, QLineEdit*& code) {
        code = Edit(page, name, hint, false, TextCase::Upper);
        code->setMaximumWidth(90);
        QToolButton* button = PickButton(page, (QByteArrayLiteral("bt_") + name).constData());
        QLineEdit* nameEdit = Edit(page, (QByteArray(name).replace("slik_", "slik_nm_")).constData());
        auto* row = new QHBoxLayout;
        row->addWidget(code);
        row->addWidget(button);
        row->addWidget(nameEdit, 1);
        form->addRow(label, row);
        return new SlikCodeField(this, code, button, nameEdit, QString::fromLatin1(table));
    };
    slik_status_agunan = Choice(page, "slik_status_agunan", {QStringLiteral("1 - Tersedia"), QStringLiteral("2 - Indent")},
                                QStringLiteral("Status Agunan"));
    form->addRow(QStringLiteral("Status Agunan"), slik_status_agunan);
    jenisAgunan = codeField("slik_jenis_agunan", QStringLiteral("Jenis Agunan"), QStringLiteral("Jenis Agunan"),
                            "slik_ref_jenis_agunan", slik_jenis_agunan);
    setTag(slik_jenis_agunan, 1);
    slik_peringkat_agunan = Edit(page, "slik_peringkat_agunan", QStringLiteral("Peringkat Agunan"));
    form->addRow(QStringLiteral("Peringkat Agunan"), slik_peringkat_agunan);
    lembagaPemeringkat = codeField("slik_kode_lembaga_pemeringkat", QStringLiteral("Lembaga Pemeringkat"),
                                   QStringLiteral("Kode Lembaga Pemeringkat"), "slik_ref_lembaga_pemeringkat",
                                   slik_kode_lembaga_pemeringkat);
    jenisPengikatan = codeField("slik_kode_jenis_pengikatan", QStringLiteral("Jenis Pengikatan"), QStringLiteral("Kode Jenis Pengikatan"),
                                "slik_ref_jenis_pengikatan", slik_kode_jenis_pengikatan);
    slik_tgl_pengikatan = todayDateBox(page, "slik_tgl_pengikatan", QStringLiteral("Tanggal Pengikatan"));
    form->addRow(QStringLiteral("Tanggal Pengikatan"), slik_tgl_pengikatan);
    slik_nama_pemilik = Edit(page, "slik_nama_pemilik", QStringLiteral("Nama Pemilik Agunan"));
    slik_nama_pemilik->setMaxLength(150);
    slik_bukti_kepemilikan = Edit(page, "slik_bukti_kepemilikan", QStringLiteral("Bukti Kepemilikan"));
    slik_alamat_agunan = Edit(page, "slik_alamat_agunan", QStringLiteral("Alamat Agunan (SLIK)"));
    form->addRow(QStringLiteral("Nama Pemilik Agunan"), slik_nama_pemilik);
    form->addRow(QStringLiteral("Bukti Kepemilikan"), slik_bukti_kepemilikan);
    form->addRow(QStringLiteral("Alamat Agunan"), slik_alamat_agunan);
    slik_nama_pemilik->installEventFilter(new SlikTextKeys(slik_nama_pemilik, false));
    slik_alamat_agunan->installEventFilter(new SlikTextKeys(slik_alamat_agunan, false));
    slik_bukti_kepemilikan->installEventFilter(new SlikTextKeys(slik_bukti_kepemilikan, true));
    dati2Agunan = codeField("slik_dati2_agunan", QStringLiteral("Kode Dati 2 Agunan"), QStringLiteral("Kode Dati 2 Agunan"),
                            "slik_ref_dati", slik_dati2_agunan);
    slik_nilai_agunan_njop = new AmountInput(page, QStringLiteral("slik_nilai_agunan_njop"), QStringLiteral("Nilai Agunan NJOP"));
    slik_nilai_agunan_ljk = new AmountInput(page, QStringLiteral("slik_nilai_agunan_ljk"), QStringLiteral("Nilai Agunan LJK"));
    slik_tgl_penilaian_ljk = todayDateBox(page, "slik_tgl_penilaian_ljk", QStringLiteral("Tanggal Penilaian (LJK)"));
    slik_nilai_agunan_independen =
        new AmountInput(page, QStringLiteral("slik_nilai_agunan_independen"), QStringLiteral("Nilai Agunan Independen"));
    slik_nama_penilai_independen = Edit(page, "slik_nama_penilai_independen", QStringLiteral("Nama Penilai Independen"));
    slik_tgl_penilaian_independen = todayDateBox(page, "slik_tgl_penilaian_independen", QStringLiteral("Tgl Penilaian Independen"));
    slik_paripasu = yesNo(page, "slik_paripasu", QStringLiteral("Paripasu"), QStringLiteral("T"));
    slik_persentase_paripasu = new AmountInput(page, QStringLiteral("slik_persentase_paripasu"), QStringLiteral("Persentase Paripasu"));
    slik_join_account = yesNo(page, "slik_join_account", QStringLiteral("Status Join Account"), QStringLiteral("T"));
    slik_diasuransikan = yesNo(page, "slik_diasuransikan", QStringLiteral("Diasuransikan"), QStringLiteral("Y"));
    slik_keterangan = Memo(page, "slik_keterangan", QStringLiteral("Keterangan"));
    form->addRow(QStringLiteral("Nilai Agunan (NJOP)"), slik_nilai_agunan_njop);
    form->addRow(QStringLiteral("Nilai Agunan (LJK)"), slik_nilai_agunan_ljk);
    form->addRow(QStringLiteral("Tanggal Penilaian (LJK)"), slik_tgl_penilaian_ljk);
    form->addRow(QStringLiteral("Nilai Agunan Independen"), slik_nilai_agunan_independen);
    form->addRow(QStringLiteral("Nama Penilai Independen"), slik_nama_penilai_independen);
    form->addRow(QStringLiteral("Tgl Penilaian Independen"), slik_tgl_penilaian_independen);
    form->addRow(QStringLiteral("Paripasu"), slik_paripasu);
    form->addRow(QStringLiteral("Persentase Paripasu"), slik_persentase_paripasu);
    form->addRow(QStringLiteral("Status Join Account"), slik_join_account);
    form->addRow(QStringLiteral("Diasuransikan"), slik_diasuransikan);
    form->addRow(QStringLiteral("Keterangan"), slik_keterangan);

    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Batal"));
    auto* top = new QHBoxLayout;
    top->addWidget(gb_header, 3);
    top->addWidget(custody, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Scrolled(pages), 1);
    layout->addLayout(ButtonRow({bt_save, bt_cancel}));
    resize(900, 700);

    try {
        dm_qln1->MyQKreJenisAgunan.close();
        dm_qln1->MyQKreIkatanAgunan.close();
        FillLookup(cb_krejenisagunan, dm_qln1->MyQKreJenisAgunan);
        FillLookup(cb_kreikatanagunan, dm_qln1->MyQKreIkatanAgunan);
        zdb::SqlQuery offices(MainConnection(),
                              StatementPrefix()
                                  + QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS deskripsi FROM "
                                                   "%1.app_kode_kantor ORDER BY kode_kantor")
                                        .arg(DbName));
        FillLookup(cb_kantor, offices);
        FillLookup(cb_lokasi_jaminan, offices);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    SelectKey(cb_kantor, LoginKodeKantor);
    SelectKey(cb_lokasi_jaminan, LoginKodeKantor);

    connect(slik_status_agunan, &QComboBox::currentIndexChanged, this, &Tfr_EntryAgunanSLIK::slik_status_agunanChange);
    connect(slik_peringkat_agunan, &QLineEdit::textChanged, this, &Tfr_EntryAgunanSLIK::slik_peringkat_agunanChange);
    connect(slik_nilai_agunan_independen, &AmountInput::amountChanged, this, &Tfr_EntryAgunanSLIK::slik_nilai_agunan_independenChange);
    connect(slik_paripasu, &QComboBox::currentIndexChanged, this, &Tfr_EntryAgunanSLIK::slik_paripasuChange);
    connect(cb_kreikatanagunan, &QComboBox::activated, this, &Tfr_EntryAgunanSLIK::cb_kreikatanagunanClick);
    connect(cb_krejenisagunan, &QComboBox::activated, this, &Tfr_EntryAgunanSLIK::cb_krejenisagunanClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryAgunanSLIK::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
    slik_status_agunanChange();
    setTag(0);
}

Tfr_EntryAgunanSLIK::~Tfr_EntryAgunanSLIK() = default;

QString Tfr_EntryAgunanSLIK::customerOf(const QString& account) const
{
    return GetSQLValue(QStringLiteral("select nasabah_id as hasil from %1.kredit where no_rekening=%2").arg(DbName, QuotedStr(account)));
}

void Tfr_EntryAgunanSLIK::LoadItem(const QString& office, const QString& id, const QString& account)
{
    zdb::SqlQuery item(MainConnection(), StatementPrefix()
                                             + QStringLiteral("SELECT * FROM %1.`kre_agunan` WHERE kode_kantor=:k AND `agunan_id`=:id")
                                                   .arg(DbName));
    item.bindValue(QStringLiteral("k"), office);
    item.bindValue(QStringLiteral("id"), id);
    item.openOrThrow();
    agunan_id->setMaxLength(20);
    agunan_id->setText(id);
    agunan_id->setReadOnly(GetParam(QStringLiteral("KRE_AGUNAN_ID_READ_ONLY"), QStringLiteral("YA")) == u"YA");
    if (!item.isEmpty()) {
        cb_verifikasi->setCurrentText(item.text(QStringLiteral("verifikasi")).trimmed() == u"0" ? QStringLiteral("0")
                                                                                                  : QStringLiteral("1"));
        if (item.date(QStringLiteral("tgl_register")).isValid())
            tgl_register->setDate(item.date(QStringLiteral("tgl_register")));
        entryui::SelectKey(cb_kantor, item.text(QStringLiteral("kode_kantor")).trimmed());
        if (item.date(QStringLiteral("tgl_penilaian")).isValid())
            tgl_penilaian->setDate(item.date(QStringLiteral("tgl_penilaian")));
        entryui::SelectKey(cb_krejenisagunan, item.text(QStringLiteral("jenis_agunan_detail")).trimmed());
        entryui::SelectKey(cb_kreikatanagunan, item.text(QStringLiteral("ikatan_agunan_detail")).trimmed());
        persen_dijamin->setAmount(item.amount(QStringLiteral("persen_dijaminkan_detail")));
        jml_taksasi_agunan->setAmount(item.amount(QStringLiteral("nilai_taksasi_detail")));
        jml_njop->setAmount(item.amount(QStringLiteral("nilai_njop_detail")));
        jml_harga_pasar->setAmount(item.amount(QStringLiteral("nilai_pasar_detail")));
        jml_apht->setAmount(item.amount(QStringLiteral("nilai_apht_detail")));
        entryui::SelectKey(cb_lokasi_jaminan, item.text(QStringLiteral("kode_kantor_lokasi_jaminan")).trimmed());
    }
    no_rekening->setText(account);
    const QString cif = customerOf(account);
    nm_nasabah->setText(LookupText(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"), cif, QStringLiteral("nama_nasabah")));

    zdb::SqlQuery slik(MainConnection(), StatementPrefix()
                                             + QStringLiteral("SELECT * FROM %1.`slik_agunan` WHERE `kode_register_agunan`=:id AND "
                                                              "`no_rekening`=:r AND `cif`=:c")
                                                   .arg(DbName));
    slik.bindValue(QStringLiteral("id"), id);
    slik.bindValue(QStringLiteral("r"), account);
    slik.bindValue(QStringLiteral("c"), cif);
    slik.openOrThrow();
    for (QDateEdit* d : {slik_tgl_pengikatan, slik_tgl_penilaian_ljk, slik_tgl_penilaian_independen})
        d->setDate(SystemDate);
    auto yn = [](QComboBox* box, const QString& v) { box->setCurrentText(v.trimmed() == u"Y" ? QStringLiteral("Y") : QStringLiteral("T")); };
    auto dateOr = [](QDateEdit* box, const QDate& d) {
        if (d.isValid())
            box->setDate(d);
    };
    if (!slik.isEmpty()) {
        const int status = slik.text(QStringLiteral("kode_status_agunan")).toInt();
        slik_status_agunan->setCurrentIndex(status == 2 ? 1 : 0);
        slik_jenis_agunan->setText(slik.text(QStringLiteral("kode_jenis_agunan")));
        slik_peringkat_agunan->setText(slik.text(QStringLiteral("peringkat_agunan")));
        slik_kode_lembaga_pemeringkat->setText(slik.text(QStringLiteral("kode_lembaga_pemeringkat")));
        slik_kode_jenis_pengikatan->setText(slik.text(QStringLiteral("kode_jenis_pengikatan")));
        dateOr(slik_tgl_pengikatan, slik.date(QStringLiteral("tanggal_pengikatan")));
        slik_nama_pemilik->setText(slik.text(QStringLiteral("nama_pemilik_agunan")));
        slik_bukti_kepemilikan->setText(slik.text(QStringLiteral("bukti_kepemilikan")));
        slik_alamat_agunan->setText(slik.text(QStringLiteral("alamat_agunan")));
        slik_dati2_agunan->setText(slik.text(QStringLiteral("kode_kab_kota")));
        slik_nilai_agunan_njop->setAmount(slik.amount(QStringLiteral("nilai_agunan")));
        slik_nilai_agunan_ljk->setAmount(slik.amount(QStringLiteral("nilai_agunan_menurut_ljk")));
        dateOr(slik_tgl_penilaian_ljk, slik.date(QStringLiteral("tanggal_penilaian_ljk")));
        slik_nilai_agunan_independen->setAmount(slik.amount(QStringLiteral("nilai_agunan_penilai_independen")));
        slik_nama_penilai_independen->setText(slik.text(QStringLiteral("nama_penilai_independen")));
        dateOr(slik_tgl_penilaian_independen, slik.date(QStringLiteral("tanggal_penilaian_independen")));
        yn(slik_paripasu, slik.text(QStringLiteral("status_paripasu")));
        slik_persentase_paripasu->setAmount(slik.amount(QStringLiteral("prosentase_paripasu")));
        yn(slik_join_account, slik.text(QStringLiteral("status_kredit_join")));
        yn(slik_diasuransikan, slik.text(QStringLiteral("diasuransikan")));
        slik_keterangan->setPlainText(slik.text(QStringLiteral("keterangan")));
    } else {
        // Proposed from the collateral record: its own row, else the first
        // record registered to the loan.
        zdb::SqlQuery rec(MainConnection(), StatementPrefix()
                                                + QStringLiteral("SELECT * FROM %1.`kre_agunan` WHERE agunan_id<>'' AND (agunan_id=:id "
                                                                 "OR no_rekening_agunan=:r) ORDER BY agunan_id=:own DESC, agunan_id")
                                                      .arg(DbName));
        rec.bindValue(QStringLiteral("id"), id);
        rec.bindValue(QStringLiteral("r"), account);
        rec.bindValue(QStringLiteral("own"), id);
        rec.openOrThrow();
        slik_status_agunan->setCurrentIndex(0);
        slik_jenis_agunan->setText(QStringLiteral("176"));
        slik_peringkat_agunan->clear();
        slik_kode_lembaga_pemeringkat->clear();
        slik_kode_jenis_pengikatan->setText(QStringLiteral("99"));
        slik_tgl_pengikatan->setDate(SystemDate);
        auto t = [&](const char* c) { return rec.isEmpty() ? QString() : rec.text(QString::fromLatin1(c)).trimmed(); };
        const QString bpkb = t("kend_no_bpkb");
        slik_nama_pemilik->setText(bpkb.isEmpty() ? t("tanah_nama_pemilik") : t("kend_atas_nama"));
        QString proof;
        if (!bpkb.isEmpty())
            proof = QStringLiteral("BPKB No. ") + bpkb;
        else if (!t("tanah_no_shm").isEmpty())
            proof = QStringLiteral("SHM No. ") + t("tanah_no_shm");
        else if (!t("tanah_no_shgb").isEmpty())
            proof = QStringLiteral("SHGB No. ") + t("tanah_no_shgb");
        else if (!t("tanah_no_ajb").isEmpty())
            proof = QStringLiteral("AJB No. ") + t("tanah_no_ajb");
        slik_bukti_kepemilikan->setText(proof);
        slik_alamat_agunan->setText(t("alamat_agunan"));
        slik_dati2_agunan->setText(t("dati2_lokasi_agunan"));
        slik_nilai_agunan_njop->setAmount(rec.isEmpty() ? Amount() : rec.amount(QStringLiteral("nilai_agunan")));
        slik_nilai_agunan_ljk->setAmount(rec.isEmpty() ? Amount() : rec.amount(QStringLiteral("nilai_agunan_bank")));
        dateOr(slik_tgl_penilaian_ljk,
               QDate::fromString(GetSQLValue(QStringLiteral("SELECT tgl_realisasi FROM %1.kredit WHERE no_rekening=%2")
                                                 .arg(DbName, QuotedStr(account))),
                                 Qt::ISODate));
        slik_nilai_agunan_independen->setAmount(rec.isEmpty() ? Amount() : rec.amount(QStringLiteral("nilai_agunan_penilai")));
        slik_nama_penilai_independen->setText(t("penilai_independen"));
        dateOr(slik_tgl_penilaian_independen, rec.isEmpty() ? QDate() : rec.date(QStringLiteral("tgl_penilaian")));
        slik_paripasu->setCurrentText(QStringLiteral("T"));
        slik_persentase_paripasu->setAmount(Amount());
        slik_join_account->setCurrentText(QStringLiteral("T"));
        slik_diasuransikan->setCurrentText(QStringLiteral("T"));
        slik_keterangan->clear();
    }
    for (SlikCodeField* f : {jenisAgunan, lembagaPemeringkat, jenisPengikatan, dati2Agunan})
        f->Exit();
    slik_status_agunanChange();
    MarkFieldsFilled();
    setTag(0);
}

void Tfr_EntryAgunanSLIK::slik_status_agunanChange()
{
    const bool available = collateral::rules::SlikInputsRequired(collateral::rules::SlikStatusCode(slik_status_agunan->currentText()));
    for (QWidget* w : std::initializer_list<QWidget*>{slik_kode_jenis_pengikatan, slik_nama_pemilik, slik_bukti_kepemilikan,
                                                      slik_alamat_agunan, slik_dati2_agunan, slik_nilai_agunan_njop,
                                                      slik_nilai_agunan_ljk})
        entryui::SetRequired(w, available);
    for (QWidget* w : std::initializer_list<QWidget*>{slik_peringkat_agunan, slik_kode_lembaga_pemeringkat,
                                                      slik_nilai_agunan_independen, slik_nama_penilai_independen,
                                                      slik_persentase_paripasu, slik_keterangan})
        entryui::SetRequired(w, false);
}

void Tfr_EntryAgunanSLIK::slik_peringkat_agunanChange()
{
    entryui::SetRequired(slik_kode_lembaga_pemeringkat, !slik_peringkat_agunan->text().trimmed().isEmpty());
}

void Tfr_EntryAgunanSLIK::slik_nilai_agunan_independenChange()
{
    entryui::SetRequired(slik_nama_penilai_independen, !slik_nilai_agunan_independen->amount().isZero());
}

void Tfr_EntryAgunanSLIK::slik_paripasuChange()
{
    if (slik_paripasu->currentText() == u"T")
        slik_persentase_paripasu->setAmount(Amount());
}

void Tfr_EntryAgunanSLIK::cb_kreikatanagunanClick()
{
    const QString share = LookupText(DbName + QStringLiteral(".kre_kode_ikatan_hukum_agunan"), QStringLiteral("kode_ikatan_hukum"),
                                     entryui::KeyOf(cb_kreikatanagunan), QStringLiteral("persen_default"));
    persen_dijamin->setAmount(share.trimmed().isEmpty() ? Amount() : Amount::fromText(share.trimmed()));
}

void Tfr_EntryAgunanSLIK::cb_krejenisagunanClick()
{
    if (entryui::KeyOf(cb_krejenisagunan) != u"6")
        return;
    slik_jenis_agunan->setText(QStringLiteral("176"));
    jenisAgunan->Exit();
}

void Tfr_EntryAgunanSLIK::applySaveRules()
{
    const bool rated = RatedKind(slik_jenis_agunan->text());
    entryui::SetRequired(slik_peringkat_agunan, rated);
    entryui::SetRequired(slik_kode_lembaga_pemeringkat, rated);
    entryui::SetRequired(slik_nama_penilai_independen, !slik_nilai_agunan_independen->amount().isZero());
    entryui::SetRequired(slik_persentase_paripasu, slik_paripasu->currentText() == u"Y");
}

void Tfr_EntryAgunanSLIK::bt_saveClick()
{
    applySaveRules();
    if (!CheckRequiredFields())
        return;
    const QString id = agunan_id->text();
    const QString account = no_rekening->text();
    // The record's values, in both custody tables, and its SLIK row stand
    // or fall together; a refusal is shown and the entry stays open.
    zdb::SqlConnection& c = *MainConnection();
    QString failure;
    auto run = [&](zdb::SqlQuery& q) {
        if (failure.isEmpty() && !q.exec())
            failure = q.errorText();
    };
    try {
        const QString branch = GetSQLValue(QStringLiteral("SELECT sandi_cabang FROM %1.app_kode_kantor WHERE kode_kantor=%2")
                                               .arg(DbName, QuotedStr(entryui::KeyOf(cb_kantor))));
        const QString cif = customerOf(account);
        if (!c.startTransaction())
            failure = c.lastError().text();
        for (const char* table : {"jaminan_dokument", "jaminan_pinjam"}) {
            zdb::SqlQuery u(&c, StatementPrefix()
                                    + QStringLiteral("UPDATE %1.`%2` SET `persen_dijaminkan_detail`=:p, `nilai_taksasi_detail`=:t, "
                                                     "`nilai_njop_detail`=:n, `nilai_pasar_detail`=:h, `nilai_apht_detail`=:a, "
                                                     "`jenis_agunan_detail`=:j, `ikatan_agunan_detail`=:i WHERE `agunan_id`=:id")
                                          .arg(DbName, QString::fromLatin1(table)));
            u.bindValue(QStringLiteral("p"), persen_dijamin->amount().toSql(2));
            u.bindValue(QStringLiteral("t"), jml_taksasi_agunan->amount().toSql(2));
            u.bindValue(QStringLiteral("n"), jml_njop->amount().toSql(2));
            u.bindValue(QStringLiteral("h"), jml_harga_pasar->amount().toSql(2));
            u.bindValue(QStringLiteral("a"), jml_apht->amount().toSql(2));
            u.bindValue(QStringLiteral("j"), entryui::KeyOf(cb_krejenisagunan));
            u.bindValue(QStringLiteral("i"), entryui::KeyOf(cb_kreikatanagunan));
            u.bindValue(QStringLiteral("id"), id);
            run(u);
        }
        const QStringList columns{"kode_status_agunan", "kode_jenis_agunan", "peringkat_agunan", "kode_lembaga_pemeringkat",
                                  "kode_jenis_pengikatan", "tanggal_pengikatan", "nama_pemilik_agunan", "bukti_kepemilikan",
                                  "alamat_agunan", "kode_kab_kota", "nilai_agunan", "nilai_agunan_menurut_ljk", "tanggal_penilaian_ljk",
                                  "nilai_agunan_penilai_independen", "nama_penilai_independen", "tanggal_penilaian_independen",
                                  "status_paripasu", "prosentase_paripasu", "status_kredit_join", "diasuransikan", "keterangan",
                                  "kode_kantor_cabang"};
        const QVariantList values{collateral::rules::SlikStatusCode(slik_status_agunan->currentText()),
                                  slik_jenis_agunan->text(),
                                  slik_peringkat_agunan->text(),
                                  slik_kode_lembaga_pemeringkat->text(),
                                  slik_kode_jenis_pengikatan->text(),
                                  slik_tgl_pengikatan->date(),
                                  slik_nama_pemilik->text(),
                                  slik_bukti_kepemilikan->text(),
                                  slik_alamat_agunan->text(),
                                  slik_dati2_agunan->text(),
                                  slik_nilai_agunan_njop->amount().toSql(2),
                                  slik_nilai_agunan_ljk->amount().toSql(2),
                                  slik_tgl_penilaian_ljk->date(),
                                  slik_nilai_agunan_independen->amount().toSql(2),
                                  slik_nama_penilai_independen->text(),
                                  slik_tgl_penilaian_independen->date(),
                                  slik_paripasu->currentText(),
                                  slik_persentase_paripasu->amount().toSql(2),
                                  slik_join_account->currentText(),
                                  slik_diasuransikan->currentText(),
                                  slik_keterangan->toPlainText(),
                                  branch};
        QStringList marks, updates;
        for (const QString& col : columns) {
            marks << u':' + col;
            updates << QStringLiteral("`%1`=VALUES(`%1`)").arg(col);
        }
        zdb::SqlQuery row(&c, StatementPrefix()
                                  + QStringLiteral("INSERT INTO %1.`slik_agunan` (`flag_detail`, `kode_register_agunan`, `no_rekening`, `cif`, "
                                                   "`kode_jenis_segment_fasilitas`, `%2`, `operasi_data`) VALUES ('D', :id, :r, :c, 'F01', "
                                                   "%3, 'C') ON DUPLICATE KEY UPDATE `flag_detail`='D', "
                                                   "`kode_jenis_segment_fasilitas`='F01', %4")
                                        .arg(DbName, columns.join(QStringLiteral("`, `")), marks.join(QStringLiteral(", ")),
                                             updates.join(QStringLiteral(", "))));
        row.bindValue(QStringLiteral("id"), id);
        row.bindValue(QStringLiteral("r"), account);
        row.bindValue(QStringLiteral("c"), cif);
        for (int i = 0; i < columns.size(); ++i)
            row.bindValue(columns[i], values[i]);
        run(row);
    } catch (const zdb::DbError& e) {
        failure = e.message();
    }
    if (failure.isEmpty() && !c.commit())
        failure = c.lastError().text();
    if (!failure.isEmpty()) {
        if (c.inTransaction())
            c.rollback();
        ShowMsg(2, QStringLiteral("Data agunan SLIK gagal disimpan: ") + failure);
        return;
    }
    setTag(2);
    accept();
}
