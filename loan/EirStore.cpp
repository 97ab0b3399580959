/*
 * Turns a loan's instalments into amortisation and cash-flow rows and into the SQL that stores
 * them. The Build functions for a schedule share one path: check the transaction and table name,
 * read the instalments, let the rules compute, then delete and insert rows and, for some, update
 * the source rows. The Statements functions reuse the same SQL builders but return text for the
 * caller's script instead of running it. Errors travel in the result, and the first one ends the
 * work.
 */
#include "loan/EirStore.h"

#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"
#include "loan/StoreSql.h"
#include "loan/rules/FeeSpread.h"
#include "loan/rules/Rounding.h"

#include <QSqlQuery>

namespace loan {

namespace {

using store::Num;

// Both the source of the billed instalments and, in write-back mode, the target of the update.
QString kretrans() { return store::MainTable(QStringLiteral("kretrans")); }

// A table name cannot be bound as a value and is spliced into the SQL, so it has to pass this
// check before a statement is built with it. `quoted` is set only on success.
bool workTableOf(const QString& name, QString& quoted, QString& error)
{
    const auto table = store::WorkTable(name);
    if (!table) {
        error = QStringLiteral("Nama tabel kerja tidak valid: \"%1\"").arg(name);
        return false;
    }
    quoted = *table;
    return true;
}

// The column order (number, date, principal, interest) is shared with the plan query in
// BuildCkpnScheduleFromPlan, because store::ReadInstalments reads both. Change the two together.
QString billedRowsSql(zdb::SqlConnection& c, const QString& no_rekening)
{
    return QStringLiteral("SELECT angsuran_ke, tgl_trans, pokok, bunga FROM %1 WHERE my_kode_trans = '200' AND no_rekening = %2 "
                          "ORDER BY angsuran_ke")
        .arg(kretrans(), c.quote(no_rekening));
}

// One UPDATE that sets columns of many rows of `table` at once, matching them
// on angsuran_ke within the account (and `extraWhere`).
QString updateByInstalment(zdb::SqlConnection& c, const QString& table, const QString& no_rekening,
                           const QString& extraWhere, const QStringList& columns, const std::vector<QStringList>& values,
                           const std::vector<int>& instalments)
{
    // The new values become a derived table v, one SELECT per instalment. Only the first SELECT
    // names its columns, since a UNION takes its column names from there: instalments 3 and 4 with
    // column adm give "SELECT 3 AS angsuran_ke,x AS adm UNION ALL SELECT 4,y". `values` and
    // `instalments` run in parallel, must not be empty, and each value list follows the order of
    // `columns`.
    QStringList selects;
    for (size_t i = 0; i < values.size(); ++i) {
        QStringList items{QString::number(instalments[i]) + (i == 0 ? QStringLiteral(" AS angsuran_ke") : QString())};
        for (qsizetype k = 0; k < columns.size(); ++k)
            items << values[i][k] + (i == 0 ? QStringLiteral(" AS ") + columns[k] : QString());
        selects << QStringLiteral("SELECT ") + items.join(u',');
    }
    QStringList sets;
    for (const QString& col : columns)
        sets << QStringLiteral("t.%1 = v.%1").arg(col);
    // The join updates existing rows only: an instalment number without a row in the table is
    // passed over and nothing is inserted. `extraWhere` is appended as it stands, so it must begin
    // with " AND" and may use the alias t.
    return QStringLiteral("UPDATE %1 t JOIN (%2) v ON t.angsuran_ke = v.angsuran_ke SET %3 WHERE t.no_rekening = %4%5")
        .arg(table, selects.join(QStringLiteral(" UNION ALL ")), sets.join(QStringLiteral(", ")), c.quote(no_rekening),
             extraWhere);
}

// The rows of an effective-interest table as multi-row INSERTs into
// `table`; with `idExpr` they carry it as master_id_eir. `only200`: the
// code-200 rows alone, as the master list keeps them.
QStringList eirInserts(zdb::SqlConnection& c, const QString& table, const QString& idExpr, const QString& no_rekening,
                       const std::vector<rules::JadwalEirRow>& rows, bool only200)
{
    // The column list here and the value list below are matched by position alone, so a column
    // added to one must be added at the same place in the other. The optional master_id_eir comes
    // first in both, through %2 here and `lead` below.
    const QString head = QStringLiteral(
        "INSERT INTO %1 (%2no_rekening, my_kode_trans, tgl_trans, angke, rest_angke, hari_bunga, pokok, bunga, ospokok, "
        "margin_arus_kas, eyr, margin_eyr, amor_total, unamor_total, carry_amount, amor_cost, unamor_cost, amor_fee, "
        "unamor_fee) VALUES\n").arg(table, idExpr.isEmpty() ? QString() : QStringLiteral("master_id_eir, "));
    const QString lead = idExpr.isEmpty() ? QString() : idExpr + u',';
    const QString account = c.quote(no_rekening);
    QStringList values;
    for (const auto& r : rows) {
        // Rows with another code are dropped only for the master list; the work table receives
        // them as the engine made them.
        if (only200 && r.my_kode_trans != 200)
            continue;
        values << u'(' + lead
                      + QStringList{account, QString::number(r.my_kode_trans), store::Date(r.tgl_trans),
                                    QString::number(r.angke), QString::number(r.rest_angke), QString::number(r.hari_bunga),
                                    Num(r.pokok), Num(r.bunga), Num(r.ospokok), Num(r.margin_arus_kas), Num(r.eyr),
                                    Num(r.margin_eyr), Num(r.amor_total), Num(r.unamor_total), Num(r.carry_amount),
                                    Num(r.amor_cost), Num(r.unamor_cost), Num(r.amor_fee), Num(r.unamor_fee)}
                            .join(u',')
                      + u')';
    }
    return store::MultiRowInsert(head, values);
}

// One parenthesised row in the column order of the head in ckpnInserts. The opening parenthesis
// must remain the first character, because ckpnInserts puts the master id right behind it.
QString ckpnValues(zdb::SqlConnection& c, const QString& no_rekening, const rules::JadwalCkpnRow& r)
{
    const QStringList v{c.quote(no_rekening), QString::number(r.my_kode_trans), QString::number(r.no_trans),
                        QString::number(r.angke), store::Date(r.tgl_trans), Num(r.estimasi_arus_kas),
                        Num(r.nilai_kini_arus_kas), Num(r.saldo_awal_arus_kas), Num(r.bunga_efektif), Num(r.pokok),
                        Num(r.bunga), Num(r.amortisasi_eir), Num(r.saldo_akhir_arus_kas), Num(r.baki_debet_seharusnya),
                        Num(r.provisi), Num(r.saldo_provisi), Num(r.adm), Num(r.saldo_adm), Num(r.biaya),
                        Num(r.saldo_biaya), Num(r.komposisi_provisi), Num(r.komposisi_adm), Num(r.komposisi_biaya),
                        Num(r.eir_provisi), Num(r.saldo_eir_provisi), Num(r.eir_adm), Num(r.saldo_eir_adm),
                        Num(r.eir_biaya), Num(r.saldo_eir_biaya), Num(r.selisih_provisi), Num(r.selisih_adm),
                        Num(r.selisih_biaya)};
    return u'(' + v.join(u',') + u')';
}

// The rows of a cash-flow schedule as multi-row INSERTs into `table`; with
// `idExpr` they carry it as master_id_ckpn.
QStringList ckpnInserts(zdb::SqlConnection& c, const QString& table, const QString& idExpr, const QString& no_rekening,
                        const std::vector<rules::JadwalCkpnRow>& rows)
{
    const QString head = QStringLiteral(
        "INSERT INTO %1 (%2no_rekening, my_kode_trans, no_trans, angke, tgl_trans, estimasi_arus_kas, nilai_kini_arus_kas, "
        "saldo_awal_arus_kas, bunga_efektif, pokok, bunga, amortisasi_eir, saldo_akhir_arus_kas, baki_debet_seharusnya, "
        "provisi, saldo_provisi, adm, saldo_adm, biaya, saldo_biaya, komposisi_provisi, komposisi_adm, komposisi_biaya, "
        "eir_provisi, saldo_eir_provisi, eir_adm, saldo_eir_adm, eir_biaya, saldo_eir_biaya, selisih_provisi, "
        "selisih_adm, selisih_biaya) VALUES\n").arg(table, idExpr.isEmpty() ? QString() : QStringLiteral("master_id_ckpn, "));
    QStringList values;
    for (const auto& r : rows) {
        QString v = ckpnValues(c, no_rekening, r);
        // Position 1 is just after the opening parenthesis: with the id @id, "('77',200,..."
        // becomes "(@id,'77',200,...", which matches master_id_ckpn as the first column of the
        // head.
        if (!idExpr.isEmpty())
            v.insert(1, idExpr + u',');
        values << v;
    }
    return store::MultiRowInsert(head, values);
}

// Both codes are deleted before the insert, so a repeated run does not pile up rows, and a run
// without an impairment estimate also removes the 300 rows of an earlier one.
bool writeCkpnRows(zdb::SqlConnection& c, const QString& table, const QString& no_rekening,
                   const std::vector<rules::JadwalCkpnRow>& rows, QString& error)
{
    if (!store::Run(c, QStringLiteral("DELETE FROM %1 WHERE no_rekening = %2 AND my_kode_trans IN (200, 300)")
                           .arg(table, c.quote(no_rekening)),
                    QStringLiteral("Menghapus jadwal arus kas lama"), error))
        return false;
    for (const QString& sql : ckpnInserts(c, table, QString(), no_rekening, rows))
        if (!store::Run(c, sql, QStringLiteral("Jadwal arus kas tidak tersimpan"), error))
            return false;
    return true;
}

// The one UPDATE that writes the effective-interest figures (and with
// `withShares` the fee shares) back into the loan's rows of `table`; empty
// when there is nothing to write.
QString writeBackSql(zdb::SqlConnection& c, const QString& table, const QString& no_rekening, const QString& extraWhere,
                     bool withShares, const std::vector<rules::CkpnWriteBack>& back)
{
    if (back.empty())
        return QString();
    QStringList columns;
    // The three share columns lead the list, and the loop below puts their values first under the
    // same condition. If the two orders drift apart, figures land in the wrong columns without an
    // SQL error.
    if (withShares)
        columns << QStringLiteral("provisi") << QStringLiteral("adm") << QStringLiteral("biaya");
    columns << QStringLiteral("bunga_efektif") << QStringLiteral("amortisasi_eir") << QStringLiteral("komposisi_provisi")
            << QStringLiteral("komposisi_adm") << QStringLiteral("komposisi_biaya") << QStringLiteral("eir_provisi")
            << QStringLiteral("eir_adm") << QStringLiteral("eir_biaya");
    std::vector<QStringList> values;
    std::vector<int> instalments;
    for (const auto& w : back) {
        QStringList v;
        if (withShares)
            v << Num(w.provisi) << Num(w.adm) << Num(w.biaya);
        v << Num(w.bunga_efektif) << Num(w.amortisasi_eir) << Num(w.komposisi_provisi) << Num(w.komposisi_adm)
          << Num(w.komposisi_biaya) << Num(w.eir_provisi) << Num(w.eir_adm) << Num(w.eir_biaya);
        values.push_back(v);
        instalments.push_back(w.angsuran_ke);
    }
    return updateByInstalment(c, table, no_rekening, extraWhere, columns, values, instalments);
}

// An empty statement counts as success, because a schedule with nothing to write back is not a
// failure.
bool writeBack(zdb::SqlConnection& c, const QString& table, const QString& no_rekening, const QString& extraWhere,
               bool withShares, const std::vector<rules::CkpnWriteBack>& back, QString& error)
{
    const QString sql = writeBackSql(c, table, no_rekening, extraWhere, withShares, back);
    return sql.isEmpty() || store::Run(c, sql, QStringLiteral("Menulis kembali amortisasi EIR"), error);
}

// Limits an update of kretrans to the billed rows. It relies on the alias t that
// updateByInstalment gives the table, so it fits no other statement here.
const QString kBilled200 = QStringLiteral(" AND t.my_kode_trans = '200'");

// What every writer does first: make sure it runs inside the caller's
// transaction, check the work table's name, and read the source rows.
bool begin(zdb::SqlConnection& c, const QString& workTable, const QString& sourceSql, QString& table,
           std::vector<rules::BilledInstalment>& rows, QString& error)
{
    // The order matters: && stops at the first failure, so outside a transaction nothing is read,
    // and a bad table name is reported before the loan's rows are fetched. `table` and `rows` are
    // usable only when this returns true.
    return store::RequireTransaction(c, error) && workTableOf(workTable, table, error)
           && store::ReadInstalments(c, sourceSql, rows, error);
}

}  // namespace

SavedEir BuildEirSchedule(zdb::SqlConnection& c, const QString& workTable, const QString& no_rekening,
                          const rules::EirInput& in)
{
    SavedEir out;
    QString table;
    std::vector<rules::BilledInstalment> billed;
    if (!begin(c, workTable, billedRowsSql(c, no_rekening), table, billed, out.error))
        return out;
    // The schedule is computed before the delete below, so when the engine refuses, the loan's old
    // rows have not been touched.
    out.schedule = rules::BuildEirSchedule(in, billed);
    if (!out.schedule.ok()) {
        out.error = out.schedule.error;
        return out;
    }
    // The delete covers this loan alone, so rows of other loans in the same work table stay.
    if (!store::Run(c, QStringLiteral("DELETE FROM %1 WHERE no_rekening = %2 AND my_kode_trans = 200").arg(table, c.quote(no_rekening)),
                    QStringLiteral("Menghapus tabel amortisasi lama"), out.error))
        return out;
    for (const QString& sql : eirInserts(c, table, QString(), no_rekening, out.schedule.rows, false))
        if (!store::Run(c, sql, QStringLiteral("Tabel amortisasi EIR tidak tersimpan"), out.error))
            return out;
    return out;
}

SavedCkpn BuildCkpnScheduleFromPlan(zdb::SqlConnection& c, const QString& workTable, const QString& no_rekening,
                                    const rules::CkpnInput& in)
{
    SavedCkpn out;
    QString table;
    const QString schedule = store::MainTable(QStringLiteral("kre_jadwal_angsuran"));
    std::vector<rules::BilledInstalment> plan;
    if (!begin(c, workTable,
               QStringLiteral("SELECT angsuran_ke, tgl_trans, angsuran_pokok, angsuran_bunga FROM %1 "
                              "WHERE no_rekening = %2 ORDER BY angsuran_ke")
                   .arg(schedule, c.quote(no_rekening)),
               table, plan, out.error))
        return out;
    // Computed from the plan held in memory, so the later update of the same plan rows cannot
    // influence the figures.
    out.schedule = rules::BuildCkpnScheduleFromPlan(in, plan);
    if (!out.schedule.ok()) {
        out.error = out.schedule.error;
        return out;
    }
    // The write-back goes to the table the plan was read from. It needs no extra condition, since
    // the plan query picks its rows by account alone, and it includes the fee shares. Its return
    // value is not needed: a failure is already in out.error, which ok() tests.
    if (writeCkpnRows(c, table, no_rekening, out.schedule.rows, out.error))
        writeBack(c, schedule, no_rekening, QString(), true, out.schedule.writeBack, out.error);
    return out;
}

SavedCkpn BuildCkpnSchedule(zdb::SqlConnection& c, const QString& workTable, const QString& no_rekening,
                            const rules::CkpnInput& in, CkpnMode mode, const CkpnAssessment& assessment)
{
    SavedCkpn out;
    QString table;
    std::vector<rules::BilledInstalment> billed;
    if (!begin(c, workTable, billedRowsSql(c, no_rekening), table, billed, out.error))
        return out;
    // Stays empty in write-back mode, which is how the engine learns that no estimate is wanted.
    // The assessment date is passed to it in both modes.
    std::optional<rules::ImpairmentInput> impairment;
    if (mode == CkpnMode::Impairment) {
        rules::ImpairmentInput imp;
        imp.lastPaidInstalment = assessment.lastPaidInstalment;
        imp.estimatedInstalment = assessment.estimatedInstalment;
        imp.assessmentDate = assessment.assessmentDate;
        imp.maturityDate = assessment.maturityDate;
        // Only the exact text YA switches this on; another setting, such as "ya", counts as no. A
        // missing parameter is given YA as its default.
        imp.flowWithInterest = GetParam(QStringLiteral("HITUNG_ESTIMASI_CKPN_BUNGA"), QStringLiteral("YA")) == QStringLiteral("YA");
        const QString digit = GetParam(QStringLiteral("KRE_PEMBULATAN_PERHITUNGAN_DESIMAL"), QStringLiteral("0")).trimmed();
        bool ok = true;
        // An empty setting means 0 and is not parsed. "2" gives 2, while "2a" clears `ok` and ends
        // the run with an error before a row has been deleted or written.
        imp.roundingDigit = digit.isEmpty() ? 0 : digit.toInt(&ok);
        if (!ok) {
            out.error = QStringLiteral("Setting KRE_PEMBULATAN_PERHITUNGAN_DESIMAL bukan angka: \"%1\"").arg(digit);
            return out;
        }
        impairment = imp;
    }
    out.schedule = rules::BuildCkpnSchedule(in, billed, assessment.assessmentDate, impairment);
    if (!out.schedule.ok()) {
        out.error = out.schedule.error;
        return out;
    }
    // The rows must be stored before the write-back is tried; if they fail, the billed rows of
    // kretrans are left untouched by this function.
    if (writeCkpnRows(c, table, no_rekening, out.schedule.rows, out.error) && mode == CkpnMode::WriteBack)
        writeBack(c, kretrans(), no_rekening, kBilled200, false,
                  out.schedule.writeBack, out.error);
    return out;
}

namespace {

// Works on its own copy of the list. The builders leave the semicolon off because their statements
// are also run one at a time; only text meant for a script gets it.
QStringList terminated(QStringList statements)
{
    for (QString& s : statements)
        s += u';';
    return statements;
}

}  // namespace

// Runs nothing. The trailing true keeps the code-200 rows alone, unlike the work table path in
// BuildEirSchedule.
QStringList EirTableStatements(zdb::SqlConnection& c, const QString& table, const QString& idExpr, const QString& no_rekening,
                               const rules::EirSchedule& schedule)
{
    return terminated(eirInserts(c, table, idExpr, no_rekening, schedule.rows, true));
}

// Takes over the rows of the schedule whatever their code, so with an impairment schedule the 300
// rows are included.
QStringList CkpnScheduleStatements(zdb::SqlConnection& c, const QString& table, const QString& idExpr,
                                   const QString& no_rekening, const rules::CkpnSchedule& schedule)
{
    return terminated(ckpnInserts(c, table, idExpr, no_rekening, schedule.rows));
}

QString CkpnBillsWriteBackStatement(zdb::SqlConnection& c, const QString& no_rekening, const rules::CkpnSchedule& schedule)
{
    const QString sql = writeBackSql(c, kretrans(), no_rekening, kBilled200, false, schedule.writeBack);
    // An empty text stays empty rather than becoming a lone ";", so the caller can test it with
    // isEmpty().
    return sql.isEmpty() ? sql : sql + u';';
}

// Two reads, then text only. The updates add to the stored figures instead of replacing them, so
// running the resulting script twice would add the fees twice.
FeeSpreadStatements BuildFeeSpreadSql(zdb::SqlConnection& c, const QString& no_rekening, const QDate& date,
                                      Amount provision, Amount adm, Amount cost)
{
    FeeSpreadStatements out;
    const QString account = c.quote(no_rekening);
    QString next;
    if (!c.run(QStringLiteral("SELECT %1.get_next_angsuran(%2, %3)").arg(DbName, account, store::Date(date)),
               [&](QSqlQuery& q) {
                   if (q.next())
                       next = q.value(0).toString();
                   return true;
               })) {
        out.error = QStringLiteral("Membaca angsuran berikutnya: ") + c.lastError().text();
        return out;
    }
    bool isNumber = false;
    int m = next.trimmed().toInt(&isNumber);
    // A missing row, NULL or other text that is no number gives m = 0, and the query below then
    // takes the billed instalments from number 0 on. A result of "5" takes those from number 5 on.
    if (!isNumber)
        m = 0;
    std::vector<rules::RemainingInstalment> rows;
    if (!c.run(QStringLiteral("SELECT angsuran_ke, bunga FROM %1 WHERE my_kode_trans = '200' AND no_rekening = %2 "
                              "AND angsuran_ke >= %3 ORDER BY angsuran_ke")
                   .arg(kretrans(), account, QString::number(m)),
               [&](QSqlQuery& q) {
                   // The interest goes into Amount as text, not by way of a double, so no binary
                   // rounding enters the proportions.
                   while (q.next())
                       rows.push_back({q.value(0).toInt(), Amount::fromText(q.value(1).toString())});
                   return true;
               })) {
        out.error = QStringLiteral("Membaca angsuran tersisa: ") + c.lastError().text();
        return out;
    }
    QStringList statements;
    // One statement per share that SpreadFee returns; when it returns none, out.sql is empty and
    // out still counts as ok. The rows are matched by code, account and instalment number, the
    // same keys as in the read above.
    for (const auto& s : rules::SpreadFee(rows, provision, adm, cost))
        statements << QStringLiteral("UPDATE %1 SET eir_provisi = eir_provisi + %2, eir_adm = eir_adm + %3, "
                                     "eir_biaya = eir_biaya + %4 WHERE my_kode_trans = '200' AND no_rekening = %5 "
                                     "AND angsuran_ke = %6;")
                          .arg(kretrans(), Num(s.eir_provisi), Num(s.eir_adm), Num(s.eir_biaya), account,
                               QString::number(s.angsuran_ke));
    out.sql = statements.join(u' ');
    return out;
}

}  // namespace loan
