/*
 * Describes the savings listing as data and lets the shared funding listing base run it.
 * Declaration() combines the common listing settings and inputs with the savings steps, and the
 * constructor passes the result to the base before it touches the controls made from it. The menu
 * registration here covers the deposit listing too.
 */
#include "reports/funding/LapNominatifTabungan.h"

#include "core/MenuCommands.h"
#include "reports/funding/LapNominatifDeposito.h"

using namespace zreport;

const ReportDeclaration& Tfr_LapNominatifTabungan::Declaration()
{
    // Initialised once, on the first call; the constructor and Config() then use the same object.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapNominatifTabungan");
        c.caption = QStringLiteral("Laporan Nominatif Tabungan");
        c.office = OfficeShape::D;
        SetFundingListingConfig(c);
        c.ranges = {{RangeKind::TabProduk}, {RangeKind::TabWilayah}, {RangeKind::TabMarketing}};
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintName = "bt_Cetak2";
        c.layoutPrintCaption = QStringLiteral("Cetak2");
        c.designerName = "bt_Design";
        c.designerGathers = true;
        c.exportPrefix = QStringLiteral("Laporan Nominatif Tabungan");
        c.snapshotSetting = QStringLiteral("GUNAKAN_DATA_ARSIP_TAB");
        c.snapshotTicked = true;
        d.endByBusinessDate = true;
        d.inputs = FundingListingInputs({QStringLiteral(", Rekening ABA"), QStringLiteral(", Rekening Non ABA")},
                                        {QStringLiteral("Kode Kantor, No Rekening"), QStringLiteral("Kode Kantor, Nama Nasabah"),
                                         QStringLiteral("Kode Kantor, Tanggal Register")});
        // The dormant filter is added behind the shared inputs. Its name links three places: the
        // control the constructor looks up, the {words:flg_dormant} of the title and the input
        // itself.
        ReportInput dormant;
        dormant.kind = ReportInput::Kind::Check;
        dormant.name = QStringLiteral("flg_dormant");
        dormant.caption = QStringLiteral("Rekening Dormant");
        dormant.defaultValue = QStringLiteral("0");
        dormant.words = QStringLiteral(", Tabungan Dormant ");
        d.inputs << dormant;
        d.balanceRangeTitle = QStringLiteral("Filter Saldo Tabungan");
        d.title = QStringLiteral("{office}{consolidatedWords}{words:cb_jenis_laporan}{words:cb_keterkaitan}{ranges}{words:flg_dormant}");
        d.consolidatedWords = QStringLiteral(", Konsolidasi");
        // The layout print words its period "Periode s/d ...", the preview " s/d ...".
        d.period = QStringLiteral(" s/d {tgl2}");
        d.layoutPeriod = QStringLiteral("Periode s/d {tgl2}");
        d.officeColumn = QStringLiteral("tb.kode_kantor");
        d.rangeAlias = QStringLiteral("tb.");
        // The shared steps arrive as pairs of name and SQL. Only the one named "arsip" gets true
        // in the fourth field, so renaming it in savingsSteps() would silently drop that mark.
        for (const auto& [name, sql] : funding::savingsSteps())
            d.steps.push_back({name, sql, Output::None, name == u"arsip"});
        d.templateFile = QStringLiteral("RptLapNominatifTabunganTRZLV.zrpt");
        d.dataset = QStringLiteral("RvLapNominatifTabungan");
        d.parameters = {{QStringLiteral("flg_no_grouping"), QStringLiteral("{input:flg_no_grouping}")}};
        return d;
    }();
    return d;
}

Tfr_LapNominatifTabungan::Tfr_LapNominatifTabungan(QWidget* parent) : Tfr_FundingListing(Declaration(), parent)
{
    // The lookup goes by object name and the result is used at once, so the name must equal the
    // input declared above.
    flg_dormant = findChild<QCheckBox*>(QStringLiteral("flg_dormant"));
    flg_dormant->setToolTip(QStringLiteral("Rekening Dormant"));
    nameGroupRanges(RangeKind::TabWilayah, QStringLiteral("NAMA_TAB_KODE_GROUP1"), QStringLiteral("Tab Kode Group 1"),
                    RangeKind::TabMarketing, QStringLiteral("NAMA_TAB_KODE_GROUP2"), QStringLiteral("Tab Kode Group 2"));
    resize(720, 560);
    // The global follows the window constructed last.
    fr_LapNominatifTabungan = this;
}

Tfr_LapNominatifTabungan::~Tfr_LapNominatifTabungan()
{
    // When a second window was opened after this one, the global already points to it. Clearing
    // without the comparison would lose the window still open.
    if (fr_LapNominatifTabungan == this)
        fr_LapNominatifTabungan = nullptr;
}

void RegisterFundingListingCommands()
{
    MenuCommand savings = ScreenMenuCommand<Tfr_LapNominatifTabungan>("Mfr_LapNominatifTabungan");
    savings.registeredName = QStringLiteral("Laporan Nominatif Tabungan");
    // Both listings open without blocking the rest of the program, which is why more than one
    // window can exist at a time.
    savings.modal = false;
    RegisterMenuCommand(savings);
    MenuCommand deposits = ScreenMenuCommand<Tfr_LapNominatifDeposito>("Mfr_LapNominatifDeposito");
    deposits.registeredName = QStringLiteral("Laporan Nominatif Deposito");
    deposits.modal = false;
    RegisterMenuCommand(deposits);
}
