/*
 * Builds two placement listings from one function, so that their inputs, filters and sorting stay
 * alike, and registers the menu commands of four placement reports. The flag given to
 * placementListing picks the form's names and outputs, the date column, the joins and the layouts;
 * the rest is shared. Each window class caches its own declaration, passes it to the base form and
 * then looks up the input widgets by name. The user's choices come back to the statement as bound
 * values.
 */
#include "reports/interbank/PlacementReports.h"

#include "core/MenuCommands.h"
#include "reports/interbank/LapTransaksiABA.h"
#include "reports/interbank/LaporanAccrualABADeposito.h"

namespace {

// The declaration of either listing (`allowance`: the PPKAWD twin).
ReportDeclaration placementListing(bool allowance)
{
    // A change to the shared lines alters both listings. Text that belongs to one of them has to
    // hang on `allowance`, in the SELECT list as well as in the joins, because the aliases h and p
    // each exist in just one of the two statements.
    ReportDeclaration d;
    ReportConfig& c = d.config;
    c.dates = DateMode::Period;
    // The statement has no :tgl1: balances run from the first row of an account up to the end
    // date, so a start date would have no effect.
    c.tgl1Enabled = false;
    c.ranges = {{zreport::RangeKind::JenisPenempatan}};
    if (allowance) {
        c.formName = QStringLiteral("fr_LapNominatifABAPPAPWD");
        c.caption = QStringLiteral("Laporan Nominatif ABA PPKAWD");
        c.office = zreport::OfficeShape::D;
        // Every office is offered to every user, as the shared office list has them.
        c.narrowOffices = false;
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.layoutPrintCaption = QStringLiteral("Cetak");
        c.designerGroups = QStringLiteral("IT");
        c.exportPrefix = QStringLiteral("Laporan Nominatif PPAPWD ABA");
    } else {
        c.formName = QStringLiteral("fr_LapNominatifABA");
        c.caption = QStringLiteral("Laporan Nominatif ABA");
        c.office = zreport::OfficeShape::C;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
        c.outputs = Output::SharedPreview;
    }
    // The column that decides whether a placement already exists at the date; the third sort
    // choice uses it too.
    const QString dateColumn = allowance ? QStringLiteral("tgl_register") : QStringLiteral("tgl_mulai");

    // An input's name is used in several places: as the bound value in the statement (:cb_rekap),
    // in title or parameter placeholders, and in the findChild calls of the constructors. Renaming
    // it means changing them all. The statement compares the entry in `values`, not the shown
    // text, so both lists have to keep the same order.
    ReportInput rekap;
    rekap.kind = ReportInput::Kind::Choice;
    rekap.name = QStringLiteral("cb_rekap");
    rekap.caption = QStringLiteral("Rekap berdasarkan");
    rekap.choices = {QStringLiteral("Kode Kantor, No Rekening"), QStringLiteral("Kode Kantor, Nama Nasabah"),
                     QStringLiteral("Kode Kantor, Tanggal Register")};
    rekap.values = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    rekap.defaultValue = rekap.choices.first();
    ReportInput noGrouping;
    noGrouping.kind = ReportInput::Kind::Check;
    noGrouping.name = QStringLiteral("flg_no_grouping");
    noGrouping.caption = QStringLiteral("Report Tanpa Grouping Kode Kantor");
    ReportInput related;
    related.kind = ReportInput::Kind::Choice;
    related.name = QStringLiteral("cb_keterkaitan");
    related.caption = QStringLiteral("Keterkaitan");
    related.choices = {QStringLiteral("Semua Data"), QStringLiteral("Terkait"), QStringLiteral("Tidak Terkait")};
    related.values = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    related.defaultValue = related.choices.first();
    related.words = QStringLiteral(", {shown}");
    related.allValue = QStringLiteral("0");
    d.inputs = {rekap, noGrouping, related};

    d.title = QStringLiteral("{office}{consolidatedWords}{words:cb_keterkaitan}{ranges}");
    d.consolidatedWords = QStringLiteral(", Konsolidasi Kas");
    d.period = QStringLiteral(" s/d {tgl2}");
    d.layoutPeriod = QStringLiteral("Periode  s/d {tgl2}");
    // Passes the tick to the layout under the same name that the statement binds, so the printed
    // grouping and the row order follow one choice.
    d.parameters = {{QStringLiteral("flg_no_grouping"), QStringLiteral("{input:flg_no_grouping}")}};
    d.officeColumn = QStringLiteral("aba.kode_kantor");
    d.rangeAlias = QStringLiteral("aba.");
    d.balanceRangeTitle = QStringLiteral("Filter Saldo Tabungan");

    // An extension's terms stand while the current maturity lies before the
    // date: those of the latest extension whose new maturity is on or after it.
    const QString extended = QStringLiteral("(aba.tgl_jt < :tgl2 AND h.history_id IS NOT NULL)");
    // Rate, start, term and maturity each go through this helper, so they switch together on one
    // condition and a line can't mix old and current terms. The twin gets the plain current
    // column, as its statement doesn't join h.
    const auto term = [&](const char* old, const char* current) {
        return allowance ? QString::fromLatin1(current)
                         : QStringLiteral("IF(%1, %2, %3)").arg(extended, QString::fromLatin1(old), QString::fromLatin1(current));
    };
    const QString pokok = QStringLiteral("IFNULL(abt.giro_pokok, 0) + IFNULL(abt.tab_pokok, 0) + IFNULL(abt.dep_pokok, 0)");
    // The principal is summed per account in s before any join, so the other tables can't multiply
    // it: 100,000 in under code 100 and 40,000 out under code 200 up to the date give 60,000. An
    // account with no row by then has no line. In the twin persen_ppap is a fixed 0.5, while
    // jumlah_ppap comes from the stored process rows and is 0 when there are none. It is not
    // worked out from the percentage.
    QString sql = QStringLiteral(
        "SELECT * FROM (SELECT aba.no_rekening, aba.no_alternatif, aba.kode_integrasi, %1aba.kode_kantor, aba.jenis_bank, "
        "aba.nama_bank, aba.alamat, %2aba.keterkaitan, %3 AS suku_bunga, %4 AS tgl_mulai, %5 AS jkw, %6 AS tgl_jt, aba.jenis, "
        "jn.jenis_penempatan AS deskripsi_jenis, s.saldo_akhir, %7k.nama_kantor "
        "FROM (SELECT abt.no_rekening, SUM(IF(abt.my_kode_trans = 100, %8, 0)) - SUM(IF(abt.my_kode_trans = 200, %8, 0)) AS saldo_akhir "
        "FROM {DbName}.abatrans abt WHERE abt.tgl_trans <= :tgl2 GROUP BY abt.no_rekening) s "
        "JOIN {DbName}.aba aba ON aba.no_rekening = s.no_rekening "
        "LEFT JOIN {DbApolo}.apolo_ref_jenis_penempatan jn ON jn.sandi = aba.jenis "
        "LEFT JOIN {DbName}.app_kode_kantor k ON k.kode_kantor = aba.kode_kantor ")
                      .arg(allowance ? QStringLiteral("aba.sandi_bank, ") : QString(),
                           allowance ? QStringLiteral("aba.tgl_register, ") : QString(), term("h.suku_bunga_lama", "aba.suku_bunga"),
                           term("h.tgl_registrasi_lama", "aba.tgl_mulai"), term("h.jkw_lama", "aba.jkw"), term("h.tgl_jt_lama", "aba.tgl_jt"),
                           allowance ? QStringLiteral("CAST(0.5 AS DECIMAL(18,2)) AS persen_ppap, "
                                                      "ROUND(IFNULL(p.ppapwd, 0), 2) AS jumlah_ppap, ")
                                     : QString(),
                           pokok);
    // The allowance of the date: the sum of the process's rows, grouped once.
    sql += allowance ? QStringLiteral("LEFT JOIN (SELECT p.no_rekening, SUM(p.ppapwd) AS ppapwd FROM {DbName}.aba_ppapwd p "
                                      "WHERE p.tgl_proses = :tgl2 GROUP BY p.no_rekening) p ON p.no_rekening = aba.no_rekening ")
                     : QStringLiteral("LEFT JOIN {DbName}.aba_history_perpanjangan h ON h.history_id = (SELECT MAX(h2.history_id) "
                                      "FROM {DbName}.aba_history_perpanjangan h2 WHERE h2.no_rekening = aba.no_rekening "
                                      "AND h2.tgl_jt_baru >= :tgl2) ");
    // The balance is tested in the outer query with both bounds included. Each sort key that isn't
    // chosen is NULL for every row and so leaves the order alone: with cb_rekap '1' and grouping
    // on, the lines go by office, bank name, then account number. The outer sort needs the date
    // column among the inner columns, which is why the twin also selects tgl_register.
    sql += QStringLiteral("WHERE aba.verifikasi = 1 AND aba.%1 <= :tgl2%2{office}{ranges} "
                          "AND (:cb_keterkaitan = '0' OR aba.keterkaitan = :cb_keterkaitan)) x "
                          "WHERE saldo_akhir >= :saldo1 AND saldo_akhir <= :saldo2 "
                          "ORDER BY IF(:flg_no_grouping = '1', NULL, kode_kantor), IF(:cb_rekap = '0', no_rekening, NULL), "
                          "IF(:cb_rekap = '1', nama_bank, NULL), IF(:cb_rekap = '2', %1, NULL), no_rekening")
               .arg(dateColumn, allowance ? QStringLiteral(" AND aba.kode_integrasi IN ('10', '20', '25', '30', '35')") : QString());
    d.steps = {{QStringLiteral("main"), sql}};
    if (allowance) {
        d.templateFile = QStringLiteral("RptLapNominatifABAPPAPWD.zrpt");
        d.dataset = QStringLiteral("RvLapPPAPWD");
        d.layoutTemplateFile = QStringLiteral("LapNominatifABAPPAPWD.zrpt");
        d.layoutDataset = QStringLiteral("frxDBLapABAPPAPWD");
    } else {
        d.templateFile = QStringLiteral("RptLapNominatifAbaTRZLV.zrpt");
        d.dataset = QStringLiteral("RvLapNominatifABA");
    }
    return d;
}

}  // namespace

// The static is filled on the first call and lives to the end of the program, so the returned
// reference stays valid for each window opened later.
const ReportDeclaration& Tfr_LapNominatifABA::Declaration()
{
    static const ReportDeclaration d = placementListing(false);
    return d;
}

Tfr_LapNominatifABA::Tfr_LapNominatifABA(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    // The lookups depend on the base constructor having built the inputs, and on names and widget
    // types matching the declaration; findChild gives null otherwise. The widgets are children of
    // this window and are not owned through these pointers.
    cb_rekap = findChild<QComboBox*>(QStringLiteral("cb_rekap"));
    flg_no_grouping = findChild<QCheckBox*>(QStringLiteral("flg_no_grouping"));
    cb_keterkaitan = findChild<QComboBox*>(QStringLiteral("cb_keterkaitan"));
}

const ReportDeclaration& Tfr_LapNominatifABAPPAPWD::Declaration()
{
    static const ReportDeclaration d = placementListing(true);
    return d;
}

Tfr_LapNominatifABAPPAPWD::Tfr_LapNominatifABAPPAPWD(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    cb_rekap = findChild<QComboBox*>(QStringLiteral("cb_rekap"));
    flg_no_grouping = findChild<QCheckBox*>(QStringLiteral("flg_no_grouping"));
    cb_keterkaitan = findChild<QComboBox*>(QStringLiteral("cb_keterkaitan"));
    // The box is relabelled only where the base form has made one.
    if (flg_konsolidasi)
        flg_konsolidasi->setText(QStringLiteral("Konsolidasi"));
}

// Ties each menu name to its window class. The two listings are made non-modal before they are
// registered; the other two commands keep the mode ScreenMenuCommand gives them.
void RegisterPlacementReportCommands()
{
    MenuCommand nominative = ScreenMenuCommand<Tfr_LapNominatifABA>("Mfr_LapNominatifABA");
    nominative.modal = false;
    RegisterMenuCommand(nominative);
    MenuCommand allowance = ScreenMenuCommand<Tfr_LapNominatifABAPPAPWD>("Mfr_LapNominatifABAPPAPWD");
    allowance.modal = false;
    RegisterMenuCommand(allowance);
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LapTransaksiABA>("Mfr_LapTransaksiABA"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_LaporanAccrualABADeposito>("Mfr_LaporanAccrualABADeposito"));
}
