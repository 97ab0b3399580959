/*
 * Moves one verified loan to another account officer. The loan is typed, which leads to
 * no_rekeningExit, or picked, which leads to loanChosen; both show the customer and call
 * showOldOfficer, which stores the present code in oldCode_. The new officer comes from the
 * officer picker, or starts as the old one after a picked loan. Saving compares the new code with
 * oldCode_, checks the loan again and runs the update and its log line as one script; the dialog
 * closes with tag 2 only when that script succeeded.
 */
#include "collection/PerubahanKodeAO.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "loan/BackOfficeSupport.h"
#include "platform/db/SqlScript.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

Tfr_PerubahanKodeAO::Tfr_PerubahanKodeAO(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_PerubahanKodeAO"));
    setWindowTitle(QStringLiteral("Perubahan Kode AO Data Kredit"));
    // The two flags differ in use: the customer and old officer are disabled, while the new code
    // and its description are enabled but read-only, so they can be focused and copied but filled
    // only by the program.
    auto edit = [this](const char* name, bool enabled, bool readOnly) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setEnabled(enabled);
        e->setReadOnly(readOnly);
        return e;
    };
    no_rekening = edit("no_rekening", true, false);
    no_rekening->setMaxLength(25);
    // This text is also the start of verifiedLoan's warning, so changing the tooltip changes that
    // message.
    no_rekening->setToolTip(QStringLiteral("No. Rekening"));
    KeepUpperCase(no_rekening);
    nm_nasabah = edit("nm_nasabah", false, false);
    nm_AO = edit("nm_AO", false, false);
    kode = edit("kode", true, true);
    deskripsi = edit("deskripsi", true, true);
    bt_search_rek_kredit = ScreenButton(this, "bt_search_rek_kredit", QStringLiteral("..."));
    sBitBtn1 = ScreenButton(this, "sBitBtn1", QStringLiteral("..."));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Cancel"));
    auto* account = new QHBoxLayout;
    account->addWidget(no_rekening, 1);
    account->addWidget(bt_search_rek_kredit);
    auto* officer = new QHBoxLayout;
    officer->addWidget(kode);
    officer->addWidget(sBitBtn1);
    officer->addWidget(deskripsi, 1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("No. Rekening"), account);
    form->addRow(QStringLiteral("Nama Nasabah"), nm_nasabah);
    form->addRow(QStringLiteral("Acc. Officer Lama"), nm_AO);
    form->addRow(QStringLiteral("Acc. Officer Baru"), officer);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({bt_save, bt_close}));
    resize(520, 200);

    OnExit(no_rekening, [this] { no_rekeningExit(); });
    connect(bt_search_rek_kredit, &QPushButton::clicked, this, &Tfr_PerubahanKodeAO::bt_search_rek_kreditClick);
    connect(sBitBtn1, &QPushButton::clicked, this, &Tfr_PerubahanKodeAO::sBitBtn1Click);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_PerubahanKodeAO::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
    fr_PerubahanKodeAO = this;
}

// Reads the officer from the loan itself and keeps the trimmed code as the baseline for the "no
// change" test in bt_saveClick. Database errors are left to the callers, which catch them.
void Tfr_PerubahanKodeAO::showOldOfficer(const QString& account)
{
    oldCode_ = GetSQLValue(QStringLiteral("SELECT kode_group2 FROM %1.kredit WHERE no_rekening = %2").arg(DbName, QuotedStr(account))).trimmed();
    // Code "12" with description "BUDI" shows as "12 - BUDI". loanChosen cuts the description out
    // of this text again, so the separator must stay three characters long.
    nm_AO->setText(oldCode_ + QStringLiteral(" - ")
                   + LookupText(DbName + QStringLiteral(".kre_kode_group2"), QStringLiteral("kode_group2"), oldCode_,
                                QStringLiteral("deskripsi_group2")));
}

// Used on leaving the number field and again just before saving, so both apply the same condition.
bool Tfr_PerubahanKodeAO::verifiedLoan(const QString& account)
{
    if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.kredit WHERE no_rekening = %2 AND verifikasi = 1").arg(DbName, QuotedStr(account)))
        != u"0")
        return true;
    ShowMsg(2, no_rekening->toolTip() + QStringLiteral(" tersebut tidak ada atau belum diverifikasi"));
    no_rekening->setFocus();
    return false;
}

// An empty number is passed over without a query or a warning, so the user can leave the field and
// use the search button. The new officer's fields are not touched here, unlike in loanChosen.
void Tfr_PerubahanKodeAO::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty())
        return;
    try {
        if (!verifiedLoan(account))
            return;
        nm_nasabah->setText(GetSQLValue(QStringLiteral("SELECT n.nama_nasabah FROM %1.kredit k JOIN %1.nasabah n ON n.nasabah_id = "
                                                       "k.nasabah_id WHERE k.no_rekening = %2")
                                            .arg(DbName, QuotedStr(account))));
        showOldOfficer(account);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// The picker offers verified loans with principal still outstanding; a typed number is checked for
// verification only. Without a chosen row the form stays as it was.
void Tfr_PerubahanKodeAO::bt_search_rek_kreditClick()
{
    if (const auto row = ::loan::PickLoan(this, QStringLiteral(" and verifikasi=\"1\"  and pokok_saldo_akhir > 0")))
        loanChosen(row->no_rekening, row->nama_nasabah, row->verifikasi);
}

void Tfr_PerubahanKodeAO::loanChosen(const QString& account, const QString& name, const QString& verifikasi)
{
    // Blank or non-numeric text converts to 0 and is refused like an unverified loan.
    if (verifikasi.trimmed().toInt() == 0) {
        ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada atau belum diverifikasi"));
        no_rekening->setFocus();
        return;
    }
    no_rekening->setText(account);
    nm_nasabah->setText(name);
    // A failed lookup returns before the new officer is filled in, since oldCode_ would not belong
    // to this loan.
    try {
        showOldOfficer(account);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // The new officer starts as the old one.
    kode->setText(oldCode_);
    // Skips the code and the separator: in "12 - BUDI" the code has 2 characters, 2 + 3 = 5, and
    // the text from position 5 is "BUDI".
    deskripsi->setText(nm_AO->text().mid(oldCode_.size() + 3));
}

// The picker takes its table and columns from the shared Pick variables, so they are set before it
// is shown. PickWhere is emptied so that a filter left by another form does not shorten the list.
// With add and edit hidden, the dialog serves for choosing only.
void Tfr_PerubahanKodeAO::sBitBtn1Click()
{
    Tfr_TemplateMasterData picker(this);
    picker.setWindowTitle(QStringLiteral("Data Master Perubahan Kode AO"));
    picker.bt_tambah->hide();
    picker.bt_edit->hide();
    picker.bt_pilih->show();
    PickTable = DbName + QStringLiteral(".kre_kode_group2");
    PickKeyField = QStringLiteral("kode_group2");
    PickNameField = QStringLiteral("deskripsi_group2");
    PickActiveField = QStringLiteral("flg_aktif");
    PickCaption = QStringLiteral("Deskripsi");
    PickWhere = QString();
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() == 2)
        officerChosen(picker.MyQMasterData.text(QStringLiteral("kode")), picker.MyQMasterData.text(QStringLiteral("nama")));
}

void Tfr_PerubahanKodeAO::officerChosen(const QString& code, const QString& name)
{
    kode->setText(code);
    deskripsi->setText(name);
}

// The cheap checks on the form come first and the database check last. The update and the log
// statement are joined as text, so the update has to bring its own semicolon.
void Tfr_PerubahanKodeAO::bt_saveClick()
{
    const QString account = no_rekening->text().trimmed();
    const QString code = kode->text().trimmed();
    if (account.isEmpty()) {
        ShowMsg(2, QStringLiteral("No Rekening masih kosong...!"));
        return;
    }
    if (code.isEmpty()) {
        ShowMsg(2, QStringLiteral("Kode AO baru belum di tentukan...!"));
        return;
    }
    // A picked loan starts with its old officer as the new one, so saving without choosing another
    // ends here.
    if (code == oldCode_.trimmed()) {
        ShowMsg(2, QStringLiteral("Kode AO masih sama, tidak ada perubahan...!"));
        return;
    }
    // The number typed may have changed since the loan was looked up (a
    // refused number keeps the last loan's name and officer on the form):
    // an update of no loan must not close as a change.
    try {
        if (!verifiedLoan(account))
            return;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // The change and its log line stand or fall together.
    const zdb::ScriptResult r = zdb::runScript(
        *MainConnection(),
        QStringLiteral("UPDATE %1.kredit SET kode_group2 = %2 WHERE no_rekening = %3;\n").arg(DbName, QuotedStr(code), QuotedStr(account))
            + UserLogStatement(objectName(), QStringLiteral("Rubah Kode Group2=") + code + QStringLiteral(" nomor=") + account
                                                 + QStringLiteral(" nama=") + nm_nasabah->text()));
    // After a failure the dialog stays open with its fields intact, so the user can try again.
    if (!r.ok) {
        ShowMsg(2, QStringLiteral("Kode AO gagal dirubah :\r\n") + r.error);
        return;
    }
    setTag(2);
    accept();
}
