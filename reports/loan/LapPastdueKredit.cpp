#include "reports/loan/LapPastdueKredit.h"

#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

#include "loan/rules/ArrearsSql.h"
#include "reports/loan/CollateralTexts.h"
#include "reports/loan/PastdueReportRules.h"

using namespace zreport::pastdue;

namespace {

// The report's session TEMPORARY tables on the connection its rows are read
// on: the result, the export, and the steps' own (result + "_src" ...).
const QString kResult = QStringLiteral("{DbTemp}.tmp_pastdue_hasil");
const QString kExport = QStringLiteral("{DbTemp}.tmp_pastdue_ekspor");

// The result rows the print shows: arrears above 0 (flg_tunggakan),
// non-performing only (flg_non_lancar), in the order of the layout
// (cb_report: by class, by marketing officer, by collector) and of cb_rekap
// (account, name, day of the disbursement).
const QString kCondition = QStringLiteral(
    " WHERE (:flg_tunggakan <> '1' OR jumlah_tunggakan > 0) AND (:flg_non_lancar <> '1' OR kolek_bi <> '1')");
const QString kOrder = QStringLiteral(
    " ORDER BY IF(:cb_report = '1', kode_group2, IF(:cb_report = '2', kode_group3, NULL)), kolek_bi, ang_ke, "
    "IF(:cb_rekap = '0', no_rekening, NULL), IF(:cb_rekap = '1', nama_nasabah, NULL), IF(:cb_rekap = '2', DAY(tgl_realisasi), NULL)");

// The steps that compute every selected loan's arrears into the result
// table and copy the rows to print into the export table in the layout's
// order: a few set-based statements. The figures are the ones the arrears
// functions give loan by loan (get_sisa_bulan, get_tunggakan,
// get_ft_tunggakan, get_kolek / get_kolek_bi, get_ptab,
// get_jaminan_rekening), computed for all loans at once. The step "ptab"
// names the first loan of type 300 whose record cannot be read (blank, a
// date or a figure not one): it stops the print.
QVector<ReportStep> pastdueSteps()
{
    const QString db = QStringLiteral("{DbName}");
    const QString d = QStringLiteral(":tgl2");
    const QString t = kResult;
    auto item = [&db](int n) { return QStringLiteral("%1.ptab_item(p.ptab, %2)").arg(db).arg(n); };
    auto itemAmount = [&item](int n) { return QStringLiteral("CAST(%1 AS DECIMAL(20,2))").arg(item(n)); };
    auto itemDate = [&item](int n) { return QStringLiteral("CAST(LEFT(%1, 10) AS DATE)").arg(item(n)); };
    auto ptabOr = [](const QString& ptab, const QString& own) { return QStringLiteral("IF(p.ptab IS NULL, %1, %2)").arg(own, ptab); };
    auto cut = [](const char* c, int width) {
        return QStringLiteral("LEFT(TRIM(IFNULL(s.%1, '')), %2)").arg(QString::fromLatin1(c)).arg(width);
    };
    // The code tables are keyed by their codes: a join gives the one name.
    auto groupName = [](int n) { return QStringLiteral("IFNULL(LEFT(g%1.deskripsi_group%1, 100), '')").arg(n); };
    QString codeJoins;
    for (int n = 1; n <= 3; ++n)
        codeJoins += QStringLiteral("LEFT JOIN %2.kre_kode_group%1 g%1 ON g%1.kode_group%1 = TRIM(IFNULL(s.kode_group%1, '')) ")
                         .arg(n)
                         .arg(db);
    codeJoins += QStringLiteral("LEFT JOIN %1.kre_kode_ikatan_hukum_agunan h ON h.kode_ikatan_hukum = TRIM(IFNULL(s.ikatan_agunan, '')) ")
                     .arg(db);
    // The loans that pass the FID choice (cb_fid: "0" all, "1" FID, "2" non
    // FID, "3" FID-2014: disbursed from the first day of the month eight
    // months before the end date to the last day of the month two months
    // before it); all of them need an outstanding.
    const QString elapsed = QStringLiteral("(IFNULL(s.jml_angsuran, 0) - GREATEST(IFNULL(s.jml_angsuran, 0) - f.tagihan, 0))");
    const QString month = QStringLiteral("(CAST(:tgl2 AS DATE) - INTERVAL (DAYOFMONTH(:tgl2) - 1) DAY)");
    const QString fid =
        QStringLiteral(" AND (:cb_fid NOT IN ('1', '2', '3') "
                       "OR (:cb_fid = '1' AND (%1 <= 6 OR (s.tgl_fid IS NOT NULL AND %2 < s.tgl_fid))) "
                       "OR (:cb_fid = '2' AND %1 >= 7 AND s.tgl_fid IS NOT NULL AND %2 >= s.tgl_fid) "
                       "OR (:cb_fid = '3' AND s.tgl_realisasi >= %3 - INTERVAL 8 MONTH "
                       "AND s.tgl_realisasi <= %3 - INTERVAL 1 MONTH - INTERVAL 1 DAY))")
            .arg(elapsed, d, month);
    // The accounting version shows the repossession (and a PTAB loan's
    // extension) in place of the promise to pay.
    const QString repossessed = QStringLiteral("(SELECT DATE_FORMAT(tr.tgl_tertarik, '%d-%m-%Y') FROM %1.tarikan tr "
                                               "WHERE tr.no_kontrak = s.no_rekening LIMIT 1)").arg(db);
    const QString promise = QStringLiteral(
        "IF(:flg_accounting = '1', %1, IFNULL((SELECT j.keterangan FROM %2.janji_bayar j WHERE j.no_rekening = s.no_rekening "
        "ORDER BY j.tgl DESC LIMIT 1), ''))")
        .arg(ptabOr(QStringLiteral("CONCAT(IF(%1 <> '0', CONCAT('Perpanjangan ke ', %1), ''), "
                                   "IFNULL(CONCAT(', Tgl Tarik :', %2), ''))").arg(item(13), repossessed),
                    QStringLiteral("IFNULL(CONCAT('Tgl Tarik :', %1), '')").arg(repossessed)),
             db);
    const QString overdueDays = QStringLiteral("IF(tg.tgl_tunggakan IS NULL, 0, DATEDIFF(%1, tg.tgl_tunggakan))").arg(d);
    // cb_kolektibilitas: "0" the internal class (bills behind), "1" the
    // regulator's (days past due).
    const QString kolek = QStringLiteral("IF(:cb_kolektibilitas = '1', %1.kolek_dari_hari(%2), %1.kolek_dari_frekuensi(IFNULL(tg.ft, 0)))")
                              .arg(db, overdueDays);
    const QStringList values = {
        cut("no_rekening", 25), cut("nasabah_id", 20), cut("kode_kantor", 4), cut("kode_group1", 5), cut("kode_group2", 5),
        cut("kode_group3", 5), cut("kode_asuransi", 3), cut("kode_integrasi", 5), cut("alamat", 186), cut("nama_nasabah", 100),
        QStringLiteral("IFNULL(%1, '1899-12-30')").arg(ptabOr(itemDate(2), QStringLiteral("s.tgl_realisasi"))),
        ptabOr(item(3), QStringLiteral("IFNULL(s.jml_angsuran, 0)")),
        QStringLiteral("IFNULL(%1, '1899-12-30')").arg(ptabOr(itemDate(4), QStringLiteral("s.tgl_jatuh_tempo"))),
        cut("type_kredit", 3), ptabOr(item(6), QStringLiteral("IFNULL(s.suku_bunga_per_tahun, 0)")),
        ptabOr(itemAmount(14), QStringLiteral("IFNULL(s.jml_pinjaman, 0)")), cut("agunan_id1", 20), cut("agunan_id2", 20),
        cut("agunan_id3", 20), cut("agunan_id4", 20), cut("agunan_id5", 20), QStringLiteral("f.baki_debet"),
        ptabOr(QStringLiteral("GREATEST(%1 - %2, 0)").arg(itemAmount(7), itemAmount(8)), QStringLiteral("GREATEST(f.jumlah_pokok, 0)")),
        ptabOr(QStringLiteral("GREATEST(%1 - %2, 0)").arg(itemAmount(9), itemAmount(10)), QStringLiteral("GREATEST(f.jumlah_bunga, 0)")),
        ptabOr(itemAmount(12), QStringLiteral("GREATEST(f.jumlah_tunggakan, 0)")), QStringLiteral("f.last_payment"),
        QStringLiteral("IFNULL(cj.deskripsi, '')"), QStringLiteral("IFNULL(s.nilai_taksasi_agunan, 0)"),
        QStringLiteral("IFNULL(s.tgl_lunas, '1899-12-30')"), QStringLiteral("LEFT(%1, 200)").arg(promise),
        QStringLiteral("IFNULL(tg.ft, 0)"), QStringLiteral("IFNULL(tg.ft_pokok, 0)"), QStringLiteral("IFNULL(tg.ft_bunga, 0)"), kolek,
        groupName(1), groupName(2), groupName(3), cut("ikatan_agunan", 1),
        QStringLiteral("IFNULL(LEFT(h.deskripsi_ikatan_hukum, 20), '')"),
    };
    // A figure of the record that is not a number.
    QStringList unreadable;
    for (int n : {3, 6, 7, 8, 9, 10, 12, 14})
        unreadable << QStringLiteral("WHEN %1 NOT REGEXP '^-?[0-9]+([.][0-9]+)?$' THEN CONCAT('Data PTAB ke-%2 \"', %1, "
                                     "'\" tidak dapat dibaca...!')").arg(item(n)).arg(n);
    const QString table = QStringLiteral("CREATE TEMPORARY TABLE %1 (%2) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci");
    // The loans of the office scope and ranges, repossessed ones only when
    // asked for.
    const QString where2 = QStringLiteral("{office}{ranges} AND (:flg_filter_tarikan = '1' OR kr.no_rekening NOT IN "
                                          "(SELECT no_kontrak FROM {DbName}.tarikan))");
    ReportStep ptab;
    ptab.name = QStringLiteral("ptab");
    ptab.failure = true;
    ptab.sql = QStringLiteral("SELECT CONCAT('Proses gagal : No. Rekening ', p.no_rekening, ' : ', "
                              "CASE WHEN p.ptab IS NULL OR %2 IS NULL OR %3 IS NULL "
                              "THEN 'Tanggal PTAB tidak dapat dibaca...!' %4 END) AS alasan FROM %1_ptab p "
                              "HAVING alasan IS NOT NULL ORDER BY p.no_rekening LIMIT 1")
                   .arg(t, itemDate(2), itemDate(4), unreadable.join(u' '));
    auto effect = [](const QString& sql) { return ReportStep{QString(), sql}; };
    return {
        effect(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1, %2, %1_src, %1_fig, %1_tg, %1_ptab, %1_cj").arg(t, kExport)),
        effect(table.arg(t, resultTableColumns())),
        effect(table.arg(kExport, exportTableColumns())),
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1_src (PRIMARY KEY (no_rekening)) AS %2").arg(t, selectionSql(db, d, where2))),
        // Each running loan's sums up to the date, its bills up to the date
        // (get_sisa_bulan) and its payments; the bills they leave unpaid.
        effect(::loan::rules::arrearsFiguresSql(t + QStringLiteral("_fig"), t + QStringLiteral("_src"), db, d)),
        effect(::loan::rules::billsBehindSql(t + QStringLiteral("_tg"), t + QStringLiteral("_fig"), db, d)),
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1_ptab (PRIMARY KEY (no_rekening)) AS SELECT s.no_rekening, "
                              "NULLIF(TRIM(%2.get_ptab(s.no_rekening, %3)), '') AS ptab FROM %1_src s "
                              "WHERE TRIM(s.type_kredit) = '300'").arg(t, db, d)),
        ptab,
        // The collateral texts of the loans with an outstanding, keyed for the rows.
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1_cj (PRIMARY KEY (no_rekening)) AS %2")
                   .arg(t, zreport::loan::collateralTextsSql(
                               db, QStringLiteral(" AND k2.no_rekening IN (SELECT no_rekening FROM %1_fig)").arg(t), t + QStringLiteral("_src")))),
        effect(QStringLiteral("INSERT INTO %1 SELECT %2 FROM %1_src s JOIN %1_fig f ON f.no_rekening = s.no_rekening "
                              "LEFT JOIN %1_tg tg ON tg.no_rekening = s.no_rekening "
                              "LEFT JOIN %1_ptab p ON p.no_rekening = s.no_rekening "
                              "LEFT JOIN %1_cj cj ON cj.no_rekening = s.no_rekening %4"
                              "WHERE f.baki_debet > 0%3 ORDER BY s.no_rekening")
                   .arg(t, values.join(QStringLiteral(", ")), fid, codeJoins)),
        effect(exportInsertSql(kExport, t, kCondition, kOrder)),
        effect(QStringLiteral("DROP TEMPORARY TABLE %1_src, %1_fig, %1_tg, %1_ptab, %1_cj").arg(t)),
        {QStringLiteral("main"), QStringLiteral("SELECT * FROM ") + t + kCondition + kOrder},
        {QStringLiteral("export"), QStringLiteral("SELECT * FROM ") + kExport},
    };
}

ReportInput check(const char* name, const QString& caption, bool ticked)
{
    ReportInput in;
    in.kind = ReportInput::Kind::Check;
    in.name = QString::fromLatin1(name);
    in.caption = caption;
    in.defaultValue = ticked ? QStringLiteral("1") : QStringLiteral("0");
    return in;
}

// A list whose value is the index of the item chosen.
ReportInput list(const char* name, const QString& caption, const QStringList& items)
{
    ReportInput in;
    in.kind = ReportInput::Kind::Choice;
    in.name = QString::fromLatin1(name);
    in.caption = caption;
    in.choices = items;
    for (int i = 0; i < items.size(); ++i)
        in.values << QString::number(i);
    in.defaultValue = items.front();
    return in;
}

}  // namespace

const ReportDeclaration& Tfr_LapPastdueKredit::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapPastdueKredit");
        c.caption = QStringLiteral("Laporan Pastdue Kredit");
        c.office = zreport::OfficeShape::A;
        // "*" covers the offices the user may see: his branch's, unless he
        // is entitled (or under the area rule: his area's).
        c.star = zreport::StarMeans::VisibleOffices;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
        c.branchList = zreport::BranchListRule::BranchOffices;
        c.areaRule = true;
        c.areaRuleForEntitled = true;
        c.ranges = {{zreport::RangeKind::Produk, true}, {zreport::RangeKind::Wilayah}, {zreport::RangeKind::Marketing},
                    {zreport::RangeKind::Kolektor}};
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.outputs = Output::SharedPreview;
        c.cashCloseLock = true;
        d.tgl1MonthStart = true;
        ReportInput fid = list("cb_fid", QStringLiteral("Filter FID"),
                               {QStringLiteral("All"), QStringLiteral("FID"), QStringLiteral("Non FID"), QStringLiteral("FID-2014")});
        fid.words = QStringLiteral(", {shown}");
        fid.allValue = QStringLiteral("0");
        ReportInput repossessed = check("flg_filter_tarikan", QStringLiteral("Termasuk Kredit yang assetnya telah ditarik"), false);
        repossessed.words = QStringLiteral(", (Inc Barang Tarikan)");
        d.inputs = {
            check("flg_non_lancar", QStringLiteral("Hanya NPL"), true),
            check("flg_tunggakan", QStringLiteral("Jumlah Tunggakan > 0 (di-uncheck untuk compare dengan nominatif)"), true),
            fid,
            check("flg_accounting", QStringLiteral("Versi Accounting"), false),
            list("cb_kolektibilitas", QStringLiteral("Kolektibilitas"),
                 {QStringLiteral("Kolektibilitas Internal"), QStringLiteral("Kolektibilitas BI")}),
            repossessed,
            list("cb_rekap", QStringLiteral("Rekap berdasarkan"),
                 {QStringLiteral("Kolektibilitas, No Rekening"), QStringLiteral("Kolektibilitas, Nama Nasabah"),
                  QStringLiteral("Kolektibilitas, Tanggal Jt. Tempo")}),
            list("cb_report", QStringLiteral("Template Report"),
                 {QStringLiteral("Pastdue Group Kolektibilitas"), QStringLiteral("Pastdue Group Marketing dan Kolektibilitas"),
                  QStringLiteral("Pastdue Group Kolektor dan Kolektibilitas")}),
        };
        d.title = QStringLiteral("{officeScope}{ranges}{words:cb_fid}{words:flg_filter_tarikan}");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("kr.kode_kantor");
        d.rangeAlias = QStringLiteral("kr.");
        d.steps = pastdueSteps();
        d.templateFile = QStringLiteral("RptLapPastdueKredit.zrpt");
        d.templateFor = [](const ReportRequest& r, const QHash<QString, QVariant>&, bool) {
            const QString chosen = r.inputs.value(QStringLiteral("cb_report")).trimmed();
            return chosen == u"1"   ? QStringLiteral("RptLapPastdueKreditMarketing.zrpt")
                   : chosen == u"2" ? QStringLiteral("RptLapPastdueKreditKolektor.zrpt")
                                    : QString();
        };
        d.dataset = QStringLiteral("RvLapPastdueKredit");
        // The layout prints the result rows (no date where there is none);
        // the export table, with 1899-12-30 for an empty date, is what the
        // export writes, under the layout's headings and these for the
        // columns it does not print.
        d.exportStep = QStringLiteral("export");
        d.exportCaptions = {{QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")},
                            {QStringLiteral("jml_angsuran"), QStringLiteral("Jml Angsuran")},
                            {QStringLiteral("nilai_taksasi_agunan"), QStringLiteral("Nilai Taksasi Agunan")},
                            {QStringLiteral("nm_group2"), QStringLiteral("Marketing")},
                            {QStringLiteral("nm_group3"), QStringLiteral("Kolektor")}};
        return d;
    }();
    return d;
}

Tfr_LapPastdueKredit::Tfr_LapPastdueKredit(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    flg_non_lancar = findChild<QCheckBox*>(QStringLiteral("flg_non_lancar"));
    flg_tunggakan = findChild<QCheckBox*>(QStringLiteral("flg_tunggakan"));
    cb_fid = findChild<QComboBox*>(QStringLiteral("cb_fid"));
    flg_accounting = findChild<QCheckBox*>(QStringLiteral("flg_accounting"));
    cb_kolektibilitas = findChild<QComboBox*>(QStringLiteral("cb_kolektibilitas"));
    flg_filter_tarikan = findChild<QCheckBox*>(QStringLiteral("flg_filter_tarikan"));
    cb_rekap = findChild<QComboBox*>(QStringLiteral("cb_rekap"));
    cb_report = findChild<QComboBox*>(QStringLiteral("cb_report"));
    resize(720, 640);
    fr_LapPastdueKredit = this;
}

Tfr_LapPastdueKredit::~Tfr_LapPastdueKredit()
{
    if (fr_LapPastdueKredit == this)
        fr_LapPastdueKredit = nullptr;
}

zsheet::DataTable Tfr_LapPastdueKredit::MyQLapPastdueKredit() const
{
    return lastRun() ? lastRun()->rows : zsheet::DataTable();
}

zsheet::DataTable Tfr_LapPastdueKredit::MyQuery10() const
{
    return lastRun() && lastRun()->exportRows ? *lastRun()->exportRows : zsheet::DataTable();
}

QString Tfr_LapPastdueKredit::ReportTitle() const { return lastRun() ? lastRun()->description : QString(); }

QVector<QPair<QString, QString>> Tfr_LapPastdueKredit::StepsSql(const QDate& d1, const QDate& d2, const QHash<QString, QString>& inputs,
                                                                const QString& filters)
{
    const ReportDeclaration& d = Declaration();
    const auto day = [](const QDate& x) { return QuotedStr(x.toString(QStringLiteral("yyyy-MM-dd"))); };
    auto value = [&](const QString& name) -> std::optional<QString> {
        if (name == u"tgl1") return day(d1);
        if (name == u"tgl2") return day(d2);
        if (inputs.contains(name)) return QuotedStr(inputs.value(name));
        for (const ReportInput& in : d.inputs)
            if (in.name == name)
                return QuotedStr(in.kind == ReportInput::Kind::Choice ? in.values.value(int(in.choices.indexOf(in.defaultValue)))
                                                                      : in.defaultValue);
        return std::nullopt;
    };
    auto fragment = [&](const QString& token) -> std::optional<QString> {
        if (token == u"DbName") return DbName;
        if (token == u"DbTemp") return DbTemp;
        if (token == u"office") return filters;
        if (token == u"ranges") return QString();
        return std::nullopt;
    };
    QVector<QPair<QString, QString>> out;
    for (const ReportStep& step : d.steps)
        out.push_back({step.name, zreport::bindStatement(step.sql, value, fragment).value_or(QString())});
    return out;
}
