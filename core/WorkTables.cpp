#include "core/WorkTables.h"

#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlConnection.h"

#include <QDateTime>
#include <QRegularExpression>

QString UserWorkTableName(const QString& prefix)
{
    QString user = LoginUser.trimmed();
    user.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")));
    return DbTemp + u'.' + prefix + user.left(16) + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyHHmmss")) + u'_'
        + QString::number(MainConnection()->connectionId());
}
