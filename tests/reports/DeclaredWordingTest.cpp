// Goal: the reports that word their print otherwise for the whole bank
// ("*") or set their memos under a second name keep their exact titles,
// parameters and memos, for "*" and for a single office (a branch with its
// work area where the screen picks both).
// Method: each screen opened as the menu opens it, its office chosen as a
// user chooses it, and its print gathered (the rows the frame would show,
// the title, period, parameters and memos) on the reports' test bank; the
// texts compared with the ones worked out from each screen's wording.
#include "reports/loan/LapAngsuranKreditPelunasan.h"
#include "core/GetFilterLapBI.h"
#include "reports/accounting/LapBukuBesarPembantu.h"
#include "reports/accounting/LapBukuBesarPembantuArsip.h"
#include "reports/accounting/LapNeracaBI.h"
#include "reports/ledger/LapInternalAccounting.h"
#include "reports/loan/LapKreditBatal.h"
#include "reports/loan/LapNominatifAgunanKredit.h"
#include "reports/loan/LapNPL.h"
#include "reports/loan/LapRealisasiKredit.h"
#include "reports/loan/LapRealisasiKreditSHM.h"
#include "reports/loan/rules/DisbursementRules.h"
#include "core/ParamTable.h"
#include "reports/loan/LapNominatifKredit.h"
#include "reports/loan/LapNominatifKreditABSS.h"
#include "reports/loan/LapNominatifKreditPPAPDB.h"
#include "reports/loan/LapNominatifKreditPPAPWD.h"
#include "reports/loan/LapRealisasiKreditAO.h"
#include "reports/loan/LapRealisasiMB.h"
#include "core/BankClock.h"
#include "core/DateUtils.h"
#include "core/pickers/TemplateMasterData.h"
#include "tests/reports/ArchiveFixture.h"
#include "tests/reports/ReportsFixture.h"

#include <QRegularExpression>
#include <QScopeGuard>

using namespace reptest;

namespace {

// The print as the frame would make it, without showing it.
template <class Screen>
class Gathered : public Screen {
public:
    using Screen::Screen;
    // The this-> is required: gatherRun comes from a base that depends on the template parameter,
    // so an unqualified call would not be looked up there. An empty result means that no print was
    // made, and the tests stop on it.
    std::optional<ReportRun> gather() { return this->gatherRun(Output::SharedPreview); }
};

// Holds both what a print carried and what a case expects, so the two are compared field by field.
// The case table fills it by position: title, memo title, description, then the further
// parameters.
struct Wording {
    QString title;        // cJudul
    QString memoTitle;    // MemoCJudul
    QString description;  // the export's title
    // Only the names a case asks for are read. A name the print does not carry is stored as an
    // empty text, which is also what a parameter set to nothing gives.
    QHash<QString, QString> parameters;  // further parameters, by name
};

// The named parameters and memos of a print; every memo set a second time
// under `suffix` carries the same text (and is a parameter under both
// names with `asParameters`).
Wording wordingOf(const ReportRun& run, const QStringList& parameters, const QString& suffix, bool asParameters)
{
    // The loop body's braces keep the else below tied to this test. In the other branch a memo's
    // name plus "2" must not be a parameter, whatever the suffix: the officers' print has the memo
    // MemoCJudul2, but no parameter of that name.
    if (asParameters)
        for (auto it = run.memos.constBegin(); it != run.memos.constEnd(); ++it) {
            // Under its own name a memo must be a parameter with the same text, whether or not
            // that name already ends in the suffix.
            EXPECT_EQ(run.parameters.value(it.key()).toString(), it.value()) << it.key().toStdString();
            // Second names are skipped here, since with the suffix "2" the memo MemoCJudul2 would
            // otherwise be looked up as MemoCJudul22.
            if (!it.key().endsWith(suffix))
                EXPECT_EQ(run.parameters.value(it.key() + suffix).toString(), it.value()) << it.key().toStdString();
        }
    else
        for (auto it = run.memos.constBegin(); it != run.memos.constEnd(); ++it)
            EXPECT_FALSE(run.parameters.contains(it.key() + u'2')) << it.key().toStdString();
    // From here the texts are only collected. The comparison is left to the caller, which knows
    // what its case expects.
    Wording w;
    w.title = run.parameters.value(QStringLiteral("cJudul")).toString();
    w.memoTitle = run.memos.value(QStringLiteral("MemoCJudul"));
    w.description = run.description;
    for (const QString& p : parameters)
        w.parameters.insert(p, run.parameters.value(p).toString());
    // A suffix demands a twin for each memo; an empty one demands that there is none, so a report
    // that starts or stops doubling its memos fails either way.
    if (!suffix.isEmpty()) {
        for (auto it = run.memos.constBegin(); it != run.memos.constEnd(); ++it) {
            // Only first names are walked. Their twins are reached by adding the suffix, so
            // MemoCJudul leads to MemoCJudul2 and MemoCJudul2 itself is passed over.
            if (it.key().endsWith(suffix))
                continue;
            // Presence is checked apart from the text because value() gives an empty string for a
            // missing key, which would equal a memo that is itself empty.
            EXPECT_TRUE(run.memos.contains(it.key() + suffix)) << it.key().toStdString();
            EXPECT_EQ(run.memos.value(it.key() + suffix), it.value()) << it.key().toStdString();
        }
    } else {
        // Without a suffix the names are tried with a literal "2": a print with MemoCPeriode must
        // not also carry MemoCPeriode2.
        for (auto it = run.memos.constBegin(); it != run.memos.constEnd(); ++it)
            EXPECT_FALSE(run.memos.contains(it.key() + u'2')) << it.key().toStdString();
    }
    return w;
}

// Adds nothing to the test bank's fixture but a suite name of its own, under which both tests
// below run.
class DeclaredWording : public ReportsDb {};

// One row of the first test's table. The rows are filled by position, so a new field belongs at
// the end with a default, or each row has to change.
struct WordingCase {
    // Shown with each failure of the row, through SCOPED_TRACE in the loop.
    const char* name;
    // Opens the screen with the office chosen and gathers its print.
    std::function<std::optional<ReportRun>()> print;
    // The further parameters to read from the print. A name used in expected.parameters must be
    // listed here too, or it is compared as an empty text.
    QStringList parameters;
    // What is added to a memo's name to form its second name; empty where the print must have no
    // second names.
    QString memoSuffix;
    Wording expected;
    // Left out by the rows whose memos are not parameters under a second name. When true, each
    // memo must be a parameter under both names.
    bool memosAsParameters = false;
};

// June 2024 on the screen's date pickers.
void june(Tfr_ReportFrame& f)
{
    // The printed periods follow from these two days, as in "01 Juni 2024 s/d 30 Juni 2024" of the
    // ledger's export title. A screen passed here needs both pickers.
    f.tgl1->setDate(QDate(2024, 6, 1));
    f.tgl2->setDate(QDate(2024, 6, 30));
}

// For screens with a typed branch and a typed work area. The codes "010" and "010" give the title
// "010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA", while "001" and "*" give "001 - KANTOR
// PUSAT, Konsolidasi Area Kerja". The receipt counts for the payoff screen alone.
template <class Screen>
std::optional<ReportRun> printBranchArea(const char* branch, const char* area, const char* receipt = nullptr)
{
    Gathered<Screen> f;
    june(f);
    f.kodecabang->setText(QString::fromLatin1(branch));
    // The test calls the refresh itself, so the screen has handled the branch before the area
    // below it is filled in. The area gets the same treatment.
    f.RefreshKodeCabang();
    f.kodearea->setText(QString::fromLatin1(area));
    f.RefreshKodeArea();
    // With if constexpr the line is dropped for other screens, which therefore compile without a
    // no_bukti field. The test is on Screen, not on the type of f, which is Gathered<Screen>. A
    // null receipt becomes an empty text.
    if constexpr (std::is_same_v<Screen, Tfr_LapAngsuranKreditPelunasan>)
        f.no_bukti->setText(QString::fromLatin1(receipt ? receipt : ""));
    return f.gather();
}

// This screen has one office field and no work area, so its title is "010 - CABANG GARUT" without
// the area part that the branch screens add.
std::optional<ReportRun> printCancelled(const char* office)
{
    Gathered<Tfr_lap_kredit_batal> f;
    june(f);
    f.kodekantor->setText(QString::fromLatin1(office));
    f.RefreshKodeKantor();
    return f.gather();
}

// The ledger's office and consolidation, every account, over June.
void chooseLedger(Tfr_LapBukuBesarPembantu& f, const char* office, bool consolidated)
{
    // The parameter is the live ledger's class, so the archive's ledger, which derives from it, is
    // filled in by the same steps and the two can be held to the same texts.
    f.kodekantor->setText(QString::fromLatin1(office));
    f.RefreshKodeKantor();
    // Enabled and set after the refresh, so the value the case wants stands whatever state the
    // refresh left the box in.
    f.flg_konsolidasi->setEnabled(true);
    // Ticked, it adds ", Konsolidasi" to a single office's name. The whole-bank rows tick it as
    // well and still expect the one word "Konsolidasi".
    f.flg_konsolidasi->setChecked(consolidated);
    // The star reaches the export title as "Kode Perkiraan : *", followed by an empty account
    // name, as no single account is chosen.
    f.kd_perk->setText(QStringLiteral("*"));
    june(f);
}

// Opens a fresh screen for each print, so no choice made for one case can carry over into the
// next.
std::optional<ReportRun> printLedger(const char* office, bool consolidated)
{
    Gathered<Tfr_LapBukuBesarPembantu> f;
    chooseLedger(f, office, consolidated);
    return f.gather();
}

// Here the office is a combo box, picked by the code stored with its item rather than by the text
// it shows.
std::optional<ReportRun> printOfficer(const char* office, bool consolidated)
{
    Gathered<Tfr_LapRealisasiKreditAO> f;
    june(f);
    // findData gives -1 for a code that is not in the list, which would leave the combo with
    // nothing selected, so the code has to be one of the bank's offices.
    f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QString::fromLatin1(office)));
    f.cb_kantorClick();
    // Set after the click handler has run, so the handler cannot change the value the case asked
    // for.
    f.flg_konsolidasi->setChecked(consolidated);
    return f.gather();
}

// The archive's ledger opens its archive as its print button does (the
// administrator needs no request), then gathers.
class GatheredArchivedLedger : public Gathered<Tfr_LapBukuBesarPembantuArsip> {
public:
    // beforePrint has to come first, since it opens the archive that the rows are read from. If it
    // refuses, the result is empty and the test stops there with the messages shown.
    std::optional<ReportRun> gatherOpened() { return beforePrint(Output::SharedPreview) ? gather() : std::nullopt; }
};

// Picks an archive through the screen's own dialog, then fills in the ledger as for the live one.
// The scripted answers are passed in because the dialog opens inside this function.
std::optional<ReportRun> printArchivedLedger(ztest::ScriptedAnswers& answers, const char* office, bool consolidated)
{
    GatheredArchivedLedger f;
    // Queued before the button is clicked, because the click runs the dialog to its end before it
    // returns and nothing could answer it afterwards.
    answers.nextModal([](QDialog& d) {
        // The cast is unchecked: the next modal dialog to open must be this picker. Another dialog
        // opening first would be handled as the wrong type.
        auto& picker = static_cast<Tfr_TemplateMasterData&>(d);
        picker.FormActivate();
        // The id under which the test made its archive. The first row is then taken, so the search
        // has to bring that archive to the top.
        picker.txt_search->setText(QStringLiteral("86"));
        picker.txt_searchChange();
        picker.DbGrid1->setCurrentRow(0);
        picker.bt_pilih->click();
        // The dialog's result is its Tag, read after the pick button has been clicked.
        return picker.Tag();
    });
    f.bt_arsip->click();
    // Follows the archive's choice, so the office, account and period are set last and are the
    // ones printed.
    chooseLedger(f, office, consolidated);
    return f.gatherOpened();
}

// The loan listings ask their filters first (every answer as the dialogs
// open).
template <class Screen>
std::optional<ReportRun> printListing(ztest::ScriptedAnswers& answers, const char* branch)
{
    // For listings that have a branch combo and one report date. Only tgl2 is set, and the
    // expected texts name that single day, as in "Per 30 Juni 2024".
    Gathered<Screen> f;
    f.tgl2->setDate(kReportDate);
    f.cb_cabang->setCurrentIndex(f.cb_cabang->findData(QString::fromLatin1(branch)));
    f.cb_cabangClick();
    // The dialogs open inside gather(), so their answers must be waiting before it is called.
    scriptListingDialogs(answers, {});
    return f.gather();
}

// The footer's time of day is the clock's at the print: masked.
std::optional<ReportRun> clockMasked(std::optional<ReportRun> run)
{
    // An empty run is passed through untouched, so a print that failed still reaches the caller's
    // own check. The footer is written back under the same name, which replaces it: "08:15:42"
    // becomes "hh:mm:ss" and the city, date and names around it are still compared.
    if (run)
        run->parameters.insert(QStringLiteral("cFooter"), run->parameters.value(QStringLiteral("cFooter"))
                                                              .toString()
                                                              .replace(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d:\\d\\d")),
                                                                       QStringLiteral("hh:mm:ss")));
    return run;
}

// The statements worded with the bank's day, the city, the head office's
// name and the user's office in their footer.
template <class Screen>
std::optional<ReportRun> printStatement(const char* office)
{
    // The two statement screens name their office combo differently, so the combo is looked up by
    // object name.
    Gathered<Screen> f;
    june(f);
    // The template keyword is needed because f's type depends on Screen. findChild gives null for
    // an unknown name, and the next line uses the result at once, so a further screen needs its
    // own combo name here.
    QComboBox* offices = f.template findChild<QComboBox*>(std::is_same_v<Screen, Tfr_LapNeracaBI> ? "cb_kantor" : "cb_cabang");
    offices->setCurrentIndex(offices->findData(QString::fromLatin1(office)));
    // Only the footer is masked, the one text of these statements compared here that holds the
    // time of the print.
    return clockMasked(f.gather());
}

// Prepares the bank first, then builds a table of prints and expected texts, logs in, and runs the
// rows one by one. The prints are stored as functions, so no screen opens before the loop, when
// the settings, the archive and the user are in place.
TEST_F(DeclaredWording, WholeBankAndSingleOfficeTitlesAndMemos)
{
    // The loan listings ask their filters first (every answer as the
    // dialogs open), the collateral listing its regulator grouping too.
    const auto listing = [this](const char* branch) { return printListing<Tfr_LapNominatifKredit>(answers, branch); };
    // An office listing with one more dialog than the loan listings. With "010" and consolidation
    // the title ends in ", Konsolidasi Kas", and the export title adds " - BPKB" to it.
    const auto collateral = [this](const char* office, bool consolidated) {
        Gathered<Tfr_LapNominatifAgunanKredit> f;
        f.tgl2->setDate(kReportDate);
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QString::fromLatin1(office)));
        f.cb_kantorClick();
        f.flg_konsolidasi->setChecked(consolidated);
        scriptListingDialogs(answers, {});
        // Queued after the listing's own dialogs, as it opens after them. It is confirmed as it
        // stands, with no choice changed.
        answers.nextModal([](QDialog& d) {
            static_cast<Tfr_GetFilterLapBI&>(d).bt_ok->click();
            return 0;
        });
        return f.gather();
    };
    // A listing of a branch at the report date with its choices made by
    // `choose`, every dialog answered as it opens. The listings' "without
    // grouping" box is a parameter of their layouts ("1" ticked), beside
    // the count the recap page starts from; the provision listing words
    // its period, its months and an NPL movement filter by the report kind.
    const auto listed = [this]<class Screen>(const char* branch, const std::function<void(Screen&)>& choose) {
        // The screen type is an explicit template argument that cannot be deduced from the call,
        // which is why the callers below write listed.operator()<Screen>(...).
        Gathered<Screen> f;
        f.tgl2->setDate(kReportDate);
        f.cb_cabang->setCurrentIndex(f.cb_cabang->findData(QString::fromLatin1(branch)));
        f.cb_cabangClick();
        // Runs after the branch has been handled and before anything is gathered, so the choices
        // are not disturbed by the branch's click handler.
        choose(f);
        scriptListingDialogs(answers, {});
        return f.gather();
    };
    // Differs from the plain listing above in the grouping box alone, which the print must carry
    // as flg_no_grouping "1" when ticked and "0" when not.
    const auto ungrouped = [&](const char* branch, bool noGrouping) {
        return listed.operator()<Tfr_LapNominatifKredit>(branch, [&](auto& f) { f.flg_no_grouping->setChecked(noGrouping); });
    };
    // The same two choices as for the loan listing, but on a screen whose memos have no second
    // names, so its rows leave the suffix empty.
    const auto provision = [&](const char* branch, bool noGrouping) {
        return listed.operator()<Tfr_LapNominatifKreditPPAPDB>(branch, [&](auto& f) { f.flg_no_grouping->setChecked(noGrouping); });
    };
    // In the expected texts kind 0 gives one day and empty month texts, kind 1 two weeks and kind
    // 2 two months. From 30 June 2024, kind 1 goes back seven days to 23 June, weeks 25 and 26,
    // and kind 2 goes back to "Mei-2024". Movement 2 adds "Filter NPL : NPL Baru" for kind 1 but
    // no words for kind 0.
    const auto provisionWd = [&](const char* branch, int kind, int movement) {
        return listed.operator()<Tfr_LapNominatifKreditPPAPWD>(branch, [&](auto& f) {
            f.cb_report->setCurrentIndex(kind);
            f.cb_status_npl->setCurrentIndex(movement);
        });
    };
    // Some names here are memos, read as parameters. MemoBulanLalu covers the first names and
    // MemoBulanIni2 and MemoCPeriode2 the second ones, so both sets are compared with real texts.
    const QStringList provisionParameters = {QStringLiteral("cJumlah"),       QStringLiteral("flg_no_grouping"),
                                             QStringLiteral("cPeriode"),      QStringLiteral("BULAN_LALU"),
                                             QStringLiteral("BULAN_INI"),     QStringLiteral("MemoBulanLalu"),
                                             QStringLiteral("MemoBulanIni2"), QStringLiteral("MemoCPeriode2")};
    const QStringList listingParameters = {QStringLiteral("cJumlah"), QStringLiteral("flg_no_grouping")};
    // The leading space and the closing line break belong to the expected text. This title names
    // no office, so both cancelled-loan rows share it.
    const QString cancelledExport = QStringLiteral(" Per 01 Juni 2024 s/d 30 Juni 2024\r\n");
    // One text for all six ledger rows, live and archived: the office and the consolidation show
    // in cJudul and not in the export title.
    const QString ledgerExport = QStringLiteral("Kode Perkiraan : *, Nama Perkiraan : , Periode : 01 Juni 2024 s/d 30 Juni 2024");
    // The statements' footer: the bank's city and day, the user's office
    // and name; cNamaPT the head office's name.
    const QStringList statementParameters = {QStringLiteral("cNamaPT"), QStringLiteral("cFooter")};
    // The two settings feed the statements' texts. Office 010 gives cNamaPT "CABANG GARUT", while
    // the login's office 001 gives "KANTOR PUSAT" in the footer, so a print that mixed the two up
    // would fail.
    exec(QStringLiteral("REPLACE INTO $DB.parameter (id, `value`) VALUES ('APP_KOTA_LEMBAGA', 'GARUT'), ('APP_KODE_KANTOR', '010')"));
    // The day is compared as it stands and only the time is a mask, matching what clockMasked
    // leaves in the print.
    const QString footer = QStringLiteral("GARUT, ") + LongDateId(BankNow().date()) + QStringLiteral(" hh:mm:ss, KANTOR PUSAT, ADMIN");
    const QString footerOffice = QStringLiteral("CABANG GARUT");
    // The archive's ledger reads an archive ending before the period.
    const QString archiveSuffix = QStringLiteral("arsip_wording");
    // The archive ends on 31 March 2024, before the June period the ledger prints. Its id must be
    // the one printArchivedLedger searches for.
    makeArchive(QStringLiteral("86"), archiveSuffix, QDate(2024, 3, 31), {"transaksi_master", "transaksi_detail", "perkiraan", "user"});
    // Drops the archive on each way out, including the early return of the ASSERT in the loop, so
    // it does not stay behind for other tests.
    const auto dropped = qScopeGuard([&] { dropArchive(archiveSuffix); });
    // Separators left over beside an absent part are expected as printed: all branches with
    // receipt B-02 give ", No Bukti : B-02", and the partners' page for the whole bank gives just
    // ", ". The functions capture by reference and run only within this test, while what they
    // refer to is still alive.
    const QVector<WordingCase> cases = {
        // The whole bank names no office on the cancelled loans' page.
        {"cancelled loans, whole bank", [] { return printCancelled("*"); }, {QStringLiteral("Kantor")}, QString(),
         {QStringLiteral("* - Konsolidasi"), QStringLiteral("* - Konsolidasi"), cancelledExport,
          {{QStringLiteral("Kantor"), QString()}}}},
        {"cancelled loans, one office", [] { return printCancelled("010"); }, {QStringLiteral("Kantor")}, QString(),
         {QStringLiteral("010 - CABANG GARUT"), QStringLiteral("010 - CABANG GARUT"), cancelledExport,
          {{QStringLiteral("Kantor"), QStringLiteral("010 - CABANG GARUT")}}}},
        // All branches: the payoff title names the filters only.
        {"payoffs, all branches", [] { return printBranchArea<Tfr_LapAngsuranKreditPelunasan>("*", "*"); }, {}, QString(),
         {QString(), QString(), QString(), {}}},
        {"payoffs, a branch and its area", [] { return printBranchArea<Tfr_LapAngsuranKreditPelunasan>("010", "010"); }, {},
         QString(),
         {QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA"),
          QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA"),
          QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA"), {}}},
        {"payoffs, all branches, a receipt", [] { return printBranchArea<Tfr_LapAngsuranKreditPelunasan>("*", "*", "B-02"); }, {}, QString(),
         {QStringLiteral(", No Bukti : B-02"), QStringLiteral(", No Bukti : B-02"), QStringLiteral(", No Bukti : B-02"), {}}},
        {"payoffs, a branch and its area, a receipt", [] { return printBranchArea<Tfr_LapAngsuranKreditPelunasan>("010", "010", "B-02"); }, {}, QString(),
         {QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA, No Bukti : B-02"),
          QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA, No Bukti : B-02"),
          QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA, No Bukti : B-02"), {}}},
        {"payoffs, a branch's every area", [] { return printBranchArea<Tfr_LapAngsuranKreditPelunasan>("001", "*"); }, {},
         QString(),
         {QStringLiteral("001 - KANTOR PUSAT, Konsolidasi Area Kerja"), QStringLiteral("001 - KANTOR PUSAT, Konsolidasi Area Kerja"),
          QStringLiteral("001 - KANTOR PUSAT, Konsolidasi Area Kerja"), {}}},
        // The partners' page: the whole bank names no office.
        {"partners, whole bank", [] { return printBranchArea<Tfr_LapRealisasiMB>("*", "*"); }, {}, QString(),
         {QStringLiteral(", "), QStringLiteral(", "), QStringLiteral(", "), {}}},
        {"partners, a branch and its area", [] { return printBranchArea<Tfr_LapRealisasiMB>("010", "010"); }, {}, QString(),
         {QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA, "),
          QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA, "),
          QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA, "), {}}},
        // The officers' recap page reads every memo again under a name
        // ending in "2".
        {"officers, whole bank", [] { return printOfficer("*", false); }, {}, QStringLiteral("2"),
         {QStringLiteral("* - Konsolidasi"), QStringLiteral("* - Konsolidasi"), QStringLiteral("* - Konsolidasi"), {}}},
        {"officers, one office", [] { return printOfficer("010", false); }, {}, QStringLiteral("2"),
         {QStringLiteral("010 - CABANG GARUT"), QStringLiteral("010 - CABANG GARUT"), QStringLiteral("010 - CABANG GARUT"), {}}},
        {"officers, one office consolidated", [] { return printOfficer("010", true); }, {}, QStringLiteral("2"),
         {QStringLiteral("010 - CABANG GARUT, Konsolidasi"), QStringLiteral("010 - CABANG GARUT, Konsolidasi"),
          QStringLiteral("010 - CABANG GARUT, Konsolidasi"), {}}},
        // The subsidiary ledger's page: the office's name, consolidated
        // only for a single office. (Its memo keeps the unworded pattern:
        // the report has only the shared preview, which reads cJudul.)
        {"subsidiary ledger, whole bank", [] { return printLedger("*", true); },
         {QStringLiteral("cJudul"), QStringLiteral("cSaldoAwal")}, QString(),
         {QStringLiteral("Konsolidasi"), QStringLiteral("{shown:nm_kantor}"), ledgerExport, {{QStringLiteral("cSaldoAwal"), QStringLiteral("0")}}}},
        {"subsidiary ledger, one office", [] { return printLedger("010", false); },
         {QStringLiteral("cJudul"), QStringLiteral("cSaldoAwal")}, QString(),
         {QStringLiteral("CABANG GARUT"), QStringLiteral("{shown:nm_kantor}"), ledgerExport, {{QStringLiteral("cSaldoAwal"), QStringLiteral("0")}}}},
        {"subsidiary ledger, one office consolidated", [] { return printLedger("010", true); },
         {QStringLiteral("cJudul"), QStringLiteral("cSaldoAwal")}, QString(),
         {QStringLiteral("CABANG GARUT, Konsolidasi"), QStringLiteral("{shown:nm_kantor}"), ledgerExport, {{QStringLiteral("cSaldoAwal"), QStringLiteral("0")}}}},
        // The archive's ledger words its page as the live one does.
        {"archived subsidiary ledger, whole bank", [&] { return printArchivedLedger(answers, "*", true); },
         {QStringLiteral("cJudul"), QStringLiteral("cSaldoAwal")}, QString(),
         {QStringLiteral("Konsolidasi"), QStringLiteral("{shown:nm_kantor}"), ledgerExport, {{QStringLiteral("cSaldoAwal"), QStringLiteral("0")}}}},
        {"archived subsidiary ledger, one office", [&] { return printArchivedLedger(answers, "010", false); },
         {QStringLiteral("cJudul"), QStringLiteral("cSaldoAwal")}, QString(),
         {QStringLiteral("CABANG GARUT"), QStringLiteral("{shown:nm_kantor}"), ledgerExport, {{QStringLiteral("cSaldoAwal"), QStringLiteral("0")}}}},
        {"archived subsidiary ledger, one office consolidated", [&] { return printArchivedLedger(answers, "010", true); },
         {QStringLiteral("cJudul"), QStringLiteral("cSaldoAwal")}, QString(),
         {QStringLiteral("CABANG GARUT, Konsolidasi"), QStringLiteral("{shown:nm_kantor}"), ledgerExport, {{QStringLiteral("cSaldoAwal"), QStringLiteral("0")}}}},
        {"regulator balance sheet, whole bank", [] { return printStatement<Tfr_LapNeracaBI>("*"); }, statementParameters, QString(),
         {QStringLiteral("* - Konsolidasi"), QStringLiteral("* - Konsolidasi"), QStringLiteral("* - Konsolidasi"),
          {{QStringLiteral("cNamaPT"), footerOffice}, {QStringLiteral("cFooter"), footer}}}},
        {"regulator balance sheet, one office", [] { return printStatement<Tfr_LapNeracaBI>("001"); }, statementParameters, QString(),
         {QStringLiteral("001 - KANTOR PUSAT"), QStringLiteral("001 - KANTOR PUSAT"), QStringLiteral("001 - KANTOR PUSAT"),
          {{QStringLiteral("cNamaPT"), footerOffice}, {QStringLiteral("cFooter"), footer}}}},
        {"internal statement, whole bank", [] { return printStatement<Tfr_LapInternalAccounting>("*"); }, statementParameters, QString(),
         {QStringLiteral("Cabang : * - Konsolidasi"), QStringLiteral("Cabang : * - Konsolidasi"), QStringLiteral("Per : 30 Juni 2024, * - Konsolidasi"),
          {{QStringLiteral("cNamaPT"), footerOffice}, {QStringLiteral("cFooter"), footer}}}},
        {"internal statement, one branch", [] { return printStatement<Tfr_LapInternalAccounting>("010"); }, statementParameters, QString(),
         {QStringLiteral("Cabang : 010 - CABANG GARUT"), QStringLiteral("Cabang : 010 - CABANG GARUT"), QStringLiteral("Per : 30 Juni 2024, 010 - CABANG GARUT"),
          {{QStringLiteral("cNamaPT"), footerOffice}, {QStringLiteral("cFooter"), footer}}}},
        // The listings' recap and certificate pages read every memo under
        // a name ending in "2", as parameters too.
        {"loan listing, whole bank", [&] { return listing("*"); }, {}, QStringLiteral("2"),
         {QStringLiteral("* - Konsolidasi"), QStringLiteral("* - Konsolidasi"), QStringLiteral("* - Konsolidasi"), {}}, true},
        {"loan listing, one branch", [&] { return listing("010"); }, {}, QStringLiteral("2"),
         {QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA"), QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA"), QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA"), {}}, true},
        // The asset-buying programme's listing words its print as the
        // listing does.
        {"ABSS loan listing, whole bank", [&] { return printListing<Tfr_LapNominatifKreditABSS>(answers, "*"); }, {}, QStringLiteral("2"),
         {QStringLiteral("* - Konsolidasi"), QStringLiteral("* - Konsolidasi"), QStringLiteral("* - Konsolidasi"), {}}, true},
        {"ABSS loan listing, one branch", [&] { return printListing<Tfr_LapNominatifKreditABSS>(answers, "010"); }, {}, QStringLiteral("2"),
         {QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA"), QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA"),
          QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA"), {}}, true},
        {"collateral listing, whole bank", [&] { return collateral("*", false); }, {}, QStringLiteral("2"),
         {QStringLiteral("* - Konsolidasi"), QStringLiteral("* - Konsolidasi"), QStringLiteral("* - Konsolidasi - BPKB"), {}}, true},
        {"collateral listing, one office consolidated", [&] { return collateral("010", true); }, {}, QStringLiteral("2"),
         {QStringLiteral("010 - CABANG GARUT, Konsolidasi Kas"), QStringLiteral("010 - CABANG GARUT, Konsolidasi Kas"), QStringLiteral("010 - CABANG GARUT, Konsolidasi Kas - BPKB"), {}}, true},
        {"loan listing, whole bank, without grouping", [&] { return ungrouped("*", true); }, listingParameters, QStringLiteral("2"),
         {QStringLiteral("* - Konsolidasi"), QStringLiteral("* - Konsolidasi"), QStringLiteral("* - Konsolidasi"),
          {{QStringLiteral("cJumlah"), QStringLiteral("0")}, {QStringLiteral("flg_no_grouping"), QStringLiteral("1")}}}, true},
        {"loan listing, one branch, grouped", [&] { return ungrouped("010", false); }, listingParameters, QStringLiteral("2"),
         {QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA"), QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA"),
          QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA"),
          {{QStringLiteral("cJumlah"), QStringLiteral("0")}, {QStringLiteral("flg_no_grouping"), QStringLiteral("0")}}}, true},
        {"provision listing, whole bank, without grouping", [&] { return provision("*", true); }, listingParameters, QString(),
         {QStringLiteral("* - Konsolidasi"), QStringLiteral("* - Konsolidasi"), QStringLiteral("* - Konsolidasi"),
          {{QStringLiteral("cJumlah"), QStringLiteral("0")}, {QStringLiteral("flg_no_grouping"), QStringLiteral("1")}}}},
        {"provision listing, one branch, grouped", [&] { return provision("010", false); }, listingParameters, QString(),
         {QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA"), QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA"),
          QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA"),
          {{QStringLiteral("cJumlah"), QStringLiteral("0")}, {QStringLiteral("flg_no_grouping"), QStringLiteral("0")}}}},
        {"provision listing by class, whole bank", [&] { return provisionWd("*", 0, 2); }, provisionParameters, QStringLiteral("2"),
         {QStringLiteral("* - Konsolidasi"), QStringLiteral("* - Konsolidasi"), QStringLiteral("* - Konsolidasi"),
          {{QStringLiteral("cJumlah"), QStringLiteral("0")}, {QStringLiteral("flg_no_grouping"), QStringLiteral("0")},
           {QStringLiteral("cPeriode"), QStringLiteral("Per 30 Juni 2024")}, {QStringLiteral("BULAN_LALU"), QString()},
           {QStringLiteral("BULAN_INI"), QString()}, {QStringLiteral("MemoBulanLalu"), QString()},
           {QStringLiteral("MemoBulanIni2"), QString()}, {QStringLiteral("MemoCPeriode2"), QStringLiteral("Per 30 Juni 2024")}}}, true},
        {"provision listing weekly, one branch, new NPL", [&] { return provisionWd("010", 1, 2); }, provisionParameters, QStringLiteral("2"),
         {QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA, Filter NPL : NPL Baru"), QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA, Filter NPL : NPL Baru"),
          QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA, Filter NPL : NPL Baru"),
          {{QStringLiteral("cJumlah"), QStringLiteral("0")}, {QStringLiteral("flg_no_grouping"), QStringLiteral("0")},
           {QStringLiteral("cPeriode"), QStringLiteral("Mingguan Per 23 Juni 2024 dan Per 30 Juni 2024")}, {QStringLiteral("BULAN_LALU"), QStringLiteral("Per 23 Juni 2024 (Minggu ke 25)")},
           {QStringLiteral("BULAN_INI"), QStringLiteral("Per 30 Juni 2024 (Minggu ke 26)")}, {QStringLiteral("MemoBulanLalu"), QStringLiteral("Per 23 Juni 2024 (Minggu ke 25)")},
           {QStringLiteral("MemoBulanIni2"), QStringLiteral("Per 30 Juni 2024 (Minggu ke 26)")}, {QStringLiteral("MemoCPeriode2"), QStringLiteral("Mingguan Per 23 Juni 2024 dan Per 30 Juni 2024")}}}, true},
        {"provision listing monthly, whole bank, every loan", [&] { return provisionWd("*", 2, 0); }, provisionParameters, QStringLiteral("2"),
         {QStringLiteral("* - Konsolidasi"), QStringLiteral("* - Konsolidasi"), QStringLiteral("* - Konsolidasi"),
          {{QStringLiteral("cJumlah"), QStringLiteral("0")}, {QStringLiteral("flg_no_grouping"), QStringLiteral("0")},
           {QStringLiteral("cPeriode"), QStringLiteral("Bulanan Per Mei-2024 dan Per 30 Juni 2024")}, {QStringLiteral("BULAN_LALU"), QStringLiteral("Per Mei-2024")},
           {QStringLiteral("BULAN_INI"), QStringLiteral("Per 30 Juni 2024")}, {QStringLiteral("MemoBulanLalu"), QStringLiteral("Per Mei-2024")},
           {QStringLiteral("MemoBulanIni2"), QStringLiteral("Per 30 Juni 2024")}, {QStringLiteral("MemoCPeriode2"), QStringLiteral("Bulanan Per Mei-2024 dan Per 30 Juni 2024")}}}, true},
    };
    // Must come before the loop, as the prints name this user and office: the statements' footer
    // ends in "KANTOR PUSAT, ADMIN".
    loginAs("admin", "1", "001", "001");
    for (const WordingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the answers and messages of the row before, so an unused answer cannot meet a
        // dialog of this one and a failure shows its own messages.
        answers.clear();
        const std::optional<ReportRun> run = c.print();
        // An ASSERT rather than an EXPECT, because the run is dereferenced just below. The
        // messages the screen showed are printed, as they tell why nothing was gathered.
        ASSERT_TRUE(run) << answers.messageTexts().join(u'\n').toStdString();
        const Wording w = wordingOf(*run, c.parameters, c.memoSuffix, c.memosAsParameters);
        // The texts are compared as std::string so that a failure prints them in readable form.
        EXPECT_EQ(w.title.toStdString(), c.expected.title.toStdString());
        EXPECT_EQ(w.memoTitle.toStdString(), c.expected.memoTitle.toStdString());
        EXPECT_EQ(w.description.toStdString(), c.expected.description.toStdString());
        // Walks the expected names only, so a parameter that was read but not expected is not
        // compared here.
        for (auto it = c.expected.parameters.constBegin(); it != c.expected.parameters.constEnd(); ++it)
            EXPECT_EQ(w.parameters.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
    }
}

}  // namespace

namespace {

// Every parameter and memo of a print by name, its time of day masked.
QMap<QString, QString> masked(const QHash<QString, QVariant>& texts)
{
    // Static, so the pattern is compiled once for all prints. It is applied to each text and not
    // just to the footer, as the time may stand in a memo as well.
    static const QRegularExpression time(QStringLiteral("\\d\\d:\\d\\d:\\d\\d"));
    // A sorted map, so differences are reported in the same order on each run, which a hash would
    // not promise.
    QMap<QString, QString> out;
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it)
        out.insert(it.key(), it.value().toString().replace(time, QStringLiteral("hh:mm:ss")));
    return out;
}
// The memos are held as plain strings and the parameters as variants. This overload converts the
// former, so both go through the same masking.
QMap<QString, QString> masked(const QHash<QString, QString>& texts)
{
    QHash<QString, QVariant> v;
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it)
        v.insert(it.key(), it.value());
    return masked(v);
}

// The memos every frame print sets (its footer's time masked).
QMap<QString, QString> standardMemos(const QString& title, const QString& period)
{
    // The date and the company texts are read when the function is called, so the second test logs
    // in before it builds its table.
    const QString today = LongDateId(SystemDate);
    // MemoCKota joins city and date with a bare comma, while the footer uses a comma and a space.
    // MemoCNamaPT is expected to be there and empty, which is not the same as missing.
    return {{QStringLiteral("MemoCPeriode"), period},
            {QStringLiteral("MemoCJudul"), title},
            {QStringLiteral("MemoCNamaUser"), QStringLiteral("ADMIN")},
            {QStringLiteral("MemoNamaPT"), CompanyName},
            {QStringLiteral("MemoAlamatPT"), CompanyAddress + QStringLiteral(", ") + CompanyCity + QStringLiteral(", ") + CompanyPhoneFax},
            {QStringLiteral("MemoCKota"), CompanyCity + u',' + today},
            {QStringLiteral("MemoCFooter"), QStringLiteral("ADMIN, ") + today + QStringLiteral(" hh:mm:ss")},
            {QStringLiteral("MemoCNamaPT"), QString()}};
}

// The same memos under a second name ending in "2" too.
QMap<QString, QString> doubled(const QMap<QString, QString>& memos)
{
    // Starts from a copy and walks the original, so the names just added are not doubled again:
    // MemoCJudul gives MemoCJudul2 and never MemoCJudul22.
    QMap<QString, QString> out = memos;
    for (auto it = memos.constBegin(); it != memos.constEnd(); ++it)
        out.insert(it.key() + u'2', it.value());
    return out;
}

// The standard parameters of the user, bank and footer as the NPL prints
// set them themselves.
QMap<QString, QString> nplStandardParameters()
{
    // The names differ from the memos' and so do some values: cKota is the city alone, with the
    // date in cTglIndo, where the memo MemoCKota holds both.
    const QString today = LongDateId(SystemDate);
    return {{QStringLiteral("cNamaUser"), QStringLiteral("ADMIN")},
            {QStringLiteral("NamaPT"), CompanyName},
            {QStringLiteral("AlamatPT1"), CompanyAddress + QStringLiteral(", ") + CompanyCity + QStringLiteral(", ") + CompanyPhoneFax},
            {QStringLiteral("cKota"), CompanyCity},
            {QStringLiteral("cTglIndo"), today},
            {QStringLiteral("cFooter"), QStringLiteral("ADMIN, ") + today + QStringLiteral(" hh:mm:ss")}};
}

// On a name found in both, the text of b wins. nplTexts relies on this to replace the empty period
// of the standard memos.
QMap<QString, QString> merged(QMap<QString, QString> a, const QMap<QString, QString>& b)
{
    for (auto it = b.constBegin(); it != b.constEnd(); ++it)
        a.insert(it.key(), it.value());
    return a;
}

// All the texts of one print, in contrast to Wording, which holds a chosen few. The texts below
// are built by position, so the order of these fields matters.
struct PrintTexts {
    QString description;                 // the export's title
    QMap<QString, QString> parameters;   // every parameter but the figures
    // For parameters whose value is not fixed by the test. A name listed here must not also stand
    // in parameters, as it is taken out of the print before the comparison.
    QStringList figures;                 // parameters that are figures: there, not compared
    QMap<QString, QString> memos;        // every memo
    // Each pair is the layout's file name and the report's name, in printing order.
    QVector<QPair<QString, QString>> appended;  // the reports printed after the first
    QStringList sheetTitles;             // the shared preview's further sheets' title lines
};

// Pairs a print to be made later with texts worked out when the table is built. The print chooses
// its own output, and the expected texts have to be built for the same one.
struct PrintTextsCase {
    const char* name;
    std::function<std::optional<ReportRun>()> print;
    PrintTexts expected;
};

// Compares in both directions: each expected text must be there and equal, and nothing beyond the
// expected names may appear. A report that gains a parameter or memo therefore fails until its
// expected texts are extended.
void expectPrintTexts(const ReportRun& run, const PrintTexts& expected)
{
    EXPECT_EQ(run.description.toStdString(), expected.description.toStdString());
    // A copy that can be changed, since the figures are taken out of it before the rest is
    // compared.
    QMap<QString, QString> parameters = masked(run.parameters);
    // Removing exactly one entry proves that the figure is present. It has to happen before the
    // search for unexpected names, which would otherwise report the figure.
    for (const QString& figure : expected.figures)
        EXPECT_TRUE(parameters.remove(figure) == 1) << figure.toStdString();
    for (auto it = expected.parameters.constBegin(); it != expected.parameters.constEnd(); ++it)
        EXPECT_EQ(parameters.value(it.key(), QStringLiteral("<none>")).toStdString(), it.value().toStdString()) << it.key().toStdString();
    // The opposite direction, which catches names the print carries beyond the expected ones.
    for (auto it = parameters.constBegin(); it != parameters.constEnd(); ++it)
        EXPECT_TRUE(expected.parameters.contains(it.key())) << "parameter not expected: " << it.key().toStdString();
    const QMap<QString, QString> memos = masked(run.memos);
    for (auto it = expected.memos.constBegin(); it != expected.memos.constEnd(); ++it)
        EXPECT_EQ(memos.value(it.key(), QStringLiteral("<none>")).toStdString(), it.value().toStdString()) << it.key().toStdString();
    for (auto it = memos.constBegin(); it != memos.constEnd(); ++it)
        EXPECT_TRUE(expected.memos.contains(it.key())) << "memo not expected: " << it.key().toStdString();
    // Compared as a sequence: the same reports in another order are a failure too.
    EXPECT_EQ(run.appended, expected.appended);
    QStringList sheets;
    // Only the titles are kept, since the rows of the further sheets are not part of this
    // comparison.
    for (const auto& [rows, title] : run.moreSheets)
        sheets << title;
    EXPECT_EQ(sheets, expected.sheetTitles);
}

// The print as the frame would make it for either output, without showing it.
template <class Screen>
class GatheredFor : public Screen {
public:
    using Screen::Screen;
    // Takes the output as an argument, unlike Gathered above, as the second test also gathers the
    // layout print, whose period texts and appended reports can differ.
    std::optional<ReportRun> gather(Output output) { return this->gatherRun(output); }
};

// The outstanding of an account in a print's rows ("" when not listed).
QString outstandingOf(const zsheet::DataTable& rows, const char* account)
{
    // Asks for each row as one text with its two fields joined by a bar. The part after the first
    // bar is the amount, so a row such as "R007|100000" gives "100000.00" with two decimals.
    const QStringList lines = accountRowsOf(rows, QString::fromLatin1(account), {QStringLiteral("no_rekening"), QStringLiteral("baki_debet")});
    // Checked for emptiness first, because front() on an empty list is not allowed. With several
    // rows for the account, only the first is read.
    return lines.isEmpty() ? QString() : Amount::fromText(lines.front().section(u'|', 1)).toSql(2);
}

}  // namespace

// The NPL listing, the disbursement listings with their deduction captions
// and the collateral listing (its certificate page only when there are
// certificates): every parameter and memo, the reports printed after the
// first and the further sheets' titles, for the whole bank and one office,
// in both prints, on a bank where a repayment was cancelled and entered
// again.
TEST_F(DeclaredWording, ListingsWithTheirOwnPrintTexts)
{
    // Comes first because the expected texts below are worked out while the table is built and
    // read the bank's date and company texts.
    loginAs("admin", "1", "001", "001");
    // Set before any screen of this test is opened, so all cases print on the same state of the
    // bank.
    SetParam(QStringLiteral("TGL_TUTUP_KAS"), QStringLiteral("2024-06-30"));
    // At the end of June R007 owes 200,000 less the 100,000 repaid on 10 June.
    const auto repaid = cancelledAndRedoneRepayment(QDate(2024, 6, 10), 97001);
    // The collateral listing's certificate: R007's land, only while `certified`.
    const auto certify = [](bool certified) {
        // Called with the wish of each collateral case, so the rows of the table can stand in any
        // order. Deleting when there is no such row does nothing.
        if (certified)
            exec(QStringLiteral("REPLACE INTO $DB.kre_agunan (kode_kantor, agunan_id, no_rekening_agunan, tanah_nama_pemilik, "
                                "tanah_no_shm) VALUES ('010', 'SW1', 'R007', 'PEMILIK WORDING', 'SHM-W1')"));
        else
            exec(QStringLiteral("DELETE FROM $DB.kre_agunan WHERE agunan_id = 'SW1'"));
    };
    // Takes the land away again however the test ends, as the last collateral case leaves it in
    // place.
    const auto uncertified = qScopeGuard([&] { certify(false); });
    // The deduction captions from the settings (the loan-file checklist
    // switched off), one of them set.
    const QString checklist = GetParam(QStringLiteral("SETTING_NDK_AKTIF"), QStringLiteral("YA"));
    // Both settings are read before they are overwritten. Where none is stored, the default given
    // here is what the guard below writes back.
    const QString firstCaption = GetParam(QStringLiteral("NAMA_KRE_POT_1"), QStringLiteral("Ass Motor"));
    SetParam(QStringLiteral("SETTING_NDK_AKTIF"), QStringLiteral("TIDAK"));
    // A caption unlike the default, so the test can tell a caption read from the settings from a
    // built-in one.
    SetParam(QStringLiteral("NAMA_KRE_POT_1"), QStringLiteral("ASURANSI WORDING"));
    // Runs on each way out, including the return of a failed ASSERT, so other tests find the
    // settings with their former values.
    const auto settingsBack = qScopeGuard([&] {
        SetParam(QStringLiteral("SETTING_NDK_AKTIF"), checklist);
        SetParam(QStringLiteral("NAMA_KRE_POT_1"), firstCaption);
    });

    // Filled by the print functions as a side result and checked in the loop. It has three states:
    // "<not read>" when a print does not look at the account, empty when the account is not
    // listed, and otherwise the amount.
    QString outstanding;
    const auto npl = [&](const char* branch, Output output) {
        GatheredFor<Tfr_LapNPL> f;
        f.tgl2->setDate(kReportDate);
        // An EXPECT, because an ASSERT can only be used in a function that returns nothing, and
        // this one returns the run.
        EXPECT_TRUE(chooseBranchOffice(f, branch, nullptr));
        std::optional<ReportRun> run = f.gather(output);
        if (run)
            outstanding = outstandingOf(run->rows, "R007");
        return run;
    };
    // Prints January 2024 and leaves outstanding alone, so the loop skips the amount check for
    // these rows.
    const auto disbursed = [&]<class Screen>(const char* branch, bool deductions, Output output) {
        GatheredFor<Screen> f;
        f.tgl1->setDate(QDate(2024, 1, 1));
        f.tgl2->setDate(QDate(2024, 1, 31));
        EXPECT_TRUE(chooseBranchOffice(f, branch, nullptr));
        // The box does not change the expected texts: the deduction captions are to be in the
        // print whether it is ticked or not.
        f.chk_biaya_kredit->setChecked(deductions);
        return f.gather(output);
    };
    // Sets or removes the land before the screen is opened, so whatever the screen reads already
    // fits the case.
    const auto collateral = [&](const char* office, bool certified, Output output) {
        certify(certified);
        GatheredFor<Tfr_LapNominatifAgunanKredit> f;
        f.tgl2->setDate(kReportDate);
        f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QString::fromLatin1(office)));
        f.cb_kantorClick();
        f.flg_konsolidasi->setChecked(false);
        scriptListingDialogs(answers, {});
        // The further filter dialog comes after the listing's own, so its answer is queued last.
        answers.nextModal([](QDialog& d) {
            static_cast<Tfr_GetFilterLapBI&>(d).bt_ok->click();
            return 0;
        });
        std::optional<ReportRun> run = f.gather(output);
        // With its land, R007 is a certificate row only.
        if (run && !certified)
            outstanding = outstandingOf(run->rows, "R007");
        // The conditional yields a list of its own, empty when there is no run, so the loop needs
        // no separate check for a failed print.
        for (const auto& [name, rows] : run ? run->moreDatasets : QVector<QPair<QString, zsheet::DataTable>>())
            if (certified && name.endsWith(QStringLiteral("AgunanKredit2")))
                outstanding = outstandingOf(rows, "R007");
        return run;
    };

    // The parameter starts with a space and has no "Periode", while the memo below has the word,
    // so the two need separate texts.
    const QString nplPeriod = QStringLiteral(" s/d 30 Juni 2024");
    const QString nplMemoPeriod = QStringLiteral("Periode s/d 30 Juni 2024");
    const auto nplTexts = [&](const QString& title) {
        // The order matters: the period is merged in before doubling, so MemoCPeriode2 carries
        // "Periode s/d 30 Juni 2024" too and not the empty text.
        const QMap<QString, QString> memos = doubled(merged(standardMemos(title, QString()), {{QStringLiteral("MemoCPeriode"), nplMemoPeriod}}));
        // All memos are parameters as well in this print, under both names, beside the standard
        // ones.
        QMap<QString, QString> parameters = merged(nplStandardParameters(), memos);
        parameters.insert(QStringLiteral("cJudul"), title);
        parameters.insert(QStringLiteral("cPeriode"), nplPeriod);
        // These are expected as the text "0", not as missing. The two totals named as figures
        // further down are only checked for being there.
        for (const char* zero : {"cJumlahNPL", "cBakiDebet", "cBakiDebetDPK", "cBakiDebetKL", "cBakiDebetD", "cBakiDebetM",
                                 "cJmlKreditABA", "cJmlKAP"})
            parameters.insert(QString::fromLatin1(zero), QStringLiteral("0"));
        parameters.insert(QStringLiteral("cVersiKolek"), QStringLiteral("0"));
        // The recap report is expected after the first one in both outputs, which is why nplTexts
        // takes no output.
        return PrintTexts{title, parameters, {QStringLiteral("cTotalBD"), QStringLiteral("nJmlABA")}, memos,
                          {{QStringLiteral("LapNPLRekap.zrpt"), QStringLiteral("frxLapNPLRekap")}}, {}};
    };
    // The captions as the settings give them, as parameters and as "Memo" + key.
    const QHash<QString, QString> captions = DeductionCaptions();
    // Checks that the setting made above is in force before the captions are used as the expected
    // texts of the disbursement cases.
    EXPECT_EQ(captions.value(QStringLiteral("NAMA_KRE_POT_1")), QStringLiteral("ASURANSI WORDING"));
    // The expected texts come from the same function as the captions, so an added or lost caption
    // would otherwise go unnoticed. The size is therefore tied to the fixed list plus twelve.
    EXPECT_EQ(captions.size(), 12 + int(std::size(zreport::loan::kFixedDeductionCaptions)));
    const auto disbursementTexts = [&](const QString& title, Output output) {
        // The layout print puts "Periode " before the two days and the shared preview does not.
        // The parameter and the memo carry the same text within one print.
        const QString period = output == Output::LayoutPrint ? QStringLiteral("Periode 01 Januari 2024 s/d 31 Januari 2024")
                                                             : QStringLiteral("01 Januari 2024 s/d 31 Januari 2024");
        QMap<QString, QString> memos = standardMemos(title, period);
        QMap<QString, QString> parameters = {{QStringLiteral("cJudul"), title}, {QStringLiteral("cPeriode"), period}};
        // Each caption appears twice: NAMA_KRE_POT_1 as a parameter and MemoNAMA_KRE_POT_1 as a
        // memo. Unlike in the other listings, the memos are neither doubled nor parameters here.
        for (auto it = captions.constBegin(); it != captions.constEnd(); ++it) {
            parameters.insert(it.key(), it.value());
            memos.insert(QStringLiteral("Memo") + it.key(), it.value());
        }
        return PrintTexts{title, parameters, {}, memos, {}, {}};
    };
    const auto collateralTexts = [&](const QString& title, Output output, bool certified) {
        const QMap<QString, QString> memos = doubled(standardMemos(title, QStringLiteral("Per 30 Juni 2024")));
        // Begins with all memos under both names, as they are parameters too, and then adds the
        // four that are parameters alone.
        QMap<QString, QString> parameters = memos;
        parameters.insert(QStringLiteral("cJudul"), title);
        parameters.insert(QStringLiteral("cPeriode"), QStringLiteral("Per 30 Juni 2024"));
        parameters.insert(QStringLiteral("cJumlah"), QStringLiteral("0"));
        parameters.insert(QStringLiteral("flg_no_grouping"), QStringLiteral("0"));
        const bool layout = output == Output::LayoutPrint;
        QVector<QPair<QString, QString>> appended;
        // The certificate report follows only when there is a certificate, and each output has its
        // own layout file and report name for it.
        if (certified)
            appended = {layout ? qMakePair(QStringLiteral("LapNominatifAngunanKredit2.zrpt"), QStringLiteral("frxDBLapNominatifAgunanKredit2"))
                               : qMakePair(QStringLiteral("RptLapNominatifAgunanKreditTRZLV2.zrpt"), QStringLiteral("RvLapNominatifAgunanKredit2"))};
        // The " - Sertifikat" sheet title is expected even without a certificate; only the
        // appended report depends on it. The title in cJudul has neither ending.
        return PrintTexts{title + QStringLiteral(" - BPKB"), parameters, {}, memos, appended, {title + QStringLiteral(" - Sertifikat")}};
    };
    const QString star = QStringLiteral("* - Konsolidasi");
    // Two names for the same branch: screens with a work area print this longer text, while the
    // collateral screen picks an office only and prints the next one.
    const QString garut = QStringLiteral("010 - CABANG GARUT, Area Kerja : 010 - GARUT KOTA");
    const QString garutOffice = QStringLiteral("010 - CABANG GARUT");
    // The expected texts are worked out here at once, whereas the prints wait for the loop. The
    // settings must therefore be in force before this table, and an output given to a print must
    // match the one given to its texts.
    const QVector<PrintTextsCase> cases = {
        {"NPL, whole bank", [&] { return npl("*", Output::SharedPreview); }, nplTexts(star)},
        {"NPL, one branch", [&] { return npl("010", Output::SharedPreview); }, nplTexts(garut)},
        {"NPL layout print, whole bank", [&] { return npl("*", Output::LayoutPrint); }, nplTexts(star)},
        {"NPL layout print, one branch", [&] { return npl("010", Output::LayoutPrint); }, nplTexts(garut)},
        {"disbursements, whole bank", [&] { return disbursed.operator()<Tfr_LapRealisasiKredit>("*", false, Output::SharedPreview); },
         disbursementTexts(star, Output::SharedPreview)},
        {"disbursements with deductions, one branch",
         [&] { return disbursed.operator()<Tfr_LapRealisasiKredit>("010", true, Output::SharedPreview); },
         disbursementTexts(garut, Output::SharedPreview)},
        {"disbursements layout print with deductions, whole bank",
         [&] { return disbursed.operator()<Tfr_LapRealisasiKredit>("*", true, Output::LayoutPrint); },
         disbursementTexts(star, Output::LayoutPrint)},
        {"land-title disbursements, whole bank",
         [&] { return disbursed.operator()<Tfr_LapRealisasiKreditSHM>("*", false, Output::SharedPreview); },
         disbursementTexts(star, Output::SharedPreview)},
        {"land-title disbursements layout print with deductions, one branch",
         [&] { return disbursed.operator()<Tfr_LapRealisasiKreditSHM>("010", true, Output::LayoutPrint); },
         disbursementTexts(garut, Output::LayoutPrint)},
        {"collateral, whole bank, no certificate", [&] { return collateral("*", false, Output::SharedPreview); },
         collateralTexts(star, Output::SharedPreview, false)},
        {"collateral, one office, no certificate", [&] { return collateral("010", false, Output::SharedPreview); },
         collateralTexts(garutOffice, Output::SharedPreview, false)},
        {"collateral, whole bank, a certificate", [&] { return collateral("*", true, Output::SharedPreview); },
         collateralTexts(star, Output::SharedPreview, true)},
        {"collateral, one office, a certificate", [&] { return collateral("010", true, Output::SharedPreview); },
         collateralTexts(garutOffice, Output::SharedPreview, true)},
        {"collateral layout print, one office, no certificate", [&] { return collateral("010", false, Output::LayoutPrint); },
         collateralTexts(garutOffice, Output::LayoutPrint, false)},
        {"collateral layout print, whole bank, a certificate", [&] { return collateral("*", true, Output::LayoutPrint); },
         collateralTexts(star, Output::LayoutPrint, true)},
    };
    for (const PrintTextsCase& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        // Reset for each row, so an amount read by an earlier print is not taken for this one's.
        outstanding = QStringLiteral("<not read>");
        const std::optional<ReportRun> run = c.print();
        // Stops the test before the run is used. The guards above still remove the land and put
        // the settings back.
        ASSERT_TRUE(run) << answers.messageTexts().join(u'\n').toStdString();
        // Done before the amount check, so differing texts and a wrong amount are both reported
        // for the same row. Counting the cancelled 100,000 as a payment too would bring R007 to
        // 0.00, and missing the second entry would leave 200000.00.
        expectPrintTexts(*run, c.expected);
        // The cancelled entry and its mirror are no payment: R007 owes
        // 600,000 less 400,000 and the 100,000 entered again.
        if (outstanding != u"<not read>")
            EXPECT_EQ(outstanding.toStdString(), "100000.00");
    }
}
