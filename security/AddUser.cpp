/*
 * Runs the dialog that creates a user, edits one, or lets the logged-in user change a password.
 * EntryMode selects the case: 0 inserts a new row, 1 edits the row loaded by FillForEdit, 2 is the
 * own-password change. A save goes through three steps in fixed order: checkSave tests the entry,
 * authorise asks an approver through a modal form, and writeUser stores the user row and, when a
 * password was typed, its history row. Tags carry state throughout: on a control, 1 marks it as
 * required; on the form, 2 means saved. NextUserNumber and NewPasswordRefusal don't depend on the
 * form.
 */
#include "security/AddUser.h"

#include "core/Cipher.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "security/AuthoriserList.h"
#include "security/OtorisasiCetak.h"
#include "security/PasswordRules.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// The chosen text itself is stored in divisi_id and looked up again by exact, case-sensitive text
// when a user is loaded. Renaming an entry here therefore leaves users of the old name with no
// group selected. The entry DIREKSI must stay equal to kDireksi, which lifts the line-manager
// requirement.
const QStringList UserGroups = {
    QStringLiteral("ACCOUNTING"), QStringLiteral("AO"), QStringLiteral("ASURANSI"), QStringLiteral("CA"),
    QStringLiteral("COLLECTION"), QStringLiteral("DIREKSI"), QStringLiteral("GA"), QStringLiteral("IT"),
    QStringLiteral("LEGAL"), QStringLiteral("MANAGER"), QStringLiteral("OPERASIONAL"), QStringLiteral("SKAI")};

// Stored as text in group_menu, with the same consequence for renaming. PUSAT also appears
// literally in the filter of RestrictLineManagers, which admits managers of that menu group from
// other offices.
const QStringList MenuGroups = {
    QStringLiteral("TANPA MENU"), QStringLiteral("PUSAT"), QStringLiteral("CUSTOMER SERVICES"), QStringLiteral("TELLER"),
    QStringLiteral("TELLER KAS"), QStringLiteral("ACCOUNTING"), QStringLiteral("ADMIN KREDIT"), QStringLiteral("MARKETING"),
    QStringLiteral("KOLEKTOR"), QStringLiteral("LEGAL"), QStringLiteral("HRD"), QStringLiteral("IT"),
    QStringLiteral("HEAD OPERASIONAL"), QStringLiteral("SPV OPERASIONAL"), QStringLiteral("KEPALA CABANG"),
    QStringLiteral("KEPALA KAS"), QStringLiteral("DIREKSI"), QStringLiteral("ADMIN 1"), QStringLiteral("ADMIN 2"),
    QStringLiteral("ADMIN 3"), QStringLiteral("ADMIN KAS"), QStringLiteral("TELLER RANGKAP ADMIN KREDIT")};

namespace {

const QString kDireksi = QStringLiteral("DIREKSI");
const QString kRequestCaption = QStringLiteral("Form Permintaan Otorisasi Tambah/Edit");

QString userTable() { return DbSecurity + QStringLiteral(".`user`"); }
QString historyTable() { return DbSecurity + QStringLiteral(".user_password"); }

// Builds the message from the control's tooltip, so the tooltip doubles as the field's name: for
// user_name it reads "Maaf Nama User sudah ada...!, gunakan yang lain...".
QString takenMessage(const QWidget* field)
{
    return QStringLiteral("Maaf ") + field->toolTip() + QStringLiteral(" sudah ada...!, gunakan yang lain...");
}

// A text that isn't in the list gives index -1, which leaves the combo without a selection instead
// of keeping the previous one.
void selectText(QComboBox* combo, const QString& text) { combo->setCurrentIndex(combo->findText(text)); }
// An empty key clears the selection directly; an unknown key does the same through findData's -1.
void selectKey(QComboBox* combo, const QString& key) { combo->setCurrentIndex(key.isEmpty() ? -1 : combo->findData(key)); }

// The combo's items from a query: shown column, key column as item data.
void fillKeyed(QComboBox* combo, zdb::SqlQuery& q, const QString& shown, const QString& key)
{
    // The selected key is remembered before clear() and looked up again after refilling, so a
    // choice survives when it is still in the new list. The final selectKey is also needed without
    // a match: Qt selects the first item added to an empty combo, and this call resets that to no
    // selection.
    const QString chosen = combo->currentData().toString();
    combo->clear();
    for (q.first(); !q.eof(); q.next())
        combo->addItem(q.text(shown), q.text(key));
    selectKey(combo, chosen);
}

// An empty entry followed by the distinct values of one column, ascending.
void fillDistinct(QComboBox* combo, const QString& column, const QString& table)
{
    zdb::SqlQuery q(&dm_qln1->MyCon2,
                    StatementPrefix() + QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 IS NOT NULL AND %1<>'' ORDER BY %1")
                                            .arg(column, table));
    q.openOrThrow();
    combo->clear();
    combo->addItem(QString());
    for (q.first(); !q.eof(); q.next())
        combo->addItem(q.text(column));
}

// The condition goes into the statement as SQL text, so callers must quote their values first.
// Both arguments are filled in by one arg call, so a percent sign inside the condition isn't taken
// for a placeholder.
bool rowExists(const QString& condition)
{
    return GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(userTable(), condition)).toInt() > 0;
}

QLineEdit* userEdit(QWidget* form, const char* name, const QString& hint)
{
    auto* e = new QLineEdit(form);
    e->setObjectName(QString::fromLatin1(name));
    e->setToolTip(hint);
    return e;
}

QComboBox* userCombo(QWidget* form, const char* name, const QString& hint, const QStringList& items = {})
{
    auto* c = new QComboBox(form);
    c->setObjectName(QString::fromLatin1(name));
    c->setToolTip(hint);
    c->addItems(items);
    return c;
}

}  // namespace

// Proposes the number after the highest one inside the configured range: with 41 as the highest
// number there, the result is 42. The number isn't reserved; two forms saving at the same time can
// get the same one, and the insert in writeUser then decides.
QString NextUserNumber()
{
    const UserIdRange range = ParseUserIdFilter(GetParam(QStringLiteral("LIMIT_USER_ID"), QStringLiteral(" WHERE `user_id` < 1000 ")))
                                  .value_or(UserIdRange{});
    // Numbers are kept as text: only whole numbers count, compared as numbers.
    const QString number = QStringLiteral("CAST(user_id AS UNSIGNED)");
    // This filter keeps a non-numeric user_id out of the calculation, since MySQL would cast such
    // text to 0 or to its leading digits.
    const QString numeric = QStringLiteral("user_id REGEXP '^[0-9]+$'");
    QString next = GetSQLValue(QStringLiteral("SELECT %1 + 1 FROM %2 WHERE %3 AND %1 BETWEEN %4 AND %5 ORDER BY %1 DESC LIMIT 1")
                                   .arg(number, userTable(), numeric)
                                   .arg(range.low)
                                   .arg(range.high));
    // No row means that no numeric user_id lies inside the range, so counting starts at 1.
    if (next.isEmpty())
        next = QStringLiteral("1");
    // The proposal can be taken in two cases: the highest number equals the upper limit and the
    // next one beyond it exists, or the range is empty while 1 is used outside it. The fallback
    // then ignores the range and takes the highest number of the whole table plus one.
    if (!rowExists(QStringLiteral("%1 AND %2=%3").arg(numeric, number, next)))
        return next;
    return GetSQLValue(QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2 WHERE %3").arg(number, userTable(), numeric));
}

Tfr_AddUser::Tfr_AddUser(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_AddUser"));
    setWindowTitle(QStringLiteral("Data User Pengguna"));

    user_name = userEdit(this, "user_name", QStringLiteral("Nama User"));
    ForceLetterCase(user_name, LetterCase::Lower);
    setTag(user_name, 1);
    user_id = userEdit(this, "user_id", QStringLiteral("User ID"));
    // Never editable: a new user's number is determined by NextUserNumber during the save, and an
    // edited user keeps the stored one.
    user_id->setEnabled(false);
    nama_lengkap = userEdit(this, "nama_lengkap", QStringLiteral("Nama Lengkap"));
    ForceLetterCase(nama_lengkap, LetterCase::Upper);
    setTag(nama_lengkap, 1);
    cb_jabatan = userCombo(this, "cb_jabatan", QStringLiteral("Jabatan"));
    pass1 = userEdit(this, "pass1", QStringLiteral("Password (kosongkan jika tidak ada perubahan)"));
    pass1->setEchoMode(QLineEdit::Password);
    pass2 = userEdit(this, "pass2", QStringLiteral("Konfirmasi Password (kosongkan jika tidak ada perubahan)"));
    pass2->setEchoMode(QLineEdit::Password);
    level = userCombo(this, "level", QStringLiteral("Level User"), {QStringLiteral("Administrator"), QStringLiteral("User")});
    // Index 1 is "User", so a new entry starts with the ordinary level. The column stores index +
    // 1: 1 for Administrator, 2 for User. The order of the two items is therefore part of the
    // stored data.
    level->setCurrentIndex(1);
    nik = userEdit(this, "nik", QStringLiteral("User ID"));
    ForceLetterCase(nik, LetterCase::Lower);
    AcceptDigitsOnly(nik);
    user_group = userCombo(this, "user_group", QStringLiteral("Group User"), UserGroups);
    chk_HO = new QCheckBox(QStringLiteral("HO"), this);
    chk_HO->setObjectName(QStringLiteral("chk_HO"));
    cb_atasan = userCombo(this, "cb_atasan", QStringLiteral("Atasan Langsung"));
    setTag(cb_atasan, 1);
    cb_group_menu = userCombo(this, "cb_group_menu", QStringLiteral("Group Menu"), MenuGroups);
    cb_kantor = userCombo(this, "cb_kantor", QStringLiteral("Kode Kantor"));
    setTag(cb_kantor, 1);
    alamat_email = userEdit(this, "alamat_email", QStringLiteral("Alamat Email"));
    setTag(alamat_email, 1);
    cb_area = userCombo(this, "cb_area", QStringLiteral("Kode Area Kerja"));
    tgl_exp = new QDateEdit(this);
    tgl_exp->setObjectName(QStringLiteral("tgl_exp"));
    tgl_exp->setToolTip(QStringLiteral("Tgl Expired"));
    tgl_exp->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_exp->setCalendarPopup(true);
    setTag(tgl_exp, 1);
    jam_masuk = new QTimeEdit(QTime(8, 0), this);
    jam_masuk->setObjectName(QStringLiteral("jam_masuk"));
    jam_masuk->setToolTip(QStringLiteral("Jam Masuk"));
    jam_masuk->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    jam_keluar = new QTimeEdit(QTime(16, 0), this);
    jam_keluar->setObjectName(QStringLiteral("jam_keluar"));
    jam_keluar->setToolTip(QStringLiteral("Jam Keluar"));
    jam_keluar->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    chk_blokir = new QCheckBox(QStringLiteral("Blokir User"), this);
    chk_blokir->setObjectName(QStringLiteral("chk_blokir"));
    bt_save = MakeFormButton(this, "bt_save", QStringLiteral("&Save"));
    bt_cancel = MakeFormButton(this, "bt_cancel", QStringLiteral("Cancel"));

    auto* grid = new QGridLayout;
    int row = 0;
    auto add = [&](const QString& caption, QWidget* w) {
        auto* l = new QLabel(caption, this);
        l->setBuddy(w);
        grid->addWidget(l, row, 0);
        // The row counter advances here, after the caption has been placed in the same row. The
        // check boxes are added with an empty caption because they carry their own text.
        grid->addWidget(w, row++, 1);
    };
    add(QStringLiteral("Nama User"), user_name);
    add(QStringLiteral("User ID"), user_id);
    add(QStringLiteral("Nama Lengkap"), nama_lengkap);
    add(QStringLiteral("Jabatan"), cb_jabatan);
    add(QStringLiteral("Password"), pass1);
    add(QStringLiteral("Konfirmasi Password"), pass2);
    add(QStringLiteral("Level User"), level);
    add(QStringLiteral("N.I.K"), nik);
    add(QStringLiteral("Group User"), user_group);
    add(QString(), chk_HO);
    add(QStringLiteral("Atasan Langsung"), cb_atasan);
    add(QStringLiteral("Group Menu"), cb_group_menu);
    add(QStringLiteral("Kode Kantor"), cb_kantor);
    add(QStringLiteral("Alamat Email"), alamat_email);
    add(QStringLiteral("Kode Area Kerja"), cb_area);
    add(QStringLiteral("Tgl Expired"), tgl_exp);
    add(QStringLiteral("Jam Masuk"), jam_masuk);
    add(QStringLiteral("Jam Keluar"), jam_keluar);
    add(QString(), chk_blokir);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(pass2, &QLineEdit::textChanged, this, &Tfr_AddUser::pass2Change);
    // currentTextChanged also fires when code selects an item, so loading a user of the group
    // DIREKSI lifts the manager requirement too. The office combo below uses activated, which
    // fires for user choices only; code that sets the office must call RestrictLineManagers
    // itself.
    connect(user_group, &QComboBox::currentTextChanged, this, &Tfr_AddUser::user_groupChange);
    connect(cb_kantor, &QComboBox::activated, this, &Tfr_AddUser::cb_kantorClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_AddUser::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_AddUser::bt_cancelClick);
    // Leaving these two fields triggers the duplicate checks, which eventFilter dispatches.
    user_name->installEventFilter(this);
    nik->installEventFilter(this);

    fr_AddUser = this;
    // Called last because it fills combos and dates that must already exist.
    FormCreate();
}

Tfr_AddUser::~Tfr_AddUser()
{
    // Clears the shared pointer only while it still refers to this form, so destroying an older
    // instance doesn't wipe the pointer to a newer one.
    if (fr_AddUser == this)
        fr_AddUser = nullptr;
}

void Tfr_AddUser::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_cancel)
        return;  // the base constructor's call, before the controls exist
    CreateDataModule();
    zdb::SqlQuery& offices = dm_qln1->MyQkode_kantor;
    // The query belongs to the shared data module, so its filter is emptied explicitly; a
    // condition left from another use would shorten the office list.
    offices.setMacro(QStringLiteral("WHERE"), QString());
    offices.openOrThrow();
    fillKeyed(cb_kantor, offices, QStringLiteral("deskripsi"), QStringLiteral("kode_kantor"));
    selectKey(cb_kantor, LoginKodeKantor);
    // Must follow the office selection, since the manager list is filtered by the selected office.
    RestrictLineManagers();
    // A new account is proposed for one year from the business date; from 29 February, Qt moves
    // the result to 28 February.
    tgl_exp->setDate(SystemDate.addYears(1));
    fillDistinct(cb_area, QStringLiteral("kode_area"), DbName + QStringLiteral(".app_kode_kantor"));
    fillDistinct(cb_jabatan, QStringLiteral("nama"), DbName + QStringLiteral(".view_jabatan"));
}

// Refills the manager combo with users of the selected office plus those of menu group PUSAT. For
// user 7 in office 001 the condition excludes user_id 7 and requires kd_cabang 001 or PUSAT. The
// current manager stays selected if the new list still contains that user; otherwise the selection
// becomes empty.
void Tfr_AddUser::RestrictLineManagers()
{
    QString where;
    // Keeps users from being their own line manager. A new user has no number yet, so the
    // exclusion is left out.
    if (!user_id->text().trimmed().isEmpty())
        where += QStringLiteral(" AND `user_id` <> ") + QuotedStr(user_id->text().trimmed());
    where += QStringLiteral(" AND (`kd_cabang`=") + QuotedStr(cb_kantor->currentData().toString())
        + QStringLiteral(" OR `group_menu` IN ('PUSAT')) ");
    zdb::SqlQuery& managers = dm_qln1->MyQUserInduk;
    managers.setMacro(QStringLiteral("WHERE2"), where);
    managers.openOrThrow();
    fillKeyed(cb_atasan, managers, QStringLiteral("nama"), QStringLiteral("user_id"));
}

// The profile from the user's row, as both the edit and the own-password
// change show it.
void Tfr_AddUser::fillFromUserRow(const QString& name)
{
    zdb::SqlQuery q(&dm_qln1->MyCon2,
                    StatementPrefix()
                        + QStringLiteral("SELECT nik, user_id, nama, `level`, kd_cabang, jabatan, kode_area, email, flg_block, "
                                         "tgl_expired, user_id_induk, divisi_id, group_menu, initial, jam_masuk, jam_keluar "
                                         "FROM %1 WHERE `user`=%2")
                              .arg(userTable(), QuotedStr(name)));
    q.openOrThrow();
    // Set before RestrictLineManagers runs below, which reads the number from this field to
    // exclude the user from the manager list.
    user_id->setText(q.text(QStringLiteral("user_id")));
    user_name->setText(name);
    nama_lengkap->setText(q.text(QStringLiteral("nama")));
    selectText(cb_jabatan, q.text(QStringLiteral("jabatan")));
    chk_HO->setChecked(q.text(QStringLiteral("initial")) == QStringLiteral("HO"));
    // A NULL time falls back to the form's own default, 08:00 here and 16:00 for leaving. As a
    // save writes these fields back, the default then replaces the NULL in the row.
    jam_masuk->setTime(q.isNull(QStringLiteral("jam_masuk")) ? QTime(8, 0)
                                                             : QTime::fromString(q.text(QStringLiteral("jam_masuk")), QStringLiteral("HH:mm:ss")));
    jam_keluar->setTime(q.isNull(QStringLiteral("jam_keluar"))
                            ? QTime(16, 0)
                            : QTime::fromString(q.text(QStringLiteral("jam_keluar")), QStringLiteral("HH:mm:ss")));
    alamat_email->setText(q.text(QStringLiteral("email")));
    // Reverses the index + 1 of the save: stored 2 selects index 1, "User". A value that isn't a
    // number becomes 0 and thus index -1, no selection.
    level->setCurrentIndex(q.text(QStringLiteral("level")).toInt() - 1);
    nik->setText(q.text(QStringLiteral("nik")));
    selectText(user_group, q.text(QStringLiteral("divisi_id")));
    selectText(cb_group_menu, q.text(QStringLiteral("group_menu")));
    // These three steps depend on their order: the office determines the manager list, and only
    // the refilled list can find the stored manager's key.
    selectKey(cb_kantor, q.text(QStringLiteral("kd_cabang")));
    RestrictLineManagers();
    selectKey(cb_atasan, q.text(QStringLiteral("user_id_induk")));
    // A user without a line manager (or whose manager left the list) is
    // not held up by the required mark.
    if (cb_atasan->count() == 0 || cb_atasan->currentText().isEmpty())
        setTag(cb_atasan, 0);
    selectText(cb_area, q.text(QStringLiteral("kode_area")));
    // Without a stored expiry date the business date is shown, and a save writes that date.
    tgl_exp->setDate(q.isNull(QStringLiteral("tgl_expired")) ? SystemDate : q.date(QStringLiteral("tgl_expired")));
    chk_blokir->setChecked(q.text(QStringLiteral("flg_block")) == QStringLiteral("Y"));
}

void Tfr_AddUser::FillForEdit(const QString& name)
{
    setWindowTitle(QStringLiteral("Edit User"));
    setTag(0);
    // With the required mark removed, an edit may leave the password blank, which keeps the stored
    // one.
    setTag(pass1, 0);
    EntryMode = 1;
    fillFromUserRow(name);
    user_name->setEnabled(false);
    // Only an administrator may change the level; for others the combo still shows and saves the
    // loaded value.
    level->setEnabled(IsAdminUser(LoginUser));
}

// Loads the logged-in user's row and locks the profile, leaving the two password fields and the
// e-mail address editable. The locked controls must still be filled correctly, because writeUser
// writes their values back with the rest. bt_save starts disabled and is enabled by pass2Change
// once the confirmation matches.
void Tfr_AddUser::FillForOwnPasswordChange()
{
    setWindowTitle(QStringLiteral("Ganti Password"));
    setTag(0);
    EntryMode = 2;
    fillFromUserRow(LoginUser);
    user_id->setText(LoginUserId);
    for (QWidget* w : std::initializer_list<QWidget*>{user_name, nama_lengkap, cb_jabatan, chk_HO, jam_masuk, jam_keluar,
                                                      level, nik, user_group, cb_group_menu, cb_kantor, cb_atasan, cb_area,
                                                      tgl_exp, chk_blokir, bt_save})
        w->setEnabled(false);
}

bool Tfr_AddUser::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == user_name)
            user_nameExit();
        else if (watched == nik)
            nikExit();
    }
    // The event is passed on in each case, so the line edits still do their own focus handling.
    return Tfr_template::eventFilter(watched, event);
}

void Tfr_AddUser::user_nameExit()
{
    const QString name = user_name->text().trimmed();
    // The early check applies only while the form's Tag is 1 and the name can be edited.
    // FillForEdit and FillForOwnPasswordChange set the Tag to 0 and lock the name, so an existing
    // user's own name isn't reported as taken.
    if (Tag() != 1 || !user_name->isEnabled() || user_name->focusPolicy() == Qt::NoFocus || name.isEmpty())
        return;
    if (rowExists(QStringLiteral("`user`=") + QuotedStr(name))) {
        ShowMsg(2, takenMessage(user_name));
        user_name->setFocus();
    }
}

void Tfr_AddUser::nikExit()
{
    const QString number = nik->text().trimmed();
    if (number.isEmpty() || !nik->isEnabled())
        return;
    // The user being edited keeps his own number.
    if (rowExists(QStringLiteral("nik=%1 AND `user`<>%2").arg(QuotedStr(number), QuotedStr(user_name->text().trimmed())))) {
        ShowMsg(2, takenMessage(nik));
        nik->setFocus();
    }
}

// Compares the trimmed texts, so two empty fields count as equal and leave saving possible when no
// password change is wanted.
void Tfr_AddUser::pass2Change() { bt_save->setEnabled(pass1->text().trimmed() == pass2->text().trimmed()); }

void Tfr_AddUser::user_groupChange()
{
    // A director has no line manager; choosing another group afterwards
    // does not bring the requirement back.
    if (user_group->currentText() == kDireksi) {
        setTag(cb_atasan, 0);
        MarkRequired(cb_atasan, false);
    }
}

void Tfr_AddUser::cb_kantorClick() { RestrictLineManagers(); }

void Tfr_AddUser::bt_cancelClick() { reject(); }

// The rules apply as soon as something was typed, or when pass1 is marked as required even though
// it is blank.
bool Tfr_AddUser::passwordRulesApply() const { return !pass1->text().trimmed().isEmpty() || tagOf(pass1) == 1; }

// Returns true when the entry may go to authorisation. The checks run in order and stop at the
// first failure: required fields, name already taken (new users only), password rules. Refusals
// issued here show a message and put the focus on the field concerned.
bool Tfr_AddUser::checkSave()
{
    // pass1's Tag tells whether a password is required; the password rules
    // check it below, with their own messages, so the required-field check
    // leaves it out.
    const int passwordTag = tagOf(pass1);
    // The mark is lifted for the one call and put back before the result is evaluated, so a failed
    // check doesn't lose it for the next attempt.
    setTag(pass1, 0);
    const bool complete = CheckRequiredFields();
    setTag(pass1, passwordTag);
    if (!complete)
        return false;
    const QString name = user_name->text().trimmed();
    // A new user must not take over an existing user's row: the statement
    // below would otherwise update that user's level, group and password.
    if (EntryMode == 0 && rowExists(QStringLiteral("`user`=") + QuotedStr(name))) {
        ShowMsg(2, takenMessage(user_name));
        user_name->setFocus();
        return false;
    }
    if (!passwordRulesApply())
        return true;
    if (const auto refusal = NewPasswordRefusal(name, pass1->text(), pass2->text())) {
        ShowMsg(2, *refusal);
        pass1->setFocus();
        return false;
    }
    return true;
}

// Returns the text of the refusal, or nullopt when the password may be used. The history is
// queried only after the general rules have passed, and only this user's rows count: another
// user's identical password is no obstacle.
std::optional<QString> NewPasswordRefusal(const QString& user, const QString& password, const QString& confirmation)
{
    if (auto refusal = CheckPasswordRules(password, confirmation))
        return refusal;
    // The hash is built from the trimmed password, exactly as writeUser stores it. Changing one
    // side alone would stop earlier passwords from being recognised.
    const QString used = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE `user`=%2 AND password=%3")
                                         .arg(historyTable(), QuotedStr(user), QuotedStr(Md5Hex(password.trimmed()))));
    if (used.toInt() > 0)
        return QStringLiteral("password tersebut sudah pernah digunakan...!, gunakan yang lain...");
    return std::nullopt;
}

// Asks for approval through the Cetak variables shared with the request form, which must be set
// before ExecModal shows it. Tag 2 on the request form is the only result that counts as approval.
bool Tfr_AddUser::authorise()
{
    // Reset before asking, so a declined or closed request doesn't leave the flag or the approver
    // number of an earlier approval behind.
    ReprintAuthorised = false;
    ReprintApproverId = QStringLiteral("0");
    Tfr_OtorisasiCetak request(this);
    CetakModul = QStringLiteral("TRANSAKSI_USER");
    CetakTob = QStringLiteral("O");
    CetakNominal = Amount();
    CetakBackDateLogin = false;
    CetakSubject = QStringLiteral("Otorisasi Tambah/Edit ") + windowTitle();
    request.setWindowTitle(kRequestCaption);
    request.Label2->setText(QStringLiteral("Alasan"));
    CetakPesan = QStringList{QStringLiteral("Transaksi=Otorisasi Tambah/Edit ") + windowTitle(),
                             QStringLiteral("Tanggal=") + LongDateId(SystemDate),
                             QStringLiteral("Nama User=") + user_name->text().trimmed(),
                             QStringLiteral("Nama Lengkap=") + nama_lengkap->text().trimmed(),
                             QStringLiteral("Kode Kantor=") + cb_kantor->currentData().toString(),
                             QStringLiteral("Group Menu=") + cb_group_menu->currentText(),
                             QStringLiteral("Nama Pengguna=") + LoginUser.toUpper()}
                     .join(QStringLiteral("\r\n"));
    ExecModal(request);
    if (request.Tag() != 2)
        return false;
    ReprintAuthorised = true;
    // The approver is copied only after approval.
    ReprintApproverId = CetakUserId;
    ReprintApproverName = CetakUserName;
    return true;
}

void Tfr_AddUser::writeUser()
{
    const QString name = user_name->text().trimmed();
    const bool withPassword = !pass1->text().trimmed().isEmpty();
    const QString hash = Md5Hex(pass1->text().trimmed());
    // Determined for edits too, but without effect there: user_id isn't in the update list, so the
    // existing row keeps its number.
    const QString number = NextUserNumber();
    // An empty selection is stored as "0", meaning no line manager, as for a user of the group
    // DIREKSI who has none selected.
    const QString manager = cb_atasan->currentText().isEmpty() ? QStringLiteral("0") : cb_atasan->currentData().toString();
    const QString office = cb_kantor->currentData().toString();

    // Values written on insert and on update alike.
    const QList<std::pair<QString, QString>> common = {
        {QStringLiteral("user_id_induk"), QuotedStr(manager)},
        {QStringLiteral("`level`"), QuotedStr(QString::number(level->currentIndex() + 1))},
        {QStringLiteral("nik"), QuotedStr(nik->text().trimmed())},
        {QStringLiteral("initial"), QuotedStr(chk_HO->isChecked() ? QStringLiteral("HO") : QStringLiteral("(NULL)"))},
        {QStringLiteral("kd_cabang"), QuotedStr(office)},
        {QStringLiteral("nama"), QuotedStr(nama_lengkap->text().trimmed())},
        {QStringLiteral("divisi_id"), QuotedStr(user_group->currentText())},
        {QStringLiteral("jabatan"), QuotedStr(cb_jabatan->currentText())},
        {QStringLiteral("email"), QuotedStr(alamat_email->text().trimmed())},
        {QStringLiteral("tgl_expired"), SqlDate(tgl_exp->date())},
        {QStringLiteral("jam_masuk"), SqlTime(jam_masuk->time())},
        {QStringLiteral("jam_keluar"), SqlTime(jam_keluar->time())},
        {QStringLiteral("id_lokasi"), QuotedStr(office)},
        {QStringLiteral("flg_block"), QuotedStr(chk_blokir->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"))},
        {QStringLiteral("group_menu"), QuotedStr(cb_group_menu->currentText())},
        {QStringLiteral("kode_area"), QuotedStr(cb_area->currentText())},
    };
    // The first four columns and values pair up by position, so both lists must change together.
    // The first three never enter the update list, so an edit leaves the name, number and code of
    // the row as they are.
    QStringList columns{QStringLiteral("`user`"), QStringLiteral("user_id"), QStringLiteral("user_code"), QStringLiteral("password")};
    QStringList values{QuotedStr(name), QuotedStr(number), QStringLiteral("'0'"), withPassword ? QuotedStr(hash) : QStringLiteral("''")};
    QStringList updates;
    for (const auto& [column, value] : common) {
        columns << column;
        values << value;
        // VALUES(column) refers to the value in the insert list, for example nik=VALUES(nik), so
        // each value appears in the statement once and serves both cases.
        updates << column + QStringLiteral("=VALUES(") + column + u')';
    }
    // The password is updated only when one was typed; without this condition, each edit with a
    // blank field would overwrite the stored hash with an empty string.
    if (withPassword)
        updates << QStringLiteral("password=VALUES(password)");
    QString statement = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(userTable(), columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    // A new user is inserted and nothing else: the name was checked above,
    // and a name or number that another save took meanwhile fails on the
    // server's unique keys instead of overwriting that user. An edit updates
    // the row it was opened for.
    if (EntryMode != 0)
        statement += QStringLiteral(" ON DUPLICATE KEY UPDATE ") + updates.join(QStringLiteral(", "));
    RunSQLNoLog(statement);

    // Without a new password the history stays untouched.
    if (!withPassword)
        return;
    const QDate d = SystemDate;
    // Qt limits the day to the length of the target month: from 31 January the date is 30 April.
    const QDate d3 = SystemDate.addMonths(3);
    const bool threeMonthRow = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE `user`=%2 AND tgl_expired=%3")
                                               .arg(historyTable(), QuotedStr(name), SqlDate(d3)))
                                   .toInt()
        > 0;
    // A password set by an administrator counts through the business date
    // only (changed at the next login on a later day); an own new one lasts
    // three months.
    if (!threeMonthRow && (EntryMode == 0 || EntryMode == 1 || EntryMode == 2)) {
        RunSQLNoLog(QStringLiteral("INSERT INTO %1 (`user`, password, tgl_expired) VALUES (%2, %3, %4)")
                        .arg(historyTable(), QuotedStr(name), QuotedStr(hash), SqlDate(EntryMode == 2 ? d3 : d)));
    } else {
        RunSQLNoLog(QStringLiteral("UPDATE %1 SET password=%2 WHERE `user`=%3 AND tgl_expired=%4")
                        .arg(historyTable(), QuotedStr(hash), QuotedStr(name), SqlDate(d)));
    }
}

// The entry is checked before the approver is asked, and nothing is written without approval. A
// database error in one of the three steps is shown and leaves the form open with its entries.
// Only a completed write sets Tag 2 and closes the dialog as accepted.
void Tfr_AddUser::bt_saveClick()
{
    try {
        if (!checkSave())
            return;
        if (!authorise()) {
            // A declined request keeps the form open for another attempt.
            setTag(1);
            return;
        }
        writeUser();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    setTag(2);
    accept();
}
