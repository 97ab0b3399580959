/*
 * Lists loans with their provision and adds a recap, both read from one temporary table filled for
 * the print. The path starts in gatherRun, which asks the filter dialogs, stores the answers on
 * the screen and lets the base class gather the run. The fragments callback reads those answers
 * back from the request and turns them into the SQL pieces that the declared steps name in braces.
 * The listing becomes the run's main rows and the recap a second dataset, which the two MyQ
 * methods hand out afterwards.
 */
#include "reports/loan/LapNominatifKreditPPAPDB.h"

#include "reports/loan/LapNominatifKredit.h"
#include "reports/loan/ProvisionReportRules.h"
#include "reports/loan/rules/PpapdbReportSql.h"

using namespace zreport;

namespace {

// The class filter's items: the first character of each is the class.
const QStringList kQualities = {QStringLiteral("* - Semua"),     QStringLiteral("1 - Lancar"),
                                QStringLiteral("2 - DPK"),       QStringLiteral("3 - Kurang Lancar"),
                                QStringLiteral("4 - Diragukan"), QStringLiteral("5 - Macet"),
                                QStringLiteral("# - Non Lancar (3,4,5)")};

// The print's work table: a session TEMPORARY table of the work schema on
// the report connection, so each print (and each open window) has its own.
const QString kWorkTable = QStringLiteral("{DbTemp}.tmp_ppapdb");

// The filters as the print took them, in the provision listing's terms
// (its listing reads the same columns in the same orders).
provision::ProvisionFilter filterOf(const ReportRequest& r)
{
    // Two sources meet here: the outstanding range comes from the dialogs' answers carried in the
    // request, while quality, order and grouping come from the screen's own inputs.
    const zreport::loan::ListingFilter dialogs = ListingFilterOf(r);
    provision::ProvisionFilter f;
    f.reportDate = r.tgl2;
    f.outstandingFrom = dialogs.outstandingFrom;
    f.outstandingTo = dialogs.outstandingTo;
    const QString quality = r.inputs.value(QStringLiteral("cb_filter_kolektibilitas"));
    // The input holds the chosen item's place, not its text: place 3 gives "3 - Kurang Lancar" and
    // so '3', place 6 gives '#'. Text that is no number becomes 0, and a place outside the list
    // falls back to the first item, so both mean '*'. An item must never be empty, because at(0)
    // needs a character.
    f.quality = kQualities.value(quality.toInt(), kQualities.front()).at(0);
    // The place in the cb_rekap choices (0 to 6) is passed on as a number, so reordering or
    // inserting choices there changes which order a given choice asks for.
    f.order = r.inputs.value(QStringLiteral("cb_rekap")).toInt();
    f.noGrouping = r.inputs.value(QStringLiteral("flg_no_grouping")) == u"1";
    return f;
}

// The preview export's columns: each captioned with its name, but the
// provision rate and amount.
QVector<ExportColumn> exportColumns()
{
    static const char* const names[] = {
        "kode_kantor", "no_rekening", "no_alternatif", "no_spk", "nasabah_id", "no_id", "telpon", "hp", "bi_gol_penjamin",
        "bi_sektor_ekonomi", "bi_jenis_penggunaan", "nm_bi_gol_penjamin", "nm_bi_sektor_ekonomi", "nm_bi_jenis_penggunaan",
        "kode_group1", "kode_group2", "kode_group3", "kode_group4", "kode_group5", "kode_asuransi", "kode_integrasi",
        "kode_produk", "alamat", "nama_nasabah", "tgl_realisasi", "jml_angsuran", "tgl_jatuh_tempo", "perpanjangan",
        "tgl_tertarik", "type_kredit", "suku_bunga_per_tahun", "tgl_plafond_akad", "plafond_akad", "jml_pinjaman", "provisi",
        "adm_lainnya", "biaya_transaksi", "agunan_id2", "agunan_id3", "agunan_id1", "agunan_id4", "agunan_id5", "baki_debet",
        "jumlah_pokok_bulan_ini", "jumlah_bunga_bulan_ini", "jumlah_angsuran_bulan_ini", "jumlah_pokok", "jumlah_bunga",
        "jumlah_tunggakan", "jumlah_angsuran", "last_payment", "tgl_macet", "jenis_agunan", "nm_jenis_agunan",
        "ikatan_agunan", "persen_ikatan_agunan", "jumlah_diperhitungkan", "nm_ikatan_agunan", "nilai_taksasi_agunan",
        "nilai_njop_agunan", "nilai_apht_agunan", "nilai_harga_pasar", "persen_ppap", "jumlah_ppap", "tgl_lunas",
        "janji_bayar", "ft_pokok", "ft_bunga", "ft_jt", "kolek_bi", "nm_group1", "nm_group2", "nm_group3", "nm_group4",
        "nm_group5", "deskripsi_produk", "nama_kantor", "jaminan", "ft_hari", "pd", "lgd", "ckpn"};
    QVector<ExportColumn> out;
    for (const char* n : names) {
        const QString name = QString::fromLatin1(n);
        QString caption = name;
        // Only the caption changes; the column keeps the name persen_ppap.
        if (name == u"persen_ppap")
            caption = QStringLiteral("persen_ppka");
        else if (name == u"jumlah_ppap")
            caption = QStringLiteral("jumlah_ppka");
        out.push_back({name, caption});
    }
    return out;
}

}  // namespace

const ReportDeclaration& Tfr_LapNominatifKreditPPAPDB::Declaration()
{
    // Built once and shared by later windows, so nothing that differs per print may be stored
    // here. The fragments callback captures nothing and takes its values from the request it is
    // given.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapNominatifKreditPPAPDB");
        c.caption = QStringLiteral("Laporan Nominatif PPKADB Kredit");
        c.office = OfficeShape::A;
        // Every branch offered to every user; "*" is the user's area when he
        // has one, else the offices opened by the report date.
        c.narrowOffices = false;
        c.star = StarMeans::WholeBank;
        c.areaRule = true;
        c.areaRuleStarOnly = true;
        c.ranges = {{RangeKind::Produk, true, false}, {RangeKind::Wilayah}, {RangeKind::Marketing}, {RangeKind::Kolektor}};
        c.dates = DateMode::Period;
        c.tgl1Enabled = false;
        c.outputs = Output::SharedPreview;
        c.readOnReplica = true;

        // The quality-source choice and the "without counted collateral"
        // box of the provision screen are not read by this report: not shown.
        d.inputs = {
            ListingCheck("flg_no_grouping", QStringLiteral("Tanpa Grouping Kode Kantor")),
            ListingChoice("cb_rekap", "Rekap berdasarkan",
                          {QStringLiteral("Kode Cabang, Kolektibilitas, No Rekening"),
                           QStringLiteral("Kode Cabang, Kolektibilitas, Nama Nasabah"),
                           QStringLiteral("Kode Cabang, Kolektibilitas, Tanggal Realisasi"),
                           QStringLiteral("Kode Cabang, Kolektibilitas, Tanggal Jt. Tempo"),
                           QStringLiteral("Kode Cabang, Kolektibilitas, Jumlah Pinjaman"),
                           QStringLiteral("Kode Cabang, Kolektibilitas, Baki Debet"),
                           QStringLiteral("Kolektibilitas, Kode Cabang, No Rekening")}),
            ListingChoice("cb_filter_kolektibilitas", "Filter Kolektibilitas", kQualities),
        };
        d.title = QStringLiteral("{officeScope}{ranges}");
        d.period = QStringLiteral("Per {tgl2}");
        // Left without an alias, like the empty rangeAlias below, because the office and range
        // conditions go into the copy from the view, not into a query with an alias a.
        d.officeColumn = QStringLiteral("kode_kantor");
        d.rangeAlias = QString();
        d.starOfficesOpenedByTgl2 = true;
        // The grouping tick is used twice: as this layout parameter and, through filterOf, in the
        // listing's SQL. Both read the same input, so layout and rows follow one choice.
        d.parameters = {{QStringLiteral("cJumlah"), QStringLiteral("0")},
                        {QStringLiteral("BULAN_LALU"), QString()},
                        {QStringLiteral("BULAN_INI"), QString()},
                        {QStringLiteral("flg_no_grouping"), QStringLiteral("{input:flg_no_grouping}")}};
        d.templateFile = QStringLiteral("RptLapNominatifKreditPPAPWDTRZLV_RvLapPPAPWD.zrpt");
        d.dataset = QStringLiteral("RvLapPPAPWD");
        // The dataset name RvSumPPAP has to stay the same here, in the recap step's name and in
        // the lookup of MyQSumPPAP.
        d.appended = {{QStringLiteral("RptLapNominatifKreditPPAPWDTRZLV_RvSumPPAP.zrpt"), QStringLiteral("RvSumPPAP")}};
        d.columns = exportColumns();
        // The order matters, and the steps must share one connection, since a temporary table and
        // a user variable exist only in their own session. The table is created, the report date
        // set, the rows copied, then listing and recap read them before the drop. OR REPLACE lets
        // a print start clean when an earlier one in the same session stopped before its drop.
        // Steps with an empty name return no rows; the two named ones deliver datasets.
        d.steps = {
            {QString(), QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1 (%2) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 "
                                       "COLLATE=utf8mb4_unicode_ci")
                            .arg(kWorkTable, ppapdb::workTableColumns())},
            {QString(), QStringLiteral("SET @pv_per_tgl = :tgl2")},
            {QString(), ppapdb::copySql(kWorkTable, QStringLiteral("{DbName}.view_kre_nominatif_new"),
                                        QStringLiteral("{office}{ranges}{filters}"))},
            {QStringLiteral("main"), QStringLiteral("{listing}")},
            {QStringLiteral("RvSumPPAP"), QStringLiteral("{recap}")},
            {QString(), QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1").arg(kWorkTable)},
        };
        // The dialogs' filters on the view's columns (dates quoted, numbers
        // checked), the listing's class condition and order, the recap.
        d.fragments = [](const ReportRequest& r) {
            // One filter value feeds both reading queries, so listing and recap get the same
            // outstanding range. The "filters" piece acts earlier, on the copy, and therefore
            // narrows what either of them can find in the work table. The recap is handed only the
            // table and that range; quality, order and grouping go to the listing alone.
            const provision::ProvisionFilter f = filterOf(r);
            QHash<QString, QString> out;
            out.insert(QStringLiteral("filters"),
                       zreport::loan::listingFragments(ListingFilterOf(r), {}, {}, QString(), ReportQuote).condition);
            out.insert(QStringLiteral("listing"), provision::provisionListingSql(kWorkTable, f, ReportQuote));
            out.insert(QStringLiteral("recap"), ppapdb::recapSql(kWorkTable, f.outstandingFrom, f.outstandingTo));
            return out;
        };
        return d;
    }();
    return d;
}

Tfr_LapNominatifKreditPPAPDB::Tfr_LapNominatifKreditPPAPDB(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // The names must match those in the declaration's inputs. The base constructor has already run
    // at this point, and qobject_cast leaves the field null when the widget is of another type.
    flg_no_grouping = qobject_cast<QCheckBox*>(input(QStringLiteral("flg_no_grouping")));
    cb_rekap = qobject_cast<QComboBox*>(input(QStringLiteral("cb_rekap")));
    cb_filter_kolektibilitas = qobject_cast<QComboBox*>(input(QStringLiteral("cb_filter_kolektibilitas")));
    resize(700, 520);
    // The global follows the window constructed last.
    fr_LapNominatifKreditPPAPDB = this;
}

Tfr_LapNominatifKreditPPAPDB::~Tfr_LapNominatifKreditPPAPDB()
{
    // Clears the global only if it still points here: with window A opened before B, closing A
    // must leave the pointer to B alone.
    if (fr_LapNominatifKreditPPAPDB == this)
        fr_LapNominatifKreditPPAPDB = nullptr;
}

zsheet::DataTable Tfr_LapNominatifKreditPPAPDB::MyQLapPPAP() const
{
    // Before the first run there is no result to read, so an empty table is returned instead.
    return lastRun() ? lastRun()->rows : zsheet::DataTable();
}

zsheet::DataTable Tfr_LapNominatifKreditPPAPDB::MyQSumPPAP() const
{
    // Searches the run's additional datasets by name and returns the first match; without a run,
    // or without that dataset, the result is an empty table.
    if (lastRun())
        for (const auto& [name, rows] : lastRun()->moreDatasets)
            if (name == u"RvSumPPAP")
                return rows;
    return {};
}

std::optional<ReportRun> Tfr_LapNominatifKreditPPAPDB::gatherRun(Output output)
{
    zreport::loan::ListingFilter dialogs;
    // The report date goes into the filter before the dialogs open, as they receive the same
    // object they fill in.
    dialogs.reportDate = tgl2->date();
    // Stopping here leaves the screen's given values as they were, and the base method is not
    // called.
    if (!AskListingFilters(*this, dialogs))
        return std::nullopt;
    // Has to come before the base call: the answers travel as given values of the screen, and the
    // fragments callback sees them only through the request made from it.
    GiveListingFilters(*this, dialogs);
    return Tfr_DeclaredReport::gatherRun(output);
}
