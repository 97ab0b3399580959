/*
 * Declares the accrued-interest report as data: one static declaration sets the office rule, the
 * date, the SQL step, the titles and the template, and the base class is constructed from it.
 * Beyond that the class only adds a question before printing.
 */
#include "deposit/LaporanBMHDDeposito.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "deposit/AccruedInterestReport.h"

Tfr_LaporanBMHDDeposito::Tfr_LaporanBMHDDeposito(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    fr_LaporanBMHDDeposito = this;
}

Tfr_LaporanBMHDDeposito::~Tfr_LaporanBMHDDeposito()
{
    // Another instance may have taken over the global pointer since, so it is cleared only while
    // it still points here.
    if (fr_LaporanBMHDDeposito == this)
        fr_LaporanBMHDDeposito = nullptr;
}

const ReportDeclaration& Tfr_LaporanBMHDDeposito::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LaporanBMHDDeposito");
        c.caption = QStringLiteral("Laporan BMHD Deposito");
        // One office, or "*" for the whole bank, picked by entitled users
        // only; an office is itself (no consolidation with its cash offices).
        c.office = zreport::OfficeShape::C;
        c.star = zreport::StarMeans::WholeBank;
        c.consolidationBox = false;
        c.officePickerEntitledOnly = true;
        c.dates = DateMode::Period;
        // With the end date alone in use, tgl2 is the date that the period text and the question
        // before printing show.
        c.endDateOnly = true;
        c.dateCaption = QStringLiteral("Transaksi Tanggal");
        c.previousMonthEnd = true;
        c.outputs = Output::SharedPreview;
        d.officeColumn = QStringLiteral("dp.kode_kantor");
        d.steps = {{QStringLiteral("main"), AccruedInterestStatement(QStringLiteral("{office}"))}};
        d.title = QStringLiteral("{office}");
        d.period = QStringLiteral("Per : {tgl2}");
        d.templateFile = QStringLiteral("RptLapBungaDepositoTRZLV.zrpt");
        d.dataset = QStringLiteral("RvLapBungaDeposito");
        return d;
    }();
    return d;
}

// The answer to the question is the return value.
bool Tfr_LaporanBMHDDeposito::beforePrint(Output)
{
    return ShowMsg(3, QStringLiteral("Cetak Hasil Perhitungan Bunga Transaksi tanggal ") + LongDateId(tgl2->date())
                          + QStringLiteral(", Lanjutkan ?"));
}
