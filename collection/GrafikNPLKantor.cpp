/*
 * Charts, for one year, the monthly percentage of outstanding that is not class 1, for one office,
 * a branch with its offices, or all offices together. OpenGrafikNPLKantor prepares the lists,
 * shows the form modally and deletes it afterwards. Office changes go through
 * cb_kantorGrafikClick, which settles the consolidation box, and all drawing ends in
 * combo_tahunChange. Lists are filled with signals blocked, so whoever fills them has to start the
 * drawing. Months without figures are kept apart from months at 0, both on the chart and in Bars.
 */
#include "collection/GrafikNPLKantor.h"

#include "collection/ChartSupport.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPainter>
#include <QStackedBarSeries>
#include <QBarSet>

namespace {

// Each name serves as SQL alias, result column, axis text and bar set label, and Bars finds its
// month by comparing that label. The index is the month number less 1.
const char* const kNplMonthColumns[] = {"Januari", "Pebruari", "Maret",     "April",   "Mei",      "Juni",
                                     "Juli",    "Agustus",  "September", "Oktober", "November", "Desember"};
const QString kNplChartGroups = QStringLiteral("IT;ACCOUNTING;PUSAT");
// The office code sits in Qt::UserRole, where addItem puts it; the branch code needs a role of its
// own beside it.
constexpr int kNplBranchRole = Qt::UserRole + 1;

bool nplChartPrivileged() { return IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, kNplChartGroups); }

}  // namespace

Tfr_GrafikNPLKantor::Tfr_GrafikNPLKantor(QWidget* parent) : Tfr_template(parent), MyQNPL(MainConnection()), MyQKodeKantor(MainConnection())
{
    setObjectName(QStringLiteral("fr_GrafikNPLKantor"));
    setWindowTitle(QStringLiteral("Grafik NPL Per Kantor"));
    setSizeGripEnabled(true);
    MyQNPL.setObjectName(QStringLiteral("MyQNPL"));
    MyQKodeKantor.setObjectName(QStringLiteral("MyQKodeKantor"));
    // One row adding up every office the condition admits: per month the
    // non-current share of the month's outstanding; a month without rows
    // divides by nothing and stays empty.
    QString months;
    // With 400 outstanding in February, 30 of it outside class 1, Pebruari becomes 100 * 30 / 400
    // = 7.50. A row whose kolek_bi is NULL fails the comparison and counts in the divisor only.
    for (int m = 1; m <= 12; ++m)
        months += QStringLiteral(", ROUND(100 * SUM(IF(sn.bulan=%1 AND kolek_bi <> 1,sn.baki_debet,0)) / SUM(IF(sn.bulan=%1,sn.baki_debet,0)),2) AS %2")
                      .arg(m)
                      .arg(QString::fromLatin1(kNplMonthColumns[m - 1]));
    MyQNPL.setSql(QStringLiteral("SELECT kk.nama_kantor%2 FROM %1.app_kode_kantor kk LEFT JOIN %1.status_npl sn ON sn.kode_kantor=kk.kode_kantor "
                                 "&WHERE &GROUPBY")
                      .arg(DbName, months));
    // The '*' row stands outside the macro, so it is listed under every condition, and it sorts
    // ahead of codes that begin with a digit or letter.
    MyQKodeKantor.setSql(QStringLiteral("SELECT * FROM (SELECT '*' AS kode_kantor, '' AS kode_cabang, '* - Konsolidasi' AS nama_kantor, "
                                        "'' AS nama_database UNION ALL SELECT kode_kantor, kode_cabang, CONCAT(kode_kantor,' - ',nama_kantor), "
                                        "nama_database FROM %1.app_kode_kantor &WHERE) o ORDER BY kode_kantor")
                             .arg(DbName));

    DBChart1 = collection::MakeChartView(this);
    combo_tahun = new QComboBox(this);
    combo_tahun->setObjectName(QStringLiteral("combo_tahun"));
    cb_kantorGrafik = new QComboBox(this);
    cb_kantorGrafik->setObjectName(QStringLiteral("cb_kantorGrafik"));
    cb_kantorGrafik->setMinimumWidth(220);
    cb_kantorGrafik->view()->setMinimumWidth(300);
    flg_konsolidasi = new QCheckBox(QStringLiteral("Konsolidasi Cabang/Kas"), this);
    flg_konsolidasi->setObjectName(QStringLiteral("flg_konsolidasi"));
    flg_konsolidasi->setToolTip(QStringLiteral("Jika Pusat Konsolidasi dengan Cabang, Jika Cabang Konsolidasi dengan Kas"));
    flg_konsolidasi->setEnabled(false);
    bt_print = ScreenButton(this, "bt_print", QStringLiteral("&Print"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    collection::ArrangeChartScreen(this, DBChart1,
                                   {new QLabel(QStringLiteral("Periode Tahun"), this), combo_tahun, new QLabel(QStringLiteral("Kode Kantor"), this),
                                    cb_kantorGrafik, flg_konsolidasi},
                                   {bt_print, bt_close});
    connect(combo_tahun, &QComboBox::currentIndexChanged, this, &Tfr_GrafikNPLKantor::combo_tahunChange);
    connect(flg_konsolidasi, &QCheckBox::clicked, this, &Tfr_GrafikNPLKantor::combo_tahunChange);
    connect(cb_kantorGrafik, &QComboBox::activated, this, &Tfr_GrafikNPLKantor::cb_kantorGrafikClick);
    connect(bt_print, &QPushButton::clicked, this, &Tfr_GrafikNPLKantor::bt_printClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    // Has to follow the creation of the combo boxes and queries, since FormCreate fills the office
    // list.
    FormCreate();
    fr_GrafikNPLKantor = this;
}

Tfr_GrafikNPLKantor::~Tfr_GrafikNPLKantor()
{
    if (fr_GrafikNPLKantor == this)
        fr_GrafikNPLKantor = nullptr;
}

void Tfr_GrafikNPLKantor::FormCreate()
{
    Tfr_template::FormCreate();
    // An empty condition lists all offices; other users get those of their login branch.
    OpenOfficeList(nplChartPrivileged() ? QString() : QStringLiteral("WHERE kode_cabang=") + QuotedStr(LoginKodeCabang));
    SetOffice(LoginKodeCabang);
}

void Tfr_GrafikNPLKantor::FormActivate()
{
    Tfr_template::FormActivate();
    // Redraws on activation with whatever year and office are chosen by then.
    combo_tahunChange();
}

QString Tfr_GrafikNPLKantor::chosenOffice() const { return cb_kantorGrafik->currentData().toString().trimmed(); }

void Tfr_GrafikNPLKantor::OpenOfficeList(const QString& where)
{
    // Read before the clear below, which would lose the choice.
    const QString office = chosenOffice();
    const QSignalBlocker block(cb_kantorGrafik);
    cb_kantorGrafik->clear();
    MyQKodeKantor.setMacro(QStringLiteral("WHERE"), where);
    // The list is already cleared here, so a failed query leaves it empty and no office chosen.
    if (!MyQKodeKantor.open()) {
        ShowMsg(2, MyQKodeKantor.errorText());
        return;
    }
    for (MyQKodeKantor.first(); !MyQKodeKantor.eof(); MyQKodeKantor.next()) {
        cb_kantorGrafik->addItem(MyQKodeKantor.text(QStringLiteral("nama_kantor")), MyQKodeKantor.text(QStringLiteral("kode_kantor")));
        // The row just added is the last one, hence count() - 1.
        cb_kantorGrafik->setItemData(cb_kantorGrafik->count() - 1, MyQKodeKantor.text(QStringLiteral("kode_cabang")), kNplBranchRole);
    }
    // Only an office the new list offers stays chosen: the one chosen at
    // creation (the user's own branch) is no office of another branch's list.
    if (const int at = cb_kantorGrafik->findData(office); at >= 0)
        cb_kantorGrafik->setCurrentIndex(at);
}

void Tfr_GrafikNPLKantor::SetOffice(const QString& office)
{
    // Without signals no chart is drawn here; the caller does that once the year is set as well.
    const QSignalBlocker block(cb_kantorGrafik);
    collection::ChooseOffice(cb_kantorGrafik, office);
}

void Tfr_GrafikNPLKantor::cb_kantorGrafikClick()
{
    const QString office = chosenOffice();
    // An office counts as a branch when its stored branch code is its own code: '001' under '001'
    // does, '002' under '001' does not.
    const bool branch = office != u"*" && !office.isEmpty() && cb_kantorGrafik->currentData(kNplBranchRole).toString().trimmed() == office;
    flg_konsolidasi->setEnabled(branch);
    // Disabling alone is not enough, because combo_tahunChange reads the check mark even from a
    // disabled box.
    if (!branch)
        flg_konsolidasi->setChecked(false);
    // setChecked does not emit clicked, so the chart is drawn once, by this call.
    combo_tahunChange();
}

void Tfr_GrafikNPLKantor::combo_tahunChange()
{
    const QString office = chosenOffice();
    const QString year = QString::number(combo_tahun->currentText().toInt());
    QString where;
    // Only "*" lifts the office condition. An empty choice is compared as an empty code, not
    // treated as all offices.
    if (office != u"*") {
        where = flg_konsolidasi->isChecked()
            ? QStringLiteral("WHERE kk.kode_kantor in (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = %2)").arg(DbName, QuotedStr(office))
            : QStringLiteral("WHERE kk.kode_kantor=") + QuotedStr(office);
    }
    where += (where.isEmpty() ? QStringLiteral("WHERE sn.tahun=") : QStringLiteral(" AND sn.tahun=")) + year;
    MyQNPL.setMacro(QStringLiteral("WHERE"), where);
    // Left empty on purpose of the sums: without grouping, all admitted offices fall into one row.
    MyQNPL.setMacro(QStringLiteral("GROUPBY"), QString());

    QChart* chart = DBChart1->chart();
    collection::ClearChart(chart, QStringLiteral("Grafik NPL ") + cb_kantorGrafik->currentText() + QStringLiteral(" Tahun ") + year);
    if (!MyQNPL.open()) {
        ShowMsg(2, MyQNPL.errorText());
        return;
    }
    // A set per month, so that each bar has its own colour and a month
    // without figures has no bar at all (not one of height 0). The value
    // of a month stands under its name: the series draws no mark on a bar
    // of height 0, and a month at 0 has figures all the same.
    auto* series = new QStackedBarSeries;
    series->setName(QStringLiteral("Grafik Batang 3D"));
    QStringList months;
    for (int m = 0; m < 12; ++m) {
        const QString column = QString::fromLatin1(kNplMonthColumns[m]);
        // Testing eof first avoids reading a column when there is no row. The month keeps its
        // place on the axis, without a percentage or a set.
        if (MyQNPL.eof() || MyQNPL.isNull(column)) {
            months << column;
            continue;
        }
        const double ratio = MyQNPL.number(column);
        months << column + QStringLiteral("<br>") + QString::number(ratio, 'f', 2) + QStringLiteral(" %");
        auto* set = new QBarSet(column);
        // Each set carries twelve values so that its one figure lands on its own month: March (m =
        // 2) is 0, 0, ratio and nine more zeros. Stacking lets the zeros take no room, so each bar
        // keeps the full width of its category.
        for (int at = 0; at < 12; ++at)
            *set << (at == m ? ratio : 0.0);
        series->append(set);
    }
    // It would only list the month names that already stand on the axis.
    chart->legend()->setVisible(false);
    collection::AddPercentBars(chart, series, months);
}

QString Tfr_GrafikNPLKantor::ChartTitle() const { return DBChart1->chart()->title(); }

QList<std::optional<double>> Tfr_GrafikNPLKantor::Bars() const
{
    // Starts as twelve empty values. A month at 0 has a set and returns 0.0, while a month without
    // figures stays empty.
    QList<std::optional<double>> out(12);
    const auto series = DBChart1->chart()->series();
    if (series.isEmpty())
        return out;
    for (const QBarSet* set : static_cast<QStackedBarSeries*>(series.first())->barSets()) {
        // Matched by label, not by position, because skipped months have no set: without January,
        // the first set is Pebruari and belongs at index 1.
        for (int m = 0; m < 12; ++m)
            if (set->label() == QLatin1String(kNplMonthColumns[m]))
                out[m] = set->at(m);
    }
    return out;
}

void Tfr_GrafikNPLKantor::bt_printClick() { collection::PrintChart(DBChart1, Printer); }

void OpenGrafikNPLKantor(const QString& office, const QDate& businessDate, QWidget* owner)
{
    // A form that is already open is reused; otherwise the constructor makes one and enters it in
    // the global pointer.
    Tfr_GrafikNPLKantor* f = fr_GrafikNPLKantor ? fr_GrafikNPLKantor : new Tfr_GrafikNPLKantor(owner);
    // Replaces the list FormCreate built for the login branch with that of the office handed over.
    if (!nplChartPrivileged())
        f->OpenOfficeList(QStringLiteral("WHERE kode_cabang=") + QuotedStr(office));
    {
        // Filling the years would otherwise draw a chart before the office is set.
        const QSignalBlocker block(f->combo_tahun);
        collection::FillChartYears(f->combo_tahun, DbName + QStringLiteral(".status_npl"), businessDate.year());
    }
    // Must come after the list is rebuilt, and before the click handler, which reads the chosen
    // office to set the box and draw.
    f->SetOffice(office);
    f->cb_kantorGrafikClick();
    ExecModal(*f);
    // The destructor also clears the global pointer, so the next call builds a new form.
    delete f;
}
