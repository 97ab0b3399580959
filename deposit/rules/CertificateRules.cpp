/*
 * Turns a deposit's codes and the layout settings into the words, address lines and template name
 * of its certificate. The functions are independent lookups without shared state; the calling menu
 * matters to the address split and the template, not to the codes.
 */
#include "deposit/rules/CertificateRules.h"

#include "core/TextUtils.h"

namespace deposit::rules {

CertificateCodes CertificateCodesOf(int aro, int tabung_or_titipan)
{
    CertificateCodes c;
    switch (aro) {
    case 1: c.cKetPokok = QStringLiteral("ARO"); break;
    case 2: c.cKetPokok = QStringLiteral("OB Ke Tabungan"); break;
    case 3: c.cKetPokok = QStringLiteral("Ambil Tunai"); break;
    default: break;
    }
    // Codes 2 and 4 mark the monthly box and 3 the other one; 1 and 5 set a text but leave both
    // boxes empty.
    switch (tabung_or_titipan) {
    case 1: c.cKetBunga = QStringLiteral("OB ke Titipan"); break;
    case 2:
        c.cKetBunga = QStringLiteral("OB Ke Tabungan");
        c.cBulanan = QStringLiteral("X");
        break;
    case 3:
        c.cKetBunga = QStringLiteral("OB Ke Pokok Deposito");
        c.cSekaligus = QStringLiteral("X");
        break;
    case 4:
        c.cKetBunga = QStringLiteral("Ambil Tunai");
        c.cBulanan = QStringLiteral("X");
        break;
    case 5: c.cKetBunga = QStringLiteral("OB ke BDD"); break;
    default: break;
    }
    return c;
}

CertificateAddress CertificateAddressLines(const QString& setting, const QString& alamat, const QString& kecamatan,
                                           const QString& nama_provinsi, CertificateMenu menu)
{
    const QString full = alamat + QStringLiteral(" Kec. ") + kecamatan + QStringLiteral(", ") + nama_provinsi;
    if (setting == u"QOV")
        return {full, QString()};
    if (setting == u"TRZLV")
        return {alamat, QString()};
    // The position found in alamat also holds in full, because full begins with alamat. With "Jl.
    // Mawar No 12", Print2 gets 13 and starts the second line at "12 Kec. ".
    const int p = menu == CertificateMenu::Print2 ? LastPos(QStringLiteral(" "), alamat)
                                                  : LastPos(QStringLiteral(" "), LeftText(full, 26));
    if (p < 1)
        return {full, QString()};
    return {LeftText(full, p), MidText(full, p + 1, 50)};
}

QString CertificateTemplate(const QString& settingBilyet, CertificateMenu menu)
{
    // Tested before the group, so this setting gets its own template from both menus; a group
    // setting printed from Print falls through to the last return.
    if (settingBilyet == u"VXR")
        return QStringLiteral("BilyetDepositoVXR.zrpt");
    static const QStringList group = {QStringLiteral("RUVD"), QStringLiteral("QWDT"), QStringLiteral("NWQP"), QStringLiteral("ZELB")};
    if (menu == CertificateMenu::Print2 && group.contains(settingBilyet))
        return QStringLiteral("BilyetDepositoVXRGROUP.zrpt");
    return QStringLiteral("BilyetDepositoTRZLV.zrpt");
}

}  // namespace deposit::rules
