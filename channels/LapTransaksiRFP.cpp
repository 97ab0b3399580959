/*
 * Declares the RFP transaction report, with its filters, heading, statement and print template,
 * and adds a button that writes a bulk transfer sheet. The base class builds the window from
 * Declaration(); the constructor then looks up the created inputs by name. Both outputs reuse the
 * same WHERE fragments, so the printed report and the ordinary transfer sheet select by the same
 * inputs. Ticking "Produk Lanto" switches the transfer sheet to other views, with period and
 * office as its only filter.
 */
#include "channels/LapTransaksiRFP.h"

#include <QCheckBox>

namespace {

// The period and office of both sheets; the request sheet adds the kind,
// the user and the status.
const QString kPeriodOffice = QStringLiteral(" WHERE request_date >= :tgl1 AND request_date <= :tgl2{office}");
// Each condition switches itself off for its "all" value: '' for the kind, '*' for the status,
// either one for the user. With status '6' and the rest on all, just the rows with payment_status
// 6 remain. The text begins with a space and AND because it is appended to kPeriodOffice.
const QString kRequestChoice = QStringLiteral(
    " AND (:cb_jenis_transaksi = '' OR deskripsi_trans = :cb_jenis_transaksi)"
    " AND (:status = '*' OR payment_status = :status)"
    " AND (:cb_user_id IN ('*', '') OR request_by = :cb_user_id)");

}  // namespace

// Built once on first use and shared by each window of the report; bt_excel_mcmClick() reads the
// title from it again.
const ReportDeclaration& Tfr_LapTransaksiRFP::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapTransaksiRFP");
        c.caption = QStringLiteral("Laporan Transaksi RFP");
        c.office = zreport::OfficeShape::C;
        c.star = zreport::StarMeans::WholeBank;
        c.dates = DateMode::Period;
        c.outputs = Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintName = "bt_cetak";
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Transaksi RFF");
        c.exportStampNow = true;
        d.multiWindowTicked = true;

        ReportInput kind;
        kind.kind = ReportInput::Kind::Choice;
        kind.name = QStringLiteral("cb_jenis_transaksi");
        kind.caption = QStringLiteral("Jenis Transaksi");
        // "Semua" is the fixed first entry, and its empty value drops the kind condition. The
        // other kinds come from the table, which supplies the same column as value and as shown
        // text.
        kind.choices = {QStringLiteral("Semua")};
        kind.values = {QString()};
        kind.choicesSql = QStringLiteral("SELECT DESKRIPSI_TRANS, DESKRIPSI_TRANS FROM {DbName}.rff_kode_trans");
        kind.words = QStringLiteral(",Jenis Transaksi : {value}");
        ReportInput user = RequestingUserInput();
        ReportInput state;
        state.kind = ReportInput::Kind::Choice;
        state.name = QStringLiteral("status");
        state.caption = QStringLiteral("Status");
        state.choices = {QStringLiteral("* - KONSOLIDASI"),
                         QStringLiteral("0 - ON QUEUE"),
                         QStringLiteral("1 - ON PROCESS PENGAJUAN"),
                         QStringLiteral("2 - APPROVE PENGAJUAN"),
                         QStringLiteral("3 - RECEIVED"),
                         QStringLiteral("4 - ON PROCESS PEMBAYARAN"),
                         QStringLiteral("5 - APPROVE PEMBAYARAN"),
                         QStringLiteral("6 - DONE"),
                         QStringLiteral("7 - RETURN"),
                         QStringLiteral("8 - REJECT"),
                         QStringLiteral("9 - DELETE")};
        // The first character of each caption is the value that is filtered on: "6 - DONE" gives
        // "6" and "* - KONSOLIDASI" gives "*". A new status therefore needs a one-character code
        // in front.
        for (const QString& s : state.choices)
            state.values << s.left(1);
        state.allValue = QStringLiteral("*");
        state.words = QStringLiteral(",Status : {shown}");
        // Not a parameter of the statement below, so ticking it leaves the printed report
        // unchanged; bt_excel_mcmClick() reads the box directly.
        ReportInput lanto;
        lanto.kind = ReportInput::Kind::Check;
        lanto.name = QStringLiteral("flg_ProdukLanto");
        lanto.caption = QStringLiteral("Produk Lanto");
        lanto.defaultValue = QStringLiteral("0");
        d.inputs = {kind, user, state, lanto};

        d.title = QStringLiteral("{office}{consolidatedWords}{words:cb_jenis_transaksi}{words:status}{words:cb_user_id}");
        d.consolidatedWords = QStringLiteral(", Konsolidasi");
        d.period = QStringLiteral("Periode {tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("kode_kantor");
        // The pieces are joined as plain text, each bringing its own leading space.
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral("SELECT * FROM {DbName}.view_report_rfp") + kPeriodOffice + kRequestChoice + QStringLiteral(" ORDER BY id")}};
        d.templateFile = QStringLiteral("LapTransaksiRFP.zrpt");
        d.dataset = QStringLiteral("frxDBLapTransaksiRFP");
        return d;
    }();
    return d;
}

// The lookups depend on the input names in Declaration(). Renaming one there without changing it
// here leaves a null pointer, and flg_ProdukLanto is used immediately.
Tfr_LapTransaksiRFP::Tfr_LapTransaksiRFP(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    cb_jenis_transaksi = findChild<QComboBox*>(QStringLiteral("cb_jenis_transaksi"));
    cb_user_id = findChild<QComboBox*>(QStringLiteral("cb_user_id"));
    status = findChild<QComboBox*>(QStringLiteral("status"));
    flg_ProdukLanto = findChild<QCheckBox*>(QStringLiteral("flg_ProdukLanto"));
    flg_ProdukLanto->setToolTip(QStringLiteral("Produk Lanto"));
    bt_excel_mcm = new QPushButton(QStringLiteral("Excel MCM"), this);
    bt_excel_mcm->setObjectName(QStringLiteral("bt_excel_mcm"));
    // Keeps Enter in a filter field from pressing this button and starting an export.
    bt_excel_mcm->setAutoDefault(false);
    buttonRow()->insertWidget(1, bt_excel_mcm);
    connect(bt_excel_mcm, &QPushButton::clicked, this, &Tfr_LapTransaksiRFP::bt_excel_mcmClick);
}

void Tfr_LapTransaksiRFP::bt_excel_mcmClick()
{
    // The LANTO programme's transfers are chosen by period and office only,
    // and titled by the office.
    const bool lanto = flg_ProdukLanto->isChecked();
    // The base name picks a pair of views: ticked gives view_report_lanto_mcm_detail and
    // view_report_lanto_mcm_header, unticked the same pair under view_report_rfp. The amount
    // column, the filter and the title below switch on the same flag, so the four have to be
    // changed together.
    const QString view = lanto ? QStringLiteral("view_report_lanto") : QStringLiteral("view_report_rfp");
    writeBulkTransferSheet({view + QStringLiteral("_mcm_detail"), view + QStringLiteral("_mcm_header"),
                            lanto ? QStringLiteral("transfer_debitur") : QStringLiteral("jumlah"),
                            // In a steady order: the requests by id, the transfers by account.
                            lanto ? kPeriodOffice + QStringLiteral(" ORDER BY A") : kPeriodOffice + kRequestChoice + QStringLiteral(" ORDER BY id"),
                            // Each line carries its amount to the cent, and the
                            // header's total is what the lines add up to.
                            true, QStringLiteral("Laporan MCM RFP"),
                            QStringLiteral("Laporan Transaksi RFP"),
                            wording(lanto ? QStringLiteral("{office}{consolidatedWords}") : Declaration().title), 2});
}
