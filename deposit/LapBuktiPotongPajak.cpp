/*
 * Dialog that prints the tax certificate for the interest paid on one deposit account over a
 * period. The account is typed or picked, and both ways accept only a verified one and reset the
 * start date. Printing passes the fields as named values to a report declaration, whose queries
 * and captions read them back by the same names. The certificate number is only looked up for the
 * preview; it is taken from the counter and registered when the report goes to paper.
 */
#include "deposit/LapBuktiPotongPajak.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarDeposito.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"
#include "reportframe/ReportDeclaration.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTime>
#include <QVBoxLayout>

namespace {

const QString kUnverified = QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!");

QDate firstOfMonth(const QDate& d) { return QDate(d.year(), d.month(), 1); }

// The certificate's number for paper, registered under the account: a
// number registered meanwhile outside the counter (by hand, or an older
// program) is passed over, the unique key refusing it.
std::optional<QString> TakeCertificateNumber(const QString& account)
{
    QString number;
    QString error;
    // Each round asks for a fresh number, because a duplicate means the last one is in use. Only a
    // duplicate leads to another round, five at most; any other error ends the loop at once, since
    // a new number would not cure it.
    for (int attempt = 0; attempt < 5; ++attempt) {
        number = NextNumberFromTemplate(QStringLiteral("dep_bukti_potong"), QStringLiteral("no_surat"),
                                        QStringLiteral("DEP_TEMPLATE_BUKTI_POTONG_PAJAK"), SystemDate, LoginKodeKantor, QString());
        zdb::SqlQuery insert(MainConnection(), QStringLiteral("INSERT INTO %1.dep_bukti_potong (no_surat, tgl_surat, no_rekening) "
                                                              "VALUES (:no, :tgl, :rek)")
                                                   .arg(DbName));
        insert.bindValue(QStringLiteral("no"), number);
        insert.bindValue(QStringLiteral("tgl"), SystemDate);
        insert.bindValue(QStringLiteral("rek"), account);
        if (insert.exec())
            return number;
        error = insert.errorText();
        // 1062 is MySQL's code for a duplicate key. The error text is tested as well, so a
        // duplicate is still recognised when the code arrives in another form.
        if (insert.lastError().nativeErrorCode() != u"1062" && !error.contains(QStringLiteral("Duplicate entry")))
            break;
    }
    // Reached after a different error or after five duplicates. The message shows the number and
    // error of the last attempt, and the empty result tells the caller that no number was
    // registered.
    ShowMsg(2, QStringLiteral("Nomor Bukti Potong ") + number + QStringLiteral(" gagal dicatat : ") + error);
    return std::nullopt;
}

}  // namespace

Tfr_LapBuktiPotongPajak::Tfr_LapBuktiPotongPajak(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_LapBuktiPotongPajak"));
    setWindowTitle(QStringLiteral("Laporan Bukti Potong Pajak"));

    no_rekening = entryui::Edit(this, "no_rekening", QStringLiteral("No. Rekening"));
    no_rekening->setMaxLength(25);
    ForceLetterCase(no_rekening, LetterCase::Upper);
    bt_search_rek_dep = entryui::PickButton(this, "bt_search_rek_dep");
    nm_nasabah = entryui::Edit(this, "nm_nasabah", QStringLiteral("Nama Nasabah"));
    // Display only: the name comes from the account look-up or the picker, not from typing.
    nm_nasabah->setEnabled(false);
    tgl1 = entryui::DateBox(this, "tgl1");
    tgl2 = entryui::DateBox(this, "tgl2");
    bt_cetak = ScreenButton(this, "bt_cetak", QStringLiteral("Cetak"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));
    auto* account = new QHBoxLayout;
    account->addWidget(no_rekening, 1);
    account->addWidget(bt_search_rek_dep);
    auto* period = new QHBoxLayout;
    period->addWidget(tgl1);
    period->addWidget(new QLabel(QStringLiteral("s/d"), this));
    period->addWidget(tgl2);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("No. Rekening"), account);
    form->addRow(QStringLiteral("Nama Nasabah"), nm_nasabah);
    form->addRow(QStringLiteral("Tanggal"), period);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({bt_cetak, bt_keluar}));

    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(tgl1, &QDateEdit::dateChanged, this, &Tfr_LapBuktiPotongPajak::tgl1Change);
    connect(bt_search_rek_dep, &QToolButton::clicked, this, &Tfr_LapBuktiPotongPajak::bt_search_rek_depClick);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_LapBuktiPotongPajak::bt_cetakClick);
    connect(bt_keluar, &QPushButton::clicked, this, &Tfr_LapBuktiPotongPajak::bt_keluarClick);
    // Sets the starting dates, so it has to come after both date boxes are created. The signal of
    // tgl1 is already connected by now, which is why FormCreate blocks it.
    FormCreate();
    fr_LapBuktiPotongPajak = this;
}

Tfr_LapBuktiPotongPajak::~Tfr_LapBuktiPotongPajak()
{
    // Clears the global pointer only while it still refers to this dialog; destroying an older
    // instance leaves a newer one's pointer intact.
    if (fr_LapBuktiPotongPajak == this)
        fr_LapBuktiPotongPajak = nullptr;
}

// Puts the period back to the month so far: with SystemDate 17 May it runs from 1 May to 17 May.
// print() calls it again after a report was shown.
void Tfr_LapBuktiPotongPajak::FormCreate()
{
    Tfr_template::FormCreate();
    if (!tgl1)
        return;  // the base constructor's call, before the controls exist
    // Without this, changing tgl1 would run tgl1Change and move tgl2 to the month's end before it
    // gets SystemDate.
    const QSignalBlocker quiet(tgl1);
    tgl1->setDate(firstOfMonth(SystemDate));
    tgl2->setDate(SystemDate);
}

// A new start date moves the end date to the last day of the same month: 10 February 2024 gives 29
// February 2024. This replaces whatever tgl2 held, so a period over several months is entered
// start first, then end.
void Tfr_LapBuktiPotongPajak::tgl1Change()
{
    const QDate d = tgl1->date();
    tgl2->setDate(QDate(d.year(), d.month(), d.daysInMonth()));
}

// Checks the typed account when the field is left. An empty field is accepted silently, so the
// user can move on to the picker. Name and dates are set only once the account is found and
// verified; a database error is shown as a message and does not leave this method.
void Tfr_LapBuktiPotongPajak::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty())
        return;
    try {
        zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT dp.verifikasi, IFNULL(ns.nama_nasabah,'') AS nama_nasabah FROM "
                                                         "%1.deposito dp LEFT JOIN %1.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
                                                         "WHERE dp.no_rekening = :rek")
                                              .arg(DbName));
        q.bindValue(QStringLiteral("rek"), account);
        q.openOrThrow();
        if (q.isEmpty()) {
            ShowMsg(2, QStringLiteral("No. Rekening tersebut tidak ada"));
            // The focus goes back to the field only while the dialog is on screen.
            if (isVisible())
                no_rekening->setFocus();
            return;
        }
        if (q.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
            ShowMsg(2, kUnverified);
            return;
        }
        // The customer is left-joined and a missing name read as empty, so a deposit without a
        // customer row still passes and shows a blank name.
        nm_nasabah->setText(q.text(QStringLiteral("nama_nasabah")));
        // Signals stay on here, unlike in the picker's path: if the date really changes,
        // tgl1Change sets tgl2 to the month's end. If tgl1 already shows that day, Qt emits
        // nothing and tgl2 keeps its value.
        tgl1->setDate(firstOfMonth(SystemDate));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_LapBuktiPotongPajak::bt_search_rek_depClick()
{
    auto picker = std::make_unique<Tfr_DaftarDeposito>(this);
    // Narrows the picker's list to verified accounts; the chosen row is tested again below before
    // it is used.
    picker->MyQDeposito.setMacro(QStringLiteral("WHERE2"), QStringLiteral(" and deposito.verifikasi=\"1\" "));
    picker->setTag(0);
    ExecModal(*picker);
    // Any other Tag, or an empty list, means nothing was chosen, and the dialog's fields stay as
    // they were.
    if (picker->Tag() != 2 || picker->MyQDeposito.isEmpty())
        return;
    const zdb::SqlQuery& q = picker->MyQDeposito;
    if (q.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, kUnverified);
        return;
    }
    no_rekening->setText(q.text(QStringLiteral("no_rekening")));
    nm_nasabah->setText(q.text(QStringLiteral("nama_nasabah")));
    {
        // Blocked because tgl2 is to end on SystemDate here, not on the last day of the month.
        const QSignalBlocker quiet(tgl1);
        tgl1->setDate(firstOfMonth(SystemDate));
    }
    tgl2->setDate(SystemDate);
    bt_cetak->setFocus();
}

void Tfr_LapBuktiPotongPajak::bt_cetakClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Disabled while the report runs, so that a second click cannot start another print of the
    // same certificate.
    bt_cetak->setEnabled(false);
    print();
    QApplication::restoreOverrideCursor();
    bt_cetak->setEnabled(true);
}

// The names given here are a contract with BuktiPotongPajakPrint: rek, dari and sampai fill the
// query parameters, while periode, nama_pt and tanggal fill its {given:...} places. Renaming one
// means changing both sides. Dates for the query travel as year-month-day text, such as
// 2024-02-01; those for the reader go through LongDateId. The institution's name is looked up per
// office: office 01 reads the parameter LBI_NAMA_QLN01.
void Tfr_LapBuktiPotongPajak::print()
{
    // An empty range keeps the dates typed, so that the user can widen them.
    const bool shown = PrintDeclared(this, BuktiPotongPajakPrint(),
                  {{QStringLiteral("rek"), no_rekening->text().trimmed()},
                   {QStringLiteral("dari"), tgl1->date().toString(QStringLiteral("yyyy-MM-dd"))},
                   {QStringLiteral("sampai"), tgl2->date().toString(QStringLiteral("yyyy-MM-dd"))},
                   {QStringLiteral("periode"), LongDateId(tgl1->date()) + QStringLiteral(" s/d ") + LongDateId(tgl2->date())},
                   {QStringLiteral("nama_pt"), GetParam(QStringLiteral("LBI_NAMA_QLN") + LoginKodeKantor, QString())},
                   {QStringLiteral("tanggal"), LongDateId(SystemDate)}});
    if (shown)
        FormCreate();
}

// The main query adds up interest and tax per day and transaction code. Two rows of code 301 on 5
// March with interest 600 and 400 and tax 120 and 80 print as one line of 1000 and 200. A line
// where both sums are 0 is dropped. The date conditions on the transactions also exclude an
// account without any in the period, despite the left join.
const ReportDeclaration& BuktiPotongPajakPrint()
{
    // Built once, on the first call, and shared by every later print. Anything that differs
    // between prints, such as the account, must therefore come in through the request and not be
    // stored here.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapBuktiPotongPajakCetak");
        c.caption = QStringLiteral("Laporan Bukti Potong Pajak");
        c.outputs = Output::SharedPreview;
        // The certificate registers its number on the main server: its rows
        // are read there too, and the preview waits for the paper print.
        c.readOnReplica = false;
        c.previewModal = true;
        // One row per payment day and code of the interest payments (families
        // 3xx paid out of the deposit), with the rate in force on that day.
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral(
                        "SELECT CAST(YEAR(dt.tgl_trans) AS CHAR(4)) AS tahun, CAST(MONTH(dt.tgl_trans) AS CHAR(2)) AS bulan, "
                        "MIN(dt.deptrans_id) AS deptrans_id, DATE_FORMAT(dt.tgl_trans, '%d-%m-%Y') AS tgl_trans, dt.kode_trans, MIN(dt.tob) AS tob, "
                        "MIN(dt.kuitansi) AS kuitansi, MIN(dt.userid) AS userid, MIN(ns.nasabah_id) AS nasabah_id, MIN(ns.alamat) AS alamat, "
                        "MIN(CONCAT(IFNULL(ns.nama_nasabah,''), IF(dp.type_join IS NULL, '', CONCAT(' JOIN ', dp.type_join, ' ', "
                        "IFNULL(ns2.nama_nasabah,''))))) AS nama_nasabah, dp.no_rekening, MIN(dp.kode_produk) AS kode_produk, "
                        "MIN(dp.tgl_registrasi) AS tgl_registrasi, MIN(pr.deskripsi_produk) AS deskripsi_produk, "
                        "{DbName}.get_suku_bunga(dp.no_rekening, dt.tgl_trans) AS suku_bunga, "
                        "SUM(IF(FLOOR(dt.my_kode_trans/100)=2, IFNULL(dt.bunga_trans,0), 0)) AS jumlah_bunga, "
                        "SUM(IF(FLOOR(dt.my_kode_trans/100)=2, IFNULL(dt.pajak_trans,0), 0)) AS jumlah_pajak "
                        "FROM {DbName}.deposito dp LEFT JOIN {DbName}.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
                        "LEFT JOIN {DbName}.nasabah ns2 ON ns2.nasabah_id = dp.nasabah_id_join "
                        "LEFT JOIN {DbName}.deptrans dt ON dt.no_rekening = dp.no_rekening "
                        "LEFT JOIN {DbName}.dep_produk pr ON pr.kode_produk = dp.kode_produk "
                        "WHERE dp.no_rekening = :rek AND dt.tgl_trans >= :dari AND dt.tgl_trans <= :sampai "
                        "AND dt.my_kode_trans IN (200) AND dt.kode_trans IN (300,301,302,304) "
                        "GROUP BY dp.no_rekening, dt.tgl_trans, dt.my_kode_trans, dt.kode_trans "
                        "HAVING jumlah_bunga <> 0 OR jumlah_pajak <> 0 ORDER BY dt.tgl_trans, dt.kode_trans")}};
        // The holder as addressed: a sex not recorded (NULL or blank) reads
        // as a man's.
        ReportStep holder;
        // The outer IFNULL makes this step return a row in any case: an unknown account or a
        // missing name gives an empty text. For the title, a blank sex is trimmed to nothing,
        // turned into NULL and then into L, which yields "Bpk "; a value other than L yields "Ibu
        // ".
        holder.name = QStringLiteral("pemegang");
        holder.sql = QStringLiteral(
            "SELECT IFNULL((SELECT CONCAT(IF(IFNULL(NULLIF(TRIM(ns.jenis_kelamin),''),'L')='L','Bpk ','Ibu '), ns.nama_nasabah) "
            "FROM {DbName}.deposito dp JOIN {DbName}.nasabah ns ON ns.nasabah_id = dp.nasabah_id WHERE dp.no_rekening = :rek), '') "
            "AS cNamaNasabah");
        holder.parameters = true;
        d.steps.push_back(holder);
        d.period = QStringLiteral("{given:periode}");
        d.parameters = {{QStringLiteral("cNamaPT"), QStringLiteral("{given:nama_pt}")},
                        {QStringLiteral("cTanggal"), QStringLiteral("{given:tanggal}")}};
        d.templateFile = QStringLiteral("RptBuktiPotongPajak.zrpt");
        d.dataset = QStringLiteral("RvLapBPP");
        // Shown with the number it would get; the number is taken and the
        // certificate registered only as it goes to paper, so a preview
        // closed unprinted leaves no gap and two prints never share one.
        d.number.parameter = QStringLiteral("cNomor");
        // Uses the same table, column, template, date and office as TakeCertificateNumber; keep
        // the two in step, or the preview shows a number from another series. The printed number
        // can still be higher than the one shown if another certificate was registered in between.
        d.number.proposed = [](const ReportRequest&) {
            return PeekNumberFromTemplate(QStringLiteral("dep_bukti_potong"), QStringLiteral("no_surat"),
                                          QStringLiteral("DEP_TEMPLATE_BUKTI_POTONG_PAJAK"), SystemDate, LoginKodeKantor, QString());
        };
        // The account comes from the rek value that print() passed. An empty result means
        // registration failed, and the user has by then seen the message.
        d.number.take = [](const ReportRequest& r) -> std::optional<QString> { return TakeCertificateNumber(r.given.value(QStringLiteral("rek"))); };
        return d;
    }();
    return d;
}
