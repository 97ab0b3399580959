/*
 * Describes the ledger's menu entries as MenuCommand values and hands them to the menu's registry.
 * A command names its menu item and says how to create the screen, and may add a check beforehand,
 * a preparation step and a step for when the screen is finished. The journal list and the recycle
 * bin share one remembered period and voucher text, read while preparing and written back
 * afterwards. The double-entry item differs: it chooses its screen when it is resolved, not when
 * it is registered.
 */
#include "ledger/LedgerMenu.h"

#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"

#include <memory>
#include "ledger/BrowseTransaksiJurnalGaji.h"
#include "ledger/CekModulTransaksi.h"
#include "ledger/DaftarArsipJurnalUmum.h"
#include "ledger/DefinisiTransaksiJurnalKhusus.h"
#include "ledger/DoubleEntrySystem.h"
#include "ledger/EodPanel.h"
#include "ledger/FormEditKeteranganTransaksi.h"
#include "ledger/FormEditVoucher.h"
#include "ledger/MasterPerkiraan.h"
#include "ledger/MonitorEOD.h"
#include "ledger/ProsesTutupHari.h"
#include "ledger/ProsesTutupHariKas.h"
#include "ledger/ProsesTutupTahun.h"
#include "ledger/RecycleBinTransaksiMaster.h"
#include "ledger/SettingFormLapInternalAkuntansi.h"
#include "ledger/TransaksiDoubeEntry.h"
#include "ledger/TaksiranPajakPenghasilan.h"
#include "ledger/TransaksiJurnalGaji.h"
#include "ledger/TransaksiJurnalKhusus.h"
#include "ledger/TransaksiJurnalUmum.h"

namespace {

// The archive commands start on the business date and then keep the period
// and text of the last list left with Tag 2 or 3.
void presetArchiveFilter(JournalBrowser& list)
{
    // An invalid date means no list has stored a period yet; the two ends are tested separately,
    // so a valid one is kept.
    if (!ArsipJurnalTgl1.isValid())
        ArsipJurnalTgl1 = SystemDate;
    if (!ArsipJurnalTgl2.isValid())
        ArsipJurnalTgl2 = SystemDate;
    list.tgl1->setDate(ArsipJurnalTgl1);
    list.tgl2->setDate(ArsipJurnalTgl2);
    list.no_bukti->setText(ArsipJurnalNoBukti);
}

void rememberArchiveFilter(QDialog& screen)
{
    // The cast is unchecked: this function may be attached only to commands whose screen derives
    // from JournalBrowser, as the two archive commands do.
    auto& list = static_cast<JournalBrowser&>(screen);
    if (list.Tag() != 2 && list.Tag() != 3)
        return;
    ArsipJurnalTgl1 = list.tgl1->date();
    ArsipJurnalTgl2 = list.tgl2->date();
    ArsipJurnalNoBukti = list.no_bukti->text();
}

// The precheck reads the institution parameter and, when it does not match, explains why and
// returns false to refuse the command.
MenuCommand chartCommand()
{
    MenuCommand c;
    c.item = QStringLiteral("Mfr_MasterPerkiraan");
    c.precheck = [] {
        if (GetParam(QStringLiteral("APP_INITIAL_LEMBAGA"), QStringLiteral("QLN VXR")) == QStringLiteral("QLN VXR"))
            return true;
        ShowMsg(2, QStringLiteral("Maaf, Menu ini hanya bisa digunakan QLN VXR"));
        return false;
    };
    c.create = [](QWidget* owner) -> QDialog* { return new Tfr_MasterPerkiraan(owner); };
    // Tag 1 selects the jumping search in Tfr_MasterPerkiraan::bt_searchClick(): typing moves to
    // the first matching account in the full chart. With another tag the same typing narrows the
    // list instead.
    c.prepare = [](QDialog& screen) { static_cast<Tfr_MasterPerkiraan&>(screen).setTag(1); };
    return c;
}

// Needs no preparation, so it sets just the item, the registered name and the factory, the same
// three fields plainCommand() fills.
MenuCommand voucherCommand()
{
    MenuCommand c;
    c.item = QStringLiteral("Mfr_TransaksiJurnalUmum");
    c.registeredName = QStringLiteral("Transaksi Pencatatan Jurnal Umum");
    c.create = [](QWidget* owner) -> QDialog* { return new Tfr_TransaksiJurnalUmum(owner); };
    return c;
}

MenuCommand journalListCommand()
{
    MenuCommand c;
    c.item = QStringLiteral("Mfr_DaftarArsipJurnalUmum");
    c.create = [](QWidget* owner) -> QDialog* { return new Tfr_DaftarArsipJurnalUmum(owner); };
    c.prepare = [](QDialog& screen) {
        auto& list = static_cast<Tfr_DaftarArsipJurnalUmum&>(screen);
        // The filter fields must be filled before bt_filterClick(), which otherwise would load the
        // list with the dates the screen was created with.
        presetArchiveFilter(list);
        list.bt_filterClick();
        // From the menu the list only shows: corrections and cancellations
        // start from the voucher screen.
        list.bt_edit->hide();
        list.bt_delete->hide();
    };
    // Reads the tag and the fields from the screen itself, so it depends on the screen still
    // existing when it is called.
    c.finished = rememberArchiveFilter;
    return c;
}

MenuCommand recycleBinCommand()
{
    MenuCommand c;
    c.item = QStringLiteral("Mfr_RecycleBinTransaksiMaster");
    c.create = [](QWidget* owner) -> QDialog* { return new Tfr_RecycleBinTransaksiMaster(owner); };
    // Casting to the base is enough here, as only the shared filter fields are touched; unlike the
    // journal list, no filter run is started from this step.
    c.prepare = [](QDialog& screen) { presetArchiveFilter(static_cast<JournalBrowser&>(screen)); };
    c.finished = rememberArchiveFilter;
    return c;
}

// A screen the menu creates, shows modally and frees, registered under
// `registeredName`.
MenuCommand plainCommand(const char* item, const char* registeredName, std::function<QDialog*(QWidget*)> create)
{
    MenuCommand c;
    c.item = QString::fromLatin1(item);
    c.registeredName = QString::fromLatin1(registeredName);
    // Moved because the parameter is taken by value and not needed again; the factory may hold
    // state, so the copy is avoided.
    c.create = std::move(create);
    return c;
}

// The double-entry requests: offices whose AKTIF_MENU_DES_NEW_ + office is
// "YA" use the browser (maker and checker), the others the direct entry.
MenuCommand doubleEntryCommand()
{
    // Holds the command chosen by the last resolve. The lambda keeps a share of it, so the pointer
    // it returns stays valid as long as the lambda lives, but its contents are replaced at the
    // next call: a caller must not keep it across two resolves.
    auto now = std::make_shared<MenuCommand>();
    MenuCommand c;
    c.item = QStringLiteral("Mfr_TransaksiDoubeEntry");
    c.resolve = [now, item = c.item]() -> const MenuCommand* {
        bool browser = false;
        try {
            // Read at each resolve, so a changed setting or another login office takes effect
            // without registering again. For office 01 the parameter is AKTIF_MENU_DES_NEW_01.
            browser = GetParam(QStringLiteral("AKTIF_MENU_DES_NEW_") + LoginKodeKantor, QStringLiteral("TIDAK"))
                == QStringLiteral("YA");
        } catch (const zdb::DbError& e) {
            // After a failed read the flag is still false, so the user sees the message and then
            // gets the direct entry screen.
            ShowMsg(2, e.message());
        }
        *now = MenuCommand{};
        // The reset just before clears what an earlier resolve left behind, so the item name has
        // to be put back.
        now->item = item;
        if (browser) {
            // The key, registered name and screen name change together with the factory, so the
            // two screens are told apart even though they share one menu item.
            now->menuKey = QStringLiteral("fr_DoubleEntrySystem");
            now->registeredName = QStringLiteral("Double Entry System");
            now->screenName = QStringLiteral("fr_DoubleEntrySystem");
            now->create = [](QWidget* owner) -> QDialog* { return new Tfr_DoubleEntrySystem(owner); };
        } else {
            now->menuKey = QStringLiteral("fr_TransaksiDoubeEntry");
            now->registeredName = QStringLiteral("Transaksi Double Entry System");
            now->screenName = QStringLiteral("fr_TransaksiDoubeEntry");
            now->create = [](QWidget* owner) -> QDialog* { return new Tfr_TransaksiDoubeEntry(owner); };
        }
        return now.get();
    };
    return c;
}

}  // namespace

// Only registers descriptions: the factories are lambdas, so no ledger screen is built until its
// command is run.
void RegisterLedgerMenuCommands()
{
    RegisterMenuCommand(doubleEntryCommand());
    RegisterMenuCommand(plainCommand("Mfr_ProsesTutupHari", "Proses Tutup Hari",
                                     [](QWidget* owner) -> QDialog* { return new Tfr_ProsesTutupHari(owner); }));
    RegisterMenuCommand(plainCommand("Mfr_ProsesTutupHariKas", "Proses Tutup Hari Kantor Kas",
                                     [](QWidget* owner) -> QDialog* { return new Tfr_ProsesTutupHariKas(owner); }));
    RegisterMenuCommand(plainCommand("Mfr_MonitorEOD", "Monitor EOD",
                                     [](QWidget* owner) -> QDialog* { return new Tfr_MonitorEOD(owner); }));
    // The settings editor commands belong to the end-of-day panels and are registered by their own
    // module.
    ledger::eod::RegisterSettingParameterCommands();
    RegisterMenuCommand(chartCommand());
    RegisterMenuCommand(voucherCommand());
    RegisterMenuCommand(journalListCommand());
    RegisterMenuCommand(recycleBinCommand());
    // This template needs just the screen type and the item name; entries that carry a registered
    // name of their own go through plainCommand() instead.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_DefinisiTransaksiJurnalKhusus>("Mfr_DefinisiTransaksiJurnalKhusus"));
    RegisterMenuCommand(plainCommand("Mfr_TransaksiJurnalKhusus", "Transaksi Pencatatan Jurnal Khusus",
                                     [](QWidget* owner) -> QDialog* { return new Tfr_TransaksiJurnalKhusus(owner); }));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiJurnalKhususKK>("Mfr_TransaksiJurnalKhususKK"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiJurnalKhususKM>("Mfr_TransaksiJurnalKhususKM"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_ProsesTutupTahun>("Mfr_ProsesTutupTahun"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_edit_voucher>("Mfr_edit_voucher"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_edit_keterangan_transaksi>("Mfr_edit_keterangan_transaksi"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_CekModulTransaksi>("Mfr_CekModulTransaksi"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiJurnalGaji>("Mfr_TransaksiJurnalGaji"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BrowseTransaksiJurnalGaji>("Mfr_BrowseTransaksiJurnalGaji"));
    // The estimate screen opens on the month's figures.
    MenuCommand tax = ScreenMenuCommand<Tfr_TaksiranPajakPenghasilan>("Mfr_TaksiranPajakPenghasilan");
    // Attached before registration, so the command is complete when it is handed over.
    tax.prepare = [](QDialog& screen) { static_cast<Tfr_TaksiranPajakPenghasilan&>(screen).bt_refreshClick(); };
    RegisterMenuCommand(tax);
    // The internal statements' definitions, opened from the report's
    // Setting button (shown with Ctrl+F6) without a right of their own.
    MenuCommand definitions = ScreenMenuCommand<Tfr_SettingFormLapInternalAkuntansi>("Mfr_SettingFormLapInternalAkuntansi");
    definitions.rightCheck = false;
    RegisterMenuCommand(definitions);
}
