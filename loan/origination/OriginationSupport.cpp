#include "loan/origination/OriginationSupport.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"

#include <QComboBox>
#include <QLineEdit>
#include <memory>

bool WriteTogether(const QStringList& statements, QString& error)
{
    zdb::SqlConnection& c = *MainConnection();
    auto failed = [&](const QString& statement) {
        error = c.lastError().text();
        if (c.inTransaction())
            c.rollback();
        try {
            LogFailedStatement(statement, error);
        } catch (const zdb::DbError&) {
        }
        return false;
    };
    if (!c.startTransaction())
        return failed(QString());
    for (const QString& s : statements)
        if (!c.run(StatementPrefix() + s))
            return failed(s);
    if (!c.commit())
        return failed(QStringLiteral("COMMIT"));
    return true;
}

void FillCodeList(QComboBox* box, const QString& sql, const QVariantMap& values)
{
    box->clear();
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bindValue(it.key(), it.value());
    q.openOrThrow();
    for (q.first(); !q.eof(); q.next())
        box->addItem(q.text(QStringLiteral("kode")) + QStringLiteral(" - ") + q.text(QStringLiteral("nama")),
                     q.text(QStringLiteral("kode")));
}

QString PickedCode(const QLineEdit* field)
{
    const QString t = field->text();
    const qsizetype at = t.indexOf(QStringLiteral(" - "));
    return (at >= 0 ? t.left(at) : t).trimmed();
}

bool PickCodeInto(QWidget* owner, QLineEdit* field, const QString& caption, const QString& noun, const QString& table,
                  const QString& key, const QString& name)
{
    auto picker = std::make_unique<Tfr_TemplateMasterData>(owner);
    PickTable = DbName + u'.' + table;
    PickKeyField = key;
    PickNameField = name;
    PickActiveField = QStringLiteral("flg_aktif");
    PickCaption = QStringLiteral("Nama ") + noun;
    PickOrder = key + QStringLiteral(" DESC");
    picker->setWindowTitle(caption);
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    const QString current = PickedCode(field);
    if (!current.isEmpty()) {
        picker->txt_search->setText(current);
        picker->txt_searchChange();
    }
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return false;
    field->setText(picker->MyQMasterData.text(QStringLiteral("kode")) + QStringLiteral(" - ")
                   + picker->MyQMasterData.text(QStringLiteral("nama")));
    return true;
}
