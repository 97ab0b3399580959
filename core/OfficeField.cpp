/*
 * Lets the user pick an office or type its code, and fills the name box to match. The picker is
 * set up through global Pick variables, which are written before the dialog opens and partly reset
 * after it closes. A typed code is checked against the same office table before its name is looked
 * up.
 */
#include "core/OfficeField.h"

#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/TemplateMasterData.h"

#include <QLineEdit>

void PickTransactionOffice(QWidget* parent, QLineEdit* code, QLineEdit* name, const QString& everyOfficeGroups)
{
    Tfr_TemplateMasterData picker(parent);
    picker.setWindowTitle(QStringLiteral("Data Master Kode Kantor"));
    picker.bt_tambah->hide();
    picker.bt_edit->hide();
    picker.bt_pilih->show();
    PickTable = DbName + QStringLiteral(".app_kode_kantor");
    PickKeyField = QStringLiteral("kode_kantor");
    PickNameField = QStringLiteral("nama_kantor");
    PickActiveField = QStringLiteral("flg_aktif");
    PickCaption = QStringLiteral("Nama Kantor");
    bool everyOffice = false;
    try {
        // Groups are queried only for users who are not administrators. This runs before PickWhere
        // and MasterDataWithHeadOffice are set, so the early return leaves neither changed.
        everyOffice = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, everyOfficeGroups);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    PickWhere = everyOffice ? QString() : QStringLiteral(" AND kode_cabang=") + QuotedStr(LoginKodeCabang);
    MasterDataWithHeadOffice = true;
    picker.setTag(0);
    ExecModal(picker);
    // Both are globals; left set, they would carry over to the next code that reads them.
    MasterDataWithHeadOffice = false;
    PickWhere.clear();
    // Tag was zeroed before the dialog opened; without a 2 here, both fields keep their text.
    if (picker.Tag() != 2)
        return;
    code->setText(picker.MyQMasterData.text(QStringLiteral("kode")));
    name->setText(picker.MyQMasterData.text(QStringLiteral("nama")));
}

bool OfficeExists(const QString& code)
{
    return GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.app_kode_kantor WHERE kode_kantor=%2")
                           .arg(DbName, QuotedStr(code.trimmed())))
               .toInt()
        > 0;
}

bool ShowOfficeName(QLineEdit* code, QLineEdit* name)
{
    const QString office = code->text().trimmed();
    if (office.isEmpty())
        return true;
    // Tested before the table lookup, because "*" stands for the consolidation and need not exist
    // as an office row.
    if (office == u"*") {
        name->setText(QStringLiteral("Konsolidasi"));
        return true;
    }
    try {
        if (!OfficeExists(office)) {
            ShowMsg(2, code->toolTip() + QStringLiteral(" tersebut tidak ada"));
            if (code->isVisible())
                code->setFocus();
            return false;
        }
        name->setText(LookupText(DbName + QStringLiteral(".app_kode_kantor"), QStringLiteral("kode_kantor"), office,
                                 QStringLiteral("nama_kantor")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    return true;
}
