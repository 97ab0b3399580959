/*
 * Enters the collection screens in the main menu's command table and hooks the NPL chart into the
 * ledger's end-of-day code. A plain screen needs just its class and item name. The code masters
 * add a `prepare` step and the configured bucket monitors a `create` function, because there one
 * class serves several items. Screen settings are therefore worked out inside these lambdas, not
 * while the commands are being registered.
 */
#include "collection/CollectionMenu.h"

#include "collection/BucketZeroNEW.h"
#include "collection/EntryAssigmentKolektorKolektif.h"
#include "collection/GrafikNPLKantor.h"
#include "collection/InformasiKredit.h"
#include "collection/KPIAO.h"
#include "collection/KPIARC.h"
#include "collection/KPIKolektor.h"
#include "collection/LapBelumAutoDebet.h"
#include "collection/LapJadwalTagihanKredit.h"
#include "collection/LapNPLBisnis.h"
#include "collection/MasterDataAO.h"
#include "collection/PerubahanKodeAO.h"
#include "collection/master_Assigment.h"
#include "core/MenuCommands.h"
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"
#include "ledger/ProsesTutupHari.h"

namespace {

// The officer (group 2) or collector (group 3) code master.
MenuCommand codeMasterCommand(int group)
{
    MenuCommand c = ScreenMenuCommand<Tfr_MasterDataAO>(group == 2 ? "Mfr_KreKodeGroup2" : "Mfr_KreKodeGroup3");
    // The lambda outlives this call, so `group` is captured by value. The cast holds because the
    // command was made for Tfr_MasterDataAO just above.
    c.prepare = [group](QDialog& screen) {
        auto& f = static_cast<Tfr_MasterDataAO&>(screen);
        const QString n = QString::number(group);
        // The noun comes from a parameter, with a fixed text as default: for group 2 the key is
        // NAMA_KRE_KODE_GROUP2 and the default "Kre Kode Group 2".
        const QString noun = GetParam(QStringLiteral("NAMA_KRE_KODE_GROUP") + n, QStringLiteral("Kre Kode Group ") + n);
        f.setWindowTitle(QStringLiteral("Data Master ") + noun);
        f.bt_pilih->hide();
        // The Pick variables are shared, not members of the screen, so values set for one group
        // would linger for the other. All of them are therefore set on each run, also where both
        // groups use the same value. Group 3 gives the table kre_kode_group3 with the fields
        // kode_group3 and deskripsi_group3.
        PickTable = DbName + QStringLiteral(".kre_kode_group") + n;
        PickKeyField = QStringLiteral("kode_group") + n;
        PickNameField = QStringLiteral("deskripsi_group") + n;
        PickActiveField = QStringLiteral("flg_aktif");
        PickExtraField1 = QStringLiteral("user_id");
        // Collectors have no referral code: a constant in its place.
        PickExtraField2 = group == 2 ? QStringLiteral("kode_referal") : QStringLiteral("'1'");
        PickCaption = QStringLiteral("Nama ") + noun;
        f.setTag(0);
    };
    return c;
}

// A bucket monitor in one of its configurations.
MenuCommand bucketMonitorCommand(const char* item, const BucketMonitorConfig& (*config)())
{
    MenuCommand c;
    c.item = QString::fromLatin1(item);
    // `config` is a function, called when the screen is created, so registration itself builds no
    // configuration.
    c.create = [config](QWidget* owner) -> QDialog* { return new Tfr_BucketZeroNEW(owner, config()); };
    return c;
}

}  // namespace

void RegisterCollectionMenuCommands()
{
    // The plain monitor is built without a configuration argument; the configured ones below pass
    // theirs to the same class.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BucketZeroNEW>("Mfr_BucketZeroNEW"));
    // The NPL chart has no menu item: the head office's end-of-day panel
    // opens it.
    ledger::eod::OpenNplChart = OpenGrafikNPLKantor;
    RegisterMenuCommand(bucketMonitorCommand("Mfr_BucketZeroNonStarter", BucketZeroNonStarterConfig));
    RegisterMenuCommand(bucketMonitorCommand("Mfr_BucketZeroNonStarterSHM", BucketZeroNonStarterShmConfig));
    RegisterMenuCommand(bucketMonitorCommand("Mfr_BucketZeroKolektor", BucketZeroKolektorConfig));
    RegisterMenuCommand(bucketMonitorCommand("Mfr_BucketFlow", BucketFlowConfig));
    RegisterMenuCommand(bucketMonitorCommand("Mfr_BucketZeroNEWKhusus", BucketZeroKhususConfig));
    RegisterMenuCommand(bucketMonitorCommand("Mfr_BucketZeroSHMNEW", BucketZeroShmConfig));
    RegisterMenuCommand(bucketMonitorCommand("Mfr_BucketZeroCA", BucketZeroCAConfig));
    RegisterMenuCommand(bucketMonitorCommand("Mfr_BucketZeroAO", BucketZeroAOConfig));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapNPLBisnis>("Mfr_LapNPLBisnis"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapNPLBisnisSHM>("Mfr_LapNPLBisnisSHM"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapJadwalTagihanKredit>("Mfr_LapJadwalTagihanKredit"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapBelumAutoDebet>("Mfr_LapBelumAutoDebet"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_KPIKolektor>("Mfr_KPIKolektor"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_KPIAO>("Mfr_KPIAO"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_KPIARC>("Mfr_KPIARC"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_InformasiKredit>("Mfr_InformasiKredit"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_PerubahanKodeAO>("Mfr_PerubahanKodeAO"));
    // Both commands open the same class under different item names; the group number alone decides
    // which table the screen works on.
    RegisterMenuCommand(codeMasterCommand(2));
    RegisterMenuCommand(codeMasterCommand(3));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_master_Assigment>("Mfr_master_Assigment"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_EntryAssigmentKolektorKolektif>("Mfr_EntryAssigmentKolektorKolektif"));
}
