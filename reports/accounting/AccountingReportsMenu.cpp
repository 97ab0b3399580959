// The menu commands of the accounting reports (Akuntansi > Laporan Akuntansi).
#include "core/Guards.h"
#include "core/MenuCommands.h"
#include "core/WuxosoftVAR.h"
#include "reports/accounting/JurnalUmumArsip.h"
#include "reports/accounting/LapATMR.h"
#include "reports/accounting/LapArusKas.h"
#include "reports/accounting/LapBukuBesarPembantu.h"
#include "reports/accounting/LapBukuBesarPembantuArsip.h"
#include "reports/accounting/LapJurnalTransaksi.h"
#include "reports/accounting/LapLabaRugiHarianComparatif.h"
#include "reports/accounting/LapNeracaHarianArsip.h"
#include "reports/accounting/LapNeracaHarianComparatif.h"
#include "reports/accounting/LapLabaRugiBI.h"
#include "reports/accounting/LapNeracaBI.h"
#include "reports/accounting/LapPembatalanTransaksi.h"
#include "reports/accounting/LapRekapKasir.h"
#include "reports/accounting/LapSaldoKasPerTeller.h"
#include "reports/accounting/Rekap_KasKecil.h"
#include "reports/accounting/ReprintValidasi.h"

void RegisterAccountingReportCommands()
{
    MenuCommand archive = ScreenMenuCommand<Tfr_LapNeracaHarianArsip>("Mfr_LapNeracaHarianArsip");
    archive.registeredName = QStringLiteral("Laporan Neraca Harian Arsip");
    archive.modal = false;
    RegisterMenuCommand(archive);
    MenuCommand comparative = ScreenMenuCommand<Tfr_LapNeracaHarianComparatif>("Mfr_LapNeracaHarianComparatif");
    comparative.registeredName = QStringLiteral("Laporan Neraca Harian Comparatif");
    comparative.modal = false;
    RegisterMenuCommand(comparative);
    MenuCommand profitLoss = ScreenMenuCommand<Tfr_LapLabaRugiHarianComparatif>("Mfr_LapLabaRugiHarianComparatif");
    profitLoss.registeredName = QStringLiteral("Laporan Laba Rugi Harian Comparatif");
    profitLoss.modal = false;
    RegisterMenuCommand(profitLoss);
    // Akuntansi > Jurnal Umum Arsip: shown modally on the business date.
    MenuCommand journal = ScreenMenuCommand<Tfr_JurnalUmumArsip>("Mfr_JurnalUmumArsip");
    journal.registeredName = QStringLiteral("Jurnal Umum Arsip");
    RegisterMenuCommand(journal);
    // Akuntansi > Buku Besar Harian Pembantu Arsip: shown modally.
    MenuCommand ledger = ScreenMenuCommand<Tfr_LapBukuBesarPembantuArsip>("Mfr_LapBukuBesarPembantuArsip");
    ledger.registeredName = QStringLiteral("Laporan Buku Besar Harian Pembantu Arsip");
    RegisterMenuCommand(ledger);
    // "CAMEL": shown modally.
    MenuCommand atmr = ScreenMenuCommand<Tfr_LapATMR>("Mfr_LapATMR");
    atmr.registeredName = QStringLiteral("Laporan ATMR");
    RegisterMenuCommand(atmr);
    // Both hidden in the menu as it is first built; shown modally.
    MenuCommand recap = ScreenMenuCommand<Tfr_LapArusKasRekap>("Mfr_LapArusKasRekap");
    recap.registeredName = QStringLiteral("Laporan Arus Kas (Rekap)");
    RegisterMenuCommand(recap);
    MenuCommand byAccount = ScreenMenuCommand<Tfr_LapArusKasPerkiraan>("Mfr_LapArusKasPerkiraan");
    byAccount.registeredName = QStringLiteral("Laporan Arus Kas (Perkiraan)");
    RegisterMenuCommand(byAccount);
    // Akuntansi > Audit Trail.
    MenuCommand cancellations = ScreenMenuCommand<Tfr_LapPembatalanTransaksi>("Mfr_LapPembatalanTransaksi");
    cancellations.registeredName = QStringLiteral("Laporan Pembatalan Transaksi");
    RegisterMenuCommand(cancellations);

    // Teller > cash recaps. "Rekap Kasir" is refused while the teller cash
    // close is on and the day's cash is not closed yet (the guard says so).
    MenuCommand cashier = ScreenMenuCommand<Tfr_LapRekapKasir>("Mfr_LapRekapKasir");
    cashier.registeredName = QStringLiteral("Laporan Rekap Kasir");
    cashier.precheck = [] { return !CheckCashClosingState(LoginKodeKantor, 2, 1, SystemDate); };
    RegisterMenuCommand(cashier);
    MenuCommand pettyCash = ScreenMenuCommand<Tfr_Rekap_KasKecil>("Mfr_Rekap_KasKecil");
    pettyCash.registeredName = QStringLiteral("Laporan Rekap Kas Kecil");
    RegisterMenuCommand(pettyCash);
    MenuCommand tellerCash = ScreenMenuCommand<Tfr_LapSaldoKasPerTeller>("Mfr_LapSaldoKasPerTeller");
    tellerCash.registeredName = QStringLiteral("Laporan Saldo Kas Per Teller");
    RegisterMenuCommand(tellerCash);
    // The daily listings of the live journal: the journal lines shown
    // non-modally, the subsidiary ledger modally.
    MenuCommand journalLines = ScreenMenuCommand<Tfr_LapJurnalTransaksi>("Mfr_LapJurnalTransaksi");
    journalLines.registeredName = QStringLiteral("Laporan Jurnal Transaksi");
    journalLines.modal = false;
    RegisterMenuCommand(journalLines);
    MenuCommand dailyLedger = ScreenMenuCommand<Tfr_LapBukuBesarPembantu>("Mfr_LapBukuBesarPembantu");
    dailyLedger.registeredName = QStringLiteral("Laporan Buku Besar Harian Pembantu");
    RegisterMenuCommand(dailyLedger);
    // Teller > Reprint Validasi (shown modally) and the regulator-layout
    // statements (hidden in the menu as it is first built).
    MenuCommand reprint = ScreenMenuCommand<Tfr_ReprintValidasi>("Mfr_ReprintValidasi");
    reprint.registeredName = QStringLiteral("Reprint Validasi");
    RegisterMenuCommand(reprint);
    MenuCommand regulatorSheet = ScreenMenuCommand<Tfr_LapNeracaBI>("Mfr_LapNeracaBI");
    regulatorSheet.registeredName = QStringLiteral("Laporan Neraca Pendukung BI");
    RegisterMenuCommand(regulatorSheet);
    MenuCommand regulatorProfitLoss = ScreenMenuCommand<Tfr_LapLabaRugiBI>("Mfr_LapLabaRugiBI");
    regulatorProfitLoss.registeredName = QStringLiteral("Laporan Laba Rugi Pendukung BI");
    RegisterMenuCommand(regulatorProfitLoss);
}
