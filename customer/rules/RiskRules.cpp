/*
 * Converts risk levels between list items and stored numbers, reads the profile functions'
 * answers, and classes a profile by its average. The average is worked out twice, in
 * AverageOfProfile and as an SQL expression in ProfileClassSql. Both use the same bands and the
 * same integer formula, and must be changed together to keep giving one class.
 */
#include "customer/rules/RiskRules.h"

#include "core/TextUtils.h"

#include <QStringList>

namespace custrules {

std::optional<int> RiskItemOfStored(int stored)
{
    if (stored < 1 || stored > 3)
        return std::nullopt;
    return stored - 1;
}

int StoredOfRiskItem(int item) { return item >= 0 && item <= 2 ? item + 1 : 0; }

std::optional<CddAnswer> ParseCddAnswer(const QString& answer)
{
    // Only a null answer gives no result; an empty one gives level 0 with an empty description.
    if (answer.isNull())
        return std::nullopt;
    CddAnswer a;
    const QString first = GetItem(answer, 1, QStringLiteral(";"));
    bool ok = false;
    const int level = first.trimmed().toInt(&ok);
    a.level = ok && level >= 1 && level <= 3 ? level : 0;
    // Cuts at the first ";" only, so later ones stay in the description.
    a.description = answer.contains(u';') ? answer.mid(answer.indexOf(u';') + 1) : answer;
    return a;
}

QString ProfileAverage::text() const
{
    return QString::number(hundredths / 100) + u'.' + ZeroPad(hundredths % 100, 2);
}

namespace {

// The seven factors the profile's average takes, and the bands of its
// classes R, M, T in hundredths.
const char* const kAveragedFactors[7] = {"no_identitas_nilai", "lokasi_usaha_nilai", "bidang_usaha_nilai", "nilai_transaksi_nilai",
                                         "kegiatan_usaha_nilai", "struktur_kepemilikkan_nilai", "informasilain_nilai"};
// The bands meet without a gap in whole hundredths, which is why the average is rounded before it
// is classed.
const int kBands[3][2] = {{100, 140}, {141, 230}, {231, 300}};

}  // namespace

ProfileAverage AverageOfProfile(const std::array<int, 7>& levels)
{
    int sum = 0;
    for (int l : levels)
        sum += RiskItemOfStored(l) ? l : 0;
    // sum / 7 in hundredths, rounded half-up (a seventh never ends in an
    // exact half, so the rounding mode cannot change a class).
    ProfileAverage a;
    // Adding half the divisor before dividing rounds to nearest: levels summing to 10 give 2007 /
    // 14 = 143, class M. The highest sum, 21, gives 300 and so stays within T.
    a.hundredths = (sum * 100 * 2 + 7) / 14;
    for (int i = 0; i < 3; ++i)
        if (a.hundredths >= kBands[i][0] && a.hundredths <= kBands[i][1])
            a.riskClass = kRiskItems[i][0];
    return a;
}

QString ProfileClassSql(const QString& alias, const std::array<QString, 3>& names)
{
    QStringList levels;
    // A NULL column fails BETWEEN and counts 0, like an unscored factor.
    for (const char* f : kAveragedFactors)
        levels << QStringLiteral("IF(%1.%2 BETWEEN 1 AND 3, %1.%2, 0)").arg(alias, QString::fromLatin1(f));
    // DIV drops the fraction as the integer division in AverageOfProfile does.
    const QString hundredths = QStringLiteral("((%1) * 200 + 7) DIV 14").arg(levels.join(QStringLiteral(" + ")));
    QString sql = QStringLiteral("CASE");
    for (int i = 0; i < 3; ++i)
        sql += QStringLiteral(" WHEN %1 BETWEEN %2 AND %3 THEN '%4'").arg(hundredths).arg(kBands[i][0]).arg(kBands[i][1]).arg(names[i]);
    return sql + QStringLiteral(" ELSE '' END");
}

}  // namespace custrules
