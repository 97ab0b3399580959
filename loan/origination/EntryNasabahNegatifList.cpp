/*
 * Builds a data entry dialog from a table of field descriptions and moves values in and out of its
 * widgets by column name. The constructor makes one input per described field and files it in
 * inputs_, which valueOf, setValueOf, pairSexes and setViewOnly then work from. User edits set the
 * dialog's tag to 1, while filling_ holds that off when code sets a value. Saving checks the
 * required fields, sets the tag to 2 and closes; done, which closing passes through, asks for
 * confirmation only while the tag is 1.
 */
#include "loan/origination/EntryNasabahNegatifList.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/origination/OriginationSupport.h"
#include "loan/origination/TransaksiNegatifList.h"
#include "loan/rules/NegativeListRules.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using loan::rules::NegativeField;
using loan::rules::NegativeFieldKind;
using loan::rules::NegativeListFields;

namespace {

// Offices, regencies and provinces as "code - name", the code as data.
void fillNegativeList(QComboBox* box, const QString& sql)
{
    // The error stops here because this runs inside the constructor: a failed lookup shows a
    // message and the rest of the form is still built.
    try {
        FillCodeList(box, sql);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

}  // namespace

Tfr_EntryNasabahNegatifList::Tfr_EntryNasabahNegatifList(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryNasabahNegatifList"));
    setWindowTitle(QStringLiteral("Entry Nasabah Negatif List Kredit"));
    FormCreate();
    lbl_judul = new QLabel(QStringLiteral("Entry Nasabah Negatif List Kredit"), this);
    lbl_judul->setObjectName(QStringLiteral("lbl_judul"));
    auto* general = new QFormLayout;
    auto* tabs = new QTabWidget(this);
    QHash<QString, QFormLayout*> pages;
    // A user outside head office and IT picks only his branch's offices.
    const bool limited = !IsAdminUser(LoginUser) && !IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT"));
    const QString regencies = QStringLiteral("SELECT kode_dati AS kode, deskripsi_kode_dati AS nama FROM %1.css_kode_dati "
                                             "ORDER BY kode_dati").arg(DbName);
    const QString provinces = QStringLiteral("SELECT kode_provinsi AS kode, nama_provinsi AS nama FROM %1.css_kode_propvinsi "
                                             "ORDER BY kode_provinsi").arg(DbName);
    // The order of the table decides the order of the rows, and a tab appears when its first field
    // is met.
    for (const NegativeField& f : NegativeListFields()) {
        QWidget* w = nullptr;
        switch (f.kind) {
        case NegativeFieldKind::Text:
        case NegativeFieldKind::Digits: {
            auto* e = new QLineEdit(this);
            e->setMaxLength(f.width);
            if (f.kind == NegativeFieldKind::Digits)
                AcceptDigitsOnly(e);
            else
                KeepUpperCase(e);
            // textEdited fires for typing only, so setText from code never marks the form. The
            // memo, date and sex signals below also fire on changes made by code, which is why
            // markChanged has to test filling_.
            connect(e, &QLineEdit::textEdited, this, &Tfr_EntryNasabahNegatifList::markChanged);
            w = e;
            break;
        }
        case NegativeFieldKind::Memo: {
            auto* m = new QPlainTextEdit(this);
            m->setMaximumHeight(60);
            connect(m, &QPlainTextEdit::textChanged, this, &Tfr_EntryNasabahNegatifList::markChanged);
            w = m;
            break;
        }
        case NegativeFieldKind::Date: {
            auto* d = new QDateEdit(this);
            d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
            d->setCalendarPopup(true);
            connect(d, &QDateEdit::dateChanged, this, &Tfr_EntryNasabahNegatifList::markChanged);
            w = d;
            break;
        }
        case NegativeFieldKind::Sex: {
            auto* c = new QComboBox(this);
            // The items go in before the connect: adding the first one moves the index from -1 to
            // 0, and that signal would otherwise mark an untouched form as changed.
            c->addItem(QStringLiteral("L"), QStringLiteral("L"));
            c->addItem(QStringLiteral("P"), QStringLiteral("P"));
            const QString column = f.column;
            connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, column] {
                markChanged();
                pairSexes(column);
            });
            w = c;
            break;
        }
        case NegativeFieldKind::Regency:
        case NegativeFieldKind::Province:
        case NegativeFieldKind::Office: {
            auto* c = new QComboBox(this);
            if (f.kind == NegativeFieldKind::Regency)
                fillNegativeList(c, regencies);
            else if (f.kind == NegativeFieldKind::Province)
                fillNegativeList(c, provinces);
            else
                fillNegativeList(c, QStringLiteral("SELECT kode_kantor AS kode, nama_kantor AS nama FROM %1.app_kode_kantor %2 "
                                           "ORDER BY kode_kantor")
                                .arg(DbName, limited ? QStringLiteral("WHERE kode_cabang=") + QuotedStr(LoginKodeCabang)
                                                     : QString()));
            // Start with no choice, so that the first listed code is not taken for one the user
            // picked.
            c->setCurrentIndex(-1);
            connect(c, qOverload<int>(&QComboBox::activated), this, &Tfr_EntryNasabahNegatifList::markChanged);
            w = c;
            break;
        }
        case NegativeFieldKind::Status: {
            auto* c = new QComboBox(this);
            // These items carry no data, only text, so valueOf and setValueOf fall back to the
            // text for them. The box is disabled and needs no change signal.
            c->addItems({QStringLiteral("PROSES"), QStringLiteral("APPROVE"), QStringLiteral("REJECT")});
            c->setEnabled(false);
            w = c;
            break;
        }
        case NegativeFieldKind::UserId: {
            dibuat_oleh = new QLabel(this);
            dibuat_oleh->setObjectName(QStringLiteral("dibuat_oleh"));
            general->addRow(QStringLiteral("Dibuat Oleh :"), dibuat_oleh);
            // This continues the field loop, not the switch: the label gets no entry in inputs_,
            // so valueOf returns an empty string for its column and setValueOf does nothing.
            continue;
        }
        }
        w->setObjectName(f.column);
        w->setToolTip(f.hint);
        if (f.required)
            setTag(w, 1);
        inputs_.insert(f.column, w);
        if (f.tab.isEmpty()) {
            general->addRow(f.hint, w);
        } else {
            // A reference into the hash, so assigning page below also stores the new layout for
            // later fields of the same tab. A tab name met for the first time yields a null
            // pointer here.
            QFormLayout*& page = pages[f.tab];
            if (!page) {
                auto* scroll = new QScrollArea(tabs);
                auto* inner = new QWidget(scroll);
                page = new QFormLayout(inner);
                scroll->setWidget(inner);
                scroll->setWidgetResizable(true);
                tabs->addTab(scroll, f.tab);
            }
            page->addRow(f.hint, w);
        }
    }
    // The field table must contain kode_kantor as a combo box kind, application_id as a text or
    // digits kind, and tgl_register, since the pointers are used directly.
    kode_kantor = qobject_cast<QComboBox*>(inputs_.value(QStringLiteral("kode_kantor")));
    connect(kode_kantor, qOverload<int>(&QComboBox::activated), this, &Tfr_EntryNasabahNegatifList::cb_kantorClick);
    qobject_cast<QLineEdit*>(inputs_.value(QStringLiteral("application_id")))->setReadOnly(true);
    inputs_.value(QStringLiteral("tgl_register"))->setEnabled(false);
    bt_simpan = ScreenButton(this, "bt_simpan", QStringLiteral("Simpan"));
    bt_batal = ScreenButton(this, "bt_batal", QStringLiteral("Batal"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbl_judul);
    layout->addLayout(general);
    layout->addWidget(tabs, 1);
    layout->addLayout(ButtonRow({bt_simpan, bt_batal}));
    resize(760, 640);
    connect(bt_simpan, &QPushButton::clicked, this, &Tfr_EntryNasabahNegatifList::bt_simpanClick);
    connect(bt_batal, &QPushButton::clicked, this, &QDialog::reject);
}

// Returns the value as text according to the widget's type: a date shown as 03/15/2024 comes back
// as "2024-03-15", and a combo box gives its code where it has one. Line edits are trimmed, memos
// are not. An unknown column gives an empty string.
QString Tfr_EntryNasabahNegatifList::valueOf(const QString& column) const
{
    QWidget* w = inputs_.value(column);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text().trimmed();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return m->toPlainText();
    if (auto* d = qobject_cast<QDateEdit*>(w))
        return d->date().toString(QStringLiteral("yyyy-MM-dd"));
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentData().isValid() ? c->currentData().toString() : c->currentText();
    return QString();
}

void Tfr_EntryNasabahNegatifList::setValueOf(const QString& column, const QVariant& value)
{
    // Keeps the change signals raised below from marking the form or pairing the sexes while a
    // record is loaded.
    filling_ = true;
    QWidget* w = inputs_.value(column);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(value.toString());
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setPlainText(value.toString());
    else if (auto* d = qobject_cast<QDateEdit*>(w))
        d->setDate(value.toDate());
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // Codes are tried first, then the shown text: "APPROVE" in the status box has no matching
        // data and is found as text at index 1. A value found neither way leaves -1, which clears
        // the choice.
        int i = c->findData(value.toString());
        if (i < 0)
            i = c->findText(value.toString());
        c->setCurrentIndex(i);
    }
    filling_ = false;
}

void Tfr_EntryNasabahNegatifList::markChanged()
{
    if (!filling_)
        setTag(1);
}

// Choosing one person's sex on a document gives the other the other one.
void Tfr_EntryNasabahNegatifList::pairSexes(const QString& column)
{
    if (filling_ || column.startsWith(u"jaminan_"))
        return;
    // The partner's column has "_pasangan" before "_jenis": X_jenisY pairs with X_pasangan_jenisY,
    // in both directions. A name without a counterpart in inputs_ ends at the null test below.
    const QString other = column.contains(u"_pasangan_") ? QString(column).replace(QStringLiteral("_pasangan_"), QStringLiteral("_"))
                                                         : QString(column).replace(QStringLiteral("_jenis"), QStringLiteral("_pasangan_jenis"));
    auto* mine = qobject_cast<QComboBox*>(inputs_.value(column));
    auto* theirs = qobject_cast<QComboBox*>(inputs_.value(other));
    if (!mine || !theirs)
        return;
    // Setting the other box raises its own change signal, which would call this method again for
    // the first box; filling_ makes that call return at once.
    filling_ = true;
    theirs->setCurrentIndex(mine->currentIndex() == 0 ? 1 : 0);
    filling_ = false;
}

void Tfr_EntryNasabahNegatifList::cb_kantorClick()
{
    // An existing record keeps its number; only a new one gets a number proposed for the chosen
    // office, again on each choice. If the proposal fails, the number shown before stays.
    if (!isNew)
        return;
    try {
        setValueOf(QStringLiteral("application_id"), Tfr_TransaksiNegatifList::ProposeNumber(valueOf(QStringLiteral("kode_kantor"))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_EntryNasabahNegatifList::setViewOnly()
{
    // Text inputs become read-only instead of disabled, so that long contents can still be
    // scrolled and selected. The other kinds have no such mode here and are disabled.
    for (QWidget* w : inputs_) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(true);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            m->setReadOnly(true);
        else
            w->setEnabled(false);
    }
    bt_simpan->hide();
    bt_batal->setText(QStringLiteral("Close"));
}

void Tfr_EntryNasabahNegatifList::bt_simpanClick()
{
    if (!CheckRequiredFields())
        return;
    // Must come before accept, which runs done: with the tag still at 1 the user would be asked to
    // discard the changes being saved. Nothing is written to the database here; the values stay in
    // the widgets for valueOf.
    setTag(2);
    accept();
}

void Tfr_EntryNasabahNegatifList::done(int result)
{
    // Returning without calling the base keeps the dialog open with its edits intact. Cancel,
    // Escape and the window's close button all arrive here through reject.
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan Perubahan Data ?")))
        return;
    Tfr_template::done(result);
}
