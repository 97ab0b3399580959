/*
 * Builds a search-and-choose list of placements: the constructor lays out a query with macro
 * places, and each search fills them from a parameter, the user's rights and the typed text. The
 * sort text is the global DaftarABAOrder, shared by all instances and put back to the account
 * number whenever one is created with the connection up. Activation runs a search, so the list is
 * filled without a click. Choosing a row that passes the check closes the dialog with Tag 2.
 */
#include "interbank/DaftarABA.h"

#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "interbank/InterbankScreens.h"

using zgrid::CellFormat;

Tfr_DaftarABA::Tfr_DaftarABA(QWidget* parent)
    : ListPicker(parent, DaftarABAOrder, QStringLiteral("fr_DaftarABA"), QStringLiteral("Daftar Rekening ABA"))
{
    MyQABA.setObjectName(QStringLiteral("MyQABA"));
    MyQABA.setSql(QStringLiteral(
        "SELECT no_rekening, nama_bank, alamat, kode_kantor, saldo_akhir_pokok, suku_bunga, IFNULL(bunga_bln_ini, 0) AS bunga_bln_ini, "
        "IFNULL(pajak_bln_ini, 0) AS pajak_bln_ini, IFNULL(adm_bln_ini, 0) AS adm_bln_ini, status, kode_integrasi, no_alternatif, "
        "sandi_bank, sandi_qln, tgl_mulai, jkw, tgl_jt, verifikasi "
        "FROM %1.aba &WHERE &ORDER &LIMIT").arg(DbName));
    addPickButtons();
    setChooseButton(bt_Pilih);
    setDefaultButton(bt_search);
    // The grid shows what a teller chooses by; the rest of the row stays in
    // MyQABA for the caller.
    setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No. Rekening")},
                {QStringLiteral("nama_bank"), QStringLiteral("Nama Bank")},
                {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                {QStringLiteral("saldo_akhir_pokok"), QStringLiteral("Saldo Akhir"), CellFormat::Amount},
                {QStringLiteral("status"), QStringLiteral("Status")},
                {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")},
                {QStringLiteral("bunga_bln_ini"), QStringLiteral("Bunga Bulan Ini"), CellFormat::Amount},
                {QStringLiteral("pajak_bln_ini"), QStringLiteral("Pajak Bulan Ini"), CellFormat::Amount},
                {QStringLiteral("adm_bln_ini"), QStringLiteral("Adm Bulan Ini"), CellFormat::Amount}});
    DBGrid1->setColumnWidth(0, 120);
    DBGrid1->setColumnWidth(1, 220);
    DBGrid1->setColumnWidth(2, 240);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_DaftarABA::bt_searchClick);
    // A virtual call made in a constructor runs this class's FormCreate, even when the object is
    // of a derived class. It stays last because it works on the grid and its columns.
    FormCreate();
}

void Tfr_DaftarABA::FormCreate()
{
    Tfr_template::FormCreate();
    if (!connectionUp())
        return;
    DaftarABAOrder = QStringLiteral("no_rekening");
    DBGrid1->setOrderText(DaftarABAOrder);
    DBGrid1->setSortColumn(0);
}

void Tfr_DaftarABA::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

void Tfr_DaftarABA::bt_searchClick()
{
    QStringList where;
    try {
        // Any value other than exactly "YA" lists all statuses. With the filter on, a row whose
        // status is NULL drops out too, because NULL NOT IN (2, 3) is not true in SQL.
        if (GetParam(QStringLiteral("ABA_FILTER_NON_AKTIF"), QStringLiteral("YA")) == u"YA")
            where << QStringLiteral("status NOT IN (2, 3)");
        if (!IsAdminUser(LoginUser) && !IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT")))
            where << QStringLiteral("kode_kantor = ") + QuotedStr(LoginKodeKantor);
    } catch (const zdb::DbError& e) {
        // Ending the search here keeps a failed rights lookup from becoming a listing without the
        // office limit.
        ShowMsg(2, e.message());
        return;
    }
    const QString text = searchText();
    if (!text.isEmpty())
        where << interbank::AccountTextCondition(text);
    // With the filter on, a teller of office 01 and no search text, this gives WHERE status NOT IN
    // (2, 3) AND kode_kantor = '01'. With no conditions the keyword must go as well.
    MyQABA.setMacro(QStringLiteral("WHERE"), where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND ")));
    MyQABA.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
    MyQABA.setMacro(QStringLiteral("ORDER"), orderClause());
    finishSearch(text);
}

void Tfr_DaftarABA::bt_PilihClick()
{
    if (!interbank::AccountChoosable(MyQABA))
        return;
    // The tag has to be set before accept(), which closes the dialog and hands control back to the
    // caller.
    setTag(2);
    accept();
}
