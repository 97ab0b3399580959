/*
 * Runs the shared code-table dialog as a modal picker. Table, captions, order and filter reach it
 * through global Pick variables, so they are set before it runs; the choice is read from the
 * dialog's own query while the dialog still exists.
 */
#include "collateral/CodePicker.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"

#include <memory>

std::optional<std::pair<QString, QString>> PickCode(QWidget* owner, const CodeTableSource& s, const QString& order, const QString& title,
                                                    const QString& where)
{
    auto picker = std::make_unique<Tfr_TemplateMasterData>(owner);
    PickTable = DbName + u'.' + s.table;
    PickKeyField = s.keyField;
    PickNameField = s.nameField;
    PickActiveField = s.activeField;
    PickCaption = s.caption;
    PickOrder = order;
    PickWhere = where;
    picker->setWindowTitle(title);
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    picker->setTag(0);
    ExecModal(*picker);
    // The condition is this pick's only.
    PickWhere.clear();
    // Tag 2 marks a confirmed choice.
    if (picker->Tag() != 2)
        return std::nullopt;
    return std::pair{picker->MyQMasterData.text(QStringLiteral("kode")), picker->MyQMasterData.text(QStringLiteral("nama"))};
}
