#include "security/rules/ConsoleRules.h"

namespace security::rules {

bool ConsoleTextRefused(const QString& text)
{
    return text.contains(QStringLiteral("update"), Qt::CaseInsensitive)
        || text.contains(QStringLiteral("delete"), Qt::CaseInsensitive);
}

bool Query2ExcelScriptMode(const QString& text)
{
    const QString upper = text.trimmed().toUpper();
    return upper.contains(QStringLiteral("UPDATE")) || upper.contains(QStringLiteral("DROP"))
        || upper.contains(QStringLiteral("DELETE"));
}

QString SupportSelectText(const QString& schema, const QString& table, const QString& condition)
{
    return QStringLiteral("SELECT * FROM ") + schema + u'.' + table + QStringLiteral(" WHERE ") + condition;
}

}  // namespace security::rules
