/*
 * Shows a month's collector rows, and from them records promises to pay, moves loans to another
 * collector, opens the score recap and prints the collection ratio. The filters are the shared
 * state: bulanChange builds the statement's macros from them and opens the query, and the opened
 * signal calls afterRefresh, which refills the collector list and the totals. The recap, the
 * prints and the collector change read the period from the same controls again. Actions on a row
 * take its values from the loaded query through rowText, so they depend on what was last loaded.
 */
#include "collection/KPIKolektor.h"

#include "collection/CollectionRatioPrint.h"
#include "collection/KpiScreenSupport.h"
#include "collection/rules/BucketRules.h"
#include "collection/rules/KpiRules.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/pickers/GridSettings.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "loan/EntryKeteranganJB.h"
#include "platform/db/SqlScript.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QScopeGuard>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace collection::rules;
using zgrid::CellFormat;

// ---------------------------------------------------------------- recap

Tfr_RekapKPIKolektor::Tfr_RekapKPIKolektor(QWidget* parent)
    : Tfr_RekapKPI(parent, QStringLiteral("fr_RekapKPIKolektor"), QStringLiteral("Rekap KPI Kolektor"),
                   QStringLiteral("SELECT kpi.kode_kolektor, kpi.kode_kantor, kpi.bulan, kpi.tahun, g3.deskripsi_group3, ak.nama_kantor, "
                                  "kpi.kpi_kolektibilitas, kpi.kpi_npl, kpi.kpi_sp_return, "
                                  "kpi.kpi_kolektibilitas + kpi.kpi_npl + kpi.kpi_sp_return AS kpi, kpi.kpi_grade "
                                  "FROM &TABLE_KPI_KOLEKTOR kpi LEFT JOIN %1.kre_kode_group3 g3 ON g3.kode_group3 = kpi.kode_kolektor "
                                  "LEFT JOIN %1.app_kode_kantor ak ON ak.kode_kantor = kpi.kode_kantor &WHERE &ORDER &LIMIT")
                       .arg(DbName),
                   {{QStringLiteral("nama_kantor"), QStringLiteral("Nama Kantor")},
                    {QStringLiteral("kode_kolektor"), QStringLiteral("Kode")},
                    {QStringLiteral("deskripsi_group3"), QStringLiteral("Nama Kolektor")},
                    {QStringLiteral("kpi_kolektibilitas"), QStringLiteral("KPI Kolektibilitas"), CellFormat::Amount},
                    {QStringLiteral("kpi_npl"), QStringLiteral("KPI NPL"), CellFormat::Amount},
                    {QStringLiteral("kpi_sp_return"), QStringLiteral("KPI SP Return"), CellFormat::Amount},
                    {QStringLiteral("kpi"), QStringLiteral("Total KPI"), CellFormat::Amount},
                    {QStringLiteral("kpi_grade"), QStringLiteral("Grade KPI")}},
                   QStringLiteral("TABLE_KPI_KOLEKTOR"), QStringLiteral("kpi_kolektor"))
{
    // The statement handed to the base class above adds the three scores on the server: 40, 30 and
    // 20 show as a total of 90, and a NULL in one of them makes the total NULL.
    MyQKPIKolektorRekap.setObjectName(QStringLiteral("MyQKPIKolektorRekap"));
}

// ---------------------------------------------------------------- KPI screen

Tfr_KPIKolektor::Tfr_KPIKolektor(QWidget* parent)
    : Tfr_template(parent), MyQKPIKolektor(MainConnection())
{
    setObjectName(QStringLiteral("fr_KPIKolektor"));
    setWindowTitle(QStringLiteral("Transaksi KPI Kolektor"));
    setSizeGripEnabled(true);
    MyQKPIKolektor.setObjectName(QStringLiteral("MyQKPIKolektor"));
    // The & macros are set by bulanChange before each open. The join to kredit is an inner one,
    // unlike the other two: bulanChange needs kr.tgl_lunas for its condition, and a row without a
    // loan record drops out. A missing collector or customer record only leaves the name columns
    // NULL.
    MyQKPIKolektor.setSql(
        QStringLiteral("SELECT k3.no_rekening, k3.kode_group3, k3.bulan, k3.tahun, k3.kode_kantor, k3.nasabah_id, k3.baki_debet, "
                       "k3.tunggakan, k3.tagihan, k3.tgl_tagihan, k3.tunggakan_hari, k3.pembayaran, k3.tgl_bayar, k3.last_update, "
                       "g3.deskripsi_group3, ns.nama_nasabah, ns.alamat "
                       "FROM &TABLE_KPI_KODE_GROUP3 k3 LEFT JOIN %1.kre_kode_group3 g3 ON g3.kode_group3 = k3.kode_group3 "
                       "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = k3.nasabah_id "
                       "JOIN %1.kredit kr ON kr.no_rekening = k3.no_rekening &WHERE &ORDER &LIMIT")
            .arg(DbName));

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setPlaceholderText(QStringLiteral("Search"));
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    const collection::KpiPeriod period = collection::MakeKpiPeriod(this);
    cb_bulan = period.month;
    tahun = period.year;
    cb_filter_duedays = new QComboBox(this);
    cb_filter_duedays->setObjectName(QStringLiteral("cb_filter_duedays"));
    // The position in this list is what counts: bulanChange hands the index to DueDaysCondition
    // and cetak_CRClick passes it to the print, so the order of the captions must match what both
    // expect.
    cb_filter_duedays->addItems(DueDaysCategories());
    chk_filter_kolektor = new QCheckBox(QStringLiteral("Filter Kolektor"), this);
    chk_filter_kolektor->setObjectName(QStringLiteral("chk_filter_kolektor"));
    cb_kode_kolektor = new QComboBox(this);
    cb_kode_kolektor->setObjectName(QStringLiteral("cb_kode_kolektor"));

    auto* filters = new QGridLayout;
    filters->addWidget(new QLabel(QStringLiteral("Area Kerja"), this), 0, 0);
    filters->addWidget(cb_kantor, 0, 1, 1, 3);
    filters->addWidget(new QLabel(QStringLiteral("Periode"), this), 0, 4);
    filters->addWidget(cb_bulan, 0, 5);
    filters->addWidget(tahun, 0, 6);
    filters->addWidget(new QLabel(QStringLiteral("Kategori"), this), 1, 0);
    filters->addWidget(cb_filter_duedays, 1, 1);
    filters->addWidget(chk_filter_kolektor, 1, 2);
    filters->addWidget(cb_kode_kolektor, 1, 3);
    filters->addWidget(new QLabel(QStringLiteral("Search"), this), 1, 4);
    filters->addWidget(Edit1, 1, 5, 1, 2);
    filters->setColumnStretch(7, 1);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQKPIKolektor);
    DBGrid1->setColumns(QVector<zgrid::GridColumn>{{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("deskripsi_group3"), QStringLiteral("Nama Kolektor")}}
                         + collection::CollectorRowColumns());
    // Lets several loans be chosen for bt_edit_kolektorClick. The note entry works on the current
    // row alone.
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSearchBox(Edit1);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);

    const collection::CollectionTotals sums = collection::MakeCollectionTotals(this);
    jml_rec = sums.jml_rec;
    jml_tagihan = sums.jml_tagihan;
    jml_pembayaran = sums.jml_pembayaran;
    cr_rasio = sums.cr_rasio;
    auto* totals = sums.row;
    Gauge = new QProgressBar(this);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    Gauge->hide();
    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Refresh"));
    bt_info = ScreenButton(this, "bt_info", QStringLiteral("Informasi Nasabah"));
    MenuRiwayatKredit = ScreenButton(this, "MenuRiwayatKredit", QStringLiteral("Riwayat Kredit"));
    bt_keterangan = ScreenButton(this, "bt_keterangan", QStringLiteral("Entry Keterangan"));
    bt_rekap_kpi = ScreenButton(this, "bt_rekap_kpi", QStringLiteral("Rekap KPI"));
    bt_cetak_CR = ScreenButton(this, "bt_cetak_CR", QStringLiteral("Cetak CR"));
    bt_edit_kolektor = ScreenButton(this, "bt_edit_kolektor", QStringLiteral("Rubah Kode Kolektor"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));
    PopupCetakCR = new QMenu(this);
    PopupCetakCR->setObjectName(QStringLiteral("PopupCetakCR"));
    CollectionRatioRekapPerKolektor1 = PopupCetakCR->addAction(QStringLiteral("Collection Ratio Rekap Per Kolektor"));
    CollectionRatioDetailPerKolektor1 = PopupCetakCR->addAction(QStringLiteral("Collection Ratio Detail Per Kolektor"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(totals);
    auto* bottom = ButtonRow({bt_reset, bt_info, bt_edit_kolektor, MenuRiwayatKredit, bt_keterangan, bt_rekap_kpi, bt_cetak_CR, bt_keluar});
    bottom->insertWidget(0, Gauge);
    layout->addLayout(bottom);
    resize(1200, 700);

    connect(bt_reset, &QPushButton::clicked, this, &Tfr_KPIKolektor::bt_resetClick);
    connect(bt_info, &QPushButton::clicked, this, &Tfr_KPIKolektor::bt_infoClick);
    connect(MenuRiwayatKredit, &QPushButton::clicked, this, &Tfr_KPIKolektor::MenuRiwayatKreditClick);
    connect(bt_keterangan, &QPushButton::clicked, this, &Tfr_KPIKolektor::bt_keteranganClick);
    connect(bt_rekap_kpi, &QPushButton::clicked, this, &Tfr_KPIKolektor::bt_rekap_kpiClick);
    connect(bt_cetak_CR, &QPushButton::clicked, this, &Tfr_KPIKolektor::bt_cetak_CRClick);
    connect(bt_edit_kolektor, &QPushButton::clicked, this, &Tfr_KPIKolektor::bt_edit_kolektorClick);
    // The number picks the print: 1 is the recap per collector, 2 the detail per collector.
    connect(CollectionRatioRekapPerKolektor1, &QAction::triggered, this, [this] { cetak_CRClick(1); });
    connect(CollectionRatioDetailPerKolektor1, &QAction::triggered, this, [this] { cetak_CRClick(2); });
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_KPIKolektor::Edit1Change);
    // The totals and the collector list hang on the query's signal and not on bulanChange, so they
    // are renewed after an open from any caller.
    connect(&MyQKPIKolektor, &zdb::SqlQuery::opened, this, &Tfr_KPIKolektor::afterRefresh);
    // Has to stay behind the widgets and connections above, since it fills the combos and runs the
    // first load, whose opened signal must already reach afterRefresh.
    FormCreate();
    fr_KPIKolektor = this;
}

// Gives the code stored with the item, not its caption; "*" stands for all offices. With no item
// selected the result is an empty string, which callers treat as an office code and not as "*".
QString Tfr_KPIKolektor::office() const { return cb_kantor->currentData().toString(); }

// Reads from the loaded rows without going to the server. The field must be one of the columns in
// the SELECT above; NULL comes back as an empty string, and blanks around a code are cut so that
// it compares and quotes cleanly.
QString Tfr_KPIKolektor::rowText(int row, const char* field) const
{
    return MyQKPIKolektor.value(row, MyQKPIKolektor.fieldIndex(QString::fromLatin1(field))).toString().trimmed();
}

void Tfr_KPIKolektor::FormCreate()
{
    Tfr_template::FormCreate();
    // Without a connection the screen stays without offices and without filter signals, and no
    // query is run.
    if (!MainConnection() || !MainConnection()->isConnected())
        return;
    // Must be set before the first bulanChange, which appends it to ORDER BY; column 0 is the
    // account number it names.
    DBGrid1->setOrderText(QStringLiteral("no_rekening DESC"));
    DBGrid1->setSortColumn(0);
    // Offices: every office for administrators and the head-office groups,
    // else the user's branch; a work area, where the user has one, in
    // place of either. "*" is always offered.
    collection::KpiOfficeList offices;
    offices.starText = QStringLiteral("* - Konsolidasi");
    collection::FillKpiOffices(cb_kantor, offices);
    // The period is set before the signals below are connected, so the presets do not each start a
    // load.
    collection::ShowKpiPeriodOfToday({cb_bulan, tahun});
    connect(cb_kantor, &QComboBox::currentIndexChanged, this, &Tfr_KPIKolektor::bulanChange);
    connect(cb_bulan, &QComboBox::currentIndexChanged, this, &Tfr_KPIKolektor::bulanChange);
    connect(tahun, &QSpinBox::valueChanged, this, &Tfr_KPIKolektor::bulanChange);
    connect(cb_filter_duedays, &QComboBox::currentIndexChanged, this, &Tfr_KPIKolektor::bulanChange);
    connect(chk_filter_kolektor, &QCheckBox::toggled, this, &Tfr_KPIKolektor::bulanChange);
    // afterRefresh refills this combo after each load, which can change its index. While the
    // filter is off such a change has no effect on the rows, so it is ignored here instead of
    // starting another load.
    connect(cb_kode_kolektor, &QComboBox::currentIndexChanged, this, [this] {
        if (chk_filter_kolektor->isChecked())
            bulanChange();
    });
    bulanChange();
}

// Logs the chosen filters, rebuilds the WHERE text from nothing and opens the query. Nothing is
// carried over from the load before, so calling it again simply reloads the same selection.
void Tfr_KPIKolektor::bulanChange()
{
    // The month list is zero-based: index 2 is month 3. The other methods that need the period do
    // the same sum.
    const int m = cb_bulan->currentIndex() + 1;
    const int y = tahun->value();
    const bool byCollector = chk_filter_kolektor->isChecked();
    WriteUserLog(objectName(), true,
                 QStringLiteral("KPI Kolektor Bulan ") + cb_bulan->currentText() + QStringLiteral(" tahun ") + QString::number(y)
                     + QStringLiteral(" Area Kerja ") + cb_kantor->currentText() + QStringLiteral(" Kolektor ")
                     + (byCollector ? cb_kode_kolektor->currentText() : QStringLiteral("All")));
    MyQKPIKolektor.setMacro(QStringLiteral("TABLE_KPI_KODE_GROUP3"), DbReport + QStringLiteral(".`kpi_kode_group3`"));
    // Not the officers' office rule: here "*" is the whole bank, and an office is only itself.
    QString where = office() == u"*" ? QStringLiteral("WHERE (k3.bulan=%1) AND (k3.tahun=%2) ").arg(m).arg(y)
                                     : QStringLiteral("WHERE k3.kode_kantor=%1 AND (k3.bulan=%2) AND (k3.tahun=%3) ")
                                           .arg(QuotedStr(office()), QString::number(m), QString::number(y));
    where += DueDaysCondition(cb_filter_duedays->currentIndex(), QStringLiteral("k3"));
    // The list items hold code and name in one text, so the code is taken out of it before it is
    // quoted. With the box unticked the selected item is ignored, though it stays visible in the
    // combo.
    if (byCollector)
        where += QStringLiteral(" AND k3.kode_group3=") + QuotedStr(CodeOfItem(cb_kode_kolektor->currentText()));
    // Loans paid off before the month are left out.
    where += QStringLiteral(" AND (kr.tgl_lunas >= %1 OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas IS NULL)")
                 .arg(SqlDate(QDate(y, m, 1)));
    // Example of the last condition for March 2024, where the first day is 2024-03-01: a loan paid
    // off on 2024-03-15 stays, one paid off on 2024-02-28 drops out. The date 1899-12-30 and NULL
    // both count as not paid off, so those loans stay in each month.
    MyQKPIKolektor.setMacro(QStringLiteral("WHERE"), where);
    MyQKPIKolektor.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + DBGrid1->orderText());
    // No limit, because the totals are meant for the whole selection and are taken from this
    // query.
    MyQKPIKolektor.setMacro(QStringLiteral("LIMIT"), QString());
    if (!MyQKPIKolektor.open())
        ShowMsg(2, MyQKPIKolektor.errorText());
}

// Runs on the query's opened signal. The filters are read afresh for the collector list, so that
// it belongs to the office and month shown.
void Tfr_KPIKolektor::afterRefresh()
{
    const int m = cb_bulan->currentIndex() + 1;
    const int y = tahun->value();
    // At least 1, since a QProgressBar with the range 0 to 0 turns into a busy indicator; that
    // would happen with an empty result.
    Gauge->setRange(0, std::max(1, MyQKPIKolektor.rowCount()));
    Gauge->setValue(0);
    Gauge->show();
    // The grid takes no input while the list and totals are renewed; it is enabled again at the
    // end, after the bar is hidden.
    DBGrid1->setEnabled(false);
    // The collector list: the collectors of the chosen office's rows of the
    // month (none for "*", so that the filter then selects nothing).
    collection::FillKpiMonthCodes(cb_kode_kolektor,
                                  QStringLiteral("SELECT DISTINCT k3.kode_group3, g3.deskripsi_group3 FROM %1.`kpi_kode_group3` k3 "
                                                 "LEFT JOIN %2.kre_kode_group3 g3 ON g3.kode_group3 = k3.kode_group3 "
                                                 "WHERE k3.kode_kantor = %3 AND k3.bulan = %4 AND k3.tahun = %5 ORDER BY k3.kode_group3")
                                      .arg(DbReport, DbName, QuotedStr(office()), QString::number(m), QString::number(y)),
                                  chk_filter_kolektor->isChecked());
    collection::ShowCollectionTotals(MyQKPIKolektor, jml_rec, jml_tagihan, jml_pembayaran, cr_rasio);
    Gauge->hide();
    DBGrid1->setEnabled(true);
}

void Tfr_KPIKolektor::bt_resetClick() { bulanChange(); }

// The search text is not part of the WHERE text bulanChange builds, so typing moves within the
// loaded selection and leaves the totals as they are.
void Tfr_KPIKolektor::Edit1Change() { collection::FindKpiRow(MyQKPIKolektor, DBGrid1, Edit1->text()); }

void Tfr_KPIKolektor::bt_infoClick() { collection::ShowKpiCustomer(this, MyQKPIKolektor, DBGrid1); }

void Tfr_KPIKolektor::MenuRiwayatKreditClick() { collection::ShowKpiLoanHistory(this, MyQKPIKolektor, DBGrid1); }

// Opens the note dialog for the current loan, preset with the latest promise on record, and stores
// the result under today's system date. The presets are read from the database at this moment and
// not from the grid, which has no promise columns.
void Tfr_KPIKolektor::bt_keteranganClick()
{
    if (MyQKPIKolektor.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Data Masih Kosong !"));
        return;
    }
    // currentRow() can be -1 when no row is current; the first row is then used. It exists,
    // because an empty query has returned above.
    const int row = std::max(0, DBGrid1->currentRow());
    const QString account = rowText(row, "no_rekening");
    const QString name = rowText(row, "nama_nasabah");
    Tfr_EntryKeteranganJB note(this);
    note.no_rekening->setText(account);
    note.nm_nasabah->setText(name);
    note.alamat->setPlainText(rowText(row, "alamat"));
    note.tgl_transaksi->setDate(SystemDate);
    QString memo;
    QDate promised;
    try {
        // One template serves both reads: the column name goes in as %1. The newest entry by tgl
        // wins, and both reads use the same order so that they mean the same entry.
        const QString latest = QStringLiteral("SELECT %1 FROM %2.janji_bayar WHERE no_rekening=%3 ORDER BY tgl DESC LIMIT 1");
        memo = GetSQLValue(latest.arg(QStringLiteral("keterangan"), DbName, QuotedStr(account)));
        // The first ten characters are the date part: 2024-03-05 00:00:00 becomes 2024-03-05. A
        // loan without an entry gives an invalid date, and the dialog then starts at today's
        // system date.
        promised = QDate::fromString(GetSQLValue(latest.arg(QStringLiteral("tgl_janji_bayar"), DbName, QuotedStr(account))).left(10),
                                     Qt::ISODate);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    {
        // Presetting the date would rewrite the note.
        const QSignalBlocker block(note.tgl_janji_bayar);
        note.tgl_janji_bayar->setDate(promised.isValid() ? promised : SystemDate);
    }
    // This comes after the date is preset, so the stored memo is what the user sees. With no memo,
    // or only blanks, the note starts as JB and the system date, for example JB 05-03-2024.
    note.ket_janji_bayar->setPlainText(memo.trimmed().isEmpty()
                                           ? QStringLiteral("JB ") + SystemDate.toString(QStringLiteral("dd-MM-yyyy"))
                                           : memo);
    // Cleared before the dialog runs; 2 is the one value that leads on to saving, so closing or
    // cancelling with another value writes nothing.
    note.setTag(0);
    ExecModal(note);
    if (note.Tag() != 2)
        return;
    // The note and its log line stand or fall together; a refused note is
    // said, not only logged.
    const QDate when = note.tgl_janji_bayar->date();
    // REPLACE overwrites an entry with the same unique key where INSERT would fail. The note is
    // cut to its length before it is quoted, because a cut afterwards could remove the closing
    // quote. All values go into one arg() call, so a %1 typed in the note is left as text. The log
    // statement follows in the same script.
    const QString script =
        QStringLiteral("REPLACE INTO %1.janji_bayar (tgl, no_rekening, keterangan, tgl_janji_bayar) VALUES (%2, %3, %4, %5);\n")
            .arg(DbName, SqlDate(SystemDate), QuotedStr(account),
                 QuotedStr(note.ket_janji_bayar->toPlainText().left(Tfr_EntryKeteranganJB::kNoteLength)), SqlDate(when))
        + UserLogStatement(objectName(), QStringLiteral("Entry Keterangan Janji Bayar No Rekening ") + account
                                             + QStringLiteral(" Nama Nasabah ") + name + QStringLiteral(" Tgl JB ") + LongDateId(when))
        + QStringLiteral(";");
    const zdb::ScriptResult r = zdb::runScript(*MainConnection(), script);
    if (!r.ok) {
        LogFailedStatement(script, r.error);
        ShowMsg(2, QStringLiteral("Keterangan Janji Bayar gagal disimpan :\r\n") + r.error);
    }
}

// Opens the scores for the period and office of this screen. The collector and due-day filters are
// not carried over, so the recap can list collectors whose rows are not on screen.
void Tfr_KPIKolektor::bt_rekap_kpiClick()
{
    Tfr_RekapKPIKolektor recap(this);
    QString where = QStringLiteral("WHERE kpi.bulan=%1 AND kpi.tahun=%2").arg(cb_bulan->currentIndex() + 1).arg(tahun->value());
    if (office() != u"*")
        where += QStringLiteral(" and kpi.kode_kantor=") + QuotedStr(office());
    recap.MyQKPIKolektorRekap.setMacro(QStringLiteral("WHERE"), where);
    recap.MyQKPIKolektorRekap.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY `kode_kantor`, `kode_kolektor`"));
    recap.MyQKPIKolektorRekap.setMacro(QStringLiteral("LIMIT"), QString());
    // Called after the macros are set, so that the recap loads with this selection before it is
    // shown.
    recap.bt_resetClick();
    ExecModal(recap);
}

// popup() returns at once; the print starts later, when one of the two actions calls
// cetak_CRClick.
void Tfr_KPIKolektor::bt_cetak_CRClick() { PopupCetakCR->popup(QCursor::pos()); }

void Tfr_KPIKolektor::cetak_CRClick(int mode)
{
    const int m = cb_bulan->currentIndex() + 1;
    const int y = tahun->value();
    // The last day passed to the print is derived from this date by adding a month and taking off
    // a day, which gets month lengths and leap years right: 2024-02-01 goes to 2024-03-01 and back
    // to 2024-02-29.
    const QDate first(y, m, 1);
    bt_cetak_CR->setEnabled(false);
    // Enables the button again however the method is left, also when the print throws, so it can't
    // stay disabled.
    const auto done = qScopeGuard([this] { bt_cetak_CR->setEnabled(true); });
    // The rows the screen's filters select, all of them bound.
    PrintDeclared(this, CollectionRatioPrint(mode),
                  {{QStringLiteral("bulan"), QString::number(m)},
                   {QStringLiteral("tahun"), QString::number(y)},
                   {QStringLiteral("awal"), first.toString(Qt::ISODate)},
                   {QStringLiteral("akhir"), first.addMonths(1).addDays(-1).toString(Qt::ISODate)},
                   {QStringLiteral("kantor"), office()},
                   {QStringLiteral("kolektor"),
                    chk_filter_kolektor->isChecked() ? CodeOfItem(cb_kode_kolektor->currentText()) : QString()},
                   {QStringLiteral("kategori"), QString::number(std::max(0, cb_filter_duedays->currentIndex()))},
                   {QStringLiteral("judul"), cb_kantor->currentText()},
                   {QStringLiteral("periode"), cb_bulan->currentText() + u' ' + QString::number(y)}});
}

// Fills a description of the change and leaves the dialogue and the execution to ChangeCodes,
// which gets the two callbacks below. They capture by reference, which holds only because
// ChangeCodes is called here while the locals still exist; a copy kept for later use would refer
// to dead variables.
void Tfr_KPIKolektor::bt_edit_kolektorClick()
{
    const int m = cb_bulan->currentIndex() + 1;
    const int y = tahun->value();
    collection::CodeChange change;
    change.table = QStringLiteral("kre_kode_group3");
    change.codeColumn = QStringLiteral("kode_group3");
    change.nameColumn = QStringLiteral("deskripsi_group3");
    change.rowCodeField = QStringLiteral("kode_group3");
    change.confirmStart = QStringLiteral("Yakin merubah data kolektor menjadi ");
    // Builds the statements for one row in a fixed order: the loan gets the new collector, then
    // the month's row is moved or copied, then the change is logged with the old and the new code.
    change.statements = [&](int row, const QString& code) {
        const QString account = rowText(row, "no_rekening");
        const QString old = rowText(row, "kode_group3");
        // The old code belongs to the key because a loan can have several rows in one month, one
        // for each collector, once a paid row has been copied. Without it the statements would
        // touch the other collectors' rows too.
        const QString key = QStringLiteral(" WHERE no_rekening = %1 AND kode_group3 = %2 AND bulan = %3 AND tahun = %4")
                                .arg(QuotedStr(account), QuotedStr(old), QString::number(m), QString::number(y));
        // Decides between moving and copying. With a payment of 0 the row itself gets the new
        // code. With 150000 paid the old collector keeps the row, and the new one gets a copy with
        // a new code and time stamp.
        const bool paid = !Amount::fromText(rowText(row, "pembayaran")).isZero();
        // Used twice, as the target list with the column name kode_group3 and as the source list
        // with the quoted new code and NOW() in its place. Coming from one text, both lists keep
        // the same order; a column added to the table has to be added here to be copied.
        const QString columns = QStringLiteral("no_rekening, %1, bulan, tahun, kode_kantor, nasabah_id, baki_debet, tunggakan, tagihan, "
                                               "tgl_tagihan, tunggakan_hari, pembayaran, tgl_bayar, kolek_bi, ft_angsuran, last_update");
        return QStringList{
            QStringLiteral("UPDATE %1.kredit SET kode_group3 = %2 WHERE no_rekening = %3").arg(DbName, QuotedStr(code), QuotedStr(account)),
            // A loan handed back to a collector who still holds its row of
            // the month (from an earlier move) needs no second copy.
            paid ? QStringLiteral("INSERT INTO %1.kpi_kode_group3 (%2) SELECT %3 FROM %1.kpi_kode_group3%4 AND NOT EXISTS (SELECT 1 "
                                  "FROM %1.kpi_kode_group3 t WHERE t.no_rekening = %5 AND t.kode_group3 = %6 AND t.bulan = %7 AND t.tahun = %8)")
                       .arg(DbReport, columns.arg(QStringLiteral("kode_group3")),
                            columns.arg(QuotedStr(code)).replace(QStringLiteral("last_update"), QStringLiteral("NOW()")), key,
                            QuotedStr(account), QuotedStr(code), QString::number(m), QString::number(y))
                 : QStringLiteral("UPDATE %1.kpi_kode_group3 SET kode_group3 = %2, last_update = NOW()%3").arg(DbReport, QuotedStr(code), key),
            UserLogStatement(objectName(), QStringLiteral("Perubahan Kode Kolektor  kode_group3 ") + old + QStringLiteral(">>") + code
                                               + QStringLiteral(" bulan ") + rowText(row, "bulan") + QStringLiteral(" tahun ")
                                               + rowText(row, "tahun") + QStringLiteral(" nomor ") + account + QStringLiteral(" nama ")
                                               + rowText(row, "nama_nasabah"))};
    };
    // Names the row by the same account, old code, month and year as the key above, so the lock
    // and the statements mean the same row.
    change.guard = [&](int row) {
        return collection::MonthRowLock(QStringLiteral("kpi_kode_group3"), QStringLiteral("kode_group3"),
                                        rowText(row, "no_rekening"), rowText(row, "kode_group3"), m, y);
    };
    // The loaded rows still carry the old codes after a change, so they are read again; with a
    // result of 0 the screen stays as it is.
    if (collection::ChangeCodes(this, MyQKPIKolektor, DBGrid1, change) > 0)
        bulanChange();
}
