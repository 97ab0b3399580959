/*
 * Lists the loans that earn a yearly cash back, recomputes the register that holds them, and
 * prints, exports or designs that list. Every change of a filter leads to bulanChange, which
 * builds condition and sort with the same helpers as the print declaration, so paper and grid
 * follow the same rules. The reload is one upsert, built by SeporaCashBackReloadSql and run by
 * RunCashBackReload; the list is read again after it, whether it worked or not. The chosen year
 * gives a period from 1 to 4, and the period names the payout and amount columns used throughout.
 */
#include "reports/loan/LapSeporaCashBack.h"

#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/LoanHistoryLink.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData3.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlScript.h"
#include "platform/money/Amount.h"

#include <QApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("Sepora Cash Back");
// One list for two checks: FormCreate tests the user against it for the screen, and the print
// declaration passes it on as its designer groups.
const QString kEntitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT");
// In calendar order: the combo's index plus one is the month number bound as :bulan.
const QStringList kMonths = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
                             QStringLiteral("Mei"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Ags"),
                             QStringLiteral("Sep"), QStringLiteral("Okt"), QStringLiteral("Nov"), QStringLiteral("Des")};
// These bounds limit the year box as well as periodOf. The register has four payout and four
// amount columns, and the reload and the grid count to 4, so a further year needs more than a new
// bound here.
constexpr int kFirstYear = 2019;
constexpr int kLastYear = 2022;
// The server's answer to the loser of a deadlock: its transaction was
// rolled back whole, so running the reload again is safe.
constexpr int kDeadlock = 1213;

// Payout year 2019 is period 1 ... 2022 period 4; the period's columns come
// from these lists only.
int periodOf(int tahun) { return std::clamp(tahun, kFirstYear, kLastYear) - kFirstYear + 1; }
// Period 2, for example, gives tgl_cash_back2_keluar and cash_back_periode2. Both helpers expect a
// number from periodOf, since the result goes into the SQL as text.
QString payoutColumn(int period) { return QStringLiteral("tgl_cash_back%1_keluar").arg(period); }
QString amountColumn(int period) { return QStringLiteral("cash_back_periode%1").arg(period); }

// The register's columns, the only ones a sort may name.
const QStringList kFields = {
    QStringLiteral("no_rekening"), QStringLiteral("nama_nasabah"), QStringLiteral("alamat"), QStringLiteral("jml_pinjaman"),
    QStringLiteral("tgl_realisasi"), QStringLiteral("jkw"), QStringLiteral("tgl_jatuh_tempo"), QStringLiteral("last_payment"),
    QStringLiteral("cash_back_periode1"), QStringLiteral("cash_back_periode2"), QStringLiteral("cash_back_periode3"),
    QStringLiteral("cash_back_periode4"), QStringLiteral("baki_debet"), QStringLiteral("max_due_days")};

// A column name cannot be a bound value, so the order goes into the SQL as text and is checked
// against kFields first. "jkw" and "jkw desc" pass, the latter as "jkw DESC"; an empty text, an
// unknown column, "jkw ASC" or a list of two columns all fall back to no_rekening DESC.
QString safeOrder(const QString& order)
{
    // Splitting on blanks and skipping empty parts lets extra spaces through; a name with a comma
    // attached is not in kFields and is refused.
    const QStringList parts = order.trimmed().split(u' ', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2 || !kFields.contains(parts[0])
        || (parts.size() == 2 && parts[1].compare(u"DESC", Qt::CaseInsensitive)))
        return QStringLiteral("no_rekening DESC");
    return parts[0] + (parts.size() == 2 ? QStringLiteral(" DESC") : QString());
}

// Who lists the register: the period's payout date in the chosen month (or
// year), at most 3 days late in the period, and paid on or after the payout
// date (with the demo switch: on or after the bound :batas). Bound names:
// :kantor, :tahun, :bulan, :skip.
QString listCondition(int period, bool demo)
{
    // For 2020 without the demo switch this tests tgl_cash_back2_keluar for year, month and
    // payment bound alike. A loan whose payout date or last payment is NULL is not listed, because
    // the comparison is then not true. :batas is in the text only with the demo switch, so the
    // caller has to bind it only then.
    const QString p = payoutColumn(period);
    return QStringLiteral("(:kantor = '*' OR kode_kantor = :kantor) AND YEAR(%1) = :tahun AND (:skip = 1 OR MONTH(%1) = :bulan) "
                          "AND max_due_days <= 3 AND last_payment >= %2")
        .arg(p, demo ? QStringLiteral(":batas") : p);
}

}  // namespace

// Builds the whole reload as one statement, bound and ready to run. Lateness is found by running
// totals: with two bills of 100 due on 10 January and 10 February, and payments of 100 on 9
// January and 100 on 14 February, the second bill's total of 200 is reached 4 days late, so the
// loan earns nothing for that period. If a correction on 1 March took the paid total back to 100,
// the lowest total from 14 February on would be 100 and the second bill would count as open again.
QString SeporaCashBackReloadSql(const CashBackReload& r)
{
    // Year 2020 gives period 2: payout 24 months after the disbursement, instalments 13 to 24. As
    // period k belongs to year 2018 + k and the payout falls k years after the disbursement, the
    // years the screen offers match loans disbursed in 2018.
    const int period = periodOf(r.tahun);
    const QString c = amountColumn(period);
    // The payout date of period k: 12 k months after the disbursement, for
    // the years the term covers in full.
    QStringList payouts, entitlements, inserted;
    // A term of 30 months covers two full years: periods 1 and 2 get a payout date and 1 % of the
    // loan amount, periods 3 and 4 get NULL and 0.00.
    for (int k = 1; k <= 4; ++k) {
        // The first payout date needs no test of the term, since the statement takes no loan
        // shorter than 12 months.
        payouts << (k == 1 ? QStringLiteral("DATE_ADD(k.tgl_realisasi, INTERVAL 12 MONTH) AS tgl_cash_back1_keluar")
                           : QStringLiteral("IF(FLOOR(k.jml_angsuran / 12) > %1, DATE_ADD(k.tgl_realisasi, INTERVAL %2 MONTH), NULL) "
                                            "AS tgl_cash_back%3_keluar")
                                 .arg(k - 1)
                                 .arg(12 * k)
                                 .arg(k));
        // The entitlement by term alone. Lateness and last payment count only in "hak", which
        // replaces this figure for the reloaded period.
        entitlements << QStringLiteral("IF(FLOOR(k.jml_angsuran / 12) >= %1, k.jml_pinjaman * (1 / 100), 0.00) AS cash_back%1").arg(k);
        // The reloaded period's column takes the figure of this reload, the
        // others the entitlement of their year.
        inserted << (k == period ? QStringLiteral("s.hak") : QStringLiteral("s.cash_back%1").arg(k));
    }
    // The place markers are filled in rising order, %1 to %3 first and %8 with %9 last, so a new
    // marker shifts the arg calls at the end. Payments are summed by day without a tie-break,
    // which gives all rows of one day that day's full total. Loans that miss the conditions are
    // written too, with amount 0. For a loan already in the register only the last payment, the
    // worst lateness and this period's amount change; the amount is then taken from the loan
    // amount the register holds, so 25,000,000 gives 250,000, or 0 once the entitlement is lost.
    const QString sql = QStringLiteral(
        "INSERT INTO {DbName}.sepora_cash_back (no_rekening, nasabah_id, nama_nasabah, alamat, tgl_realisasi, jkw, jkw_tahun, "
        "tgl_jatuh_tempo, tgl_lunas, kode_produk, status_kredit, jml_pinjaman, kode_kantor, cash_back_periode1, cash_back_periode2, "
        "cash_back_periode3, cash_back_periode4, tgl_cash_back1_keluar, tgl_cash_back2_keluar, tgl_cash_back3_keluar, "
        "tgl_cash_back4_keluar, baki_debet, last_payment, max_due_days) "
        "SELECT s.no_rekening, s.nasabah_id, s.nama_nasabah, s.alamat, s.tgl_realisasi, s.jkw, s.jkw_tahun, s.tgl_jatuh_tempo, "
        "s.tgl_lunas, s.kode_produk, s.status_kredit, s.jml_pinjaman, s.kode_kantor, %1, s.tgl_cash_back1_keluar, "
        "s.tgl_cash_back2_keluar, s.tgl_cash_back3_keluar, s.tgl_cash_back4_keluar, s.pokok_saldo_akhir, s.last_payment, "
        "s.max_due_days FROM ("
        // The promotion's loans whose payout date of the period falls in the
        // chosen month (or year) and office. A pay-off date kept as the
        // zero date is no pay-off.
        "WITH calon AS (SELECT k.no_rekening, k.nasabah_id, LEFT(IFNULL(n.nama_nasabah, ''), 100) AS nama_nasabah, "
        "LEFT(IFNULL(n.alamat, ''), 250) AS alamat, k.tgl_realisasi, k.jml_angsuran AS jkw, FLOOR(k.jml_angsuran / 12) AS jkw_tahun, "
        "k.tgl_jatuh_tempo, k.tgl_lunas, k.kode_produk, k.status_kredit, k.jml_pinjaman, k.kode_kantor, %2, %3, "
        "k.saldo_akhir AS pokok_saldo_akhir "
        "FROM {DbName}.kredit k LEFT JOIN {DbName}.nasabah n ON n.nasabah_id = k.nasabah_id "
        "WHERE k.tgl_realisasi >= '2018-01-01' AND k.jml_angsuran >= 12 AND k.jml_angsuran <= 48 AND k.jml_pinjaman >= 20000000 "
        "AND ((k.kode_produk = '38' AND k.status_kredit = 'NEW') OR (k.kode_produk IN ('39', '40') AND k.status_kredit = 'REPEAT ORDER')) "
        "AND (k.tgl_lunas IS NULL OR k.tgl_lunas <= '1899-12-30' OR k.tgl_lunas > DATE_ADD(k.tgl_realisasi, INTERVAL 12 MONTH)) "
        "AND (:kode = '*' OR k.kode_kantor = :kode) "
        "AND YEAR(IF(FLOOR(k.jml_angsuran / 12) >= %4, DATE_ADD(k.tgl_realisasi, INTERVAL %5 MONTH), NULL)) = :tahun "
        "AND (:skip = 1 OR MONTH(DATE_ADD(k.tgl_realisasi, INTERVAL %5 MONTH)) = :bulan)), "
        // Every bill with the principal and interest billed up to it, and
        // every day of payments with what was paid up to it (payments
        // settle the bills in instalment order, as get_total_denda counts).
        "tagihan AS (SELECT j.no_rekening, j.angsuran_ke, j.tgl_trans, "
        "SUM(j.pokok) OVER (PARTITION BY j.no_rekening ORDER BY j.angsuran_ke, j.tgl_trans, j.kretrans_id) AS kum_pokok, "
        "SUM(j.bunga) OVER (PARTITION BY j.no_rekening ORDER BY j.angsuran_ke, j.tgl_trans, j.kretrans_id) AS kum_bunga "
        "FROM {DbName}.kretrans j JOIN calon c ON c.no_rekening = j.no_rekening WHERE j.my_kode_trans LIKE '2%' AND j.angsuran_ke > 0), "
        // A bill is paid from the first day whose totals stay at or above
        // its own through today (the lowest totals of that day and every
        // later one): a payment cancelled afterwards opens its bill again.
        "bayar AS (SELECT t.no_rekening, t.tgl_trans, "
        "MIN(t.kum_pokok) OVER (PARTITION BY t.no_rekening ORDER BY t.tgl_trans DESC) AS kum_pokok, "
        "MIN(t.kum_bunga) OVER (PARTITION BY t.no_rekening ORDER BY t.tgl_trans DESC) AS kum_bunga FROM ("
        "SELECT p.no_rekening, p.tgl_trans, "
        "SUM(p.pokok) OVER (PARTITION BY p.no_rekening ORDER BY p.tgl_trans) AS kum_pokok, "
        "SUM(p.bunga) OVER (PARTITION BY p.no_rekening ORDER BY p.tgl_trans) AS kum_bunga "
        "FROM {DbName}.kretrans_berlaku p JOIN calon c ON c.no_rekening = p.no_rekening "
        "WHERE p.my_kode_trans LIKE '3%' AND p.tgl_trans <= :today) t), "
        // The period's twelve instalments: each paid on the first day the
        // payments reached it for good, or still open at today; the worst
        // lateness.
        "telat AS (SELECT t.no_rekening, MAX(GREATEST(DATEDIFF(IFNULL(t.lunas, :today), t.tgl_trans), 0)) AS hari "
        "FROM (SELECT b.no_rekening, b.angsuran_ke, b.tgl_trans, MIN(y.tgl_trans) AS lunas FROM tagihan b "
        "LEFT JOIN bayar y ON y.no_rekening = b.no_rekening AND y.kum_pokok >= b.kum_pokok AND y.kum_bunga >= b.kum_bunga "
        "WHERE b.angsuran_ke BETWEEN %6 AND %7 GROUP BY b.no_rekening, b.angsuran_ke, b.tgl_trans) t GROUP BY t.no_rekening), "
        "terakhir AS (SELECT p.no_rekening, MAX(p.tgl_trans) AS last_payment FROM {DbName}.kretrans_berlaku p "
        "JOIN calon c ON c.no_rekening = p.no_rekening WHERE p.my_kode_trans = '300' AND p.tgl_trans <= :today "
        "GROUP BY p.no_rekening) "
        // 1 % of the loan amount when the last payment is on or after the
        // payout date (always with the demo switch) and no instalment of
        // the period was more than 3 days late.
        "SELECT c.*, l.last_payment, IFNULL(t.hari, 0) AS max_due_days, "
        "IF((:demo = 1 OR l.last_payment >= DATE(c.%8)) AND IFNULL(t.hari, 0) <= 3, c.jml_pinjaman * (1 / 100), 0) AS hak "
        "FROM calon c LEFT JOIN terakhir l ON l.no_rekening = c.no_rekening LEFT JOIN telat t ON t.no_rekening = c.no_rekening) s "
        // One order for every reload, so that two reloads at once take the
        // register's rows in the same order.
        "ORDER BY s.no_rekening "
        "ON DUPLICATE KEY UPDATE last_payment = VALUES(last_payment), max_due_days = VALUES(max_due_days), "
        "%9 = IF(VALUES(%9) > 0, {DbName}.sepora_cash_back.jml_pinjaman * (1 / 100), 0)")
                            .arg(inserted.join(QStringLiteral(", ")), entitlements.join(QStringLiteral(", ")),
                                 payouts.join(QStringLiteral(", ")))
                            .arg(period)
                            .arg(12 * period)
                            .arg(12 * (period - 1) + 1)
                            .arg(12 * period)
                            .arg(payoutColumn(period), c);
    // "today" is the caller's business date: payments after it are left out, and a bill still open
    // counts as late up to it. A bill not yet due comes out negative and is raised to 0 days.
    const QHash<QString, QVariant> values{{QStringLiteral("kode"), r.kode},
                                          {QStringLiteral("tahun"), r.tahun},
                                          {QStringLiteral("bulan"), r.bulan},
                                          {QStringLiteral("skip"), r.skipBulan ? 1 : 0},
                                          {QStringLiteral("demo"), r.demo ? 1 : 0},
                                          {QStringLiteral("today"), r.today}};
    QString text = sql;
    // The schema name goes in before the values, so that a bound text holding the same marker is
    // not changed.
    text.replace(QStringLiteral("{DbName}"), DbName);
    // Quoting goes through the main connection, which must therefore exist when the text is built,
    // even though the statement is run on a connection passed in elsewhere.
    return zdb::bindParameters(text, values, [](const QString& v) { return MainConnection()->quote(v); });
}

// Returns an empty text on success, else the error of the last attempt. outcomeUnknown may be
// null; it is set when the connection broke, because the server may then have committed without
// the reply arriving.
QString RunCashBackReload(zdb::SqlConnection& connection, const QString& sql, bool* outcomeUnknown)
{
    // Two users reloading the same loans at once may meet in a deadlock;
    // the loser's transaction is gone whole, so it runs again.
    zdb::ScriptResult result;
    // At most three attempts, and only a deadlock leads to another. Any other error ends the loop
    // at once, a lost connection included, as the outcome is not known then. A third deadlock is
    // returned as an ordinary error.
    for (int attempt = 0; attempt < 3; ++attempt) {
        result = zdb::runScript(connection, sql);
        if (result.ok || result.errorCode != kDeadlock)
            break;
    }
    if (outcomeUnknown)
        *outcomeUnknown = !result.ok && result.connectionLost;
    return result.ok ? QString() : result.error;
}

const ReportDeclaration& SeporaCashBackPrint()
{
    // Built once and shared by all prints; what changes from print to print comes in through the
    // given values and the fragments.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapSeporaCashBack");
        c.caption = kCaption;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.designerGroups = kEntitledGroups;
        c.designerName = "bt_desain";
        // The previews belong to the modal screen.
        c.previewModal = true;
        c.layoutPreviewModal = true;
        // The reload writes through the main connection, and a replica could still lack the rows
        // it has just written.
        c.readOnReplica = false;
        c.exportPrefix = QStringLiteral("Laporan Sepora Cash Back");
        c.exportStampNow = true;
        // The rows the grid shows, in its order.
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral("SELECT s.*, s.{kolom} AS cash_back FROM {DbName}.sepora_cash_back s WHERE {kondisi} "
                                   "ORDER BY {order}")}};
        // Given values are text, so the year is converted and the demo switch compared with "1".
        // Column names and conditions cannot be bound, hence fragments; {kolom} is selected as
        // cash_back, which lets one layout serve all four periods.
        d.fragments = [](const ReportRequest& r) {
            const int period = periodOf(r.given.value(QStringLiteral("tahun")).toInt());
            const bool demo = r.given.value(QStringLiteral("demo")) == u"1";
            return QHash<QString, QString>{{QStringLiteral("kondisi"), listCondition(period, demo)},
                                           {QStringLiteral("kolom"), amountColumn(period)},
                                           {QStringLiteral("order"), safeOrder(r.given.value(QStringLiteral("order")))}};
        };
        d.title = QStringLiteral("{given:judul}");
        d.period = QStringLiteral("{given:periode}");
        d.templateFile = QStringLiteral("RptLapSeporaCashBack.zrpt");
        d.dataset = QStringLiteral("RvLapSeporaCashBack");
        d.layoutTemplateFile = QStringLiteral("LapSeporaCashBack.zrpt");
        d.layoutDataset = QStringLiteral("frxDBDSeporaCashBack");
        d.exportTitle = QStringLiteral("{given:kantor}");
        d.layoutMemos = {{QStringLiteral("MemoCKota"), QStringLiteral("{city}, {today}")}};
        return d;
    }();
    return d;
}

Tfr_LapSeporaCashBack::Tfr_LapSeporaCashBack(QWidget* parent) : Tfr_template(parent), MyQSeporaCashBack(MainConnection())
{
    setObjectName(QStringLiteral("fr_LapSeporaCashBack"));
    setWindowTitle(kCaption);
    setSizeGripEnabled(true);
    MyQSeporaCashBack.setObjectName(QStringLiteral("MyQSeporaCashBack"));
    // bulanChange fills &WHERE and &ORDER before it opens the query; the text is not meant to run
    // without them.
    MyQSeporaCashBack.setSql(QStringLiteral("SELECT * FROM %1.`sepora_cash_back` &WHERE &ORDER &LIMIT").arg(DbName));

    auto field = [this](const char* name, bool readOnly, int width) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(readOnly);
        if (width > 0)
            e->setMaximumWidth(width);
        return e;
    };
    Edit1 = field("Edit1", false, 260);
    // The office changes through the picker only, which lists the offices
    // the user may choose.
    kode = field("kode", true, 70);
    deskripsi = field("deskripsi", true, 260);
    bt_Search = ScreenButton(this, "bt_Search", QStringLiteral("..."));
    cb_bulan = new QComboBox(this);
    cb_bulan->setObjectName(QStringLiteral("cb_bulan"));
    cb_bulan->addItems(kMonths);
    tahun = new QSpinBox(this);
    tahun->setObjectName(QStringLiteral("tahun"));
    tahun->setRange(kFirstYear, kLastYear);
    chk_skip_bulan = new QCheckBox(QStringLiteral("Skip Filter Bulan"), this);
    chk_skip_bulan->setObjectName(QStringLiteral("chk_skip_bulan"));
    chk_demo = new QCheckBox(QStringLiteral("Demo Per 1 Nov 2018"), this);
    chk_demo->setObjectName(QStringLiteral("chk_demo"));
    // Hidden until FormCreate finds the parameter set to YA. reloadRequest counts the box only
    // while it is visible.
    chk_demo->hide();
    jml_rec = field("jml_rec", true, 120);
    jml_cashback1 = field("jml_cashback1", true, 180);
    jml_rec->setAlignment(Qt::AlignRight);
    jml_cashback1->setAlignment(Qt::AlignRight);

    auto* filters = new QGridLayout;
    filters->addWidget(new QLabel(QStringLiteral("Area Kerja"), this), 0, 0);
    filters->addWidget(kode, 0, 1);
    filters->addWidget(bt_Search, 0, 2);
    filters->addWidget(deskripsi, 0, 3, 1, 3);
    filters->addWidget(new QLabel(QStringLiteral("Periode"), this), 1, 0);
    filters->addWidget(cb_bulan, 1, 1);
    filters->addWidget(tahun, 1, 2);
    filters->addWidget(chk_skip_bulan, 1, 3);
    filters->addWidget(chk_demo, 1, 4);
    filters->addWidget(new QLabel(QStringLiteral("Search"), this), 2, 0);
    filters->addWidget(Edit1, 2, 1, 1, 3);
    filters->setColumnStretch(6, 1);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQSeporaCashBack);
    using zgrid::CellFormat;
    // The positions matter: bulanChange shows one of the four cash back columns by index, 8 to 11
    // counted from 0. A column added or moved before them must be followed there, and a new field
    // needs an entry in kFields before it can be sorted by.
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("jml_pinjaman"), QStringLiteral("Plafond"), CellFormat::Amount},
                         {QStringLiteral("tgl_realisasi"), QStringLiteral("Tgl Realisasi")},
                         {QStringLiteral("jkw"), QStringLiteral("JKW")},
                         {QStringLiteral("tgl_jatuh_tempo"), QStringLiteral("Tgl Jt Tempo")},
                         {QStringLiteral("last_payment"), QStringLiteral("Last Payment")},
                         {QStringLiteral("cash_back_periode1"), QStringLiteral("Cash Back 1"), CellFormat::Amount},
                         {QStringLiteral("cash_back_periode2"), QStringLiteral("Cash Back 2"), CellFormat::Amount},
                         {QStringLiteral("cash_back_periode3"), QStringLiteral("Cash Back 3"), CellFormat::Amount},
                         {QStringLiteral("cash_back_periode4"), QStringLiteral("Cash Back 4"), CellFormat::Amount},
                         {QStringLiteral("baki_debet"), QStringLiteral("Baki Debet"), CellFormat::Amount},
                         {QStringLiteral("max_due_days"), QStringLiteral("Due Days")}});
    // The rows come sorted from the server: bulanChange takes the grid's order text, passes it
    // through safeOrder and puts it into ORDER BY.
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);

    Gauge = new QProgressBar(this);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    Gauge->hide();
    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Refresh"));
    bt_reset->setToolTip(QStringLiteral("Refresh"));
    MenuRiwayatKredit = ScreenButton(this, "MenuRiwayatKredit", QStringLiteral("Riwayat Kredit"));
    bt_reload = ScreenButton(this, "bt_reload", QStringLiteral("Reload Data"));
    bt_cetak = ScreenButton(this, "bt_cetak", QStringLiteral("Cetak"));
    bt_cetak2 = ScreenButton(this, "bt_cetak2", QStringLiteral("Cetak2"));
    bt_desain = ScreenButton(this, "bt_desain", QStringLiteral("Desain"));
    btnExportExcel = ScreenButton(this, "btnExportExcel", QStringLiteral("Export Excel"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));

    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Jumlah Record"), this));
    totals->addWidget(jml_rec);
    totals->addWidget(new QLabel(QStringLiteral("Jumlah Cash Back"), this));
    totals->addWidget(jml_cashback1);
    totals->addWidget(Gauge, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(totals);
    layout->addLayout(ButtonRow({bt_reset, MenuRiwayatKredit, bt_reload, bt_cetak, bt_cetak2, bt_desain, btnExportExcel, bt_keluar}));
    resize(1200, 650);

    // The combo, the year box and the office field also signal when code changes them, which is
    // why FormCreate blocks them. The check boxes are connected by clicked, which a change from
    // code does not send.
    connect(cb_bulan, &QComboBox::currentIndexChanged, this, &Tfr_LapSeporaCashBack::bulanChange);
    connect(tahun, &QSpinBox::valueChanged, this, &Tfr_LapSeporaCashBack::bulanChange);
    connect(chk_skip_bulan, &QCheckBox::clicked, this, &Tfr_LapSeporaCashBack::bulanChange);
    connect(chk_demo, &QCheckBox::clicked, this, &Tfr_LapSeporaCashBack::bulanChange);
    connect(kode, &QLineEdit::textChanged, this, &Tfr_LapSeporaCashBack::bulanChange);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_LapSeporaCashBack::Edit1Change);
    // The totals hang on the query, not on a button, so they follow each opening of the list.
    connect(&MyQSeporaCashBack, &zdb::SqlQuery::opened, this, &Tfr_LapSeporaCashBack::MyQSeporaCashBackAfterRefresh);
    connect(bt_Search, &QPushButton::clicked, this, &Tfr_LapSeporaCashBack::bt_SearchClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_LapSeporaCashBack::bt_resetClick);
    connect(MenuRiwayatKredit, &QPushButton::clicked, this, &Tfr_LapSeporaCashBack::MenuRiwayatKreditClick);
    connect(bt_reload, &QPushButton::clicked, this, &Tfr_LapSeporaCashBack::bt_reloadClick);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_LapSeporaCashBack::bt_cetakClick);
    connect(bt_cetak2, &QPushButton::clicked, this, &Tfr_LapSeporaCashBack::bt_cetak2Click);
    connect(bt_desain, &QPushButton::clicked, this, &Tfr_LapSeporaCashBack::bt_desainClick);
    connect(btnExportExcel, &QPushButton::clicked, this, &Tfr_LapSeporaCashBack::btnExportExcelClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it fills the widgets made above and runs the first query, whose result
    // reaches the totals through the connection just made.
    FormCreate();
    fr_LapSeporaCashBack = this;
}

// Clears the global pointer only while it still points here; a screen opened later may have taken
// it over.
Tfr_LapSeporaCashBack::~Tfr_LapSeporaCashBack()
{
    if (fr_LapSeporaCashBack == this)
        fr_LapSeporaCashBack = nullptr;
}

// Sets the user's office, rights and opening period, then loads the list once. Without a
// connection it stops before any of that. A failed lookup is shown, and the screen still goes on
// to its period and list.
void Tfr_LapSeporaCashBack::FormCreate()
{
    Tfr_template::FormCreate();
    if (!MainConnection() || !MainConnection()->isConnected())
        return;
    // Without the blockers each of the three assignments would run bulanChange, with a query and a
    // log entry for a half-set filter. The single call at the end takes their place.
    const QSignalBlocker b1(cb_bulan), b2(tahun), b3(kode);
    DBGrid1->setSortColumn(0);
    DBGrid1->setOrderText(QStringLiteral("no_rekening DESC"));
    try {
        privileged_ = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, kEntitledGroups);
        bt_desain->setVisible(privileged_);
        kode->setText(LoginKodeKantor);
        deskripsi->setText(LookupText(DbName + QStringLiteral(".app_kode_kantor"), QStringLiteral("kode_kantor"), LoginKodeKantor,
                                      QStringLiteral("nama_area_kerja")));
        chk_demo->setVisible(GetParam(QStringLiteral("DEMO_CASH_BACK"), QStringLiteral("YA")).trimmed() == u"YA");
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // The promotion pays from 2019: a business date in 2018 opens on its
    // first payout month.
    const bool before = SystemDate.year() <= 2018;
    // The combo counts from 0, the month from 1. A business date in May 2018 opens on January
    // 2019; one after 2022 keeps its month, and the year box holds the year at 2022.
    cb_bulan->setCurrentIndex(before ? 0 : SystemDate.month() - 1);
    tahun->setValue(before ? kFirstYear : SystemDate.year());
    bulanChange();
}

QString Tfr_LapSeporaCashBack::periodColumn() const { return amountColumn(periodOf(tahun->value())); }

// The one place where the screen's filters are read; list, reload and print all use it, so they
// cannot differ in what an empty office or a hidden check box means.
CashBackReload Tfr_LapSeporaCashBack::reloadRequest() const
{
    CashBackReload r;
    r.tahun = tahun->value();
    r.bulan = cb_bulan->currentIndex() + 1;
    r.skipBulan = chk_skip_bulan->isChecked();
    // isVisible is also false while the dialog itself is not shown, so the first load, run from
    // the constructor, is without the demo bound.
    r.demo = chk_demo->isVisible() && chk_demo->isChecked();
    // "*" matches all offices in both the list condition and the reload.
    r.kode = kode->text().trimmed().isEmpty() ? QStringLiteral("*") : kode->text().trimmed();
    r.today = SystemDate;
    return r;
}

// The demo's payment bound: the first day of the month before the business
// date.
static QDate demoBound() { return QDate(SystemDate.year(), SystemDate.month(), 1).addMonths(-1); }

// Closes the list, rebuilds its condition and sort from the screen and opens it again. It reads
// the register as it stands and computes no cash back. The choice is logged before the query runs,
// so a failed query leaves a log entry as well.
void Tfr_LapSeporaCashBack::bulanChange()
{
    const CashBackReload r = reloadRequest();
    WriteUserLog(objectName(), true,
                 QStringLiteral("Sepora Cash Back Bulan ") + cb_bulan->currentText() + QStringLiteral(" tahun ") + QString::number(r.tahun)
                     + QStringLiteral(" Area Kerja ") + r.kode);
    const int period = periodOf(r.tahun);
    MyQSeporaCashBack.close();
    MyQSeporaCashBack.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE ") + listCondition(period, r.demo));
    MyQSeporaCashBack.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + safeOrder(DBGrid1->orderText()));
    // :batas is part of the text only with the demo switch, so a value from an earlier run must
    // not stay behind.
    MyQSeporaCashBack.clearBindings();
    MyQSeporaCashBack.bindValue(QStringLiteral(":kantor"), r.kode);
    MyQSeporaCashBack.bindValue(QStringLiteral(":tahun"), r.tahun);
    MyQSeporaCashBack.bindValue(QStringLiteral(":bulan"), r.bulan);
    MyQSeporaCashBack.bindValue(QStringLiteral(":skip"), r.skipBulan ? 1 : 0);
    // A business date of 15 March 2019 binds 1 February 2019.
    if (r.demo)
        MyQSeporaCashBack.bindValue(QStringLiteral(":batas"), demoBound());
    if (!MyQSeporaCashBack.open()) {
        ShowMsg(2, MyQSeporaCashBack.errorText());
        return;
    }
    // Column 7 + k is cash back k, so exactly the chosen period's amount stays visible.
    for (int k = 1; k <= 4; ++k)
        DBGrid1->setColumnVisible(7 + k, k == period);
}

// Counts the rows read and adds up the amount column of the chosen year's period. The sum runs in
// Amount from the column's text instead of in floating point. An empty list gives 0 records and a
// zero total.
void Tfr_LapSeporaCashBack::MyQSeporaCashBackAfterRefresh()
{
    const int column = MyQSeporaCashBack.fieldIndex(periodColumn());
    Amount total;
    for (int r = 0; r < MyQSeporaCashBack.rowCount(); ++r)
        total += Amount::fromText(MyQSeporaCashBack.value(r, column).toString());
    jml_rec->setText(QLocale(QLocale::English).toString(MyQSeporaCashBack.rowCount()));
    jml_cashback1->setText(total.toDisplay(2));
}

// Reads the list again with the same filters; recomputing the register is left to bt_reloadClick.
void Tfr_LapSeporaCashBack::bt_resetClick() { bulanChange(); }

// Recomputes the register for the year, month and office on the screen, not just for the rows
// listed: a loan that is missing from the list or the register is taken in if it meets the
// conditions.
void Tfr_LapSeporaCashBack::bt_reloadClick()
{
    // Read once, before the work starts, so that the statement and the log entry speak of the same
    // year.
    const CashBackReload r = reloadRequest();
    bt_reload->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores cursor and button on every way out, an exception included. Override
    // cursors stack, so each one set needs exactly one restore.
    const auto done = qScopeGuard([this] {
        QApplication::restoreOverrideCursor();
        bt_reload->setEnabled(true);
    });
    // One upsert in one transaction: the register is either reloaded
    // whole or left as it was.
    bool unknown = false;
    const QString error = RunCashBackReload(*MainConnection(), SeporaCashBackReloadSql(r), &unknown);
    if (!error.isEmpty())
        LogFailedStatement(QStringLiteral("Reload Sepora Cash Back ") + QString::number(r.tahun), error);
    // A broken connection may have lost the reply to a committed reload:
    // "unchanged" would then be untrue. The list read again shows what the
    // server holds, and a second reload of the period writes the same rows.
    if (unknown)
        ShowMsg(2, QStringLiteral("Sambungan ke server terputus, hasil Reload Data belum diketahui.\r\n"
                                  "Daftar dibaca ulang dari server; Reload Data boleh diulang :\r\n")
                       + error);
    else if (!error.isEmpty())
        ShowMsg(2, QStringLiteral("Reload Data gagal, data cash back tidak berubah :\r\n") + error);
    // Runs after a failure too, so the grid shows what the register holds instead of what was
    // expected.
    bulanChange();
}

// The common check before print, design and export: shows the message itself and returns true when
// there is nothing to work on. A query that is not open counts as empty.
bool Tfr_LapSeporaCashBack::listEmpty()
{
    if (MyQSeporaCashBack.isActive() && !MyQSeporaCashBack.isEmpty())
        return false;
    ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
    return true;
}

// Opens the loan history for the current row, with the business date as both ends of the period.
// An empty list, or no opener installed, ends it without a message.
void Tfr_LapSeporaCashBack::MenuRiwayatKreditClick()
{
    if (MyQSeporaCashBack.isEmpty() || !OpenLoanHistory)
        return;
    if (!CheckMenuRight(LoginUser, QStringLiteral("fr_LapRiwayatKredit"), QStringLiteral("Laporan Riwayat Kredit"), true))
        return;
    // The grid may have no current row; the first one is taken then, which exists because the list
    // is not empty.
    const int row = std::max(0, DBGrid1->currentRow());
    LoanHistoryPreset preset;
    preset.no_rekening = MyQSeporaCashBack.value(row, MyQSeporaCashBack.fieldIndex(QStringLiteral("no_rekening"))).toString();
    preset.nm_nasabah = MyQSeporaCashBack.value(row, MyQSeporaCashBack.fieldIndex(QStringLiteral("nama_nasabah"))).toString();
    preset.tgl1 = SystemDate;
    preset.tgl2 = SystemDate;
    // The right to the report was checked above, so the history opens in full.
    preset.viewOnly = false;
    OpenLoanHistory(this, preset);
}

// Turns the filters into the named texts the print declaration works with: tahun, demo and order
// feed its fragments, judul, periode and kantor its headings, and the condition's bound names are
// found here as well. A key renamed here must be renamed there. batas is always given, although
// the condition uses it only with the demo switch.
QHash<QString, QString> Tfr_LapSeporaCashBack::printValues() const
{
    const CashBackReload r = reloadRequest();
    return {{QStringLiteral("kantor"), r.kode},
            {QStringLiteral("tahun"), QString::number(r.tahun)},
            {QStringLiteral("bulan"), QString::number(r.bulan)},
            {QStringLiteral("skip"), r.skipBulan ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("demo"), r.demo ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("batas"), demoBound().toString(Qt::ISODate)},
            {QStringLiteral("order"), DBGrid1->orderText()},
            {QStringLiteral("periode"), r.skipBulan ? QStringLiteral("Tahun : ") + QString::number(r.tahun)
                                                    : cb_bulan->currentText() + u' ' + QString::number(r.tahun)},
            {QStringLiteral("judul"), r.kode + QStringLiteral(" - ") + deskripsi->text()}};
}

void Tfr_LapSeporaCashBack::bt_cetakClick()
{
    if (listEmpty())
        return;
    // Disabled until the print call returns, so a second click cannot start another one meanwhile.
    bt_cetak->setEnabled(false);
    const auto done = qScopeGuard([this] { bt_cetak->setEnabled(true); });
    PrintDeclared(this, SeporaCashBackPrint(), printValues());
}

void Tfr_LapSeporaCashBack::bt_cetak2Click()
{
    if (listEmpty())
        return;
    PrintDeclared(this, SeporaCashBackPrint(), printValues(), Output::LayoutPrint);
}

void Tfr_LapSeporaCashBack::bt_desainClick()
{
    // The button is hidden from users without the right; the test here also holds when the slot is
    // reached another way.
    if (listEmpty() || !privileged_)
        return;
    // The designer shows the layout with the list's rows.
    Tfr_DeclaredReport designer(SeporaCashBackPrint(), this);
    // The report object has no filter widgets of this screen, so it gets the same values a print
    // would get, before the designer is opened.
    const QHash<QString, QString> values = printValues();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        designer.setGivenValue(it.key(), it.value());
    designer.bt_designClick();
}

void Tfr_LapSeporaCashBack::btnExportExcelClick()
{
    if (listEmpty())
        return;
    // Day first and a 24-hour clock: 5 March 2020 at 14:07:09 gives 05032020140709.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss"));
    bool xml = false;
    const QString file = AskSheetFileName(this, ProposedReportFileName(QStringLiteral("Laporan Sepora Cash Back") + stamp, QStringLiteral("xls")),
                                          QStringLiteral("Excel Files (*.xls);;Microsoft Excel Workbook (*.xlsx);;XML Files (*.xml)"), &xml);
    if (file.isEmpty())
        return;
    zsheet::SheetExport sheet;
    sheet.name = kCaption;
    sheet.headerLines = {CompanyName, windowTitle(), kode->text().trimmed()};
    // Takes the rows already read for the grid, with no new query, so the sheet matches the screen
    // even if the register has changed since.
    sheet.table = zsheet::DataTable::fromQuery(MyQSeporaCashBack);
    WriteSheetExport(file, {sheet}, xml);
}

void Tfr_LapSeporaCashBack::bt_SearchClick()
{
    Tfr_TemplateMasterData3 picker(this);
    picker.setWindowTitle(QStringLiteral("Data Master ") + QStringLiteral("Laporan Sepora Cash Back"));
    picker.bt_tambah->hide();
    picker.bt_edit->hide();
    picker.bt_pilih->show();
    picker.chk_filter_aktif->setChecked(false);
    // The picker works from these shared variables, so they have to be set before it is run.
    PickCaption = QStringLiteral("Nama Kantor");
    PickTable = DbName + QStringLiteral(".app_kode_kantor");
    PickKeyField = QStringLiteral("kode_kantor");
    PickNameField = QStringLiteral("nama_area_kerja");
    // Users outside the entitled groups choose among their branch's
    // offices; a user with a work area among its offices.
    QString where;
    // The work area is tested first, so a user of an entitled group who has one is limited to it
    // too. An entitled user without an area gets no condition. If the lookup fails the picker is
    // not opened, as it would then list offices without the limit.
    try {
        const QString area = GetUserArea(LoginUser).trimmed();
        if (!area.isEmpty())
            where = QStringLiteral("WHERE kode_area=") + QuotedStr(area);
        else if (!privileged_)
            where = QStringLiteral("WHERE kode_cabang=") + QuotedStr(LoginKodeCabang);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (!where.isEmpty())
        picker.MyQMasterData.setMacro(QStringLiteral("WHERE"), where);
    // 2 marks a choice. The tag is reset first, and any other value on return leaves the office as
    // it was.
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return;
    const QString code = picker.MyQMasterData.text(QStringLiteral("kode")).trimmed();
    deskripsi->setText(code == u"*" ? QStringLiteral("Konsolidasi") : picker.MyQMasterData.text(QStringLiteral("nama")));
    // Set last, since the change of this text reloads the list. Picking the office already shown
    // changes nothing and so runs no query.
    kode->setText(code);
}

// Moves to the first matching row and filters nothing out. All names are searched before any
// account number, so a name match further down wins over an account match in the first row.
// Without a match the current row stays.
void Tfr_LapSeporaCashBack::Edit1Change()
{
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty() || MyQSeporaCashBack.isEmpty())
        return;
    for (const char* name : {"nama_nasabah", "no_rekening"}) {
        const int column = MyQSeporaCashBack.fieldIndex(QString::fromLatin1(name));
        for (int r = 0; r < MyQSeporaCashBack.rowCount(); ++r)
            if (MyQSeporaCashBack.value(r, column).toString().contains(text, Qt::CaseInsensitive)) {
                DBGrid1->setCurrentRow(r);
                return;
            }
    }
}
