/*
 * Connects the collateral dialogs to the main menu and to the loan screens. Each menu entry is a
 * MenuCommand whose optional callbacks act before the screen shows: a precheck may refuse with a
 * message, and a prepare sets the dialog's mode, title or buttons. The file-local functions at the
 * top serve the hooks instead: they create a dialog, run it modally and, for entry and picker,
 * turn its Tag and fields into a result. Several shared dialogs take their table and captions from
 * global variables, so these must be filled just before the dialog runs.
 */
#include "collateral/CollateralMenu.h"

#include "collateral/CollateralStore.h"
#include "collateral/DaftarAgunan.h"
#include "collateral/EntryAgunanKredit.h"
#include "collateral/MasterDataNotaris.h"
#include "collateral/MasterDataAgunan.h"
#include "collateral/TransaksiAssetDokumen2.h"
#include "collateral/CetakSuratPengambilanJaminan.h"
#include "collateral/DataAgunanBermotor.h"
#include "collateral/DataAgunanSertifikat.h"
#include "collateral/SuratPerpanjanganSTNK.h"
#include "collateral/TransaksiPemindahanLokasiJaminan.h"
#include "collateral/TransaksiPenjualanAYDA.h"
#include "collateral/VerifikasiAssetDokumen.h"
#include "core/CollateralDialogs.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/TemplateList.h"
#include "core/pickers/TemplateMasterData2.h"
#include "customer/EntryWidgets.h"
#include "savings/SavingsWidgets.h"

#include <memory>

using namespace collateral;

namespace {

const QString kYa = QStringLiteral("YA");
const QString kMovedToBeluta = QStringLiteral("Menu ini Sudah dipindahkan di Sistem BELUTA");

// The custody screens are reached only while the custody menu is active.
bool custodyMenuActive()
{
    // TIDAK is also the fallback, so without the parameter the custody screens stay closed.
    if (GetParam(QStringLiteral("AKTIF_MENU_ASSET_DOKUMEN"), QStringLiteral("TIDAK")) != QStringLiteral("TIDAK"))
        return true;
    ShowMsg(2, kMovedToBeluta);
    return false;
}

// Builds both register commands from one screen class; the registered name and the view mode are
// what tell the two entries apart.
MenuCommand registerCommand(const char* item, const char* registeredName, bool viewMode)
{
    MenuCommand c = ScreenMenuCommand<Tfr_TransaksiAssetDokumen2>(item);
    c.screenName = QStringLiteral("fr_TransaksiAssetDokumen2");
    c.registeredName = QString::fromLatin1(registeredName);
    c.precheck = custodyMenuActive;
    // The cast is unchecked and holds because the command above was created for this very class.
    if (viewMode)
        c.prepare = [](QDialog& screen) { static_cast<Tfr_TransaksiAssetDokumen2&>(screen).setViewMode(); };
    return c;
}

// Fills the entry dialog by mode, runs it and reports what it held at closing. A database error
// while filling is shown and ends the call before the dialog appears.
CollateralEntryResult openEntry(QWidget* owner, const CollateralEntryRequest& r)
{
    auto d = std::make_unique<Tfr_EntryAgunanKredit>(owner);
    if (!r.caption.isEmpty())
        d->setWindowTitle(r.caption);
    d->cb_verifikasi->setCurrentText(
        rules::InitialVerification(GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_VERIFIKASI_DATA_AGUNAN"), QString())));
    d->cb_verifikasi->setEnabled(false);
    CollateralEntryResult result;
    try {
        // View mode takes no input, so the query for the column widths is spared.
        if (r.mode != CollateralEntryRequest::Mode::View)
            d->setMaxLengths(ColumnWidths());
        if (r.mode == CollateralEntryRequest::Mode::New) {
            const QString office = r.kode_kantor;
            const QString kind = r.jenis_agunan;
            // Office and kind are captured as copies, so the callback does not depend on the
            // request. SystemDate is read when the callback runs, not here.
            d->proposeId(r.agunan_id, [office, kind] { return NextAgunanId(office, kind, SystemDate); });
            d->agunan_id->setReadOnly(r.idReadOnly);
            d->no_id->clear();
            d->no_rekening->setText(r.no_rekening);
            d->nm_nasabah->setText(r.nm_nasabah);
            entryui::SelectKey(d->cb_krejenisagunan, r.jenis_agunan);
            entryui::SelectKey(d->cb_kreikatanagunan, r.ikatan_agunan);
            savingsui::SetAmount(d->persen_dijamin, r.persen_dijamin);
            for (QLineEdit* e : {d->jml_taksasi_agunan, d->jml_njop, d->jml_harga_pasar, d->jml_apht})
                savingsui::SetAmount(e, Amount());
            // Without a valid appraisal date in the request, the dialog keeps the date it already
            // has.
            if (r.tgl_penilaian.isValid())
                d->tgl_penilaian->setDate(r.tgl_penilaian);
            d->tgl_exp_stnk->setDate(SystemDate);
            // Covers both View and Correct. With an empty id, or one that has no record, the
            // dialog still opens, only without loaded data.
            d->tgl_exp_pajak->setDate(SystemDate);
        } else if (!r.agunan_id.isEmpty()) {
            if (const auto stored = ReadRecord(r.kode_kantor, r.agunan_id)) {
                d->load(*stored);
                // Kept from the stored record before the user can edit anything, so the caller can
                // compare it with the id at closing.
                result.previous_id = stored->agunan_id;
            }
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return result;
    }
    // The locks come after loading, once the fields have their values. A new entry passes through
    // neither branch.
    if (r.mode == CollateralEntryRequest::Mode::View)
        d->makeViewOnly();
    else if (r.mode == CollateralEntryRequest::Mode::Correct)
        d->bt_save->setEnabled(r.saveEnabled);
    // Cleared first, so that a 2 found afterwards can only come from this run.
    d->setTag(0);
    ExecModal(*d);
    result.saved = d->Tag() == 2;
    // Office and id are read back even when nothing was saved; the caller has to look at the saved
    // flag first.
    result.kode_kantor = entryui::KeyOf(d->cb_kantor);
    result.agunan_id = d->agunan_id->text().trimmed();
    return result;
}

// Lets the user choose one collateral record from the list. The extra condition goes into the
// query's WHERE2 macro and the account into a global, both before the dialog runs.
std::optional<CollateralPick> pick(QWidget* owner, const QString& where2, const QString& account)
{
    auto p = std::make_unique<Tfr_DaftarAgunan>(owner);
    p->MyQAgunan.setMacro(QStringLiteral("WHERE2"), where2);
    AgunanPickerAccount = account;
    p->bt_Pilih->show();
    p->setTag(0);
    ExecModal(*p);
    // A confirmation on an empty list counts as no choice, since there is no row to read.
    if (p->Tag() != 2 || p->MyQAgunan.isEmpty())
        return std::nullopt;
    // The values are taken from the dialog's own query, so this must happen before the dialog is
    // destroyed on return.
    return CollateralPick{p->MyQAgunan.text(QStringLiteral("agunan_id")).trimmed(),
                          p->MyQAgunan.text(QStringLiteral("kode_kantor")).trimmed(),
                          p->MyQAgunan.text(QStringLiteral("verifikasi")).trimmed()};
}

// The register opens without setViewMode, unlike the "View" menu entry, and nothing is reported
// back to the caller.
void openCustodyRegister(QWidget* owner)
{
    auto custody = std::make_unique<Tfr_TransaksiAssetDokumen2>(owner);
    ExecModal(*custody);
}

}  // namespace

// The list's setup lives in globals shared by the users of this dialog, so call this right before
// the dialog runs; preparing another list in between would replace it. The pick flag swaps the
// buttons: choosing shows only "pilih", editing only "tambah" and "edit".
void PrepareHandlingKindList(Tfr_templateList& f, bool pick)
{
    ListTable = DbName + QStringLiteral(".jaminan_pengurusan");
    ListKeyField = QStringLiteral("id");
    ListNameField = QStringLiteral("jenis_pengurusan");
    ListInfoField = QStringLiteral("jangka_waktu");
    ListActiveField = QStringLiteral("flg_aktif");
    ListKeyCaption = QStringLiteral("Kode");
    ListNameCaption = QStringLiteral("Jenis Pengurusan");
    ListInfoCaption = QStringLiteral("Jangka Waktu (Hari)");
    ListActiveCaption = QStringLiteral("Flag Aktif");
    f.setWindowTitle(QStringLiteral("Data Master Jenis Pengurusan"));
    f.bt_tambah->setVisible(!pick);
    f.bt_edit->setVisible(!pick);
    f.bt_pilih->setVisible(pick);
    f.setTag(0);
}

void PrepareVehicleTypeEditor(Tfr_TemplateMasterData2& f)
{
    // The bank may rename the concept. With the fallback the window title reads "Data Master Type
    // Kendaraan" and the name caption "Nama Type Kendaraan".
    const QString noun = GetParam(QStringLiteral("NAMA_KRE_ASET_TYPE"), QStringLiteral("Type Kendaraan"));
    // The alias tk given here is used by the key, name and order fields, and by the join set
    // below; all of them must change together.
    MasterData2Table = DbName + QStringLiteral(".`jaminan_type_kendaraan` tk");
    MasterData2KeyField = QStringLiteral("tk.`kd_type`");
    MasterData2NameField = QStringLiteral("tk.`nm_type`");
    MasterData2JoinFields = QStringLiteral("kd_merk;mk.`nm_merk`");
    MasterData2Caption = QStringLiteral("Nama ") + noun;
    MasterData2Caption2 = QStringLiteral("Nama Merk");
    MasterData2Order = MasterData2KeyField + QStringLiteral(" DESC");
    f.setWindowTitle(QStringLiteral("Data Master ") + noun);
    f.bt_pilih->hide();
    // Supplies the alias mk that the join fields refer to. The LEFT JOIN keeps types whose brand
    // code has no brand row in the list.
    f.MyQMasterData.setMacro(QStringLiteral("JOIN_TABLE"),
                             QStringLiteral("LEFT JOIN %1.`jaminan_merk_kendaraan` mk ON mk.`kd_merk`=tk.`kd_merk` ").arg(DbName));
    f.setTag(0);
}

void RegisterCollateralMenuCommands()
{
    // The foreclosed-collateral master sells its loan's asset here.
    InstallForeclosedSaleOpener();
    MenuCommand master = ScreenMenuCommand<Tfr_MasterDataAgunan>("Mfr_MasterDataAgunan");
    // The sense is the reverse of the custody check: YA, which is also the fallback, closes this
    // screen, and another value opens it.
    master.precheck = [] {
        if (GetParam(QStringLiteral("MODUL_ASET_DOKUMEN"), kYa) != kYa)
            return true;
        ShowMsg(2, QStringLiteral("Modul Aset Dokumen Aktif, Silahkan akses melalui Menu Aset Dokumen...!"));
        return false;
    };
    master.prepare = [](QDialog& screen) {
        auto& f = static_cast<Tfr_MasterDataAgunan&>(screen);
        f.setWindowTitle(QStringLiteral("Data Master Agunan"));
        for (QWidget* w : std::initializer_list<QWidget*>{f.bt_insert, f.bt_edit, f.bt_delete})
            w->setVisible(true);
        f.bt_verifikasi->setVisible(false);
    };
    RegisterMenuCommand(master);

    MenuCommand search = ScreenMenuCommand<Tfr_DaftarAgunan>("Mfr_DaftarAgunan");
    // Opened from the menu there is no caller waiting for a choice, so the choose button is
    // hidden; pick() shows it.
    search.prepare = [](QDialog& screen) { static_cast<Tfr_DaftarAgunan&>(screen).bt_Pilih->hide(); };
    RegisterMenuCommand(search);

    RegisterMenuCommand(registerCommand("Mfr_TransaksiAssetDokumen2", "Entry Asset Dokumen", false));
    RegisterMenuCommand(registerCommand("Mfr_ViewAssetDokumen2", "View Asset Dokumen", true));

    MenuCommand verification = ScreenMenuCommand<Tfr_VerifikasiAssetDokumen>("Mfr_VerifikasiAssetDokumen2");
    verification.screenName = QStringLiteral("fr_VerifikasiAssetDokumen");
    verification.registeredName = QStringLiteral("Verifikasi Asset Dokumen");
    verification.precheck = custodyMenuActive;
    RegisterMenuCommand(verification);

    RegisterMenuCommand(ScreenMenuCommand<Tfr_DataAgunanSertifikat>("Mfr_DataAgunanSertifikat"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_DataAgunanBermotor>("Mfr_DataAgunanBermotor"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_SuratPerpanjanganSTNK>("Mfr_SuratPerpanjanganSTNK"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_CetakSuratPengambilanJaminan>("Mfr_CetakSuratPengambilanJaminan"));

    // Both passes register the same screen class under different item and right names; only the
    // second pass switches it to verification mode.
    for (const bool verifying : {false, true}) {
        MenuCommand moves = ScreenMenuCommand<Tfr_TransaksiPemindahanLokasiJaminan>(
            verifying ? "Mfr_VerifikasiPemindahanLokasiJaminan" : "Mfr_TransaksiPemindahanLokasiJaminan");
        moves.screenName = QStringLiteral("fr_TransaksiPemindahanLokasiJaminan");
        moves.registeredName = verifying ? QStringLiteral("Verifikasi Pemindahan Lokasi Jaminan") : QStringLiteral("Pemindahan Lokasi Jaminan");
        moves.precheck = custodyMenuActive;
        if (verifying)
            moves.prepare = [](QDialog& screen) { static_cast<Tfr_TransaksiPemindahanLokasiJaminan&>(screen).setVerificationMode(); };
        RegisterMenuCommand(moves);
    }

    // The register's noun is the bank's (NAMA_KRE_KODE_NOTARIS): the right
    // is checked under the caption that noun gives.
    static MenuCommand notaryByNoun;
    MenuCommand notary = ScreenMenuCommand<Tfr_MasterDataNotaris>("Mfr_KreKodeNotaris");
    // Resolving rebuilds the command from the current parameter, so a changed noun counts from the
    // next resolve. The result is returned by pointer and therefore lives in a static object,
    // which each call overwrites.
    notary.resolve = [] {
        const QString noun = GetParam(QStringLiteral("NAMA_KRE_KODE_NOTARIS"), QStringLiteral("Notaris / Biro Jasa"));
        notaryByNoun = ScreenMenuCommand<Tfr_MasterDataNotaris>("Mfr_KreKodeNotaris");
        notaryByNoun.registeredName = QStringLiteral("Data Master ") + noun;
        // The noun is captured by copy because this callback outlives the resolve call that read
        // it.
        notaryByNoun.prepare = [noun](QDialog& screen) {
            auto& f = static_cast<Tfr_MasterDataNotaris&>(screen);
            f.setNoun(noun);
            f.bt_pilih->hide();
            f.setTag(0);
        };
        return &notaryByNoun;
    };
    notary.screenName = QStringLiteral("fr_MasterDataNotaris");
    RegisterMenuCommand(notary);

    MenuCommand handling = ScreenMenuCommand<Tfr_templateList>("Mfr_MasterJenisPengurusan");
    handling.screenName = QStringLiteral("fr_templateList");
    handling.prepare = [](QDialog& screen) {
        // False asks for the editing form; the package dialog's picking form uses the same
        // function with true.
        PrepareHandlingKindList(static_cast<Tfr_templateList&>(screen), false);
    };
    RegisterMenuCommand(handling);

    MenuCommand types = ScreenMenuCommand<Tfr_TemplateMasterData2>("Mfr_MasterTypeKendaraan");
    types.menuKey = QStringLiteral("fr_KreAsetTypeKendaraan");
    types.screenName = QStringLiteral("fr_TemplateMasterData2");
    types.prepare = [](QDialog& screen) { PrepareVehicleTypeEditor(static_cast<Tfr_TemplateMasterData2&>(screen)); };
    RegisterMenuCommand(types);

    // Held by reference, so the assignments reach the shared hook object; a copy would leave the
    // loan screens without these dialogs.
    CollateralDialogs& hooks = CollateralDialogHooks();
    hooks.entry = openEntry;
    hooks.pick = pick;
    hooks.custodyRegister = openCustodyRegister;
    hooks.nextId = [](const QString& office, const QString& kind, const QDate& date) { return NextAgunanId(office, kind, date); };
}
