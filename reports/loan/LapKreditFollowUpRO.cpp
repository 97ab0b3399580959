/*
 * Finds running loans that are near enough to their end to be followed up, prints them, and can
 * send them on to a telemarketing call list. A chain of SQL steps works out each loan's figures in
 * temporary tables, and the last step joins them into one wide row per loan. The window asks for
 * its filters, runs the steps, keeps the full result in memory and narrows it there by class,
 * penalty days and outstanding amount. The send button works from that kept result with the
 * controls as they stand at the click, so a print has to come first. Its changes to the call list
 * go through in one transaction.
 */
#include "reports/loan/LapKreditFollowUpRO.h"

#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/rules/ArrearsSql.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"
#include "reports/loan/CollateralTexts.h"
#include "reports/loan/LapNominatifKredit.h"
#include "reports/loan/LoanListingRules.h"

#include <QApplication>
#include <QRegularExpression>

#include <algorithm>
#include <numeric>

using namespace zreport;
using namespace zreport::loan;

namespace {

// The session TEMPORARY tables of a print, on the connection its rows are
// read on (kWork + "_src", "_fig" ...).
const QString kWork = QStringLiteral("{DbTemp}.tmp_followup_ro");

// The loans' conditions after the verified-and-running test: office, the
// dialogs' periods, loan amount, term and rate, the regulator grouping and
// the code ranges. Values quoted, the office and ranges as the frame's
// tokens.
QString followUpWhere2(const ReportRequest& r)
{
    // Only the condition part of the fragments is used. The text returned still holds the {office}
    // and {ranges} tokens, so it is finished SQL only after the frame has replaced those as well.
    // The prefix kr. has to match the alias of the kredit table in the step that takes {where2}.
    const ListingFilter f = ListingFilterOf(r);
    QString where = listingFragments(f, {QStringLiteral("{office}"), {}}, {QString(), {}}, QStringLiteral("kr."), ReportQuote).condition;
    return where + GroupingConditions(r, QStringLiteral("kr.")) + QStringLiteral("{ranges}");
}

// A code's name from its code table ('' for a code without one).
QString nameOf(const char* table, const char* key, const char* name, const char* code)
{
    // A subquery with LIMIT 1 instead of a join: a code entered twice in its table can neither
    // repeat the loan's row nor raise an error. The four names go into the SQL as they are, so
    // pass fixed identifiers only, and use the result only where the loan table has the alias kr.
    return QStringLiteral("IFNULL((SELECT c.%3 FROM {DbName}.%1 c WHERE c.%2 = kr.%4 LIMIT 1), '')")
        .arg(QString::fromLatin1(table), QString::fromLatin1(key), QString::fromLatin1(name), QString::fromLatin1(code));
}

// The work set's columns in their order, each with its value over the
// helper tables (kr: the loan, ns: its customer, na: the customer's address
// row, f, tg, an, dn, p, cj, jb, tr: the helpers).
QVector<QPair<QString, QString>> workColumns()
{
    // These small functions only put SQL text together; nothing is read here. They count on the
    // aliases of the main step: p.ptab comes in by a LEFT JOIN and is NULL for a loan without a
    // record, which is what ptabOr tests before it falls back to the loan's own column.
    auto item = [](int n) { return QStringLiteral("{DbName}.ptab_item(p.ptab, %1)").arg(n); };
    // The items are cast before they are subtracted, because MySQL would otherwise turn the texts
    // into floating-point numbers and the amounts could lose their exact cents.
    auto itemAmount = [&item](int n) { return QStringLiteral("CAST(%1 AS DECIMAL(20,2))").arg(item(n)); };
    // A date of the record, read by its positions (yyyy-mm-dd).
    auto itemDate = [&item](int n) {
        // The characters at positions 5 and 8 are skipped and written anew as hyphens, so
        // 2024/03/15 and 2024-03-15 give the same date. The one argument fills all three %1 marks.
        return QStringLiteral("CAST(CONCAT(SUBSTRING(%1, 1, 4), '-', SUBSTRING(%1, 6, 2), '-', SUBSTRING(%1, 9, 2)) AS DATE)").arg(item(n));
    };
    // A loan of type 300 with a record reads these from it.
    auto ptabOr = [](const QString& ptab, const QString& own) { return QStringLiteral("IF(p.ptab IS NULL, %1, %2)").arg(own, ptab); };
    // The expression is filled in first and the size second, so an expression passed here must not
    // contain a %1 or %2 of its own. With kr.kode_kantor and 4 the result is
    // LEFT(IFNULL(kr.kode_kantor, ''), 4): NULL becomes an empty text and longer codes are cut.
    auto text = [](const QString& e, int size) { return QStringLiteral("LEFT(IFNULL(%1, ''), %2)").arg(e).arg(size); };
    // NULL becomes 0, also where a helper table has no row for the loan, so the later reading of
    // the amounts never meets a NULL.
    auto money = [](const QString& e) { return QStringLiteral("CAST(IFNULL(%1, 0) AS DECIMAL(18,2))").arg(e); };
    auto whole = [](const QString& e) { return QStringLiteral("CAST(IFNULL(%1, 0) AS SIGNED)").arg(e); };
    // The empty date is written as 1899-12-30.
    auto dateOrEmpty = [](const QString& e) {
        // NULL and the zero date both end as the one empty date, so the rows carry a single mark
        // for a missing date. The step that builds _src tests the same 1899-12-30 on tgl_lunas to
        // tell a loan that is not paid off.
        return QStringLiteral("CAST(IF(%1 IS NULL OR %1 = '0000-00-00', '1899-12-30', %1) AS DATE)").arg(e);
    };
    // The customer's address: from the customer row without an address
    // row, else by the legal address kind (CONCAT as it joins: a NULL part
    // leaves none).
    const QString address = QStringLiteral(
        "LEFT(CASE WHEN na.nasabah_id IS NULL THEN CONCAT(ns.alamat, ' ', ns.desa, ' ', ns.kecamatan, ' ', ns.kodepos) "
        "WHEN ns.alamat_legal = 'KTP' THEN CONCAT(na.ktp_alamat, ' RT.', na.ktp_rt, ' RW.', na.ktp_rw) "
        "WHEN ns.alamat_legal = 'SURAT' THEN CONCAT(na.surat_alamat, ' RT.', na.surat_rt, ' RW.', na.surat_rw) "
        "WHEN ns.alamat_legal = 'KANTOR' THEN CONCAT(na.kerja_alamat, ' RT.', na.kerja_rt, ' RW.', na.kerja_rw) "
        "ELSE CONCAT(na.lain_alamat, ' ', na.lain_desa, ' ', na.lain_kecamatan, ' ', na.lain_kode_pos) END, 250)");
    // The class at the report date: by instalments behind (get_kolek) or by
    // days past due (get_kolek_bi).
    const QString quality = QStringLiteral("CAST(IF(:cb_kolektibilitas = '0', %1, %2) AS CHAR(30))")
                                .arg(::loan::rules::qualityByInstalmentsSql(QStringLiteral("IFNULL(tg.ft, 0)")),
                                     ::loan::rules::qualityClassSql(QStringLiteral("tg.tgl_tunggakan"), QStringLiteral(":tgl2")));
    // The order of this list is the column order of the work set, and the names are its interface:
    // the criteria, the {order} fragment, selected(), exportOrder() and the send button all look
    // columns up by them. Renaming one here means changing it in those places too.
    QVector<QPair<QString, QString>> c = {
        {QStringLiteral("kode_kantor"), text(QStringLiteral("kr.kode_kantor"), 4)},
        {QStringLiteral("no_rekening"), QStringLiteral("kr.no_rekening")},
        {QStringLiteral("no_alternatif"), text(QStringLiteral("kr.no_alternatif"), 25)},
        {QStringLiteral("no_spk"), text(QStringLiteral("kr.no_spk"), 50)},
        {QStringLiteral("nasabah_id"), text(QStringLiteral("kr.nasabah_id"), 20)},
        {QStringLiteral("tgl_lahir"), dateOrEmpty(QStringLiteral("ns.tgllahir"))},
        {QStringLiteral("agama"), text(QStringLiteral("ns.kode_agama"), 30)},
        {QStringLiteral("no_id"), text(QStringLiteral("ns.no_id"), 30)},
        {QStringLiteral("telpon"), text(QStringLiteral("ns.telpon"), 50)},
        {QStringLiteral("hp"), text(QStringLiteral("ns.hp"), 50)},
        {QStringLiteral("bi_gol_penjamin"), text(QStringLiteral("kr.bi_gol_penjamin"), 5)},
        {QStringLiteral("bi_sektor_ekonomi"), text(QStringLiteral("kr.bi_sektor_ekonomi"), 5)},
        {QStringLiteral("bi_jenis_penggunaan"), text(QStringLiteral("kr.bi_jenis_penggunaan"), 5)},
        {QStringLiteral("nm_bi_gol_penjamin"),
         nameOf("kre_kode_gol_penjamin", "kode_gol_penjamin", "deskripsi_gol_penjamin", "bi_gol_penjamin")},
        {QStringLiteral("nm_bi_sektor_ekonomi"),
         nameOf("kre_kode_sektor_ekonomi", "kode_sektor_ekonomi", "deskripsi_sektor_ekonomi", "bi_sektor_ekonomi")},
        {QStringLiteral("nm_bi_jenis_penggunaan"),
         nameOf("kre_kode_jenis_penggunaan", "kode_jenis_penggunaan", "deskripsi_jenis_penggunaan", "bi_jenis_penggunaan")},
    };
    // The sort by officer uses kode_group2 from this loop, both in the {order} fragment and in
    // exportOrder().
    for (int g = 1; g <= 6; ++g)
        c.push_back({QStringLiteral("kode_group%1").arg(g), text(QStringLiteral("kr.kode_group%1").arg(g), 20)});
    // For a type 300 loan with a record, tgl_realisasi and jml_pinjaman come from items 2 and 14
    // of the record, while tgl_plafond_akad and plafond_akad keep the values of the loan itself.
    // The months left are the term less the instalments billed by the report date: a term of 12
    // with 9 billed gives 3, and GREATEST holds the result at 0 when more were billed than the
    // term has.
    c += {
        {QStringLiteral("kode_chanelling"), text(QStringLiteral("kr.kode_chanelling"), 20)},
        {QStringLiteral("kode_asuransi"), text(QStringLiteral("kr.kode_asuransi"), 3)},
        {QStringLiteral("kode_integrasi"), text(QStringLiteral("kr.kode_integrasi"), 5)},
        {QStringLiteral("kode_produk"), text(QStringLiteral("kr.kode_produk"), 5)},
        {QStringLiteral("alamat"), address},
        {QStringLiteral("nama_nasabah"), text(QStringLiteral("ns.nama_nasabah"), 100)},
        {QStringLiteral("tgl_realisasi"), dateOrEmpty(ptabOr(itemDate(2), QStringLiteral("kr.tgl_realisasi")))},
        {QStringLiteral("jml_angsuran"), whole(ptabOr(item(3), QStringLiteral("kr.jml_angsuran")))},
        // Instalments of the term not yet billed (get_sisa_bulan).
        {QStringLiteral("sisa_bulan_angsuran"), QStringLiteral("CAST(GREATEST(IFNULL(kr.jml_angsuran, 0) - f.tagihan, 0) AS SIGNED)")},
        {QStringLiteral("denda_hari"), whole(QStringLiteral("dn.hari_denda"))},
        {QStringLiteral("max_denda_hari"), whole(QStringLiteral("dn.max_hari_denda"))},
        {QStringLiteral("tgl_jatuh_tempo"), dateOrEmpty(ptabOr(itemDate(4), QStringLiteral("kr.tgl_jatuh_tempo")))},
        {QStringLiteral("perpanjangan"), whole(ptabOr(item(13), QStringLiteral("0")))},
        {QStringLiteral("tgl_tertarik"), QStringLiteral("tr.tgl_tertarik")},
        {QStringLiteral("type_kredit"), text(QStringLiteral("kr.type_kredit"), 3)},
        {QStringLiteral("suku_bunga_per_tahun"),
         QStringLiteral("CAST(%1 AS DECIMAL(7,4))").arg(ptabOr(item(6), QStringLiteral("kr.suku_bunga")))},
        {QStringLiteral("tgl_plafond_akad"), dateOrEmpty(QStringLiteral("kr.tgl_realisasi"))},
        {QStringLiteral("plafond_akad"), money(QStringLiteral("kr.jml_pinjaman"))},
        {QStringLiteral("jml_pinjaman"), money(ptabOr(item(14), QStringLiteral("kr.jml_pinjaman")))},
        {QStringLiteral("provisi"), money(QStringLiteral("kr.provisi"))},
        {QStringLiteral("adm_lainnya"), money(QStringLiteral("kr.adm_lainnya"))},
        {QStringLiteral("biaya_transaksi"), money(QStringLiteral("kr.biaya_transaksi"))},
    };
    for (int a = 1; a <= 5; ++a)
        c.push_back({QStringLiteral("agunan_id%1").arg(a), text(QStringLiteral("kr.agunan_id%1").arg(a), 20)});
    // Each arrears figure is held at 0 on its own, so the total need not be the sum of its parts:
    // 500,000 of principal behind and 200,000 of interest ahead show as 500,000, 0 and a total of
    // 300,000. In the interest of a type 300 loan, 1200 turns a yearly per cent into a monthly
    // fraction: 12 per cent on 10,000,000 gives 100,000, and on 10,000,050 it gives 100,000.5,
    // which rounds to 100,000.
    c += {
        {QStringLiteral("baki_debet"), money(QStringLiteral("f.baki_debet"))},
        {QStringLiteral("jumlah_pokok_bulan_ini"), money(QStringLiteral("f.jumlah_pokok_bulan_ini"))},
        {QStringLiteral("jumlah_bunga_bulan_ini"), money(QStringLiteral("f.jumlah_bunga_bulan_ini"))},
        {QStringLiteral("jumlah_angsuran_bulan_ini"), money(QStringLiteral("f.jumlah_angsuran_bulan_ini"))},
        // Arrears: 0 where the payments ran ahead of the bills.
        {QStringLiteral("jumlah_pokok"),
         money(ptabOr(QStringLiteral("GREATEST(%1 - %2, 0)").arg(itemAmount(7), itemAmount(8)),
                      QStringLiteral("GREATEST(f.jumlah_pokok, 0)")))},
        {QStringLiteral("jumlah_bunga"),
         money(ptabOr(QStringLiteral("GREATEST(%1 - %2, 0)").arg(itemAmount(9), itemAmount(10)),
                      QStringLiteral("GREATEST(f.jumlah_bunga, 0)")))},
        {QStringLiteral("jumlah_tunggakan"), money(ptabOr(itemAmount(12), QStringLiteral("GREATEST(f.jumlah_tunggakan, 0)")))},
        // A type-300 loan pays interest only: the year's rate on item 5 a
        // month, to whole rupiah with halves to the even number.
        {QStringLiteral("jumlah_angsuran"),
         money(ptabOr(QStringLiteral("{DbName}.round_half_even(CAST(%1 AS DECIMAL(20,4)) * %2 / 1200)").arg(item(6), itemAmount(5)),
                      QStringLiteral("f.angsuran_perbulan")))},
        {QStringLiteral("last_payment"), QStringLiteral("f.last_payment")},
        {QStringLiteral("jenis_agunan"), text(QStringLiteral("kr.jenis_agunan"), 10)},
        {QStringLiteral("nm_jenis_agunan"),
         QStringLiteral("LEFT(%1, 30)").arg(nameOf("kre_kode_jenis_agunan", "kode_jenis_agunan", "deskripsi_jenis_agunan", "jenis_agunan"))},
        {QStringLiteral("ikatan_agunan"), text(QStringLiteral("kr.ikatan_agunan"), 1)},
        {QStringLiteral("nm_ikatan_agunan"),
         QStringLiteral("LEFT(%1, 30)")
             .arg(nameOf("kre_kode_ikatan_hukum_agunan", "kode_ikatan_hukum", "deskripsi_ikatan_hukum", "ikatan_agunan"))},
        {QStringLiteral("jaminan"), QStringLiteral("IFNULL(cj.deskripsi, '')")},
        {QStringLiteral("nilai_taksasi_agunan"), money(QStringLiteral("kr.nilai_taksasi_agunan"))},
        {QStringLiteral("nilai_njop_agunan"), money(QStringLiteral("kr.nilai_njop_agunan"))},
        {QStringLiteral("tgl_lunas"), dateOrEmpty(QStringLiteral("kr.tgl_lunas"))},
        {QStringLiteral("janji_bayar"), QStringLiteral("IFNULL(jb.keterangan, '')")},
        {QStringLiteral("ang_ke"), QStringLiteral("CAST(an.angs_ke AS DECIMAL(10,2))")},
        {QStringLiteral("kolek_bi"), quality},
    };
    // One number fills every %1, so group 3 looks up kode_group3 in kre_kode_group3 and reads
    // deskripsi_group3. A group code without a name gives an empty text.
    for (int g = 1; g <= 6; ++g)
        c.push_back({QStringLiteral("nm_group%1").arg(g),
                     QStringLiteral("LEFT(IFNULL((SELECT c.deskripsi_group%1 FROM {DbName}.kre_kode_group%1 c WHERE c.kode_group%1 = "
                                    "kr.kode_group%1 LIMIT 1), ''), 100)")
                         .arg(g)});
    c += {
        {QStringLiteral("deskripsi_chanelling"),
         QStringLiteral("LEFT(%1, 100)").arg(nameOf("kre_kode_chanelling", "kode_chanelling", "deskripsi_chanelling", "kode_chanelling"))},
        {QStringLiteral("deskripsi_produk"),
         QStringLiteral("LEFT(%1, 50)").arg(nameOf("kre_produk", "kode_produk", "deskripsi_produk", "kode_produk"))},
        {QStringLiteral("nama_kantor"),
         QStringLiteral("LEFT(%1, 100)").arg(nameOf("app_kode_kantor", "kode_kantor", "nama_kantor", "kode_kantor"))},
    };
    return c;
}

// Puts the steps of a print in the order they depend on each other. _src fixes the loans; _fig,
// _bill, _pay and _ptab read it; _short needs _bill and _pay, _den needs _short and _pay, and _ang
// needs _fig and _bill. Only then can the main step join the results. MySQL cannot open a
// TEMPORARY table twice in one query, and keeping _short apart from _den spares a second use of
// _pay in the same statement.
QVector<ReportStep> followUpSteps()
{
    // The table prefix and the schema go in through QString::arg, which replaces only a % followed
    // by a digit. The patterns '%Y-%m-01' and '2%' in the statements therefore pass through
    // unchanged; a pattern with a digit right after the % would be taken for a place mark.
    const QString w = kWork;
    const QString db = QStringLiteral("{DbName}");
    // A step made here has no name and is run only for what it does to the temporary tables. The
    // rows of the report come from the step named main.
    auto effect = [](const QString& sql) { return ReportStep{QString(), sql}; };
    QStringList select;
    // The columns are worked out in an inner query and the criteria are tested outside it on x,
    // because a WHERE cannot use the aliases of its own SELECT list.
    for (const auto& [name, value] : workColumns())
        select << value + QStringLiteral(" AS ") + name;
    // Criterion A: the next instalment has reached "Min. Angsuran Ke";
    // criterion B: at most "Max. Sisa Tenor" months are left; either only
    // with a month left and its input above 0.
    const QString criteria = QStringLiteral(
        "(CAST(:jml_angsuran_ke AS SIGNED) > 0 AND x.ang_ke >= CAST(:jml_angsuran_ke AS SIGNED) AND x.sisa_bulan_angsuran >= 1) "
        "OR (CAST(:jml_sisa_tenor AS SIGNED) > 0 AND x.sisa_bulan_angsuran >= 1 "
        "AND x.sisa_bulan_angsuran <= CAST(:jml_sisa_tenor AS SIGNED))");
    // The tables outlive a print, so they are dropped first, or a second print on the connection
    // would fail at CREATE; a new helper table belongs in that list. Penalty days traced: bills of
    // 100 fall due on days 10, 41 and 69, payments of 100 come on days 15 and 51, the report day
    // is 60. The first bill is 5 days late. The second falls short on day 15, is met on day 51 and
    // is 10 late. The third is unpaid, 60 less 69 is held at 0. The sum is 15, the maximum 10.
    return {
        effect(QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1_src, %1_fig, %1_tg, %1_ang, %1_bill, %1_pay, %1_short, %1_den, %1_ptab, %1_cj")
                   .arg(w)),
        // The verified loans disbursed by the report date and not paid off
        // on it, under the print's filters.
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1_src (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS "
                              "SELECT kr.no_rekening, kr.type_kredit, kr.agunan_id1, kr.agunan_id2, kr.agunan_id3, kr.agunan_id4, "
                              "kr.agunan_id5 FROM %2.kredit kr WHERE kr.verifikasi = 1 AND kr.tgl_realisasi <= :tgl2 "
                              "AND (kr.tgl_lunas IS NULL OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas > :tgl2) {where2}")
                   .arg(w, db)),
        // Each loan's figures from its transactions up to the date; a loan
        // without one has no row and is not listed.
        effect(QStringLiteral(
                   "CREATE TEMPORARY TABLE %1_fig (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT s.no_rekening, "
                   "SUM(IF(kt.my_kode_trans = '100', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans = '300', kt.pokok, 0)) AS baki_debet, "
                   "SUM(IF(kt.my_kode_trans = '200' AND kt.angsuran_ke = 1, kt.pokok + kt.bunga, 0)) AS angsuran_perbulan, "
                   "SUM(IF(kt.my_kode_trans = '200' AND kt.tgl_trans >= DATE_FORMAT(:tgl2, '%Y-%m-01'), kt.pokok, 0)) "
                   "AS jumlah_pokok_bulan_ini, "
                   "SUM(IF(kt.my_kode_trans = '200' AND kt.tgl_trans >= DATE_FORMAT(:tgl2, '%Y-%m-01'), kt.bunga, 0)) "
                   "AS jumlah_bunga_bulan_ini, "
                   "SUM(IF(kt.my_kode_trans = '200' AND kt.tgl_trans >= DATE_FORMAT(:tgl2, '%Y-%m-01'), kt.pokok + kt.bunga, 0)) "
                   "AS jumlah_angsuran_bulan_ini, "
                   "SUM(IF(kt.my_kode_trans = '200', kt.pokok, 0)) - SUM(IF(kt.my_kode_trans = '300', kt.pokok, 0)) AS jumlah_pokok, "
                   "SUM(IF(kt.my_kode_trans = '200', kt.bunga, 0)) - SUM(IF(kt.my_kode_trans = '300', kt.bunga, 0)) AS jumlah_bunga, "
                   "SUM(IF(kt.my_kode_trans = '200', kt.pokok + kt.bunga, 0)) "
                   "- SUM(IF(kt.my_kode_trans = '300', kt.pokok + kt.bunga, 0)) AS jumlah_tunggakan, "
                   "COUNT(IF(kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0, 1, NULL)) AS tagihan, "
                   "COALESCE(SUM(IF(kt.my_kode_trans LIKE '3%', kt.pokok + kt.bunga, 0)), 0) AS dibayar, "
                   "COALESCE(SUM(IF(kt.my_kode_trans LIKE '3%', kt.pokok, 0)), 0) AS dibayar_pokok, "
                   "COALESCE(SUM(IF(kt.my_kode_trans LIKE '3%', kt.bunga, 0)), 0) AS dibayar_bunga, "
                   "MAX(IF(kt.my_kode_trans = '300', kt.tgl_trans, NULL)) AS last_payment, "
                   "MAX(IF(kt.my_kode_trans LIKE '2%' AND kt.angsuran_ke > 0, kt.angsuran_ke, NULL)) AS ke_akhir "
                   "FROM %1_src s STRAIGHT_JOIN %2.kretrans_berlaku kt ON kt.no_rekening = s.no_rekening "
                   "WHERE kt.tgl_trans <= :tgl2 GROUP BY s.no_rekening")
                   .arg(w, db)),
        // The bills left unpaid at the date: the class.
        effect(::loan::rules::billsBehindSql(w + QStringLiteral("_tg"), w + QStringLiteral("_fig"), db, QStringLiteral(":tgl2"))),
        // Penalty days, as get_total_denda works them out per instalment:
        // each bill's running principal and interest against the running
        // totals of the payments up to the date, day by day (a day's
        // payments together). A bill is paid on the first payment day from
        // which the totals never again fall short of its own: the first one
        // after the last day that does (a later cancellation opens it
        // again); its days late run from its due date to that day, or to
        // the date while there is none, never below 0.
        effect(QStringLiteral(
                   "CREATE TEMPORARY TABLE %1_bill (KEY (no_rekening)) ENGINE=InnoDB AS SELECT b.kretrans_id, b.no_rekening, "
                   "b.tgl_trans, b.angsuran_ke, SUM(b.pokok) OVER v AS kum_pokok, SUM(b.bunga) OVER v AS kum_bunga, "
                   "SUM(b.pokok + b.bunga) OVER (PARTITION BY b.no_rekening ORDER BY b.angsuran_ke) AS kum "
                   "FROM %1_src s STRAIGHT_JOIN %2.kretrans b ON b.no_rekening = s.no_rekening "
                   "WHERE b.my_kode_trans LIKE '2%' AND b.angsuran_ke > 0 "
                   "WINDOW v AS (PARTITION BY b.no_rekening ORDER BY b.angsuran_ke, b.tgl_trans, b.kretrans_id)")
                   .arg(w, db)),
        effect(QStringLiteral(
                   "CREATE TEMPORARY TABLE %1_pay (KEY (no_rekening, tgl_trans)) ENGINE=InnoDB AS SELECT d.no_rekening, d.tgl_trans, "
                   "SUM(d.pokok) OVER t AS cum_pokok, SUM(d.bunga) OVER t AS cum_bunga "
                   "FROM (SELECT p.no_rekening, p.tgl_trans, SUM(p.pokok) AS pokok, SUM(p.bunga) AS bunga "
                   "FROM %1_src s STRAIGHT_JOIN %2.kretrans_berlaku p ON p.no_rekening = s.no_rekening "
                   "WHERE p.my_kode_trans LIKE '3%' AND p.tgl_trans <= :tgl2 GROUP BY p.no_rekening, p.tgl_trans) d "
                   "WINDOW t AS (PARTITION BY d.no_rekening ORDER BY d.tgl_trans)")
                   .arg(w, db)),
        effect(QStringLiteral(
                   "CREATE TEMPORARY TABLE %1_short (KEY (no_rekening)) ENGINE=InnoDB AS SELECT b.kretrans_id, b.no_rekening, "
                   "b.tgl_trans, MAX(IF(p.cum_pokok < b.kum_pokok OR p.cum_bunga < b.kum_bunga, p.tgl_trans, NULL)) AS kurang "
                   "FROM %1_bill b LEFT JOIN %1_pay p ON p.no_rekening = b.no_rekening "
                   "GROUP BY b.kretrans_id, b.no_rekening, b.tgl_trans")
                   .arg(w)),
        effect(QStringLiteral(
                   "CREATE TEMPORARY TABLE %1_den (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT h.no_rekening, "
                   "SUM(h.hari) AS hari_denda, MAX(h.hari) AS max_hari_denda FROM (SELECT b.no_rekening, b.kretrans_id, "
                   "GREATEST(DATEDIFF(COALESCE(MIN(p.tgl_trans), :tgl2), b.tgl_trans), 0) AS hari FROM %1_short b "
                   "LEFT JOIN %1_pay p ON p.no_rekening = b.no_rekening AND (b.kurang IS NULL OR p.tgl_trans > b.kurang) "
                   "GROUP BY b.no_rekening, b.kretrans_id, b.tgl_trans) h GROUP BY h.no_rekening")
                   .arg(w)),
        // The next instalment (get_next_angsuran): the first whose running
        // sum of every bill, whatever its date (bills of one number
        // together), the payments up to the date do not reach; one past the
        // last when they reach all; 1 without a bill.
        effect(QStringLiteral(
                   "CREATE TEMPORARY TABLE %1_ang (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT f.no_rekening, "
                   "COALESCE(MIN(IF(j.kum > f.dibayar, j.angsuran_ke, NULL)), MAX(j.angsuran_ke) + 1, 1) AS angs_ke "
                   "FROM %1_fig f LEFT JOIN %1_bill j ON j.no_rekening = f.no_rekening GROUP BY f.no_rekening")
                   .arg(w)),
        // The record of each loan of type 300 (blank: none).
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1_ptab (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT s.no_rekening, "
                              "NULLIF(TRIM(%2.get_ptab(s.no_rekening, :tgl2)), '') AS ptab FROM %1_src s WHERE s.type_kredit = 300")
                   .arg(w, db)),
        // The collateral texts of the loans.
        effect(QStringLiteral("CREATE TEMPORARY TABLE %1_cj (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS %2")
                   .arg(w, collateralTextsSql(db, QString(), w + QStringLiteral("_src")))),
        // The work set: the loans either criterion keeps, in the print's
        // order.
        {QStringLiteral("main"),
         QStringLiteral(
             "SELECT x.* FROM (SELECT %3 FROM %1_fig f JOIN %2.kredit kr ON kr.no_rekening = f.no_rekening "
             "LEFT JOIN %2.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
             "LEFT JOIN %2.nasabah_alamat na ON na.nasabah_id = kr.nasabah_id "
             "LEFT JOIN %1_tg tg ON tg.no_rekening = f.no_rekening JOIN %1_ang an ON an.no_rekening = f.no_rekening "
             "LEFT JOIN %1_den dn ON dn.no_rekening = f.no_rekening LEFT JOIN %1_ptab p ON p.no_rekening = f.no_rekening "
             "LEFT JOIN %1_cj cj ON cj.no_rekening = f.no_rekening "
             "LEFT JOIN (SELECT j.no_rekening, SUBSTRING(MAX(CONCAT(j.tgl, j.keterangan)), 11) AS keterangan "
             "FROM %2.janji_bayar j GROUP BY j.no_rekening) jb ON jb.no_rekening = f.no_rekening "
             "LEFT JOIN %2.tarikan tr ON tr.no_kontrak = f.no_rekening) x WHERE %4 ORDER BY {order}")
             .arg(w, db, select.join(QStringLiteral(", ")), criteria)},
    };
}

// Makes a number input. The name ties several places together: it is the key under which the
// constructor finds the control, and for the two criteria also the :name bound in the SQL, so it
// must be spelled the same in all of them. The default is handed over as text because defaultValue
// holds text for inputs of other kinds too.
ReportInput spin(const char* name, const char* caption, int value, int maximum)
{
    ReportInput in;
    in.kind = ReportInput::Kind::Number;
    in.name = QString::fromLatin1(name);
    in.caption = QString::fromLatin1(caption);
    in.defaultValue = QString::number(value);
    in.maximum = maximum;
    return in;
}

}  // namespace

const ReportDeclaration& Tfr_LapKreditFollowUpRO::Declaration()
{
    // Built once and shared by every window, steps included. What differs from print to print must
    // therefore reach the SQL through bound values, tokens or the fragments function, never
    // through text put together here.
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapKreditFollowUpRO");
        c.caption = QStringLiteral("Laporan Nasabah Kredit FollowUp RO");
        c.office = OfficeShape::B;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT");
        c.star = StarMeans::WholeBank;
        c.ranges = {{RangeKind::Produk, true, false}, {RangeKind::Wilayah}, {RangeKind::Marketing}, {RangeKind::Kolektor},
                    {RangeKind::CreditAnalyst, false, true, false}};
        c.dates = DateMode::Period;
        // The figures describe the loans as they stand on one day: the statements written here
        // bind :tgl2 and none of them reads a start date.
        c.tgl1Enabled = false;
        c.outputs = Output::SharedPreview;
        c.readOnReplica = true;
        // The order of the two entries matters: the SQL compares this input with '0' and then
        // classes by instalments behind, and otherwise by days past due.
        ReportInput source = ChoiceInput("cb_kolektibilitas", "Kolektibilitas",
                                         {QStringLiteral("Kolektibilitas Internal"), QStringLiteral("Kolektibilitas BI")});
        ReportInput quality = ChoiceInput("cb_filter_kolektibilitas", "Filter Kolektibilitas",
                                          {QStringLiteral("* - Semua"), QStringLiteral("1 - Lancar"), QStringLiteral("2 - Kurang Lancar"),
                                           QStringLiteral("3 - Diragukan"), QStringLiteral("4 - Macet")});
        // The values run parallel to the captions above. Each caption must also begin with its
        // value, because selection() reads the first character of the shown text: "3 - Diragukan"
        // gives 3.
        quality.values = {QStringLiteral("*"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
        // The first two inputs switch their criterion off at 0, which is also their default; with
        // both at 0 no loan meets the WHERE. Take bills of 100 a month and 250 paid: the running
        // sums are 100, 200 and 300, so the next instalment is 3. A minimum of 3 keeps that loan
        // if a month is left, a minimum of 4 does not. The third input is not part of the SQL; it
        // is applied to the rows in memory.
        d.inputs = {source, quality, spin("jml_angsuran_ke", "Min. Angsuran Ke", 0, 999), spin("jml_sisa_tenor", "Max. Sisa Tenor", 0, 999),
                    spin("jml_max_hari_denda", "Max. Hari Denda", 30, 99999)};
        d.title = QStringLiteral("{officeScope}{ranges}");
        d.period = QStringLiteral("Per {tgl2}");
        d.officeColumn = QStringLiteral("kr.kode_kantor");
        d.rangeAlias = QStringLiteral("kr.");
        d.steps = followUpSteps();
        // Called with the request of each print, after the dialogs have stored their answers, so
        // the conditions follow that print and not the moment the declaration was built.
        d.fragments = [](const ReportRequest& r) {
            // Ordered by officer first under a class filter, else by class.
            const bool byClass = r.inputs.value(QStringLiteral("cb_filter_kolektibilitas"), QStringLiteral("*")) == u"*";
            // exportOrder() repeats both of these orders in memory. A key added or moved here has
            // to be changed there as well, or the call list would no longer follow the order of a
            // print with the same filter.
            return QHash<QString, QString>{
                {QStringLiteral("where2"), followUpWhere2(r)},
                {QStringLiteral("order"), byClass ? QStringLiteral("x.kolek_bi, x.no_rekening")
                                                  : QStringLiteral("x.kode_group2, x.kolek_bi, x.ang_ke, x.no_rekening")}};
        };
        d.templateFile = QStringLiteral("RptLapKreditFollowUpRO.zrpt");
        d.dataset = QStringLiteral("RvLapKreditFollowUpRO");
        d.parameters = {{QStringLiteral("cJumlah"), QStringLiteral("0")}};
        return d;
    }();
    return d;
}

Tfr_LapKreditFollowUpRO::Tfr_LapKreditFollowUpRO(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // The names and control types must match the inputs of Declaration(): a cast to the wrong type
    // gives null, and selection() uses two of these pointers without a test.
    cb_kolektibilitas = qobject_cast<QComboBox*>(input(QStringLiteral("cb_kolektibilitas")));
    cb_filter_kolektibilitas = qobject_cast<QComboBox*>(input(QStringLiteral("cb_filter_kolektibilitas")));
    jml_angsuran_ke = qobject_cast<QSpinBox*>(input(QStringLiteral("jml_angsuran_ke")));
    jml_sisa_tenor = qobject_cast<QSpinBox*>(input(QStringLiteral("jml_sisa_tenor")));
    jml_max_hari_denda = qobject_cast<QSpinBox*>(input(QStringLiteral("jml_max_hari_denda")));
    bt_vxrtele = new QPushButton(QStringLiteral("Send to VXR Tele"), this);
    bt_vxrtele->setObjectName(QStringLiteral("bt_vxrtele"));
    // There is nothing to send before a print has found rows; previewShown() enables it.
    bt_vxrtele->setEnabled(false);
    // Inserting at count - 1 puts the button just before the last item of the row: with three
    // items it takes index 2 and the former last one stays last.
    buttonRow()->insertWidget(buttonRow()->count() - 1, bt_vxrtele);
    connect(bt_vxrtele, &QPushButton::clicked, this, &Tfr_LapKreditFollowUpRO::bt_vxrteleClick);
    resize(720, 560);
    fr_LapKreditFollowUpRO = this;
}

Tfr_LapKreditFollowUpRO::~Tfr_LapKreditFollowUpRO()
{
    // With two windows open the pointer belongs to the newer one, and closing the older must leave
    // it alone.
    if (fr_LapKreditFollowUpRO == this)
        fr_LapKreditFollowUpRO = nullptr;
}

// Gathers what the rows in memory are narrowed by. Penalty days and class are read from the
// controls at the moment of the call, while the outstanding range is the one given in the dialogs
// of gatherRun(). A call after the print can therefore differ from what was printed.
FollowUpSelection Tfr_LapKreditFollowUpRO::selection() const
{
    FollowUpSelection s;
    s.outstandingFrom = outstandingFrom_;
    s.outstandingTo = outstandingTo_;
    s.maxPenaltyDays = jml_max_hari_denda->value();
    const QString shown = cb_filter_kolektibilitas->currentText();
    // The first character is the class code. A combo box showing no text counts as '*', which also
    // keeps at(0) from being called on an empty string.
    s.quality = shown.isEmpty() ? QChar(u'*') : shown.at(0);
    return s;
}

// Copies the rows of work_ that pass, with all their columns, and leaves work_ itself untouched.
// The same print can thus be narrowed again with other settings without running the SQL a second
// time.
zsheet::DataTable Tfr_LapKreditFollowUpRO::selected(const FollowUpSelection& s) const
{
    QStringList names;
    for (const auto& column : work_.columns)
        names << column.name;
    // The positions are looked up once, ahead of the test that runs for each row.
    const int type = work_.columnIndex(QStringLiteral("type_kredit"));
    const int baki = work_.columnIndex(QStringLiteral("baki_debet"));
    const int denda = work_.columnIndex(QStringLiteral("max_denda_hari"));
    const int kolek = work_.columnIndex(QStringLiteral("kolek_bi"));
    return work_.project(names, nullptr, [&](int r) {
        // The outstanding amount is handed over as an Amount read from its text, and the class as
        // text. The penalty days are the longest single delay, max_denda_hari, not the sum over
        // all instalments; toInt() gives 0 for a text that is no number.
        return followUpSelected(work_.text(r, type), Amount::fromText(work_.text(r, baki)), work_.text(r, denda).toInt(),
                                work_.text(r, kolek), s);
    });
}

// Asks for the filters, lets the base class run the declared steps, and then swaps the full result
// for the narrowed one. A cancelled dialog or a base run without a result ends it with nullopt
// before work_ and printed_ are touched, so the rows of the print before stay in place.
std::optional<ReportRun> Tfr_LapKreditFollowUpRO::gatherRun(Output output)
{
    ListingFilter f;
    f.reportDate = tgl2->date();
    if (!AskListingFilters(*this, f))
        return std::nullopt;
    outstandingFrom_ = f.outstandingFrom;
    outstandingTo_ = f.outstandingTo;
    // The answers have to be stored on the window before the base class gathers the run, because
    // followUpWhere2() reads them back from the request.
    GiveListingFilters(*this, f);
    if (!AskGroupingFilters(*this, true))
        return std::nullopt;
    std::optional<ReportRun> run = Tfr_DeclaredReport::gatherRun(output);
    if (!run)
        return std::nullopt;
    // The full set is kept before narrowing; the send button needs rows that the present filter
    // may hide but a later one would show.
    work_ = run->rows;
    // Remembers which of the two orders the SQL used. exportOrder() compares against it to see
    // whether the rows already stand in the wanted order.
    printedByOfficer_ = selection().quality != u'*';
    printed_ = selected(selection());
    // What goes back to the frame must be the narrowed rows, or the preview would show loans
    // outside the chosen class, penalty days and outstanding range.
    run->rows = printed_;
    return run;
}

void Tfr_LapKreditFollowUpRO::previewShown(Output, Tfr_FormPreview&)
{
    // Stays enabled from the first print that found rows on.
    bt_vxrtele->setEnabled(true);
}

// Returns row numbers in the order to send them and does not move the rows. Take officer A with a
// class 2 loan and officer B with a class 1 loan: by officer A's loan comes first, by class B's
// does.
QVector<int> Tfr_LapKreditFollowUpRO::exportOrder(const zsheet::DataTable& rows, bool byOfficer) const
{
    QVector<int> order(rows.rowCount());
    std::iota(order.begin(), order.end(), 0);
    // The print's rows come in the order of the class filter it ran with; a
    // filter changed since orders them as a print with it would.
    if (byOfficer == printedByOfficer_)
        return order;
    const int officer = rows.columnIndex(QStringLiteral("kode_group2")), kolek = rows.columnIndex(QStringLiteral("kolek_bi")),
              next = rows.columnIndex(QStringLiteral("ang_ke")), account = rows.columnIndex(QStringLiteral("no_rekening"));
    auto text = [&rows](int r, int c) { return rows.text(r, c).trimmed(); };
    // The keys are compared one after the other, and a later one decides only when those before it
    // are equal. Texts are compared trimmed and without regard to case. Rows equal in all keys
    // keep the order of the print, as the sort is stable.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (byOfficer) {
            if (const int c = text(a, officer).compare(text(b, officer), Qt::CaseInsensitive))
                return c < 0;
        }
        if (const int c = text(a, kolek).compare(text(b, kolek), Qt::CaseInsensitive))
            return c < 0;
        if (byOfficer) {
            // Compared as numbers, because as text "10.00" would come before "9.00".
            const double x = text(a, next).toDouble(), y = text(b, next).toDouble();
            if (x != y)
                return x < y;
        }
        return text(a, account).compare(text(b, account), Qt::CaseInsensitive) < 0;
    });
    return order;
}

// Gives the schema that holds the call list, or nullopt when the setting is no plain name. An
// identifier cannot be bound as a value and has to be written into the SQL text, hence the narrow
// pattern: vxr_tele passes, while vxr-tele and an empty setting do not. 64 is the longest name
// MySQL allows.
std::optional<QString> TelemarketingSchema()
{
    const QString schema = GetParam(QStringLiteral("VXR_TELE_SCHEMA"), QStringLiteral("vxr_tele")).trimmed();
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    if (!plain.match(schema).hasMatch())
        return std::nullopt;
    return schema;
}

// Replaces the targets not yet called with the rows now selected. Everything that can stop it
// without harm, the question and the schema name, comes before the transaction is opened.
void Tfr_LapKreditFollowUpRO::bt_vxrteleClick()
{
    if (!ShowMsg(3, QStringLiteral("Inject Hasil Laporan ke VXR-TELE sekarang ?")))
        return;
    const std::optional<QString> schema = TelemarketingSchema();
    if (!schema) {
        ShowMsg(2, QStringLiteral("Nama skema VXR-TELE pada setting VXR_TELE_SCHEMA tidak sah...!"));
        return;
    }
    const QString table = QStringLiteral("`%1`.`data_pelanggan`").arg(*schema);
    // Read once and used for both the rows and their order, so the two agree. A class or penalty
    // limit changed since the print takes effect here.
    const FollowUpSelection shown = selection();
    const zsheet::DataTable rows = selected(shown);
    const QVector<int> order = exportOrder(rows, shown.quality != u'*');
    // The report is declared to read on a replica, but the call list is written through the main
    // connection. That works because the rows are already in memory and none of the temporary
    // tables is needed here.
    zdb::SqlConnection* c = MainConnection();
    // Disabled for the whole run, since events are processed inside the loop; finish() enables it
    // again on success and on failure alike.
    bt_vxrtele->setEnabled(false);
    // At least 1, because a range of 0 to 0 makes a Qt progress bar show a busy state instead of
    // progress.
    sGauge1->setRange(0, std::max(rows.rowCount(), 1));
    sGauge1->setValue(0);
    sGauge1->show();
    auto finish = [this] {
        sGauge1->hide();
        bt_vxrtele->setEnabled(true);
    };
    // The uncalled targets and the new ones change together: a failure
    // leaves the call list as it was.
    zdb::RollbackOpenTransaction guard{*c};
    // Every failure from here on leaves through this function. It rolls back before the message
    // appears, so no locks are held while the user reads it. The test for an open transaction is
    // needed because it also serves the case where the transaction did not start.
    auto failed = [&](const QString& why) {
        if (c->inTransaction())
            c->rollback();
        finish();
        ShowMsg(2, QStringLiteral("Pengiriman ke VXR-TELE gagal, data VXR-TELE tidak berubah : ") + why);
    };
    if (!c->startTransaction())
        return failed(c->lastError().text());
    // Rows with a tgl_telp stay. The count in the loop below finds them, so a customer already
    // called under the same name and number is not entered again.
    zdb::SqlQuery clear(c, QStringLiteral("DELETE FROM %1 WHERE tgl_telp IS NULL").arg(table));
    if (!clear.exec())
        return failed(clear.errorText());
    auto column = [&rows](const char* name) { return rows.columnIndex(QString::fromLatin1(name)); };
    // A blank text goes in as an empty one, never as NULL.
    auto orEmpty = [](const QString& t) { return t.isNull() ? QStringLiteral("") : t; };
    // Used for the texts that are looked up as well as those stored: a NULL bound in nama=:nama
    // would match no row, and the check for duplicates would miss it.
    auto textAt = [&rows, &orEmpty](int r, int c) { return orEmpty(rows.text(r, c)); };
    const int telpon = column("telpon"), hp = column("hp"), nama = column("nama_nasabah"), sisa = column("sisa_bulan_angsuran"),
              baki = column("baki_debet"), alamat = column("alamat"), rekening = column("no_rekening"), jaminan = column("jaminan");
    // The order decides which row wins: when two loans share a name and number, the first one goes
    // in, and the count then finds it within the same transaction and passes over the second.
    for (int i = 0; i < order.size(); ++i) {
        const int r = order[i];
        sGauge1->setValue(i + 1);
        // Lets the gauge repaint during the loop. User input is held back, so no click or key can
        // act on the window while the transaction is open.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const TelePhones phones = telePhones(textAt(r, telpon), textAt(r, hp));
        // A row that telePhones() marks as skipped is passed over without counting as a failure;
        // the gauge has already moved on for it.
        if (phones.skipped())
            continue;
        zdb::SqlQuery count(c, QStringLiteral("SELECT COUNT(*) AS jml FROM %1 WHERE nama=:nama AND no_telp=:no_telp").arg(table));
        count.bindValue(QStringLiteral("nama"), textAt(r, nama));
        // Cut to 15 characters exactly as in the insert below. A longer number compared uncut
        // would never equal its stored form, and the duplicate would go in.
        count.bindValue(QStringLiteral("no_telp"), orEmpty(phones.noTelp.left(15)));
        if (!count.open())
            return failed(count.errorText());
        if (count.value(0, 0).toString() != u"0")
            continue;
        // The months left and the balance are bound as text and cast by the server. FLOOR drops
        // the cents of the balance: 1250000.75 is stored as 1250000.
        zdb::SqlQuery insert(
            c, QStringLiteral("INSERT INTO %1 (nama, no_telp, no_telp2, provider, username, info_type, info_thn_kend, info_jth_tempo, "
                              "info_sisa_tenor, info_maks_penc, SisaPelunasan, AngsuranKontrakLama, AlamatPelanggan, BranchId, "
                              "AgreementNo, AngsuranKe, Denda, Status, Jenis) VALUES (:nama, :no_telp, :no_telp2, :provider, 'ALL', "
                              ":info_type, 0, '0', CAST(:sisa AS SIGNED), 0, FLOOR(CAST(:baki AS DECIMAL(20,2))), 0, :alamat, '2', "
                              ":rekening, 0, 0, 1, 'NEW')")
                   .arg(table));
        insert.bindValue(QStringLiteral("nama"), textAt(r, nama));
        insert.bindValue(QStringLiteral("no_telp"), orEmpty(phones.noTelp.left(15)));
        insert.bindValue(QStringLiteral("no_telp2"), orEmpty(phones.noTelp2.left(15)));
        insert.bindValue(QStringLiteral("provider"), orEmpty(phones.provider));
        // Takes characters 5 to 8 of the collateral text, as mid() counts from 0: ABCDEFGHIJ gives
        // EFGH. A text of four characters or fewer gives an empty value.
        insert.bindValue(QStringLiteral("info_type"), orEmpty(textAt(r, jaminan).mid(4, 4).trimmed()));
        insert.bindValue(QStringLiteral("sisa"), textAt(r, sisa));
        insert.bindValue(QStringLiteral("baki"), textAt(r, baki));
        insert.bindValue(QStringLiteral("alamat"), textAt(r, alamat));
        insert.bindValue(QStringLiteral("rekening"), textAt(r, rekening));
        if (!insert.exec())
            return failed(insert.errorText());
    }
    // Until this succeeds other connections keep the old call list, the delete included. A failed
    // commit is reported like any other failure.
    if (!c->commit())
        return failed(c->lastError().text());
    // The gauge and the button are set back before the message, so the window is ready again when
    // the message is closed.
    finish();
    ShowMsg(1, QStringLiteral("Proses sudah dijalankan, silahkan cek Aplikasi VXR-TELE"));
}
