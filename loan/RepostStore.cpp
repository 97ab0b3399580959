/*
 * Rebuilds the postings of stored loan transactions: the journal of a payment, the journal and
 * savings legs of a disbursement, and the accrual share of a payment's interest. The settings are
 * read once into a RepostRun and passed to each script builder, so that all rows of a run are
 * treated alike. A builder reads the stored row, works out which accounts will change, and returns
 * the statements without running them. Each script starts with the locks and the guard, then
 * replaces the old postings, and recomputes balances last. Since the reading happens before the
 * locks are held, figures that may change in between are looked up again by the statements
 * themselves.
 */
#include "loan/RepostStore.h"

#include "core/ParamTable.h"
#include "core/pickers/GridSettings.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "loan/DisbursementStore.h"
#include "loan/InstalmentStore.h"
#include "loan/TransactionBrowserStore.h"
#include "platform/db/SqlQuery.h"

namespace loan {

namespace {

// The labels of the eighteen deductions' savings withdrawals and their
// defaults, in slot order.
const char* const kLabelSettings[rules::DeductionCount][2] = {
    {"NAMA_KRE_POT_PROVISI", "Provisi"}, {"NAMA_KRE_POT_MATERAI", "Materai"}, {"NAMA_KRE_POT_FOTO", "Foto"},
    {"NAMA_KRE_POT_NOTARIS", "Notaris"}, {"NAMA_KRE_POT_ADM", "Adm"},         {"NAMA_KRE_POT_TAB_WAJIB", "Tab. Wajib"},
    {"NAMA_KRE_POT_1", "Ass Motor"},      {"NAMA_KRE_POT_2", "Ass Mobil"},    {"NAMA_KRE_POT_3", "Fiducia"},
    {"NAMA_KRE_POT_4", "Ass Rumah"},      {"NAMA_KRE_POT_5", "Ass Jiwa"},     {"NAMA_KRE_POT_6", "Potongan 6"},
    {"NAMA_KRE_POT_7", "Potongan 7"},     {"NAMA_KRE_POT_8", "Potongan 8"},   {"NAMA_KRE_POT_9", "Potongan 9"},
    {"NAMA_KRE_POT_10", "Potongan 10"},   {"NAMA_KRE_POT_11", "Potongan 11"}, {"NAMA_KRE_POT_12", "Potongan 12"}};

// The position in this table is the deduction's slot and must agree with kLabelSettings and with
// the slot constants of the rules. Slot 5, tabungan, goes with NAMA_KRE_POT_TAB_WAJIB, and slot 6,
// potongan1, with NAMA_KRE_POT_1.
const char* const kAmountColumns[rules::DeductionCount] = {
    "provisi",    "materai",    "premi",      "notariel",   "adm_lainnya", "tabungan",    "potongan1", "potongan2", "potongan3",
    "potongan4",  "potongan5",  "potongan6",  "potongan7",  "potongan8",   "potongan9",   "potongan10", "potongan11", "potongan12"};

// All three scripts call this right behind their lock statements and ahead of the first change, so
// that a refusal comes before anything is altered.
QString guard(const QString& id) { return QStringLiteral("CALL %1.sp_KreKunciKoreksiPosting(%2);").arg(DbName, id); }

// Releases the hold that `blockSql` (a SELECT of one tab_blokir_titipan id)
// finds when the statement runs, under the savings account's lock: a
// second reposting that waited for the first releases the hold the first
// wrote, not the one gone.
QStringList releaseBlock(const QString& blockSql, const QString& savings)
{
    // The id is kept in a session variable so that the update and the delete act on the same hold.
    // The update comes first because it reads the amount from the row the delete removes. When no
    // hold is found the variable is NULL: nothing is subtracted and nothing is deleted. GREATEST
    // stops at zero: a blocked balance of 500,000 less a hold of 200,000 leaves 300,000, but
    // 150,000 less 200,000 leaves 0.
    return {QStringLiteral("SET @kre_blokir = (%1);").arg(blockSql),
            QStringLiteral("UPDATE %1.tabung SET saldo_blokir = GREATEST(IFNULL(saldo_blokir, 0) - IFNULL((SELECT jumlah FROM "
                           "%1.tab_blokir_titipan WHERE id = @kre_blokir), 0), 0) WHERE no_rekening = %2;")
                .arg(DbName, savings),
            QStringLiteral("DELETE FROM %1.tab_blokir_titipan WHERE id = @kre_blokir;").arg(DbName)};
}

// The holds of a disbursement's held deduction before its legs are written
// again with their hold: the one its held leg stands for, and one that a
// rebuilt hold leg will stand for (its leg may have been lost).
QStringList heldDeductionRelease(const QString& id, const QString& savings, const std::vector<rules::DisbursementSavingsRow>& legs)
{
    // Only holds placed by a loan and not yet withdrawn may be released. The text uses the alias
    // b, so both searches below have to give tab_blokir_titipan that name.
    const QString open = QStringLiteral("b.kode_trans = 'VIA_KREDIT' AND b.tgl_penarikan IS NULL");
    // A hold has no reference to its leg, so it is recognised by account, date, remark and amount
    // together. The search joins the old tabtrans leg and therefore has to run before the old legs
    // are deleted. MIN reduces several equal holds to one id, as the SET needs a single value.
    QStringList script = releaseBlock(
        QStringLiteral("SELECT MIN(b.id) FROM %1.tabtrans t JOIN %1.tab_blokir_titipan b ON b.no_rekening = t.no_rekening AND "
                       "b.tgl_masuk = t.tgl_trans AND b.keterangan = t.keterangan AND b.jumlah = t.pokok AND %4 WHERE "
                       "t.modul_id_source = 'KRE' AND t.trans_id_source = %2 AND t.my_kode_trans = '100' AND t.kode_trans = '111' "
                       "AND t.no_rekening = %3")
            .arg(DbName, id, savings, open),
        savings);
    // This search uses the values of the new legs and needs no old leg in tabtrans. It runs after
    // the first release, so a hold already removed there cannot be subtracted a second time.
    for (const rules::DisbursementSavingsRow& s : legs)
        if (s.hold)
            script << releaseBlock(QStringLiteral("SELECT MIN(b.id) FROM %1.tab_blokir_titipan b WHERE b.no_rekening = %2 AND "
                                                  "b.tgl_masuk = %3 AND b.keterangan = %4 AND b.jumlah = %5 AND %6")
                                       .arg(DbName, QuotedStr(s.row.no_rekening), SqlDate(s.row.tgl_trans), QuotedStr(s.row.keterangan),
                                            s.row.pokok.toSql(), open),
                                   QuotedStr(s.row.no_rekening));
    return script;
}

// The call of a payment's posting routine, which replaces its journal.
QString postingCall(const QString& id, const zdb::SqlQuery& q, const QString& produkTolu)
{
    // The query passed in must have selected kode_produk and keterangan, since the routine is
    // chosen from them. The name stands in backticks because it is put together at run time and
    // must be read as one identifier.
    return QStringLiteral("CALL %1.`%2`('KRE', %3);")
        .arg(DbName,
             rules::PaymentPostingRoutine(q.text(QStringLiteral("kode_produk")), produkTolu, q.text(QStringLiteral("keterangan"))), id);
}

// The accounts of the journals the row has now.
QStringList journalAccounts(const QString& id)
{
    // These accounts are locked as well as the new ones, because removing the old lines changes
    // them too. A row without a journal gives an empty list. The id is quoted for transaksi_master
    // but plain where kretrans and tabtrans are searched.
    return FirstColumn(QStringLiteral("SELECT DISTINCT d.kode_perk FROM %1.transaksi_detail d JOIN %1.transaksi_master m ON "
                                      "m.trans_id = d.master_id WHERE m.modul_id_source = 'KRE' AND m.trans_id_source = %2")
                           .arg(DbName, QuotedStr(id)));
}

// Unlike a disbursement, a payment's journal is not worked out here: the database routine writes
// it, and this only chooses the routine and surrounds it with locks, guard and balance.
QStringList paymentRepostScript(qint64 kretrans_id, const RepostRun& run)
{
    const QString id = QString::number(kretrans_id);
    // The loan is joined with LEFT JOIN, so a payment whose loan row is gone is still found, with
    // an empty product code.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT t.no_rekening, t.keterangan, IFNULL(k.kode_produk, '') AS kode_produk "
                                                           "FROM %1.kretrans t LEFT JOIN %1.kredit k ON k.no_rekening = t.no_rekening "
                                                           "WHERE t.kretrans_id = %2")
                                                .arg(DbName, id));
    OpenOneRow(q);
    const QString account = QuotedStr(q.text(QStringLiteral("no_rekening")));
    PostingLocks locks;
    locks.kredit(q.text(QStringLiteral("no_rekening")));
    locks.perkiraan(journalAccounts(id));
    QStringList script = NewScript();
    // The loan balance is recomputed after the posting routine has finished, still under the locks
    // taken at the start.
    script << locks.statements() << guard(id)
           << postingCall(id, q, run.produkTolu)
           << QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2);").arg(DbName, account);
    return script;
}

// Works in four stages: read everything the original entry depended on, rebuild the disbursement
// and its vouchers in memory, collect every account the old and new postings touch, and only then
// write the script. A refusal in the first stages therefore costs nothing in the database.
QStringList disbursementRepostScript(qint64 kretrans_id, const RepostRun& run)
{
    const QString id = QString::number(kretrans_id);
    // The list is generated from the slot table so that the SELECT and the slots cannot drift
    // apart. The prefix is needed because other tables are joined and may have columns of the same
    // name.
    QStringList amountColumns;
    for (const char* c : kAmountColumns)
        amountColumns << QStringLiteral("t.") + QString::fromLatin1(c);
    // Loan, customer and transaction code are joined with LEFT JOIN, so a missing one leaves its
    // texts empty instead of losing the row. The user lookup has LIMIT 1 because MySQL rejects a
    // scalar subquery that returns several rows.
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT t.tgl_trans, t.no_rekening, TRIM(t.kode_trans) AS kode_trans, "
                                         "IFNULL(c.deskripsi_trans, '') AS deskripsi_trans, t.kuitansi, t.keterangan, t.userid, "
                                         "t.kode_kantor, TRIM(IFNULL(t.tob, '')) AS tob, TRIM(IFNULL(t.no_rekening_tabungan, '')) AS "
                                         "no_rekening_tabungan, TRIM(IFNULL(t.kode_perk_ob, '')) AS kode_perk_ob, t.verifikasi, "
                                         "t.angsuran_ke, t.pokok, %3, t.biaya_transaksi, t.jam, t.ip_add, "
                                         "IFNULL(n.nama_nasabah, '') AS nama_nasabah, IFNULL(k.nasabah_id, '') AS nasabah_id, "
                                         "k.jml_pinjaman, TRIM(IFNULL(k.norek_tawab, '')) AS norek_tawab, k.kode_kantor AS kantor_kredit, "
                                         "TRIM(IFNULL(k.kode_integrasi, '')) AS kode_integrasi, k.jml_angsuran, k.tgl_jatuh_tempo, "
                                         "IFNULL(k.jml_pendapatan_notaris, 0) AS jml_pendapatan_notaris, "
                                         "IFNULL((SELECT u.kode_perk_kas FROM %1.`user` u WHERE u.user_id = t.userid LIMIT 1), '') "
                                         "AS kode_perk_kas, IFNULL((SELECT b.kode_kantor FROM %1.tabung b WHERE b.no_rekening = "
                                         "t.no_rekening_tabungan), '') AS kantor_tabungan, "
                                         "(SELECT COUNT(*) FROM %1.provisi_history p WHERE p.trans_id_source = t.kretrans_id) AS provisi "
                                         "FROM %1.kretrans t LEFT JOIN %1.kredit k ON k.no_rekening = t.no_rekening "
                                         "LEFT JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id "
                                         "LEFT JOIN %1.kre_kode_trans c ON c.kode_trans = t.kode_trans WHERE t.kretrans_id = %2")
                              .arg(DbName, id, amountColumns.join(QStringLiteral(", "))));
    OpenOneRow(q);
    rules::RepostDisbursementFacts r;
    r.tgl_trans = q.date(QStringLiteral("tgl_trans"));
    r.no_rekening = q.text(QStringLiteral("no_rekening"));
    r.kode_trans = q.text(QStringLiteral("kode_trans"));
    r.deskripsi_trans = q.text(QStringLiteral("deskripsi_trans"));
    r.kuitansi = q.text(QStringLiteral("kuitansi"));
    r.keterangan = q.text(QStringLiteral("keterangan"));
    r.userid = q.text(QStringLiteral("userid"));
    r.kode_kantor = q.text(QStringLiteral("kode_kantor"));
    r.tob = q.text(QStringLiteral("tob"));
    r.no_rekening_tabungan = q.text(QStringLiteral("no_rekening_tabungan"));
    r.kode_perk_ob = q.text(QStringLiteral("kode_perk_ob"));
    r.verifikasi = q.text(QStringLiteral("verifikasi"));
    r.angsuran_ke = q.integer(QStringLiteral("angsuran_ke"));
    r.pokok = q.amount(QStringLiteral("pokok"));
    for (int slot = 0; slot < rules::DeductionCount; ++slot)
        r.amounts[size_t(slot)] = q.amount(QString::fromLatin1(kAmountColumns[slot]));
    r.biaya_transaksi = q.amount(QStringLiteral("biaya_transaksi"));
    r.jam = QTime::fromString(q.text(QStringLiteral("jam")), QStringLiteral("HH:mm:ss"));
    r.ip_add = q.text(QStringLiteral("ip_add"));
    r.nama_nasabah = q.text(QStringLiteral("nama_nasabah"));
    r.nasabah_id = q.text(QStringLiteral("nasabah_id"));
    r.jml_pinjaman = q.amount(QStringLiteral("jml_pinjaman"));
    r.norek_tawab = q.text(QStringLiteral("norek_tawab"));
    const QString kode_integrasi = q.text(QStringLiteral("kode_integrasi"));
    // The ledger accounts come from the loan's integration code as it is set up now, not from the
    // old journal, so a corrected setup takes effect with the reposting.
    r.roles = ReadLoanIntegration(kode_integrasi);
    r.kode_perk_kas = q.text(QStringLiteral("kode_perk_kas")).trimmed();
    r.savingsLiability = SavingsLiabilityOf(r.no_rekening_tabungan);
    r.tawabLiability = SavingsLiabilityOf(r.norek_tawab);
    // The date passed is the disbursement's own, not today's, so an old row is judged by its own
    // day. When the groups are not in force, the group accounts, labels and the hold flag keep
    // their initial values.
    r.groupsInForce = rules::DeductionGroupsInForce(run.ndkAktif, run.ndkStart, r.tgl_trans);
    if (r.groupsInForce) {
        const std::array<DeductionGroup, 12> groups = ReadDeductionGroups(r.no_rekening, kode_integrasi);
        for (int i = 0; i < 12; ++i) {
            r.groupAccounts[size_t(i)] = groups[size_t(i)].account;
            r.groupLabels[size_t(i)] = groups[size_t(i)].caption;
        }
        // Index 2 is the third group, as the array counts from zero.
        r.blokirGroup3 = groups[2].is_blokir;
    }
    r.labels = run.labels;
    r.thresholds = run.thresholds;

    // Both the vouchers and the savings rows are derived from this one object, which keeps the
    // journal and the savings legs in step.
    const rules::Disbursement d = rules::RepostedDisbursement(r);
    const QString loanOffice = q.text(QStringLiteral("kantor_kredit")).trimmed();
    rules::DisbursementJournalFacts facts;
    facts.kodeKantorKredit = loanOffice;
    facts.kodeCabangKredit = GetBranchOfOffice(loanOffice);
    facts.kodeCabangPusat = run.kodeCabangPusat;
    const QString savingsOffice = q.text(QStringLiteral("kantor_tabungan")).trimmed();
    // The office is empty when the disbursement names no savings account or the account is not
    // found. The branch is then left empty too, without a lookup.
    facts.kodeCabangTabungan = savingsOffice.isEmpty() ? QString() : GetBranchOfOffice(savingsOffice);
    // The inter-office account is a setting for each branch, looked up only when the journal asks
    // for it. Branch 002, for example, reads KODE_PERK_AKA_002, with the account given by the
    // journal rules as the default.
    facts.interOffice = [](const QString& branch, const QString& defaultAccount) {
        return GetParam(QStringLiteral("KODE_PERK_AKA_") + branch, defaultAccount).trimmed();
    };
    facts.hutangNotaris = run.hutangNotaris;
    facts.pendapatanNotaris = run.pendapatanNotaris;
    facts.notaryByGroups = r.groupsInForce;
    facts.fee = q.amount(QStringLiteral("jml_pendapatan_notaris"));
    // Legs without an amount are dropped before the checks, so an account that is not set up does
    // not block the reposting when nothing would be booked on it.
    const std::vector<rules::Voucher> vouchers = rules::WithoutZeroLegs(rules::BuildDisbursementJournal(d, facts).vouchers);
    // A journal that does not balance, or names no account, is refused
    // before anything is sent: the old postings stay.
    for (const rules::Voucher& v : vouchers)
        for (const ledger::rules::JournalLine& l : v.legs)
            if (IsBlank(l.kode_perk))
                throw zdb::DbError(QStringLiteral("Kode Perkiraan belum didefinisikan...! (") + v.uraian + u')');
    // The refusal is thrown as a database error, so a caller handles it in the same way as a
    // failed statement.
    if (const auto refusal = rules::CheckVouchers(vouchers))
        throw zdb::DbError(*refusal);

    const auto sandiOf = SavingsReportCodes();
    // This is a dry run to count the rows: the ids it hands out are all 0 and its result is thrown
    // away. It has to get the same arguments as the real call below, otherwise the count would not
    // match.
    const int savingsRows = int(rules::RepostedSavingsRows(r, d, [] { return qint64(0); }, sandiOf).size());
    // All ids are requested at once. With 2 vouchers and 3 savings rows the request is for 5.
    const DisbursementIds ids = TakeDisbursementIds(int(vouchers.size()) + savingsRows);
    int next = 0;
    // The counter is captured by reference, so the savings rows take the first ids and the
    // vouchers go on where they stopped. Past the end the result is 0, so any new user of nextId
    // must be added to the count above.
    auto nextId = [&ids, &next]() { return next < ids.rest.size() ? ids.rest[next++] : qint64(0); };

    // Every account it changes, locked first: the loan, the savings
    // accounts of the old and the new legs, the ledger accounts of the old
    // and the new journal.
    const QStringList oldSavings = FirstColumn(
        QStringLiteral("SELECT DISTINCT no_rekening FROM %1.tabtrans WHERE modul_id_source = 'KRE' AND trans_id_source = %2")
            .arg(DbName, id));
    // The new legs are needed this early because their accounts belong in the lock list, which
    // stands at the top of the script.
    const std::vector<rules::DisbursementSavingsRow> newLegs = rules::RepostedSavingsRows(r, d, nextId, sandiOf);
    // Each account is listed once, as the list also drives the balance calls at the end: old legs
    // on A and new legs on A and B give A, B. An account that loses its legs stays in the list and
    // so has its balance corrected.
    QStringList savings = oldSavings;
    for (const rules::DisbursementSavingsRow& s : newLegs)
        if (!savings.contains(s.row.no_rekening))
            savings << s.row.no_rekening;
    // These two are added even when no leg names them. The release of a hold changes the blocked
    // balance of no_rekening_tabungan directly, so that account has to be locked in any case.
    for (const QString& s : {r.no_rekening_tabungan, r.norek_tawab})
        if (!s.isEmpty() && !savings.contains(s))
            savings << s;
    // Old and new accounts are simply joined here; repeated ones are not filtered out as they are
    // for savings.
    QStringList ledger = journalAccounts(id);
    for (const rules::Voucher& v : vouchers)
        for (const ledger::rules::JournalLine& l : v.legs)
            ledger << l.kode_perk;
    PostingLocks locks;
    locks.kredit(r.no_rekening);
    for (const QString& s : savings)
        locks.tabung(s);
    locks.perkiraan(ledger);

    QStringList script = NewScript();
    script << locks.statements() << guard(id);
    // This has to stand before the deletes, because the release finds the hold through the old leg
    // in tabtrans.
    if (!r.no_rekening_tabungan.isEmpty())
        script << heldDeductionRelease(id, QuotedStr(r.no_rekening_tabungan), newLegs);
    // The old rows are selected by the transaction they came from, not by their own id. They have
    // to go before the inserts below, which write the new legs and vouchers for the same
    // kretrans_id.
    script << QStringLiteral("DELETE FROM %1.kretrans WHERE modul_id_source = 'KRE' AND trans_id_source = %2;").arg(DbName, id)
           << QStringLiteral("DELETE FROM %1.tabtrans WHERE modul_id_source = 'KRE' AND trans_id_source = %2;").arg(DbName, id)
           << QStringLiteral("DELETE FROM %1.transaksi_master WHERE modul_id_source = 'KRE' AND trans_id_source = %2;")
                  .arg(DbName, QuotedStr(id));
    // Fees already paid against the deferral keep it as it stands.
    if (q.integer(QStringLiteral("provisi")) == 0)
        script << QStringLiteral("DELETE FROM %1.kre_accru_kyd WHERE my_kode_trans = '100' AND trans_id_source = %2;")
                      .arg(DbName, QuotedStr(id))
               << FeeDeferralInsert(r.tgl_trans, q.integer(QStringLiteral("jml_angsuran")), q.date(QStringLiteral("tgl_jatuh_tempo")),
                                    r.no_rekening,
                                    rules::DeferredFees(r.jml_pinjaman, r.thresholds, r.amounts[rules::SlotProvisi],
                                                        r.amounts[rules::SlotAdm], r.biaya_transaksi),
                                    kretrans_id, LoginUserId, r.keterangan, r.kode_kantor);
    // The vouchers keep the receipt number, date and user of the stored row, so the new journal
    // still shows who made the entry and when. The savings legs are written with the current login
    // instead.
    script << VoucherInserts(vouchers, kretrans_id, r.kuitansi, r.tgl_trans, r.userid, loanOffice, nextId);
    QStringList written;
    script << SavingsRowInserts(newLegs, kretrans_id, r.tgl_trans, LoginUser, written);
    // Balances come last, once the old legs are gone and the new ones are in; any earlier, they
    // would be worked out from a half-replaced set of rows.
    script << QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2);").arg(DbName, QuotedStr(r.no_rekening));
    for (const QString& s : savings)
        script << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(s));
    return script;
}

}  // namespace

// Reads the settings that do not depend on a single transaction. Each one carries a default, so
// the run can also proceed where a setting was never stored.
RepostRun ReadRepostRun()
{
    RepostRun run;
    // The three limits are filled by position, so their order here has to follow the members of
    // the thresholds type: provisi, adm, then biaya.
    run.thresholds = {GetParam(QStringLiteral("KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI"), QStringLiteral("5000000")),
                      GetParam(QStringLiteral("KRE_BATAS_ADM_MASUK_PENDAPATAN_BI"), QStringLiteral("5000000")),
                      GetParam(QStringLiteral("KRE_BATAS_BIAYA_MASUK_PENDAPATAN_BI"), QStringLiteral("5000000"))};
    run.produkTolu = GetParam(QStringLiteral("KRE_KODE_PRODUK_TOLU"), QStringLiteral("50")).trimmed();
    run.ndkAktif = GetParam(QStringLiteral("SETTING_NDK_AKTIF"), QStringLiteral("YA")).trimmed();
    run.ndkStart = DeductionGroupsStart();
    // Setting name and default come from the same slot: slot 0 reads NAMA_KRE_POT_PROVISI with
    // "Provisi" as default.
    for (int slot = 0; slot < rules::DeductionCount; ++slot)
        run.labels[size_t(slot)] =
            GetParam(QString::fromLatin1(kLabelSettings[slot][0]), QString::fromLatin1(kLabelSettings[slot][1]));
    run.kodeCabangPusat =
        GetSQLValue(QStringLiteral("SELECT kode_cabang AS hasil FROM %1.app_kode_kantor WHERE sandi_cabang='001'").arg(DbName));
    run.hutangNotaris = GetParam(QStringLiteral("KODE_PERK_HUTANG_NOTARIS"), QStringLiteral("20113")).trimmed();
    run.pendapatanNotaris = GetParam(QStringLiteral("KODE_PERK_PENDAPATAN_NOTARIS"), QStringLiteral("40203")).trimmed();
    return run;
}

// Only collects what is needed to decide whether and how a row can be reposted; the decision
// itself is not taken here.
rules::KreRepostFacts ReadKreRepostFacts(qint64 kretrans_id)
{
    const QString id = QString::number(kretrans_id);
    // The source module is trimmed and put in upper case, and a null becomes an empty text, so
    // spelling variants compare equal. The sign tests are joined with OR, and in SQL true OR null
    // is true, so a null amount does not hide a negative one: pokok 100 with bunga -5 gives 1.
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT UPPER(TRIM(IFNULL(t.modul_id_source, ''))) AS modul, t.my_kode_trans, "
                                         "TRIM(t.kode_trans) AS kode_trans, t.tgl_trans, "
                                         "(SELECT COUNT(*) FROM %1.audit_trans a WHERE a.modul_id_source = 'KRE' AND a.trans_id = %2) "
                                         "AS batal, (t.pokok < 0 OR t.bunga < 0 OR t.denda < 0 OR t.adm_lainnya < 0 OR t.tabungan < 0 "
                                         "OR t.adm_lainnya1 < 0 OR t.disc_denda < 0) AS negatif FROM %1.kretrans t "
                                         "WHERE t.kretrans_id = %3")
                              .arg(DbName, QuotedStr(id), id));
    OpenOneRow(q);
    rules::KreRepostFacts f;
    f.modul_id_source = q.text(QStringLiteral("modul"));
    f.my_kode_trans = q.integer(QStringLiteral("my_kode_trans"));
    f.kode_trans = q.text(QStringLiteral("kode_trans"));
    f.tgl_trans = q.date(QStringLiteral("tgl_trans"));
    // One audit_trans row for the transaction is enough to count it as cancelled.
    f.cancelled = q.integer(QStringLiteral("batal")) > 0;
    f.negativeAmount = q.integer(QStringLiteral("negatif")) > 0;
    return f;
}

// Every kind other than Payment goes to the disbursement builder, which deletes and rewrites
// savings legs. The kind must therefore be settled before this is called.
QStringList KreRepostScript(qint64 kretrans_id, rules::RepostKind kind, const RepostRun& run)
{
    return kind == rules::RepostKind::Payment ? paymentRepostScript(kretrans_id, run) : disbursementRepostScript(kretrans_id, run);
}

// Puts the stored share (bunga_yad) beside the one worked out now (share), so that the two can be
// compared before anything is changed.
KreRepair ReadKreRepair(qint64 kretrans_id, bool accrualShare)
{
    const QString id = QString::number(kretrans_id);
    // The database function is called only when accrualShare is set; otherwise the column is a
    // plain 0. Its text has its own DbName filled in first, because the outer arg call does not
    // look for placeholders inside the values it inserts.
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT t.no_rekening, t.my_kode_trans, t.tgl_trans, t.bunga, t.bunga_yad, "
                                         "TRIM(IFNULL(t.modul_id_source, '')) AS modul, "
                                         "(SELECT COUNT(*) FROM %1.audit_trans a WHERE a.modul_id_source = 'KRE' AND a.trans_id = %2) "
                                         "AS batal, %4 AS share FROM %1.kretrans t WHERE t.kretrans_id = %3")
                              .arg(DbName, QuotedStr(id), id,
                                   accrualShare ? QStringLiteral("%1.kre_bunga_yad_angsuran(t.no_rekening, t.tgl_trans, "
                                                                 "t.kretrans_id, t.bunga)")
                                                      .arg(DbName)
                                                : QStringLiteral("0")));
    OpenOneRow(q);
    KreRepair r;
    r.kretrans_id = kretrans_id;
    r.facts.my_kode_trans = q.integer(QStringLiteral("my_kode_trans"));
    r.facts.cancelled = q.integer(QStringLiteral("batal")) > 0;
    r.no_rekening = q.text(QStringLiteral("no_rekening"));
    r.tgl_trans = q.date(QStringLiteral("tgl_trans"));
    r.bunga = q.amount(QStringLiteral("bunga"));
    r.bunga_yad = q.amount(QStringLiteral("bunga_yad"));
    r.share = q.amount(QStringLiteral("share"));
    // A row without a source module was entered as a loan payment in its own right. Only such a
    // row gets its journal posted again by the repair.
    r.ownPosting = q.text(QStringLiteral("modul")).isEmpty();
    return r;
}

// Corrects the accrual share on the payment row, and for a payment with its own posting also the
// accrual return row and the journal. The share in r is not used, as it was read before the lock.
QStringList KreRepairScript(const KreRepair& r, bool accrualShare, const QString& produkTolu)
{
    const QString id = QString::number(r.kretrans_id);
    const QString account = QuotedStr(r.no_rekening);
    // These columns serve two purposes: most are copied to the new return row, while kode_produk
    // and keterangan choose the posting routine.
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT t.kuitansi, t.angsuran_ke, t.keterangan, t.verifikasi, t.userid, t.kolek, t.kode_kantor, "
                                         "t.jam, t.ip_add, IFNULL(k.kode_produk, '') AS kode_produk, "
                                         "IFNULL(n.nama_nasabah, '') AS nama_nasabah FROM %1.kretrans t "
                                         "LEFT JOIN %1.kredit k ON k.no_rekening = t.no_rekening "
                                         "LEFT JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id WHERE t.kretrans_id = %2")
                              .arg(DbName, id));
    OpenOneRow(q);
    PostingLocks locks;
    locks.kredit(r.no_rekening);
    locks.perkiraan(journalAccounts(id));
    QStringList script = NewScript();
    script << locks.statements() << guard(id);
    // The share is worked out again under the loan's lock, from the
    // accruals and the returns of the earlier payments as they stand now.
    script << (accrualShare ? QStringLiteral("SET @kre_bunga_yad = %1.kre_bunga_yad_angsuran(%2, %3, %4, %5);")
                                  .arg(DbName, account, SqlDate(r.tgl_trans), id, r.bunga.toSql())
                            : QStringLiteral("SET @kre_bunga_yad = 0;"))
           << QStringLiteral("UPDATE %1.kretrans SET bunga_yad = @kre_bunga_yad WHERE kretrans_id = %2;").arg(DbName, id);
    // For a row that came from another module, only bunga_yad and the loan balance are changed.
    if (r.ownPosting) {
        // Only the return of the accrual and the journal follow the share;
        // the savings legs of the payment stay as they are.
        script << QStringLiteral("DELETE FROM %1.kretrans WHERE modul_id_source = 'KRE' AND trans_id_source = %2 AND "
                                 "my_kode_trans = '500';")
                      .arg(DbName, id);
        // Without the accrual share the old return row is deleted and none replaces it, which
        // agrees with the 0 written to bunga_yad above.
        if (accrualShare) {
            // The return row repeats the payment's date, receipt, user, office and time, and
            // points back to it through source, so that a later repair finds and replaces it. No
            // amount is set here: the share is known only while the script runs, as
            // @kre_bunga_yad.
            AccrualReversal reversal;
            // The id is drawn while the script is being built, so a script that is never run
            // leaves a gap in the numbering.
            reversal.id = GetSQLValue(QStringLiteral("SELECT %1.get_next_id()").arg(DbName)).toLongLong();
            reversal.tgl_trans = r.tgl_trans;
            reversal.no_rekening = r.no_rekening;
            reversal.kuitansi = q.text(QStringLiteral("kuitansi"));
            reversal.angsuran_ke = q.integer(QStringLiteral("angsuran_ke"));
            reversal.nama_nasabah = q.text(QStringLiteral("nama_nasabah"));
            reversal.verified = q.text(QStringLiteral("verifikasi")).trimmed() == u"1";
            reversal.userid = q.text(QStringLiteral("userid"));
            reversal.kolek = q.text(QStringLiteral("kolek")).toInt();
            reversal.kode_kantor = q.text(QStringLiteral("kode_kantor"));
            reversal.source = r.kretrans_id;
            reversal.jam = QTime::fromString(q.text(QStringLiteral("jam")), QStringLiteral("HH:mm:ss"));
            reversal.ip_add = q.text(QStringLiteral("ip_add"));
            script << AccrualReversalInsert(reversal);
        }
        // The routine runs after bunga_yad and the return row are in place, so that the journal is
        // made from the corrected figures.
        script << postingCall(id, q, produkTolu);
    }
    // This runs for every repaired row, whether or not its journal was posted again.
    script << QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2);").arg(DbName, account);
    return script;
}

}  // namespace loan
