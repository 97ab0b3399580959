#include "reports/menu/ReportsMenu.h"

#include "core/MenuCommands.h"
#include "reports/assets/AssetReports.h"
#include "reports/interbank/BorrowingReports.h"
#include "reports/ledger/DailyStatement.h"
#include "reports/ledger/LapInternalAccounting.h"
#include "reports/loan/LapNominatifKredit.h"
#include "reports/loan/LapNominatifKreditABSS.h"
#include "reports/loan/LapNominatifKreditPPAPWD.h"
#include "reports/loan/LapNominatifKreditPPAPDB.h"
#include "reports/loan/LapNPL.h"
#include "reports/loan/DataNasabahCair.h"
#include "reports/loan/LapAngsuranKredit.h"
#include "reports/loan/LapAngsuranKreditPelunasan.h"
#include "reports/loan/LapAssetDokumen2.h"
#include "reports/loan/LapKreditBatal.h"
#include "reports/loan/LapKreditFollowUpRO.h"
#include "reports/loan/LapNominatifAgunanKredit.h"
#include "reports/loan/LapOutstandingJaminan.h"
#include "reports/loan/LapRealisasiKredit.h"
#include "reports/loan/LapRealisasiKreditAO.h"
#include "reports/loan/LapRealisasiKreditSHM.h"
#include "reports/loan/LapRealisasiMB.h"
#include "reports/loan/LapKreditLunas.h"
#include "reports/loan/LapNasabahKreditLunas.h"
#include "reports/loan/LaporanCKPNKolektif.h"
#include "reports/loan/LapPastdueKredit.h"
#include "reports/loan/LapPastdueKreditDetailAlamat.h"
#include "reports/loan/LapCollectionRatio.h"
#include "reports/loan/LapPembayaranKreditDetail.h"
#include "reports/loan/LapPencairanSummaries.h"
#include "reports/loan/LapTagihanPelunasanFollowUp.h"
#include "reports/loan/LapNasabahTerbesarAktif.h"
#include "reports/loan/LapPendapatanBunga.h"
#include "reports/loan/LapRiwayatKredit.h"
#include "reports/loan/LapRiwayatKreditAsuransi.h"
#include "reports/loan/LapSeporaCashBack.h"
#include "reports/loan/LapTitipanNasabah.h"
#include "reports/loan/LapTransaksiKredit.h"
#include "reports/loan/LapTransaksiPerpanjanganPTAB.h"
#include "reports/ledger/LapTutupHari.h"
#include "reports/security/LapOtorisasi.h"
#include "reports/security/LapRekapSMS.h"
#include "reports/cash/LapNominatifCashAdvance.h"
#include "reports/cash/LapTransaksiRFF.h"
#include "reports/funding/DepositReports.h"
#include "reports/funding/LapNominatifTabungan.h"
#include "reports/funding/SavingsReports.h"
#include "reports/accounting/LapNeracaHarianArsip.h"
#include "reports/ledger/LapLabaRugiHarianArsip.h"
#include "reports/loan/WriteOffReports.h"
#include "reports/interbank/PlacementReports.h"

void RegisterReportsMenuCommands()
{
    MenuCommand listing = ScreenMenuCommand<Tfr_LapNominatifKredit>("Mfr_LapNominatifKredit");
    listing.registeredName = QStringLiteral("Laporan Nominatif Kredit");
    listing.modal = false;
    RegisterMenuCommand(listing);
    // Kredit Bank ABSS: the same listing over the asset-buying programme's loans.
    MenuCommand abss = ScreenMenuCommand<Tfr_LapNominatifKreditABSS>("Mfr_LapNominatifKreditABSS");
    abss.registeredName = QStringLiteral("Laporan Nominatif Kredit ABSS");
    abss.modal = false;
    RegisterMenuCommand(abss);
    // Kredit > Laporan Kredit: the loan-loss provisions, shown beside the menu.
    MenuCommand provision = ScreenMenuCommand<Tfr_LapNominatifKreditPPAPWD>("Mfr_LapNominatifKreditPPAPWD");
    provision.registeredName = QStringLiteral("Laporan Nominatif PPAPWD Kredit");
    provision.modal = false;
    RegisterMenuCommand(provision);
    // Kredit > Laporan Kredit > Nominatif PPAPDB Kredit: the PD/LGD
    // provisions of the daily snapshot, shown beside the menu.
    MenuCommand provisionPd = ScreenMenuCommand<Tfr_LapNominatifKreditPPAPDB>("Mfr_LapNominatifKreditPPAPDB");
    provisionPd.registeredName = QStringLiteral("Laporan Nominatif PPAPDB Kredit");
    provisionPd.modal = false;
    RegisterMenuCommand(provisionPd);
    // Kredit > Laporan Kredit > Nasabah Kredit FollowUp RO.
    MenuCommand followUpRo = ScreenMenuCommand<Tfr_LapKreditFollowUpRO>("Mfr_LapKreditFollowUpRO");
    followUpRo.registeredName = QStringLiteral("Laporan Nasabah Kredit FollowUp RO");
    RegisterMenuCommand(followUpRo);
    // Kredit > Laporan Kredit > Nominatif Agunan Kredit, shown beside the menu.
    MenuCommand collateral = ScreenMenuCommand<Tfr_LapNominatifAgunanKredit>("Mfr_LapNominatifAgunanKredit");
    collateral.registeredName = QStringLiteral("Laporan Nominatif Agunan Kredit");
    collateral.modal = false;
    RegisterMenuCommand(collateral);
    // Kredit > Laporan Kredit > Rekap Nominatif Jaminan, shown beside the menu.
    MenuCommand recap = ScreenMenuCommand<Tfr_LapRekapNominatifJaminan>("Mfr_LapRekapNominatifJaminan");
    recap.registeredName = QStringLiteral("Laporan Rekap Nominatif Jaminan");
    recap.modal = false;
    RegisterMenuCommand(recap);
    // Kredit > Laporan Kredit > Angsuran Kredit.
    MenuCommand instalments = ScreenMenuCommand<Tfr_LapAngsuranKredit>("Mfr_LapAngsuranKredit");
    instalments.registeredName = QStringLiteral("Laporan Angsuran Kredit");
    RegisterMenuCommand(instalments);
    // Kredit > Laporan Kredit > Pelunasan Kredit.
    MenuCommand payoffs = ScreenMenuCommand<Tfr_LapAngsuranKreditPelunasan>("Mfr_LapAngsuranKreditPelunasan");
    payoffs.registeredName = QStringLiteral("Laporan Pelunasan Kredit");
    RegisterMenuCommand(payoffs);
    // Kredit > Aset Dokumen > Laporan Asset Dokumen.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapAssetDokumen2>("Mfr_LapAssetDokumen2"));
    // Kredit > Laporan Kredit > Realisasi Kredit.
    MenuCommand disbursements = ScreenMenuCommand<Tfr_LapRealisasiKredit>("Mfr_LapRealisasiKredit");
    disbursements.registeredName = QStringLiteral("Laporan Realisasi Kredit");
    RegisterMenuCommand(disbursements);
    // Kredit > Laporan Kredit > Transaksi Kredit.
    MenuCommand transactions = ScreenMenuCommand<Tfr_LapTransaksiKredit>("Mfr_LapTransaksiKredit");
    transactions.registeredName = QStringLiteral("Laporan Transaksi Kredit");
    RegisterMenuCommand(transactions);
    // Kredit > Laporan Kredit > Realisasi Kredit SHM.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapRealisasiKreditSHM>("Mfr_LapRealisasiKreditSHM"));
    // Kredit > Laporan Kredit > Realisasi Kredit Per AO.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapRealisasiKreditAO>("Mfr_LapRealisasiKreditAO"));
    // Kredit > Laporan Kredit > Pembatalan Pencairan.
    MenuCommand cancelled = ScreenMenuCommand<Tfr_lap_kredit_batal>("Mfr_lap_kredit_batal");
    cancelled.registeredName = QStringLiteral("Laporan Pembatalan Pencairan");
    RegisterMenuCommand(cancelled);
    // Kredit > Laporan Kredit > Realisasi Kredit MB.
    MenuCommand partners = ScreenMenuCommand<Tfr_LapRealisasiMB>("Mfr_LapRealisasiMB");
    partners.registeredName = QStringLiteral("Laporan Realisasi Kredit MB");
    RegisterMenuCommand(partners);
    // Kredit > Cetak Berkas > Cetak Data Nasabah Cair.
    MenuCommand sheet = ScreenMenuCommand<Tfr_DataNasabahCair>("Mfr_DataNasabahCair");
    sheet.registeredName = QStringLiteral("Cetak Data Nasabah Cair");
    RegisterMenuCommand(sheet);
    // Kredit > Laporan Collection Kredit > NPL OJK.
    MenuCommand npl = ScreenMenuCommand<Tfr_LapNPL>("Mfr_LapNPL");
    npl.registeredName = QStringLiteral("Laporan NPL");
    RegisterMenuCommand(npl);
    // Kredit > Laporan Kredit > Kredit Lunas.
    MenuCommand paidOff = ScreenMenuCommand<Tfr_LapKreditLunas>("Mfr_LapKreditLunas");
    paidOff.registeredName = QStringLiteral("Laporan Kredit Lunas");
    RegisterMenuCommand(paidOff);
    // Kredit > Laporan Kredit > Nasabah Kredit Lunas.
    MenuCommand paidOffCustomers = ScreenMenuCommand<Tfr_LapNasabahKreditLunas>("Mfr_LapNasabahKreditLunas");
    paidOffCustomers.registeredName = QStringLiteral("Laporan Nasabah Kredit Lunas");
    RegisterMenuCommand(paidOffCustomers);
    // Kredit > Laporan Kredit > CKPN Kolektif: the collective impairment workbook.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LaporanCKPNKolektif>("Mfr_LaporanCKPNKolektif"));
    // Kredit > Laporan Collection Kredit > Pastdue Kredit.
    MenuCommand pastdue = ScreenMenuCommand<Tfr_LapPastdueKredit>("Mfr_LapPastdueKredit");
    pastdue.registeredName = QStringLiteral("Laporan Pastdue Kredit");
    RegisterMenuCommand(pastdue);
    // ... > Pastdue Kredit (Detail Pokok dan Bunga), Pastdue Kredit (Alamat).
    MenuCommand pastdueDetail = ScreenMenuCommand<Tfr_LapPastdueKreditDetail>("Mfr_LapPastdueKreditDetail");
    pastdueDetail.registeredName = QStringLiteral("Laporan Pastdue Kredit (Detail Pokok dan Bunga)");
    RegisterMenuCommand(pastdueDetail);
    MenuCommand pastdueAlamat = ScreenMenuCommand<Tfr_LapPastdueKreditAlamat>("Mfr_LapPastdueKreditAlamat");
    pastdueAlamat.registeredName = QStringLiteral("Laporan Pastdue Kredit (Alamat)");
    RegisterMenuCommand(pastdueAlamat);
    // ... > Collection Ratio.
    MenuCommand collectionRatio = ScreenMenuCommand<Tfr_LapCollectionRatio>("Mfr_LapCollectionRatio");
    collectionRatio.registeredName = QStringLiteral("Laporan Collection Ratio");
    RegisterMenuCommand(collectionRatio);
    // ... > Tagihan dan Pembayaran.
    MenuCommand billedAndPaid = ScreenMenuCommand<Tfr_LapPembayaranKreditDetail>("Mfr_LapPembayaranKreditDetail");
    billedAndPaid.registeredName = QStringLiteral("Laporan Tagihan dan Pembayaran");
    RegisterMenuCommand(billedAndPaid);
    // Kredit > Laporan Kredit > Pencairan, Tagihan dan Pembayaran; Pencairan dan Pembayaran.
    MenuCommand sixMonths = ScreenMenuCommand<Tfr_LapPencairanTagihanPembayaran>("Mfr_LapPencairanTagihanPembayaran");
    sixMonths.registeredName = QStringLiteral("Pencairan, Tagihan dan Pembayaran");
    RegisterMenuCommand(sixMonths);
    MenuCommand journals = ScreenMenuCommand<Tfr_LapPencairanPembayaran>("Mfr_LapPencairanPembayaran");
    journals.registeredName = QStringLiteral("Laporan Pencairan dan Pembayaran");
    RegisterMenuCommand(journals);
    // ... > Tagihan dan Pelunasan; Nasabah FollowUp dan Lunas.
    MenuCommand officerBills = ScreenMenuCommand<Tfr_lap_tagihan_pelunasan>("Mfr_lap_tagihan_pelunasan");
    officerBills.registeredName = QStringLiteral("Laporan Tagihan dan Pelunasan");
    RegisterMenuCommand(officerBills);
    MenuCommand followUp = ScreenMenuCommand<Tfr_LapNasabahFollowup_Lunas>("Mfr_LapNasabahFollowup_Lunas");
    followUp.registeredName = QStringLiteral("Laporan Nasabah FollowUp dan Lunas");
    RegisterMenuCommand(followUp);
    // ... > Nasabah Kredit Terbesar; Nasabah Kredit Aktif.
    MenuCommand largest = ScreenMenuCommand<Tfr_lap_nasabah_terbesar>("Mfr_lap_nasabah_terbesar");
    largest.registeredName = QStringLiteral("Laporan Nasabah Kredit Terbesar");
    largest.modal = false;
    RegisterMenuCommand(largest);
    MenuCommand active = ScreenMenuCommand<Tfr_lap_nasabah_aktif>("Mfr_lap_nasabah_aktif");
    active.registeredName = QStringLiteral("Laporan Nasabah Kredit Aktif");
    active.modal = false;
    RegisterMenuCommand(active);
    // ... > Pendapatan Bunga.
    MenuCommand income = ScreenMenuCommand<Tfr_LapPendapatanBunga>("Mfr_LapPendapatanBunga");
    income.registeredName = QStringLiteral("Pendapatan Bunga");
    RegisterMenuCommand(income);
    MenuCommand sms = ScreenMenuCommand<Tfr_LapRekapSMS>("Mfr_LapRekapSMS");
    sms.registeredName = QStringLiteral("Laporan Rekap SMS");
    RegisterMenuCommand(sms);
    // Akuntansi > Audit Trail > Lap. Otorisasi.
    RegisterAuthorisationLogCommand();
    RegisterAssetReportCommands();
    MenuCommand history = ScreenMenuCommand<Tfr_LapRiwayatKredit>("Mfr_LapRiwayatKredit");
    history.registeredName = QStringLiteral("Riwayat Kredit");
    history.modal = false;
    history.prepare = [](QDialog& screen) { static_cast<Tfr_LapRiwayatKredit&>(screen).setViewOnly(false); };
    RegisterMenuCommand(history);
    // The same screen, its previews for reading only.
    MenuCommand preview = ScreenMenuCommand<Tfr_LapRiwayatKredit>("Mfr_LapRiwayatKreditPreviewOnly");
    preview.registeredName = QStringLiteral("Riwayat Kredit (Preview Only)");
    preview.modal = false;
    preview.prepare = [](QDialog& screen) { static_cast<Tfr_LapRiwayatKredit&>(screen).setViewOnly(true); };
    RegisterMenuCommand(preview);
    RegisterLoanHistoryOpener();
    // The history in the insurance layouts, shown beside the menu too.
    MenuCommand insured = ScreenMenuCommand<Tfr_LapRiwayatKreditAsuransi>("Mfr_LapRiwayatKreditAsuransi");
    insured.registeredName = QStringLiteral("Riwayat Kredit Asuransi");
    insured.modal = false;
    RegisterMenuCommand(insured);
    // Kredit > Sepora Cash Back: the cash-back promotion's register.
    MenuCommand cashBack = ScreenMenuCommand<Tfr_LapSeporaCashBack>("Mfr_LapSeporaCashBack");
    cashBack.registeredName = QStringLiteral("Laporan Sepora Cash Back");
    RegisterMenuCommand(cashBack);
    RegisterDailyStatementCommands();
    // Akuntansi > Laporan Internal Akuntansi.
    RegisterInternalAccountingCommand();
    RegisterClosingLogCommand();
    // Teller > Teller Titipan: the funds held of a period.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapTitipanNasabah>("Mfr_LapTitipanNasabah"));
    // The term extensions of a period (its right registered as "Laporan Perpanjangan Kredit").
    MenuCommand extensions = ScreenMenuCommand<Tfr_LapTransaksiPerpanjanganPTAB>("Mfr_LapTransaksiPerpanjanganPTAB");
    extensions.registeredName = QStringLiteral("Laporan Perpanjangan Kredit");
    RegisterMenuCommand(extensions);
    // Akuntansi > Laporan Cash Advance: the advances still open at a date.
    MenuCommand advances = ScreenMenuCommand<Tfr_LapNominatifCashAdvance>("Mfr_LapNominatifCashAdvance");
    advances.registeredName = QStringLiteral("Laporan Cash Advance");
    RegisterMenuCommand(advances);
    // Akuntansi > Laporan Request For Funding: the funding-request lines of a period.
    MenuCommand rff = ScreenMenuCommand<Tfr_LapTransaksiRFF>("Mfr_LapTransaksiRFF");
    rff.registeredName = QStringLiteral("Laporan Transaksi RFF");
    RegisterMenuCommand(rff);
    // Antar Bank > Pinjaman Yang Diterima: the borrowings' reports.
    RegisterBorrowingReportCommands();
    RegisterPlacementReportCommands();
    // The funding listings and the daily profit and loss from the archive.
    RegisterFundingListingCommands();
    RegisterDepositReportCommands();
    // The savings and customer reports, and the statement's opener.
    RegisterSavingsReportCommands();
    RegisterArchiveStatementCommands();
    // Akuntansi > Laporan Akuntansi: the accounting statements and reports.
    RegisterAccountingReportCommands();
    // Kredit > Laporan Kredit: the accrual and amortisation reports and those
    // of written-off and claim-cancelled loans.
    RegisterLoanReportCommands();
}
