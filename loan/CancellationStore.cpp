#include "loan/CancellationStore.h"

#include "core/DateUtils.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/QueueRows.h"
#include "core/pickers/GridSettings.h"
#include "loan/OfficeTransfer.h"
#include "loan/TransactionBrowserStore.h"
#include "loan/rules/CorrectionRules.h"
#include "platform/db/SqlQuery.h"
#include "platform/money/Amount.h"
#include "savings/CancelStore.h"

#include <QMap>
#include <QSet>

namespace loan {

namespace {

// How the mirror of a loan row treats each column: the amounts are negated,
// the codes, accounts and terms copied; the rest is the cancellation's own.
// Columns this server's table lacks are left out.
const QStringList& negatedColumns()
{
    static const QStringList columns = [] {
        QStringList c{QStringLiteral("pokok"), QStringLiteral("bunga"), QStringLiteral("denda"), QStringLiteral("provisi"),
                      QStringLiteral("materai"), QStringLiteral("premi"), QStringLiteral("notariel"), QStringLiteral("adm_lainnya"),
                      QStringLiteral("tabungan"), QStringLiteral("bunga_yad")};
        for (int i = 1; i <= 12; ++i)
            c << QStringLiteral("potongan%1").arg(i);
        c << QStringLiteral("discount") << QStringLiteral("adm_lainnya1") << QStringLiteral("diskon_trans")
          << QStringLiteral("komisi_notariel") << QStringLiteral("komisi_premi") << QStringLiteral("bunga_giro")
          << QStringLiteral("disc_denda") << QStringLiteral("kontra_pokok") << QStringLiteral("provisi_amor")
          << QStringLiteral("bunga_yad_kl") << QStringLiteral("disc_pdpt") << QStringLiteral("biaya_transaksi")
          << QStringLiteral("disc_pokok") << QStringLiteral("disc_bunga");
        // The payoff row's further components and waivers: left standing,
        // a cancelled payoff would still count its running interest, fees
        // and discounts among the loan's payments.
        c << QStringLiteral("bunga_berjalan") << QStringLiteral("disc_bunga_berjalan") << QStringLiteral("disc_adm_lainnya")
          << QStringLiteral("tunggakan_no_rek_old") << QStringLiteral("disc_tunggakan_no_rek_old")
          << QStringLiteral("biaya_pengurusan") << QStringLiteral("disc_biaya_pengurusan") << QStringLiteral("biaya_penyimpanan")
          << QStringLiteral("disc_biaya_penyimpanan") << QStringLiteral("disc_adm_lainnya1");
        return c;
    }();
    return columns;
}

const QStringList& copiedColumns()
{
    static const QStringList columns = [] {
        QStringList c{QStringLiteral("no_rekening"), QStringLiteral("my_kode_trans"), QStringLiteral("kuitansi"),
                      QStringLiteral("angsuran_ke"), QStringLiteral("verifikasi"), QStringLiteral("kode_trans"),
                      QStringLiteral("no_rekening_tabungan"), QStringLiteral("tob"), QStringLiteral("debius"),
                      QStringLiteral("pelunasan"), QStringLiteral("accrual"), QStringLiteral("kolek"), QStringLiteral("flag"),
                      QStringLiteral("kode_kantor"), QStringLiteral("kode_perk_ob"), QStringLiteral("kode_perk_rak"),
                      QStringLiteral("posted_to_gl"), QStringLiteral("counter_sign"), QStringLiteral("kode_kolektor")};
        for (int i = 1; i <= 4; ++i)
            c << QStringLiteral("rek_tab_potongan%1").arg(i);
        c << QStringLiteral("suku_bunga") << QStringLiteral("jkw") << QStringLiteral("print_kartu")
          << QStringLiteral("flag_pelunasan") << QStringLiteral("jml_pinjaman_lama") << QStringLiteral("jml_provisi_lama")
          << QStringLiteral("suku_bunga_lama") << QStringLiteral("flag_autodebet") << QStringLiteral("flag_double")
          << QStringLiteral("bunga_tunggakan") << QStringLiteral("no_rekening_kredit") << QStringLiteral("transfer");
        return c;
    }();
    return columns;
}

QSet<QString> kretransColumns()
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT LOWER(column_name) AS c FROM information_schema.columns WHERE "
                                                           "table_schema = :db AND table_name = 'kretrans'"));
    q.bindValue(QStringLiteral(":db"), DbName);
    q.openOrThrow();
    QSet<QString> out;
    for (q.first(); !q.eof(); q.next())
        out.insert(q.text(QStringLiteral("c")));
    return out;
}

struct MirrorRow {
    qint64 newId = 0;
    qint64 belongsTo = 0;  // the cancelled row (its own mirror) or the parent's mirror (a child's)
};

QString kretransMirror(const QSet<QString>& present, qint64 sourceId, const MirrorRow& m, const KreCancelRequest& r)
{
    QStringList names;
    QStringList values;
    auto put = [&](const QString& name, const QString& value) {
        if (present.contains(name)) {
            names << name;
            values << value;
        }
    };
    put(QStringLiteral("kretrans_id"), QString::number(m.newId));
    put(QStringLiteral("tgl_trans"), SqlDate(r.businessDate));
    put(QStringLiteral("keterangan"), QStringLiteral("LEFT(CONCAT('Koreksi ', IFNULL(keterangan, '')), 255)"));
    put(QStringLiteral("userid"), QuotedStr(r.userId));
    put(QStringLiteral("otorisasi"), QuotedStr(r.otorisasi));
    put(QStringLiteral("trans_id_source"), QString::number(m.belongsTo));
    put(QStringLiteral("modul_id_source"), QStringLiteral("'KRE'"));
    put(QStringLiteral("jam"), DbName + QStringLiteral(".get_jam()"));
    put(QStringLiteral("ip_add"), QuotedStr(r.ip_add));
    for (const QString& c : negatedColumns())
        put(c, u'-' + c);
    for (const QString& c : copiedColumns())
        put(c, c);
    return QStringLiteral("INSERT INTO %1.kretrans (%2) SELECT %3 FROM %1.kretrans WHERE kretrans_id = %4;")
        .arg(DbName, names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")), QString::number(sourceId));
}

// The mirrors book each line back in the office its journal was booked in.
// A loan moved to another branch since then took its balances with it (the
// move carried them), so what the mirrors give back on the loan's own
// accounts in a branch it has left goes on to the office it lives in now:
// each branch's ledger keeps matching the loans it books. The loan's own
// accounts are those the books-agree check reads from its rows.
QStringList carriedToLoanOffice(const QString& loanAccount, const QStringList& journals, const KreCancelRequest& r)
{
    if (journals.isEmpty())
        return {};
    const QString loanOffice =
        GetSQLValue(QStringLiteral("SELECT kode_kantor AS hasil FROM %1.kredit WHERE no_rekening=%2").arg(DbName, QuotedStr(loanAccount)))
            .trimmed();
    const QString home = BranchOfOffice(loanOffice);
    auto setting = [](const char* key, const char* fallback) {
        return QStringLiteral("SELECT COALESCE((SELECT NULLIF(TRIM(`value`), '') FROM %1.parameter WHERE id = '%2'), '%3')")
            .arg(DbName, QString::fromLatin1(key), QString::fromLatin1(fallback));
    };
    QStringList own;
    for (const char* column : {"kode_perk_kredit", "kode_perk_bunga_yad", "kode_perk_pokok_administratif", "kode_perk_ayda",
                               "kode_perk_provisi", "kode_perk_adm_lainnya", "kode_perk_biaya_trans_accru", "kode_perk_premi",
                               "kode_perk_notariel"})
        own << QStringLiteral("SELECT i.%1 FROM %2.kre_integrasi i JOIN %2.kredit k ON k.kode_integrasi = i.kode_integrasi "
                              "WHERE k.no_rekening = %3")
                   .arg(QString::fromLatin1(column), DbName, QuotedStr(loanAccount));
    own << setting("KODE_PERK_AYDA_KENDARAAN", "10904") << setting("KODE_PERK_AYDA_TANAH_BANGUNAN", "10903")
        << setting("KODE_PERK_HUTANG_NOTARIS", "20113") << setting("KODE_PERK_BIAYA_PENANGANAN", "113990415");
    QStringList quoted;
    for (const QString& j : journals)
        quoted << QuotedStr(j);
    zdb::SqlQuery lines(MainConnection(),
                        StatementPrefix()
                            + QStringLiteral("SELECT m.kode_kantor, d.kode_perk, SUM(d.debet - d.kredit) AS jumlah, "
                                             "IFNULL(MAX(p.type_perk), '') AS type_perk FROM %1.transaksi_detail d "
                                             "JOIN %1.transaksi_master m ON m.trans_id = d.master_id "
                                             "LEFT JOIN %1.perkiraan p ON p.kode_perk = d.kode_perk "
                                             "WHERE m.trans_id IN (%2) AND d.kode_perk IN (%3) GROUP BY m.kode_kantor, d.kode_perk "
                                             "ORDER BY m.kode_kantor, d.kode_perk")
                                  .arg(DbName, quoted.join(QStringLiteral(", ")), own.join(QStringLiteral(" UNION "))));
    lines.openOrThrow();
    QMap<QString, std::vector<CarriedFigure>> left;  // office left -> what the mirrors give back there
    for (lines.first(); !lines.eof(); lines.next()) {
        const QString office = lines.text(QStringLiteral("kode_kantor")).trimmed();
        if (BranchOfOffice(office) == home)
            continue;
        // The original booked `jumlah` there; its mirror the opposite.
        left[office].push_back({lines.text(QStringLiteral("kode_perk")).trimmed(), Amount() - lines.amount(QStringLiteral("jumlah")),
                                lines.text(QStringLiteral("type_perk")).trimmed() == u"ADMINISTRATIF"});
    }
    QStringList script;
    int n = 0;
    for (auto it = left.cbegin(); it != left.cend(); ++it, ++n) {
        const OfficeTransfer t{it.key(), loanOffice, loanAccount,
                               QStringLiteral("Koreksi Pindah Kantor Kredit %1 dari %2 ke %3").arg(loanAccount, it.key(), loanOffice),
                               r.businessDate, r.userId, QStringLiteral("batal_pindah_%1").arg(n)};
        for (const QString& statement : OfficeTransferStatements(t, it.value()))
            script << statement + u';';
    }
    return script;
}

}  // namespace

rules::KreCancelFacts ReadKreCancelFacts(qint64 kretrans_id)
{
    const QString id = QString::number(kretrans_id);
    // The money collected on a written-off loan (a recovery or a payoff,
    // codes 900, 910 and 920) lowers the off-balance books by memorandum
    // lines that have no counter-line: the balance of its journal is that
    // of its other lines.
    const QString memorandumLine =
        QStringLiteral("t.kode_trans IN ('900', '910', '920') AND d.kode_perk IN (SELECT TRIM(i.kode_perk_pokok_administratif) FROM "
                       "%1.kredit k JOIN %1.kre_integrasi i ON i.kode_integrasi = k.kode_integrasi WHERE k.no_rekening = t.no_rekening "
                       "UNION SELECT TRIM(i.kode_perk_bunga_administratif) FROM %1.kredit k JOIN %1.kre_integrasi i ON "
                       "i.kode_integrasi = k.kode_integrasi WHERE k.no_rekening = t.no_rekening)")
            .arg(DbName);
    zdb::SqlQuery q(MainConnection(), StatementPrefix() +
        QStringLiteral("SELECT UPPER(TRIM(IFNULL(t.modul_id_source, ''))) AS modul, t.my_kode_trans, t.keterangan, t.tgl_trans, "
                       "(SELECT COUNT(*) FROM %1.provisi_history p WHERE p.no_rekening = t.no_rekening) AS provisi, "
                       "(SELECT COUNT(*) FROM %1.audit_trans a WHERE a.modul_id_source = 'KRE' AND a.trans_id = %2) AS batal, "
                       "(SELECT CONCAT(COUNT(*), '|', IFNULL(SUM(IF(%4, 0, d.debet)), 0) = IFNULL(SUM(IF(%4, 0, d.kredit)), 0)) FROM "
                       "%1.transaksi_detail d WHERE d.master_id IN (SELECT m.trans_id FROM %1.transaksi_master m WHERE "
                       "m.modul_id_source = 'KRE' AND m.trans_id_source = %2)) AS jurnal, "
                       "(SELECT COUNT(*) FROM %1.kretrans k WHERE k.my_kode_trans = '300' AND k.no_rekening = t.no_rekening "
                       "AND k.tgl_trans = t.tgl_trans AND k.angsuran_ke > t.angsuran_ke AND TRIM(IFNULL(k.modul_id_source, '')) = '' AND CAST(k.kretrans_id AS CHAR) NOT IN "
                       "(SELECT a.trans_id FROM %1.audit_trans a WHERE a.modul_id_source = 'KRE')) AS berikut "
                       "FROM %1.kretrans t WHERE t.kretrans_id = %3")
            .arg(DbName, QuotedStr(id), id, memorandumLine));
    q.openOrThrow();
    if (q.isEmpty())
        throw zdb::DbError(QStringLiteral("Maaf, Tidak ada data !"));
    rules::KreCancelFacts f;
    f.modul_id_source = q.text(QStringLiteral("modul"));
    f.my_kode_trans = q.integer(QStringLiteral("my_kode_trans"));
    f.keterangan = q.text(QStringLiteral("keterangan"));
    f.tgl_trans = q.date(QStringLiteral("tgl_trans"));
    f.feeHistory = q.integer(QStringLiteral("provisi"));
    f.cancelled = q.integer(QStringLiteral("batal")) > 0;
    const QString journal = q.text(QStringLiteral("jurnal"));
    f.journalLines = journal.section(u'|', 0, 0).toInt();
    f.journalBalanced = journal.section(u'|', 1, 1) == u"1";
    f.laterStanding = q.integer(QStringLiteral("berikut"));
    return f;
}

QStringList KreCancellationScript(const KreCancelRequest& r)
{
    const QString id = QString::number(r.kretrans_id);
    zdb::SqlQuery row(MainConnection(), StatementPrefix() +
        QStringLiteral("SELECT t.no_rekening, t.my_kode_trans, IFNULL(t.kode_trans, '') AS kode_trans, t.tgl_trans, "
                       "IFNULL(t.keterangan, '') AS keterangan, TRIM(IFNULL(t.no_rekening_tabungan, '')) AS no_rekening_tabungan, "
                       "TRIM(IFNULL(k.norek_tawab, '')) AS norek_tawab, IFNULL(t.flag_pelunasan, 0) AS flag_pelunasan, "
                       "TRIM(IFNULL(t.no_bss, '')) AS no_bss, t.pokok FROM %1.kretrans t LEFT JOIN %1.kredit k "
                       "ON k.no_rekening = t.no_rekening WHERE t.kretrans_id = %2")
            .arg(DbName, id));
    row.openOrThrow();
    if (row.isEmpty())
        throw zdb::DbError(QStringLiteral("Maaf, Tidak ada data !"));
    const QString loanAccount = row.text(QStringLiteral("no_rekening"));
    const int family = row.integer(QStringLiteral("my_kode_trans"));
    const QString keterangan = row.text(QStringLiteral("keterangan"));
    const QString payout = row.text(QStringLiteral("no_rekening_tabungan"));
    // A payoff (of a performing, a foreclosed or a written-off loan) also
    // settled the handling cost, marked its waiver paid and used the
    // collector's card: the cancellation takes those back with it.
    const bool payoff = (family == 300 || family == 700 || family == 900) && row.integer(QStringLiteral("flag_pelunasan")) == 1;
    const QStringList handling = payoff ? FirstColumn(QStringLiteral("SELECT krebiaya_id FROM %1.kre_biaya_pengurusan WHERE "
                                                                     "trans_id_source = %2 AND no_rekening = %3 ORDER BY krebiaya_id")
                                                          .arg(DbName, id, QuotedStr(loanAccount)))
                                        : QStringList();

    // Every child row the transaction generated, every savings leg and
    // every journal: each gets its mirror.
    const QStringList children = FirstColumn(QStringLiteral("SELECT kretrans_id FROM %1.kretrans WHERE modul_id_source = 'KRE' AND "
                                                       "trans_id_source = %2 ORDER BY kretrans_id")
                                            .arg(DbName, id));
    struct Leg {
        qint64 id = 0;
        QString account;
    };
    QList<Leg> legs;
    QMap<QString, Amount> credited;  // what the mirrors take back out of each savings account
    QStringList savingsAccounts;
    {
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT tabtrans_id, no_rekening, my_kode_trans, pokok FROM %1.tabtrans "
                                                               "WHERE modul_id_source = 'KRE' AND trans_id_source = %2 "
                                                               "ORDER BY tabtrans_id")
                                                    .arg(DbName, id));
        q.openOrThrow();
        for (q.first(); !q.eof(); q.next()) {
            const QString account = q.text(QStringLiteral("no_rekening"));
            legs << Leg{q.int64(QStringLiteral("tabtrans_id")), account};
            const Amount pokok = q.amount(QStringLiteral("pokok"));
            const QString kind = q.text(QStringLiteral("my_kode_trans")).trimmed();
            credited[account] = credited.value(account) + (kind == u"100" ? pokok : kind == u"200" ? Amount() - pokok : Amount());
            if (!savingsAccounts.contains(account))
                savingsAccounts << account;
        }
    }
    for (const QString& s : {row.text(QStringLiteral("norek_tawab")), payout})
        if (!s.isEmpty() && !savingsAccounts.contains(s))
            savingsAccounts << s;
    const QStringList journals = FirstColumn(QStringLiteral("SELECT trans_id FROM %1.transaksi_master WHERE modul_id_source = 'KRE' AND "
                                                       "trans_id_source = %2 ORDER BY trans_id")
                                            .arg(DbName, QuotedStr(id)));
    const QStringList ledger = FirstColumn(QStringLiteral("SELECT DISTINCT d.kode_perk FROM %1.transaksi_detail d JOIN %1.transaksi_master m "
                                                     "ON m.trans_id = d.master_id WHERE m.modul_id_source = 'KRE' AND "
                                                     "m.trans_id_source = %2")
                                          .arg(DbName, QuotedStr(id)));
    const QStringList release = family == 100 ? HeldDeductionRelease(r.kretrans_id, payout) : QStringList();

    // The identifiers are drawn now: a retry sends the same statements.
    const int wanted = 1 + int(children.size()) + int(legs.size()) + int(handling.size());
    QList<qint64> ids;
    for (int i = 0; i < wanted; ++i)
        ids << GetSQLValue(QStringLiteral("SELECT %1.get_next_id()").arg(DbName)).toLongLong();
    const qint64 mirrorId = ids.takeFirst();

    PostingLocks locks;
    locks.kredit(loanAccount);
    for (const QString& s : savingsAccounts)
        locks.tabung(s);
    locks.perkiraan(ledger);
    QStringList script = NewScript();
    script << locks.statements() << QStringLiteral("CALL %1.sp_KreKunciBatalTransaksi(%2);").arg(DbName, id) << release;
    // Money the mirrors take back out of a savings account must still be
    // there: a disbursement paid into savings and spent since stays.
    for (auto it = credited.cbegin(); it != credited.cend(); ++it)
        if (it.value() > Amount())
            script << QStringLiteral("CALL %1.sp_TabKunciSaldo(%2, %3, %4, 0);")
                          .arg(DbName, QuotedStr(it.key()), SqlDate(r.businessDate), it.value().toSql());
    // The cancellation mark: its unique key refuses a second cancellation of
    // the same transaction, also one made at the same moment elsewhere.
    script << QStringLiteral("INSERT INTO %1.audit_trans (trans_id, modul_id_source, tgl_batal, tgl_trans, kode_kantor, user_id, "
                             "keterangan, alasan, otorisasi, jam, ip_add) VALUES (%2, 'KRE', %3, %4, %5, %6, %7, %8, %9, "
                             "%1.get_jam(), %10);")
                  .arg(DbName, QuotedStr(id), SqlDate(r.businessDate), SqlDate(row.date(QStringLiteral("tgl_trans"))),
                       QuotedStr(r.kode_kantor), QuotedStr(r.userId), QuotedStr((QStringLiteral("Pembatalan ") + keterangan).left(300)),
                       QuotedStr(r.alasan), QuotedStr(r.otorisasi), QuotedStr(r.ip_add));
    const QSet<QString> present = kretransColumns();
    script << kretransMirror(present, r.kretrans_id, {mirrorId, r.kretrans_id}, r);
    for (const QString& child : children)
        script << kretransMirror(present, child.toLongLong(), {ids.takeFirst(), mirrorId}, r);
    script << QStringLiteral("DELETE FROM %1.kre_accru_kyd WHERE my_kode_trans = '100' AND trans_id_source = %2;").arg(DbName, QuotedStr(id))
           << QStringLiteral("DELETE FROM %1.asstrans WHERE my_kode_trans = '100' AND trans_id_source = %2;").arg(DbName, id)
           << QStringLiteral("DELETE FROM %1.notaris_trans WHERE my_kode_trans = '100' AND trans_id_source = %2;").arg(DbName, id);
    script << savings::MirrorJournalStatements(journals, QStringLiteral("KRE"), mirrorId, keterangan, r.businessDate, r.userId);
    // A restructured loan's deferred interest goes back with the last
    // disbursement that stood: the runner's job, as the disbursement queued
    // the deferral.
    if (family / 100 == 1)
        script << JobRowInsert(QStringLiteral("KRR"),
                               QStringLiteral("CALL %1.sp_posting_pyad_restruktur(\"KRR\", %2)").arg(DbName).arg(mirrorId));
    script << carriedToLoanOffice(loanAccount, journals, r);
    if (payoff) {
        // The handling-cost rows of the payoff get their mirrors (their
        // journal is the payoff's, mirrored above), so that the handling
        // cost is owed again as its ledger account says.
        for (const QString& h : handling)
            script << QStringLiteral("INSERT INTO %1.kre_biaya_pengurusan (krebiaya_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, "
                                     "kuitansi, pokok, keterangan, userid, kode_kantor, trans_id_source, jenis, kode_perk_biaya) SELECT "
                                     "%2, %3, no_rekening, my_kode_trans, kode_trans, kuitansi, -pokok, LEFT(CONCAT('Koreksi ', "
                                     "keterangan), 250), %4, kode_kantor, %5, jenis, kode_perk_biaya FROM %1.kre_biaya_pengurusan "
                                     "WHERE krebiaya_id = %6;")
                          .arg(DbName, QString::number(ids.takeLast()), SqlDate(r.businessDate), QuotedStr(r.userId),
                               QString::number(mirrorId), h);
        // The waiver may be used again; the collector's card is open again.
        for (const QString& schema : {DbLoanApp, DbLoanOrigination})
            script << QStringLiteral("UPDATE %1.waive_pelunasan SET flag_bayar = '0', trans_id_source = NULL WHERE no_rekening = %2 "
                                     "AND trans_id_source = %3;")
                          .arg(schema, QuotedStr(loanAccount), id);
        const QString card = row.text(QStringLiteral("no_bss"));
        if (!card.isEmpty())
            script << QStringLiteral("UPDATE %1.bss SET status_kartu = '3', nominal = 0, no_rekening = '', value_date = NULL, "
                                     "last_update = NOW() WHERE status_kartu = '5' AND no_rekening = %2 AND (kartu_number = %3 OR "
                                     "CONCAT(inisial, kartu_number) = %3);")
                          .arg(DbName, QuotedStr(loanAccount), QuotedStr(card));
    }
    // The foreclosed principal a payoff or a sale of the asset took (its own
    // row, 700 or 710; a gain or loss row below it carries nothing) is
    // carried again, or the asset could not be sold again.
    const QString kode = row.text(QStringLiteral("kode_trans")).trimmed();
    if (family == 700 && (payoff || kode == u"700" || kode == u"710"))
        script << QStringLiteral("UPDATE %1.kredit SET saldo_ayda_pokok = saldo_ayda_pokok + %2 WHERE no_rekening = %3;")
                      .arg(DbName, row.amount(QStringLiteral("pokok")).toSql(2), QuotedStr(loanAccount));
    const QString sandi = family == 100 ? QStringLiteral("06") : QStringLiteral("07");
    for (const Leg& leg : legs)
        script << savings::SavingsReversalStatement(
            leg.id, {ids.takeFirst(), mirrorId, QStringLiteral("KRE"), sandi, r.otorisasi, r.businessDate, r.ip_add});
    script << QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2);").arg(DbName, QuotedStr(loanAccount));
    // A cancelled payoff leaves the loan owing again: it is no longer paid off.
    if (family == 300)
        script << QStringLiteral("UPDATE %1.kredit SET tgl_lunas = NULL WHERE no_rekening = %2 AND saldo_akhir > 0;")
                      .arg(DbName, QuotedStr(loanAccount));
    else if (payoff)
        script << QStringLiteral("UPDATE %1.kredit SET tgl_lunas = NULL WHERE no_rekening = %2 AND (saldo_akhir_debius > 0 OR "
                                 "saldo_akhir_ayda_pokok > 0);")
                      .arg(DbName, QuotedStr(loanAccount));
    // A cancelled foreclosure (its settlement row, code 385) leaves a running
    // loan again: the mirrors put its principal back and take the asset off,
    // so the loan's foreclosure marks go too, or it could be neither taken
    // over again nor paid as a running loan.
    if (family == 300 && row.text(QStringLiteral("kode_trans")).trimmed() == u"385")
        script << QStringLiteral("UPDATE %1.kredit SET ayda = 0, tgl_ayda = NULL, saldo_ayda_pokok = 0, saldo_ayda_bunga = 0, status = 1 "
                                 "WHERE no_rekening = %2 AND saldo_akhir > 0 AND saldo_akhir_ayda_pokok = 0;")
                      .arg(DbName, QuotedStr(loanAccount));
    for (const QString& s : savingsAccounts)
        script << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(s));
    // A payment of a month already ended counted in the arrears snapshot of
    // that month and of each month end since: the runner takes each of them
    // again for the loan, as after a back-dated instalment (a month whose
    // snapshot was never taken has nothing to redo).
    if (family / 100 == 3)
        for (QDate end = rules::MonthEnd(row.date(QStringLiteral("tgl_trans"))); end < r.businessDate;
             end = rules::MonthEnd(end.addDays(1)))
            script << JobRowInsert(QStringLiteral("KRE"),
                                   QStringLiteral("CALL sp_ppapwd_kredit_rekening(%1,%2)")
                                       .arg(QuotedStr(end.toString(QStringLiteral("yyyy-MM-dd"))), QuotedStr(loanAccount)),
                                   loanAccount);
    return script;
}

}  // namespace loan
