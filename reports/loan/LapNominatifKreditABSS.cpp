#include "reports/loan/LapNominatifKreditABSS.h"

const ReportConfig& Tfr_LapNominatifKreditABSS::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c = Tfr_LapNominatifKredit::Config();
        c.formName = QStringLiteral("fr_LapNominatifKreditABSS");
        c.caption = QStringLiteral("Laporan Nominatif Kredit ABSS");
        return c;
    }();
    return config;
}

Tfr_LapNominatifKreditABSS::Tfr_LapNominatifKreditABSS(QWidget* parent) : Tfr_LapNominatifKredit(Config(), true, parent) {}
