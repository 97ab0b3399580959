/*
 * Edits a table of codes in which a row can also carry the system user who holds the code. The
 * base editor supplies the list and the add and edit modes; this class adds the user field and
 * builds its own INSERT and UPDATE. FormCreate gives the extra Pick variables defaults and
 * FormActivate copies them into the query's macros, so a caller sets its own values after
 * construction and before the form is activated. A picked user goes through userChosen into the
 * name and user fields, which saveStatement then reads.
 */
#include "collection/MasterDataAO.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "security/TemplateMasterUser.h"

#include <QBoxLayout>
#include <QSqlError>

namespace {

// The aliases stay the same whatever table is edited, so the grid columns and the read of
// "user_id" in bt_editClick need no knowledge of the real column names.
const QString kCodeSql = QStringLiteral(
    "SELECT &NAMA_FIELD1 as `kode`, &NAMA_FIELD2 as `nama`, &NAMA_FIELD5 as `kode_referal`, &NAMA_FIELD4 as `user_id`, "
    "&NAMA_FIELD3 as `flg_aktif`, 2 as `urut`\nFROM &NAMA_TABLE\n&WHERE\n&WHERE2\n&ORDER\n&LIMIT");

constexpr int kDescriptionWidth = 30;

}  // namespace

Tfr_MasterDataAO::Tfr_MasterDataAO(QWidget* parent) : Tfr_TemplateMasterData(parent, QStringLiteral("fr_MasterDataAO"))
{
    setWindowTitle(QStringLiteral("Master Data"));
    setDesignedSql(kCodeSql);
    MyQMasterData.setSql(kCodeSql);
    DbGrid1->setColumns({{QStringLiteral("kode"), QStringLiteral("Kode")},
                         {QStringLiteral("nama"), QString()},
                         {QStringLiteral("kode_referal"), QStringLiteral("Kode Referal")},
                         {QStringLiteral("user_id"), QStringLiteral("User ID")},
                         {QStringLiteral("flg_aktif"), QStringLiteral("Flag Aktif")}});
    lbl_user_id = new QLabel(QStringLiteral("User ID"), panel_edit);
    lbl_user_id->setObjectName(QStringLiteral("lbl_user_id"));
    txt_user_id = new QLineEdit(panel_edit);
    txt_user_id->setObjectName(QStringLiteral("txt_user_id"));
    txt_user_id->setReadOnly(true);
    txt_kode->setReadOnly(true);
    KeepUpperCase(txt_nama);
    // Both widgets go in at the check box's index, so the one inserted last stands first: label,
    // user field, check box.
    if (auto* edit = qobject_cast<QBoxLayout*>(panel_edit->layout())) {
        const int at = edit->indexOf(chk_aktif);
        edit->insertWidget(at, txt_user_id);
        edit->insertWidget(at, lbl_user_id);
    }
    // The user button picks the code's holder here, not an employee.
    disconnect(bt_load, &QPushButton::clicked, nullptr, nullptr);
    connect(bt_load, &QPushButton::clicked, this, &Tfr_MasterDataAO::bt_load_userClick);
    // Two users may share a name, so a change of user alone must also run the slot that a change
    // of name runs.
    connect(txt_user_id, &QLineEdit::textChanged, this, &Tfr_TemplateMasterData::txt_namaChange);
    resize(760, 460);
    FormCreate();
    fr_MasterDataAO = this;
}

// Runs inside the constructor and overwrites the Pick variables; values assigned before the form
// is constructed are lost.
void Tfr_MasterDataAO::FormCreate()
{
    Tfr_TemplateMasterData::FormCreate();
    PickExtraField1 = QStringLiteral("user_id");
    PickExtraField2 = QStringLiteral("kode_referal");
    PickCaption = QStringLiteral("Nama Group2");
}

// The macros are set before the base activation so that they are in place for whatever it does
// with the query. The titles follow it and go by position in the constructor's column list,
// counted from 0.
void Tfr_MasterDataAO::FormActivate()
{
    MyQMasterData.setMacro(QStringLiteral("NAMA_FIELD4"), PickExtraField1);
    MyQMasterData.setMacro(QStringLiteral("NAMA_FIELD5"), PickExtraField2);
    Tfr_TemplateMasterData::FormActivate();
    DbGrid1->setTitle(2, QStringLiteral("Kode Referal"));
    DbGrid1->setTitle(3, QStringLiteral("User ID"));
    DbGrid1->setTitle(4, QStringLiteral("Flag Aktif"));
    // A table without referral codes reads a constant in their place.
    DbGrid1->setColumnVisible(2, PickExtraField2 != u"kode_referal" ? false : true);
}

void Tfr_MasterDataAO::setEditing(bool editing)
{
    Tfr_TemplateMasterData::setEditing(editing);
    bt_load->setVisible(editing);
}

void Tfr_MasterDataAO::bt_tambahClick()
{
    // The holder fields keep what they held, as the name does.
    Tfr_TemplateMasterData::bt_tambahClick();
    // QLineEdit also cuts text it already holds, so a kept name longer than 30 characters is
    // shortened here.
    txt_nama->setMaxLength(kDescriptionWidth);
    txt_user_id->setFocus();
}

// With no current row the user field is left alone and just the base click runs.
void Tfr_MasterDataAO::bt_editClick()
{
    if (MyQMasterData.isActive() && !MyQMasterData.isEmpty())
        txt_user_id->setText(MyQMasterData.text(QStringLiteral("user_id")));
    Tfr_TemplateMasterData::bt_editClick();
    if (MyQMasterData.isActive() && !MyQMasterData.isEmpty())
        txt_user_id->setFocus();
}

void Tfr_MasterDataAO::bt_load_userClick()
{
    Tfr_TemplateMasterUser picker(this);
    // The tag is cleared first, so a 2 after the dialog can only mean a choice made in this run.
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() == 2)
        userChosen(picker.MyQMasterUser.text(QStringLiteral("user_id")), picker.MyQMasterUser.text(QStringLiteral("nama")));
}

void Tfr_MasterDataAO::userChosen(const QString& userId, const QString& name)
{
    // The larger of the two widths applies: a field limit of 50 keeps 50 characters, a limit of 30
    // cuts a 42-character name to 30.
    txt_nama->setText(name.left(std::max(kDescriptionWidth, txt_nama->maxLength())).toUpper());
    txt_user_id->setText(userId);
}

// The UPDATE finds its row by editedKode, the key passed in, and not by the text in the code
// field. The referral code is in neither statement, so it is shown but never written here.
QString Tfr_MasterDataAO::saveStatement(bool adding, const CodeTableSource& s, const QString& editedKode) const
{
    const QString flag = QuotedStr(chk_aktif->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // A blank holder is written as an unquoted SQL NULL, not as an empty string.
    const QString user = txt_user_id->text().trimmed().isEmpty() ? QStringLiteral("NULL") : QuotedStr(txt_user_id->text().trimmed());
    if (adding)
        return QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5) VALUES ( %6, %7, %8, %9)")
            .arg(s.table, s.keyField, s.nameField, s.activeField, PickExtraField1, QuotedStr(txt_kode->text()),
                 QuotedStr(txt_nama->text()), flag, user);
    // One pass: a typed "%2" in a name stays as typed (a second arg() would
    // read it as a place of its own).
    return QStringLiteral("UPDATE %1 SET %2=%3,%4=%5,%6=%7,%8=%9 WHERE %2=%10")
        .arg(s.table, s.keyField, QuotedStr(txt_kode->text()), s.nameField, QuotedStr(txt_nama->text()), s.activeField, flag,
             PickExtraField1, user, QuotedStr(editedKode));
}

QString Tfr_MasterDataAO::saveRefusal(const zdb::SqlQuery& cmd, bool adding) const
{
    // Two users pressing "Tambah" together are offered the same number;
    // the second save finds it taken.
    if (adding && cmd.lastError().nativeErrorCode() == u"1062")
        return QStringLiteral("Maaf, Kode ") + txt_kode->text()
            + QStringLiteral(" sudah dipakai oleh user lain, batalkan lalu tekan Tambah untuk kode berikutnya...!");
    // Other errors, and a duplicate key met while editing, get the base's message.
    return Tfr_TemplateMasterData::saveRefusal(cmd, adding);
}
