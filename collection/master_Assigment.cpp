#include "collection/master_Assigment.h"

#include "collection/entryassigmentkolektor.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

Tfr_master_Assigment::Tfr_master_Assigment(QWidget* parent) : Tfr_template(parent), MyQAssigment(MainConnection())
{
    setObjectName(QStringLiteral("fr_master_Assigment"));
    setWindowTitle(QStringLiteral("Master Assigment Kolektor"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    MyQAssigment.setObjectName(QStringLiteral("MyQAssigment"));
    MyQAssigment.setSql(QStringLiteral("SELECT DISTINCT ma.kode_group3, kg.`deskripsi_group3` FROM %1.master_assigment ma "
                                       "INNER JOIN %1.kre_kode_group3 kg ON kg.kode_group3 = ma.kode_group3 &WHERE "
                                       "ORDER BY ma.kode_group3 ASC")
                            .arg(DbName));
    DBGridEh1 = new zgrid::DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setColumns({{QStringLiteral("kode_group3"), QStringLiteral("Kode Kolektor")},
                           {QStringLiteral("deskripsi_group3"), QStringLiteral("Nama Kolektor")}});
    DBGridEh1->setLook(SessionGridLook());
    DBGridEh1->setSearchBox(Edit1);
    DBGridEh1->setSortMode(zgrid::DataGrid::SortMode::InMemory);
    bt_tambah = ScreenButton(this, "bt_tambah", QStringLiteral("Tambah"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("&Close"));
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Cari"), this));
    search->addWidget(Edit1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(DBGridEh1, 1);
    layout->addLayout(ButtonRow({bt_tambah, bt_edit, bt_refresh, bt_keluar}));
    resize(560, 460);

    connect(bt_tambah, &QPushButton::clicked, this, &Tfr_master_Assigment::bt_tambahClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_master_Assigment::bt_editClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_master_Assigment::bt_refreshClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGridEh1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_master_Assigment::bt_editClick);
    FormCreate();
}

void Tfr_master_Assigment::FormCreate()
{
    Tfr_template::FormCreate();
    if (!DBGridEh1)
        return;
    try {
        // Everyone else sees the assignments saved from his branch's offices
        // (the branch of his office: a cash-office user's own office is no
        // branch code).
        const bool central = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT"));
        MyQAssigment.setMacro(QStringLiteral("WHERE"),
                              central ? QString()
                                      : QStringLiteral("WHERE ma.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE "
                                                       "kode_cabang = %2)")
                                            .arg(DbName, QuotedStr(LoginKodeCabang)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    bt_refreshClick();
}

void Tfr_master_Assigment::bt_refreshClick()
{
    if (!MyQAssigment.open()) {
        ShowMsg(2, MyQAssigment.errorText());
        return;
    }
    DBGridEh1->setQuery(&MyQAssigment);
}

void Tfr_master_Assigment::showEntry(const QString& code, const QString& name)
{
    Tfr_entryassigmentkolektor entry(this);
    entry.setEditedCollector(code, name);
    ExecModal(entry);
    bt_refreshClick();
}

void Tfr_master_Assigment::bt_tambahClick()
{
    AssigmentMode = 1;
    showEntry(QString(), QString());
}

void Tfr_master_Assigment::bt_editClick()
{
    const int row = DBGridEh1->currentRow();
    if (row < 0)
        return;
    AssigmentMode = 2;
    showEntry(MyQAssigment.value(row, 0).toString(), MyQAssigment.value(row, 1).toString());
}
