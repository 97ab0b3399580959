/*
 * Gathers what a loan's printed documents need and shows them one after another. The user picks a
 * loan, which sets the account number and nasabahId_; the print and design buttons then both go
 * through run(), which clears the last results and calls the derived screen's prepare(). The read
 * methods here offer prepare() the loan's values, customer rows, schedule, deductions and
 * addresses. Most of them let a database error pass up, and run() turns it into a message. run()
 * then gives datasets_ to each document, for the preview or as the designer's sample.
 */
#include "loan/origination/LoanLineDocuments.h"

#include "core/AmountWords.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportDesigner.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/GridSettings.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QVBoxLayout>
#include <memory>

namespace {

// A query on the main connection with its values bound; raises zdb::DbError.
std::unique_ptr<zdb::SqlQuery> lineQuery(const QString& sql, const QVariantMap& values = {})
{
    // The prefix and the statement are joined as text, so callers put only schema names and fixed
    // fragments into the SQL and pass values through the map. Map keys carry their colon, as in
    // ":r".
    auto q = std::make_unique<zdb::SqlQuery>(MainConnection(), StatementPrefix() + sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        q->bindValue(it.key(), it.value());
    q->openOrThrow();
    return q;
}

// Takes the first column of the first row. No row gives a null string, so a missing record simply
// prints as empty text instead of stopping the run.
QString lineValue(const QString& sql, const QVariantMap& values = {})
{
    const auto q = lineQuery(sql, values);
    return q->isEmpty() ? QString() : q->value(0, 0).toString();
}

}  // namespace

// A group with detail lines gets 0.00, as its money is shown on those lines, and the outer filter
// then drops that group row. A group without lines and with bookings of 100 and 50 returns one row
// of 150. A group with two lines booked at 70 and 0 returns only the "- " line of 70. The union
// takes its column names from the first SELECT, so both halves must keep the same column order.
QString DeductionLinesSql()
{
    return QStringLiteral(
               "SELECT * FROM ("
               "SELECT g.group_id AS ndk_id, g.kode_group_ndk, g.keterangan_group AS keterangan, 0 AS no_urut, "
               "g.kode_perk_group AS kode_perk, g.is_blokir, "
               "IF(EXISTS (SELECT 1 FROM %1.kre_ndk_detail d WHERE d.kode_group_ndk=g.kode_group_ndk), 0.00, "
               "IFNULL((SELECT SUM(t.jumlah) FROM %1.kre_ndk_trans t WHERE t.no_rekening=:rek AND t.kode_group_ndk=g.kode_group_ndk), 0)) AS jumlah, "
               "(SELECT COUNT(*) FROM %1.kre_ndk_detail d WHERE d.kode_group_ndk=g.kode_group_ndk) AS jml_rec, 1 AS is_group "
               "FROM %1.kre_ndk_group g "
               "UNION ALL "
               "SELECT d.ndk_id, d.kode_group_ndk, CONCAT('- ', d.keterangan), d.no_urut, d.kode_perk, d.is_blokir, "
               "IFNULL((SELECT SUM(t.jumlah) FROM %1.kre_ndk_trans t WHERE t.no_rekening=:rek2 AND t.ndk_id=d.ndk_id "
               "AND t.kode_group_ndk=d.kode_group_ndk), 0), 0, 0 FROM %1.kre_ndk_detail d"
               ") x WHERE jumlah > 0 ORDER BY kode_group_ndk, is_group DESC, no_urut")
        .arg(DbName);
}

std::optional<AgreementLoan> PickAgreementLoan(QWidget* owner)
{
    // The picker is destroyed when this function returns, so the chosen texts are copied into
    // AgreementLoan before that. The macro must be set before open(), because it becomes part of
    // the statement's text; for the same reason the branch code is quoted here and not bound.
    auto picker = std::make_unique<Tfr_DaftarKredit>(owner);
    // Verified loans not yet disbursed nor paid off, of an office of the
    // login's branch.
    picker->MyQKredit.setMacro(
        QStringLiteral("WHERE2"),
        QStringLiteral(" and verifikasi=\"1\" and pokok_saldo_akhir=0 and (tgl_lunas is null or tgl_lunas='1899-12-30') "
                       "and kode_kantor in (select kode_kantor from %1.app_kode_kantor where kode_cabang=%2)")
            .arg(DbName, QuotedStr(LoginKodeCabang)));
    if (!picker->MyQKredit.open()) {
        ShowMsg(2, picker->MyQKredit.errorText());
        return std::nullopt;
    }
    // The tag is cleared first so that a 2 found after the dialog can only come from a choice made
    // in it. Any other value counts as cancelled and returns without a message.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return std::nullopt;
    // The list is already limited to verified loans; this tests the chosen row itself once more
    // before its account is accepted.
    if (picker->MyQKredit.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        return std::nullopt;
    }
    return AgreementLoan{picker->MyQKredit.text(QStringLiteral("no_rekening")), picker->MyQKredit.text(QStringLiteral("nama_nasabah")),
                         picker->MyQKredit.text(QStringLiteral("nasabah_id"))};
}

LoanLineDocuments::LoanLineDocuments(QWidget* parent, const QString& objectName, const QString& caption) : Tfr_template(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    no_rekening = new QLineEdit(this);
    no_rekening->setObjectName(QStringLiteral("no_rekening"));
    // The number cannot be typed, so it changes together with nasabahId_ and the name in
    // bt_searchClick. customerRows relies on the account and the customer belonging together.
    no_rekening->setEnabled(false);
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("..."));
    nm_nasabah = new QLineEdit(this);
    nm_nasabah->setObjectName(QStringLiteral("nm_nasabah"));
    nm_nasabah->setReadOnly(true);
    flg_NDK = new QCheckBox(QStringLiteral("Nota Disposisi Kredit (NDK)"), this);
    flg_NDK->setObjectName(QStringLiteral("flg_NDK"));
    flg_SPK = new QCheckBox(QStringLiteral("SPK Versi"), this);
    flg_SPK->setObjectName(QStringLiteral("flg_SPK"));
    cb_tandatangan = new QComboBox(this);
    cb_tandatangan->setObjectName(QStringLiteral("cb_tandatangan"));
    // Being editable, the box also accepts a name outside the list. signatoryPosition() works from
    // the text shown, not from the index.
    cb_tandatangan->setEditable(true);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    ComboBox1->addItems(printers);
    const int current = int(printers.indexOf(QPrinterInfo::defaultPrinterName()));
    // indexOf gives -1 when the default printer is not in the list; the first printer is taken
    // then.
    ComboBox1->setCurrentIndex(current > 0 ? current : 0);
    Edit1 = new QLineEdit(QStringLiteral("1"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    AcceptDigitsOnly(Edit1);
    cetak_ke = new QComboBox(this);
    cetak_ke->setObjectName(QStringLiteral("cetak_ke"));
    cetak_ke->addItems({QStringLiteral("Layar"), QStringLiteral("Printer")});
    ukuran_kertas = new QComboBox(this);
    ukuran_kertas->setObjectName(QStringLiteral("ukuran_kertas"));
    ukuran_kertas->addItems({QStringLiteral("Letter"), QStringLiteral("German Std Fanfold")});
    bt_Design = ScreenButton(this, "bt_Design", QStringLiteral("Design"));
    bt_cetak = ScreenButton(this, "bt_cetak", QStringLiteral("Print"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Cancel"));

    auto* account = new QHBoxLayout;
    account->addWidget(no_rekening, 1);
    account->addWidget(bt_search);
    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("No. Rekening"), this), 0, 0);
    top->addLayout(account, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("Nama Nasabah"), this), 1, 0);
    top->addWidget(nm_nasabah, 1, 1);
    auto* box = new QGroupBox(QStringLiteral("Jenis Cetakan"), this);
    // Rows 0 and 1 of column 0 are used here, so a derived screen places its own boxes in other
    // cells.
    choices = new QGridLayout(box);
    choices->addWidget(flg_NDK, 0, 0);
    choices->addWidget(flg_SPK, 1, 0);
    auto* lower = new QGridLayout;
    lower->addWidget(new QLabel(QStringLiteral("PenandaTangan"), this), 0, 0);
    lower->addWidget(cb_tandatangan, 0, 1);
    lower->addWidget(new QLabel(QStringLiteral("Printer"), this), 1, 0);
    lower->addWidget(ComboBox1, 1, 1);
    lower->addWidget(new QLabel(QStringLiteral("Jumlah Copy"), this), 2, 0);
    lower->addWidget(Edit1, 2, 1);
    lower->addWidget(new QLabel(QStringLiteral("Cetak Ke"), this), 3, 0);
    lower->addWidget(cetak_ke, 3, 1);
    lower->addWidget(new QLabel(QStringLiteral("Ukuran Kertas"), this), 4, 0);
    lower->addWidget(ukuran_kertas, 4, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(box);
    layout->addLayout(lower);
    layout->addLayout(ButtonRow({bt_Design, bt_cetak, bt_keluar}));
    connect(bt_search, &QPushButton::clicked, this, &LoanLineDocuments::bt_searchClick);
    connect(bt_cetak, &QPushButton::clicked, this, &LoanLineDocuments::bt_cetakClick);
    connect(bt_Design, &QPushButton::clicked, this, &LoanLineDocuments::bt_DesignClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
    // Design is hidden from everyone but administrators and members of the IT group.
    bt_Design->setVisible(IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT")));
}

void LoanLineDocuments::fillSignatories(bool withFifth)
{
    // Clearing first lets a screen call this again without doubling the names.
    cb_tandatangan->clear();
    for (const char* key : {"APP_NAMA_PIMPINAN1", "APP_NAMA_PIMPINAN2", "APP_NAMA_PIMPINAN3"})
        cb_tandatangan->addItem(GetSetting(QStringLiteral("APP"), QString::fromLatin1(key), QString::fromLatin1(key)));
    QString manager;
    // A failed lookup is reported here and not passed on, so the three officers from the settings
    // can still be chosen.
    try {
        manager = lineValue(QStringLiteral("SELECT nama_pimpinan FROM %1.app_kode_kantor WHERE kode_cabang=:b ORDER BY kode_kantor LIMIT 1")
                            .arg(DbName),
                        {{QStringLiteral(":b"), LoginKodeCabang}});
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    if (!IsBlank(manager))
        cb_tandatangan->addItem(manager);
    // The branch manager signs by default; without one nothing is chosen.
    cb_tandatangan->setCurrentIndex(cb_tandatangan->count() > 3 ? 3 : -1);
    // Added after the default is set on purpose. Without a manager the fifth officer would sit at
    // index 3, and adding it earlier would preselect it as if it were the manager.
    if (withFifth)
        cb_tandatangan->addItem(GetSetting(QStringLiteral("APP"), QStringLiteral("APP_NAMA_PIMPINAN5"), QStringLiteral("APP_NAMA_PIMPINAN5")));
}

void LoanLineDocuments::bt_searchClick()
{
    // A cancelled pick leaves the loan chosen before untouched.
    const auto loan = PickAgreementLoan(this);
    if (!loan)
        return;
    nasabahId_ = loan->nasabah_id;
    nm_nasabah->setText(loan->nama_nasabah);
    no_rekening->setText(loan->no_rekening);
    // Called last, so an override already finds the customer id, name and account of the new loan.
    loanTaken();
}

// The branch and office texts may be missing and then stay empty, while a missing loan,
// disbursement date or schedule ends the read with a message and nullopt. Database errors are not
// caught here; a caller outside run() has to handle them.
std::optional<LoanLineDocuments::Values> LoanLineDocuments::readValues()
{
    const QString account = no_rekening->text().trimmed();
    const QVariantMap rek{{QStringLiteral(":r"), account}};
    Values v;
    // The setup table lives in the DbAcc schema, unlike the loan tables, which are read from
    // DbName.
    const auto branch = lineQuery(QStringLiteral("SELECT nama, alamat, kota FROM %1.setup WHERE cabang_id=:b LIMIT 1").arg(DbAcc),
                                 {{QStringLiteral(":b"), LoginKodeCabang}});
    if (!branch->isEmpty()) {
        v.nama_cabang = branch->text(QStringLiteral("nama"));
        v.alamat_cabang = branch->text(QStringLiteral("alamat"));
        v.kota_cabang = branch->text(QStringLiteral("kota"));
    }
    v.alamat_kantor = lineValue(QStringLiteral("SELECT CONCAT(alamat, ' ', kota, ' Telp.', telp, ' Fax.', fax) FROM %1.setup WHERE cabang_id=:k")
                                .arg(DbAcc),
                            {{QStringLiteral(":k"), LoginKodeKantor}});
    v.nama_lembaga = GetParam(QStringLiteral("APP_NAMA_LEMBAGA_PUSAT_SPK"), QString());
    v.hari = lineValue(QStringLiteral("SELECT %1.get_hari_indo(:d)").arg(DbName), {{QStringLiteral(":d"), SystemDate}});
    v.head_ops = lineValue(QStringLiteral("SELECT nama FROM %1.`user` WHERE flg_block='N' AND jabatan='HEAD OPERATIONAL' AND kd_cabang=:b "
                                      "LIMIT 1")
                           .arg(DbName),
                       {{QStringLiteral(":b"), LoginKodeCabang}});
    v.pimpinan = lineValue(QStringLiteral("SELECT nama_pimpinan FROM %1.app_kode_kantor WHERE kode_kantor=:b").arg(DbName),
                       {{QStringLiteral(":b"), LoginKodeCabang}});
    // The outer joins keep the loan when its product, purpose or customer record is missing;
    // IFNULL turns the two missing names into empty text. hari_jt is the day of the month of the
    // due date, so 17 March gives 17.
    const auto loan = lineQuery(
        QStringLiteral("SELECT kr.*, IFNULL(p.deskripsi_produk, '') AS nama_produk, IFNULL(r.nama, '') AS nama_penggunaan, "
                       "ns.tgllahir AS lahir, ns.tgl_lahir_suami_atau_istri AS lahir_pasangan, DAY(kr.tgl_jatuh_tempo) AS hari_jt "
                       "FROM %1.kredit kr LEFT JOIN %1.kre_produk p ON p.kode_produk = kr.kode_produk "
                       "LEFT JOIN %1.slik_kredit s ON s.no_rekening = kr.no_rekening "
                       "LEFT JOIN %1.slik_ref_jenis_penggunaan r ON r.kode = s.kode_jenis_penggunaan "
                       "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = kr.nasabah_id WHERE kr.no_rekening=:r")
            .arg(DbName),
        rek);
    // Also reached with a blank account, which run() lets through when designing.
    if (loan->isEmpty()) {
        ShowMsg(1, QStringLiteral("Silakan Pilih No. Rekening"));
        return std::nullopt;
    }
    v.nama_produk = loan->text(QStringLiteral("nama_produk"));
    v.jenis_penggunaan = loan->text(QStringLiteral("nama_penggunaan"));
    // An unreadable binding or spouse's birth date prints as the day of the
    // print, as the documents have always done.
    v.tgl_pengikatan = loan->date(QStringLiteral("tgl_pengikatan"));
    if (!v.tgl_pengikatan.isValid())
        v.tgl_pengikatan = QDate::currentDate();
    v.tgl_lahir_pasangan = loan->date(QStringLiteral("lahir_pasangan"));
    if (!v.tgl_lahir_pasangan.isValid())
        v.tgl_lahir_pasangan = QDate::currentDate();
    // These three dates get no fallback to today. An unreadable tgl_realisasi has to stay invalid,
    // because the check further down refuses the loan by it.
    v.tgl_lahir = loan->date(QStringLiteral("lahir"));
    v.tgl_realisasi = loan->date(QStringLiteral("tgl_realisasi"));
    v.tgl_jatuh_tempo = loan->date(QStringLiteral("tgl_jatuh_tempo"));
    v.hari_jatuh_tempo = loan->integer(QStringLiteral("hari_jt"));
    v.jml_pinjaman = loan->amount(QStringLiteral("jml_pinjaman"));
    v.jml_angsuran = loan->integer(QStringLiteral("jml_angsuran"));
    v.suku_bunga = loan->amount(QStringLiteral("suku_bunga"));
    v.provisi = loan->amount(QStringLiteral("provisi"));
    v.adm_lainnya = loan->amount(QStringLiteral("adm_lainnya"));
    // The first instalment is bill 1 of the schedule (code 200), not
    // whichever row the server returns first.
    const auto bills = lineQuery(QStringLiteral("SELECT COUNT(*) AS n, IFNULL(SUM(pokok) + SUM(bunga), 0) AS total FROM %1.kretrans "
                                               "WHERE no_rekening=:r AND my_kode_trans='200'")
                                    .arg(DbName),
                                rek);
    const auto firstBill = lineQuery(QStringLiteral("SELECT tgl_trans, pokok + bunga AS angsuran FROM %1.kretrans WHERE no_rekening=:r "
                                                   "AND my_kode_trans='200' ORDER BY angsuran_ke, tgl_trans LIMIT 1")
                                        .arg(DbName),
                                    rek);
    // What the documents state must be there: no agreement prints a loan
    // without its disbursement date or schedule.
    if (!v.tgl_realisasi.isValid() || v.tgl_realisasi.year() < 1900) {
        ShowMsg(2, QStringLiteral("Maaf, Tanggal Realisasi belum diisi...!"));
        return std::nullopt;
    }
    // A due day of 0 is treated like a missing schedule, since the documents state that day in
    // words.
    if (bills->integer(QStringLiteral("n")) == 0 || firstBill->isEmpty() || v.hari_jatuh_tempo == 0) {
        ShowMsg(2, QStringLiteral("Maaf, Jadwal Angsuran belum ada...!"));
        return std::nullopt;
    }
    // Set only after the checks, so total and first instalment come from rows known to exist.
    v.total_bayar = bills->amount(QStringLiteral("total"));
    v.tgl_angsuran_pertama = firstBill->date(QStringLiteral("tgl_trans"));
    v.nom_angsuran = firstBill->amount(QStringLiteral("angsuran"));
    return v;
}

QString LoanLineDocuments::signatoryPosition() const
{
    const QString name = cb_tandatangan->currentText();
    // With no name chosen the position is empty and no query is sent.
    if (IsBlank(name))
        return QString();
    // Looks among users whose name is one of the officers in the settings and among the office
    // heads. The backslashes make the underscores literal, as a bare underscore in LIKE matches
    // any single character. A typed name found in neither source gives an empty position.
    return lineValue(QStringLiteral("SELECT jabatan FROM (SELECT u.nama, u.jabatan FROM %1.`user` u WHERE u.jabatan<>'' AND u.nama IN "
                                "(SELECT `value` FROM %1.parameter WHERE id LIKE '%APP\\_NAMA\\_PIMPINAN%') "
                                "UNION ALL SELECT nama_pimpinan, jabatan_pimpinan FROM %1.app_kode_kantor) x WHERE nama=:ttd LIMIT 1")
                     .arg(DbName),
                 {{QStringLiteral(":ttd"), name}});
}

zsheet::DataTable LoanLineDocuments::customerRows(bool accountOnly, const QVector<QPair<QString, QVariant>>& computed,
                                                 const QString& loanColumns) const
{
    // nasabahId_ is set by the picker, so this returns no rows for a loan until one has been
    // chosen.
    QVariantMap values{{QStringLiteral(":n"), nasabahId_}};
    // The :r value is bound under the same condition that puts :r into the statement below; keep
    // the two in step.
    if (accountOnly)
        values.insert(QStringLiteral(":r"), no_rekening->text().trimmed());
    // The inner join to kredit yields rows per loan, so a customer without loans gives none, while
    // missing address or occupation records only leave their columns NULL. NPWP falls back to the
    // identity number when blank. The three arguments are filled in one pass, so a %1 inside
    // loanColumns would not be replaced; its columns must use the alias kr. loanColumns becomes
    // SQL text and must hold only column expressions, not values.
    const auto q = lineQuery(
        QStringLiteral(
            "SELECT kr.nasabah_id AS NASABAH_ID, kr.no_rekening AS NO_REKENING, kr.norek_tabungan AS NOREK_TABUNGAN, "
            "kr.no_spk AS NO_SPK, ns.nama_nasabah AS NAMA_NASABAH, ns.tgllahir AS TGLLAHIR, ns.tgl_akte_awal AS TGL_AKTE_AWAL, "
            "ns.tgl_akte_perubahan_terakhir, ns.no_id AS NO_ID, "
            "CONCAT(ns.alamat, ' RT : ', IFNULL(na.ktp_rt, ''), ' RW : ', IFNULL(na.ktp_rw, '')) AS alamat_debitur, "
            "kel.nama_kelurahan, kec.nama_kecamatan, kab.nama_kabupaten, prov.nama_provinsi, "
            "IF(IFNULL(ns.npwp, '')='', ns.no_id, ns.npwp) AS NPWP, "
            "IF(ns.jenis_debitur='0', CONCAT('KTP Nomor ', ns.no_id), CONCAT('NPWP Nomor ', IFNULL(ns.npwp, ''))) AS Jenis_ID, "
            "g1.deskripsi_group1 AS pekerjaan_debitur, ns.nama_suami_atau_istri AS NAMA_SUAMI_ATAU_ISTRI, "
            "ns.tgl_lahir_suami_atau_istri AS TGL_LAHIR_SUAMI_ATAU_ISTRI, ns.no_identitas_suami_atau_istri, "
            "kr.alamat_pasangan, kr.jml_pinjaman AS JML_PINJAMAN, kr.jml_angsuran AS JML_ANGSURAN, kr.tgl_realisasi AS TGL_REALISASI, "
            "kr.tgl_pengikatan, kr.suku_bunga AS SUKU_BUNGA_PER_TAHUN, kr.provisi AS PROVISI, kr.adm_lainnya AS ADM_LAINNYA, "
            "kr.notariel, kr.premi, kr.materai, kr.tabungan, kr.potongan1, kr.is_advance, %1.get_tgl() AS tgl%3 "
            "FROM %1.nasabah ns LEFT JOIN %1.nasabah_alamat na ON na.nasabah_id = ns.nasabah_id "
            "LEFT JOIN %1.css_kode_group1 g1 ON g1.kode_group1 = ns.kode_group1 "
            "LEFT JOIN %1.app_kelurahan kel ON kel.id_kelurahan = na.ktp_id_kelurahan "
            "LEFT JOIN %1.app_kecamatan kec ON kec.id_kecamatan = na.ktp_id_kecamatan "
            "LEFT JOIN %1.app_kabupaten kab ON kab.id_kabupaten = na.ktp_id_kabupaten "
            "LEFT JOIN %1.app_provinsi prov ON prov.id_provinsi = na.ktp_id_provinsi "
            "JOIN %1.kredit kr ON kr.nasabah_id = ns.nasabah_id WHERE kr.nasabah_id=:n %2 ORDER BY kr.no_rekening")
            .arg(DbName, accountOnly ? QStringLiteral("AND kr.no_rekening=:r") : QString(),
                 loanColumns.isEmpty() ? QString() : QStringLiteral(", ") + loanColumns),
        values);
    zsheet::DataTable rows = zsheet::DataTable::fromQuery(*q);
    // A new table is built because each row must carry the computed values too. They do not depend
    // on the row: with two loans, both rows end in the same texts.
    zsheet::DataTable out;
    out.columns = rows.columns;
    for (const auto& c : computed)
        out.addColumn(c.first, zsheet::ColumnKind::Memo);
    for (int r = 0; r < rows.rowCount(); ++r) {
        QVector<QVariant> row;
        for (int c = 0; c < rows.columnCount(); ++c)
            row << rows.value(r, c);
        // Appended in the order in which the columns were added above; a different order would put
        // texts under the wrong names.
        for (const auto& c : computed)
            row << c.second;
        out.addRow(row);
    }
    return out;
}

zsheet::DataTable LoanLineDocuments::schedule(const Values& v) const
{
    // Bills sharing an instalment number are merged: two rows of 400,000 and 100,000 principal for
    // instalment 3 give one row of 500,000, dated by the earlier of them. tgl_angsuran is the day
    // without a leading zero, so 5 and not 05, and no_mva is the account without dashes, so
    // 12-34-5 becomes 12345.
    const auto q = lineQuery(QStringLiteral("SELECT angsuran_ke, DATE_FORMAT(MIN(tgl_trans), '%d %b %Y') AS tgl_jt, "
                                                 "DATE_FORMAT(MIN(tgl_trans), '%e') AS tgl_angsuran, REPLACE(no_rekening, '-', '') AS no_mva, "
                                                 "SUM(pokok) AS pokok, SUM(bunga) AS bunga, SUM(pokok + bunga) AS jumlah "
                                                 "FROM %1.kretrans WHERE no_rekening=:r AND my_kode_trans='200' GROUP BY angsuran_ke, "
                                                 "no_rekening ORDER BY angsuran_ke")
                                      .arg(DbName),
                                  {{QStringLiteral(":r"), no_rekening->text().trimmed()}});
    zsheet::DataTable rows = zsheet::DataTable::fromQuery(*q);
    // Adding the column here lets out copy the complete column list, with the words column last.
    const int words = rows.addColumn(QStringLiteral("terbilangtgl_angsuran"));
    Q_UNUSED(words);
    zsheet::DataTable out;
    out.columns = rows.columns;
    // The words come from the day of the loan's due date, read once, and are the same on each row;
    // they are not derived from that row's own date.
    const QString day = AmountToWords(Amount::fromInt(v.hari_jatuh_tempo), false);
    for (int r = 0; r < rows.rowCount(); ++r) {
        QVector<QVariant> row;
        // The bound stops before the added column. The query has 7 columns and the table 8, so
        // this copies 0 to 6 and the day in words becomes the eighth value.
        for (int c = 0; c + 1 < rows.columnCount(); ++c)
            row << rows.value(r, c);
        row << day;
        out.addRow(row);
    }
    return out;
}

zsheet::DataTable LoanLineDocuments::deductionLines() const
{
    const QString account = no_rekening->text().trimmed();
    // The statement names the account twice, once per half of the union, so both placeholders get
    // the same number. The temporary query lives until the end of this full expression, long
    // enough for fromQuery to read it.
    return zsheet::DataTable::fromQuery(*lineQuery(DeductionLinesSql(), {{QStringLiteral(":rek"), account}, {QStringLiteral(":rek2"), account}}));
}

zsheet::DataTable LoanLineDocuments::officeAddresses() const
{
    // Returns the offices in general, not just the login's, so a template or caller has to select
    // by cabang_id. IFNULL keeps a missing kelurahan, kecamatan, province or postcode from making
    // the whole address NULL, as CONCAT does when one part is NULL.
    return zsheet::DataTable::fromQuery(
        *lineQuery(QStringLiteral("SELECT cabang_id, nama, CONCAT(alamat, ', kelurahan ', IFNULL(kelurahan, ''), ', kecamatan ', "
                             "IFNULL(kecamatan, ''), ', kota ', kota, ', provinsi ', IFNULL(propinsi, ''), ' ', IFNULL(kd_pos, '')) "
                             "AS alamat_kantor FROM %1.setup ORDER BY cabang_id")
                  .arg(DbAcc)));
}

void LoanLineDocuments::bt_cetakClick() { run(false); }
void LoanLineDocuments::bt_DesignClick() { run(true); }

void LoanLineDocuments::run(bool design)
{
    // Printing needs an account, but a template can be opened in the designer without one.
    if (IsBlank(no_rekening->text()) && !design) {
        ShowMsg(1, QStringLiteral("Silakan Pilih No. Rekening"));
        return;
    }
    // Both lists are emptied before prepare() fills datasets_ again, otherwise rows of the
    // previous loan would reach the new documents.
    lastDocuments_.clear();
    datasets_.clear();
    // Keeps a second print from being started while this one runs; it is enabled again at the end,
    // after a caught error as well.
    bt_cetak->setEnabled(false);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    try {
        const auto documents = prepare(design);
        // Restored before any preview or designer opens, so the user does not work in it under the
        // busy cursor.
        QApplication::restoreOverrideCursor();
        // Empty means that prepare() refused and has already told the user why, so nothing more is
        // shown.
        if (documents) {
            for (const LineDocument& d : *documents) {
                const QString file = d.report + QStringLiteral(".zrpt");
                if (design) {
                    // The designer opens the clean template; this run's
                    // rows, values and texts are its sample.
                    Tfr_ReportDesigner designer(file, this);
                    // The sample must be set before the designer is shown, since ExecModal returns
                    // only when it is closed.
                    designer.setSample(datasets_, d.variables, d.memos);
                    ExecModal(designer);
                    // Designing stops here for this document, so LastDocuments() stays empty after
                    // a design run.
                    continue;
                }
                // A new engine per document keeps the memos and parameters of one from showing up
                // in the next.
                zrep::ReportEngine engine = PrepareReport(file);
                for (auto it = d.memos.cbegin(); it != d.memos.cend(); ++it)
                    SetReportMemo(engine, it.key(), it.value());
                for (auto it = d.variables.cbegin(); it != d.variables.cend(); ++it)
                    engine.setParameter(it.key(), it.value());
                // Every value the document may print, as rows: the stand-in
                // layouts list them all.
                zsheet::DataTable values;
                // The memos come first and then the variables, but within each group the order is
                // that of a QHash, which is not fixed. A layout should find a row by nama and not
                // by its position.
                values.addColumn(QStringLiteral("nama"));
                values.addColumn(QStringLiteral("nilai"), zsheet::ColumnKind::Memo);
                for (auto it = d.memos.cbegin(); it != d.memos.cend(); ++it)
                    values.addRow({it.key(), it.value()});
                for (auto it = d.variables.cbegin(); it != d.variables.cend(); ++it)
                    values.addRow({it.key(), it.value().toString()});
                engine.addDataset(QStringLiteral("parameter"), values);
                // Each document gets the full set, whether or not its template uses it.
                for (const auto& ds : datasets_)
                    engine.addDataset(ds.first, ds.second);
                // Recorded before the preview, so the document is listed even when RunReport
                // returns false.
                lastDocuments_ << Printed{d.report, engine};
                Tfr_FormPreview* preview = Tfr_FormPreview::Obtain();
                preview->setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
                // A report that does not run is not shown, and the loop goes on with the next
                // document.
                if (preview->RunReport(engine))
                    preview->ShowModalPreview();
                // The preview is used for one document only; the next pass obtains its own.
                delete preview;
            }
        }
    } catch (const zdb::DbError& e) {
        // Needed when prepare() failed with the busy cursor still set. When the error comes later
        // the cursor is already back, and Qt ignores a call with no override left.
        QApplication::restoreOverrideCursor();
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    bt_cetak->setEnabled(true);
}
