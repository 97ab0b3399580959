/*
 * Supplies what a fee payment is checked against and turns one payment into the SQL that saves it.
 * The three readers query the database at once and hand back plain values. FeePaymentScript
 * executes nothing: it returns a list of statements for its caller to run. These statements pass
 * the payment's key and the journal's number to each other through two session variables, so they
 * must run in list order on one connection.
 */
#include "loan/FeePaymentStore.h"

#include "core/DateUtils.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/StoreSql.h"
#include "platform/db/SqlQuery.h"
#include "savings/TellerStore.h"

namespace loan {

// An unknown code gives a result with all accounts empty, which looks the same as a row whose
// accounts are blank. A caller that needs an account has to test that field itself.
FeeRoleAccounts ReadFeeRoleAccounts(const QString& kode_integrasi)
{
    zdb::SqlQuery q;
    store::OpenKeyed(q,
                     QStringLiteral("SELECT kode_perk_provisi, kode_perk_pend_provisi, kode_perk_adm_lainnya, kode_perk_pend_adm_lainnya, "
                                    "kode_perk_biaya_trans_accru, kode_perk_biaya_trans, kode_perk_titipan_biaya_trans FROM "
                                    "%1.kre_integrasi WHERE kode_integrasi = :key")
                         .arg(DbName),
                     kode_integrasi);
    FeeRoleAccounts a;
    if (q.isEmpty())
        return a;
    // Codes are trimmed here so that padding in the table does not make one differ from the same
    // code held elsewhere.
    auto text = [&q](const char* field) { return q.text(QString::fromLatin1(field)).trimmed(); };
    a.kode_perk_provisi = text("kode_perk_provisi");
    a.kode_perk_pend_provisi = text("kode_perk_pend_provisi");
    a.kode_perk_adm_lainnya = text("kode_perk_adm_lainnya");
    a.kode_perk_pend_adm_lainnya = text("kode_perk_pend_adm_lainnya");
    a.kode_perk_biaya_trans_accru = text("kode_perk_biaya_trans_accru");
    a.kode_perk_biaya_trans = text("kode_perk_biaya_trans");
    a.kode_perk_titipan_biaya_trans = text("kode_perk_titipan_biaya_trans");
    return a;
}

// Both joins are LEFT, so a savings account without a customer or integration row is still found,
// with an empty name or liability account. Only `found` tells a missing account from one whose
// balances are zero.
FeeSavings ReadFeeSavings(const QString& no_rekening)
{
    zdb::SqlQuery q;
    store::OpenKeyed(q,
                     QStringLiteral("SELECT t.nasabah_id, IFNULL(n.nama_nasabah, '') AS nama_nasabah, t.kode_kantor, "
                                    "IFNULL(i.kode_perk_hutang_pokok, '') AS kode_perk_hutang_pokok, t.saldo_akhir, "
                                    "IFNULL(t.saldo_blokir, 0) AS saldo_blokir, t.minimum, t.saldo_jam_kredit FROM %1.tabung t "
                                    "LEFT JOIN %1.nasabah n ON n.nasabah_id = t.nasabah_id LEFT JOIN %1.tab_integrasi i ON "
                                    "i.kode_integrasi = t.kode_integrasi WHERE t.no_rekening = :key")
                         .arg(DbName),
                     no_rekening);
    FeeSavings s;
    if (q.isEmpty())
        return s;
    s.found = true;
    s.nasabah_id = q.text(QStringLiteral("nasabah_id"));
    s.nama_nasabah = q.text(QStringLiteral("nama_nasabah"));
    s.kode_kantor = q.text(QStringLiteral("kode_kantor")).trimmed();
    s.kode_perk_hutang_pokok = q.text(QStringLiteral("kode_perk_hutang_pokok")).trimmed();
    s.saldo_akhir = q.amount(QStringLiteral("saldo_akhir"));
    s.saldo_blokir = q.amount(QStringLiteral("saldo_blokir"));
    s.minimum = q.amount(QStringLiteral("minimum"));
    s.saldo_jam_kredit = q.amount(QStringLiteral("saldo_jam_kredit"));
    return s;
}

// The id and the loan must match on the same row, so the disbursement of another loan gives false.
// COUNT(*) yields a row even when nothing matches, hence the comparison with "0". Nothing is
// locked by this test.
bool IsDisbursementOf(qint64 kretrans_id, const QString& no_rekening)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.kretrans WHERE kretrans_id = :id AND "
                                                           "no_rekening = :rek AND my_kode_trans = '100'")
                                                .arg(DbName));
    q.bindValue(QStringLiteral(":id"), kretrans_id);
    q.bindValue(QStringLiteral(":rek"), no_rekening);
    q.openOrThrow();
    return !q.isEmpty() && q.text(QStringLiteral("hasil")) != u"0";
}

namespace {

// The session variables of one save: the payment's key and its journal.
const QString kPayment = QStringLiteral("@zentara_fee_payment");
// Each script sets this to NULL before use. A MySQL session variable outlives its transaction, so
// a save without a journal would otherwise pick up the number left by an earlier save on the
// connection.
const QString kJournal = QStringLiteral("@zentara_fee_journal");

}  // namespace

// For a savings payment the caller must already have drawn tabtrans_id, while the payment's own
// key comes into being only when the script runs. Free text goes through QuotedStr, and amounts
// are written with two decimals.
QStringList FeePaymentScript(const FeePaymentSave& s)
{
    const QString account = QuotedStr(s.no_rekening);
    const QString disbursement = QString::number(s.disbursement);
    // An incentive never debits savings, even if its source says Savings. This one flag governs
    // the account lock, the balance check and the debit, so the three cannot disagree.
    const bool savings = !s.incentive && s.source == rules::FeeSource::Savings;
    QStringList script = NewScript();
    // The rows are only gathered here. Their lock statements enter the script together, ahead of
    // the first insert.
    PostingLocks locks;
    locks.kredit(s.no_rekening);
    if (savings)
        locks.tabung(s.no_rekening_tabungan);
    QStringList accounts;
    for (const auto& l : s.journal)
        accounts << l.kode_perk;
    locks.perkiraan(accounts);
    script << locks.statements();
    // The balance read again under the account's lock: two payments drawing
    // on one account take turns, and the second sees what the first left.
    if (savings)
        script << QStringLiteral("CALL %1.sp_TabKunciSaldo(%2, %3, %4, 1);")
                      .arg(DbName, QuotedStr(s.no_rekening_tabungan), SqlDate(s.tgl_trans), s.total.toSql(2));
    // The payment's key is drawn inside the save from the id sequence that
    // every loan journal source comes from: two tellers never draw the same
    // one, and a journal of module "KRE" named by it names no other row.
    script << QStringLiteral("SET %1 = %2.get_next_id(), %3 = NULL;").arg(kPayment, DbName, kJournal);
    // The history row holds the amounts as paid, while the deferral row below takes those of
    // `deferred`. Its master_id starts as NULL because the journal has no number yet; the update
    // near the end fills it in.
    script << QStringLiteral("INSERT INTO %1.provisi_history (trans_id, no_rekening, tgl_trans, provisi, adm_lainnya, biaya_transaksi, "
                             "master_id, trans_id_source, user_id, jam) VALUES (%2, %3, %4, %5, %6, %7, NULL, %8, %9, %1.get_jam());")
                  .arg(DbName, kPayment, account, SqlDate(s.tgl_trans), s.provisi.toSql(2), s.adm.toSql(2), s.biaya.toSql(2), disbursement,
                       QuotedStr(s.userid));
    // The deferral row copies the disbursement's row and names the payment
    // (TRANSFER), by which a deletion finds it again.
    script << QStringLiteral("INSERT INTO %1.kre_accru_kyd (kyd_id, tgl_trans, jkw, tgl_jt, no_rekening, my_kode_trans, provisi, "
                             "adm_lainnya, adm_lainnya1, biaya, provisi_saldo, adm_saldo, adm1_saldo, biaya_saldo, provisi_amr, adm_amr, "
                             "adm1_amr, biaya_amr, trans_id_source, userid, keterangan, trans_id_hapus, kode_kantor, TRANSFER) "
                             "SELECT NULL, %2, k.jml_angsuran, k.tgl_jatuh_tempo, kr.no_rekening, kr.my_kode_trans, %3, %4, "
                             "kr.adm_lainnya1, %5, %3, %4, 0, %5, 0, 0, 0, 0, kr.kretrans_id, kr.userid, kr.keterangan, "
                             "kr.kretrans_id, kr.kode_kantor, %6 FROM %1.kretrans kr LEFT JOIN %1.kredit k ON k.no_rekening = "
                             "kr.no_rekening WHERE kr.my_kode_trans = '100' AND kr.kretrans_id = %7 AND kr.no_rekening = %8;")
                  .arg(DbName, SqlDate(s.tgl_trans), s.deferred.provisi.toSql(2), s.deferred.adm_lainnya.toSql(2), s.deferred.biaya.toSql(2),
                       kPayment, disbursement, account);
    // The journal is named by the payment's key unless savings are debited; then the savings row's
    // id takes its place.
    QString journalSource = kPayment;
    if (savings) {
        savings::rules::TabtransRow t;
        t.tabtrans_id = s.tabtrans_id;
        t.tgl_trans = s.tgl_trans;
        t.no_rekening = s.no_rekening_tabungan;
        t.my_kode_trans = QStringLiteral("200");
        t.kode_trans = QStringLiteral("202");
        t.kuitansi = s.kuitansi;
        t.tob = QStringLiteral("O");
        t.pokok = s.total;
        t.keterangan = s.keterangan;
        // Here the flag only marks the row as verified or not. Whether a journal is written
        // depends on `journal` being filled, so the caller has to keep the two in step.
        t.verifikasi = s.savingsVerified ? QStringLiteral("1") : QStringLiteral("0");
        t.modul_id_source = QStringLiteral("KRE");
        t.userid = s.userid;
        t.sandi_trans = QStringLiteral("11");
        t.kode_perk_ob = s.kode_perk_ob;
        t.kode_kantor = s.kode_kantor_tabungan;
        t.jam = s.jam;
        t.ip_add = s.ip_add;
        script << savings::TabtransInsert(t);
        // The payment's key does not exist while this text is being built, so a second statement
        // copies it from the session variable into the new savings row.
        script << QStringLiteral("UPDATE %1.tabtrans SET trans_id_source = %2 WHERE tabtrans_id = %3;")
                      .arg(DbName, kPayment, QString::number(s.tabtrans_id));
        // Comes after the insert, so that the balance is set with the new debit already in the
        // table.
        script << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(s.no_rekening_tabungan));
        journalSource = QString::number(s.tabtrans_id);
    }
    // With no journal lines the ledger is not called at all and the journal variable stays NULL.
    if (!s.journal.empty()) {
        script << QStringLiteral("CALL %1.sp_posting_jurnal_mulai();").arg(DbName);
        // Only the line with the source role names an office of its own; the others carry an empty
        // one.
        QStringList lines;
        for (const auto& l : s.journal)
            lines << QStringLiteral("(%1, %2, %3, %4, %5)")
                         .arg(QuotedStr(l.kode_perk), l.debet.toSql(2), l.kredit.toSql(2), QuotedStr(l.keterangan),
                              QuotedStr(l.nama_perk == rules::kSourceRole ? s.sourceOffice : QString()));
        // The lines must go in between the call that starts the posting and the one that writes
        // it.
        script << QStringLiteral("INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail) VALUES %1;")
                      .arg(lines.join(QStringLiteral(", ")));
        // All values enter in a single arg() call, so a "%2" typed in a note is not taken for a
        // placeholder.
        script << QStringLiteral("CALL %1.sp_posting_jurnal_tulis('KRE', %2, 'KRE', %3, %4, %5, %6, %7, %8);")
                      .arg(DbName, journalSource, QuotedStr(s.kuitansi), SqlDate(s.tgl_trans), QuotedStr(s.keterangan),
                           QuotedStr(s.userid), QuotedStr(s.kode_kantor), kJournal);
    }
    // The journal's number wins over the savings row. With journal 77 and savings row 5120,
    // master_id becomes 77; without a journal it becomes 5120; with neither it stays NULL.
    script << QStringLiteral("UPDATE %1.provisi_history SET master_id = IFNULL(%2, %3) WHERE trans_id = %4;")
                  .arg(DbName, kJournal, s.tabtrans_id ? QString::number(s.tabtrans_id) : QStringLiteral("NULL"), kPayment);
    // One list entry that may hold several statements, each already ended by ";".
    if (!s.feeSpread.isEmpty())
        script << s.feeSpread;
    return script;
}

}  // namespace loan
