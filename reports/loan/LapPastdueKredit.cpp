#include "reports/loan/LapPastdueKredit.h"

#include "core/BankClock.h"
#include "core/DateUtils.h"
#include "reports/loan/ReportControls.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "loan/rules/PtabRecord.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "reports/loan/CollateralTexts.h"
#include "reports/loan/LapNominatifKreditPPAPWD.h"
#include "reports/loan/StagingSql.h"

#include <QTime>

using namespace zreport;
using namespace zreport::pastdue;

const ReportConfig& Tfr_LapPastdueKredit::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LapPastdueKredit");
        c.caption = QStringLiteral("Laporan Pastdue Kredit");
        c.office = OfficeShape::A;
        // "*" covers the offices the user may see: his branch's, unless he
        // is entitled (or under the area rule: his area's).
        c.star = zreport::StarMeans::VisibleOffices;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
        c.branchList = BranchListRule::BranchOffices;
        c.areaRule = true;
        c.areaRuleForEntitled = true;
        c.ranges = {{RangeKind::Produk, true}, {RangeKind::Wilayah}, {RangeKind::Marketing}, {RangeKind::Kolektor}};
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.outputs = Output::SharedPreview;
        c.cashCloseLock = true;
        c.readOnReplica = true;
        return c;
    }();
    return config;
}

namespace {

struct PastdueRun {
    QString resultTable, exportTable, dbName, where2;
    QDate endDate;
    npl::Fid fid = npl::Fid::All;
    bool internalClass = true;
    bool accounting = false;
    QString condition, order;
};

using namespace zreport::staging;

QString sqlDay(const QDate& d) { return dayLiteral(d); }

// The steps that compute every selected loan's arrears into the result
// table and copy the rows to print into the export table in the layout's
// order: a few set-based statements into session TEMPORARY tables on the
// connection the rows are read on. The figures are the ones the arrears
// functions give loan by loan (get_sisa_bulan, get_tunggakan,
// get_ft_tunggakan, get_kolek / get_kolek_bi, get_ptab,
// get_jaminan_rekening), computed for all loans at once. The step named
// "ptab" lists the loans of type 300 whose record cannot be read (blank, a
// date or a figure not one): the first stops the print, naming the loan.
QVector<QPair<QString, QString>> pastdueSteps(const PastdueRun& run, const Quote& quote)
{
    const QString db = run.dbName;
    const QString d = sqlDay(run.endDate);
    const QString t = run.resultTable;
    auto item = [&db](int n) { return QStringLiteral("%1.ptab_item(p.ptab, %2)").arg(db).arg(n); };
    auto itemAmount = [&item](int n) { return QStringLiteral("CAST(%1 AS DECIMAL(20,2))").arg(item(n)); };
    auto itemDate = [&item](int n) { return QStringLiteral("CAST(LEFT(%1, 10) AS DATE)").arg(item(n)); };
    auto ptabOr = [](const QString& ptab, const QString& own) { return QStringLiteral("IF(p.ptab IS NULL, %1, %2)").arg(own, ptab); };
    auto cut = [](const char* c, int width) {
        return QStringLiteral("LEFT(TRIM(IFNULL(s.%1, '')), %2)").arg(QString::fromLatin1(c)).arg(width);
    };
    auto groupName = [&db](int n) {
        return QStringLiteral("IFNULL((SELECT LEFT(x.deskripsi_group%1, 100) FROM %2.kre_kode_group%1 x "
                              "WHERE x.kode_group%1 = TRIM(IFNULL(s.kode_group%1, '')) LIMIT 1), '')").arg(n).arg(db);
    };
    // The loans that pass the FID choice (all of them need an outstanding).
    const QString elapsed = QStringLiteral("(IFNULL(s.jml_angsuran, 0) - GREATEST(IFNULL(s.jml_angsuran, 0) - f.tagihan, 0))");
    QString fid;
    switch (run.fid) {
    case npl::Fid::All: break;
    case npl::Fid::Fid:
        fid = QStringLiteral(" AND (%1 <= 6 OR (s.tgl_fid IS NOT NULL AND %2 < s.tgl_fid))").arg(elapsed, d);
        break;
    case npl::Fid::NonFid:
        fid = QStringLiteral(" AND %1 >= 7 AND s.tgl_fid IS NOT NULL AND %2 >= s.tgl_fid").arg(elapsed, d);
        break;
    case npl::Fid::Fid2014: {
        const QDate month(run.endDate.year(), run.endDate.month(), 1);
        fid = QStringLiteral(" AND s.tgl_realisasi >= %1 AND s.tgl_realisasi <= %2")
                  .arg(sqlDay(month.addMonths(-8)), sqlDay(month.addMonths(-1).addDays(-1)));
        break;
    }
    }
    // The accounting version shows the repossession (and a PTAB loan's
    // extension) in place of the promise to pay.
    QString promise;
    if (!run.accounting) {
        promise = QStringLiteral("IFNULL((SELECT j.keterangan FROM %1.janji_bayar j WHERE j.no_rekening = s.no_rekening "
                                 "ORDER BY j.tgl DESC LIMIT 1), '')").arg(db);
    } else {
        const QString repossessed = QStringLiteral("(SELECT DATE_FORMAT(tr.tgl_tertarik, '%d-%m-%Y') FROM %1.tarikan tr "
                                                   "WHERE tr.no_kontrak = s.no_rekening LIMIT 1)").arg(db);
        promise = ptabOr(QStringLiteral("CONCAT(IF(%1 <> '0', CONCAT('Perpanjangan ke ', %1), ''), "
                                        "IFNULL(CONCAT(', Tgl Tarik :', %2), ''))").arg(item(13), repossessed),
                         QStringLiteral("IFNULL(CONCAT('Tgl Tarik :', %1), '')").arg(repossessed));
    }
    const QString overdueDays = QStringLiteral("IF(tg.tgl_tunggakan IS NULL, 0, DATEDIFF(%1, tg.tgl_tunggakan))").arg(d);
    const QString kolek = run.internalClass ? QStringLiteral("%1.kolek_dari_frekuensi(IFNULL(tg.ft, 0))").arg(db)
                                            : QStringLiteral("%1.kolek_dari_hari(%2)").arg(db, overdueDays);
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
        QStringLiteral("IFNULL((SELECT LEFT(x.deskripsi_ikatan_hukum, 20) FROM %1.kre_kode_ikatan_hukum_agunan x "
                       "WHERE x.kode_ikatan_hukum = TRIM(IFNULL(s.ikatan_agunan, '')) LIMIT 1), '')").arg(db),
    };
    // A figure of the record that is not a number.
    QStringList unreadable;
    for (int n : {3, 6, 7, 8, 9, 10, 12, 14})
        unreadable << QStringLiteral("WHEN %1 NOT REGEXP '^-?[0-9]+([.][0-9]+)?$' THEN CONCAT('Data PTAB ke-%2 \"', %1, "
                                     "'\" tidak dapat dibaca...!')").arg(item(n)).arg(n);
    const QString table = QStringLiteral("CREATE TEMPORARY TABLE %1 (%2) DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci");
    return {
        {QString(), QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1, %2, %1_src, %1_fig, %1_tg, %1_ptab").arg(t, run.exportTable)},
        {QString(), table.arg(t, resultTableColumns())},
        {QString(), table.arg(run.exportTable, exportTableColumns())},
        {QString(), QStringLiteral("CREATE TEMPORARY TABLE %1_src (PRIMARY KEY (no_rekening)) AS %2")
                        .arg(t, selectionSql(db, run.endDate, run.where2, quote))},
        // Each loan's sums up to the date, its bills up to the date
        // (get_sisa_bulan) and its payments (what covers the bills in order).
        {QString(), QStringLiteral(
                        "CREATE TEMPORARY TABLE %1_fig (PRIMARY KEY (no_rekening)) AS SELECT s.no_rekening, "
                        "SUM(IF(kt.my_kode_trans='100', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS baki_debet, "
                        "SUM(IF(kt.my_kode_trans='200', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans='300', kt.pokok, 0)) AS jumlah_pokok, "
                        "SUM(IF(kt.my_kode_trans='200', kt.bunga, 0)) - SUM(IF(kt.my_kode_trans='300', kt.bunga, 0)) AS jumlah_bunga, "
                        "SUM(IF(kt.my_kode_trans='200', kt.pokok + kt.bunga, 0)) "
                        "- SUM(IF(kt.my_kode_trans='300', kt.pokok + kt.bunga, 0)) AS jumlah_tunggakan, "
                        "COUNT(IF(kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0, 1, NULL)) AS tagihan, "
                        "COALESCE(SUM(IF(kt.my_kode_trans LIKE '3%', kt.pokok + kt.bunga, NULL)), 0) AS dibayar, "
                        "COALESCE(SUM(IF(kt.my_kode_trans LIKE '3%', kt.pokok, NULL)), 0) AS dibayar_pokok, "
                        "COALESCE(SUM(IF(kt.my_kode_trans LIKE '3%', kt.bunga, NULL)), 0) AS dibayar_bunga, "
                        "MAX(IF(kt.my_kode_trans = 300, kt.tgl_trans, NULL)) AS last_payment "
                        "FROM %1_src s JOIN %2.kretrans kt ON kt.no_rekening = s.no_rekening WHERE kt.tgl_trans <= %3 "
                        "GROUP BY s.no_rekening").arg(t, db, d)},
        // The bills the payments up to the date do not cover, in whole and
        // by part (payments cover the bills in order): the oldest, and how many.
        {QString(), QStringLiteral(
                        "CREATE TEMPORARY TABLE %1_tg (PRIMARY KEY (no_rekening)) AS SELECT b.no_rekening, "
                        "CAST(SUBSTRING(MIN(IF(b.kumulatif > b.dibayar, CONCAT(LPAD(b.angsuran_ke, 10, '0'), b.tgl_trans), NULL)), 11) "
                        "AS DATE) AS tgl_tunggakan, "
                        "SUM(b.pokok + b.bunga > 0 AND b.kumulatif > b.dibayar) AS ft, "
                        "SUM(b.pokok > 0 AND b.kumulatif_pokok > b.dibayar_pokok) AS ft_pokok, "
                        "SUM(b.bunga > 0 AND b.kumulatif_bunga > b.dibayar_bunga) AS ft_bunga "
                        "FROM (SELECT j.no_rekening, j.angsuran_ke, j.tgl_trans, j.pokok, j.bunga, g.dibayar, g.dibayar_pokok, g.dibayar_bunga, "
                        "SUM(j.pokok + j.bunga) OVER (PARTITION BY j.no_rekening ORDER BY j.angsuran_ke) AS kumulatif, "
                        "SUM(j.pokok) OVER (PARTITION BY j.no_rekening ORDER BY j.angsuran_ke) AS kumulatif_pokok, "
                        "SUM(j.bunga) OVER (PARTITION BY j.no_rekening ORDER BY j.angsuran_ke) AS kumulatif_bunga "
                        "FROM %1_fig g JOIN %2.kretrans j ON j.no_rekening = g.no_rekening "
                        "WHERE j.my_kode_trans LIKE '2%' AND j.angsuran_ke > 0) b "
                        "WHERE b.tgl_trans <= %3 GROUP BY b.no_rekening")
                        .arg(t, db, d)},
        {QString(), QStringLiteral("CREATE TEMPORARY TABLE %1_ptab (PRIMARY KEY (no_rekening)) AS SELECT s.no_rekening, "
                                   "NULLIF(TRIM(%2.get_ptab(s.no_rekening, %3)), '') AS ptab FROM %1_src s "
                                   "WHERE TRIM(s.type_kredit) = '300'").arg(t, db, d)},
        {QStringLiteral("ptab"),
         QStringLiteral("SELECT p.no_rekening, CASE WHEN p.ptab IS NULL OR %2 IS NULL OR %3 IS NULL "
                        "THEN 'Tanggal PTAB tidak dapat dibaca...!' %4 END AS alasan FROM %1_ptab p "
                        "HAVING alasan IS NOT NULL ORDER BY p.no_rekening LIMIT 1")
             .arg(t, itemDate(2), itemDate(4), unreadable.join(u' '))},
        {QString(), QStringLiteral("INSERT INTO %1 SELECT %2 FROM %1_src s JOIN %1_fig f ON f.no_rekening = s.no_rekening "
                                   "LEFT JOIN %1_tg tg ON tg.no_rekening = s.no_rekening "
                                   "LEFT JOIN %1_ptab p ON p.no_rekening = s.no_rekening "
                                   "LEFT JOIN (%3) cj ON cj.no_rekening = s.no_rekening "
                                   "WHERE f.baki_debet > 0%4 ORDER BY s.no_rekening")
                        .arg(t, values.join(QStringLiteral(", ")),
                             zreport::loan::collateralTextsSql(
                                 db, QStringLiteral(" AND k2.no_rekening IN (SELECT no_rekening FROM %1_fig WHERE baki_debet > 0)").arg(t)),
                             fid)},
        {QString(), exportInsertSql(run.exportTable, t, run.condition, run.order)},
        {QString(), QStringLiteral("DROP TEMPORARY TABLE %1_src, %1_fig, %1_tg, %1_ptab").arg(t)},
        {QStringLiteral("result"), QStringLiteral("SELECT * FROM ") + t + run.condition + run.order},
        {QStringLiteral("export"), QStringLiteral("SELECT * FROM ") + run.exportTable},
    };
}

}  // namespace

Tfr_LapPastdueKredit::Tfr_LapPastdueKredit(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    flg_non_lancar = ReportCheckBox(this, "flg_non_lancar", QStringLiteral("Hanya NPL"), true);
    flg_tunggakan = ReportCheckBox(this, "flg_tunggakan",
                             QStringLiteral("Jumlah Tunggakan > 0 (di-uncheck untuk compare dengan nominatif)"), true);
    cb_fid = ReportListCombo(this, "cb_fid", {QStringLiteral("All"), QStringLiteral("FID"), QStringLiteral("Non FID"),
                                        QStringLiteral("FID-2014")});
    flg_accounting = ReportCheckBox(this, "flg_accounting", QStringLiteral("Versi Accounting"), false);
    cb_kolektibilitas = ReportListCombo(this, "cb_kolektibilitas",
                                  {QStringLiteral("Kolektibilitas Internal"), QStringLiteral("Kolektibilitas BI")});
    flg_filter_tarikan = ReportCheckBox(this, "flg_filter_tarikan", QStringLiteral("Termasuk Kredit yang assetnya telah ditarik"), false);
    cb_rekap = ReportListCombo(this, "cb_rekap",
                         {QStringLiteral("Kolektibilitas, No Rekening"), QStringLiteral("Kolektibilitas, Nama Nasabah"),
                          QStringLiteral("Kolektibilitas, Tanggal Jt. Tempo")});
    cb_report = ReportListCombo(this, "cb_report",
                          {QStringLiteral("Pastdue Group Kolektibilitas"), QStringLiteral("Pastdue Group Marketing dan Kolektibilitas"),
                           QStringLiteral("Pastdue Group Kolektor dan Kolektibilitas")});
    QGridLayout* g = filterGrid();
    int row = nextFilterRow();
    for (QCheckBox* b : {flg_non_lancar, flg_tunggakan})
        g->addWidget(b, row++, 1);
    g->addWidget(new QLabel(QStringLiteral("Filter FID"), this), row, 0);
    g->addWidget(cb_fid, row++, 1, Qt::AlignLeft);
    g->addWidget(flg_accounting, row++, 1);
    g->addWidget(new QLabel(QStringLiteral("Kolektibilitas"), this), row, 0);
    g->addWidget(cb_kolektibilitas, row++, 1, Qt::AlignLeft);
    g->addWidget(flg_filter_tarikan, row++, 1);
    g->addWidget(new QLabel(QStringLiteral("Rekap berdasarkan"), this), row, 0);
    g->addWidget(cb_rekap, row++, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Template Report"), this), row, 0);
    g->addWidget(cb_report, row++, 1, Qt::AlignLeft);
    resize(720, 640);
    FormCreate();
    tgl1->setDate(QDate(SystemDate.year(), SystemDate.month(), 1));
    tgl2->setDate(SystemDate);
    fr_LapPastdueKredit = this;
}

Tfr_LapPastdueKredit::~Tfr_LapPastdueKredit()
{
    if (fr_LapPastdueKredit == this)
        fr_LapPastdueKredit = nullptr;
}

std::optional<ReportRun> Tfr_LapPastdueKredit::gatherRun(Output)
{
    // The choices as the window shows them when the print starts.
    PastdueRun run;
    // Session TEMPORARY tables of the work schema on the connection the
    // rows are read on.
    run.resultTable = DbTemp + QStringLiteral(".tmp_pastdue_hasil");
    run.exportTable = DbTemp + QStringLiteral(".tmp_pastdue_ekspor");
    run.dbName = DbName;
    run.endDate = tgl2->date();
    run.fid = npl::Fid(cb_fid->currentIndex());
    run.internalClass = cb_kolektibilitas->currentIndex() == 0;
    run.accounting = flg_accounting->isChecked();
    const int report = cb_report->currentIndex();
    run.condition = resultCondition(flg_tunggakan->isChecked(), flg_non_lancar->isChecked());
    run.order = resultOrder(report, cb_rekap->currentIndex());
    const Fragment office = officeFragment(QStringLiteral("kr.kode_kantor"), QDate());
    const Fragment ranges = rangeFragments(QStringLiteral("kr."));
    title_ = office.description + ranges.description;
    static const char* const fidTitles[] = {"", ", FID", ", Non FID", ", FID-2014"};
    title_ += QLatin1String(fidTitles[int(run.fid)]);
    if (flg_filter_tarikan->isChecked())
        title_ += QStringLiteral(", (Inc Barang Tarikan)");
    run.where2 = office.condition + ranges.condition + repossessedCondition(DbName, flg_filter_tarikan->isChecked());

    const auto sets = fetchSteps(pastdueSteps(run, [](const QString& v) { return QuotedStr(v); }));
    if (!sets)
        return std::nullopt;
    for (const auto& [name, rows] : *sets) {
        if (name == u"ptab" && rows.rowCount() > 0) {
            ShowMsg(2, QStringLiteral("Proses gagal : ")
                           + forLoan(rows.text(0, rows.columnIndex(QStringLiteral("no_rekening"))),
                                     rows.text(0, rows.columnIndex(QStringLiteral("alasan")))));
            return std::nullopt;
        }
        if (name == u"result")
            result_ = rows;
        else if (name == u"export")
            export_ = rows;
    }

    ReportRun out;
    out.templateFile = templateFor(report);
    out.dataset = QStringLiteral("RvLapPastdueKredit");
    // The layout prints the result rows (the class as its number, no date
    // where there is none); the export table, with its class letters and
    // 1899-12-30 for an empty date, is what the export writes.
    out.rows = result_;
    out.exportRows = export_;
    out.description = title_;
    const QString user = LoginUser.toUpper();
    const QString today = LongDateId(SystemDate);
    out.parameters = {
        {QStringLiteral("cPeriode"), LongDateId(tgl1->date()) + QStringLiteral(" s/d ") + LongDateId(run.endDate)},
        {QStringLiteral("cJudul"), title_},
        {QStringLiteral("cNamaUser"), user},
        {QStringLiteral("NamaPT"), CompanyName},
        {QStringLiteral("AlamatPT1"), CompanyAddress + QStringLiteral(", ") + CompanyCity + QStringLiteral(", ") + CompanyPhoneFax},
        {QStringLiteral("cKota"), CompanyCity},
        {QStringLiteral("cTglIndo"), today},
        {QStringLiteral("cFooter"), user + QStringLiteral(", ") + today + u' ' + BankNow().time().toString(QStringLiteral("HH:mm:ss"))},
    };
    return out;
}
