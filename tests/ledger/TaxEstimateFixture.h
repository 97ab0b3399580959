#pragma once
// The income-tax estimate's bank: three offices with a profit of 151.53
// each this year (the estimate 22% of 454.59 = 100.01), the tax accounts
// and an authoriser of its postings; the screen opened from the menu.
#include "core/MenuCommands.h"
#include "ledger/TaksiranPajakPenghasilan.h"
#include "tests/ledger/LedgerFixture.h"

namespace ledgertest {

class TaxEstimate : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        SystemDate = QDate(2024, 3, 15);
        exec(QStringLiteral("DELETE FROM %1.master_taksiran_pajak").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.taksiran_pajak").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.sys_jobtodo").arg(DbName));
        exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvgl', 'REPOSTING_JURNAL_KRE')").arg(DbName));
        setParam(QStringLiteral("ACC_TARIF_TAKSIRAN_PAJAK"), QStringLiteral("22"));
        setParam(QStringLiteral("ACC_TAKSIRAN_PAJAK_PERK_BIAYA"), QStringLiteral("5010102"));
        setParam(QStringLiteral("ACC_TAKSIRAN_PAJAK_PERK_HUTANG"), QStringLiteral("2010101"));
        grant("akt1", "fr_TaksiranPajakPenghasilan");
        // Three offices with a profit of 151.53 each this year: the
        // estimate 22% of 454.59 = 100.0098, to the cent 100.01.
        for (const char* office : {"001", "002", "010"})
            postJournal("GL", "JU", QDate(2024, 2, 10), office, "fee", {{"1010101", "200.00", "0"}, {"4010101", "0", "200.00"}});
        for (const char* office : {"001", "002", "010"})
            postJournal("GL", "JU", QDate(2024, 3, 10), office, "atk", {{"5010101", "48.47", "0"}, {"1010101", "0", "48.47"}});
        // Last year's income does not count.
        postJournal("GL", "JU", QDate(2023, 12, 10), "001", "fee", {{"1010101", "5000", "0"}, {"4010101", "0", "5000"}});
    }
    void withScreen(const std::function<void(Tfr_TaksiranPajakPenghasilan&)>& body)
    {
        runFromMenu<Tfr_TaksiranPajakPenghasilan>(answers, "Mfr_TaksiranPajakPenghasilan", "Taksiran Pajak Penghasilan", body);
    }
};

}  // namespace ledgertest
