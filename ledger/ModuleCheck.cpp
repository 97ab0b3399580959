#include "ledger/ModuleCheck.h"

#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"

#include <algorithm>

namespace ledger {

using rules::CheckModule;
using rules::MatchKind;

namespace {

QString t(const QString& name) { return DbName + u'.' + name; }

void run(zdb::SqlConnection& c, const QString& sql)
{
    if (!c.run(StatementPrefix() + sql))
        throw zdb::DbError(zdb::errorMessage(c.lastError()), 0, sql);
}

QString inBranch(zdb::SqlConnection& c, const ModuleCheckRun& r, const QString& column)
{
    // "*" checks every branch.
    if (r.branch == QStringLiteral("*"))
        return QString();
    return QStringLiteral(" AND ") + column + QStringLiteral(" IN (SELECT kode_kantor FROM ") + t(QStringLiteral("app_kode_kantor"))
        + QStringLiteral(" WHERE kode_cabang = ") + c.quote(r.branch) + u')';
}

// A grouping key: the source id when the row has one (not null, empty or
// 0), else its own id.
QString groupKey(const QString& source, const QString& id)
{
    return QStringLiteral("COALESCE(NULLIF(NULLIF(CAST(%1 AS CHAR), ''), '0'), %2)").arg(source, id);
}

struct ModuleSelect {
    QString id, account, modul, source, text, registered, verified, total, from, where, group;
};

ModuleSelect moduleSelect(zdb::SqlConnection& c, const ModuleCheckRun& r)
{
    const QString period = QStringLiteral("t.tgl_trans BETWEEN %1 AND %2").arg(SqlDate(r.from), SqlDate(r.to));
    const QString to = SqlDate(r.to);
    auto sumOf = [](const char* code, const QString& value) {
        return QStringLiteral("SUM(IF(t.my_kode_trans = '%1', %2, 0))").arg(QString::fromLatin1(code), value);
    };
    ModuleSelect s;
    s.modul = QStringLiteral("t.modul_id_source");
    s.source = QStringLiteral("t.trans_id_source");
    s.text = QStringLiteral("t.keterangan");
    s.account = QStringLiteral("t.no_rekening");
    s.verified = QStringLiteral("LEFT(a.verifikasi, 1)");
    const QString loanAccount = QStringLiteral(" JOIN %1 a ON a.no_rekening = t.no_rekening").arg(t(QStringLiteral("kredit")));
    const QString loanVerified = QStringLiteral(" AND a.verifikasi = 1 AND a.tgl_realisasi <= ") + to;
    switch (r.module) {
    case CheckModule::Tabungan:
        s.id = QStringLiteral("t.tabtrans_id");
        s.from = t(QStringLiteral("tabtrans")) + QStringLiteral(" t JOIN ") + t(QStringLiteral("tabung"))
            + QStringLiteral(" a ON a.no_rekening = t.no_rekening");
        // Savings are checked on the end date alone.
        s.where = QStringLiteral("t.tgl_trans = ") + to + inBranch(c, r, QStringLiteral("a.kode_kantor"));
        s.registered = QStringLiteral("a.tgl_register");
        s.total = sumOf("100", QStringLiteral("t.pokok")) + u'-' + sumOf("200", QStringLiteral("t.pokok"));
        break;
    case CheckModule::Deposito:
        s.id = QStringLiteral("t.deptrans_id");
        s.from = t(QStringLiteral("deptrans")) + QStringLiteral(" t JOIN ") + t(QStringLiteral("deposito"))
            + QStringLiteral(" a ON a.no_rekening = t.no_rekening");
        s.where = period + inBranch(c, r, QStringLiteral("a.kode_kantor"))
            + QStringLiteral(" AND a.verifikasi = 1 AND a.tgl_registrasi <= ") + to
            + QStringLiteral(" AND t.kode_trans NOT IN ('500', '104', '300', '301', '302')");
        s.registered = QStringLiteral("a.tgl_registrasi");
        s.total = sumOf("100", QStringLiteral("t.pokok_trans")) + u'+'
            + sumOf("200", QStringLiteral("t.bunga_trans - t.pajak_trans")) + u'-'
            + sumOf("100", QStringLiteral("t.bunga_trans - t.pajak_trans")) + u'-' + sumOf("200", QStringLiteral("t.pokok_trans"));
        break;
    case CheckModule::Kredit:
    case CheckModule::PYAD:
        s.id = QStringLiteral("t.kretrans_id");
        s.from = t(QStringLiteral("kretrans")) + QStringLiteral(" t") + loanAccount;
        s.registered = QStringLiteral("a.tgl_realisasi");
        if (r.module == CheckModule::Kredit) {
            s.where = period + inBranch(c, r, QStringLiteral("a.kode_kantor"))
                + QStringLiteral(" AND t.my_kode_trans IN ('100', '300', '400', '500')") + loanVerified;
            s.total = sumOf("100", QStringLiteral("t.pokok")) + u'-' + sumOf("300", QStringLiteral("t.pokok"));
        } else {
            s.where = period + inBranch(c, r, QStringLiteral("a.kode_kantor")) + QStringLiteral(" AND t.my_kode_trans = '300'")
                + loanVerified;
            s.total = sumOf("300", QStringLiteral("t.bunga_yad"));
        }
        break;
    case CheckModule::ABA: {
        // Placements: family 100 adds, 300 takes back.
        const QString pockets = QStringLiteral("t.giro_pokok + t.tab_pokok + t.dep_pokok");
        s.id = QStringLiteral("t.abatrans_id");
        s.from = t(QStringLiteral("abatrans")) + QStringLiteral(" t JOIN ") + t(QStringLiteral("aba"))
            + QStringLiteral(" a ON a.no_rekening = t.no_rekening");
        s.where = period + inBranch(c, r, QStringLiteral("a.kode_kantor"))
            + QStringLiteral(" AND t.my_kode_trans IN ('100', '300') AND a.verifikasi = 1 AND a.tgl_mulai <= ") + to;
        s.registered = QStringLiteral("a.tgl_mulai");
        s.total = sumOf("100", pockets) + u'-' + sumOf("300", pockets);
        break;
    }
    case CheckModule::Inventaris:
        s.id = QStringLiteral("t.invtrans_id");
        s.account = QStringLiteral("t.inventaris_id");
        s.from = t(QStringLiteral("invtrans")) + QStringLiteral(" t JOIN ") + t(QStringLiteral("inventaris"))
            + QStringLiteral(" a ON a.inventaris_id = t.inventaris_id");
        s.where = period + inBranch(c, r, QStringLiteral("a.kode_kantor"))
            + QStringLiteral(" AND t.my_kode_trans IN ('100', '200', '300') AND a.verifikasi = 1");
        s.registered = QStringLiteral("a.tanggal_valuta");
        s.total = sumOf("100", QStringLiteral("t.pokok")) + u'-' + sumOf("200", QStringLiteral("t.pokok")) + u'-'
            + sumOf("300", QStringLiteral("t.pokok"));
        break;
    case CheckModule::DepositoInsentif:
        s.id = QStringLiteral("t.fee_id");
        s.modul = QStringLiteral("'DEP'");
        s.text = QStringLiteral("''");
        s.from = t(QStringLiteral("dep_accru_fee")) + QStringLiteral(" t JOIN ") + t(QStringLiteral("deposito"))
            + QStringLiteral(" a ON a.no_rekening = t.no_rekening");
        s.where = period + inBranch(c, r, QStringLiteral("a.kode_kantor"))
            + QStringLiteral(" AND a.verifikasi = 1 AND a.tgl_registrasi <= ") + to + QStringLiteral(" AND t.my_kode_trans = '100'");
        s.registered = QStringLiteral("a.tgl_registrasi");
        s.total = QStringLiteral("t.fee_dep");
        break;
    case CheckModule::KreditInsentif:
        s.id = QStringLiteral("t.kyd_id");
        s.modul = QStringLiteral("'KRE'");
        s.source = QStringLiteral("t.transfer");
        s.text = QStringLiteral("''");
        s.from = t(QStringLiteral("kre_accru_kyd")) + QStringLiteral(" t") + loanAccount;
        s.where = period + inBranch(c, r, QStringLiteral("a.kode_kantor"))
            + QStringLiteral(" AND t.my_kode_trans = '100' AND t.transfer <> 0") + loanVerified;
        s.registered = QStringLiteral("a.tgl_realisasi");
        s.total = QStringLiteral("t.biaya");
        break;
    case CheckModule::Asuransi:
    case CheckModule::Notaris:
    case CheckModule::BiayaPenanganan: {
        const bool ass = r.module == CheckModule::Asuransi;
        const bool nts = r.module == CheckModule::Notaris;
        s.id = ass ? QStringLiteral("t.kreass_id") : nts ? QStringLiteral("t.krenotaris_id") : QStringLiteral("t.krebiaya_id");
        s.modul = ass ? QStringLiteral("'ASS'") : nts ? QStringLiteral("'NTS'") : QStringLiteral("'BPG'");
        s.source = s.id;
        s.from = t(ass ? QStringLiteral("asstrans") : nts ? QStringLiteral("notaris_trans") : QStringLiteral("kre_biaya_pengurusan"))
            + QStringLiteral(" t") + loanAccount;
        s.where = period + inBranch(c, r, QStringLiteral("a.kode_kantor")) + loanVerified;
        s.registered = QStringLiteral("a.tgl_realisasi");
        s.total = QStringLiteral("t.pokok");
        break;
    }
    case CheckModule::JurnalUmum:
        s.id = QStringLiteral("t.trans_id");
        s.account = QStringLiteral("t.no_bukti");
        s.source = QStringLiteral("t.trans_id");
        s.text = QStringLiteral("t.uraian");
        s.registered = QStringLiteral("t.tgl_trans");
        s.verified = QStringLiteral("'1'");
        s.from = t(QStringLiteral("transaksi_master")) + QStringLiteral(" t JOIN ") + t(QStringLiteral("transaksi_detail"))
            + QStringLiteral(" d ON d.master_id = t.trans_id");
        s.where = period + inBranch(c, r, QStringLiteral("t.kode_kantor"));
        s.total = QStringLiteral("SUM(d.debet - d.kredit)");
        s.group = QStringLiteral("t.trans_id");
        break;
    case CheckModule::ABP:
        break;
    }
    if (s.group.isEmpty())
        s.group = groupKey(s.source, s.id);
    return s;
}

// The module's GL accounts: the detail accounts named by the setting, a
// general account standing for the detail accounts under it; for the
// placements a "%" pattern matches detail accounts.
QString accountCondition(zdb::SqlConnection& c, const ModuleCheckRun& r)
{
    if (r.module == CheckModule::ABA && r.accounts.contains(u'%'))
        return QStringLiteral("d.kode_perk IN (SELECT kode_perk FROM %1 WHERE g_or_d = 'D' AND kode_perk LIKE %2)")
            .arg(t(QStringLiteral("perkiraan")), c.quote(r.accounts.trimmed()));
    QStringList items;
    for (const QString& item : r.accounts.split(u';', Qt::SkipEmptyParts))
        if (!item.trimmed().isEmpty())
            items << c.quote(item.trimmed());
    if (items.isEmpty())
        return QStringLiteral("FALSE");
    return QStringLiteral("d.kode_perk IN (SELECT p2.kode_perk FROM %1 p2 JOIN %1 g ON g.kode_perk IN (%2) AND "
                          "(p2.kode_perk = g.kode_perk OR (g.g_or_d = 'G' AND p2.kode_perk LIKE CONCAT(g.kode_perk, '%'))) "
                          "WHERE p2.g_or_d = 'D')")
        .arg(t(QStringLiteral("perkiraan")), items.join(u','));
}

QString ledgerColumns()
{
    return QStringLiteral("m.trans_id, m.tgl_trans, m.modul_id_source, m.trans_id_source, m.uraian, SUM(d.debet), SUM(d.kredit), "
                          "SUM(IF(p.d_or_k = 'D', d.debet - d.kredit, d.kredit - d.debet))");
}

void createLedgerTable(zdb::SqlConnection& c, const ModuleCheckRun& r)
{
    run(c, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS ") + r.ledgerTable);
    run(c, QStringLiteral("CREATE TEMPORARY TABLE %1 (trans_id VARCHAR(50), tgl_trans DATE, modul_id_source VARCHAR(10), "
                          "trans_id_source VARCHAR(50), uraian VARCHAR(255), debet DECIMAL(22,2), kredit DECIMAL(22,2), "
                          "total DECIMAL(22,2), KEY ix_source (trans_id_source, modul_id_source)) ENGINE=InnoDB")
               .arg(r.ledgerTable));
}

}  // namespace

void RefreshModuleCheck(zdb::SqlConnection& c, const ModuleCheckRun& r)
{
    run(c, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS ") + r.moduleTable);
    run(c, QStringLiteral("CREATE TEMPORARY TABLE %1 (trans_id VARCHAR(50), tgl_trans DATE, no_rekening VARCHAR(50), "
                          "modul_id_source VARCHAR(3), trans_id_source VARCHAR(50), keterangan VARCHAR(250), tgl_register DATE, "
                          "verifikasi VARCHAR(1), total DECIMAL(22,2), KEY ix_id (trans_id), KEY ix_source (trans_id_source)) "
                          "ENGINE=InnoDB")
               .arg(r.moduleTable));
    if (r.module != CheckModule::ABP) {
        const ModuleSelect s = moduleSelect(c, r);
        run(c, QStringLiteral("INSERT INTO %1 SELECT %2, t.tgl_trans, %3, %4, %5, LEFT(%6, 250), %7, %8, %9 AS total FROM %10 "
                              "WHERE %11 GROUP BY %12 HAVING total <> 0")
                   .arg(r.moduleTable, s.id, s.account, s.modul, s.source, s.text, s.registered, s.verified, s.total,
                        s.from, s.where, s.group));
    }
    createLedgerTable(c, r);
    // The placements' borrowing side and the general journals name no
    // accounts: their ledger list stays empty.
    if (r.module == CheckModule::ABP || r.module == CheckModule::JurnalUmum)
        return;
    run(c, QStringLiteral("INSERT INTO %1 SELECT %2 FROM %3 m JOIN %4 d ON d.master_id = m.trans_id JOIN %5 p "
                          "ON p.kode_perk = d.kode_perk WHERE m.tgl_trans BETWEEN %6 AND %7 AND %8%9 GROUP BY m.trans_id")
               .arg(r.ledgerTable, ledgerColumns(), t(QStringLiteral("transaksi_master")), t(QStringLiteral("transaksi_detail")),
                    t(QStringLiteral("perkiraan")), SqlDate(r.from), SqlDate(r.to), accountCondition(c, r),
                    inBranch(c, r, QStringLiteral("m.kode_kantor"))));
}

QStringList ProcessModuleCheck(zdb::SqlConnection& c, const ModuleCheckRun& r, int* rowsLeft)
{
    // Two passes. The first copies into a fresh list, in one statement, every
    // row that is not certainly matched: a row is certainly matched when its
    // source row exists, a row of the ledger list carries its key and
    // amount, and that ledger row's own journal still carries its source id
    // (or, for a kind that names the journal's module, such a journal
    // exists): index look-ups per row, nothing written for the matched
    // majority. The second weighs what is left exactly, as sets: the
    // candidates with the keys their kind looks up (one session table, its
    // keys indexed), flagged by one join per side (source rows, ledger list,
    // journals), then the matched rows removed. Only there is a journal of
    // any module looked for by its source id alone (the journals carry no
    // index for it, so that is one pass over them), and only for the rows
    // that need it.
    enum Kind { Own = 1, Mva, Channel, Savings, Deposit, Loan };
    const QString journal = t(QStringLiteral("transaksi_master"));
    QStringList channel;
    for (const QString& code : rules::PaymentChannelCodes())
        channel << c.quote(code);
    const QString kindOf = QStringLiteral(
        "CASE WHEN IFNULL(m.modul_id_source, '') = '' THEN %1 WHEN m.modul_id_source = 'MVA' THEN %2 "
        "WHEN m.modul_id_source IN (%3) THEN %4 WHEN m.modul_id_source = 'TAB' THEN %5 WHEN m.modul_id_source = 'DEP' THEN %6 "
        "WHEN m.modul_id_source IN ('KRE', 'ASS', 'BPG', 'NTS') THEN %7 END")
                               .arg(Own).arg(Mva).arg(channel.join(u',')).arg(Channel).arg(Savings).arg(Deposit).arg(Loan);
    // What each kind looks up: the journal's source id (jkey), the journal's
    // module when the kind names one (jmod, else any module), and the id its
    // source row carries (skey).
    const QString byOwnId = QStringLiteral("k.kind IN (%1, %2)").arg(Own).arg(Channel);
    const QString keyed = QStringLiteral(
        "(SELECT k.*, IF(%1, k.trans_id, k.trans_id_source) AS jkey, CASE k.kind WHEN %2 THEN 'MVA' WHEN %3 THEN "
        "k.modul_id_source END AS jmod, ABS(k.total) AS amount FROM (SELECT m.*, %4 AS kind FROM %5 m) k)")
                              .arg(byOwnId)
                              .arg(Mva)
                              .arg(Channel)
                              .arg(kindOf, r.moduleTable);
    // A payment channel's journal counts only in the chosen office itself.
    const QString office = r.branch == QStringLiteral("*")
        ? QString()
        : QStringLiteral(" AND (k.kind <> %1 OR tm.kode_kantor = %2)").arg(Channel).arg(c.quote(r.branch));

    // The source rows, each table once, with the kinds that look there.
    struct Source {
        rules::SourceRow row;
        QStringList kinds;
    };
    std::vector<Source> sources;
    const std::pair<MatchKind, int> sourceKinds[] = {{MatchKind::VirtualAccount, Mva},
                                                     {MatchKind::PaymentChannel, Channel},
                                                     {MatchKind::Savings, Savings},
                                                     {MatchKind::Deposit, Deposit},
                                                     {MatchKind::Loan, Loan}};
    for (const auto& [kind, code] : sourceKinds) {
        const rules::SourceRow row = rules::SourceRowOf(kind, r.module);
        auto same = std::find_if(sources.begin(), sources.end(), [&](const Source& x) {
            return x.row.table == row.table && x.row.column == row.column && x.row.byOwnId == row.byOwnId;
        });
        if (same == sources.end())
            sources.push_back({row, {QString::number(code)}});
        else
            same->kinds << QString::number(code);
    }
    // The loan interest accruals ("PYAD") of their own journal are removed
    // only when their loan rows carry that interest on that date.
    const QString interest = QStringLiteral("EXISTS (SELECT 1 FROM %1 i WHERE i.trans_id_source = k.trans_id AND i.tgl_trans = "
                                            "k.tgl_trans AND i.bunga = k.amount)")
                                 .arg(t(QStringLiteral("kretrans")));

    // 1. The rows not certainly matched, into a fresh list.
    {
        QStringList found;
        for (const Source& x : sources)
            found << QStringLiteral("(k.kind IN (%1) AND EXISTS (SELECT 1 FROM %2 s WHERE s.%3 = k.%4))")
                         .arg(x.kinds.join(u','), t(x.row.table), x.row.column,
                              x.row.byOwnId ? QStringLiteral("trans_id") : QStringLiteral("jkey"));
        QString certain =
            QStringLiteral(
                "k.kind IS NOT NULL AND (k.kind = %1 OR %2) "
                "AND EXISTS (SELECT 1 FROM %3 l LEFT JOIN %4 tm ON k.jmod IS NULL AND tm.trans_id = l.trans_id AND "
                "tm.trans_id_source = l.trans_id_source WHERE l.trans_id_source = k.jkey AND (k.jmod IS NULL OR "
                "l.modul_id_source = k.jmod) AND ABS(l.total) = k.amount AND (k.jmod IS NOT NULL OR tm.trans_id IS NOT NULL)) "
                "AND (k.jmod IS NULL OR EXISTS (SELECT 1 FROM %4 tm WHERE tm.modul_id_source = k.jmod AND "
                "tm.trans_id_source = k.jkey%5))")
                .arg(Own)
                .arg(found.join(QStringLiteral(" OR ")), r.ledgerTable, journal, office);
        if (r.module == CheckModule::PYAD)
            certain += QStringLiteral(" AND (k.kind <> %1 OR %2)").arg(Own).arg(interest);
        const QString fresh = r.moduleTable + QStringLiteral("_n");
        run(c, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS ") + fresh);
        run(c, QStringLiteral("CREATE TEMPORARY TABLE %1 LIKE %2").arg(fresh, r.moduleTable));
        run(c, QStringLiteral("INSERT INTO %1 SELECT k.trans_id, k.tgl_trans, k.no_rekening, k.modul_id_source, k.trans_id_source, "
                              "k.keterangan, k.tgl_register, k.verifikasi, k.total FROM %2 k WHERE NOT IFNULL(%3, 0)")
                   .arg(fresh, keyed, certain));
        run(c, QStringLiteral("DROP TEMPORARY TABLE ") + r.moduleTable);
        run(c, QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(fresh, r.moduleTable));
    }

    // 2. What is left, weighed exactly.
    const QString candidates = QStringLiteral("tmp_cek_modul_kandidat");
    run(c, QStringLiteral("DROP TEMPORARY TABLE IF EXISTS ") + candidates);
    run(c, QStringLiteral("CREATE TEMPORARY TABLE %1 (KEY ix_jkey (jkey, jmod), KEY ix_id (trans_id)) ENGINE=InnoDB "
                          "SELECT k.trans_id, k.tgl_trans, k.kind, k.jkey, k.jmod, k.amount, IF(k.kind = %2, 1, 0) AS ok_source, "
                          "0 AS ok_journal, 0 AS ok_ledger, 0 AS ok_interest FROM %3 k WHERE k.kind IS NOT NULL")
               .arg(candidates)
               .arg(Own)
               .arg(keyed));

    // The source row: one outer join per source table, each for the kinds
    // that look there. A transaction of its own journal has none.
    QString joins;
    QStringList found;
    for (size_t i = 0; i < sources.size(); ++i) {
        const Source& x = sources[i];
        const QString alias = QStringLiteral("s%1").arg(i);
        joins += QStringLiteral(" LEFT JOIN %1 %2 ON k.kind IN (%3) AND %2.%4 = k.%5")
                     .arg(t(x.row.table), alias, x.kinds.join(u','), x.row.column,
                          x.row.byOwnId ? QStringLiteral("trans_id") : QStringLiteral("jkey"));
        found << QStringLiteral("%1.%2 IS NOT NULL").arg(alias, x.row.column);
    }
    run(c, QStringLiteral("UPDATE %1 k%2 SET k.ok_source = 1 WHERE k.kind <> %3 AND (%4)")
               .arg(candidates, joins)
               .arg(Own)
               .arg(found.join(QStringLiteral(" OR "))));

    // The ledger list: a journal of the same absolute amount on the module's
    // accounts, of the kind's module when it names one.
    run(c, QStringLiteral("UPDATE %1 k JOIN %2 l ON l.trans_id_source = k.jkey AND (k.jmod IS NULL OR l.modul_id_source = k.jmod) "
                          "AND ABS(l.total) = k.amount SET k.ok_ledger = 1 WHERE k.ok_source = 1")
               .arg(candidates, r.ledgerTable));

    // The journal. A kind that names the journal's module looks it up by
    // module and source id; the others take a journal of any module, read
    // in one pass over the journals' source ids when a row still needs it.
    run(c, QStringLiteral("UPDATE %1 k JOIN %2 tm ON tm.modul_id_source = k.jmod AND tm.trans_id_source = k.jkey%3 "
                          "SET k.ok_journal = 1 WHERE k.jmod IS NOT NULL AND k.ok_source = 1 AND k.ok_ledger = 1")
               .arg(candidates, journal, office));
    const QString anyModule = QStringLiteral("k.jmod IS NULL AND k.ok_source = 1 AND k.ok_ledger = 1");
    {
        zdb::SqlQuery q(&c, StatementPrefix()
                                + QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 k WHERE %2) AS n").arg(candidates, anyModule));
        q.openOrThrow();
        if (q.integer(QStringLiteral("n")) > 0)
            run(c, QStringLiteral("UPDATE %1 k JOIN %2 tm ON tm.trans_id_source = k.jkey SET k.ok_journal = 1 WHERE %3")
                       .arg(candidates, journal, anyModule));
    }

    const QString matched = QStringLiteral("k.ok_source = 1 AND k.ok_journal = 1 AND k.ok_ledger = 1");
    QString removed = matched;
    QStringList ask;
    if (r.module == CheckModule::PYAD) {
        // An accrual whose loan rows carry no such interest on that date is
        // the user's to decide about (a repost).
        run(c, QStringLiteral("UPDATE %1 k SET k.ok_interest = 1 WHERE k.kind = %2 AND %3 AND %4")
                   .arg(candidates)
                   .arg(Own)
                   .arg(matched, interest));
        zdb::SqlQuery q(&c, StatementPrefix() + QStringLiteral("SELECT DISTINCT k.trans_id FROM %1 k WHERE k.kind = %2 AND %3 AND "
                                                               "k.ok_interest = 0 ORDER BY k.trans_id")
                                                    .arg(candidates)
                                                    .arg(Own)
                                                    .arg(matched));
        q.openOrThrow();
        for (q.first(); !q.eof(); q.next())
            ask << q.text(QStringLiteral("trans_id"));
        removed += QStringLiteral(" AND (k.kind <> %1 OR k.ok_interest = 1)").arg(Own);
    }
    // Every row with the trans_id of a removed candidate goes.
    run(c, QStringLiteral("DELETE m FROM %1 m JOIN %2 k ON k.trans_id = m.trans_id WHERE %3").arg(r.moduleTable, candidates, removed));
    run(c, QStringLiteral("DROP TEMPORARY TABLE ") + candidates);
    if (rowsLeft) {
        zdb::SqlQuery q(&c, StatementPrefix() + QStringLiteral("SELECT COUNT(*) AS n FROM ") + r.moduleTable);
        q.openOrThrow();
        *rowsLeft = q.integer(QStringLiteral("n"));
    }
    return ask;
}

void LedgerOfTransaction(zdb::SqlConnection& c, const ModuleCheckRun& r, const QString& key)
{
    run(c, QStringLiteral("TRUNCATE TABLE ") + r.ledgerTable);
    const QString by = r.module == CheckModule::JurnalUmum ? QStringLiteral("m.trans_id") : QStringLiteral("m.trans_id_source");
    run(c, QStringLiteral("INSERT INTO %1 SELECT %2 FROM %3 m JOIN %4 d ON d.master_id = m.trans_id JOIN %5 p "
                          "ON p.kode_perk = d.kode_perk WHERE %6 = %7 GROUP BY m.trans_id, d.debet")
               .arg(r.ledgerTable, ledgerColumns(), t(QStringLiteral("transaksi_master")), t(QStringLiteral("transaksi_detail")),
                    t(QStringLiteral("perkiraan")), by, c.quote(key)));
}

void DropFromModuleList(zdb::SqlConnection& c, const ModuleCheckRun& r, const QString& transId)
{
    run(c, QStringLiteral("DELETE FROM %1 WHERE trans_id = %2").arg(r.moduleTable, c.quote(transId)));
}

}  // namespace ledger
