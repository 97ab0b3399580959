#include "reports/ledger/LapLabaRugiHarian.h"

#include "core/MenuCommands.h"
#include "reports/ledger/LapNeracaHarian.h"

namespace st = ledger::statement;

const ReportConfig& Tfr_LapLabaRugiHarian::Config()
{
    static const ReportConfig c = DailyStatementConfig(QStringLiteral("fr_LapLabaRugiHarian"),
                                                       QStringLiteral("Laporan Laba Rugi Harian"), st::Kind::ProfitLoss);
    return c;
}

Tfr_LapLabaRugiHarian::Tfr_LapLabaRugiHarian(QWidget* parent)
    : Tfr_DailyStatement(Config(), st::Kind::ProfitLoss, parent)
{
    FormCreate();
}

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
