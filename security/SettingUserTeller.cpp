#include "security/SettingUserTeller.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "security/EntrySettingUserTeller.h"
#include "security/UserAdministrator.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

Tfr_SettingUserTeller::Tfr_SettingUserTeller(QWidget* parent) : Tfr_template(parent), MyQUser(MainConnection())
{
    setObjectName(QStringLiteral("fr_SettingUserTeller"));
    setWindowTitle(QStringLiteral("Setting User Otorisator dan Teller"));
    MyQUser.setObjectName(QStringLiteral("MyQUser"));
    buildLayout();
    FormCreate();
    fr_SettingUserTeller = this;
}

Tfr_SettingUserTeller::~Tfr_SettingUserTeller()
{
    if (fr_SettingUserTeller == this)
        fr_SettingUserTeller = nullptr;
}

void Tfr_SettingUserTeller::buildLayout()
{
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Search"));
    chk_user_non_aktif = new QCheckBox(QStringLiteral("Tampilkan User Non Aktif"), this);
    chk_user_non_aktif->setObjectName(QStringLiteral("chk_user_non_aktif"));
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search"), this));
    search->addWidget(Edit1, 1);
    search->addWidget(bt_search);
    search->addWidget(chk_user_non_aktif);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQUser);
    DBGrid1->setColumns({{QStringLiteral("user_id"), QStringLiteral("User ID")},
                         {QStringLiteral("user_name"), QStringLiteral("User Name")},
                         {QStringLiteral("nama_lengkap"), QStringLiteral("Nama Lengkap")},
                         {QStringLiteral("jabatan"), QStringLiteral("Jabatan")},
                         {QStringLiteral("unit_kerja"), QStringLiteral("Unit Kerja")},
                         {QStringLiteral("kode_perk_kas"), QStringLiteral("Kode Perk Kas")}});
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Replace);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    ApplySessionLook(DBGrid1);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    bt_insert = ScreenButton(this, "bt_insert", QStringLiteral("&Insert"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("&Edit"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("&Delete"));
    bt_user = ScreenButton(this, "bt_user", QStringLiteral("Wewenang User"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    for (QPushButton* b : {bt_insert, bt_delete}) {
        b->hide();
        b->setEnabled(false);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_insert, bt_edit, bt_delete, bt_user, bt_close}));
    resize(900, 560);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_SettingUserTeller::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_SettingUserTeller::bt_searchClick);
    connect(chk_user_non_aktif, &QCheckBox::clicked, this, &Tfr_SettingUserTeller::bt_searchClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_SettingUserTeller::bt_editClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_SettingUserTeller::bt_editClick);
    connect(bt_user, &QPushButton::clicked, this, &Tfr_SettingUserTeller::bt_userClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_SettingUserTeller::reject);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
}

void Tfr_SettingUserTeller::FormCreate()
{
    Tfr_template::FormCreate();
    if (!DBGrid1)
        return;  // the base constructor's call, before the controls exist
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    // The columns under their shown names, so that the search and sort
    // columns (the grid's field names) can be used in the filter.
    MyQUser.setSql(QStringLiteral("SELECT * FROM (SELECT `user` AS user_name, `level`, kd_cabang AS unit_kerja, nama AS nama_lengkap, "
                                  "divisi_id, jabatan, tgl_expired, flg_block, user_id, user_code, ip_address, flag, kode_perk_kas, "
                                  "kode_perk_kas_utama, penerimaan, pengeluaran, penerimaan_ob, pengeluaran_ob, group_menu, email, "
                                  "no_hp, reg_id_gcm FROM %1.`user`) u &WHERE &ORDER &LIMIT")
                       .arg(DbSecurity));
    DBGrid1->setOrderText(QStringLiteral("user_name"));
    DBGrid1->setSortColumn(1);
    MyQUser.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY user_name"));
    MyQUser.setMacro(QStringLiteral("LIMIT"), MaxLimitClause(0));
    bt_user->setVisible(CheckMenuRight(LoginUser, QStringLiteral("fr_UserAdministrator"), QStringLiteral("Setting Wewenang User")));
    loaded_ = true;
}

void Tfr_SettingUserTeller::FormActivate()
{
    Tfr_template::FormActivate();
    if (loaded_)
        bt_searchClick();
}

void Tfr_SettingUserTeller::bt_searchClick()
{
    if (!loaded_)
        return;
    QStringList terms;
    if (!chk_user_non_aktif->isChecked())
        terms << QStringLiteral("flg_block = 'N' AND tgl_expired >= %1").arg(SqlDate(SystemDate));
    const QString text = Edit1->text().trimmed();
    if (!text.isEmpty()) {
        // The search column is a field of the grid (never typed text).
        QString column = DBGrid1->orderText();
        if (column.endsWith(QStringLiteral(" DESC")))
            column.chop(5);
        if (column.isEmpty())
            column = QStringLiteral("user_name");
        terms << QStringLiteral("(%1 OR %2)")
                     .arg(LikeText(u'`' + column + u'`', text, zgrid::LikeMatch::Contains),
                          LikeText(QStringLiteral("user_name"), text, zgrid::LikeMatch::Contains));
    }
    MyQUser.setMacro(QStringLiteral("WHERE"), terms.isEmpty() ? QString() : QStringLiteral("WHERE ") + terms.join(QStringLiteral(" AND ")));
    if (!MyQUser.open())
        ShowMsg(2, MyQUser.errorText());
}

void Tfr_SettingUserTeller::bt_editClick()
{
    if (!MyQUser.isActive() || MyQUser.isEmpty() || DBGrid1->currentRow() < 0) {
        ShowMsg(2, QStringLiteral("Maaf tidak ada data...!"));
        return;
    }
    const QString user = MyQUser.value(DBGrid1->currentRow(), MyQUser.fieldIndex(QStringLiteral("user_name"))).toString();
    if (user.compare(LoginUser, Qt::CaseInsensitive) == 0) {
        ShowMsg(2, QString::fromLatin1(kOwnTellerRowRefused));
        return;
    }
    try {
        Tfr_EntrySettingUserTeller entry(this);
        entry.setWindowTitle(QStringLiteral("Koreksi Data User Otorisator dan Teller"));
        entry.FillFromUser(user);
        ExecModal(entry);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    const int row = DBGrid1->currentRow();
    bt_searchClick();
    if (row >= 0 && row < MyQUser.rowCount())
        DBGrid1->setCurrentRow(row);
}

void Tfr_SettingUserTeller::bt_userClick()
{
    Tfr_UserAdministrator rights(this);
    ExecModal(rights);
}
