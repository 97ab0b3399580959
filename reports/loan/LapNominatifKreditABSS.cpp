/*
 * Passes the shared loan listing declaration, built once with the asset-buying switch on, to the
 * base window's protected constructor; all behaviour is inherited.
 */
#include "reports/loan/LapNominatifKreditABSS.h"

const ReportDeclaration& Tfr_LapNominatifKreditABSS::Declaration()
{
    static const ReportDeclaration d = LoanListingDeclaration(QStringLiteral("fr_LapNominatifKreditABSS"),
                                                              QStringLiteral("Laporan Nominatif Kredit ABSS"), true);
    return d;
}

Tfr_LapNominatifKreditABSS::Tfr_LapNominatifKreditABSS(QWidget* parent) : Tfr_LapNominatifKredit(Declaration(), parent) {}
