/*
 * Holds the choices behind the disbursement and partner contribution reports as functions of their
 * arguments, with no shared state. Some results are SQL pieces for a larger query:
 * partnerCondition starts with " and " so it can follow other conditions, while partnerOrder
 * returns only the column list. Out-of-range entries fall back to an empty or default result
 * instead of failing.
 */
#include "reports/loan/rules/DisbursementRules.h"

namespace zreport::loan {

bool captionsFromChecklist(const std::optional<QDate>& checklistStart, const QDate& businessDate, const QString& checklistSwitch)
{
    // An invalid date is treated like a missing one: neither blocks the checklist, and the switch
    // alone decides.
    if (checklistStart && checklistStart->isValid() && *checklistStart > businessDate)
        return false;
    return checklistSwitch == u"YA";
}

QString numberedCaptionKey(int n) { return QStringLiteral("NAMA_KRE_POT_%1").arg(n); }

QString numberedCaptionDefault(int n)
{
    static const char* const kFirst[] = {"Ass Motor", "Ass Mobil", "Fiducia", "Ass Rumah", "Ass Jiwa"};
    // The table is zero-based and n is one-based, so 5 gives "Ass Jiwa" and 6 falls through to
    // "Potongan 6".
    return n >= 1 && n <= 5 ? QString::fromLatin1(kFirst[n - 1]) : QStringLiteral("Potongan %1").arg(n);
}

QString checklistGroupCode(const QString& integrationCode, int n)
{
    return integrationCode + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

DisbursementLayout disbursementLayout(bool deductionTicked, bool partnerTicked)
{
    if (deductionTicked)
        return DisbursementLayout::Deduction;
    return partnerTicked ? DisbursementLayout::Partner : DisbursementLayout::Plain;
}

QString disbursementTemplate(DisbursementLayout layout)
{
    switch (layout) {
    case DisbursementLayout::Deduction: return QStringLiteral("LapRealisasiKreditPotongan.zrpt");
    case DisbursementLayout::Partner: return QStringLiteral("LapRealisasiKreditMediator.zrpt");
    case DisbursementLayout::Plain: break;
    }
    return QStringLiteral("LapRealisasiKredit.zrpt");
}

Fragment partnerCondition(bool on, int kind, const QString& partnerText, const QString& kindAlias, const QString& loanAlias,
                          const Quote& quote)
{
    Fragment f;
    if (!on || kind < 0 || kind >= kPartnerKindCodes.size())
        return f;
    // Kind 0 has no kind code and ignores partnerText; IFNULL makes a NULL partner code count as
    // empty.
    if (kind == 0) {
        f.condition = QStringLiteral(" and ((IFNULL(%1kode_group5,'')<>'') and (IFNULL(%1kode_group5,'')<>'000')) ").arg(loanAlias);
        f.description = QStringLiteral(", Semua Mitra");
        return f;
    }
    const QString text = partnerText.trimmed();
    if (text.isEmpty())
        return f;
    const qsizetype dash = text.indexOf(QStringLiteral(" - "));
    // Only the first " - " separates, so "A01 - Toko - Jaya" yields the code A01; text without a
    // separator is taken whole as the code.
    const QString code = (dash >= 0 ? text.left(dash) : text).trimmed();
    f.condition = QStringLiteral(" and %1jenis_mitra=%2 and %3kode_group5=%4").arg(kindAlias, quote(kPartnerKindCodes[kind]), loanAlias, quote(code));
    f.description = QStringLiteral(", %1 :").arg(kPartnerKindNames[kind]) + text;
    return f;
}

}  // namespace zreport::loan

namespace zreport::loan {

bool partnerLevelShown(int filterEntry) { return filterEntry >= 2; }

std::optional<QString> partnerLevelKept(int filterEntry)
{
    // Entries 2, 3 and 4 become "0", "1" and "2"; later entries show the level column but restrict
    // nothing.
    if (filterEntry >= 2 && filterEntry <= 4)
        return QString::number(filterEntry - 2);
    return std::nullopt;
}

// Integer division groups the months by three: May gives (5 - 1) / 3 + 1 = 2.
int quarterOf(const QDate& date) { return (date.month() - 1) / 3 + 1; }

QString partnerOrder(int sortEntry)
{
    switch (sortEntry) {
    case 1: return QStringLiteral("kode_kantor_mb, deskripsi_group5");
    case 2: return QStringLiteral("jml_nominal DESC");
    default: break;
    }
    return QStringLiteral("kode_kantor_mb, kode_group5");
}

}  // namespace zreport::loan
