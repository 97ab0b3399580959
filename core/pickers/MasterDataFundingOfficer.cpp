/*
 * Extends the code-table editor with an e-mail and a mobile number per officer and with deletion.
 * The two column names go from PickExtraField1 and PickExtraField2 into the list's macros on
 * activation and into the INSERT or UPDATE on saving. The contact boxes are cleared or filled
 * before the base class starts an add or an edit, and saveStatement reads them back. Deletion
 * works on the list's current row, not on the boxes.
 */
#include "core/pickers/MasterDataFundingOfficer.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QBoxLayout>

namespace {

// The aliases are fixed while the real column names come from macros, so the grid columns and
// text("email") work whatever PickExtraField1 names.
const QString kFundingOfficerSql = QStringLiteral(
    "SELECT &NAMA_FIELD1 as `kode`, &NAMA_FIELD2 as `nama`, &NAMA_FIELD4 as `email`,&NAMA_FIELD5 as `no_hp`, "
    "&NAMA_FIELD3 as `flg_aktif`, 2 as `urut`\nFROM &NAMA_TABLE\n&WHERE\n&WHERE2\n&ORDER\n&LIMIT");

// The widths the officer table declares.
constexpr int kOfficerNameWidth = 100;
constexpr int kOfficerContactWidth = 50;

}  // namespace

Tfr_MasterDataFundingOfficer::Tfr_MasterDataFundingOfficer(QWidget* parent)
    : Tfr_TemplateMasterData(parent, QStringLiteral("fr_MasterDataFundingOfficer"))
{
    setDesignedSql(kFundingOfficerSql);
    MyQMasterData.setSql(kFundingOfficerSql);
    DbGrid1->setColumns({{QStringLiteral("kode"), QStringLiteral("Kode")},
                         {QStringLiteral("nama"), QString()},
                         {QStringLiteral("email"), QStringLiteral("Email")},
                         {QStringLiteral("no_hp"), QStringLiteral("Nomor HP")},
                         {QStringLiteral("flg_aktif"), QStringLiteral("Flag Aktif")}});

    lbl_email = new QLabel(QStringLiteral("Email"), panel_edit);
    lbl_email->setObjectName(QStringLiteral("lbl_email"));
    txt_email = new QLineEdit(panel_edit);
    txt_email->setObjectName(QStringLiteral("txt_email"));
    txt_email->setMaxLength(kOfficerContactWidth);
    Label1 = new QLabel(QStringLiteral("No HP"), panel_edit);
    Label1->setObjectName(QStringLiteral("Label1"));
    txt_no_hp = new QLineEdit(panel_edit);
    txt_no_hp->setObjectName(QStringLiteral("txt_no_hp"));
    txt_no_hp->setMaxLength(kOfficerContactWidth);
    KeepUpperCase(txt_no_hp);
    if (auto* edit = qobject_cast<QBoxLayout*>(panel_edit->layout())) {
        // Before the flag and the panel's buttons.
        const int at = edit->indexOf(chk_aktif);
        // Inserting at the same index pushes the earlier widget to the right, so the calls run
        // backwards: the row ends as lbl_email, txt_email, Label1, txt_no_hp, chk_aktif.
        edit->insertWidget(at, txt_no_hp, 1);
        edit->insertWidget(at, Label1);
        edit->insertWidget(at, txt_email, 1);
        edit->insertWidget(at, lbl_email);
    }
    bt_delete = new QPushButton(QStringLiteral("Delete"), panel_bottom);
    bt_delete->setObjectName(QStringLiteral("bt_delete"));
    bt_delete->setAutoDefault(false);
    if (auto* bottom = qobject_cast<QBoxLayout*>(panel_bottom->layout()))
        bottom->insertWidget(bottom->indexOf(bt_keluar), bt_delete);
    txt_kode->setMinimumWidth(80);
    txt_nama->setMinimumWidth(170);
    txt_email->setMinimumWidth(150);
    txt_no_hp->setMinimumWidth(100);
    resize(900, 460);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_MasterDataFundingOfficer::bt_deleteClick);
    // Typing a contact marks the panel as changed, as the name does.
    connect(txt_email, &QLineEdit::textChanged, this, &Tfr_TemplateMasterData::txt_namaChange);
    connect(txt_no_hp, &QLineEdit::textChanged, this, &Tfr_TemplateMasterData::txt_namaChange);
    // Called once the controls exist; a virtual call made inside the base constructor would not
    // reach this class's version.
    FormCreate();
    fr_MasterDataFundingOfficer = this;
}

Tfr_MasterDataFundingOfficer::~Tfr_MasterDataFundingOfficer()
{
    // A later instance may have taken over the global, and the end of this one must not clear that
    // pointer.
    if (fr_MasterDataFundingOfficer == this)
        fr_MasterDataFundingOfficer = nullptr;
}

void Tfr_MasterDataFundingOfficer::FormCreate()
{
    Tfr_TemplateMasterData::FormCreate();
    // Defaults for a caller that sets neither name; they can be replaced until FormActivate copies
    // them into the macros.
    PickExtraField1 = QStringLiteral("email");
    PickExtraField2 = QStringLiteral("no_hp");
}

void Tfr_MasterDataFundingOfficer::FormActivate()
{
    // Both macros are set before the base activation, so a list opened there already has its
    // contact columns. The titles below count columns from zero, in the order given in the
    // constructor.
    MyQMasterData.setMacro(QStringLiteral("NAMA_FIELD4"), PickExtraField1);
    MyQMasterData.setMacro(QStringLiteral("NAMA_FIELD5"), PickExtraField2);
    Tfr_TemplateMasterData::FormActivate();
    DbGrid1->setTitle(2, QStringLiteral("Email"));
    DbGrid1->setTitle(3, QStringLiteral("Nomor HP"));
    DbGrid1->setTitle(4, QStringLiteral("Flag Aktif"));
}

void Tfr_MasterDataFundingOfficer::setEditing(bool editing)
{
    Tfr_TemplateMasterData::setEditing(editing);
    // Keeps a row from being deleted while the panel is editing.
    bt_delete->setEnabled(!editing);
}

void Tfr_MasterDataFundingOfficer::bt_tambahClick()
{
    // A new officer starts with empty contact boxes, not the last one's.
    txt_email->clear();
    txt_no_hp->clear();
    Tfr_TemplateMasterData::bt_tambahClick();
    txt_nama->setMaxLength(kOfficerNameWidth);  // a loaded employee's whole name
    // A new officer is active, as a new code of any other table is: an
    // inactive one would be missing from the deposit screens' pickers.
    chk_aktif->setChecked(true);
}

void Tfr_MasterDataFundingOfficer::bt_editClick()
{
    if (MyQMasterData.isActive() && !MyQMasterData.isEmpty()) {
        // setText fires textChanged and with it txt_namaChange; filling the boxes first puts that
        // change mark before the base class sets up the edit.
        txt_email->setText(MyQMasterData.text(QStringLiteral("email")));
        txt_no_hp->setText(MyQMasterData.text(QStringLiteral("no_hp")));
    }
    Tfr_TemplateMasterData::bt_editClick();
    const QString nama = MyQMasterData.isActive() && !MyQMasterData.isEmpty() ? txt_nama->text() : QString();
    // QLineEdit cuts its text when the limit is set below its length. A name of 120 characters
    // therefore gets a limit of 120, one of 40 gets 100, and an empty list gives 100.
    txt_nama->setMaxLength(qMax(kOfficerNameWidth, int(nama.size())));
}

QString Tfr_MasterDataFundingOfficer::saveStatement(bool adding, const CodeTableSource& s, const QString& editedKode) const
{
    const QString flag = QuotedStr(chk_aktif->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // One arg call with all the values replaces the markers in a single pass, so a "%1" typed into
    // a box stays text; chained calls would expand it.
    if (adding)
        return QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6) VALUES ( %7, %8, %9, %10,%11)")
            .arg(s.table, s.keyField, s.nameField, PickExtraField1, PickExtraField2, s.activeField,
                 QuotedStr(txt_kode->text()), QuotedStr(txt_nama->text()), QuotedStr(txt_email->text()),
                 QuotedStr(txt_no_hp->text()), flag);
    // The row is found by editedKode because txt_kode may hold a new code: changing A01 to A02
    // sets the key to 'A02' where it is 'A01'.
    return QStringLiteral("UPDATE %1 SET %2=%3,%4=%5,%6=%7,%8=%9,%10=%11 WHERE %2=%12")
        .arg(s.table, s.keyField, QuotedStr(txt_kode->text()), s.nameField, QuotedStr(txt_nama->text()), PickExtraField1,
             QuotedStr(txt_email->text()), PickExtraField2, QuotedStr(txt_no_hp->text()), s.activeField, flag,
             QuotedStr(editedKode));
}

void Tfr_MasterDataFundingOfficer::bt_deleteClick()
{
    if (!MyQMasterData.isActive() || MyQMasterData.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada data yang bisa dihapus."));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Apakah Anda yakin ingin menghapus data ini?")))
        return;
    const CodeTableSource s = source();
    zdb::SqlQuery& cmd = CreateDataModule()->MyCommand1;
    cmd.setSql(QStringLiteral("DELETE FROM %1 WHERE %2=%3").arg(s.table, s.keyField, QuotedStr(MyQMasterData.text(QStringLiteral("kode")))));
    if (!cmd.exec()) {
        ShowMsg(2, QStringLiteral("Terjadi kesalahan saat menghapus data: ") + cmd.errorText());
        return;
    }
    const int rows = cmd.numRowsAffected();
    // Zero rows without an error means no row had that code any more, for instance after a
    // deletion elsewhere; the list is reloaded in this case too.
    if (rows < 1)
        ShowMsg(2, QStringLiteral("Maaf, data gagal dihapus."));
    else
        ShowMsg(1, QStringLiteral("Data berhasil dihapus ") + QString::number(rows) + QStringLiteral(" record..."));
    openList();
}
