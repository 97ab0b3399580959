/*
 * Finds a report's template file and fills in what every print shares. PrepareReport() joins the
 * two: ReportFile() chooses between the designer's and the shipped file, then the standard
 * parameters are set from the session's globals. LoadCompanyIdentity() fills the Company globals
 * those parameters read, so it has to run before a report is prepared for the header to show its
 * values.
 */
#include "core/ReportParams.h"

#include "core/BankClock.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"

#include <QFileInfo>
#include <QTime>

QString ReportFile(const QString& fileName)
{
    // A template saved in the designer takes the shipped one's place.
    const QString designed = DesignedReportFile(fileName);
    // Looked up on each call, so a template saved while the program runs is found by the next
    // report.
    if (QFileInfo::exists(designed))
        return designed;
    return ShippedReportFile(fileName);
}

// Nothing is put between the folder and "Report/", so AppDir() has to end with a slash.
QString ShippedReportFile(const QString& fileName) { return AppDir() + QStringLiteral("Report/") + fileName; }

QString DesignedReportFile(const QString& fileName) { return AppDir() + QStringLiteral("Report/desain/") + fileName; }

QHash<QString, QVariant> StandardReportParameters()
{
    const QString user = LoginUser.toUpper();
    // The date is the session's business date, while the footer's time comes from BankNow() at
    // this call. It is therefore the time of preparing the report, not of printing it.
    const QString date = LongDateId(SystemDate);
    return {
        {QStringLiteral("cNamaUser"), user},
        {QStringLiteral("NamaPT"), CompanyName},
        {QStringLiteral("AlamatPT1"), CompanyAddress + QStringLiteral(", ") + CompanyCity + QStringLiteral(", ") + CompanyPhoneFax},
        {QStringLiteral("cKota"), CompanyCity},
        {QStringLiteral("cTglIndo"), date},
        {QStringLiteral("cFooter"),
         user + QStringLiteral(", ") + date + u' ' + BankNow().time().toString(QStringLiteral("HH:mm:ss"))},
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
    // The text goes into the engine's template and not into a parameter, so it has to be set
    // before render().
    report.reportTemplate().setLabelText(memoName, text);
}

bool LoadCompanyIdentity(const QString& office, bool orFirstRow)
{
    // With telp '123' and fax '456' the column reads "Telp. 123, Fax. 456". A NULL in either
    // counts as empty, because NULL<>'' is not true and IF then gives ''.
    const QString select = QStringLiteral(
        "SELECT nama, alamat, kota, CONCAT(IF(telp<>'', CONCAT('Telp. ', telp), ''), IF(fax<>'', CONCAT(', Fax. ', fax), '')) "
        "AS telp_fax FROM %1.setup ").arg(DbName);
    auto read = [&](const QString& tail) {
        zdb::SqlQuery q(&CreateDataModule()->MyCon2, StatementPrefix() + select + tail);
        q.openOrThrow();
        // The globals are assigned only after this check, so a missing row or a thrown error
        // leaves the earlier identity whole.
        if (q.isEmpty())
            return false;
        CompanyName = q.text(QStringLiteral("nama"));
        CompanyAddress = q.text(QStringLiteral("alamat"));
        CompanyCity = q.text(QStringLiteral("kota"));
        CompanyPhoneFax = q.text(QStringLiteral("telp_fax"));
        return true;
    };
    // An empty office skips this search and goes straight to the first-row fallback, if that is
    // allowed.
    if (!office.isEmpty() && read(QStringLiteral("WHERE cabang_id=%1 LIMIT 1").arg(QuotedStr(office))))
        return true;
    return orFirstRow && read(QStringLiteral("LIMIT 1"));
}
