#include "ledger/BooksAgree.h"

#include "ledger/rules/JournalRules.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <map>

namespace ledger {

namespace {

// How many faults of one kind are listed: a bank whose books are off by one
// posting type shows it on every account, and the first ones tell the story.
constexpr int kListedPerKind = 40;

// One figure at each cut of the check: as every row stands, or up to a date.
using Figures = QVector<Amount>;

struct Sql {
    QString schema;
    // The cuts, each a column of the grouped statements: an invalid date
    // is every row, a date the rows and journal lines up to it. Dates rise.
    QVector<QDate> cuts;
    QString loan;  // quoted: the loan tables narrowed to this one account
    bool everyCut = false;  // dated figures listed at every date they are off

    int n() const { return int(cuts.size()); }

    // "s.t" for a table of the schema (the loan table narrowed to one
    // account when `loan` is given).
    QString t(const char* table) const
    {
        const QString name = schema + u'.' + QString::fromLatin1(table);
        if (!loan.isEmpty() && qstrcmp(table, "kredit") == 0)
            return QStringLiteral("(SELECT * FROM %1 WHERE no_rekening = %2)").arg(name, loan);
        return name;
    }
    // One sum of `expr` per cut, as columns: "SUM(IF(t.tgl_trans <= 'date',
    // expr, 0))" for a date, "SUM(expr)" for every row.
    QStringList sumList(const QString& expr, const QString& dateColumn) const
    {
        QStringList out;
        for (const QDate& d : cuts)
            out << (d.isValid() ? QStringLiteral("SUM(IF(%1 <= '%2', %3, 0))").arg(dateColumn, d.toString(Qt::ISODate), expr)
                                : QStringLiteral("SUM(%1)").arg(expr));
        return out;
    }
    QString sums(const QString& expr, const QString& dateColumn) const { return sumList(expr, dateColumn).join(QStringLiteral(", ")); }
    // The same sums named `prefix` + cut ("p0, p1, ..."), for an outer
    // query to add up (outer()).
    QString sumsAs(const QString& expr, const QString& dateColumn, const char* prefix) const
    {
        QStringList out = sumList(expr, dateColumn);
        for (int i = 0; i < out.size(); ++i)
            out[i] += QStringLiteral(" AS %1%2").arg(QString::fromLatin1(prefix)).arg(i);
        return out.join(QStringLiteral(", "));
    }
    QString outer(const char* prefix) const
    {
        QStringList out;
        for (int i = 0; i < n(); ++i)
            out << QStringLiteral("SUM(x.%1%2)").arg(QString::fromLatin1(prefix)).arg(i);
        return out.join(QStringLiteral(", "));
    }
    // " AND <column> <= 'last date'" when every cut is dated, or nothing.
    QString upToLast(const QString& column) const
    {
        for (const QDate& d : cuts)
            if (!d.isValid())
                return QString();
        return cuts.isEmpty() ? QString() : QStringLiteral(" AND %1 <= '%2'").arg(column, cuts.last().toString(Qt::ISODate));
    }
    // A setting's value, or its default while it is missing or blank.
    QString setting(const char* key, const char* fallback) const
    {
        return QStringLiteral("COALESCE((SELECT NULLIF(TRIM(`value`), '') FROM %1 WHERE id = '%2'), '%3')")
            .arg(t("parameter"), QString::fromLatin1(key), QString::fromLatin1(fallback));
    }
};

QVector<QVector<QString>> readRows(zdb::SqlConnection& c, const QString& sql)
{
    zdb::SqlQuery q(&c, sql);
    q.openOrThrow();
    QVector<QVector<QString>> out;
    out.reserve(q.rowCount());
    for (int r = 0; r < q.rowCount(); ++r) {
        QVector<QString> row;
        for (int col = 0; col < q.fieldCount(); ++col)
            row << q.value(r, col).toString().trimmed();
        out << row;
    }
    return out;
}

// The n figures of a row from its column `first` on, times `sign`.
Figures figuresOf(const QVector<QString>& row, int first, int n, int sign = 1)
{
    Figures out(n);
    for (int i = 0; i < n; ++i)
        out[i] = Amount::fromText(row.value(first + i)) * sign;
    return out;
}

// One sub-ledger of the smaller tables: per office of its accounts and GL
// account, the balance in the ledger's direction (debit less credit) at
// each cut, grouped on the server. (Savings, deposits and loans:
// readSavings, readDeposits, readLoans.)
struct SubLedger {
    const char* name;
    QString grouped;  // SELECT office, kode_perk, one amount per cut ... GROUP BY 1, 2
};

QVector<SubLedger> subLedgers(const Sql& s)
{
    const QString feeJoin =
        QStringLiteral("FROM %1 k JOIN %2 f ON f.no_rekening = k.no_rekening LEFT JOIN %3 i ON i.kode_integrasi = k.kode_integrasi ")
            .arg(s.t("kredit"), s.t("kre_accru_kyd"), s.t("kre_integrasi"));
    const QString feeFamily = QStringLiteral("IF(FLOOR(f.my_kode_trans / 100) = 1, 1, IF(FLOOR(f.my_kode_trans / 100) = 2, -1, 0))");
    const QString abaPocket = QStringLiteral(
        "CASE WHEN TRIM(a.jenis) = '10' THEN t.giro_pokok WHEN TRIM(a.jenis) IN ('20', '25') THEN t.tab_pokok "
        "WHEN TRIM(a.jenis) IN ('30', '35') THEN t.dep_pokok ELSE 0 END");
    // A row's office as the asset journal books it (the server's own
    // mapping of the register's office codes, "HO" included).
    const QString assetOffice = QStringLiteral("COALESCE(NULLIF(%1.get_kantor_inv(TRIM(t.kode_kantor)), ''), a.kode_kantor)").arg(s.schema);
    const QString fDate = QStringLiteral("f.tgl_trans"), tDate = QStringLiteral("t.tgl_trans");
    return {
        {"deferred loan fees (provisi)",
         QStringLiteral("SELECT k.kode_kantor, i.kode_perk_provisi, %1 %2GROUP BY 1, 2")
             .arg(s.sums(QStringLiteral("-(%1 * f.provisi)").arg(feeFamily), fDate), feeJoin)},
        {"deferred loan fees (administration)",
         QStringLiteral("SELECT k.kode_kantor, i.kode_perk_adm_lainnya, %1 %2GROUP BY 1, 2")
             .arg(s.sums(QStringLiteral("-(%1 * f.adm_lainnya)").arg(feeFamily), fDate), feeJoin)},
        {"deferred loan costs",
         QStringLiteral("SELECT k.kode_kantor, i.kode_perk_biaya_trans_accru, %1 %2GROUP BY 1, 2")
             .arg(s.sums(QStringLiteral("%1 * f.biaya").arg(feeFamily), fDate), feeJoin)},
        // The listing's balance at a date is each loan's latest row on or
        // before it, so a row counts as the change from the loan's row before.
        {"restructured loans' deferred interest (PBYD)",
         QStringLiteral("SELECT k.kode_kantor, %1, %2 FROM %3 k JOIN (SELECT r.no_rekening, r.tgl_accru, r.saldo_pbyd "
                        "- IFNULL(LAG(r.saldo_pbyd) OVER (PARTITION BY r.no_rekening ORDER BY r.tgl_accru), 0) AS d FROM %4 r) x "
                        "ON x.no_rekening = k.no_rekening GROUP BY 1, 2")
             .arg(s.setting("KRE_KODE_PERK_PBYD", "1070401"), s.sums(QStringLiteral("-x.d"), QStringLiteral("x.tgl_accru")),
                  s.t("kredit"), s.t("kre_accru_kyd_restruktur"))},
        {"notary fees held",
         QStringLiteral("SELECT k.kode_kantor, %1, %2 FROM %3 k JOIN %4 n ON n.no_rekening = k.no_rekening GROUP BY 1, 2")
             .arg(s.setting("KODE_PERK_HUTANG_NOTARIS", "20113"),
                  s.sums(QStringLiteral("-(CASE WHEN n.my_kode_trans IN ('100', '200') THEN n.pokok WHEN n.my_kode_trans = '300' "
                                        "THEN -n.pokok ELSE 0 END)"),
                         QStringLiteral("n.tgl_trans")),
                  s.t("kredit"), s.t("notaris_trans"))},
        {"insurance premiums held",
         QStringLiteral("SELECT k.kode_kantor, IF(a.jenis = 'JIWA', i.kode_perk_notariel, i.kode_perk_premi), %1 "
                        "FROM %2 k JOIN %3 a ON a.no_rekening = k.no_rekening LEFT JOIN %4 i ON i.kode_integrasi = k.kode_integrasi "
                        "GROUP BY 1, 2")
             .arg(s.sums(QStringLiteral("-(IF(a.my_kode_trans = '100' OR a.kode_trans = '300', a.pokok, 0) "
                                        "- IF(a.kode_trans IN ('301', '302', '303'), a.pokok, 0))"),
                         QStringLiteral("a.tgl_trans")),
                  s.t("kredit"), s.t("asstrans"), s.t("kre_integrasi"))},
        {"handling costs owed",
         QStringLiteral("SELECT k.kode_kantor, %1, %2 FROM %3 k JOIN %4 b ON b.no_rekening = k.no_rekening GROUP BY 1, 2")
             .arg(s.setting("KODE_PERK_BIAYA_PENANGANAN", "113990415"),
                  s.sums(QStringLiteral("IF(b.kode_trans = '300', b.pokok, 0) - IF(b.kode_trans IN ('301', '302'), b.pokok, 0)"),
                         QStringLiteral("b.tgl_trans")),
                  s.t("kredit"), s.t("kre_biaya_pengurusan"))},
        {"placements principal",
         QStringLiteral("SELECT a.kode_kantor, a.kode_perk, %1 FROM %2 a JOIN %3 t ON t.no_rekening = a.no_rekening GROUP BY 1, 2")
             .arg(s.sums(QStringLiteral("CASE FLOOR(t.my_kode_trans / 100) WHEN 1 THEN 1 WHEN 2 THEN -1 ELSE 0 END * %1").arg(abaPocket),
                         tDate),
                  s.t("aba"), s.t("abatrans"))},
        {"placements accrued interest",
         QStringLiteral("SELECT a.kode_kantor, i.perk_bunga_yad, %1 FROM %2 a JOIN %3 t ON t.no_rekening = a.no_rekening "
                        "LEFT JOIN %4 i ON i.kode_aba = a.kode_integrasi WHERE FLOOR(t.my_kode_trans / 100) IN (4, 5) GROUP BY 1, 2")
             .arg(s.sums(QStringLiteral("CASE FLOOR(t.my_kode_trans / 100) WHEN 4 THEN t.bunga_trans WHEN 5 THEN -t.bunga_trans "
                                        "ELSE 0 END"),
                         tDate),
                  s.t("aba"), s.t("abatrans"), s.t("aba_integrasi"))},
        // A drawdown credits the borrowing's own account, a repayment debits
        // the definition's principal account when it names one.
        {"borrowings principal",
         QStringLiteral("SELECT a.kode_kantor, IF(FLOOR(t.my_kode_trans / 100) = 1, a.kode_perk, "
                        "COALESCE(NULLIF(TRIM(i.perk_pokok), ''), a.kode_perk)), %1 FROM %2 a JOIN %3 t ON t.no_rekening = a.no_rekening "
                        "LEFT JOIN %4 i ON i.kode_integrasi = a.kode_integrasi WHERE FLOOR(t.my_kode_trans / 100) IN (1, 3) "
                        "GROUP BY 1, 2")
             .arg(s.sums(QStringLiteral("-(CASE FLOOR(t.my_kode_trans / 100) WHEN 1 THEN t.kre_pokok WHEN 3 THEN -t.kre_pokok "
                                        "ELSE 0 END)"),
                         tDate),
                  s.t("abp"), s.t("abptrans"), s.t("abp_integrasi"))},
        {"borrowings accrued interest",
         QStringLiteral("SELECT a.kode_kantor, i.perk_bunga_yad, %1 FROM %2 a JOIN %3 t ON t.no_rekening = a.no_rekening "
                        "LEFT JOIN %4 i ON i.kode_integrasi = a.kode_integrasi WHERE FLOOR(t.my_kode_trans / 100) IN (4, 5) "
                        "GROUP BY 1, 2")
             .arg(s.sums(QStringLiteral("-(CASE FLOOR(t.my_kode_trans / 100) WHEN 4 THEN t.kre_bunga WHEN 5 THEN -t.kre_bunga "
                                        "ELSE 0 END)"),
                         tDate),
                  s.t("abp"), s.t("abptrans"), s.t("abp_integrasi"))},
        // Cost in the office of each row (a transfer moves it: 305 out of
        // the office it leaves, 105 into the office it reaches; a transfer
        // in booked on its own, without a 305, takes it out of its origin,
        // kode_kantor_tujuan, as its journal does); depreciation on the
        // accumulated account; the depreciation taken over at migration
        // (109 of family 3) on that account too.
        {"fixed assets cost",
         QStringLiteral("SELECT %1, k.kode_perk_perolehan, %2 FROM %3 a JOIN %4 t ON t.inventaris_id = a.inventaris_id "
                        "LEFT JOIN %5 k ON k.kode_integrasi = a.kode_integrasi "
                        "WHERE FLOOR(t.my_kode_trans / 100) IN (1, 3) AND NOT (t.kode_trans = '109' AND FLOOR(t.my_kode_trans / 100) = 3) "
                        "GROUP BY 1, 2 "
                        "UNION ALL SELECT %6.get_kantor_inv(TRIM(t.kode_kantor_tujuan)), k.kode_perk_perolehan, %7 "
                        "FROM %3 a JOIN %4 t ON t.inventaris_id = a.inventaris_id LEFT JOIN %5 k ON k.kode_integrasi = a.kode_integrasi "
                        "WHERE t.kode_trans = '105' AND IFNULL(t.modul_id_source, '') = '' GROUP BY 1, 2")
             .arg(assetOffice,
                  s.sums(QStringLiteral("CASE FLOOR(t.my_kode_trans / 100) WHEN 1 THEN t.pokok WHEN 3 THEN -t.pokok ELSE 0 END"), tDate),
                  s.t("inventaris"), s.t("invtrans"), s.t("inv_kode_integrasi"), s.schema, s.sums(QStringLiteral("-t.pokok"), tDate))},
        {"fixed assets depreciation",
         QStringLiteral("SELECT %1, k.kode_perk_akum_penyusutan, %2 FROM %3 a JOIN %4 t ON t.inventaris_id = a.inventaris_id "
                        "LEFT JOIN %5 k ON k.kode_integrasi = a.kode_integrasi "
                        "WHERE (FLOOR(t.my_kode_trans / 100) = 2 OR (t.kode_trans = '109' AND FLOOR(t.my_kode_trans / 100) = 3)) "
                        "GROUP BY 1, 2")
             .arg(assetOffice, s.sums(QStringLiteral("-t.pokok"), tDate), s.t("inventaris"), s.t("invtrans"), s.t("inv_kode_integrasi"))},
    };
}

// The three big products, each in one pass over its accounts, each
// account meeting its rows in their index by account: per account its
// sub-ledger figures at each cut and whether its stored columns stand off
// its rows (or below their floor), then added up per office and integration
// definition; the definitions' GL accounts are applied here. Only where
// some account of a product is off are its accounts listed (checkStored, a
// further read, only then). Rows whose account is missing from the account
// table count in no balance.
using AddFigure = std::function<void(const QString& office, const QString& account, const Figures& amounts, const char* name)>;

// A product's figure is added where it has rows of its kind (an account
// without them names no sub-ledger on its GL account): `rows` is their
// count.
void addMoved(const AddFigure& add, const QString& office, const QString& account, const Figures& amounts, const char* name,
              const QString& rows)
{
    if (rows.toLongLong() > 0)
        add(office, account, amounts, name);
}

// The products whose accounts are to be listed.
struct Listings {
    bool savings = false, deposits = false, loans = false;
};

// The GL accounts of each integration definition of a table: code -> columns.
QHash<QString, QStringList> definitions(zdb::SqlConnection& c, const QString& sql)
{
    QHash<QString, QStringList> out;
    for (const auto& r : readRows(c, sql))
        out.insert(r[0], QStringList(r.mid(1).toList()));
    return out;
}

// Each row's amount in its account's direction, as the stored column sums it.
const QString kSavingsRow = QStringLiteral("CASE t.my_kode_trans WHEN '100' THEN t.pokok WHEN '200' THEN -t.pokok ELSE 0 END");
const QString kDepositRow = QStringLiteral("CASE FLOOR(t.my_kode_trans / 100) WHEN 1 THEN t.pokok_trans WHEN 2 THEN -t.pokok_trans ELSE 0 END");
const QString kLoanRow = QStringLiteral("CASE WHEN t.my_kode_trans LIKE '1%' THEN t.pokok WHEN t.my_kode_trans LIKE '3%' THEN -t.pokok ELSE 0 END");
const QString kWrittenOffRow = QStringLiteral("CASE FLOOR(t.my_kode_trans / 100) WHEN 8 THEN t.pokok WHEN 9 THEN -t.pokok ELSE 0 END");
const QString kForeclosedRow = QStringLiteral("IF(FLOOR(t.my_kode_trans / 100) = 7, t.pokok * CASE WHEN t.kode_trans = '385' THEN 1 "
                                              "WHEN t.kode_trans IN ('700', '710', '711') THEN -1 ELSE 0 END, 0)");
// The savings floor: the blocked amount, and the minimum once money left
// the account (a new account may stand below it until its first
// withdrawal). Every account but a closed one (3) keeps its floor; none goes
// below zero. Over an account's rows (t), grouped by account (a).
const QString kSavingsFloor = QStringLiteral("IFNULL(a.saldo_blokir, 0) + IF(IFNULL(MAX(t.my_kode_trans = '200'), 0) = 1, a.minimum, 0)");
const QString kSavingsBelow = QStringLiteral("(a.saldo_akhir < 0 OR (a.status <> 3 AND (a.saldo_akhir < IFNULL(a.saldo_blokir, 0) "
                                             "OR (a.saldo_akhir < IFNULL(a.saldo_blokir, 0) + a.minimum AND a.saldo_akhir < %1))))")
                                  .arg(kSavingsFloor);
const QString kLoanColumnsOff = QStringLiteral("(k.saldo_akhir <> IFNULL(SUM(%1), 0) OR k.saldo_akhir_debius <> IFNULL(SUM(%2), 0) "
                                               "OR k.saldo_akhir_ayda_pokok <> IFNULL(SUM(%3), 0) "
                                               "OR LEAST(k.saldo_akhir, k.saldo_akhir_debius, k.saldo_akhir_ayda_pokok) < 0)")
                                    .arg(kLoanRow, kWrittenOffRow, kForeclosedRow);

void readSavings(zdb::SqlConnection& c, const Sql& s, const AddFigure& add, Listings& l)
{
    const auto gl = definitions(c, QStringLiteral("SELECT kode_integrasi, kode_perk_hutang_pokok FROM %1").arg(s.t("tab_integrasi")));
    for (const auto& r : readRows(c, QStringLiteral("SELECT x.kode_kantor, x.kode_integrasi, %1, SUM(x.off), SUM(x.nc) FROM (SELECT "
                                                    "a.kode_kantor, a.kode_integrasi, %2, a.saldo_akhir <> IFNULL(SUM(%3), 0) OR %4 AS off, "
                                                    "SUM(t.my_kode_trans IN ('100', '200')) AS nc FROM %5 a "
                                                    "LEFT JOIN %6 t ON t.no_rekening = a.no_rekening GROUP BY a.no_rekening) x GROUP BY 1, 2")
                                         .arg(s.outer("c"), s.sumsAs(kSavingsRow, QStringLiteral("t.tgl_trans"), "c"), kSavingsRow,
                                              kSavingsBelow, s.t("tabung"), s.t("tabtrans")))) {
        const int n = s.n();
        addMoved(add, r[0], gl.value(r[1]).value(0), figuresOf(r, 2, n, -1), "savings principal", r.value(3 + n));
        l.savings = l.savings || r.value(2 + n).toInt() > 0;
    }
}

void readDeposits(zdb::SqlConnection& c, const Sql& s, const AddFigure& add, Listings& l)
{
    const auto gl = definitions(
        c, QStringLiteral("SELECT kode_integrasi, kode_perk_hutang_pokok, kode_perk_hutang_bunga FROM %1").arg(s.t("dep_integrasi")));
    const QString date = QStringLiteral("t.tgl_trans");
    // A month-end interest row ("500", "501" of family 1) is dated on its
    // payment day in the month after the one it accrues in; its accrual is
    // booked on the run's posting date in that month, the date of its
    // journal. Its accrued part is read apart, below.
    const QString monthEnd = QStringLiteral("t.kode_trans IN ('500', '501') AND FLOOR(t.my_kode_trans / 100) = 1");
    // The interest a deposit owes as accrued: every row's interest less its
    // part not accrued (bunga_trans_bmhd), added by family 1 (the month-end
    // rows) and taken off by family 2 (interest payments, withdrawals and
    // breaks clear the accrued part of what they pay) -- the end of day's
    // accrued-interest listing counts it the same way.
    const QString accrued = QStringLiteral("CASE FLOOR(t.my_kode_trans / 100) WHEN 1 THEN IF(%1, 0, t.bunga_trans - t.bunga_trans_bmhd) "
                                           "WHEN 2 THEN t.bunga_trans_bmhd - t.bunga_trans ELSE 0 END")
                                .arg(monthEnd);
    for (const auto& r : readRows(c, QStringLiteral("SELECT x.kode_kantor, x.kode_integrasi, x.abp, %1, %2, SUM(x.off), SUM(x.nc) FROM "
                                                    "(SELECT a.kode_kantor, a.kode_integrasi, IF(a.abp = 1, a.kode_perk_abp, NULL) AS abp, %3, "
                                                    "%4, a.saldo_akhir_pokok <> IFNULL(SUM(%5), 0) AS off, "
                                                    "SUM(FLOOR(t.my_kode_trans / 100) IN (1, 2)) AS nc FROM %6 a LEFT JOIN %7 t "
                                                    "ON t.no_rekening = a.no_rekening GROUP BY a.no_rekening) x GROUP BY 1, 2, 3")
                                         .arg(s.outer("p"), s.outer("b"), s.sumsAs(kDepositRow, date, "p"), s.sumsAs(accrued, date, "b"),
                                              kDepositRow, s.t("deposito"), s.t("deptrans")))) {
        const int n = s.n();
        const QStringList accounts = gl.value(r[1]);
        // A deposit of another bank is kept on its own account.
        addMoved(add, r[0], r[2].isEmpty() ? accounts.value(0) : r[2], figuresOf(r, 3, n, -1), "deposit principal", r.value(4 + 2 * n));
        addMoved(add, r[0], accounts.value(1), figuresOf(r, 3 + n, n, -1), "deposit accrued interest", r.value(4 + 2 * n));
        l.deposits = l.deposits || r.value(3 + 2 * n).toInt() > 0;
    }
    // The month-end rows' accruals, each from the date of its journal, or
    // without one from the end of the month before its own.
    for (const auto& r : readRows(c, QStringLiteral("SELECT x.kode_kantor, x.kode_integrasi, %1 FROM (SELECT a.kode_kantor, a.kode_integrasi, "
                                                    "t.bunga_trans - t.bunga_trans_bmhd AS v, COALESCE((SELECT MIN(m.tgl_trans) FROM %2 m "
                                                    "WHERE m.modul_id_source = 'DEP' AND m.trans_id_source = CAST(t.deptrans_id AS CHAR)), "
                                                    "LAST_DAY(t.tgl_trans - INTERVAL 1 MONTH)) AS tgl FROM %3 t "
                                                    "JOIN %4 a ON a.no_rekening = t.no_rekening WHERE %5) x GROUP BY 1, 2")
                                         .arg(s.sums(QStringLiteral("x.v"), QStringLiteral("x.tgl")), s.t("transaksi_master"),
                                              s.t("deptrans"), s.t("deposito"), monthEnd)))
        add(r[0], gl.value(r[1]).value(1), figuresOf(r, 2, s.n(), -1), "deposit accrued interest");
}

void readLoans(zdb::SqlConnection& c, const Sql& s, const AddFigure& add, Listings& l)
{
    const auto gl = definitions(c, QStringLiteral("SELECT kode_integrasi, kode_perk_kredit, kode_perk_bunga_yad, kode_perk_pokok_administratif, "
                                                  "kode_perk_ayda FROM %1")
                                       .arg(s.t("kre_integrasi")));
    const auto settings = readRows(c, QStringLiteral("SELECT %1, %2").arg(s.setting("KODE_PERK_AYDA_KENDARAAN", "10904"),
                                                                          s.setting("KODE_PERK_AYDA_TANAH_BANGUNAN", "10903")));
    const QString vehicles = settings.value(0).value(0), land = settings.value(0).value(1);
    const QString date = QStringLiteral("t.tgl_trans");
    const QString accrued = QStringLiteral("CASE t.my_kode_trans WHEN '400' THEN t.bunga WHEN '500' THEN -t.bunga ELSE 0 END");
    // The rows of each figure's kind, counted per account.
    const QString counts = QStringLiteral(
        "SUM(t.my_kode_trans LIKE '1%' OR t.my_kode_trans LIKE '3%') AS np, SUM(t.my_kode_trans IN ('400', '500')) AS ny, "
        "SUM(FLOOR(t.my_kode_trans / 100) IN (8, 9)) AS nw, "
        "SUM(FLOOR(t.my_kode_trans / 100) = 7 AND t.kode_trans IN ('385', '700', '710', '711')) AS nf");
    for (const auto& r : readRows(c, QStringLiteral("SELECT x.kode_kantor, x.kode_integrasi, x.agunan, %1, %2, %3, %4, SUM(x.off), "
                                                    "SUM(x.np), SUM(x.ny), SUM(x.nw), SUM(x.nf) FROM "
                                                    "(SELECT k.kode_kantor, k.kode_integrasi, TRIM(k.jenis_agunan) AS agunan, %5, %6, %7, %8, "
                                                    "%9 AS off, %10 FROM %11 k LEFT JOIN %12 t ON t.no_rekening = k.no_rekening "
                                                    "GROUP BY k.no_rekening) x GROUP BY 1, 2, 3")
                                         .arg(s.outer("p"), s.outer("y"), s.outer("w"), s.outer("f"), s.sumsAs(kLoanRow, date, "p"),
                                              s.sumsAs(accrued, date, "y"), s.sumsAs(kWrittenOffRow, date, "w"),
                                              s.sumsAs(kForeclosedRow, date, "f"), kLoanColumnsOff)
                                         .arg(counts, s.t("kredit"), s.t("kretrans")))) {
        const QStringList accounts = gl.value(r[1]);
        const int n = s.n();
        const int rows = 4 + 4 * n;
        addMoved(add, r[0], accounts.value(0), figuresOf(r, 3, n), "loan principal", r.value(rows));
        addMoved(add, r[0], accounts.value(1), figuresOf(r, 3 + n, n), "loan accrued interest", r.value(rows + 1));
        addMoved(add, r[0], accounts.value(2), figuresOf(r, 3 + 2 * n, n), "written-off loans", r.value(rows + 2));
        addMoved(add, r[0], r[2] == u"5" ? vehicles : r[2] == u"6" ? land : accounts.value(3), figuresOf(r, 3 + 3 * n, n),
                 "foreclosed assets", r.value(rows + 3));
        l.loans = l.loans || r.value(3 + 4 * n).toInt() > 0;
    }
}

// Every GL account a sub-ledger is kept on, used or not: a posting to such an
// account without its sub-ledger row is a disagreement too.
QString controlAccounts(const Sql& s)
{
    return QStringLiteral(
               "SELECT kode_perk_hutang_pokok FROM %1 UNION SELECT kode_perk_hutang_pokok FROM %2 UNION SELECT kode_perk_hutang_bunga FROM %2 "
               "UNION SELECT kode_perk_abp FROM %3 WHERE abp = 1 "
               "UNION SELECT kode_perk_kredit FROM %4 UNION SELECT kode_perk_bunga_yad FROM %4 UNION SELECT kode_perk_pokok_administratif FROM %4 "
               "UNION SELECT kode_perk_ayda FROM %4 UNION SELECT kode_perk_provisi FROM %4 UNION SELECT kode_perk_adm_lainnya FROM %4 "
               "UNION SELECT kode_perk_biaya_trans_accru FROM %4 UNION SELECT kode_perk_premi FROM %4 UNION SELECT kode_perk_notariel FROM %4 "
               "UNION SELECT %5 UNION SELECT %6 UNION SELECT %7 UNION SELECT %8 UNION SELECT %14 "
               "UNION SELECT kode_perk FROM %9 UNION SELECT perk_bunga_yad FROM %10 "
               "UNION SELECT kode_perk FROM %11 UNION SELECT perk_pokok FROM %12 UNION SELECT perk_bunga_yad FROM %12 "
               "UNION SELECT kode_perk_perolehan FROM %13 UNION SELECT kode_perk_akum_penyusutan FROM %13")
        .arg(s.t("tab_integrasi"), s.t("dep_integrasi"), s.t("deposito"), s.t("kre_integrasi"),
             s.setting("KODE_PERK_AYDA_KENDARAAN", "10904"), s.setting("KODE_PERK_AYDA_TANAH_BANGUNAN", "10903"),
             s.setting("KODE_PERK_HUTANG_NOTARIS", "20113"), s.setting("KODE_PERK_BIAYA_PENANGANAN", "113990415"), s.t("aba"),
             s.t("aba_integrasi"), s.t("abp"), s.t("abp_integrasi"), s.t("inv_kode_integrasi"),
             s.setting("KRE_KODE_PERK_PBYD", "1070401"));
}

void checkJournals(zdb::SqlConnection& c, const Sql& s, QVector<BooksFault>& out)
{
    // Each journal balances within each branch its lines belong to (a line
    // naming an office of another branch belongs to that branch's journal).
    // A journal balances or not whatever the date it is read at: read once.
    const auto rows = readRows(
        c, QStringLiteral("SELECT x.cabang, x.trans_id, SUM(x.debet), SUM(x.kredit) FROM (SELECT m.trans_id, "
                          "COALESCE(o.kode_cabang, x0.kantor) AS cabang, x0.debet, x0.kredit FROM (SELECT d.master_id, "
                          "COALESCE(NULLIF(TRIM(d.kode_kantor_detail), ''), m.kode_kantor) AS kantor, d.debet, d.kredit "
                          "FROM %2 m JOIN %3 d ON d.master_id = m.trans_id LEFT JOIN %4 p ON p.kode_perk = d.kode_perk "
                          "WHERE m.kode_jurnal <> 'SA' AND IFNULL(p.type_perk, '') <> 'ADMINISTRATIF'%5) x0 "
                          "JOIN %2 m ON m.trans_id = x0.master_id LEFT JOIN %1 o ON o.kode_kantor = x0.kantor) x "
                          "GROUP BY x.cabang, x.trans_id HAVING SUM(x.debet) <> SUM(x.kredit) ORDER BY x.trans_id, x.cabang LIMIT %6")
               .arg(s.t("app_kode_kantor"), s.t("transaksi_master"), s.t("transaksi_detail"), s.t("perkiraan"),
                    s.upToLast(QStringLiteral("m.tgl_trans")))
               .arg(kListedPerKind));
    for (const auto& r : rows)
        out << BooksFault{BooksFaultKind::UnbalancedJournal, r[0], QString(), QStringLiteral("journal ") + r[1],
                          Amount::fromText(r[2]), Amount::fromText(r[3]), QDate()};
    // Lines whose journal is gone.
    const auto orphans = readRows(c, QStringLiteral("SELECT d.trans_id, d.kode_perk, d.debet - d.kredit FROM %1 d LEFT JOIN %2 m "
                                                    "ON m.trans_id = d.master_id WHERE m.trans_id IS NULL LIMIT %3")
                                         .arg(s.t("transaksi_detail"), s.t("transaksi_master"))
                                         .arg(kListedPerKind));
    for (const auto& r : orphans)
        out << BooksFault{BooksFaultKind::UnbalancedJournal, QString(), r[1], QStringLiteral("line without journal ") + r[0],
                          Amount::fromText(r[2]), Amount(), QDate()};
}

// Whether cut i of a figure pair is listed: always as every row stands; at
// a date only where the two differ by another amount than as every row
// stands and at the date before (a fault that stands on is named once,
// where it starts, whatever else the account books meanwhile).
bool listedAt(const Sql& s, int i, const Figures& a, const Figures& b)
{
    if (a[i] == b[i])
        return false;
    if (!s.cuts[i].isValid() || s.everyCut)
        return true;
    const Amount off = a[i] - b[i];
    for (int j = 0; j < s.n(); ++j)
        if (!s.cuts[j].isValid() && a[j] - b[j] == off)
            return false;
    return !(i > 0 && s.cuts[i - 1].isValid() && a[i - 1] - b[i - 1] == off);
}

void checkSubLedgers(zdb::SqlConnection& c, const Sql& s, Listings& listings, QVector<BooksFault>& out)
{
    QHash<QString, QString> branches;  // office -> its branch
    for (const auto& r : readRows(c, QStringLiteral("SELECT kode_kantor, kode_cabang FROM %1").arg(s.t("app_kode_kantor"))))
        branches.insert(r[0], r[1]);
    auto branch = [&](const QString& office) { return branches.value(office, office); };
    struct Figure {
        QString account;  // as first spelt
        Figures ledger, sub;
        QStringList names;
    };
    // (branch, account as the ledger compares codes): a sub-ledger row may
    // spell its account in another case than the journal's lines do.
    std::map<std::pair<QString, QString>, Figure> figures;
    auto figure = [&](const QString& office, const QString& account) -> Figure& {
        Figure& f = figures[{branch(office), ledger::rules::AccountCodeKey(account)}];
        if (f.account.isNull()) {
            f.account = account;
            f.ledger.resize(s.n());
            f.sub.resize(s.n());
        }
        return f;
    };
    auto add = [&](const QString& office, const QString& account, const Figures& amounts, const char* name) {
        if (account.isEmpty() && std::all_of(amounts.begin(), amounts.end(), [](const Amount& a) { return a.isZero(); }))
            return;
        Figure& f = figure(office, account);
        for (int i = 0; i < s.n(); ++i)
            f.sub[i] += amounts[i];
        if (!f.names.contains(QString::fromLatin1(name)))
            f.names << QString::fromLatin1(name);
    };
    readSavings(c, s, add, listings);
    readDeposits(c, s, add, listings);
    readLoans(c, s, add, listings);
    for (const SubLedger& l : subLedgers(s))
        for (const auto& r : readRows(c, l.grouped))
            add(r[0], r[1], figuresOf(r, 2, s.n()), l.name);
    const auto ledger = readRows(
        c, QStringLiteral("SELECT m.kode_kantor, d.kode_perk, %1 FROM %2 m JOIN %3 d ON d.master_id = m.trans_id "
                          "WHERE d.kode_perk IN (%4)%5 GROUP BY 1, 2")
               .arg(s.sums(QStringLiteral("d.debet - d.kredit"), QStringLiteral("m.tgl_trans")), s.t("transaksi_master"),
                    s.t("transaksi_detail"), controlAccounts(s), s.upToLast(QStringLiteral("m.tgl_trans"))));
    for (const auto& r : ledger) {
        Figure& f = figure(r[0], r[1]);
        const Figures amounts = figuresOf(r, 2, s.n());
        for (int i = 0; i < s.n(); ++i)
            f.ledger[i] += amounts[i];
    }
    int listed = 0;
    const int limit = s.everyCut ? kListedPerKind * s.n() : kListedPerKind;
    for (int i = 0; i < s.n(); ++i)
        for (const auto& [key, f] : figures) {
            if (listed >= limit || !listedAt(s, i, f.ledger, f.sub))
                continue;
            ++listed;
            out << BooksFault{BooksFaultKind::SubLedger, key.first, f.account,
                              f.names.isEmpty() ? QStringLiteral("no sub-ledger row") : f.names.join(QStringLiteral(", ")), f.ledger[i],
                              f.sub[i], s.cuts[i]};
        }
}

// Each account's stored columns against the sums of its rows, account by
// account, only the accounts off their rows or below their floor coming
// back: for the three big products where their pass found one (listings),
// for the smaller tables in one grouped statement each.
void checkStored(zdb::SqlConnection& c, const Sql& s, const Listings& listings, QVector<BooksFault>& out)
{
    auto limited = [](const QString& sql) { return sql + QStringLiteral(" LIMIT %1").arg(kListedPerKind); };
    auto stored = [&](const QVector<QString>& r, const char* what, int at) {
        out << BooksFault{BooksFaultKind::StoredBalance, r[0], r[1], QString::fromLatin1(what), Amount::fromText(r[at]),
                          Amount::fromText(r[at + 1]), QDate()};
    };
    if (listings.savings)
        for (const auto& r : readRows(c, limited(QStringLiteral("SELECT a.kode_kantor, a.no_rekening, a.saldo_akhir, IFNULL(SUM(%1), 0) AS r, "
                                                                "%2 AS lantai, %3 AS di_bawah FROM %4 a LEFT JOIN %5 t "
                                                                "ON t.no_rekening = a.no_rekening GROUP BY a.no_rekening "
                                                                "HAVING a.saldo_akhir <> r OR di_bawah")
                                                     .arg(kSavingsRow, kSavingsFloor, kSavingsBelow, s.t("tabung"), s.t("tabtrans"))))) {
            if (Amount::fromText(r[2]) != Amount::fromText(r[3]))
                stored(r, "tabung.saldo_akhir", 2);
            if (r[5] == u"1")
                out << BooksFault{BooksFaultKind::BelowFloor, r[0], r[1], QStringLiteral("savings below its blocked amount and minimum"),
                                  Amount::fromText(r[2]), Amount::fromText(r[4]), QDate()};
        }
    // Blocks: only accounts with a block or a blocked amount are read.
    for (const auto& r : readRows(
             c, limited(QStringLiteral("SELECT a.kode_kantor, a.no_rekening, IFNULL(a.saldo_blokir, 0), IFNULL(x.blk, 0) FROM %1 a "
                                       "LEFT JOIN (SELECT no_rekening, SUM(jumlah - jumlah_penarikan) AS blk FROM %2 GROUP BY no_rekening) x "
                                       "ON x.no_rekening = a.no_rekening WHERE IFNULL(a.saldo_blokir, 0) <> IFNULL(x.blk, 0)")
                            .arg(s.t("tabung"), s.t("tab_blokir_titipan")))))
        stored(r, "tabung.saldo_blokir", 2);
    if (listings.deposits)
        for (const auto& r : readRows(c, limited(QStringLiteral("SELECT a.kode_kantor, a.no_rekening, a.saldo_akhir_pokok, IFNULL(SUM(%1), 0) AS r "
                                                                "FROM %2 a LEFT JOIN %3 t ON t.no_rekening = a.no_rekening "
                                                                "GROUP BY a.no_rekening HAVING a.saldo_akhir_pokok <> r")
                                                     .arg(kDepositRow, s.t("deposito"), s.t("deptrans")))))
            stored(r, "deposito.saldo_akhir_pokok", 2);
    // Loans: principal, the written-off balance and the foreclosed asset's
    // principal, none below zero.
    if (listings.loans)
        for (const auto& r : readRows(
                 c, limited(QStringLiteral("SELECT k.kode_kantor, k.no_rekening, k.saldo_akhir, IFNULL(SUM(%1), 0) AS p, k.saldo_akhir_debius, "
                                           "IFNULL(SUM(%2), 0) AS wo, k.saldo_akhir_ayda_pokok, IFNULL(SUM(%3), 0) AS ay, "
                                           "LEAST(k.saldo_akhir, k.saldo_akhir_debius, k.saldo_akhir_ayda_pokok) AS terkecil "
                                           "FROM %4 k LEFT JOIN %5 t ON t.no_rekening = k.no_rekening GROUP BY k.no_rekening "
                                           "HAVING k.saldo_akhir <> p OR k.saldo_akhir_debius <> wo OR k.saldo_akhir_ayda_pokok <> ay "
                                           "OR terkecil < 0")
                                .arg(kLoanRow, kWrittenOffRow, kForeclosedRow, s.t("kredit"), s.t("kretrans"))))) {
            if (Amount::fromText(r[2]) != Amount::fromText(r[3]))
                stored(r, "kredit.saldo_akhir", 2);
            if (Amount::fromText(r[4]) != Amount::fromText(r[5]))
                stored(r, "kredit.saldo_akhir_debius", 4);
            if (Amount::fromText(r[6]) != Amount::fromText(r[7]))
                stored(r, "kredit.saldo_akhir_ayda_pokok", 6);
            if (Amount::fromText(r[8]).isNegative())
                out << BooksFault{BooksFaultKind::BelowFloor, r[0], r[1], QStringLiteral("loan balance below zero"), Amount::fromText(r[8]),
                                  Amount(), QDate()};
        }
    const QString abaPocket = QStringLiteral(
        "CASE WHEN TRIM(a.jenis) = '10' THEN t.giro_pokok WHEN TRIM(a.jenis) IN ('20', '25') THEN t.tab_pokok "
        "WHEN TRIM(a.jenis) IN ('30', '35') THEN t.dep_pokok ELSE 0 END");
    for (const auto& r : readRows(
             c, limited(QStringLiteral("SELECT a.kode_kantor, a.no_rekening, a.saldo_akhir_pokok AS s, COALESCE(SUM(CASE "
                                       "FLOOR(t.my_kode_trans / 100) WHEN 1 THEN 1 WHEN 2 THEN -1 ELSE 0 END * %1), 0) r FROM %2 a "
                                       "LEFT JOIN %3 t ON t.no_rekening = a.no_rekening GROUP BY a.no_rekening HAVING s <> r")
                            .arg(abaPocket, s.t("aba"), s.t("abatrans")))))
        stored(r, "aba.saldo_akhir_pokok", 2);
    for (const auto& r : readRows(
             c, limited(QStringLiteral("SELECT a.kode_kantor, a.no_rekening, a.saldo_akhir_pokok AS s, COALESCE(SUM(CASE "
                                       "FLOOR(t.my_kode_trans / 100) WHEN 1 THEN t.kre_pokok WHEN 3 THEN -t.kre_pokok ELSE 0 END), 0) r "
                                       "FROM %1 a LEFT JOIN %2 t ON t.no_rekening = a.no_rekening GROUP BY a.no_rekening HAVING s <> r")
                            .arg(s.t("abp"), s.t("abptrans")))))
        stored(r, "abp.saldo_akhir_pokok", 2);
    // An asset without rows is worth the cost the register was given.
    for (const auto& r : readRows(
             c, limited(QStringLiteral("SELECT a.kode_kantor, a.inventaris_id, a.nilai_buku AS s, IF(COUNT(t.invtrans_id) = 0, "
                                       "a.nilai_perolehan, SUM(IF(t.kode_trans IN ('105', '305'), 0, CASE FLOOR(t.my_kode_trans / 100) "
                                       "WHEN 1 THEN t.pokok WHEN 2 THEN -t.pokok WHEN 3 THEN -t.pokok ELSE 0 END))) r FROM %1 a "
                                       "LEFT JOIN %2 t ON t.inventaris_id = a.inventaris_id GROUP BY a.inventaris_id HAVING s <> r")
                            .arg(s.t("inventaris"), s.t("invtrans")))))
        stored(r, "inventaris.nilai_buku", 2);
}

void checkInterOffice(zdb::SqlConnection& c, const Sql& s, QVector<BooksFault>& out)
{
    // Each branch books its side of a crossing on the account its setting
    // names; over the whole bank the sides cancel (at every date: a
    // crossing's two sides dated apart are named at the dates between).
    const auto rows = readRows(
        c, QStringLiteral("SELECT %1 FROM %2 m JOIN %3 d ON d.master_id = m.trans_id "
                          "WHERE d.kode_perk IN (SELECT TRIM(`value`) FROM %4 WHERE id LIKE 'KODE\\_PERK\\_AKA\\_%' "
                          "AND TRIM(`value`) <> '')%5")
               .arg(s.sums(QStringLiteral("d.debet - d.kredit"), QStringLiteral("m.tgl_trans")), s.t("transaksi_master"),
                    s.t("transaksi_detail"), s.t("parameter"), s.upToLast(QStringLiteral("m.tgl_trans"))));
    const Figures net = figuresOf(rows.value(0), 0, s.n()), zero(s.n());
    for (int i = 0; i < s.n(); ++i)
        if (listedAt(s, i, net, zero)) {
            out << BooksFault{BooksFaultKind::InterOffice, QStringLiteral("*"), QString(), QStringLiteral("inter-office accounts"), net[i],
                              Amount(), s.cuts[i]};
        }
}

const char* kindName(BooksFaultKind k)
{
    switch (k) {
    case BooksFaultKind::UnbalancedJournal: return "unbalanced";
    case BooksFaultKind::SubLedger: return "sub-ledger";
    case BooksFaultKind::StoredBalance: return "stored balance";
    case BooksFaultKind::InterOffice: return "inter-office";
    case BooksFaultKind::BelowFloor: return "below floor";
    }
    return "";
}

QVector<BooksFault> check(zdb::SqlConnection& c, const Sql& s)
{
    QVector<BooksFault> out;
    checkJournals(c, s, out);
    Listings listings;
    checkSubLedgers(c, s, listings, out);
    checkStored(c, s, listings, out);
    checkInterOffice(c, s, out);
    return out;
}

}  // namespace

QString BooksFault::text() const
{
    const char* first = "ledger";
    const char* second = "sub-ledger";
    switch (kind) {
    case BooksFaultKind::UnbalancedJournal: first = "debit"; second = "credit"; break;
    case BooksFaultKind::StoredBalance: first = "stored"; second = "rows"; break;
    case BooksFaultKind::InterOffice: first = "net"; second = "expected"; break;
    case BooksFaultKind::BelowFloor: first = "balance"; second = "floor"; break;
    case BooksFaultKind::SubLedger: break;
    }
    return QStringLiteral("%1 %2 %3 %4: %5 %6 %7 %8%9")
        .arg(QString::fromLatin1(kindName(kind)), office.isEmpty() ? QStringLiteral("-") : office,
             account.isEmpty() ? QStringLiteral("-") : account, what, QString::fromLatin1(first), ledger.toDisplay(),
             QString::fromLatin1(second), other.toDisplay(),
             date.isValid() ? QStringLiteral(" at ") + date.toString(Qt::ISODate) : QString());
}

QVector<LoanBookFigure> LoanBookFigures(zdb::SqlConnection& c, const QString& schema, const QString& account)
{
    Sql s;
    s.schema = schema;
    s.cuts = {QDate()};
    s.loan = c.quote(account);
    std::map<QString, LoanBookFigure> figures;
    auto add = [&](const QString&, const QString& glAccount, const Figures& amounts, const char* name) {
        if (glAccount.isEmpty() || amounts[0].isZero())
            return;
        LoanBookFigure& f = figures[glAccount + u'|' + QString::fromLatin1(name)];
        f.account = glAccount;
        f.what = QString::fromLatin1(name);
        f.amount += amounts[0];
    };
    Listings ignored;  // the stored balances are the check's business
    readLoans(c, s, add, ignored);
    const QString loans = s.t("kredit");
    for (const SubLedger& l : subLedgers(s))
        if (l.grouped.contains(loans))
            for (const auto& r : readRows(c, l.grouped))
                add(r[0], r[1], figuresOf(r, 2, 1), l.name);
    QVector<LoanBookFigure> out;
    for (const auto& [key, f] : figures)
        if (!f.amount.isZero())
            out << f;
    return out;
}

QVector<BooksFault> CheckBooksAgree(zdb::SqlConnection& c, const QString& schema, const QDate& date)
{
    Sql s;
    s.schema = schema;
    s.cuts = {date};
    return check(c, s);
}

QVector<BooksFault> CheckBooksAgreeAt(zdb::SqlConnection& c, const QString& schema, const QVector<QDate>& dates, BooksDates listing)
{
    Sql s;
    s.schema = schema;
    s.cuts = {QDate()};
    s.everyCut = listing == BooksDates::Every;
    QVector<QDate> sorted;
    for (const QDate& d : dates)
        if (d.isValid() && !sorted.contains(d))
            sorted << d;
    std::sort(sorted.begin(), sorted.end());
    s.cuts << sorted;
    return check(c, s);
}

}  // namespace ledger
