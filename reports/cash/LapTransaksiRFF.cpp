/*
 * Builds the RFF report from one declaration and gives the same selection a second way out. The
 * base class turns the declared inputs into controls, which the constructor looks up by name. Both
 * the printed step, over view_report_rff, and the bulk-transfer button, over its own detail and
 * header views, use kSelection, so a filter changed there changes both. The input names, the
 * placeholders in kSelection and the findChild calls have to stay the same words.
 */
#include "reports/cash/LapTransaksiRFF.h"

namespace {

// The selection, shared by the print and the bulk-transfer sheet: the
// period, the office scope, and the kind, status and requester chosen.
const QString kSelection = QStringLiteral(
    " WHERE request_date BETWEEN :tgl1 AND :tgl2{office}"
    " AND (:cb_jenis_transaksi = '' OR deskripsi_trans = :cb_jenis_transaksi)"
    " AND (:status = '' OR request_status = :status)"
    " AND (:cb_user_id IN ('*', '') OR request_by = :cb_user_id)");

}  // namespace

const ReportDeclaration& Tfr_LapTransaksiRFF::Declaration()
{
    // Built once, on the first call, and shared by the later ones, so nothing that differs between
    // windows or users belongs in it.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapTransaksiRFF");
        c.caption = QStringLiteral("Laporan Transaksi RFF");
        c.office = zreport::OfficeShape::C;
        // "*" is every office, for every user.
        c.star = zreport::StarMeans::WholeBank;
        c.dates = DateMode::Period;
        c.outputs = Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintName = "bt_cetak";
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Transaksi RFF");
        c.exportStampNow = true;
        // The requests are read where the workflow writes them.
        c.readOnReplica = false;

        ReportInput kind;
        kind.kind = ReportInput::Kind::Choice;
        kind.name = QStringLiteral("cb_jenis_transaksi");
        kind.caption = QStringLiteral("Jenis Transaksi");
        kind.choices = {QStringLiteral("Semua")};
        kind.values = {QString()};
        // The description is selected twice, as value and as caption: kSelection compares
        // deskripsi_trans, so the value has to be the description, not the code. kode_trans serves
        // only for the order.
        kind.choicesSql = QStringLiteral("SELECT deskripsi_trans, deskripsi_trans FROM {DbName}.rff_kode_trans ORDER BY kode_trans");
        kind.words = QStringLiteral(",Jenis Transaksi : {value}");
        ReportInput user = RequestingUserInput();
        ReportInput state;
        state.kind = ReportInput::Kind::Choice;
        state.name = QStringLiteral("status");
        state.caption = QStringLiteral("Status");
        state.choices = {QStringLiteral("ALL"), QStringLiteral("ON QUEUE"), QStringLiteral("ON PROCESS"), QStringLiteral("APPROVED"),
                         QStringLiteral("DONE"), QStringLiteral("REJECT"), QStringLiteral("RETURN")};
        // Paired with the captions by position, so a status added to one list goes at the same
        // place in the other. ALL stands over an empty value, which the status test in kSelection
        // lets through for every line.
        state.values = {QString(), QStringLiteral("ON QUEUE"), QStringLiteral("ON PROCESS"), QStringLiteral("APPROVED"),
                        QStringLiteral("DONE"), QStringLiteral("REJECT"), QStringLiteral("RETURN")};
        state.words = QStringLiteral(",Status : {value}");
        d.inputs = {kind, user, state};

        // Each {words:...} finds its input by name, so this order need not follow d.inputs. The
        // words bring their own leading comma because nothing stands between the placeholders
        // here.
        d.title = QStringLiteral("{office}{consolidatedWords}{words:cb_jenis_transaksi}{words:status}{words:cb_user_id}");
        d.consolidatedWords = QStringLiteral(", Konsolidasi");
        d.period = QStringLiteral("Periode {tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("kode_kantor");
        d.steps = {{QStringLiteral("main"), QStringLiteral("SELECT * FROM {DbName}.view_report_rff") + kSelection + QStringLiteral(" ORDER BY id")}};
        d.templateFile = QStringLiteral("LapTransaksiRFF.zrpt");
        d.dataset = QStringLiteral("frxDBLapTransaksiRFF");
        return d;
    }();
    return d;
}

Tfr_LapTransaksiRFF::Tfr_LapTransaksiRFF(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // The base constructor has already made these controls from d.inputs; a name that matches none
    // of them would leave the pointer null.
    cb_jenis_transaksi = findChild<QComboBox*>(QStringLiteral("cb_jenis_transaksi"));
    cb_user_id = findChild<QComboBox*>(QStringLiteral("cb_user_id"));
    status = findChild<QComboBox*>(QStringLiteral("status"));
    bt_excel_mcm = new QPushButton(QStringLiteral("Excel MCM"), this);
    bt_excel_mcm->setObjectName(QStringLiteral("bt_excel_mcm"));
    bt_excel_mcm->setAutoDefault(false);
    buttonRow()->insertWidget(1, bt_excel_mcm);
    connect(bt_excel_mcm, &QPushButton::clicked, this, &Tfr_LapTransaksiRFF::bt_excel_mcmClick);
}

void Tfr_LapTransaksiRFF::bt_excel_mcmClick()
{
    // Each line's amount rounded to whole rupiah, as the partner pays it.
    writeBulkTransferSheet({QStringLiteral("view_report_rff_mcm_detail"), QStringLiteral("view_report_rff_mcm_header"),
                            QStringLiteral("jumlah"), kSelection, true, QStringLiteral("Laporan MCM RFF"),
                            QStringLiteral("Laporan Transaksi RFF"), wording(Declaration().title)});
}
