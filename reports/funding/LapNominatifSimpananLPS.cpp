/*
 * Builds the half-year LPS statement in two stages, one in SQL and one in C++. lpsPrepare reads
 * and saves the two typed amounts and supplies the dates and labels that the statements bind as
 * :d1 to :d6 and :p1 to :p6. The steps then fill lps_saldo with balances per account and
 * month-end, sort them into lps_band, and read that table once for the detail and once for the
 * recap. gatherRun finally totals the detail rows and adds the premium figures as parameters,
 * using the LpsTaken that lpsPrepare left in the figures' detail.
 */
#include "reports/funding/LapNominatifSimpananLPS.h"

#include "core/AmountInput.h"
#include "core/AmountWords.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"
#include "reports/funding/rules/LpsRules.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

using namespace zreport;
using namespace zreport::funding;

namespace {

// Both keys are completed by LpsSettingKey with the half and the year. cb_semesterChange reads
// under the same keys that lpsPrepare writes, so a change to one side must be made on the other.
const QString kAdvanceKey = QStringLiteral("LPS_PREMI_AWAL");
const QString kCarriedKey = QStringLiteral("LPS_SELISIH");

// The month-ends as a derived table: k, the date d and its label p.
QString lpsMonths()
{
    // arg(k) replaces every %1 of a row, so k = 3 gives "SELECT 3 AS k" with :d3 and :p3. The six
    // pairs must match the names lpsPrepare inserts. CHAR(20) limits a label to twenty characters.
    QStringList rows;
    for (int k = 1; k <= 6; ++k)
        rows << QStringLiteral("SELECT %1 AS k, CAST(:d%1 AS DATE) AS d, CAST(:p%1 AS CHAR(20)) AS p").arg(k);
    return u'(' + rows.join(QStringLiteral(" UNION ALL ")) + u')';
}

// The kind and relation filters on an account alias.
QString lpsFilters(const QString& alias)
{
    // Choice '0' lets every account through, '1' and '2' each test one value, and the two
    // conditions must both hold. Kind '2' with relation '1' thus keeps accounts with abp = 0 and
    // kode_keterkaitan = '1'. As lpsBalances files abp = 1 under "lain", kind '1' leaves no
    // balances for "tab" and "dep", and kind '2' leaves none for "lain".
    return QStringLiteral(
               " AND (:cb_jenis_laporan = '0' OR (:cb_jenis_laporan = '1' AND %1.abp = 1) OR (:cb_jenis_laporan = '2' AND %1.abp = 0))"
               " AND (:cb_keterkaitan = '0' OR (:cb_keterkaitan = '1' AND %1.kode_keterkaitan = '1')"
               " OR (:cb_keterkaitan = '2' AND %1.kode_keterkaitan = '2'))")
        .arg(alias);
}

// Each account's balance at each month-end it was registered by, read in
// one pass over its movements up to the last month-end: savings as "tab",
// deposits as "dep", either kind of another bank's funds (abp) as "lain".
QString lpsBalances()
{
    // Six running sums per account, s1 to s6, let a single grouped read answer for six dates.
    QStringList savings, deposits;
    for (int k = 1; k <= 6; ++k) {
        // Code 100 adds and 200 subtracts; other codes count as zero. With 500 paid in before d1
        // and 200 taken out between d3 and d4, s1 to s3 are 500 and s4 to s6 are 300.
        savings << QStringLiteral("SUM(IF(tt.tgl_trans <= :d%1, CASE tt.my_kode_trans WHEN '100' THEN tt.pokok WHEN '200' THEN -tt.pokok "
                                  "ELSE 0 END, 0)) AS s%1")
                       .arg(k);
        // The deposit columns carry the same names s1 to s6 in the same order, because UNION ALL
        // matches the two halves by position.
        deposits << QStringLiteral("SUM(IF(dt.tgl_trans <= :d%1, CASE dt.my_kode_trans WHEN '100' THEN IFNULL(dt.pokok_trans, 0) "
                                   "WHEN '200' THEN -IFNULL(dt.pokok_trans, 0) ELSE 0 END, 0)) AS s%1")
                        .arg(k);
    }
    // Turns the six columns back into rows: the join gives an account one row per month k, and the
    // CASE takes column s of that same k. An account registered between d2 and d3 gets rows for k
    // = 3 to 6 only.
    QStringList pick;
    for (int k = 1; k <= 6; ++k)
        pick << QStringLiteral("WHEN %1 THEN a.s%1").arg(k);
    // The inner joins drop accounts without a movement up to d6, so d6 has to be the latest of the
    // dates. The texts go through one arg call with six arguments, which fills %1 to %6 at once
    // and never searches the inserted SQL for further markers. {DbName} and {office:...} are left
    // in the text for later replacement.
    return QStringLiteral(
               "CREATE TEMPORARY TABLE lps_saldo ENGINE=InnoDB AS "
               "SELECT m.k, a.jenis, CAST(CASE m.k %1 END AS DECIMAL(20,2)) AS saldo FROM ("
               "SELECT IF(tb.abp = 1, 'lain', 'tab') AS jenis, tb.tgl_register AS reg, %2 "
               "FROM {DbName}.tabung tb JOIN {DbName}.tabtrans_berlaku tt ON tt.no_rekening = tb.no_rekening "
               "WHERE tb.verifikasi = 1 AND tt.tgl_trans <= :d6 {office:tb.kode_kantor}%3 GROUP BY tb.no_rekening "
               "UNION ALL "
               "SELECT IF(dp.abp = 1, 'lain', 'dep'), dp.tgl_registrasi, %4 "
               "FROM {DbName}.deposito dp JOIN {DbName}.deptrans_berlaku dt ON dt.no_rekening = dp.no_rekening "
               "WHERE dp.verifikasi = '1' AND dt.tgl_trans <= :d6 {office:dp.kode_kantor}%5 GROUP BY dp.no_rekening"
               ") a JOIN %6 m ON a.reg <= m.d")
        .arg(pick.join(u' '), savings.join(QStringLiteral(", ")), lpsFilters(QStringLiteral("tb")),
             deposits.join(QStringLiteral(", ")), lpsFilters(QStringLiteral("dp")), lpsMonths());
}

// The band rows, month block after month block: a positive balance counts
// in every band whose bounds include it (a shared bound counts twice; the
// bands as seeded share none), on top of the band's stored starting values.
QString lpsBands()
{
    // Builds the count and the sum of one kind. COUNT skips the NULL that IF gives for the other
    // kinds, and IFNULL turns the empty sum of a band without balances into 0, so the stored
    // starting value survives the addition.
    auto kind = [](const char* jenis, const char* prefix) {
        return QStringLiteral("b.%2_jml_rekening + COUNT(IF(s.jenis = '%1', 1, NULL)) AS %2_jml_rekening, "
                              "b.%2_value + IFNULL(SUM(IF(s.jenis = '%1', s.saldo, 0)), 0) AS %2_value, ")
            .arg(QString::fromLatin1(jenis), QString::fromLatin1(prefix));
    };
    // The LEFT JOIN keeps a band that holds no balance, so each month shows the full set of bands.
    // The conditions on s.saldo belong in the ON clause; in a WHERE they would remove those rows.
    // ROW_NUMBER runs after the grouping and numbers month 1's bands first: with ten bands, month
    // 2 starts at id 11. The closing arg call applies to the last literal alone.
    return QStringLiteral("CREATE TEMPORARY TABLE lps_band ENGINE=InnoDB AS "
                          "SELECT ROW_NUMBER() OVER (ORDER BY m.k, b.id) AS id, m.k AS bulan, m.p AS periode, b.keterangan, "
                          "b.min_value, b.max_value, ")
        + kind("tab", "tab") + kind("dep", "dep") + kind("lain", "lain")
        + QStringLiteral("b.jumlah_rekening + COUNT(s.saldo) AS jumlah_rekening, b.jumlah_value + IFNULL(SUM(s.saldo), 0) AS jumlah_value "
                         "FROM %1 m CROSS JOIN {DbName}.lps_kategori b "
                         "LEFT JOIN lps_saldo s ON s.k = m.k AND s.saldo > 0 AND s.saldo BETWEEN b.min_value AND b.max_value "
                         "GROUP BY m.k, b.id")
              .arg(lpsMonths());
}

// What a print took when it started: the amounts it saved and the half
// year it counted. The window stays live while the rows are read, so the
// period texts must come from here, not from the fields as they are now.
struct LpsTaken {
    Amount advance, carried;
    int half = 0, year = 0;
};

// The choice's value is its position, so "1" is Semester 2. Everything else, a missing value
// included, counts as the first half.
int halfYearOf(const ReportRequest& r) { return r.inputs.value(QStringLiteral("cb_semester")) == u"1" ? 1 : 0; }

// The amount fields as typed ("#,#0.00"); nullopt after the message.
std::optional<Amount> typedAmount(const QString& caption, const QString& text)
{
    const TypedAmount a = ReadTypedAmount(text, 2, true);
    if (a.ok())
        return a.amount;
    // The text is read a second time only to obtain the refusal worded with the field's caption.
    ShowMsg(2, ReadAmountAsTyped(caption, text).refusal);
    return std::nullopt;
}

// On the UI thread once the balance range was confirmed: the amounts read
// and saved for the half year (on the main server, before any count), the
// month-ends and their labels for the statements.
WorkFunction lpsPrepare(const ReportRequest& r, std::shared_ptr<ReportFigures> figures)
{
    // Both amounts are read before either is saved, so a refusal of the second leaves both
    // settings as they were. A refusal returns an empty function, unlike the function that does
    // nothing returned on success.
    const std::optional<Amount> advance = typedAmount(QStringLiteral("Jumlah Premi Awal"), r.inputs.value(QStringLiteral("jml_premi_awal")));
    if (!advance)
        return {};
    const std::optional<Amount> carried =
        typedAmount(QStringLiteral("Saldo Kurang (lebih)"), r.inputs.value(QStringLiteral("jml_saldo_kurang_lebih")));
    if (!carried)
        return {};
    const int half = halfYearOf(r);
    const int year = r.inputs.value(QStringLiteral("cb_tahun")).toInt();
    // The amounts are stored in display form with two decimals, the form cb_semesterChange reads
    // back. If the first save fails, the second is not attempted.
    if (!SetParam(LpsSettingKey(kAdvanceKey, half, year), advance->toDisplay(2))
        || !SetParam(LpsSettingKey(kCarriedKey, half, year), carried->toDisplay(2)))
        return {};
    const QVector<QDate> ends = LpsMonthEnds(half, year);
    // The list counts from 0 and the SQL names from 1, so ends[0] becomes d1 and p1. The
    // statements name six dates, so LpsMonthEnds has to deliver six.
    for (int k = 0; k < ends.size(); ++k) {
        figures->values.insert(QStringLiteral("d%1").arg(k + 1), ends[k].toString(Qt::ISODate));
        figures->values.insert(QStringLiteral("p%1").arg(k + 1), LongDateId(ends[k]));
    }
    figures->detail = LpsTaken{*advance, *carried, half, year};
    // The counting is done by the declared steps, so nothing remains to be run here.
    return [](zdb::SqlConnection&, WorkProgress&) {};
}

}  // namespace

const ReportDeclaration& Tfr_LapNominatifSimpananLPS::Declaration()
{
    // Built on the first call and shared by every later one; the constructor and Config() both
    // rely on this one object.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapNominatifSimpananLPS");
        c.caption = QStringLiteral("Laporan Nominatif Simpanan LPS");
        c.office = OfficeShape::C;
        // Every user may pick any office.
        c.narrowOffices = false;
        c.officeConsolidationPicker = true;
        c.longBuild = true;
        c.printEmpty = true;
        ReportInput half = ChoiceInput("cb_semester", "Periode", {QStringLiteral("Semester 1"), QStringLiteral("Semester 2")});
        ReportInput year;
        year.kind = ReportInput::Kind::Number;
        year.name = QStringLiteral("cb_tahun");
        year.caption = QStringLiteral("Tahun");
        year.minimum = 2000;
        year.maximum = 2050;
        year.defaultValue = QStringLiteral("2000");
        // The order of the options is a contract with lpsFilters, which compares their positions
        // '0', '1' and '2'. The last list holds the words for the title: "ABP" adds ", Rekening
        // ABA" and "Semua Data" adds nothing.
        ReportInput kind = ChoiceInput("cb_jenis_laporan", "Jenis Laporan",
                                       {QStringLiteral("Semua Data"), QStringLiteral("ABP"), QStringLiteral("Non ABP")},
                                       {QString(), QStringLiteral(", Rekening ABA"), QStringLiteral(", Rekening Non ABA")});
        ReportInput related = ChoiceInput("cb_keterkaitan", "Keterkaitan",
                                          {QStringLiteral("Semua Data"), QStringLiteral("Terkait"), QStringLiteral("Tidak Terkait")},
                                          {QString(), QStringLiteral(", Terkait"), QStringLiteral(", Tidak Terkait")});
        ReportInput advance;
        advance.name = QStringLiteral("jml_premi_awal");
        advance.caption = QStringLiteral("Jumlah Premi Awal");
        ReportInput carried;
        carried.name = QStringLiteral("jml_saldo_kurang_lebih");
        carried.caption = QStringLiteral("Saldo Kurang (lebih)");
        d.inputs = {half, year, kind, related, advance, carried};
        d.multiWindowTicked = true;
        // The range is asked as the print always asked it; it only lets the
        // user go on or stop: every positive balance is counted.
        d.balanceRangeTitle = QStringLiteral("Filter Saldo Simpanan");
        d.title = QStringLiteral("{office}{consolidatedWords}{words:cb_jenis_laporan}{words:cb_keterkaitan}");
        d.consolidatedWords = QStringLiteral(", Konsolidasi Kas");
        d.officeColumn = QStringLiteral("tb.kode_kantor");
        d.compute = lpsPrepare;
        // The order matters: the drop clears tables left on the session by an earlier print, which
        // would make the CREATE statements fail, and each later step reads what an earlier one
        // made. In the recap, SUBSTR from position 4 removes a two-digit day and its space from
        // the label; month-ends fall on day 28 to 31, so the day always has two digits.
        d.steps = {{QString(), QStringLiteral("DROP TEMPORARY TABLE IF EXISTS lps_saldo, lps_band")},
                   {QString(), lpsBalances()},
                   {QString(), lpsBands()},
                   {QStringLiteral("main"), QStringLiteral("SELECT id, periode, keterangan, min_value, max_value, tab_jml_rekening, tab_value, "
                                                           "dep_jml_rekening, dep_value, lain_jml_rekening, lain_value, jumlah_rekening, "
                                                           "jumlah_value FROM lps_band ORDER BY id")},
                   {QStringLiteral("RvLapRekapSimpananLPS"),
                    QStringLiteral("SELECT MIN(id) AS id, SUBSTR(periode, 4, 20) AS periode, SUM(tab_value) AS jml_tab, "
                                   "SUM(dep_value) AS jml_dep, SUM(lain_value) AS jml_lain, SUM(jumlah_value) AS total "
                                   "FROM lps_band GROUP BY bulan, periode ORDER BY MIN(id)")}};
        d.templateFile = QStringLiteral("RvLapSimpananLPS.zrpt");
        d.dataset = QStringLiteral("RvLapSimpananLPS");
        return d;
    }();
    return d;
}

Tfr_LapNominatifSimpananLPS::Tfr_LapNominatifSimpananLPS(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // The base constructor has to have built the controls by now. They are found by the input
    // names in Declaration(), so renaming one there means renaming it here, or the pointer is
    // null.
    cb_semester = findChild<QComboBox*>(QStringLiteral("cb_semester"));
    cb_tahun = findChild<QSpinBox*>(QStringLiteral("cb_tahun"));
    cb_jenis_laporan = findChild<QComboBox*>(QStringLiteral("cb_jenis_laporan"));
    cb_keterkaitan = findChild<QComboBox*>(QStringLiteral("cb_keterkaitan"));
    jml_premi_awal = findChild<QLineEdit*>(QStringLiteral("jml_premi_awal"));
    jml_saldo_kurang_lebih = findChild<QLineEdit*>(QStringLiteral("jml_saldo_kurang_lebih"));
    cb_tahun->setValue(SystemDate.year());
    // Every user opens on the whole bank.
    kodekantor->setText(QStringLiteral("*"));
    RefreshKodeKantor();
    // The signals are connected after the year is set, so this direct call is what loads the
    // amounts for the opening half year.
    cb_semesterChange();
    connect(cb_semester, &QComboBox::currentIndexChanged, this, &Tfr_LapNominatifSimpananLPS::cb_semesterChange);
    connect(cb_tahun, &QSpinBox::valueChanged, this, &Tfr_LapNominatifSimpananLPS::cb_semesterChange);
    resize(620, 420);
}

void Tfr_LapNominatifSimpananLPS::cb_semesterChange()
{
    const int half = cb_semester->currentIndex() == 1 ? 1 : 0;
    const int year = cb_tahun->value();
    for (const auto& [field, key] : {std::pair{jml_premi_awal, kAdvanceKey}, std::pair{jml_saldo_kurang_lebih, kCarriedKey}}) {
        // A setting that is absent reads as "0", and one that cannot be read as an amount shows as
        // zero. The fields are overwritten, so amounts typed but not yet printed are lost when the
        // half or year changes.
        const TypedAmount a = ReadTypedAmount(GetParam(LpsSettingKey(key, half, year), QStringLiteral("0")), 2, true);
        field->setText((a.ok() ? a.amount : Amount()).toDisplay(2));
    }
}

std::optional<ReportRun> Tfr_LapNominatifSimpananLPS::gatherRun(Output output)
{
    // Without a run or figures there is nothing to add the premium to, and the base's result goes
    // back unchanged.
    std::optional<ReportRun> run = Tfr_DeclaredReport::gatherRun(output);
    if (!run || !lastFigures())
        return run;
    // any_cast throws when the detail holds another type, so it must stay the LpsTaken stored by
    // lpsPrepare.
    const auto [advance, carried, half, year] = std::any_cast<LpsTaken>(lastFigures()->detail);
    // The premium base: the six month-end totals of the counted bands.
    Amount total;
    const int column = run->rows.columnIndex(QStringLiteral("jumlah_value"));
    for (int r = 0; r < run->rows.rowCount(); ++r)
        total += Amount::fromText(run->rows.text(r, column));
    const LpsPremium p = LpsPremiumOf(total, advance, carried);
    const LpsPeriods periods = LpsPeriodTexts(half, year);
    // Only the printed texts are rounded, half up to whole units: 1234.50 prints as 1235.
    // LpsPremiumOf has already worked with the unrounded amounts.
    auto whole = [](Amount a) { return a.roundToDecimals(0, RoundMode::HalfUp).toDisplay(0); };
    QHash<QString, QVariant>& out = run->parameters;
    out.insert(QStringLiteral("cPeriode"), periods.periode);
    out.insert(QStringLiteral("cPeriodeAwal"), periods.periodeAwal);
    out.insert(QStringLiteral("cPeriodeLaporan"), periods.periodeLaporan);
    for (const char* n : {"1", "2"}) {
        const QString s = QString::fromLatin1(n);
        out.insert(QStringLiteral("cJabatanPimpinan") + s, GetParam(QStringLiteral("APP_JABATAN_PIMPINAN") + s, QString()));
        out.insert(QStringLiteral("cNamaPimpinan") + s, GetParam(QStringLiteral("APP_NAMA_PIMPINAN") + s, QString()));
    }
    out.insert(QStringLiteral("cTotalDPP"), whole(p.base));
    out.insert(QStringLiteral("cRealisasiPremi"), whole(p.realised));
    out.insert(QStringLiteral("cRealisasiAwalPremi"), whole(advance));
    out.insert(QStringLiteral("cPenyesuaianPremi"), whole(p.adjustment));
    out.insert(QStringLiteral("cPremiKurangLebih"), whole(carried));
    out.insert(QStringLiteral("cTotalPremi"), whole(p.total));
    out.insert(QStringLiteral("cPremiPembulatan"), whole(p.rounded));
    // The words come from the same rounded amount as cPremiPembulatan, so figure and words agree.
    out.insert(QStringLiteral("cPremiTerbilang"), AmountToWords(p.rounded, true));
    // The setting's key ends in the login's office code, not in the office chosen for the report.
    out.insert(QStringLiteral("cNamaBank"), GetParam(QStringLiteral("LBI_NAMA_QLN") + LoginKodeKantor, QString()));
    return run;
}
