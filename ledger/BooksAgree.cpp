#include "ledger/BooksAgree.h"

#include "ledger/rules/JournalRules.h"
#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

#include <QHash>
#include <QSet>
#include <functional>
#include <map>

namespace ledger {

namespace {

// How many faults of one kind are listed: a bank whose books are off by one
// posting type shows it on every account, and the first ones tell the story.
constexpr int kListedPerKind = 40;

struct Sql {
    QString schema;
    QDate date;
    QString loan = {};  // quoted: the loan tables narrowed to this one account

    // "s.t" for a table of the schema (the loan table narrowed to one
    // account when `loan` is given).
    QString t(const char* table) const
    {
        const QString name = schema + u'.' + QString::fromLatin1(table);
        if (!loan.isEmpty() && qstrcmp(table, "kredit") == 0)
            return QStringLiteral("(SELECT * FROM %1 WHERE no_rekening = %2)").arg(name, loan);
        return name;
    }
    // " AND <column> <= 'date'", or nothing for every row.
    QString upTo(const QString& column) const
    {
        return date.isValid() ? QStringLiteral(" AND %1 <= '%2'").arg(column, date.toString(Qt::ISODate)) : QString();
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

// One sub-ledger of the smaller tables: per office of its accounts and GL
// account, the balance in the ledger's direction (debit less credit),
// grouped on the server. (Savings, deposits and loans: productPasses.)
struct SubLedger {
    const char* name;
    QString grouped;  // SELECT office, kode_perk, amount_dk ... GROUP BY 1, 2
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
    return {
        {"deferred loan fees (provisi)",
         QStringLiteral("SELECT k.kode_kantor, i.kode_perk_provisi, -SUM(%1 * f.provisi) %2WHERE 1%3 GROUP BY 1, 2")
             .arg(feeFamily, feeJoin, s.upTo(QStringLiteral("f.tgl_trans")))},
        {"deferred loan fees (administration)",
         QStringLiteral("SELECT k.kode_kantor, i.kode_perk_adm_lainnya, -SUM(%1 * f.adm_lainnya) %2WHERE 1%3 GROUP BY 1, 2")
             .arg(feeFamily, feeJoin, s.upTo(QStringLiteral("f.tgl_trans")))},
        {"deferred loan costs",
         QStringLiteral("SELECT k.kode_kantor, i.kode_perk_biaya_trans_accru, SUM(%1 * f.biaya) %2WHERE 1%3 GROUP BY 1, 2")
             .arg(feeFamily, feeJoin, s.upTo(QStringLiteral("f.tgl_trans")))},
        {"notary fees held",
         QStringLiteral("SELECT k.kode_kantor, %1, -SUM(CASE WHEN n.my_kode_trans IN ('100', '200') THEN n.pokok "
                        "WHEN n.my_kode_trans = '300' THEN -n.pokok ELSE 0 END) FROM %2 k JOIN %3 n ON n.no_rekening = k.no_rekening "
                        "WHERE 1%4 GROUP BY 1, 2")
             .arg(s.setting("KODE_PERK_HUTANG_NOTARIS", "20113"), s.t("kredit"), s.t("notaris_trans"),
                  s.upTo(QStringLiteral("n.tgl_trans")))},
        {"insurance premiums held",
         QStringLiteral("SELECT k.kode_kantor, IF(a.jenis = 'JIWA', i.kode_perk_notariel, i.kode_perk_premi), "
                        "-SUM(IF(a.my_kode_trans = '100' OR a.kode_trans = '300', a.pokok, 0) "
                        "- IF(a.kode_trans IN ('301', '302', '303'), a.pokok, 0)) FROM %1 k JOIN %2 a ON a.no_rekening = k.no_rekening "
                        "LEFT JOIN %3 i ON i.kode_integrasi = k.kode_integrasi WHERE 1%4 GROUP BY 1, 2")
             .arg(s.t("kredit"), s.t("asstrans"), s.t("kre_integrasi"), s.upTo(QStringLiteral("a.tgl_trans")))},
        {"handling costs owed",
         QStringLiteral("SELECT k.kode_kantor, %1, SUM(IF(b.kode_trans = '300', b.pokok, 0) - IF(b.kode_trans IN ('301', '302'), "
                        "b.pokok, 0)) FROM %2 k JOIN %3 b ON b.no_rekening = k.no_rekening WHERE 1%4 GROUP BY 1, 2")
             .arg(s.setting("KODE_PERK_BIAYA_PENANGANAN", "113990415"), s.t("kredit"), s.t("kre_biaya_pengurusan"),
                  s.upTo(QStringLiteral("b.tgl_trans")))},
        {"placements principal",
         QStringLiteral("SELECT a.kode_kantor, a.kode_perk, SUM(CASE FLOOR(t.my_kode_trans / 100) WHEN 1 THEN 1 WHEN 2 THEN -1 "
                        "ELSE 0 END * %1) FROM %2 a JOIN %3 t ON t.no_rekening = a.no_rekening WHERE 1%4 GROUP BY 1, 2")
             .arg(abaPocket, s.t("aba"), s.t("abatrans"), s.upTo(QStringLiteral("t.tgl_trans")))},
        {"placements accrued interest",
         QStringLiteral("SELECT a.kode_kantor, i.perk_bunga_yad, SUM(CASE FLOOR(t.my_kode_trans / 100) WHEN 4 THEN t.bunga_trans "
                        "WHEN 5 THEN -t.bunga_trans ELSE 0 END) FROM %1 a JOIN %2 t ON t.no_rekening = a.no_rekening "
                        "LEFT JOIN %3 i ON i.kode_aba = a.kode_integrasi WHERE FLOOR(t.my_kode_trans / 100) IN (4, 5)%4 GROUP BY 1, 2")
             .arg(s.t("aba"), s.t("abatrans"), s.t("aba_integrasi"), s.upTo(QStringLiteral("t.tgl_trans")))},
        // A drawdown credits the borrowing's own account, a repayment debits
        // the definition's principal account when it names one.
        {"borrowings principal",
         QStringLiteral("SELECT a.kode_kantor, IF(FLOOR(t.my_kode_trans / 100) = 1, a.kode_perk, "
                        "COALESCE(NULLIF(TRIM(i.perk_pokok), ''), a.kode_perk)), -SUM(CASE FLOOR(t.my_kode_trans / 100) "
                        "WHEN 1 THEN t.kre_pokok WHEN 3 THEN -t.kre_pokok ELSE 0 END) FROM %1 a JOIN %2 t ON t.no_rekening = a.no_rekening "
                        "LEFT JOIN %3 i ON i.kode_integrasi = a.kode_integrasi WHERE FLOOR(t.my_kode_trans / 100) IN (1, 3)%4 "
                        "GROUP BY 1, 2")
             .arg(s.t("abp"), s.t("abptrans"), s.t("abp_integrasi"), s.upTo(QStringLiteral("t.tgl_trans")))},
        {"borrowings accrued interest",
         QStringLiteral("SELECT a.kode_kantor, i.perk_bunga_yad, -SUM(CASE FLOOR(t.my_kode_trans / 100) WHEN 4 THEN t.kre_bunga "
                        "WHEN 5 THEN -t.kre_bunga ELSE 0 END) FROM %1 a JOIN %2 t ON t.no_rekening = a.no_rekening "
                        "LEFT JOIN %3 i ON i.kode_integrasi = a.kode_integrasi WHERE FLOOR(t.my_kode_trans / 100) IN (4, 5)%4 "
                        "GROUP BY 1, 2")
             .arg(s.t("abp"), s.t("abptrans"), s.t("abp_integrasi"), s.upTo(QStringLiteral("t.tgl_trans")))},
        // Cost in the office of each row (a transfer moves it: 305 out of
        // the office it leaves, 105 into the office it reaches; a transfer
        // in booked on its own, without a 305, takes it out of its origin,
        // kode_kantor_tujuan, as its journal does); depreciation on the
        // accumulated account; the depreciation taken over at migration
        // (109 of family 3) on that account too.
        {"fixed assets cost",
         QStringLiteral("SELECT %1, k.kode_perk_perolehan, SUM(CASE FLOOR(t.my_kode_trans / 100) WHEN 1 THEN t.pokok "
                        "WHEN 3 THEN -t.pokok ELSE 0 END) FROM %2 a JOIN %3 t ON t.inventaris_id = a.inventaris_id "
                        "LEFT JOIN %4 k ON k.kode_integrasi = a.kode_integrasi "
                        "WHERE FLOOR(t.my_kode_trans / 100) IN (1, 3) AND NOT (t.kode_trans = '109' AND FLOOR(t.my_kode_trans / 100) = 3)%5 "
                        "GROUP BY 1, 2 "
                        "UNION ALL SELECT %6.get_kantor_inv(TRIM(t.kode_kantor_tujuan)), k.kode_perk_perolehan, -SUM(t.pokok) "
                        "FROM %2 a JOIN %3 t ON t.inventaris_id = a.inventaris_id LEFT JOIN %4 k ON k.kode_integrasi = a.kode_integrasi "
                        "WHERE t.kode_trans = '105' AND IFNULL(t.modul_id_source, '') = ''%5 GROUP BY 1, 2")
             .arg(assetOffice, s.t("inventaris"), s.t("invtrans"), s.t("inv_kode_integrasi"), s.upTo(QStringLiteral("t.tgl_trans")),
                  s.schema)},
        {"fixed assets depreciation",
         QStringLiteral("SELECT %1, k.kode_perk_akum_penyusutan, -SUM(t.pokok) FROM %2 a JOIN %3 t ON t.inventaris_id = a.inventaris_id "
                        "LEFT JOIN %4 k ON k.kode_integrasi = a.kode_integrasi "
                        "WHERE (FLOOR(t.my_kode_trans / 100) = 2 OR (t.kode_trans = '109' AND FLOOR(t.my_kode_trans / 100) = 3))%5 "
                        "GROUP BY 1, 2")
             .arg(assetOffice, s.t("inventaris"), s.t("invtrans"), s.t("inv_kode_integrasi"), s.upTo(QStringLiteral("t.tgl_trans")))},
    };
}

// The three big products, each read as the end of day reads it: one pass
// over its rows joined to its accounts, grouped by the accounts' office and
// integration definition and by the rows' transaction codes, with plain
// sums (up to the date, and over every row for the stored columns); the
// codes' signs and the definitions' GL accounts are applied here. Beside it
// one pass over the accounts alone, grouped by office and definition, gives
// the stored columns' sums and the count of accounts below their floor. A
// group whose stored sum is off its rows, or with accounts below their
// floor, has its accounts listed (a further read, only then).
using AddFigure = std::function<void(const QString& office, const QString& account, const Amount& amount, const char* name)>;

// A transaction code's family: 1 for "1xx", as the server's FLOOR(code / 100).
int familyOf(const QString& code)
{
    return code.toInt() / 100;
}

// The GL accounts of each integration definition of a table: code -> columns.
QHash<QString, QStringList> definitions(zdb::SqlConnection& c, const QString& sql)
{
    QHash<QString, QStringList> out;
    for (const auto& r : readRows(c, sql))
        out.insert(r[0], QStringList(r.mid(1).toList()));
    return out;
}

struct StoredCheck {
    QString name;       // "tabung.saldo_akhir"
    QString listing;    // SELECT office, account, stored, from rows ... (the accounts off their rows)
};

// Compares, per group, the stored columns' sums with their rows' sums, and
// lists the accounts of the columns found off and of the floor.
void compareStored(zdb::SqlConnection& c, const QHash<QString, QVector<Amount>>& fromRows, const QString& accountsSql,
                   const QVector<StoredCheck>& checks, const QString& floorName, const QString& floorListing, QVector<BooksFault>& out)
{
    const int keys = 2;
    QVector<bool> off(checks.size(), false);
    bool below = false;
    QSet<QString> seen;
    for (const auto& r : readRows(c, accountsSql)) {
        const QString key = r[0] + u'|' + r[1];
        seen.insert(key);
        const QVector<Amount> rows = fromRows.value(key, QVector<Amount>(checks.size()));
        for (int i = 0; i < checks.size(); ++i)
            off[i] = off[i] || Amount::fromText(r[keys + i]) != rows.value(i);
        below = below || r[keys + int(checks.size())].toInt() > 0;
    }
    // Rows whose account is missing from the account table count in no
    // balance: they are left out on both sides, as the ledger's figures are.
    for (int i = 0; i < checks.size(); ++i)
        if (off[i])
            for (const auto& r : readRows(c, checks[i].listing + QStringLiteral(" LIMIT %1").arg(kListedPerKind)))
                out << BooksFault{BooksFaultKind::StoredBalance, r[0], r[1], checks[i].name, Amount::fromText(r[2]),
                                  Amount::fromText(r[3])};
    if (below && !floorListing.isEmpty())
        for (const auto& r : readRows(c, floorListing + QStringLiteral(" LIMIT %1").arg(kListedPerKind)))
            out << BooksFault{BooksFaultKind::BelowFloor, r[0], r[1], floorName, Amount::fromText(r[2]), Amount::fromText(r[3])};
}

// An account's stored column against its rows, for a listing.
QString storedListing(const Sql& s, const char* accounts, const char* alias, const char* rows, const QString& column, const QString& sum)
{
    return QStringLiteral("SELECT %1.kode_kantor, %1.no_rekening, %2, IFNULL(r.v, 0) FROM %3 %1 LEFT JOIN (SELECT t.no_rekening, "
                          "SUM(%4) AS v FROM %5 t GROUP BY t.no_rekening) r ON r.no_rekening = %1.no_rekening WHERE %2 <> IFNULL(r.v, 0)")
        .arg(QString::fromLatin1(alias), column, s.t(accounts), sum, s.t(rows));
}

QString upToSum(const Sql& s, const char* column)
{
    return s.date.isValid() ? QStringLiteral("SUM(IF(t.tgl_trans <= '%1', %2, 0))").arg(s.date.toString(Qt::ISODate), QString::fromLatin1(column))
                            : QStringLiteral("SUM(%1)").arg(QString::fromLatin1(column));
}

void readSavings(zdb::SqlConnection& c, const Sql& s, const AddFigure& add, QVector<BooksFault>& out)
{
    const auto gl = definitions(c, QStringLiteral("SELECT kode_integrasi, kode_perk_hutang_pokok FROM %1").arg(s.t("tab_integrasi")));
    QHash<QString, QVector<Amount>> fromRows;
    for (const auto& r : readRows(c, QStringLiteral("SELECT a.kode_kantor, a.kode_integrasi, t.my_kode_trans, %1, SUM(t.pokok) "
                                                    "FROM %2 t JOIN %3 a ON a.no_rekening = t.no_rekening "
                                                    "GROUP BY 1, 2, 3")
                                         .arg(upToSum(s, "t.pokok"), s.t("tabtrans"), s.t("tabung")))) {
        const int sign = r[2] == u"100" ? 1 : r[2] == u"200" ? -1 : 0;
        if (sign == 0)
            continue;
        add(r[0], gl.value(r[1]).value(0), -Amount::fromText(r[3]) * sign, "savings principal");
        QVector<Amount>& sums = fromRows[r[0] + u'|' + r[1]];
        sums.resize(1);
        sums[0] += Amount::fromText(r[4]) * sign;
    }
    const QString tab = QStringLiteral("CASE t.my_kode_trans WHEN '100' THEN t.pokok WHEN '200' THEN -t.pokok ELSE 0 END");
    // The floor: the blocked amount, and the minimum once money left the
    // account (a new account may stand below it until its first deposit).
    const QString floor = QStringLiteral("IFNULL(a.saldo_blokir, 0) + IF(EXISTS (SELECT 1 FROM %1 w WHERE w.no_rekening = a.no_rekening "
                                         "AND w.my_kode_trans = '200'), a.minimum, 0)")
                              .arg(s.t("tabtrans"));
    // Every account but a closed one (3) keeps its floor; none goes below
    // zero.
    const QString below = QStringLiteral("(a.saldo_akhir < 0 OR (a.status <> 3 AND (a.saldo_akhir < IFNULL(a.saldo_blokir, 0) "
                                         "OR (a.saldo_akhir < IFNULL(a.saldo_blokir, 0) + a.minimum AND a.saldo_akhir < %1))))")
                              .arg(floor);
    compareStored(c, fromRows,
                  QStringLiteral("SELECT a.kode_kantor, a.kode_integrasi, SUM(a.saldo_akhir), SUM(%1) FROM %2 a GROUP BY 1, 2")
                      .arg(below, s.t("tabung")),
                  {{QStringLiteral("tabung.saldo_akhir"), storedListing(s, "tabung", "a", "tabtrans", QStringLiteral("a.saldo_akhir"), tab)}},
                  QStringLiteral("savings below its blocked amount and minimum"),
                  QStringLiteral("SELECT a.kode_kantor, a.no_rekening, a.saldo_akhir, %1 FROM %2 a WHERE %3").arg(floor, s.t("tabung"), below),
                  out);
}

void readDeposits(zdb::SqlConnection& c, const Sql& s, const AddFigure& add, QVector<BooksFault>& out)
{
    const auto gl = definitions(
        c, QStringLiteral("SELECT kode_integrasi, kode_perk_hutang_pokok, kode_perk_hutang_bunga FROM %1").arg(s.t("dep_integrasi")));
    QHash<QString, QVector<Amount>> fromRows;
    for (const auto& r : readRows(c, QStringLiteral("SELECT a.kode_kantor, a.kode_integrasi, IF(a.abp = 1, a.kode_perk_abp, NULL), "
                                                    "FLOOR(t.my_kode_trans / 100), %1, SUM(t.pokok_trans), %2 FROM %3 t "
                                                    "JOIN %4 a ON a.no_rekening = t.no_rekening GROUP BY 1, 2, 3, 4")
                                         .arg(upToSum(s, "t.pokok_trans"), upToSum(s, "t.bunga_trans - t.bunga_trans_bmhd"),
                                              s.t("deptrans"), s.t("deposito")))) {
        const int sign = r[3] == u"1" ? 1 : r[3] == u"2" ? -1 : 0;
        if (sign == 0)
            continue;
        const QStringList accounts = gl.value(r[1]);
        // A deposit of another bank is kept on its own account. The
        // interest a deposit owes as accrued: every row's interest less its
        // part not accrued (bunga_trans_bmhd), added by family 1 (the
        // month-end rows) and taken off by family 2 (interest payments,
        // withdrawals and breaks clear the accrued part of what they pay) --
        // the end of day's accrued-interest listing counts it the same way.
        add(r[0], r[2].isEmpty() ? accounts.value(0) : r[2], -Amount::fromText(r[4]) * sign, "deposit principal");
        add(r[0], accounts.value(1), -Amount::fromText(r[6]) * sign, "deposit accrued interest");
        QVector<Amount>& sums = fromRows[r[0] + u'|' + r[1]];
        sums.resize(1);
        sums[0] += Amount::fromText(r[5]) * sign;
    }
    const QString dep = QStringLiteral("CASE FLOOR(t.my_kode_trans / 100) WHEN 1 THEN t.pokok_trans WHEN 2 THEN -t.pokok_trans ELSE 0 END");
    compareStored(c, fromRows,
                  QStringLiteral("SELECT a.kode_kantor, a.kode_integrasi, SUM(a.saldo_akhir_pokok), 0 FROM %1 a GROUP BY 1, 2").arg(s.t("deposito")),
                  {{QStringLiteral("deposito.saldo_akhir_pokok"),
                    storedListing(s, "deposito", "a", "deptrans", QStringLiteral("a.saldo_akhir_pokok"), dep)}},
                  QString(), QString(), out);
}

void readLoans(zdb::SqlConnection& c, const Sql& s, const AddFigure& add, QVector<BooksFault>& out)
{
    const auto gl = definitions(c, QStringLiteral("SELECT kode_integrasi, kode_perk_kredit, kode_perk_bunga_yad, kode_perk_pokok_administratif, "
                                                  "kode_perk_ayda FROM %1")
                                       .arg(s.t("kre_integrasi")));
    const auto settings = readRows(c, QStringLiteral("SELECT %1, %2").arg(s.setting("KODE_PERK_AYDA_KENDARAAN", "10904"),
                                                                          s.setting("KODE_PERK_AYDA_TANAH_BANGUNAN", "10903")));
    const QString vehicles = settings.value(0).value(0), land = settings.value(0).value(1);
    QHash<QString, QVector<Amount>> fromRows;
    for (const auto& r : readRows(c, QStringLiteral("SELECT k.kode_kantor, k.kode_integrasi, TRIM(k.jenis_agunan), t.my_kode_trans, "
                                                    "t.kode_trans, %1, SUM(t.pokok), %2 FROM %3 t "
                                                    "JOIN %4 k ON k.no_rekening = t.no_rekening GROUP BY 1, 2, 3, 4, 5")
                                         .arg(upToSum(s, "t.pokok"), upToSum(s, "t.bunga"), s.t("kretrans"), s.t("kredit")))) {
        const QStringList accounts = gl.value(r[1]);
        const QString& my = r[3];
        const Amount pokokAt = Amount::fromText(r[5]), pokokAll = Amount::fromText(r[6]), bungaAt = Amount::fromText(r[7]);
        const int family = familyOf(my);
        const int principal = my.startsWith(u'1') ? 1 : my.startsWith(u'3') ? -1 : 0;
        const int accrued = my == u"400" ? 1 : my == u"500" ? -1 : 0;
        const int writtenOff = family == 8 ? 1 : family == 9 ? -1 : 0;
        const int foreclosed = family != 7 ? 0 : r[4] == u"385" ? 1 : (r[4] == u"700" || r[4] == u"710" || r[4] == u"711") ? -1 : 0;
        if (principal != 0)
            add(r[0], accounts.value(0), pokokAt * principal, "loan principal");
        if (accrued != 0)
            add(r[0], accounts.value(1), bungaAt * accrued, "loan accrued interest");
        if (writtenOff != 0)
            add(r[0], accounts.value(2), pokokAt * writtenOff, "written-off loans");
        if (foreclosed != 0)
            add(r[0], r[2] == u"5" ? vehicles : r[2] == u"6" ? land : accounts.value(3), pokokAt * foreclosed, "foreclosed assets");
        QVector<Amount>& sums = fromRows[r[0] + u'|' + r[1]];
        sums.resize(3);
        sums[0] += pokokAll * principal;
        sums[1] += pokokAll * writtenOff;
        sums[2] += pokokAll * foreclosed;
    }
    const QString kre = QStringLiteral("CASE WHEN t.my_kode_trans LIKE '1%' THEN t.pokok WHEN t.my_kode_trans LIKE '3%' THEN -t.pokok ELSE 0 END");
    const QString debius = QStringLiteral("CASE FLOOR(t.my_kode_trans / 100) WHEN 8 THEN t.pokok WHEN 9 THEN -t.pokok ELSE 0 END");
    const QString ayda = QStringLiteral("IF(FLOOR(t.my_kode_trans / 100) = 7, t.pokok * CASE WHEN t.kode_trans = '385' THEN 1 "
                                        "WHEN t.kode_trans IN ('700', '710', '711') THEN -1 ELSE 0 END, 0)");
    const QString below = QStringLiteral("(k.saldo_akhir < 0 OR k.saldo_akhir_debius < 0 OR k.saldo_akhir_ayda_pokok < 0)");
    compareStored(c, fromRows,
                  QStringLiteral("SELECT k.kode_kantor, k.kode_integrasi, SUM(k.saldo_akhir), SUM(k.saldo_akhir_debius), "
                                 "SUM(k.saldo_akhir_ayda_pokok), SUM(%1) FROM %2 k GROUP BY 1, 2")
                      .arg(below, s.t("kredit")),
                  {{QStringLiteral("kredit.saldo_akhir"), storedListing(s, "kredit", "k", "kretrans", QStringLiteral("k.saldo_akhir"), kre)},
                   {QStringLiteral("kredit.saldo_akhir_debius"),
                    storedListing(s, "kredit", "k", "kretrans", QStringLiteral("k.saldo_akhir_debius"), debius)},
                   {QStringLiteral("kredit.saldo_akhir_ayda_pokok"),
                    storedListing(s, "kredit", "k", "kretrans", QStringLiteral("k.saldo_akhir_ayda_pokok"), ayda)}},
                  QStringLiteral("loan balance below zero"),
                  QStringLiteral("SELECT k.kode_kantor, k.no_rekening, LEAST(k.saldo_akhir, k.saldo_akhir_debius, k.saldo_akhir_ayda_pokok), 0 "
                                 "FROM %1 k WHERE %2")
                      .arg(s.t("kredit"), below),
                  out);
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
               "UNION SELECT %5 UNION SELECT %6 UNION SELECT %7 UNION SELECT %8 "
               "UNION SELECT kode_perk FROM %9 UNION SELECT perk_bunga_yad FROM %10 "
               "UNION SELECT kode_perk FROM %11 UNION SELECT perk_pokok FROM %12 UNION SELECT perk_bunga_yad FROM %12 "
               "UNION SELECT kode_perk_perolehan FROM %13 UNION SELECT kode_perk_akum_penyusutan FROM %13")
        .arg(s.t("tab_integrasi"), s.t("dep_integrasi"), s.t("deposito"), s.t("kre_integrasi"),
             s.setting("KODE_PERK_AYDA_KENDARAAN", "10904"), s.setting("KODE_PERK_AYDA_TANAH_BANGUNAN", "10903"),
             s.setting("KODE_PERK_HUTANG_NOTARIS", "20113"), s.setting("KODE_PERK_BIAYA_PENANGANAN", "113990415"), s.t("aba"),
             s.t("aba_integrasi"), s.t("abp"), s.t("abp_integrasi"), s.t("inv_kode_integrasi"));
}

void checkJournals(zdb::SqlConnection& c, const Sql& s, QVector<BooksFault>& out)
{
    // Each journal balances within each branch its lines belong to (a line
    // naming an office of another branch belongs to that branch's journal).
    const auto rows = readRows(
        c, QStringLiteral("SELECT x.cabang, x.trans_id, SUM(x.debet), SUM(x.kredit) FROM (SELECT m.trans_id, "
                          "COALESCE(o.kode_cabang, x0.kantor) AS cabang, x0.debet, x0.kredit FROM (SELECT d.master_id, "
                          "COALESCE(NULLIF(TRIM(d.kode_kantor_detail), ''), m.kode_kantor) AS kantor, d.debet, d.kredit "
                          "FROM %2 m JOIN %3 d ON d.master_id = m.trans_id LEFT JOIN %4 p ON p.kode_perk = d.kode_perk "
                          "WHERE m.kode_jurnal <> 'SA' AND IFNULL(p.type_perk, '') <> 'ADMINISTRATIF'%5) x0 "
                          "JOIN %2 m ON m.trans_id = x0.master_id LEFT JOIN %1 o ON o.kode_kantor = x0.kantor) x "
                          "GROUP BY x.cabang, x.trans_id HAVING SUM(x.debet) <> SUM(x.kredit) ORDER BY x.trans_id, x.cabang LIMIT %6")
               .arg(s.t("app_kode_kantor"), s.t("transaksi_master"), s.t("transaksi_detail"), s.t("perkiraan"),
                    s.upTo(QStringLiteral("m.tgl_trans")))
               .arg(kListedPerKind));
    for (const auto& r : rows)
        out << BooksFault{BooksFaultKind::UnbalancedJournal, r[0], QString(), QStringLiteral("journal ") + r[1],
                          Amount::fromText(r[2]), Amount::fromText(r[3])};
    // Lines whose journal is gone.
    const auto orphans = readRows(c, QStringLiteral("SELECT d.trans_id, d.kode_perk, d.debet - d.kredit FROM %1 d LEFT JOIN %2 m "
                                                    "ON m.trans_id = d.master_id WHERE m.trans_id IS NULL LIMIT %3")
                                         .arg(s.t("transaksi_detail"), s.t("transaksi_master"))
                                         .arg(kListedPerKind));
    for (const auto& r : orphans)
        out << BooksFault{BooksFaultKind::UnbalancedJournal, QString(), r[1], QStringLiteral("line without journal ") + r[0],
                          Amount::fromText(r[2]), Amount()};
}

void checkSubLedgers(zdb::SqlConnection& c, const Sql& s, QVector<BooksFault>& out)
{
    QHash<QString, QString> branches;  // office -> its branch
    for (const auto& r : readRows(c, QStringLiteral("SELECT kode_kantor, kode_cabang FROM %1").arg(s.t("app_kode_kantor"))))
        branches.insert(r[0], r[1]);
    auto branch = [&](const QString& office) { return branches.value(office, office); };
    struct Figure {
        QString account;  // as first spelt
        Amount ledger, sub;
        QStringList names;
    };
    // (branch, account as the ledger compares codes): a sub-ledger row may
    // spell its account in another case than the journal's lines do.
    std::map<std::pair<QString, QString>, Figure> figures;
    auto figure = [&](const QString& office, const QString& account) -> Figure& {
        Figure& f = figures[{branch(office), ledger::rules::AccountCodeKey(account)}];
        if (f.account.isNull())
            f.account = account;
        return f;
    };
    auto add = [&](const QString& office, const QString& account, const Amount& amount, const char* name) {
        if (account.isEmpty() && amount.isZero())
            return;
        Figure& f = figure(office, account);
        f.sub += amount;
        if (!f.names.contains(QString::fromLatin1(name)))
            f.names << QString::fromLatin1(name);
    };
    readSavings(c, s, add, out);
    readDeposits(c, s, add, out);
    readLoans(c, s, add, out);
    for (const SubLedger& l : subLedgers(s)) {
        for (const auto& r : readRows(c, l.grouped))
            add(r[0], r[1], Amount::fromText(r[2]), l.name);
    }
    const auto ledger = readRows(
        c, QStringLiteral("SELECT m.kode_kantor, d.kode_perk, SUM(d.debet - d.kredit) FROM %1 m JOIN %2 d ON d.master_id = m.trans_id "
                          "WHERE d.kode_perk IN (%3)%4 GROUP BY 1, 2")
               .arg(s.t("transaksi_master"), s.t("transaksi_detail"), controlAccounts(s), s.upTo(QStringLiteral("m.tgl_trans"))));
    for (const auto& r : ledger)
        figure(r[0], r[1]).ledger += Amount::fromText(r[2]);
    int listed = 0;
    for (const auto& [key, f] : figures) {
        if (f.ledger == f.sub || listed >= kListedPerKind)
            continue;
        ++listed;
        out << BooksFault{BooksFaultKind::SubLedger, key.first, f.account,
                          f.names.isEmpty() ? QStringLiteral("no sub-ledger row") : f.names.join(QStringLiteral(", ")), f.ledger, f.sub};
    }
}

void checkStoredBalances(zdb::SqlConnection& c, const Sql& s, QVector<BooksFault>& out)
{
    struct Stored {
        const char* what;
        QString sql;  // SELECT office, key, stored, from rows ... (mismatches only)
    };
    const QString abaPocket = QStringLiteral(
        "CASE WHEN TRIM(a.jenis) = '10' THEN t.giro_pokok WHEN TRIM(a.jenis) IN ('20', '25') THEN t.tab_pokok "
        "WHEN TRIM(a.jenis) IN ('30', '35') THEN t.dep_pokok ELSE 0 END");
    const Stored stored[] = {
        // Blocks: only accounts with a block or a blocked amount are read.
        {"tabung.saldo_blokir",
         QStringLiteral("SELECT a.kode_kantor, a.no_rekening, IFNULL(a.saldo_blokir, 0), IFNULL(x.blk, 0) FROM %1 a LEFT JOIN "
                        "(SELECT no_rekening, SUM(jumlah - jumlah_penarikan) AS blk FROM %2 GROUP BY no_rekening) x "
                        "ON x.no_rekening = a.no_rekening WHERE IFNULL(a.saldo_blokir, 0) <> IFNULL(x.blk, 0)")
             .arg(s.t("tabung"), s.t("tab_blokir_titipan"))},
        {"aba.saldo_akhir_pokok",
         QStringLiteral("SELECT a.kode_kantor, a.no_rekening, a.saldo_akhir_pokok AS s, COALESCE(SUM(CASE FLOOR(t.my_kode_trans / 100) WHEN 1 "
                        "THEN 1 WHEN 2 THEN -1 ELSE 0 END * %1), 0) r FROM %2 a LEFT JOIN %3 t ON t.no_rekening = a.no_rekening "
                        "GROUP BY a.no_rekening HAVING s <> r")
             .arg(abaPocket, s.t("aba"), s.t("abatrans"))},
        {"abp.saldo_akhir_pokok",
         QStringLiteral("SELECT a.kode_kantor, a.no_rekening, a.saldo_akhir_pokok AS s, COALESCE(SUM(CASE FLOOR(t.my_kode_trans / 100) "
                        "WHEN 1 THEN t.kre_pokok WHEN 3 THEN -t.kre_pokok ELSE 0 END), 0) r FROM %1 a LEFT JOIN %2 t "
                        "ON t.no_rekening = a.no_rekening GROUP BY a.no_rekening HAVING s <> r")
             .arg(s.t("abp"), s.t("abptrans"))},
        // An asset without rows is worth the cost the register was given.
        {"inventaris.nilai_buku",
         QStringLiteral("SELECT a.kode_kantor, a.inventaris_id, a.nilai_buku AS s, IF(COUNT(t.invtrans_id) = 0, a.nilai_perolehan, "
                        "SUM(IF(t.kode_trans IN ('105', '305'), 0, CASE FLOOR(t.my_kode_trans / 100) WHEN 1 THEN t.pokok "
                        "WHEN 2 THEN -t.pokok WHEN 3 THEN -t.pokok ELSE 0 END))) r FROM %1 a LEFT JOIN %2 t "
                        "ON t.inventaris_id = a.inventaris_id GROUP BY a.inventaris_id HAVING s <> r")
             .arg(s.t("inventaris"), s.t("invtrans"))},
    };
    for (const Stored& st : stored) {
        const auto rows = readRows(c, st.sql + QStringLiteral(" LIMIT %1").arg(kListedPerKind));
        for (const auto& r : rows)
            out << BooksFault{BooksFaultKind::StoredBalance, r[0], r[1], QString::fromLatin1(st.what), Amount::fromText(r[2]),
                              Amount::fromText(r[3])};
    }
}

void checkInterOffice(zdb::SqlConnection& c, const Sql& s, QVector<BooksFault>& out)
{
    // Each branch books its side of a crossing on the account its setting
    // names; over the whole bank the sides cancel.
    const auto rows = readRows(
        c, QStringLiteral("SELECT COALESCE(SUM(d.debet - d.kredit), 0) FROM %1 m JOIN %2 d ON d.master_id = m.trans_id "
                          "WHERE d.kode_perk IN (SELECT TRIM(`value`) FROM %3 WHERE id LIKE 'KODE\\_PERK\\_AKA\\_%' "
                          "AND TRIM(`value`) <> '')%4")
               .arg(s.t("transaksi_master"), s.t("transaksi_detail"), s.t("parameter"), s.upTo(QStringLiteral("m.tgl_trans"))));
    const Amount net = rows.isEmpty() ? Amount() : Amount::fromText(rows[0][0]);
    if (!net.isZero())
        out << BooksFault{BooksFaultKind::InterOffice, QStringLiteral("*"), QString(), QStringLiteral("inter-office accounts"), net, Amount()};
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
    return QStringLiteral("%1 %2 %3 %4: %5 %6 %7 %8")
        .arg(QString::fromLatin1(kindName(kind)), office.isEmpty() ? QStringLiteral("-") : office,
             account.isEmpty() ? QStringLiteral("-") : account, what, QString::fromLatin1(first), ledger.toDisplay(),
             QString::fromLatin1(second), other.toDisplay());
}

QVector<LoanBookFigure> LoanBookFigures(zdb::SqlConnection& c, const QString& schema, const QString& account)
{
    Sql s{schema, QDate(), c.quote(account)};
    std::map<QString, LoanBookFigure> figures;
    auto add = [&](const QString&, const QString& glAccount, const Amount& amount, const char* name) {
        if (glAccount.isEmpty() || amount.isZero())
            return;
        LoanBookFigure& f = figures[glAccount + u'|' + QString::fromLatin1(name)];
        f.account = glAccount;
        f.what = QString::fromLatin1(name);
        f.amount += amount;
    };
    QVector<BooksFault> ignored;  // the stored-balance findings are the check's business
    readLoans(c, s, add, ignored);
    const QString loans = s.t("kredit");
    for (const SubLedger& l : subLedgers(s))
        if (l.grouped.contains(loans))
            for (const auto& r : readRows(c, l.grouped))
                add(r[0], r[1], Amount::fromText(r[2]), l.name);
    QVector<LoanBookFigure> out;
    for (const auto& [key, f] : figures)
        if (!f.amount.isZero())
            out << f;
    return out;
}

QVector<BooksFault> CheckBooksAgree(zdb::SqlConnection& c, const QString& schema, const QDate& date)
{
    const Sql s{schema, date};
    QVector<BooksFault> out;
    checkJournals(c, s, out);
    checkSubLedgers(c, s, out);
    checkStoredBalances(c, s, out);
    checkInterOffice(c, s, out);
    return out;
}

}  // namespace ledger
