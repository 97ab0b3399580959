/*
 * Runs the screen on which a named special-journal definition is entered, loaded, saved and
 * deleted. The grid model holds the lines: after an edit, postLines copies them to a temporary
 * table named after journalId_, and the totals are summed again from the model. bt_resetClick is
 * the common starting point, dropping the old working copy, fetching a new id and clearing the
 * entry state; activation, loading, saving and deleting a definition pass through it. An entered
 * account goes through takeAccount, and a row flag keeps the outcome until enterOnCell moves the
 * cursor. A save reads the model, not the temporary table.
 */
#include "ledger/DefinisiTransaksiJurnalKhusus.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/GridSettings.h"
#include "ledger/JournalStore.h"
#include "ledger/LedgerWidgets.h"
#include "ledger/rules/SpecialJournalRules.h"
#include "platform/db/SqlQuery.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

using ledger::JournalLinesModel;
using ledger::rules::JournalLine;
using ledger::rules::Side;

namespace {

// The amount a reset puts in jml_transaksi. takeAccount copies that field to a new line that has
// no amount yet, so two lines on opposite sides balance at 100000 without typing.
const Amount kSimulationAmount = Amount::fromInt(100000);

// ClickFocus keeps the field out of the Tab order while its text can still be selected with the
// mouse. The hint is more than a tooltip: bt_saveClick reads it back to name the total that is
// still zero.
QLineEdit* definitionTotalField(QWidget* parent, const char* name, const QString& hint)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus);
    e->setAlignment(Qt::AlignRight);
    e->setToolTip(hint);
    e->setFixedWidth(150);
    return e;
}

// The pending side after a line got its account: the side of its debit,
// so that the focus lands on the amount the line carries.
Side definitionSideOf(const JournalLine& l) { return l.debet > Amount() ? Side::Debet : Side::Kredit; }

}  // namespace

// Creates the widgets first, then the connections, and calls FormCreate last because that fills
// cb_nama_transaksi and styles DBGrid1. The virtual call made here reaches this class's own
// FormCreate, not one of a further derived class.
Tfr_DefinisiTransaksiJurnalKhusus::Tfr_DefinisiTransaksiJurnalKhusus(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_DefinisiTransaksiJurnalKhusus"));
    setWindowTitle(QStringLiteral("Definisi Transaksi Jurnal Khusus"));
    setSizeGripEnabled(true);

    cb_nama_transaksi = new QComboBox(this);
    cb_nama_transaksi->setObjectName(QStringLiteral("cb_nama_transaksi"));
    cb_nama_transaksi->setEditable(true);
    cb_nama_transaksi->setInsertPolicy(QComboBox::NoInsert);
    cb_nama_transaksi->lineEdit()->setMaxLength(ledger::rules::DefinitionNameWidth);
    cb_nama_transaksi->setToolTip(QStringLiteral("Nama Transaksi"));
    // Tag 1 on a field marks it as required; this is separate from the Tag of the form, which
    // tracks changes.
    setTag(cb_nama_transaksi, 1);
    cb_kode_jurnal = new QComboBox(this);
    cb_kode_jurnal->setObjectName(QStringLiteral("cb_kode_jurnal"));
    cb_kode_jurnal->setToolTip(QStringLiteral("Kode Jurnal"));
    jml_transaksi = ledger::AmountField(this, "jml_transaksi", QStringLiteral("Total Kredit"));
    setTag(jml_transaksi, 1);
    ket = new QLineEdit(this);
    ket->setObjectName(QStringLiteral("ket"));
    ket->setMaxLength(ledger::rules::DefinitionNameWidth);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nama Transaksi"), cb_nama_transaksi);
    form->addRow(QStringLiteral("Kode Jurnal"), cb_kode_jurnal);
    form->addRow(QStringLiteral("Jumlah Simulasi"), jml_transaksi);
    form->addRow(QStringLiteral("Keterangan"), ket);

    MyQJurnalKhusus = new JournalLinesModel(this);
    MyQJurnalKhusus->setObjectName(QStringLiteral("MyQJurnalKhusus"));
    MyQJurnalKhusus->setOneSidePerLine(false);
    DBGrid1 = new ledger::JournalGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(MyQJurnalKhusus);
    // Definition lines carry no description of their own. With this column hidden Kredit is the
    // last one shown, and enterOnCell relies on that to know when a line is finished.
    DBGrid1->setColumnHidden(JournalLinesModel::Keterangan, true);
    DBGrid1->setColumnWidth(JournalLinesModel::KodePerk, 120);
    DBGrid1->setColumnWidth(JournalLinesModel::NamaPerk, 280);
    DBGrid1->setColumnWidth(JournalLinesModel::Debet, 150);
    DBGrid1->onKey = [this](QKeyEvent* e) { return DBGrid1KeyDown(e); };

    total_debet = definitionTotalField(this, "total_debet", QStringLiteral("Total Debet"));
    total_kredit = definitionTotalField(this, "total_kredit", QStringLiteral("Total Kredit"));
    auto* totals = new QHBoxLayout;
    totals->addStretch(1);
    totals->addWidget(new QLabel(QStringLiteral("Total Debet"), this));
    totals->addWidget(total_debet);
    totals->addWidget(new QLabel(QStringLiteral("Total Kredit"), this));
    totals->addWidget(total_kredit);

    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("&Delete"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(totals);
    layout->addLayout(ButtonRow({bt_reset, bt_delete, bt_save, bt_close}));
    resize(820, 520);

    // Leaving the name field is what loads a stored definition; picking a name from the list does
    // not load it by itself.
    OnExit(cb_nama_transaksi, [this] { cb_nama_transaksiExit(); });
    // textEdited is emitted for typing but not for setText, so an amount put there by the program
    // does not count as a change by the user.
    connect(jml_transaksi, &QLineEdit::textEdited, this, &Tfr_DefinisiTransaksiJurnalKhusus::jml_transaksiChange);
    connect(MyQJurnalKhusus, &JournalLinesModel::codeEntered, this, &Tfr_DefinisiTransaksiJurnalKhusus::codeEntered);
    connect(MyQJurnalKhusus, &JournalLinesModel::lineChanged, this, &Tfr_DefinisiTransaksiJurnalKhusus::lineChanged);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_DefinisiTransaksiJurnalKhusus::bt_resetClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_DefinisiTransaksiJurnalKhusus::bt_deleteClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_DefinisiTransaksiJurnalKhusus::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_DefinisiTransaksiJurnalKhusus::bt_closeClick);
    FormCreate();
    fr_DefinisiTransaksiJurnalKhusus = this;
}

Tfr_DefinisiTransaksiJurnalKhusus::~Tfr_DefinisiTransaksiJurnalKhusus()
{
    // The global pointer is cleared only while it still refers to this form, since a form created
    // later may have taken it over.
    if (fr_DefinisiTransaksiJurnalKhusus == this)
        fr_DefinisiTransaksiJurnalKhusus = nullptr;
}

// Name of the temporary table that holds the lines: with journalId_ "57" it is TempTD_JRNL57 in
// the DbTemp database. It has meaning only while journalId_ is filled, which is why the writers
// test holding_ or work on lines entered after a reset.
QString Tfr_DefinisiTransaksiJurnalKhusus::workingLines() const
{
    return DbTemp + QStringLiteral(".TempTD_JRNL") + journalId_;
}

void Tfr_DefinisiTransaksiJurnalKhusus::FormCreate()
{
    Tfr_template::FormCreate();
    DBGrid1->setLook(SessionGridLook());
    fillNames();
    cb_nama_transaksi->setFocus();
}

// Reads the stored names again and leaves the name field empty. A database error is shown and the
// list keeps whatever was added before it.
void Tfr_DefinisiTransaksiJurnalKhusus::fillNames()
{
    cb_nama_transaksi->clear();
    try {
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT DESKRIPSI_TRANSAKSI FROM %1.acc_definisi_jurnal_khusus")
                                                    .arg(DbName));
        q.openOrThrow();
        for (q.first(); !q.eof(); q.next())
            cb_nama_transaksi->addItem(q.text(QStringLiteral("DESKRIPSI_TRANSAKSI")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Adding the first item to an empty combo box selects it, so the selection and the text are
    // cleared afterwards; otherwise the form would open with a name nobody chose.
    cb_nama_transaksi->setCurrentIndex(-1);
    cb_nama_transaksi->setEditText(QString());
}

// The visible text is "code - description", while the item data is the bare code. findData and the
// save work with the data, so the wording of the label can change freely. Journal codes of type
// 'sys' are not offered.
void Tfr_DefinisiTransaksiJurnalKhusus::fillCodes()
{
    cb_kode_jurnal->clear();
    try {
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT kode_jurnal, deskripsi_jurnal FROM %1.acc_kode_jurnal "
                                                               "WHERE type_jurnal <> 'sys' ORDER BY kode_jurnal")
                                                    .arg(DbName));
        q.openOrThrow();
        for (q.first(); !q.eof(); q.next())
            cb_kode_jurnal->addItem(q.text(QStringLiteral("kode_jurnal")) + QStringLiteral(" - ")
                                        + q.text(QStringLiteral("deskripsi_jurnal")),
                                    q.text(QStringLiteral("kode_jurnal")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Activation also happens when the user returns from another window. The reset therefore runs only
// at Tag 0; with Tag 1 the entered lines stay and the totals are merely computed again.
void Tfr_DefinisiTransaksiJurnalKhusus::FormActivate()
{
    Tfr_template::FormActivate();
    if (Tag() == 0)
        bt_resetClick();
    MyQJurnalKhususAfterInsert();
}

// Can be called repeatedly: holding_ is cleared at the end, so a second call finds nothing to
// drop. It needs the old journalId_, hence it has to run before a new id is fetched.
void Tfr_DefinisiTransaksiJurnalKhusus::dropWorkingCopies()
{
    if (holding_ && !journalId_.isEmpty())
        PrepareJournalTemp(journalId_, false);
    holding_ = false;
}

// Order matters here: the working copy of the old id goes first, then the grid is emptied and the
// new id fetched, and the Tag returns to 0 after the fields have their defaults.
void Tfr_DefinisiTransaksiJurnalKhusus::bt_resetClick()
{
    dropWorkingCopies();
    for (QLineEdit* e : findChildren<QLineEdit*>())
        MarkRequired(e, false);
    fillCodes();
    MyQJurnalKhusus->setRows({});
    journalId_.clear();
    try {
        journalId_ = GetSQLValue(QStringLiteral("select %1.get_next_id() as hasil").arg(DbName));
        // holding_ tells whether the temporary tables for this id exist. If the id or the tables
        // cannot be had it ends up false, postLines then writes nothing and the Save button is
        // disabled below.
        holding_ = PrepareJournalTemp(journalId_, true);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        holding_ = false;
    }
    // findData gives -1 when "JU" is not in the list, which leaves the journal code unselected.
    cb_kode_jurnal->setCurrentIndex(cb_kode_jurnal->findData(QStringLiteral("JU")));
    ledger::SetAmountField(jml_transaksi, kSimulationAmount);
    total_debet->setText(Amount().toDisplay(2));
    total_kredit->setText(Amount().toDisplay(2));
    bt_save->setEnabled(holding_);
    gridKeysOn_ = true;
    pending_ = Side::Debet;
    // -1 means that no row is waiting for Enter. Flags left from the previous lines would
    // otherwise send the cursor to the wrong cell of a new row with the same number.
    accountTakenRow_ = accountRefusedRow_ = -1;
    setTag(0);
    MyQJurnalKhusus->appendEmptyRow();
    if (DBGrid1->isVisible())
        DBGrid1->setCurrentCell(0, JournalLinesModel::KodePerk);
}

// Loads a stored definition by the beginning of its name. The form is reset first even when
// nothing is found, so lines of the definition shown before cannot mix with the next one.
void Tfr_DefinisiTransaksiJurnalKhusus::cb_nama_transaksiExit()
{
    const QString typed = cb_nama_transaksi->currentText();
    bt_resetClick();
    cb_nama_transaksi->setEditText(typed);
    if (typed.trimmed().isEmpty())
        return;
    // The first stored name that begins with the typed text.
    QString found;
    // The comparison ignores case and stops at the first hit in list order. With "Gaji Kantor"
    // before "Gaji Pabrik" in the list, typing "gaji" loads "Gaji Kantor".
    for (int i = 0; i < cb_nama_transaksi->count(); ++i)
        if (cb_nama_transaksi->itemText(i).startsWith(typed, Qt::CaseInsensitive)) {
            found = cb_nama_transaksi->itemText(i);
            break;
        }
    if (found.isEmpty())
        return;
    ledger::rules::SpecialDefinition d;
    try {
        const auto stored = ledger::ReadSpecialDefinition(found);
        if (!stored)
            return;
        d = *stored;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    cb_kode_jurnal->setCurrentIndex(cb_kode_jurnal->findData(d.kode_jurnal));
    ledger::SetAmountField(jml_transaksi, d.nominal_transaksi);
    ket->setText(d.keterangan);
    std::vector<JournalLine> lines;
    // The lines keep their slot numbers as ids in the working copy.
    for (int n = 0; n < ledger::rules::DefinitionLineSlots; ++n) {
        // Slots without an account are skipped but the numbering is not closed up: if slots 1 and
        // 3 are filled, the lines get ids 1 and 3. These ids are not 0, so takeAccount keeps them
        // when the account is changed later.
        const ledger::rules::DefinitionLine& l = d.numbered[size_t(n)];
        if (l.kode_perk.isEmpty())
            continue;
        QString name;
        // The account name is only for display. If the lookup fails, the line is still loaded,
        // with its name left blank.
        try {
            name = GetSQLValue(QStringLiteral("SELECT nama_perk FROM %1.perkiraan WHERE kode_perk=%2").arg(DbName, QuotedStr(l.kode_perk)));
        } catch (const zdb::DbError&) {
        }
        lines.push_back({n + 1, l.kode_perk, name, l.debet, l.kredit, QString()});
    }
    MyQJurnalKhusus->setRows(lines);
    // The model was filled directly, so the temporary table has to be brought level with it;
    // deleteLine looks for its rows there by trans_id.
    postLines();
    MyQJurnalKhususAfterInsert();
    // A loaded definition counts as changed. At Tag 0 the next activation would reset the form and
    // lose it.
    setTag(1);
}

void Tfr_DefinisiTransaksiJurnalKhusus::jml_transaksiChange() { setTag(1); }

// Sums the whole model again instead of adding differences, so the totals stay right after an
// insert, a change of side or a deletion alike.
void Tfr_DefinisiTransaksiJurnalKhusus::MyQJurnalKhususAfterInsert()
{
    const ledger::rules::JournalTotals t = ledger::rules::SumLines(MyQJurnalKhusus->lines());
    total_debet->setText(t.debet.toDisplay(2));
    total_kredit->setText(t.kredit.toDisplay(2));
}

// Hands over the full set of lines, not just the changed one. Without a working copy there is no
// table to write to, and the lines live in the model alone.
void Tfr_DefinisiTransaksiJurnalKhusus::postLines()
{
    if (holding_)
        ledger::WriteWorkingLines(workingLines(), journalId_, MyQJurnalKhusus->lines());
}

// The account is looked up and checked before the line is touched, and the id is fetched before
// the model is changed, so each path that returns false leaves the grid row as it was. On success
// the model, the temporary table, the totals and the Tag are updated together.
bool Tfr_DefinisiTransaksiJurnalKhusus::takeAccount(int row, const QString& code)
{
    ledger::rules::AccountFacts facts;
    QString name;
    try {
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT g_or_d, nama_perk FROM %1.perkiraan WHERE kode_perk=%2")
                                                    .arg(DbName, QuotedStr(code)));
        q.openOrThrow();
        facts.exists = !q.isEmpty();
        if (facts.exists) {
            facts.g_or_d = q.text(QStringLiteral("g_or_d"));
            name = q.text(QStringLiteral("nama_perk"));
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    // A definition only needs an existing detail account.
    if (const auto refusal = ledger::rules::CheckLineAccount(code, facts, {})) {
        ShowMsg(2, *refusal);
        return false;
    }
    JournalLine line = MyQJurnalKhusus->rows()[size_t(row)];
    // An id of 0 means the line has not been numbered yet. A line that already has one keeps it,
    // so replacing its account does not turn it into another row of the working copy.
    if (line.trans_id == 0) {
        try {
            line.trans_id = GetSQLValue(QStringLiteral("select %1.get_next_id() as hasil").arg(DbName)).toLongLong();
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
            return false;
        }
    }
    line.kode_perk = code;
    line.nama_perk = name;
    // Only a line with both sides at zero is filled in. With 100000 in jml_transaksi and pending_
    // at Kredit it gets a credit of 100000; a line that already has an amount keeps it when its
    // account changes.
    if (line.debet.isZero() && line.kredit.isZero()) {
        const Amount simulation = ledger::AmountOfField(jml_transaksi).value_or(Amount());
        (pending_ == Side::Debet ? line.debet : line.kredit) = simulation;
    }
    pending_ = definitionSideOf(line);
    MyQJurnalKhusus->setRow(row, line);
    postLines();
    MyQJurnalKhususAfterInsert();
    setTag(1);
    return true;
}

// Only records how the check went. The cursor is not moved here but in enterOnCell, which reads
// the flag for this row on Enter.
void Tfr_DefinisiTransaksiJurnalKhusus::codeEntered(int row, const QString& code)
{
    if (code.isEmpty() || !gridKeysOn_)
        return;
    if (takeAccount(row, code))
        accountTakenRow_ = row;
    else
        accountRefusedRow_ = row;
}

// The row number is not needed, since postLines and the totals work on the whole model.
void Tfr_DefinisiTransaksiJurnalKhusus::lineChanged(int)
{
    postLines();
    MyQJurnalKhususAfterInsert();
    setTag(1);
}

// Lets the user choose an account from the list and puts it on the last row, not on the row the
// cursor is in; the current row merely supplies the search text.
void Tfr_DefinisiTransaksiJurnalKhusus::pickAccount()
{
    const int current = DBGrid1->currentIndex().row();
    auto picker = std::make_unique<Tfr_DaftarPerkiraan>(this);
    picker->setTag(1);
    if (current >= 0)
        picker->Edit1->setText(MyQJurnalKhusus->rows()[size_t(current)].kode_perk);
    ExecModal(*picker);
    // Tag 2 on the picker means an account was chosen; with another value the grid stays
    // unchanged.
    if (picker->Tag() != 2)
        return;
    // The code is copied out before the picker is destroyed, because the query it comes from is a
    // member of the picker.
    const QString code = picker->MyQDaftarPerkiraan.text(QStringLiteral("kode_perk"));
    picker.reset();
    // Makes sure the last row is a blank one, so the chosen account does not overwrite a finished
    // line.
    if (MyQJurnalKhusus->rows().empty() || JournalLinesModel::isLine(MyQJurnalKhusus->rows().back()))
        MyQJurnalKhusus->appendEmptyRow();
    const int row = MyQJurnalKhusus->rowCount() - 1;
    if (takeAccount(row, code))
        DBGrid1->editCell(row, pending_ == Side::Debet ? JournalLinesModel::Debet : JournalLinesModel::Kredit);
    else
        DBGrid1->editCell(row, JournalLinesModel::KodePerk);
}

// Decides where Enter leads. A refused account goes back to the code cell and an accepted one to
// the amount on its side; otherwise the cursor moves right, and from the last column to a new row.
void Tfr_DefinisiTransaksiJurnalKhusus::enterOnCell(int row, int column)
{
    if (row < 0)
        return;
    // The flag works once: it is cleared before the cell is reopened, so the next Enter follows
    // the normal path.
    if (accountRefusedRow_ == row) {
        accountRefusedRow_ = -1;
        DBGrid1->editCell(row, JournalLinesModel::KodePerk);
        return;
    }
    if (accountTakenRow_ == row) {
        accountTakenRow_ = -1;
        DBGrid1->editCell(row, pending_ == Side::Debet ? JournalLinesModel::Debet : JournalLinesModel::Kredit);
        return;
    }
    // The last column shown is "Kredit".
    if (column < JournalLinesModel::Kredit) {
        // A row that is not yet a line cannot be passed by pressing Enter; the cursor returns to
        // its account.
        if (!JournalLinesModel::isLine(MyQJurnalKhusus->rows()[size_t(row)])) {
            DBGrid1->editCell(row, JournalLinesModel::KodePerk);
            return;
        }
        DBGrid1->setCurrentCell(row, column + 1);
        return;
    }
    const JournalLine& line = MyQJurnalKhusus->rows()[size_t(row)];
    // The next line is expected on the opposite side. After a line with a debit of 100000,
    // pending_ becomes Kredit and the next account receives its simulation amount as a credit.
    pending_ = line.debet > Amount() ? Side::Kredit : Side::Debet;
    if (JournalLinesModel::isLine(MyQJurnalKhusus->rows().back()))
        MyQJurnalKhusus->appendEmptyRow();
    DBGrid1->editCell(MyQJurnalKhusus->rowCount() - 1, JournalLinesModel::KodePerk);
}

// Deletes from the temporary table first and from the grid only when that worked, so after a
// failure the two still show the same lines.
void Tfr_DefinisiTransaksiJurnalKhusus::deleteLine(int row)
{
    if (MyQJurnalKhusus->lines().empty() || row < 0) {
        ShowMsg(1, QStringLiteral("data tidak dapat dihapus !"));
        return;
    }
    const JournalLine line = MyQJurnalKhusus->rows()[size_t(row)];
    if (!DeleteRowsConfirmed(workingLines(), QStringLiteral("where trans_id=") + QuotedStr(QString::number(line.trans_id)))) {
        ShowMsg(1, QStringLiteral("Proses penghapusan data, GAGAL !"));
        return;
    }
    MyQJurnalKhusus->removeRowAt(row);
    // The grid keeps at least one row; without it there would be no cell in which to type an
    // account.
    if (MyQJurnalKhusus->rows().empty())
        MyQJurnalKhusus->appendEmptyRow();
    MyQJurnalKhususAfterInsert();
    setTag(1);
}

// Returns false while the grid keys are off, that is until the first reset; after that the shared
// journal key handler calls back into this form for the picker, Enter, deletion and the change
// mark.
bool Tfr_DefinisiTransaksiJurnalKhusus::DBGrid1KeyDown(QKeyEvent* e)
{
    if (!gridKeysOn_)
        return false;
    return ledger::HandleJournalGridKey(e, *DBGrid1, *MyQJurnalKhusus,
        {[this] { pickAccount(); }, [this](int row, int column) { enterOnCell(row, column); },
         [this](int row) { deleteLine(row); }, [this] { setTag(1); }});
}

void Tfr_DefinisiTransaksiJurnalKhusus::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F10) {
        bt_saveClick();
        return;
    }
    Tfr_template::keyPressEvent(e);
}

// The checks run from lines, required fields and a readable amount to zero values and balance, and
// each stops the save with the form still filled. Only then is the definition turned into SQL.
void Tfr_DefinisiTransaksiJurnalKhusus::bt_saveClick()
{
    // F10 calls this method directly, so the disabled state of the button has to be tested here as
    // well.
    if (!bt_save->isEnabled())
        return;
    // A value still open in a cell editor has to reach the model before the lines are read;
    // otherwise the save would use the old value.
    DBGrid1->commitEdit();
    const std::vector<JournalLine> lines = MyQJurnalKhusus->lines();
    if (lines.empty()) {
        ShowMsg(2, ledger::rules::NoLinesMessage);
        return;
    }
    if (!CheckRequiredFields())
        return;
    const std::optional<Amount> simulation = ledger::AmountOfField(jml_transaksi);
    if (!simulation) {
        ShowMsg(2, QStringLiteral("Jumlah Simulasi tidak dapat dibaca: ") + jml_transaksi->text());
        jml_transaksi->setFocus();
        return;
    }
    const ledger::rules::JournalTotals totals = ledger::rules::SumLines(lines);
    // Zero values are collected so that one message names them all, instead of one message per
    // field.
    QString zero;
    if (simulation->isZero()) {
        zero += jml_transaksi->toolTip() + QStringLiteral(" ada yang masih 0 !\r\n");
        MarkRequired(jml_transaksi, true);
    }
    // Needed in addition to the balance test below: lines without amounts total 0 on both sides,
    // and 0 against 0 would count as equal.
    if (totals.debet.isZero())
        zero += total_debet->toolTip() + QStringLiteral(" ada yang masih 0 !\r\n");
    if (totals.kredit.isZero())
        zero += total_kredit->toolTip() + QStringLiteral(" ada yang masih 0 !\r\n");
    if (!zero.isEmpty()) {
        ShowMsg(2, zero);
        return;
    }
    // A debit total of 100000 against a credit total of 75000 ends here; the stored template has
    // to balance in itself.
    if (!totals.balanced()) {
        ShowMsg(2, ledger::rules::UnbalancedMessage);
        return;
    }
    setTag(2);
    std::vector<ledger::rules::DefinitionLine> defined;
    for (const JournalLine& l : lines)
        defined.push_back({l.kode_perk, l.debet, l.kredit});
    // Spreads the lines over the fixed slots of the table. The loop below writes a value for each
    // slot, filled or not, and a later load skips those with an empty account.
    const auto numbered = ledger::rules::SlotsOfLines(defined);
    const QString name = cb_nama_transaksi->currentText();
    QStringList columns{QStringLiteral("deskripsi_transaksi"), QStringLiteral("kode_jurnal"),
                        QStringLiteral("nominal_transaksi"), QStringLiteral("keterangan")};
    QStringList values{QuotedStr(name), QuotedStr(cb_kode_jurnal->currentData().toString()), simulation->toSql(2),
                       QuotedStr(ket->text())};
    for (int n = 0; n < ledger::rules::DefinitionLineSlots; ++n) {
        // For n = 0 this adds kode_perk1, debet1 and kredit1. The values below have to be appended
        // in the same order, because the INSERT pairs names and values by position.
        columns << QStringLiteral("kode_perk%1").arg(n + 1) << QStringLiteral("debet%1").arg(n + 1)
                << QStringLiteral("kredit%1").arg(n + 1);
        values << QuotedStr(numbered[size_t(n)].kode_perk) << numbered[size_t(n)].debet.toSql(2) << numbered[size_t(n)].kredit.toSql(2);
    }
    // The definition is rewritten whole, in one transaction: a failure
    // leaves the stored definition as it was.
    QStringList script = NewScript();
    script << QStringLiteral("DELETE FROM ") + DbName + QStringLiteral(".acc_definisi_jurnal_khusus WHERE deskripsi_transaksi=")
            + QuotedStr(name) + u';';
    script << QStringLiteral("INSERT INTO ") + DbName + QStringLiteral(".acc_definisi_jurnal_khusus (")
            + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + values.join(QStringLiteral(", ")) + QStringLiteral(");");
    // When the save does not go through, the Tag goes from 2 back to 1, so the entries stay and
    // closing the form asks before discarding them.
    if (!SaveScriptWithRetry(script, objectName(), SaveOptions{SaveQuestion::Simpan, true, {}})) {
        setTag(1);
        return;
    }
    // The reset brings the Tag back to 0 and prepares a new working copy; reading the names again
    // then lists the saved one and empties the name field.
    bt_resetClick();
    fillNames();
    ShowMsg(1, QStringLiteral("Data sudah disimpan..."));
}

// Uses the name exactly as it stands in the field, without the search by beginning that is done on
// leaving it. The grid lines play no part in this.
void Tfr_DefinisiTransaksiJurnalKhusus::bt_deleteClick()
{
    const QString name = cb_nama_transaksi->currentText();
    if (name.trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Data Masih Kosong !"));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Anda yakin menghapus Definisi Transaksi ") + name + QStringLiteral(" ?")))
        return;
    QStringList script = NewScript();
    script << QStringLiteral("DELETE FROM ") + DbName + QStringLiteral(".acc_definisi_jurnal_khusus WHERE deskripsi_transaksi=")
            + QuotedStr(name) + u';';
    if (!SaveScriptWithRetry(script, objectName(), SaveOptions{SaveQuestion::Hapus, true, {}}))
        return;
    bt_resetClick();
    fillNames();
    ShowMsg(1, QStringLiteral("Data telah dihapus..."));
}

void Tfr_DefinisiTransaksiJurnalKhusus::bt_closeClick()
{
    // Catches typing in fields that have no change signal of their own, such as ket. Qt sets
    // isModified on user edits and clears it on setText, so values filled in by the program do not
    // count.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e->isModified())
            setTag(1);
    reject();
}

// The question is tied to Tag 1 alone, so an untouched form closes at once. Answering no leaves
// the form open with its entries.
void Tfr_DefinisiTransaksiJurnalKhusus::reject()
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan Perubahan Data ?")))
        return;
    Tfr_template::reject();
}

// The working copy is dropped after the base class has finished the dialog, whatever the result.
// This is the last point at which journalId_ is used to remove it.
void Tfr_DefinisiTransaksiJurnalKhusus::done(int result)
{
    Tfr_template::done(result);
    dropWorkingCopies();
}
