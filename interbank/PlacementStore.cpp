/*
 * Prepares a placement movement and assembles its save as one list of SQL statements.
 * LookupPostingSetup gathers the accounts and branches that the posting rules need; the rows and
 * journals those rules yield can be tested with CheckJournalAccounts and are then handed to
 * PlacementScript. Identifiers and a newly taken receipt number live in session variables, so the
 * script's statements must run in order on one connection. ReceiptShapeOf and ProposeReceipt
 * supply the number shown beforehand, and FindSavedMainRow finds the written row again after the
 * save.
 */
#include "interbank/PlacementStore.h"

#include "core/DateUtils.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/QueueRows.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

#include <QSet>
#include <algorithm>

namespace interbank {

using namespace rules;

namespace {

QString text(const QString& value) { return QuotedStr(value); }

// A blank office gives an empty branch without a lookup.
QString branchOf(const QString& office) { return office.trimmed().isEmpty() ? QString() : GetBranchOfOffice(office).trimmed(); }

// Splices r.id, kuitansi and trans_id_source in as SQL, not as text: they name session variables
// or are already quoted. A caller passing a plain receipt number has to quote it first.
QString rowInsert(const AbatransRow& r, const QString& kuitansi)
{
    // The pocket picks the column that receives r.pokok, so the same amount field can land in
    // different columns of abatrans.
    const QString pocket = PocketColumn(r.pocket);
    // The 23 values below follow this column list by position, so a column added here needs its
    // value at the same place. They are joined with + after arg, which keeps percent signs in a
    // description from being read as placeholders.
    return QStringLiteral("INSERT INTO %1.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, tob, %2, adm, "
                          "keterangan, modul_id_source, trans_id_source, verifikasi, userid, kode_trans, kode_perk_ob, kode_kantor, "
                          "jam, ip_add, no_rekening_vs, bunga_trans, pajak_trans, adm_trans, bunga_pad) VALUES (")
               .arg(DbName, pocket)
        + QStringList{r.id,
                      SqlDate(r.tgl_trans),
                      text(r.no_rekening),
                      text(QString::number(r.my_kode_trans)),
                      kuitansi,
                      text(r.tob),
                      r.pokok.toSql(2),
                      r.adm.toSql(2),
                      text(r.keterangan),
                      text(r.modul_id_source),
                      r.trans_id_source.isEmpty() ? QStringLiteral("NULL") : r.trans_id_source,
                      text(r.verifikasi),
                      text(r.userid),
                      text(r.kode_trans),
                      text(r.kode_perk_ob),
                      text(r.kode_kantor),
                      r.jam.isEmpty() ? QStringLiteral("NULL") : text(r.jam),
                      text(r.ip_add),
                      text(r.no_rekening_vs),
                      r.bunga_trans.toSql(2),
                      r.pajak_trans.toSql(2),
                      QStringLiteral("0"),
                      QStringLiteral("0")}
              .join(QStringLiteral(", "))
        + QStringLiteral(");");
}

// Gives one master row and, if the journal has lines, one INSERT for all its detail rows. The
// details point to the master through j.id, so that variable must be set before these statements
// run.
QStringList journalInserts(const JournalRow& j, const PlacementPosting& p, const QString& kuitansi)
{
    QStringList out;
    // j.source is an SQL expression and is cast to text for the column. The time of entry comes
    // from the server's functions, not from the workstation's clock.
    out << QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                          "trans_id_source, userid, kode_kantor, waktu) VALUES (%2, 'ABA', %3, %4, %5, 'ABA', CAST(%6 AS CHAR), "
                          "%7, %8, CONCAT(%9.get_tgl(), ' ', %9.get_jam()));")
               .arg(DbName, j.id, kuitansi, SqlDate(p.tgl_trans), text(j.uraian), j.source, text(p.userid), text(j.kode_kantor),
                    DbAcc);
    QStringList lines;
    // Each line takes its own identifier straight from get_next_id(), since nothing refers to a
    // detail row later; only the master's needs a variable.
    for (const ledger::rules::JournalLine& l : j.lines)
        lines << QStringLiteral("(%1.get_next_id(), %2, %3, %4, %5, %6, %7)")
                     .arg(DbName, j.id, text(l.kode_perk), l.debet.toSql(2), l.kredit.toSql(2), text(j.uraian),
                          text(j.kode_kantor));
    // A journal without lines adds just its master row, as an INSERT with an empty VALUES list
    // would fail.
    if (!lines.isEmpty())
        out << QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, "
                              "kode_kantor_detail) VALUES ")
                       .arg(DbName)
                + lines.join(QStringLiteral(", ")) + u';';
    return out;
}

}  // namespace

// The second argument is left unnamed and plays no part, so both legs of a branch reach the same
// key and the same default. Trimming keeps a padded branch code from forming a different key.
QString InterOfficeAccount(const QString& branch, const QString&)
{
    return GetParam(QStringLiteral("KODE_PERK_AKA_") + branch.trimmed(), rules::AkaPasiva).trimmed();
}

// Reads the placement, the optional target and the branches around them into one setup. Codes are
// trimmed throughout, so later comparisons do not stumble over padding.
PostingSetup LookupPostingSetup(const QString& no_rekening, const QString& no_rekening_tujuan, const QString& bookingOffice)
{
    PostingSetup s;
    // The LEFT JOIN keeps a placement whose integration code has no row in aba_integrasi. Its
    // three accounts then come back as empty strings instead of the placement being reported as
    // missing.
    zdb::SqlQuery a(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT a.jenis, a.kode_perk, a.kode_kantor, IFNULL(i.perk_administrasi, '') "
                                                           "AS perk_administrasi, IFNULL(i.perk_pend_bunga, '') AS perk_pend_bunga, "
                                                           "IFNULL(i.perk_pajak, '') AS perk_pajak FROM %1.aba a LEFT JOIN "
                                                           "%1.aba_integrasi i ON i.kode_aba = a.kode_integrasi "
                                                           "WHERE a.no_rekening = :rek")
                                                .arg(DbName));
    a.bindValue(QStringLiteral(":rek"), no_rekening.trimmed());
    a.openOrThrow();
    if (a.isEmpty())
        throw zdb::DbError(QStringLiteral("No Rekening tersebut tidak ada"));
    s.jenis = a.text(QStringLiteral("jenis")).trimmed();
    s.perkPokok = a.text(QStringLiteral("kode_perk")).trimmed();
    s.accountOffice = a.text(QStringLiteral("kode_kantor")).trimmed();
    s.perkAdministrasi = a.text(QStringLiteral("perk_administrasi")).trimmed();
    s.perkPendBunga = a.text(QStringLiteral("perk_pend_bunga")).trimmed();
    s.perkPajak = a.text(QStringLiteral("perk_pajak")).trimmed();
    // Without a target the fields for its kind, account, office and branch stay empty. A target
    // that was given but does not exist is refused with the same message as a missing source.
    if (!no_rekening_tujuan.trimmed().isEmpty()) {
        zdb::SqlQuery t(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT jenis, kode_perk, kode_kantor FROM %1.aba WHERE no_rekening = :rek")
                                                    .arg(DbName));
        t.bindValue(QStringLiteral(":rek"), no_rekening_tujuan.trimmed());
        t.openOrThrow();
        if (t.isEmpty())
            throw zdb::DbError(QStringLiteral("No Rekening tersebut tidak ada"));
        s.jenisTujuan = t.text(QStringLiteral("jenis")).trimmed();
        s.perkPokokTujuan = t.text(QStringLiteral("kode_perk")).trimmed();
        s.targetOffice = t.text(QStringLiteral("kode_kantor")).trimmed();
        s.targetBranch = branchOf(s.targetOffice);
    }
    // Three branches are kept apart: that of the booking office, that of the placement's office
    // and the head office's.
    s.userBranch = branchOf(bookingOffice);
    s.accountBranch = branchOf(s.accountOffice);
    s.headOfficeBranch = GetHeadOfficeBranch().trimmed();
    s.rab = GetParam(QStringLiteral("KODE_PERK_RAB_TABUNGAN"), QStringLiteral("2130503")).trimmed();
    return s;
}

// Tests all journals with one query and reports the first unsuitable account in the order the
// lines name them. An account missing from the chart and one that is not of type D get the same
// message, because neither comes back from the query.
std::optional<QString> CheckJournalAccounts(const PlacementRows& rows)
{
    QStringList accounts;
    // Collects each account once; a list and not a set, because the order decides which one is
    // reported.
    for (const JournalRow& j : rows.journals)
        for (const auto& l : j.lines)
            if (!accounts.contains(l.kode_perk))
                accounts << l.kode_perk;
    // Nothing to post means nothing to refuse, and IN () with an empty list would be a syntax
    // error.
    if (accounts.isEmpty())
        return std::nullopt;
    QStringList quoted;
    for (const QString& k : accounts)
        quoted << QuotedStr(k);
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT kode_perk FROM %1.perkiraan WHERE TRIM(g_or_d) = 'D' AND kode_perk IN (%2)")
                                                .arg(DbName, quoted.join(u',')));
    q.openOrThrow();
    QSet<QString> detail;
    for (q.first(); !q.eof(); q.next())
        detail.insert(q.text(QStringLiteral("kode_perk")).trimmed());
    // The chart's codes were trimmed when read, while those of the journals are compared just as
    // they stand.
    for (const QString& k : accounts)
        if (!detail.contains(k))
            return QStringLiteral("Kode Perkiraan ") + k
                + QStringLiteral(" tidak ada atau berada di Level General, Transaksi tidak dapat dilanjutkan !");
    return std::nullopt;
}

// Tokens for date and office are expanded first and the running field is sought in the result, so
// the prefix and suffix are already final text.
ReceiptShape ReceiptShapeOf(const QDate& date, const QString& office)
{
    QString numberTemplate = GetParam(QStringLiteral("APP_TEMPLATE_NO_KUITANSI_ABA"), QString());
    if (IsBlank(numberTemplate))
        numberTemplate = QStringLiteral("###.[999999]");
    const QString expanded = ExpandTemplateTokens(numberTemplate, date, office, QString());
    const RunningField field = FindRunningField(expanded);
    ReceiptShape s;
    // The whole text becomes the prefix and the width stays 0, which is how running() tells a
    // fixed number from a counted one.
    if (!field.exists()) {
        s.prefix = expanded;
        return s;
    }
    s.prefix = field.prefix;
    s.suffix = field.suffix;
    s.width = field.width;
    return s;
}

// A fixed template is returned as it is, without asking the server. Otherwise the fourth argument
// 0 asks for a preview; PlacementScript passes 1 to take the number. Another save can come in
// between, so the number finally written may differ from the one proposed.
QString ProposeReceipt(const ReceiptShape& shape)
{
    if (!shape.running())
        return shape.prefix;
    // The number comes back in a session variable of the main connection.
    RunSQLNoLog(QStringLiteral("CALL %1.sp_ABAAmbilKuitansi(%2, %3, %4, 0, @zentara_kuitansi_aba)")
                    .arg(DbName, QuotedStr(shape.prefix), QuotedStr(shape.suffix), QString::number(shape.width)));
    return GetSQLValue(QStringLiteral("SELECT @zentara_kuitansi_aba"));
}

// Builds the statements without running them. Locks and balance checks come before the first
// insert, and the balances are recomputed after the last one, so that they include the new rows.
QStringList PlacementScript(const PlacementPosting& p, const PlacementRows& rows, const PlacementExtras& x)
{
    QStringList script = NewScript();
    // The placements first, in key order, so that two saves on the same two
    // placements queue instead of deadlocking; the money leaving the source
    // is checked against its balance on the server, under the lock.
    const QString source = p.no_rekening.trimmed();
    // A target counts only for a transfer. With other codes a value left in no_rekening_tujuan is
    // ignored and not locked.
    const QString target = p.kode_trans.trimmed() == KodePemindahbukuan ? p.no_rekening_tujuan.trimmed() : QString();
    // A transfer onto the same account is locked once, not twice.
    QStringList locked{source};
    if (!target.isEmpty() && target != source)
        locked << target;
    // A transfer from 002 to 001 and one from 001 to 002 both lock 001 first, so the second save
    // waits for the first.
    std::sort(locked.begin(), locked.end());
    // The amount goes with the source alone, and only if the code takes money from it. When 500
    // leaves 002 for 001, the calls are 001 with 0 and then 002 with 500; a target is never
    // checked for funds.
    for (const QString& account : locked)
        script << QStringLiteral("CALL %1.sp_ABAKunciSaldo(%2, %3);")
                      .arg(DbName, text(account),
                           account == source && TakesFromPlacement(p.kode_trans) ? p.total.toSql(2) : QStringLiteral("0"));
    // Money placed out of a cash account leaves it at the booking office
    // (the journal that credits it is that office's): checked under the
    // account's lock, so two placements out of one till cannot both pass.
    if (p.kode_trans.trimmed() == KodePenempatan && p.verified && !p.kode_perk_ob.trimmed().isEmpty())
        script << QStringLiteral("CALL %1.sp_KasKantorKeluar(%2, %3, %4);")
                      .arg(DbName, text(p.kode_perk_ob.trimmed()), text(p.kode_kantor.trimmed()), p.total.toSql(2));
    // From here on kuitansi is an SQL expression, either the quoted text as typed or the variable
    // filled by the call. Rows and journals receive the same expression and so carry the same
    // number.
    QString kuitansi = text(p.kuitansi);
    if (x.takeReceipt) {
        script << QStringLiteral("CALL %1.sp_ABAAmbilKuitansi(%2, %3, %4, 1, @zentara_kuitansi_aba);")
                      .arg(DbName, text(x.takeReceipt->prefix), text(x.takeReceipt->suffix),
                           QString::number(x.takeReceipt->width));
        kuitansi = QStringLiteral("@zentara_kuitansi_aba");
    }
    // The identifiers, taken inside this transaction.
    QStringList ids;
    // All identifiers are assigned in one SET before the first insert, so a row or journal can
    // refer to the identifier of another wherever it stands in the list. At least one row or
    // journal is needed, since SET with nothing after it is not valid SQL.
    for (const AbatransRow& r : rows.rows)
        ids << r.id + QStringLiteral(" = ") + DbName + QStringLiteral(".get_next_id()");
    for (const JournalRow& j : rows.journals)
        ids << j.id + QStringLiteral(" = ") + DbName + QStringLiteral(".get_next_id()");
    script << QStringLiteral("SET ") + ids.join(QStringLiteral(", ")) + u';';
    for (const AbatransRow& r : rows.rows)
        script << rowInsert(r, kuitansi);
    for (const JournalRow& j : rows.journals)
        script << journalInserts(j, p, kuitansi);
    // Sits among the other statements of the save, so the notice is stored together with the
    // movement it reports.
    if (!x.noticeRecipients.trimmed().isEmpty())
        script << NoticeRowInsert(x.noticeSubject, x.noticeBody, x.noticeRecipients);
    // The source is recomputed even if no row names it; further accounts follow in the order the
    // rows bring them, each once.
    QStringList balances{source};
    for (const AbatransRow& r : rows.rows)
        if (!balances.contains(r.no_rekening))
            balances << r.no_rekening;
    for (const QString& account : balances)
        script << QStringLiteral("CALL %1.sp_ABASetSaldoAkhir(%2);").arg(DbName, text(account));
    return script;
}

// The key is not known to the caller, because the identifier was assigned on the server. p must
// still hold the user, date and time that were saved, as a refreshed jam would match nothing.
std::optional<SavedMainRow> FindSavedMainRow(const PlacementPosting& p)
{
    // The empty modul_id_source leaves out rows that name a source module. Should several rows
    // match, the highest identifier, the latest one, is taken.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT abatrans_id, kuitansi FROM %1.abatrans WHERE no_rekening = :rek "
                                                           "AND kode_trans = :kode AND userid = :user AND tgl_trans = :tgl "
                                                           "AND jam = :jam AND modul_id_source = '' "
                                                           "ORDER BY abatrans_id DESC LIMIT 1")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":rek"), p.no_rekening.trimmed());
    q.bindValue(QStringLiteral(":kode"), p.kode_trans.trimmed());
    q.bindValue(QStringLiteral(":user"), p.userid);
    q.bindValue(QStringLiteral(":tgl"), p.tgl_trans);
    q.bindValue(QStringLiteral(":jam"), p.jam);
    q.openOrThrow();
    if (q.isEmpty())
        return std::nullopt;
    return SavedMainRow{q.int64(QStringLiteral("abatrans_id")), q.text(QStringLiteral("kuitansi"))};
}

// Calls the same procedure that ends PlacementScript, for use outside a save. The result has to be
// looked at, since a refusal is reported by the return value.
bool RecalcPlacementBalance(const QString& no_rekening)
{
    return RunSQL(QStringLiteral("CALL %1.sp_ABASetSaldoAkhir(%2)").arg(DbName, QuotedStr(no_rekening.trimmed())));
}

}  // namespace interbank
