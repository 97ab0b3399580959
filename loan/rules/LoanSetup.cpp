/*
 * Builds the fixed table of posting roles once and serves it by reference, with small helpers for
 * deduction codes and line numbers. The table's order is part of its contract: DeductionRole finds
 * a deduction by position, so the roles placed before the deductions must keep their number.
 * NdkGroupCode and FreeSequenceNumbers depend only on their arguments.
 */
#include "loan/rules/LoanSetup.h"

namespace loan::rules {

namespace {

std::vector<IntegrationRole> buildRoles()
{
    // A role given without a setting is captioned by its fixed label, and leaving its field
    // refreshes the account name unless the last argument turns that off, as the two AYDA roles
    // do.
    auto role = [](const char* column, const char* field, const char* label, const char* setting = "",
                   const char* labelDefault = "", bool nameOnExit = true) {
        IntegrationRole r;
        r.column = QString::fromLatin1(column);
        r.field = QString::fromLatin1(field);
        r.label = QString::fromLatin1(label);
        r.labelSetting = QString::fromLatin1(setting);
        r.labelDefault = QString::fromLatin1(labelDefault);
        r.nameOnExit = nameOnExit;
        return r;
    };
    // Column and field names are separate because they often differ: column kode_perk_biaya_bunga
    // belongs to field kode_perk_koreksi_bunga. Adding or removing an entry here shifts the index
    // used by DeductionRole.
    std::vector<IntegrationRole> roles = {
        role("kode_perk_kas", "kd_perk_kas", "Kode Perk Kas"),
        role("kode_perk_kredit", "kd_perk_kredit", "Kode Perk Kredit"),
        role("kode_perk_provisi", "kd_perk_provisi", "Kode Perk Provisi", "NAMA_KRE_POT_PROVISI", "Provisi"),
        role("kode_perk_materai", "kd_perk_materai", "Kode Perk Materai", "NAMA_KRE_POT_MATERAI", "Materai"),
        role("kode_perk_notariel", "kd_perk_notaris", "Kode Perk  Notaris", "NAMA_KRE_POT_NOTARIS", "Notaris"),
        role("kode_perk_premi", "kd_perk_premi", "Kode Perk Foto/Gesek", "NAMA_KRE_POT_FOTO", "Foto"),
        role("kode_perk_adm_lainnya", "kd_perk_adm", "Kode Perk  Adm", "NAMA_KRE_POT_ADM", "Adm"),
        role("kode_perk_bunga", "kode_perk_bunga", "Kode Perk Bunga"),
        role("kode_perk_denda", "kode_perk_denda", "Kode Perk Denda"),
        role("kode_perk_bunga_yad", "kode_perk_bunga_yad", "Kode Perk Bunga YAD"),
        role("kode_perk_biaya_bunga", "kode_perk_koreksi_bunga", "Kode Perk Koreksi Bunga"),
        role("kode_perk_ppap", "kode_perk_PPAP", "Kode Perk PPAP"),
        role("kode_perk_adm_angsuran", "kode_perk_pend_adm", "Kode Perk Pend. Adm", "NAMA_KRE_PEND_ADM", "Pend. Adm"),
        role("kode_perk_pend_provisi", "kode_perk_pend_provisi", "Kode Perk Pend. Provisi", "NAMA_KRE_PEND_PROVISI",
             "Pend. Provisi"),
        role("kode_perk_ayda", "kode_perk_ayda", "Kode Perk AYDA", "", "", false),
        role("bunga_ayda", "kode_perk_bunga_ayda", "Kode Perk Bunga AYDA", "", "", false),
    };
    static const char* const kDeductionNames[] = {"Ass Motor", "Ass Mobil", "Fiducia", "Ass Rumah", "Ass Jiwa"};
    for (int n = 1; n <= 12; ++n) {
        IntegrationRole r;
        r.column = QStringLiteral("kode_perk_potongan%1").arg(n);
        r.field = r.column;
        r.label = QStringLiteral("Kode Perk Potongan %1").arg(n);
        r.labelSetting = QStringLiteral("NAMA_KRE_POT_%1").arg(n);
        // Only the first five deductions have default names of their own; the sixth becomes
        // "Potongan 6".
        r.labelDefault = n <= 5 ? QString::fromLatin1(kDeductionNames[n - 1]) : QStringLiteral("Potongan %1").arg(n);
        r.deduction = n;
        roles.push_back(r);
    }
    // These two go behind the deductions, at indexes 28 and 29, so they do not disturb the lookup
    // by number.
    roles.push_back(role("kode_perk_biaya_trans_accru", "kode_perk_biaya_transaksi", "Kode Perk Biaya Transaksi",
                         "NAMA_KRE_POT_BIAYA_TRANSAKSI", "Biaya Transaksi"));
    roles.push_back(role("kode_perk_diskon", "kode_perk_disc_angsuran", "Kode Perk Disc Angsuran"));
    return roles;
}

}  // namespace

const std::vector<IntegrationRole>& IntegrationRoles()
{
    // Built on the first call and kept until the program ends, so references to its entries stay
    // valid.
    static const std::vector<IntegrationRole> roles = buildRoles();
    return roles;
}

// Deduction 1 is at index 16 and deduction 12 at index 27. The caller must keep n within that
// range: 0 or 13 would return a neighbouring role, since at() throws only outside the whole table.
const IntegrationRole& DeductionRole(int n)
{
    // The deductions follow the sixteen roles of the left column.
    return IntegrationRoles().at(15 + n);
}

QString NdkGroupCode(const QString& kode_integrasi, int n)
{
    // Two is a minimum width padded with zeros, so 3 becomes "03" and 12 stays "12".
    return kode_integrasi + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

QList<int> FreeSequenceNumbers(const QList<int>& used, int own)
{
    QList<int> free;
    for (int number = 1; number <= 100; ++number) {
        // Testing own first keeps the edited line's number although the used list holds it; the
        // default 0 matches no candidate. With used 1, 2 and 4 and own 2, the list starts 2, 3, 5.
        // If all hundred are taken and own is 0, it is empty.
        if (number == own || !used.contains(number))
            free << number;
    }
    return free;
}

}  // namespace loan::rules
