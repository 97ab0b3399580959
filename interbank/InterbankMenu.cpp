#include "interbank/InterbankMenu.h"

#include "core/MenuCommands.h"
#include "interbank/BrowseTransaksiABAKolektif.h"
#include "interbank/DefinisiIntegrasiABA.h"
#include "interbank/DefinisiIntegrasiPinjamanYgDiterima.h"
#include "interbank/MasterDataPinjamanYgDiterima.h"
#include "interbank/TransaksiAccrualABPBMHD.h"
#include "interbank/TransaksiAmortisasiProvisiPinjamanYgDiterima.h"
#include "interbank/TransaksiABA.h"
#include "interbank/TransaksiABAKolektif.h"
#include "interbank/TransaksiAngsuranPinjamanYangDiterima.h"
#include "interbank/TransaksiPencairanPinjamanYangDiterima.h"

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
    verify.screenName = QStringLiteral("fr_MasterDataPinjamanYgDiterima");
    verify.prepare = [](QDialog& screen) { static_cast<Tfr_MasterDataPinjamanYgDiterima&>(screen).SetVerificationMode(); };
    RegisterMenuCommand(verify);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiAccrualABPBMHD>("Mfr_TransaksiAccrualABPBMHD"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiAmortisasiProvisiPinjamanYgDiterima>("Mfr_TransaksiAmortisasiProvisiPinjamanYgDiterima"));
    MenuCommand collective = ScreenMenuCommand<Tfr_TransaksiABAKolektif>("Mfr_TransaksiABAKolektif");
    collective.registeredName = QStringLiteral("Transaksi ABA");
    RegisterMenuCommand(collective);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BrowseTransaksiABAKolektif>("Mfr_BrowseTransaksiABAKolektif"));
}
