/*
 * Declares the deposit listing on top of the shared funding listing. The queries come from
 * funding::depositSteps() and the common settings and choices from the listing helpers; this code
 * adds the ranges, the texts and a choice among three layouts. That cb_report choice decides the
 * template and where the balance range starts. The constructor then looks up the combo the base
 * made for it.
 */
#include "reports/funding/LapNominatifDeposito.h"

using namespace zreport;

const ReportDeclaration& Tfr_LapNominatifDeposito::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapNominatifDeposito");
        c.caption = QStringLiteral("Laporan Nominatif Deposito");
        c.office = OfficeShape::C;
        // Comes before the ranges, outputs and snapshot settings, so that the values given below
        // are the ones that stay.
        SetFundingListingConfig(c);
        c.ranges = {{RangeKind::DepProduk}, {RangeKind::DepWilayah}, {RangeKind::DepMarketing}};
        c.outputs = Output::SharedPreview;
        c.snapshotSetting = QStringLiteral("GUNAKAN_DATA_ARSIP_DEP");
        c.snapshotTicked = false;
        d.inputs = FundingListingInputs({QStringLiteral(", Rekening ABP"), QStringLiteral(", Rekening Non ABP")},
                                        {QStringLiteral("Kode Kantor, No Rekening"), QStringLiteral("Kode Kantor, Nama Nasabah"),
                                         QStringLiteral("Kode Kantor, Tanggal Mulai")});
        ReportInput layout;
        layout.kind = ReportInput::Kind::Choice;
        layout.name = QStringLiteral("cb_report");
        layout.caption = QStringLiteral("Template Report");
        layout.choices = {QStringLiteral("Nominatif Deposito, Group Rekening"), QStringLiteral("Nominatif Deposito, Group Marketing"),
                          QStringLiteral("Nominatif dan Mutasi Deposito")};
        // These values, not the captions, are what the two functions below compare. The third
        // choice sends "2", which starts the balance range at "0" and picks the movements
        // template; reordering the choices means changing both functions.
        layout.values = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
        d.inputs << layout;
        d.balanceRangeTitle = QStringLiteral("Filter Saldo Deposito");
        // The movements' layout starts its range at 0.
        d.balanceRangeStartFor = [](const ReportRequest& r) {
            return r.inputs.value(QStringLiteral("cb_report")) == u"2" ? QStringLiteral("0") : QString();
        };
        // The office as the picker shows it, ", Konsolidasi" for a branch
        // with its offices, then the choices and the ranges.
        d.title = QStringLiteral("{office}{consolidatedWords}{words:cb_jenis_laporan}{words:cb_keterkaitan}{ranges}");
        d.consolidatedWords = QStringLiteral(", Konsolidasi");
        d.period = QStringLiteral(" s/d {tgl2}");
        d.officeColumn = QStringLiteral("dp.kode_kantor");
        d.rangeAlias = QStringLiteral("dp.");
        // Keeps the order of depositSteps(). The last field is true just for the step named arsip,
        // so renaming that step there would silently clear the flag.
        for (const auto& [name, sql] : funding::depositSteps())
            d.steps.push_back({name, sql, Output::None, name == u"arsip"});
        d.templateFor = [](const ReportRequest& r, const QHash<QString, QVariant>&, bool) {
            // A missing or unknown value falls through to the account layout, the same as "0".
            // Neither the query results nor the flag passed in has a say.
            const QString layoutChosen = r.inputs.value(QStringLiteral("cb_report"));
            return layoutChosen == u"1"   ? QStringLiteral("RptLapNominatifDepositoMKTTRZLV.zrpt")
                   : layoutChosen == u"2" ? QStringLiteral("RptLapNominatifDepositoMutasi.zrpt")
                                          : QStringLiteral("RptLapNominatifDepositoTRZLV.zrpt");
        };
        d.dataset = QStringLiteral("RvLapNominatifDeposito");
        d.parameters = {{QStringLiteral("flg_no_grouping"), QStringLiteral("{input:flg_no_grouping}")}};
        return d;
    }();
    return d;
}

Tfr_LapNominatifDeposito::Tfr_LapNominatifDeposito(QWidget* parent) : Tfr_FundingListing(Declaration(), parent)
{
    // Searches by object name, so the text has to equal layout.name above. findChild returns null
    // when nothing matches, and then cb_report stays null for whoever uses it.
    cb_report = findChild<QComboBox*>(QStringLiteral("cb_report"));
    nameGroupRanges(RangeKind::DepWilayah, QStringLiteral("NAMA_DEP_KODE_GROUP1"), QStringLiteral("Dep Kode Group 1"),
                    RangeKind::DepMarketing, QStringLiteral("NAMA_DEP_KODE_GROUP2"), QStringLiteral("Dep Kode Group 2"));
    resize(720, 580);
    fr_LapNominatifDeposito = this;
}

Tfr_LapNominatifDeposito::~Tfr_LapNominatifDeposito()
{
    // An older window closing after a newer one has opened must not clear the newer one's pointer.
    if (fr_LapNominatifDeposito == this)
        fr_LapNominatifDeposito = nullptr;
}
