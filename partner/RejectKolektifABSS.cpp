/*
 * Takes in a spreadsheet of rejected loans, lists them with their total and saves the rejection
 * for the accounts listed. FormCreate makes the work table and keeps its name in table_, which the
 * slots and the destructor share, so it has to run before any of them. bt_openClick drives
 * importFile, which puts the bank's own values over the sheet's where it finds the loan. refresh
 * then rereads the table, and bt_saveClick builds its script from the rows so loaded, not from the
 * sheet.
 */
#include "partner/RejectKolektifABSS.h"

#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/SheetCells.h"
#include "core/Statements.h"
#include "core/WorkTables.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "partner/AbssStore.h"
#include "platform/grid/DataGrid.h"
#include "platform/money/Amount.h"
#include "platform/sheet/XlsReader.h"
#include "platform/sheet/XlsxReader.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Used twice: as the object name of the window and as the form name handed to SaveScriptWithRetry.
const QString kAbssRejectForm = QStringLiteral("fr_RejectKolektifABSS");

// Turns a cell into the text the import compares and stores. A whole number loses its decimals,
// another number gets two, and anything else is trimmed text, so 12.5 becomes "12.50" and an empty
// cell "".
QString abssRejectCell(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        // An account or a term may arrive as a floating number. Written with decimals, account
        // 1234567 would be "1234567.00", which is 123456700 once the dots are removed, and term 12
        // would be "12.00", which toInt reads as 0.
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
        return QString::number(d, 'f', 2);
    }
    return v.toString().trimmed();
}

}  // namespace

// Builds the widgets, then the layouts, then the connections. The list query is tied to the main
// connection here, but gets its SQL only in FormCreate, once the table has a name.
Tfr_RejectKolektifABSS::Tfr_RejectKolektifABSS(QWidget* parent) : Tfr_SheetBatchForm(parent), MyQDataRejectKolektif(MainConnection())
{
    setObjectName(kAbssRejectForm);
    setWindowTitle(QStringLiteral("Reject Kolektif Data ABSS"));
    auto* heading = new QLabel(QStringLiteral("Reject Kolektif ABSS"), this);
    GBData = new QGroupBox(QStringLiteral("Data Kolektif"), this);
    GBData->setObjectName(QStringLiteral("GBData"));
    DBGridEh1 = new zgrid::DataGrid(GBData);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setQuery(&MyQDataRejectKolektif);
    DBGridEh1->setColumns({{QStringLiteral("NO_REKENING"), QStringLiteral("NO REKENING")},
                           {QStringLiteral("NAMA_NASABAH"), QStringLiteral("NAMA NASABAH")},
                           {QStringLiteral("NASABAH_ID"), QStringLiteral("NASABAH ID")},
                           {QStringLiteral("POKOK_SALDO_AKHIR"), QStringLiteral("POKOK SALDO AKHIR"), zgrid::CellFormat::Amount},
                           {QStringLiteral("JML_ANGSURAN"), QStringLiteral("JML ANGSURAN")}});
    DBGridEh1->setLook(SessionGridLook());
    nama_file = new QLineEdit(GBData);
    nama_file->setObjectName(QStringLiteral("nama_file"));
    // The path is shown, not typed: bt_openClick fills it and bt_clearClick empties it.
    nama_file->setReadOnly(true);
    bt_open = ScreenButton(GBData, "bt_open", QStringLiteral("..."));
    bt_open->setToolTip(QStringLiteral("Buka File Excel"));
    bt_reset = ScreenButton(GBData, "bt_reset", QStringLiteral("Reset"));
    bt_reset->setToolTip(QStringLiteral("Reset Data"));
    auto* file = new QHBoxLayout;
    file->addWidget(nama_file, 1);
    file->addWidget(bt_open);
    file->addWidget(bt_reset);
    auto* group = new QVBoxLayout(GBData);
    group->addWidget(DBGridEh1, 1);
    group->addLayout(file);

    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->setFormat(QStringLiteral("%p%"));
    sGauge1->hide();
    sLabelTotal = new QLabel(QStringLiteral("Total"), this);
    sLabelTotal->setObjectName(QStringLiteral("sLabelTotal"));
    bt_clear = ScreenButton(this, "bt_clear", QStringLiteral("Clear"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Batal"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(sLabelTotal, 1);
    bar->addWidget(bt_clear);
    bar->addWidget(bt_save);
    bar->addWidget(bt_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(GBData, 1);
    layout->addWidget(sGauge1);
    layout->addLayout(bar);
    resize(760, 520);

    connect(bt_open, &QPushButton::clicked, this, &Tfr_RejectKolektifABSS::bt_openClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_RejectKolektifABSS::bt_resetClick);
    connect(bt_clear, &QPushButton::clicked, this, &Tfr_RejectKolektifABSS::bt_clearClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_RejectKolektifABSS::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_SheetBatchForm::bt_cancelClick);
    // Comes last because FormCreate ends in refresh, which opens the grid's query and writes to
    // sLabelTotal; both must exist by then.
    FormCreate();
}

// The list is closed before its table is dropped. An empty table_ means that no table was ever
// named, and then there is nothing to drop.
Tfr_RejectKolektifABSS::~Tfr_RejectKolektifABSS()
{
    MyQDataRejectKolektif.close();
    if (!table_.isEmpty())
        RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + table_);
}

// Prepares an empty table for this opening of the screen. The drop before the create clears a
// table of the same name left from an earlier run, whose rows and columns would otherwise be taken
// over.
void Tfr_RejectKolektifABSS::FormCreate()
{
    Tfr_SheetBatchForm::FormCreate();
    table_ = UserWorkTableName(QStringLiteral("MyTABSS"));
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + table_);
    RunSQL(QStringLiteral("CREATE TABLE ") + table_
           + QStringLiteral(" (id int(11) NOT NULL AUTO_INCREMENT PRIMARY KEY, NO_REKENING char(25) NOT NULL, NAMA_NASABAH char(100) NULL, "
                            "NASABAH_ID varchar(20) NOT NULL, POKOK_SALDO_AKHIR decimal(18,2) NULL, JML_ANGSURAN int(11) NULL, "
                            "last_created timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP) "
                            "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci"));
    // The id rises with each insert, so ordering by it lists the loans in the order of the sheet.
    MyQDataRejectKolektif.setSql(QStringLiteral("SELECT * FROM ") + table_ + QStringLiteral(" ORDER BY id"));
    refresh();
}

// Closing first makes open run the SELECT again, so that inserts and deletes made by other
// statements show up. The total is recomputed in the same step and so belongs to the rows listed.
void Tfr_RejectKolektifABSS::refresh()
{
    MyQDataRejectKolektif.close();
    MyQDataRejectKolektif.open();
    MyQDataRejectKolektifAfterRefresh();
}

// The server adds up the whole table, so the total does not depend on what the grid shows. An
// error goes into the label instead of a message box, and refresh carries on.
void Tfr_RejectKolektifABSS::MyQDataRejectKolektifAfterRefresh()
{
    try {
        sLabelTotal->setText(GetSQLValue(QStringLiteral("SELECT CONCAT('Total : ', FORMAT(SUM(pokok_saldo_akhir), 2)) AS label_jumlah FROM ")
                                         + table_));
    } catch (const zdb::DbError& e) {
        sLabelTotal->setText(e.message());
    }
}

// The path is shown before the question, so it stays visible even when the import is declined.
// Nothing is emptied first: the rows of a second file are added to those already listed.
void Tfr_RejectKolektifABSS::bt_openClick()
{
    const QString path = AskOpenFileName(this, QStringLiteral("Buka File Excel"), QString(), QStringLiteral("Excel Files (*.xls *.xlsx)"));
    if (path.isEmpty())
        return;
    refresh();
    nama_file->setText(path);
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Import ?")))
        return;
    if (importFile(path))
        ShowMsg(1, QStringLiteral("Proses Import Selesai..."));
    // Runs whatever importFile returned, because a result of false can still leave rows in the
    // table.
    refresh();
}

// Fills the work table from the first sheet. False means either that the workbook could not be
// read or that at least one row was refused; in the second case the good rows are already
// inserted. The user has been told the reason in both cases.
bool Tfr_RejectKolektifABSS::importFile(const QString& path)
{
    QString error;
    const auto book = zsheet::readWorkbook(path, &error);
    if (!book || book->sheets.isEmpty()) {
        ShowMsg(2, error.isEmpty() ? QStringLiteral("File tidak dapat dibaca") : error);
        return false;
    }
    // A reference into book, which must therefore stay alive until the loop ends.
    const zsheet::SheetCells& sheet = book->sheets.first();
    // A sheet of 11 rows gives the range 0 to 10, and the last r is 10, so the gauge ends full.
    // The max keeps a sheet without rows from giving -1.
    sGauge1->setRange(0, std::max(0, sheet.rowCount() - 1));
    sGauge1->setValue(0);
    sGauge1->show();
    DBGridEh1->setEnabled(false);
    // Row 1 holds the titles; every following row is a rejected loan.
    QStringList refused;
    for (int r = 1; r < sheet.rowCount(); ++r) {
        sGauge1->setValue(r);
        const QString typed = abssRejectCell(sheet.cell(r, 0));
        if (typed.isEmpty())
            continue;
        // The buyer may write the account with "." and "-": the bank's loan
        // is found by the digits, and gives the row its account, name,
        // customer, outstanding principal and term; an account the bank
        // does not know keeps the spreadsheet's values.
        QString no_rekening = typed, nama = abssRejectCell(sheet.cell(r, 1)), nasabah = abssRejectCell(sheet.cell(r, 2));
        QString pokok = abssRejectCell(sheet.cell(r, 3)), angsuran = abssRejectCell(sheet.cell(r, 4));
        zdb::SqlQuery loan(MainConnection());
        // The LEFT JOIN keeps a loan whose customer record is missing; an inner join would make it
        // look unknown to the bank.
        loan.setSql(StatementPrefix()
                    + QStringLiteral("SELECT k.no_rekening, n.nama_nasabah, k.nasabah_id, k.saldo_akhir, k.jml_angsuran FROM %1.kredit k "
                                     "LEFT JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id "
                                     "WHERE REPLACE(REPLACE(k.no_rekening, '.', ''), '-', '') = :rek LIMIT 1")
                          .arg(DbName));
        // Both sides are compared without separators: "12.34-567" is looked up as "1234567" and
        // matches an account stored as "1234-567". The removal works on a copy, since typed
        // remains the account when no loan is found.
        loan.bindValue(QStringLiteral(":rek"), QString(typed).remove(u'.').remove(u'-'));
        if (loan.open() && !loan.isEmpty()) {
            no_rekening = loan.text(QStringLiteral("no_rekening"));
            nama = loan.text(QStringLiteral("nama_nasabah"));
            nasabah = loan.text(QStringLiteral("nasabah_id"));
            pokok = loan.text(QStringLiteral("saldo_akhir"));
            angsuran = loan.text(QStringLiteral("jml_angsuran"));
        }
        // The principal read here is the bank's when the loan was found, otherwise the sheet's.
        const std::optional<Amount> read = Amount::parse(pokok);
        if (!read && !pokok.isEmpty() && !no_rekening.trimmed().isEmpty()) {
            // A principal the money type cannot hold is named, not read as 0
            // and left out without a word.
            const QString note = SheetAmountLimitNote(sheet.cell(r, 3), kMaxSheetAmount);
            refused << QStringLiteral("Baris %1: pokok di kolom D tidak terbaca (%2)%3")
                           .arg(QString::number(r + 1), pokok, note.isEmpty() ? QString() : QStringLiteral(", ") + note);
            continue;
        }
        // An empty principal counts as zero and falls to the next test, which passes over zero and
        // negative amounts without listing them as refused.
        const Amount principal = read.value_or(Amount());
        if (no_rekening.trimmed().isEmpty() || principal <= Amount())
            continue;
        zdb::SqlQuery insert(MainConnection());
        insert.setSql(QStringLiteral("INSERT INTO ") + table_
                      + QStringLiteral(" (NO_REKENING, NAMA_NASABAH, NASABAH_ID, POKOK_SALDO_AKHIR, JML_ANGSURAN) "
                                       "VALUES (:rek, :nama, :nasabah, :pokok, :angsuran)"));
        insert.bindValue(QStringLiteral(":rek"), no_rekening);
        insert.bindValue(QStringLiteral(":nama"), nama);
        insert.bindValue(QStringLiteral(":nasabah"), nasabah);
        insert.bindValue(QStringLiteral(":pokok"), principal.toSql(2));
        insert.bindValue(QStringLiteral(":angsuran"), angsuran.toInt());
        if (!insert.exec())
            LogFailedStatement(insert.sql(), insert.errorText());
        QApplication::processEvents();
    }
    // The gauge and the grid are put back before the message below, which waits for the user.
    sGauge1->hide();
    DBGridEh1->setEnabled(true);
    if (!refused.isEmpty()) {
        ShowMsg(2, QStringLiteral("Baris berikut tidak diambil:\n") + refused.join(u'\n'));
        return false;
    }
    return true;
}

// Empties the list after a question, and does not ask when nothing is listed. The path and the
// buttons stay as they are.
void Tfr_RejectKolektifABSS::bt_resetClick()
{
    if (MyQDataRejectKolektif.isEmpty())
        return;
    if (!ShowMsg(3, QStringLiteral("Reset dan Hapus Semua data ini ?")))
        return;
    RunSQL(QStringLiteral("DELETE FROM ") + table_);
    ShowMsg(1, QStringLiteral("Proses Penghapusan Selesai..."));
    refresh();
}

// Puts the screen back to its starting state without asking, undoing what a completed save
// changes: the disabled group and the "Keluar" caption.
void Tfr_RejectKolektifABSS::bt_clearClick()
{
    GBData->setEnabled(true);
    bt_cancel->setText(QStringLiteral("Batal"));
    nama_file->clear();
    setTag(0);
    // Unlike the DELETE in bt_resetClick, TRUNCATE also starts the id again at 1.
    RunSQL(QStringLiteral("TRUNCATE TABLE ") + table_);
    refresh();
    bt_save->setEnabled(true);
}

// The save button is off while the save runs, so a second click cannot start another; each way out
// after that has to switch it on again.
void Tfr_RejectKolektifABSS::bt_saveClick()
{
    if (!ShowMsg(3, QStringLiteral("Lanjutkan Proses Simpan data ?")))
        return;
    bt_save->setEnabled(false);
    if (MyQDataRejectKolektif.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada..."));
        bt_save->setEnabled(true);
        return;
    }
    QStringList accounts;
    // Only the account numbers go into the script, in list order; names, principals and terms
    // serve the display.
    for (int r = 0; r < MyQDataRejectKolektif.rowCount(); ++r)
        accounts << MyQDataRejectKolektif.value(r, MyQDataRejectKolektif.fieldIndex(QStringLiteral("NO_REKENING"))).toString().trimmed();
    SaveOptions options;
    options.errorFirst = true;
    if (!SaveScriptWithRetry(partner::AbssRejectScript(accounts), kAbssRejectForm, options)) {
        // The rows stay: the save can be pressed again.
        bt_save->setEnabled(true);
        return;
    }
    // Reached only after a successful save. The group is locked against further imports, and
    // accept closes the dialog with a positive result.
    GBData->setEnabled(false);
    bt_cancel->setText(QStringLiteral("Keluar"));
    ShowMsg(1, QStringLiteral("Proses Penyimpanan Selesai..."));
    bt_save->setEnabled(true);
    refresh();
    accept();
}
