/*
 * Lists one month's collector rows for loans with a class above 1, adds up their totals, and opens
 * the customer's profile or the loan's history from a row. The constructor builds the widgets and
 * the statement and then calls FormCreate, which fills the filters and connects them. A filter
 * change or Refresh goes to bulanChange, which turns the filters into the statement's macros and
 * opens the query. The query's opened signal then calls afterRefresh, so the totals follow the
 * rows.
 */
#include "collection/KPIARC.h"

#include "collection/KpiScreenSupport.h"
#include "collection/rules/BucketRules.h"
#include "collection/rules/KpiRules.h"
#include "core/Messages.h"
#include "core/pickers/GridSettings.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

using zgrid::CellFormat;

Tfr_KPIARC::Tfr_KPIARC(QWidget* parent)
    : Tfr_template(parent), MyQKPIKolektor(MainConnection())
{
    setObjectName(QStringLiteral("fr_KPIARC"));
    setWindowTitle(QStringLiteral("Transaksi KPI Area Recovery Collection"));
    setSizeGripEnabled(true);
    MyQKPIKolektor.setObjectName(QStringLiteral("MyQKPIKolektor"));
    // %1 is filled in here with the database name, while the & macros stay in the text until
    // bulanChange sets them, so the query must not be opened before that. The left joins keep a
    // row whose collector or customer record is absent; the name columns are then NULL.
    MyQKPIKolektor.setSql(
        QStringLiteral("SELECT k3.no_rekening, k3.kode_group3, k3.bulan, k3.tahun, k3.kode_kantor, k3.nasabah_id, k3.baki_debet, "
                       "k3.tunggakan, k3.tagihan, k3.tgl_tagihan, k3.tunggakan_hari, k3.pembayaran, k3.tgl_bayar, k3.last_update, "
                       "k3.kolek_bi, k3.ft_angsuran, g3.deskripsi_group3, ns.nama_nasabah, ns.alamat "
                       "FROM &TABLE_KPI_KODE_GROUP3 k3 LEFT JOIN %1.kre_kode_group3 g3 ON g3.kode_group3 = k3.kode_group3 "
                       "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = k3.nasabah_id &WHERE &ORDER &LIMIT")
            .arg(DbName));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setPlaceholderText(QStringLiteral("Search"));
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    cb_bulan = new QComboBox(this);
    cb_bulan->setObjectName(QStringLiteral("cb_bulan"));
    cb_bulan->addItems(collection::rules::MonthCaptions());
    tahun = new QSpinBox(this);
    tahun->setObjectName(QStringLiteral("tahun"));
    tahun->setRange(2000, 2045);
    auto* filters = new QGridLayout;
    filters->addWidget(new QLabel(QStringLiteral("Area Kerja"), this), 0, 0);
    filters->addWidget(cb_kantor, 0, 1);
    filters->addWidget(new QLabel(QStringLiteral("Periode"), this), 0, 2);
    filters->addWidget(cb_bulan, 0, 3);
    filters->addWidget(tahun, 0, 4);
    filters->addWidget(new QLabel(QStringLiteral("Search"), this), 0, 5);
    filters->addWidget(Edit1, 0, 6);
    filters->setColumnStretch(7, 1);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQKPIKolektor);
    DBGrid1->setColumns(QVector<zgrid::GridColumn>{{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("deskripsi_group3"), QStringLiteral("Nama Kolektor")},
                         {QStringLiteral("kolek_bi"), QStringLiteral("Kolektibilitas")},
                         {QStringLiteral("ft_angsuran"), QStringLiteral("FT Angsuran")}}
                         + collection::CollectorRowColumns());
    DBGrid1->setSearchBox(Edit1);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    const collection::CollectionTotals sums = collection::MakeCollectionTotals(this);
    jml_rec = sums.jml_rec;
    jml_tagihan = sums.jml_tagihan;
    jml_pembayaran = sums.jml_pembayaran;
    cr_rasio = sums.cr_rasio;
    auto* totals = sums.row;
    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Refresh"));
    bt_info = ScreenButton(this, "bt_info", QStringLiteral("Informasi Nasabah"));
    MenuRiwayatKredit = ScreenButton(this, "MenuRiwayatKredit", QStringLiteral("Riwayat Kredit"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(totals);
    layout->addLayout(ButtonRow({bt_reset, bt_info, MenuRiwayatKredit, bt_keluar}));
    resize(1200, 700);

    connect(bt_reset, &QPushButton::clicked, this, &Tfr_KPIARC::bulanChange);
    connect(bt_info, &QPushButton::clicked, this, [this] { collection::ShowKpiCustomer(this, MyQKPIKolektor, DBGrid1, true); });
    connect(MenuRiwayatKredit, &QPushButton::clicked, this, [this] { collection::ShowKpiLoanHistory(this, MyQKPIKolektor, DBGrid1); });
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { collection::FindKpiRow(MyQKPIKolektor, DBGrid1, Edit1->text()); });
    connect(&MyQKPIKolektor, &zdb::SqlQuery::opened, this, &Tfr_KPIARC::afterRefresh);
    // Called last because it uses the grid, the combos and the query made above. Inside a
    // constructor the call runs this class's FormCreate, not an override of a further derived
    // class.
    FormCreate();
    fr_KPIARC = this;
}

void Tfr_KPIARC::FormCreate()
{
    Tfr_template::FormCreate();
    // Without a connection the method stops here: no offices are filled in, the filter signals
    // stay unconnected and nothing is loaded.
    if (!MainConnection() || !MainConnection()->isConnected())
        return;
    // bulanChange puts this text behind ORDER BY, so it has to be set before the first load at the
    // end of this method. Column 0 is the account number, the column the text sorts by.
    DBGrid1->setOrderText(QStringLiteral("no_rekening DESC"));
    DBGrid1->setSortColumn(0);
    collection::KpiOfficeList offices;
    offices.starText = QStringLiteral("* - Semua Area");
    offices.byBranch = true;
    collection::FillKpiOffices(cb_kantor, offices);
    try {
        // Trimmed because bulanChange tests the area with isEmpty(): an area of blanks counts as
        // none.
        userArea_ = GetUserArea(LoginUser).trimmed();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    {
        const QSignalBlocker b1(cb_bulan), b2(tahun);
        // The list is zero-based, so a system date in March (3) selects index 2; bulanChange adds
        // the 1 again.
        cb_bulan->setCurrentIndex(SystemDate.month() - 1);
        tahun->setValue(SystemDate.year());
    }
    // Connected after the presets, so that filling the controls does not start a load for each of
    // them; the call below loads the starting month once.
    connect(cb_kantor, &QComboBox::currentIndexChanged, this, &Tfr_KPIARC::bulanChange);
    connect(cb_bulan, &QComboBox::currentIndexChanged, this, &Tfr_KPIARC::bulanChange);
    connect(tahun, &QSpinBox::valueChanged, this, &Tfr_KPIARC::bulanChange);
    bulanChange();
}

void Tfr_KPIARC::bulanChange()
{
    const int m = cb_bulan->currentIndex() + 1;
    const int y = tahun->value();
    const QString office = cb_kantor->currentData().toString();
    WriteUserLog(objectName(), true,
                 QStringLiteral("KPI Kolektor Bulan ") + cb_bulan->currentText() + QStringLiteral(" tahun ") + QString::number(y)
                     + QStringLiteral(" Area Kerja ") + cb_kantor->currentText());
    MyQKPIKolektor.setMacro(QStringLiteral("TABLE_KPI_KODE_GROUP3"), DbReport + QStringLiteral(".`kpi_kode_group3`"));
    // Starts with AND, so it needs a condition in front of it; that is why the branch without an
    // office uses WHERE 1=1. The comparison leaves out class 1 and also rows whose class is NULL.
    const QString period = QStringLiteral(" AND (k3.bulan=%1) AND (k3.tahun=%2) AND (k3.kolek_bi > 1) ").arg(m).arg(y);
    QString where;
    if (office != u"*")
        where = QStringLiteral("WHERE k3.kode_kantor=") + QuotedStr(office) + period;
    else if (!userArea_.isEmpty())
        // "*" for a user with a work area: the offices of exactly that area.
        where = QStringLiteral("WHERE k3.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_area=%2) ")
                    .arg(DbName, QuotedStr(userArea_))
            + period;
    else
        where = QStringLiteral("WHERE 1=1 ") + period;
    // For office 001 in March 2024 the text reads WHERE k3.kode_kantor='001' AND (k3.bulan=3) AND
    // (k3.tahun=2024) AND (k3.kolek_bi > 1).
    MyQKPIKolektor.setMacro(QStringLiteral("WHERE"), where);
    MyQKPIKolektor.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + DBGrid1->orderText());
    // Left empty so that the whole month is read; afterRefresh takes its totals from this query.
    MyQKPIKolektor.setMacro(QStringLiteral("LIMIT"), QString());
    if (!MyQKPIKolektor.open())
        ShowMsg(2, MyQKPIKolektor.errorText());
}

void Tfr_KPIARC::afterRefresh()
{
    collection::ShowCollectionTotals(MyQKPIKolektor, jml_rec, jml_tagihan, jml_pembayaran, cr_rasio);
}
