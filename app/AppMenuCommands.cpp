#include "app/AppMenuCommands.h"

#include "app/AboutZentaraOnline.h"
#include "app/ChangeHistory.h"
#include "app/GetSystemDate.h"
#include "app/MasterHariLibur.h"
#include "app/Reminder.h"
#include "app/RichEditor.h"
#include "app/SettingAkuntansi.h"
#include "app/SettingDeposito.h"
#include "app/SettingIdentitasLembaga.h"
#include "app/SettingKredit.h"
#include "app/SettingKuitansi.h"
#include "app/SettingParameter.h"
#include "app/SettingParameterGlobal.h"
#include "app/SettingPerpanjangWaktu.h"
#include "app/SettingTabelPendukung.h"
#include "app/SettingTabungan.h"
#include "app/ScreenTimeOut.h"
#include "app/SetupPrinter.h"
#include "app/SetupCompany.h"
#include "app/SpecialActions.h"
#include "core/MenuCommands.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/MasterDataFundingOfficer.h"

namespace {

// A screen opened modally after the right check, under a registered name
// of its own.
template <typename Screen>
MenuCommand screenCommand(const char* item, const char* registeredName)
{
    MenuCommand c = ScreenMenuCommand<Screen>(item);
    c.registeredName = QString::fromLatin1(registeredName);
    return c;
}

MenuCommand fundingOfficerCommand()
{
    MenuCommand c = screenCommand<Tfr_MasterDataFundingOfficer>("Mfr_DepKodeGroup4", "Data Master Funding Officer");
    c.screenName = QStringLiteral("fr_MasterDataFundingOfficer");
    c.prepare = [](QDialog& screen) {
        auto& f = static_cast<Tfr_MasterDataFundingOfficer&>(screen);
        f.setWindowTitle(QStringLiteral("Data Master Funding Officer"));
        f.bt_pilih->hide();
        PickTable = DbName + QStringLiteral(".dep_kode_group4");
        PickKeyField = QStringLiteral("nik");
        PickNameField = QStringLiteral("nama_fo");
        PickExtraField1 = QStringLiteral("email");
        PickExtraField2 = QStringLiteral("no_hp");
        PickCaption = QStringLiteral("Nama Funding Officer");
        f.setTag(0);
    };
    return c;
}

}  // namespace

void RegisterAppMenuCommands()
{
    MenuCommand date;
    date.item = QStringLiteral("Mfr_GetSystemDate");
    date.rightCheck = false;
    date.create = [](QWidget* owner) -> QDialog* { return new Tfr_GetSystemDate(owner); };
    RegisterMenuCommand(date);

    RegisterMenuCommand(screenCommand<Tfr_SetupCompany>("Mfr_SetupCompany", "Setting Identitas Perusahaan"));
    MenuCommand history = screenCommand<Tfr_ChangeHistory>("Mfr_ChangeHistory", "Change History");
    history.rightCheck = false;
    RegisterMenuCommand(history);

    RegisterMenuCommand(screenCommand<Tfr_SettingIdentitasLembaga>("Mfr_SettingIdentitasLembaga",
                                                                   "Setting Parameter Identitas Lembaga"));
    RegisterMenuCommand(screenCommand<Tfr_SettingKuitansi>("Mfr_SettingKuitansi", "Setting Parameter Kuitansi"));
    RegisterMenuCommand(screenCommand<Tfr_SettingAkuntansi>("Mfr_SettingAkuntansi", "Setting Parameter Akuntansi"));
    RegisterMenuCommand(screenCommand<Tfr_SettingDeposito>("Mfr_SettingDeposito", "Setting Parameter Deposito"));
    RegisterMenuCommand(screenCommand<Tfr_SettingTabungan>("Mfr_SettingTabungan", "Setting Parameter Tabungan"));
    RegisterMenuCommand(screenCommand<Tfr_SettingKredit>("Mfr_SettingKredit", "Setting Parameter Kredit"));

    MenuCommand global = screenCommand<Tfr_SettingParameterGlobal>("Mfr_SettingParameterTavi", "Setting Parameter Global");
    global.menuKey = QStringLiteral("fr_SettingParameterGlobal");
    global.screenName = QStringLiteral("fr_SettingParameterGlobal");
    RegisterMenuCommand(global);
    MenuCommand globalCheck = global;
    globalCheck.item = QStringLiteral("Mfr_SettingParameterGlobalCek");
    globalCheck.prepare = [](QDialog& screen) {
        static_cast<Tfr_SettingParameterGlobal&>(screen).ShowOnlyKeysLike(ParameterGlobalPreset);
    };
    RegisterMenuCommand(globalCheck);

    RegisterMenuCommand(screenCommand<Tfr_SettingParameter>("Mfr_SettingParameter", "Setting Parameter"));
    MenuCommand eod = screenCommand<Tfr_SettingParameter>("Mfr_SettingParameterEOD", "Setting Parameter EOD");
    eod.menuKey = QStringLiteral("fr_SettingParameterEOD");
    eod.screenName = QStringLiteral("fr_SettingParameter");
    RegisterMenuCommand(eod);

    RegisterMenuCommand(screenCommand<Tfr_SettingPerpanjangWaktu>("Mfr_SettingPerpanjangWaktu",
                                                                  "Setting Parameter Perpanjangan Waktu"));
    RegisterMenuCommand(screenCommand<Tfr_MasterHariLibur>("Mfr_MasterHariLibur", "Setting Hari Libur"));
    RegisterMenuCommand(screenCommand<Tfr_SettingTabelPendukung>("Mfr_SettingTabelPendukung", "Setting Table Pendukung"));
    RegisterMenuCommand(fundingOfficerCommand());
    RegisterSpecialMenuActions();

    // Every user's own tools: no right check.
    MenuCommand printer = ScreenMenuCommand<Tfr_SetupPrinter>("Mfr_SetupPrinter");
    printer.rightCheck = false;
    RegisterMenuCommand(printer);
    MenuCommand timeOut = ScreenMenuCommand<Tfr_ScreenTimeOut>("Mfr_ScreenTimeOut");
    timeOut.rightCheck = false;
    RegisterMenuCommand(timeOut);
    MenuCommand about = ScreenMenuCommand<Tfr_AboutZentaraOnline>("Mfr_About");
    about.rightCheck = false;
    about.screenName = QStringLiteral("fr_AboutZentaraOnline");
    RegisterMenuCommand(about);
    MenuCommand reminder = ScreenMenuCommand<Tfr_Reminder>("Mfr_Reminder");
    reminder.rightCheck = false;
    RegisterMenuCommand(reminder);
    RegisterMenuCommand(screenCommand<Tfr_RichEditor>("Mfr_RichEditor", "Utility Rich Editor"));
}
