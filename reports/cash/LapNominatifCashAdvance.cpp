#include "reports/cash/LapNominatifCashAdvance.h"

#include "core/BankClock.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

#include <QLocale>
#include <QTime>

const ReportConfig& Tfr_LapNominatifCashAdvance::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LapNominatifCashAdvance");
        c.caption = QStringLiteral("Laporan Nominatif Cash Advance");
        c.office = zreport::OfficeShape::C;
        c.consolidationBox = false;
        c.allName = QStringLiteral("Semua");
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.outputs = Output::SharedPreview | Output::SheetExport;
        c.printName = "bt_cetak";
        c.simpleExportTitle = QStringLiteral("Laporan Nominatif Cash Advance");
        // The advances are read where they are written: a settlement saved a
        // moment ago must not still show its advance as open.
        c.readOnReplica = false;
        return c;
    }();
    return config;
}

Tfr_LapNominatifCashAdvance::Tfr_LapNominatifCashAdvance(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    FormCreate();
    tgl1->setDate(QDate(SystemDate.year(), SystemDate.month(), 1));
    tgl2->setDate(SystemDate);
}

std::optional<ReportRun> Tfr_LapNominatifCashAdvance::gatherRun(Output)
{
    // Open at the end date: handed out up to it, and no settlement dated up
    // to it (a settlement saved later still leaves it open on that date).
    const QString end = SqlDate(tgl2->date());
    const zreport::Fragment office = officeFragment(QStringLiteral("a.kode_kantor"));
    auto rows = fetchRows(QStringLiteral("SELECT a.catrans_id, a.kode_kantor, a.tgl_trans, a.no_bukti, a.no_nota, a.jml_nominal, "
                                         "a.jml_refund, a.flg_selesai, a.keterangan FROM %1.catrans a WHERE a.kode_trans = '01' "
                                         "AND a.tgl_trans <= %2 AND NOT EXISTS (SELECT 1 FROM %1.catrans s WHERE s.kode_trans = '02' "
                                         "AND s.trans_id_source = a.catrans_id AND s.tgl_trans <= %2) %3 ORDER BY a.no_nota")
                              .arg(DbName, end, office.condition));
    if (!rows)
        return std::nullopt;
    if (rows->rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return std::nullopt;
    }
    const zreport::OfficeChoice choice = officeChoice();
    const QString title = QStringLiteral("Kode Kantor : ") + choice.officeText;
    const QString today = LongDateId(SystemDate);
    ReportRun run;
    run.templateFile = QStringLiteral("RptLapNomCashAdvance.zrpt");
    run.dataset = QStringLiteral("RvLapNomCashAdvance");
    run.rows = *rows;
    run.description = title;
    run.parameters = {
        {QStringLiteral("cPeriode"), QStringLiteral("Per : ") + LongDateId(tgl2->date())},
        {QStringLiteral("cJudul"), title},
        {QStringLiteral("cNamaUser"), LoginUser.toUpper()},
        {QStringLiteral("NamaPT"), CompanyName},
        {QStringLiteral("AlamatPT1"), CompanyAddress + QStringLiteral(", ") + CompanyCity + QStringLiteral(", ") + CompanyPhoneFax},
        {QStringLiteral("cKota"), CompanyCity},
        {QStringLiteral("cTglIndo"), today},
        {QStringLiteral("cFooter"), LoginUser.toUpper() + QStringLiteral(", ") + today + u' '
                                        + QLocale().toString(BankNow().time(), QLocale::LongFormat)}};
    return run;
}
