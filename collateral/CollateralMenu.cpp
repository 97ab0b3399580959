#include "collateral/CollateralMenu.h"

#include "collateral/CollateralStore.h"
#include "collateral/DaftarAgunan.h"
#include "collateral/EntryAgunanKredit.h"
#include "collateral/MasterDataAgunan.h"
#include "collateral/TransaksiAssetDokumen2.h"
#include "core/CollateralDialogs.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"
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
    if (GetParam(QStringLiteral("AKTIF_MENU_ASSET_DOKUMEN"), QStringLiteral("TIDAK")) != QStringLiteral("TIDAK"))
        return true;
    ShowMsg(2, kMovedToBeluta);
    return false;
}

MenuCommand registerCommand(const char* item, const char* registeredName, bool viewMode)
{
    MenuCommand c = ScreenMenuCommand<Tfr_TransaksiAssetDokumen2>(item);
    c.screenName = QStringLiteral("fr_TransaksiAssetDokumen2");
    c.registeredName = QString::fromLatin1(registeredName);
    c.precheck = custodyMenuActive;
    if (viewMode)
        c.prepare = [](QDialog& screen) { static_cast<Tfr_TransaksiAssetDokumen2&>(screen).setViewMode(); };
    return c;
}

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
        if (r.mode != CollateralEntryRequest::Mode::View)
            d->setMaxLengths(ColumnWidths());
        if (r.mode == CollateralEntryRequest::Mode::New) {
            const QString office = r.kode_kantor;
            const QString kind = r.jenis_agunan;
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
            if (r.tgl_penilaian.isValid())
                d->tgl_penilaian->setDate(r.tgl_penilaian);
            d->tgl_exp_stnk->setDate(SystemDate);
            d->tgl_exp_pajak->setDate(SystemDate);
        } else if (!r.agunan_id.isEmpty()) {
            if (const auto stored = ReadRecord(r.kode_kantor, r.agunan_id)) {
                d->load(*stored);
                result.previous_id = stored->agunan_id;
            }
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return result;
    }
    if (r.mode == CollateralEntryRequest::Mode::View)
        d->makeViewOnly();
    else if (r.mode == CollateralEntryRequest::Mode::Correct)
        d->bt_save->setEnabled(r.saveEnabled);
    d->setTag(0);
    ExecModal(*d);
    result.saved = d->Tag() == 2;
    result.kode_kantor = entryui::KeyOf(d->cb_kantor);
    result.agunan_id = d->agunan_id->text().trimmed();
    return result;
}

std::optional<CollateralPick> pick(QWidget* owner, const QString& where2, const QString& account)
{
    auto p = std::make_unique<Tfr_DaftarAgunan>(owner);
    p->MyQAgunan.setMacro(QStringLiteral("WHERE2"), where2);
    AgunanPickerAccount = account;
    p->bt_Pilih->show();
    p->setTag(0);
    ExecModal(*p);
    if (p->Tag() != 2 || p->MyQAgunan.isEmpty())
        return std::nullopt;
    return CollateralPick{p->MyQAgunan.text(QStringLiteral("agunan_id")).trimmed(),
                          p->MyQAgunan.text(QStringLiteral("kode_kantor")).trimmed(),
                          p->MyQAgunan.text(QStringLiteral("verifikasi")).trimmed()};
}

void openCustodyRegister(QWidget* owner)
{
    auto custody = std::make_unique<Tfr_TransaksiAssetDokumen2>(owner);
    ExecModal(*custody);
}

}  // namespace

void RegisterCollateralMenuCommands()
{
    MenuCommand master = ScreenMenuCommand<Tfr_MasterDataAgunan>("Mfr_MasterDataAgunan");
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
    search.prepare = [](QDialog& screen) { static_cast<Tfr_DaftarAgunan&>(screen).bt_Pilih->hide(); };
    RegisterMenuCommand(search);

    RegisterMenuCommand(registerCommand("Mfr_TransaksiAssetDokumen2", "Entry Asset Dokumen", false));
    RegisterMenuCommand(registerCommand("Mfr_ViewAssetDokumen2", "View Asset Dokumen", true));

    CollateralDialogs& hooks = CollateralDialogHooks();
    hooks.entry = openEntry;
    hooks.pick = pick;
    hooks.custodyRegister = openCustodyRegister;
    hooks.nextId = [](const QString& office, const QString& kind, const QDate& date) { return NextAgunanId(office, kind, date); };
}
