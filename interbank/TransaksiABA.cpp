/*
 * Books one movement on an interbank placement: the user picks a transaction code and an account,
 * types the amounts, and the screen checks, gets approval and saves. The code chosen drives the
 * rest, since KlikKode_TransaksiClick switches fields by it and jml_pokokChange computes total and
 * new balance by it. Save is enabled once an account has loaded and the transaction hours allow
 * it. bt_saveClick turns the fields into a posting, and saved() handles the outcome, including one
 * that is still unknown and is resumed by the next press. After a save, the validation slip can be
 * printed from the saved row.
 */
#include "interbank/TransaksiABA.h"

#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/FormPreview.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/OfficeField.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData5.h"
#include "interbank/DaftarABA.h"
#include "interbank/InterbankScreens.h"
#include "ledger/JournalValidation.h"
#include "interbank/PlacementStore.h"
#include "platform/db/SqlQuery.h"
#include "platform/report/ReportEngine.h"
#include "savings/SavingsWidgets.h"
#include "savings/rules/TellerRules.h"
#include "security/Otorisasi.h"

#include <array>
#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

namespace rules = interbank::rules;
using savingsui::AmountEdit;
using savingsui::AmountOf;
using savingsui::SetAmount;
using savingsui::ShownEdit;

namespace {

const QString kForm = QStringLiteral("fr_TransaksiABA");

// A switch counts as on just when its value is exactly "YA". The caller's default settles the
// answer when GetParam falls back on it: passing "YA" leaves the switch on, passing an empty text
// leaves it off.
bool yes(const QString& key, const char* defaultValue)
{
    return GetParam(key, QString::fromLatin1(defaultValue)) == QStringLiteral("YA");
}

// A blank code is answered false without asking the server. Otherwise the account's g_or_d must be
// exactly "D" after trimming, so a result with any other text counts as not bookable.
bool isDetailAccount(const QString& kode_perk)
{
    if (kode_perk.trimmed().isEmpty())
        return false;
    return GetSQLValue(QStringLiteral("SELECT TRIM(g_or_d) FROM %1.perkiraan WHERE kode_perk = %2")
                           .arg(DbName, QuotedStr(kode_perk.trimmed())))
        == u"D";
}

QString codeDescription(const QString& code)
{
    return GetSQLValue(QStringLiteral("SELECT deskripsi_trans FROM %1.aba_kode_trans WHERE kode_trans = %2")
                           .arg(DbName, QuotedStr(code)));
}

}  // namespace

// The order matters: controls first, then layouts, then connections, and FormCreate last, because
// it fills the controls and relies on them all being there. It also runs again on a reset, so
// starting values belong there and not here.
Tfr_TransaksiABA::Tfr_TransaksiABA(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Transaksi ABA"));

    // The code and the booking office.
    gb_kode = new QGroupBox(QStringLiteral("Transaksi"), this);
    gb_kode->setObjectName(QStringLiteral("gb_kode"));
    const savingsui::CodeField codeField = savingsui::MakeCodeField(gb_kode, "kodeTransaksi", "DesTransaksi", "bt_SearchTransaksi",
                                                                    QStringLiteral("Kode Transaksi"), 3);
    kodeTransaksi = codeField.code;
    // The code cannot be typed. It changes through the picker or FormCreate, and the
    // code-dependent fields are brought in line by KlikKode_TransaksiClick afterwards, so a new
    // way of setting it has to call that method too.
    kodeTransaksi->setReadOnly(true);
    DesTransaksi = codeField.name;
    DesTransaksi->setToolTip(QStringLiteral("Deskripsi Transaksi"));
    bt_SearchTransaksi = codeField.pick;
    setTag(kodeTransaksi, 1);
    setTag(DesTransaksi, 1);
    const savingsui::CodeField office = savingsui::MakeCodeField(gb_kode, "kode_kantor", "nm_kantor", "bt_kode_kantor",
                                                                 QStringLiteral("Kode Kantor"), 10);
    kode_kantor = office.code;
    kode_kantor->setReadOnly(true);
    nm_kantor = office.name;
    bt_kode_kantor = office.pick;
    auto* codeForm = new QFormLayout(gb_kode);
    codeForm->addRow(QStringLiteral("Kode Transaksi"), savingsui::CodeRow(gb_kode, codeField, 50));
    codeForm->addRow(QStringLiteral("Kode Kantor"), savingsui::CodeRow(gb_kode, office, 50));

    // The placement.
    gb_rekening = new QGroupBox(QStringLiteral("Rekening ABA"), this);
    gb_rekening->setObjectName(QStringLiteral("gb_rekening"));
    no_rekening = new QLineEdit(gb_rekening);
    no_rekening->setObjectName(QStringLiteral("no_rekening"));
    no_rekening->setToolTip(QStringLiteral("No. Rekening"));
    no_rekening->setMaxLength(25);
    setTag(no_rekening, 1);
    bt_search_rek_aba = savingsui::PickButton(gb_rekening, "bt_search_rek_aba");
    nm_integrasi = ShownEdit(gb_rekening, "nm_integrasi");
    no_alternatif = ShownEdit(gb_rekening, "no_alternatif");
    jenis_penempatan = ShownEdit(gb_rekening, "jenis_penempatan");
    sandi_bank = ShownEdit(gb_rekening, "sandi_bank");
    nm_bank = ShownEdit(gb_rekening, "nm_bank");
    alamat_bank = ShownEdit(gb_rekening, "alamat_bank");
    jkw = ShownEdit(gb_rekening, "jkw");
    tgl_mulai = savingsui::ShownDate(gb_rekening, "tgl_mulai");
    tgl_jt_tempo = savingsui::ShownDate(gb_rekening, "tgl_jt_tempo");
    lbl_jt_tempo = new QLabel(QStringLiteral("Jatuh Tempo"), gb_rekening);
    lbl_jt_tempo->setObjectName(QStringLiteral("lbl_jt_tempo"));
    auto* accountForm = new QGridLayout(gb_rekening);
    // r is the current grid row. The last widget placed on a row uses r++, so the row advances
    // just after it: no_rekening and no_alternatif share row 0, nm_integrasi and jenis_penempatan
    // row 1. A widget added to a row must go before the one holding the r++.
    int r = 0;
    accountForm->addWidget(new QLabel(QStringLiteral("No. Rekening"), gb_rekening), r, 0);
    accountForm->addWidget(savingsui::Row(gb_rekening, {{no_rekening, 1}, {bt_search_rek_aba, 0}}), r, 1);
    accountForm->addWidget(new QLabel(QStringLiteral("No. Alternatif"), gb_rekening), r, 2);
    accountForm->addWidget(no_alternatif, r++, 3);
    accountForm->addWidget(new QLabel(QStringLiteral("Integrasi"), gb_rekening), r, 0);
    accountForm->addWidget(nm_integrasi, r, 1);
    accountForm->addWidget(new QLabel(QStringLiteral("Jenis Penempatan"), gb_rekening), r, 2);
    accountForm->addWidget(jenis_penempatan, r++, 3);
    accountForm->addWidget(new QLabel(QStringLiteral("Nama Bank"), gb_rekening), r, 0);
    accountForm->addWidget(nm_bank, r, 1);
    accountForm->addWidget(new QLabel(QStringLiteral("Sandi Bank"), gb_rekening), r, 2);
    accountForm->addWidget(sandi_bank, r++, 3);
    accountForm->addWidget(new QLabel(QStringLiteral("Alamat Bank"), gb_rekening), r, 0);
    // The address spans three columns, up to the right edge of the grid, so it has its row to
    // itself and advances r on its own.
    accountForm->addWidget(alamat_bank, r++, 1, 1, 3);
    accountForm->addWidget(new QLabel(QStringLiteral("Tgl Mulai"), gb_rekening), r, 0);
    accountForm->addWidget(savingsui::Row(gb_rekening, {{tgl_mulai, 2}, {new QLabel(QStringLiteral("JKW"), gb_rekening), 0}, {jkw, 1}}),
                           r, 1);
    accountForm->addWidget(lbl_jt_tempo, r, 2);
    accountForm->addWidget(tgl_jt_tempo, r++, 3);

    // The target of a transfer and the counter GL account.
    gb_tujuan = new QGroupBox(QStringLiteral("No Rekening Sumber / Tujuan"), this);
    gb_tujuan->setObjectName(QStringLiteral("gb_tujuan"));
    no_rek_aba_tujuan = ShownEdit(gb_tujuan, "no_rek_aba_tujuan", QStringLiteral("No Rekening Tujuan"));
    nama_rek_aba_tujuan = ShownEdit(gb_tujuan, "nama_rek_aba_tujuan");
    bt_no_rek_aba_tujuan = savingsui::PickButton(gb_tujuan, "bt_no_rek_aba_tujuan");
    auto* targetRow = new QHBoxLayout(gb_tujuan);
    targetRow->addWidget(no_rek_aba_tujuan, 1);
    targetRow->addWidget(bt_no_rek_aba_tujuan);
    targetRow->addWidget(nama_rek_aba_tujuan, 2);
    gb_coa = new QGroupBox(QStringLiteral("Kode Perkiraan (COA)"), this);
    gb_coa->setObjectName(QStringLiteral("gb_coa"));
    no_rek_coa = new QLineEdit(gb_coa);
    no_rek_coa->setObjectName(QStringLiteral("no_rek_coa"));
    no_rek_coa->setToolTip(QStringLiteral("Kode Perkiraan"));
    no_rek_coa->setMaxLength(20);
    nm_rek_coa = ShownEdit(gb_coa, "nm_rek_coa");
    bt_search_rek_coa = savingsui::PickButton(gb_coa, "bt_search_rek_coa");
    auto* coaRow = new QHBoxLayout(gb_coa);
    coaRow->addWidget(no_rek_coa, 1);
    coaRow->addWidget(bt_search_rek_coa);
    coaRow->addWidget(nm_rek_coa, 2);

    // The amounts.
    gb_jumlah = new QGroupBox(QStringLiteral("Jumlah"), this);
    gb_jumlah->setObjectName(QStringLiteral("gb_jumlah"));
    tgl_transaksi = savingsui::ShownDate(gb_jumlah, "tgl_transaksi");
    no_kwitansi = new QLineEdit(gb_jumlah);
    no_kwitansi->setObjectName(QStringLiteral("no_kwitansi"));
    no_kwitansi->setToolTip(QStringLiteral("No. Bukti / Kwitansi"));
    no_kwitansi->setMaxLength(20);
    setTag(no_kwitansi, 1);
    jml_pokok = AmountEdit(gb_jumlah, "jml_pokok", QStringLiteral("Pokok"));
    jml_adm = AmountEdit(gb_jumlah, "jml_adm", QStringLiteral("Biaya Adm"));
    jml_bunga = AmountEdit(gb_jumlah, "jml_bunga", QStringLiteral("Bunga"));
    jml_pajak = AmountEdit(gb_jumlah, "jml_pajak", QStringLiteral("Pajak"));
    jml_total_transaksi = AmountEdit(gb_jumlah, "jml_total_transaksi", QStringLiteral("Total Transaksi"));
    // The total is computed by jml_pokokChange from the amounts and the code, and bt_saveClick
    // computes it again from the same inputs, so typing here would have no effect on the posting.
    jml_total_transaksi->setReadOnly(true);
    setTag(jml_total_transaksi, 1);
    jml_pyad = AmountEdit(gb_jumlah, "jml_pyad", QStringLiteral("Saldo PYAD"));
    jml_pyad->setReadOnly(true);
    jml_saldo_awal = AmountEdit(gb_jumlah, "jml_saldo_awal", QStringLiteral("Saldo Awal"));
    jml_saldo_awal->setReadOnly(true);
    jml_saldo_transaksi = AmountEdit(gb_jumlah, "jml_saldo_transaksi", QStringLiteral("Saldo Setelah Transaksi"));
    jml_saldo_transaksi->setReadOnly(true);
    keterangan = new QPlainTextEdit(this);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setToolTip(QStringLiteral("Keterangan"));
    keterangan->setMaximumHeight(50);
    auto* amountGrid = new QGridLayout(gb_jumlah);
    const std::pair<const char*, QWidget*> leftColumn[] = {{"Tanggal Transaksi", tgl_transaksi}, {"No. Bukti / Kwitansi", no_kwitansi},
                                                           {"Pokok", jml_pokok},  {"Biaya Adm", jml_adm},
                                                           {"Bunga", jml_bunga},  {"Pajak", jml_pajak}};
    const std::pair<const char*, QWidget*> rightColumn[] = {{"Total Transaksi", jml_total_transaksi}, {"Saldo PYAD", jml_pyad},
                                                            {"Saldo Awal", jml_saldo_awal},
                                                            {"Saldo Setelah Transaksi", jml_saldo_transaksi}};
    r = 0;
    for (const auto& [caption, w] : leftColumn) {
        amountGrid->addWidget(new QLabel(QString::fromLatin1(caption), gb_jumlah), r, 0);
        amountGrid->addWidget(w, r++, 1);
    }
    // The right column starts again at row 0, beside the left one. The left list has six rows and
    // the right one four, so the last two rows have nothing on the right.
    r = 0;
    for (const auto& [caption, w] : rightColumn) {
        amountGrid->addWidget(new QLabel(QString::fromLatin1(caption), gb_jumlah), r, 2);
        amountGrid->addWidget(w, r++, 3);
    }

    // The reconciliation with the payment point.
    chk_rekonselboq = new QCheckBox(QStringLiteral("Rekonsel BOQ"), this);
    chk_rekonselboq->setObjectName(QStringLiteral("chk_rekonselboq"));
    gb_rekonsel = new QGroupBox(QStringLiteral("Data Rekonsel"), this);
    gb_rekonsel->setObjectName(QStringLiteral("gb_rekonsel"));
    tgl_rekonsel1 = new QDateEdit(gb_rekonsel);
    tgl_rekonsel1->setObjectName(QStringLiteral("tgl_rekonsel1"));
    tgl_rekonsel1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_rekonsel2 = new QDateEdit(gb_rekonsel);
    tgl_rekonsel2->setObjectName(QStringLiteral("tgl_rekonsel2"));
    tgl_rekonsel2->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    total_rekonsel = AmountEdit(gb_rekonsel, "total_rekonsel", QStringLiteral("Total Rekonsel"));
    total_rekonsel->setReadOnly(true);
    auto* reconRow = new QHBoxLayout(gb_rekonsel);
    reconRow->addWidget(new QLabel(QStringLiteral("Tanggal"), gb_rekonsel));
    reconRow->addWidget(tgl_rekonsel1);
    reconRow->addWidget(new QLabel(QStringLiteral("s/d"), gb_rekonsel));
    reconRow->addWidget(tgl_rekonsel2);
    reconRow->addWidget(new QLabel(QStringLiteral("Total"), gb_rekonsel));
    reconRow->addWidget(total_rekonsel, 1);
    // Hidden until the user ticks chk_rekonselboq; its sum matters to the save just while that box
    // is ticked.
    gb_rekonsel->hide();

    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset Form"));
    bt_validasi = ScreenButton(this, "bt_validasi", QStringLiteral("Validasi"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Keluar"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_reset);
    buttons->addWidget(chk_rekonselboq);
    buttons->addStretch(1);
    buttons->addWidget(bt_validasi);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);

    auto* memoRow = new QHBoxLayout;
    memoRow->addWidget(new QLabel(QStringLiteral("Keterangan"), this));
    memoRow->addWidget(keterangan, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gb_kode);
    layout->addWidget(gb_rekening);
    layout->addWidget(gb_tujuan);
    layout->addWidget(gb_coa);
    layout->addWidget(gb_jumlah);
    layout->addLayout(memoRow);
    layout->addWidget(gb_rekonsel);
    layout->addLayout(buttons);

    connect(bt_SearchTransaksi, &QToolButton::clicked, this, &Tfr_TransaksiABA::bt_SearchTransaksiClick);
    // Leaving a code or account field triggers its lookup, while the pick buttons fill the same
    // fields from a list. Both routes have to leave the screen in the same state for the save.
    OnExit(kode_kantor, [this] { kode_kantorExit(); });
    connect(bt_kode_kantor, &QToolButton::clicked, this, &Tfr_TransaksiABA::bt_kode_kantorClick);
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(bt_search_rek_aba, &QToolButton::clicked, this, &Tfr_TransaksiABA::bt_search_rek_abaClick);
    connect(bt_no_rek_aba_tujuan, &QToolButton::clicked, this, &Tfr_TransaksiABA::bt_no_rek_aba_tujuanClick);
    OnExit(no_rek_coa, [this] { no_rek_coaExit(); });
    connect(bt_search_rek_coa, &QToolButton::clicked, this, &Tfr_TransaksiABA::bt_search_rek_coaClick);
    // textChanged also fires when code sets the text, so clearing an amount recomputes the total
    // as typing does. The total and the two balances are left out of this list: the slot writes
    // two of them, and listening to those would call it again from inside itself.
    for (QLineEdit* e : {jml_pokok, jml_adm, jml_bunga, jml_pajak, jml_pyad})
        connect(e, &QLineEdit::textChanged, this, &Tfr_TransaksiABA::jml_pokokChange);
    connect(chk_rekonselboq, &QCheckBox::clicked, this, &Tfr_TransaksiABA::chk_rekonselboqClick);
    connect(tgl_rekonsel1, &QDateEdit::dateChanged, this, &Tfr_TransaksiABA::tgl_rekonsel1Change);
    connect(tgl_rekonsel2, &QDateEdit::dateChanged, this, &Tfr_TransaksiABA::tgl_rekonsel1Change);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiABA::bt_resetClick);
    connect(bt_validasi, &QPushButton::clicked, this, &Tfr_TransaksiABA::bt_validasiClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiABA::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_TransaksiABA::bt_cancelClick);
    resize(900, 700);
    // The fields are filled while creating_ still holds, so the date changes it causes do not
    // start the reconciliation query. It is lowered straight afterwards, and from then on a date
    // change is treated as the user's.
    FormCreate();
    creating_ = false;
    fr_TransaksiABA = this;
}

Tfr_TransaksiABA::~Tfr_TransaksiABA()
{
    // The global pointer is cleared just when it still names this screen. If a second instance was
    // created later, the pointer belongs to that one and must survive this destructor.
    if (fr_TransaksiABA == this)
        fr_TransaksiABA = nullptr;
}

// ---------------------------------------------------------------- helpers

QString Tfr_TransaksiABA::codeTob() const
{
    // The flag of the code chosen: it decides the authoriser's limit and is
    // written on the rows.
    return GetSQLValue(QStringLiteral("SELECT tob FROM %1.aba_kode_trans WHERE kode_trans = %2").arg(DbName, QuotedStr(code())))
        .trimmed();
}

// The order of the four values follows the members of Amounts, so it must change together with
// that struct. Disabled fields are read as well, which is why KlikKode_TransaksiClick empties the
// amounts the code does not take.
rules::Amounts Tfr_TransaksiABA::amounts() const
{
    return {AmountOf(jml_pokok), AmountOf(jml_adm), AmountOf(jml_bunga), AmountOf(jml_pajak)};
}

// Works on whole groups. Qt keeps the state of a child that was disabled on its own, so an amount
// switched off for the chosen code stays off when its group is enabled again.
void Tfr_TransaksiABA::setGroupsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{gb_kode, gb_rekening, gb_jumlah, gb_coa, gb_tujuan, keterangan})
        w->setEnabled(enabled);
}

// Returns true when the posting must stop, so callers simply return on true. A blank account is
// refused as well, because isDetailAccount answers false for it. The text in what names the
// account in the message, for example "OB" for the counter account.
bool Tfr_TransaksiABA::refuseUnlessDetail(const QString& kode_perk, const char* what)
{
    if (isDetailAccount(kode_perk))
        return false;
    ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan %1 ada di Level General, Transaksi tidak dapat dilanjutkan !")
                   .arg(QString::fromLatin1(what)));
    return true;
}

// ---------------------------------------------------------------- set-up

void Tfr_TransaksiABA::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_save)
        return;  // the base constructor's call, before the controls exist
    // Both action buttons start disabled. Save is opened by accountEntered once a placement is
    // loaded, and Validasi by saved() once a row has been booked.
    setGroupsEnabled(true);
    bt_validasi->setEnabled(false);
    bt_save->setEnabled(false);
    kode_kantor->setText(LoginKodeKantor);
    kodeTransaksi->setText(rules::KodePenempatan);
    for (QLineEdit* e : {no_rekening, nm_integrasi, no_alternatif, jenis_penempatan, sandi_bank, nm_bank, alamat_bank, jkw,
                         no_rek_coa, nm_rek_coa, no_rek_aba_tujuan, nama_rek_aba_tujuan, no_kwitansi})
        e->clear();
    for (QLineEdit* e : {jml_pokok, jml_adm, jml_bunga, jml_pajak, jml_total_transaksi, jml_pyad, jml_saldo_awal,
                         jml_saldo_transaksi, total_rekonsel})
        SetAmount(e, Amount());
    keterangan->clear();
    // Setting a date emits dateChanged when the value differs. On a reset, with creating_ already
    // false, the reconciliation dates can therefore run the query in tgl_rekonsel1Change.
    for (QDateEdit* d : {tgl_mulai, tgl_jt_tempo, tgl_transaksi, tgl_rekonsel1, tgl_rekonsel2})
        d->setDate(SystemDate);
    tgl_transaksi->setEnabled(false);
    lbl_jt_tempo->show();
    tgl_jt_tempo->show();
    lastAbatransId_ = 0;
    approverId_ = QStringLiteral("0");
    // Clearing the facts empties account_.kode_kantor, which bt_saveClick takes as proof that an
    // account was loaded. Without this, a number typed after a reset could be judged by the
    // branches of the account shown before.
    account_ = AccountFacts{};
    proposedReceipt_.clear();
    // The values above need no server and hold without one; the office name, head office branch,
    // receipt number and start time below do need it.
    if (!MainConnectionUp())
        return;
    try {
        ShowOfficeName(kode_kantor, nm_kantor);
        headOfficeBranch_ = GetHeadOfficeBranch().trimmed();
        // The default is empty, so a receipt number is proposed just when the parameter is set to
        // "YA". Otherwise proposedReceipt_ stays empty and the save takes the number as typed.
        if (yes(QStringLiteral("ABA_CETAK_KUITANSI_KHUSUS"), ""))
            proposeReceipt();
        startTime_ = ServerTimeOfDay();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    setTag(0);
}

// Applies the current code's field rules when the screen is shown, since FormCreate sets the code
// but does not switch the fields by it.
void Tfr_TransaksiABA::FormActivate()
{
    Tfr_template::FormActivate();
    try {
        // The code's fields as they stand; showing the screen is no change.
        const int tag = Tag();
        KlikKode_TransaksiClick();
        setTag(tag);
        DesTransaksi->setText(codeDescription(code()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiABA::proposeReceipt()
{
    // The proposal is remembered as well as shown. At save time the two are compared: an untouched
    // number is taken inside the save and may move on to the next one, while a number the user
    // changed is kept as typed.
    proposedReceipt_ = interbank::ProposeReceipt(interbank::ReceiptShapeOf(SystemDate, LoginKodeKantor));
    no_kwitansi->setText(proposedReceipt_);
}

void Tfr_TransaksiABA::bt_resetClick()
{
    // While the last save's outcome is unknown, the screen must stay as it is. Clearing it would
    // let a new posting be typed although the pending one may already be booked and still has to
    // be resolved through Simpan.
    if (save_.pending()) {
        ShowMsg(2, SavePendingText());
        return;
    }
    FormCreate();
    // Code 102 with its own fields: the fields of the code chosen before
    // would otherwise stay, and the total would not be the one typed.
    try {
        KlikKode_TransaksiClick();
        DesTransaksi->setText(codeDescription(rules::KodePenempatan));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    setTag(0);
}

// ---------------------------------------------------------------- code

void Tfr_TransaksiABA::bt_SearchTransaksiClick()
{
    const auto chosen = interbank::PickTransactionCode(this, QStringLiteral("aba_kode_trans"),
                                                       QStringLiteral("WHERE kode_trans IN ('101', '102', '202', '204')"));
    if (!chosen)
        return;
    // Both texts are set before the call below, because KlikKode_TransaksiClick reads the code
    // from the field and builds the memo from it.
    DesTransaksi->setText(chosen->second);
    kodeTransaksi->setText(chosen->first);
    try {
        KlikKode_TransaksiClick();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiABA::setMemo()
{
    if (IsBlank(no_rekening->text()))
        return;
    // The memo is rebuilt from the code's description, the account and the bank. With a
    // description of "Setoran", account 0012 and bank "ABC" it reads "Setoran an: 0012 ABC". While
    // no account is entered, the memo is left alone.
    keterangan->setPlainText(codeDescription(code()) + QStringLiteral(" an: ") + no_rekening->text().trimmed() + u' '
                             + nm_bank->text());
}

// Brings the screen in line with the code. A transfer needs a target placement and no GL account;
// the other codes need the reverse. Interest takes jml_bunga and jml_pajak, the other codes
// jml_pokok and jml_adm. What the code does not use is both disabled and emptied, so nothing typed
// under an earlier code remains in those fields.
void Tfr_TransaksiABA::KlikKode_TransaksiClick()
{
    const QString c = code();
    setMemo();
    const bool transfer = c == rules::KodePemindahbukuan;
    const bool interest = c == rules::KodeBunga;
    gb_tujuan->setEnabled(transfer);
    if (!transfer) {
        no_rek_aba_tujuan->clear();
        nama_rek_aba_tujuan->clear();
    }
    gb_coa->setEnabled(!transfer);
    if (transfer) {
        no_rek_coa->clear();
        nm_rek_coa->clear();
    }
    jml_pokok->setEnabled(!interest);
    jml_adm->setEnabled(!interest);
    jml_bunga->setEnabled(interest);
    jml_pajak->setEnabled(interest);
    // The amounts the chosen code does not take are cleared. (A braced list
    // chosen inside ?: would not outlive the loop's start.)
    const std::array<QLineEdit*, 2> unused = interest ? std::array<QLineEdit*, 2>{jml_pokok, jml_adm}
                                                      : std::array<QLineEdit*, 2>{jml_bunga, jml_pajak};
    // Emptying the amounts makes amounts() return zero for them. If 500 was typed as principal and
    // the code then changes to interest, the 500 is gone and the total rests on interest and tax
    // alone.
    for (QLineEdit* e : unused)
        SetAmount(e, Amount());
    // Applying a code counts as a change once the screen is built; FormActivate and bt_resetClick,
    // which also call this method, set the tag themselves afterwards.
    if (!creating_)
        setTag(1);
}

// ---------------------------------------------------------------- office

void Tfr_TransaksiABA::kode_kantorExit() { ShowOfficeName(kode_kantor, nm_kantor); }

void Tfr_TransaksiABA::bt_kode_kantorClick() { PickTransactionOffice(this, kode_kantor, nm_kantor); }

// ---------------------------------------------------------------- the placement

bool Tfr_TransaksiABA::showAccount(const QString& office, const QString& integrasi, const QString& alternatif,
                                   const QString& jenis, const QString& sandi, const QString& bank, const QString& alamat,
                                   const QDate& mulai)
{
    // These facts are stored before the date check below, and bt_saveClick uses them later. The
    // user's branch comes from the office shown on the screen, not from the login, so a posting
    // made for another office is compared with that office's branch.
    account_.kode_kantor = office.trimmed();
    account_.branch = GetBranchOfOffice(account_.kode_kantor).trimmed();
    account_.userBranch = GetBranchOfOffice(kode_kantor->text().trimmed()).trimmed();
    nm_integrasi->setText(LookupText(DbName + QStringLiteral(".aba_integrasi"), QStringLiteral("kode_aba"), integrasi,
                                     QStringLiteral("deskripsi_aba")));
    no_alternatif->setText(alternatif);
    jenis_penempatan->setText(LookupText(DbApolo + QStringLiteral(".apolo_ref_jenis_penempatan"), QStringLiteral("sandi"),
                                         jenis.trimmed(), QStringLiteral("jenis_penempatan")));
    sandi_bank->setText(sandi);
    nm_bank->setText(bank);
    alamat_bank->setText(alamat);
    // A placement without a valid start date shows the system date instead, and the check below is
    // skipped for it because it tests the stored date and not the one displayed.
    tgl_mulai->setDate(mulai.isValid() ? mulai : SystemDate);
    // No movement may come before the placement begins. With a transaction date of 10 May, a start
    // on 11 May is refused and a start on 10 May passes. The caller keeps Save disabled when this
    // returns false.
    if (mulai.isValid() && mulai > tgl_transaksi->date()) {
        ShowMsg(2, QStringLiteral("Tanggal Mulai > Tanggal Transaksi...!"));
        if (isVisible())
            no_rekening->setFocus();
        return false;
    }
    return true;
}

// An invalid jt stands for a placement without a maturity, and then both the caption and the date
// are hidden. The balance goes into the opening and the resulting field alike as a starting point;
// accountEntered then has the second one computed from the amounts.
void Tfr_TransaksiABA::showTerm(int jkwMonths, const QDate& jt, Amount saldo)
{
    jkw->setText(QString::number(jkwMonths));
    lbl_jt_tempo->setVisible(jt.isValid());
    tgl_jt_tempo->setVisible(jt.isValid());
    if (jt.isValid())
        tgl_jt_tempo->setDate(jt);
    SetAmount(jml_saldo_awal, saldo);
    SetAmount(jml_saldo_transaksi, saldo);
    setMemo();
}

void Tfr_TransaksiABA::accountEntered()
{
    // The server's clock is used, so a wrong workstation clock cannot open the transaction hours.
    // The time is stored first because the check on the next line needs it; bt_saveClick takes a
    // new one just before saving.
    startTime_ = ServerTimeOfDay();
    bt_save->setEnabled(CheckTransactionHours(LoginKodeCabang, startTime_, SystemDate));
    // The opening balance is not among the fields that trigger a recomputation, so this explicit
    // call brings the balance after the transaction in line with the newly loaded account.
    jml_pokokChange();
    KlikKode_TransaksiClick();
}

// Loads a typed account number. Any ground for refusal closes Save, because it may still be open
// from the account entered before. The checks run from existence through verification and status
// to the branch, and the account's fields are filled after all of them have passed.
void Tfr_TransaksiABA::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty())
        return;
    try {
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT kode_kantor, kode_integrasi, no_alternatif, jenis, sandi_bank, "
                                                               "nama_bank, alamat, tgl_mulai, jkw, tgl_jt, saldo_akhir_pokok, "
                                                               "verifikasi, status FROM %1.aba WHERE no_rekening = :rek")
                                                    .arg(DbName));
        q.bindValue(QStringLiteral(":rek"), account);
        q.openOrThrow();
        auto refuse = [this](const QString& text) {
            ShowMsg(2, text);
            if (isVisible())
                no_rekening->setFocus();
            bt_save->setEnabled(false);
        };
        if (q.isEmpty())
            return refuse(QStringLiteral("No Rekening tersebut tidak ada"));
        if (q.text(QStringLiteral("verifikasi")).trimmed() != u"1")
            return refuse(QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        // Statuses 2 and 3 are both treated as inactive or closed; any other value goes on to the
        // next check.
        const int status = q.integer(QStringLiteral("status"));
        if (status == 2 || status == 3)
            return refuse(QStringLiteral("Nomor Rekening tersebut sudah tidak aktif/ditutup...!"));
        const QString office = q.text(QStringLiteral("kode_kantor")).trimmed();
        // Branches are compared, not offices, so an account from another office of the same branch
        // raises no question. For an account from a different branch the user may go on, and
        // answering no closes Save.
        if (GetBranchOfOffice(office).trimmed() != GetBranchOfOffice(kode_kantor->text().trimmed()).trimmed()
            && !ShowMsg(3, QStringLiteral("Nomor Rekening tersebut berbeda dengan kantor anda, lanjutkan ?"))) {
            if (isVisible())
                no_rekening->setFocus();
            bt_save->setEnabled(false);
            return;
        }
        if (!showAccount(office, q.text(QStringLiteral("kode_integrasi")), q.text(QStringLiteral("no_alternatif")),
                         q.text(QStringLiteral("jenis")), q.text(QStringLiteral("sandi_bank")), q.text(QStringLiteral("nama_bank")),
                         q.text(QStringLiteral("alamat")), q.date(QStringLiteral("tgl_mulai")))) {
            bt_save->setEnabled(false);
            return;
        }
        // A null tgl_jt is passed as an invalid date, which showTerm takes as the sign to hide the
        // maturity.
        showTerm(q.integer(QStringLiteral("jkw")), q.isNull(QStringLiteral("tgl_jt")) ? QDate() : q.date(QStringLiteral("tgl_jt")),
                 q.amount(QStringLiteral("saldo_akhir_pokok")));
        accountEntered();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// The route through the list ends in the same calls as typing the number, but the placement's
// verification is left to the picker, and the question about a different branch comes at save
// time.
void Tfr_TransaksiABA::bt_search_rek_abaClick()
{
    const std::unique_ptr<Tfr_DaftarABA> picker = interbank::PickVerifiedPlacement(this);
    if (!picker)
        return;
    try {
        // row refers to the query inside the picker, so the picker has to stay alive until the
        // last field has been read.
        const zdb::SqlQuery& row = picker->MyQABA;
        no_rekening->setText(row.text(QStringLiteral("no_rekening")));
        // jenis is read from the aba table by account number, while the other fields come from the
        // picker's row.
        const QString jenis =
            LookupText(DbName + QStringLiteral(".aba"), QStringLiteral("no_rekening"), no_rekening->text(), QStringLiteral("jenis"));
        const bool started = showAccount(row.text(QStringLiteral("kode_kantor")), row.text(QStringLiteral("kode_integrasi")),
                                         row.text(QStringLiteral("no_alternatif")), jenis, row.text(QStringLiteral("sandi_bank")),
                                         row.text(QStringLiteral("nama_bank")), row.text(QStringLiteral("alamat")),
                                         row.date(QStringLiteral("tgl_mulai")));
        showTerm(row.integer(QStringLiteral("jkw")),
                 row.isNull(QStringLiteral("tgl_jt")) ? QDate() : row.date(QStringLiteral("tgl_jt")),
                 row.amount(QStringLiteral("saldo_akhir_pokok")));
        setTag(1);
        // The details stay on the screen so the user can see why the placement was refused, but
        // Save is closed and accountEntered, which could open it, is not reached.
        if (!started) {
            bt_save->setEnabled(false);
            return;
        }
        accountEntered();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiABA::bt_no_rek_aba_tujuanClick()
{
    auto picker = std::make_unique<Tfr_DaftarABA>(this);
    // The tag carries the result of the picker: it is 0 going in, and 2 means that a row was
    // chosen. Any other value leaves the target as it was.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    const zdb::SqlQuery& row = picker->MyQABA;
    // The target gets the checks a typed source gets, verified and not in status 2 or 3, and it
    // must also differ from the source. The two fields are written after all of them, so a refused
    // choice leaves the earlier target in place.
    if (row.text(QStringLiteral("verifikasi")).trimmed() != u"1") {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
        return;
    }
    if (row.text(QStringLiteral("no_rekening")).trimmed() == no_rekening->text().trimmed()) {
        ShowMsg(2, QStringLiteral("Nomor Rekening Sumber tidak boleh sama dengan nomor rekening tujuan...!"));
        return;
    }
    const int status = row.integer(QStringLiteral("status"));
    if (status == 2 || status == 3) {
        ShowMsg(2, QStringLiteral("Nomor Rekening tersebut sudah tidak aktif...!"));
        return;
    }
    no_rek_aba_tujuan->setText(row.text(QStringLiteral("no_rekening")));
    nama_rek_aba_tujuan->setText(row.text(QStringLiteral("nama_bank")));
}

// ---------------------------------------------------------------- GL account

void Tfr_TransaksiABA::no_rek_coaExit()
{
    const QString account = no_rek_coa->text().trimmed();
    if (account.isEmpty())
        return;
    try {
        // There are three cases. With the limit parameter off, the account just has to exist. With
        // it on, administrators and ACCOUNTING users are not checked here, while others must pass
        // the condition built below. For a placement or withdrawal, bt_saveClick still demands a
        // detail account from everyone.
        if (!yes(QStringLiteral("LIMIT_KODE_PERK_TRANS_ABA"), "YA")) {
            if (!AccountExists(account)) {
                ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada"));
                no_rek_coa->setFocus();
                return;
            }
        } else if (!IsAdminUser(LoginUser) && !IsUserInGroup(LoginUser, QStringLiteral("ACCOUNTING"))) {
            // The second parameter picks the rule: when it is "YA" the account must be listed for
            // module ABA in app_kode_perk_limit, otherwise it must be a detail account. Either
            // text starts with AND because it is appended to the WHERE of the count.
            const QString condition = yes(QStringLiteral("LIMIT_KODE_PERK_TRANS"), "")
                ? QStringLiteral(" AND kode_perk IN (SELECT kode_perk FROM %1.app_kode_perk_limit WHERE modul='ABA')").arg(DbName)
                : QStringLiteral(" AND TRIM(g_or_d) = 'D'");
            if (GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.perkiraan WHERE kode_perk=%2%3")
                                .arg(DbName, QuotedStr(account), condition))
                == u"0") {
                ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada atau berada di Level General...!"));
                no_rek_coa->setFocus();
                return;
            }
        }
        nm_rek_coa->setText(AccountName(account).trimmed());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiABA::bt_search_rek_coaClick()
{
    auto picker = std::make_unique<Tfr_DaftarPerkiraan>(this);
    // The balances the booking office holds, not the whole bank's.
    picker->showBalancesOf(kode_kantor->text().trimmed());
    // The always-true condition replaces the first macro, so WHERE2 can be empty or start with AND
    // without breaking the statement.
    picker->MyQDaftarPerkiraan.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE 0=0"));
    picker->MyQDaftarPerkiraan.setMacro(QStringLiteral("WHERE2"), QString());
    try {
        if (!IsAdminUser(LoginUser) && yes(QStringLiteral("LIMIT_KODE_PERK_TRANS_ABA"), "YA"))
            picker->MyQDaftarPerkiraan.setMacro(
                QStringLiteral("WHERE2"),
                QStringLiteral(" AND kode_perk IN (SELECT kode_perk FROM %1.app_kode_perk_limit WHERE modul='ABA')").arg(DbName));
    } catch (const zdb::DbError& e) {
        // When the parameter cannot be read, the picker is not opened at all, so a failed lookup
        // does not show the user an unrestricted list.
        ShowMsg(2, e.message());
        return;
    }
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    no_rek_coa->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("kode_perk")));
    nm_rek_coa->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("nama_perk")).trimmed());
    setTag(1);
}

// ---------------------------------------------------------------- amounts and reconciliation

void Tfr_TransaksiABA::jml_pokokChange()
{
    // The code decides how the amounts make up the total and which way the total moves the
    // balance. The result is a figure for the screen: a withdrawal is checked again at save time
    // against the recalculated balance on the server.
    const Amount total = rules::TotalOf(code(), amounts());
    SetAmount(jml_total_transaksi, total);
    SetAmount(jml_saldo_transaksi, rules::BalanceAfter(code(), AmountOf(jml_saldo_awal), total));
}

void Tfr_TransaksiABA::chk_rekonselboqClick() { gb_rekonsel->setVisible(chk_rekonselboq->isChecked()); }

void Tfr_TransaksiABA::tgl_rekonsel1Change()
{
    // Nothing is queried while the screen is being built or when the payment point module is
    // switched off, in which case the total stays as it was.
    if (creating_ || !yes(QStringLiteral("MODUL_BOQ"), "YA"))
        return;
    try {
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT SUM(v.nominal + v.fee_base + v.pph) AS total FROM "
                                                               "%1.view_rekonsel_payment v JOIN rekonsel_boq r ON "
                                                               "r.id_pembayaran = v.ReceiptCode WHERE v.tgl BETWEEN :dari AND "
                                                               ":sampai AND r.nomor_kontrak IS NOT NULL")
                                                    .arg(DbPaymentPoint));
        // BETWEEN includes both ends, so choosing the same day twice gives the payments of that
        // one day.
        q.bindValue(QStringLiteral(":dari"), tgl_rekonsel1->date());
        q.bindValue(QStringLiteral(":sampai"), tgl_rekonsel2->date());
        q.openOrThrow();
        SetAmount(total_rekonsel, q.isEmpty() ? Amount() : Amount::fromText(q.text(QStringLiteral("total"))));
    } catch (const zdb::DbError& e) {
        // After a failure the total is set to zero, so the sum of an earlier period cannot be
        // taken for the current one. The save refuses a zero transaction, so with the box ticked a
        // failed query can never pass as a match.
        SetAmount(total_rekonsel, Amount());
        ShowMsg(2, e.message());
    }
}

// ---------------------------------------------------------------- save

QString Tfr_TransaksiABA::requestText() const
{
    // This text is shown to the authoriser and, for a withdrawal, also opens the notice mail. It
    // is read from the screen, so it has to be built before anything there changes.
    return QStringList{QStringLiteral("Transaksi=") + code() + u'-' + DesTransaksi->text(),
                       QStringLiteral("Tanggal Transaksi=") + LongDateId(tgl_transaksi->date()),
                       QStringLiteral("No. Rekening=") + no_rekening->text().trimmed(),
                       QStringLiteral("Nama Bank=") + nm_bank->text(),
                       QStringLiteral("Alamat Bank=") + alamat_bank->text(),
                       QStringLiteral("Kode Perkiraan=") + no_rek_coa->text().trimmed(),
                       QStringLiteral("Nama Perkiraan=") + nm_rek_coa->text(),
                       QStringLiteral("Jumlah=") + AmountOf(jml_total_transaksi).toDisplay(2),
                       QStringLiteral("Keterangan=") + keterangan->toPlainText(),
                       QStringLiteral("Nama Teller=") + LoginUser.toUpper()}
        .join(QStringLiteral("\r\n"));
}

// The sequence is: resolve a pending save, check the input, refresh the balance, check balances
// and GL accounts, try the build, ask the user, get approval, then build again and run the script.
// A failed check returns before anything is sent, and the fields are not frozen until approval has
// been given.
void Tfr_TransaksiABA::bt_saveClick()
{
    // The last press's outcome is not known: ask the server again (and send
    // the same posting again only when it was not booked), never a second one.
    if (save_.pending()) {
        saved(save_.resume());
        return;
    }
    try {
        const QString c = code();
        const QString account = no_rekening->text().trimmed();
        // Users of the head office branch skip the cash closing check. For others a true answer
        // from CheckCashClosingState ends the save.
        if (LoginKodeCabang.trimmed() != headOfficeBranch_
            && CheckCashClosingState(kode_kantor->text().trimmed(), 1, 2, SystemDate))
            return;
        const rules::Amounts a = amounts();
        const Amount total = rules::TotalOf(c, a);
        // With the box ticked, the reconciled sum must equal the total exactly; there is no
        // tolerance for small differences.
        if (chk_rekonselboq->isChecked() && AmountOf(total_rekonsel) != total) {
            ShowMsg(2, QStringLiteral("Total Rekonsel Dengan Total Transaksi Tidak Sama...!"));
            return;
        }
        if (total <= Amount()) {
            ShowMsg(2, QStringLiteral("Jumlah yang diterima masil nol...!"));
            return;
        }
        if (c.isEmpty()) {
            ShowMsg(2, QStringLiteral("Kode Transaksi belum dipilih...!"));
            return;
        }
        // An empty account_.kode_kantor means that a number is on the screen but no placement was
        // ever loaded for it since the last reset. The posting stops here whatever
        // CheckRequiredFields answers; it is called so that the user is told about empty fields.
        if (account.isEmpty() || account_.kode_kantor.isEmpty()) {
            CheckRequiredFields();
            return;
        }
        // The question is put at save time as well, since an account chosen from the list has not
        // been through the one in no_rekeningExit.
        if (account_.branch != account_.userBranch
            && !ShowMsg(3, QStringLiteral("Nomor Rekening tersebut berbeda dengan kantor anda, lanjutkan ?")))
            return;
        // A quick check against the balance on the screen, before any server work. It may be out
        // of date, so the withdrawal is tested again below on fresh figures.
        if (c == rules::KodePenarikan && AmountOf(jml_saldo_transaksi) < Amount()) {
            ShowMsg(2, QStringLiteral("Jumlah saldo setelah transaksi tidak boleh minus...!"));
            return;
        }
        // These two codes book against the typed counter account, so it must be filled in and be a
        // detail account. A transfer has had this field emptied by KlikKode_TransaksiClick and is
        // checked for its target instead.
        if (c == rules::KodePenempatan || c == rules::KodePenarikan) {
            if (IsBlank(no_rek_coa->text())) {
                ShowMsg(2, QStringLiteral("Maaf, Kode Perkiraan harus di isi...!"));
                no_rek_coa->setFocus();
                return;
            }
            if (refuseUnlessDetail(no_rek_coa->text(), "OB"))
                return;
        }
        // A transfer needs the placement it goes to.
        if (c == rules::KodePemindahbukuan && IsBlank(no_rek_aba_tujuan->text())) {
            ShowMsg(2, QStringLiteral("Maaf, Nomor Rekening Tujuan / Sumber harus di isi...!"));
            return;
        }
        headOfficeBranch_ = GetHeadOfficeBranch().trimmed();
        // The recalculation must come before the balance is read below; otherwise the withdrawal
        // would be tested against whatever was last stored.
        interbank::RecalcPlacementBalance(account);
        // The target is passed on for a transfer alone; for the other codes it is empty, both in
        // the setup lookup and in the posting.
        const QString target = c == rules::KodePemindahbukuan ? no_rek_aba_tujuan->text().trimmed() : QString();
        const rules::PostingSetup setup = interbank::LookupPostingSetup(account, target, kode_kantor->text().trimmed());
        if (c == rules::KodePenarikan) {
            if (refuseUnlessDetail(setup.perkPokok, "ABA"))
                return;
            const Amount saldo = Amount::fromText(LookupText(DbName + QStringLiteral(".aba"), QStringLiteral("no_rekening"), account,
                                                             QStringLiteral("saldo_akhir_pokok")));
            // Withdrawing the whole balance is allowed. With a balance of 5,000,000, a withdrawal
            // of 5,000,000 passes and leaves 0, while 5,000,001 is refused and the second message
            // shows a balance of -1.
            if (total > saldo) {
                ShowMsg(2, QStringLiteral("Saldo : ") + saldo.toDisplay(2) + QStringLiteral("\r\nSaldo yang dapat di tarik : ")
                               + saldo.toDisplay(2)
                               + QStringLiteral("\r\nJumlah Saldo tidak cukup untuk melakukan transaksi, Transaksi tidak dapat "
                                                "dilanjutkan !"));
                ShowMsg(2, QStringLiteral("Saldo Setelah Transaksi: ") + (saldo - total).toSql(2));
                return;
            }
        }
        // A placement paid out of a cash account never takes the booking
        // office's cash below zero (the save checks it again under lock).
        if (c == rules::KodePenempatan) {
            // The database function answers with the refusal text itself, so an empty result means
            // the cash is sufficient and anything else is shown to the user as it stands.
            const QString shortfall = GetSQLValue(QStringLiteral("SELECT %1.KasKantorTidakCukup(%2, %3, %4) AS hasil")
                                                      .arg(DbName, QuotedStr(no_rek_coa->text().trimmed()),
                                                           QuotedStr(kode_kantor->text().trimmed()), total.toSql(2)));
            if (!shortfall.isEmpty()) {
                ShowMsg(2, shortfall);
                return;
            }
        }
        if (!CheckRequiredFields())
            return;
        // The GL accounts for fee, interest and tax are tested just when their amount is above
        // zero, so an incomplete setup does not block a posting that does not use them.
        if (a.adm > Amount() && refuseUnlessDetail(setup.perkAdministrasi, "Adm"))
            return;
        if (c == rules::KodeBunga) {
            if (a.bunga > Amount() && refuseUnlessDetail(setup.perkPendBunga, "Pendapatan Bunga ABA"))
                return;
            if (a.pajak > Amount() && refuseUnlessDetail(setup.perkPajak, "Pajak Bunga ABA"))
                return;
        }

        // From here on the posting is a copy of the screen, and the build, the script and the
        // later search for the saved row work from this copy.
        rules::PlacementPosting p;
        p.kode_trans = c;
        p.tob = codeTob();
        p.no_rekening = account;
        p.no_rekening_tujuan = target;
        p.tgl_trans = tgl_transaksi->date();
        p.jam = startTime_.toString(QStringLiteral("HH:mm:ss"));
        p.kuitansi = no_kwitansi->text().trimmed();
        p.keterangan = keterangan->toPlainText();
        p.total = total;
        // Fee and interest exclude each other by code: an interest posting carries bunga and pajak
        // with adm at zero, and the other codes carry adm with the other two at zero.
        p.adm = c == rules::KodeBunga ? Amount() : a.adm;
        p.bunga = c == rules::KodeBunga ? a.bunga : Amount();
        p.pajak = c == rules::KodeBunga ? a.pajak : Amount();
        // A transfer has no counter account, so an empty one is passed whatever the field holds.
        p.kode_perk_ob = c == rules::KodePemindahbukuan ? QString() : no_rek_coa->text().trimmed();
        // The posting counts as verified when the parameter is "OTOMATIS", which is also the
        // default; with any other value it is booked unverified.
        p.verified = GetParam(QStringLiteral("ABA_VERIFIKASI_TRANSAKSI"), QStringLiteral("OTOMATIS")) == u"OTOMATIS";
        p.userid = LoginUserId;
        p.kode_kantor = kode_kantor->text().trimmed();
        p.ip_add = GetLocalIP();
        // The rows and journals in memory first: nothing is asked, approved
        // or sent for a posting whose vouchers cannot be booked.
        {
            // This build is a trial. Its rows are checked and dropped, because the time of the
            // posting is set again after approval and the rows have to be made from the final
            // values.
            const rules::PlacementBuild probe = rules::BuildPlacementRows(p, setup, interbank::InterOfficeAccount);
            if (probe.refusal) {
                ShowMsg(2, *probe.refusal);
                return;
            }
            if (const auto refusal = interbank::CheckJournalAccounts(probe.rows)) {
                ShowMsg(2, *refusal);
                return;
            }
        }
        if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
            return;

        // The approver is reset before asking, so if this request is turned down, the approver of
        // an earlier posting does not stay behind.
        approverId_ = QStringLiteral("0");
        const QString request = requestText();
        QString mailText;
        {
            auto form = std::make_unique<Tfr_Otorisasi>(this);
            // The authorisation form is fed through these globals, so they must be set before
            // Approved is called. Its answer comes back the same way and is copied at once,
            // because the next authorisation will overwrite them.
            OtorisasiNominal = total;
            OtorisasiTob = p.tob;
            OtorisasiModul = QStringLiteral("TRANSAKSI_ABA");
            OtorisasiSubject = c + u'-' + DesTransaksi->text() + QStringLiteral(" a/n:") + nm_bank->text();
            OtorisasiPesan = request;
            if (!interbank::Approved(*form))
                return;
            approverId_ = OtorisasiUserId;
            mailText = request + QStringLiteral("\r\nNama Otorisator=") + OtorisasiUserName;
        }

        // The input is frozen once approval is given, so the screen keeps showing what was
        // approved while the save runs.
        setGroupsEnabled(false);
        bt_save->setEnabled(false);
        // Confirmation and approval may take minutes, so the time is taken again here. It has to
        // be in p before the rows are built below, or they would carry the time at which the
        // account was entered.
        startTime_ = ServerTimeOfDay();
        p.jam = startTime_.toString(QStringLiteral("HH:mm:ss"));
        WriteUserLog(kForm, true,
                     c + u'-' + DesTransaksi->text() + QStringLiteral(", ") + no_rek_coa->text().trimmed() + QStringLiteral(", ")
                         + LongDateId(p.tgl_trans) + QStringLiteral(", ") + account + QStringLiteral(", ") + nm_bank->text()
                         + QStringLiteral(", ") + total.toDisplay(2));
        const rules::PlacementBuild build = rules::BuildPlacementRows(p, setup, interbank::InterOfficeAccount);
        interbank::PlacementExtras extras;
        // A receipt number the screen proposed is taken inside the save: one
        // another workstation took meanwhile gives the next.
        if (!proposedReceipt_.isEmpty() && p.kuitansi == proposedReceipt_)
            extras.takeReceipt = interbank::ReceiptShapeOf(p.tgl_trans, LoginKodeKantor);
        // A notice mail is prepared for withdrawals alone. Its recipients depend on the approver's
        // address, the configured threshold and list, and the total; the mail data travels in
        // extras together with the posting's script.
        if (c == rules::KodePenarikan) {
            const QString approverEmail =
                GetSQLValue(QStringLiteral("SELECT email FROM %1.`user` WHERE user_id = %2").arg(DbName, QuotedStr(approverId_)));
            extras.noticeRecipients = savings::rules::NoticeRecipients(
                approverEmail, GetParam(QStringLiteral("MAIL_OTORISASI_NOMINAL"), QStringLiteral("100000000")),
                GetParam(QStringLiteral("MAIL_OTORISASI_TO"), QString()), total);
            extras.noticeSubject = QStringLiteral("Laporan Hasil Otorisasi Transaksi No.Rek : ") + account;
            extras.noticeBody = mailText + QStringLiteral("\r\n\r\nUser : ") + LoginUser
                + QStringLiteral("\r\nEmail ini dikirim menggunakan Zentara Online");
        }
        SaveOptions options;
        options.errorFirst = true;
        options.onFailure = [this](const QString&) {
            bt_save->setEnabled(true);
            bt_validasi->setEnabled(false);
        };
        // Kept before the script runs, because saved() looks up the booked row by it. A later
        // press that resumes an unknown outcome has no local posting any more and depends on this
        // copy.
        savingPosting_ = p;
        saved(save_.run(interbank::PlacementScript(p, build.rows, extras), options));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Handles the outcome of both a first run and a resumed one. Not saved reopens the screen for
// correction, unknown leaves the fields frozen with Save open for the next try, and saved closes
// Save and opens Validasi.
void Tfr_TransaksiABA::saved(SaveOutcome outcome)
{
    // Saved, closing the screen loses nothing; otherwise the typing is
    // still on the screen.
    setTag(outcome == SaveOutcome::Saved ? 0 : 1);
    if (outcome == SaveOutcome::NotSaved) {
        setGroupsEnabled(true);
        bt_save->setEnabled(true);
        return;
    }
    if (outcome == SaveOutcome::Unknown) {
        // The teller was told that the outcome is not known: "Simpan" asks
        // the server again.
        bt_save->setEnabled(true);
        return;
    }
    try {
        // The row is read back to learn its id, which the journal validation needs, and the
        // receipt number finally taken. A failure here is just reported: the posting is already
        // booked, so the method goes on as for any success.
        if (const auto row = interbank::FindSavedMainRow(savingPosting_)) {
            lastAbatransId_ = row->abatrans_id;
            no_kwitansi->setText(row->kuitansi);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Save stays closed and the groups stay frozen after a success, so the same posting cannot be
    // pressed twice. Reset Form opens the screen for the next one.
    bt_save->setEnabled(false);
    // What was typed is saved: leaving the screen asks nothing.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->setModified(false);
    // The memo is not a QLineEdit, so the loop above does not reach it and its modified flag is
    // cleared separately.
    keterangan->document()->setModified(false);
    bt_validasi->setEnabled(true);
    ShowMsg(1, QStringLiteral("Proses penyimpanan berhasil..."));
}

// ---------------------------------------------------------------- validation

void Tfr_TransaksiABA::bt_validasiClick()
{
    try {
        const Amount total = AmountOf(jml_total_transaksi);
        const QString codeText = code() + u'-' + DesTransaksi->text();
        WriteUserLog(kForm, true,
                     QStringLiteral("Cetak Validasi ") + codeText + QStringLiteral(", ") + no_rek_coa->text().trimmed()
                         + QStringLiteral(", ") + LongDateId(tgl_transaksi->date()) + QStringLiteral(", ")
                         + no_rekening->text().trimmed() + QStringLiteral(", ") + nm_bank->text() + QStringLiteral(", ")
                         + total.toDisplay(2));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Disabled while the slip is prepared, so a second click does not start another one; the
        // setting read at the end decides whether it opens again.
        bt_validasi->setEnabled(false);
        QString text;
        // With "QOV" the slip is made from the journal of the row saved last; with any other value
        // it is put together from the screen, whose fields are still frozen as they were saved.
        // The screen variant also prints the receipt number and the approver's id.
        if (GetParam(QStringLiteral("SETTING_VALIDASI"), QString()) != u"QOV") {
            text = QStringLiteral("Rek. : ") + no_rekening->text().trimmed() + QStringLiteral("  Nama : ") + nm_bank->text()
                + QStringLiteral("\r\n") + no_kwitansi->text().trimmed() + QStringLiteral(" / ") + approverId_
                + QStringLiteral("\r\n") + codeText + QStringLiteral("  Rp. ") + total.toDisplay(2) + QStringLiteral("\r\n")
                + QStringLiteral("User : ") + LoginUser.toUpper() + QStringLiteral("  Tgl : ")
                + tgl_transaksi->date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  Jam : ")
                + startTime_.toString(QStringLiteral("HH:mm:ss"));
        } else {
            // The journal lines of the saved movement, debit lines first.
            const std::optional<QString> journal = ledger::JournalValidationText(QStringLiteral("ABA"), lastAbatransId_, LoginUser);
            // No journal text means that there is nothing to print. This path returns early, so it
            // has to restore the cursor and reopen the button itself.
            if (!journal) {
                QApplication::restoreOverrideCursor();
                ShowMsg(2, QStringLiteral("Maaf, System error, data tidak dapat di temukan pada buku besar...!\r\nHarap Lapor ke "
                                          "Vendor/IT..."));
                bt_validasi->setEnabled(true);
                return;
            }
            text = *journal;
        }
        // Stored before the preview opens, so the text is kept even when the preview fails with a
        // report error.
        lastValidationText_ = text;
        PreviewValidation(this, text);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    // Reached after success and after a caught error alike, so the wait cursor does not outlive
    // the method.
    QApplication::restoreOverrideCursor();
    try {
        // Whether the slip may be printed again is a setting with "YA" as its default. If it
        // cannot be read, printing again is allowed, so a lost connection does not leave the
        // teller without a slip.
        bt_validasi->setEnabled(GetSetting(QStringLiteral("ABA"), QStringLiteral("ABA_CETAK_ULANG_VALIDASI"), QStringLiteral("YA"))
                                == u"YA");
    } catch (const zdb::DbError&) {
        bt_validasi->setEnabled(true);
    }
    setTag(0);
}

// ---------------------------------------------------------------- closing

void Tfr_TransaksiABA::bt_cancelClick()
{
    // Typing into a field does not always set the tag, so edited fields are looked for here and
    // turned into tag 1 before the screen closes.
    if (FieldsEdited())
        setTag(1);
    reject();
}

void Tfr_TransaksiABA::done(int result)
{
    // Asking here covers every way of closing that ends in done, among them reject() from the
    // Keluar button. Answering no returns before the base class is called, and the screen stays
    // open with its input.
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}
