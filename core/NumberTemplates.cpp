#include "core/NumberTemplates.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "platform/grid/GridSql.h"

#include <QHash>
#include <algorithm>
#include <QRegularExpression>
#include <QSqlDatabase>

#include <algorithm>
#include <memory>

namespace {

const QString kDefaultTemplate = QStringLiteral("###.[999999]");
const QString kDefaultNasabahCondition = QStringLiteral("AND LOCATE(\"-\",nasabah_id)=0");

}  // namespace

QString ExpandTemplateTokens(const QString& numberTemplate, const QDate& date, const QString& office, const QString& extra)
{
    return ExpandTemplateTokens(numberTemplate, date, office, extra, QStringList());
}

QString ExpandTemplateTokens(const QString& numberTemplate, const QDate& date, const QString& office, const QString& extra,
                             const QStringList& tokens)
{
    const QString year = QString::number(date.year()).rightJustified(4, u'0');
    const std::pair<QString, QString> replacements[] = {
        {QStringLiteral("###"), office},         {QStringLiteral("!!!"), RomanMonth(date.month())},
        {QStringLiteral("MMM"), ZeroPad(date.month(), 2)}, {QStringLiteral("***"), year},
        {QStringLiteral("XXX"), extra},          {QStringLiteral("YYY"), year.right(2)},
        {QStringLiteral("OOO"), year.right(4)}};
    QString s = numberTemplate;
    for (const auto& [token, value] : replacements)
        if (tokens.isEmpty() || tokens.contains(token))
            s = ReplaceFirst(s, token, value);
    return s;
}

NumberReading SavingsAccountReading()
{
    NumberReading r;
    r.tokens = {QStringLiteral("###"), QStringLiteral("!!!"), QStringLiteral("***"), QStringLiteral("XXX")};
    r.textOrder = true;
    r.readToClosingBracket = true;
    r.prefixOnly = true;
    return r;
}

NumberReading SavingsReceiptReading()
{
    NumberReading r;
    r.tokens = {QStringLiteral("###"), QStringLiteral("!!!"), QStringLiteral("***")};
    r.textOrder = true;
    r.prefixOnly = true;
    return r;
}

RunningField FindRunningField(const QString& expanded)
{
    RunningField f;
    const int open = expanded.indexOf(u'[');
    const int close = expanded.indexOf(u']');
    if (open < 0 || close < open)
        return f;
    f.position = open + 1;
    f.width = close - open - 1;
    f.prefix = expanded.left(open);
    f.suffix = expanded.mid(close + 1, 50);
    return f;
}

QString RunningFieldPattern(const RunningField& field)
{
    // The fixed parts go into LIKE: "%" and "_" in them must match themselves.
    return zgrid::likeLiteral(field.prefix) + u'%' + zgrid::likeLiteral(field.suffix);
}

qint64 RunningPartValue(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || !IsDigits(t))
        return 0;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    return ok ? v : 0;
}

QString PutRunningNumber(const QString& expanded, const RunningField& field, qint64 number)
{
    if (!field.exists())
        return expanded;
    return expanded.left(field.position - 1) + ZeroPad(number, field.width) + expanded.mid(field.position + field.width + 1);
}

QString NasabahIdCondition(const QString& setting, zdb::SqlConnection& c)
{
    static const QRegularExpression term(
        QStringLiteral("\\G\\s*AND\\s+LOCATE\\s*\\(\\s*(?:\"([^\"]*)\"|'([^']*)')\\s*,\\s*`?nasabah_id`?\\s*\\)\\s*=\\s*0\\s*"),
        QRegularExpression::CaseInsensitiveOption);
    QString condition;
    int at = 0;
    while (at < setting.size()) {
        const QRegularExpressionMatch m = term.match(setting, at);
        if (!m.hasMatch() || m.capturedLength() == 0) {
            if (IsBlank(setting.mid(at)))
                break;
            throw zdb::DbError(QStringLiteral("ADD_TEMPLATE_NASABAH_ID is not a supported condition: %1").arg(setting));
        }
        const QString text = m.captured(1).isNull() ? m.captured(2) : m.captured(1);
        condition += QStringLiteral(" AND LOCATE(%1,nasabah_id)=0").arg(c.quote(text));
        at = m.capturedEnd();
    }
    return condition;
}

namespace {

// What a numbering reads before it hands out a number: the template with its
// tokens put in, the running field, the shape of the numbers (the counter's
// key) and the highest running part stored in that shape.
struct NumberShape {
    QString expanded;
    RunningField field;
    QString pattern;
    qint64 stored = 0;
};

// The highest numbers read while a NumberRunScope lives on this thread.
thread_local std::unique_ptr<QHash<QString, qint64>> t_runStored;

// Whether the column alone is a unique key of the table: asked of the server
// once per run (the answer is kept with the run's numbers).
bool HasOwnUniqueKey(zdb::SqlConnection& c, const QString& table, const QString& column)
{
    const int dot = table.indexOf(u'.');
    const QString schema = dot < 0 ? QString() : table.left(dot);
    const QString name = dot < 0 ? table : table.mid(dot + 1);
    const QString key = QStringLiteral("unique\n") + c.database().databaseName() + u'\n' + table + u'\n' + column;
    if (const auto it = t_runStored->constFind(key); it != t_runStored->cend())
        return it.value() != 0;
    const QString sql = QStringLiteral(
                            "SELECT COUNT(*) FROM (SELECT INDEX_NAME FROM information_schema.STATISTICS "
                            "WHERE TABLE_SCHEMA=%1 AND TABLE_NAME=%2 AND NON_UNIQUE=0 "
                            "GROUP BY INDEX_NAME HAVING COUNT(*)=1 AND MAX(COLUMN_NAME)=%3) u")
                            .arg(schema.isEmpty() ? QStringLiteral("DATABASE()") : c.quote(schema), c.quote(name), c.quote(column));
    zdb::SqlQuery unique(&c, sql);
    unique.openOrThrow();
    const bool answer = !unique.isEmpty() && unique.value(0, 0).toLongLong() > 0;
    t_runStored->insert(key, answer ? 1 : 0);
    return answer;
}

NumberShape ReadNumberShape(zdb::SqlConnection& c, const QString& table, const QString& column,
                            const QString& numberTemplate, const QDate& date, const QString& office,
                            const QString& extra, const QString& extraCondition, const NumberReading& reading)
{
    NumberShape shape;
    shape.expanded = ExpandTemplateTokens(numberTemplate, date, office, extra, reading.tokens);
    shape.field = FindRunningField(shape.expanded);
    if (!shape.field.exists())
        return shape;  // nothing runs: the template is the number
    const RunningField& field = shape.field;
    shape.pattern = reading.prefixOnly ? zgrid::likeLiteral(field.prefix) + u'%' : RunningFieldPattern(field);

    // The running part is read at the bracket's position from the stored
    // numbers of the same shape; by default the highest numeric value wins,
    // a reading in text order takes the highest number as text.
    const int length = reading.readToClosingBracket ? field.position + field.width - 1 : field.width;
    QString part = QStringLiteral("SUBSTR(%1,%2,%3)").arg(column, QString::number(field.position), QString::number(length));
    QString condition = extraCondition;
    if (reading.wholeTail) {
        part = QStringLiteral("SUBSTR(%1,%2,CHAR_LENGTH(%1)-%3)")
                   .arg(column, QString::number(field.position), QString::number(field.position - 1 + field.suffix.size()));
        condition += QStringLiteral(" AND %1 REGEXP '^[0-9]+$'").arg(part);
    }
    const QString order = reading.textOrder ? column + QStringLiteral(" DESC") : QStringLiteral("CAST(hasil AS SIGNED) DESC");
    const QString sql = QStringLiteral("SELECT %1 AS hasil FROM %2 WHERE %3 LIKE %4 %5 ORDER BY %6 LIMIT 1")
                            .arg(part, table, column, c.quote(shape.pattern), condition, order);
    // Within a run the same reading in the same schema is made once, but only
    // where a unique key refuses a clash with a number stored meanwhile (the
    // save then reads again); other columns are read afresh for every number.
    const QString key = c.database().databaseName() + u'\n' + sql;
    const bool remember = t_runStored && HasOwnUniqueKey(c, table, column);
    if (remember) {
        if (const auto it = t_runStored->constFind(key); it != t_runStored->cend()) {
            shape.stored = it.value();
            return shape;
        }
    }
    zdb::SqlQuery highest(&c, StatementPrefix() + sql);
    highest.openOrThrow();
    shape.stored = highest.isEmpty() ? 0 : RunningPartValue(highest.value(0, 0).toString());
    if (remember)
        t_runStored->insert(key, shape.stored);
    return shape;
}

}  // namespace

NumberRunScope::NumberRunScope() : owner_(!t_runStored)
{
    if (owner_)
        t_runStored = std::make_unique<QHash<QString, qint64>>();
}

NumberRunScope::~NumberRunScope()
{
    if (owner_)
        t_runStored.reset();
}

void NumberRunScope::forgetStored()
{
    if (t_runStored)
        t_runStored->clear();
}

NumberBlock TakeNumberBlock(zdb::SqlConnection& c, const QString& table, const QString& column, const QString& numberTemplate,
                            const QDate& date, const QString& office, const QString& extra, const QString& extraCondition, int count,
                            const NumberReading& reading)
{
    const NumberShape shape = ReadNumberShape(c, table, column, numberTemplate, date, office, extra, extraCondition, reading);
    NumberBlock block;
    block.expanded = shape.expanded;
    block.field = shape.field;
    block.count = std::max(count, 1);
    if (!shape.field.exists())
        return block;

    // The whole block above both the highest stored number and the last one
    // handed out for this shape, taken in one statement under the counter
    // row's lock: a second workstation asking meanwhile waits for the row
    // and gets the numbers after the block.
    const QString n = QString::number(block.count);
    const QString take = StatementPrefix()
        + QStringLiteral("INSERT INTO %1.sys_nomor_template (tabel, kolom, pola, nomor) VALUES (%2, %3, %4, LAST_INSERT_ID(%5 + %6)) "
                         "ON DUPLICATE KEY UPDATE nomor = LAST_INSERT_ID(GREATEST(nomor, %5) + %6); SELECT LAST_INSERT_ID()")
              .arg(DbName, c.quote(table), c.quote(column), c.quote(shape.pattern), QString::number(shape.stored), n);
    qint64 last = 0;
    const bool ok = c.run(take, [&](QSqlQuery& q) {
        if (!q.nextResult() || !q.next())
            return false;
        last = q.value(0).toLongLong();
        return true;
    });
    if (!ok)
        throw zdb::DbError(c.lastError().text(), c.lastError().nativeErrorCode().toInt(), take);
    block.first = last - block.count + 1;
    return block;
}

QString NumberBlock::at(int k) const
{
    return field.exists() ? PutRunningNumber(expanded, field, first + k) : expanded;
}

QString TakeNumberFromTemplate(zdb::SqlConnection& c, const QString& table, const QString& column,
                               const QString& numberTemplate, const QDate& date, const QString& office,
                               const QString& extra, const QString& extraCondition, const NumberReading& reading)
{
    return TakeNumberBlock(c, table, column, numberTemplate, date, office, extra, extraCondition, 1, reading).at(0);
}

namespace {

// The template of a numbering's setting (the default while it is blank), and
// the extra condition its table's numbers are read with.
struct SettingNumbering {
    QString numberTemplate;
    QString extraCondition;
};

SettingNumbering ReadSettingNumbering(zdb::SqlConnection& c, const QString& table, const QString& templateKey)
{
    SettingNumbering n;
    n.numberTemplate = GetSetting(QString(), templateKey, kDefaultTemplate);
    if (IsBlank(n.numberTemplate))
        n.numberTemplate = kDefaultTemplate;
    if (table == QStringLiteral("nasabah"))
        n.extraCondition =
            NasabahIdCondition(GetSetting(QString(), QStringLiteral("ADD_TEMPLATE_NASABAH_ID"), kDefaultNasabahCondition), c);
    return n;
}

zdb::SqlConnection& NumberingConnection()
{
    CreateDataModule();
    return dm_qln1->MyCon2;
}

}  // namespace

QString PeekNumberFromTemplate(zdb::SqlConnection& c, const QString& table, const QString& column,
                               const QString& numberTemplate, const QDate& date, const QString& office,
                               const QString& extra, const QString& extraCondition, const NumberReading& reading)
{
    const NumberShape shape = ReadNumberShape(c, table, column, numberTemplate, date, office, extra, extraCondition, reading);
    if (!shape.field.exists())
        return shape.expanded;
    zdb::SqlQuery handed(&c, StatementPrefix()
                                 + QStringLiteral("SELECT nomor FROM %1.sys_nomor_template WHERE tabel = %2 AND kolom = %3 AND pola = %4")
                                       .arg(DbName, c.quote(table), c.quote(column), c.quote(shape.pattern)));
    handed.openOrThrow();
    const qint64 last = handed.isEmpty() ? 0 : handed.value(0, 0).toLongLong();
    return PutRunningNumber(shape.expanded, shape.field, std::max(last, shape.stored) + 1);
}

QString PeekNumberFromTemplate(const QString& table, const QString& column, const QString& templateKey,
                               const QDate& date, const QString& office, const QString& extra)
{
    zdb::SqlConnection& c = NumberingConnection();
    const SettingNumbering n = ReadSettingNumbering(c, table, templateKey);
    return PeekNumberFromTemplate(c, table, column, n.numberTemplate, date, office, extra, n.extraCondition);
}

QString ProposedNumber::propose(const QString& table, const QString& column, const QString& numberTemplate,
                                const QDate& date, const QString& office, const QString& extraCondition,
                                const NumberReading& reading)
{
    table_ = table;
    column_ = column;
    template_ = numberTemplate;
    date_ = date;
    office_ = office;
    condition_ = extraCondition;
    reading_ = reading;
    shown_ = PeekNumberFromTemplate(NumberingConnection(), table, column, numberTemplate, date, office, QString(),
                                    extraCondition, reading);
    return shown_;
}

QString ProposedNumber::take(const QString& fieldText)
{
    const QString typed = fieldText.trimmed();
    if (shown_.isEmpty() || typed != shown_)
        return typed;
    auto draw = [this] {
        return TakeNumberFromTemplate(NumberingConnection(), table_, column_, template_, date_, office_, QString(), condition_,
                                      reading_);
    };
    QString taken;
    try {
        taken = draw();
    } catch (const zdb::DbError&) {
        // The draw is the save's first write and has no save token: its
        // reply lost, the number may be drawn or not. Drawn again on the
        // session opened again, it gives the next number; a lost one is a
        // gap, which receipt numbers may have (the save itself must not
        // stop here, its screen already closed for input).
        taken = draw();
    }
    shown_.clear();
    return taken;
}

NumberBlock NextNumberBlockFromTemplate(const QString& table, const QString& column, const QString& templateKey,
                                        const QDate& date, const QString& office, const QString& extra, int count)
{
    zdb::SqlConnection& c = NumberingConnection();
    const SettingNumbering n = ReadSettingNumbering(c, table, templateKey);
    return TakeNumberBlock(c, table, column, n.numberTemplate, date, office, extra, n.extraCondition, count);
}

QString NextNumberFromTemplate(const QString& table, const QString& column, const QString& templateKey,
                               const QDate& date, const QString& office, const QString& extra)
{
    zdb::SqlConnection& c = NumberingConnection();
    const SettingNumbering n = ReadSettingNumbering(c, table, templateKey);
    return TakeNumberFromTemplate(c, table, column, n.numberTemplate, date, office, extra, n.extraCondition);
}
