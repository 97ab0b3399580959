/*
 * Turns one principal posting of a deposit into an ordered list of SQL statements.
 * BuildPrincipalScript reads the accounts, branches and accrued interest through
 * LookupPostingSetup, hands them to BuildPrincipalRows for the rows or a refusal, and appends the
 * resulting statements to the caller's batch. The look-ups query the database at once, whereas the
 * inserts and procedure calls are returned as text for the caller to run. Their order matters:
 * account locks, check, deposit row, savings leg, ledger locks, journals, fee, and the balance at
 * the end.
 */
#include "deposit/PrincipalStore.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/DepositBalances.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "savings/TellerStore.h"

#include <functional>

namespace deposit {

using namespace rules;

namespace {

QString text(const QString& value) { return QuotedStr(value); }
QString money(Amount a) { return a.toSql(2); }
QString rate(Amount a) { return a.toSql(4); }
// Gives an unquoted NULL for an empty string, so the column holds no value rather than an empty
// text.
QString nullableText(const QString& value) { return value.isEmpty() ? QStringLiteral("NULL") : text(value); }

// Trimmed because LookupPostingAccounts compares branch codes with !=, where a trailing blank
// would make one branch look like two.
QString branchOf(const QString& office) { return GetBranchOfOffice(office).trimmed(); }

}  // namespace

// Columns and values match by position alone, so a new column must go into both lists at the same
// place. The five literal zeros fill counter_sign through sisa_bunga_bmhd. The database name is
// put in before the values are appended, so a "%1" typed into a remark stays as it is.
QString DeptransStatement(const DeptransRow& r)
{
    return QStringLiteral(
               "INSERT INTO %1.deptrans (deptrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, pokok_trans, bunga_trans, "
               "pajak_trans, suku_bunga_break, bunga_break, pajak_break, adm_trans, keterangan, verifikasi, userid, kode_trans, tob, "
               "norek_tabungan, kode_perk_ob, kode_kantor, otorisasi, counter_sign, reverse_rrp, sisa_pajak, sisa_bunga, "
               "sisa_bunga_bmhd, bunga_trans_bmhd, jam, ip_add, modul_id_source, trans_id_source, posted_to_gl) VALUES (")
               .arg(DbName)
        + QStringList{QString::number(r.deptrans_id), SqlDate(r.tgl_trans), text(r.no_rekening), QString::number(r.my_kode_trans),
                      text(r.kuitansi), money(r.pokok_trans), money(r.bunga_trans), money(r.pajak_trans), rate(r.suku_bunga_break),
                      money(r.bunga_break), money(r.pajak_break), money(r.adm_trans), text(r.keterangan), text(r.verifikasi),
                      text(r.userid), text(r.kode_trans), text(r.tob), text(r.norek_tabungan), text(r.kode_perk_ob),
                      text(r.kode_kantor), text(r.otorisasi), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                      QStringLiteral("0"), QStringLiteral("0"), money(r.bunga_trans_bmhd), nullableText(r.jam), text(r.ip_add),
                      nullableText(r.modul_id_source),
                      r.trans_id_source ? QString::number(r.trans_id_source) : QStringLiteral("NULL"),
                      QString::number(r.posted_to_gl)}
              .join(QStringLiteral(", "))
        + QStringLiteral(");");
}

// Returns the journal's master insert, followed by one insert for all its lines. Without lines the
// master stands alone, since an empty VALUES list would be a syntax error. The time in waktu comes
// from the server's functions, not from the client's clock.
QStringList JournalStatements(const JournalRow& j)
{
    QStringList out;
    out << QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                          "trans_id_source, userid, kode_kantor, waktu) VALUES (%2, 'DEP', %3, %4, %5, 'DEP', %6, %7, %8, "
                          "CONCAT(%9.get_tgl(), ' ', %9.get_jam()));")
               .arg(DbName, QString::number(j.trans_id), text(j.no_bukti), SqlDate(j.tgl_trans), text(j.uraian),
                    text(QString::number(j.trans_id_source)), text(j.userid), text(j.kode_kantor), DbAcc);
    QStringList lines;
    // Each line has its own trans_id; master_id ties it to the journal above.
    for (const auto& l : j.lines)
        lines << QStringLiteral("(%1, %2, %3, %4, %5)")
                     .arg(QString::number(l.trans_id), QString::number(j.trans_id), text(l.kode_perk), money(l.debet),
                          money(l.kredit));
    if (!lines.isEmpty())
        out << QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES ").arg(DbName)
                   + lines.join(QStringLiteral(", ")) + u';';
    return out;
}

// Gathers the accounts of all journals into one set of locks. PrincipalRowStatements issues it
// before the first journal, instead of locking journal by journal between the inserts.
QStringList JournalLockStatements(const std::vector<JournalRow>& journals)
{
    PostingLocks locks;
    for (const JournalRow& j : journals)
        for (const auto& line : j.lines)
            locks.perkiraan(line.kode_perk);
    return locks.statements();
}

QStringList AccountLockStatements(const QString& no_rekening, const QString& norek_tabungan)
{
    return PostingLocks().deposito(no_rekening).tabung(norek_tabungan).statements();
}

// The fixed my_kode_trans 100 is the value LookupPostingSetup searches for to learn whether a
// deposit already has its fee row, so the two must change together. fee_dep and fee_saldo start
// with the same amount.
QString FeeStatement(const FeeRow& f)
{
    return QStringLiteral("INSERT INTO %1.`dep_accru_fee` (`tgl_trans`, `tgl_mulai`, `jkw`, `tgl_jt`, `no_rekening`, `kode_kantor`, "
                          "`my_kode_trans`, `fee_dep`, `fee_saldo`, `trans_id_source`, `userid`, `keterangan`) VALUES (")
               .arg(DbName)
        + QStringList{SqlDate(f.tgl_trans), SqlDate(f.tgl_mulai), text(QString::number(f.jkw)), SqlDate(f.tgl_jt),
                      text(f.no_rekening), text(f.kode_kantor), text(QStringLiteral("100")), text(money(f.fee)),
                      text(money(f.fee)), text(QString::number(f.trans_id_source)), text(f.userid), text(f.keterangan)}
              .join(QStringLiteral(", "))
        + QStringLiteral(");");
}

QString DepositInterOfficeAccount(const QString& branch)
{
    return GetParam(InterOfficeAccountKey(branch), DefaultInterOfficeAccount).trimmed();
}

// Nets bunga_trans_bmhd over the whole calendar month of the date, including days after it. Codes
// 100 to 199 add and 200 to 299 subtract: 5,000 under 110 and 2,000 under 210 give 3,000, while a
// row under 310 counts as zero. floor is needed because the SQL division keeps its fraction
// (110/100 = 1.1).
Amount MonthBmhd(const QString& no_rekening, const QDate& date)
{
    const QDate first(date.year(), date.month(), 1);
    const QDate last(date.year(), date.month(), date.daysInMonth());
    return Amount::fromText(GetSQLValue(
        QStringLiteral("select sum(if(floor(my_kode_trans/100)=1,bunga_trans_bmhd,0)) -  "
                       "sum(if(floor(my_kode_trans/100)=2,bunga_trans_bmhd,0)) as hasil from %1.deptrans where no_rekening=%2 "
                       "and tgl_trans between %3 and %4")
            .arg(DbName, QuotedStr(no_rekening), SqlDate(first), SqlDate(last))));
}

PostingSetup LookupPostingAccounts(const PostingParties& p)
{
    PostingSetup s;
    // The LEFT JOIN still returns a deposit whose kode_integrasi has no match, with the
    // integration accounts NULL. An empty result therefore means that the account number itself
    // does not exist.
    zdb::SqlQuery d(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT dp.kode_kantor, dp.tgl_registrasi, dp.tgl_jt, dp.jkw, dp.abp, "
                                                           "dp.kode_perk_abp, dp.biaya_transaksi, dp.biaya_cashback, "
                                                           "i.kode_perk_hutang_pokok, i.kode_perk_hutang_bunga, i.kode_perk_biaya_bunga, "
                                                           "i.kode_perk_pajak_bunga, i.kode_perk_pend_adm, i.kode_perk_biaya_transaksi, "
                                                           "i.kode_perk_biaya_insentif FROM %1.deposito dp "
                                                           "LEFT JOIN %1.dep_integrasi i ON i.kode_integrasi = dp.kode_integrasi "
                                                           "WHERE dp.no_rekening = :rek")
                                                .arg(DbName));
    d.bindValue(QStringLiteral("rek"), p.no_rekening);
    d.openOrThrow();
    if (d.isEmpty())
        throw zdb::DbError(QStringLiteral("No Rekening tersebut tidak ada"));
    auto t = [&](const char* c) { return d.text(QString::fromLatin1(c)).trimmed(); };
    s.depositOffice = t("kode_kantor");
    s.tgl_registrasi = d.date(QStringLiteral("tgl_registrasi"));
    s.tgl_jt = d.date(QStringLiteral("tgl_jt"));
    s.jkw = d.integer(QStringLiteral("jkw"));
    s.feeTotal = d.amount(QStringLiteral("biaya_transaksi")) + d.amount(QStringLiteral("biaya_cashback"));
    // A deposit placed by another bank keeps its principal on its own account.
    s.principal = d.integer(QStringLiteral("abp")) == 1 ? t("kode_perk_abp") : t("kode_perk_hutang_pokok");
    s.hutangBunga = t("kode_perk_hutang_bunga");
    s.biayaBunga = t("kode_perk_biaya_bunga");
    s.pajakBunga = t("kode_perk_pajak_bunga");
    s.pendAdm = t("kode_perk_pend_adm");
    s.biayaTransaksi = t("kode_perk_biaya_transaksi");
    s.biayaInsentif = t("kode_perk_biaya_insentif");
    // Chooses the contra account of the posting. s.principal must be set before this, because the
    // Principal case reuses it. Savings takes the account from the integration row of the savings
    // account, and the default takes the one given in the request.
    switch (CounterOf(p.kode_trans)) {
    case Counter::Cash: s.counter = p.tellerCash.trimmed(); break;
    case Counter::Principal: s.counter = s.principal; break;
    case Counter::Savings:
        s.counter = GetSQLValue(QStringLiteral("SELECT i.kode_perk_hutang_pokok FROM %1.tabung t JOIN %1.tab_integrasi i "
                                               "ON i.kode_integrasi = t.kode_integrasi WHERE t.no_rekening = %2")
                                    .arg(DbName, QuotedStr(p.norek_tabungan)))
                        .trimmed();
        break;
    default: s.counter = p.kode_perk_ob.trimmed(); break;
    }
    s.depositBranch = branchOf(s.depositOffice);
    s.userOfficeBranch = branchOf(p.userOffice);
    s.userBranch = branchOf(s.userOfficeBranch);
    // Without a savings account savingsBranch stays empty, and the test below relies on that to
    // leave savings out of the comparison.
    if (!p.norek_tabungan.trimmed().isEmpty())
        s.savingsBranch = branchOf(LookupText(DbName + QStringLiteral(".tabung"), QStringLiteral("no_rekening"),
                                              p.norek_tabungan.trimmed(), QStringLiteral("kode_kantor")));
    // One differing branch is enough. With user and deposit in 01 and savings in 02, both
    // inter-office accounts are looked up, 01's for the deposit and 02's for the savings. With all
    // three in 01, neither is.
    const bool interOffice = s.depositBranch != s.userBranch || (!s.savingsBranch.isEmpty() && s.savingsBranch != s.userBranch);
    if (interOffice) {
        s.akaDeposit = DepositInterOfficeAccount(s.depositBranch);
        if (!s.savingsBranch.isEmpty())
            s.akaSavings = DepositInterOfficeAccount(s.savingsBranch);
    }
    return s;
}

// Adds to the accounts what depends on the kind of posting. Figures that do not apply keep their
// initial value, and their queries are not run.
PostingSetup LookupPostingSetup(const PrincipalPosting& p, const QString& tellerCash)
{
    PostingSetup s = LookupPostingAccounts({p.kode_trans, p.no_rekening, p.norek_tabungan, p.kode_perk_ob, p.kode_kantor, tellerCash});
    if (IsWithdrawalCode(p.kode_trans))
        s.monthBmhd = MonthBmhd(p.no_rekening, p.tgl_trans);
    // Uses the month's figure read just above, so it must follow it. Since that is read for
    // withdrawal codes alone, interest on another code leaves bmhd at its initial value.
    if (p.amounts.bunga > Amount() && p.accrual)
        s.bmhd = s.monthBmhd;
    // The count matters only when a placement has a fee; biaya_transaksi 10,000 and biaya_cashback
    // 5,000 make a feeTotal of 15,000 and trigger the query.
    if (IsPlacementCode(p.kode_trans) && s.feeTotal > Amount())
        s.feeRowExists = GetSQLValue(QStringLiteral("select count(*) as hasil from %1.dep_accru_fee where my_kode_trans=100 and "
                                                    "no_rekening=%2")
                                         .arg(DbName, QuotedStr(p.no_rekening)))
                             .toLongLong()
            > 0;
    return s;
}

QStringList SavingsLegStatements(const SavingsRow& row, const QString& jam, const QString& ip_add)
{
    // The savings row as the savings area writes its rows, pointing back at
    // the deposit row; then the account's balance from its rows.
    savings::rules::TabtransRow t;
    t.tabtrans_id = row.tabtrans_id;
    t.tgl_trans = row.tgl_trans;
    t.no_rekening = row.no_rekening;
    t.kode_trans = row.kode_trans;
    t.my_kode_trans = QString::number(row.my_kode_trans);
    t.pokok = row.pokok;
    t.kuitansi = row.kuitansi;
    t.userid = row.userid;
    t.keterangan = row.keterangan;
    t.verifikasi = row.verifikasi;
    t.modul_id_source = QStringLiteral("DEP");
    t.trans_id_source = row.trans_id_source;
    t.tob = row.tob;
    t.kode_kantor = row.kode_kantor;
    // The text must have the form 14:05:09; an empty or differently shaped one gives an invalid
    // QTime.
    t.jam = QTime::fromString(jam, QStringLiteral("HH:mm:ss"));
    t.ip_add = ip_add;
    return {savings::TabtransInsert(t), QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, text(row.no_rekening))};
}

QStringList PrincipalRowStatements(const PrincipalRows& rows)
{
    QStringList out;
    out << DeptransStatement(rows.main);
    // The procedure receives nothing but the id of the main row, so the call has to follow that
    // row's insert.
    if (rows.settlesAccruals)
        out << QStringLiteral("CALL %1.sp_reverse_bmhd_rekening(%2);").arg(DbName, QString::number(rows.main.deptrans_id));
    // The savings row before the journals: the ledger's accounts come last
    // in the posting lock order.
    if (rows.savings)
        out << SavingsLegStatements(*rows.savings, rows.main.jam, rows.main.ip_add);
    out << JournalLockStatements(rows.journals);
    for (const JournalRow& j : rows.journals)
        out << JournalStatements(j);
    if (rows.fee)
        out << FeeStatement(*rows.fee);
    return out;
}

// The arguments are positional and must keep the procedure's order. The last one is monthBmhd, the
// month's full figure, and not bmhd, which is filled only for accrual postings with interest.
QString PrincipalCheckStatement(const PrincipalPosting& p, const PostingSetup& s)
{
    return QStringLiteral("CALL %1.sp_dep_cek_transaksi_pokok(%2, %3, %4, %5, %6, %7, %8, %9, %10);")
        .arg(DbName, QuotedStr(p.no_rekening), QuotedStr(p.kode_trans), SqlDate(p.tgl_trans), money(p.amounts.penarikan),
             QuotedStr(p.norek_tabungan), money(p.total), QuotedStr(p.kode_kantor), money(p.amounts.bunga),
             money(s.monthBmhd));
}

// A refusal returns before the first append, leaving the batch as it came and deptrans_id unset. A
// failed look-up throws, also before the batch is touched.
PrincipalScript BuildPrincipalScript(const PrincipalPosting& p, const QString& tellerCash, QStringList& batch,
                                     const QString& notice)
{
    PrincipalScript out;
    const PostingSetup setup = LookupPostingSetup(p, tellerCash);
    // The ids are taken as one block before the number of rows is known, so a refused or small
    // posting leaves some unused. std::ref makes the builder draw from this supply and not from a
    // copy.
    IdSupply ids(TakeIds(MaxIdsPerPosting));
    const PrincipalBuild built = BuildPrincipalRows(p, setup, std::ref(ids));
    if (built.refusal) {
        out.refusal = built.refusal;
        return out;
    }
    // Locked ahead of the check, so that what the check reads cannot be changed by another posting
    // holding to the same locks before the rows are written.
    batch << AccountLockStatements(p.no_rekening, p.norek_tabungan);
    batch << PrincipalCheckStatement(p, setup);
    batch << PrincipalRowStatements(built.rows);
    // The notice is appended as it is and must be a complete statement with its own semicolon,
    // unlike the balance statement below, which gets one here.
    if (!notice.isEmpty())
        batch << notice;
    // Comes after the row statements so that the balance is set with the new rows in place.
    batch << DepositBalanceStatement(p.no_rekening, p.tgl_trans) + u';';
    out.deptrans_id = built.rows.main.deptrans_id;
    return out;
}

}  // namespace deposit
