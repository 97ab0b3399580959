/*
 * Works out in memory what one ticked loan posts at disbursement: its journals, savings rows,
 * insurance rows, and the amounts paid now or staged. BuildLantoPosting starts from the shared
 * disbursement journal, then adds the withdrawals and their credit legs to journal 1, and finally
 * appends the settlement journals. LantoAccountsNeeded names the GL accounts those legs use, so
 * that a loan can be refused before it is posted. The two functions repeat the same amount and
 * date conditions, so a change to a condition or an account in one has to be matched in the other.
 */
#include "partner/LantoPostings.h"

#include "core/TextUtils.h"

namespace partner {

namespace lr = loan::rules;

namespace {

// Copies the voucher's text into the line, so uraian must be set before the first leg is added.
void leg(lr::Voucher& v, const QString& account, Amount debet, Amount kredit)
{
    ledger::rules::JournalLine l;
    l.kode_perk = account.trimmed();
    l.debet = debet;
    l.kredit = kredit;
    l.keterangan = v.uraian;
    v.legs.push_back(l);
}

}  // namespace

// Rows with code 100 add and all others subtract. A loan of 10,000 with tabungan 500, provisi 100
// and a settlement of 2,000 paid now gives 10,000 + 500 - 500 - 100 - 2,000 = 7,900.
Amount LantoPosting::savingsGain() const
{
    Amount gain;
    for (const LantoSavingsRow& r : savings)
        gain = r.my_kode_trans == u"100" ? gain + r.pokok : gain - r.pokok;
    return gain;
}

QString LantoLoanText(const LantoRun& run, const LantoLoan& loan)
{
    return run.kode_trans + QStringLiteral(" - ") + run.deskripsi_trans + QStringLiteral(" No Rek:") + loan.no_rekening
        + QStringLiteral(" an.:") + loan.nama_nasabah;
}

// The prefix brings its own trailing space, and is read as Latin-1.
QString LantoDeductionText(const char* prefix, const LantoLoan& loan)
{
    return QString::fromLatin1(prefix) + loan.no_rekening + QStringLiteral(" an.:") + loan.nama_nasabah;
}

// Accounts are not checked here: apart from the transaction-cost pair, an empty one would still
// get its leg. LantoAccountsNeeded has to be consulted first.
LantoPosting BuildLantoPosting(const LantoRun& run, const LantoLoan& loan)
{
    LantoPosting out;
    if (!run.verified)
        return out;
    const Amount zero;
    // Equal dates decide for both transfers at once: either both are paid now or both are staged.
    const bool payNow = run.tgl_transfer == run.tgl_realisasi;

    // The disbursement journal and the inter-office journals are those of
    // every collective disbursement into a savings account.
    lr::Disbursement d;
    d.nm_nasabah = loan.nama_nasabah;
    d.no_rekening = loan.no_rekening;
    d.jml_pinjaman = loan.jml_pinjaman;
    d.tgl_realisasi = run.tgl_realisasi;
    d.kd_transaksi = run.kode_trans;
    d.nm_transaksi = run.deskripsi_trans;
    d.jml_pencairan = loan.jml_pinjaman;
    d.no_rek_coa_d = run.no_rek_coa_d;
    // This tests the run's total, not the loan's own amount, so the outcome is the same for every
    // loan of a run.
    if (run.jml_pencairan > zero)
        d.no_rek_coa_k = loan.hutang;
    d.no_rek_tab = loan.norek_tabungan;
    d.keterangan = LantoLoanText(run, loan);
    d.kode_kantor = run.userOffice;
    lr::DisbursementJournalFacts facts;
    facts.kodeKantorKredit = run.kode_kantor;
    facts.kodeCabangKredit = run.kode_cabang;
    facts.kodeCabangPusat = run.kode_cabang_pusat;
    facts.kodeCabangTabungan = loan.kode_cabang_tabungan;
    facts.interOffice = run.interOffice;
    // d and facts are used again below, so that the later savings legs follow the same branches as
    // the loan's credit.
    out.vouchers = lr::BuildDisbursementJournal(d, facts).vouchers;
    // By index: the settlement journals are appended while journal 1 still grows.
    auto journal1 = [&out]() -> lr::Voucher& { return out.vouchers.front(); };

    auto savingsRow = [&](int row, const char* my, const QString& kode, const QDate& tgl, Amount pokok, const QString& text) {
        out.savings.push_back({row, QString::fromLatin1(my), kode, tgl, pokok, text});
    };
    if (!IsBlank(loan.norek_tabungan) && run.jml_pencairan > zero)
        savingsRow(1, "100", run.kode_trans, run.tgl_realisasi, loan.jml_pinjaman, d.keterangan);

    // A staged amount stays in the savings until the partner pays it: it
    // is not part of what is withdrawn now.
    const Amount paidNow = payNow ? loan.pelunasan + loan.transfer : zero;
    // With tabungan 500, provisi 100 and pelunasan 2,000, T is 2,600 when paid now and 600 when
    // staged. The transaction cost stays out of the sum, and each amount in it needs a matching
    // credit leg below, or the journals no longer balance.
    out.T = loan.provisi + loan.adm_lainnya + loan.notariel + loan.materai + loan.tabungan + loan.potongan1 + paidNow;
    auto account = [&loan](const char* role) { return loan.accounts.value(QString::fromLatin1(role)).trimmed(); };
    // The withdrawals are the savings branch's: across branches they reach
    // its books through the inter-office vouchers, like the credit of the
    // loan.
    if (out.T > zero) {
        // One debit takes the whole of T from the savings liability; the credits follow deduction
        // by deduction.
        lr::AddSavingsLeg(out.vouchers, d, facts, loan.hutang, out.T, zero);
        // The compulsory saving goes in and out again: rows 2 and 3 cancel each other, and the
        // credit leg returns to the liability account what T debited for it.
        if (loan.tabungan > zero) {
            const QString text = LantoDeductionText("Tab. Wajib Pencairan Kredit No Rek: ", loan);
            savingsRow(2, "100", QStringLiteral("111"), run.businessDate, loan.tabungan, text);
            savingsRow(3, "200", QStringLiteral("210"), run.businessDate, loan.tabungan, text);
            lr::AddSavingsLeg(out.vouchers, d, facts, loan.hutang, zero, loan.tabungan);
        }
        if (loan.provisi > zero) {
            savingsRow(4, "200", QStringLiteral("210"), run.businessDate, loan.provisi,
                       LantoDeductionText("Provisi Pencairan Kredit No Rek: ", loan));
            leg(journal1(), account("kode_perk_provisi"), zero, loan.provisi);
        }
        if (loan.adm_lainnya > zero) {
            savingsRow(5, "200", QStringLiteral("210"), run.businessDate, loan.adm_lainnya,
                       LantoDeductionText("Adm Pencairan Kredit No Rek: ", loan));
            leg(journal1(), account("kode_perk_adm_lainnya"), zero, loan.adm_lainnya);
        }
        // The field names do not match their use: notariel is booked as the life premium and
        // materai as the fire premium, while the notary's fee is in potongan1.
        if (loan.notariel > zero) {
            const QString text = LantoDeductionText("Ass.Jiwa Pencairan Kredit No Rek: ", loan);
            savingsRow(6, "200", QStringLiteral("210"), run.businessDate, loan.notariel, text);
            leg(journal1(), account("kode_perk_notariel"), zero, loan.notariel);
            out.insurance.push_back({loan.notariel, QStringLiteral("JIWA"), account("kode_perk_notariel"), text});
        }
        if (loan.materai > zero) {
            const QString text = LantoDeductionText("Ass.Kebakaran Pencairan Kredit No Rek: ", loan);
            savingsRow(7, "200", QStringLiteral("210"), run.businessDate, loan.materai, text);
            leg(journal1(), account("kode_perk_materai"), zero, loan.materai);
            out.insurance.push_back({loan.materai, QStringLiteral("JAMINAN"), account("kode_perk_materai"), text});
        }
        // The transaction cost is a pair of its own and touches no savings.
        if (loan.biaya_transaksi > zero) {
            if (!account("kode_perk_biaya_trans_accru").isEmpty())
                leg(journal1(), account("kode_perk_biaya_trans_accru"), loan.biaya_transaksi, zero);
            if (!account("kode_perk_titipan_biaya_trans").isEmpty())
                leg(journal1(), account("kode_perk_titipan_biaya_trans"), zero, loan.biaya_transaksi);
        }
        if (loan.potongan1 > zero) {
            savingsRow(8, "200", QStringLiteral("210"), run.tgl_realisasi, loan.potongan1,
                       LantoDeductionText("Notaris Pencairan Kredit No Rek: ", loan));
            leg(journal1(), account("kode_perk_potongan1"), zero, loan.potongan1);
        }
    }
    // The debt settlement first, then the transfer.
    const std::pair<Amount, const char*> transfers[] = {{loan.pelunasan, "Pelunasan Debitur, Pencairan Kredit No Rek: "},
                                                        {loan.transfer, "Transfer Debitur, Pencairan Kredit No Rek: "}};
    // The row number follows the kind of transfer, not its position: a loan with no settlement
    // still gets its transfer as row 10.
    for (int i = 0; i < 2; ++i) {
        const auto& [amount, prefix] = transfers[i];
        if (!(amount > zero))
            continue;
        const QString text = LantoDeductionText(prefix, loan);
        if (!payNow) {
            out.staged.push_back({amount, text});
            continue;
        }
        savingsRow(9 + i, "200", QStringLiteral("210"), run.tgl_transfer, amount, text);
        // Journal 1 credits the transit account and the settlement journal below debits it by the
        // same amount, so transit ends at zero and the money leaves from the placement account.
        leg(journal1(), run.transit, zero, amount);
        out.placements.push_back({amount, text});
        lr::Voucher settlement;
        settlement.kode_kantor = run.kode_kantor;
        settlement.uraian = text;
        leg(settlement, run.transit, amount, zero);
        leg(settlement, run.aba_kode_perk, zero, amount);
        // Appending may move the vouchers in memory, so a reference to journal 1 must not be kept
        // across this line.
        out.vouchers.push_back(settlement);
    }
    // Looks at the loan master's fees in deferred, not at the fees deducted above; the two may
    // differ.
    out.feeDeferral = loan.deferred.provisi > zero || loan.deferred.adm_lainnya > zero || loan.deferred.biaya > zero;
    return out;
}

// An account that is not set is still inserted, with an empty value, because that is how the
// caller learns that it is lacking. An unverified run posts no journals and so needs none.
QHash<QString, QString> LantoAccountsNeeded(const LantoRun& run, const LantoLoan& loan)
{
    QHash<QString, QString> needed;
    if (!run.verified)
        return needed;
    const Amount zero;
    needed.insert(QStringLiteral("kode_perk_kredit"), run.no_rek_coa_d.trimmed());
    needed.insert(QStringLiteral("kode_perk_hutang_pokok"), loan.hutang.trimmed());
    // The compulsory saving is absent because both its legs use the savings liability account,
    // already inserted above.
    const std::pair<const char*, Amount> fees[] = {{"kode_perk_provisi", loan.provisi},   {"kode_perk_adm_lainnya", loan.adm_lainnya},
                                                   {"kode_perk_notariel", loan.notariel}, {"kode_perk_materai", loan.materai},
                                                   {"kode_perk_potongan1", loan.potongan1}};
    for (const auto& [role, amount] : fees)
        if (amount > zero)
            needed.insert(QString::fromLatin1(role), loan.accounts.value(QString::fromLatin1(role)).trimmed());
    // The transaction-cost pair is skipped where neither of its accounts is
    // set; with one of them set both are needed, for a lone debit or credit
    // would leave journal 1 out by the cost.
    if (loan.biaya_transaksi > zero) {
        const char* pair[] = {"kode_perk_biaya_trans_accru", "kode_perk_titipan_biaya_trans"};
        bool anySet = false;
        for (const char* role : pair)
            anySet = anySet || !loan.accounts.value(QString::fromLatin1(role)).trimmed().isEmpty();
        if (anySet)
            for (const char* role : pair)
                needed.insert(QString::fromLatin1(role), loan.accounts.value(QString::fromLatin1(role)).trimmed());
    }
    // Staged amounts get no journal legs, so a later transfer date needs neither account.
    if (run.tgl_transfer == run.tgl_realisasi && (loan.pelunasan > zero || loan.transfer > zero)) {
        needed.insert(QStringLiteral("KODE_PERK_RAB_TABUNGAN"), run.transit.trimmed());
        needed.insert(QStringLiteral("aba.kode_perk"), run.aba_kode_perk.trimmed());
    }
    return needed;
}

}  // namespace partner
