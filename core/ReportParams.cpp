#include "core/ReportParams.h"

#include "core/DateUtils.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"

#include <QTime>

QString ReportFile(const QString& fileName)
{
    return AppDir() + QStringLiteral("Report/") + fileName;
}

QHash<QString, QVariant> StandardReportParameters()
{
    const QString user = LoginUser.toUpper();
    const QString date = LongDateId(SystemDate);
    return {
        {QStringLiteral("cNamaUser"), user},
        {QStringLiteral("NamaPT"), CompanyName},
        {QStringLiteral("AlamatPT1"), CompanyAddress + QStringLiteral(", ") + CompanyCity + QStringLiteral(", ") + CompanyPhoneFax},
        {QStringLiteral("cKota"), CompanyCity},
        {QStringLiteral("cTglIndo"), date},
        {QStringLiteral("cFooter"),
         user + QStringLiteral(", ") + date + u' ' + QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))},
        {QStringLiteral("cEnter"), QStringLiteral("\r\n")},
    };
}

void SetStandardReportParameters(zrep::ReportEngine& engine)
{
    const auto params = StandardReportParameters();
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        engine.setParameter(it.key(), it.value());
}

zrep::ReportEngine PrepareReport(const QString& fileName)
{
    zrep::ReportEngine engine = zrep::ReportEngine::fromFile(ReportFile(fileName));
    SetStandardReportParameters(engine);
    return engine;
}

void SetReportMemo(zrep::ReportEngine& report, const QString& memoName, const QString& text)
{
    report.reportTemplate().setLabelText(memoName, text);
}
