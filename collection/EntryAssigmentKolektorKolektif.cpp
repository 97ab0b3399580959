/*
 * Imports a collector assignment list from an Excel file into a work table, shows it for checking
 * and saves it to the collective assignment book. FormCreate makes the work table, importFile
 * fills it, bt_saveClick copies it on in one statement and the destructor drops it. An empty
 * `table_` means there is no work table, and importing and refreshing then do nothing. After a
 * save the form stays locked until Clear, and the enabled state of `grp_transaksi` tells the other
 * methods whether that has happened.
 */
#include "collection/EntryAssigmentKolektorKolektif.h"

#include "collection/AssignmentLists.h"
#include "collection/master_All_Assigment.h"
#include "collection/rules/AssignmentSheet.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WorkTables.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/sheet/XlsReader.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The server's own collation, as the loans and codes have it: the save
// joins the file's accounts and codes with them (a second collation would
// refuse the comparison or pass over their keys).
QString workTableSql(const QString& table)
{
    // `id` numbers the rows in the order they were inserted, which the grid and the save both sort
    // by. The data columns accept NULL; the save turns a NULL into 0 or an empty text where it
    // copies them.
    return QStringLiteral("CREATE TABLE %1 (id int(11) NOT NULL AUTO_INCREMENT, no_rekening varchar(25) DEFAULT NULL, kode_kolektor "
                          "varchar(5) DEFAULT NULL, nama_kolektor varchar(250) DEFAULT NULL, ft_angsuran int(11) DEFAULT NULL, "
                          "assigement_1 char(10) DEFAULT NULL, assigement_2 char(10) DEFAULT NULL, jenis char(10) DEFAULT NULL, "
                          "last_created timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP, PRIMARY KEY (id)) "
                          "ENGINE=InnoDB DEFAULT CHARSET=utf8mb4")
        .arg(table);
}

// A collector the collective book takes: in the code table and active.
const QString kActiveCollector =
    QStringLiteral("EXISTS (SELECT 1 FROM %1.kre_kode_group3 g WHERE g.kode_group3 = w.kode_kolektor AND g.flg_aktif = 1)");

}  // namespace

Tfr_EntryAssigmentKolektorKolektif::Tfr_EntryAssigmentKolektorKolektif(QWidget* parent)
    : Tfr_SheetBatchForm(parent), MyQAssigment(MainConnection())
{
    setObjectName(QStringLiteral("fr_EntryAssigmentKolektorKolektif"));
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data"));
    grp_transaksi = new QGroupBox(QStringLiteral("Transaksi"), this);
    grp_transaksi->setObjectName(QStringLiteral("grp_transaksi"));
    tgl_transaksi = new QDateEdit(grp_transaksi);
    tgl_transaksi->setObjectName(QStringLiteral("tgl_transaksi"));
    auto* trans = new QFormLayout(grp_transaksi);
    trans->addRow(QStringLiteral("Tanggal"), tgl_transaksi);

    grp_data = new QGroupBox(QStringLiteral("Data"), this);
    grp_data->setObjectName(QStringLiteral("grp_data"));
    nama_file = new QLineEdit(grp_data);
    nama_file->setObjectName(QStringLiteral("nama_file"));
    nama_file->setReadOnly(true);
    bt_open = ScreenButton(grp_data, "bt_open", QStringLiteral("Buka File Excel"));
    auto* file = new QHBoxLayout(grp_data);
    file->addWidget(nama_file, 1);
    file->addWidget(bt_open);

    MyQAssigment.setObjectName(QStringLiteral("MyQAssigment"));
    // &TABLE is a macro that FormCreate fills in once the work table exists, so the query cannot
    // be opened before then.
    MyQAssigment.setSql(QStringLiteral(
        "SELECT id, no_rekening, kode_kolektor, nama_kolektor, ft_angsuran, assigement_1, assigement_2, jenis FROM &TABLE ORDER BY id"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumns({{QStringLiteral("id"), QStringLiteral("ID")},
                         {QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("kode_kolektor"), QStringLiteral("Kode Kolektor")},
                         {QStringLiteral("nama_kolektor"), QStringLiteral("Nama Kolektor")},
                         {QStringLiteral("ft_angsuran"), QStringLiteral("Ft Angsuran")},
                         {QStringLiteral("assigement_1"), QStringLiteral("Assigement 1")},
                         {QStringLiteral("assigement_2"), QStringLiteral("Assigement 2")},
                         {QStringLiteral("jenis"), QStringLiteral("Jenis")}});
    DBGrid1->setLook(SessionGridLook());

    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();
    sPanel2 = new QWidget(this);
    sPanel2->setObjectName(QStringLiteral("sPanel2"));
    sLabelTotal = new QLabel(sPanel2);
    sLabelTotal->setObjectName(QStringLiteral("sLabelTotal"));
    bt_save = ScreenButton(sPanel2, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(sPanel2, "bt_cancel", QStringLiteral("Batal"));
    bt_clear = ScreenButton(sPanel2, "bt_clear", QStringLiteral("Clear"));
    btn_list = ScreenButton(sPanel2, "btn_list", QStringLiteral("List"));
    // Reset works on a saved list, when the file group is locked: it sits
    // with the bottom buttons so that it can still be pressed then.
    bt_reset = ScreenButton(sPanel2, "bt_reset", QStringLiteral("Reset Data"));
    auto* bottom = new QHBoxLayout(sPanel2);
    bottom->addWidget(sLabelTotal, 1);
    for (QPushButton* b : {bt_reset, bt_save, bt_cancel, bt_clear, btn_list})
        bottom->addWidget(b);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grp_transaksi);
    layout->addWidget(grp_data);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(sGauge1);
    layout->addWidget(sPanel2);
    resize(980, 600);

    connect(bt_open, &QPushButton::clicked, this, &Tfr_EntryAssigmentKolektorKolektif::bt_openClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_EntryAssigmentKolektorKolektif::bt_resetClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryAssigmentKolektorKolektif::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryAssigmentKolektorKolektif::bt_cancelClick);
    connect(bt_clear, &QPushButton::clicked, this, &Tfr_EntryAssigmentKolektorKolektif::bt_clearClick);
    connect(btn_list, &QPushButton::clicked, this, &Tfr_EntryAssigmentKolektorKolektif::btn_listClick);
    // Called last because it sets the date box and refreshes the grid and total made above.
    FormCreate();
}

Tfr_EntryAssigmentKolektorKolektif::~Tfr_EntryAssigmentKolektorKolektif()
{
    // The table is empty in name only when FormCreate could not create it; then there is nothing
    // to drop.
    if (!table_.isEmpty())
        RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + table_);
}

void Tfr_EntryAssigmentKolektorKolektif::FormCreate()
{
    Tfr_template::FormCreate();
    // Leaves early when the controls do not exist yet, since everything below needs them.
    if (!tgl_transaksi)
        return;
    tgl_transaksi->setDate(SystemDate);
    tgl_transaksi->setEnabled(false);
    try {
        table_ = UserWorkTableName(QStringLiteral("MyTRAssigment"));
        // Removes a table of the same name left by a session that ended without running the
        // destructor. The CREATE has no IF NOT EXISTS and would fail on it.
        RunSQLNoLog(QStringLiteral("DROP TABLE IF EXISTS ") + table_);
        RunSQLNoLog(workTableSql(table_));
        MyQAssigment.setMacro(QStringLiteral("TABLE"), table_);
    } catch (const zdb::DbError& e) {
        // Clearing the name after a failure is what makes the later steps skip their work instead
        // of running against a missing table.
        table_.clear();
        ShowMsg(2, e.message());
    }
    refreshGrid();
}

void Tfr_EntryAssigmentKolektorKolektif::refreshGrid()
{
    // When there is no table or the list does not open, the total keeps the text it had.
    if (table_.isEmpty() || !collection::OpenAssignmentList(MyQAssigment, DBGrid1))
        return;
    sLabelTotal->setText(QStringLiteral("Total %1 Record").arg(MyQAssigment.rowCount()));
}

void Tfr_EntryAssigmentKolektorKolektif::setBusy(bool busy, int rows)
{
    // A progress bar with the range 0 to 0 shows a moving busy indicator, so callers that want a
    // still bar pass at least 1 row, as the save does.
    sGauge1->setRange(0, std::max(0, rows));
    sGauge1->setValue(0);
    sGauge1->setVisible(busy);
    DBGrid1->setEnabled(!busy);
    // `grp_data` holds the open button, so no second import can be started from it while the
    // import loop processes events. Ending the busy state always enables the group again; a caller
    // that wants it locked must disable it afterwards.
    grp_data->setEnabled(!busy);
}

void Tfr_EntryAssigmentKolektorKolektif::bt_openClick()
{
    const QString path = AskOpenFileName(this, QStringLiteral("Buka File Excel"), QString(), QStringLiteral("Excel Files (*.xls *.xlsx)"));
    if (path.isEmpty())
        return;
    nama_file->setText(path);
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Import ?")))
        return;
    importFile(path);
}

void Tfr_EntryAssigmentKolektorKolektif::importFile(const QString& path)
{
    if (table_.isEmpty())
        return;
    QString error;
    const std::optional<zsheet::Workbook> book = zsheet::readWorkbook(path, &error);
    // The sheet is looked up by the fixed name LEMBAR1. A null pointer means either that the file
    // could not be read or that it has no such sheet, and the message below tells the two apart.
    const zsheet::SheetCells* sheet = book ? book->sheet(QStringLiteral("LEMBAR1")) : nullptr;
    if (!sheet) {
        ShowMsg(2, book ? QStringLiteral("Sheet LEMBAR1 tidak ada di file ") + path : error);
        return;
    }
    const collection::rules::AssignmentSheet read = collection::rules::ReadAssignmentSheet(sheet->rows);
    // One refused row rejects the whole file. This is checked before the work table is touched, so
    // the list on screen stays as it was, and the message names all refusals together.
    if (!read.ok()) {
        ShowMsg(2, QStringLiteral("Proses Import Gagal...! File tidak diimport, %1 baris salah:\r\n").arg(read.refusals.size())
                       + read.refusals.join(QStringLiteral("\r\n")));
        return;
    }
    setBusy(true, int(read.lines.size()));
    // The file's rows go in together or not at all.
    zdb::SqlConnection& c = *MainConnection();
    // Holds the first error; empty means that all has gone well so far. The loop stops on it and
    // the commit is skipped.
    QString failed;
    {
        // The inner block ends the guard's life before the grid is refreshed and any message is
        // shown. A failed import is thus undone first, and no transaction stays open while a
        // message waits for the user.
        zdb::RollbackOpenTransaction guard{c};
        if (!c.startTransaction())
            failed = c.lastError().text();
        int done = 0;
        for (const collection::rules::AssignmentLine& l : read.lines) {
            if (!failed.isEmpty())
                break;
            // Rows are added to those already in the table, so a second file extends the list
            // unless Clear is pressed in between. Inserting them one by one in sheet order makes
            // the ids follow the file.
            zdb::SqlQuery ins(&c, QStringLiteral("INSERT INTO %1 (no_rekening, kode_kolektor, nama_kolektor, ft_angsuran, assigement_1, "
                                                 "assigement_2, jenis) VALUES (:rek, :kolektor, :nama, :ft, :a1, :a2, :jenis)")
                                      .arg(table_));
            ins.bindValue(QStringLiteral(":rek"), l.no_rekening);
            ins.bindValue(QStringLiteral(":kolektor"), l.kode_kolektor);
            ins.bindValue(QStringLiteral(":nama"), l.nama_kolektor);
            ins.bindValue(QStringLiteral(":ft"), l.ft_angsuran);
            ins.bindValue(QStringLiteral(":a1"), l.assigement_1);
            ins.bindValue(QStringLiteral(":a2"), l.assigement_2);
            ins.bindValue(QStringLiteral(":jenis"), l.jenis);
            if (!ins.exec())
                failed = QStringLiteral("Baris %1: ").arg(l.sheetRow) + ins.errorText();
            sGauge1->setValue(++done);
            // Lets the gauge repaint during a long import. It also delivers the user's clicks,
            // which is why setBusy disables the grid and the file group first.
            QApplication::processEvents();
        }
        // A refused commit counts as a failed import, just like a refused row.
        if (failed.isEmpty() && !c.commit())
            failed = c.lastError().text();
    }
    setBusy(false, 0);
    refreshGrid();
    if (!failed.isEmpty()) {
        ShowMsg(2, QStringLiteral("Proses Import Gagal...! ") + failed);
        return;
    }
    ShowMsg(1, QStringLiteral("Proses Import Selesai..."));
}

void Tfr_EntryAssigmentKolektorKolektif::bt_saveClick()
{
    // The required fields are checked only after the user has said Yes.
    if (!ShowMsg(3, QStringLiteral("Lanjutkan Proses Simpan data ?")) || !CheckRequiredFields())
        return;
    refreshGrid();
    const int count = MyQAssigment.rowCount();
    // Logged before the save is tried, so the entry is there even when the save fails. The count
    // covers the whole list, including rows that are skipped below.
    WriteUserLog(objectName(), true,
                 windowTitle() + u',' + LongDateId(tgl_transaksi->date()) + QStringLiteral(", Jml Rec : ") + QString::number(count)
                     + QStringLiteral(", ") + sLabelTotal->text());
    // Disabled on its own as well as through the panel: when `finish` enables the panel again, a
    // button that was disabled itself stays disabled. After a successful save this keeps the same
    // list from being saved again.
    bt_save->setEnabled(false);
    sPanel2->setEnabled(false);
    setBusy(true, 1);
    const auto finish = [this] {
        setBusy(false, 0);
        sPanel2->setEnabled(true);
    };
    // Rows whose collector is missing from the code table or inactive are
    // not saved; they are named when the save is done.
    QStringList skipped;
    // Uses the same condition as the save, negated, so each row is either saved or named here. A
    // row with a NULL collector code matches nothing in the code table and is named too. The
    // condition refers to the alias `w`, which any statement using it must give the work table.
    zdb::SqlQuery missing(MainConnection(), QStringLiteral("SELECT w.id, w.no_rekening, w.kode_kolektor FROM %1 w WHERE NOT %2 ORDER BY w.id")
                                                .arg(table_, kActiveCollector.arg(DbName)));
    if (!missing.open()) {
        finish();
        bt_save->setEnabled(true);
        ShowMsg(2, missing.errorText());
        return;
    }
    for (int r = 0; r < missing.rowCount(); ++r)
        skipped << QStringLiteral("ID %1: %2 kolektor %3")
                       .arg(missing.value(r, 0).toString(), missing.value(r, 1).toString(), missing.value(r, 2).toString());
    // One statement over the work table, in file order (a loan listed twice
    // keeps its later row): the rows are saved together or not at all. A loan
    // without a kredit row is saved with empty customer, office and previous
    // collector.
    QStringList script = NewScript();
    // Rows with a refused collector are filtered out before the duplicate rule applies. If a loan
    // has row 3 with an active collector and row 9 with an inactive one, row 3 is the one that
    // stays. The previous collector is read from the loan's kredit row, not from the assignment
    // being replaced. The three arguments go into the text in a single pass, so %1 stands for the
    // database name in every place it occurs.
    script << QStringLiteral("INSERT INTO %1.master_all_assigment_kolektor (kode_kolektor, NO_REKENING, ft_angsuran, NASABAH_ID, "
                             "kode_kolektor_old, kode_kantor, assigement_1, assigement_2, jenis) "
                             "SELECT w.kode_kolektor, w.no_rekening, IFNULL(w.ft_angsuran, 0), IFNULL(kr.nasabah_id, ''), "
                             "IFNULL(kr.kode_group3, ''), IFNULL(kr.kode_kantor, ''), IFNULL(w.assigement_1, ''), IFNULL(w.assigement_2, ''), "
                             "IFNULL(w.jenis, '') FROM %2 w LEFT JOIN %1.kredit kr ON kr.no_rekening = w.no_rekening WHERE %3 ORDER BY w.id "
                             "ON DUPLICATE KEY UPDATE kode_kolektor = VALUES(kode_kolektor), ft_angsuran = VALUES(ft_angsuran), "
                             "NASABAH_ID = VALUES(NASABAH_ID), kode_kolektor_old = VALUES(kode_kolektor_old), kode_kantor = "
                             "VALUES(kode_kantor), assigement_1 = VALUES(assigement_1), assigement_2 = VALUES(assigement_2), "
                             "jenis = VALUES(jenis)")
                  .arg(DbName, table_, kActiveCollector.arg(DbName));
    script.last() += u';';
    SaveOptions options;
    options.errorFirst = true;  // the server's reason before the retry question
    const bool saved = SaveScriptWithRetry(script, objectName(), options);
    finish();
    // The list and the file group are left as they were, so the user can press Save again.
    if (!saved) {
        bt_save->setEnabled(true);
        return;
    }
    // Has to come after `finish`, which enables `grp_data` again. Disabling `grp_transaksi` marks
    // the list as saved, and bt_resetClick tests exactly that.
    grp_transaksi->setEnabled(false);
    grp_data->setEnabled(false);
    bt_cancel->setText(QStringLiteral("Keluar"));
    if (!skipped.isEmpty())
        ShowMsg(2, QStringLiteral("%1 baris tidak disimpan, kode kolektor tidak ada atau tidak aktif:\r\n").arg(skipped.size())
                       + skipped.join(QStringLiteral("\r\n")));
    ShowMsg(1, QStringLiteral("Proses Penyimpanan Selesai..."));
    refreshGrid();
}

// Brings the form back to its state before a save: groups open, the cancel button with its first
// caption, an empty list and Save enabled.
void Tfr_EntryAssigmentKolektorKolektif::bt_clearClick()
{
    grp_transaksi->setEnabled(true);
    grp_data->setEnabled(true);
    bt_cancel->setText(QStringLiteral("Batal"));
    nama_file->clear();
    if (!table_.isEmpty())
        RunSQL(QStringLiteral("TRUNCATE TABLE ") + table_);
    // TRUNCATE also restarts the id counter, so the next file's rows are numbered from 1 again.
    refreshGrid();
    bt_save->setEnabled(true);
}

void Tfr_EntryAssigmentKolektorKolektif::bt_resetClick()
{
    // Only what was saved is reset: before a save "Clear" empties the list.
    if (grp_transaksi->isEnabled() || MyQAssigment.rowCount() == 0)
        return;
    if (!ShowMsg(3, QStringLiteral("Reset dan Hapus SEMUA data ini ?")))
        return;
    // Written before the delete, while the row count and the total label still describe the rows
    // about to go.
    WriteUserLog(objectName(), true,
                 QStringLiteral("Hapus ") + windowTitle() + u',' + LongDateId(tgl_transaksi->date()) + QStringLiteral(", Jml Rec : ")
                     + QString::number(MyQAssigment.rowCount()) + QStringLiteral(", ") + sLabelTotal->text());
    // DELETE, unlike the TRUNCATE in Clear, does not restart the id counter. On failure the grid
    // is not refreshed, and in either case the form remains locked until Clear.
    if (!RunSQL(QStringLiteral("DELETE FROM ") + table_)) {
        ShowMsg(2, QStringLiteral("Proses Penghapusan Gagal...!"));
        return;
    }
    ShowMsg(1, QStringLiteral("Proses Penghapusan Selesai..."));
    refreshGrid();
}

void Tfr_EntryAssigmentKolektorKolektif::btn_listClick()
{
    // The list is a local object shown modally, so it is destroyed as soon as the user closes it.
    Tfr_master_All_Assigment list(this);
    ExecModal(list);
}
