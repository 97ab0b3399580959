#include "partner/WugInstalmentStore.h"

#include "core/DateUtils.h"
#include "core/QueueRows.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"
#include "savings/TellerStore.h"

namespace partner {

WugPayment WugPaymentAt(const zdb::SqlQuery& q, int row)
{
    auto field = [&q, row](const char* name) { return q.value(row, q.fieldIndex(QString::fromLatin1(name))); };
    auto amount = [&field](const char* name) { return Amount::fromText(field(name).toString()); };
    WugPayment p;
    p.kretrans_id = field("kretrans_id").toLongLong();
    p.norek_tabungan = field("norek_tabungan").toString().trimmed();
    p.no_rekening = field("no_rekening").toString().trimmed();
    p.no_alternatif = field("no_alternatif").toString();
    p.nama_nasabah = field("nama_nasabah").toString();
    p.pokok_saldo_akhir = amount("pokok_saldo_akhir");
    p.total_pembayaran = amount("total_pembayaran");
    p.pokok = amount("pokok");
    p.bunga = amount("bunga");
    p.tgl_jt_tempo = field("tgl_jt_tempo").toDate();
    p.tgl_bayar = field("tgl_bayar").toDate();
    p.angsuran_ke = field("angsuran_ke").toInt();
    p.ft_hari = field("ft_hari").toInt();
    return p;
}

QStringList WugPaymentScript(const WugBatch& batch, const WugPayment& p, qint64 tabtrans_id, const QTime& jam,
                             const std::function<QString(const QString&)>& quote)
{
    savings::rules::TabtransRow deposit;
    deposit.tabtrans_id = tabtrans_id;
    deposit.tgl_trans = batch.tgl_trans;
    deposit.no_rekening = p.norek_tabungan;
    deposit.my_kode_trans = QStringLiteral("100");
    deposit.kode_trans = batch.kind.left(3);
    deposit.pokok = p.total_pembayaran;
    deposit.keterangan = batch.kind + QStringLiteral(" No Rek:") + batch.instalmentAccount + QStringLiteral(" an.:") + p.nama_nasabah;
    deposit.verifikasi = batch.verified ? QStringLiteral("1") : QStringLiteral("0");
    deposit.userid = batch.userid;
    deposit.tob = batch.tob;
    deposit.kode_perk_ob = batch.kode_perk_ob;
    deposit.kode_kantor = batch.kode_kantor;
    deposit.kuitansi = batch.kuitansi;
    deposit.otorisasi = batch.otorisasi;
    deposit.jam = jam;
    deposit.ip_add = batch.ip_add;

    QStringList script = PostingLocks().tabung(p.norek_tabungan).statements();
    // The partner's row first: a payment that another batch booked
    // meanwhile stops here, before anything is credited.
    if (batch.instalments) {
        script << QStringLiteral("CALL %1.sp_wug_tandai_angsuran(%2);").arg(DbName).arg(p.kretrans_id);
    } else {
        const QStringList values{quote(p.norek_tabungan),       quote(p.no_rekening),          quote(p.no_alternatif),
                                 quote(p.nama_nasabah),         p.pokok_saldo_akhir.toSql(),   SqlDate(p.tgl_jt_tempo),
                                 SqlDate(p.tgl_bayar),          QString::number(p.angsuran_ke), QString::number(p.ft_hari),
                                 p.pokok.toSql(),               p.bunga.toSql(),               p.total_pembayaran.toSql(),
                                 quote(batch.userid)};
        script << QStringLiteral("INSERT INTO %1.history_sinking_fund (norek_tabungan,no_rekening,no_alternatif, "
                                 "nama_nasabah,pokok_saldo_akhir,tgl_jt_tempo,tgl_bayar,angsuran_ke, "
                                 "ft_hari,pokok,bunga,total_pembayaran,userid) VALUES (%2);")
                      .arg(DbStaging, values.join(u','));
    }
    script << savings::TabtransInsert(deposit);
    script << JobRowInsert(QStringLiteral("TKL"),
                           QStringLiteral("CALL %1.sp_posting_jurnal_tab(%2, %3)").arg(DbName, quote(QStringLiteral("TAB"))).arg(tabtrans_id),
                           p.norek_tabungan);
    // Every argument a quoted literal: the receipt number is typed.
    script << JobRowInsert(QStringLiteral("ADB"),
                           QStringLiteral("CALL %1.sp_autodebet_rekening(%2,%3,%4,%5)")
                               .arg(DbName, quote(p.no_rekening), quote(p.tgl_bayar.toString(QStringLiteral("yyyy-MM-dd"))),
                                    quote(batch.kuitansi), quote(batch.userid)),
                           p.no_rekening);
    // The credited balance follows its deposit in the same transaction.
    script << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, quote(p.norek_tabungan));
    return script;
}

}  // namespace partner
