/*
 * Shows one double-entry request to enter, edit, view or check, with a status group that stays
 * hidden until the caller shows it. The caller loads a row with FillFromRequest, opens or locks
 * the two field groups, sets the mode and runs the dialog. Save writes nothing to the request
 * table here: it checks the fields, asks for authorisation in authorising mode only, sets the tag
 * and closes, leaving the values for the caller to read.
 */
#include "ledger/TransaksiDoubeEntryNew.h"

#include "core/Messages.h"
#include "core/Rights.h"
#include "core/WuxosoftVAR.h"
#include "ledger/rules/DoubleEntryRules.h"
#include "security/AuthoriserList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

Tfr_TransaksiDoubeEntryNew::Tfr_TransaksiDoubeEntryNew(QWidget* parent)
    : ledger::DoubleEntryForm(parent, QStringLiteral("fr_TransaksiDoubeEntryNew"), QStringLiteral("Transaksi Double Entry System"))
{
    auto* grid = new QGridLayout;
    placeFields(grid, 0);

    grp_statusverifikasi = new QGroupBox(QStringLiteral("Status Verifikasi"), this);
    grp_statusverifikasi->setObjectName(QStringLiteral("grp_statusverifikasi"));
    ed_userid = new QLineEdit(grp_statusverifikasi);
    ed_userid->setObjectName(QStringLiteral("ed_userid"));
    ed_userid->setReadOnly(true);
    ed_userid->setFixedWidth(80);
    nm_userid = new QLineEdit(grp_statusverifikasi);
    nm_userid->setObjectName(QStringLiteral("nm_userid"));
    nm_userid->setReadOnly(true);
    keterangan_verifikasi = new QPlainTextEdit(grp_statusverifikasi);
    keterangan_verifikasi->setObjectName(QStringLiteral("keterangan_verifikasi"));
    keterangan_verifikasi->setFixedHeight(50);
    cb_statusverifikasi = new QComboBox(grp_statusverifikasi);
    cb_statusverifikasi->setObjectName(QStringLiteral("cb_statusverifikasi"));
    // Items are added in status order from 0 up to Reject, so the combo index is the status code
    // itself. FillFromRequest relies on this when it sets the index from the row's status.
    for (int s = 0; s <= int(ledger::rules::DesStatus::Reject); ++s)
        cb_statusverifikasi->addItem(ledger::rules::DesStatusText(s));
    auto* status = new QGridLayout(grp_statusverifikasi);
    status->addWidget(new QLabel(QStringLiteral("User ID"), grp_statusverifikasi), 0, 0);
    auto* user = new QHBoxLayout;
    user->addWidget(ed_userid);
    user->addWidget(nm_userid, 1);
    status->addLayout(user, 0, 1);
    status->addWidget(new QLabel(QStringLiteral("Status"), grp_statusverifikasi), 1, 0);
    status->addWidget(cb_statusverifikasi, 1, 1, Qt::AlignLeft);
    status->addWidget(new QLabel(QStringLiteral("Keterangan"), grp_statusverifikasi), 2, 0);
    status->addWidget(keterangan_verifikasi, 2, 1);
    grp_statusverifikasi->hide();

    bt_save = MakeFormButton(this, "bt_save", QStringLiteral("&Save"));
    bt_cancel = MakeFormButton(this, "bt_cancel", QStringLiteral("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(grp_statusverifikasi);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(620, 420);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiDoubeEntryNew::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_TransaksiDoubeEntryNew::bt_cancelClick);
    // activated fires only on the user's own choice, while textChanged also fires when code sets
    // the text; loading a request therefore marks the form as changed until the tag is cleared.
    connect(cb_statusverifikasi, &QComboBox::activated, this, &Tfr_TransaksiDoubeEntryNew::markChanged);
    connect(keterangan_verifikasi, &QPlainTextEdit::textChanged, this, &Tfr_TransaksiDoubeEntryNew::markChanged);
    FormCreate();
    fr_TransaksiDoubeEntryNew = this;
}

Tfr_TransaksiDoubeEntryNew::~Tfr_TransaksiDoubeEntryNew()
{
    if (fr_TransaksiDoubeEntryNew == this)
        fr_TransaksiDoubeEntryNew = nullptr;
}

void Tfr_TransaksiDoubeEntryNew::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_save)
        return;  // the base constructor's call, before the controls exist
    LoadDefaults();
}

bool Tfr_TransaksiDoubeEntryNew::FillFromRequest(const zdb::SqlQuery& row)
{
    SetKodeTransaksi(row.text(QStringLiteral("kode_trans")));
    SetKodeSandi(row.text(QStringLiteral("kode_sandi")));
    no_bukti->setText(row.text(QStringLiteral("no_bukti")));
    tgl_transaksi->setDate(row.date(QStringLiteral("tgl_trans")));
    keterangan->setPlainText(row.text(QStringLiteral("keterangan")));
    jml_nominal->setText(row.amount(QStringLiteral("jml_nominal")).toDisplay(2));
    cb_statusverifikasi->setCurrentIndex(row.integer(QStringLiteral("status")));
    keterangan_verifikasi->setPlainText(row.text(QStringLiteral("keterangan_status")));
    SetChecker(row.text(QStringLiteral("user_id_verif")));
    // Filling in the code is not enough: kode_perkExit() checks the account, and its answer
    // becomes the return value. The other fields stay filled when it refuses.
    kode_perk->setText(row.text(QStringLiteral("kode_perk")));
    const bool accepted = kode_perkExit();
    // Loading is not an edit. The tag goes back to 0 after all fields and the account check,
    // because a fill placed later could mark the form again.
    setTag(0);
    return accepted;
}

// Shows the checker's id with the full name looked up for it. An empty id skips the lookup, and a
// failed lookup leaves just the name blank, without a message.
void Tfr_TransaksiDoubeEntryNew::SetChecker(const QString& userId)
{
    ed_userid->setText(userId);
    try {
        nm_userid->setText(userId.isEmpty() ? QString() : GetUserFullName(userId));
    } catch (const zdb::DbError&) {
        nm_userid->clear();
    }
}

void Tfr_TransaksiDoubeEntryNew::SetRequestReadOnly(bool readOnly)
{
    // Combos and buttons have no read-only state, so they are disabled; the text fields below are
    // made read-only, which still lets their content be selected and copied.
    for (QWidget* w : std::initializer_list<QWidget*>{cb_kode_transaksi, cb_kode_sandi, bt_search_kode_perk})
        w->setEnabled(!readOnly);
    for (QLineEdit* e : {jml_nominal, no_bukti, kode_perk})
        e->setReadOnly(readOnly);
    keterangan->setReadOnly(readOnly);
}

void Tfr_TransaksiDoubeEntryNew::ShowStatusGroup(bool shown, bool editable)
{
    grp_statusverifikasi->setVisible(shown);
    cb_statusverifikasi->setEnabled(editable);
    keterangan_verifikasi->setReadOnly(!editable);
}

void Tfr_TransaksiDoubeEntryNew::bt_saveClick()
{
    if (!bt_save->isEnabled() || !CheckBeforeSave())
        return;
    // Verifying mode skips this question. A refusal keeps the dialog open, marked as changed.
    if (mode_ == Mode::Authorising && !Authorise()) {
        markChanged();
        return;
    }
    // accept() leads to done(), which asks the discard question while changed() holds, so the tag
    // is moved to 2 before the dialog closes.
    setTag(2);
    accept();
}

void Tfr_TransaksiDoubeEntryNew::bt_cancelClick() { reject(); }

void Tfr_TransaksiDoubeEntryNew::done(int result)
{
    if (changed() && !ShowMsg(3, QStringLiteral("Batalkan Perubahan Data ?")))
        return;
    Tfr_template::done(result);
}
