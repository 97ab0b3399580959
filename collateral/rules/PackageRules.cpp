/*
 * Turns a package's header and working rows into the SQL text that registers or corrects it, and
 * decides beforehand whether a correction may change it. The functions only return values and
 * text; running the script is left to the caller, and the only shared state is the constant column
 * lists. A registration, and a correction of a "MASUK" or "WAITING" package, settle the package
 * kind from the rows, keep the documents of that kind and write for each one a document statement
 * followed by its regulator rows. New collateral ids are taken by position, so they must be
 * counted with NewIdsNeeded from the same rows. Statement order matters: a correction locks the
 * header first, and the unique number check follows the document writes.
 */
#include "collateral/rules/PackageRules.h"

namespace collateral::rules {

namespace {

// The setting must equal this text exactly, apart from surrounding blanks; the comparison in
// CorrectionGuards is case-sensitive.
const QString kManual = QStringLiteral("MANUAL");

// The stored columns of a document, in table order, from the entry number
// to the loan account (the row id and the storage place are the table's).
const char* const kDocumentColumns[] = {
    "no_reff", "jenis", "jenis_agunan_detail", "nomor_bpkb", "nama_bpkb", "alamat_bpkb", "kota_bpkb", "kelurahan_bpkb",
    "kecamatan_bpkb", "kode_pos_bpkb", "propinsi_bpkb", "kd_merk_old", "kd_merk", "kd_type", "kd_jenis", "no_rangka", "no_mesin",
    "warna", "tahun", "no_polisi", "no_stnk", "silinder", "asli_blanko", "asli_faktur_pemilik", "asli_kwitansi_jb",
    "asli_sk_trayek", "blanko", "faktur_pemilik", "kwitansi_jb", "sk_trayek", "no_faktur", "no_sk_trayek",
    "tgl_expired_sk_trayek", "tgl_expired_pajak", "tgl_expired_stnk", "no_shm", "no_shgb", "tgl_sertifikat", "tgl_jt_shgb",
    "no_surat_ukur", "luas_tanah", "nama_pemilik_sertifikat", "alamat_sertifikat", "kelurahan_sertifikat",
    "kecamatan_sertifikat", "kota_sertifikat", "propinsi_sertifikat", "kode_pos_sertifikat", "ajb", "no_ajb", "tgl_ajb",
    "no_kohir", "no_persil", "pl_bangunan", "batas_tanah", "nama_ppat", "ikatan_agunan_detail", "persen_dijaminkan_detail",
    "nilai_taksasi_detail", "nilai_njop_detail", "nilai_pasar_detail", "nilai_apht_detail", "asli_ajb", "asli_imb",
    "asli_sppt", "asli_skmht", "asli_gambar_denah", "asli_surat_roya", "asli_sht", "asli_stts", "asli_ssb", "imb", "no_imb",
    "sppt", "no_sppt", "sppt_tahun", "skmht", "gambar_denah", "surat_roya", "sht", "no_sht", "sht_propinsi", "sht_kota",
    "stts", "stts_tahun", "ssb", "ssb_atas_nama", "lain_lain", "inc_bpkb", "keterangan", "no_pinjam", "agunan_id",
    "verifikasi", "karat", "berat", "harga_pasar", "harga_taksasi", "no_seri", "jenis_emas", "kode_kantor", "tgl_register",
    "kode_kantor_lokasi_jaminan", "no_rekening_agunan"};

// What a correction writes back of a stored document, per kind (the
// collateral values, offices and the verification flag for every kind).
const char* const kVehicleColumns[] = {
    "nomor_bpkb", "nama_bpkb", "alamat_bpkb", "kota_bpkb", "kelurahan_bpkb", "kecamatan_bpkb", "kode_pos_bpkb", "propinsi_bpkb",
    "kd_merk", "kd_type", "kd_jenis", "no_rangka", "no_mesin", "warna", "tahun", "no_polisi", "no_stnk", "silinder",
    "asli_blanko", "asli_faktur_pemilik", "asli_kwitansi_jb", "asli_sk_trayek", "lain_lain", "blanko", "faktur_pemilik",
    "kwitansi_jb", "sk_trayek", "no_faktur", "no_sk_trayek", "tgl_expired_sk_trayek", "tgl_expired_pajak", "tgl_expired_stnk"};
// tgl_jt_shgb is absent because documentUpdate sets it under a condition of its own; listing it
// here too would assign the column twice in one UPDATE, once without that condition.
const char* const kCertificateColumns[] = {
    "no_shm", "no_shgb", "tgl_sertifikat", "no_surat_ukur", "luas_tanah", "nama_pemilik_sertifikat", "alamat_sertifikat",
    "kelurahan_sertifikat", "kecamatan_sertifikat", "kota_sertifikat", "propinsi_sertifikat", "ajb", "no_ajb", "tgl_ajb", "imb",
    "no_imb", "sppt", "no_sppt", "sppt_tahun", "skmht", "gambar_denah", "surat_roya", "sht", "no_sht", "sht_propinsi",
    "sht_kota", "stts", "stts_tahun", "ssb", "ssb_atas_nama", "no_kohir", "no_persil", "pl_bangunan", "batas_tanah",
    "nama_ppat", "asli_ajb", "asli_imb", "asli_sppt", "asli_skmht", "asli_gambar_denah", "asli_surat_roya", "asli_sht",
    "asli_stts", "asli_ssb", "lain_lain"};
// documentUpdate uses this list for any document that is neither "BPKB" nor "SERTIFIKAT", so
// "LAIN" follows it as well as "EMAS". It is the only update list with keterangan: a correction
// leaves that column of a vehicle title or certificate as stored.
const char* const kGoldColumns[] = {"karat", "berat", "harga_pasar", "harga_taksasi", "no_seri", "jenis_emas", "keterangan"};
// Copied for every kind on top of its own list. The verification flag therefore comes from the
// working row when a stored document is updated, whereas documentInsert writes the flag its caller
// passes.
const char* const kCommonColumns[] = {"agunan_id",          "jenis_agunan_detail", "ikatan_agunan_detail", "persen_dijaminkan_detail",
                                      "nilai_taksasi_detail", "nilai_njop_detail",   "nilai_pasar_detail",   "nilai_apht_detail",
                                      "kode_kantor",        "tgl_register",        "kode_kantor_lokasi_jaminan", "verifikasi"};

// Decides how regulatorValue writes a value and what it falls back to when there is none.
enum class Kind { Text, Number, Date };
struct Column {
    const char* name;
    Kind kind;
};
// Each name is both the table's column and the key looked up in the caller's map. A name that
// differs from the map's key raises no error: the column just gets the fallback of its kind, so
// names and kinds must be kept in step with the working row.
const Column kSlikColumns[] = {
    {"flag_detail", Kind::Text},        {"kode_register_agunan", Kind::Text}, {"no_rekening", Kind::Text},
    {"cif", Kind::Text},                {"kode_jenis_segment_fasilitas", Kind::Text}, {"kode_status_agunan", Kind::Text},
    {"kode_jenis_agunan", Kind::Text},  {"peringkat_agunan", Kind::Text},     {"kode_lembaga_pemeringkat", Kind::Text},
    {"kode_jenis_pengikatan", Kind::Text}, {"tanggal_pengikatan", Kind::Date}, {"nama_pemilik_agunan", Kind::Text},
    {"bukti_kepemilikan", Kind::Text},  {"alamat_agunan", Kind::Text},        {"kode_kab_kota", Kind::Text},
    {"nilai_agunan", Kind::Number},     {"nilai_agunan_menurut_ljk", Kind::Number}, {"tanggal_penilaian_ljk", Kind::Date},
    {"nilai_agunan_penilai_independen", Kind::Number}, {"nama_penilai_independen", Kind::Text},
    {"tanggal_penilaian_independen", Kind::Date}, {"status_paripasu", Kind::Text}, {"prosentase_paripasu", Kind::Number},
    {"status_kredit_join", Kind::Text}, {"diasuransikan", Kind::Text},        {"keterangan", Kind::Text},
    {"kode_kantor_cabang", Kind::Text}, {"operasi_data", Kind::Text}};
// nilai_agunan_penilai is text although its neighbours are amounts, so a missing value is written
// there as empty text and not as 0.
const Column kApoloColumns[] = {
    {"sandi_kantor", Kind::Text},          {"no_agunan", Kind::Text},          {"no_rekening", Kind::Text},
    {"jenis_agunan", Kind::Text},          {"alamat_agunan", Kind::Text},      {"nilai_diagunkan", Kind::Number},
    {"nilai_agunan_nominal", Kind::Number}, {"nilai_agunan_penilai", Kind::Text}, {"nilai_agunan_tgl_penilaian", Kind::Date},
    {"nilai_diperhitungkan_likuid", Kind::Number}, {"nilai_diperhitungkan_nonlikuid", Kind::Number}};

// NULL is returned without quotes, since quoting it would send a word instead of a missing date.
// Header dates thus differ from regulator dates, which fall back to 1899-12-30.
QString headerDate(const QDate& d, const Quote& quote)
{
    return d.isValid() ? quote(d.toString(QStringLiteral("yyyy-MM-dd"))) : QStringLiteral("NULL");
}

// A regulator row's value: an empty row or value writes an empty text, 0
// or the empty date 1899-12-30, as the reporting applications read them.
QString regulatorValue(const QVariant& v, Kind kind, const Quote& quote)
{
    switch (kind) {
    case Kind::Text:
        return quote(v.isNull() ? QString() : v.toString());
    case Kind::Number: {
        const QString text = v.isNull() ? QString() : v.toString().trimmed();
        bool ok = false;
        text.toDouble(&ok);
        return ok ? text : QStringLiteral("0");
    }
    // A null variant, or one that cannot be read as a date, converts to an invalid QDate and so
    // takes the fallback date.
    case Kind::Date: {
        const QDate d = v.toDate();
        return quote(d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("1899-12-30"));
    }
    }
    // Each of the three kinds has returned by now; this only gives the function a result for a
    // value outside the enumeration.
    return QString();
}

// Copies one working row into the target table inside the server through INSERT ... SELECT, so the
// document's other fields never pass through this program. The row id is not among the columns,
// which leaves the new row's id to the target table. If no working row has the given id, the
// SELECT is empty and nothing is inserted.
QString documentInsert(const ScriptTables& t, const QString& target, const WorkingDocument& d, const QString& no_reff,
                       const QString& agunan_id, const QString& verifikasi, const Quote& quote)
{
    QStringList columns, values;
    // Both lists grow in the same pass because SQL pairs them by position. For example
    // `no_reff`,`jenis` is matched by the quoted entry number and then `jenis`, the latter read
    // from the working row.
    for (const char* c : kDocumentColumns) {
        const QString column = QString::fromLatin1(c);
        columns << u'`' + column + u'`';
        if (column == u"no_reff")
            values << quote(no_reff);
        else if (column == u"agunan_id")
            values << quote(agunan_id);
        else if (column == u"verifikasi")
            values << quote(verifikasi);
        else
            values << u'`' + column + u'`';
    }
    // All the texts go into one arg call, which replaces the markers in a single pass. With
    // chained calls, a "%5" inside a quoted value would be taken for a marker.
    return QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %4 FROM %5 WHERE id=%6")
        .arg(t.dbAcc, target, columns.join(u','), values.join(u','), t.documents, QString::number(d.id));
}

// Relies on a stored document having the same id in the working table and in jaminan_dokument, as
// %3 selects both sides. The entry number in the WHERE keeps a row with that id in another package
// untouched; when nothing matches, the statement changes no row and reports no error.
QString documentUpdate(const ScriptTables& t, const WorkingDocument& d, const QString& packageNoReff, const QString& no_rekening,
                       const Quote& quote)
{
    QStringList sets;
    // arg replaces both occurrences of %1, so "warna" becomes aa.`warna`=bb.`warna`, where aa is
    // the stored row and bb the working row.
    auto add = [&sets](const char* c) { sets << QStringLiteral("aa.`%1`=bb.`%1`").arg(QString::fromLatin1(c)); };
    if (d.jenis == u"BPKB")
        for (const char* c : kVehicleColumns)
            add(c);
    else if (d.jenis == u"SERTIFIKAT") {
        for (const char* c : kCertificateColumns)
            add(c);
        // The expiry of a right to build only where there is one.
        sets << QStringLiteral("aa.tgl_jt_shgb=IF(IFNULL(bb.no_shgb,'')<>'', bb.tgl_jt_shgb, aa.tgl_jt_shgb)");
    } else
        for (const char* c : kGoldColumns)
            add(c);
    for (const char* c : kCommonColumns)
        add(c);
    sets << QStringLiteral("aa.no_rekening_agunan=") + quote(no_rekening);
    return QStringLiteral("UPDATE %1.jaminan_dokument aa JOIN %2 bb ON bb.id=%3 SET %4 WHERE aa.id=%3 AND aa.no_reff=%5")
        .arg(t.dbAcc, t.documents, QString::number(d.id), sets.join(u','), quote(packageNoReff));
}

// The regulator rows of one document: vehicle titles and certificates
// always (without a loan account keyed by the collateral id, which then
// stands for the account), gold a SLIK row under a loan account only.
void addRegulatorRows(QStringList& out, const ScriptTables& t, const WorkingDocument& d, const QString& agunan_id,
                      QString& no_rekening, const QVariantMap& slik, const QVariantMap& apolo, const Quote& quote)
{
    // The collateral id is part of the key of both regulator rows, so a document with a blank one
    // gets neither.
    if (agunan_id.trimmed().isEmpty())
        return;
    // Gold never gets an APOLO row, and without a loan account it gets no SLIK row either.
    if (d.jenis == u"EMAS") {
        if (!no_rekening.trimmed().isEmpty())
            out << SlikStatement(t, slik, agunan_id, no_rekening, quote);
        return;
    }
    if (no_rekening.trimmed().isEmpty())
        no_rekening = agunan_id;
    out << SlikStatement(t, slik, agunan_id, no_rekening, quote) << ApoloStatement(t, apolo, agunan_id, no_rekening, quote);
}

}  // namespace

// The checks are independent and do not stop at the first hit, so one package can collect several
// warnings, in the order of the checks below.
CorrectionAccess CorrectionGuards(const CorrectionContext& c)
{
    CorrectionAccess a;
    // loanLive counts only together with an account number; with a blank account it is ignored.
    if (!c.no_rekening.trimmed().isEmpty() && c.loanLive) {
        a.readOnly = true;
        a.warnings << QStringLiteral("Maaf, Data sudah masuk ke BO Kredit (") + c.no_rekening
                + QStringLiteral(") dan sudah Go-Live, data tidak dapat dirubah !");
    }
    // Both offices must differ from the user's for the lock to apply. A user of the vault office
    // may correct a package of another office, and the package's own office may correct one that
    // is kept elsewhere.
    if (!c.admin && !c.viewCaption && c.kode_kantor.trimmed() != c.loginOffice.trimmed()
        && c.kode_kantor_lokasi_jaminan.trimmed() != c.loginOffice.trimmed()) {
        a.readOnly = true;
        a.warnings << QStringLiteral("Maaf, anda tidak dapat merubah data dari kantor lain...!, Modus diubah menjadi View Only...!");
    }
    // Both conditions are needed: a package with verifikasi "1" stays open to correction under any
    // setting other than "MANUAL".
    if (c.verifikasi.trimmed() == u"1" && c.settingVerifikasi.trimmed() == kManual) {
        a.readOnly = true;
        a.warnings << QStringLiteral("Maaf, Data sudah diverifikasi, tidak dapat dikoreksi !");
    }
    if (c.viewCaption)
        a.readOnly = true;
    // Set from the stored status alone. A "WAITING" package can have this flag and readOnly both
    // true, so a caller has to look at both.
    a.statusEditable = c.status.trimmed() == u"WAITING";
    return a;
}

// Keeps the order of the rows, on which the pairing of new collateral ids with documents rests.
// The kind is compared exactly, without trimming.
std::vector<WorkingDocument> DocumentsOfKind(const std::vector<WorkingDocument>& rows, const QString& kind)
{
    std::vector<WorkingDocument> out;
    for (const WorkingDocument& d : rows)
        if (d.jenis == kind)
            out.push_back(d);
    return out;
}

// The tallies are not exclusive: one row can raise several of them. Two "BPKB" rows with kd_jenis
// "MT" and blank give bpkb 2, motorcycle 1 and noVehicleKind 1; PackageKind draws the kind and
// wheel code from these counts.
PackageKindResult KindOfRows(const std::vector<WorkingDocument>& rows)
{
    DocumentCounts counts;
    for (const WorkingDocument& d : rows) {
        if (d.jenis == u"EMAS")
            ++counts.emas;
        if (d.jenis == u"BPKB")
            ++counts.bpkb;
        if (d.kd_jenis.trimmed() == u"MT")
            ++counts.motorcycle;
        // Counted whatever the document is, so a certificate or gold row with a blank kd_jenis
        // adds to it too.
        if (d.kd_jenis.trimmed().isEmpty())
            ++counts.noVehicleKind;
    }
    return PackageKind(counts);
}

// Blanks around either number are ignored; without that, a padded entry number would make a stored
// document look new and insert it a second time.
bool IsNewDocument(const WorkingDocument& d, const QString& packageNoReff)
{
    return d.no_reff.trimmed() != packageNoReff.trimmed();
}

// Writes insert and update as one statement, so the caller need not know whether the row exists.
// The id and account come from the arguments, and values under those two names in the map are
// ignored.
QString SlikStatement(const ScriptTables& t, const QVariantMap& slik, const QString& agunan_id, const QString& no_rekening,
                      const Quote& quote)
{
    QStringList columns, values, updates;
    for (const Column& c : kSlikColumns) {
        const QString name = QString::fromLatin1(c.name);
        columns << u'`' + name + u'`';
        if (name == u"kode_register_agunan")
            values << quote(agunan_id);
        else if (name == u"no_rekening")
            values << quote(no_rekening);
        else
            values << regulatorValue(slik.value(name), c.kind, quote);
        // These four columns identify the row, so an existing row keeps them and takes over the
        // rest. VALUES(x) stands for the value the INSERT part offered for x, which saves writing
        // each value twice.
        if (name != u"kode_register_agunan" && name != u"no_rekening" && name != u"cif" && name != u"operasi_data")
            updates << QStringLiteral("`%1`=VALUES(`%1`)").arg(name);
    }
    return QStringLiteral("INSERT INTO %1.`slik_agunan` (%2) VALUES (%3) ON DUPLICATE KEY UPDATE %4")
        .arg(t.dbName, columns.join(u','), values.join(u','), updates.join(u','));
}

// Same insert-or-update idea as SlikStatement, in the INSERT ... SET form. Each value is computed
// once and its text is used in both parts, so an inserted row and an updated one get the same
// content.
QString ApoloStatement(const ScriptTables& t, const QVariantMap& apolo, const QString& agunan_id, const QString& no_rekening,
                       const Quote& quote)
{
    QStringList sets, updates;
    for (const Column& c : kApoloColumns) {
        const QString name = QString::fromLatin1(c.name);
        QString v;
        if (name == u"no_agunan")
            v = quote(agunan_id);
        else if (name == u"no_rekening")
            v = quote(no_rekening);
        else
            v = regulatorValue(apolo.value(name), c.kind, quote);
        sets << QStringLiteral("`%1`=%2").arg(name, v);
        if (name != u"no_agunan")
            updates << QStringLiteral("`%1`=%2").arg(name, v);
    }
    return QStringLiteral("INSERT INTO %1.apolo_f0601_agunan SET %2 ON DUPLICATE KEY UPDATE %3")
        .arg(t.dbName, sets.join(u','), updates.join(u','));
}

// The SELECT has no WHERE: each row of the working table becomes a lent copy, whatever its kind.
// The table must therefore hold just the documents of this lending when the script runs.
QString LentCopiesStatement(const ScriptTables& t, const QString& no_pinjam, const Quote& quote)
{
    QStringList columns, values;
    for (const char* c : kDocumentColumns) {
        const QString column = QString::fromLatin1(c);
        columns << u'`' + column + u'`';
        // Only the lending number is replaced; the other columns are read from the working row
        // under their own names.
        values << (column == u"no_pinjam" ? quote(no_pinjam) : u'`' + column + u'`');
    }
    return QStringLiteral("INSERT INTO %1.jaminan_pinjam (%2) SELECT %3 FROM %4")
        .arg(t.dbAcc, columns.join(u','), values.join(u','), t.documents);
}

// Applies the same kind filter and the same new-or-stored test as the script builders, and must
// change together with them. With three documents of the package's kind, one of them numbered
// "NEW", a correction needs 1 id and a registration needs 3.
int NewIdsNeeded(const std::vector<WorkingDocument>& rows, const QString& packageNoReff, bool registration)
{
    int n = 0;
    for (const WorkingDocument& d : DocumentsOfKind(rows, KindOfRows(rows).jenis_jaminan))
        if (registration || IsNewDocument(d, packageNoReff))
            ++n;
    return n;
}

// Every statement of a script ends with ";": the script goes to the
// server as one text.
QStringList Terminated(QStringList statements)
{
    // The list was passed by value, so the semicolons go onto a copy and the caller's list stays
    // as it was.
    for (QString& s : statements)
        s += u';';
    return statements;
}

QString UniqueNumberStatement(const ScriptTables& t, const QString& no_reff, const Quote& quote)
{
    return QStringLiteral("CALL %1.sp_aset_dokumen_nomor_unik(%2)").arg(t.dbName, quote(no_reff));
}

QStringList RegistrationStatements(const ScriptTables& t, const PackageHeader& h, const std::vector<WorkingDocument>& rows,
                                   const QStringList& newIds, const QString& verifikasi, const QVariantMap& slik,
                                   const QVariantMap& apolo, const Quote& quote)
{
    // Settled once from all the rows, so the header's kind and the choice of documents below
    // cannot disagree.
    const PackageKindResult kind = KindOfRows(rows);
    QStringList out;
    // %3 stands twice, giving nomor and no_reff the same number; h.no_reff is not read in a
    // registration. %2 is the schema name again, this time quoted, because get_auto_next_id takes
    // it as a text argument.
    out << QStringLiteral("INSERT INTO %1.jaminan_header (id, nomor, no_reff, tgl, nama, alamat, kota, jenis_jaminan, roda_kendaraan, "
                          "`status`, ket, kode_kantor, no_rekening, tgl_realisasi, verifikasi, user_register) VALUES "
                          "(%1.get_auto_next_id(%2, 'jaminan_header'), %3, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, "
                          "%15, %16)")
               .arg(t.dbAcc, quote(t.dbAcc), quote(h.nomor), headerDate(h.tgl, quote), quote(h.nama), quote(h.alamat),
                    quote(h.kota), quote(kind.jenis_jaminan), QString::number(kind.roda_kendaraan),
                    quote(h.status), quote(h.ket), quote(h.kode_kantor), quote(h.no_rekening), headerDate(h.tgl_realisasi, quote),
                    quote(verifikasi), quote(h.user));
    QString account = h.no_rekening;
    int next = 0;
    for (const WorkingDocument& d : DocumentsOfKind(rows, kind.jenis_jaminan)) {
        // value() returns an empty text past the end of the list instead of failing. The document
        // would then be stored with an empty collateral id and without regulator rows, so newIds
        // must hold at least as many ids as NewIdsNeeded returns.
        const QString id = newIds.value(next++);
        out << documentInsert(t, QStringLiteral("jaminan_dokument"), d, h.nomor, id, verifikasi, quote);
        addRegulatorRows(out, t, d, id, account, slik, apolo, quote);
    }
    // The call carries only the entry number, so it has to follow the inserts for the package's
    // own documents to be there to compare.
    out << UniqueNumberStatement(t, h.nomor, quote);
    return Terminated(out);
}

// Passes what was seen on opening, not what the dialog now holds; the new values would not show
// whether someone else had changed the package in between. The two flags go as plain 1 or 0.
QString CorrectionLockStatement(const ScriptTables& t, const OpenedPackage& o, const Quote& quote)
{
    return QStringLiteral("CALL %1.sp_aset_dokumen_kunci(%2, %3, %4, %5, %6, %7)")
        .arg(t.dbName, QString::number(o.id), quote(o.status.trimmed()), quote(o.nomor), quote(o.verifikasi.trimmed()),
             o.printed ? QStringLiteral("1") : QStringLiteral("0"), o.manualVerification ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList CorrectionStatements(const ScriptTables& t, const OpenedPackage& o, const PackageHeader& h,
                                 const std::vector<WorkingDocument>& rows, const QStringList& newIds, const QString& verifikasi,
                                 const QVariantMap& slik, const QVariantMap& apolo, bool reprintApproved, const Quote& quote)
{
    // The lock leads the script so that the header is held before the first change is made.
    QStringList out{CorrectionLockStatement(t, o, quote)};
    // The status at opening picks the branch, not the one chosen in the dialog: a package opened
    // as "WAITING" and set to "MASUK" still takes the first branch, which is also the only one
    // that writes h.status.
    const QString state = o.status.trimmed();
    const QString header = QStringLiteral("%1.jaminan_header").arg(t.dbAcc);
    // Joined to each header UPDATE with +, which binds tighter than <<, so it becomes part of the
    // same list entry. An UPDATE without it would change every header in the table.
    const QString where = QStringLiteral(" WHERE id=") + QString::number(o.id);
    if (state == u"MASUK" || state == u"WAITING") {
        const PackageKindResult kind = KindOfRows(rows);
        // The package number, entry number, entry date and office are not in this list, so a
        // correction leaves them as they were registered.
        out << QStringLiteral("UPDATE %1 SET nama=%2, alamat=%3, kota=%4, jenis_jaminan=%5, roda_kendaraan=%6, ket=%7, no_rekening=%8, "
                              "tgl_realisasi=%9, tgl_rencana_kembali=%10, jenis_pengurusan=%11, `status`=%12, user_koreksi=%13")
                   .arg(header, quote(h.nama), quote(h.alamat), quote(h.kota), quote(kind.jenis_jaminan),
                        QString::number(kind.roda_kendaraan), quote(h.ket), quote(h.no_rekening), headerDate(h.tgl_realisasi, quote),
                        headerDate(h.tgl_rencana_kembali, quote), quote(h.jenis_pengurusan), quote(h.status), quote(h.user))
                + where;
        QString account = h.no_rekening;
        int next = 0;
        // next advances only for new documents. With rows stored, new, stored, new and newIds A
        // and B, the second row gets A and the fourth gets B.
        for (const WorkingDocument& d : DocumentsOfKind(rows, kind.jenis_jaminan)) {
            if (IsNewDocument(d, h.no_reff)) {
                // Added in the dialog: stored as a registration stores it,
                // under a collateral id of its own, which its regulator rows
                // carry too.
                const QString id = newIds.value(next++);
                out << documentInsert(t, QStringLiteral("jaminan_dokument"), d, h.no_reff, id, verifikasi, quote);
                addRegulatorRows(out, t, d, id, account, slik, apolo, quote);
            } else {
                out << documentUpdate(t, d, h.no_reff, account, quote);
                // The stored document keeps the collateral id of its working row, the same one
                // documentUpdate copies, so the document and its regulator rows stay under one id.
                addRegulatorRows(out, t, d, d.agunan_id, account, slik, apolo, quote);
            }
        }
        out << UniqueNumberStatement(t, h.no_reff, quote);
    } else if (state == u"KELUAR") {
        // Only the note and the correcting user are written; other fields altered in the dialog
        // have no effect in this state.
        out << QStringLiteral("UPDATE %1 SET ket=%2, user_koreksi=%3").arg(header, quote(h.ket), quote(h.user)) + where;
    } else if (state == u"PINJAM") {
        out << QStringLiteral("UPDATE %1 SET nama=%2, alamat=%3, kota=%4, ket=%5, tgl_rencana_kembali=%6, jenis_pengurusan=%7, "
                              "user_koreksi=%8")
                       .arg(header, quote(h.nama), quote(h.alamat), quote(h.kota), quote(h.ket),
                            headerDate(h.tgl_rencana_kembali, quote), quote(h.jenis_pengurusan), quote(h.user))
                + where;
        // The old copies must go before the new ones are inserted, or the lending would hold each
        // document twice. In this state the number the package was opened with serves as the
        // lending number.
        out << QStringLiteral("DELETE FROM %1.jaminan_pinjam WHERE no_reff=%2 AND no_pinjam=%3")
                   .arg(t.dbAcc, quote(h.no_reff), quote(o.nomor));
        out << LentCopiesStatement(t, o.nomor, quote);
        // Each document takes back its own location and values: the lent
        // copies are matched to the documents by collateral id (a lent
        // copy's row id is the lending table's own).
        QStringList sets, differs;
        // One list of names feeds both the assignments and the difference test, so a column added
        // here is covered by both.
        for (const char* c : {"kode_kantor_lokasi_jaminan", "jenis_agunan_detail", "ikatan_agunan_detail", "persen_dijaminkan_detail",
                              "nilai_taksasi_detail", "nilai_njop_detail", "nilai_pasar_detail", "nilai_apht_detail"}) {
            sets << QStringLiteral("aa.%1=bb.%1").arg(QString::fromLatin1(c));
            // <=> treats two NULLs as equal and NULL against a value as different. A plain <>
            // would give NULL there, and a value going from NULL to 100 would be missed.
            differs << QStringLiteral("NOT (aa.%1 <=> bb.%1)").arg(QString::fromLatin1(c));
        }
        // The inner join leaves a document without a matching lent copy unchanged, and the OR of
        // differences keeps rows that already agree out of the update.
        out << QStringLiteral("UPDATE %1.jaminan_dokument aa JOIN %2 bb ON bb.no_reff=aa.no_reff AND bb.agunan_id=aa.agunan_id SET %3 "
                              "WHERE aa.no_reff=%4 AND (%5)")
                   .arg(t.dbAcc, t.documents, sets.join(u','), quote(h.no_reff), differs.join(QStringLiteral(" OR ")));
    }
    // The flag is looked up by the number and status at opening, since the receipt was printed
    // under those. For a status outside these four the script consists of the lock call alone.
    if (reprintApproved && (state == u"MASUK" || state == u"WAITING" || state == u"KELUAR" || state == u"PINJAM"))
        out << QStringLiteral("DELETE FROM %1.flg_cetak WHERE nomor=%2 AND setting=%3")
                   .arg(t.dbName, quote(o.nomor), quote(ReceiptSetting(state)));
    return Terminated(out);
}

}  // namespace collateral::rules
