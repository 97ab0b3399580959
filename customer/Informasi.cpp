/*
 * Shows how many customers are active, in total and for three products, with the oldest and newest
 * person of each group. The Proses button reads the figures into info_, writes them as lines into
 * the memo, builds the chart statement from those same counts and has fillChart draw the result.
 * ChartBars reads the drawn bars back from the chart. Database errors end in a message on the
 * screen.
 */
#include "customer/Informasi.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {

// One row of an edge statement: nasabah_id, nama_nasabah, alamat, tgl_masuk.
custrules::ActivePerson personOf(const QString& sql)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql);
    q.openOrThrow();
    // A group without members gives no row; the person then comes back default-made instead of
    // being read from a missing row.
    if (q.isEmpty())
        return {};
    return {q.text(QStringLiteral("nasabah_id")), q.text(QStringLiteral("nama_nasabah")), q.text(QStringLiteral("alamat")),
            q.text(QStringLiteral("tgl_masuk"))};
}

}  // namespace

Tfr_Informasi::Tfr_Informasi(QWidget* parent) : Tfr_template(parent), MySQLQuery2(MainConnection())
{
    setObjectName(QStringLiteral("fr_Informasi"));
    setWindowTitle(QStringLiteral("Informasi Nasabah Aktif"));
    setSizeGripEnabled(true);
    MySQLQuery2.setObjectName(QStringLiteral("MySQLQuery2"));
    sMemo1 = new QPlainTextEdit(this);
    sMemo1->setObjectName(QStringLiteral("sMemo1"));
    sMemo1->setReadOnly(true);
    sMemo1->setMinimumWidth(360);
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Informasi Nasabah Aktif"));
    chart->legend()->hide();
    Chart1 = new QChartView(chart, this);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setRenderHint(QPainter::Antialiasing);
    bt_proses = ScreenButton(this, "bt_proses", QStringLiteral("Proses"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    auto* body = new QHBoxLayout;
    body->addWidget(sMemo1, 2);
    body->addWidget(Chart1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(ButtonRow({bt_proses, bt_close}));
    resize(1000, 600);
    connect(bt_proses, &QPushButton::clicked, this, &Tfr_Informasi::bt_prosesClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    // Runs after the controls and connections exist, so the base form's set-up finds them in
    // place.
    FormCreate();
    fr_Informasi = this;
}

Tfr_Informasi::~Tfr_Informasi()
{
    // If a newer dialog has already taken over the global pointer, destroying this one must not
    // clear it.
    if (fr_Informasi == this)
        fr_Informasi = nullptr;
}

custrules::ActiveCustomerInfo Tfr_Informasi::ReadActiveCustomersPerFigure()
{
    using custrules::ActiveProduct;
    custrules::ActiveCustomerInfo info;
    info.customers.count = GetSQLValue(custrules::ActiveCustomerCountSql(DbName)).toLongLong();
    info.customers.oldest = personOf(custrules::ActiveCustomerEdgeSql(DbName, false));
    info.customers.newest = personOf(custrules::ActiveCustomerEdgeSql(DbName, true));
    // The loop index is both the ActiveProduct value and the place in products, so the enum's
    // order fixes which entry a product fills. With the customers' three figures this makes twelve
    // reads, against one grouped statement in ReadActiveCustomers.
    for (int p = 0; p < 3; ++p) {
        const auto product = static_cast<ActiveProduct>(p);
        info.products[p].count = GetSQLValue(custrules::ActiveAccountCountSql(product, DbName)).toLongLong();
        info.products[p].oldest = personOf(custrules::ActiveAccountEdgeSql(product, DbName, false));
        info.products[p].newest = personOf(custrules::ActiveAccountEdgeSql(product, DbName, true));
    }
    return info;
}

custrules::ActiveCustomerInfo Tfr_Informasi::ReadActiveCustomers()
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + custrules::ActiveCustomersGroupedSql(DbName));
    q.openOrThrow();
    custrules::ActiveCustomerInfo info;
    for (q.first(); !q.eof(); q.next()) {
        const int group = q.integer(QStringLiteral("grup"));
        // Group 0 is the customers as a whole; 1 to 3 are the products, so grup 2 fills
        // products[1]. The statement must return no other number, since the value is used as an
        // index unchecked. A group without a row keeps its initial values.
        custrules::ActiveGroup& g = group == 0 ? info.customers : info.products[group - 1];
        g.count = q.int64(QStringLiteral("jumlah"));
        // Both persons come from the same row, told apart by column prefix: tua_nasabah_id belongs
        // to the oldest, muda_nasabah_id to the newest. The pairs hold pointers, so the assignment
        // writes straight into g.
        for (const auto& [prefix, person] : {std::pair{QStringLiteral("tua_"), &g.oldest}, std::pair{QStringLiteral("muda_"), &g.newest}})
            *person = {q.text(prefix + QStringLiteral("nasabah_id")), q.text(prefix + QStringLiteral("nama_nasabah")),
                       q.text(prefix + QStringLiteral("alamat")), q.text(prefix + QStringLiteral("tgl_masuk"))};
    }
    return info;
}

void Tfr_Informasi::bt_prosesClick()
{
    sMemo1->clear();
    try {
        // A failed read throws before the assignment, so info_ keeps the previous figures while
        // the memo stays empty.
        info_ = ReadActiveCustomers();
        sMemo1->setPlainText(custrules::ActiveCustomerLines(info_).join(u'\n'));
        // The bars are the counts just found: the accounts are not read a
        // second time, and the chart always agrees with the memo.
        MySQLQuery2.setSql(StatementPrefix() + custrules::ActiveChartSql(info_));
        // open() reports failure by its result, unlike openOrThrow in the readers, so it needs its
        // own message beside the catch.
        if (!MySQLQuery2.open()) {
            ShowMsg(2, MySQLQuery2.errorText());
            return;
        }
        fillChart();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_Informasi::fillChart()
{
    QChart* chart = Chart1->chart();
    // Old series and axes must go first, or a second Proses would add its bars and scales to the
    // earlier ones.
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis);
    auto* series = new QStackedBarSeries;
    auto* bars = new QBarSet(QStringLiteral("jumlah"));
    QStringList names;
    double highest = 0;
    for (int r = 0; r < MySQLQuery2.rowCount(); ++r) {
        // Name and count are added in the same pass, so bar i belongs to category i, which
        // ChartBars relies on. The names must differ, because the category axis drops duplicates
        // and later bars would shift against their labels.
        names << MySQLQuery2.value(r, MySQLQuery2.fieldIndex(QStringLiteral("Nama"))).toString();
        const double n = MySQLQuery2.value(r, MySQLQuery2.fieldIndex(QStringLiteral("jumlah"))).toDouble();
        *bars << n;
        highest = std::max(highest, n);
    }
    series->append(bars);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsCenter);
    // The series and each axis must be in the chart before attachAxis can join them, hence add
    // first and attach after.
    chart->addSeries(series);
    auto* categories = new QBarCategoryAxis;
    categories->append(names);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto* values = new QValueAxis;
    // Top and tick count come from one scale and must stay together. Ticks include both ends: a
    // top of 100 with 5 ticks puts labels at 0, 25, 50, 75 and 100, which "%d" can print exactly.
    const custrules::CountAxis scale = custrules::CountAxisFor(highest);
    values->setRange(0, static_cast<double>(scale.top));
    values->setTickCount(scale.ticks);
    values->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
}

QList<std::pair<QString, double>> Tfr_Informasi::ChartBars() const
{
    QList<std::pair<QString, double>> out;
    const auto series = Chart1->chart()->series();
    // Before the first successful Proses the chart has no series, and the list comes back empty.
    if (series.isEmpty())
        return out;
    // The cast holds because fillChart adds a QStackedBarSeries and removes what was there before.
    auto* bars = static_cast<QStackedBarSeries*>(series.first());
    auto* axis = qobject_cast<QBarCategoryAxis*>(Chart1->chart()->axes(Qt::Horizontal).value(0));
    if (bars->barSets().isEmpty() || !axis)
        return out;
    const QBarSet* set = bars->barSets().first();
    for (int i = 0; i < set->count(); ++i)
        out.append({axis->at(i), set->at(i)});
    return out;
}
