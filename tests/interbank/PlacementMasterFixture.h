/*
 * Plants the database rows that placement screens read, in two layers: codes, customers and rights
 * once per suite, then emptied tables and a fresh integration row before each test. A test on
 * PlacementBackOffice inserts its placements with addDeposit, queues the answer to a date dialog
 * with nextDate, and drives the screen through open. Deposits point at integration code 30, so
 * they rely on the per-test set-up having run first.
 */
#pragma once
// The placement fixture with what the placement master and the back-office
// screens need besides: the regulator codes the dialogs check, the bank's
// customer record standing for a counterpart bank, the time-deposit group
// with its accrual accounts, the users' rights, and a helper that opens a
// screen as the menu does.

#include "interbank/EntryMasterDataABA.h"
#include "interbank/MasterDataABA.h"
#include "tests/interbank/BorrowingDeskFixture.h"
#include "tests/interbank/InterbankFixture.h"

namespace abatest {

// REPLACE overwrites rows with the same key, so a second suite in the same database can load the
// codes again. BANK01 is the verified counterpart and BANK02 the unverified one.
inline void loadPlacementCodes()
{
    // The first string carries the table with its column list, the second ready-quoted SQL rows;
    // the pair for quality becomes REPLACE INTO <schema>.apolo_ref_kualitas (sandi, kualitas)
    // VALUES ('1', 'LANCAR'), ('2', 'KURANG LANCAR').
    const std::pair<const char*, const char*> codes[] = {
        {"apolo_ref_gol_pihak_lawan (sandi, gol_pihak_lawan)", "('700', 'BANK UMUM')"},
        {"apolo_ref_sandi_bank (sandi, nama_ljk)", "('008', 'BANK MANDIRI'), ('002', 'BANK BRI')"},
        {"apolo_ref_kotakab (sandi, nama_kotakab)", "('0391', 'KOTA BANDUNG'), ('0102', 'JAKARTA')"},
        {"apolo_ref_jenis_penempatan (sandi, jenis_penempatan)", "('10', 'GIRO'), ('20', 'TABUNGAN'), ('30', 'DEPOSITO')"},
        {"apolo_ref_hub_dengan_bank (sandi, hub_dengan_bank)", "('20', 'TIDAK TERKAIT'), ('10', 'TERKAIT')"},
        {"apolo_ref_kualitas (sandi, kualitas)", "('1', 'LANCAR'), ('2', 'KURANG LANCAR')"},
        {"apolo_ref_kantor (sandi, keterangan)", "('001', 'KANTOR PUSAT')"},
        {"apolo_ref_alasan_blokir (sandi, alasan_blokir)", "('99', 'TIDAK DIBLOKIR'), ('10', 'DIJAMINKAN')"},
        {"apolo_ref_status_bmpk (sandi, status_bmpk)", "('00', 'TIDAK MELANGGAR')"},
        {"apolo_ref_klasifikasi_aset (sandi, klasifikasi_aset)", "('3', 'BIAYA PEROLEHAN')"},
        {"apolo_ref_jenis_ckpn (sandi, jenis_ckpn)", "('2', 'KOLEKTIF')"}};
    for (const auto& [table, values] : codes)
        exec(QStringLiteral("REPLACE INTO %1.%2 VALUES %3").arg(DbApolo, QString::fromLatin1(table), QString::fromLatin1(values)));
    exec(QStringLiteral("REPLACE INTO %1.nasabah (nasabah_id, nama_nasabah, verifikasi, flag_backlist) VALUES "
                        "('BANK01', 'PT BANK MANDIRI', '1', '0'), ('BANK02', 'PT BANK BELUM VERIFIKASI', '0', '0')")
             .arg(DbName));
    for (const Person& p : kAbaPeople)
        for (const char* key : {"fr_MasterDataABA", "fr_VerifikasiMasterDataABA", "fr_BrowseTransaksiABA", "fr_BatalTransaksiABA",
                                "fr_TransaksiAccrualABAPYAD"})
            ledgertest::grant(p.user, key);
}

class PlacementBackOffice : public AbaTest {
protected:
    // A static method hides the base one instead of overriding it, so the base set-up has to be
    // called by name, and before the codes are loaded.
    static void SetUpTestSuite()
    {
        AbaTest::SetUpTestSuite();
        loadPlacementCodes();
    }
    void SetUp() override
    {
        AbaTest::SetUp();
        for (const char* t : {"apolo_f0500_aba", "daftar_dblock"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(t)));
        exec(QStringLiteral("DELETE FROM %1.audit_trans WHERE modul_id_source = 'ABA'").arg(DbName));
        // The escaped underscore matches only itself; a bare one in LIKE would stand for any
        // single character.
        exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'LOCK\\_ABA%'").arg(DbName));
        // The time-deposit group with its receivable and income accounts.
        exec(QStringLiteral("INSERT IGNORE INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                            "('1080101', 'PYAD ABA', '108', 2, 'D', 'D'), ('108', 'PYAD', '1', 1, 'G', 'D')")
                 .arg(DbName));
        // Code 30 is the one addDeposit writes into each placement. Of the accounts named here,
        // only 1080101 is planted by this method.
        exec(QStringLiteral("INSERT INTO %1.aba_integrasi (kode_aba, deskripsi_aba, perk_pokok, perk_pend_bunga, perk_bunga_yad, "
                            "perk_pajak, perk_administrasi) VALUES ('30', 'DEPOSITO BANK LAIN', '1050103', '4030101', '1080101', "
                            "'1130101', '5040101')")
                 .arg(DbName));
    }

    // The date dialog of a run, accepted with `date`.
    void nextDate(const QDate& date)
    {
        // Call this before the action that opens the dialog. The date is captured by value because
        // the handler runs after nextDate has returned. The dialog must be a Tfr_template with a
        // QDateEdit called tgl1, since neither the cast nor the lookup is checked.
        answers.nextModal([date](QDialog& d) {
            d.findChild<QDateEdit*>(QStringLiteral("tgl1"))->setDate(date);
            static_cast<Tfr_template&>(d).setTag(2);
            return int(QDialog::Accepted);
        });
    }

    // Screen cannot be deduced from a lambda, so callers name it, as in open<SomeScreen>(item,
    // body).
    template <typename Screen>
    void open(const char* item, const std::function<void(Screen&)>& body)
    {
        desktest::openMenuScreen(answers, item, body, QDialog::Rejected);
    }
};

// A time deposit at another bank: number, office, quality, start, maturity,
// rate, opening balance (dated the 1st of March), verified, kind. The
// opening row's ledger balance comes with ztest::openBooks() once the
// test's bank is planted.
struct Deposit {
    const char* no_rekening;
    const char* kode_kantor = "001";
    const char* kualitas = "1";
    QDate tgl_mulai = QDate(2024, 3, 20);
    QDate tgl_jt = QDate(2024, 9, 20);
    const char* rate = "6";
    const char* saldo = "10000000";
    int verifikasi = 1;
    // Changes only the jenis column; the integration code stays 30 whatever is given here.
    const char* jenis = "30";
};
inline void addDeposit(const Deposit& p)
{
    // Shared by all callers and never reset, so opening rows get 800001, 800002 and so on across
    // tests.
    static qint64 id = 800000;
    // The rate goes in unquoted and must be a plain SQL number. The jkw column is fixed at 6,
    // whatever dates the deposit has.
    exec(QStringLiteral("INSERT INTO %1.aba (no_rekening, nama_bank, alamat, kode_kantor, kode_integrasi, jenis, kode_perk, tgl_mulai, tgl_jt, "
                        "jkw, suku_bunga, kualitas, verifikasi, status) VALUES (%2, CONCAT('BANK ', %2), 'JL. BANK 2', %3, '30', %4, "
                        "'1050103', %5, %6, 6, %7, %8, %9, 1)")
             .arg(DbName, q(p.no_rekening), q(p.kode_kantor), q(p.jenis), q(p.tgl_mulai.toString(Qt::ISODate)),
                  q(p.tgl_jt.toString(Qt::ISODate)), QString::fromLatin1(p.rate), q(p.kualitas), QString::number(p.verifikasi)));
    // The comparison is on text: "0" leaves the deposit without an opening row, while "0.00" would
    // still insert one.
    if (QString::fromLatin1(p.saldo) != u"0")
        exec(QStringLiteral("INSERT INTO %1.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, dep_pokok, giro_pokok, "
                            "verifikasi, kode_kantor, modul_id_source) VALUES (%2, '2024-03-01', %3, '100', '900', %4, %4, '1', %5, '')")
                 .arg(DbName, QString::number(++id), q(p.no_rekening), QString::fromLatin1(p.saldo), q(p.kode_kantor)));
    // Runs after the opening row is in, and also for a deposit that has none.
    exec(QStringLiteral("CALL %1.sp_ABASetSaldoAkhir(%2)").arg(DbName, q(p.no_rekening)));
}

}  // namespace abatest
