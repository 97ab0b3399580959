/*
 * Registers the commands that open the interbank screens, tying each menu key to the dialog class
 * it opens. Most commands go straight from ScreenMenuCommand to RegisterMenuCommand; the others
 * are kept in a local variable first, given their own names or a prepare hook, and then
 * registered. The two verification commands reuse the browser classes of the ordinary master
 * commands, and their hook switches the opened screen to verification mode.
 */
#include "interbank/InterbankMenu.h"

#include "core/MenuCommands.h"
#include "interbank/BrowseTransaksiABA.h"
#include "interbank/BrowseTransaksiABAKolektif.h"
#include "interbank/DefinisiIntegrasiABA.h"
#include "interbank/DefinisiIntegrasiPinjamanYgDiterima.h"
#include "interbank/MasterDataABA.h"
#include "interbank/MasterDataPinjamanYgDiterima.h"
#include "interbank/TransaksiAccrualABAPYAD.h"
#include "interbank/TransaksiAccrualABPBMHD.h"
#include "interbank/TransaksiAmortisasiProvisiPinjamanYgDiterima.h"
#include "interbank/TransaksiABA.h"
#include "interbank/TransaksiABAKolektif.h"
#include "interbank/TransaksiAngsuranPinjamanYangDiterima.h"
#include "interbank/TransaksiPencairanPinjamanYangDiterima.h"

// A local command is filled in completely before RegisterMenuCommand gets it, because the variable
// ends with this function and nothing here touches the command again.
void RegisterInterbankMenuCommands()
{
    RegisterMenuCommand(ScreenMenuCommand<Tfr_DefinisiIntegrasiABA>("Mfr_DefinisiIntegrasiABA"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiABA>("Mfr_TransaksiABA"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiPencairanPinjamanYangDiterima>("Mfr_TransaksiPencairanPinjamanYangDiterima"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiAngsuranPinjamanYangDiterima>("Mfr_TransaksiAngsuranPinjamanYangDiterima"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_DefinisiIntegrasiPinjamanYgDiterima>("Mfr_DefinisiIntegrasiPinjamanYgDiterima"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_MasterDataPinjamanYgDiterima>("Mfr_MasterDataPinjamanYgDiterima"));
    // The verification opens the same browser under its own right key.
    MenuCommand verify = ScreenMenuCommand<Tfr_MasterDataPinjamanYgDiterima>("Mfr_VerifikasiMasterDataPinjamanYgDiterima");
    // The screen name is that of the ordinary master, without "Verifikasi", although the key above
    // is the verification's own.
    verify.screenName = QStringLiteral("fr_MasterDataPinjamanYgDiterima");
    // The hook receives a plain QDialog and the static_cast checks nothing, so its class must stay
    // the one given to ScreenMenuCommand above.
    verify.prepare = [](QDialog& screen) { static_cast<Tfr_MasterDataPinjamanYgDiterima&>(screen).SetVerificationMode(); };
    RegisterMenuCommand(verify);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiAccrualABPBMHD>("Mfr_TransaksiAccrualABPBMHD"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima>("Mfr_TransaksiAmortisasiProvisiPinjamanYgDiterima"));
    MenuCommand masterAba = ScreenMenuCommand<Tfr_MasterDataABA>("Mfr_MasterDataABA");
    masterAba.registeredName = QStringLiteral("Data Master Antar Bank Aktiva");
    RegisterMenuCommand(masterAba);
    MenuCommand verifyAba = ScreenMenuCommand<Tfr_MasterDataABA>("Mfr_VerifikasiMasterDataABA");
    verifyAba.registeredName = QStringLiteral("Verifikasi Data Master Antar Bank Aktiva");
    verifyAba.screenName = QStringLiteral("fr_MasterDataABA");
    // As with the borrowing's verification, the cast and the template argument have to change
    // together.
    verifyAba.prepare = [](QDialog& screen) { static_cast<Tfr_MasterDataABA&>(screen).SetVerificationMode(); };
    RegisterMenuCommand(verifyAba);
    MenuCommand accrualAba = ScreenMenuCommand<Tfr_TransaksiAccrualABAPYAD>("Mfr_TransaksiAccrualABAPYAD");
    accrualAba.registeredName = QStringLiteral("Accrual ABA PYAD");
    RegisterMenuCommand(accrualAba);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BrowseTransaksiABA>("Mfr_BrowseTransaksiABA"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BatalTransaksiABA>("Mfr_BatalTransaksiABA"));
    MenuCommand collective = ScreenMenuCommand<Tfr_TransaksiABAKolektif>("Mfr_TransaksiABAKolektif");
    // This name is set by hand and does not follow the key, which ends in "Kolektif".
    collective.registeredName = QStringLiteral("Transaksi ABA");
    RegisterMenuCommand(collective);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BrowseTransaksiABAKolektif>("Mfr_BrowseTransaksiABAKolektif"));
}
