#include "security/SettingUserCadangan.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "security/TemplateMasterUser.h"
#include "security/OtorisasiCetak.h"
#include "security/rules/DelegationRules.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace security::rules;

namespace {

enum Which { AbsentBox = 0, ReplacementBox = 1, LevelUpBox = 2 };

QHBoxLayout* idRow(QLineEdit* id, QPushButton* pick, QLineEdit* name)
{
    auto* row = new QHBoxLayout;
    row->addWidget(id);
    row->addWidget(pick);
    row->addWidget(name, 1);
    return row;
}

}  // namespace

Tfr_SettingUserCadangan::Tfr_SettingUserCadangan(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_SettingUserCadangan"));
    setWindowTitle(QStringLiteral("Setting Delegasi User Cadangan"));
    buildLayout();
    FormCreate();
}

void Tfr_SettingUserCadangan::buildLayout()
{
    auto idBox = [this](const char* name, const QString& hint) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setToolTip(hint);
        // Digits and the point only, as the bank's numeric boxes take them.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), e));
        setTag(e, 1);
        connect(e, &QLineEdit::textEdited, this, &Tfr_SettingUserCadangan::markChanged);
        return e;
    };
    auto nameBox = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    auto dateBox = [this](const char* name) {
        auto* d = new QDateEdit(this);
        d->setObjectName(QString::fromLatin1(name));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        connect(d, &QDateEdit::dateChanged, this, &Tfr_SettingUserCadangan::markChanged);
        return d;
    };
    user_id = idBox("user_id", QStringLiteral("User ID"));
    nama_user = nameBox("nama_user");
    bt_search_user_id = ScreenButton(this, "bt_search_user_id", QStringLiteral("..."));
    tgl_mulai = dateBox("tgl_mulai");
    tgl_akhir = dateBox("tgl_akhir");
    user_id_pengganti = idBox("user_id_pengganti", QStringLiteral("User ID Pengganti"));
    nama_user_cadangan = nameBox("nama_user_cadangan");
    bt_search_user_id_cadangan = ScreenButton(this, "bt_search_user_id_cadangan", QStringLiteral("..."));
    user_id_level_up = idBox("user_id_level_up", QStringLiteral("User ID Level UP"));
    nama_user_level_up = nameBox("nama_user_level_up");
    bt_search_user_id_level_up = ScreenButton(this, "bt_search_user_id_level_up", QStringLiteral("..."));
    keterangan = new QPlainTextEdit(this);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setToolTip(QStringLiteral("Keterangan"));
    setTag(keterangan, 1);
    connect(keterangan, &QPlainTextEdit::textChanged, this, &Tfr_SettingUserCadangan::markChanged);
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Cancel"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("User ID"), idRow(user_id, bt_search_user_id, nama_user));
    form->addRow(QStringLiteral("Tanggal Mulai"), tgl_mulai);
    form->addRow(QStringLiteral("Tanggal Akhir"), tgl_akhir);
    form->addRow(QStringLiteral("User ID Pengganti"), idRow(user_id_pengganti, bt_search_user_id_cadangan, nama_user_cadangan));
    form->addRow(QStringLiteral("User ID Level UP"), idRow(user_id_level_up, bt_search_user_id_level_up, nama_user_level_up));
    form->addRow(QStringLiteral("Keterangan"), keterangan);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({bt_save, bt_close}));
    resize(560, 360);

    const QSignalBlocker a(tgl_mulai), b(tgl_akhir);
    tgl_mulai->setDate(SystemDate);
    tgl_akhir->setDate(SystemDate);

    connect(user_id, &QLineEdit::editingFinished, this, &Tfr_SettingUserCadangan::user_idExit);
    connect(user_id_pengganti, &QLineEdit::editingFinished, this, &Tfr_SettingUserCadangan::user_id_penggantiExit);
    connect(user_id_level_up, &QLineEdit::editingFinished, this, &Tfr_SettingUserCadangan::user_id_level_upExit);
    connect(bt_search_user_id, &QPushButton::clicked, this, &Tfr_SettingUserCadangan::bt_search_user_idClick);
    connect(bt_search_user_id_cadangan, &QPushButton::clicked, this, &Tfr_SettingUserCadangan::bt_search_user_id_cadanganClick);
    connect(bt_search_user_id_level_up, &QPushButton::clicked, this, &Tfr_SettingUserCadangan::bt_search_user_id_level_upClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_SettingUserCadangan::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_SettingUserCadangan::reject);
}

void Tfr_SettingUserCadangan::markChanged()
{
    if (!filling_ && Tag() != 2)
        setTag(1);
}

bool Tfr_SettingUserCadangan::user_idExit() { return userExit(user_id, nama_user, AbsentBox); }
bool Tfr_SettingUserCadangan::user_id_penggantiExit() { return userExit(user_id_pengganti, nama_user_cadangan, ReplacementBox); }
bool Tfr_SettingUserCadangan::user_id_level_upExit() { return userExit(user_id_level_up, nama_user_level_up, LevelUpBox); }

bool Tfr_SettingUserCadangan::userExit(QLineEdit* box, QLineEdit* name, int which)
{
    const auto clash = DelegationIdClash(DelegationBox(which), user_id->text(), user_id_pengganti->text(),
                                         user_id_level_up->text());
    if (clash) {
        ShowMsg(2, *clash);
        box->setFocus();
        return false;
    }
    const QString id = box->text().trimmed();
    if (id.isEmpty())
        return true;
    // Administrators can be neither away, nor replacement, nor level-up user.
    // "#" first: a user whose name is empty still exists.
    const QString found = GetSQLValue(QStringLiteral("SELECT CONCAT('#', nama) FROM %1.`user` WHERE user_id=%2 AND `level`<>'1' LIMIT 1")
                                          .arg(DbName, QuotedStr(id)));
    if (found.isEmpty()) {
        ShowMsg(2, QStringLiteral("User ID tersebut tidak ada"));
        box->setFocus();
        return false;
    }
    name->setText(found.mid(1));
    return true;
}

// The offices of the branch that the user's own office belongs to, as an
// IN list (empty when the user is unknown).
QString Tfr_SettingUserCadangan::branchOfficesOf(const QString& userId) const
{
    return QStringLiteral("SELECT k.kode_kantor FROM %1.app_kode_kantor k WHERE k.kode_cabang = "
                          "(SELECT k2.kode_cabang FROM %1.app_kode_kantor k2 JOIN %1.`user` u2 ON u2.kd_cabang = k2.kode_kantor "
                          "WHERE u2.user_id=%2 LIMIT 1)")
        .arg(DbName, QuotedStr(userId.trimmed()));
}

void Tfr_SettingUserCadangan::pickUser(QLineEdit* box, QLineEdit* name, const QString& where)
{
    Tfr_TemplateMasterUser picker(this);
    picker.MyQMasterUser.setMacro(QStringLiteral("WHERE"), where);
    // An id already in the box becomes the picker's search text, which runs
    // the picker's own search in place of the filter above.
    if (!box->text().trimmed().isEmpty())
        picker.txt_search->setText(box->text().trimmed());
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return;
    box->setText(picker.MyQMasterUser.text(QStringLiteral("user_id")));
    name->setText(picker.MyQMasterUser.text(QStringLiteral("nama")));
    markChanged();
}

namespace {

// Who a picker may offer: no administrator, not `otherId`, valid and not blocked.
QString pickerBase(const QString& otherId)
{
    return QStringLiteral("WHERE u.`level`<>'1' AND u.user_id<>%1 AND u.tgl_expired>CURDATE() AND u.flg_block='N'")
        .arg(QuotedStr(otherId.trimmed()));
}

bool seesEveryBranch() { return IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;PUSAT")); }

}  // namespace

void Tfr_SettingUserCadangan::bt_search_user_idClick()
{
    QString where = pickerBase(user_id_pengganti->text());
    if (!user_id_pengganti->text().trimmed().isEmpty())
        where += QStringLiteral(" AND u.kd_cabang IN (%1)").arg(branchOfficesOf(user_id_pengganti->text()));
    if (!seesEveryBranch())
        where += QStringLiteral(" AND u.kd_cabang IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang=%2)")
                     .arg(DbName, QuotedStr(LoginKodeCabang));
    pickUser(user_id, nama_user, where);
}

void Tfr_SettingUserCadangan::bt_search_user_id_cadanganClick()
{
    QString where = pickerBase(user_id->text());
    if (!user_id->text().trimmed().isEmpty())
        where += QStringLiteral(" AND u.kd_cabang IN (%1)").arg(branchOfficesOf(user_id->text()));
    if (!seesEveryBranch())
        where += QStringLiteral(" AND u.kd_cabang IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang=%2)")
                     .arg(DbName, QuotedStr(LoginKodeCabang));
    pickUser(user_id_pengganti, nama_user_cadangan, where);
}

void Tfr_SettingUserCadangan::bt_search_user_id_level_upClick()
{
    QString where = pickerBase(user_id_pengganti->text());
    if (!user_id_pengganti->text().trimmed().isEmpty())
        where += QStringLiteral(" AND u.group_menu IN ('AOM', 'PUSAT')");
    pickUser(user_id_level_up, nama_user_level_up, where);
}

bool Tfr_SettingUserCadangan::authorise()
{
    ReprintAuthorised = false;
    ReprintApproverId = QStringLiteral("0");
    Tfr_OtorisasiCetak request(this);
    CetakModul = QStringLiteral("SETTING_USER_CADANGAN");
    CetakTob = QStringLiteral("O");
    CetakNominal = Amount();
    CetakBackDateLogin = false;
    request.setWindowTitle(QStringLiteral("Form Permintaan Otorisasi SETTING DELEGASI USER CADANGAN"));
    request.Label2->setText(QStringLiteral("Alasan"));
    CetakSubject = QStringLiteral("Otorisasi SETTING DELEGASI USER CADANGAN ") + windowTitle();
    CetakPesan = QStringList{QStringLiteral("Transaksi=Otorisasi SETTING DELEGASI USER CADANGAN ") + windowTitle(),
                             QStringLiteral("User ID=") + nama_user->text(),
                             QStringLiteral("Tanggal Mulai=") + LongDateId(tgl_mulai->date()),
                             QStringLiteral("Tanggal Akhir=") + LongDateId(tgl_akhir->date()),
                             QStringLiteral("User ID Pengganti=") + nama_user_cadangan->text(),
                             QStringLiteral("Keterangan=") + keterangan->toPlainText(),
                             QStringLiteral("Nama Pengguna=") + LoginUser.toUpper()}
                     .join(QStringLiteral("\r\n"));
    ExecModal(request);
    if (request.Tag() != 2)
        return false;
    ReprintAuthorised = true;
    ReprintApproverId = CetakUserId;
    ReprintApproverName = CetakUserName;
    return true;
}

void Tfr_SettingUserCadangan::bt_saveClick()
{
    if (tgl_mulai->date() > tgl_akhir->date()) {
        ShowMsg(2, QStringLiteral("Tanggal Akhir < Tanggal Mulai...Periksa kembali...!"));
        return;
    }
    if (!CheckRequiredFields())
        return;
    if (!authorise())
        return;
    if (!ShowMsg(3, QStringLiteral("Yakin menyimpan data ?")))
        return;
    // Only the start date is tested against the absent user's periods, and
    // a changed row counts too: an administrator confirms that case.
    const int overlapping = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.user_delegasi WHERE from_user_id=%2 "
                                                       "AND %3 BETWEEN tgl_mulai AND tgl_akhir")
                                            .arg(DbName, QuotedStr(user_id->text().trimmed()), SqlDate(tgl_mulai->date())))
                                .toInt();
    const bool adminOrIt = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT"));
    switch (DelegationOverlap(overlapping, adminOrIt)) {
    case OverlapAnswer::Save:
        break;
    case OverlapAnswer::AskToContinue:
        if (!ShowMsg(3, QStringLiteral("user tersebut masih aktif di delegasikan ke user lain...!, Tetap Lanjutkan Proses ini ?")))
            return;
        break;
    case OverlapAnswer::Refuse:
        ShowMsg(2, QStringLiteral("user tersebut masih aktif di delegasikan ke user lain...!"));
        return;
    }
    setTag(2);
    accept();
}

void Tfr_SettingUserCadangan::reject()
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::reject();
}
