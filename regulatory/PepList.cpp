/*
 * Stores and removes rows of daftar_pep by building SQL text, and turns imported cells into rows
 * for it. Single inserts, updates and deletes go through savePep() as a script with retry.
 * AppendPeps() instead writes a whole import in batches inside one transaction, so it is kept
 * entirely or not at all. PepsFromRows() comes before that step: it checks and trims the cells and
 * stops at the first row it must refuse. kPepColumns and pepValues() are shared by the writing
 * functions and must stay in step.
 */
#include "regulatory/PepList.h"

#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "regulatory/rules/WatchListImport.h"

namespace regulatory {

namespace {

const QString kPepForm = QStringLiteral("fr_DataMasterPEP");
// Matched with pepValues() purely by position, 16 entries in both. A column added or moved in one
// list alone would put values under the wrong names.
const QStringList kPepColumns{QStringLiteral("nama"),          QStringLiteral("tempat_lahir"), QStringLiteral("tgl_lahir"),
                           QStringLiteral("usia"),          QStringLiteral("agama"),        QStringLiteral("alamat"),
                           QStringLiteral("email"),         QStringLiteral("no_anggota"),   QStringLiteral("jabtan"),
                           QStringLiteral("komisi"),        QStringLiteral("fraksi"),       QStringLiteral("dapil"),
                           QStringLiteral("periode_awal"),  QStringLiteral("periode_akhir"), QStringLiteral("wilayah_anggota"),
                           QStringLiteral("status")};

QString pq(const QString& v) { return QuotedStr(v); }
// "NULL" goes out unquoted as the SQL keyword: a text of blanks gives NULL, while " 2019 " gives
// '2019'.
QString pepOrNull(const QString& v) { return v.trimmed().isEmpty() ? QStringLiteral("NULL") : pq(v.trimmed()); }

// A blank status is "none chosen": -1, which lists as "Tidak Aktif".
QStringList pepValues(const PepRow& r)
{
    // The birth date and the two periods can become NULL; the other blanks are stored as empty
    // text, apart from the status.
    return {pq(r.nama),      pq(r.tempat_lahir), pepOrNull(r.tgl_lahir), pq(r.usia),   pq(r.agama),
            pq(r.alamat),    pq(r.email),        pq(r.no_anggota),     pq(r.jabtan), pq(r.komisi),
            pq(r.fraksi),    pq(r.dapil),        pepOrNull(r.periode_awal), pepOrNull(r.periode_akhir), pq(r.wilayah_anggota),
            r.status.trimmed().isEmpty() ? QStringLiteral("-1") : pq(r.status.trimmed())};
}

// The activity line joins the same script as the change it describes. An empty logLine adds none,
// which is how insert and update call it.
bool savePep(QStringList statements, const QString& logLine)
{
    QStringList script = NewScript();
    script << statements;
    if (!logLine.isEmpty())
        script << UserLogStatement(kPepForm, logLine) + u';';
    return SaveScriptWithRetry(script, kPepForm);
}

}  // namespace

// Fails in two ways the caller must tell apart: an exception when no id could be drawn, and an
// empty result when the script was not saved.
std::optional<qint64> InsertPep(const PepRow& row)
{
    const qint64 id = GetSQLValue(QStringLiteral("SELECT %1.get_auto_next_id(%2, 'daftar_pep')").arg(DbName, pq(DbName))).toLongLong();
    // toLongLong() gives 0 for a null or non-numeric answer, so this covers a failed query too.
    if (id <= 0)
        throw zdb::DbError(QStringLiteral("Id baru daftar_pep tidak dapat diambil"));
    // The values go in through one arg() call with several arguments, which fills the markers in a
    // single pass. With chained calls an address such as "Blok %4" would itself be taken for a
    // marker.
    const QString sql = QStringLiteral("INSERT INTO %1.daftar_pep (pep_id, %2, user_id) VALUES (%3, %4, %5);")
                            .arg(DbName, kPepColumns.join(QStringLiteral(", ")), QString::number(id), pepValues(row).join(QStringLiteral(", ")),
                                 pq(LoginUserId));
    if (!savePep({sql}, {}))
        return std::nullopt;
    return id;
}

// Overwrites the full set of columns, so the row passed in must be complete: a field left blank
// replaces what was stored.
bool UpdatePep(qint64 pepId, const PepRow& row)
{
    const QStringList v = pepValues(row);
    QStringList set;
    for (int i = 0; i < kPepColumns.size(); ++i)
        set << kPepColumns[i] + QStringLiteral(" = ") + v[i];
    set << QStringLiteral("user_id = ") + pq(LoginUserId) << QStringLiteral("updated_at = NOW()");
    return savePep({QStringLiteral("UPDATE %1.daftar_pep SET %2 WHERE pep_id = %3;").arg(DbName, set.join(QStringLiteral(", ")), QString::number(pepId))},
                {});
}

bool DeletePep(qint64 pepId, const QString& logLine)
{
    return savePep({QStringLiteral("DELETE FROM %1.daftar_pep WHERE pep_id = %2;").arg(DbName, QString::number(pepId))}, logLine);
}

ImportOutcome AppendPeps(const std::vector<PepRow>& rows, const QString& logLine, const ImportProgress& progress)
{
    ImportOutcome out;
    zdb::SqlConnection& c = *MainConnection();
    // An empty import counts as saved, without a transaction or an activity line.
    if (rows.empty()) {
        out.saved = true;
        return out;
    }
    if (!c.startTransaction()) {
        out.failure = zdb::errorMessage(c.lastError());
        return out;
    }
    // Covers the early returns below: leaving before the commit rolls back the batches already
    // sent. The error text is copied into the result before the guard acts.
    zdb::RollbackOpenTransaction guard{c};
    // One block of ids; the counter's row stays locked until the commit.
    QStringList first{QStringLiteral("SET @zentara_pep_base = %1.get_auto_next_id(%2, 'daftar_pep') - 1;").arg(DbName, pq(DbName)),
                      QStringLiteral("UPDATE %1.sys_auto_id SET last_id = @zentara_pep_base + %2 WHERE schema_name = %3 AND table_name = 'daftar_pep';")
                          .arg(DbName)
                          .arg(rows.size())
                          .arg(pq(DbName))};
    constexpr size_t kBatch = 1000;
    // Rounds up: 2500 rows give (2500 + 999) / 1000 = 3 batches, of 1000, 1000 and 500 rows.
    const int batches = int((rows.size() + kBatch - 1) / kBatch);
    for (size_t from = 0; from < rows.size(); from += kBatch) {
        QStringList tuples;
        // k counts over the whole import, not within the batch. If the next free id is 501, the
        // base is 500, rows 0 to 2499 get ids 501 to 3000, and the counter is set to 3000.
        for (size_t k = from; k < std::min(rows.size(), from + kBatch); ++k)
            tuples << QStringLiteral("(@zentara_pep_base + %1, ").arg(k + 1) + pepValues(rows[k]).join(QStringLiteral(", ")) + QStringLiteral(", ")
                          + pq(LoginUserId) + u')';
        // The id block is reserved once, with the first batch. Later batches find the base in the
        // session variable, so they must run on the same connection.
        QStringList script = from == 0 ? first : QStringList{};
        script << QStringLiteral("INSERT INTO %1.daftar_pep (pep_id, %2, user_id) VALUES ").arg(DbName, kPepColumns.join(QStringLiteral(", ")))
                      + tuples.join(QStringLiteral(", ")) + u';';
        // True for the last batch only; an import of up to 1000 rows has the id block, the rows
        // and the log line in one run.
        if (from + kBatch >= rows.size() && !logLine.isEmpty())
            script << UserLogStatement(kPepForm, logLine) + u';';
        // Inside the open transaction (a script would commit it).
        if (!c.run(StatementPrefix() + script.join(u'\n'))) {
            out.failure = zdb::errorMessage(c.lastError());
            return out;
        }
        // Reported before the commit, so a final "3 of 3" does not yet mean the rows are saved.
        if (progress)
            progress(int(from / kBatch) + 1, batches);
    }
    if (!c.commit()) {
        out.failure = zdb::errorMessage(c.lastError());
        return out;
    }
    out.saved = true;
    out.rows = int(rows.size());
    return out;
}

PepImport PepsFromRows(const QVector<QStringList>& rows, int firstDataRow)
{
    PepImport out;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList& v = rows[i];
        // Positions count from 1, and a row that ends early gives empty text for the cells it
        // lacks.
        auto at = [&](int position) { return position <= v.size() ? v[position - 1].trimmed() : QString(); };
        PepRow p;
        p.nama = at(2);
        p.tempat_lahir = at(3);
        // The importer hands date cells over as 'yyyy-mm-dd' text, so a
        // date typed in that form is taken as it is; month/day/year text
        // is read as on the watch lists.
        bool refused = false;
        const QDate iso = QDate::fromString(at(4), Qt::ISODate);
        const std::optional<QDate> born = iso.isValid() ? std::optional<QDate>(iso) : rules::ReadMdyDate(at(4), &refused);
        // Blank is accepted and later stored as NULL; "1900" is out of range and "2019/2024" is no
        // number, so both refuse the import.
        auto year = [&](const QString& text) {
            bool ok = false;
            const int y = text.toInt(&ok);
            return text.isEmpty() || (ok && y >= 1901 && y <= 2155);
        };
        // Rows accepted earlier remain in out.rows, so the caller must look at refusal before
        // using them. The number reported is the sheet's: with firstDataRow 2, index 3 is "Baris
        // 5".
        if (refused || !year(at(14)) || !year(at(15))) {
            out.refusal = QStringLiteral("Baris %1: ").arg(firstDataRow + i)
                + (refused ? QStringLiteral("tanggal lahir '%1' bukan bulan/tanggal/tahun").arg(at(4))
                           : QStringLiteral("periode bukan tahun"));
            return out;
        }
        p.tgl_lahir = born ? born->toString(Qt::ISODate) : QString();
        // Age, religion, position and commission are cut to length silently, unlike the texts
        // below, which refuse the import when too long.
        p.usia = at(5).left(3);
        p.agama = at(6).left(11);
        p.alamat = at(7);
        p.email = at(8);
        p.no_anggota = at(9);
        p.jabtan = at(10).left(64);
        p.komisi = at(11).left(64);
        p.fraksi = at(12);
        p.dapil = at(13);
        p.periode_awal = at(14);
        p.periode_akhir = at(15);
        p.status = at(16);
        // A text longer than its column would make the server refuse the
        // whole import without naming the row.
        const std::pair<const char*, std::pair<const QString*, int>> widths[] = {
            {"Nama", {&p.nama, 100}},     {"Tempat Lahir", {&p.tempat_lahir, 50}}, {"Alamat", {&p.alamat, 256}},
            {"Email", {&p.email, 128}},   {"No Anggota", {&p.no_anggota, 64}},     {"Fraksi", {&p.fraksi, 256}},
            {"Dapil", {&p.dapil, 256}}};
        for (const auto& [label, field] : widths)
            if (field.first->size() > field.second) {
                out.refusal = QStringLiteral("Baris %1: %2 lebih dari %3 karakter !").arg(firstDataRow + i).arg(QString::fromLatin1(label)).arg(field.second);
                return out;
            }
        bool number = false;
        // The comma runs toInt() just to set the flag, then tests it, so 0 and negative numbers
        // pass while "1.5" does not. A blank status is let through for pepValues() to turn into
        // -1.
        if (!p.status.isEmpty() && (p.status.toInt(&number), !number)) {
            out.refusal = QStringLiteral("Baris %1: status '%2' bukan angka").arg(firstDataRow + i).arg(p.status);
            return out;
        }
        out.rows.push_back(std::move(p));
    }
    return out;
}

}  // namespace regulatory
