#include "reports/loan/LapNominatifWO.h"

#include "core/DateUtils.h"
#include "core/GetSaldo.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "reports/loan/CollateralTexts.h"
#include "reports/loan/WriteOffReports.h"

using zreport::OfficeShape;
using zreport::RangeKind;

const ReportConfig& Tfr_LapNominatifWO::Config()
{
    static const ReportConfig config = [] {
        ReportConfig c;
        c.formName = QStringLiteral("fr_LapNominatifWO");
        c.caption = QStringLiteral("Laporan Nominatif Write Off");
        c.office = OfficeShape::A;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
        c.areaRule = true;
        c.allName = QStringLiteral("Semua");
        c.ranges = {{RangeKind::Produk, true}, {RangeKind::Wilayah}, {RangeKind::Marketing}};
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintName = "bt_Cetak2";
        c.designerName = "bt_desain";
        c.designerCaption = QStringLiteral("Desain");
        c.designerGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
        c.exportPrefix = QStringLiteral("Laporan Nominatif Write Off");
        return c;
    }();
    return config;
}

Tfr_LapNominatifWO::Tfr_LapNominatifWO(QWidget* parent) : Tfr_ReportFrame(Config(), parent)
{
    FormCreate();
    const QSignalBlocker quiet(tgl1);
    tgl1->setDate(QDate(SystemDate.year(), SystemDate.month(), 1));
    tgl2->setDate(SystemDate);
}

QString Tfr_LapNominatifWO::CollateralTable() { return DbTemp + QStringLiteral(".tmp_wo_jaminan"); }

QString Tfr_LapNominatifWO::CollateralSql()
{
    // A table of its own keeps the long texts out of the listing's grouping.
    return QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS %2")
        .arg(CollateralTable(), zreport::loan::collateralTextsSql(DbName, QStringLiteral(" AND k2.debius = 1")));
}

QString Tfr_LapNominatifWO::RowsSql(const QDate& d1, const QDate& d2, const QString& filters, const Amount& from, const Amount& to)
{
    // Collected: the recoveries (9xx) without the claim cancellations (930).
    const QString collected = QStringLiteral("kretrans.my_kode_trans = '900' AND kretrans.kode_trans <> '930'");
    return QStringLiteral(
               "SELECT MAX(IF(kretrans.my_kode_trans = '800', kretrans.tgl_trans, NULL)) AS tgl_trans, kredit.kode_produk, "
               "kredit.no_rekening, nasabah.nasabah_id, nasabah.nama_nasabah, nasabah.alamat, nasabah.kecamatan, "
               "IFNULL(MAX(dd.deskripsi_kode_dati), '') AS kota, nasabah.kota_kab, kredit.kode_group2, "
               "SUM(IF(kretrans.my_kode_trans = '800', kretrans.pokok, 0)) AS jml_debius, "
               "SUM(IF(%4, kretrans.pokok, 0)) AS jml_ditagih, "
               "SUM(IF(FLOOR(kretrans.my_kode_trans/100) = 8, kretrans.pokok, 0)) - SUM(IF(FLOOR(kretrans.my_kode_trans/100) = 9, "
               "kretrans.pokok, 0)) AS saldo_wo, "
               "SUM(IF(%4 AND kretrans.tgl_trans BETWEEN %2 AND %3, kretrans.pokok, 0)) AS tertagih_bln_ini, "
               "kre_kode_group2.deskripsi_group2, kre_produk.deskripsi_produk, "
               "LEFT(IFNULL(cj.deskripsi, ''), 250) AS jaminan, LEFT(IFNULL(cj.alamat, ''), 250) AS alamat_jaminan, "
               "IFNULL(MAX(TRIM(CONCAT(na.surat_alamat, ' ', na.surat_desa, ' ', na.surat_kecamatan))), '') AS alamat_surat, "
               "ak.nama_area_kerja "
               "FROM %1.vzent_nasabah nasabah LEFT JOIN %1.kredit kredit ON kredit.nasabah_id = nasabah.nasabah_id "
               "LEFT JOIN %1.kretrans kretrans ON kretrans.no_rekening = kredit.no_rekening "
               "LEFT JOIN %1.kre_produk kre_produk ON kre_produk.kode_produk = kredit.kode_produk "
               "LEFT JOIN %1.kre_kode_group2 kre_kode_group2 ON kre_kode_group2.kode_group2 = kredit.kode_group2 "
               "LEFT JOIN %1.app_kode_kantor ak ON ak.kode_kantor = kredit.kode_kantor "
               "LEFT JOIN %1.css_kode_dati dd ON dd.kode_dati = nasabah.kota_kab "
               "LEFT JOIN %1.nasabah_alamat na ON na.nasabah_id = nasabah.nasabah_id "
               // The collateral texts of the written-off loans, grouped once.
               "LEFT JOIN %8 cj ON cj.no_rekening = kredit.no_rekening "
               "WHERE kretrans.tgl_trans <= %3 AND (kredit.debius = 1) AND kretrans.my_kode_trans IN ('800', '900')%5 "
               "GROUP BY kretrans.no_rekening HAVING (saldo_wo >= %6 AND saldo_wo <= %7) ORDER BY no_rekening")
        .arg(DbName, SqlDate(d1), SqlDate(d2), collected, filters, from.toSql(2), to.toSql(2),
             CollateralTable());
}

std::optional<ReportRun> Tfr_LapNominatifWO::gatherRun(Output output)
{
    Tfr_GetSaldo bounds(this);
    bounds.setWindowTitle(QStringLiteral("Filter Saldo WO"));
    ExecModal(bounds);
    if (bounds.Tag() != 2)
        return std::nullopt;
    const zreport::Fragment office = officeFragment(QStringLiteral("kredit.kode_kantor"));
    const zreport::Fragment ranges = rangeFragments(QStringLiteral("kredit."));
    const QString title = WriteOffTitle(officeChoice()) + ranges.description;
    const auto sets = fetchSteps({{QString(), CollateralSql()},
                                  {QStringLiteral("rows"), RowsSql(tgl1->date(), tgl2->date(), office.condition + ranges.condition,
                                                                   bounds.amountFrom(), bounds.amountTo())}});
    if (!sets || sets->isEmpty())
        return std::nullopt;
    const zsheet::DataTable* rows = &sets->first().second;
    if (rows->rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return std::nullopt;
    }
    ReportRun run;
    run.rows = *rows;
    run.description = title;
    if (output == Output::LayoutPrint) {
        run.templateFile = QStringLiteral("LapNominatifWO.zrpt");
        run.dataset = QStringLiteral("LapNominatifWO");
        run.memos = WriteOffMemos(QStringLiteral("Periode ") + LongDateId(tgl1->date()) + QStringLiteral(" s/d ") + LongDateId(tgl2->date()),
                                  title, CompanyName);
    } else {
        run.templateFile = QStringLiteral("RptLapNominatifWO.zrpt");
        run.dataset = QStringLiteral("RvLapNominatifWO");
        run.parameters = WriteOffParameters(QStringLiteral("Per : ") + LongDateId(tgl2->date()), title);
    }
    return run;
}
