#pragma once
// A fresh schema on the server named by ZENTARA_TEST_HOST/PORT/USER/PASSWORD
// (scripts/lib.sh start_db gives them), with db/ loaded and the data
// module's main connection on it. Benchmarks skip themselves without it.
// Their schemas are named "zbench_...": the server's account may create
// schemas of that pattern (scripts/lib.sh).

#include "core/DataModule.h"
#include "core/DbLoader.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/sheet/DataTable.h"
#include "platform/db/SqlQuery.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

// With ownPartnerSchema the shop-owner programme's partner schema is one of
// its own ("{schema}_se"): its tables exist only apart from the bank's.
inline bool OpenBenchSchema(const QString& schema, bool ownPartnerSchema = false)
{
    if (qEnvironmentVariableIsEmpty("ZENTARA_TEST_PORT"))
        return false;
    CreateDataModule();
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    c.beforeConnect = nullptr;  // no settings file here
    auto& s = c.settings();
    s.host = qEnvironmentVariable("ZENTARA_TEST_HOST", QStringLiteral("127.0.0.1"));
    s.port = qEnvironmentVariableIntValue("ZENTARA_TEST_PORT");
    s.user = qEnvironmentVariable("ZENTARA_TEST_USER");
    s.password = qEnvironmentVariable("ZENTARA_TEST_PASSWORD");
    s.database.clear();
    // ZENTARA_BENCH_REUSE: the schema a run before left (ZENTARA_BENCH_KEEP,
    // or a run stopped midway) is taken as it stands, for a long size's
    // second look without generating it again.
    if (!qEnvironmentVariableIsEmpty("ZENTARA_BENCH_REUSE")) {
        SchemaSet set = SchemaSet::allIn(schema);
        set.names.insert(QStringLiteral("DbStaging"), schema + QStringLiteral("_cms"));
        if (ownPartnerSchema)
            set.names.insert(QStringLiteral("DbPartnerSe"), schema + QStringLiteral("_se"));
        set.applyToGlobals();
        s.database = schema;
        LoginUser = QStringLiteral("bench");
        return c.connect();
    }
    if (!c.connect() || !c.run(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(schema))
        || !c.run(QStringLiteral("DROP DATABASE IF EXISTS %1_cms").arg(schema))
        || !c.run(QStringLiteral("DROP DATABASE IF EXISTS %1_se").arg(schema))) {
        std::fprintf(stderr, "%s\n", qPrintable(c.lastError().text()));
        return false;
    }
    // Every schema of the profile is the bench schema: the areas' files
    // name the regulator and partner schemas too.
    // The partner's staging schema apart: its tables share names with the
    // bank's own (kretrans, tabung).
    SchemaSet set = SchemaSet::allIn(schema);
    set.names.insert(QStringLiteral("DbStaging"), schema + QStringLiteral("_cms"));
    if (ownPartnerSchema)
        set.names.insert(QStringLiteral("DbPartnerSe"), schema + QStringLiteral("_se"));
    set.applyToGlobals();
    const LoadResult r = LoadDatabase(c, QStringLiteral(ZENTARA_BENCH_DB_DIR), set, false);
    if (!r.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(r.error));
        return false;
    }
    // The job queue's runner does not fire on its own in a benchmark: the
    // benchmarks that queue jobs run them where they measure them.
    if (!c.run(QStringLiteral("ALTER EVENT %1.ev_jobtodo DISABLE").arg(schema))) {
        std::fprintf(stderr, "%s\n", qPrintable(c.lastError().text()));
        return false;
    }
    s.database = schema;
    c.disconnect();
    LoginUser = QStringLiteral("bench");
    return c.connect();
}

// Runs a statement of a benchmark's set-up on the main connection; the
// server's message and the statement on stderr when it fails.
inline bool RunBenchSql(const QString& sql)
{
    if (dm_qln1->MyCon2.run(sql))
        return true;
    std::fprintf(stderr, "%s\n%s\n", qPrintable(dm_qln1->MyCon2.lastError().text()), qPrintable(sql));
    return false;
}

// For the benchmarks that drive screens: a failure message on stderr, every
// question answered Yes.
inline void AnswerScreenMessages()
{
    messageHooks().showMsg = [](int kind, const QString& text) {
        if (kind == 2)
            std::fprintf(stderr, "%s\n", qPrintable(text));
        return true;
    };
}

// BENCH_TRACE: every statement of the main connection on stderr, with the
// time since the one before (the schema open first).
inline void TraceBenchStatementsWhenAsked()
{
    if (qEnvironmentVariableIsSet("BENCH_TRACE"))
        dm_qln1->MyCon2.monitor = [](const QString& sql) {
            static QElapsedTimer t;
            const double ms = t.isValid() ? double(t.nsecsElapsed()) / 1e6 : 0.0;
            t.start();
            std::fprintf(stderr, "> +%.2f ms %s\n", ms, qPrintable(sql.left(160).simplified()));
        };
}

// The count of accounts whose outcome differs between two tables kept by a
// benchmark ("{s}.a" and "{s}.b", keyed by no_rekening), by the condition
// `same` over x and y, or that stand in one of them only.
inline QString DifferingAccountsSql(const QString& a, const QString& b, const QString& same)
{
    return QStringLiteral("SELECT (SELECT COUNT(*) FROM {s}.%1 x LEFT JOIN {s}.%2 y ON y.no_rekening = x.no_rekening "
                          "AND %3 WHERE y.no_rekening IS NULL) + (SELECT COUNT(*) FROM {s}.%2 x LEFT JOIN {s}.%1 y "
                          "ON y.no_rekening = x.no_rekening AND %3 WHERE y.no_rekening IS NULL)")
        .arg(a, b, same);
}

// The statements the server has taken so far, from every session (a run
// may save over connections of its own): a benchmark's statements per save
// are the difference around its loop, the bench server running nothing else.
inline qint64 ServerStatementCount(zdb::SqlConnection& c)
{
    zdb::SqlQuery q(&c, QStringLiteral("SHOW GLOBAL STATUS LIKE 'Questions'"));
    q.open();
    return q.value(0, 1).toLongLong();
}

// Min and median of a few runs of one path: the min is what the path costs
// when nothing else on the machine gets in its way, the median how it goes
// on this machine now.
struct MinMedian {
    double min = 0;
    double median = 0;
};

inline MinMedian minMedianOf(std::vector<double> runs)
{
    if (runs.empty())
        return {};
    std::sort(runs.begin(), runs.end());
    return {runs.front(), runs[runs.size() / 2]};
}

// One line of a path beside its floor measured in the same run: min and
// median of each, and their ratios.
inline void PrintAgainstFloor(const char* path, const char* unit, const std::vector<double>& ours,
                              const std::vector<double>& floor)
{
    const MinMedian o = minMedianOf(ours);
    const MinMedian f = minMedianOf(floor);
    std::printf("%-44s ours min %9.3f median %9.3f %s | floor min %9.3f median %9.3f | ratio min %.2fx median %.2fx\n",
                path, o.min, o.median, unit, f.min, f.median, f.min > 0 ? o.min / f.min : 0.0,
                f.median > 0 ? o.median / f.median : 0.0);
    std::fflush(stdout);
}

// The values of `columns` in each row of a read, one line a row in the
// read's order ("?" for a column the read lacks; numbers at four places,
// whatever scale the read gives them), to compare two reads of the same rows.
inline QStringList BenchPrintedLines(const zsheet::DataTable& t, const QStringList& columns)
{
    QList<int> cols;
    for (const QString& c : columns)
        cols << t.columnIndex(c);
    QStringList out;
    out.reserve(t.rowCount());
    for (int r = 0; r < t.rowCount(); ++r) {
        QStringList line;
        for (int c : cols) {
            const QString v = c < 0 ? QStringLiteral("?") : t.text(r, c).trimmed();
            bool number = false;
            const double x = v.toDouble(&number);
            line << (number ? QString::number(x, 'f', 4) : v);
        }
        out << line.join(u'|');
    }
    return out;
}

// Wall time of one pass, in seconds.
inline double SecondsOf(const std::function<void()>& pass)
{
    QElapsedTimer t;
    t.start();
    pass();
    return double(t.nsecsElapsed()) / 1e9;
}

// The sizes a benchmark measures: its command line's numbers ("10000
// 100000"), or its own list without any.
inline std::vector<int> BenchSizes(int argc, char** argv, std::vector<int> defaults)
{
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(QString::fromLocal8Bit(argv[i]).toInt());
    return sizes.empty() ? defaults : sizes;
}

// The passes a benchmark makes of each path: ZENTARA_BENCH_PASSES, else
// `fallback`; at least one.
inline int BenchPasses(int fallback)
{
    return qEnvironmentVariableIsEmpty("ZENTARA_BENCH_PASSES") ? fallback
                                                              : std::max(1, qEnvironmentVariableIntValue("ZENTARA_BENCH_PASSES"));
}

inline void DropBenchSchema(const QString& schema)
{
    if (dm_qln1) {
        dm_qln1->MyCon2.run(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(schema));
        dm_qln1->MyCon2.run(QStringLiteral("DROP DATABASE IF EXISTS %1_cms").arg(schema));
        dm_qln1->MyCon2.run(QStringLiteral("DROP DATABASE IF EXISTS %1_se").arg(schema));
    }
}

// The main of a benchmark on its own schema: the set-up once (its result
// tells the benchmarks whether to skip), the benchmarks, the schema dropped
// unless ZENTARA_BENCH_KEEP is set (a later run's ZENTARA_BENCH_REUSE then
// takes it as it stands).
inline int RunDbBenchmarks(int argc, char** argv, const QString& schema, bool& ready,
                           const std::function<bool()>& prepare)
{
    QCoreApplication app(argc, argv);
    ready = prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (qEnvironmentVariableIsEmpty("ZENTARA_BENCH_KEEP"))
        DropBenchSchema(schema);
    return 0;
}

// One kind of row that a benchmark's pass and its set-based floor both
// write: its table, the joins that tie each row to what it belongs to, the
// columns left out (identifiers and clock times; columns the server fills by
// itself are left out too), and what is added for it. `schema` and the
// texts carry placeholders that the benchmark's `expand` fills in.
struct BenchRowKind {
    const char* name;
    const char* schema;
    const char* table;
    const char* joins;
    const char* where;
    QStringList skip;
    const char* extra;
};

// Count and checksum of a kind's rows over every column but those left
// out; "?" when they cannot be read.
inline QString BenchRowFingerprint(const BenchRowKind& k, const std::function<QString(QString)>& expand)
{
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    const QString schema = expand(QString::fromLatin1(k.schema));
    zdb::SqlQuery cols(&c, QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = %1 AND "
                                          "table_name = %2 AND extra NOT LIKE '%auto_increment%' AND extra NOT LIKE '%on update%' "
                                          "AND IFNULL(column_default, '') NOT LIKE 'current_timestamp%' ORDER BY ordinal_position")
                               .arg(QuotedStr(schema), QuotedStr(QString::fromLatin1(k.table))));
    if (!cols.open())
        return QStringLiteral("?");
    QStringList parts;
    for (int r = 0; r < cols.rowCount(); ++r) {
        const QString name = cols.value(r, 0).toString();
        bool skipped = false;
        for (const QString& x : k.skip)
            skipped = skipped || name.compare(x, Qt::CaseInsensitive) == 0;
        if (!skipped)
            parts << QStringLiteral("QUOTE(x.`%1`)").arg(name);
    }
    parts << QStringLiteral("QUOTE(%1)").arg(QString::fromLatin1(k.extra));
    zdb::SqlQuery q(&c, expand(QStringLiteral("SELECT CONCAT(COUNT(*), ':', COALESCE(SUM(CRC32(CONCAT_WS('|', %1))), 0)) FROM %2.%3 x "
                                              "%4 WHERE %5")
                                   .arg(parts.join(QStringLiteral(", ")), schema, QString::fromLatin1(k.table),
                                        QString::fromLatin1(k.joins), QString::fromLatin1(k.where))));
    return q.open() && q.rowCount() > 0 ? q.value(0, 0).toString() : QStringLiteral("?");
}

inline QStringList BenchRowFingerprints(const std::vector<BenchRowKind>& kinds, const std::function<QString(QString)>& expand)
{
    QStringList out;
    for (const BenchRowKind& k : kinds)
        out << BenchRowFingerprint(k, expand);
    return out;
}

// A path and its set-based floor `rounds` times each from the same start
// (`reset` before every pass; each pass answers whether it finished): the
// times of each, the server statements and rows (BenchRowFingerprints of
// `kinds`) of the last round, and whether every round left the same rows.
struct RoundsAgainstFloor {
    bool ok = false;
    bool same = true;
    std::vector<double> ours, floor;
    qint64 oursStatements = 0, floorStatements = 0;
    QStringList oursRows, floorRows;
};

inline RoundsAgainstFloor RunRoundsAgainstFloor(int rounds, const std::vector<BenchRowKind>& kinds,
                                                const std::function<QString(QString)>& expand, const std::function<bool()>& reset,
                                                const std::function<bool()>& ours, const std::function<bool()>& floor)
{
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    RoundsAgainstFloor r;
    auto pass = [&](const std::function<bool()>& body, std::vector<double>& seconds, qint64& statements, QStringList& rows) {
        if (!reset()) {
            std::fprintf(stderr, "reset failed\n");
            return false;
        }
        const qint64 before = ServerStatementCount(c);
        bool done = false;
        seconds.push_back(SecondsOf([&] { done = body(); }));
        statements = ServerStatementCount(c) - before - 1;
        rows = BenchRowFingerprints(kinds, expand);
        return done;
    };
    for (int round = 0; round < rounds; ++round) {
        const bool oursDone = pass(ours, r.ours, r.oursStatements, r.oursRows);
        if (!pass(floor, r.floor, r.floorStatements, r.floorRows)) {
            std::fprintf(stderr, "the set-based pass failed\n");
            return r;
        }
        r.same = r.same && oursDone && r.oursRows == r.floorRows && !r.oursRows.contains(QStringLiteral("?"));
    }
    for (size_t i = 0; i < kinds.size() && int(i) < r.oursRows.size() && int(i) < r.floorRows.size(); ++i)
        std::printf("  %-20s run %-22s floor %-22s %s\n", kinds[i].name, qPrintable(r.oursRows[int(i)]),
                    qPrintable(r.floorRows[int(i)]), r.oursRows[int(i)] == r.floorRows[int(i)] ? "same" : "DIFFERENT");
    std::printf("same rows, balances and journal lines in every round: %s\n", r.same ? "yes" : "NO");
    r.ok = true;
    return r;
}
