#include "collection/master_All_Assigment.h"

#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

Tfr_master_All_Assigment::Tfr_master_All_Assigment(QWidget* parent) : Tfr_template(parent), MyQAssigment(MainConnection())
{
    setObjectName(QStringLiteral("fr_master_All_Assigment"));
    setWindowTitle(QStringLiteral("Master Assigment Kolektor Kolektif"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    MyQAssigment.setObjectName(QStringLiteral("MyQAssigment"));
    // Only loans in today's snapshot; the arrears are the live figure to the
    // month's end.
    MyQAssigment.setSql(QStringLiteral("SELECT ma.*, kr.ft_hari, kr.kolek_bi, %1.`get_tunggakan_cash_back`(ma.no_rekening, "
                                       "%1.`get_eom`(CURDATE())) AS ft_tunggakan FROM %1.`master_all_assigment_kolektor` ma "
                                       "LEFT JOIN %1.kre_nominatif kr ON ma.no_rekening = kr.no_rekening "
                                       "WHERE kr.tgl_laporan = CURDATE() &WHERE ORDER BY ma.no_rekening ASC")
                            .arg(DbName));
    DBGridEh1 = new zgrid::DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setColumns({{QStringLiteral("NO_REKENING"), QStringLiteral("No Rekening")},
                           {QStringLiteral("kode_kolektor"), QStringLiteral("Kode Kolektor")},
                           {QStringLiteral("ft_angsuran"), QStringLiteral("Ft Angsuran")},
                           {QStringLiteral("assigement_1"), QStringLiteral("Assigement_1")},
                           {QStringLiteral("assigement_2"), QStringLiteral("Assigement_2")},
                           {QStringLiteral("jenis"), QStringLiteral("Jenis")},
                           {QStringLiteral("ft_tunggakan"), QStringLiteral("ft_tunggakan")},
                           {QStringLiteral("ft_hari"), QStringLiteral("ft_hari")},
                           {QStringLiteral("kolek_bi"), QStringLiteral("kolek_bi")},
                           {QStringLiteral("last_update"), QStringLiteral("last_update")}});
    DBGridEh1->setLook(SessionGridLook());
    DBGridEh1->setSearchBox(Edit1);
    DBGridEh1->setSortMode(zgrid::DataGrid::SortMode::InMemory);
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("&Close"));
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Cari"), this));
    search->addWidget(Edit1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(DBGridEh1, 1);
    layout->addLayout(ButtonRow({bt_refresh, bt_keluar}));
    resize(900, 480);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_master_All_Assigment::bt_refreshClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void Tfr_master_All_Assigment::FormCreate()
{
    Tfr_template::FormCreate();
    if (!DBGridEh1)
        return;
    try {
        // The branch of the user's office (a cash office's own code is no
        // branch code).
        MyQAssigment.setMacro(QStringLiteral("WHERE"),
                              IsAdminUser(LoginUser)
                                  ? QString()
                                  : QStringLiteral("AND ma.kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = %2)")
                                        .arg(DbName, QuotedStr(LoginKodeCabang)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    bt_refreshClick();
}

void Tfr_master_All_Assigment::bt_refreshClick()
{
    if (!MyQAssigment.open()) {
        ShowMsg(2, MyQAssigment.errorText());
        return;
    }
    DBGridEh1->setQuery(&MyQAssigment);
}
