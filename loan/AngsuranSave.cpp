// "Simpan" of the instalment screen: the checks in their order, the
// authoriser, then the payment, its savings legs, balances and journal in
// one transaction whose first statement locks the loan.

#include "core/DateUtils.h"
#include "core/AmountInput.h"
#include "core/DefinitionForms.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SavingsBalances.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "loan/TransaksiAngsuranKredit.h"
#include "loan/rules/CorrectionRules.h"
#include "savings/rules/TellerRules.h"
#include "security/Otorisasi.h"

#include <memory>
#include <optional>

namespace rules = loan::rules;

namespace {

// Returns true when the save must stop, after showing the message itself, so callers just return.
// A blank account is refused in the same way as one that is not a detail account; what is the word
// put into the message, such as "Kas".
bool refuseGeneral(const QString& kode_perk, const char* what)
{
    if (!IsBlank(kode_perk) && DetailAccountExists(kode_perk.trimmed()))
        return false;
    ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan %1 ada di Level General, Transaksi tidak dapat dilanjutkan !")
                   .arg(QString::fromLatin1(what)));
    return true;
}

}  // namespace

// Runs the save as a chain of checks, each of which shows its own message and returns, so that the
// first failure ends the press. The checks fill paying, accounts, row and legs for the later
// steps, and their order matters: the accounts are read before the role check, the row is built
// before its journal is tested, and the authoriser is asked last because the answer goes into the
// row. Nothing of the payment is sent before runPayment.
void Tfr_TransaksiAngsuranKredit::bt_saveClick()
{
    // The last press's outcome is not known: ask the server again, and send
    // the same payment again only when it was not booked.
    if (save_.pending()) {
        // The locals of the first press are gone by now; saved() works from savingKretransId_,
        // savingVerified_ and savingCode_, which runPayment stored before sending.
        saved(save_.resume());
        return;
    }
    try {
        // An amount typed so that it cannot be read stops the save first.
        if (!ConfirmAmountFields(this))
            return;
        const QString c = code();
        const QString account = no_rekening->text().trimmed();
        const rules::PaymentParts p = parts();
        const Amount total = amountOf(jml_setoran_all);
        // Nothing to pay.
        bool allZero = total.isZero();
        // The parts are tested as well as the total, so a payment that consists of a discount goes
        // on: a total of 0 with disc_denda 5,000 is not "nothing to pay".
        for (Amount a : {p.pokok, p.bunga, p.denda, p.adm, p.tab, p.biaya_tagih, p.disc_denda, p.disc_angsuran})
            allZero = allZero && a.isZero();
        if (allZero) {
            ShowMsg(2, QStringLiteral("Maaf, Jumlah setoran masih nol...!"));
            return;
        }
        if (!checkPaymentWay())
            return;
        // More than this month's bills only with an authoriser; a payoff
        // pays whatever is left.
        bool forced = false;
        // An amount in either payoff field skips the question about the month's bills, and forced
        // then stays false.
        if (amountOf(jml_pelunasan_pokok).isZero() && amountOf(jml_pelunasan_bunga).isZero() && !askBeyondBill(p, forced))
            return;
        // A partial payoff below the bypass class follows the schedule.
        const Amount payoffPokok = amountOf(jml_pelunasan_pokok);
        // With a payoff of 5,000,000 and 3,000,000 paid as principal the schedule is checked; with
        // 5,000,000 in both it is a full payoff and the check is skipped. The same equality sets
        // extras.payoff further down.
        if (payoffPokok > Amount() && payoffPokok != p.pokok && !followsSchedule(p))
            return;
        QString paying;
        rules::PaymentAccounts accounts;
        if (!checkCounterSide(total, paying, accounts))
            return;
        // Every role with an amount has its account.
        struct Role {
            QString account;
            Amount amount;
            const char* text;
            bool question;
        };
        // The six roles that carry money stop the save when their account is empty. The two
        // discounts only ask, and a yes moves on to the next role.
        const Role roles[] = {
            {accounts.kredit, p.pokok, "Kode perkiraan pokok belum didefinisikan !", false},
            {accounts.bunga, p.bunga, "Kode perkiraan bunga belum didefinisikan !", false},
            {accounts.denda, p.denda, "Kode perkiraan denda belum didefinisikan !", false},
            {accounts.pinalty, p.adm, "Kode perkiraan pendapatan pinalty belum didefinisikan !", false},
            {accounts.tawab, p.tab, "Kode perkiraan tabungan belum didefinisikan !", false},
            {accounts.adm_lainnya1, p.biaya_tagih, "Kode perkiraan biaya tagih belum didefinisikan !", false},
            {accounts.disc_denda, p.disc_denda, "Kode perkiraan disc denda belum didefinisikan !, lanjutkan ?", true},
            {accounts.disc_angsuran, p.disc_angsuran, "Kode perkiraan disc angsuran belum didefinisikan !, lanjutkan ?", true}};
        for (const Role& role : roles) {
            if (!role.account.isEmpty() || role.amount.isZero())
                continue;
            if (!role.question) {
                ShowMsg(2, QString::fromLatin1(role.text));
                return;
            }
            if (!ShowMsg(3, QString::fromLatin1(role.text)))
                return;
        }

        // The payment as the save writes it, its journal checked in memory
        // before anything is sent: a role without an account (a discount
        // passed on above included) cannot be booked.
        rules::PaymentRow row = paymentRow(p, paying);
        // Only the row gets the capped discount. p keeps the amount as entered, which the role
        // check above used and the authoriser's request text will show.
        row.parts.disc_denda = rules::CappedPenaltyDiscount(p);
        // A payment with the accrued-interest share draws its identifiers
        // here, before its journal is checked: the share counts the
        // reversals of the rows written before this payment, by its own id.
        // Any other payment draws them once every question is answered. An
        // id not used by a refused or withdrawn payment is only a gap.
        std::optional<loan::PaymentStart> start;
        const bool accrualShare = sharesAccrual(row);
        if (accrualShare) {
            start = loan::TakePaymentStart();
            shareAccrual(row, *start);
        }
        rules::SavingsLegFacts legs;
        // Must follow the accrued-interest share, so that the journal tested here is built from
        // the row with bunga_yad already set.
        if (!checkedLegs(row, paying, accounts, legs))
            return;
        // A back date inside a closed month: such payments are what the
        // correction is for.
        if (!correction_ && BackDateMode && SystemDate <= GetLastMonthClosingDate(LoginKodeCabang)) {
            ShowMsg(2, QStringLiteral("Anda tidak diperbolehkan transaksinya dibawah periode bulan berjalan, silahkan menggunakan "
                                      "modul khusus koreksi transaksi...!"));
            return;
        }
        // A correction holds every payment way to the teller's limit: cash to
        // the cash limit, the others to the transfer limit.
        const bool overbooking = correction_ && row.tob != u"T";
        const Amount limit = Amount::fromText(GetSQLValue(QStringLiteral("SELECT %3 AS hasil FROM %1.`user` WHERE user_id = %2")
                                                              .arg(DbUser, QuotedStr(LoginUserId),
                                                                   overbooking ? QStringLiteral("pengeluaran_ob")
                                                                               : QStringLiteral("pengeluaran"))));
        if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
            return;

        // The back date, a forced request or cash beyond the
        // teller's limit; a transfer's amount needs no authoriser.
        QString noticeText;
        // The limit itself is still within the teller's power: at a limit of 10,000,000 a cash
        // payment of 10,000,000 asks nobody and 10,000,001 does. On success the call writes
        // row.otorisasi and noticeText, which paymentExtras needs, so it must come first.
        if (!askAuthoriser(BackDateMode || forced || ((correction_ || row.tob == u"T") && total > limit), forced, total,
                           requestText(row, p, total), row, noticeText))
            return;

        // Taken once the last question is answered; runPayment marks it as sent just before the
        // script goes out.
        loan::SaveLock locked = lockForSave();
        loan::PaymentExtras extras = paymentExtras(row, total, noticeText, accrualShare);
        extras.payoff = payoffPokok > Amount() && payoffPokok == p.pokok;
        // The time of the row is the server's after the authorisation: the
        // start drawn now carries it; one drawn before the questions does
        // not.
        if (start)
            start->jam = ServerTimeOfDay();
        else
            start = loan::TakePaymentStart();
        // Comes after the start is settled, because the queued calls carry the payment's own
        // kretrans_id, and after paymentExtras, which sets programmeJournal. The calls use the end
        // of the month of the transaction date, not of the system date.
        if (correction_) {
            extras.bookedOn = SystemDate;
            extras.queuedCalls = rules::CorrectionJobCalls(DbName, start->kretrans_id, extras.programmeJournal,
                                                           rules::MonthEnd(row.tgl_trans), account,
                                                           [](const QString& text) { return QuotedStr(text); });
        }
        runPayment(row, legs, *start, extras, locked);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// ---------------------------------------------------------------- steps the variants share

rules::PaymentRow Tfr_TransaksiAngsuranKredit::paymentRow(const rules::PaymentParts& p, const QString& paying) const
{
    const QString c = code();
    rules::PaymentRow row;
    row.tgl_trans = tgl_transaksi->date();
    row.no_rekening = no_rekening->text().trimmed();
    row.kode_trans = c;
    row.kuitansi = no_kwitansi->text().trimmed();
    row.no_bss = no_bss->text().trimmed();
    row.angsuran_ke = angsuran_ke->value();
    row.parts = p;
    row.keterangan = keterangan->text();
    // Any value but OTOMATIS, a missing setting included, leaves the payment unverified, and
    // saved() then keeps both print buttons disabled.
    row.verified = GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_ANGSURAN"), QString()) == u"OTOMATIS";
    row.userid = LoginUserId;
    row.no_rekening_tabungan = paying;
    row.tob = codeTob();
    row.accrual = GetParam(QStringLiteral("KRE_TRANSAKSI_ACCRUAL"), QStringLiteral("YA")) == u"YA";
    // The first entry of the list is class 1; with nothing selected the index is -1 and the class
    // becomes 0.
    row.kolek = cb_kolek->currentIndex() + 1;
    row.kode_kantor = LoginKodeKantor;
    row.kode_perk_ob = c == rules::KodeCoa ? no_rek_coa->text().trimmed() : QString();
    // Keeps the code in front of the separator: "K01 - Utara" gives "K01". Text without " - " is
    // taken whole.
    row.kode_kolektor = nm_group3->text().section(QStringLiteral(" - "), 0, 0).trimmed();
    row.tgl_transfer = tgl_transfer->date();
    row.ip_add = GetLocalIP();
    return row;
}

// Both parameters must be YA. The second defaults to TIDAK, so without it no share is worked out
// and the identifiers are drawn late.
bool Tfr_TransaksiAngsuranKredit::sharesAccrual(const rules::PaymentRow& row) const
{
    return row.accrual && GetParam(QStringLiteral("KRE_ACCRUAL_PER_REKENING"), QStringLiteral("TIDAK")) == u"YA";
}

// Reads the accrual rows from the first day of the month before the payment up to the system date:
// a payment on 15 March starts at 1 February, one in January at 1 December of the year before.
// Needs a start already drawn, since its kretrans_id enters the calculation.
void Tfr_TransaksiAngsuranKredit::shareAccrual(rules::PaymentRow& row, const loan::PaymentStart& start) const
{
    const QDate monthStart(row.tgl_trans.year(), row.tgl_trans.month(), 1);
    row.bunga_yad = rules::AccrualShare(loan::ReadAccrualRows(row.no_rekening, monthStart.addMonths(-1), SystemDate),
                                        row.tgl_trans, start.kretrans_id, row.parts.bunga);
}

// Decides and computes in one call for a caller that already holds a start. The result tells
// whether bunga_yad was set, the fact that paymentExtras takes as accrualShare.
bool Tfr_TransaksiAngsuranKredit::takeAccrualShare(rules::PaymentRow& row, const loan::PaymentStart& start) const
{
    const bool share = sharesAccrual(row);
    if (share)
        shareAccrual(row, start);
    return share;
}

// Fills legs and tests the journal in memory, without booking anything. A false return means the
// message has been shown. legs is replaced as a whole, so whatever the caller had put into it is
// lost.
bool Tfr_TransaksiAngsuranKredit::checkedLegs(const rules::PaymentRow& row, const QString& paying,
                                              const rules::PaymentAccounts& accounts, rules::SavingsLegFacts& legs) const
{
    legs = savingsLegs(paying);
    legs.norek_tawab = loan_.norek_tawab;
    legs.kode_kantor_tawab = LookupText(DbName + QStringLiteral(".tabung"), QStringLiteral("no_rekening"), loan_.norek_tawab,
                                        QStringLiteral("kode_kantor"));
    legs.tawabDefined = !accounts.tawab.isEmpty();
    // The rule looks at both the row and the legs, so the three tawab fields above must be filled
    // before it is asked.
    if (rules::NeedsTawabLeg(row, legs) && IsBlank(legs.norek_tawab)) {
        ShowMsg(2, QStringLiteral("No. rekening tabungan belum didefinisikan...!"));
        return false;
    }
    const auto lines = rules::PaymentJournal(row, accounts, rules::NeedsDiscountLeg(row, legs));
    // A missing account is looked for before the balance, so the user reads which account is
    // undefined and not a message about totals.
    if (const auto missing = rules::MissingJournalAccount(lines)) {
        ShowMsg(2, *missing);
        return false;
    }
    if (const auto refusal = ledger::rules::CheckJournalBalance(QStringLiteral("KRE"), lines)) {
        ShowMsg(2, *refusal);
        return false;
    }
    return true;
}

// Fills the part of the facts that concerns the paying account; checkedLegs adds the tawab fields.
// From the save, paying is empty unless the payment comes out of a savings account.
rules::SavingsLegFacts Tfr_TransaksiAngsuranKredit::savingsLegs(const QString& paying) const
{
    rules::SavingsLegFacts legs;
    legs.paying_account = paying;
    legs.kode_kantor_paying = LookupText(DbName + QStringLiteral(".tabung"), QStringLiteral("no_rekening"), paying,
                                         QStringLiteral("kode_kantor"));
    legs.nama_nasabah = nm_nasabah->text();
    return legs;
}

// Tests that need no amounts, cheapest first: a code is chosen, the loan belongs to the user's
// branch, and a cash payment has a cash account. Whether that cash account is a detail account is
// tested later, in checkCounterSide.
bool Tfr_TransaksiAngsuranKredit::checkPaymentWay()
{
    if (code().isEmpty()) {
        ShowMsg(2, QStringLiteral("Kode Transaksi belum dipilih...!"));
        return false;
    }
    if (loanBranch_ != userBranch_) {
        ShowMsg(2, QStringLiteral("Maaf Kode Cabang Asal Tabungan berbeda dengan Cabang Anda, Transaksi tidak dapat dilanjutkan !"));
        return false;
    }
    if (code() == rules::KodeTunai && IsBlank(KodePerkKas)) {
        ShowMsg(2, QStringLiteral("Untuk transaksi tunai, user anda harus memiliki kode perkiraan kas...!"));
        return false;
    }
    // No result is taken from this call, so it does not refuse the payment by a return value;
    // paymentExtras later passes card facts on only if cardNumber_ is not empty.
    if (modulBss_)
        checkCard();
    return true;
}

// Compares the code in front of " - " in the type field. Types 300 and 500 are exempt from the
// comparison with the month's bills.
bool Tfr_TransaksiAngsuranKredit::heldToTheMonthsBills() const
{
    const QString type = type_kredit->text().section(QStringLiteral(" - "), 0, 0).trimmed();
    return type != u"300" && type != u"500";
}

// Returns false only when the user declines to go on. Going on sets forced, which makes an
// authoriser compulsory whatever the amount; otherwise forced is left as the caller set it.
bool Tfr_TransaksiAngsuranKredit::askBeyondBill(const rules::PaymentParts& p, bool& forced)
{
    if (!heldToTheMonthsBills())
        return true;
    // The bills run to the end of the system date's month, even if the transaction date lies in
    // another one. The text is appended after the database name is filled in, so a percent sign in
    // the account is never read as a placeholder.
    const QString args = QStringLiteral("(%1, %2) AS hasil").arg(QuotedStr(no_rekening->text().trimmed()), SqlDate(rules::MonthEnd(SystemDate)));
    const Amount osPokok = Amount::fromText(GetSQLValue(QStringLiteral("SELECT %1.get_os_tagihan_pokok").arg(DbName) + args));
    const Amount osBunga = Amount::fromText(GetSQLValue(QStringLiteral("SELECT %1.get_os_tagihan_bunga").arg(DbName) + args));
    // Each part is held to its own bill. With bills of 1,000,000 and 100,000, a payment of 900,000
    // principal and 120,000 interest is beyond them, although its sum of 1,020,000 is below
    // 1,100,000.
    if (p.pokok <= osPokok && p.bunga <= osBunga)
        return true;
    ShowMsg(2, QStringLiteral("Pembayaran Angsuran Pokok+Bunga tidak boleh melebihi Tagihan Pokok+Bunga bulan ini...!"));
    if (!ShowMsg(3, QStringLiteral("Lanjutkan Transaksi dengan Otorisasi ?")))
        return false;
    forced = true;
    return true;
}

bool Tfr_TransaksiAngsuranKredit::followsSchedule(const rules::PaymentParts& p)
{
    // A blank parameter or one with anything but digits falls back to 4, so a mistyped setting
    // does not turn into class 0 and let every loan through.
    QString bypass = GetParam(QStringLiteral("BYPASS_KOLEKTIBILITAS_ANGSURAN_POKOK"), QStringLiteral("4")).trimmed();
    if (bypass.isEmpty() || !IsDigits(bypass))
        bypass = QStringLiteral("4");
    // With a bypass of 4, classes 4 and above pass without a query, and classes 1 to 3 pass only
    // when the database function answers "0".
    if (cb_kolek->currentIndex() + 1 >= bypass.toInt()
        || GetSQLValue(QStringLiteral("SELECT %1.get_valid_angsuran(%2, %3, %4) AS hasil")
                           .arg(DbName, QuotedStr(no_rekening->text().trimmed()), p.pokok.toSql(2), p.bunga.toSql(2)))
               == u"0")
        return true;
    ShowMsg(2, QStringLiteral("Maaf, Jumlah setoran pelunasan pokok/bunga yang dimasukkan tidak sesuai dengan jadwal...!"));
    return false;
}

// Checks where the money comes from and hands back paying and accounts, which the caller needs for
// the roles, the row and the journal. For a payment against a ledger account the account is
// checked before anything is read; the savings checks have to wait until ReadPaymentAccounts has
// supplied accounts.tabungan.
bool Tfr_TransaksiAngsuranKredit::checkCounterSide(Amount total, QString& paying, rules::PaymentAccounts& accounts)
{
    const QString c = code();
    if (c == rules::KodeCoa) {
        if (IsBlank(no_rek_coa->text())) {
            ShowMsg(2, QStringLiteral("Maaf, Kode Perkiraan harus di isi...!"));
            no_rek_coa->setFocus();
            return false;
        }
        if (refuseGeneral(no_rek_coa->text(), "OB"))
            return false;
    }
    // Empty for the other payment ways, even if the field still holds an account number from an
    // earlier choice.
    paying = c == rules::KodeTabungan ? no_rek_sumber_tujuan->text().trimmed() : QString();
    accounts = loan::ReadPaymentAccounts(loan_.kode_integrasi, paying, KodePerkKas);
    if (c == rules::KodeTabungan) {
        if (paying.isEmpty()) {
            ShowMsg(2, QStringLiteral("Maaf, No Rekening harus di isi...!"));
            no_rek_sumber_tujuan->setFocus();
            return false;
        }
        if (refuseGeneral(accounts.tabungan, "Tabungan"))
            return false;
        zdb::SqlQuery reserve(MainConnection(), StatementPrefix()
                                                    + QStringLiteral("SELECT IFNULL(saldo_blokir, 0) + minimum + saldo_jam_kredit "
                                                                     "AS tahan FROM %1.tabung WHERE no_rekening = :rek")
                                                          .arg(DbName));
        reserve.bindValue(QStringLiteral(":rek"), paying);
        reserve.openOrThrow();
        const Amount held = reserve.isEmpty() ? Amount() : reserve.amount(QStringLiteral("tahan"));
        // The balance left after the payment must cover the held amount, and may equal it: with
        // 1,000,000 in the account and 50,000 held, 950,000 passes and 950,001 is refused. An
        // account without a row counts as holding nothing back.
        if (SavingsBalanceAt(paying, SystemDate) - total < held) {
            ShowMsg(2, QStringLiteral("Jumlah Saldo Tabungan tidak cukup untuk melakukan transaksi, Transaksi tidak dapat dilanjutkan !"));
            return false;
        }
    }
    if (!CheckRequiredFields())
        return false;
    // refuseGeneral is called for a cash payment alone and shows its own message; the negation
    // turns "refused" into a failed check.
    return !(c == rules::KodeTunai && refuseGeneral(KodePerkKas, "Kas"));
}

// The parts come from p and not from the row, whose penalty discount may have been capped, so the
// request shows the amounts as entered.
rules::RequestFacts Tfr_TransaksiAngsuranKredit::requestFacts(const rules::PaymentRow& row, const rules::PaymentParts& p,
                                                              Amount total) const
{
    rules::RequestFacts request;
    request.codeText = codeText();
    request.kode_trans = row.kode_trans;
    request.tgl_transaksi = row.tgl_trans;
    request.tgl_transfer = row.tgl_transfer;
    request.no_rekening = row.no_rekening;
    request.nama = nm_nasabah->text();
    request.alamat = loan_.alamat;
    request.angsuran_ke = row.angsuran_ke;
    request.parts = p;
    request.total = total;
    request.keterangan = row.keterangan;
    request.teller = LoginUser;
    return request;
}

QString Tfr_TransaksiAngsuranKredit::requestText(const rules::PaymentRow& row, const rules::PaymentParts& p, Amount total) const
{
    return rules::PaymentRequestText(requestFacts(row, p, total));
}

bool Tfr_TransaksiAngsuranKredit::askAuthoriser(bool needed, bool forced, Amount total, const QString& text,
                                               rules::PaymentRow& row, QString& noticeText)
{
    // Reset even when no authoriser is needed, so that the approver of an earlier payment does not
    // end up on this one's validation line.
    approverId_ = QStringLiteral("0");
    approverName_.clear();
    if (!needed)
        return true;
    auto form = std::make_unique<Tfr_Otorisasi>(this);
    // A payment beyond this month's bills goes, by the restriction flag, to
    // the authorisers of back-dated work only: the form says so, whatever
    // the amount.
    if (forced && !BackDateMode)
        form->setRequestReason(QStringLiteral("pembayaran angsuran pokok+bunga melebihi tagihan pokok+bunga bulan ini, "
                                              "hanya otorisator Back Date yang berwenang"));
    // The request travels to the form in these shared variables, so they must be set before it is
    // shown. OtorisasiPesan goes in as the request text and is read back afterwards as the text of
    // the notice.
    OtorisasiNominal = total;
    OtorisasiTob = row.tob;
    OtorisasiBackDate = forced;
    OtorisasiModul = QStringLiteral("TRANSAKSI_KRE");
    OtorisasiSubject = codeText() + QStringLiteral(" a/n:") + nm_nasabah->text();
    OtorisasiPesan = text;
    // Cleared before showing, so that a 2 afterwards comes from this run of the form; any other
    // tag counts as a refusal and ends the save without a message here.
    form->setTag(0);
    ExecModal(*form);
    if (form->Tag() != 2)
        return false;
    const QString approverName = OtorisasiUserName;
    noticeText = OtorisasiPesan;
    form.reset();
    if (IsBlank(OtorisasiUserId)) {
        ShowMsg(2, QStringLiteral("User ID otorisator kosong harap hubungi IT Support...!"));
        return false;
    }
    // Stored after the blank test, so a failed authorisation leaves "0" and an empty name behind.
    // The id in row.otorisasi is also what makes paymentExtras prepare the notice.
    approverId_ = OtorisasiUserId;
    approverName_ = approverName;
    row.otorisasi = approverId_;
    return true;
}

loan::PaymentExtras Tfr_TransaksiAngsuranKredit::paymentExtras(const rules::PaymentRow& row, Amount total,
                                                               const QString& noticeText, bool accrualShare)
{
    loan::PaymentExtras extras;
    extras.accrualShare = accrualShare;
    const QString c = row.kode_trans;
    // Card facts go along for cash and ledger-account payments of the BSS module when a card
    // number is present; otherwise both fields keep their defaults and the teller's name is not
    // looked up.
    if (modulBss_ && (c == rules::KodeTunai || c == rules::KodeCoa) && !cardNumber_.isEmpty()) {
        extras.cardNumber = cardNumber_;
        extras.tellerName = GetSQLValue(
            QStringLiteral("SELECT nama AS hasil FROM %1.`user` WHERE user_id = %2").arg(DbSecurity, QuotedStr(LoginUserId)));
    }
    const QString programme = GetParam(QStringLiteral("KRE_KODE_INTEGRASI_TOLU"), QStringLiteral("06"));
    extras.programmeJournal = loan_.kode_integrasi == programme;
    extras.loanOffice = loan_.kode_kantor;
    // True when the principal paid equals the remaining loan on the screen exactly, and only for a
    // loan whose integration code is the programme's.
    extras.programmePayoff = extras.programmeJournal && row.parts.pokok == amountOf(jml_sisa_pinjaman);
    // Requires that askAuthoriser has run, since the approver's id and name are taken from the
    // members it sets. Without an authoriser the notice fields stay at their defaults.
    if (!row.otorisasi.isEmpty()) {
        const QString email = GetSQLValue(
            QStringLiteral("SELECT email AS hasil FROM %1.`user` WHERE user_id=%2").arg(DbName, QuotedStr(approverId_)));
        extras.noticeRecipients = savings::rules::NoticeRecipients(
            email, GetParam(QStringLiteral("MAIL_OTORISASI_NOMINAL"), QStringLiteral("100000000")),
            GetParam(QStringLiteral("MAIL_OTORISASI_TO"), QString()), total);
        extras.noticeSubject = rules::NoticeSubjectPrefix + row.no_rekening;
        extras.noticeBody = rules::AuthorisationNoticeBody(noticeText, approverName_, LoginUser);
    }
    return extras;
}

// Numbers the receipt, builds the script and sends it. start is taken by value and row is not
// changed: the final receipt number goes into a copy and back onto the screen, so the field shows
// the number that was sent.
void Tfr_TransaksiAngsuranKredit::runPayment(const rules::PaymentRow& row, const rules::SavingsLegFacts& legs,
                                             loan::PaymentStart start, const loan::PaymentExtras& extras,
                                             loan::SaveLock& locked)
{
    WriteUserLog(objectName(), true, activityText(QString()));
    timeOfDay_ = start.jam;
    // The receipt shown is drawn now, once every question is answered.
    rules::PaymentRow numbered = row;
    numbered.kuitansi = receipt_.take(no_kwitansi->text());
    no_kwitansi->setText(numbered.kuitansi);
    const QStringList script = loan::PaymentSaveScript(numbered, legs, start, extras);
    // Stored before the script runs, because a press with an unknown outcome is finished by a
    // later one, when row and start no longer exist.
    savingKretransId_ = start.kretrans_id;
    savingVerified_ = row.verified;
    savingCode_ = row.kode_trans;
    locked.sent();
    // The callback puts the buttons in the same state as the NotSaved outcome: saving enabled,
    // both prints disabled.
    saved(loan::RunPaymentScript(save_, script, [this](const QString&) {
        bt_save->setEnabled(true);
        bt_validasi->setEnabled(false);
        bt_print_bsa->setEnabled(false);
    }));
}

// Sets the buttons for the outcome of a first attempt or of a resumed one. Both prints are
// disabled first, so they come back only through the Saved case.
void Tfr_TransaksiAngsuranKredit::saved(SaveOutcome outcome)
{
    bt_print_bsa->setEnabled(false);
    bt_validasi->setEnabled(false);
    switch (outcome) {
    case SaveOutcome::Saved:
        MarkFieldsFilled();  // saved: closing asks nothing
        // Copied here and not when sending, so that an attempt that failed or is still unknown
        // never becomes the payment whose validation line is printed.
        lastKretransId_ = savingKretransId_;
        bt_save->setEnabled(false);
        if (savingVerified_) {
            bt_validasi->setEnabled(true);
            // The collector receipt is for cash, so other payment codes get the validation line
            // alone.
            bt_print_bsa->setEnabled(savingCode_ == rules::KodeTunai);
        }
        break;
    case SaveOutcome::NotSaved:
        // Nothing was booked: the same payment may be saved again, as a new
        // action.
        bt_save->setEnabled(true);
        break;
    case SaveOutcome::Unknown:
        // The teller was told that the outcome is not known: "Simpan" asks
        // the server again.
        bt_save->setEnabled(true);
        break;
    }
    setTag(1);
}
