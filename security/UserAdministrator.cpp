#include "security/UserAdministrator.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "platform/db/SqlQuery.h"
#include "platform/sheet/SheetExport.h"
#include "security/AddUser.h"
#include "security/EnrollFingerURU.h"
#include "security/OtorisasiCetak.h"
#include "security/TreeMenu.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

namespace {

constexpr int kMenuKeyRole = Qt::UserRole;
constexpr int kMatrixPage = 50;
const QString kChangeGroups = QStringLiteral("IT;OPERASIONAL;PUSAT");
const QString kTemplateOnly = QStringLiteral("Maaf User ID ini hanya untuk template");

QString adminUserTable() { return DbSecurity + QStringLiteral(".`user`"); }

QString activeUsersCondition()
{
    return QStringLiteral("flg_block = 'N' AND tgl_expired >= %1").arg(SqlDate(SystemDate));
}

QToolButton* moveButton(QWidget* parent, const char* name, const QString& caption, const QString& hint)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolTip(hint);
    b->setMinimumWidth(40);
    return b;
}

QListWidget* rightsList(QWidget* parent, const char* name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    // Long item names are read from the hint of the item under the pointer.
    list->setMouseTracking(true);
    return list;
}

}  // namespace

Tfr_UserAdministrator::Tfr_UserAdministrator(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_UserAdministrator"));
    setWindowTitle(QStringLiteral("User Administrator"));
    buildLayout();
    FormCreate();
    fr_UserAdministrator = this;
}

Tfr_UserAdministrator::~Tfr_UserAdministrator()
{
    if (fr_UserAdministrator == this)
        fr_UserAdministrator = nullptr;
}

void Tfr_UserAdministrator::buildLayout()
{
    edcari = new QLineEdit(this);
    edcari->setObjectName(QStringLiteral("edcari"));
    edcari->setToolTip(QStringLiteral("Search"));
    ListUser = new QListWidget(this);
    ListUser->setObjectName(QStringLiteral("ListUser"));
    ListUser->setContextMenuPolicy(Qt::CustomContextMenu);
    chk_user_non_aktif = new QCheckBox(QStringLiteral("Tampilkan User Non Aktif"), this);
    chk_user_non_aktif->setObjectName(QStringLiteral("chk_user_non_aktif"));
    ListTrustee = rightsList(this, "ListTrustee");
    ListAvailable = rightsList(this, "ListAvailable");

    sb_add = moveButton(this, "sb_add", QStringLiteral("<"), QStringLiteral("add"));
    sb_del = moveButton(this, "sb_del", QStringLiteral(">"), QStringLiteral("remove"));
    sb_add_all = moveButton(this, "sb_add_all", QStringLiteral("<<"), QStringLiteral("add all"));
    sb_del_all = moveButton(this, "sb_del_all", QStringLiteral(">>"), QStringLiteral("remove all"));
    bt_tree_menu = moveButton(this, "bt_tree_menu", QStringLiteral("**"), QStringLiteral("Tree Menu"));
    sb_finger_print = moveButton(this, "sb_finger_print", QStringLiteral("Finger"), QString());
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QToolButton* b : {sb_add, sb_del, sb_add_all, sb_del_all, bt_tree_menu, sb_finger_print})
        moves->addWidget(b);
    moves->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("User Name"), this));
    left->addWidget(edcari);
    left->addWidget(ListUser, 1);
    left->addWidget(chk_user_non_aktif);
    auto* middle = new QVBoxLayout;
    middle->addWidget(new QLabel(QStringLiteral("Assigned Trustee"), this));
    middle->addWidget(ListTrustee, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Available Trustee"), this));
    right->addWidget(ListAvailable, 1);
    auto* lists = new QHBoxLayout;
    lists->addLayout(left, 2);
    lists->addLayout(middle, 3);
    lists->addLayout(moves);
    lists->addLayout(right, 3);

    cb_user = new QComboBox(this);
    cb_user->setObjectName(QStringLiteral("cb_user"));
    cb_user->setEditable(true);
    bt_copy = ScreenButton(this, "bt_copy", QStringLiteral("OK"));
    bt_export = ScreenButton(this, "bt_export", QStringLiteral("Export"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->setFormat(QStringLiteral("%p%"));
    sGauge1->hide();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Duplikasi Wewenang dari User "), this));
    bottom->addWidget(cb_user, 1);
    bottom->addWidget(bt_copy);
    bottom->addWidget(sGauge1, 1);
    bottom->addStretch();
    bottom->addWidget(bt_export);
    bottom->addWidget(bt_close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(bottom);
    resize(980, 600);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    NewUser1 = PopupMenu1->addAction(QStringLiteral("&New User"));
    ChangePassword1 = PopupMenu1->addAction(QStringLiteral("&Edit User"));
    RemoveUser1 = PopupMenu1->addAction(QStringLiteral("&Remove User"));
    PopupMenu1->addSeparator();
    N1 = PopupMenu1->addAction(QStringLiteral("New Group"));
    R1 = PopupMenu1->addAction(QStringLiteral("Remove Group"));
    NewUser1->setObjectName(QStringLiteral("NewUser1"));
    ChangePassword1->setObjectName(QStringLiteral("ChangePassword1"));
    RemoveUser1->setObjectName(QStringLiteral("RemoveUser1"));
    N1->setObjectName(QStringLiteral("N1"));
    R1->setObjectName(QStringLiteral("R1"));

    connect(ListUser, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu1Popup();
        PopupMenu1->popup(ListUser->viewport()->mapToGlobal(at));
    });
    connect(NewUser1, &QAction::triggered, this, &Tfr_UserAdministrator::NewUser1Click);
    connect(ChangePassword1, &QAction::triggered, this, &Tfr_UserAdministrator::ChangePassword1Click);
    connect(RemoveUser1, &QAction::triggered, this, &Tfr_UserAdministrator::RemoveUser1Click);
    connect(N1, &QAction::triggered, this, &Tfr_UserAdministrator::N1Click);
    connect(R1, &QAction::triggered, this, &Tfr_UserAdministrator::R1Click);
    connect(chk_user_non_aktif, &QCheckBox::clicked, this, &Tfr_UserAdministrator::chk_user_non_aktifClick);
    connect(ListUser, &QListWidget::itemClicked, this, &Tfr_UserAdministrator::ListUserClick);
    connect(sb_add, &QToolButton::clicked, this, &Tfr_UserAdministrator::sb_addClick);
    connect(sb_del, &QToolButton::clicked, this, &Tfr_UserAdministrator::sb_delClick);
    connect(sb_add_all, &QToolButton::clicked, this, &Tfr_UserAdministrator::sb_add_allClick);
    connect(sb_del_all, &QToolButton::clicked, this, &Tfr_UserAdministrator::sb_del_allClick);
    connect(bt_copy, &QPushButton::clicked, this, &Tfr_UserAdministrator::bt_copyClick);
    connect(bt_tree_menu, &QToolButton::clicked, this, &Tfr_UserAdministrator::bt_tree_menuClick);
    connect(sb_finger_print, &QToolButton::clicked, this, &Tfr_UserAdministrator::sb_finger_printClick);
    connect(edcari, &QLineEdit::textEdited, this, &Tfr_UserAdministrator::edcariChange);
    connect(bt_export, &QPushButton::clicked, this, &Tfr_UserAdministrator::bt_exportClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_UserAdministrator::reject);
    for (QListWidget* list : {ListTrustee, ListAvailable})
        connect(list, &QListWidget::itemEntered, list, [list](QListWidgetItem* item) { list->setToolTip(item ? item->text() : QString()); });
}

userrights::Operator Tfr_UserAdministrator::op() const { return {LoginUser, IsAdminUser(LoginUser)}; }

bool Tfr_UserAdministrator::mayChangeRights() const
{
    if (IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, kChangeGroups))
        return true;
    ShowMsg(2, QStringLiteral("Maaf, Anda tidak dapat merubah...!"));
    return false;
}

bool Tfr_UserAdministrator::mayKeepGroups() const { return IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT")); }

bool Tfr_UserAdministrator::refuseBlocked(const QString& name)
{
    if (!userrights::IsBlockedOrExpired(name, SystemDate))
        return false;
    ShowMsg(2, QStringLiteral("Maaf, User ") + name + QStringLiteral(" sudah diblokir/expired...!"));
    return true;
}

void Tfr_UserAdministrator::addGroups(QListWidget* list, QComboBox* combo)
{
    groups_.clear();
    zdb::SqlQuery q(MainConnection());
    q.setSql(QStringLiteral("SELECT kode_menu, nama_group FROM %1.group_menu WHERE flg_aktif = 1").arg(DbName));
    q.openOrThrow();
    for (q.first(); !q.eof(); q.next()) {
        const QString name = q.text(QStringLiteral("nama_group"));
        groups_ << name;
        list->addItem(name);
        combo->addItem(name);
    }
}

void Tfr_UserAdministrator::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_close)
        return;  // the base constructor's call, before the controls exist
    const QString kept = SelectedEntry();
    try {
        ListUser->clear();
        cb_user->clear();
        addGroups(ListUser, cb_user);
        zdb::SqlQuery q(MainConnection());
        q.setSql(QStringLiteral("SELECT `user`, `level` FROM %1%2 ORDER BY `user`")
                     .arg(adminUserTable(), chk_user_non_aktif->isChecked() ? QString() : QStringLiteral(" WHERE ") + activeUsersCondition()));
        q.openOrThrow();
        for (q.first(); !q.eof(); q.next()) {
            ListUser->addItem(q.text(QStringLiteral("user")));
            if (q.text(QStringLiteral("level")) != u"1")
                cb_user->addItem(q.text(QStringLiteral("user")));
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    if (cb_user->count() > 0)
        cb_user->setCurrentIndex(0);
    if (!kept.isEmpty())
        SelectEntry(kept);
}

QString Tfr_UserAdministrator::SelectedEntry() const
{
    QListWidgetItem* item = ListUser ? ListUser->currentItem() : nullptr;
    return item && item->isSelected() ? item->text() : QString();
}

bool Tfr_UserAdministrator::SelectEntry(const QString& name)
{
    const auto found = ListUser->findItems(name, Qt::MatchFixedString);
    if (found.isEmpty())
        return false;
    ListUser->setCurrentItem(found.first());
    found.first()->setSelected(true);
    ListUserClick();
    return true;
}

void Tfr_UserAdministrator::chk_user_non_aktifClick() { FormCreate(); }

void Tfr_UserAdministrator::ListUserClick()
{
    const QString name = SelectedEntry();
    if (name.isEmpty())
        return;
    try {
        const QString reach = userrights::ReachCondition(op(), QStringLiteral("m.kd_menu"));
        auto fill = [&](QListWidget* list, bool held) {
            list->clear();
            zdb::SqlQuery q(MainConnection());
            q.setSql(QStringLiteral("SELECT m.kd_menu, m.nm_menu FROM %1.menu m WHERE m.`public` = 0 AND %2 EXISTS "
                                    "(SELECT 1 FROM %1.trust t WHERE t.`user` = %3 AND t.kd_menu = m.kd_menu)%4 ORDER BY m.nm_menu")
                         .arg(DbName, held ? QString() : QStringLiteral("NOT"), QuotedStr(name), reach));
            q.openOrThrow();
            for (q.first(); !q.eof(); q.next()) {
                auto* item = new QListWidgetItem(q.text(QStringLiteral("nm_menu")), list);
                item->setData(kMenuKeyRole, q.text(QStringLiteral("kd_menu")));
            }
        };
        fill(ListTrustee, true);
        fill(ListAvailable, false);
        ListUser->setToolTip(GetSQLValue(
            QStringLiteral("SELECT CONCAT('Nama : ', nama, ', Jabatan : ', jabatan, ', Blokir : ', flg_block, ', Expired : ', "
                           "COALESCE(DATE_FORMAT(tgl_expired, '%d-%M-%Y'), '')) FROM %1 WHERE `user` = %2")
                .arg(adminUserTable(), QuotedStr(name))));
        const bool admin = GetSQLValue(QStringLiteral("SELECT `level` FROM %1 WHERE `user` = %2").arg(adminUserTable(), QuotedStr(name))) == u"1";
        for (QWidget* w : std::initializer_list<QWidget*>{ListTrustee, ListAvailable, sb_add, sb_del, sb_add_all, sb_del_all,
                                                          bt_tree_menu, cb_user, bt_copy})
            w->setEnabled(!admin);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

bool Tfr_UserAdministrator::save(const QStringList& script, const QString& question)
{
    SaveOptions options;
    options.question = question;
    options.errorFirst = true;
    const bool saved = SaveScriptWithRetry(script, objectName(), options);
    // Saved or not, the lists show what is stored now.
    ListUserClick();
    return saved;
}

void Tfr_UserAdministrator::move(bool grant, bool all)
{
    const QString name = SelectedEntry();
    if (name.isEmpty())
        return;
    try {
        if (!mayChangeRights())
            return;
        if (grant && refuseBlocked(name))
            return;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    QListWidget* from = grant ? ListAvailable : ListTrustee;
    QStringList keys;
    if (all) {
        for (int i = 0; i < from->count(); ++i)
            keys << from->item(i)->data(kMenuKeyRole).toString();
    } else if (QListWidgetItem* item = from->currentItem(); item && item->isSelected()) {
        keys << item->data(kMenuKeyRole).toString();
    }
    if (keys.isEmpty())
        return;
    const int row = from->currentRow();
    save(grant ? userrights::GrantScript(op(), name, keys) : userrights::WithdrawScript(op(), name, keys),
         grant ? SaveQuestion::Simpan : SaveQuestion::Hapus);
    if (!all && from->count() > 0) {
        from->setCurrentRow(std::min(row, from->count() - 1));
        from->currentItem()->setSelected(true);
    }
}

void Tfr_UserAdministrator::sb_addClick() { move(true, false); }
void Tfr_UserAdministrator::sb_delClick() { move(false, false); }
void Tfr_UserAdministrator::sb_add_allClick() { move(true, true); }
void Tfr_UserAdministrator::sb_del_allClick() { move(false, true); }

void Tfr_UserAdministrator::bt_copyClick()
{
    const QString target = SelectedEntry();
    const QString source = cb_user->currentText().trimmed();
    if (target.isEmpty() || source.isEmpty())
        return;
    try {
        if (!mayChangeRights() || refuseBlocked(target))
            return;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (target.trimmed().compare(source, Qt::CaseInsensitive) == 0) {
        ShowMsg(2, QStringLiteral("Anda tidak dapat menduplikasi dari user anda sendiri...!"));
        return;
    }
    save(userrights::CopyScript(op(), target, source), SaveQuestion::Simpan);
}

void Tfr_UserAdministrator::bt_tree_menuClick()
{
    const QString name = SelectedEntry();
    if (name.isEmpty())
        return;
    try {
        if (!mayChangeRights())
            return;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    Tfr_TreeMenu tree(this);
    tree.TreeUser = name;
    tree.ReachUser = op().admin ? QString() : LoginUser;
    ExecModal(tree);
    if (tree.Tag() != 2)
        return;
    save(userrights::TreeSaveScript(op(), name, tree.TickedMenuKeys()), SaveQuestion::Simpan);
}

void Tfr_UserAdministrator::edcariChange()
{
    const QString text = edcari->text();
    const QString active = chk_user_non_aktif->isChecked() ? QString() : QStringLiteral(" AND ") + activeUsersCondition();
    try {
        zdb::SqlQuery found(MainConnection());
        found.setSql(QStringLiteral("SELECT `user` FROM %1 WHERE %2%3 ORDER BY `user`")
                         .arg(adminUserTable(), LikeText(QStringLiteral("`user`"), text, zgrid::LikeMatch::Contains), active));
        found.openOrThrow();
        if (found.isEmpty()) {
            ShowMsg(2, QStringLiteral("Maaf ") + text + QStringLiteral(" tidak ada...!, gunakan yang lain..."));
            edcari->setFocus();
            return;
        }
        ListUser->clear();
        cb_user->clear();
        addGroups(ListUser, cb_user);
        for (found.first(); !found.eof(); found.next())
            ListUser->addItem(found.text(QStringLiteral("user")));
        zdb::SqlQuery all(MainConnection());
        all.setSql(QStringLiteral("SELECT `user` FROM %1 WHERE %2 ORDER BY `user`").arg(adminUserTable(), activeUsersCondition()));
        all.openOrThrow();
        for (all.first(); !all.eof(); all.next())
            cb_user->addItem(all.text(QStringLiteral("user")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_UserAdministrator::PopupMenu1Popup()
{
    const bool selected = !SelectedEntry().isEmpty();
    ChangePassword1->setEnabled(selected);
    RemoveUser1->setEnabled(selected);
}

void Tfr_UserAdministrator::NewUser1Click()
{
    try {
        EntryMode = 0;
        Tfr_AddUser entry(this);
        entry.setTag(1);
        entry.setWindowTitle(QStringLiteral("Add New User"));
        setTag(entry.pass1, 1);
        if (!IsAdminUser(LoginUser)) {
            entry.level->setCurrentText(QStringLiteral("User"));
            entry.level->setEnabled(false);
        }
        ExecModal(entry);
        if (entry.Tag() != 2)
            return;
        const QString name = entry.user_name->text().trimmed();
        ListUser->addItem(name);
        ListUser->setCurrentRow(ListUser->count() - 1);
        ListUser->currentItem()->setSelected(true);
        ListUserClick();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_UserAdministrator::ChangePassword1Click()
{
    const QString name = SelectedEntry();
    if (name.isEmpty())
        return;
    try {
        QString level = GetSQLValue(QStringLiteral("SELECT `level` FROM %1 WHERE `user` = %2").arg(adminUserTable(), QuotedStr(name)));
        if (level.isEmpty())
            level = QStringLiteral("2");
        if (!IsAdminUser(LoginUser) && level == u"1") {
            ShowMsg(2, QStringLiteral("Maaf, Anda tidak dapat merubah level administrator...!"));
            return;
        }
        if (groups_.contains(name)) {
            ShowMsg(2, kTemplateOnly);
            return;
        }
        Tfr_AddUser entry(this);
        entry.FillForEdit(name);
        ExecModal(entry);
        if (entry.Tag() == 2)
            ShowMsg(1, QStringLiteral("Update Data User Berhasil !"));
        else
            ShowMsg(2, QStringLiteral("Update Data User Dibatalkan !"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_UserAdministrator::removeEntryAndSelectPrevious()
{
    const int row = ListUser->currentRow();
    delete ListUser->takeItem(row);
    if (ListUser->count() == 0)
        return;
    ListUser->setCurrentRow(std::max(0, row - 1));
    ListUser->currentItem()->setSelected(true);
    ListUserClick();
}

void Tfr_UserAdministrator::RemoveUser1Click()
{
    const QString name = SelectedEntry();
    if (name.isEmpty())
        return;
    if (groups_.contains(name)) {
        ShowMsg(2, kTemplateOnly);
        return;
    }
    ReprintAuthorised = false;
    ReprintApproverId = QStringLiteral("0");
    {
        Tfr_OtorisasiCetak request(this);
        CetakModul = QStringLiteral("HAPUS_USER");
        CetakTob = QStringLiteral("O");
        CetakNominal = Amount();
        CetakBackDateLogin = false;
        CetakSubject = QStringLiteral("Otorisasi Hapus User ") + windowTitle();
        CetakPesan = QStringList{QStringLiteral("Transaksi=Otorisasi Hapus User ") + windowTitle(),
                                 QStringLiteral("Tanggal=") + LongDateId(SystemDate), QStringLiteral("Nama User=") + name,
                                 QStringLiteral("Nama Pengguna=") + LoginUser.toUpper()}
                         .join(QStringLiteral("\r\n"));
        request.setWindowTitle(QStringLiteral("Form Permintaan Otorisasi Hapus User"));
        request.Label2->setText(QStringLiteral("Alasan"));
        ExecModal(request);
        if (request.Tag() == 2) {
            ReprintAuthorised = true;
            ReprintApproverId = CetakUserId;
        }
    }
    if (!ReprintAuthorised) {
        setTag(1);
        return;
    }
    if (!ShowMsgTitled(3, QStringLiteral("Konfirmasi"), QStringLiteral("Apakah anda yakin akan Hapus User?")))
        return;
    if (!SaveScriptWithRetry(userrights::RemoveUserScript(name), objectName(), {SaveQuestion::Hapus, true})) {
        ListUserClick();
        return;
    }
    removeEntryAndSelectPrevious();
}

void Tfr_UserAdministrator::N1Click()
{
    if (!mayKeepGroups()) {
        ShowMsg(2, QStringLiteral("Maaf, Anda tidak dapat menambahkan menu...!"));
        return;
    }
    const QString label = GetParam(QStringLiteral("MENU_GROUP"), QStringLiteral("Menu Group"));
    if (!CheckMenuRight(LoginUser, QStringLiteral("fr_menuGroup"), QStringLiteral("Data Master ") + label, true))
        return;
    PickTable = DbName + QStringLiteral(".group_menu");
    PickKeyField = QStringLiteral("kode_menu");
    PickNameField = QStringLiteral("nama_group");
    PickActiveField = QStringLiteral("flg_aktif");
    PickCaption = QStringLiteral("Nama ") + label;
    PickOrder = QStringLiteral("kode_menu DESC");
    Tfr_TemplateMasterData editor(this);
    editor.setWindowTitle(QStringLiteral("Data Master ") + label);
    editor.bt_pilih->hide();
    editor.setTag(0);
    ExecModal(editor);
}

void Tfr_UserAdministrator::R1Click()
{
    const QString name = SelectedEntry();
    if (!mayKeepGroups()) {
        ShowMsg(2, QStringLiteral("Maaf, Anda tidak dapat menghapus menu...!"));
        return;
    }
    if (name.isEmpty() || !ShowMsgTitled(3, QStringLiteral("Konfirmasi"), QStringLiteral("Apakah anda yakin akan Hapus Group?")))
        return;
    if (!SaveScriptWithRetry(userrights::RemoveGroupScript(name), objectName(), {SaveQuestion::Hapus, true})) {
        ListUserClick();
        return;
    }
    removeEntryAndSelectPrevious();
}

void Tfr_UserAdministrator::sb_finger_printClick()
{
    const QString name = SelectedEntry();
    if (name.isEmpty())
        return;
    try {
        Tfr_EnrollFingerURU enrol(this, AppDir() + QStringLiteral("DBUserTemp.ini"), nullptr);
        const QString id = GetUserIdOf(name);
        enrol.user_id->setText(id);
        enrol.nama_user->setText(GetSQLValue(QStringLiteral("SELECT nama FROM %1 WHERE user_id = %2").arg(adminUserTable(), QuotedStr(id))));
        ExecModal(enrol);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_UserAdministrator::bt_exportClick()
{
    if (!ShowMsg(3, QStringLiteral("Yakin ingin mengexport data dalam bentuk file excel ?")))
        return;
    int pages = 0;
    try {
        bool number = false;
        const int users = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE flg_block = 'N' AND tgl_expired > CURDATE()")
                                          .arg(adminUserTable()))
                              .toInt(&number);
        pages = number ? (users + kMatrixPage - 1) / kMatrixPage : 0;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // There is no writer of the old binary format: the pages are XLSX.
    const QString chosen = AskSaveFileName(this, QStringLiteral("Save Export Files"),
                                           QStringLiteral("Laporan Menu User ") + SystemDate.toString(QStringLiteral("ddMMyyyy"))
                                               + QStringLiteral(".xlsx"),
                                           QStringLiteral("Microsoft Excel Workbook (*.xlsx)"));
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    const QString base = info.path() + u'/' + info.completeBaseName();
    sGauge1->setRange(0, pages);
    sGauge1->setValue(0);
    sGauge1->show();
    for (int n = 0; n < pages; ++n) {
        try {
            const zsheet::DataTable rows =
                zsheet::DataTable::fetch(*MainConnection(), QStringLiteral("CALL %1.sp_menu_user_matrix_limit(%2)").arg(DbName).arg(n * kMatrixPage));
            if (rows.rowCount() == 0)
                break;
            QString error;
            const QString file = base + QStringLiteral("_part%1.xlsx").arg(n + 1);
            if (!zsheet::writeXlsx(file, {{QStringLiteral("Data"), {}, rows, false}}, zsheet::ExportStyle{}, &error)) {
                ShowMsg(2, error);
                sGauge1->hide();
                return;
            }
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
            sGauge1->hide();
            return;
        }
        sGauge1->setValue(n + 1);
        QApplication::processEvents();
    }
    ShowMsg(1, QStringLiteral("Data telah berhasil di export ke file ") + base);
    sGauge1->hide();
}
