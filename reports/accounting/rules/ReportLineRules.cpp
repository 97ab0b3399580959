/*
 * Builds SQL text and checks typed cells without running anything itself. The insert and delete
 * scripts keep no_urut gapless within one hal, so their statements must run in the given order and
 * in one transaction.
 */
#include "reports/accounting/rules/ReportLineRules.h"

#include <QRegularExpression>
#include <QVector>

namespace accounting {

const QVector<CamelKind>& camelKinds()
{
    static const QVector<CamelKind> kinds{
        {"ATMR", "ATMR", 1}, {"MODAL INTI", "MODAL1", 50}, {"MODAL PELENGKAP", "MODAL2", 70}, {"LAINNYA", "LAINNYA", 400}};
    return kinds;
}

QString appendCode(const QString& list, const QString& code)
{
    // A blank list is replaced, not extended, so no leading ";" appears: "  " plus "87" gives
    // "87", "874" plus "87" gives "874;87".
    return list.trimmed().isEmpty() ? code : list + u';' + code;
}

QString appendCodeSql(const QString& column, const QString& quotedCode)
{
    // IFNULL lets a NULL column count as blank. The code goes in exactly as passed, so it must
    // arrive quoted.
    return QStringLiteral("IF(TRIM(IFNULL(%1, '')) = '', %2, CONCAT(%1, ';', %2))").arg(column, quotedCode);
}

QString cashFlowInsertScript(const QString& dbName, int hal, int noUrut)
{
    // The shift comes first, or the new line would move too: inserting at 3 turns 3, 4, 5 into 4,
    // 5, 6 and frees 3.
    return QStringLiteral("UPDATE %1.acc_laporanbi_2010 SET no_urut = no_urut + 1 WHERE jenis_form = 'AK' AND hal = %2 "
                          "AND no_urut >= %3;\n"
                          "INSERT INTO %1.acc_laporanbi_2010 (no_urut, hal, deskripsi, `type`, jenis_form) "
                          "VALUES (%3, %2, 'new', 'D', 'AK');")
        .arg(dbName)
        .arg(hal)
        .arg(noUrut);
}

QString cashFlowFirstLineScript(const QString& dbName)
{
    return QStringLiteral("INSERT INTO %1.acc_laporanbi_2010 (`type`, jenis_form) VALUES ('D', 'AK');").arg(dbName);
}

// The variables start as NULL because a SELECT INTO without a row leaves them unchanged; comparing
// with NULL then matches no line to renumber.
QString cashFlowDeleteScript(const QString& dbName, const QString& id, const Quote& quote)
{
    // The gap is closed where the line stands when it is deleted (read under
    // lock), not where an older list showed it; a line already deleted by
    // another user leaves the page as it is.
    return QStringLiteral("SET @zk_hal = NULL, @zk_no_urut = NULL;\n"
                          "SELECT hal, no_urut INTO @zk_hal, @zk_no_urut FROM %1.acc_laporanbi_2010 "
                          "WHERE id = %2 AND jenis_form = 'AK' FOR UPDATE;\n"
                          "DELETE FROM %1.acc_laporanbi_2010 WHERE id = %2 AND jenis_form = 'AK';\n"
                          "UPDATE %1.acc_laporanbi_2010 SET no_urut = no_urut - 1 WHERE jenis_form = 'AK' AND hal = @zk_hal "
                          "AND no_urut > @zk_no_urut;")
        .arg(dbName, quote(id));
}

std::optional<QString> cellRefusal(const QString& field, const QString& text)
{
    const QString t = text.trimmed();
    if (field == u"bobot_resiko") {
        // "12.5" passes; "12,5", "-1", "12." and an empty cell are refused.
        static const QRegularExpression weight(QStringLiteral("^\\d{1,4}(\\.\\d{1,2})?$"));
        if (!weight.match(t).hasMatch())
            return QStringLiteral("BR (%) harus angka 0 s/d 9999.99 dengan paling banyak dua desimal !");
    } else if (field == u"no_urut" || field == u"hal") {
        // Nine digits at most keep the value within a 32-bit int.
        static const QRegularExpression whole(QStringLiteral("^\\d{1,9}$"));
        if (!whole.match(t).hasMatch())
            return (field == u"hal" ? QStringLiteral("Hal") : QStringLiteral("No. Urut")) + QStringLiteral(" harus bilangan bulat !");
    }
    return std::nullopt;
}

}  // namespace accounting
