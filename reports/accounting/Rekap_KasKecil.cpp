#include "reports/accounting/Rekap_KasKecil.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "reports/accounting/RincianKas.h"

namespace {

// The day's lines of the chosen user ("*": every user).
const QString kDayAndUser = QStringLiteral("tm.tgl_trans = :tgl1{user}");

}  // namespace

const ReportDeclaration& Tfr_Rekap_KasKecil::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_Rekap_KasKecil");
        c.caption = QStringLiteral("Laporan Rekap Kas Kecil");
        c.dates = DateMode::Single;
        c.outputs = Output::SharedPreview;
        c.exitName = "bt_close";
        c.exitCaption = QStringLiteral("Batal");
        c.printEmpty = true;
        // One user's day: light enough for the main server, where the
        // balance routine is.
        c.readOnReplica = false;
        c.workTables = {{QStringLiteral("MyT"), QStringLiteral("LIKE rincian_kasir")}};
        d.multiWindowTicked = true;
        ReportInput user;
        user.kind = ReportInput::Kind::Choice;
        user.name = QStringLiteral("cb_user_teller");
        user.caption = QStringLiteral("User Teller");
        user.choices = {QStringLiteral("* - Semua")};
        user.values = {QStringLiteral("*")};
        user.choicesSql = QStringLiteral(
            "SELECT user_id, CONCAT(UPPER(nama), ' - ', user_id) AS nama_user FROM {DbName}.`user` "
            "WHERE user_id <> '0' AND IFNULL(kode_perk_kas, '') <> '' ORDER BY nama_user");
        d.inputs = {user};
        d.title = QStringLiteral("Laporan Rekap Kas Kecil");
        d.period = QStringLiteral("{tgl1}");
        d.exportUntitled = true;
        // The balances' step sets cSaldoAwal and cTotal; "0" stands while it
        // gives no row.
        d.parameters = {{QStringLiteral("Tgl"), QStringLiteral("{tgl1}")},
                        {QStringLiteral("cUser"), QStringLiteral("{user}")},
                        {QStringLiteral("cSaldoAwal"), QStringLiteral("0")},
                        {QStringLiteral("cTotal"), QStringLiteral("0")}};
        d.steps = {
            {QStringLiteral("main"),
             QStringLiteral("SELECT tm.no_bukti, tm.uraian, td.kredit, td.debet "
                            "FROM {DbName}.transaksi_detail td LEFT JOIN {DbName}.transaksi_master tm ON tm.trans_id = td.master_id "
                            "WHERE td.kode_perk = '1010102' AND ")
                 + kDayAndUser + QStringLiteral(" ORDER BY tm.no_bukti, td.trans_id")},
            // The logged-in user's cash account: its balance at the end of
            // the day before, and after the day's lines of the same user
            // condition.
            {QStringLiteral("saldo"),
             QStringLiteral("SELECT s.awal AS cSaldoAwal, s.awal - IFNULL((SELECT SUM(td.kredit - td.debet) "
                            "FROM {DbName}.transaksi_detail td JOIN {DbName}.transaksi_master tm ON tm.trans_id = td.master_id "
                            "WHERE td.kode_perk = :kode_perk_kas AND ")
                 + kDayAndUser
                 + QStringLiteral("), 0) AS cTotal FROM (SELECT IFNULL({DbName}.AccPerkiraanGetSaldoByTanggal(:kode_perk_kas, "
                                  "DATE_SUB(:tgl1, INTERVAL 1 DAY)), 0) AS awal) s"),
             Output::None, true},
            // The cash counted before the print.
            {QStringLiteral("RVRincianKas"), QStringLiteral("SELECT * FROM {workTable} ORDER BY TYPE,id")},
        };
        d.fragments = [](const ReportRequest& r) {
            QHash<QString, QString> f;
            f.insert(QStringLiteral("user"), r.inputs.value(QStringLiteral("cb_user_teller")) == u"*"
                                                 ? QString()
                                                 : QStringLiteral(" AND tm.userid = :cb_user_teller"));
            return f;
        };
        d.templateFile = QStringLiteral("RVRekapKasKecil.zrpt");
        d.dataset = QStringLiteral("RVKasKecil");
        return d;
    }();
    return d;
}

Tfr_Rekap_KasKecil::Tfr_Rekap_KasKecil(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    cb_user_teller = findChild<QComboBox*>(QStringLiteral("cb_user_teller"));
    setGivenValue(QStringLiteral("kode_perk_kas"), KodePerkKas);
    // The count table starts as a copy of the denominations.
    FillCountTable(workTable(0));
}

bool Tfr_Rekap_KasKecil::beforePrint(Output)
{
    // The count first: a cancelled count prints nothing.
    return CountCash(this, workTable(0));
}

std::optional<ReportRun> Tfr_Rekap_KasKecil::gatherRun(Output output)
{
    setGivenValue(QStringLiteral("kode_perk_kas"), KodePerkKas);
    std::optional<ReportRun> run = Tfr_DeclaredReport::gatherRun(output);
    // An empty day still prints one line, blank with zero amounts.
    if (run && run->rows.rowCount() == 0)
        run->rows.addRow({QString(), QString(), QStringLiteral("0"), QStringLiteral("0")});
    return run;
}

void Tfr_Rekap_KasKecil::previewShown(Output, Tfr_FormPreview& preview)
{
    // The preview of this recap is named after the count it closes with,
    // and offers the first export button rather than the second.
    preview.setWindowTitle(QStringLiteral("Print Preview - Rincian Kas"));
    preview.bt_export_xls->show();
    preview.bt_export_xls2->hide();
}
