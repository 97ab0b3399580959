/*
 * Gathers a day's payment-point loan payments into a per-user work table, either by query or from
 * a workbook, shows them with their totals, and saves them as one batch of
 * pelimpahan_payment_point rows. Both sources build their insert through the same join to the
 * loans, and the grid, the totals and the save read the table back. A save sends one script per
 * row and keeps its place in members, so that pressing "Simpan" again resumes the batch instead of
 * starting another. While a batch is open its date, amount and voucher are frozen and clearing is
 * refused.
 */
#include "channels/EntryTransaksiPPT.h"

#include "channels/rules/PaymentPoint.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/QueueRows.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WorkTables.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlConnection.h"
#include "platform/sheet/XlsReader.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QSqlQuery>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

// The first name of each pair is a column of the work table, as the grid's query selects it, so a
// column renamed in the CREATE TABLE has to be renamed here too. id_pembayaran stays out of the
// grid although the save uses it.
const QVector<zgrid::GridColumn> kPelimpahanColumns = {
    {"id", "ID"},         {"no_rekening", "No. Rekening"}, {"norek_tabungan", "No. Rek. Tab"}, {"nama_nasabah", "Nama Nasabah"},
    {"nominal", "Nominal"}, {"fee_base", "Fee Base"},     {"pph", "PPH"},                   {"kode_kantor", "Kode Kantor"},
    {"nama_kantor", "Nama Kantor"}, {"via", "Via"},
};

// A parameter key together with the account code handed to GetParam as its fallback.
struct GlSetting {
    const char* key;
    const char* fallback;
};
// Kept apart from the other account settings because it is read twice, for the field's tooltip and
// for the balance the field starts with; both must name the same account.
const GlSetting kPerkAba{"KODE_PERK_PPT_ABA", "2130504"};

}  // namespace

// Builds the widgets and layouts first, then creates the work table and loads the starting
// amounts. A database error in that second part is shown and the window still opens.
Tfr_EntryTransaksiPPT::Tfr_EntryTransaksiPPT(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryTransaksiPPT"));
    setWindowTitle(QStringLiteral("Pelimpahan Jurnal Payment Point"));
    sLabelCaption = new QLabel(QStringLiteral("Pelimpahan Jurnal Payment Point"), this);
    sLabelCaption->setObjectName(QStringLiteral("sLabelCaption"));
    gb_header = new QGroupBox(this);
    gb_data = new QGroupBox(this);
    tgl_transaksi = new QDateEdit(gb_header);
    tgl_transaksi->setObjectName(QStringLiteral("tgl_transaksi"));
    tgl_transaksi->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Disabled on the field itself, so enabling gb_header again in bt_clearClick does not open it
    // for editing. The batch therefore takes the system date set below.
    tgl_transaksi->setEnabled(false);
    no_bukti = new QLineEdit(gb_header);
    no_bukti->setObjectName(QStringLiteral("no_bukti"));
    jml_rab_aba = new AmountInput(gb_header, QStringLiteral("jml_rab_aba"), QStringLiteral("Rekening Antar Bagian (RAB) ABA"));
    tgl_data = new QDateEdit(gb_data);
    tgl_data->setObjectName(QStringLiteral("tgl_data"));
    tgl_data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_data->setCalendarPopup(true);
    cbProsesData = new QComboBox(gb_data);
    cbProsesData->setObjectName(QStringLiteral("cbProsesData"));
    cbProsesData->addItems({QStringLiteral("AMBIL DATA"), QStringLiteral("UPLOAD")});
    bt_proses = ScreenButton(this, "bt_proses", QStringLiteral("Proses"));
    bt_open = ScreenButton(this, "bt_open", QStringLiteral("..."));
    bt_open->setToolTip(QStringLiteral("Buka File Excel"));
    nama_file = new QLineEdit(gb_data);
    nama_file->setObjectName(QStringLiteral("nama_file"));
    nama_file->setReadOnly(true);
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_clear = ScreenButton(this, "bt_clear", QStringLiteral("Clear"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Batal"));
    // The five result fields cannot be typed into: showTotals fills them, and jml_rab_abaChange
    // updates the last one.
    auto total = [this](const char* name, const char* caption) {
        auto* e = new AmountInput(this, QString::fromLatin1(name), QString::fromUtf8(caption));
        e->setReadOnly(true);
        return e;
    };
    jml_umppoint = total("jml_umppoint", "Uang Muka P. Point");
    jml_pph = total("jml_pph", "PPH");
    jml_rablainnya = total("jml_rablainnya", "RAB Lainnya");
    jml_rabantarkantor = total("jml_rabantarkantor", "RAB Antar Kantor");
    jml_biaya = total("jml_biaya", "Biaya Lain-Lain");
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The grid is tied to the query object before that has a connection or SQL; both are set once
    // the work table exists, and refreshGrid then opens it.
    DBGrid1->setQuery(&MyQTPPT);
    DBGrid1->setColumns(kPelimpahanColumns);

    auto* header = new QFormLayout(gb_header);
    header->addRow(QStringLiteral("Tanggal"), tgl_transaksi);
    header->addRow(QStringLiteral("No. Bukti"), no_bukti);
    header->addRow(QStringLiteral("Rekening Antar Bagian (RAB) ABA"), jml_rab_aba);
    auto* data = new QFormLayout(gb_data);
    data->addRow(QStringLiteral("Tanggal Data"), tgl_data);
    data->addRow(QStringLiteral("Proses Data"), cbProsesData);
    auto* file = new QHBoxLayout;
    file->addWidget(nama_file, 1);
    file->addWidget(bt_open);
    // Putting bt_proses and the file row into this layout makes gb_data their parent, though the
    // two buttons were created on the window. Disabling gb_data during a save therefore also
    // blocks fetching and importing.
    data->addRow(bt_proses, file);
    auto* totals = new QFormLayout;
    totals->addRow(QStringLiteral("Uang Muka P. Point"), jml_umppoint);
    totals->addRow(QStringLiteral("PPH"), jml_pph);
    totals->addRow(QStringLiteral("RAB Lainnya"), jml_rablainnya);
    totals->addRow(QStringLiteral("RAB Antar Kantor"), jml_rabantarkantor);
    totals->addRow(QStringLiteral("Biaya Lain-Lain"), jml_biaya);
    auto* top = new QHBoxLayout;
    top->addWidget(gb_header);
    top->addWidget(gb_data);
    top->addLayout(totals);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sLabelCaption);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(sGauge1);
    layout->addLayout(ButtonRow({bt_save, bt_clear, bt_cancel}));
    resize(1000, 600);

    // Connected after addItems has already chosen index 0, so that first choice reaches no slot;
    // the direct call to cbProsesDataChange further down sets the initial visibility.
    connect(cbProsesData, &QComboBox::currentIndexChanged, this, &Tfr_EntryTransaksiPPT::cbProsesDataChange);
    connect(bt_proses, &QPushButton::clicked, this, &Tfr_EntryTransaksiPPT::bt_prosesClick);
    connect(bt_open, &QPushButton::clicked, this, &Tfr_EntryTransaksiPPT::bt_openClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryTransaksiPPT::bt_saveClick);
    connect(bt_clear, &QPushButton::clicked, this, &Tfr_EntryTransaksiPPT::bt_clearClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryTransaksiPPT::bt_cancelClick);
    connect(jml_rab_aba, &AmountInput::amountChanged, this, &Tfr_EntryTransaksiPPT::jml_rab_abaChange);

    FormCreate();
    tgl_transaksi->setDate(SystemDate);
    tgl_data->setDate(SystemDate);
    DBGrid1->setLook(SessionGridLook());
    cbProsesDataChange();
    try {
        // A plain identifier whatever the login name holds, and private to
        // this connection: the same user on two workstations in the same
        // second never drops the other's table.
        workTable_ = UserWorkTableName(QStringLiteral("MyTPPT"));
        RunSQLNoLog(QStringLiteral("DROP TABLE IF EXISTS %1").arg(workTable_));
        // The auto-increment id is more than a key: it gives the grid its order, and saveRows
        // compares it with doneUpTo_ to find where to go on. Amounts hold two decimals, matching
        // the toSql(2) used when rows are written.
        RunSQLNoLog(QStringLiteral(
                        "CREATE TABLE %1 (`id` int(11) NOT NULL AUTO_INCREMENT, `no_rekening` varchar(25) DEFAULT NULL, "
                        "`norek_tabungan` varchar(25) DEFAULT NULL, `nama_nasabah` varchar(250) DEFAULT NULL, `nominal` decimal(18,2) "
                        "DEFAULT '0.00', `fee_base` decimal(18,2) DEFAULT '0.00', `pph` decimal(18,2) DEFAULT '0.00', `kode_kantor` "
                        "varchar(4) DEFAULT NULL, `nama_kantor` varchar(50) DEFAULT NULL, `via` varchar(50) DEFAULT NULL, "
                        "`id_pembayaran` varchar(20) DEFAULT NULL, `last_created` timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP ON "
                        "UPDATE CURRENT_TIMESTAMP, PRIMARY KEY (`id`)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
                        .arg(workTable_));
        MyQTPPT.setConnection(MainConnection());
        MyQTPPT.setSql(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(workTable_));
        refreshGrid();
        const struct {
            AmountInput* field;
            const char* key;
            const char* fallback;
        } settings[] = {{jml_rab_aba, kPerkAba.key, kPerkAba.fallback},
                        {jml_umppoint, "KODE_PERK_PPT_UM", "113990408"},
                        {jml_pph, "KODE_PERK_PPT_PPH", "20105"},
                        {jml_rablainnya, "KODE_PERK_PPT_RABLAIN", "2130599"},
                        {jml_rabantarkantor, "KODE_PERK_PPT_RABAK", "2130505"},
                        {jml_biaya, "KODE_PERK_PPT_BIAYA", "5019908"}};
        // Each amount field tells in its tooltip which ledger account it stands for, so a changed
        // parameter can be checked on the screen.
        for (const auto& s : settings)
            s.field->setToolTip(QStringLiteral("Kode Perk ")
                                + GetParam(QString::fromLatin1(s.key), QString::fromLatin1(s.fallback)));
        const QString aba = GetParam(QString::fromLatin1(kPerkAba.key), QString::fromLatin1(kPerkAba.fallback));
        // The amount starts as the account's saldo_akhir but stays editable. It is the one figure
        // here that does not come from the work table, and it enters the totals through t.biaya().
        jml_rab_aba->setAmount(
            Amount::fromText(GetSQLValue(QStringLiteral("SELECT saldo_akhir FROM %1.perkiraan  WHERE  kode_perk =%2").arg(DbName, QuotedStr(aba)))));
        // A voucher number is drawn from the template when the setting is "YA"; with another value
        // the field is left for the user to fill.
        if (GetSetting(QStringLiteral("TAB"), QStringLiteral("TAB_CETAK_KUITANSI_KHUSUS"), QString()) == u"YA")
            no_bukti->setText(NextNumberFromTemplate(QStringLiteral("kretrans"), QStringLiteral("kuitansi"),
                                                     QStringLiteral("APP_TEMPLATE_NO_KUITANSI_TABUNGAN"), SystemDate, LoginKodeKantor, QString()));
        showTotals();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    MarkFieldsFilled();
}

// Opens the query anew so that rows written since the last opening appear. A failure is shown
// here, not thrown, so callers can go on to their totals.
void Tfr_EntryTransaksiPPT::refreshGrid()
{
    if (!MyQTPPT.open())
        ShowMsg(2, MyQTPPT.errorText());
}

// Index 0 ("AMBIL DATA") shows the fetch button; the other choice shows the file name and its open
// button.
void Tfr_EntryTransaksiPPT::cbProsesDataChange()
{
    const bool ambil = cbProsesData->currentIndex() == 0;
    bt_proses->setVisible(ambil);
    nama_file->setVisible(!ambil);
    bt_open->setVisible(!ambil);
}

// Runs the insert at once as a single statement. The workbook import does not come through here,
// because it needs several inserts in one script.
void Tfr_EntryTransaksiPPT::addWorkRows(const QString& select) { RunSQLNoLog(workRowsInsert(select)); }

// The select passed in becomes a derived table, so it must come without a semicolon and name the
// columns urut, no_rekening, nama_nasabah, nominal, fee_base, pph, via and id_pembayaran. The LEFT
// JOIN keeps a payment whose loan is not found, with an empty savings account. Sorting by urut
// makes the new ids follow the source's order, which the grid and the save then keep.
QString Tfr_EntryTransaksiPPT::workRowsInsert(const QString& select) const
{
    // Each loan's office and savings account; a loan the bank does not
    // know goes to office "00".
    return QStringLiteral(
                    "INSERT INTO %1 (no_rekening, norek_tabungan, nama_nasabah, nominal, fee_base, pph, kode_kantor, nama_kantor, via, "
                    "id_pembayaran) SELECT s.no_rekening, IF(k.no_rekening IS NULL, '', IFNULL(k.norek_tabungan, '')), s.nama_nasabah, "
                    "s.nominal, s.fee_base, s.pph, IFNULL(k.kode_kantor, '00'), IFNULL((SELECT o.nama_kantor FROM %2.app_kode_kantor o "
                    "WHERE o.kode_kantor = IFNULL(k.kode_kantor, '00')), ''), s.via, s.id_pembayaran FROM (%3) s LEFT JOIN %2.kredit k "
                    "ON k.no_rekening = s.no_rekening ORDER BY s.urut")
        .arg(workTable_, DbName, select);
}

// Adds the chosen day's payments to the work table without removing rows that are already there.
// The count runs first, so that a day with nothing to hand over ends in a message and a cleared
// screen.
void Tfr_EntryTransaksiPPT::bt_prosesClick()
{
    if (!ShowMsg(3, QStringLiteral("Lanjutkan Proses data ?")))
        return;
    try {
        // A payment whose savings row was cancelled is no payment: its
        // cancellation took back the advance that the hand-over would clear.
        const QString day = SqlDate(tgl_data->date());
        // The test on bb.nomor_kontrak drops payments without a rekonsel_boq partner, so the LEFT
        // JOIN works like an inner one. flg_pelimpahan=0 keeps out those already flagged, and
        // payments without a loan number are left out as well. The audit table's trans_id is
        // compared as text, hence the CAST.
        const QString taken = QStringLiteral(
                                  "SELECT aa.id AS urut, aa.no_rekening, aa.nama_nasabah, aa.nominal, aa.fee_base, aa.pph, aa.via, "
                                  "bb.id_pembayaran FROM %1.view_rekonsel_payment aa LEFT JOIN %2.rekonsel_boq bb ON "
                                  "aa.`ReceiptCode`=bb.`id_pembayaran` WHERE aa.tgl=%3 and bb.nomor_kontrak is not null and "
                                  "bb.flg_pelimpahan=0 and IFNULL(aa.no_rekening, '') <> '' AND NOT EXISTS (SELECT 1 FROM %2.tabtrans t "
                                  "JOIN %2.audit_trans a ON a.modul_id_source = t.modul_id_source AND a.trans_id = CAST(t.tabtrans_id AS CHAR) "
                                  "WHERE t.modul_id_source IN ('PPT', 'PPM') AND t.trans_id_source = aa.id AND t.pokok > 0)")
                                  .arg(DbPaymentPoint, DbName, day);
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM (%1) s").arg(taken)).toInt() == 0) {
            ShowMsg(2, QStringLiteral("Maaf, tidak ada data...!"));
            bt_clearClick();
            return;
        }
        sGauge1->setRange(0, 1);
        sGauge1->show();
        DBGrid1->setEnabled(false);
        addWorkRows(taken);
        sGauge1->hide();
        DBGrid1->setEnabled(true);
        refreshGrid();
        ShowMsg(1, QStringLiteral("Proses Import Selesai..."));
        showTotals();
    } catch (const zdb::DbError& e) {
        // An error can strike while the grid is disabled and the gauge is showing, so both are put
        // back here as on the normal path.
        sGauge1->hide();
        DBGrid1->setEnabled(true);
        ShowMsg(2, e.message());
    }
}

void Tfr_EntryTransaksiPPT::bt_openClick()
{
    const QString path = AskOpenFileName(this, QStringLiteral("Buka File Excel"), QString(), QStringLiteral("Excel Files (*.xls *.xlsx)"));
    if (path.isEmpty())
        return;
    nama_file->setText(path);
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Import ?")))
        return;
    importFile(path);
}

// Reads the first sheet of the workbook and adds its rows to the work table. The checks all come
// before the write, so a refused file leaves the table as it was.
void Tfr_EntryTransaksiPPT::importFile(const QString& path)
{
    namespace rules = channels::rules;
    QString error;
    const auto book = zsheet::readWorkbook(path, &error);
    if (!book || book->sheets.isEmpty()) {
        ShowMsg(2, QStringLiteral("Proses Import Gagal..."));
        return;
    }
    rules::HandOverColumnSums taken;
    try {
        zdb::SqlQuery sums(MainConnection(), QStringLiteral("SELECT IFNULL(SUM(nominal), 0) AS nominal, IFNULL(SUM(fee_base), 0) AS fee_base, "
                                                            "IFNULL(SUM(pph), 0) AS pph FROM %1")
                                                 .arg(workTable_));
        sums.openOrThrow();
        // The file's rows join those already in the table, so the reader is given what the three
        // amount columns add up to so far and can judge the file together with them.
        taken = {sums.amount(QStringLiteral("nominal")), sums.amount(QStringLiteral("fee_base")), sums.amount(QStringLiteral("pph"))};
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    const rules::HandOverUpload upload = rules::ReadHandOverUpload(book->sheets.front().rows, taken);
    if (!upload.refusals.isEmpty()) {
        // A file is taken whole or not at all: half a day's hand-over in the
        // work table would be saved as if it were the day.
        constexpr int kListed = 20;
        // At most 20 refusals are listed, so the message still fits a screen. With 23 refusals the
        // user sees 20 lines and then "... dan 3 kolom lainnya".
        QStringList lines = upload.refusals.mid(0, kListed);
        if (upload.refusals.size() > kListed)
            lines << QStringLiteral("... dan %1 kolom lainnya").arg(upload.refusals.size() - kListed);
        ShowMsg(2, QStringLiteral("Proses Import Gagal..., jumlah dibaca seperti 1,234,567.89 :\r\n") + lines.join(QStringLiteral("\r\n")));
        return;
    }
    QStringList rows;
    // The text values go in through one arg() call with several arguments, which replaces its
    // markers in a single pass, so a customer name containing "%5" is not taken for a marker. The
    // sheet row serves as urut and keeps the rows in the workbook's order.
    for (const rules::HandOverUploadRow& r : upload.rows)
        rows << QStringLiteral("SELECT %1 AS urut, %2 AS no_rekening, %3 AS nama_nasabah, %4 AS nominal, %5 AS fee_base, %6 AS pph, "
                               "%7 AS via, NULL AS id_pembayaran")
                    .arg(r.sheetRow)
                    .arg(QuotedStr(r.no_rekening), QuotedStr(r.nama_nasabah), r.nominal.toSql(2), r.fee_base.toSql(2), r.pph.toSql(2),
                         QuotedStr(r.via));
    // In slices, so that one statement stays small; all of them in one
    // transaction, so that a failure leaves none of the file behind.
    QStringList script = NewScript();
    // For 450 rows this gives three inserts, of 200, 200 and 50 rows. Each sorts by urut within
    // itself, and since the slices run in order, the ids follow the sheet across them.
    for (int i = 0; i < rows.size(); i += 200)
        script << workRowsInsert(rows.mid(i, 200).join(QStringLiteral(" UNION ALL "))) + u';';
    // A range of 0 to 0 makes the bar a busy indicator, as the script reports no progress of its
    // own.
    sGauge1->setRange(0, 0);
    sGauge1->show();
    // A sheet that gave neither rows nor refusals counts as done and no script is run.
    const bool saved = rows.isEmpty() || SaveScriptWithRetry(script, objectName());
    sGauge1->hide();
    refreshGrid();
    if (saved)
        ShowMsg(1, QStringLiteral("Proses Import Selesai..."));
    showTotals();
}

// Reads the work table afresh and leaves the arithmetic to HandOverSums. An error in the queries
// or in the summing comes before the first setAmount, so the fields then keep their earlier
// figures.
void Tfr_EntryTransaksiPPT::showTotals()
{
    try {
        std::vector<channels::rules::HandOverLine> lines;
        zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT kode_kantor, nominal, fee_base, pph FROM %1").arg(workTable_));
        q.openOrThrow();
        for (q.first(); !q.eof(); q.next())
            lines.push_back({q.text(QStringLiteral("kode_kantor")), q.amount(QStringLiteral("nominal")), q.amount(QStringLiteral("fee_base")),
                             q.amount(QStringLiteral("pph"))});
        // The offices whose kode_cabang is '00'; HandOverSums needs them to tell these offices'
        // lines from the others.
        QSet<QString> head;
        zdb::SqlQuery o(MainConnection(), QStringLiteral("SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang='00'").arg(DbName));
        o.openOrThrow();
        for (o.first(); !o.eof(); o.next())
            head.insert(o.text(QStringLiteral("kode_kantor")));
        const channels::rules::HandOverTotals t = channels::rules::HandOverSums(lines, head);
        jml_umppoint->setAmount(t.umPoint);
        jml_pph->setAmount(t.pph);
        jml_rablainnya->setAmount(t.rabLainnya);
        jml_rabantarkantor->setAmount(t.rabAntarKantor);
        jml_biaya->setAmount(t.biaya(jml_rab_aba->amount()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const std::overflow_error&) {
        ShowMsg(2, QStringLiteral("Maaf, total pelimpahan terlalu besar...!"));
    }
}

// Only the remainder depends on the typed amount, so it is worked out from the four totals on the
// screen without a query. The values are given by position and must follow the field order of
// HandOverTotals.
void Tfr_EntryTransaksiPPT::jml_rab_abaChange()
{
    const channels::rules::HandOverTotals t{jml_umppoint->amount(), jml_pph->amount(), jml_rablainnya->amount(),
                                            jml_rabantarkantor->amount()};
    jml_biaya->setAmount(t.biaya(jml_rab_aba->amount()));
}

// A batch_ other than 0 means a save is still open, and the press then skips the questions and the
// new key. Otherwise the list is checked, confirmed and given a key before the first row is sent.
void Tfr_EntryTransaksiPPT::bt_saveClick()
{
    // A save that stopped goes on where it stopped: the server is asked
    // about the rows not known, nothing is saved again, the rows not reached
    // are saved, and all of them stay in the batch they already belong to.
    if (batch_ != 0) {
        saveRows();
        finishSave();
        return;
    }
    try {
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1").arg(workTable_)).toInt() == 0) {
            ShowMsg(2, QStringLiteral("Maaf, tidak ada data...!"));
            return;
        }
        if (!ShowMsg(3, QStringLiteral("Lanjutkan Proses Simpan data ?")))
            return;
        // Disabled before the field checks, so each way out of them, refusal or error, has to
        // enable it again.
        bt_save->setEnabled(false);
        if (!CheckRequiredFields() || !jml_rab_aba->confirm()) {
            bt_save->setEnabled(true);
            return;
        }
        // saveRows writes these copies and not the fields, so rows sent by a later press carry the
        // same date, amount and voucher as the first ones.
        batchDate_ = tgl_transaksi->date();
        batchAmount_ = jml_rab_aba->amount();
        batchVoucher_ = no_bukti->text();
        WriteUserLog(objectName(), true,
                     windowTitle() + u',' + LongDateId(batchDate_) + u',' + batchVoucher_ + QStringLiteral(", Jml Rec : ")
                         + GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1").arg(workTable_)));
        // The batch's key, fixed before its first row goes out: the id of
        // that row, carried by every row of the batch whatever becomes of
        // any reply or of the save. Its remainder ("Biaya Lain-Lain") is
        // booked once, with the journal under this key, over the rows that
        // carry it.
        batch_ = nextRowId();
        keyTaken_ = false;
        doneUpTo_ = 0;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        bt_save->setEnabled(true);
        return;
    }
    // The batch's amount, date and voucher stay as they were saved with its
    // first rows until the batch is done.
    gb_header->setEnabled(false);
    gb_data->setEnabled(false);
    saveRows();
    finishSave();
}

// An answer that is not a number converts to 0 and is refused like a negative one. Throwing keeps
// a row from being written under a useless id: a new save is not begun, and a running one stops
// with its remaining rows kept for the next press.
qint64 Tfr_EntryTransaksiPPT::nextRowId() const
{
    const qint64 id =
        GetSQLValue(QStringLiteral("SELECT %1.get_auto_next_id(%2, \"pelimpahan_payment_point\")").arg(DbName, QuotedStr(DbName))).toLongLong();
    if (id <= 0)
        throw zdb::DbError(QStringLiteral("Id baru pelimpahan_payment_point tidak dapat diambil"));
    return id;
}

// Sends the work rows above doneUpTo_, each as a script of its own, so one row's trouble does not
// undo those before it. It relies on the batch members set by bt_saveClick, and finishSave must
// follow it to settle the unknown outcomes.
void Tfr_EntryTransaksiPPT::saveRows()
{
    rowsLeft_ = false;
    try {
        zdb::SqlQuery work(MainConnection(), QStringLiteral("SELECT * FROM %1 WHERE id > %2 ORDER BY id").arg(workTable_).arg(doneUpTo_));
        work.openOrThrow();
        sGauge1->setRange(0, work.rowCount());
        sGauge1->setValue(0);
        sGauge1->show();
        for (work.first(); !work.eof(); work.next()) {
            sGauge1->setValue(sGauge1->value() + 1);
            // Lets the gauge repaint, while mouse and key events are held back so that a click on
            // a button cannot start another handler in the middle of the loop.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            const qint64 workId = work.text(QStringLiteral("id")).toLongLong();
            const QString rek = work.text(QStringLiteral("no_rekening")).trimmed();
            const QString kantor = work.text(QStringLiteral("kode_kantor")).trimmed();
            // A row without a loan number or office is passed over and uses up no id, but
            // doneUpTo_ still moves so that a resumed save does not meet it again.
            if (rek.isEmpty() || kantor.isEmpty()) {
                doneUpTo_ = workId;
                continue;
            }
            // Rows of this same batch count too. A loan listed twice brings up the question at its
            // second row, once the first is saved, and answering no leaves just that second row
            // out.
            const int already = GetSQLValue(QStringLiteral("SELECT Count(no_rekening) FROM %1.pelimpahan_payment_point  WHERE no_rekening=%2 "
                                                           "and tgl=%3")
                                                .arg(DbName, QuotedStr(rek), SqlDate(batchDate_)))
                                    .toInt();
            if (already > 0
                && !ShowMsg(3, QStringLiteral("Maaf Data No.Rek ") + rek + QStringLiteral(" Sudah Terinput Sebanyak ") + QString::number(already)
                                   + QStringLiteral("x, ") + QStringLiteral("lanjutkan proses simpan ?"))) {
                doneUpTo_ = workId;
                continue;
            }
            // The first row sent takes the batch key as its own id and later rows draw new ones.
            // With key 501 the first row has id 501 and the next perhaps 502, both with id_batch
            // 501. Rows skipped earlier do not use the key up.
            const qint64 id = keyTaken_ ? nextRowId() : batch_;
            keyTaken_ = true;
            QStringList s = NewScript();
            s << QStringLiteral("INSERT INTO %1.pelimpahan_payment_point (`id`, `tgl`, `no_rekening`, `norek_tabungan`, `nama_nasabah`, "
                                "`nominal`, `fee_base`, `pph`, `kode_kantor`, `nama_kantor`, `via`, `jml_rab_aba`, `no_bukti`, `user_id`, "
                                "`id_batch`, `kode_kantor_pelimpahan`) VALUES (%2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15, "
                                "%16, %17);")
                     .arg(DbName, QuotedStr(QString::number(id)), SqlDate(batchDate_), QuotedStr(rek),
                          QuotedStr(work.text(QStringLiteral("norek_tabungan"))), QuotedStr(work.text(QStringLiteral("nama_nasabah"))),
                          work.amount(QStringLiteral("nominal")).toSql(2), work.amount(QStringLiteral("fee_base")).toSql(2),
                          work.amount(QStringLiteral("pph")).toSql(2),
                          QuotedStr(kantor), QuotedStr(work.text(QStringLiteral("nama_kantor"))), QuotedStr(work.text(QStringLiteral("via"))),
                          batchAmount_.toSql(2), QuotedStr(batchVoucher_), QuotedStr(LoginUserId), QString::number(batch_),
                          QuotedStr(LoginKodeKantor));
            // The row's journal; the procedure also books the batch's
            // remainder again over the rows saved so far.
            s << JobRowInsert(QStringLiteral("OPJ"), QStringLiteral("CALL %1.sp_posting_jurnal_ppoint(%2)").arg(DbName, QuotedStr(QString::number(id))));
            // Workbook rows were inserted with a NULL id_pembayaran, so this call goes out for
            // rows fetched from the payment data, in the same script as the row it belongs to.
            const QString kode = work.text(QStringLiteral("id_pembayaran")).trimmed();
            if (!kode.isEmpty())
                s << QStringLiteral("CALL %1.sp_pelimpahan_tandai(%2);").arg(DbName, QuotedStr(kode));
            auto action = std::make_unique<SaveAction>(objectName());
            SaveOptions options;
            options.errorFirst = true;
            options.lookUpSeconds = LookUpSeconds;
            // An unknown outcome keeps its action, because finishSave must ask about that very
            // script; sending the row again could store it twice.
            if (action->run(s, options) == SaveOutcome::Unknown)
                pending_.push_back({rek, std::move(action)});
            // Moved on after the run and not before it, so a row for which no id could be drawn is
            // still above the mark and is taken up by the next press.
            doneUpTo_ = workId;
        }
    } catch (const zdb::DbError& e) {
        // The rows not reached stay in the batch: the next press saves them.
        rowsLeft_ = true;
        ShowMsg(2, e.message() + QStringLiteral("\r\nBaris berikutnya belum tersimpan, tekan Simpan untuk melanjutkan...!"));
    }
    sGauge1->hide();
}

// Asks once more about each row still unknown and drops those that are settled. The batch closes
// when none is left and saveRows reached the end of the table; until then batch_ keeps its key.
void Tfr_EntryTransaksiPPT::finishSave()
{
    for (auto p = pending_.begin(); p != pending_.end();)
        p = p->action->resume() == SaveOutcome::Unknown ? std::next(p) : pending_.erase(p);
    if (!pending_.empty() || rowsLeft_) {
        // Not done yet: "Simpan" goes on, "Clear" waits.
        bt_save->setEnabled(true);
        refreshGrid();
        return;
    }
    batch_ = 0;
    // The saved rows are still in the work table, and with batch_ at 0 another press would send
    // them as a new batch. The button stays off until bt_clearClick has emptied the table.
    bt_save->setEnabled(false);
    gb_header->setEnabled(false);
    gb_data->setEnabled(false);
    bt_cancel->setText(QStringLiteral("Keluar"));
    ShowMsg(1, QStringLiteral("Proses Penyimpanan Selesai..."));
    refreshGrid();
}

// Returns the screen to an empty list, also when bt_prosesClick finds no data. The amount in
// jml_rab_aba is kept.
void Tfr_EntryTransaksiPPT::bt_clearClick()
{
    // The rows of a save not yet known belong to its batch: the next batch
    // waits until they are.
    if (batch_ != 0) {
        ShowMsg(2, SavePendingText());
        return;
    }
    gb_header->setEnabled(true);
    gb_data->setEnabled(true);
    bt_cancel->setText(QStringLiteral("Batal"));
    no_bukti->clear();
    nama_file->clear();
    setTag(0);
    try {
        // TRUNCATE also restarts the ids at 1, which fits the next save, since each new batch
        // begins with doneUpTo_ at 0.
        RunSQLNoLog(QStringLiteral("TRUNCATE TABLE %1").arg(workTable_));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    refreshGrid();
    showTotals();
    MarkFieldsFilled();
    bt_save->setEnabled(true);
}

// reject() ends in done(), where the user can still choose to stay.
void Tfr_EntryTransaksiPPT::bt_cancelClick()
{
    if (FieldsEdited())
        setTag(1);
    reject();
}

// If the user keeps the window open, the work table must survive, so the question comes before the
// drop. The drop is skipped when no table name was set or the connection is down.
void Tfr_EntryTransaksiPPT::done(int result)
{
    if (!ConfirmDiscardChanges())
        return;
    if (!workTable_.isEmpty() && MainConnectionUp()) {
        try {
            RunSQLNoLog(QStringLiteral("DROP TABLE IF EXISTS %1").arg(workTable_));
            workTable_.clear();
        } catch (const zdb::DbError&) {
            // The work table of a lost session is the temporary schema's
            // leftover; closing goes on.
        }
    }
    Tfr_template::done(result);
}
