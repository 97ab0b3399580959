/*
 * Builds a known book of borrowings by direct SQL and gives tests a signed-in session in which to
 * work screens opened from their menu items. The suite setup loads the bank, the grants and the
 * menu commands once; each test then rebuilds chart and borrowings, signs in, fixes the business
 * date and opens the books over the finished rows. Tests queue replies to dialogs in one shared
 * answer script before triggering them, then read results back through SQL helpers. Teardown
 * checks the ledger and puts the session back.
 */
#pragma once
// A small book of borrowings received for the master and month-end tests:
// the chart with the principal, deferred-cost, interest, accrued-interest
// and amortisation accounts; integration code "59"; borrowings of branch
// 001 (offices 001 and 002) and of branch 010, each with its drawdown,
// its monthly bills (principal, interest and cost portions) and its
// deferred costs, the drawdowns' principal in the ledger too. Business
// date 15 March 2024, user akt1 of office 001.

#include "core/DateUtils.h"
#include "core/MenuCommands.h"
#include "core/pickers/GridSettings.h"
#include "interbank/InterbankMenu.h"
#include "tests/interbank/BorrowingDeskFixture.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/support/BooksAgree.h"

namespace abptest {

using ledgertest::exec;
using ledgertest::rows;
using ledgertest::value;
using loantest::click;
using loantest::type;

// Returns the text already wrapped in quotes, so the SQL templates leave its placeholders bare.
inline QString q(const QString& text) { return QuotedStr(text); }

inline const QString kA = QStringLiteral("001.59.000001");  // branch 001, accrues
inline const QString kKL = QStringLiteral("002.59.000001");  // branch 001, quality 2
inline const QString kOther = QStringLiteral("010.59.000001");  // branch 010
// Due five days after the business date that SetUp fixes, so it is still running when a test
// starts.
inline const QString kMatured = QStringLiteral("001.59.000002");  // branch 001, matured 20 March

// Filled by position in resetBorrowings, so reordering the fields would silently swap the strings.
// An invalid `jt` is stored as a NULL due date.
struct BorrowingSpec {
    QString rek, kantor, kualitas;
    QDate mulai, jt;
};

// A borrowing drawn on its start date: 4,800,000 principal, twelve monthly
// bills of 400,000 principal and 3,100,000 interest with cost portions of
// 1,000 / 500 / 250, and 12,000 / 6,000 / 3,000 of costs to amortise.
inline void addBorrowing(const BorrowingSpec& b, qint64& id)
{
    // `%2` appears twice: the multi-argument arg() fills both, so each bank name carries its
    // account number, as in BANK 001.59.000001.
    exec(QStringLiteral("INSERT INTO %1.abp (no_rekening, no_rekening_bank, nama_bank, alamat, kode_kantor, kode_integrasi, kode_perk, "
                        "tgl_mulai, jkw, tgl_jt, kualitas, suku_bunga, jml_pinjaman, verifikasi, status, sandi_jenis) VALUES (%2, '778899', "
                        "CONCAT('BANK ', %2), 'JL. BANK 1', %3, '59', '2100101', %4, 12, %5, %6, 12, 4800000, 1, 1, '50')")
             .arg(DbName, q(b.rek), q(b.kantor), SqlDate(b.mulai), b.jt.isValid() ? SqlDate(b.jt) : QStringLiteral("NULL"), q(b.kualitas)));
    // `id` is raised before use and handed back by reference, so consecutive calls never share a
    // key. One borrowing takes 13 keys: the drawdown and twelve bills.
    exec(QStringLiteral("INSERT INTO %1.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, batch_id, kre_pokok, "
                        "verifikasi, kode_kantor) VALUES (%2, %3, %4, '100', '101', 1, 4800000, '1', %5)")
             .arg(DbName, QString::number(++id), SqlDate(b.mulai), q(b.rek), q(b.kantor)));
    // The bills add up to the drawdown and the deferred costs: 12 x 400,000 = 4,800,000, and 12 x
    // 1,000 / 500 / 250 = 12,000 / 6,000 / 3,000. Change one side and the other must follow. A
    // start on 10 January 2024 puts the last bill on 10 January 2025, the due date given for that
    // borrowing.
    for (int i = 1; i <= 12; ++i)
        exec(QStringLiteral("INSERT INTO %1.abptrans (abptrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, batch_id, angsuran_ke, "
                            "kre_pokok, kre_bunga, kre_provisi, kre_adm, kre_biaya_trans, verifikasi, kode_kantor) VALUES (%2, %3, %4, '200', "
                            "'200', 1, %5, 400000, 3100000, 1000, 500, 250, '1', %6)")
                 .arg(DbName, QString::number(++id), SqlDate(b.mulai.addMonths(i)), q(b.rek), QString::number(i), q(b.kantor)));
    exec(QStringLiteral("INSERT INTO %1.abp_amortisasi (tgl_trans, my_kode_trans, modul_id_source, no_rekening, batch_id, provisi, "
                        "administrasi, biaya_trans, kode_kantor) VALUES (%2, '100', 'ABP', %3, 1, 12000, 6000, 3000, %4)")
             .arg(DbName, SqlDate(b.mulai), q(b.rek), q(b.kantor)));
    // Comes last because the stored balance has to reflect the rows inserted above.
    exec(QStringLiteral("CALL %1.sp_ABPSetSaldoAkhir(%2)").arg(DbName, q(b.rek)));
}

inline void resetBorrowings()
{
    ledgertest::resetLedger();
    const auto account = desktest::addLedgerAccount;
    // Group 210 goes in before the account beneath it. Parents 1, 2 and 501 are not added here, so
    // the reset chart must already hold them.
    account("210", "PINJAMAN DITERIMA", "2", "G", "K");
    account("2100101", "PINJAMAN BANK LAIN", "210", "D", "K");
    account("2200101", "BUNGA MASIH HARUS DIBAYAR ABP", "2", "D", "K");
    account("1700101", "PROVISI PINJAMAN DITANGGUHKAN", "1", "D", "D");
    account("1700102", "ADM PINJAMAN DITANGGUHKAN", "1", "D", "D");
    account("1700103", "BIAYA TRANSAKSI DITANGGUHKAN", "1", "D", "D");
    account("5020101", "BIAYA BUNGA PINJAMAN DITERIMA", "501", "D", "D");
    account("5030101", "BIAYA PROVISI PINJAMAN", "501", "D", "D");
    account("5030102", "BIAYA ADM PINJAMAN", "501", "D", "D");
    account("5030103", "BIAYA TRANSAKSI PINJAMAN", "501", "D", "D");
    // Emptied for every test, since the same account numbers and transaction keys are inserted
    // again below.
    for (const char* t : {"abptrans", "abp", "abp_integrasi", "abp_jadwal_angsuran", "abp_amortisasi", "abp_history_perpanjangan",
                          "abp_proses_kunci", "user_log", "sys_nomor_template", "daftar_dblock"})
        exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(t)));
    // The doubled backslash reaches SQL as `\_`, which matches a real underscore instead of any
    // single character.
    exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'ABP\\_%' OR id LIKE 'LOCK\\_ABP%' OR id LIKE 'LOCK\\_JAM%'").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.abp_integrasi (kode_integrasi, deskripsi_integrasi, perk_pokok, perk_provisi, perk_administrasi, "
                        "perk_biaya_trans, perk_biaya_bunga, perk_bunga_yad, perk_provisi_biaya, perk_adm_biaya, perk_biaya_trans_biaya) "
                        "VALUES ('59', 'PINJAMAN BANK LAIN', '2100101', '1700101', '1700102', '1700103', '5020101', '2200101', '5030101', "
                        "'5030102', '5030103')")
             .arg(DbName));
    // Keys run from 900001 to 900052: four borrowings of 13 rows, with the second one's drawdown
    // at 900014.
    qint64 id = 900000;
    addBorrowing({kA, QStringLiteral("001"), QStringLiteral("1"), QDate(2024, 1, 10), QDate(2025, 1, 10)}, id);
    addBorrowing({kKL, QStringLiteral("002"), QStringLiteral("2"), QDate(2024, 1, 10), QDate(2025, 1, 10)}, id);
    addBorrowing({kOther, QStringLiteral("010"), QStringLiteral("1"), QDate(2024, 1, 10), QDate(2025, 1, 10)}, id);
    addBorrowing({kMatured, QStringLiteral("001"), QStringLiteral("1"), QDate(2023, 3, 20), QDate(2024, 3, 20)}, id);
    ztest::openTransactionHours();
}

// The journals of a kind: "trans_id_source: kode_perk D|K amount, ...".
inline QStringList journals(const char* kode_jurnal)
{
    // Gives one string per journal, in posting order: the office, then its lines, for example "001
    // 5020101 D 100.00, 2200101 K 100.00". Adding debit and credit yields the amount because a
    // line fills one side and leaves the other zero.
    return rows(QStringLiteral("SELECT CONCAT(m.kode_kantor, ' ', GROUP_CONCAT(CONCAT(d.kode_perk, ' ', IF(d.debet > 0, 'D', 'K'), ' ', "
                               "d.debet + d.kredit) ORDER BY d.trans_id SEPARATOR ', ')) FROM %1.transaksi_master m "
                               "JOIN %1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.kode_jurnal = %2 AND m.modul_id_source = 'ABP' "
                               "GROUP BY m.trans_id ORDER BY m.trans_id")
                    .arg(DbName, q(QString::fromLatin1(kode_jurnal))));
}

// The query must carry `%1` for the database name. A result that is empty or not a whole number
// reads as 0.
inline int count(const QString& sql) { return value(sql.arg(DbName)).toInt(); }

class BorrowingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ledgertest::loadLedgerBank();
        ledgertest::installReportTemplates();
        // Grants every key to all three users, but SetUp signs in only akt1; a test that needs
        // another user has to sign in itself.
        for (const char* user : {"akt1", "kas2", "cab10"})
            for (const char* key : {"fr_MasterDataPinjamanYgDiterima", "fr_VerifikasiMasterDataPinjamanYgDiterima",
                                    "fr_DefinisiIntegrasiPinjamanYgDiterima", "fr_TransaksiAccrualABPBMHD",
                                    "fr_TransaksiAmortisasiProvisiPinjamanYgDiterima"})
                ledgertest::grant(user, key);
        RegisterInterbankMenuCommands();
    }
    void SetUp() override
    {
        resetBorrowings();
        // The cash account is set both in the user's row and, below, in the session global, and
        // the two must agree.
        exec(QStringLiteral("UPDATE %1.`user` SET kode_perk_kas='1010101' WHERE `user`='akt1'").arg(DbName));
        sectest::loginAs("akt1", "001", "001");
        KodePerkKas = QStringLiteral("1010101");
        SystemDate = QDate(2024, 3, 15);
        BackDateMode = false;
        // The drawdowns' ledger balance.
        ztest::openBooks();
    }
    void TearDown() override
    {
        // An EXPECT, not an ASSERT, so the session is still restored for the next test when the
        // ledger check fails.
        EXPECT_EQ(ledgertest::ledgerFaults(), QStringList());
        sectest::restoreSession();
        KodePerkKas.clear();
    }

    // Opens a menu item's screen and runs `body` on it, shown.
    template <typename Screen>
    void open(const char* item, const std::function<void(Screen&)>& body)
    {
        // Closes the screen as rejected, whereas the desk tests' openDesk closes it as accepted.
        desktest::openMenuScreen(answers, item, body, QDialog::Rejected);
    }
    // The date dialog of a run, accepted with `date`.
    void nextDate(const QDate& date)
    {
        // Call this before the run that raises the dialog: it only queues the reply. The date is
        // captured by value because the lambda runs after nextDate has returned. The dialog must
        // be a Tfr_template holding a QDateEdit named `tgl1`; the property, the tag and the return
        // code together stand in for the user's confirmation.
        answers.nextModal([date](QDialog& d) {
            auto* t = d.findChild<QDateEdit*>(QStringLiteral("tgl1"));
            t->setDate(date);
            d.setProperty("accepted", true);
            static_cast<Tfr_template&>(d).setTag(2);
            return int(QDialog::Accepted);
        });
    }

    ztest::ScriptedAnswers answers;
};

}  // namespace abptest
