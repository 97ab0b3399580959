/*
 * Prints up to nine statement letters for one chosen loan, or opens their templates in the
 * designer. A loan is picked and checked first; each ticked letter is then built in turn by one
 * method, which gathers the letter's memos and data tables, prepares the report engine and shows a
 * modal preview or designer before the next letter starts. A letter is known throughout by its
 * index from 0 to 8, which ties together its definition, its check box and its branch in the code.
 * What was built is collected in a list that each run clears first, and the form's tag records how
 * far the user got.
 */
#include "loan/CetakSPDigital.h"

#include "core/AmountWords.h"
#include "core/DateUtils.h"
#include "core/GetDataTransfer.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportDesigner.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/FormPreview.h"
#include "core/pickers/GridSettings.h"
#include "loan/LoanEntry.h"
#include "loan/TransaksiAngsuranKredit.h"
#include "platform/db/SqlQuery.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPrinterInfo>
#include <QVBoxLayout>
#include <memory>

namespace {

// One letter: the object name of its check box, the caption used for both the box and the preview
// title, and the template's file name without its extension.
struct LetterDef {
    const char* box;
    const char* caption;
    const char* file;
};
// The position in this table is the letter's identity. The letters array, the named check box
// members, the switch and the index ranges in prepare and the loops up to 9 all depend on it, so
// an entry that is inserted or moved needs every one of them changed as well.
const LetterDef kLetters[] = {
    {"flg_sp_keabsahan_data", "Surat Peryataan Keabsahan Data", "SuratPernyataanKeabsahanData"},
    {"flg_sp_asuransi", "Surat Peryataan Asuransi", "SuratPernyataanAsuransi"},
    {"flg_sp_tidak_res", "Surat Peryataan Tidak Restruktur", "SuratPernyataanTidakRes"},
    {"flg_sp_permohonan_tf", "Surat Peryataan Permohonan Transfer", "SuratPernyataanPermohonanTF"},
    {"flg_sp_hold_dana", "Surat Peryataan Hold Dana", "SuratPernyataanHoldDana"},
    {"flg_sp_tidak_imb", "Surat Peryataan Tidak Memiliki IMB", "SuratPernyataanTidakMemilikiIMB"},
    {"flg_perbedaanKTP_KK_vs_BukuNikah", "Perbedaan E-KTP / KK vs Buku Nikah", "SP_PerbedaanData(E-KTPKKvsBukuNikah)"},
    {"flg_PBB_vs_Sertifikat", "PBB vs Sertipikat", "SP_PerbedaanData(PBBvsSertifikat)"},
    {"flg_Lamp_cheklis_hold_dana", "Lampiran Checklist Hold Dana", "LamCheklistHoldDana"},
};

// The columns of the one-row record handed to the first six letters. They share one layout: a
// letter fills the fields it needs and the rest stay empty. A value stored in the record under a
// name missing from this list would not reach the report.
const QStringList kAdendumFields{QStringLiteral("namanasabah"), QStringLiteral("alamatnasabah"), QStringLiteral("ktpnasabah"),
                                 QStringLiteral("namapasangan"), QStringLiteral("alamatpasangan"), QStringLiteral("ktppasangan"),
                                 QStringLiteral("spk"), QStringLiteral("no_rekening"), QStringLiteral("transfer"),
                                 QStringLiteral("angsuran"), QStringLiteral("coll"), QStringLiteral("hold"),
                                 QStringLiteral("holdterbilang"), QStringLiteral("datasertifikat"), QStringLiteral("alamatlengkap"),
                                 QStringLiteral("lainnya"), QStringLiteral("namapt"), QStringLiteral("inisialnamapt")};

// Whole rupiah typed in a hold field; anything else counts as 0.
qint64 wholeAmount(const QLineEdit* e)
{
    // Empty text, text with separators such as "1.500" and a number too large for 64 bits all fail
    // to convert and give 0, so the sums built on this never see an error.
    bool ok = false;
    const qint64 v = e->text().trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

QString grouped(qint64 v) { return Amount::fromInt(v).toDisplay(0); }

// Closing the query and clearing its bindings first lets one query object be opened again, as the
// transfer letter does before and after its insert. Failures raise zdb::DbError, which both button
// handlers catch.
void openBound(zdb::SqlQuery& q, const QString& sql, const QList<std::pair<QString, QVariant>>& values)
{
    q.close();
    q.clearBindings();
    q.setSql(StatementPrefix() + sql);
    for (const auto& [name, value] : values)
        q.bindValue(name, value);
    q.openOrThrow();
}

QLineEdit* letterEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

}  // namespace

// The controls must exist before FormCreate runs and before any method here reads a check box or a
// field.
Tfr_CetakSPDigital::Tfr_CetakSPDigital(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_CetakSPDigital"));
    setWindowTitle(QStringLiteral("Cetak Surat - Surat Pernyataan"));
    buildControls();
    FormCreate();
}

// Creates all controls, including the three detail groups, and connects them. The order counts in
// one place: the check boxes are made from the letter table first, and the named members are then
// pointed at them.
void Tfr_CetakSPDigital::buildControls()
{
    no_rekening = letterEdit(this, "no_rekening");
    no_rekening->setReadOnly(true);
    nm_nasabah = letterEdit(this, "nm_nasabah");
    nm_nasabah->setReadOnly(true);
    bt_search = new QToolButton(this);
    bt_search->setObjectName(QStringLiteral("bt_search"));
    bt_search->setText(QStringLiteral("..."));
    auto* boxes = new QGridLayout;
    for (int i = 0; i < 9; ++i) {
        letters[size_t(i)] = new QCheckBox(QString::fromLatin1(kLetters[i].caption), this);
        letters[size_t(i)]->setObjectName(QString::fromLatin1(kLetters[i].box));
        // The boxes fill column by column, five to a column: index 4 lands in row 4 of column 0,
        // index 7 in row 2 of column 1.
        boxes->addWidget(letters[size_t(i)], i % 5, i / 5);
    }
    // The named members are second pointers to the same boxes, not further controls. The indexes
    // must follow the order of kLetters; a mix-up would make a box open the wrong detail group.
    flg_sp_keabsahan_data = letters[0];
    flg_sp_asuransi = letters[1];
    flg_sp_tidak_res = letters[2];
    flg_sp_permohonan_tf = letters[3];
    flg_sp_hold_dana = letters[4];
    flg_sp_tidak_imb = letters[5];
    flg_perbedaanKTP_KK_vs_BukuNikah = letters[6];
    flg_PBB_vs_Sertifikat = letters[7];
    flg_Lamp_cheklis_hold_dana = letters[8];
    flg_sp_gcg = new QCheckBox(QStringLiteral("Surat Pernyataan GCG"), this);
    flg_sp_gcg->setObjectName(QStringLiteral("flg_sp_gcg"));
    flg_sp_gcg->hide();

    grp_hold = new QGroupBox(QStringLiteral("Rincian Hold Biaya"), this);
    edAngsuran = letterEdit(grp_hold, "edAngsuran");
    EdCollKredit = letterEdit(grp_hold, "EdCollKredit");
    EdLainnya = letterEdit(grp_hold, "EdLainnya");
    auto* h = new QFormLayout(grp_hold);
    h->addRow(QStringLiteral("Angsuran"), edAngsuran);
    h->addRow(QStringLiteral("Coll Kartu Kredit"), EdCollKredit);
    h->addRow(QStringLiteral("Lainnya"), EdLainnya);
    // The three hold amounts start at 0 and take digits only, which suits wholeAmount, where text
    // that is not a plain whole number counts as 0.
    for (QLineEdit* e : {edAngsuran, EdCollKredit, EdLainnya}) {
        e->setText(QStringLiteral("0"));
        AcceptDigitsOnly(e);
    }

    grp_perbedaan = new QGroupBox(QStringLiteral("Data Perbedaan"), this);
    auto* p = new QGridLayout(grp_perbedaan);
    flg_luas_tanah = new QCheckBox(QStringLiteral("Luas Tanah"), grp_perbedaan);
    flg_luas_tanah->setObjectName(QStringLiteral("flg_luas_tanah"));
    flg_nama = new QCheckBox(QStringLiteral("Nama"), grp_perbedaan);
    flg_nama->setObjectName(QStringLiteral("flg_nama"));
    flg_letak_objek = new QCheckBox(QStringLiteral("Letak Objek"), grp_perbedaan);
    flg_letak_objek->setObjectName(QStringLiteral("flg_letak_objek"));
    luas_tanah_pbb = letterEdit(grp_perbedaan, "luas_tanah_pbb");
    luas_tanah_sertifikat = letterEdit(grp_perbedaan, "luas_tanah_sertifikat");
    nama_pbb = letterEdit(grp_perbedaan, "nama_pbb");
    nama_sertifikat = letterEdit(grp_perbedaan, "nama_sertifikat");
    letak_objek_pbb = letterEdit(grp_perbedaan, "letak_objek_pbb");
    letak_objek_sertifikat = letterEdit(grp_perbedaan, "letak_objek_sertifikat");
    int row = 0;
    // Each tuple is one row of the group: the check box of a kind of difference, the value from
    // the PBB and the value from the certificate.
    for (auto [box, a, b] : {std::tuple{flg_luas_tanah, luas_tanah_pbb, luas_tanah_sertifikat}, std::tuple{flg_nama, nama_pbb, nama_sertifikat},
                             std::tuple{flg_letak_objek, letak_objek_pbb, letak_objek_sertifikat}}) {
        p->addWidget(box, row, 0);
        p->addWidget(a, row, 1);
        p->addWidget(b, row, 2);
        ++row;
    }

    grp_keterangan = new QGroupBox(QStringLiteral("Keterangan Perbedaan"), this);
    auto* k = new QGridLayout(grp_keterangan);
    flg_ket_nama = new QCheckBox(QStringLiteral("Nama"), grp_keterangan);
    flg_ket_nama->setObjectName(QStringLiteral("flg_ket_nama"));
    flg_ket_ttl = new QCheckBox(QStringLiteral("Tempat Tanggal Lahir"), grp_keterangan);
    flg_ket_ttl->setObjectName(QStringLiteral("flg_ket_ttl"));
    ket_nama_ktp = letterEdit(grp_keterangan, "ket_nama_ktp");
    ket_nama_kk = letterEdit(grp_keterangan, "ket_nama_kk");
    ket_nama_buku_nikah = letterEdit(grp_keterangan, "ket_nama_buku_nikah");
    ket_ttl_ktp = letterEdit(grp_keterangan, "ket_ttl_ktp");
    ket_ttl_kk = letterEdit(grp_keterangan, "ket_ttl_kk");
    ket_ttl_buku_nikah = letterEdit(grp_keterangan, "ket_ttl_buku_nikah");
    k->addWidget(flg_ket_nama, 0, 0);
    k->addWidget(ket_nama_ktp, 0, 1);
    k->addWidget(ket_nama_kk, 0, 2);
    k->addWidget(ket_nama_buku_nikah, 0, 3);
    k->addWidget(flg_ket_ttl, 1, 0);
    k->addWidget(ket_ttl_ktp, 1, 1);
    k->addWidget(ket_ttl_kk, 1, 2);
    k->addWidget(ket_ttl_buku_nikah, 1, 3);

    cb_cetak_ke = new QComboBox(this);
    cb_cetak_ke->setObjectName(QStringLiteral("cb_cetak_ke"));
    cb_cetak_ke->addItems({QStringLiteral("Layar"), QStringLiteral("Printer")});
    cb_kertas = new QComboBox(this);
    cb_kertas->setObjectName(QStringLiteral("cb_kertas"));
    // The printer names are read once, when the window is built; a printer added later shows up in
    // a new window. The chosen name is handed to the preview as text.
    cb_kertas->addItems(QPrinterInfo::availablePrinterNames());
    ed_copies = new QSpinBox(this);
    ed_copies->setObjectName(QStringLiteral("ed_copies"));
    ed_copies->setRange(1, 99);
    bt_cetak = ScreenButton(this, "bt_cetak", QStringLiteral("Print"));
    bt_Design = ScreenButton(this, "bt_Design", QStringLiteral("Design"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));
    // The design button is shown to administrators and members of IT; for other users it is
    // created but hidden.
    bt_Design->setVisible(IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT")));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("No. Rekening"), this));
    top->addWidget(no_rekening);
    top->addWidget(bt_search);
    top->addWidget(nm_nasabah, 1);
    auto* out = new QHBoxLayout;
    out->addWidget(new QLabel(QStringLiteral("Cetak Ke"), this));
    out->addWidget(cb_cetak_ke);
    out->addWidget(new QLabel(QStringLiteral("Printer"), this));
    out->addWidget(cb_kertas, 1);
    out->addWidget(new QLabel(QStringLiteral("Copies"), this));
    out->addWidget(ed_copies);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_Design);
    buttons->addWidget(bt_cetak);
    buttons->addWidget(bt_keluar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(boxes);
    layout->addWidget(grp_hold);
    layout->addWidget(grp_perbedaan);
    layout->addWidget(grp_keterangan);
    layout->addLayout(out);
    layout->addLayout(buttons);
    resize(760, 475);

    connect(bt_search, &QToolButton::clicked, this, &Tfr_CetakSPDigital::bt_searchClick);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_CetakSPDigital::bt_cetakClick);
    connect(bt_Design, &QPushButton::clicked, this, &Tfr_CetakSPDigital::bt_DesignClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    // These three letters need typed details, so each has a group of its own. The fields are reset
    // when a box is ticked, not when it is unticked: details typed earlier stay in the hidden
    // fields until the next tick clears them.
    for (QCheckBox* box : {flg_sp_hold_dana, flg_PBB_vs_Sertifikat, flg_perbedaanKTP_KK_vs_BukuNikah})
        connect(box, &QCheckBox::toggled, this, [this, box](bool on) {
            // A group opened afresh starts empty.
            if (on && box == flg_sp_hold_dana)
                for (QLineEdit* e : {edAngsuran, EdCollKredit, EdLainnya})
                    e->setText(QStringLiteral("0"));
            if (on && box == flg_PBB_vs_Sertifikat) {
                for (QCheckBox* c : {flg_luas_tanah, flg_nama, flg_letak_objek})
                    c->setChecked(false);
                for (QLineEdit* e : {luas_tanah_pbb, luas_tanah_sertifikat, nama_pbb, nama_sertifikat, letak_objek_pbb, letak_objek_sertifikat})
                    e->clear();
            }
            if (on && box == flg_perbedaanKTP_KK_vs_BukuNikah) {
                for (QCheckBox* c : {flg_ket_nama, flg_ket_ttl})
                    c->setChecked(false);
                for (QLineEdit* e : {ket_nama_ktp, ket_nama_kk, ket_nama_buku_nikah, ket_ttl_ktp, ket_ttl_kk, ket_ttl_buku_nikah})
                    e->clear();
            }
            // Runs for ticking and unticking alike, after the reset, so a group appears with its
            // fields already empty.
            followGroups();
        });
    // Brings the groups in line with the boxes once at the start, since toggled has not fired yet.
    followGroups();
}

void Tfr_CetakSPDigital::followGroups()
{
    grp_hold->setVisible(flg_sp_hold_dana->isChecked());
    grp_perbedaan->setVisible(flg_PBB_vs_Sertifikat->isChecked());
    grp_keterangan->setVisible(flg_perbedaanKTP_KK_vs_BukuNikah->isChecked());
    // isVisibleTo tells whether a group would show if the window were shown. Plain isVisible would
    // be false for all three while the constructor runs, when the window is not on screen yet.
    const int open = int(grp_hold->isVisibleTo(this)) + int(grp_perbedaan->isVisibleTo(this)) + int(grp_keterangan->isVisibleTo(this));
    // Each open group adds 130 to the base height, which is the same 475 used in buildControls:
    // two open groups give 475 + 260 = 735. The width the user has set is kept.
    resize(width(), 475 + 130 * open);
}

void Tfr_CetakSPDigital::bt_searchClick()
{
    // Verified, not yet disbursed, not paid off, in the user's branch.
    const auto account = PickPayableLoan(
        this, QStringLiteral(" and verifikasi=\"1\"  and pokok_saldo_akhir = 0 and (tgl_lunas=\"1899-12-30\" or tgl_lunas is null)  "
                             "and kode_kantor in (select kode_kantor from %1.app_kode_kantor where kode_cabang=%2)")
                  .arg(DbName, QuotedStr(LoginKodeCabang)));
    // If the picker is closed without a choice, the loan chosen earlier stays in place.
    if (account)
        choose(*account);
}

// Reads the loan afresh and puts it on the form. Number, name and customer id are set after both
// checks have passed, so a refused or failing choice leaves the previous loan untouched. A
// database error is shown here and does not reach the caller.
void Tfr_CetakSPDigital::choose(const QString& account)
{
    try {
        zdb::SqlQuery q(MainConnection());
    // The LEFT JOIN keeps a loan whose customer row is missing; it is accepted with an empty name
    // rather than reported as not existing.
    openBound(q, QStringLiteral("SELECT k.no_rekening, k.verifikasi, k.nasabah_id, IFNULL(n.nama_nasabah, '') AS "
                                                         "nama_nasabah FROM %1.kredit k LEFT JOIN %1.nasabah n ON n.nasabah_id = "
                                                         "k.nasabah_id WHERE k.no_rekening = :rek")
                                              .arg(DbName),
                                          {{QStringLiteral(":rek"), account}});
        if (q.isEmpty()) {
            ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada"));
            return;
        }
        if (q.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
            ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
            return;
        }
        no_rekening->setText(q.text(QStringLiteral("no_rekening")));
        nm_nasabah->setText(q.text(QStringLiteral("nama_nasabah")));
        nasabahId_ = q.text(QStringLiteral("nasabah_id"));
        // Tag 1 stands for a loan chosen; bt_cetakClick raises it to 2 once a print run has gone
        // through.
        setTag(1);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Builds one letter and shows it, blocking until its preview or designer is closed. True means the
// caller may go on with the next letter, which includes a transfer letter the user skipped; false
// means the run stops, after a message has been shown. Database and report errors are raised to
// the button handlers. With design set, the letter is dated today, the check for a chosen
// difference is dropped and the designer opens instead of the preview.
bool Tfr_CetakSPDigital::prepare(int index, bool design)
{
    const QString account = no_rekening->text().trimmed();
    const QString bank = GetSQLValue(QStringLiteral("SELECT nama AS hasil FROM %1.setup WHERE cabang_id = %2 LIMIT 1")
                                         .arg(DbAcc, QuotedStr(LoginKodeCabang)));
    // The customer row is always the chosen loan's.
    zdb::SqlQuery cust(MainConnection());
    // The loan must have its customer row here (inner JOIN), while the address row may be missing
    // (LEFT JOIN). The account is bound as a parameter, not pasted into the text.
    openBound(cust, QStringLiteral("SELECT kr.nasabah_id, kr.no_rekening, kr.no_spk, ns.nama_nasabah, %2 AS alamat, ns.no_id, "
                                 "IFNULL(ns.nama_suami_atau_istri, '') AS nama_pasangan, IFNULL(ns.no_identitas_suami_atau_istri, '') AS "
                                 "ktp_pasangan, kr.alamat_pasangan, kr.tgl_pengikatan, kr.norek_tabungan FROM %1.kredit kr JOIN "
                                 "%1.nasabah ns ON ns.nasabah_id = kr.nasabah_id LEFT JOIN %1.nasabah_alamat na ON na.nasabah_id = "
                                 "ns.nasabah_id WHERE kr.no_rekening = :rek")
                      .arg(DbName, loan::LegalAddressSql(QStringLiteral("ns"))),
                  {{QStringLiteral(":rek"), account}});
    QDate letterDate = cust.date(QStringLiteral("tgl_pengikatan"));
    // The letter carries the loan's signing date. A date up to 01/01/1900 counts as not set, which
    // covers the 1899-12-30 placeholder that the loan search also treats as empty; today's date is
    // used then.
    if (design || !letterDate.isValid() || letterDate <= QDate(1900, 1, 1))
        letterDate = QDate::currentDate();
    Shown shown;
    shown.templateFile = QString::fromLatin1(kLetters[index].file) + QStringLiteral(".zrpt");
    // The first six letters take the name shown on the form, the others the name from the customer
    // row. Both were read for the same loan number.
    const QString nama = index < 6 ? nm_nasabah->text() : cust.text(QStringLiteral("nama_nasabah"));
    // The memos are keyed by the name of the template object they fill. The institution's name,
    // like its address below, goes in under two names because a report object takes its text by
    // its own name.
    shown.memos = {{QStringLiteral("MemoCKota"), CompanyCity + QStringLiteral(", ") + LongDateId(letterDate)},
                   {QStringLiteral("MemoNamaDebitur"), nama},
                   {QStringLiteral("MemoNamaPT"), GetParam(QStringLiteral("APP_NAMA_LEMBAGA_PUSAT_SPK"), QString())},
                   {QStringLiteral("MemoNamaPT2"), GetParam(QStringLiteral("APP_NAMA_LEMBAGA_PUSAT_SPK"), QString())}};
    const QString addressPT = GetSQLValue(QStringLiteral("SELECT CONCAT(alamat, ' ', kota, ' Telp.', telp, ' Fax.', fax) AS hasil FROM "
                                                         "%1.setup WHERE cabang_id = %2 LIMIT 1")
                                              .arg(DbAcc, QuotedStr(LoginKodeKantor)));
    shown.memos.insert(QStringLiteral("MemoAlamatPT"), addressPT);
    shown.memos.insert(QStringLiteral("MemoAlamatPT2"), addressPT);
    // The first six letters get the spouse's name as a memo; the last three get the debtor's
    // identity number and address instead. The first six receive those two through the record
    // below.
    if (index < 6)
        shown.memos.insert(QStringLiteral("MemoNamaPasangan"), cust.text(QStringLiteral("nama_pasangan")));
    else {
        shown.memos.insert(QStringLiteral("MemoKTPDebitur"), cust.text(QStringLiteral("no_id")));
        shown.memos.insert(QStringLiteral("MemoAlamatDebitur"), cust.text(QStringLiteral("alamat")));
    }
    // Letters 1 to 6: this letter's record only.
    QHash<QString, QString> rec;
    // These four fields are common to the first six letters. The switch adds what a single letter
    // needs; letter 1 has no case of its own because these fields are all it uses, and letters 6
    // to 8 do not use this record.
    rec.insert(QStringLiteral("namanasabah"), cust.text(QStringLiteral("nama_nasabah")));
    rec.insert(QStringLiteral("alamatnasabah"), cust.text(QStringLiteral("alamat")));
    rec.insert(QStringLiteral("ktpnasabah"), cust.text(QStringLiteral("no_id")));
    rec.insert(QStringLiteral("namapt"), bank);
    switch (index) {
    case 0:
        rec.insert(QStringLiteral("namapasangan"), cust.text(QStringLiteral("nama_pasangan")));
        rec.insert(QStringLiteral("alamatpasangan"), cust.text(QStringLiteral("alamat_pasangan")));
        rec.insert(QStringLiteral("ktppasangan"), cust.text(QStringLiteral("ktp_pasangan")));
        break;
    case 2:
        rec.insert(QStringLiteral("spk"), cust.text(QStringLiteral("no_spk")));
        rec.insert(QStringLiteral("inisialnamapt"), GetParam(QStringLiteral("APP_INITIAL_LEMBAGA"), QStringLiteral("QLN VXR")));
        break;
    case 3: {
        // Reads the loan's first transfer row by id. It is a lambda because it runs twice: once to
        // see whether the data exist, and once more after they have been entered, so the letter
        // prints what the table holds and not what the dialog held.
        auto transferRow = [&](zdb::SqlQuery& into) {
            openBound(into, QStringLiteral("SELECT rekening_nasabah, nm_bank_rekening, atas_nama, nilai_tf, biaya_tf FROM "
                                            "%1.data_transfer_nasabah WHERE no_rekening = :rek ORDER BY id LIMIT 1")
                                 .arg(DbName),
                             {{QStringLiteral(":rek"), account}});
        };
        zdb::SqlQuery tf(MainConnection());
        transferRow(tf);
        if (tf.isEmpty()) {
            ShowMsg(2, QStringLiteral("Harap Isi Data Tujuan Transfer"));
            auto dialog = std::make_unique<Tfr_GetDataTransfer>(this);
            dialog->setWindowTitle(QStringLiteral("Input Data Transfer"));
            dialog->setTag(0);
            ExecModal(*dialog);
            // Any tag other than 2 counts as cancelled. The method then returns true, so the
            // remaining ticked letters still print and the run still counts as complete.
            if (dialog->Tag() != 2)
                return true;  // cancelled: this letter is skipped
            zdb::SqlQuery insert(MainConnection());
            // The destination is stored for the loan, so the next print of this letter finds the
            // row and does not ask again. The typed texts are bound, so quotes in a name do no
            // harm to the statement.
            insert.setSql(QStringLiteral("INSERT INTO %1.data_transfer_nasabah (no_rekening, rekening_nasabah, nm_bank_rekening, "
                                         "atas_nama, nilai_tf, biaya_tf) VALUES (:rek, :tujuan, :bank, :nama, :nilai, :biaya)")
                              .arg(DbName));
            insert.bindValue(QStringLiteral(":rek"), account);
            insert.bindValue(QStringLiteral(":tujuan"), dialog->edNoRekening->text());
            insert.bindValue(QStringLiteral(":bank"), dialog->edNamaBank->text());
            insert.bindValue(QStringLiteral(":nama"), dialog->edAtasNama->text());
            insert.bindValue(QStringLiteral(":nilai"), dialog->edNilaiTransfer->text().trimmed());
            insert.bindValue(QStringLiteral(":biaya"), dialog->edBiayaTransfer->text().trimmed());
            // A failed insert is handled here with a message and false, which ends the whole run,
            // unlike a cancelled dialog, which skips this one letter.
            if (!insert.exec()) {
                ShowMsg(2, insert.errorText());
                return false;
            }
            transferRow(tf);
        }
        bool ok = false;
        const qint64 nilai = tf.text(QStringLiteral("nilai_tf")).trimmed().remove(u' ').toLongLong(&ok);
        const qint64 biaya = tf.text(QStringLiteral("biaya_tf")).trimmed().remove(u' ').toLongLong();
        const QString crlf = QStringLiteral("\r\n");
        rec.insert(QStringLiteral("no_rekening"), cust.text(QStringLiteral("no_rekening")));
        // The whole destination block is one field of the record: the line breaks and tabs that
        // lay it out are part of the text, and so are the captions. The amount appears twice, in
        // digits and in words, both taken from the same number.
        rec.insert(QStringLiteral("transfer"),
                   QStringLiteral("No. Rek\t\t: ") + tf.text(QStringLiteral("rekening_nasabah")) + crlf + QStringLiteral("Nama Bank\t\t: ")
                       + tf.text(QStringLiteral("nm_bank_rekening")) + crlf + QStringLiteral("Atas Nama\t\t: ")
                       + tf.text(QStringLiteral("atas_nama")) + crlf + QStringLiteral("Nilai Di Transfer\t: Rp. ") + grouped(nilai)
                       + crlf + QStringLiteral("Terbilang\t\t: ") + AmountToWords(Amount::fromInt(nilai), true) + crlf
                       + QStringLiteral("Biaya Transfer\t: Rp. ") + grouped(biaya) + crlf);
        break;
    }
    case 4: {
        // The total is worked out from the parsed amounts, not typed, so digits and words agree.
        // Angsuran 500000, Coll Kartu Kredit 100000 and Lainnya 0 give 600000 in hold, and the
        // same 600000 spelled out in holdterbilang.
        const qint64 a = wholeAmount(edAngsuran), c = wholeAmount(EdCollKredit), l = wholeAmount(EdLainnya);
        rec.insert(QStringLiteral("no_rekening"), cust.text(QStringLiteral("no_rekening")));
        rec.insert(QStringLiteral("angsuran"), grouped(a));
        rec.insert(QStringLiteral("coll"), grouped(c));
        rec.insert(QStringLiteral("lainnya"), grouped(l));
        rec.insert(QStringLiteral("hold"), grouped(a + c + l));
        rec.insert(QStringLiteral("holdterbilang"), AmountToWords(Amount::fromInt(a + c + l), true));
        break;
    }
    case 5: {
        zdb::SqlQuery doc(MainConnection());
    // A loan can have several collateral documents; this letter describes the one with the lowest
    // id. The IFNULL calls turn missing texts into empty ones, so a caption is printed with
    // nothing after it.
    openBound(doc, QStringLiteral("SELECT IFNULL(no_shm, '') AS no_shm, IFNULL(nama_pemilik_sertifikat, '') AS "
                                                           "nama_pemilik_sertifikat, luas_tanah, IFNULL(kota_sertifikat, '') AS kota, "
                                                           "IFNULL(kecamatan_sertifikat, '') AS kecamatan, IFNULL(kelurahan_sertifikat, '') "
                                                           "AS kelurahan, IFNULL(alamat_sertifikat, '') AS alamat FROM "
                                                           "%1.jaminan_dokument WHERE no_rekening_agunan = :rek ORDER BY id LIMIT 1")
                                                .arg(DbName),
                                            {{QStringLiteral(":rek"), account}});
        const QString crlf = QStringLiteral("\r\n");
        rec.insert(QStringLiteral("alamatlengkap"), doc.text(QStringLiteral("alamat")));
        // One multi-line field again. The captions carry their own padding of spaces, so changing
        // a caption also shifts the colon on its line.
        rec.insert(QStringLiteral("datasertifikat"),
                   QStringLiteral("Sertifikat No               : ") + doc.text(QStringLiteral("no_shm")) + crlf
                       + QStringLiteral("Atas nama                  : ") + doc.text(QStringLiteral("nama_pemilik_sertifikat")) + crlf
                       + QStringLiteral("Luas Tanah                 : ") + doc.text(QStringLiteral("luas_tanah")) + crlf
                       + QStringLiteral("Kabupaten/Kotamadya : ") + doc.text(QStringLiteral("kota")) + crlf
                       + QStringLiteral("Kecamatan                  : ") + doc.text(QStringLiteral("kecamatan")) + crlf
                       + QStringLiteral("Desa / Kelurahan         : ") + doc.text(QStringLiteral("kelurahan")) + crlf);
        break;
    }
    default:
        break;
    }
    zsheet::DataTable record;
    // The data part has three shapes: a one-row record for letters 0 to 5, a query over the
    // collateral documents for 6 and 7, and the hold checklist for 8. The dataset name chosen
    // further down follows the same split.
    if (index < 6) {
        for (const QString& f : kAdendumFields)
            record.addColumn(f);
        QVector<QVariant> values;
        // Columns and values are produced by walking the same list in the same order, which keeps
        // each value under its column. A field the letter did not fill comes out of the hash as an
        // empty string.
        for (const QString& f : kAdendumFields)
            values << rec.value(f);
        record.addRow(values);
    } else if (index == 6 || index == 7) {
        QString kinds;
        QList<std::pair<QString, QVariant>> values{{QStringLiteral(":rek"), account}};
        QStringList v;
        if (index == 6) {
            QStringList k;
            if (flg_ket_nama->isChecked())
                k << QStringLiteral("Nama");
            if (flg_ket_ttl->isChecked())
                k << QStringLiteral("Tempat Tanggal Lahir");
            // At least one kind of difference must be ticked to print. In the designer the check
            // is skipped, since a template can be edited without real details.
            if (k.isEmpty() && !design) {
                ShowMsg(2, QStringLiteral("Data Perbedaan Belum Dipilih.."));
                return false;
            }
            kinds = k.join(QStringLiteral(" / "));
            // The order is what counts, not the column names these values end up under. The two
            // letters share one query whose columns are named after PBB and Sertifikat, so here
            // the name on the family card, value 1, reaches the report as p_Sertifikat_LuasTanah,
            // and the birth data from the identity card, value 3, as p_Sertifikat_Nama. The
            // template of this letter has to read them by those names.
            v = {ket_nama_ktp->text(), ket_nama_kk->text(), ket_nama_buku_nikah->text(), ket_ttl_ktp->text(), ket_ttl_kk->text(),
                 ket_ttl_buku_nikah->text()};
        } else {
            QStringList k;
            if (flg_luas_tanah->isChecked())
                k << QStringLiteral("Luas Tanah");
            if (flg_nama->isChecked())
                k << QStringLiteral("Nama");
            if (flg_letak_objek->isChecked())
                k << QStringLiteral("Letak Objek");
            if (k.isEmpty() && !design) {
                ShowMsg(2, QStringLiteral("Data Perbedaan Belum dipilih..."));
                return false;
            }
            // This letter joins the kinds with a bare slash, the other one with a slash between
            // spaces. Ticking the first two gives "Luas Tanah/Nama". The text goes out both as a
            // memo and, as for the other letter, in the PerbedaanData column.
            kinds = k.join(u'/');
            shown.memos.insert(QStringLiteral("cMemoPerubahan"), kinds);
            v = {luas_tanah_pbb->text(), luas_tanah_sertifikat->text(), nama_pbb->text(), nama_sertifikat->text(),
                 letak_objek_pbb->text(), letak_objek_sertifikat->text()};
        }
        // The typed differences reach the query bound, as its columns.
        const QStringList names{QStringLiteral("p_PBB_LuasTanah"),   QStringLiteral("p_Sertifikat_LuasTanah"), QStringLiteral("p_PBB_Nama"),
                                QStringLiteral("p_Sertifikat_Nama"), QStringLiteral("p_PBB_LetakObjek"),     QStringLiteral("p_Sertifikat_LetakObjek")};
        // Gives the six values the placeholders :v0 to :v5 by position. The aliases in the query
        // below stand in the same order as this list, so the two have to be changed together.
        for (int i = 0; i < names.size(); ++i)
            values.append({QStringLiteral(":v%1").arg(i), v.value(i)});
        values.append({QStringLiteral(":kinds"), kinds});
        zdb::SqlQuery q(MainConnection());
    // Starts from the collateral documents, so the record has a row for each document of the loan
    // and none if there are none. The typed values repeat on each row. The land title number falls
    // back to no_shgb when no_shm is empty.
    openBound(q, 
            QStringLiteral("SELECT jd.no_rekening_agunan AS NO_REKENING_AGUNAN, IFNULL(jd.nama_pemilik_sertifikat, '') AS "
                           "nama_pemilik_sertifikat, IFNULL(jd.alamat_sertifikat, '') AS alamat_sertifikat, IF(IFNULL(jd.no_shm, '') = "
                           "'', IFNULL(jd.no_shgb, ''), jd.no_shm) AS no_surat, IFNULL(jd.no_sppt, '') AS no_sppt, ns.nama_nasabah, "
                           "ns.tempatlahir AS TEMPATLAHIR, ns.tgllahir AS TGLLAHIR, ns.no_id AS NO_ID, ns.no_kk AS NO_KK, "
                           "IFNULL(ns.nama_suami_atau_istri, '') AS nama_pasangan, ns.tgl_lahir_suami_atau_istri AS ttl_pasangan, "
                           ":v0 AS p_PBB_LuasTanah, :v1 AS p_Sertifikat_LuasTanah, :v2 AS p_PBB_Nama, :v3 AS p_Sertifikat_Nama, :v4 AS "
                           "p_PBB_LetakObjek, :v5 AS p_Sertifikat_LetakObjek, :kinds AS PerbedaanData FROM %1.jaminan_dokument jd "
                           "LEFT JOIN %1.kredit kr ON kr.no_rekening = jd.no_rekening_agunan LEFT JOIN %1.nasabah ns ON "
                           "ns.nasabah_id = kr.nasabah_id WHERE jd.no_rekening_agunan = :rek")
                .arg(DbName),
            values);
        record = zsheet::DataTable::fromQuery(q);
    } else {
        // The instalment shown on the checklist is principal plus interest of the schedule row
        // (code 200) with the lowest instalment number.
        zdb::SqlQuery first(MainConnection());
    openBound(first, QStringLiteral("SELECT pokok + bunga AS angsuran FROM %1.kretrans WHERE no_rekening = :rek AND "
                                                             "my_kode_trans = '200' ORDER BY angsuran_ke LIMIT 1")
                                                  .arg(DbName),
                                              {{QStringLiteral(":rek"), account}});
        // The holds are looked up by the savings account linked to the loan, not by the loan
        // number. A SUM without GROUP BY returns one row even when nothing matches, and IFNULL
        // turns its NULL into 0, so the total can be read without testing for an empty result.
        zdb::SqlQuery holds(MainConnection());
    openBound(holds, QStringLiteral("SELECT IFNULL(SUM(jumlah), 0) AS total FROM %1.tab_blokir_titipan WHERE no_rekening = :tab").arg(DbName),
                      {{QStringLiteral(":tab"), cust.text(QStringLiteral("norek_tabungan"))}});
        // A loan without schedule rows shows an instalment of zero.
        const Amount instalment = first.isEmpty() ? Amount() : first.amount(QStringLiteral("angsuran"));
        const Amount total = holds.amount(QStringLiteral("total"));
        zdb::SqlQuery q(MainConnection());
    // Amounts and words are bound as finished display text, so the report prints them as they
    // arrive. The columns selected as '' keep their names in the record although this query has no
    // value for them.
    openBound(q, 
            QStringLiteral("SELECT kr.no_rekening, ns.nama_nasabah AS NAMA_NASABAH, kr.tgl_pengikatan, kr.jml_angsuran AS JML_ANGSURAN, "
                           "kr.jml_pinjaman AS JML_PINJAMAN, '' AS JENIS_FASILITAS, IFNULL(pr.deskripsi_produk, '') AS DESKRIPSI_PRODUK, "
                           "CONCAT('Tanggal ', DAY(kr.tgl_jatuh_tempo)) AS tgl_jh, kr.suku_bunga AS SUKU_BUNGA_PER_TAHUN, "
                           "kr.norek_tabungan AS NOREK_TABUNGAN, :nominal AS nominal_tabungan, '' AS pembetulan_pbb, '' AS "
                           "angsuran_trahir, '' AS kolektibilitas, '' AS pemenuhan_dokumen, '' AS lainnya, :total AS total, :words AS "
                           "terbilang_total FROM %1.kredit kr LEFT JOIN %1.nasabah ns ON ns.nasabah_id = kr.nasabah_id LEFT JOIN "
                           "%1.kre_produk pr ON pr.kode_produk = kr.kode_produk WHERE kr.no_rekening = :rek GROUP BY kr.no_rekening")
                .arg(DbName),
            {{QStringLiteral(":rek"), account}, {QStringLiteral(":nominal"), instalment.toDisplay(2)},
             {QStringLiteral(":total"), total.toDisplay(2)}, {QStringLiteral(":words"), AmountToWords(total, true)}});
        record = zsheet::DataTable::fromQuery(q);
        // Every kind of hold with the amount held on the savings account
        // under it, 0 for a kind without a hold.
        zdb::SqlQuery kinds(MainConnection());
        // The account condition stands in the ON clause on purpose of the LEFT JOIN: in a WHERE it
        // would drop the kinds without a hold. With three kinds and a single hold of 250000 on the
        // first, the rows are 250000, 0 and 0.
        openBound(kinds,
                  QStringLiteral("SELECT j.jenis_blokir, IFNULL(SUM(t.jumlah), 0) AS hasil FROM %1.jenis_blokir_titipan j LEFT JOIN "
                                 "%1.tab_blokir_titipan t ON t.jenis_blokir = j.jenis_blokir AND t.no_rekening = :tab "
                                 "GROUP BY j.jenis_blokir ORDER BY j.jenis_blokir")
                      .arg(DbName),
                  {{QStringLiteral(":tab"), cust.text(QStringLiteral("norek_tabungan"))}});
        shown.holdsPerKind = zsheet::DataTable::fromQuery(kinds);
        shown.memos.insert(QStringLiteral("cMemoBM"), GetSQLValue(QStringLiteral("SELECT nama_pimpinan AS hasil FROM %1.app_kode_kantor "
                                                                                 "WHERE kode_kantor = %2")
                                                                      .arg(DbName, QuotedStr(LoginKodeCabang))));
    }
    // The letter joins the list before the report engine is prepared, so it is recorded there even
    // if the template then fails to load or the preview does not open.
    shown.record = record;
    shown_ << shown;
    zrep::ReportEngine engine = PrepareReport(shown.templateFile);
    // The memos go into the engine one by one. The designer gets the same map further down, so
    // both show the same texts.
    for (auto it = shown.memos.cbegin(); it != shown.memos.cend(); ++it)
        SetReportMemo(engine, it.key(), it.value());
    // The template finds its data by this name: one for letters 0 to 5, one for 6 and 7, one for
    // 8. Renaming a dataset here means changing the templates that read it.
    const QString dataset = index < 6 ? QStringLiteral("dbRptAdendum")
                          : index < 8 ? QStringLiteral("frxDBDPerbedaanPBB_vs_Sertifikat")
                                      : QStringLiteral("frxDBDLamCheklistHoldDana");
    engine.addDataset(dataset, record);
    // Collects the tables given to the engine once more for the designer, which works from this
    // sample. A dataset added to the engine has to be added here too, as the checklist's second
    // table is.
    QVector<QPair<QString, zsheet::DataTable>> sample{{dataset, record}};
    if (index == 8) {
        engine.addDataset(QStringLiteral("frxDBDRincianHoldDana"), shown.holdsPerKind);
        sample.append({QStringLiteral("frxDBDRincianHoldDana"), shown.holdsPerKind});
    }
    if (design) {
        // The designer is modal and the method returns true however it is closed, so the next
        // ticked letter opens after it.
        auto designer = std::make_unique<Tfr_ReportDesigner>(shown.templateFile, this);
        QHash<QString, QVariant> parameters;
        designer->setSample(sample, parameters, shown.memos);
        ExecModal(*designer);
        return true;
    }
    auto* preview = Tfr_FormPreview::Obtain(false);
    preview->setWindowTitle(QStringLiteral("Print Preview - ") + QString::fromLatin1(kLetters[index].caption));
    // The print settings are passed and the window shown when the report has run. If RunReport
    // returns false, nothing is previewed, yet the method still returns true and the run goes on.
    if (preview->RunReport(engine)) {
        // The printer and the number of copies are passed in either case; the last argument is
        // true when the user chose "Printer" rather than "Layar".
        preview->PresetPrint(cb_kertas->currentText(), ed_copies->value(),
                             cb_cetak_ke->currentText() == QStringLiteral("Printer"));
        preview->ShowModalPreview();
    }
    return true;
}

// Needs a chosen loan and at least one ticked letter. The letters are then handled in the order of
// kLetters, whatever order they were ticked in.
void Tfr_CetakSPDigital::bt_cetakClick()
{
    if (no_rekening->text().trimmed().isEmpty()) {
        ShowMsg(1, QStringLiteral("Silakan Pilih No. Rekening"));
        return;
    }
    bool any = false;
    for (QCheckBox* box : letters)
        any = any || box->isChecked();
    if (!any) {
        ShowMsg(1, QStringLiteral("Silakan Pilih Data Yang Mau Dicetak"));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The button is off while the letters run, because the modal windows keep processing events
    // inside this call. Both catch blocks continue below the try, where the cursor and the button
    // are restored.
    bt_cetak->setEnabled(false);
    shown_.clear();
    bool complete = true;
    try {
        // A false from prepare ends the loop through its condition, so the letters after it are
        // not built. Those already shown stay in the list.
        for (int i = 0; i < 9 && complete; ++i)
            if (letters[size_t(i)]->isChecked())
                complete = prepare(i, false);
    } catch (const zdb::DbError& e) {
        complete = false;
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        complete = false;
        ShowMsg(2, e.message());
    }
    QApplication::restoreOverrideCursor();
    bt_cetak->setEnabled(true);
    // Reached with complete still true when every ticked letter was printed, previewed or skipped
    // by the user; after a refusal or an error the tag keeps its earlier value.
    if (complete)
        setTag(2);
}

// Opens the template of each ticked letter with the chosen loan's data as sample. With no box
// ticked the loop does nothing and no message appears. The form's tag is not touched, so designing
// does not count as printing.
void Tfr_CetakSPDigital::bt_DesignClick()
{
    if (no_rekening->text().trimmed().isEmpty()) {
        ShowMsg(1, QStringLiteral("Silakan Pilih No. Rekening"));
        return;
    }
    shown_.clear();
    try {
        // Building a letter for design runs the same steps as printing it. The transfer letter
        // therefore still asks for missing transfer data here and stores them, and a failed insert
        // ends the loop.
        for (int i = 0; i < 9; ++i)
            if (letters[size_t(i)]->isChecked() && !prepare(i, true))
                return;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
}
