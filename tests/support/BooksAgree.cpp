#include "tests/support/BooksAgree.h"

#include "tests/support/TestDb.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>
#include <memory>

namespace ztest {

namespace {

bool g_afterEachTest = false;
std::vector<QStringList> g_expected;
std::unique_ptr<zdb::SqlConnection> g_connection;

bool expected(const QString& fault)
{
    for (const QStringList& parts : g_expected) {
        bool all = true;
        for (const QString& p : parts)
            all = all && fault.contains(p);
        if (all)
            return true;
    }
    return false;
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

// What the check costs the run: each program adds its checks' time and its
// own run time to the file ZENTARA_BOOKS_TIMES names (the test script sums
// them in its closing figures).
class BooksListener : public ::testing::EmptyTestEventListener {
    void OnTestProgramStart(const ::testing::UnitTest&) override { m_program.start(); }
    void OnTestStart(const ::testing::TestInfo&) override { g_expected.clear(); }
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
        expectBooksAgree(QStringLiteral("after the test"));
        m_checkMs += t.elapsed();
        ++m_checks;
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

QStringList booksFaults()
{
    QStringList out;
    try {
        for (const ledger::BooksFault& f : ledger::CheckBooksAgree(connection(), testDb().mainSchema)) {
            const QString text = f.text();
            if (!expected(text))
                out << text;
        }
    } catch (const zdb::DbError& e) {
        out << QStringLiteral("the check failed: ") + e.message();
    }
    return out;
}

void expectBooksAgree(const QString& where)
{
    const QStringList faults = booksFaults();
    EXPECT_TRUE(faults.isEmpty()) << "The books do not agree" << (where.isEmpty() ? "" : " ") << where.toStdString() << ":\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
}

void openBooks()
{
    auto& db = testDb();
    std::vector<ledger::BooksFault> openings;
    try {
        for (const ledger::BooksFault& f : ledger::CheckBooksAgree(connection(), db.mainSchema))
            if (f.kind == ledger::BooksFaultKind::SubLedger && !f.account.isEmpty())
                openings.push_back(f);
    } catch (const zdb::DbError& e) {
        ADD_FAILURE() << "opening the books: " << e.message().toStdString();
        return;
    }
    for (const ledger::BooksFault& f : openings) {
        const Amount d = f.other - f.ledger;  // debit less credit still missing
        const QString id = db.value(QStringLiteral("SELECT %1.get_next_id()").arg(db.mainSchema));
        db.exec(QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                               "userid, kode_kantor) VALUES (%2, 'SA', CONCAT('SA-', %2), '2000-01-01', 'Saldo awal', 'SA', '1', %3)")
                    .arg(db.mainSchema, id, connection().quote(f.office)));
        db.exec(QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan) "
                               "VALUES (%1.get_next_id(), %2, %3, %4, %5, 'Saldo awal')")
                    .arg(db.mainSchema, id, connection().quote(f.account), (d > Amount() ? d : Amount()).toSql(2),
                         (d < Amount() ? -d : Amount()).toSql(2)));
    }
}

void expectBooksFault(const QStringList& parts, const QString& why)
{
    Q_UNUSED(why);
    g_expected.push_back(parts);
}

void checkBooksAfterEachTest() { g_afterEachTest = true; }

void closeBooksConnection() { g_connection.reset(); }

void installBooksListener() { ::testing::UnitTest::GetInstance()->listeners().Append(new BooksListener); }

}  // namespace ztest
