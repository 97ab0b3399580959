/*
 * Builds the dialog that takes one double-entry request and stores it in a single authorised step.
 * A save press runs the field check, the authorisation, the draw of the request number and the
 * insert script, in that order, and saved() then sets the form according to the outcome. While
 * save_ holds a request whose outcome is unknown, Save only resumes that one and Reset is refused.
 */
#include "ledger/TransaksiDoubeEntry.h"

#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "security/AuthoriserList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

Tfr_TransaksiDoubeEntry::Tfr_TransaksiDoubeEntry(QWidget* parent)
    : ledger::DoubleEntryForm(parent, QStringLiteral("fr_TransaksiDoubeEntry"), QStringLiteral("Transaksi Double Entry System"))
{
    auto* grid = new QGridLayout;
    placeFields(grid, 0);
    bt_reset = MakeFormButton(this, "bt_reset", QStringLiteral("Reset"));
    bt_save = MakeFormButton(this, "bt_save", QStringLiteral("&Save"));
    bt_cancel = MakeFormButton(this, "bt_cancel", QStringLiteral("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_reset);
    buttons->addStretch(1);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(620, 360);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiDoubeEntry::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_TransaksiDoubeEntry::bt_cancelClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiDoubeEntry::bt_resetClick);
    FormCreate();
    fr_TransaksiDoubeEntry = this;
}

Tfr_TransaksiDoubeEntry::~Tfr_TransaksiDoubeEntry()
{
    // The global may already point to a newer dialog, so it is cleared only when it is this one.
    if (fr_TransaksiDoubeEntry == this)
        fr_TransaksiDoubeEntry = nullptr;
}

void Tfr_TransaksiDoubeEntry::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_save)
        return;  // the base constructor's call, before the controls exist
    LoadDefaults();
}

void Tfr_TransaksiDoubeEntry::bt_resetClick()
{
    if (save_.pending()) {
        ShowMsg(2, SavePendingText());
        return;
    }
    // When the defaults do not load, bt_save stays as it was, which after a successful save is
    // disabled.
    if (LoadDefaults())
        bt_save->setEnabled(true);
}

void Tfr_TransaksiDoubeEntry::bt_saveClick()
{
    // The last press's outcome is not known: ask the server again, never
    // record the request a second time.
    if (save_.pending()) {
        saved(save_.resume());
        return;
    }
    if (!bt_save->isEnabled() || !CheckBeforeSave())
        return;
    // Asked before the number is drawn, so a refusal uses up no request number. The entry stays on
    // the screen, marked as changed.
    if (!Authorise()) {
        markChanged();
        return;
    }
    ledger::DesRequest r;
    r.entry = Entry();
    r.kode_sandi = KodeSandi();
    r.otorisasi = ApproverId();
    try {
        // A failed draw ends the save with nothing recorded and bt_save still enabled for another
        // try.
        r.destrans_id = ledger::NextDesId();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    QStringList script = NewScript();
    script << ledger::InsertDesStatement(r, ledger::rules::DesStatus::Done);
    bt_save->setEnabled(false);
    // Logged ahead of the run, so the log also holds attempts that end without a save.
    WriteUserLog(objectName(), true, ledger::rules::DesLogText(QStringLiteral("Transaksi Double Entry System :"), r.entry));
    saved(save_.run(script));
}

void Tfr_TransaksiDoubeEntry::saved(SaveOutcome outcome)
{
    if (outcome != SaveOutcome::Saved) {
        // Not saved: the entry is still on the screen. Not known: "Save"
        // asks the server again.
        bt_save->setEnabled(true);
        return;
    }
    bt_save->setEnabled(false);
    setTag(2);
    ShowMsg(1, QStringLiteral("Proses penyimpanan berhasil..."));
}

void Tfr_TransaksiDoubeEntry::bt_cancelClick() { reject(); }

void Tfr_TransaksiDoubeEntry::done(int result)
{
    // Cancel arrives here through reject(); answering No keeps the dialog open with its entry.
    if (changed() && !ShowMsg(3, QStringLiteral("Batalkan Perubahan Data ?")))
        return;
    Tfr_template::done(result);
}
