/*
 * Shows a month's interest income and fees per loan account, both as a printed report and in a
 * grid inside the filter window. The two ways share one SELECT, kRows: the declaration uses it as
 * the main step, and bt_prosesClick binds it to the current filters and opens it on the window's
 * own query. The constructor presets month and year, then adds the button, the grid and the total
 * labels below the base's filters. The totals are added up in code from the rows of that query, so
 * they change with the button and not with a print.
 */
#include "reports/loan/LapPendapatanBunga.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/money/Amount.h"

#include <QComboBox>
#include <QGridLayout>
#include <QSpinBox>

namespace {

// The month-end snapshot of the month chosen, by office and account.
const char* const kRows =
    "SELECT kp.tgl_laporan, kp.no_rekening, kp.kode_kantor, kp.kode_unit, kp.nasabah_id, kp.kode_group2, kp.tgl_realisasi, "
    "ns.nama_nasabah, kp.bunga + kp.pbyd AS bunga, kp.accrual, kp.pengembalian, kp.provisi, kp.admin, kp.biaya_transaksi, kp.jumlah, "
    "kp.bunga + kp.pbyd + kp.accrual - kp.pengembalian AS pendapatan_bunga, kp.last_update, kk.nama_area_kerja, kg2.deskripsi_group2 "
    "FROM {DbReport}.kre_pendapatan kp LEFT JOIN {DbName}.nasabah ns ON ns.nasabah_id = kp.nasabah_id "
    "LEFT JOIN {DbName}.app_kode_kantor kk ON kk.kode_kantor = kp.kode_kantor "
    "LEFT JOIN {DbName}.kre_kode_group2 kg2 ON kg2.kode_group2 = kp.kode_group2 "
    "WHERE kp.tgl_laporan = LAST_DAY(CONCAT(:tahun, '-', :cb_bulan, '-01')){office} ORDER BY kp.kode_kantor, kp.no_rekening";

}  // namespace

const ReportDeclaration& Tfr_LapPendapatanBunga::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapPendapatanBunga");
        c.caption = QStringLiteral("Laporan Pendapatan Bunga");
        c.office = zreport::OfficeShape::D;
        c.star = zreport::StarMeans::WholeBank;
        c.narrowOffices = false;
        // There is no date range here; the SQL takes its month from the inputs cb_bulan and tahun
        // instead.
        c.dates = DateMode::None;
        c.outputs = Output::SharedPreview;
        c.noDataText = QStringLiteral("Data Masih Kosong !");
        ReportInput month = ChoiceInput("cb_bulan", "Tanggal",
                                        {QStringLiteral("Januari"), QStringLiteral("Februari"), QStringLiteral("Maret"),
                                         QStringLiteral("April"), QStringLiteral("Mei"), QStringLiteral("Juni"), QStringLiteral("Juli"),
                                         QStringLiteral("Agustus"), QStringLiteral("September"), QStringLiteral("Oktober"),
                                         QStringLiteral("November"), QStringLiteral("Desember")});
        // The values must be two-digit months because the SQL joins them into a date. June becomes
        // "06", and with 2024 the text 2024-06-01, from which LAST_DAY makes 30 June. Clearing
        // first keeps the twelve values in step with the twelve names.
        month.values.clear();
        for (int m = 1; m <= 12; ++m)
            month.values << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        ReportInput year;
        year.kind = ReportInput::Kind::Number;
        year.name = QStringLiteral("tahun");
        year.caption = QStringLiteral("Tahun");
        // The limits keep the year at four digits, as the joined date text needs.
        year.minimum = 1900;
        year.maximum = 9999;
        // Just a placeholder: the constructor replaces it with the year of SystemDate.
        year.defaultValue = QStringLiteral("2000");
        d.inputs = {month, year};
        d.title = QStringLiteral("Kode Kantor {office}");
        d.officeColumn = QStringLiteral("kp.kode_kantor");
        // Produces one row with the heading, such as "Per 29 Februari 2024" for month 02 of 2024.
        // It repeats the LAST_DAY expression of kRows, so both must change together or the heading
        // would name another day than the rows.
        ReportStep period{QStringLiteral("periode"),
                          QStringLiteral("SELECT CONCAT('Per ', DAY(d), ' ', ELT(MONTH(d), 'Januari', 'Februari', 'Maret', 'April', 'Mei', "
                                         "'Juni', 'Juli', 'Agustus', 'September', 'Oktober', 'November', 'Desember'), ' ', YEAR(d)) "
                                         "AS cPeriode FROM (SELECT LAST_DAY(CONCAT(:tahun, '-', :cb_bulan, '-01')) AS d) x")};
        period.parameters = true;
        d.steps = {period, {QStringLiteral("main"), QString::fromLatin1(kRows)}};
        d.templateFile = QStringLiteral("RptLapPendapatanBunga.zrpt");
        d.dataset = QStringLiteral("RvLapPendapatanBunga");
        return d;
    }();
    return d;
}

// The base is built first, from the declaration, so the inputs named there can be looked up in the
// body. The window's query works on the main connection.
Tfr_LapPendapatanBunga::Tfr_LapPendapatanBunga(QWidget* parent)
    : Tfr_DeclaredReport(Declaration(), parent), MyQPendapatan(MainConnection())
{
    // List positions start at 0 and months at 1, so June selects position 5, whose value is "06".
    if (auto* month = qobject_cast<QComboBox*>(input(QStringLiteral("cb_bulan"))))
        month->setCurrentIndex(SystemDate.month() - 1);
    if (auto* year = qobject_cast<QSpinBox*>(input(QStringLiteral("tahun"))))
        year->setValue(SystemDate.year());
    bt_proses = new QPushButton(QStringLiteral("Proses"), this);
    bt_proses->setObjectName(QStringLiteral("bt_proses"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The grid works on the member query itself, the same one that bt_prosesClick opens and walks
    // through.
    DBGrid1->setQuery(&MyQPendapatan);
    // The bunga column already includes pbyd, as kRows adds them. The income per account has no
    // column of its own; it equals bunga plus accrual less pengembalian, so 110, 5 and 15 make
    // 100.
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("bunga"), QStringLiteral("Bunga"), zgrid::CellFormat::Amount},
                         {QStringLiteral("accrual"), QStringLiteral("Accrual"), zgrid::CellFormat::Amount},
                         {QStringLiteral("pengembalian"), QStringLiteral("Pengembalian"), zgrid::CellFormat::Amount},
                         {QStringLiteral("provisi"), QStringLiteral("Provisi"), zgrid::CellFormat::Amount},
                         {QStringLiteral("admin"), QStringLiteral("Adm"), zgrid::CellFormat::Amount},
                         {QStringLiteral("biaya_transaksi"), QStringLiteral("Biaya Trans"), zgrid::CellFormat::Amount},
                         {QStringLiteral("kode_unit"), QStringLiteral("Kode Unit")}});
    ApplySessionLook(DBGrid1);
    // The labels start at "0" so that the totals read sensibly before the first click.
    auto label = [this](const char* name) {
        auto* l = new QLabel(QStringLiteral("0"), this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    jml_rec = label("jml_rec");
    jml_pendapatan = label("jml_pendapatan");
    jml_provisi = label("jml_provisi");
    jml_admin = label("jml_admin");
    jml_biaya = label("jml_biaya");
    // Continues after the rows the base has filled, so the added widgets do not cover its filters.
    // The counter must move on after each line.
    int row = nextFilterRow();
    filterGrid()->addWidget(bt_proses, row++, 1);
    filterGrid()->addWidget(DBGrid1, row++, 0, 1, 4);
    const QPair<const char*, QLabel*> totals[] = {{"Jumlah Record", jml_rec}, {"Total Pendapatan Bunga", jml_pendapatan},
                                                  {"Total Provisi", jml_provisi}, {"Total Admin", jml_admin},
                                                  {"Total Biaya Trans", jml_biaya}};
    for (const auto& [caption, l] : totals) {
        filterGrid()->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        // Caption and value share a row, so the counter advances with the second widget.
        filterGrid()->addWidget(l, row++, 1);
    }
    connect(bt_proses, &QPushButton::clicked, this, &Tfr_LapPendapatanBunga::bt_prosesClick);
    resize(760, 600);
    fr_LapPendapatanBunga = this;
}

Tfr_LapPendapatanBunga::~Tfr_LapPendapatanBunga()
{
    // Clears the pointer just when it still refers to this window, as a newer one may have
    // replaced it.
    if (fr_LapPendapatanBunga == this)
        fr_LapPendapatanBunga = nullptr;
}

// The month's rows in the grid and their totals: the records, the interest
// income (interest with its deferred part and accrual, less the reversals),
// the provision, administration and transaction fees.
void Tfr_LapPendapatanBunga::bt_prosesClick()
{
    QString fault;
    // Fills the placeholders of kRows from the current filters. Without a result, fault holds the
    // name that could not be resolved, and the message shows it.
    const std::optional<QString> sql = boundStatement(QString::fromLatin1(kRows), &fault);
    if (!sql) {
        ShowMsg(2, QStringLiteral("Laporan %1 tidak dapat disusun : %2 tidak dikenal").arg(windowTitle(), fault));
        return;
    }
    MyQPendapatan.setSql(*sql);
    // A failed open ends here, before the labels are written, so they keep their earlier figures.
    if (!MyQPendapatan.open()) {
        ShowMsg(2, MyQPendapatan.errorText());
        return;
    }
    Amount income, provision, admin, fees;
    for (MyQPendapatan.first(); !MyQPendapatan.eof(); MyQPendapatan.next()) {
        // Adds the figure computed by the SQL, so the formula for interest income stands in kRows
        // alone and the total agrees with the printed rows.
        income += MyQPendapatan.amount(QStringLiteral("pendapatan_bunga"));
        provision += MyQPendapatan.amount(QStringLiteral("provisi"));
        admin += MyQPendapatan.amount(QStringLiteral("admin"));
        fees += MyQPendapatan.amount(QStringLiteral("biaya_transaksi"));
    }
    // The loop leaves the query behind its last row; going back lets the grid start at the top.
    MyQPendapatan.first();
    // The English locale groups thousands with commas, whatever the system's settings: 1234
    // records show as 1,234.
    jml_rec->setText(QLocale(QLocale::English).toString(MyQPendapatan.rowCount()));
    jml_pendapatan->setText(income.toDisplay());
    jml_provisi->setText(provision.toDisplay());
    jml_admin->setText(admin.toDisplay());
    jml_biaya->setText(fees.toDisplay());
}
