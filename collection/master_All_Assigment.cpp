/*
 * Lists the collective collector assignments of loans in today's portfolio snapshot. The
 * constructor sets the query text, builds the filter box, grid and buttons, and calls FormCreate
 * last. FormCreate fills the query's WHERE macro according to the user's rights and then opens the
 * list through bt_refreshClick. A later refresh runs the same query with the macro already set, so
 * the rights are worked out once, when the form is created.
 */
#include "collection/master_All_Assigment.h"

#include "collection/AssignmentLists.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

Tfr_master_All_Assigment::Tfr_master_All_Assigment(QWidget* parent) : Tfr_template(parent), MyQAssigment(MainConnection())
{
    setObjectName(QStringLiteral("fr_master_All_Assigment"));
    setWindowTitle(QStringLiteral("Master Assigment Kolektor Kolektif"));
    MyQAssigment.setObjectName(QStringLiteral("MyQAssigment"));
    // Only loans in today's snapshot; the arrears are the live figure to the
    // month's end.
    MyQAssigment.setSql(QStringLiteral("SELECT ma.*, kr.ft_hari, kr.kolek_bi, %1.`get_tunggakan_cash_back`(ma.no_rekening, "
                                       "%1.`get_eom`(CURDATE())) AS ft_tunggakan FROM %1.`master_all_assigment_kolektor` ma "
                                       "LEFT JOIN %1.kre_nominatif kr ON ma.no_rekening = kr.no_rekening "
                                       "WHERE kr.tgl_laporan = CURDATE() &WHERE ORDER BY ma.no_rekening ASC")
                            .arg(DbName));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("&Close"));
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    const collection::AssignmentList list =
        collection::MakeAssignmentList(this,
                                       {{QStringLiteral("NO_REKENING"), QStringLiteral("No Rekening")},
                                        {QStringLiteral("kode_kolektor"), QStringLiteral("Kode Kolektor")},
                                        {QStringLiteral("ft_angsuran"), QStringLiteral("Ft Angsuran")},
                                        {QStringLiteral("assigement_1"), QStringLiteral("Assigement_1")},
                                        {QStringLiteral("assigement_2"), QStringLiteral("Assigement_2")},
                                        {QStringLiteral("jenis"), QStringLiteral("Jenis")},
                                        {QStringLiteral("ft_tunggakan"), QStringLiteral("ft_tunggakan")},
                                        {QStringLiteral("ft_hari"), QStringLiteral("ft_hari")},
                                        {QStringLiteral("kolek_bi"), QStringLiteral("kolek_bi")},
                                        {QStringLiteral("last_update"), QStringLiteral("last_update")}},
                                       {bt_refresh, bt_keluar});
    // The helper creates both widgets. FormCreate takes a null DBGridEh1 to mean the form is not
    // built yet, so set them before calling it.
    Edit1 = list.Edit1;
    DBGridEh1 = list.DBGridEh1;
    resize(900, 480);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_master_All_Assigment::bt_refreshClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    // Must stay last: it needs the query text and the grid. Called from a constructor, it runs
    // this class's version even if a subclass overrides it.
    FormCreate();
}

void Tfr_master_All_Assigment::FormCreate()
{
    Tfr_template::FormCreate();
    if (!DBGridEh1)
        return;
    // If the rights or the office condition can't be read, the user gets the message and the list
    // is not opened, so the query never runs with its macro unset.
    try {
        // The query already has a WHERE on the snapshot date, so the office condition is joined
        // with AND. An administrator gets an empty macro and sees the loans of all offices.
        MyQAssigment.setMacro(QStringLiteral("WHERE"),
                              IsAdminUser(LoginUser) ? QString() : QStringLiteral("AND ") + collection::BranchOfficesCondition());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    bt_refreshClick();
}

void Tfr_master_All_Assigment::bt_refreshClick()
{
    collection::OpenAssignmentList(MyQAssigment, DBGridEh1);
}
