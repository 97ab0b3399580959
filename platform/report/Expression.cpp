/*
 * Turns the text of a report expression into a tree of nodes and computes values from it. Parser
 * looks one token ahead and descends through one method per precedence level; Evaluator walks the
 * finished tree and asks the caller's Scope for columns, parameters and variables. The tree is
 * constant once parsed, so copies of an Expression share it and it can be evaluated again for
 * other rows. Separate walks over the same tree list what it reads without evaluating anything.
 * Both stages report faults by throwing ReportError.
 */
#include "platform/report/Expression.h"

#include <vector>

namespace zrep {

namespace {

// Matched in any case, but only for names without a data set; a column with one of these names is
// reached only as dataset.name.
const QStringList kVariables = {QStringLiteral("PageNumber"), QStringLiteral("PageCount"),
                                QStringLiteral("RowNumber"), QStringLiteral("RecordNumber")};

}  // namespace

// One operand or operation of the tree. The parser guarantees the argument count of each Op, and
// the evaluator indexes args without checking, so a new Op needs its count enforced while parsing.
struct Expression::Node {
    enum class Op {
        Literal, Column, Parameter, Variable,
        Add, Subtract, Multiply, Divide, Negate, Concat,
        Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual,
        And, Or, Not,
        Sum, Count, If, Upper, Lower, Trim, Format,
    };
    // A node left at this default is a constant. The parser relies on that for numbers, texts,
    // true and false, and for null, which keeps the default Value too.
    Op op = Op::Literal;
    Value literal;
    QString name;       // column, parameter or variable
    QString dataset;    // qualifier of a column
    // Operands in written order: if() holds condition, first result, second result. Empty for
    // count() without an argument.
    std::vector<std::shared_ptr<const Node>> args;
};

namespace {

using NodePtr = std::shared_ptr<const Expression::Node>;
using Op = Expression::Node::Op;

// text holds the processed form: a string without its quotes, a parameter without its $. pos is
// the index of the token's first character, counted from 0.
struct Token {
    enum Kind { End, Number, String, Name, Param, Symbol } kind = End;
    QString text;
    qsizetype pos = 0;
};

// tok_ is the current token, not yet consumed, and pos_ lies just behind it. Each level method
// starts on the first token of its part and leaves tok_ on the first token after it. From loosest
// to tightest the levels are or, and, not, comparison, &, + and -, * and /, unary minus.
class Parser {
public:
    // Reads the first token at once, so a fault in it is thrown from the constructor.
    explicit Parser(const QString& text) : text_(text) { advance(); }

    NodePtr parseAll()
    {
        NodePtr n = parseOr();
        // Leftover input is a fault. In 1 < 2 < 3 the comparison level takes a single operator,
        // and the second < ends up here.
        if (tok_.kind != Token::End)
            fail(QStringLiteral("unexpected \"%1\"").arg(tok_.text));
        return n;
    }

private:
    [[noreturn]] void fail(const QString& why) const
    {
        // Gives the start of the current token, counted from 1. advance() sets tok_.pos before it
        // looks at the characters, so its own faults point at the token being read: in a & 'x the
        // open quote at index 4 is reported as position 5.
        throw ReportError(QStringLiteral("expression \"%1\": %2 at position %3").arg(text_, why, QString::number(tok_.pos + 1)));
    }

    void advance()
    {
        qsizetype i = pos_;
        while (i < text_.size() && text_[i].isSpace()) ++i;
        tok_ = Token{};
        tok_.pos = i;
        if (i >= text_.size()) {
            pos_ = i;
            return;
        }
        const QChar c = text_[i];
        // A dot starts a number only before a digit, as in .5; otherwise it becomes the symbol
        // between data set and column.
        if (c.isDigit() || (c == u'.' && i + 1 < text_.size() && text_[i + 1].isDigit())) {
            // Takes any run of digits and dots, so 1.2.3 is one token; Amount::parse in
            // parsePrimary() decides whether it is a number.
            qsizetype j = i;
            while (j < text_.size() && (text_[j].isDigit() || text_[j] == u'.')) ++j;
            tok_.kind = Token::Number;
            tok_.text = text_.mid(i, j - i);
            pos_ = j;
        } else if (c == u'\'') {
            QString s;
            qsizetype j = i + 1;
            for (;;) {
                if (j >= text_.size()) {
                    pos_ = j;
                    fail(QStringLiteral("text not closed"));
                }
                if (text_[j] == u'\'') {
                    // Two quotes in a row stand for one inside the text: 'it''s' gives it's. A
                    // lone quote ends it.
                    if (j + 1 < text_.size() && text_[j + 1] == u'\'') { s += u'\''; j += 2; continue; }
                    ++j;
                    break;
                }
                s += text_[j++];
            }
            tok_.kind = Token::String;
            tok_.text = s;
            pos_ = j;
        } else if (c.isLetter() || c == u'_' || c == u'$') {
            // $ counts only as the first character, so a$b splits into the name a and the
            // parameter b.
            qsizetype j = i + 1;
            while (j < text_.size() && (text_[j].isLetterOrNumber() || text_[j] == u'_')) ++j;
            tok_.kind = c == u'$' ? Token::Param : Token::Name;
            tok_.text = c == u'$' ? text_.mid(i + 1, j - i - 1) : text_.mid(i, j - i);
            if (tok_.kind == Token::Param && tok_.text.isEmpty()) {
                pos_ = j;
                fail(QStringLiteral("parameter name missing after $"));
            }
            pos_ = j;
        } else {
            static const QStringList twoChar = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">=")};
            const QString two = text_.mid(i, 2);
            tok_.kind = Token::Symbol;
            // The longer operators are tried first; otherwise <= would come out as < followed by
            // =.
            if (twoChar.contains(two)) {
                tok_.text = two;
                pos_ = i + 2;
            } else if (QStringLiteral("+-*/&=<>(),.").contains(c)) {
                tok_.text = c;
                pos_ = i + 1;
            } else {
                pos_ = i + 1;
                fail(QStringLiteral("unexpected character \"%1\"").arg(c));
            }
        }
    }

    bool isSymbol(const char* s) const { return tok_.kind == Token::Symbol && tok_.text == QLatin1String(s); }
    bool isWord(const char* w) const
    {
        return tok_.kind == Token::Name && tok_.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    void expect(const char* s)
    {
        if (!isSymbol(s))
            fail(QStringLiteral("\"%1\" expected").arg(QLatin1String(s)));
        advance();
    }

    static NodePtr make(Op op, std::vector<NodePtr> args = {})
    {
        auto n = std::make_shared<Expression::Node>();
        n->op = op;
        n->args = std::move(args);
        return n;
    }

    NodePtr parseOr()
    {
        // The loop wraps what it has so far as the left operand: a or b or c becomes (a or b) or
        // c. The other looping levels group the same way.
        NodePtr l = parseAnd();
        while (isWord("or")) { advance(); l = make(Op::Or, {l, parseAnd()}); }
        return l;
    }
    NodePtr parseAnd()
    {
        NodePtr l = parseNot();
        while (isWord("and")) { advance(); l = make(Op::And, {l, parseNot()}); }
        return l;
    }
    NodePtr parseNot()
    {
        // The operand is another not or a whole comparison, so not a = b means not (a = b).
        if (isWord("not")) { advance(); return make(Op::Not, {parseNot()}); }
        return parseComparison();
    }
    NodePtr parseComparison()
    {
        NodePtr l = parseConcat();
        // Symbols are compared whole, so having < ahead of <= in this table cannot match too
        // early.
        static const std::pair<const char*, Op> ops[] = {{"=", Op::Equal}, {"<>", Op::NotEqual}, {"<", Op::Less},
                                                         {">", Op::Greater}, {"<=", Op::LessEqual},
                                                         {">=", Op::GreaterEqual}};
        for (const auto& [s, op] : ops)
            if (isSymbol(s)) { advance(); return make(op, {l, parseConcat()}); }
        return l;
    }
    NodePtr parseConcat()
    {
        NodePtr l = parseAdditive();
        // Joining binds looser than adding: 'No ' & 2 + 3 joins the text with 5.
        while (isSymbol("&")) { advance(); l = make(Op::Concat, {l, parseAdditive()}); }
        return l;
    }
    NodePtr parseAdditive()
    {
        // Grouping from the left matters here: 10 - 4 - 3 becomes (10 - 4) - 3 and gives 3, where
        // grouping from the right would give 9.
        NodePtr l = parseMultiplicative();
        for (;;) {
            if (isSymbol("+")) { advance(); l = make(Op::Add, {l, parseMultiplicative()}); }
            else if (isSymbol("-")) { advance(); l = make(Op::Subtract, {l, parseMultiplicative()}); }
            else return l;
        }
    }
    NodePtr parseMultiplicative()
    {
        NodePtr l = parseUnary();
        for (;;) {
            if (isSymbol("*")) { advance(); l = make(Op::Multiply, {l, parseUnary()}); }
            else if (isSymbol("/")) { advance(); l = make(Op::Divide, {l, parseUnary()}); }
            else return l;
        }
    }
    NodePtr parseUnary()
    {
        // Minus binds tighter than *, so -a * b is (-a) * b. The recursion also accepts --a, and 2
        // * -3 works because the factors are read by this method.
        if (isSymbol("-")) { advance(); return make(Op::Negate, {parseUnary()}); }
        return parsePrimary();
    }

    NodePtr parsePrimary()
    {
        if (tok_.kind == Token::Number) {
            const auto a = Amount::parse(tok_.text);
            if (!a) fail(QStringLiteral("bad number \"%1\"").arg(tok_.text));
            auto n = std::make_shared<Expression::Node>();
            n->literal = Value::ofNumber(*a);
            advance();
            return n;
        }
        if (tok_.kind == Token::String) {
            auto n = std::make_shared<Expression::Node>();
            n->literal = Value::ofText(tok_.text);
            advance();
            return n;
        }
        if (tok_.kind == Token::Param) {
            auto n = std::make_shared<Expression::Node>();
            n->op = Op::Parameter;
            n->name = tok_.text;
            advance();
            return n;
        }
        if (isSymbol("(")) {
            // Parentheses restart at the loosest level and get no node of their own; the shape of
            // the tree keeps the grouping.
            advance();
            NodePtr inner = parseOr();
            expect(")");
            return inner;
        }
        if (tok_.kind != Token::Name)
            fail(tok_.kind == Token::End ? QStringLiteral("unexpected end") : QStringLiteral("unexpected \"%1\"").arg(tok_.text));

        const QString name = tok_.text;
        advance();
        // The token after the name tells a call from a plain name. Function names are therefore
        // not reserved: sum without a bracket is read as a column.
        if (isSymbol("("))
            return parseCall(name);
        if (name.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0
            || name.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) {
            auto n = std::make_shared<Expression::Node>();
            n->literal = Value::ofBool(name.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0);
            return n;
        }
        if (name.compare(QStringLiteral("null"), Qt::CaseInsensitive) == 0)
            return std::make_shared<Expression::Node>();
        auto n = std::make_shared<Expression::Node>();
        if (isSymbol(".")) {
            advance();
            if (tok_.kind != Token::Name) fail(QStringLiteral("column name expected after \"%1.\"").arg(name));
            n->op = Op::Column;
            n->dataset = name;
            n->name = tok_.text;
            advance();
            return n;
        }
        n->op = isReportVariable(name) ? Op::Variable : Op::Column;
        n->name = name;
        return n;
    }

    NodePtr parseCall(const QString& name)
    {
        advance();  // "("
        std::vector<NodePtr> args;
        if (!isSymbol(")")) {
            args.push_back(parseOr());
            while (isSymbol(",")) { advance(); args.push_back(parseOr()); }
        }
        expect(")");
        struct Fn { const char* name; Op op; int minArgs; int maxArgs; };
        // A new function needs a row here, an Op with a case in Evaluator::eval() and, if it
        // computes with numbers, a case in collectColumns().
        static const Fn fns[] = {{"sum", Op::Sum, 1, 1}, {"count", Op::Count, 0, 1}, {"if", Op::If, 3, 3},
                                 {"upper", Op::Upper, 1, 1}, {"lower", Op::Lower, 1, 1}, {"trim", Op::Trim, 1, 1},
                                 {"format", Op::Format, 2, 2}};
        for (const Fn& f : fns) {
            if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) != 0)
                continue;
            if (int(args.size()) < f.minArgs || int(args.size()) > f.maxArgs)
                fail(QStringLiteral("%1() takes %2 argument(s)").arg(name,
                    f.minArgs == f.maxArgs ? QString::number(f.minArgs)
                                           : QStringLiteral("%1 or %2").arg(f.minArgs).arg(f.maxArgs)));
            // The whole argument is searched, so sum(if(a, count(), 0)) is refused just like
            // sum(sum(a)). An inner total would run over the full range again for each outer row
            // and take no notice of that row.
            if (f.op == Op::Sum || f.op == Op::Count)
                for (const NodePtr& a : args)
                    if (containsTotal(*a)) fail(QStringLiteral("a total inside a total"));
            return make(f.op, std::move(args));
        }
        fail(QStringLiteral("unknown function %1()").arg(name));
    }

public:
    // Also used by Expression::usesTotals() on a finished tree.
    static bool containsTotal(const Expression::Node& n)
    {
        if (n.op == Op::Sum || n.op == Op::Count) return true;
        for (const NodePtr& a : n.args)
            if (containsTotal(*a)) return true;
        return false;
    }

private:
    QString text_;
    qsizetype pos_ = 0;
    Token tok_;
};

// Evaluation.

class Evaluator {
public:
    // Keeps references only, so scope and text must outlive the object; evaluate() builds one for
    // a single call.
    Evaluator(const Scope& scope, const QString& text) : scope_(scope), text_(text) {}

    // Computes the operands, then the node. row is handed down unchanged except by sum() and
    // count(), which put each row of the total range in its place: in nilai / sum(nilai) the left
    // side reads the current row, the right side every row of the range.
    Value eval(const Expression::Node& n, int row) const
    {
        switch (n.op) {
        case Op::Literal: return n.literal;
        case Op::Column: return scope_.column(n.dataset, n.name, row);
        case Op::Parameter: return scope_.parameter(n.name);
        case Op::Variable: return scope_.variable(n.name);
        case Op::Add: case Op::Subtract: case Op::Multiply: case Op::Divide:
            return arithmetic(n.op, eval(*n.args[0], row), eval(*n.args[1], row));
        case Op::Negate: {
            const Value v = eval(*n.args[0], row);
            if (v.isNull()) return v;
            return Value::ofNumber(-number(v, "-"));
        }
        case Op::Concat: return Value::ofText(eval(*n.args[0], row).toText() + eval(*n.args[1], row).toText());
        case Op::Equal: case Op::NotEqual: case Op::Less: case Op::Greater: case Op::LessEqual: case Op::GreaterEqual:
            return Value::ofBool(compare(n.op, eval(*n.args[0], row), eval(*n.args[1], row)));
        // A false left side settles the result, so the right operand is not evaluated and cannot
        // raise an error; or does the same on a true left side.
        case Op::And: return Value::ofBool(eval(*n.args[0], row).truthy() && eval(*n.args[1], row).truthy());
        case Op::Or: return Value::ofBool(eval(*n.args[0], row).truthy() || eval(*n.args[1], row).truthy());
        case Op::Not: return Value::ofBool(!eval(*n.args[0], row).truthy());
        case Op::Sum: {
            // The range is half open. Null rows are skipped, and a range that is empty or holds
            // only nulls gives 0, not null.
            const auto [first, last] = scope_.totalRange();
            Amount total;
            for (int r = first; r < last; ++r) {
                const Value v = eval(*n.args[0], r);
                if (v.isNull()) continue;
                const Amount a = number(v, "sum", &n);
                // Covers the addition alone. An overflow while a row's argument is computed passes
                // by and is worded in Expression::evaluate().
                try {
                    total += a;
                } catch (const std::overflow_error&) {
                    throw ReportError(QStringLiteral("Laporan tidak dapat menjumlahkan %1: jumlahnya melebihi jumlah terbesar yang "
                                                     "dapat dihitung program (%2)...!")
                                          .arg(summed(n), kMaxAmount.toDisplay(2)),
                                      true);
                }
            }
            return Value::ofNumber(total);
        }
        case Op::Count: {
            const auto [first, last] = scope_.totalRange();
            // Without an argument no row is read: the range [3, 7) gives 4, and a reversed range
            // gives 0. With one, rows where it is null are left out.
            if (n.args.empty()) return Value::ofNumber(Amount::fromInt(std::max(0, last - first)));
            int count = 0;
            for (int r = first; r < last; ++r)
                if (!eval(*n.args[0], r).isNull()) ++count;
            return Value::ofNumber(Amount::fromInt(count));
        }
        // Only the chosen branch is evaluated, so the other may hold something that would fail for
        // this row.
        case Op::If: return eval(*n.args[0], row).truthy() ? eval(*n.args[1], row) : eval(*n.args[2], row);
        case Op::Upper: return textOrNull(eval(*n.args[0], row), [](const QString& s) { return s.toUpper(); });
        case Op::Lower: return textOrNull(eval(*n.args[0], row), [](const QString& s) { return s.toLower(); });
        case Op::Trim: return textOrNull(eval(*n.args[0], row), [](const QString& s) { return s.trimmed(); });
        case Op::Format: return Value::ofText(formatValue(eval(*n.args[0], row), eval(*n.args[1], row).toText()));
        }
        return {};
    }

private:
    [[noreturn]] void fail(const QString& why) const
    {
        throw ReportError(QStringLiteral("expression \"%1\": %2").arg(text_, why));
    }

    // What a sum adds, as the user knows it: the column's name, else the
    // expression.
    QString summed(const Expression::Node& sum) const
    {
        const Expression::Node& a = *sum.args[0];
        return a.op == Op::Column ? a.name : text_;
    }

    // The order of the tests picks the message: a usable number returns at once, a text too large
    // for Amount names the figure and the limit, and the rest fails as not a number. sum changes
    // only the wording. Null is not tested here, so callers deal with it first.
    Amount number(const Value& v, const char* what, const Expression::Node* sum = nullptr) const
    {
        if (const auto a = v.asNumber()) return *a;
        // A stored figure larger than the money type holds (the columns hold
        // three more digits): the report says so, it does not leave the
        // figure out of the total.
        if (v.kind == Value::Kind::Text && IsDecimalBeyondAmount(v.text)) {
            const QString figure = GroupedDecimalText(v.text);
            if (sum)
                throw ReportError(QStringLiteral("Laporan tidak dapat menjumlahkan %1: jumlah tersimpan %2 melebihi jumlah terbesar "
                                                 "yang dapat dihitung program (%3)...!")
                                      .arg(summed(*sum), figure, kMaxAmount.toDisplay(2)),
                                  true);
            throw ReportError(QStringLiteral("Laporan tidak dapat menghitung %1: jumlah tersimpan %2 melebihi jumlah terbesar yang "
                                             "dapat dihitung program (%3)...!")
                                  .arg(text_, figure, kMaxAmount.toDisplay(2)),
                              true);
        }
        fail(QStringLiteral("%1 needs a number, not \"%2\"").arg(QLatin1String(what), v.toText()));
    }

    Value arithmetic(Op op, const Value& a, const Value& b) const
    {
        // Null survives only when both sides are null; a single null counts as 0. So null - 5 is
        // -5, null * 5 is 0, and 5 / null meets the zero divisor below and gives null.
        if (a.isNull() && b.isNull()) return {};
        const char* what = op == Op::Add ? "+" : op == Op::Subtract ? "-" : op == Op::Multiply ? "*" : "/";
        const Amount x = a.isNull() ? Amount() : number(a, what);
        const Amount y = b.isNull() ? Amount() : number(b, what);
        switch (op) {
        case Op::Add: return Value::ofNumber(x + y);
        case Op::Subtract: return Value::ofNumber(x - y);
        case Op::Multiply: return Value::ofNumber(x.times(y, RoundMode::HalfUp));
        default:
            if (y.isZero()) return {};  // a ratio of nothing prints blank
            return Value::ofNumber(x.dividedBy(y, RoundMode::HalfUp));
        }
    }


    // Picks one way of comparing for both sides, reduces it to c below, at or above zero, and
    // reads the operator's answer off c.
    static bool compare(Op op, const Value& a, const Value& b)
    {
        int c = 0;
        // Null equals only null, and every ordering against null is false. With a null side, not
        // (a < b) is therefore true while a >= b is false.
        if (a.isNull() || b.isNull()) {
            if (op == Op::Equal) return a.isNull() && b.isNull();
            if (op == Op::NotEqual) return a.isNull() != b.isNull();
            return false;
        }
        // Comparing as numbers takes one side of kind Number and both sides convertible. 10 > '9'
        // compares numbers and is true; '10' > '9' compares texts and is false, since 1 sorts
        // before 9. A number against text that does not convert is compared as text too.
        const bool numeric = a.kind == Value::Kind::Number || b.kind == Value::Kind::Number;
        const auto x = a.asNumber();
        const auto y = b.asNumber();
        // Date and DateTime can be mixed, as both use the dateTime field. A date against a text is
        // compared as text.
        const bool dates = (a.kind == Value::Kind::Date || a.kind == Value::Kind::DateTime)
                        && (b.kind == Value::Kind::Date || b.kind == Value::Kind::DateTime);
        if (numeric && x && y) c = *x < *y ? -1 : (*y < *x ? 1 : 0);
        else if (dates) c = a.dateTime < b.dateTime ? -1 : (b.dateTime < a.dateTime ? 1 : 0);
        else if (a.kind == Value::Kind::Bool && b.kind == Value::Kind::Bool) c = int(a.flag) - int(b.flag);
        else c = QString::compare(a.toText(), b.toText());
        switch (op) {
        case Op::Equal: return c == 0;
        case Op::NotEqual: return c != 0;
        case Op::Less: return c < 0;
        case Op::Greater: return c > 0;
        case Op::LessEqual: return c <= 0;
        default: return c >= 0;
        }
    }

    template <typename F>
    static Value textOrNull(const Value& v, F f)
    {
        // Null passes through, so upper() of a blank column stays null and does not become an
        // empty text.
        return v.isNull() ? v : Value::ofText(f(v.toText()));
    }

    const Scope& scope_;
    const QString& text_;
};

void collectParameters(const Expression::Node& n, QStringList& out)
{
    // The comparison is exact, so $judul and $Judul are listed separately, in order of first
    // appearance.
    if (n.op == Op::Parameter && !out.contains(n.name)) out << n.name;
    for (const NodePtr& a : n.args) collectParameters(*a, out);
}

// A pattern that writes numbers ("#,##0.00"), not dates.
bool numericPattern(const Expression::Node& n)
{
    // Only a constant pattern can be judged without data; one taken from a parameter or column
    // counts as not numeric. 'dd/MM/yyyy' contains neither sign and is not numeric either.
    if (n.op != Op::Literal) return false;
    const QString p = n.literal.toText();
    return p.contains(u'0') || p.contains(u'#');
}

// asNumber is what the parent node asks of this one. In total * 2 & nama the multiplication asks
// for numbers and the join does not, so total is recorded with true and nama with false. A column
// used twice is recorded twice.
void collectColumns(const Expression::Node& n, bool asNumber, QVector<Expression::ColumnRead>& out)
{
    if (n.op == Op::Column) {
        out.push_back({n.dataset, n.name, asNumber});
        return;
    }
    switch (n.op) {
    case Op::Add: case Op::Subtract: case Op::Multiply: case Op::Divide: case Op::Negate: case Op::Sum:
        for (const NodePtr& a : n.args) collectColumns(*a, true, out);
        return;
    case Op::Format:
        // The pattern decides how the value is read, while the pattern itself is read as text.
        collectColumns(*n.args[0], numericPattern(*n.args[1]), out);
        collectColumns(*n.args[1], false, out);
        return;
    default:
        for (const NodePtr& a : n.args) collectColumns(*a, false, out);
    }
}

bool usesVariable(const Expression::Node& n, const QString& name)
{
    if (n.op == Op::Variable && n.name.compare(name, Qt::CaseInsensitive) == 0) return true;
    for (const NodePtr& a : n.args)
        if (usesVariable(*a, name)) return true;
    return false;
}

}  // namespace

bool isReportVariable(const QString& name)
{
    for (const QString& v : kVariables)
        if (v.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

Expression Expression::parse(const QString& text)
{
    Expression e;
    e.text_ = text;
    // Blank text is valid: the result has no tree but keeps its text, evaluates to a null Value
    // and lists no reads.
    if (text.trimmed().isEmpty())
        return e;
    e.root_ = Parser(text).parseAll();
    return e;
}

Value Expression::evaluate(const Scope& scope) const
{
    if (!root_)
        return {};
    try {
        return Evaluator(scope, text_).eval(*root_, scope.currentRow());
    } catch (const ReportError&) {
        // Already worded for the reader; caught first so that no handler below can replace the
        // message.
        throw;
    } catch (const std::overflow_error&) {  // figures whose result no amount holds
        // Reached from anywhere in the tree except the running total of sum(), which words its own
        // overflow. The failing operation is not known here, so the message names the whole
        // expression.
        throw ReportError(QStringLiteral("Laporan tidak dapat menghitung %1: hasilnya melebihi jumlah terbesar yang dapat dihitung "
                                         "program (%2)...!")
                              .arg(text_, kMaxAmount.toDisplay(2)),
                          true);
    } catch (const std::exception& e) {
        // Adds the expression's text to any other exception, whether it came from the scope or
        // from a computation.
        throw ReportError(QStringLiteral("expression \"%1\": %2").arg(text_, QString::fromUtf8(e.what())));
    }
}

QStringList Expression::parameterNames() const
{
    QStringList out;
    if (root_) collectParameters(*root_, out);
    return out;
}

QVector<Expression::ColumnRead> Expression::columnReads() const
{
    QVector<ColumnRead> out;
    if (root_) collectColumns(*root_, false, out);
    return out;
}

bool Expression::usesTotals() const { return root_ && Parser::containsTotal(*root_); }

// Judged from the tree alone, so PageCount inside a branch of if() that is not taken still counts.
bool Expression::usesPageCount() const { return root_ && usesVariable(*root_, QStringLiteral("PageCount")); }

}  // namespace zrep
