/*
 * Holds the fixed tables of the module check and maps a transaction to the place where its source
 * row is looked up. The transaction's module code first becomes a match kind; that kind and the
 * module under check then pick the table, the column and which id of the row to compare. No state
 * is kept beyond constant lists built on first use.
 */
#include "ledger/rules/ModuleCheckRules.h"

namespace ledger::rules {

const std::vector<CheckModuleInfo>& CheckModules()
{
    // Kept in the order of CheckModule, so a position in this list and the enum value agree; a new
    // module belongs at the same place in both. Accounts are separated by semicolons, and the two
    // modules without a setting key have no default accounts either.
    static const std::vector<CheckModuleInfo> modules{
        {CheckModule::Tabungan, QStringLiteral("Tabungan"), QStringLiteral("KODE_PERK_TAB"), QStringLiteral("20201;20202;20203;20204")},
        {CheckModule::Deposito, QStringLiteral("Deposito"), QStringLiteral("KODE_PERK_DEP"),
         QStringLiteral("20301;20302;20303;20304;20305;20306")},
        {CheckModule::Kredit, QStringLiteral("Kredit"), QStringLiteral("KODE_PERK_KRE"),
         QStringLiteral("10401;10402;10403;10404;10405;10406;10407;10408;10409")},
        {CheckModule::ABA, QStringLiteral("ABA"), QStringLiteral("KODE_PERK_RANGE_ABA"), QStringLiteral("105%")},
        {CheckModule::ABP, QStringLiteral("ABP"), {}, {}},
        {CheckModule::Inventaris, QStringLiteral("Inventaris"), QStringLiteral("KODE_PERK_ATI"), QStringLiteral("110;111")},
        {CheckModule::PYAD, QStringLiteral("PYAD"), QStringLiteral("KODE_PERK_PYAD"),
         QStringLiteral("1040101;1040102;1040104;1040105")},
        {CheckModule::DepositoInsentif, QStringLiteral("Deposito Insentif"), QStringLiteral("KODE_PERK_DEP_INSENTIF"),
         QStringLiteral("2139904;2040302")},
        {CheckModule::KreditInsentif, QStringLiteral("Kredit Insentif"), QStringLiteral("KODE_PERK_KRE_INSENTIF"),
         QStringLiteral("10703;401010203")},
        {CheckModule::Asuransi, QStringLiteral("Asuransi"), QStringLiteral("KODE_PERK_KRE_ASURANSI"),
         QStringLiteral("2011101;2011102;2011103")},
        {CheckModule::Notaris, QStringLiteral("Notaris"), QStringLiteral("KODE_PERK_KRE_NOTARIS"), QStringLiteral("20113")},
        {CheckModule::BiayaPenanganan, QStringLiteral("Biaya Penanganan"), QStringLiteral("KODE_PERK_BIAYA_PENANGANAN"),
         QStringLiteral("20113")},
        {CheckModule::JurnalUmum, QStringLiteral("Jurnal Umum"), {}, {}},
    };
    return modules;
}

// An index outside the list throws std::out_of_range; a negative one becomes a huge size_t and
// throws too.
const CheckModuleInfo& CheckModuleAt(int index) { return CheckModules().at(size_t(index)); }

const QStringList& PaymentChannelCodes()
{
    static const QStringList codes{QStringLiteral("PVA"), QStringLiteral("VXR"), QStringLiteral("RFF"), QStringLiteral("PPT"),
                                   QStringLiteral("PPM"), QStringLiteral("PPR"), QStringLiteral("TKL")};
    return codes;
}

MatchKind MatchKindOf(const QString& modul_id_source)
{
    const QString m = modul_id_source.trimmed();
    // A code of blanks only counts as no code. The comparisons below are case-sensitive, so "tab"
    // ends as None.
    if (m.isEmpty())
        return MatchKind::OwnJournal;
    if (m == QStringLiteral("MVA"))
        return MatchKind::VirtualAccount;
    if (PaymentChannelCodes().contains(m))
        return MatchKind::PaymentChannel;
    if (m == QStringLiteral("TAB"))
        return MatchKind::Savings;
    if (m == QStringLiteral("DEP"))
        return MatchKind::Deposit;
    if (m == QStringLiteral("KRE") || m == QStringLiteral("ASS") || m == QStringLiteral("BPG") || m == QStringLiteral("NTS"))
        return MatchKind::Loan;
    return MatchKind::None;
}

SourceRow SourceRowOf(MatchKind kind, CheckModule module)
{
    switch (kind) {
    case MatchKind::VirtualAccount:
        return {QStringLiteral("mvatrans"), QStringLiteral("id")};
    case MatchKind::PaymentChannel:
        // Same table and column as savings, but the true makes the comparison use the row's own
        // trans_id instead of its trans_id_source.
        return {QStringLiteral("tabtrans"), QStringLiteral("tabtrans_id"), true};
    case MatchKind::Savings:
        return {QStringLiteral("tabtrans"), QStringLiteral("tabtrans_id")};
    case MatchKind::Deposit:
        if (module == CheckModule::DepositoInsentif)
            return {QStringLiteral("dep_accru_fee"), QStringLiteral("trans_id_source")};
        return {QStringLiteral("deptrans"), QStringLiteral("deptrans_id")};
    case MatchKind::Loan:
        // The module under check decides here, not the code: a row coded "ASS" is looked up in
        // asstrans under Asuransi but in kretrans under Kredit.
        switch (module) {
        case CheckModule::KreditInsentif: return {QStringLiteral("kre_accru_kyd"), QStringLiteral("transfer")};
        case CheckModule::Asuransi: return {QStringLiteral("asstrans"), QStringLiteral("kreass_id")};
        case CheckModule::Notaris: return {QStringLiteral("notaris_trans"), QStringLiteral("krenotaris_id")};
        case CheckModule::BiayaPenanganan: return {QStringLiteral("kre_biaya_pengurusan"), QStringLiteral("krebiaya_id")};
        default: return {QStringLiteral("kretrans"), QStringLiteral("kretrans_id")};
        }
    default:
        // OwnJournal and None get an empty table and column, which a caller has to handle before
        // using the names.
        return {};
    }
}

}  // namespace ledger::rules
