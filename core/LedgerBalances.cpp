#include "core/LedgerBalances.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"

#include <QHash>
#include <QPair>
#include <QStringList>
#include <QVector>

namespace {

// What one office contributes to a sum. A part whose date is invalid
// contributes nothing of that kind.
struct OfficePart {
    QString office;     // empty: every office (only as the single part)
    QDate snapshot;     // stored balances of this date
    QDate journalFrom;  // journal lines from this date (invalid: from the first)
    QDate journalTo;    // ... up to and including this date
    QDate closingDate;  // closing-journal amounts of this date
};

// The accounts a sum covers: one account as given, or the items of a list,
// each expanded to the detail accounts under it when it has sub-accounts.
struct AccountSet {
    QStringList items;
    bool expand = false;
    // The list each item belongs to, when several lists are summed apart
    // (empty: one sum).
    QVector<int> groups;
};

AccountSet singleAccount(const QString& account) { return AccountSet{{account}, false, {}}; }

// Items are trimmed; a blank item (a stray ";") names no account.
AccountSet accountList(const QString& list)
{
    AccountSet set{{}, true, {}};
    for (const QString& item : list.split(u';')) {
        if (!IsBlank(item))
            set.items << item.trimmed();
    }
    return set;
}

QString dateValue(const QDate& d)
{
    return d.isValid() ? QStringLiteral("CAST(%1 AS DATE)").arg(SqlDate(d)) : QStringLiteral("CAST(NULL AS DATE)");
}

QDate lastDayOfMonth(const QDate& d) { return QDate(d.year(), d.month(), d.daysInMonth()); }
QDate firstDayOfMonth(const QDate& d) { return QDate(d.year(), d.month(), 1); }

// The sum over every (account, office part) pair of the signed journal
// movement, the closing-journal amount and the stored balance, in one
// statement: each of the three is one GROUP BY over its rows for all
// accounts and offices at once. With groups, `byGroup` gets each list's sum
// (the same statement grouped by the list).
Amount sumBalances(const AccountSet& accounts, const QVector<OfficePart>& parts, QVector<Amount>* byGroup = nullptr)
{
    if (accounts.items.isEmpty() || parts.isEmpty())
        return Amount();
    const QString db = DbName;
    const bool grouped = byGroup && accounts.groups.size() == accounts.items.size();
    QStringList itemRows;
    for (int i = 0; i < accounts.items.size(); ++i)
        itemRows << QStringLiteral("SELECT %1 AS n, CAST(%2 AS CHAR(30)) AS kode")
                        .arg(grouped ? accounts.groups[i] : i + 1)
                        .arg(QuotedStr(accounts.items[i]));
    QString akun;
    if (accounts.expand) {
        akun = QStringLiteral(
                   "akun AS (SELECT n, kode AS kode_perk FROM item WHERE %1.AccPerkiraanIsHaveSub(kode) = '0' "
                   "UNION ALL SELECT i.n, p.kode_perk FROM item i JOIN %1.perkiraan p "
                   "ON p.kode_perk LIKE CONCAT(i.kode, '%') AND p.g_or_d = 'D' "
                   "WHERE %1.AccPerkiraanIsHaveSub(i.kode) <> '0')")
                   .arg(db);
    } else {
        akun = QStringLiteral("akun AS (SELECT n, kode AS kode_perk FROM item)");
    }

    const bool everyOffice = parts.size() == 1 && parts[0].office.isEmpty();
    QStringList officeRows;
    for (int i = 0; i < parts.size(); ++i) {
        const OfficePart& p = parts[i];
        officeRows << QStringLiteral("SELECT %1 AS k, CAST(%2 AS CHAR(10)) AS kode_kantor, %3 AS snap, %4 AS j_from, "
                                     "%5 AS j_to, %6 AS tgl_tutup")
                          .arg(QString::number(i + 1), QuotedStr(p.office), dateValue(p.snapshot),
                               dateValue(p.journalFrom.isValid() ? p.journalFrom : QDate(1000, 1, 1)),
                               dateValue(p.journalTo), dateValue(p.closingDate));
    }
    const QString journalOffice = everyOffice ? QString() : QStringLiteral(" AND m.kode_kantor = o.kode_kantor");
    // Every office: the offices' own rows; the consolidated rows ("*") hold
    // the same money once more.
    const QString storedOffice =
        everyOffice ? QStringLiteral(" AND s.kode_kantor <> '*'") : QStringLiteral(" AND s.kode_kantor = o.kode_kantor");
    // The closing journal counts for an office whose code contains the
    // journal's office code.
    const QString closingOffice =
        everyOffice ? QString() : QStringLiteral(" AND o.kode_kantor LIKE CONCAT('%', m.kode_kantor, '%')");

    const QString sql =
        QStringLiteral(
            "WITH item AS (%2),\n%3,\n"
            "kantor AS (%4),\n"
            "mutasi AS (SELECT o.k, d.kode_perk, SUM(d.debet) AS debet, SUM(d.kredit) AS kredit "
            "FROM kantor o JOIN %1.transaksi_master m ON m.tgl_trans BETWEEN o.j_from AND o.j_to%5 "
            "JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
            "WHERE d.kode_perk IN (SELECT kode_perk FROM akun) GROUP BY o.k, d.kode_perk),\n"
            "simpan AS (SELECT o.k, s.kode_perk, SUM(s.saldo_akhir) AS saldo "
            "FROM kantor o JOIN %1.neraca_saldo s ON s.tgl_laporan = o.snap%6 "
            "WHERE s.kode_perk IN (SELECT kode_perk FROM akun) GROUP BY o.k, s.kode_perk),\n"
            "tutup AS (SELECT o.k, d.kode_perk, SUM(d.debet) AS debet, SUM(d.kredit) AS kredit "
            "FROM kantor o JOIN %1.transaksi_master m ON m.kode_jurnal = 'CLS' AND m.tgl_trans = o.tgl_tutup%7 "
            "JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
            "WHERE d.kode_perk IN (SELECT kode_perk FROM akun) GROUP BY o.k, d.kode_perk)\n"
            "SELECT %8COALESCE(SUM(COALESCE(sn.saldo, 0) + IF(p.kode_perk IS NULL, 0, "
            "IF(p.d_or_k = 'D', COALESCE(mu.debet, 0) - COALESCE(mu.kredit, 0), COALESCE(mu.kredit, 0) - COALESCE(mu.debet, 0)) "
            "+ IF(p.type_perk = 'PENDAPATAN', COALESCE(tu.debet, 0), COALESCE(tu.kredit, 0)))), 0) AS hasil "
            "FROM akun a CROSS JOIN kantor o "
            "LEFT JOIN %1.perkiraan p ON p.kode_perk = a.kode_perk "
            "LEFT JOIN mutasi mu ON mu.k = o.k AND mu.kode_perk = a.kode_perk "
            "LEFT JOIN simpan sn ON sn.k = o.k AND sn.kode_perk = a.kode_perk "
            "LEFT JOIN tutup tu ON tu.k = o.k AND tu.kode_perk = a.kode_perk%9")
            .arg(db, itemRows.join(QStringLiteral(" UNION ALL ")), akun, officeRows.join(QStringLiteral(" UNION ALL ")),
                 journalOffice, storedOffice, closingOffice, grouped ? QStringLiteral("a.n, ") : QString(),
                 grouped ? QStringLiteral(" GROUP BY a.n") : QString());
    if (!grouped)
        return Amount::fromText(GetSQLValue(sql));
    CreateDataModule();
    zdb::SqlQuery q(&dm_qln1->MyCon2, StatementPrefix() + sql);
    q.openOrThrow();
    Amount total;
    for (int i = 0; i < q.rowCount(); ++i) {
        const int group = q.value(i, 0).toInt();
        const Amount a = Amount::fromText(q.value(i, 1).toString());
        if (group >= 0 && group < byGroup->size())
            (*byGroup)[group] = a;
        total += a;
    }
    return total;
}

QString officeOrEvery(const QString& office) { return office == QStringLiteral("*") ? QString() : office; }

// The office part of a list balance: the latest snapshot of the office's
// branch on or before the date when balances start from snapshots and there
// is one, otherwise the journal up to the date; plus the date's closing
// journal.
OfficePart listBalancePart(const QString& office, const QDate& date, bool startFromSnapshot, const QDate& snapshot)
{
    OfficePart p{office, {}, {}, {}, date};
    if (startFromSnapshot && snapshot != NoBalanceReportDate())
        p.snapshot = snapshot;
    else
        p.journalTo = date;
    return p;
}

QDate latestSnapshotOf(const QString& office, const QDate& date)
{
    return LastBalanceReportDate(GetBranchOfOffice(office), date.addDays(1));
}

OfficePart monthPart(const QString& office, const QDate& date, bool startFromSnapshot, const QDate& lastSnapshotDate)
{
    OfficePart p{office, {}, {}, {}, {}};
    if (startFromSnapshot)
        p.snapshot = lastSnapshotDate;
    // A month end started from the snapshot is the snapshot alone.
    if (!startFromSnapshot || date != lastDayOfMonth(date)) {
        p.journalFrom = firstDayOfMonth(date);
        p.journalTo = lastDayOfMonth(date);
    }
    return p;
}

// The offices of a branch ("*": all) in office-code order with their branch;
// a branch without offices stands for itself.
QVector<QPair<QString, QString>> officesOfBranch(const QString& branch)
{
    CreateDataModule();
    const QString where = branch == QStringLiteral("*") ? QString()
                                                        : QStringLiteral("WHERE kode_cabang = %1 ").arg(QuotedStr(branch));
    zdb::SqlQuery q(&dm_qln1->MyCon2, StatementPrefix()
                                          + QStringLiteral("SELECT kode_kantor, kode_cabang FROM %1.app_kode_kantor %2"
                                                           "ORDER BY kode_kantor")
                                                .arg(DbName, where));
    q.openOrThrow();
    QVector<QPair<QString, QString>> offices;
    for (int i = 0; i < q.rowCount(); ++i)
        offices.append({q.value(i, 0).toString(), q.value(i, 1).toString()});
    return offices;
}

}  // namespace

QDate NoBalanceReportDate() { return QDate(1950, 1, 1); }

QDate LastBalanceReportDate(const QString& branch, const QDate& date)
{
    QString sql = QStringLiteral("SELECT MAX(tgl_laporan) AS tgl FROM %1.`neraca_saldo` ").arg(DbName);
    if (branch == QStringLiteral("*"))
        sql += QStringLiteral("WHERE tgl_laporan < %1").arg(SqlDate(date));
    else
        sql += QStringLiteral("WHERE kode_kantor IN (SELECT kode_kantor    FROM %1.app_kode_kantor WHERE kode_cabang = %2)    "
                              "AND tgl_laporan < %3")
                   .arg(DbName, QuotedStr(branch), SqlDate(date));
    const QDate d = QDate::fromString(GetSQLValue(sql).left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d : NoBalanceReportDate();
}

Amount GLBalance(const QString& account, const QString& office, const QDate& date, GLBalanceMode mode)
{
    OfficePart p{office, {}, {}, {}, {}};
    switch (mode) {
    case GLBalanceMode::SnapshotAtDate:
        p.snapshot = date;
        break;
    case GLBalanceMode::MonthStartSnapshot: {
        const QDate monthStart = firstDayOfMonth(date);
        const QDate s = LastBalanceReportDate(GetBranchOfOffice(office), monthStart);
        if (s == monthStart.addDays(-1)) {
            p.snapshot = s;
            p.journalFrom = s.addDays(1);
        }
        p.journalTo = date;
        break;
    }
    case GLBalanceMode::Journal:
        p.journalTo = date;
        break;
    }
    return sumBalances(singleAccount(account), {p});
}

Amount GLMonthMutation(const QString& account, const QString& office, const QDate& date, bool startFromSnapshot,
                       const QDate& lastSnapshotDate)
{
    return sumBalances(singleAccount(account), {monthPart(office, date, startFromSnapshot, lastSnapshotDate)});
}

Amount ClosingJournalAmount(const QString& account, const QString& office, const QDate& date)
{
    return sumBalances(singleAccount(account), {OfficePart{office, {}, {}, {}, date}});
}

Amount GLBalanceOfList(const QString& accounts, const QString& office, const QDate& date, bool startFromSnapshot)
{
    const AccountSet set = accountList(accounts);
    if (set.items.isEmpty())
        return Amount();
    return sumBalances(set, {listBalancePart(officeOrEvery(office), date, startFromSnapshot, latestSnapshotOf(office, date))});
}

namespace {

// The items of several lists, each item marked with its list.
AccountSet listsOf(const QStringList& lists)
{
    AccountSet set{{}, true, {}};
    for (int i = 0; i < lists.size(); ++i) {
        for (const QString& item : accountList(lists[i]).items) {
            set.items << item;
            set.groups << i;
        }
    }
    return set;
}

}  // namespace

QVector<Amount> GLBalancesOfLists(const QStringList& lists, const QString& office, const QDate& date, bool startFromSnapshot)
{
    QVector<Amount> out(lists.size());
    const AccountSet set = listsOf(lists);
    if (!set.items.isEmpty())
        sumBalances(set, {listBalancePart(officeOrEvery(office), date, startFromSnapshot, latestSnapshotOf(office, date))}, &out);
    return out;
}

QVector<Amount> ClosingJournalAmountsOfLists(const QStringList& lists, const QString& office, const QDate& date)
{
    QVector<Amount> out(lists.size());
    const AccountSet set = listsOf(lists);
    // No stored balance and no journal range: the date's closing journals only.
    if (!set.items.isEmpty())
        sumBalances(set, {OfficePart{officeOrEvery(office), {}, {}, {}, date}}, &out);
    return out;
}

Amount GLMutationOfList(const QString& accounts, const QString& office, const QDate& date, const QDate& lastSnapshotDate)
{
    OfficePart p = monthPart(officeOrEvery(office), date, true, lastSnapshotDate);
    p.closingDate = date;
    return sumBalances(accountList(accounts), {p});
}

Amount GLBalanceByBranch(const QString& branch, const QString& accounts, const QDate& date, bool startFromSnapshot)
{
    const AccountSet set = accountList(accounts);
    if (set.items.isEmpty())
        return Amount();
    const auto offices = officesOfBranch(branch);
    if (offices.isEmpty())
        return sumBalances(set, {listBalancePart(branch, date, startFromSnapshot, latestSnapshotOf(branch, date))});
    // One snapshot date per branch: every office of a branch shares it.
    QHash<QString, QDate> snapshotOfBranch;
    QVector<OfficePart> parts;
    for (const auto& [office, officeBranch] : offices) {
        if (!snapshotOfBranch.contains(officeBranch))
            snapshotOfBranch.insert(officeBranch, LastBalanceReportDate(officeBranch, date.addDays(1)));
        parts << listBalancePart(office, date, startFromSnapshot, snapshotOfBranch.value(officeBranch));
    }
    return sumBalances(set, parts);
}

Amount GLMutationByBranch(const QString& branch, const QString& accounts, const QDate& date, const QDate& lastSnapshotDate)
{
    const AccountSet set = accountList(accounts);
    if (set.items.isEmpty())
        return Amount();
    QVector<OfficePart> parts;
    auto offices = officesOfBranch(branch);
    if (offices.isEmpty())
        offices.append({branch, QString()});
    for (const auto& entry : offices) {
        OfficePart p = monthPart(entry.first, date, true, lastSnapshotDate);
        p.closingDate = date;
        parts << p;
    }
    return sumBalances(set, parts);
}
