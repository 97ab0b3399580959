/*
 * Fills a pair of code and name boxes from a reference table, either by checking the code the user
 * typed or by running a picker. Table and column names go into the SQL text, since identifiers
 * cannot be bound, while the typed code is bound as a parameter.
 */
#include "savings/RegulatorCodes.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/RegulatorPickers.h"

#include <memory>

namespace savingsui {

bool CheckRegulatorCode(const CodeField& f, const RegulatorTable& t, const QString& warning, QWidget* dialog)
{
    const QString code = f.code->text().trimmed();
    if (code.isEmpty())
        return true;
    // With kKotaKab this reads nama_kotakab from apolo_ref_kotakab in the DbApolo schema.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT `%2` FROM %1.%3 WHERE sandi = :sandi AND selectable = 1")
                                                .arg(DbApolo, QString::fromLatin1(t.column), QString::fromLatin1(t.table)));
    q.bindValue(QStringLiteral(":sandi"), code);
    q.openOrThrow();
    if (q.isEmpty()) {
        ShowMsg(2, warning);
        if (dialog && dialog->isVisible() && f.code->isEnabled())
            f.code->setFocus();
        return false;
    }
    f.name->setText(q.value(0, 0).toString());
    return true;
}

bool PickRegulatorCode(const CodeField& f, const RegulatorTable& t, QWidget* dialog)
{
    auto picker = std::make_unique<Tfr_MasterRefAPOLO>(dialog);
    picker->nm_table->setText(DbApolo + u'.' + QString::fromLatin1(t.table));
    picker->MyQMasterReferensi.setMacro(QStringLiteral("FIELD2"), QStringLiteral("`%1`").arg(QString::fromLatin1(t.column)));
    picker->FormCreate();
    // Cleared first, so that only a 2 set during the modal run counts as a choice; otherwise both
    // boxes keep their text.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return false;
    f.code->setText(picker->MyQMasterReferensi.text(QStringLiteral("sandi")));
    f.name->setText(picker->MyQMasterReferensi.text(QStringLiteral("keterangan")));
    return true;
}

}  // namespace savingsui
