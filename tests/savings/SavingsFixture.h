#pragma once
// A small savings bank for the savings tests: the ledger's chart with the
// savings income accounts, product "01" with its GL integration, customers,
// accounts with opening balances, a teller with a cash account, and the
// authorisers of teller transactions and cancellations. Helpers open the
// savings screens as the menu does, type into them and approve requests.

#include "core/MenuCommands.h"
#include "core/SavingsBalances.h"
#include "savings/BatalTransaksiTabungan.h"
#include "savings/EntryMasterDataTabungan.h"
#include "savings/MasterDataTabungan.h"
#include "savings/SavingsMenu.h"
#include "savings/TellerStore.h"
#include "savings/TransaksiTabungan.h"
#include "savings/rules/TellerRules.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/support/BooksAgree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

namespace savtest {

using ledgertest::approveHere;
using ledgertest::exec;
using ledgertest::ledgerFaults;
using ledgertest::rows;
using ledgertest::value;
using loantest::child;
using loantest::click;
using loantest::leave;
using loantest::type;
using sectest::loginAs;
using sectest::setParam;

inline const QDate kBusinessDate(2024, 3, 15);

// Accounts of the bank: number, customer, opening balance (a cash deposit
// booked on 1 March), blocked (a block placed on 1 March), minimum, status,
// verified.
struct Account {
    const char* no_rekening;
    const char* nasabah_id;
    const char* saldo;
    const char* blokir = "0";
    const char* minimum = "0";
    int status = 1;
    int verifikasi = 1;
    const char* kode_kantor = "001";
    const char* kode_produk = "01";
};

inline const Account kAccounts[] = {
    {"001.000101", "001.N01", "1000000"},
    {"001.000102", "001.N02", "250000", "0", "0", 1, 1, "001", "02"},
    {"001.000103", "001.N01", "1234567"},
    {"001.000104", "001.N02", "500000", "100000", "25000"},
    {"001.000105", "001.N03", "0", "0", "0", 5, 1},
    {"001.000106", "001.N03", "0", "0", "0", 5, 0},
    {"001.000107", "001.N02", "0", "0", "0", 3, 1},
    {"010.000201", "010.N04", "800000", "0", "0", 1, 1, "010"},
};

// Authorisers of teller transactions, cancellations and one-time codes.
struct Person {
    const char* user;
    const char* user_id;
    const char* nama;
    const char* kinds;
    const char* limit;
    const char* email = "";
};
inline const Person kSavingsPeople[] = {
    {"tel1", "701", "TELLER SATU", "", "0"},
    {"tel2", "702", "TELLER DUA", "", "0"},
    {"spvtab", "711", "SUPERVISOR TABUNGAN", "TRANSAKSI_TAB;BATAL_TRANSAKSI_TAB;VERIFIKASI_OTP", "10000000",
     "spv@bank.test"},
    {"spvkecil", "712", "SUPERVISOR KECIL", "TRANSAKSI_TAB", "1000000"},
};

inline QString q(const QString& text) { return QuotedStr(text); }
inline Amount rupiah(const char* text) { return Amount::fromText(QString::fromLatin1(text)); }

// A teller transaction as the screen's save fills it, authorised by the
// supervisor (`other`: the counter account of a transfer).
inline savings::rules::TellerSave tellerSave(const char* kode, const char* account, const char* amount, const char* other = "")
{
    namespace rules = savings::rules;
    rules::TellerSave s;
    s.kode_trans = QString::fromLatin1(kode);
    s.tob = rules::IsCashCode(s.kode_trans) ? QStringLiteral("T") : QStringLiteral("O");
    s.tgl_trans = kBusinessDate;
    s.no_rekening = QString::fromLatin1(account);
    s.nama_nasabah = QStringLiteral("NASABAH");
    s.no_rekening_vs = QString::fromLatin1(other);
    s.kuitansi = QStringLiteral("001.000009");
    s.keterangan = QStringLiteral("Transaksi ") + s.kode_trans;
    s.sandi_trans = rules::DefaultSandi(s.kode_trans);
    s.total = rupiah(amount);
    s.userid = LoginUserId;
    s.kode_kantor = LoginKodeKantor;
    s.otorisasi = QStringLiteral("711");
    return s;
}

// Books a teller transaction as the screen's save does; its main row's id.
inline qint64 book(const savings::rules::TellerSave& s)
{
    const savings::TellerStart start = savings::TakeTellerStart(s);
    SaveAction action(QStringLiteral("test"));
    EXPECT_EQ(savings::RunTellerScript(action, savings::TellerScript(s, start, {}), s.no_rekening), SaveOutcome::Saved);
    return start.ids.main;
}

// The savings of the bank afresh: accounts, movements, blocks, journals,
// requests and settings of the previous test are gone.
inline void resetSavings()
{
    ledgertest::resetLedger();
    auto extra = [](const char* kode, const char* nama, const char* induk, const char* dk) {
        exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) "
                            "VALUES (%2, %3, %4, 2, 'D', %5)")
                 .arg(DbName, q(kode), q(nama), q(induk), q(dk)));
    };
    extra("4010102", "PENDAPATAN PENUTUPAN", "401", "K");
    extra("2010102", "TABUNGAN PEGAWAI", "201", "K");
    for (const char* table : {"tabtrans", "tabung", "tab_blokir_titipan", "apolo_f1100_tabungan", "apolo_f1300_simpanan_bank_lain",
                              "sys_otp", "sys_pesan", "flg_otorisasi", "bss", "nasabah_titipan", "user_log", "error_log",
                              // the receipts' and journals' numbers start again with the rows
                              "sys_nomor_template"})
        exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
    exec(QStringLiteral("DELETE FROM %1.parameter WHERE id LIKE 'MODUL\\_%' OR id LIKE 'TAB\\_%' OR id LIKE 'SETTING\\_%' "
                        "OR id LIKE 'MAIL\\_%' OR id LIKE 'TAA\\_%'")
             .arg(DbName));
    exec(QStringLiteral("REPLACE INTO %1.tab_produk (kode_produk, deskripsi_produk, suku_bunga_default, pph_default, "
                        "setoran_minimum_default, saldo_minimum_default, adm_per_bulan, adm_penutupan, kode_perk_kas, "
                        "kode_perk_hutang_pokok, kode_perk_pend_adm, kode_perk_pend_penutupan, flg_aktif) VALUES "
                        "('01', 'TABUNGAN UMUM', 3, 20, 10000, 25000, 2500, 10000, '1010101', '2010101', '4010101', "
                        "'4010102', 1), ('02', 'TABUNGAN PEGAWAI', 2, 20, 10000, 0, 0, 5000, '1010101', '2010102', "
                        "'4010101', '4010102', 1)")
             .arg(DbName));
    exec(QStringLiteral("REPLACE INTO %1.tab_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kas, "
                        "kode_perk_hutang_pokok, kode_perk_pend_adm, kode_perk_pend_penutupan) VALUES "
                        "('01', 'TABUNGAN UMUM', '1010101', '2010101', '4010101', '4010102'), "
                        "('02', 'TABUNGAN PEGAWAI', '1010101', '2010102', '4010101', '4010102')")
             .arg(DbName));
    qint64 id = 900000;
    for (const Account& a : kAccounts) {
        exec(QStringLiteral("INSERT INTO %1.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, "
                            "verifikasi, saldo_blokir, minimum, tgl_register, suku_bunga) VALUES (%2, %3, %4, %8, %8, %5, "
                            "%6, 0, %7, '2024-01-02', 3)")
                 .arg(DbName, q(a.no_rekening), q(a.nasabah_id), q(a.kode_kantor))
                 .arg(a.status)
                 .arg(a.verifikasi)
                 .arg(QString::fromLatin1(a.minimum), q(a.kode_produk)));
        if (QString::fromLatin1(a.saldo) != u"0")
            exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, "
                                "tob, kuitansi, keterangan, userid, kode_kantor) VALUES (%2, '2024-03-01', %3, '100', '100', "
                                "%4, 'T', 'AWAL', 'Setoran awal', '701', %5)")
                     .arg(DbName, QString::number(++id), q(a.no_rekening), QString::fromLatin1(a.saldo), q(a.kode_kantor)));
        exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2)").arg(DbName, q(a.no_rekening)));
        // The blocked amount is a block row, placed as the block screen
        // places it.
        if (QString::fromLatin1(a.blokir) != u"0")
            exec(QStringLiteral("CALL %1.sp_tab_blokir_tambah(%2, '2024-03-01', 'LAINNYA', 'Blokir awal', %3, '701', 'ENTRY')")
                     .arg(DbName, q(a.no_rekening), QString::fromLatin1(a.blokir)));
    }
}

// Customers, people and the fixed parts of the bank; idempotent.
inline void loadSavingsBank()
{
    ledgertest::loadLedgerBank();
    for (const auto& [id, nama, telp] : {std::tuple{"001.N01", "ANI SURYANI", "081234567890"},
                                         std::tuple{"001.N02", "BUDI HARTONO", "081298765432"},
                                         std::tuple{"001.N03", "CICI PARAMITA", ""},
                                         std::tuple{"010.N04", "DEDI KURNIA", "085700001111"}}) {
        exec(QStringLiteral("REPLACE INTO %1.nasabah (nasabah_id, nama_nasabah, alamat, verifikasi, kode_kantor) VALUES "
                            "(%2, %3, 'JL. MELATI 1', '1', '001')")
                 .arg(DbName, q(id), q(nama)));
        exec(QStringLiteral("REPLACE INTO %1.nasabah_alamat (nasabah_id, ktp_telpon) VALUES (%2, %3)")
                 .arg(DbName, q(id), q(telp)));
    }
    for (const Person& p : kSavingsPeople) {
        exec(QStringLiteral("REPLACE INTO %1.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, kd_cabang, "
                            "kode_perk_kas, pengeluaran, pengeluaran_ob, email, flg_block, tgl_expired) VALUES (%2, %3, %4, %5, "
                            "'0', %6, 'OPERASIONAL', '001', '1010101', %7, %7, %8, 'N', DATE_ADD(CURDATE(), INTERVAL 1 YEAR))")
                 .arg(DbName, q(p.user), q(p.user_id), q(p.nama), q(Md5Hex(QStringLiteral("pw-") + p.user)),
                      q(QString::fromLatin1(p.kinds).isEmpty() ? QStringLiteral("1") : QStringLiteral("3")),
                      QString::fromLatin1(p.limit), q(p.email)));
        exec(QStringLiteral("DELETE FROM %1.user_otorisasi WHERE `user`=%2").arg(DbName, q(p.user)));
        for (const QString& kind : QString::fromLatin1(p.kinds).split(u';', Qt::SkipEmptyParts))
            exec(QStringLiteral("INSERT INTO %1.user_otorisasi (`user`, jenis) VALUES (%2, %3)").arg(DbName, q(p.user), q(kind)));
    }
    for (const char* key : {"fr_TransaksiTabungan", "fr_BatalTransaksiTabungan", "fr_DefinisiProdukTabungan",
                            "fr_MasterDataTabungan", "fr_VerifikasiDataTabungan", "fr_MasterDataTabunganPreviewOnly"})
        for (const char* who : {"tel1", "tel2"})
            ledgertest::grant(who, key);
}

inline Amount balanceOf(const QString& account)
{
    return Amount::fromText(value(QStringLiteral("SELECT saldo_akhir FROM %1.tabung WHERE no_rekening=%2").arg(DbName, q(account))));
}

// How many journals were written beside the opening balances.
inline QString journalCount()
{
    return value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE kode_jurnal <> 'SA'").arg(DbName));
}

// Debit and credit lines of a savings row's journals: "kode_perk D|K amount".
inline QStringList journalOf(qint64 tabtransId)
{
    return rows(QStringLiteral("SELECT CONCAT(d.kode_perk, ' ', IF(d.debet > 0, 'D', 'K'), ' ', d.debet + d.kredit) "
                               "FROM %1.transaksi_detail d JOIN %1.transaksi_master m ON m.trans_id = d.master_id "
                               "WHERE m.modul_id_source = 'TAB' AND m.trans_id_source = %2 ORDER BY d.trans_id")
                    .arg(DbName, q(QString::number(tabtransId))));
}

// The suites' common frame: the bank loaded once, a fresh savings book for
// every test, the teller logged in on the business date, the books opened
// on what the bank was planted with, and after every test the ledger's
// invariants.
class SavingsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        loadSavingsBank();
        ledgertest::installReportTemplates();
        RegisterSavingsMenuCommands();
    }
    void SetUp() override
    {
        resetSavings();
        loginAs("tel1", "001", "001");
        KodePerkKas = QStringLiteral("1010101");
        SystemDate = kBusinessDate;
        BackDateMode = false;
        CompanyName = QStringLiteral("PT BPR ZENTARA");
        // Any hour of the clock is a banking hour here, in every office.
        ztest::openTransactionHours();
        setParam(QStringLiteral("TAB_CETAK_KUITANSI_KHUSUS"), QStringLiteral("YA"));
        plantBank();
        // The planted accounts' balances are the ledger's opening balances.
        ztest::openBooks();
    }
    // What a suite adds to the savings bank (its rows planted straight into
    // the tables) before the books are opened on it.
    virtual void plantBank() {}
    void TearDown() override
    {
        EXPECT_EQ(ledgerFaults(), QStringList());
        sectest::restoreSession();
        KodePerkKas.clear();
    }
    ztest::ScriptedAnswers answers;
};

// Opens a screen as the main menu does and runs `body` on it, shown.
template <typename Screen>
void runFromMenu(ztest::ScriptedAnswers& answers, const char* item, const std::function<void(Screen&)>& body)
{
    ledgertest::runFromMenu<Screen>(answers, item, "", body);
}

// Opens the cancellation screen, stands on the row and cancels it with the
// supervisor's approval (the confirmation and the request scripted).
inline void cancelSavingsRow(ztest::ScriptedAnswers& answers, qint64 id, const std::function<void()>& moreAnswers = {})
{
    runFromMenu<Tfr_BatalTransaksiTabungan>(answers, "Mfr_BatalTransaksiTabungan", [&](Tfr_BatalTransaksiTabungan& f) {
        EXPECT_FALSE(f.tgl1->isEnabled());  // LOCK_PEMBATALAN_TAB: the business date only
        click(f, "bt_refresh");
        int row = -1;
        for (int r = 0; r < f.MyQTabTrans.rowCount(); ++r)
            if (f.MyQTabTrans.value(r, f.MyQTabTrans.fieldIndex(QStringLiteral("tabtrans_id"))).toLongLong() == id)
                row = r;
        ASSERT_GE(row, 0) << id;
        f.DBGrid1->setCurrentRow(row);
        answers.nextQuestion(true);
        approveHere(answers, "spvtab", QStringLiteral("salah input"));
        if (moreAnswers)
            moreAnswers();
        click(f, "bt_batal");
    });
}

// Makes the list's row whose `field` holds `key` the current one.
inline void standOn(zgrid::DataGrid* grid, zdb::SqlQuery& list, const char* field, const QString& key)
{
    for (int r = 0; r < list.rowCount(); ++r)
        if (list.value(r, list.fieldIndex(QString::fromLatin1(field))).toString() == key) {
            grid->setCurrentRow(r);
            return;
        }
    ADD_FAILURE() << "no row " << key.toStdString();
}

// A new account through the account browser's Insert: product "01", then
// `afterProduct` (checks, a number typed over the proposed one), the
// customer, the passbook and the regency's code; saved. The account's
// number as the dialog held it.
inline QString insertAccount(ztest::ScriptedAnswers& answers, Tfr_MasterDataTabungan& list, const QString& customer,
                             const char* regency, const std::function<void(Tfr_EntryMasterDataTabungan&)>& afterProduct = {})
{
    QString number;
    answers.nextModal([&](QDialog& d) {
        d.show();
        auto& f = static_cast<Tfr_EntryMasterDataTabungan&>(d);
        type(f, "kode_produk", QStringLiteral("01"));
        if (afterProduct)
            afterProduct(f);
        type(f, "nasabah_id", customer);
        type(f, "no_seri_buku", QStringLiteral("BK-9"));
        type(f, "sandi_kota_kab", QString::fromLatin1(regency));
        click(f, "bt_save");
        EXPECT_EQ(f.Tag(), 2) << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
        number = f.no_rekening->text().trimmed();
        return d.result();
    });
    click(list, "bt_insert");
    return number;
}

// Verifies an account from the verification list: its row, the entry
// dialog (seen first by `look`), verification "1", saved.
inline void verifyAccount(ztest::ScriptedAnswers& answers, Tfr_MasterDataTabungan& list, const QString& account,
                          const std::function<void(Tfr_EntryMasterDataTabungan&)>& look = {})
{
    standOn(list.DBGrid1, list.MyQTabungan, "no_rekening", account);
    answers.nextModal([&](QDialog& d) {
        d.show();
        auto& f = static_cast<Tfr_EntryMasterDataTabungan&>(d);
        if (look)
            look(f);
        f.cb_verifikasi->setCurrentText(QStringLiteral("1"));
        click(f, "bt_save");
        return d.result();
    });
    click(list, "bt_verifikasi");
}

// The teller's transaction code, chosen as from the list.
inline void chooseCode(Tfr_TransaksiTabungan& f, const char* kode)
{
    f.cb_kode_transaksi->setCurrentIndex(f.cb_kode_transaksi->findData(QString::fromLatin1(kode)));
    ASSERT_GE(f.cb_kode_transaksi->currentIndex(), 0) << kode;
    f.cb_kode_transaksiClick();
}

// "Simpan" confirmed and approved by the authoriser at this workstation.
inline void saveApproved(ztest::ScriptedAnswers& answers, Tfr_TransaksiTabungan& f, const char* reason = "setuju",
                         const char* authoriser = "spvtab")
{
    answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
    approveHere(answers, authoriser, QString::fromLatin1(reason));
    click(f, "bt_save");
}

}  // namespace savtest
