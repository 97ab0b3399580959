/*
 * Assigns loans to a collector by ticking them in a grid. rebuildList reads the live loans of the
 * user's office for one programme, then ticks those already in the collector's book; it runs on
 * activation and whenever the collector or the programme changes. The grid's selection is the only
 * record of the ticks, and shownBook_ remembers which booked loans were shown ticked. In edit mode
 * (AssigmentMode 2) bt_saveClick uses that memory to replace just that part of the book. The save
 * then writes the book first and copies the new collector from it to the loan, the KPI rows and
 * the nominative tables.
 */
#include "collection/entryassigmentkolektor.h"

#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QSet>
#include <QVBoxLayout>

namespace {

// Live loans: principal outstanding (saldo_akhir, which the loan views
// call pokok_saldo_akhir), collateral not taken over, not written
// off, not paid off (a paid-off date of 1899-12-30 is the old "none").
const QString kLiveLoan = QStringLiteral(
    "kr.saldo_akhir > 0 AND kr.ayda = 0 AND kr.debius = 0 AND (kr.tgl_lunas IS NULL OR kr.tgl_lunas = '1899-12-30')");
// The schema is filled in once by the constructor, while rebuildList sets the two macros on every
// read. kLiveLoan names the loan table by the alias kr, so any statement that embeds it must use
// that alias, as the DELETE in bt_saveClick does. It must also stay defined above this string,
// which is built from it at start-up.
const QString kLoanSql = QStringLiteral(
    "SELECT ns.`NASABAH_ID`, ns.`NAMA_NASABAH`, kr.`NO_REKENING`, kr.`kode_group3` FROM %1.kredit kr "
    "INNER JOIN %1.nasabah ns ON ns.nasabah_id = kr.nasabah_id WHERE ") + kLiveLoan + QStringLiteral(
    " AND %1.get_area_kerja_col(kr.`NO_REKENING`) = :kantor AND &PROGRAM AND &MODE ORDER BY kr.`NO_REKENING`");

// The group-lending programme's product.
const QString kToluProduct = QStringLiteral("50");

}  // namespace

Tfr_entryassigmentkolektor::Tfr_entryassigmentkolektor(QWidget* parent) : Tfr_template(parent), MyQKredit(MainConnection())
{
    setObjectName(QStringLiteral("fr_entryassigmentkolektor"));
    setWindowTitle(QStringLiteral("Entry Assigment Kolektor"));
    kode_kolektor = new QLineEdit(this);
    kode_kolektor->setObjectName(QStringLiteral("kode_kolektor"));
    kode_kolektor->setReadOnly(true);
    kode_kolektor->setMaximumWidth(80);
    nm_kolektor = new QLineEdit(this);
    nm_kolektor->setObjectName(QStringLiteral("nm_kolektor"));
    nm_kolektor->setReadOnly(true);
    bt_kode_kantor = ScreenButton(this, "bt_kode_kantor", QStringLiteral("..."));
    flg_tolu = new QCheckBox(QStringLiteral("TOLu"), this);
    flg_tolu->setObjectName(QStringLiteral("flg_tolu"));
    MyQKredit.setObjectName(QStringLiteral("MyQKredit"));
    MyQKredit.setSql(kLoanSql.arg(DbName));
    DBGridEh1 = new zgrid::DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setColumns({{QStringLiteral("NAMA_NASABAH"), QStringLiteral("Nama Nasabah")},
                           {QStringLiteral("NO_REKENING"), QStringLiteral("No. Rekening")}});
    // Selected rows are the ticks, so anything that clears the selection also clears the user's
    // choice.
    DBGridEh1->setMultiSelect(true);
    DBGridEh1->setLook(SessionGridLook());
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Batal"));

    auto* collector = new QHBoxLayout;
    collector->addWidget(kode_kolektor);
    collector->addWidget(bt_kode_kantor);
    collector->addWidget(nm_kolektor, 1);
    collector->addWidget(flg_tolu);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Kolektor"), collector);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(DBGridEh1, 1);
    layout->addLayout(ButtonRow({bt_save, bt_cancel}));
    resize(640, 520);

    connect(bt_kode_kantor, &QPushButton::clicked, this, &Tfr_entryassigmentkolektor::bt_kode_kantorClick);
    connect(flg_tolu, &QCheckBox::clicked, this, &Tfr_entryassigmentkolektor::flg_toluClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_entryassigmentkolektor::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void Tfr_entryassigmentkolektor::FormCreate()
{
    Tfr_template::FormCreate();
    if (!DBGridEh1)
        return;
    DBGridEh1->setQuery(&MyQKredit);
}

// Activation reads the list afresh and sets the ticks back to the saved book, so the mode and the
// edited collector must be set beforehand.
void Tfr_entryassigmentkolektor::FormActivate()
{
    Tfr_template::FormActivate();
    rebuildList();
}

// editedCollector_ keeps the collector the entry was opened for, even if another is picked later,
// because the save has to clear the loans out of the first one's book too. The list is not read
// here.
void Tfr_entryassigmentkolektor::setEditedCollector(const QString& code, const QString& name)
{
    editedCollector_ = code;
    kode_kolektor->setText(code);
    nm_kolektor->setText(name);
}

// Suppose loan A is in the book of collector 05, B in that of 07 and C in none. Adding lists only
// C; editing 05 lists A and C with A ticked; switching that entry to 07 lists B and C with B
// ticked.
void Tfr_entryassigmentkolektor::rebuildList()
{
    const QString collector = kode_kolektor->text().trimmed();
    MyQKredit.setMacro(QStringLiteral("PROGRAM"), flg_tolu->isChecked() ? QStringLiteral("kr.kode_produk = :produk")
                                                                         : QStringLiteral("kr.kode_produk <> :produk"));
    // Add: loans not assigned yet; edit: loans not assigned, or this
    // collector's.
    MyQKredit.setMacro(QStringLiteral("MODE"),
                       AssigmentMode == 2
                           ? QStringLiteral("kr.`NO_REKENING` NOT IN (SELECT NO_REKENING FROM %1.master_assigment WHERE kode_group3 <> :kolektor)")
                                 .arg(DbName)
                           : QStringLiteral("kr.`NO_REKENING` NOT IN (SELECT NO_REKENING FROM %1.master_assigment)").arg(DbName));
    // The edit-mode text has a :kolektor place and the other has none, so old bindings are dropped
    // and that value is bound in edit mode alone.
    MyQKredit.clearBindings();
    MyQKredit.bindValue(QStringLiteral(":kantor"), LoginKodeKantor);
    MyQKredit.bindValue(QStringLiteral(":produk"), kToluProduct);
    if (AssigmentMode == 2)
        MyQKredit.bindValue(QStringLiteral(":kolektor"), collector);
    // If the read fails, the method stops before it touches the selection or shownBook_.
    if (!MyQKredit.open()) {
        ShowMsg(2, MyQKredit.errorText());
        return;
    }
    DBGridEh1->setQuery(&MyQKredit);
    DBGridEh1->clearSelection();
    // Emptied before the book is read, so no loan of a previous collector or programme remains. If
    // it stays empty, the save writes IN (NULL), which matches no row, because an empty IN () is
    // not valid SQL.
    shownBook_.clear();
    if (collector.isEmpty())
        return;
    // This reads the collector's whole book, across offices and programmes. tick() returns false
    // for a loan that is not in the list, so shownBook_ receives only loans the user can see and
    // untick. They are stored already quoted, ready for the DELETE's IN list.
    zdb::SqlQuery book(MainConnection(), QStringLiteral("SELECT NO_REKENING FROM %1.master_assigment WHERE kode_group3 = :kolektor").arg(DbName));
    book.bindValue(QStringLiteral(":kolektor"), collector);
    if (!book.open()) {
        ShowMsg(2, book.errorText());
        return;
    }
    for (int r = 0; r < book.rowCount(); ++r)
        if (tick(book.value(r, 0).toString(), true))
            shownBook_ << QuotedStr(book.value(r, 0).toString());
}

// Searches row by row and stops at the first match; false means the loan is not listed and nothing
// was selected.
bool Tfr_entryassigmentkolektor::tick(const QString& account, bool on)
{
    const int column = MyQKredit.fieldIndex(QStringLiteral("NO_REKENING"));
    for (int r = 0; r < MyQKredit.rowCount(); ++r)
        if (MyQKredit.value(r, column).toString() == account) {
            // The query's row number is used as the grid's row number, so both must keep the same
            // order. The Rows flag extends the selection from column 0 to the whole row, which is
            // what tickedAccounts reads back.
            DBGridEh1->selectionModel()->select(DBGridEh1->model()->index(r, 0),
                                                (on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                                                    | QItemSelectionModel::Rows);
            return true;
        }
    return false;
}

QStringList Tfr_entryassigmentkolektor::listedAccounts() const
{
    QStringList out;
    const int column = MyQKredit.fieldIndex(QStringLiteral("NO_REKENING"));
    for (int r = 0; r < MyQKredit.rowCount(); ++r)
        out << MyQKredit.value(r, column).toString();
    return out;
}

QStringList Tfr_entryassigmentkolektor::tickedAccounts() const
{
    QStringList out;
    const int column = MyQKredit.fieldIndex(QStringLiteral("NO_REKENING"));
    // As in tick(), grid rows are taken as query rows; a grid that sorted by itself would return
    // the wrong accounts.
    for (int r : DBGridEh1->selectedRows())
        out << MyQKredit.value(r, column).toString();
    return out;
}

// The list holds one programme at a time, so switching drops ticks not yet saved, and a save
// covers the loans of one programme.
void Tfr_entryassigmentkolektor::flg_toluClick() { rebuildList(); }

void Tfr_entryassigmentkolektor::bt_kode_kantorClick()
{
    Tfr_TemplateMasterData picker(this);
    // The name for this kind of code is a parameter, with a fixed text as fallback, and serves
    // both the window title and the column caption.
    const QString noun = GetParam(QStringLiteral("NAMA_KRE_KODE_GROUP3"), QStringLiteral("Kre Kode Group 3"));
    picker.setWindowTitle(QStringLiteral("Data Master ") + noun);
    picker.bt_tambah->hide();
    picker.bt_edit->hide();
    picker.bt_pilih->show();
    PickTable = DbName + QStringLiteral(".kre_kode_group3");
    PickKeyField = QStringLiteral("kode_group3");
    PickNameField = QStringLiteral("deskripsi_group3");
    PickActiveField = QStringLiteral("flg_aktif");
    PickCaption = QStringLiteral("Nama ") + noun;
    // The Pick variables are shared between forms, so a filter left from an earlier use is cleared
    // here.
    PickWhere = QString();
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() == 2)
        collectorChosen(picker.MyQMasterData.text(QStringLiteral("kode")), picker.MyQMasterData.text(QStringLiteral("nama")));
}

// The list depends on the collector in edit mode and the ticks do in general, so both are read
// again. editedCollector_ deliberately stays as it was.
void Tfr_entryassigmentkolektor::collectorChosen(const QString& code, const QString& name)
{
    kode_kolektor->setText(code);
    nm_kolektor->setText(name);
    rebuildList();
}

// The order of the statements matters: lock the loans, in edit mode clear the shown part of the
// book, insert the ticked loans, then update the other tables from the book. Moving an update
// ahead of the insert would make it miss the newly assigned loans.
void Tfr_entryassigmentkolektor::bt_saveClick()
{
    const QString collector = kode_kolektor->text().trimmed();
    const QStringList ticked = tickedAccounts();
    // Loans moved to no collector would lose their collector of record.
    if (!ticked.isEmpty() && collector.isEmpty()) {
        ShowMsg(2, QStringLiteral("Kode Kolektor belum di tentukan...!"));
        return;
    }
    // The first entry comes from NewScript; the loop before the save starts at index 1 and so adds
    // semicolons only to what follows it.
    QStringList script = NewScript();
    if (!ticked.isEmpty()) {
        QStringList quoted;
        for (const QString& a : ticked)
            quoted << QuotedStr(a);
        const QString accounts = quoted.join(QStringLiteral(", "));
        const QString c = QuotedStr(collector);
        // The loans this save holds in the collector's book once its insert
        // has run: every later statement keys off them, so a loan that left
        // the user's collection office since the list was read moves nowhere.
        const QString held = QStringLiteral("SELECT NO_REKENING FROM %1.master_assigment WHERE kode_group3 = %2 AND NO_REKENING IN (%3)")
                                 .arg(DbName, c, accounts);
        // The loans first, in key order: two users assigning the same loan
        // wait for each other, and the later save wins whole.
        script << QStringLiteral("SELECT no_rekening FROM %1.kredit WHERE no_rekening IN (%2) ORDER BY no_rekening FOR UPDATE")
                      .arg(DbName, accounts);
        // The book the entry replaces is the part the user saw: the loans it
        // showed ticked, and those of his office that are no longer live. The
        // collector's loans of other offices, of the other programme, or added
        // by another user while the entry was open stay in the book.
        if (AssigmentMode == 2)
            script << QStringLiteral("DELETE FROM %1.master_assigment WHERE kode_group3 IN (%2, %3) AND %1.get_area_kerja_col(NO_REKENING) = %4 "
                                     "AND (NO_REKENING IN (%5) OR NOT EXISTS (SELECT 1 FROM %1.kredit kr "
                                     "WHERE kr.no_rekening = %1.master_assigment.NO_REKENING AND %6))")
                          .arg(DbName, QuotedStr(editedCollector_), c, QuotedStr(LoginKodeKantor),
                               shownBook_.isEmpty() ? QStringLiteral("NULL") : shownBook_.join(QStringLiteral(", ")), kLiveLoan);
        // The office is checked again here, so a loan that has moved to another one gets no row.
        // kode_group3_old is read from the loan before the next statement overwrites it: a loan of
        // collector 05 given to 07 is booked as 07 with old code 05. A loan that already has a row
        // under the same key is moved to this collector instead of failing the save.
        script << QStringLiteral("INSERT INTO %1.master_assigment (kode_group3, NO_REKENING, NASABAH_ID, kode_group3_old, kode_kantor) "
                                 "SELECT %2, kr.no_rekening, kr.nasabah_id, kr.kode_group3, %3 FROM %1.kredit kr "
                                 "WHERE kr.no_rekening IN (%4) AND %1.get_area_kerja_col(kr.no_rekening) = %3 ORDER BY kr.no_rekening "
                                 "ON DUPLICATE KEY UPDATE kode_group3 = VALUES(kode_group3), NASABAH_ID = VALUES(NASABAH_ID), "
                                 "kode_group3_old = VALUES(kode_group3_old), kode_kantor = VALUES(kode_kantor)")
                      .arg(DbName, c, QuotedStr(LoginKodeKantor), accounts);
        // Must follow the INSERT, which both fills the book that the inner SELECT reads and saves
        // the loan's previous collector.
        script << QStringLiteral("UPDATE %1.kredit SET kode_group3 = %2 WHERE no_rekening IN (%3)").arg(DbName, c, held);
        // IGNORE: a loan moved within the month already has a row under the
        // collector (the key is loan, collector and month); that row stays,
        // and the loan's other rows keep theirs instead of failing the save.
        script << QStringLiteral("UPDATE IGNORE %1.`kpi_kode_group3` SET kode_group3 = %2 WHERE no_rekening IN (%3) "
                                 "AND kode_group3 NOT IN ('XX', '32') AND bulan = %4 AND tahun = %5")
                      .arg(DbReport, c, held, QString::number(SystemDate.month()), QString::number(SystemDate.year()));
        // Edit mode changes only the nominative rows reported on the system date, leaving those of
        // other days as they were; the other mode updates the header table, with no date
        // condition.
        script << (AssigmentMode == 2
                       ? QStringLiteral("UPDATE %1.kre_nominatif SET kode_group3 = %2 WHERE no_rekening IN (%3) AND tgl_laporan = %4")
                             .arg(DbName, c, held, QuotedStr(SystemDate.toString(Qt::ISODate)))
                       : QStringLiteral("UPDATE %1.kre_nominatif_header SET kode_group3 = %2 WHERE NO_REKENING IN (%3)").arg(DbName, c, held));
    }
    SaveOptions options;
    options.errorFirst = true;  // the server's reason before the retry question
    // Each line of a script is one statement with its own terminator.
    for (int i = 1; i < script.size(); ++i)
        script[i] += u';';
    // On false the dialog stays open with its ticks, and neither the success message nor tag 2 is
    // given.
    if (!SaveScriptWithRetry(script, objectName(), options))
        return;
    ShowMsg(1, QStringLiteral("Proses penyimpanan berhasil..."));
    setTag(2);
    accept();
}
