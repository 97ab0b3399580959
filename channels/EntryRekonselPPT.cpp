/*
 * Puts two lists of one day side by side: the partner's payments and the rows imported from the
 * partner's file. The date field drives both: loadDay writes it into the two queries, opens them
 * and, when asked, compares their sums on the server. An import stores the file's rows for the
 * chosen day and then loads that day again. The payment buttons start from the current row of
 * MyQPayment, which savingsRow looks up among the savings rows; processing goes on when it finds
 * none, while cancellation, deletion and the journal need one.
 */
#include "channels/EntryRekonselPPT.h"

#include "channels/RekonselStore.h"
#include "channels/rules/PaymentPoint.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/PreviewJurnalUmum.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/sheet/XlsReader.h"
#include "savings/SavingsWidgets.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The field names are those the MyQPayment statement returns. The contract number, the payment ID
// and nominal_dibayar come from the joined reconciliation row, so a payment without one shows the
// first two empty and the amount as 0.
const QVector<zgrid::GridColumn> kRekonselPaymentColumns = {
    {"nomor_kontrak", "Nomor Kontrak"}, {"no_rekening", "No Rekening"},     {"nama_nasabah", "Nama Nasabah"},
    {"InstallmentNumber", "Angsuran Ke"}, {"tgl", "Tanggal Transaksi"},     {"id_pembayaran", "ID Pembayaran"},
    {"ReceiptCode", "ReceiptCode"},     {"nominal_dibayar", "Nominal Dibayar"}, {"TotalAmount", "Total Amount"},
    {"PartnerID", "PartnerID"},
};

const QVector<zgrid::GridColumn> kRekonselRowColumns = {
    {"nomor_kontrak", "Nomor Kontrak"}, {"nama_nasabah", "Nama Nasabah"}, {"ang_ke", "Angsuran Ke"},
    {"tgl_transaksi", "Tgl Transaksi"}, {"total_tagihan", "Total Tagihan"}, {"id_pembayaran", "ID Pembayaran"},
    {"nominal_dibayar", "Nominal Dibayar"}, {"no_rekening", "No Rekening"},
};

}  // namespace

// Builds the controls and both queries first, then sets the date, and loads the day last, because
// loadDay reads the date field and opens the queries set up here.
Tfr_EntryRekonselPPT::Tfr_EntryRekonselPPT(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryRekonselPPT"));
    setWindowTitle(QStringLiteral("Entry Rekonsel Payment Point"));
    sLabelCaption = new QLabel(QStringLiteral("Entry Rekonsel Payment Point"), this);
    sLabelCaption->setObjectName(QStringLiteral("sLabelCaption"));
    tgl_transaksi = new QDateEdit(this);
    tgl_transaksi->setObjectName(QStringLiteral("tgl_transaksi"));
    tgl_transaksi->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_transaksi->setCalendarPopup(true);
    bt_open = ScreenButton(this, "bt_open", QStringLiteral("..."));
    bt_open->setToolTip(QStringLiteral("Buka File Excel"));
    nama_file = new QLineEdit(this);
    nama_file->setObjectName(QStringLiteral("nama_file"));
    nama_file->setReadOnly(true);
    bt_proses = ScreenButton(this, "bt_proses", QStringLiteral("Proses Payment"));
    bt_batal = ScreenButton(this, "bt_batal", QStringLiteral("Batal Transaksi"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Hapus Transaksi"));
    bt_preview_jurnal = ScreenButton(this, "bt_preview_jurnal", QStringLiteral("Preview Jurnal"));
    bt_clear = ScreenButton(this, "bt_clear", QStringLiteral("Refresh"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Close"));
    total_rekonsel = savingsui::ShownEdit(this, "total_rekonsel", QStringLiteral("Total Rekonsel Data Upload"));
    total_pembayaran = savingsui::ShownEdit(this, "total_pembayaran", QStringLiteral("Total Pembayaran"));
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();

    MyQPayment.setConnection(MainConnection());
    // The LEFT JOIN keeps payments that have no reconciliation row. For a payment of 500 without
    // one, id_pembayaran is NULL and ifnull makes both nominal_dibayar and trans_id_source 0, so
    // the row colouring still gets a number to compare. A receipt found in two reconciliation rows
    // gives two lines. &WHERE stays open until loadDay fills it.
    MyQPayment.setSql(QStringLiteral(
                          "SELECT aa.`id`,aa.`no_rekening`,aa.`nama_nasabah`,aa.`PartnerID`,aa.`InstallmentNumber`, aa.`TotalAmount`, "
                          "aa.`ReceiptCode`,aa.tgl, bb.`nomor_kontrak`,ifnull(bb.`nominal_dibayar`,0) as nominal_dibayar, "
                          "bb.`id_pembayaran`, ifnull(bb.trans_id_source,0) as trans_id_source FROM %1.view_rekonsel_payment aa "
                          "LEFT JOIN %2.rekonsel_boq bb ON aa.`ReceiptCode`=bb.`id_pembayaran` &WHERE ORDER BY aa.id")
                          .arg(DbPaymentPoint, DbName));
    MyQRekonsel.setConnection(MainConnection());
    MyQRekonsel.setSql(QStringLiteral("SELECT * FROM %1.rekonsel_boq &WHERE ORDER BY id").arg(DbName));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQPayment);
    DBGrid1->setColumns(kRekonselPaymentColumns);
    DBGrid2 = new zgrid::DataGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setQuery(&MyQRekonsel);
    DBGrid2->setColumns(kRekonselRowColumns);
    // Called with a row number, so it reads that row of the query and not the current one. Fields
    // are found by name, which keeps the colouring independent of the order of the selected
    // columns. PaymentStateOf decides the state; a row that is neither unmatched nor unprocessed
    // returns nullopt and gets no colours of its own.
    DBGrid1->queryModel()->setRowColors([this](int r) -> std::optional<zgrid::QueryModel::RowColors> {
        auto text = [&](const char* f) { return MyQPayment.value(r, MyQPayment.fieldIndex(QString::fromLatin1(f))).toString(); };
        const channels::rules::PaymentState s = channels::rules::PaymentStateOf(
            text("ReceiptCode"), text("id_pembayaran"), Amount::fromText(text("nominal_dibayar")), Amount::fromText(text("TotalAmount")),
            text("trans_id_source"));
        const QColor font = palette().color(QPalette::WindowText);
        if (s == channels::rules::PaymentState::Unmatched)
            return zgrid::QueryModel::RowColors{QColor(Qt::red), font};
        if (s == channels::rules::PaymentState::Unprocessed)
            return zgrid::QueryModel::RowColors{QColor(Qt::yellow), font};
        return std::nullopt;
    });

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Tanggal"), this));
    top->addWidget(tgl_transaksi);
    top->addWidget(nama_file, 1);
    top->addWidget(bt_open);
    auto* sums = new QHBoxLayout;
    sums->addWidget(new QLabel(QStringLiteral("Total Rekonsel Data Upload"), this));
    sums->addWidget(total_rekonsel);
    sums->addWidget(new QLabel(QStringLiteral("Total Pembayaran"), this));
    sums->addWidget(total_pembayaran);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sLabelCaption);
    layout->addLayout(top);
    layout->addWidget(DBGrid2, 1);
    layout->addWidget(DBGrid1, 2);
    layout->addLayout(sums);
    layout->addWidget(sGauge1);
    layout->addLayout(ButtonRow({bt_proses, bt_batal, bt_delete, bt_preview_jurnal, bt_clear, bt_cancel}));
    resize(1000, 600);

    connect(bt_open, &QPushButton::clicked, this, &Tfr_EntryRekonselPPT::bt_openClick);
    connect(bt_proses, &QPushButton::clicked, this, &Tfr_EntryRekonselPPT::bt_prosesClick);
    connect(bt_batal, &QPushButton::clicked, this, &Tfr_EntryRekonselPPT::bt_batalClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_EntryRekonselPPT::bt_deleteClick);
    connect(bt_preview_jurnal, &QPushButton::clicked, this, &Tfr_EntryRekonselPPT::bt_preview_jurnalClick);
    connect(bt_clear, &QPushButton::clicked, this, &Tfr_EntryRekonselPPT::bt_clearClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryRekonselPPT::bt_cancelClick);
    FormCreate();
    tgl_transaksi->setDate(SystemDate);
    DBGrid1->setLook(SessionGridLook());
    DBGrid2->setLook(SessionGridLook());
    // The first load leaves the two sums uncomputed; they come with the first change of date,
    // refresh, import or processing.
    loadDay(false, false);
    // Connected after setDate and the first load. Connected earlier, setting the date would
    // already run loadDay, with totals, during construction.
    connect(tgl_transaksi, &QDateEdit::dateChanged, this, &Tfr_EntryRekonselPPT::tgl_transaksiChange);
}

// Opens both lists for the date on screen. The totals do not come from the grids: they are summed
// by the server in two statements of their own. A list that fails to open shows its error and ends
// the load, so the totals then keep their former text and colour.
void Tfr_EntryRekonselPPT::loadDay(bool totals, bool warn)
{
    const QDate day = tgl_transaksi->date();
    // The macro brings the :tgl placeholder into the statement, so it is set before the value is
    // bound.
    MyQRekonsel.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE tgl=:tgl"));
    MyQRekonsel.bindValue(QStringLiteral(":tgl"), day);
    // Qualified with aa because rekonsel_boq has a tgl column too; in the join a bare tgl would be
    // ambiguous.
    MyQPayment.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE aa.tgl=:tgl"));
    MyQPayment.bindValue(QStringLiteral(":tgl"), day);
    for (zdb::SqlQuery* q : {&MyQRekonsel, &MyQPayment}) {
        if (!q->open()) {
            ShowMsg(2, q->errorText());
            return;
        }
    }
    if (!totals)
        return;
    try {
        // Both sums are read before either field is written, so an error in the second statement
        // does not leave a new total beside an old one.
        const Amount rekonsel = Amount::fromText(
            GetSQLValue(QStringLiteral("SELECT SUM(nominal_dibayar) FROM %1.rekonsel_boq WHERE tgl=%2").arg(DbName, SqlDate(day))));
        const Amount bayar = Amount::fromText(GetSQLValue(
            QStringLiteral("SELECT SUM(TotalAmount) FROM %1.view_rekonsel_payment aa WHERE aa.tgl=%2").arg(DbPaymentPoint, SqlDate(day))));
        total_rekonsel->setText(rekonsel.toDisplay(2));
        total_pembayaran->setText(bayar.toDisplay(2));
        // The amounts are compared, not their displayed text. With 1,000,000 uploaded and 950,000
        // paid both fields turn red; once the sums agree, the same loop puts the window colour
        // back. The property "berbeda" carries the same result on each field.
        const bool differ = rekonsel != bayar;
        for (QLineEdit* e : {total_rekonsel, total_pembayaran}) {
            QPalette p = e->palette();
            p.setColor(QPalette::Base, differ ? QColor(Qt::red) : palette().color(QPalette::Window));
            e->setPalette(p);
            e->setProperty("berbeda", differ);
        }
        if (differ && warn)
            ShowMsg(2, QStringLiteral("Total Rekonsel dengan Total Pembayaran Tidak sama, silahkan dicek detail...!!!"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Recolours the totals without the message, so moving through the days does not raise a box on
// every day that differs.
void Tfr_EntryRekonselPPT::tgl_transaksiChange() { loadDay(true, false); }

// The date stays as it is; the day is read again and, as this is an explicit request, a difference
// is also announced.
void Tfr_EntryRekonselPPT::bt_clearClick()
{
    nama_file->clear();
    loadDay(true, true);
}

// The question is put here and not in importFile, which starts at once when called. The chosen
// path is shown even if the import is then declined.
void Tfr_EntryRekonselPPT::bt_openClick()
{
    const QString path = AskOpenFileName(this, QStringLiteral("Buka File Excel"), QString(),
                                         QStringLiteral("Excel Files (*.xlsx);;Excel 97-2003 (*.xls)"));
    if (path.isEmpty())
        return;
    MyQRekonsel.open();
    nama_file->setText(path);
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Import ?")))
        return;
    importFile(path);
}

// Checks the whole file before anything is stored: it must open, have the expected sheet, hold
// rows, and have no unreadable amount. Each failed check shows its message and returns with the
// lists as they were.
void Tfr_EntryRekonselPPT::importFile(const QString& path)
{
    namespace rules = channels::rules;
    // The layout follows from the path alone and decides both which sheet is taken and how its
    // rows are read.
    const rules::PartnerLayout layout = rules::PartnerLayoutOf(path);
    QString error;
    const auto book = zsheet::readWorkbook(path, &error);
    const zsheet::SheetCells* sheet = nullptr;
    // The Xls layout looks its sheet up by name, the other takes the first sheet. The pointer
    // leads into book, which must therefore live as long as the sheet is used. An unreadable file,
    // a workbook without sheets and a missing named sheet all end in the same message.
    if (book && !book->sheets.isEmpty())
        sheet = layout == rules::PartnerLayout::Xls ? book->sheet(rules::PartnerSheetName(layout)) : &book->sheets.front();
    if (!sheet) {
        ShowMsg(2, QStringLiteral("Proses Import Gagal..."));
        return;
    }
    const std::vector<rules::PartnerRow> rows = rules::PartnerRows(sheet->rows, layout);
    if (rows.empty()) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong..."));
        return;
    }
    // A payment the money type cannot hold is no payment of zero: the file
    // is refused with the rows that hold one.
    QStringList refused;
    // Goes through all rows instead of stopping at the first, so one message names each refused
    // row with its number in the sheet.
    for (const rules::PartnerRow& r : rows)
        if (!r.unreadable.isEmpty())
            refused << QStringLiteral("Baris %1 %2").arg(QString::number(r.sheetRow), r.unreadable);
    if (!refused.isEmpty()) {
        ShowMsg(2, QStringLiteral("Proses Import Gagal...! File tidak diimport:\r\n") + refused.join(QStringLiteral("\r\n")));
        return;
    }
    // The import is a single call that reports no progress per row, so the gauge has just a step
    // before it and one after it.
    sGauge1->setRange(0, 2);
    sGauge1->setValue(0);
    sGauge1->show();
    DBGrid2->setEnabled(false);
    // Lets the gauge be painted while clicks and keys are held back; otherwise a second action
    // could start in the middle of the import.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    try {
        const channels::RekonselImport result = channels::ImportPartnerRows(*MainConnection(), rows, tgl_transaksi->date(), LoginUserId);
        sGauge1->setValue(1);
        // Warnings do not undo the import: they are shown one after another, then the message that
        // it is done.
        for (const channels::RekonselWarning& w : result.warnings)
            ShowMsg(2, w.message);
        ShowMsg(1, QStringLiteral("Proses Import Selesai..."));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Reached after success and after a database error alike, so the grid is usable again and the
    // lists show what the tables now hold.
    sGauge1->hide();
    DBGrid2->setEnabled(true);
    loadDay(true, true);
}

QString Tfr_EntryRekonselPPT::paymentText(const char* field) const { return MyQPayment.text(QString::fromLatin1(field)); }

// Asks the database on every call, so a savings row made since the list was loaded is found. An
// empty result has two meanings, no current payment or no savings row for it; a caller that must
// tell them apart tests MyQPayment itself. Database errors are thrown, so callers need a try
// block.
std::optional<channels::PptRow> Tfr_EntryRekonselPPT::savingsRow() const
{
    if (!MyQPayment.isActive() || MyQPayment.isEmpty())
        return std::nullopt;
    zdb::SqlQuery q(MainConnection(), channels::PptListSql());
    q.setMacro(QStringLiteral("WHERE"), QStringLiteral(" WHERE tgl_trans=:tgl AND modul_id_source IN ('PPT','PPM','PPR') AND "
                                                       "trans_id_source=:id"));
    q.bindValue(QStringLiteral(":tgl"), tgl_transaksi->date());
    q.bindValue(QStringLiteral(":id"), paymentText("id"));
    q.openOrThrow();
    if (q.isEmpty())
        return std::nullopt;
    return channels::PptRowAt(q, 0);
}

// Has the partner's procedure book the current payment, provided it has no savings row yet.
void Tfr_EntryRekonselPPT::bt_prosesClick()
{
    try {
        // Tested here as well because savingsRow also returns nothing for an empty list, and
        // nothing means "go on" in the next check.
        if (!MyQPayment.isActive() || MyQPayment.isEmpty()) {
            ShowMsg(2, channels::kPptNoData);
            return;
        }
        if (savingsRow()) {
            ShowMsg(2, QStringLiteral("Maaf, Data sudah ada payment...!"));
            return;
        }
        if (!ShowMsg(3, QStringLiteral("Pastikan data yang di proses sudah benar, lanjutkan ?")))
            return;
        const QString receipt = paymentText("ReceiptCode");
        const QString id = GetSQLValue(
            QStringLiteral("SELECT id FROM %1.view_rekonsel_payment where ReceiptCode=%2").arg(DbPaymentPoint, QuotedStr(receipt)));
        // One transaction: the reconciliation row (or, without one, the
        // payment's place among the savings rows) locked and checked again,
        // then the partner's booking and the mark. A second user waits at the
        // lock and then finds the savings row, also when the partner's
        // procedure commits on its own.
        QStringList s = NewScript();
        // The order matters: the lock and the second check must come before the booking, and the
        // mark after it. The ids go in as numbers and the receipt quoted.
        s << QStringLiteral("CALL %1.sp_rekonsel_kunci(%2, %3);").arg(DbName, QuotedStr(receipt), QString::number(id.toLongLong()));
        s << QStringLiteral("CALL %1.update_payment_boq(%2);").arg(DbPaymentPoint, QString::number(id.toLongLong()));
        // The mark is the payment's id in trans_id_source, the field the list passes to
        // PaymentStateOf. Without a reconciliation row for this receipt the update changes
        // nothing.
        s << QStringLiteral("update %1.rekonsel_boq SET trans_id_source=%2 where id_pembayaran=%3;")
                 .arg(DbName, QString::number(id.toLongLong()), QuotedStr(receipt));
        SaveAction action(objectName());
        SaveOptions options;
        options.errorFirst = true;
        if (action.run(s, options) != SaveOutcome::Saved)
            return;
        ShowMsg(1, QStringLiteral("Proses Payment Berhasil...!"));
        loadDay(true, false);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Shared by cancellation and deletion, which differ in the operation handed on and in the message
// when the savings row is not found.
void Tfr_EntryRekonselPPT::runOnSavingsRow(channels::PptOp op)
{
    try {
        const std::optional<channels::PptRow> row = savingsRow();
        if (!row) {
            // For a deletion, a payment that has no savings row on this day but still exists in
            // the partner's payment table gets its own message, pointing to the savings module. A
            // cancellation gets the plain "no data" message.
            if (op == channels::PptOp::Hapus && MyQPayment.isActive() && !MyQPayment.isEmpty()
                && GetSQLValue(QStringLiteral("SELECT count(*) FROM %1.`payment` WHERE id=%2")
                                   .arg(DbPaymentPoint, QString::number(paymentText("id").toLongLong())))
                           .toInt()
                       > 0) {
                ShowMsg(2, QStringLiteral("Maaf, Transaksi ini hanya bisa dihapus dari modul Tabungan !"));
                return;
            }
            ShowMsg(2, channels::kPptNoData);
            return;
        }
        channels::PptContext c;
        c.parent = this;
        c.formName = objectName();
        c.gauge = sGauge1;
        c.tokenDay = tgl_transaksi->date();
        channels::RunPptOperation(op, *row, c);
        DBGrid1->clearSelection();
    } catch (const zdb::DbError& e) {
        // The operation was lent the gauge and may have left it visible when the error came.
        sGauge1->hide();
        ShowMsg(2, e.message());
    }
}

void Tfr_EntryRekonselPPT::bt_batalClick() { runOnSavingsRow(channels::PptOp::Batal); }
void Tfr_EntryRekonselPPT::bt_deleteClick() { runOnSavingsRow(channels::PptOp::Hapus); }

void Tfr_EntryRekonselPPT::bt_preview_jurnalClick()
{
    try {
        const std::optional<channels::PptRow> row = savingsRow();
        if (!row) {
            ShowMsg(2, channels::kPptNoData);
            return;
        }
        Tfr_PreviewJurnalUmum preview(this);
        // The journal is found by the savings row's module code and its mark, not by the receipt
        // of the payment.
        preview.MyQDataMaster.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE  modul_id_source=") + QuotedStr(row->modul_id_source.trimmed())
                                                                    + QStringLiteral("  and trans_id_source=") + QuotedStr(row->markId()));
        // Opened before the dialog is shown, so a failing query ends in its error message and not
        // in an empty preview.
        if (!preview.MyQDataMaster.open()) {
            ShowMsg(2, preview.MyQDataMaster.errorText());
            return;
        }
        ExecModal(preview);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Edited fields set the tag before ConfirmDiscardChanges is asked; the form closes when that call
// agrees.
void Tfr_EntryRekonselPPT::bt_cancelClick()
{
    if (FieldsEdited())
        setTag(1);
    if (ConfirmDiscardChanges())
        reject();
}
