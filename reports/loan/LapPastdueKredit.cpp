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
        c.workTables = {{QStringLiteral("MyT"), resultTableColumns()}, {QStringLiteral("MyT2"), exportTableColumns()}};
        c.readOnReplica = false;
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

// Computes every selected loan's arrears into the result table, then copies
// the rows to print into the export table in the layout's order.
void GatherPastdue(zdb::SqlConnection& c, const PastdueRun& run, WorkProgress& progress, const std::function<bool()>& cancelled)
{
    const auto quote = [&c](const QString& v) { return c.quote(v); };
    const QString db = run.dbName;
    const QString d = sqlDay(run.endDate);
    runOn(c, QStringLiteral("TRUNCATE TABLE ") + run.exportTable);
    runOn(c, QStringLiteral("TRUNCATE TABLE ") + run.resultTable);
    zdb::SqlQuery loans(&c, selectionSql(db, run.endDate, run.where2, quote));
    openOn(loans);
    progress.step(QStringLiteral("Menghitung tunggakan"), loans.rowCount());
    const QString kolek = run.internalClass ? QStringLiteral("get_kolek") : QStringLiteral("get_kolek_bi");
    for (loans.first(); !loans.eof(); loans.next()) {
        if (cancelled())
            return;
        progress.advance(loans.recNo() + 1);
        auto t = [&](const char* f) { return loans.text(QString::fromLatin1(f)); };
        auto cut = [&](const char* f, int width) { return quote(t(f).trimmed().left(width)); };
        const QString account = t("no_rekening");
        zdb::SqlQuery sums(&c, sumsSql(db, account, run.endDate, quote));
        openOn(sums, account);
        auto s = [&](const char* f) { return sums.isEmpty() ? Amount() : Amount::fromText(sums.text(QString::fromLatin1(f)).trimmed()); };
        const int sisaBulan = sums.isEmpty() ? 0 : sums.text(QStringLiteral("sisa_bulan")).toInt();

        QDate start = loans.date(QStringLiteral("tgl_realisasi"));
        QDate maturity = loans.date(QStringLiteral("tgl_jatuh_tempo"));
        ::loan::rules::PtabRecord ptab;
        if (t("type_kredit").trimmed() == u"300") {
            // Its dates come from the record only: a loan without one cannot be dated.
            ptab = readPtab(c, db, account, d);
            if (ptab.blank())
                throw zdb::DbError(forLoan(account, QStringLiteral("Tanggal PTAB tidak dapat dibaca...!")));
            start = ptab.date(2);
            maturity = ptab.date(4);
        }
        const bool isPtab = !ptab.blank();
        if (!pastdue::passesFid(run.fid, s("baki_debet"), t("jml_angsuran").toInt(), sisaBulan, loans.date(QStringLiteral("tgl_fid")),
                       loans.date(QStringLiteral("tgl_realisasi")), run.endDate))
            continue;
        auto notBelowZero = [&](const char* f) {
            const Amount a = s(f);
            return (a.isNegative() ? Amount() : a).toSql(2);
        };
        // The accounting version shows the repossession (and a PTAB loan's
        // extension) in place of the promise to pay.
        QString promise;
        if (!run.accounting) {
            promise = QStringLiteral("IFNULL((SELECT keterangan FROM %1.janji_bayar WHERE no_rekening = %2 ORDER BY tgl DESC "
                                     "LIMIT 1), '')").arg(db, quote(account));
        } else {
            const QString repossessed = QStringLiteral("(SELECT DATE_FORMAT(tgl_tertarik, '%d-%m-%Y') FROM %1.tarikan "
                                                       "WHERE no_kontrak = %2 LIMIT 1)").arg(db, quote(account));
            QString extension;
            if (isPtab && ptab.item(13) != u"0")
                extension = QStringLiteral("Perpanjangan ke ") + ptab.item(13);
            promise = isPtab
                ? QStringLiteral("CONCAT(%1, IFNULL(CONCAT(', Tgl Tarik :', %2), ''))").arg(quote(extension), repossessed)
                : QStringLiteral("IFNULL(CONCAT('Tgl Tarik :', %1), '')").arg(repossessed);
        }
        const QString fn = QStringLiteral("%1.%2(%3, %4 )");
        auto groupName = [&](int n) {
            return QStringLiteral("IFNULL((SELECT LEFT(deskripsi_group%1, 100) FROM %2.kre_kode_group%1 WHERE kode_group%1 = %3 "
                                  "LIMIT 1), '')").arg(n).arg(db, quote(loans.text(QStringLiteral("kode_group%1").arg(n)).trimmed()));
        };
        const QStringList values = {
            cut("no_rekening", 25), cut("nasabah_id", 20), cut("kode_kantor", 4), cut("kode_group1", 5), cut("kode_group2", 5),
            cut("kode_group3", 5), cut("kode_asuransi", 3), cut("kode_integrasi", 5), cut("alamat", 186), cut("nama_nasabah", 100),
            sqlDay(start), isPtab ? ptab.item(3) : QString::number(t("jml_angsuran").toInt()), sqlDay(maturity),
            cut("type_kredit", 3), isPtab ? ptab.amount(6)->toSql() : Amount::fromText(t("suku_bunga_per_tahun").trimmed()).toSql(),
            isPtab ? ptab.amount(14)->toSql(2) : Amount::fromText(t("jml_pinjaman").trimmed()).toSql(2), cut("agunan_id1", 20),
            cut("agunan_id2", 20), cut("agunan_id3", 20), cut("agunan_id4", 20), cut("agunan_id5", 20), s("baki_debet").toSql(2),
            isPtab ? ptab.principalArrears().toSql(2) : notBelowZero("jumlah_pokok"),
            isPtab ? ptab.interestArrears().toSql(2) : notBelowZero("jumlah_bunga"),
            isPtab ? ptab.amount(12)->toSql(2) : notBelowZero("jumlah_tunggakan"),
            QStringLiteral("(select tgl_trans from %1.kretrans where no_rekening=%2 and my_kode_trans=300 and tgl_trans <= %3 "
                           "order by tgl_trans desc limit 1)").arg(db, quote(account), d),
            QStringLiteral("%1.get_jaminan_rekening(%2)").arg(db, quote(account)),
            Amount::fromText(t("nilai_taksasi_agunan").trimmed()).toSql(2),
            loans.isNull(QStringLiteral("tgl_lunas")) ? QStringLiteral("'1899-12-30'") : sqlDay(loans.date(QStringLiteral("tgl_lunas"))),
            QStringLiteral("LEFT(%1, 200)").arg(promise), fn.arg(db, QStringLiteral("get_tunggakan"), quote(account), d),
            fn.arg(db, QStringLiteral("get_tunggakan_pokok"), quote(account), d),
            fn.arg(db, QStringLiteral("get_tunggakan_bunga"), quote(account), d), fn.arg(db, kolek, quote(account), d),
            groupName(1), groupName(2), groupName(3), cut("ikatan_agunan", 1),
            QStringLiteral("IFNULL((SELECT LEFT(deskripsi_ikatan_hukum, 20) FROM %1.kre_kode_ikatan_hukum_agunan "
                           "WHERE kode_ikatan_hukum = %2 LIMIT 1), '')").arg(db, quote(t("ikatan_agunan").trimmed())),
        };
        runOn(c, QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(run.resultTable, values.join(QStringLiteral(", "))), account);
    }
    runOn(c, exportInsertSql(run.exportTable, run.resultTable, run.condition, run.order));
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
    run.resultTable = workTable(0);
    run.exportTable = workTable(1);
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

    auto cancel = cancelFlag();
    if (!runLong([run, cancel](zdb::SqlConnection& c, WorkProgress& p) {
            GatherPastdue(c, run, p, [cancel] { return cancel->load(); });
        }))
        return std::nullopt;
    const auto result = fetchRowsOnMain(QStringLiteral("SELECT * FROM ") + run.resultTable + run.condition + run.order);
    if (!result)
        return std::nullopt;
    result_ = *result;
    const auto exported = fetchRowsOnMain(QStringLiteral("SELECT * FROM ") + run.exportTable);
    if (!exported)
        return std::nullopt;
    export_ = *exported;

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
