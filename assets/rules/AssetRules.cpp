/*
 * Holds the calculations and decisions of the asset register as functions without shared state:
 * settings, counts and amounts are passed in, and a date, amount, text or verdict comes back. The
 * guards build on one another: movementRefusals turns the counts of an Activity into warnings, and
 * the correction and verification checks add the verification flag to them. Nothing is read or
 * locked here, so a verdict is only as current as the Activity it was given.
 */
#include "assets/rules/AssetRules.h"

#include "core/DateUtils.h"
#include "core/TextUtils.h"

#include <QRegularExpression>

namespace assets::rules {

namespace {

const QString kYes = QStringLiteral("YA");
constexpr int kDefaultCutOffDay = 16;

}  // namespace

int CutOffDay(const QString& setting)
{
    // A failed conversion, 0 or 32 all end at 16. A setting of 1 leaves the advance rule without
    // effect, as no day lies before it.
    bool ok = false;
    const int day = setting.trimmed().toInt(&ok);
    return ok && day >= 1 && day <= 31 ? day : kDefaultCutOffDay;
}

QDate EndOfLifeDate(const QDate& valueDate, int lifeMonths, const QString& advanceSetting, const QString& cutOffSetting)
{
    if (!valueDate.isValid())
        return QDate();
    int months = lifeMonths;
    // With a life of 48 and cut-off 16, a value date of 10 March 2019 ends on 10 February 2023 (47
    // months), one of 16 March 2019 on 16 March 2023.
    if (advanceSetting.trimmed() == kYes && valueDate.day() < CutOffDay(cutOffSetting))
        months -= 1;
    // QDate::addMonths clips the day to the target month's length.
    return valueDate.addMonths(months);
}

// The rounded charges need not add up to the cost: 1,000,000 over 48 months gives 20,833, and 48
// of them make 999,984. Halves go to the even side, so 30 over 12 gives 2 and 42 over 12 gives 4.
Amount MonthlyCharge(Amount cost, int lifeMonths)
{
    if (lifeMonths <= 0)
        return Amount();
    // One rounding, straight to whole rupiah: rounding to four decimals
    // first could turn a quotient just above a half into an exact half.
    const __int128 whole = roundedDiv(cost.units(), __int128(lifeMonths) * Amount::kScale, RoundMode::HalfEven);
    return Amount::fromInt(static_cast<int64_t>(whole));
}

Amount YearlyCharge(Amount monthly) { return monthly * 12; }

bool UsesComposedLabel(const QString& setting) { return setting == QStringLiteral("TRZLV"); }

QString ComposedLabel(const QString& office, const QString& group1, const QString& group2, const QString& group3,
                      const QDate& acquired, const QString& assetNumber)
{
    // Without a valid acquisition date this part stays empty but its slashes remain, as in
    // 01/10-20-30//0123.
    const QString monthYear = acquired.isValid()
        ? ZeroPad(acquired.month(), 2) + ZeroPad(acquired.year() % 100, 2)
        : QString();
    return office + u'/' + group1 + u'-' + group2 + u'-' + group3 + u'/' + monthYear + u'/' + RightText(assetNumber, 4);
}

QString StatusName(const QString& status)
{
    const QString s = status.trimmed();
    if (s == u"1")
        return QStringLiteral("Aktif");
    if (s == u"2")
        return QStringLiteral("Hapus Buku");
    if (s == u"3")
        return QStringLiteral("Lelang");
    if (s == u"4")
        return QStringLiteral("Hilang");
    if (s == u"5")
        return QStringLiteral("Dijaminkan");
    return QStringLiteral("Dipinjamkan");
}

bool IsActive(const QString& status) { return status.trimmed() == u"1"; }

Amount BookValueAt(const std::vector<Movement>& rows, const QDate& date)
{
    Amount value;
    for (const Movement& m : rows) {
        if (m.tgl_trans > date || m.kode_trans == u"105" || m.kode_trans == u"305")
            continue;
        // Integer division gives the family: 100 to 199 become 1. A cost row of 1,200 with two
        // charges of 100 leaves 1,000; rows of other families change nothing, and the order of the
        // rows does not matter.
        const int family = m.my_kode_trans / 100;
        if (family == 1)
            value += m.pokok;
        else if (family == 2 || family == 3)
            value -= m.pokok;
    }
    return value;
}

namespace {

MigrationPair pairOf(const QString& assetNumber, Amount cost, Amount accumulated, const QDate& businessDate)
{
    const QString per = QStringLiteral(" Per ") + LongDateId(businessDate);
    return MigrationPair{cost, accumulated, QStringLiteral("Migrasi Inventaris ") + assetNumber + per,
                         QStringLiteral("Migrasi Akumulasi Penyusutan Inventaris ") + assetNumber + per};
}

}  // namespace

std::optional<MigrationPair> MigrationPairOf(const QString& assetNumber, Amount cost, Amount bookValue,
                                             const QDate& businessDate)
{
    // Equal amounts also give nullopt, since there is no depreciation to take over. A cost of
    // 10,000,000 with a book value of 7,500,000 gives 2,500,000 accumulated.
    if (!(bookValue < cost))
        return std::nullopt;
    return pairOf(assetNumber, cost, cost - bookValue, businessDate);
}

MigrationPair MigrationPairWithoutDepreciation(const QString& assetNumber, Amount cost, const QDate& businessDate)
{
    return pairOf(assetNumber, cost, Amount(), businessDate);
}

std::optional<QString> BookValueRefusal(Amount cost, Amount bookValue)
{
    if (cost < bookValue)
        return QStringLiteral("Jumlah Nilai Buku > Nilai Perolehan...!");
    return std::nullopt;
}

// Compared exactly, without trimming: an empty or misspelt setting means manual verification, the
// stricter mode.
bool IsManualVerification(const QString& setting) { return setting != QStringLiteral("OTOMATIS"); }

namespace {

// The two movement tests shared by the correction and the verification.
QStringList movementRefusals(const Activity& a, const QString& lockLiveSetting)
{
    QStringList w;
    if (a.transactions > 0 && lockLiveSetting == u"Y")
        w << kRefusedByTransactions;
    if (a.depreciations > 0)
        w << kRefusedByDepreciation;
    return w;
}

}  // namespace

GuardResult CheckCorrection(const Activity& a, const QString& lockLiveSetting, bool manualVerification, bool verified)
{
    GuardResult r;
    r.warnings = movementRefusals(a, lockLiveSetting);
    const bool refused = !r.warnings.isEmpty();
    // The verified warning is held back when a movement warning already explains the refusal; the
    // verdict below is the same either way.
    if (manualVerification && verified && !refused)
        r.warnings << kRefusedVerified;
    r.maySave = !refused && !(manualVerification && verified);
    return r;
}

GuardResult CheckVerification(const Activity& a, const QString& lockLiveSetting, bool manualVerification, bool verified,
                              const QString& enteredBy, const QString& userId)
{
    GuardResult r;
    r.warnings = movementRefusals(a, lockLiveSetting);
    const bool refused = !r.warnings.isEmpty();
    if (manualVerification && verified)
        r.warnings << kRefusedVerifiedVerification;
    // Movement warnings alone do not block an unverified asset: they are shown and maySave stays
    // true. If nothing was refused here, manual verification must be the reason, hence the second
    // warning.
    if (verified && (refused || manualVerification)) {
        if (!refused)
            r.warnings << kRefusedVerified;
        r.maySave = false;
    }
    // Maker and checker are two people.
    const QString maker = enteredBy.trimmed();
    // Applies under automatic verification too. An empty or "0" enteredBy skips the comparison.
    if (!verified && !maker.isEmpty() && maker != u"0" && maker == userId.trimmed()) {
        r.warnings << kRefusedOwnEntry;
        r.maySave = false;
    }
    return r;
}

GuardResult CheckDelete(const Activity& a, bool manualVerification, bool verified, const QString& schema)
{
    GuardResult r;
    if (manualVerification && verified) {
        r.warnings << kRefusedVerifiedDelete;
        // Counts every row, so even a migration pair of the business date prevents the delete,
        // though it does not prevent a correction.
        r.maySave = false;
    } else if (a.rows > 0) {
        r.warnings << QStringLiteral("Data sudah dipakai oleh system (") + schema
                          + QStringLiteral(".`invtrans`), tidak dapat dihapus...!");
        r.maySave = false;
    }
    return r;
}

bool AmountsEditable(const Activity& a) { return a.transactions == 0; }

bool MayEditAssetUser(bool administrator, const QString& userId, const QString& setting)
{
    if (administrator)
        return true;
    const QString id = userId.trimmed();
    if (id.isEmpty())
        return false;
    // Splitting into whole items keeps "1" from matching "12"; "12; 21,7" yields 12, 21 and 7.
    static const QRegularExpression separators(QStringLiteral("[;,\\s]+"));
    return setting.split(separators, Qt::SkipEmptyParts).contains(id);
}

}  // namespace assets::rules
