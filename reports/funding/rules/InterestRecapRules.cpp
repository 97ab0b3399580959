/*
 * Turns stored deposit values into the wording printed on a recap, using only the arguments passed
 * in.
 */
#include "reports/funding/rules/InterestRecapRules.h"

namespace zreport::funding {

QString InterestDispositionText(const QString& stored)
{
    static const char* const texts[] = {"OB Titipan", "OB Ke Simpanan", "OB Ke Pokok (ARO)", "Ambil Tunai", "OB ke BDD"};
    bool number = false;
    // Position " 2 " gives "OB Ke Simpanan"; 0, 6, an empty text or letters fail the test and come
    // back untrimmed.
    const int position = stored.trimmed().toInt(&number);
    if (number && position >= 1 && position <= 5)
        return QString::fromLatin1(texts[position - 1]);
    return stored;
}

QString InterestRecapMemo(const Amount& rate, const QString& disposition, const Amount& principal, const QString& placedInWords)
{
    // The client rounds to the nearest whole number, halves to the even one.
    const Amount whole = principal.roundToDecimals(0, RoundMode::HalfEven);
    // One arg call fills all four places together, so a percent sign inside the disposition is not
    // taken for a placeholder.
    return QStringLiteral("Suku Bunga %1% per tahun, Bunga setiap bulan di %2\r\nJumlah Pokok : Rp. %3,-\r\nTanggal Penempatan : %4")
        .arg(rate.toDisplay(2), disposition, whole.toDisplay(0), placedInWords);
}

}  // namespace zreport::funding
