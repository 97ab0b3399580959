/*
 * Saves a collateral package, new or corrected, from three per-user working tables. These are
 * created first, filled from the stored package where there is one, and dropped at the end. At a
 * save the rows are read back, the rules turn them into a list of SQL statements, and a SaveAction
 * runs that script. Numbers and ids are drawn beforehand and handed in, so the save functions draw
 * none themselves. The WorkingTables names are the shared state: an empty name means there is no
 * table to drop.
 */
#include "collateral/PackageStore.h"

#include "collateral/CollateralStore.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

namespace collateral {

namespace {

// Initialised by position, so the order must stay that of rules::ScriptTables. Of the working
// tables only the documents are named to the rules; the SLIK and APOLO data reach them as a single
// row each.
rules::ScriptTables scriptTables(const WorkingTables& w) { return {DbAcc, DbName, w.documents}; }

// Gives the first row as column name to value, or an empty map when the query finds nothing. A
// failing query throws.
QVariantMap firstRow(const QString& sql)
{
    zdb::SqlQuery q(MainConnection(), sql);
    q.openOrThrow();
    QVariantMap row;
    if (q.isEmpty())
        return row;
    for (int c = 0; c < q.fieldCount(); ++c)
        row.insert(q.fieldName(c), q.value(0, c));
    return row;
}

// The rules build SQL text without binding, so they are handed the quoting function to use on
// values.
const rules::Quote kQuote = [](const QString& text) { return QuotedStr(text); };

}  // namespace

// The order by id matters: ids are drawn from one read of the rows and used with a later read at
// the save, and a fixed order lets the two lists line up.
std::vector<rules::WorkingDocument> ReadWorkingDocuments(const WorkingTables& w)
{
    zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT id, no_reff, jenis, agunan_id, kode_kantor, jenis_agunan_detail, "
                                                     "tgl_register, kd_jenis FROM %1 ORDER BY id")
                                          .arg(w.documents));
    q.openOrThrow();
    std::vector<rules::WorkingDocument> rows;
    for (q.first(); !q.eof(); q.next()) {
        rules::WorkingDocument d;
        d.id = q.int64(QStringLiteral("id"));
        d.no_reff = q.text(QStringLiteral("no_reff"));
        d.jenis = q.text(QStringLiteral("jenis"));
        d.agunan_id = q.text(QStringLiteral("agunan_id"));
        d.kode_kantor = q.text(QStringLiteral("kode_kantor"));
        d.jenis_agunan_detail = q.text(QStringLiteral("jenis_agunan_detail"));
        d.tgl_register = q.date(QStringLiteral("tgl_register"));
        d.kd_jenis = q.text(QStringLiteral("kd_jenis"));
        rows.push_back(d);
    }
    return rows;
}

QVariantMap FirstSlikRow(const WorkingTables& w)
{
    return firstRow(QStringLiteral("SELECT * FROM %1 ORDER BY kode_register_agunan LIMIT 1").arg(w.slik));
}

QVariantMap FirstApoloRow(const WorkingTables& w)
{
    return firstRow(QStringLiteral("SELECT * FROM %1 ORDER BY no_agunan LIMIT 1").arg(w.apolo));
}

// Registration and correction both take the verification state from here, so the setting is
// interpreted in one place.
QString NewPackageVerification()
{
    return rules::InitialVerification(GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_VERIFIKASI_DATA_AGUNAN"), QString()));
}

namespace {

// One collateral id per document, each drawn on its own: two documents of
// one save, and two workstations saving at once, never share one.
QStringList drawIds(const std::vector<rules::WorkingDocument>& docs)
{
    QStringList ids;
    // A document without a valid register date is numbered under the system date.
    for (const rules::WorkingDocument& d : docs)
        ids << NextAgunanId(d.kode_kantor, d.jenis_agunan_detail, d.tgl_register.isValid() ? d.tgl_register : SystemDate);
    return ids;
}

}  // namespace

DrawnNumbers DrawRegistrationNumbers(const QString& office, const std::vector<rules::WorkingDocument>& rows)
{
    DrawnNumbers n;
    n.nomor = NextCustodyNumber(QStringLiteral("ASSET_IN"), office);
    // Ids are drawn only for documents of the kind that the rows as a whole are found to have;
    // rows of another kind get none. The list follows the order of the rows.
    n.agunanIds = drawIds(rules::DocumentsOfKind(rows, rules::KindOfRows(rows).jenis_jaminan));
    return n;
}

// Draws ids just for the documents added since the package was opened; the others get no new one.
// A package of three documents with one of them new yields a list of one id.
QStringList DrawCorrectionIds(const QString& packageNoReff, const std::vector<rules::WorkingDocument>& rows)
{
    std::vector<rules::WorkingDocument> added;
    for (const rules::WorkingDocument& d : rules::DocumentsOfKind(rows, rules::KindOfRows(rows).jenis_jaminan))
        if (rules::IsNewDocument(d, packageNoReff))
            added.push_back(d);
    return drawIds(added);
}

SaveOutcome RegisterPackage(SaveAction& action, rules::PackageHeader& h, const WorkingTables& w, const DrawnNumbers& drawn)
{
    // A save still pending is resumed before anything is read or built, so on this path the
    // header, the tables and the drawn numbers passed in are ignored.
    if (action.pending())
        return action.resume();
    // The package number doubles as its reference. Both are set in the caller's header before the
    // script runs, so they stay there even when the save does not succeed.
    h.nomor = drawn.nomor;
    h.no_reff = drawn.nomor;
    const auto rows = ReadWorkingDocuments(w);
    QStringList script = NewScript();
    script << rules::RegistrationStatements(scriptTables(w), h, rows, drawn.agunanIds, NewPackageVerification(), FirstSlikRow(w),
                                            FirstApoloRow(w), kQuote);
    // The server's reason (a title number another package holds) before
    // the question whether to try again.
    SaveOptions options;
    options.errorFirst = true;
    return action.run(script, options);
}

SaveOutcome CorrectPackage(SaveAction& action, const rules::OpenedPackage& opened, const rules::PackageHeader& h,
                           const WorkingTables& w, const QStringList& newIds, bool reprintApproved)
{
    // As in a registration, a pending save is taken up again and no second script is built from
    // the current rows.
    if (action.pending())
        return action.resume();
    const auto rows = ReadWorkingDocuments(w);
    QStringList script = NewScript();
    // Unlike a registration, this passes the package as it was opened next to the new header, and
    // the header is not changed here. newIds must come from DrawCorrectionIds on the same rows.
    script << rules::CorrectionStatements(scriptTables(w), opened, h, rows, newIds, NewPackageVerification(), FirstSlikRow(w),
                                          FirstApoloRow(w), reprintApproved, kQuote);
    SaveOptions options;
    options.errorFirst = true;
    return action.run(script, options);
}

bool CreateWorkingTables(WorkingTables& w)
{
    w.documents = PerUserTableName(QStringLiteral("MyTAD"));
    w.slik = PerUserTableName(QStringLiteral("MyTADSLIK"));
    w.apolo = PerUserTableName(QStringLiteral("MyTADAPOLO"));
    // Used by the SLIK and APOLO definitions only. The documents table is made with LIKE and takes
    // its engine and character set from the table it copies.
    const QString options = QStringLiteral(" ENGINE=InnoDB DEFAULT CHARSET=utf8mb4");
    // Each entry points at the name inside w, so the loop below can clear it there. The order of
    // the entries is the order of creation, on which the clean-up after a failure relies.
    const struct {
        QString* name;
        QString definition;
        const char* failure;
    } tables[] = {
        {&w.documents, QStringLiteral("LIKE %1.jaminan_dokument").arg(DbName), "Pembuatan table temp Asset Dokumen gagal !"},
        {&w.slik,
         QStringLiteral(
             "(`flag_detail` char(1) NOT NULL DEFAULT 'D', `kode_register_agunan` varchar(20) NOT NULL, `no_rekening` "
             "varchar(25) NOT NULL, `cif` varchar(20) NOT NULL, `kode_jenis_segment_fasilitas` char(3) NOT NULL, "
             "`kode_status_agunan` char(1) NOT NULL, `kode_jenis_agunan` char(20) NOT NULL, `peringkat_agunan` varchar(6), "
             "`kode_lembaga_pemeringkat` char(3), `kode_jenis_pengikatan` char(3), `tanggal_pengikatan` date, "
             "`nama_pemilik_agunan` varchar(150) NOT NULL, `bukti_kepemilikan` varchar(150) NOT NULL, `alamat_agunan` "
             "varchar(300) NOT NULL, `kode_kab_kota` char(4) NOT NULL, `nilai_agunan` decimal(15,0), "
             "`nilai_agunan_menurut_ljk` decimal(15,0), `tanggal_penilaian_ljk` date, `nilai_agunan_penilai_independen` "
             "decimal(15,0), `nama_penilai_independen` varchar(150), `tanggal_penilaian_independen` date, `status_paripasu` "
             "char(1) NOT NULL, `prosentase_paripasu` decimal(6,0), `status_kredit_join` char(1) NOT NULL, `diasuransikan` "
             "char(1), `keterangan` varchar(300), `kode_kantor_cabang` char(3) NOT NULL, `operasi_data` char(1) NOT NULL, "
             "PRIMARY KEY (`kode_register_agunan`, `no_rekening`, `cif`))")
             + options,
         "Pembuatan table temp Asset Dokumen SLIK gagal !"},
        {&w.apolo,
         QStringLiteral("(`sandi_kantor` char(3) NOT NULL, `no_agunan` varchar(30) NOT NULL, `no_rekening` varchar(25) NOT NULL, "
                        "`jenis_agunan` char(3) NOT NULL, `alamat_agunan` varchar(150) NOT NULL, `nilai_diagunkan` "
                        "decimal(15,2) NOT NULL DEFAULT '0.00', `nilai_agunan_nominal` decimal(15,2) NOT NULL DEFAULT '0.00', "
                        "`nilai_agunan_penilai` char(1) NOT NULL, `nilai_agunan_tgl_penilaian` date NOT NULL, "
                        "`nilai_diperhitungkan_likuid` decimal(15,2) DEFAULT '0.00', `nilai_diperhitungkan_nonlikuid` "
                        "decimal(15,2) DEFAULT '0.00', PRIMARY KEY (`no_agunan`, `no_rekening`))")
             + options,
         "Pembuatan table temp Asset Dokumen APOLO gagal !"},
    };
    for (const auto& t : tables) {
        // A table left from an earlier session under the same name would make the CREATE fail, so
        // it goes first.
        RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + *t.name);
        if (!RunSQL(QStringLiteral("CREATE TABLE %1 %2").arg(*t.name, t.definition))) {
            ShowMsg(2, QString::fromLatin1(t.failure));
            // The tables not made are not dropped at the close either.
            for (const auto& rest : tables)
                if (rest.name == t.name || &rest > &t)
                    rest.name->clear();
            // If the SLIK table fails, its name and the APOLO name are now empty while the
            // documents name remains, so DropWorkingTables removes just the one table that exists.
            return false;
        }
    }
    return true;
}

bool FillWorkingTables(const WorkingTables& w, const QString& noReff, const QString& agunanId, const QString& account,
                       const QStringList& kinds)
{
    // Stays empty when no kinds are given, and then all documents of the package are copied. The
    // filter applies to the documents alone; SLIK and APOLO rows are chosen by collateral id and
    // account.
    QString only;
    if (!kinds.isEmpty()) {
        QStringList quoted;
        for (const QString& k : kinds)
            quoted << QuotedStr(k);
        only = QStringLiteral(" AND jenis IN (") + quoted.join(u',') + u')';
    }
    // The inserts name no target columns, so values land by position. The SLIK and APOLO select
    // lists must keep the column order of CreateWorkingTables, and both jaminan_dokument tables
    // must agree in theirs. Each arg call replaces its markers in one pass, so a percent sign
    // within a value is not taken for a marker.
    const QString copies[] = {
        QStringLiteral("INSERT INTO %1 SELECT * FROM %2.jaminan_dokument WHERE no_reff=%3%4").arg(w.documents, DbAcc, QuotedStr(noReff), only),
        QStringLiteral("INSERT INTO %1 SELECT flag_detail, kode_register_agunan, no_rekening, cif, kode_jenis_segment_fasilitas, "
                       "kode_status_agunan, kode_jenis_agunan, peringkat_agunan, kode_lembaga_pemeringkat, kode_jenis_pengikatan, "
                       "tanggal_pengikatan, nama_pemilik_agunan, bukti_kepemilikan, alamat_agunan, kode_kab_kota, nilai_agunan, "
                       "nilai_agunan_menurut_ljk, tanggal_penilaian_ljk, nilai_agunan_penilai_independen, nama_penilai_independen, "
                       "tanggal_penilaian_independen, status_paripasu, prosentase_paripasu, status_kredit_join, diasuransikan, "
                       "keterangan, kode_kantor_cabang, operasi_data FROM %2.slik_agunan WHERE kode_register_agunan=%3 AND "
                       "no_rekening=%4")
            .arg(w.slik, DbAcc, QuotedStr(agunanId), QuotedStr(account)),
        QStringLiteral("INSERT INTO %1 SELECT sandi_kantor, no_agunan, no_rekening, jenis_agunan, alamat_agunan, nilai_diagunkan, "
                       "nilai_agunan_nominal, nilai_agunan_penilai, nilai_agunan_tgl_penilaian, nilai_diperhitungkan_likuid, "
                       "nilai_diperhitungkan_nonlikuid FROM %2.apolo_f0601_agunan WHERE no_agunan=%3 AND no_rekening=%4")
            .arg(w.apolo, DbAcc, QuotedStr(agunanId), QuotedStr(account)),
    };
    // Stops at the first copy that fails and leaves the rows already copied in place. Nothing is
    // emptied beforehand, so the tables should be freshly created: the same SLIK row copied twice
    // would break its primary key.
    for (const QString& copy : copies)
        if (!RunSQL(copy))
            return false;
    return true;
}

void DropWorkingTables(WorkingTables& w)
{
    // Skips names that are empty, either never created or already dropped. Clearing the name after
    // the drop makes a second call harmless.
    for (QString* name : {&w.documents, &w.slik, &w.apolo})
        if (!name->isEmpty()) {
            RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + *name);
            name->clear();
        }
}

}  // namespace collateral
