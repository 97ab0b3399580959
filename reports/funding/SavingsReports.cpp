/*
 * Connects menu keys to report windows, with one registration call per screen. The template helper
 * builds the command for a window class, adds its registered name and modal flag, and passes it on
 * to the menu registry. No window is named by more than one call, and the savings statement also
 * has an opener registered beside its command.
 */
#include "reports/funding/SavingsReports.h"

#include "core/MenuCommands.h"
#include "reports/funding/DaftarNasabahExpiredKTP.h"
#include "reports/funding/LapBlokirTabungan.h"
#include "reports/funding/LapNominatifKodya.h"
#include "reports/funding/LapProfileFasilitasNasabah.h"
#include "reports/funding/LapNominatifSimpananLPS.h"
#include "reports/funding/LaporanDaftarNasabah.h"
#include "reports/funding/LapRekapTransaksiTabungan.h"
#include "reports/funding/LapRekeningKoranTabungan.h"
#include "reports/funding/LapRekeningKoranTabunganArsip.h"
#include "reports/funding/LapTransaksiBSS.h"
#include "reports/funding/LapTransaksiTabungan.h"

namespace {

// Screen appears in no parameter, so each call must name the window class explicitly. The key and
// the class are not checked against each other here: a mismatched pair would still compile and tie
// the key to the wrong window.
template <class Screen>
void registerScreen(const char* key, const char* rightName, bool modal)
{
    // The name is read as Latin-1, so a literal with characters outside that set would come out
    // garbled.
    MenuCommand command = ScreenMenuCommand<Screen>(key);
    command.registeredName = QString::fromLatin1(rightName);
    command.modal = modal;
    RegisterMenuCommand(command);
}

}  // namespace

// By the pattern kept here, a key is the class name with its leading T replaced by M. The last
// argument decides whether the command is modal, so it has to be chosen anew for each added
// screen.
void RegisterSavingsReportCommands()
{
    // Tabungan > Rekening Koran Tabungan.
    registerScreen<Tfr_LapRekeningKoranTabungan>("Mfr_LapRekeningKoranTabungan", "Laporan Rekening Koran Tabungan", false);
    RegisterSavingsStatementOpener();
    registerScreen<Tfr_LapRekeningKoranTabunganArsip>("Mfr_LapRekeningKoranTabunganArsip", "Laporan Rekening Koran Tabungan Arsip",
                                                     false);
    // Tabungan > Laporan Tabungan.
    registerScreen<Tfr_LapTransaksiTabungan>("Mfr_LapTransaksiTabungan", "Laporan Transaksi Tabungan", true);
    registerScreen<Tfr_LapRekapTransaksiTabungan>("Mfr_LapRekapTransaksiTabungan", "Laporan Transaksi Tabungan - Rekap", true);
    registerScreen<Tfr_LapBlokirTabungan>("Mfr_LapBlokirTabungan", "Laporan Transaksi Blokir Tabungan", true);
    registerScreen<Tfr_LapNominatifTabunganKodya>("Mfr_LapNominatifTabunganKodya", "Laporan Nominatif Tabungan Kodya", false);
    // Deposito > Laporan Deposito.
    registerScreen<Tfr_LapNominatifDepositoKodya>("Mfr_LapNominatifDepositoKodya", "Laporan Nominatif Deposito Kodya", false);
    registerScreen<Tfr_LapTransaksiBSS>("Mfr_LapTransaksiBSS", "Laporan Transaksi Tabungan BSS", true);
    // The accounting reports' "Simpanan LPS".
    // Laporan CS > Daftar Nasabah Aktif.
    registerScreen<Tfr_LaporanDaftarNasabah>("Mfr_LaporanDaftarNasabah", "Laporan Daftar Nasabah Aktif", true);
    // Open beside the other screens; chosen again, the open list comes back.
    // CS > Profile Fasilitas Nasabah.
    registerScreen<Tfr_LapProfileFasilitasNasabah>("Mfr_LapProfileFasilitasNasabah", "Profile Fasilitas Nasabah", true);
    // Registered as not modal, unlike the entries just before and after it.
    registerScreen<Tfr_DaftarNasabahExpiredKTP>("Mfr_DaftarNasabahExpiredKTP", "Daftar Nasabah Expired KTP", false);
    registerScreen<Tfr_LapNominatifSimpananLPS>("Mfr_LapNominatifSimpananLPS", "Laporan Nominatif Simpanan LPS", true);
}
