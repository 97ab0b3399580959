#pragma once
// A small bank for the payment-point tests: the bank of the virtual-account
// tests, loans whose numbers carry dashes with their savings accounts (one
// at branch 010), the payment-point GL accounts, the authorisers of the
// payment-point requests, and a stub of the collection partner's schema:
// its payments (table `payment`, view `view_rekonsel_payment`) and its
// procedure `update_payment_boq`, which books a payment as a "PPT" savings
// row of the loan's savings account with its journal, as the partner's
// does. With @stub_commit = 1 the stub commits on its own, as a partner's
// procedure may.

#include "tests/channels/ChannelsFixture.h"

namespace ppttest {

using namespace mvatest;

// The server's job runner passes; every job ran (a failed one is named).
inline void runAllJobs()
{
    ztest::runJobs();
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(job_todo, ' ', IFNULL(last_error, '')) FROM %1.sys_jobtodo WHERE is_done <> 1").arg(DbName))
                  .join(u'\n')
                  .toStdString(),
              "");
}

inline QString countOf(const QString& from) { return value(QStringLiteral("SELECT COUNT(*) FROM %1.").arg(DbName) + from); }

// Loans: contract (as the partner writes it) -> loan, savings account.
struct Loan {
    const char* no_rekening;
    const char* nasabah_id;
    const char* kode_kantor;
    const char* norek_tabungan;
};
inline const Loan kLoans[] = {
    {"001-300-001", "001.N01", "001", "001.000101"},
    {"001-300-002", "001.N02", "001", "001.000103"},
    {"010-300-003", "010.N04", "010", "010.000201"},
};

inline void createPartnerStub()
{
    const QString p = DbPaymentPoint;
    exec(QStringLiteral("CREATE DATABASE IF NOT EXISTS %1").arg(p));
    exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.payment (id INT NOT NULL PRIMARY KEY, no_rekening VARCHAR(20) NOT NULL, "
                        "nama_nasabah VARCHAR(50) NOT NULL DEFAULT '', PartnerID VARCHAR(5) NOT NULL DEFAULT 'P01', InstallmentNumber "
                        "VARCHAR(20) NOT NULL DEFAULT '1', TotalAmount DECIMAL(20,2) NOT NULL DEFAULT 0, ReceiptCode VARCHAR(20) NOT NULL, "
                        "tgl DATE NOT NULL, via VARCHAR(50) NOT NULL DEFAULT 'ALFAMART', nominal DECIMAL(20,2) NOT NULL DEFAULT 0, "
                        "fee_base DECIMAL(20,2) NOT NULL DEFAULT 0, pph DECIMAL(20,2) NOT NULL DEFAULT 0, my_kode_trans VARCHAR(10) NOT NULL "
                        "DEFAULT '100')")
             .arg(p));
    exec(QStringLiteral("CREATE OR REPLACE VIEW %1.view_rekonsel_payment AS SELECT id, no_rekening, nama_nasabah, PartnerID, "
                        "InstallmentNumber, TotalAmount, ReceiptCode, tgl, via, nominal, fee_base, pph FROM %1.payment")
             .arg(p));
    exec(QStringLiteral(
             "CREATE OR REPLACE PROCEDURE %1.update_payment_boq(p_id INT) MODIFIES SQL DATA BEGIN "
             "DECLARE v_tab, v_kantor VARCHAR(30); DECLARE v_jumlah DECIMAL(20,2); DECLARE v_tgl DATE; DECLARE v_kode VARCHAR(10); "
             "DECLARE v_kuitansi VARCHAR(20); DECLARE v_new BIGINT; "
             "SELECT k.norek_tabungan, b.kode_kantor, p.TotalAmount, p.tgl, p.my_kode_trans, p.ReceiptCode "
             "INTO v_tab, v_kantor, v_jumlah, v_tgl, v_kode, v_kuitansi FROM %1.payment p "
             "JOIN %2.kredit k ON k.no_rekening = p.no_rekening JOIN %2.tabung b ON b.no_rekening = k.norek_tabungan WHERE p.id = p_id; "
             "IF v_tab IS NULL THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'payment tidak ada'; END IF; "
             "SET v_new = %2.get_next_id(); "
             "INSERT INTO %2.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, tob, kuitansi, keterangan, "
             "userid, kode_kantor, modul_id_source, trans_id_source) VALUES (v_new, v_tgl, v_tab, v_kode, v_kode, v_jumlah, 'T', "
             "v_kuitansi, CONCAT('Setoran Payment Point ', v_kuitansi), 'ppoint', v_kantor, 'PPT', p_id); "
             "CALL %2.sp_posting_jurnal_paymentpoint('PPT', v_new); CALL %2.sp_TabSetSaldoAkhir(v_tab); "
             "IF @stub_commit = 1 THEN COMMIT; END IF; END")
             .arg(p, DbName));
}

inline void account(const char* kode, const char* nama, const char* dk)
{
    exec(QStringLiteral("INSERT IGNORE INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) "
                        "VALUES (%2, %3, '1', 2, 'D', %4)")
             .arg(DbName, QuotedStr(QString::fromLatin1(kode)), QuotedStr(QString::fromLatin1(nama)), QuotedStr(QString::fromLatin1(dk))));
}

class PptTest : public MvaTest {
protected:
    static void SetUpTestSuite()
    {
        MvaTest::SetUpTestSuite();
        createPartnerStub();
        // The head office's operations office, of branch "00": a payment
        // whose loan the bank does not know is handed over there.
        exec(QStringLiteral("REPLACE INTO %1.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                            "('00', '00', 'KANTOR PUSAT OPERASIONAL', '000')")
                 .arg(DbName));
        exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvtab', 'BATAL_TRANSAKSI_TAB'), "
                            "('spvtab', 'HAPUS_TRANSAKSI_PPT'), ('spvtab', 'REPOSTING_JURNAL_PPT'), ('spvtab', 'REPOSTING_JURNAL_KRE')")
                 .arg(DbName));
        for (const char* screen : {"fr_BrowseTransaksiPPT", "fr_EntryRekonselPPT", "fr_EntryTransaksiPPT", "fr_BrowseTransaksiPPP"})
            ledgertest::grant("tel1", screen);
    }
    void SetUp() override
    {
        MvaTest::SetUp();
        exec(QStringLiteral("DELETE FROM %1.payment").arg(DbPaymentPoint));
        exec(QStringLiteral("SET @stub_commit = 0"));
        for (const char* table : {"rekonsel_boq", "pelimpahan_payment_point"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
        exec(QStringLiteral("DELETE FROM %1.audit_trans WHERE modul_id_source IN ('PPT', 'PPM', 'PPR', 'PPP')").arg(DbName));
        for (const Loan& l : kLoans)
            exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, norek_tabungan) VALUES (%2, %3, %4, %5)")
                     .arg(DbName, QuotedStr(QString::fromLatin1(l.no_rekening)), QuotedStr(QString::fromLatin1(l.nasabah_id)),
                          QuotedStr(QString::fromLatin1(l.kode_kantor)), QuotedStr(QString::fromLatin1(l.norek_tabungan))));
        account("113990408", "UANG MUKA PAYMENT POINT", "D");
        account("2130504", "RAB ABA", "K");
        account("20105", "PPH", "K");
        account("2130599", "RAB LAINNYA", "K");
        account("2130505", "RAB ANTAR KANTOR", "K");
        account("5019908", "BIAYA LAIN-LAIN", "D");
        // The head office's operations office books its own branch "00":
        // a hand-over of its payments crosses over to the handing-over
        // office on this account.
        account("1120100", "AKA KANTOR PUSAT OPERASIONAL", "D");
        sectest::setParam(QStringLiteral("KODE_PERK_AKA_00"), QStringLiteral("1120100"));
    }

    // A payment the partner collected on `day` for `loan`.
    static void payment(int id, const char* loan, const char* amount, const QDate& day, const char* my_kode_trans = "100",
                        const char* fee = "2500", const char* pph = "500")
    {
        exec(QStringLiteral("INSERT INTO %1.payment (id, no_rekening, nama_nasabah, TotalAmount, ReceiptCode, tgl, nominal, fee_base, "
                            "pph, my_kode_trans) VALUES (%2, %3, 'NASABAH', %4, %5, %6, %4, %7, %8, %9)")
                 .arg(DbPaymentPoint, QString::number(id), QuotedStr(QString::fromLatin1(loan)), QString::fromLatin1(amount),
                      QuotedStr(QStringLiteral("RC%1").arg(id)), SqlDate(day), QString::fromLatin1(fee), QString::fromLatin1(pph))
                 .arg(QuotedStr(QString::fromLatin1(my_kode_trans))));
    }
    // The payment booked by the partner's procedure (as processing does).
    static qint64 booked(int id)
    {
        exec(QStringLiteral("CALL %1.update_payment_boq(%2)").arg(DbPaymentPoint).arg(id));
        return value(QStringLiteral("SELECT MAX(tabtrans_id) FROM %1.tabtrans WHERE modul_id_source = 'PPT' AND trans_id_source = %2")
                         .arg(DbName)
                         .arg(id))
            .toLongLong();
    }
    // Confirmed and approved by the supervisor.
    std::function<void()> approved()
    {
        return [this] {
            answers.nextQuestion(true);
            ledgertest::approveHere(answers, "spvtab", QStringLiteral("salah input"));
        };
    }
    // Journals of `modul`: "source office: perk D|K amount, ...".
    static QStringList journals(const char* modul)
    {
        return rows(QStringLiteral("SELECT CONCAT(m.trans_id_source, ' ', m.kode_kantor, ': ', GROUP_CONCAT(CONCAT(d.kode_perk, ' ', "
                                   "IF(d.debet > 0, 'D', 'K'), ' ', d.debet + d.kredit) ORDER BY d.kode_perk SEPARATOR ', ')) FROM "
                                   "%1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = %2 "
                                   "GROUP BY m.trans_id ORDER BY m.trans_id")
                        .arg(DbName, QuotedStr(QString::fromLatin1(modul))));
    }
};

}  // namespace ppttest
