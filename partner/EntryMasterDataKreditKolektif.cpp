/*
 * Loads a spreadsheet of loan applicants into a private database table, where the operator can
 * look the rows through before booking. Opening the screen fills the batch values from the
 * programme's parameters and creates the table; an import reads the workbook row by row, sends the
 * readable rows in groups and lists the refused ones; the grid and the total label then reread the
 * table. One class serves two programmes, chosen in the constructor, that differ in captions and
 * settings. The steps share the name in table_: it must be set and the table created before the
 * query runs, and closing drops the table.
 */
#include "partner/EntryMasterDataKreditKolektif.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "partner/PartnerPickers.h"
#include "partner/rules/ApplicantFile.h"
#include "platform/sheet/XlsReader.h"

#include <QApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

using namespace partner::rules;

namespace {

// Rows of a file sent to the work table in one statement each.
constexpr int kImportBatch = 200;


}  // namespace

Tfr_EntryMasterDataKreditKolektif::Tfr_EntryMasterDataKreditKolektif(QWidget* parent)
    : Tfr_EntryMasterDataKreditKolektif(Programme::Fintech, parent)
{
}

// The query and the grid are set up here, but the query is first opened in FormCreate, once the
// work table has a name; until then &TABLE has no value.
Tfr_EntryMasterDataKreditKolektif::Tfr_EntryMasterDataKreditKolektif(Programme programme, QWidget* parent)
    : Tfr_SheetBatchForm(parent), programme_(programme)
{
    const bool investasi = programme_ == Programme::Investasi;
    setObjectName(investasi ? QStringLiteral("fr_EntryMasterDataKreditKolektifInvestasi")
                            : QStringLiteral("fr_EntryMasterDataKreditKolektif"));
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data"));
    setSizeGripEnabled(true);

    sLabelCaption = new QLabel(investasi ? QStringLiteral("Entry Master Data Kredit Kolektif Investasi")
                                         : QStringLiteral("Tambah / Koreksi Data"),
                               this);
    sLabelCaption->setObjectName(QStringLiteral("sLabelCaption"));
    QFont f = sLabelCaption->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    sLabelCaption->setFont(f);

    grp_master = new QGroupBox(QStringLiteral("Transaksi"), this);
    grp_master->setObjectName(QStringLiteral("grp_master"));
    kode_integrasi = partner::ReadOnlyEdit(grp_master, "kode_integrasi", 80);
    bt_kode_integrasi = ScreenButton(grp_master, "bt_kode_integrasi", QStringLiteral("..."));
    nama_integrasi = partner::ReadOnlyEdit(grp_master, "nama_integrasi");
    kode_produk = new QLineEdit(grp_master);
    kode_produk->setObjectName(QStringLiteral("kode_produk"));
    kode_produk->setMaximumWidth(80);
    kode_produk->setMaxLength(3);
    bt_kode_produk = ScreenButton(grp_master, "bt_kode_produk", QStringLiteral("..."));
    nama_produk = partner::ReadOnlyEdit(grp_master, "nama_produk");
    kode_kantor = partner::ReadOnlyEdit(grp_master, "kode_kantor", 80);
    bt_kode_kantor = ScreenButton(grp_master, "bt_kode_kantor", QStringLiteral("..."));
    nama_kantor = partner::ReadOnlyEdit(grp_master, "nama_kantor");
    jml_suku_bunga = new AmountInput(grp_master, QStringLiteral("jml_suku_bunga"), QStringLiteral("Suku Bunga"), 4);
    jml_suku_bunga->setToolTip(QStringLiteral("Suku Bunga"));
    jml_suku_bunga->setMaximumWidth(120);
    setTag(jml_suku_bunga, 1);
    tgl_pengikatan = new QDateEdit(grp_master);
    tgl_pengikatan->setObjectName(QStringLiteral("tgl_pengikatan"));
    tgl_pengikatan->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_pengikatan->setCalendarPopup(true);
    auto codeRow = [](QLineEdit* code, QPushButton* pick, QLineEdit* name) {
        auto* row = new QHBoxLayout;
        row->addWidget(code);
        row->addWidget(pick);
        row->addWidget(name, 1);
        return row;
    };
    auto* rate = new QHBoxLayout;
    rate->addWidget(jml_suku_bunga);
    rate->addWidget(new QLabel(QStringLiteral("/Tahun (Anuitas)"), grp_master));
    rate->addStretch(1);
    auto* master = new QFormLayout(grp_master);
    master->addRow(QStringLiteral("Kode Integrasi"), codeRow(kode_integrasi, bt_kode_integrasi, nama_integrasi));
    master->addRow(QStringLiteral("Kode Produk"), codeRow(kode_produk, bt_kode_produk, nama_produk));
    master->addRow(QStringLiteral("Area Kerja"), codeRow(kode_kantor, bt_kode_kantor, nama_kantor));
    master->addRow(QStringLiteral("Suku Bunga"), rate);
    master->addRow(QStringLiteral("Tgl Perjanjian"), tgl_pengikatan);

    grp_alias = new QGroupBox(QStringLiteral("Data"), this);
    grp_alias->setObjectName(QStringLiteral("grp_alias"));
    MyQkreditKolektif.setConnection(MainConnection());
    // datayibid is selected beside the applicant columns because a single row is deleted by it;
    // the import does not supply it.
    MyQkreditKolektif.setSql(QStringLiteral("SELECT datayibid, ") + ApplicantColumnList()
                             + QStringLiteral("\nFROM &TABLE\n&WHERE\n&ORDER"));
    DBGrid1 = new zgrid::DataGrid(grp_alias);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQkreditKolektif);
    QVector<zgrid::GridColumn> columns{{QStringLiteral("datayibid"), QStringLiteral("datayibid")}};
    for (const ApplicantColumn& c : ApplicantColumns()) {
        columns.append({QString::fromLatin1(c.name), QString::fromLatin1(c.name),
                        c.kind == CellKind::Decimal ? zgrid::CellFormat::Amount : zgrid::CellFormat::Auto});
        if (QLatin1String(c.name) == u"expiredate_jaminan")
            break;  // the grid shows the applicant and the collateral; the rest is kept, not shown
    }
    DBGrid1->setColumns(columns);
    DBGrid1->setLook(SessionGridLook());
    nama_file = partner::ReadOnlyEdit(grp_alias, "nama_file");
    bt_open = ScreenButton(grp_alias, "bt_open", QStringLiteral("Buka File Excel"));
    bt_open->setToolTip(QStringLiteral("Buka File Excel"));
    bt_hapus = ScreenButton(grp_alias, "bt_hapus", QStringLiteral("Hapus"));
    bt_hapus->setToolTip(QStringLiteral("Hapus"));
    bt_hapus->hide();
    bt_hapus->setEnabled(false);
    sLabelTotal = new QLabel(QStringLiteral("Total Nasabah : 0"), grp_alias);
    sLabelTotal->setObjectName(QStringLiteral("sLabelTotal"));
    auto* file = new QHBoxLayout;
    file->addWidget(nama_file, 1);
    file->addWidget(bt_open);
    file->addWidget(bt_hapus);
    file->addWidget(sLabelTotal);
    auto* data = new QVBoxLayout(grp_alias);
    data->addWidget(DBGrid1, 1);
    data->addLayout(file);

    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();
    sPanel2 = new QWidget(this);
    sPanel2->setObjectName(QStringLiteral("sPanel2"));
    bt_save = ScreenButton(sPanel2, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(sPanel2, "bt_cancel", QStringLiteral("Batal"));
    bt_clear = ScreenButton(sPanel2, "bt_clear", QStringLiteral("Clear"));
    // "Reset Data" acts after a save, when the data group is closed: it sits
    // with the buttons that stay usable then.
    bt_reset = ScreenButton(sPanel2, "bt_reset", QStringLiteral("Reset Data"));
    bt_reset->setToolTip(QStringLiteral("Reset Data"));
    auto* bottom = ButtonRow({bt_reset, bt_save, bt_cancel, bt_clear});
    bottom->setContentsMargins(0, 0, 0, 0);
    sPanel2->setLayout(bottom);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sLabelCaption);
    layout->addWidget(grp_master);
    layout->addWidget(grp_alias, 1);
    layout->addWidget(sGauge1);
    layout->addWidget(sPanel2);
    resize(1200, 680);

    connect(bt_kode_integrasi, &QPushButton::clicked, this, &Tfr_EntryMasterDataKreditKolektif::bt_kode_integrasiClick);
    connect(bt_kode_produk, &QPushButton::clicked, this, &Tfr_EntryMasterDataKreditKolektif::bt_kode_produkClick);
    connect(bt_kode_kantor, &QPushButton::clicked, this, &Tfr_EntryMasterDataKreditKolektif::bt_kode_kantorClick);
    connect(kode_produk, &QLineEdit::editingFinished, this, &Tfr_EntryMasterDataKreditKolektif::kode_produkExit);
    connect(bt_open, &QPushButton::clicked, this, &Tfr_EntryMasterDataKreditKolektif::bt_openClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_EntryMasterDataKreditKolektif::bt_resetClick);
    connect(bt_hapus, &QPushButton::clicked, this, &Tfr_EntryMasterDataKreditKolektif::bt_hapusClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryMasterDataKreditKolektif::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryMasterDataKreditKolektif::bt_cancelClick);
    connect(bt_clear, &QPushButton::clicked, this, &Tfr_EntryMasterDataKreditKolektif::bt_clearClick);
    // Called last, since it writes to the widgets made above. Within a constructor the call
    // reaches this class's FormCreate, not an override in a derived class, so the programmes'
    // differences go through programme_.
    FormCreate();
}

void Tfr_EntryMasterDataKreditKolektif::FormCreate()
{
    Tfr_template::FormCreate();
    if (programme_ == Programme::Investasi)
        readInvestasiSettings();
    else
        readFintechSettings();
    // Setting a text from code does not raise editingFinished, so the name lookups are called by
    // hand; they must come after the settings have filled the codes.
    kode_integrasiExit();
    kode_produkExit();
    kode_kantorExit();
    tgl_pengikatan->setDate(SystemDate);

    // User name plus a time down to the second gives each opening its own table, so two users, or
    // one user opening the screen twice, do not share rows. For 14:05:09 the name ends in 140509,
    // after six digits for day, month and year.
    table_ = DbTemp + QStringLiteral(".MyTB") + LoginUser.trimmed()
        + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyHHmmss"));
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + table_);
    RunSQL(ApplicantWorkTableSql(table_));
    MyQkreditKolektif.setMacro(QStringLiteral("TABLE"), table_);
    MyQkreditKolektifAfterRefresh();
    MarkFieldsFilled();
}

// Fills the form's codes and the stored settings from parameters, each with a fallback. Only this
// programme fills savings_; the fintech one fills tabunganAngsuran_ instead.
void Tfr_EntryMasterDataKreditKolektif::readInvestasiSettings()
{
    // A reserved top-level domain until the bank sets its own mailbox.
    emailKredit_ = GetParam(QStringLiteral("KRE_EMAIL_KREDIT_DUF"), QStringLiteral("kredit.duf@bank.invalid"));
    kode_integrasi->setText(GetParam(QStringLiteral("KRE_INTEGRASI_KREDIT_DUF"), QStringLiteral("13")));
    kode_produk->setText(GetParam(QStringLiteral("KRE_PRODUK_KREDIT_DUF"), QStringLiteral("04B")));
    kode_kantor->setText(GetParam(QStringLiteral("KRE_KANTOR_KREDIT_DUF"), QStringLiteral("00")));
    savings_.kode_integrasi = GetParam(QStringLiteral("KRE_INTEGRASI_TAB_DUF"), QStringLiteral("09")).trimmed();
    savings_.kode_produk = GetParam(QStringLiteral("KRE_PRODUK_TAB_DUF"), QStringLiteral("09")).trimmed();
    typeKredit_ = GetParam(QStringLiteral("KRE_TYPE_KREDIT_DUF"), QStringLiteral("300"));
    typeKolek_ = GetParam(QStringLiteral("KRE_TYPE_KOLEK_DUF"), QStringLiteral("002"));
    satuanWaktu_ = GetParam(QStringLiteral("KRE_SATUAN_WAKTU_DUF"), QStringLiteral("B"));
    // The annual rate starts at 12 here and at 18 for fintech; it is a fixed starting value, not a
    // parameter, and the operator can change it.
    jml_suku_bunga->setAmount(Amount::fromInt(12));
}

void Tfr_EntryMasterDataKreditKolektif::readFintechSettings()
{
    emailKredit_ = GetParam(QStringLiteral("KRE_EMAIL_KREDIT_YIB"), QString());
    kode_integrasi->setText(GetParam(QStringLiteral("KRE_INTEGRASI_KREDIT_FINTECH"), QStringLiteral("07")));
    kode_produk->setText(GetParam(QStringLiteral("KRE_PRODUK_KREDIT_FINTECH"), QStringLiteral("56")));
    kode_kantor->setText(GetParam(QStringLiteral("KRE_KANTOR_KREDIT_FINTECH"), QStringLiteral("04")));
    typeKredit_ = GetParam(QStringLiteral("KRE_TYPE_KREDIT_FINTECH"), QStringLiteral("760"));
    typeKolek_ = GetParam(QStringLiteral("KRE_TYPE_KOLEK_FINTECH"), QStringLiteral("002"));
    satuanWaktu_ = GetParam(QStringLiteral("KRE_SATUAN_WAKTU_FINTECH"), QStringLiteral("B"));
    tabunganAngsuran_ = GetParam(QStringLiteral("KRE_TABUNGAN_ANGSURAN_YIB"), QString());
    jml_suku_bunga->setAmount(Amount::fromInt(18));
}

// Opens the query over the work table again and then counts for the label; call it after any
// change to the table's rows, or the grid and the total stay as they were. If the query cannot be
// opened, the label keeps its former text.
void Tfr_EntryMasterDataKreditKolektif::MyQkreditKolektifAfterRefresh()
{
    if (!MyQkreditKolektif.open()) {
        ShowMsg(2, MyQkreditKolektif.errorText());
        return;
    }
    // The label counts only rows with an agreementno: 10 rows of which 3 lack one show as 7,
    // although the grid lists all 10. If the count fails, the reason is shown and the label reads
    // 0.
    QString booked = QStringLiteral("0");
    try {
        booked = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM ") + table_
                             + QStringLiteral(" WHERE IFNULL(agreementno, '') <> ''"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    sLabelTotal->setText(QStringLiteral("Total Nasabah : ") + booked);
}

// Counts every row, with or without an agreementno, unlike the total label. A failure gives -1 and
// not 0, so that a caller can tell it from an empty table.
int Tfr_EntryMasterDataKreditKolektif::workRows()
{
    try {
        return GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM ") + table_).toInt();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return -1;
    }
}

void Tfr_EntryMasterDataKreditKolektif::kode_integrasiExit()
{
    partner::ShowIntegrationName(kode_integrasi, nama_integrasi);
}

// Connected to editingFinished because the product is the one code that can be typed; the
// integration and office fields are read-only and change through their pickers.
void Tfr_EntryMasterDataKreditKolektif::kode_produkExit()
{
    partner::ShowProductName(kode_produk, nama_produk);
}

void Tfr_EntryMasterDataKreditKolektif::kode_kantorExit()
{
    partner::ShowOfficeName(kode_kantor, nama_kantor);
}

void Tfr_EntryMasterDataKreditKolektif::bt_kode_integrasiClick()
{
    partner::PickLoanIntegration(this, kode_integrasi, nama_integrasi);
}

void Tfr_EntryMasterDataKreditKolektif::bt_kode_produkClick()
{
    partner::PickLoanProduct(this, kode_produk, nama_produk);
}

void Tfr_EntryMasterDataKreditKolektif::bt_kode_kantorClick()
{
    partner::PickOffice(this, kode_kantor, nama_kantor, QStringLiteral("IT;ACCOUNTING;PUSAT"));
}

void Tfr_EntryMasterDataKreditKolektif::bt_openClick()
{
    const QString path = partner::AskImportFile(this, nama_file, [this] { MyQkreditKolektifAfterRefresh(); });
    if (!path.isEmpty())
        importFile(path);
}

// Reads the workbook in full, then adds its rows to the work table in groups of kImportBatch. A
// row that cannot be read is left out and reported, while a database error ends the import; groups
// already inserted are not removed here.
void Tfr_EntryMasterDataKreditKolektif::importFile(const QString& path)
{
    QString error;
    const std::optional<zsheet::Workbook> book = zsheet::readWorkbook(path, &error);
    // sheet is a plain pointer to cells it does not own, so book has to stay alive until the loop
    // ends. Null means no usable sheet, and the method leaves before touching the table or the
    // gauge.
    const zsheet::SheetCells* sheet = partner::ImportSheet(book, path, error);
    if (!sheet)
        return;
    // Row 1 holds the column titles; every later row with anything in it
    // is an applicant.
    const int first = 1;
    // With 51 sheet rows the range is 0 to 50 and the last row, index 50, sets 50. The max keeps
    // the range valid for an empty sheet, where the difference would be -1.
    sGauge1->setRange(0, std::max(0, sheet->rowCount() - first));
    sGauge1->setValue(0);
    sGauge1->show();
    DBGrid1->setEnabled(false);
    zdb::SqlConnection* c = MainConnection();
    const auto quote = [c](const QString& v) { return c->quote(v); };
    QStringList values;
    QStringList refused;
    QString failed;
    int imported = 0;
    // Sends the collected rows as one INSERT. An error goes into failed, which ends the row loop,
    // and values is cleared either way, so the closing flush after a failure finds nothing and
    // does not repeat the bad group.
    auto flush = [&] {
        if (values.isEmpty())
            return;
        try {
            RunSQLNoLog(QStringLiteral("INSERT INTO ") + table_ + QStringLiteral(" (") + ApplicantColumnList()
                        + QStringLiteral(") VALUES ") + values.join(QStringLiteral(", ")));
            imported += int(values.size());
        } catch (const zdb::DbError& e) {
            failed = e.message();
        }
        values.clear();
    };
    for (int r = first; r < sheet->rowCount() && failed.isEmpty(); ++r) {
        sGauge1->setValue(r - first + 1);
        if (IsBlankSheetRow(sheet->rows[r]))
            continue;
        // The index counts from 0 and the sheet from 1, so r + 1 makes index 1 sheet row 2, the
        // number an operator sees in the spreadsheet.
        const ApplicantRow row = ReadApplicantRow(sheet->rows[r], r + 1);
        if (!row.ok()) {
            refused << RefusalLine(row);
            continue;
        }
        // Every value goes in as a literal of its type, text through the
        // connection's quoting: a cell can never change the statement.
        QStringList literals;
        // The literals must stand in the order of ApplicantColumnList, which names the columns of
        // the INSERT; a null value still takes its place as NULL, or the later ones would shift.
        for (const QVariant& v : row.values)
            literals << (v.isNull() ? QStringLiteral("NULL") : zdb::sqlLiteral(v, quote));
        values << u'(' + literals.join(QStringLiteral(", ")) + u')';
        // 450 readable rows go as 200, 200 and, through the flush after the loop, 50.
        if (values.size() >= kImportBatch) {
            flush();
            QApplication::processEvents();
        }
    }
    flush();
    sGauge1->hide();
    DBGrid1->setEnabled(true);
    // Refreshed before any message, so the rows that did get in are on the screen even when the
    // import failed.
    MyQkreditKolektifAfterRefresh();
    if (!failed.isEmpty()) {
        ShowMsg(2, QStringLiteral("Proses Import Gagal...! ") + failed);
        return;
    }
    if (!refused.isEmpty()) {
        constexpr int kShown = 30;
        QStringList shown = refused.mid(0, kShown);
        if (refused.size() > kShown)
            shown << QStringLiteral("... dan %1 baris lainnya").arg(refused.size() - kShown);
        ShowMsg(2, QStringLiteral("%1 baris tidak diimport karena isinya tidak terbaca:\r\n").arg(refused.size())
                       + shown.join(QStringLiteral("\r\n")));
    }
    ShowMsg(1, QStringLiteral("Proses Import Selesai..."));
}

// Returns the screen to a new batch without asking: the groups and the save button are usable
// again, and the work table is emptied but kept, as the next import needs it. The codes, rate and
// date stay as entered.
void Tfr_EntryMasterDataKreditKolektif::bt_clearClick()
{
    grp_master->setEnabled(true);
    grp_alias->setEnabled(true);
    bt_cancel->setText(QStringLiteral("Batal"));
    nama_file->clear();
    setTag(0);
    RunSQL(QStringLiteral("TRUNCATE TABLE ") + table_);
    MyQkreditKolektifAfterRefresh();
    bt_save->setEnabled(true);
    sPanel2->setEnabled(true);
}

void Tfr_EntryMasterDataKreditKolektif::bt_resetClick()
{
    // Only after a save: the work table is emptied; what was booked from it
    // stays.
    if (grp_master->isEnabled())
        return;
    const int count = workRows();
    if (count <= 0)
        return;
    if (!ShowMsg(3, QStringLiteral("Reset dan Hapus SEMUA data ini ?")))
        return;
    // Logged before the delete, since the row count and the label describe the table as it was; a
    // delete that then fails is logged as well.
    WriteUserLog(objectName(), true,
                 QStringLiteral("Hapus ") + windowTitle() + u',' + LongDateId(SystemDate) + QStringLiteral(", Jml Rec : ")
                     + QString::number(count) + QStringLiteral(", ") + sLabelTotal->text());
    if (!RunSQL(QStringLiteral("DELETE FROM ") + table_)) {
        ShowMsg(2, QStringLiteral("Proses Penghapusan Gagal...!"));
        return;
    }
    ShowMsg(1, QStringLiteral("Proses Penghapusan Selesai..."));
    MyQkreditKolektifAfterRefresh();
}

void Tfr_EntryMasterDataKreditKolektif::bt_hapusClick()
{
    if (MyQkreditKolektif.isEmpty() || MyQkreditKolektif.eof())
        return;
    if (!ShowMsg(3, QStringLiteral("Hapus data ini ?")))
        return;
    // The key goes into the statement as a number made from the text; a text that is no number
    // leaves the table untouched and only the refresh runs.
    const QString id = MyQkreditKolektif.text(QStringLiteral("datayibid"));
    bool ok = false;
    const qlonglong key = id.toLongLong(&ok);
    if (ok)
        RunSQL(QStringLiteral("DELETE FROM ") + table_ + QStringLiteral(" WHERE datayibid=") + QString::number(key));
    MyQkreditKolektifAfterRefresh();
}

// Closes the query before its table goes, and clears table_ so that a second call drops nothing:
// done runs it on closing and the destructor again afterwards.
void Tfr_EntryMasterDataKreditKolektif::dropWorkTable()
{
    MyQkreditKolektif.close();
    if (!table_.isEmpty())
        RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + table_);
    table_.clear();
}

// Accepting and rejecting both end in done, so the table goes whichever way the dialog is closed.
// It is dropped before the base class finishes; anything that needs the rows must come before
// this.
void Tfr_EntryMasterDataKreditKolektif::done(int result)
{
    dropWorkTable();
    Tfr_template::done(result);
}

// A screen freed without being closed (the program ending) leaves no work
// table behind either.
Tfr_EntryMasterDataKreditKolektif::~Tfr_EntryMasterDataKreditKolektif() { dropWorkTable(); }
