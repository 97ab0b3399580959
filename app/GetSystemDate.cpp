#include "app/GetSystemDate.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "security/OtorisasiCetak.h"

#include <QHBoxLayout>
#include <optional>
#include <QVBoxLayout>

namespace {

const QString kYa = QStringLiteral("YA");
const QString kBackDateCaption = QStringLiteral("Permintaan Otorisasi Back Date System");

// Settings read with their defaults; the first reader of a missing key
// stores its default.
bool settingIsYes(const char* key, const QString& defaultValue)
{
    return GetParam(QString::fromLatin1(key), defaultValue).trimmed() == kYa;
}

// The keterangan of the date's hari_libur row; nullopt when it is no holiday.
std::optional<QString> holidayOf(const QDate& date)
{
    zdb::SqlQuery q(&dm_qln1->MyCon2, StatementPrefix()
                                          + QStringLiteral("SELECT keterangan FROM %1.hari_libur WHERE tgl=%2 LIMIT 1")
                                                .arg(DbAcc, SqlDate(date)));
    q.openOrThrow();
    if (q.isEmpty())
        return std::nullopt;
    return q.text(QStringLiteral("keterangan"));
}

QString osUser() { return WinUserName().trimmed().toUpper(); }

}  // namespace

Tfr_GetSystemDate::Tfr_GetSystemDate(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_GetSystemDate"));
    setWindowTitle(QStringLiteral("Tanggal System"));

    Label1 = new QLabel(QStringLiteral("Tanggal"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    tgl = new QDateEdit(this);
    tgl->setObjectName(QStringLiteral("tgl"));
    tgl->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl->setCalendarPopup(true);
    tgl->setToolTip(QStringLiteral("Tanggal"));
    Label1->setBuddy(tgl);
    ket_tgl = new QLabel(this);
    ket_tgl->setObjectName(QStringLiteral("ket_tgl"));
    ket_tgl->setAlignment(Qt::AlignCenter);
    ket_tgl->setWordWrap(true);
    ket_tgl->setMinimumHeight(ket_tgl->fontMetrics().lineSpacing() * 3);
    bt_ok = new QPushButton(QStringLiteral("OK"), this);
    bt_ok->setObjectName(QStringLiteral("bt_ok"));
    bt_ok->setDefault(true);
    bt_ok->setProperty("zEnterPresses", true);  // Enter from the date accepts it

    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(Label1);
    dateRow->addWidget(tgl, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bt_ok);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dateRow);
    layout->addWidget(ket_tgl);
    layout->addLayout(buttons);
    setMinimumWidth(300);

    connect(tgl, &QDateEdit::dateChanged, this, &Tfr_GetSystemDate::tglChange);
    connect(bt_ok, &QPushButton::clicked, this, &Tfr_GetSystemDate::bt_okClick);
    fr_GetSystemDate = this;
    FormCreate();
}

Tfr_GetSystemDate::~Tfr_GetSystemDate()
{
    if (fr_GetSystemDate == this)
        fr_GetSystemDate = nullptr;
}

void Tfr_GetSystemDate::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_ok)
        return;  // the base constructor's call, before the controls exist
    const QSignalBlocker quiet(tgl);
    tgl->setDate(QDate::currentDate());
    tglChange();
}

void Tfr_GetSystemDate::tglChange()
{
    const QDate d = tgl->date();
    QStringList lines{DayNameId(d), LongDateId(d)};
    if (d.dayOfWeek() == Qt::Saturday && !settingIsYes("SYS_TRANSAKSI_SABTU", kYa))
        lines << QStringLiteral("HARI SABTU LIBUR KERJA");
    if (d.dayOfWeek() == Qt::Sunday && !settingIsYes("SYS_TRANSAKSI_MINGGU", QStringLiteral("TIDAK")))
        lines << QStringLiteral("HARI MINGGU LIBUR KERJA");
    if (const auto holiday = holidayOf(d))
        lines << holiday->toUpper();
    ket_tgl->setText(lines.join(QStringLiteral("\n")));
}

SystemDateInput Tfr_GetSystemDate::readInput() const
{
    SystemDateInput in;
    in.chosen = tgl->date();
    in.saturdayWorks = settingIsYes("SYS_TRANSAKSI_SABTU", kYa);
    in.sundayWorks = settingIsYes("SYS_TRANSAKSI_MINGGU", QStringLiteral("TIDAK"));
    in.holidaysWork = settingIsYes("SYS_TRANSAKSI_HARI_LIBUR", QStringLiteral("TIDAK"));
    if (const auto holiday = holidayOf(in.chosen)) {
        in.isHoliday = true;
        in.holidayName = *holiday;
    }
    in.server = QDate::fromString(GetSQLValue(QStringLiteral("SELECT %1.get_tgl()").arg(DbName)).left(10),
                                  QStringLiteral("yyyy-MM-dd"));
    in.lastClosing = GetLastClosingDate(LoginKodeCabang);
    in.lastMonthClosing = GetLastMonthClosingDate(LoginKodeCabang);
    in.automaticMonthEnd = settingIsYes("SYS_AKTIF_EOM_OTOMATIS", QStringLiteral("TIDAK"));
    in.closingControl = settingIsYes("SYS_AKTIF_TUTUP_TRANSAKSI", QString());
    return in;
}

void Tfr_GetSystemDate::bt_okClick()
{
    bt_ok->setFocus();
    const SystemDateInput in = readInput();
    const SystemDateDecision decision = DecideSystemDate(in);
    BackDateMode = false;
    switch (decision.verdict) {
    case SystemDateVerdict::Saturday:
    case SystemDateVerdict::Sunday:
    case SystemDateVerdict::Holiday:
    case SystemDateVerdict::BeyondPeriod:
        ShowMsg(2, decision.message);
        return;
    case SystemDateVerdict::MonthEndPending:
        ShowMsg(2, decision.message);
        WriteUserLog(objectName(), true, decision.logLine);
        BackDateMode = true;
        return;
    case SystemDateVerdict::NeedsBackDateApproval:
        ShowMsg(2, decision.message);
        if (approveBackDate(in.chosen, in.lastClosing))
            acceptDate(in.chosen, false);
        return;
    case SystemDateVerdict::AcceptedBeforeEod:
        ShowMsg(2, decision.message);
        WriteUserLog(objectName(), true, decision.logLine);
        acceptDate(in.chosen, true);
        return;
    case SystemDateVerdict::Accepted:
        acceptDate(in.chosen, true);
        return;
    }
}

bool Tfr_GetSystemDate::approveBackDate(const QDate& chosen, const QDate& lastClosing)
{
    BackDateApproverId = QStringLiteral("0");
    Tfr_OtorisasiCetak request(this);
    CetakNominal = Amount();
    CetakTob = QStringLiteral("O");
    CetakBackDateLogin = true;  // only the authorisers of back-dated logins
    CetakModul = QStringLiteral("BACK_DATE_LOGIN");
    request.setWindowTitle(kBackDateCaption);
    request.Label2->setText(QStringLiteral("Alasan Back Date"));
    request.alasan->setToolTip(QStringLiteral("Alasan Back Date"));
    CetakSubject = QStringLiteral("Back Date Tanggal ") + LongDateId(chosen);
    CetakPesan = QStringList{QStringLiteral("Transaksi=") + kBackDateCaption,
                             QStringLiteral("Tanggal System=") + LongDateId(lastClosing.addDays(1)),
                             QStringLiteral("Tanggal Back Date=") + LongDateId(chosen),
                             QStringLiteral("Kantor=") + GetOfficeName(LoginKodeKantor),
                             QStringLiteral("Nama User=") + LoginUser.toUpper()}
                     .join(QStringLiteral("\r\n"));
    ExecModal(request);
    if (request.Tag() != 2)
        return false;
    BackDateApproverId = CetakUserId;
    BackDateMode = true;
    WriteUserLog(objectName(), true,
                 QStringLiteral("Login Otorisasi Koreksi Transaksi Tgl System ") + LongDateId(chosen)
                     + QStringLiteral("User ID Otorisator ") + BackDateApproverId);
    return true;
}

void Tfr_GetSystemDate::acceptDate(const QDate& chosen, bool withLog)
{
    if (withLog)
        WriteUserLog(objectName(), true,
                     QStringLiteral("Login Tgl System Sukses : ") + LoginUser + QStringLiteral(" Tgl System : ") + LongDateId(chosen)
                         + QStringLiteral(" IP : ") + GetLocalIP() + QStringLiteral(" OS User : ") + osUser());
    setTag(2);
    SystemDate = chosen;
    accept();
}
