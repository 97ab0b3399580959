/*
 * Builds the teller's loan disbursement screen, loads one loan into it and works out the net
 * amount the customer receives. A loan enters through the picker or a typed number; both end in
 * loadAccount, which runs its refusals, reads the loan and then calls showCodeSide, fillSlots,
 * setEditability, showNet and runChecks in that order. The steps share loan_ (the loan as read),
 * roles_ (its GL accounts by role name) and flag_ (whether the needed accounts were found).
 * Choosing another transaction code or leaving a numbered deduction repeats part of that chain on
 * the values already shown. The process button is first set from flag_, and runChecks can then
 * only switch it off. Database errors in the load and code-change steps are caught there and shown
 * as a message.
 */
#include "loan/TransaksiRealisasiKredit.h"

#include "customer/CustomerChecks.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/DaftarMemoAO.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "loan/LoanDeskSteps.h"
#include "loan/InstalmentStore.h"
#include "platform/db/SqlQuery.h"
#include "savings/SavingsWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>

namespace rules = loan::rules;
using savingsui::AmountEdit;
using savingsui::ShownEdit;

namespace {

const QString kDisbursementForm = QStringLiteral("fr_TransaksiRealisasiKredit");
// Fallback for the three KRE_BATAS_ settings. It is kept as text because it goes through GetParam
// like a stored setting.
const char* const kThresholdDefault = "5000000";

// One deduction slot as the screen names it: its label, amount, account and
// name controls, the setting of its caption with its default, and the
// loan's column that fills it.
struct SlotNames {
    const char* label;
    const char* amount;
    const char* account;
    const char* name;
    // Key of the setting that holds the caption. FormCreate reads it for every slot, and fillSlots
    // reads it again for the numbered slots when no deduction groups are in force.
    const char* caption;
    const char* captionDefault;
    // Column of the kredit row that fillSlots reads for this slot. From SlotPotongan1 on it is
    // used only while the deduction groups are not in force; otherwise the group's total takes its
    // place.
    const char* loanColumn;
};
// The position of a row is its slot number, so the order is part of the logic. The first six rows
// must line up with fixedAccounts in fillSlots, and the twelve after them with potongan1 to
// potongan12. Moving a row would pair an amount with another deduction's account. Control names do
// not always follow the column: jml_ass_motor, for example, holds potongan1.
const SlotNames kSlots[rules::DeductionCount] = {
    {"lbl_provisi", "jml_provisi", "no_rek_provisi", "nm_rek_provisi", "NAMA_KRE_POT_PROVISI", "Provisi", "provisi"},
    {"lbl_materai", "jml_materai", "no_rek_materai", "nm_rek_materai", "NAMA_KRE_POT_MATERAI", "Materai", "materai"},
    {"lbl_foto", "jml_premi", "no_rek_premi", "nm_rek_premi", "NAMA_KRE_POT_FOTO", "Foto", "premi"},
    {"lbl_notaris", "jml_notaris", "no_rek_notaris", "nm_rek_notaris", "NAMA_KRE_POT_NOTARIS", "Notaris", "notariel"},
    {"lbl_lain_lain", "jml_lain_lain", "no_rek_lain_lain", "nm_rek_lain_lain", "NAMA_KRE_POT_ADM", "Adm", "adm_lainnya"},
    {"lbl_tab_wajib", "jml_tab_wajib", "no_rek_tab_wajib", "nm_rek_tab_wajib", "NAMA_KRE_POT_TAB_WAJIB", "Tab. Wajib", "tabungan"},
    {"lbl_potongan1", "jml_ass_motor", "no_rek_ass_motor", "nm_rek_ass_motor", "NAMA_KRE_POT_1", "Ass Motor", "potongan1"},
    {"lbl_potongan2", "jml_ass_mobil", "no_rek_ass_mobil", "nm_rek_ass_mobil", "NAMA_KRE_POT_2", "Ass Mobil", "potongan2"},
    {"lbl_potongan3", "jml_fiducia", "no_rek_fiducia", "nm_rek_fiducia", "NAMA_KRE_POT_3", "Fiducia", "potongan3"},
    {"lbl_potongan4", "jml_ass_rumah", "no_rek_ass_rumah", "nm_rek_ass_rumah", "NAMA_KRE_POT_4", "Ass Rumah", "potongan4"},
    {"lbl_potongan5", "jml_potongan5", "no_rek_potongan5", "nm_rek_potongan5", "NAMA_KRE_POT_5", "Ass Jiwa", "potongan5"},
    {"lbl_potongan6", "jml_potongan6", "no_rek_potongan6", "nm_rek_potongan6", "NAMA_KRE_POT_6", "Potongan 6", "potongan6"},
    {"lbl_potongan7", "jml_potongan7", "no_rek_potongan7", "nm_rek_potongan7", "NAMA_KRE_POT_7", "Potongan 7", "potongan7"},
    {"lbl_potongan8", "jml_potongan8", "no_rek_potongan8", "nm_rek_potongan8", "NAMA_KRE_POT_8", "Potongan 8", "potongan8"},
    {"lbl_potongan9", "jml_potongan9", "no_rek_potongan9", "nm_rek_potongan9", "NAMA_KRE_POT_9", "Potongan 9", "potongan9"},
    {"lbl_potongan10", "jml_potongan10", "no_rek_potongan10", "nm_rek_potongan10", "NAMA_KRE_POT_10", "Potongan 10", "potongan10"},
    {"lbl_potongan11", "jml_potongan11", "no_rek_potongan11", "nm_rek_potongan11", "NAMA_KRE_POT_11", "Potongan 11", "potongan11"},
    {"lbl_potongan12", "jml_potongan12", "no_rek_potongan12", "nm_rek_potongan12", "NAMA_KRE_POT_12", "Potongan 12", "potongan12"},
};

// The hint becomes the tooltip, and showCodeName puts that tooltip in front of its refusal
// message. Changing the hint of a code field therefore changes the error text as well.
QLineEdit* disbursementEdit(QWidget* parent, const char* name, const QString& hint = {})
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setToolTip(hint);
    return e;
}



// The name of the typed code from its table into `name`; a code the table
// does not hold is refused with the field's hint and the focus goes back.
// False for a blank or refused code.
bool showCodeName(QLineEdit* code, QLineEdit* name, const char* table, const char* keyColumn, const char* nameColumn)
{
    const QString c = code->text().trimmed();
    if (c.isEmpty())
        return false;
    // One condition serves both queries below, so the existence test and the name lookup look at
    // the same row.
    const QString where = QStringLiteral(" from %1.%2 where %3=%4")
                              .arg(DbName, QString::fromLatin1(table), QString::fromLatin1(keyColumn), QuotedStr(c));
    // Rows are counted before the name is read, so a code that exists with an empty name is
    // accepted and only a missing code is refused.
    if (GetSQLValue(QStringLiteral("select count(*) as hasil") + where) == u"0") {
        ShowMsg(2, code->toolTip() + QStringLiteral(" tersebut tidak ada"));
        // The check also runs from the constructor through FormCreate, when the window is not
        // visible yet; the focus is moved only on a visible screen.
        if (code->window()->isVisible())
            code->setFocus();
        return false;
    }
    name->setText(GetSQLValue(QStringLiteral("select %1 as hasil").arg(QString::fromLatin1(nameColumn)) + where));
    return true;
}

// The limit comes back as text and is handed to rules::FeeAccount together with the loan amount
// and two candidate accounts.
QString threshold(const char* key) { return GetParam(QString::fromLatin1(key), QString::fromLatin1(kThresholdDefault)); }

}  // namespace

// The order matters: the controls are created first, then the signals are connected, and
// FormCreate comes last because it writes into the controls and reads the database.
Tfr_TransaksiRealisasiKredit::Tfr_TransaksiRealisasiKredit(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(kDisbursementForm);
    setWindowTitle(QStringLiteral("Transaksi Relisasi / Pencairan Kredit"));

    // The code and the loan.
    sPanel1 = new QWidget(this);
    sPanel1->setObjectName(QStringLiteral("sPanel1"));
    kd_transaksi = disbursementEdit(sPanel1, "kd_transaksi", QStringLiteral("Kode Transaksi"));
    // The code can't be typed; it comes from FormCreate or from the picker behind bt_transaksi.
    kd_transaksi->setReadOnly(true);
    setTag(kd_transaksi, 1);
    bt_transaksi = savingsui::PickButton(sPanel1, "bt_transaksi");
    nm_transaksi = ShownEdit(sPanel1, "nm_transaksi");
    nasabah_id = ShownEdit(sPanel1, "nasabah_id", QStringLiteral("Nasabah ID"));
    nm_nasabah = ShownEdit(sPanel1, "nm_nasabah");
    no_rekening = disbursementEdit(sPanel1, "no_rekening", QStringLiteral("Nomor Rekening"));
    setTag(no_rekening, 1);
    bt_search_rek_kredit = savingsui::PickButton(sPanel1, "bt_search_rek_kredit");
    kd_typekredit = disbursementEdit(sPanel1, "kd_typekredit", QStringLiteral("Type Angsuran"));
    kd_typekredit->setReadOnly(true);
    setTag(kd_typekredit, 1);
    bt_typekredit = savingsui::PickButton(sPanel1, "bt_typekredit");
    // The type belongs to the loan and is written by loadAccount, so the field is read-only and
    // its button is off.
    bt_typekredit->setEnabled(false);
    nm_typekredit = ShownEdit(sPanel1, "nm_typekredit");
    auto* top = new QGridLayout(sPanel1);
    top->setContentsMargins(0, 0, 0, 0);
    int r = 0;
    top->addWidget(new QLabel(QStringLiteral("Kode Transaksi"), sPanel1), r, 0);
    top->addWidget(savingsui::Row(sPanel1, {{kd_transaksi, 1}, {bt_transaksi, 0}, {nm_transaksi, 3}}), r++, 1);
    top->addWidget(new QLabel(QStringLiteral("Nomor Rekening"), sPanel1), r, 0);
    top->addWidget(savingsui::Row(sPanel1, {{no_rekening, 1}, {bt_search_rek_kredit, 0}}), r++, 1);
    top->addWidget(new QLabel(QStringLiteral("Nasabah ID"), sPanel1), r, 0);
    top->addWidget(savingsui::Row(sPanel1, {{nasabah_id, 1}, {nm_nasabah, 3}}), r++, 1);
    top->addWidget(new QLabel(QStringLiteral("Type Angsuran"), sPanel1), r, 0);
    top->addWidget(savingsui::Row(sPanel1, {{kd_typekredit, 1}, {bt_typekredit, 0}, {nm_typekredit, 3}}), r++, 1);

    // Amounts, dates and the accounts of both sides.
    sPanel2 = new QWidget(this);
    sPanel2->setObjectName(QStringLiteral("sPanel2"));
    jml_pinjaman = AmountEdit(sPanel2, "jml_pinjaman", QStringLiteral("Jumlah Pinjaman"));
    jml_pinjaman->setReadOnly(true);
    jml_pencairan = AmountEdit(sPanel2, "jml_pencairan", QStringLiteral("Jumlah Pencairan"));
    // Starts closed. loadAccount opens it for a credit line (type 500), where the teller may draw
    // less than what is left.
    jml_pencairan->setReadOnly(true);
    tgl_pk = savingsui::ShownDate(sPanel2, "tgl_pk");
    tgl_realisasi = savingsui::ShownDate(sPanel2, "tgl_realisasi");
    no_rek_coa_d = ShownEdit(sPanel2, "no_rek_coa_d");
    nm_rek_coa_d = ShownEdit(sPanel2, "nm_rek_coa_d");
    no_rek_coa_k = ShownEdit(sPanel2, "no_rek_coa_k");
    nm_rek_coa_k = ShownEdit(sPanel2, "nm_rek_coa_k");
    application_id = disbursementEdit(sPanel2, "application_id", QStringLiteral("Application ID"));
    // Not open for typing: the number comes from the loan itself or from the memo picker.
    application_id->setEnabled(false);
    bt_search_memoAO = savingsui::PickButton(sPanel2, "bt_search_memoAO");
    no_rek_tab = ShownEdit(sPanel2, "no_rek_tab");
    nm_rek_tab = ShownEdit(sPanel2, "nm_rek_tab");
    no_rek_coa = disbursementEdit(sPanel2, "no_rek_coa", QStringLiteral("Kode Perk (COA)"));
    no_rek_coa->setMaxLength(20);
    setTag(no_rek_coa, 1);
    bt_search_rek_coa = savingsui::PickButton(sPanel2, "bt_search_rek_coa");
    nm_rek_coa = ShownEdit(sPanel2, "nm_rek_coa");
    for (QLineEdit* e : {no_rek_coa_d, nm_rek_coa_d, no_rek_coa_k, nm_rek_coa_k, no_rek_tab, nm_rek_tab, nm_rek_coa})
        setTag(e, 1);
    auto* middle = new QGridLayout(sPanel2);
    middle->setContentsMargins(0, 0, 0, 0);
    r = 0;
    middle->addWidget(new QLabel(QStringLiteral("Jumlah Pinjaman"), sPanel2), r, 0);
    middle->addWidget(jml_pinjaman, r, 1);
    middle->addWidget(new QLabel(QStringLiteral("Tanggal PK"), sPanel2), r, 2);
    middle->addWidget(tgl_pk, r++, 3);
    middle->addWidget(new QLabel(QStringLiteral("Jumlah Pencairan"), sPanel2), r, 0);
    middle->addWidget(jml_pencairan, r, 1);
    middle->addWidget(new QLabel(QStringLiteral("Tanggal Pencairan"), sPanel2), r, 2);
    middle->addWidget(tgl_realisasi, r++, 3);
    middle->addWidget(new QLabel(QStringLiteral("D"), sPanel2), r, 0);
    middle->addWidget(savingsui::Row(sPanel2, {{no_rek_coa_d, 1}, {nm_rek_coa_d, 3}}), r++, 1, 1, 3);
    middle->addWidget(new QLabel(QStringLiteral("K"), sPanel2), r, 0);
    middle->addWidget(savingsui::Row(sPanel2, {{no_rek_coa_k, 1}, {nm_rek_coa_k, 3}}), r++, 1, 1, 3);
    middle->addWidget(new QLabel(QStringLiteral("Rek. Tabungan"), sPanel2), r, 0);
    middle->addWidget(savingsui::Row(sPanel2, {{no_rek_tab, 1}, {nm_rek_tab, 3}}), r++, 1, 1, 3);
    middle->addWidget(new QLabel(QStringLiteral("Kode Perk (COA)"), sPanel2), r, 0);
    middle->addWidget(savingsui::Row(sPanel2, {{no_rek_coa, 1}, {bt_search_rek_coa, 0}, {nm_rek_coa, 3}}), r++, 1, 1, 3);
    middle->addWidget(new QLabel(QStringLiteral("Application ID"), sPanel2), r, 0);
    middle->addWidget(savingsui::Row(sPanel2, {{application_id, 1}, {bt_search_memoAO, 0}}), r++, 1);

    // The deductions and the transaction cost.
    sPanel4 = new QWidget(this);
    sPanel4->setObjectName(QStringLiteral("sPanel4"));
    auto* deductions = new QGridLayout(sPanel4);
    deductions->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < rules::DeductionCount; ++i) {
        Slot& s = deductionSlots[size_t(i)];
        s.label = new QLabel(QString::fromLatin1(kSlots[i].captionDefault), sPanel4);
        s.label->setObjectName(QString::fromLatin1(kSlots[i].label));
        s.amount = AmountEdit(sPanel4, kSlots[i].amount);
        // Closed until setEditability decides, after a load, which amounts may be changed.
        s.amount->setReadOnly(true);
        s.account = ShownEdit(sPanel4, kSlots[i].account);
        s.name = ShownEdit(sPanel4, kSlots[i].name);
        setTag(s.account, 1);
        setTag(s.name, 1);
        // Two columns of nine slots.
        const int row = i % 9;
        // Each slot takes four grid columns, so the second block of nine starts at column 4. Slot
        // 11 (potongan6) lands in row 11 % 9 = 2 and column (11 / 9) * 4 = 4.
        const int column = (i / 9) * 4;
        deductions->addWidget(s.label, row, column);
        deductions->addWidget(s.amount, row, column + 1);
        deductions->addWidget(s.account, row, column + 2);
        deductions->addWidget(s.name, row, column + 3);
    }
    biaya.label = new QLabel(QStringLiteral("Biaya Transaksi"), sPanel4);
    biaya.label->setObjectName(QStringLiteral("lbl_biaya_transaksi"));
    biaya.amount = AmountEdit(sPanel4, "jml_biaya_transaksi");
    biaya.amount->setReadOnly(true);
    biaya.account = ShownEdit(sPanel4, "no_rek_biaya_transaksi");
    biaya.name = ShownEdit(sPanel4, "nm_rek_biaya_transaksi");
    no_rek_titipan_biaya_transaksi = ShownEdit(sPanel4, "no_rek_titipan_biaya_transaksi");
    nm_rek_titipan_biaya_transaksi = ShownEdit(sPanel4, "nm_rek_titipan_biaya_transaksi");
    // This pair is filled and checked like the other accounts but is not shown. A blank account
    // here still clears flag_ when there is a transaction cost, although the teller sees no empty
    // field for it.
    no_rek_titipan_biaya_transaksi->hide();
    nm_rek_titipan_biaya_transaksi->hide();
    for (QLineEdit* e : {biaya.account, biaya.name, no_rek_titipan_biaya_transaksi, nm_rek_titipan_biaya_transaksi})
        setTag(e, 1);
    // Row 9 is the first one below the nine slot rows (0 to 8).
    deductions->addWidget(biaya.label, 9, 0);
    deductions->addWidget(biaya.amount, 9, 1);
    deductions->addWidget(biaya.account, 9, 2);
    deductions->addWidget(biaya.name, 9, 3);
    deductions->setColumnStretch(3, 1);
    deductions->setColumnStretch(7, 1);
    // These names are second pointers to the slots' own edits, not separate controls. A value set
    // through jml_tab_wajib is the value of deductionSlots[SlotTabWajib], and the reverse holds
    // too.
    jml_provisi = deductionSlots[rules::SlotProvisi].amount;
    jml_materai = deductionSlots[rules::SlotMaterai].amount;
    jml_premi = deductionSlots[rules::SlotPremi].amount;
    jml_notaris = deductionSlots[rules::SlotNotaris].amount;
    jml_lain_lain = deductionSlots[rules::SlotAdm].amount;
    jml_tab_wajib = deductionSlots[rules::SlotTabWajib].amount;
    jml_ass_motor = deductionSlots[rules::SlotPotongan1].amount;
    jml_ass_mobil = deductionSlots[rules::SlotPotongan1 + 1].amount;
    jml_fiducia = deductionSlots[rules::SlotPotongan3].amount;
    jml_ass_rumah = deductionSlots[rules::SlotPotongan3 + 1].amount;
    jml_biaya_transaksi = biaya.amount;

    // The description, receipt and net amount.
    sPanel5 = new QWidget(this);
    sPanel5->setObjectName(QStringLiteral("sPanel5"));
    keterangan = disbursementEdit(sPanel5, "keterangan", QStringLiteral("Keterangan"));
    keterangan->setMaxLength(250);
    no_kuitansi = disbursementEdit(sPanel5, "no_kuitansi", QStringLiteral("No. Kuitansi"));
    no_kuitansi->setMaxLength(50);
    jml_diterima = AmountEdit(sPanel5, "jml_diterima", QStringLiteral("Jumlah Diterima"));
    jml_diterima->setReadOnly(true);
    auto* bottom = new QGridLayout(sPanel5);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(new QLabel(QStringLiteral("Keterangan"), sPanel5), 0, 0);
    bottom->addWidget(keterangan, 0, 1, 1, 3);
    bottom->addWidget(new QLabel(QStringLiteral("No. Kuitansi"), sPanel5), 1, 0);
    bottom->addWidget(no_kuitansi, 1, 1);
    bottom->addWidget(new QLabel(QStringLiteral("Jumlah Diterima"), sPanel5), 1, 2);
    bottom->addWidget(jml_diterima, 1, 3);

    sPanel6 = new QWidget(this);
    sPanel6->setObjectName(QStringLiteral("sPanel6"));
    bt_cetak = ScreenButton(this, "bt_cetak", QStringLiteral("Print"));
    bt_proses = ScreenButton(this, "bt_proses", QStringLiteral("Ok, Proses"));
    bt_batal = ScreenButton(this, "bt_batal", QStringLiteral("Batal"));

    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : {sPanel1, sPanel2, sPanel4, sPanel5, sPanel6})
        layout->addWidget(w);
    layout->addLayout(ButtonRow({bt_cetak, bt_proses, bt_batal}));

    connect(bt_search_rek_kredit, &QToolButton::clicked, this, &Tfr_TransaksiRealisasiKredit::bt_search_rek_kreditClick);
    // Leaving the field starts the same load as the picker, after no_rekeningExit has tested the
    // typed number.
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(bt_transaksi, &QToolButton::clicked, this, &Tfr_TransaksiRealisasiKredit::bt_transaksiClick);
    OnExit(kd_transaksi, [this] { kd_transaksiExit(); });
    OnExit(kd_typekredit, [this] { kd_typekreditExit(); });
    // The net follows each change of text, including the changes made by setAmount during a load.
    // jml_diterima is not connected itself, so writing the net does not start another round.
    connect(jml_pencairan, &QLineEdit::textChanged, this, &Tfr_TransaksiRealisasiKredit::jml_pencairanChange);
    for (const Slot& s : deductionSlots)
        connect(s.amount, &QLineEdit::textChanged, this, &Tfr_TransaksiRealisasiKredit::jml_pencairanChange);
    connect(biaya.amount, &QLineEdit::textChanged, this, &Tfr_TransaksiRealisasiKredit::jml_pencairanChange);
    // Only the numbered deductions and the transaction cost look up their accounts again on exit.
    // The first six slots keep the accounts that fillSlots gave them.
    for (int i = rules::SlotPotongan1; i < rules::DeductionCount; ++i)
        OnExit(deductionSlots[size_t(i)].amount, [this] { jml_ass_motorExit(); });
    OnExit(biaya.amount, [this] { jml_ass_motorExit(); });
    connect(bt_search_rek_coa, &QToolButton::clicked, this, &Tfr_TransaksiRealisasiKredit::bt_search_rek_coaClick);
    OnExit(no_rek_coa, [this] { no_rek_coaExit(); });
    connect(bt_search_memoAO, &QToolButton::clicked, this, &Tfr_TransaksiRealisasiKredit::bt_search_memoAOClick);
    connect(bt_proses, &QPushButton::clicked, this, &Tfr_TransaksiRealisasiKredit::bt_prosesClick);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_TransaksiRealisasiKredit::bt_cetakClick);
    connect(bt_batal, &QPushButton::clicked, this, &Tfr_TransaksiRealisasiKredit::bt_batalClick);
    resize(1100, 700);
    // Called from inside the constructor, so this class's own FormCreate runs, whatever a derived
    // class may define.
    FormCreate();
    // The shared pointer is set once the screen is complete; while FormCreate runs it does not yet
    // point to this object.
    fr_TransaksiRealisasiKredit = this;
}

Tfr_TransaksiRealisasiKredit::~Tfr_TransaksiRealisasiKredit()
{
    // Cleared only while it still points here. If a newer screen has taken the pointer, closing
    // the older one must leave it alone.
    if (fr_TransaksiRealisasiKredit == this)
        fr_TransaksiRealisasiKredit = nullptr;
}

Amount Tfr_TransaksiRealisasiKredit::amountOf(const QLineEdit* e) const { return savingsui::AmountOf(e); }
void Tfr_TransaksiRealisasiKredit::setAmount(QLineEdit* e, Amount a) { savingsui::SetAmount(e, a); }

void Tfr_TransaksiRealisasiKredit::setAccount(QLineEdit* account, QLineEdit* name, const QString& kode_perk)
{
    // Code and name are always written as a pair, so the name beside an account belongs to the
    // code shown.
    account->setText(kode_perk.trimmed());
    name->setText(AccountName(kode_perk));
}

// ---------------------------------------------------------------- opening, code, receipt

void Tfr_TransaksiRealisasiKredit::FormCreate()
{
    Tfr_template::FormCreate();
    // Everything below reads settings or code tables, so without a connection the setup ends here
    // with the default captions from the constructor.
    if (!MainConnectionUp())
        return;
    try {
        // The screen opens on code 110, the payout to the customer's savings account.
        kd_transaksi->setText(QStringLiteral("110"));
        // Setting the text in code is not the same as leaving the field, so the exit step is
        // called by hand to fill the name and RealisasiTob.
        kd_transaksiExit();
        // No customer is shown yet, so this call does no more than propose a receipt number.
        cb_kode_transaksiClick();
        bt_cetak->setEnabled(false);
        // Stays off until a loan has been loaded and runChecks has left the button on.
        bt_proses->setEnabled(false);
        no_rek_coa->setEnabled(false);
        bt_search_rek_coa->setEnabled(false);
        no_rek_coa->clear();
        nm_rek_coa->clear();
        // A starting value; loadAccount replaces it with the maturity of the loan.
        RealisasiJatuhTempo = SystemDate;
        // Replaces the built-in captions with the configured ones. If a loan uses deduction
        // groups, fillSlots later overwrites the captions of the numbered slots.
        for (int i = 0; i < rules::DeductionCount; ++i)
            deductionSlots[size_t(i)].label->setText(GetParam(QString::fromLatin1(kSlots[i].caption), QString::fromLatin1(kSlots[i].captionDefault)));
        biaya.label->setText(GetParam(QStringLiteral("NAMA_KRE_POT_BIAYA_TRANSAKSI"), QStringLiteral("Biaya Transaksi")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiRealisasiKredit::proposeReceipt()
{
    // A proposal is made only when the setting is exactly YA. The default is empty, so an
    // installation without the setting leaves the receipt field to the teller.
    if (GetParam(QStringLiteral("KRE_CETAK_KUITANSI_KHUSUS"), QString()) != u"YA")
        return;
    no_kuitansi->setText(loan::ProposedLoanReceipt(QString()));
}

void Tfr_TransaksiRealisasiKredit::bt_transaksiClick()
{
    auto picker = std::make_unique<Tfr_TemplateMasterData>(this);
    // The picker is configured through these shared Pick names, not through arguments, so they
    // have to be set before it is shown.
    PickTable = DbName + QStringLiteral(".kre_kode_trans");
    PickKeyField = QStringLiteral("kode_trans");
    PickNameField = QStringLiteral("deskripsi_trans");
    PickActiveField = QStringLiteral("flg_aktif");
    PickCaption = QStringLiteral("Kode Transaksi");
    // Limits the list to the two codes that showCodeSide knows how to handle. A further code would
    // need its own branch there.
    PickWhere = QStringLiteral(" AND kode_trans IN ('110', '120')");
    picker->setWindowTitle(QStringLiteral("Data Master Kode Transaksi"));
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    if (!IsBlank(nm_transaksi->text())) {
        // Searches with the part of the name before the first " - ". A name such as "Pencairan -
        // Tunai" gives the search text "Pencairan".
        picker->txt_search->setText(nm_transaksi->text().section(QStringLiteral(" - "), 0, 0));
        picker->txt_searchChange();
    }
    picker->setTag(0);
    ExecModal(*picker);
    // Cleared before the test for a cancelled choice, so the condition does not stay behind for
    // the next use of the shared picker on either path.
    PickWhere.clear();
    if (picker->Tag() != 2)
        return;
    // The row must be read while the picker lives; the query belongs to it and goes away with
    // picker.reset().
    kd_transaksi->setText(picker->MyQMasterData.text(QStringLiteral("kode")));
    nm_transaksi->setText(picker->MyQMasterData.text(QStringLiteral("nama")));
    picker.reset();
    try {
        // The exit step does not run for a picked code, so its tob is read here. The code click
        // that follows then works with the new code throughout.
        RealisasiTob = GetSQLValue(QStringLiteral("select tob as hasil from %1.kre_kode_trans where kode_trans=%2")
                                       .arg(DbName, QuotedStr(kd_transaksi->text().trimmed())))
                           .trimmed();
        cb_kode_transaksiClick();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiRealisasiKredit::kd_transaksiExit()
{
    // When the code is blank or unknown, RealisasiTob keeps the value of the last accepted code.
    if (!showCodeName(kd_transaksi, nm_transaksi, "kre_kode_trans", "kode_trans", "deskripsi_trans"))
        return;
    RealisasiTob = GetSQLValue(QStringLiteral("select tob as hasil from %1.kre_kode_trans where kode_trans=%2")
                                   .arg(DbName, QuotedStr(kd_transaksi->text().trimmed())))
                       .trimmed();
}

void Tfr_TransaksiRealisasiKredit::kd_typekreditExit()
{
    if (showCodeName(kd_typekredit, nm_typekredit, "kre_kode_type", "KODE_TYPE_KREDIT", "DESKRIPSI_TYPE_KREDIT"))
        setTag(1);
}

// The credit side of the chosen code: the customer's savings (110) or a GL
// account the teller chooses (120).
void Tfr_TransaksiRealisasiKredit::showCodeSide()
{
    const QString c = kd_transaksi->text().trimmed();
    if (c == u"110") {
        // Taken from the loaded loan. An empty number here is what makes runChecks refuse code
        // 110.
        no_rek_tab->setText(loan_.norek_tabungan);
        // The credit side is not the savings account itself but the GL liability account that
        // stands behind it.
        setAccount(no_rek_coa_k, nm_rek_coa_k, loan::SavingsLiabilityOf(no_rek_tab->text()));
        nm_rek_tab->setText(loan::SavingsHolderName(no_rek_tab->text()));
        // Under 110 the GL account follows from the savings account, so the teller's own choice is
        // closed and emptied. A choice made under 120 must not survive the switch.
        no_rek_coa->setEnabled(false);
        bt_search_rek_coa->setEnabled(false);
        no_rek_coa->clear();
        nm_rek_coa->clear();
    } else if (c == u"120") {
        // Removes what a 110 choice left on the credit side, since under 120 the teller names the
        // account.
        for (QLineEdit* e : {no_rek_coa_k, nm_rek_coa_k, no_rek_tab, nm_rek_tab})
            e->clear();
        no_rek_coa->setEnabled(true);
        bt_search_rek_coa->setEnabled(true);
    }
}

void Tfr_TransaksiRealisasiKredit::cb_kode_transaksiClick()
{
    try {
        // Done before the test for a customer, so the receipt is also proposed on an empty screen.
        proposeReceipt();
        // A blank customer name stands for "no loan loaded yet". loadAccount fills the name after
        // its last refusal, which is what makes the field usable as this sign.
        if (IsBlank(nm_nasabah->text()))
            return;
        bt_proses->setEnabled(true);
        keterangan->setText(kd_transaksi->text().trimmed() + QStringLiteral(" - ") + nm_transaksi->text() + QStringLiteral(" a.n. ")
                            + nm_nasabah->text());
        showCodeSide();
        if (kd_transaksi->text().trimmed() == u"110" && IsBlank(no_rek_tab->text()))
            ShowMsg(2, QStringLiteral("No. rekening tabungan belum didefinisikan...!"));
        // Judges the accounts now shown on the screen and does not read the loan again, so amounts
        // the teller has already changed are kept.
        flag_ = accountsComplete();
        // Passing false means the exception for type-300 loans is not applied: their compulsory
        // savings amount, open after a load, is closed again once the code is chosen anew.
        setEditability(false);
        showNet(amountOf(jml_pencairan));
        setTag(1);
        // Must come before runChecks, which only ever disables the button. In the other order this
        // line could switch it back on after a failed check.
        bt_proses->setEnabled(flag_);
        // The teller hours are not tested on a change of code; the load and the exit from a
        // deduction pass true and do test them.
        runChecks(false);
        bt_batal->setText(QStringLiteral("Reset"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// ---------------------------------------------------------------- the loan

bool Tfr_TransaksiRealisasiKredit::groupsInForce() const
{
    // The start date is weighed against the loan's own disbursement date and not against today, so
    // the answer for a given loan does not change merely because a day passes. fillSlots and
    // jml_ass_motorExit both ask here and therefore choose their accounts by the same rule.
    const QDate start = loan::DeductionGroupsStart();
    return rules::DeductionGroupsInForce(GetParam(QStringLiteral("SETTING_NDK_AKTIF"), QStringLiteral("YA")), start,
                                         loan_.tgl_realisasi);
}

namespace {
// The loans a teller of the login's branch may disburse today: a status-0
// loan whatever its dates; a loan without status only on its own
// disbursement day; a credit line while it has something left to draw.
QString disbursableLoans()
{
    // Begins with "and" because it is appended to an existing condition. The picker and the typed
    // number share this text, so both admit the same loans. A credit line passes its draw
    // condition while the balance is below the limit: with a limit of 10,000,000 and a balance of
    // 4,000,000 it does, with a balance of 10,000,000 it does not. %1 is today's date and appears
    // twice.
    return QStringLiteral(" and debius<>1 and verifikasi=\"1\" and status<>2 and (status=0 or (status is null and "
                          "pokok_saldo_akhir=0 and tgl_realisasi=%1) or ((type_kredit=\"500\") and pokok_saldo_akhir < jml_pinjaman )) "
                          " and tgl_jatuh_tempo>=%1 and kode_kantor in (select kode_kantor from %2.app_kode_kantor where kode_cabang=%3)")
        .arg(SqlDate(SystemDate), DbName, QuotedStr(LoginKodeCabang));
}
}  // namespace

void Tfr_TransaksiRealisasiKredit::bt_search_rek_kreditClick()
{
    auto picker = std::make_unique<Tfr_DaftarKredit>(this);
    // The macro is part of the statement text and so has to be set before the query is opened.
    picker->MyQKredit.setMacro(QStringLiteral("WHERE2"), disbursableLoans());
    // Ticked: the list holds what may be disbursed (the box switches the
    // filter above off and on); a filter kept from an earlier use goes.
    DaftarKreditFilter.clear();
    picker->chk_filter->setChecked(true);
    if (!picker->MyQKredit.open()) {
        ShowMsg(2, picker->MyQKredit.errorText());
        return;
    }
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    // All five values are copied out first, because the picker and its query are destroyed before
    // the loan is loaded.
    const QString account = picker->MyQKredit.text(QStringLiteral("no_rekening"));
    const QString verified = picker->MyQKredit.text(QStringLiteral("verifikasi")).trimmed();
    const QString customer = picker->MyQKredit.text(QStringLiteral("nasabah_id"));
    const QString name = picker->MyQKredit.text(QStringLiteral("nama_nasabah"));
    const QString office = picker->MyQKredit.text(QStringLiteral("kode_kantor")).trimmed();
    picker.reset();
    loadAccount(account, verified, customer, name, office);
}

void Tfr_TransaksiRealisasiKredit::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    // Nothing typed, or the loan already loaded: nothing to check.
    if (account.isEmpty() || account == loan_.no_rekening)
        return;
    // Shared by both refusals below: the message comes first, then the focus goes back to the
    // number if the field is visible.
    auto refuse = [&](const QString& message) {
        ShowMsg(2, message);
        if (no_rekening->isVisible())
            no_rekening->setFocus();
    };
    try {
        // The typed number is checked as the picker's choice is: only a
        // loan the picker would list can be loaded.
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT no_rekening, verifikasi, nasabah_id, nama_nasabah, kode_kantor "
                                                               "FROM %1.vzent_browse_kredit WHERE no_rekening = :rek %2")
                                                    .arg(DbName, disbursableLoans()));
        // The typed number is bound as a parameter and does not become part of the statement text.
        q.bindValue(QStringLiteral("rek"), account);
        q.openOrThrow();
        if (q.isEmpty()) {
            // The empty result has two possible reasons, so a second count without the filter
            // tells an unknown number from a loan that exists but may not be disbursed now.
            const QString exists = GetSQLValue(
                QStringLiteral("SELECT COUNT(*) FROM %1.kredit WHERE no_rekening=%2").arg(DbName, QuotedStr(account)));
            refuse(exists == u"0" ? QStringLiteral("No Rekening tersebut tidak ada")
                                  : QStringLiteral("Nomor Rekening tersebut tidak dapat dicairkan...!"));
            return;
        }
        // The number is passed on as the database spells it, not as it was typed, so later
        // comparisons with the loan use the stored form.
        loadAccount(q.text(QStringLiteral("no_rekening")), q.text(QStringLiteral("verifikasi")).trimmed(),
                    q.text(QStringLiteral("nasabah_id")), q.text(QStringLiteral("nama_nasabah")),
                    q.text(QStringLiteral("kode_kantor")).trimmed());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiRealisasiKredit::loadAccount(const QString& account, const QString& verified, const QString& customer,
                                               const QString& name, const QString& office)
{
    try {
        // The refusals come in a fixed order and each one ends the load. The verification flag
        // arrives with the chosen row, so this one needs no query.
        if (verified != u"1") {
            ShowMsg(2, QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!"));
            return;
        }
        // Only the answer 0 lets the loan through. Any other answer, an empty one included, is
        // treated as written off.
        if (GetSQLValue(QStringLiteral("select debius as hasil from %1.kredit where no_rekening=%2").arg(DbName, QuotedStr(account)))
            != u"0") {
            ShowMsg(2, QStringLiteral("Nomor Rekening tersebut sudah di write off...!"));
            return;
        }
        // Every load starts without a held group: the hold of an earlier
        // loan's group must not reach this one.
        RealisasiBlokirGroup3.clear();
        // Office and branch are those of the loan, taken from the chosen row, not those of the
        // teller's login.
        RealisasiKodeKantor = office;
        RealisasiKodeCabang = GetBranchOfOffice(office);
        loan_ = loan::ReadDisbursementLoan(account);
        no_rekening->setText(account);
        nasabah_id->setText(customer);
        // A change to the customer's data that still waits for verification blocks the
        // disbursement, even when the loan itself is verified.
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah_update WHERE verifikasi=0 AND nasabah_id=%2")
                            .arg(DbName, QuotedStr(customer)))
            != u"0") {
            ShowMsg(2, QStringLiteral("Nasabah ID tersebut belum di verifikasi...!"));
            return;
        }
        // Principal already booked under my_kode_trans 100 means the loan has been paid out.
        // IFNULL turns "no rows" into 0, so a new loan passes; a sum of 5,000,000 stops it. Credit
        // lines are left out because they are drawn several times, and setting LOCK_KREDIT_LIVE to
        // anything but Y lifts the block.
        if (!Amount::fromText(GetSQLValue(QStringLiteral("select IFNULL(SUM(pokok),0) as hasil from %1.kretrans where "
                                                         "no_rekening=%2 and my_kode_trans=100")
                                              .arg(DbName, QuotedStr(account))))
                 .isZero()
            && loan_.found && loan_.type_kredit != u"500"
            && GetParam(QStringLiteral("LOCK_KREDIT_LIVE"), QStringLiteral("Y")) == u"Y") {
            ShowMsg(2, QStringLiteral("Maaf, Data sudah Go Live (Cair), dan tidak dapat ditransaksikan kembali...!"));
            return;
        }
        application_id->setText(loan_.application_id);
        if (loan_.application_id.isEmpty()) {
            // Both conditions must hold: the product named by the setting and collateral kind 8.
            // Such a loan gets tag 0 on the empty application field, and any other loan without a
            // number gets tag 1.
            const bool exempt = loan_.kode_produk == GetParam(QStringLiteral("KODE_PRODUK_PER25"), QStringLiteral("04"))
                && loan_.jenis_agunan == u"8";
            setTag(application_id, exempt ? 0 : 1);
            bt_search_memoAO->setEnabled(true);
        } else {
            setTag(application_id, 0);
            // A loan that already carries an application number keeps it, so the memo picker is
            // closed.
            bt_search_memoAO->setEnabled(false);
        }
        if (!CheckCustomerScans(customer))
            return;
        // Filled after the last refusal, since cb_kode_transaksiClick reads this field to learn
        // whether a loan is present.
        nm_nasabah->setText(name);
        setAmount(jml_pinjaman, loan_.jml_pinjaman);
        kd_typekredit->setText(loan_.type_kredit);
        // The type was set in code, so its name has to be fetched by calling the exit step
        // directly.
        kd_typekreditExit();
        tgl_pk->setDate(loan_.tgl_realisasi);
        tgl_realisasi->setDate(loan_.tgl_realisasi);
        RealisasiJatuhTempo = loan_.tgl_jatuh_tempo;
        const bool creditLine = loan_.type_kredit == u"500";
        // A credit line proposes what is left to draw: a limit of 10,000,000 with a balance of
        // 4,000,000 gives 6,000,000. Any other loan is paid out in full.
        setAmount(jml_pencairan, creditLine ? loan_.jml_pinjaman - loan_.pokok_saldo_akhir : loan_.jml_pinjaman);
        jml_pencairan->setReadOnly(!creditLine);
        // Maps role names to GL accounts for the loan's integration code. A role that is absent
        // gives an empty string, which later shows up as a missing account.
        roles_ = loan::ReadLoanIntegration(loan_.kode_integrasi);
        setAccount(no_rek_coa_d, nm_rek_coa_d, roles_.value(QStringLiteral("kode_perk_kredit")));
        const QString c = kd_transaksi->text().trimmed();
        // Under 110 the loan number is added in brackets after the customer's name; under 120 the
        // text ends with the name.
        keterangan->setText(c + QStringLiteral(" - ") + nm_transaksi->text() + QStringLiteral(" a.n. ") + name
                            + (c == u"110" ? QStringLiteral(" (") + account + u')' : QString()));
        // Needs loan_ from above, since the savings account on the credit side is read from it.
        showCodeSide();
        // Has to be true before fillSlots, which can only lower it. Without this line one loan
        // with a missing account would block each loan loaded after it.
        flag_ = true;
        fillSlots(roles_);
        // Comes after fillSlots because whether a field opens depends on the amount in it.
        setEditability(true);
        // Called directly because textChanged is not sent when a new amount has the same text as
        // the old one.
        showNet(amountOf(jml_pencairan));
        setTag(1);
        // Sets the button from the accounts first; runChecks may then take it away for the date,
        // the savings account or the teller hours.
        bt_proses->setEnabled(flag_);
        runChecks(true);
        bt_batal->setText(QStringLiteral("Reset"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiRealisasiKredit::fillSlots(const QHash<QString, QString>& roles)
{
    // The fee limits are compared with the whole loan amount, also when a credit line draws just a
    // part of it.
    const Amount plafond = loan_.jml_pinjaman;
    zdb::SqlQuery row(MainConnection(), StatementPrefix()
                                            + QStringLiteral("SELECT provisi, materai, premi, notariel, adm_lainnya, tabungan, potongan1, "
                                                             "potongan2, potongan3, potongan4, potongan5, potongan6, potongan7, potongan8, "
                                                             "potongan9, potongan10, potongan11, potongan12, biaya_transaksi FROM "
                                                             "%1.kredit WHERE no_rekening = :rek")
                                                  .arg(DbName));
    row.bindValue(QStringLiteral(":rek"), loan_.no_rekening);
    row.openOrThrow();
    // Writes one slot. The old account is cleared first, so nothing of the previous loan remains.
    // A zero amount needs no account and leaves flag_ alone. A positive amount needs one: a stamp
    // duty of 10,000 without an account for its role sets flag_ to false, and the process button
    // stays off.
    auto put = [&](Slot& s, Amount amount, const QString& account) {
        setAmount(s.amount, amount);
        s.account->clear();
        s.name->clear();
        if (amount > Amount()) {
            setAccount(s.account, s.name, account);
            if (IsBlank(account))
                flag_ = false;
        }
    };
    // Compulsory savings are credited to the liability account behind the loan's norek_tawab,
    // which is a different number from the payout account norek_tabungan.
    const QString tawabLiability = loan::SavingsLiabilityOf(loan_.norek_tawab);
    // Same order as the first six rows of kSlots, because the loop below pairs them by index.
    // Provision and administration choose between an income role and a second role by the size of
    // the loan; the others have one fixed source.
    const QString fixedAccounts[] = {
        rules::FeeAccount(plafond, threshold("KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI"), roles.value(QStringLiteral("kode_perk_pend_provisi")),
                          roles.value(QStringLiteral("kode_perk_provisi"))),
        roles.value(QStringLiteral("kode_perk_materai")),
        roles.value(QStringLiteral("kode_perk_premi")),
        roles.value(QStringLiteral("kode_perk_notariel")),
        rules::FeeAccount(plafond, threshold("KRE_BATAS_ADM_MASUK_PENDAPATAN_BI"),
                          roles.value(QStringLiteral("kode_perk_pend_adm_lainnya")), roles.value(QStringLiteral("kode_perk_adm_lainnya"))),
        tawabLiability};
    for (int i = 0; i < 6; ++i)
        put(deductionSlots[size_t(i)], row.amount(QString::fromLatin1(kSlots[i].loanColumn)), fixedAccounts[i]);
    // Decides where the twelve numbered deductions come from: caption, total and account from the
    // loan's deduction groups, or amounts from the loan row with accounts from the integration
    // roles.
    if (groupsInForce()) {
        const std::array<loan::DeductionGroup, 12> groups = loan::ReadDeductionGroups(loan_.no_rekening, loan_.kode_integrasi);
        for (int i = 0; i < 12; ++i) {
            Slot& s = deductionSlots[size_t(rules::SlotPotongan1 + i)];
            const loan::DeductionGroup& g = groups[size_t(i)];
            s.label->setText(g.caption);
            put(s, g.total, g.account);
            // Index 2 is the third group. Its hold flag is kept for the transaction only if the
            // group exists; loadAccount has emptied the value beforehand, so "not found" stays
            // empty.
            if (i == 2 && g.found)
                RealisasiBlokirGroup3 = g.is_blokir;
        }
    } else {
        for (int i = 0; i < 12; ++i) {
            const int slot = rules::SlotPotongan1 + i;
            // The captions are set again on this path as well, since an earlier loan may have left
            // the names of its groups on the labels.
            deductionSlots[size_t(slot)].label->setText(
                GetParam(QString::fromLatin1(kSlots[slot].caption), QString::fromLatin1(kSlots[slot].captionDefault)));
            // The slots count from 0 and the roles from 1: i = 0 takes kode_perk_potongan1 and i =
            // 11 takes kode_perk_potongan12.
            put(deductionSlots[size_t(slot)], row.amount(QString::fromLatin1(kSlots[slot].loanColumn)),
                roles.value(QStringLiteral("kode_perk_potongan%1").arg(i + 1)));
        }
    }
    const Amount cost = row.amount(QStringLiteral("biaya_transaksi"));
    setAmount(biaya.amount, cost);
    // Cleared whatever the cost is, so a loan without a transaction cost does not keep the
    // accounts of the one before.
    for (QLineEdit* e : {biaya.account, biaya.name, no_rek_titipan_biaya_transaksi, nm_rek_titipan_biaya_transaksi})
        e->clear();
    if (cost > Amount()) {
        // The transaction cost needs two accounts. This one is chosen by the size of the loan,
        // while the second, hidden one has a single fixed role.
        setAccount(biaya.account, biaya.name,
                   rules::FeeAccount(plafond, threshold("KRE_BATAS_BIAYA_MASUK_PENDAPATAN_BI"),
                                     roles.value(QStringLiteral("kode_perk_biaya_trans")),
                                     roles.value(QStringLiteral("kode_perk_biaya_trans_accru"))));
        setAccount(no_rek_titipan_biaya_transaksi, nm_rek_titipan_biaya_transaksi,
                   roles.value(QStringLiteral("kode_perk_titipan_biaya_trans")));
        // One missing account of the two is enough to hold back the transaction.
        if (IsBlank(biaya.account->text()) || IsBlank(no_rek_titipan_biaya_transaksi->text()))
            flag_ = false;
    }
}

void Tfr_TransaksiRealisasiKredit::setEditability(bool onLoad)
{
    const QString type = kd_typekredit->text().trimmed();
    QList<QLineEdit*> amounts;
    for (const Slot& s : deductionSlots)
        amounts << s.amount;
    amounts << biaya.amount;
    // An amount opens only on a credit line and only if it is above zero. On a type-500 loan a
    // notary fee of 150,000 can be changed, but a deduction of 0 stays closed, so no new deduction
    // can be added here. The loop first closes everything else, and the exception below must
    // therefore come after it.
    for (QLineEdit* e : amounts)
        e->setReadOnly(!(type == u"500" && amountOf(e) > Amount()));
    // A type-300 loan keeps its compulsory savings open on load.
    if (onLoad && type == u"300" && amountOf(jml_tab_wajib) > Amount())
        jml_tab_wajib->setReadOnly(false);
}

void Tfr_TransaksiRealisasiKredit::showNet(Amount base)
{
    // Starts at zero and adds the eighteen slots. The transaction cost is not among them and so
    // does not lower the net.
    Amount total;
    for (const Slot& s : deductionSlots)
        total += amountOf(s.amount);
    // Drawing 10,000,000 with deductions of 200,000 and 50,000 shows 9,750,000.
    setAmount(jml_diterima, base - total);
}

void Tfr_TransaksiRealisasiKredit::jml_pencairanChange()
{
    // The net is always the amount drawn less the deductions, a credit
    // line's partial draw included.
    showNet(amountOf(jml_pencairan));
}

bool Tfr_TransaksiRealisasiKredit::accountsComplete() const
{
    // Collected from the controls rather than from loan_, so the verdict covers the amounts as the
    // teller has left them.
    rules::Deductions d;
    for (int i = 0; i < rules::DeductionCount; ++i)
        d[size_t(i)] = {deductionSlots[size_t(i)].label->text(), amountOf(deductionSlots[size_t(i)].amount), deductionSlots[size_t(i)].account->text()};
    return rules::AccountsComplete(d, amountOf(biaya.amount), biaya.account->text(), no_rek_titipan_biaya_transaksi->text());
}

void Tfr_TransaksiRealisasiKredit::runChecks(bool closingTime)
{
    // The tests do not stop at the first failure; each shows its own message, and several can
    // follow one another. Credit lines skip the date test because they are drawn on days after
    // their disbursement date.
    if (kd_typekredit->text().trimmed() != u"500" && tgl_realisasi->date() != SystemDate) {
        ShowMsg(2, QStringLiteral("Maaf, Tanggal dropping tidak sama dengan tanggal hari ini...!"));
        bt_proses->setEnabled(false);
    }
    // The savings account is needed for two separate reasons: as the target of a 110 payout, or
    // because a compulsory savings amount is being withheld.
    if ((kd_transaksi->text().trimmed() == u"110" || amountOf(jml_tab_wajib) > Amount()) && IsBlank(no_rek_tab->text())) {
        ShowMsg(2, QStringLiteral("No. rekening tabungan belum didefinisikan...!"));
        bt_proses->setEnabled(false);
    }
    // Reports what fillSlots, accountsComplete or the deduction exit found earlier; the accounts
    // are not tested again here.
    if (!flag_) {
        ShowMsg(2, QStringLiteral("Maaf, Kode Perkiraan ada yang belum didefinisikan...!"));
        bt_proses->setEnabled(false);
    }
    // The flag is tested first, so CheckTellerHours is not called at all when the caller passes
    // false.
    if (closingTime && !CheckTellerHours(SystemDate))
        bt_proses->setEnabled(false);
}

void Tfr_TransaksiRealisasiKredit::jml_ass_motorExit()
{
    try {
        // Reads the integration code by the number shown on the screen, so the roles used below
        // are fresh from the database and roles_ is left as the load set it.
        const QString kode_integrasi = GetSQLValue(QStringLiteral("select kode_integrasi as hasil from %1.kredit where no_rekening=%2")
                                                       .arg(DbName, QuotedStr(no_rekening->text().trimmed())));
        const QHash<QString, QString> roles = loan::ReadLoanIntegration(kode_integrasi);
        flag_ = true;
        // While the deduction groups are in force the numbered deductions
        // keep their groups' accounts.
        std::array<loan::DeductionGroup, 12> groups{};
        // Without a loaded loan there are no groups to ask for. In that case the array stays empty
        // and is not read, because the choice of account below tests inForce as well.
        const bool inForce = loan_.found && groupsInForce();
        if (inForce)
            groups = loan::ReadDeductionGroups(loan_.no_rekening, loan_.kode_integrasi);
        for (int i = 0; i < 12; ++i) {
            Slot& s = deductionSlots[size_t(rules::SlotPotongan1 + i)];
            // Slots at zero are skipped, as they need no account.
            if (amountOf(s.amount) <= Amount())
                continue;
            // Uses the same source as fillSlots, so editing an amount does not move a deduction
            // from its group's account to the integration account.
            setAccount(s.account, s.name,
                       inForce ? groups[size_t(i)].account : roles.value(QStringLiteral("kode_perk_potongan%1").arg(i + 1)));
            if (IsBlank(s.account->text()))
                flag_ = false;
        }
        if (amountOf(biaya.amount) > Amount()) {
            // Takes the loan amount from the screen field, which loadAccount filled from the same
            // jml_pinjaman that fillSlots uses as its limit.
            setAccount(biaya.account, biaya.name,
                       rules::FeeAccount(amountOf(jml_pinjaman), threshold("KRE_BATAS_BIAYA_MASUK_PENDAPATAN_BI"),
                                         roles.value(QStringLiteral("kode_perk_biaya_trans")),
                                         roles.value(QStringLiteral("kode_perk_biaya_trans_accru"))));
            setAccount(no_rek_titipan_biaya_transaksi, nm_rek_titipan_biaya_transaksi,
                       roles.value(QStringLiteral("kode_perk_titipan_biaya_trans")));
            if (IsBlank(biaya.account->text()) || IsBlank(no_rek_titipan_biaya_transaksi->text()))
                flag_ = false;
        }
        // As in loadAccount, the button is set from flag_ before runChecks, which can then only
        // disable it.
        bt_proses->setEnabled(flag_);
        runChecks(true);
        bt_batal->setText(QStringLiteral("Reset"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// ---------------------------------------------------------------- GL account and memo

void Tfr_TransaksiRealisasiKredit::bt_search_rek_coaClick()
{
    if (loandesk::PickLoanGLAccount(this, no_rek_coa, nm_rek_coa))
        setTag(1);
}

void Tfr_TransaksiRealisasiKredit::no_rek_coaExit()
{
    const QString account = no_rek_coa->text().trimmed();
    // An empty field is not an error on exit, so the teller can leave it and use the picker
    // instead.
    if (account.isEmpty())
        return;
    try {
        // Returns no value when the account is not accepted. The name field is then left as it was
        // and the focus goes back.
        const auto name = loandesk::LoanGLAccountName(account, false);
        if (!name) {
            if (isVisible())
                no_rek_coa->setFocus();
            return;
        }
        nm_rek_coa->setText(*name);
        setTag(1);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiRealisasiKredit::bt_search_memoAOClick()
{
    auto picker = std::make_unique<Tfr_DaftarMemoAO>(this);
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    // Writes the chosen number into a field the teller can't type in. loadAccount opens this
    // button for loans that came without an application number.
    application_id->setText(picker->MyQMemo.text(QStringLiteral("no_aplikasi")));
    setTag(1);
}
