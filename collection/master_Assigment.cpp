/*
 * Lists the collectors who have assignments and opens the entry form to add or replace a
 * collector's book. The constructor builds the query and widgets, then FormCreate sets the rights
 * condition and loads the list. Add and edit both go through showEntry, but each first sets the
 * global AssigmentMode, which tells the entry form what it is doing. The list is read again once
 * the entry closes.
 */
#include "collection/master_Assigment.h"

#include "collection/AssignmentLists.h"
#include "collection/entryassigmentkolektor.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

Tfr_master_Assigment::Tfr_master_Assigment(QWidget* parent) : Tfr_template(parent), MyQAssigment(MainConnection())
{
    setObjectName(QStringLiteral("fr_master_Assigment"));
    setWindowTitle(QStringLiteral("Master Assigment Kolektor"));
    MyQAssigment.setObjectName(QStringLiteral("MyQAssigment"));
    // DISTINCT gives one row per collector however many loans he holds, and the inner join leaves
    // out codes with no row in kre_kode_group3. bt_editClick reads code and name by position, so
    // keep these two columns in this order.
    MyQAssigment.setSql(QStringLiteral("SELECT DISTINCT ma.kode_group3, kg.`deskripsi_group3` FROM %1.master_assigment ma "
                                       "INNER JOIN %1.kre_kode_group3 kg ON kg.kode_group3 = ma.kode_group3 &WHERE "
                                       "ORDER BY ma.kode_group3 ASC")
                            .arg(DbName));
    bt_tambah = ScreenButton(this, "bt_tambah", QStringLiteral("Tambah"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("&Close"));
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    const collection::AssignmentList list = collection::MakeAssignmentList(
        this,
        {{QStringLiteral("kode_group3"), QStringLiteral("Kode Kolektor")}, {QStringLiteral("deskripsi_group3"), QStringLiteral("Nama Kolektor")}},
        {bt_tambah, bt_edit, bt_refresh, bt_keluar});
    Edit1 = list.Edit1;
    DBGridEh1 = list.DBGridEh1;
    resize(560, 460);

    connect(bt_tambah, &QPushButton::clicked, this, &Tfr_master_Assigment::bt_tambahClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_master_Assigment::bt_editClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_master_Assigment::bt_refreshClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    // A double click acts as the Edit button, working on the grid's current row.
    connect(DBGridEh1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_master_Assigment::bt_editClick);
    FormCreate();
}

void Tfr_master_Assigment::FormCreate()
{
    Tfr_template::FormCreate();
    if (!DBGridEh1)
        return;
    try {
        // Everyone else sees the assignments saved from his branch's offices.
        const bool central = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT"));
        // This query has no WHERE of its own, so the macro brings the keyword along with the
        // condition. For central users it is empty and the whole list shows.
        MyQAssigment.setMacro(QStringLiteral("WHERE"),
                              central ? QString() : QStringLiteral("WHERE ") + collection::BranchOfficesCondition());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    bt_refreshClick();
}

void Tfr_master_Assigment::bt_refreshClick()
{
    collection::OpenAssignmentList(MyQAssigment, DBGridEh1);
}

// Runs the entry form modally for one collector; an empty code and name mean a new assignment. Set
// AssigmentMode before calling.
void Tfr_master_Assigment::showEntry(const QString& code, const QString& name)
{
    Tfr_entryassigmentkolektor entry(this);
    entry.setEditedCollector(code, name);
    ExecModal(entry);
    // Runs whether the entry was saved or cancelled, so the list also picks up changes made
    // elsewhere meanwhile.
    bt_refreshClick();
}

void Tfr_master_Assigment::bt_tambahClick()
{
    AssigmentMode = 1;
    showEntry(QString(), QString());
}

void Tfr_master_Assigment::bt_editClick()
{
    // No current row, as in an empty list, gives a negative index; nothing opens and AssigmentMode
    // keeps its value.
    const int row = DBGridEh1->currentRow();
    if (row < 0)
        return;
    AssigmentMode = 2;
    showEntry(MyQAssigment.value(row, 0).toString(), MyQAssigment.value(row, 1).toString());
}
