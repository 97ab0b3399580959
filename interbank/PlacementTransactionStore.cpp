/*
 * Deletes, reposts and cancels a stored placement transaction together with its journals and, for
 * a transfer, the receiving leg. Each operation runs inside InOneTransaction: it reads the row,
 * locks the accounts, refuses what does not qualify, writes, then recalculates balances. Legs and
 * journals hang on their transaction by modul_id_source 'ABA' and trans_id_source, which holds its
 * abatrans_id as text. An empty result means success and any other text is the refusal or database
 * error, while a failed read throws.
 */
#include "interbank/PlacementTransactionStore.h"

#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "interbank/InterbankTransaction.h"
#include "interbank/PlacementStore.h"
#include "interbank/rules/PlacementPosting.h"
#include "platform/db/SqlQuery.h"

#include <algorithm>

namespace interbank {

using namespace rules;

namespace {

const QString kCancelled = QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat dibatalkan lagi..!");

// A snapshot of one abatrans row, with pokok as the sum of the three pocket columns.
struct StoredRow {
    qint64 id = 0;
    QDate tgl_trans;
    QString no_rekening, kode_trans, modul_id_source, tob, kuitansi, keterangan, userid, kode_perk_ob, kode_kantor, no_rekening_vs, jam,
        verifikasi, ip_add;
    // The hundreds of my_kode_trans: 412 gives 4. A repost refuses 4 and 5.
    int family = 0;
    Amount pokok, adm, bunga_trans, pajak_trans;
};

// Returns nullopt when the id does not exist. The read comes before any lock because the account
// numbers to lock are taken from it.
std::optional<StoredRow> readRow(zdb::SqlConnection& c, qint64 id)
{
    Stmt q(c, QStringLiteral("SELECT *, giro_pokok + tab_pokok + dep_pokok AS pokok, FLOOR(my_kode_trans / 100) AS family "
                             "FROM %1.abatrans WHERE abatrans_id = :id"));
    q.bindValue(QStringLiteral(":id"), id);
    q.openOrThrow();
    if (q.isEmpty())
        return std::nullopt;
    StoredRow r;
    r.id = id;
    r.tgl_trans = q.date(QStringLiteral("tgl_trans"));
    // Ties each text field to its column, so a new text column needs a member and a pair here.
    // Trimming makes a source of blanks count as empty in the isEmpty() tests that tell a
    // transaction from a leg.
    for (auto [field, name] : {std::pair{&r.no_rekening, "no_rekening"}, {&r.kode_trans, "kode_trans"}, {&r.modul_id_source, "modul_id_source"},
                               {&r.tob, "tob"}, {&r.kuitansi, "kuitansi"}, {&r.keterangan, "keterangan"}, {&r.userid, "userid"},
                               {&r.kode_perk_ob, "kode_perk_ob"}, {&r.kode_kantor, "kode_kantor"}, {&r.no_rekening_vs, "no_rekening_vs"},
                               {&r.jam, "jam"}, {&r.verifikasi, "verifikasi"}, {&r.ip_add, "ip_add"}})
        *field = q.text(QString::fromLatin1(name)).trimmed();
    r.family = q.integer(QStringLiteral("family"));
    r.pokok = q.amount(QStringLiteral("pokok"));
    r.adm = q.amount(QStringLiteral("adm"));
    r.bunga_trans = q.amount(QStringLiteral("bunga_trans"));
    r.pajak_trans = q.amount(QStringLiteral("pajak_trans"));
    return r;
}

// The placements a change touches, locked in key order (as a posting locks
// them), so that a teller's save on them waits and a change waits for it.
void lockPlacements(zdb::SqlConnection& c, QStringList accounts)
{
    accounts.removeAll(QString());
    accounts.removeDuplicates();
    std::sort(accounts.begin(), accounts.end());
    // One statement per account keeps the locks in sorted order. With transfers from 001 to 002
    // and from 002 to 001 at once, both take 001 first, so neither holds what the other waits for.
    // The locks last until the transaction ends.
    for (const QString& a : accounts) {
        Stmt q(c, QStringLiteral("SELECT no_rekening FROM %1.aba WHERE no_rekening = :rek FOR UPDATE"));
        q.bindValue(QStringLiteral(":rek"), a);
        q.openOrThrow();
    }
}

// The mark is the audit_trans row that CancelPlacementTransaction writes. COUNT gives one row in
// every case, so no test for an empty result is needed.
bool cancelledOn(zdb::SqlConnection& c, qint64 id)
{
    Stmt q(c, QStringLiteral("SELECT COUNT(*) AS n FROM %1.audit_trans WHERE modul_id_source = 'ABA' AND trans_id = :id"));
    q.bindValue(QStringLiteral(":id"), QString::number(id));
    q.openOrThrow();
    return q.integer(QStringLiteral("n")) > 0;
}

// Called as the last step, so its empty string on success becomes the result of the whole
// operation. The first account that fails stops the loop and its error is returned instead.
QString recalc(zdb::SqlConnection& c, const QStringList& accounts)
{
    for (const QString& a : accounts) {
        if (a.isEmpty())
            continue;
        Stmt q(c, QStringLiteral("CALL %1.sp_ABASetSaldoAkhir(:rek)"));
        q.bindValue(QStringLiteral(":rek"), a);
        if (!q.exec())
            return q.errorText();
    }
    return QString();
}

// The accounts of the receiving legs of a row (a transfer's target).
QStringList legAccounts(zdb::SqlConnection& c, qint64 id)
{
    // A plain transaction has no such rows and gives an empty list. Once a transaction is
    // cancelled its mirror rows carry the same source, so its own account turns up here too.
    Stmt q(c, QStringLiteral("SELECT DISTINCT no_rekening FROM %1.abatrans WHERE modul_id_source = 'ABA' AND trans_id_source = :id"));
    q.bindValue(QStringLiteral(":id"), QString::number(id));
    q.openOrThrow();
    QStringList out;
    for (int i = 0; i < q.rowCount(); ++i)
        out << q.value(i, 0).toString().trimmed();
    return out;
}

}  // namespace

// Asks on the main connection, which must exist. Another user may cancel right after the answer,
// so delete and repost test again within their own transaction.
bool PlacementTransactionCancelled(qint64 abatrans_id)
{
    return cancelledOn(*MainConnection(), abatrans_id);
}

QString DeletePlacementTransaction(qint64 id)
{
    return InOneTransaction([&](zdb::SqlConnection& c) -> QString {
        const auto row = readRow(c, id);
        if (!row)
            return QStringLiteral("Maaf, Tidak ada data !");
        // Read before the deletes, because afterwards the legs are gone while the accounts they
        // were booked on still need a new balance.
        QStringList accounts = legAccounts(c, id);
        accounts << row->no_rekening;
        lockPlacements(c, accounts);
        if (cancelledOn(c, id))
            return QStringLiteral("Maaf, Harap hapus audit_trans terlebih dahulu..!");
        // A receiving leg has a source and is refused here; it goes only with its parent, so that
        // the two sides of a transfer are not split.
        if (!row->modul_id_source.isEmpty())
            return QStringLiteral("Maaf, Transaksi ini berasal dari modul lain !");
        const QString idText = QString::number(id);
        // The journals of the row and of its receiving leg (the delete
        // trigger of a journal takes its lines), then the rows.
        Stmt journals(c, QStringLiteral("DELETE FROM %1.transaksi_master WHERE modul_id_source = 'ABA' AND (trans_id_source = :id OR "
                                        "trans_id_source IN (SELECT CAST(abatrans_id AS CHAR) FROM %1.abatrans WHERE modul_id_source = 'ABA' "
                                        "AND trans_id_source = :id2))"));
        // The sub-select finds the legs in abatrans, so the journals have to go before the rows.
        // With transaction 500 and leg 501, the journals with source 500 and 501 are deleted.
        journals.bindValue(QStringLiteral(":id"), idText);
        journals.bindValue(QStringLiteral(":id2"), idText);
        if (!journals.exec())
            return journals.errorText();
        Stmt rows(c, QStringLiteral("DELETE FROM %1.abatrans WHERE abatrans_id = :id OR (modul_id_source = 'ABA' AND trans_id_source = :idt)"));
        rows.bindValue(QStringLiteral(":id"), id);
        rows.bindValue(QStringLiteral(":idt"), idText);
        if (!rows.exec())
            return rows.errorText();
        return recalc(c, accounts);
    });
}

// Rebuilds the journals from the stored row through BuildPlacementRows and puts them in place of
// the old ones; the row itself is not changed. The rules that can refuse are tested before the
// first delete.
QString RepostPlacementTransaction(qint64 id)
{
    return InOneTransaction([&](zdb::SqlConnection& c) -> QString {
        auto row = readRow(c, id);
        if (!row)
            return QStringLiteral("Maaf, Tidak ada data !");
        lockPlacements(c, {row->no_rekening, row->no_rekening_vs});
        if (cancelledOn(c, id))
            return kCancelled;
        if (!row->modul_id_source.isEmpty())
            return QStringLiteral("Maaf, Transaksi ini merupakan transaksi antar rekening,\r\nHarap reposting data dari transaksi Induk !");
        // Accruals and their reversals have their own run.
        if (row->family == 4 || row->family == 5)
            return QStringLiteral("Maaf, Transaksi Accrual ABA tidak dapat di-reposting dari menu ini...!");
        // A fee is kept as a row of its own with this code. The flag decides which amounts go to
        // the builder and which of its journals are kept.
        const bool feeRow = row->kode_trans == KodeAdministrasi;
        PlacementPosting p;
        p.kode_trans = feeRow ? KodeAdministrasi : row->kode_trans;
        p.tob = row->tob;
        p.no_rekening = row->no_rekening;
        p.no_rekening_tujuan = row->kode_trans == KodePemindahbukuan ? row->no_rekening_vs : QString();
        p.tgl_trans = row->tgl_trans;
        p.jam = row->jam;
        p.kuitansi = row->kuitansi;
        // A fee row stored as "Adm Giro Maret" gives "Giro Maret"; a text without that prefix is
        // passed on whole.
        p.keterangan = feeRow && row->keterangan.startsWith(QStringLiteral("Adm ")) ? row->keterangan.mid(4) : row->keterangan;
        p.total = row->pokok;
        p.adm = feeRow ? row->adm : Amount();
        // Interest of 100,000 with tax of 20,000 on the row is passed on as such. When bunga_trans
        // is zero and pokok is 80,000, interest becomes 80,000 and tax zero, whatever pajak_trans
        // holds.
        if (row->kode_trans == KodeBunga) {
            // Rows booked before the interest and its tax were kept on the
            // row carry the net interest only.
            p.bunga = row->bunga_trans.isZero() ? row->pokok : row->bunga_trans;
            p.pajak = row->bunga_trans.isZero() ? Amount() : row->pajak_trans;
        }
        p.kode_perk_ob = row->kode_perk_ob;
        p.verified = true;
        p.userid = row->userid;
        p.kode_kantor = row->kode_kantor;
        const PostingSetup setup = LookupPostingSetup(p.no_rekening, p.no_rekening_tujuan, row->kode_kantor);
        PlacementBuild build = BuildPlacementRows(p, setup, [](const QString& b, const QString& d) { return interbank::InterOfficeAccount(b, d); });
        if (build.refusal)
            return *build.refusal;
        std::vector<JournalRow> journals;
        // The builder can give principal and fee journals, but a repost covers one row. For a fee
        // row only the Fee journals pass, for any other row all but those, so a fee is not booked
        // again with its principal.
        for (const JournalRow& j : build.rows.journals)
            if ((j.kind == JournalKind::Fee) == feeRow)
                journals.push_back(j);
        if (journals.empty())
            return QStringLiteral("Maaf, Kode Transaksi ") + row->kode_trans + QStringLiteral(" tidak mempunyai jurnal...!");
        PlacementRows only;
        only.journals = journals;
        if (const auto refusal = CheckJournalAccounts(only))
            return *refusal;
        // From here on only database errors end the work early. The old journals go first, or the
        // new set would stand beside them under the same source.
        Stmt old(c, QStringLiteral("DELETE FROM %1.transaksi_master WHERE modul_id_source = 'ABA' AND trans_id_source = :id"));
        old.bindValue(QStringLiteral(":id"), QString::number(id));
        if (!old.exec())
            return old.errorText();
        // A transfer saved unverified has no receiving leg (the entry writes
        // it only with the journals): the journal rebuilt here moves the
        // money into the target's ledger account, so the target's row comes
        // with it, or the target's balance and its ledger would part.
        QStringList balances{row->no_rekening};
        // An existing leg is left alone, so a second repost does not credit the target twice. The
        // target then needs no new balance, since none of its rows changed.
        if (row->kode_trans == KodePemindahbukuan && !feeRow && legAccounts(c, id).isEmpty()) {
            // The transaction's own row is already stored, so only built rows marked as legs by
            // the source 'ABA' are inserted.
            for (const AbatransRow& t : build.rows.rows) {
                if (t.modul_id_source != u"ABA")
                    continue;
                Stmt leg(c, QStringLiteral("INSERT INTO %1.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, tob, ")
                                + PocketColumn(t.pocket)
                                + QStringLiteral(", adm, keterangan, modul_id_source, trans_id_source, verifikasi, userid, kode_trans, "
                                                 "kode_perk_ob, kode_kantor, jam, ip_add, no_rekening_vs, bunga_trans, pajak_trans, adm_trans, "
                                                 "bunga_pad) VALUES (%1.get_next_id(), :tgl, :rek, :my, :kw, :tob, :pokok, :adm, :ket, 'ABA', "
                                                 ":src, :v, :user, :kode, :ob, :kantor, :jam, :ip, :vs, 0, 0, 0, 0)"));
                leg.bindValue(QStringLiteral(":tgl"), row->tgl_trans);
                leg.bindValue(QStringLiteral(":rek"), t.no_rekening.trimmed());
                leg.bindValue(QStringLiteral(":my"), QString::number(t.my_kode_trans));
                leg.bindValue(QStringLiteral(":kw"), row->kuitansi);
                leg.bindValue(QStringLiteral(":tob"), t.tob);
                leg.bindValue(QStringLiteral(":pokok"), t.pokok.toSql(2));
                leg.bindValue(QStringLiteral(":adm"), t.adm.toSql(2));
                leg.bindValue(QStringLiteral(":ket"), t.keterangan);
                leg.bindValue(QStringLiteral(":src"), QString::number(id));
                leg.bindValue(QStringLiteral(":v"), row->verifikasi);
                leg.bindValue(QStringLiteral(":user"), row->userid);
                leg.bindValue(QStringLiteral(":kode"), t.kode_trans);
                leg.bindValue(QStringLiteral(":ob"), t.kode_perk_ob);
                leg.bindValue(QStringLiteral(":kantor"), row->kode_kantor);
                leg.bindValue(QStringLiteral(":jam"), row->jam.isEmpty() ? QVariant() : QVariant(row->jam));
                leg.bindValue(QStringLiteral(":ip"), row->ip_add);
                // The leg points back: for a transfer from A to B it has no_rekening B and
                // no_rekening_vs A.
                leg.bindValue(QStringLiteral(":vs"), row->no_rekening);
                if (!leg.exec())
                    return leg.errorText();
                balances << t.no_rekening.trimmed();
            }
        }
        for (const JournalRow& j : journals) {
            // The session variable holds the journal's id for the master and its lines, so these
            // statements must all run on the same connection. Each round overwrites it.
            Stmt id_(c, QStringLiteral("SET @aba_repost = %1.get_next_id()"));
            if (!id_.exec())
                return id_.errorText();
            Stmt master(c, QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                                          "trans_id_source, userid, kode_kantor, waktu) VALUES (@aba_repost, 'ABA', :bukti, :tgl, :uraian, "
                                          "'ABA', :id, :user, :kantor, CONCAT(%1.get_tgl(), ' ', %1.get_jam()))"));
            master.bindValue(QStringLiteral(":bukti"), row->kuitansi);
            master.bindValue(QStringLiteral(":tgl"), row->tgl_trans);
            master.bindValue(QStringLiteral(":uraian"), j.uraian);
            master.bindValue(QStringLiteral(":id"), QString::number(id));
            master.bindValue(QStringLiteral(":user"), row->userid);
            master.bindValue(QStringLiteral(":kantor"), j.kode_kantor);
            if (!master.exec())
                return master.errorText();
            for (const auto& l : j.lines) {
                Stmt line(c, QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, "
                                            "kode_kantor_detail) VALUES (%1.get_next_id(), @aba_repost, :perk, :d, :k, :ket, :kantor)"));
                line.bindValue(QStringLiteral(":perk"), l.kode_perk);
                line.bindValue(QStringLiteral(":d"), l.debet.toSql(2));
                line.bindValue(QStringLiteral(":k"), l.kredit.toSql(2));
                line.bindValue(QStringLiteral(":ket"), j.uraian);
                line.bindValue(QStringLiteral(":kantor"), j.kode_kantor);
                if (!line.exec())
                    return line.errorText();
            }
        }
        return recalc(c, balances);
    });
}

// Deletes nothing: the transaction is marked in audit_trans, then negated rows and swapped
// journals dated SystemDate offset it, so the original stays on its own date.
QString CancelPlacementTransaction(const PlacementCancellation& x)
{
    return InOneTransaction([&](zdb::SqlConnection& c) -> QString {
        const auto row = readRow(c, x.abatrans_id);
        if (!row)
            return QStringLiteral("Maaf, Tidak ada data !");
        const QString idText = QString::number(x.abatrans_id);
        QStringList accounts = legAccounts(c, x.abatrans_id);
        accounts << row->no_rekening;
        lockPlacements(c, accounts);
        if (!row->modul_id_source.isEmpty())
            return QStringLiteral("Maaf, Transaksi ini merupakan transaksi antar rekening,\r\nHarap reposting data dari transaksi Induk !");
        // The mark first: a second cancellation of the same row, also one
        // started at the same moment, fails on its unique key.
        Stmt mark(c, QStringLiteral("INSERT INTO %1.audit_trans (trans_id, modul_id_source, tgl_batal, tgl_trans, kode_kantor, user_id, "
                                    "keterangan, alasan, otorisasi, jam, ip_add) SELECT :id, 'ABA', :batal, :tgl, a.kode_kantor, :user, "
                                    ":ket, :alasan, :otorisasi, :jam, :ip FROM %1.aba a WHERE a.no_rekening = :rek"));
        mark.bindValue(QStringLiteral(":id"), idText);
        mark.bindValue(QStringLiteral(":batal"), SystemDate);
        mark.bindValue(QStringLiteral(":tgl"), row->tgl_trans);
        mark.bindValue(QStringLiteral(":user"), LoginUserId);
        mark.bindValue(QStringLiteral(":ket"), QStringLiteral("Pembatalan ") + row->keterangan);
        mark.bindValue(QStringLiteral(":alasan"), x.alasan);
        mark.bindValue(QStringLiteral(":otorisasi"), x.otorisasi);
        mark.bindValue(QStringLiteral(":jam"), x.jam);
        mark.bindValue(QStringLiteral(":ip"), GetLocalIP());
        mark.bindValue(QStringLiteral(":rek"), row->no_rekening);
        if (!mark.exec()) {
            // 1062 is the server's number for a duplicate key, and the message text is a second
            // way to recognise it. Any other failure is returned as it is.
            const bool twice = mark.lastError().nativeErrorCode() == u"1062" || mark.errorText().contains(QStringLiteral("Duplicate entry"));
            return twice ? kCancelled : mark.errorText();
        }
        Stmt sums(c, QStringLiteral("SELECT COUNT(d.trans_id) AS n, COALESCE(SUM(d.debet), 0) AS debet, COALESCE(SUM(d.kredit), 0) AS kredit "
                                    "FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                                    "WHERE m.modul_id_source = 'ABA' AND m.trans_id_source = :id"));
        sums.bindValue(QStringLiteral(":id"), idText);
        sums.openOrThrow();
        // The sums cover all the transaction's journals together. Without lines both are 0 and
        // would look balanced, hence the test on n. 150,000 against 150,000 passes, 150,000
        // against 100,000 is refused. The mark is already written at this point, so a refusal
        // counts on InOneTransaction to undo it.
        if (sums.integer(QStringLiteral("n")) == 0 || sums.amount(QStringLiteral("debet")) != sums.amount(QStringLiteral("kredit")))
            return QStringLiteral("Maaf, Transaksi tersebut tidak lengkap/balance, Pembatalan tidak dapat diproses..!");
        // The mirror rows: the transaction's own, then its receiving leg's
        // (a transfer), each naming the cancelled transaction.
        Stmt mirror(c, QStringLiteral("SET @aba_batal = %1.get_next_id()"));
        // Kept in a session variable because the mirrored journals further down need this id as
        // their source.
        if (!mirror.exec())
            return mirror.errorText();
        // A template for both copies: %2 is the new id and %3 the condition. Amounts change sign
        // and the codes stay, so a pocket of 250,000 and its mirror of -250,000 add up to zero.
        const QString copy = QStringLiteral(
            "INSERT INTO %1.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, tob, giro_pokok, tab_pokok, dep_pokok, "
            "kre_pokok, kre_bunga, adm, diskonto, bunga_trans, pajak_trans, adm_trans, bunga_pad, keterangan, modul_id_source, "
            "trans_id_source, verifikasi, userid, kode_trans, kode_perk_ob, kode_kantor, jam, ip_add, common_id, no_rekening_vs, transfer) "
            "SELECT %2, :tgl, no_rekening, my_kode_trans, kuitansi, tob, -giro_pokok, -tab_pokok, -dep_pokok, -kre_pokok, -kre_bunga, -adm, "
            "-diskonto, -bunga_trans, -pajak_trans, -adm_trans, -bunga_pad, CONCAT('Koreksi ', keterangan), 'ABA', :src, verifikasi, userid, "
            "kode_trans, kode_perk_ob, kode_kantor, jam, ip_add, common_id, no_rekening_vs, transfer FROM %1.abatrans WHERE %3");
        // Passing "%1" for %1 keeps the schema placeholder for Stmt to fill. The three values go
        // in one arg() call, which replaces them in a single pass; chained calls would put the
        // next value into the %1 just restored.
        Stmt own(c, copy.arg(QStringLiteral("%1"), QStringLiteral("@aba_batal"), QStringLiteral("abatrans_id = :id")));
        own.bindValue(QStringLiteral(":tgl"), SystemDate);
        own.bindValue(QStringLiteral(":src"), idText);
        own.bindValue(QStringLiteral(":id"), x.abatrans_id);
        if (!own.exec())
            return own.errorText();
        // The kode_trans condition is needed: the mirror inserted just above has the same source,
        // and without it that row would be copied as well. When there is no leg the SELECT is
        // empty and nothing is inserted, which is not an error.
        Stmt leg(c, copy.arg(QStringLiteral("%1"), QStringLiteral("%1.get_next_id()"),
                             QStringLiteral("modul_id_source = 'ABA' AND trans_id_source = :id AND kode_trans = '104'")));
        leg.bindValue(QStringLiteral(":tgl"), SystemDate);
        leg.bindValue(QStringLiteral(":src"), idText);
        leg.bindValue(QStringLiteral(":id"), idText);
        if (!leg.exec())
            return leg.errorText();
        // Each journal's mirror at its own office, its lines swapped, in
        // the reverse order of the old lines.
        Stmt masters(c, QStringLiteral("SELECT trans_id FROM %1.transaksi_master WHERE modul_id_source = 'ABA' AND trans_id_source = :id "
                                       "ORDER BY trans_id"));
        masters.bindValue(QStringLiteral(":id"), idText);
        masters.openOrThrow();
        QList<qint64> old;
        for (int i = 0; i < masters.rowCount(); ++i)
            old << masters.value(i, 0).toLongLong();
        for (qint64 m : old) {
            // A second variable, because @aba_batal must keep the mirror row's id through the
            // whole loop.
            Stmt head(c, QStringLiteral("SET @aba_batal_jurnal = %1.get_next_id()"));
            if (!head.exec())
                return head.errorText();
            Stmt master(c, QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                                          "trans_id_source, userid, kode_kantor, waktu, is_bank, transfer) SELECT @aba_batal_jurnal, kode_jurnal, "
                                          "no_bukti, :tgl, :uraian, modul_id_source, CAST(@aba_batal AS CHAR), :user, kode_kantor, "
                                          "CONCAT(%1.get_tgl(), ' ', %1.get_jam()), is_bank, transfer FROM %1.transaksi_master WHERE trans_id = :m"));
            // Unlike a repost, the mirrored journal is booked on SystemDate under the user who
            // cancels. Its source is the mirror row, so a preview of that row finds it.
            master.bindValue(QStringLiteral(":tgl"), SystemDate);
            master.bindValue(QStringLiteral(":uraian"), QStringLiteral("Koreksi ") + row->keterangan);
            master.bindValue(QStringLiteral(":user"), LoginUserId);
            master.bindValue(QStringLiteral(":m"), m);
            if (!master.exec())
                return master.errorText();
            Stmt lines(c, QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan, "
                                         "kode_kantor_detail) SELECT %1.get_next_id(), @aba_batal_jurnal, kode_perk, kredit, debet, keterangan, "
                                         "kode_kantor_detail FROM %1.transaksi_detail WHERE master_id = :m ORDER BY trans_id DESC"));
            // The SELECT hands kredit to debet and debet to kredit: a line with debet 500 and
            // kredit 0 becomes debet 0 and kredit 500.
            lines.bindValue(QStringLiteral(":m"), m);
            if (!lines.exec())
                return lines.errorText();
        }
        return recalc(c, accounts);
    });
}

}  // namespace interbank
