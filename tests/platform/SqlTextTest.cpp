// Goal: macro and parameter substitution and the statement splitter never
// touch text inside literals or comments, and values always arrive quoted.
#include "platform/money/Amount.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/SqlScript.h"

#include <gtest/gtest.h>

using namespace zdb;

namespace {
// Doubles each single quote instead of escaping it with a backslash as the connection's own quote
// does, so no server is needed and the doubled quote in the expected text shows the value went
// through the function passed in.
QString fakeQuote(const QString& v) { return u'\'' + QString(v).replace(u'\'', QStringLiteral("''")) + u'\''; }
}

TEST(Macros, ExpandOutsideLiteralsOnly)
{
    // One name is the start of another: &WHERE2 must become "AND b=2", not the text of WHERE
    // followed by a 2.
    const QHash<QString, QString> m{{QStringLiteral("WHERE"), QStringLiteral("WHERE a=1")},
                                    {QStringLiteral("WHERE2"), QStringLiteral("AND b=2")},
                                    {QStringLiteral("LIMIT"), QStringLiteral("LIMIT 25")}};
    // ORDER has no entry in the map, so its marker expands to nothing and the spaces on both sides
    // remain, hence the double space before LIMIT.
    EXPECT_EQ(expandMacros(QStringLiteral("SELECT * FROM t &WHERE &WHERE2 &ORDER &LIMIT"), m),
              QStringLiteral("SELECT * FROM t WHERE a=1 AND b=2  LIMIT 25"));
    // A macro marker inside a literal or comment is data, and && stays an operator.
    EXPECT_EQ(expandMacros(QStringLiteral("SELECT '&WHERE', \"&LIMIT\" # &WHERE\n FROM t WHERE x && y"), m),
              QStringLiteral("SELECT '&WHERE', \"&LIMIT\" # &WHERE\n FROM t WHERE x && y"));
    EXPECT_EQ(expandMacros(QStringLiteral("SELECT 1 &where"), m), QStringLiteral("SELECT 1 WHERE a=1"));
}

TEST(Parameters, ValuesAreQuotedAndTyped)
{
    const QHash<QString, QVariant> v{{QStringLiteral("name"), QStringLiteral("O'Brien; DROP TABLE x")},
                                     {QStringLiteral("n"), 42},
                                     {QStringLiteral("d"), QDate(2024, 2, 5)},
                                     {QStringLiteral("amt"), QVariant::fromValue(Amount::fromText(u"1234.5"))},
                                     {QStringLiteral("none"), QVariant()}};
    QString missing;
    // A colon does not by itself start a parameter: the time in quotes, the backquoted name and
    // the double colon must all come through unchanged.
    const QString sql = bindParameters(
        QStringLiteral("SELECT ':name', `:n` FROM t WHERE a=:name AND b=:n AND c=:d AND e=:amt AND f=:none AND "
                       "g='12:30' AND h=:absent AND i::text"),
        v, fakeQuote, &missing);
    // Numbers and amounts arrive bare, the amount with four decimals (1234.5 becomes 1234.5000),
    // while text and dates are quoted and an invalid QVariant becomes NULL.
    EXPECT_EQ(sql, QStringLiteral("SELECT ':name', `:n` FROM t WHERE a='O''Brien; DROP TABLE x' AND b=42 AND "
                                  "c='2024-02-05' AND e=1234.5000 AND f=NULL AND g='12:30' AND h=:absent AND i::text"));
    EXPECT_EQ(missing, QStringLiteral("absent"));
}

TEST(Splitter, StatementsAndDelimiters)
{
    const QString script = QStringLiteral(
        "-- heading comment\n"
        "CREATE TABLE a (x INT);\n"
        "INSERT INTO a VALUES (1); INSERT INTO b VALUES ('semi;colon', \"q\\\";\");\n"
        "/* block; comment */\n"
        "DELIMITER $$\n"
        "CREATE FUNCTION f() RETURNS INT BEGIN DECLARE i INT; SET i = 1; RETURN i; END$$\n"
        "DELIMITER ;\n"
        "# only a comment;\n"
        "SELECT 1");
    const QStringList s = splitStatements(script);
    // The DELIMITER lines and the comments do not count as statements of their own.
    ASSERT_EQ(s.size(), 5) << s.join(QStringLiteral("\n|\n")).toStdString();
    EXPECT_TRUE(s[0].endsWith(QStringLiteral("CREATE TABLE a (x INT)")));
    EXPECT_EQ(s[2], QStringLiteral("INSERT INTO b VALUES ('semi;colon', \"q\\\";\")"));
    EXPECT_TRUE(s[3].startsWith(QStringLiteral("CREATE FUNCTION f()")));
    // With $$ in force the semicolons of the function body do not split it, and the $$ itself is
    // dropped.
    EXPECT_TRUE(s[3].endsWith(QStringLiteral("RETURN i; END")));
    EXPECT_TRUE(s[4].endsWith(QStringLiteral("SELECT 1")));
}
