#pragma once
// What a screen wrote, held against what it wrote when it was recorded: a
// snapshot of every row of the bank's schemas is taken before the steps,
// and the rows added ("+") and gone ("-") after them are compared, with the
// messages and the screen's shape the steps collected, to a file recorded
// once from the screen as it was. A screen rebuilt from shared pieces must
// write exactly the same rows again.
//
// Left out, because they change from run to run and not with the screen:
// columns of time and date-time (the clock), the save tokens (random), and
// the test schemas' random prefix (replaced by "<db>"). The keys the steps
// draw start from one number whatever ran before in the program: a
// recorded test's fixture calls startKeysAt(kFixtureKeys) before its set-up
// writes its rows, and the snapshot sets the key sequence and every table's
// AUTO_INCREMENT to kRecordedKeys (above any key the set-up wrote). When
// the recorded test ends, the sequence and every table's counter go on
// above both ranges and above every key drawn before, so that the set-up
// of whichever test runs next (shuffled too) writes no row under a key a
// later recording draws.
//
// ZENTARA_RECORD_ROWS=1 in the environment writes the file instead of
// comparing; a recording is checked in with the test.
#include "core/DataModule.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <gtest/gtest.h>

namespace ztest {

inline QSet<QString> allBankRows()
{
    QSet<QString> all;
    QStringList schemas{DbName};
    if (!DbUser.isEmpty() && DbUser != DbName)
        schemas << DbUser;
    for (const QString& schema : schemas) {
        const QStringList tables = testDb().rows(
            QStringLiteral("SELECT CONCAT(table_name, '#', GROUP_CONCAT(CONCAT('IFNULL(`', column_name, '`, ''~'')') "
                           "ORDER BY ordinal_position SEPARATOR ',')) FROM information_schema.columns WHERE table_schema='%1' "
                           "AND data_type NOT IN ('time', 'datetime', 'timestamp') AND table_name IN (SELECT table_name FROM "
                           "information_schema.tables WHERE table_schema='%1' AND table_type='BASE TABLE') AND table_name <> "
                           "'sys_save_token' GROUP BY table_name ORDER BY table_name")
                .arg(schema));
        for (const QString& t : tables) {
            const QString table = t.section(u'#', 0, 0);
            const QString columns = t.section(u'#', 1);
            const QString stem = (schema == DbName ? QStringLiteral("main.") : QStringLiteral("user.")) + table + u':';
            for (const QString& r :
                 testDb().rows(QStringLiteral("SELECT CONCAT_WS('|', %1) FROM `%2`.`%3`").arg(columns, schema, table)))
                all.insert(stem + r);
        }
    }
    return all;
}

inline constexpr qint64 kFixtureKeys = 1000000;
inline constexpr qint64 kRecordedKeys = 2000000;
// Where the key sequence goes on after a recorded test, at the least: above
// both ranges the recorded tests draw from, so that the rows the next
// tests' set-ups write (before their own startKeysAt) never take a key a
// later recording draws again.
inline constexpr qint64 kKeysAfterRecording = 3000000;

// The sequence's next key, never below any key it has handed out (with a
// cache, the end of the block it has reserved).
inline qint64 keysReservedUpTo()
{
    return testDb().value(QStringLiteral("SELECT next_not_cached_value FROM `%1`.seq_next_id").arg(DbName)).toLongLong();
}

// The highest point the sequence stood at before a recorded test moved it
// back, in this program.
inline qint64& keysHighWater()
{
    static qint64 highest = 0;
    return highest;
}

// The same for each table's AUTO_INCREMENT counter, by "schema.table".
inline QHash<QString, qint64>& countersHighWater()
{
    static QHash<QString, qint64> highest;
    return highest;
}

// The bank's schemas whose tables the keys are restarted in.
inline QStringList keyedSchemas()
{
    QStringList schemas{DbName};
    if (!DbUser.isEmpty() && DbUser != DbName)
        schemas << DbUser;
    return schemas;
}

// Every table's counter set to `next`; after a recording, to where it
// stands or stood before a recorded test moved it back when that is
// higher. The server never sets a counter at or below a key its table
// holds: it takes the key above the highest instead.
inline void setCounters(qint64 next, bool afterRecording)
{
    QHash<QString, qint64>& highest = countersHighWater();
    for (const QString& schema : keyedSchemas())
        for (const QString& t : testDb().rows(QStringLiteral("SELECT table_name, auto_increment FROM information_schema.tables "
                                                             "WHERE table_schema='%1' AND auto_increment IS NOT NULL")
                                                  .arg(schema))) {
            const QString table = t.section(u'|', 0, 0);
            const QString key = schema + u'.' + table;
            const qint64 now = t.section(u'|', 1).toLongLong();
            qint64 to = next;
            if (afterRecording)
                to = std::max({to, highest.value(key), now});
            else
                highest[key] = std::max(highest.value(key), now);
            testDb().exec(QStringLiteral("ALTER TABLE `%1`.`%2` AUTO_INCREMENT = %3").arg(schema, table).arg(to));
        }
}

inline void startKeysAt(qint64 first)
{
    keysHighWater() = std::max(keysHighWater(), keysReservedUpTo());
    // Without a cache: a cached sequence loses its unused values whenever the
    // server evicts the table from its cache (many test programs at once),
    // and the next key jumps to the following thousand.
    testDb().exec(QStringLiteral("ALTER SEQUENCE `%1`.seq_next_id RESTART WITH %2 NOCACHE").arg(DbName).arg(first));
    setCounters(first, false);
}

class RowSnapshot {
public:
    RowSnapshot() : before_((startKeysAt(kRecordedKeys), allBankRows())) {}
    // The sequence and the tables' counters go on above every key drawn in
    // this program, and above the recorded ranges: they never hand out
    // again a key that a row left by an earlier test holds.
    ~RowSnapshot()
    {
        // A test that stopped on a failure inside a transaction of the main
        // connection leaves it open, and the ALTERs below would commit its
        // half-written rows for the next test. They are rolled back here, on
        // that connection: an ALTER on a connection of its own would wait for
        // the locks the open transaction holds on the sequence and tables.
        // A test that passed with a transaction still open forgot to end it
        // (or its screen did): that is a fault of its own, and says so.
        zdb::SqlConnection& c = dm_qln1->MyCon2;
        if (c.inTransaction() || testDb().value(QStringLiteral("SELECT @@in_transaction")) == QLatin1String("1")) {
            if (!::testing::Test::HasFailure())
                ADD_FAILURE() << "the test ended with a transaction open on the main connection; it is rolled back";
            c.rollback();
        }
        const qint64 next = std::max({keysHighWater(), keysReservedUpTo(), kKeysAfterRecording});
        testDb().exec(QStringLiteral("ALTER SEQUENCE `%1`.seq_next_id RESTART WITH %2 NOCACHE").arg(DbName).arg(next));
        setCounters(kKeysAfterRecording, true);
    }
    RowSnapshot(const RowSnapshot&) = delete;
    RowSnapshot& operator=(const RowSnapshot&) = delete;
    // The rows added and gone since the snapshot, sorted.
    QStringList written() const
    {
        const QSet<QString> after = allBankRows();
        QStringList lines;
        for (const QString& r : after)
            if (!before_.contains(r))
                lines << QStringLiteral("+ ") + r;
        for (const QString& r : before_)
            if (!after.contains(r))
                lines << QStringLiteral("- ") + r;
        lines.sort();
        return lines;
    }

private:
    QSet<QString> before_;
};

// The messages shown, each with its kind (1 information, 2 warning,
// 3 question).
inline QStringList shownMessages(const ScriptedAnswers& answers)
{
    QStringList lines;
    for (const ShownMessage& m : answers.messages())
        lines << QStringLiteral("message %1|%2").arg(m.kind).arg(m.text);
    return lines;
}

// One phase of a recorded test: its name, the messages shown since the
// last phase (then forgotten) and every row written since the snapshot.
// The menu's entries are left out: a screen registers its entry the first
// time it is opened on a bank, so whether one stands among the rows says
// which of the program's tests ran first, not what the screen does.
inline void recordPhase(QStringList& lines, const char* name, ScriptedAnswers& answers, const RowSnapshot& snap)
{
    lines << QStringLiteral("== %1").arg(QString::fromLatin1(name)) << shownMessages(answers);
    for (const QString& row : snap.written())
        if (!row.mid(2).startsWith(QLatin1String("main.menu:")))
            lines << row;
    answers.clear();
}

// A clock kept in text (a closing time written as a parameter, a time in
// a message or a log line) as "hh:mm", for the recording to hold at any hour.
inline QStringList clockMasked(QStringList lines)
{
    static const QRegularExpression clock(QStringLiteral("\\b\\d{2}:\\d{2}(:\\d{2})?\\b"));
    for (QString& l : lines)
        l.replace(clock, QStringLiteral("hh:mm"));
    return lines;
}

// `lines` against the recording `name` (a path under tests/). The fixtures'
// users expire a year from the server's today, which the recording holds as
// "<a year on>" in the users' rows (and nowhere else: a row's own date that
// falls on that day stays as it is), so that it holds on any date.
inline void expectRecorded(const QString& name, QStringList lines)
{
    const QString prefix = testDb().prefix;
    const QString yearOn = testDb().value(QStringLiteral("SELECT DATE_ADD(CURDATE(), INTERVAL 1 YEAR)"));
    for (QString& l : lines) {
        if (!prefix.isEmpty())
            l.replace(prefix, QStringLiteral("<db>_"));
        if (!yearOn.isEmpty() && l.mid(2).startsWith(QLatin1String("main.user:")))
            l.replace(u'|' + yearOn + u'|', QStringLiteral("|<a year on>|"));
        l.replace(u'\n', QStringLiteral("\\n"));
        l.replace(u'\r', QStringLiteral("\\r"));
    }
    const QString path = QStringLiteral(ZENTARA_SOURCE_DIR "/tests/") + name;
    if (qEnvironmentVariableIntValue("ZENTARA_RECORD_ROWS") == 1) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) << path.toStdString();
        QTextStream s(&out);
        for (const QString& l : lines)
            s << l << '\n';
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly | QIODevice::Text)) << "no recording " << path.toStdString();
    QStringList recorded = QString::fromUtf8(in.readAll()).split(u'\n');
    if (!recorded.isEmpty() && recorded.last().isEmpty())
        recorded.removeLast();
    // The first line that differs, then the whole of both.
    for (qsizetype i = 0; i < std::max(recorded.size(), lines.size()); ++i) {
        const QString want = i < recorded.size() ? recorded[i] : QStringLiteral("<none>");
        const QString got = i < lines.size() ? lines[i] : QStringLiteral("<none>");
        if (want != got) {
            ADD_FAILURE() << name.toStdString() << " line " << i + 1 << "\n  recorded: " << want.toStdString()
                          << "\n  now:      " << got.toStdString() << "\nnow, whole:\n"
                          << lines.join(u'\n').toStdString();
            return;
        }
    }
}

}  // namespace ztest
