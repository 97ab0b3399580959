#include "ledger/BooksAgree.h"

#include "platform/db/SqlConnection.h"
#include "platform/db/SqlQuery.h"

#include <QHash>
#include <QSet>
#include <map>

namespace ledger {

namespace {

// How many faults of one kind are listed: a bank whose books are off by one
// posting type shows it on every account, and the first ones tell the story.
constexpr int kListedPerKind = 40;

struct Sql {
    QString schema;
    QDate date;

    // "s.t" for a table of the schema.
    QString t(const char* table) const { return schema + u'.' + QString::fromLatin1(table); }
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

// One sub-ledger: per office of its accounts and GL account, the balance in
// the ledger's direction (debit less credit), grouped on the server.
struct SubLedger {
    const char* name;
    QString grouped;  // SELECT office, kode_perk, amount_dk ... GROUP BY 1, 2
};

QVector<SubLedger> subLedgers(const Sql& s)
{
    const QString famTab = QStringLiteral("CASE t.my_kode_trans WHEN '100' THEN t.pokok WHEN '200' THEN -t.pokok ELSE 0 END");
    const QString famDep =
        QStringLiteral("CASE FLOOR(t.my_kode_trans / 100) WHEN 1 THEN t.pokok_trans WHEN 2 THEN -t.pokok_trans ELSE 0 END");
    // The interest a deposit owes: what the month-end accrued (family 1:
    // the interest less its part not accrued), less what a withdrawal or
    // break took out of the accrual, less what an interest payment took
    // out of it (that row names the paid part itself).
    const QString bmhd = QStringLiteral(
        "CASE WHEN FLOOR(t.my_kode_trans / 100) = 1 THEN t.bunga_trans - t.bunga_trans_bmhd "
        "WHEN FLOOR(t.my_kode_trans / 100) = 2 AND t.kode_trans IN ('300', '301', '302', '303', '304') THEN -t.bunga_trans_bmhd "
        "WHEN FLOOR(t.my_kode_trans / 100) = 2 THEN -(t.bunga_trans - t.bunga_trans_bmhd) ELSE 0 END");
    const QString loanJoin =
        QStringLiteral("FROM %1 k JOIN %2 t ON t.no_rekening = k.no_rekening LEFT JOIN %3 i ON i.kode_integrasi = k.kode_integrasi ")
            .arg(s.t("kredit"), s.t("kretrans"), s.t("kre_integrasi"));
    const QString feeJoin =
        QStringLiteral("FROM %1 k JOIN %2 f ON f.no_rekening = k.no_rekening LEFT JOIN %3 i ON i.kode_integrasi = k.kode_integrasi ")
            .arg(s.t("kredit"), s.t("kre_accru_kyd"), s.t("kre_integrasi"));
    const QString feeFamily = QStringLiteral("IF(FLOOR(f.my_kode_trans / 100) = 1, 1, IF(FLOOR(f.my_kode_trans / 100) = 2, -1, 0))");
    const QString abaPocket = QStringLiteral(
        "CASE WHEN TRIM(a.jenis) = '10' THEN t.giro_pokok WHEN TRIM(a.jenis) IN ('20', '25') THEN t.tab_pokok "
        "WHEN TRIM(a.jenis) IN ('30', '35') THEN t.dep_pokok ELSE 0 END");
    // A row's office; the cost centre "HO" of the head office is office "00"
    // (a transfer to the head office writes its 105 row at "HO", its journal
    // books that side in office "00").
    const QString assetOffice =
        QStringLiteral("COALESCE(NULLIF(IF(TRIM(t.kode_kantor) = 'HO', '00', TRIM(t.kode_kantor)), ''), a.kode_kantor)");
    return {
        {"savings principal",
         QStringLiteral("SELECT a.kode_kantor, i.kode_perk_hutang_pokok, -SUM(%1) FROM %2 a JOIN %3 t ON t.no_rekening = a.no_rekening "
                        "LEFT JOIN %4 i ON i.kode_integrasi = a.kode_integrasi WHERE 1%5 GROUP BY 1, 2")
             .arg(famTab, s.t("tabung"), s.t("tabtrans"), s.t("tab_integrasi"), s.upTo(QStringLiteral("t.tgl_trans")))},
        {"deposit principal",
         QStringLiteral("SELECT d.kode_kantor, IF(d.abp = 1, d.kode_perk_abp, i.kode_perk_hutang_pokok), -SUM(%1) FROM %2 d "
                        "JOIN %3 t ON t.no_rekening = d.no_rekening LEFT JOIN %4 i ON i.kode_integrasi = d.kode_integrasi "
                        "WHERE 1%5 GROUP BY 1, 2")
             .arg(famDep, s.t("deposito"), s.t("deptrans"), s.t("dep_integrasi"), s.upTo(QStringLiteral("t.tgl_trans")))},
        {"deposit accrued interest",
         QStringLiteral("SELECT d.kode_kantor, i.kode_perk_hutang_bunga, -SUM(%1) FROM %2 d "
                        "JOIN %3 t ON t.no_rekening = d.no_rekening LEFT JOIN %4 i ON i.kode_integrasi = d.kode_integrasi "
                        "WHERE 1%5 GROUP BY 1, 2")
             .arg(bmhd, s.t("deposito"), s.t("deptrans"), s.t("dep_integrasi"), s.upTo(QStringLiteral("t.tgl_trans")))},
        {"loan principal",
         QStringLiteral("SELECT k.kode_kantor, i.kode_perk_kredit, SUM(CASE WHEN t.my_kode_trans LIKE '1%' THEN t.pokok "
                        "WHEN t.my_kode_trans LIKE '3%' THEN -t.pokok ELSE 0 END) %1WHERE 1%2 GROUP BY 1, 2")
             .arg(loanJoin, s.upTo(QStringLiteral("t.tgl_trans")))},
        {"loan accrued interest",
         QStringLiteral("SELECT k.kode_kantor, i.kode_perk_bunga_yad, SUM(CASE t.my_kode_trans WHEN '400' THEN t.bunga "
                        "WHEN '500' THEN -t.bunga ELSE 0 END) %1WHERE t.my_kode_trans IN ('400', '500')%2 GROUP BY 1, 2")
             .arg(loanJoin, s.upTo(QStringLiteral("t.tgl_trans")))},
        {"written-off loans",
         QStringLiteral("SELECT k.kode_kantor, i.kode_perk_pokok_administratif, SUM(CASE FLOOR(t.my_kode_trans / 100) WHEN 8 THEN t.pokok "
                        "WHEN 9 THEN -t.pokok ELSE 0 END) %1WHERE FLOOR(t.my_kode_trans / 100) IN (8, 9)%2 GROUP BY 1, 2")
             .arg(loanJoin, s.upTo(QStringLiteral("t.tgl_trans")))},
        {"foreclosed assets",
         QStringLiteral("SELECT k.kode_kantor, CASE TRIM(k.jenis_agunan) WHEN '5' THEN %1 WHEN '6' THEN %2 ELSE i.kode_perk_ayda END, "
                        "SUM(t.pokok * CASE WHEN t.kode_trans = '385' THEN 1 WHEN t.kode_trans IN ('700', '710', '711') THEN -1 "
                        "ELSE 0 END) %3WHERE FLOOR(t.my_kode_trans / 100) = 7%4 GROUP BY 1, 2")
             .arg(s.setting("KODE_PERK_AYDA_KENDARAAN", "10904"), s.setting("KODE_PERK_AYDA_TANAH_BANGUNAN", "10903"), loanJoin,
                  s.upTo(QStringLiteral("t.tgl_trans")))},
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
        // the office it leaves, 105 into the office it reaches);
        // depreciation on the accumulated account; the depreciation taken
        // over at migration (109 of family 3) on that account too.
        {"fixed assets cost",
         QStringLiteral("SELECT %1, k.kode_perk_perolehan, SUM(CASE FLOOR(t.my_kode_trans / 100) WHEN 1 THEN t.pokok "
                        "WHEN 3 THEN -t.pokok ELSE 0 END) FROM %2 a JOIN %3 t ON t.inventaris_id = a.inventaris_id "
                        "LEFT JOIN %4 k ON k.kode_integrasi = a.kode_integrasi "
                        "WHERE FLOOR(t.my_kode_trans / 100) IN (1, 3) AND NOT (t.kode_trans = '109' AND FLOOR(t.my_kode_trans / 100) = 3)%5 "
                        "GROUP BY 1, 2")
             .arg(assetOffice, s.t("inventaris"), s.t("invtrans"), s.t("inv_kode_integrasi"), s.upTo(QStringLiteral("t.tgl_trans")))},
        {"fixed assets depreciation",
         QStringLiteral("SELECT %1, k.kode_perk_akum_penyusutan, -SUM(t.pokok) FROM %2 a JOIN %3 t ON t.inventaris_id = a.inventaris_id "
                        "LEFT JOIN %4 k ON k.kode_integrasi = a.kode_integrasi "
                        "WHERE (FLOOR(t.my_kode_trans / 100) = 2 OR (t.kode_trans = '109' AND FLOOR(t.my_kode_trans / 100) = 3))%5 "
                        "GROUP BY 1, 2")
             .arg(assetOffice, s.t("inventaris"), s.t("invtrans"), s.t("inv_kode_integrasi"), s.upTo(QStringLiteral("t.tgl_trans")))},
    };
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
             s.setting("KODE_PERK_HUTANG_NOTARIS", "20113"), s.setting("KODE_PERK_BIAYA_PENANGANAN", "113990415"), s.t("aba"))
        .arg(s.t("aba_integrasi"), s.t("abp"), s.t("abp_integrasi"), s.t("inv_kode_integrasi"));
}

// The branch of an office, or the office itself when it is no office of the
// bank's list.
QString branchOf(const Sql& s, const QString& officeColumn)
{
    return QStringLiteral("COALESCE((SELECT o.kode_cabang FROM %1 o WHERE o.kode_kantor = %2), %2)").arg(s.t("app_kode_kantor"), officeColumn);
}

void checkJournals(zdb::SqlConnection& c, const Sql& s, QVector<BooksFault>& out)
{
    // Each journal balances within each branch its lines belong to (a line
    // naming an office of another branch belongs to that branch's journal).
    const auto rows = readRows(
        c, QStringLiteral("SELECT x.cabang, x.trans_id, SUM(x.debet), SUM(x.kredit) FROM (SELECT m.trans_id, %1 AS cabang, "
                          "d.debet, d.kredit FROM %2 m JOIN %3 d ON d.master_id = m.trans_id LEFT JOIN %4 p ON p.kode_perk = d.kode_perk "
                          "WHERE m.kode_jurnal <> 'SA' AND IFNULL(p.type_perk, '') <> 'ADMINISTRATIF'%5) x "
                          "GROUP BY x.cabang, x.trans_id HAVING SUM(x.debet) <> SUM(x.kredit) ORDER BY x.trans_id, x.cabang LIMIT %6")
               .arg(branchOf(s, QStringLiteral("COALESCE(NULLIF(TRIM(d.kode_kantor_detail), ''), m.kode_kantor)")), s.t("transaksi_master"),
                    s.t("transaksi_detail"), s.t("perkiraan"), s.upTo(QStringLiteral("m.tgl_trans")))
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
        Amount ledger, sub;
        QStringList names;
    };
    std::map<std::pair<QString, QString>, Figure> figures;  // (branch, account)
    for (const SubLedger& l : subLedgers(s)) {
        for (const auto& r : readRows(c, l.grouped)) {
            const Amount amount = Amount::fromText(r[2]);
            if (r[1].isEmpty() && amount.isZero())
                continue;
            Figure& f = figures[{branch(r[0]), r[1]}];
            f.sub += amount;
            if (!f.names.contains(QString::fromLatin1(l.name)))
                f.names << QString::fromLatin1(l.name);
        }
    }
    const auto ledger = readRows(
        c, QStringLiteral("SELECT m.kode_kantor, d.kode_perk, SUM(d.debet - d.kredit) FROM %1 m JOIN %2 d ON d.master_id = m.trans_id "
                          "WHERE d.kode_perk IN (%3)%4 GROUP BY 1, 2")
               .arg(s.t("transaksi_master"), s.t("transaksi_detail"), controlAccounts(s), s.upTo(QStringLiteral("m.tgl_trans"))));
    for (const auto& r : ledger)
        figures[{branch(r[0]), r[1]}].ledger += Amount::fromText(r[2]);
    int listed = 0;
    for (const auto& [key, f] : figures) {
        if (f.ledger == f.sub || listed >= kListedPerKind)
            continue;
        ++listed;
        out << BooksFault{BooksFaultKind::SubLedger, key.first, key.second,
                          f.names.isEmpty() ? QStringLiteral("no sub-ledger row") : f.names.join(QStringLiteral(", ")), f.ledger, f.sub};
    }
}

void checkStoredBalances(zdb::SqlConnection& c, const Sql& s, QVector<BooksFault>& out)
{
    struct Stored {
        const char* what;
        QString sql;  // SELECT office, key, stored, from rows ... (mismatches only)
    };
    const QString dep = QStringLiteral("CASE FLOOR(t.my_kode_trans / 100) WHEN 1 THEN t.pokok_trans WHEN 2 THEN -t.pokok_trans ELSE 0 END");
    const QString abaPocket = QStringLiteral(
        "CASE WHEN TRIM(a.jenis) = '10' THEN t.giro_pokok WHEN TRIM(a.jenis) IN ('20', '25') THEN t.tab_pokok "
        "WHEN TRIM(a.jenis) IN ('30', '35') THEN t.dep_pokok ELSE 0 END");
    const Stored stored[] = {
        {"tabung.saldo_akhir",
         QStringLiteral("SELECT a.kode_kantor, a.no_rekening, a.saldo_akhir AS s, COALESCE(SUM(CASE t.my_kode_trans WHEN '100' THEN t.pokok "
                        "WHEN '200' THEN -t.pokok ELSE 0 END), 0) r FROM %1 a LEFT JOIN %2 t ON t.no_rekening = a.no_rekening "
                        "GROUP BY a.no_rekening HAVING s <> r")
             .arg(s.t("tabung"), s.t("tabtrans"))},
        {"tabung.saldo_blokir",
         QStringLiteral("SELECT a.kode_kantor, a.no_rekening, IFNULL(a.saldo_blokir, 0) AS s, COALESCE(SUM(b.jumlah - b.jumlah_penarikan), 0) r "
                        "FROM %1 a LEFT JOIN %2 b ON b.no_rekening = a.no_rekening GROUP BY a.no_rekening "
                        "HAVING s <> r")
             .arg(s.t("tabung"), s.t("tab_blokir_titipan"))},
        {"deposito.saldo_akhir_pokok",
         QStringLiteral("SELECT d.kode_kantor, d.no_rekening, d.saldo_akhir_pokok AS s, COALESCE(SUM(%1), 0) r FROM %2 d LEFT JOIN %3 t "
                        "ON t.no_rekening = d.no_rekening GROUP BY d.no_rekening HAVING s <> r")
             .arg(dep, s.t("deposito"), s.t("deptrans"))},
        {"kredit.saldo_akhir",
         QStringLiteral("SELECT k.kode_kantor, k.no_rekening, k.saldo_akhir AS s, COALESCE(SUM(CASE WHEN t.my_kode_trans LIKE '1%' THEN t.pokok "
                        "WHEN t.my_kode_trans LIKE '3%' THEN -t.pokok ELSE 0 END), 0) r FROM %1 k LEFT JOIN %2 t "
                        "ON t.no_rekening = k.no_rekening GROUP BY k.no_rekening HAVING s <> r")
             .arg(s.t("kredit"), s.t("kretrans"))},
        {"kredit.saldo_akhir_debius",
         QStringLiteral("SELECT k.kode_kantor, k.no_rekening, k.saldo_akhir_debius AS s, COALESCE(SUM(CASE FLOOR(t.my_kode_trans / 100) "
                        "WHEN 8 THEN t.pokok WHEN 9 THEN -t.pokok ELSE 0 END), 0) r FROM %1 k LEFT JOIN %2 t "
                        "ON t.no_rekening = k.no_rekening GROUP BY k.no_rekening HAVING s <> r")
             .arg(s.t("kredit"), s.t("kretrans"))},
        {"kredit.saldo_akhir_ayda_pokok",
         QStringLiteral("SELECT k.kode_kantor, k.no_rekening, k.saldo_akhir_ayda_pokok AS s, COALESCE(SUM(IF(FLOOR(t.my_kode_trans / 100) = 7, "
                        "t.pokok * CASE WHEN t.kode_trans = '385' THEN 1 WHEN t.kode_trans IN ('700', '710', '711') THEN -1 ELSE 0 END, 0)), "
                        "0) r FROM %1 k LEFT JOIN %2 t ON t.no_rekening = k.no_rekening GROUP BY k.no_rekening "
                        "HAVING s <> r")
             .arg(s.t("kredit"), s.t("kretrans"))},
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

void checkFloors(zdb::SqlConnection& c, const Sql& s, QVector<BooksFault>& out)
{
    // A savings account may stand below its minimum while nothing was ever
    // taken out of it (opened, first deposit still to come); once money left
    // it, the minimum and the blocked amount stay in it.
    const auto savings = readRows(
        c, QStringLiteral("SELECT * FROM (SELECT a.kode_kantor, a.no_rekening, a.saldo_akhir AS bal, IFNULL(a.saldo_blokir, 0) "
                          "+ IF(EXISTS (SELECT 1 FROM %2 t WHERE t.no_rekening = a.no_rekening AND t.my_kode_trans = '200'), a.minimum, 0) "
                          "AS f FROM %1 a WHERE a.status = 1) x WHERE x.bal < x.f OR x.bal < 0 LIMIT %3")
               .arg(s.t("tabung"), s.t("tabtrans"))
               .arg(kListedPerKind));
    for (const auto& r : savings)
        out << BooksFault{BooksFaultKind::BelowFloor, r[0], r[1], QStringLiteral("savings below its blocked amount and minimum"),
                          Amount::fromText(r[2]), Amount::fromText(r[3])};
    const auto loans = readRows(c, QStringLiteral("SELECT k.kode_kantor, k.no_rekening, LEAST(k.saldo_akhir, k.saldo_akhir_debius, "
                                                  "k.saldo_akhir_ayda_pokok) FROM %1 k WHERE k.saldo_akhir < 0 OR k.saldo_akhir_debius < 0 "
                                                  "OR k.saldo_akhir_ayda_pokok < 0 LIMIT %2")
                                       .arg(s.t("kredit"))
                                       .arg(kListedPerKind));
    for (const auto& r : loans)
        out << BooksFault{BooksFaultKind::BelowFloor, r[0], r[1], QStringLiteral("loan balance below zero"), Amount::fromText(r[2]),
                          Amount()};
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

QVector<BooksFault> CheckBooksAgree(zdb::SqlConnection& c, const QString& schema, const QDate& date)
{
    const Sql s{schema, date};
    QVector<BooksFault> out;
    checkJournals(c, s, out);
    checkSubLedgers(c, s, out);
    checkStoredBalances(c, s, out);
    checkInterOffice(c, s, out);
    checkFloors(c, s, out);
    return out;
}

}  // namespace ledger
