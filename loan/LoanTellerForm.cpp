/*
 * Builds the controls that the teller screens of a loan share and runs the steps behind them. The
 * make functions have to create the controls first, because connectSharedSteps and the helpers use
 * the widget pointers directly. The entered values stay in the widgets: the code chosen from
 * fillCodes' list steers checkCard, and showLoanFacts and checkHours work with the date shown in
 * tgl_transaksi, so that date must be set before them. no_bssExit and showGLAccount turn a
 * database error into a message, while fillCodes and checkCard let it through to their caller.
 */
#include "loan/LoanTellerForm.h"

#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/PreviewKTPTTD.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "loan/DaftarRiwayatKredit.h"
#include "loan/LoanAccountGroup.h"
#include "loan/LoanDeskSteps.h"
#include "loan/rules/PaymentPosting.h"
#include "platform/db/SqlQuery.h"
#include "savings/SavingsWidgets.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

using savingsui::AmountEdit;
using savingsui::ShownEdit;

// Creates no controls; the widget pointers are usable only after the matching make function has
// run.
LoanTellerForm::LoanTellerForm(QWidget* parent, const QString& formName) : LoanPostingForm(parent, formName) {}

// ---------------------------------------------------------------- controls

void LoanTellerForm::makeCodeGroup()
{
    // The combo box stays empty until fillCodes runs; until then code() and codeTob() return empty
    // text.
    grp_jenis_transaksi = new QGroupBox(QStringLiteral("Jenis Transaksi"), this);
    grp_jenis_transaksi->setObjectName(QStringLiteral("grp_jenis_transaksi"));
    cb_kode_transaksi = new QComboBox(grp_jenis_transaksi);
    cb_kode_transaksi->setObjectName(QStringLiteral("cb_kode_transaksi"));
    cb_kode_transaksi->setToolTip(QStringLiteral("Kode Transaksi"));
    setTag(cb_kode_transaksi, 1);
    (new QHBoxLayout(grp_jenis_transaksi))->addWidget(cb_kode_transaksi);
}

// Creates the loan's display fields without placing them: the group box gets no layout here, so
// the caller has to add one. The fields are filled later by showLoanFacts.
void LoanTellerForm::makeAccountFields()
{
    grp_data_rekening = new QGroupBox(QStringLiteral("Data Rekening"), this);
    grp_data_rekening->setObjectName(QStringLiteral("grp_data_rekening"));
    QWidget* a = grp_data_rekening;
    no_rekening = new QLineEdit(a);
    no_rekening->setObjectName(QStringLiteral("no_rekening"));
    no_rekening->setToolTip(QStringLiteral("No Rekening"));
    no_rekening->setMaxLength(25);
    setTag(no_rekening, 1);
    bt_search_rek = savingsui::PickButton(a, "bt_search_rek");
    nm_produk = ShownEdit(a, "nm_produk");
    nasabah_id = ShownEdit(a, "nasabah_id");
    nm_nasabah = ShownEdit(a, "nm_nasabah");
    alamat_nasabah = ShownEdit(a, "alamat_nasabah");
    bt_foto_ttd = ScreenButton(a, "bt_foto_ttd", QStringLiteral("Photo dan TTD"));
    jml_pinjaman = AmountEdit(a, "jml_pinjaman");
    jml_pinjaman->setReadOnly(true);
    jml_angsuran = ShownEdit(a, "jml_angsuran");
    type_kredit = ShownEdit(a, "type_kredit");
    tgl_realisasi = savingsui::ShownDate(a, "tgl_realisasi");
    tgl_jt_tempo = savingsui::ShownDate(a, "tgl_jt_tempo");
    jml_sisa_pinjaman = AmountEdit(a, "jml_sisa_pinjaman");
    jml_sisa_pinjaman->setReadOnly(true);
    Label1 = new QLabel(QStringLiteral("Kre Kode Group 3"), a);
    Label1->setObjectName(QStringLiteral("Label1"));
    master_nm_group3 = ShownEdit(a, "master_nm_group3");
}

// `g` is the container the caller wants the field in, and the caller also places it there. The
// number typed here is judged by checkCard when the field is left.
void LoanTellerForm::makeCardNumber(QWidget* g)
{
    no_bss = new QLineEdit(g);
    no_bss->setObjectName(QStringLiteral("no_bss"));
    no_bss->setToolTip(QStringLiteral("No. BSS"));
    no_bss->setMaxLength(25);
    AcceptDigitsOnly(no_bss);
}

// The field holds the collector as one text, which checkCard writes as code, " - " and
// description, and which bt_group3Click hands to the picker as the current choice.
void LoanTellerForm::makeCollector(QWidget* g)
{
    nm_group3 = ShownEdit(g, "nm_group3", QStringLiteral("Kolektor"));
    KeepUpperCase(nm_group3);
    bt_group3 = savingsui::PickButton(g, "bt_group3");
}

// The order of the items carries meaning: showLoanFacts selects by position, class 1 being the
// first item and class 5 the last. An item added or moved here would show a wrong class. The box
// is disabled because the class comes from the database, not from the teller.
void LoanTellerForm::makeKolek(QWidget* g)
{
    cb_kolek = new QComboBox(g);
    cb_kolek->setObjectName(QStringLiteral("cb_kolek"));
    cb_kolek->addItems({QStringLiteral("L"), QStringLiteral("DPK"), QStringLiteral("KL"), QStringLiteral("D"), QStringLiteral("M")});
    cb_kolek->setEnabled(false);
}

// The outer panel has no margins of its own, so the group box sits flush in the form, and showing
// or hiding panel_coa takes the whole group with it. The stretch of 1 gives the spare width to the
// account's name.
void LoanTellerForm::makeCoaPanel()
{
    panel_coa = new QWidget(this);
    panel_coa->setObjectName(QStringLiteral("panel_coa"));
    grp_rek_coa = new QGroupBox(QStringLiteral("Kode Perkiraan (COA)"), panel_coa);
    grp_rek_coa->setObjectName(QStringLiteral("grp_rek_coa"));
    no_rek_coa = new QLineEdit(grp_rek_coa);
    no_rek_coa->setObjectName(QStringLiteral("no_rek_coa"));
    no_rek_coa->setToolTip(QStringLiteral("Kode Perkiraan"));
    no_rek_coa->setMaxLength(20);
    nm_rek_coa = ShownEdit(grp_rek_coa, "nm_rek_coa");
    bt_search_rek_coa = savingsui::PickButton(grp_rek_coa, "bt_search_rek_coa");
    auto* coa = new QHBoxLayout(grp_rek_coa);
    coa->addWidget(no_rek_coa);
    coa->addWidget(bt_search_rek_coa);
    coa->addWidget(nm_rek_coa, 1);
    auto* coaPanel = new QVBoxLayout(panel_coa);
    coaPanel->setContentsMargins(0, 0, 0, 0);
    coaPanel->addWidget(grp_rek_coa);
}

// Returns the balance's caption because no member keeps it; the caller needs it for
// showSavingsBalance, which must hide the caption together with the amount.
QLabel* LoanTellerForm::makeSavingsPanel()
{
    panel_tabungan = new QWidget(this);
    panel_tabungan->setObjectName(QStringLiteral("panel_tabungan"));
    grp_rek_tujuan = new QGroupBox(QStringLiteral("OB Dari Rekening Tabungan"), panel_tabungan);
    grp_rek_tujuan->setObjectName(QStringLiteral("grp_rek_tujuan"));
    no_rek_sumber_tujuan = new QLineEdit(grp_rek_tujuan);
    no_rek_sumber_tujuan->setObjectName(QStringLiteral("no_rek_sumber_tujuan"));
    no_rek_sumber_tujuan->setToolTip(QStringLiteral("No Rekening Tabungan"));
    no_rek_sumber_tujuan->setMaxLength(25);
    nm_rek_sumber_tujuan = ShownEdit(grp_rek_tujuan, "nm_rek_sumber_tujuan");
    bt_search_rek_sumber_tujuan = savingsui::PickButton(grp_rek_tujuan, "bt_search_rek_sumber_tujuan");
    jml_saldo_simpanan = AmountEdit(grp_rek_tujuan, "jml_saldo_simpanan");
    jml_saldo_simpanan->setReadOnly(true);
    auto* caption = new QLabel(QStringLiteral("Saldo Simpanan"), grp_rek_tujuan);
    auto* savingsRow = new QHBoxLayout(grp_rek_tujuan);
    savingsRow->addWidget(no_rek_sumber_tujuan);
    savingsRow->addWidget(bt_search_rek_sumber_tujuan);
    savingsRow->addWidget(nm_rek_sumber_tujuan, 1);
    savingsRow->addWidget(caption);
    savingsRow->addWidget(jml_saldo_simpanan);
    auto* savingsPanel = new QVBoxLayout(panel_tabungan);
    savingsPanel->setContentsMargins(0, 0, 0, 0);
    savingsPanel->addWidget(grp_rek_tujuan);
    return caption;
}

// Of these four buttons connectSharedSteps connects just bt_cancel; the clicks of the other three
// are left to the concrete form. checkHours needs bt_save to exist.
void LoanTellerForm::makePrintAndSaveButtons()
{
    bt_print_bsa = ScreenButton(this, "bt_print_bsa", QStringLiteral("Cetak"));
    bt_print_bsa->setToolTip(QStringLiteral("Cetak BSA"));
    bt_validasi = ScreenButton(this, "bt_validasi", QStringLiteral("Validasi"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Keluar"));
}

// Call this after all group boxes have their layouts: a box created later, or one still without a
// layout, keeps the default spacing. findChildren searches at every depth, so the boxes inside
// panel_coa and panel_tabungan are covered as well.
void LoanTellerForm::tighten(QVBoxLayout* layout)
{
    layout->setSpacing(4);
    layout->setContentsMargins(8, 6, 8, 6);
    for (QGroupBox* box : findChildren<QGroupBox*>())
        if (QLayout* inner = box->layout()) {
            inner->setSpacing(3);
            inner->setContentsMargins(6, 3, 6, 3);
        }
}

// Needs no_bss, bt_group3, no_rek_sumber_tujuan, bt_riwayat, bt_foto_ttd and bt_cancel to exist.
// bt_riwayat comes from none of the make functions above, so the form must set it itself
// beforehand. Call it once: a second call would connect the clicks again and run each click
// handler twice.
void LoanTellerForm::connectSharedSteps()
{
    OnExit(no_bss, [this] { no_bssExit(); });
    connect(bt_group3, &QToolButton::clicked, this, &LoanTellerForm::bt_group3Click);
    OnExit(no_rek_sumber_tujuan, [this] { no_rek_sumber_tujuanExit(); });
    connect(bt_riwayat, &QPushButton::clicked, this, &LoanTellerForm::bt_riwayatClick);
    connect(bt_foto_ttd, &QPushButton::clicked, this, &LoanTellerForm::bt_foto_ttdClick);
    connect(bt_cancel, &QPushButton::clicked, this, &LoanTellerForm::bt_cancelClick);
}

// ---------------------------------------------------------------- helpers

void LoanTellerForm::fillCodes(const QStringList& codes, const QString& fallback)
{
    // Read before clear(), which would lose it; this lets a refill keep the teller's choice when
    // the new list still contains it.
    const QString selected = code();
    cb_kode_transaksi->clear();
    // The codes become a quoted list, for example A and B give IN ('A', 'B'). A code without a row
    // in kre_kode_trans is left out of the box, so the list can be shorter than `codes`.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT kode_trans, CONCAT(kode_trans, ' - ', deskripsi_trans) AS nm_trans, tob "
                                                           "FROM %1.kre_kode_trans WHERE kode_trans IN (%2) ORDER BY kode_trans")
                                                .arg(DbName, QStringLiteral("'") + codes.join(QStringLiteral("', '")) + u'\''));
    q.openOrThrow();
    for (q.first(); !q.eof(); q.next()) {
        // Adding the first item to the empty box already makes it current, so a slot on the index
        // change runs at this point, before the tob is stored on the next line and before the
        // final selection is made.
        cb_kode_transaksi->addItem(q.text(QStringLiteral("nm_trans")), q.text(QStringLiteral("kode_trans")).trimmed());
        cb_kode_transaksi->setItemData(cb_kode_transaksi->count() - 1, q.text(QStringLiteral("tob")), Qt::UserRole + 1);
    }
    const int keep = cb_kode_transaksi->findData(selected);
    // The earlier choice wins, then `fallback`, then the first item. A fallback that is not in the
    // list gives -1, which leaves nothing selected and code() empty.
    cb_kode_transaksi->setCurrentIndex(keep >= 0 ? keep : fallback.isEmpty() ? 0 : cb_kode_transaksi->findData(fallback));
}

QString LoanTellerForm::code() const { return cb_kode_transaksi->currentData().toString(); }
QString LoanTellerForm::codeText() const { return cb_kode_transaksi->currentText(); }
// The tob is stored one role above the code, which has the default role that code() reads; both
// must match what fillCodes stores.
QString LoanTellerForm::codeTob() const { return cb_kode_transaksi->currentData(Qt::UserRole + 1).toString().trimmed(); }
Amount LoanTellerForm::amountOf(const QLineEdit* e) const { return savingsui::AmountOf(e); }
void LoanTellerForm::setAmount(QLineEdit* e, Amount a) { savingsui::SetAmount(e, a); }

// Fills the account group through ShowLoanAccount, then asks the database for the loan's class on
// the transaction date shown. The class is not followed afterwards: when the date changes, this
// has to be called again.
void LoanTellerForm::showLoanFacts(const loan::PaymentLoan& l)
{
    LoanAccountGroup shown;
    shown.box = grp_data_rekening;
    shown.no_rekening = no_rekening;
    shown.bt_search_rek = bt_search_rek;
    shown.nm_produk = nm_produk;
    shown.nasabah_id = nasabah_id;
    shown.nm_nasabah = nm_nasabah;
    shown.alamat_nasabah = alamat_nasabah;
    shown.jml_pinjaman = jml_pinjaman;
    shown.jml_angsuran = jml_angsuran;
    shown.type_kredit = type_kredit;
    shown.tgl_realisasi = tgl_realisasi;
    shown.tgl_jt_tempo = tgl_jt_tempo;
    shown.jml_sisa_pinjaman = jml_sisa_pinjaman;
    shown.lbl_group3 = Label1;
    shown.nm_group3 = master_nm_group3;
    ShowLoanAccount(shown, l);
    const int kolek = GetSQLValue(QStringLiteral("SELECT %1.get_kolek_bi(%2, %3) AS hasil")
                                      .arg(DbName, QuotedStr(l.no_rekening), SqlDate(tgl_transaksi->date())))
                          .toInt();
    // Classes count from 1 and items from 0: class 3 becomes index 2, "KL". The clamp keeps the
    // index in the list, so a result that is no number reads as 0 and shows "L", and 7 would show
    // "M".
    cb_kolek->setCurrentIndex(std::clamp(kolek - 1, 0, 4));
}

void LoanTellerForm::hintAccount(QLineEdit* field, const QString& account)
{
    field->setToolTip(QStringLiteral("Kode Perkiraan : ") + account + QStringLiteral(" - ") + AccountName(account));
}

// The balance is hidden for every value other than exactly "YA"; "YA" is also the default when the
// setting does not exist. Only the visibility changes: jml_saldo_simpanan is still passed to
// ShowPayingSavings while hidden.
void LoanTellerForm::showSavingsBalance(QLabel* caption)
{
    const bool showBalance = GetParam(QStringLiteral("SHOW_SALDO_TAB_TELLER"), QStringLiteral("YA")) == u"YA";
    jml_saldo_simpanan->setVisible(showBalance);
    caption->setVisible(showBalance);
}

// Uses the server's time, so the workstation's clock has no say, and keeps it in timeOfDay_. It
// sets the button in both directions: a call within the allowed hours also enables a "Simpan" that
// was disabled for another reason.
void LoanTellerForm::checkHours()
{
    timeOfDay_ = ServerTimeOfDay();
    bt_save->setEnabled(CheckTellerHours(tgl_transaksi->date(), timeOfDay_));
}

void LoanTellerForm::sameDayWarning() { loandesk::WarnPaidToday(no_rekening->text().trimmed(), tgl_transaksi->date()); }

// Composed from what the screen shows at this moment, including the total as formatted text, so it
// has to be called before the fields are cleared for the next posting.
QString LoanTellerForm::activityText(const QString& prefix) const
{
    loan::rules::ActivityFacts f;
    f.codeText = codeText();
    f.no_rekening_tabungan = no_rek_sumber_tujuan->text();
    f.kode_perk = no_rek_coa->text();
    f.tgl_transaksi = tgl_transaksi->date();
    f.no_rekening = no_rekening->text().trimmed();
    f.no_bss = no_bss->text();
    f.nama = nm_nasabah->text();
    f.totalShown = jml_setoran_all->text();
    return prefix + loan::rules::PaymentActivityText(f);
}

// The order matters: when resetAllowed refuses, it has already given its message and the question
// is not asked.
bool LoanTellerForm::resetConfirmed()
{
    // A payment whose outcome is not known keeps the screen: the same
    // payment typed again after a reset could be booked twice.
    return resetAllowed() && ShowMsg(3, QStringLiteral("Yakin ingin mereset form ?"));
}

// ---------------------------------------------------------------- card, collector, savings

bool LoanTellerForm::cardApplies(const QString&) const { return true; }

// Checks the card number against the database and takes the collector from the card. True also
// means there was nothing to check: no number, the card module off, or a code to which cards do
// not apply. False comes after the message has been shown. cardNumber_ is set only when both the
// status and the loan match.
bool LoanTellerForm::checkCard()
{
    namespace rules = loan::rules;
    const QString number = no_bss->text().trimmed();
    // Done before the early returns, so a typed card number makes the collector required even when
    // the card itself is not looked up.
    setTag(nm_group3, number.isEmpty() ? 0 : 1);
    MarkRequired(nm_group3, !number.isEmpty());
    if (!modulBss_ || number.isEmpty())
        return true;
    const QString c = code();
    if (!cardApplies(c))
        return true;
    // From here the card determines the collector, so picking one by hand is closed; it stays
    // closed when the card is refused.
    bt_group3->setEnabled(false);
    // The status is part of the condition, so a card in another status gives no row, just like an
    // unknown number. The messages below therefore cover both cases.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT bss_id, no_bss, kode_group3, status_bss, no_rekening FROM "
                                                           "%1.vzent_bss WHERE no_bss = :no AND status_bss = :status LIMIT 1")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":no"), number);
    // A card paid from savings was handed in at the savings desk first.
    q.bindValue(QStringLiteral(":status"), c == rules::KodeTabungan ? QStringLiteral("5") : QStringLiteral("3"));
    q.openOrThrow();
    // Returns false so that a check can end with one return statement. The focus goes back only to
    // a visible, enabled field, since the check can also run while the form is hidden or the field
    // closed.
    auto refuse = [this](const QString& text) {
        ShowMsg(2, text);
        cardNumber_.clear();
        if (isVisible() && no_bss->isEnabled())
            no_bss->setFocus();
        return false;
    };
    if (q.isEmpty())
        return refuse(c == rules::KodeTabungan ? QStringLiteral("Maaf, No BSS yang anda masukkan belum disetorkan dimodul tabungan...!")
                      : c == rules::KodeCoa    ? QStringLiteral("Maaf, No BSS yang anda masukkan tidak ditemukan...!")
                                               : QStringLiteral("Maaf, No BSS yang anda masukkan tidak tersedia...!"));
    // With the cash code a card registered for another loan is accepted; with the other codes its
    // account must equal the one on screen. Both sides are trimmed, so padding in the stored
    // account does not cause a refusal.
    if (c != rules::KodeTunai && q.text(QStringLiteral("no_rekening")).trimmed() != no_rekening->text().trimmed())
        return refuse(QStringLiteral("Maaf, No. BSS ") + number + QStringLiteral(" bukan untuk fasilitas kredit ini...!"));
    // Taken from the row found, not from the field, so it holds the number as the database stores
    // it.
    cardNumber_ = q.text(QStringLiteral("no_bss"));
    const QString collector = q.text(QStringLiteral("kode_group3"));
    nm_group3->setText(collector + QStringLiteral(" - ")
                       + LookupText(DbName + QStringLiteral(".kre_kode_group3"), QStringLiteral("kode_group3"), collector,
                                    QStringLiteral("deskripsi_group3")));
    return true;
}

// The result of checkCard can be dropped, because a refusal has already shown its message and
// moved the focus. The exception must be caught here: Qt does not support exceptions leaving an
// event handler.
void LoanTellerForm::no_bssExit()
{
    try {
        checkCard();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Closing the picker without a choice leaves the present collector as it is.
void LoanTellerForm::bt_group3Click()
{
    if (const auto chosen = PickCollector(this, nm_group3->text()))
        nm_group3->setText(chosen->toUpper());
}

// The name changes only when an account is found. Without a result the focus returns to the
// number, provided the form is visible; an empty number is left alone, so the field can be passed
// without an entry.
void LoanTellerForm::showGLAccount(bool detailAlsoWhenLimited)
{
    const QString account = no_rek_coa->text().trimmed();
    if (account.isEmpty())
        return;
    try {
        const auto name = loandesk::LoanGLAccountName(account, detailAlsoWhenLimited);
        if (!name) {
            if (isVisible())
                no_rek_coa->setFocus();
            return;
        }
        nm_rek_coa->setText(*name);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void LoanTellerForm::no_rek_sumber_tujuanExit()
{
    ShowPayingSavings(this, {no_rek_sumber_tujuan, nm_rek_sumber_tujuan, jml_saldo_simpanan});
}

// ---------------------------------------------------------------- look-ups and close

void LoanTellerForm::bt_foto_ttdClick() { ShowCustomerScans(this, nasabah_id->text()); }

// Tag 1 marks the screen as changed. Answering no to the question returns before the base call, so
// the dialog stays open with its entries.
void LoanTellerForm::done(int result)
{
    // A loaded loan alone is no change: only what was typed after it.
    if (Tag() == 1 && !FieldsEdited())
        setTag(0);
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan Perubahan Data ?")))
        return;
    // Goes past LoanPostingForm::done on purpose of order: that method asks the same question, and
    // with the tag still 1 the teller would have to answer it twice.
    Tfr_template::done(result);
}
