#include "channels/ChannelsMenu.h"

#include "channels/EntryTransaksiMVA.h"
#include "channels/KirimDataAbsensiATT2008.h"
#include "channels/LapAbsensiKaryawan.h"
#include "core/MenuCommands.h"

void RegisterChannelsMenuCommands()
{
    MenuCommand c = ScreenMenuCommand<Tfr_EntryTransaksiMVA>("Mfr_EntryTransaksiMVA");
    c.prepare = [](QDialog& screen) {
        auto& f = static_cast<Tfr_EntryTransaksiMVA&>(screen);
        f.setWindowTitle(QStringLiteral("Upload Transaksi MVA"));
        f.sLabelCaption->setText(QStringLiteral("Upload Transaksi MVA"));
    };
    RegisterMenuCommand(c);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapAbsensiKaryawan>("Mfr_LapAbsensiKaryawan"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_KirimDataAbsensiATT2008>("Mfr_KirimDataAbsensiATT2008"));
}
