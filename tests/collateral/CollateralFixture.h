#pragma once
// A small bank for the collateral tests: the head office 001 with its cash
// office 002 and branch 010; loan officers of the head office (off1, off2)
// and an administrator; the collateral kinds and legal bindings with their
// default percentages; a customer with a verified loan and a second loan;
// the business date 15 March 2024; the collateral master open (custody
// module off) and the custody menu active. Collateral records and custody
// packages are written straight into the tables where a test needs them;
// so are a loan's transactions, after which openLoanBooks() makes the bank
// agree with them.

#include "collateral/CollateralMenu.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/support/Answers.h"
#include "tests/support/BooksAgree.h"
#include "tests/support/Printers.h"
#include "tests/support/TestDb.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace coltest {

inline void exec(const QString& sql) { ztest::testDb().exec(QString(sql).replace(QStringLiteral("$DB"), DbName)); }
inline QString value(const QString& sql) { return ztest::testDb().value(QString(sql).replace(QStringLiteral("$DB"), DbName)); }
inline QStringList rows(const QString& sql) { return ztest::testDb().rows(QString(sql).replace(QStringLiteral("$DB"), DbName)); }
inline QString q(const QString& text) { return QuotedStr(text); }

inline void setParam(const QString& key, const QString& v)
{
    exec(QStringLiteral("REPLACE INTO $DB.parameter (id, `value`) VALUES (%1, %2)").arg(q(key), q(v)));
}

using loantest::child;
using loantest::leave;
using loantest::type;

inline void press(QWidget& form, const char* name) { child<QAbstractButton>(form, name)->click(); }

// A collateral record as the entry dialog stores it (a vehicle title).
struct Record {
    QString id = QStringLiteral("001.000101");
    QString office = QStringLiteral("001");
    QString verifikasi = QStringLiteral("0");
    QString owner = QStringLiteral("BUDI SANTOSO");
    QString account;  // loan account bound to, empty: none
    QString bpkb = QStringLiteral("BPKB-0101");
};

inline void addRecord(const Record& r)
{
    exec(QStringLiteral("INSERT INTO $DB.kre_agunan (agunan_id, kode_kantor, verifikasi, deskripsi_ringkas, kend_no_bpkb, "
                        "kend_atas_nama, kend_alamat, kend_no_mesin, no_rekening_agunan, tgl_register) VALUES (%1, %2, %3, %4, %5, "
                        "%6, 'JL. MAWAR 2', 'M-1', %7, '2024-03-01')")
             .arg(q(r.id), q(r.office), r.verifikasi.isNull() ? QStringLiteral("NULL") : q(r.verifikasi),
                  q(QStringLiteral("NASABAH A/N ") + r.owner), q(r.bpkb), q(r.owner),
                  r.account.isEmpty() ? QStringLiteral("NULL") : q(r.account)));
}

// A document package written straight into the custody tables; the
// database adds its snapshot and the collateral record of each document.
struct Package {
    QString nomor;
    QString office = QStringLiteral("001");
    QString status = QStringLiteral("MASUK");
    QString jenis = QStringLiteral("SERTIFIKAT");  // package kind
    int roda = 0;
    QString nama = QStringLiteral("SITI AMINAH");
    QDate tgl = QDate(2024, 3, 1);
    QDate rencanaKembali;
    QStringList agunanIds;  // one document each
    QString dokumen = QStringLiteral("SERTIFIKAT");  // document kind
};

inline void addPackage(const Package& p)
{
    exec(QStringLiteral("INSERT INTO $DB.jaminan_header (nomor, no_reff, tgl, nama, alamat, jenis_jaminan, roda_kendaraan, "
                        "`status`, kode_kantor, tgl_rencana_kembali, verifikasi) VALUES (%1, %1, %2, %3, 'JL. MELATI 3', %4, %5, "
                        "'MASUK', %6, %7, '1')")
             .arg(q(p.nomor), SqlDate(p.tgl), q(p.nama), q(p.jenis), QString::number(p.roda), q(p.office),
                  p.rencanaKembali.isValid() ? SqlDate(p.rencanaKembali) : QStringLiteral("NULL")));
    for (const QString& id : p.agunanIds)
        exec(QStringLiteral("INSERT INTO $DB.jaminan_dokument (no_reff, jenis, agunan_id, no_shm, nama_pemilik_sertifikat, "
                            "alamat_sertifikat, nomor_bpkb, nama_bpkb, kd_jenis, kode_kantor, verifikasi, tgl_register) VALUES "
                            "(%1, %2, %3, IF(%2 = 'SERTIFIKAT', CONCAT('SHM-', %3), NULL), %4, 'JL. MELATI 3', "
                            "IF(%2 = 'BPKB', CONCAT('B-', %3), NULL), %4, IF(%5 = 2, 'MT', NULL), %6, '1', %7)")
                 .arg(q(p.nomor), q(p.dokumen), q(id), q(p.nama), QString::number(p.roda), q(p.office), SqlDate(p.tgl)));
    // A package moves on from "MASUK" as a movement moves it.
    if (p.status != u"MASUK")
        exec(QStringLiteral("UPDATE $DB.jaminan_header SET `status`=%1, nama=IF(%1 = 'PINJAM', 'NOTARIS ANDI', nama) WHERE no_reff=%2")
                 .arg(q(p.status), q(p.nomor)));
}

// The loans' transactions a test planted, as a consistent bank: each loan's
// stored balances recomputed from its rows, and the ledger opened for what
// the rows hold (a migrated bank's opening balances). Called once the
// set-up has planted them, before anything under test runs.
inline void openLoanBooks()
{
    for (const QString& account : rows(QStringLiteral("SELECT no_rekening FROM $DB.kredit")))
        exec(QStringLiteral("CALL $DB.sp_KreSetSaldoAkhir(%1)").arg(q(account)));
    ztest::openBooks();
}

class CollateralDb : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ztest::testDb();
        RegisterCollateralMenuCommands();
        exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, nama_area_kerja) "
                            "VALUES ('001', '001', 'KANTOR PUSAT', '001', 'AREA PUSAT'), ('002', '001', 'KAS PASAR', '002', ''), "
                            "('010', '010', 'CABANG SEPULUH', '010', 'AREA SEPULUH')"));
        auto user = [](const char* login, const char* id, const char* name, const char* level, const char* group) {
            exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, kd_cabang, "
                                "flg_block, tgl_expired) VALUES (%1, %2, %3, '!', %4, '1', %5, '001', 'N', "
                                "DATE_ADD(CURDATE(), INTERVAL 1 YEAR))")
                     .arg(q(QString::fromLatin1(login)), q(QString::fromLatin1(id)), q(QString::fromLatin1(name)),
                          q(QString::fromLatin1(level)), q(QString::fromLatin1(group))));
        };
        user("off1", "31", "ANI PETUGAS", "0", "OPERASIONAL");
        user("off2", "32", "BUDI PEMERIKSA", "0", "OPERASIONAL");
        user("adm1", "1", "ADMIN AGUNAN", "1", "IT");
        for (const char* who : {"off1", "off2"})
            for (const char* right : {"fr_MasterDataAgunan", "fr_DaftarAgunan", "fr_TransaksiAssetDokumen2", "fr_ViewAssetDokumen2"})
                exec(QStringLiteral("REPLACE INTO $DB.trust VALUES (%1, %2)").arg(q(QString::fromLatin1(who)), q(QString::fromLatin1(right))));
        exec(QStringLiteral("DELETE FROM $DB.kre_kode_jenis_agunan"));
        exec(QStringLiteral("INSERT INTO $DB.kre_kode_jenis_agunan (kode_jenis_agunan, deskripsi_jenis_agunan, persen_default) VALUES "
                            "('5', 'KENDARAAN BERMOTOR', 80), ('6', 'TANAH DAN BANGUNAN', 70), ('8', 'TANPA AGUNAN', 0)"));
        exec(QStringLiteral("DELETE FROM $DB.kre_kode_ikatan_hukum_agunan"));
        exec(QStringLiteral("INSERT INTO $DB.kre_kode_ikatan_hukum_agunan (kode_ikatan_hukum, deskripsi_ikatan_hukum, persen_default) "
                            "VALUES ('a', 'HAK TANGGUNGAN', 100), ('f', 'FIDUSIA', 80), ('z', 'TANPA PENGIKATAN', 0)"));
        exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat, verifikasi, kode_kantor) VALUES "
                            "('001.C01', 'BUDI SANTOSO', 'JL. MAWAR 2', '1', '001'), "
                            "('001.C02', 'SITI AMINAH', 'JL. MELATI 3', '1', '001')"));
        // The loans' GL accounts: principal, and written-off principal off
        // the balance sheet.
        exec(QStringLiteral("REPLACE INTO $DB.kre_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kredit, "
                            "kode_perk_pokok_administratif) VALUES ('01', 'KREDIT UMUM', '1030101', '70101')"));
    }

    void SetUp() override
    {
        for (const char* t : {"kre_agunan", "jaminan_header", "jaminan_dokument", "jaminan_history", "jaminan_pinjam", "flg_cetak",
                              "daftar_dblock", "sys_nomor_template", "user_log", "wuxo_logbin", "kredit", "kretrans",
                              "transaksi_detail", "transaksi_master"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        exec(QStringLiteral("DELETE FROM $DB.counter WHERE setting LIKE 'ASSET%'"));
        exec(QStringLiteral("INSERT INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_integrasi, verifikasi) VALUES "
                            "('001.K0001', '001.C01', '001', '01', 1), ('001.K0002', '001.C02', '001', '01', 1)"));
        const std::pair<const char*, const char*> settings[] = {
            {"MODUL_ASET_DOKUMEN", "TIDAK"}, {"AKTIF_MENU_ASSET_DOKUMEN", "YA"}, {"KRE_VERIFIKASI_DATA_AGUNAN", ""},
            {"APP_TEMPLATE_AGUNAN_ID", ""},  {"DEL_GETLOCK", "YA"}};
        for (const auto& [key, v] : settings)
            setParam(QString::fromLatin1(key), QString::fromLatin1(v));
        saved_ = {LoginUser, LoginUserId, LoginKodeKantor, LoginKodeCabang, LoginKodeArea};
        savedDate_ = SystemDate;
        loginAs("off1", "31");
        SystemDate = QDate(2024, 3, 15);
    }

    void TearDown() override
    {
        LoginUser = saved_[0];
        LoginUserId = saved_[1];
        LoginKodeKantor = saved_[2];
        LoginKodeCabang = saved_[3];
        LoginKodeArea = saved_[4];
        SystemDate = savedDate_;
    }

    static void loginAs(const char* user, const char* id, const char* office = "001", const char* branch = "001")
    {
        LoginUser = QString::fromLatin1(user);
        LoginUserId = QString::fromLatin1(id);
        LoginKodeKantor = QString::fromLatin1(office);
        LoginKodeCabang = QString::fromLatin1(branch);
        LoginKodeArea.clear();
    }

    // Opens a menu item's screen and runs `body` on it, shown.
    template <typename Screen>
    void runFromMenu(const char* item, const std::function<void(Screen&)>& body)
    {
        bool shown = false;
        answers.nextModal([&](QDialog& d) {
            shown = true;
            d.show();
            body(static_cast<Screen&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QString::fromLatin1(item));
        EXPECT_TRUE(shown) << item;
    }

    ztest::ScriptedAnswers answers;

private:
    QStringList saved_;
    QDate savedDate_;
};

}  // namespace coltest
