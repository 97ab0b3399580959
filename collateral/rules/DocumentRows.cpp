/*
 * Holds the fixed dialog setup of each package mode, the completeness check of a package, and the
 * builders of parameterised INSERT, upsert and UPDATE statements. The builders write column names
 * into the text and leave the values as placeholders :v0, :v1 and so on, numbered by position in
 * the column list. Whoever binds the values must therefore walk the same list in the same order.
 * The remaining functions are small conversions, key checks for text input, and the gold ids,
 * which are delegated to the notary code functions.
 */
#include "collateral/rules/DocumentRows.h"

namespace collateral::rules {

namespace {

// mode, caption, status, locked, take-over, planned return, pickers, party off, remark, look only, add/remove off,
// approval, verify
const PackageModeSetup kModes[] = {
    {PackageMode::Registration, "Tambah Data Aset Dokumen", "MASUK", true, true, false, false, false, "", false, false, false, false},
    {PackageMode::Correction, "Koreksi Data Asset Dokument ", "", true, false, false, false, false, "", false, false, false, false},
    {PackageMode::View, "View Data Asset Dokument ", "", true, false, false, false, false, "", true, true, false, false},
    {PackageMode::Lending, "Peminjaman Data Asset Dokument ", "PINJAM", true, false, true, true, true, "", false, true, true, false},
    {PackageMode::Release, "Penyerahan Data Asset Dokument ", "KELUAR", true, false, false, false, true, "Pelunasan", true, true, true,
     false},
    {PackageMode::Return, "Pengembalian Peminjaman Data Asset Dokument ", "KEMBALI", true, false, false, false, true,
     "Sudah Dikembalikan", true, true, true, false},
    {PackageMode::Verification, "Verifikasi Data Asset Dokument ", "", true, false, false, false, false, "", false, false, false, true},
};

// Must number the columns exactly as UpdateSql does, from 0 in list order, so that one binding
// loop serves both kinds of statement.
QString placeholders(const std::vector<ColumnValue>& columns)
{
    QStringList values;
    for (size_t i = 0; i < columns.size(); ++i)
        values << QStringLiteral(":v%1").arg(i);
    return values.join(QStringLiteral(", "));
}

}  // namespace

const QStringList kSlikKeyColumns = {QStringLiteral("kode_register_agunan"), QStringLiteral("no_rekening"), QStringLiteral("cif"),
                                     QStringLiteral("operasi_data")};
const QStringList kApoloKeyColumns = {QStringLiteral("no_agunan"), QStringLiteral("no_rekening")};

// A mode without a row in the table gets the first row, so Registration has to stay first for that
// fallback to hold.
const PackageModeSetup& ModeSetup(PackageMode mode)
{
    for (const PackageModeSetup& m : kModes)
        if (m.mode == mode)
            return m;
    return kModes[0];
}

bool PackageComplete(const PackageHeaderInput& in)
{
    if (in.nama.trimmed().isEmpty() || in.alamat.trimmed().isEmpty() || in.kota.trimmed().isEmpty() || in.documents == 0)
        return false;
    // The remark is required for every status except "MASUK": a "PINJAM" package with a blank
    // remark is incomplete.
    return in.status.trimmed() == u"MASUK" || !in.keterangan.trimmed().isEmpty();
}

QString ApprovalSubject(const QString& status, const QString& longBusinessDate)
{
    return QStringLiteral("Update Status ") + status + QStringLiteral(" Asset Dokumen ") + longBusinessDate;
}

QString YesNo(bool ticked) { return ticked ? QStringLiteral("Y") : QStringLiteral("N"); }

// Anything but "Y", an empty value included, selects index 1.
int YesNoIndex(const QString& stored) { return stored.trimmed() == u"Y" ? 0 : 1; }

// Columns nomor and ket on table t give INSERT INTO t (`nomor`, `ket`) VALUES (:v0, :v1). Table
// and column names are not escaped, so they must come from program code.
QString InsertSql(const QString& table, const std::vector<ColumnValue>& columns)
{
    QStringList names;
    for (const ColumnValue& c : columns)
        names << QStringLiteral("`%1`").arg(c.first);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(QStringLiteral(", ")), placeholders(columns));
}

// Columns in `kept` are inserted with a new row but left unchanged on an existing one. VALUES(`x`)
// reuses the value offered for insertion, so each value is bound only once. At least one column
// must be outside `kept`, as the update list may not be empty.
QString UpsertSql(const QString& table, const std::vector<ColumnValue>& columns, const QStringList& kept)
{
    QStringList updates;
    for (const ColumnValue& c : columns)
        if (!kept.contains(c.first))
            updates << QStringLiteral("`%1`=VALUES(`%1`)").arg(c.first);
    return InsertSql(table, columns) + QStringLiteral(" ON DUPLICATE KEY UPDATE ") + updates.join(QStringLiteral(", "));
}

// `where` is inserted as it stands. Placeholders of its own need names other than :v0 to :vN of
// the columns, or the two would share a value.
QString UpdateSql(const QString& table, const std::vector<ColumnValue>& columns, const QString& where)
{
    QStringList sets;
    for (size_t i = 0; i < columns.size(); ++i)
        sets << QStringLiteral("`%1`=:v%2").arg(columns[i].first).arg(i);
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(QStringLiteral(", ")), where);
}

// Names are compared case-sensitively and the order is preserved. The placeholders close up after
// a removal: without the first of three columns, the second becomes :v0. Bind from the returned
// list, not from the original.
std::vector<ColumnValue> Without(const std::vector<ColumnValue>& columns, const QStringList& names)
{
    std::vector<ColumnValue> kept;
    for (const ColumnValue& c : columns)
        if (!names.contains(c.first))
            kept.push_back(c);
    return kept;
}

// Letters and digits of any script pass, as QChar judges by Unicode. "/" passes only for proof of
// ownership, "&" only for the other texts. Control characters such as backspace are refused, so a
// caller filtering key presses has to let them through itself.
bool SlikTextKeyAccepted(QChar key, bool proofOfOwnership)
{
    if (key.isLetterOrNumber() || key == u' ')
        return true;
    const QString extra = proofOfOwnership ? QStringLiteral(",-./") : QStringLiteral("&'(),-.;");
    return extra.contains(key);
}

QString SlikTextKeyRefusal(bool proofOfOwnership)
{
    return proofOfOwnership ? QStringLiteral("Format penulisan harus huruf, spasi dan karakter -.,/")
                            : QStringLiteral("Format penulisan harus huruf, spasi dan karakter &,()-'");
}

NotaryCodeShape GoldIdShape(const QString& numberTemplate, const QString& office, const QDate& businessDate)
{
    // The collateral ids share the notary codes' template shape.
    return NotaryShape(numberTemplate, office.trimmed(), businessDate);
}

// Numbering is left to NotaryCodeAfter, so a change there alters the gold ids too.
QString GoldIdAfter(const NotaryCodeShape& shape, const QString& highest) { return NotaryCodeAfter(shape, highest); }

}  // namespace collateral::rules
