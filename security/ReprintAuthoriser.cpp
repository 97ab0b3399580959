// The report frame's reprint authorisation, asked through the print request
// form (core/ReprintAuthorisation.h). Nothing calls into this file: it
// installs the asker as the program starts, and security's link interface
// names `zentara_reprint_authoriser_installed` so that every program linking
// security takes it in (a file of a static library that nothing calls is
// otherwise left out).

#include "core/FormTemplate.h"
#include "core/ReprintAuthorisation.h"
#include "security/OtorisasiCetak.h"

#include <memory>

namespace {

std::optional<ReprintApproval> askReprint(QWidget* owner, const ReprintRequest& r)
{
    // The form first: its creation resets the back-date flag, and the
    // request's values are set after it.
    auto request = std::make_unique<Tfr_OtorisasiCetak>(owner);
    CetakNominal = Amount();
    CetakTob = r.tob;
    CetakModul = r.modul;
    CetakSubject = r.subject;
    CetakPesan = r.message;
    ExecModal(*request);
    if (request->Tag() != 2)
        return std::nullopt;
    return ReprintApproval{CetakUserId, CetakUserName};
}

bool install()
{
    reprintAuthoriser() = askReprint;
    return true;
}

}  // namespace

extern "C" {
extern const bool zentara_reprint_authoriser_installed;
const bool zentara_reprint_authoriser_installed = install();
}
