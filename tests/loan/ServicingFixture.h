#pragma once
// The loan bank of the payment tests with what loan servicing adds: the GL
// accounts of the fee ledgers and the payoff (handling-cost receivable,
// insurance commission and payables, the handling cost's paying account),
// the rights of the payoff, fee-ledger and month-end screens, the outside
// systems' waivers emptied, and an accounting user for the month end.

#include "loan/TransaksiAccrualPYAD.h"
#include "loan/TransaksiAmortisasiProvisi.h"
#include "loan/TransaksiBiayaPenanganan.h"
#include "loan/TransaksiPelunasanKredit.h"
#include "loan/TransaksiPembayaranAsuransi.h"
#include "loan/TransaksiPembayaranNotaris.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/support/HeldStep.h"

namespace servicing {

using namespace loanmoney;

inline const loanmoney::LoanAccount kServicingChart[] = {
    {"113990415", "PIUTANG BIAYA PENANGANAN", "103", "D", "D"},
    {"40204", "PENDAPATAN KOMISI ASURANSI", "402", "D", "K"},
    {"2130503", "TITIPAN ASURANSI", "203", "D", "K"},
    {"2130505", "HUTANG PREMI ASURANSI", "203", "D", "K"},
    {"2130599", "TITIPAN BIAYA LAINNYA", "203", "D", "K"},
};

inline const char* const kServicingForms[] = {"fr_TransaksiPelunasanKredit", "fr_TransaksiPembayaranNotaris",
                                              "fr_TransaksiPembayaranAsuransi", "fr_TransaksiBiayaPenanganan",
                                              "fr_TransaksiAccrualPYAD", "fr_TransaksiAmortisasiProvisi"};

// A waiver approved in the loan-application system for the account, valid
// up to `tglMax`; amounts by column.
struct Waiver {
    QString no_rekening = kRunningLoan;
    QString status = QStringLiteral("LIVE");
    QDate tglMax = savtest::kBusinessDate;
    QList<std::pair<const char*, const char*>> amounts;
};
inline void insertWaiver(const Waiver& w, const QString& schema = DbLoanApp)
{
    QStringList columns{QStringLiteral("no_rekening"), QStringLiteral("status_app"), QStringLiteral("tgl_max_bayar"),
                        QStringLiteral("status_kredit"), QStringLiteral("tgl_jt_tempo")};
    QStringList values{q(w.no_rekening), QStringLiteral("1"), SqlDate(w.tglMax), q(w.status), QStringLiteral("'2024-05-15'")};
    for (const auto& [column, amount] : w.amounts) {
        columns << QString::fromLatin1(column);
        values << QString::fromLatin1(amount);
    }
    exec(QStringLiteral("INSERT INTO %1.waive_pelunasan (%2) VALUES (%3)").arg(schema, columns.join(u','), values.join(u',')));
}

class ServicingTest : public LoanMoneyTest {
protected:
    static void SetUpTestSuite()
    {
        LoanMoneyTest::SetUpTestSuite();
        for (const char* form : kServicingForms)
            for (const char* who : {"tel1", "tel2"})
                ledgertest::grant(who, form);
    }
    void plantBank() override
    {
        LoanMoneyTest::plantBank();
        for (const LoanAccount& a : kServicingChart)
            exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                                "(%2, %3, %4, 2, %5, %6)")
                     .arg(DbName, q(a.kode), q(a.nama), q(a.induk), q(a.g_or_d), q(a.d_or_k)));
        for (const QString& table : {DbName + QStringLiteral(".kre_biaya_pengurusan"), DbName + QStringLiteral(".pembayaran_notaris"),
                                     DbLoanApp + QStringLiteral(".waive_pelunasan"),
                                     DbLoanOrigination + QStringLiteral(".waive_pelunasan")})
            exec(QStringLiteral("DELETE FROM %1").arg(table));
        for (const auto& [key, v] : {std::pair{"AKTIF_TRANSAKSI_PELUNASAN_NOL", "TIDAK"}, std::pair{"KRE_TRANSAKSI_ACCRUAL", "YA"},
                                     std::pair{"KRE_DENDA_PELUNASAN", "5"}, std::pair{"KRE_CETAK_ULANG_VALIDASI", "YA"}})
            savtest::setParam(QString::fromLatin1(key), QString::fromLatin1(v));
        // The teller may pay out up to 5,000,000 on his own.
        exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran = 5000000, pengeluaran_ob = 5000000 WHERE `user` IN ('tel1', 'tel2')")
                 .arg(DbName));
    }
};

// The loan's journal lines "kode_perk D|K amount" per voucher office:
// "office: line, line".
inline QStringList vouchersOf(qint64 kretransId)
{
    return rows(QStringLiteral("SELECT CONCAT(m.kode_kantor, ': ', GROUP_CONCAT(CONCAT(d.kode_perk, ' ', IF(d.debet > 0, 'D', 'K'), ' ', "
                               "d.debet + d.kredit) ORDER BY d.trans_id SEPARATOR ', ')) FROM %1.transaksi_master m JOIN "
                               "%1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = 'KRE' AND "
                               "m.trans_id_source = %2 GROUP BY m.trans_id ORDER BY m.trans_id")
                    .arg(DbName, q(QString::number(kretransId))));
}

// A teller pays bill `bill` of `account` in cash through the payment's own
// save, on a workstation of his own office that waits at most two seconds
// for a lock.
inline zdb::ScriptResult payInstalment(const QString& account, const QString& office, int bill, const char* pokok, const char* bunga)
{
    loan::rules::PaymentRow p;
    p.tgl_trans = SystemDate;
    p.no_rekening = account;
    p.kode_trans = loan::rules::KodeTunai;
    p.tob = QStringLiteral("T");
    p.angsuran_ke = bill;
    p.parts.pokok = Amount::fromText(QString::fromLatin1(pokok));
    p.parts.bunga = Amount::fromText(QString::fromLatin1(bunga));
    p.verified = true;
    p.userid = LoginUserId;
    p.kode_kantor = office;
    return ztest::saveWaitingBriefly(QStringLiteral("teller%1").arg(office),
                                     loan::PaymentScript(p, {}, loan::TakePaymentStart(), {}).join(QStringLiteral("\r\n")));
}

inline int paymentsOf(const QString& account)
{
    return value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE no_rekening = %2 AND my_kode_trans = '300'")
                     .arg(DbName, q(account)))
        .toInt();
}

}  // namespace servicing
