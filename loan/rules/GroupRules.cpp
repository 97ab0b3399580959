/*
 * Maps a loan's group-4 code to a kind of the partner register by walking a fixed table and
 * comparing the code with the current setting of each entry, which the caller looks up.
 */
#include "loan/rules/GroupRules.h"

namespace loan::rules {

const std::vector<PartnerSource>& PartnerSources()
{
    static const std::vector<PartnerSource> sources = {
        {"KODE_GROUP_MB", "01", "MB"},   {"KODE_GROUP_MM", "13", "MM"},   {"KODE_GROUP_MU", "14", "MU"},
        {"KODE_GROUP_MF", "15", "MF"},   {"KODE_GROUP_MK", "16", "MK"},   {"KODE_GROUP_MA", "19", "MA"},
        {"KODE_GROUP_MGM", "21", "MGM"}, {"KODE_GROUP_MES", "23", "MES"}, {"KODE_GROUP_MS", "24", "MS"},
        {"KODE_GROUP_EV", "26", "MB"},
    };
    return sources;
}

std::optional<QString> PartnerKindForGroup4(const QString& kode_group4,
                                            const std::function<QString(const PartnerSource&)>& settingValue)
{
    // The first match wins, so table order decides when two settings hold the same code.
    // defaultCode is not read here; falling back to it is left to settingValue.
    for (const PartnerSource& s : PartnerSources())
        if (kode_group4 == settingValue(s))
            return QString::fromLatin1(s.kind);
    return std::nullopt;
}

}  // namespace loan::rules
