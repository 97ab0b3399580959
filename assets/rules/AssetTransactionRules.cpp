/*
 * Decides whether an asset transaction may be saved and what it does to the book value, working
 * only from values the caller passes in. The table kCodes drives it: FindCode looks a code up
 * there, and its flags choose the sign of the movement and which checks apply, while a few checks
 * name a code directly. CheckTransaction expects the new book value already worked out, as
 * BookValueAfter does it, and stops at the first refusal.
 */
#include "assets/rules/AssetTransactionRules.h"

namespace assets::rules {

namespace {

//                                  code   fam  acq    book   acct   xfer   off
constexpr TransactionCode kCodes[] = {{"103", 100, true, false, false, false, false},
                                      {"104", 100, true, false, true, false, false},
                                      {"105", 100, false, true, false, true, false},
                                      {"303", 300, false, false, false, false, false},
                                      {"304", 300, false, false, true, false, true},
                                      {"305", 300, false, true, false, true, false},
                                      {"309", 300, false, true, false, false, true}};

bool isDetail(const QString& level) { return level.trimmed() == u"D"; }

}  // namespace

const QStringList& OfferedCodes()
{
    static const QStringList codes = [] {
        QStringList l;
        for (const auto& c : kCodes)
            l << QString::fromLatin1(c.code);
        return l;
    }();
    return codes;
}

const TransactionCode* FindCode(const QString& code)
{
    // The match is exact, so a code with a trailing blank is not found. The pointer leads into the
    // static table and stays valid for the whole run.
    for (const auto& c : kCodes)
        if (code == QLatin1String(c.code))
            return &c;
    return nullptr;
}

// Needs no entry in the table: "200" gives 200 although it is not offered. An empty code, or one
// whose first character is no digit, gives 0.
int FamilyOf(const QString& code) { return code.isEmpty() ? 0 : code.left(1).toInt() * 100; }

Amount BookValueAfter(const QString& code, Amount book, Amount amount)
{
    const TransactionCode* c = FindCode(code);
    return c && c->acquisition ? book + amount : book - amount;
}

QString LimitColumn(const QString& code, const QString& tob)
{
    const QString base = FamilyOf(code) == 100 ? QStringLiteral("pengeluaran") : QStringLiteral("penerimaan");
    return tob.trimmed() == u"T" ? base : base + QStringLiteral("_ob");
}

bool WritesRows(const QString& code, Amount amount)
{
    const TransactionCode* c = FindCode(code);
    // A negative amount writes nothing on any code. Zero passes on 105, 305 and 309 but not on
    // 103, where the amount is typed.
    return amount > Amount() || (amount.isZero() && c && c->amountIsBook);
}

Amount DepreciationPercent(const QString& institution, int lifeMonths)
{
    if (institution == u"QWDT") {
        if (lifeMonths == 48)
            return Amount::fromInt(25);
        if (lifeMonths == 96)
            return Amount::fromText(u"12.5");
        return Amount();
    }
    // Also keeps the division below from dividing by zero. That division doubles first and adds 1
    // before halving, which rounds half up in whole numbers: at a scale of 10000, 36 months give
    // 2000000 / 36 = 55555, then 55556 / 2 = 27778, or 2.7778.
    if (lifeMonths <= 0)
        return Amount();
    // 100 / life to the four places the column keeps (half up).
    return Amount::fromUnits((100 * Amount::kScale * 2 / lifeMonths + 1) / 2);
}

QString NotHeldText(const QString& assetOffice)
{
    return QStringLiteral("Maaf, Inventaris tersebut tercatat di kantor ") + assetOffice
        + QStringLiteral(", transaksi harus dilakukan oleh kantor tersebut...!");
}

QString NotHeldAtOriginText(const QString& assetOffice)
{
    return QStringLiteral("Maaf, Inventaris tersebut tercatat di kantor ") + assetOffice
        + QStringLiteral(", Cost Center Asal harus kantor tersebut...!");
}

std::optional<Refusal> CheckTransaction(const TransactionInputs& in)
{
    const TransactionCode* c = FindCode(in.code);
    if (!c)
        return Refusal{kNoCode};
    if (c->acquisition && in.acquisitionRows >= 1)
        return Refusal{kAlreadyAcquired};
    if ((in.code == u"303" || in.code == u"305" || in.code == u"309") && in.bookValueAfter < Amount())
        return Refusal{kBelowZero};
    if (in.code == u"105" && in.active105 != u"YA")
        return Refusal{k105Off};
    if (c->transfer && in.counterpartOffice.trimmed().isEmpty())
        return Refusal{in.code == u"105" ? kNoCostCenter : kNoOffice, RefusalField::Office};
    if (!in.assetOffice.isEmpty()) {
        // Code 105 belongs to family 100, so it passes this check and is held to its counterpart
        // office in the next one.
        if (c->family == 300 && in.bookingOffice != in.assetOffice)
            return Refusal{NotHeldText(in.assetOffice)};
        if (in.code == u"105" && in.counterpartOfficeBooked != in.assetOffice)
            return Refusal{NotHeldAtOriginText(in.assetOffice), RefusalField::Office};
    }
    if (c->throughAccount) {
        if (in.account.trimmed().isEmpty())
            return Refusal{kNoAccount, RefusalField::Account};
        // The test for a value must come first, because the level is dereferenced right after it.
        if (!in.accountLevel || !isDetail(*in.accountLevel))
            return Refusal{kAccountGeneral, RefusalField::Account};
    }
    if (in.costAccount.trimmed().isEmpty())
        return Refusal{kNoCostAccount};
    if (in.code == u"309" && in.lossAccount.trimmed().isEmpty())
        return Refusal{kNoLossAccount};
    // The text is empty here; only the field tells the caller what is wanted.
    if (!in.assetGiven)
        return Refusal{QString(), RefusalField::Asset};
    if (in.cashAccount.trimmed().isEmpty())
        return Refusal{kNoCashAccount};
    if (!isDetail(in.cashAccountLevel))
        return Refusal{kCashAccountGeneral};
    // A zero amount skips the level check, but a blank cost account was already refused above.
    if (in.amount > Amount() && !isDetail(in.costAccountLevel))
        return Refusal{kCostAccountGeneral};
    return std::nullopt;
}

}  // namespace assets::rules
