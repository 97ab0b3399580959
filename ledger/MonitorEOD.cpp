#include "ledger/MonitorEOD.h"

#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "security/AuthoriserList.h"
#include "core/pickers/GridSettings.h"
#include "core/MenuCommands.h"

#include <memory>
#include "ledger/rules/EodRules.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace ledger::rules;

Tfr_MonitorEOD::Tfr_MonitorEOD(QWidget* parent) : Tfr_template(parent), MyQEOD(MainConnection())
{
    setObjectName(QStringLiteral("fr_MonitorEOD"));
    setWindowTitle(QStringLiteral("Monitor EOD"));
    setSizeGripEnabled(true);
    MyQEOD.setObjectName(QStringLiteral("MyQEOD"));

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQEOD);
    DBGrid1->setColumns({{QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")},
                         {QStringLiteral("nama_kantor"), QStringLiteral("Nama Kantor")},
                         {QStringLiteral("value"), QStringLiteral("Tanggal Terakhir EOD")}});
    DBGrid1->setColumnWidth(0, 90);
    DBGrid1->setColumnWidth(1, 260);
    DBGrid1->setColumnWidth(2, 150);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::InMemory);
    DBGrid1->queryModel()->setRowColors([this](int row) -> std::optional<zgrid::QueryModel::RowColors> {
        if (!RowLate(row))
            return std::nullopt;
        return zgrid::QueryModel::RowColors{QColor(Qt::red), QColor(Qt::white)};
    });

    lb_belum_eod = new QLabel(this);
    lb_belum_eod->setObjectName(QStringLiteral("lb_belum_eod"));
    lb_sudah_eod = new QLabel(this);
    lb_sudah_eod->setObjectName(QStringLiteral("lb_sudah_eod"));
    bt_refresh = MakeFormButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_report = MakeFormButton(this, "bt_report", QStringLiteral("Report EOD"));
    bt_close = MakeFormButton(this, "bt_close", QStringLiteral("Close"));
    auto* counters = new QHBoxLayout;
    counters->addWidget(lb_belum_eod);
    counters->addStretch(1);
    counters->addWidget(lb_sudah_eod);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_refresh);
    buttons->addWidget(bt_report);
    buttons->addStretch(1);
    buttons->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(counters);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(560, 480);

    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_MonitorEOD::bt_refreshClick);
    connect(bt_report, &QPushButton::clicked, this, &Tfr_MonitorEOD::bt_reportClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_MonitorEOD::bt_closeClick);
    FormCreate();
    fr_MonitorEOD = this;
}

Tfr_MonitorEOD::~Tfr_MonitorEOD()
{
    if (fr_MonitorEOD == this)
        fr_MonitorEOD = nullptr;
}

void Tfr_MonitorEOD::FormCreate()
{
    Tfr_template::FormCreate();
    if (!DBGrid1)
        return;  // the base constructor's call, before the controls exist
    DBGrid1->setLook(SessionGridLook());
    try {
        bool ok = false;
        const int n = GetParam(QStringLiteral("PANJANG_KODE_KANTOR"), QStringLiteral("2")).trimmed().toInt(&ok);
        officeCodeLength_ = ok && n > 0 ? n : 2;
        holidayRun_ = ledger::rules::HolidayRun(QDate::currentDate(), IsHoliday);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    MyQEOD.setSql(QStringLiteral("SELECT k.kode_kantor, k.nama_kantor, p.`value` FROM %1.app_kode_kantor k "
                                 "JOIN %1.parameter p ON p.id IN (SELECT CONCAT('SYS_TANGGAL_TUTUP_TRANSAKSI', kode_cabang) "
                                 "FROM %1.app_kode_kantor) AND k.kode_kantor = RIGHT(p.id, %2) ORDER BY k.kode_kantor")
                      .arg(DbName, QString::number(officeCodeLength_)));
    bt_refreshClick();
}

bool Tfr_MonitorEOD::RowLate(int row) const
{
    if (row < 0 || row >= MyQEOD.rowCount())
        return false;
    const QDate expected = MonitorPaintDate(QDate::currentDate(), holidayRun_);
    return MyQEOD.value(row, MyQEOD.fieldIndex(QStringLiteral("value"))).toString() != ClosingDateText(expected);
}

void Tfr_MonitorEOD::bt_refreshClick()
{
    if (!MyQEOD.open()) {
        ShowMsg(2, MyQEOD.errorText());
        return;
    }
    sudahEod_ = belumEod_ = 0;
    try {
        const QDate serverToday =
            QDate::fromString(GetSQLValue(QStringLiteral("SELECT CURDATE() AS hasil")), QStringLiteral("yyyy-MM-dd"));
        const QString expected = ClosingDateText(MonitorCounterDate(serverToday, QDate::currentDate(), holidayRun_));
        for (MyQEOD.first(); !MyQEOD.eof(); MyQEOD.next())
            ++(MyQEOD.text(QStringLiteral("value")) == expected ? sudahEod_ : belumEod_);
        MyQEOD.first();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    lb_sudah_eod->setText(QStringLiteral("Done EOD ") + QString::number(sudahEod_));
    lb_belum_eod->setText(QStringLiteral("Not EOD ") + QString::number(belumEod_));
}

void Tfr_MonitorEOD::bt_reportClick()
{
    // The closing log report belongs to the reports, above this area: it
    // is opened through its registered command.
    const MenuCommand* command = FindMenuCommand(QStringLiteral("Mfr_LapTutupHari"));
    if (!command || !command->create)
        return;
    std::unique_ptr<QDialog> report(command->create(this));
    ExecModal(*report);
}

void Tfr_MonitorEOD::bt_closeClick() { reject(); }
