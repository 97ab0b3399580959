/*
 * Builds the account entry dialog, checks its required texts and hands its contents over as one
 * record; no row is written here. The parent lookup is filled from the query so that a combo index
 * is also a query row, and the level and the parent's id are both read through that match.
 * OpenParentList must therefore run before SetParent. The form's Tag carries the state between the
 * methods: edits raise it to 1, a passed save sets 2, and reject reads it.
 */
#include "ledger/EntryMasterPerkiraan.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "ledger/rules/JournalRules.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QLineEdit* requiredText(QWidget* parent, const char* name, const QString& hint, int width)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setToolTip(hint);
    // The limit holds for setText as well as typing: a longer text is cut to this width.
    e->setMaxLength(width);
    Tfr_template::setTag(e, 1);
    return e;
}

// Qt selects the first item added, so a new form starts at the head of each list, for example G
// for G/D.
QComboBox* fixedList(QWidget* parent, const char* name, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    return c;
}

}  // namespace

Tfr_EntryMasterPerkiraan::Tfr_EntryMasterPerkiraan(QWidget* parent)
    : Tfr_template(parent), MyQPerkiraanInduk(MainConnection())
{
    setObjectName(QStringLiteral("fr_EntryMasterPerkiraan"));
    setWindowTitle(QStringLiteral("Menu Entry Perkiraan"));
    MyQPerkiraanInduk.setObjectName(QStringLiteral("MyQPerkiraanInduk"));
    // The column names come from the first SELECT of the UNION. The urut column (0, then 1) keeps
    // the empty row first, which SetParent relies on when it falls back to index 0.
    MyQPerkiraanInduk.setSql(QStringLiteral(
        "SELECT '' AS kode_perk, '' AS nama_perk, -1 AS level_perk, 0 AS id_perk, 0 AS urut UNION ALL "
        "SELECT kode_perk, CONCAT(kode_perk, ' - ', nama_perk), level_perk, id_perk, 1 FROM %1.perkiraan "
        "WHERE g_or_d='G' ORDER BY urut, kode_perk").arg(DbName));

    e_nama = requiredText(this, "e_nama", QStringLiteral("Nama Perkiraan"), ledger::rules::NamaPerkWidth);
    e_kode_perk = requiredText(this, "e_kode_perk", QStringLiteral("Kode Perkiraan"), ledger::rules::KodePerkWidth);
    e_kode_alternatif = requiredText(this, "e_kode_alternatif", QStringLiteral("Kode Alternatif"), ledger::rules::KodePerkWidth);
    e_kode_konsolidasi = requiredText(this, "e_kode_konsolidasi", QStringLiteral("Kode Konsolidasi"), ledger::rules::KodePerkWidth);
    cb_kode_induk = new QComboBox(this);
    cb_kode_induk->setObjectName(QStringLiteral("cb_kode_induk"));
    cb_kode_induk->setMinimumWidth(260);
    e_level = new QSpinBox(this);
    e_level->setObjectName(QStringLiteral("e_level"));
    // The box clamps to this range. The empty parent row gives -1 + 1 = 0, the lowest value.
    e_level->setRange(0, 9);
    e_level->setEnabled(false);
    cbb_g_or_d = fixedList(this, "cbb_g_or_d", {QStringLiteral("G"), QStringLiteral("D")});
    cbb_d_or_k = fixedList(this, "cbb_d_or_k", {QStringLiteral("D"), QStringLiteral("K")});
    e_type = fixedList(this, "e_type", ledger::AccountClasses());

    bt_save = new QPushButton(QStringLiteral("&Save"), this);
    bt_save->setObjectName(QStringLiteral("bt_save"));
    bt_close = new QPushButton(QStringLiteral("&Cancel"), this);
    bt_close->setObjectName(QStringLiteral("bt_close"));
    // Without this, Enter in a text field could press a button of the dialog.
    for (QPushButton* b : {bt_save, bt_close})
        b->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Kode Induk"), cb_kode_induk);
    form->addRow(QStringLiteral("Kode Perkiraan"), e_kode_perk);
    form->addRow(QStringLiteral("Nama Perkiraan"), e_nama);
    form->addRow(QStringLiteral("Kode Alternatif"), e_kode_alternatif);
    form->addRow(QStringLiteral("Kode Konsolidasi"), e_kode_konsolidasi);
    form->addRow(QStringLiteral("Level"), e_level);
    form->addRow(QStringLiteral("G/D"), cbb_g_or_d);
    form->addRow(QStringLiteral("D/K"), cbb_d_or_k);
    form->addRow(QStringLiteral("Type"), e_type);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setTabOrder(cb_kode_induk, e_kode_perk);
    setTabOrder(e_kode_perk, e_nama);
    setTabOrder(e_nama, e_kode_alternatif);
    setTabOrder(e_kode_alternatif, e_kode_konsolidasi);
    setTabOrder(e_kode_konsolidasi, cbb_g_or_d);
    setTabOrder(cbb_g_or_d, cbb_d_or_k);
    setTabOrder(cbb_d_or_k, e_type);
    setTabOrder(e_type, bt_save);
    setTabOrder(bt_save, bt_close);

    // These signals also fire when code fills the fields, so Tag must be reset after filling;
    // otherwise cancelling an untouched form would ask for confirmation.
    for (QLineEdit* e : {e_nama, e_kode_perk, e_kode_alternatif, e_kode_konsolidasi})
        connect(e, &QLineEdit::textChanged, this, &Tfr_EntryMasterPerkiraan::markChanged);
    connect(cbb_g_or_d, &QComboBox::currentIndexChanged, this, &Tfr_EntryMasterPerkiraan::markChanged);
    connect(cbb_d_or_k, &QComboBox::currentIndexChanged, this, &Tfr_EntryMasterPerkiraan::markChanged);
    connect(cb_kode_induk, &QComboBox::currentIndexChanged, this, &Tfr_EntryMasterPerkiraan::cb_kode_indukChange);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryMasterPerkiraan::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_EntryMasterPerkiraan::bt_closeClick);
    fr_EntryMasterPerkiraan = this;
}

Tfr_EntryMasterPerkiraan::~Tfr_EntryMasterPerkiraan()
{
    // A newer dialog may have taken over the global pointer; it is cleared only while it still
    // points here.
    if (fr_EntryMasterPerkiraan == this)
        fr_EntryMasterPerkiraan = nullptr;
}

bool Tfr_EntryMasterPerkiraan::OpenParentList()
{
    // A list already open is kept as it is, so accounts added since then do not appear until the
    // query is closed and opened again.
    if (MyQPerkiraanInduk.isActive())
        return true;
    if (!MyQPerkiraanInduk.open()) {
        ShowMsg(2, MyQPerkiraanInduk.errorText());
        return false;
    }
    // Clearing and filling move the current index; unblocked, each move would run
    // cb_kode_indukChange and overwrite the level.
    const QSignalBlocker quiet(cb_kode_induk);
    cb_kode_induk->clear();
    // Items are added in query order without skipping any, which keeps index and row equal. Column
    // 0, the bare code, becomes the item's data, while the text shows code and name.
    for (int row = 0; row < MyQPerkiraanInduk.rowCount(); ++row)
        cb_kode_induk->addItem(MyQPerkiraanInduk.value(row, MyQPerkiraanInduk.fieldIndex(QStringLiteral("nama_perk"))).toString(),
                               MyQPerkiraanInduk.value(row, 0));
    return true;
}

void Tfr_EntryMasterPerkiraan::SetParent(const QString& kode_induk)
{
    // The search goes by the bare code, not the shown text. An unknown code falls back to the
    // empty row.
    const int i = cb_kode_induk->findData(kode_induk);
    cb_kode_induk->setCurrentIndex(i < 0 ? 0 : i);
}

void Tfr_EntryMasterPerkiraan::SelectItem(QComboBox* box, const QString& text)
{
    // A text that is not in the list leaves the current choice standing, unlike SetParent.
    const int i = box->findText(text);
    if (i >= 0)
        box->setCurrentIndex(i);
}

void Tfr_EntryMasterPerkiraan::markChanged() { setTag(1); }

void Tfr_EntryMasterPerkiraan::cb_kode_indukChange()
{
    const int row = cb_kode_induk->currentIndex();
    // The index is -1 while the combo is empty; the level then stays as it was.
    if (row < 0 || row >= MyQPerkiraanInduk.rowCount())
        return;
    MyQPerkiraanInduk.setRecNo(row);
    // A parent of level 1 gives 2.
    e_level->setValue(MyQPerkiraanInduk.integer(QStringLiteral("level_perk")) + 1);
}

ledger::AccountEntry Tfr_EntryMasterPerkiraan::Entry() const
{
    const int row = std::max(0, cb_kode_induk->currentIndex());
    const int idColumn = MyQPerkiraanInduk.fieldIndex(QStringLiteral("id_perk"));
    ledger::AccountEntry a;
    // Texts are passed on as typed, outer blanks included.
    a.nama_perk = e_nama->text();
    a.kode_perk = e_kode_perk->text();
    a.kode_alternatif = e_kode_alternatif->text();
    a.kode_konsolidasi = e_kode_konsolidasi->text();
    a.kode_induk = cb_kode_induk->currentData().toString();
    // With no matching row or no id column the parent id is "0", the same as for the empty row.
    a.id_induk = row < MyQPerkiraanInduk.rowCount() && idColumn >= 0 ? MyQPerkiraanInduk.value(row, idColumn).toString()
                                                                      : QStringLiteral("0");
    a.level_perk = e_level->value();
    a.g_or_d = cbb_g_or_d->currentText();
    a.d_or_k = cbb_d_or_k->currentText();
    a.type_perk = e_type->currentText();
    return a;
}

void Tfr_EntryMasterPerkiraan::bt_saveClick()
{
    if (e_kode_perk->text() == cb_kode_induk->currentData().toString()) {
        ShowMsg(2, QStringLiteral("Kode Induk tidak boleh sama dengan Kode Perkiraan...!"));
        return;
    }
    // The first blank required text in the order the form made them.
    for (QLineEdit* e : {e_nama, e_kode_perk, e_kode_alternatif, e_kode_konsolidasi}) {
        // A text of blanks alone counts as empty. Returning here leaves the dialog open and its
        // Tag unchanged.
        if (e->text().trimmed().isEmpty()) {
            ShowMsg(2, QStringLiteral("Isian wajib (TEXT) ada yang masih kosong !"));
            e->setFocus();
            return;
        }
    }
    // Tag is set before accept because the caller reads it once the dialog has closed.
    setTag(2);
    accept();
}

void Tfr_EntryMasterPerkiraan::bt_closeClick() { reject(); }

// Escape and the window's close button reach this override as well as Cancel, so the question is
// asked in one place. Declining it keeps the dialog open with its contents.
void Tfr_EntryMasterPerkiraan::reject()
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan pengisian/perubahan data?")))
        return;
    Tfr_template::reject();
}
