/*
 * Imports a payroll recap from an Excel workbook and stores its lines in data_jurnal_gaji.
 * FormCreate creates a staging table for the open form, bt_openClick fills it from the sheet, the
 * grid shows it, bt_saveClick walks the grid's query and inserts line by line, and done() drops
 * it. After a save pass the entry groups and bt_save are closed; Clear empties the staging table
 * and opens them again, while Reset only empties it. PayrollAmountColumns() drives the grid, the
 * table and both inserts, which keeps their amount columns in the same order.
 */
#include "ledger/TransaksiJurnalGaji.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "ledger/rules/PayrollRules.h"
#include "platform/sheet/XlsReader.h"

#include <QApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

using ledger::rules::PayrollAmountColumns;
using ledger::rules::PayrollLine;

namespace {

// Rows of a recap sent to the staging table in one statement each.
constexpr int kImportBatch = 200;

}  // namespace

Tfr_TransaksiJurnalGaji::Tfr_TransaksiJurnalGaji(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_TransaksiJurnalGaji"));
    setWindowTitle(QStringLiteral("Transaksi Jurnal Payroll (Gaji)"));
    setSizeGripEnabled(true);

    auto* heading = new QLabel(QStringLiteral("Entry Transaksi Jurnal Gaji"), this);
    heading->setObjectName(QStringLiteral("lb_judul"));
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    heading->setFont(f);

    grp_master = new QGroupBox(QStringLiteral("Transaksi"), this);
    grp_master->setObjectName(QStringLiteral("grp_master"));
    tgl_transaksi = new QDateEdit(grp_master);
    tgl_transaksi->setObjectName(QStringLiteral("tgl_transaksi"));
    tgl_transaksi->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    no_kwitansi = new QLineEdit(grp_master);
    no_kwitansi->setObjectName(QStringLiteral("no_kwitansi"));
    no_kwitansi->setMaxLength(50);
    setTag(no_kwitansi, 1);
    cb_kodetransaksi = new QComboBox(grp_master);
    cb_kodetransaksi->setObjectName(QStringLiteral("cb_kodetransaksi"));
    // The index of the choice is stored as jenis_transaksi and handed to the narrative: PAYROLL
    // STAFF is 0, PAYROLL MANAGEMENT 1, HONARARIUM 2. Moving or inserting an item changes what new
    // rows store.
    cb_kodetransaksi->addItems({QStringLiteral("PAYROLL STAFF"), QStringLiteral("PAYROLL MANAGEMENT"), QStringLiteral("HONARARIUM")});
    auto* master = new QFormLayout(grp_master);
    master->addRow(QStringLiteral("Tanggal"), tgl_transaksi);
    master->addRow(QStringLiteral("No. Bukti"), no_kwitansi);
    master->addRow(QStringLiteral("Jenis Transaksi"), cb_kodetransaksi);

    grp_alias = new QGroupBox(QStringLiteral("Data"), this);
    grp_alias->setObjectName(QStringLiteral("grp_alias"));
    MyQjurnalgajikolektif.setConnection(MainConnection());
    // TABLE is set in FormCreate, once the staging name is known; the query is not opened before
    // then.
    MyQjurnalgajikolektif.setSql(QStringLiteral("SELECT *\nFROM &TABLE\n&WHERE\n&ORDER"));
    MyQjurnalgajikolektif.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY kode_kantor ASC"));
    DBGridEh1 = new zgrid::DataGrid(grp_alias);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setQuery(&MyQjurnalgajikolektif);
    QVector<zgrid::GridColumn> columns{{QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")},
                                       {QStringLiteral("cost_center"), QStringLiteral("Cost Center")},
                                       {QStringLiteral("keterangan"), QStringLiteral("Keterangan")}};
    for (const QString& c : PayrollAmountColumns())
        columns.append({c, c, zgrid::CellFormat::Amount});
    DBGridEh1->setColumns(columns);
    DBGridEh1->setLook(SessionGridLook());
    nama_file = new QLineEdit(grp_alias);
    nama_file->setObjectName(QStringLiteral("nama_file"));
    nama_file->setReadOnly(true);
    bt_open = ScreenButton(grp_alias, "bt_open", QStringLiteral("Buka File Excel"));
    auto* file = new QHBoxLayout;
    file->addWidget(nama_file, 1);
    file->addWidget(bt_open);
    auto* data = new QVBoxLayout(grp_alias);
    data->addWidget(DBGridEh1, 1);
    data->addLayout(file);

    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();
    sPanel2 = new QWidget(this);
    sPanel2->setObjectName(QStringLiteral("sPanel2"));
    bt_save = ScreenButton(sPanel2, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(sPanel2, "bt_cancel", QStringLiteral("Batal"));
    bt_clear = ScreenButton(sPanel2, "bt_clear", QStringLiteral("Clear"));
    // Reset Data acts after a save, when the data group is closed: it sits
    // with the buttons that stay usable then.
    bt_reset = ScreenButton(sPanel2, "bt_reset", QStringLiteral("Reset Data"));
    auto* bottom = ButtonRow({bt_reset, bt_save, bt_cancel, bt_clear});
    bottom->setContentsMargins(0, 0, 0, 0);
    sPanel2->setLayout(bottom);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(grp_master);
    layout->addWidget(grp_alias, 1);
    layout->addWidget(sGauge1);
    layout->addWidget(sPanel2);
    resize(1100, 620);

    connect(bt_open, &QPushButton::clicked, this, &Tfr_TransaksiJurnalGaji::bt_openClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiJurnalGaji::bt_resetClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiJurnalGaji::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_TransaksiJurnalGaji::bt_cancelClick);
    connect(bt_clear, &QPushButton::clicked, this, &Tfr_TransaksiJurnalGaji::bt_clearClick);
    FormCreate();
}

void Tfr_TransaksiJurnalGaji::FormCreate()
{
    Tfr_template::FormCreate();
    // The field is disabled, so the user cannot change the date. The receipt number, the log text
    // and the stored tgl are all taken from it.
    tgl_transaksi->setDate(SystemDate);
    tgl_transaksi->setEnabled(false);
    no_kwitansi->clear();
    // The login user and the time to the second keep apart the staging tables of different users
    // and of one user's later openings.
    staging_ = DbTemp + QStringLiteral(".MyTB") + LoginUser.trimmed()
        + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyHHmmss"));
    QStringList amounts;
    for (const QString& c : PayrollAmountColumns())
        amounts << c + QStringLiteral(" decimal(20,2) DEFAULT '0.00'");
    // A left-over table of the same name would make the CREATE fail.
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + staging_);
    // The widths match the cuts made at import: 4 characters for kode_kantor and cost_center, 100
    // for keterangan. uraian is not filled by the import; the save builds the narrative for each
    // line itself.
    RunSQL(QStringLiteral("CREATE TABLE ") + staging_
           + QStringLiteral(" (id int(11) NOT NULL AUTO_INCREMENT, kode_kantor varchar(4) DEFAULT NULL, cost_center varchar(4) "
                            "DEFAULT NULL, keterangan varchar(100) DEFAULT NULL, uraian varchar(250) DEFAULT NULL, ")
           + amounts.join(QStringLiteral(", "))
           + QStringLiteral(", PRIMARY KEY (id)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci"));
    MyQjurnalgajikolektif.setMacro(QStringLiteral("TABLE"), staging_);
    refreshGrid();
    // A number is proposed only when the setting reads exactly YA. A database error is shown and
    // leaves the field empty, and the form still opens.
    try {
        if (GetSetting(QStringLiteral("TAB"), QStringLiteral("TAB_CETAK_KUITANSI_KHUSUS"), QString()) == QStringLiteral("YA"))
            no_kwitansi->setText(NextNumberFromTemplate(QStringLiteral("kretrans"), QStringLiteral("kuitansi"),
                                                        QStringLiteral("APP_TEMPLATE_NO_KUITANSI_TABUNGAN"), tgl_transaksi->date(),
                                                        LoginKodeKantor, QString()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiJurnalGaji::refreshGrid()
{
    if (!MyQjurnalgajikolektif.open())
        ShowMsg(2, MyQjurnalgajikolektif.errorText());
}

// Counts in the database, not in the grid. Returns -1 after showing the error, so that callers can
// tell a failed count from an empty table, which gives 0, and stop.
int Tfr_TransaksiJurnalGaji::stagedRows()
{
    try {
        return GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM ") + staging_).toInt();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return -1;
    }
}

// Appends the sheet's rows to the staging table without emptying it first, so a second import adds
// to the first unless Clear is pressed in between.
void Tfr_TransaksiJurnalGaji::bt_openClick()
{
    const QString path = AskOpenFileName(this, QStringLiteral("Buka File Excel"), QString(),
                                         QStringLiteral("Excel Files (*.xls *.xlsx)"));
    if (path.isEmpty())
        return;
    refreshGrid();
    nama_file->setText(path);
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Import ?")))
        return;
    QString error;
    const std::optional<zsheet::Workbook> book = zsheet::readWorkbook(path, &error);
    // Only the sheet named Rekap is read. A null sheet has two causes with different messages: the
    // workbook was not read, with the reason in error, or it was read but has no such sheet.
    const zsheet::SheetCells* sheet = book ? book->sheet(QStringLiteral("Rekap")) : nullptr;
    if (!sheet) {
        ShowMsg(2, book ? QStringLiteral("Sheet Rekap tidak ada di file ") + path : error);
        return;
    }
    // Row indexes count from 0, so index 2 is the third row. With 12 rows the gauge runs from 0 to
    // 10: index 2 sets it to 1 and index 11 to 10. The max keeps the range valid for a sheet
    // shorter than its headings.
    const int first = 2;  // rows 1 and 2 are headings
    sGauge1->setRange(0, std::max(0, sheet->rowCount() - first));
    sGauge1->setValue(0);
    sGauge1->show();
    DBGridEh1->setEnabled(false);
    QStringList values;
    QStringList refused;
    QString failed;
    // Sends the collected rows as one INSERT and empties the list. An error is kept in failed,
    // which ends the row loop and is shown once the screen is restored. Batches sent earlier stay
    // in the staging table.
    auto flush = [&] {
        if (values.isEmpty())
            return;
        try {
            RunSQLNoLog(QStringLiteral("INSERT INTO ") + staging_ + QStringLiteral(" (kode_kantor, cost_center, keterangan, ")
                        + PayrollAmountColumns().join(QStringLiteral(", ")) + QStringLiteral(") VALUES ")
                        + values.join(QStringLiteral(", ")));
        } catch (const zdb::DbError& e) {
            failed = e.message();
        }
        values.clear();
    };
    for (int r = first; r < sheet->rowCount() && failed.isEmpty(); ++r) {
        const PayrollLine line = ledger::rules::LineOfSheetRow(sheet->rows[r]);
        sGauge1->setValue(r - first + 1);
        // Rows the rule does not keep are dropped without a report, unlike the unreadable ones
        // below.
        if (!ledger::rules::KeepImportedRow(line))
            continue;
        // A row whose amount does not read one way is named and left out;
        // the rest of the recap is read.
        if (!line.unreadable.isEmpty()) {
            // r + 1 is the row number as Excel shows it: index 2 is named Baris 3.
            refused << QStringLiteral("Baris %1: %2").arg(r + 1).arg(line.unreadable);
            continue;
        }
        // Cut to the column widths before quoting; cutting the quoted text could lose its closing
        // quote.
        QStringList row{QuotedStr(line.kode_kantor.left(4)), QuotedStr(line.cost_center.left(4)), QuotedStr(line.keterangan.left(100))};
        for (const Amount& a : line.amounts)
            row << a.toSql(2);
        values << u'(' + row.join(QStringLiteral(", ")) + u')';
        // With 450 kept rows, two batches of 200 go out here and the last 50 in the flush after
        // the loop. processEvents() lets the gauge repaint between batches.
        if (values.size() >= kImportBatch) {
            flush();
            QApplication::processEvents();
        }
    }
    // After a failed batch the list is already empty, so this call then sends nothing.
    flush();
    sGauge1->hide();
    DBGridEh1->setEnabled(true);
    refreshGrid();
    if (!failed.isEmpty()) {
        ShowMsg(2, QStringLiteral("Proses Import Gagal...! ") + failed);
        return;
    }
    if (!refused.isEmpty())
        ShowMsg(2, QStringLiteral("Baris berikut tidak diimport:\r\n") + refused.join(QStringLiteral("\r\n")));
    ShowMsg(1, QStringLiteral("Proses Import Selesai..."));
}

void Tfr_TransaksiJurnalGaji::bt_saveClick()
{
    if (!ShowMsg(3, QStringLiteral("Lanjutkan Proses Simpan data ?")))
        return;
    if (!CheckRequiredFields())
        return;
    const int count = stagedRows();
    if (count < 0)
        return;
    // Logged before the zero check and the second question, so the log also holds attempts that
    // stored nothing.
    WriteUserLog(objectName(), true,
                 windowTitle() + u',' + LongDateId(tgl_transaksi->date()) + QStringLiteral(", Jml Rec : ") + QString::number(count));
    if (count == 0) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada..."));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
        return;
    // processEvents() in the loop lets clicks through, so the buttons are closed for the whole
    // pass. bt_save is also disabled on its own: enabling sPanel2 at the end does not enable it,
    // and the recap just stored cannot be saved again before Clear.
    bt_save->setEnabled(false);
    sPanel2->setEnabled(false);
    refreshGrid();
    zdb::SqlQuery& q = MyQjurnalgajikolektif;
    sGauge1->setRange(0, q.rowCount());
    sGauge1->setValue(0);
    sGauge1->show();
    DBGridEh1->setEnabled(false);
    const int kind = cb_kodetransaksi->currentIndex();
    QStringList columns{QStringLiteral("tgl"), QStringLiteral("jenis_transaksi"), QStringLiteral("no_bukti"),
                        QStringLiteral("kode_kantor"), QStringLiteral("cost_center"), QStringLiteral("keterangan"),
                        QStringLiteral("uraian")};
    columns << PayrollAmountColumns() << QStringLiteral("user_id");
    for (int r = 0; r < q.rowCount(); ++r) {
        q.setRecNo(r);
        PayrollLine line;
        line.keterangan = q.text(QStringLiteral("keterangan"));
        line.cost_center = q.text(QStringLiteral("cost_center"));
        line.kode_kantor = q.text(QStringLiteral("kode_kantor"));
        for (int a = 0; a < ledger::rules::PayrollAmountCount; ++a)
            line.amounts[size_t(a)] = q.amount(PayrollAmountColumns()[a]);
        sGauge1->setValue(r + 1);
        // A line that fails the check is reported and skipped; the lines after it are still
        // stored.
        if (const auto warning = ledger::rules::CheckPayrollLine(line)) {
            ShowMsg(2, *warning);
            continue;
        }
        // The values follow the order of columns above: seven fixed ones, then the amounts, then
        // the user id. A change to one list needs the same change in the other.
        QStringList values{SqlDate(tgl_transaksi->date()), QString::number(kind), QuotedStr(no_kwitansi->text()),
                           QuotedStr(line.kode_kantor), QuotedStr(line.cost_center), QuotedStr(line.keterangan),
                           QuotedStr(ledger::rules::PayrollNarrative(kind, line))};
        for (const Amount& a : line.amounts)
            values << a.toSql(2);
        values << QuotedStr(LoginUserId);
        // One script per line, so each line is stored or given up by itself, and lines already
        // stored stay when a later one fails.
        QStringList script = NewScript();
        script << QStringLiteral("insert into ") + DbName + QStringLiteral(".data_jurnal_gaji (") + columns.join(QStringLiteral(", "))
                + QStringLiteral(") values (") + values.join(QStringLiteral(", ")) + QStringLiteral(");");
        // A line that is not saved is given up at the user's word; the
        // rest of the recap goes on.
        SaveScriptWithRetry(script, objectName(), SaveOptions{SaveQuestion::Simpan, false, {}, {}});
        QApplication::processEvents();
    }
    sGauge1->hide();
    DBGridEh1->setEnabled(true);
    // The disabled groups mark a finished pass: bt_resetClick tests grp_master for it, and
    // bt_clearClick opens both again.
    grp_master->setEnabled(false);
    grp_alias->setEnabled(false);
    bt_cancel->setText(QStringLiteral("Keluar"));
    ShowMsg(1, QStringLiteral("Proses Penyimpanan Selesai..."));
    sPanel2->setEnabled(true);
    refreshGrid();
}

void Tfr_TransaksiJurnalGaji::bt_clearClick()
{
    grp_master->setEnabled(true);
    grp_alias->setEnabled(true);
    bt_cancel->setText(QStringLiteral("Batal"));
    nama_file->clear();
    setTag(0);
    RunSQL(QStringLiteral("TRUNCATE TABLE ") + staging_);
    refreshGrid();
    bt_save->setEnabled(true);
    sPanel2->setEnabled(true);
}

void Tfr_TransaksiJurnalGaji::bt_resetClick()
{
    // Only after a save: the staged recap is emptied; the lines stored
    // from it stay in data_jurnal_gaji.
    if (grp_master->isEnabled())
        return;
    if (!ShowMsg(3, QStringLiteral("Reset dan Hapus SEMUA data ini ?")))
        return;
    const int count = stagedRows();
    if (count < 0)
        return;
    WriteUserLog(objectName(), true,
                 QStringLiteral("Hapus ") + windowTitle() + u',' + LongDateId(tgl_transaksi->date())
                     + QStringLiteral(", Jml Rec : ") + QString::number(count) + QStringLiteral(", "));
    if (!RunSQL(QStringLiteral("TRUNCATE TABLE ") + staging_)) {
        ShowMsg(2, QStringLiteral("Proses Penghapusan Gagal...!"));
        return;
    }
    ShowMsg(1, QStringLiteral("Proses Penghapusan Selesai..."));
    // The groups and bt_save stay closed after this; Clear is still needed to start the next
    // recap.
    refreshGrid();
}

void Tfr_TransaksiJurnalGaji::bt_cancelClick()
{
    // reject() looks only at the tag, so edited fields are turned into tag 1 first.
    if (FieldsEdited())
        setTag(1);
    reject();
}

void Tfr_TransaksiJurnalGaji::reject()
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan Perubahan Data ?")))
        return;
    Tfr_template::reject();
}

void Tfr_TransaksiJurnalGaji::keyPressEvent(QKeyEvent* e)
{
    // No staged row is deleted from the keyboard.
    if (e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier))
        return;
    Tfr_template::keyPressEvent(e);
}

void Tfr_TransaksiJurnalGaji::done(int result)
{
    // The query is closed before its table is dropped. Accepting and rejecting a Qt dialog both
    // end in done(), so the staging table goes either way, along with staged rows that were not
    // saved.
    MyQjurnalgajikolektif.close();
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + staging_);
    Tfr_template::done(result);
}
