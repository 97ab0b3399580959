// "Simpan" of the payoff screen: the checks in their order, the
// authoriser, then the payoff, its side rows, balances and journal in one
// transaction whose first statement locks the loan.

#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/SavingsBalances.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/DisbursementStore.h"
#include "loan/SaveLock.h"
#include "loan/TransaksiPelunasanKredit.h"
#include "loan/rules/AccrualRules.h"
#include "loan/rules/InstalmentRules.h"
#include "loan/rules/PaymentPosting.h"
#include "platform/db/SqlQuery.h"
#include "savings/rules/TellerRules.h"
#include "security/Otorisasi.h"

#include <memory>

namespace rules = loan::rules;
using rules::PayoffSource;

namespace {

const QString kPayoffSaveForm = QStringLiteral("fr_TransaksiPelunasanKredit");

// Returns true when the payoff must stop, after telling the user, so callers simply return. A
// blank account and one that DetailAccountExists does not accept get the same message; what names
// the account in it.
bool refusePayoffGeneral(const QString& kode_perk, const char* what)
{
    if (!IsBlank(kode_perk) && DetailAccountExists(kode_perk.trimmed()))
        return false;
    ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan %1 ada di Level General, Transaksi tidak dapat dilanjutkan !")
                   .arg(QString::fromLatin1(what)));
    return true;
}

// The balance check of a payoff from savings, with the figures the teller
// tells the customer.
bool payoffSavingsCover(const QString& account, Amount paid)
{
    // Reads the amounts that must stay in the account. This is an early answer for the teller;
    // nothing is locked yet, so the script guards the account again with sp_TabKunciSaldo.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT IFNULL(saldo_blokir, 0) AS blokir, minimum, saldo_jam_kredit, "
                                                           "no_rek_jam_kredit FROM %1.tabung WHERE no_rekening = :rek")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":rek"), account);
    q.openOrThrow();
    // The balance is worked out for the system date, not for the transaction date on the screen.
    const Amount balance = SavingsBalanceAt(account, SystemDate);
    // Without a row for the account the three reserves count as zero and the balance alone
    // decides.
    const Amount blocked = q.isEmpty() ? Amount() : q.amount(QStringLiteral("blokir"));
    const Amount minimum = q.isEmpty() ? Amount() : q.amount(QStringLiteral("minimum"));
    const Amount pledged = q.isEmpty() ? Amount() : q.amount(QStringLiteral("saldo_jam_kredit"));
    // Equality is enough. With a balance of 1,000,000, 100,000 blocked and a minimum of 50,000, a
    // payoff of 850,000 leaves exactly the 150,000 required and passes; 850,001 is refused.
    if (blocked + minimum + pledged <= balance - paid)
        return true;
    auto money = [](Amount a) { return a.toDisplay(2); };
    // The withdrawable figure leaves out the payoff itself: in the same example it shows 850,000.
    ShowMsg(2, QStringList{QStringLiteral("Saldo Tabungan : ") + money(balance), QStringLiteral("Saldo Blokir : ") + money(blocked),
                           QStringLiteral("Saldo Minimum : ") + money(minimum),
                           QStringLiteral("Jaminan Kredit No : ") + (q.isEmpty() ? QString() : q.text(QStringLiteral("no_rek_jam_kredit")))
                               + QStringLiteral(" Sejumlah : ") + money(pledged),
                           QStringLiteral("Saldo yang dapat di tarik : ") + money(balance - (blocked + minimum + pledged)),
                           QStringLiteral("Jumlah Saldo Tabungan tidak cukup untuk melakukan transaksi, Transaksi tidak dapat dilanjutkan !")}
                   .join(QStringLiteral("\r\n")));
    return false;
}

}  // namespace

// Runs the checks from cheap to costly, builds the row and tests its journal in memory, asks for
// confirmation and, where needed, an authoriser, and only then draws the receipt and sends the
// script. Each refusal returns before anything of the payoff is written, and leaves the screen
// ready for correction.
void Tfr_TransaksiPelunasanKredit::bt_saveClick()
{
    // The outcome of an earlier save is still unknown. It is looked up instead of sending a new
    // one, since a second script with new identifiers could book the same payoff twice.
    if (save_.pending()) {
        payoffSaved(save_.resume());
        return;
    }
    try {
        const QString c = code();
        const QString account = no_rekening->text().trimmed();
        const PayoffSource source = rules::PayoffSourceOf(c);
        // The entry holds the quoted amounts before waivers. The row built further down may hold
        // them differently, so later steps must choose between the two with care.
        rules::PayoffEntry entry;
        entry.status_kredit = quote_.status_kredit;
        entry.pokok_saldo_akhir = amountOf(jml_sisa_pinjaman);
        entry.amount = components();
        entry.totalEt = amountOf(jml_total_et);
        entry.totalWaive = amountOf(jml_total_waive);
        entry.paid = amountOf(jml_setoran_all);
        entry.kode_trans = c;
        // Any value other than TIDAK allows a payoff of zero; a missing parameter does not.
        entry.zeroAllowed = GetParam(QStringLiteral("AKTIF_TRANSAKSI_PELUNASAN_NOL"), QStringLiteral("TIDAK")) != u"TIDAK";
        if (const auto refusal = rules::CheckPayoffAmounts(entry)) {
            ShowMsg(2, *refusal);
            return;
        }
        // The checks of a source apply to every code that takes the money
        // that way, whatever the loan's state.
        if (source == PayoffSource::Cash && IsBlank(KodePerkKas)) {
            ShowMsg(2, QStringLiteral("Untuk transaksi tunai, user anda harus memiliki kode perkiraan kas...!"));
            return;
        }
        if (modulBss_)
            checkCard();
        if (source == PayoffSource::Gl) {
            if (IsBlank(no_rek_coa->text())) {
                ShowMsg(2, QStringLiteral("Maaf, Kode Perkiraan harus di isi...!"));
                no_rek_coa->setFocus();
                return;
            }
            // Only an account marked D takes postings; any other answer is refused.
            if (GetSQLValue(QStringLiteral("SELECT TRIM(g_or_d) AS hasil FROM %1.perkiraan WHERE kode_perk=%2")
                                .arg(DbName, QuotedStr(no_rek_coa->text().trimmed())))
                != u"D") {
                ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan OB ada di Level General, Transaksi tidak dapat dilanjutkan !"));
                return;
            }
        }
        // Stays empty unless the money comes from savings. The account lookup, the row and the
        // savings office below rely on that, even if the field still holds a number from another
        // code.
        const QString paying = source == PayoffSource::Savings ? no_rek_sumber_tujuan->text().trimmed() : QString();
        if (source == PayoffSource::Savings) {
            if (paying.isEmpty()) {
                ShowMsg(2, QStringLiteral("Maaf, No Rekening harus di isi...!"));
                no_rek_sumber_tujuan->setFocus();
                return;
            }
            // Compares the loan's branch with the user's, so a payoff from savings is possible
            // only in the loan's own branch.
            if (loanBranch_ != userBranch_) {
                ShowMsg(2,
                        QStringLiteral("Maaf Kode Cabang Asal Tabungan berbeda dengan Cabang Anda, Transaksi tidak dapat dilanjutkan !"));
                return;
            }
            if (refusePayoffGeneral(loan::SavingsLiabilityOf(paying), "Tabungan"))
                return;
            if (!payoffSavingsCover(paying, entry.paid))
                return;
        }
        if (!CheckRequiredFields())
            return;
        if (source == PayoffSource::Cash && refusePayoffGeneral(KodePerkKas, "Kas"))
            return;
        // Read only after the source's own checks, as the account on the paying side is taken from
        // the fields they have tested.
        const rules::PayoffAccounts accounts = loan::ReadPayoffAccounts(
            {loan_.kode_integrasi, c, paying, no_rek_coa->text(), KodePerkKas, loanBranch_, userBranch_});
        // Shows the account of each component on its field, before the check below, so that the
        // user can see which one is blank.
        for (int i = 0; i < rules::PayoffPartCount; ++i)
            jml_komponen[i]->setToolTip(QStringLiteral("Kode Perkiraan : ") + rules::ComponentAccounts(accounts)[size_t(i)]);
        // The amounts go in with the accounts, so the check can tell which components this payoff
        // uses.
        if (const auto missing = rules::MissingComponentAccount(entry.amount, accounts)) {
            ShowMsg(2, *missing);
            return;
        }

        // The payoff as the save writes it, its journal checked in memory
        // before anything is sent.
        rules::PayoffRow row;
        row.tgl_trans = tgl_transaksi->date();
        row.no_rekening = account;
        row.kode_trans = c;
        row.kuitansi = no_kwitansi->text().trimmed();
        row.no_bss = no_bss->text().trimmed();
        // Marked as a full payoff only if nothing remains of the total after the waiver and the
        // payment.
        row.pelunasan = rules::BalanceAfter(entry.totalEt, entry.totalWaive, entry.paid).isZero();
        // The payoff takes the highest instalment number booked so far under 200, without adding
        // one; a loan with no such row gets 0.
        row.angsuran_ke = GetSQLValue(QStringLiteral("SELECT IFNULL(MAX(angsuran_ke), 0) AS hasil FROM %1.kretrans WHERE no_rekening=%2 "
                                                     "AND my_kode_trans=200")
                                          .arg(DbName, QuotedStr(account)))
                              .toInt();
        // Writes amounts and waivers into the row. From here on the row has what will be stored,
        // while entry.amount keeps the quoted principal that the script checks under its lock.
        rules::ApplyPayoffWaivers(row, entry.amount, waivers(), entry.totalWaive);
        row.keterangan = keterangan->text();
        // The fallback is empty, so without the setting the payoff is saved unverified, and
        // payoffSaved then offers no prints.
        row.verified = GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_ANGSURAN"), QString()) == u"OTOMATIS";
        row.userid = LoginUserId;
        row.no_rekening_tabungan = paying;
        row.tob = codeTob();
        row.accrual = GetParam(QStringLiteral("KRE_TRANSAKSI_ACCRUAL"), QStringLiteral("YA")) == u"YA";
        // The list counts from 0 and the stored value from 1, so the first entry is saved as 1.
        row.kolek = cb_kolek->currentIndex() + 1;
        row.kode_kantor = rules::PayoffOffice(loan_.kode_kantor, loanBranch_, LoginKodeKantor, userBranch_);
        row.kode_perk_ob = source == PayoffSource::Gl ? no_rek_coa->text().trimmed() : QString();
        // The field shows a code and a name joined by " - "; only the part before the first
        // separator is kept, so "K01 - Name" gives K01.
        row.kode_kolektor = nm_group3->text().section(QStringLiteral(" - "), 0, 0).trimmed();
        row.tgl_transfer = tgl_transfer->date();
        row.ip_add = GetLocalIP();
        // The identifiers first: the accrued-interest share counts the
        // reversals of the rows written before this payoff, by its own id.
        loan::PayoffStart start = loan::TakePayoffStart();
        // Both parameters must be YA. The result also goes to the script, so that the check here
        // and the save follow the same rule.
        const bool accrualShare = row.accrual
            && GetParam(QStringLiteral("KRE_ACCRUAL_PER_REKENING"), rules::AccrualPerAccountDefault) == u"YA";
        if (accrualShare) {
            RunSQL(QStringLiteral("SELECT %1.get_total_denda(%2, %3)").arg(DbName, QuotedStr(account), SqlDate(row.tgl_trans)));
            // Rows are read from the first day of the month before the payoff: for one in
            // mid-March that is the first of February.
            const QDate monthStart(row.tgl_trans.year(), row.tgl_trans.month(), 1);
            // This share serves the journal check in memory only. The script works it out again
            // after locking the loan, and the row insert writes that value, not this field.
            row.bunga_yad = rules::AccrualShare(loan::ReadAccrualRows(account, monthStart.addMonths(-1), SystemDate), row.tgl_trans,
                                                start.kretrans_id, row.amount[rules::PartBunga]);
        }
        // The vouchers are not sent; the server writes the journal itself. Building them here lets
        // a missing account or a refused voucher stop the payoff while the user can still correct
        // it.
        const auto vouchers = rules::PayoffJournal(row, entry.paid, accounts, loan_.kode_kantor, loanBranch_ != userBranch_);
        for (const rules::Voucher& v : vouchers)
            if (const auto missing = rules::MissingJournalAccount(v.legs)) {
                ShowMsg(2, *missing);
                return;
            }
        if (const auto refusal = rules::CheckVouchers(vouchers)) {
            ShowMsg(2, *refusal);
            return;
        }
        // The authorisation is judged on this basis, whereas the authoriser's form and the notice
        // threshold receive the amount paid.
        const Amount basis = rules::PayoffBasis(entry);
        // The user's limit has two columns: pengeluaran for tob T and pengeluaran_ob for the rest.
        // The column name fills %3, which stands first in the text.
        const Amount limit = Amount::fromText(GetSQLValue(QStringLiteral("SELECT %3 AS hasil FROM %1.`user` WHERE user_id = %2")
                                                              .arg(DbUser, QuotedStr(LoginUserId),
                                                                   row.tob == u"T" ? QStringLiteral("pengeluaran")
                                                                                   : QStringLiteral("pengeluaran_ob"))));
        if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
            return;

        // Cleared on each attempt, so that an approver from an earlier try does not appear on this
        // payoff or its validation print.
        approverId_ = QStringLiteral("0");
        approverName_.clear();
        QString note;
        // In back-date mode an authoriser is needed whatever the amount. Otherwise the basis must
        // exceed the limit: at a limit of 5,000,000 a basis of exactly 5,000,000 passes without
        // one.
        if (BackDateMode || basis > limit) {
            rules::PayoffRequestFacts request;
            request.codeText = codeText();
            request.kode_trans = c;
            request.tgl_transaksi = row.tgl_trans;
            request.tgl_transfer = row.tgl_transfer;
            request.no_rekening = account;
            request.nama = nm_nasabah->text();
            request.alamat = LookupText(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"), nasabah_id->text(),
                                        QStringLiteral("alamat"));
            request.amount = entry.amount;
            request.paid = entry.paid;
            request.keterangan = row.keterangan;
            request.teller = LoginUser;
            auto form = std::make_unique<Tfr_Otorisasi>(this);
            // The form takes its input from these globals and answers through globals too, so they
            // must all be set before it opens.
            OtorisasiNominal = entry.paid;
            OtorisasiTob = row.tob;
            OtorisasiBackDate = false;
            OtorisasiModul = QStringLiteral("TRANSAKSI_KRE");
            OtorisasiSubject = codeText() + QStringLiteral(" a/n:") + nm_nasabah->text();
            OtorisasiPesan = rules::PayoffRequestText(request);
            form->setTag(0);
            ExecModal(*form);
            // Only tag 2 counts as approval. The tag was set to 0 before the form opened, so
            // closing it in another way ends the save here.
            if (form->Tag() != 2)
                return;
            const QString approverName = OtorisasiUserName;
            // The text is read back from the form's global, not from the request built above,
            // because it goes into the approver's notice.
            note = OtorisasiPesan;
            form.reset();
            // An approval without a user id must not go on: the row would look unauthorised, since
            // a blank otorisasi leaves out both the column and the notice.
            if (IsBlank(OtorisasiUserId)) {
                ShowMsg(2, QStringLiteral("User ID otorisator kosong harap hubungi IT Support...!"));
                return;
            }
            approverId_ = OtorisasiUserId;
            approverName_ = approverName;
            row.otorisasi = approverId_;
        }

        // A read failing before the save is sent gives back "Simpan" alone.
        loan::SaveLock locked(groups(), bt_save);
        // The questions and the authoriser may have taken minutes, so the time drawn with the
        // identifiers is replaced. timeOfDay_ keeps it for the validation print, which then agrees
        // with the stored row.
        start.jam = ServerTimeOfDay();
        timeOfDay_ = start.jam;
        // The receipt shown is drawn now, once every question is answered.
        row.kuitansi = receipt_.take(no_kwitansi->text());
        // The number taken may differ from the one shown, so it is put back on the screen, where
        // the prints read it.
        no_kwitansi->setText(row.kuitansi);
        WriteUserLog(kPayoffSaveForm, true, activityText(QString()));
        loan::PayoffExtras extras;
        extras.status_kredit = quote_.status_kredit;
        // Taken from the entry, not from the row, whose principal may already be net of its
        // waiver.
        extras.quotedPokok = entry.amount[rules::PartPokok];
        extras.accrualShare = accrualShare;
        extras.nama_nasabah = nm_nasabah->text();
        extras.paid = entry.paid;
        // The card is recorded for these two codes only, even if a number was accepted while
        // another code was chosen.
        if (modulBss_ && (c == u"300" || c == u"320") && !cardNumber_.isEmpty()) {
            extras.cardNumber = cardNumber_;
            extras.tellerName = GetSQLValue(
                QStringLiteral("SELECT nama AS hasil FROM %1.`user` WHERE user_id = %2").arg(DbSecurity, QuotedStr(LoginUserId)));
        }
        // Otherwise the schema stays empty and the script marks no waiver as paid.
        if (GetParam(QStringLiteral("MODUL_WAIVE"), QStringLiteral("TIDAK")) == u"YA")
            extras.waiverSchema =
                loan::PayoffSchema(true, loan_.kode_integrasi, GetParam(QStringLiteral("KRE_KODE_INTEGRASI_NUKO"), QStringLiteral("18")));
        if (!paying.isEmpty())
            extras.savingsOffice =
                LookupText(DbName + QStringLiteral(".tabung"), QStringLiteral("no_rekening"), paying, QStringLiteral("kode_kantor"));
        if (!row.otorisasi.isEmpty()) {
            // The notice goes to the approver, who answers for it, and above
            // MAIL_OTORISASI_NOMINAL also to MAIL_OTORISASI_TO.
            const QString email = GetSQLValue(
                QStringLiteral("SELECT email AS hasil FROM %1.`user` WHERE user_id=%2").arg(DbName, QuotedStr(approverId_)));
            extras.noticeRecipients = savings::rules::NoticeRecipients(
                email, GetParam(QStringLiteral("MAIL_OTORISASI_NOMINAL"), QStringLiteral("100000000")),
                GetParam(QStringLiteral("MAIL_OTORISASI_TO"), QString()), entry.paid);
            extras.noticeSubject = rules::NoticeSubjectPrefix + account;
            extras.noticeBody = rules::AuthorisationNoticeBody(note, approverName_, LoginUser);
        }
        SaveOptions options;
        options.errorFirst = true;
        options.lookUpSeconds = LookUpSeconds;
        // Makes a new attempt possible after a failed save and keeps both prints off, as there is
        // no payoff to print.
        options.onFailure = [this](const QString&) {
            bt_save->setEnabled(true);
            bt_validasi->setEnabled(false);
            bt_print_bsa->setEnabled(false);
        };
        // Kept in members because the outcome may become known only at a later click, through
        // resume(), when the local row no longer exists.
        savingId_ = start.kretrans_id;
        savingVerified_ = row.verified;
        savingCode_ = c;
        // Stands directly before the run: all reads that can fail are done by now, and from here
        // the outcome decides the state of the buttons.
        locked.sent();
        payoffSaved(save_.run(loan::PayoffScript(row, start, extras), options));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Ends a save for both paths, the direct run and the looked-up one, so it relies only on the
// members set before sending.
void Tfr_TransaksiPelunasanKredit::payoffSaved(SaveOutcome outcome)
{
    // Off for every outcome; only a verified cash payoff turns it on again below.
    bt_print_bsa->setEnabled(false);
    switch (outcome) {
    case SaveOutcome::Saved:
        // From now on bt_validasiClick looks for this payoff's journal.
        lastKretransId_ = savingId_;
        // Stays off after success, so the same payoff cannot be sent again from this screen state.
        bt_save->setEnabled(false);
        MarkFieldsFilled();
        if (savingVerified_) {
            bt_validasi->setEnabled(true);
            bt_print_bsa->setEnabled(savingCode_ == u"300");
        }
        ShowMsg(1, QStringLiteral("Proses penyimpanan berhasil..."));
        setTag(1);
        return;
    // Nothing is recorded: lastKretransId_ still names the last payoff that was saved.
    case SaveOutcome::NotSaved:
        return;
    case SaveOutcome::Unknown:
        // The teller was told to press Simpan again: it looks this save up.
        bt_save->setEnabled(true);
        // It is not known whether the payoff exists, so no validation may be printed until the
        // lookup has answered.
        bt_validasi->setEnabled(false);
        return;
    }
}
