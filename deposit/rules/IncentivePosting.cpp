/*
 * Turns an incentive payment into a journal and a fee row in memory, and supplies the SQL that
 * raises the deposit's fee columns. Amount and term are tested before an identifier is drawn, so
 * those refusals use none up. The rows are filled only at the end, so a refused build carries
 * empty ones.
 */
#include "deposit/rules/IncentivePosting.h"

#include "deposit/rules/PostingLegs.h"

namespace deposit::rules {

IncentiveBuild BuildIncentive(const IncentivePayment& p, const std::function<qint64()>& nextId)
{
    IncentiveBuild b;
    if (p.amount == Amount()) {
        b.refusal = QStringLiteral("Maaf, Total Transaksi masih nol...!");
        return b;
    }
    if (p.amount < Amount()) {
        b.refusal = QStringLiteral("Maaf, Total Transaksi tidak boleh kurang dari nol...!");
        return b;
    }
    if (p.jkw <= 0) {
        b.refusal = QStringLiteral("Maaf, Jangka Waktu deposito masih nol...!");
        return b;
    }
    legs::JournalBuilder lines(nextId);
    JournalRow j = legs::NewJournal(nextId(), p.no_bukti, p.tgl_trans, p.keterangan, 0, p.userid, p.user_office);
    lines.debit(j, legs::kBiayaTransaksi, p.kode_perk_biaya_transaksi, p.amount);
    lines.credit(j, legs::kBiayaInsentif, p.kode_perk_biaya_insentif, p.amount);
    if (const auto refused = lines.check({j})) {
        b.refusal = refused;
        return b;
    }
    FeeRow f;
    f.tgl_trans = p.tgl_trans;
    f.tgl_mulai = p.tgl_mulai;
    f.jkw = p.jkw;
    f.tgl_jt = p.tgl_jt;
    f.no_rekening = p.no_rekening;
    f.kode_kantor = p.deposit_office;
    f.fee = p.amount;
    // Ties the fee row to its journal; read here because the journal is moved away below.
    f.trans_id_source = j.trans_id;
    f.userid = p.userid;
    f.keterangan = p.keterangan;
    b.rows = {std::move(j), f};
    return b;
}

// jkw must be above 0, as BuildIncentive demands; it is not tested here. With 100000 stored, 20000
// paid and 12 months, biaya_amr becomes 120000 / 12 = 10000.
QString IncentiveDepositUpdate(const QString& schema, const QString& quotedAccount, Amount amount, int jkw)
{
    const QString a = amount.toSql(2);
    return QStringLiteral("UPDATE %1.deposito SET biaya_transaksi = biaya_transaksi + %2, biaya_amr = biaya_transaksi / %3, "
                          "saldo_biaya = saldo_biaya + %2 WHERE no_rekening = %4;")
        .arg(schema, a, QString::number(jkw), quotedAccount);
}

}  // namespace deposit::rules
