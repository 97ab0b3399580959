/*
 * Lists savings transactions through one query whose text is also offered to other reports, with
 * the sort added separately. The chosen grouping is turned into an index that selects both the
 * ORDER BY clause and the print template from lists kept in the same order. The declaration joins
 * these pieces with the inputs, whose names are the bound names in the SQL. The constructor lets
 * the base class build the controls from the declaration, then looks them up by those names and
 * preselects the user's office.
 */
#include "reports/funding/LapTransaksiTabungan.h"

#include "core/WuxosoftVAR.h"

#include <QComboBox>
#include <QLineEdit>

using namespace zreport;

namespace {

// The groupings: their order and the layout each prints on.
const QStringList kTransactionGroupings{QStringLiteral("Kode Produk"), QStringLiteral("No Rekening"), QStringLiteral("Account Officer")};
// Matched by position with the groupings above and the templates below, so a new grouping needs an
// entry in all three lists. The names are the column names of the select list, without table
// aliases.
const QStringList kTransactionOrders{QStringLiteral("ORDER BY kode_produk, kode_kantor, tgl_trans, no_rekening, kode_trans, tabtrans_id"),
                          QStringLiteral("ORDER BY no_rekening, kode_kantor, tgl_trans, kode_trans, tabtrans_id"),
                          QStringLiteral("ORDER BY kode_group2, kode_kantor, no_rekening, tgl_trans, kode_trans, tabtrans_id")};
// Declaration() reads these lists, so it must not be called while other files' global objects are
// still being initialised.
const QStringList kTransactionTemplates{QStringLiteral("RvLapTransaksiTabungan.zrpt"), QStringLiteral("RvLapTransaksiTabungan2.zrpt"),
                             QStringLiteral("RvLapTransaksiTabungan3.zrpt")};

// Returns an index that is valid for all three lists. Text that is not a number becomes 0 through
// toInt(), and a number outside 0 to 2 falls back to 0 as well, which is Kode Produk.
int transactionGrouping(const ReportRequest& r)
{
    const int i = r.inputs.value(QStringLiteral("cb_rekap")).toInt();
    return i >= 0 && i < kTransactionGroupings.size() ? i : 0;
}

}  // namespace

// Each row puts its amount in at most one of the four columns. A family-200 row with code 205 and
// 5000 gives adm 5000 and zero elsewhere; with code 202 the same amount becomes a withdrawal. A
// row whose pokok is null is left out, since null <> 0 is not true in HAVING. The text ends with a
// blank so that an ORDER BY or another clause can be appended directly.
QString funding::SavingsTransactionsSql()
{
    // Interest credited (101) is a deposit like any family-100 code; of the
    // debits, tax (201) and the administration fee (205) have their own
    // columns and every other code is a withdrawal.
    return QStringLiteral(
        "SELECT t.tabtrans_id, tb.no_rekening, CONCAT(IFNULL(n.nama_nasabah, ''), IF(tb.type_join IS NULL, '', "
        "CONCAT(' JOIN ', tb.type_join, ' ', IFNULL(n2.nama_nasabah, '')))) AS nama_nasabah, n.alamat, t.tgl_trans, t.kode_trans, "
        "t.kuitansi, tb.kode_produk, tb.kode_integrasi, tb.kode_group2, tb.kode_kantor, "
        "IF(t.my_kode_trans = '100', t.pokok, 0) AS setoran_pokok, "
        "IF(t.my_kode_trans = '200' AND t.kode_trans NOT IN ('201', '205'), t.pokok, 0) AS pengambilan_pokok, "
        "IF(t.my_kode_trans = '200' AND t.kode_trans = '205', IFNULL(t.pokok, 0), 0) AS adm, "
        "IF(t.my_kode_trans = '200' AND t.kode_trans = '201', IFNULL(t.pokok, 0), 0) AS pajak, "
        "t.keterangan, t.flag, p.deskripsi_produk, g2.deskripsi_group2, t.userid, {DbName}.get_nama_user(t.userid) AS nama_user, "
        "t.otorisasi, {DbName}.get_nama_user(t.otorisasi) AS nama_otorisasi "
        "FROM {DbName}.tabtrans_berlaku t JOIN {DbName}.tabung tb ON tb.no_rekening = t.no_rekening "
        "LEFT JOIN {DbName}.nasabah n ON n.nasabah_id = tb.nasabah_id "
        "LEFT JOIN {DbName}.nasabah n2 ON n2.nasabah_id = tb.nasabah_id_join "
        "LEFT JOIN {DbName}.tab_produk p ON p.kode_produk = tb.kode_produk "
        "LEFT JOIN {DbName}.tab_kode_group2 g2 ON g2.kode_group2 = tb.kode_group2 "
        "WHERE t.tgl_trans >= :tgl1 AND t.tgl_trans <= :tgl2 {office}{ranges} "
        "AND (:cb_kantor_user = '*' OR t.kode_kantor = :cb_kantor_user) "
        "AND (:cb_kode_transaksi = '*' OR t.kode_trans = :cb_kode_transaksi) "
        "AND (:cb_jenis_transaksi = '0' OR (:cb_jenis_transaksi = '1' AND t.flag = 1) OR (:cb_jenis_transaksi = '2' AND t.flag = 2) "
        "OR (:cb_jenis_transaksi = '3' AND t.flag IN (1, 2))) "
        // The receipt pattern as typed: the user's own wildcards match part
        // of a number, none matches the number exactly.
        "AND (:no_bukti = '' OR t.kuitansi LIKE :no_bukti) "
        "HAVING setoran_pokok <> 0 OR pengambilan_pokok <> 0 OR adm <> 0 OR pajak <> 0 ");
}

const ReportDeclaration& Tfr_LapTransaksiTabungan::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapTransaksiTabungan");
        c.caption = QStringLiteral("Laporan Transaksi Tabungan");
        c.office = OfficeShape::D;
        c.dates = DateMode::Period;
        c.tgl1Companion = true;
        c.ranges = {{RangeKind::TabProduk}, {RangeKind::TabWilayah}, {RangeKind::TabMarketing}};
        c.outputs = Output::SharedPreview | Output::LayoutPrint | Output::Designer | Output::SheetExport;
        c.designerName = "bt_desain";
        c.designerGathers = true;
        c.exportPrefix = QStringLiteral("Laporan Transaksi Tabungan");

        // This input filters on the office of the transaction row, t.kode_kantor, while
        // officeColumn below filters on the office of the account. The two can differ when a
        // customer is served at another office.
        const ReportInput bookedAt = BookingOfficeInput();
        // As with the other filters, the value * of the fixed first entry switches the condition
        // off in the query.
        ReportInput code;
        code.kind = ReportInput::Kind::Choice;
        code.name = QStringLiteral("cb_kode_transaksi");
        code.caption = QStringLiteral("Kode Transaksi");
        code.choices = {QStringLiteral("* - Semua")};
        code.values = {QStringLiteral("*")};
        code.choicesSql = QStringLiteral("SELECT kode_trans, CONCAT(kode_trans, ' - ', deskripsi_trans) FROM {DbName}.tab_kode_trans "
                                         "WHERE kode_trans IN ('100', '101', '102', '104', '200', '201', '202', '204', '211', '220') "
                                         "ORDER BY kode_trans");
        // No values are given, so the query compares positions: 0 takes all rows, 1 and 2 take the
        // rows with that same flag, and 3 takes both flags. The order of these entries is
        // therefore part of the filter.
        ReportInput kind = ChoiceInput("cb_jenis_transaksi", "Jenis Transaksi",
                                       {QStringLiteral("* - Semua"), QStringLiteral("1 - Transaksi Pembukaan Saja"),
                                        QStringLiteral("2 - Transaksi Penutupan Saja"),
                                        QStringLiteral("3 - Transaksi Pembukaan dan Penutupan Saja")});
        // The words go into the title through {words:no_bukti}. An empty text switches the
        // condition off in the query.
        ReportInput receipt;
        receipt.name = QStringLiteral("no_bukti");
        receipt.caption = QStringLiteral("Filter No. Bukti");
        receipt.words = QStringLiteral(", No. Bukti {value}");
        ReportInput grouped = ChoiceInput("cb_rekap", "Rekap berdasarkan", kTransactionGroupings);
        d.inputs = {bookedAt, code, kind, receipt, grouped};

        d.title = QStringLiteral("{office}{consolidatedWords}, Kantor User {shown:cb_kantor_user}, Kode Transaksi {shown:cb_kode_transaksi}"
                                 "{ranges}, Jenis Transaksi {shown:cb_jenis_transaksi}{words:no_bukti}");
        d.consolidatedWords = QStringLiteral(", Konsolidasi");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        // Both this column and the range alias below use tb, the alias of tabung in the shared
        // query. Renaming it there breaks the filters here.
        d.officeColumn = QStringLiteral("tb.kode_kantor");
        d.rangeAlias = QStringLiteral("tb.");
        // The sort is left out of the shared text and appended as a placeholder, which the
        // function below fills from the chosen grouping.
        d.steps = {{QStringLiteral("main"), funding::SavingsTransactionsSql() + QStringLiteral("{order}")}};
        d.fragments = [](const ReportRequest& r) { return QHash<QString, QString>{{QStringLiteral("order"), kTransactionOrders[transactionGrouping(r)]}}; };
        // The template of grouping 0, the same entry that transactionGrouping() falls back to.
        d.templateFile = kTransactionTemplates[0];
        // Each grouping prints on its own layout, the layout print as well.
        d.templateFor = [](const ReportRequest& r, const QHash<QString, QVariant>&, bool) { return kTransactionTemplates[transactionGrouping(r)]; };
        d.dataset = QStringLiteral("RvLapTransaksiTabungan");
        d.parameters = {{QStringLiteral("cKota2"), QStringLiteral("{city}, {today}")}};
        return d;
    }();
    return d;
}

// The lookups work only after the base constructor has created the controls, and each name must
// equal the name of a declared input, since findChild() returns null for an unknown one.
// cb_kantor_user is used right after without a test.
Tfr_LapTransaksiTabungan::Tfr_LapTransaksiTabungan(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    cb_kantor_user = findChild<QComboBox*>(QStringLiteral("cb_kantor_user"));
    cb_kode_transaksi = findChild<QComboBox*>(QStringLiteral("cb_kode_transaksi"));
    cb_jenis_transaksi = findChild<QComboBox*>(QStringLiteral("cb_jenis_transaksi"));
    cb_rekap = findChild<QComboBox*>(QStringLiteral("cb_rekap"));
    no_bukti = findChild<QLineEdit*>(QStringLiteral("no_bukti"));
    // The booking office opens on the user's own office.
    const int own = cb_kantor_user->findData(LoginKodeKantor);
    // findData() gives -1 when the user's office is not in the list, and the selection then stays
    // as the base class left it.
    if (own >= 0)
        cb_kantor_user->setCurrentIndex(own);
    resize(720, 520);
}
