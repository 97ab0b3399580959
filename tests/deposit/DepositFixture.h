#pragma once
// A small bank for the deposit tests: branch 001 with its cash office 003
// and branch 002; a chart with every posting role of a deposit product; the
// product D12 with its integration definition; verified customers with
// savings accounts in both branches; a teller, a customer-service officer,
// a checker and an authoriser of deposit transactions; the business date
// 15 March 2024. The closing-time switches are off unless a test sets them,
// so no test depends on the clock.
//
// The books agree from the start: the savings balances are opening balances
// of the ledger, and every deposit row planted with addPrincipalRow gets its
// own. A test that plants money rows otherwise (or deletes the journals)
// opens the books with ztest::openBooks() before the postings it tests.

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "deposit/DepositMenu.h"
#include "deposit/rules/PrincipalPosting.h"
#include "platform/db/SqlQuery.h"
#include "platform/money/Amount.h"
#include "security/AuthorisationRequest.h"
#include "security/Otorisasi.h"
#include "security/OtorisasiCetak.h"
#include "tests/customer/CustomerTestSupport.h"
#include "tests/support/Answers.h"
#include "tests/support/BooksAgree.h"
#include "tests/support/TestDb.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QVector>
#include <gtest/gtest.h>
#include <utility>

namespace deptest {

inline void exec(const QString& sql) { ztest::testDb().exec(QString(sql).replace(QStringLiteral("$DB"), DbName)); }
inline QString value(const QString& sql) { return ztest::testDb().value(QString(sql).replace(QStringLiteral("$DB"), DbName)); }

// Rows of a query as "a|b|c" texts ("$DB" is the main schema).
inline QStringList rows(const QString& sql)
{
    return ztest::testDb().rows(QString(sql).replace(QStringLiteral("$DB"), DbName));
}

inline void setParam(const QString& key, const QString& v)
{
    exec(QStringLiteral("REPLACE INTO $DB.parameter (id, `value`) VALUES (%1, %2)").arg(QuotedStr(key), QuotedStr(v)));
}

template <typename T = QWidget>
T* child(QObject& parent, const char* name)
{
    T* w = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The field hands the focus on (its Exit event).
inline void leave(QWidget* field)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &out);
}

inline void type(QObject& form, const char* name, const QString& text)
{
    QLineEdit* e = child<QLineEdit>(form, name);
    e->setFocus();
    e->selectAll();
    if (text.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, text);
    leave(e);
}

inline void press(QObject& form, const char* name) { child<QAbstractButton>(form, name)->click(); }

inline void chooseKey(QComboBox* box, const QString& key)
{
    box->setCurrentIndex(box->findData(key));
    EXPECT_GE(box->currentIndex(), 0) << key.toStdString();
    emit box->activated(box->currentIndex());
}

// A deposit account written straight into the table.
struct Deposit {
    QString no_rekening = QStringLiteral("001.000101");
    QString nasabah_id = QStringLiteral("001.000001");
    QString kode_kantor = QStringLiteral("001");
    QDate registered = QDate(2024, 3, 15);
    int jkw = 12;
    QString nominal = QStringLiteral("10000000");
    QString rate = QStringLiteral("6");
    QString pph = QStringLiteral("20");
    QString verifikasi = QStringLiteral("1");
    QString userid = QStringLiteral("602");
    QString savings = QStringLiteral("001.100001");
    QString biaya = QStringLiteral("0");
    QString cashback = QStringLiteral("0");
    int abp = 0;
    QString kode_perk_abp;
};

// A placement of `amount` into deposit 001.000101 from the customer's
// savings 001.100001 ("101"), as the teller's screen fills it on the
// business date.
inline deposit::rules::PrincipalPosting placementFromSavings(const char* amount)
{
    deposit::rules::PrincipalPosting p;
    p.kode_trans = QStringLiteral("101");
    p.tob = QStringLiteral("O");
    p.no_rekening = QStringLiteral("001.000101");
    p.tgl_trans = SystemDate;
    p.jam = QStringLiteral("10:00:00");
    p.kuitansi = QStringLiteral("001.000001");
    p.keterangan = QStringLiteral("SETORAN DARI TABUNGAN");
    p.userid = LoginUserId;
    p.kode_kantor = LoginKodeKantor;
    p.norek_tabungan = QStringLiteral("001.100001");
    p.amounts.setoran = p.total = Amount::fromText(QString::fromLatin1(amount));
    return p;
}

inline void addDeposit(const Deposit& d)
{
    exec(QStringLiteral("INSERT INTO $DB.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, tgl_registrasi, "
                        "tgl_mulai, jkw, tgl_jt, jml_deposito, suku_bunga, persen_pph, verifikasi, userid, no_rekening_tabungan, "
                        "biaya_transaksi, biaya_cashback, abp, kode_perk_abp, status_aktif) VALUES (%1, %2, %3, 'D12', 'D12', %4, %4, %5, "
                        "%6, %7, %8, %9, %10, %11, %12, %13, %14, %15, %16, 5)")
             .arg(QuotedStr(d.no_rekening), QuotedStr(d.nasabah_id), QuotedStr(d.kode_kantor), SqlDate(d.registered),
                  QString::number(d.jkw), SqlDate(d.registered.addMonths(d.jkw)), d.nominal, d.rate, d.pph)
             .arg(QuotedStr(d.verifikasi), QuotedStr(d.userid), QuotedStr(d.savings), d.biaya, d.cashback, QString::number(d.abp),
                  QuotedStr(d.kode_perk_abp)));
}

// The ledger's figure of a deposit row written straight into the table, as
// a migrated bank's opening balances carry it: one opening-balance journal
// ("SA") in the branch of the deposit's office for what the row moves on the
// principal account and on the interest payable (its interest less the part
// not accrued), family 1 to the credit, family 2 to the debit, dated where
// the row counts in the books. Only that row
// is opened, so a fixture may plant one between the postings of a test
// without covering up anything they booked.
inline void openRow(const QString& deptransId)
{
    const QString family = QStringLiteral("CASE FLOOR(t.my_kode_trans / 100) WHEN 1 THEN 1 WHEN 2 THEN -1 ELSE 0 END");
    const QStringList row = rows(QStringLiteral("SELECT CONCAT_WS('|', COALESCE(o.kode_cabang, d.kode_kantor), "
                                                "IF(d.abp = 1, d.kode_perk_abp, i.kode_perk_hutang_pokok), %1 * t.pokok_trans, "
                                                "i.kode_perk_hutang_bunga, %1 * (t.bunga_trans - t.bunga_trans_bmhd), "
                                                "IF(t.kode_trans IN ('500', '501') AND %1 = 1, LAST_DAY(t.tgl_trans - INTERVAL 1 MONTH), "
                                                "t.tgl_trans)) FROM $DB.deptrans t "
                                                "JOIN $DB.deposito d ON d.no_rekening = t.no_rekening LEFT JOIN $DB.dep_integrasi i "
                                                "ON i.kode_integrasi = d.kode_integrasi LEFT JOIN $DB.app_kode_kantor o "
                                                "ON o.kode_kantor = d.kode_kantor WHERE t.deptrans_id = %2")
                                     .arg(family, deptransId));
    if (row.isEmpty())
        return;
    QStringList f = row[0].split(u'|');
    // The opening dated as the row counts in the books: on its own date (a
    // month-end interest row's accrual at the end of the month before).
    const QString date = f.takeLast();
    QVector<std::pair<QString, Amount>> credits;  // account, credit less debit
    for (int k = 1; k + 1 < f.size(); k += 2)
        if (!Amount::fromText(f[k + 1]).isZero())
            credits.push_back({f[k], Amount::fromText(f[k + 1])});
    if (credits.isEmpty())
        return;
    const QString master = value(QStringLiteral("SELECT $DB.get_next_id()"));
    exec(QStringLiteral("INSERT INTO $DB.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, userid, "
                        "kode_kantor) VALUES (%1, 'SA', 'SA-%1', %3, 'Saldo awal', 'SA', '1', %2)")
             .arg(master, QuotedStr(f[0]), QuotedStr(date)));
    for (const auto& [account, credit] : credits)
        exec(QStringLiteral("INSERT INTO $DB.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan) "
                            "VALUES ($DB.get_next_id(), %1, %2, %3, %4, 'Saldo awal')")
                 .arg(master, QuotedStr(account), (credit < Amount() ? -credit : Amount()).toSql(2),
                      (credit > Amount() ? credit : Amount()).toSql(2)));
}

// A principal row written straight into the table (a placement made
// earlier, or the month's interest of a month-end run made earlier), its
// opening balance in the ledger, and the balances recomputed.
inline void addPrincipalRow(const QString& account, int family, const QString& amount, const QDate& date,
                            const QString& interest = QStringLiteral("0"), const QString& tax = QStringLiteral("0"),
                            const QString& bmhd = QStringLiteral("0"), const QString& kode_trans = QString())
{
    static int id = 900000;
    exec(QStringLiteral("INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, "
                        "bunga_trans, pajak_trans, bunga_trans_bmhd, userid, kode_kantor) VALUES (%1, %2, %3, %9, %4, %5, %6, %7, %8, "
                        "'601', '001')")
             .arg(QString::number(++id), SqlDate(date), QuotedStr(account), QString::number(family), amount, interest, tax, bmhd,
                  QuotedStr(kode_trans.isEmpty() ? QString::number(family) : kode_trans)));
    openRow(QString::number(id));
    exec(QStringLiteral("UPDATE $DB.deposito SET saldo_akhir_pokok = (SELECT SUM(IF(FLOOR(my_kode_trans/100)=1, pokok_trans, "
                        "-pokok_trans)) FROM $DB.deptrans WHERE no_rekening=%1), saldo_akhir_bunga = (SELECT SUM(IF(FLOOR(my_kode_trans/100)=1, "
                        "bunga_trans, -bunga_trans)) FROM $DB.deptrans WHERE no_rekening=%1), saldo_akhir_pajak = (SELECT "
                        "SUM(IF(FLOOR(my_kode_trans/100)=1, pajak_trans, -pajak_trans)) FROM $DB.deptrans WHERE no_rekening=%1) "
                        "WHERE no_rekening=%1")
             .arg(QuotedStr(account)));
}

// The journals the postings wrote, not the opening balances of what a
// fixture planted.
inline QString journalCount()
{
    return value(QStringLiteral("SELECT COUNT(*) FROM $DB.transaksi_master WHERE kode_jurnal <> 'SA'"));
}

// Every journal of a deposit posting as "office: D acc amount, K acc amount".
inline QStringList journalsOf(const QString& deptransId)
{
    return rows(QStringLiteral("SELECT CONCAT(m.kode_kantor, ': ', GROUP_CONCAT(IF(d.debet > 0, CONCAT('D ', d.kode_perk, ' ', "
                               "FORMAT(d.debet, 0, 'en_US')), CONCAT('K ', d.kode_perk, ' ', FORMAT(d.kredit, 0, 'en_US'))) "
                               "ORDER BY d.trans_id SEPARATOR ', ')) FROM $DB.transaksi_master m JOIN $DB.transaksi_detail d "
                               "ON d.master_id = m.trans_id WHERE m.modul_id_source = 'DEP' AND m.trans_id_source = %1 "
                               "GROUP BY m.trans_id ORDER BY m.trans_id")
                    .arg(QuotedStr(deptransId)));
}

// Journals of deposit postings whose debits and credits differ.
inline QString unbalancedJournals()
{
    return value(QStringLiteral("SELECT COUNT(*) FROM (SELECT m.trans_id FROM $DB.transaksi_master m JOIN $DB.transaksi_detail d "
                                "ON d.master_id = m.trans_id WHERE m.modul_id_source='DEP' GROUP BY m.trans_id "
                                "HAVING SUM(d.debet) <> SUM(d.kredit)) x"));
}

// A template of the source tree's Report folder where the program looks for it.
inline void installReportTemplate(const QString& name)
{
    const QString to = ztest::testDb().appDir + QStringLiteral("Report");
    QDir().mkpath(to);
    QFile::remove(to + u'/' + name);
    QFile::copy(QString::fromUtf8(qgetenv("ZENTARA_SOURCE_DIR")) + QStringLiteral("/Report/") + name, to + u'/' + name);
}

// The validation line's template where the program looks for it.
inline void installValidationTemplate() { installReportTemplate(QStringLiteral("RvValidasiDeposito.zrpt")); }

class DepositDb : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ztest::testDb();
        installValidationTemplate();
        RegisterDepositMenuCommands();
        exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                            "('001', '001', 'KANTOR PUSAT', '600'), ('003', '001', 'KAS PASAR', '603'), "
                            "('002', '002', 'CABANG GARUT', '602')"));
        const char* chart[][4] = {
            {"1", "AKTIVA", "G", "D"},          {"1010101", "KAS TELLER", "D", "D"}, {"1050101", "GIRO BANK LAIN", "D", "D"},
            {"2", "PASIVA", "G", "K"},          {"2010101", "TABUNGAN", "D", "K"},   {"202", "DEPOSITO", "G", "K"},
            {"2020101", "DEPOSITO", "D", "K"},  {"2020102", "DEPOSITO ABP", "D", "K"}, {"2030101", "BUNGA YMH DIBAYAR", "D", "K"},
            {"2040101", "PAJAK BUNGA", "D", "K"}, {"21201", "ANTAR KANTOR PUSAT", "D", "K"},
            {"2120102", "ANTAR KANTOR GARUT", "D", "K"}, {"4010101", "PENDAPATAN ADM", "D", "K"},
            {"5010101", "BIAYA BUNGA DEPOSITO", "D", "D"}, {"5010102", "BIAYA TRANSAKSI", "D", "D"},
            {"5010103", "BIAYA INSENTIF", "D", "D"},
        };
        for (const auto& a : chart)
            exec(QStringLiteral("REPLACE INTO $DB.perkiraan (kode_perk, nama_perk, g_or_d, d_or_k, type_perk) VALUES (%1, %2, %3, %4, 'X')")
                     .arg(QuotedStr(QString::fromLatin1(a[0])), QuotedStr(QString::fromLatin1(a[1])),
                          QuotedStr(QString::fromLatin1(a[2])), QuotedStr(QString::fromLatin1(a[3]))));
        exec(QStringLiteral("REPLACE INTO $DB.dep_produk (kode_produk, deskripsi_produk, suku_bunga_default, pph_default, jkw_default, "
                            "methode_hitung_bunga, min_kena_pajak, flg_aktif) VALUES ('D12', 'DEPOSITO 12 BULAN', 6, 20, 12, 'BLN', "
                            "7500000, 1), ('D03', 'DEPOSITO 3 BULAN', 5.25, 20, 3, 'BLN', 7500000, 1)"));
        exec(QStringLiteral("REPLACE INTO $DB.dep_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kas, kode_perk_hutang_pokok, "
                            "kode_perk_hutang_bunga, kode_perk_biaya_bunga, kode_perk_pajak_bunga, kode_perk_pend_adm, "
                            "kode_perk_titipan_bunga, kode_perk_biaya_insentif, kode_perk_biaya_transaksi) VALUES "
                            "('D12', 'DEPOSITO 12 BULAN', '1010101', '2020101', '2030101', '5010101', '2040101', '4010101', '', "
                            "'5010103', '5010102'), ('D03', 'DEPOSITO 3 BULAN', '1010101', '2020101', '2030101', '5010101', "
                            "'2040101', '4010101', '', '5010103', '5010102')"));
        exec(QStringLiteral("REPLACE INTO $DB.tab_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_hutang_pokok) VALUES "
                            "('T01', 'TABUNGAN UMUM', '2010101')"));
        exec(QStringLiteral("REPLACE INTO $DB.dep_kode_group4 (nik, nama_fo) VALUES ('FO1', 'ANDI FUNDING')"));
        exec(QStringLiteral("REPLACE INTO $DB.dep_kode_group6 (kode_group6, deskripsi_group6) VALUES ('001', 'WALK IN'), "
                            "('003', 'MITRA')"));
        exec(QStringLiteral("REPLACE INTO $DB.dep_kode_group5 (kode_group5, deskripsi_group5) VALUES ('M01', 'MITRA SATU')"));
        // The regulator codes the tests type, whatever the seeds hold.
        auto codes = [](const char* table, const char* column, const char* rows) {
            exec(QStringLiteral("INSERT INTO %1.%2 (sandi, %3, selectable) VALUES %4 ON DUPLICATE KEY UPDATE %3 = VALUES(%3), "
                                "selectable = VALUES(selectable)")
                     .arg(DbApolo, QString::fromLatin1(table), QString::fromLatin1(column), QString::fromLatin1(rows)));
        };
        codes("apolo_ref_kotakab", "nama_kotakab", "('0191', 'KOTA BANDUNG', 1), ('0102', 'KAB. BANDUNG', 0)");
        codes("apolo_ref_sandi_bank", "nama_ljk", "('600001', 'BPR MITRA', 1)");
        codes("apolo_ref_gol_pihak_lawan", "gol_pihak_lawan",
              "('875', 'BUKAN PEGAWAI', 1), ('874', 'PEGAWAI', 1), ('870', 'PERSEORANGAN', 0)");
        codes("apolo_ref_hub_dengan_bank", "hub_dengan_bank", "('20', 'TIDAK TERKAIT DENGAN BANK', 1)");
        codes("apolo_ref_alasan_blokir", "alasan_blokir", "('01', 'DIJAMINKAN PADA BANK PELAPOR', 1), ('99', 'LAINNYA', 1)");
        auto user = [](const char* login, const char* id, const char* name, const char* code, const char* kas, const char* limit,
                       const char* email) {
            exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, kd_cabang, "
                                "kode_perk_kas, pengeluaran, pengeluaran_ob, email, flg_block, tgl_expired, ip_address) VALUES "
                                "(%1, %2, %3, '!', '0', %4, 'OPERASIONAL', '001', %5, %6, %6, %7, 'N', "
                                "DATE_ADD(CURDATE(), INTERVAL 1 YEAR), '10.0.0.1')")
                     .arg(QuotedStr(QString::fromLatin1(login)), QuotedStr(QString::fromLatin1(id)),
                          QuotedStr(QString::fromLatin1(name)), QuotedStr(QString::fromLatin1(code)),
                          QuotedStr(QString::fromLatin1(kas)), QString::fromLatin1(limit), QuotedStr(QString::fromLatin1(email))));
        };
        user("tlr1", "601", "SITI TELLER", "1", "1010101", "50000000", "");
        user("cs1", "602", "DEWI CS", "1", "", "0", "");
        user("spv1", "603", "BUDI KASIE", "2", "", "0", "");
        user("otor1", "604", "RUDI OTORISATOR", "2", "", "999999999999", "rudi@bank.id");
        user("staff1", "605", "STAF KEPATUHAN", "2", "", "0", "");
        user("dephead", "606", "KEPALA KEPATUHAN", "3", "", "0", "");
        exec(QStringLiteral("DELETE FROM $DB.user_otorisasi WHERE `user` IN ('otor1', 'staff1', 'dephead')"));
        exec(QStringLiteral("INSERT INTO $DB.user_otorisasi (`user`, jenis) VALUES ('otor1', 'TRANSAKSI_DEP'), ('otor1', 'BACK_DATE'), "
                            "('staff1', 'DTTOT'), ('dephead', 'DTTOT'), ('dephead', 'DTTOT2')"));
        for (const char* who : {"tlr1", "cs1", "spv1"})
            for (const char* right : {"fr_DefinisiProdukDeposito", "fr_MasterDataDeposito", "fr_MasterDataDepositoPreviewOnly",
                                      "fr_VerifikasiDataDeposito", "fr_TransaksiDepositoPokok"})
                exec(QStringLiteral("REPLACE INTO $DB.trust VALUES (%1, %2)")
                         .arg(QuotedStr(QString::fromLatin1(who)), QuotedStr(QString::fromLatin1(right))));
    }

    void SetUp() override
    {
        for (const char* t : {"deposito", "deptrans", "dep_accru_fee", "apolo_f1200_deposito", "apolo_f1300_simpanan_bank_lain",
                              "transaksi_master", "transaksi_detail", "tabtrans", "tabung", "nasabah", "flg_otorisasi", "user_log",
                              "sys_pesan", "daftar_dblock", "sys_nomor_template", "kredit", "kretrans", "tab_blokir_titipan", "wuxo_logbin",
                              "dttot_individu", "dttot_alias", "daftar_negatiflist", "daftar_blacklist"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        auto customer = [](const char* id, const char* name, const char* verified) {
            exec(QStringLiteral("INSERT INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat, verifikasi, kode_kantor) VALUES "
                                "(%1, %2, 'JL. MERDEKA 1', %3, '001')")
                     .arg(QuotedStr(QString::fromLatin1(id)), QuotedStr(QString::fromLatin1(name)),
                          QuotedStr(QString::fromLatin1(verified))));
        };
        customer("001.000001", "BUDI SANTOSO", "1");
        customer("001.000002", "SITI AMINAH", "1");
        customer("001.000003", "BELUM VERIFIKASI", "0");
        exec(QStringLiteral("INSERT INTO $DB.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, "
                            "verifikasi) VALUES ('001.100001', '001.000001', '001', '01', 'T01', 1, 1), "
                            "('002.100001', '001.000002', '002', '01', 'T01', 1, 1)"));
        exec(QStringLiteral("INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok) VALUES "
                            "(1, '2024-01-02', '001.100001', '100', '100', 50000000), "
                            "(2, '2024-01-02', '002.100001', '100', '100', 30000000)"));
        exec(QStringLiteral("CALL $DB.sp_TabSetSaldoAkhir('001.100001')"));
        exec(QStringLiteral("CALL $DB.sp_TabSetSaldoAkhir('002.100001')"));
        // The screens' tests run at any hour of the bank's day or night.
        ztest::openTransactionHours();
        // The savings planted above are the bank's opening balances.
        ztest::openBooks();
        setParam(QStringLiteral("KODE_PERK_AKA_002"), QStringLiteral("2120102"));
        setParam(QStringLiteral("KODE_PERK_AKA_001"), QStringLiteral("21201"));
        setParam(QStringLiteral("DEP_VERIFIKASI_TRANSAKSI"), QStringLiteral("OTOMATIS"));
        setParam(QStringLiteral("DEP_TRANSAKSI_ACCRUAL"), QStringLiteral("YA"));
        setParam(QStringLiteral("DEP_VERIFIKASI_REKENING"), QString());
        setParam(QStringLiteral("DEP_TEMPLATE_NO_REKENING"), QStringLiteral("###.[999999]"));
        setParam(QStringLiteral("LOCK_DEPOSITO_LIVE"), QStringLiteral("Y"));
        setParam(QStringLiteral("DEP_ENTRY_NO_REKENING_READ_ONLY"), QStringLiteral("YA"));
        setParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("TIDAK"));
        setParam(QStringLiteral("MAIL_OTORISASI_TO"), QStringLiteral("audit@bank.id"));
        for (const char* k : {"CEK_DTTOT", "CEK_NEGATIF_LIST", "CEK_BLACK_LIST", "CEK_JUDI_ONLINE"})
            setParam(QString::fromLatin1(k), QStringLiteral("YA"));
        saved_ = {LoginUser, LoginUserId, LoginKodeKantor, LoginKodeCabang, KodePerkKas};
        savedDate_ = SystemDate;
        loginAs("tlr1", "601", "1010101");
        SystemDate = QDate(2024, 3, 15);
        BackDateMode = false;
    }

    void TearDown() override
    {
        LoginUser = saved_[0];
        LoginUserId = saved_[1];
        LoginKodeKantor = saved_[2];
        LoginKodeCabang = saved_[3];
        KodePerkKas = saved_[4];
        SystemDate = savedDate_;
        BackDateMode = false;
    }

    static void loginAs(const char* user, const char* id, const char* kas = "", const char* office = "001")
    {
        LoginUser = QString::fromLatin1(user);
        LoginUserId = QString::fromLatin1(id);
        LoginKodeKantor = QString::fromLatin1(office);
        LoginKodeCabang = QStringLiteral("001");
        KodePerkKas = QString::fromLatin1(kas);
    }

    // Approves the open "TRANSAKSI_DEP" request as otor1 from his workstation.
    static int approve(QDialog& dialog, bool yes = true)
    {
        auto& f = static_cast<Tfr_Otorisasi&>(dialog);
        dialog.show();
        const int i = f.cb_otorisator->findText(QStringLiteral("otor1"));
        EXPECT_GE(i, 0);
        f.cb_otorisator->setCurrentIndex(i);
        f.cb_otorisatorClick();
        f.bt_save->click();
        zdb::SqlConnection& other = ztest::testDb().other();
        EXPECT_TRUE(other.run(QStringLiteral("UPDATE %1.flg_otorisasi SET otorisasi=%2 WHERE id=%3")
                                  .arg(DbName, other.quote(yes ? RequestApproved : RequestRejected), other.quote(OtorisasiId))));
        f.Timer1Timer();
        f.bt_close->click();
        return dialog.result();
    }

    // Answers the watch-list release request on the form as the given
    // authoriser, from his workstation.
    static int approveRelease(QDialog& dialog, const char* authoriser, bool yes = true)
    {
        return custtest::AnswerReleaseRequest(dialog, authoriser, yes);
    }

    ztest::ScriptedAnswers answers;
    QStringList saved_;
    QDate savedDate_;
};

}  // namespace deptest
