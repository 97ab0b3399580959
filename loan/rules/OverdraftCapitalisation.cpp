/*
 * Turns one bill into the journal that adds it to the loan's principal, and tells beforehand
 * whether that journal can be written. Both functions work on their arguments alone. The builder
 * checks neither signs nor accounts, so call it only after CapitalisationRefusal has returned
 * nullopt for the same bill and accounts.
 */
#include "loan/rules/OverdraftCapitalisation.h"

namespace loan::rules {

std::vector<ledger::rules::JournalLine> CapitalisationJournal(const CapitalisedBill& bill, const CapitalisationAccounts& a)
{
    std::vector<ledger::rules::JournalLine> lines;
    auto line = [&lines](const QString& account, Amount debet, Amount kredit) {
        ledger::rules::JournalLine l;
        l.kode_perk = account.trimmed();
        l.debet = debet;
        l.kredit = kredit;
        lines.push_back(l);
    };
    // Interest 100, fee 0 and penalty 5 give one debit of 105 and credits of 100 and 5.
    line(a.kredit, bill.total(), Amount());
    if (bill.bunga > Amount())
        line(a.bunga, Amount(), bill.bunga);
    if (bill.adm > Amount())
        line(a.adm, Amount(), bill.adm);
    if (bill.denda > Amount())
        line(a.denda, Amount(), bill.denda);
    return lines;
}

std::optional<QString> CapitalisationRefusal(const QString& no_rekening, const CapitalisedBill& bill, const CapitalisationAccounts& a)
{
    // A negative part is refused even under a positive total: 100, -20 and 0 would debit 80 but
    // credit 100, since the journal skips parts not above 0.
    if (bill.bunga < Amount() || bill.adm < Amount() || bill.denda < Amount() || !(bill.total() > Amount()))
        return QStringLiteral("Maaf, tagihan No. Rekening %1 tidak ada yang dapat dijadikan pokok...!").arg(no_rekening);
    struct Role {
        const QString& account;
        bool needed;
        const char* name;
    };
    // The conditions match the journal's own, so a role without an amount may lack an account.
    const Role roles[] = {{a.kredit, true, "Pokok Kredit"},
                          {a.bunga, bill.bunga > Amount(), "Pendapatan Bunga"},
                          {a.adm, bill.adm > Amount(), "Administrasi"},
                          {a.denda, bill.denda > Amount(), "Pendapatan Denda"}};
    for (const Role& r : roles)
        if (r.needed && r.account.trimmed().isEmpty())
            return QStringLiteral("Maaf, Kode Perkiraan %1 untuk No. Rekening %2 belum disetting...!")
                .arg(QString::fromLatin1(r.name), no_rekening);
    return std::nullopt;
}

}  // namespace loan::rules
