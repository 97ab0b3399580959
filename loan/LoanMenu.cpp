#include "loan/LoanMenu.h"

#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "loan/BatalTransaksiKredit.h"
#include "loan/KoreksiTransaksiAngsuranKredit.h"
#include "loan/TransaksiPerubahanJTTempoAngsuranKredit.h"
#include "loan/BrowseTransaksiKredit.h"
#include "loan/DefinisiIntegrasiKredit.h"
#include "loan/DefinisiProdukKredit.h"
#include "loan/MasterDataKredit.h"
#include "loan/SimulasiKredit.h"
#include "loan/TransaksiAccrualPYAD.h"
#include "loan/TransaksiAmortisasiProvisi.h"
#include "loan/TransaksiAngsuranKredit.h"
#include "loan/TransaksiBiayaPenanganan.h"
#include "loan/TransaksiHapusDendaKredit.h"
#include "loan/TransaksiPelunasanKredit.h"
#include "loan/TransaksiPembayaranAsuransi.h"
#include "loan/TransaksiPembayaranNotaris.h"
#include "loan/TransaksiRealisasiKredit.h"
#include "loan/TransaksiTitipanNasabah.h"
#include "loan/origination/CetakSPKPasar.h"
#include "loan/origination/CetakSPKTRZ.h"
#include "loan/origination/CetakSPKZQ.h"
#include "loan/origination/DataProspekTSS.h"
#include "loan/origination/JadwalSurvey.h"
#include "loan/origination/MasterDataMB.h"
#include "loan/origination/TransaksiNegatifList.h"
#include "core/ParamTable.h"
#include "loan/EntryPerpanjanganPTAB.h"
#include "loan/EntryRestrukturCovid19.h"
#include "loan/EarlyTermination.h"
#include "loan/pastduePTAB.h"
#include "loan/CetakSPDigital.h"
#include "loan/PerubahanRekeningTabunganKredit.h"
#include "loan/BrowseTransaksiBiayaPenanganan.h"
#include "loan/BrowseTransaksiPembayaranAsuransi.h"
#include "loan/BrowseTransaksiPembayaranNotaris.h"
#include "loan/BrowseTransaksiPembayaranProvisi.h"
#include "loan/TransaksiPembayaranInsentif.h"
#include "loan/TransaksiPembayaranProvisi.h"

#include <QAction>
#include "loan/Hapus_RekeningBatal.h"
#include "loan/PerubahanKodeKantor.h"
#include "loan/rek_non_autodebet.h"
#include "loan/TransaksiAutoDebetAngsuranKredit.h"
#include "loan/PerhitunganBungaPRK.h"
#include "loan/BungaPRK.h"
#include "loan/TransaksiAngsuranKreditWO.h"
#include "loan/MasterDataKreditTerminal.h"
#include "loan/MasterDataEIR.h"
#include "loan/CKPNIndividual.h"
#include "loan/CekPengembalianAccrual.h"

namespace {

enum class LoanBrowser { Work, PreviewOnly, Verification };

// "Data Master Kredit" in its three configurations: one browser, different
// buttons.
MenuCommand loanBrowserCommand(const char* item, const char* registeredName, LoanBrowser kind)
{
    MenuCommand c = ScreenMenuCommand<Tfr_MasterDataKredit>(item);
    c.registeredName = QString::fromLatin1(registeredName);
    c.screenName = QStringLiteral("fr_MasterDataKredit");
    c.prepare = [kind](QDialog& screen) {
        auto& f = static_cast<Tfr_MasterDataKredit&>(screen);
        f.setWindowTitle(QString());
        QPushButton* workButtons[] = {f.bt_bi, f.bt_keterangan, f.bt_reposting, f.bt_insert, f.bt_delete, f.bt_pyad};
        if (kind == LoanBrowser::Verification) {
            // Unverified loans only; the checker verifies, nobody changes.
            f.MyQKredit.setMacro(QStringLiteral("HAVING"), QStringLiteral("HAVING kr.verifikasi=0"));
            f.sLabelCaption->setText(QStringLiteral("Verifikasi Data Master Kredit"));
            for (QPushButton* b : workButtons)
                b->hide();
            f.bt_edit->hide();
            f.bt_verifikasi->show();
            return;
        }
        f.sLabelCaption->setText(QStringLiteral("Data Master Kredit"));
        // The history button follows the main menu's own history item.
        if (QWidget* menu = f.parentWidget())
            if (auto* history = menu->findChild<QAction*>(QStringLiteral("Mfr_LapRiwayatKredit"))) {
                f.MenuRiwayatKredit->setEnabled(history->isEnabled());
                f.MenuRiwayatKredit->setVisible(history->isVisible());
            }
        const bool work = kind == LoanBrowser::Work;
        for (QPushButton* b : workButtons)
            b->setVisible(work);
        f.bt_edit->show();
        f.bt_edit->setText(work ? QStringLiteral("Edit") : QStringLiteral("View"));
        f.bt_edit->setToolTip(f.bt_edit->text());
        f.bt_verifikasi->hide();
    };
    return c;
}

// A partner register item: one register screen, the item's kind and label.
MenuCommand partnerRegisterCommand(const char* item, const char* kind, const char* label)
{
    MenuCommand c = ScreenMenuCommand<Tfr_MasterDataMB>(item);
    c.screenName = QStringLiteral("fr_MasterDataMB");
    if (label)
        c.registeredName = QStringLiteral("Data Master ") + QString::fromLatin1(label);
    c.prepare = [kind, label](QDialog& screen) {
        auto& f = static_cast<Tfr_MasterDataMB&>(screen);
        const QString noun = label ? QString::fromLatin1(label)
                                   : GetParam(QStringLiteral("NAMA_KRE_KODE_GROUP5"), QStringLiteral("Kre Kode Group 5"));
        f.setWindowTitle(QStringLiteral("Data Master ") + noun);
        f.bt_pilih->hide();
        f.setKind(QString::fromLatin1(kind), QStringLiteral("Nama ") + noun);
        f.showCommunity(QLatin1String(kind) == QLatin1String("MK"));
        f.openKindList();
    };
    return c;
}

// Kredit > BO Kredit: the master of the loans in one terminal state, the
// only way in to its postings.
MenuCommand terminalMasterCommand(const char* item, const char* registeredName, loan::rules::TerminalState state)
{
    MenuCommand c;
    c.item = QString::fromLatin1(item);
    c.registeredName = QString::fromLatin1(registeredName);
    c.create = [state](QWidget* owner) -> QDialog* { return new Tfr_MasterDataKreditTerminal(state, owner); };
    c.prepare = [registeredName](QDialog& screen) {
        auto& f = static_cast<Tfr_MasterDataKreditTerminal&>(screen);
        f.setWindowTitle(QString::fromLatin1(registeredName));
        // The history button follows the main menu's own history item.
        if (QWidget* menu = f.parentWidget())
            if (auto* history = menu->findChild<QAction*>(QStringLiteral("Mfr_LapRiwayatKredit"))) {
                f.MenuRiwayatKredit->setEnabled(history->isEnabled());
                f.MenuRiwayatKredit->setVisible(history->isVisible());
            }
        for (QPushButton* b : {f.bt_insert, f.bt_view, f.bt_delete})
            b->setVisible(true);
    };
    return c;
}

}  // namespace

void RegisterLoanMenuCommands()
{
    RegisterMenuCommand(ScreenMenuCommand<Tfr_DefinisiIntegrasiKredit>("Mfr_DefinisiIntegrasiKredit"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_DefinisiProdukKredit>("Mfr_DefinisiProdukKredit"));
    // The simulation checks its right like every other item (fr_SimulasiKredit).
    RegisterMenuCommand(ScreenMenuCommand<Tfr_SimulasiKredit>("Mfr_SimulasiKredit"));
    RegisterMenuCommand(loanBrowserCommand("Mfr_MasterDataKredit", "Data Master Kredit", LoanBrowser::Work));
    RegisterMenuCommand(loanBrowserCommand("Mfr_MasterDataKreditPreviewOnly", "Data Master Kredit (Preview Only)",
                                           LoanBrowser::PreviewOnly));
    RegisterMenuCommand(loanBrowserCommand("Mfr_VerifikasiDataKredit", "Verifikasi Data Master Kredit",
                                           LoanBrowser::Verification));
    // Teller > Teller Kredit.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiAngsuranKredit>("Mfr_TransaksiAngsuranKredit"));
    MenuCommand disbursement = ScreenMenuCommand<Tfr_TransaksiRealisasiKredit>("Mfr_TransaksiRealisasiKredit");
    // The item's caption ends with a blank; the right is registered without it.
    disbursement.registeredName = QStringLiteral("Transaksi Kredit - Realisasi");
    RegisterMenuCommand(disbursement);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiPelunasanKredit>("Mfr_TransaksiPelunasanKredit"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiPembayaranNotaris>("Mfr_TransaksiPembayaranNotaris"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiPembayaranAsuransi>("Mfr_TransaksiPembayaranAsuransi"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiBiayaPenanganan>("Mfr_TransaksiBiayaPenanganan"));
    // Akuntansi > Proses Tutup Bulan (EOM).
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiAmortisasiProvisi>("Mfr_TransaksiAmortisasiProvisi"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiAccrualPYAD>("Mfr_TransaksiAccrualPYAD"));
    // The loan transaction browser.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BrowseTransaksiKredit>("Mfr_BrowseTransaksiKredit"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BatalTransaksiKredit>("Mfr_BatalTransaksiKredit"));
    // Kredit > Cetak Berkas: the agreement documents of a loan.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_CetakSPKTRZ>("Mfr_CetakSPKTRZ"));
    // The back-dated instalment.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_KoreksiTransaksiAngsuranKredit>("Mfr_KoreksiTransaksiAngsuranKredit"));
    // The instalment that moves the due dates.
    RegisterMenuCommand(
        ScreenMenuCommand<Tfr_TransaksiPerubahanJTTempoAngsuranKredit>("Mfr_TransaksiPerubahanJTTempoAngsuranKredit"));
    // Teller > Teller Titipan: money held for customers.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiTitipanNasabah>("Mfr_TransaksiTitipanNasabah"));
    // Teller > Teller Kredit: the authorised penalty waiver.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiHapusDendaKredit>("Mfr_TransaksiHapusDendaKredit"));
    // Master Kredit: the business-partner registers, one item per kind.
    RegisterMenuCommand(partnerRegisterCommand("Mfr_KreKodeGroup5", "MB", nullptr));
    RegisterMenuCommand(partnerRegisterCommand("Mfr_KreMitraMarketing", "MM", "Mitra Marketing"));
    RegisterMenuCommand(partnerRegisterCommand("Mfr_KreMitraUsaha", "MU", "Mitra Usaha"));
    RegisterMenuCommand(partnerRegisterCommand("Mfr_KreMitraFintech", "MF", "Mitra Fintech"));
    RegisterMenuCommand(partnerRegisterCommand("Mfr_KreMitraKomunitas", "MK", "Mitra Komunitas"));
    RegisterMenuCommand(partnerRegisterCommand("Mfr_KreMitraAgency", "MA", "Mitra Bisnis Agency"));
    RegisterMenuCommand(partnerRegisterCommand("Mfr_KreMGM", "MGM", "MGM"));
    // CS: the negative list, full and preview only (one browser).
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiNegatifList>("Mfr_TransaksiNegatifList"));
    MenuCommand negativePreview = ScreenMenuCommand<Tfr_TransaksiNegatifList>("Mfr_TransaksiNegatifListPreviewOnly");
    negativePreview.screenName = QStringLiteral("fr_TransaksiNegatifList");
    negativePreview.prepare = [](QDialog& screen) { static_cast<Tfr_TransaksiNegatifList&>(screen).setPreviewOnly(); };
    RegisterMenuCommand(negativePreview);
    // Kredit > BO Kredit: the repeat-order prospects (the heading carries the title).
    RegisterMenuCommand(ScreenMenuCommand<Tfr_DataProspekTSS>("Mfr_DataProspekTSS"));
    // Utility: the survey schedules, left open beside the other screens.
    MenuCommand surveys = ScreenMenuCommand<Tfr_JadwalSurvey>("Mfr_JadwalSurvey");
    surveys.modal = false;
    RegisterMenuCommand(surveys);
    // Kredit > Cetak Berkas: the documents of the ZQ and market-trader lines.
    MenuCommand zq = ScreenMenuCommand<Tfr_CetakSPKZQ>("Mfr_CetakSPKZQ");
    zq.registeredName = QStringLiteral("Cetak Berkas Kredit ZQ");
    RegisterMenuCommand(zq);
    MenuCommand pasar = ScreenMenuCommand<Tfr_CetakSPKPasar>("Mfr_CetakSPKPasar");
    pasar.registeredName = QStringLiteral("Cetak Berkas Kredit Nuko");
    RegisterMenuCommand(pasar);
    // Back office: the term extension of interest-only and overdraft loans.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_EntryPerpanjanganPTAB>("Mfr_EntryPerpanjanganPTAB"));
    // The Covid-19 relief schedule of a running loan.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_EntryRestrukturCovid19>("Mfr_EntryRestrukturCovid19"));
    // Kredit > BO Kredit: the savings account a loan's instalments come from.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_PerubahanRekeningTabunganKredit>("Mfr_PerubahanRekeningTabunganKredit"));
    // The settlement quotation, while the bank has not moved it to the
    // outside loan system.
    MenuCommand quotation = ScreenMenuCommand<Tfr_EarlyTermination>("Mfr_EarlyTermination");
    quotation.precheck = [] {
        if (GetParam(QStringLiteral("AKTIF_MENU_ET"), QStringLiteral("TIDAK")) != u"TIDAK")
            return true;
        ShowMsg(2, QStringLiteral("Menu ini Sudah dipindahkan di Sistem LOMBE/BELUTA"));
        return false;
    };
    RegisterMenuCommand(quotation);
    // The interest-only and overdraft loans falling due, left open beside the other screens.
    MenuCommand pastDue = ScreenMenuCommand<Tfr_pastduePTAB>("Mfr_pastduePTAB");
    pastDue.modal = false;
    RegisterMenuCommand(pastDue);
    // Kredit > Cetak Berkas: the statement letters of a loan about to be disbursed.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_CetakSPDigital>("Mfr_CetakSPDigital"));
    // Teller > Teller Kredit: the fees paid after the disbursement.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiPembayaranProvisi>("Mfr_TransaksiPembayaranProvisi"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiPembayaranInsentif>("Mfr_TransaksiPembayaranInsentif"));
    // Kredit > BO Kredit: the fee payment browsers.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BrowseTransaksiPembayaranProvisi>("Mfr_BrowseTransaksiPembayaranProvisi"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BrowseTransaksiPembayaranAsuransi>("Mfr_BrowseTransaksiPembayaranAsuransi"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BrowseTransaksiPembayaranNotaris>("Mfr_BrowseTransaksiPembayaranNotaris"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BrowseTransaksiBiayaPenanganan>("Mfr_BrowseTransaksiBiayaPenanganan"));
    // Kredit > BO Kredit: the schedule of a loan cancelled before disbursement.
    MenuCommand cancelled = ScreenMenuCommand<Tfr_Hapus_RekeningBatal>("Mfr_Hapus_RekeningBatal");
    cancelled.registeredName = QStringLiteral("Transaksi Penghapusan Jadwal Rekening Batal Cair");
    RegisterMenuCommand(cancelled);
    // Kredit > BO Kredit: a disbursed loan moved to another office.
    MenuCommand officeMove = ScreenMenuCommand<Tfr_PerubahanKodeKantor>("Mfr_PerubahanKodeKantor");
    officeMove.registeredName = QStringLiteral("Perubahan Kode Kantor Kredit");
    RegisterMenuCommand(officeMove);
    // Kredit > BO Kredit: the loans kept out of the instalment auto-debit.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_rek_non_autodebet>("Mfr_rek_non_autodebet"));
    // Tabungan > BO Tabungan: a loan's due instalment queued for the server's debit from its savings.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiAutoDebetAngsuranKredit>("Mfr_TransaksiAutoDebetAngsuranKredit"));
    // Kredit: an overdraft loan's interest worked out day by day.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_PerhitunganBungaPRK>("Mfr_PerhitunganBungaPRK"));
    // Teller > Teller Kredit: an overdraft loan's bills of the month added to its principal.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BungaPRK>("Mfr_BungaPRK"));
    // Teller > Teller Kredit: money collected on a written-off loan.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiAngsuranKreditWO>("Mfr_TransaksiAngsuranKreditWO"));
    RegisterMenuCommand(terminalMasterCommand("Mfr_MasterDataKreditWO", "Data Master Kredit Write Off",
                                              loan::rules::TerminalState::WriteOff));
    RegisterMenuCommand(terminalMasterCommand("Mfr_MasterDataKreditAYDA", "Data Master Kredit AYDA",
                                              loan::rules::TerminalState::Foreclosure));
    RegisterMenuCommand(terminalMasterCommand("Mfr_MasterDataKreditHapusTagih", "Data Master Kredit Hapus Tagih",
                                              loan::rules::TerminalState::ClaimCancellation));
    // Kredit: the effective-interest amortisation of loans' fees, one loan or a branch at once.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_MasterDataEIR>("Mfr_MasterDataEIR"));
    // Kredit: the individual impairment assessments of impaired loans.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_CKPNIndividual>("Mfr_CKPNIndividual"));
    // Utility: the loans whose accrued interest the month-end reversal left
    // standing, and their repair.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_CekPengembalianAccrual>("Mfr_CekPengembalianAccrual"));
}
