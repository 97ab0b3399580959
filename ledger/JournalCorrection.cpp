/*
 * Builds, as text, the SQL that finds posted journals by date and voucher number and the scripts
 * that change a journal's number or description; nothing is run here. A search fills a
 * VoucherSearch from the rules row of its kind, and VoucherListSql makes the list's SELECT from
 * it. A script starts from NewScript, then calls the guard, then changes the journal itself, and
 * only after that the rows that share its source. DbName, LoginUser and LoginKodeCabang are read
 * while the text is built, so they must be set beforehand.
 */
#include "ledger/JournalCorrection.h"

#include "core/DateUtils.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

namespace ledger {

using rules::VoucherKind;

namespace {

// The kind is a position in the rules table, so the VK_ constants and the rows of that table must
// stay in the same order.
const VoucherKind& voucherKind(int kind) { return rules::VoucherKinds().at(size_t(kind)); }

// Quotes the values one by one and joins them with commas for an IN list. An empty list gives
// empty text, which IN () does not accept in standard SQL, so FoundVouchers and FoundDescriptions
// look for codes before they call this.
QString quotedList(const QStringList& values)
{
    QStringList q;
    for (const QString& v : values)
        q << QuotedStr(v);
    return q.join(u',');
}

QString table(const QString& name) { return DbName + u'.' + name; }

// The module rows of the kind, with the loan account for the insurance and
// handling-cost payments.
QString moduleJoin(const VoucherKind& k)
{
    // Without a module table there is no join and the alias x does not exist; the other clauses
    // may then name only tm.
    if (k.table.isEmpty())
        return QString();
    // The inner select puts the loan's account beside the module's own columns under the one alias
    // x. Its LEFT JOIN keeps a payment whose loan is not found, with norek_kredit NULL.
    if (!k.myKodeTrans.isEmpty())
        return QStringLiteral(" LEFT JOIN (SELECT x.*, k.no_rekening AS norek_kredit FROM %1 x LEFT JOIN %2 k "
                              "ON k.no_rekening = x.no_rekening) x ON x.%3 = tm.trans_id_source")
            .arg(table(k.table), table(QStringLiteral("kredit")), k.idColumn);
    return QStringLiteral(" LEFT JOIN %1 x ON x.%2 = tm.trans_id_source").arg(table(k.table), k.idColumn);
}

// The tests after the first follow those of moduleJoin, so that x is named only when it was joined
// and norek_kredit only when the inner select supplies it. VK_DROPING comes first because it shows
// the journal code whatever its table is.
QString accountOf(const VoucherKind& k, int kind)
{
    if (kind == rules::VK_DROPING)
        return QStringLiteral("tm.kode_jurnal");
    if (k.table.isEmpty())
        return QStringLiteral("''");
    if (!k.myKodeTrans.isEmpty())
        return QStringLiteral("x.norek_kredit");
    return QStringLiteral("x.") + k.accountColumn;
}

QString historyStatement(const QDate& date, const QString& modul, const QString& what, const QString& oldText,
                         const QString& newText, const QString& transId)
{
    // Only DbName goes through arg; the values are appended afterwards, so a "%1" inside a
    // description stays plain text. The eight values must keep the order of the eight columns.
    return QStringLiteral("INSERT INTO %1.history_perubahan_jurnal (tgl_perubahan, modul, tipe_perubahan, ket_lama, ket_baru, "
                          "trans_id, user_id, kode_kantor) VALUES (")
               .arg(DbName)
        + QStringList{SqlDate(date), QuotedStr(modul), QuotedStr(what), QuotedStr(oldText), QuotedStr(newText),
                      QuotedStr(transId), QuotedStr(LoginUser), QuotedStr(LoginKodeCabang)}
              .join(QStringLiteral(", "))
        + QStringLiteral(");");
}

}  // namespace

// Widens the user's branch code to all offices under it. Pass a column with its alias (tm. or x.)
// where two tables are joined, since both can have a kode_kantor; the single-table updates pass
// the bare name.
QString InUsersBranch(const QString& column)
{
    return column + QStringLiteral(" IN (SELECT kode_kantor FROM ") + table(QStringLiteral("app_kode_kantor"))
        + QStringLiteral(" WHERE kode_cabang = ") + QuotedStr(LoginKodeCabang) + u')';
}

VoucherSearch FoundVouchers(int kind, const QDate& date, const QString& number)
{
    const VoucherKind& k = voucherKind(kind);
    VoucherSearch s;
    s.join = moduleJoin(k);
    s.account = accountOf(k, kind);
    QStringList where{QStringLiteral("tm.tgl_trans = ") + SqlDate(date), QStringLiteral("tm.no_bukti = ") + QuotedStr(number)};
    // A kind is found in one of two ways: by its journal codes, on tm alone, or by the module row
    // behind the journal. The second names x, so a kind without journal codes must have a module
    // table.
    if (!k.journalCodes.isEmpty()) {
        if (k.journalIsManual)
            where << QStringLiteral("tm.modul_id_source = 'GL'");
        where << QStringLiteral("tm.kode_jurnal IN (") + quotedList(k.journalCodes) + u')'
              << InUsersBranch(QStringLiteral("tm.kode_kantor"));
    } else {
        // The IS NOT NULL condition undoes the LEFT JOIN of moduleJoin: a journal whose module row
        // is not there drops out of the search.
        if (!k.modul.isEmpty())
            where << QStringLiteral("tm.modul_id_source = ") + QuotedStr(k.modul);
        where << QStringLiteral("x.") + k.idColumn + QStringLiteral(" IS NOT NULL");
        if (!k.myKodeTrans.isEmpty())
            where << QStringLiteral("x.my_kode_trans IN (") + quotedList(k.myKodeTrans) + u')';
        // Virtual-account receipts are found in any office.
        if (kind != rules::VK_MVA)
            where << InUsersBranch(QStringLiteral("x.kode_kantor"));
    }
    s.where = QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND "));
    return s;
}

VoucherSearch ChangedVouchers(int kind, const QDate& date, const QString& number)
{
    const VoucherKind& k = voucherKind(kind);
    VoucherSearch s;
    s.join = moduleJoin(k);
    s.account = accountOf(k, kind);
    QStringList where{QStringLiteral("tm.tgl_trans = ") + SqlDate(date), QStringLiteral("tm.no_bukti = ") + QuotedStr(number)};
    // The <= test depends on the order of the VK_ constants: a kind inserted before VK_INVENTARIS
    // lands in this branch and in the matching one of VoucherNumberScript. A kind with no module
    // of its own is looked up under KRE.
    if (kind <= rules::VK_INVENTARIS || kind == rules::VK_ASURANSI || kind == rules::VK_BIAYA) {
        where << QStringLiteral("tm.modul_id_source = ") + QuotedStr(k.modul.isEmpty() ? QStringLiteral("KRE") : k.modul)
              << InUsersBranch(QStringLiteral("tm.kode_kantor"));
    } else if (kind == rules::VK_JURNAL) {
        where << QStringLiteral("tm.kode_jurnal IN (") + quotedList(k.journalCodes) + u')'
              << InUsersBranch(QStringLiteral("tm.kode_kantor"));
    }
    s.where = QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND "));
    return s;
}

QString VoucherListSql(const VoucherSearch& s)
{
    // &JOIN and &WHERE stay in the text as macros; the caller still has to fill them from the same
    // search, because the account expression may refer to the x of that join.
    return QStringLiteral("SELECT %2 AS no_rekening, tm.no_bukti, tm.modul_id_source, tm.uraian, tm.tgl_trans, tm.trans_id, "
                          "tm.trans_id_source FROM %1.transaksi_master tm &JOIN &WHERE ORDER BY tm.trans_id")
        .arg(DbName, s.account);
}

QStringList VoucherNumberScript(int kind, const FoundJournal& j, const QString& oldNumber, const QString& newNumber)
{
    const VoucherKind& k = voucherKind(kind);
    const QString date = SqlDate(j.tgl_trans);
    const QString oldN = QuotedStr(oldNumber);
    const QString newN = QuotedStr(newNumber);
    const QString source = QuotedStr(j.trans_id_source);
    QStringList script = NewScript();
    // The journal must still carry the old number, on the date, in the
    // user's branch: otherwise nothing of the correction is written.
    script << QStringLiteral("CALL %1.sp_acc_kunci_koreksi_jurnal(%2, %3, %4, NULL, %5);")
                  .arg(DbName, QuotedStr(j.trans_id), date, oldN, QuotedStr(LoginKodeCabang));
    script << QStringLiteral("UPDATE %1.transaksi_master tm SET tm.no_bukti = %2 WHERE tm.trans_id = %3 AND tm.tgl_trans = %4 "
                             "AND tm.no_bukti = %5 AND ")
                      .arg(DbName, newN, QuotedStr(j.trans_id), date, oldN)
            + InUsersBranch(QStringLiteral("tm.kode_kantor")) + u';';
    // For these two kinds the number is changed in the journal row alone; the others also carry it
    // in module rows and in further journals of the same source.
    if (kind != rules::VK_JURNAL && kind != rules::VK_DROPING) {
        // Repeats the date and the old number as a condition on the module rows, so a row that
        // already has another number is left alone. It is appended after arg, which keeps percent
        // signs in the number from being read as placeholders.
        const QString same = QStringLiteral(" AND tgl_trans = %1 AND %2 = %3").arg(date, k.numberColumn, oldN);
        // Here the receipt is matched by date and old number only, without its id or an office.
        if (kind == rules::VK_MVA) {
            script << QStringLiteral("UPDATE %1.mva SET no_bukti = %2 WHERE tgl_trans = %3 AND no_bukti = %4;")
                          .arg(DbName, newN, date, oldN);
        } else {
            // First the module row the journal points to, by its own id; the statements below then
            // reach rows that name the same source. That first row no longer matches them once its
            // number has changed.
            script << QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4 = %5").arg(table(k.table), k.numberColumn, newN, k.idColumn, source)
                    + same + QStringLiteral(" AND ") + InUsersBranch(QStringLiteral("kode_kantor")) + u';';
            // Up to VK_INVENTARIS a source id counts only together with its module, as two modules
            // may use the same id. The kinds marked linkedByIdAlone are matched without the
            // module.
            if (kind <= rules::VK_INVENTARIS)
                script << QStringLiteral("UPDATE %1 SET %2 = %3 WHERE trans_id_source = %4 AND modul_id_source = %5")
                                  .arg(table(k.table), k.numberColumn, newN, source, QuotedStr(j.modul_id_source))
                        + same + QStringLiteral(" AND ") + InUsersBranch(QStringLiteral("kode_kantor")) + u';';
            else if (k.linkedByIdAlone)
                script << QStringLiteral("UPDATE %1 SET %2 = %3 WHERE trans_id_source = %4")
                                  .arg(table(k.table), k.numberColumn, newN, source)
                        + same + QStringLiteral(" AND ") + InUsersBranch(QStringLiteral("kode_kantor")) + u';';
        }
        // One source can have several journals. The chosen one was changed above by its trans_id;
        // this gives the new number to the others of that source that have the same date and old
        // number.
        script << QStringLiteral("UPDATE %1.transaksi_master SET no_bukti = %2 WHERE trans_id_source = %3 AND modul_id_source = %4 "
                                 "AND tgl_trans = %5 AND no_bukti = %6;")
                      .arg(DbName, newN, source, QuotedStr(j.modul_id_source), date, oldN);
        // The further tables hold the voucher number in kuitansi, whatever numberColumn is for the
        // main table.
        for (const QString& further : k.furtherTables)
            script << QStringLiteral("UPDATE %1 SET kuitansi = %2 WHERE trans_id_source = %3 AND modul_id_source = %4 "
                                     "AND tgl_trans = %5 AND kuitansi = %6;")
                          .arg(table(further), newN, source, QuotedStr(j.modul_id_source), date, oldN);
    }
    script << historyStatement(j.tgl_trans, j.modul_id_source, QStringLiteral("Perubahan No Voucher"), oldNumber, newNumber,
                               j.trans_id_source);
    return script;
}

QString FoundDescriptions(int kind, const QDate& date, const QString& number)
{
    // This kind counts in DescriptionKinds, not in VoucherKinds: a VK_ constant passed here would
    // pick an unrelated row.
    const rules::DescriptionKind& k = rules::DescriptionKinds().at(size_t(kind));
    QStringList where{QStringLiteral("no_bukti = ") + QuotedStr(number), QStringLiteral("tgl_trans = ") + SqlDate(date)};
    if (!k.journalCodes.isEmpty())
        where << QStringLiteral("kode_jurnal IN (") + quotedList(k.journalCodes) + u')';
    // Every kind keeps to the user's branch.
    where << InUsersBranch(QStringLiteral("kode_kantor"));
    // The text brings its own "where", so DescriptionListSql appends it as it is. The columns have
    // no alias because that statement reads a single table.
    return QStringLiteral(" where ") + where.join(QStringLiteral(" and "));
}

QString DescriptionListSql(const QString& where)
{
    return QStringLiteral("SELECT trans_id, kode_jurnal, tgl_trans, no_bukti, uraian, userid, trans_id_source AS id "
                          "FROM %1.transaksi_master ")
               .arg(DbName)
        + where + QStringLiteral(" ORDER BY trans_id");
}

QStringList DescriptionScript(int kind, const QString& transId, const QString& transIdSource, const QString& oldText,
                              const QString& newText)
{
    const rules::DescriptionKind& k = rules::DescriptionKinds().at(size_t(kind));
    QStringList script = NewScript();
    // The guard takes the same arguments as in VoucherNumberScript, but here the old description
    // is passed and date and number are NULL. It must stay ahead of the updates, since after them
    // the old text would no longer be found.
    script << QStringLiteral("CALL %1.sp_acc_kunci_koreksi_jurnal(%2, NULL, NULL, %3, %4);")
                  .arg(DbName, QuotedStr(transId), QuotedStr(oldText), QuotedStr(LoginKodeCabang));
    script << QStringLiteral("UPDATE %1.transaksi_master SET uraian = %2 WHERE trans_id = %3;")
                  .arg(DbName, QuotedStr(newText), QuotedStr(transId));
    if (transIdSource.trimmed().isEmpty())
        return script;
    // A kind without a module table has its text in the journal only. Otherwise the module row is
    // found by the journal's source id and must belong to an office of the user's branch.
    if (!k.table.isEmpty())
        script << QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4 = %5 AND ")
                          .arg(table(k.table), k.textColumn, QuotedStr(newText), k.idColumn, QuotedStr(transIdSource))
                + InUsersBranch(QStringLiteral("kode_kantor")) + u';';
    script << historyStatement(SystemDate, k.historyModul(), QStringLiteral("Perubahan Keterangan"), oldText, newText, transId);
    return script;
}

}  // namespace ledger
