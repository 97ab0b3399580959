#include "core/pickers/DaftarMemoAO.h"

#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

using zgrid::CellFormat;

Tfr_DaftarMemoAO::Tfr_DaftarMemoAO(QWidget* parent)
    : ListPicker(parent, DaftarMemoAOOrder, QStringLiteral("fr_DaftarMemoAO"), QStringLiteral("Daftar Memorandum AO"))
{
    MyQMemo.setObjectName(QStringLiteral("MyQMemo"));
    MyQMemo.setSql(QStringLiteral(
        "SELECT ma.id_calon_debitur, ma.kode_mb, ma.id_bi_checking, ma.no_aplikasi, ma.nama_ao, ma.tgl_buat, "
        "md.nama_debitur, md.alamat_ktp "
        "FROM %1.memo_ao_aplikasi ma JOIN %1.memo_ao_data_calon_debitur md ON md.id_calon_debitur = ma.id_calon_debitur "
        "&WHERE GROUP BY ma.id_calon_debitur &ORDER &LIMIT").arg(DbName));

    addPickButtons();
    setDefaultButton(bt_search);

    setColumns({{QStringLiteral("no_aplikasi"), QStringLiteral("Application ID")},
                {QStringLiteral("nama_ao"), QStringLiteral("Nama AO")},
                {QStringLiteral("nama_debitur"), QStringLiteral("Nama Calon Debitur")},
                {QStringLiteral("alamat_ktp"), QStringLiteral("Alamat KTP")},
                {QStringLiteral("tgl_buat"), QStringLiteral("tgl_buat"), CellFormat::DateTime}});

    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_DaftarMemoAO::Edit1Change);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_DaftarMemoAO::bt_searchClick);
    FormCreate();
}

void Tfr_DaftarMemoAO::FormCreate()
{
    Tfr_template::FormCreate();
    if (!connectionUp())
        return;
    DaftarMemoAOOrder = QStringLiteral("no_aplikasi");
    DBGrid1->setOrderText(DaftarMemoAOOrder);
    DBGrid1->setSortColumn(0);
}

void Tfr_DaftarMemoAO::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

void Tfr_DaftarMemoAO::Edit1Change()
{
    if (searchTextReady())
        bt_searchClick();
}

void Tfr_DaftarMemoAO::bt_searchClick()
{
    // Memos whose application is not yet a loan's, made from 2018 on.
    QString where = QStringLiteral(
        "WHERE ma.`no_aplikasi` NOT IN (SELECT IFNULL(application_id, '') FROM %1.kredit)"
        "   AND DATE(ma.`tgl_buat`) >= '2018-01-01'").arg(DbName);
    try {
        if (!IsAdminUser(LoginUser) && !IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT")))
            where += QStringLiteral("   AND ma.`kd_cabang`=") + QuotedStr(LoginKodeKantor);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    const QString text = searchText();
    if (!text.isEmpty() && Tag() == 0)
        where += QStringLiteral("   AND (") + LikeText(QStringLiteral("md.`nama_debitur`"), text, zgrid::LikeMatch::Contains)
            + QStringLiteral("     or ") + LikeText(QStringLiteral("ma.`no_aplikasi`"), text, zgrid::LikeMatch::Contains)
            + QStringLiteral("     or ") + LikeText(QStringLiteral("ma.`nama_ao`"), text, zgrid::LikeMatch::Contains)
            + QStringLiteral(")");
    MyQMemo.setMacro(QStringLiteral("WHERE"), where);
    MyQMemo.setMacro(QStringLiteral("ORDER"), orderClause());
    finishSearch(text);
}
