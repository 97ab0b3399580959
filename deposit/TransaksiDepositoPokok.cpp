/*
 * Runs the teller screen that pays a time deposit's principal in or out, in cash, against a
 * savings account or through a GL account. Choosing a code lays out the fields; leaving the
 * account field or picking from the list loads the deposit and, for a withdrawal, works out an
 * interest and tax adjustment. The amounts then feed one recalculation of the total and the
 * balance after it. A save passes the guards, then authorisation, then becomes a script run by
 * save_, whose outcome decides which buttons work. Copies taken at save time drive the balance
 * recalculation and the validation print.
 */
#include "deposit/TransaksiDepositoPokok.h"

#include "core/AmountInput.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/DepositBalances.h"
#include "core/FormPreview.h"
#include "core/Guards.h"
#include "core/LoanBalances.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/SaveScript.h"
#include "core/DefinitionForms.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarDeposito.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"
#include "deposit/AmountFields.h"
#include "deposit/PrincipalStore.h"
#include "deposit/TellerSteps.h"
#include "security/Otorisasi.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

using namespace deposit;

namespace {

// Goes to the base class and into the user log, so that both know the screen by the same name.
const QString kPrincipalFormName = QStringLiteral("fr_TransaksiDepositoPokok");
// "#,#0.00" as the request and the validation line write amounts.
QString display(Amount a) { return a.toDisplay(2); }

}  // namespace

Tfr_TransaksiDepositoPokok::Tfr_TransaksiDepositoPokok(QWidget* parent)
    : DepositTellerScreen(parent, kPrincipalFormName, QStringLiteral("Transaksi Deposito Pokok"))
{
    fr_TransaksiDepositoPokok = this;
    // The controls must be built before FormCreate, which fills and disables them and returns
    // early while cb_kode_transaksi is still null.
    buildControls();
    FormCreate();
}

void Tfr_TransaksiDepositoPokok::buildControls()
{
    // The base class supplies the account and transfer boxes used further down. Both build calls
    // must come before the layout and the connections, which use those widgets.
    buildDepositBoxes();

    grp_data_transaksi = new QGroupBox(QStringLiteral("Data Transaksi"), this);
    grp_data_transaksi->setObjectName(QStringLiteral("grp_data_transaksi"));
    QWidget* p = grp_data_transaksi;
    tgl_transaksi = entryui::DateBox(p, "tgl_transaksi");
    no_kwitansi = entryui::Edit(p, "no_kwitansi", QStringLiteral("No. Kwitansi"));
    jml_setoran = new AmountInput(p, QStringLiteral("jml_setoran"), QStringLiteral("Jumlah Setoran"));
    jml_penarikan = new AmountInput(p, QStringLiteral("jml_penarikan"), QStringLiteral("Jumlah Penarikan"));
    jml_adm_penutupan = new AmountInput(p, QStringLiteral("jml_adm_penutupan"), QStringLiteral("Jumlah Adm"));
    jml_bunga_break = entryui::Number(p, "jml_bunga_break", 2, QStringLiteral("Bunga Break"));
    // The spin box clamps to this range, so a rate below 0 or above 100 percent cannot reach the
    // interest calculation.
    jml_bunga_break->setRange(0, 100);
    jml_bunga_break->setSuffix(QStringLiteral(" %"));
    label_bunga_break = new QLabel(QStringLiteral("Bunga Break"), p);
    label_bunga_break->setObjectName(QStringLiteral("label_bunga_break"));
    bunga_break = ReadOnlyAmount(p, "bunga_break");
    label_pajak_break = new QLabel(QStringLiteral("Pajak Break"), p);
    label_pajak_break->setObjectName(QStringLiteral("label_pajak_break"));
    pajak_break = ReadOnlyAmount(p, "pajak_break");
    jml_hari = new QSpinBox(p);
    jml_hari->setObjectName(QStringLiteral("jml_hari"));
    jml_hari->setReadOnly(true);
    // A QSpinBox stops at 99 by default, and setValue would silently clip a longer run of days:
    // 180 days would show as 99.
    jml_hari->setRange(0, 100000);
    jml_hari->setButtonSymbols(QAbstractSpinBox::NoButtons);
    bt_break = entryui::Button(p, "bt_break", QStringLiteral("Break Deposito"));
    bt_add_bunga = entryui::Button(p, "bt_add_bunga", QStringLiteral("Tambah Bunga"));
    // Both buttons stay hidden and are in no layout. Their handlers still do the work: loading a
    // withdrawal and leaving the rate field call them directly.
    bt_break->hide();
    bt_add_bunga->hide();
    keterangan = entryui::Memo(p, "keterangan", QStringLiteral("Keterangan"));
    jml_total_terima = ReadOnlyAmount(p, "jml_total_terima", QStringLiteral("Total"));
    setTag(jml_total_terima, 1);
    jml_saldo_transaksi = ReadOnlyAmount(p, "jml_saldo_transaksi");
    Check_Bunga_Normal = entryui::Check(p, "Check_Bunga_Normal", QStringLiteral("Bunga Normal"));
    Check_Bunga_Normal->setEnabled(false);
    for (QWidget* n : std::initializer_list<QWidget*>{jml_setoran, jml_penarikan, jml_adm_penutupan, jml_bunga_break})
        n->setMinimumWidth(150);
    auto* g2 = new QGridLayout(p);
    FormRow(g2, 0, QStringLiteral("Tgl Transaksi"), {tgl_transaksi});
    FormRow(g2, 1, QStringLiteral("No. Kwitansi"), {no_kwitansi});
    FormRow(g2, 2, QStringLiteral("Jumlah Setoran"), {jml_setoran});
    FormRow(g2, 3, QStringLiteral("Jumlah Penarikan"), {jml_penarikan});
    FormRow(g2, 4, QStringLiteral("Jumlah Adm"), {jml_adm_penutupan});
    FormRow(g2, 5, QStringLiteral("Bunga Break"), {jml_bunga_break, Check_Bunga_Normal});
    g2->addWidget(label_bunga_break, 6, 0);
    g2->addWidget(bunga_break, 6, 1);
    g2->addWidget(label_pajak_break, 7, 0);
    g2->addWidget(pajak_break, 7, 1);
    FormRow(g2, 8, QStringLiteral("Jumlah Hari"), {jml_hari});
    FormRow(g2, 9, QStringLiteral("Keterangan"), {keterangan});
    FormRow(g2, 10, QStringLiteral("Total"), {jml_total_terima});
    FormRow(g2, 11, QStringLiteral("Saldo Setelah Transaksi"), {jml_saldo_transaksi});

    buildTransferBoxes();

    bt_reset = entryui::Button(this, "bt_reset", QStringLiteral("Reset Form"));
    bt_save = entryui::Button(this, "bt_save", QStringLiteral("Simpan"));
    // In a Qt dialog, Enter presses an auto-default button. Without that, Enter in a field cannot
    // start a save or a reset.
    for (QPushButton* b : {bt_reset, bt_validasi, bt_save, bt_cancel})
        b->setAutoDefault(false);
    auto* columns = new QHBoxLayout;
    columns->addWidget(grp_data_rekening, 1);
    columns->addWidget(grp_data_transaksi, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_reset);
    buttons->addStretch(1);
    buttons->addWidget(bt_validasi);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grp_jenis_transaksi);
    layout->addLayout(columns, 1);
    layout->addWidget(pn_rek_tab);
    layout->addWidget(pn_COA);
    layout->addLayout(buttons);
    resize(980, 560);

    // The activated signal fires on the user's choice, not when code sets the index. That is why
    // FormActivate and both account loads call the handler themselves.
    connect(cb_kode_transaksi, &QComboBox::activated, this, &Tfr_TransaksiDepositoPokok::cb_kode_transaksiClick);
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(bt_search_rek_deposito, &QToolButton::clicked, this, &Tfr_TransaksiDepositoPokok::bt_search_rek_depositoClick);
    // These five amounts recalculate the total as they change. The deposit's principal, interest
    // and tax balances are not in the list, so code that loads them calls jml_setoranChange
    // itself.
    for (AmountInput* n : {jml_setoran, jml_penarikan, jml_adm_penutupan, bunga_break, pajak_break})
        connect(n, &AmountInput::amountChanged, this, &Tfr_TransaksiDepositoPokok::jml_setoranChange);
    connect(bt_break, &QPushButton::clicked, this, &Tfr_TransaksiDepositoPokok::bt_breakClick);
    connect(bt_add_bunga, &QPushButton::clicked, this, &Tfr_TransaksiDepositoPokok::bt_add_bungaClick);
    OnExit(jml_bunga_break, [this] { jml_bunga_breakExit(); });
    // Uses clicked rather than toggled, so clearing the box in code, as a reset or a new pick
    // does, starts no recalculation.
    connect(Check_Bunga_Normal, &QCheckBox::clicked, this, &Tfr_TransaksiDepositoPokok::Check_Bunga_NormalClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiDepositoPokok::bt_resetClick);
    connect(bt_validasi, &QPushButton::clicked, this, &Tfr_TransaksiDepositoPokok::bt_validasiClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiDepositoPokok::bt_saveClick);
}

// ------------------------------------------------------------ creation, reset

void Tfr_TransaksiDepositoPokok::FormCreate()
{
    // Runs at construction and again for each reset, so whatever a posting changes on the screen
    // has to be put back here, including the group boxes that a save disables.
    Tfr_template::FormCreate();
    if (!cb_kode_transaksi)
        return;  // the base constructor's run, before the controls exist
    // Codes beginning with 1 put principal in and those beginning with 2 take it out. The screen
    // starts on "100", the cash placement.
    openCodes(QStringLiteral("WHERE kode_trans IN ('100', '101', '102', '200', '201', '202')"), QStringLiteral("100"));
    for (QWidget* g : std::initializer_list<QWidget*>{grp_jenis_transaksi, grp_data_rekening, grp_data_transaksi, grp_rek_tujuan,
                                                      grp_rek_coa})
        g->setEnabled(true);
    // Both buttons start off. Saving is opened by applyTransactionHours once a deposit is loaded,
    // validation by saved() once a posting is booked.
    bt_validasi->setEnabled(false);
    bt_save->setEnabled(false);
    // Qt spin boxes and date edits contain a line edit of their own, which findChildren also
    // returns. Those are skipped, because they are reset through setValue and setDate below and
    // not by blanking their text.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!e->parent() || !qobject_cast<QAbstractSpinBox*>(e->parent()))
            e->clear();
    for (QDoubleSpinBox* n : findChildren<QDoubleSpinBox*>())
        n->setValue(0);
    for (AmountInput* a : findChildren<AmountInput*>())
        a->setAmount(Amount());
    jml_hari->setValue(0);
    keterangan->clear();
    for (QDateEdit* d : {tgl_register, tgl_jt_tempo, tgl_transaksi})
        d->setDate(SystemDate);
    // A posting is always dated on the business date.
    tgl_transaksi->setEnabled(false);
    bunga_break->setEnabled(false);
    pajak_break->setEnabled(false);
    Check_Bunga_Normal->setChecked(false);
    Check_Bunga_Normal->setEnabled(false);
    try {
        // This time decides whether saving is open for a loaded deposit. A database error is shown
        // but does not stop the form: jam_ then keeps the value it had.
        jam_ = ServerTimeOfDay();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Both parameters are read here and kept in members, so the screen takes up a changed setting
    // at its next reset, not in the middle of a posting.
    accrual_ = GetParam(QStringLiteral("DEP_TRANSAKSI_ACCRUAL"), QStringLiteral("YA"));
    verifikasiTransaksi_ = GetParam(QStringLiteral("DEP_VERIFIKASI_TRANSAKSI"), QStringLiteral("OTOMATIS"));
    pn_rek_tab->hide();
    pn_COA->hide();
    const bool showSavings = GetParam(QStringLiteral("SHOW_SALDO_TAB_TELLER"), QStringLiteral("YA")) == u"YA";
    lbl22->setVisible(showSavings);
    jml_saldo_simpanan->setVisible(showSavings);
    setTag(0);
}

void Tfr_TransaksiDepositoPokok::FormActivate()
{
    Tfr_template::FormActivate();
    // Setting the default code in FormCreate does not run the click handler, so the layout for
    // that code is applied here. Each activation repeats it, including the receipt number
    // proposal.
    cb_kode_transaksiClick();
}

bool Tfr_TransaksiDepositoPokok::placement() const { return rules::IsPlacementCode(kodeTransaksi()); }
bool Tfr_TransaksiDepositoPokok::withdrawal() const { return rules::IsWithdrawalCode(kodeTransaksi()); }
// Works on the dates now on screen, so the answer means something only after fillDeposit has set
// the maturity date; until then both fields hold the system date.
bool Tfr_TransaksiDepositoPokok::beforeMaturity() const { return rules::IsBreak(tgl_transaksi->date(), tgl_jt_tempo->date()); }

// ------------------------------------------------------------ layout by code

void Tfr_TransaksiDepositoPokok::proposeReceiptNumber() { ProposeDepositReceipt(no_kwitansi, tgl_transaksi->date()); }

void Tfr_TransaksiDepositoPokok::setDescription()
{
    // Replaces the whole text, so wording typed earlier is lost whenever the code changes or a
    // deposit is loaded. Account 0012 of Budi gives the code's description followed by " an: 0012
    // Budi".
    keterangan->setPlainText(DepositCodeDescription(kodeTransaksi()) + QStringLiteral(" an: ") + no_rekening->text().trimmed() + u' '
                             + nm_nasabah->text());
}

void Tfr_TransaksiDepositoPokok::cb_kode_transaksiClick()
{
    // Lays out the screen for the chosen code. Apart from the user's choice it is called on
    // activation and as the last step of both account loads, so it must cope with an empty account
    // as well as a loaded one.
    proposeReceiptNumber();
    const QString code = kodeTransaksi();
    const bool out = rules::IsWithdrawalCode(code);
    const rules::Counter counter = rules::CounterOf(code);
    jml_penarikan->setEnabled(out);
    // The enabled state is more than looks: jml_setoranChange reads it to tell a placement from a
    // withdrawal.
    jml_setoran->setEnabled(!out);
    if (out) {
        // A withdrawal takes the whole principal. The field is read-only, so a part of it cannot
        // be typed: a balance of 10,000,000 gives a withdrawal of 10,000,000 and a placement
        // amount of zero.
        jml_penarikan->setReadOnly(true);
        SetAmount(jml_penarikan, AmountOf(jml_nominal));
        SetAmount(jml_setoran, Amount());
    } else {
        // Only the withdrawal side is cleared. The placement amount must stay, because the picker
        // has already put the contracted amount there when it calls this method.
        SetAmount(jml_penarikan, Amount());
    }
    jml_adm_penutupan->setEnabled(out);
    bt_break->setEnabled(out);
    const QString account = no_rekening->text().trimmed();
    pn_rek_tab->setVisible(counter == rules::Counter::Savings);
    if (counter == rules::Counter::Savings) {
        // The savings account is the one recorded on the deposit. Setting the text in code does
        // not leave the field, so its exit handler is called by hand afterwards.
        no_rek_sumber_tujuan->setText(LookupText(DbName + QStringLiteral(".deposito"), QStringLiteral("no_rekening"), account,
                                                 QStringLiteral("no_rekening_tabungan")));
        no_rek_sumber_tujuanExit();
    } else {
        // The hidden fields are emptied as well, because the transaction log and the validation
        // line print them without looking at the counter. A number left from an earlier code would
        // show up there.
        no_rek_sumber_tujuan->clear();
        nm_rek_sumber_tujuan->clear();
        SetAmount(jml_saldo_simpanan, Amount());
    }
    pn_COA->setVisible(counter == rules::Counter::GLAccount);
    if (counter == rules::Counter::GLAccount) {
        // The default GL account depends on the direction: placement code "102" reads the TAB
        // setting, the other GL code the DEP setting. An empty setting leaves the field blank,
        // which saveGuards refuses.
        no_rek_coa->setText(code == u"102" ? GetSetting(QStringLiteral("TAB"), QStringLiteral("TAB_TRANSAKSI_OB_LEWAT_COA"), QString())
                                           : GetSetting(QStringLiteral("DEP"), QStringLiteral("DEP_TRANSAKSI_OB_LEWAT_COA"), QString()));
        nm_rek_coa->setText(AccountName(no_rek_coa->text()));
    } else {
        no_rek_coa->clear();
        nm_rek_coa->clear();
    }
    // With no account yet there is no name to describe, so the description is left alone.
    if (!account.isEmpty()) {
        setDescription();
        setTag(1);
    }
}

// ------------------------------------------------------------ account load

Tfr_TransaksiDepositoPokok::DepositRow Tfr_TransaksiDepositoPokok::depositRowOf(const zdb::SqlQuery& q)
{
    // Copies one row into plain values, for the typed account's query as well as the picker's.
    // Both therefore have to deliver these column names, including the customer's name and
    // address. The copy stays valid after the query is gone.
    DepositRow r;
    r.no_rekening = q.text(QStringLiteral("no_rekening"));
    r.kode_produk = q.text(QStringLiteral("kode_produk"));
    r.nasabah_id = q.text(QStringLiteral("nasabah_id"));
    r.nama_nasabah = q.text(QStringLiteral("nama_nasabah"));
    r.alamat = q.text(QStringLiteral("alamat"));
    r.no_alternatif = q.text(QStringLiteral("no_alternatif"));
    r.suku_bunga = q.amount(QStringLiteral("suku_bunga"));
    r.saldo_akhir_pokok = q.amount(QStringLiteral("saldo_akhir_pokok"));
    r.saldo_akhir_bunga = q.amount(QStringLiteral("saldo_akhir_bunga"));
    r.saldo_akhir_pajak = q.amount(QStringLiteral("saldo_akhir_pajak"));
    r.jml_deposito = q.amount(QStringLiteral("jml_deposito"));
    r.tgl_registrasi = q.date(QStringLiteral("tgl_registrasi"));
    r.tgl_jt = q.date(QStringLiteral("tgl_jt"));
    return r;
}

void Tfr_TransaksiDepositoPokok::fillDeposit(const DepositRow& r)
{
    no_rekening->setText(r.no_rekening);
    nm_produk->setText(LookupText(DbName + QStringLiteral(".dep_produk"), QStringLiteral("kode_produk"), r.kode_produk,
                                  QStringLiteral("deskripsi_produk")));
    SetAmount(jml_suku_bunga, r.suku_bunga);
    // The adjustment rate starts at the deposit's contracted rate, so the first calculation uses
    // that rate until the teller types another.
    SetAmount(jml_bunga_break, r.suku_bunga);
    nasabah_id->setText(r.nasabah_id);
    nm_nasabah->setText(r.nama_nasabah);
    alamat_nasabah->setText(r.alamat);
    tgl_register->setDate(r.tgl_registrasi);
    tgl_jt_tempo->setDate(r.tgl_jt);
    SetAmount(jml_nominal, r.saldo_akhir_pokok);
    SetAmount(jml_bunga, r.saldo_akhir_bunga);
    SetAmount(jml_pajak, r.saldo_akhir_pajak);
    No_bilyet->setText(r.no_alternatif);
    setDescription();
}

bool Tfr_TransaksiDepositoPokok::pledgeRefused()
{
    // Checked when a withdrawal is loaded and again before its save, so a pledge made in between
    // still stops it. The message is shown here, and callers just return.
    const QString loan = PledgingLoanWithBalance(no_rekening->text().trimmed(), tgl_transaksi->date());
    if (loan.isEmpty())
        return false;
    ShowMsg(2, QStringLiteral("Deposito tidak dapat ditransaksikan karena dijaminkan untuk kredit nomor ") + loan + QStringLiteral("...!"));
    return true;
}

bool Tfr_TransaksiDepositoPokok::prepareWithdrawal(bool fromPicker)
{
    // Fills the amount, refuses a pledged deposit, then calculates the interest adjustment. False
    // means that the teller has been told why and the caller must stop loading.
    SetAmount(jml_penarikan, AmountOf(jml_nominal));
    jml_penarikan->setReadOnly(true);
    if (pledgeRefused())
        return false;
    // A newly picked deposit must not inherit the tick of the one before. It is cleared ahead of
    // the calculation, because interestInput reads it.
    if (fromPicker) {
        Check_Bunga_Normal->setChecked(false);
        Check_Bunga_Normal->setEnabled(false);
    }
    // Must precede the calculation, which takes its rate from this field; a rate typed for another
    // deposit would otherwise be used.
    SetAmount(jml_bunga_break, AmountOf(jml_suku_bunga));
    // Before maturity the interest is worked out as a break, afterwards as extra days. The box for
    // normal interest opens in the first case only, and only for a picked deposit.
    if (beforeMaturity()) {
        bt_breakClick();
        if (fromPicker)
            Check_Bunga_Normal->setEnabled(true);
        ShowMsg(1, QStringLiteral("Deposito belum jatuh tempo..."));
    } else {
        bt_add_bungaClick();
        ShowMsg(1, QStringLiteral("Deposito telah jatuh tempo..."));
    }
    return true;
}

void Tfr_TransaksiDepositoPokok::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    // Leaving an empty field is no error: the totals and the layout are refreshed and nothing is
    // loaded.
    if (account.isEmpty()) {
        jml_setoranChange();
        cb_kode_transaksiClick();
        return;
    }
    // Shared by the refusals below. Focus goes back to the account field only while the screen is
    // visible.
    auto refuse = [&](const QString& message) {
        ShowMsg(2, message);
        if (isVisible())
            no_rekening->setFocus();
    };
    if (GetSQLValue(QStringLiteral("select count(*) as hasil from %1.deposito where no_rekening=%2").arg(DbName, QuotedStr(account)))
        == QStringLiteral("0")) {
        refuse(QStringLiteral("No Rekening tersebut tidak ada"));
        return;
    }
    if (placement()
        && GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.deptrans WHERE my_kode_trans=100 and no_rekening=%2")
                           .arg(DbName, QuotedStr(account)))
                   .toLongLong()
               > 2) {
        refuse(QStringLiteral("No Rekening tersebut sudah melakukan transaksi setoran...!"));
        return;
    }
    // The left join keeps a deposit whose customer row is missing; its name and address then come
    // back as empty text instead of NULL.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT dp.*, IFNULL(ns.nama_nasabah, '') AS nama_nasabah, "
                                                           "IFNULL(ns.alamat, '') AS alamat FROM %1.deposito dp "
                                                           "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = dp.nasabah_id "
                                                           "WHERE dp.no_rekening = :rek")
                                                .arg(DbName));
    q.bindValue(QStringLiteral("rek"), account);
    q.openOrThrow();
    // Tested before any field is filled, so an unverified deposit does not replace what is on the
    // screen.
    if (q.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        refuse(QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        return;
    }
    fillDeposit(depositRowOf(q));
    if (rules::CounterOf(kodeTransaksi()) == rules::Counter::Savings) {
        no_rek_sumber_tujuan->setText(q.text(QStringLiteral("no_rekening_tabungan")));
        no_rek_sumber_tujuanExit();
    }
    // A pledged deposit stops here, ahead of applyTransactionHours, so this load does not go on to
    // open the save button.
    if (withdrawal() && !prepareWithdrawal(false))
        return;
    applyTransactionHours();
    jml_setoranChange();
    cb_kode_transaksiClick();
}

void Tfr_TransaksiDepositoPokok::bt_search_rek_depositoClick()
{
    auto picker = std::make_unique<Tfr_DaftarDeposito>(this);
    // The list depends on the direction. A placement offers deposits registered on the transaction
    // date with no principal yet; a withdrawal offers those that still hold principal.
    picker->MyQDeposito.setMacro(QStringLiteral("WHERE2"),
                                 placement() ? QStringLiteral(" and ((deposito.tgl_registrasi=") + SqlDate(tgl_transaksi->date())
                                                   + QStringLiteral(") and (deposito.saldo_akhir_pokok = 0))")
                                             : QStringLiteral(" and (deposito.saldo_akhir_pokok > 0) "));
    picker->setTag(0);
    ExecModal(*picker);
    // Tag 2 is the picker's sign that a row was chosen. Any other value, or an empty list, leaves
    // the screen as it was.
    if (picker->Tag() != 2 || picker->MyQDeposito.isEmpty())
        return;
    const zdb::SqlQuery& q = picker->MyQDeposito;
    if (q.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        return;
    }
    // The row is copied out because q refers to a query inside the picker. Once the picker is
    // destroyed on the next line, q must not be used; the code below works from r and looks the
    // savings account up again.
    const DepositRow r = depositRowOf(q);
    picker.reset();
    fillDeposit(r);
    // A cash placement takes the contracted amount; the others are typed.
    if (kodeTransaksi() == u"100")
        SetAmount(jml_setoran, r.jml_deposito);
    if (rules::CounterOf(kodeTransaksi()) == rules::Counter::Savings) {
        no_rek_sumber_tujuan->setText(LookupText(DbName + QStringLiteral(".deposito"), QStringLiteral("no_rekening"), r.no_rekening,
                                                 QStringLiteral("no_rekening_tabungan")));
        no_rek_sumber_tujuanExit();
    }
    if (placement()
        && GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.deptrans WHERE my_kode_trans=100 and no_rekening=%2")
                           .arg(DbName, QuotedStr(r.no_rekening)))
                   .toLongLong()
               > 2) {
        ShowMsg(2, QStringLiteral("No Rekening tersebut sudah melakukan transaksi setoran...!"));
        if (isVisible())
            no_rekening->setFocus();
        return;
    }
    if (withdrawal() && !prepareWithdrawal(true))
        return;
    setDescription();
    setTag(1);
    applyTransactionHours();
    jml_setoranChange();
    MarkFieldsFilled();
    // Comes last because it needs the account already in its field: it reads the savings account
    // for it, rebuilds the description and sets which amount is open.
    cb_kode_transaksiClick();
}

void Tfr_TransaksiDepositoPokok::applyTransactionHours()
{
    // Against the form's transaction time (taken at creation, reset and each
    // save).
    bt_save->setEnabled(WithinTransactionHours(tgl_transaksi->date(), jam_));
}

// ------------------------------------------------------------ interest

rules::InterestInput Tfr_TransaksiDepositoPokok::interestInput()
{
    // Gathers what the interest rules need from three places: dates and tax terms from the tables,
    // balances from the loaded fields, and the rate and the normal interest tick as the teller
    // left them.
    const QString account = no_rekening->text().trimmed();
    const QString table = DbName + QStringLiteral(".deposito");
    rules::InterestInput in;
    in.registered = LookupDate(table, QStringLiteral("no_rekening"), account, QStringLiteral("tgl_registrasi")).date();
    in.maturity = LookupDate(table, QStringLiteral("no_rekening"), account, QStringLiteral("tgl_jt")).date();
    in.transaction = tgl_transaksi->date();
    in.nominal = AmountOf(jml_nominal);
    in.ratePercent = AmountOf(jml_bunga_break);
    in.interestBalance = AmountOf(jml_bunga);
    in.taxBalance = AmountOf(jml_pajak);
    in.normalInterest = Check_Bunga_Normal->isChecked();
    const QString customer = nasabah_id->text().trimmed();
    // Adds up everything the customer holds, deposit principal and savings together: a deposit of
    // 5,000,000 and savings of 2,000,000 give 7,000,000. UNION ALL matters, because both halves
    // carry the type 'DEP' and a plain UNION would merge two rows with the same number and
    // balance.
    in.customerBalances = Amount::fromText(GetSQLValue(
        QStringLiteral("select sum(saldo_akhir) as hasil from (select no_rekening, 'DEP' AS type_rek, saldo_akhir_pokok AS saldo_akhir "
                       "from %1.deposito where nasabah_id=%2 union all select no_rekening, 'DEP' AS type_rek, saldo_akhir "
                       "from %1.tabung where nasabah_id=%2) xx")
            .arg(DbName, QuotedStr(customer))));
    const QString product = LookupText(table, QStringLiteral("no_rekening"), account, QStringLiteral("kode_produk"));
    // The threshold belongs to the product, while the tax percentage is read from the deposit
    // itself, so two deposits of one product can be taxed at different rates.
    in.taxThreshold = Amount::fromText(
        LookupText(DbName + QStringLiteral(".dep_produk"), QStringLiteral("kode_produk"), product, QStringLiteral("min_kena_pajak")));
    in.taxPercent = Amount::fromText(LookupText(table, QStringLiteral("no_rekening"), account, QStringLiteral("persen_pph")));
    return in;
}

void Tfr_TransaksiDepositoPokok::applyInterest(const std::optional<rules::InterestFigures>& f, bool isBreak)
{
    // The rules may return no figures; the days, interest and tax already on the screen then stay
    // unchanged.
    if (!f)
        return;
    jml_hari->setValue(f->days);
    label_bunga_break->setText(isBreak ? QStringLiteral("Bunga Break") : QStringLiteral("Bunga Adjs"));
    bunga_break->setEnabled(true);
    // The rules have capped the interest and its tax at their balances.
    SetAmount(bunga_break, f->interest);
    label_pajak_break->setText(isBreak ? QStringLiteral("Pajak Break") : QStringLiteral("Pajak Adjs"));
    // Zeroed first so that tax from an earlier calculation does not survive when the new one is
    // not taxed.
    SetAmount(pajak_break, Amount());
    if (f->taxApplies) {
        pajak_break->setEnabled(true);
        SetAmount(pajak_break, f->tax);
    }
}

void Tfr_TransaksiDepositoPokok::bt_breakClick()
{
    // Also called from the load, the rate field and the tick box, possibly with no account
    // entered. There is nothing to look up then, so it returns.
    if (no_rekening->text().trimmed().isEmpty())
        return;
    applyInterest(rules::BreakInterest(interestInput()), true);
}

void Tfr_TransaksiDepositoPokok::bt_add_bungaClick()
{
    if (no_rekening->text().trimmed().isEmpty())
        return;
    applyInterest(rules::ExtraDaysInterest(interestInput()), false);
}

void Tfr_TransaksiDepositoPokok::jml_bunga_breakExit()
{
    // Makes the same choice as prepareWithdrawal, so a newly typed rate is applied with the rule
    // that produced the figures on screen.
    if (beforeMaturity())
        bt_breakClick();
    else
        bt_add_bungaClick();
}

void Tfr_TransaksiDepositoPokok::Check_Bunga_NormalClick()
{
    // Ticking or unticking drops a typed rate and goes back to the contracted one. The break rule
    // is called directly, because the box is opened only before maturity.
    SetAmount(jml_bunga_break, AmountOf(jml_suku_bunga));
    bt_breakClick();
}

void Tfr_TransaksiDepositoPokok::jml_setoranChange()
{
    // Recalculates the total and the balance after the transaction from the fields alone, so it
    // can be called at any time and in any number without adding up.
    rules::PrincipalAmounts a;
    a.nominal = AmountOf(jml_nominal);
    a.setoran = AmountOf(jml_setoran);
    a.penarikan = AmountOf(jml_penarikan);
    a.bunga = AmountOf(jml_bunga);
    a.pajak = AmountOf(jml_pajak);
    a.bunga_break = AmountOf(bunga_break);
    a.pajak_break = AmountOf(pajak_break);
    a.adm = AmountOf(jml_adm_penutupan);
    // Direction comes from the field that cb_kode_transaksiClick opened. Qt also reports a widget
    // as disabled when its group box is, so this has to run while grp_data_transaksi is enabled.
    const bool isPlacement = jml_setoran->isEnabled();
    if (isPlacement || withdrawal())
        SetAmount(jml_total_terima, rules::TransactionTotal(isPlacement, beforeMaturity(), a));
    SetAmount(jml_saldo_transaksi, rules::BalanceAfter(isPlacement, a));
}

// ------------------------------------------------------------ savings and GL


// ------------------------------------------------------------ save

bool Tfr_TransaksiDepositoPokok::saveGuards(bool& datesDiffer, Amount& tellerLimit)
{
    // An amount typed so that it cannot be read stops the save first.
    if (!ConfirmAmountFields(this))
        return false;
    // The checks run from here to the final question, and the first refusal ends them. True means
    // that the teller has confirmed; datesDiffer and tellerLimit are then handed on to authorise.
    const QString code = kodeTransaksi();
    const QString account = no_rekening->text().trimmed();
    const rules::Counter counter = rules::CounterOf(code);
    if (CheckCashClosingState(LoginKodeKantor, 1, 2))
        return false;
    // A cash posting is booked against the user's own cash account, so a user without one can post
    // only through savings or GL.
    if (IsBlank(KodePerkKas) && counter == rules::Counter::Cash) {
        ShowMsg(2, QStringLiteral("Untuk transaksi tunai, user anda harus memiliki kode perkiraan kas...!"));
        return false;
    }
    if (withdrawal() && pledgeRefused())
        return false;
    const QString depositOffice = GetSQLValue(
        QStringLiteral("select kode_kantor from %1.deposito where no_rekening=%2").arg(DbName, QuotedStr(account)));
    // A deposit of another branch is not refused outright: the teller is asked and may continue.
    if (GetBranchOfOffice(depositOffice) != GetBranchOfOffice(GetBranchOfOffice(LoginKodeKantor))
        && !ShowMsg(3, QStringLiteral("Nomor Rekening tersebut berbeda dengan kantor anda, lanjutkan ?")))
        return false;
    // A placement is meant for a deposit without principal. The test uses the balance as it was
    // loaded on the screen.
    if (placement() && AmountOf(jml_nominal) > Amount()) {
        ShowMsg(2, QStringLiteral("Jumlah nominal > 0, rekening ini sudah ditransaksikan...!"));
        return false;
    }
    // Written as "not greater than zero" so that a negative total is stopped too: -500 is refused
    // just like 0.
    if (!(AmountOf(jml_total_terima) > Amount())) {
        ShowMsg(2, QStringLiteral("Jumlah setoran/penarikan masih nol...!"));
        return false;
    }
    if (withdrawal() && beforeMaturity()
        && !ShowMsg(3, QStringLiteral("Tanggal Jt. Tempo tidak sama dengan Tanggal Transaksi, Lanjutkan ?")))
        return false;
    if (counter == rules::Counter::GLAccount) {
        if (IsBlank(no_rek_coa->text())) {
            ShowMsg(2, QStringLiteral("Maaf, Kode Perkiraan harus di isi...!"));
            if (isVisible())
                no_rek_coa->setFocus();
            return false;
        }
        // Postings go to detail accounts, marked "D". An account of the general level is refused
        // here, before a script is built.
        if (LookupText(DbName + QStringLiteral(".perkiraan"), QStringLiteral("kode_perk"), no_rek_coa->text().trimmed(),
                       QStringLiteral("g_or_d"))
                .trimmed()
            != u"D") {
            ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan OB ada di Level General, Transaksi tidak dapat dilanjutkan !"));
            return false;
        }
    }
    if (counter == rules::Counter::Savings) {
        const QString savings = no_rek_sumber_tujuan->text().trimmed();
        if (savings.isEmpty()) {
            ShowMsg(2, QStringLiteral("Maaf, No Rekening harus di isi...!"));
            if (isVisible())
                no_rek_sumber_tujuan->setFocus();
            return false;
        }
        // Follows the savings account through its integration row to the GL account behind it. The
        // left joins keep the row when a link is missing, and IFNULL turns the missing mark into
        // empty text, which is refused like a general account.
        zdb::SqlQuery t(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT t.saldo_akhir, t.saldo_blokir, t.minimum, t.adm_per_bln, "
                                                               "t.saldo_jam_kredit, IFNULL(TRIM(p.g_or_d), '') AS g_or_d "
                                                               "FROM %1.tabung t LEFT JOIN %1.tab_integrasi i ON i.kode_integrasi = "
                                                               "t.kode_integrasi LEFT JOIN %1.perkiraan p ON p.kode_perk = "
                                                               "i.kode_perk_hutang_pokok WHERE t.no_rekening = :rek")
                                                    .arg(DbName));
        t.bindValue(QStringLiteral("rek"), savings);
        t.openOrThrow();
        if (t.isEmpty() || t.text(QStringLiteral("g_or_d")) != u"D") {
            ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan Tabungan ada di Level General, Transaksi tidak dapat dilanjutkan !"));
            return false;
        }
        // Only this code takes money out of the savings account, so only here must its balance
        // cover the total. A withdrawal through savings pays into it.
        if (code == u"101") {
            const rules::SavingsState s{t.amount(QStringLiteral("saldo_akhir")), t.amount(QStringLiteral("saldo_blokir")),
                                        t.amount(QStringLiteral("minimum")), t.amount(QStringLiteral("adm_per_bln")),
                                        t.amount(QStringLiteral("saldo_jam_kredit"))};
            if (!rules::SavingsCovers(s, AmountOf(jml_total_terima))) {
                ShowMsg(2, QStringLiteral("Jumlah Saldo Tabungan tidak cukup untuk melakukan transaksi, Transaksi tidak dapat "
                                          "dilanjutkan !"));
                return false;
            }
        }
    }
    if (!CheckRequiredFields())
        return false;
    // Different dates do not refuse the save. The flag goes on to authorise, where the rules use
    // it to decide whether an authoriser is needed.
    if (placement() && SqlDate(tgl_register->date()) != SqlDate(tgl_transaksi->date())) {
        ShowMsg(2, QStringLiteral("Tanggal Register tidak sama dengan Tanggal Transaksi !"));
        datesDiffer = true;
    }
    if (counter == rules::Counter::Cash && !IsDetailAccount(KodePerkKas)) {
        ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan Kas ada di Level General, Transaksi tidak dapat dilanjutkan !"));
        return false;
    }
    // The account for the principal depends on the deposit: with abp = 1 it is the deposit's own
    // kode_perk_abp, otherwise the one from its integration row. Either must be a detail account.
    const QString principal = GetSQLValue(
        QStringLiteral("SELECT IF(dp.abp = 1, dp.kode_perk_abp, i.kode_perk_hutang_pokok) FROM %1.deposito dp LEFT JOIN "
                       "%1.dep_integrasi i ON i.kode_integrasi = dp.kode_integrasi WHERE dp.no_rekening = %2")
            .arg(DbName, QuotedStr(account)));
    if (!IsDetailAccount(principal)) {
        ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan Pokok Deposito ada di Level General, Transaksi tidak dapat dilanjutkan !"));
        return false;
    }
    // The limit is looked up for withdrawals alone. For a placement tellerLimit stays at its
    // default, and authorise passes no limit at all instead of a limit of zero.
    if (withdrawal())
        tellerLimit = TellerLimit(codeTob());
    // Asked after all the checks, so the teller confirms only a posting that has passed them.
    // Answering no ends the save like a refusal.
    return ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?"));
}

QString Tfr_TransaksiDepositoPokok::requestText(bool withRegisterDate) const
{
    // Builds the text that the authoriser sees, one "label=value" per line. It reads the fields as
    // they stand, so it has to be called before anything on the screen changes.
    QStringList lines{QStringLiteral("Transaksi=") + codeText()};
    if (withRegisterDate)
        lines << QStringLiteral("Tanggal Register=") + LongDateId(tgl_register->date());
    // The principal line adds both amount fields because the layout keeps the unused one at zero:
    // 10,000,000 paid in plus 0 paid out shows 10,000,000.
    lines << QStringLiteral("Tanggal Transaksi=") + LongDateId(tgl_transaksi->date())
          << QStringLiteral("No. Rekening=") + no_rekening->text().trimmed() << QStringLiteral("Nama Nasabah=") + nm_nasabah->text()
          << QStringLiteral("Alamat=") + alamat_nasabah->text()
          << QStringLiteral("Jumlah Pokok=") + display(AmountOf(jml_setoran) + AmountOf(jml_penarikan))
          << QStringLiteral("Jumlah Bunga=") + display(AmountOf(jml_bunga)) << QStringLiteral("Jumlah Pajak=") + display(AmountOf(jml_pajak))
          << QStringLiteral("Suku Bunga Adj/Break=") + display(AmountOf(jml_bunga_break))
          << QStringLiteral("Jumlah Bunga Adj/Break=") + display(AmountOf(bunga_break))
          << QStringLiteral("Jumlah Pajak Adj/Break=") + display(AmountOf(pajak_break))
          << QStringLiteral("Jumlah Adm=") + display(AmountOf(jml_adm_penutupan))
          << QStringLiteral("Keterangan=") + keterangan->toPlainText() << QStringLiteral("Nama Teller=") + LoginUser.toUpper();
    return lines.join(QStringLiteral("\r\n"));
}

bool Tfr_TransaksiDepositoPokok::authorise(bool datesDiffer, Amount tellerLimit, QString& approver, QString& noticeText)
{
    // "0" stands for no authoriser. It stays when no approval is needed, and bt_saveClick then
    // attaches no notice.
    approver = QStringLiteral("0");
    // The rules answer with two independent needs, so a save may ask for none, one or two
    // approvals.
    const rules::AuthorisationNeeds needs = rules::AuthorisationNeeded(
        BackDateMode, placement(), datesDiffer, AmountOf(jml_total_terima), withdrawal() ? std::optional(tellerLimit) : std::nullopt);
    // Request and answer travel through shared Otorisasi globals. They have to be filled before
    // the dialog runs and read right after it, since the next request overwrites them.
    auto ask = [&](bool withRegisterDate) {
        auto form = std::make_unique<Tfr_Otorisasi>(this);
        OtorisasiNominal = AmountOf(jml_total_terima);
        OtorisasiTob = codeTob();
        OtorisasiModul = QStringLiteral("TRANSAKSI_DEP");
        OtorisasiBackDate = BackDateMode;
        OtorisasiSubject = codeText() + QStringLiteral(" a/n:") + nm_nasabah->text();
        OtorisasiPesan = requestText(withRegisterDate);
        form->setTag(0);
        ExecModal(*form);
        if (form->Tag() != 2)
            return false;
        // An approval without a user ID is turned down, because that ID is what the posting
        // records as its authoriser.
        if (IsBlank(OtorisasiUserId)) {
            ShowMsg(2, QStringLiteral("User ID otorisator kosong harap hubungi IT Support...!"));
            return false;
        }
        approver = OtorisasiUserId;
        noticeText = OtorisasiPesan + QStringLiteral("\r\nNama Otorisator=") + OtorisasiUserName;
        return true;
    };
    // This request also shows the register date, which the authoriser needs when it differs from
    // the transaction date.
    if (needs.first) {
        if (placement() && datesDiffer)
            ShowMsg(2, QStringLiteral("Maaf, Transaksi Beda Tanggal Register <> Tanggal Transaksi membutuhkan otorisasi..!"));
        if (!ask(true))
            return false;
    }
    // When both approvals are needed, the second one replaces the approver and the notice text of
    // the first. Refusing it stops the save even though the first was given.
    if (needs.second && !ask(false))
        return false;
    return true;
}

QString Tfr_TransaksiDepositoPokok::transactionLog() const
{
    // The code's first digit gives the direction: a text starting with 1 labels the other account
    // "Sumber", any other "Tujuan".
    const QString side = codeText().startsWith(u'1') ? QStringLiteral("Sumber") : QStringLiteral("Tujuan");
    return codeText() + QStringLiteral(", Rek Dep. ") + side + QStringLiteral(" : ") + no_rek_sumber_tujuan->text()
        + QStringLiteral(", COA ") + side + QStringLiteral(" : ") + no_rek_coa->text() + QStringLiteral(", Tanggal : ")
        + LongDateId(tgl_transaksi->date()) + QStringLiteral(", No Rekening : ") + no_rekening->text().trimmed()
        + QStringLiteral(", Nama Nasabah : ") + nm_nasabah->text() + QStringLiteral(", Jumlah : ")
        + AmountOf(jml_total_terima).toSql(2);
}

void Tfr_TransaksiDepositoPokok::bt_resetClick()
{
    // A posting whose outcome is not known keeps the screen: the same
    // posting typed again after a reset could be booked twice.
    if (save_.pending()) {
        ShowMsg(2, SavePendingText());
        return;
    }
    // A save leaves the group boxes disabled whatever its outcome; this call opens them again for
    // the next posting.
    FormCreate();
}

void Tfr_TransaksiDepositoPokok::bt_saveClick()
{
    // The last press's outcome is not known: ask the server again, and send
    // the same posting again only when it was not booked.
    if (save_.pending()) {
        // The outcome takes the same path as a first save. The last... members still describe this
        // posting, because bt_saveClick sets them only when it starts a new one.
        saved(save_.resume());
        return;
    }
    bool datesDiffer = false;
    Amount tellerLimit;
    QString approver;
    QString noticeText;
    try {
        // The guards run first, so an authoriser is not bothered with a posting that would be
        // refused anyway. Both may query the database, and an error there ends the save before a
        // script exists.
        if (!saveGuards(datesDiffer, tellerLimit) || !authorise(datesDiffer, tellerLimit, approver, noticeText))
            return;
        // Taken after the approval, which may have kept the teller waiting, so the posting carries
        // the time at which it is really sent.
        jam_ = ServerTimeOfDay();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    const QString account = no_rekening->text().trimmed();
    const rules::Counter counter = rules::CounterOf(kodeTransaksi());
    rules::PrincipalPosting p;
    p.kode_trans = kodeTransaksi();
    p.tob = codeTob();
    p.no_rekening = account;
    p.tgl_trans = tgl_transaksi->date();
    p.jam = jam_.toString(QStringLiteral("HH:mm:ss"));
    p.kuitansi = no_kwitansi->text().trimmed();
    p.keterangan = keterangan->toPlainText();
    // The parts come from the same fields that jml_setoranChange used for the total below, so both
    // describe the same state of the screen.
    p.amounts.nominal = AmountOf(jml_nominal);
    p.amounts.setoran = AmountOf(jml_setoran);
    p.amounts.penarikan = AmountOf(jml_penarikan);
    p.amounts.bunga = AmountOf(jml_bunga);
    p.amounts.pajak = AmountOf(jml_pajak);
    p.amounts.bunga_break = AmountOf(bunga_break);
    p.amounts.pajak_break = AmountOf(pajak_break);
    p.amounts.adm = AmountOf(jml_adm_penutupan);
    p.suku_bunga_break = AmountOf(jml_bunga_break);
    p.total = AmountOf(jml_total_terima);
    p.bungaNormal = Check_Bunga_Normal->isChecked();
    // The savings and GL account numbers are passed on only for their own counter; a cash posting
    // carries neither.
    p.norek_tabungan = counter == rules::Counter::Savings ? no_rek_sumber_tujuan->text().trimmed() : QString();
    p.kode_perk_ob = counter == rules::Counter::GLAccount ? no_rek_coa->text().trimmed() : QString();
    p.otorisasi = approver;
    // Just the exact value "OTOMATIS" verifies the posting at once; any other setting leaves that
    // off.
    p.verifikasiOtomatis = verifikasiTransaksi_ == u"OTOMATIS";
    p.accrual = accrual_ == u"YA";
    p.userid = LoginUserId;
    p.kode_kantor = LoginKodeKantor;
    p.ip_add = GetLocalIP();

    // SqlBatch is shared, so it starts from a new script here and is cleared on each way out
    // below. Statements left in it could end up in another posting.
    SqlBatch = NewScript();
    const QString notice = approver != u"0" ? AuthorisationNotice(account, approver, p.total, noticeText) : QString();
    PrincipalScript built;
    try {
        // The script is built while the screen is still open for input. After an error or a
        // refusal nothing has been sent, and the teller can correct the fields and press save
        // again.
        built = BuildPrincipalScript(p, KodePerkKas, SqlBatch, notice);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        SqlBatch.clear();
        return;
    }
    if (built.refusal) {
        ShowMsg(2, *built.refusal);
        SqlBatch.clear();
        return;
    }
    // Locked before the script runs, so the fields keep showing the posting that was sent while
    // its outcome is open. The reset button is not in the list, as it is the way on to the next
    // posting.
    for (QWidget* g : std::initializer_list<QWidget*>{grp_jenis_transaksi, grp_data_rekening, grp_data_transaksi, grp_rek_tujuan,
                                                      grp_rek_coa, bt_save})
        g->setEnabled(false);
    // Written before the script runs, so a log entry shows that a save was attempted, not that it
    // was booked.
    WriteUserLog(kPrincipalFormName, true, transactionLog());
    SaveOptions options;
    options.question = SaveQuestion::SimpanRek(account);
    options.errorFirst = true;
    options.onFailure = [this](const QString&) { bt_validasi->setEnabled(false); };
    // Copies of what is being posted, for the balance recalculation and the validation print. They
    // must be set before run, because saved() uses them, also when a later press resumes this
    // save.
    lastCodeText_ = codeText();
    lastAccount_ = account;
    lastName_ = nm_nasabah->text();
    lastSavings_ = no_rek_sumber_tujuan->text();
    // Unlike lastSavings_, which is the field's text for printing, this is empty unless the
    // posting goes through savings. That emptiness tells saved() to leave savings balances alone.
    savingSavingsAccount_ = p.norek_tabungan;
    lastCoa_ = no_rek_coa->text();
    lastTotal_ = p.total;
    // The script is copied so that the shared batch can be emptied before the save runs.
    const QStringList script = SqlBatch;
    SqlBatch.clear();
    saved(save_.run(script, options));
}

void Tfr_TransaksiDepositoPokok::saved(SaveOutcome outcome)
{
    // Shared end of a first and a resumed save. A booked posting opens validation and an unknown
    // outcome opens the save button; after any other outcome both stay off and the teller goes on
    // with a reset.
    bt_validasi->setEnabled(outcome == SaveOutcome::Saved);
    // The teller was told that the outcome is not known: "Simpan" asks the
    // server again.
    bt_save->setEnabled(outcome == SaveOutcome::Unknown);
    // The teller is told that the posting stands before he prints it.
    if (outcome == SaveOutcome::Saved) {
        MarkFieldsFilled();
        ShowMsg(1, QStringLiteral("Proses penyimpanan berhasil..."));
    }
    // Whatever the outcome the balances follow the rows.
    RecalcDepositBalance(lastAccount_);
    // Only a posting through savings changes a savings balance, so only then is it recalculated,
    // for the account that was sent and not for the field's text.
    if (!savingSavingsAccount_.isEmpty())
        RunSQL(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2)").arg(DbName, QuotedStr(savingSavingsAccount_)));
    setTag(1);
}

void Tfr_TransaksiDepositoPokok::bt_validasiClick()
{
    // Prints from the copies taken at the save, so the line shows the account, name and total that
    // were sent. The time is the one taken for that posting.
    printValidation(lastCodeText_ + u',' + lastSavings_ + u',' + lastCoa_ + u',' + LongDateId(tgl_transaksi->date()) + u','
                        + lastAccount_ + u',' + lastName_ + u',' + lastTotal_.toSql(2),
                    {lastAccount_, lastName_, lastCodeText_, lastTotal_, tgl_transaksi->date(), jam_});
}
