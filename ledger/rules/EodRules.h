#pragma once
// The end of day's plain rules: which days a closing covers and where the
// business date goes next, how the control panel's figures decide whether
// a branch may be closed, the difference report's lines, the texts of the
// notices the check and the closing send, and the dates the end-of-day
// monitor expects. Values go in and come out; holidays are asked through a
// callback so that nothing here reads a setting.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace ledger::rules {

using HolidayTest = std::function<bool(const QDate&)>;

// ---- The closing range --------------------------------------------------

// How many non-working days follow the date and close with it: a Saturday
// always takes its Sunday, then every further day the holiday test marks.
int FollowingDaysOff(const QDate& date, const HolidayTest& isHoliday);

// "Cek Proses tutup hari tgl 02 Maret 2024 s/d 03 Maret 2024" for a
// Saturday, else "<lead words> s/d tgl <last day>".
QString RangeText(const QDate& date, int daysOff, const QString& leadWords);
inline const QString CheckLeadWords = QStringLiteral("Cek Proses tutup hari");
inline const QString ClosingLeadWords = QStringLiteral("Proses tutup hari");

// The range's last day is the month's last day (the day numbers agree).
bool RangeEndsOnMonthEnd(const QDate& date, int daysOff);
// The range closes the date's month: it ends on the month end or in a later
// month.
bool RangeClosesMonth(const QDate& date, int daysOff);
// " dan sekaligus tutup bulan <month>" when the range ends on the month
// end, else empty.
QString MonthClosingSuffix(const QDate& date, int daysOff);
// The closing's final information.
QString ClosingFinishedMessage(const QDate& date, int daysOff);

// What a closing writes and where the business date goes.
struct ClosingPlan {
    QDate lastClosedDay;          // date + daysOff
    QDate nextBusinessDate;       // the day after it
    bool writesClosingDate = false;   // the range does not end before the business date
    std::optional<QDate> monthEnd;    // the month end to record, when due
};
// A head-office closing: the closing keys only when the range does not end
// before the business date; the month end only then, while the automatic
// month end is off and the range closes the month.
ClosingPlan PlanBranchClosing(const QDate& date, int daysOff, const QDate& businessDate, bool automaticMonthEnd);
// A cash office's closing: its closing date and the business date move
// forward only; a range that ends on or before the stored closing date
// writes nothing.
ClosingPlan PlanCashOfficeClosing(const QDate& date, int daysOff, const QDate& storedClosingDate);

// "dd/MM/yyyy", as the closing-date settings hold a date.
QString ClosingDateText(const QDate& date);

// ---- The control panel's figures ------------------------------------------

// The seventeen rows of the panel, in its order.
enum class EodRow {
    Tab, Dep, Kre, Bmhd, Provisi, Adm, Biaya, Pyad, Wo, Ayda, Aba, Abp, BmhdAbp, Ati, Hak, Ppka, Pbyd
};
constexpr int EodRowCount = 17;
constexpr std::array<EodRow, EodRowCount> AllEodRows = {
    EodRow::Tab, EodRow::Dep, EodRow::Kre, EodRow::Bmhd, EodRow::Provisi, EodRow::Adm,
    EodRow::Biaya, EodRow::Pyad, EodRow::Wo, EodRow::Ayda, EodRow::Aba, EodRow::Abp,
    EodRow::BmhdAbp, EodRow::Ati, EodRow::Hak, EodRow::Ppka, EodRow::Pbyd};

struct EodRowInfo {
    const char* suffix;      // of the field names: jml_nominatif_<suffix>
    const char* caption;     // the panel's row label
    const char* mailLabel;   // "Jumlah <label> :" in the notices
};
const EodRowInfo& RowInfo(EodRow row);

struct EodFigures {
    std::array<Amount, EodRowCount> nominatif{};
    std::array<Amount, EodRowCount> neraca{};
    Amount kasKecil, kasTeller, rab;
    Amount aktiva, pasiva, pendapatan, biaya;

    Amount& nominatifOf(EodRow r) { return nominatif[size_t(r)]; }
    Amount& neracaOf(EodRow r) { return neraca[size_t(r)]; }
    Amount nominatifOf(EodRow r) const { return nominatif[size_t(r)]; }
    Amount neracaOf(EodRow r) const { return neraca[size_t(r)]; }
    Amount selisih(EodRow r) const { return (neracaOf(r) - nominatifOf(r)).abs(); }
    Amount selisihNeraca() const { return (aktiva - pasiva).abs(); }
    Amount labaRugi() const { return pendapatan - biaya; }
};

// "Saldo Kas Kecil=Belum Nol...!" and the others, each with CR LF, for the
// must-be-zero positions that are not zero.
QString MustBeZeroLines(const EodFigures& f);
// The difference report's lines, each with CR LF, in the report's order;
// every pair that differs, also those that do not block.
QString DifferenceLines(const EodFigures& f);

// The VALIDASI_EOD_ATI / _PPKA / _PBYD settings as read.
struct OptionalRowSettings {
    QString ati = QStringLiteral("TIDAK");
    QString ppka = QStringLiteral("TIDAK");
    QString pbyd = QStringLiteral("TIDAK");
};
// "TIDAK" passes; "YA" passes when the row has no difference; any other
// value fails.
bool OptionalRowPasses(const QString& setting, const Amount& difference);
// The gate of the closing: every blocking pair equal, the optional rows
// passed, the must-be-zero positions zero. There is no tolerance; the
// inter-office payables never block.
bool CheckPasses(const EodFigures& f, const OptionalRowSettings& optional);

// What a passed check does to "Proses".
struct ProsesAfterPass {
    bool enable = false;
    QString warning;  // shown instead of enabling, when not empty
};
struct PassContext {
    QString branch;                 // "*" for all offices
    bool backDateMode = false;
    bool dateIsBusinessDate = true;
    bool privileged = false;        // administrator or group IT
    bool automaticMonthEnd = false; // SYS_AKTIF_EOM_OTOMATIS is "YA"
    bool rangeEndsOnMonthEnd = false;
};
ProsesAfterPass DecideAfterPass(const PassContext& c, const EodFigures& f);
// A failed check enables "Proses" only under PROSES_EOD_SELISIH "YA", and
// never for all offices.
bool EnableAfterFailure(const QString& branch, const QString& prosesEodSelisih);

// ---- Notice texts -----------------------------------------------------------

inline const QString CrLf = QStringLiteral("\r\n");

// Who the notices are about and from.
struct NoticeContext {
    QString caption;      // the panel's caption
    QDate date;           // the chosen date
    QString place;        // the branch's or cash office's shown text
    QString serverTime;   // get_jam()
    QString user;         // LoginUser
    QString appTitle;     // the application's title
};

// The figure lines of the notices: "Jumlah <label> :<nominatif>" for the
// seventeen rows ("  :: <neraca>" added withLedger), then the balance
// sheet and profit lines, each with CR LF.
QString FigureLines(const EodFigures& f, bool withLedger);

struct MailText {
    QString subject;
    QString body;
};
// The check's difference report (head office panel).
MailText CheckDifferenceMail(const NoticeContext& c, const QString& messageList);
// The head office panel's "Email to IT": the gateway post, the e-mail row
// and the phone row.
MailText EmailToItPost(const NoticeContext& c);
MailText EmailToItMail(const NoticeContext& c, const EodFigures& f);
MailText EmailToItPhone(const NoticeContext& c, const EodFigures& f);
// The closing's gateway post and phone row.
MailText ClosingPost(const NoticeContext& c);
MailText ClosingPhone(const NoticeContext& c, const EodFigures& f);
// The closing's push notice lines for one addressee; `withUser` adds the
// closing user (the notices of the head of IT and his superior).
QStringList ClosingPushLines(const NoticeContext& c, const EodFigures& f, const QString& addressee, bool withUser,
                             const QString& timeNow);
// The check's push notice lines.
QStringList CheckPushLines(const NoticeContext& c, const QString& messageList);
// The cash office panel's difference report, "Email to IT" and closing rows.
MailText CashCheckDifferenceMail(const NoticeContext& c, const QString& messageList);
MailText CashEmailToItMail(const NoticeContext& c);
MailText CashClosingMail(const NoticeContext& c);

// Recipients: `list`, then each further address appended with ", " (no
// separator when the list is still empty); blank addresses are left out.
QString JoinRecipients(const QString& list, const QStringList& more);

// ---- The cash office's check ------------------------------------------------

struct CashOfficeFigures {
    Amount rabTabungan, rabDeposito, rabKredit, rabLainnya, kasTeller;
};
// Savings, deposit and loan suspense and teller cash must be zero; other
// suspense is shown but does not block.
bool CashOfficeCheckPasses(const CashOfficeFigures& f);
// The lines of the figures that block, each with CR LF.
QString CashOfficeMustBeZeroLines(const CashOfficeFigures& f);

// ---- The end-of-day monitor -------------------------------------------------

// The consecutive days off from tomorrow on.
int HolidayRun(const QDate& today, const HolidayTest& isHoliday);
// The closing date the counters expect: tomorrow on a Saturday or before a
// run of days off, else today (both the server's date).
QDate MonitorCounterDate(const QDate& serverToday, const QDate& workstationToday, int holidayRun);
// The closing date the colours expect: the workstation's date moved by the
// run of days off on a Saturday or before such a run, else that date.
QDate MonitorPaintDate(const QDate& workstationToday, int holidayRun);

}  // namespace ledger::rules
