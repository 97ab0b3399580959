/*
 * Cancels the claim on a loan's written-off principal. A typed account (no_rekeningExit) and a
 * picked one (bt_search_rekClick) both go through eligibleLoan into showLoan, which fills the
 * screen and opens "Simpan". bt_saveClick checks the account and the balance, gets an approval
 * where one is needed, takes the row's id and time, and sends the script; saved() then judges the
 * outcome. The form's Tag tells the state: 0 after a reset, 1 with a loan shown or input changed,
 * 2 once a cancellation is booked.
 */
#include "loan/TransaksiKreditHapusTagih.h"

#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "savings/SavingsWidgets.h"
#include "loan/LoanAccountGroup.h"
#include "loan/LoanDeskSteps.h"
#include "security/Otorisasi.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

namespace rules = loan::rules;
using savingsui::AmountEdit;
using savingsui::AmountOf;
using savingsui::SetAmount;

Tfr_TransaksiKreditHapusTagih::Tfr_TransaksiKreditHapusTagih(QWidget* parent)
    : LoanPostingForm(parent, QString::fromLatin1(kFormName))
{
    setObjectName(QString::fromLatin1(kFormName));
    setWindowTitle(QStringLiteral("Transaksi Kredit Hapus Tagih"));
    account_ = MakeLoanAccountGroup(this);
    // The form's own pointers name the same widgets as account_, so either way of reaching them
    // changes one control.
    grp_data_rekening = account_.box;
    no_rekening = account_.no_rekening;
    bt_search_rek = account_.bt_search_rek;
    nm_nasabah = account_.nm_nasabah;

    grp_info_pelunasan = new QGroupBox(QStringLiteral("Info Saldo Hapus Buku (Write Off)"), this);
    grp_info_pelunasan->setObjectName(QStringLiteral("grp_info_pelunasan"));
    auto* info = new QFormLayout(grp_info_pelunasan);
    // The loop carries the addresses of the member pointers, so that the line that creates the
    // control can store it in the right member.
    for (auto [field, name, text] : {std::tuple{&jml_pelunasan_pokok, "jml_pelunasan_pokok", "Pokok"},
                                     std::tuple{&jml_pelunasan_bunga, "jml_pelunasan_bunga", "Bunga"},
                                     std::tuple{&jml_pelunasan_denda, "jml_pelunasan_denda", "Denda"}}) {
        *field = AmountEdit(grp_info_pelunasan, name);
        (*field)->setReadOnly(true);
        info->addRow(QString::fromLatin1(text), *field);
    }

    grp_rincian_transaksi = new QGroupBox(QStringLiteral("Rincian Transaksi"), this);
    grp_rincian_transaksi->setObjectName(QStringLiteral("grp_rincian_transaksi"));
    QWidget* d = grp_rincian_transaksi;
    jml_setor_pokok = AmountEdit(d, "jml_setor_pokok", QStringLiteral("Jumlah Pokok"));
    setTag(jml_setor_pokok, 1);
    tgl_transaksi = savingsui::ShownDate(d, "tgl_transaksi");
    no_kwitansi = new QLineEdit(d);
    no_kwitansi->setObjectName(QStringLiteral("no_kwitansi"));
    no_kwitansi->setMaxLength(50);
    keterangan = new QLineEdit(d);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setMaxLength(250);
    auto* detail = new QFormLayout(d);
    detail->addRow(QStringLiteral("Pokok"), jml_setor_pokok);
    detail->addRow(QStringLiteral("Tgl Transaksi"), tgl_transaksi);
    detail->addRow(QStringLiteral("No. Kuitansi"), no_kwitansi);
    detail->addRow(QStringLiteral("Keterangan"), keterangan);

    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset Form"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Keluar"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_reset);
    buttons->addStretch(1);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);
    auto* amounts = new QHBoxLayout;
    amounts->addWidget(grp_info_pelunasan, 1);
    amounts->addWidget(grp_rincian_transaksi, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grp_data_rekening);
    layout->addLayout(amounts);
    layout->addLayout(buttons);

    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(bt_search_rek, &QToolButton::clicked, this, &Tfr_TransaksiKreditHapusTagih::bt_search_rekClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiKreditHapusTagih::bt_resetClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiKreditHapusTagih::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_TransaksiKreditHapusTagih::bt_cancelClick);
    resize(860, 440);
    // Runs after the controls are built and connected, because the reset behind it touches nearly
    // all of them.
    FormCreate();
    fr_TransaksiKreditHapusTagih = this;
}

Tfr_TransaksiKreditHapusTagih::~Tfr_TransaksiKreditHapusTagih()
{
    if (fr_TransaksiKreditHapusTagih == this)
        fr_TransaksiKreditHapusTagih = nullptr;
}

void Tfr_TransaksiKreditHapusTagih::setGroupsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{grp_data_rekening, grp_info_pelunasan, grp_rincian_transaksi})
        w->setEnabled(enabled);
}

void Tfr_TransaksiKreditHapusTagih::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_cancel)
        return;  // the base constructor's run, before the controls exist
    resetScreen();
}

// Puts the screen back to "no loan". Besides "Reset Form", showLoan runs it before filling in a
// loan, so nothing of the previous loan is left beside the new one.
void Tfr_TransaksiKreditHapusTagih::resetScreen()
{
    setGroupsEnabled(true);
    // Stays closed until showLoan has a loan on screen and the teller's hours allow a posting.
    bt_save->setEnabled(false);
    clearPosting(account_.lbl_group3,
                 {account_.jml_pinjaman, account_.jml_sisa_pinjaman, jml_pelunasan_pokok, jml_pelunasan_bunga,
                  jml_pelunasan_denda, jml_setor_pokok},
                 {account_.tgl_realisasi, account_.tgl_jt_tempo, tgl_transaksi}, tgl_transaksi);
    // With a blank loan, bt_saveClick stops at loan_.found, and retyping the same account number
    // loads it afresh.
    loan_ = loan::PaymentLoan{};
    proposeOwnReceipt(no_kwitansi);
    setTag(0);
}

void Tfr_TransaksiKreditHapusTagih::bt_resetClick()
{
    if (resetAllowed())
        FormCreate();
}

void Tfr_TransaksiKreditHapusTagih::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    try {
        if (account.isEmpty()) {
            resetScreen();
            return;
        }
        // Leaving the field unchanged must not reload the loan, as that would replace an amount or
        // remark already typed.
        if (account == loan_.no_rekening)
            return;
        const auto l = eligibleLoan(account, rules::ClaimCancellationRefusal, no_rekening);
        if (!l)
            return;
        // The filter is empty here, while the second call, in showLoan, is narrowed to code 930. A
        // typed account passes both calls, a picked one just the second.
        loandesk::WarnPaidToday(account, SystemDate, QString());
        showLoan(*l, false);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiKreditHapusTagih::bt_search_rekClick()
{
    // The picker's condition narrows the list beforehand; the chosen account is still put to the
    // same refusal rule as a typed one.
    const auto account = pickedAccount(rules::ClaimCancellationPickerCondition());
    if (!account)
        return;
    try {
        const auto l = eligibleLoan(*account, rules::ClaimCancellationRefusal, nullptr);
        if (!l)
            return;
        showLoan(*l, true);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiKreditHapusTagih::showLoan(const loan::PaymentLoan& l, bool picked)
{
    // This blanks loan_, so a caller must not pass loan_ itself as l: the reference would then
    // point to an emptied loan.
    resetScreen();
    if (isVisible())
        no_kwitansi->setFocus();
    loan_ = l;
    ShowLoanAccount(account_, l);
    const rules::RecoveryAccounts accounts = loan::ReadRecoveryAccounts(l.kode_integrasi, QString());
    jml_setor_pokok->setToolTip(QStringLiteral("Kode Perkiraan : ") + accounts.pokok_administratif + QStringLiteral(" - ")
                                + AccountName(accounts.pokok_administratif));
    // The balance still carried is shown and also proposed as the amount, so by default the whole
    // of it is cancelled; with 7,500,000 carried, both fields show 7,500,000.
    const Amount balance = loan::WrittenOffBalance(l.no_rekening);
    SetAmount(jml_pelunasan_pokok, balance);
    SetAmount(jml_setor_pokok, balance);
    tgl_transaksi->setDate(SystemDate);
    // The remark of a picked loan starts with "930 - "; that of a typed one does not.
    keterangan->setText((picked ? QStringLiteral("930 - ") : QString())
                        + rules::ClaimCancellationDescription(l.no_rekening, l.nama_nasabah));
    setTag(1);
    // The hours are checked against the server's clock, not the workstation's.
    bt_save->setEnabled(CheckTellerHours(tgl_transaksi->date(), ServerTimeOfDay()));
    loandesk::WarnPaidToday(l.no_rekening, SystemDate, QStringLiteral("AND my_kode_trans=900 AND kode_trans='930'"));
}

void Tfr_TransaksiKreditHapusTagih::bt_saveClick()
{
    // The last press's outcome is not known: ask the server again, and send
    // the same cancellation again only when it was not booked.
    if (save_.pending()) {
        saved(save_.resume());
        return;
    }
    // Without a loaded loan the press does nothing, as there is no account to book on.
    if (!loan_.found)
        return;
    try {
        if (!CheckRequiredFields())
            return;
        const Amount amount = AmountOf(jml_setor_pokok);
        // The accounts are read again at the save instead of being kept from showLoan, so a change
        // in the setup since then is seen.
        const rules::RecoveryAccounts accounts = loan::ReadRecoveryAccounts(loan_.kode_integrasi, QString());
        // The account is demanded just for an amount other than zero; a zero amount goes on to the
        // amount rule below.
        if (!amount.isZero() && accounts.pokok_administratif.isEmpty()) {
            ShowMsg(2, QStringLiteral("Kode perkiraan pokok administratif belum didefinisikan !"));
            return;
        }
        // Checked here against the balance shown; the save checks it again
        // under the loan's lock.
        if (const auto refusal = rules::ClaimCancellationAmountRefusal(amount, loan::WrittenOffBalance(loan_.no_rekening))) {
            ShowMsg(2, *refusal);
            return;
        }
        const Amount limit = userLimit("pengeluaran_ob");
        if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
            return;

        rules::RecoveryRow base;
        base.tgl_trans = tgl_transaksi->date();
        base.no_rekening = loan_.no_rekening;
        base.kuitansi = no_kwitansi->text().trimmed();
        base.keterangan = keterangan->text();
        base.verified = verifiedAutomatically();
        base.userid = LoginUserId;
        base.accrual = accrualOn();
        base.kode_kantor = LoginKodeKantor;
        base.ip_add = GetLocalIP();
        rules::RecoveryRow row = rules::ClaimCancellationRow(base, amount);
        // The limit itself is still allowed: with 5,000,000, an amount of 5,000,000 passes without
        // an approver and 5,000,001 asks for one. In back-date mode even the smallest amount asks.
        if (BackDateMode || amount > limit) {
            const auto approved = approval(amount, QStringLiteral("O"), QStringLiteral("HAPUS_TAGIH_KREDIT"),
                                           QStringLiteral("930 - Transaksi Hapus Tagih a/n:") + nm_nasabah->text(),
                                           rules::ClaimCancellationRequestText(row.tgl_trans, row.no_rekening, nm_nasabah->text(),
                                                                               loan_.alamat, amount, row.keterangan, LoginUser));
            // A declined approval returns while the groups are still open, so the teller can lower
            // the amount and press again.
            if (!approved)
                return;
            row.otorisasi = approved->userId;
        }
        // Closed before the id is taken, so that the fields cannot drift away from the row already
        // built from them.
        setGroupsEnabled(false);
        bt_save->setEnabled(false);
        const loan::RecoveryStart start = loan::TakeRecoveryStart();
        row.kretrans_id = start.kretrans_id;
        row.jam = start.jam;
        WriteUserLog(QString::fromLatin1(kFormName), true,
                     QStringLiteral("Transaksi Kredit Hapus Tagih tanggal=") + LongDateId(row.tgl_trans) + QStringLiteral(", nomor=")
                         + row.no_rekening + QStringLiteral(" nama=") + nm_nasabah->text() + QStringLiteral(" jumlah=")
                         + jml_setor_pokok->text());
        // Kept in a member because a save with an unknown outcome is finished by a later press,
        // which enters saved() through resume() and has no row at hand.
        savingKretransId_ = row.kretrans_id;
        saved(runPostingSave(loan::ClaimCancellationScript(row)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        // The input was closed before the id was asked for, so an error there would otherwise
        // leave the teller with a dead screen.
        setGroupsEnabled(true);
        bt_save->setEnabled(true);
    }
}

void Tfr_TransaksiKreditHapusTagih::saved(SaveOutcome outcome)
{
    // Not booked: Tag stays below 2 and the last saved id keeps its old value, so the opener does
    // not take this for a saved cancellation.
    if (leftUnbooked(outcome, bt_save, [this] { setGroupsEnabled(true); }))
        return;
    // Reached just after a booking. The groups are left closed, so the same entry cannot be
    // changed and sent again without a reset.
    lastKretransId_ = savingKretransId_;
    setTag(2);
}

// Apart from the other postings' "Keluar": a saved cancellation keeps Tag 2,
// which its master reads as "a cancellation was saved".
void Tfr_TransaksiKreditHapusTagih::bt_cancelClick()
{
    // isModified() is set by typing and cleared by setText, so values filled in by the program do
    // not count as a change.
    if (Tag() != 2)
        for (QLineEdit* e : findChildren<QLineEdit*>())
            if (e->isModified())
                setTag(1);
    reject();
}
