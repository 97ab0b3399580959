/*
 * Builds the controls, the SQL text and the totals that a savings transaction screen lists with.
 * TransactionListSql gives the query its text with open macros, and OpenTransactionList fills
 * WHERE and ORDER from the condition and from the grid's sort choice before it opens the query.
 * The totals come from a second statement built on the same joins and the same condition, so a
 * condition may name any table alias the joins define. MakeListingControls has to run on a query
 * before OpenTransactionList, because it is what sets the SQL there.
 */
#include "savings/TransactionListing.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/grid/GridSql.h"
#include "savings/SavingsWidgets.h"

namespace savings {

namespace {

// Shared by the listing and its totals, so that one condition fits both. The left joins keep a
// transaction whose account, holder or joint holder has no row; ns2 is the joint holder, found
// through nasabah_id_join. %1 is the database name, filled in at each use.
const QString kListJoins = QStringLiteral(
    "FROM %1.tabtrans LEFT JOIN %1.tabung ON tabtrans.no_rekening=tabung.no_rekening "
    "LEFT JOIN %1.nasabah ON tabung.nasabah_id=nasabah.nasabah_id "
    "LEFT JOIN %1.nasabah ns2 ON ns2.nasabah_id=tabung.nasabah_id_join ");

}  // namespace

// The controls belong to parent, and the returned struct holds bare pointers to them. Placing them
// in a layout, filling the office list and connecting signals are left to the caller, who also
// keeps the query the grid is pointed at.
ListingControls MakeListingControls(QWidget* parent, zdb::SqlQuery* list, const char* filterName, const char* admName,
                                    const QString& extraTyping)
{
    ListingControls c;
    list->setSql(TransactionListSql());
    c.grid = new zgrid::DataGrid(parent);
    c.grid->setObjectName(QStringLiteral("DBGrid1"));
    c.grid->setQuery(list);
    c.grid->setColumns(TransactionListColumns());
    c.grid->setMultiSelect(true);
    // Sorting goes back to the database: the grid's order text becomes the ORDER macro when
    // OpenTransactionList runs.
    c.grid->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    c.filter = new QLineEdit(parent);
    c.filter->setObjectName(QString::fromLatin1(filterName));
    c.filter->setPlaceholderText(QStringLiteral("<No Rekening> atau <Nama>"));
    c.grid->setSearchBox(c.filter, zgrid::DataGrid::Typing::Append, extraTyping);
    c.tgl1 = new QDateEdit(parent);
    c.tgl1->setObjectName(QStringLiteral("tgl1"));
    c.tgl2 = new QDateEdit(parent);
    c.tgl2->setObjectName(QStringLiteral("tgl2"));
    for (QDateEdit* d : {c.tgl1, c.tgl2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    c.office = new QComboBox(parent);
    c.office->setObjectName(QStringLiteral("cb_kantor"));
    c.office->setMinimumWidth(200);
    c.jml_pokok = savingsui::ShownEdit(parent, "jml_pokok", QStringLiteral("Jumlah Pokok"));
    c.jml_adm = savingsui::ShownEdit(parent, admName, QStringLiteral("Jumlah Adm"));
    for (QLineEdit* e : {c.jml_pokok, c.jml_adm})
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.gauge = new QProgressBar(parent);
    c.gauge->setObjectName(QStringLiteral("sGauge1"));
    c.gauge->hide();
    return c;
}

QString TransactionListSql()
{
    // CONCAT yields NULL as soon as one part is NULL, hence the IFNULL around both names. Holder
    // ANI with type_join OR and joint holder BUDI reads "ANI JOIN OR BUDI". The account's office
    // gets an alias of its own because tabtrans.* already brings a kode_kantor, the one the grid
    // shows.
    return StatementPrefix()
        + QStringLiteral("SELECT tabung.nasabah_id, tabtrans.*, CONCAT(IFNULL(nasabah.nama_nasabah, ''), "
                         "IF(tabung.type_join IS NOT NULL, CONCAT(' JOIN ', tabung.type_join, ' '), ''), "
                         "IFNULL(ns2.nama_nasabah, '')) AS nama_nasabah, tabung.kode_integrasi, "
                         "tabung.kode_produk, tabung.kode_kantor AS kode_kantor_rekening, tabung.no_alternatif, "
                         "tabung.kode_group1, tabung.kode_group2, tabung.kode_group3 ")
        + kListJoins.arg(DbName) + QStringLiteral("&WHERE &ORDER &LIMIT");
}

QVector<zgrid::GridColumn> TransactionListColumns()
{
    using zgrid::CellFormat;
    // Each first text has to match a field name or alias that TransactionListSql returns.
    return {{QStringLiteral("tabtrans_id"), QStringLiteral("Trans ID")},
            {QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
            {QStringLiteral("no_rekening"), QStringLiteral("No. Rekening")},
            {QStringLiteral("no_alternatif"), QStringLiteral("No. Alternatif")},
            {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
            {QStringLiteral("my_kode_trans"), QStringLiteral("My Kode Trans")},
            {QStringLiteral("kode_trans"), QStringLiteral("Kode Trans")},
            {QStringLiteral("pokok"), QStringLiteral("Pokok"), CellFormat::Amount},
            {QStringLiteral("adm"), QStringLiteral("Adm"), CellFormat::Amount},
            {QStringLiteral("kuitansi"), QStringLiteral("No. Bukti")},
            {QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")},
            {QStringLiteral("userid"), QStringLiteral("User ID")},
            {QStringLiteral("nama_nasabah"), QStringLiteral("Nama")},
            {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")},
            {QStringLiteral("modul_id_source"), QStringLiteral("Modul ID Source")},
            {QStringLiteral("trans_id_source"), QStringLiteral("Trans ID Source")},
            {QStringLiteral("tob"), QStringLiteral("TOB")},
            {QStringLiteral("kode_perk_ob"), QStringLiteral("Kode Perk OB")},
            {QStringLiteral("no_rekening_vs"), QStringLiteral("No Rekening VS")},
            {QStringLiteral("kode_integrasi"), QStringLiteral("Kode Integrasi")},
            {QStringLiteral("kode_produk"), QStringLiteral("Kode Produk")},
            {QStringLiteral("sandi_trans"), QStringLiteral("Sandi Trans")},
            {QStringLiteral("posted_to_gl"), QStringLiteral("Posted To GL")},
            {QStringLiteral("jam"), QStringLiteral("Jam")},
            {QStringLiteral("ip_add"), QStringLiteral("IP Address")}};
}

QString TransactionListCondition(const QString& kode_kantor, const QDate& from, const QDate& to, const QString& filter)
{
    // The filter is put in upper case here because the condition compares it with upper(...) of
    // the columns.
    const QString p = QuotedStr(zgrid::likePattern(filter.trimmed().toUpper(), zgrid::LikeMatch::Contains));
    // The four values go in through one arg call, which replaces all places in a single pass.
    // Chained calls would also replace a %1 or %2 that the user typed into the filter.
    return QStringLiteral("WHERE tabtrans.kode_kantor=%1 and (tgl_trans>=%2 and tgl_trans<=%3) and "
                          "(my_kode_trans<>'300' and my_kode_trans<>'400') and (upper(tabung.no_rekening) like %4 OR "
                          "upper(tabung.no_alternatif) like %4 OR upper(nasabah.nama_nasabah) like %4 OR "
                          "upper(IFNULL(ns2.nama_nasabah, '')) like %4) ")
        .arg(QuotedStr(kode_kantor), SqlDate(from), SqlDate(to), p);
}

bool OpenTransactionList(zdb::SqlQuery& list, zgrid::DataGrid* grid, const QString& where, QLineEdit* jml_pokok,
                         QLineEdit* jml_adm)
{
    zgrid::setMacroIfChanged(list, QStringLiteral("WHERE"), where);
    zgrid::setMacroIfChanged(list, QStringLiteral("ORDER"), zgrid::orderByClause(grid->orderText()));
    if (!list.open()) {
        ShowMsg(2, list.errorText());
        return false;
    }
    try {
        // Both sums travel as one text, so a single GetSQLValue call fetches them: "1500|25"
        // splits into 1500 and 25. With no matching rows SUM is NULL, and IFNULL makes it "0|0".
        // The statement has no LIMIT, so the totals cover all matching rows even when the grid
        // holds fewer.
        const QString sums = GetSQLValue(QStringLiteral("SELECT CONCAT(IFNULL(SUM(tabtrans.pokok), 0), '|', "
                                                        "IFNULL(SUM(tabtrans.adm), 0)) AS hasil ")
                                         + kListJoins.arg(DbName) + where);
        savingsui::SetAmount(jml_pokok, Amount::fromText(sums.section(u'|', 0, 0)));
        savingsui::SetAmount(jml_adm, Amount::fromText(sums.section(u'|', 1, 1)));
    } catch (const zdb::DbError& e) {
        // The rows are already open at this point, so failed totals are reported but the result
        // stays true.
        ShowMsg(2, e.message());
    }
    return true;
}

}  // namespace savings
