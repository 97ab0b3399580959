/*
 * Books a repayment of principal, interest and penalty on a borrowing, either in cash or through a
 * ledger account. An account comes in by typing or from the picker; acceptAccount then loads its
 * balance, next instalment and arrears, proposes the amounts and opens Save. bt_saveClick checks
 * the entry against the month's bill, the full balance or the schedule, fills a RepaymentSave and
 * runs its script, and saved() acts on the outcome. account_, the two arrears fields and the two
 * branch codes carry what was loaded into the later steps, while saving_ keeps the submitted
 * repayment for the check afterwards.
 */
#include "interbank/TransaksiAngsuranPinjamanYangDiterima.h"

#include "core/AmountInput.h"
#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "interbank/BorrowingFields.h"
#include "interbank/rules/BorrowingDrawdown.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace interbank;

namespace {
// Serves as object name, as the form key passed to BorrowingDesk and as the source in the user and
// error logs, so these stay in step.
const QString kAngsuranForm = QStringLiteral("fr_TransaksiAngsuranPinjamanYangDiterima");
// The two transaction codes this screen offers. 300 is cash and books against the user's own cash
// account; 301 books against the account typed in kode_perkiraan. The query in FormCreate lists
// the same two codes as literals and must be changed together with these.
const QString kKodeTunai = QStringLiteral("300");
const QString kKodeOB = QStringLiteral("301");
}  // namespace

Tfr_TransaksiAngsuranPinjamanYangDiterima::Tfr_TransaksiAngsuranPinjamanYangDiterima(QWidget* parent) : BorrowingDesk(parent, kAngsuranForm)
{
    setObjectName(kAngsuranForm);
    setWindowTitle(QStringLiteral("Transaksi Angsuran Pinjaman Yang Diterima"));
    auto edit = [this](const char* name, bool readOnly = false) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(readOnly);
        return e;
    };
    auto date = [this](const char* name) {
        auto* d = new QDateEdit(this);
        d->setObjectName(QString::fromLatin1(name));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        // Dates made by this helper are for display; code sets them and the user can't, so
        // tgl_transaksi stays on the system date given in FormCreate.
        d->setEnabled(false);
        return d;
    };
    auto amount = [this](const char* name, const char* caption, bool readOnly = false) {
        auto* a = new AmountInput(this, QString::fromLatin1(name), QString::fromLatin1(caption));
        a->setReadOnly(readOnly);
        return a;
    };
    auto spin = [this](const char* name) {
        auto* s = new QSpinBox(this);
        s->setObjectName(QString::fromLatin1(name));
        // QSpinBox clamps values to this range, so a term or instalment number outside 0 to 99999
        // would be shown, and for ang_ke also saved, as the nearest limit.
        s->setRange(0, 99999);
        s->setEnabled(false);
        return s;
    };
    cb_kode_trans = new QComboBox(this);
    cb_kode_trans->setObjectName(QStringLiteral("cb_kode_trans"));
    no_rekening = edit("no_rekening");
    bt_search_no_rekening = ScreenButton(this, "bt_search_no_rekening", QStringLiteral("..."));
    nm_bank = edit("nm_bank", true);
    no_rek_bank = edit("no_rek_bank", true);
    nm_integrasi = edit("nm_integrasi", true);
    tgl_mulai = date("tgl_mulai");
    jk_waktu = spin("jk_waktu");
    tgl_jt_tempo = date("tgl_jt_tempo");
    jml_tunggakan_pokok = amount("jml_tunggakan_pokok", "Tunggakan Pokok", true);
    jml_tunggakan_bunga = amount("jml_tunggakan_bunga", "Tunggakan Bunga", true);
    jml_tunggakan_denda = amount("jml_tunggakan_denda", "Tunggakan Denda", true);
    lunas_pokok = amount("lunas_pokok", "Pelunasan Pokok", true);
    lunas_bunga = amount("lunas_bunga", "Pelunasan Bunga", true);
    lunas_denda = amount("lunas_denda", "Pelunasan Denda", true);
    tgl_transaksi = date("tgl_transaksi");
    no_bukti = edit("no_bukti");
    ang_ke = spin("ang_ke");
    jml_pokok = amount("jml_pokok", "Pokok");
    jml_bunga = amount("jml_bunga", "Bunga");
    jml_denda = amount("jml_denda", "Denda");
    jml_total = amount("jml_total", "Total", true);
    keterangan = new QPlainTextEdit(this);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setMaximumHeight(50);
    batch_id = spin("batch_id");
    gb_coa = new QGroupBox(QStringLiteral("Kode Perkiraan (COA)"), this);
    gb_coa->setObjectName(QStringLiteral("gb_coa"));
    kode_perkiraan = new QLineEdit(gb_coa);
    kode_perkiraan->setObjectName(QStringLiteral("kode_perkiraan"));
    bt_kode = ScreenButton(gb_coa, "bt_kode", QStringLiteral("..."));
    nm_kode_perkiraan = new QLineEdit(gb_coa);
    nm_kode_perkiraan->setObjectName(QStringLiteral("nm_kode_perkiraan"));
    nm_kode_perkiraan->setReadOnly(true);
    auto* fc = new QHBoxLayout(gb_coa);
    fc->addWidget(kode_perkiraan);
    fc->addWidget(bt_kode);
    fc->addWidget(nm_kode_perkiraan, 1);

    auto* layout = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    layout->addLayout(columns, 1);
    QVBoxLayout* column = left;
    // Captures by reference, so each group lands in the layout that column points to at the time
    // of the call. Groups made before column is switched to right go to the left side, those after
    // it to the right.
    auto group = [&](const QString& caption, std::initializer_list<std::pair<const char*, QWidget*>> rows) {
        auto* g = new QGroupBox(caption, this);
        auto* f = new QFormLayout(g);
        for (const auto& [label, w] : rows)
            f->addRow(QString::fromLatin1(label), w);
        column->addWidget(g);
        return g;
    };
    group(QStringLiteral("Jenis Transaksi"), {{"Kode", cb_kode_trans}});
    auto* rekRow = new QWidget(this);
    auto* rr = new QHBoxLayout(rekRow);
    rr->setContentsMargins(0, 0, 0, 0);
    rr->addWidget(no_rekening);
    rr->addWidget(bt_search_no_rekening);
    rr->addWidget(nm_bank, 1);
    group(QStringLiteral("Data Rekening"), {{"No Rekening", rekRow}, {"No Rek Bank", no_rek_bank}, {"Integrasi", nm_integrasi},
                                            {"Tgl Mulai", tgl_mulai}, {"Jk. Waktu", jk_waktu}, {"Jt. Tempo", tgl_jt_tempo}});
    group(QStringLiteral("Tunggakan"), {{"Pokok", jml_tunggakan_pokok}, {"Bunga", jml_tunggakan_bunga}, {"Denda", jml_tunggakan_denda}});
    left->addStretch(1);
    column = right;
    gb_pelunasan = group(QStringLiteral("Info Pelunasan"), {{"Pokok", lunas_pokok}, {"Bunga", lunas_bunga}, {"Denda", lunas_denda}});
    gb_pelunasan->setObjectName(QStringLiteral("gb_pelunasan"));
    group(QStringLiteral("Rincian Transaksi"), {{"Tanggal", tgl_transaksi}, {"No. Bukti", no_bukti}, {"Angsuran Ke", ang_ke},
                                                {"Pokok", jml_pokok}, {"Bunga", jml_bunga}, {"Denda", jml_denda}, {"Total", jml_total},
                                                {"Keterangan", keterangan}, {"Batch ID", batch_id}});
    right->addWidget(gb_coa);
    right->addStretch(1);
    resize(900, 600);
    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset"));
    bt_get_pelunasan = ScreenButton(this, "bt_get_pelunasan", QStringLiteral("Pelunasan"));
    bt_get_pelunasan->setToolTip(QStringLiteral("Klik Tombol ini Jika Melakukan Pelunasan"));
    bt_validasi = ScreenButton(this, "bt_validasi", QStringLiteral("Validasi"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("&Cancel"));
    layout->addLayout(ButtonRow({bt_reset, bt_get_pelunasan, bt_validasi, bt_save, bt_cancel}));

    connect(cb_kode_trans, &QComboBox::activated, this, &Tfr_TransaksiAngsuranPinjamanYangDiterima::cb_kode_transClick);
    connect(bt_search_no_rekening, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranPinjamanYangDiterima::bt_search_no_rekeningClick);
    connect(bt_kode, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranPinjamanYangDiterima::bt_kodeClick);
    connect(bt_get_pelunasan, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranPinjamanYangDiterima::bt_get_pelunasanClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranPinjamanYangDiterima::bt_saveClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranPinjamanYangDiterima::bt_resetClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranPinjamanYangDiterima::bt_cancelClick);
    // The three editable amounts share one slot, which adds up all of them, so it does not matter
    // which one changed.
    for (AmountInput* a : {jml_pokok, jml_bunga, jml_denda})
        connect(a, &AmountInput::amountChanged, this, &Tfr_TransaksiAngsuranPinjamanYangDiterima::jml_pokokChange);
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    OnExit(kode_perkiraan, [this] { kode_perkiraanExit(); });
    // Must follow the widgets and connections, since it fills and clears nearly all of them.
    FormCreate();
    fr_TransaksiAngsuranPinjamanYangDiterima = this;
}

Tfr_TransaksiAngsuranPinjamanYangDiterima::~Tfr_TransaksiAngsuranPinjamanYangDiterima()
{
    // The global pointer is cleared only if it still refers to this window; if a newer instance
    // has taken it over, closing the older one must not wipe it.
    if (fr_TransaksiAngsuranPinjamanYangDiterima == this)
        fr_TransaksiAngsuranPinjamanYangDiterima = nullptr;
}

// Gives an empty string when no code is selected, for example after the code list failed to load;
// bt_saveClick refuses that.
QString Tfr_TransaksiAngsuranPinjamanYangDiterima::code() const { return cb_kode_trans->currentData().toString(); }

// Brings the screen to its empty starting state. The clearing stands outside the try block, so a
// database error while loading the codes is reported but the fields are still reset. Save stays
// off until acceptAccount turns it on.
void Tfr_TransaksiAngsuranPinjamanYangDiterima::FormCreate()
{
    Tfr_template::FormCreate();
    bt_validasi->setEnabled(false);
    bt_save->setEnabled(false);
    bt_get_pelunasan->setEnabled(true);
    try {
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT kode_trans, deskripsi_trans FROM %1.abp_kode_trans "
                                                               "WHERE kode_trans IN ('300','301') ORDER BY kode_trans")
                                                    .arg(DbName));
        showCodesAndReceipt(cb_kode_trans, q, no_bukti);
        serverTime_ = ServerTimeOfDay();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    cb_kode_trans->setCurrentIndex(0);
    tgl_transaksi->setDate(SystemDate);
    gb_pelunasan->hide();
    for (QLineEdit* e : {no_rekening, nm_bank, no_rek_bank, nm_integrasi, kode_perkiraan, nm_kode_perkiraan})
        e->clear();
    keterangan->clear();
    jk_waktu->setValue(0);
    ang_ke->setValue(0);
    batch_id->setValue(1);
    for (AmountInput* a : {jml_tunggakan_pokok, jml_tunggakan_bunga, jml_tunggakan_denda, lunas_pokok, lunas_bunga, lunas_denda, jml_pokok,
                           jml_bunga, jml_denda, jml_total})
        a->setAmount(Amount());
    tgl_mulai->setDate(SystemDate);
    tgl_jt_tempo->setDate(SystemDate);
    // Forgetting the account matters as much as clearing the fields: no_rekeningExit ignores a
    // number equal to the loaded one, so the same account could otherwise not be typed in again
    // after a reset.
    account_ = {};
    arrearsPokok_ = arrearsBunga_ = Amount();
    // setCurrentIndex does not emit activated, so the handler is called by hand to match the COA
    // box and the required marks to the first code. The account number is already blank, so
    // setMemo leaves the description empty.
    cb_kode_transClick();
    setTag(0);
}

void Tfr_TransaksiAngsuranPinjamanYangDiterima::setMemo()
{
    if (no_rekening->text().trimmed().isEmpty())
        return;
    // Takes everything after the first " - " of the code's text, so a later dash in the
    // description survives. With "300 - Angsuran Tunai", account 0105 and bank name Bank Satu, the
    // result is "Angsuran Tunai ke 0105 Bank Satu". It replaces whatever stood in the field,
    // including text typed by the user.
    keterangan->setPlainText(cb_kode_trans->currentText().section(QStringLiteral(" - "), 1) + QStringLiteral(" ke ")
                             + no_rekening->text().trimmed() + u' ' + nm_bank->text());
}

void Tfr_TransaksiAngsuranPinjamanYangDiterima::cb_kode_transClick()
{
    gb_coa->setVisible(code() == kKodeOB);
    // The mandatory field moves with the code: principal for cash, the ledger account for a
    // transfer. Both marks are set on each call so that the one from the previous code is removed.
    MarkRequired(jml_pokok, code() == kKodeTunai);
    MarkRequired(kode_perkiraan, code() == kKodeOB);
    setMemo();
}

// Common end of both ways to choose an account; typed tells them apart. The figures are all taken
// at the transaction date, so they belong together.
void Tfr_TransaksiAngsuranPinjamanYangDiterima::acceptAccount(const AbpAccount& a, bool typed)
{
    account_ = a;
    try {
        accountBranch_ = GetBranchOfOffice(a.kode_kantor).trimmed();
        userBranch_ = GetBranchOfOffice(LoginKodeKantor).trimmed();
        // Only a typed number raises this question. Answering yes loads the account for viewing;
        // bt_saveClick still refuses a repayment when the two branches differ.
        if (typed && accountBranch_ != userBranch_
            && !ShowMsg(3, QStringLiteral("Nomor Rekening tersebut berbeda dengan kantor anda, lanjutkan ?")))
            return;
        // A repayment on the start date itself is accepted, one before it is not. An account
        // without a valid start date skips the check.
        if (a.tgl_mulai.isValid() && tgl_transaksi->date() < a.tgl_mulai) {
            ShowMsg(2, QStringLiteral("Tanggal Mulai > Tanggal Transaksi...!"));
            return;
        }
        no_rekening->setText(a.no_rekening);
        no_rek_bank->setText(a.no_rekening_bank);
        nm_bank->setText(a.nama_bank);
        nm_integrasi->setText(a.deskripsi_integrasi);
        tgl_mulai->setDate(a.tgl_mulai);
        jk_waktu->setValue(a.jkw);
        // Hidden when there is no maturity date, as the field would otherwise go on showing the
        // date of the reset or of a previous account.
        tgl_jt_tempo->setVisible(a.tgl_jt.isValid());
        if (a.tgl_jt.isValid())
            tgl_jt_tempo->setDate(a.tgl_jt);
        setMemo();
        const QDate d = tgl_transaksi->date();
        // More than a display value: bt_saveClick reads lunas_pokok and lunas_bunga to choose
        // which limit applies, even while gb_pelunasan is hidden.
        lunas_pokok->setAmount(BorrowingBalanceAt(a.no_rekening, d));
        lunas_bunga->setAmount(Amount());
        ang_ke->setValue(NextInstalment(a.no_rekening, d));
        const BorrowingArrears arrears = ArrearsAt(a.no_rekening, d);
        // Kept apart from the input fields because the user may overwrite those;
        // bt_get_pelunasanClick goes back to these figures.
        arrearsPokok_ = arrears.pokok;
        arrearsBunga_ = arrears.bunga;
        jml_tunggakan_pokok->setAmount(arrears.pokok);
        jml_tunggakan_bunga->setAmount(arrears.bunga);
        jml_pokok->setAmount(arrears.pokok);
        jml_bunga->setAmount(arrears.bunga);
        jml_pokokChange();
        setTag(1);
        serverTime_ = ServerTimeOfDay();
        // Save opens only within the transaction hours of the login branch, judged by the server's
        // clock so that a wrong workstation clock has no effect.
        bt_save->setEnabled(CheckTransactionHours(LoginKodeCabang, serverTime_, SystemDate));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiAngsuranPinjamanYangDiterima::no_rekeningExit()
{
    const QString rek = no_rekening->text().trimmed();
    // Leaving the field with the loaded number unchanged must not reload it, since acceptAccount
    // would overwrite amounts the user has already entered.
    if (rek.isEmpty() || rek == account_.no_rekening)
        return;
    if (const std::optional<AbpAccount> a = TypedBorrowing(rek)) {
        acceptAccount(*a, true);
        return;
    }
    // With no account loaded, bt_saveClick refuses to go on, so figures still on screen from an
    // earlier account can't be booked under the new number. Focus returns only while the window is
    // visible, which leaves a closing window alone.
    account_ = {};
    if (isVisible())
        no_rekening->setFocus();
}

void Tfr_TransaksiAngsuranPinjamanYangDiterima::bt_search_no_rekeningClick()
{
    if (const std::optional<AbpAccount> a = PickedBorrowing(this))
        acceptAccount(*a, false);
}

void Tfr_TransaksiAngsuranPinjamanYangDiterima::kode_perkiraanExit()
{ ShowLedgerAccountName(this, kode_perkiraan, nm_kode_perkiraan); }

void Tfr_TransaksiAngsuranPinjamanYangDiterima::bt_kodeClick()
{ PickLedgerAccount(this, kode_perkiraan, nm_kode_perkiraan); }

// Switches between paying off and paying the arrears. With a balance of 12,000, principal arrears
// of 1,000 and interest arrears of 50, the first click proposes principal 12,000 and interest 50,
// a total of 12,050 without penalty; the next click puts the principal back to 1,000.
void Tfr_TransaksiAngsuranPinjamanYangDiterima::bt_get_pelunasanClick()
{
    try {
        if (!gb_pelunasan->isVisible()) {
            gb_pelunasan->show();
            lunas_pokok->setAmount(BorrowingBalanceAt(no_rekening->text(), tgl_transaksi->date()));
            jml_pokok->setAmount(lunas_pokok->amount());
            jml_bunga->setAmount(arrearsBunga_);
        } else {
            gb_pelunasan->hide();
            // Zero in both payoff fields is what bt_saveClick takes as a payment of the month's
            // bill, so from here on the amounts are limited to what is billed up to month end.
            lunas_pokok->setAmount(Amount());
            lunas_bunga->setAmount(Amount());
            jml_pokok->setAmount(arrearsPokok_);
        }
        jml_pokokChange();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiAngsuranPinjamanYangDiterima::jml_pokokChange()
{
    jml_total->setAmount(jml_pokok->amount() + jml_bunga->amount() + jml_denda->amount());
}

void Tfr_TransaksiAngsuranPinjamanYangDiterima::bt_saveClick()
{
    // A pending save is resumed before any input is looked at. saving_ still holds the values of
    // that run, so saved() checks the repayment that was sent and not what the fields say now.
    if (save_.pending())
        return saved(save_.resume());
    for (AmountInput* a : {jml_pokok, jml_bunga, jml_denda})
        if (!a->confirm())
            return;
    // Recalculated after the confirmations so that the total written to the user log matches the
    // three amounts read below.
    jml_pokokChange();
    const QString c = code();
    const QString rek = no_rekening->text().trimmed();
    const Amount zero;
    const Amount pokok = jml_pokok->amount(), bunga = jml_bunga->amount(), denda = jml_denda->amount();
    RepaymentSave s;
    try {
        if (c.isEmpty()) {
            ShowMsg(2, QStringLiteral("Kode Transaksi belum dipilih...!"));
            return;
        }
        // The number on screen must be the one that was loaded, because the branch, office and
        // integration code used below come from account_ and not from the text.
        if (account_.no_rekening.isEmpty() || account_.no_rekening != rek) {
            ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada"));
            return;
        }
        // A repayment is always booked inside the borrowing's own branch.
        if (accountBranch_ != userBranch_) {
            ShowMsg(2, QStringLiteral("Maaf Kode Cabang Asal berbeda dengan Cabang Anda, Transaksi tidak dapat dilanjutkan !"));
            return;
        }
        if (c == kKodeTunai && KodePerkKas.trimmed().isEmpty()) {
            ShowMsg(2, QStringLiteral("Untuk transaksi tunai, user anda harus memiliki kode perkiraan kas...!"));
            return;
        }
        const QDate eom(SystemDate.year(), SystemDate.month(), SystemDate.daysInMonth());
        // Sorts the repayment into one of three cases. Both payoff fields at zero means the
        // month's bill; principal equal to a positive balance means payoff; anything else is
        // checked against the schedule. With a balance of 12,000, paying 12,000 is a payoff, while
        // paying 5,000 goes to get_valid_pinjaman. A payoff skips both limits.
        const bool monthsBill = lunas_pokok->amount() == zero && lunas_bunga->amount() == zero;
        const bool payoff = lunas_pokok->amount() > zero && lunas_pokok->amount() == pokok;
        // Principal and interest are each held to their own bill up to the end of the system
        // month, so room left in one can't cover an excess in the other. With 1,000 principal and
        // 50 interest billed, 1,000 and 50 pass, but 900 and 60 are refused. The penalty has no
        // limit here.
        if (monthsBill && (pokok > BilledUpTo(rek, eom, true) || bunga > BilledUpTo(rek, eom, false))) {
            ShowMsg(2, QStringLiteral("Pembayaran Angsuran Pokok+Bunga tidak boleh melebihi Tagihan Pokok+Bunga bulan ini...!"));
            return;
        }
        if (!monthsBill && !payoff
            && GetSQLValue(QStringLiteral("SELECT %1.get_valid_pinjaman(%2, %3, %4)").arg(DbName, QuotedStr(rek), pokok.toSql(2), bunga.toSql(2)))
                   != u"0") {
            ShowMsg(2, QStringLiteral("Maaf, Jumlah setoran pelunasan pokok/bunga yang dimasukkan tidak sesuai dengan jadwal...!"));
            return;
        }
        if (c == kKodeOB && !TransferAccountAccepted(kode_perkiraan))
            return;
        if (!CheckRequiredFields())
            return;
        // The cash account must be a level D account; any other level, including an empty answer,
        // stops a cash repayment. A transfer does not use this account and is not held up by it.
        if (c == kKodeTunai && GlAccountLevel(KodePerkKas) != u"D") {
            ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan Kas ada di Level General, Transaksi tidak dapat dilanjutkan !"));
            return;
        }
        // Reads one column of the integration row that belongs to the loaded account; the three
        // ledger accounts for principal, interest and penalty come from there.
        const auto integration = [&](const char* column) {
            return LookupText(DbName + QStringLiteral(".abp_integrasi"), QStringLiteral("kode_integrasi"), account_.kode_integrasi,
                              QString::fromLatin1(column))
                .trimmed();
        };
        const QString perkPokok = integration("perk_pokok"), perkBunga = integration("perk_biaya_bunga"), perkDenda = integration("kode_perk_denda");
        jml_pokok->setToolTip(QStringLiteral("Kode Perkiraan : ") + perkPokok);
        jml_bunga->setToolTip(QStringLiteral("Kode Perkiraan : ") + perkBunga);
        jml_denda->setToolTip(QStringLiteral("Kode Perkiraan : ") + perkDenda);
        // A ledger account is demanded only for a part that is actually paid: with a penalty of 0,
        // an empty kode_perk_denda does not block the repayment.
        if (perkPokok.isEmpty() && pokok != zero) {
            ShowMsg(2, QStringLiteral("Kode perkiraan pokok belum didefinisikan !"));
            return;
        }
        if (perkBunga.isEmpty() && bunga != zero) {
            ShowMsg(2, QStringLiteral("Kode perkiraan bunga belum didefinisikan !"));
            return;
        }
        if (perkDenda.isEmpty() && denda != zero) {
            ShowMsg(2, QStringLiteral("Kode perkiraan denda belum didefinisikan !"));
            return;
        }
        bt_reset->setEnabled(true);
        bt_get_pelunasan->setEnabled(false);
        // Switched off before the log entry and the question so that the same repayment can't be
        // started twice. saved() turns it on again if the save did not go through or its outcome
        // is unknown.
        bt_save->setEnabled(false);
        // Read again because time may have passed since the account was loaded; this value becomes
        // the time stored with the repayment.
        serverTime_ = ServerTimeOfDay();
        // Written before the confirmation, so an entry here shows that a save was asked for, not
        // that it took place.
        WriteUserLog(kAngsuranForm, true,
                     cb_kode_trans->currentText() + QStringLiteral(", Kode COA : ") + kode_perkiraan->text().trimmed() + QStringLiteral(", Tanggal : ")
                         + LongDateId(tgl_transaksi->date()) + QStringLiteral(", No Rekening : ") + rek + QStringLiteral(", No Rek Bank : ")
                         + no_rek_bank->text() + QStringLiteral(", Nama Bank : ") + nm_bank->text() + QStringLiteral(", Jumlah : ")
                         + jml_total->text());
        s.verifikasi = GetParam(QStringLiteral("ABP_VERIFIKASI_TRANSAKSI_PINJAMAN"), QString()) == u"OTOMATIS" ? QStringLiteral("1")
                                                                                                              : QStringLiteral("0");
        // No leaves the screen with Save off: only Reset starts again.
        if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
            return;
        if (pokok == zero && bunga == zero && denda == zero)
            return;
        const bool accrual = GetParam(QStringLiteral("ABP_TRANSAKSI_ACCRUAL"), QStringLiteral("YA")) == u"YA";
        // Needs both settings. If ABP_TRANSAKSI_ACCRUAL is anything but YA,
        // ABP_ACCRUAL_PER_REKENING has no effect and nothing accrued is settled.
        s.settleAccrued = accrual && GetParam(QStringLiteral("ABP_ACCRUAL_PER_REKENING"), QStringLiteral("YA")) == u"YA";
        s.accrual = accrual ? QStringLiteral("Y") : QStringLiteral("T");
        s.no_rekening = rek;
        s.kode_trans = c;
        s.tob = LookupText(DbName + QStringLiteral(".abp_kode_trans"), QStringLiteral("kode_trans"), c, QStringLiteral("tob")).trimmed();
        s.kuitansi = no_bukti->text().trimmed();
        s.keterangan = keterangan->toPlainText();
        s.userid = LoginUserId;
        // The repayment is booked under the borrowing's office, which may differ from the user's
        // office as long as both belong to the same branch.
        s.kode_kantor = account_.kode_kantor;
        s.kode_perk_ob = kode_perkiraan->text().trimmed();
        s.jam = serverTime_.toString(QStringLiteral("HH:mm:ss"));
        s.ip_add = GetLocalIP();
        s.tgl_transaksi = tgl_transaksi->date();
        s.systemDate = SystemDate;
        s.angsuran_ke = ang_ke->value();
        s.pokok = pokok;
        s.bunga = bunga;
        s.denda = denda;
        s.payoff = payoff;
        s.monthsBill = monthsBill;
        s.endOfMonth = eom;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // Copied only after all checks have passed, so a refused attempt leaves the values of the last
    // submitted repayment untouched. saved() needs them, possibly after a later resume.
    saving_ = s;
    SaveOptions options;
    options.question = SaveQuestion::SimpanRek(rek);
    // The server's refusal (an instalment another teller paid meanwhile)
    // is what the user must read before deciding to try again.
    options.errorFirst = true;
    saved(save_.run(RepaymentScript(s), options));
}

// Handles the outcome of both a first run and a resumed one. After a success neither button is
// turned on again, so the next repayment begins with a reset or another account.
void Tfr_TransaksiAngsuranPinjamanYangDiterima::saved(SaveOutcome outcome)
{
    if (outcome == SaveOutcome::NotSaved) {
        bt_save->setEnabled(true);
        bt_get_pelunasan->setEnabled(true);
        return;
    }
    if (outcome == SaveOutcome::Unknown) {
        // Only Save comes back, as the next click has to resume this save and settle what became
        // of it. Pelunasan stays off so that the proposed amounts are not switched in the
        // meantime.
        bt_save->setEnabled(true);
        return;
    }
    setTag(1);
    try {
        // The script's outcome carries no id, so the stored row is looked up by the submitted
        // values. The id is then used to look for its journal.
        lastId_ = FindRepaymentId(saving_);
        // The server journals a verified repayment; one that is missing is
        // said, not only logged.
        if (saving_.verifikasi == u"1" && !HasJournal(lastId_)) {
            // The repayment is already stored here, so nothing is undone; the message names the id
            // for tracing, and the return skips the success message.
            const QString text = QStringLiteral("ERROR:Jurnal Tidak ditemukan trans_id_source=") + QuotedStr(QString::number(lastId_));
            WriteErrorLog(kAngsuranForm, text);
            ShowMsg(2, text);
            return;
        }
    } catch (const zdb::DbError& e) {
        // Concerns the check afterwards, not the save, which has already succeeded.
        ShowMsg(2, e.message());
        return;
    }
    ShowMsg(1, QStringLiteral("Proses penyimpanan berhasil..."));
}
