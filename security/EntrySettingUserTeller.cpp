#include "security/EntrySettingUserTeller.h"

#include "core/Cipher.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "security/AddUser.h"
#include "security/OtorisasiCetak.h"
#include "security/UserRights.h"
#include "security/rules/TellerLimitRules.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kKindsRequestCaption = QStringLiteral("Permintaan Otorisasi Wewenang Otorisasi");
const QStringList kTellerLevels = {QStringLiteral("None"), QStringLiteral("Teller"), QStringLiteral("Otorisator"),
                             QStringLiteral("Otorisator Pusat")};

QString tellerUserTable() { return DbSecurity + QStringLiteral(".`user`"); }

QLineEdit* tellerEdit(QWidget* parent, const char* name, int maxLength)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    return e;
}

}  // namespace

Tfr_EntrySettingUserTeller::Tfr_EntrySettingUserTeller(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntrySettingUserTeller"));
    setWindowTitle(QStringLiteral("Koreksi Data Setting User Teller"));
    buildLayout();
    FormCreate();
    fr_EntrySettingUserTeller = this;
}

Tfr_EntrySettingUserTeller::~Tfr_EntrySettingUserTeller()
{
    if (fr_EntrySettingUserTeller == this)
        fr_EntrySettingUserTeller = nullptr;
}

void Tfr_EntrySettingUserTeller::buildLayout()
{
    user_name = tellerEdit(this, "user_name", 30);
    user_name->setEnabled(false);
    passwd1 = tellerEdit(this, "passwd1", 64);
    passwd2 = tellerEdit(this, "passwd2", 64);
    for (QLineEdit* p : {passwd1, passwd2})
        p->setEchoMode(QLineEdit::Password);
    nama_lengkap = tellerEdit(this, "nama_lengkap", 50);
    jabatan = tellerEdit(this, "jabatan", 50);
    ForceLetterCase(nama_lengkap, LetterCase::Upper);
    ForceLetterCase(jabatan, LetterCase::Upper);
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    tgl_expired = new QDateEdit(this);
    tgl_expired->setObjectName(QStringLiteral("tgl_expired"));
    tgl_expired->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_expired->setCalendarPopup(true);
    cb_group_menu = new QComboBox(this);
    cb_group_menu->setObjectName(QStringLiteral("cb_group_menu"));
    // The menu groups of the user entry, but for the combined one it alone offers.
    cb_group_menu->addItems(MenuGroups.mid(0, 21));

    auto* levelBox = new QGroupBox(QStringLiteral("Level"), this);
    auto* levelRow = new QHBoxLayout(levelBox);
    rd_level = new QButtonGroup(this);
    rd_level->setObjectName(QStringLiteral("rd_level"));
    for (int i = 0; i < kTellerLevels.size(); ++i) {
        auto* b = new QRadioButton(kTellerLevels[i], levelBox);
        b->setObjectName(QStringLiteral("rd_level_%1").arg(i));
        rd_level->addButton(b, i);
        levelRow->addWidget(b);
    }

    max_terima_tunai = new AmountInput(this, QStringLiteral("max_terima_tunai"), QStringLiteral("Max Penerimaan"));
    max_keluar_tunai = new AmountInput(this, QStringLiteral("max_keluar_tunai"), QStringLiteral("Max Pengeluaran"));
    max_terima_ob = new AmountInput(this, QStringLiteral("max_terima_ob"), QStringLiteral("Max Penerimaan"));
    max_keluar_ob = new AmountInput(this, QStringLiteral("max_keluar_ob"), QStringLiteral("Max Pengeluaran"));
    auto* cash = new QGroupBox(QStringLiteral("Tunai"), this);
    auto* cashForm = new QFormLayout(cash);
    cashForm->addRow(QStringLiteral("Max Penerimaan"), max_terima_tunai);
    cashForm->addRow(QStringLiteral("Max Pengeluaran"), max_keluar_tunai);
    auto* transfer = new QGroupBox(QStringLiteral("Over Booking"), this);
    auto* transferForm = new QFormLayout(transfer);
    transferForm->addRow(QStringLiteral("Max Penerimaan"), max_terima_ob);
    transferForm->addRow(QStringLiteral("Max Pengeluaran"), max_keluar_ob);
    auto* limits = new QHBoxLayout;
    limits->addWidget(cash);
    limits->addWidget(transfer);

    kd_perk = tellerEdit(this, "kd_perk", 20);
    nm_perk = tellerEdit(this, "nm_perk", 100);
    nm_perk->setReadOnly(true);
    bt_search_kd_perk = ScreenButton(this, "bt_search_kd_perk", QStringLiteral("..."));
    kd_perk_kas_utama = tellerEdit(this, "kd_perk_kas_utama", 20);
    nm_perk_kas_utama = tellerEdit(this, "nm_perk_kas_utama", 100);
    nm_perk_kas_utama->setReadOnly(true);
    bt_search_kd_perk_kas_utama = ScreenButton(this, "bt_search_kd_perk_kas_utama", QStringLiteral("..."));
    auto accountRow = [this](QLineEdit* code, QPushButton* pick, QLineEdit* name) {
        auto* row = new QHBoxLayout;
        row->addWidget(code);
        row->addWidget(pick);
        row->addWidget(name, 1);
        return row;
    };

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("User Name"), user_name);
    form->addRow(QStringLiteral("Password"), passwd1);
    form->addRow(QStringLiteral("Konfirmasi"), passwd2);
    form->addRow(QStringLiteral("Nama Lengkap"), nama_lengkap);
    form->addRow(QStringLiteral("Jabatan"), jabatan);
    form->addRow(QStringLiteral("Kode Kantor"), cb_kantor);
    form->addRow(QStringLiteral("Tgl Expired"), tgl_expired);
    form->addRow(QStringLiteral("Group Menu"), cb_group_menu);
    form->addRow(QStringLiteral("Kode Perkiraan Kas Teller"), accountRow(kd_perk, bt_search_kd_perk, nm_perk));
    form->addRow(QStringLiteral("Kode Perkiraan Kas Utama"), accountRow(kd_perk_kas_utama, bt_search_kd_perk_kas_utama, nm_perk_kas_utama));

    sCheckListBox1 = new QListWidget(this);
    sCheckListBox1->setObjectName(QStringLiteral("sCheckListBox1"));
    auto* kinds = new QGroupBox(QStringLiteral("Jenis Otorisasi"), this);
    auto* kindsLayout = new QVBoxLayout(kinds);
    kindsLayout->addWidget(sCheckListBox1);

    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Cancel"));
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(levelBox);
    left->addLayout(limits);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 3);
    body->addWidget(kinds, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(ButtonRow({bt_save, bt_close}));
    resize(900, 560);

    connect(cb_group_menu, &QComboBox::activated, this, &Tfr_EntrySettingUserTeller::cb_group_menuChange);
    OnExit(kd_perk, [this] { kd_perkExit(); });
    OnExit(kd_perk_kas_utama, [this] { kd_perk_kas_utamaExit(); });
    connect(bt_search_kd_perk, &QPushButton::clicked, this, &Tfr_EntrySettingUserTeller::bt_search_kd_perkClick);
    connect(bt_search_kd_perk_kas_utama, &QPushButton::clicked, this, &Tfr_EntrySettingUserTeller::bt_search_kd_perk_kas_utamaClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntrySettingUserTeller::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_EntrySettingUserTeller::bt_closeClick);
}

void Tfr_EntrySettingUserTeller::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_close)
        return;  // the base constructor's call, before the controls exist
    CreateDataModule();
    zdb::SqlQuery& offices = dm_qln1->MyQkode_kantor;
    offices.setMacro(QStringLiteral("WHERE"), QString());
    if (!offices.open()) {
        ShowMsg(2, offices.errorText());
        return;
    }
    cb_kantor->clear();
    for (offices.first(); !offices.eof(); offices.next())
        cb_kantor->addItem(offices.text(QStringLiteral("deskripsi")), offices.text(QStringLiteral("kode_kantor")));
}

void Tfr_EntrySettingUserTeller::FillFromUser(const QString& user)
{
    user_ = user.trimmed().toLower();
    zdb::SqlQuery q(MainConnection());
    q.setSql(QStringLiteral("SELECT `user`, nama, jabatan, kd_cabang, tgl_expired, user_code, group_menu, penerimaan, pengeluaran, "
                            "penerimaan_ob, pengeluaran_ob, kode_perk_kas, kode_perk_kas_utama, flg_block FROM %1 WHERE `user` = %2")
                 .arg(tellerUserTable(), QuotedStr(user_)));
    q.openOrThrow();
    if (q.isEmpty())
        throw zdb::DbError(QStringLiteral("Maaf tidak ada data...!"));
    user_name->setText(q.text(QStringLiteral("user")));
    // Both password fields start empty: a new password is typed twice;
    // empty fields keep the stored one.
    passwd1->clear();
    passwd2->clear();
    nama_lengkap->setText(q.text(QStringLiteral("nama")));
    jabatan->setText(q.text(QStringLiteral("jabatan")));
    cb_kantor->setCurrentIndex(cb_kantor->findData(q.text(QStringLiteral("kd_cabang"))));
    tgl_expired->setDate(q.isNull(QStringLiteral("tgl_expired")) ? SystemDate : q.date(QStringLiteral("tgl_expired")));
    blocked_ = q.text(QStringLiteral("flg_block")) == u"Y" || (!q.isNull(QStringLiteral("tgl_expired")) && q.date(QStringLiteral("tgl_expired")) < SystemDate);
    max_terima_tunai->setAmount(q.amount(QStringLiteral("penerimaan")));
    max_keluar_tunai->setAmount(q.amount(QStringLiteral("pengeluaran")));
    max_terima_ob->setAmount(q.amount(QStringLiteral("penerimaan_ob")));
    max_keluar_ob->setAmount(q.amount(QStringLiteral("pengeluaran_ob")));
    kd_perk->setText(q.text(QStringLiteral("kode_perk_kas")));
    kd_perk_kas_utama->setText(q.text(QStringLiteral("kode_perk_kas_utama")));
    const QString perk = DbName + QStringLiteral(".perkiraan");
    nm_perk->setText(LookupText(perk, QStringLiteral("kode_perk"), kd_perk->text(), QStringLiteral("nama_perk")));
    nm_perk_kas_utama->setText(LookupText(perk, QStringLiteral("kode_perk"), kd_perk_kas_utama->text(), QStringLiteral("nama_perk")));
    if (!q.isNull(QStringLiteral("user_code"))) {
        if (QAbstractButton* b = rd_level->button(q.text(QStringLiteral("user_code")).toInt()))
            b->setChecked(true);
    }
    // A group outside the list (given by the user entry or an older
    // program) stays offered, so that a save does not blank it.
    const QString group = q.text(QStringLiteral("group_menu"));
    if (!group.isEmpty() && cb_group_menu->findText(group) < 0)
        cb_group_menu->addItem(group);
    cb_group_menu->setCurrentIndex(cb_group_menu->findText(group));

    storedKinds_.clear();
    zdb::SqlQuery kinds(MainConnection());
    kinds.setSql(QStringLiteral("SELECT s.jenis, s.keterangan, EXISTS (SELECT 1 FROM %1.user_otorisasi o WHERE o.`user` = %2 "
                                "AND o.jenis = s.jenis) AS held FROM %1.sys_otorisasi s ORDER BY s.jenis")
                     .arg(DbName, QuotedStr(user_)));
    kinds.openOrThrow();
    sCheckListBox1->clear();
    for (kinds.first(); !kinds.eof(); kinds.next()) {
        auto* item = new QListWidgetItem(kinds.text(QStringLiteral("keterangan")), sCheckListBox1);
        item->setData(Qt::UserRole, kinds.text(QStringLiteral("jenis")));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        const bool held = kinds.text(QStringLiteral("held")) == u"1";
        item->setCheckState(held ? Qt::Checked : Qt::Unchecked);
        if (held)
            storedKinds_.insert(kinds.text(QStringLiteral("jenis")));
    }
    groupChanged_ = false;
    storedPowers_ = powers();
    setTag(0);
}

QStringList Tfr_EntrySettingUserTeller::powers() const
{
    QStringList p;
    for (const AmountInput* a : {max_terima_tunai, max_keluar_tunai, max_terima_ob, max_keluar_ob})
        p << a->amount().toSql(2);
    p << QString::number(std::max(0, rd_level->checkedId())) << cb_group_menu->currentText();
    return p;
}

QSet<QString> Tfr_EntrySettingUserTeller::tickedKinds() const
{
    QSet<QString> ticked;
    for (int i = 0; i < sCheckListBox1->count(); ++i)
        if (sCheckListBox1->item(i)->checkState() == Qt::Checked)
            ticked.insert(sCheckListBox1->item(i)->data(Qt::UserRole).toString());
    return ticked;
}

void Tfr_EntrySettingUserTeller::cb_group_menuChange()
{
    if (blocked_) {
        ShowMsg(2, QStringLiteral("Maaf, User ") + user_name->text() + QStringLiteral(" sudah diblokir/expired...!"));
        return;
    }
    if (ShowMsg(3, QStringLiteral("Merubah group user ini akan mereset setting menu untuk user ") + user_name->text()
                       + QStringLiteral("\r\n sesuai menu yang ada di group ini, lanjutkan ?")))
        groupChanged_ = true;
}

bool Tfr_EntrySettingUserTeller::accountExists(QLineEdit* code, QLineEdit* name)
{
    const QString kode = code->text().trimmed();
    if (kode.isEmpty())
        return true;
    try {
        const QString table = DbName + QStringLiteral(".perkiraan");
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kode_perk = %2").arg(table, QuotedStr(kode))).toInt() == 0) {
            ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada"));
            code->setFocus();
            return false;
        }
        const QString found = GetSQLValue(QStringLiteral("SELECT nama_perk FROM %1 WHERE kode_perk = %2").arg(table, QuotedStr(kode)));
        name->setText(found);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    return true;
}

void Tfr_EntrySettingUserTeller::kd_perkExit() { accountExists(kd_perk, nm_perk); }
void Tfr_EntrySettingUserTeller::kd_perk_kas_utamaExit() { accountExists(kd_perk_kas_utama, nm_perk_kas_utama); }

void Tfr_EntrySettingUserTeller::pickAccount(QLineEdit* code, QLineEdit* name)
{
    Tfr_DaftarPerkiraan picker(this);
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return;
    code->setText(picker.MyQDaftarPerkiraan.text(QStringLiteral("kode_perk")));
    name->setText(picker.MyQDaftarPerkiraan.text(QStringLiteral("nama_perk")).trimmed());
    setTag(1);
}

void Tfr_EntrySettingUserTeller::bt_search_kd_perkClick() { pickAccount(kd_perk, nm_perk); }
void Tfr_EntrySettingUserTeller::bt_search_kd_perk_kas_utamaClick() { pickAccount(kd_perk_kas_utama, nm_perk_kas_utama); }

void Tfr_EntrySettingUserTeller::bt_closeClick() { reject(); }

void Tfr_EntrySettingUserTeller::reject()
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::reject();
}

// Both fields empty: the stored password stays. Otherwise the two must
// agree and pass the password rules and the history, as in the user entry.
bool Tfr_EntrySettingUserTeller::checkPassword()
{
    if (passwd1->text().isEmpty() && passwd2->text().isEmpty())
        return true;
    if (const auto refusal = NewPasswordRefusal(user_, passwd1->text(), passwd2->text())) {
        ShowMsg(2, *refusal);
        passwd1->setFocus();
        return false;
    }
    return true;
}

bool Tfr_EntrySettingUserTeller::authorise()
{
    Tfr_OtorisasiCetak request(this);
    CetakModul = QStringLiteral("BACK_DATE");
    CetakTob = QStringLiteral("O");
    CetakNominal = Amount();
    CetakBackDateLogin = false;
    request.setWindowTitle(kKindsRequestCaption);
    request.Label2->setText(QStringLiteral("Keterangan"));
    request.alasan->setToolTip(QStringLiteral("Keterangan"));
    CetakSubject = kKindsRequestCaption + u' ' + user_name->text();
    security::rules::TellerRequest r;
    r.caption = request.windowTitle();
    r.user = user_name->text();
    r.nama = nama_lengkap->text();
    r.jabatan = jabatan->text();
    r.group_menu = cb_group_menu->currentText();
    r.level = rd_level->checkedButton() ? rd_level->checkedButton()->text() : QString();
    const AmountInput* limits[4] = {max_terima_tunai, max_keluar_tunai, max_terima_ob, max_keluar_ob};
    for (int i = 0; i < 4; ++i)
        r.limits[i] = limits[i]->amount().toDisplay(2);
    r.kode_perk_kas = kd_perk->text();
    r.nama_perk_kas = nm_perk->text();
    for (int i = 0; i < sCheckListBox1->count(); ++i)
        if (sCheckListBox1->item(i)->checkState() == Qt::Checked)
            r.kinds << sCheckListBox1->item(i)->text();
    r.businessDate = LongDateId(SystemDate);
    r.loginUser = LoginUser;
    CetakPesan = security::rules::TellerRequestText(r);
    ExecModal(request);
    return request.Tag() == 2;
}

QStringList Tfr_EntrySettingUserTeller::saveScript() const
{
    const QString user = QuotedStr(user_);
    QStringList script = NewScript();
    QStringList set = {
        QStringLiteral("kd_cabang = %1").arg(QuotedStr(cb_kantor->currentData().toString())),
        QStringLiteral("nama = %1").arg(QuotedStr(nama_lengkap->text().trimmed().toUpper())),
        QStringLiteral("jabatan = %1").arg(QuotedStr(jabatan->text().trimmed().toUpper())),
        QStringLiteral("penerimaan = %1").arg(max_terima_tunai->amount().toSql(2)),
        QStringLiteral("pengeluaran = %1").arg(max_keluar_tunai->amount().toSql(2)),
        QStringLiteral("penerimaan_ob = %1").arg(max_terima_ob->amount().toSql(2)),
        QStringLiteral("pengeluaran_ob = %1").arg(max_keluar_ob->amount().toSql(2)),
        QStringLiteral("kode_perk_kas = %1").arg(QuotedStr(kd_perk->text().trimmed())),
        QStringLiteral("kode_perk_kas_utama = %1").arg(QuotedStr(kd_perk_kas_utama->text().trimmed())),
        QStringLiteral("tgl_expired = %1").arg(SqlDate(tgl_expired->date())),
        QStringLiteral("user_code = %1").arg(QuotedStr(QString::number(std::max(0, rd_level->checkedId())))),
        QStringLiteral("group_menu = %1").arg(QuotedStr(cb_group_menu->currentText())),
    };
    const bool newPassword = !passwd1->text().isEmpty() || !passwd2->text().isEmpty();
    const QString hash = QuotedStr(Md5Hex(passwd1->text().trimmed()));
    if (newPassword)
        set << QStringLiteral("password = %1").arg(hash);
    script << QStringLiteral("UPDATE %1 SET %2 WHERE `user` = %3;").arg(tellerUserTable(), set.join(QStringLiteral(", ")), user);
    // A password set for another user counts through the business date, as
    // in the user entry: he changes it at his next login on a later day.
    if (newPassword)
        script << QStringLiteral("INSERT IGNORE INTO %1.user_password (`user`, password, tgl_expired) VALUES (%2, %3, %4);")
                      .arg(DbSecurity, user, hash, SqlDate(SystemDate));
    // The kinds of the catalogue are written as ticked; kinds that other
    // programs grant (not in the catalogue) are left alone.
    script << QStringLiteral("DELETE FROM %1.user_otorisasi WHERE `user` = %2 AND jenis IN (SELECT jenis FROM %1.sys_otorisasi);")
                  .arg(DbName, user);
    const QSet<QString> ticked = tickedKinds();
    if (!ticked.isEmpty()) {
        QStringList quoted;
        for (const QString& k : ticked)
            quoted << QuotedStr(k);
        quoted.sort();
        script << QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) SELECT %2, jenis FROM %1.sys_otorisasi WHERE jenis IN (%3);")
                      .arg(DbName, user, quoted.join(QStringLiteral(", ")));
    }
    // The user's rights become the group's template within the operator's
    // reach, as a copy in the user administration: an operator who is no
    // administrator hands out only items he holds himself, and the user's
    // items beyond that reach stay as they were.
    if (groupChanged_)
        script << userrights::CopyScript({LoginUser, IsAdminUser(LoginUser)}, user_, cb_group_menu->currentText()).mid(1);
    return script;
}

void Tfr_EntrySettingUserTeller::bt_saveClick()
{
    for (AmountInput* a : {max_terima_tunai, max_keluar_tunai, max_terima_ob, max_keluar_ob})
        if (!a->confirm())
            return;
    if (!accountExists(kd_perk, nm_perk) || !accountExists(kd_perk_kas_utama, nm_perk_kas_utama))
        return;
    try {
        if (!checkPassword())
            return;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (user_.compare(LoginUser, Qt::CaseInsensitive) == 0) {
        ShowMsg(2, QString::fromLatin1(kOwnTellerRowRefused));
        return;
    }
    // A change of the kinds, the limits, the level or the group asks an
    // authoriser; refused or withdrawn, the dialog stays open with its
    // values and nothing is written.
    const bool needsApproval = security::rules::KindsChanged(storedKinds_, tickedKinds()) || powers() != storedPowers_;
    if (needsApproval && !authorise())
        return;
    if (!SaveScriptWithRetry(saveScript(), objectName()))
        return;
    setTag(2);
    Tfr_template::accept();
}
