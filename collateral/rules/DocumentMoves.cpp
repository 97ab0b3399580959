/*
 * Builds the SQL scripts that register, correct, delete and verify a move of packages between
 * offices; nothing is executed here. The correction, deletion and verification scripts start with
 * the call made by lock(), so it must stay first, ahead of the changes it guards. Registration and
 * correction share linesFrom to copy the working list into the move's detail rows. The
 * verification script takes row locks with FOR UPDATE, which last only until the transaction ends,
 * so its statements have to run in one transaction.
 */
#include "collateral/rules/DocumentMoves.h"

namespace collateral::rules {

namespace {

// The user id goes into the call as a bare number, so it passes through toLongLong first: blank or
// non-numeric text becomes 0. Correction and deletion pass no user and therefore send 0.
QString lock(const QString& dbName, const QString& nomor, const char* action, const QString& userId, const Quote& quote)
{
    const QString id = userId.trimmed().isEmpty() ? QStringLiteral("0") : QString::number(userId.trimmed().toLongLong());
    return QStringLiteral("CALL %1.sp_pindah_jaminan_kunci(%2, '%3', %4)").arg(dbName, quote(nomor), QString::fromLatin1(action), id);
}

// The lines of the working list under the move's number, in their order.
QString linesFrom(const QString& dbName, const QString& working, const QString& nomor, const Quote& quote)
{
    return QStringLiteral("INSERT INTO %1.jaminan_pemindahan_detail (`nomor`, `no_reff`, `agunan_id`) SELECT %2, `no_reff`, `agunan_id` "
                          "FROM %3 ORDER BY id")
        .arg(dbName, quote(nomor), working);
}

}  // namespace

QStringList MoveRegistrationStatements(const QString& dbName, const QString& working, const MoveHeader& m, const Quote& quote)
{
    QStringList out;
    // All values are filled in by a single arg call, so a remark that contains "%1" is not
    // mistaken for a placeholder. An invalid date is written as NULL, and a user id that is not a
    // number as 0.
    out << QStringLiteral("INSERT INTO %1.jaminan_pemindahan (`nomor`, `tgl`, `kode_kantor_asal`, `kode_kantor_tujuan`, `ket`, `user_id`, "
                          "`lokasi_penyimpanan`, `verifikasi`) VALUES (%2, %3, %4, %5, %6, %7, %8, %9)")
               .arg(dbName, quote(m.nomor), m.tgl.isValid() ? quote(m.tgl.toString(QStringLiteral("yyyy-MM-dd"))) : QStringLiteral("NULL"),
                    quote(m.kode_kantor_asal), quote(m.kode_kantor_tujuan), quote(m.ket),
                    QString::number(m.user_id.trimmed().toLongLong()), quote(m.lokasi_penyimpanan), quote(m.verifikasi));
    out << linesFrom(dbName, working, m.nomor, quote);
    return Terminated(out);
}

QStringList MoveCorrectionStatements(const QString& dbName, const QString& working, const MoveHeader& m, const Quote& quote)
{
    QStringList out{lock(dbName, m.nomor, "KOREKSI", QString(), quote)};
    // The date, the sending office and the user of a move never change.
    out << QStringLiteral("UPDATE %1.jaminan_pemindahan SET `kode_kantor_tujuan`=%2, `lokasi_penyimpanan`=%3, `ket`=%4 WHERE `nomor`=%5")
               .arg(dbName, quote(m.kode_kantor_tujuan), quote(m.lokasi_penyimpanan), quote(m.ket), quote(m.nomor));
    // The detail rows are replaced as a whole, not compared one by one. The delete has to come
    // before the insert, as both work on the same `nomor` and the reverse order would remove the
    // new lines.
    out << QStringLiteral("DELETE FROM %1.jaminan_pemindahan_detail WHERE `nomor`=%2").arg(dbName, quote(m.nomor));
    out << linesFrom(dbName, working, m.nomor, quote);
    return Terminated(out);
}

QStringList MoveDeleteStatements(const QString& dbName, const QString& nomor, const Quote& quote)
{
    QStringList out{lock(dbName, nomor, "HAPUS", QString(), quote)};
    out << QStringLiteral("DELETE FROM %1.jaminan_pemindahan WHERE nomor=%2").arg(dbName, quote(nomor));
    out << QStringLiteral("DELETE FROM %1.jaminan_pemindahan_detail WHERE nomor=%2").arg(dbName, quote(nomor));
    return Terminated(out);
}

QStringList MoveVerificationStatements(const QString& dbName, const QString& dbAcc, const QString& nomor, const QString& verifikasi,
                                       const QString& verifierId, const Quote& quote)
{
    QStringList out{lock(dbName, nomor, "VERIFIKASI", verifierId, quote)};
    out << QStringLiteral("UPDATE %1.jaminan_pemindahan SET `verifikasi`=%2 WHERE `nomor`=%3").arg(dbName, quote(verifikasi), quote(nomor));
    // Any value other than "1" ends the script after the flag, with no detail row or document
    // touched.
    if (verifikasi.trimmed() == u"1") {
        // Stamps every line of the move, including those whose package the document update below
        // passes over.
        out << QStringLiteral("UPDATE %1.jaminan_pemindahan_detail SET `last_update`=NOW() WHERE nomor=%2").arg(dbName, quote(nomor));
        // Each package's header locked, as a lending or release locks it:
        // a package lent or released since the move was registered is not
        // in the vault and stays where its movements say it is.
        out << QStringLiteral("SELECT COUNT(*) INTO @zentara_pindah_paket FROM %1.jaminan_header h JOIN %2.jaminan_pemindahan_detail l "
                              "ON l.no_reff=h.no_reff WHERE l.nomor=%3 FOR UPDATE")
                   .arg(dbAcc, dbName, quote(nomor));
        // A document moves only if its package header is "MASUK" and the document itself still
        // lies at the sending office. For a move from office 01 to 02, a document of the same
        // package kept at 03 stays at 03. The header locks are taken before this statement so that
        // the status it tests cannot change in between.
        out << QStringLiteral("UPDATE %1.jaminan_dokument d JOIN %2.jaminan_pemindahan_detail l ON l.no_reff=d.no_reff JOIN "
                              "%2.jaminan_pemindahan p ON p.nomor=l.nomor JOIN %1.jaminan_header h ON h.no_reff=d.no_reff "
                              "AND TRIM(h.`status`)='MASUK' SET d.`kode_kantor_lokasi_jaminan`=p.kode_kantor_tujuan, "
                              "d.lokasi_penyimpanan=p.lokasi_penyimpanan WHERE l.nomor=%3 AND d.`kode_kantor_lokasi_jaminan`=p.kode_kantor_asal")
                   .arg(dbAcc, dbName, quote(nomor));
    }
    return Terminated(out);
}

}  // namespace collateral::rules
