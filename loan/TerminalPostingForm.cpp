/*
 * Runs a loan posting screen whose form name, captions and interest field are chosen by the
 * constructor's arguments. A typed or picked account passes eligibleLoan(); showLoan() then fills
 * loan_ and the fields, has proposeAmounts() suggest the payment and enables Save. Saving ends in
 * saved(), which either leaves the form open for another try or closes it. The tag tells the
 * state: 0 empty, 1 loan shown, 2 booked. resetScreen() leads back to the empty state and also
 * runs before each loan is shown.
 */
#include "loan/TerminalPostingForm.h"

#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/GridSettings.h"
#include "ledger/rules/JournalRules.h"
#include "loan/LoanDeskSteps.h"
#include "loan/DaftarRiwayatKredit.h"
#include "loan/rules/TerminalStates.h"
#include "loan/LoanAccountGroup.h"
#include "savings/SavingsWidgets.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

namespace rules = loan::rules;
using savingsui::AmountEdit;
using savingsui::AmountOf;
using savingsui::SetAmount;
using savingsui::ShownEdit;

namespace {

// Amount fields of one group in a column of rows.
void figures(QGroupBox* box, std::initializer_list<std::pair<QLineEdit**, const char*>> fields, const char* stem)
{
    auto* form = new QFormLayout(box);
    // `field` is the address of one of the form's member pointers, so the editor made here is
    // stored in that member.
    for (const auto& [field, part] : fields) {
        const QString caption = QString::fromLatin1(part);
        // The object name is the stem plus the caption in lower case: "jml_tunggakan_" and "Pokok"
        // give "jml_tunggakan_pokok". Changing a caption therefore renames the field as well.
        const QByteArray name = QByteArray(stem) + QByteArray(part).toLower();
        *field = AmountEdit(box, name.constData(), caption);
        (*field)->setReadOnly(true);
        form->addRow(caption, *field);
    }
}

}  // namespace

// Builds, lays out and connects the controls and only then calls FormCreate(), because
// resetScreen() writes to them and needs them to exist.
TerminalPostingForm::TerminalPostingForm(const char* formName, const QString& caption, const QString& totalCaption,
                                         bool withInterest, QWidget* parent)
    : LoanPostingForm(parent, QString::fromLatin1(formName))
{
    setObjectName(QString::fromLatin1(formName));
    setWindowTitle(caption);

    account_ = MakeLoanAccountGroup(this);
    // These members point at the same widgets as account_, so ShowLoanAccount(account_, ...) in
    // showLoan() and the code that uses the members work on the same fields.
    grp_data_rekening = account_.box;
    no_rekening = account_.no_rekening;
    bt_search_rek = account_.bt_search_rek;
    nm_produk = account_.nm_produk;
    nasabah_id = account_.nasabah_id;
    nm_nasabah = account_.nm_nasabah;
    alamat_nasabah = account_.alamat_nasabah;
    jml_pinjaman = account_.jml_pinjaman;
    jml_angsuran = account_.jml_angsuran;
    type_kredit = account_.type_kredit;
    tgl_realisasi = account_.tgl_realisasi;
    tgl_jt_tempo = account_.tgl_jt_tempo;
    jml_sisa_pinjaman = account_.jml_sisa_pinjaman;
    lbl_group3 = account_.lbl_group3;
    nm_group3 = account_.nm_group3;

    grp_tunggakan = new QGroupBox(QStringLiteral("Tunggakan"), this);
    grp_tunggakan->setObjectName(QStringLiteral("grp_tunggakan"));
    figures(grp_tunggakan,
            {{&jml_tunggakan_pokok, "Pokok"}, {&jml_tunggakan_bunga, "Bunga"}, {&jml_tunggakan_denda, "Denda"},
             {&jml_tunggakan_adm, "Adm"}},
            "jml_tunggakan_");
    grp_tagihan = new QGroupBox(QStringLiteral("Tagihan"), this);
    grp_tagihan->setObjectName(QStringLiteral("grp_tagihan"));
    figures(grp_tagihan,
            {{&jml_tagihan_pokok, "Pokok"}, {&jml_tagihan_bunga, "Bunga"}, {&jml_tagihan_denda, "Denda"},
             {&jml_tagihan_adm, "Adm"}},
            "jml_tagihan_");
    grp_info_pelunasan = new QGroupBox(QStringLiteral("Info Pelunasan"), this);
    grp_info_pelunasan->setObjectName(QStringLiteral("grp_info_pelunasan"));
    figures(grp_info_pelunasan, {{&jml_pelunasan_pokok, "Pokok"}, {&jml_pelunasan_bunga, "Bunga"}}, "jml_pelunasan_");

    grp_setoran = new QGroupBox(QStringLiteral("Jumlah Setoran"), this);
    grp_setoran->setObjectName(QStringLiteral("grp_setoran"));
    jml_setoran_all = AmountEdit(grp_setoran, "jml_setoran_all", QStringLiteral("Jumlah Setoran"));
    jml_setelah_transaksi = AmountEdit(grp_setoran, "jml_setelah_transaksi", QStringLiteral("Sisa Pokok Setelah Transaksi"));
    jml_setelah_transaksi->setReadOnly(true);
    auto* payment = new QHBoxLayout(grp_setoran);
    payment->addWidget(new QLabel(totalCaption, grp_setoran));
    payment->addWidget(jml_setoran_all, 2);
    payment->addWidget(new QLabel(QStringLiteral("Sisa Pokok"), grp_setoran));
    payment->addWidget(jml_setelah_transaksi, 1);

    grp_rincian_transaksi = new QGroupBox(QStringLiteral("Rincian Transaksi"), this);
    grp_rincian_transaksi->setObjectName(QStringLiteral("grp_rincian_transaksi"));
    QWidget* d = grp_rincian_transaksi;
    tgl_transaksi = savingsui::ShownDate(d, "tgl_transaksi");
    no_kwitansi = new QLineEdit(d);
    no_kwitansi->setObjectName(QStringLiteral("no_kwitansi"));
    no_kwitansi->setToolTip(QStringLiteral("No. Kuitansi"));
    no_kwitansi->setMaxLength(50);
    angsuran_ke = new QSpinBox(d);
    angsuran_ke->setObjectName(QStringLiteral("angsuran_ke"));
    angsuran_ke->setRange(0, 0);
    jml_setor_pokok = AmountEdit(d, "jml_setor_pokok", QStringLiteral("Pokok"));
    // Without interest no editor is made, so code that uses jml_setor_bunga has to test the
    // pointer first, as resetScreen() does.
    if (withInterest)
        jml_setor_bunga = AmountEdit(d, "jml_setor_bunga", QStringLiteral("Bunga"));
    cb_kolek = new QComboBox(d);
    cb_kolek->setObjectName(QStringLiteral("cb_kolek"));
    cb_kolek->addItems(rules::KolekItems);
    keterangan = new QLineEdit(d);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setMaxLength(250);
    auto* detail = new QGridLayout(d);
    const std::pair<const char*, QWidget*> left[] = {
        {"Tgl Transaksi", tgl_transaksi}, {"No. Kuitansi", no_kwitansi}, {"Angsuran Ke", angsuran_ke}};
    const std::pair<const char*, QWidget*> right[] = {
        {"Pokok", jml_setor_pokok}, {"Kolektibilitas", cb_kolek}, {"Keterangan", keterangan}};
    int r = 0;
    for (const auto& [caption, w] : left) {
        detail->addWidget(new QLabel(QString::fromLatin1(caption), d), r, 0);
        detail->addWidget(w, r++, 1);
    }
    // Back to row 0, so the second list fills columns 2 and 3 beside the first. The label must be
    // added before the editor, because adding the editor steps r to the next row.
    r = 0;
    for (const auto& [caption, w] : right) {
        detail->addWidget(new QLabel(QString::fromLatin1(caption), d), r, 2);
        detail->addWidget(w, r++, 3);
    }
    detail->setColumnStretch(1, 1);
    detail->setColumnStretch(3, 2);

    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset Form"));
    bt_riwayat = ScreenButton(this, "bt_riwayat", QStringLiteral("Riwayat Kredit"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Keluar"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_reset);
    buttons->addWidget(bt_riwayat);
    buttons->addStretch(1);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);

    auto* row = new QHBoxLayout;
    row->addWidget(grp_tunggakan);
    row->addWidget(grp_tagihan);
    row->addWidget(grp_info_pelunasan);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grp_data_rekening);
    layout->addLayout(row);
    layout->addWidget(grp_setoran);
    layout->addWidget(grp_rincian_transaksi);
    layout->addLayout(buttons);
    layout->setSpacing(4);
    layout->setContentsMargins(8, 6, 8, 6);
    // Runs after the boxes have their layouts, and reaches nested boxes too because findChildren()
    // searches the whole tree. A box without a layout is skipped.
    for (QGroupBox* box : findChildren<QGroupBox*>())
        if (QLayout* inner = box->layout()) {
            inner->setSpacing(3);
            inner->setContentsMargins(6, 3, 6, 3);
        }

    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(bt_search_rek, &QToolButton::clicked, this, &TerminalPostingForm::bt_search_rekClick);
    connect(bt_reset, &QPushButton::clicked, this, &TerminalPostingForm::bt_resetClick);
    connect(bt_riwayat, &QPushButton::clicked, this, &TerminalPostingForm::bt_riwayatClick);
    connect(bt_save, &QPushButton::clicked, this, &TerminalPostingForm::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &TerminalPostingForm::bt_cancelClick);
    resize(900, 560);
    FormCreate();
}

// The fields that resetScreen() sets to zero; a new amount field needs an entry here to be cleared
// with the rest. jml_setor_bunga is left out because it may not exist.
QList<QLineEdit*> TerminalPostingForm::amountFields() const
{
    return {jml_pinjaman,        jml_sisa_pinjaman,   jml_tunggakan_pokok, jml_tunggakan_bunga,   jml_tunggakan_denda,
            jml_tunggakan_adm,   jml_tagihan_pokok,   jml_tagihan_bunga,   jml_tagihan_denda,     jml_tagihan_adm,
            jml_pelunasan_pokok, jml_pelunasan_bunga, jml_setoran_all,     jml_setelah_transaksi, jml_setor_pokok};
}

void TerminalPostingForm::setGroupsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{grp_data_rekening, grp_tunggakan, grp_tagihan, grp_info_pelunasan,
                                                      grp_setoran, grp_rincian_transaksi})
        w->setEnabled(enabled);
}

void TerminalPostingForm::FormCreate()
{
    Tfr_template::FormCreate();
    if (!grp_rincian_transaksi)
        return;  // the base constructor's run, before the controls exist
    resetScreen();
}

// Also runs just before a new loan is shown, so that figures and titles of the previous one do not
// remain beside it.
void TerminalPostingForm::resetScreen()
{
    setGroupsEnabled(true);
    bt_riwayat->setEnabled(false);
    bt_save->setEnabled(false);
    clearPosting(lbl_group3, {}, {tgl_realisasi, tgl_jt_tempo, tgl_transaksi}, tgl_transaksi);
    for (QLineEdit* e : amountFields())
        SetAmount(e, Amount());
    if (jml_setor_bunga)
        SetAmount(jml_setor_bunga, Amount());
    angsuran_ke->setRange(0, 0);
    angsuran_ke->setValue(0);
    cb_kolek->setCurrentIndex(0);
    // showLoan() replaces both titles with captions from the bill calculation, so the plain ones
    // are restored here.
    grp_tunggakan->setTitle(QStringLiteral("Tunggakan"));
    grp_tagihan->setTitle(QStringLiteral("Tagihan"));
    // Emptying loan_ also lets the same account be loaded again, since no_rekeningExit() skips a
    // number equal to loan_.no_rekening.
    loan_ = loan::PaymentLoan{};
    proposeOwnReceipt(no_kwitansi);
    setTag(0);
}

// ---------------------------------------------------------------- the loan

void TerminalPostingForm::sameDayWarning()
{
    // sameDayRows() must give a bare SQL condition, as the joining "AND " is added here.
    loandesk::WarnPaidToday(loan_.no_rekening, SystemDate, QStringLiteral("AND ") + sameDayRows());
}

// Leaving the field has three outcomes: an empty number clears the screen, the number already
// shown changes nothing, so amounts typed so far stay, and another number is checked and loaded.
void TerminalPostingForm::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    try {
        if (account.isEmpty()) {
            resetScreen();
            if (isVisible())
                no_kwitansi->setFocus();
            return;
        }
        if (account == loan_.no_rekening)
            return;  // the loan shown already
        if (const auto l = eligibleLoan(account, [this](const rules::TerminalFlags& f) { return loanRefusal(f); }, no_rekening))
            showLoan(*l);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Unlike the typed path, this one has no test for the loan already shown, so picking the same loan
// reads it afresh and fills the screen again.
void TerminalPostingForm::bt_search_rekClick()
{
    const auto account = pickedAccount(pickerCondition());
    if (!account)
        return;
    try {
        // The loan as it stands now: another workstation may have written
        // it off since the list was read.
        if (const auto l = eligibleLoan(*account, [this](const rules::TerminalFlags& f) { return loanRefusal(f); }, nullptr))
            showLoan(*l);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// `l` must not refer to loan_, because resetScreen() empties loan_ before it is filled from `l`;
// both callers pass a loan of their own. Resetting first also means Save stays disabled while the
// reads below run.
void TerminalPostingForm::showLoan(const loan::PaymentLoan& l)
{
    resetScreen();
    if (isVisible())
        no_kwitansi->setFocus();
    loan_ = l;
    ShowLoanAccount(account_, l);
    SetAmount(jml_pelunasan_pokok, l.pokok_saldo_akhir);
    const int kolek = GetSQLValue(QStringLiteral("SELECT %1.get_kolek_bi(%2, %3) AS hasil")
                                      .arg(DbName, QuotedStr(l.no_rekening), SqlDate(tgl_transaksi->date())))
                          .toInt();
    cb_kolek->setCurrentIndex(rules::KolekIndex(kolek));
    const QString principal = principalAccount(l);
    jml_setor_pokok->setToolTip(QStringLiteral("Kode Perkiraan : ") + principal + QStringLiteral(" - ") + AccountName(principal));
    // One calculation over the loan's bills and payments yields the figures of both groups
    // together with their captions, so titles and amounts always match.
    const rules::ArrearsAndBill bills =
        rules::ComputeArrearsAndBill(loan::ReadBillsAndPayments(l.no_rekening), tgl_transaksi->date(), l.tgl_realisasi);
    grp_tunggakan->setTitle(bills.tunggakanCaption);
    grp_tagihan->setTitle(bills.tagihanCaption);
    SetAmount(jml_tunggakan_pokok, bills.tunggakan.pokok);
    SetAmount(jml_tunggakan_bunga, bills.tunggakan.bunga);
    SetAmount(jml_tunggakan_denda, bills.tunggakan.denda);
    SetAmount(jml_tunggakan_adm, bills.tunggakan.adm);
    SetAmount(jml_tagihan_pokok, bills.tagihan.pokok);
    SetAmount(jml_tagihan_bunga, bills.tagihan.bunga);
    SetAmount(jml_tagihan_denda, bills.tagihan.denda);
    SetAmount(jml_tagihan_adm, bills.tagihan.adm);
    // Must come before setValue() below: a spin box clamps to its range, so instalment 7 of 24
    // would become 0 under the reset range of 0 to 0. std::max keeps a negative term from giving
    // an upper bound below 0.
    angsuran_ke->setRange(0, std::max(0, int(l.jml_angsuran)));
    proposeAmounts(l, bills);
    tgl_transaksi->setDate(SystemDate);
    angsuran_ke->setValue(GetSQLValue(QStringLiteral("SELECT %1.get_next_angsuran(%2, %3) AS hasil")
                                          .arg(DbName, QuotedStr(l.no_rekening), SqlDate(SystemDate)))
                              .toInt());
    // Reached only when the reads above succeeded. An exception on the way leaves the tag at 0 and
    // Save disabled, as resetScreen() set them.
    setTag(1);
    bt_riwayat->setEnabled(true);
    bt_save->setEnabled(true);
    sameDayWarning();
}

// ---------------------------------------------------------------- save

void TerminalPostingForm::bt_resetClick()
{
    if (resetAllowed())
        FormCreate();
}

void TerminalPostingForm::bt_saveClick()
{
    // The last press's outcome is not known: ask the server again, and send
    // the same posting again only when it was not booked.
    if (save_.pending()) {
        saved(save_.resume());
        return;
    }
    if (!loan_.found)
        return;
    save();
}

// The id is kept in a member before sending, because the outcome may become known only at a later
// press, when bt_saveClick() calls saved() without it.
void TerminalPostingForm::runSave(const QStringList& script, qint64 settlementId)
{
    savingSettlementId_ = settlementId;
    saved(runPostingSave(script));
}

// Common end of a first send and a resumed one. When leftUnbooked() returns true the form stays
// open and lastSettlementId_ keeps its old value, so that member takes an id only once the posting
// is booked.
void TerminalPostingForm::saved(SaveOutcome outcome)
{
    if (leftUnbooked(outcome, bt_save, [this] { setGroupsEnabled(true); }))
        return;
    lastSettlementId_ = savingSettlementId_;
    // Set before accept(), so code that runs on closing already sees the booked state.
    setTag(2);
    accept();
}
