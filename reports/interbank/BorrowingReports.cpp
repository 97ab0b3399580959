#include "reports/interbank/BorrowingReports.h"

#include "core/BankClock.h"
#include "core/DateUtils.h"
#include "core/MenuCommands.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "reports/interbank/LapNominatifPinjamanYgDiterima.h"
#include "reports/interbank/LapRiwayatPinjamanYgDiterima.h"
#include "reports/interbank/LaporanAccrualBMHDABP.h"
#include "reports/interbank/LaporanAmortisasiPinjamanYgDiterima.h"

#include <QLocale>
#include <QTime>

QString BranchOfficesCondition(const QString& column, const QString& kodecabang)
{
    const QString code = kodecabang.trimmed();
    if (code == u"*")
        return QString();
    return QStringLiteral(" AND %1 IN (SELECT kode_kantor FROM %2.app_kode_kantor WHERE kode_cabang = %3)").arg(column, DbName, ReportQuote(code));
}

QString BranchTitle(const Tfr_ReportFrame& frame)
{
    return frame.kodecabang->text().trimmed() + QStringLiteral(" - ") + frame.DeskripsiCabang->text().trimmed();
}

QHash<QString, QVariant> CompanyParameters()
{
    const QString today = LongDateId(SystemDate);
    return {{QStringLiteral("cNamaUser"), LoginUser.toUpper()},
            {QStringLiteral("NamaPT"), CompanyName},
            {QStringLiteral("AlamatPT1"), CompanyAddress + QStringLiteral(", ") + CompanyCity + QStringLiteral(", ") + CompanyPhoneFax},
            {QStringLiteral("cKota"), CompanyCity},
            {QStringLiteral("cTglIndo"), today},
            {QStringLiteral("cFooter"),
             LoginUser.toUpper() + QStringLiteral(", ") + today + u' ' + QLocale().toString(BankNow().time(), QLocale::LongFormat)}};
}

void RegisterBorrowingReportCommands()
{
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapNominatifPinjamanYgDiterima>("Mfr_LapNominatifPinjamanYgDiterima"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapRiwayatPinjamanYgDiterima>("Mfr_LapRiwayatPinjamanYgDiterima"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LaporanAccrualBMHDABP>("Mfr_LaporanAccrualBMHDABP"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LaporanAmortisasiPinjamanYgDiterima>("Mfr_LaporanAmortisasiPinjamanYgDiterima"));
}
