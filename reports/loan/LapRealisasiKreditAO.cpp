/*
 * Composes two SQL statements from shared pieces, a detail with one row per disbursement and a
 * recap per officer and product, and declares the report that runs them. Office, range and partner
 * conditions are placeholders filled from the declaration, so both statements see the same filters
 * and must use the same table aliases. The detail comes back as the run's own rows, the recap as a
 * further dataset found by its name.
 */
#include "reports/loan/LapRealisasiKreditAO.h"

#include "reports/loan/rules/DisbursementRules.h"

using namespace zreport;
using namespace zreport::loan;

namespace {

// The disbursement rows of the period's verified loans with the filters
// (office, ranges, receipt, partner) that both statements share.
const QString kOfficerFrom = QStringLiteral(
    "FROM {DbName}.kredit kr LEFT JOIN {DbName}.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
    "LEFT JOIN {DbName}.kre_produk kp ON kp.kode_produk = kr.kode_produk "
    "LEFT JOIN {DbName}.kre_kode_group2 kg2 ON kg2.kode_group2 = kr.kode_group2 ");
// Starts with a JOIN because each statement puts its own group joins between kOfficerFrom and this
// text. The FLOOR test keeps transaction codes 100 to 199. An empty receipt number makes the TRIM
// test true, so the receipt then filters nothing.
const QString kOfficerWhere = QStringLiteral(
    "JOIN {DbName}.kretrans_berlaku kt ON kt.no_rekening = kr.no_rekening "
    "WHERE kr.verifikasi = 1 AND kt.tgl_trans >= :tgl1 AND kt.tgl_trans <= :tgl2 AND FLOOR(kt.my_kode_trans / 100) = 1 "
    "{office}{ranges} AND (TRIM(:no_bukti) = '' OR kt.kuitansi = :no_bukti){partner} ");

// A repeat order: the customer has a loan disbursed on another day than the
// transaction, the loan itself included (the detail counts every loan, the
// recap verified ones only).
QString repeatSql(bool verifiedOnly)
{
    // EXISTS answers yes or no and so keeps one row per transaction however many loans the
    // customer has. For a transaction of 5 March, a customer whose loans are all dated 5 March
    // gives NEW; one more loan dated 10 January gives RO.
    return QStringLiteral("EXISTS (SELECT 1 FROM {DbName}.kredit k2 WHERE k2.nasabah_id = kr.nasabah_id%1 "
                          "AND k2.tgl_realisasi <> kt.tgl_trans)")
        .arg(verifiedOnly ? QStringLiteral(" AND k2.verifikasi = 1") : QString());
}

QVector<ReportStep> officerSteps()
{
    // A loan's partner is joined only when its kind is the one the loan's
    // group-4 code stands for (KODE_GROUP_MB ... : MB, MM, MF, MU, MK; any
    // other code MGM).
    const QString kindOfGroup4 = QStringLiteral(
        "IF(kg4.kode_group4 = :kode_mb, 'MB', IF(kg4.kode_group4 = :kode_mm, 'MM', IF(kg4.kode_group4 = :kode_mf, 'MF', "
        "IF(kg4.kode_group4 = :kode_mu, 'MU', IF(kg4.kode_group4 = :kode_mk, 'MK', 'MGM')))))");
    // Each arg() fills the %1 of its own piece before the pieces are joined, so the two %1 do not
    // meet. The partner's kind is tested in the join and not in the WHERE, so that a partner of
    // another kind leaves its columns null without the join dropping the loan. HAVING can use the
    // alias realisasi_pokok and removes rows without principal; kretrans_id settles the order of
    // rows equal in date and account.
    const QString detail =
        QStringLiteral("SELECT kr.no_rekening, ns.nama_nasabah, kr.nasabah_id, ns.alamat, kr.tgl_realisasi, "
                       "IF(FLOOR(kt.my_kode_trans / 100) = 1, kt.pokok, 0) AS realisasi_pokok, kp.deskripsi_produk, kr.kode_group2, "
                       "kg2.deskripsi_group2, kr.kode_group5, kg5.deskripsi_group5, kt.kuitansi, IF(%1, 'RO', 'NEW') AS jenis ")
            .arg(repeatSql(false))
        + kOfficerFrom
        + QStringLiteral("LEFT JOIN {DbName}.kre_kode_group4 kg4 ON kg4.kode_group4 = kr.kode_group4 "
                         "LEFT JOIN {DbName}.kre_kode_group5 kg5 ON kg5.kode_group5 = kr.kode_group5 AND kg5.jenis_mitra = %1 ")
              .arg(kindOfGroup4)
        + kOfficerWhere
        + QStringLiteral("HAVING realisasi_pokok <> 0 "
                         "ORDER BY IF(:chk_filter_mediator = '1', kr.kode_group5, kr.kode_group2), kt.tgl_trans, kr.no_rekening, "
                         "kt.kretrans_id");
    const QString oneXx = QStringLiteral("FLOOR(kt.my_kode_trans / 100) = 1");
    const QString repeat = QStringLiteral("(%1)").arg(repeatSql(true));
    // %1 is the repeat-order test and %2 the code test, both put in by one arg() call. A new loan
    // of 5,000,000 and a repeat order of 3,000,000 in one group give jml_NEW 1, total_NEW
    // 5,000,000, jml_RO 1, total_RO 3,000,000, jml_MAP 2.00 and total_realisasi 8,000,000. MAX
    // picks one value for the columns that are not grouped by; where an officer's rows carry
    // several partners, the highest code stands for them.
    const QString recap =
        QStringLiteral("SELECT kr.kode_group2, MAX(kg2.deskripsi_group2) AS deskripsi_group2, MAX(kr.kode_group5) AS kode_group5, "
                       "MAX(kg5.deskripsi_group5) AS deskripsi_group5, kr.kode_produk, MAX(kp.deskripsi_produk) AS deskripsi_produk, "
                       "SUM(IF(%1, 0, 1)) AS jml_NEW, SUM(IF(%1, 0, IF(%2, kt.pokok, 0))) AS total_NEW, "
                       "SUM(IF(%1, IF(%2 AND kt.pokok > 0, 1, -1), 0)) AS jml_RO, "
                       "SUM(IF(%1, IF(%2, kt.pokok, -kt.pokok), 0)) AS total_RO, "
                       "SUM(IF(%2 AND kt.pokok > 0, 1.00, -1.00)) AS jml_MAP, SUM(IF(%2, kt.pokok, 0)) AS total_realisasi ")
            .arg(repeat, oneXx)
        + kOfficerFrom + QStringLiteral("LEFT JOIN {DbName}.kre_kode_group5 kg5 ON kg5.kode_group5 = kr.kode_group5 ") + kOfficerWhere
        + QStringLiteral("GROUP BY kr.kode_group2, kr.kode_produk ORDER BY kr.kode_group2, kr.kode_produk");
    // The second name is repeated in the declaration's appended page and in
    // MyQLapRealisasiKreditAORekap(); the three must stay equal.
    return {{QStringLiteral("main"), detail}, {QStringLiteral("RvLapRealisasiKreditAORekap"), recap}};
}

ReportSetting groupSetting(const char* name, const char* key, const char* fallback)
{
    ReportSetting s;
    s.name = QString::fromLatin1(name);
    s.key = QString::fromLatin1(key);
    s.defaultValue = QString::fromLatin1(fallback);
    return s;
}

}  // namespace

const ReportDeclaration& Tfr_LapRealisasiKreditAO::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapRealisasiKreditAO");
        c.caption = QStringLiteral("Laporan Realisasi Kredit Per AO");
        c.office = OfficeShape::D;
        // The office list is not narrowed: any office for any user.
        c.narrowOffices = false;
        c.star = StarMeans::WholeBank;
        c.ranges = {{RangeKind::Produk, true}, {RangeKind::Wilayah}, {RangeKind::Marketing}};
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintName = "bt_cetak2";
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerName = "bt_design";
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Realisasi KreditAO");
        d.multiWindowTicked = true;
        d.inputs = DisbursementFilterInputs(QStringLiteral("Filter Mediator"));
        // The names are the bind names in kindOfGroup4, so they must match the statement. With the
        // fallbacks, group-4 code 14 stands for MU and a code outside the five for MGM.
        d.settings = {groupSetting("kode_mb", "KODE_GROUP_MB", "01"), groupSetting("kode_mm", "KODE_GROUP_MM", "13"),
                      groupSetting("kode_mf", "KODE_GROUP_MF", "15"), groupSetting("kode_mu", "KODE_GROUP_MU", "14"),
                      groupSetting("kode_mk", "KODE_GROUP_MK", "16")};
        d.title = QStringLiteral("{office}{consolidatedWords}{ranges}{words:no_bukti}{given:mitra}");
        d.consolidatedWords = QStringLiteral(", Konsolidasi");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        d.layoutPeriod = QStringLiteral("Periode {tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("kr.kode_kantor");
        d.rangeAlias = QStringLiteral("kr.");
        d.steps = officerSteps();
        // The partner condition is written on kg5, which both statements therefore have to join.
        d.fragments = [](const ReportRequest& r) { return PartnerFragments(r, QStringLiteral("kg5.")); };
        d.templateFile = QStringLiteral("RptLapRealisasiKreditAOTRZLV.zrpt");
        d.dataset = QStringLiteral("RvLapRealisasiKreditAO");
        d.layoutTemplateFile = QStringLiteral("LapRealisasiKreditPerAO.zrpt");
        d.layoutDataset = QStringLiteral("frxDBLapRealisasiKreditAO");
        d.appended = {{QStringLiteral("RptLapRealisasiKreditAORekap.zrpt"), QStringLiteral("RvLapRealisasiKreditAORekap")}};
        // The recap page reads the same texts under names ending in "2".
        d.memoSuffixes = {QStringLiteral("2")};
        return d;
    }();
    return d;
}

Tfr_LapRealisasiKreditAO::Tfr_LapRealisasiKreditAO(QWidget* parent) : Tfr_DisbursementReport(Declaration(), parent)
{
    // Used without a null test: the declared office shape has to be one that brings the
    // consolidation box.
    flg_konsolidasi->setToolTip(QStringLiteral("Jika Pusat Konsolidasi dengan Cabang, Jika Cabang Konsolidasi dengan Kas"));
    resize(720, 600);
    fr_LapRealisasiKreditAO = this;
}

Tfr_LapRealisasiKreditAO::~Tfr_LapRealisasiKreditAO()
{
    if (fr_LapRealisasiKreditAO == this)
        fr_LapRealisasiKreditAO = nullptr;
}

zsheet::DataTable Tfr_LapRealisasiKreditAO::MyQLapRealisasiKreditAO() const
{
    return lastRun() ? lastRun()->rows : zsheet::DataTable();
}

// Looks through the run's further datasets by name; without a run, or without a dataset of that
// name, the result is an empty table.
zsheet::DataTable Tfr_LapRealisasiKreditAO::MyQLapRealisasiKreditAORekap() const
{
    if (lastRun())
        for (const auto& [name, rows] : lastRun()->moreDatasets)
            if (name == u"RvLapRealisasiKreditAORekap")
                return rows;
    return {};
}
