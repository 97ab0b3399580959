/*
 * Lists loans with an outstanding and unpaid instalments up to the end of a debit window, with the
 * linked savings account, what it leaves to debit and the reasons a debit would not go through.
 * Loans without an account are listed for their outstanding alone. The report is declared as data:
 * inputs, texts and a list of SQL steps that hand their results on in temporary tables, so the
 * steps must run in order on one connection. Before each run the form works out the window's end
 * from the chosen date and the holidays and supplies it to the steps.
 */
#include "collection/LapBelumAutoDebet.h"

#include "collection/rules/AutoDebitWindow.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "platform/db/SqlConnection.h"

using namespace zreport;

namespace {

// The base name of the working tables; the steps add "_src" and "_kt" for two helpers. Temporary
// tables are visible only to their own connection, so users running the report at once do not
// collide.
const QString kAutoDebitWork = QStringLiteral("{DbTemp}.tmp_belum_autodebet");

// The INSERT step names no columns and fills these by position: a column added, removed or moved
// here needs the same change in its SELECT list. saldo_akhir_virtual receives a constant 0, and
// status is NULL for a loan without an account.
const char* const kAutoDebitColumns =
    "no_rekening CHAR(25) NOT NULL DEFAULT '', nasabah_id CHAR(20) NOT NULL DEFAULT '', "
    "nama_nasabah CHAR(100) NOT NULL DEFAULT '', baki_debet DECIMAL(20,2) NOT NULL DEFAULT 0.00, "
    "tagihan_pokok DECIMAL(20,2) NOT NULL DEFAULT 0.00, tagihan_bunga DECIMAL(20,2) NOT NULL DEFAULT 0.00, "
    "tagihan_angsuran DECIMAL(20,2) NOT NULL DEFAULT 0.00, tagihan_per_bulan DECIMAL(20,2) NOT NULL DEFAULT 0.00, "
    "tgl_realisasi DATE, tgl_jatuh_tempo DATE, norek_tawab CHAR(20), tab_no_rekening CHAR(20), norek_tabungan CHAR(20), "
    "saldo_akhir DECIMAL(20,2) NOT NULL DEFAULT 0.00, saldo_blokir DECIMAL(20,2) NOT NULL DEFAULT 0.00, "
    "minimum DECIMAL(20,2) NOT NULL DEFAULT 0.00, adm_per_bln DECIMAL(20,2) NOT NULL DEFAULT 0.00, "
    "saldo_jam_kredit DECIMAL(20,2) NOT NULL DEFAULT 0.00, total_blokir DECIMAL(20,2) NOT NULL DEFAULT 0.00, "
    "total_yang_bisa_ditarik DECIMAL(20,2) NOT NULL DEFAULT 0.00, saldo_akhir_virtual DECIMAL(20,2) NOT NULL DEFAULT 0.00, "
    "status SMALLINT(6), sebab VARCHAR(250) NOT NULL DEFAULT ''";

// Three kinds of gaps are filled at different times: %1 and the like here, the names in braces and
// the colon parameters only when the report runs. The texts can therefore be built once and used
// for every run.
QVector<ReportStep> autoDebitSteps()
{
    const QString db = QStringLiteral("{DbName}");
    const QString src = kAutoDebitWork + QStringLiteral("_src"), sums = kAutoDebitWork + QStringLiteral("_kt");
    // What the savings account leaves to debit: balance less blocked,
    // minimum, monthly fee and the amount held as loan guarantee.
    const QString blocked = QStringLiteral("(IFNULL(tb.saldo_blokir, 0) + IFNULL(tb.minimum, 0) + IFNULL(tb.adm_per_bln, 0) "
                                           "+ IFNULL(tb.saldo_jam_kredit, 0))");
    // Balance 1,000,000 with 100,000 blocked, minimum 50,000, fee 5,000 and guarantee 200,000
    // leaves 1,000,000 - 355,000 = 645,000. The "less than the instalment" reason compares this
    // with the earliest bill and not with all unpaid bills: a bill of 500,000 passes, one of
    // 700,000 does not. IFNULL is needed because a single NULL would make the whole result NULL.
    const QString free = QStringLiteral("(IFNULL(tb.saldo_akhir, 0) - %1)").arg(blocked);
    // The reasons in the order they are tested; without an account only
    // the first.
    const QString reasons =
        QStringLiteral("IF(tb.no_rekening IS NULL, 'No Rek Tabungan Tidak Ada', CONCAT_WS(', ', "
                       "IF(tb.status IN (2, 3), 'Rek Tabungan Tidak Aktif atau Ditutup', NULL), "
                       "IF(EXISTS (SELECT 1 FROM %1.tab_non_auto_debet n WHERE n.no_rekening_kredit = s.no_rekening), "
                       "'No Rek Kredit Masuk dalam Daftar Non Auto debet', NULL), "
                       "IF(IFNULL(k.min_tagih, 0) > %2, 'Jumlah Saldo Rek Tabungan < Jumlah Angsuran', NULL), "
                       "IF(IFNULL(tb.saldo_blokir, 0) > 0, CONCAT('Jumlah Saldo Blokir : Rp. ', FORMAT(tb.saldo_blokir, 2, 'en_US')), NULL)))")
            .arg(db, free);
    // Picks one transaction code out of a loan's grouped rows; the 0 for other codes keeps the sum
    // from being NULL when a loan has no row of that code. With 12,000 disbursed, 3,000 principal
    // billed and 2,000 paid, baki_debet is 12,000 - 2,000 = 10,000 and tagihan_pokok 3,000 - 2,000
    // = 1,000.
    auto sum = [](const char* code, const char* part) {
        return QStringLiteral("SUM(IF(kt.my_kode_trans = '%1', %2, 0))").arg(QLatin1String(code), QLatin1String(part));
    };
    // The leading DROP clears what an earlier run left on the connection, else CREATE would fail.
    // A loan without transactions up to the window's end falls out at the join with the sums. The
    // sums step has ten values, so %10 is filled by a second arg(), and no text inserted before it
    // may contain a % marker. CONCAT_WS skips NULL, so an empty `sebab` means that no reason
    // applied, which is what choice '1' selects. A loan without an account has a reason too and
    // appears under both '2' and '3'.
    return {
        {QString(), QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1, %2, %3").arg(kAutoDebitWork, src, sums)},
        {QString(), QStringLiteral("CREATE TEMPORARY TABLE %1 (%2) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
                        .arg(kAutoDebitWork, QLatin1String(kAutoDebitColumns))},
        // The loans of the filters not paid off before the report date.
        {QString(), QStringLiteral("CREATE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT kr.no_rekening, "
                                   "kr.nasabah_id, kr.tgl_realisasi, kr.tgl_jatuh_tempo, kr.norek_tawab, kr.norek_tabungan, "
                                   "kr.saldo_akhir AS pokok_saldo_akhir FROM %2.kredit kr WHERE kr.verifikasi = 1 "
                                   "AND (kr.tgl_lunas IS NULL OR kr.tgl_lunas = '1899-12-30' OR kr.tgl_lunas >= :tgl1)"
                                   "{office}{ranges} AND (:tgl_tagih = '0' OR :tgl_tagihan BETWEEN kr.tgl_realisasi AND kr.tgl_jatuh_tempo)")
                        .arg(src, db)},
        // Disbursed, billed and paid up to the window's end, and the
        // earliest bill (the monthly instalment).
        {QString(), QStringLiteral("CREATE TEMPORARY TABLE %1 (PRIMARY KEY (no_rekening)) ENGINE=InnoDB AS SELECT s.no_rekening, "
                                   "%3 - %4 AS baki_debet, %5 - %4 AS tagihan_pokok, %6 - %7 AS tagihan_bunga, "
                                   "%8 - %9 AS tagihan_angsuran, "
                                   "(SELECT b.pokok + b.bunga FROM %10.kretrans b WHERE b.no_rekening = s.no_rekening "
                                   "AND b.my_kode_trans = '200' AND b.tgl_trans <= :tgl_akhir "
                                   "ORDER BY b.tgl_trans, b.kretrans_id LIMIT 1) AS min_tagih "
                                   "FROM %2 s JOIN %10.kretrans_berlaku kt ON kt.no_rekening = s.no_rekening "
                                   "WHERE kt.tgl_trans <= :tgl_akhir AND kt.my_kode_trans IN ('100', '200', '300') GROUP BY s.no_rekening")
                        .arg(sums, src, sum("100", "kt.pokok"), sum("300", "kt.pokok"), sum("200", "kt.pokok"), sum("200", "kt.bunga"),
                             sum("300", "kt.bunga"), sum("200", "kt.pokok + kt.bunga"), sum("300", "kt.pokok + kt.bunga"))
                        .arg(db)},
        // A loan with a verified account while it has an outstanding and
        // unpaid bills; a loan without an account whenever it has an
        // outstanding; a loan whose account is unverified never. A longer
        // customer name is printed cut at its column's width.
        {QString(), QStringLiteral("INSERT INTO %1 SELECT s.no_rekening, s.nasabah_id, LEFT(IFNULL(ns.nama_nasabah, ''), 100), k.baki_debet, "
                                   "k.tagihan_pokok, k.tagihan_bunga, k.tagihan_angsuran, IFNULL(k.min_tagih, 0), s.tgl_realisasi, "
                                   "s.tgl_jatuh_tempo, IFNULL(s.norek_tawab, ''), IFNULL(tb.no_rekening, ''), "
                                   "IFNULL(s.norek_tabungan, ''), IFNULL(tb.saldo_akhir, 0), IFNULL(tb.saldo_blokir, 0), "
                                   "IFNULL(tb.minimum, 0), IFNULL(tb.adm_per_bln, 0), IFNULL(tb.saldo_jam_kredit, 0), %4, %5, 0, "
                                   "tb.status, %6 "
                                   "FROM %2 s JOIN %3 k ON k.no_rekening = s.no_rekening "
                                   "LEFT JOIN %7.tabung tb ON tb.no_rekening = s.norek_tabungan "
                                   "LEFT JOIN %7.nasabah ns ON ns.nasabah_id = s.nasabah_id "
                                   "WHERE k.baki_debet > 0 AND ((tb.verifikasi = 1 AND s.pokok_saldo_akhir > 0 "
                                   "AND k.tagihan_angsuran > 0) OR tb.no_rekening IS NULL)")
                        .arg(kAutoDebitWork, src, sums, blocked, free, reasons, db)},
        {QString(), QStringLiteral("DROP TEMPORARY TABLE IF EXISTS %1, %2").arg(src, sums)},
        {QStringLiteral("main"), QStringLiteral("SELECT * FROM %1 kredit WHERE :cb_jenis = '0' OR (:cb_jenis = '1' AND sebab = '') "
                                                "OR (:cb_jenis = '2' AND sebab <> '') OR (:cb_jenis = '3' AND tab_no_rekening = '') "
                                                "ORDER BY no_rekening")
                                     .arg(kAutoDebitWork)},
    };
}

}  // namespace

// Built on the first call and kept for the life of the program, so the reference handed to the
// base class stays valid for each form.
const ReportDeclaration& Tfr_LapBelumAutoDebet::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapBelumAutoDebet");
        c.caption = QStringLiteral("Laporan Kredit Yang Belum di Auto Debet");
        c.office = OfficeShape::C;
        zcollection::SetCollectionOfficeScope(c);
        c.consolidationBox = false;
        zcollection::SetCollectionRanges(c, true, false);
        c.dates = DateMode::Single;
        c.dateCaption = QStringLiteral("Per Tanggal");
        c.outputs = Output::SharedPreview;
        d.tgl1MonthStart = true;
        d.multiWindowTicked = true;
        // The last SQL step tests :cb_jenis against '0' to '3' in the order of these entries;
        // reordering or inserting one means changing that step. The constructor and the title also
        // refer to the input by this name.
        d.inputs = {ChoiceInput("cb_jenis", "Filter Jenis",
                                {QStringLiteral("Semua"), QStringLiteral("Rek. Tabungan Bisa Di Debet"),
                                 QStringLiteral("Rek. Tabungan Tidak Bisa Di Debet"),
                                 QStringLiteral("Nasabah Yang Tidak Memiliki Rek. Tabungan")})};
        d.title = QStringLiteral("{officeScope}, {shown:cb_jenis}{ranges}{given:tgl_tagih_words}");
        d.period = QStringLiteral("Per Tanggal : {tgl1}");
        // "kr" is the alias of the loan table in the step that holds {office} and {ranges}; this
        // column and the range alias below must follow it if it is renamed.
        d.officeColumn = QStringLiteral("kr.kode_kantor");
        d.rangeAlias = QStringLiteral("kr.");
        d.steps = autoDebitSteps();
        d.templateFile = QStringLiteral("RptLapBelumAutoDebetTRZLV.zrpt");
        d.dataset = QStringLiteral("RvLapBelumAutoDebet");
        return d;
    }();
    return d;
}

// The base class builds the inputs from the declaration, so the combo can be looked up by name
// only after its constructor has run.
Tfr_LapBelumAutoDebet::Tfr_LapBelumAutoDebet(QWidget* parent) : Tfr_CollectionReport(Declaration(), parent)
{
    cb_jenis = findChild<QComboBox*>(QStringLiteral("cb_jenis"));
    fr_LapBelumAutoDebet = this;
}

Tfr_LapBelumAutoDebet::~Tfr_LapBelumAutoDebet()
{
    // The global points to the form created last; closing an older one must not clear the pointer
    // to a newer one.
    if (fr_LapBelumAutoDebet == this)
        fr_LapBelumAutoDebet = nullptr;
}

// The window's end limits which transactions and bills are counted, while the steps still use the
// chosen date to decide which loans count as paid off: one paid off on that very day stays in.
std::optional<ReportRun> Tfr_LapBelumAutoDebet::gatherRun(Output output)
{
    QDate end;
    try {
        // The holiday test can fail with a database error in the middle of the calculation; the
        // error is shown and no run is returned, so the report never goes out with a guessed end
        // date.
        end = collection::rules::AutoDebitWindowEnd(tgl1->date(), [](const QDate& day) { return IsHoliday(day); });
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.what());
        return std::nullopt;
    }
    // Must come before the base class gathers the run, so that :tgl_akhir belongs to the date
    // chosen now and not to an earlier run. The ISO form, such as 2024-03-29, is what the SQL
    // compares with tgl_trans.
    setGivenValue(QStringLiteral("tgl_akhir"), end.toString(Qt::ISODate));
    return Tfr_CollectionReport::gatherRun(output);
}
