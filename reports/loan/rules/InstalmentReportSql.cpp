/*
 * Builds the instalment report's SQL as text in pieces: a statement with macros, and the clauses
 * that replace them. The statement names its tables without join conditions, so it is only usable
 * once the WHERE text has tied them together. A copy read from the program folder goes through the
 * same filling step as the built-in statement. Nothing is executed and no state is kept here; the
 * named parameters and braced markers are left in the result.
 */
#include "reports/loan/rules/InstalmentReportSql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zreport::loan {

QString InstalmentStatement()
{
    // A 3xx payment's amounts; any other row of the joins shows 0.
    auto paid = [](const char* column, const char* as) {
        return QStringLiteral("IF(FLOOR(kretrans.my_kode_trans/100)=3, kretrans.%1, 0) AS %2").arg(QLatin1String(column), QLatin1String(as));
    };
    return QStringLiteral(
               "SELECT kretrans.kretrans_id, kredit.no_rekening AS no_rekening, nasabah.nama_nasabah, nasabah.alamat, "
               "kretrans.tgl_trans AS tgl_trans, kretrans.kode_trans, kretrans.kuitansi, %1, %2, %3, %4, "
               "kretrans.tob AS tunai_or_ob, kredit.kode_group2, g2.deskripsi_group2, kredit.kode_group3, g3.deskripsi_group3 "
               "FROM {DbName}.kredit kredit JOIN {DbName}.nasabah nasabah JOIN {DbName}.kretrans_berlaku kretrans "
               "LEFT JOIN {DbName}.kre_kode_group2 g2 ON g2.kode_group2 = kredit.kode_group2 "
               "LEFT JOIN {DbName}.kre_kode_group3 g3 ON g3.kode_group3 = kredit.kode_group3 "
               "&WHERE &HAVING &ORDER")
        .arg(paid("pokok", "angsuran_pokok"), paid("bunga", "angsuran_bunga"), paid("denda", "angsuran_denda"),
             paid("adm_lainnya", "angsuran_adm_lainnya"));
}

QString InstalmentWhere()
{
    // The office test sits in brackets so that its OR cannot loosen the conditions before it; the
    // receipt test likewise. Only the blank check trims the receipt, the comparison takes the
    // bound text as it is.
    return QStringLiteral(
        "WHERE kredit.nasabah_id=nasabah.nasabah_id and kredit.no_rekening=kretrans.no_rekening "
        "and kretrans.tgl_trans>=:tgl1 and kretrans.tgl_trans<=:tgl2 and floor(kretrans.my_kode_trans/100)=3 "
        "{office:kredit.kode_kantor}{ranges:kredit.}"
        " and (:cb_kantor_user = '*' or kretrans.kode_kantor=:cb_kantor_user)"
        " and (TRIM(:no_bukti) = '' or kretrans.kuitansi=:no_bukti)");
}

QString InstalmentOrder(int layout)
{
    // The names must be known to the statement the clause is put into, a site copy included.
    switch (layout) {
    case 1: return QStringLiteral("ORDER BY deskripsi_group2");
    case 2: return QStringLiteral("ORDER BY deskripsi_group3");
    default: return QStringLiteral("ORDER BY tgl_trans,no_rekening");
    }
}

std::optional<QString> FillInstalmentMacros(QString text, const QString& where, const QString& having, const QString& order)
{
    // Checked before anything is changed, and without regard to case like the replacements below,
    // so "&where" is accepted and filled.
    for (const char* macro : {"&WHERE", "&HAVING", "&ORDER"})
        if (!text.contains(QLatin1String(macro), Qt::CaseInsensitive))
            return std::nullopt;
    // Trimmed before filling, so only the statement's own end is cut: "&ORDER ;" becomes "&ORDER".
    while (!text.isEmpty() && (text.back().isSpace() || text.back() == u';'))
        text.chop(1);
    text.replace(QStringLiteral("&WHERE"), where, Qt::CaseInsensitive);
    text.replace(QStringLiteral("&HAVING"), having, Qt::CaseInsensitive);
    text.replace(QStringLiteral("&ORDER"), order, Qt::CaseInsensitive);
    return text;
}

std::optional<QString> ReadInstalmentSiteCopy(const QString& programDir, QString* error)
{
    const QString path = QDir(programDir).filePath(QString::fromLatin1(kInstalmentSiteCopy));
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    // A refusal returns an empty text, not nullopt, so the caller can tell it from a copy that
    // does not exist. `error` is written only here; it is not cleared on success.
    auto refuse = [&](const QString& why) -> std::optional<QString> {
        if (error)
            *error = why;
        return QString();
    };
    // The folder counts too, since write access to it can be enough to replace the file.
    const QFileInfo dir(QDir(programDir).absolutePath());
    if (info.permissions().testFlag(QFileDevice::WriteOther) || dir.permissions().testFlag(QFileDevice::WriteOther))
        return refuse(QStringLiteral("Berkas %1 dapat diubah oleh setiap pengguna, tidak dipakai").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(QStringLiteral("Berkas %1 tidak dapat dibaca : %2").arg(path, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

}  // namespace zreport::loan
