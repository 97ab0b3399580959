#include "tests/support/BooksAgree.h"

#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"
#include "tests/support/TestDb.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>

#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <optional>

namespace ztest {

namespace {

bool g_afterEachTest = false;
// The faults the running test declared, each with whether a check has
// named it since: a declared fault that no check of its test names is
// reported (the fault was mended, or the declaration names another).
struct Declared {
    QStringList parts;  // text parts, or empty for an account's figure off by `off`
    QString office, account;
    Amount off;
    QString why;
    bool seen = false;

    bool matches(const ledger::BooksFault& f, const QString& text) const
    {
        if (parts.isEmpty())
            return (f.kind == ledger::BooksFaultKind::SubLedger || f.kind == ledger::BooksFaultKind::StoredBalance)
                   && f.office == office && f.account == account && f.ledger - f.other == off;
        for (const QString& p : parts)
            if (!text.contains(p))
                return false;
        return true;
    }
    QString name() const
    {
        return parts.isEmpty() ? QStringLiteral("%1 %2 off by %3").arg(office, account, off.toDisplay()) : parts.join(QStringLiteral(" + "));
    }
};
std::vector<Declared> g_expected;
std::unique_ptr<zdb::SqlConnection> g_connection;

// What stands on each date of the dated tables: per table and date the
// count of rows and sums of their keys and amounts. A date whose marks
// changed is a date a test wrote a row or a journal line on.
using DateMarks = QHash<QString, QString>;  // "table|date" -> "count|keys|amounts"
std::optional<DateMarks> g_marks;

bool expected(const ledger::BooksFault& fault, const QString& text)
{
    bool any = false;
    for (Declared& d : g_expected) {
        const bool all = d.matches(fault, text);
        d.seen = d.seen || all;
        any = any || all;
    }
    return any;
}

zdb::SqlConnection& connection()
{
    if (!g_connection) {
        g_connection = std::make_unique<zdb::SqlConnection>(QStringLiteral("ztest_books"));
        testDb().configure(*g_connection);
    }
    if (!g_connection->isConnected() && !g_connection->connect())
        throw zdb::DbError(zdb::errorMessage(g_connection->lastError()));
    return *g_connection;
}

DateMarks dateMarks()
{
    struct Dated {
        const char* table;
        const char* key;
        const char* amount;
    };
    // The rows of every sub-ledger the check reads, and the journal lines.
    static const Dated dated[] = {
        {"tabtrans", "tabtrans_id", "pokok"},
        {"deptrans", "deptrans_id", "pokok_trans + 3 * bunga_trans"},
        {"kretrans", "kretrans_id", "pokok + 3 * bunga"},
        {"kre_accru_kyd", "kyd_id", "provisi + 3 * adm_lainnya + 7 * biaya"},
        {"notaris_trans", "krenotaris_id", "pokok"},
        {"asstrans", "kreass_id", "pokok"},
        {"kre_biaya_pengurusan", "krebiaya_id", "pokok"},
        {"abatrans", "abatrans_id", "giro_pokok + 3 * tab_pokok + 7 * dep_pokok + 11 * bunga_trans"},
        {"abptrans", "abptrans_id", "kre_pokok + 3 * kre_bunga"},
        {"invtrans", "invtrans_id", "pokok"},
    };
    const QString schema = testDb().mainSchema;
    QStringList parts;
    parts << QStringLiteral("SELECT 'jurnal', m.tgl_trans, COUNT(*), SUM(IFNULL(d.trans_id, 0) + m.trans_id), "
                            "SUM(IFNULL(d.debet, 0) + 3 * IFNULL(d.kredit, 0)) FROM %1.transaksi_master m "
                            "LEFT JOIN %1.transaksi_detail d ON d.master_id = m.trans_id GROUP BY m.tgl_trans")
                 .arg(schema);
    for (const Dated& t : dated)
        parts << QStringLiteral("SELECT '%2', tgl_trans, COUNT(*), SUM(%3), SUM(%4) FROM %1.%2 GROUP BY tgl_trans")
                     .arg(schema, QString::fromLatin1(t.table), QString::fromLatin1(t.key), QString::fromLatin1(t.amount));
    // On the check's own connection: the test's may be in any state.
    zdb::SqlQuery q(&connection(), parts.join(QStringLiteral(" UNION ALL ")));
    q.openOrThrow();
    DateMarks out;
    for (int r = 0; r < q.rowCount(); ++r)
        out.insert(q.value(r, 0).toString() + u'|' + q.value(r, 1).toString(),
                   QStringLiteral("%1|%2|%3").arg(q.value(r, 2).toString(), q.value(r, 3).toString(), q.value(r, 4).toString()));
    return out;
}

// The dates a test wrote on, from the marks before it and now.
QVector<QDate> writtenDates(const DateMarks& before, const DateMarks& now)
{
    QVector<QDate> out;
    auto note = [&](const QString& key) {
        const QDate d = QDate::fromString(key.section(u'|', 1, 1), Qt::ISODate);
        if (d.isValid() && !out.contains(d))
            out << d;
    };
    for (auto it = now.begin(); it != now.end(); ++it)
        if (before.value(it.key()) != it.value())
            note(it.key());
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!now.contains(it.key()))
            note(it.key());
    std::sort(out.begin(), out.end());
    return out;
}

QDate monthEnd(const QDate& d) { return QDate(d.year(), d.month(), d.daysInMonth()); }

// Where the test's books are checked besides every row: each date it wrote
// a row or a journal on, its business date, and each month end it crossed
// (from its first date to its last). Over a span of years only the month
// ends of the months it wrote in; never more than kMaxDates dates.
QVector<QDate> checkDates(const QVector<QDate>& written)
{
    constexpr int kMaxDates = 64;
    if (written.isEmpty())
        return {};
    QVector<QDate> out = written;
    if (SystemDate.isValid() && !out.contains(SystemDate))
        out << SystemDate;
    std::sort(out.begin(), out.end());
    const QDate first = out.first(), last = out.last();
    QVector<QDate> ends;
    const int months = (last.year() - first.year()) * 12 + last.month() - first.month();
    if (months <= 36) {
        for (QDate m = monthEnd(first); m <= last; m = monthEnd(m.addDays(1)))
            ends << m;
    } else {
        for (const QDate& d : written)
            if (monthEnd(d) <= last)
                ends << monthEnd(d);
    }
    for (const QDate& m : ends)
        if (!out.contains(m))
            out << m;
    std::sort(out.begin(), out.end());
    // The latest dates are kept: a test's own work is nearest its business date.
    if (out.size() > kMaxDates)
        out = out.mid(out.size() - kMaxDates);
    return out;
}

// What the check costs the run: each program adds its checks' time and its
// own run time to the file ZENTARA_BOOKS_TIMES names (the test script sums
// them in its closing figures).
class BooksListener : public ::testing::EmptyTestEventListener {
    void OnTestProgramStart(const ::testing::UnitTest&) override { m_program.start(); }
    void OnTestStart(const ::testing::TestInfo&) override
    {
        g_expected.clear();
        if (!g_afterEachTest || !hasTestDb())
            return;
        QElapsedTimer t;
        t.start();
        g_marks = tryMarks();
        m_checkMs += t.elapsed();
    }
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        if (!g_afterEachTest)
            return;
        // Only a program that opened its schemas has books; a test already
        // skipped has nothing to say.
        if (!hasTestDb() || info.result()->Skipped())
            return;
        QElapsedTimer t;
        t.start();
        // A program whose schemas the test itself opened checks every date
        // its bank stands on.
        expectBooksAgreeAt(booksDatesOfThisTest(), QStringLiteral("after the test"));
        // A test that failed already may have stopped before its fault.
        if (!info.result()->Failed())
            for (const Declared& d : g_expected)
                if (!d.seen)
                    ADD_FAILURE() << "A declared books fault was not found by any check of the test (mended? then the declaration "
                                     "comes off): "
                                  << d.name().toStdString() << " (" << d.why.toStdString() << ")";
        g_marks.reset();
        m_checkMs += t.elapsed();
        ++m_checks;
    }
    static std::optional<DateMarks> tryMarks()
    {
        try {
            return dateMarks();
        } catch (...) {
            return std::nullopt;
        }
    }
    void OnTestProgramEnd(const ::testing::UnitTest&) override
    {
        const QString path = qEnvironmentVariable("ZENTARA_BOOKS_TIMES");
        if (!g_afterEachTest || path.isEmpty())
            return;
        QFile f(path);
        if (f.open(QIODevice::Append | QIODevice::Text))
            f.write(QStringLiteral("%1 %2 %3\n").arg(m_checks).arg(m_checkMs).arg(m_program.elapsed()).toLatin1());
    }

    QElapsedTimer m_program;
    qint64 m_checkMs = 0;
    int m_checks = 0;
};

}  // namespace

QStringList booksFaults(const QVector<QDate>& dates)
{
    QStringList out;
    try {
        for (const ledger::BooksFault& f : ledger::CheckBooksAgreeAt(connection(), testDb().mainSchema, dates)) {
            const QString text = f.text();
            if (!expected(f, text))
                out << text;
        }
    } catch (const zdb::DbError& e) {
        out << QStringLiteral("the check failed: ") + e.message();
    }
    return out;
}

QVector<QDate> booksDatesOfThisTest()
{
    try {
        return checkDates(writtenDates(g_marks.value_or(DateMarks()), dateMarks()));
    } catch (const zdb::DbError&) {
        return {};
    }
}

void expectBooksAgree(const QString& where) { expectBooksAgreeAt({}, where); }

void expectBooksAgreeAt(const QVector<QDate>& dates, const QString& where)
{
    const QStringList faults = booksFaults(dates);
    EXPECT_TRUE(faults.isEmpty()) << "The books do not agree" << (where.isEmpty() ? "" : " ") << where.toStdString() << ":\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

void openBooks()
{
    auto& db = testDb();
    // The fixture's figures at every date its rows and journals stand on:
    // each opening is dated where its difference arises, so that the books
    // agree at every date of the fixture, not only as every row stands.
    QVector<QDate> dates;
    std::vector<ledger::BooksFault> faults;
    try {
        // Each date, and the month end before it: a deposit's month-end
        // interest row counts in the month before its own date.
        const DateMarks marks = dateMarks();
        for (auto it = marks.begin(); it != marks.end(); ++it) {
            const QDate d = QDate::fromString(it.key().section(u'|', 1, 1), Qt::ISODate);
            if (!d.isValid())
                continue;
            for (const QDate& at : {d, monthEnd(d.addMonths(-1))})
                if (!dates.contains(at))
                    dates << at;
        }
        for (const ledger::BooksFault& f : ledger::CheckBooksAgreeAt(connection(), db.mainSchema, dates, ledger::BooksDates::Every))
            if (f.kind == ledger::BooksFaultKind::SubLedger && !f.account.isEmpty())
                faults.push_back(f);
    } catch (const zdb::DbError& e) {
        ADD_FAILURE() << "opening the books: " << e.message().toStdString();
        return;
    }
    std::sort(dates.begin(), dates.end());
    // Per branch and account: the difference (debit less credit still
    // missing) at each date and as every row stands.
    struct Opening {
        QString office, account;
        QHash<QDate, Amount> at;
        Amount all;
    };
    QHash<QString, Opening> openings;
    for (const ledger::BooksFault& f : faults) {
        Opening& o = openings[f.office + u'|' + f.account];
        o.office = f.office;
        o.account = f.account;
        if (f.date.isValid())
            o.at.insert(f.date, f.other - f.ledger);
        else
            o.all = f.other - f.ledger;
    }
    auto post = [&](const Opening& o, const QDate& date, const Amount& d) {
        const QString id = db.value(QStringLiteral("SELECT %1.get_next_id()").arg(db.mainSchema));
        db.exec(QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                               "userid, kode_kantor) VALUES (%2, 'SA', CONCAT('SA-', %2), '%4', 'Saldo awal', 'SA', '1', %3)")
                    .arg(db.mainSchema, id, connection().quote(o.office), date.toString(Qt::ISODate)));
        db.exec(QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan) "
                               "VALUES (%1.get_next_id(), %2, %3, %4, %5, 'Saldo awal')")
                    .arg(db.mainSchema, id, connection().quote(o.account), (d > Amount() ? d : Amount()).toSql(2),
                         (d < Amount() ? -d : Amount()).toSql(2)));
    };
    for (const Opening& o : openings) {
        // Rows without a date of their own count only as every row stands:
        // their opening goes before the first date.
        Amount opened;
        for (const QDate& d : dates) {
            const Amount missing = o.at.value(d);
            if (missing != opened)
                post(o, d, missing - opened);
            opened = missing;
        }
        if (o.all != opened)
            post(o, QDate(2000, 1, 1), o.all - opened);
    }
    // The fixture's rows and openings are not the test's: the dates the
    // test writes on are counted from here.
    if (g_afterEachTest) {
        try {
            g_marks = dateMarks();
        } catch (const zdb::DbError&) {
            g_marks.reset();
        }
    }
}

void expectBooksFault(const QStringList& parts, const QString& why)
{
    Declared d;
    d.parts = parts;
    d.why = why;
    g_expected.push_back(d);
}

void expectBooksFaultOff(const QString& office, const QString& account, const QString& off, const QString& why)
{
    Declared d;
    d.office = office;
    d.account = account;
    d.off = Amount::parse(off).value_or(Amount());
    d.why = why;
    g_expected.push_back(d);
}

void checkBooksAfterEachTest() { g_afterEachTest = true; }

void closeBooksConnection() { g_connection.reset(); }

void installBooksListener() { ::testing::UnitTest::GetInstance()->listeners().Append(new BooksListener); }

}  // namespace ztest
