/*
 * Carries loans through their sale to a buyer: selecting them into a run, sending, returning or
 * rejecting them, booking the transfer and writing the buyer's files. The functions whose names
 * end in Script only build statements, which take effect when a caller runs them; the others work
 * on the main connection at once. A run must be inserted first, because its id is what the
 * selection calls store loans under. Progress is held in the abss column of both kredit and
 * abss_loan: sending moves 3 to 2, the transfer sets 1, and a rejection sets 4 in kredit.
 */
#include "partner/AbssStore.h"

#include "core/DateUtils.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "partner/rules/AbssRules.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/SqlScript.h"
#include "platform/sheet/DataTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTemporaryFile>

namespace partner {

namespace rules = partner::rules;

// The prefix goes in front of an account number to form a refno. LoansLeftOut takes it from the
// database function abss_awalan_refno instead, so the two must agree for both to find the same
// abss_loan rows.
QString AbssPrefix() { return GetParam(QStringLiteral("AWALAN_REFNO_BSS"), QStringLiteral("50606")).trimmed(); }

qint64 InsertAbssSelectionRun(const QDate& businessDate)
{
    // The insert and the read of its key on one connection, back to back:
    // LAST_INSERT_ID() is the session's own, so a run never takes another
    // workstation's row for its loans.
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("INSERT INTO %1.abss_master (tgl_transaksi, no_bukti, keterangan) VALUES (%2, '', 'Pemilihan Rekening')")
                              .arg(DbName, SqlDate(businessDate)));
    if (!q.exec())
        throw zdb::DbError(q.errorText());
    // An id of 0 or less means no key was generated. Throwing here keeps loans from being selected
    // into a run that has no row.
    const qint64 id = GetSQLValue(QStringLiteral("SELECT LAST_INSERT_ID() AS hasil")).toLongLong();
    if (id <= 0)
        throw zdb::DbError(QStringLiteral("Data pemilihan ABSS tidak tersimpan...!"));
    return id;
}

QString NextAbssBatchName()
{
    return QStringLiteral("Batch") + GetSQLValue(QStringLiteral("SELECT %1.`generate_batch_abss`() as hasil").arg(DbName));
}

QStringList AbssSelectionScript(const QString& no_rekening, qint64 id_abss)
{
    QStringList s = NewScript();
    s << QStringLiteral("CALL %1.sp_insert_abss_rekening(%2, %3);").arg(DbName, QuotedStr(no_rekening), QString::number(id_abss));
    return s;
}

// Passes the whole list as one argument, a JSON array such as ["001","002"]. The JSON is built
// first and quoted for SQL afterwards; the other way round, the SQL quoting would become part of
// the account numbers.
QStringList AbssSelectionBatchScript(const QStringList& accounts, qint64 id_abss)
{
    QStringList s = NewScript();
    s << QStringLiteral("CALL %1.sp_insert_abss_kumpulan(%2, %3);")
             .arg(DbName, QString::number(id_abss),
                  QuotedStr(QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(accounts)).toJson(QJsonDocument::Compact))));
    return s;
}

namespace {

// The loans of `accounts` that are not in the run `id_abss`, in the given
// order, each once, with what the guard would say of it now.
QList<AbssRefusal> LoansLeftOut(const QStringList& accounts, qint64 id_abss)
{
    // An anti-join: a loan found in the run has a refno and is dropped by the WHERE, so only the
    // missing ones remain. The test on id_abss must stay in the ON clause, since in the WHERE it
    // would reject exactly the unmatched rows wanted here. Building the refno from the account
    // lets the primary key be used, and urut keeps the caller's order.
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT j.no_rekening, k.no_rekening IS NOT NULL AS ada, k.abss "
                                         "FROM JSON_TABLE(%2, '$[*]' COLUMNS (urut FOR ORDINALITY, no_rekening VARCHAR(25) PATH '$')) j "
                                         "JOIN (SELECT %1.abss_awalan_refno() AS awalan) p "
                                         "LEFT JOIN %1.kredit k ON k.no_rekening = j.no_rekening "
                                         "LEFT JOIN %1.abss_loan al FORCE INDEX (PRIMARY) ON al.refno = CONCAT(p.awalan, j.no_rekening) "
                                         "AND al.id_abss = %3 "
                                         "WHERE al.refno IS NULL AND j.no_rekening IS NOT NULL ORDER BY j.urut")
                              .arg(DbName,
                                   QuotedStr(QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(accounts)).toJson(QJsonDocument::Compact))),
                                   QString::number(id_abss)));
    q.openOrThrow();
    QList<AbssRefusal> out;
    // An account given twice comes back as two rows with different urut; only its first is
    // reported.
    QSet<QString> seen;
    for (q.first(); !q.eof(); q.next()) {
        const QString account = q.text(QStringLiteral("no_rekening"));
        if (seen.contains(account))
            continue;
        seen.insert(account);
        // ada is 0 when the account has no row in kredit. Otherwise the loan exists but was not
        // taken, and the message shows the state it has at this read.
        out.append({account, q.integer(QStringLiteral("ada")) == 0
                                 ? QStringLiteral("No Rekening %1 tidak ada...!").arg(account)
                                 : QStringLiteral("No Rekening %1 sudah diproses user lain (status ABSS %2)...!")
                                       .arg(account, q.text(QStringLiteral("abss")))});
    }
    return out;
}

}  // namespace

// Works in slices and reads the database back after each one, so the outcome rests on what was
// stored and not only on the script's result. If the batch size were 100, 250 accounts would go as
// 100, 100 and 50. An empty list runs nothing and returns no refusals.
QList<AbssRefusal> SelectAbssLoans(const QStringList& accounts, qint64 id_abss,
                                   const std::function<void(const QString& account)>& oneByOne)
{
    QList<AbssRefusal> refused;
    zdb::SqlConnection& c = *MainConnection();
    for (qsizetype from = 0; from < accounts.size(); from += kAbssSelectionBatch) {
        const QStringList batch = accounts.mid(from, kAbssSelectionBatch);
        const zdb::ScriptResult r = zdb::runScript(c, AbssSelectionBatchScript(batch, id_abss).join(QStringLiteral("\r\n")));
        if (r.connectionLost)
            // The lost session may still commit the batch: it is ended
            // before the loans are read back.
            c.endLostSession();
        // Read after success and failure alike. If the connection dropped but the batch had been
        // committed, its loans are found in the run and are not sent a second time.
        const QList<AbssRefusal> left = LoansLeftOut(batch, id_abss);
        // A batch can succeed and still leave loans out; those are the refusals returned. Loans of
        // a failed batch are not added to the result, so oneByOne has to report its own failures.
        if (r.ok) {
            refused += left;
            continue;
        }
        // The batch failed whole (or its outcome was lost): the loans it did
        // not put in go one at a time, each with its own reason.
        for (const AbssRefusal& l : left)
            oneByOne(l.no_rekening);
    }
    return refused;
}

QStringList AbssReturnScript(const QString& refno)
{
    // The account is worked out from the refno on the server. The state check comes before the
    // delete, so an error it raises precedes any removal.
    QStringList s = NewScript();
    s << QStringLiteral("CALL %1.sp_KreKunciABSS(%1.abss_no_rekening(%2), %3);")
             .arg(DbName, QuotedStr(refno), QuotedStr(rules::AbssMoveFrom(rules::AbssMove::Return)));
    s << QStringLiteral("CALL %1.sp_delete_abss_rekening(%2);").arg(DbName, QuotedStr(refno));
    return s;
}

// Only the schedule calls are limited to the accounts in scheduled. The two updates after them
// move every row in state 3, so the caller's list should cover all loans waiting to be sent.
QStringList AbssSendingScript(const QStringList& scheduled)
{
    QStringList s = NewScript();
    for (const QString& account : scheduled)
        s << QStringLiteral("CALL %1.sp_insert_abss_loan_schedule_rekening(%2);").arg(DbName, QuotedStr(account));
    // Each buyer row's account worked out once, in a derived table the
    // loans are joined to by their key: as an IN (subquery) of a one-table
    // UPDATE the function ran for every pair of a loan and a buyer row.
    s << QStringLiteral("UPDATE %1.kredit k JOIN (SELECT DISTINCT %1.abss_no_rekening(refno) AS no_rekening "
                        "FROM %1.abss_loan WHERE abss = 3) al ON al.no_rekening = k.no_rekening "
                        "SET k.abss = 2 WHERE k.abss = 3;")
             .arg(DbName);
    // Must follow the kredit update, which finds its loans through the abss_loan rows still in
    // state 3. In the reverse order it would match nothing and leave those loans at 3.
    s << QStringLiteral("UPDATE %1.abss_loan SET abss = 2 WHERE abss = 3;").arg(DbName);
    return s;
}

QStringList AbssStampScript(const QString& batchName)
{
    QStringList s = NewScript();
    // The join to abss_loan limits the stamp to runs that hold at least one loan, and the test for
    // an empty batch lets runs stamped earlier keep their name.
    s << QStringLiteral("UPDATE %1.abss_master am, %1.abss_loan kr SET am.batch = %2 "
                        "WHERE am.id_abss = kr.id_abss AND (am.batch IS NULL OR am.batch = '');")
             .arg(DbName, QuotedStr(batchName));
    return s;
}

QStringList AbssRejectScript(const QStringList& accounts)
{
    // State 4 is written after the delete call for the same account, so it is the last value the
    // script gives that loan.
    QStringList s = NewScript();
    for (const QString& account : accounts) {
        s << QStringLiteral("CALL %1.sp_delete_abss_rekening(%2);").arg(DbName, QuotedStr(account));
        s << QStringLiteral("UPDATE %1.kredit SET abss = 4 WHERE no_rekening = %2;").arg(DbName, QuotedStr(account));
    }
    return s;
}

// The order matters: the guard call with the amount comes first, then the sale row, its posting,
// and last the states. The values of the sale row go in through a single arg() call, which
// replaces the markers in one pass, so a text like "50%2" in keterangan stays as typed; chained
// calls would treat it as a marker.
QStringList AbssTransferScript(const AbssSale& sale, const QString& prefix)
{
    const QString account = QuotedStr(sale.no_rekening);
    const QString refno = QuotedStr(rules::AbssRefno(prefix, sale.no_rekening));
    // Twelve zeros for the columns potongan1 to potongan12, filled in through one marker. A change
    // in the number of those columns must be made here too, or the INSERT and its SELECT no longer
    // have the same number of values.
    const QString zeros = QStringLiteral("0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0");
    QStringList s = NewScript();
    s << QStringLiteral("CALL %1.sp_KreKunciJualABSS(%2, %3);").arg(DbName, account, sale.pokok.toSql(2));
    // The sale copies the loan's latest disbursement (a loan without one has
    // no sale row and no journal, and still moves to state 1).
    s << QStringLiteral(
             "INSERT INTO %1.absstrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, pokok, provisi, materai, premi, "
             "notariel, adm_lainnya, tabungan, keterangan, verifikasi, userid, otorisasi, kode_trans, tob, kode_perk_ob, "
             "no_rekening_tabungan, kode_kantor, posted_to_gl, rek_tab_premi, rek_tab_notariel, potongan1, potongan2, potongan3, "
             "potongan4, potongan5, potongan6, potongan7, potongan8, potongan9, potongan10, potongan11, potongan12, biaya_transaksi, "
             "rek_tab_potongan1, rek_tab_potongan2, rek_tab_potongan3, rek_tab_potongan4) "
             "SELECT %2, %3, no_rekening, my_kode_trans, %4, %5, 0, 0, 0, 0, 0, 0, %6, verifikasi, %7, 0, kode_trans, tob, kode_perk_ob, "
             "no_rekening_tabungan, kode_kantor, posted_to_gl, rek_tab_premi, rek_tab_notariel, %8, 0, "
             "rek_tab_potongan1, rek_tab_potongan2, rek_tab_potongan3, rek_tab_potongan4 "
             "FROM %1.kretrans WHERE my_kode_trans = '100' AND no_rekening = %9 ORDER BY kretrans_id DESC LIMIT 1;")
             .arg(DbName, QString::number(sale.kretrans_id), SqlDate(sale.tgl_trans), QuotedStr(sale.kuitansi), sale.pokok.toSql(2),
                  QuotedStr(sale.keterangan + QStringLiteral(" a.n. ") + sale.nama_nasabah), QuotedStr(sale.userid), zeros, account);
    // Gets the kretrans_id just given to the sale row, so it has to run after the insert.
    s << QStringLiteral("CALL %1.sp_posting_realisasi_abss(%2);").arg(DbName, QString::number(sale.kretrans_id));
    // The run is looked up through the loan's refno, so the caller needs no id_abss for a
    // transfer.
    s << QStringLiteral("UPDATE %1.abss_master SET no_bukti = %2, keterangan = %3, batch_realisasi = %4 "
                        "WHERE id_abss IN (SELECT id_abss FROM %1.abss_loan WHERE refno = %5);")
             .arg(DbName, QuotedStr(sale.kuitansi), QuotedStr(sale.keterangan), QuotedStr(sale.batch), refno);
    s << QStringLiteral("UPDATE %1.kredit SET abss = 1, tgl_abss = %2, saldo_abss = %3 WHERE no_rekening = %4;")
             .arg(DbName, SqlDate(sale.tgl_trans), sale.pokok.toSql(2), account);
    s << QStringLiteral("UPDATE %1.abss_loan SET abss = 1 WHERE refno = %2;").arg(DbName, refno);
    return s;
}

QList<AbssSentLoan> AbssLoansInState(int state)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT %1.abss_no_rekening(refno) AS no_rekening, refno, disbursedate "
                                                           "FROM %1.abss_loan al WHERE abss = %2 ORDER BY refno")
                                                .arg(DbName, QString::number(state)));
    q.openOrThrow();
    QList<AbssSentLoan> out;
    for (q.first(); !q.eof(); q.next())
        out.append({q.text(QStringLiteral("no_rekening")), q.text(QStringLiteral("refno")), q.date(QStringLiteral("disbursedate"))});
    return out;
}

// Stops at the first failure and returns false, with the reason in error unless that is null.
// Files finished before the failure stay in the folder. A database error is turned into the same
// false result and does not leave as an exception.
bool WriteAbssSaleFiles(const QString& folder, const QString& batchName, int state, QString* error)
{
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("Folder %1 tidak dapat dibuat").arg(folder);
        return false;
    }
    for (rules::SaleFile file : rules::SaleFiles()) {
        zsheet::DataTable rows;
        try {
            rows = zsheet::DataTable::fetch(*MainConnection(), rules::SaleFileQuery(file, state, DbName));
        } catch (const zdb::DbError& e) {
            if (error)
                *error = e.message();
            return false;
        }
        const auto& columns = rules::SaleFileColumns(file);
        QFile out(QDir(folder).filePath(rules::SaleFileName(file, batchName)));
        // Opened only after the query has succeeded, so a failed query does not empty an existing
        // file. A query without rows still produces an empty file. Without the Text flag, line
        // ends are written exactly as SaleFileLine gives them.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            if (error)
                *error = out.errorString();
            return false;
        }
        for (int r = 0; r < rows.rowCount(); ++r) {
            QVector<QVariant> values(rows.columnCount());
            for (int c = 0; c < rows.columnCount(); ++c)
                values[c] = rows.value(r, c);
            if (out.write(rules::Windows1252(rules::SaleFileLine(values, columns))) < 0) {
                if (error)
                    *error = out.errorString();
                return false;
            }
        }
        // QFile buffers its writes, so a full disk may show only here. Left to the destructor,
        // that error would go unnoticed and the file would count as written.
        if (!out.flush()) {
            if (error)
                *error = out.errorString();
            return false;
        }
    }
    return true;
}

// Returns a path only; WriteAbssSaleFiles creates the folder when it writes.
QString AbssSaleFolder(const QDate& businessDate)
{
    const QString name = rules::SaleFolderName(businessDate);
    const QString beside = QDir(AppDir()).filePath(name);
    // The program's folder may be read-only (installed for all users).
    QTemporaryFile probe(QDir(AppDir()).filePath(QStringLiteral("abss_probe_XXXXXX")));
    // The permission flags alone can miss access rules on Windows, so a file is really created as
    // proof. The temporary file is deleted when probe goes out of scope. If either test fails, the
    // folder goes under the user's home.
    if (QFileInfo(AppDir()).isWritable() && probe.open())
        return beside;
    return QDir::home().filePath(name);
}

}  // namespace partner
