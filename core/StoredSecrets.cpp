#include "core/StoredSecrets.h"

#include "core/Cipher.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

namespace {

QString fromStored(const QString& key, const QString& stored)
{
    if (IsBlank(stored) || IsCipherText(stored))
        return DecryptText(stored);  // empty when enciphered under another installation's key
    const QString plain = ShiftCharsDown(stored, kLegacySecretShift);
    const QString enciphered = EncryptText(plain);
    // Written only over the shifted value read here: a password another
    // workstation saved meanwhile is not replaced by the old one.
    if (!enciphered.isEmpty())
        RunSQL(QStringLiteral("UPDATE %1.parameter SET `value`=%2 WHERE id=%3 AND `value`=%4")
                   .arg(DbName, QuotedStr(enciphered), QuotedStr(key), QuotedStr(stored)));
    return plain;
}

}  // namespace

QStringList StoredSecretKeys()
{
    return {QStringLiteral("MAIL_SMTP_PASSWORD"), QStringLiteral("FTP_PASSWORD"), QStringLiteral("FTP_PASSWORD_LOKAL"),
            QStringLiteral("FTP_RFF_PASSWORD")};
}

QString StoredSecret(const QString& key) { return fromStored(key, GetParam(key, QString())); }

void EncipherShiftedSecrets()
{
    QStringList keys;
    for (const QString& k : StoredSecretKeys())
        keys << QuotedStr(k);
    try {
        zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT id, `value` FROM %1.parameter WHERE id IN (%2)").arg(DbName, keys.join(u',')));
        if (!q.open())
            return;
        for (q.first(); !q.eof(); q.next()) {
            const QString stored = q.text(QStringLiteral("value"));
            if (!IsBlank(stored) && !IsCipherText(stored))
                fromStored(q.text(QStringLiteral("id")), stored);
        }
    } catch (const zdb::DbError&) {
        // A session that cannot read its settings fails on its next read
        // with the server's message; the rewrite waits for the next start.
    }
}
