/*
 * Provides the shared fields and checks for double-entry requests; the class that uses it places
 * the fields in its own layout and performs the save. LoadDefaults fills the form, with filling_
 * held on so that this does not count as a user change, and choosing a transaction code reloads
 * the sub-codes that belong to it. Before a save, CheckBeforeSave validates the fields, Entry
 * gathers them into one record and Authorise passes that record to the approval dialog through
 * global variables.
 */
#include "ledger/DoubleEntryForm.h"

#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/GridSettings.h"
#include "security/AuthoriserList.h"
#include "security/OtorisasiCetak.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <memory>

namespace ledger {

namespace {
// The code a new request starts with.
const QString kFirstCode = QStringLiteral("101");
}  // namespace

// The two queries only get their SQL text here and are opened later, by loadCodes and
// loadSubCodes. DbName is put into that text now, so it has to be set before the form is created.
DoubleEntryForm::DoubleEntryForm(QWidget* parent, const QString& objectName, const QString& caption)
    : Tfr_template(parent), MyQKodeTrans(MainConnection()), MyQKodeSandi(MainConnection())
{
    setObjectName(objectName);
    setWindowTitle(caption);
    MyQKodeTrans.setObjectName(QStringLiteral("MyQKodeTrans"));
    // tampil is the text shown in the list and kode_trans the stored code. tob is not shown;
    // Authorise reads it from the row of the selected code.
    MyQKodeTrans.setSql(QStringLiteral("SELECT kode_trans, CONCAT(kode_trans, ' - ', deskripsi_trans) AS tampil, tob "
                                       "FROM %1.des_kode_trans ORDER BY kode_trans")
                            .arg(DbName));
    MyQKodeSandi.setObjectName(QStringLiteral("MyQKodeSandi"));
    MyQKodeSandi.setSql(QStringLiteral("SELECT kode_sandi, CONCAT(kode_sandi, ' - ', deskripsi_sandi) AS tampil "
                                       "FROM %1.des_kode_sandi WHERE kode_trans=:kode_trans ORDER BY kode_sandi")
                            .arg(DbName));

    cb_kode_transaksi = new QComboBox(this);
    cb_kode_transaksi->setObjectName(QStringLiteral("cb_kode_transaksi"));
    cb_kode_transaksi->setToolTip(QStringLiteral("Kode Transaksi"));
    setTag(cb_kode_transaksi, 1);
    cb_kode_sandi = new QComboBox(this);
    cb_kode_sandi->setObjectName(QStringLiteral("cb_kode_sandi"));
    cb_kode_sandi->setToolTip(QStringLiteral("Kode Sandi"));
    setTag(cb_kode_sandi, 1);
    jml_nominal = new QLineEdit(this);
    jml_nominal->setObjectName(QStringLiteral("jml_nominal"));
    jml_nominal->setToolTip(QStringLiteral("Jumlah Nominal"));
    jml_nominal->setAlignment(Qt::AlignRight);
    // Required (and never 0: the save checks that first).
    setTag(jml_nominal, 1);
    tgl_transaksi = new QDateEdit(this);
    tgl_transaksi->setObjectName(QStringLiteral("tgl_transaksi"));
    tgl_transaksi->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The user cannot change the date; LoadDefaults sets it to SystemDate.
    tgl_transaksi->setEnabled(false);
    no_bukti = new QLineEdit(this);
    no_bukti->setObjectName(QStringLiteral("no_bukti"));
    no_bukti->setToolTip(QStringLiteral("No. Bukti"));
    no_bukti->setMaxLength(30);
    setTag(no_bukti, 1);
    keterangan = new QPlainTextEdit(this);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setToolTip(QStringLiteral("Keterangan"));
    keterangan->setFixedHeight(60);
    kode_perk = new QLineEdit(this);
    kode_perk->setObjectName(QStringLiteral("kode_perk"));
    kode_perk->setToolTip(QStringLiteral("Kode Perkiraan"));
    bt_search_kode_perk = MakeFormButton(this, "bt_search_kode_perk", QStringLiteral("..."));
    bt_search_kode_perk->setFixedWidth(32);
    nama_perk = new QLineEdit(this);
    nama_perk->setObjectName(QStringLiteral("nama_perk"));
    nama_perk->setReadOnly(true);
    nama_perk->setFocusPolicy(Qt::ClickFocus);

    // activated is emitted for a choice by the user, not for setCurrentIndex. That is why
    // SetKodeTransaksi calls the handler itself.
    connect(cb_kode_transaksi, &QComboBox::activated, this, &DoubleEntryForm::cb_kode_transaksiChange);
    connect(cb_kode_sandi, &QComboBox::activated, this, &DoubleEntryForm::markChanged);
    connect(bt_search_kode_perk, &QPushButton::clicked, this, &DoubleEntryForm::bt_search_kode_perkClick);
    OnExit(kode_perk, [this] { kode_perkExit(); });
    // The amount shows "#,#0.00" once typed.
    connect(jml_nominal, &QLineEdit::editingFinished, this,
            [this] { jml_nominal->setText(Amount::fromText(jml_nominal->text()).toDisplay(2)); });
    for (QLineEdit* e : {jml_nominal, no_bukti, kode_perk})
        connect(e, &QLineEdit::textEdited, this, &DoubleEntryForm::markChanged);
    connect(keterangan, &QPlainTextEdit::textChanged, this, [this] {
        // Unlike textEdited, textChanged is also emitted when the program sets the text, so
        // filling has to be filtered out here.
        if (filling_)
            return;
        // The description column holds this many characters.
        const QString text = keterangan->toPlainText();
        // Setting the shortened text emits textChanged again, but that inner call finds the length
        // within the limit and stops there. With a limit of 100, a text of 101 characters loses
        // its last one. The cursor is put back at the end because setPlainText moves it to the
        // start.
        if (text.size() > keteranganLength_) {
            keterangan->setPlainText(text.left(keteranganLength_));
            keterangan->moveCursor(QTextCursor::End);
        }
        markChanged();
    });
}

// Adds seven rows starting at the given one and returns the next free row: called with 0 it
// returns 7, where the caller can continue.
int DoubleEntryForm::placeFields(QGridLayout* grid, int row)
{
    auto line = [&](const QString& caption, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        auto* cell = new QHBoxLayout;
        // A field alone in its row takes the full width; with a button beside it, it keeps its
        // natural width and the third widget gets the rest.
        cell->addWidget(a, b ? 0 : 1);
        if (b)
            cell->addWidget(b);
        if (c)
            cell->addWidget(c, 1);
        grid->addLayout(cell, row, 1);
        ++row;
    };
    line(QStringLiteral("Kode Transaksi"), cb_kode_transaksi);
    line(QStringLiteral("Kode Sandi"), cb_kode_sandi);
    line(QStringLiteral("Tanggal"), tgl_transaksi);
    line(QStringLiteral("No. Bukti"), no_bukti);
    line(QStringLiteral("Jumlah"), jml_nominal);
    line(QStringLiteral("Kode Perkiraan"), kode_perk, bt_search_kode_perk, nama_perk);
    line(QStringLiteral("Keterangan"), keterangan);
    grid->setColumnStretch(1, 1);
    return row;
}

// Changes made while filling_ is on are ignored, so loading a form does not make it look edited.
void DoubleEntryForm::markChanged()
{
    if (!filling_)
        setTag(1);
}

// The items are added in the order of the query rows, so item number and row number agree.
// Authorise depends on this; sorting or filtering the list alone would break it.
void DoubleEntryForm::loadCodes()
{
    MyQKodeTrans.openOrThrow();
    cb_kode_transaksi->clear();
    for (MyQKodeTrans.first(); !MyQKodeTrans.eof(); MyQKodeTrans.next())
        cb_kode_transaksi->addItem(MyQKodeTrans.text(QStringLiteral("tampil")), MyQKodeTrans.text(QStringLiteral("kode_trans")));
}

// Runs the query again with the selected code and selects the first sub-code, or none when the
// code has no sub-codes.
void DoubleEntryForm::loadSubCodes()
{
    MyQKodeSandi.bindValue(QStringLiteral(":kode_trans"), cb_kode_transaksi->currentData().toString());
    MyQKodeSandi.openOrThrow();
    cb_kode_sandi->clear();
    for (MyQKodeSandi.first(); !MyQKodeSandi.eof(); MyQKodeSandi.next())
        cb_kode_sandi->addItem(MyQKodeSandi.text(QStringLiteral("tampil")), MyQKodeSandi.text(QStringLiteral("kode_sandi")));
    cb_kode_sandi->setCurrentIndex(cb_kode_sandi->count() > 0 ? 0 : -1);
}

// False means there is no connection and the fields were left alone. A database error while
// loading is shown, but the remaining fields are still cleared and the result is true.
bool DoubleEntryForm::LoadDefaults()
{
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return false;
    }
    filling_ = true;
    try {
        loadCodes();
        tgl_transaksi->setDate(SystemDate);
        // The codes have to be loaded before this, since the code is looked up among the list
        // items. It loads the sub-codes as well.
        SetKodeTransaksi(kFirstCode);
        no_bukti->setText(NextNumberFromTemplate(QStringLiteral("destrans"), QStringLiteral("no_bukti"),
                                                 QStringLiteral("ACC_TEMPLATE_DOUBLE_ENTRY"), SystemDate, LoginKodeKantor,
                                                 QString()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    jml_nominal->setText(Amount().toDisplay(2));
    kode_perk->clear();
    nama_perk->clear();
    keterangan->clear();
    // "0" with an empty name stands for no approver, the same state Authorise leaves after a
    // refusal.
    approverId_ = QStringLiteral("0");
    approverName_.clear();
    filling_ = false;
    setTag(0);
    return true;
}

// A code that is not in the list gives index -1, which clears the selection; the sub-codes are
// then read for an empty code.
void DoubleEntryForm::SetKodeTransaksi(const QString& code)
{
    const int i = cb_kode_transaksi->findData(code);
    cb_kode_transaksi->setCurrentIndex(i);
    cb_kode_transaksiChange();
}

// Call it after SetKodeTransaksi, which refills this list and selects its first entry.
void DoubleEntryForm::SetKodeSandi(const QString& code) { cb_kode_sandi->setCurrentIndex(cb_kode_sandi->findData(code)); }

void DoubleEntryForm::SetTextLengths(int noBukti, int keteranganLength)
{
    no_bukti->setMaxLength(noBukti);
    keteranganLength_ = keteranganLength;
}

// Reloads the sub-codes and adapts the account field to the code. The tooltip changes with it, to
// "Kode Perkiraan RAB" for 101 and "Kode Perkiraan" for 102.
void DoubleEntryForm::cb_kode_transaksiChange()
{
    try {
        loadSubCodes();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Codes 101 and 102 post against an account the user names.
    const QString code = cb_kode_transaksi->currentData().toString();
    if (code == QStringLiteral("101")) {
        setTag(kode_perk, 1);
        kode_perk->setToolTip(QStringLiteral("Kode Perkiraan RAB"));
    } else if (code == QStringLiteral("102")) {
        setTag(kode_perk, 1);
        kode_perk->setToolTip(QStringLiteral("Kode Perkiraan"));
    }
    MarkRequired(kode_perk, tagOf(kode_perk) == 1);
    markChanged();
}

// Only the exact value "YA" turns the restriction on; a missing parameter yields the empty default
// and leaves it off.
bool DoubleEntryForm::limitedAccounts() const
{
    return GetParam(QStringLiteral("LIMIT_KODE_PERK_TRANS"), QString()) == QStringLiteral("YA");
}

// Serves both as the exit handler of the field and as a check before saving. An empty account
// passes, since whether it may be empty is left to the required-field check.
bool DoubleEntryForm::kode_perkExit()
{
    const QString account = kode_perk->text().trimmed();
    if (account.isEmpty())
        return true;
    try {
        // With the restriction on, the account has to be in the list for module DES; otherwise it
        // has to be a detail account, g_or_d 'D'.
        const QString usable = limitedAccounts()
            ? QStringLiteral("kode_perk IN (SELECT kode_perk FROM %1.app_kode_perk_limit WHERE modul='DES')").arg(DbName)
            : QStringLiteral("g_or_d='D'");
        // The same condition serves the count and the name, so the name comes from an account that
        // passed the test. The three values are inserted by one arg call, so a percent sign in the
        // typed account is not taken for a placeholder.
        const QString where = QStringLiteral("FROM %1.perkiraan WHERE kode_perk=%2 AND %3").arg(DbName, QuotedStr(account), usable);
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) ") + where).toInt() == 0) {
            ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada atau berada di Level General...!"));
            kode_perk->setFocus();
            return false;
        }
        nama_perk->setText(GetSQLValue(QStringLiteral("SELECT nama_perk ") + where).trimmed());
        return true;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
}

void DoubleEntryForm::bt_search_kode_perkClick()
{
    auto picker = std::make_unique<Tfr_DaftarPerkiraan>(this);
    // A condition that is true for each row, so that the further conditions starting with AND can
    // follow it.
    picker->MyQDaftarPerkiraan.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE 0=0"));
    // The requests' own list of accounts, when there is one, in place of the
    // system-account test of the picker.
    if (limitedAccounts()) {
        picker->MyQDaftarPerkiraan.setMacro(
            QStringLiteral("WHERE2"),
            QStringLiteral(" AND kode_perk IN (SELECT kode_perk FROM %1.app_kode_perk_limit WHERE modul='DES')").arg(DbName));
    }
    // This is a global switch, so it is on just while the dialog runs and is turned off before the
    // result is looked at, including when the user cancels.
    DaftarPerkiraanSkipLimit = true;
    ExecModal(*picker);
    DaftarPerkiraanSkipLimit = false;
    if (picker->Tag() != 2)
        return;
    kode_perk->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("kode_perk")));
    nama_perk->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("nm_perk")).trimmed());
    // setText on the fields above does not emit textEdited, so the change has to be marked by
    // hand.
    markChanged();
}

// Takes a snapshot of the fields. The office comes from the login and not from a field, and an
// unselected code gives an empty string.
rules::DesEntry DoubleEntryForm::Entry() const
{
    rules::DesEntry e;
    e.kode_trans = cb_kode_transaksi->currentData().toString();
    e.kode_trans_text = cb_kode_transaksi->currentText();
    e.tgl_trans = tgl_transaksi->date();
    e.no_bukti = no_bukti->text().trimmed();
    e.keterangan = keterangan->toPlainText();
    e.kode_kantor = LoginKodeKantor;
    e.jml_nominal = Amount::fromText(jml_nominal->text());
    e.kode_perk = kode_perk->text().trimmed();
    return e;
}

QString DoubleEntryForm::KodeSandi() const { return cb_kode_sandi->currentData().toString(); }

// The checks that need no database come first. The last step asks the user, so true means both
// valid and confirmed.
bool DoubleEntryForm::CheckBeforeSave()
{
    if (cb_kode_transaksi->currentIndex() < 0) {
        ShowMsg(2, QStringLiteral("Kode Transaksi belum dipilih...!"));
        return false;
    }
    // An untouched amount shows a formatted zero and is not empty, so its value has to be tested
    // and not just its text.
    if (Amount::fromText(jml_nominal->text()).isZero()) {
        ShowMsg(2, jml_nominal->toolTip() + QStringLiteral(" ada yang masih 0 !"));
        jml_nominal->setFocus();
        return false;
    }
    // The account is tested again because leaving the field with a wrong code shows a message but
    // does not undo the entry.
    if (!CheckRequiredFields() || !kode_perkExit())
        return false;
    return ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?"));
}

// The globals have to be set before the dialog runs, as they carry the request to it; the approver
// comes back the same way.
bool DoubleEntryForm::Authorise()
{
    const rules::DesEntry e = Entry();
    auto request = std::make_unique<Tfr_OtorisasiCetak>(this);
    request->setWindowTitle(QStringLiteral("Form Permintaan Otorisasi TRANSAKSI DOUBLE ENTRY"));
    request->Label2->setText(QStringLiteral("Alasan"));
    CetakModul = QStringLiteral("TRANSAKSI_DE");
    CetakNominal = e.jml_nominal;
    // The item number is used as the row number of the query. If the query is not open or no code
    // is selected, the value stays empty.
    CetakTob = MyQKodeTrans.isActive() && cb_kode_transaksi->currentIndex() >= 0
        ? MyQKodeTrans.value(cb_kode_transaksi->currentIndex(), MyQKodeTrans.fieldIndex(QStringLiteral("tob"))).toString()
        : QString();
    CetakSubject = QStringLiteral("Otorisasi TRANSAKSI DOUBLE ENTRY ") + windowTitle();
    CetakPesan = rules::DesEntryAuthorisationLines(windowTitle(), e, LoginUser).join(QStringLiteral("\r\n"));
    CetakBackDateLogin = false;
    ExecModal(*request);
    // A refusal also clears an approver from an earlier request, so that approval cannot be
    // carried over to this one.
    if (request->Tag() != 2) {
        approverId_ = QStringLiteral("0");
        approverName_.clear();
        return false;
    }
    approverId_ = CetakUserId;
    approverName_ = CetakUserName;
    return true;
}

}  // namespace ledger
