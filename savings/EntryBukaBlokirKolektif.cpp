#include "savings/EntryBukaBlokirKolektif.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WorkTables.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "savings/SavingsCommon.h"
#include "savings/SavingsWidgets.h"
#include "savings/rules/BlockReleaseRules.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace savings::rules;

Tfr_EntryBukaBlokirKolektif::Tfr_EntryBukaBlokirKolektif(QWidget* parent) : Tfr_SheetBatchForm(parent)
{
    setObjectName(QStringLiteral("fr_EntryBukaBlokirKolektif"));
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data"));
    setSizeGripEnabled(true);
    auto* heading = savingsui::BatchHeading(this, QStringLiteral("Entry Transaksi Buka Blokir Kolektif"));

    grp_transaksi = new QGroupBox(QStringLiteral("Transaksi"), this);
    grp_transaksi->setObjectName(QStringLiteral("grp_transaksi"));
    tgl_transaksi = new QDateEdit(grp_transaksi);
    tgl_transaksi->setObjectName(QStringLiteral("tgl_transaksi"));
    tgl_transaksi->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    keterangan = new QPlainTextEdit(grp_transaksi);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setMaximumHeight(48);
    cb_type_blokir = new QComboBox(grp_transaksi);
    cb_type_blokir->setObjectName(QStringLiteral("cb_type_blokir"));
    cb_type_blokir->addItems({QStringLiteral("UTJ"), QStringLiteral("UTR")});
    auto* master = new QFormLayout(grp_transaksi);
    master->addRow(QStringLiteral("Tanggal"), tgl_transaksi);
    master->addRow(QStringLiteral("Keterangan"), keterangan);
    master->addRow(QStringLiteral("Type Blokir"), cb_type_blokir);

    grp_data = new QGroupBox(QStringLiteral("Data"), this);
    grp_data->setObjectName(QStringLiteral("grp_data"));
    nama_file = new QLineEdit(grp_data);
    nama_file->setObjectName(QStringLiteral("nama_file"));
    nama_file->setReadOnly(true);
    bt_open = ScreenButton(grp_data, "bt_open", QStringLiteral("Buka File Excel"));
    bt_open->setToolTip(QStringLiteral("Buka File Excel"));
    bt_reset = ScreenButton(grp_data, "bt_reset", QStringLiteral("Reset"));
    bt_reset->setToolTip(QStringLiteral("Reset Data"));
    // Single rows never leave the staging list by hand.
    bt_delete = ScreenButton(grp_data, "bt_delete", QStringLiteral("Hapus"));
    bt_delete->hide();
    bt_delete->setEnabled(false);
    MyQBukaBlokir.setConnection(MainConnection());
    MyQBukaBlokir.setSql(QStringLiteral("SELECT id, no_rekening, nama, jumlah FROM &TABLE ORDER BY id"));
    DBGrid1 = new zgrid::DataGrid(grp_data);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumns({{QStringLiteral("id"), QStringLiteral("ID")},
                         {QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nama"), QStringLiteral("Nama")},
                         {QStringLiteral("jumlah"), QStringLiteral("Jumlah"), zgrid::CellFormat::Amount}});
    DBGrid1->setLook(SessionGridLook());
    auto* file = new QHBoxLayout;
    file->addWidget(nama_file, 1);
    file->addWidget(bt_open);
    file->addWidget(bt_reset);
    file->addWidget(bt_delete);
    auto* data = new QVBoxLayout(grp_data);
    data->addLayout(file);
    data->addWidget(DBGrid1, 1);

    const savingsui::BatchPanel panel = savingsui::MakeBatchPanel(this, QStringLiteral("Total Debet : "), QStringLiteral("Clear"));
    sGauge1 = panel.sGauge1;
    sPanel2 = panel.sPanel2;
    sLabelTotal = panel.sLabelTotal;
    bt_clear = panel.bt_clear;
    bt_save = panel.bt_save;
    bt_cancel = panel.bt_cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(grp_transaksi);
    layout->addWidget(grp_data, 1);
    layout->addWidget(sGauge1);
    layout->addWidget(sPanel2);
    resize(900, 620);

    connect(bt_open, &QPushButton::clicked, this, &Tfr_EntryBukaBlokirKolektif::bt_openClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_EntryBukaBlokirKolektif::bt_resetClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryBukaBlokirKolektif::bt_saveClick);
    connect(bt_clear, &QPushButton::clicked, this, &Tfr_EntryBukaBlokirKolektif::bt_clearClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryBukaBlokirKolektif::bt_cancelClick);
    FormCreate();
}

void Tfr_EntryBukaBlokirKolektif::FormCreate()
{
    Tfr_template::FormCreate();
    tgl_transaksi->setDate(SystemDate);
    tgl_transaksi->setEnabled(false);
    keterangan->setPlainText(QStringLiteral("SYS"));
    try {
        table_ = UserWorkTableName(QStringLiteral("MyTB"));
        RunSQLNoLog(QStringLiteral("DROP TABLE IF EXISTS ") + table_);
        RunSQLNoLog(QStringLiteral("CREATE TABLE %1 (id int(11) NOT NULL AUTO_INCREMENT, no_rekening varchar(25) DEFAULT NULL, "
                                   "nama varchar(100) DEFAULT NULL, jumlah decimal(18,2) DEFAULT '0.00', last_created timestamp NOT "
                                   "NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP, PRIMARY KEY (id)) ENGINE=InnoDB "
                                   "DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
                        .arg(table_));
        MyQBukaBlokir.setMacro(QStringLiteral("TABLE"), table_);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    refreshList();
    MarkFieldsFilled();
}

void Tfr_EntryBukaBlokirKolektif::refreshList()
{
    if (table_.isEmpty())
        return;
    if (!MyQBukaBlokir.open()) {
        ShowMsg(2, MyQBukaBlokir.errorText());
        return;
    }
    DBGrid1->setQuery(&MyQBukaBlokir);
    try {
        sLabelTotal->setText(GetSQLValue(QStringLiteral("SELECT CONCAT('Total Debet : ', FORMAT(IFNULL(SUM(jumlah),0),2)) AS hasil FROM ")
                                         + table_));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_EntryBukaBlokirKolektif::bt_openClick()
{
    const QString path = savingsui::AskImportFile(this, nama_file, [this] { refreshList(); });
    if (!path.isEmpty())
        importFile(path);
}

void Tfr_EntryBukaBlokirKolektif::importFile(const QString& path)
{
    const std::optional<QVector<QVector<QVariant>>> cells = savingsui::ReadLembar1(path);
    if (!cells)
        return;
    sGauge1->setRange(0, std::max(0, int(cells->size()) - 1));
    sGauge1->setValue(0);
    sGauge1->show();
    DBGrid1->setEnabled(false);
    zdb::SqlConnection* c = MainConnection();
    int looked = 0;
    // Column A names a savings account (dots and dashes ignored), else a
    // loan whose linked savings account takes the release.
    const BlockReleaseLookup lookup = [&](const QString& text) -> std::pair<QString, QString> {
        sGauge1->setValue(std::min(sGauge1->maximum(), ++looked));
        QApplication::processEvents();
        zdb::SqlQuery q(c, StatementPrefix()
                               + QStringLiteral("SELECT b.no_rekening, IFNULL(n.nama_nasabah, '') AS nama FROM %1.tabung b LEFT JOIN "
                                                "%1.nasabah n ON n.nasabah_id = b.nasabah_id WHERE "
                                                "REPLACE(REPLACE(b.no_rekening, '.', ''), '-', '') = :bare "
                                                "UNION ALL SELECT b.no_rekening, IFNULL(n.nama_nasabah, '') FROM %1.kredit k "
                                                "JOIN %1.tabung b ON b.no_rekening = k.norek_tabungan LEFT JOIN %1.nasabah n ON "
                                                "n.nasabah_id = b.nasabah_id WHERE k.no_rekening = :typed LIMIT 1")
                                     .arg(DbName));
        q.bindValue(QStringLiteral(":bare"), BareAccountNumber(text));
        q.bindValue(QStringLiteral(":typed"), text);
        q.openOrThrow();
        if (q.isEmpty())
            return {};
        return {q.text(QStringLiteral("no_rekening")).trimmed(), q.text(QStringLiteral("nama")).trimmed()};
    };
    QString failed;
    std::vector<CollectiveDrop> dropped;
    try {
        const BlockReleaseImport imported = ImportBlockReleaseSheet(*cells, lookup);
        for (const BlockReleaseRow& r : imported.rows) {
            zdb::SqlQuery ins(c, QStringLiteral("INSERT INTO %1 (no_rekening, nama, jumlah) VALUES (:rek, :nama, :jumlah)").arg(table_));
            ins.bindValue(QStringLiteral(":rek"), r.no_rekening.left(25));
            ins.bindValue(QStringLiteral(":nama"), r.nama.left(100));
            ins.bindValue(QStringLiteral(":jumlah"), r.jumlah.toSql(2));
            if (!ins.exec())
                throw zdb::DbError(ins.errorText());
        }
        dropped = imported.dropped;
    } catch (const zdb::DbError& e) {
        failed = e.message();
    }
    sGauge1->hide();
    DBGrid1->setEnabled(true);
    refreshList();
    savingsui::ReportSheetImport(failed, dropped);
}

void Tfr_EntryBukaBlokirKolektif::bt_saveClick()
{
    if (!ShowMsg(3, QStringLiteral("Lanjutkan Proses Simpan data ?")) || !CheckRequiredFields())
        return;
    refreshList();
    const QString pattern = BlockReleasePattern(cb_type_blokir->currentText());
    const int count = MyQBukaBlokir.rowCount();
    WriteUserLog(QStringLiteral("fr_EntryBukaBlokirKolektif"), true,
                 windowTitle() + u',' + LongDateId(tgl_transaksi->date()) + QStringLiteral(", Jml Rec : ") + QString::number(count)
                     + QStringLiteral(", ") + sLabelTotal->text());
    bt_save->setEnabled(false);
    sPanel2->setEnabled(false);
    sGauge1->setRange(0, count);
    sGauge1->setValue(0);
    sGauge1->show();
    DBGrid1->setEnabled(false);
    failList_.clear();
    const QString tmp = DbName + QStringLiteral(".tmp_buka_blokir");
    QStringList script = NewScript();
    // The session's own copy of the list, in account order, with a column
    // for each row's outcome.
    script << QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1;").arg(tmp)
           << QStringLiteral("CREATE TEMPORARY TABLE %1 (urut INT NOT NULL AUTO_INCREMENT PRIMARY KEY, id INT NOT NULL, "
                             "no_rekening VARCHAR(25) NULL, jumlah DECIMAL(18,2) NOT NULL DEFAULT 0, hasil VARCHAR(100) NULL) ENGINE=InnoDB;")
                  .arg(tmp)
           << QStringLiteral("INSERT INTO %1 (id, no_rekening, jumlah) SELECT id, no_rekening, jumlah FROM %2 ORDER BY no_rekening, id;")
                  .arg(tmp, table_)
           << QStringLiteral("CALL %1.sp_tab_buka_blokir_kolektif(%2, %3, %4);")
                  .arg(DbName, QuotedStr(pattern), SqlDate(tgl_transaksi->date()), QuotedStr(keterangan->toPlainText().left(250)));
    SaveOptions options;
    options.errorFirst = true;
    SaveAction save(objectName());
    const SaveOutcome outcome = save.run(script, options);
    sGauge1->setValue(count);
    sGauge1->hide();
    DBGrid1->setEnabled(true);
    if (outcome != SaveOutcome::Saved) {
        // Nothing of the batch stays; the operator may save again.
        sPanel2->setEnabled(true);
        bt_save->setEnabled(true);
        return;
    }
    try {
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT no_rekening, hasil FROM %1 WHERE hasil <> 'OK' ORDER BY id").arg(tmp));
        q.openOrThrow();
        for (int r = 0; r < q.rowCount(); ++r)
            failList_ += QStringLiteral("No. Rek: ") + q.value(r, 0).toString() + QStringLiteral(" (") + q.value(r, 1).toString()
                + QStringLiteral(")\r\n");
    } catch (const zdb::DbError& e) {
        failList_ += e.message() + QStringLiteral("\r\n");
    }
    grp_transaksi->setEnabled(false);
    grp_data->setEnabled(false);
    bt_cancel->setText(QStringLiteral("Keluar"));
    if (!failList_.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf ada data tidak dapat diproses, dengan data sbb : \r\n") + failList_);
        WriteLogBinFile(QStringLiteral("#") + LoginUser + QStringLiteral(" ") + failList_);
    }
    ShowMsg(1, QStringLiteral("Proses Penyimpanan Selesai..."));
    sPanel2->setEnabled(true);
    refreshList();
}

void Tfr_EntryBukaBlokirKolektif::bt_clearClick()
{
    grp_transaksi->setEnabled(true);
    grp_data->setEnabled(true);
    bt_cancel->setText(QStringLiteral("Batal"));
    keterangan->clear();
    nama_file->clear();
    try {
        RunSQLNoLog(QStringLiteral("TRUNCATE TABLE ") + table_);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    refreshList();
    bt_save->setEnabled(true);
}

void Tfr_EntryBukaBlokirKolektif::bt_resetClick()
{
    if (grp_transaksi->isEnabled() || MyQBukaBlokir.rowCount() == 0)
        return;
    if (!ShowMsg(3, QStringLiteral("Reset dan Hapus SEMUA data ini ?")))
        return;
    WriteUserLog(QStringLiteral("fr_EntryBukaBlokirKolektif"), true,
                 QStringLiteral("Hapus ") + windowTitle() + u',' + LongDateId(tgl_transaksi->date()) + QStringLiteral(", Jml Rec : ")
                     + QString::number(MyQBukaBlokir.rowCount()) + QStringLiteral(", ") + sLabelTotal->text());
    try {
        RunSQLNoLog(QStringLiteral("DELETE FROM ") + table_);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    ShowMsg(1, QStringLiteral("Proses Penghapusan Selesai..."));
    refreshList();
}

void Tfr_EntryBukaBlokirKolektif::dropWorkTable()
{
    MyQBukaBlokir.close();
    if (!table_.isEmpty())
        RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + table_);
    table_.clear();
}

void Tfr_EntryBukaBlokirKolektif::done(int result)
{
    dropWorkTable();
    Tfr_template::done(result);
}

Tfr_EntryBukaBlokirKolektif::~Tfr_EntryBukaBlokirKolektif() { dropWorkTable(); }
