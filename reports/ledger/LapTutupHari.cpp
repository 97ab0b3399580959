/*
 * Declares the closing log report as data: its inputs, heading and one SQL statement are described
 * in Declaration, and the base class Tfr_DeclaredReport is built from that. The constructor then
 * only picks up the controls by name, and fr_LapTutupHari points to the screen opened last. The
 * input names tie the parts together, since the statement, the title and the constructor all refer
 * to them.
 */
#include "reports/ledger/LapTutupHari.h"

#include "core/MenuCommands.h"

Tfr_LapTutupHari::Tfr_LapTutupHari(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // Second names for controls of the base class; no new widgets are made.
    Deskripsikantor = Deskripsi;
    bt_Searchkantor = bt_SearchTransaksi;
    // The search goes by object name and gives null when nothing matches, so the text must stay
    // equal to the input's name in Declaration.
    cb_jenis_transaksi = findChild<QComboBox*>(QStringLiteral("cb_jenis_transaksi"));
    cb_user_id = findChild<QComboBox*>(QStringLiteral("cb_user_id"));
    fr_LapTutupHari = this;
}

Tfr_LapTutupHari::~Tfr_LapTutupHari()
{
    // Cleared only by the screen it points to: if a second screen was opened before the first is
    // destroyed, the pointer keeps the second.
    if (fr_LapTutupHari == this)
        fr_LapTutupHari = nullptr;
}

const ReportDeclaration& Tfr_LapTutupHari::Declaration()
{
    // Built once, at the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapTutupHari");
        c.caption = QStringLiteral("Laporan EOD");
        // One office, a branch with its cash offices (the box, offered for a
        // branch), or "*": every office for IT, ACCOUNTING and PUSAT, the
        // offices of his own branch for any other user (those his picker
        // lists).
        c.office = zreport::OfficeShape::C;
        c.star = zreport::StarMeans::VisibleOffices;
        c.officeNameName = "Deskripsikantor";
        c.officeButtonName = "bt_Searchkantor";
        c.dates = DateMode::Period;
        c.dateCaption = QStringLiteral("Periode");
        c.outputs = Output::SharedPreview | Output::Designer;
        c.previewModal = true;
        c.previewSheetExport = true;
        c.exportPrefix = QStringLiteral("Laporan Tutup Hari");
        c.exportStampNow = true;
        c.readOnReplica = true;
        ReportInput kind;
        kind.kind = ReportInput::Kind::Choice;
        kind.name = QStringLiteral("cb_jenis_transaksi");
        kind.caption = QStringLiteral("Jenis Transaksi");
        kind.choices = {QStringLiteral("ALL"), QStringLiteral("MANUAL"), QStringLiteral("OTOMATIS")};
        // Matched to the choices by place: "ALL" stands for the empty text, which switches off the
        // filter on tipe in the statement.
        kind.values = {QString(), QStringLiteral("MANUAL"), QStringLiteral("OTOMATIS")};
        kind.defaultValue = QStringLiteral("ALL");
        kind.words = QStringLiteral(",Jenis Transaksi : {value}");
        ReportInput user;
        user.kind = ReportInput::Kind::Choice;
        user.name = QStringLiteral("cb_user_id");
        user.caption = QStringLiteral("User ID");
        user.choices = {QStringLiteral("* - Semua")};
        user.values = {QString()};
        user.choicesSql = QStringLiteral("SELECT `user`, CONCAT(UPPER(nama), ' - ', user_id) AS tampil FROM {DbName}.`user` "
                                      "WHERE user_id<>'0' ORDER BY tampil");
        user.words = QStringLiteral(",User ID : {shown}");
        d.inputs = {kind, user};
        d.consolidatedWords = QStringLiteral(", Konsolidasi");
        d.title = QStringLiteral("{office}{consolidatedWords}{words:cb_jenis_transaksi}{words:cb_user_id}");
        d.period = QStringLiteral("Periode {tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("kode_kantor");
        // Both dates are included. {office} stands directly against :tgl2, so the text put there
        // must bring its own blank and AND. Each choice is compared with '' first: empty keeps all
        // rows, "MANUAL" only those with that tipe.
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral("SELECT * FROM {DbName}.view_log_tutup_hari WHERE tgl_pembukuan BETWEEN :tgl1 AND :tgl2{office} "
                                   "AND (:cb_jenis_transaksi = '' OR tipe = :cb_jenis_transaksi) "
                                   "AND (:cb_user_id = '' OR userid = :cb_user_id) "
                                   "ORDER BY tgl_pembukuan, kode_kantor ASC")}};
        d.templateFile = QStringLiteral("LapTutupHari.zrpt");
        d.dataset = QStringLiteral("MyQLapEOD");
        return d;
    }();
    return d;
}

void RegisterClosingLogCommand()
{
    // Opened from the monitor as before, without a right of its own.
    MenuCommand report = ScreenMenuCommand<Tfr_LapTutupHari>("Mfr_LapTutupHari");
    // Set before the command is registered, so that it is registered without the check.
    report.rightCheck = false;
    RegisterMenuCommand(report);
}
