#pragma once
// What every report screen does before it runs a report: find the template
// in the program's Report folder and set the standard parameters from the
// session (user, bank, business date, footer line).

#include "platform/report/ReportEngine.h"

#include <QHash>
#include <QString>
#include <QVariant>

// The template a report prints with: the one saved in the designer
// ("<program folder>/Report/desain/<fileName>") when there is one, else the
// shipped "<program folder>/Report/<fileName>", which the designer never
// overwrites.
QString ReportFile(const QString& fileName);
QString ShippedReportFile(const QString& fileName);
QString DesignedReportFile(const QString& fileName);

// The parameters set before every print:
//   cNamaUser  the login user in upper case
//   NamaPT     the bank's name
//   AlamatPT1  address + ", " + city + ", " + phone and fax
//   cKota      the bank's city
//   cTglIndo   the business date as a long Indonesian date
//   cFooter    cNamaUser + ", " + cTglIndo + " " + the time now (HH:mm:ss)
//   cEnter     a line break (CR LF)
QHash<QString, QVariant> StandardReportParameters();
void SetStandardReportParameters(zrep::ReportEngine& engine);

// Loads Report/<fileName> and sets the standard parameters; the screen then
// sets its own (cJudul, cPeriode, ...) and adds its data. Raises
// zrep::ReportError when the template is missing or faulty.
zrep::ReportEngine PrepareReport(const QString& fileName);

// Sets the text of the report's label of that name (the text elements a
// screen fills before printing: certificate and advice fields). Nothing
// happens when the report has no label of that name.
void SetReportMemo(zrep::ReportEngine& report, const QString& memoName, const QString& text);

// The institution's identity that report and letter headers print
// (CompanyName, CompanyAddress, CompanyCity, CompanyPhoneFax) from the
// office's `setup` row; with `orFirstRow`, from the first row when the
// office has none (the login's fallback). False, globals unchanged, when no
// row was found. The phone line is "Telp. " + phone and ", Fax. " + fax,
// each only when not empty. Raises zdb::DbError.
bool LoadCompanyIdentity(const QString& office, bool orFirstRow);
