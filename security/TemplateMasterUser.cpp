#include "security/TemplateMasterUser.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

Tfr_TemplateMasterUser::Tfr_TemplateMasterUser(QWidget* parent) : Tfr_template(parent), MyQMasterUser(MainConnection())
{
    setObjectName(QStringLiteral("fr_TemplateMasterUser"));
    setWindowTitle(QStringLiteral("Master User"));
    MyQMasterUser.setObjectName(QStringLiteral("MyQMasterUser"));
    // No row limit: every matching user is listed.
    MyQMasterUser.setSql(QStringLiteral("SELECT u.user_id, u.nama FROM %1.`user` u &WHERE &ORDER &LIMIT").arg(DbSecurity));
    buildLayout();
    FormCreate();
    fr_TemplateMasterUser = this;
}

Tfr_TemplateMasterUser::~Tfr_TemplateMasterUser()
{
    if (fr_TemplateMasterUser == this)
        fr_TemplateMasterUser = nullptr;
}

void Tfr_TemplateMasterUser::buildLayout()
{
    txt_search = new QLineEdit(this);
    txt_search->setObjectName(QStringLiteral("txt_search"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Search"));
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search"), this));
    search->addWidget(txt_search, 1);
    search->addWidget(bt_search);

    DbGrid1 = new zgrid::DataGrid(this);
    DbGrid1->setObjectName(QStringLiteral("DbGrid1"));
    DbGrid1->setQuery(&MyQMasterUser);
    DbGrid1->setColumns({{QStringLiteral("user_id"), QStringLiteral("User ID")}, {QStringLiteral("nama"), QStringLiteral("Nama")}});
    DbGrid1->setSearchBox(txt_search, zgrid::DataGrid::Typing::Replace);
    DbGrid1->setSortMode(zgrid::DataGrid::SortMode::Manual);
    ApplySessionLook(DbGrid1);
    DbGrid1->horizontalHeader()->setStretchLastSection(true);

    bt_pilih = ScreenButton(this, "bt_pilih", QStringLiteral("Pilih"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("&Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(DbGrid1, 1);
    layout->addLayout(ButtonRow({bt_pilih, bt_keluar}));
    resize(520, 480);

    connect(txt_search, &QLineEdit::textChanged, this, &Tfr_TemplateMasterUser::txt_searchChange);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_TemplateMasterUser::bt_searchClick);
    connect(bt_pilih, &QPushButton::clicked, this, &Tfr_TemplateMasterUser::bt_pilihClick);
    connect(DbGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_TemplateMasterUser::DbGrid1DblClick);
    connect(DbGrid1, &zgrid::DataGrid::titleClicked, this, &Tfr_TemplateMasterUser::DbGrid1TitleClick);
    connect(bt_keluar, &QPushButton::clicked, this, &Tfr_TemplateMasterUser::bt_keluarClick);
}

void Tfr_TemplateMasterUser::FormCreate()
{
    Tfr_template::FormCreate();
    PickOrder = QStringLiteral("user_id");
}

bool Tfr_TemplateMasterUser::OpenList()
{
    if (MyQMasterUser.open())
        return true;
    ShowMsg(2, MyQMasterUser.errorText());
    return false;
}

void Tfr_TemplateMasterUser::FormActivate()
{
    Tfr_template::FormActivate();
    // The list opens as if the first title had been clicked on the picker's
    // order: the ascending number order turns descending, newest first.
    DbGrid1->setOrderText(PickOrder);
    DbGrid1->clickTitle(0);
}

void Tfr_TemplateMasterUser::DbGrid1TitleClick(int, const QString& order)
{
    PickOrder = order;
    MyQMasterUser.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + order);
    OpenList();
}

void Tfr_TemplateMasterUser::txt_searchChange()
{
    if (txt_search->text().trimmed().isEmpty()) {
        bt_search->setDefault(false);
        return;
    }
    bt_searchClick();
    bt_search->setDefault(true);
}

void Tfr_TemplateMasterUser::bt_searchClick()
{
    const QString text = txt_search->text().trimmed();
    MyQMasterUser.setMacro(QStringLiteral("WHERE"),
                           text.isEmpty() ? QString() : QStringLiteral("WHERE ") + LikeText(QStringLiteral("nama"), text, zgrid::LikeMatch::Contains));
    OpenList();
}

void Tfr_TemplateMasterUser::bt_pilihClick()
{
    if (!MyQMasterUser.isActive() || MyQMasterUser.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada data...!"));
        return;
    }
    setTag(2);
    accept();
}

void Tfr_TemplateMasterUser::DbGrid1DblClick() { bt_pilihClick(); }
void Tfr_TemplateMasterUser::bt_keluarClick() { reject(); }
