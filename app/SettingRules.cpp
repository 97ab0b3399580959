#include "app/SettingRules.h"

#include "core/CekPassword.h"
#include "core/NumberTemplates.h"
#include "core/TextUtils.h"
#include "platform/db/SqlConnection.h"
#include "security/PasswordRules.h"

#include <QRegularExpression>

namespace {

// FILTER_OTORISASI: kinds separated by commas, each bare or in double or
// single quotes, with no quote inside.
bool isKindList(const QString& value)
{
    static const QRegularExpression item(QStringLiteral("^\\s*(\"[^\"']*\"|'[^\"']*'|[^\"'`\\\\]*)\\s*$"));
    for (const QString& part : value.split(u','))
        if (!item.match(part).hasMatch())
            return false;
    return true;
}

// ADD_TEMPLATE_NASABAH_ID: only the terms the number templates rebuild.
bool isNasabahCondition(const QString& value)
{
    // The check needs quoting only to rebuild the condition; a stand-in
    // quote that touches no connection is enough to tell whether it parses.
    zdb::SqlConnection check(QStringLiteral("setting_rule_check"));
    try {
        NasabahIdCondition(value, check);
        return true;
    } catch (const zdb::DbError&) {
        return false;
    }
}

}  // namespace

QString ClosingTimeKey(const QDate& businessDate, const QString& branch)
{
    return (businessDate.dayOfWeek() == Qt::Saturday ? QStringLiteral("LOCK_JAM_MULAI_SABTU") : QStringLiteral("LOCK_JAM_MULAI"))
        + branch;
}

std::optional<QString> RefuseParameterValue(const QString& key, const QString& value)
{
    if (IsBlank(value))
        return std::nullopt;
    const QString k = key.trimmed().toUpper();
    bool parses = true;
    if (k == QStringLiteral("ADD_TEMPLATE_NASABAH_ID"))
        parses = isNasabahCondition(value);
    else if (k == QStringLiteral("LIMIT_USER_ID"))
        parses = ParseUserIdFilter(value).has_value();
    else if (k == QStringLiteral("FILTER_OTORISASI"))
        parses = isKindList(value);
    else if (k == QStringLiteral("LEVEL_OTORISASI_BACKDATE"))
        parses = AuthoriserLevels(value).has_value();
    if (parses)
        return std::nullopt;
    return QStringLiteral("Nilai ") + k + QStringLiteral(" tidak sesuai format yang dapat dibaca sistem...!");
}
