#include "loan/LoanSchedule.h"

#include "core/DataModule.h"
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"
#include "loan/StoreSql.h"
#include "platform/db/PreparedStatement.h"

#include <QHash>
#include <QMutex>
#include <QSqlQuery>

#include <algorithm>

namespace loan {

namespace {

const QString kYes = QStringLiteral("YA");

// The generator's settings, read in one round trip at each call; a key
// without a row goes through GetParam, which inserts its default, at the
// point the generator first needs it, as a read key by key would.
class ScheduleParams {
public:
    explicit ScheduleParams(const QStringList& keys) : stored_(StoredParams(keys)) {}
    QString text(const QString& key, const QString& defaultValue) const
    {
        const auto it = stored_.constFind(key);
        return it != stored_.cend() ? it.value() : GetParam(key, defaultValue);
    }
    bool number(const QString& key, const QString& defaultValue, bool blankIsZero, int64_t& out, QString& error) const
    {
        const QString value = text(key, defaultValue).trimmed();
        if (value.isEmpty() && blankIsZero) {
            out = 0;
            return true;
        }
        bool ok = false;
        out = value.toLongLong(&ok);
        if (!ok)
            error = QStringLiteral("Setting %1 bukan angka: \"%2\"").arg(key, value);
        return ok;
    }

private:
    QHash<QString, QString> stored_;
};

QString replaceDayKey(int day) { return QStringLiteral("TGL_REPLACE_PER%1").arg(day); }

QString insertHead()
{
    return QStringLiteral("INSERT INTO %1 (no_rekening, tgl_trans, angsuran_ke, angsuran_pokok, angsuran_bunga, adm, "
                          "jumlah, os_pokok) VALUES\n")
        .arg(store::MainTable(QStringLiteral("kre_jadwal_angsuran")));
}

// Builds the multi-row INSERTs of the loans' rows, the rows of several loans
// packed into one statement, and hands each full statement and its row count
// to `done` (false stops). Values are appended as they are formatted; no text
// is made per value or per row.
template <typename Done>
bool forEachInsert(zdb::SqlConnection& c, const std::vector<ScheduleToWrite>& loans, Done done)
{
    const QString head = insertHead();
    constexpr qsizetype kCharsPerRow = 120;
    // Room for the statement's rows only: a loan of a few dozen rows must
    // not make a buffer for two thousand.
    size_t rowsLeft = 0;
    for (const ScheduleToWrite& loan : loans)
        rowsLeft += loan.rows->size();
    QString sql;
    int rowsInSql = 0;
    for (const ScheduleToWrite& loan : loans) {
        const QString account = c.quote(loan.no_rekening.isNull() ? QStringLiteral("") : loan.no_rekening);
        for (const rules::JadwalAngsuranRow& r : *loan.rows) {
            if (rowsInSql == 0) {
                sql.clear();
                sql.reserve(head.size()
                            + static_cast<qsizetype>(std::min<size_t>(rowsLeft, store::kRowsPerInsert)) * kCharsPerRow);
                sql += head;
            } else {
                sql += QLatin1StringView(",\n");
            }
            sql += u'(';
            sql += account;
            sql += u',';
            store::AppendDate(sql, r.tgl_trans);
            sql += u',';
            store::AppendInt(sql, r.angsuran_ke);
            for (const Amount a : {r.angsuran_pokok, r.angsuran_bunga, r.adm, r.jumlah, r.os_pokok}) {
                sql += u',';
                store::AppendNum(sql, a);
            }
            sql += u')';
            --rowsLeft;
            if (++rowsInSql == store::kRowsPerInsert) {
                if (!done(sql, rowsInSql))
                    return false;
                rowsInSql = 0;
            }
        }
    }
    return rowsInSql == 0 || done(sql, rowsInSql);
}

// The rows of a call that fit one statement (a loan's schedule, or a few
// loans') go as a statement prepared on the server, one per row count, kept
// for the session, its values bound in binary form: per call the server
// neither parses the statement nor reads the values from text, which is
// most of what a statement of a few dozen rows costs it beyond the rows
// themselves. It is still one multi-row INSERT ... VALUES of a known number
// of rows, so its identifiers come as one block exactly as the text's (see
// IdentifierBlocks). Longer schedules go as text, as do calls of many loans.
constexpr size_t kPreparedRowsAtMost = 240;

QString preparedInsert(size_t rows)
{
    QString sql = insertHead();
    sql.reserve(sql.size() + static_cast<qsizetype>(rows) * 19);
    for (size_t r = 0; r < rows; ++r)
        sql += r == 0 ? QLatin1StringView("(?,?,?,?,?,?,?,?)") : QLatin1StringView(",(?,?,?,?,?,?,?,?)");
    return sql;
}

// The values of the loans' rows for preparedInsert, the same values the text
// statement writes; false for a row whose date only the text form can carry.
bool boundRows(const std::vector<ScheduleToWrite>& loans, size_t rows, zdb::BoundValues& values)
{
    values.reserve(static_cast<qsizetype>(rows) * 8, static_cast<qsizetype>(rows) * 64);
    for (const ScheduleToWrite& loan : loans) {
        const QByteArray account = loan.no_rekening.toUtf8();  // a null account is written empty
        for (const rules::JadwalAngsuranRow& r : *loan.rows) {
            values.addUtf8(account);
            if (!values.addDate(r.tgl_trans))
                return false;
            values.addInt(r.angsuran_ke);
            for (const Amount a : {r.angsuran_pokok, r.angsuran_bunga, r.adm, r.jumlah, r.os_pokok}) {
                char text[Amount::kMaxChars];
                int length = a.toChars(text, 2);
                // A whole amount without its ".00": the same value, fewer
                // bytes to send (and to compress on a compressed session).
                if (length > 3 && text[length - 3] == '.' && text[length - 2] == '0' && text[length - 1] == '0')
                    length -= 3;
                values.addDecimal(QLatin1StringView(text, length));
            }
        }
    }
    return true;
}

// How the server hands out the identifiers of a multi-row INSERT ... VALUES
// that names none: under the traditional (0) and consecutive (1)
// auto-increment lock modes InnoDB takes them as one block for the
// statement, whatever other sessions insert meanwhile, so the first one (in
// the statement's reply) and the session's auto_increment_increment give
// them all, and nothing has to be read back. The interleaved mode (2)
// promises no block: RETURNING hands them back there. Both settings are
// fixed for a session (the lock mode for the server's lifetime; nothing here
// changes the increment), so they are asked once per session.
struct IdentifierBlocks {
    bool consecutive = false;
    qint64 step = 1;
};

bool identifierBlocks(zdb::SqlConnection& c, IdentifierBlocks& out)
{
    struct Known {
        qint64 session = 0;
        QString host;
        int port = 0;
        IdentifierBlocks blocks;
    };
    static QMutex mutex;
    static QHash<const zdb::SqlConnection*, Known> known;
    {
        const QMutexLocker lock(&mutex);
        const auto it = known.constFind(&c);
        if (it != known.cend() && it->session == c.connectionId() && it->host == c.settings().host
            && it->port == c.settings().port) {
            out = it->blocks;
            return true;
        }
    }
    IdentifierBlocks blocks;
    if (!c.run(QStringLiteral("SELECT @@innodb_autoinc_lock_mode, @@auto_increment_increment"), [&](QSqlQuery& q) {
            if (!q.next())
                return false;
            blocks.consecutive = q.value(0).toInt() != 2;
            blocks.step = std::max<qint64>(1, q.value(1).toLongLong());
            return true;
        }))
        return false;
    const QMutexLocker lock(&mutex);
    known.insert(&c, Known{c.connectionId(), c.settings().host, c.settings().port, blocks});
    out = blocks;
    return true;
}

SavedSchedule buildAndWrite(zdb::SqlConnection& c, const rules::ScheduleInput& in, const QString& no_rekening,
                            bool extended)
{
    SavedSchedule out;
    if (!store::RequireTransaction(c, out.error))
        return out;
    rules::ScheduleSettings settings;
    if (!ReadScheduleSettings(settings, out.error, &c))
        return out;
    rules::ScheduleResult built = extended ? rules::BuildLoanScheduleEx(in, settings) : rules::BuildLoanSchedule(in, settings);
    if (!built.ok()) {
        out.error = built.error;
        return out;
    }
    if (!WriteLoanSchedule(c, built.rows, no_rekening, out.trans_ids, out.error))
        return out;
    out.rows = std::move(built.rows);
    out.dayCountNote = built.dayCountNote;
    return out;
}

}  // namespace

bool ReadScheduleSettings(rules::ScheduleSettings& s, QString& error, zdb::SqlConnection* connection)
{
    QStringList keys{QStringLiteral("KRE_PEMBULATAN_PERHITUNGAN"), QStringLiteral("KRE_PEMBULATAN_PERHITUNGAN_DESIMAL"),
                     QStringLiteral("KRE_PEMBULATAN_PERHITUNGAN_1"), QStringLiteral("KRE_PEMBULATAN_PERHITUNGAN_2"),
                     QStringLiteral("KRE_PRODUK_KREDIT_LANTO"), QStringLiteral("SETTING_BUNGA_NOL_500"),
                     QStringLiteral("KRE_SETTING_ANGSURAN_TETAP"), QStringLiteral("TGL_REPLACE_PER25"),
                     QStringLiteral("TGL_MAX_PER25"), QStringLiteral("SETTING_REPLACE_ALL_PER02"),
                     QStringLiteral("TGL_REPLACE_ALL_PER25"), QStringLiteral("AKTIF_SKEMA_JT"),
                     QStringLiteral("SYS_TRANSAKSI_MINGGU"), QStringLiteral("SYS_TRANSAKSI_SABTU")};
    for (int day = 26; day <= 31; ++day)
        keys << replaceDayKey(day);
    const ScheduleParams p(keys);
    int64_t v = 0;
    if (!p.number(QStringLiteral("KRE_PEMBULATAN_PERHITUNGAN"), QStringLiteral("0"), true, s.KRE_PEMBULATAN_PERHITUNGAN, error)
        || !p.number(QStringLiteral("KRE_PEMBULATAN_PERHITUNGAN_DESIMAL"), QStringLiteral("0"), true, v, error))
        return false;
    s.KRE_PEMBULATAN_PERHITUNGAN_DESIMAL = static_cast<int>(v);
    if (!p.number(QStringLiteral("KRE_PEMBULATAN_PERHITUNGAN_1"), QStringLiteral("0"), true, s.KRE_PEMBULATAN_PERHITUNGAN_1, error)
        || !p.number(QStringLiteral("KRE_PEMBULATAN_PERHITUNGAN_2"), QStringLiteral("500"), true, s.KRE_PEMBULATAN_PERHITUNGAN_2, error))
        return false;
    s.KRE_PRODUK_KREDIT_LANTO = p.text(QStringLiteral("KRE_PRODUK_KREDIT_LANTO"), QStringLiteral("71"));
    s.SETTING_BUNGA_NOL_500 = p.text(QStringLiteral("SETTING_BUNGA_NOL_500"), QStringLiteral("TIDAK")) == kYes;
    s.KRE_SETTING_ANGSURAN_TETAP = p.text(QStringLiteral("KRE_SETTING_ANGSURAN_TETAP"), kYes) == kYes;
    s.TGL_REPLACE_PER25 = p.text(QStringLiteral("TGL_REPLACE_PER25"), QStringLiteral("25"));
    if (!p.number(QStringLiteral("TGL_MAX_PER25"), QStringLiteral("25"), false, v, error))
        return false;
    s.TGL_MAX_PER25 = static_cast<int>(v);
    s.SETTING_REPLACE_ALL_PER02 = p.text(QStringLiteral("SETTING_REPLACE_ALL_PER02"), QStringLiteral("TIDAK")) == kYes;
    if (!p.number(QStringLiteral("TGL_REPLACE_ALL_PER25"), QStringLiteral("25"), false, v, error))
        return false;
    s.TGL_REPLACE_ALL_PER25 = static_cast<int>(v);
    s.AKTIF_SKEMA_JT = p.text(QStringLiteral("AKTIF_SKEMA_JT"), QStringLiteral("TIDAK")) == kYes;
    for (int day = 26; day <= 31; ++day) {
        if (!p.number(replaceDayKey(day), QStringLiteral("%1").arg(day - 24, 2, 10, QLatin1Char('0')), false, v, error))
            return false;
        s.TGL_REPLACE_PER26_31[day - 26] = static_cast<int>(v);
    }
    s.SYS_TRANSAKSI_MINGGU = p.text(QStringLiteral("SYS_TRANSAKSI_MINGGU"), kYes) != QStringLiteral("TIDAK");
    s.SYS_TRANSAKSI_SABTU = p.text(QStringLiteral("SYS_TRANSAKSI_SABTU"), kYes) != QStringLiteral("TIDAK");

    zdb::SqlConnection& c = connection ? *connection : CreateDataModule()->MyCon2;
    s.hari_libur_tolu.clear();
    const bool ok = c.run(QStringLiteral("SELECT tgl FROM %1.hari_libur_tolu").arg(DbAcc),
                          [&](QSqlQuery& q) {
                              while (q.next())
                                  s.hari_libur_tolu.insert(q.value(0).toDate());
                              return true;
                          });
    if (!ok)
        error = QStringLiteral("Membaca hari libur program: ") + c.lastError().text();
    return ok;
}

QString SavedSchedule::ResultText() const
{
    const QString ids = trans_ids.isEmpty() ? QStringLiteral("(0)") : u'(' + trans_ids.join(u',') + u')';
    return ids + u';' + dayCountNote;
}

SavedSchedule BuildLoanSchedule(zdb::SqlConnection& c, const rules::ScheduleInput& in, const QString& no_rekening)
{
    return buildAndWrite(c, in, no_rekening, false);
}

SavedSchedule BuildLoanScheduleEx(zdb::SqlConnection& c, const rules::ScheduleInput& in, const QString& no_rekening)
{
    return buildAndWrite(c, in, no_rekening, true);
}

bool WriteLoanSchedule(zdb::SqlConnection& c, const std::vector<rules::JadwalAngsuranRow>& rows,
                       const QString& no_rekening, QStringList& trans_ids, QString& error)
{
    std::vector<QStringList> ids;
    const bool ok = WriteLoanSchedules(c, {ScheduleToWrite{no_rekening, &rows}}, ids, error);
    trans_ids = ok ? std::move(ids.front()) : QStringList();
    return ok;
}

bool WriteLoanSchedules(zdb::SqlConnection& c, const std::vector<ScheduleToWrite>& loans,
                        std::vector<QStringList>& trans_ids, QString& error)
{
    trans_ids.assign(loans.size(), QStringList());
    if (!store::RequireTransaction(c, error))
        return false;
    IdentifierBlocks blocks;
    if (!identifierBlocks(c, blocks)) {
        error = QStringLiteral("Jadwal angsuran tidak tersimpan: ") + c.lastError().text();
        return false;
    }
    for (size_t i = 0; i < loans.size(); ++i)
        trans_ids[i].reserve(static_cast<qsizetype>(loans[i].rows->size()));
    // The identifiers come in row order, and the rows are in loan order: a
    // cursor over the loans hands each identifier to its loan.
    size_t loan = 0;
    auto take = [&](qint64 id) {
        while (loan < loans.size() && static_cast<size_t>(trans_ids[loan].size()) == loans[loan].rows->size())
            ++loan;
        if (loan == loans.size())
            return false;
        trans_ids[loan] << QString::number(id);
        return true;
    };
    size_t allRows = 0;
    for (const ScheduleToWrite& loan : loans)
        allRows += loan.rows->size();
    // The identifiers of a statement that wrote all its `rows` rows, the
    // first one `first` (none when the reply named none); false when there
    // are more than the loans' rows.
    auto takeBlock = [&](qint64 first, int rows) {
        bool extra = false;
        for (int i = 0; first > 0 && i < rows; ++i)
            extra = extra || !take(first + i * blocks.step);
        return !extra;
    };
    bool prepared = false;
    bool ok = true;
    if (blocks.consecutive && allRows > 0 && allRows <= kPreparedRowsAtMost) {
        zdb::BoundValues values;
        zdb::PreparedResult result;
        QSqlError failure;
        const int rows = static_cast<int>(allRows);
        if (boundRows(loans, allRows, values)) {
            switch (zdb::RunPrepared(c, preparedInsert(allRows), values, result, failure)) {
            case zdb::PreparedOutcome::Done:
                prepared = true;
                if (result.affectedRows != rows || !takeBlock(result.insertId, rows)) {
                    error = QStringLiteral("Jadwal angsuran tidak tersimpan: %1 dari %2 baris tertulis")
                                .arg(result.affectedRows)
                                .arg(rows);
                    ok = false;
                }
                break;
            case zdb::PreparedOutcome::Failed:
                prepared = true;
                error = QStringLiteral("Jadwal angsuran tidak tersimpan: ") + failure.text();
                ok = false;
                break;
            case zdb::PreparedOutcome::NotPrepared:
                break;  // as text below
            }
        }
    }
    if (!prepared)
        ok = forEachInsert(c, loans, [&](QString& sql, int rows) {
        if (!blocks.consecutive)
            sql += QLatin1StringView("\nRETURNING trans_id");
        qint64 written = 0;
        bool extra = false;
        if (!c.run(sql, [&](QSqlQuery& q) {
                if (!blocks.consecutive) {
                    while (q.next()) {
                        extra = extra || !take(q.value(0).toLongLong());
                        ++written;
                    }
                    return true;
                }
                written = q.numRowsAffected();
                if (written == rows)
                    extra = !takeBlock(q.lastInsertId().toLongLong(), rows);
                return true;  // reported below
            })) {
            error = QStringLiteral("Jadwal angsuran tidak tersimpan: ") + c.lastError().text();
            return false;
        }
        if (written != rows || extra) {
            error = QStringLiteral("Jadwal angsuran tidak tersimpan: %1 dari %2 baris tertulis").arg(written).arg(rows);
            return false;
        }
        return true;
    });
    // Every row must have had its identifier (a statement whose reply named
    // none hands out nothing).
    bool complete = ok;
    for (size_t i = 0; complete && i < loans.size(); ++i)
        complete = static_cast<size_t>(trans_ids[i].size()) == loans[i].rows->size();
    if (ok && !complete)
        error = QStringLiteral("Jadwal angsuran tidak tersimpan: identitas baris tidak lengkap");
    if (!complete)
        trans_ids.assign(loans.size(), QStringList());
    return complete;
}

QStringList ScheduleInsertSql(zdb::SqlConnection& c, const std::vector<rules::JadwalAngsuranRow>& rows,
                              const QString& no_rekening)
{
    QStringList out;
    forEachInsert(c, {ScheduleToWrite{no_rekening, &rows}}, [&](const QString& sql, int) {
        out << sql + u';';
        return true;
    });
    return out;
}

}  // namespace loan
