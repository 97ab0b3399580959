/*
 * Builds a day's virtual-account bill rows in SQL, shows six of their columns and writes all of
 * them to an Excel file. Declaration() describes the inputs and the statements; the constructor
 * adds the list and the buttons to the screen made from it. Filter binds and runs the statements,
 * keeps the result in rows_ and points the model at it again. Save writes rows_ as the last
 * successful filter left it, without reading the database.
 */
#include "channels/BuatRekeningMVA.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "platform/sheet/SheetExport.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

// The account's digits: the separators dropped, A, B and P for 1, 2 and 3,
// X for 99 (as the statement import reads a number back).
const QString kDigits = QStringLiteral(
    "REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(src.no_rekening, ' ', ''), '.', ''), "
    "',', ''), '-', ''), '/', ''), CHAR(13), ''), CHAR(10), ''), 'A', '1'), 'B', '2'), 'P', '3'), 'X', '99')");

// The day's new accounts: the loans disbursed (the view lists the
// disbursement transactions of the days the session's variables name, set
// in the same round trip; a loan counts once, by its first disbursement's
// row, so a later top-up is no new account) and the savings
// accounts registered, each with its digits.
QString sourceRows()
{
    // Savings rows take their column names from the first SELECT of the union, so their
    // tgl_register comes out as tgl_realisasi and the later code can treat both kinds alike. The
    // urut value 1 marks loans and 2 marks savings. An unticked box makes its half return no rows.
    // The alias src must stay, since kDigits refers to src.no_rekening.
    return QStringLiteral(
               "SELECT src.*, %1 AS digits FROM ("
               "SELECT DISTINCT 1 AS urut, no_rekening, tgl_realisasi, nama_nasabah FROM {DbName}.vzent_kredit_realisasi "
               "WHERE :chk_kre = '1' AND tgl_trans = tgl_realisasi "
               "UNION ALL "
               "SELECT 2, no_rekening, tgl_register, nama_nasabah FROM {DbName}.vzent_daftar_tabungan "
               "WHERE :chk_tab = '1' AND tgl_register BETWEEN :tgl1 AND :tgl1) src")
        .arg(kDigits);
}

// The partner's 57 columns, in its order and spelling.
QString billColumns()
{
    // A loan's digits follow the prefix unchanged; a savings number is padded to 11, so 123456789
    // becomes 00123456789. LPAD would also cut a longer number down to 11, which is why the main
    // step lets only savings numbers of 9 to 11 digits through.
    QStringList c{QStringLiteral("CONCAT(:prefix, IF(a.urut = 1, a.digits, LPAD(a.digits, 11, '0'))) AS `NO  VIRTUAL`"),
                  QStringLiteral("'' AS `Key2`"),
                  QStringLiteral("'' AS `Key3`"),
                  QStringLiteral("'IDR' AS `CURRENCY`"),
                  QStringLiteral("IFNULL(a.nama_nasabah, '') AS `NAMA`"),
                  QStringLiteral("'' AS `KETERANGAN`"),
                  QStringLiteral("'' AS `bill info 3`"),
                  QStringLiteral("'' AS `bill info 4`")};
    // Gives Bill Info 05 to Bill Info 25, the number padded to two digits. The count adds up as 8
    // columns above, 21 here, 2 periods, 25 SubBill columns and the end record: 57.
    for (int i = 5; i <= 25; ++i)
        c << QStringLiteral("'' AS `Bill Info %1`").arg(i, 2, 10, QLatin1Char('0'));
    // Ten years on: 29 February becomes 28 February.
    c << QStringLiteral("CAST(DATE_FORMAT(a.tgl_realisasi, '%Y%m%d') AS UNSIGNED) AS `Periode Open`")
      << QStringLiteral("CAST(DATE_FORMAT(a.tgl_realisasi + INTERVAL 10 YEAR, '%Y%m%d') AS UNSIGNED) AS `Periode Close`")
      << QStringLiteral("'01\\\\TOTAL\\\\TOTAL\\\\1' AS `SubBill 01`");
    // The backslashes are halved twice, once by C++ and once by MySQL's string literal. Twelve
    // here become six in the statement and three in the cell, the same three separators as in
    // SubBill 01 but with nothing between them.
    for (int i = 2; i <= 25; ++i)
        c << QStringLiteral("'\\\\\\\\\\\\' AS `SubBill %1`").arg(i, 2, 10, QLatin1Char('0'));
    c << QStringLiteral("'~' AS `end record`");
    return c.join(QStringLiteral(", "));
}

// The columns the list shows.
const QStringList kShown = {QStringLiteral("NO  VIRTUAL"), QStringLiteral("CURRENCY"),     QStringLiteral("NAMA"),
                            QStringLiteral("KETERANGAN"),  QStringLiteral("Periode Open"), QStringLiteral("Periode Close")};

}  // namespace

// The list's six columns over the rows read.
class BillFileModel : public QAbstractTableModel {
public:
    // The model does not own the table; it keeps a pointer to the screen's rows_. After that
    // table's contents change, setRows has to be called again, even with the same pointer, so that
    // the view resets and the column positions are looked up anew.
    explicit BillFileModel(QObject* parent) : QAbstractTableModel(parent) {}
    void setRows(const zsheet::DataTable* rows)
    {
        beginResetModel();
        rows_ = rows;
        columns_.clear();
        // Looks the positions up by name, so the entries of kShown must match the aliases in
        // billColumns exactly, including the two spaces in "NO  VIRTUAL". The pointer must not be
        // null here, although the other methods allow for no table yet.
        for (const QString& name : kShown)
            columns_ << rows_->columnIndex(name);
        endResetModel();
    }
    int rowCount(const QModelIndex& = {}) const override { return rows_ ? rows_->rowCount() : 0; }
    int columnCount(const QModelIndex& = {}) const override { return int(kShown.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // A column with a negative or missing position shows as blank instead of reading outside
        // the table.
        if (role != Qt::DisplayRole || !rows_ || columns_.value(index.column(), -1) < 0)
            return {};
        return rows_->text(index.row(), columns_[index.column()]);
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (role != Qt::DisplayRole || o != Qt::Horizontal)
            return {};
        return kShown.value(section);
    }

private:
    const zsheet::DataTable* rows_ = nullptr;
    QVector<int> columns_;
};

const ReportDeclaration& Tfr_BuatRekeningMVA::Declaration()
{
    // Built once, on the first call, and shared by every later screen. The names given here tie
    // the parts together: chk_kre and chk_tab are both the parameters in the SQL and the object
    // names the constructor searches for, and prefix is the parameter in billColumns.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_BuatRekeningMVA");
        c.caption = QStringLiteral("Pembentukan Rekening MVA");
        c.dates = DateMode::Single;
        c.outputs = Output::None;
        c.exitName = "bt_keluar_frame";
        ReportInput kre;
        kre.kind = ReportInput::Kind::Check;
        kre.name = QStringLiteral("chk_kre");
        kre.caption = QStringLiteral("KRE");
        kre.defaultValue = QStringLiteral("1");
        ReportInput tab = kre;
        tab.name = QStringLiteral("chk_tab");
        tab.caption = QStringLiteral("TAB");
        d.inputs = {kre, tab};
        // The bank's company prefix at the partner bank (five digits).
        d.settings = {ReportSetting{QStringLiteral("prefix"), QStringLiteral("MVA_KODE_PERUSAHAAN"), QString()}};
        // The SET has to come before the two SELECTs, because the loan view reads those session
        // variables. The main and lewat steps divide the savings accounts by length: 10 digits
        // goes into the file, 8 or 12 into the list of those left out. Loans are not tested for
        // length. bt_filterClick picks the results out by these step names.
        d.steps = {
            {QString(), QStringLiteral("SET @pv_tgl_awal = :tgl1, @pv_tgl_akhir = :tgl1")},
            {QStringLiteral("main"), QStringLiteral("SELECT %1 FROM (%2) a WHERE a.urut = 1 OR CHAR_LENGTH(a.digits) BETWEEN 9 AND 11 "
                                                    "ORDER BY a.urut, a.no_rekening")
                                         .arg(billColumns(), sourceRows())},
            // A savings number of another length has no virtual-account number.
            {QStringLiteral("lewat"), QStringLiteral("SELECT a.no_rekening FROM (%1) a WHERE a.urut = 2 AND "
                                                     "CHAR_LENGTH(a.digits) NOT BETWEEN 9 AND 11 ORDER BY a.no_rekening")
                                          .arg(sourceRows())}};
        return d;
    }();
    return d;
}

Tfr_BuatRekeningMVA::Tfr_BuatRekeningMVA(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    sLabelCaption = new QLabel(this);
    sLabelCaption->setObjectName(QStringLiteral("sLabelCaption"));
    QFont big = sLabelCaption->font();
    big.setPointSize(big.pointSize() + 3);
    big.setBold(true);
    sLabelCaption->setFont(big);
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertWidget(0, sLabelCaption);
    // The base class was constructed from the declaration before this body runs, so its check
    // boxes can be found by the names given there.
    chk_kre = findChild<QCheckBox*>(QStringLiteral("chk_kre"));
    chk_tab = findChild<QCheckBox*>(QStringLiteral("chk_tab"));
    // The day whose new accounts are listed: the day before the business date.
    tgl1->setDate(SystemDate.addDays(-1));
    model_ = new BillFileModel(this);
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(model_);
    DBGrid1->setAlternatingRowColors(true);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    sLabelTotal = new QLabel(this);
    sLabelTotal->setObjectName(QStringLiteral("sLabelTotal"));
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();
    // Three rows below the declared filter inputs are used: the list, the record count and the
    // progress bar, each across four columns.
    const int row = nextFilterRow();
    filterGrid()->addWidget(DBGrid1, row, 0, 1, 4);
    filterGrid()->addWidget(sLabelTotal, row + 1, 0, 1, 4);
    filterGrid()->addWidget(sGauge1, row + 2, 0, 1, 4);
    bt_filter = new QPushButton(QStringLiteral("Filter"), this);
    bt_filter->setObjectName(QStringLiteral("bt_filter"));
    bt_filter->setToolTip(QStringLiteral("Filter"));
    bt_save = new QPushButton(QStringLiteral("Simpan"), this);
    bt_save->setObjectName(QStringLiteral("bt_save"));
    bt_cancel = new QPushButton(QStringLiteral("Batal"), this);
    bt_cancel->setObjectName(QStringLiteral("bt_cancel"));
    for (QPushButton* b : {bt_filter, bt_save, bt_cancel}) {
        b->setAutoDefault(false);
        buttonRow()->addWidget(b);
    }
    // The frame's own exit button gives way to "Batal".
    if (auto* exit = findChild<QPushButton*>(QStringLiteral("bt_keluar_frame")))
        exit->hide();
    connect(bt_filter, &QPushButton::clicked, this, &Tfr_BuatRekeningMVA::bt_filterClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_BuatRekeningMVA::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connects the model to the still empty table, so the list has its six headings before the
    // first filter.
    model_->setRows(&rows_);
    sLabelTotal->setText(QStringLiteral("Jumlah Record : 0"));
    resize(900, 600);
}

Tfr_BuatRekeningMVA::~Tfr_BuatRekeningMVA() = default;

void Tfr_BuatRekeningMVA::bt_filterClick()
{
    // A click while a run is still going is ignored.
    if (running())
        return;
    if (!chk_kre->isChecked() && !chk_tab->isChecked()) {
        ShowMsg(2, QStringLiteral("Pilih KRE atau TAB terlebih dahulu !"));
        return;
    }
    QString fault;
    // No result means that a part of the declaration could not be bound; fault then holds the name
    // shown in the message.
    const std::optional<QVector<ReportStep>> steps = boundSteps(&fault);
    if (!steps) {
        ShowMsg(2, QStringLiteral("Laporan %1 tidak dapat disusun : %2 tidak dikenal").arg(windowTitle(), fault));
        return;
    }
    QVector<QPair<QString, QString>> statements;
    for (const ReportStep& s : *steps)
        statements.append({s.name, s.sql});
    // Returning here leaves the previous rows, the total and leftOut_ untouched, so the screen
    // keeps showing the last successful read.
    const std::optional<NamedRows> read = fetchSteps(statements);
    if (!read)
        return;
    leftOut_.clear();
    for (const auto& [name, rows] : *read) {
        if (name == u"main")
            rows_ = rows;
        else if (name == u"lewat")
            for (int r = 0; r < rows.rowCount(); ++r)
                leftOut_ << rows.text(r, 0);
    }
    // Needed after each assignment to rows_: the model holds the same pointer and would not
    // otherwise notice the new contents.
    model_->setRows(&rows_);
    sLabelTotal->setText(QStringLiteral("Jumlah Record : ") + QLocale(QLocale::English).toString(rows_.rowCount()));
    if (!leftOut_.isEmpty())
        ShowMsg(2, QStringLiteral("Rekening tabungan berikut tidak memiliki nomor virtual account (panjang nomor bukan 9 sampai 11 "
                                  "digit) dan tidak dimasukkan :\r\n")
                       + leftOut_.join(QStringLiteral(", ")));
}

void Tfr_BuatRekeningMVA::bt_saveClick()
{
    const QString file = AskSaveFileName(this, QStringLiteral("Simpan File Excel"), QString(), QStringLiteral("Excel Files (*.xlsx)"));
    if (file.isEmpty())
        return;
    // The maximum is at least 1, because Qt shows a range of 0 to 0 as an endless busy bar.
    sGauge1->setRange(0, std::max(1, rows_.rowCount()));
    sGauge1->setValue(0);
    sGauge1->show();
    DBGrid1->setEnabled(false);
    QString error;
    // The caption row, then the rows: no heading lines above them.
    const bool written = zsheet::writeXlsx(file, {zsheet::SheetExport{QStringLiteral("Sheet 1"), {}, rows_, false}},
                                           zsheet::ExportStyle(), &error);
    sGauge1->setValue(sGauge1->maximum());
    sGauge1->hide();
    // The list is enabled again before the result is tested, so a failed export does not leave it
    // locked.
    DBGrid1->setEnabled(true);
    if (!written) {
        ShowMsg(2, error);
        return;
    }
    ShowMsg(1, QStringLiteral("Proses Export Selesai..."));
}
