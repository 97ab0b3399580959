#include "reports/loan/LapNasabahKreditLunas.h"

#include "reports/loan/rules/PaidOffLoansRules.h"

#include <QSpinBox>

using namespace zreport;
namespace paidoff = zreport::loan;

namespace {

// The print's work table: a session TEMPORARY table of the work schema on
// the connection the rows are read on (the report replica's when it is
// up), so that each print and each open window has its own, and nothing of
// it reaches the main server's tables or the replication.
const QString kWorkTable = QStringLiteral("{DbTemp}.tmp_nasabah_kredit_lunas");

// Its 16 columns as the listing (and its template) reads them.
const QString kColumns = QStringLiteral(
    "nasabah_id, no_rekening, nama_nasabah, alamat, kota, telp, plafond, jml_angsuran, suku_bunga_per_tahun, tgl_realisasi, "
    "tgl_jatuh_tempo, tgl_lunas, max_due_days, kondisi_pembayaran, kondisi_pelunasan, last_update");

QString createWorkTable()
{
    return QStringLiteral(
               "CREATE OR REPLACE TEMPORARY TABLE %1 (nasabah_id CHAR(20) NOT NULL, no_rekening CHAR(25) NOT NULL, "
               "nama_nasabah CHAR(100) DEFAULT NULL, alamat VARCHAR(350) DEFAULT NULL, kota VARCHAR(30) DEFAULT NULL, "
               "telp VARCHAR(103) DEFAULT NULL, plafond DECIMAL(20,2) DEFAULT 0.00, jml_angsuran INT(5) DEFAULT 0, "
               "suku_bunga_per_tahun DECIMAL(5,2) DEFAULT 0.00, tgl_realisasi DATE DEFAULT NULL, tgl_jatuh_tempo DATE DEFAULT NULL, "
               "tgl_lunas DATE DEFAULT NULL, max_due_days INT(5) DEFAULT 0, kondisi_pembayaran VARCHAR(200) DEFAULT NULL, "
               "kondisi_pelunasan VARCHAR(200) DEFAULT NULL, last_update DATETIME DEFAULT NULL) "
               "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
        .arg(kWorkTable);
}

// The paid-off loans of the filters, all copied by one statement: either
// every row goes in or the print stops with the server's reason (a value
// the table cannot hold, say), never a listing short of a loan. Each value
// as the listing has always stored it: a missing text as '', a missing
// number as 0, an empty date as 1899-12-30; last_update the server's date
// and time. The loans are chosen first, in a table the server fills before
// the outer select reads it (a LIMIT keeps it from being merged into it),
// so that the longest delay is worked out once for each loan listed and
// its wording read from that figure.
QString copyRows()
{
    const QString empty = QStringLiteral("'1899-12-30'");
    return QStringLiteral(
               "INSERT INTO %1 (%2) SELECT t.nasabah_id, t.no_rekening, t.nama_nasabah, t.alamat, t.kota, t.telp, t.plafond, "
               "t.jml_angsuran, t.suku_bunga_per_tahun, t.tgl_realisasi, t.tgl_jatuh_tempo, t.tgl_lunas, t.max_due_days, "
               "IFNULL({DbName}.kre_kondisi_pembayaran(t.max_due_days), ''), t.kondisi_pelunasan, "
               "CONCAT({DbName}.get_tgl(), ' ', {DbName}.get_jam()) "
               "FROM (SELECT IFNULL(v.nasabah_id, '') AS nasabah_id, v.no_rekening, IFNULL(v.nama_nasabah, '') AS nama_nasabah, "
               "IFNULL(v.alamat, '') AS alamat, IFNULL(v.kota, '') AS kota, IFNULL(v.telp, '') AS telp, "
               "IFNULL(v.plafond, 0) AS plafond, IFNULL(v.jml_angsuran, 0) AS jml_angsuran, "
               "IFNULL(v.suku_bunga_per_tahun, 0) AS suku_bunga_per_tahun, IFNULL(v.tgl_realisasi, %4) AS tgl_realisasi, "
               "IFNULL(v.tgl_jatuh_tempo, %4) AS tgl_jatuh_tempo, IFNULL(v.tgl_lunas, %4) AS tgl_lunas, "
               "IFNULL(v.max_due_days, 0) AS max_due_days, IFNULL(v.kondisi_pelunasan, '') AS kondisi_pelunasan "
               "FROM %3 v WHERE v.tgl_lunas <= :per_tgl{office}{lower}{ranges} LIMIT 18446744073709551615) t")
        .arg(kWorkTable, kColumns, paidoff::kPaidOffLoansView, empty);
}

// The payoff period of the print's report date and months after payoff.
paidoff::PaidOffPeriod periodOf(const ReportRequest& r)
{
    const QDate reportDate = QDate::fromString(r.inputs.value(QStringLiteral("per_tgl")), Qt::ISODate);
    return paidoff::paidOffPeriod(reportDate, r.inputs.value(QStringLiteral("filter_bulan")).toInt());
}

}  // namespace

const ReportDeclaration& Tfr_LapNasabahKreditLunas::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapNasabahKreditLunas");
        c.caption = QStringLiteral("Laporan Nasabah Kredit Lunas");
        c.office = OfficeShape::C;
        // Every office and "*" ("Konsolidasi") for every user: the picker
        // sets no limit by group or office.
        c.narrowOffices = false;
        c.star = StarMeans::WholeBank;
        // The office stands for itself: the box is on the form, inert.
        c.consolidationBoxInert = true;
        c.ranges = {{.kind = RangeKind::Produk, .multi = true},
                    {.kind = RangeKind::Wilayah},
                    {.kind = RangeKind::Marketing, .descriptionLabel = ", AO : "},
                    {.kind = RangeKind::CreditAnalyst, .descriptionLabel = ", CA : "}};
        c.outputs = Output::SharedPreview;
        ReportInput reportDate;
        reportDate.kind = ReportInput::Kind::Date;
        reportDate.name = QStringLiteral("per_tgl");
        reportDate.caption = QStringLiteral("Per Tanggal");
        ReportInput months;
        months.kind = ReportInput::Kind::Number;
        months.name = QStringLiteral("filter_bulan");
        months.caption = QStringLiteral("Filter H+ Bulan");
        months.defaultValue = QStringLiteral("1");
        months.maximum = 999;
        d.inputs = {reportDate, months, ChoiceInput("cb_filter_kolektibilitas", "Filter Kolektibilitas", {QStringLiteral("1 - Lancar")})};
        d.title = QStringLiteral("{office},Lunas : H+{input:filter_bulan}{ranges}");
        d.period = QStringLiteral("Per Tanggal : {shown:per_tgl}");
        d.officeColumn = QStringLiteral("v.kode_kantor");
        d.rangeAlias = QStringLiteral("v.");
        d.steps = {
            {QString(), createWorkTable()},
            {QString(), paidoff::paidOffPeriodSql(QStringLiteral("{tgl_awal}"), QStringLiteral(":per_tgl"))},
            {QString(), copyRows()},
            // No order is asked for: the account's gives the reader a stable one.
            {QStringLiteral("main"), QStringLiteral("SELECT %1 FROM %2 ORDER BY no_rekening").arg(kColumns, kWorkTable)},
            {QString(), QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1").arg(kWorkTable)},
        };
        // The period's first day for the view, and the lower bound of the
        // payoff date when the months after payoff are above 0.
        d.fragments = [](const ReportRequest& r) {
            const paidoff::PaidOffPeriod p = periodOf(r);
            const QString first = ReportQuote(p.first.toString(Qt::ISODate));
            return QHash<QString, QString>{
                {QStringLiteral("tgl_awal"), first},
                {QStringLiteral("lower"), p.bounded ? QStringLiteral(" AND v.tgl_lunas >= ") + first : QString()}};
        };
        d.templateFile = QStringLiteral("RptLapNasabahKreditLunas.zrpt");
        d.dataset = QStringLiteral("RvLapNasabahKreditLunas");
        return d;
    }();
    return d;
}

Tfr_LapNasabahKreditLunas::Tfr_LapNasabahKreditLunas(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    per_tgl = qobject_cast<QDateEdit*>(input(QStringLiteral("per_tgl")));
    filter_bulan = qobject_cast<QSpinBox*>(input(QStringLiteral("filter_bulan")));
    filter_bulan->setSuffix(QStringLiteral("  Setelah Pelunasan"));
    cb_filter_kolektibilitas = qobject_cast<QComboBox*>(input(QStringLiteral("cb_filter_kolektibilitas")));
    cb_filter_kolektibilitas->setEnabled(false);
    resize(640, 460);
    fr_LapNasabahKreditLunas = this;
}

Tfr_LapNasabahKreditLunas::~Tfr_LapNasabahKreditLunas()
{
    if (fr_LapNasabahKreditLunas == this)
        fr_LapNasabahKreditLunas = nullptr;
}

zsheet::DataTable Tfr_LapNasabahKreditLunas::MyQLapKreditLunas() const
{
    return lastRun() ? lastRun()->rows : zsheet::DataTable();
}
