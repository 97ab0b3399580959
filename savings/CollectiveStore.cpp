/*
 * Books a collective savings run row by row and builds the SQL text around it. BookCollectiveRows
 * reads a row's id, time and office from the server, stores them in that row's booking and hands
 * it to CollectiveRowScript, whose statements are saved as one transaction. A failing row goes
 * into the tally and the run moves on, so rows booked earlier stay booked. CollectiveDoneText
 * turns the tally into the closing message. The journal call and the work table statements are
 * only returned as text, for the caller to run.
 */
#include "savings/CollectiveStore.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/QueueRows.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"
#include "savings/TellerStore.h"

namespace savings {

// The match is exact, without trimming: a code with a stray blank would count as a cash code.
bool IsCollectiveTransferCode(const QString& kode_trans) { return kode_trans == u"102" || kode_trans == u"202"; }

// The code decides which one of the two accounts is looked at. With "102" only kode_perk_ob is
// tested and an empty kodePerkKas does no harm; with a cash code it is the other way round.
QString CollectiveCodeRefusal(const QString& kode_trans, const QString& kodePerkKas, const QString& kode_perk_ob)
{
    // A NULL g_or_d is read as an empty string, so an account without a level is refused just like
    // a general one: only "D" passes.
    const auto level = [](const QString& kode_perk) {
        return GetSQLValue(QStringLiteral("SELECT TRIM(IFNULL(g_or_d, '')) AS hasil FROM %1.perkiraan WHERE kode_perk=%2")
                               .arg(DbName, QuotedStr(kode_perk.trimmed())))
            .trimmed();
    };
    // The empty test comes before the level test, so a missing account gets its own message and
    // costs no query.
    if (!IsCollectiveTransferCode(kode_trans)) {
        if (kodePerkKas.trimmed().isEmpty())
            return QStringLiteral("Untuk transaksi tunai, user anda harus memiliki kode perkiraan kas...!");
        if (level(kodePerkKas) != u"D")
            return QStringLiteral("Definisi Kode Perkiraan Kas ada di Level General, Transaksi tidak dapat dilanjutkan !");
        return {};
    }
    if (kode_perk_ob.trimmed().isEmpty())
        return QStringLiteral("Maaf, Kode Perkiraan harus di isi...!");
    if (level(kode_perk_ob) != u"D")
        return QStringLiteral("Definisi Kode Perkiraan OB ada di Level General, Transaksi tidak dapat dilanjutkan !");
    return {};
}

CollectiveRowStart TakeCollectiveRowStart(const QString& no_rekening)
{
    // The two account columns are scalar subqueries, so an unknown account still returns one row,
    // with an id and a time but NULL for office and group. Such an account is not refused here;
    // that is left to the check at the head of the row's script.
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT %1.get_next_id() AS id, %1.get_jam() AS jam, "
                                         "(SELECT kode_kantor FROM %1.tabung WHERE no_rekening = :rek1) AS kode_kantor, "
                                         "(SELECT kode_integrasi FROM %1.tabung WHERE no_rekening = :rek2) AS kode_integrasi")
                              .arg(DbName));
    q.bindValue(QStringLiteral(":rek1"), no_rekening);
    q.bindValue(QStringLiteral(":rek2"), no_rekening);
    q.openOrThrow();
    CollectiveRowStart s;
    s.tabtrans_id = q.int64(QStringLiteral("id"));
    s.jam = QTime::fromString(q.text(QStringLiteral("jam")), QStringLiteral("HH:mm:ss"));
    s.kode_kantor = q.text(QStringLiteral("kode_kantor")).trimmed();
    s.kode_integrasi = q.text(QStringLiteral("kode_integrasi")).trimmed();
    return s;
}

// Builds the script of one row; nothing runs here. The order matters: lock, check, claim of the
// staged row and balance guard precede the first insert, and the new balance is set last. An
// uploaded row has no staged row to claim. The booking's tabtrans_id, jam and accountOffice must
// be filled in beforehand, as BookCollectiveRows does.
QStringList CollectiveRowScript(const CollectiveRun& run, const CollectiveBooking& b)
{
    const rules::CollectiveRow& row = b.row;
    const QString account = QuotedStr(row.no_rekening_tab);
    // Compares the account's office with the user's. The result goes into the source module of the
    // savings row and into the choice whether a journal job is queued.
    const bool sameOffice = b.accountOffice == run.kode_kantor;
    const QString family = rules::CollectiveFamily(run.kode_trans);
    QStringList script = NewScript();
    script << PostingLocks().tabung(row.no_rekening_tab).statements();
    script << QStringLiteral("CALL %1.sp_tab_kolektif_cek(%2);").arg(DbName, account);
    // The source row is taken first: a row another run took meanwhile ends
    // this transaction before anything is written.
    if (run.source == rules::CollectiveSource::Lanto)
        script << QStringLiteral("CALL %1.sp_tab_kolektif_ambil_lanto(%2);").arg(DbName).arg(b.stagedId);
    else if (run.source == rules::CollectiveSource::Jutra || run.source == rules::CollectiveSource::Nuko)
        script << QStringLiteral("CALL %1.sp_tab_kolektif_ambil_bayar('%2', %3, %4);")
                      .arg(DbName, run.source == rules::CollectiveSource::Jutra ? QStringLiteral("JUTRA") : QStringLiteral("NUKO"))
                      .arg(b.stagedId)
                      .arg(b.tabtrans_id);
    // Money out: the balance is checked again under the account's lock, so
    // two runs (or a run and a teller) never both take the same balance.
    if (family == u"200")
        script << QStringLiteral("CALL %1.sp_TabKunciSaldo(%2, %3, %4, 1);").arg(DbName, account, SqlDate(run.tgl_trans), row.jumlah.toSql());

    rules::TabtransRow t;
    t.tabtrans_id = b.tabtrans_id;
    t.tgl_trans = run.tgl_trans;
    t.no_rekening = row.no_rekening_tab;
    t.my_kode_trans = family;
    t.kode_trans = run.kode_trans;
    t.pokok = row.jumlah;
    t.adm = b.adm;
    t.kode_kolektor = b.kode_kolektor;
    // Texts are cut before they are quoted, so the cut can't split an escape sequence or lose the
    // closing quote. A remark of 300 characters keeps its first 255.
    t.keterangan = rules::CollectiveRemark(row, run.codeText).left(255);
    t.verifikasi = run.verified ? QStringLiteral("1") : QStringLiteral("0");
    t.userid = run.userid;
    t.tob = rules::CollectiveTob(run.kode_trans);
    t.kode_perk_ob = run.kode_perk_ob;
    // The savings row carries the office of the user who runs the batch, not that of the account.
    t.kode_kantor = run.kode_kantor;
    t.kuitansi = run.kuitansi;
    t.otorisasi = run.otorisasi;
    t.modul_id_source = rules::CollectiveModulSource(run.source, sameOffice);
    t.no_bss = row.no_bss;
    t.jam = b.jam;
    t.ip_add = run.ip_add;
    script << TabtransInsert(t);
    // The log takes logNoBss when it is filled and the row's own card otherwise, so a payment
    // token can appear here while the savings row keeps the card.
    script << QStringLiteral("INSERT INTO %1.setoran_tab_kolektif (tgl_trans, no_rekening_tab, no_rekening_kre, nama, jumlah, no_bss, "
                             "no_bukti, keterangan) VALUES (%2, %3, %4, %5, %6, %7, %8, %9);")
                  .arg(DbName, SqlDate(run.tgl_trans), account, QuotedStr(row.no_rekening_kre), QuotedStr(row.nama.left(100)),
                       row.jumlah.toSql(), QuotedStr((b.logNoBss.isEmpty() ? row.no_bss : b.logNoBss).left(25)), QuotedStr(run.kuitansi),
                       QuotedStr(row.keterangan.left(250)));
    // The block row and the raise of saldo_blokir use the same amount and must stay together, or
    // the blocked total would no longer match its rows. IFNULL is needed because NULL plus a
    // number is NULL in SQL: with no blocked amount yet, 50000 gives 50000.
    if (run.block)
        script << QStringLiteral("INSERT INTO %1.tab_blokir_titipan (no_rekening, tgl_masuk, keterangan, jumlah, `user`, kode_trans, "
                                 "otorisator) VALUES (%2, %3, %4, %5, %6, 'VIA_TAB', '');")
                      .arg(DbName, account, SqlDate(run.tgl_trans), QuotedStr(row.keterangan.left(250)), row.jumlah.toSql(),
                           QuotedStr(run.userName))
               << QStringLiteral("UPDATE %1.tabung SET saldo_blokir=IFNULL(saldo_blokir,0)+%2 WHERE no_rekening=%3;")
                      .arg(DbName, row.jumlah.toSql(), account);
    // The job names this row's tabtrans_id, so it is queued in the same transaction: a row that
    // rolls back leaves no job pointing at it. Only the job's label differs by source; the
    // procedure gets 'TAB' either way.
    if (rules::CollectiveNeedsJob(run.source, sameOffice))
        script << JobRowInsert(run.source == rules::CollectiveSource::Jutra ? QStringLiteral("TKL") : QStringLiteral("TAB"),
                               QStringLiteral("CALL %1.sp_posting_jurnal_tab('TAB', %2)").arg(DbName).arg(b.tabtrans_id),
                               row.no_rekening_tab);
    // A sheet's card carries three characters before the card number; a
    // collector's payment names the card itself.
    const QString card = run.source == rules::CollectiveSource::Upload ? rules::CardNumberProper(row.no_bss)
        : run.source == rules::CollectiveSource::Jutra                  ? row.no_bss.trimmed()
                                                                        : QString();
    // Rows from the other sources have an empty card here, as may a sheet row, and then no card
    // use is written.
    if (!card.isEmpty())
        script << CardUseStatements(run.userid, run.tellerName, row.jumlah, row.no_rekening_kre, run.tgl_trans, card);
    // Comes after the savings row and the block, so that the balance is worked out with both in
    // place.
    script << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, account);
    return script;
}

// Fills the id, time and office into the caller's rows as it goes. A row ends in one list of the
// tally or in the booked count, and a database error in one row doesn't stop the next. `progress`
// must hold a callable, since it is called without a test.
CollectiveTally BookCollectiveRows(const CollectiveRun& run, std::vector<CollectiveBooking>& rows, const QString& formName,
                                   const std::function<void(int)>& progress)
{
    CollectiveTally tally;
    int done = 0;
    for (CollectiveBooking& b : rows) {
        const QString who = b.row.no_rekening_tab + QStringLiteral(" ") + b.row.nama.trimmed();
        try {
            const CollectiveRowStart start = TakeCollectiveRowStart(b.row.no_rekening_tab);
            // Accounts of integration group "07" take no collective
            // transaction; a partner's row stays unmarked for its own process.
            if (start.kode_integrasi == u"07") {
                tally.skipped << who + QStringLiteral(" : kode integrasi 07");
            } else {
                b.tabtrans_id = start.tabtrans_id;
                b.jam = start.jam;
                b.accountOffice = start.kode_kantor;
                // Declared inside the loop so that a refusal of one row can't colour the next. The
                // lambda below writes both variables by reference while save.run is working.
                rules::CollectiveFailure why = rules::CollectiveFailure::Other;
                QString reason;
                SaveOptions options;
                options.question = SaveQuestion::SimpanRek(b.row.no_rekening_tab);
                options.errorFirst = true;
                // A row the account refuses or another run took first is
                // listed, not retried: its transaction left nothing behind.
                options.mend = [&why, &reason](const QString& error, QStringList& script) {
                    // For a refusal or a taken row the script is swapped for a fresh one without
                    // the row's statements, and true lets the save go on with that. The save then
                    // ends normally, and only `why` and `reason` tell what happened. For other
                    // errors false leaves the script as it was.
                    why = rules::ClassifyCollectiveFailure(error);
                    if (why == rules::CollectiveFailure::Other)
                        return false;
                    reason = error;
                    script = NewScript();
                    return true;
                };
                SaveAction save(formName);
                switch (save.run(CollectiveRowScript(run, b), options)) {
                case SaveOutcome::Saved:
                    // Saved alone doesn't mean booked, because the swapped script ends as Saved
                    // too; `why` has to be looked at first.
                    if (why == rules::CollectiveFailure::Refused)
                        tally.refused << who + QStringLiteral(" : ") + reason;
                    else if (why == rules::CollectiveFailure::Taken)
                        tally.skipped << who + QStringLiteral(" : ") + reason;
                    else
                        ++tally.booked;
                    break;
                case SaveOutcome::NotSaved: tally.givenUp << who; break;
                case SaveOutcome::Unknown: tally.unknown << who; break;
                }
            }
        } catch (const zdb::DbError& e) {
            // Reached for instance when the read of id and time fails. The row is listed with the
            // server's message and the loop continues.
            tally.givenUp << who + QStringLiteral(" : ") + e.message();
        }
        // Stands outside the try block, so skipped and failed rows count as done too: of 10 rows
        // with 3 failures the last call still gets 10.
        progress(++done);
    }
    return tally;
}

QString CollectiveDoneText(const QString& first, const CollectiveTally& t)
{
    // The arg call binds to the literal alone, so a percent sign in `first` is left untouched. The
    // row names below are likewise joined on after their arg calls.
    QString text = first + QStringLiteral("\r\nTersimpan : %1").arg(t.booked);
    // An empty list adds nothing. With 8 booked and 2 refused the text shows "Tersimpan : 8", then
    // "Ditolak : 2" and the two rows beneath it.
    const auto add = [&text](const QString& caption, const QStringList& rows) {
        if (!rows.isEmpty())
            text += QStringLiteral("\r\n%1 : %2\r\n").arg(caption).arg(rows.size()) + rows.join(QStringLiteral("\r\n"));
    };
    add(QStringLiteral("Ditolak"), t.refused);
    add(QStringLiteral("Dilewati"), t.skipped);
    add(QStringLiteral("Tidak tersimpan"), t.givenUp);
    add(QStringLiteral("Status belum diketahui"), t.unknown);
    return text;
}

QString CollectiveJournalCall(const QDate& tgl_trans, const QString& kuitansi)
{
    // Date and kuitansi are all that identify the run to the procedure, and CollectiveRowScript
    // writes the same pair into the savings rows.
    return QStringLiteral("CALL %1.sp_posting_jurnal_tab_kolektif('TKL', %2, %3);").arg(DbName, SqlDate(tgl_trans), QuotedStr(kuitansi));
}

QString CollectiveWorkTableSql(const QString& table)
{
    // The table name goes in as given, without DbName, so the caller passes it complete. The
    // column names must agree with the insert list of CollectiveLantoFillSql.
    return QStringLiteral("CREATE TABLE %1 (id int(11) NOT NULL AUTO_INCREMENT, no_rekening_tab varchar(25) DEFAULT NULL, "
                          "no_rekening_kre varchar(25) DEFAULT NULL, nama varchar(100) DEFAULT NULL, jumlah decimal(18,2) DEFAULT "
                          "'0.00', no_bss char(25) DEFAULT NULL, keterangan varchar(250) DEFAULT NULL, last_created timestamp NOT "
                          "NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP, PRIMARY KEY (id)) ENGINE=InnoDB DEFAULT "
                          "CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci")
        .arg(table);
}

QString CollectiveLantoFillSql(const QString& table, const QString& family, const QDate& tgl_trans)
{
    // The id is copied instead of numbered anew, so a work row keeps the id of its staged row: 12
    // and 15 stay 12 and 15. Only rows still marked 0 are taken, and no_bss is left empty.
    return QStringLiteral("INSERT INTO %1 (id, no_rekening_tab, no_rekening_kre, nama, jumlah, no_bss, keterangan) "
                          "SELECT id, no_rekening_tab, no_rekening_kre, nama_nasabah, jumlah, '', keterangan "
                          "FROM %2.view_tabtrans_lanto_vxr WHERE flg_kirim = 0 AND my_kode_trans = %3 AND tgl_transaksi = %4 "
                          "ORDER BY id")
        .arg(table, DbName, QuotedStr(family), SqlDate(tgl_trans));
}

}  // namespace savings
