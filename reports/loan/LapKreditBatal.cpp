/*
 * Describes, in one constant declaration, a report on loans whose disbursement came to nothing,
 * and opens a window on it; the base class receives that declaration and works from it. The setup
 * step fetches the company lines and the main step the loan rows. After a print, the rows of the
 * last run can be taken from the window.
 */
#include "reports/loan/LapKreditBatal.h"

using namespace zreport;

const ReportDeclaration& Tfr_lap_kredit_batal::Declaration()
{
    // Built on the first call and kept until the program ends, so the reference given to the base
    // class stays valid for as long as a window lives.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_lap_kredit_batal");
        c.caption = QStringLiteral("Laporan Kredit Batal Cair");
        c.office = OfficeShape::C;
        c.consolidationBox = false;
        // Every office and "*" for every user: no office-scope rule.
        c.narrowOffices = false;
        c.star = StarMeans::WholeBank;
        c.ranges = {{RangeKind::Produk}, {RangeKind::Marketing}};
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview;
        c.noDataText = QStringLiteral("Tidak terdapat data !");
        d.tgl1MonthStart = true;
        d.multiWindowTicked = true;
        d.title = QStringLiteral("{office}");
        d.period = QStringLiteral("Per {tgl1} s/d {tgl2}");
        d.officeColumn = QStringLiteral("k.kode_kantor");
        d.rangeAlias = QStringLiteral("k.");
        // The filter text, also the export's header line.
        d.exportTitle = QStringLiteral(" Per {tgl1} s/d {tgl2}\r\n{ranges}");
        d.parameters = {{QStringLiteral("Tgl"), QStringLiteral("Per {tgl1} s/d {tgl2}")},
                        {QStringLiteral("Footer"), QStringLiteral("Dicetak Tanggal {today}")},
                        {QStringLiteral("cFilter"), QStringLiteral(" Per {tgl1} s/d {tgl2}\r\n{ranges}")},
                        {QStringLiteral("User"), QStringLiteral("{user}")},
                        {QStringLiteral("Kantor"), QStringLiteral("{office}")}};
        // The whole bank names no office.
        d.starParameters = {{QStringLiteral("Kantor"), QString()}};
        ReportStep company;
        company.name = QStringLiteral("setup");
        company.parameters = true;
        // Each column is a subquery of its own inside IFNULL, so an empty setup table still gives
        // one row with two empty texts. CONCAT gives NULL as soon as one part is NULL, so a NULL
        // fax number blanks the whole address line.
        company.sql = QStringLiteral(
            "SELECT IFNULL((SELECT nama FROM {DbName}.setup LIMIT 1), '') AS NamaPT, "
            "IFNULL((SELECT CONCAT(alamat, ' ', kota, ' Telp.', telp, ' Fax.', fax) FROM {DbName}.setup LIMIT 1), '') AS AlamatPT1");
        // LEFT JOIN and the 0 in IF let a loan without a single transaction sum to 0 and be
        // listed. A disbursement of 5,000,000 keeps its loan out; a second code 100 row of
        // -5,000,000 brings the sum to 0 and the loan in.
        d.steps = {
            company,
            {QStringLiteral("main"),
             QStringLiteral("SELECT k.no_rekening, LEFT(n.nama_nasabah, 100) AS nama_nasabah, LEFT(n.alamat, 100) AS alamat, k.jml_pinjaman, "
                            "LEFT(k.status_rek, 10) AS status_rek, LEFT(k.keterangan_rek, 100) AS keterangan_rek, k.tgl_realisasi, "
                            "SUM(IF(kr.my_kode_trans = 100, kr.pokok, 0)) AS pencairan "
                            "FROM {DbName}.kredit k LEFT JOIN {DbName}.nasabah n ON n.nasabah_id = k.nasabah_id "
                            "LEFT JOIN {DbName}.kretrans kr ON kr.no_rekening = k.no_rekening "
                            "WHERE k.tgl_realisasi BETWEEN :tgl1 AND :tgl2 {office}{ranges} "
                            "GROUP BY k.no_rekening HAVING pencairan = 0 ORDER BY k.no_rekening")},
        };
        d.templateFile = QStringLiteral("RptKreditBatal.zrpt");
        d.dataset = QStringLiteral("RvKreditBatal");
        return d;
    }();
    return d;
}

Tfr_lap_kredit_batal::Tfr_lap_kredit_batal(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    resize(600, 420);
    fr_lap_kredit_batal = this;
}

Tfr_lap_kredit_batal::~Tfr_lap_kredit_batal()
{
    // A window opened later may have taken the pointer over; it is cleared only while it still
    // points here.
    if (fr_lap_kredit_batal == this)
        fr_lap_kredit_batal = nullptr;
}

zsheet::DataTable Tfr_lap_kredit_batal::MyQLapKreditBatal() const
{
    return lastRun() ? lastRun()->rows : zsheet::DataTable();
}
