/*
 * Declares a report of two SQL steps, a count that can refuse the run and the statement that gives
 * the rows. The row statement gets twelve figure columns generated by a loop, three for each of
 * four kinds of deferred amount, from the kre_accru_kyd rows dated up to :tgl2. It groups them by
 * loan and joins the loan and customer for the descriptive columns. The loop's column aliases are
 * used again in the HAVING clause, so the two have to be changed together.
 */
#include "reports/loan/LaporanAmortisasiKredit.h"

#include <tuple>

Tfr_LaporanAmortisasiKredit::Tfr_LaporanAmortisasiKredit(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent) {}

const ReportDeclaration& Tfr_LaporanAmortisasiKredit::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LaporanAmortisasiKredit");
        c.caption = QStringLiteral("Laporan Amortisasi Kredit");
        c.office = zreport::OfficeShape::D;
        c.branchOnly = true;
        c.dates = DateMode::Period;
        c.endDateOnly = true;
        c.dateCaption = QStringLiteral("Transaksi Tanggal");
        c.previousMonthEnd = true;
        c.outputs = Output::SharedPreview;
        d.title = QStringLiteral("{office}");
        d.period = QStringLiteral("Transaksi Tanggal {tgl2}");
        // Both statements name their office column kr.kode_kantor: the
        // deferral rows in the check, the loan in the rows.
        d.officeColumn = QStringLiteral("kr.kode_kantor");
        // The name "batas" is the :batas of the row statement. The comparison there is strict:
        // with a limit of 5000000, a loan of exactly 5000000 is left out and one of 5000001 is
        // kept.
        d.settings = {{QStringLiteral("batas"), QStringLiteral("KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI"), QStringLiteral("5000000"), true, QString()}};
        // Something deferred by the end of the month in the branch's offices,
        // before any row is read.
        ReportStep deferred;
        deferred.name = QStringLiteral("deferred");
        deferred.sql = QStringLiteral("SELECT COUNT(*) FROM {DbName}.kre_accru_kyd kr WHERE kr.my_kode_trans = '100' "
                                      "AND kr.tgl_trans <= LAST_DAY(:tgl2){branchOffices}");
        deferred.refusal = QStringLiteral("Data Amortisasi Provisi, Biaya Transaksi dan Administrasi pada tanggal tersebut tidak ada...!");
        // Per kind: deferred ("1" family), left (deferred less amortised,
        // "2" family) and amortised on the date.
        QStringList figures;
        // Example: 1200 deferred in a 1xx row and 300 amortised in 2xx rows, 100 of it on the
        // date, give provisi 1200, provisi_saldo 900 and provisi_amr 100.
        for (const auto& [column, saldo, amr] : {std::tuple{"provisi", "provisi_saldo", "provisi_amr"}, std::tuple{"adm_lainnya", "adm_saldo", "adm_amr"},
                                                 std::tuple{"adm_lainnya1", "adm1_saldo", "adm1_amr"}, std::tuple{"biaya", "biaya_saldo", "biaya_amr"}}) {
            const QString col = QString::fromLatin1(column);
            // IFNULL turns an empty amount into 0. The date limit is not repeated here because the
            // statement's WHERE already stops at :tgl2.
            const QString in = QStringLiteral("SUM(IF(FLOOR(ka.my_kode_trans/100) = 1, IFNULL(ka.%1, 0), 0))").arg(col);
            const QString out = QStringLiteral("SUM(IF(FLOOR(ka.my_kode_trans/100) = 2, IFNULL(ka.%1, 0), 0))").arg(col);
            figures << in + QStringLiteral(" AS ") + col << in + QStringLiteral(" - ") + out + QStringLiteral(" AS ") + QString::fromLatin1(saldo)
                    << QStringLiteral("SUM(IF(FLOOR(ka.my_kode_trans/100) = 2 AND ka.tgl_trans = :tgl2, IFNULL(ka.%1, 0), 0)) AS %2")
                           .arg(col, QString::fromLatin1(amr));
        }
        ReportStep rows;
        rows.name = QStringLiteral("main");
        // The test for a loan number drops accrual rows that have no loan, and it gives
        // {branchOffices} a condition to follow. HAVING tests what is left and what was amortised
        // on the date separately: a loan whose last 100 is amortised on the date has a balance of
        // 0 but is still listed, and it disappears at a later date. The loan's own dates are
        // returned under the names tgl_trans and tgl_jt.
        rows.sql = QStringLiteral(
            "SELECT MIN(ka.kyd_id) AS kyd_id, ka.no_rekening, MIN(ka.my_kode_trans) AS my_kode_trans, "
            "MAX(ka.trans_id_source) AS trans_id_source, MAX(ka.userid) AS userid, MAX(ka.keterangan) AS keterangan, "
            "MAX(ka.trans_id_hapus) AS trans_id_hapus, MAX(ka.TRANSFER) AS `TRANSFER`, MAX(ka.online_kk) AS online_kk, "
            "MAX(ka.online_id) AS online_id, MAX(ka.kode_kantor) AS kode_kantor, SUM(ka.provisi_penyesuaian) AS provisi_penyesuaian, "
            "SUM(ka.biaya_penyesuaian) AS biaya_penyesuaian, SUM(ka.adm_penyesuaian) AS adm_penyesuaian, "
            "kr.tgl_realisasi AS tgl_trans, kr.jml_angsuran AS jkw, kr.tgl_jatuh_tempo AS tgl_jt, %1, "
            "kr.jml_pinjaman, kr.nasabah_id, IFNULL(n.nama_nasabah, '') AS nama_nasabah "
            "FROM {DbName}.kre_accru_kyd ka LEFT JOIN {DbName}.kredit kr ON kr.no_rekening = ka.no_rekening "
            "LEFT JOIN {DbName}.nasabah n ON n.nasabah_id = kr.nasabah_id "
            "WHERE kr.no_rekening IS NOT NULL{branchOffices} AND kr.debius = 0 AND kr.ayda = 0 AND ka.tgl_trans <= :tgl2 "
            "AND kr.jml_pinjaman > :batas "
            "GROUP BY ka.no_rekening "
            "HAVING (provisi_saldo <> 0 OR adm_saldo <> 0 OR adm1_saldo <> 0 OR biaya_saldo <> 0) "
            "OR (provisi_amr <> 0 OR adm_amr <> 0 OR adm1_amr <> 0 OR biaya_amr <> 0) ORDER BY kr.no_rekening")
                       .arg(figures.join(QStringLiteral(", ")));
        // The count comes first, so its refusal is reached before the rows are read.
        d.steps = {deferred, rows};
        d.templateFile = QStringLiteral("RptLapAmortisasiTRZLV.zrpt");
        d.dataset = QStringLiteral("RvLapAmortisasiKredit");
        return d;
    }();
    return d;
}
