#pragma once
// What a deposit's certificate ("Bilyet Deposito") prints beside its figures:
// the principal and interest instructions of its codes, the two address
// lines of the layout chosen by SETTING_BILYET_DEPOSITO and the template of
// the layout chosen by SETTING_BILYET. The certificate is printed by two
// menus ("&Print" and "&Print2"/"Desain") that differ in the template set and
// in where they split the address; both are kept.

#include <QString>

namespace deposit::rules {

// The menu a certificate is printed from.
enum class CertificateMenu { Print, Print2 };

struct CertificateCodes {
    QString cKetPokok;   // by aro
    QString cKetBunga;   // by tabung_or_titipan
    QString cBulanan;    // "X": interest paid monthly
    QString cSekaligus;  // "X": interest added to the principal
};
// Unknown codes leave their fields empty.
CertificateCodes CertificateCodesOf(int aro, int tabung_or_titipan);

struct CertificateAddress {
    QString cAlamat1, cAlamat2;
};
// `alamat` is the customer's address as the certificate's query builds it;
// the full address adds " Kec. " + kecamatan + ", " + nama_provinsi.
// "QOV": the full address on one line; "TRZLV": `alamat` alone; any other
// layout splits the full address after a blank: "&Print2" after the last
// blank of `alamat`, "&Print" after the last blank of the first 26
// characters; the second line holds at most 50 characters. Without such a
// blank the full address stays whole on the first line.
CertificateAddress CertificateAddressLines(const QString& setting, const QString& alamat, const QString& kecamatan,
                                           const QString& nama_provinsi, CertificateMenu menu);

// The certificate's template (a file name in Report/) for SETTING_BILYET.
QString CertificateTemplate(const QString& settingBilyet, CertificateMenu menu);

}  // namespace deposit::rules
