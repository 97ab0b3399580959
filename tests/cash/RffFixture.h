#pragma once
// The funding requests' bank: the cash tests' bank with a requester of
// branch 010 ("cabrff"), two head-office receivers ("fin1", "fin2"), an
// approver ("dir1"), a holder of both kinds ("both1") and an approver of
// branch 010 ("cabdir"); the inter-office accounts; a customer of branch 010
// (identity number 3201) with savings account 010.000201 holding 1,234,567
// (its opening balance in the ledger too);
// and helpers that store a request as the entry does, run an action as the
// browser does and read journals and balances back.

#include "cash/RffStore.h"
#include "core/DateUtils.h"
#include "core/SaveScript.h"
#include "tests/cash/CashFixture.h"
#include "tests/support/BooksAgree.h"

namespace rfftest {

using namespace cashtest;
using cash::RffLine;
using cash::RffRequest;
using cash::rules::RffAction;
using cash::rules::RffActor;

inline const QString kRek = QStringLiteral("010.000201");  // a savings account of branch 010

inline Amount rupiah(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

class RffTest : public CashTest {
public:
    static void SetUpTestSuite()
    {
        CashTest::SetUpTestSuite();
        struct Person {
            const char* user;
            const char* user_id;
            const char* cabang;
            const char* kinds;
        };
        for (const Person& p : {Person{"cabrff", "831", "010", ""}, Person{"fin1", "832", "001", "RFF_RECEIVER"},
                                Person{"fin2", "833", "001", "RFF_RECEIVER"}, Person{"dir1", "834", "001", "RFF_APPROVAL"},
                                Person{"both1", "835", "001", "RFF_RECEIVER;RFF_APPROVAL"},
                                Person{"cabdir", "836", "010", "RFF_APPROVAL"}}) {
            exec(QStringLiteral("REPLACE INTO %1.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, "
                                "kd_cabang, pengeluaran, pengeluaran_ob, flg_block, tgl_expired, email) VALUES (%2, %3, %2, '', "
                                "'0', '1', %6, %4, 0, 0, 'N', DATE_ADD(CURDATE(), INTERVAL 1 YEAR), %5)")
                     .arg(DbName, q(p.user), q(p.user_id), q(p.cabang), q(QString::fromLatin1(p.user) + QStringLiteral("@bank.id")),
                          // Head-office finance and directors see every office's requests.
                          q(QString::fromLatin1(p.cabang) == u"001" ? QStringLiteral("PUSAT") : QStringLiteral("OPERASIONAL"))));
            exec(QStringLiteral("DELETE FROM %1.user_otorisasi WHERE `user`=%2").arg(DbName, q(p.user)));
            for (const QString& kind : QString::fromLatin1(p.kinds).split(u';', Qt::SkipEmptyParts))
                exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES (%2, %3)").arg(DbName, q(p.user), q(kind)));
            for (const char* key : {"fr_RFF", "fr_BrowseTransaksiRFF", "fr_LapTransaksiRFF"})
                ledgertest::grant(p.user, key);
        }
        for (const char* user : {"spvpost", "aktkas"})
            for (const char* key : {"fr_RFF", "fr_BrowseTransaksiRFF", "fr_LapTransaksiRFF"})
                ledgertest::grant(user, key);
    }

    void SetUp() override
    {
        CashTest::SetUp();
        for (const char* table : {"rff_detail", "rff", "sys_pesan", "tabtrans", "tabung", "rff_kas_bank"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
        // The requests' numbers start again with the requests.
        exec(QStringLiteral("DELETE FROM %1.sys_nomor_template WHERE tabel = 'rff'").arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                            "('212', 'ANTAR KANTOR', '2', 1, 'G', 'K'), ('2120101', 'AKA PUSAT', '212', 2, 'D', 'K'), "
                            "('2120110', 'AKA CABANG 010', '212', 2, 'D', 'K'), ('4010102', 'PENDAPATAN PENUTUPAN', '401', 2, 'D', 'K')")
                 .arg(DbName));
        sectest::setParam(QStringLiteral("KODE_PERK_AKA_001"), QStringLiteral("2120101"));
        sectest::setParam(QStringLiteral("KODE_PERK_AKA_010"), QStringLiteral("2120110"));
        sectest::setParam(QStringLiteral("KODE_PERK_SELISIH_PENUTUPAN_TABUNGAN"), QStringLiteral("4010101"));
        exec(QStringLiteral("UPDATE %1.app_kode_kantor SET kode_perk_giro = '1050101'").arg(DbName));
        exec(QStringLiteral("REPLACE INTO %1.tab_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kas, kode_perk_hutang_pokok, "
                            "kode_perk_pend_adm, kode_perk_pend_penutupan) VALUES ('01', 'TABUNGAN UMUM', '1010101', '2010101', "
                            "'4010101', '4010102')")
                 .arg(DbName));
        exec(QStringLiteral("REPLACE INTO %1.nasabah (nasabah_id, nama_nasabah, verifikasi, kode_kantor, no_id) VALUES "
                            "('010.N77', 'DEDI KURNIA', '1', '010', '3201')")
                 .arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, "
                            "verifikasi, saldo_blokir, minimum) VALUES (%2, '010.N77', '010', '01', '01', 1, 1, 0, 50000)")
                 .arg(DbName, q(kRek)));
        deposit("1234567", kBusinessDate.addDays(-10));
        ztest::openBooks();
    }

    // A deposit planted on the account with its balance; its ledger side
    // comes with ztest::openBooks() once the test's bank is planted.
    static void deposit(const char* jumlah, const QDate& date)
    {
        exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, tob, "
                            "kuitansi, keterangan, userid, kode_kantor) VALUES (NEXT VALUE FOR %1.seq_next_id, %2, %3, '100', '100', "
                            "%4, 'T', 'AWAL', 'Setoran awal', '810', '010')")
                 .arg(DbName, SqlDate(date), q(kRek), QString::fromLatin1(jumlah)));
        exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2)").arg(DbName, q(kRek)));
    }

    // A request of branch 010 by "cabrff", stored as the entry's save stores it.
    qint64 newRequest(const char* jumlah, const char* status = "ON QUEUE", const QString& kode = QStringLiteral("200"),
                      bool closing = false, const QDate& date = kBusinessDate)
    {
        RffRequest r;
        r.request_by = QStringLiteral("cabrff");
        r.request_date = date;
        r.request_time = QTime(9, 30);
        r.kode_kantor = QStringLiteral("010");
        r.subject = QStringLiteral("Penarikan nasabah");
        r.request_status = QString::fromLatin1(status);
        r.request_funding = rupiah(jumlah);
        cash::DrawRffNumber(r);
        RffLine l;
        l.kode_trans = kode;
        l.deskripsi_trans = kode == u"200" ? QStringLiteral("PENARIKAN TABUNGAN NASABAH") : QStringLiteral("PEMBAYARAN");
        l.norek_tabungan = kode == u"200" ? kRek : QString();
        l.rek_transfer = QStringLiteral("1234567890");
        l.kode_bank = QStringLiteral("008");
        l.nama_bank = QStringLiteral("BANK MANDIRI");
        l.kode_transfer = QStringLiteral("LLG");
        l.subject = QStringLiteral("DEDI KURNIA");
        l.jumlah = rupiah(jumlah);
        if (closing) {
            l.flag_penutupan_tab = 1;
            l.jml_adm_penutupan = rupiah("10000");
            l.jml_selisih_penutupan = rupiah("67");
        }
        RffLine k;
        k.d_or_k = QStringLiteral("K");
        k.subject = QStringLiteral("KAS");
        k.jumlah = rupiah("0");  // a position of 0 is not kept
        for (const QString& s : cash::RffInsertStatements(r, {l, k}))
            exec(s);
        return r.id;
    }

    // The action's statements as one save of `actor`; the retry question
    // answered No. True when committed.
    bool act(RffAction action, const RffRequest& r, const RffActor& actor)
    {
        answers.nextQuestion(false);
        SaveOptions o;
        o.errorFirst = true;
        SaveAction save(QStringLiteral("fr_RFF"));
        return save.run(cash::RffScript(cash::RffActionStatements(action, r, actor)), o) == SaveOutcome::Saved;
    }

    static RffActor who(const char* user, bool receiver, bool approver) { return {QString::fromLatin1(user), receiver, approver, false}; }

    static QString status(qint64 id) { return value(QStringLiteral("SELECT request_status FROM %1.rff WHERE id=%2").arg(DbName).arg(id)); }

    // "kode_kantor kode_perk D|K amount" of the request's journals.
    static QStringList journal(qint64 id)
    {
        return rows(QStringLiteral("SELECT CONCAT(m.kode_kantor, ' ', d.kode_perk, ' ', IF(d.debet > 0, 'D', 'K'), ' ', d.debet + d.kredit) "
                                   "FROM %1.transaksi_detail d JOIN %1.transaksi_master m ON m.trans_id = d.master_id "
                                   "WHERE m.modul_id_source = 'RFF' AND m.trans_id_source = %2 ORDER BY m.kode_kantor, d.kode_perk")
                        .arg(DbName)
                        .arg(id));
    }
    static Amount balance() { return Amount::fromText(value(QStringLiteral("SELECT saldo_akhir FROM %1.tabung WHERE no_rekening=%2").arg(DbName, q(kRek)))); }
};

}  // namespace rfftest
