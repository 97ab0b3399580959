/*
 * Runs the teller's form for fees paid after a loan is disbursed, in two variants chosen by
 * incentive_. Picking a loan fills loan_ and the shown fields, the kind combo decides which source
 * group is usable, and the amount fields feed the total. bt_saveClick checks all this, gathers one
 * FeePaymentSave and hands its script to save_, whose outcome goes to saved(), which locks or
 * unlocks the form. A successful save opens the validation print. Tag 1 makes closing ask first,
 * Tag 0 does not. While save_ is pending, reset is refused and Simpan resumes it.
 */
#include "loan/FeePaymentScreen.h"

#include "core/AmountInput.h"
#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/FormPreview.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/OfficeField.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/DaftarKreditRealisasi.h"
#include "core/pickers/DaftarTabungan.h"
#include "loan/EirStore.h"
#include "loan/FeeLedgerScreen.h"
#include "loan/LoanDeskSteps.h"
#include "loan/FeePaymentStore.h"
#include "platform/db/SqlQuery.h"
#include "savings/SavingsWidgets.h"
#include "security/Otorisasi.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace rules = loan::rules;
using savingsui::AmountEdit;
using savingsui::AmountOf;
using savingsui::SetAmount;
using savingsui::ShownEdit;

namespace {

QLabel* caption(QWidget* parent, const char* text) { return new QLabel(QString::fromLatin1(text), parent); }

QLineEdit* plainEdit(QWidget* parent, const char* name, const QString& hint = {})
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty())
        e->setToolTip(hint);
    return e;
}

// The setting comes back as text and goes into FeeThresholds unparsed; 5000000 is the fallback
// passed along with the key.
QString threshold(const char* key)
{
    return GetSetting(QStringLiteral("KRE"), QString::fromLatin1(key), QStringLiteral("5000000"));
}

}  // namespace

// The order matters: buildControls creates the fields that FormCreate then resets, and building_
// drops to false last. Until then the amount changes made by the first reset recompute the total
// without marking the form as changed. The object name set here is also the name under which the
// user log entries are written.
FeePaymentScreen::FeePaymentScreen(bool incentive, const char* formName, const QString& caption, QWidget* parent)
    : Tfr_template(parent), incentive_(incentive), save_(QString::fromLatin1(formName))
{
    setObjectName(QString::fromLatin1(formName));
    setWindowTitle(caption);
    buildControls();
    FormCreate();
    building_ = false;
}

// Both variants get the full set of controls, and what a variant does not use is only hidden. The
// slots, the reset and the save can therefore touch any field without a null check.
void FeePaymentScreen::buildControls()
{
    grp_rekening = new QGroupBox(QStringLiteral("Data Rekening Kredit"), this);
    QWidget* g = grp_rekening;
    e_no_rekening = ShownEdit(g, "e_no_rekening", QStringLiteral("No Rekening"));
    setTag(e_no_rekening, 1);
    bt_cari = savingsui::PickButton(g, "bt_cari");
    e_nasabahid = ShownEdit(g, "e_nasabahid");
    e_nama = ShownEdit(g, "e_nama");
    e_alamat = ShownEdit(g, "e_alamat");
    e_plafond = AmountEdit(g, "e_plafond");
    e_plafond->setReadOnly(true);
    e_jkw = ShownEdit(g, "e_jkw");
    dtp_realisasi = savingsui::ShownDate(g, "dtp_realisasi");
    dtp_jthtempo = savingsui::ShownDate(g, "dtp_jthtempo");
    auto* a = new QGridLayout(g);
    a->addWidget(caption(g, "No Rekening"), 0, 0);
    a->addWidget(savingsui::Row(g, {{e_no_rekening, 1}, {bt_cari, 0}}), 0, 1);
    a->addWidget(caption(g, "Nasabah"), 1, 0);
    a->addWidget(savingsui::Row(g, {{e_nasabahid, 1}, {e_nama, 3}}), 1, 1, 1, 3);
    a->addWidget(caption(g, "Alamat"), 2, 0);
    a->addWidget(e_alamat, 2, 1, 1, 3);
    a->addWidget(caption(g, "Plafond"), 3, 0);
    a->addWidget(e_plafond, 3, 1);
    a->addWidget(caption(g, "Jangka Waktu"), 3, 2);
    a->addWidget(e_jkw, 3, 3);
    a->addWidget(caption(g, "Tgl Realisasi"), 4, 0);
    a->addWidget(dtp_realisasi, 4, 1);
    a->addWidget(caption(g, "Tgl Jatuh Tempo"), 4, 2);
    a->addWidget(dtp_jthtempo, 4, 3);

    grp_transaksi = new QGroupBox(QStringLiteral("Data Transaksi"), this);
    QWidget* t = grp_transaksi;
    cb_kode_transaksi = new QComboBox(t);
    cb_kode_transaksi->setObjectName(QStringLiteral("cb_kode_transaksi"));
    // The provision items must stand in the order of the FeeSource values, because source() casts
    // the combo index straight to the enum. The item text also goes into descriptions, log entries
    // and the validation line through kindText().
    if (incentive_)
        cb_kode_transaksi->addItem(rules::IncentiveKindText);
    else
        cb_kode_transaksi->addItems(rules::ProvisionKindTexts());
    dtp_transaksi = savingsui::ShownDate(t, "dtp_transaksi");
    e_kuitansi = plainEdit(t, "e_kuitansi", QStringLiteral("No. Bukti"));
    setTag(e_kuitansi, 1);
    trans_id_source = ShownEdit(t, "trans_id_source", QStringLiteral("ID Realisasi"));
    setTag(trans_id_source, 1);
    bt_cari_realisasi = savingsui::PickButton(t, "bt_cari_realisasi");
    jml_provisi = AmountEdit(t, "jml_provisi", QStringLiteral("Provisi"));
    jml_adm = AmountEdit(t, "jml_adm", QStringLiteral("Administrasi"));
    jml_biaya = AmountEdit(t, "jml_biaya", QStringLiteral("Biaya Transaksi"));
    total = AmountEdit(t, "total", QStringLiteral("Total Transaksi"));
    total->setReadOnly(true);
    setTag(total, 1);
    e_keterangan = plainEdit(t, "e_keterangan");
    auto* b = new QGridLayout(t);
    b->addWidget(caption(t, "Jenis Transaksi"), 0, 0);
    b->addWidget(cb_kode_transaksi, 0, 1, 1, 3);
    b->addWidget(caption(t, "Tgl Transaksi"), 1, 0);
    b->addWidget(dtp_transaksi, 1, 1);
    b->addWidget(caption(t, "No. Bukti"), 1, 2);
    b->addWidget(e_kuitansi, 1, 3);
    b->addWidget(caption(t, "ID Realisasi"), 2, 0);
    b->addWidget(savingsui::Row(t, {{trans_id_source, 1}, {bt_cari_realisasi, 0}}), 2, 1, 1, 3);
    // The row counter closes the gap left by the hidden fields. For a provision, Provisi and
    // Administrasi take row 3, the cost and total row 4 and the description row 5; for the
    // incentive the cost and total move up to row 3 and the description to row 4.
    int row = 3;
    if (!incentive_) {
        b->addWidget(caption(t, "Provisi"), row, 0);
        b->addWidget(jml_provisi, row, 1);
        b->addWidget(caption(t, "Administrasi"), row, 2);
        b->addWidget(jml_adm, row++, 3);
    } else {
        // These two stay part of the total's sum although hidden. They add nothing because the
        // reset sets them to zero and the teller cannot reach them.
        jml_provisi->hide();
        jml_adm->hide();
    }
    b->addWidget(caption(t, incentive_ ? "Jumlah Insentif" : "Biaya Transaksi"), row, 0);
    b->addWidget(jml_biaya, row, 1);
    b->addWidget(caption(t, "Total"), row, 2);
    b->addWidget(total, row++, 3);
    b->addWidget(caption(t, "Keterangan"), row, 0);
    b->addWidget(e_keterangan, row, 1, 1, 3);

    grp_tabungan = new QGroupBox(QStringLiteral("OB Dari Rekening Tabungan"), this);
    QWidget* s = grp_tabungan;
    e_rek_sumber_tujuan = plainEdit(s, "e_rek_sumber_tujuan");
    bt_search_rek_sumber_tujuan = savingsui::PickButton(s, "bt_search_rek_sumber_tujuan");
    e_rek_sumber_tujuan1 = ShownEdit(s, "e_rek_sumber_tujuan1");
    e_saldo_simpanan = AmountEdit(s, "e_saldo_simpanan");
    e_saldo_simpanan->setReadOnly(true);
    auto* c = new QHBoxLayout(s);
    c->addWidget(e_rek_sumber_tujuan, 1);
    c->addWidget(bt_search_rek_sumber_tujuan);
    c->addWidget(e_rek_sumber_tujuan1, 2);
    c->addWidget(e_saldo_simpanan, 1);
    grp_tabungan->setVisible(!incentive_);

    grp_coa = new QGroupBox(QStringLiteral("Kode Perkiraan (COA)"), this);
    QWidget* k = grp_coa;
    e_kode_perkiraan = plainEdit(k, "e_kode_perkiraan");
    bt_search_kode_perkiraan = savingsui::PickButton(k, "bt_search_kode_perkiraan");
    e_definisi_perkiraan = ShownEdit(k, "e_definisi_perkiraan");
    auto* d = new QHBoxLayout(k);
    d->addWidget(e_kode_perkiraan, 1);
    d->addWidget(bt_search_kode_perkiraan);
    d->addWidget(e_definisi_perkiraan, 2);
    // The incentive's form keeps the group, hidden: it plays no part.
    grp_coa->setVisible(!incentive_);

    grp_kantor = new QGroupBox(QStringLiteral("Pilih Kantor"), this);
    QWidget* o = grp_kantor;
    kode_kantor = ShownEdit(o, "kode_kantor");
    bt_kode_kantor = savingsui::PickButton(o, "bt_kode_kantor");
    nm_kantor = ShownEdit(o, "nm_kantor");
    auto* e = new QHBoxLayout(o);
    e->addWidget(kode_kantor, 1);
    e->addWidget(bt_kode_kantor);
    e->addWidget(nm_kantor, 3);
    grp_kantor->setVisible(incentive_);

    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset Form"));
    bt_validasi = ScreenButton(this, "bt_validasi", QStringLiteral("Validasi"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Keluar"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_reset);
    buttons->addStretch(1);
    for (QPushButton* p : {bt_validasi, bt_save, bt_cancel})
        buttons->addWidget(p);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : {static_cast<QWidget*>(grp_rekening), static_cast<QWidget*>(grp_kantor), static_cast<QWidget*>(grp_transaksi),
                       static_cast<QWidget*>(grp_tabungan), static_cast<QWidget*>(grp_coa)})
        layout->addWidget(w);
    layout->addLayout(buttons);

    connect(bt_cari, &QToolButton::clicked, this, &FeePaymentScreen::bt_cariClick);
    connect(bt_cari_realisasi, &QToolButton::clicked, this, &FeePaymentScreen::bt_cari_realisasiClick);
    // activated fires on the user's choice but not on setCurrentIndex, so FormActivate and
    // bt_resetClick call the slot themselves after moving the index.
    connect(cb_kode_transaksi, qOverload<int>(&QComboBox::activated), this, &FeePaymentScreen::cb_kode_transaksiClick);
    // editingFinished comes from Enter or from leaving the field, not from setText. Code that
    // fills this field and wants the name and balance shown has to call the Exit slot itself.
    connect(e_rek_sumber_tujuan, &QLineEdit::editingFinished, this, &FeePaymentScreen::e_rek_sumber_tujuanExit);
    connect(bt_search_rek_sumber_tujuan, &QToolButton::clicked, this, &FeePaymentScreen::bt_search_rek_sumber_tujuanClick);
    connect(e_kode_perkiraan, &QLineEdit::editingFinished, this, &FeePaymentScreen::e_kode_perkiraanExit);
    connect(bt_search_kode_perkiraan, &QToolButton::clicked, this, &FeePaymentScreen::bt_search_kode_perkiraanClick);
    connect(bt_kode_kantor, &QToolButton::clicked, this, &FeePaymentScreen::bt_kode_kantorClick);
    connect(kode_kantor, &QLineEdit::editingFinished, this, &FeePaymentScreen::kode_kantorExit);
    // One slot serves the three amounts. textChanged also fires when code changes the text, so the
    // total follows a reset or a change of kind as well as typing.
    for (QLineEdit* amount : {jml_provisi, jml_adm, jml_biaya})
        connect(amount, &QLineEdit::textChanged, this, &FeePaymentScreen::jml_provisiChange);
    connect(bt_reset, &QPushButton::clicked, this, &FeePaymentScreen::bt_resetClick);
    connect(bt_save, &QPushButton::clicked, this, &FeePaymentScreen::bt_saveClick);
    connect(bt_validasi, &QPushButton::clicked, this, &FeePaymentScreen::bt_validasiClick);
    connect(bt_cancel, &QPushButton::clicked, this, &FeePaymentScreen::bt_cancelClick);
}

void FeePaymentScreen::FormCreate()
{
    Tfr_template::FormCreate();
    if (!dtp_transaksi)
        return;  // the base constructor's call, before the controls exist
    dtp_transaksi->setDate(SystemDate);
    bt_resetClick();
}

// Returns the combo to its first kind and runs the slot that sets up the groups for it. The
// validation button stays off until a save has succeeded.
void FeePaymentScreen::FormActivate()
{
    Tfr_template::FormActivate();
    cb_kode_transaksi->setCurrentIndex(0);
    cb_kode_transaksiClick();
    bt_validasi->setEnabled(false);
}

// Empties the form for the next payment and unlocks what a save locked. It is refused while a save
// is pending, because saved() still reads the screen when that save is resumed.
void FeePaymentScreen::bt_resetClick()
{
    if (save_.pending()) {
        ShowMsg(2, SavePendingText());
        return;
    }
    cb_kode_transaksi->setCurrentIndex(0);
    // Runs before the fields are cleared: with a loan still on the screen the slot writes a
    // description, which the clearing below then removes. In the reverse order the restored
    // savings account or description could survive the reset.
    cb_kode_transaksiClick();
    for (QDateEdit* d : {dtp_transaksi, dtp_realisasi, dtp_jthtempo})
        d->setDate(SystemDate);
    bt_validasi->setEnabled(false);
    bt_save->setEnabled(true);
    setEditable(true);
    for (QLineEdit* e : {e_no_rekening, e_nasabahid, e_nama, e_alamat, e_jkw, e_kuitansi, trans_id_source, e_keterangan,
                         e_rek_sumber_tujuan, e_rek_sumber_tujuan1, e_kode_perkiraan, e_definisi_perkiraan})
        e->clear();
    // Setting the amounts to zero triggers jml_provisiChange, which recomputes the total and, once
    // the form is built, sets the Tag to 1.
    for (QLineEdit* e : {e_plafond, jml_provisi, jml_adm, jml_biaya, total, e_saldo_simpanan})
        SetAmount(e, Amount());
    trans_id_source->setToolTip(QStringLiteral("ID Realisasi"));
    // loan_ has to go together with the shown account number, since the save compares the two.
    // norekTabungan_ is dropped too, otherwise choosing the savings kind would bring back the
    // previous loan's savings account.
    loan_ = loan::FeeLoan{};
    norekTabungan_.clear();
    approver_.clear();
    if (incentive_) {
        // setText does not fire editingFinished, so the Exit slot is called by hand to show the
        // office name beside the login office's code.
        kode_kantor->setText(LoginKodeKantor);
        kode_kantorExit();
    }
    // Must come last: the zeroed amounts above may have set the Tag to 1, and an empty form should
    // close without a question.
    setTag(0);
}

// Switches only whether the fields are enabled. The read-only flag that the savings kind puts on
// jml_biaya is a separate state, so enabling the field again does not open it for typing while
// that kind is chosen.
void FeePaymentScreen::setEditable(bool editable)
{
    for (QLineEdit* e : {jml_provisi, jml_adm, e_kuitansi, e_keterangan})
        e->setEnabled(editable);
    jml_biaya->setEnabled(editable);
}

// The incentive has a single kind and counts as Account, so the savings branches that test
// source() stay closed for it. For a provision the combo index is the enum value; the clamp turns
// the index -1 of a combo without a selection into 0.
rules::FeeSource FeePaymentScreen::source() const
{
    return incentive_ ? rules::FeeSource::Account : rules::FeeSource(std::clamp(cb_kode_transaksi->currentIndex(), 0, 2));
}

// The field holds the id twice, joined by a semicolon, and the second part is read: "4512;4512"
// gives 4512. An empty field has no second part and gives 0, which the save takes as no
// disbursement picked.
qint64 FeePaymentScreen::disbursementId() const
{
    return trans_id_source->text().section(u';', 1, 1).trimmed().toLongLong();
}

// ---------------------------------------------------------------- kinds, loan, disbursement

void FeePaymentScreen::cb_kode_transaksiClick()
{
    // With one kind only there is nothing to switch, and the description stays as the teller typed
    // it.
    if (incentive_) {
        grp_coa->setEnabled(true);
        return;
    }
    // Fits the form to the chosen kind. Savings opens the savings group, Account opens the GL
    // group, and the remaining kind, cash, leaves both disabled.
    const rules::FeeSource kind = source();
    grp_tabungan->setEnabled(kind == rules::FeeSource::Savings);
    grp_coa->setEnabled(kind == rules::FeeSource::Account);
    // A savings payment carries no transaction cost.
    jml_biaya->setReadOnly(kind == rules::FeeSource::Savings);
    // The cost is set to zero as well as made read-only, so an amount typed under another kind
    // cannot stay in the total. Then the loan's own savings account is proposed and looked up.
    // Leaving savings clears the account, its name and balance, but norekTabungan_ keeps the
    // number for a later return.
    if (kind == rules::FeeSource::Savings) {
        SetAmount(jml_biaya, Amount());
        e_rek_sumber_tujuan->setText(norekTabungan_);
        e_rek_sumber_tujuanExit();
    } else {
        e_rek_sumber_tujuan->clear();
        e_rek_sumber_tujuan1->clear();
        SetAmount(e_saldo_simpanan, Amount());
    }
    // The description names the kind, so it is written anew here and replaces what the teller
    // typed. Without an account number there is no loan to describe and the text is left alone.
    if (!e_no_rekening->text().trimmed().isEmpty())
        e_keterangan->setText(rules::FeePaymentDescription(kindText(), e_nama->text(), e_no_rekening->text().trimmed()));
}

// Lets the teller pick a loan and then reads it afresh by its account number. Nothing on the
// screen changes until the loan was found and proved not paid off, so a cancelled or refused pick
// leaves the previous loan in place.
void FeePaymentScreen::bt_cariClick()
{
    auto picker = std::make_unique<Tfr_DaftarKredit>(this);
    picker->chk_filter->setEnabled(false);
    if (!picker->MyQKredit.open()) {
        ShowMsg(2, picker->MyQKredit.errorText());
        return;
    }
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    // Copied before picker.reset(), because the query belongs to the picker and goes with it.
    const QString account = picker->MyQKredit.text(QStringLiteral("no_rekening")).trimmed();
    picker.reset();
    try {
        const loan::FeeLoan l = loan::ReadFeeLoan(account);
        if (!l.found)
            return;
        // A valid payoff date marks the loan as settled, and such a loan takes no more fees here.
        if (l.tgl_lunas.isValid()) {
            ShowMsg(2, QStringLiteral("No. Rekening Sudah Lunas...!!"));
            return;
        }
        // loan_ and the account field change together. The save reads the plafond and the
        // integration code from loan_ and refuses when its number differs from the shown one.
        loan_ = l;
        norekTabungan_ = l.norek_tabungan;
        e_no_rekening->setText(l.no_rekening);
        e_nasabahid->setText(l.nasabah_id);
        e_nama->setText(l.nama_nasabah);
        e_alamat->setText(l.alamat);
        SetAmount(e_plafond, l.jml_pinjaman);
        e_jkw->setText(QString::number(l.jml_angsuran));
        // A QDateEdit ignores an invalid date and would keep the previous loan's, so a missing one
        // is replaced by today. The save's back-date check reads this shown date, not the one in
        // loan_.
        dtp_realisasi->setDate(l.tgl_realisasi.isValid() ? l.tgl_realisasi : SystemDate);
        dtp_jthtempo->setDate(l.tgl_jatuh_tempo.isValid() ? l.tgl_jatuh_tempo : SystemDate);
        // A disbursement picked for another loan does not follow.
        trans_id_source->clear();
        trans_id_source->setToolTip(QStringLiteral("ID Realisasi"));
        if (!incentive_)
            e_keterangan->setText(rules::FeePaymentDescription(kindText(), l.nama_nasabah, l.no_rekening));
        if (source() == rules::FeeSource::Savings) {
            e_rek_sumber_tujuan->setText(norekTabungan_);
            e_rek_sumber_tujuanExit();
        }
        if (isVisible())
            (incentive_ ? jml_biaya : jml_provisi)->setFocus();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void FeePaymentScreen::bt_cari_realisasiClick()
{
    // Disbursements are listed for one loan, so without a picked loan the button does nothing.
    const QString account = e_no_rekening->text().trimmed();
    if (account.isEmpty())
        return;
    auto picker = std::make_unique<Tfr_DaftarKreditRealisasi>(this);
    // Narrows the list to this account's rows with code 100 that fall due after today. A row due
    // today is left out because the comparison is strict. Both values go into one arg call, so a
    // percent sign in the account would not be taken for a placeholder.
    picker->MyQKredit.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE my_kode_trans=100 AND tgl_jatuh_tempo > %1 AND "
                                                                       "kretrans.no_rekening=%2")
                                                            .arg(SqlDate(SystemDate), QuotedStr(account)));
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    const QString id = picker->MyQKredit.text(QStringLiteral("kretrans_id")).trimmed();
    if (id.isEmpty())
        return;
    // disbursementId() reads the part after the semicolon, so this format and that method must
    // change together. The tooltip tells the teller which disbursement stands behind the number.
    trans_id_source->setText(id + u';' + id);
    trans_id_source->setToolTip(picker->MyQKredit.text(QStringLiteral("keterangan")) + QStringLiteral(" Tanggal ")
                                + LongDateId(picker->MyQKredit.date(QStringLiteral("tgl_trans"))));
}

// ---------------------------------------------------------------- savings, GL account, office

void FeePaymentScreen::e_rek_sumber_tujuanExit()
{
    // Shows the owner's name and the balance of the account in the field. They are for the
    // teller's eye only: the save reads the account again and decides on those figures. A blank
    // field or a lost connection ends quietly and leaves the earlier name and balance standing.
    const QString account = e_rek_sumber_tujuan->text().trimmed();
    if (account.isEmpty() || !MainConnectionUp())
        return;
    try {
        const loan::FeeSavings s = loan::ReadFeeSavings(account);
        if (!s.found) {
            // The unknown number stays in the field for correction, while the name and balance are
            // emptied so they cannot be taken for its own.
            ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada"));
            e_rek_sumber_tujuan1->clear();
            SetAmount(e_saldo_simpanan, Amount());
            if (isVisible())
                e_rek_sumber_tujuan->setFocus();
            return;
        }
        e_rek_sumber_tujuan1->setText(s.nama_nasabah);
        SetAmount(e_saldo_simpanan, s.saldo_akhir);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void FeePaymentScreen::bt_search_rek_sumber_tujuanClick()
{
    auto picker = std::make_unique<Tfr_DaftarTabungan>(this);
    // The list offers verified accounts with money in them. A number typed by hand does not pass
    // this filter; its balance is tested at save.
    picker->MyQTabung.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE verifikasi=1 AND saldo_akhir > 0"));
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    e_rek_sumber_tujuan->setText(picker->MyQTabung.text(QStringLiteral("no_rekening")).trimmed());
    picker.reset();
    e_rek_sumber_tujuanExit();
    if (isVisible())
        bt_save->setFocus();
}

void FeePaymentScreen::e_kode_perkiraanExit()
{
    // Accepts a GL code only if the loan desk allows it as a posting account, then shows its name.
    // A refused code stays for correction with its name cleared, and the focus goes back to it.
    const QString account = e_kode_perkiraan->text().trimmed();
    if (account.isEmpty() || !MainConnectionUp())
        return;
    try {
        if (!loandesk::LoanGLAccountAllowed(account, false)) {
            ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada atau berada di Level General...!"));
            e_definisi_perkiraan->clear();
            if (isVisible())
                e_kode_perkiraan->setFocus();
            return;
        }
        e_definisi_perkiraan->setText(AccountName(account));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void FeePaymentScreen::bt_search_kode_perkiraanClick()
{
    if (loandesk::PickLoanGLAccount(this, e_kode_perkiraan, e_definisi_perkiraan))
        setTag(1);
}

void FeePaymentScreen::bt_kode_kantorClick() { PickTransactionOffice(this, kode_kantor, nm_kantor); }

void FeePaymentScreen::kode_kantorExit() { ShowOfficeName(kode_kantor, nm_kantor); }

void FeePaymentScreen::jml_provisiChange()
{
    // For a provision of 1,500,000, administration of 250,000 and cost of 50,000 the total shows
    // 1,800,000. The save takes its sum from this field, so the total must follow each change of
    // the three amounts.
    SetAmount(total, AmountOf(jml_provisi) + AmountOf(jml_adm) + AmountOf(jml_biaya));
    if (!building_)
        setTag(1);
}

// ---------------------------------------------------------------- save

bool FeePaymentScreen::approve(const QString& key, const QString& subject, const QString& firstLine)
{
    // Asks a second user to approve the payment and returns true only when the form closes with
    // Tag 2 and a user id is known. The request goes through the shared Otorisasi variables, which
    // must be filled before the form runs. The caller stops the save on false.
    rules::FeeRequestFacts f;
    f.firstLine = firstLine;
    f.tgl = dtp_transaksi->date();
    f.no_rekening = e_no_rekening->text().trimmed();
    f.nama = e_nama->text();
    // The address in the request is looked up in the customer table by id, not taken from the
    // screen.
    f.alamat = LookupText(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"), e_nasabahid->text(), QStringLiteral("alamat"));
    f.provisi = AmountOf(jml_provisi);
    f.adm = AmountOf(jml_adm);
    f.biaya = AmountOf(jml_biaya);
    f.keterangan = e_keterangan->text();
    f.teller = LoginUser;
    auto form = std::make_unique<Tfr_Otorisasi>(this);
    OtorisasiNominal = AmountOf(total);
    OtorisasiTob = QStringLiteral("O");
    OtorisasiModul = key;
    OtorisasiSubject = subject;
    OtorisasiPesan = rules::FeeRequestText(f);
    // The teller who asks never approves his own payment.
    OtorisasiExcludeSelf = QStringLiteral("Y");
    form->setTag(0);
    ExecModal(*form);
    if (form->Tag() != 2)
        return false;
    // An approval without a user id is refused, since approver_ would have nothing to name on the
    // validation line.
    if (IsBlank(OtorisasiUserId)) {
        ShowMsg(2, QStringLiteral("User ID otorisator kosong harap hubungi IT Support...!"));
        return false;
    }
    // Kept beyond this call because bt_validasiClick prints it after the save.
    approver_ = OtorisasiUserId;
    return true;
}

// Works through the checks from cheap to costly, then builds the script and runs it. A failed
// check returns before the form is locked, so the teller can correct the entry and press Simpan
// again. Database errors raised on the way end in the one handler at the bottom.
void FeePaymentScreen::bt_saveClick()
{
    // Tested before anything is read from the screen: while an earlier save is still open, that
    // one is taken up again instead of building a second script for the same payment.
    if (save_.pending()) {
        saved(save_.resume());
        return;
    }
    try {
        if (!ConfirmAmountFields(this))
            return;
        const QString account = e_no_rekening->text().trimmed();
        const Amount sum = AmountOf(total);
        // The incentive carries only the cost, so the two hidden amounts are passed on as zero
        // whatever their fields hold.
        const Amount provisi = incentive_ ? Amount() : AmountOf(jml_provisi);
        const Amount adm = incentive_ ? Amount() : AmountOf(jml_adm);
        const Amount biaya = AmountOf(jml_biaya);
        const rules::FeeSource kind = source();
        if (sum.isZero()) {
            ShowMsg(2, QStringLiteral("Maaf, Total Transaksi masih nol...!"));
            return;
        }
        // Drops the approver of an earlier attempt, which might have been for other amounts or
        // stopped by a later check.
        approver_.clear();
        // Only the provision screen asks for this approval. It depends on the shown disbursement
        // date against the system date, and a refusal ends the save.
        if (!incentive_ && !account.isEmpty() && rules::NeedsBackDateApproval(dtp_realisasi->date(), SystemDate)) {
            ShowMsg(2, QStringLiteral("Tgl Realisasi Sudah Lewat Bulan, Membutuhkan Otorisasi...!!"));
            if (!approve(QStringLiteral("BACK_DATE"), QStringLiteral("Transaksi Sudah Lewat Bulan ") + kindText() + QStringLiteral(" a/n:") + e_nama->text(),
                         QStringLiteral("Transaksi=Sudah Lewat Bulan ") + kindText()))
                return;
        }
        // The limits stay empty for the incentive, which picks its accounts by the plafond alone
        // further down.
        rules::FeeThresholds limits;
        if (!incentive_) {
            limits.provisi = threshold("KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI");
            limits.adm = threshold("KRE_BATAS_ADM_MASUK_PENDAPATAN_BI");
            limits.biaya = threshold("KRE_BATAS_BIAYA_MASUK_PENDAPATAN_BI");
            // Each kind needs its own source: savings an account number, Account a GL code. Cash
            // needs neither, because its source is the cash account.
            if (kind == rules::FeeSource::Savings && IsBlank(e_rek_sumber_tujuan->text())) {
                ShowMsg(2, QStringLiteral("Nomor rekening tabungan tidak boleh kosong !"));
                return;
            }
            if (kind == rules::FeeSource::Account && IsBlank(e_kode_perkiraan->text())) {
                ShowMsg(2, QStringLiteral("Kode Perkiraan tidak boleh kosong !"));
                return;
            }
        }
        // The disbursement must be this loan's: a payment names the row its
        // deferral copies.
        if (account.isEmpty() || !loan_.found || loan_.no_rekening.trimmed() != account || !loan::LoanDisbursed(account)
            || (disbursementId() != 0 && !loan::IsDisbursementOf(disbursementId(), account))) {
            // One message stands for five refusals: no account, no loan read, a loan other than
            // the shown one, a loan not disbursed, or a disbursement of another loan. An empty
            // disbursement field gives 0 and is not refused here.
            ShowMsg(2, QStringLiteral("No Rekening tersebut belum dicairkan, harap lakukan pencairan terlebih dahulu !"));
            return;
        }
        // The journal books in the office on the screen: a real office, never
        // the consolidation "*".
        if (incentive_ && !OfficeExists(kode_kantor->text().trimmed())) {
            ShowMsg(2, kode_kantor->toolTip() + QStringLiteral(" tersebut tidak ada"));
            return;
        }
        // Taken once from the server and kept, so the saved transaction and each print of its
        // validation line carry the same time.
        saveTime_ = ServerTimeOfDay();
        // A cash payment is held to the teller's cash limit.
        const Amount limit = Amount::fromText(GetSQLValue(QStringLiteral("SELECT IFNULL(pengeluaran, 0) AS hasil FROM %1.`user` WHERE "
                                                                         "`user`=%2")
                                                              .arg(DbName, QuotedStr(LoginUser))));
        // The GL accounts for the fees depend on the loan's integration code, so two loans may
        // book the same fee to different accounts.
        const loan::FeeRoleAccounts roles = loan::ReadFeeRoleAccounts(loan_.kode_integrasi);
        rules::FeeDeferral deferred;
        rules::FeePaymentAccounts accounts;
        if (incentive_) {
            // With a plafond above zero the cost goes to the accrual account and is deferred in
            // full: a plafond of 50,000,000 and an incentive of 200,000 defer 200,000. With a zero
            // plafond it goes to the direct cost account and nothing is deferred.
            const bool positive = loan_.jml_pinjaman > Amount();
            accounts.biaya = positive ? roles.kode_perk_biaya_trans_accru : roles.kode_perk_biaya_trans;
            deferred.biaya = positive ? biaya : Amount();
            if (!CheckDetailGLAccount(accounts.biaya, QStringLiteral("Biaya Transaksi")))
                return;
            accounts.titipanBiaya = roles.kode_perk_titipan_biaya_trans;
            if (!CheckDetailGLAccount(accounts.titipanBiaya, QStringLiteral("Titipan Biaya Transaksi")))
                return;
        } else {
            const Amount plafond = loan_.jml_pinjaman;
            // The deferral and the three accounts are worked out from the same plafond and limits
            // and must stay so, otherwise an amount could be deferred while its account is chosen
            // by another rule. Each fee has its own limit, so the fees of one payment can fall on
            // different sides.
            deferred = rules::DeferredFees(plafond, limits, provisi, adm, biaya);
            accounts.provisi = rules::FeeAccount(plafond, limits.provisi, roles.kode_perk_pend_provisi, roles.kode_perk_provisi);
            accounts.adm = rules::FeeAccount(plafond, limits.adm, roles.kode_perk_pend_adm_lainnya, roles.kode_perk_adm_lainnya);
            accounts.biaya = rules::FeeAccount(plafond, limits.biaya, roles.kode_perk_biaya_trans, roles.kode_perk_biaya_trans_accru);
            // The three accounts are checked even when an amount is zero, so a gap in the setup
            // stops the payment before anything is written.
            if (!CheckDetailGLAccount(accounts.provisi, QStringLiteral("Provisi"))
                || !CheckDetailGLAccount(accounts.adm, QStringLiteral("Administrasi"))
                || !CheckDetailGLAccount(accounts.biaya, QStringLiteral("Biaya Transaksi")))
                return;
            // The holding account for the cost is needed only when there is a cost. Without one
            // its code stays empty and is not checked.
            if (biaya > Amount()) {
                accounts.titipanBiaya = roles.kode_perk_titipan_biaya_trans;
                if (!CheckDetailGLAccount(accounts.titipanBiaya, QStringLiteral("Titipan Biaya Transaksi")))
                    return;
            }
            // Checked for each provision kind, though only cash uses this account as its source.
            if (!CheckDetailGLAccount(KodePerkKas, QStringLiteral("Kas")))
                return;
        }
        // The provision screen tests its required fields here, ahead of the savings lookup and the
        // confirmation; the incentive does so after the teller has confirmed.
        if (!incentive_ && !CheckRequiredFields())
            return;
        loan::FeeSavings savings;
        if (kind == rules::FeeSource::Savings && !incentive_) {
            // Read again instead of trusting the balance on the screen, which may be old. The same
            // record later gives the GL account and the office of the journal's source side.
            savings = loan::ReadFeeSavings(e_rek_sumber_tujuan->text().trimmed());
            if (!savings.found) {
                ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada"));
                return;
            }
            // Paying from another customer's savings is allowed, but only after the teller says
            // yes.
            if (savings.nasabah_id.trimmed() != e_nasabahid->text().trimmed()
                && !ShowMsg(3, QStringLiteral("Data Tabungan yang digunakan tidak sesuai dengan nasabah kredit! Teruskan Transaksi?")))
                return;
        }
        if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
            return;
        if (incentive_ && !CheckRequiredFields())
            return;
        if (kind == rules::FeeSource::Savings && !incentive_) {
            if (!CheckDetailGLAccount(savings.kode_perk_hutang_pokok, QStringLiteral("Tabungan")))
                return;
            // The cover is tested against the whole sum and takes the blocked balance, the minimum
            // and the credit held by the hour into account. A returned text is the reason for
            // refusal; an empty result lets the payment go on.
            if (const auto refusal = rules::CheckSavingsCover(savings.saldo_akhir, savings.saldo_blokir, savings.minimum,
                                                              savings.saldo_jam_kredit, sum)) {
                ShowMsg(2, *refusal);
                return;
            }
        }
        if (!incentive_ && kind == rules::FeeSource::Cash) {
            // For cash approver_ starts as "0", meaning that no limit approval was needed, and
            // approve() replaces it when the sum is over the teller's limit. With a limit of
            // 10,000,000 a payment of exactly 10,000,000 passes and 10,000,001 asks for approval.
            approver_ = QStringLiteral("0");
            if (sum > limit && !approve(QStringLiteral("TRANSAKSI_KRE"), kindText() + QStringLiteral(" a/n:") + e_nama->text(),
                                        QStringLiteral("Transaksi=") + kindText()))
                return;
        }

        loan::FeePaymentSave s;
        s.incentive = incentive_;
        s.source = kind;
        s.no_rekening = account;
        s.disbursement = disbursementId();
        s.tgl_trans = dtp_transaksi->date();
        s.kuitansi = e_kuitansi->text().trimmed();
        s.keterangan = e_keterangan->text();
        s.provisi = provisi;
        s.adm = adm;
        s.biaya = biaya;
        s.deferred = deferred;
        s.userid = LoginUserId;
        // The incentive books in the office chosen on the screen, which was checked above; a
        // provision books in the teller's own office.
        s.kode_kantor = incentive_ ? kode_kantor->text().trimmed() : LoginKodeKantor;
        s.jam = saveTime_;
        s.ip_add = GetLocalIP();
        s.total = sum;
        const QString logTail = LongDateId(s.tgl_trans) + u',' + account + u',' + e_nama->text() + u',' + provisi.toDisplay(2);
        if (incentive_) {
            s.journal = rules::IncentiveJournal(accounts.biaya, accounts.titipanBiaya, biaya, s.keterangan);
            // Only the cost is spread, so provision and administration go in as zero. A spread
            // that cannot be built stops the save here, before the log entry and before anything
            // is sent.
            const loan::FeeSpreadStatements spread =
                loan::BuildFeeSpreadSql(*MainConnection(), account, s.tgl_trans, Amount(), Amount(), biaya);
            if (!spread.ok()) {
                ShowMsg(2, spread.error);
                return;
            }
            s.feeSpread = spread.sql;
            // In the three branches the log entry is written before the script runs, so it records
            // the attempt and not its outcome.
            WriteUserLog(objectName(), true,
                         kindText() + u',' + LongDateId(s.tgl_trans) + u',' + account + u',' + e_nama->text() + u',' + biaya.toDisplay(2));
        } else if (kind == rules::FeeSource::Savings) {
            s.no_rekening_tabungan = e_rek_sumber_tujuan->text().trimmed();
            // The id is fetched ahead of the script so that the script can name the savings
            // transaction it creates.
            s.tabtrans_id = GetSQLValue(QStringLiteral("SELECT %1.get_next_id() AS hasil").arg(DbName)).toLongLong();
            s.savingsVerified = GetSetting(QStringLiteral("TAB"), QStringLiteral("TAB_VERIFIKASI_TRANSAKSI"), QStringLiteral("OTOMATIS"))
                                == u"OTOMATIS";
            s.kode_perk_ob = accounts.provisi;
            s.kode_kantor_tabungan = LoginKodeKantor;
            accounts.source = savings.kode_perk_hutang_pokok;
            s.sourceOffice = savings.kode_kantor;
            // The journal is built now only when savings transactions are verified automatically.
            // Otherwise it stays empty, and the balance check below is passed over for it.
            if (s.savingsVerified)
                s.journal = rules::ProvisionJournal(accounts, provisi, adm, biaya, s.keterangan);
            WriteUserLog(objectName(), true, QStringLiteral("Pembayaran Provisi ") + kindText() + u',' + s.no_rekening_tabungan + u',' + logTail);
        } else {
            // The typed GL code or the cash account becomes the journal's source side; the rest of
            // the entry is the same for both kinds.
            accounts.source = kind == rules::FeeSource::Account ? e_kode_perkiraan->text().trimmed() : KodePerkKas;
            s.journal = rules::ProvisionJournal(accounts, provisi, adm, biaya, s.keterangan);
            WriteUserLog(objectName(), true, kindText() + u',' + logTail);
        }
        // The journal checked in memory before anything is sent: the
        // writer would refuse it unbalanced, and with it the whole save.
        if (!s.journal.empty())
            if (const auto refusal = ledger::rules::CheckJournalBalance(QStringLiteral("KRE"), s.journal)) {
                ShowMsg(2, *refusal);
                return;
            }
        // Locked before the script runs, so the fields cannot drift from what is being written.
        // saved() then decides what opens again.
        setEditable(false);
        bt_save->setEnabled(false);
        SaveOptions options;
        options.errorFirst = true;
        saved(save_.run(loan::FeePaymentScript(s), options));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Settles the form after a first run and after a resumed one, so it must not rely on which of the
// two came before.
void FeePaymentScreen::saved(SaveOutcome outcome)
{
    switch (outcome) {
    case SaveOutcome::Saved:
        bt_validasi->setEnabled(true);
        bt_save->setEnabled(false);
        setEditable(false);
        // Looks the savings account up again so the teller sees the balance after the payment.
        if (source() == rules::FeeSource::Savings)
            e_rek_sumber_tujuanExit();
        // Closing now asks first, until the validation line is printed or the form is reset.
        setTag(1);
        return;
    case SaveOutcome::NotSaved:
        // Nothing was written, so the teller gets the fields back and can correct and save again.
        setEditable(true);
        bt_save->setEnabled(true);
        return;
    case SaveOutcome::Unknown:
        // Only the button opens. The fields stay locked because the payment may already be stored;
        // pressing Simpan leads to the resume branch while save_ is pending.
        bt_save->setEnabled(true);
        return;
    }
}

// ---------------------------------------------------------------- validation line and close

void FeePaymentScreen::bt_validasiClick()
{
    const QString account = e_no_rekening->text().trimmed();
    if (incentive_)
        WriteUserLog(objectName(), true,
                     QStringLiteral("Cetak Validasi ") + kindText() + u',' + u',' + LongDateId(dtp_transaksi->date()) + u',' + account
                         + u',' + e_nama->text() + u',' + AmountOf(jml_biaya).toDisplay(2));
    else
        WriteUserLog(objectName(), true,
                     QStringLiteral("Cetak Validasi ") + kindText() + u',' + e_rek_sumber_tujuan->text().trimmed() + u','
                         + e_kode_perkiraan->text().trimmed() + u',' + LongDateId(dtp_transaksi->date()) + u',' + account + u','
                         + e_nama->text() + u',' + AmountOf(jml_provisi).toDisplay(2));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Off while the preview is up, so a second click cannot start another print.
    bt_validasi->setEnabled(false);
    rules::FeeValidationFacts f;
    f.no_rekening = account;
    f.nama = e_nama->text();
    f.kuitansi = e_kuitansi->text().trimmed();
    // The incentive screen never asks for an approval, so its line carries no approver.
    f.approver = incentive_ ? QString() : approver_;
    f.codeItem = kindText();
    f.amount = AmountOf(total);
    f.teller = LoginUser;
    f.tgl = dtp_transaksi->date();
    // The time of the save, not of the print, so a reprint reads the same as the first one.
    f.jam = saveTime_;
    // Stored before the preview, so LastValidationText() returns it even when the preview fails
    // with a report error.
    lastValidation_ = rules::FeeValidationText(f);
    try {
        PreviewValidation(this, lastValidation_);
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    // Qt stacks override cursors, so the one set above has to be taken off once. The report error
    // is caught before this point so that it is reached in that case too.
    QApplication::restoreOverrideCursor();
    // Reprinting is a setting: with YA the button opens again, with another value the line can be
    // printed once per save.
    bt_validasi->setEnabled(GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_CETAK_ULANG_VALIDASI"), QStringLiteral("YA")) == u"YA");
    // Once the print was tried, the form may be closed without a question.
    setTag(0);
}

// reject() leads to done(), where the question about unsaved changes is asked.
void FeePaymentScreen::bt_cancelClick() { reject(); }

void FeePaymentScreen::done(int result)
{
    // Asking here rather than in the button's slot covers the other ways of ending the dialog as
    // well, such as Escape. Answering no returns without calling the base, which keeps the form
    // open with its contents.
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data?")))
        return;
    Tfr_template::done(result);
}
