/*
 * Reads what a loan disbursement needs and turns a finished DisbursementPost into a list of SQL
 * statements for the caller to run. The readers supply the loan, its ledger accounts and its
 * deduction groups. IdentifiersNeeded then counts the ids, TakeDisbursementIds or a
 * DisbursementIdPool supplies them, and DisbursementScript uses them up in a fixed order. With
 * sharedLocksLast set, part of the script is left out there and comes from SharedLocksLast
 * instead. The count, the script and the postponed part must therefore be changed together.
 */
#include "loan/DisbursementStore.h"

#include "loan/StoreSql.h"

#include "core/DateUtils.h"
#include "core/IdSupply.h"
#include "core/QueueRows.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "savings/TellerStore.h"

#include <map>
#include <memory>

namespace loan {

namespace {

// These names serve twice, as the columns of the SELECT and as the keys of the hash that
// ReadLoanIntegration returns. A name that kre_integrasi does not have makes the whole query fail,
// not just one role.
const char* const kIntegrationRoles[] = {
    "kode_perk_kredit",        "kode_perk_provisi",          "kode_perk_pend_provisi",   "kode_perk_materai",
    "kode_perk_premi",         "kode_perk_notariel",         "kode_perk_adm_lainnya",    "kode_perk_pend_adm_lainnya",
    "kode_perk_potongan1",     "kode_perk_potongan2",        "kode_perk_potongan3",      "kode_perk_potongan4",
    "kode_perk_potongan5",     "kode_perk_potongan6",        "kode_perk_potongan7",      "kode_perk_potongan8",
    "kode_perk_potongan9",     "kode_perk_potongan10",       "kode_perk_potongan11",     "kode_perk_potongan12",
    "kode_perk_biaya_trans",   "kode_perk_biaya_trans_accru", "kode_perk_titipan_biaya_trans"};

}  // namespace

// Finds the loan by its account number. The LEFT JOINs keep the loan when its client or time unit
// has no row, and IFNULL turns those gaps into empty texts. For an unknown account the result
// comes back as constructed, so callers have to look at found before using the other fields.
DisbursementLoan ReadDisbursementLoan(const QString& no_rekening)
{
    zdb::SqlQuery q;
    store::OpenKeyed(q,
                     QStringLiteral("SELECT k.no_rekening, k.kode_kantor, k.kode_produk, k.kode_integrasi, k.nasabah_id, "
                                    "IFNULL(n.alamat, '') AS alamat, k.type_kredit, k.verifikasi, k.jml_pinjaman, k.jml_angsuran, "
                                    "IFNULL(s.deskripsi_satuan_waktu, '') AS satuan, k.tgl_realisasi, k.tgl_jatuh_tempo, "
                                    "k.saldo_akhir AS pokok_saldo_akhir, k.norek_tabungan, k.norek_tawab, IFNULL(k.application_id, '') "
                                    "AS application_id, k.jenis_agunan, k.jml_pendapatan_notaris FROM %1.kredit k "
                                    "LEFT JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id "
                                    "LEFT JOIN %1.kre_kode_satuan_waktu s ON s.kode_satuan_waktu = k.satuan_waktu_angsuran "
                                    "WHERE k.no_rekening = :key")
                         .arg(DbName),
                     no_rekening);
    DisbursementLoan l;
    if (q.isEmpty())
        return l;
    l.found = true;
    l.no_rekening = q.text(QStringLiteral("no_rekening"));
    // Codes and linked account numbers are trimmed so that later comparisons and blank tests work
    // on the bare text; no_rekening, nasabah_id, alamat and satuan stay as stored.
    l.kode_kantor = q.text(QStringLiteral("kode_kantor")).trimmed();
    l.kode_produk = q.text(QStringLiteral("kode_produk")).trimmed();
    l.kode_integrasi = q.text(QStringLiteral("kode_integrasi")).trimmed();
    l.nasabah_id = q.text(QStringLiteral("nasabah_id"));
    l.alamat = q.text(QStringLiteral("alamat"));
    l.type_kredit = q.text(QStringLiteral("type_kredit")).trimmed();
    l.verifikasi = q.text(QStringLiteral("verifikasi")).trimmed();
    l.jml_pinjaman = q.amount(QStringLiteral("jml_pinjaman"));
    l.jml_angsuran = q.integer(QStringLiteral("jml_angsuran"));
    l.satuanWaktu = q.text(QStringLiteral("satuan"));
    l.tgl_realisasi = q.date(QStringLiteral("tgl_realisasi"));
    l.tgl_jatuh_tempo = q.date(QStringLiteral("tgl_jatuh_tempo"));
    l.pokok_saldo_akhir = q.amount(QStringLiteral("pokok_saldo_akhir"));
    l.norek_tabungan = q.text(QStringLiteral("norek_tabungan")).trimmed();
    l.norek_tawab = q.text(QStringLiteral("norek_tawab")).trimmed();
    l.application_id = q.text(QStringLiteral("application_id")).trimmed();
    l.jenis_agunan = q.text(QStringLiteral("jenis_agunan")).trimmed();
    l.jml_pendapatan_notaris = q.amount(QStringLiteral("jml_pendapatan_notaris"));
    return l;
}

// The hash gets a key for each role even when kode_integrasi is unknown, with empty values then. A
// missing definition and a blank account thus look the same to the caller.
QHash<QString, QString> ReadLoanIntegration(const QString& kode_integrasi)
{
    QStringList columns;
    for (const char* c : kIntegrationRoles)
        columns << QString::fromLatin1(c);
    zdb::SqlQuery q;
    // The column list is put into the text because names cannot be bound; it comes from the
    // constant table above, while the code itself is bound as :key.
    store::OpenKeyed(q,
                     QStringLiteral("SELECT %2 FROM %1.kre_integrasi WHERE kode_integrasi = :key")
                         .arg(DbName, columns.join(QStringLiteral(", "))),
                     kode_integrasi);
    QHash<QString, QString> roles;
    for (const QString& c : columns)
        roles.insert(c, q.isEmpty() ? QString() : q.text(c).trimmed());
    return roles;
}

// Goes from the savings account to its integration code and from there to the liability account. A
// blank account number returns an empty text without asking the server.
QString SavingsLiabilityOf(const QString& savingsAccount)
{
    if (IsBlank(savingsAccount))
        return QString();
    return GetSQLValue(QStringLiteral("select kode_perk_hutang_pokok as hasil from %1.tab_integrasi where kode_integrasi=( "
                                      " select kode_integrasi from %1.tabung where no_rekening=%2)")
                           .arg(DbName, QuotedStr(savingsAccount.trimmed())))
        .trimmed();
}

// Same shape as SavingsLiabilityOf: a blank account is answered without a query, otherwise the
// holder is found through the account's nasabah_id.
QString SavingsHolderName(const QString& savingsAccount)
{
    if (IsBlank(savingsAccount))
        return QString();
    return GetSQLValue(QStringLiteral("select nama_nasabah as hasil from %1.nasabah where nasabah_id=(select nasabah_id from "
                                      "%1.tabung where no_rekening=%2)")
                           .arg(DbName, QuotedStr(savingsAccount.trimmed())));
}

// Takes the date of the TGL_NDK row in the sistem table and drops its time part.
QDate DeductionGroupsStart()
{
    return LookupDate(DbName + QStringLiteral(".sistem"), QStringLiteral("jenis"), QStringLiteral("TGL_NDK"),
                      QStringLiteral("tanggal"))
        .date();
}

// The place in the array is the group number less one: group 3 is always groups[2]. A group
// without transactions for this loan keeps its default entry, so found tells an absent group from
// one whose total is zero.
std::array<DeductionGroup, 12> ReadDeductionGroups(const QString& no_rekening, const QString& kode_integrasi)
{
    std::array<DeductionGroup, 12> groups;
    QStringList codes;
    for (int i = 1; i <= 12; ++i)
        codes << QuotedStr(rules::DeductionGroupCode(kode_integrasi, i));
    zdb::SqlQuery q;
    // The LEFT JOIN keeps the amounts of a group that has no row in kre_ndk_group; its total is
    // then filled while caption and account have nothing to show.
    store::OpenKeyed(q,
                     QStringLiteral("SELECT ntr.kode_group_ndk, ngr.kode_perk_group, ngr.keterangan_group, SUM(ntr.jumlah) AS total, "
                                    "ngr.is_blokir FROM %1.kre_ndk_trans ntr LEFT JOIN %1.kre_ndk_group ngr ON "
                                    "ngr.kode_group_ndk = ntr.kode_group_ndk WHERE ntr.no_rekening = :key AND ntr.kode_group_ndk IN "
                                    "(%2) GROUP BY ntr.kode_group_ndk, ngr.kode_perk_group, ngr.keterangan_group, ngr.is_blokir")
                         .arg(DbName, codes.join(u',')),
                     no_rekening);
    for (q.first(); !q.eof(); q.next()) {
        const QString code = q.text(QStringLiteral("kode_group_ndk"));
        // The server may return the groups in any order, so each row is matched back to its number
        // by building the twelve codes again.
        for (int i = 1; i <= 12; ++i)
            if (code == rules::DeductionGroupCode(kode_integrasi, i)) {
                DeductionGroup& g = groups[size_t(i - 1)];
                g.found = true;
                g.caption = q.text(QStringLiteral("keterangan_group"));
                g.total = q.amount(QStringLiteral("total"));
                g.account = q.text(QStringLiteral("kode_perk_group")).trimmed();
                g.is_blokir = q.text(QStringLiteral("is_blokir")).trimmed();
            }
    }
    return groups;
}

// Starts with an empty memory on each call and so always asks the server. Code that checks many
// lists does better to keep one DetailAccounts.
QStringList AccountsNotDetail(const QStringList& accounts)
{
    return DetailAccounts().notDetail(accounts);
}

// Asks the server about the accounts not yet asked for, in one query. asked_ holds each account
// sent, detail or not, so that a group account is not looked up again either; detail_ holds just
// the confirmed ones.
void DetailAccounts::learn(const QStringList& accounts)
{
    QStringList quoted;
    for (const QString& a : accounts)
        if (!a.isEmpty() && !asked_.contains(a)) {
            asked_.insert(a);
            quoted << QuotedStr(a);
        }
    if (quoted.isEmpty())
        return;
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT kode_perk FROM %1.perkiraan WHERE g_or_d = 'D' AND kode_perk IN (%2)")
                                                .arg(DbName, quoted.join(u',')));
    q.openOrThrow();
    // Stored under AccountCodeKey, the same key notDetail searches with, so that a different
    // spelling of one code still matches.
    for (q.first(); !q.eof(); q.next())
        detail_.insert(ledger::rules::AccountCodeKey(q.text(QStringLiteral("kode_perk"))));
}

// Gives the offending accounts once each, in the order they first appear: with 1010 a detail
// account and 10 not, the list 10, 1010, 10 returns 10. An empty code is skipped by learn and is
// therefore reported as well.
QStringList DetailAccounts::notDetail(const QStringList& accounts)
{
    learn(accounts);
    QStringList bad;
    for (const QString& a : accounts)
        if (!detail_.contains(ledger::rules::AccountCodeKey(a)) && !bad.contains(a))
            bad << a;
    return bad;
}

// Reads the whole code table once and returns a function that owns its copy. It can outlive this
// call and needs no further query, but does not see later changes to the table. An unknown code
// gives an empty text.
std::function<QString(const QString&)> SavingsReportCodes()
{
    QHash<QString, QString> codes;
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix() + QStringLiteral("SELECT kode_trans, sandi_trans_default FROM %1.tab_kode_trans").arg(DbName));
    q.openOrThrow();
    for (q.first(); !q.eof(); q.next())
        codes.insert(q.text(QStringLiteral("kode_trans")).trimmed(), q.text(QStringLiteral("sandi_trans_default")).trimmed());
    return [codes](const QString& kode_trans) { return codes.value(kode_trans.trimmed()); };
}

// One SELECT brings the server's time, the id of the loan transaction and `count` more ids, which
// saves a round trip for each. For count = 2 the row holds jam, id, id0 and id1.
DisbursementIds TakeDisbursementIds(int count)
{
    QStringList columns{QStringLiteral("%1.get_jam() AS jam").arg(DbName), QStringLiteral("%1.get_next_id() AS id").arg(DbName)};
    for (int i = 0; i < count; ++i)
        columns << QStringLiteral("%1.get_next_id() AS id%2").arg(DbName).arg(i);
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")));
    q.openOrThrow();
    DisbursementIds ids;
    ids.jam = QTime::fromString(q.text(QStringLiteral("jam")), QStringLiteral("HH:mm:ss"));
    ids.kretrans_id = q.int64(QStringLiteral("id"));
    for (int i = 0; i < count; ++i)
        ids.rest << q.int64(QStringLiteral("id%1").arg(i));
    return ids;
}

// Wraps a lookup so that each pair of branch and account is read once, empty answers included. The
// memory sits behind a shared pointer because a std::function may be copied: the copies then share
// one set of answers.
InterOfficeAccount RememberedInterOffice(InterOfficeAccount read)
{
    auto known = std::make_shared<QHash<QString, QString>>();
    return [known, read = std::move(read)](const QString& branch, const QString& defaultAccount) {
        // The line break keeps the two parts apart; without it branch 1 with account 23 and branch
        // 12 with account 3 would share a key.
        const QString key = branch + QLatin1Char('\n') + defaultAccount;
        auto it = known->find(key);
        if (it == known->end())
            it = known->insert(key, read(branch, defaultAccount));
        return it.value();
    };
}

// Takes ids and the server's time ahead of use, so that take() can serve several disbursements
// without asking again. Ids left from an earlier draw are dropped, not reused. The timer starts
// once the time has arrived, as take() adds the elapsed time to it.
void DisbursementIdPool::draw(int count)
{
    ids_ = TakeIds(count);
    used_ = 0;
    jam_ = QTime::fromString(GetSQLValue(QStringLiteral("SELECT %1.get_jam() AS hasil").arg(DbName)), QStringLiteral("HH:mm:ss"));
    since_.start();
}

DisbursementIds DisbursementIdPool::take(int count)
{
    // One id is for the loan transaction itself, hence the 1. With 10 ids of which 7 are used,
    // take(2) fits exactly; take(3) would need 11, goes to the server instead and leaves the pool
    // as it was.
    if (!jam_.isValid() || used_ + 1 + count > ids_.size())
        return TakeDisbursementIds(count);
    DisbursementIds ids;
    // The remainder keeps the value within one day, which fits an int, and QTime wraps at
    // midnight: 23:59:50 plus 15.5 seconds gives 00:00:05.5.
    ids.jam = jam_.addMSecs(int(since_.elapsed() % (24 * 3600 * 1000)));
    // Cuts the milliseconds, so the time has whole seconds like the one TakeDisbursementIds
    // parses.
    ids.jam = QTime(ids.jam.hour(), ids.jam.minute(), ids.jam.second());
    ids.kretrans_id = ids_[used_++];
    for (int i = 0; i < count; ++i)
        ids.rest << ids_[used_++];
    return ids;
}

// Counts the ids that DisbursementScript draws through nextId, and has to follow the same
// conditions. A verified post with 2 savings rows, 3 vouchers, 1 insurance row and a notary row
// needs 2 + 3 + 1 + 1 = 7. The id of the loan transaction is not included, since take() and
// TakeDisbursementIds add it. Journal lines draw theirs from the sequence, and moreSavingsRows are
// written as given.
int IdentifiersNeeded(const DisbursementPost& post, const std::function<QString(const QString&)>& sandiOf)
{
    const bool credits = post.d.verified || !post.savingsOnlyVerified;
    // The rows are built just to be counted, so an id maker that returns 0 will do and no real id
    // is spent.
    int savingsRows = credits ? int(rules::DisbursementSavingsRows(post.d, [] { return qint64(0); }, sandiOf).size()) : 0;
    if (!post.d.verified)
        return savingsRows;
    return savingsRows + int(post.journal.vouchers.size()) + int(post.journal.insurance.size())
        + (post.journal.notary ? 1 : 0);
}

// Opens the deferral of the fees: each amount is written twice, as the amount and as its starting
// balance, and the amortised columns start at 0. The loan transaction's id goes into both
// trans_id_source and trans_id_hapus. An invalid due date is stored as NULL.
QString FeeDeferralInsert(const QDate& tgl_trans, int jml_angsuran, const QDate& tgl_jatuh_tempo, const QString& no_rekening,
                          const rules::FeeDeferral& f, qint64 kretrans_id, const QString& userid, const QString& keterangan,
                          const QString& kode_kantor)
{
    const QString id = QString::number(kretrans_id);
    return QStringLiteral("INSERT INTO %1.kre_accru_kyd (tgl_trans, jkw, tgl_jt, no_rekening, my_kode_trans, provisi, "
                          "provisi_saldo, adm_lainnya, adm_saldo, adm_lainnya1, adm1_saldo, biaya, biaya_saldo, provisi_amr, "
                          "adm_amr, adm1_amr, biaya_amr, trans_id_source, trans_id_hapus, userid, keterangan, TRANSFER, "
                          "kode_kantor) VALUES (%2, %3, %4, %5, '100', %6, %6, %7, %7, 0, 0, %8, %8, 0, 0, 0, 0, %9, %9, "
                          "%10, %11, 0, %12);")
        .arg(DbName, SqlDate(tgl_trans), QString::number(jml_angsuran),
             tgl_jatuh_tempo.isValid() ? SqlDate(tgl_jatuh_tempo) : QStringLiteral("NULL"), QuotedStr(no_rekening),
             f.provisi.toSql(), f.adm_lainnya.toSql(), f.biaya.toSql(), QuotedStr(id), QuotedStr(userid), QuotedStr(keterangan),
             QuotedStr(kode_kantor));
}

// Returns one UPDATE that moves the totals of the accounts in these vouchers, or an empty text
// when there are no lines. For an account with d_or_k 'D', an opening balance of 100 and totals of
// 50 and 20, adding 30 to the debit side gives 80 and 20 and a closing balance of 160. It must run
// once per journal set, as it adds to the stored totals instead of recomputing them.
QString JournalTotalsUpdate(const std::vector<rules::Voucher>& vouchers)
{
    // Per account the sums of its lines, an account's codes as the server
    // compares them (one WHEN each: the CASE takes the first that matches,
    // and would drop the lines of the same code in another case), named
    // as its first line spells it.
    struct Sums {
        QString code;
        Amount debet, kredit;
    };
    // Sorted by the compared key, so that the lists built below come out in the same order on
    // every run.
    std::map<QString, Sums> sums;
    for (const rules::Voucher& voucher : vouchers)
        for (const ledger::rules::JournalLine& l : voucher.legs) {
            // Lines of one account add up across vouchers: 500 debit in one, 200 debit and 50
            // credit in another become a single entry of 700 and 50.
            Sums& s = sums[ledger::rules::AccountCodeKey(l.kode_perk)];
            if (s.code.isNull())
                s.code = l.kode_perk;
            s.debet += l.debet;
            s.kredit += l.kredit;
        }
    if (sums.empty())
        return QString();
    QStringList keys, debet, kredit;
    for (const auto& [k, s] : sums) {
        keys << QuotedStr(s.code);
        debet << QStringLiteral("WHEN %1 THEN %2").arg(QuotedStr(s.code), s.debet.toSql());
        kredit << QStringLiteral("WHEN %1 THEN %2").arg(QuotedStr(s.code), s.kredit.toSql());
    }
    // Through the key, in key order: the rows locked are exactly these.
    // saldo_akhir follows the new totals (a single-table UPDATE assigns
    // left to right), as the lines' own triggers leave it.
    return QStringLiteral("UPDATE %1.perkiraan FORCE INDEX (PRIMARY) SET saldo_debet = saldo_debet + CASE kode_perk %2 ELSE 0 END, "
                          "saldo_kredit = saldo_kredit + CASE kode_perk %3 ELSE 0 END, saldo_akhir = saldo_awal + IF(d_or_k = 'D', "
                          "saldo_debet - saldo_kredit, saldo_kredit - saldo_debet) WHERE kode_perk IN (%4);")
        .arg(DbName, debet.join(u' '), kredit.join(u' '), keys.join(QStringLiteral(", ")));
}

// Writes the journal headers with one statement and their lines with another. With totalsMoved the
// calls that update the account totals are left out, so the caller must have JournalTotalsUpdate
// for the same vouchers in the same transaction; otherwise the ledger totals lag behind the lines.
// Without vouchers the script is empty.
QStringList VoucherInserts(const std::vector<rules::Voucher>& vouchers, qint64 kretrans_id, const QString& no_bukti,
                           const QDate& tgl_trans, const QString& userid, const QString& cost_center,
                           const std::function<qint64()>& nextId, bool totalsMoved)
{
    QStringList script;
    const QString id = QString::number(kretrans_id);
    QStringList headers, masters, legs;
    for (const rules::Voucher& voucher : vouchers) {
        // Draws one id per voucher, in voucher order; it links the header to its lines through
        // master_id.
        const QString master = QString::number(nextId());
        masters << master;
        headers << QStringLiteral("(%1, 'KRE', %2, %3, %4, 'KRE', %5, %6, %7, %8, CONCAT(%9.get_tgl(), ' ', %9.get_jam()))")
                       .arg(QuotedStr(master), QuotedStr(no_bukti), SqlDate(tgl_trans), QuotedStr(voucher.uraian), QuotedStr(id),
                            QuotedStr(userid), QuotedStr(voucher.kode_kantor), QuotedStr(cost_center), DbAcc);
        for (const ledger::rules::JournalLine& l : voucher.legs)
            legs << QStringLiteral("(NEXT VALUE FOR %1.seq_next_id, %2, %3, %4, %5)")
                        .arg(DbName, master, QuotedStr(l.kode_perk), l.debet.toSql(), l.kredit.toSql());
    }
    if (headers.isEmpty())
        return script;
    script << QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                             "trans_id_source, userid, kode_kantor, cost_center, waktu) VALUES %2;")
                  .arg(DbName, headers.join(QStringLiteral(", ")));
    // With headers but no lines the script ends here, since an INSERT without values is not valid
    // SQL.
    if (legs.isEmpty())
        return script;
    // The lines go in with one statement, their ids straight from the
    // sequence that get_next_id reads, and their accounts' totals move
    // once per journal, as the server's journal writer moves them (or once
    // for all of them, already, by JournalTotalsUpdate); the lines'
    // triggers stand aside meanwhile. The block clears the flag whatever
    // fails inside it: left set, it would keep the session's next lines out
    // of the totals.
    QStringList totals;
    if (!totalsMoved)
        for (const QString& master : masters)
            totals << QStringLiteral("CALL %1.AccPerkiraanTambahSaldoJurnal(%2, 1);").arg(DbName, master);
    script << QStringLiteral("BEGIN NOT ATOMIC DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN SET @zentara_saldo_per_set = NULL; RESIGNAL; "
                             "END; SET @zentara_saldo_per_set = 1; INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, "
                             "debet, kredit) VALUES %2; %3 SET @zentara_saldo_per_set = NULL; END;")
                  .arg(DbName, legs.join(QStringLiteral(", ")), totals.join(u' '));
    return script;
}

// Writes the savings rows of a disbursement, with `more` added unchanged after them. Each account
// credited by `rows` is added to `accounts` once, and DisbursementScript refreshes the balances of
// that list; the accounts of `more` are not added.
QStringList SavingsRowInserts(const std::vector<rules::DisbursementSavingsRow>& rows, qint64 kretrans_id, const QDate& tgl_trans,
                              const QString& blockUser, QStringList& accounts,
                              const std::vector<savings::rules::TabtransRow>& more)
{
    QStringList script;
    // Rows in one statement up to a held one, whose hold follows its row.
    std::vector<savings::rules::TabtransRow> pending;
    // Emptying the list after writing keeps a row from going into the next statement as well.
    auto flush = [&] {
        script << savings::TabtransInserts(pending);
        pending.clear();
    };
    // A copy, because the source id is filled in here and the caller's rows are const.
    for (rules::DisbursementSavingsRow s : rows) {
        s.row.trans_id_source = kretrans_id;
        pending.push_back(s.row);
        if (!accounts.contains(s.row.no_rekening))
            accounts << s.row.no_rekening;
        // For rows A, B held and C the script is: insert A and B, the hold of B, the blocked
        // balance of B, and then C together with `more`.
        if (s.hold) {
            flush();
            // The hold row and saldo_blokir take the same amount, the row's principal, so that the
            // blocked balance agrees with the list of holds. IFNULL lets an account that has no
            // blocked balance yet start from 0.
            script << QStringLiteral("INSERT INTO %1.tab_blokir_titipan (no_rekening, tgl_masuk, keterangan, jumlah, `user`, "
                                     "kode_trans, otorisator) VALUES (%2, %3, %4, %5, %6, 'VIA_KREDIT', '');")
                          .arg(DbName, QuotedStr(s.row.no_rekening), SqlDate(tgl_trans), QuotedStr(s.row.keterangan),
                               s.row.pokok.toSql(), QuotedStr(blockUser))
                   << QStringLiteral("update %1.tabung set saldo_blokir=IFNULL(saldo_blokir,0)+%2 where no_rekening=%3;")
                          .arg(DbName, s.row.pokok.toSql(), QuotedStr(s.row.no_rekening));
        }
    }
    pending.insert(pending.end(), more.begin(), more.end());
    flush();
    return script;
}

// Builds the statements for one disbursement: locks, the guard on the loan, the loan transaction
// with its fee deferral, then journals, insurance and notary rows when verified, savings rows, and
// last the balances. The balance procedures work from the rows, so they have to stay behind the
// inserts. `ids` should be taken with the count from IdentifiersNeeded for the same post.
QStringList DisbursementScript(const DisbursementPost& post, const DisbursementIds& ids,
                               const std::function<QString(const QString&)>& sandiOf)
{
    rules::Disbursement d = post.d;
    d.jam = ids.jam;
    int next = 0;
    // Hands out the ids in order and gives 0 once they are used up, which is why the count has to
    // match.
    auto nextId = [&ids, &next]() { return next < ids.rest.size() ? ids.rest[next++] : qint64(0); };
    const QString id = QString::number(ids.kretrans_id);
    const QString account = QuotedStr(d.no_rekening);
    // Used for both verifikasi and posted_to_gl: a disbursement reaches the ledger exactly when it
    // is verified.
    const QString v = d.verified ? QStringLiteral("1") : QStringLiteral("0");
    QStringList script = NewScript();
    // Every account it moves locked first, in the posting lock order: the
    // loan, the savings accounts it credits, the caller's placements, then
    // the ledger accounts of its journals. The journals' lines move their
    // accounts' totals once per journal after all of them are written, so
    // without these locks two runs over one branch could each hold rows the
    // other's totals wait for (a deadlock instead of the second loan's
    // refusal by its guard).
    PostingLocks locks;
    locks.kredit(d.no_rekening);
    // Built here for the account numbers alone, so the ids are dummies; the rows that get written
    // are made again further down with real ones.
    for (const rules::DisbursementSavingsRow& s : rules::DisbursementSavingsRows(d, [] { return qint64(0); }, sandiOf))
        locks.tabung(s.row.no_rekening);
    // When the shared locks come last, the placements and ledger totals are left to
    // SharedLocksLast.
    if (!post.sharedLocksLast)
        for (const QString& p : post.placements)
            locks.aba(p);
    script << locks.statements();
    // The ledger accounts last: locked by the statement that moves their
    // totals by all the journals' lines at once.
    if (d.verified && !post.sharedLocksLast)
        if (const QString totals = JournalTotalsUpdate(post.journal.vouchers); !totals.isEmpty())
            script << totals;
    // The loan's disbursements re-read under its lock: a second teller
    // disbursing the same loan waits above and is then refused.
    script << QStringLiteral("CALL %1.sp_KreKunciRealisasi(%2, %3, %4, %5);")
                  .arg(DbName, account, d.jml_pencairan.toSql(), post.lockLive ? QStringLiteral("1") : QStringLiteral("0"),
                       post.creditLine ? QStringLiteral("1") : QStringLiteral("0"));
    if (post.asListed)
        script << QStringLiteral("CALL %1.sp_KreKunciRealisasiDaftar(%2, %3);").arg(DbName, account, post.jml_pinjaman.toSql());

    // columns and values are two parallel lists. Whatever is added to one must be added to the
    // other at the same step, or the amounts shift into neighbouring columns.
    QStringList columns{QStringLiteral("kretrans_id"), QStringLiteral("tgl_trans"), QStringLiteral("no_rekening"),
                        QStringLiteral("my_kode_trans"), QStringLiteral("kuitansi"), QStringLiteral("pokok"),
                        QStringLiteral("provisi"), QStringLiteral("materai"), QStringLiteral("premi"),
                        QStringLiteral("notariel"), QStringLiteral("adm_lainnya"), QStringLiteral("tabungan"),
                        QStringLiteral("keterangan"), QStringLiteral("verifikasi"), QStringLiteral("userid")};
    QStringList values{id, SqlDate(d.tgl_trans), account, QStringLiteral("'100'"), QuotedStr(d.no_kuitansi), d.jml_pencairan.toSql()};
    // Slots 0 to 5 are provisi, materai, premi, notariel, adm_lainnya and tabungan, in the order
    // of the column list above.
    for (int slot = 0; slot < 6; ++slot)
        values << d.deductions[size_t(slot)].amount.toSql();
    values << QuotedStr(d.keterangan) << v << QuotedStr(d.userid);
    // The column appears only when there is a value; a text that is not a number is written as 0.
    if (!post.otorisasi.isEmpty()) {
        columns << QStringLiteral("otorisasi");
        values << QString::number(post.otorisasi.toLongLong());
    }
    columns << QStringLiteral("kode_trans") << QStringLiteral("tob") << QStringLiteral("kode_perk_ob")
            << QStringLiteral("no_rekening_tabungan") << QStringLiteral("kode_kantor") << QStringLiteral("posted_to_gl")
            << QStringLiteral("rek_tab_premi") << QStringLiteral("rek_tab_notariel");
    values << QuotedStr(d.kd_transaksi) << QuotedStr(d.tob) << QuotedStr(d.no_rek_coa) << QuotedStr(d.no_rek_tab)
           << QuotedStr(d.kode_kantor) << v << QStringLiteral("''") << QStringLiteral("''");
    // potongan1 takes the slot SlotPotongan1, and potongan3 the one two places after it.
    for (int i = 1; i <= 12; ++i) {
        columns << QStringLiteral("potongan%1").arg(i);
        values << d.deductions[size_t(rules::SlotPotongan1 + i - 1)].amount.toSql();
    }
    columns << QStringLiteral("biaya_transaksi");
    values << d.jml_biaya_transaksi.toSql();
    for (int i = 1; i <= 4; ++i) {
        columns << QStringLiteral("rek_tab_potongan%1").arg(i);
        values << QStringLiteral("''");
    }
    columns << QStringLiteral("jam") << QStringLiteral("ip_add");
    values << SqlTime(d.jam) << QuotedStr(d.ip_add);
    script << QStringLiteral("INSERT INTO %1.kretrans (%2) VALUES (%3);")
                  .arg(DbName, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));

    // The CALL is passed on as text for a job row; it is not run as a statement of this script.
    script << JobRowInsert(QStringLiteral("KRR"),
                           QStringLiteral("CALL %1.sp_posting_pyad_restruktur(\"KRR\", %2)").arg(DbName, id));
    // When enabled, an empty application_id is written too and replaces the stored one.
    if (post.applicationIdEnabled)
        script << QStringLiteral("UPDATE %1.kredit SET application_id=%2 WHERE no_rekening=%3;")
                      .arg(DbName, QuotedStr(post.application_id), account);
    // Written for unverified disbursements as well, as it stands outside the verified block.
    script << FeeDeferralInsert(d.tgl_trans, post.jml_angsuran, post.tgl_jatuh_tempo, d.no_rekening, post.deferred, ids.kretrans_id,
                                d.userid, d.keterangan, d.kode_kantor);

    if (d.verified) {
        // The last argument says that the totals are already taken care of, by the UPDATE above or
        // by SharedLocksLast. The ids are drawn for vouchers first, then insurance, notary and
        // savings rows.
        script << VoucherInserts(post.journal.vouchers, ids.kretrans_id, d.no_kuitansi, d.tgl_trans, d.userid, post.cost_center,
                                 nextId, true);
        // Insurance and notary rows are booked under post.loanOffice, while the loan transaction
        // carries d.kode_kantor.
        for (const rules::InsuranceRow& r : post.journal.insurance)
            script << QStringLiteral("INSERT INTO %1.asstrans (kreass_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, "
                                     "kuitansi, pokok, keterangan, userid, kode_kantor, trans_id_source, jenis, kode_perk_ass) "
                                     "VALUES (%2, %3, %4, 100, %5, %6, %7, %8, %9, %10, %11, %12, %13);")
                          .arg(DbName, QString::number(nextId()), SqlDate(d.tgl_trans), account, QuotedStr(d.kd_transaksi),
                               QuotedStr(d.no_kuitansi), r.pokok.toSql(), QuotedStr(d.keterangan), QuotedStr(d.userid),
                               QuotedStr(post.loanOffice), id, QuotedStr(r.jenis), QuotedStr(r.kode_perk_ass));
        if (post.journal.notary) {
            const rules::NotaryRow& n = *post.journal.notary;
            script << QStringLiteral("INSERT INTO %1.notaris_trans (krenotaris_id, tgl_trans, no_rekening, my_kode_trans, "
                                     "kode_trans, kuitansi, pokok, fee, keterangan, userid, kode_kantor, trans_id_source, kode_perk) "
                                     "VALUES (%2, %3, %4, 100, %5, %6, %7, %8, %9, %10, %11, %12, %13);")
                          .arg(DbName, QString::number(nextId()), SqlDate(d.tgl_trans), account, QuotedStr(d.kd_transaksi),
                               QuotedStr(d.no_kuitansi), n.pokok.toSql(), n.fee.toSql(), QuotedStr(d.keterangan),
                               QuotedStr(d.userid), QuotedStr(post.loanOffice), id, QuotedStr(n.kode_perk));
        }
    }

    QStringList savingsAccounts;
    // The same condition as `credits` in IdentifiersNeeded; if one changes, the other must too.
    // When it fails, moreSavingsRows are not written either.
    if (d.verified || !post.savingsOnlyVerified)
        script << SavingsRowInserts(rules::DisbursementSavingsRows(d, nextId, sandiOf), ids.kretrans_id, d.tgl_trans, post.blockUser,
                                    savingsAccounts, post.moreSavingsRows);
    if (!post.noticeRecipients.isEmpty())
        script << NoticeRowInsert(post.noticeSubject, post.noticeBody, post.noticeRecipients);
    // The balances from the rows, in the same transaction: the savings
    // balance is never moved by hand.
    script << QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2);").arg(DbName, account);
    // Follows the inserts, one call for each account that SavingsRowInserts collected.
    for (const QString& s : savingsAccounts)
        script << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(s));
    return script;
}

// Gives the part DisbursementScript leaves out when sharedLocksLast is set: the placement locks,
// then the ledger totals. It belongs in the same transaction, since the journal lines were written
// on the promise that these totals move. Without the flag it is empty, so the totals are not added
// twice.
QStringList SharedLocksLast(const DisbursementPost& post)
{
    if (!post.sharedLocksLast)
        return {};
    PostingLocks locks;
    for (const QString& p : post.placements)
        locks.aba(p);
    QStringList script = locks.statements();
    if (post.d.verified)
        if (const QString totals = JournalTotalsUpdate(post.journal.vouchers); !totals.isEmpty())
            script << totals;
    return script;
}

// Packs a script into one compound block that can be sent in a single trip. The lines "# x", "A"
// and "BEGIN NOT ATOMIC B; END;" become "# x" and one block holding "A;" and "BEGIN B; END;".
QStringList AsOneStatement(const QStringList& script)
{
    static const QString outer = QStringLiteral("BEGIN NOT ATOMIC");
    QStringList out, body;
    for (const QString& line : script) {
        const QString s = line.trimmed();
        if (s.isEmpty())
            continue;
        // Lines starting with # stay outside the block and are placed before it in their own
        // order, wherever they stood in the script.
        if (s.startsWith(u'#')) {
            out << s;
            continue;
        }
        // NOT ATOMIC belongs to a block that stands alone; inside the outer block a nested one
        // starts with plain BEGIN. VoucherInserts produces such blocks.
        QString statement = s.startsWith(outer, Qt::CaseInsensitive) ? QStringLiteral("BEGIN") + s.mid(outer.size()) : s;
        // Statements inside a block have to be ended, so a missing semicolon is added.
        if (!statement.endsWith(u';'))
            statement += u';';
        body << statement;
    }
    // A script without statements yields no block at all, just its # lines if it had some.
    if (!body.isEmpty())
        out << outer + u'\n' + body.join(u'\n') + QStringLiteral("\nEND;");
    return out;
}

}  // namespace loan
