#pragma once
// The ledger fixture's bank made ready for the end of day: the chart gets
// the accounts the checks read (petty cash, loans, inter-office suspense,
// equity), the product settings point at them, the products, the closing
// state, the locks and the message queue start empty, and helpers book a
// savings deposit or a loan disbursement with its journal as the modules
// will, or leave the journal out to make a difference.

#include "core/DateUtils.h"
#include "core/Locks.h"
#include "core/ParamTable.h"
#include "ledger/LedgerMenu.h"
#include "ledger/ProsesTutupHari.h"
#include "ledger/ProsesTutupHariKas.h"
#include "tests/ledger/LedgerFixture.h"

#include <QDir>

namespace eodtest {

using namespace ledgertest;

inline const Account kEodAccounts[] = {
    {"1010103", "KAS KECIL", "101", 2, "D", "D", "HARTA"},
    {"103", "KREDIT YANG DIBERIKAN", "1", 1, "G", "D", "HARTA"},
    {"1030101", "KREDIT UMUM", "103", 2, "D", "D", "HARTA"},
    {"202", "REKENING ANTAR KANTOR", "2", 1, "G", "K", "KEWAJIBAN"},
    {"2020101", "RAK PUSAT", "202", 2, "D", "K", "KEWAJIBAN"},
    {"2020102", "RAK TABUNGAN", "202", 2, "D", "K", "KEWAJIBAN"},
    {"2020103", "RAK DEPOSITO", "202", 2, "D", "K", "KEWAJIBAN"},
    {"2020104", "RAK KREDIT", "202", 2, "D", "K", "KEWAJIBAN"},
    {"2020199", "RAK LAINNYA", "202", 2, "D", "K", "KEWAJIBAN"},
    {"3", "EKUITAS", "", 0, "G", "K", "MODAL"},
    {"3101", "MODAL DISETOR", "3", 1, "D", "K", "MODAL"},
};

// The product and position settings of the end of day, on this chart; the
// products' integration code "01" books savings on 2010101 and loans on
// 1030101.
inline void pointSettingsAtChart()
{
    exec(QStringLiteral("REPLACE INTO %1.tab_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_hutang_pokok) VALUES "
                        "('01', 'TABUNGAN UMUM', '2010101')")
             .arg(DbName));
    exec(QStringLiteral("REPLACE INTO %1.kre_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kredit) VALUES "
                        "('01', 'KREDIT UMUM', '1030101')")
             .arg(DbName));
    const std::pair<const char*, const char*> settings[] = {
        {"KODE_PERK_TAB", "201"},           {"KODE_PERK_KRE", "103"},
        {"KODE_PERK_KAS_KECIL", "1010103"}, {"KODE_PERK_KAS_TELLER001", "1010101"},
        {"KODE_PERK_KAS_TELLER002", "1010101"}, {"KODE_PERK_KAS_TELLER010", "1010101"},
        {"KODE_PERK_RAB", "2020101"},       {"KODE_PERK_RAB_TABUNGAN", "2020102"},
        {"KODE_PERK_RAB_DEPOSITO", "2020103"}, {"KODE_PERK_RAB_KREDIT", "2020104"},
        {"KODE_PERK_RAB_LAINNYA", "2020199"},
    };
    for (const auto& [key, value] : settings)
        setParam(QString::fromLatin1(key), QString::fromLatin1(value));
}

inline QString closingText(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// Empties the products, the requests, the closing log, the queue and the
// locks, and sets the closing state so that `businessDate` is the next day
// to close for the branches and the cash office.
inline void resetEndOfDay(const QDate& businessDate)
{
    for (const char* table : {"tabtrans", "tabung", "kretrans", "kredit", "deptrans", "deposito", "abatrans", "aba",
                              "invtrans", "inventaris", "haktrans", "kre_accru_kyd", "destrans", "log_tutup_hari",
                              "sys_pesan", "daftar_dblock", "hari_libur", "user_log",
                              // the daily loan snapshot the allowance row reads
                              "kre_nominatif"})
        exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
    exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'LOCK\\_JAM%' OR id LIKE 'UNLOCK\\_JAM%' "
                        "OR id LIKE 'SYS\\_TANGGAL\\_TUTUP%' OR id LIKE 'MODUL\\_FINGER\\_PRINT%'")
             .arg(DbName));
    for (const char* office : {"001", "002", "010"}) {
        setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI") + QString::fromLatin1(office), closingText(businessDate.addDays(-1)));
        setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN") + QString::fromLatin1(office), QStringLiteral("29/02/2024"));
    }
    for (const auto& [key, value] : {std::pair{"SYS_AKTIF_EOM_OTOMATIS", "TIDAK"}, std::pair{"SYS_TRANSAKSI_SABTU", "TIDAK"},
                                     std::pair{"SYS_TRANSAKSI_MINGGU", "TIDAK"}, std::pair{"AKTIF_MENU_DES_NEW_001", "TIDAK"},
                                     std::pair{"PROSES_EOD_SELISIH", "TIDAK"}, std::pair{"EOD_NO_SALDO_MINUS", "YA"},
                                     std::pair{"VALIDASI_EOD_ATI", "TIDAK"}, std::pair{"VALIDASI_EOD_PPKA", "TIDAK"},
                                     std::pair{"VALIDASI_EOD_PBYD", "TIDAK"}, std::pair{"SYS_AKTIF_TUTUP_KAS", "TIDAK"},
                                     std::pair{"MAIL_TO_IT", "it@bprzentara.co.id"}, std::pair{"MAIL_TO_EOD", "ops@bprzentara.co.id"},
                                     std::pair{"HOST_KIRIM_EMAIL", "http://127.0.0.1:1/email"}, std::pair{"MODUL_FINGER_PRINT", "YA"},
                                     std::pair{"PANJANG_KODE_KANTOR", "3"}})
        setParam(QString::fromLatin1(key), QString::fromLatin1(value));
}

// Accounts added to the fixture's chart.
template <class Accounts>
inline void addAccounts(const Accounts& accounts)
{
    for (const Account& a : accounts)
        exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, "
                            "level_perk, g_or_d, d_or_k, type_perk) VALUES (%2, %3, %2, %2, %4, %5, %6, %7, %8)")
                 .arg(DbName, QuotedStr(a.kode), QuotedStr(a.nama), QuotedStr(a.induk), QString::number(a.level),
                      QuotedStr(a.g_or_d), QuotedStr(a.d_or_k), QuotedStr(a.type)));
}

inline void addEodAccounts() { addAccounts(kEodAccounts); }

// A savings account of the office with a deposit of `amount` on `date` and
// its balance; with `journal` the deposit's journal too (cash in, savings
// credited), so that listing and ledger agree.
inline void savingsDeposit(const QString& account, const QString& office, const QDate& date, const char* amount,
                           bool journal = true)
{
    exec(QStringLiteral("INSERT IGNORE INTO %1.tabung (no_rekening, kode_kantor, kode_produk, kode_integrasi, verifikasi) "
                        "VALUES (%2, %3, '01', '01', 1)")
             .arg(DbName, QuotedStr(account), QuotedStr(office)));
    exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, "
                        "kode_kantor) VALUES (%1.get_next_id(), %2, %3, '100', '100', %4, %5)")
             .arg(DbName, SqlDate(date), QuotedStr(account), QString::fromLatin1(amount), QuotedStr(office)));
    exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2)").arg(DbName, QuotedStr(account)));
    if (journal)
        postJournal(QStringLiteral("TAB"), QStringLiteral("TAB"), date, office, QStringLiteral("Setoran ") + account,
                    {{"1010101", amount, "0"}, {"2010101", "0", amount}});
}

// A verified loan disbursed in cash on `date`, with its balance and journal.
inline void loanDisbursed(const QString& account, const QString& office, const QDate& date, const char* amount)
{
    exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, kode_kantor, kode_integrasi, tgl_realisasi, jml_pinjaman, verifikasi) "
                        "VALUES (%2, %3, '01', %4, %5, 1)")
             .arg(DbName, QuotedStr(account), QuotedStr(office), SqlDate(date), QString::fromLatin1(amount)));
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok) "
                        "VALUES (%1.get_next_id(), %2, '100', %3, %4)")
             .arg(DbName, QuotedStr(account), SqlDate(date), QString::fromLatin1(amount)));
    exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, QuotedStr(account)));
    postJournal(QStringLiteral("KRE"), QStringLiteral("KRE"), date, office, QStringLiteral("Pencairan ") + account,
                {{"1030101", amount, "0"}, {"1010101", "0", amount}});
}

// The teller's cash goes to the vault at the end of the day, so that teller
// cash is zero.
inline void tellerCashToVault(const QString& office, const QDate& date, const char* amount)
{
    postJournal(QStringLiteral("GL"), QStringLiteral("JU"), date, office, QStringLiteral("Setor kas ke khasanah"),
                {{"1010102", amount, "0"}, {"1010101", "0", amount}});
}

// The bank's capital, so that the vault has money to lend.
inline void capital(const QString& office, const QDate& date, const char* amount)
{
    postJournal(QStringLiteral("GL"), QStringLiteral("JU"), date, office, QStringLiteral("Modal disetor"),
                {{"1010102", amount, "0"}, {"3101", "0", amount}});
}

// The fixture of the end-of-day suites: the accounting user of the head
// office on `businessDate()`, the panels' rights granted.
class EodTest : public LedgerTest {
protected:
    static QDate businessDate() { return QDate(2024, 3, 6); }
    void SetUp() override
    {
        LedgerTest::SetUp();
        addEodAccounts();
        pointSettingsAtChart();
        resetEndOfDay(businessDate());
        SystemDate = businessDate();
        grant("akt1", "fr_ProsesTutupHari");
        grant("akt1", "fr_ProsesTutupHariKas");
        grant("kas2", "fr_ProsesTutupHariKas");
    }
    void TearDown() override
    {
        // The panels' screenshots that stay in the program folder.
        for (const QString& f : QDir(db().appDir).entryList({QStringLiteral("*.jpg")}, QDir::Files))
            QFile::remove(db().appDir + f);
        LedgerTest::TearDown();
    }
    QString param(const QString& key) { return value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id=%2").arg(DbName, QuotedStr(key))); }
    int activeLocks()
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE kunci_aktif IS NOT NULL").arg(DbName)).toInt();
    }
    // The branch's transaction hours as "opening/closing/saturday closing".
    QString hours(const QString& branch)
    {
        return param(QStringLiteral("UNLOCK_JAM_MULAI") + branch) + u'/' + param(QStringLiteral("LOCK_JAM_MULAI") + branch) + u'/'
            + param(QStringLiteral("LOCK_JAM_MULAI_SABTU") + branch);
    }
    // Runs the head office's panel from the menu.
    void withPanel(const std::function<void(Tfr_ProsesTutupHari&)>& body)
    {
        runFromMenu<Tfr_ProsesTutupHari>(answers, "Mfr_ProsesTutupHari", "Tutup Hari (EOD)", body);
    }
    void withCashPanel(const std::function<void(Tfr_ProsesTutupHariKas&)>& body)
    {
        runFromMenu<Tfr_ProsesTutupHariKas>(answers, "Mfr_ProsesTutupHariKas", "Tutup Hari (EOD-Kas)", body);
    }
};

}  // namespace eodtest
