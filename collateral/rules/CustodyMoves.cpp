/*
 * Holds the rules and SQL scripts for moving custody packages: lending, return, release, due date,
 * delete, repair and verification, plus the texts of their receipts. MovementRefusal and
 * DeleteReasons judge a package from facts the caller gathered; the functions ending in Statements
 * then build ordered lists of SQL text, and nothing is executed here. The five movement scripts
 * open with the call from MovementLockStatement, and later statements rely on what earlier ones in
 * the same list changed, so the order must be kept. Values enter the SQL through the caller's
 * Quote, while table and schema names come from ScriptTables.
 */
#include "collateral/rules/CustodyMoves.h"

namespace collateral::rules {

namespace {

// An invalid date yields the bare word NULL, unquoted, so the column is cleared instead of
// receiving a text.
QString dateOrNull(const QDate& d, const Quote& quote)
{
    return d.isValid() ? quote(d.toString(QStringLiteral("yyyy-MM-dd"))) : QStringLiteral("NULL");
}

// The package's entry snapshot: the first "MASUK" history row.
QString entrySnapshot(const ScriptTables& t, const QString& no_reff, const Quote& quote)
{
    // Used as a derived table in joins that have no ON condition. LIMIT 1 keeps that to one source
    // row for the header; when there is no "MASUK" row the join is empty and the UPDATE changes
    // nothing.
    return QStringLiteral("(SELECT * FROM %1.jaminan_history WHERE no_reff=%2 AND `status`='MASUK' LIMIT 1)")
        .arg(t.dbAcc, quote(no_reff));
}

}  // namespace

// These are codes of movements, not of resulting states: a return is "KEMBALI", yet the header
// goes back to the state of its entry snapshot. The switch has no default, which lets the compiler
// warn when a new movement is not handled.
QString MovementCode(Movement m)
{
    switch (m) {
    case Movement::Lending: return QStringLiteral("PINJAM");
    case Movement::Return: return QStringLiteral("KEMBALI");
    case Movement::Release: return QStringLiteral("KELUAR");
    case Movement::DueDate: return QStringLiteral("DUEDATE");
    case Movement::Delete: return QStringLiteral("HAPUS");
    case Movement::Cancel: return QStringLiteral("BATAL");
    case Movement::Verification: return QStringLiteral("VERIFIKASI");
    }
    return QString();
}

// Returns the first objection found, or an empty optional. The caller supplies the two counts,
// which matter for lending and return only.
std::optional<QString> MovementRefusal(Movement m, const PackageRow& r, int otherOfficeDocuments, int certificateRows)
{
    const QString status = r.status.trimmed();
    // Verification is checked ahead of the state, so an unverified package gets that message even
    // when its state would be refused as well. Just a stored "0" counts as unverified; a blank
    // flag passes, in line with ShownVerification.
    const bool movesDocuments = m == Movement::Lending || m == Movement::Return || m == Movement::Release;
    if (movesDocuments || m == Movement::DueDate) {
        if (r.verifikasi.trimmed() == u"0")
            return QStringLiteral("Maaf, data belum di verifikasi !");
    }
    switch (m) {
    case Movement::Lending:
        // Gold is never lent, whatever its state.
        if (status != u"MASUK" || r.jenis_jaminan.trimmed() == u"EMAS")
            return QStringLiteral("Data yang dipilih tidak dapat dipinjamkan !");
        // Concerns certificate packages for which the caller counted no certificate rows; the
        // other kinds pass with a count of 0.
        if (r.jenis_jaminan.trimmed() == u"SERTIFIKAT" && certificateRows == 0)
            return QStringLiteral("Data SERTIFIKAT versi lama, harap entry ulang data untuk upgrade versi !");
        if (otherOfficeDocuments > 0)
            return QStringLiteral("Beberapa jaminan masih berada di lokasi lain...!,data tidak dapat dipinjamkan !");
        break;
    case Movement::Return:
        if (status != u"PINJAM")
            return QStringLiteral("Data yang dipilih belum dipinjamkan !");
        if (otherOfficeDocuments > 0)
            return QStringLiteral("Beberapa jaminan masih berada di lokasi lain...!,data tidak dapat anda kembalikan !");
        break;
    case Movement::Release:
        if (status != u"MASUK")
            return QStringLiteral("Data yang dipilih tidak dapat dikeluarkan !");
        break;  // the balances, then the location (see the register)
    case Movement::DueDate:
        if (status != u"PINJAM")
            return QStringLiteral("Maaf, Data tersebut bukan peminjaman !");
        break;
    // Delete, Cancel and Verification meet no objection in this function; the grounds against a
    // delete are collected by DeleteReasons.
    default:
        break;
    }
    return std::nullopt;
}

// Gathers all the reasons instead of stopping at the first, so the user sees them together. An
// empty string means nothing speaks against the delete.
QString DeleteReasons(const PackageRow& r, const DeleteFacts& f)
{
    QStringList reasons;
    const QString status = r.status.trimmed();
    // A loan number alone does not block; the loan must also be live.
    if (!r.no_rekening.trimmed().isEmpty() && f.loanLive)
        reasons << QStringLiteral("Data sudah masuk ke BO Kredit (") + r.no_rekening + QStringLiteral(") dan sudah Go-Live");
    // Further history counts only in the two states where DeletesWholePackage is true, since there
    // the package itself would go. In other states the delete undoes the latest movement, and
    // having history is normal.
    if ((status == u"MASUK" || status == u"WAITING") && f.movedOn)
        reasons << QStringLiteral("Data sudah memiliki history");
    if (status == u"MASUK" && f.manualVerification && f.verifiedDocuments)
        reasons << QStringLiteral("Data sudah di verifikasi");
    // Applies in whatever state the package is.
    if (f.printed)
        reasons << QStringLiteral("Data sudah di cetak");
    return reasons.join(QStringLiteral(", "));
}

// Chooses the branch of DeleteStatements: true removes the package, false takes back its last
// movement.
bool DeletesWholePackage(const QString& status)
{
    return status.trimmed() == u"MASUK" || status.trimmed() == u"WAITING";
}

// Passes on the state and number from the row the caller read, along with the movement, office,
// date and the two flags as 1 or 0. It must stay the first statement of a script, ahead of the
// changes it is to guard.
QString MovementLockStatement(const ScriptTables& t, const PackageRow& r, const LockInput& in, const Quote& quote)
{
    return QStringLiteral("CALL %1.sp_aset_dokumen_gerak_kunci(%2, %3, %4, %5, %6, %7, %8, %9)")
        .arg(t.dbName, QString::number(r.id), quote(r.status.trimmed()), quote(r.nomor), quote(MovementCode(in.movement)),
             quote(in.office), dateOrNull(in.date, quote), in.authorised ? QStringLiteral("1") : QStringLiteral("0"),
             in.manualVerification ? QStringLiteral("1") : QStringLiteral("0"));
}

// The values typed in the dialog go to the header, which takes the lending number as its new
// nomor. The no_reff is left alone: documents and history are found through it, and the return
// needs it to reach the entry snapshot.
QStringList LendingStatements(const ScriptTables& t, const PackageRow& r, const LockInput& in, const PackageHeader& dialog,
                              const QString& number, const Quote& quote)
{
    QStringList out{MovementLockStatement(t, r, in, quote)};
    out << QStringLiteral("UPDATE %1.jaminan_header SET tgl=%2, nama=%3, alamat=%4, kota=%5, nomor=%6, `status`='PINJAM', ket=%7, "
                          "tgl_rencana_kembali=%8, jenis_pengurusan=%9 WHERE id=%10")
               .arg(t.dbAcc, dateOrNull(in.date, quote), quote(dialog.nama), quote(dialog.alamat), quote(dialog.kota), quote(number),
                    quote(dialog.ket), dateOrNull(dialog.tgl_rencana_kembali, quote), quote(dialog.jenis_pengurusan),
                    QString::number(r.id));
    // Gets the same number as the header above, so that the copies and the header agree on the
    // lending.
    out << LentCopiesStatement(t, number, quote);
    // Each document takes back its own working row (the working rows are
    // copies of the documents, ids included): a package of two documents
    // keeps each one's location and values.
    QStringList sets;
    // Each name becomes one assignment, such as "aa.nilai_njop_detail=bb.nilai_njop_detail", so a
    // column listed here must exist in both the document table and the working table.
    for (const char* c : {"kode_kantor_lokasi_jaminan", "jenis_agunan_detail", "ikatan_agunan_detail", "persen_dijaminkan_detail",
                          "nilai_taksasi_detail", "nilai_njop_detail", "nilai_pasar_detail", "nilai_apht_detail"})
        sets << QStringLiteral("aa.%1=bb.%1").arg(QString::fromLatin1(c));
    // The join on id limits the update to documents that have a working row, and no_reff limits it
    // to this package.
    out << QStringLiteral("UPDATE %1.jaminan_dokument aa JOIN %2 bb ON bb.id=aa.id SET %3 WHERE aa.no_reff=%4")
               .arg(t.dbAcc, t.documents, sets.join(u','), quote(r.no_reff));
    return Terminated(out);
}

QStringList ReturnStatements(const ScriptTables& t, const PackageRow& r, const LockInput& in, const Quote& quote)
{
    QStringList out{MovementLockStatement(t, r, in, quote)};
    // Puts the header back to its entry: number, holder, address, state and planned return all
    // come from the snapshot, which overwrites what the lending had set.
    out << QStringLiteral("UPDATE %1.jaminan_header jh JOIN %2 h SET jh.tgl=h.tgl, jh.nomor=h.nomor, jh.nama=h.nama, "
                          "jh.alamat=h.alamat, jh.kota=h.kota, jh.`status`=h.`status`, jh.ket=h.ket, "
                          "jh.tgl_rencana_kembali=h.tgl_rencana_kembali, jh.jenis_pengurusan=h.jenis_pengurusan WHERE jh.id=%3")
               .arg(t.dbAcc, entrySnapshot(t, r.no_reff, quote))
               .arg(r.id);
    // Runs after the restore and copies the header as it then stands, so the history row carries
    // the restored number and date. The state is the exception: it is written as the literal
    // 'KEMBALI'.
    out << QStringLiteral("INSERT INTO %1.jaminan_history (id, nomor, no_reff, tgl, nama, alamat, kelurahan, kecamatan, kota, propinsi, "
                          "kode_pos, jenis_jaminan, roda_kendaraan, `status`, kontrak_status, ket, no_rekening, tgl_realisasi, "
                          "kode_kantor, tgl_rencana_kembali, jenis_pengurusan) SELECT id, nomor, no_reff, tgl, nama, alamat, "
                          "kelurahan, kecamatan, kota, propinsi, kode_pos, jenis_jaminan, roda_kendaraan, 'KEMBALI', kontrak_status, "
                          "ket, no_rekening, tgl_realisasi, kode_kantor, tgl_rencana_kembali, jenis_pengurusan FROM "
                          "%1.jaminan_header WHERE id=%2")
               .arg(t.dbAcc)
               .arg(r.id);
    return Terminated(out);
}

QStringList ReleaseStatements(const ScriptTables& t, const PackageRow& r, const LockInput& in, const QString& ket,
                              const QString& number, const Quote& quote)
{
    QStringList out{MovementLockStatement(t, r, in, quote)};
    // Holder, address and planned return keep their values; a release replaces just the date,
    // number, state and note.
    out << QStringLiteral("UPDATE %1.jaminan_header SET tgl=%2, nomor=%3, `status`='KELUAR', ket=%4 WHERE id=%5")
               .arg(t.dbAcc, dateOrNull(in.date, quote), quote(number), quote(ket), QString::number(r.id));
    return Terminated(out);
}

QStringList DueDateStatements(const ScriptTables& t, const PackageRow& r, const LockInput& in, const QDate& due,
                              const Quote& quote)
{
    QStringList out{MovementLockStatement(t, r, in, quote)};
    // The package stays lent under the same number. An invalid date clears the planned return.
    out << QStringLiteral("UPDATE %1.jaminan_header SET tgl_rencana_kembali=%2 WHERE id=%3").arg(t.dbAcc, dateOrNull(due, quote)).arg(r.id);
    return Terminated(out);
}

// Has two separate paths. A package in "MASUK" or "WAITING" is removed with its documents; in
// another state the last movement is undone and the package stays. For instance, a package with
// no_reff 001.000042 lent under 001.000050 gets its entry values back, and the "PINJAM" history
// row numbered 001.000050 is deleted.
QStringList DeleteStatements(const ScriptTables& t, const PackageRow& r, const LockInput& in, bool onlyEntryHistory,
                             const Quote& quote)
{
    QStringList out{MovementLockStatement(t, r, in, quote)};
    const QString status = r.status.trimmed();
    const QString reff = quote(r.no_reff), nomor = quote(r.nomor), st = quote(status);
    if (DeletesWholePackage(status)) {
        // Matching number and state besides no_reff means the header is deleted only while it is
        // still as the caller read it.
        out << QStringLiteral("DELETE FROM %1.jaminan_header WHERE no_reff=%2 AND nomor=%3 AND `status`=%4").arg(t.dbAcc, reff, nomor, st);
        out << QStringLiteral("DELETE FROM %1.jaminan_history WHERE no_reff=%2 AND nomor=%3 AND `status`=%4").arg(t.dbAcc, reff, nomor, st);
        out << QStringLiteral("DELETE FROM %1.jaminan_dokument WHERE no_reff=%2").arg(t.dbAcc, nomor);
        // A collateral record that a loan still names in a slot stays: the
        // loan would otherwise point at nothing.
        if (!r.agunan_id.trimmed().isEmpty()) {
            // A package without a collateral id skips this step. Otherwise the id is compared with
            // all five slots of the loans, and one match is enough to keep the record.
            const QString id = quote(r.agunan_id.trimmed());
            out << QStringLiteral("DELETE FROM %1.kre_agunan WHERE agunan_id=%2 AND NOT EXISTS (SELECT 1 FROM %3.kredit WHERE "
                                  "agunan_id1=%2 OR agunan_id2=%2 OR agunan_id3=%2 OR agunan_id4=%2 OR agunan_id5=%2)")
                       .arg(t.dbAcc, id, t.dbName);
        }
        return Terminated(out);
    }
    // Must run before the history deletes below, because it reads the "MASUK" row that the last of
    // them may remove.
    out << QStringLiteral("UPDATE %1.jaminan_header jh JOIN %2 h SET jh.tgl=h.tgl, jh.nomor=h.nomor, jh.nama=h.nama, "
                          "jh.alamat=h.alamat, jh.kota=h.kota, jh.`status`=h.`status`, jh.ket=h.ket WHERE jh.no_reff=%3")
               .arg(t.dbAcc, entrySnapshot(t, r.no_reff, quote), reff);
    // Without an entry snapshot there is nothing to restore but the state.
    out << QStringLiteral("UPDATE %1.jaminan_header SET `status`='WAITING' WHERE no_reff=%2 AND NOT EXISTS (SELECT 1 FROM "
                          "%1.jaminan_history h WHERE h.no_reff=%2 AND h.`status`='MASUK')")
               .arg(t.dbAcc, reff);
    // Removes the row of the movement being undone. It is found by the number and state held in
    // the caller's row, as the header may already carry the restored values by now.
    out << QStringLiteral("DELETE FROM %1.jaminan_history WHERE no_reff=%2 AND nomor=%3 AND `status`=%4").arg(t.dbAcc, reff, nomor, st);
    // The entry row is the one whose number equals the package's own reference, hence %2 twice.
    // Deleting it any earlier would leave nothing to restore from, and the NOT EXISTS test above
    // would set the package to "WAITING".
    if (onlyEntryHistory)
        out << QStringLiteral("DELETE FROM %1.jaminan_history WHERE no_reff=%2 AND nomor=%2 AND `status`='MASUK'").arg(t.dbAcc, reff);
    // A lending also has rows in jaminan_pinjam, found by the reference and the lending number.
    if (status == u"PINJAM")
        out << QStringLiteral("DELETE FROM %1.jaminan_pinjam WHERE no_reff=%2 AND no_pinjam=%3").arg(t.dbAcc, reff, nomor);
    return Terminated(out);
}

// Moves one document into a package of its own. The existing header is copied under a new id, with
// the new number serving as both nomor and no_reff, and the document is then pointed at that
// reference.
QStringList RepairStatements(const ScriptTables& t, qint64 headerId, qint64 documentId, const QString& number,
                             const Quote& quote)
{
    QStringList out;
    // The schema appears in two forms: %1 as an identifier and %2 as a quoted text argument for
    // get_auto_next_id. If the source header is not in state "MASUK", the SELECT returns no row
    // and nothing is inserted.
    out << QStringLiteral("INSERT INTO %1.jaminan_header (id, nomor, no_reff, tgl, nama, alamat, kota, jenis_jaminan, roda_kendaraan, "
                          "`status`, ket, kode_kantor, no_rekening, tgl_realisasi) SELECT %1.get_auto_next_id(%2, 'jaminan_header'), "
                          "%3, %3, tgl, nama, alamat, kota, jenis_jaminan, roda_kendaraan, `status`, ket, kode_kantor, no_rekening, "
                          "tgl_realisasi FROM %1.jaminan_header WHERE id=%4 AND `status`='MASUK'")
               .arg(t.dbAcc, quote(t.dbAcc), quote(number), QString::number(headerId));
    // The document follows only a header that was copied.
    out << QStringLiteral("UPDATE %1.jaminan_dokument SET no_reff=%2 WHERE id=%3 AND EXISTS (SELECT 1 FROM %1.jaminan_header WHERE "
                          "no_reff=%2)")
               .arg(t.dbAcc, quote(number), QString::number(documentId));
    return Terminated(out);
}

// Works out kind and wheels anew from the working rows. A title outranks a certificate, and with
// neither the header's kind stays, which is how gold and other packages keep theirs. A BPKB row
// with "MT" plus a certificate row without a vehicle kind gives "BPKB" and 2; a lone certificate
// row without one gives "SERTIFIKAT" and 0; no rows at all give the header's kind and 4.
PackageKindResult VerifiedKind(const std::vector<WorkingDocument>& rows, const QString& headerKind)
{
    bool title = false, certificate = false, motorcycle = false, noVehicleKind = false;
    for (const WorkingDocument& d : rows) {
        title = title || d.jenis == u"BPKB";
        certificate = certificate || d.jenis == u"SERTIFIKAT";
        motorcycle = motorcycle || d.kd_jenis.trimmed() == u"MT";
        noVehicleKind = noVehicleKind || d.kd_jenis.trimmed().isEmpty();
    }
    PackageKindResult r;
    r.jenis_jaminan = title ? QStringLiteral("BPKB") : certificate ? QStringLiteral("SERTIFIKAT") : headerKind.trimmed();
    r.roda_kendaraan = motorcycle ? 2 : noVehicleKind ? 0 : 4;
    return r;
}

// Writes the verified header first, then carries the flags from the working rows to the documents
// and to the collateral records. It has its own opening call and does not use
// MovementLockStatement.
QStringList VerificationStatements(const ScriptTables& t, const VerificationInput& in, const Quote& quote)
{
    QStringList out;
    out << QStringLiteral("CALL %1.sp_aset_dokumen_verifikasi_kunci(%2, %3)").arg(t.dbName, QString::number(in.headerId), quote(in.user));
    out << QStringLiteral("UPDATE %1.jaminan_header SET nama=%2, alamat=%3, kota=%4, jenis_jaminan=%5, roda_kendaraan=%6, ket=%7, "
                          "no_rekening=%8, verifikasi=%9 WHERE id=%10")
               .arg(t.dbAcc, quote(in.nama), quote(in.alamat), quote(in.kota), quote(in.kind.jenis_jaminan),
                    QString::number(in.kind.roda_kendaraan), quote(in.ket), quote(in.no_rekening), quote(in.verifikasi),
                    QString::number(in.headerId));
    // A title or certificate package copies the flags of its own kind; a
    // gold or other-documents package those of every row.
    const QString kind = in.kind.jenis_jaminan;
    // This fragment is appended to the WHERE clause of both updates below, so it starts with AND
    // and names the alias bb that both use.
    const QString only = kind == u"BPKB" || kind == u"SERTIFIKAT" ? QStringLiteral(" AND bb.jenis=") + quote(kind) : QString();
    out << QStringLiteral("UPDATE %1.jaminan_dokument aa JOIN %2 bb ON bb.id=aa.id SET aa.verifikasi=bb.verifikasi WHERE aa.no_reff=%3%4")
               .arg(t.dbAcc, t.documents, quote(in.no_reff), only);
    // Working rows without a collateral id are left out, so that blank ids cannot match a record.
    out << QStringLiteral("UPDATE %1.kre_agunan k JOIN %2 bb ON bb.agunan_id=k.agunan_id SET k.verifikasi=bb.verifikasi WHERE "
                          "bb.no_reff=%3 AND IFNULL(bb.agunan_id, '')<>''%4")
               .arg(t.dbName, t.documents, quote(in.no_reff), only);
    return Terminated(out);
}

}  // namespace collateral::rules

namespace collateral::rules {

// Returns an SQL expression to be placed in a SELECT, not a whole statement; `table` is the name
// or alias that qualifies each column. The certificate type is picked as in StoredCertificateType:
// SHM, then SHGB, else AJB. Kinds other than "SERTIFIKAT" take the BPKB form, and the text is cut
// to `width` characters.
QString DocumentDescriptionSql(const QString& table, int width)
{
    return QStringLiteral(
               "LEFT(CASE WHEN %1.jenis = 'SERTIFIKAT' THEN CONCAT(CASE WHEN IFNULL(%1.no_shm, '') <> '' THEN 'SHM' WHEN "
               "IFNULL(%1.no_shgb, '') <> '' THEN 'SHGB' ELSE 'AJB' END, ' NO. ', CASE WHEN IFNULL(%1.no_shm, '') <> '' THEN %1.no_shm "
               "WHEN IFNULL(%1.no_shgb, '') <> '' THEN %1.no_shgb ELSE IFNULL(%1.no_ajb, '') END, ' A/N : ', %1.nama_pemilik_sertifikat, "
               "' ALAMAT : ', %1.alamat_sertifikat) ELSE CONCAT('BPKB NO. ', IFNULL(%1.nomor_bpkb, ''), ' A/N : ', %1.nama_bpkb, "
               "' ALAMAT : ', %1.alamat_bpkb, ' NO RANGKA : ', %1.no_rangka, ' NO MESIN : ', %1.no_mesin, ' TAHUN ', %1.tahun, "
               "' NO. POL : ', %1.no_polisi) END, %2)")
        .arg(table, QString::number(width));
}

// Picks the report by package kind first and state second. An empty result means there is no
// layout for the combination, as for gold that is lent.
QString ReceiptLayout(const QString& jenis_jaminan, const QString& status, bool firstDocumentLain)
{
    const QString kind = jenis_jaminan.trimmed(), state = status.trimmed();
    const bool in = state == u"MASUK", out = state == u"KELUAR";
    if (kind == u"BPKB")
        return in ? QStringLiteral("RvBpkbIn") : out ? QStringLiteral("RvBpkbOut") : QStringLiteral("RvBpkbTempOut");
    // The || binds tighter than the ?:, so "MASUK" and "WAITING" together select the incoming
    // receipt.
    if (kind == u"EMAS")
        return in || state == u"WAITING" ? QStringLiteral("RvEmasIn") : out ? QStringLiteral("RvEmasOut") : QString();
    if (in)
        return firstDocumentLain ? QStringLiteral("RvLainIn") : QStringLiteral("RvSertifikatIn");
    if (out)
        return firstDocumentLain ? QStringLiteral("RvLainOut") : QStringLiteral("RvSertifikatOut");
    // Certificates and other documents share this layout, so firstDocumentLain has no effect here.
    return QStringLiteral("RvSertifikatTempOut");
}

// A blank or unknown platform gets the general file.
QString ReceiptProjectFile(const QString& platform)
{
    return platform.trimmed() == u"UBUNTU" ? QStringLiteral("WuxoQLN_TandaTerimaUBUNTU.rav") : QStringLiteral("WuxoQLN_TandaTerima.rav");
}

// Only "Y" counts as present. "Y" with "1" gives "Ada, ASLI"; "Y" with a blank or non-numeric
// second value gives "Ada, COPY", because toInt then returns 0.
QString DocumentMark(const QString& present, const QString& asli)
{
    if (present.trimmed() != u"Y")
        return QStringLiteral("Tidak");
    return QStringLiteral("Ada, ") + (asli.trimmed().toInt() == 1 ? QStringLiteral("ASLI") : QStringLiteral("COPY"));
}

// Fills the receipt's text fields, keyed by field name, from one document row. Columns absent from
// the row read as empty strings, so a missing paper prints as "Tidak" rather than failing.
QHash<QString, QString> ReceiptPaperLines(const QVariantMap& row, const std::function<QString(const QDate&)>& longDate)
{
    auto v = [&row](const char* name) { return row.value(QString::fromLatin1(name)).toString(); };
    // Relies on paired column names: "imb" is looked up together with "asli_imb". A further paper
    // needs both columns in the row.
    auto mark = [&](const char* paper) {
        const QString p = QString::fromLatin1(paper);
        return DocumentMark(v(paper), row.value(QStringLiteral("asli_") + p).toString());
    };
    // The additions after a mark only where the paper is there.
    auto withDetail = [&](const char* paper, const QString& detail) {
        const QString m = mark(paper);
        // The comparison depends on the exact word DocumentMark returns for an absent paper;
        // changing it there alone would print details behind absent papers.
        return m == u"Tidak" ? m : m + detail;
    };
    QHash<QString, QString> p;
    p[QStringLiteral("cBlanko")] = mark("blanko");
    p[QStringLiteral("cFaktur")] = withDetail("faktur_pemilik", QStringLiteral(" No. ") + v("no_faktur"));
    p[QStringLiteral("cKwitansi")] = mark("kwitansi_jb");
    const QString vehicle = v("kd_jenis").left(2);
    // Route permits concern just these three vehicle codes, judged by the first two letters of
    // kd_jenis. For other vehicles both the label and the line are set to empty text, so the
    // receipt shows neither.
    const bool route = vehicle == u"AK" || vehicle == u"MC" || vehicle == u"OT";
    p[QStringLiteral("cLabelSK")] = route ? QStringLiteral("SK Trayek") : QString();
    if (!route)
        p[QStringLiteral("cTrayek")] = QString();
    else if (v("sk_trayek").trimmed() != u"Y")
        p[QStringLiteral("cTrayek")] = QStringLiteral(": Tidak");
    else
        p[QStringLiteral("cTrayek")] = QStringLiteral(": Ada, ") + (v("asli_sk_trayek").trimmed().toInt() == 1 ? QStringLiteral("ASLI") : QStringLiteral("COPY"))
            + QStringLiteral(" No. ") + v("no_sk_trayek").trimmed() + QStringLiteral(", Tgl. : ") + v("tgl_expired_sk_trayek").trimmed();
    p[QStringLiteral("cSHT")] = withDetail("sht", QStringLiteral(" No. ") + v("no_sht") + QStringLiteral(", Kota ") + v("sht_kota")
                                                      + QStringLiteral(", Prop. ") + v("sht_propinsi"));
    p[QStringLiteral("cIMB")] = withDetail("imb", QStringLiteral(" No. ") + v("no_imb"));
    p[QStringLiteral("cSPPT")] = withDetail("sppt", QStringLiteral(" No. ") + v("no_sppt") + QStringLiteral(", Tahun ") + v("sppt_tahun"));
    p[QStringLiteral("cSTTS")] = withDetail("stts", QStringLiteral(" Tahun ") + v("stts_tahun"));
    p[QStringLiteral("cSSB")] = withDetail("ssb", QStringLiteral(" Atas Nama ") + v("ssb_atas_nama"));
    p[QStringLiteral("cSKMHT")] = mark("skmht");
    p[QStringLiteral("cDenah")] = mark("gambar_denah");
    p[QStringLiteral("cRoya")] = mark("surat_roya");
    const QString shm = v("no_shm").trimmed(), shgb = v("no_shgb").trimmed();
    // Without an SHM or SHGB number the deed itself is the main document. It then fills the first
    // label and number, and the second AJB pair below stays empty so that it is not printed twice.
    const bool deedOnly = shm.isEmpty() && shgb.isEmpty();
    p[QStringLiteral("cLabelSertifikat")] = !shm.isEmpty() ? QStringLiteral("SHM") : !shgb.isEmpty() ? QStringLiteral("SHGB") : QStringLiteral("AJB");
    // Follows the same order as the label above, so that label and number belong together. With
    // shgb "55" the text is "55, Tgl Exp." and the expiry date. longDate receives an invalid date
    // when the column holds none, so it has to cope with that.
    p[QStringLiteral("cLabelNoSertifikat")] = !shm.isEmpty() ? v("no_shm")
        : !shgb.isEmpty() ? v("no_shgb") + QStringLiteral(", Tgl Exp.") + longDate(row.value(QStringLiteral("tgl_jt_shgb")).toDate())
                          : v("no_ajb");
    p[QStringLiteral("cLabel2Sertifikat")] = deedOnly ? QString() : QStringLiteral("AJB");
    // The condition covers the whole concatenation, so the leading ": " also disappears for a
    // deed-only document. Otherwise the line reads ": Tidak", or ": Ada, ASLI" followed by number
    // and date.
    p[QStringLiteral("cAJB")] = deedOnly ? QString()
                                         : QStringLiteral(": ")
            + withDetail("ajb", QStringLiteral(" No. ") + v("no_ajb") + QStringLiteral(", Tgl : ")
                                    + longDate(row.value(QStringLiteral("tgl_ajb")).toDate()));
    return p;
}

}  // namespace collateral::rules
