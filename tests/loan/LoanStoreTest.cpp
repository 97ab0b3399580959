// Goal: the loan engines' database layer writes what the engines computed,
// only inside the caller's transaction, all or nothing; reads its settings
// and holidays from the database; keeps typed text out of the statements;
// and replaces only the loan's own rows of a work table. Runs against the
// private test server.

#include "core/DataModule.h"
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"
#include "loan/EirStore.h"
#include "loan/LoanSchedule.h"
#include "platform/db/SqlScript.h"
#include "tests/support/TestDb.h"
#include "tests/loan/LoanTestSupport.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace loan;
using namespace loantest;

namespace {

class LoanStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = &ztest::testDb();
        c = &dm_qln1->MyCon2;
        if (c->inTransaction())
            c->rollback();
        for (const char* t : {"kre_jadwal_angsuran", "kretrans", "hari_libur_tolu"})
            db->exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(t)));
        db->exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'KRE\\_%' OR id LIKE 'TGL\\_%' OR id LIKE 'SYS\\_TRANSAKSI%' "
                                "OR id IN ('AKTIF_SKEMA_JT', 'SETTING_REPLACE_ALL_PER02', 'SETTING_BUNGA_NOL_500', "
                                "'HITUNG_ESTIMASI_CKPN_BUNGA')").arg(DbName));
    }
    void TearDown() override
    {
        if (c->inTransaction())
            c->rollback();
    }

    int count(const QString& tableAndWhere)
    {
        return db->value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tableAndWhere)).toInt();
    }
    QString schedule() const { return DbName + QStringLiteral(".kre_jadwal_angsuran"); }
    QString workTable(const char* like, const char* name)
    {
        const QString t = DbTemp + u'.' + QString::fromLatin1(name);
        db->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 LIKE %2.%3").arg(t, DbName, QString::fromLatin1(like)));
        db->exec(QStringLiteral("DELETE FROM %1").arg(t));
        return t;
    }
    // n billed rows due monthly from 10 February 2024, numbered from
    // firstNumber (2 for a staged schedule with a broken first period).
    void billed(const QString& account, int n, Amount pokok, Amount bunga, int firstId = 1, int firstNumber = 1)
    {
        for (int k = 1; k <= n; ++k)
            db->exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, "
                                    "pokok, bunga) VALUES (%2, '%3', '200', '%4', %5, %6, %7)")
                         .arg(DbName, QString::number(firstId + k), account,
                              D(2024, 2, 10).addMonths(k - 1).toString(Qt::ISODate), QString::number(firstNumber + k - 1),
                              pokok.toSql(2), bunga.toSql(2)));
    }

    static rules::ScheduleInput flatLoan()
    {
        rules::ScheduleInput in;
        in.TypeCode = QStringLiteral("100");
        in.TermUnit = QStringLiteral("B");
        in.Principal = W(1200000);
        in.AnnualRate = W(12);
        in.InstalmentCount = 12;
        in.DisbursementDate = D(2024, 1, 10);
        in.BillingDay = 10;
        return in;
    }

    // The session's count of statements run prepared on the server.
    int preparedRuns()
    {
        return db->value(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS "
                                        "WHERE VARIABLE_NAME = 'COM_STMT_EXECUTE'")).toInt();
    }
    // What one save of a few rows adds to preparedRuns() on this server: 1
    // where the writer may prepare (consecutive identifier blocks and a free
    // slot for a statement on the server), 0 under the interleaved lock mode
    // (text with RETURNING); -1 where either is right (every slot taken: a
    // statement kept before runs, a new one goes as text).
    int preparedRunsOfASave()
    {
        if (db->value(QStringLiteral("SELECT @@innodb_autoinc_lock_mode")) == QStringLiteral("2"))
            return 0;
        const int room = db->value(QStringLiteral("SELECT @@GLOBAL.max_prepared_stmt_count")).toInt();
        const int taken = db->value(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS "
                                                   "WHERE VARIABLE_NAME = 'PREPARED_STMT_COUNT'")).toInt();
        return taken < room ? 1 : -1;
    }

    ztest::TestDb* db = nullptr;
    zdb::SqlConnection* c = nullptr;
};

TEST_F(LoanStore, ScheduleIsWrittenInsideTheCallersTransactionOnly)
{
    ASSERT_TRUE(c->startTransaction());
    const SavedSchedule s = BuildLoanScheduleEx(*c, flatLoan(), QStringLiteral("0101000001"));
    ASSERT_TRUE(s.ok()) << s.error.toStdString();
    ASSERT_EQ(s.trans_ids.size(), 12);
    EXPECT_TRUE(s.ResultText().startsWith(u'(' + s.trans_ids.first() + u','));
    EXPECT_TRUE(s.ResultText().endsWith(s.trans_ids.last() + QStringLiteral(");")));
    // Visible to the caller's transaction, with the identifiers handed back.
    EXPECT_EQ(db->value(QStringLiteral("SELECT SUM(angsuran_pokok) FROM %1 WHERE trans_id IN (%2)")
                            .arg(schedule(), s.trans_ids.join(u','))),
              QStringLiteral("1200000.00"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT os_pokok FROM %1 WHERE trans_id = %2").arg(schedule(), s.trans_ids.last())),
              QStringLiteral("0.00"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT tgl_trans FROM %1 WHERE trans_id = %2").arg(schedule(), s.trans_ids.first())),
              QStringLiteral("2024-02-10"));
    // Nothing was committed apart from the caller: its rollback leaves nothing.
    ASSERT_TRUE(c->rollback());
    EXPECT_EQ(count(schedule()), 0);

    // Committed with the caller.
    ASSERT_TRUE(c->startTransaction());
    ASSERT_TRUE(BuildLoanSchedule(*c, flatLoan(), QStringLiteral("0101000001")).ok());
    ASSERT_TRUE(c->commit());
    EXPECT_EQ(count(schedule() + QStringLiteral(" WHERE no_rekening = '0101000001'")), 12);
}

TEST_F(LoanStore, WritingWithoutATransactionIsRefused)
{
    const SavedSchedule s = BuildLoanScheduleEx(*c, flatLoan(), QStringLiteral("0101000001"));
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.trans_ids.isEmpty());
    EXPECT_EQ(count(schedule()), 0);
}

// A row the server refuses fails the whole schedule: the error says why, the
// identifiers are not handed out, and the caller's rollback leaves no row —
// never a schedule with a row missing and its principal moved elsewhere.
TEST_F(LoanStore, ARowThatCannotBeWrittenFailsTheWholeSchedule)
{
    db->exec(QStringLiteral("CREATE OR REPLACE TRIGGER %1.kre_jadwal_refuse BEFORE INSERT ON %1.kre_jadwal_angsuran FOR EACH ROW "
                            "BEGIN IF NEW.angsuran_ke = 2222 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'baris ditolak'; "
                            "END IF; END").arg(DbName));
    rules::ScheduleInput in = flatLoan();
    in.InstalmentCount = 3000;  // two INSERTs: the first succeeds, the second fails
    in.Principal = W(3000000000LL);
    ASSERT_TRUE(c->startTransaction());
    const SavedSchedule s = BuildLoanScheduleEx(*c, in, QStringLiteral("0101000002"));
    EXPECT_FALSE(s.ok());
    EXPECT_TRUE(s.error.contains(QStringLiteral("baris ditolak"))) << s.error.toStdString();
    EXPECT_TRUE(s.trans_ids.isEmpty());
    ASSERT_TRUE(c->rollback());
    // (Dropped only now: DDL would commit the caller's transaction.)
    db->exec(QStringLiteral("DROP TRIGGER %1.kre_jadwal_refuse").arg(DbName));
    EXPECT_EQ(count(schedule()), 0);
}

// A save of many loans writes all their rows in few statements: the rows of
// several loans share a statement and a loan's rows can span two, and every
// loan gets back exactly its own identifiers, in row order.
TEST_F(LoanStore, ManyLoansInFewStatementsEachGetsItsOwnIdentifiers)
{
    rules::ScheduleInput longLoan = flatLoan();
    longLoan.InstalmentCount = 1500;
    longLoan.Principal = W(1500000000LL);
    const auto twelve = rules::BuildLoanScheduleEx(flatLoan(), rules::ScheduleSettings()).rows;
    const auto many = rules::BuildLoanScheduleEx(longLoan, rules::ScheduleSettings()).rows;
    const std::vector<rules::JadwalAngsuranRow> none;
    const std::vector<ScheduleToWrite> loans{{QStringLiteral("M1"), &twelve}, {QStringLiteral("M2"), &none},
                                             {QStringLiteral("M3"), &many}, {QStringLiteral("M4"), &many},
                                             {QStringLiteral("O'M5"), &twelve}};
    int statements = 0;
    c->monitor = [&](const QString& sql) { statements += sql.startsWith(QStringLiteral("INSERT")) ? 1 : 0; };
    ASSERT_TRUE(c->startTransaction());
    std::vector<QStringList> ids;
    QString error;
    ASSERT_TRUE(WriteLoanSchedules(*c, loans, ids, error)) << error.toStdString();
    c->monitor = nullptr;
    EXPECT_EQ(statements, 2);  // 3,024 rows
    ASSERT_EQ(ids.size(), loans.size());
    for (size_t i = 0; i < loans.size(); ++i) {
        ASSERT_EQ(static_cast<size_t>(ids[i].size()), loans[i].rows->size()) << i;
        if (ids[i].isEmpty())
            continue;
        // Each identifier is the loan's row of that place.
        EXPECT_EQ(db->value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE trans_id IN (%2) AND no_rekening = %3")
                                .arg(schedule(), ids[i].join(u','), c->quote(loans[i].no_rekening))),
                  QString::number(ids[i].size()));
        EXPECT_EQ(db->value(QStringLiteral("SELECT GROUP_CONCAT(angsuran_ke ORDER BY FIELD(trans_id, %2)) FROM %1 WHERE trans_id IN (%2)")
                                .arg(schedule(), ids[i].join(u','))),
                  db->value(QStringLiteral("SELECT GROUP_CONCAT(angsuran_ke ORDER BY trans_id) FROM %1 WHERE no_rekening = %2")
                                .arg(schedule(), c->quote(loans[i].no_rekening))));
    }
    EXPECT_EQ(db->value(QStringLiteral("SELECT SUM(angsuran_pokok) FROM %1 WHERE no_rekening = 'M4'").arg(schedule())),
              QStringLiteral("1500000000.00"));
    ASSERT_TRUE(c->rollback());

    // A row refused in the second statement: nothing is handed back.
    db->exec(QStringLiteral("CREATE OR REPLACE TRIGGER %1.kre_jadwal_refuse BEFORE INSERT ON %1.kre_jadwal_angsuran FOR EACH ROW "
                            "BEGIN IF NEW.no_rekening = 'M4' AND NEW.angsuran_ke = 1400 THEN SIGNAL SQLSTATE '45000' "
                            "SET MESSAGE_TEXT = 'baris ditolak'; END IF; END").arg(DbName));
    ASSERT_TRUE(c->startTransaction());
    EXPECT_FALSE(WriteLoanSchedules(*c, loans, ids, error));
    EXPECT_TRUE(error.contains(QStringLiteral("baris ditolak"))) << error.toStdString();
    for (const QStringList& loanIds : ids)
        EXPECT_TRUE(loanIds.isEmpty());
    ASSERT_TRUE(c->rollback());
    db->exec(QStringLiteral("DROP TRIGGER %1.kre_jadwal_refuse").arg(DbName));
    // Outside a transaction nothing is written.
    EXPECT_FALSE(WriteLoanSchedules(*c, loans, ids, error));
    EXPECT_EQ(count(schedule()), 0);
}

// The identifiers are not read back: they follow from the first one the
// server reports and the session's auto-increment step. A session whose
// step is not 1, with another session's rows written between two saves,
// still gets each row's own identifier.
TEST_F(LoanStore, IdentifiersFollowTheSessionsStepAndSkipOtherSessionsRows)
{
    const auto twelve = rules::BuildLoanScheduleEx(flatLoan(), rules::ScheduleSettings()).rows;
    // A fresh session (the step is asked once per session) with a step of 7.
    c->disconnect();
    ASSERT_TRUE(c->connect());
    ASSERT_TRUE(c->run(QStringLiteral("SET SESSION auto_increment_increment = 7, auto_increment_offset = 3")));
    auto write = [&](const std::vector<ScheduleToWrite>& loans) {
        std::vector<QStringList> ids;
        QString error;
        EXPECT_TRUE(c->startTransaction());
        EXPECT_TRUE(WriteLoanSchedules(*c, loans, ids, error)) << error.toStdString();
        EXPECT_TRUE(c->commit());
        return ids;
    };
    std::vector<QStringList> ids = write({{QStringLiteral("S1"), &twelve}, {QStringLiteral("S2"), &twelve}});
    // Another session's row between the two saves.
    db->exec(QStringLiteral("INSERT INTO %1 (no_rekening, angsuran_ke) VALUES ('LAIN', 1)").arg(schedule()));
    const std::vector<QStringList> more = write({{QStringLiteral("S3"), &twelve}});
    ids.insert(ids.end(), more.begin(), more.end());
    ASSERT_EQ(ids.size(), 3u);
    for (size_t i = 0; i < ids.size(); ++i) {
        const QString account = QStringLiteral("S%1").arg(i + 1);
        ASSERT_EQ(ids[i].size(), 12) << i;
        // Every identifier is this loan's row of that place, in order.
        EXPECT_EQ(db->value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(no_rekening, '/', angsuran_ke) ORDER BY FIELD(trans_id, %2)) "
                                           "FROM %1 WHERE trans_id IN (%2)")
                                .arg(schedule(), ids[i].join(u','))),
                  db->value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(no_rekening, '/', angsuran_ke) ORDER BY angsuran_ke) "
                                           "FROM %1 WHERE no_rekening = '%2'")
                                .arg(schedule(), account)));
    }
    EXPECT_EQ(count(schedule()), 37);
    // Back to the server's own step for the other tests.
    c->disconnect();
    ASSERT_TRUE(c->connect());
}

// A call that fits one statement goes as a statement prepared on the
// server with its values bound. Every column of every row it leaves is what
// the text statement of the same rows leaves, the identifiers handed back
// are the rows' own in row order, and the binary form is what ran (the
// session's count of executed prepared statements) wherever the server lets
// the writer prepare; elsewhere the rows are the same from the text.
TEST_F(LoanStore, OneLoanACallWritesEveryColumnAsTheTextStatementDoes)
{
    auto built = [](const char* type, const char* unit, int n, int grace) {
        rules::ScheduleInput in = Loan(type, unit, "48000000", "18", n);
        in.GracePeriods = grace;
        in.Stage1Count = n / 3;
        in.Stage2Count = n / 3;
        in.Stage1Percent = W(40);
        in.Stage2Percent = W(60);
        in.Stage3Percent = W(150);
        in.MarginAmount = W(9000000);
        const auto r = rules::BuildLoanScheduleEx(in, rules::ScheduleSettings());
        EXPECT_TRUE(r.ok()) << type << " " << r.error.toStdString();
        return r.rows;
    };
    // Rows no engine makes, for the values' forms: no date, cents, negative
    // and the column's largest amounts, and the first instalment 0.
    std::vector<rules::JadwalAngsuranRow> odd(3);
    odd[0] = {QDate(), 0, A("0.01"), A("-1250.50"), A("900000000000000.99"), A("-0.07"), W(0)};
    odd[1] = {D(1000, 1, 1), 7, A("-900000000000000.99"), W(0), A("12.30"), A("1234567.89"), A("5")};
    odd[2] = {D(9999, 12, 31), -3, A("100"), A("0.5"), W(0), W(0), A("-1")};
    // The same row count again on the kept statement, with values of other
    // shapes call after call: no dates, then one date among none; an
    // account longer than the room first bound for it, in 4-byte letters;
    // the columns' extremes.
    std::vector<rules::JadwalAngsuranRow> undated(3), extremes(3);
    for (int i = 0; i < 3; ++i)
        undated[i] = {QDate(), i + 1, A("1"), A("2"), W(0), A("3"), A("4")};
    std::vector<rules::JadwalAngsuranRow> oneDate = undated;
    oneDate[1].tgl_trans = D(2025, 1, 31);
    extremes[0] = {D(2024, 2, 29), 1, A("999999999999999999.99"), A("-999999999999999999.99"), A("0.01"), A("-0.01"),
                   A("123456789012345678.5")};
    extremes[1] = {D(1000, 1, 1), -2147483647, A("10"), A("100"), A("1000"), A("10000"), A("100000")};
    extremes[2] = {D(9999, 12, 31), 2147483647, A("0.10"), A("0.00"), A("-0.00"), A("1.00"), A("-100.00")};
    QString longAccount;
    for (int i = 0; i < 10; ++i)
        longAccount += QString::fromUtf8("\xF0\x9F\x98\x80");
    longAccount += QStringLiteral("'\\\"");
    db->exec(QStringLiteral("INSERT INTO %1.hari_libur_tolu (tgl) VALUES ('2024-02-12')").arg(DbAcc));
    const struct {
        const char* what;
        std::vector<rules::JadwalAngsuranRow> rows;
        QString account;
    } cases[] = {
        {"flat, 12 months", rules::BuildLoanScheduleEx(flatLoan(), rules::ScheduleSettings()).rows, QStringLiteral("0101000001")},
        {"annuity, 36 months, grace", built("200", "B", 36, 3), QStringLiteral("0101000002")},
        {"weekly, 50 weeks", built("100", "M", 50, 0), QStringLiteral("0101000003")},
        {"staged, 60 months", built("760", "B", 60, 2), QStringLiteral("0101000004")},
        {"240 months, the most in one prepared statement", built("100", "B", 240, 0), QStringLiteral("0101000005")},
        {"odd values, typed account", odd, QStringLiteral("O'Neil \\x ü 漢")},
        {"odd values, no account (stamped by the caller)", odd, QString()},
        {"one row, empty account", {odd[1]}, QStringLiteral("")},
        {"no dates, short account", undated, QStringLiteral("A")},
        {"extremes, a long account of 4-byte letters", extremes, longAccount},
        {"no dates again, no account", undated, QString()},
        {"a date among none", oneDate, QStringLiteral("x")},
        {"extremes again, typed account", extremes, QStringLiteral("O'Neil\\n")},
    };
    // Every column but the identifier, the account's bytes too, in
    // identifier order.
    auto leftRows = [&] {
        QStringList out;
        for (const QString& row : db->rows(QStringLiteral("SELECT *, HEX(no_rekening) FROM %1 ORDER BY trans_id").arg(schedule())))
            out << row.section(u'|', 1);
        return out;
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_TRUE(c->startTransaction());
        const int expected = preparedRunsOfASave();
        const int before = preparedRuns();
        QStringList ids;
        QString error;
        ASSERT_TRUE(WriteLoanSchedule(*c, k.rows, k.account, ids, error)) << error.toStdString();
        if (expected >= 0)
            EXPECT_EQ(preparedRuns(), before + expected);
        const QStringList prepared = leftRows();
        ASSERT_EQ(prepared.size(), static_cast<qsizetype>(k.rows.size()));
        EXPECT_EQ(ids, db->rows(QStringLiteral("SELECT trans_id FROM %1 ORDER BY trans_id").arg(schedule())));
        // The identifiers are in row order: the rows' own numbers, read by them.
        QStringList numbers;
        for (const auto& r : k.rows)
            numbers << QString::number(r.angsuran_ke);
        EXPECT_EQ(db->value(QStringLiteral("SELECT GROUP_CONCAT(angsuran_ke ORDER BY FIELD(trans_id, %2)) FROM %1 WHERE trans_id IN (%2)")
                                .arg(schedule(), ids.join(u','))),
                  numbers.join(u','));
        ASSERT_TRUE(c->rollback());

        // The text statements, in a transaction of their own.
        ASSERT_TRUE(c->startTransaction());
        for (QString sql : ScheduleInsertSql(*c, k.rows, k.account)) {
            sql.chop(1);  // the script's ";"
            ASSERT_TRUE(c->run(sql)) << c->lastError().text().toStdString();
        }
        EXPECT_EQ(leftRows(), prepared);
        ASSERT_TRUE(c->rollback());
    }
    EXPECT_EQ(count(schedule()), 0);
}

// The statement kept for the session after a row was refused, after a new
// session, and for another row count: the refusal fails the call with the
// server's reason and hands nothing back; the caller's rollback leaves no
// row; the next save of the same session, and the first of a new one,
// write their rows with their own identifiers.
TEST_F(LoanStore, APreparedScheduleRefusedLeavesNothingAndTheNextSaveWrites)
{
    const auto twelve = rules::BuildLoanScheduleEx(flatLoan(), rules::ScheduleSettings()).rows;
    QStringList ids;
    QString error;
    auto save = [&](const QString& account, const std::vector<rules::JadwalAngsuranRow>& rows) {
        EXPECT_TRUE(c->startTransaction());
        const bool ok = WriteLoanSchedule(*c, rows, account, ids, error);
        if (ok)
            EXPECT_TRUE(c->commit());
        else
            EXPECT_TRUE(c->rollback());
        return ok;
    };
    auto ownRows = [&](const QString& account) {
        return db->value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(no_rekening, '/', angsuran_ke) ORDER BY FIELD(trans_id, %2)) "
                                        "FROM %1 WHERE trans_id IN (%2)").arg(schedule(), ids.join(u',')))
               == db->value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(no_rekening, '/', angsuran_ke) ORDER BY angsuran_ke) "
                                           "FROM %1 WHERE no_rekening = '%2'").arg(schedule(), account));
    };
    ASSERT_TRUE(save(QStringLiteral("P1"), twelve)) << error.toStdString();
    EXPECT_TRUE(ownRows(QStringLiteral("P1")));
    db->exec(QStringLiteral("CREATE OR REPLACE TRIGGER %1.kre_jadwal_refuse BEFORE INSERT ON %1.kre_jadwal_angsuran FOR EACH ROW "
                            "BEGIN IF NEW.no_rekening = 'P2' AND NEW.angsuran_ke = 5 THEN SIGNAL SQLSTATE '45000' "
                            "SET MESSAGE_TEXT = 'baris ditolak'; END IF; END").arg(DbName));
    EXPECT_FALSE(save(QStringLiteral("P2"), twelve));
    EXPECT_TRUE(error.contains(QStringLiteral("baris ditolak"))) << error.toStdString();
    EXPECT_TRUE(ids.isEmpty());
    db->exec(QStringLiteral("DROP TRIGGER %1.kre_jadwal_refuse").arg(DbName));
    EXPECT_EQ(count(schedule() + QStringLiteral(" WHERE no_rekening = 'P2'")), 0);
    ASSERT_TRUE(save(QStringLiteral("P3"), twelve)) << error.toStdString();
    EXPECT_TRUE(ownRows(QStringLiteral("P3")));
    c->disconnect();
    ASSERT_TRUE(c->connect());
    ASSERT_TRUE(save(QStringLiteral("P4"), twelve)) << error.toStdString();
    EXPECT_TRUE(ownRows(QStringLiteral("P4")));
    // The session lost inside the save (killed from another workstation,
    // the kept statement still in hand): the call fails and hands nothing
    // back, the connection is on a new session outside any transaction, and
    // nothing of the save is left.
    ASSERT_TRUE(c->startTransaction());
    ASSERT_TRUE(WriteLoanSchedule(*c, twelve, QStringLiteral("P6"), ids, error)) << error.toStdString();
    const qint64 killed = c->connectionId();
    ASSERT_TRUE(db->other().run(QStringLiteral("KILL CONNECTION %1").arg(killed)));
    EXPECT_FALSE(WriteLoanSchedule(*c, twelve, QStringLiteral("P7"), ids, error));
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(c->inTransaction());
    EXPECT_NE(c->connectionId(), killed);
    EXPECT_EQ(count(schedule() + QStringLiteral(" WHERE no_rekening IN ('P6', 'P7')")), 0);
    const std::vector<rules::JadwalAngsuranRow> seven(twelve.begin(), twelve.begin() + 7);
    ASSERT_TRUE(save(QStringLiteral("P5"), seven)) << error.toStdString();
    EXPECT_TRUE(ownRows(QStringLiteral("P5")));
    EXPECT_EQ(count(schedule()), 43);
}

// A prepared save that fails reads as the same failure of a save that goes
// as text (241 rows, more than one prepared statement takes): a row the
// server refuses, and the session killed from another workstation while the
// INSERT runs (a slow trigger holds it). The teller's message, lastError()
// and what the onError hook got are word for word the text save's; nothing
// is handed back and no row of the save is left. A refusal leaves the
// caller's transaction open for its rollback; a lost session leaves the
// connection on a new one outside any transaction.
TEST_F(LoanStore, APreparedSaveThatFailsReadsAsTheTextSavesFailure)
{
    rules::ScheduleInput in = flatLoan();
    const auto twelve = rules::BuildLoanScheduleEx(in, rules::ScheduleSettings()).rows;
    in.InstalmentCount = 241;
    const auto long241 = rules::BuildLoanScheduleEx(in, rules::ScheduleSettings()).rows;
    ASSERT_EQ(long241.size(), 241u);
    const struct {
        const char* what;
        const char* trigger;  // its body, for the rows of accounts 'F%'
        bool killed;
    } faults[] = {
        {"a row refused", "IF NEW.angsuran_ke = 5 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'baris ditolak'; END IF",
         false},
        {"the session killed", "IF NEW.angsuran_ke <= 12 THEN DO SLEEP(0.1); END IF", true},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.what);
        db->exec(QStringLiteral("CREATE OR REPLACE TRIGGER %1.kre_jadwal_fault BEFORE INSERT ON %1.kre_jadwal_angsuran "
                                "FOR EACH ROW BEGIN IF NEW.no_rekening LIKE 'F%' THEN %2; END IF; END")
                     .arg(DbName, QLatin1StringView(f.trigger)));
        QString messages[2], lastErrors[2];
        QStringList hooked[2];
        for (int k = 0; k < 2; ++k) {
            const QString account = QStringLiteral("F%1").arg(k);
            ASSERT_TRUE(c->startTransaction());
            const qint64 session = c->connectionId();
            std::thread killer;
            if (f.killed)
                killer = std::thread([session] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(400));
                    zdb::SqlConnection other(QStringLiteral("scheduleKiller"));
                    ztest::testDb().configure(other);
                    if (other.connect())
                        other.run(QStringLiteral("KILL CONNECTION %1").arg(session));
                    other.disconnect();
                });
            c->onError = [&hooked, k](zdb::SqlConnection&, const QString& m) { hooked[k] << m; };
            // The twelve rows go prepared wherever the server lets the
            // writer prepare, the 241 as text: a failure of each is compared.
            const int expected = k == 0 ? preparedRunsOfASave() : 0;
            const int before = preparedRuns();
            QStringList ids;
            EXPECT_FALSE(WriteLoanSchedule(*c, k == 0 ? twelve : long241, account, ids, messages[k]));
            // At least once: a statement kept from an earlier save, run
            // after the trigger was made on its table, counts twice.
            if (!f.killed && expected >= 0)
                EXPECT_GE(preparedRuns(), before + expected);
            if (killer.joinable())
                killer.join();
            c->onError = nullptr;
            lastErrors[k] = c->lastError().text() + QStringLiteral(" [") + c->lastError().nativeErrorCode() + u']';
            EXPECT_TRUE(ids.isEmpty());
            EXPECT_EQ(c->inTransaction(), !f.killed);
            EXPECT_EQ(c->connectionId() != session, f.killed);
            if (c->inTransaction())
                ASSERT_TRUE(c->rollback());
            EXPECT_EQ(count(schedule() + QStringLiteral(" WHERE no_rekening = '%1'").arg(account)), 0);
        }
        db->exec(QStringLiteral("DROP TRIGGER %1.kre_jadwal_fault").arg(DbName));
        EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Jadwal angsuran tidak tersimpan: "))) << messages[0].toStdString();
        EXPECT_EQ(messages[0], messages[1]);
        EXPECT_EQ(lastErrors[0], lastErrors[1]);
        EXPECT_FALSE(hooked[0].isEmpty());
        EXPECT_EQ(hooked[0], hooked[1]);
    }
    // The new session prepares again and writes.
    ASSERT_TRUE(c->startTransaction());
    QStringList ids;
    QString error;
    EXPECT_TRUE(WriteLoanSchedule(*c, twelve, QStringLiteral("F9"), ids, error)) << error.toStdString();
    EXPECT_EQ(ids.size(), 12);
    EXPECT_EQ(c->lastError().isValid(), false);
    ASSERT_TRUE(c->commit());
    EXPECT_EQ(count(schedule()), 12);
}

// A kept statement after another workstation changed the table under it (a
// column added, columns' types changed and back, the table made again, its
// counter moved): the server prepares it again by itself, and each next
// save writes its rows with their own identifiers.
TEST_F(LoanStore, AKeptStatementWritesAfterTheTableChangedUnderIt)
{
    const auto twelve = rules::BuildLoanScheduleEx(flatLoan(), rules::ScheduleSettings()).rows;
    QStringList ids;
    auto save = [&](const QString& account) {
        SCOPED_TRACE(account.toStdString());
        ASSERT_TRUE(c->startTransaction());
        QString error;
        ASSERT_TRUE(WriteLoanSchedule(*c, twelve, account, ids, error)) << error.toStdString();
        ASSERT_TRUE(c->commit());
        EXPECT_EQ(ids.size(), 12);
        EXPECT_EQ(db->value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(no_rekening, '/', angsuran_ke) ORDER BY FIELD(trans_id, %2)) "
                                           "FROM %1 WHERE trans_id IN (%2)").arg(schedule(), ids.join(u','))),
                  db->value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(no_rekening, '/', angsuran_ke) ORDER BY angsuran_ke) "
                                           "FROM %1 WHERE no_rekening = '%2'").arg(schedule(), account)));
    };
    const QString t = schedule();
    save(QStringLiteral("A1"));
    ASSERT_TRUE(db->other().run(QStringLiteral("ALTER TABLE %1 ADD COLUMN later_column INT NULL DEFAULT 7").arg(t)));
    save(QStringLiteral("A2"));
    ASSERT_TRUE(db->other().run(
        QStringLiteral("ALTER TABLE %1 MODIFY angsuran_ke BIGINT NOT NULL DEFAULT 0, MODIFY adm DECIMAL(22,4) NOT NULL DEFAULT 0").arg(t)));
    save(QStringLiteral("A3"));
    ASSERT_TRUE(db->other().run(QStringLiteral("ALTER TABLE %1 DROP COLUMN later_column, MODIFY angsuran_ke INT NOT NULL DEFAULT 0, "
                                               "MODIFY adm DECIMAL(20,2) NOT NULL DEFAULT 0").arg(t)));
    save(QStringLiteral("A4"));
    ASSERT_TRUE(db->other().run(QStringLiteral("CREATE TABLE %1_new LIKE %1").arg(t)));
    ASSERT_TRUE(db->other().run(QStringLiteral("DROP TABLE %1").arg(t)));
    ASSERT_TRUE(db->other().run(QStringLiteral("RENAME TABLE %1_new TO %1").arg(t)));
    save(QStringLiteral("A5"));
    EXPECT_EQ(ids.first(), QStringLiteral("1"));
    ASSERT_TRUE(db->other().run(QStringLiteral("ALTER TABLE %1 AUTO_INCREMENT = 5000000").arg(t)));
    save(QStringLiteral("A6"));
    EXPECT_EQ(ids.first(), QStringLiteral("5000000"));
    EXPECT_EQ(count(t), 24);
}

// Two workstations saving schedules at the same time, each one loan a call
// inside its own open transaction: first taking turns loan by loan (so the
// two sessions' identifier blocks surely interleave), then both as fast as
// they can. Every identifier a writer hands back is the row of its loan at
// that place, none is handed out twice, and no row is left without its
// identifier. On the server as our scripts start it (its auto-increment
// lock mode is recorded with the test).
TEST_F(LoanStore, TwoWritersAtOnceEachGetTheirRowsOwnIdentifiers)
{
    RecordProperty("innodb_autoinc_lock_mode", db->value(QStringLiteral("SELECT @@innodb_autoinc_lock_mode")).toStdString());
    constexpr int kLoans = 120;
    std::vector<std::vector<rules::JadwalAngsuranRow>> schedules;
    for (int i = 0; i < kLoans; ++i) {
        rules::ScheduleInput in = flatLoan();
        in.InstalmentCount = 12 + (i * 7) % 49;
        schedules.push_back(rules::BuildLoanScheduleEx(in, rules::ScheduleSettings()).rows);
    }
    struct Written {
        QString account;
        QStringList ids;
    };
    std::mutex turnMutex;
    std::condition_variable turnChanged;
    int turn = 0;  // lock-step phase: writer (turn % 2) writes loan (turn / 2)
    std::vector<Written> written[2];
    QString failures[2];
    auto writer = [&](int w) {
        zdb::SqlConnection conn(QStringLiteral("loanStoreWriter%1").arg(w));
        ztest::testDb().configure(conn);
        if (!conn.connect() || !conn.startTransaction()) {
            failures[w] = conn.lastError().text();
            return;
        }
        for (int i = 0; i < kLoans; ++i) {
            const bool lockStep = i < kLoans / 2;
            if (lockStep) {
                std::unique_lock lock(turnMutex);
                turnChanged.wait(lock, [&] { return turn == 2 * i + w; });
            }
            Written loanRows{QStringLiteral("W%1-%2").arg(w).arg(i), {}};
            QString error;
            if (!WriteLoanSchedule(conn, schedules[i], loanRows.account, loanRows.ids, error))
                failures[w] += error + u'\n';
            written[w].push_back(loanRows);
            if (lockStep) {
                const std::lock_guard lock(turnMutex);
                ++turn;
                turnChanged.notify_all();
            }
        }
        if (!conn.commit())
            failures[w] += conn.lastError().text();
        conn.disconnect();
    };
    std::thread first(writer, 0), second(writer, 1);
    first.join();
    second.join();
    ASSERT_TRUE(failures[0].isEmpty()) << failures[0].toStdString();
    ASSERT_TRUE(failures[1].isEmpty()) << failures[1].toStdString();

    // Every row as the server holds it, by identifier.
    QHash<QString, QString> rowOf;
    for (const QString& row : db->rows(QStringLiteral("SELECT trans_id, CONCAT(no_rekening, '/', angsuran_ke) FROM %1").arg(schedule())))
        rowOf.insert(row.section(u'|', 0, 0), row.section(u'|', 1));
    QSet<QString> handedOut;
    qsizetype rows = 0;
    bool interleaved = false;
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < kLoans; ++i) {
            const Written& loanRows = written[w][i];
            ASSERT_EQ(loanRows.ids.size(), static_cast<qsizetype>(schedules[i].size())) << loanRows.account.toStdString();
            for (qsizetype k = 0; k < loanRows.ids.size(); ++k) {
                EXPECT_EQ(rowOf.value(loanRows.ids[k]), QStringLiteral("%1/%2").arg(loanRows.account).arg(schedules[i][k].angsuran_ke))
                    << loanRows.account.toStdString() << " row " << k;
                EXPECT_FALSE(handedOut.contains(loanRows.ids[k]));
                handedOut.insert(loanRows.ids[k]);
            }
            rows += loanRows.ids.size();
            // The other writer's rows lie between two loans of this one.
            if (i > 0 && w == 0 && loanRows.ids.first().toLongLong() != written[w][i - 1].ids.last().toLongLong() + 1)
                interleaved = true;
        }
    EXPECT_TRUE(interleaved);
    EXPECT_EQ(rowOf.size(), rows);
}

TEST_F(LoanStore, StatementsForTheCallersScriptAndTypedTextStaysText)
{
    const auto built = rules::BuildLoanScheduleEx(flatLoan(), rules::ScheduleSettings());
    ASSERT_TRUE(built.ok());
    const QString account = QStringLiteral("O'Neil %1 \\x");
    const QStringList sql = ScheduleInsertSql(*c, built.rows, account);
    const zdb::ScriptResult r = zdb::runScript(*c, sql.join(u'\n'));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(count(schedule() + QStringLiteral(" WHERE no_rekening = ") + c->quote(account)), 12);
    EXPECT_EQ(db->value(QStringLiteral("SELECT SUM(angsuran_bunga) FROM %1").arg(schedule())), QStringLiteral("144000.00"));
}

TEST_F(LoanStore, SettingsAndHolidaysComeFromTheDatabase)
{
    db->exec(QStringLiteral("REPLACE INTO %1.parameter (id, `value`) VALUES ('KRE_PEMBULATAN_PERHITUNGAN', '1000'), "
                            "('KRE_PEMBULATAN_PERHITUNGAN_DESIMAL', '-2')").arg(DbName));
    db->exec(QStringLiteral("INSERT INTO %1.hari_libur_tolu (tgl) VALUES ('2024-03-25')").arg(DbAcc));
    rules::ScheduleSettings s;
    QString error;
    ASSERT_TRUE(ReadScheduleSettings(s, error)) << error.toStdString();
    EXPECT_EQ(s.KRE_PEMBULATAN_PERHITUNGAN, 1000);
    EXPECT_EQ(s.KRE_PEMBULATAN_PERHITUNGAN_DESIMAL, -2);
    EXPECT_EQ(s.KRE_PEMBULATAN_PERHITUNGAN_2, 500);
    EXPECT_EQ(s.TGL_REPLACE_PER26_31[2], 4);
    EXPECT_TRUE(s.hari_libur_tolu.contains(D(2024, 3, 25)));
    // Missing keys were added with their defaults.
    EXPECT_EQ(db->value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id = 'TGL_REPLACE_PER31'").arg(DbName)),
              QStringLiteral("07"));

    // 12.3456 % with C = 1,000 and cents: the 113,000 instalment.
    rules::ScheduleInput in = flatLoan();
    in.AnnualRate = A("12.3456");
    ASSERT_TRUE(c->startTransaction());
    const SavedSchedule saved = BuildLoanSchedule(*c, in, QStringLiteral("R1"));
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    EXPECT_EQ(db->value(QStringLiteral("SELECT jumlah FROM %1 WHERE trans_id = %2").arg(schedule(), saved.trans_ids.first())),
              QStringLiteral("113000.00"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT angsuran_pokok FROM %1 WHERE trans_id = %2").arg(schedule(), saved.trans_ids.last())),
              QStringLiteral("92801.60"));
    ASSERT_TRUE(c->rollback());

    // The weekly cursor skips the programme holiday read from the table.
    in = flatLoan();
    in.TypeCode = QStringLiteral("700");
    in.TermUnit = QStringLiteral("M");
    in.DisbursementDate = D(2024, 3, 4);
    in.BillingDay = 4;
    in.InstalmentCount = 4;
    ASSERT_TRUE(c->startTransaction());
    const SavedSchedule weekly = BuildLoanSchedule(*c, in, QStringLiteral("R2"));
    ASSERT_TRUE(weekly.ok()) << weekly.error.toStdString();
    ASSERT_EQ(weekly.rows.size(), 4u);
    EXPECT_EQ(weekly.rows[2].tgl_trans, D(2024, 4, 1));
    ASSERT_TRUE(c->rollback());

    db->exec(QStringLiteral("UPDATE %1.parameter SET `value` = 'seribu' WHERE id = 'KRE_PEMBULATAN_PERHITUNGAN'").arg(DbName));
    EXPECT_FALSE(ReadScheduleSettings(s, error));
    EXPECT_TRUE(error.contains(QStringLiteral("KRE_PEMBULATAN_PERHITUNGAN")));
}

// The settings come in one read per call, and give what reading them key by
// key gave: the same values (a key stored in other letters or with a
// trailing blank is found as the server's comparison finds it, a blank
// rounding is 0, an empty value stays empty), the same defaults inserted for
// missing keys, and for a bad number the same refusal with no later key
// inserted. Inside a run the stored values are not read again.
namespace {
// The reader as it was: every key by GetParam, in the generator's order,
// stopping at the first bad number.
bool keyByKeySettings(rules::ScheduleSettings& s, QString& error)
{
    auto number = [&](const QString& key, const QString& def, bool blankIsZero, int64_t& out) {
        const QString text = GetParam(key, def).trimmed();
        if (text.isEmpty() && blankIsZero) {
            out = 0;
            return true;
        }
        bool ok = false;
        out = text.toLongLong(&ok);
        if (!ok)
            error = QStringLiteral("Setting %1 bukan angka: \"%2\"").arg(key, text);
        return ok;
    };
    const QString ya = QStringLiteral("YA");
    int64_t v = 0;
    if (!number(QStringLiteral("KRE_PEMBULATAN_PERHITUNGAN"), QStringLiteral("0"), true, s.KRE_PEMBULATAN_PERHITUNGAN)
        || !number(QStringLiteral("KRE_PEMBULATAN_PERHITUNGAN_DESIMAL"), QStringLiteral("0"), true, v))
        return false;
    s.KRE_PEMBULATAN_PERHITUNGAN_DESIMAL = int(v);
    if (!number(QStringLiteral("KRE_PEMBULATAN_PERHITUNGAN_1"), QStringLiteral("0"), true, s.KRE_PEMBULATAN_PERHITUNGAN_1)
        || !number(QStringLiteral("KRE_PEMBULATAN_PERHITUNGAN_2"), QStringLiteral("500"), true, s.KRE_PEMBULATAN_PERHITUNGAN_2))
        return false;
    s.KRE_PRODUK_KREDIT_LANTO = GetParam(QStringLiteral("KRE_PRODUK_KREDIT_LANTO"), QStringLiteral("71"));
    s.SETTING_BUNGA_NOL_500 = GetParam(QStringLiteral("SETTING_BUNGA_NOL_500"), QStringLiteral("TIDAK")) == ya;
    s.KRE_SETTING_ANGSURAN_TETAP = GetParam(QStringLiteral("KRE_SETTING_ANGSURAN_TETAP"), ya) == ya;
    s.TGL_REPLACE_PER25 = GetParam(QStringLiteral("TGL_REPLACE_PER25"), QStringLiteral("25"));
    if (!number(QStringLiteral("TGL_MAX_PER25"), QStringLiteral("25"), false, v))
        return false;
    s.TGL_MAX_PER25 = int(v);
    s.SETTING_REPLACE_ALL_PER02 = GetParam(QStringLiteral("SETTING_REPLACE_ALL_PER02"), QStringLiteral("TIDAK")) == ya;
    if (!number(QStringLiteral("TGL_REPLACE_ALL_PER25"), QStringLiteral("25"), false, v))
        return false;
    s.TGL_REPLACE_ALL_PER25 = int(v);
    s.AKTIF_SKEMA_JT = GetParam(QStringLiteral("AKTIF_SKEMA_JT"), QStringLiteral("TIDAK")) == ya;
    for (int day = 26; day <= 31; ++day) {
        if (!number(QStringLiteral("TGL_REPLACE_PER%1").arg(day), QStringLiteral("%1").arg(day - 24, 2, 10, QLatin1Char('0')), false, v))
            return false;
        s.TGL_REPLACE_PER26_31[day - 26] = int(v);
    }
    s.SYS_TRANSAKSI_MINGGU = GetParam(QStringLiteral("SYS_TRANSAKSI_MINGGU"), ya) != QStringLiteral("TIDAK");
    s.SYS_TRANSAKSI_SABTU = GetParam(QStringLiteral("SYS_TRANSAKSI_SABTU"), ya) != QStringLiteral("TIDAK");
    return true;
}

QString settingsText(const rules::ScheduleSettings& s)
{
    QStringList days;
    for (int d : s.TGL_REPLACE_PER26_31)
        days << QString::number(d);
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12|%13|%14|%15")
        .arg(s.KRE_PEMBULATAN_PERHITUNGAN).arg(s.KRE_PEMBULATAN_PERHITUNGAN_DESIMAL).arg(s.KRE_PEMBULATAN_PERHITUNGAN_1)
        .arg(s.KRE_PEMBULATAN_PERHITUNGAN_2).arg(s.KRE_PRODUK_KREDIT_LANTO).arg(s.SETTING_BUNGA_NOL_500)
        .arg(s.KRE_SETTING_ANGSURAN_TETAP).arg(s.TGL_REPLACE_PER25).arg(s.TGL_MAX_PER25).arg(s.SETTING_REPLACE_ALL_PER02)
        .arg(s.TGL_REPLACE_ALL_PER25).arg(s.AKTIF_SKEMA_JT).arg(days.join(u',')).arg(s.SYS_TRANSAKSI_MINGGU)
        .arg(s.SYS_TRANSAKSI_SABTU);
}
}  // namespace

TEST_F(LoanStore, SettingsReadOnceACallAsKeyByKey)
{
    struct Case {
        const char* name;
        const char* rows;  // parameter rows stored before the read, or empty
    };
    const Case cases[] = {
        {"nothing stored", ""},
        {"stored in other letters, blanks, empty and NULL values",
         "('kre_pembulatan_perhitungan', '1000'), ('KRE_PEMBULATAN_PERHITUNGAN_DESIMAL ', '-2'), "
         "('KRE_PEMBULATAN_PERHITUNGAN_1', ''), ('KRE_PRODUK_KREDIT_LANTO', ''), ('SETTING_BUNGA_NOL_500', NULL), "
         "('AKTIF_SKEMA_JT', 'YA'), ('TGL_REPLACE_PER28', ' 05 '), ('SYS_TRANSAKSI_SABTU', 'TIDAK'), "
         "('KRE_SETTING_ANGSURAN_TETAP', 'ya')"},
        {"every key stored",
         "('KRE_PEMBULATAN_PERHITUNGAN', '100'), ('KRE_PEMBULATAN_PERHITUNGAN_DESIMAL', '2'), "
         "('KRE_PEMBULATAN_PERHITUNGAN_1', '50'), ('KRE_PEMBULATAN_PERHITUNGAN_2', '250'), ('KRE_PRODUK_KREDIT_LANTO', '72'), "
         "('SETTING_BUNGA_NOL_500', 'YA'), ('KRE_SETTING_ANGSURAN_TETAP', 'TIDAK'), ('TGL_REPLACE_PER25', '24'), "
         "('TGL_MAX_PER25', '24'), ('SETTING_REPLACE_ALL_PER02', 'YA'), ('TGL_REPLACE_ALL_PER25', '23'), "
         "('AKTIF_SKEMA_JT', 'TIDAK'), ('TGL_REPLACE_PER26', '01'), ('TGL_REPLACE_PER27', '02'), ('TGL_REPLACE_PER28', '03'), "
         "('TGL_REPLACE_PER29', '04'), ('TGL_REPLACE_PER30', '05'), ('TGL_REPLACE_PER31', '06'), "
         "('SYS_TRANSAKSI_MINGGU', 'TIDAK'), ('SYS_TRANSAKSI_SABTU', 'YA')"},
        {"a bad number halfway", "('KRE_PEMBULATAN_PERHITUNGAN', '500'), ('TGL_MAX_PER25', 'dua puluh')"},
        {"a bad rounding first", "('KRE_PEMBULATAN_PERHITUNGAN_2', '5OO')"},
    };
    const QString settingsRows = QStringLiteral(
        "SELECT COALESCE(GROUP_CONCAT(CONCAT(id, '=', COALESCE(`value`, '<NULL>')) ORDER BY id SEPARATOR ';'), '') "
        "FROM %1.parameter WHERE id LIKE 'KRE\\_%' OR id LIKE 'TGL\\_%' OR id LIKE 'SYS\\_TRANSAKSI%' "
        "OR id IN ('AKTIF_SKEMA_JT', 'SETTING_REPLACE_ALL_PER02', 'SETTING_BUNGA_NOL_500')").arg(DbName);
    auto store = [&](const char* rows) {
        SetUp();
        if (*rows)
            db->exec(QStringLiteral("INSERT INTO %1.parameter (id, `value`) VALUES %2").arg(DbName, QString::fromLatin1(rows)));
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        store(k.rows);
        rules::ScheduleSettings before;
        QString beforeError;
        const bool beforeOk = keyByKeySettings(before, beforeError);
        const QString beforeRows = db->value(settingsRows);

        store(k.rows);
        rules::ScheduleSettings now;
        QString nowError;
        int reads = 0;
        c->monitor = [&](const QString&) { ++reads; };
        const bool nowOk = ReadScheduleSettings(now, nowError, c);
        c->monitor = nullptr;
        EXPECT_EQ(nowOk, beforeOk);
        EXPECT_EQ(nowError, beforeError);
        EXPECT_EQ(db->value(settingsRows), beforeRows);
        if (beforeOk)
            EXPECT_EQ(settingsText(now), settingsText(before));
        if (QByteArray(k.name) == "every key stored")
            EXPECT_EQ(reads, 2);  // the settings, then the holidays
    }

    // Inside a run the second call reads only the holidays.
    store(cases[2].rows);
    const ParamRunScope run;
    rules::ScheduleSettings first, second;
    QString error;
    ASSERT_TRUE(ReadScheduleSettings(first, error, c)) << error.toStdString();
    int reads = 0;
    c->monitor = [&](const QString&) { ++reads; };
    ASSERT_TRUE(ReadScheduleSettings(second, error, c)) << error.toStdString();
    c->monitor = nullptr;
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(settingsText(second), settingsText(first));
}

// StoredParams finds a key that holds a quote, a backslash or a percent
// sign exactly as GetParam does: the key goes into the statement as text,
// never as a place for another argument.
TEST_F(LoanStore, StoredParamsKeysWithQuotesAndPercent)
{
    for (const QString& key : {QStringLiteral("ZT_KEY_O'BRIEN\\X"), QStringLiteral("ZT_KEY_A%1B"), QStringLiteral("ZT_KEY_C%2D")}) {
        SCOPED_TRACE(key.toStdString());
        db->exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'ZT\\_KEY\\_%'").arg(DbName));
        EXPECT_EQ(GetParam(key, QStringLiteral("v1")), QStringLiteral("v1"));  // inserted
        QHash<QString, QString> got;
        try {
            got = StoredParams({QStringLiteral("KRE_NONE"), key});
        } catch (const std::exception& e) {
            ADD_FAILURE() << "StoredParams threw: " << e.what();
        } catch (...) {
            ADD_FAILURE() << "StoredParams threw";
        }
        EXPECT_EQ(got.value(key, QStringLiteral("<absent>")), QStringLiteral("v1"));
    }
    db->exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'ZT\\_KEY\\_%'").arg(DbName));
}

// The weekly cursor starts from the billing day of the disbursement month,
// which can lie weeks before the disbursement: a programme holiday there must
// move the row like any other.
TEST_F(LoanStore, WeeklyCursorSeesHolidaysBeforeTheDisbursement)
{
    db->exec(QStringLiteral("INSERT INTO %1.hari_libur_tolu (tgl) VALUES ('2024-03-11')").arg(DbAcc));
    rules::ScheduleInput in = flatLoan();
    in.TypeCode = QStringLiteral("700");
    in.TermUnit = QStringLiteral("M");
    in.DisbursementDate = D(2024, 3, 20);
    in.BillingDay = 4;  // anchor 4 March; the first cursor date is 11 March
    in.InstalmentCount = 4;
    ASSERT_TRUE(c->startTransaction());
    const SavedSchedule weekly = BuildLoanScheduleEx(*c, in, QStringLiteral("R3"));
    ASSERT_TRUE(weekly.ok()) << weekly.error.toStdString();
    ASSERT_EQ(weekly.rows.size(), 4u);
    EXPECT_EQ(weekly.rows[0].tgl_trans, D(2024, 3, 18));
    EXPECT_EQ(weekly.rows[3].tgl_trans, D(2024, 4, 8));
    ASSERT_TRUE(c->rollback());
}

TEST_F(LoanStore, EirTableReplacesOnlyTheLoansRows)
{
    const QString work = workTable("kre_jadwal_eir", "kre_jadwal_eir_t1");
    billed(QStringLiteral("E1"), 6, W(1000000), W(60000));
    db->exec(QStringLiteral("INSERT INTO %1 (no_rekening, my_kode_trans, angke) VALUES ('OTHER', 200, 1)").arg(work));
    rules::EirInput in;
    in.principal = W(6000000);
    in.transactionCost = W(60000);
    in.fees = W(240000);
    in.contractRate = A("20.29");
    in.term = 6;
    in.disbursementDate = D(2024, 1, 10);
    in.asOfDate = D(2024, 3, 20);
    ASSERT_TRUE(c->startTransaction());
    for (int run = 0; run < 2; ++run) {
        const SavedEir s = BuildEirSchedule(*c, work, QStringLiteral("E1"), in);
        ASSERT_TRUE(s.ok()) << s.error.toStdString();
        EXPECT_EQ(s.schedule.unamortisedCost, A("25306.20"));
    }
    ASSERT_TRUE(c->commit());
    EXPECT_EQ(count(work + QStringLiteral(" WHERE no_rekening = 'E1'")), 7);
    EXPECT_EQ(count(work + QStringLiteral(" WHERE no_rekening = 'OTHER'")), 1);
    EXPECT_EQ(db->value(QStringLiteral("SELECT SUM(amor_fee) FROM %1 WHERE no_rekening = 'E1'").arg(work)), QStringLiteral("240000.00"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT unamor_cost FROM %1 WHERE no_rekening = 'E1' AND angke = 2").arg(work)),
              QStringLiteral("29387.31"));

    // No yield in 0 .. 100 %: refused, the table keeps what it had.
    in.fees = W(1000000);
    in.transactionCost = Amount();
    db->exec(QStringLiteral("UPDATE %1.kretrans SET bunga = 300000 WHERE no_rekening = 'E1'").arg(DbName));
    ASSERT_TRUE(c->startTransaction());
    const SavedEir refused = BuildEirSchedule(*c, work, QStringLiteral("E1"), in);
    EXPECT_FALSE(refused.ok());
    ASSERT_TRUE(c->rollback());
    EXPECT_EQ(count(work + QStringLiteral(" WHERE no_rekening = 'E1'")), 7);

    ASSERT_TRUE(c->startTransaction());
    EXPECT_FALSE(BuildEirSchedule(*c, QStringLiteral("x; DROP TABLE y"), QStringLiteral("E1"), in).ok());
    EXPECT_FALSE(BuildEirSchedule(*c, QStringLiteral("kre_jadwal_eir"), QStringLiteral("E1"), in).ok());
    ASSERT_TRUE(c->rollback());
}

TEST_F(LoanStore, CashFlowScheduleFromThePlanWritesBackIntoTheSchedule)
{
    const QString work = workTable("kre_jadwal_ckpn_individual", "kre_ckpn_plan_t1");
    rules::ScheduleInput loanIn = flatLoan();
    loanIn.Principal = W(6000000);
    loanIn.InstalmentCount = 6;
    ASSERT_TRUE(c->startTransaction());
    ASSERT_TRUE(BuildLoanScheduleEx(*c, loanIn, QStringLiteral("P1")).ok());
    const SavedCkpn s = BuildCkpnScheduleFromPlan(*c, work, QStringLiteral("P1"), FlatCkpnLoan());
    ASSERT_TRUE(s.ok()) << s.error.toStdString();
    ASSERT_TRUE(c->commit());
    EXPECT_EQ(count(work + QStringLiteral(" WHERE no_rekening = 'P1' AND my_kode_trans = 200")), 7);
    EXPECT_EQ(db->value(QStringLiteral("SELECT bunga_efektif FROM %1 WHERE no_rekening = 'P1' AND angsuran_ke = 1").arg(schedule())),
              QStringLiteral("142843.64"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT CONCAT(provisi, '/', adm, '/', biaya, '/', komposisi_provisi) FROM %1 "
                                       "WHERE no_rekening = 'P1' AND angsuran_ke = 2").arg(schedule())),
              QStringLiteral("20000.00/10000.00/5000.00/80.00"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT SUM(eir_provisi) FROM %1 WHERE no_rekening = 'P1'").arg(schedule())),
              QStringLiteral("120000.00"));
    EXPECT_EQ(db->value(QStringLiteral("SELECT amortisasi_eir FROM %1 WHERE no_rekening = 'P1' AND angsuran_ke = 6").arg(schedule())),
              QStringLiteral("-34734.16"));
}

TEST_F(LoanStore, RunningLoanWriteBackAndImpairmentModes)
{
    const QString work = workTable("kre_jadwal_ckpn_individual", "kre_ckpn_t1");
    billed(QStringLiteral("K1"), 6, W(1000000), W(60000));
    CkpnAssessment a;
    a.lastPaidInstalment = 2;
    a.estimatedInstalment = 4;
    a.assessmentDate = D(2024, 4, 30);
    a.maturityDate = D(2024, 7, 10);

    ASSERT_TRUE(c->startTransaction());
    const SavedCkpn impairment = BuildCkpnSchedule(*c, work, QStringLiteral("K1"), FlatCkpnLoan(), CkpnMode::Impairment, a);
    ASSERT_TRUE(impairment.ok()) << impairment.error.toStdString();
    ASSERT_TRUE(c->commit());
    EXPECT_EQ(impairment.schedule.carryingAmount, W(3993292));
    EXPECT_EQ(impairment.schedule.presentValue, W(3030800));
    EXPECT_EQ(count(work + QStringLiteral(" WHERE no_rekening = 'K1' AND my_kode_trans = 300")), 7);
    // The billed rows are left alone in this mode.
    EXPECT_EQ(db->value(QStringLiteral("SELECT SUM(bunga_efektif) FROM %1.kretrans WHERE no_rekening = 'K1'").arg(DbName)),
              QStringLiteral("0.00"));

    // Principal only, read from the settings.
    db->exec(QStringLiteral("REPLACE INTO %1.parameter (id, `value`) VALUES ('HITUNG_ESTIMASI_CKPN_BUNGA', 'TIDAK')").arg(DbName));
    ASSERT_TRUE(c->startTransaction());
    const SavedCkpn principalOnly = BuildCkpnSchedule(*c, work, QStringLiteral("K1"), FlatCkpnLoan(), CkpnMode::Impairment, a);
    ASSERT_TRUE(c->commit());
    EXPECT_EQ(principalOnly.schedule.presentValue, W(2859245));

    ASSERT_TRUE(c->startTransaction());
    const SavedCkpn back = BuildCkpnSchedule(*c, work, QStringLiteral("K1"), FlatCkpnLoan(), CkpnMode::WriteBack, a);
    ASSERT_TRUE(back.ok()) << back.error.toStdString();
    ASSERT_TRUE(c->commit());
    // Rows of code 300 were replaced by this run's code-200 rows only.
    EXPECT_EQ(count(work + QStringLiteral(" WHERE no_rekening = 'K1' AND my_kode_trans = 300")), 0);
    EXPECT_EQ(db->value(QStringLiteral("SELECT CONCAT(bunga_efektif, '/', amortisasi_eir, '/', eir_provisi, '/', komposisi_adm) "
                                       "FROM %1.kretrans WHERE no_rekening = 'K1' AND angsuran_ke = 1").arg(DbName)),
              QStringLiteral("142843.64/82843.64/66274.91/40.00"));
    EXPECT_EQ(back.schedule.sumProvisi, W(60000));  // 10 Feb, 10 Mar, 10 Apr
}

// The spread starts at the next instalment as the shipped server function
// get_next_angsuran reads it from the payments.
TEST_F(LoanStore, FeeSpreadStatementsRunInTheCallersScript)
{
    billed(QStringLiteral("F1"), 6, W(1000000), W(100));
    db->exec(QStringLiteral("UPDATE %1.kretrans SET bunga = (angsuran_ke - 3) * 100 WHERE no_rekening = 'F1' AND angsuran_ke > 3").arg(DbName));
    // Instalments 1 .. 3 paid in full (1,000,100 each) by 20 April.
    db->exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                            "VALUES (101, 'F1', '300', '2024-04-10', 3, 3000000, 300)").arg(DbName));
    EXPECT_EQ(db->value(QStringLiteral("SELECT %1.get_next_angsuran('F1', '2024-04-20')").arg(DbName)), QStringLiteral("4"));
    const FeeSpreadStatements s = BuildFeeSpreadSql(*c, QStringLiteral("F1"), D(2024, 4, 20), Amount(), Amount(), W(600));
    ASSERT_TRUE(s.ok()) << s.error.toStdString();
    EXPECT_EQ(s.sql.count(QStringLiteral("UPDATE")), 3);
    const zdb::ScriptResult r = zdb::runScript(*c, s.sql);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(db->value(QStringLiteral("SELECT GROUP_CONCAT(eir_biaya ORDER BY angsuran_ke) FROM %1.kretrans "
                                       "WHERE no_rekening = 'F1' AND my_kode_trans = '200'").arg(DbName)),
              QStringLiteral("0.00,0.00,0.00,100.00,200.00,300.00"));
    // Everything paid: nothing is left to spread over.
    db->exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                            "VALUES (102, 'F1', '300', '2024-07-10', 6, 3000000, 600)").arg(DbName));
    EXPECT_EQ(db->value(QStringLiteral("SELECT %1.get_next_angsuran('F1', '2025-01-01')").arg(DbName)), QStringLiteral("7"));
    const FeeSpreadStatements none = BuildFeeSpreadSql(*c, QStringLiteral("F1"), D(2025, 1, 1), W(100), Amount(), Amount());
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none.sql.isEmpty());

    // A staged schedule with a broken first period numbers its instalments
    // 2 .. 7: after two paid the next is number 4, and the paid number 3 is
    // left alone.
    billed(QStringLiteral("F2"), 6, W(1000000), W(100), 300, 2);
    db->exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                            "VALUES (201, 'F2', '300', '2024-03-10', 3, 2000000, 200)").arg(DbName));
    EXPECT_EQ(db->value(QStringLiteral("SELECT %1.get_next_angsuran('F2', '2024-03-20')").arg(DbName)), QStringLiteral("4"));
    const FeeSpreadStatements staged = BuildFeeSpreadSql(*c, QStringLiteral("F2"), D(2024, 3, 20), Amount(), Amount(), W(400));
    ASSERT_TRUE(staged.ok()) << staged.error.toStdString();
    ASSERT_TRUE(zdb::runScript(*c, staged.sql).ok);
    EXPECT_EQ(db->value(QStringLiteral("SELECT GROUP_CONCAT(eir_biaya ORDER BY angsuran_ke) FROM %1.kretrans "
                                       "WHERE no_rekening = 'F2' AND my_kode_trans = '200'").arg(DbName)),
              QStringLiteral("0.00,0.00,100.00,100.00,100.00,100.00"));
}

}  // namespace

// A prepared save whose reply does not come in time (the client's read
// timeout) while the server is still writing the rows inside the caller's
// transaction: the save fails, is never sent again as text on the new
// session, and leaves no row once the old session is gone; its words are
// those of the same fault on text.
TEST_F(LoanStore, APreparedSaveWhoseReplyTimedOutIsNotSentAgain)
{
    rules::ScheduleInput in = flatLoan();
    const auto twelve = rules::BuildLoanScheduleEx(in, rules::ScheduleSettings()).rows;
    in.InstalmentCount = 241;
    const auto long241 = rules::BuildLoanScheduleEx(in, rules::ScheduleSettings()).rows;
    db->exec(QStringLiteral("CREATE OR REPLACE TRIGGER %1.kre_jadwal_slow BEFORE INSERT ON %1.kre_jadwal_angsuran "
                            "FOR EACH ROW BEGIN IF NEW.no_rekening LIKE 'T%' AND NEW.angsuran_ke <= 12 THEN DO SLEEP(0.2); END IF; END")
                 .arg(DbName));
    auto globalExec = [&] {
        return db->value(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS "
                                        "WHERE VARIABLE_NAME = 'COM_STMT_EXECUTE'")).toInt();
    };
    const int prepares = preparedRunsOfASave();
    QString messages[2], lastErrors[2];
    QStringList hooked[2];
    for (int k = 0; k < 2; ++k) {
        const QString account = QStringLiteral("T%1").arg(k);
        zdb::SqlConnection w(QStringLiteral("scheduleTimeout%1").arg(k));
        ztest::testDb().configure(w);
        w.settings().readTimeoutSeconds = 1;
        ASSERT_TRUE(w.connect());
        ASSERT_TRUE(w.startTransaction());
        const qint64 session = w.connectionId();
        const int before = globalExec();
        w.onError = [&hooked, k](zdb::SqlConnection&, const QString& m) { hooked[k] << m; };
        QStringList ids;
        EXPECT_FALSE(WriteLoanSchedule(w, k == 0 ? twelve : long241, account, ids, messages[k]));
        w.onError = nullptr;
        const int after = globalExec();
        if (k == 0 && prepares != 0)
            EXPECT_GE(after - before, 1);  // it went prepared
        lastErrors[k] = w.lastError().text() + QStringLiteral(" [") + w.lastError().nativeErrorCode() + u']';
        EXPECT_TRUE(ids.isEmpty());
        EXPECT_NE(w.connectionId(), session);
        EXPECT_FALSE(w.inTransaction());
        // The old session finishes its INSERT (about 2.4 s), then sees its
        // client gone and rolls back; nothing was sent again on the new one.
        std::this_thread::sleep_for(std::chrono::milliseconds(3500));
        EXPECT_EQ(count(schedule() + QStringLiteral(" WHERE no_rekening = '%1'").arg(account)), 0) << k;
        w.disconnect();
    }
    db->exec(QStringLiteral("DROP TRIGGER %1.kre_jadwal_slow").arg(DbName));
    EXPECT_EQ(messages[0], messages[1]);
    EXPECT_EQ(lastErrors[0], lastErrors[1]);
    EXPECT_EQ(hooked[0], hooked[1]);
}
