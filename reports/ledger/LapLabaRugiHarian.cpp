#include "reports/ledger/LapLabaRugiHarian.h"

#include "core/MenuCommands.h"
#include "reports/ledger/LapNeracaHarian.h"

namespace st = ledger::statement;

const ReportConfig& Tfr_LapLabaRugiHarian::Config()
{
    static const ReportConfig c = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LapLabaRugiHarian");
        c.caption = QStringLiteral("Laporan Laba Rugi Harian");
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview;
        c.workTables = {{QStringLiteral("MyT"), st::workTableColumns(st::Kind::ProfitLoss)}};
        c.readOnReplica = false;
        return c;
    }();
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
