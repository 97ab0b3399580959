/*
 * Composes the loan transactions report's SELECT from a growing list of column expressions, and
 * supplies the WHERE and ORDER BY texts that take the place of its two macros. Disbursements and
 * payments share one row shape, each amount being wrapped in an IF on the transaction code. The
 * filling step takes any statement text, so a site's copy and the built-in one are handled alike.
 * The functions keep no data between calls beyond three constant expressions, and leave parameters
 * and braced markers for the caller.
 */
#include "reports/loan/rules/LoanTransactionRules.h"

#include <QStringList>

namespace zreport::loan {

QString loanTransactionsStatement()
{
    // The fee and deduction columns count on a disbursement row, the payment
    // columns on a payment row; each is 0 on the other kind.
    static const QString fees = QStringLiteral(
        "kretrans.provisi + kretrans.materai + kretrans.premi + kretrans.notariel + kretrans.adm_lainnya + kretrans.tabungan "
        "+ kretrans.potongan1 + kretrans.potongan2 + kretrans.potongan3 + kretrans.potongan4 + kretrans.potongan5 "
        "+ kretrans.potongan6 + kretrans.potongan7 + kretrans.potongan8 + kretrans.potongan9 + kretrans.potongan10 "
        "+ kretrans.potongan11 + kretrans.potongan12");
    // Contains denda, adm_lainnya and adm_lainnya1, which also have columns of their own below.
    // Adding those columns to angsuran_lain_lain would therefore count them twice.
    static const QString others = QStringLiteral(
        "kretrans.denda + kretrans.adm_lainnya + kretrans.adm_lainnya1 + kretrans.bunga_berjalan + kretrans.tunggakan_no_rek_old "
        "+ kretrans.biaya_pengurusan + kretrans.biaya_penyimpanan");
    static const QString discounts = QStringLiteral(
        "kretrans.disc_pokok + kretrans.disc_bunga + kretrans.disc_bunga_berjalan + kretrans.disc_adm_lainnya "
        "+ kretrans.disc_tunggakan_no_rek_old + kretrans.disc_biaya_pengurusan + kretrans.disc_biaya_penyimpanan "
        "+ kretrans.disc_adm_lainnya1 + kretrans.DISC_DENDA");
    QStringList c = {QStringLiteral("kredit.no_rekening"), QStringLiteral("LEFT(nasabah.nama_nasabah, 100) AS nama_nasabah"),
                     QStringLiteral("LEFT(nasabah.alamat, 100) AS alamat"), QStringLiteral("kretrans.tgl_trans"),
                     QStringLiteral("kretrans.kode_trans"), QStringLiteral("LEFT(kretrans.kuitansi, 20) AS kuitansi"),
                     QStringLiteral("kredit.kode_produk"), QStringLiteral("kredit.kode_integrasi"), QStringLiteral("kredit.kode_kantor"),
                     QStringLiteral("kredit.kode_group2")};
    // Both helpers append to the list, so the order of the calls is the order of the result's
    // columns.
    auto disbursed = [&c](const QString& expr, const QString& name) {
        c << QStringLiteral("IF(kretrans.my_kode_trans = '100', %1, 0) AS %2").arg(expr, name);
    };
    auto paid = [&c](const QString& expr, const QString& name) {
        c << QStringLiteral("IF(kretrans.my_kode_trans = '300', %1, 0) AS %2").arg(expr, name);
    };
    for (const char* f : {"pokok", "provisi", "materai", "premi", "notariel", "adm_lainnya", "tabungan"})
        disbursed(QStringLiteral("kretrans.") + QLatin1String(f), QStringLiteral("realisasi_") + QLatin1String(f));
    // Deductions 1 to 4 go out under these names and the rest under their number: n=2 gives
    // realisasi_ass_mobil, n=5 gives realisasi_potongan5. The order of the array is thus part of
    // the mapping.
    const char* insured[] = {"realisasi_ass_motor", "realisasi_ass_mobil", "realisasi_fiducia", "realisasi_ass_rumah"};
    for (int n = 1; n <= 12; ++n)
        disbursed(QStringLiteral("kretrans.potongan%1").arg(n),
                  n <= 4 ? QString::fromLatin1(insured[n - 1]) : QStringLiteral("realisasi_potongan%1").arg(n));
    // The brackets make the whole sum be subtracted; without them only provisi would be, and the
    // other fees would be added. A loan of 10,000 with fees of 700 in all gives 9,300. The loan
    // amount comes from the loan row, not from the transaction's pokok.
    disbursed(QStringLiteral("kredit.jml_pinjaman - (%1)").arg(fees), QStringLiteral("total_pencairan"));
    disbursed(fees, QStringLiteral("total_adm"));
    paid(QStringLiteral("kretrans.pokok"), QStringLiteral("angsuran_pokok"));
    paid(QStringLiteral("kretrans.bunga"), QStringLiteral("angsuran_bunga"));
    paid(QStringLiteral("kretrans.denda"), QStringLiteral("angsuran_denda"));
    paid(QStringLiteral("kretrans.adm_lainnya"), QStringLiteral("angsuran_adm_lainnya"));
    paid(QStringLiteral("kretrans.adm_lainnya1"), QStringLiteral("angsuran_adm_lainnya1"));
    paid(others, QStringLiteral("angsuran_lain_lain"));
    // With pokok 1,000, bunga 200, denda 50 and a DISC_DENDA of 30, the other amounts being 0,
    // total_angsuran is 1,250 and total_bayar 1,220.
    paid(QStringLiteral("kretrans.pokok + kretrans.bunga + %1").arg(others), QStringLiteral("total_angsuran"));
    paid(QStringLiteral("kretrans.DISC_DENDA"), QStringLiteral("DISC_DENDA"));
    paid(QStringLiteral("kretrans.pokok + kretrans.bunga + %1 - (%2)").arg(others, discounts), QStringLiteral("total_bayar"));
    c << QStringLiteral("LEFT(kretrans.keterangan, 250) AS keterangan") << QStringLiteral("kre_kode_group2.deskripsi_group2")
      << QStringLiteral("kre_produk.deskripsi_produk");
    // A transaction whose loan, customer or product row is absent drops out through the inner
    // joins; one without a matching group 2 stays, with a NULL description.
    return QStringLiteral("SELECT ") + c.join(QStringLiteral(", "))
        + QStringLiteral(" FROM {DbName}.kretrans_berlaku kretrans JOIN {DbName}.kredit kredit ON kredit.no_rekening = kretrans.no_rekening "
                         "JOIN {DbName}.nasabah nasabah ON nasabah.nasabah_id = kredit.nasabah_id "
                         "JOIN {DbName}.kre_produk kre_produk ON kre_produk.kode_produk = kredit.kode_produk "
                         "LEFT JOIN {DbName}.kre_kode_group2 kre_kode_group2 ON kre_kode_group2.kode_group2 = kredit.kode_group2 "
                         "&WHERE &ORDER");
}

QString loanTransactionsWhere()
{
    // The codes as text: '0100' or '100 ' is no disbursement.
    return QStringLiteral("WHERE kretrans.tgl_trans >= :tgl1 AND kretrans.tgl_trans <= :tgl2 "
                          "AND kretrans.my_kode_trans IN ('100', '300') {office}{ranges} "
                          "AND (:kodekantoruser = '*' OR kretrans.kode_kantor = :kodekantoruser)");
}

QString loanTransactionsOrder(int rekap)
{
    // Both orders start with group 2 and product, so rows of the same group and product stay
    // together. Any value other than 1 sorts by account number.
    return rekap == 1 ? QStringLiteral("ORDER BY kode_group2, kode_produk, nama_nasabah, tgl_trans")
                      : QStringLiteral("ORDER BY kode_group2, kode_produk, no_rekening, tgl_trans");
}

std::optional<QString> fillLoanTransactionsMacros(const QString& text, const QString& where, const QString& order, QString* fault)
{
    // Case counts both here and in the replacement, so "&where" is reported as missing. The first
    // macro not found ends the check, and `fault` is left untouched when both are there.
    for (const char* macro : {"&WHERE", "&ORDER"})
        if (!text.contains(QLatin1String(macro))) {
            if (fault)
                *fault = QString::fromLatin1(macro);
            return std::nullopt;
        }
    QString out = text;
    out.replace(QStringLiteral("&WHERE"), where);
    out.replace(QStringLiteral("&ORDER"), order);
    return out;
}

QString transactionOfficeWords(const QString& code, const QString& name)
{
    // The test ignores blanks around the star, but the words below carry the code as given. They
    // begin with a comma because they continue a title.
    if (code.trimmed() == u"*")
        return QString();
    return QStringLiteral(", Kode Kantor User ") + code + QStringLiteral(" _ ") + name;
}

}  // namespace zreport::loan
