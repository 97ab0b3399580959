/*
 * Puts the shared test schema and the program's globals into a known state before a loan test and
 * gives the test two ways to work on it. newLoan, fill and saveNewLoan drive the entry model with
 * no window. withBrowser and nextEntry queue a handler for a modal dialog and then let the real
 * menu command or button open it. The two ways share one database connection, the login globals,
 * SystemDate and EntryMode, so tests must run one after another. A test that writes loan rows by
 * hand has to run the balance procedure and then open the books again.
 */
#pragma once
// The loan master as a loan officer and a checker meet it: the codes a loan
// is entered with, verified and unverified customers, a savings account,
// time deposits (open, unverified, closed), the settings at their defaults
// and a fixed business date; a new loan entered on the loan-entry model as
// the form would fill it, and stored loans written straight into the test
// schema.

#include "tests/support/LoanCodes.h"
#include "core/Locks.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "loan/EntryMasterDataKredit.h"
#include "loan/LoanEntry.h"
#include "loan/LoanMenu.h"
#include "loan/MasterDataKredit.h"
#include "tests/support/Answers.h"
#include "tests/support/BooksAgree.h"
#include "tests/support/TestDb.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace loanmaster {

// Fills only %1, with the schema name. A pattern such as 'LN%' passes unharmed because a percent
// sign with no digit after it is not a place marker. Text that varies is appended after the call,
// so it is not scanned for markers.
inline QString S(const char* text) { return QString::fromLatin1(text).arg(DbName); }

// gtest makes a new object for each test, so db, answers and the saved globals last for one test,
// while the rows in the schema outlive it. SetUp therefore deletes before it inserts.
class LoanMaster : public ::testing::Test {
public:
    // Runs once, before the first test of a suite. The inserts written out here tolerate a row
    // that already exists, so several suites can plant the same codes in one schema.
    static void SetUpTestSuite()
    {
        auto& db = ztest::testDb();
        // withBrowser starts menu items by name, so the commands have to be registered before a
        // test opens a browser.
        RegisterLoanMenuCommands();
        auto exec = [&](const char* sql) { db.exec(S(sql)); };
        // The GL accounts of the loans, savings and time deposits the
        // fixture plants, so that their balances have a ledger figure.
        exec("INSERT INTO %1.kre_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kredit) VALUES ('01', 'KREDIT UMUM', "
             "'1030101') ON DUPLICATE KEY UPDATE kode_perk_kredit = '1030101'");
        // REPLACE deletes the row with the same key and inserts this one, so unlisted columns
        // return to their defaults. The loan row above is updated in place and keeps its other
        // columns.
        exec("REPLACE INTO %1.tab_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_hutang_pokok) VALUES "
             "('01', 'TABUNGAN UMUM', '2010101')");
        exec("REPLACE INTO %1.dep_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_hutang_pokok, kode_perk_hutang_bunga) "
             "VALUES ('01', 'DEPOSITO UMUM', '2020101', '2030101')");
        // fill() enters product 01, whose default integration code 01 names the kre_integrasi row
        // planted above; change the two together.
        exec("REPLACE INTO %1.kre_produk (kode_produk, deskripsi_produk, flg_aktif, type_kredit_default, kode_integrasi_default) "
             "VALUES ('01', 'KREDIT MODAL KERJA', 1, '100', '01'), ('88', 'RESTRUKTURISASI', 1, '100', '')");
        // Type 1 here and source 01 below are the codes SetUp names as defaults in the parameter
        // table.
        exec("INSERT IGNORE INTO %1.kre_kode_type_kolek (kode_type_kolek, deskripsi_type_kolek) VALUES ('1', 'KOLEK BPR')");
        exec("INSERT IGNORE INTO %1.kre_sumber_dana (kode_sumber_dana, deskripsi_sumber_dana) VALUES ('01', 'DANA SENDIRI')");
        // Collateral type 1 and, below, binding a are the pair the maker and checker test writes
        // on its loan.
        exec("INSERT IGNORE INTO %1.kre_kode_jenis_agunan (kode_jenis_agunan, deskripsi_jenis_agunan) VALUES "
             "('8', 'TANPA AGUNAN'), ('1', 'KENDARAAN')");
        exec("INSERT IGNORE INTO %1.kre_kode_ikatan_hukum_agunan (kode_ikatan_hukum, deskripsi_ikatan_hukum) VALUES "
             "('z', 'TANPA PENGIKATAN'), ('a', 'HAK TANGGUNGAN')");
        exec("INSERT IGNORE INTO %1.kre_kode_chanelling (kode_chanelling, deskripsi_chanelling) VALUES ('00', 'TANPA')");
        // The APOLO codes a new loan starts with (its form 0600 row is loaded
        // and checked when the loan is opened again).
        for (const char* sql : {"INSERT IGNORE INTO %1.apolo_ref_sifat_kredit (sandi, sifat_kredit) VALUES ('03', 'KREDIT')",
                                "INSERT IGNORE INTO %1.apolo_ref_status_restrukturisasi (sandi, status_restrukturisasi) VALUES "
                                "('10', 'TIDAK DIRESTRUKTURISASI')",
                                "INSERT IGNORE INTO %1.apolo_ref_hub_dengan_bank_kredit (sandi, hub_dengan_bank_kredit) VALUES "
                                "('11', 'TERKAIT PEMILIK'), ('12', 'TERKAIT LAIN'), ('20', 'TIDAK TERKAIT')",
                                "INSERT IGNORE INTO %1.apolo_ref_periode_pembayaran (sandi, periode_pembayaran) VALUES ('3', 'BULANAN')",
                                "INSERT IGNORE INTO %1.apolo_ref_jenis_usaha (sandi, jenis_usaha) VALUES ('1', 'MIKRO')"})
            db.exec(QString::fromLatin1(sql).arg(DbApolo));
        // These statements arrive with both schema names filled in, so they go to the database
        // without S(). fill() enters the matching codes through fillLoanRegulatorCodes.
        for (const QString& sql : ztest::loanRegulatorCodeRows(DbName, DbApolo))
            db.exec(sql);
        // The ids matter: tests log in as checker with id 2, and a lock held under id 3 must be
        // reported with the name BUDI PETUGAS.
        exec("REPLACE INTO %1.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, kd_cabang, flg_block, "
             "tgl_expired) VALUES ('checker', '2', 'SITI PEMERIKSA', '!', '1', '2', 'IT', '001', 'N', '2099-12-31'), "
             "('officer2', '3', 'BUDI PETUGAS', '!', '0', '1', 'OPERASIONAL', '001', 'N', '2099-12-31')");
    }

    // The order counts: globals are saved before they change, tables are emptied before they are
    // planted, and the books are opened last, when the balances stand.
    void SetUp() override
    {
        db = &ztest::testDb();
        saved_ = {LoginUser, LoginUserId};
        savedDate_ = SystemDate;
        // Expected values such as the realisation date 2026-03-10 rest on this date. It does not
        // move the server's CURDATE().
        SystemDate = QDate(2026, 3, 10);
        LoginUser = QStringLiteral("admin");
        LoginUserId = QStringLiteral("1");
        // Whole tables are emptied, not just the fixture's own rows, so a test may count loans,
        // log lines or held locks without naming an account.
        for (const char* t : {"kredit", "kretrans", "kre_jadwal_angsuran", "kre_jadwal_amortisasi_eir", "kre_paripasu",
                              "kre_ndk_trans", "janji_bayar", "deposito", "deptrans", "tabung", "tabtrans", "daftar_dblock",
                              "user_log", "daftar_blacklist", "nasabah_update", "kre_agunan", "jaminan_dokument",
                              "transaksi_detail", "transaksi_master"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(t)));
        exec(QStringLiteral("DELETE FROM %1.lpdk").arg(DbLoanApp));
        exec(QStringLiteral("DELETE FROM %1.trans_so").arg(DbLoanApp));
        // Only ids that begin with LN are cleared, so a customer added to the fixture needs that
        // prefix or the next SetUp would insert it twice.
        exec(S("DELETE FROM %1.nasabah WHERE nasabah_id LIKE 'LN%'"));
        exec(S("INSERT INTO %1.nasabah (nasabah_id, nama_nasabah, no_id, kode_kantor, verifikasi, tgllahir, jenis_kelamin, "
               "alamat, desa, kecamatan, kodepos, slik_kode_hub_ljk) VALUES "
               "('LN1', 'AGUS SETIAWAN', '3277011204850001', '001', 1, '1985-04-12', 'L', 'JL. MELONG 17', 'MELONG', "
               "'CIMAHI SELATAN', '40534', 'N'), "
               "('LN2', 'BELUM VERIFIKASI', '3277011204850002', '001', 0, '1980-01-01', 'L', 'JL. A', '', '', '', 'N'), "
               "('LN3', 'RINA KURNIASIH', '3277027009920002', '001', 1, '1992-09-30', 'P', 'JL. BAROS 3', 'BAROS', "
               "'CIMAHI TENGAH', '40521', 'N')"));
        // The balances come from their rows: T1's opening deposit, each
        // time deposit's placement.
        exec(S("INSERT INTO %1.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, verifikasi) VALUES "
               "('T1', 'LN1', '001', '01', '01', 1, 1), ('T2', 'LN1', '001', '01', '01', 3, 1)"));
        exec(S("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, kode_kantor) "
               "VALUES (1, '2026-01-05', 'T1', '100', '100', 1500000, '001')"));
        // Must follow the tabtrans insert, because the balance is taken from those rows: T1 has
        // one deposit of 1500000, T2 has none.
        for (const char* account : {"T1", "T2"})
            exec(S("CALL %1.sp_TabSetSaldoAkhir('") + QString::fromLatin1(account) + QStringLiteral("')"));
        // These balances are written by hand, so saldo_akhir_pokok has to equal the placement
        // below: 20000000 for D1, 5000000 for D2 and D3. The lien test works up to the limit of
        // D1.
        exec(S("INSERT INTO %1.deposito (no_rekening, nasabah_id, kode_kantor, kode_integrasi, verifikasi, status_aktif, jml_deposito, "
               "saldo_akhir_pokok) VALUES ('D1', 'LN1', '001', '01', 1, 1, 20000000, 20000000), "
               "('D2', 'LN1', '001', '01', 0, 1, 5000000, 5000000), ('D3', 'LN1', '001', '01', 1, 3, 5000000, 5000000)"));
        exec(S("INSERT INTO %1.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans) VALUES "
               "(1, '2026-01-05', 'D1', '100', '100', 20000000), (2, '2026-01-05', 'D2', '100', '100', 5000000), "
               "(3, '2026-01-05', 'D3', '100', '100', 5000000)"));
        // Written again before each test, so a value changed through setParam lasts for one test.
        // Parameters not listed here keep what they had.
        for (const auto& [key, value] :
             {std::pair{"KRE_TYPE_KOLEK_DEFAULT", "1"}, std::pair{"KRE_KODE_SUMBER_DANA_DEFAULT", "01"},
              std::pair{"KRE_VERIFIKASI_REKENING", "MANUAL"}, std::pair{"LOCK_KREDIT_LIVE", "Y"},
              std::pair{"AKTIF_AMORTISASI_EIR", "TIDAK"}, std::pair{"AKTIF_SKEMA_JT", "TIDAK"},
              std::pair{"KRE_ENTRY_NO_REKENING_READ_ONLY", "YA"}, std::pair{"MODUL_LOMBE", "YA"},
              std::pair{"SLIK_KODE_LJK", "600001"}, std::pair{"CEK_BLACK_LIST", "YA"}})
            setParam(key, value);
        answers = std::make_unique<ztest::ScriptedAnswers>();
        // What the fixture planted is the ledger's opening.
        ztest::openBooks();
    }

    // gtest calls this even when an ASSERT ended the test early. EntryMode is simply set to 0,
    // which covers a test that stopped between newLoan and its save. The rows stay until the next
    // SetUp.
    void TearDown() override
    {
        answers.reset();
        LoginUser = saved_.first;
        LoginUserId = saved_.second;
        SystemDate = savedDate_;
        EntryMode = 0;
    }

    void exec(const QString& sql) { db->exec(sql); }
    QString value(const QString& sql) { return db->value(sql); }
    QString kredit(const QString& account, const char* column)
    {
        // The column name goes in unquoted and must be a plain name; the account is quoted. The
        // result is the server's text, so amounts compare with their decimals, as in 12000000.00.
        return value(QStringLiteral("SELECT %1 FROM %2.kredit WHERE no_rekening=%3")
                         .arg(QString::fromLatin1(column), DbName, QuotedStr(account)));
    }
    // toInt gives 0 for text that is no whole number, so pass queries that yield an integer, such
    // as COUNT(*).
    int count(const QString& sql) { return value(sql).toInt(); }
    void setParam(const char* key, const char* v)
    {
        exec(QStringLiteral("REPLACE INTO %1.parameter (id, `value`) VALUES (%2, %3)")
                 .arg(DbName, QuotedStr(QString::fromLatin1(key)), QuotedStr(QString::fromLatin1(v))));
    }

    // A loan disbursed before the test, for the tests that only read it: its
    // disbursement row gives its stored balance, and the ledger opens on it.
    void disbursedLoan(const char* account, const char* customer, const char* verifikasi, const char* amount)
    {
        const QString rek = QuotedStr(QString::fromLatin1(account));
        exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, kode_integrasi, verifikasi) VALUES "
                            "(%2, %3, '001', '01', %4)")
                 .arg(DbName, rek, QuotedStr(QString::fromLatin1(customer)), QuotedStr(QString::fromLatin1(verifikasi))));
        // The amount goes in unquoted, so it must be number text. The balance procedure below
        // reads this row and has to come after it.
        exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok) VALUES "
                            "(%1.get_next_id(), %2, '100', '110', '2026-01-05', %3)")
                 .arg(DbName, rek, QString::fromLatin1(amount)));
        exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, rek));
        ztest::openBooks();
    }

    // A new loan on the loan-entry model as the browser's Insert prepares it
    // and the form shows it.
    std::unique_ptr<loan::LoanEntry> newLoan()
    {
        // No window exists here, so the steps of opening a form are made by hand and in order:
        // create, preset, mark as showing, activate. EntryMode stays 1 until saveNewLoan or
        // TearDown puts it back.
        auto m = std::make_unique<loan::LoanEntry>();
        m->FormCreate();
        m->presetNewLoan();
        m->showing = true;
        m->FormActivate();
        EntryMode = 1;
        return m;
    }

    // Filled as a user fills the form: product, customer, amount, term and
    // rate, the application, then "Reset Jadwal".
    void fill(loan::LoanEntry& m, const char* customer = "LN1", const char* loan = "12000000", bool reset = true)
    {
        // Nothing has the focus in the bare model, so the exit handlers for product and customer
        // are called by hand once the value is in.
        m.setText(QStringLiteral("kd_produk"), QStringLiteral("01"));
        m.kd_produkExit();
        m.userInput(QStringLiteral("nasabah_id"), QString::fromLatin1(customer));
        m.nasabah_idExit();
        m.userInput(QStringLiteral("jml_pinjaman"), QString::fromLatin1(loan));
        // Twelve instalments is the number later tests expect as schedule rows and as bills.
        m.userInput(QStringLiteral("jml_angsuran"), QStringLiteral("12"));
        m.userInput(QStringLiteral("jml_suku_bunga"), QStringLiteral("12"));
        m.userInput(QStringLiteral("application_id"), QStringLiteral("APP-001"));
        ztest::fillLoanRegulatorCodes(m);
        if (reset)
            m.bt_reset_jadwalClick();
    }


    // A new loan saved through the model; its account number.
    QString saveNewLoan(const char* customer = "LN1", const std::function<void(loan::LoanEntry&)>& extra = {})
    {
        // extra runs after fill and before the save, so what it enters wins over the standard
        // input.
        auto m = newLoan();
        fill(*m, customer);
        if (extra)
            extra(*m);
        m->bt_saveClick();
        // Tag 2 marks a completed save. gtest allows ASSERT only in functions that return void, so
        // a failed save is recorded here, with the messages shown, and the helper goes on.
        EXPECT_EQ(m->Tag, 2) << answers->messageTexts().join(QStringLiteral(" | ")).toStdString();
        const QString account = m->text(QStringLiteral("no_rekening"));
        // No form closes this model, so its work tables and EntryMode are put back here.
        m->DropWorkTables();
        EntryMode = 0;
        return account;
    }

    // The browser of a menu item; `work` runs while it is shown.
    void withBrowser(const char* item, const std::function<void(Tfr_MasterDataKredit&)>& work)
    {
        // Without this flag a menu command that opened no dialog would skip the checks in work and
        // the test would still pass.
        bool shown = false;
        // Queued before the command runs, because a modal call returns only when its dialog is
        // done. The dialog is shown first, since isVisible is false for children of a hidden
        // window. The cast is unchecked: the first modal dialog must be the browser.
        answers->nextModal([&](QDialog& d) {
            shown = true;
            d.show();
            work(static_cast<Tfr_MasterDataKredit&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QString::fromLatin1(item), QString());
        EXPECT_TRUE(shown) << item;
    }

    // The next modal dialog is the loan entry form.
    void nextEntry(const std::function<void(Tfr_EntryMasterDataKredit&)>& work)
    {
        // work is copied because the handler runs after nextEntry has returned. A form that a save
        // has closed is left alone; one still open is rejected, so the modal call can end and the
        // browser gets the result.
        answers->nextModal([work](QDialog& d) {
            d.show();
            auto& f = static_cast<Tfr_EntryMasterDataKredit&>(d);
            work(f);
            if (f.isVisible())
                f.reject();
            return d.result();
        });
    }

    static void select(Tfr_MasterDataKredit& b, const QString& account)
    {
        // An account that is not listed leaves the current row as it was. Row numbers change when
        // the list is read again, so select anew after a reload.
        const int col = b.MyQKredit.fieldIndex(QStringLiteral("no_rekening"));
        for (int r = 0; r < b.MyQKredit.rowCount(); ++r)
            if (b.MyQKredit.value(r, col).toString() == account)
                b.DBGrid1->setCurrentRow(r);
    }

    // Points to the shared connection; it is not owned here.
    ztest::TestDb* db = nullptr;
    std::unique_ptr<ztest::ScriptedAnswers> answers;

protected:
    // LoginUser first, LoginUserId second.
    std::pair<QString, QString> saved_;
    QDate savedDate_;
};

}  // namespace loanmaster
