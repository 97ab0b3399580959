/*
 * Holds the rules for moving a loan between the ABSS states and for writing the four sale files. A
 * column list per file drives the output: SaleFileQuery selects the columns in list order, and
 * SaleFileLine formats a row by the same list, so values and kinds match by position. Each value
 * passes through SaleFileValue and then SaleFileQuote, and Windows1252 turns finished text into
 * bytes. Nothing here touches the database or the disk; the functions return texts and tables, and
 * the lists are parsed once and kept.
 */
#include "partner/rules/AbssRules.h"

#include <QStringList>
#include <cmath>
#include <deque>
#include <map>

namespace partner::rules {

// `from` is the stored state as a number, so a value outside the enum can be passed and is
// refused. Rejecting is possible from any state from 0 to 4, while the other moves name their
// starting states.
bool AbssMoveAllowed(AbssMove move, int from)
{
    switch (move) {
    case AbssMove::Select: return from == int(AbssState::None);
    case AbssMove::Send: return from == int(AbssState::Selected);
    case AbssMove::Return: return from == int(AbssState::Selected) || from == int(AbssState::Sent);
    case AbssMove::Transfer: return from == int(AbssState::Sent);
    case AbssMove::Reject: return from >= 0 && from <= 4;
    }
    // A move the switch does not list is allowed from nowhere.
    return false;
}

// Gives the state after a move without looking at the state before it, so AbssMoveAllowed has to
// be asked separately.
AbssState AbssMoveTarget(AbssMove move)
{
    switch (move) {
    case AbssMove::Select: return AbssState::Selected;
    case AbssMove::Send: return AbssState::Sent;
    case AbssMove::Return: return AbssState::None;
    case AbssMove::Transfer: return AbssState::Bought;
    case AbssMove::Reject: return AbssState::Rejected;
    }
    return AbssState::None;
}

// Derived by asking AbssMoveAllowed for each state, so the two cannot drift apart. The digits come
// in the fixed order 3, 2, 1, 0, 4: Reject gives "32104", and a move with a single starting state
// gives one digit.
QString AbssMoveFrom(AbssMove move)
{
    QString digits;
    for (int s : {3, 2, 1, 0, 4})
        if (AbssMoveAllowed(move, s))
            digits += QString::number(s);
    return digits;
}

QString AbssRefno(const QString& prefix, const QString& no_rekening) { return prefix + no_rekening; }

// Undoes AbssRefno: with prefix "AB", "AB12-3" gives "12-3". A reference that does not start with
// the prefix comes back unchanged, as does any reference when the prefix is empty.
QString AbssAccountOfRefno(const QString& prefix, const QString& refno)
{
    if (!prefix.isEmpty() && refno.startsWith(prefix))
        return refno.mid(prefix.size());
    return refno;
}

namespace {

// Each file's columns as "name:kind" (T text, D date, I integer, N decimal,
// B boolean), in the buyer's order; the account columns are the reference
// with every "-" removed.
const char* const kCif =
    "refnocustid din custtype fullname custname title custaddress custrt custrw custkel custkec custcity custprov custzip custdati "
    "idtype idnumber idexpired:D gender maritalstatus birthdate:D birthplace birthdati worksince:D workradius:I employeests "
    "contractend:D lasteducation economycode debiturcode mmn npwp homestatus livedsince:D phonearea phoneno mobileno dependent:I "
    "grossincome:N expenses:N sameidhomeaddr:B custaddresshome custrthome custrwhome custkelhome custkechome custcityhome "
    "custprovhome custziphome custdatihome spousename spousebirthdate:D spousebirthplace spouseidtype spouseidnumber spousephoneno "
    "spousemobileno spouseoffice spouseoffinephone relativestype relativesname custaddressrel custrtrel custrwrel custkelrel "
    "custkecrel custcityrel custprovrel custziprel phonenorel companyname companyaddr companycity companyzip companyphone deedno "
    "deeddate:D corporatetype jobid jobtitleid countryid branchcode targetmarket";
// The names go into the SQL as written here, so their spelling has to match the table's columns,
// "Intrestratecust" included. Moving an entry moves the field in the file.
const char* const kLoan =
    "refnocustid @no_rekening objectvalue:N principaltotal:N tenor:I tenorunit loantype effectiverate:N installment:N "
    "firstinstdate:D admfee:N inscode inspremi:N insonloan:B installmenttype branchcode typeofuseid orientationofuseid debiturcatid "
    "portfoliocatid credittypeid creditattributeid creditcategoryid fincat creditdistrib idcompany Intrestratecust:N disbursedate:D";
// `condition` keeps its backquotes in the query, because it is a reserved word in MySQL and
// MariaDB.
const char* const kCollateral =
    "@no_rekening productcode merkcode modelcode collateralno collateraldate:D collateraladdress collateralcityid collateralname "
    "collateralownerid collateraldesctype engineno chassisno collateralyear buildyear `condition` color collateralkind "
    "collateralpurpose policeno stnkexpired:D surveydate:D bindtypecode collateraltypecode sbrankcode collateralvalue:N "
    "owncollateral";
const char* const kSchedule =
    "@no_rekening period:I duedate:D principal:N interest:N principalpaid:N interestpaid:N penaltypaid:N paidsts:I paiddate:D "
    "paidtxndate:D";

// Turns a list into select expressions with their kinds: "birthdate:D" under alias "ac" becomes
// "ac.birthdate" as a Date. An entry without a kind, or with an unknown letter, is Text.
std::vector<SaleFileColumn> parseColumns(const char* spec, const char* alias)
{
    // The expressions are kept for the life of the program.
    static std::deque<QByteArray> texts;
    std::vector<SaleFileColumn> out;
    for (const QString& item : QString::fromLatin1(spec).split(u' ', Qt::SkipEmptyParts)) {
        const QString name = item.section(u':', 0, 0);
        const QString kind = item.section(u':', 1, 1);
        SaleValueKind k = SaleValueKind::Text;
        if (kind == u"D")
            k = SaleValueKind::Date;
        else if (kind == u"I")
            k = SaleValueKind::Integer;
        else if (kind == u"N")
            k = SaleValueKind::Decimal;
        else if (kind == u"B")
            k = SaleValueKind::Boolean;
        QString expression = name == u"@no_rekening"
                                 ? QStringLiteral("REPLACE(%1.refno, '-', '') AS no_rekening").arg(QString::fromLatin1(alias))
                                 : QString::fromLatin1(alias) + u'.' + name;
        // The column keeps a bare pointer into this text. A deque does not move its elements when
        // it grows at the end, so pointers handed out earlier stay valid.
        texts.push_back(expression.toLatin1());
        out.push_back({texts.back().constData(), k});
    }
    return out;
}

}  // namespace

const std::vector<SaleFile>& SaleFiles()
{
    static const std::vector<SaleFile> files{SaleFile::Cif, SaleFile::Loan, SaleFile::Collateral, SaleFile::Schedule};
    return files;
}

// Parsed once, at the first call, and returned by reference for the life of the program. The
// aliases given here must be those in SaleFileQuery's FROM clauses; "ac" means the customer table
// in one file and the collateral table in another.
const std::vector<SaleFileColumn>& SaleFileColumns(SaleFile file)
{
    static const std::map<SaleFile, std::vector<SaleFileColumn>> columns = [] {
        std::map<SaleFile, std::vector<SaleFileColumn>> m;
        m[SaleFile::Cif] = parseColumns(kCif, "ac");
        m[SaleFile::Loan] = parseColumns(kLoan, "al");
        m[SaleFile::Collateral] = parseColumns(kCollateral, "ac");
        m[SaleFile::Schedule] = parseColumns(kSchedule, "als");
        return m;
    }();
    return columns.at(file);
}

// Each file is filtered by the state of the loan, so the other three tables are joined to
// abss_loan. The customer query gives a row per matching loan, so a customer with two loans in
// that state appears twice. The schema name is inserted unquoted.
QString SaleFileQuery(SaleFile file, int state, const QString& schema)
{
    QStringList select;
    for (const SaleFileColumn& c : SaleFileColumns(file))
        select << QString::fromLatin1(c.expression);
    const QString cols = select.join(QStringLiteral(", "));
    const QString st = QString::number(state);
    switch (file) {
    case SaleFile::Cif:
        return QStringLiteral("SELECT %1 FROM %2.abss_cif ac INNER JOIN %2.abss_loan al ON al.refnocustid = ac.refnocustid WHERE al.abss = %3")
            .arg(cols, schema, st);
    case SaleFile::Loan:
        return QStringLiteral("SELECT %1 FROM %2.abss_loan al WHERE al.abss = %3").arg(cols, schema, st);
    case SaleFile::Collateral:
        return QStringLiteral("SELECT %1 FROM %2.abss_collateral ac INNER JOIN %2.abss_loan al ON al.refno = ac.refno WHERE al.abss = %3")
            .arg(cols, schema, st);
    case SaleFile::Schedule:
        return QStringLiteral(
                   "SELECT %1 FROM %2.abss_loan_schedule als INNER JOIN %2.abss_loan al ON al.refno = als.refno WHERE al.abss = %3")
            .arg(cols, schema, st);
    }
    return {};
}

// The batch name follows the stem directly: "X1" gives "loan_scheduleX1.txt" for the schedule.
QString SaleFileName(SaleFile file, const QString& batchName)
{
    static const std::map<SaleFile, QString> stems{{SaleFile::Cif, QStringLiteral("cif")},
                                                   {SaleFile::Loan, QStringLiteral("loan")},
                                                   {SaleFile::Collateral, QStringLiteral("collateral")},
                                                   {SaleFile::Schedule, QStringLiteral("loan_schedule")}};
    return stems.at(file) + batchName + QStringLiteral(".txt");
}

// 5 March 2024 gives "ABSS05032024"; an invalid date leaves just "ABSS".
QString SaleFolderName(const QDate& businessDate) { return QStringLiteral("ABSS") + businessDate.toString(QStringLiteral("ddMMyyyy")); }

namespace {

// The server gives dates and times as values or as text; both read the same.
QString isoText(const QVariant& v) { return v.toString().trimmed(); }

// Goes through a double and keeps at most 15 significant digits, which drops trailing zeros:
// "1250000.50" becomes "1250000.5". Text that is no number is returned untouched.
QString decimalText(const QVariant& v)
{
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (!ok)
        return v.toString();
    // The general form switches to an exponent for very small values: 0.00001234 comes out as
    // "1.234e-05". It is then written again with 15 decimals as "0.000012340000000" and trimmed to
    // "0.00001234".
    QString s = QString::number(d, 'g', 15);
    if (s.contains(u'e') || s.contains(u'E')) {
        // Beyond the general form's range: plain digits, trailing zeros off.
        s = QString::number(d, 'f', 15 - std::max(0, int(std::floor(std::log10(std::fabs(d)))) + 1));
        // Zeros are cut only behind a decimal point, since those of a whole number are part of its
        // value.
        if (s.contains(u'.')) {
            while (s.endsWith(u'0'))
                s.chop(1);
            if (s.endsWith(u'.'))
                s.chop(1);
        }
    }
    return s;
}

}  // namespace

// Formats by the column's kind and not by the type the driver delivers, so a date that arrives as
// text gives the same field as a typed one.
QString SaleFileValue(const QVariant& value, SaleValueKind kind)
{
    // NULL becomes an empty field for every kind, so a missing number is not written as 0 nor a
    // missing flag as False.
    if (!value.isValid() || value.isNull())
        return {};
    switch (kind) {
    case SaleValueKind::Date:
        if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
            return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        // The first ten characters are the date: "2024-03-05 00:00:00" gives "2024-03-05".
        return isoText(value).left(10);
    case SaleValueKind::DateTime:
        if (value.typeId() == QMetaType::QDateTime)
            return value.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        if (value.typeId() == QMetaType::QDate)
            return value.toDate().toString(QStringLiteral("yyyy-MM-ddT00:00:00"));
        // Nineteen characters drop fractions of a second: "2024-03-05 14:07:09.123" gives
        // "2024-03-05T14:07:09".
        return isoText(value).left(19).replace(u' ', u'T');
    case SaleValueKind::Time:
        if (value.typeId() == QMetaType::QTime)
            return value.toTime().toString(QStringLiteral("HH:mm:ss"));
        return isoText(value).left(8);
    case SaleValueKind::Integer:
        // Text that is not a whole number converts to 0.
        return QString::number(value.toString().trimmed().toLongLong());
    case SaleValueKind::Boolean: {
        const QString t = value.toString().trimmed();
        // Only "0" and "false", in any case, read as off; other text gives True.
        const bool on = value.typeId() == QMetaType::Bool ? value.toBool() : (t != u"0" && t.compare(u"false", Qt::CaseInsensitive) != 0);
        return on ? QStringLiteral("True") : QStringLiteral("False");
    }
    case SaleValueKind::Decimal:
        return decimalText(value);
    case SaleValueKind::Blob:
        return QString::fromLatin1(value.toByteArray().toHex().toUpper());
    case SaleValueKind::Text:
        break;
    }
    return value.toString();
}

// The space serves as the quote mark: spaces inside are doubled, and a value holding a space, a
// pipe or a line break (CR LF) is wrapped in one more on each side. "a b" becomes " a  b " and
// "a|b" becomes " a|b "; other values, the empty one included, stay as they are.
QString SaleFileQuote(const QString& value)
{
    QString v = value;
    v.replace(QStringLiteral(" "), QStringLiteral("  "));
    if (v.contains(u' ') || v.contains(u'|') || v.contains(QStringLiteral("\r\n")))
        v = u' ' + v + u' ';
    return v;
}

// The column list sets the number of fields. Values missing at the end become empty fields, so
// three columns with the values A and B give "A|B|", and surplus values are ignored.
QString SaleFileLine(const QVector<QVariant>& values, const std::vector<SaleFileColumn>& columns)
{
    QStringList fields;
    for (int i = 0; i < int(columns.size()); ++i)
        fields << SaleFileQuote(SaleFileValue(i < values.size() ? values[i] : QVariant(), columns[i].kind));
    return fields.join(u'|') + QStringLiteral("\r\n");
}

QByteArray Windows1252(const QString& text)
{
    // The code page's characters at 0x80 to 0x9F; the rest is Latin-1.
    static const std::map<char16_t, char> upper{
        {u'\u20AC', char(0x80)}, {u'\u201A', char(0x82)}, {u'\u0192', char(0x83)}, {u'\u201E', char(0x84)}, {u'\u2026', char(0x85)},
        {u'\u2020', char(0x86)}, {u'\u2021', char(0x87)}, {u'\u02C6', char(0x88)}, {u'\u2030', char(0x89)}, {u'\u0160', char(0x8A)},
        {u'\u2039', char(0x8B)}, {u'\u0152', char(0x8C)}, {u'\u017D', char(0x8E)}, {u'\u2018', char(0x91)}, {u'\u2019', char(0x92)},
        {u'\u201C', char(0x93)}, {u'\u201D', char(0x94)}, {u'\u2022', char(0x95)}, {u'\u2013', char(0x96)}, {u'\u2014', char(0x97)},
        {u'\u02DC', char(0x98)}, {u'\u2122', char(0x99)}, {u'\u0161', char(0x9A)}, {u'\u203A', char(0x9B)}, {u'\u0153', char(0x9C)},
        {u'\u017E', char(0x9E)}, {u'\u0178', char(0x9F)}};
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            out.append(char(u));
        else if (auto it = upper.find(u); it != upper.end())
            out.append(it->second);
        else
            out.append('?');
    }
    return out;
}

}  // namespace partner::rules
