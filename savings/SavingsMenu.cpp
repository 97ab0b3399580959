/*
 * Connects menu item names to the savings screens. A plain entry needs just the screen class; an
 * entry that opens a screen in a special mode also carries a prepare function, which receives the
 * screen and adjusts it. The account browser is registered three times this way, with its filter,
 * title and buttons derived from a single mode value, and the block screen has an extra entry for
 * releases.
 */
#include "savings/SavingsMenu.h"

#include "core/MenuCommands.h"
#include "core/ParamTable.h"
#include "savings/BatalTransaksiTabungan.h"
#include "savings/BrowseTransaksiTabungan.h"
#include "savings/BungaTabungan.h"
#include "savings/CetakBukuTabungan.h"
#include "savings/DefinisiProdukTabungan.h"
#include "savings/EntryBukaBlokirKolektif.h"
#include "savings/EntryMasterDataTABVUPE.h"
#include "savings/GantiBukuTabungan.h"
#include "savings/MasterDataTabungan.h"
#include "savings/PengaktifanTabunganDorman.h"
#include "savings/ProsesTutupRekeningTabungan.h"
#include "savings/SetoranTabunganKolektif.h"
#include "savings/SetoranTabunganKolektifMitra.h"
#include "savings/TransaksiBlokirTabungan.h"
#include "savings/TransaksiTabungan.h"
#include "savings/TransaksiTabunganTABVUPE.h"

namespace {

// Master offers the maintenance buttons, PreviewOnly shows verified accounts under a View button,
// and Verification lists the unverified ones with the verify button.
enum class BrowserMode { Master, PreviewOnly, Verification };

// The account browser in one of its three modes: its row filter (HAVING),
// banner and buttons. With TAB_FILTER_NON_AKTIF "YA" dormant and closed
// accounts stay out of every mode.
MenuCommand browserCommand(const char* item, BrowserMode mode)
{
    MenuCommand c = ScreenMenuCommand<Tfr_MasterDataTabungan>(item);
    // The three browser entries share this screen name although their menu items differ.
    c.screenName = QStringLiteral("fr_MasterDataTabungan");
    // The mode is captured by value because the function runs later, when browserCommand has
    // already returned. The cast relies on the command having been made for this same screen class
    // above.
    c.prepare = [mode](QDialog& screen) {
        auto& f = static_cast<Tfr_MasterDataTabungan&>(screen);
        // Read on each run of prepare, not at registration, so a changed setting counts the next
        // time prepare runs. A missing setting is taken as YA.
        const bool activeOnly = GetSetting(QStringLiteral("TAB"), QStringLiteral("TAB_FILTER_NON_AKTIF"), QStringLiteral("YA"))
            == QStringLiteral("YA");
        // An empty text means no row filter at all, as for Master with the switch off. Each
        // non-empty text brings its own HAVING keyword, so the macro must stand where a whole
        // clause may begin.
        QString having;
        switch (mode) {
        case BrowserMode::Master:
            // Every account the office keeps, so that a new unverified one
            // is listed after its insert whatever the switch says.
            having = activeOnly ? QStringLiteral("HAVING status NOT IN (2,3) ") : QString();
            break;
        case BrowserMode::PreviewOnly:
            having = activeOnly ? QStringLiteral("HAVING status NOT IN (2,3) AND tb.verifikasi=1")
                                : QStringLiteral("HAVING tb.verifikasi=1");
            break;
        case BrowserMode::Verification:
            having = activeOnly ? QStringLiteral("HAVING status NOT IN (2,3) AND tb.verifikasi=0")
                                : QStringLiteral("HAVING tb.verifikasi=0");
            break;
        }
        // With the switch on, Verification puts in HAVING status NOT IN (2,3) AND tb.verifikasi=0;
        // with it off, only the verifikasi test remains.
        f.MyQTabungan.setMacro(QStringLiteral("HAVING"), having);
        // Master and PreviewOnly carry the same title, so the caption of the edit button and the
        // missing insert and delete buttons tell them apart.
        const QString banner = mode == BrowserMode::Verification ? QStringLiteral("Verifikasi Data Master Tabungan")
                                                                 : QStringLiteral("Data Master Tabungan");
        f.lbl_judul->setText(banner);
        f.bt_print->hide();
        // Visibility is set both ways for these buttons, so the result does not depend on their
        // earlier state. Verification ends with bt_verifikasi shown and the other four hidden;
        // PreviewOnly keeps only bt_edit of the five.
        f.bt_reposting->setVisible(mode == BrowserMode::Master);
        f.bt_insert->setVisible(mode == BrowserMode::Master);
        f.bt_delete->setVisible(mode == BrowserMode::Master);
        f.bt_edit->setVisible(mode != BrowserMode::Verification);
        f.bt_edit->setText(mode == BrowserMode::PreviewOnly ? QStringLiteral("View") : QStringLiteral("Edit"));
        f.bt_verifikasi->setVisible(mode == BrowserMode::Verification);
    };
    return c;
}

}  // namespace

void RegisterSavingsMenuCommands()
{
    RegisterMenuCommand(ScreenMenuCommand<Tfr_DefinisiProdukTabungan>("Mfr_DefinisiProdukTabungan"));
    RegisterMenuCommand(browserCommand("Mfr_MasterDataTabungan", BrowserMode::Master));
    RegisterMenuCommand(browserCommand("Mfr_MasterDataTabunganPreviewOnly", BrowserMode::PreviewOnly));
    RegisterMenuCommand(browserCommand("Mfr_VerifikasiDataTabungan", BrowserMode::Verification));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiTabungan>("Mfr_TransaksiTabungan"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BatalTransaksiTabungan>("Mfr_BatalTransaksiTabungan"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BungaTabungan>("Mfr_BungaTabungan"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiBlokirTabungan>("Mfr_TransaksiBlokirTabungan"));
    {
        // The command is changed before it is registered. The inner scope keeps the name release
        // local to this entry.
        MenuCommand release = ScreenMenuCommand<Tfr_EntryTransaksiBlokirTabungan>("Mfr_EntryTransaksiBlokirTabungan");
        release.prepare = [](QDialog& screen) { static_cast<Tfr_EntryTransaksiBlokirTabungan&>(screen).SetReleaseOnly(); };
        RegisterMenuCommand(release);
    }
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BrowseTransaksiTabungan>("Mfr_BrowseTransaksiTabungan"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_CetakBukuTabungan>("Mfr_CetakBukuTabungan"));
    // These three entries open separate screen classes, unlike the browser entries, which are
    // modes of one class.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_SetoranTabunganKolektif>("Mfr_SetoranTabunganKolektif"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_SetoranTabunganKolektifJUTRA>("Mfr_SetoranTabunganKolektifJUTRA"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_SetoranTabunganKolektifNUKO>("Mfr_SetoranTabunganKolektifNUKO"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_ProsesTutupRekeningTabungan>("Mfr_ProsesTutupRekeningTabungan"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_PengaktifanTabunganDorman>("Mfr_PengaktifanTabunganDorman"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiGantiBukuTabungan>("Mfr_TransaksiGantiBukuTabungan"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_EntryBukaBlokirKolektif>("Mfr_EntryBukaBlokirKolektif"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_EntryMasterDataTABVUPE>("Mfr_EntryMasterDataTABVUPE"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiTABVUPE>("Mfr_TransaksiTABVUPE"));
}
