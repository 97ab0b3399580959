/*
 * Builds two constant tables that drive the corrections of posted journals: a row for each kind
 * says which module table, columns and journal codes belong to it. Each table is built on the
 * first call and then handed out by const reference, so callers share one copy. Voucher kinds are
 * reached by VoucherKindIndex; description kinds have no index of their own and don't line up with
 * that enum.
 */
#include "ledger/rules/CorrectionRules.h"

namespace ledger::rules {

// The vector is sized by VoucherKindCount and filled by index, so the order of the assignments
// doesn't matter. An enumerator added without an assignment would leave a row of empty texts here.
const std::vector<VoucherKind>& VoucherKinds()
{
    static const std::vector<VoucherKind> kinds = [] {
        std::vector<VoucherKind> k(VoucherKindCount);
        // Sets only the six texts; the lists stay empty and both flags false unless a line below
        // changes them.
        auto module = [](const char* item, const char* modul, const char* table, const char* id, const char* number,
                         const char* account) {
            VoucherKind v;
            v.item = QString::fromLatin1(item);
            v.modul = QString::fromLatin1(modul);
            v.table = QString::fromLatin1(table);
            v.idColumn = QString::fromLatin1(id);
            v.numberColumn = QString::fromLatin1(number);
            v.accountColumn = QString::fromLatin1(account);
            return v;
        };
        k[VK_KREDIT] = module("KREDIT", "KRE", "kretrans", "kretrans_id", "kuitansi", "no_rekening");
        // furtherTables leaves out the kind's own table: a loan names both tabtrans and deptrans,
        // savings only deptrans, a deposit only tabtrans.
        k[VK_KREDIT].furtherTables = {QStringLiteral("tabtrans"), QStringLiteral("deptrans")};
        k[VK_TABUNGAN] = module("TABUNGAN", "TAB", "tabtrans", "tabtrans_id", "kuitansi", "no_rekening");
        k[VK_TABUNGAN].furtherTables = {QStringLiteral("deptrans")};
        k[VK_DEPOSITO] = module("DEPOSITO", "DEP", "deptrans", "deptrans_id", "kuitansi", "no_rekening");
        k[VK_DEPOSITO].furtherTables = {QStringLiteral("tabtrans")};
        k[VK_ABA] = module("ABA", "ABA", "abatrans", "abatrans_id", "kuitansi", "no_rekening");
        k[VK_INVENTARIS] = module("INVENTARIS", "INV", "invtrans", "invtrans_id", "kuitansi", "inventaris_id");
        k[VK_JURNAL] = module("JURNAL", "", "", "", "", "");
        k[VK_JURNAL].journalCodes = {QStringLiteral("JU"), QStringLiteral("KM"), QStringLiteral("KK"), QStringLiteral("BBM"),
                                     QStringLiteral("BBK"), QStringLiteral("JK"), QStringLiteral("TP")};
        k[VK_HAK] = module("HAK", "HAK", "haktrans", "trans_id", "no_bukti", "no_bukti");
        // This kind has a table but no number column, so code that builds a query from
        // numberColumn must allow for an empty name.
        k[VK_MVA] = module("MVA", "MVA", "mvatrans", "id", "", "no_rek_tabungan");
        k[VK_DES] = module("DES", "DES", "destrans", "destrans_id", "no_bukti", "no_bukti");
        k[VK_DROPING] = module("DROPING / PENGEMBALIAN", "GL", "", "", "", "");
        k[VK_DROPING].journalCodes = {QStringLiteral("STR"), QStringLiteral("DRP")};
        k[VK_DROPING].journalIsManual = true;
        k[VK_ASURANSI] = module("ASURANSI", "", "asstrans", "kreass_id", "kuitansi", "no_rekening");
        k[VK_BIAYA] = module("BIAYA PENANGANAN KREDIT", "", "kre_biaya_pengurusan", "krebiaya_id", "kuitansi", "no_rekening");
        // Both kinds have a table but an empty modul, so no module code narrows their journals.
        for (VoucherKindIndex i : {VK_ASURANSI, VK_BIAYA}) {
            k[i].myKodeTrans = {QStringLiteral("100"), QStringLiteral("300")};
            k[i].linkedByIdAlone = true;
        }
        return k;
    }();
    return kinds;
}

// Rows are filled by position, in the order of the struct's fields. DES has no row here, so from
// DROPING on the positions are one lower than in VoucherKindIndex: DROPING is 8 here, while
// VK_DROPING is 9. The item text also feeds historyModul, so rewording its first three letters
// changes that value.
const std::vector<DescriptionKind>& DescriptionKinds()
{
    static const std::vector<DescriptionKind> kinds{
        {QStringLiteral("KREDIT"), {QStringLiteral("KRE")}, QStringLiteral("kretrans"), QStringLiteral("kretrans_id"),
         QStringLiteral("keterangan")},
        {QStringLiteral("TABUNGAN"), {QStringLiteral("TAB")}, QStringLiteral("tabtrans"), QStringLiteral("tabtrans_id"),
         QStringLiteral("keterangan")},
        {QStringLiteral("DEPOSITO"), {QStringLiteral("DEP")}, QStringLiteral("deptrans"), QStringLiteral("deptrans_id"),
         QStringLiteral("keterangan")},
        {QStringLiteral("ABA"), {QStringLiteral("ABA")}, QStringLiteral("abatrans"), QStringLiteral("abatrans_id"),
         QStringLiteral("keterangan")},
        {QStringLiteral("INVENTARIS"), {QStringLiteral("INV")}, QStringLiteral("invtrans"), QStringLiteral("invtrans_id"),
         QStringLiteral("keterangan")},
        {QStringLiteral("JURNAL"), {}, {}, {}, {}},
        {QStringLiteral("HAK"), {QStringLiteral("HAK")}, QStringLiteral("haktrans"), QStringLiteral("trans_id"),
         QStringLiteral("keterangan")},
        {QStringLiteral("MVA"), {QStringLiteral("MVA")}, QStringLiteral("mvatrans"), QStringLiteral("id"),
         QStringLiteral("description")},
        {QStringLiteral("DROPING / PENGEMBALIAN"), {QStringLiteral("DRP"), QStringLiteral("STR"), QStringLiteral("JU")}, {}, {}, {}},
        {QStringLiteral("ASURANSI"), {QStringLiteral("ASU")}, QStringLiteral("asstrans"), QStringLiteral("kreass_id"),
         QStringLiteral("keterangan")},
        {QStringLiteral("BIAYA PENGANGANAN KREDIT"), {QStringLiteral("KRE")}, QStringLiteral("kre_biaya_pengurusan"),
         QStringLiteral("krebiaya_id"), QStringLiteral("keterangan")},
    };
    return kinds;
}

}  // namespace ledger::rules
