/*
 * Charts how each office's outstanding divides into five percentage shares for one month of a
 * snapshot table. The constructor builds the SQL once with macros left open; RunChart fills them
 * from the combo boxes, runs the query and turns each result row into one group of bars. Open has
 * to come first, because it supplies the table name without which RunChart does nothing. A change
 * of office passes through cb_kantorGrafikClick, which settles the consolidation box before
 * drawing. Bars reads the figures back from the chart itself, not from the query.
 */
#include "collection/GrafikBucket.h"

#include "collection/ChartSupport.h"
#include "collection/rules/BucketRules.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QPainter>

using namespace collection::rules;

namespace {
// These names are both the aliases in the SQL and the columns RunChart reads. For the first four
// the index is also the bucket number compared in the SQL, and kShareCaptions must keep the same
// order.
const char* const kShareColumns[] = {"Bucket0", "Bucket1", "Bucket2", "Bucket3", "BucketNPL"};
const char* const kShareCaptions[] = {"Bucket 0", "Bucket 1", "Bucket 2", "Bucket 3", "Bucket NPL"};
}  // namespace

Tfr_GrafikBucket::Tfr_GrafikBucket(QWidget* parent) : Tfr_template(parent), MyQBZ(MainConnection()), MyQKodeAreaKerja(MainConnection())
{
    setObjectName(QStringLiteral("fr_GrafikBucket"));
    setWindowTitle(QStringLiteral("Grafik Bucket Per Kantor"));
    setSizeGripEnabled(true);
    MyQBZ.setObjectName(QStringLiteral("MyQBZ"));
    MyQKodeAreaKerja.setObjectName(QStringLiteral("MyQKodeAreaKerja"));
    // Per office, each part of the outstanding as a share of the office's
    // whole outstanding; every snapshot row of the month counts.
    QString shares;
    const QString bucket = ChartBucketSql(QStringLiteral("bz.kolek_bi"), QStringLiteral("bz.ft_pokok"), QStringLiteral("bz.ft_bunga"));
    // An office with 200 outstanding, 50 of it in class 1 and bucket 2, gets 100 * 50 / 200 =
    // 25.00 as Bucket2. A class-1 row whose bucket is none of 0 to 3 would count in the divisor
    // only, and the bars would then add up to less than 100.
    for (int i = 0; i < 4; ++i)
        shares += QStringLiteral("ROUND(100 * SUM(IF(bz.kolek_bi = 1 AND %1 = %2, bz.baki_debet, 0)) / SUM(bz.baki_debet), 2) AS %3, ")
                      .arg(bucket)
                      .arg(i)
                      .arg(QString::fromLatin1(kShareColumns[i]));
    shares += QStringLiteral("ROUND(100 * SUM(IF(bz.kolek_bi > 1, bz.baki_debet, 0)) / SUM(bz.baki_debet), 2) AS BucketNPL");
    // The inner select narrows the snapshot to office and month through WHERE2 before the outer
    // join and grouping; WHERE repeats the condition outside. The joins to nasabah and
    // kre_kode_group3 add no columns, but a duplicate key there would repeat loan rows and shift
    // the shares. Both arguments go into one arg call, so a percent sign inside the shares text is
    // not taken for a place marker.
    MyQBZ.setSql(QStringLiteral("SELECT kk.kode_kantor, MAX(kk.nama_kantor) AS nama_kantor, %2 FROM (SELECT k3.* FROM &TABLE_BUCKET_NOL k3 "
                                "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = k3.nasabah_id "
                                "LEFT JOIN %1.kre_kode_group3 g3 ON g3.kode_group3 = k3.kode_group3 &WHERE2) bz "
                                "LEFT JOIN %1.app_kode_kantor kk ON kk.kode_kantor = bz.kode_kantor &WHERE GROUP BY kk.kode_kantor")
                     .arg(DbName, shares));
    MyQKodeAreaKerja.setSql(OfficeListSql(DbName));

    DBChart1 = collection::MakeChartView(this);
    bulan = new QComboBox(this);
    bulan->setObjectName(QStringLiteral("bulan"));
    bulan->addItems(MonthCaptions());
    combo_tahun = new QComboBox(this);
    combo_tahun->setObjectName(QStringLiteral("combo_tahun"));
    LabelKodeKantor = new QLabel(QStringLiteral("Area Kerja"), this);
    LabelKodeKantor->setObjectName(QStringLiteral("LabelKodeKantor"));
    cb_kantorGrafik = new QComboBox(this);
    cb_kantorGrafik->setObjectName(QStringLiteral("cb_kantorGrafik"));
    cb_kantorGrafik->setMinimumWidth(260);
    flg_konsolidasi = new QCheckBox(QStringLiteral("Konsolidasi"), this);
    flg_konsolidasi->setObjectName(QStringLiteral("flg_konsolidasi"));
    // Stays off until cb_kantorGrafikClick finds that the chosen office is its own branch.
    flg_konsolidasi->setEnabled(false);
    bt_print = ScreenButton(this, "bt_print", QStringLiteral("&Print"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    collection::ArrangeChartScreen(this, DBChart1,
                                   {new QLabel(QStringLiteral("Periode Tahun"), this), bulan, combo_tahun, LabelKodeKantor, cb_kantorGrafik,
                                    flg_konsolidasi},
                                   {bt_print, bt_close});
    // Month and year react to changes made by code too, whereas clicked and activated below come
    // from the user only. Code that sets the office therefore has to call cb_kantorGrafikClick
    // itself.
    connect(bulan, &QComboBox::currentIndexChanged, this, &Tfr_GrafikBucket::RunChart);
    connect(combo_tahun, &QComboBox::currentIndexChanged, this, &Tfr_GrafikBucket::RunChart);
    connect(flg_konsolidasi, &QCheckBox::clicked, this, &Tfr_GrafikBucket::RunChart);
    connect(cb_kantorGrafik, &QComboBox::activated, this, &Tfr_GrafikBucket::cb_kantorGrafikClick);
    connect(bt_print, &QPushButton::clicked, this, &Tfr_GrafikBucket::bt_printClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
    fr_GrafikBucket = this;
}

Tfr_GrafikBucket::~Tfr_GrafikBucket()
{
    // A newer form may have taken over the global pointer; only the form it still points to may
    // clear it.
    if (fr_GrafikBucket == this)
        fr_GrafikBucket = nullptr;
}

QString Tfr_GrafikBucket::chosenOffice() const { return cb_kantorGrafik->currentData().toString().trimmed(); }

void Tfr_GrafikBucket::Open(const QString& office, bool privileged, int month, int year, const QString& table)
{
    table_ = table;
    // The blockers last until the function ends, so filling three lists does not start a query for
    // each half-set combination.
    const QSignalBlocker b1(bulan), b2(combo_tahun), b3(cb_kantorGrafik);
    try {
        // With the parameter at "YA", also its default here, the list holds only offices that are
        // their own branch, and a user without privilege is held to the login branch. Otherwise
        // such a user gets the offices of the branch handed over, and a privileged one gets them
        // all through an empty condition.
        const bool regulator = GetParam(QStringLiteral("SYS_STANDAR_OJK"), QStringLiteral("YA")) == u"YA";
        QString where;
        if (regulator) {
            LabelKodeKantor->setText(QStringLiteral("Kode Cabang"));
            where = privileged ? QStringLiteral("WHERE kode_kantor=kode_cabang")
                               : QStringLiteral("WHERE kode_kantor=kode_cabang AND kode_cabang=") + QuotedStr(LoginKodeCabang);
        } else if (!privileged) {
            where = QStringLiteral("WHERE kode_cabang=") + QuotedStr(office);
        }
        MyQKodeAreaKerja.setMacro(QStringLiteral("WHERE"), where);
        // Opened before the clear, so a query that fails leaves the former list in place.
        MyQKodeAreaKerja.openOrThrow();
        cb_kantorGrafik->clear();
        for (MyQKodeAreaKerja.first(); !MyQKodeAreaKerja.eof(); MyQKodeAreaKerja.next())
            cb_kantorGrafik->addItem(MyQKodeAreaKerja.text(QStringLiteral("nama_area_kerja")), MyQKodeAreaKerja.text(QStringLiteral("kode_area_kerja")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    collection::FillChartYears(combo_tahun, table_, year);
    // Months count from 1 and combo rows from 0: month 3 selects row 2, and RunChart adds the 1
    // back.
    bulan->setCurrentIndex(month - 1);
    // The handed-over office stays the chart's office even when the list
    // does not offer it (its text in the title is then empty).
    collection::ChooseOffice(cb_kantorGrafik, office);
    // The blocked combo boxes sent no signal, so this call sets the consolidation box and draws
    // the first chart.
    cb_kantorGrafikClick();
}

void Tfr_GrafikBucket::cb_kantorGrafikClick()
{
    const QString office = chosenOffice();
    if (office == u"*" || office.isEmpty()) {
        flg_konsolidasi->setChecked(false);
        flg_konsolidasi->setEnabled(false);
    } else {
        // Stays false when the lookup fails: the box is then switched off and unchecked, and the
        // chart still runs for the single office.
        bool headOffice = false;
        try {
            headOffice = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.app_kode_kantor WHERE kode_kantor=%2 AND kode_kantor=kode_cabang")
                                         .arg(DbName, QuotedStr(office)))
                             .toInt()
                > 0;
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
        }
        flg_konsolidasi->setEnabled(headOffice);
        if (!headOffice)
            flg_konsolidasi->setChecked(false);
    }
    RunChart();
}

void Tfr_GrafikBucket::RunChart()
{
    // Signals that arrive before Open has set the table end here.
    if (table_.isEmpty())
        return;
    const QString office = chosenOffice();
    const int m = bulan->currentIndex() + 1;
    // The round trip through a number lets only digits into the SQL; text that is no number
    // becomes 0.
    const QString y = QString::number(combo_tahun->currentText().toInt());
    // The same condition is built twice because the aliases differ: kk for the outer select, k3
    // for the inner one. A change to one must be made to the other. With "*" or no office, only
    // the period remains.
    QString where, where2;
    if (office != u"*" && !office.isEmpty()) {
        if (flg_konsolidasi->isChecked()) {
            // Consolidation for '001' takes in each office whose kode_cabang is '001', the branch
            // itself included.
            const QString sub = QStringLiteral(" in (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = %2)").arg(DbName, QuotedStr(office));
            where = QStringLiteral("WHERE kk.kode_kantor") + sub;
            where2 = QStringLiteral("WHERE k3.kode_kantor") + sub;
        } else {
            where = QStringLiteral("WHERE kk.kode_kantor=") + QuotedStr(office);
            where2 = QStringLiteral("WHERE k3.kode_kantor=") + QuotedStr(office);
        }
    }
    const QString period = QStringLiteral("bz.bulan=%1 AND bz.tahun=%2").arg(m).arg(y);
    const QString period2 = QStringLiteral("k3.bulan=%1 AND k3.tahun=%2").arg(m).arg(y);
    where += (where.isEmpty() ? QStringLiteral("WHERE ") : QStringLiteral(" AND ")) + period;
    where2 += (where2.isEmpty() ? QStringLiteral("WHERE ") : QStringLiteral(" AND ")) + period2;
    MyQBZ.setMacro(QStringLiteral("TABLE_BUCKET_NOL"), table_);
    MyQBZ.setMacro(QStringLiteral("WHERE"), where);
    MyQBZ.setMacro(QStringLiteral("WHERE2"), where2);
    QChart* chart = DBChart1->chart();
    // Done before the query runs, so that after a failure no bars of the former choice stand under
    // the new title.
    collection::ClearChart(chart, QStringLiteral("Grafik Bucket ") + cb_kantorGrafik->currentText() + QStringLiteral(" Per ")
                               + bulan->currentText() + u'-' + y);
    if (!MyQBZ.open()) {
        ShowMsg(2, MyQBZ.errorText());
        return;
    }
    auto* series = new QBarSeries;
    series->setName(QStringLiteral("Grafik Batang 3D"));
    QStringList offices;
    QList<QBarSet*> sets;
    for (const char* caption : kShareCaptions) {
        sets << new QBarSet(QString::fromLatin1(caption));
        // The series takes ownership of the set; the pointers kept in sets only serve the filling
        // below.
        series->append(sets.last());
    }
    // Each row adds one name and one value to all five sets, so position n means the same office
    // everywhere. Bars depends on this.
    for (MyQBZ.first(); !MyQBZ.eof(); MyQBZ.next()) {
        offices << MyQBZ.text(QStringLiteral("nama_kantor"));
        for (int i = 0; i < 5; ++i)
            *sets[i] << MyQBZ.number(QString::fromLatin1(kShareColumns[i]));
    }
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value %"));
    collection::AddPercentBars(chart, series, offices);
}

QString Tfr_GrafikBucket::ChartTitle() const { return DBChart1->chart()->title(); }

QList<std::pair<QString, QList<double>>> Tfr_GrafikBucket::Bars() const
{
    QList<std::pair<QString, QList<double>>> out;
    const auto series = DBChart1->chart()->series();
    if (series.isEmpty())
        return out;
    // The cast holds because RunChart puts a QBarSeries on this chart and nothing else here adds
    // another kind.
    auto* bars = static_cast<QBarSeries*>(series.first());
    // Without a horizontal axis value(0) is null, the cast stays null and the result is an empty
    // list.
    auto* axis = qobject_cast<QBarCategoryAxis*>(DBChart1->chart()->axes(Qt::Horizontal).value(0));
    if (!axis)
        return out;
    for (int o = 0; o < axis->count(); ++o) {
        QList<double> shares;
        for (const QBarSet* set : bars->barSets())
            shares << set->at(o);
        out.append({axis->at(o), shares});
    }
    return out;
}

void Tfr_GrafikBucket::bt_printClick() { collection::PrintChart(DBChart1, Printer); }
