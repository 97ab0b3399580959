/*
 * Collects the promise-to-pay note of a loan and lets it through only when it isn't blank. The
 * promised date drives the note: each change of date replaces the text, which the user may then
 * edit. A handler on the note keeps it within kNoteLength, whether the text was typed, pasted or
 * set by the program. Saving sets Tag 2 and accepts, while cancelling rejects and leaves the tag
 * alone.
 */
#include "loan/EntryKeteranganJB.h"

#include "core/Messages.h"
#include "core/TextUtils.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

Tfr_EntryKeteranganJB::Tfr_EntryKeteranganJB(QWidget* parent)
    : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryKeteranganJB"));
    setWindowTitle(QStringLiteral("Entry Keterangan Janji Bayar"));
    auto edit = [this](const char* name, bool readOnly) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(readOnly);
        return e;
    };
    auto memo = [this](const char* name, bool readOnly) {
        auto* m = new QPlainTextEdit(this);
        m->setObjectName(QString::fromLatin1(name));
        m->setReadOnly(readOnly);
        m->setMaximumHeight(70);
        return m;
    };
    auto date = [this](const char* name) {
        auto* d = new QDateEdit(this);
        d->setObjectName(QString::fromLatin1(name));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    no_rekening = edit("no_rekening", true);
    nm_nasabah = edit("nm_nasabah", true);
    alamat = memo("alamat", true);
    tgl_transaksi = date("tgl_transaksi");
    tgl_transaksi->setEnabled(false);
    ket_janji_bayar = memo("ket_janji_bayar", false);
    ket_janji_bayar->setToolTip(QStringLiteral("Keterangan"));
    tgl_janji_bayar = date("tgl_janji_bayar");
    bt_save = new QPushButton(QStringLiteral("Simpan"), this);
    bt_save->setObjectName(QStringLiteral("bt_save"));
    bt_cancel = new QPushButton(QStringLiteral("Batal"), this);
    bt_cancel->setObjectName(QStringLiteral("bt_cancel"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("No. Rekening"), no_rekening);
    form->addRow(QStringLiteral("Nama Nasabah"), nm_nasabah);
    form->addRow(QStringLiteral("Alamat"), alamat);
    form->addRow(QStringLiteral("Tgl Transaksi"), tgl_transaksi);
    form->addRow(QStringLiteral("Tgl Janji Bayar"), tgl_janji_bayar);
    form->addRow(QStringLiteral("Keterangan"), ket_janji_bayar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(480, 330);

    // Also fires when a program sets a different date. Whoever fills the dialog must set the date
    // first and the note after it, or the note is overwritten.
    connect(tgl_janji_bayar, &QDateEdit::dateChanged, this, &Tfr_EntryKeteranganJB::tgl_janji_bayarChange);
    connect(ket_janji_bayar, &QPlainTextEdit::textChanged, this, [this] {
        // The note column holds 200 characters; longer typing is cut there.
        const QString t = ket_janji_bayar->toPlainText();
        // setPlainText() fires textChanged again, but the cut text is no longer over the limit, so
        // the second pass does nothing. Of 203 characters the first 200 stay.
        if (t.size() > kNoteLength) {
            ket_janji_bayar->setPlainText(t.left(kNoteLength));
            // setPlainText() puts the cursor at the start, so it is moved back to the end for the
            // user to go on from there.
            ket_janji_bayar->moveCursor(QTextCursor::End);
        }
    });
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryKeteranganJB::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryKeteranganJB::bt_cancelClick);
    FormCreate();
}

void Tfr_EntryKeteranganJB::tgl_janji_bayarChange()
{
    // Replaces the whole note, including anything typed before: 5 March 2024 gives "JB
    // 05-03-2024".
    ket_janji_bayar->setPlainText(QStringLiteral("JB ") + tgl_janji_bayar->date().toString(QStringLiteral("dd-MM-yyyy")));
}

void Tfr_EntryKeteranganJB::bt_saveClick()
{
    if (IsBlank(ket_janji_bayar->toPlainText())) {
        // The dialog stays open with the cursor in the note, ready for the missing text.
        ket_janji_bayar->setFocus();
        ShowMsg(2, QStringLiteral("Maaf, Keterangan wajib diisi...!"));
        return;
    }
    // Set before accept(), because the opener decides by this tag whether to write the note.
    setTag(2);
    accept();
}
