/*
 * Supplies the two fixed tables that pair an addendum's drop-down entry with its report template,
 * and composes an addendum's number and a date spelled out in words. The tables are built on first
 * use and only read afterwards, so the returned references stay valid.
 */
#include "loan/rules/AddendumRules.h"

#include "core/AmountWords.h"
#include "core/DateUtils.h"

namespace loan::rules {

const QVector<AddendumLetter>& RestructuringLetters()
{
    // The order matters: kTOLuPosition (4) points at TOLu in this list, so a row put before it
    // shifts the constant's target.
    static const QVector<AddendumLetter> letters{
        {QStringLiteral("RO - 1 Perubahan Rate"), QStringLiteral("LapAdendumRO1Rate")},
        {QStringLiteral("RO - 1 Perubahan Tenor"), QStringLiteral("LapAdendumRO1Tenor")},
        {QStringLiteral("RO - 2 Perubahan Rate"), QStringLiteral("LapAdendumRO2Rate")},
        {QStringLiteral("RO - 2 Perubahan Tenor"), QStringLiteral("LapAdendumRO2Tenor")},
        {QStringLiteral("TOLu"), QStringLiteral("LapAdendumTOLu")},
        {QStringLiteral("RO - 1 Perubahan Tenor Kapitalisasi"), QStringLiteral("LapPerubahanTenorKapitalisasiRO01")},
        {QStringLiteral("RO - 2 Perubahan Tenor Kapitalisasi"), QStringLiteral("LapPerubahanTenorKapitalisasiRO02")},
        {QStringLiteral("RO - 1 Perubahan Rate Kapitalisasi"), QStringLiteral("LapPerubahanRateKapitalisasiRO01")},
        {QStringLiteral("RO - 2 Perubahan Rate Kapitalisasi"), QStringLiteral("LapPerubahanRateKapitalisasiRO02")},
    };
    return letters;
}

const QVector<AddendumLetter>& OrdinaryLetters()
{
    // The due-date change has to stay at index 2, the value of kDueDateChangePosition.
    static const QVector<AddendumLetter> letters{
        {QStringLiteral("Adendum RO - 01"), QStringLiteral("LapAdendumNormalRO1")},
        {QStringLiteral("Adendum RO - 02"), QStringLiteral("LapAdendumNormalRO2")},
        {QStringLiteral("Adendum Perubahan Tanggal JT Tempo Angsuran"), QStringLiteral("LapAdendumNormalPerubahanJTTempoAngsuran")},
    };
    return letters;
}

QString AddendumNumber(int n, const QString& kode_produk, const QString& kode_kantor, const QString& initials,
                       const QDate& tgl_realisasi)
{
    // For n 3, product 50, office 01, initials AB and 15 March 2024 this gives
    // 3/50/01/AB/ADD/03/2024. An invalid date leaves month and year out, so the text ends in
    // ADD//.
    return QString::number(n) + u'/' + kode_produk + u'/' + kode_kantor + u'/' + initials + QStringLiteral("/ADD/")
        + (tgl_realisasi.isValid() ? tgl_realisasi.toString(QStringLiteral("MM/yyyy")) : QStringLiteral("/"));
}

QString DateInWords(const QDate& date, bool shortMonth)
{
    if (!date.isValid())
        return QString();
    // The short form is the first three letters of the full name, as Jan for Januari.
    const QString month = shortMonth ? MonthNameId(date).left(3) : MonthNameId(date);
    return WholeNumberToWords(Amount::fromInt(date.day())) + u' ' + month + u' '
        + WholeNumberToWords(Amount::fromInt(date.year()));
}

}  // namespace loan::rules
