#pragma once
// What the disbursement reports work out once per print, without a widget
// or a connection: the captions of the deductions, the business-partner
// condition and the layout it picks.

#include "reportframe/ReportRules.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace zreport::loan {

// The seven fixed deduction captions: setting key and default caption.
struct CaptionSetting {
    const char* key;
    const char* fallback;
};
inline constexpr CaptionSetting kFixedDeductionCaptions[] = {
    {"NAMA_KRE_POT_PROVISI", "Provisi"}, {"NAMA_KRE_POT_ADM", "Adm"},       {"NAMA_KRE_POT_BIAYA_TRANSAKSI", "Biaya Transaksi"},
    {"NAMA_KRE_POT_FOTO", "Foto"},       {"NAMA_KRE_POT_NOTARIS", "Notaris"}, {"NAMA_KRE_POT_MATERAI", "Materai"},
    {"NAMA_KRE_POT_TAB_WAJIB", "Tab. Wajib"},
};

// The numbered deductions 1 to 12 take their captions from the loan-file
// checklist groups once the checklist has started (TGL_NDK, its date
// part, on or before the business date; no date counts as started) and
// while SETTING_NDK_AKTIF is "YA"; otherwise from the settings
// NAMA_KRE_POT_1 to NAMA_KRE_POT_12.
bool captionsFromChecklist(const std::optional<QDate>& checklistStart, const QDate& businessDate, const QString& checklistSwitch);
// The setting key and default caption of numbered deduction n (1 to 12).
QString numberedCaptionKey(int n);
QString numberedCaptionDefault(int n);
// The checklist group of numbered deduction n: the integration code and n
// in two digits.
QString checklistGroupCode(const QString& integrationCode, int n);

// The disbursement report's three layouts: the deduction layout wins over
// the partner layout, which wins over the plain one.
enum class DisbursementLayout { Plain, Partner, Deduction };
DisbursementLayout disbursementLayout(bool deductionTicked, bool partnerTicked);
QString disbursementTemplate(DisbursementLayout layout);

// The partner kinds of the partner list, in its order: all, "MB", "MM", "MU".
inline const QStringList kPartnerKindNames = {QStringLiteral("Semua Mitra"), QStringLiteral("Mitra Bisnis"),
                                              QStringLiteral("Mitra Marketing"), QStringLiteral("Mitra Usaha")};
inline const QStringList kPartnerKindCodes = {QString(), QStringLiteral("MB"), QStringLiteral("MM"), QStringLiteral("MU")};

// The partner condition and its title words, while the partner filter is
// on: every loan with a partner (the loan's kode_group5 under `loanAlias`
// neither empty nor "000") for the first kind; for another kind the partner
// `partnerText` ("code - name") chosen, of that kind (jenis_mitra under
// `kindAlias`), or nothing while none is chosen.
Fragment partnerCondition(bool on, int kind, const QString& partnerText, const QString& kindAlias, const QString& loanAlias,
                          const Quote& quote);

}  // namespace zreport::loan

namespace zreport::loan {

// The partner contribution report's "Filter By" list: its entries in
// order, and what an entry asks of the partners' levels.
inline const QStringList kPartnerFilterEntries = {QString(),
                                                  QStringLiteral("Nominal > 0"),
                                                  QStringLiteral("MB Level Reguler"),
                                                  QStringLiteral("MB Level Gold"),
                                                  QStringLiteral("MB Level Platinum"),
                                                  QString(),
                                                  QString()};
// The level column is read (joined) from the third entry on.
bool partnerLevelShown(int filterEntry);
// The level the entry keeps ("0" regular, "1" gold, "2" platinum), none for
// the other entries.
std::optional<QString> partnerLevelKept(int filterEntry);
// The quarter (1 to 4) of a date's month.
int quarterOf(const QDate& date);
// The order of the "Sort By" entries: partner code, partner name (both
// within the partner's office), largest amount first.
QString partnerOrder(int sortEntry);

}  // namespace zreport::loan
