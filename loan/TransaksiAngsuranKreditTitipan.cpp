/*
 * Pays a loan instalment with exactly the money left on one funds-held row. SetFundsHeld stores
 * the row's id, balance and customer; the loan picker then offers only that customer's loans, so
 * it has to run before a loan is picked. Recomputing derives the total from the parts and shows
 * what would remain on the row. The save repeats the checks against the stored values, asks for
 * confirmation and authorisation, and hands the payment over together with a guard statement that
 * marks the row.
 */
#include "loan/TransaksiAngsuranKreditTitipan.h"

#include "core/AmountInput.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "loan/FundsHeldStore.h"
#include "platform/db/SqlQuery.h"

#include <memory>

namespace rules = loan::rules;

Tfr_TransaksiAngsuranKreditTitipan::Tfr_TransaksiAngsuranKreditTitipan(QWidget* parent)
    : Tfr_TransaksiAngsuranKredit(parent, QStringLiteral("fr_TransaksiAngsuranKreditTitipan"),
                                  QStringLiteral("Transaksi Angsuran Kredit dari Titipan Nasabah"), false)
{
    // The loan comes only from the customer's own list.
    no_rekening->setReadOnly(true);
    // Drops the connections between this button and the form before the new one is made; otherwise
    // an earlier handler would also run on each click and could offer loans of other customers.
    disconnect(bt_search_rek, nullptr, this, nullptr);
    connect(bt_search_rek, &QToolButton::clicked, this, &Tfr_TransaksiAngsuranKreditTitipan::bt_search_rekTitipanClick);
    // The money is the teller's cash of today; the total is the sum of the
    // parts, never typed.
    jml_setoran_all->setReadOnly(true);
    bt_get_pelunasan->hide();
    for (QLineEdit* e : {jml_setor_disc_pokok, jml_setor_disc_bunga})
        e->setEnabled(false);
    // Inside the base constructor a virtual call cannot reach this class, so the override that
    // fixes the cash code takes effect only from here on.
    resetScreen();
}

void Tfr_TransaksiAngsuranKreditTitipan::SetFundsHeld(qint64 id, Amount available, const QString& customer, const QString& nama,
                                                      const QString& alamat)
{
    rowId_ = id;
    available_ = available;
    // Stored trimmed because the save compares it with the loan's trimmed customer number; padding
    // would make equal customers differ.
    customer_ = customer.trimmed();
    nasabah_id->setText(customer_);
    nm_nasabah->setText(nama);
    alamat_nasabah->setText(alamat);
    recomputeTotal();
}

void Tfr_TransaksiAngsuranKreditTitipan::resetScreen()
{
    Tfr_TransaksiAngsuranKredit::resetScreen();
    const int cash = cb_kode_transaksi->findData(rules::KodeTunai);
    // setCurrentIndex does not emit activated, so the code's handler is called by hand. With no
    // cash code in the list findData gives -1 and the selection stays as it is.
    if (cash >= 0 && cb_kode_transaksi->currentIndex() != cash) {
        cb_kode_transaksi->setCurrentIndex(cash);
        cb_kode_transaksiClick();
    }
    cb_kode_transaksi->setEnabled(false);
    recomputeTotal();
}

void Tfr_TransaksiAngsuranKreditTitipan::recomputeTotal()
{
    if (!jml_setoran_all)
        return;
    const rules::PaymentParts p = parts();
    const Amount capped = rules::CappedPenaltyDiscount(p);
    if (capped != p.disc_denda)
        setAmount(jml_setor_disc_denda, capped);
    // The parts are read again because the cap may just have lowered the discount field, while p
    // still holds the old value. With 500,000 on the row and a total of 600,000 the remainder
    // shows -100,000 until the parts are corrected.
    const Amount total = rules::PaymentTotal(parts());
    setAmount(jml_setoran_all, total);
    setAmount(jml_setelah_transaksi, available_ - total);
}

void Tfr_TransaksiAngsuranKreditTitipan::bt_search_rekTitipanClick()
{
    const auto account = PickPayableLoan(
        this, QStringLiteral(" AND nasabah_id=%1 AND verifikasi=\"1\" AND pokok_saldo_akhir > 0").arg(QuotedStr(customer_)));
    if (!account)
        return;
    try {
        showLoan(loan::ReadPaymentLoan(*account), true);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiAngsuranKreditTitipan::bt_saveClick()
{
    // An earlier save with an open outcome is settled first, so a second press does not build a
    // second payment.
    if (save_.pending()) {
        saved(save_.resume());
        return;
    }
    try {
        if (!ConfirmAmountFields(this))
            return;
        // Brings the capped discount and the total up to date before the parts are read for the
        // checks below.
        recomputeTotal();
        const rules::PaymentParts p = parts();
        const Amount total = rules::PaymentTotal(p);
        bool allZero = true;
        for (Amount a : {p.pokok, p.bunga, p.denda, p.adm, p.tab, p.biaya_tagih, p.disc_denda, p.disc_angsuran})
            allZero = allZero && a.isZero();
        if (allZero) {
            ShowMsg(2, QStringLiteral("Maaf, Jumlah setoran masih nol...!"));
            return;
        }
        // The row is used whole: the parts must add up to what is left on it.
        if (total != available_) {
            // Too little is refused as well as too much: with 500,000 on the row, parts of 499,999
            // and of 500,001 both stop here.
            ShowMsg(2, QStringLiteral("Maaf, Jumlah melebihi saldo titipan...!"));
            return;
        }
        if (!CheckRequiredFields())
            return;
        if (!loan_.found || loan_.nasabah_id.trimmed() != customer_) {
            ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada"));
            return;
        }
        if (!checkPaymentWay())
            return;
        QString paying;
        rules::PaymentAccounts accounts;
        if (!checkCounterSide(total, paying, accounts))
            return;
        // Every part with an amount has its account; a discount without
        // one would leave the journal short, so it is refused too.
        const std::pair<QString, std::pair<Amount, const char*>> roles[] = {
            {accounts.kredit, {p.pokok, "Kode perkiraan pokok belum didefinisikan !"}},
            {accounts.bunga, {p.bunga, "Kode perkiraan bunga belum didefinisikan !"}},
            {accounts.denda, {p.denda, "Kode perkiraan denda belum didefinisikan !"}},
            {accounts.pinalty, {p.adm, "Kode perkiraan pendapatan admin belum didefinisikan !"}},
            {accounts.tawab, {p.tab, "Kode perkiraan tabungan belum didefinisikan !"}},
            {accounts.adm_lainnya1, {p.biaya_tagih, "Kode perkiraan biaya tagih belum didefinisikan !"}},
            {accounts.disc_denda, {p.disc_denda, "Kode perkiraan disc denda belum didefinisikan !"}},
            {accounts.disc_angsuran, {p.disc_angsuran, "Kode perkiraan disc angsuran belum didefinisikan !"}}};
        // A role without an amount may lack its account: a blank penalty account passes with a
        // penalty of 0 and stops the save with one of 5,000.
        for (const auto& [kode_perk, role] : roles)
            if (kode_perk.trimmed().isEmpty() && !role.first.isZero()) {
                ShowMsg(2, QString::fromLatin1(role.second));
                return;
            }

        rules::PaymentRow row = paymentRow(p, paying);
        row.parts.disc_denda = rules::CappedPenaltyDiscount(p);
        loan::PaymentStart start = loan::TakePaymentStart();
        const bool accrualShare = takeAccrualShare(row, start);
        rules::SavingsLegFacts legs;
        if (!checkedLegs(row, paying, accounts, legs))
            return;
        const Amount limit = Amount::fromText(GetSQLValue(
            QStringLiteral("SELECT IFNULL(pengeluaran, 0) AS hasil FROM %1.`user` WHERE user_id = %2").arg(DbUser, QuotedStr(LoginUserId))));
        // Asked before anything is written: the payment and the row's mark
        // are one save.
        if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
            return;
        QString noticeText;
        if (!askAuthoriser(total > limit, false, total, requestText(row, p, total), row, noticeText))
            return;
        loan::SaveLock locked = lockForSave();
        loan::PaymentExtras extras = paymentExtras(row, total, noticeText, accrualShare);
        // A payoff needs the principal to match the balance exactly: 1,200,000 paid on 1,200,000
        // is one, 1,199,999 is not. The test above zero keeps an interest-only payment on a zero
        // balance from counting.
        extras.payoff = p.pokok > Amount() && p.pokok == loan_.pokok_saldo_akhir;
        // Under the loan's lock, before the row: the funds-held row must
        // still hold what the teller saw, or the whole payment is refused.
        loan::FundsHeldMark mark;
        mark.id = rowId_;
        mark.sisa = available_;
        mark.tgl = SystemDate;
        mark.keterangan = row.keterangan;
        mark.modul = QStringLiteral("KRE");
        mark.trans_id = start.kretrans_id;
        mark.otorisator = approverId_;
        // Has to join the extras before runPayment receives them; the mark carries the payment's
        // kretrans_id and the approver, so it is built after both are known.
        extras.guards << loan::FundsHeldMarkStatement(mark);
        // The time of the row is the server's after the authorisation.
        start.jam = ServerTimeOfDay();
        runPayment(row, legs, start, extras, locked);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}
