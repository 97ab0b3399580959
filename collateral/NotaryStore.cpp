/*
 * Runs the notary register's SQL on the main connection and turns rows into entries and back. An
 * add takes its code from the same draw a caller can ask for beforehand, and the table's unique
 * key decides whether that code is still free. Add and change bind through one helper, so both
 * write every column. Failed statements surface as zdb::DbError, while an unknown code is just an
 * empty result.
 */
#include "collateral/NotaryStore.h"

#include "collateral/rules/CustodyCodes.h"
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

namespace collateral {

namespace {

// MariaDB's "duplicate entry" of a unique key.
constexpr int kDuplicateKey = 1062;
// A code taken by another workstation between the draw and the insert is
// drawn again; more rounds than workstations adding at the same moment.
constexpr int kDrawRounds = 8;

// Matched by index with the value list in bindEntry and the field list in ReadNotary, so a column
// moved here must move in both. The names also serve as parameter names. flg_aktif is handled
// apart because it is a number.
const char* const kColumns[] = {"kode_notaris",   "nama_notaris", "kode_kantor", "jenis",       "alamat_notaris",
                                "kota_notaris",   "telpon_notaris", "hp_notaris", "fax_notaris", "kodepos_notaris"};

// Fills the parameters that the INSERT and the UPDATE have in common; the statement must name each
// of them. The UPDATE's :lama is bound by its caller.
void bindEntry(zdb::SqlQuery& q, const NotaryEntry& e)
{
    const QString values[] = {e.kode_notaris,  e.nama_notaris,   e.kode_kantor, e.jenis,       e.alamat_notaris,
                              e.kota_notaris,  e.telpon_notaris, e.hp_notaris,  e.fax_notaris, e.kodepos_notaris};
    // An empty input is an empty text, never NULL.
    for (int i = 0; i < 10; ++i)
        q.bindValue(QString::fromLatin1(kColumns[i]), values[i].isNull() ? QStringLiteral("") : values[i]);
    q.bindValue(QStringLiteral("flg_aktif"), e.aktif ? 1 : 0);
}

}  // namespace

std::optional<NotaryEntry> ReadNotary(const QString& kode_notaris)
{
    zdb::SqlQuery q(MainConnection(),
                    QStringLiteral("SELECT kode_notaris, nama_notaris, kode_kantor, jenis, alamat_notaris, kota_notaris, "
                                   "telpon_notaris, hp_notaris, fax_notaris, kodepos_notaris, flg_aktif FROM %1.kre_kode_notaris "
                                   "WHERE kode_notaris=:kode")
                        .arg(DbName));
    q.bindValue(QStringLiteral("kode"), kode_notaris);
    q.openOrThrow();
    if (q.isEmpty())
        return std::nullopt;
    NotaryEntry e;
    QString* fields[] = {&e.kode_notaris, &e.nama_notaris,   &e.kode_kantor, &e.jenis,       &e.alamat_notaris,
                         &e.kota_notaris, &e.telpon_notaris, &e.hp_notaris,  &e.fax_notaris, &e.kodepos_notaris};
    for (int i = 0; i < 10; ++i)
        *fields[i] = q.text(QString::fromLatin1(kColumns[i]));
    // Only 1 reads as active; any other number leaves the entry switched off.
    e.aktif = q.integer(QStringLiteral("flg_aktif")) == 1;
    return e;
}

QString NextNotaryCode(const QString& office, const QDate& businessDate)
{
    const rules::NotaryCodeShape shape =
        rules::NotaryShape(GetParam(QStringLiteral("KRE_TEMPLATE_NOTARIS_ID"), QString()), office, businessDate);
    // Position 0 marks a shape with no counter to raise: the expanded text is the whole code, and
    // the table is not asked. SUBSTR counts from 1, so no real counter has this position.
    if (shape.position == 0)
        return shape.expanded;
    // The counter of the code that sorts highest as a whole text.
    zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT SUBSTR(kode_notaris,%2,%3) AS hasil FROM %1.kre_kode_notaris "
                                                     "WHERE kode_notaris LIKE :pola ORDER BY kode_notaris DESC LIMIT 1")
                                          .arg(DbName, QString::number(shape.position), QString::number(shape.width)));
    q.bindValue(QStringLiteral("pola"), shape.likePattern);
    q.openOrThrow();
    // With position 5 and width 6, a highest code of 001.000012 hands on 000012. When no code
    // matches the pattern, an empty counter is passed instead.
    return rules::NotaryCodeAfter(shape, q.isEmpty() ? QString() : q.text(QStringLiteral("hasil")));
}

void InsertNotary(NotaryEntry& e, const QDate& businessDate)
{
    zdb::SqlQuery q(MainConnection(),
                    QStringLiteral("INSERT INTO %1.kre_kode_notaris (kode_notaris, nama_notaris, kode_kantor, jenis, alamat_notaris, "
                                   "kota_notaris, telpon_notaris, hp_notaris, fax_notaris, kodepos_notaris, flg_aktif) VALUES "
                                   "(:kode_notaris, :nama_notaris, :kode_kantor, :jenis, :alamat_notaris, :kota_notaris, "
                                   ":telpon_notaris, :hp_notaris, :fax_notaris, :kodepos_notaris, :flg_aktif)")
                        .arg(DbName));
    for (int round = 1;; ++round) {
        // Drawn afresh each round, because the code of the round before has just been refused.
        // After a throw, the entry still carries the last code tried.
        e.kode_notaris = NextNotaryCode(e.kode_kantor, businessDate);
        bindEntry(q, e);
        if (q.exec())
            return;
        const int code = q.lastError().nativeErrorCode().toInt();
        // Only a duplicate key leads to another round. Any other error is thrown at once, and a
        // duplicate in round 8 is thrown too, so the loop always ends.
        if (code != kDuplicateKey || round == kDrawRounds)
            throw zdb::DbError(q.errorText(), code, q.finalSql());
    }
}

int UpdateNotary(const NotaryEntry& e, const QString& kodeLama)
{
    zdb::SqlQuery q(MainConnection(),
                    QStringLiteral("UPDATE %1.kre_kode_notaris SET kode_notaris=:kode_notaris, nama_notaris=:nama_notaris, "
                                   "kode_kantor=:kode_kantor, jenis=:jenis, alamat_notaris=:alamat_notaris, kota_notaris=:kota_notaris, "
                                   "telpon_notaris=:telpon_notaris, hp_notaris=:hp_notaris, fax_notaris=:fax_notaris, "
                                   "kodepos_notaris=:kodepos_notaris, flg_aktif=:flg_aktif WHERE kode_notaris=:lama")
                        .arg(DbName));
    bindEntry(q, e);
    // The old code finds the row while :kode_notaris carries the new one, which is why they need
    // separate parameters. A new code that another entry holds is thrown as an error, not redrawn
    // as in an add.
    q.bindValue(QStringLiteral("lama"), kodeLama);
    if (!q.exec())
        throw zdb::DbError(q.errorText(), q.lastError().nativeErrorCode().toInt(), q.finalSql());
    return q.numRowsAffected();
}

}  // namespace collateral
