#pragma once
// Account, customer, agreement, receipt and document numbers built from a
// template kept as a setting. Tokens:
//   "###" office code          "!!!" month in Roman numerals ("I".."XII")
//   "MMM" month, two digits    "***" year, four digits
//   "XXX" the caller's extra value (the product code of loan numbers)
//   "YYY" last two digits of the year   "OOO" last four digits of the year
//   "[" n nines "]"  the running number, n digits, zero-padded
// Each token is replaced at its first occurrence only, in that order; every
// other character is copied.
//
// The running number is one above the highest running part stored in the
// numbered column among numbers of the same shape. It is taken atomically on
// the server together with a record of the last number handed out for that
// shape (sys_nomor_template), so two workstations asking before either saves
// get different numbers; a proposal that is never saved leaves a gap.

#include <QDate>
#include <QString>
#include <QStringList>

namespace zdb { class SqlConnection; }

// The template with its tokens replaced (the running field left as it is).
QString ExpandTemplateTokens(const QString& numberTemplate, const QDate& date, const QString& office,
                             const QString& extra);
// The same with only the tokens listed replaced, in the fixed order above.
QString ExpandTemplateTokens(const QString& numberTemplate, const QDate& date, const QString& office,
                             const QString& extra, const QStringList& tokens);

// The running-number field of an expanded template.
struct RunningField {
    int position = 0;  // 1-based position of the first "["; 0 when there is no field
    int width = 0;     // characters between the first "[" and the first "]"
    QString prefix;    // the text before the "["
    QString suffix;    // the text after the "]", at most 50 characters
    bool exists() const { return position > 0; }
};
RunningField FindRunningField(const QString& expanded);
// The LIKE pattern of the numbers of this shape: prefix, "%", suffix, with
// the LIKE wildcards of the fixed parts escaped.
QString RunningFieldPattern(const RunningField& field);
// A stored running part as a number: 0 when it is empty or not only digits.
qint64 RunningPartValue(const QString& text);
// The expanded template with its running field replaced by `number`,
// zero-padded to the field's width; a longer number is written in full.
QString PutRunningNumber(const QString& expanded, const RunningField& field, qint64 number);

// The extra condition of ADD_TEMPLATE_NASABAH_ID, rebuilt from its parts:
// blank, or one or more terms AND LOCATE("<text>",nasabah_id)=0. The setting
// is text that the settings screens edit, so nothing else of it reaches SQL:
// any other content raises zdb::DbError.
QString NasabahIdCondition(const QString& setting, zdb::SqlConnection& c);

// While one lives on this thread, the highest number stored in each shape
// is read from its table once: a batch run that numbers row after row does
// not scan the table again for every row. The counter the numbers are
// taken from (sys_nomor_template) is still asked every time, so two
// workstations never get one number; a number stored meanwhile by other
// means fails the save on the table's unique key, and forgetStored() makes
// the next draw read the table again. Nested scopes share the outermost's.
class NumberRunScope {
public:
    NumberRunScope();
    ~NumberRunScope();
    NumberRunScope(const NumberRunScope&) = delete;
    NumberRunScope& operator=(const NumberRunScope&) = delete;
    // The highest numbers read so far forgotten (no-op outside a run).
    static void forgetStored();

private:
    bool owner_;
};

// The next number for `column` of `table` (bare names, resolved in the
// connection's schema) from the template under `templateKey` (default
// "###.[999999]", also used when the setting is blank). Raises zdb::DbError.
QString NextNumberFromTemplate(const QString& table, const QString& column, const QString& templateKey,
                               const QDate& date, const QString& office, const QString& extra);

// A block of consecutive numbers of one shape, drawn at once for a batch:
// the counter moves past the whole block in one atomic step, so no other
// draw (a single one or another block) gets any number of it.
struct NumberBlock {
    QString expanded;     // the template with its tokens replaced
    RunningField field;
    qint64 first = 0;     // the running number of the block's first
    int count = 0;
    // The k-th number of the block (0-based); the template itself where
    // nothing runs.
    QString at(int k) const;
};
// `count` numbers of NextNumberFromTemplate in one draw. Raises zdb::DbError.
NumberBlock NextNumberBlockFromTemplate(const QString& table, const QString& column, const QString& templateKey,
                                        const QDate& date, const QString& office, const QString& extra, int count);

// The number NextNumberFromTemplate would hand out now, without using it
// up: shown on a document whose number is taken only when it is printed.
// Raises zdb::DbError.
QString PeekNumberFromTemplate(const QString& table, const QString& column, const QString& templateKey,
                               const QDate& date, const QString& office, const QString& extra);

// How a numbering finds the highest number in use, where its screen reads
// it otherwise than the default: every token replaced, the numbers of the
// same prefix and suffix, the running part read at the field's width and
// the highest running part taken as a number.
struct NumberReading {
    QStringList tokens;                 // the tokens replaced; empty: all
    bool textOrder = false;             // the highest stored number in text order
    bool readToClosingBracket = false;  // read (position of "]") - 2 characters from the field, not its width
    bool prefixOnly = false;            // numbers matched on the prefix alone
    // The running part is everything between the prefix and the suffix, so
    // a number grown past the field's width (01.1000000 after 01.999999)
    // reads in full; numbers whose running part is not all digits are not of
    // the shape and are passed over.
    bool wholeTail = false;
};
// The savings account numbers: office, Roman month, year and product
// replaced; the numbers of the prefix, the highest in text order, its
// running part read from the field's position for the position of "]" less
// 2 characters (with the default template, up to the number's end).
NumberReading SavingsAccountReading();
// The savings receipts: office, Roman month and year replaced; the receipts
// of the prefix, the highest in text order, the running part at its width.
NumberReading SavingsReceiptReading();

// The same on a given connection with the template text and the extra
// condition already resolved (another workstation, or a caller inside its
// own transaction).
QString TakeNumberFromTemplate(zdb::SqlConnection& c, const QString& table, const QString& column,
                               const QString& numberTemplate, const QDate& date, const QString& office,
                               const QString& extra, const QString& extraCondition,
                               const NumberReading& reading = NumberReading());
// The number TakeNumberFromTemplate would hand out now on `c`, without
// using it up.
QString PeekNumberFromTemplate(zdb::SqlConnection& c, const QString& table, const QString& column,
                               const QString& numberTemplate, const QDate& date, const QString& office,
                               const QString& extra, const QString& extraCondition,
                               const NumberReading& reading = NumberReading());

// A number a screen shows before its save and takes only when the save
// runs: the screen shows the number the next draw would give; closing it
// without saving uses none, and two saves never share one. On the main
// connection; raises zdb::DbError.
class ProposedNumber {
public:
    // Remembers the numbering and returns the number to show.
    QString propose(const QString& table, const QString& column, const QString& numberTemplate, const QDate& date,
                    const QString& office, const QString& extraCondition, const NumberReading& reading = NumberReading());
    // The number to save under, given the field's text: the proposal still
    // shown is drawn now (the number shown, unless another workstation drew
    // it meanwhile, then the next); any other text is the user's own and
    // kept. A number drawn is drawn once: a save that did not go through is
    // sent again under it.
    QString take(const QString& fieldText);
    // Nothing proposed (a screen reset, or a numbering switched off).
    void clear() { shown_.clear(); }

private:
    QString table_, column_, template_, office_, condition_;
    QDate date_;
    NumberReading reading_;
    QString shown_;
};

// The block of NextNumberBlockFromTemplate on a given connection.
NumberBlock TakeNumberBlock(zdb::SqlConnection& c, const QString& table, const QString& column, const QString& numberTemplate,
                            const QDate& date, const QString& office, const QString& extra, const QString& extraCondition, int count,
                            const NumberReading& reading = NumberReading());
