// The menu commands of the accounting reports (Akuntansi > Laporan Akuntansi).
#include "core/MenuCommands.h"
#include "reports/accounting/JurnalUmumArsip.h"
#include "reports/accounting/LapATMR.h"
#include "reports/accounting/LapArusKas.h"
#include "reports/accounting/LapBukuBesarPembantuArsip.h"
#include "reports/accounting/LapLabaRugiHarianComparatif.h"
#include "reports/accounting/LapNeracaHarianArsip.h"
#include "reports/accounting/LapNeracaHarianComparatif.h"
#include "reports/accounting/LapLabaRugiBI.h"
#include "reports/accounting/LapNeracaBI.h"
#include "reports/accounting/LapPembatalanTransaksi.h"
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
