#pragma once
// The loan's internal groups: which group-4 codes make the business partner
// (group 5) required, and from which kind of the partner register it is
// then picked.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace loan::rules {

// A group-4 code that requires a partner: its setting, the setting's
// default, and the register kind it selects.
struct PartnerSource {
    const char* setting;
    const char* defaultCode;
    const char* kind;
};
// In the order they are compared. KODE_GROUP_EV requires a partner but
// names no kind of its own: its loans pick from the "MB" partners.
const std::vector<PartnerSource>& PartnerSources();

// The register kind a group-4 code selects, comparing the code with each
// source's setting in order (`settingValue` gives a source's value);
// nullopt when the code is no partner source (no partner is required).
std::optional<QString> PartnerKindForGroup4(const QString& kode_group4,
                                            const std::function<QString(const PartnerSource&)>& settingValue);

}  // namespace loan::rules
