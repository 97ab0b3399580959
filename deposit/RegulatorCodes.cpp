/*
 * Checks, names and picks codes of the regulator's tables, and builds the dialogs that collect
 * them. The free functions do the database and picker work on a table description; the field
 * functions tie that to three widgets, and the dialog wires a field's exit and button to them. A
 * subclass adds its code rows first and then calls finishLayout, since both share the row counter.
 * The dialog's Tag carries the edit state: edits raise it to 1, a successful save sets 2, and
 * closing reads it to decide whether to ask.
 */
#include "deposit/RegulatorCodes.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/TemplateCari.h"
#include "customer/EntryWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace deposit {

namespace {

// Table and column names cannot be bound as values, so they are joined into the SQL as text;
// AlasanBlokir gives DbApolo followed by ".apolo_ref_alasan_blokir".
QString qualified(const RegulatorCodeTable& t) { return DbApolo + u'.' + t.table; }

}  // namespace

// COUNT(*) answers one row even when nothing matches, so an unknown code and one that is not
// selectable both come back as the text "0". The code is typed input and goes through QuotedStr.
bool RegulatorCodeExists(const RegulatorCodeTable& t, const QString& code)
{
    return GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1 WHERE selectable=1 AND sandi=%2")
                           .arg(qualified(t), QuotedStr(code)))
        != QStringLiteral("0");
}

// Passes no condition on selectable, unlike the existence check, so a name alone does not prove
// that a code may be entered.
QString RegulatorCodeName(const RegulatorCodeTable& t, const QString& code)
{
    return LookupText(qualified(t), QStringLiteral("sandi"), code, t.descriptionColumn);
}

std::optional<PickedCode> PickRegulatorCode(QWidget* parent, const RegulatorCodeTable& t)
{
    // The search picker over the table's selectable codes only: a code that
    // may not be chosen is not offered.
    auto picker = std::make_unique<Tfr_TempCari>(parent);
    // The global points at the picker only while this function runs. It is cleared below before
    // the unique_ptr destroys the dialog, so it does not dangle on the normal way out.
    fr_TempCari = picker.get();
    picker->setWindowTitle(QStringLiteral("Master Referensi APOLO"));
    // The inner select renames the columns to id and nama, the names read back after the choice.
    // Wrapping it as a derived table lets whatever replaces &WHERE and &ORDER use those aliases
    // while the selectable filter stays inside.
    picker->MyQReff.setSql(QStringLiteral("select * from (select sandi as id, `%2` as nama, '' as user, curdate() as tgl_buat, "
                                          "curdate() as tgl_use from %1 where selectable = 1) xxx &WHERE &ORDER")
                               .arg(qualified(t), t.descriptionColumn));
    picker->DBGrid1->setTitle(1, QStringLiteral("Keterangan"));
    picker->FormCreate();
    // Reset just before the modal run, so that the 2 tested afterwards comes from the user's
    // choice.
    picker->setTag(0);
    ExecModal(*picker);
    std::optional<PickedCode> picked;
    // A Tag of 2 with an empty result still counts as no choice. The row must be read here, while
    // the picker and its query are alive.
    if (picker->Tag() == 2 && !picker->MyQReff.isEmpty())
        picked = PickedCode{picker->MyQReff.text(QStringLiteral("id")), picker->MyQReff.text(QStringLiteral("nama"))};
    fr_TempCari = nullptr;
    return picked;
}

RegulatorCodeField MakeRegulatorCodeField(QWidget* parent, const QString& name, const QString& hint,
                                          const RegulatorCodeTable& table, const QString& buttonName)
{
    RegulatorCodeField f;
    f.table = table;
    // The byte arrays are kept in locals because constData() points into them and must stay valid
    // during the call.
    const QByteArray n = name.toLatin1();
    f.code = entryui::Edit(parent, n.constData(), hint, false, entryui::TextCase::Upper);
    const QByteArray b = (QStringLiteral("bt_") + (buttonName.isEmpty() ? name : buttonName)).toLatin1();
    f.button = entryui::PickButton(parent, b.constData());
    const QByteArray nm = (QStringLiteral("nm_") + name).toLatin1();
    f.name = entryui::Edit(parent, nm.constData(), hint);
    f.name->setReadOnly(true);
    f.name->setFocusPolicy(Qt::NoFocus);
    return f;
}

// Uses the trimmed code for both look-ups but leaves the typed text as it is. The existence check
// comes first, because the name look-up would also accept a code that is not selectable.
bool ExitRegulatorCode(const RegulatorCodeField& f, const QString& missingMessage)
{
    const QString code = f.code->text().trimmed();
    if (code.isEmpty())
        return true;
    if (!RegulatorCodeExists(f.table, code)) {
        ShowMsg(2, missingMessage);
        // A hidden or disabled edit is left alone.
        if (f.code->isVisible() && f.code->isEnabled())
            f.code->setFocus();
        return false;
    }
    f.name->setText(RegulatorCodeName(f.table, code));
    return true;
}

bool PickIntoField(QWidget* parent, const RegulatorCodeField& f)
{
    const auto picked = PickRegulatorCode(parent, f.table);
    if (!picked)
        return false;
    f.code->setText(picked->sandi);
    f.name->setText(picked->keterangan);
    return true;
}

// ------------------------------------------------------------ the forms

RegulatorFormDialog::RegulatorFormDialog(QWidget* parent, const QString& objectName, const QString& caption,
                                         const QString& groupCaption)
    : Tfr_template(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    grp_codes = new QGroupBox(groupCaption, this);
    grp_codes->setObjectName(QStringLiteral("grp_codes"));
    new QGridLayout(grp_codes);
}

// Puts one field on grid row rows_ and moves the counter on, so the order of calls is the order on
// screen. The cast relies on the constructor having given the group a QGridLayout.
RegulatorCodeField RegulatorFormDialog::addCode(const QString& name, const QString& label, const QString& hint,
                                                const RegulatorCodeTable& table, bool required, const QString& buttonName)
{
    RegulatorCodeField f = MakeRegulatorCodeField(grp_codes, name, hint, table, buttonName);
    if (required)
        setTag(f.code, 1);
    f.code->setMaximumWidth(80);
    auto* grid = static_cast<QGridLayout*>(grp_codes->layout());
    grid->addWidget(new QLabel(label, grp_codes), rows_, 0);
    grid->addWidget(f.code, rows_, 1);
    grid->addWidget(f.button, rows_, 2);
    grid->addWidget(f.name, rows_, 3);
    grid->setColumnStretch(3, 1);
    ++rows_;
    // textChanged also fires when code sets a different text, so filling the fields marks the form
    // as changed. A caller that loads values has to set the Tag back to 0 afterwards.
    connect(f.code, &QLineEdit::textChanged, this, &RegulatorFormDialog::nomor_cifChange);
    // The lambdas copy the field struct, widget pointers and table included, so they do not depend
    // on the returned copy staying in place.
    connect(f.button, &QToolButton::clicked, this, [this, f] { pickCode(f); });
    OnExit(f.code, [this, f] { exitCode(f); });
    return f;
}

void RegulatorFormDialog::finishLayout()
{
    sandi_alasan_diblokir = addCode(QStringLiteral("sandi_alasan_diblokir"), QStringLiteral("Alasan Diblokir"),
                                    QStringLiteral("Alasan Diblokir"), regtables::AlasanBlokir, false);
    jml_nominal_blokir = entryui::Number(this, "jml_nominal_blokir", 2, QStringLiteral("Nominal"));
    jml_nominal_blokir->setReadOnly(true);
    auto* grid = static_cast<QGridLayout*>(grp_codes->layout());
    grid->addWidget(new QLabel(QStringLiteral("Nominal Diblokir/Dijaminkan"), grp_codes), rows_, 0);
    grid->addWidget(jml_nominal_blokir, rows_, 1, 1, 3);
    ++rows_;
    bt_save = entryui::Button(this, "bt_save", QStringLiteral("&Save"));
    bt_cancel = entryui::Button(this, "bt_cancel", QStringLiteral("&Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grp_codes);
    layout->addStretch(1);
    layout->addLayout(buttons);
    // The height follows the rows: two codes added by a subclass plus the reason and the amount
    // make rows_ 4, hence 100 + 34 * 4 = 236.
    resize(620, 100 + 34 * rows_);
    connect(jml_nominal_blokir, &QDoubleSpinBox::valueChanged, this, &RegulatorFormDialog::jml_nominal_blokirChange);
    connect(bt_save, &QPushButton::clicked, this, &RegulatorFormDialog::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &RegulatorFormDialog::bt_cancelClick);
}

bool RegulatorFormDialog::exitCode(const RegulatorCodeField& f)
{
    return ExitRegulatorCode(f, QStringLiteral("Kode sandi tersebut tidak ada"));
}

// The explicit call marks the form as changed even when the same code is picked again, where
// setText would raise no signal.
void RegulatorFormDialog::pickCode(const RegulatorCodeField& f)
{
    if (PickIntoField(this, f))
        nomor_cifChange();
}

// A Tag of 2 is kept, so a late change signal cannot turn an accepted form back into one that asks
// on closing.
void RegulatorFormDialog::nomor_cifChange()
{
    if (Tag() != 2)
        setTag(1);
}

void RegulatorFormDialog::jml_nominal_blokirChange()
{
    // A blocked or pledged amount must say why.
    entryui::SetRequired(sandi_alasan_diblokir.code, jml_nominal_blokir->value() != 0);
}

void RegulatorFormDialog::sandi_alasan_diblokirExit() { exitCode(sandi_alasan_diblokir); }
void RegulatorFormDialog::bt_sandi_alasan_diblokirClick() { pickCode(sandi_alasan_diblokir); }

void RegulatorFormDialog::bt_saveClick()
{
    if (!CheckRequiredFields())
        return;
    // Must precede accept(), which ends in done(); with the Tag still at 1 the user would be asked
    // whether to cancel the changes being saved.
    setTag(2);
    accept();
}

// Accepting and rejecting both pass through here. Returning without the base call keeps the dialog
// open; with Tag 0 or 2 it closes without a question.
void RegulatorFormDialog::done(int result)
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}

}  // namespace deposit
