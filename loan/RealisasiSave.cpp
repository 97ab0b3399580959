// "Ok, Proses", "Print" and "Batal" of the disbursement screen: the checks,
// the approvals, then the disbursement with its journal and savings rows in
// one transaction whose first statement locks the loan.

#include "core/DateUtils.h"
#include "core/AmountInput.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "loan/TransaksiRealisasiKredit.h"
#include "loan/rules/InstalmentRules.h"
#include "savings/rules/TellerRules.h"
#include "security/Otorisasi.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <QApplication>
#include <memory>

namespace rules = loan::rules;

namespace {

const QString kRealisasiForm = QStringLiteral("fr_TransaksiRealisasiKredit");

}  // namespace

// A snapshot of the form for the rules and the script. Codes and account numbers are trimmed,
// while names and labels stay as typed. RealisasiTob and RealisasiBlokirGroup3 are copied as they
// stand, so they must be settled before the call; verified is left to the caller.
rules::Disbursement Tfr_TransaksiRealisasiKredit::disbursement() const
{
    rules::Disbursement d;
    d.nasabah_id = nasabah_id->text().trimmed();
    d.nm_nasabah = nm_nasabah->text();
    d.no_rekening = no_rekening->text().trimmed();
    d.jml_pinjaman = amountOf(jml_pinjaman);
    d.tgl_pk = tgl_pk->date();
    d.tgl_realisasi = tgl_realisasi->date();
    d.kd_transaksi = kd_transaksi->text().trimmed();
    d.nm_transaksi = nm_transaksi->text();
    d.jml_pencairan = amountOf(jml_pencairan);
    d.no_rek_coa_d = no_rek_coa_d->text().trimmed();
    d.no_rek_coa_k = no_rek_coa_k->text().trimmed();
    d.no_rek_tab = no_rek_tab->text().trimmed();
    d.no_rek_coa = no_rek_coa->text().trimmed();
    // Fields and deductions are paired by index, so the order of deductionSlots decides which
    // deduction an amount is booked as.
    for (int i = 0; i < rules::DeductionCount; ++i)
        d.deductions[size_t(i)] = {deductionSlots[size_t(i)].label->text(), amountOf(deductionSlots[size_t(i)].amount),
                                   deductionSlots[size_t(i)].account->text().trimmed()};
    d.biayaLabel = biaya.label->text();
    d.jml_biaya_transaksi = amountOf(biaya.amount);
    d.no_rek_biaya_transaksi = biaya.account->text().trimmed();
    d.no_rek_titipan_biaya_transaksi = no_rek_titipan_biaya_transaksi->text().trimmed();
    d.keterangan = keterangan->text();
    d.no_kuitansi = no_kuitansi->text().trimmed();
    d.tob = RealisasiTob;
    d.blokirGroup3 = RealisasiBlokirGroup3;
    // Comes from the loan as loaded, not from a field, so loan_ must belong to the account on the
    // screen.
    d.norek_tawab = loan_.norek_tawab;
    d.userid = LoginUserId;
    d.kode_kantor = LoginKodeKantor;
    // The transaction is dated by the system date; tgl_realisasi above keeps the date in its
    // field.
    d.tgl_trans = SystemDate;
    d.ip_add = GetLocalIP();
    return d;
}

void Tfr_TransaksiRealisasiKredit::bt_prosesClick()
{
    // The last press's outcome is not known: ask the server again, and send
    // the same disbursement again only when it was not booked.
    if (save_.pending()) {
        // Nothing below runs in this case. Building a second script would take new identifiers for
        // a disbursement that may already be booked.
        saved(save_.resume());
        return;
    }
    try {
        // An amount typed so that it cannot be read stops the save first.
        if (!ConfirmAmountFields(this))
            return;
        const QString customer = QuotedStr(nasabah_id->text().trimmed());
        // The customer's own row and any change waiting in nasabah_update must both be verified; a
        // single waiting change is enough to refuse. Any answer other than the text 0 refuses.
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.nasabah WHERE verifikasi=0 AND nasabah_id=%2").arg(DbName, customer))
                != u"0"
            || GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.nasabah_update WHERE verifikasi=0 AND nasabah_id=%2")
                               .arg(DbName, customer))
                   != u"0") {
            ShowMsg(2, QStringLiteral("Nasabah ID tersebut belum di verifikasi...!"));
            return;
        }
        const QString account = QuotedStr(no_rekening->text().trimmed());
        if (GetSQLValue(QStringLiteral("SELECT verifikasi AS hasil FROM %1.kredit WHERE no_rekening=%2").arg(DbName, account)) == u"0") {
            ShowMsg(2, QStringLiteral("No Rekening Kredit tersebut belum di verifikasi...!"));
            return;
        }
        const bool lockLive = GetParam(QStringLiteral("LOCK_KREDIT_LIVE"), QStringLiteral("Y")) == u"Y";
        const bool creditLine = loan_.type_kredit == u"500";
        // Principal already paid out under code 100 stops the save, unless the loan is of type
        // 500, which may draw again, or the parameter is not Y. Both flags are also handed on in
        // the post further down.
        if (!Amount::fromText(GetSQLValue(QStringLiteral("SELECT IFNULL(SUM(pokok),0) AS hasil FROM %1.kretrans WHERE "
                                                         "no_rekening=%2 AND my_kode_trans=100")
                                              .arg(DbName, account)))
                 .isZero()
            && !creditLine && lockLive) {
            ShowMsg(2, QStringLiteral("Maaf, Data sudah Go Live (Cair), dan tidak dapat ditransaksikan kembali...!"));
            return;
        }
        // Decides whether the journal is built and checked in this run; with any other setting
        // post.journal stays empty.
        const bool verified = GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_REALISASI"), QString()) == u"OTOMATIS";
        RealisasiKodeCabangPusat =
            GetSQLValue(QStringLiteral("SELECT kode_cabang AS hasil FROM %1.app_kode_kantor WHERE sandi_cabang='001'").arg(DbName));
        // These values outlive the call. Without the reset, an earlier press with code 110 would
        // leave its savings office behind for a loan paid out another way.
        RealisasiKodeKantorTabungan.clear();
        RealisasiKodeCabangTabungan.clear();
        // Only a negative amount is refused; deductions that use up the whole payout leave zero
        // and go on.
        if (amountOf(jml_diterima) < Amount()) {
            ShowMsg(2, QStringLiteral("Jumlah Diterima < nol !, harap dicek kembali...!"));
            return;
        }
        const QString code = kd_transaksi->text().trimmed();
        // Code 110 needs a savings account that is not awaiting verification. The account's
        // office, which may differ from the loan's, gives the savings branch passed to the journal
        // facts.
        if (code == u"110") {
            if (IsBlank(no_rek_tab->text())) {
                ShowMsg(2, QStringLiteral("No Rekening Tabungan belum didefinisikan...!"));
                return;
            }
            const QString savings = QuotedStr(no_rek_tab->text().trimmed());
            if (GetSQLValue(QStringLiteral("SELECT verifikasi AS hasil FROM %1.tabung WHERE no_rekening=%2").arg(DbName, savings)) == u"0") {
                ShowMsg(2, QStringLiteral("No Rekening Tabung tersebut belum di verifikasi...!"));
                return;
            }
            RealisasiKodeKantorTabungan =
                GetSQLValue(QStringLiteral("SELECT kode_kantor AS hasil FROM %1.tabung WHERE no_rekening=%2").arg(DbName, savings));
            RealisasiKodeCabangTabungan = GetBranchOfOffice(RealisasiKodeKantorTabungan);
        }
        if (code == u"120" && IsBlank(no_rek_coa->text())) {
            ShowMsg(2, QStringLiteral("Kode perkiraan belum didefinisikan...!"));
            return;
        }
        // Must be settled here: the limit query below chooses its column by it and disbursement()
        // copies it.
        if (RealisasiTob.isEmpty())
            RealisasiTob = QStringLiteral("O");
        // The two accounts are required only for a fee above zero, so a disbursement without the
        // fee may leave both blank.
        if (amountOf(biaya.amount) > Amount()) {
            if (IsBlank(biaya.account->text())) {
                ShowMsg(2, QStringLiteral("Kode perkiraan biaya transaksi belum didefinisikan...!"));
                return;
            }
            if (IsBlank(no_rek_titipan_biaya_transaksi->text())) {
                ShowMsg(2, QStringLiteral("Kode perkiraan titipan biaya transaksi belum didefinisikan...!"));
                return;
            }
        }
        const rules::FeeThresholds thresholds{GetParam(QStringLiteral("KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI"), QStringLiteral("5000000")),
                                              GetParam(QStringLiteral("KRE_BATAS_ADM_MASUK_PENDAPATAN_BI"), QStringLiteral("5000000")),
                                              GetParam(QStringLiteral("KRE_BATAS_BIAYA_MASUK_PENDAPATAN_BI"), QStringLiteral("5000000"))};
        // T reads the limit from pengeluaran, anything else from pengeluaran_ob, so a blank type,
        // turned into O above, is held to the second.
        const Amount limit = Amount::fromText(
            GetSQLValue(QStringLiteral("SELECT %1 AS hasil FROM %2.`user` WHERE user_id=%3")
                            .arg(RealisasiTob == u"T" ? QStringLiteral("pengeluaran") : QStringLiteral("pengeluaran_ob"), DbUser,
                                 QuotedStr(LoginUserId))));

        // The disbursement and its journal in memory: every voucher must
        // balance and name detail accounts before anything is sent.
        loan::DisbursementPost post;
        post.d = disbursement();
        // Set by hand because the snapshot does not fill it, and before the journal is built from
        // post.d.
        post.d.verified = verified;
        rules::DisbursementJournalFacts facts;
        facts.kodeKantorKredit = RealisasiKodeKantor;
        facts.kodeCabangKredit = RealisasiKodeCabang;
        facts.kodeCabangPusat = RealisasiKodeCabangPusat;
        facts.kodeCabangTabungan = RealisasiKodeCabangTabungan;
        // The branch completes the parameter's name: branch 002 looks up KODE_PERK_AKA_002, with
        // the account supplied by the rules as the default.
        facts.interOffice = [](const QString& branch, const QString& defaultAccount) {
            return GetParam(QStringLiteral("KODE_PERK_AKA_") + branch, defaultAccount).trimmed();
        };
        facts.hutangNotaris = GetParam(QStringLiteral("KODE_PERK_HUTANG_NOTARIS"), QStringLiteral("20113")).trimmed();
        facts.pendapatanNotaris = GetParam(QStringLiteral("KODE_PERK_PENDAPATAN_NOTARIS"), QStringLiteral("40203")).trimmed();
        const QDate ndk = loan::DeductionGroupsStart();
        // Judged by the agreement date, not the day of booking, so a late disbursement is treated
        // by the date in tgl_pk.
        facts.notaryByGroups = rules::DeductionGroupsInForce(GetParam(QStringLiteral("SETTING_NDK_AKTIF"), QStringLiteral("YA")), ndk,
                                                             tgl_pk->date());
        // Read from the stored loan, not from the deduction fields on the screen.
        facts.fee = Amount::fromText(
            GetSQLValue(QStringLiteral("SELECT jml_pendapatan_notaris AS hasil FROM %1.kredit WHERE no_rekening=%2").arg(DbName, account)));
        if (verified) {
            post.journal = rules::BuildDisbursementJournal(post.d, facts);
            if (const auto refusal = rules::CheckVouchers(post.journal.vouchers)) {
                ShowMsg(2, *refusal);
                return;
            }
            // The accounts of all legs are gathered first, so one message can name all the
            // unusable ones.
            QStringList used;
            for (const rules::Voucher& v : post.journal.vouchers)
                for (const ledger::rules::JournalLine& l : v.legs)
                    used << l.kode_perk;
            const QStringList bad = loan::AccountsNotDetail(used);
            if (!bad.isEmpty()) {
                ShowMsg(2, QStringLiteral("Kode Perkiraan ") + bad.join(QStringLiteral(", "))
                               + QStringLiteral(" tidak ada atau berada di Level General...!"));
                return;
            }
        }
        // Asked after the checks, so the user confirms only data that has passed them; declining
        // sends no disbursement.
        if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
            return;

        rules::DisbursementRequestFacts request;
        request.alamat = loan_.alamat;
        request.jangkaWaktu = QString::number(loan_.jml_angsuran) + u' ' + loan_.satuanWaktu;
        request.tgl_jatuh_tempo = RealisasiJatuhTempo;
        request.teller = LoginUser;
        // One text serves the verification request, the authoriser's request and the notice mail,
        // so all three describe the same disbursement. It is a member because the report of a
        // later step may need the same wording.
        requestText_ = rules::DisbursementRequestText(post.d, request);
        // The parameter is kept per office of the logged-in user, not of the loan, and this step
        // is skipped unless it is YA.
        if (GetParam(QStringLiteral("VERIFIKASI_REALISASI_") + LoginKodeKantor, QStringLiteral("TIDAK")) == u"YA") {
            auto form = std::make_unique<Tfr_OtorisasiBatalTransaksi>(this);
            form->setWindowTitle(QStringLiteral("Permintaan Otorisasi Verifikasi Transaksi Kredit Realisasi"));
            if (auto* reason = form->findChild<QLabel*>(QStringLiteral("Label2")))
                reason->setText(QStringLiteral("Verifikasi Transaksi Kredit Realisasi"));
            BatalNominal = Amount();
            BatalTob = QStringLiteral("O");
            BatalModul = QStringLiteral("VERIFIKASI_REALISASI");
            BatalSubject = QStringLiteral("Verifikasi Transaksi Kredit Realisasi");
            BatalPesan = requestText_;
            // Cleared so that a leftover value cannot pass for approval; only a tag of 2 after the
            // dialog lets the save continue.
            form->setTag(0);
            ExecModal(*form);
            if (form->Tag() != 2)
                return;
        }
        // Reset on each run, because bt_cetakClick prints the name: a disbursement within the
        // limit must not carry the authoriser of the one before.
        RealisasiOtorisatorId = QStringLiteral("0");
        RealisasiOtorisatorNama.clear();
        bool authorised = false;
        // Separate from the verification above, so one disbursement can need both. Back-date mode
        // asks whatever the amount. Otherwise, with a limit of 50,000,000, exactly that amount
        // passes and 50,000,001 asks.
        if (BackDateMode || amountOf(jml_diterima) > limit) {
            auto form = std::make_unique<Tfr_Otorisasi>(this);
            OtorisasiNominal = amountOf(jml_diterima);
            OtorisasiTob = RealisasiTob;
            OtorisasiModul = QStringLiteral("TRANSAKSI_KRE");
            OtorisasiSubject = kd_transaksi->text().trimmed() + QStringLiteral(" - ") + nm_transaksi->text() + QStringLiteral(" a/n:")
                + nm_nasabah->text();
            OtorisasiPesan = requestText_;
            form->setTag(0);
            ExecModal(*form);
            if (form->Tag() != 2)
                return;
            // The answer is held in OtorisasiUserId and OtorisasiUserName, not in the dialog, so
            // the dialog can go before they are read.
            form.reset();
            // An approval without a user id could not be attributed to anyone in the booking, so
            // it stops the save even though the tag was 2.
            if (IsBlank(OtorisasiUserId)) {
                ShowMsg(2, QStringLiteral("User ID otorisator kosong harap hubungi IT Support...!"));
                return;
            }
            RealisasiOtorisatorId = OtorisasiUserId;
            RealisasiOtorisatorNama = OtorisasiUserName;
            authorised = true;
        }

        // Disabled before the script is sent, so a second press cannot start another disbursement;
        // the failure handler and the unknown outcome in saved() enable it again.
        bt_proses->setEnabled(false);
        post.cost_center = RealisasiKodeKantor;
        post.loanOffice = RealisasiKodeKantor;
        post.deferred = rules::DeferredFees(post.d.jml_pinjaman, thresholds, amountOf(jml_provisi), amountOf(jml_lain_lain),
                                            amountOf(biaya.amount));
        post.jml_angsuran = loan_.jml_angsuran;
        post.tgl_jatuh_tempo = loan_.tgl_jatuh_tempo;
        // Without an approval the post carries an empty id, not the "0" that RealisasiOtorisatorId
        // holds.
        post.otorisasi = authorised ? RealisasiOtorisatorId : QString();
        post.applicationIdEnabled = application_id->isEnabled();
        post.application_id = application_id->text().trimmed();
        post.lockLive = lockLive;
        post.creditLine = creditLine;
        post.jml_pinjaman = post.d.jml_pinjaman;
        post.blockUser = LoginUser;
        if (authorised) {
            const QString email = GetSQLValue(
                QStringLiteral("SELECT email AS hasil FROM %1.`user` WHERE user_id=%2").arg(DbName, QuotedStr(RealisasiOtorisatorId)));
            // The notice goes by jml_pencairan, while the limit above was tested on jml_diterima.
            post.noticeRecipients = savings::rules::NoticeRecipients(
                email, GetParam(QStringLiteral("MAIL_OTORISASI_NOMINAL"), QStringLiteral("100000000")),
                GetParam(QStringLiteral("MAIL_OTORISASI_TO"), QString()), post.d.jml_pencairan);
            post.noticeSubject = rules::NoticeSubjectPrefix + no_rekening->text().trimmed();
            post.noticeBody = rules::AuthorisationNoticeBody(requestText_, RealisasiOtorisatorNama.toUpper(), LoginUser);
        }
        const auto sandiOf = loan::SavingsReportCodes();
        // Taken only after both approvals, so a cancelled dialog uses up no identifiers. The count
        // and the script must come from the same post and the same sandiOf; changing post between
        // the two calls could leave the script with too few or too many.
        const loan::DisbursementIds ids = loan::TakeDisbursementIds(loan::IdentifiersNeeded(post, sandiOf));
        const QStringList script = loan::DisbursementScript(post, ids, sandiOf);
        SaveOptions options;
        options.errorFirst = true;
        // saved() returns without touching the buttons when a save fails, so their state after a
        // failure depends on this handler.
        options.onFailure = [this](const QString&) {
            bt_proses->setEnabled(true);
            bt_cetak->setEnabled(false);
        };
        // Stored before the run because an unknown outcome may be settled by a later press, when
        // ids no longer exists. saved() turns it into lastKretransId_ only once the booking is
        // confirmed.
        savingKretransId_ = ids.kretrans_id;
        saved(save_.run(script, options));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Reached both straight after a run and from a resumed one, so it relies on members alone and not
// on anything local to the press that sent the script.
void Tfr_TransaksiRealisasiKredit::saved(SaveOutcome outcome)
{
    if (outcome == SaveOutcome::Unknown) {
        // The teller was told that the outcome is not known: "Proses" asks
        // the server again.
        bt_proses->setEnabled(true);
        bt_cetak->setEnabled(false);
        return;
    }
    if (outcome != SaveOutcome::Saved)
        return;
    lastKretransId_ = savingKretransId_;
    // The fields are locked but keep their contents, because bt_cetakClick reads them again: the
    // print has to show what was booked. bt_batalClick unlocks them for the next loan.
    for (QWidget* w : {sPanel1, sPanel2, sPanel4, sPanel5, sPanel6})
        w->setEnabled(false);
    bt_proses->setEnabled(false);
    bt_cetak->setEnabled(true);
    ShowMsg(1, QStringLiteral("Proses penyimpanan berhasil..."));
}

void Tfr_TransaksiRealisasiKredit::bt_cetakClick()
{
    // Override cursors stack, so each one set needs its own restore. A report error is caught
    // inside and still reaches the restore at the end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        zrep::ReportEngine engine = PrepareReport(QStringLiteral("RvValidasiRealisasiKredit.zrpt"));
        engine.setParameter(QStringLiteral("cNamaUser"), LoginUser.toUpper());
        engine.setParameter(QStringLiteral("cOtorisator"), RealisasiOtorisatorNama.toUpper());
        engine.setParameter(QStringLiteral("cRekNo"), no_rekening->text().trimmed());
        engine.setParameter(QStringLiteral("cRekNama"), nm_nasabah->text());
        engine.setParameter(QStringLiteral("cJmlPinjaman"), amountOf(jml_pencairan).toDisplay(2));
        engine.setParameter(QStringLiteral("cJmlProvisi"), amountOf(jml_provisi).toDisplay(2));
        engine.setParameter(QStringLiteral("cJmlAdm"), amountOf(jml_lain_lain).toDisplay(2));
        engine.setParameter(QStringLiteral("cTglRealisasi"), SystemDate.toString(QStringLiteral("dd/MM/yyyy")));
        engine.setParameter(QStringLiteral("cTglJtTempo"), RealisasiJatuhTempo.toString(QStringLiteral("dd/MM/yyyy")));
        engine.setParameter(QStringLiteral("cTenor"), QString::number(loan_.jml_angsuran));
        // Read back from the engine after the values are set, so the copy covers each parameter
        // the template declares, including those not set here.
        lastPrint_.clear();
        for (const zrep::ParameterDef& p : engine.reportTemplate().parameters)
            lastPrint_.insert(p.name, engine.parameter(p.name));
        auto preview = std::make_unique<Tfr_FormPreview>(this);
        preview->setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
        if (preview->RunReport(engine)) {
            // The wait cursor is lifted while the user reads the preview, then set again so that
            // the final restore has one to remove.
            QApplication::restoreOverrideCursor();
            preview->ShowModalPreview();
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    QApplication::restoreOverrideCursor();
}

void Tfr_TransaksiRealisasiKredit::bt_batalClick()
{
    // The button has two uses: with a customer on the form it empties the form for another loan,
    // and with none it closes the screen.
    if (IsBlank(nasabah_id->text())) {
        reject();
        return;
    }
    // Clears line edits in nested panels as well, amounts included, so the zero amounts have to be
    // written afterwards.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    for (const Slot& s : deductionSlots)
        setAmount(s.amount, Amount());
    for (QLineEdit* e : {biaya.amount, jml_pinjaman, jml_pencairan, jml_diterima})
        setAmount(e, Amount());
    for (QWidget* w : {sPanel1, sPanel2, sPanel4, sPanel5, sPanel6})
        w->setEnabled(true);
    // Fresh facts, since disbursement() and the checks read loan_ directly; the previous loan's
    // type or norek_tawab would otherwise reach the next one.
    loan_ = loan::DisbursementLoan{};
    bt_batal->setText(QStringLiteral("Batal"));
    // Runs last, so that whatever it sets up is not wiped by the clearing above.
    FormCreate();
}
