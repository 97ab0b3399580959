/*
 * Registers the deposit commands of the main menu, each tying a menu item name to the screen class
 * it opens. Most need only that pair; some add a `prepare` step that sets the screen up, and one
 * also hands a result back through `finished`. The master data browser is registered three times,
 * with masterCommand() turning a mode into its filter, caption and visible buttons. Registering
 * opens no screen: the steps are stored as lambdas and do their work on the screen they are given.
 */
#include "deposit/DepositMenu.h"

#include "core/DateUtils.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "deposit/BatalTransaksiDeposito.h"
#include "deposit/BrowseTransaksiDeposito.h"
#include "deposit/BungaDeposito.h"
#include "deposit/DaftarDepJatuhTempo.h"
#include "deposit/DefinisiProdukDeposito.h"
#include "deposit/LapBuktiPotongPajak.h"
#include "deposit/LapPengajuanBreakDeposito.h"
#include "deposit/LaporanBMHDDeposito.h"
#include "deposit/MasterDataMBDeposito.h"
#include "deposit/MasterDataDeposito.h"
#include "deposit/SimulasiRateDeposito.h"
#include "deposit/TransaksiDepositoBunga.h"
#include "deposit/TransaksiDepositoBungaPokok.h"
#include "deposit/TransaksiDepositoPokok.h"
#include "deposit/TransaksiPembayaranInsentifDEP.h"
#include "deposit/TransaksiPerpanjanganDeposito.h"
#include "deposit/TransaksiPerpanjanganDeposito2.h"

namespace {

// The browser's mode: the accounts it lists, its caption and its buttons.
enum class MasterMode { Full, PreviewOnly, Verification };

// Builds the command for one of the three items that share Tfr_MasterDataDeposito. The item name
// differs per mode, while the screen name set below is the same for all three.
MenuCommand masterCommand(const char* item, MasterMode mode)
{
    MenuCommand c = ScreenMenuCommand<Tfr_MasterDataDeposito>(item);
    c.screenName = QStringLiteral("fr_MasterDataDeposito");
    // The mode is captured by value because the lambda outlives this call. The filter is also put
    // together inside it, so SystemDate is read when the screen is prepared and not when the menu
    // is registered.
    c.prepare = [mode](QDialog& screen) {
        // The cast is unchecked and relies on the screen class named in ScreenMenuCommand above;
        // change both together.
        auto& f = static_cast<Tfr_MasterDataDeposito&>(screen);
        // The master modes list the verified accounts of the business date
        // that wait for their placement; verification lists the unverified.
        f.MyQDeposito.setMacro(QStringLiteral("HAVING"),
                               mode == MasterMode::Verification
                                   ? QStringLiteral("HAVING dp.verifikasi=0")
                                   : QStringLiteral("HAVING dp.verifikasi=1 AND (saldo_akhir_pokok = 0 OR saldo_akhir_pokok IS NULL) "
                                                    "AND tgl_mulai = ")
                                         + SqlDate(SystemDate));
        const bool full = mode == MasterMode::Full;
        const bool verification = mode == MasterMode::Verification;
        f.setWindowTitle(verification ? QStringLiteral("Verifikasi Data Master Deposito") : QStringLiteral("Data Master Deposito"));
        f.lbl_judul->setText(f.windowTitle());
        // These four buttons belong to the full mode alone; the preview and the verification hide
        // them.
        for (QWidget* w : std::initializer_list<QWidget*>{f.bt_reposting, f.bt_insert, f.bt_delete, f.bt_print})
            w->setVisible(full);
        // The edit button stays in the preview, where it is relabelled as a view button just
        // below, and disappears only in verification.
        f.bt_edit->setVisible(!verification);
        if (mode == MasterMode::PreviewOnly) {
            f.bt_edit->setText(QStringLiteral("&View"));
            f.bt_edit_keterangan->hide();
        }
        // Verification swaps the signature choice and its label for the verify button.
        f.bt_verifikasi->setVisible(verification);
        f.Label1->setVisible(!verification);
        f.cb_tanda_tangan->setVisible(!verification);
    };
    return c;
}

}  // namespace

// Fills the command table in one pass. The item names are the keys by which the commands are
// registered, so they have to match the names used by the menu.
void RegisterDepositMenuCommands()
{
    // The payout list of a report's work table, opened by the report (no
    // menu item): the opening window hands the table's name and the select
    // of its rows as its properties DueListTable and DueListSql, and reads
    // the list's Tag back from DueListTag (2: rows were deleted).
    MenuCommand due = ScreenMenuCommand<Tfr_DaftarDepJatuhTempo>("Mfr_DaftarDepJatuhTempo");
    due.rightCheck = false;
    due.prepare = [](QDialog& screen) {
        auto& list = static_cast<Tfr_DaftarDepJatuhTempo&>(screen);
        // Table name and select arrive as properties of the parent window, so the opener has to
        // set them before it starts this command and has to be the parent. Without a parent both
        // are left untouched.
        if (const QWidget* opener = list.parentWidget()) {
            list.DueListTable = opener->property("DueListTable").toString();
            list.MyQDaftarDepJtTempo.setSql(opener->property("DueListSql").toString());
        }
        // A failed select is reported, and the preparation still runs to its end.
        if (!list.MyQDaftarDepJtTempo.open())
            ShowMsg(2, list.MyQDaftarDepJtTempo.errorText());
        // Starts from 0, so that a value handed back later stems from the work in the list and not
        // from loading it.
        list.setTag(0);
    };
    // Copies the Tag to the opener as a property, because the list itself does not outlast the
    // command. Without a parent there is no one to tell and the result is dropped.
    due.finished = [](QDialog& screen) {
        if (QWidget* opener = screen.parentWidget())
            opener->setProperty("DueListTag", static_cast<Tfr_template&>(screen).Tag());
    };
    RegisterMenuCommand(due);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_DefinisiProdukDeposito>("Mfr_DefinisiProdukDeposito"));
    // One screen class in three modes; what sets them apart is decided in masterCommand().
    RegisterMenuCommand(masterCommand("Mfr_MasterDataDeposito", MasterMode::Full));
    RegisterMenuCommand(masterCommand("Mfr_MasterDataDepositoPreviewOnly", MasterMode::PreviewOnly));
    RegisterMenuCommand(masterCommand("Mfr_VerifikasiDataDeposito", MasterMode::Verification));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiDepositoPokok>("Mfr_TransaksiDepositoPokok"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiDepositoBunga>("Mfr_TransaksiDepositoBunga"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiDepositoBungaPokok>("Mfr_TransaksiDepositoBungaPokok"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiPerpanjanganDeposito2>("Mfr_TransaksiPerpanjanganDeposito2"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BrowseTransaksiDeposito>("Mfr_BrowseTransaksiDeposito"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BatalTransaksiDeposito>("Mfr_BatalTransaksiDeposito"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BungaDeposito>("Mfr_BungaDeposito"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LaporanBMHDDeposito>("Mfr_LaporanBMHDDeposito"));
    // Kept in a variable because this command gets its own registered name before it is handed
    // over.
    MenuCommand notices = ScreenMenuCommand<Tfr_TransaksiPerpanjanganDeposito>("Mfr_TransaksiPerpanjanganDeposito");
    notices.registeredName = QStringLiteral("Transaksi Cetak Perpanjangan Deposito");
    RegisterMenuCommand(notices);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiPembayaranInsentifDEP>("Mfr_TransaksiPembayaranInsentifDEP"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_SimulasiRateDeposito>("Mfr_SimulasiRateDeposito"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapBuktiPotongPajak>("Mfr_LapBuktiPotongPajak"));
    MenuCommand mediators = ScreenMenuCommand<Tfr_MasterDataMBDeposito>("Mfr_MasterDataMBDeposito");
    // Makes a general partner screen into the list of deposit partners: caption, source table,
    // name heading and kind are set from outside, and the choose button is hidden because nothing
    // is being picked here.
    mediators.prepare = [](QDialog& screen) {
        auto& f = static_cast<Tfr_MasterDataMBDeposito&>(screen);
        f.setWindowTitle(QStringLiteral("Data Master Mitra Deposito"));
        f.bt_pilih->hide();
        f.MitraDepTable = DbName + QStringLiteral(".dep_kode_group5");
        f.MitraDepNameCaption = QStringLiteral("Nama Mitra Deposito");
        f.MitraDepKind = QStringLiteral("MB");
        // Comes after the table, caption and kind are assigned, so the list opens with these
        // settings.
        f.openKindList();
        // Clears the Tag last, so that the preparation itself does not count as a change.
        f.setTag(0);
    };
    RegisterMenuCommand(mediators);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapPengajuanBreakDeposito>("Mfr_LapPengajuanBreakDeposito"));
}
