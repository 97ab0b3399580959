#pragma once
// The frame of the borrowing desk tests (drawdown, repayment): accounts of
// the chart added by code, user akt1 of office 001 with its cash account on
// 15 March 2024 and the day's hours unlocked; after each test the journals
// balance and every borrowing's stored balance is its rows'; a desk opened
// through its menu item.

#include "core/MenuCommands.h"
#include "interbank/InterbankMenu.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/support/BooksAgree.h"

namespace desktest {

// An account of the chart: level 2 under `induk`, "G"eneral or "D"etail,
// "D"ebit or "K"redit.
inline void addLedgerAccount(const char* kode, const char* nama, const char* induk, const char* god, const char* dk)
{
    const auto q = [](const char* text) { return QuotedStr(QString::fromLatin1(text)); };
    ledgertest::exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                                    "(%2, %3, %4, 2, %5, %6)")
                         .arg(DbName, q(kode), q(nama), q(induk), q(god), q(dk)));
}

// The screen of the menu item `item`, shown, worked by `body`, then closed
// with `result`.
template <typename Screen>
void openMenuScreen(ztest::ScriptedAnswers& answers, const char* item, const std::function<void(Screen&)>& body, int result)
{
    bool shown = false;
    answers.nextModal([&](QDialog& d) {
        shown = true;
        d.show();
        body(static_cast<Screen&>(d));
        return result;
    });
    RunMenuCommand(QString::fromLatin1(item));
    EXPECT_TRUE(shown);
}

class BorrowingDeskTest : public ::testing::Test {
protected:
    // The ledger bank and the menu, the desk `form` granted to akt1.
    static void openBank(const char* form)
    {
        ledgertest::loadLedgerBank();
        ledgertest::grant("akt1", form);
        RegisterInterbankMenuCommands();
    }
    // A fresh ledger with the borrowings' group and principal account.
    static void newBook()
    {
        ledgertest::resetLedger();
        addLedgerAccount("210", "PINJAMAN DITERIMA", "2", "G", "K");
        addLedgerAccount("2100101", "PINJAMAN BANK LAIN", "210", "D", "K");
    }
    // The teller's day, once the test's book is in place.
    void startDay()
    {
        ledgertest::exec(QStringLiteral("UPDATE %1.`user` SET kode_perk_kas='1010101' WHERE `user`='akt1'").arg(DbName));
        sectest::loginAs("akt1", "001", "001");
        KodePerkKas = QStringLiteral("1010101");
        SystemDate = QDate(2024, 3, 15);
        BackDateMode = false;
        ztest::openTransactionHours();
    }
    void TearDown() override
    {
        EXPECT_EQ(ledgertest::ledgerFaults(), QStringList());
        // The stored balance is always the rows'.
        EXPECT_EQ(ledgertest::value(QStringLiteral("SELECT COUNT(*) FROM %1.abp WHERE saldo_akhir_pokok <> "
                                                   "%1.ABPGetSaldoAkhir(no_rekening, '9999-12-31')")
                                        .arg(DbName)),
                  QStringLiteral("0"));
        sectest::restoreSession();
        KodePerkKas.clear();
    }

    // The desk of the menu item `item`, shown, worked by `body`.
    template <typename Desk>
    void openDesk(const char* item, const std::function<void(Desk&)>& body)
    {
        openMenuScreen(answers, item, body, QDialog::Accepted);
    }

    ztest::ScriptedAnswers answers;
};

}  // namespace desktest
