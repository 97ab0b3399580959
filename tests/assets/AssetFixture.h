/*
 * Gives the fixed-asset tests a database in a known state and the helpers to work on it. Reference
 * rows are written once for each test suite, with REPLACE or after a DELETE so that the next suite
 * can write them again, while the tables and settings that tests change are reset before each
 * test. The SQL helpers put the real schema name in place of $DB, and the form helpers find
 * widgets by object name and send them the events of a user. The login and the business date are
 * globals of the program, saved in SetUp and put back in TearDown. A derived SetUp has to call
 * AssetDb::SetUp before it plants rows.
 */
#pragma once
// A small bank for the fixed-asset tests: branch 01 with its cash office 02
// and branch 05; the asset accounts of the chart; the integration
// definitions 01 (land) and 04 (office equipment); the code tables and the
// regulator's codes of both branches; accounting staff of branch 01 (the
// maker acc1 and the checker chk1), a staff member of branch 05, an
// administrator, and employees to hand assets to; the business date
// 15 March 2024 and the register's settings at their defaults.

#include "assets/AssetsMenu.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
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

namespace assettest {

// The text is copied because replace() edits in place. The replacement runs over the finished
// statement, after the callers have filled in their values, so a value must not contain $DB
// itself.
inline void exec(const QString& sql) { ztest::testDb().exec(QString(sql).replace(QStringLiteral("$DB"), DbName)); }
inline QString value(const QString& sql) { return ztest::testDb().value(QString(sql).replace(QStringLiteral("$DB"), DbName)); }
inline QStringList rows(const QString& sql) { return ztest::testDb().rows(QString(sql).replace(QStringLiteral("$DB"), DbName)); }

inline void setParam(const QString& key, const QString& v)
{
    // REPLACE serves a setting that exists as well as a new one. Both values go into one arg()
    // call, so a %1 inside a value is not taken for a placeholder.
    exec(QStringLiteral("REPLACE INTO $DB.parameter (id, `value`) VALUES (%1, %2)").arg(QuotedStr(key), QuotedStr(v)));
}

template <typename T = QWidget>
T* child(QObject& parent, const char* name)
{
    // The search goes down through all levels of children and matches both type and object name.
    // The check is an EXPECT because ASSERT cannot be used in a function that returns a value;
    // callers use the pointer at once, so the name has to exist with that type.
    T* w = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The field hands the focus on (its Exit event).
inline void leave(QWidget* field)
{
    // sendEvent delivers the event before it returns, so whatever the form does on leaving the
    // field is done when leave() ends. This does not depend on the window really having the focus.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &out);
}

// Types by key events instead of setText, so that the field treats the text as a user's: a
// read-only field ignores it. The old content is selected first and the first key replaces it.
inline void type(QObject& form, const char* name, const QString& text)
{
    QLineEdit* e = child<QLineEdit>(form, name);
    e->setFocus();
    e->selectAll();
    // Without a character to send, the selected old text would stay; Delete removes it.
    if (text.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, text);
    leave(e);
}

// click() does nothing on a disabled button, so a test that expects an effect also finds out that
// the button was enabled.
inline void press(QObject& form, const char* name) { child<QAbstractButton>(form, name)->click(); }

// A choice of a look-up as the user makes it (its click handler runs).
inline void choose(QComboBox* box, const QString& key)
{
    // findData gives -1 for a key the box does not hold. That clears the choice, and the next line
    // reports the key.
    box->setCurrentIndex(box->findData(key));
    EXPECT_GE(box->currentIndex(), 0) << key.toStdString();
    // setCurrentIndex alone does not emit activated, which Qt keeps for a choice by the user.
    emit box->activated(box->currentIndex());
}

// An asset written straight into the register.
struct Asset {
    // Tests fill this struct by position, as in Asset{id, description}, and leave the rest at the
    // defaults. The order of the fields is therefore part of its use: a new field belongs at the
    // end.
    QString id = QStringLiteral("01.000101");
    QString description = QStringLiteral("LAPTOP KANTOR");
    QString kode_kantor = QStringLiteral("01");
    QString cost_center = QStringLiteral("01");
    // Cost and book value go into the SQL without quotes and have to be plain numbers, with no
    // thousands separators. Equal amounts mean an asset with nothing depreciated.
    QString cost = QStringLiteral("12000000");
    QString book = QStringLiteral("12000000");
    QString verifikasi = QStringLiteral("1");
    // "1" is an active asset; the tests use "2" for one written off.
    QString status = QStringLiteral("1");
    QString label = QStringLiteral("L-0101");
    // The maker, here user acc1. The check that makers do not verify their own entries depends on
    // it.
    QString userid = QStringLiteral("21");
    QDate acquired = QDate(2024, 3, 1);
};

// Writes the row alone, without movement or journal. The life is fixed at 12 months with the month
// of acquisition as the first, so the end lies 11 months on: 1 March 2024 gives 1 February 2025.
// The acquisition date also serves as value and handover date, and the owning office as location.
inline void addAsset(const Asset& a)
{
    exec(QStringLiteral("INSERT INTO $DB.inventaris (inventaris_id, kode_inventaris, jenis_id, kode_integrasi, deskripsi_ringkas, "
                        "kode_group1, kode_group2, kode_group3, sandi_bi, tanggal_perolehan, tanggal_valuta, nilai_perolehan, "
                        "usia_pemakaian, tanggal_habis_buku, penyusutan_per_bulan, penyusutan_per_tahun, nilai_buku, verifikasi, "
                        "`status`, kode_kantor, cost_center, lokasi, tanggal_serah_terima, userid) VALUES (%1, %2, '04', '04', %3, "
                        "'10', '20', '30', '140', %4, %4, %5, 12, %6, 0, 0, %7, %8, %9, %10, %11, %10, %4, %12)")
             .arg(QuotedStr(a.id), QuotedStr(a.label), QuotedStr(a.description), SqlDate(a.acquired), a.cost,
                  SqlDate(a.acquired.addMonths(11)), a.book, QuotedStr(a.verifikasi), QuotedStr(a.status), QuotedStr(a.kode_kantor),
                  QuotedStr(a.cost_center), a.userid));
}

// A movement of an asset written straight into invtrans.
inline void addMovement(const QString& id, const QDate& date, const char* kode, int family, const char* amount)
{
    // Runs on through all tests of the process and is raised before use, so the first id is
    // 500001, ids do not repeat, and ordering by invtrans_id gives the order of planting. The
    // balances in the register do not follow this row by themselves; a test that needs them
    // recalculates.
    static int next = 500000;
    exec(QStringLiteral("INSERT INTO $DB.invtrans (invtrans_id, tgl_trans, inventaris_id, kode_trans, my_kode_trans, pokok, "
                        "kode_kantor) VALUES (%1, %2, %3, %4, %5, %6, '01')")
             .arg(QString::number(++next), SqlDate(date), QuotedStr(id), QuotedStr(QString::fromLatin1(kode)),
                  QString::number(family), QString::fromLatin1(amount)));
}

// An acquisition of the asset through a GL account booked by another
// workstation (user 22) with the server's save: its row, balances and
// journal.
inline void acquireElsewhere(const QString& id, const char* amount)
{
    // A connection of its own makes this a second database session beside the one the program
    // under test uses. The schema name is filled in by arg(), since this statement does not pass
    // through exec() and its $DB.
    zdb::SqlConnection& other = ztest::testDb().other();
    EXPECT_TRUE(other.run(QStringLiteral("CALL %1.sp_inv_transaksi_simpan(%2, '104', %3, 'KW-LAIN', 22, '1', %4, 'Pembelian', 0, '', "
                                         "'01', '', '1010101', '10:00:00', '', NULL)")
                              .arg(DbName, QuotedStr(id), SqlDate(SystemDate), QString::fromLatin1(amount))))
        << other.lastError().text().toStdString();
}

class AssetDb : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ztest::testDb();
        RegisterAssetsMenuCommands();
        exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang) VALUES "
                            "('01', '01', 'KANTOR PUSAT', '001'), ('02', '01', 'KAS PASAR', '002'), "
                            "('05', '05', 'CABANG GARUT', '005')"));
        // 01 is this bank's head office: the seed's own head office gives
        // up its code so that "HO" names one office.
        exec(QStringLiteral("UPDATE $DB.app_kode_kantor SET sandi_cabang = '' WHERE kode_kantor = '001'"));
        // The third column tells header accounts (G) from those that take postings (D). Every row
        // gets the same d_or_k and type_perk below, so no test can draw on these two.
        const char* chart[][3] = {{"1", "AKTIVA", "G"},
                                  {"110", "AKTIVA TETAP", "G"},
                                  {"1010101", "KAS TELLER", "D"},
                                  {"1100101", "TANAH", "D"},
                                  {"1100104", "INVENTARIS KANTOR", "D"},
                                  {"1110104", "AKUMULASI PENYUSUTAN INVENTARIS", "D"},
                                  {"4030101", "KEUNTUNGAN PENJUALAN AKTIVA TETAP", "D"},
                                  {"4030102", "PENDAPATAN LAIN INVENTARIS", "D"},
                                  {"5040101", "BIAYA PENYUSUTAN", "D"},
                                  {"5050101", "KERUGIAN PENJUALAN AKTIVA TETAP", "D"},
                                  {"5050102", "KERUGIAN INVENTARIS HILANG", "D"}};
        for (const auto& a : chart)
            exec(QStringLiteral("REPLACE INTO $DB.perkiraan (kode_perk, nama_perk, g_or_d, d_or_k, type_perk) VALUES (%1, %2, %3, 'D', 'X')")
                     .arg(QuotedStr(QString::fromLatin1(a[0])), QuotedStr(QString::fromLatin1(a[1])),
                          QuotedStr(QString::fromLatin1(a[2]))));
        exec(QStringLiteral("REPLACE INTO $DB.inv_jenis (jenis_id, nama) VALUES ('01', 'TANAH'), ('04', 'PERALATAN KANTOR')"));
        exec(QStringLiteral("REPLACE INTO $DB.inv_merk (merk_id, nama) VALUES ('004', 'LENOVO')"));
        exec(QStringLiteral("REPLACE INTO $DB.inv_type (type_id, nama) VALUES ('004', 'LAPTOP')"));
        // Group 11 is inactive, next to the active 10.
        exec(QStringLiteral("REPLACE INTO $DB.inv_kode_group1 (kode_group1, deskripsi_group1, flg_aktif) VALUES "
                            "('10', 'OPERASIONAL', 1), ('11', 'LAMA', 0)"));
        exec(QStringLiteral("REPLACE INTO $DB.inv_kode_group2 (kode_group2, deskripsi_group2) VALUES ('20', 'KANTOR')"));
        exec(QStringLiteral("REPLACE INTO $DB.inv_kode_group3 (kode_group3, deskripsi_group3) VALUES ('30', 'BELI BARU')"));
        // The rows below go in with a plain INSERT, so what an earlier suite left is removed
        // first.
        exec(QStringLiteral("DELETE FROM $DB.lbi_fixaset2013"));
        // Both branches get the same five codes. 149 has source number 0, a code without a known
        // source, which the entry dialog has to leave out of its choice.
        for (const char* branch : {"01", "05"})
            exec(QStringLiteral("INSERT INTO $DB.lbi_fixaset2013 (kode_kantor, sandi, keterangan, nama_sumber, sandi_sumber) VALUES "
                                "(%1, '110', 'Tanah', 'Pembelian', 1), (%1, '111', 'Tanah', 'Sewa', 2), "
                                "(%1, '140', 'Inventaris Kantor', 'Pembelian', 1), (%1, '141', 'Inventaris Kantor', 'Sewa', 2), "
                                "(%1, '149', 'Tanpa Sumber', '-', 0)")
                     .arg(QuotedStr(QString::fromLatin1(branch))));
        auto user = [](const char* login, const char* id, const char* name, const char* level, const char* group, const char* branch,
                       const char* nik) {
            // The expiry is counted from the server's clock and not from the business date, so the
            // users stay valid whenever the tests run. The password column plays no part: loginAs
            // sets the login without one.
            exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, kd_cabang, "
                                "nik, flg_block, tgl_expired) VALUES (%1, %2, %3, '!', %4, '1', %5, %6, %7, 'N', "
                                "DATE_ADD(CURDATE(), INTERVAL 1 YEAR))")
                     .arg(QuotedStr(QString::fromLatin1(login)), QuotedStr(QString::fromLatin1(id)), QuotedStr(QString::fromLatin1(name)),
                          QuotedStr(QString::fromLatin1(level)), QuotedStr(QString::fromLatin1(group)),
                          QuotedStr(QString::fromLatin1(branch)), QuotedStr(QString::fromLatin1(nik))));
        };
        user("acc1", "21", "ANI AKUNTANSI", "0", "OPERASIONAL", "01", "K021");
        user("chk1", "22", "BUDI PEMERIKSA", "0", "OPERASIONAL", "01", "K022");
        user("grt1", "31", "CICI GARUT", "0", "OPERASIONAL", "05", "K031");
        user("adm1", "1", "ADMIN ASET", "1", "IT", "01", "K001");
        // Id 12 begins with the 1 of the administrator, which lets a test tell a whole id in a
        // list from a part of one.
        user("usr12", "12", "DODI DUA BELAS", "0", "OPERASIONAL", "01", "K012");
        // All five users get all three rights, so a refusal in a test comes from the rule under
        // test and not from a missing menu right.
        for (const char* who : {"acc1", "chk1", "grt1", "adm1", "usr12"})
            for (const char* right : {"fr_MasterDataInventaris", "fr_VerifikasiMasterDataInventaris", "fr_DefinisiIntegrasiINV"})
                exec(QStringLiteral("REPLACE INTO $DB.trust VALUES (%1, %2)")
                         .arg(QuotedStr(QString::fromLatin1(who)), QuotedStr(QString::fromLatin1(right))));
    }

    void SetUp() override
    {
        // Locks and number counters go along with the assets: a lock left by a failed test would
        // hold up the next one, and numbering has to begin again at 000001. The journal tables are
        // emptied so that no posting outlives the movement it belongs to.
        for (const char* t : {"inventaris", "inventaris_history", "invtrans", "inv_kode_integrasi", "daftar_dblock",
                              "sys_nomor_template", "user_log", "wuxo_logbin", "transaksi_detail", "transaksi_master"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        // Land, definition 01, has no accounts for depreciation; 04 has all eight.
        exec(QStringLiteral("INSERT INTO $DB.inv_kode_integrasi (kode_integrasi, deskripsi_integrasi, kode_perk_kas, kode_perk_perolehan, "
                            "kode_perk_akum_penyusutan, kode_perk_biaya_penyusutan, kode_perk_pend_penjualan, kode_perk_rugi_penjualan, "
                            "kode_perk_pendapatan_inv, kode_perk_kerugian_inv) VALUES "
                            "('01', 'TANAH', '1010101', '1100101', '', '', '4030101', '5050101', '4030102', '5050102'), "
                            "('04', 'INVENTARIS KANTOR', '1010101', '1100104', '1110104', '5040101', '4030101', '5050101', "
                            "'4030102', '5050102')"));
        // Written anew before each test, because tests change settings with setParam and the
        // parameter table is not emptied.
        const std::pair<const char*, const char*> settings[] = {
            {"INV_TEMPLATE_NO_REKENING", "###.[999999]"}, {"INV_ENTRY_NO_INVENTARIS_READ_ONLY", "YA"},
            {"SETTING_LABEL_INVENTARIS", ""},              {"INV_TEMPLATE_LABEL", "###.[999999]"},
            {"INV_KODE_INTEGRASI_INV_DEFAULT", "04"},      {"INV_VERIFIKASI_REKENING", "OTOMATIS"},
            {"INV_VERIFIKASI_TRANSAKSI", "OTOMATIS"},      {"LOCK_INVENTARIS_LIVE", "Y"},
            {"INV_SETTING_AMORTISASI_ADVANCE", "YA"},      {"INV_SETTING_TGL_AMORTISASI_ADVANCE", "16"},
            {"EDIT_USER_INVENTARIS", ""},                  {"INV_FILTER_NON_AKTIF", "YA"},
            {"INV_NAMA_KANTOR_00", "KANTOR UTAMA"},       {"DEL_GETLOCK", "YA"}};
        for (const auto& [key, v] : settings)
            setParam(QString::fromLatin1(key), QString::fromLatin1(v));
        // Saved before loginAs overwrites them. TearDown reads the four values back by position,
        // so both places have to keep the same order.
        saved_ = {LoginUser, LoginUserId, LoginKodeKantor, LoginKodeCabang};
        savedDate_ = SystemDate;
        loginAs("acc1", "21");
        SystemDate = QDate(2024, 3, 15);
    }

    // GoogleTest runs this after a fatal failure in the test body too, so a changed login or a
    // business date moved on does not reach the next test.
    void TearDown() override
    {
        LoginUser = saved_[0];
        LoginUserId = saved_[1];
        LoginKodeKantor = saved_[2];
        LoginKodeCabang = saved_[3];
        SystemDate = savedDate_;
    }

    // Sets the globals and looks nothing up: user and id have to fit together by the caller's
    // care. Without further arguments the user sits in office 01 of branch 01.
    static void loginAs(const char* user, const char* id, const char* office = "01", const char* branch = "01")
    {
        LoginUser = QString::fromLatin1(user);
        LoginUserId = QString::fromLatin1(id);
        LoginKodeKantor = QString::fromLatin1(office);
        LoginKodeCabang = QString::fromLatin1(branch);
    }

    // GoogleTest builds a new fixture object for each test, so queued answers and collected
    // messages do not carry over.
    ztest::ScriptedAnswers answers;

private:
    QStringList saved_;
    QDate savedDate_;
};

}  // namespace assettest
