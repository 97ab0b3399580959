/*
 * Teller screen that pays out the interest of a time deposit, in two modes set by the constructor
 * flag: a payout in cash, to savings or to a ledger account, or a transfer of the interest to
 * principal. An account, typed or picked, is verified, reloaded with fresh balances and put into
 * the widgets, and totals are derived from them. Saving runs in a fixed order: guards,
 * authorisation, a posting struct filled from the widgets, script building, the run, then the
 * shared after-save step. That last step works from the last* members, because it can also follow
 * a later press that only settles an unknown outcome. Database errors surface as messages in the
 * handlers that start the work.
 */
#include "deposit/TransaksiDepositoBunga.h"

#include "core/AmountInput.h"
#include "core/DateUtils.h"
#include "core/DepositBalances.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/pickers/GridSettings.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarDeposito.h"
#include "customer/EntryWidgets.h"
#include "deposit/AmountFields.h"
#include "deposit/InterestStore.h"
#include "deposit/TellerSteps.h"
#include "deposit/TransaksiPerpanjanganDeposito2.h"
#include "deposit/rules/DepositRules.h"
#include "security/Otorisasi.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

using namespace deposit;

namespace {

QString interestDisplay(Amount a) { return a.toDisplay(2); }

}  // namespace

// One class serves both screens. The flag picks form name and title here, and later decides which
// codes are offered, which panels show, whether tax and fee can be edited and which guards apply.
Tfr_TransaksiDepositoBunga::Tfr_TransaksiDepositoBunga(QWidget* parent, bool toPrincipal)
    : DepositTellerScreen(parent,
                          toPrincipal ? QStringLiteral("fr_TransaksiDepositoBungaPokok") : QStringLiteral("fr_TransaksiDepositoBunga"),
                          toPrincipal ? QStringLiteral("Transaksi Deposito Bunga ke Pokok") : QStringLiteral("Transaksi Deposito Bunga")),
      toPrincipal_(toPrincipal)
{
    buildControls();
    // Must follow buildControls, because it writes starting values into nearly every widget made
    // there.
    FormCreate();
    // Only the payout screen is published through the global pointer, so opening the
    // interest-to-principal screen does not replace it.
    if (!toPrincipal)
        fr_TransaksiDepositoBunga = this;
}

void Tfr_TransaksiDepositoBunga::buildControls()
{
    buildDepositBoxes();
    // Interest to principal: the tax may be changed by the teller.
    jml_pajak->setReadOnly(!toPrincipal_);

    grp_data_transaksi = new QGroupBox(QStringLiteral("Data Transaksi"), this);
    QWidget* p = grp_data_transaksi;
    tgl_transaksi = entryui::DateBox(p, "tgl_transaksi");
    no_kwitansi = entryui::Edit(p, "no_kwitansi", QStringLiteral("No. Kwitansi"));
    // The collector is shown only; the payment does not store it.
    cb_kode_kolektor = entryui::Lookup(p, "cb_kode_kolektor", QStringLiteral("Kolektor"));
    // Read-only because the amount is never typed: fillFromRow sets it to the whole unpaid
    // interest and bt_hitung_bungaClick to the recalculated one.
    jml_penarikan = ReadOnlyAmount(p, "jml_penarikan");
    jml_adm_penutupan = new AmountInput(p, QStringLiteral("jml_adm_penutupan"), QStringLiteral("Jumlah Adm"));
    bt_hitung_bunga = entryui::Button(p, "bt_hitung_bunga", QStringLiteral("Hitung Bunga"));
    jml_total_terima = ReadOnlyAmount(p, "jml_total_terima", QStringLiteral("Total"));
    QFont bold = jml_total_terima->font();
    bold.setBold(true);
    jml_total_terima->setFont(bold);
    setTag(jml_total_terima, 1);
    keterangan = entryui::Memo(p, "keterangan", QStringLiteral("Keterangan"));
    jml_saldo_transaksi = ReadOnlyAmount(p, "jml_saldo_transaksi");
    auto* g2 = new QGridLayout(p);
    FormRow(g2, 0, QStringLiteral("Tanggal Transaksi"), {tgl_transaksi});
    FormRow(g2, 1, QStringLiteral("No. Kwitansi"), {no_kwitansi, cb_kode_kolektor});
    FormRow(g2, 2, QStringLiteral("Jumlah Penarikan"), {jml_penarikan});
    FormRow(g2, 3, QStringLiteral("Jumlah Adm"), {jml_adm_penutupan, bt_hitung_bunga});
    FormRow(g2, 4, QStringLiteral("Total"), {jml_total_terima});
    FormRow(g2, 5, QStringLiteral("Keterangan"), {keterangan});
    FormRow(g2, 6, QStringLiteral("Saldo Setelah Transaksi"), {jml_saldo_transaksi});

    buildTransferBoxes();

    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset Form"));
    bt_rollover = ScreenButton(this, "bt_rollover", QStringLiteral("Roll Over"));
    bt_rollover->hide();
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));

    auto* columns = new QHBoxLayout;
    columns->addWidget(grp_data_rekening, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(grp_data_transaksi);
    right->addStretch(1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grp_jenis_transaksi);
    layout->addLayout(columns);
    layout->addWidget(pn_rek_tab);
    layout->addWidget(pn_COA);
    layout->addLayout(ButtonRow({bt_reset, bt_rollover, bt_validasi, bt_save, bt_cancel}));
    if (toPrincipal_) {
        pn_rek_tab->hide();
        pn_COA->hide();
    }

    // QComboBox::activated fires only when the user picks an entry, not when code changes the
    // index. That is why FormActivate and the account loaders call cb_kode_transaksiClick
    // themselves.
    connect(cb_kode_transaksi, &QComboBox::activated, this, [this](int) { cb_kode_transaksiClick(); });
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(bt_search_rek_deposito, &QToolButton::clicked, this, &Tfr_TransaksiDepositoBunga::bt_search_rek_depositoClick);
    // jml_bunga is not in this list, so code that changes the interest has to call jml_pajakChange
    // itself afterwards, as both account loaders and bt_hitung_bungaClick do.
    for (AmountInput* n : {jml_pajak, jml_adm_penutupan, jml_penarikan})
        connect(n, &AmountInput::amountChanged, this, &Tfr_TransaksiDepositoBunga::jml_pajakChange);
    connect(bt_hitung_bunga, &QPushButton::clicked, this, &Tfr_TransaksiDepositoBunga::bt_hitung_bungaClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiDepositoBunga::bt_resetClick);
    connect(bt_rollover, &QPushButton::clicked, this, &Tfr_TransaksiDepositoBunga::bt_rolloverClick);
    connect(bt_validasi, &QPushButton::clicked, this, &Tfr_TransaksiDepositoBunga::bt_validasiClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiDepositoBunga::bt_saveClick);
}

// Puts the screen into its starting state, both at construction and from bt_resetClick. Anything a
// save or a loaded account changes and the next entry must not inherit belongs here.
void Tfr_TransaksiDepositoBunga::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_kode_transaksi)
        return;  // the base constructor's call, before the controls exist
    // Interest to principal knows the single code 304. The payout offers 300 (cash), 301 (to a
    // savings account) and 302 (to a ledger account), and the other methods branch on these
    // literals.
    openCodes(toPrincipal_ ? QStringLiteral("WHERE kode_trans='304'") : QStringLiteral("WHERE kode_trans IN ('300', '301', '302')"),
              toPrincipal_ ? QStringLiteral("304") : QStringLiteral("300"));
    if (toPrincipal_)
        no_kwitansi->clear();
    else
        ProposeDepositReceipt(no_kwitansi, SystemDate);
    // A save disables these three groups. Without this a reset would clear the fields but leave
    // them locked.
    for (QWidget* g : std::initializer_list<QWidget*>{grp_jenis_transaksi, grp_data_rekening, grp_data_transaksi})
        g->setEnabled(true);
    // The collector list is a convenience: if reading it fails, the teller gets the message and
    // the rest of the form is still set up.
    zdb::SqlQuery MyQKreKolektor(MainConnection(),
                                 QStringLiteral("SELECT kode_group3 AS kode_kolektor, CONCAT(kode_group3,' - ',deskripsi_group3) AS "
                                                "deskripsi FROM %1.kre_kode_group3 WHERE flg_aktif=1 ORDER BY kode_kolektor")
                                     .arg(DbName));
    try {
        entryui::FillLookup(cb_kode_kolektor, MyQKreKolektor);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Nothing can be saved or printed from an empty form. Save is released by the account loaders
    // according to the transaction hours, and validation by saved().
    bt_validasi->setEnabled(false);
    bt_save->setEnabled(false);
    bt_rollover->setEnabled(!toPrincipal_);
    for (QLineEdit* e : {no_rekening, nm_produk, nasabah_id, nm_nasabah, alamat_nasabah, No_bilyet, no_rek_sumber_tujuan,
                         nm_rek_sumber_tujuan, no_rek_coa, nm_rek_coa})
        e->clear();
    keterangan->clear();
    jml_suku_bunga->setValue(0);
    for (AmountInput* n : {jml_nominal, jml_bunga, jml_pajak, jml_penarikan, jml_adm_penutupan, jml_total_terima, jml_saldo_transaksi,
                           jml_saldo_simpanan})
        n->setAmount(Amount());
    for (QDateEdit* d : {tgl_register, tgl_jt_tempo, tgl_transaksi})
        d->setDate(SystemDate);
    // The date is pinned to SystemDate. The hours check, the interest days and the maturity
    // comparisons all read it from this disabled box.
    tgl_transaksi->setEnabled(false);
    // Cleared together with the widgets, since it goes into the posting as saldo_bunga and must
    // not survive from the previous account.
    loadedInterest_ = Amount();
    try {
        // The time comes from the server rather than the workstation clock. It feeds the
        // transaction-hours check and the time written on the row.
        jam_ = ServerTimeOfDay();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Both settings are read once per form start and compared exactly in bt_saveClick: only "YA"
    // turns accrual on and only "OTOMATIS" turns automatic verification on. A changed parameter
    // takes effect at the next reset or opening.
    accrual_ = GetParam(QStringLiteral("DEP_TRANSAKSI_ACCRUAL"), QStringLiteral("YA"));
    verifikasiTransaksi_ = GetParam(QStringLiteral("DEP_VERIFIKASI_TRANSAKSI"), QStringLiteral("OTOMATIS"));
    // The payout starts with both destination panels hidden; cb_kode_transaksiClick shows the one
    // that fits the code.
    if (!toPrincipal_) {
        pn_rek_tab->hide();
        pn_COA->hide();
        const bool showSavings = GetParam(QStringLiteral("SHOW_SALDO_TAB_TELLER"), QStringLiteral("YA")) == u"YA";
        lbl22->setVisible(showSavings);
        jml_saldo_simpanan->setVisible(showSavings);
    }
    // In a payout the fee box stays disabled at the zero set above, so the total is interest less
    // tax only. Recalculating the interest is likewise reserved for interest to principal.
    jml_adm_penutupan->setEnabled(toPrincipal_);
    bt_hitung_bunga->setEnabled(toPrincipal_);
    setTag(0);
}

// Replays the code selection on activation so that panels and proposed accounts match the current
// code. With an account filled in, this also rebuilds the description, replacing whatever the
// teller had typed there.
void Tfr_TransaksiDepositoBunga::FormActivate()
{
    Tfr_template::FormActivate();
    cb_kode_transaksiClick();
}

// Overwrites the memo with the code's description, " an: ", the account number and the customer
// name. With a blank account it leaves the text alone.
void Tfr_TransaksiDepositoBunga::setDescription()
{
    if (!no_rekening->text().trimmed().isEmpty())
        keterangan->setPlainText(DepositCodeDescription(kodeTransaksi()) + QStringLiteral(" an: ") + no_rekening->text().trimmed()
                                 + u' ' + nm_nasabah->text());
}

// Brings everything that depends on the transaction code in line with it: receipt number,
// destination panel, proposed destination account and description. It reads the account and name
// from the widgets, so the loaders call it after filling them.
void Tfr_TransaksiDepositoBunga::cb_kode_transaksiClick()
{
    // Otherwise a payout keeps the number proposed by FormCreate, whichever code is chosen.
    if (toPrincipal_ || GetParam(QStringLiteral("DEP_CETAK_KUITANSI_KHUSUS"), QString()) == u"YA")
        ProposeDepositReceipt(no_kwitansi, tgl_transaksi->date());
    if (!toPrincipal_) {
        const QString code = kodeTransaksi();
        const bool savings = code == u"301";
        const bool coa = code == u"302";
        // At most one panel is visible: 301 shows savings, 302 shows the ledger account, 300 shows
        // neither.
        pn_rek_tab->setVisible(savings);
        pn_COA->setVisible(coa);
        // A cash or GL payment keeps no savings account, so no savings row.
        if (!savings) {
            no_rek_sumber_tujuan->clear();
            nm_rek_sumber_tujuan->clear();
            jml_saldo_simpanan->setAmount(Amount());
        } else if (!no_rekening->text().trimmed().isEmpty()) {
            // Proposes the savings account stored on the deposit, replacing one typed before. The
            // exit handler is called directly because the text was set by code and not by the
            // teller leaving the field.
            no_rek_sumber_tujuan->setText(LookupText(DbName + QStringLiteral(".deposito"), QStringLiteral("no_rekening"),
                                                     no_rekening->text().trimmed(), QStringLiteral("no_rekening_tabungan")));
            no_rek_sumber_tujuanExit();
        }
        if (!coa) {
            no_rek_coa->clear();
            nm_rek_coa->clear();
        } else {
            // The ledger account is only a proposal from the parameter table. Choosing 302 again
            // puts it back over a typed one, and saveGuards later insists that it is filled and is
            // a detail account.
            no_rek_coa->setText(GetParam(QStringLiteral("DEP_TRANSAKSI_OB_LEWAT_COA"), QString()));
            nm_rek_coa->setText(LookupText(DbName + QStringLiteral(".perkiraan"), QStringLiteral("kode_perk"), no_rek_coa->text(),
                                           QStringLiteral("nama_perk")));
        }
    }
    setDescription();
    setTag(1);
}

// Copies the joined deposit row into the widgets. It does not derive the totals or refresh the
// destination panel, so each caller follows it with setDescription, jml_pajakChange and
// cb_kode_transaksiClick.
void Tfr_TransaksiDepositoBunga::fillFromRow(const zdb::SqlQuery& q)
{
    no_rekening->setText(q.text(QStringLiteral("no_rekening")));
    nm_produk->setText(q.text(QStringLiteral("deskripsi_produk")));
    SetAmount(jml_suku_bunga, q.amount(QStringLiteral("suku_bunga")));
    nasabah_id->setText(q.text(QStringLiteral("nasabah_id")));
    nm_nasabah->setText(q.text(QStringLiteral("nama_nasabah")));
    alamat_nasabah->setText(q.text(QStringLiteral("alamat")));
    tgl_register->setDate(q.date(QStringLiteral("tgl_registrasi")));
    tgl_jt_tempo->setDate(q.date(QStringLiteral("tgl_jt")));
    No_bilyet->setText(q.text(QStringLiteral("NO_ALTERNATIF")));
    SetAmount(jml_nominal, q.amount(QStringLiteral("saldo_akhir_pokok")));
    // The stored interest balance is kept apart from the jml_bunga box, because a recalculation
    // may change the box. The posting carries both: this value as saldo_bunga, the box as bunga.
    loadedInterest_ = q.amount(QStringLiteral("saldo_akhir_bunga"));
    SetAmount(jml_bunga, loadedInterest_);
    SetAmount(jml_pajak, q.amount(QStringLiteral("saldo_akhir_pajak")));
    // The whole unpaid interest is withdrawn. With a balance of 100,000 both boxes show 100,000
    // and the balance after the transaction comes out as 0.
    SetAmount(jml_penarikan, loadedInterest_);
    if (kodeTransaksi() == u"301") {
        no_rek_sumber_tujuan->setText(q.text(QStringLiteral("no_rekening_tabungan")));
        no_rek_sumber_tujuanExit();
    }
}

namespace {

// The deposit with its product name and customer, its balances first
// recomputed from its rows (so two screens see the interest still unpaid).
std::unique_ptr<zdb::SqlQuery> loadInterestDeposit(const QString& account)
{
    RecalcDepositBalance(account);
    // The LEFT JOINs with IFNULL let a deposit load with empty texts when its customer or product
    // row is missing; an inner join would drop the deposit itself.
    auto q = std::make_unique<zdb::SqlQuery>(
        MainConnection(), StatementPrefix()
                              + QStringLiteral("SELECT dp.*, IFNULL(ns.nama_nasabah, '') AS nama_nasabah, IFNULL(ns.alamat, '') AS alamat, "
                                               "IFNULL(pr.deskripsi_produk, '') AS deskripsi_produk FROM %1.deposito dp "
                                               "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
                                               "LEFT JOIN %1.dep_produk pr ON pr.kode_produk = dp.kode_produk WHERE dp.no_rekening = :rek")
                                    .arg(DbName));
    q->bindValue(QStringLiteral("rek"), account);
    q->openOrThrow();
    return q;
}

}  // namespace

// Loads the account typed by the teller. Existence and verification are checked before anything is
// copied into the form, and a DbError on the way ends in a message and an early return.
void Tfr_TransaksiDepositoBunga::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty()) {
        // Interest to principal guards its hours on a blank account too.
        if (toPrincipal_)
            bt_save->setEnabled(WithinTransactionHours(tgl_transaksi->date(), jam_));
        jml_pajakChange();
        cb_kode_transaksiClick();
        return;
    }
    // Focus goes back to the account box only while the form is on screen, as setting focus on a
    // hidden form serves nobody.
    auto refuse = [&](const QString& message) {
        ShowMsg(2, message);
        if (isVisible())
            no_rekening->setFocus();
    };
    try {
        const QString verified =
            GetSQLValue(QStringLiteral("select verifikasi as hasil from %1.deposito where no_rekening=%2").arg(DbName, QuotedStr(account)));
        // An empty result is taken as an unknown account, while a value other than "1" means the
        // account exists but is not verified yet. The order matters, because an empty text would
        // also fail the second test and give the wrong message.
        if (verified.isEmpty()) {
            refuse(QStringLiteral("No Rekening tersebut tidak ada"));
            return;
        }
        if (verified.trimmed() != u"1") {
            refuse(QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
            return;
        }
        fillFromRow(*loadInterestDeposit(account));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    setDescription();
    // Loading an account is what releases the save button, and only within the transaction hours
    // for this date and the time in jam_.
    bt_save->setEnabled(WithinTransactionHours(tgl_transaksi->date(), jam_));
    jml_pajakChange();
    cb_kode_transaksiClick();
    MarkFieldsFilled();
}

// Picks the account from the list instead of typing it. It applies the same verification rule as
// no_rekeningExit and adds a notice about the maturity date.
void Tfr_TransaksiDepositoBunga::bt_search_rek_depositoClick()
{
    auto picker = std::make_unique<Tfr_DaftarDeposito>(this);
    const QString d = SqlDate(tgl_transaksi->date());
    // Narrows the list to deposits that are due on or before the transaction date and still hold
    // principal, or that were registered on that very date and hold none.
    picker->MyQDeposito.setMacro(QStringLiteral("WHERE2"),
                                 QStringLiteral(" and ( ((deposito.tgl_jt <= %1) and (deposito.saldo_akhir_pokok > 0))    or "
                                                "((deposito.tgl_registrasi=%1) and (deposito.saldo_akhir_pokok = 0)) )")
                                     .arg(d));
    picker->setTag(0);
    ExecModal(*picker);
    // Tag 2 is how the picker signals a choice; any other tag, or an empty list, leaves the form
    // untouched.
    if (picker->Tag() != 2 || picker->MyQDeposito.isEmpty())
        return;
    if (picker->MyQDeposito.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        return;
    }
    const QString account = picker->MyQDeposito.text(QStringLiteral("no_rekening"));
    // The account number was copied out first, because the dataset is a member of the dialog and
    // goes away with it here.
    picker.reset();
    try {
        fillFromRow(*loadInterestDeposit(account));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // These are notices only, and loading continues. With a due date of 10 June, a payout on 9 or
    // 11 June gets the first message and one on 10 June none. Interest to principal gets the first
    // on 9 June and the second on 11 June.
    if (tgl_transaksi->date() < tgl_jt_tempo->date() || (!toPrincipal_ && tgl_transaksi->date() != tgl_jt_tempo->date()))
        ShowMsg(2, QStringLiteral("Tanggal transaksi tidak sesuai dengan tanggal jatuh tempo !"));
    else if (toPrincipal_ && tgl_transaksi->date() > tgl_jt_tempo->date())
        ShowMsg(2, QStringLiteral("Deposito tersebut sudah jatuh tempo !"));
    setDescription();
    setTag(1);
    bt_save->setEnabled(WithinTransactionHours(tgl_transaksi->date(), jam_));
    jml_pajakChange();
    cb_kode_transaksiClick();
    MarkFieldsFilled();
}

// Recomputes the two derived boxes. With interest 100,000, tax 20,000 and fee 5,000 the total is
// 75,000; with 100,000 withdrawn the balance after the transaction is 0. The fee lowers what is
// received, not the interest balance.
void Tfr_TransaksiDepositoBunga::jml_pajakChange()
{
    SetAmount(jml_total_terima, AmountOf(jml_bunga) - AmountOf(jml_pajak) - AmountOf(jml_adm_penutupan));
    SetAmount(jml_saldo_transaksi, AmountOf(jml_bunga) - AmountOf(jml_penarikan));
}

// Recomputes interest and tax from the stored deposit instead of its interest balance. The queries
// run before the first box is written, so a failing one leaves the amounts as they were.
void Tfr_TransaksiDepositoBunga::bt_hitung_bungaClick()
{
    if (!(AmountOf(jml_nominal) > Amount()))
        return;
    const QString account = no_rekening->text().trimmed();
    try {
        const QString mode = GetParam(QStringLiteral("SYS_PERHITUNGAN_PAJAK_DEPOSITO"), QStringLiteral("NASABAH ID"));
        const QDate date = tgl_transaksi->date();
        const QDate valueDate = LookupDate(DbName + QStringLiteral(".deposito"), QStringLiteral("no_rekening"), account,
                                           QStringLiteral("tgl_mulai"))
                                    .date();
        // The distance in days regardless of direction: from 1 March to 31 March gives 30, and a
        // start date after the transaction date still gives a positive count.
        const int days = int(std::abs(valueDate.daysTo(date)));
        // Principal as it stood before the month of the transaction: for 17 May only rows dated
        // before 1 May count. The hundreds digit of my_kode_trans gives the sign, so 104 adds, 204
        // subtracts, and 304 is ignored.
        const Amount principal = Amount::fromText(GetSQLValue(
            QStringLiteral("select sum(if(floor(my_kode_trans/100)=1,pokok_trans,0)) - sum(if(floor(my_kode_trans/100)=2,pokok_trans,0)) "
                           "as hasil from %1.deptrans where no_rekening=%2 and tgl_trans<%3")
                .arg(DbName, QuotedStr(account), SqlDate(QDate(date.year(), date.month(), 1)))));
        zdb::SqlQuery d(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT dp.suku_bunga, dp.persen_pph, dp.nasabah_id, "
                                                               "IFNULL(pr.min_kena_pajak, 0) AS min_kena_pajak FROM %1.deposito dp "
                                                               "LEFT JOIN %1.dep_produk pr ON pr.kode_produk = dp.kode_produk "
                                                               "WHERE dp.no_rekening = :rek")
                                                    .arg(DbName));
        d.bindValue(QStringLiteral("rek"), account);
        d.openOrThrow();
        const Amount interest = rules::PeriodInterest(principal, d.amount(QStringLiteral("suku_bunga")), days);
        // The balance held against the tax threshold is that of this deposit alone in mode "NO
        // REKENING", and in any other mode the sum over all deposits of the customer. The
        // comparison below is strict: with a threshold of 7,500,000, a base of 7,500,000 is
        // untaxed and 7,500,001 is taxed on the whole interest.
        const Amount base = Amount::fromText(
            mode == u"NO REKENING"
                ? GetSQLValue(QStringLiteral("select sum(saldo_efektif_bln_ini) as hasil from %1.deposito where no_rekening=%2")
                                  .arg(DbName, QuotedStr(account)))
                : GetSQLValue(QStringLiteral("select sum(saldo_efektif_bln_ini) as hasil from %1.deposito where nasabah_id=%2")
                                  .arg(DbName, QuotedStr(d.text(QStringLiteral("nasabah_id"))))));
        SetAmount(jml_bunga, interest);
        // Withheld above the product's threshold (as the month-end decides),
        // not above a figure fixed in the program.
        SetAmount(jml_pajak, base > d.amount(QStringLiteral("min_kena_pajak"))
                                 ? rules::InterestTax(interest, d.amount(QStringLiteral("persen_pph")))
                                 : Amount());
        // Withdrawal follows the new interest, so that the balance after the transaction stays at
        // zero.
        SetAmount(jml_penarikan, interest);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    jml_pajakChange();
}


// Runs the checks that need no second person and ends with the teller's confirmation, so a false
// result means either a refusal already shown or a "no". tellerLimit is set only once the checks
// have passed. A DbError from the account query is left to bt_saveClick.
bool Tfr_TransaksiDepositoBunga::saveGuards(Amount& tellerLimit)
{
    // An amount typed so that it cannot be read stops the save first.
    if (!ConfirmAmountFields(this))
        return false;
    const QString code = kodeTransaksi();
    const QString account = no_rekening->text().trimmed();
    if (CheckCashClosingState(LoginKodeKantor, 1, 2))
        return false;
    // A cash payout is credited against the user's own cash account, so a user without one cannot
    // make it. The other payout codes do not need it.
    if (!toPrincipal_ && IsBlank(KodePerkKas) && code == u"300") {
        ShowMsg(2, QStringLiteral("Untuk transaksi tunai, user anda harus memiliki kode perkiraan kas...!"));
        return false;
    }
    // Written as "not greater than zero" so that a negative amount is refused as well as zero.
    if (!(AmountOf(jml_penarikan) > Amount())) {
        ShowMsg(2, QStringLiteral("Jumlah penarikan masil nol...!"));
        return false;
    }
    if (!toPrincipal_) {
        if (code.isEmpty()) {
            ShowMsg(2, QStringLiteral("Kode Transaksi belum dipilih...!"));
            return false;
        }
        // A deposit of another branch is not refused; the teller is asked whether to continue.
        const QString depositOffice = LookupText(DbName + QStringLiteral(".deposito"), QStringLiteral("no_rekening"), account,
                                                 QStringLiteral("kode_kantor"));
        if (GetBranchOfOffice(depositOffice) != GetBranchOfOffice(GetBranchOfOffice(LoginKodeKantor))
            && !ShowMsg(3, QStringLiteral("Nomor Rekening tersebut berbeda dengan kantor anda, lanjutkan ?")))
            return false;
        if (code == u"302") {
            if (IsBlank(no_rek_coa->text())) {
                ShowMsg(2, QStringLiteral("Maaf, Kode Perkiraan harus di isi...!"));
                if (isVisible())
                    no_rek_coa->setFocus();
                return false;
            }
            // Journals may only go to detail accounts, not to group headings. The same test is
            // repeated below for the savings, cash, interest and principal accounts.
            if (!IsDetailAccount(no_rek_coa->text().trimmed())) {
                ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan OB ada di Level General, Transaksi tidak dapat dilanjutkan !"));
                return false;
            }
        }
        if (code == u"301") {
            const QString savings = no_rek_sumber_tujuan->text().trimmed();
            if (savings.isEmpty()) {
                ShowMsg(2, QStringLiteral("Maaf, No Rekening harus di isi...!"));
                if (isVisible())
                    no_rek_sumber_tujuan->setFocus();
                return false;
            }
            // A savings account has no ledger account of its own: the liability account is found
            // through the integration code on its row.
            const QString liability = GetSQLValue(QStringLiteral("SELECT i.kode_perk_hutang_pokok FROM %1.tabung t JOIN %1.tab_integrasi i "
                                                                 "ON i.kode_integrasi = t.kode_integrasi WHERE t.no_rekening = %2")
                                                      .arg(DbName, QuotedStr(savings)));
            if (!IsDetailAccount(liability)) {
                ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan Tabungan ada di Level General, Transaksi tidak dapat dilanjutkan !"));
                return false;
            }
        }
    }
    if (!CheckRequiredFields())
        return false;
    if ((toPrincipal_ || code == u"300") && !IsDetailAccount(KodePerkKas)) {
        ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan Kas ada di Level General, Transaksi tidak dapat dilanjutkan !"));
        return false;
    }
    // Reads the two ledger accounts of the deposit side. A deposit with abp = 1 takes the
    // principal account from its own row, others from their integration code; the interest expense
    // account comes from the integration code in both cases.
    zdb::SqlQuery a(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT IFNULL(i.kode_perk_biaya_bunga, '') AS biaya, IF(dp.abp = 1, "
                                                           "dp.kode_perk_abp, IFNULL(i.kode_perk_hutang_pokok, '')) AS pokok FROM "
                                                           "%1.deposito dp LEFT JOIN %1.dep_integrasi i ON i.kode_integrasi = "
                                                           "dp.kode_integrasi WHERE dp.no_rekening = :rek")
                                                .arg(DbName));
    a.bindValue(QStringLiteral("rek"), account);
    a.openOrThrow();
    if (!IsDetailAccount(a.text(QStringLiteral("biaya")))) {
        ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan Bunga Deposito ada di Level General, Transaksi tidak dapat dilanjutkan !"));
        return false;
    }
    if (!IsDetailAccount(a.text(QStringLiteral("pokok")))) {
        ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan Pokok Deposito ada di Level General, Transaksi tidak dapat dilanjutkan !"));
        return false;
    }
    // The limit depends on the kind of transaction given by codeTob(), and authorise() compares it
    // with the net total.
    tellerLimit = TellerLimit(codeTob());
    return ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?"));
}

// Decides whether a second user must approve and gets that approval. On success approver holds the
// authoriser's id, or "0" when none was needed; noticeText is filled only when someone approved.
bool Tfr_TransaksiDepositoBunga::authorise(Amount tellerLimit, QString& approver, QString& noticeText)
{
    approver = QStringLiteral("0");
    const Amount total = AmountOf(jml_total_terima);
    // The limit itself is still within the teller's power: at 10,000,000 a total of 10,000,000
    // passes and 10,000,001 needs approval. In back-date mode approval is asked for whatever the
    // amount.
    if (!BackDateMode && !(total > tellerLimit))
        return true;
    auto form = std::make_unique<Tfr_Otorisasi>(this);
    // The dialog is fed through the Otorisasi globals, which therefore have to be set before
    // ExecModal. The approver's id and name are read back from globals in the same way.
    OtorisasiNominal = total;
    OtorisasiTob = codeTob();
    OtorisasiModul = QStringLiteral("TRANSAKSI_DEP");
    OtorisasiBackDate = BackDateMode;
    OtorisasiSubject = codeText() + QStringLiteral(" a/n:") + nm_nasabah->text();
    OtorisasiPesan = QStringList{QStringLiteral("Transaksi=") + codeText(),
                                 QStringLiteral("Tanggal Transaksi=") + LongDateId(tgl_transaksi->date()),
                                 QStringLiteral("No. Rekening=") + no_rekening->text().trimmed(),
                                 QStringLiteral("Nama Nasabah=") + nm_nasabah->text(),
                                 QStringLiteral("Alamat=") + alamat_nasabah->text(),
                                 QStringLiteral("Jumlah=") + interestDisplay(total),
                                 QStringLiteral("Keterangan=") + keterangan->toPlainText(),
                                 QStringLiteral("Nama Teller=") + LoginUser.toUpper()}
                         .join(QStringLiteral("\r\n"));
    form->setTag(0);
    ExecModal(*form);
    if (form->Tag() != 2)
        return false;
    // An approval without a user id is refused, since the row would otherwise carry no authoriser.
    if (IsBlank(OtorisasiUserId)) {
        ShowMsg(2, QStringLiteral("User ID otorisator kosong harap hubungi IT Support...!"));
        return false;
    }
    approver = OtorisasiUserId;
    noticeText = OtorisasiPesan + QStringLiteral("\r\nNama Otorisator=") + OtorisasiUserName;
    return true;
}

void Tfr_TransaksiDepositoBunga::bt_resetClick()
{
    // A payment whose outcome is not known keeps the screen: the same
    // interest paid again after a reset could be paid twice.
    if (save_.pending()) {
        ShowMsg(2, SavePendingText());
        return;
    }
    // A reset is the same path as opening the form, including new server time, parameters and
    // receipt number.
    FormCreate();
}

// Carries one payment from the widgets to the database. Database errors before the script runs end
// in a message, and both a fresh save and a resumed one finish in saved().
void Tfr_TransaksiDepositoBunga::bt_saveClick()
{
    // The last press's outcome is not known: ask the server again, and send
    // the same payment again only when it was not booked.
    if (save_.pending()) {
        // The resumed payment is the script of the earlier press, so neither the guards nor the
        // widgets are consulted again.
        saved(save_.resume());
        return;
    }
    Amount tellerLimit;
    QString approver;
    QString noticeText;
    try {
        // The short circuit matters: authorise() needs the limit that saveGuards() sets and must
        // not open its dialog for a payment already refused.
        if (!saveGuards(tellerLimit) || !authorise(tellerLimit, approver, noticeText))
            return;
        // A payout is stamped with the time of saving; interest to principal keeps the time read
        // by FormCreate.
        if (!toPrincipal_)
            jam_ = ServerTimeOfDay();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    const QString account = no_rekening->text().trimmed();
    const QString code = kodeTransaksi();
    rules::InterestPosting p;
    p.kode_trans = code;
    p.tob = codeTob();
    p.no_rekening = account;
    p.tgl_trans = tgl_transaksi->date();
    p.jam = jam_.toString(QStringLiteral("HH:mm:ss"));
    p.kuitansi = no_kwitansi->text().trimmed();
    p.keterangan = keterangan->toPlainText();
    p.saldo_bunga = loadedInterest_;
    p.bunga = AmountOf(jml_bunga);
    p.penarikan = AmountOf(jml_penarikan);
    p.pajak = AmountOf(jml_pajak);
    p.adm = AmountOf(jml_adm_penutupan);
    p.total = AmountOf(jml_total_terima);
    // A destination is passed on only for the code it belongs to, so text left in the other box
    // cannot reach the posting.
    p.norek_tabungan = code == u"301" ? no_rek_sumber_tujuan->text().trimmed() : QString();
    p.kode_perk_ob = code == u"302" ? no_rek_coa->text().trimmed() : QString();
    p.otorisasi = approver;
    p.verifikasiOtomatis = verifikasiTransaksi_ == u"OTOMATIS";
    p.accrual = accrual_ == u"YA";
    p.userid = LoginUserId;
    p.kode_kantor = LoginKodeKantor;
    p.ip_add = GetLocalIP();
    p.keterangan104 = DepositCodeDescription(QStringLiteral("104")) + QStringLiteral(" No Rek:") + account;

    // Locked before the script is built and run, so the visible entry stays equal to the one being
    // booked. This includes the save button, which keeps a second press from starting another
    // payment.
    for (QWidget* g : std::initializer_list<QWidget*>{grp_jenis_transaksi, grp_data_rekening, grp_data_transaksi, grp_rek_tujuan,
                                                      grp_rek_coa, bt_save})
        g->setEnabled(false);
    if (toPrincipal_) {
        bt_rollover->setEnabled(true);
        bt_cancel->setEnabled(false);
    }
    const QString side = QStringLiteral("Tujuan");
    // Written before the script runs, so a log line shows that a save was started, not that it was
    // booked.
    WriteUserLog(objectName(), true,
                 toPrincipal_ ? codeText() + QStringLiteral(", Tanggal : ") + LongDateId(p.tgl_trans) + QStringLiteral(", No Rekening : ")
                                    + account + QStringLiteral(", Nama Nasabah : ") + nm_nasabah->text()
                                    + QStringLiteral(", Jumlah : ") + p.total.toSql(2)
                              : codeText() + QStringLiteral(", Rek Dep. ") + side + QStringLiteral(" : ") + p.norek_tabungan
                                    + QStringLiteral(", COA ") + side + QStringLiteral(" : ") + p.kode_perk_ob
                                    + QStringLiteral(", Tanggal : ") + LongDateId(p.tgl_trans) + QStringLiteral(", No Rekening : ")
                                    + account + QStringLiteral(", Nama Nasabah : ") + nm_nasabah->text()
                                    + QStringLiteral(", Jumlah : ") + p.total.toSql(2));
    // Snapshot for saved() and the validation print. Both may run after the save, so they take the
    // account, destinations and total from here.
    lastCodeText_ = codeText();
    lastAccount_ = account;
    lastName_ = nm_nasabah->text();
    lastSavings_ = p.norek_tabungan;
    lastCoa_ = p.kode_perk_ob;
    lastTotal_ = p.total;
    // The starting value stands whenever nothing is sent: a total that is not positive, a DbError
    // while building, or a refusal by the builder.
    SaveOutcome outcome = SaveOutcome::NotSaved;
    if (p.total > Amount()) {
        // SqlBatch is shared by the whole program. It is started afresh here, and emptied on the
        // way out so that no statement of this payment leaks into another script.
        SqlBatch = NewScript();
        // "0" is the mark authorise() leaves when no approval was needed, and then no notice goes
        // into the script.
        const QString notice = approver != u"0" ? AuthorisationNotice(account, approver, p.total, noticeText) : QString();
        InterestScript built;
        try {
            built = BuildInterestScript(p, KodePerkKas, SqlBatch, notice);
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
        }
        if (built.refusal)
            ShowMsg(2, *built.refusal);
        // The presence of a row id decides whether the script runs; a build that raised or was
        // refused before giving one leaves the outcome as NotSaved.
        if (built.deptrans_id) {
            SaveOptions options;
            options.question = SaveQuestion::SimpanRek(account);
            options.errorFirst = true;
            options.onFailure = [this](const QString&) { bt_validasi->setEnabled(false); };
            // The script is copied so that the shared batch can be emptied before the run and
            // save_ works on its own list.
            const QStringList script = SqlBatch;
            SqlBatch.clear();
            outcome = save_.run(script, options);
        }
        SqlBatch.clear();
    }
    saved(outcome);
}

// Common end of a fresh and of a resumed save. It sets the buttons by outcome, refreshes the
// stored balances and may lead on to the roll-over.
void Tfr_TransaksiDepositoBunga::saved(SaveOutcome outcome)
{
    // A validation slip can be printed only for a payment known to be booked.
    bt_validasi->setEnabled(outcome == SaveOutcome::Saved);
    if (outcome == SaveOutcome::Saved)
        MarkFieldsFilled();
    // The teller was told that the outcome is not known: "Simpan" asks the
    // server again, and nothing goes on to a roll-over meanwhile.
    bt_save->setEnabled(outcome == SaveOutcome::Unknown);
    // Balances are recomputed whatever the outcome, using the remembered accounts. The savings
    // account is empty unless the payment was a 301, and is then skipped.
    RecalcDepositBalance(lastAccount_);
    if (!lastSavings_.isEmpty())
        RunSQL(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2)").arg(DbName, QuotedStr(lastSavings_)));
    setTag(1);
    if (outcome == SaveOutcome::Unknown)
        return;
    // A matured automatic roll-over goes on to its roll-over.
    if (LookupText(DbName + QStringLiteral(".deposito"), QStringLiteral("no_rekening"), lastAccount_, QStringLiteral("aro")).trimmed()
            == u"1"
        && !(tgl_jt_tempo->date() > tgl_transaksi->date())) {
        // The date test includes the due date itself: a deposit due on 10 June goes on to the
        // roll-over with a transaction on 10 June or later, but not on 9 June.
        ShowMsg(3, QStringLiteral("Deposito tersebut sudah jatuh tempo, segera lakukan perpanjangan..."));
        bt_rolloverClick();
    }
}

// Opens the roll-over for the account shown, both from its button and from saved(). If handing
// over the data raises a DbError, the dialog is never displayed.
void Tfr_TransaksiDepositoBunga::bt_rolloverClick()
{
    Tfr_TransaksiPerpanjanganDeposito2 dialog(this);
    try {
        // The values are matched by position, so their order must follow the struct that handOver
        // takes. The three neighbouring dates (registration, due, transaction) would swap without
        // a compiler error.
        dialog.handOver({no_rekening->text().trimmed(), nm_produk->text(), nasabah_id->text(), nm_nasabah->text(),
                         alamat_nasabah->text(), tgl_register->date(), tgl_jt_tempo->date(), tgl_transaksi->date()});
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    ExecModal(dialog);
    // Tag 2 is taken as a completed roll-over: closing is allowed again, after an
    // interest-to-principal save had disabled it, and a second roll-over is blocked.
    if (dialog.Tag() == 2) {
        bt_cancel->setEnabled(true);
        bt_rollover->setEnabled(false);
    }
}

// Prints from the snapshot of the last save. A payout keeps both destination places even when
// empty, so a cash payment reads "code,,,date,account,name,total"; interest to principal has no
// such places and reads "code,date,account,name,total".
void Tfr_TransaksiDepositoBunga::bt_validasiClick()
{
    printValidation(lastCodeText_ + (toPrincipal_ ? QString() : u',' + lastSavings_ + u',' + lastCoa_) + u','
                        + LongDateId(tgl_transaksi->date()) + u',' + lastAccount_ + u',' + lastName_ + u',' + lastTotal_.toSql(2),
                    {lastAccount_, lastName_, lastCodeText_, lastTotal_, tgl_transaksi->date(), jam_});
}
