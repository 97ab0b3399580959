#include "loan/rules/PartnerRules.h"

namespace loan::rules {

QString PartnerKindLabel(const QString& jenis_mitra)
{
    if (jenis_mitra == u"MB") return QStringLiteral("MITRA BISNIS");
    if (jenis_mitra == u"MM") return QStringLiteral("MITRA MARKETING");
    if (jenis_mitra == u"MU") return QStringLiteral("MITRA USAHA");
    if (jenis_mitra == u"MF") return QStringLiteral("MITRA FINTECH");
    if (jenis_mitra == u"MK") return QStringLiteral("MITRA KOMUNITAS");
    if (jenis_mitra == u"MA") return QStringLiteral("MITRA BISNIS AGENCY");
    return QStringLiteral("MITRA");
}

}  // namespace loan::rules
