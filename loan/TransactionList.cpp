/*
 * Builds the statement of the loan transaction listing, runs it for the screens that share it and
 * sums the rows it shows. OpenKreList fills the WHERE and ORDER macros that KreListSql leaves
 * open, then has ReadKreListTotals sum the same rows through the same joins, so one `where` text
 * serves both queries. The other functions surround that grid: a journal preview, an office
 * picker, the switch of selection mode and the screens' input boxes. The picker gets its settings
 * through the shared Pick variables, which must be set before its dialog runs.
 */
#include "loan/TransactionList.h"

#include "core/AmountInput.h"
#include "core/Messages.h"
#include "core/PreviewJurnalUmum.h"
#include "core/Rights.h"
#include "core/pickers/TemplateMasterData.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/grid/GridSql.h"

#include <QDateEdit>
#include <QLineEdit>

namespace loan {

namespace {

// Left joins keep a transaction listed when its loan or customer row is missing. The text is built
// at program start, so %1 stays open and DbName goes in at each use. It ends in a space because a
// clause is appended directly.
const QString kFrom = QStringLiteral("FROM (%1.kretrans LEFT JOIN %1.kredit ON kretrans.no_rekening = kredit.no_rekening) "
                                     "LEFT JOIN %1.nasabah ON kredit.nasabah_id = nasabah.nasabah_id ");

}  // namespace

// kretrans.* already brings the transaction's own kode_kantor, so the loan's office needs the
// alias kode_kantor_kredit to stay apart from it.
QString KreListSql()
{
    return StatementPrefix()
        + QStringLiteral("SELECT kretrans.*, kredit.nasabah_id, nasabah.nama_nasabah, kredit.no_alternatif, "
                         "kredit.jkw_asuransi, kredit.norek_deposito, kredit.saldo_jam_kredit, kredit.kode_group1, "
                         "kredit.kode_group2, kredit.kode_group3, kredit.kode_kantor AS kode_kantor_kredit ")
        + kFrom.arg(DbName) + QStringLiteral("&WHERE &ORDER &LIMIT");
}

// The order of appending is the order of the columns on screen. The lists are separate because the
// amount columns carry CellFormat::Amount and the others the default format.
QVector<zgrid::GridColumn> KreListColumns()
{
    using zgrid::CellFormat;
    QVector<zgrid::GridColumn> columns;
    const std::pair<const char*, const char*> plain[] = {
        {"KRETRANS_ID", "Trans ID"},   {"TGL_TRANS", "Tgl Trans"},       {"NO_REKENING", "No Rekening"},
        {"kode_group1", "Kode Group 1"}, {"kode_group2", "Kode Group 2"}, {"kode_group3", "Kode Group 3"},
        {"no_alternatif", "No Alternatif"}, {"nama_nasabah", "Nama Nasabah"}, {"MY_KODE_TRANS", "My Kode Trans"},
        {"KODE_TRANS", "Kode Trans"}, {"KETERANGAN", "Keterangan"},     {"KUITANSI", "Kuitansi"}};
    for (const auto& [field, title] : plain)
        columns << zgrid::GridColumn{QString::fromLatin1(field), QString::fromLatin1(title)};
    const std::pair<const char*, const char*> amounts[] = {
        {"pokok", "Pokok"},     {"bunga", "Bunga"},   {"denda", "Denda"},         {"provisi", "Provisi"},
        {"materai", "Materai"}, {"premi", "Premi"},   {"notariel", "Notaris"},    {"adm_lainnya", "Admin"},
        {"tabungan", "Simpanan"}};
    for (const auto& [field, title] : amounts)
        columns << zgrid::GridColumn{QString::fromLatin1(field), QString::fromLatin1(title), CellFormat::Amount};
    const std::pair<const char*, const char*> rest[] = {
        {"kode_kantor", "Kode Kantor"},       {"USERID", "User ID"},           {"VERIFIKASI", "Verifikasi"},
        {"ANGSURAN_KE", "Angsuran Ke"},       {"NO_REKENING_TABUNGAN", "Rek Tabungan"}, {"KODE_PERK_OB", "Kode Perk OB"},
        {"KODE_PERK_RAK", "Kode Perk RAK"},   {"POSTED_TO_GL", "Posted To GL"}, {"rek_tab_premi", "Rek Tab Premi"},
        {"rek_tab_notariel", "Rek Tab Notaris"}};
    for (const auto& [field, title] : rest)
        columns << zgrid::GridColumn{QString::fromLatin1(field), QString::fromLatin1(title)};
    columns << zgrid::GridColumn{QStringLiteral("bunga_yad"), QStringLiteral("Bunga YAD"), CellFormat::Amount}
            << zgrid::GridColumn{QStringLiteral("Kolek"), QStringLiteral("Kolek")}
            << zgrid::GridColumn{QStringLiteral("jam"), QStringLiteral("Jam")}
            << zgrid::GridColumn{QStringLiteral("ip_add"), QStringLiteral("IP Address")};
    return columns;
}

// The outer parentheses hold the OR chain together, so a caller can join the condition to others
// with AND.
QString KreListFilter(const QString& typed)
{
    // Both sides are in upper case: typing "budi" looks for BUDI in UPPER(nama_nasabah), whatever
    // case the name was stored in.
    const QString pattern = QuotedStr(zgrid::likePattern(typed.toUpper(), zgrid::LikeMatch::ContainsLiteral));
    // A single arg call fills all three %1 in one pass; a "%1" inside the typed text is therefore
    // not replaced again.
    return QStringLiteral("(UPPER(kredit.no_rekening) LIKE %1 OR UPPER(kredit.no_alternatif) LIKE %1 OR "
                          "UPPER(nasabah.nama_nasabah) LIKE %1 OR nasabah.nama_nasabah IS NULL) ")
        .arg(pattern);
}

// `where` is the whole clause with its WHERE keyword, or empty, since it is appended directly
// after the joins.
KreListTotals ReadKreListTotals(const QString& where)
{
    // The three sums travel as one text, such as "1500|250|0", which is cut at the bars into pokok
    // 1500, bunga 250 and denda 0. SUM over no rows is NULL, and one NULL would make the whole
    // CONCAT NULL, hence an IFNULL around each sum.
    const QString sums = GetSQLValue(QStringLiteral("SELECT CONCAT(IFNULL(SUM(kretrans.pokok), 0), '|', IFNULL(SUM(kretrans.bunga), 0), "
                                                    "'|', IFNULL(SUM(kretrans.denda), 0)) ")
                                     + kFrom.arg(DbName) + where);
    return {Amount::fromText(sums.section(u'|', 0, 0)), Amount::fromText(sums.section(u'|', 1, 1)),
            Amount::fromText(sums.section(u'|', 2, 2))};
}

// `list` must already hold a statement with the WHERE and ORDER macros. A false result can also
// mean that the rows opened but the totals failed; the list then stays open.
bool OpenKreList(zdb::SqlQuery& list, zgrid::DataGrid* grid, const QString& where, AmountInput* jml_pokok, AmountInput* jml_bunga,
                 AmountInput* jml_denda)
{
    list.setMacro(QStringLiteral("WHERE"), where);
    list.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(grid->orderText()));
    if (!list.open()) {
        ShowMsg(2, list.errorText());
        return false;
    }
    try {
        // The sums are read completely before the first box is set, so an error leaves all three
        // boxes with their former values.
        const KreListTotals sums = ReadKreListTotals(where);
        jml_pokok->setAmount(sums.pokok);
        jml_bunga->setAmount(sums.bunga);
        jml_denda->setAmount(sums.denda);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    return true;
}

void PreviewKreJournal(QWidget* parent, qint64 kretrans_id, const QString& my_kode_trans, const QString& trans_id_source)
{
    // Both conditions must hold: a 500 row with a blank source id goes on to the preview.
    if (my_kode_trans.trimmed() == u"500" && !trans_id_source.trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Transaksi ini hanya bisa dipreview dari modul Accrual PYAD !"));
        return;
    }
    Tfr_PreviewJurnalUmum preview(parent);
    preview.MyQDataMaster.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE  modul_id_source='KRE'  and trans_id_source=%1")
                                                                .arg(QuotedStr(QString::number(kretrans_id))));
    try {
        // Opened before the dialog is shown, so a failed query ends in a message instead of an
        // empty preview.
        preview.MyQDataMaster.openOrThrow();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    ExecModal(preview);
}

bool PickListOffice(QWidget* parent, const QString& what, const QString& groups, QLineEdit* kode, QLineEdit* deskripsi)
{
    Tfr_TemplateMasterData picker(parent);
    picker.setWindowTitle(QStringLiteral("Data Master ") + what);
    picker.bt_tambah->hide();
    picker.bt_edit->hide();
    picker.bt_pilih->show();
    PickTable = DbName + QStringLiteral(".app_kode_kantor");
    PickKeyField = QStringLiteral("kode_kantor");
    PickNameField = QStringLiteral("nama_kantor");
    PickActiveField = QStringLiteral("flg_eom");
    PickCaption = QStringLiteral("Nama Kantor");
    // The condition begins with AND, so it has to follow another one in the picker's statement.
    if (!IsAdminUser(LoginUser) && !IsUserInGroup(LoginUser, groups))
        PickWhere = QStringLiteral(" AND kode_cabang=") + QuotedStr(LoginKodeCabang);
    // Tag is zeroed first, so a 2 found afterwards comes from the dialog; with any other value the
    // caller's two fields stay untouched.
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return false;
    deskripsi->setText(picker.MyQMasterData.text(QStringLiteral("nama")));
    kode->setText(picker.MyQMasterData.text(QStringLiteral("kode")));
    return true;
}

void ToggleCellMode(zgrid::DataGrid* grid)
{
    // The grid's own selection behaviour is the only state: whole rows turn into single cells
    // without multi-selection, and anything else turns into whole rows with it.
    const bool rows = grid->selectionBehavior() == QAbstractItemView::SelectRows;
    grid->setSelectionBehavior(rows ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    grid->setMultiSelect(!rows);
}

QDateEdit* KreDateBox(QWidget* parent, const char* name)
{
    // The parent owns the box and deletes it; the caller only keeps a pointer.
    auto* box = new QDateEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return box;
}

AmountInput* KreTotalBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new AmountInput(parent, QString::fromLatin1(name), caption);
    box->setReadOnly(true);
    return box;
}

}  // namespace loan
