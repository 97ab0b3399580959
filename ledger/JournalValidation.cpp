/*
 * Fetches the journal lines that one source row produced in a single query and turns them into
 * text line by line. The journal's description and time come along on each row, so the closing
 * line needs no second read.
 */
#include "ledger/JournalValidation.h"

#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "ledger/rules/JournalRules.h"
#include "platform/db/SqlQuery.h"

namespace ledger {

std::optional<QString> JournalValidationText(const QString& modul, qint64 sourceId, const QString& user)
{
    // An account missing from perkiraan is shown by its code instead of its name. Lines without
    // credit sort first, then by line id.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT IFNULL(pk.nama_perk, td.kode_perk) AS nama_perk, td.debet, td.kredit, "
                                                           "tm.uraian, tm.waktu FROM %1.transaksi_detail td JOIN %1.transaksi_master tm "
                                                           "ON tm.trans_id = td.master_id LEFT JOIN %1.perkiraan pk ON pk.kode_perk = "
                                                           "td.kode_perk WHERE tm.modul_id_source = :modul AND tm.trans_id_source = :id "
                                                           "ORDER BY IF(td.kredit = 0, 0, 1), td.trans_id")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":modul"), modul);
    q.bindValue(QStringLiteral(":id"), QString::number(sourceId));
    q.openOrThrow();
    if (q.isEmpty())
        return std::nullopt;
    QString text;
    // Only the fields set here are filled in; the line's id, account code and text stay at their
    // defaults.
    for (q.first(); !q.eof(); q.next()) {
        ledger::rules::JournalLine l;
        l.nama_perk = q.text(QStringLiteral("nama_perk"));
        l.debet = q.amount(QStringLiteral("debet"));
        l.kredit = q.amount(QStringLiteral("kredit"));
        text += ledger::rules::ValidationLine(l);
    }
    // The loop has left the cursor past the last row, so it goes back to a valid one before uraian
    // and waktu are read.
    q.first();
    return text + ledger::rules::ValidationClosingLine(q.text(QStringLiteral("uraian")), q.dateTime(QStringLiteral("waktu")), user);
}

}  // namespace ledger
