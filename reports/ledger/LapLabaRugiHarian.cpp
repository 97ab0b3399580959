/*
 * Builds the daily profit and loss screen from the shared statement declaration, with RunStatement
 * as its compute, and registers the menu commands of both daily statements.
 */
#include "reports/ledger/LapLabaRugiHarian.h"

#include "core/MenuCommands.h"
#include "reports/ledger/LapNeracaHarian.h"

namespace st = ledger::statement;

const ReportDeclaration& Tfr_LapLabaRugiHarian::Declaration()
{
    static const ReportDeclaration d = [] {
        // The shared declaration is adjusted while it is still a local copy; once returned it
        // becomes the const static that every window of this screen reads, so per-screen settings
        // belong inside this lambda.
        ReportDeclaration d = DailyStatementDeclaration(QStringLiteral("fr_LapLabaRugiHarian"),
                                                        QStringLiteral("Laporan Laba Rugi Harian"), st::Kind::ProfitLoss,
                                                        RunStatement, QStringLiteral(", Konsolidasi"));
        // Every user chooses among the branches only.
        d.config.officeBranchesOnly = true;
        return d;
    }();
    return d;
}

Tfr_LapLabaRugiHarian::Tfr_LapLabaRugiHarian(QWidget* parent) : Tfr_DailyStatement(Declaration(), parent) {}

// Covers the balance sheet's command as well, and sets each command's fields before handing it
// over.
void RegisterDailyStatementCommands()
{
    MenuCommand balance = ScreenMenuCommand<Tfr_LapNeracaHarian>("Mfr_LapNeracaHarian");
    balance.registeredName = QStringLiteral("Laporan Neraca Harian");
    balance.modal = false;
    RegisterMenuCommand(balance);
    MenuCommand profit = ScreenMenuCommand<Tfr_LapLabaRugiHarian>("Mfr_LapLabaRugiHarian");
    profit.registeredName = QStringLiteral("Laporan Laba Rugi Harian");
    profit.modal = false;
    RegisterMenuCommand(profit);
}
