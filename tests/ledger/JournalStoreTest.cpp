// Goal: whatever writes the journal, the ledger stays whole: a voucher is
// saved whole and saved again in place, a cancelled journal nets to zero
// per account, a deleted journal goes to the recycle bin with its lines and
// comes back equal to what was deleted, the accounts' stored totals follow
// every line and the reposting rebuilds them, an account that the ledger
// still names cannot leave the chart or change its code, and a module
// posting writes a balanced journal or nothing. Method: the store functions
// and the server routines on the private server, checked against the rows.
#include "core/MyWuxLib.h"
#include "ledger/ChartStore.h"
#include "ledger/JournalStore.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/support/Answers.h"

#include <QRandomGenerator>

using namespace ledgertest;
using ledger::rules::JournalLine;

namespace {

// The helpers read whole rows back as text, columns joined by a bar, so a test can compare a
// journal before and after an operation without naming each column. A column added to a table
// later enters these comparisons by itself.
class JournalStore : public LedgerTest {
protected:
    // A header that is not in the table gives an empty string, so two absent rows would compare
    // equal. A caller that wants to show a journal survived must also know that it was there.
    static QString journalRow(const QString& table, qint64 id)
    {
        return rows(QStringLiteral("SELECT * FROM %1.%2 WHERE trans_id=%3").arg(DbName, table).arg(id)).join(u'\n');
    }
    // The order by trans_id makes two reads comparable as lists. As the line's own trans_id is
    // among the columns, equal lists also mean that the lines kept their identifiers.
    static QStringList lineRows(const QString& table, qint64 id)
    {
        return rows(QStringLiteral("SELECT * FROM %1.%2 WHERE master_id=%3 ORDER BY trans_id").arg(DbName, table).arg(id));
    }
    // Builds from the stored header what CancelByMirror needs to know of the original. The result
    // is a snapshot: a change made to the row afterwards does not reach it.
    static ledger::JournalRef ref(qint64 id)
    {
        zdb::SqlQuery q(&dm_qln1->MyCon2, QStringLiteral("SELECT * FROM %1.transaksi_master WHERE trans_id=%2").arg(DbName).arg(id));
        q.openOrThrow();
        // The fields are filled by position, so this order must follow the declaration of
        // JournalRef; most of them are text, and two swapped ones would still compile.
        return {q.text(QStringLiteral("trans_id")), q.text(QStringLiteral("kode_jurnal")), q.date(QStringLiteral("tgl_trans")),
                q.text(QStringLiteral("uraian")), q.text(QStringLiteral("kode_kantor")),
                q.text(QStringLiteral("modul_id_source")), q.text(QStringLiteral("trans_id_source"))};
    }
};

// Each call uses up a number of the server's sequence. Headers and lines draw on the same
// sequence, so an identifier taken later is higher, which is what lets the tests read lines in the
// order they were made.
QString nextId() { return value(QStringLiteral("SELECT %1.get_next_id()").arg(DbName)); }

// An account as the entry dialog would give it back unchanged.
ledger::AccountEntry storedEntry(const QString& idPerk)
{
    // The identifier goes into the statement without quotes, so it has to be the number as text,
    // as read from id_perk.
    zdb::SqlQuery q(&dm_qln1->MyCon2, QStringLiteral("SELECT * FROM %1.perkiraan WHERE id_perk=%2").arg(DbName, idPerk));
    q.openOrThrow();
    // Filled by position, name before code. Tests change one field of this entry and send the rest
    // back as stored, so a misplaced field here would look like a change made by UpdateAccount.
    return {q.text(QStringLiteral("nama_perk")),        q.text(QStringLiteral("kode_perk")),
            q.text(QStringLiteral("kode_alternatif")),  q.text(QStringLiteral("kode_konsolidasi")),
            q.text(QStringLiteral("kode_induk")),       q.text(QStringLiteral("id_induk")),
            q.integer(QStringLiteral("level_perk")),    q.text(QStringLiteral("g_or_d")),
            q.text(QStringLiteral("d_or_k")),           q.text(QStringLiteral("type_perk"))};
}

// Takes a new line identifier on every call. Inside a braced list the calls run from left to
// right, so the lines of a voucher get rising identifiers in the order they are written.
JournalLine voucherLine(const char* code, const char* debet, const char* kredit, const char* text)
{
    return {nextId().toLongLong(), QString::fromLatin1(code), QString(), Amount::fromText(QString::fromLatin1(debet)),
            Amount::fromText(QString::fromLatin1(kredit)), QString::fromLatin1(text)};
}

}  // namespace

TEST_F(JournalStore, VoucherSavedWholeAndSavedAgainInPlace)
{
    // The quotes inside the description check that the script escapes text: unescaped, they would
    // end the SQL string early. The expected row below holds them unchanged.
    ledger::VoucherHeader h{nextId(), QStringLiteral("JU"), QStringLiteral("001.000001"), QDate(2024, 3, 15),
                            QStringLiteral("Pembelian ATK 'kantor'"), QStringLiteral("001"), QStringLiteral("HO")};
    std::vector<JournalLine> lines{voucherLine("5010101", "125000.50", "0", "kertas"),
                                   voucherLine("5010102", "74999.50", "0", "listrik"),
                                   voucherLine("1010101", "0", "200000", "kas")};
    ASSERT_TRUE(SaveScriptWithRetry(ledger::VoucherScript(h, lines), QStringLiteral("fr_Test")));
    // IFNULL turns a missing source into a dash, so the expected row states that a voucher entered
    // by hand carries the module GL but no source row.
    EXPECT_EQ(rows(QStringLiteral("SELECT kode_jurnal, no_bukti, uraian, modul_id_source, IFNULL(trans_id_source,'-'), "
                                  "userid, kode_kantor, cost_center FROM %1.transaksi_master WHERE trans_id=%2")
                       .arg(DbName, h.trans_id)),
              QStringList{"JU|001.000001|Pembelian ATK 'kantor'|GL|-|501|001|HO"});
    // The stored balance of this cash account is debit minus credit, so a single credit of 200000
    // leaves it at -200000.00.
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir FROM %1.perkiraan WHERE kode_perk='1010101'").arg(DbName)),
              QStringLiteral("-200000.00"));
    // Kept for the comparison after the second save, which must leave the time of recording alone.
    const QString firstTime = value(QStringLiteral("SELECT waktu FROM %1.transaksi_master WHERE trans_id=%2").arg(DbName, h.trans_id));
    EXPECT_FALSE(firstTime.isEmpty());

    // Reopened by another user: one line dropped, one changed, one added.
    loginAs("kas2", "002", "001");
    h.uraian = QStringLiteral("Pembelian ATK dikoreksi");
    // The order of these edits matters. With the electricity line gone, the cash line is the last
    // one, so back() below reaches it; once the change line is appended, back() would mean that
    // one. The result balances again: 150000 + 25000 = 175000.
    lines.erase(lines.begin() + 1);
    lines[0].debet = Amount::fromText(u"150000");
    lines.back().kredit = Amount::fromText(u"175000");
    lines.push_back(voucherLine("1010102", "25000", "0", "kembalian"));
    // The header still carries the trans_id of the first save, and that makes this a rewrite of
    // the same journal. The kept lines also keep their identifiers, so the added line sorts last
    // in the check below.
    ASSERT_TRUE(SaveScriptWithRetry(ledger::VoucherScript(h, lines), QStringLiteral("fr_Test")));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE trans_id=%2").arg(DbName, h.trans_id)), "1");
    EXPECT_EQ(rows(QStringLiteral("SELECT kode_perk, debet, kredit FROM %1.transaksi_detail WHERE master_id=%2 ORDER BY trans_id")
                       .arg(DbName, h.trans_id)),
              (QStringList{"5010101|150000.00|0.00", "1010101|0.00|175000.00", "1010102|25000.00|0.00"}));
    // The first save's recorder and time stay.
    EXPECT_EQ(rows(QStringLiteral("SELECT userid, waktu, uraian FROM %1.transaksi_master WHERE trans_id=%2").arg(DbName, h.trans_id)),
              QStringList{QStringLiteral("501|") + firstTime + QStringLiteral("|Pembelian ATK dikoreksi")});
    // The dropped line had put 74999.50 on this account. Its total must fall back to zero, which
    // shows that removing a line moves the totals as well as adding one.
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_debet FROM %1.perkiraan WHERE kode_perk='5010102'").arg(DbName)), "0.00");
}

TEST_F(JournalStore, MirrorJournalNetsToZeroPerAccount)
{
    const qint64 id = postJournal(QStringLiteral("GL"), QStringLiteral("JU"), QDate(2024, 2, 10), QStringLiteral("002"),
                                  QStringLiteral("Biaya Februari"),
                                  {{"5010101", "300000.25", "0"}, {"5010102", "199999.75", "0"}, {"1010101", "0", "500000"}});
    // Gives the original a cost centre and a transfer mark of its own. The mirror's row is checked
    // for both, so a mirror that took default values instead of copying them would fail.
    exec(QStringLiteral("UPDATE %1.transaksi_master SET cost_center='HO', transfer='T1' WHERE trans_id=%2").arg(DbName).arg(id));

    // The pair holds the reason and the authoriser's number; both end up in the audit row checked
    // at the end, not in the mirror journal.
    ASSERT_TRUE(ledger::CancelByMirror(ref(id), {QStringLiteral("salah akun"), QStringLiteral("601")}, SystemDate,
                                       QStringLiteral("fr_Test")));
    // Identifiers rise, so the highest header is the journal written last, here the mirror. This
    // holds only while nothing else is posted between the cancellation and this query.
    const QString mirror = value(QStringLiteral("SELECT MAX(trans_id) FROM %1.transaksi_master").arg(DbName));
    for (const auto& [account, net] : netByAccount({QString::number(id), mirror}))
        EXPECT_TRUE(net.isZero()) << account.toStdString() << " " << net.toSql().toStdString();
    // The original stays; the mirror is dated on the business date, by this
    // user, in the journal's office and cost centre.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE trans_id=%2").arg(DbName).arg(id)), "1");
    EXPECT_EQ(rows(QStringLiteral("SELECT kode_jurnal, tgl_trans, uraian, modul_id_source, userid, kode_kantor, cost_center, "
                                  "transfer FROM %1.transaksi_master WHERE trans_id=%2")
                       .arg(DbName, mirror)),
              QStringList{"JU|2024-03-15|Koreksi Biaya Februari|GL|501|002|HO|T1"});
    // Lines in the reverse order of the original's.
    EXPECT_EQ(rows(QStringLiteral("SELECT kode_perk, debet, kredit FROM %1.transaksi_detail WHERE master_id=%2 ORDER BY trans_id")
                       .arg(DbName, mirror)),
              (QStringList{"1010101|500000.00|0.00", "5010102|0.00|199999.75", "5010101|0.00|300000.25"}));
    // The audit row speaks of the original: its identifier, date and office, with the business
    // date as the day of cancellation. Its text begins with Pembatalan, while the mirror's
    // description begins with Koreksi, so the two texts are not interchangeable.
    EXPECT_EQ(rows(QStringLiteral("SELECT trans_id, modul_id_source, tgl_batal, tgl_trans, kode_kantor, user_id, keterangan, "
                                  "alasan, otorisasi FROM %1.audit_trans")
                       .arg(DbName)),
              QStringList{QString::number(id) + "|GL|2024-03-15|2024-02-10|002|501|Pembatalan Biaya Februari|salah akun|601"});
}

TEST_F(JournalStore, DeletedJournalComesBackFromTheRecycleBinAsItWas)
{
    const qint64 id = postJournal(QStringLiteral("GL"), QStringLiteral("JU"), QDate(2024, 3, 4), QStringLiteral("001"),
                                  QStringLiteral("Setoran modal"), {{"1010102", "1000000", "0"}, {"2010101", "0", "1000000"}});
    // Sets two columns directly, so that a copy into or out of the recycle bin which leaves them
    // out shows up in the comparison of whole rows.
    exec(QStringLiteral("UPDATE %1.transaksi_master SET cost_center='002', is_bank='Y' WHERE trans_id=%2").arg(DbName).arg(id));
    const QString header = journalRow(QStringLiteral("transaksi_master"), id);
    const QStringList lines = lineRows(QStringLiteral("transaksi_detail"), id);
    // Without this check the later comparisons could succeed on two empty lists.
    ASSERT_EQ(lines.size(), 2);

    ASSERT_TRUE(ledger::DeleteJournal(QString::number(id), QStringLiteral("fr_Test")));
    EXPECT_FALSE(ledger::JournalExists(QString::number(id)));
    EXPECT_TRUE(lineRows(QStringLiteral("transaksi_detail"), id).isEmpty());
    EXPECT_EQ(journalRow(QStringLiteral("recycle_bin_transaksi_master"), id), header);
    EXPECT_EQ(lineRows(QStringLiteral("recycle_bin_transaksi_detail"), id), lines);
    // The deletion takes the lines' amounts off the accounts too: the debit of 1000000 posted
    // above is gone from the stored total.
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_debet FROM %1.perkiraan WHERE kode_perk='1010102'").arg(DbName)), "0.00");
    EXPECT_EQ(ledgerFaults(), QStringList());

    ASSERT_TRUE(ledger::RestoreJournal(QString::number(id), QStringLiteral("fr_Test")));
    EXPECT_EQ(journalRow(QStringLiteral("transaksi_master"), id), header);
    EXPECT_EQ(lineRows(QStringLiteral("transaksi_detail"), id), lines);
    // Account 2010101 counts credit minus debit, unlike the cash accounts, so its restored credit
    // of 1000000 gives a positive balance.
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir FROM %1.perkiraan WHERE kode_perk='2010101'").arg(DbName)), "1000000.00");

    // A second restore is refused by the journal's key and writes nothing;
    // the failure is reported with the retry question.
    answers.nextQuestion(false);
    // The recycle bin keeps its rows after a restore, so this call again finds a journal to copy
    // and fails only on the key of the live table. The No prepared above answers the retry
    // question and lets the call return false.
    EXPECT_FALSE(ledger::RestoreJournal(QString::number(id), QStringLiteral("fr_Test")));
    EXPECT_EQ(answers.questionsAsked(), 1);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Duplicate")));
    // Header and lines succeed or fail together: the refused header must not leave a second set of
    // lines behind.
    EXPECT_EQ(lineRows(QStringLiteral("transaksi_detail"), id), lines);

    // Deleted again after a change, the recycle bin holds the journal as it
    // was then, without the lines of the first deletion.
    exec(QStringLiteral("DELETE FROM %1.transaksi_detail WHERE master_id=%2 AND kode_perk='2010101'").arg(DbName).arg(id));
    // Replaces the credit line removed above by one of the same amount on another account, so the
    // journal still balances. The new line has a new identifier; if the bin kept lines of the
    // first deletion, the old credit line would appear as a third row next to the two expected.
    exec(QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) "
                        "VALUES (%1.get_next_id(), %2, '4010101', 0, 1000000)").arg(DbName).arg(id));
    const QStringList changed = lineRows(QStringLiteral("transaksi_detail"), id);
    ASSERT_TRUE(ledger::DeleteJournal(QString::number(id), QStringLiteral("fr_Test")));
    EXPECT_EQ(lineRows(QStringLiteral("recycle_bin_transaksi_detail"), id), changed);
}

TEST_F(JournalStore, RecycleBinKeepsTheJournalsColumns)
{
    // The restore copies whole rows: the tables must agree column by column.
    for (const char* table : {"transaksi_master", "transaksi_detail"}) {
        // Describes a table as one text of column names and types in their stored order. The order
        // counts as much as the names, because a copy of whole rows matches columns by position.
        const QString columns = QStringLiteral("SELECT GROUP_CONCAT(COLUMN_NAME, ' ', COLUMN_TYPE ORDER BY ORDINAL_POSITION) "
                                               "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA=%1 AND TABLE_NAME=%2");
        // Schema and table names are compared as values here, so they need quotes, unlike in the
        // other statements, where they stand as identifiers. A column added to a journal table has
        // to be added to its recycle-bin table at the same place.
        EXPECT_EQ(value(columns.arg(QuotedStr(DbName), QuotedStr(QString::fromLatin1(table)))),
                  value(columns.arg(QuotedStr(DbName), QuotedStr(QStringLiteral("recycle_bin_") + table))))
            << table;
    }
}

TEST_F(JournalStore, RepostingRebuildsTheTotalsFromTheLines)
{
    postJournal(QStringLiteral("GL"), QStringLiteral("JU"), QDate(2024, 3, 1), QStringLiteral("001"), QStringLiteral("a"),
                {{"1010101", "1500.10", "0"}, {"4010101", "0", "1500.10"}});
    // A second journal, from a module and another office, touches both sides of the cash account's
    // history. The reposting has to gather lines across journals, not only those of vouchers.
    postJournal(QStringLiteral("TAB"), QStringLiteral("TAB"), QDate(2024, 3, 2), QStringLiteral("010"), QStringLiteral("b"),
                {{"2010101", "700", "0"}, {"1010101", "0", "700"}}, QStringLiteral("77"));
    // Totals that went wrong (an older database, a manual fix).
    exec(QStringLiteral("UPDATE %1.perkiraan SET saldo_debet=9, saldo_kredit=8, saldo_akhir=7 WHERE g_or_d='D'").arg(DbName));
    // Top-level accounts have no parent and should hold 0 here. The reposting is expected to put
    // this right along with the totals, which the last check of the test counts.
    exec(QStringLiteral("UPDATE %1.perkiraan SET id_induk=55 WHERE level_perk=0").arg(DbName));
    // Shows that ledgerFaults notices the damage; otherwise its empty answer after the reposting
    // would say nothing.
    ASSERT_FALSE(ledgerFaults().isEmpty());

    // The reposting is given the codes to rebuild, so the list must name every detail account
    // whose totals were spoilt above, including those without a single line, which have to return
    // to zero.
    const QStringList detail = rows(QStringLiteral("SELECT kode_perk FROM %1.perkiraan WHERE g_or_d='D' ORDER BY kode_perk").arg(DbName));
    ASSERT_TRUE(ledger::RepostChartTotals(detail, QStringLiteral("fr_Test")));
    EXPECT_EQ(ledgerFaults(), QStringList());
    // Worked from the two journals: debits 1500.10, credits 700.00, balance 1500.10 - 700.00 =
    // 800.10.
    EXPECT_EQ(rows(QStringLiteral("SELECT saldo_debet, saldo_kredit, saldo_akhir FROM %1.perkiraan WHERE kode_perk='1010101'").arg(DbName)),
              QStringList{"1500.10|700.00|800.10"});
    // Only a debit of 700 stands on this credit account, so credit minus debit gives -700.00.
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_akhir FROM %1.perkiraan WHERE kode_perk='2010101'").arg(DbName)), "-700.00");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.perkiraan WHERE level_perk=0 AND id_induk<>0").arg(DbName)), "0");
}

TEST_F(JournalStore, AnAccountTheLedgerNamesKeepsItsCodeAndItsPlace)
{
    postJournal(QStringLiteral("GL"), QStringLiteral("JU"), QDate(2024, 3, 1), QStringLiteral("001"), QStringLiteral("a"),
                {{"5010101", "10", "0"}, {"1010101", "0", "10"}});
    setParam(QStringLiteral("KODE_PERK_AKA_010"), QStringLiteral("1010102"));
    // A setting names an account also as one item of a list, or only by the
    // default of an end-of-day setting not stored yet; a GL integration
    // definition names it in any of its account columns.
    setParam(QStringLiteral("KODE_PERK_TAB"), QStringLiteral("2019999; 2010101"));
    // No setting is stored for this account. Its only tie is the default of KODE_PERK_KRE_PROVISI,
    // so the check has to look at defaults as well as at stored values.
    exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                        "('1070201', 'PROVISI DITANGGUHKAN', '1', 1, 'D', 'D')")
             .arg(DbName));
    // Clears a definition of this code that may already be there, so the insert below cannot meet
    // a duplicate. The same statement after the loop removes the test's own row.
    exec(QStringLiteral("DELETE FROM %1.tab_integrasi WHERE kode_integrasi='T9'").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.tab_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_pend_adm) VALUES "
                        "('T9', 'UJI', '4010101')")
             .arg(DbName));
    // One account for each way of being in use: a journal line, a sub-account, a setting holding
    // one code, a setting holding a list, a default, and an integration definition. The reason
    // must name the setting or table, so the user knows where to look.
    struct Case {
        const char* kode;
        const char* reason;
    } cases[] = {{"5010101", "sudah dipakai dalam jurnal"},
                 {"501", "masih mempunyai sub perkiraan"},
                 {"1010102", "masih dipakai di setting parameter KODE_PERK_AKA_010"},
                 {"2010101", "masih dipakai di setting parameter KODE_PERK_TAB"},
                 {"1070201", "masih dipakai di setting parameter KODE_PERK_KRE_PROVISI"},
                 {"4010101", "masih dipakai di definisi integrasi tab_integrasi"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kode);
        EXPECT_THAT(ledger::AccountInUse(QString::fromLatin1(c.kode)).toStdString(), ::testing::HasSubstr(c.reason));
        // The statements themselves leave such an account, whatever was
        // checked before them; its name may still change.
        const QString idPerk = value(QStringLiteral("SELECT id_perk FROM %1.perkiraan WHERE kode_perk=%2").arg(DbName, QuotedStr(c.kode)));
        const QString before = rows(QStringLiteral("SELECT * FROM %1.perkiraan WHERE id_perk=%2").arg(DbName, idPerk)).join(u'\n');
        // Success here means only that the statement ran. For an account in use it matches no row,
        // so the return value cannot tell whether the account has gone; the comparison with the
        // row read before does that.
        EXPECT_TRUE(ledger::DeleteAccount(QString::fromLatin1(c.kode), QStringLiteral("fr_Test")));
        // The row is looked up by id_perk and not by code, so it would still be found, and seen to
        // differ, if the new code had been written.
        ledger::AccountEntry e = storedEntry(idPerk);
        e.kode_perk = QStringLiteral("X9");
        EXPECT_TRUE(ledger::UpdateAccount(idPerk, e, QStringLiteral("fr_Test")));
        EXPECT_EQ(rows(QStringLiteral("SELECT * FROM %1.perkiraan WHERE id_perk=%2").arg(DbName, idPerk)).join(u'\n'), before);
        // A fresh copy of the stored row drops the refused code X9. With the code unchanged, the
        // same update must go through even though the account is in use.
        e = storedEntry(idPerk);
        e.nama_perk = QStringLiteral("BARU");
        EXPECT_TRUE(ledger::UpdateAccount(idPerk, e, QStringLiteral("fr_Test")));
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(kode_perk, ' ', nama_perk) FROM %1.perkiraan WHERE id_perk=%2").arg(DbName, idPerk)),
                  QString::fromLatin1(c.kode) + QStringLiteral(" BARU"));
    }
    exec(QStringLiteral("DELETE FROM %1.tab_integrasi WHERE kode_integrasi='T9'").arg(DbName));

    // A free account may change its code and leave.
    EXPECT_EQ(ledger::AccountInUse(QStringLiteral("1050101")), QString());
    ledger::AccountEntry e{QStringLiteral("GIRO BANK BARU"), QStringLiteral("1050199"), QStringLiteral("1050199"),
                           QStringLiteral("1050199"), QStringLiteral("105"), QString(), 2, QStringLiteral("D"),
                           QStringLiteral("D"), QStringLiteral("HARTA")};
    // The parent is named twice in an entry, by code and by identifier. The identifier is assigned
    // by the server, so it has to be read from the chart.
    e.id_induk = value(QStringLiteral("SELECT id_perk FROM %1.perkiraan WHERE kode_perk='105'").arg(DbName));
    // Read before the update, since no account answers to the old code afterwards.
    const QString idPerk = value(QStringLiteral("SELECT id_perk FROM %1.perkiraan WHERE kode_perk='1050101'").arg(DbName));
    EXPECT_TRUE(ledger::UpdateAccount(idPerk, e, QStringLiteral("fr_Test")));
    EXPECT_EQ(value(QStringLiteral("SELECT kode_perk FROM %1.perkiraan WHERE id_perk=%2").arg(DbName, idPerk)), "1050199");
    EXPECT_TRUE(ledger::DeleteAccount(QStringLiteral("1050199"), QStringLiteral("fr_Test")));
}

TEST_F(JournalStore, NewAccountsEachGetTheirOwnIdentifier)
{
    // Neither row names an id_perk, and both arrive in one statement. The count below must be 2: a
    // number shared by the two rows would give 1, and rows left at 0 are not counted.
    exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk) VALUES ('9A', 'A'), ('9B', 'B')").arg(DbName));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(DISTINCT id_perk) FROM %1.perkiraan WHERE kode_perk IN ('9A','9B') AND id_perk<>0").arg(DbName)),
              "2");
    // Every field gets a value that differs from its neighbours where the type allows, so columns
    // written in the wrong order show in the row read back. The new account starts with a balance
    // of zero, which the entry does not carry.
    ledger::AccountEntry e{QStringLiteral("KAS KECIL"), QStringLiteral("1010103"), QStringLiteral("A1"), QStringLiteral("K1"),
                           QStringLiteral("101"), QStringLiteral("77"), 2, QStringLiteral("D"), QStringLiteral("D"),
                           QStringLiteral("HARTA")};
    ASSERT_TRUE(ledger::InsertAccount(e, QStringLiteral("fr_Test")));
    EXPECT_EQ(rows(QStringLiteral("SELECT nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, id_induk, level_perk, g_or_d, "
                                  "d_or_k, type_perk, saldo_akhir FROM %1.perkiraan WHERE kode_perk='1010103'").arg(DbName)),
              QStringList{"KAS KECIL|A1|K1|101|77|2|D|D|HARTA|0.00"});
    // The same code twice: refused by the server and reported.
    answers.nextQuestion(false);
    // The prepared No ends the retry question; the same code would be refused on every further
    // attempt.
    EXPECT_FALSE(ledger::InsertAccount(e, QStringLiteral("fr_Test")));
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Duplicate")));
}

TEST_F(JournalStore, ModulePostingWritesABalancedJournalOrNothing)
{
    // A module posting has three steps that must run in this order on one connection: start, put
    // the lines into tmp_posting_jurnal, write. They are sent as one script, so a failure in any
    // step makes the whole call return false. The error text is filled only on failure.
    auto post = [&](std::vector<Leg> legs, const char* source, QString* error = nullptr) {
        zdb::SqlConnection& c = dm_qln1->MyCon2;
        QString sql = QStringLiteral("CALL %1.sp_posting_jurnal_mulai();").arg(DbName);
        for (const Leg& l : legs)
            sql += QStringLiteral("INSERT INTO %1.tmp_posting_jurnal (kode_perk, debet, kredit, keterangan) VALUES ('%2', %3, %4, 'x');")
                       .arg(DbName, QString::fromLatin1(l.kode), QString::fromLatin1(l.debet), QString::fromLatin1(l.kredit));
        sql += QStringLiteral("CALL %1.sp_posting_jurnal_tulis('TAB', '%2', 'TAB', 'KW-1', '2024-03-15', 'Setoran', '501', '010', @id);")
                   .arg(DbName, QString::fromLatin1(source));
        const bool ok = c.run(sql);
        if (!ok && error)
            *error = c.lastError().databaseText();
        return ok;
    };
    ASSERT_TRUE(post({{"1010101", "250000.55", "0"}, {"2010101", "0", "250000.55"}}, "901"));
    const QString id = value(QStringLiteral("SELECT trans_id FROM %1.transaksi_master WHERE modul_id_source='TAB' AND trans_id_source='901'").arg(DbName));
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_detail WHERE master_id=%2").arg(DbName, id)), "2");

    QString error;
    // The cases are one cent too much on the debit side, a header account, a code that is not in
    // the chart, and no lines at all. In the last one the script goes straight from start to
    // write.
    struct Refused {
        std::vector<Leg> legs;
        const char* reason;
    } refused[] = {{{{"1010101", "100.01", "0"}, {"2010101", "0", "100.00"}}, "tidak balance"},
                   {{{"101", "100", "0"}, {"2010101", "0", "100"}}, "101 tidak dapat diposting"},
                   {{{"9999", "100", "0"}, {"2010101", "0", "100"}}, "9999 tidak dapat diposting"},
                   {{}, "tidak mempunyai baris"}};
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.reason);
        EXPECT_FALSE(post(r.legs, "902", &error));
        EXPECT_THAT(error.toStdString(), ::testing::HasSubstr(r.reason));
        // All four attempts use the same source number, so a journal left by any of them would
        // also spoil the count of those that follow.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE trans_id_source='902'").arg(DbName)), "0");
    }

    // Posting the same module row again rewrites its journal in place.
    ASSERT_TRUE(post({{"1010101", "260000", "0"}, {"2010101", "0", "260000"}}, "901"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE trans_id_source='901'").arg(DbName)), "1");
    // Looked up by the identifier of the first posting, which shows that the journal kept it. Had
    // the old lines stayed, the sum would be 250000.55 + 260000 = 510000.55.
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(debet) FROM %1.transaksi_detail WHERE master_id=%2").arg(DbName, id)), "260000.00");

    // Inside a caller's transaction it joins it: a rollback takes it back.
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    // Uses the same connection as the posting, so the posting runs inside this transaction. If the
    // routine committed or began a transaction of its own, the rollback could not remove the
    // journal.
    ASSERT_TRUE(c.startTransaction());
    ASSERT_TRUE(post({{"1010101", "5", "0"}, {"2010101", "0", "5"}}, "903"));
    ASSERT_TRUE(c.rollback());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE trans_id_source='903'").arg(DbName)), "0");
}

// Goal: the writer books a journal's lines and moves their accounts'
// totals as a set, with the lines' own triggers standing aside; a posting
// that fails half-way hands the totals back to the triggers, so a line
// written afterwards on the same connection still moves them.
TEST_F(JournalStore, AFailedModulePostingLeavesTheLinesTriggersOn)
{
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    // The credit of 40 is split into 15 and 25 on one account. Since the totals are moved as a
    // set, both lines have to be summed per account; taking one line for each account would leave
    // the total short.
    auto post = [&](const char* source) {
        return c.run(QStringLiteral("CALL %1.sp_posting_jurnal_mulai();"
                                    "INSERT INTO %1.tmp_posting_jurnal (kode_perk, debet, kredit) VALUES ('1010101', 40, 0), "
                                    "('2010101', 0, 15), ('2010101', 0, 25);"
                                    "CALL %1.sp_posting_jurnal_tulis('TAB', '%2', 'TAB', 'K', '2024-03-15', 'modul', '501', '001', @id);")
                         .arg(DbName, QString::fromLatin1(source)));
    };
    ASSERT_TRUE(post("950"));
    const QString journal = value(QStringLiteral("SELECT trans_id FROM %1.transaksi_master WHERE trans_id_source='950'").arg(DbName));
    // The next journal takes the sequence's next number, its first line the
    // one after, which a line of the journal above already holds.
    const qint64 next = nextId().toLongLong();
    // With the sequence at N, the next header gets N + 1 and its first line N + 2, the number
    // occupied here. The posting therefore fails after its header is written. The line has no
    // amounts, so it moves no totals and leaves its journal balanced.
    exec(QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES (%2, %3, '1010101', 0, 0)")
             .arg(DbName)
             .arg(next + 2)
             .arg(journal));
    EXPECT_FALSE(post("951"));
    EXPECT_THAT(c.lastError().databaseText().toStdString(), ::testing::HasSubstr("Duplicate"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE trans_id_source='951'").arg(DbName)), "0");
    // Must run on the connection of the failed posting, because that is where the triggers stood
    // aside. The order in which the two identifiers are drawn is not fixed, but either order gives
    // two different numbers, which is enough here.
    ASSERT_TRUE(c.run(QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                                     "(%2, %3, '1010101', 7, 0), (%4, %3, '2010101', 0, 7)")
                          .arg(DbName, nextId(), journal, nextId())));
    // 40 from the first posting plus 7 from the line just written. With the triggers still off,
    // the total would have stayed at 40.00.
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_debet FROM %1.perkiraan WHERE kode_perk='1010101'").arg(DbName)), "47.00");
    // Posted again, the journal's lines are replaced and the totals follow.
    ASSERT_TRUE(post("950"));
    EXPECT_EQ(ledgerFaults(), QStringList());
}

// Goal: a module row whose lines belong to offices of two branches is
// booked as one journal per branch, each balanced on the inter-office
// accounts; posting it again rewrites those journals in place, and a branch
// the row no longer involves loses its journal.
TEST_F(JournalStore, ModulePostingAcrossBranchesBalancesEachBranchAndRepostsInPlace)
{
    // REPLACE also works if the chart already has these codes, putting the wanted rows in their
    // place. Each is the account on which other branches book their dealings with one branch.
    exec(QStringLiteral("REPLACE INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                        "('2120101', 'RAK PUSAT', '2', 1, 'D', 'K'), ('2120110', 'RAK CABANG 010', '2', 1, 'D', 'K')")
             .arg(DbName));
    // The setting's name ends in the branch's office code, and its value is the account standing
    // for that branch in the books of the others.
    setParam(QStringLiteral("KODE_PERK_AKA_001"), QStringLiteral("2120101"));
    setParam(QStringLiteral("KODE_PERK_AKA_010"), QStringLiteral("2120110"));
    // The cash line and the journal's own office stay at 002; only the office of the savings line
    // varies. That alone decides whether the posting crosses branches.
    auto post = [&](const char* savingsOffice) {
        return dm_qln1->MyCon2.run(
            QStringLiteral("CALL %1.sp_posting_jurnal_mulai();"
                           "INSERT INTO %1.tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail) VALUES "
                           "('1010101', 700, 0, 'x', '002'), ('2010101', 0, 700, 'x', '%2');"
                           "CALL %1.sp_posting_jurnal_tulis('TAB', '905', 'TAB', 'K', '2024-03-15', 'modul', '501', '002', @id);")
                .arg(DbName, QString::fromLatin1(savingsOffice)));
    };
    // Gives one text per journal, with the header's office first and then its lines in identifier
    // order, each with its own office. A missing, extra or reordered line changes the text.
    auto journals = [&] {
        return rows(QStringLiteral("SELECT CONCAT(m.kode_kantor, ': ', GROUP_CONCAT(CONCAT(d.kode_perk, ' ', d.debet, ' ', d.kredit, ' ', "
                                   "d.kode_kantor_detail) ORDER BY d.trans_id SEPARATOR ', ')) FROM %1.transaksi_master m JOIN "
                                   "%1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.trans_id_source = '905' "
                                   "GROUP BY m.trans_id ORDER BY m.kode_kantor")
                        .arg(DbName));
    };
    // A cash office (002) of the head office's branch books for branch 010.
    const QStringList booked{QStringLiteral("002: 1010101 700.00 0.00 002, 2120110 0.00 700.00 002"),
                             QStringLiteral("010: 2010101 0.00 700.00 010, 2120101 700.00 0.00 010")};
    // In the first journal the cash debit of 700 is met by a credit on 2120110, the account for
    // branch 010. In the second, the savings credit of 700 is met by a debit on 2120101, the head
    // office's account. Each journal balances by itself.
    ASSERT_TRUE(post("010"));
    EXPECT_EQ(journals(), booked);
    // Kept to show that the second posting reuses the same journals: deleting and writing them
    // anew would give the same texts under new identifiers.
    const QStringList ids = rows(QStringLiteral("SELECT trans_id FROM %1.transaksi_master WHERE trans_id_source='905' ORDER BY trans_id")
                                     .arg(DbName));
    ASSERT_TRUE(post("010"));
    EXPECT_EQ(journals(), booked);
    EXPECT_EQ(rows(QStringLiteral("SELECT trans_id FROM %1.transaksi_master WHERE trans_id_source='905' ORDER BY trans_id").arg(DbName)),
              ids);
    // The same row within the branch: one journal, the other branch's gone.
    ASSERT_TRUE(post("001"));
    // Offices 002 and 001 belong to one branch, so no inter-office line is needed. The savings
    // line still records office 001, although the journal stands under 002.
    EXPECT_EQ(journals(), QStringList{QStringLiteral("002: 1010101 700.00 0.00 002, 2010101 0.00 700.00 001")});
    EXPECT_EQ(ledgerFaults(), QStringList());
}

// The invariant over a generated ledger: any mix of vouchers, module
// postings, mirror cancellations, deletions and restores leaves every
// journal balanced and every account's stored totals equal to its lines.
TEST_F(JournalStore, InvariantHoldsOverAGeneratedLedger)
{
    // The fixed seed makes the generator yield the same numbers on every run, so a failing step
    // can be met again.
    QRandomGenerator random(20240315);
    const char* details[] = {"1010101", "1010102", "2010101", "4010101", "5010101", "5010102"};
    const char* offices[] = {"001", "002", "010"};
    // The two lists mirror the database: posted holds journals that can be cancelled or deleted,
    // deleted those that can be restored. An identifier moves between them with each operation and
    // must not stand in both, or a restore would meet the key of a live journal.
    QStringList posted;
    QStringList deleted;
    for (int step = 0; step < 120; ++step) {
        // Of ten values, 0 to 4 write a voucher, 5 a module posting, 6 and 7 cancel or delete, 8
        // and 9 restore. An empty posted list forces a voucher, so the later branches always have
        // a journal to pick from.
        const int op = random.bounded(10);
        if (op < 5 || posted.isEmpty()) {
            // A voucher of two to four lines balanced to the cent.
            std::vector<JournalLine> lines;
            Amount total;
            // One to three debit lines; the credit line added after the loop makes it two to four.
            const int n = 1 + random.bounded(3);
            for (int i = 0; i < n; ++i) {
                // The lower bound is included and the upper one is not, so no line is zero.
                const Amount a = Amount::fromUnits(qint64(random.bounded(1, 100000000)) * 100);
                lines.push_back({nextId().toLongLong(), QString::fromLatin1(details[random.bounded(6)]), QString(), a, Amount(), QString()});
                total += a;
            }
            // The single credit takes the sum of the debits, which makes the voucher balance by
            // construction. It may fall on an account that also has a debit in the same voucher.
            lines.push_back({nextId().toLongLong(), QString::fromLatin1(details[random.bounded(6)]), QString(), Amount(), total, QString()});
            ASSERT_FALSE(ledger::rules::CheckJournalBalance(QStringLiteral("JU"), lines).has_value());
            // Days stop at 28, so every date exists in January, February and March alike.
            const QDate date = QDate(2024, 1 + random.bounded(3), 1 + random.bounded(28));
            ledger::VoucherHeader h{nextId(), QStringLiteral("JU"), QStringLiteral("V%1").arg(step), date,
                                    QStringLiteral("voucher %1").arg(step), QString::fromLatin1(offices[random.bounded(3)]),
                                    QStringLiteral("HO")};
            ASSERT_TRUE(SaveScriptWithRetry(ledger::VoucherScript(h, lines), QStringLiteral("fr_Test")));
            posted << h.trans_id;
        } else if (op < 6) {
            // The step number occurs once in the run, so each module posting has its own source
            // and creates a journal instead of rewriting an earlier one. It also serves to find
            // that journal again below.
            const QString source = QString::number(step);
            ASSERT_TRUE(dm_qln1->MyCon2.run(
                QStringLiteral("CALL %1.sp_posting_jurnal_mulai();"
                               "INSERT INTO %1.tmp_posting_jurnal (kode_perk, debet, kredit) VALUES ('1010101', %2, 0), ('2010101', 0, %2);"
                               "CALL %1.sp_posting_jurnal_tulis('TAB', %3, 'TAB', 'K', '2024-03-01', 'modul', '501', '001', @id);")
                    .arg(DbName, QString::number(random.bounded(1, 999999)) + QStringLiteral(".25"), source)));
            posted << value(QStringLiteral("SELECT trans_id FROM %1.transaksi_master WHERE trans_id_source=%2").arg(DbName, source));
        } else if (op < 8) {
            const QString id = posted.takeAt(random.bounded(int(posted.size())));
            if (random.bounded(2) == 0) {
                ASSERT_TRUE(ledger::CancelByMirror(ref(id.toLongLong()), {QStringLiteral("uji"), QStringLiteral("601")},
                                                   SystemDate, QStringLiteral("fr_Test")));
                // A mirrored original stays in the ledger, so it goes back into the list and may
                // be mirrored again or deleted later. The mirror itself is not tracked.
                posted << id;
            } else {
                ASSERT_TRUE(ledger::DeleteJournal(id, QStringLiteral("fr_Test")));
                deleted << id;
            }
        } else if (!deleted.isEmpty()) {
            const QString id = deleted.takeAt(random.bounded(int(deleted.size())));
            ASSERT_TRUE(ledger::RestoreJournal(id, QStringLiteral("fr_Test")));
            posted << id;
        }
        // Checks after steps 19, 39 and so on up to 119, the last one, so the final state is
        // covered. Checking at intervals narrows a fault down to twenty steps.
        if (step % 20 == 19)
            ASSERT_EQ(ledgerFaults(), QStringList()) << "after step " << step;
    }
    // Guards against a run that did too little to mean anything. The bin keeps its rows after a
    // restore, so the second count shows that deletions took place even if every journal has come
    // back.
    EXPECT_GT(value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master").arg(DbName)).toInt(), 40);
    EXPECT_GT(value(QStringLiteral("SELECT COUNT(*) FROM %1.recycle_bin_transaksi_master").arg(DbName)).toInt(), 0);
}
