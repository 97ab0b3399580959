// Goal: a whole business day at the bank works end to end on the demo
// bank, the way its people work it. The administrator logs in through the
// login form, picks the business date and works every desk of the day:
// customer service registers a customer and a company with its officer and
// financial statement, which the supervisor verifies at his own desk, and
// opens a savings account for the customer, which is verified; the teller takes his cash deposit and pays out
// part of it again, each under the supervisor's authorisation (once with
// the supervisor's password at the teller's desk, once answered from the
// supervisor's own workstation); accounting posts a manual voucher and
// takes the teller's cash into the vault; operations check the branches'
// days (every product listing against its ledger accounts, the positions
// that must be zero, the balance sheet) and close the head office's day.
// The business date moves on, every journal balances, every savings and
// deposit balance equals its rows, and the new account's deposit and withdrawal
// each have their journal. This is the acceptance path that later modules
// extend.
// Method: a fresh demo database, the login form and the main menu as the
// program builds them, every screen reached through its menu item and
// answered by script; the supervisor's verifications run in his own
// session.
#include "app/LoginQLN.h"
#include "app/Menu.h"
#include "app/MenuCommandTable.h"
#include "core/DbLoader.h"
#include "core/ParamTable.h"
#include "ledger/ProsesTutupHari.h"
#include "security/Otorisasi.h"
#include "tests/app/LoginFixture.h"
#include "tests/customer/CustomerScreenFixture.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/ledger/VoucherSteps.h"
#include "tests/savings/SavingsFixture.h"

#include <QAction>

namespace {

using namespace logintest;
using ledger::JournalLinesModel;

// The demo bank's savings were booked in November 2026; the day checked and
// closed is the first working day after them.
const QDate kDay(2026, 12, 1);

// The day's new customer, living in the demo bank's town.
custtest::Person newCustomer()
{
    custtest::Person p;
    p.name = QStringLiteral("DODI PERMANA");
    p.nik = QStringLiteral("3277011407880003");
    p.birth = QDate(1988, 7, 14);
    p.phone = QStringLiteral("081221000003");
    p.street = QStringLiteral("JL. SUKARAJA NO. 8");
    p.kotakab = QStringLiteral("3277");
    p.nm_kotakab = QStringLiteral("KOTA CIMAHI");
    p.kecamatan = QStringLiteral("327701");
    p.nm_kecamatan = QStringLiteral("CIMAHI SELATAN");
    p.kelurahan = QStringLiteral("3277011001");
    p.nm_kelurahan = QStringLiteral("MELONG");
    p.kode_pos = QStringLiteral("40534");
    return p;
}

class DayAtTheBank : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto& db = ztest::testDb();
        const LoadResult demo = LoadDatabase(dm_qln1->MyCon2, QStringLiteral(ZENTARA_SOURCE_DIR "/db"), SchemaSet::fromGlobals(), true);
        ASSERT_TRUE(demo.ok) << demo.error.toStdString();
        loadLoginBank();
        for (const char* branch : {"001", "010"}) {
            sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI") + QString::fromLatin1(branch),
                              closingText(kDay.addDays(-1)));
            sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN") + QString::fromLatin1(branch),
                              closingText(kDay.addDays(-1)));
        }
        // The closing's mail goes nowhere on this machine.
        sectest::setParam(QStringLiteral("HOST_KIRIM_EMAIL"), QStringLiteral("http://127.0.0.1:1/email"));
        // Any hour of the clock is a banking hour here: the test runs at
        // whatever time the machine has.
        for (const char* key : {"UNLOCK_JAM_TRANSAKSI001", "LOCK_JAM_TRANSAKSI001", "LOCK_JAM_TRANSAKSI_SABTU001"})
            sectest::setParam(QString::fromLatin1(key), QStringLiteral("T"));
        db.exec(QStringLiteral("DELETE FROM %1.log_tutup_hari").arg(DbName));
        // The supervisor verifies customers.
        db.exec(QStringLiteral("REPLACE INTO %1.trust VALUES ('spv1', 'fr_VerifikasiDataNasabahSLIK')").arg(DbSecurity));
        RegisterAllMenuCommands();
    }
    void TearDown() override
    {
        delete fr_menu;
        fr_menu = nullptr;
        sectest::restoreSession();
    }

    // Runs a menu item of the open main menu; `body` works the screen it opens.
    template <typename Screen>
    void useMenu(const char* item, const std::function<void(Screen&)>& body)
    {
        bool opened = false;
        answers.nextModal([&](QDialog& d) {
            opened = true;
            d.show();
            body(static_cast<Screen&>(d));
            return int(QDialog::Accepted);
        });
        QAction* action = fr_menu->MenuItem(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
        EXPECT_TRUE(opened) << item << ": " << answers.messageTexts().join(u'|').toStdString();
    }

    // Customer service registers the day's customer through the browser's
    // Insert; the number he got.
    QString registerCustomer()
    {
        QString number;
        useMenu<Tfr_MasterDataNasabahSLIK>("Mfr_MasterDataNasabahSLIK", [&](Tfr_MasterDataNasabahSLIK& browser) {
            answers.nextModal([&](QDialog& d) {
                d.show();
                auto& entry = static_cast<Tfr_EntryMasterDataNasabahIndividu&>(d);
                custtest::fillIndividual(entry, newCustomer());
                custtest::press(entry, "bt_save");
                EXPECT_EQ(entry.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
                return d.result();
            });
            custtest::press(browser, "bt_insert");
            number = browser.MyQNasabah.text(QStringLiteral("nasabah_id"));
        });
        return number;
    }

    // Customer service registers the day's company with its owner and its
    // financial statement; the number it got.
    QString registerCompany()
    {
        QString number;
        useMenu<Tfr_MasterDataNasabahSLIK>("Mfr_MasterDataNasabahSLIK", [&](Tfr_MasterDataNasabahSLIK& browser) {
            custtest::press(browser, "bt_debitur_perorangan");
            answers.nextModal([&](QDialog& d) {
                d.show();
                auto& entry = static_cast<Tfr_EntryMasterDataNasabahBadanUsaha&>(d);
                custtest::Company c;
                c.name = QStringLiteral("CV SUKARAJA MANDIRI");
                c.npwp = QStringLiteral("0277123456789000");
                custtest::fillCorporate(entry, c);
                // The company lives in the demo bank's town.
                custtest::type(entry, "kode_kotakab", newCustomer().kotakab);
                custtest::type(entry, "nm_kotakab", newCustomer().nm_kotakab);
                custtest::type(entry, "kode_kecamatan", newCustomer().kecamatan);
                custtest::type(entry, "kecamatan", newCustomer().nm_kecamatan);
                custtest::type(entry, "kode_kelurahan", newCustomer().kelurahan);
                custtest::type(entry, "kelurahan", newCustomer().nm_kelurahan);
                custtest::type(entry, "kode_pos", newCustomer().kode_pos);
                answers.nextModal([](QDialog& o) {
                    auto& officer = static_cast<Tfr_EntryDataPengurusBadanUsaha&>(o);
                    custtest::Officer owner;
                    owner.identity = newCustomer().nik;
                    owner.name = newCustomer().name;
                    owner.share = 100;
                    custtest::fillOfficer(officer, owner);
                    officer.kode_kotakab->setText(newCustomer().kotakab);
                    officer.kode_kotakabExit();
                    officer.kode_kecamatan->setText(newCustomer().kecamatan);
                    officer.kode_kecamatanExit();
                    officer.kode_kelurahan->setText(newCustomer().kelurahan);
                    officer.kode_kelurahanExit();
                    officer.bt_save->click();
                    return officer.result();
                });
                custtest::press(entry, "bt_insert_pengurus");
                entry.figures[0]->setValue(250000000);   // assets
                entry.figures[19]->setValue(150000000);  // equity
                custtest::press(entry, "bt_save");
                EXPECT_EQ(entry.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
                return d.result();
            });
            custtest::press(browser, "bt_insert");
            number = browser.MyQNasabah.text(QStringLiteral("nasabah_id"));
        });
        return number;
    }

    // The supervisor verifies a customer at his own desk: the verification
    // list in his session, the customer's dialog confirmed with "1".
    void verifiedBySupervisor(const QString& id, bool corporate)
    {
        const QString user = LoginUser, userId = LoginUserId;
        LoginUser = QStringLiteral("spv1");
        LoginUserId = QStringLiteral("201");
        useMenu<Tfr_MasterDataNasabahSLIK>("Mfr_VerifikasiDataNasabahSLIK", [&](Tfr_MasterDataNasabahSLIK& list) {
            if (corporate)
                custtest::press(list, "bt_debitur_perorangan");
            const int column = list.MyQNasabah.fieldIndex(QStringLiteral("nasabah_id"));
            for (int r = 0; r < list.MyQNasabah.rowCount(); ++r)
                if (list.MyQNasabah.value(r, column).toString() == id)
                    list.DBGrid1->setCurrentRow(r);
            ASSERT_EQ(list.MyQNasabah.text(QStringLiteral("nasabah_id")), id);
            answers.nextModal([&](QDialog& d) {
                QComboBox* flag = d.findChild<QComboBox*>(QStringLiteral("cb_verifikasi"));
                flag->setCurrentText(QStringLiteral("1"));
                custtest::press(d, "bt_save");
                return d.result();
            });
            custtest::press(list, "bt_verifikasi");
        });
        LoginUser = user;
        LoginUserId = userId;
        EXPECT_EQ(savtest::value(QStringLiteral("SELECT verifikasi FROM %1.nasabah WHERE nasabah_id=%2").arg(DbName, QuotedStr(id))),
                  QStringLiteral("1"))
            << answers.messageTexts().join(u'|').toStdString();
    }

    // A savings account for the customer; verified from the verification
    // list when the bank verifies new accounts by hand. Its number.
    QString openSavingsAccount(const QString& customer)
    {
        QString account;
        useMenu<Tfr_MasterDataTabungan>("Mfr_MasterDataTabungan", [&](Tfr_MasterDataTabungan& list) {
            account = savtest::insertAccount(answers, list, customer, "0195");
        });
        EXPECT_EQ(savtest::value(QStringLiteral("SELECT CONCAT_WS('|', nasabah_id, kode_kantor, status, verifikasi) FROM %1.tabung "
                                                "WHERE no_rekening=%2")
                                     .arg(DbName, QuotedStr(account))),
                  customer + QStringLiteral("|001|5|0"));
        if (GetParam(QStringLiteral("TAB_VERIFIKASI_REKENING"), QString()) != QStringLiteral("OTOMATIS"))
            useMenu<Tfr_MasterDataTabungan>("Mfr_VerifikasiDataTabungan", [&](Tfr_MasterDataTabungan& list) {
                savtest::verifyAccount(answers, list, account);
            });
        EXPECT_EQ(savtest::value(QStringLiteral("SELECT verifikasi FROM %1.tabung WHERE no_rekening=%2").arg(DbName, QuotedStr(account))),
                  QStringLiteral("1"));
        return account;
    }

    // The teller takes a cash deposit; the supervisor approves it with his
    // password at the teller's desk. The savings row's id.
    qint64 depositCash(const QString& account, const char* amount)
    {
        qint64 id = 0;
        useMenu<Tfr_TransaksiTabungan>("Mfr_TransaksiTabungan", [&](Tfr_TransaksiTabungan& f) {
            savtest::type(f, "no_rekening", account);
            EXPECT_EQ(f.nm_nasabah->text(), newCustomer().name);
            savtest::type(f, "jml_setoran", QString::fromLatin1(amount));
            savtest::saveApproved(answers, f, "setoran tunai", "spv1");
            id = f.LastTabtransId();
        });
        return id;
    }

    // The teller pays cash out; the supervisor answers the request from his
    // own workstation. The savings row's id.
    qint64 withdrawCash(const QString& account, const char* amount)
    {
        qint64 id = 0;
        useMenu<Tfr_TransaksiTabungan>("Mfr_TransaksiTabungan", [&](Tfr_TransaksiTabungan& f) {
            savtest::chooseCode(f, "200");
            savtest::type(f, "no_rekening", account);
            savtest::type(f, "jml_penarikan", QString::fromLatin1(amount));
            answers.nextQuestion(true);
            answers.nextModal([](QDialog& d) {
                return sectest::answerFromAuthorisersWorkstation(d, "spv1", QString(), OtorisasiId);
            });
            savtest::click(f, "bt_save");
            id = f.LastTabtransId();
        });
        return id;
    }

    // A general journal voucher of one debit and one credit line.
    void postVoucher(const char* reference, const char* description, const char* debit, const char* credit,
                     const char* amount, const char* lineText)
    {
        useMenu<Tfr_TransaksiJurnalUmum>("Mfr_TransaksiJurnalUmum", [&](Tfr_TransaksiJurnalUmum& v) {
            v.no_referensi->setText(QString::fromLatin1(reference));
            v.keterangan->setText(QString::fromLatin1(description));
            ledgertest::typeLine(v, debit, JournalLinesModel::Debet, amount, lineText);
            ledgertest::typeCell(v, 1, JournalLinesModel::KodePerk, QString::fromLatin1(credit));
            answers.nextQuestion(true);
            sectest::click(v, "bt_save");
        });
    }

    void checkAndClose()
    {
        useMenu<Tfr_ProsesTutupHari>("Mfr_ProsesTutupHari", [&](Tfr_ProsesTutupHari& p) {
            using ledger::rules::EodRow;
            // The branch that holds the demo savings and the demo deposit:
            // its listings and its ledger agree, nothing is left in the
            // teller's cash.
            p.cb_kantor->setCurrentIndex(p.cb_kantor->findData(QStringLiteral("010")));
            answers.nextQuestion(true);
            sectest::click(p, "bt_cek");
            EXPECT_EQ(p.jml_nominatif[size_t(EodRow::Tab)]->text(), QStringLiteral("2,850,000.00"));
            EXPECT_EQ(p.jml_neraca[size_t(EodRow::Tab)]->text(), QStringLiteral("2,850,000.00"));
            EXPECT_EQ(p.jml_nominatif[size_t(EodRow::Dep)]->text(), QStringLiteral("30,000,000.00"));
            EXPECT_EQ(p.jml_neraca[size_t(EodRow::Dep)]->text(), QStringLiteral("30,000,000.00"));
            EXPECT_EQ(p.jml_kas_teller->text(), QStringLiteral("0.00"));
            EXPECT_EQ(p.jml_neraca_aktiva->text(), QStringLiteral("42,850,000.00"));
            EXPECT_EQ(p.jml_neraca_pasiva->text(), QStringLiteral("42,850,000.00"));
            EXPECT_TRUE(p.bt_proses->isEnabled());

            // The head office's own day: the new account's savings in the
            // listing and in the ledger, the teller's cash in the vault, the
            // voucher's expense.
            p.cb_kantor->setCurrentIndex(p.cb_kantor->findData(QStringLiteral("001")));
            Q_EMIT p.cb_kantor->activated(p.cb_kantor->currentIndex());
            EXPECT_FALSE(p.bt_proses->isEnabled());
            answers.nextQuestion(true);
            sectest::click(p, "bt_cek");
            EXPECT_EQ(p.jml_nominatif[size_t(EodRow::Tab)]->text(), QStringLiteral("600,000.00"));
            EXPECT_EQ(p.jml_neraca[size_t(EodRow::Tab)]->text(), QStringLiteral("600,000.00"));
            EXPECT_EQ(p.jml_kas_teller->text(), QStringLiteral("0.00"));
            EXPECT_EQ(p.jml_biaya->text(), QStringLiteral("150,000.00"));
            EXPECT_EQ(p.jml_laba_rugi->text(), QStringLiteral("-150,000.00"));
            EXPECT_EQ(p.jml_neraca_aktiva->text(), QStringLiteral("10,450,000.00"));
            EXPECT_EQ(p.jml_neraca_pasiva->text(), QStringLiteral("10,450,000.00"));
            ASSERT_TRUE(p.bt_proses->isEnabled()) << answers.messageTexts().join(u'|').toStdString();
            answers.nextQuestion(true);
            sectest::click(p, "bt_proses");
            EXPECT_EQ(answers.messages().back().text, QStringLiteral("Proses End Of Day telah Selesai..."));
        });
    }

    ztest::ScriptedAnswers answers;
};

TEST_F(DayAtTheBank, AWholeDayFromLoginToClosing)
{
    Tfr_LoginQLN login;
    typeLogin(login, QStringLiteral("admin"), sectest::password(QStringLiteral("admin")));
    confirmDate(answers, kDay);
    bool workedTheDay = false;
    QString account;
    QString company;
    qint64 deposit = 0;
    qint64 withdrawal = 0;
    closeMenu(answers, [&] {
        workedTheDay = true;
        EXPECT_EQ(SystemDate, kDay);
        const QString customer = registerCustomer();
        ASSERT_FALSE(customer.isEmpty());
        verifiedBySupervisor(customer, false);
        company = registerCompany();
        ASSERT_FALSE(company.isEmpty());
        verifiedBySupervisor(company, true);
        account = openSavingsAccount(customer);
        ASSERT_FALSE(account.isEmpty());
        deposit = depositCash(account, "1000000");
        ASSERT_NE(deposit, 0) << answers.messageTexts().join(u'|').toStdString();
        withdrawal = withdrawCash(account, "400000");
        ASSERT_NE(withdrawal, 0) << answers.messageTexts().join(u'|').toStdString();
        postVoucher("BKK-001/XII/2026", "Beli alat tulis kantor", "5010101", "1010102", "150000", "alat tulis");
        postVoucher("BKM-001/XII/2026", "Setor kas teller ke khasanah", "1010102", "1010101", "600000", "kas teller");
        checkAndClose();
        EXPECT_EQ(SystemDate, kDay.addDays(1));
    });
    sectest::click(login, "bt_ok");
    ASSERT_TRUE(workedTheDay) << answers.messageTexts().join(u'|').toStdString();

    auto& db = ztest::testDb();
    EXPECT_EQ(db.value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='SYS_TANGGAL_TUTUP_TRANSAKSI001'").arg(DbName)),
              QStringLiteral("01/12/2026"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM %1.log_tutup_hari WHERE kode_kantor='001' AND tipe='OTOMATIS' "
                                      "AND tgl_pembukuan='2026-12-01'")
                           .arg(DbName)),
              QStringLiteral("1"));
    // The company entered by customer service and verified by the
    // supervisor, with its owner and financial statement.
    EXPECT_EQ(db.value(QStringLiteral("SELECT CONCAT_WS('|', jenis_debitur, verifikasi, userid, nama_nasabah) FROM %1.nasabah "
                                      "WHERE nasabah_id=%2")
                           .arg(DbName, QuotedStr(company))),
              QStringLiteral("1|1|1|CV SUKARAJA MANDIRI"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), MAX(pangsa_kepemilikan), MAX(kode_sandi_kab)) FROM "
                                      "%1.nasabah_pengurus_pemilik "
                                      "WHERE nasabah_id=%2")
                           .arg(DbName, QuotedStr(company))),
              QStringLiteral("1|100.00|0195"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT CONCAT_WS('|', aset, ekuitas) FROM %1.nasabah_laporan_keuangan WHERE nasabah_id=%2")
                           .arg(DbName, QuotedStr(company))),
              QStringLiteral("250000000.00|150000000.00"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE `user`='spv1' AND ket LIKE 'Verifikasi Master Data "
                                      "Nasabah : Verifikasi=1%'")
                           .arg(DbName)),
              QStringLiteral("2"));
    // The vouchers are in the ledger, and every journal balances.
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE kode_kantor='001' AND tgl_trans='2026-12-01' "
                                      "AND modul_id_source='GL'")
                           .arg(DbName)),
              QStringLiteral("2"));
    // The deposit and the withdrawal: the teller's rows, each authorised by
    // the supervisor, and each posted its own journal.
    EXPECT_EQ(db.value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(' ', tabtrans_id, kode_trans, pokok, userid, otorisasi) "
                                      "ORDER BY tabtrans_id SEPARATOR '|') FROM %1.tabtrans WHERE no_rekening=%2")
                           .arg(DbName, QuotedStr(account))),
              QStringLiteral("%1 100 1000000.00 1 201|%2 200 400000.00 1 201").arg(deposit).arg(withdrawal));
    EXPECT_EQ(savtest::journalOf(deposit),
              (QStringList{QStringLiteral("1010101 D 1000000.00"), QStringLiteral("2010101 K 1000000.00")}));
    EXPECT_EQ(savtest::journalOf(withdrawal),
              (QStringList{QStringLiteral("2010101 D 400000.00"), QStringLiteral("1010101 K 400000.00")}));
    EXPECT_EQ(db.value(QStringLiteral("SELECT CONCAT_WS('|', saldo_akhir, %1.TabGetSaldoAkhir(no_rekening, '9999-12-31')) "
                                      "FROM %1.tabung WHERE no_rekening=%2")
                           .arg(DbName, QuotedStr(account))),
              QStringLiteral("600000.00|600000.00"));
    EXPECT_EQ(ledgertest::ledgerFaults(), QStringList());
    // Every savings account's balance is the sum of its rows.
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM %1.tabung WHERE saldo_akhir <> %1.TabGetSaldoAkhir(no_rekening, "
                                      "'9999-12-31')")
                           .arg(DbName)),
              QStringLiteral("0"));
    EXPECT_GT(db.value(QStringLiteral("SELECT COUNT(*) FROM %1.tabung").arg(DbName)).toInt(), 0);
    // And every deposit's principal the sum of its rows.
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM %1.deposito WHERE saldo_akhir_pokok <> %1.DepGetSaldoAkhir(no_rekening, "
                                      "'9999-12-31')")
                           .arg(DbName)),
              QStringLiteral("0"));
}

}  // namespace
