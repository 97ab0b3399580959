/*
 * Declares a journal listing as data: the inputs, the titles and one query that binds the form's
 * dates and filters. The input names tie the parts together, because the query's placeholders and
 * the constructor's lookups use the same text. A user of "*" or a blank text filter switches its
 * own condition off. The amount filter tests single lines, not whole journals: with "500", a
 * journal of one 500.00 debit against credits of 300.00 and 200.00 shows its debit line alone.
 */
#include "reports/accounting/LapJurnalTransaksi.h"

#include <QComboBox>
#include <QLineEdit>

// The declaration is built once, on the first call, and the returned reference stays valid for the
// rest of the program.
const ReportDeclaration& Tfr_LapJurnalTransaksi::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapJurnalTransaksi");
        c.caption = QStringLiteral("Laporan Jurnal Transaksi");
        c.office = zreport::OfficeShape::C;
        c.officeNameName = "Deskripsikantor";
        c.officeButtonName = "bt_Searchkantor";
        c.officeConsolidationPicker = true;
        c.dates = DateMode::Period;
        c.outputs = Output::SharedPreview;
        d.multiWindowTicked = true;

        // The journals keep the user's id.
        ReportInput user = RequestingUserInput();
        // The inner select gives the combined text a name so that the outer one can sort by what
        // the user sees. User 7 named "budi" is listed as "BUDI - 7", and user id 0 is left out.
        user.choicesSql = QStringLiteral("SELECT user_id, shown FROM (SELECT user_id, CONCAT(UPPER(nama), ' - ', user_id) AS shown "
                                         "FROM {DbName}.`user` WHERE user_id <> '0') u ORDER BY shown");
        auto text = [](const char* name, const char* caption) {
            ReportInput in;
            in.name = QString::fromLatin1(name);
            in.caption = QString::fromLatin1(caption);
            return in;
        };
        d.inputs = {user, text("filter_no_bukti", "Filter No Bukti"), text("filter_uraian", "Filter Uraian"),
                    text("filter_jumlah", "Filter Jumlah")};

        // The printed title leaves the dates to the separate period line, while the export title
        // carries both in one text.
        d.title = QStringLiteral("{office}{consolidatedWords}{words:cb_user_id}");
        d.consolidatedWords = QStringLiteral(", Konsolidasi");
        d.period = QStringLiteral("{tgl1} s/d {tgl2}");
        d.exportTitle = QStringLiteral("{office}{consolidatedWords}{words:cb_user_id}, Periode : {tgl1} s/d {tgl2}");
        // The tm prefix is the alias of transaksi_master in the query below, so renaming that
        // alias means changing this column too.
        d.officeColumn = QStringLiteral("tm.kode_kantor");
        // Every filter is a bound value: the voucher keeps the wildcards the
        // user types (no wildcard: that voucher only), the description and
        // the amount are found anywhere in the text (the amount as the
        // server writes debit plus credit: "500" finds 1,500.00 and 5,000.00).
        // Within a journal the debit lines (credit 0) come first.
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral("SELECT tm.trans_id, tm.tgl_trans, tm.kode_jurnal, tm.uraian, tm.no_bukti, pk.kode_perk, pk.kode_alternatif, "
                                   "pk.nama_perk, td.debet, td.kredit "
                                   "FROM {DbName}.transaksi_master tm JOIN {DbName}.transaksi_detail td ON td.master_id = tm.trans_id "
                                   "JOIN {DbName}.perkiraan pk ON pk.kode_perk = td.kode_perk "
                                   "WHERE pk.type_perk <> 'administratif' AND tm.tgl_trans >= :tgl1 AND tm.tgl_trans <= :tgl2{office}"
                                   " AND (:cb_user_id = '*' OR tm.userid = :cb_user_id)"
                                   " AND (TRIM(:filter_no_bukti) = '' OR tm.no_bukti LIKE :filter_no_bukti)"
                                   " AND (TRIM(:filter_uraian) = '' OR tm.uraian LIKE CONCAT('%', :filter_uraian, '%'))"
                                   " AND (TRIM(:filter_jumlah) = '' OR td.debet + td.kredit LIKE CONCAT('%', :filter_jumlah, '%'))"
                                   " ORDER BY tm.tgl_trans, tm.kode_kantor, tm.trans_id, td.kredit")}};
        d.settings = {{QStringLiteral("cJabatanPimpinan1"), QStringLiteral("APP_JABATAN_PIMPINAN1"), QString()},
                      {QStringLiteral("cJabatanPimpinan2"), QStringLiteral("APP_JABATAN_PIMPINAN2"), QString()},
                      {QStringLiteral("cNamaPimpinan1"), QStringLiteral("APP_NAMA_PIMPINAN1"), QString()},
                      {QStringLiteral("cNamaPimpinan2"), QStringLiteral("APP_NAMA_PIMPINAN2"), QString()}};
        d.templateFile = QStringLiteral("WuxoQLN_LapJurnalTransaksiTRZLV_RvLapJurnalTransaksi.zrpt");
        d.dataset = QStringLiteral("RvLapJurnalTransaksi");
        return d;
    }();
    return d;
}

// The lookups belong in the body: the members' nullptr initialisers run after the base constructor
// and would wipe anything set earlier. A name that matches no child of the given type leaves its
// pointer null.
Tfr_LapJurnalTransaksi::Tfr_LapJurnalTransaksi(QWidget* parent) : Tfr_DeclaredReport(Declaration(), parent)
{
    cb_user_id = findChild<QComboBox*>(QStringLiteral("cb_user_id"));
    filter_no_bukti = findChild<QLineEdit*>(QStringLiteral("filter_no_bukti"));
    filter_uraian = findChild<QLineEdit*>(QStringLiteral("filter_uraian"));
    filter_jumlah = findChild<QLineEdit*>(QStringLiteral("filter_jumlah"));
}
