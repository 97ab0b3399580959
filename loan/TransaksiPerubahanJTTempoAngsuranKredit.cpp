/*
 * Turns the instalment screen into one that moves the due dates of a loan's coming instalments
 * against payment of the arrears, the running interest and a fee. showFigures and loanShown fill
 * the parts and remember the present due date in current_; the handlers of the date and amount
 * fields then keep total and remainder in step. bt_saveClick repeats the checks on what the fields
 * show, asks for authorisation where needed, locks the loan and hands runPayment the payment with
 * the SQL that copies and shifts the schedule rows. While current_ is invalid there is no date to
 * move from and the save refuses.
 */
#include "loan/TransaksiPerubahanJTTempoAngsuranKredit.h"

#include "core/AmountInput.h"
#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SavingsBalances.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "loan/rules/CorrectionRules.h"
#include "platform/db/SqlQuery.h"
#include "savings/SavingsWidgets.h"
#include "savings/rules/TellerRules.h"
#include "security/Otorisasi.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QSignalBlocker>
#include <memory>

namespace rules = loan::rules;

namespace {

const QString kMoveForm = QStringLiteral("fr_TransaksiPerubahanJTTempoAngsuranKredit");
constexpr int kHeightCash = 520;
constexpr int kHeightTransfer = 572;

// A form layout keeps the caption as a widget of its own, so hiding the field alone would leave
// its label standing in the row.
void hideRow(QFormLayout* form, QWidget* field)
{
    field->hide();
    if (QWidget* label = form->labelForField(field))
        label->hide();
}

// Gives null for an empty cell and also for a cell that holds something other than a label, so
// callers test the result before using it.
QLabel* labelAt(QGridLayout* grid, int row, int column)
{
    QLayoutItem* item = grid->itemAtPosition(row, column);
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

// Cuts a time part off before parsing: "2024-03-15 00:00:00" gives 15 March 2024. Empty or
// malformed text gives an invalid date, which loanShown tests for.
QDate dateOf(const QString& text) { return QDate::fromString(text.left(10), Qt::ISODate); }

}  // namespace

// The base constructor builds the complete instalment screen first. What this transaction doesn't
// use is hidden, not deleted, so inherited code that reads or writes those fields still finds
// them.
Tfr_TransaksiPerubahanJTTempoAngsuranKredit::Tfr_TransaksiPerubahanJTTempoAngsuranKredit(QWidget* parent)
    : Tfr_TransaksiAngsuranKredit(parent, kMoveForm, QStringLiteral("Transaksi Perubahan Jatuh Tempo Angsuran Kredit"), false)
{
    // The journal is written later by the server's runner.
    validationNeedsJournal_ = false;
    // No penalty, payoff, compulsory savings, collection fee or discount here.
    grp_tagihan->hide();
    bt_get_pelunasan->hide();
    auto* arrears = qobject_cast<QFormLayout*>(grp_tunggakan->layout());
    hideRow(arrears, jml_tunggakan_denda);
    hideRow(arrears, jml_tunggakan_adm);
    auto* dates = qobject_cast<QFormLayout*>(grp_info_pelunasan->layout());
    for (QLineEdit* e : {jml_pelunasan_pokok, jml_pelunasan_bunga, jml_pelunasan_denda, jml_pelunasan_adm})
        hideRow(dates, e);
    grp_info_pelunasan->setTitle(QStringLiteral("Perubahan Tanggal Jatuh Tempo Angsuran"));
    tgl_jt_tempo_angsuran = savingsui::ShownDate(grp_info_pelunasan, "tgl_jt_tempo_angsuran");
    tgl_jt_tempo_angsuran->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_jt_tempo_angsuran->setEnabled(false);
    Lbljttempoang = new QLabel(QStringLiteral("Jt. Tempo Angsuran Ke "), grp_info_pelunasan);
    Lbljttempoang->setObjectName(QStringLiteral("Lbljttempoang"));
    tgl_jt_tempo_baru = savingsui::ShownDate(grp_info_pelunasan, "tgl_jt_tempo_baru");
    tgl_jt_tempo_baru->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_jt_tempo_baru->setEnabled(true);
    tgl_jt_tempo_baru->setReadOnly(false);
    dates->addRow(Lbljttempoang, tgl_jt_tempo_angsuran);
    dates->addRow(QStringLiteral("Jt. Tempo Baru"), tgl_jt_tempo_baru);

    // The amounts: principal and interest as billed, the running interest
    // the teller may overwrite, the fee, and their total in the places the
    // instalment screen gives its other parts.
    auto* grid = qobject_cast<QGridLayout*>(grp_rincian_transaksi->layout());
    for (QLineEdit* e : {jml_setor_denda, jml_setor_tab, jml_setor_biaya_tagih, jml_setor_disc_denda, jml_setor_disc_angsuran,
                         jml_setor_disc_pokok, jml_setor_disc_bunga})
        e->hide();
    for (int row = 0; row < 5; ++row)
        if (QLabel* l = labelAt(grid, row, 2))
            l->hide();
    jml_setor_bunga_berjalan = savingsui::AmountEdit(grp_rincian_transaksi, "jml_setor_bunga_berjalan", QStringLiteral("Bunga Berjalan"));
    jml_setor_bunga_berjalan->setToolTip(QStringLiteral("Harap diisi dengan bunga berjalan"));
    jml_total = savingsui::AmountEdit(grp_rincian_transaksi, "jml_total", QStringLiteral("Total "));
    jml_total->setReadOnly(true);
    QFont bold = jml_total->font();
    bold.setBold(true);
    jml_total->setFont(bold);
    jml_setoran_all->setFont(bold);
    if (QLabel* l = labelAt(grid, 2, 0))
        l->setText(QStringLiteral("Bunga Berjalan"));
    grid->addWidget(jml_setor_bunga_berjalan, 2, 1);
    if (QLabel* l = labelAt(grid, 3, 0))
        l->setText(QStringLiteral("Adm"));
    jml_setor_adm->setToolTip(QStringLiteral("Diisi dengan Adm"));
    if (QLabel* l = labelAt(grid, 4, 0))
        l->setText(QStringLiteral("Total "));
    grid->addWidget(jml_total, 4, 1);
    // These three come from the bill and the fee setting and are booked as shown, which leaves the
    // running interest as the one part the teller can type.
    for (QLineEdit* e : {jml_setor_pokok, jml_setor_bunga, jml_setor_adm})
        e->setReadOnly(true);
    // The captions are found by their exact text on the base screen. If that text changes there,
    // the renaming here silently stops working.
    for (QLabel* l : grp_setoran->findChildren<QLabel*>()) {
        if (l->text() == u"Total Setoran")
            l->setText(QStringLiteral("Jml Setoran"));
        else if (l->text() == u"Sisa Pokok")
            l->setText(QStringLiteral("Saldo Setelah Transaksi"));
    }

    OnExit(jml_setor_bunga_berjalan, [this] { jml_setor_bunga_berjalanExit(); });
    OnExit(jml_total, [this] { jml_setor_bunga_berjalanExit(); });
    connect(jml_setoran_all, &QLineEdit::textChanged, this, &Tfr_TransaksiPerubahanJTTempoAngsuranKredit::jml_setoran_allChange);
    // Each change of the date only recomputes the interest. Whether the date is allowed is checked
    // on leaving the field, because a date being typed passes through values that would be refused
    // too early.
    connect(tgl_jt_tempo_baru, &QDateEdit::dateChanged, this, &Tfr_TransaksiPerubahanJTTempoAngsuranKredit::tgl_jt_tempo_baruChange);
    OnExit(tgl_jt_tempo_baru, [this] { tgl_jt_tempo_baruExit(); });
    // A virtual call made while the base constructor runs does not reach this class, so the fields
    // added here get their starting state from this call.
    resetMove();
    resize(width(), kHeightCash);
}

void Tfr_TransaksiPerubahanJTTempoAngsuranKredit::resetScreen()
{
    Tfr_TransaksiAngsuranKredit::resetScreen();
    // jml_total is the last of this screen's own widgets to be created, so once it is set, the
    // others that resetMove writes to exist as well.
    if (jml_total)
        resetMove();
}

// Puts the fields of this screen back to the state without a loan. The signal of the new date is
// blocked so that setting it doesn't start a query for running interest through
// tgl_jt_tempo_baruChange.
void Tfr_TransaksiPerubahanJTTempoAngsuranKredit::resetMove()
{
    const QSignalBlocker quiet(tgl_jt_tempo_baru);
    for (QDateEdit* d : {tgl_jt_tempo_angsuran, tgl_jt_tempo_baru})
        d->setDate(SystemDate);
    Lbljttempoang->setText(QStringLiteral("Jt. Tempo Angsuran Ke "));
    setAmount(jml_setor_bunga_berjalan, Amount());
    jml_setor_bunga_berjalan->setReadOnly(false);
    jml_setor_bunga_berjalan->setEnabled(true);
    setAmount(jml_setor_adm, Amount());
    setAmount(jml_total, Amount());
    // An invalid current_ is the mark for "no due date to move from": both date handlers return
    // early on it and bt_saveClick refuses.
    current_ = QDate();
    shift_ = 0;
}

// ---------------------------------------------------------------- the loan

void Tfr_TransaksiPerubahanJTTempoAngsuranKredit::showFigures()
{
    // Only the principal and interest in arrears: they are what this
    // payment settles.
    bills_ = rules::ComputeArrearsAndBill(loan::ReadBillsAndPayments(loan_.no_rekening), tgl_transaksi->date(),
                                          loan_.tgl_realisasi);
    grp_tunggakan->setTitle(bills_.tunggakanCaption);
    setAmount(jml_tunggakan_pokok, bills_.tunggakan.pokok);
    setAmount(jml_tunggakan_bunga, bills_.tunggakan.bunga);
    // Negative arrears stay visible in the arrears group, but the part to pay stops at zero:
    // arrears of -50,000 give a payment part of 0, arrears of 200,000 give 200,000.
    setAmount(jml_setor_pokok, std::max(bills_.tunggakan.pokok, Amount()));
    setAmount(jml_setor_bunga, std::max(bills_.tunggakan.bunga, Amount()));
}

// The database function works out the interest for the given date, and ROUND to 0 decimals keeps
// fractions out of the total the teller has to match exactly. A database error passes through to
// the caller, which has to catch it.
Amount Tfr_TransaksiPerubahanJTTempoAngsuranKredit::runningInterest(const QDate& date)
{
    return Amount::fromText(GetSQLValue(QStringLiteral("SELECT ROUND(%1.get_bunga_berjalan(%2, %3), 0) AS bunga_berjalan")
                                            .arg(DbName, QuotedStr(loan_.no_rekening), SqlDate(date))));
}

// Completes the screen after a loan is loaded: running interest, fee, present due date and total.
// Any failure on the way disables the save button, since a partly filled screen must not be
// booked.
void Tfr_TransaksiPerubahanJTTempoAngsuranKredit::loanShown()
{
    if (!loan_.found)
        return;
    try {
        // Without the block, setting the new date below would run tgl_jt_tempo_baruChange and
        // replace the interest up to the transaction date with the interest up to the due date.
        const QSignalBlocker quiet(tgl_jt_tempo_baru);
        setAmount(jml_setor_bunga_berjalan, runningInterest(tgl_transaksi->date()));
        // One setting for both ways of loading a loan.
        const QString percent = GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_ADM_PERUBAHAN_JTTEMPO"), QStringLiteral("0.5"));
        const std::optional<Amount> fee = rules::DueDateChangeFee(percent, amountOf(jml_sisa_pinjaman));
        // The next due date is asked for as seen from SystemDate, not from the transaction date.
        // The guard in bt_saveClick passes the same SystemDate, so both look for the same
        // instalment.
        const QString next = GetSQLValue(QStringLiteral("SELECT %1.get_next_tgl_angsuran(%2, %3) AS hasil")
                                             .arg(DbName, QuotedStr(loan_.no_rekening), SqlDate(SystemDate)));
        const QDate due = dateOf(next);
        if (!fee || !due.isValid()) {
            // Nothing to move from, or no fee to charge: no save for this loan.
            bt_save->setEnabled(false);
            ShowMsg(2, !fee ? QStringLiteral("'%1' is not a valid floating point value").arg(percent)
                            : QStringLiteral("'%1' is not a valid date").arg(next));
            return;
        }
        setAmount(jml_setor_adm, *fee);
        const rules::PaymentAccounts a = loan::ReadPaymentAccounts(loan_.kode_integrasi, QString(), KodePerkKas);
        jml_setor_bunga_berjalan->setToolTip(QStringLiteral("Kode Perkiraan : ") + a.bunga + QStringLiteral(" - ") + AccountName(a.bunga));
        // From here on the loan can be moved. Both date fields start on the present due date, so
        // the teller changes only the new one.
        current_ = due;
        shift_ = 0;
        tgl_jt_tempo_angsuran->setDate(due);
        tgl_jt_tempo_baru->setDate(due);
        Lbljttempoang->setText(QStringLiteral("Jt. Tempo Angsuran Ke ") + QString::number(angsuran_ke->value()));
        // Clearing the payment comes before recomputeTotal, because its change handler works out
        // the remainder from the total still on screen; recomputeTotal then overwrites that with
        // the new total.
        setAmount(jml_setoran_all, Amount());
        recomputeTotal();
    } catch (const zdb::DbError& e) {
        bt_save->setEnabled(false);
        ShowMsg(2, e.message());
    }
}

// ---------------------------------------------------------------- amounts

void Tfr_TransaksiPerubahanJTTempoAngsuranKredit::recomputeTotal()
{
    const Amount total = amountOf(jml_setor_pokok) + amountOf(jml_setor_bunga) + amountOf(jml_setor_bunga_berjalan)
        + amountOf(jml_setor_adm);
    setAmount(jml_total, total);
    // The total changed: what was handed over is typed again.
    setAmount(jml_setelah_transaksi, total);
}

void Tfr_TransaksiPerubahanJTTempoAngsuranKredit::jml_setor_bunga_berjalanExit() { recomputeTotal(); }

void Tfr_TransaksiPerubahanJTTempoAngsuranKredit::jml_setoran_allChange()
{
    // An emptied field leaves the last remainder on screen until a new amount is typed.
    if (jml_setoran_all->text().isEmpty() || !jml_total)
        return;
    setAmount(jml_setelah_transaksi, amountOf(jml_total) - amountOf(jml_setoran_all));
}

void Tfr_TransaksiPerubahanJTTempoAngsuranKredit::tgl_jt_tempo_baruChange()
{
    // The date also changes while no loan is loaded, and then there is no account to compute
    // interest for.
    if (!loan_.found || !current_.isValid())
        return;
    try {
        // The running interest runs to the new date, and the total with it,
        // so that the stored parts always add up to the amount paid.
        setAmount(jml_setor_bunga_berjalan, runningInterest(tgl_jt_tempo_baru->date()));
        recomputeTotal();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiPerubahanJTTempoAngsuranKredit::tgl_jt_tempo_baruExit()
{
    if (!current_.isValid())
        return;
    const rules::NewDueDateCheck check = rules::CheckNewDueDate(current_, tgl_jt_tempo_baru->date());
    if (!check.accepted) {
        ShowMsg(2, check.warning);
        // Going back to the old date fires tgl_jt_tempo_baruChange when the date differs, so
        // running interest and total are recomputed for the old due date as well.
        tgl_jt_tempo_baru->setDate(current_);
        shift_ = 0;
        return;
    }
    shift_ = check.shift;
}

// ---------------------------------------------------------------- the save

namespace {

// The columns of kretrans_history that take a copy of a schedule row (the
// generated ones fill themselves).
QString historyColumns()
{
    return GetSQLValue(QStringLiteral("SELECT GROUP_CONCAT(CONCAT('`', column_name, '`') ORDER BY ordinal_position) AS hasil "
                                      "FROM information_schema.columns WHERE table_schema = %1 AND table_name = "
                                      "'kretrans_history' AND is_generated = 'NEVER'")
                           .arg(QuotedStr(DbName)));
}

}  // namespace

// Checks run first, then the questions to the teller and the authoriser, and the loan's lock is
// taken last, so it is not held while those dialogs wait for an answer. Each refusal returns
// before anything is handed to runPayment.
void Tfr_TransaksiPerubahanJTTempoAngsuranKredit::bt_saveClick()
{
    // While an earlier save is still pending, the click only resumes it and passes on its outcome.
    // Starting a new payment here could book the same one twice.
    if (save_.pending()) {
        saved(save_.resume());
        return;
    }
    try {
        if (!ConfirmAmountFields(this))
            return;
        const QString account = no_rekening->text().trimmed();
        const Amount paid = amountOf(jml_setoran_all);
        // With a total of zero a payment of zero would pass the remainder check below, so it is
        // refused separately.
        if (paid.isZero()) {
            ShowMsg(2, QStringLiteral("Maaf, Jumlah setoran masih nol...!"));
            return;
        }
        // The total as the parts add up now, not as last shown.
        recomputeTotal();
        // recomputeTotal has just put the whole total into the remainder, so the payment must be
        // subtracted again before the remainder is tested.
        jml_setoran_allChange();
        // The payment has to match the total exactly. Against a total of 1,175,000, a payment of
        // 1,200,000 leaves -25,000 and is refused just like one that is too small.
        if (!amountOf(jml_setelah_transaksi).isZero()) {
            ShowMsg(2, QStringLiteral("Maaf, Jumlah setelah transaksi tidak nol...!"));
            return;
        }
        if (!checkPaymentWay())
            return;
        // The new due date as shown: the window is checked again, so a
        // date typed without leaving the field is never moved to.
        const QDate moveTo = tgl_jt_tempo_baru->date();
        const rules::NewDueDateCheck window = rules::CheckNewDueDate(current_, moveTo);
        if (!current_.isValid() || !window.accepted) {
            ShowMsg(2, window.warning.isEmpty() ? QStringLiteral("No Rekening tersebut tidak ada") : window.warning);
            return;
        }
        // Set again from the date just read, because the exit handler may not have run for it.
        shift_ = window.shift;
        // The running interest is kept out of these parts, so the checks against bill and schedule
        // don't see it. It joins the row later through row.bunga_berjalan.
        rules::PaymentParts p;
        p.pokok = amountOf(jml_setor_pokok);
        p.bunga = amountOf(jml_setor_bunga);
        p.adm = amountOf(jml_setor_adm);
        const Amount berjalan = amountOf(jml_setor_bunga_berjalan);
        bool forced = false;
        if (!askBeyondBill(p, forced) || !followsSchedule(p))
            return;
        QString paying;
        rules::PaymentAccounts accounts;
        if (!checkCounterSide(paid, paying, accounts))
            return;
        // Pairs each GL account with the amount to be booked on it. A missing account stops the
        // save only when its amount is not zero, so a loan without a penalty account still passes
        // when the fee is 0. The interest account appears twice so that running interest gets its
        // own message.
        const std::pair<QString, std::pair<Amount, const char*>> roles[] = {
            {accounts.kredit, {p.pokok, "Kode perkiraan pokok belum didefinisikan !"}},
            {accounts.bunga, {p.bunga, "Kode perkiraan bunga belum didefinisikan !"}},
            {accounts.bunga, {berjalan, "Kode perkiraan Bunga Berjalan belum didefinisikan !"}},
            {accounts.pinalty, {p.adm, "Kode perkiraan pendapatan pinalty belum didefinisikan !"}}};
        for (const auto& [kode_perk, role] : roles)
            if (kode_perk.isEmpty() && !role.first.isZero()) {
                ShowMsg(2, QString::fromLatin1(role.second));
                return;
            }

        rules::PaymentRow row = paymentRow(p, paying);
        row.bunga_berjalan = berjalan;
        loan::PaymentStart start = loan::TakePaymentStart();
        const bool accrualShare = takeAccrualShare(row, start);
        const rules::SavingsLegFacts legs = savingsLegs(paying);

        const Amount limit = Amount::fromText(
            GetSQLValue(QStringLiteral("SELECT pengeluaran AS hasil FROM %1.`user` WHERE user_id = %2").arg(DbUser, QuotedStr(LoginUserId))));
        if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
            return;
        QString noticeText;
        // Backdating or a payment beyond the bill needs an authoriser whatever the amount. The
        // limit counts only for rows whose tob is T: with a limit of 2,000,000, a payment of
        // 5,000,000 asks for one there, but not under another tob.
        if (!askAuthoriser(BackDateMode || forced || (row.tob == u"T" && paid > limit), forced, paid,
                           rules::DueDateMoveRequestText(requestFacts(row, p, paid), berjalan), row, noticeText))
            return;
        loan::SaveLock locked = lockForSave();
        loan::PaymentExtras extras = paymentExtras(row, paid, noticeText, accrualShare);
        // Under the loan's lock the next instalment must still fall due on
        // the date the rows move from.
        extras.guards << QStringLiteral("CALL %1.sp_KreKunciJatuhTempo(%2, %3, %4);")
                             .arg(DbName, QuotedStr(account), SqlDate(SystemDate), SqlDate(current_));
        // The schedule rows from the first moved instalment on: kept as they
        // were, then moved; the loan's billing day and maturity follow.
        const bool inArrears = !amountOf(jml_tunggakan_pokok).isZero() || !amountOf(jml_tunggakan_bunga).isZero();
        const QString range = QStringLiteral(" AND angsuran_ke >= %1").arg(rules::FirstMovedInstalment(row.angsuran_ke, inArrears));
        // The DELETE, the copy and the UPDATE share this one condition, so exactly the rows that
        // are moved are also kept. If the first moved instalment is 5, instalments 1 to 4 keep
        // their dates.
        const QString rowsOfLoan = QStringLiteral(" WHERE no_rekening=%1 AND my_kode_trans=200").arg(QuotedStr(account)) + range;
        const QString columns = historyColumns();
        // The order matters: older copies of these rows go first, so a second move leaves no
        // duplicates, and the copy is taken before the UPDATE, while the rows still hold their old
        // dates. rowsOfLoan is appended after arg() has run, so a percent sign in the account
        // can't be taken for a placeholder. For a move from the 5th to the 20th, kredit gets
        // billing day 20 and history_perubahan_jt_tempo records 5 and 20.
        extras.afterRow << QStringLiteral("DELETE FROM %1.kretrans_history").arg(DbName) + rowsOfLoan + QStringLiteral(";")
                        << QStringLiteral("INSERT INTO %1.kretrans_history (%2) SELECT %2 FROM %1.kretrans").arg(DbName, columns)
                               + rowsOfLoan + QStringLiteral(";")
                        << QStringLiteral("UPDATE %1.kretrans SET tgl_trans=%2").arg(DbName, rules::MovedDueDateSql(current_, moveTo))
                               + rowsOfLoan + QStringLiteral(";")
                        << QStringLiteral("UPDATE %1.kredit SET tgl_tagihan=%2, flag_jadwal = IFNULL(flag_jadwal,0)+1, "
                                          "tgl_jatuh_tempo=%3 WHERE no_rekening=%4;")
                               .arg(DbName)
                               .arg(moveTo.day())
                               .arg(SqlDate(rules::MovedMaturity(moveTo, loan_.jml_angsuran, row.angsuran_ke)), QuotedStr(account))
                        << QStringLiteral("INSERT INTO %1.history_perubahan_jt_tempo (no_rekening, tgl, tgl_tagihan_lama, "
                                          "tgl_tagihan_baru, adm_lainnya, bunga_berjalan, tgl_jatuh_tempo_lama) VALUES "
                                          "(%2, %3, %4, %5, %6, %7, %8);")
                               .arg(DbName, QuotedStr(account), SqlDate(row.tgl_trans),
                                    QString::number(current_.day()), QString::number(moveTo.day()),
                                    p.adm.toSql(2), berjalan.toSql(2), SqlDate(loan_.tgl_jatuh_tempo));
        // Its journal, by the payoff posting that knows the running
        // interest and the fee, is the runner's.
        extras.queuedCalls << QStringLiteral("CALL `sp_posting_jurnal_aka_kre_pelunasan`(\"KRE\",%1)").arg(start.kretrans_id);
        // The time of the row is the server's after the authorisation.
        start.jam = ServerTimeOfDay();
        runPayment(row, legs, start, extras, locked);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}
