#pragma once
// Business partners (mitra) of the loans: their kinds and what reports call
// them.

#include <QString>

namespace loan::rules {

// "MITRA BISNIS" for "MB", "MITRA MARKETING" for "MM", ...; "MITRA" for any
// other kind (the member-get-member referrers among them).
QString PartnerKindLabel(const QString& jenis_mitra);

}  // namespace loan::rules
