/*
 * Works out which days an end-of-day closing covers, whether the figures allow it, and the texts
 * that report on it. The day-off count from FollowingDaysOff feeds the range texts and the closing
 * plans, so one run must use the same count throughout. CheckPasses gives the branch's verdict;
 * DecideAfterPass and EnableAfterFailure hold the rules for its two outcomes. Nothing here reads a
 * clock, stores data or sends a message: dates, figures, settings and the holiday test come in as
 * arguments, and the results are plain values.
 */
#include "ledger/rules/EodRules.h"

#include "core/DateUtils.h"

namespace ledger::rules {

namespace {

QDate monthEnd(const QDate& d) { return QDate(d.year(), d.month(), d.daysInMonth()); }

// Starts with the equals sign because it is appended straight to a pair's text, giving a
// "name=message" line.
const QString kNotBalanced = QStringLiteral("=TIDAK BALANCE...!");

// The difference report's lines in its own order (the balance sheet sits
// between the loan rows and the interbank rows).
struct DifferenceLine {
    std::optional<EodRow> row;  // none: assets against liabilities
    const char* text;
};
// The array order is the order of the report. It covers more pairs than kBlockingRows, so a line
// can appear for a difference that doesn't stop the closing.
constexpr DifferenceLine kDifferenceLines[] = {
    {EodRow::Tab, "Nominatif Tabungan dengan Neraca Tabungan"},
    {EodRow::Dep, "Nominatif Deposito dengan Neraca Deposito"},
    {EodRow::Bmhd, "Nominatif BMHD Deposito dengan Neraca BMHD Deposito"},
    {EodRow::Kre, "Nominatif Kredit dengan Neraca Kredit"},
    {EodRow::Provisi, "Nominatif Provisi Kredit dengan Neraca Provisi Kredit"},
    {EodRow::Adm, "Nominatif Administrasi Kredit dengan Neraca Administrasi Kredit"},
    {EodRow::Biaya, "Nominatif Biaya Kredit dengan Neraca Biaya Kredit"},
    {EodRow::Pyad, "Nominatif PYAD Kredit dengan Neraca PYAD Kredit"},
    {EodRow::Wo, "Nominatif WO Kredit dengan Neraca WO Kredit"},
    {EodRow::Ayda, "Nominatif AYDA Kredit dengan Neraca AYDA Kredit"},
    {std::nullopt, "Neraca Aktiva dengan Pasiva"},
    {EodRow::Aba, "Nominatif ABA dengan Neraca ABA"},
    {EodRow::Abp, "Nominatif ABP dengan Neraca ABP"},
    {EodRow::BmhdAbp, "Nominatif BMHD Deposito (ABP) dengan Neraca BMHD Deposito (ABP)"},
    {EodRow::Ati, "Nominatif ATI dengan Neraca ATI"},
    {EodRow::Hak, "Nominatif Hutang Antar Kantor dengan Neraca Hutang Antar Kantor"},
    {EodRow::Ppka, "Nominatif PPKA dengan Neraca PPKA"},
    {EodRow::Pbyd, "Nominatif PBYD dengan Neraca PBYD"},
};

// The pairs whose difference blocks the closing outright.
constexpr EodRow kBlockingRows[] = {EodRow::Tab, EodRow::Dep, EodRow::Kre, EodRow::Provisi, EodRow::Adm,
                                    EodRow::Biaya, EodRow::Pyad, EodRow::Wo, EodRow::Ayda, EodRow::Aba,
                                    EodRow::Bmhd, EodRow::Abp, EodRow::BmhdAbp};

// Puts breaks between the parts but none after the last; texts that must end with a break add CrLf
// themselves.
QString lines(const QStringList& parts) { return parts.join(CrLf); }

// The place label can be replaced, as CashClosingMail does. Labels are padded to ten characters so
// that the colons line up in a fixed-width font.
QString header(const QString& lead, const NoticeContext& c, const char* placeLabel = "Cabang  : ")
{
    return lines({lead, QStringLiteral("Tanggal : ") + LongDateId(c.date), QStringLiteral("Jam     : ") + c.serverTime,
                  QString::fromLatin1(placeLabel) + c.place});
}

QString subjectOf(const QString& lead, const NoticeContext& c)
{
    return lead + QStringLiteral(" Tanggal ") + LongDateId(c.date) + u' ' + c.place;
}

QString money(const Amount& a) { return a.toDisplay(2); }

const QString kDifferenceNote =
    QStringLiteral("Email ini terkirim karena adanya selisih Antara Nominatif dan Neraca, Mohon Bantuan untuk dicek");

}  // namespace

// ---- The closing range --------------------------------------------------

int FollowingDaysOff(const QDate& date, const HolidayTest& isHoliday)
{
    // A Saturday starts at 1, which counts Sunday without asking the holiday test. With a holiday
    // on the Monday after, the loop raises n to 2 and stops at Tuesday, so the closing covers
    // Saturday to Monday.
    int n = date.dayOfWeek() == Qt::Saturday ? 1 : 0;
    // Ends at the first day that the test doesn't call a holiday, so the test must not answer true
    // without end.
    while (isHoliday(date.addDays(n + 1)))
        ++n;
    return n;
}

// A Saturday names both ends of the range, since it always takes Sunday along; other days name
// only the last day, which is the date itself when daysOff is 0.
QString RangeText(const QDate& date, int daysOff, const QString& leadWords)
{
    const QDate last = date.addDays(daysOff);
    if (date.dayOfWeek() == Qt::Saturday)
        return leadWords + QStringLiteral(" tgl ") + LongDateId(date) + QStringLiteral(" s/d ") + LongDateId(last);
    return leadWords + QStringLiteral(" s/d tgl ") + LongDateId(last);
}

// Compares the last day's number with the length of the month in which the range starts. A range
// that runs past the month end doesn't count here; RangeClosesMonth covers that case.
bool RangeEndsOnMonthEnd(const QDate& date, int daysOff) { return date.addDays(daysOff).day() == monthEnd(date).day(); }

// True as well when the range runs into the next month. From Saturday the 30th of a 31-day month,
// daysOff 1 ends on the 31st and daysOff 2 on the 1st; both close the month.
bool RangeClosesMonth(const QDate& date, int daysOff)
{
    const QDate last = date.addDays(daysOff);
    return RangeEndsOnMonthEnd(date, daysOff) || last.month() != date.month() || last.year() != date.year();
}

// Added only when the range ends exactly on the last day of the month, so a range running past it
// gets no suffix.
QString MonthClosingSuffix(const QDate& date, int daysOff)
{
    return RangeEndsOnMonthEnd(date, daysOff) ? QStringLiteral(" dan sekaligus tutup bulan ") + MonthNameId(date) : QString();
}

QString ClosingFinishedMessage(const QDate& date, int daysOff)
{
    const QDate last = date.addDays(daysOff);
    // The short message is for a range that neither reaches nor passes the month end, the exact
    // opposite of RangeClosesMonth.
    if (!RangeEndsOnMonthEnd(date, daysOff) && last.month() == date.month() && last.year() == date.year())
        return QStringLiteral("Proses End Of Day telah Selesai...");
    return QStringLiteral("Proses End Of Day dan End Of Month telah Selesai...");
}

// Turns the range into the dates to store. The month end is planned only if the closing date is
// written and no automatic month end takes care of it.
ClosingPlan PlanBranchClosing(const QDate& date, int daysOff, const QDate& businessDate, bool automaticMonthEnd)
{
    ClosingPlan p;
    p.lastClosedDay = date.addDays(daysOff);
    p.nextBusinessDate = p.lastClosedDay.addDays(1);
    // Closing a past range again that ends before the business date must not move the closing date
    // back.
    p.writesClosingDate = p.lastClosedDay >= businessDate;
    // Takes the end of the month in which the range starts: a range from the 30th to the 1st
    // closes the old month, not the new one.
    if (p.writesClosingDate && !automaticMonthEnd && RangeClosesMonth(date, daysOff))
        p.monthEnd = monthEnd(date);
    return p;
}

// The comparison is strict because it is made with a day already closed, so repeating the same
// range writes nothing. No month end is planned for a cash office.
ClosingPlan PlanCashOfficeClosing(const QDate& date, int daysOff, const QDate& storedClosingDate)
{
    ClosingPlan p;
    p.lastClosedDay = date.addDays(daysOff);
    p.nextBusinessDate = p.lastClosedDay.addDays(1);
    p.writesClosingDate = p.lastClosedDay > storedClosingDate;
    return p;
}

QString ClosingDateText(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

// ---- The control panel's figures ------------------------------------------

const EodRowInfo& RowInfo(EodRow row)
{
    // The rows are read by the enum's number, so their order must follow EodRow exactly; a swapped
    // pair would put the wrong labels on the figures without a compile error.
    static const EodRowInfo kRows[EodRowCount] = {
        {"tab", "Tabungan", "Tabungan"},
        {"dep", "Deposito", "Deposito"},
        {"kre", "Kredit", "Kredit"},
        {"bmhd", "Accrual BMHD Deposito", "BMHD Deposito"},
        {"provisi", "Provisi Kredit", "Provisi Kredit"},
        {"adm", "Administrasi Kredit", "Administrasi Kredit"},
        {"biaya", "Biaya Transaksi Kredit", "Biaya Kredit"},
        {"pyad", "Accrual PYAD Kredit", "Accrual PYAD Kredit"},
        {"wo", "Write Off Kredit", "WO Kredit"},
        {"ayda", "AYDA", "AYDA Kredit"},
        {"aba", "Antar Bank Aktiva", "ABA"},
        {"abp", "Antar Bank Pasiva", "ABP"},
        {"bmhd_abp", "Accrual BMHD Deposito (ABP)", "BMHD ABP"},
        {"ati", "Aktiva Tetap dan Inventaris", "ATI"},
        {"hak", "Hutang Antar Kantor", "Hutang Antar Kantor"},
        {"ppka", "PPKA", "PPKA"},
        {"pbyd", "PBYD", "PBYD"},
    };
    return kRows[size_t(row)];
}

// One line for each balance that isn't zero, each ending in a break; empty if all three are zero.
// CheckPasses tests the same three balances.
QString MustBeZeroLines(const EodFigures& f)
{
    QString out;
    if (!f.kasKecil.isZero())
        out += QStringLiteral("Saldo Kas Kecil=Belum Nol...!") + CrLf;
    if (!f.kasTeller.isZero())
        out += QStringLiteral("Saldo Kas Teller=Belum Nol...!") + CrLf;
    if (!f.rab.isZero())
        out += QStringLiteral("Saldo RAB=Belum Nol...!") + CrLf;
    return out;
}

QString DifferenceLines(const EodFigures& f)
{
    QString out;
    for (const DifferenceLine& l : kDifferenceLines) {
        // An entry without a row stands for the balance sheet itself, assets against liabilities.
        const Amount difference = l.row ? f.selisih(*l.row) : f.selisihNeraca();
        if (!difference.isZero())
            out += QString::fromLatin1(l.text) + kNotBalanced + CrLf;
    }
    return out;
}

// "TIDAK" lets the row pass whatever its difference, "YA" demands zero. Any other setting, an
// empty one included, fails even with a zero difference.
bool OptionalRowPasses(const QString& setting, const Amount& difference)
{
    if (setting == QStringLiteral("TIDAK"))
        return true;
    return setting == QStringLiteral("YA") && difference.isZero();
}

// All conditions must hold: the blocking pairs, the balance sheet, the three optional rows by
// their settings, and the cash and RAB balances. The Hak pair isn't tested, so its difference
// shows up in DifferenceLines without failing the check.
bool CheckPasses(const EodFigures& f, const OptionalRowSettings& optional)
{
    for (EodRow r : kBlockingRows) {
        if (!f.selisih(r).isZero())
            return false;
    }
    if (!f.selisihNeraca().isZero())
        return false;
    if (!OptionalRowPasses(optional.ati, f.selisih(EodRow::Ati)) || !OptionalRowPasses(optional.ppka, f.selisih(EodRow::Ppka))
        || !OptionalRowPasses(optional.pbyd, f.selisih(EodRow::Pbyd)))
        return false;
    return f.kasKecil.isZero() && f.kasTeller.isZero() && f.rab.isZero();
}

// Decides whether processing may go on after a passed check, and with which message if not. The
// order matters: the consolidated branch "*" drops out first, then the date cases, and only an
// automatic month end reaches the BMHD tests.
ProsesAfterPass DecideAfterPass(const PassContext& c, const EodFigures& f)
{
    if (c.branch == QStringLiteral("*"))
        return {};
    // Away from the current business date the privilege alone decides; no message explains a
    // refusal, and the BMHD tests are skipped.
    if (c.backDateMode || !c.dateIsBusinessDate)
        return {c.privileged, QString()};
    if (!c.rangeEndsOnMonthEnd || !c.automaticMonthEnd)
        return {true, QString()};
    // Only an amount above zero stops the process; zero and negative amounts pass. The deposit row
    // is tested before the ABP row, so if both are open the user sees the first message only.
    if (f.nominatifOf(EodRow::Bmhd) > Amount())
        return {false, QStringLiteral("BMHD Deposito > 0, harap lakukan Transaksi Deposito BMHD...!")};
    if (f.nominatifOf(EodRow::BmhdAbp) > Amount())
        return {false, QStringLiteral("BMHD Deposito (ABP) > 0, harap lakukan Transaksi Deposito ABP BMHD...!")};
    return {true, QString()};
}

// A failed check can still be let through by the setting "YA", but never for the consolidated
// branch "*".
bool EnableAfterFailure(const QString& branch, const QString& prosesEodSelisih)
{
    return branch != QStringLiteral("*") && prosesEodSelisih == QStringLiteral("YA");
}

// ---- Notice texts -----------------------------------------------------------

QString FigureLines(const EodFigures& f, bool withLedger)
{
    QString out;
    for (EodRow r : AllEodRows) {
        out += QStringLiteral("Jumlah ") + QString::fromLatin1(RowInfo(r).mailLabel) + QStringLiteral(" :")
            + money(f.nominatifOf(r));
        if (withLedger)
            out += QStringLiteral(" :: ") + money(f.neracaOf(r));
        out += CrLf;
    }
    out += QStringLiteral("Jumlah Neraca Aktiva :") + money(f.aktiva) + CrLf;
    out += QStringLiteral("Jumlah Neraca Pasiva :") + money(f.pasiva) + CrLf;
    out += QStringLiteral("Jumlah Laba Rugi :") + money(f.labaRugi()) + CrLf;
    return out;
}

// The list is placed directly before "User : " and so must end with a break, as the texts from
// MustBeZeroLines and DifferenceLines do when they aren't empty.
MailText CheckDifferenceMail(const NoticeContext& c, const QString& messageList)
{
    const QString lead = QStringLiteral("Cek ") + c.caption;
    return {subjectOf(lead, c),
            lines({header(lead, c), QString(), messageList + QStringLiteral("User : ") + c.user,
                   QStringLiteral("Pesan System : ") + messageList,
                   QStringLiteral("Email ini dikirim menggunakan ") + c.appTitle, QString(), kDifferenceNote, QString(),
                   QStringLiteral("Terima Kasih")})};
}

MailText EmailToItPost(const NoticeContext& c)
{
    const QString lead = QStringLiteral("Form EOD ") + c.caption;
    return {subjectOf(lead, c),
            lines({header(lead, c), QStringLiteral("User : ") + c.user,
                   QStringLiteral("Pesan System : Email ini dikirim menggunakan ") + c.appTitle,
                   QStringLiteral("Email ini terkirim by user"), QStringLiteral("Terima Kasih")})
                + CrLf};
}

MailText EmailToItMail(const NoticeContext& c, const EodFigures& f)
{
    const QString lead = QStringLiteral("Form EOD ") + c.caption;
    return {subjectOf(lead, c),
            lines({header(lead, c), QString(), FigureLines(f, true) + QStringLiteral("User : ") + c.user,
                   QStringLiteral("Pesan System : Email ini dikirim menggunakan ") + c.appTitle, QString(),
                   QStringLiteral("Email ini terkirim by user"), QString(), QStringLiteral("Terima Kasih")})};
}

// Carries the same figures as EmailToItMail but drops the closing phrases.
MailText EmailToItPhone(const NoticeContext& c, const EodFigures& f)
{
    const QString lead = QStringLiteral("Form EOD ") + c.caption;
    return {subjectOf(lead, c),
            lines({header(lead, c), QString(), FigureLines(f, true) + QStringLiteral("User : ") + c.user,
                   QStringLiteral("Dikirim menggunakan ") + c.appTitle})};
}

MailText ClosingPost(const NoticeContext& c)
{
    return {subjectOf(c.caption, c), lines({header(c.caption, c), QString(), QStringLiteral("User : ") + c.user,
                                            QStringLiteral("Email ini dikirim menggunakan ") + c.appTitle})
                                         + CrLf};
}

// Lists the figures without the ledger amounts, unlike the texts sent from the form.
MailText ClosingPhone(const NoticeContext& c, const EodFigures& f)
{
    return {subjectOf(c.caption, c),
            lines({header(c.caption, c), QString(), FigureLines(f, false) + QStringLiteral("User : ") + c.user,
                   QStringLiteral("Dikirim menggunakan ") + c.appTitle})};
}

// Returns one "key=value" entry per field. The pesan entry holds many lines of its own, so the
// result must not be split again at line breaks.
QStringList ClosingPushLines(const NoticeContext& c, const EodFigures& f, const QString& addressee, bool withUser,
                             const QString& timeNow)
{
    QString pesan = QStringLiteral("pesan=Pesan=Proses EOD Berhasil") + CrLf + QStringLiteral("Cabang=") + c.place + CrLf
        + QStringLiteral("Tanggal=") + LongDateId(c.date) + CrLf + QStringLiteral("Waktu=") + timeNow + CrLf;
    // The phone's summary leaves out the inter-office payables, PPKA and PBYD.
    for (EodRow r : AllEodRows) {
        if (r == EodRow::Hak || r == EodRow::Ppka || r == EodRow::Pbyd)
            continue;
        pesan += QStringLiteral("Jumlah ") + QString::fromLatin1(RowInfo(r).mailLabel) + u'=' + money(f.nominatifOf(r)) + CrLf;
    }
    pesan += QStringLiteral("Jumlah Neraca Aktiva=") + money(f.aktiva) + CrLf;
    pesan += QStringLiteral("Jumlah Neraca Pasiva=") + money(f.pasiva) + CrLf;
    // No break follows this line; the optional user line brings its own in front, so the text
    // never ends with an empty line.
    pesan += QStringLiteral("Jumlah Laba Rugi=") + money(f.labaRugi());
    if (withUser)
        pesan += CrLf + QStringLiteral("User=") + c.user;
    return {QStringLiteral("id=0"), QStringLiteral("user_id=") + addressee,
            QStringLiteral("txtTggl=") + c.date.toString(QStringLiteral("yyyy-MM-dd")), pesan,
            QStringLiteral("subject=Proses EOD ") + LongDateId(c.date) + u' ' + c.place, QStringLiteral("jam=") + timeNow};
}

// Title and body open with the same words; the list follows in the body only.
QStringList CheckPushLines(const NoticeContext& c, const QString& messageList)
{
    const QString about = QStringLiteral("Cek EOD ") + LongDateId(c.date) + u' ' + c.place;
    return {QStringLiteral("title=") + about, QStringLiteral("body=") + about + CrLf + messageList,
            QStringLiteral("id_otorisasi=0")};
}

// Here the list follows "Pesan System : " and appears once, whereas CheckDifferenceMail puts it in
// twice.
MailText CashCheckDifferenceMail(const NoticeContext& c, const QString& messageList)
{
    const QString lead = QStringLiteral("Cek ") + c.caption;
    return {subjectOf(lead, c),
            lines({header(lead, c), QString(), QStringLiteral("User : ") + c.user,
                   QStringLiteral("Pesan System : ") + messageList,
                   QStringLiteral("Email ini dikirim menggunakan ") + c.appTitle, QString(), kDifferenceNote, QString(),
                   QStringLiteral("Terima Kasih"), QString(), QStringLiteral("User : ") + c.user,
                   QStringLiteral("Email ini dikirim menggunakan ") + c.appTitle})};
}

MailText CashEmailToItMail(const NoticeContext& c)
{
    const QString lead = QStringLiteral("Form EOD ") + c.caption;
    return {subjectOf(lead, c),
            lines({header(lead, c), QString(), QStringLiteral("User : ") + c.user,
                   QStringLiteral("Pesan System : Email ini dikirim menggunakan ") + c.appTitle, QString(),
                   QStringLiteral("Email ini terkirim by user"), QString(), QStringLiteral("Terima Kasih")})};
}

MailText CashClosingMail(const NoticeContext& c)
{
    return {subjectOf(c.caption, c), lines({header(c.caption, c, "Kas     : "), QString(),
                                            QStringLiteral("User    : ") + c.user,
                                            QStringLiteral("Email ini dikirim menggunakan ") + c.appTitle})};
}

// Appends the non-blank extra addresses to a list that may already hold several. The list "a" with
// the extras "" and " b " gives "a, b"; with an empty list it gives just "b". Duplicates stay.
QString JoinRecipients(const QString& list, const QStringList& more)
{
    QString out = list.trimmed();
    for (const QString& m : more) {
        const QString address = m.trimmed();
        if (address.isEmpty())
            continue;
        out += (out.isEmpty() ? QString() : QStringLiteral(", ")) + address;
    }
    return out;
}

// ---- The cash office's check ------------------------------------------------

bool CashOfficeCheckPasses(const CashOfficeFigures& f)
{
    return f.rabTabungan.isZero() && f.rabDeposito.isZero() && f.rabKredit.isZero() && f.kasTeller.isZero();
}

// Tests the same four balances as CashOfficeCheckPasses, so the text is empty exactly when that
// check passes. A balance added to one must be added to the other.
QString CashOfficeMustBeZeroLines(const CashOfficeFigures& f)
{
    QString out;
    if (!f.rabTabungan.isZero())
        out += QStringLiteral("Saldo RAB Tabungan=Belum Nol...!") + CrLf;
    if (!f.rabDeposito.isZero())
        out += QStringLiteral("Saldo RAB Deposito=Belum Nol...!") + CrLf;
    if (!f.rabKredit.isZero())
        out += QStringLiteral("Saldo RAB Kredit=Belum Nol...!") + CrLf;
    if (!f.kasTeller.isZero())
        out += QStringLiteral("Saldo Kas Teller=Belum Nol...!") + CrLf;
    return out;
}

// ---- The end-of-day monitor -------------------------------------------------

int HolidayRun(const QDate& today, const HolidayTest& isHoliday)
{
    int n = 0;
    while (isHoliday(today.addDays(n + 1)))
        ++n;
    return n;
}

// The workstation's date decides whether to shift, but the result is built on the server's date.
// The shift is one day however long the run is.
QDate MonitorCounterDate(const QDate& serverToday, const QDate& workstationToday, int holidayRun)
{
    if (workstationToday.dayOfWeek() == Qt::Saturday || holidayRun > 0)
        return serverToday.addDays(1);
    return serverToday;
}

// Moves by the whole run: with holidayRun 2 the result is two days ahead, where MonitorCounterDate
// moves one. On a Saturday with a run of 0 it stays on today.
QDate MonitorPaintDate(const QDate& workstationToday, int holidayRun)
{
    if (workstationToday.dayOfWeek() == Qt::Saturday || holidayRun > 0)
        return workstationToday.addDays(holidayRun);
    return workstationToday;
}

}  // namespace ledger::rules
