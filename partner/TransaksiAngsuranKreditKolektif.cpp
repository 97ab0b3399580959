/*
 * Loads a sheet of loan instalments into a work table and shows it with its sum. The constructor
 * ends in FormCreate, which creates the table and puts its name into the list query; until then
 * that query has no table to read. bt_openClick gets a path, importFile matches each payment to a
 * loan and inserts it, and MyQAngsuranKreditKolektifAfterRefresh reopens the list and recomputes
 * total_. The posting account is either picked or typed, and both ways fill the same name field.
 */
#include "partner/TransaksiAngsuranKreditKolektif.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/IdSupply.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/QueueRows.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "partner/BatchScreen.h"
#include "partner/PartnerPickers.h"
#include "partner/rules/PaymentFile.h"
#include "platform/db/SqlScript.h"
#include "platform/sheet/XlsReader.h"
#include "savings/TellerStore.h"
#include "security/Otorisasi.h"

#include <QApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <memory>

using namespace partner::rules;

// Most of the controls come ready made from BuildBatchControls; the members point at them so that
// the slots can reach them. The data group and the gauge are made here, and the layout then stacks
// both kinds.
Tfr_TransaksiAngsuranKreditKolektif::Tfr_TransaksiAngsuranKreditKolektif(QWidget* parent) : Tfr_SheetBatchForm(parent)
{
    setObjectName(QStringLiteral("fr_TransaksiAngsuranKreditKolektif"));
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data"));
    setSizeGripEnabled(true);
    grp_transaksi = new QGroupBox(QStringLiteral("Transaksi"), this);
    grp_transaksi->setObjectName(QStringLiteral("grp_transaksi"));
    const partner::BatchControls c =
        partner::BuildBatchControls(this, grp_transaksi, QStringLiteral("Entry Transaksi Angsuran Kredit Kolektif"));
    tgl_transaksi = c.tgl_transaksi;
    no_kwitansi = c.no_kwitansi;
    cb_kodetransaksi = c.cb_kodetransaksi;
    no_rek_coa = c.no_rek_coa;
    bt_search_rek_coa = c.bt_search_rek_coa;
    nm_rek_coa = c.nm_rek_coa;
    c.master->addRow(c.coa);

    grp_data = new QGroupBox(QStringLiteral("Data"), this);
    grp_data->setObjectName(QStringLiteral("grp_data"));
    MyQAngsuranKreditKolektif.setConnection(MainConnection());
    // &TABLE is a macro that FormCreate fills in, since the table name depends on the login and
    // the time. Bound values cannot stand for a table name.
    MyQAngsuranKreditKolektif.setSql(QStringLiteral("SELECT * FROM &TABLE ORDER BY id"));
    DBGrid1 = new zgrid::DataGrid(grp_data);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQAngsuranKreditKolektif);
    const auto A = zgrid::CellFormat::Amount;
    // The first name of each pair must match a column of the work table, so spellings such as
    // "orederid" have to stay the same here and in the payment columns.
    DBGrid1->setColumns({{QStringLiteral("id"), QStringLiteral("ID")},
                         {QStringLiteral("no_rekening_tab"), QStringLiteral("No. Rekening Tab")},
                         {QStringLiteral("no_rekening_kre"), QStringLiteral("No. Rekening Kredit")},
                         {QStringLiteral("nama"), QStringLiteral("Nama")},
                         {QStringLiteral("total_payment"), QStringLiteral("Total Payment"), A},
                         {QStringLiteral("loanid"), QStringLiteral("Loanid")},
                         {QStringLiteral("orederid"), QStringLiteral("Orederid")},
                         {QStringLiteral("plafond"), QStringLiteral("Plafond"), A},
                         {QStringLiteral("outstanding"), QStringLiteral("Outstanding"), A},
                         {QStringLiteral("principal"), QStringLiteral("Principal"), A},
                         {QStringLiteral("interest"), QStringLiteral("Interest"), A},
                         {QStringLiteral("tgl_jt_tempo"), QStringLiteral("Tgl_jt_tempo")},
                         {QStringLiteral("tenor"), QStringLiteral("Tenor")},
                         {QStringLiteral("tagihan_ke"), QStringLiteral("Tagihan_ke")}});
    DBGrid1->setLook(SessionGridLook());
    nama_file = partner::ReadOnlyEdit(grp_data, "nama_file");
    bt_open = ScreenButton(grp_data, "bt_open", QStringLiteral("Buka File Excel"));
    bt_open->setToolTip(QStringLiteral("Buka File Excel"));
    bt_reset = ScreenButton(grp_data, "bt_reset", QStringLiteral("Reset Data"));
    bt_reset->setToolTip(QStringLiteral("Reset Data"));
    auto* file = new QHBoxLayout;
    file->addWidget(nama_file, 1);
    file->addWidget(bt_open);
    file->addWidget(bt_reset);
    auto* data = new QVBoxLayout(grp_data);
    data->addWidget(DBGrid1, 1);
    data->addLayout(file);

    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();
    sPanel2 = c.sPanel2;
    sLabelTotal = c.sLabelTotal;
    bt_save = c.bt_save;
    bt_cancel = c.bt_cancel;
    bt_clear = c.bt_clear;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(c.heading);
    layout->addWidget(grp_transaksi);
    layout->addWidget(grp_data, 1);
    layout->addWidget(sGauge1);
    layout->addWidget(sPanel2);
    resize(1200, 680);

    connect(bt_search_rek_coa, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKreditKolektif::bt_search_rek_coaClick);
    connect(bt_open, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKreditKolektif::bt_openClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKreditKolektif::bt_resetClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKreditKolektif::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKreditKolektif::bt_cancelClick);
    connect(bt_clear, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKreditKolektif::bt_clearClick);
    // Last, because FormCreate sets the date, the receipt number, the grid and the total, and
    // needs all those widgets.
    FormCreate();
}

// Sets the day's values and creates the work table. The database steps share one try: the first
// that fails shows its message and skips those after it, while the screen still opens.
void Tfr_TransaksiAngsuranKreditKolektif::FormCreate()
{
    Tfr_template::FormCreate();
    tgl_transaksi->setDate(SystemDate);
    // The date stays at the system date and cannot be edited; the receipt number below is drawn
    // for the same date.
    tgl_transaksi->setEnabled(false);
    no_kwitansi->clear();
    try {
        collectionAccount_ = GetParam(QStringLiteral("KRE_TABUNGAN_ANGSURAN_YIB"), QString()).trimmed();
        // The time goes into the name down to the second, for example 050324140709 for 5 March
        // 2024, 14:07:09. Another opening by the same login at another second therefore gets its
        // own table.
        table_ = DbTemp + QStringLiteral(".MyTB") + LoginUser.trimmed()
            + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyHHmmss"));
        RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + table_);
        RunSQL(PaymentWorkTableSql(table_));
        // Must follow the create and come before the refresh, which opens the query with this
        // name.
        MyQAngsuranKreditKolektif.setMacro(QStringLiteral("TABLE"), table_);
        MyQAngsuranKreditKolektifAfterRefresh();
        // A number is drawn only when the setting is "YA"; otherwise the field stays empty from
        // the clear above. It is the last step of the try, so a failure here leaves the table and
        // the list in place.
        if (GetSetting(QStringLiteral("TAB"), QStringLiteral("TAB_CETAK_KUITANSI_KHUSUS"), QString()) == u"YA")
            no_kwitansi->setText(NextNumberFromTemplate(QStringLiteral("kretrans"), QStringLiteral("kuitansi"),
                                                        QStringLiteral("APP_TEMPLATE_NO_KUITANSI_TABUNGAN"), tgl_transaksi->date(),
                                                        LoginKodeKantor, QString()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    MarkFieldsFilled();
}

// Opens the list, then asks the server for the sum twice: once as the label's text, once as a
// plain number for total_. If the list does not open, neither is touched.
void Tfr_TransaksiAngsuranKreditKolektif::MyQAngsuranKreditKolektifAfterRefresh()
{
    if (!MyQAngsuranKreditKolektif.open()) {
        ShowMsg(2, MyQAngsuranKreditKolektif.errorText());
        return;
    }
    DBGrid1->setQuery(&MyQAngsuranKreditKolektif);
    // Zeroed first, so that a failing query below cannot leave the sum of an earlier list behind.
    total_ = Amount();
    try {
        // SUM over no rows is NULL, and CONCAT would then be NULL as a whole; with IFNULL an empty
        // table reads "Total Angsuran : 0.00".
        sLabelTotal->setText(GetSQLValue(QStringLiteral("SELECT CONCAT(\"Total Angsuran : \",FORMAT(IFNULL(SUM(total_payment),0),2)) "
                                                        "AS hasil FROM ")
                                         + table_));
        // Taken from an unformatted sum, because FORMAT puts thousands separators into the label's
        // figure.
        total_ = Amount::fromText(GetSQLValue(QStringLiteral("SELECT IFNULL(SUM(total_payment),0) AS hasil FROM ") + table_));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Code and name are set together from one choice, so they agree without a lookup. When nothing is
// picked, fields and tag keep their values.
void Tfr_TransaksiAngsuranKreditKolektif::bt_search_rek_coaClick()
{
    QString kode;
    QString nama;
    if (!partner::PickPostingAccount(this, QStringLiteral("TAB"), kode, nama))
        return;
    no_rek_coa->setText(kode);
    nm_rek_coa->setText(nama);
    setTag(1);
}

// Finds the name for a typed code, using the same "TAB" kind as the picker. A blank code is left
// alone; a code without a name and a database error each get their own message.
void Tfr_TransaksiAngsuranKreditKolektif::no_rek_coaExit()
{
    if (IsBlank(no_rek_coa->text()))
        return;
    try {
        const std::optional<QString> name = partner::PostingAccountName(QStringLiteral("TAB"), no_rek_coa->text());
        if (!name) {
            ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada atau berada di Level General...!"));
            return;
        }
        nm_rek_coa->setText(*name);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// The helper is given the list's refresh to call; an empty path means there is nothing to import.
void Tfr_TransaksiAngsuranKreditKolektif::bt_openClick()
{
    const QString path = partner::AskImportFile(this, nama_file, [this] { MyQAngsuranKreditKolektifAfterRefresh(); });
    if (!path.isEmpty())
        importFile(path);
}

// Handles the rows one by one with two kinds of failure. A row that is wrong in itself goes to
// refused and the loop continues; a database error fills failed and ends the loop. Rows inserted
// before that stay in the table, and the refresh at the end shows them.
void Tfr_TransaksiAngsuranKreditKolektif::importFile(const QString& path)
{
    QString error;
    const std::optional<zsheet::Workbook> book = zsheet::readWorkbook(path, &error);
    const zsheet::SheetCells* sheet = partner::ImportSheet(book, path, error);
    if (!sheet)
        return;
    // Row 1 holds the column titles; every later row is a payment.
    const int first = 1;
    // With 11 rows the range is 0 to 10, and r from 1 to 10 gives the values 1 to 10. The max
    // covers a sheet without any rows.
    sGauge1->setRange(0, std::max(0, sheet->rowCount() - first));
    sGauge1->setValue(0);
    sGauge1->show();
    DBGrid1->setEnabled(false);
    zdb::SqlConnection* c = MainConnection();
    // The insert is built as text, so each string has to pass through the connection's own
    // quoting.
    const auto quote = [c](const QString& v) { return c->quote(v); };
    // Positions are looked up by column name, so they follow the payment column list. The same
    // index is used for the raw cells and for the values read from them.
    const int loanCol = PaymentColumnIndex(QStringLiteral("loanid"));
    const int altCol = PaymentColumnIndex(QStringLiteral("orederid"));
    const int dueCol = PaymentColumnIndex(QStringLiteral("tgl_jt_tempo"));
    QStringList refused;
    QString failed;
    for (int r = first; r < sheet->rowCount() && failed.isEmpty(); ++r) {
        sGauge1->setValue(r - first + 1);
        QVector<QVariant> cells = sheet->rows[r];
        // Rows may be shorter or longer than the column list. Missing cells become null and extra
        // ones are cut off, which keeps the three indexes within range.
        cells.resize(PaymentColumns().size());
        // A row without a loan id and an alternative number is no payment.
        if (IsBlankSheetRow({cells[loanCol], cells[altCol]}))
            continue;
        // Given r + 1 because people count sheet rows from 1: the first payment has r = 1 and
        // stands in row 2.
        ApplicantRow row = ReadSheetRow(PaymentColumns(), cells, r + 1);
        if (!row.ok()) {
            refused << RefusalLine(row);
            continue;
        }
        const QString loanid = row.values[loanCol].toString();
        const QString orederid = row.values[altCol].toString();
        // A payment without a due date gets the system date; this must happen before the values
        // are turned into literals below.
        if (row.values[dueCol].isNull())
            row.values[dueCol] = SystemDate;
        try {
            // Both numbers must belong to the same loan: a known loan id with another loan's
            // alternative number finds nothing. The inner join also leaves out a loan without a
            // customer record.
            zdb::SqlQuery found(c, StatementPrefix()
                                       + QStringLiteral("SELECT k.no_rekening, n.nama_nasabah FROM %1.kredit k JOIN %1.nasabah n ON "
                                                        "n.nasabah_id = k.nasabah_id WHERE k.NO_ALTERNATIF = :alt AND k.no_rekening = :loan")
                                             .arg(DbName));
            found.bindValue(QStringLiteral("alt"), orederid);
            found.bindValue(QStringLiteral("loan"), loanid);
            // Throws on a database error, so that a failed lookup stops the import and is not
            // mistaken for an unknown loan.
            found.openOrThrow();
            // A payment for a loan the bank does not know is named, not
            // dropped: the partner has to hear of it.
            if (found.isEmpty() || IsBlank(loanid)) {
                // The row number is filled in first, then both account texts in a single call, so
                // a percent sign in the first text cannot be taken for the place of the second.
                // Row 7 might read "Baris 7: rekening 123 / A9 tidak ditemukan".
                refused << QStringLiteral("Baris %1: rekening %2 / %3 tidak ditemukan").arg(r + 1).arg(loanid, orederid);
                continue;
            }
            // These three values match the three columns named first in the insert; the sheet's
            // values follow in the order of PaymentColumnList. Account and name come from the
            // bank's record, the name cut to 100 characters.
            QStringList literals{quote(collectionAccount_), quote(found.text(QStringLiteral("no_rekening"))),
                                 quote(found.text(QStringLiteral("nama_nasabah")).left(100))};
            // Empty cells are written as NULL, not as an empty string or zero.
            for (const QVariant& v : row.values)
                literals << (v.isNull() ? QStringLiteral("NULL") : zdb::sqlLiteral(v, quote));
            RunSQLNoLog(QStringLiteral("INSERT INTO ") + table_ + QStringLiteral(" (no_rekening_tab, no_rekening_kre, nama, ")
                        + PaymentColumnList() + QStringLiteral(") VALUES (") + literals.join(QStringLiteral(", ")) + u')');
        } catch (const zdb::DbError& e) {
            // A non-empty text is the loop's stop signal, tested before the next row.
            failed = e.message();
        }
        QApplication::processEvents();
    }
    sGauge1->hide();
    DBGrid1->setEnabled(true);
    MyQAngsuranKreditKolektifAfterRefresh();
    // After a database error only that error is shown, without the list of refused rows.
    if (!failed.isEmpty()) {
        ShowMsg(2, QStringLiteral("Proses Import Gagal...! ") + failed);
        return;
    }
    // Refused rows do not make the import a failure: they are named first, and the closing message
    // still follows.
    if (!refused.isEmpty())
        ShowMsg(2, QStringLiteral("%1 baris tidak diimport:\r\n").arg(refused.size()) + refused.join(QStringLiteral("\r\n")));
    ShowMsg(1, QStringLiteral("Proses Import Selesai..."));
}
