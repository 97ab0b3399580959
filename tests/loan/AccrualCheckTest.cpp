// Goal: "Cek Pengembalian Accrual PYAD" lists exactly the loans of a branch
// whose accruals before the reversal date and reversals up to it do not
// cancel out, and "Repair" books each once: the adjusting reversal with its
// journal on the right sides for an under- and an over-reversed loan, the
// roles checked before anything is written, the amount re-read under the
// loan's lock so that a second repair (the same press again, another
// workstation at once, a retry after a lost reply) books nothing more.
// Method: accrual (400) and reversal (500) rows written straight into a
// fixture branch (offices 001 and 002) and another branch (010), reversal
// date 1 April 2024; the screen is worked as accounting works it.
#include "core/MenuCommands.h"
#include "core/pickers/GridSettings.h"
#include "loan/CekPengembalianAccrual.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/loan/ServicingFixture.h"

using namespace servicing;
using loantest::click;

namespace {

const QDate kT(2024, 4, 1);
const QString kOver = QStringLiteral("001.K00011");
const QString kSquare = QStringLiteral("001.K00012");
const QString kOtherBranch = QStringLiteral("010.K00013");

class AccrualCheck : public ServicingTest {
protected:
    void SetUp() override
    {
        ServicingTest::SetUp();
        SystemDate = kT;
        sectest::loginAs("akt1", "001", "001");
    }
    // The accruals and reversals are the bank's rows before the check: the
    // ledger opens on them.
    void plantBank() override
    {
        ServicingTest::plantBank();
        for (const auto& [rek, kantor] : {std::pair{kOver, "002"}, std::pair{kSquare, "001"}, std::pair{kOtherBranch, "010"}}) {
            LoanRow l;
            l.no_rekening = rek;
            l.kode_kantor = QString::fromLatin1(kantor);
            l.tgl_realisasi = QDate(2024, 1, 15);
            insertLoan(l);
        }
        // The running loan: March's accrual 12,000 reversed by 9,000 only
        // (3,000 left); February's settled; the accrual dated T itself is
        // not counted. kOver: reversed 500 more than accrued. kSquare:
        // settled. The other branch's loan is never looked at.
        row(kRunningLoan, "400", "2024-02-29", "10000", "001");
        row(kRunningLoan, "500", "2024-03-01", "10000", "001");
        row(kRunningLoan, "400", "2024-03-31", "12000", "001");
        row(kRunningLoan, "500", "2024-04-01", "9000", "001");
        row(kRunningLoan, "400", "2024-04-01", "5000", "001");
        row(kRunningLoan, "500", "2024-04-02", "3000", "001");
        row(kOver, "400", "2024-03-31", "7000", "002");
        row(kOver, "500", "2024-04-01", "7500", "002");
        row(kSquare, "400", "2024-03-31", "4000", "001");
        row(kSquare, "500", "2024-04-01", "4000", "001");
        row(kOtherBranch, "400", "2024-03-31", "6000", "010");
    }
    static void row(const QString& rek, const char* code, const char* tgl, const char* bunga, const char* kantor)
    {
        exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, bunga, kode_kantor) VALUES "
                            "(%1.get_next_id(), %2, '%3', '%4', %5, '%6')")
                 .arg(DbName, q(rek), QString::fromLatin1(code), QString::fromLatin1(tgl), QString::fromLatin1(bunga),
                      QString::fromLatin1(kantor)));
    }
    static QStringList listed(Tfr_CekPengembalianAccrual& f)
    {
        QStringList out;
        for (int r = 0; r < f.MyQCekPYAD.rowCount(); ++r)
            out << f.MyQCekPYAD.value(r, f.MyQCekPYAD.fieldIndex(QStringLiteral("no_rekening"))).toString() + u' '
                       + f.MyQCekPYAD.value(r, f.MyQCekPYAD.fieldIndex(QStringLiteral("bunga_accrual"))).toString();
        return out;
    }
    static QStringList adjustments()
    {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', no_rekening, my_kode_trans, kuitansi, bunga, tgl_trans, accrual, verifikasi, "
                                   "posted_to_gl, kode_kantor) FROM %1.kretrans WHERE kuitansi = 'ADJ' ORDER BY kretrans_id")
                        .arg(DbName));
    }
    static QStringList adjustmentJournals()
    {
        return rows(QStringLiteral("SELECT CONCAT(m.kode_kantor, ': ', GROUP_CONCAT(CONCAT(d.kode_perk, ' ', IF(d.debet > 0, 'D', 'K'), ' ', "
                                   "d.debet + d.kredit) ORDER BY d.debet DESC SEPARATOR ', ')) FROM %1.transaksi_master m JOIN "
                                   "%1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.no_bukti = 'ADJ' GROUP BY m.trans_id "
                                   "ORDER BY m.trans_id")
                        .arg(DbName));
    }
    // Picks the loan's row and presses "Repair", answering its question.
    void repair(Tfr_CekPengembalianAccrual& f, const QString& rek)
    {
        f.Edit1->setText(rek);
        ASSERT_EQ(f.MyQCekPYAD.value(f.DBGrid1->currentRow(), f.MyQCekPYAD.fieldIndex(QStringLiteral("no_rekening"))).toString(), rek);
        answers.nextQuestion(true);
        click(f, "bt_repair");
    }
};

TEST_F(AccrualCheck, CheckListsTheBranchsLoansLeftAccrued)
{
    Tfr_CekPengembalianAccrual f;
    EXPECT_EQ(f.tgl_transaksi->date(), kT);
    EXPECT_EQ(f.tgl_accrual->date(), QDate(2024, 3, 31));
    EXPECT_EQ(f.cb_kantor->currentData().toString(), QStringLiteral("001"));
    click(f, "bt_cek");
    EXPECT_EQ(listed(f), (QStringList{kRunningLoan + QStringLiteral(" 3000.00"), kOver + QStringLiteral(" -500.00")}))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(f.jml_accrual->text(), QStringLiteral("2,500.00"));
    EXPECT_EQ(f.jml_saldo_accrual->text(), QStringLiteral("2,500.00"));
    // The search goes to the first account, then the first name, that
    // begins with the text.
    f.Edit1->setText(QStringLiteral("001.k00011"));
    EXPECT_EQ(f.DBGrid1->currentRow(), 1);
    // A new date empties the list until "Cek" runs again.
    f.tgl_transaksi->setDate(QDate(2024, 4, 2));
    EXPECT_EQ(f.MyQCekPYAD.rowCount(), 0);
    EXPECT_EQ(f.tgl_accrual->date(), QDate(2024, 3, 31));
    click(f, "bt_cek");
    // The 2 April reversal settles the running loan; the accrual of 1 April
    // now counts.
    EXPECT_EQ(listed(f), (QStringList{kRunningLoan + QStringLiteral(" 5000.00"), kOver + QStringLiteral(" -500.00")}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu='fr_CekPengembalianAccrual' AND ket LIKE "
                                   "'Cek Pengembalina Accrual Tgl Pengembalian 02 April 2024 Tgl PYAD Sebelumnya 31 Maret 2024 Kode Cabang 001%'")
                        .arg(DbSecurity)),
              QStringLiteral("1"));
}

TEST_F(AccrualCheck, RepairBooksTheRestOnceOnTheRightSides)
{
    Tfr_CekPengembalianAccrual f;
    click(f, "bt_cek");
    repair(f, kRunningLoan);
    repair(f, kOver);
    // Under-reversed: income debited, the receivable credited; over-reversed
    // the other way round, each in the loan's office.
    EXPECT_EQ(adjustments(), (QStringList{kRunningLoan + QStringLiteral("|500|ADJ|3000.00|2024-04-01|Y|1|1|001"),
                                          kOver + QStringLiteral("|500|ADJ|-500.00|2024-04-01|Y|1|1|002")}));
    EXPECT_EQ(adjustmentJournals(), (QStringList{QStringLiteral("001: 4020101 D 3000.00, 1030102 K 3000.00"),
                                                 QStringLiteral("002: 1030102 D 500.00, 4020101 K 500.00")}));
    EXPECT_EQ(value(QStringLiteral("SELECT keterangan FROM %1.kretrans WHERE kuitansi='ADJ' AND no_rekening=%2").arg(DbName, q(kOver))),
              QStringLiteral("Koreksi Pengembalian Accrual No Rek : ") + kOver + QStringLiteral(" a.n:")
                  + value(QStringLiteral("SELECT n.nama_nasabah FROM %1.kredit k JOIN %1.nasabah n ON n.nasabah_id=k.nasabah_id "
                                         "WHERE k.no_rekening=%2")
                              .arg(DbName, q(kOver))));
    // The list is worked out again: nothing is left to repair.
    EXPECT_EQ(f.MyQCekPYAD.rowCount(), 0);
    // The same repair sent again (a retry, or a second workstation's stale
    // list) is refused under the loan's lock and books nothing.
    const AccrualRepair stale{kRunningLoan, kT, QStringLiteral("001"), Amount::fromText(QStringLiteral("3000"))};
    const zdb::ScriptResult again = zdb::runScript(*MainConnection(), CekPengembalianAccrualScript(stale).join(QStringLiteral("\r\n")));
    EXPECT_FALSE(again.ok);
    EXPECT_TRUE(again.error.contains(QStringLiteral("sudah berubah"))) << again.error.toStdString();
    EXPECT_EQ(adjustments().size(), 2);
}

// Two workstations repair the same loan from the same list at once: the
// first books, the second finds the balance settled.
TEST_F(AccrualCheck, TwoRepairsOfOneLoanAtOnceBookOnce)
{
    const AccrualRepair r{kRunningLoan, kT, QStringLiteral("001"), Amount::fromText(QStringLiteral("3000"))};
    const RaceOutcome o = raceOnLoan(kRunningLoan, {CekPengembalianAccrualScript(r).join(QStringLiteral("\r\n")),
                                                    CekPengembalianAccrualScript(r).join(QStringLiteral("\r\n"))});
    EXPECT_EQ(o.committed, 1);
    ASSERT_EQ(o.errors.size(), 1);
    EXPECT_TRUE(o.errors.front().contains(QStringLiteral("sudah berubah"))) << o.errors.front().toStdString();
    EXPECT_EQ(adjustments().size(), 1);
    EXPECT_EQ(adjustmentJournals().size(), 1);
}

TEST_F(AccrualCheck, RolesThatCannotTakeTheJournalRefuseBeforeAnyRow)
{
    struct Case {
        const char* set;
        const char* message;
    };
    const Case cases[] = {
        {"kode_perk_bunga_yad=''", "Kode Perkiraan PYAD belum didefinisikan, Proses tidak dapat dilanjutkan !"},
        {"kode_perk_bunga_yad='103'", "Definisi Kode Perkiraan PYAD ada di Level General, Proses tidak dapat dilanjutkan !"},
        {"kode_perk_bunga=''", "Kode Perkiraan Pendapatan Bunga belum didefinisikan, Proses tidak dapat dilanjutkan !"},
        {"kode_perk_bunga='402'", "Definisi Kode Perkiraan Pendapatan Bunga ada di Level General, Proses tidak dapat dilanjutkan !"},
    };
    Tfr_CekPengembalianAccrual f;
    click(f, "bt_cek");
    for (const Case& c : cases) {
        exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_bunga_yad='1030102', kode_perk_bunga='4020101', %2 "
                            "WHERE kode_integrasi='01'")
                 .arg(DbName, QString::fromLatin1(c.set)));
        repair(f, kRunningLoan);
        EXPECT_EQ(answers.messageTexts().last(), QString::fromUtf8(c.message)) << c.set;
        EXPECT_EQ(adjustments(), QStringList()) << c.set;
    }
    // Without accrual journals the roles are not needed: the row alone,
    // with an empty accrual mark.
    savtest::setParam(QStringLiteral("KRE_TRANSAKSI_ACCRUAL"), QStringLiteral("TIDAK"));
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 1030102 loan accrued interest: ledger 4,500.00 sub-ledger 1,500.00")},
                            QStringLiteral("a bank that keeps no accrual journals writes the reversal row alone"));
    repair(f, kRunningLoan);
    EXPECT_EQ(adjustments(), QStringList{kRunningLoan + QStringLiteral("|500|ADJ|3000.00|2024-04-01||1|1|001")});
    EXPECT_EQ(adjustmentJournals(), QStringList());
}

TEST_F(AccrualCheck, OfficesByRightAndTheMenuOpensTheScreen)
{
    // Outside the administrators and IT: the user's own branch only.
    sectest::loginAs("cab10", "010", "010");
    {
        Tfr_CekPengembalianAccrual f;
        ASSERT_EQ(f.cb_kantor->count(), 1);
        EXPECT_EQ(f.cb_kantor->currentData().toString(), QStringLiteral("010"));
        click(f, "bt_cek");
        EXPECT_EQ(listed(f), QStringList{kOtherBranch + QStringLiteral(" 6000.00")});
    }
    exec(QStringLiteral("UPDATE %1.`user` SET level='1' WHERE `user`='akt1'").arg(DbName));
    ledgertest::grant("akt1", "fr_CekPengembalianAccrual");
    sectest::loginAs("akt1", "001", "001");
    QString table;
    answers.nextModal([&](QDialog& d) {
        auto& f = static_cast<Tfr_CekPengembalianAccrual&>(d);
        // The branches (offices that head a branch), not the cash office.
        EXPECT_EQ(f.cb_kantor->count(), 2);
        EXPECT_EQ(f.cb_kantor->findData(QStringLiteral("002")), -1);
        table = f.workTable();
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE CONCAT(table_schema, '.', table_name) = %1")
                            .arg(q(QString(table).remove(u'`')))),
                  QStringLiteral("1"));
        return int(QDialog::Rejected);
    });
    RunMenuCommand(QStringLiteral("Mfr_CekPengembalianAccrual"), QStringLiteral("Cek Pengembalian Accrual"));
    exec(QStringLiteral("UPDATE %1.`user` SET level='0' WHERE `user`='akt1'").arg(DbName));
    ASSERT_FALSE(table.isEmpty());
    // The window's work table goes with it.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE CONCAT(table_schema, '.', table_name) = %1")
                        .arg(q(QString(table).remove(u'`')))),
              QStringLiteral("0"));
}

}  // namespace
