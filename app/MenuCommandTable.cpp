/*
 * Builds the menu's command table at start-up by running the registration functions one after
 * another. The code-table items share one editor screen and differ only in a row of constants.
 * Such an item is registered with just its name and a resolver, which builds the full command when
 * it is asked for, so that a changed setting shows without a restart. The editor learns which
 * table to work on through the shared Pick variables, set while the screen is being prepared. A
 * few items are registered without any screen.
 */
#include "app/MenuCommandTable.h"

#include "app/AppMenuCommands.h"
#include "app/Menu.h"
#include "cash/CashMenu.h"
#include "channels/ChannelsMenu.h"
#include "collection/CollectionMenu.h"
#include "assets/AssetsMenu.h"
#include "collateral/CollateralMenu.h"
#include "partner/PartnerMenu.h"
#include "customer/CustomerMenu.h"
#include "deposit/DepositMenu.h"
#include "interbank/InterbankMenu.h"
#include "ledger/LedgerMenu.h"
#include "loan/LoanMenu.h"
#include "regulatory/RegulatoryMenu.h"
#include "regulatory/AmlReportCommands.h"
#include "reports/menu/ReportsMenu.h"
#include "savings/SavingsMenu.h"
#include "core/DataModule.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/TemplateMasterData.h"
#include "security/SecurityMenu.h"

#include <memory>

namespace {

// One code table that the menu opens in the code-table editor. The noun is
// the setting `nameSetting` (read at each click, with `name` as its
// default) or, without a setting, the fixed `name`.
struct CodeTableCommand {
    const char* item;
    // Must be a Latin-1 literal, as must the other strings here: the row is copied by value into
    // closures that outlive the registration, and only the pointers are copied.
    const char* nameSetting;  // nullptr: the name is fixed
    const char* name;
    const char* table;
    const char* keyField;
    const char* nameField;
    bool onMainConnection = false;  // the table is named with the main connection's schema
    const char* menuKey = nullptr;  // nullptr: by the rule
    const char* pickCaption = nullptr;  // nullptr: "Nama " + the noun
    bool loadButton = false;
};

// Rows are filled by position, so a late field can be set only by spelling out those before it:
// Mfr_KreKodeGroup6 passes false, nullptr, nullptr merely to reach loadButton. A wrong order among
// the string columns still compiles and would show up only when the editor opens.
const CodeTableCommand kCodeTableCommands[] = {
    {"Mfr_TabKodeGroup1", "NAMA_TAB_KODE_GROUP1", "Tab Kode Group 1", "tab_kode_group1", "kode_group1", "deskripsi_group1"},
    {"Mfr_TabKodeGroup2", "NAMA_TAB_KODE_GROUP2", "Tab Kode Group 2", "tab_kode_group2", "kode_group2", "deskripsi_group2"},
    {"Mfr_TabKodeGroup3", "NAMA_TAB_KODE_GROUP3", "Tab Kode Group 3", "tab_kode_group3", "kode_group3", "deskripsi_group3"},
    {"Mfr_DepKodeGroup1", "NAMA_DEP_KODE_GROUP1", "Dep Kode Group 1", "dep_kode_group1", "kode_group1", "deskripsi_group1"},
    {"Mfr_DepKodeGroup2", "NAMA_DEP_KODE_GROUP2", "Dep Kode Group 2", "dep_kode_group2", "kode_group2", "deskripsi_group2"},
    {"Mfr_DepKodeGroup3", "NAMA_DEP_KODE_GROUP3", "Dep Kode Group 3", "dep_kode_group3", "kode_group3", "deskripsi_group3"},
    {"Mfr_DepKodeGroup6", "NAMA_DEP_KODE_GROUP6", "Dep Kode Group 6", "dep_kode_group6", "kode_group6", "deskripsi_group6"},
    {"Mfr_KreKodeGroup1", "NAMA_KRE_KODE_GROUP1", "Kre Kode Group 1", "kre_kode_group1", "kode_group1", "deskripsi_group1"},
    {"Mfr_KreKodeGroup4", "NAMA_KRE_KODE_GROUP4", "Kre Kode Group 4", "kre_kode_group4", "kode_group4", "deskripsi_group4"},
    {"Mfr_KreKodeGroup6", "NAMA_KRE_KODE_GROUP6", "Kre Kode Group 6", "kre_kode_group6", "kode_group6", "deskripsi_group6",
     false, nullptr, nullptr, true},
    {"Mfr_KreKodeGroup7", "NAMA_KRE_KODE_GROUP7", "Kre Kode Group 7", "kre_kode_group7", "kode_group7", "deskripsi_group7"},
    {"Mfr_KreKodeAsuransi", "NAMA_KRE_KODE_ASURANSI", "Asuransi", "kre_kode_asuransi", "kode_asuransi", "deskripsi_asuransi"},
    {"Mfr_KreKodeKomunitas", nullptr, "Mitra Komunitas", "kre_kode_komunitas", "kode_komunitas", "deskripsi_group"},
    {"Mfr_KreKodeSo", nullptr, "Sales Officer", "kre_kode_so", "nik", "nama_so"},
    {"Mfr_MasterMerkKendaraan", "NAMA_KRE_ASET_MERK", "Merk Kendaraan", "jaminan_merk_kendaraan", "kd_merk", "nm_merk",
     false, "fr_KreAsetMerkKendaraan"},
    {"Mfr_MasterJenisKendaraan", "NAMA_KRE_ASET_JENIS", "Jenis Kendaraan", "jaminan_jenis_kendaraan", "kd_jenis", "nm_jenis",
     false, "fr_KreAsetJenisKendaraan"},
    {"Mfr_MasterJenisCAB", nullptr, "Jenis Transaksi Cadangan, Amortisasi dan Biaya", "acc_kode_cadamor", "kode_trans",
     "keterangan", false, nullptr, "Nama Jenis CAB"},
    {"Mfr_MasterINVJenis", nullptr, "Jenis Inventaris", "inv_jenis", "jenis_id", "nama"},
    {"Mfr_MasterINVMerk", nullptr, "Merk Inventaris", "inv_merk", "merk_id", "nama", true},
    {"Mfr_MasterINVType", nullptr, "Type Inventaris", "inv_type", "type_id", "nama"},
    {"Mfr_MasterINVStatus", nullptr, "Status Inventaris", "inv_status", "status_id", "nama", true},
    {"Mfr_MasterINVKodeGroup1", "NAMA_INV_KODE_GROUP1", "Kode Group 1", "inv_kode_group1", "kode_group1", "deskripsi_group1", true},
    {"Mfr_MasterINVKodeGroup2", "NAMA_INV_KODE_GROUP2", "Kode Group 2", "inv_kode_group2", "kode_group2", "deskripsi_group2", true},
    {"Mfr_MasterINVKodeGroup3", "NAMA_INV_KODE_GROUP3", "Kode Group 3", "inv_kode_group3", "kode_group3", "deskripsi_group3", true},
};

// The fixed name doubles as the default of the setting, so a row needs a usable name even when it
// has a nameSetting.
QString codeTableNoun(const CodeTableCommand& t)
{
    const QString name = QString::fromLatin1(t.name);
    return t.nameSetting ? GetParam(QString::fromLatin1(t.nameSetting), name) : name;
}

// The editor's command as of this click: the noun (and with it the
// registered name and the caption) comes from a setting that may change
// between clicks, so the command is made anew each time.
MenuCommand codeTableCommandNow(const CodeTableCommand& t)
{
    // Read once and captured below, so that the registered name, the window title and the pick
    // caption of one opening agree even if the setting changes meanwhile.
    const QString noun = codeTableNoun(t);
    MenuCommand c;
    c.item = QString::fromLatin1(t.item);
    // A row without a key leaves the field at its default instead of storing an empty text. The
    // two vehicle rows name their key because it differs from their item name:
    // Mfr_MasterMerkKendaraan goes by fr_KreAsetMerkKendaraan.
    if (t.menuKey)
        c.menuKey = QString::fromLatin1(t.menuKey);
    c.registeredName = QStringLiteral("Data Master ") + noun;
    c.screenName = QStringLiteral("fr_TemplateMasterData");
    c.create = [](QWidget* owner) -> QDialog* { return new Tfr_TemplateMasterData(owner); };
    c.prepare = [t, noun](QDialog& screen) {
        // The cast is unchecked. It holds because create above makes exactly this type; whoever
        // changes the screen class there must change it here too.
        auto& f = static_cast<Tfr_TemplateMasterData&>(screen);
        f.setWindowTitle(QStringLiteral("Data Master ") + noun);
        f.bt_pilih->hide();
        // Decided when the screen is prepared, not at registration, when DbName and the
        // connection's settings need not be filled yet.
        const QString schema = t.onMainConnection ? dm_qln1->MyCon2.settings().database : DbName;
        // The Pick variables are shared by all code tables, so each opening has to set all four;
        // one left out would keep the value of the table opened before. For Mfr_KreKodeSo they
        // become the schema followed by ".kre_kode_so", "nik", "nama_so" and "Nama Sales Officer".
        PickTable = schema + u'.' + QString::fromLatin1(t.table);
        PickKeyField = QString::fromLatin1(t.keyField);
        PickNameField = QString::fromLatin1(t.nameField);
        PickCaption = t.pickCaption ? QString::fromLatin1(t.pickCaption) : QStringLiteral("Nama ") + noun;
        if (t.loadButton)
            f.bt_load->show();
        f.setTag(0);
    };
    return c;
}

void registerCodeTableCommands()
{
    for (const CodeTableCommand& t : kCodeTableCommands) {
        // Storage for the command that resolve hands out by address. The closure shares ownership,
        // so copies of the command keep it alive. Each resolve overwrites it, so a pointer from an
        // earlier call for the same item then shows the new content.
        auto now = std::make_shared<MenuCommand>();
        MenuCommand c;
        // Only the item name and the resolver are set here; the noun must not be read at this
        // point, or it would be frozen at its start-up value.
        c.item = QString::fromLatin1(t.item);
        c.resolve = [t, now]() -> const MenuCommand* {
            *now = codeTableCommandNow(t);
            return now.get();
        };
        RegisterMenuCommand(c);
    }
}

// Items that open no screen of their own.
void registerInertCommands()
{
    // The action only shows a message, and the right check is switched off because there is
    // nothing to protect.
    MenuCommand slik;
    slik.item = QStringLiteral("Mfr_SLIK");
    slik.rightCheck = false;
    slik.action = [] { ShowMsg(2, QStringLiteral("Menu ini Sudah dipindahkan di aplikasi SLIK")); };
    RegisterMenuCommand(slik);

    // Only the right check runs, so that the use is registered and logged.
    MenuCommand cancelBorrowing;
    // Neither create nor action is set; the registered name is there for the right check.
    cancelBorrowing.item = QStringLiteral("Mfr_BatalTransaksiPinjamanYangDiterima");
    cancelBorrowing.registeredName = QStringLiteral("Pembatalan Transaksi Pinjaman Yg Diterima");
    RegisterMenuCommand(cancelBorrowing);

    // Shipped hidden and disabled: a click does nothing at all.
    for (const char* item : {"Mfr_TransaksiRequestPemindahanLokasiJaminan", "Mfr_VerifikasiRequestPemindahanLokasiJaminan"}) {
        // With no action, no screen and no right check the entry is empty but for its name, yet
        // the item does have a command in the table.
        MenuCommand c;
        c.item = QString::fromLatin1(item);
        c.rightCheck = false;
        RegisterMenuCommand(c);
    }
}

}  // namespace

// The first three calls cover the menu form, the code-table editors and the items without a
// screen; the others each bring in one area. A new area's commands reach the menu only once its
// function is called from here.
void RegisterAllMenuCommands()
{
    RegisterMenuFormCommands();
    registerCodeTableCommands();
    registerInertCommands();
    RegisterSecurityMenuCommands();
    RegisterAppMenuCommands();
    RegisterLoanMenuCommands();
    RegisterLedgerMenuCommands();
    RegisterCustomerMenuCommands();
    RegisterSavingsMenuCommands();
    RegisterDepositMenuCommands();
    RegisterCashMenuCommands();
    RegisterInterbankMenuCommands();
    RegisterChannelsMenuCommands();
    RegisterAssetsMenuCommands();
    RegisterCollateralMenuCommands();
    RegisterReportsMenuCommands();
    RegisterPartnerMenuCommands();
    RegisterCollectionMenuCommands();
    RegisterRegulatoryMenuCommands();
    RegisterAmlReportCommands();
}
