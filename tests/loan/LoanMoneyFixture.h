#pragma once
// The savings bank of the savings tests with loans: the GL accounts of the
// loan postings (principal, interest, accrued interest, penalty, the
// disbursement fees and their deferred twins, the inter-office accounts),
// the integration code "01" naming them, a running loan of three
// instalments whose first bill falls due on the business date, a verified
// loan ready to disburse on the business date, a collector's receipt card,
// the loan authoriser and the settings at the values the tests start from.

#include "core/DateUtils.h"
#include "core/pickers/DaftarKredit.h"
#include "loan/InstalmentStore.h"
#include "loan/LoanMenu.h"
#include "loan/TransaksiAngsuranKredit.h"
#include "loan/TransaksiRealisasiKredit.h"
#include "savings/SavingsWidgets.h"
#include "platform/db/SqlScript.h"
#include "tests/savings/SavingsFixture.h"
#include "tests/support/LoanRace.h"

#include <QComboBox>
#include <QThread>
#include <atomic>
#include <thread>

namespace loanmoney {

using savtest::balanceOf;
using savtest::exec;
using savtest::q;
using savtest::rows;
using savtest::rupiah;
using savtest::value;
using ledgertest::approveHere;

inline const QString kRunningLoan = QStringLiteral("001.K00001");
inline const QString kNewLoan = QStringLiteral("001.K00002");

// The loan chart: account, name, parent, G or D, normal side.
struct LoanAccount {
    const char* kode;
    const char* nama;
    const char* induk;
    const char* g_or_d;
    const char* d_or_k;
};
inline const LoanAccount kLoanChart[] = {
    {"103", "KREDIT", "1", "G", "D"},
    {"1030101", "KREDIT YANG DIBERIKAN", "103", "D", "D"},
    {"1030102", "BUNGA YANG AKAN DITERIMA", "103", "D", "D"},
    {"1030103", "BIAYA TRANSAKSI DITANGGUHKAN", "103", "D", "D"},
    {"112", "ANTAR KANTOR AKTIVA", "1", "G", "D"},
    {"11201", "ANTAR KANTOR AKTIVA", "112", "D", "D"},
    {"203", "KEWAJIBAN KREDIT", "2", "G", "K"},
    {"21201", "ANTAR KANTOR PASIVA", "203", "D", "K"},
    {"20113", "HUTANG NOTARIS", "203", "D", "K"},
    {"2030101", "PROVISI DITANGGUHKAN", "203", "D", "K"},
    {"2030102", "ADMINISTRASI DITANGGUHKAN", "203", "D", "K"},
    {"2030103", "TITIPAN BIAYA TRANSAKSI", "203", "D", "K"},
    {"2030104", "HUTANG ASURANSI", "203", "D", "K"},
    {"2030105", "HUTANG POTONGAN", "203", "D", "K"},
    {"402", "PENDAPATAN KREDIT", "4", "G", "K"},
    {"4020101", "PENDAPATAN BUNGA KREDIT", "402", "D", "K"},
    {"4020102", "PENDAPATAN DENDA", "402", "D", "K"},
    {"4020103", "PENDAPATAN PROVISI", "402", "D", "K"},
    {"4020104", "PENDAPATAN ADMINISTRASI KREDIT", "402", "D", "K"},
    {"4020105", "PENDAPATAN BIAYA TAGIH", "402", "D", "K"},
    {"40203", "PENDAPATAN NOTARIS", "402", "D", "K"},
    {"401010302", "PENDAPATAN PINALTY", "402", "D", "K"},
    {"5019909", "BIAYA POTONGAN ANGSURAN", "501", "D", "D"},
    {"5010104", "BIAYA DISKON KREDIT", "501", "D", "D"},
    {"5010105", "BIAYA DISKON DENDA", "501", "D", "D"},
    {"5010106", "BIAYA TRANSAKSI KREDIT", "501", "D", "D"},
};

// The loan authoriser (cash limit 50,000,000) with an address for notices.
inline void loadLoanPeople()
{
    exec(QStringLiteral("REPLACE INTO %1.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, kd_cabang, "
                        "kode_perk_kas, pengeluaran, pengeluaran_ob, email, flg_block, tgl_expired) VALUES ('spvkre', '721', "
                        "'SUPERVISOR KREDIT', %2, '0', '3', 'OPERASIONAL', '001', '1010101', 50000000, 50000000, "
                        "'kredit@bank.test', 'N', DATE_ADD(CURDATE(), INTERVAL 1 YEAR))")
             .arg(DbName, q(Md5Hex(QStringLiteral("pw-spvkre")))));
    exec(QStringLiteral("DELETE FROM %1.user_otorisasi WHERE `user`='spvkre'").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES ('spvkre', 'TRANSAKSI_KRE'), "
                        "('spvkre', 'VERIFIKASI_REALISASI')")
             .arg(DbName));
    for (const char* key : {"fr_TransaksiAngsuranKredit", "fr_TransaksiRealisasiKredit"})
        for (const char* who : {"tel1", "tel2"})
            ledgertest::grant(who, key);
}

// A loan row with its schedule of bills (200) and its disbursement (100),
// dated and numbered as given.
struct LoanRow {
    QString no_rekening;
    QString nasabah_id = QStringLiteral("001.N01");
    QString kode_kantor = QStringLiteral("001");
    QString type_kredit = QStringLiteral("100");
    QString plafond = QStringLiteral("3000000");
    QDate tgl_realisasi;
    int instalments = 3;
    QString norek_tabungan = QStringLiteral("001.000103");
    QString norek_tawab;
    int status = 1;
};

inline void insertLoan(const LoanRow& l)
{
    exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, type_kredit, "
                        "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, status, verifikasi, "
                        "norek_tabungan, norek_tawab, kode_group3, satuan_waktu_angsuran, application_id, jenis_agunan) VALUES "
                        "(%2, %3, %4, '01', '01', %5, %6, %7, %8, %9, 12, %10, 1, %11, %12, '15', 'B', 'APP-1', '8')")
             .arg(DbName, q(l.no_rekening), q(l.nasabah_id), q(l.kode_kantor), l.type_kredit, SqlDate(l.tgl_realisasi),
                  SqlDate(l.tgl_realisasi.addMonths(l.instalments)), l.plafond)
             .arg(l.instalments)
             .arg(l.status)
             .arg(q(l.norek_tabungan), q(l.norek_tawab)));
}

// The schedule: `instalments` bills of plafond / n principal and 1 % of the
// plafond interest, due monthly from a month after the disbursement.
inline void insertBills(const LoanRow& l)
{
    const Amount principal = Amount::fromText(l.plafond).mulDiv(1, l.instalments, RoundMode::HalfUp);
    const Amount interest = Amount::fromText(l.plafond).mulDiv(1, 100, RoundMode::HalfUp);
    for (int i = 1; i <= l.instalments; ++i)
        exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, "
                            "pokok, bunga, verifikasi) VALUES (%1.get_next_id(), %2, '200', '201', %3, %4, %5, %6, 1)")
                 .arg(DbName, q(l.no_rekening), SqlDate(l.tgl_realisasi.addMonths(i)))
                 .arg(i)
                 .arg(principal.toSql(2), interest.toSql(2)));
}

inline void disburseDirectly(const LoanRow& l)
{
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, verifikasi) "
                        "VALUES (%1.get_next_id(), %2, '100', '110', %3, %4, 1)")
             .arg(DbName, q(l.no_rekening), SqlDate(l.tgl_realisasi), l.plafond));
    exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, q(l.no_rekening)));
}

// The running loan: 3,000,000 disbursed on 15 February 2024, bills of
// 1,000,000 principal and 30,000 interest on the 15th of March, April and
// May (the first one due on the business date).
inline LoanRow runningLoan()
{
    LoanRow l;
    l.no_rekening = kRunningLoan;
    l.tgl_realisasi = QDate(2024, 2, 15);
    return l;
}

// The loan ready to disburse: 10,000,000 over 10 months, verified, not yet
// disbursed, its disbursement date the business date.
inline LoanRow newLoan()
{
    LoanRow l;
    l.no_rekening = kNewLoan;
    l.plafond = QStringLiteral("10000000");
    l.instalments = 10;
    l.tgl_realisasi = savtest::kBusinessDate;
    l.status = 0;
    return l;
}

// The loans of the bank afresh (over a savings bank just reset).
inline void resetLoans()
{
    for (const LoanAccount& a : kLoanChart)
        exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                            "(%2, %3, %4, 2, %5, %6)")
                 .arg(DbName, q(a.kode), q(a.nama), q(a.induk), q(a.g_or_d), q(a.d_or_k)));
    for (const char* table : {"kredit", "kretrans", "kre_accru_kyd", "kre_accru_kyd_restruktur", "asstrans", "notaris_trans", "sys_jobtodo", "kre_ndk_trans",
                              "kre_ndk_group", "prm_aplikasi", "janji_bayar"})
        exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
    exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'KRE\\_%' OR id LIKE 'KODE\\_PERK%' OR id LIKE 'LOCK\\_KREDIT%' "
                        "OR id LIKE 'VERIFIKASI\\_REALISASI%' OR id IN ('NPKT', 'BYPASS_KOLEKTIBILITAS_ANGSURAN_POKOK', "
                        "'LIMIT_KODE_PERK_TRANS', 'SETTING_NDK_AKTIF', 'APP_TEMPLATE_NO_KUITANSI_KREDIT')")
             .arg(DbName));
    exec(QStringLiteral("REPLACE INTO %1.kre_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kredit, kode_perk_bunga, "
                        "kode_perk_bunga_yad, kode_perk_denda, kode_perk_tawab, kode_perk_adm_lainnya1, kode_perk_disc_denda, "
                        "kode_perk_diskon, kode_perk_provisi, kode_perk_pend_provisi, kode_perk_adm_lainnya, "
                        "kode_perk_pend_adm_lainnya, kode_perk_materai, kode_perk_premi, kode_perk_notariel, kode_perk_potongan1, "
                        "kode_perk_potongan2, kode_perk_potongan3, kode_perk_potongan4, kode_perk_biaya_trans, "
                        "kode_perk_biaya_trans_accru, kode_perk_titipan_biaya_trans) VALUES ('01', 'KREDIT UMUM', '1030101', "
                        "'4020101', '1030102', '4020102', '2010101', '4020105', '5010105', '5010104', '2030101', '4020103', "
                        "'2030102', '4020104', '2030104', '2030104', '2030104', '20113', '2030105', '2030105', '2030105', "
                        "'5010106', '1030103', '2030103')")
             .arg(DbName));
    exec(QStringLiteral("REPLACE INTO %1.kre_produk (kode_produk, deskripsi_produk, flg_aktif) VALUES ('01', 'KREDIT MODAL KERJA', 1)")
             .arg(DbName));
    exec(QStringLiteral("REPLACE INTO %1.kre_kode_group3 (kode_group3, deskripsi_group3) VALUES ('15', 'KOLEKTOR PASAR'), "
                        "('11', 'COUNTER')")
             .arg(DbName));
    exec(QStringLiteral("REPLACE INTO %1.sistem (jenis, tanggal, keterangan) VALUES ('TGL_NDK', '2099-12-31', '')").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.bss (inisial, kartu_number, kode_group3, status_kartu, no_rekening) VALUES "
                        "('', '7000001', '15', '3', ''), ('', '7000002', '15', '5', %2), ('', '7000003', '15', '3', %2)")
             .arg(DbName, q(kRunningLoan)));
    exec(QStringLiteral("UPDATE %1.nasabah SET jenis_debitur = '1'").arg(DbName));
    const LoanRow running = runningLoan();
    insertLoan(running);
    insertBills(running);
    disburseDirectly(running);
    const LoanRow fresh = newLoan();
    insertLoan(fresh);
    insertBills(fresh);
    exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, q(fresh.no_rekening)));
    for (const auto& [key, v] : {std::pair{"KRE_VERIFIKASI_TRANSAKSI_ANGSURAN", "OTOMATIS"},
                                 std::pair{"KRE_VERIFIKASI_TRANSAKSI_REALISASI", "OTOMATIS"},
                                 std::pair{"MODUL_BSS", "YA"}, std::pair{"MODUL_WAIVE", "TIDAK"},
                                 std::pair{"KRE_ACCRUAL_PER_REKENING", "TIDAK"}, std::pair{"SETTING_NDK_AKTIF", "YA"},
                                 std::pair{"KRE_CETAK_KUITANSI_KHUSUS", "TIDAK"}, std::pair{"MAIL_OTORISASI_NOMINAL", "100000000"},
                                 std::pair{"MAIL_OTORISASI_TO", "direksi@bank.test"},
                                 // The branch's last month close as the bank is loaded: a test that
                                 // closes a month must not leave it closed for the next one, whose
                                 // month-end runs read it.
                                 std::pair{"SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN001", "30/09/2013"}})
        savtest::setParam(QString::fromLatin1(key), QString::fromLatin1(v));
    // The teller may pay out up to 5,000,000 in cash on his own.
    exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran = 5000000, pengeluaran_ob = 5000000 WHERE `user` IN ('tel1', 'tel2')")
             .arg(DbName));
}

// The next modal dialog is the loan picker: it chooses `account`.
inline void pickLoan(ztest::ScriptedAnswers& answers, const QString& account)
{
    answers.nextModal([account](QDialog& d) {
        auto& picker = static_cast<Tfr_DaftarKredit&>(d);
        d.show();
        auto& q = picker.MyQKredit;
        const int column = q.fieldIndex(QStringLiteral("no_rekening"));
        for (int r = 0; r < q.rowCount(); ++r)
            if (q.value(r, column).toString() == account) {
                picker.DBGrid1->setCurrentRow(r);
                QTest::mouseClick(picker.bt_Pilih, Qt::LeftButton);
                return d.result();
            }
        ADD_FAILURE() << "the picker does not list " << account.toStdString();
        return int(QDialog::Rejected);
    });
}

inline Amount loanBalance(const QString& account)
{
    return Amount::fromText(value(QStringLiteral("SELECT saldo_akhir FROM %1.kredit WHERE no_rekening=%2").arg(DbName, q(account))));
}

// A cash instalment of the running loan's bill (1,000,000 + 30,000) as the
// payment posting books it, dated on the business date.
inline loan::rules::PaymentRow cashInstalmentRow(int angsuran_ke)
{
    loan::rules::PaymentRow p;
    p.tgl_trans = savtest::kBusinessDate;
    p.no_rekening = kRunningLoan;
    p.kode_trans = loan::rules::KodeTunai;
    p.tob = QStringLiteral("T");
    p.angsuran_ke = angsuran_ke;
    p.parts.pokok = rupiah("1000000");
    p.parts.bunga = rupiah("30000");
    p.verified = true;
    p.userid = LoginUserId;
    p.kode_kantor = LoginKodeKantor;
    return p;
}

// The journal lines of a loan transaction, "kode_perk D|K amount", in the
// order written.
inline QStringList loanJournal(qint64 kretransId)
{
    return rows(QStringLiteral("SELECT CONCAT(d.kode_perk, ' ', IF(d.debet > 0, 'D', 'K'), ' ', d.debet + d.kredit) "
                               "FROM %1.transaksi_detail d JOIN %1.transaksi_master m ON m.trans_id = d.master_id "
                               "WHERE m.modul_id_source = 'KRE' AND m.trans_id_source = %2 ORDER BY m.trans_id, d.trans_id")
                    .arg(DbName, q(QString::number(kretransId))));
}

// The lines in memory in the same form.
inline QStringList linesText(const std::vector<ledger::rules::JournalLine>& lines)
{
    QStringList out;
    for (const auto& l : lines)
        out << l.kode_perk + (l.debet.isZero() ? QStringLiteral(" K ") : QStringLiteral(" D "))
                + (l.debet.isZero() ? l.kredit : l.debet).toSql(2);
    return out;
}

// A teller screen's inputs at "Simpan": those the save locks (the groups,
// on the instalment screens also "Jadwal"), "Simpan", then "Validasi" and
// "Cetak".
struct SaveInputs {
    QList<QWidget*> locked;
    QWidget* save = nullptr;
    QList<QWidget*> rest;

    // Each enabled or not, in that order.
    QList<bool> state() const
    {
        QList<bool> out;
        for (QWidget* w : locked + QList<QWidget*>{save} + rest)
            out << w->isEnabled();
        return out;
    }
    // What a press of "Simpan" whose save was never sent leaves of the
    // state `before` it: the locked inputs disabled, "Simpan" enabled, the
    // rest unchanged.
    QList<bool> afterAFailureBeforeTheSend(const QList<bool>& before) const
    {
        QList<bool> out(locked.size(), false);
        out << true << before.mid(locked.size() + 1);
        return out;
    }
};

inline SaveInputs payoffSaveInputs(LoanTellerForm& f)
{
    return {{f.grp_jenis_transaksi, f.grp_data_rekening, f.grp_info_pelunasan, f.grp_setoran, f.grp_rincian_transaksi,
             f.grp_rek_tujuan, f.grp_rek_coa},
            f.bt_save,
            {f.bt_validasi, f.bt_print_bsa}};
}

inline SaveInputs instalmentSaveInputs(Tfr_TransaksiAngsuranKredit& f)
{
    SaveInputs in = payoffSaveInputs(f);
    in.locked << f.grp_tunggakan << f.grp_tagihan << f.bt_jadwal;
    return in;
}

// The loan-loss allowance and the off-balance account of written-off
// principal, named by the loans' integration code.
inline void loadWriteOffAccounts()
{
    exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k, type_perk) "
                        "VALUES ('10801', 'PPAP KREDIT', '103', 2, 'D', 'K', 'HARTA'), "
                        "('701', 'REKENING ADMINISTRATIF', '7', 1, 'G', 'D', 'ADMINISTRATIF'), "
                        "('70101', 'KREDIT HAPUS BUKU', '701', 2, 'D', 'D', 'ADMINISTRATIF')")
             .arg(DbName));
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_ppap='10801', kode_perk_pokok_administratif='70101' "
                        "WHERE kode_integrasi='01'")
             .arg(DbName));
    for (const char* table : {"daftar_blacklist"})
        exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
    exec(QStringLiteral("UPDATE %1.nasabah SET flag_backlist=0, ket_backlist=''").arg(DbName));
}

using ztest::RaceOutcome;
using ztest::raceOnLoan;
using ztest::runsAtOnce;
using ztest::twoRunsOf;
using ztest::expectEachLoanPaidOnce;

class LoanMoneyTest : public savtest::SavingsTest {
protected:
    static void SetUpTestSuite()
    {
        savtest::SavingsTest::SetUpTestSuite();
        loadLoanPeople();
        RegisterLoanMenuCommands();
    }
    void plantBank() override { resetLoans(); }
};

}  // namespace loanmoney
