#include "reports/loan/WriteOffReports.h"

#include "core/DateUtils.h"
#include "core/MenuCommands.h"
#include "core/WuxosoftVAR.h"
#include "reports/interbank/BorrowingReports.h"
#include "reports/loan/LapNominatifHapusTagih.h"
#include "reports/loan/LapNominatifWO.h"
#include "reports/loan/LapTransaksiHapusTagih.h"
#include "reports/loan/LapTransaksiWO.h"
#include "reports/loan/LaporanAccrualPYADKredit.h"
#include "reports/loan/LaporanAmortisasiKredit.h"

QString WriteOffTitle(const zreport::OfficeChoice& choice)
{
    return QStringLiteral("Cabang : ") + choice.officeText + QStringLiteral(", Area Kerja : ") + choice.areaText;
}

QHash<QString, QVariant> WriteOffParameters(const QString& periode, const QString& judul)
{
    QHash<QString, QVariant> p = CompanyParameters();
    p.insert(QStringLiteral("cPeriode"), periode);
    p.insert(QStringLiteral("cJudul"), judul);
    return p;
}

QHash<QString, QString> WriteOffMemos(const QString& periode, const QString& judul, const QString& namaPT)
{
    const QHash<QString, QVariant> company = CompanyParameters();
    return {{QStringLiteral("MemoCPeriode"), periode},
            {QStringLiteral("MemoCJudul"), judul},
            {QStringLiteral("MemoCNamaUser"), LoginUser.toUpper()},
            {QStringLiteral("MemoNamaPT"), CompanyName},
            {QStringLiteral("MemoAlamatPT"), company.value(QStringLiteral("AlamatPT1")).toString()},
            {QStringLiteral("MemoCKota"), CompanyCity + QStringLiteral(",") + LongDateId(SystemDate)},
            {QStringLiteral("MemoCFooter"), company.value(QStringLiteral("cFooter")).toString()},
            {QStringLiteral("MemoCNamaPT"), namaPT}};
}

void RegisterLoanReportCommands()
{
    // Kredit > Laporan Kredit.
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LaporanAccrualPYADKredit>("Mfr_LaporanAccrualPYADKredit"));
    MenuCommand amortisation = ScreenMenuCommand<Tfr_LaporanAmortisasiKredit>("Mfr_LaporanAmortisasiKredit");
    amortisation.modal = false;
    RegisterMenuCommand(amortisation);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapTransaksiWO>("Mfr_LapTransaksiWO"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapNominatifWO>("Mfr_LapNominatifWO"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapTransaksiHapusTagih>("Mfr_LapTransaksiHapusTagih"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapNominatifHapusTagih>("Mfr_LapNominatifHapusTagih"));
}
