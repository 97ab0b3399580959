#include "channels/KirimDataAbsensiATT2008.h"

#include "channels/AttendanceTerminalKey.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/attendance/VendorUsers.h"
#include "platform/db/SqlQuery.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

const QString kAttendanceForm = QStringLiteral("fr_KirimDataAbsensiATT2008");

QString terminalSetting(const char* key, const QString& fallback)
{
    return ReadIniString(IniFileName, QStringLiteral("Configuration"), QString::fromLatin1(key), fallback);
}

const QStringList kStatusLabels = {
    QStringLiteral("Total administrator"), QStringLiteral("Total users"), QStringLiteral("Total FP"),
    QStringLiteral("Total Password"), QStringLiteral("Total manage record"), QStringLiteral("Total In and out record"),
    QStringLiteral("Nominal FP number"), QStringLiteral("Nominal user number"),
    QStringLiteral("Nominal In and out record number"), QStringLiteral("Remain FP number"),
    QStringLiteral("Remain user number"), QStringLiteral("Remain In and out record number")};

// A late day keeps its warning when selected: red text on the selection.
constexpr int kLateRole = Qt::UserRole + 1;
class LateRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(kLateRole).toBool())
            option->palette.setColor(QPalette::HighlightedText, Qt::red);
    }
};

}  // namespace

Tfr_KirimDataAbsensiATT2008::Tfr_KirimDataAbsensiATT2008(QWidget* parent) : Tfr_template(parent)
{
    fr_KirimDataAbsensiATT2008 = this;
    setObjectName(kAttendanceForm);
    setWindowTitle(QStringLiteral("Kirim Data Absensi Att2008"));
    setSizeGripEnabled(true);

    tgl1 = new QDateEdit(this);
    tgl1->setObjectName(QStringLiteral("tgl1"));
    tgl2 = new QDateEdit(this);
    tgl2->setObjectName(QStringLiteral("tgl2"));
    for (QDateEdit* d : {tgl1, tgl2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    cb_type_mesin = new QComboBox(this);
    cb_type_mesin->setObjectName(QStringLiteral("cb_type_mesin"));
    cb_type_mesin->addItems({QStringLiteral("LCD"), QStringLiteral("TFT")});
    // The terminal tells its type when it connects.
    cb_type_mesin->setEnabled(false);
    chk_skip_nik_kosong = new QCheckBox(QStringLiteral("Skip NIK Kosong"), this);
    chk_skip_nik_kosong->setObjectName(QStringLiteral("chk_skip_nik_kosong"));
    bt_connect = ScreenButton(this, "bt_connect", QStringLiteral("Connect"));
    bt_log = ScreenButton(this, "bt_log", QStringLiteral("Log"));
    bt_readuser = ScreenButton(this, "bt_readuser", QStringLiteral("User"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Send"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    user_id = new QLineEdit(QStringLiteral("0"), this);
    user_id->setObjectName(QStringLiteral("user_id"));
    user_id->setValidator(new QIntValidator(0, 99999999, user_id));
    sMemo1 = new QPlainTextEdit(this);
    sMemo1->setObjectName(QStringLiteral("sMemo1"));
    sMemo1->setReadOnly(true);
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();
    DBGrid1 = new QTableWidget(0, 6, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("User ID"), QStringLiteral("NIK"), QStringLiteral("Nama"),
                                        QStringLiteral("Tanggal"), QStringLiteral("Jam Masuk"), QStringLiteral("Jam Keluar")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setItemDelegate(new LateRowDelegate(DBGrid1));
    DBGrid1->setToolTip(QStringLiteral("Info :\nHuruf Tebal : Pulang > 2 Jam\n"
                                       "Baris Warna Merah / Maroon : Datang Terlambat / Pulang Lebih Cepat"));

    auto* filters = new QGridLayout;
    auto* period = new QHBoxLayout;
    period->addWidget(tgl1);
    period->addWidget(new QLabel(QStringLiteral("s/d"), this));
    period->addWidget(tgl2);
    period->addStretch(1);
    filters->addWidget(new QLabel(QStringLiteral("Periode Tanggal"), this), 0, 0);
    filters->addLayout(period, 0, 1);
    filters->addWidget(new QLabel(QStringLiteral("Type Mesin"), this), 1, 0);
    filters->addWidget(cb_type_mesin, 1, 1, Qt::AlignLeft);
    filters->addWidget(chk_skip_nik_kosong, 2, 1);
    filters->addWidget(new QLabel(QStringLiteral("Verifikasi User ID"), this), 3, 0);
    filters->addWidget(user_id, 3, 1, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {bt_connect, bt_log, bt_readuser, bt_save})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(bt_close);
    auto* body = new QHBoxLayout;
    body->addWidget(DBGrid1, 3);
    auto* logBox = new QVBoxLayout;
    logBox->addWidget(new QLabel(QStringLiteral("Log"), this));
    logBox->addWidget(sMemo1);
    body->addLayout(logBox, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addLayout(body, 1);
    layout->addWidget(sGauge1);
    layout->addLayout(buttons);

    connect(bt_connect, &QPushButton::clicked, this, &Tfr_KirimDataAbsensiATT2008::bt_connectClick);
    connect(bt_log, &QPushButton::clicked, this, &Tfr_KirimDataAbsensiATT2008::bt_logClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_KirimDataAbsensiATT2008::bt_saveClick);
    connect(bt_readuser, &QPushButton::clicked, this, &Tfr_KirimDataAbsensiATT2008::bt_readuserClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_KirimDataAbsensiATT2008::bt_closeClick);
    connect(user_id, &QLineEdit::editingFinished, this, &Tfr_KirimDataAbsensiATT2008::user_idExit);

    FormCreate();
    tgl1->setDate(attendance::downloadPeriodStart(SystemDate));
    tgl2->setDate(SystemDate);
    bt_readuser->setVisible(IsAdminUser(LoginUser));
    sMemo1->clear();
    setConnected(false);
}

Tfr_KirimDataAbsensiATT2008::~Tfr_KirimDataAbsensiATT2008()
{
    if (connected_)
        disconnectTerminal();
    if (fr_KirimDataAbsensiATT2008 == this)
        fr_KirimDataAbsensiATT2008 = nullptr;
}

void Tfr_KirimDataAbsensiATT2008::log(const QString& line) { sMemo1->appendPlainText(line); }

void Tfr_KirimDataAbsensiATT2008::setConnected(bool on)
{
    connected_ = on;
    bt_connect->setText(on ? QStringLiteral("Disconnect") : QStringLiteral("Connect"));
    for (QPushButton* b : {bt_save, bt_log, bt_readuser})
        b->setEnabled(on);
}

void Tfr_KirimDataAbsensiATT2008::bt_connectClick()
{
    if (connected_)
        disconnectTerminal();
    else
        connectTerminal();
}

void Tfr_KirimDataAbsensiATT2008::connectTerminal()
{
    const QString address = terminalSetting("Att2000Address", QStringLiteral("192.168.1.201"));
    const QString port = terminalSetting("Att2000port", QStringLiteral("4370"));
    const QString baud = terminalSetting("Att2000BautRate", QStringLiteral("115200"));
    const std::optional<int> key = TerminalCommKey();
    const QString file = terminalSetting("FileAbsensi", QDir::home().filePath(QStringLiteral("Att2008/att2000.mdb"))).trimmed();
    if (!QFileInfo::exists(file)) {
        ShowMsg(2, QStringLiteral("Database absensi tidak ada...!"));
        return;
    }
    QString error;
    const auto users = zatt::readVendorUsers(file, &error);
    if (!users) {
        ShowMsg(2, QStringLiteral("Database absensi tidak dapat dibaca : ") + error);
        return;
    }
    users_ = *users;

    const attendance::TerminalAddress where = attendance::terminalAddress(address, port, baud);
    driver_ = zatt::terminalDriverFactory() ? zatt::terminalDriverFactory()() : nullptr;
    if (!driver_) {
        // No driver of the device is installed on this workstation.
        log(QString::asprintf("! ConnectDevice ErrorNo.=%d", -1));
        log(QString());
        return;
    }
    machineNumber_ = where.machineNumber;
    if (key)
        driver_->setCommKey(*key);
    const bool ok = where.serial ? driver_->connectSerial(where.port, where.machineNumber, where.baudRate)
                                 : driver_->connectNet(where.host, where.port);
    if (!ok) {
        log(QString::asprintf("! ConnectDevice ErrorNo.=%d", driver_->lastError()));
        log(QString());
        driver_.reset();
        return;
    }
    driver_->onAttTransaction = [this](const zatt::ScanEvent& e) { attTransaction(e); };
    driver_->onEnrollFinger = [this](int n) { enrollFinger(n); };
    driver_->onVerify = [this](int id) { verifyEvent(id); };
    driver_->registerEvents(machineNumber_, 65535);
    log(QStringLiteral("Device Connected."));
    auto text = [&](const char* label, const char* failure, std::optional<QString> value) {
        if (value)
            log(QString::fromLatin1(label) + *value);
        else
            log(QString::asprintf(failure, driver_->lastError()));
    };
    text("Firmware Version: ", "! GetFirmwareVersion ErrorNo.=%d", driver_->firmwareVersion(machineNumber_));
    text("Serial Number: ", "! GetSerialNumber ErrorNo.=%d", driver_->serialNumber(machineNumber_));
    text("ProductCode: ", "! GetProductCode ErrorNo.=%d", driver_->productCode(machineNumber_));
    if (const auto t = driver_->deviceTime(machineNumber_))
        log(QString::asprintf("DeviceTime=%d-%d-%d %d:%d:%d", t->year, t->month, t->day, t->hour, t->minute, t->second));
    else
        log(QString::asprintf("! GetDeviceTime ErrorNo.=%d", driver_->lastError()));
    deviceId_ = driver_->deviceInfo(machineNumber_, 2).value_or(1);
    log(QStringLiteral("%1: %2").arg(QStringLiteral("Device ID")).arg(deviceId_));
    cb_type_mesin->setCurrentText(driver_->isTft(machineNumber_) ? QStringLiteral("TFT") : QStringLiteral("LCD"));
    log(cb_type_mesin->currentText());
    cb_type_mesin->setEnabled(false);
    for (int i = 1; i <= 12; ++i) {
        if (const auto v = driver_->deviceStatus(machineNumber_, i))
            log(QStringLiteral("%1: %2").arg(kStatusLabels[i - 1]).arg(*v));
        else
            log(QString::asprintf("! GetDeviceStatus(%d) ErrorNo.=%d", i, driver_->lastError()));
    }
    log(QString());
    setConnected(true);
}

void Tfr_KirimDataAbsensiATT2008::disconnectTerminal()
{
    if (driver_) {
        driver_->refreshData(machineNumber_);
        driver_->enableDevice(machineNumber_, true);
        driver_->disconnect();
        driver_.reset();
    }
    setConnected(false);
}

void Tfr_KirimDataAbsensiATT2008::bt_logClick()
{
    if (!connected_ || !driver_)
        return;
    if (!ShowMsg(3, QStringLiteral("Download Attlog sekarang ?")))
        return;
    driver_->enableDevice(machineNumber_, false);
    sGauge1->setRange(0, std::max(1, driver_->deviceStatus(machineNumber_, 6).value_or(0)));
    sGauge1->setValue(0);
    sGauge1->show();
    if (driver_->readAllRecords(machineNumber_)) {
        QVector<attendance::TerminalRecord> records;
        while (const auto r = driver_->nextRecord(machineNumber_, tft())) {
            const QDate day(r->year, r->month, r->day);
            const QTime time(r->hour, r->minute, tft() ? r->second : 0);
            if (day.isValid() && time.isValid())
                records.push_back({r->badgenumber, QDateTime(day, time)});
            sGauge1->setValue(std::min(sGauge1->maximum(), sGauge1->value() + 1));
        }
        days_ = attendance::dayList(records, users_, tgl1->date(), tgl2->date());
        log(QStringLiteral("Proses Done..."));
        showDays();
    } else {
        log(QString::asprintf("! ReadAllGLogData ErrorNo.=%d", driver_->lastError()));
    }
    driver_->enableDevice(machineNumber_, true);
    sGauge1->hide();
}

void Tfr_KirimDataAbsensiATT2008::showDays()
{
    DBGrid1->setRowCount(0);
    DBGrid1->setRowCount(int(days_.size()));
    const QColor maroon(0x80, 0, 0);
    // The session's stripes and selection colours, as on every list.
    const zgrid::GridLook look = SessionGridLook();
    zgrid::applySelectionColors(DBGrid1, look);
    for (int r = 0; r < days_.size(); ++r) {
        const attendance::AttendanceDay& d = days_[r];
        const QStringList cells = {d.badgenumber, d.nik, d.nama, d.tanggal.toString(QStringLiteral("dd/MM/yyyy")),
                                   d.masuk.toString(QStringLiteral("HH:mm:ss")), d.keluar.toString(QStringLiteral("HH:mm:ss"))};
        const attendance::DayMarks marks = attendance::dayMarks(d.masuk, d.keluar);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (marks.late) {
                // Maroon, or red on the striped rows.
                item->setBackground(look.striped(r) ? QColor(Qt::red) : maroon);
                item->setForeground(Qt::white);
                item->setData(kLateRole, true);
            } else if (look.striped(r)) {
                item->setBackground(look.oddBackground);
                item->setForeground(look.oddFont);
            }
            if (marks.longDay) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            DBGrid1->setItem(r, c, item);
        }
    }
}

void Tfr_KirimDataAbsensiATT2008::bt_saveClick()
{
    if (days_.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf tidak ada data...!"));
        return;
    }
    if (!chk_skip_nik_kosong->isChecked()) {
        const QStringList names = attendance::namesWithoutNik(days_);
        if (!names.isEmpty()) {
            ShowMsg(2, QStringLiteral("Maaf, masih ada data karyawan yang belum memiliki NIK, harap dilengkapi dahulu...!"));
            ShowMsg(2, QStringLiteral("User Name : ") + names.join(QStringLiteral(", ")));
            return;
        }
    }
    if (!ShowMsg(3, QStringLiteral("Kirim Data Absensi sekarang ?")))
        return;
    const std::optional<QString> hr = attendance::hrSchemaName(GetParam(QStringLiteral("ABSENSI_DB_HC"), QStringLiteral("hc2")));
    if (!hr) {
        ShowMsg(2, QStringLiteral("Nama database HC pada setting ABSENSI_DB_HC tidak valid...!"));
        return;
    }
    const QVector<attendance::AttendanceDay> lines = attendance::linesToSend(days_);
    zdb::SqlConnection& c = *MainConnection();
    // The days and the HR import stand or fall together: a failed import
    // leaves no half-handed-over rows behind, and a day sent again replaces
    // its times.
    zdb::RollbackOpenTransaction guard{c};
    QString failure;
    if (!c.startTransaction()) {
        failure = c.lastError().text();
    } else {
        zdb::SqlQuery insert(&c, StatementPrefix() +
                                     QStringLiteral("INSERT INTO %1.nik_import2 (nik, waktu_absensi, log_ke, flag_keluar, flag_masuk) "
                                                    "VALUES (:nik, :waktu, 1, :keluar, :masuk) ON DUPLICATE KEY UPDATE "
                                                    "waktu_absensi = VALUES(waktu_absensi), log_ke = VALUES(log_ke), "
                                                    "flag_masuk = VALUES(flag_masuk)")
                                         .arg(DbName));
        sGauge1->setRange(0, std::max(1, int(lines.size())));
        sGauge1->setValue(0);
        sGauge1->show();
        for (const attendance::AttendanceDay& d : lines) {
            for (const bool out : {false, true}) {
                insert.bindValue(QStringLiteral("nik"), d.nik);
                insert.bindValue(QStringLiteral("waktu"), QDateTime(d.tanggal, out ? d.keluar : d.masuk));
                insert.bindValue(QStringLiteral("keluar"), out ? 1 : 0);
                insert.bindValue(QStringLiteral("masuk"), out ? 0 : 1);
                if (!insert.exec()) {
                    failure = insert.errorText();
                    break;
                }
            }
            if (!failure.isEmpty())
                break;
            sGauge1->setValue(sGauge1->value() + 1);
        }
        if (failure.isEmpty()) {
            zdb::SqlQuery import(&c, StatementPrefix() +
                                         QStringLiteral("CALL `%1`.import_data_absensi_to_absensi_harian_karyawan(NULL, "
                                                        "`%1`.`get_tglAwal_Trans`(), :today)")
                                             .arg(*hr));
            import.bindValue(QStringLiteral("today"), SystemDate);
            if (!import.exec())
                failure = import.errorText();
        }
        if (failure.isEmpty() && !c.commit())
            failure = c.lastError().text();
    }
    sGauge1->hide();
    if (!failure.isEmpty()) {
        if (c.inTransaction())
            c.rollback();
        LogFailedStatement(QStringLiteral("Kirim Data Absensi ke ") + *hr, failure);
        ShowMsg(2, QStringLiteral("Proses Kirim Data Absensi gagal, tidak ada data yang terkirim : ") + failure);
        return;
    }
    ShowMsg(1, QStringLiteral("Proses Kirim Data Absensi telah Berhasil..."));
}

void Tfr_KirimDataAbsensiATT2008::bt_readuserClick()
{
    if (!connected_ || !driver_ || !IsAdminUser(LoginUser))
        return;
    if (!driver_->readAllUserIds(deviceId_)) {
        log(QString::asprintf("! ReadAllUserID ErrorNo.=%d", driver_->lastError()));
        return;
    }
    zdb::SqlQuery insert(MainConnection(),
                         StatementPrefix() +
                             QStringLiteral("INSERT INTO %1.absensi_karyawan (id, badgenumber, kode_kantor, nik, nama, finger1, "
                                            "finger2, finger3) VALUES (:id, :badge, :kantor, '', :nama, :f1, :f2, :f3) "
                                            "ON DUPLICATE KEY UPDATE kode_kantor = VALUES(kode_kantor), nama = VALUES(nama), "
                                            "finger1 = VALUES(finger1), finger2 = VALUES(finger2), finger3 = VALUES(finger3)")
                                 .arg(DbName));
    while (const auto u = driver_->nextUser(deviceId_, tft())) {
        QStringList fingers;
        for (int finger = 0; finger < 3; ++finger)
            fingers << driver_->fingerTemplate(deviceId_, u->badgenumber, finger).value_or(QString());
        log(QuotedStr(u->badgenumber) + QStringLiteral(", ") + QStringLiteral("''") + QStringLiteral(", ") + QuotedStr(u->name));
        insert.bindValue(QStringLiteral("id"), deviceId_);
        insert.bindValue(QStringLiteral("badge"), u->badgenumber);
        insert.bindValue(QStringLiteral("kantor"), LoginKodeKantor);
        insert.bindValue(QStringLiteral("nama"), u->name);
        insert.bindValue(QStringLiteral("f1"), fingers[0]);
        insert.bindValue(QStringLiteral("f2"), fingers[1]);
        insert.bindValue(QStringLiteral("f3"), fingers[2]);
        // One user at a time: a refused row is logged and the copy goes on.
        if (!insert.exec())
            LogFailedStatement(QStringLiteral("INSERT absensi_karyawan ") + u->badgenumber, insert.errorText());
    }
}

void Tfr_KirimDataAbsensiATT2008::attTransaction(const zatt::ScanEvent& e)
{
    const QString time = QStringLiteral("%1-%2-%3 %4:%5:%6")
                             .arg(e.year).arg(e.month).arg(e.day).arg(e.hour).arg(e.minute).arg(e.second);
    log(QStringLiteral("Scan FP=") + e.badgenumber + u'-' + QString::number(e.invalid) + u'-' + QString::number(e.state) +
        u'-' + QString::number(e.verifyMethod) + u'-' + u'\'' + time + u'\'');
}

void Tfr_KirimDataAbsensiATT2008::enrollFinger(int number)
{
    if (user_id->text().trimmed().isEmpty()) {
        log(QStringLiteral("User ID LCD Empty..."));
        return;
    }
    log(QStringLiteral("Scan LCD FP=") + QString::number(number));
    if (QString::number(number) == user_id->text().trimmed())
        log(QStringLiteral("Scan ID LCD OK =") + QString::number(number));
}

void Tfr_KirimDataAbsensiATT2008::verifyEvent(int id)
{
    if (user_id->text().trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("User ID Empty..."));
        return;
    }
    const QString padded = QStringLiteral("%1").arg(id, 5, 10, QLatin1Char('0'));
    log(QStringLiteral("Verifikasi FP=") + padded);
    const QString name = driver_ ? driver_->userName(machineNumber_, QString::number(id), tft()).value_or(QString()) : QString();
    if (driver_ && QString::number(id) == user_id->text().trimmed()) {
        log(QStringLiteral("Compare Verifikasi User ID=") + padded + QStringLiteral(" Nama=") + name + QStringLiteral("...OK"));
        driver_->feedback(9);
    } else if (driver_) {
        driver_->feedback(2);
    }
}

void Tfr_KirimDataAbsensiATT2008::user_idExit()
{
    if (connected_ && driver_)
        driver_->startVerify(user_id->text().trimmed().toInt());
}

void Tfr_KirimDataAbsensiATT2008::bt_closeClick() { close(); }

void Tfr_KirimDataAbsensiATT2008::closeEvent(QCloseEvent* e)
{
    if (connected_)
        disconnectTerminal();
    Tfr_template::closeEvent(e);
}
