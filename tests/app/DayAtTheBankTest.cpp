// Goal: a whole business day at the bank works end to end on the demo
// bank, the way its people work it. The administrator logs in through the
// login form, picks the business date and works every desk of the day:
// customer service registers a customer and a company with its officer and
// financial statement, which the supervisor verifies at his own desk, and
// opens a savings account for the customer, which is verified; the teller
// takes his opening cash from the main vault with a note-and-coin count,
// takes the customer's cash deposit and pays out part of it again, each
// under the supervisor's authorisation (once with the supervisor's password
// at the teller's desk, once answered from the supervisor's own
// workstation); the back office imports the partner bank's virtual-account
// statement, whose one credit goes to the new account, and posts it (the
// server's job runner then posts its journal); accounting posts a manual
// voucher, takes the teller's cash into the vault, pays office supplies with
// a special voucher from its definition, approved by the supervisor,
// registers the laptop bought for customer service as a fixed asset, and
// runs the month's savings interest (computed, posted and cancelled again,
// the month not being over); customer service blocks part of the new
// account's balance and releases it with the supervisor's approvals; the
// loan officer records the motorcycle title the running loan's borrower
// brings as further collateral and finds it among the loan's collateral in
// the loan browser, and prints the loan portfolio, whose outstanding is the
// loans' own; the teller returns what is left to the vault, counted, and
// closes his cash for the day; operations check the branches'
// days (every product listing against its ledger accounts, the positions
// that must be zero, the balance sheet) and close the head office's day.
// The business date moves on, every journal balances, every savings and
// deposit balance equals its rows, the new account's deposit and withdrawal
// each have their journal, and so do the cash drop and return. The teller
// also serves a customer of branch 010: the cash stays in the head office's
// books, the savings go to the branch's, and both branches' checks still
// pass. The teller pays off branch 010's running loan in cash and
// returns that cash to the vault with the rest; the back office finds the
// payoff in branch 010's loan transactions, its deletion is refused (the
// loan is paid off) and its journal, reposted, comes out unchanged; the
// borrower takes the payoff back, the back
// office cancels it under the supervisor's approval and the teller hands
// the cash back, so the loan owes what it did before. The fintech
// partner's first loan has its provision and administration fee paid into
// the main vault, booked from the vault's GL account as income at once;
// the vault cashier pays an account officer an operational advance out of
// the main vault and settles it in the afternoon, the refund back in the
// vault and the rest travel expense, each under the supervisor's approval.
// A loan of branch 010 falling due today is paid from its savings: the
// back office queues its auto-debit job and the server's runner runs it.
// This is the acceptance path that later modules extend.
// Method: a fresh demo database, the login form and the main menu as the
// program builds them, every screen reached through its menu item and
// answered by script; the supervisor's verifications run in his own
// session.
#include "app/LoginQLN.h"
#include "app/Menu.h"
#include "app/MenuCommandTable.h"
#include "assets/EntryMasterDataInventaris.h"
#include "assets/MasterDataInventaris.h"
#include "assets/TransaksiAmortisasiInventaris.h"
#include "assets/TransaksiInventaris.h"
#include "core/GetTglTransaksi.h"
#include "cash/BrowseTransaksiRFF.h"
#include "cash/DroppingKas.h"
#include "cash/RffStore.h"
#include "cash/DaftarCashAdvance.h"
#include "cash/TransaksiCashAdvance.h"
#include "channels/EntryTransaksiMVA.h"
#include "collateral/EntryAgunanKredit.h"
#include "collateral/MasterDataAgunan.h"
#include "collection/BucketZeroNEW.h"
#include "core/DateUtils.h"
#include "core/DbLoader.h"
#include "core/GetTglPeriode.h"
#include "core/GetTglTransaksi.h"
#include "core/ParamTable.h"
#include "core/pickers/TemplateMasterData.h"
#include "ledger/ProsesTutupHari.h"
#include "reports/loan/LapNominatifKredit.h"
#include "reports/loan/LapRiwayatKredit.h"
#include "ledger/TransaksiJurnalKhusus.h"
#include "loan/TransaksiPelunasanKredit.h"
#include "reports/loan/LapAngsuranKredit.h"
#include "reports/loan/LapAngsuranKreditPelunasan.h"
#include "loan/TransaksiPembayaranProvisi.h"
#include "core/pickers/DaftarKreditRealisasi.h"
#include "loan/BatalTransaksiKredit.h"
#include "loan/BrowseTransaksiKredit.h"
#include "loan/TransaksiPerubahanJTTempoAngsuranKredit.h"
#include "loan/TransaksiAutoDebetAngsuranKredit.h"
#include "core/pickers/TemplateMasterData.h"
#include "loan/EntryMasterDataKredit.h"
#include "loan/MasterDataKredit.h"
#include "core/LoanBalances.h"
#include "loan/TransaksiAngsuranKreditWO.h"
#include "loan/TransaksiKreditWriteOff.h"
#include "loan/MasterDataKreditTerminal.h"
#include "savings/BlockDialogs.h"
#include "savings/BrowseTransaksiTabungan.h"
#include "security/HitungPosBukuBesar.h"
#include "reports/security/LapOtorisasi.h"
#include "security/MonitorJOBTODO.h"
#include "app/EntryReminder.h"
#include "app/Reminder.h"
#include "security/EntrySettingUserTeller.h"
#include "security/SettingUserTeller.h"
#include "security/UserAdministrator.h"
#include "savings/BungaTabungan.h"
#include "savings/SetoranTabunganKolektif.h"
#include "platform/sheet/SheetExport.h"
#include <QTemporaryDir>
#include "savings/CetakBukuTabungan.h"
#include "core/FormPreview.h"
#include "savings/TransaksiBlokirTabungan.h"
#include "core/pickers/DaftarTabungan.h"
#include "security/Otorisasi.h"
#include "tests/app/LoginFixture.h"
#include "interbank/DaftarABA.h"
#include "interbank/TransaksiABAKolektif.h"
#include "platform/sheet/SheetExport.h"
#include "core/pickers/TemplateMasterData.h"
#include <QTemporaryDir>
#include "tests/channels/ChannelsFixture.h"
#include "tests/customer/CustomerScreenFixture.h"
#include "core/pickers/DaftarNasabah.h"
#include "customer/PerubahanDataNasabah.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/ledger/VoucherSteps.h"
#include "tests/savings/SavingsFixture.h"
#include "partner/EntryMasterDataKreditKolektif.h"
#include "partner/EntryMasterDataKreditKolektifLanto.h"
#include "partner/TransaksiAngsuranKreditKolektif.h"
#include "partner/TransaksiRealisasiKreditKolektif.h"
#include "partner/TransaksiRealisasiKreditKolektifLanto.h"
#include "partner/TransaksiRealisasiKreditKolektifNUKO.h"
#include "tests/partner/PartnerFixture.h"

#include <QAction>
#include "loan/origination/CetakSPKTRZ.h"
#include "core/pickers/DaftarKredit.h"
#include <QDir>
#include "tests/support/BooksAgree.h"
#include "tests/support/LoanCodes.h"
#include <QImage>
#include <QFile>
#include <QApplication>
#include <QFocusEvent>
#include <QTest>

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
        // The day is 1 December 2026 on the server's clock too: the demo
        // bank's loans of "today" are that day's, whenever the test runs.
        ztest::setBankClock(QDateTime(kDay, QTime(9, 0)));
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
        // Any hour of the clock is a banking hour here, in every office.
        ztest::openTransactionHours();
        // The bank closes its tellers' cash every day, and the day is not
        // closed before. Branch 010's teller did no cash work today and has
        // closed his cash already.
        sectest::setParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("YA"));
        sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_KAS010"), closingText(kDay));
        db.exec(QStringLiteral("DELETE FROM %1.log_tutup_hari").arg(DbName));
        // The report templates beside the program, as the installation has them.
        const QDir templates(QStringLiteral(ZENTARA_SOURCE_DIR "/Report"));
        QDir().mkpath(db.appDir + QStringLiteral("Report"));
        for (const QString& t : templates.entryList({QStringLiteral("*.zrpt")}, QDir::Files))
            QFile::copy(templates.filePath(t), db.appDir + QStringLiteral("Report/") + t);
        // The supervisor verifies customers.
        db.exec(QStringLiteral("REPLACE INTO %1.trust VALUES ('spv1', 'fr_VerifikasiDataNasabahSLIK')").arg(DbSecurity));
        // And applies customers' change requests.
        db.exec(QStringLiteral("REPLACE INTO %1.trust VALUES ('spv1', 'fr_VerifikasiPerubahanDataNasabah')").arg(DbSecurity));
        db.exec(QStringLiteral("REPLACE INTO %1.trust VALUES ('spv1', 'fr_VerifikasiPerubahanDataNasabahBadanUsaha')").arg(DbSecurity));
        // The supervisor approves placement movements.
        db.exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spv1', 'TRANSAKSI_ABA')").arg(DbName));
        // The supervisor approves special journals too.
        db.exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spv1', 'TRANSAKSI_JK')").arg(DbName));
        // And a change of a teller's limits.
        db.exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spv1', 'BACK_DATE')").arg(DbName));
        // And the release of blocks on savings (two levels).
        db.exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spv1', 'TRANSAKSI_BUKA_BLOKIR_TAB'), "
                               "('spv1', 'TRANSAKSI_BUKA_BLOKIR_TAB2')")
                    .arg(DbName));
        // And the re-posting of savings journals; the passbook lists the
        // account's unprinted movements.
        db.exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spv1', 'REPOSTING_JURNAL_TAB')").arg(DbName));
        // And the cancellation of loan transactions.
        db.exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spv1', 'BATAL_TRANSAKSI_KRE')").arg(DbName));
        // And the reposting of loan journals.
        db.exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spv1', 'REPOSTING_JURNAL_KRE')").arg(DbName));
        sectest::setParam(QStringLiteral("SETTING_TGL_AWAL_BULAN_TABUNGAN"), QStringLiteral("T"));
        // The head office's vault cashier hands out the operational cash
        // advances from the main vault, each approved by the supervisor; the
        // bank books them on its own advance account and charges what is
        // spent to travel expense.
        db.exec(QStringLiteral("REPLACE INTO %1.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, jabatan, "
                               "kd_cabang, kode_perk_kas, flg_block, tgl_expired) VALUES ('kasir1', '103', 'KASIR KHASANAH', '!', "
                               "'0', '1', 'OPERASIONAL', 'KASIR', '001', '1010102', 'N', '2099-12-31')")
                    .arg(DbName));
        db.exec(QStringLiteral("REPLACE INTO %1.trust VALUES ('kasir1', 'fr_TransaksiCashAdvance')").arg(DbSecurity));
        db.exec(QStringLiteral("REPLACE INTO %1.user_otorisasi (`user`, jenis) VALUES ('spv1', 'TRANSAKSI_CH')").arg(DbName));
        db.exec(QStringLiteral("INSERT IGNORE INTO %1.perkiraan (kode_perk, nama_perk, kode_alternatif, kode_konsolidasi, kode_induk, "
                               "level_perk, g_or_d, d_or_k, type_perk) VALUES ('1130102', 'UANG MUKA OPERASIONAL', '1130102', "
                               "'1130102', '113', 2, 'D', 'D', 'HARTA'), ('5010107', 'BIAYA PERJALANAN DINAS', '5010107', "
                               "'5010107', '501', 2, 'D', 'D', 'BIAYA')")
                    .arg(DbName));
        db.exec(QStringLiteral("UPDATE %1.perkiraan c JOIN %1.perkiraan p ON p.kode_perk = c.kode_induk SET c.id_induk = p.id_perk "
                               "WHERE c.kode_perk IN ('1130102', '5010107')")
                    .arg(DbName));
        db.exec(QStringLiteral("UPDATE %1.ca_kode_sandi SET kode_perk_uang_muka = '1130102', kode_perk_biaya = '5010107'").arg(DbName));
        // The login bank's office rows replace the demo bank's without their
        // work area: the head office, its cash office and branch 010 stand in
        // area 01, the administrator's, as the bank has them.
        db.exec(QStringLiteral("UPDATE %1.app_kode_kantor SET kode_area = '01' WHERE kode_kantor IN ('001', '002', '010')").arg(DbName));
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

    // Customer service asks for a change of the customer's data (his alias,
    // a company's contact person); the supervisor, not the maker, applies it
    // to the customer.
    void changedBySupervisor(const QString& id, bool corporate = false)
    {
        const char* makerItem = corporate ? "Mfr_PerubahanDataNasabahBadanUsaha" : "Mfr_PerubahanDataNasabah";
        const char* checkerItem = corporate ? "Mfr_VerifikasiPerubahanDataNasabahBadanUsaha" : "Mfr_VerifikasiPerubahanDataNasabah";
        const QString input = corporate ? QStringLiteral("edpenjamin_nama") : QStringLiteral("nm_alias");
        const QString column = corporate ? QStringLiteral("penjamin_nama") : QStringLiteral("nama_alias");
        useMenu<Tfr_PerubahanDataNasabah>(makerItem, [&](Tfr_PerubahanDataNasabah& list) {
            answers.nextModal([&](QDialog& d) {
                auto& picker = static_cast<Tfr_DaftarNasabah&>(d);
                picker.Edit1->setText(id);
                picker.bt_searchClick();
                picker.setTag(2);
                return int(QDialog::Accepted);
            });
            answers.nextModal([&](QDialog& d) {
                d.show();
                custtest::type(d, input.toLatin1().constData(), QStringLiteral("BUDI S"));
                custtest::press(d, "bt_save");
                return d.result();
            });
            custtest::press(list, "bt_insert");
            EXPECT_EQ(list.MyQNasabah.rowCount(), 1) << answers.messageTexts().join(u'|').toStdString();
        });
        const QString user = LoginUser, userId = LoginUserId;
        LoginUser = QStringLiteral("spv1");
        LoginUserId = QStringLiteral("201");
        useMenu<Tfr_PerubahanDataNasabah>(checkerItem, [&](Tfr_PerubahanDataNasabah& list) {
            ASSERT_EQ(list.MyQNasabah.rowCount(), 1);
            answers.nextModal([&](QDialog& d) {
                d.findChild<QComboBox*>(QStringLiteral("cb_verifikasi"))->setCurrentText(QStringLiteral("1"));
                custtest::press(d, "bt_save");
                return d.result();
            });
            custtest::press(list, "bt_verifikasi");
        });
        LoginUser = user;
        LoginUserId = userId;
        EXPECT_EQ(savtest::value(QStringLiteral("SELECT %3 FROM %1.nasabah WHERE nasabah_id=%2").arg(DbName, QuotedStr(id), column)),
                  QStringLiteral("BUDI S"))
            << answers.messageTexts().join(u'|').toStdString();
    }

    // Customer service replaces the customer's identity-card and signature
    // scans from the customer browser; the supervisor applies them from the
    // browser's list of picture changes.
    void picturesChangedBySupervisor(const QString& id)
    {
        const auto scan = [&](const char* name, QSize size) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            const QString path = ztest::testDb().appDir + QString::fromLatin1(name);
            image.save(path, "JPEG");
            return path;
        };
        const QString ktp = scan("ktp_harian.jpg", QSize(1200, 800)), ttd = scan("ttd_harian.jpg", QSize(600, 300));
        const auto onCustomer = [&](Tfr_MasterDataNasabahSLIK& browser) {
            const int column = browser.MyQNasabah.fieldIndex(QStringLiteral("nasabah_id"));
            for (int r = 0; r < browser.MyQNasabah.rowCount(); ++r)
                if (browser.MyQNasabah.value(r, column).toString() == id)
                    browser.DBGrid1->setCurrentRow(r);
            ASSERT_EQ(browser.MyQNasabah.text(QStringLiteral("nasabah_id")), id);
        };
        useMenu<Tfr_MasterDataNasabahSLIK>("Mfr_MasterDataNasabahSLIK", [&](Tfr_MasterDataNasabahSLIK& browser) {
            onCustomer(browser);
            answers.nextModal([&](QDialog& d) {
                d.show();
                answers.nextFileName(ktp);
                custtest::press(d, "bt_ganti_ktp");
                answers.nextFileName(ttd);
                custtest::press(d, "bt_ganti_ttd");
                custtest::press(d, "bt_save");
                return d.result();
            });
            custtest::press(browser, "bt_upload_ktp_kctt");
        });
        const QString user = LoginUser, userId = LoginUserId;
        LoginUser = QStringLiteral("spv1");
        LoginUserId = QStringLiteral("201");
        useMenu<Tfr_MasterDataNasabahSLIK>("Mfr_VerifikasiDataNasabahSLIK", [&](Tfr_MasterDataNasabahSLIK& browser) {
            answers.nextModal([&](QDialog& list) {
                list.show();
                answers.nextModal([&](QDialog& d) {
                    d.findChild<QCheckBox*>(QStringLiteral("chek_verif"))->setChecked(true);
                    custtest::press(d, "bt_save");
                    return d.result();
                });
                custtest::press(list, "bt_verifikasi");
                return int(QDialog::Rejected);
            });
            custtest::press(browser, "bt_verifikasi_upload_ktp_kctt");
        });
        LoginUser = user;
        LoginUserId = userId;
        EXPECT_EQ(savtest::value(QStringLiteral("SELECT CONCAT_WS('|', LENGTH(scan_ktp) > 0, LENGTH(scan_tanda_tangan) > 0) FROM "
                                                "%1.nasabah_image WHERE nasabah_id=%2")
                                     .arg(DbName, QuotedStr(id))),
                  QStringLiteral("1|1"))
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
    // password at the teller's desk. An account of another branch is
    // served after the teller has confirmed it, on entry and at the save.
    // The savings row's id.
    qint64 depositCash(const QString& account, const char* amount, bool otherBranch = false)
    {
        qint64 id = 0;
        useMenu<Tfr_TransaksiTabungan>("Mfr_TransaksiTabungan", [&](Tfr_TransaksiTabungan& f) {
            if (otherBranch)
                answers.nextQuestion(true);  // "Nomor Rekening tersebut berbeda dengan kantor anda, lanjutkan ?"
            savtest::type(f, "no_rekening", account);
            if (!otherBranch)
                EXPECT_EQ(f.nm_nasabah->text(), newCustomer().name);
            savtest::type(f, "jml_setoran", QString::fromLatin1(amount));
            if (otherBranch)
                answers.nextQuestion(true);  // asked again at the save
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

    // Cash between the main vault and the teller, counted in notes of
    // 100,000 and 50,000; a return can close the teller's cash for the day.
    void moveCash(const char* item, const char* amount, const char* notes, bool closing, const char* halfNotes = nullptr)
    {
        useMenu<Tfr_DroppingKas>(item, [&](Tfr_DroppingKas& f) {
            savtest::type(f, "jml_setoran", QString::fromLatin1(amount));
            savtest::type(f, "c100000", QString::fromLatin1(notes));
            if (halfNotes)
                savtest::type(f, "c50000", QString::fromLatin1(halfNotes));
            if (closing)
                savtest::click(f, "chk_tutup_kas");
            ASSERT_TRUE(f.bt_simpan->isEnabled()) << f.cTotal->text().toStdString();
            if (closing)
                answers.nextQuestion(true);  // " Apakah anda yakin akan Tutup Kas Teller?"
            answers.nextQuestion(true);      // "Yakin menyimpan data ?"
            savtest::click(f, "bt_simpan");
            EXPECT_EQ(answers.messages().back().text, QStringLiteral("Proses Simpan Berhasil...!"));
        });
    }

    // The teller pays off a running loan in cash: the
    // principal outstanding and the early-payoff penalty, within his limit.
    // The payoff row's id.
    // A collection head looks at November's arrears of branch 010: the
    // server's month run has made the snapshot, and the monitor lists the
    // running loan, current, in bucket zero. Nothing is written.
    QStringList lookAtArrears()
    {
        ztest::testDb().exec(QStringLiteral("CALL %1.sp_bucket_nol_bulan(2026, 11)").arg(DbReport));
        QStringList listed;
        useMenu<Tfr_BucketZeroNEW>("Mfr_BucketZeroNEW", [&](Tfr_BucketZeroNEW& f) {
            f.kode_kantor->setText(QStringLiteral("010"));
            f.cb_bulan->setCurrentIndex(10);  // November
            for (int r = 0; r < f.MyQBucketZero.rowCount(); ++r)
                listed << f.MyQBucketZero.value(r, f.MyQBucketZero.fieldIndex(QStringLiteral("no_rekening"))).toString() + u' '
                        + f.MyQBucketZero.value(r, f.MyQBucketZero.fieldIndex(QStringLiteral("bucket"))).toString();
        });
        return listed;
    }

    qint64 payOffLoan(const QString& loan)
    {
        qint64 id = 0;
        useMenu<Tfr_TransaksiPelunasanKredit>("Mfr_TransaksiPelunasanKredit", [&](Tfr_TransaksiPelunasanKredit& f) {
            answers.nextQuestion(true);  // "Nomor Rekening tersebut berbeda dengan kantor anda, lanjutkan ?"
            savtest::type(f, "no_rekening", loan);
            EXPECT_EQ(f.LoanState(), QStringLiteral("LIVE"));
            EXPECT_EQ(f.jml_total_et->text(), QStringLiteral("3,150,000.00"));
            savtest::type(f, "jml_setoran_all", QStringLiteral("3150000"));
            answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
            savtest::click(f, "bt_save");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
            id = ztest::testDb()
                     .value(QStringLiteral("SELECT kretrans_id FROM %1.kretrans WHERE no_rekening=%2 AND flag_pelunasan=1")
                                .arg(DbName, QuotedStr(loan)))
                     .toLongLong();
        });
        return id;
    }

    // The back office lists branch 010's loan transactions of the day (the
    // office picked like a user does): the payoff is there with its
    // principal; deleting it is refused, the loan being paid off.
    void browsePaidOffLoan(qint64 payoff)
    {
        useMenu<Tfr_BrowseTransaksiKredit>("Mfr_BrowseTransaksiKredit", [&](Tfr_BrowseTransaksiKredit& f) {
            answers.nextModal([](QDialog& d) {
                d.show();
                auto& picker = static_cast<Tfr_TemplateMasterData&>(d);
                const int column = picker.MyQMasterData.fieldIndex(QStringLiteral("kode"));
                for (int row = 0; row < picker.MyQMasterData.rowCount(); ++row)
                    if (picker.MyQMasterData.value(row, column).toString() == QStringLiteral("010"))
                        picker.DbGrid1->setCurrentRow(row);
                sectest::click(d, "bt_pilih");
                return d.result();
            });
            QTest::mouseClick(f.sBitBtn1, Qt::LeftButton);
            ASSERT_EQ(f.kode->text(), QStringLiteral("010"));
            ASSERT_EQ(f.MyQBrowseKredit.rowCount(), 1);
            EXPECT_EQ(f.MyQBrowseKredit.value(0, f.MyQBrowseKredit.fieldIndex(QStringLiteral("kretrans_id"))).toLongLong(), payoff);
            EXPECT_EQ(f.jml_pokok->amount(), Amount::fromInt(3000000));
            f.DBGrid1->setCurrentRow(0);
            sectest::click(f, "bt_delete");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Data Sudah Lunas tidak bisa dihapus..!"));
            // Its journal reposted under the supervisor's approval comes
            // out as it was: the day's books do not move.
            const QString journal = QStringLiteral(
                "SELECT GROUP_CONCAT(CONCAT_WS('/', m.kode_kantor, d.kode_perk, d.debet, d.kredit) ORDER BY m.kode_kantor, d.kode_perk, "
                "d.debet SEPARATOR ';') FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id WHERE "
                "m.modul_id_source = 'KRE' AND m.trans_id_source = %2").arg(DbName, QuotedStr(QString::number(payoff)));
            const QString before = ztest::testDb().value(journal);
            answers.nextQuestion(true);  // "Posting Transaksi yang dipilih (1 record) ?"
            ledgertest::approveHere(answers, "spv1", QStringLiteral("jurnal pelunasan diperiksa"));
            sectest::click(f, "bt_posting_jurnal");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil memposting (1 record) ?"));
            EXPECT_FALSE(before.isEmpty());
            EXPECT_EQ(ztest::testDb().value(journal), before);
            // The loan's history from the payoff on: nothing left owing.
            answers.nextModal([](QDialog& d) {
                auto& history = static_cast<Tfr_LapRiwayatKredit&>(d);
                EXPECT_EQ(history.no_rekening->text(), QStringLiteral("010.200001"));
                history.bt_cetak->click();
                EXPECT_TRUE(history.lastRun());
                if (history.lastRun()) {
                    const zsheet::DataTable& rows = history.lastRun()->rows;
                    EXPECT_EQ(rows.text(rows.rowCount() - 1, rows.columnIndex(QStringLiteral("baki_debet"))), QStringLiteral("0.00"));
                }
                if (history.lastPreview())
                    history.lastPreview()->close();
                return int(QDialog::Rejected);
            });
            sectest::click(f, "bt_riwayatkredit");
        });
    }

    // The loan staff print the day's payoffs ("Laporan Angsuran Kredit
    // Pelunasan") and the day's instalments ("Laporan Angsuran Kredit") of
    // every office from the menu; the lines of `loan` as "principal
    // interest penalty other" (the payoff report) and "principal total" (the
    // instalments, one per payment).
    QStringList printPayoffAndInstalments(const QString& loan)
    {
        QStringList lines;
        // The loan's rows of a print, as the word and the columns named.
        auto take = [&](const zsheet::DataTable& rows, const QString& word, const QStringList& columns) {
            for (int r = 0; r < rows.rowCount(); ++r) {
                if (rows.text(r, rows.columnIndex(QStringLiteral("no_rekening"))) != loan)
                    continue;
                QStringList line{word};
                for (const QString& c : columns)
                    line << rows.text(r, rows.columnIndex(c));
                lines << line.join(u' ');
            }
        };
        useMenu<Tfr_LapAngsuranKreditPelunasan>("Mfr_LapAngsuranKreditPelunasan", [&](Tfr_LapAngsuranKreditPelunasan& f) {
            f.kodecabang->setText(QStringLiteral("*"));
            f.RefreshKodeCabang();
            f.kodearea->setText(QStringLiteral("*"));
            f.RefreshKodeArea();
            f.tgl1->setDate(kDay);
            f.tgl2->setDate(kDay);
            f.bt_cetak->click();
            take(f.MyQLapAngsuranKreditPelunasan(), QStringLiteral("lunas"),
                 {QStringLiteral("angsuran_pokok"), QStringLiteral("angsuran_bunga"), QStringLiteral("angsuran_denda"),
                  QStringLiteral("angsuran_adm_lainnya")});
            if (f.lastPreview())
                f.lastPreview()->close();
        });
        useMenu<Tfr_LapAngsuranKredit>("Mfr_LapAngsuranKredit", [&](Tfr_LapAngsuranKredit& f) {
            f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("*")));
            f.cb_kantorClick();
            f.tgl1->setDate(kDay);
            f.tgl2->setDate(kDay);
            f.bt_cetak->click();
            take(f.MySQLQuery2(), QStringLiteral("angsuran"), {QStringLiteral("angsuran_pokok"), QStringLiteral("jumlah")});
            if (f.lastPreview())
                f.lastPreview()->close();
        });
        lines.sort();  // a payment and its mirror share the date and the account
        return lines;
    }

    // The borrower takes his payoff back: the back office cancels it in
    // "Pembatalan Transaksi Kredit" with the supervisor's approval. Its
    // mirror puts the loan's balance and the teller's cash back; the
    // payoff itself stays, marked cancelled.
    void cancelPayoff(qint64 payoff, const QString& loan)
    {
        const QString office = ztest::testDb().value(
            QStringLiteral("SELECT kode_kantor FROM %1.kretrans WHERE kretrans_id=%2").arg(DbName, QString::number(payoff)));
        useMenu<Tfr_BatalTransaksiKredit>("Mfr_BatalTransaksiKredit", [&](Tfr_BatalTransaksiKredit& f) {
            f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(office));
            sectest::click(f, "bt_refresh");
            auto& list = f.MyQBrowseKredit;
            int row = -1;
            for (int r = 0; r < list.rowCount(); ++r)
                if (list.value(r, list.fieldIndex(QStringLiteral("kretrans_id"))).toLongLong() == payoff)
                    row = r;
            ASSERT_GE(row, 0) << office.toStdString();
            f.DBGrid1->setCurrentRow(row);
            answers.nextQuestion(true);  // "Batalkan Transaksi yang dipilih (1 record) ?"
            ledgertest::approveHere(answers, "spv1", QStringLiteral("nasabah batal melunasi"));
            sectest::click(f, "bt_batal");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil membatalkan (1/1 record) ?"));
        });
        EXPECT_EQ(ztest::testDb().value(QStringLiteral("SELECT %1.KreGetSaldoAkhir(%2, %3)").arg(DbName, QuotedStr(loan), SqlDate(kDay))),
                  QStringLiteral("3000000.00"));
    }

    // He then asks for his instalments to fall due on the 10th instead of
    // the 2nd. The admin stands in at branch 010's counter: the move is paid
    // into the branch's vault (the running interest to the 10th and
    // the fee), the schedule moves, and the server's runner posts the
    // payment's journal. The payment's id.
    qint64 moveDueDates(const QString& loan)
    {
        const QString office = LoginKodeKantor;
        LoginKodeKantor = QStringLiteral("010");
        qint64 id = 0;
        useMenu<Tfr_TransaksiPerubahanJTTempoAngsuranKredit>(
            "Mfr_TransaksiPerubahanJTTempoAngsuranKredit", [&](Tfr_TransaksiPerubahanJTTempoAngsuranKredit& f) {
                f.cb_kode_transaksi->setCurrentIndex(f.cb_kode_transaksi->findData(QStringLiteral("320")));
                f.cb_kode_transaksiClick();
                savtest::type(f, "no_rekening", loan);
                EXPECT_EQ(f.tgl_jt_tempo_angsuran->date(), QDate(2026, 12, 2));
                f.tgl_jt_tempo_baru->setDate(QDate(2026, 12, 10));
                f.tgl_jt_tempo_baruExit();
                savtest::type(f, "no_rek_coa", QStringLiteral("1010102"));
                EXPECT_EQ(f.jml_total->text(), QStringLiteral("22,742.00"));
                savtest::type(f, "jml_setoran_all", QStringLiteral("22742"));
                answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
                savtest::click(f, "bt_save");
                id = f.LastKretransId();
            });
        LoginKodeKantor = office;
        const QString job = ztest::testDb().value(
            QStringLiteral("SELECT job_todo FROM %1.sys_jobtodo WHERE modul = 'KRE' AND job_todo LIKE '%%pelunasan%%' AND is_done = 0")
                .arg(DbName));
        EXPECT_EQ(job, QStringLiteral("CALL `sp_posting_jurnal_aka_kre_pelunasan`(\"KRE\",%1)").arg(id));
        // The server's job runner posts the journal.
        ztest::runJobs();
        return id;
    }

    // A loan branch 010 disbursed into its borrower's savings a month ago
    // falls due today. The back office queues its instalment's debit in
    // "Proses Auto Debet Tabungan ke Angsuran" for branch 010, and the
    // server's runner runs the job, which pays the bill out of the savings
    // as a teller's payment from savings would. The result row, the loan's
    // and the savings' balances and the payment's journal, "|"-joined.
    QString autoDebitDueInstalment()
    {
        auto& db = ztest::testDb();
        const QString loan = QStringLiteral("010.200003");
        const QString savings = QStringLiteral("010.100003");
        // Last month's loan as the demo bank's loans stand: its bills, its
        // disbursement into the savings and its journal.
        db.exec(QStringLiteral("INSERT INTO %1.nasabah (nasabah_id, nama_nasabah) VALUES ('010.000003', 'SUTARNO')").arg(DbName));
        db.exec(QStringLiteral("INSERT INTO %1.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, "
                               "verifikasi, minimum) VALUES (%2, '010.000003', '010', '01', '01', 1, 1, 25000)")
                    .arg(DbName, QuotedStr(savings)));
        db.exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, type_kredit, "
                               "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, status, verifikasi, "
                               "norek_tabungan, kode_group3, satuan_waktu_angsuran, jenis_agunan, provisi, adm_lainnya) VALUES (%2, "
                               "'010.000003', '010', '01', '01', '100', '2026-11-01', '2027-02-01', 3000000, 3, 12, 1, 1, %3, '15', "
                               "'B', '8', 0, 0)")
                    .arg(DbName, QuotedStr(loan), QuotedStr(savings)));
        db.exec(QStringLiteral("SET @cair = %1.get_next_id()").arg(DbName));
        db.exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, "
                               "pokok, bunga, keterangan, verifikasi, posted_to_gl, userid, kode_kantor) SELECT @cair, %2, '100', '120', "
                               "'2026-11-01', 0, 3000000, 0, 'Pencairan Kredit an: 010.200003', 1, 1, '11', '010' UNION ALL SELECT "
                               "%1.get_next_id(), %2, '200', '201', DATE '2026-11-01' + INTERVAL n.seq MONTH, n.seq, 1000000, 30000, "
                               "CONCAT('Tagihan angsuran ke ', n.seq), 1, 0, '11', '010' FROM %1.seq_1_to_3 n")
                    .arg(DbName, QuotedStr(loan)));
        db.exec(QStringLiteral("INSERT INTO %1.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok, tob, "
                               "userid, kode_kantor, modul_id_source, trans_id_source) VALUES (%1.get_next_id(), '2026-11-01', %2, "
                               "'100', '100', 3000000, 'O', '11', '010', 'KRE', @cair)")
                    .arg(DbName, QuotedStr(savings)));
        db.exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, QuotedStr(loan)));
        db.exec(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2)").arg(DbName, QuotedStr(savings)));
        db.exec(QStringLiteral("SET @jurnal = %1.get_next_id()").arg(DbName));
        db.exec(QStringLiteral("INSERT INTO %1.transaksi_master (trans_id, kode_jurnal, no_bukti, tgl_trans, uraian, modul_id_source, "
                               "trans_id_source, userid, kode_kantor, waktu) VALUES (@jurnal, 'KRE', '010.900903', '2026-11-01', "
                               "'Pencairan Kredit an: 010.200003', 'KRR', @cair, '11', '010', '2026-11-01 11:00:00')")
                    .arg(DbName));
        db.exec(QStringLiteral("INSERT INTO %1.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit, keterangan) VALUES "
                               "(%1.get_next_id(), @jurnal, '1030101', 3000000, 0, 'Pencairan Kredit an: 010.200003'), "
                               "(%1.get_next_id(), @jurnal, '2010101', 0, 3000000, 'Pencairan Kredit an: 010.200003')")
                    .arg(DbName));
        // The month check reads the server's date.
        EXPECT_TRUE(dm_qln1->MyCon2.run(QStringLiteral("SET @@timestamp = UNIX_TIMESTAMP('2026-12-01 10:00:00')")));
        useMenu<Tfr_TransaksiAutoDebetAngsuranKredit>(
            "Mfr_TransaksiAutoDebetAngsuranKredit", [&](Tfr_TransaksiAutoDebetAngsuranKredit& f) {
                f.cb_cabang->setCurrentIndex(f.cb_cabang->findData(QStringLiteral("010")));
                f.cb_cabangClick();
                savtest::standOn(f.DBGrid1, f.MyQAutoDebetTabungan, "no_rekening", loan);
                EXPECT_EQ(f.total_debet->text(), QStringLiteral("1,030,000"));
                answers.nextQuestion(true);  // "Anda yakin melakukan proses auto debet ... ?"
                savtest::click(f, "bt_proses_autodebet");
                EXPECT_EQ(f.Tag(), 1) << answers.messageTexts().join(u'|').toStdString();
            });
        ztest::resumeBankClock(dm_qln1->MyCon2);
        // The server's runner.
        const QString job = db.value(QStringLiteral("SELECT job_todo FROM %1.sys_jobtodo WHERE modul = 'ADB' AND no_rekening = %2 AND "
                                                    "is_done = 0")
                                         .arg(DbName, QuotedStr(loan)));
        EXPECT_TRUE(job.contains(QStringLiteral("sp_autodebet_rekening"))) << job.toStdString();
        ztest::runJobs();
        return db.value(QStringLiteral("SELECT CONCAT_WS('|', (SELECT CONCAT(jml_debet, ' ', keterangan) FROM %1.tab_auto_debet WHERE "
                                       "no_rekening = %2), (SELECT saldo_akhir FROM %1.kredit WHERE no_rekening = %2), (SELECT "
                                       "saldo_akhir FROM %1.tabung WHERE no_rekening = %3), (SELECT GROUP_CONCAT(CONCAT(m.kode_kantor, "
                                       "' ', d.kode_perk, IF(d.debet > 0, ' D ', ' K '), d.debet + d.kredit) ORDER BY d.trans_id "
                                       "SEPARATOR ', ') FROM %1.kretrans t JOIN %1.transaksi_master m ON m.modul_id_source = 'KRE' AND "
                                       "m.trans_id_source = t.kretrans_id JOIN %1.transaksi_detail d ON d.master_id = m.trans_id WHERE "
                                       "t.no_rekening = %2 AND t.kode_trans = '310'))")
                            .arg(DbName, QuotedStr(loan), QuotedStr(savings)));
    }

    // The back office posts the day's statement of the partner bank: one
    // credit of `amount` to the virtual account of `account` (the bank's
    // prefix and the account's nine digits). The server's job runner then
    // posts its journal. The savings row's id.
    qint64 postVaStatement(const QString& account, const char* amount)
    {
        QString digits = account;
        digits.remove(u'.');
        EXPECT_EQ(digits.size(), 9) << account.toStdString();
        const QString path = mvatest::writeStatement(4, {{kDay, kDay, mvatest::vaDescription(QStringLiteral("888") + digits),
                                                          QStringLiteral("VA-0001"), QString(), QString::fromLatin1(amount)}});
        useMenu<Tfr_EntryTransaksiMVA>("Mfr_EntryTransaksiMVA", [&](Tfr_EntryTransaksiMVA& f) {
            savtest::type(f, "no_bukti", QStringLiteral("MVA-011226"));
            answers.nextFileName(path);
            answers.nextQuestion(true);  // "Jalankan Proses Import ?"
            f.bt_openClick();
            ASSERT_EQ(f.MyQDataMVA.rowCount(), 1) << answers.messageTexts().join(u'|').toStdString();
            answers.nextQuestion(true);  // "Lanjutkan Proses Simpan data ?"
            f.bt_saveClick();
            EXPECT_EQ(f.LastSavedLines(), 1);
            f.bt_cancelClick();
        });
        ztest::runJobs();
        return savtest::value(QStringLiteral("SELECT tabtrans_id FROM %1.tabtrans WHERE modul_id_source = 'MVA' AND no_rekening = %2")
                                  .arg(DbName, QuotedStr(account)))
            .toLongLong();
    }

    // Treasury books a sheet of one line on "Transaksi ABA Kolektif": the
    // other bank's interest credited to the bank's current account there,
    // against the interest income; the supervisor approves it at the desk
    // and the server's runner posts the line. The line's id.
    qint64 collectivePlacement(double amount)
    {
        QTemporaryDir dir;
        zsheet::SheetExport sheet;
        sheet.name = QStringLiteral("Lembar1");
        for (const char* h : {"A", "B", "C"})
            sheet.table.addColumn(QString::fromLatin1(h));
        sheet.table.addColumn(QStringLiteral("D"), zsheet::ColumnKind::Decimal);
        for (const char* h : {"E", "F", "G"})
            sheet.table.addColumn(QString::fromLatin1(h));
        sheet.table.addRow({QStringLiteral("REF-BUNGA-1226"), QStringLiteral("01/12/2026"), QStringLiteral("BANK PEMBANGUNAN DAERAH"), amount,
                            QString(), QString(), QString()});
        const QString path = dir.filePath(QStringLiteral("aba-kolektif.xlsx"));
        QString error;
        EXPECT_TRUE(zsheet::writeXlsx(path, {sheet}, {}, &error)) << error.toStdString();
        useMenu<Tfr_TransaksiABAKolektif>("Mfr_TransaksiABAKolektif", [&](Tfr_TransaksiABAKolektif& f) {
            answers.nextModal([](QDialog& d) {
                d.show();
                auto& picker = static_cast<Tfr_TemplateMasterData&>(d);
                for (int r = 0; r < picker.MyQMasterData.rowCount(); ++r)
                    if (picker.MyQMasterData.value(r, picker.MyQMasterData.fieldIndex(QStringLiteral("kode"))).toString() == u"102") {
                        picker.DbGrid1->setCurrentRow(r);
                        picker.bt_pilihClick();
                    }
                return d.result();
            });
            f.bt_SearchTransaksiClick();
            answers.nextModal([](QDialog& d) {
                d.show();
                auto& picker = static_cast<Tfr_DaftarABA&>(d);
                for (int r = 0; r < picker.MyQABA.rowCount(); ++r)
                    if (picker.MyQABA.value(r, picker.MyQABA.fieldIndex(QStringLiteral("no_rekening"))).toString() == u"001.01.000001")
                        picker.DBGrid1->setCurrentRow(r);
                picker.bt_PilihClick();
                return d.result();
            });
            f.bt_search_rek_abaClick();
            EXPECT_EQ(f.no_rekening->text(), QStringLiteral("001.01.000001"));
            savtest::type(f, "no_kwitansi", QStringLiteral("KOL-011226"));
            f.no_rek_coa->setText(QStringLiteral("4030101"));
            answers.nextFileName(path);
            answers.nextQuestion(true);  // "Jalankan Proses Import ?"
            f.bt_openClick();
            ASSERT_EQ(f.MyQTabunganTunaiKolektif.rowCount(), 1) << answers.messageTexts().join(u'|').toStdString();
            answers.nextQuestion(true);  // "Lanjutkan Proses Simpan data ?"
            answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
            ledgertest::approveHere(answers, "spv1", QStringLiteral("setoran kolektif ABA"));
            f.bt_saveClick();
        });
        ztest::runJobs();
        return savtest::value(QStringLiteral("SELECT id FROM %1.setoran_aba_kolektif WHERE no_bukti = 'KOL-011226'").arg(DbName)).toLongLong();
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

    // Before closing, IT looks over the day's authorisations in "Laporan
    // Otorisasi" (every authoriser) and the vault's position in "Hitung Pos
    // Buku Besar" for the whole bank. The log's rows of the day, and the
    // position the calculator shows.
    QStringList reviewAuthorisations()
    {
        QStringList kinds;
        useMenu<Tfr_LapOtorisasi>("Mfr_LapOtorisasi", [&](Tfr_LapOtorisasi& f) {
            f.cbUser->setCurrentIndex(f.cbUser->findData(QStringLiteral("*")));
            f.dtpTglChange();
            for (int r = 0; r < f.MyQOtorisasi.rowCount(); ++r)
                kinds << f.MyQOtorisasi.value(r, f.MyQOtorisasi.fieldIndex(QStringLiteral("modul"))).toString();
        });
        return kinds;
    }
    // IT looks at the server's job queue (the jobs the runner has not done
    // yet), and the administrator notes a reminder for the day's closing.
    // The back office writes the partner's second loan off (its screen as
    // the write-off master opens it), and later that day the borrower brings
    // 100,000 in cash, which the teller books as a recovery: the cash and
    // the recovery income, and the off-balance principal lowered in the
    // loan's office. The recovery's journal lines, "office account D|K amount".
    QStringList writeOffAndRecover()
    {
        auto& db = ztest::testDb();
        const QString loan = db.value(
            QStringLiteral("SELECT no_rekening FROM %1.kredit WHERE no_alternatif = 'ORD-YIB-2612-002'").arg(DbName));
        // The accountant names the write-off and recovery accounts of the
        // partner's integration code as the demo bank's own code has them.
        db.exec(QStringLiteral("UPDATE %1.kre_integrasi i JOIN %1.kredit k ON k.kode_integrasi = i.kode_integrasi "
                                          "JOIN %1.kre_integrasi d ON d.kode_integrasi = '01' SET "
                                          "i.kode_perk_ppap = d.kode_perk_ppap, i.kode_perk_pokok_administratif = "
                                          "d.kode_perk_pokok_administratif, i.kode_perk_bunga_administratif = "
                                          "d.kode_perk_bunga_administratif, i.kode_perk_pend_pokok_debius = "
                                          "d.kode_perk_pend_pokok_debius, i.kode_perk_pend_bunga_debius = "
                                          "d.kode_perk_pend_bunga_debius WHERE k.no_rekening = %2")
                               .arg(DbName, QuotedStr(loan)));
        // The back office writes it off from the write-off master's Insert,
        // and the master then lists it.
        useMenu<Tfr_MasterDataKreditTerminal>("Mfr_MasterDataKreditWO", [&](Tfr_MasterDataKreditTerminal& master) {
            master.cb_kantor->setCurrentIndex(master.cb_kantor->findData(
                db.value(QStringLiteral("SELECT a.kode_cabang FROM %1.kredit k JOIN %1.app_kode_kantor a ON a.kode_kantor = "
                                        "k.kode_kantor WHERE k.no_rekening = %2")
                             .arg(DbName, QuotedStr(loan)))));
            answers.nextModal([&](QDialog& d) {
                d.show();
                auto& f = static_cast<Tfr_TransaksiKreditWriteOff&>(d);
                savtest::type(f, "no_rekening", loan);
                answers.nextQuestion(true);  // "... dimasukkan kedalam Daftar Black List ?"
                answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
                savtest::click(f, "bt_save");
                EXPECT_EQ(f.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
                return d.result();
            });
            savtest::click(master, "bt_insert");
            EXPECT_EQ(master.MyQKredit.rowCount(), 1);
            EXPECT_EQ(master.MyQKredit.text(QStringLiteral("no_rekening")), loan);
        });
        qint64 id = 0;
        useMenu<Tfr_TransaksiAngsuranKreditWO>("Mfr_TransaksiAngsuranKreditWO", [&](Tfr_TransaksiAngsuranKreditWO& f) {
            savtest::type(f, "no_rekening", loan);
            f.cb_kode_transaksi->setCurrentIndex(f.cb_kode_transaksi->findData(QStringLiteral("900")));
            f.cb_kode_transaksiClick();
            savtest::type(f, "jml_setor_pokok", QStringLiteral("100000"));
            answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
            savtest::click(f, "bt_save");
            id = f.LastKretransId();
            EXPECT_NE(id, 0) << answers.messageTexts().join(u'|').toStdString();
        });
        EXPECT_EQ(WrittenOffLoanBalanceAt(loan, kDay), Amount::fromInt(2900000));
        return db.rows(QStringLiteral("SELECT CONCAT(m.kode_kantor, ' ', d.kode_perk, IF(d.debet > 0, ' D ', ' K '), d.debet + d.kredit) "
                                      "FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                                      "WHERE m.modul_id_source = 'KRE' AND m.trans_id_source = %2 ORDER BY d.trans_id")
                           .arg(DbName, QuotedStr(QString::number(id))));
    }

    int pendingJobs()
    {
        int shown = -1;
        useMenu<Tfr_MonitorJOBTODO>("Mfr_MonitorJOBTODO", [&](Tfr_MonitorJOBTODO& f) { shown = f.MyQJOBTODO.rowCount(); });
        return shown;
    }
    int keepReminder()
    {
        int mine = -1;
        useMenu<Tfr_Reminder>("Mfr_Reminder", [&](Tfr_Reminder& f) {
            answers.nextModal([](QDialog& d) {
                auto& e = static_cast<Tfr_EntryReminder&>(d);
                e.nama_reminder->setText(QStringLiteral("Tutup hari kantor pusat"));
                e.bt_save->click();
                return e.Tag() == 2 ? int(QDialog::Accepted) : int(QDialog::Rejected);
            });
            f.bt_insert->click();
            mine = f.MyQReminder.rowCount();
        });
        return mine;
    }
    QString vaultPosition()
    {
        QString shown;
        useMenu<Tfr_HitungPosBukuBesar>("Mfr_HitungPosBukuBesar", [&](Tfr_HitungPosBukuBesar& f) {
            f.kode_perk->setText(QStringLiteral("1010101"));
            f.kode_cabang->setText(QStringLiteral("*"));
            f.bt_proses1->click();
            shown = f.jml_saldo->text();
        });
        return shown;
    }

    // IT gives the teller one more menu item in "Setting Wewenang User" and
    // raises his cash payment limit in "Setting User Teller", which the
    // supervisor approves. The item granted.
    QString itAdministersTheTeller()
    {
        QString granted;
        useMenu<Tfr_UserAdministrator>("Mfr_UserAdministrator", [&](Tfr_UserAdministrator& f) {
            ASSERT_TRUE(f.SelectEntry(QStringLiteral("teller1")));
            ASSERT_GT(f.ListAvailable->count(), 0);
            f.ListAvailable->setCurrentRow(0);
            f.ListAvailable->currentItem()->setSelected(true);
            granted = f.ListAvailable->currentItem()->data(Qt::UserRole).toString();
            f.sb_add->click();
        });
        useMenu<Tfr_SettingUserTeller>("Mfr_SettingUserTeller", [&](Tfr_SettingUserTeller& f) {
            f.Edit1->setText(QStringLiteral("teller1"));
            f.bt_searchClick();
            ASSERT_EQ(f.MyQUser.rowCount(), 1);
            f.DBGrid1->setCurrentRow(0);
            answers.nextModal([&](QDialog& d) {
                d.show();
                auto& entry = static_cast<Tfr_EntrySettingUserTeller&>(d);
                entry.max_keluar_tunai->setText(QStringLiteral("25,000,000.00"));
                ledgertest::approveHere(answers, "spv1", QStringLiteral("batas kas teller"));
                sectest::click(entry, "bt_save");
                return d.result();
            });
            sectest::click(f, "bt_edit");
        });
        return granted;
    }

    // The loan officer prints "Nominatif Kredit" for the whole bank at the
    // business date (a screen beside the menu), every filter dialog left as
    // it comes; the listing's total outstanding, in the frame's rows.
    Amount printLoanPortfolio()
    {
        QAction* action = fr_menu->MenuItem(QStringLiteral("Mfr_LapNominatifKredit"));
        if (!action) {
            ADD_FAILURE() << "no Nominatif Kredit item";
            return Amount();
        }
        action->trigger();
        Tfr_LapNominatifKredit* f = fr_LapNominatifKredit;
        if (!f) {
            ADD_FAILURE() << answers.messageTexts().join(u'|').toStdString();
            return Amount();
        }
        f->cb_cabang->setCurrentIndex(f->cb_cabang->findData(QStringLiteral("*")));
        f->cb_cabangClick();
        for (int dialog = 0; dialog < 4; ++dialog)
            answers.nextModal([](QDialog& d) {
                for (auto* ok : d.findChildren<QPushButton*>(QStringLiteral("bt_ok")))
                    ok->click();
                return 0;
            });
        answers.nextText(QStringLiteral("0"));
        answers.nextText(QStringLiteral("0"));
        f->bt_cetak->click();
        Amount total;
        const auto& rows = f->MyQLapNominatifKredit();
        for (int r = 0; r < rows.rowCount(); ++r)
            total = total + Amount::fromText(rows.text(r, rows.columnIndex(QStringLiteral("baki_debet"))));
        EXPECT_NE(f->lastPreview(), nullptr) << answers.messageTexts().join(u'|').toStdString();
        if (f->lastPreview())
            f->lastPreview()->close();
        f->close();
        return total;
    }

    // Accounting registers the laptop bought for customer service: its
    // number and label come from the templates, its monthly charge from its
    // cost and life. The number it got.
    QString registerAsset()
    {
        QString number;
        useMenu<Tfr_MasterDataInventaris>("Mfr_MasterDataInventaris", [&](Tfr_MasterDataInventaris& list) {
            answers.nextModal([&](QDialog& d) {
                d.show();
                auto& e = static_cast<Tfr_EntryMasterDataInventaris&>(d);
                auto choose = [](QComboBox* box, const char* key) {
                    box->setCurrentIndex(box->findData(QString::fromLatin1(key)));
                    EXPECT_GE(box->currentIndex(), 0) << key;
                    emit box->activated(box->currentIndex());
                };
                choose(e.cb_integrasi, "04");
                e.nama_inventaris->setText(QStringLiteral("LAPTOP CUSTOMER SERVICE"));
                choose(e.cb_sandi_bi, "140");
                e.jml_nilai_perolehan->selectAll();
                QTest::keyClicks(e.jml_nilai_perolehan, QStringLiteral("9000000"));
                e.jml_usia_pemakaian->setValue(36);
                sectest::click(e, "bt_save");
                EXPECT_EQ(e.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
                number = e.no_inventaris->text();
                return d.result();
            });
            sectest::click(list, "bt_insert");
        });
        return number;
    }

    // Accounting books the laptop's purchase against the paid-in capital
    // the owners put in for it (code 104) and runs the month's depreciation of
    // the head office's branch: computed for the month's end, posted today.
    void buyAndDepreciate(const QString& asset)
    {
        auto leave = [](QWidget* w) {
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(w, &out);
        };
        useMenu<Tfr_TransaksiInventaris>("Mfr_TransaksiInventaris", [&](Tfr_TransaksiInventaris& f) {
            f.cb_kode_transaksi->setCurrentIndex(f.cb_kode_transaksi->findData(QStringLiteral("104")));
            emit f.cb_kode_transaksi->activated(f.cb_kode_transaksi->currentIndex());
            for (auto [field, text] : {std::pair{f.no_inventaris, asset}, std::pair{f.no_rek_coa, QStringLiteral("3101")},
                                       std::pair{f.jumlah, QStringLiteral("9000000")}}) {
                field->setFocus();
                field->selectAll();
                QTest::keyClicks(field, text);
                leave(field);
            }
            answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
            sectest::click(f, "bt_save");
            f.close();
        });
        useMenu<Tfr_TransaksiAmortisasiInventaris>("Mfr_TransaksiAmortisasiInventaris", [&](Tfr_TransaksiAmortisasiInventaris& f) {
            f.FormActivate();
            f.no_kuitansi->setText(QStringLiteral("AMR-1226"));
            for (const char* button : {"bt_proses_hitung", "bt_proses_transaksi"}) {
                answers.nextQuestion(true);
                answers.nextModal([](QDialog& d) {
                    static_cast<Tfr_GetTglTransaksi&>(d).bt_ok->click();
                    return d.result();
                });
                sectest::click(f, button);
            }
            f.close();
        });
    }

    // The loan officer records the running loan's further collateral, a
    // motorcycle title, in the collateral master (the demo bank verifies new
    // records at once), then opens the loan from the loan browser: the loan
    // is live, so it opens for viewing, and its collateral page lists the
    // vault's land certificate and the new title, which "View" shows
    // read-only. The id the record got.
    // The loan officer books the fintech partner's applicants of the day:
    // two new customers, two unverified loans with their bills, waiting for
    // verification and disbursement (no money moves yet).
    QStringList bookPartnerApplicants()
    {
        QTemporaryDir dir;
        std::vector<partnertest::Applicant> file{
            partnertest::applicant(QStringLiteral("YIB-2612-001"), 3273010101900001.0, QStringLiteral("RINA MARLINA")),
            partnertest::applicant(QStringLiteral("YIB-2612-002"), 3273010101900002.0, QStringLiteral("DEDI KURNIA"))};
        for (auto& a : file)
            a[QStringLiteral("tgl_realisasi")] = QStringLiteral("2026-12-01");
        const QString path = partnertest::writeApplicantFile(dir.filePath(QStringLiteral("yib.xlsx")), file);
        useMenu<Tfr_EntryMasterDataKreditKolektif>("Mfr_EntryMasterDataKreditKolektif", [&](Tfr_EntryMasterDataKreditKolektif& f) {
            answers.nextFileName(path);
            answers.nextQuestion(true);
            sectest::click(f, "bt_open");
            answers.nextQuestion(true);
            sectest::click(f, "bt_save");
        });
        return ztest::testDb().rows(QStringLiteral("SELECT CONCAT_WS(' ', k.no_alternatif, k.verifikasi, COUNT(t.kretrans_id), "
                                                   "SUM(t.pokok)) FROM %1.kredit k LEFT JOIN %1.kretrans t ON t.no_rekening = "
                                                   "k.no_rekening WHERE k.kode_produk = '56' GROUP BY k.no_rekening ORDER BY "
                                                   "k.no_alternatif")
                                        .arg(DbName));
    }

    // The next dialog is the loan list: `loan` is picked from it.
    void pickLoan(const QString& loan)
    {
        answers.nextModal([loan](QDialog& d) {
            auto& picker = static_cast<Tfr_DaftarKredit&>(d);
            d.show();
            const int col = picker.MyQKredit.fieldIndex(QStringLiteral("no_rekening"));
            for (int r = 0; r < picker.MyQKredit.rowCount(); ++r)
                if (picker.MyQKredit.value(r, col).toString() == loan) {
                    picker.DBGrid1->setCurrentRow(r);
                    QTest::mouseClick(picker.bt_Pilih, Qt::LeftButton);
                }
            return d.result();
        });
    }

    // Before the money goes out, the loan officer prints the first verified
    // loan's agreement in "Cetak SPK": the loan picked from the list, the
    // 2016 agreement previewed; the print is logged.
    void printAgreement(const QString& loan)
    {
        useMenu<Tfr_CetakSPKTRZ>("Mfr_CetakSPKTRZ", [&](Tfr_CetakSPKTRZ& f) {
            pickLoan(loan);
            sectest::click(f, "bt_search");
            ASSERT_EQ(f.no_rekening->text(), loan);
            int previews = 0;
            answers.nextModal([&](QDialog&) {
                ++previews;
                return int(QDialog::Rejected);
            });
            sectest::click(f, "bt_cetak");
            EXPECT_EQ(previews, 1) << answers.messageTexts().join(u'|').toStdString();
            ASSERT_EQ(f.LastDocuments().size(), 1);
            EXPECT_EQ(f.LastDocuments().front().report, QStringLiteral("RvSPK_2016_Sertifikat"));
        });
        EXPECT_EQ(ztest::testDb().value(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu = 'fr_CetakSPKTRZ' "
                                                       "AND ket LIKE 'Cetak SPK Versi 2016,%'")
                                            .arg(DbSecurity)),
                  QStringLiteral("1"));
    }

    // The supervisor verifies the partner's loans booked this morning, and
    // the teller disburses them in one run into the partner's account at
    // branch 010: each loan with its journal toward the branch. What each
    // loan was paid: "alternative number, amount, code".
    QStringList disbursePartnerLoans()
    {
        const QStringList loans = ztest::testDb().rows(
            QStringLiteral("SELECT no_rekening FROM %1.kredit WHERE kode_produk = '56' ORDER BY no_alternatif").arg(DbName));
        const QString user = LoginUser, userId = LoginUserId;
        LoginUser = QStringLiteral("spv1");
        LoginUserId = QStringLiteral("201");
        for (const QString& loan : loans)
            useMenu<Tfr_MasterDataKredit>("Mfr_VerifikasiDataKredit", [&](Tfr_MasterDataKredit& list) {
                const int col = list.MyQKredit.fieldIndex(QStringLiteral("no_rekening"));
                for (int r = 0; r < list.MyQKredit.rowCount(); ++r)
                    if (list.MyQKredit.value(r, col).toString() == loan)
                        list.DBGrid1->setCurrentRow(r);
                answers.nextModal([&](QDialog& d) {
                    d.show();
                    auto& f = static_cast<Tfr_EntryMasterDataKredit&>(d);
                    // The partner's file carries no APOLO codes of the
                    // newer page: the supervisor types them before verifying.
                    ztest::fillLoanRegulatorCodes(f.model);
                    f.model.userIndex(QStringLiteral("cb_verifikasi"), 1);
                    f.findChild<QAbstractButton*>(QStringLiteral("bt_save"))->click();
                    if (f.isVisible())
                        f.reject();
                    return d.result();
                });
                list.bt_verifikasiClick();
            });
        LoginUser = user;
        LoginUserId = userId;
        printAgreement(loans.front());
        useMenu<Tfr_TransaksiRealisasiKreditKolektif>("Mfr_TransaksiRealisasiKreditKolektif", [&](Tfr_TransaksiRealisasiKreditKolektif& f) {
            EXPECT_EQ(f.MyQKreditKolektif.rowCount(), 2) << answers.messageTexts().join(u'|').toStdString();
            EXPECT_EQ(f.nm_rek_tab->text(), QStringLiteral("AGUS SETIAWAN"));
            f.no_kuitansi->setText(QStringLiteral("KOL-001/XII/2026"));
            answers.nextQuestion(true);
            sectest::click(f, "bt_proses");
            EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 2"))) << answers.messageTexts().join(u'|').toStdString();
        });
        return ztest::testDb().rows(QStringLiteral("SELECT CONCAT_WS(' ', k.no_alternatif, t.pokok, t.kode_trans) FROM %1.kretrans t "
                                                   "JOIN %1.kredit k ON k.no_rekening = t.no_rekening WHERE t.my_kode_trans = '100' "
                                                   "AND k.kode_produk = '56' ORDER BY k.no_alternatif")
                                        .arg(DbName));
    }

    // The partner's payment file of the day: the first loan's first
    // instalment, which the partner's courier brought to the main vault,
    // deposited into the collection account; its instalment job queued.
    QString payPartnerInstalment()
    {
        const QString loan = ztest::testDb().value(
            QStringLiteral("SELECT no_rekening FROM %1.kredit WHERE no_alternatif = 'ORD-YIB-2612-001'").arg(DbName));
        QTemporaryDir dir;
        const QString path = partnertest::writePaymentFile(dir.filePath(QStringLiteral("bayar.xlsx")),
                                                           {partnertest::payment(loan, QStringLiteral("ORD-YIB-2612-001"), QStringLiteral("1045000"))});
        useMenu<Tfr_TransaksiAngsuranKreditKolektif>("Mfr_TransaksiAngsuranKreditKolektif", [&](Tfr_TransaksiAngsuranKreditKolektif& f) {
            answers.nextFileName(path);
            answers.nextQuestion(true);
            sectest::click(f, "bt_open");
            f.no_kwitansi->setText(QStringLiteral("ANG-001/XII/2026"));
            f.no_rek_coa->setText(QStringLiteral("1010102"));
            f.no_rek_coaExit();
            answers.nextQuestion(true);
            answers.nextQuestion(true);
            sectest::click(f, "bt_save");
            EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Penyimpanan Selesai...\r\nTersimpan : 1")))
                << answers.messageTexts().join(u'|').toStdString();
        });
        return ztest::testDb().value(QStringLiteral("SELECT CONCAT_WS(' ', t.no_rekening, t.pokok, t.kode_perk_ob, p.no_rekening_kre = %2, "
                                                    "j.modul) FROM %1.tabtrans t JOIN %1.data_yib_payment p JOIN %1.sys_jobtodo j "
                                                    "ON j.no_rekening = p.no_rekening_kre WHERE t.kuitansi = 'ANG-001/XII/2026'")
                                         .arg(DbName, QuotedStr(loan)));
    }

    // The shop-owner programme's partner has approved a shop owner: its
    // prospect waits in the partner schema. The loan officer books it (the
    // bank books the programme's loans verified) and the teller disburses
    // it into the borrower's new savings account; the debt settlement and
    // the transfer are staged for the partner to pay three days later, so
    // they stay in the savings. (The partner charges no fee on this loan:
    // the demo bank's deferred-fee accounts double as deposit accounts.)
    // What the borrower's savings and the prospect show.
    QStringList lantoProgramme()
    {
        auto& db = ztest::testDb();
        for (const auto& [key, v] : {std::pair{"KRE_INTEGRASI_KREDIT_LANTO", "01"}, std::pair{"KRE_PRODUK_KREDIT_LANTO", "56"},
                                     std::pair{"KRE_KANTOR_KREDIT_LANTO", "001"}, std::pair{"KRE_INTEGRASI_TAB_LANTO", "01"},
                                     std::pair{"KRE_PRODUK_TAB_LANTO", "01"}, std::pair{"LANTO_VERIFIKASI_DATA", "OTOMATIS"},
                                     std::pair{"LANTO_REKENING_ABA", "001.01.000001"}})
            db.exec(QStringLiteral("REPLACE INTO %1.parameter (id, `value`) VALUES (%2, %3)")
                        .arg(DbName, QuotedStr(QString::fromLatin1(key)), QuotedStr(QString::fromLatin1(v))));
        db.exec(QStringLiteral("INSERT INTO %1.nasabah (nasabah_id, NO_ID, NAMA_NASABAH, JENIS_KELAMIN, ktp_alamat, ktp_kodepos) VALUES "
                               "('LNT-N1', '3273010101900009', 'SITI AMINAH', 'P', 'JL. PASAR BARU 9', '40111')")
                    .arg(DbPartnerSe));
        db.exec(QStringLiteral("INSERT INTO %1.prospek (id, status) VALUES (2612001, 4)").arg(DbPartnerSe));
        db.exec(QStringLiteral("INSERT INTO %1.kredit (prospek_id, nasabah_id, no_perjanjian, tgl_realisasi, tgl_jatuh_tempo, "
                               "jml_pinjaman, jml_angsuran, suku_bunga_per_tahun, provisi_lanto, adm_lanto, pelunasan_lanto, "
                               "transfer_debitur) VALUES (2612001, 'LNT-N1', 'LNT-2612-001', '2026-12-01', '2027-04-01', 2000000, 4, "
                               "24, 0, 0, 300000, 200000)")
                    .arg(DbPartnerSe));
        db.exec(QStringLiteral("INSERT INTO %1.agunan (no_rekening, nomor_bpkb, nama_bpkb, nilai_taksasi_agunan) VALUES "
                               "('LNT-2612-001', 'BPKB-LNT-1', 'SITI AMINAH', 6000000)")
                    .arg(DbPartnerSe));
        useMenu<Tfr_EntryMasterDataKreditKolektifLanto>("Mfr_EntryMasterDataKreditKolektifLanto",
                                                       [&](Tfr_EntryMasterDataKreditKolektifLanto& f) {
                                                           EXPECT_EQ(f.sLabelTotal->text(), QStringLiteral("Total Nasabah : 1"));
                                                           answers.nextQuestion(true);
                                                           sectest::click(f, "bt_save");
                                                       });
        const QString loan = db.value(QStringLiteral("SELECT no_rekening_kre FROM %1.prospek WHERE id = 2612001").arg(DbPartnerSe));
        const QString savings = db.value(QStringLiteral("SELECT no_rekening_tab FROM %1.prospek WHERE id = 2612001").arg(DbPartnerSe));
        useMenu<Tfr_TransaksiRealisasiKreditKolektifLANTO>("Mfr_TransaksiRealisasiKreditKolektifLanto",
                                                          [&](Tfr_TransaksiRealisasiKreditKolektifLANTO& f) {
                                                              EXPECT_EQ(f.MyQKreditKolektif.rowCount(), 1)
                                                                  << answers.messageTexts().join(u'|').toStdString();
                                                              f.tgl_transfer->setDate(kDay.addDays(3));
                                                              f.no_kuitansi->setText(QStringLiteral("LNT-001/XII/2026"));
                                                              f.DBGrid1->selectAll();
                                                              answers.nextQuestion(true);
                                                              sectest::click(f, "bt_proses");
                                                              EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 1")))
                                                                  << answers.messageTexts().join(u'|').toStdString();
                                                          });
        return {loan.isEmpty() ? QString() : QStringLiteral("loan"),
                db.value(QStringLiteral("SELECT saldo_akhir FROM %1.tabung WHERE no_rekening = %2").arg(DbName, QuotedStr(savings))),
                db.value(QStringLiteral("SELECT status FROM %1.prospek WHERE id = 2612001").arg(DbPartnerSe)),
                db.value(QStringLiteral("SELECT SUM(jumlah) FROM %1.tabtrans WHERE no_rekening_kre = %2").arg(DbPartnerSe, QuotedStr(loan)))};
    }

    // The loan-application partner's loan of a market trader, booked and
    // verified by the loan-application system, is disbursed into the
    // trader's savings at branch 010, and 70 % of it moves on to the
    // market developer's account at the head office; the server's runner
    // posts the transfer's journal, balanced in each branch on the
    // inter-office accounts. (No fee, as for the shop-owner loan.) What the
    // trader's and the developer's savings show, and the transfer's
    // journals.
    QStringList nukoDisbursement()
    {
        auto& db = ztest::testDb();
        for (const auto& [key, v] : {std::pair{"KRE_INTEGRASI_KREDIT_NUKO", "01"}, std::pair{"KRE_PRODUK_KREDIT_NUKO", "57"}})
            db.exec(QStringLiteral("REPLACE INTO %1.parameter (id, `value`) VALUES (%2, %3)")
                        .arg(DbName, QuotedStr(QString::fromLatin1(key)), QuotedStr(QString::fromLatin1(v))));
        db.exec(QStringLiteral("INSERT INTO %1.kre_produk (kode_produk, deskripsi_produk, flg_aktif) VALUES ('57', 'KREDIT PASAR', 1)")
                    .arg(DbName));
        db.exec(QStringLiteral("INSERT INTO %1.nasabah (nasabah_id, nama_nasabah, alamat, verifikasi, kode_kantor) VALUES "
                               "('010.NUKO01', 'RINA PEDAGANG', 'PASAR RAYA BLOK A1', '1', '010'), ('001.NUKODV', 'PT PASAR RAYA', "
                               "'JL. RAYA 1', '1', '001')")
                    .arg(DbName));
        db.exec(QStringLiteral("INSERT INTO %1.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, status, "
                               "verifikasi, tgl_register) VALUES ('010.190001', '010.NUKO01', '010', '01', '01', 1, 1, '2026-12-01'), "
                               "('001.190001', '001.NUKODV', '001', '01', '01', 1, 1, '2026-12-01')")
                    .arg(DbName));
        db.exec(QStringLiteral("INSERT INTO %1.kre_kode_group9 (kode_group9, deskripsi_group9, no_rekening_aktif, porsi_no_rekening_aktif) "
                               "VALUES ('PSR-RAYA', 'PASAR RAYA', '001.190001', 70)")
                    .arg(DbName));
        db.exec(QStringLiteral("INSERT INTO %1.aplikasi (aplikasi_id, passcode, pasar_id) VALUES ('NUKO-2612-1', 'APP-2612-1', 'PSR-RAYA')")
                    .arg(DbLoanOrigination));
        db.exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, kode_integrasi, type_kredit, "
                               "tgl_realisasi, tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, status, verifikasi, "
                               "norek_tabungan, satuan_waktu_angsuran, application_id) VALUES ('001.NUKO01', '010.NUKO01', %2, '57', "
                               "'01', '700', '2026-12-01', '2027-12-01', 1000000, 12, 18, 0, 1, '010.190001', 'B', 'APP-2612-1')")
                    .arg(DbName, QuotedStr(LoginKodeKantor)));
        useMenu<Tfr_TransaksiRealisasiKreditKolektifNUKO>("Mfr_TransaksiRealisasiKreditKolektifNUKO",
                                                         [&](Tfr_TransaksiRealisasiKreditKolektifNUKO& f) {
                                                             EXPECT_EQ(f.MyQKreditKolektif.rowCount(), 1)
                                                                 << answers.messageTexts().join(u'|').toStdString();
                                                             f.no_kuitansi->setText(QStringLiteral("NUKO-001/XII/2026"));
                                                             answers.nextQuestion(true);
                                                             sectest::click(f, "bt_proses");
                                                             EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 1")))
                                                                 << answers.messageTexts().join(u'|').toStdString();
                                                         });
        // The server's runner takes the queued transfer.
        ztest::runJobs();
        return {db.value(QStringLiteral("SELECT saldo_akhir FROM %1.tabung WHERE no_rekening = '010.190001'").arg(DbName)),
                db.value(QStringLiteral("SELECT saldo_akhir FROM %1.tabung WHERE no_rekening = '001.190001'").arg(DbName)),
                db.value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(m.kode_kantor, ' ', d.kode_perk, IF(d.debet > 0, ' D ', ' K '), "
                                        "d.debet + d.kredit) ORDER BY m.kode_kantor, d.kode_perk SEPARATOR ', ') FROM %1.transaksi_master m "
                                        "JOIN %1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = 'TAB' AND "
                                        "m.no_bukti = 'NUKO-001/XII/2026'")
                             .arg(DbName))};
    }

    QString addCollateral()
    {
        const QString loan = QStringLiteral("010.200001");
        QString id;
        useMenu<Tfr_MasterDataAgunan>("Mfr_MasterDataAgunan", [&](Tfr_MasterDataAgunan& master) {
            answers.nextModal([&](QDialog& d) {
                d.show();
                auto& e = static_cast<Tfr_EntryAgunanKredit&>(d);
                id = e.agunan_id->text();
                // The record belongs to the loan's branch.
                e.cb_kantor->setCurrentIndex(e.cb_kantor->findData(QStringLiteral("010")));
                savtest::type(e, "no_rekening", loan);
                EXPECT_EQ(e.nm_nasabah->text(), QStringLiteral("AGUS SETIAWAN"));
                e.cb_krejenisagunan->setCurrentIndex(e.cb_krejenisagunan->findData(QStringLiteral("5")));
                e.cb_kreikatanagunan->setCurrentIndex(e.cb_kreikatanagunan->findData(QStringLiteral("f")));
                e.cb_kreikatanagunanClick();
                savtest::type(e, "no_bpkb", QStringLiteral("N-0917332"));
                savtest::type(e, "nm_bpkb", QStringLiteral("AGUS SETIAWAN"));
                savtest::type(e, "jenis_kendaraan", QStringLiteral("SEPEDA MOTOR"));
                savtest::type(e, "merk_kendaraan", QStringLiteral("HONDA VARIO 125"));
                savtest::type(e, "jml_roda", QStringLiteral("2"));
                savtest::type(e, "tahun_kendaraan", QStringLiteral("2022"));
                savtest::type(e, "no_polisi", QStringLiteral("D 4512 UBA"));
                savtest::type(e, "jml_taksasi_agunan", QStringLiteral("12000000"));
                sectest::click(e, "bt_save");
                EXPECT_EQ(e.Tag(), 2) << answers.messageTexts().join(u'|').toStdString();
                return d.result();
            });
            sectest::click(master, "bt_insert");
        });
        useMenu<Tfr_MasterDataKredit>("Mfr_MasterDataKredit", [&](Tfr_MasterDataKredit& browser) {
            // The running loan is branch 010's: the head office looks in
            // that branch's list.
            browser.kd_kantor->setText(QStringLiteral("010"));
            browser.kd_kantorExit();
            browser.bt_refreshClick();
            const int col = browser.MyQKredit.fieldIndex(QStringLiteral("no_rekening"));
            for (int r = 0; r < browser.MyQKredit.rowCount(); ++r)
                if (browser.MyQKredit.value(r, col).toString() == loan)
                    browser.DBGrid1->setCurrentRow(r);
            answers.nextModal([&](QDialog& d) {
                d.show();
                auto& f = static_cast<Tfr_EntryMasterDataKredit&>(d);
                zdb::SqlQuery& list = f.model.MyQDaftarAgunan;
                EXPECT_EQ(list.rowCount(), 2);
                for (list.first(); !list.eof(); list.next())
                    if (list.text(QStringLiteral("agunan_id")) == id)
                        break;
                EXPECT_EQ(list.text(QStringLiteral("agunan_id")), id);
                answers.nextModal([&](QDialog& view) {
                    view.show();
                    auto& e = static_cast<Tfr_EntryAgunanKredit&>(view);
                    EXPECT_EQ(e.agunan_id->text(), id);
                    EXPECT_EQ(e.no_bpkb->text(), QStringLiteral("N-0917332"));
                    EXPECT_FALSE(e.bt_save->isEnabled());
                    return int(QDialog::Rejected);
                });
                f.PageControl1->setCurrentWidget(f.findChild<QWidget*>(QStringLiteral("tab_dataagunan")));
                sectest::click(f, "bt_koreksi_agunan");
                return int(QDialog::Rejected);
            });
            browser.bt_editClick();
        });
        return id;
    }

    // A special voucher from the demo's definition "BIAYA ATK" (supplies
    // out of the vault), its amount typed, approved by the supervisor.
    void postSpecialVoucher(const char* reference, const char* amount)
    {
        useMenu<Tfr_TransaksiJurnalKhusus>("Mfr_TransaksiJurnalKhusus", [&](Tfr_TransaksiJurnalKhusus& v) {
            answers.nextModal([](QDialog& d) {
                d.show();
                auto& picker = static_cast<Tfr_TemplateMasterData&>(d);
                const int column = picker.MyQMasterData.fieldIndex(QStringLiteral("nama"));
                for (int row = 0; row < picker.MyQMasterData.rowCount(); ++row)
                    if (picker.MyQMasterData.value(row, column).toString() == QStringLiteral("BIAYA ATK"))
                        picker.DbGrid1->setCurrentRow(row);
                sectest::click(d, "bt_pilih");
                return d.result();
            });
            sectest::click(v, "btSearchTransaksi");
            EXPECT_EQ(v.MyQJurnalUmum->lines().size(), 2u);
            v.no_referensi->setText(QString::fromLatin1(reference));
            v.jml_transaksi->setText(QString::fromLatin1(amount));
            v.jml_transaksiChange();
            answers.nextQuestion(true);
            ledgertest::approveHere(answers, "spv1", QStringLiteral("atk kantor"));
            sectest::click(v, "bt_save");
            EXPECT_TRUE(v.bt_validasi->isEnabled()) << answers.messageTexts().join(u'|').toStdString();
        });
    }

    // Accounting runs the head office's savings interest of the month: the
    // figures are stored and agree with the preview, the overbooking posts
    // them with balanced journals, and, the month not being over, the
    // overbooking is cancelled again, so the day's balances stand.
    void savingsInterestRoundTrip(const QString& account)
    {
        useMenu<Tfr_BungaTabungan>("Mfr_BungaTabungan", [&](Tfr_BungaTabungan& f) {
            auto accept = [](QDialog& d) {
                if (auto* p = qobject_cast<Tfr_GetTglPeriode*>(&d))
                    p->bt_ok->click();
                else
                    static_cast<Tfr_GetTglTransaksi&>(d).bt_ok->click();
                return d.result();
            };
            answers.nextModal(accept);
            sectest::click(f, "bt_hitung");
            ASSERT_EQ(answers.messageTexts().last(), QStringLiteral("Proses perhitungan bunga tabungan selesai..."))
                << answers.messageTexts().join(u'|').toStdString();
            // Daily balance: 850,000 (what the customer left of his cash and the
            // virtual-account credit) for the 31 days of December, at 3 %;
            // untaxed, the monthly fee of 2,500.
            EXPECT_EQ(ztest::testDb().value(QStringLiteral("SELECT CONCAT_WS('|', saldo_efektif_bln_ini, suku_bunga_efektif_bln_ini, "
                                                           "bunga_bln_ini, pajak_bln_ini, adm_bln_ini) FROM %1.tabung WHERE "
                                                           "no_rekening = %2")
                                                .arg(DbName, QuotedStr(account))),
                      QStringLiteral("850000.00|3.0000|2166.00|0.00|2500.00"));
            savtest::standOn(f.DBGrid1, f.MyQTabungan, "no_rekening", account);
            f.MenuBungaPajak->trigger();
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("saldo_efektif_bln_ini=850000\r\n, suku_bunga_efektif_bln_ini=3"
                                                                    "\r\n, bunga_bln_ini=2166\r\n, pajak_bln_ini=0\r\n, adm_bln_ini=2500"));
            answers.nextModal(accept);
            answers.nextQuestion(true);
            sectest::click(f, "bt_overbooking");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Over Booking Bunga, Pajak dan Adm Tabungan selesai..."));
            EXPECT_EQ(savtest::balanceOf(account), Amount::fromText(QStringLiteral("849666")));  // + 2,166 - 2,500
            EXPECT_EQ(ledgertest::ledgerFaults(), QStringList());
            answers.nextModal(accept);
            answers.nextQuestion(true);
            sectest::click(f, "bt_batal_overbooking");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses pembatalan over booking bunga tabungan selesai..."));
            EXPECT_EQ(savtest::balanceOf(account), Amount::fromText(QStringLiteral("850000")));
        });
    }

    // Customer service holds part of the new account's balance as a rent
    // guarantee and, the guarantee returned, releases it again with the
    // supervisor's two approvals; the blocked amount follows the block rows.
    void blockAndRelease(const QString& account)
    {
        auto blocked = [&] {
            return ztest::testDb().value(QStringLiteral("SELECT CONCAT_WS('|', t.saldo_blokir, IFNULL(SUM(b.jumlah - "
                                                        "b.jumlah_penarikan), 0)) FROM %1.tabung t LEFT JOIN "
                                                        "%1.tab_blokir_titipan b ON b.no_rekening = t.no_rekening WHERE "
                                                        "t.no_rekening = %2 GROUP BY t.no_rekening")
                                             .arg(DbName, QuotedStr(account)));
        };
        useMenu<Tfr_TransaksiBlokirTabungan>("Mfr_TransaksiBlokirTabungan", [&](Tfr_TransaksiBlokirTabungan& list) {
            answers.nextModal([&](QDialog& d) {
                d.show();
                auto& f = static_cast<Tfr_EntryTransaksiBlokirTabungan&>(d);
                answers.nextModal([&](QDialog& p) {
                    auto& picker = static_cast<Tfr_DaftarTabungan&>(p);
                    picker.Edit1->setText(account);
                    sectest::click(picker, "bt_search");
                    sectest::click(picker, "bt_Pilih");
                    return p.result();
                });
                f.bt_rekening->click();
                EXPECT_EQ(f.no_rekening->text(), account);
                answers.nextModal([](QDialog& b) {
                    auto& entry = static_cast<Tfr_EntryDataBlokir&>(b);
                    entry.cb_jenis_blokir->setCurrentText(QStringLiteral("LAINNYA"));
                    entry.keterangan->setPlainText(QStringLiteral("jaminan sewa kios"));
                    entry.jumlah->setText(QStringLiteral("100000"));
                    sectest::click(entry, "bt_save");
                    return b.result();
                });
                sectest::click(f, "bt_tambah");
                EXPECT_EQ(blocked(), QStringLiteral("100000.00|100000.00")) << answers.messageTexts().join(u'|').toStdString();
                f.DBGrid1->setCurrentRow(0);
                answers.nextModal([&](QDialog& r) {
                    ledgertest::approveHere(answers, "spv1", QStringLiteral("jaminan kembali"));
                    ledgertest::approveHere(answers, "spv1", QStringLiteral("jaminan kembali"));
                    sectest::click(r, "bt_save");
                    return r.result();
                });
                sectest::click(f, "bt_penarikan");
                EXPECT_EQ(blocked(), QStringLiteral("0.00|0.00")) << answers.messageTexts().join(u'|').toStdString();
                return int(QDialog::Accepted);
            });
            sectest::click(list, "bt_insert");
        });
    }

    // Back office re-posts the journal of the morning's deposit under the
    // supervisor's approval (the journal is rewritten, not doubled), and the
    // teller prints the account's movements onto its new ledger card.
    // A collector's sheet of the day: one deposit for a customer of branch
    // 010, paid in through the vault's GL account. The collective journal
    // routine posts it at the end of the run; the branch's job, run after,
    // rewrites the same journal. The savings row's id.
    qint64 collectiveDeposit()
    {
        QTemporaryDir dir;
        zsheet::SheetExport sheet;
        sheet.name = QStringLiteral("Lembar1");
        for (const char* column : {"no_rekening_tab", "no_rekening_kre", "nama"})
            sheet.table.addColumn(QString::fromLatin1(column));
        sheet.table.addColumn(QStringLiteral("jumlah"), zsheet::ColumnKind::Decimal);
        sheet.table.addColumn(QStringLiteral("no_bss"));
        sheet.table.addColumn(QStringLiteral("keterangan"));
        sheet.table.addRow({QStringLiteral("010.100001"), QString(), QString(), 200000.0, QString(), QStringLiteral("setoran kolektor")});
        const QString path = dir.filePath(QStringLiteral("kolektif.xlsx"));
        QString error;
        EXPECT_TRUE(zsheet::writeXlsx(path, {sheet}, {}, &error)) << error.toStdString();
        useMenu<Tfr_SetoranTabunganKolektif>("Mfr_SetoranTabunganKolektif", [&](Tfr_SetoranTabunganKolektif& f) {
            f.cb_kodetransaksi->setCurrentIndex(1);  // 102 - Setoran Tabungan OB dari COA
            f.no_rek_coa->setText(QStringLiteral("1010102"));
            f.no_kwitansi->setText(QStringLiteral("KOL-001"));
            answers.nextFileName(path);
            answers.nextQuestion(true);  // "Jalankan Proses Import ?"
            sectest::click(f, "bt_open");
            answers.nextQuestion(true);
            answers.nextQuestion(true);
            sectest::click(f, "bt_save");
            EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Tersimpan : 1"))) << answers.messageTexts().join(u'|').toStdString();
        });
        const qint64 id = ztest::testDb().value(QStringLiteral("SELECT IFNULL(MAX(tabtrans_id), 0) FROM %1.tabtrans WHERE "
                                                               "modul_id_source = 'TKL' AND kuitansi = 'KOL-001'")
                                                    .arg(DbName))
                              .toLongLong();
        // The server's job runner posts the deposit's journal.
        EXPECT_EQ(ztest::testDb().value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE modul = 'TAB' AND is_done = 0 AND "
                                                       "job_todo LIKE %2")
                                            .arg(DbName, QuotedStr(QStringLiteral("%sp_posting_jurnal_tab('TAB', %1)").arg(id)))),
                  QStringLiteral("1"));
        ztest::runJobs();
        return id;
    }

    void repostAndPrintPassbook(const QString& account, qint64 deposit)
    {
        useMenu<Tfr_BrowseTransaksiTabungan>("Mfr_BrowseTransaksiTabungan", [&](Tfr_BrowseTransaksiTabungan& f) {
            sectest::click(f, "bt_refresh");
            savtest::standOn(f.DBGrid1, f.MyQBrowseTabungan, "tabtrans_id", QString::number(deposit));
            answers.nextQuestion(true);
            ledgertest::approveHere(answers, "spv1", QStringLiteral("jurnal ulang"));
            sectest::click(f, "bt_posting_jurnal");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil memposting (1 record) ?"))
                << answers.messageTexts().join(u'|').toStdString();
        });
        EXPECT_EQ(ztest::testDb().value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE modul_id_source='TAB' AND "
                                                       "trans_id_source=%2")
                                            .arg(DbName, QuotedStr(QString::number(deposit)))),
                  QStringLiteral("1"));
        useMenu<Tfr_CetakBukuTabungan>("Mfr_CetakBukuTabungan", [&](Tfr_CetakBukuTabungan& f) {
            f.no_rekening->setText(account);
            f.no_rekeningExit();
            const int rows = f.MyQuery1.rowCount();
            ASSERT_GT(rows, 0) << answers.messageTexts().join(u'|').toStdString();
            sectest::click(f, "bt_select_all");
            answers.nextText(QString());   // the proposal: line 1 of a new card
            answers.nextQuestion(false);   // no carry-forward line
            answers.nextModal([](QDialog& d) {
                static_cast<Tfr_FormPreview&>(d).setTag(2);  // printed
                return int(QDialog::Accepted);
            });
            sectest::click(f, "bt_print");
            EXPECT_EQ(ztest::testDb().value(QStringLiteral("SELECT baris_buku FROM %1.tabung WHERE no_rekening=%2")
                                                .arg(DbName, QuotedStr(account))),
                      QString::number(rows + 1));
        });
    }

    // The partner's courier also brought the first loan's provision and
    // administration fee to the main vault: the back office books them
    // against the loan's disbursement, from the vault's GL account (the
    // teller's cash is not touched). The loan is below the deferral
    // thresholds, so both fees are income at once. The payment's journal.
    QStringList payPartnerFees()
    {
        const QString loan = ztest::testDb().value(
            QStringLiteral("SELECT no_rekening FROM %1.kredit WHERE no_alternatif = 'ORD-YIB-2612-001'").arg(DbName));
        useMenu<Tfr_TransaksiPembayaranProvisi>("Mfr_TransaksiPembayaranProvisi", [&](Tfr_TransaksiPembayaranProvisi& f) {
            pickLoan(loan);
            savtest::click(f, "bt_cari");
            ASSERT_EQ(f.e_no_rekening->text(), loan);
            f.cb_kode_transaksi->setCurrentIndex(2);  // "... dari COA"
            emit f.cb_kode_transaksi->activated(2);
            // The loan's one disbursement, from the list of its disbursements.
            answers.nextModal([](QDialog& d) {
                auto& picker = static_cast<Tfr_DaftarKreditRealisasi&>(d);
                d.show();
                EXPECT_EQ(picker.MyQKredit.rowCount(), 1);
                picker.DBGrid1->setCurrentRow(0);
                QTest::mouseClick(picker.bt_Pilih, Qt::LeftButton);
                return d.result();
            });
            savtest::click(f, "bt_cari_realisasi");
            EXPECT_FALSE(f.trans_id_source->text().isEmpty());
            savtest::type(f, "e_kode_perkiraan", QStringLiteral("1010102"));
            savtest::type(f, "e_kuitansi", QStringLiteral("PRV-001/XII/2026"));
            savtest::type(f, "jml_provisi", QStringLiteral("30000"));
            savtest::type(f, "jml_adm", QStringLiteral("10000"));
            answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
            sectest::click(f, "bt_save");
            EXPECT_TRUE(f.bt_validasi->isEnabled()) << answers.messageTexts().join(u'|').toStdString();
            f.setTag(0);
        });
        return ztest::testDb().rows(QStringLiteral("SELECT CONCAT_WS(' ', m.kode_kantor, d.kode_perk, IF(d.debet > 0, 'D', 'K'), "
                                                   "d.debet + d.kredit) FROM %1.provisi_history p JOIN %1.transaksi_master m ON "
                                                   "m.trans_id = p.master_id JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                                                   "WHERE p.no_rekening = %2 ORDER BY d.trans_id")
                                        .arg(DbName, QuotedStr(loan)));
    }

    // The vault cashier's desk: the session is his while `body` runs.
    void atTheVault(const std::function<void()>& body)
    {
        const QString user = LoginUser, userId = LoginUserId;
        LoginUser = QStringLiteral("kasir1");
        LoginUserId = QStringLiteral("103");
        body();
        LoginUser = user;
        LoginUserId = userId;
    }

    // A cash advance code and sub-code chosen as the cashier does.
    static void chooseAdvance(Tfr_TransaksiCashAdvance& f, const char* kode, const char* sandi)
    {
        f.cb_kode_transaksi->setCurrentIndex(f.cb_kode_transaksi->findData(QString::fromLatin1(kode)));
        emit f.cb_kode_transaksi->activated(f.cb_kode_transaksi->currentIndex());
        f.cb_kode_sandi->setCurrentIndex(f.cb_kode_sandi->findData(QString::fromLatin1(sandi)));
        emit f.cb_kode_sandi->activated(f.cb_kode_sandi->currentIndex());
    }

    // In the morning an account officer going to branch 010 takes an
    // operational advance of 1,000,000: the vault cashier pays it out of
    // the main vault under the supervisor's approval. The advance's id.
    QString handOutAdvance()
    {
        atTheVault([&] {
            useMenu<Tfr_TransaksiCashAdvance>("Mfr_TransaksiCashAdvance", [&](Tfr_TransaksiCashAdvance& f) {
                chooseAdvance(f, "01", "01");
                savtest::type(f, "jml_nominal", QStringLiteral("1000000"));
                savtest::type(f, "no_kwitansi", QStringLiteral("CA-001/XII/2026"));
                f.keterangan->setPlainText(QStringLiteral("perjalanan dinas ke cabang 010"));
                answers.nextQuestion(true);
                ledgertest::approveHere(answers, "spv1", QStringLiteral("perjalanan dinas"));
                sectest::click(f, "bt_save");
                EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
            });
        });
        return ztest::testDb().value(QStringLiteral("SELECT MAX(catrans_id) FROM %1.catrans WHERE kode_trans = '01'").arg(DbName));
    }

    // Back in the afternoon he brings his receipts and 400,000 unspent:
    // the cashier settles the advance picked from the open ones, under the
    // supervisor's approval; the refund goes back into the vault, the rest
    // is expense. The advances' journals.
    QStringList settleAdvance(const QString& advance)
    {
        atTheVault([&] {
            useMenu<Tfr_TransaksiCashAdvance>("Mfr_TransaksiCashAdvance", [&](Tfr_TransaksiCashAdvance& f) {
                chooseAdvance(f, "02", "01");
                answers.nextModal([&](QDialog& d) {
                    d.show();
                    auto& p = static_cast<Tfr_DaftarCashAdvance&>(d);
                    savtest::click(p, "bt_search");
                    const int col = p.MyQDaftarCashAdvance.fieldIndex(QStringLiteral("catrans_id"));
                    for (int r = 0; r < p.MyQDaftarCashAdvance.rowCount(); ++r)
                        if (p.MyQDaftarCashAdvance.value(r, col).toString() == advance)
                            p.DBGrid1->setCurrentRow(r);
                    savtest::click(p, "bt_Pilih");
                    return d.result();
                });
                savtest::click(f, "bt_get_id");
                ASSERT_EQ(f.no_id_trans->text(), advance);
                savtest::type(f, "jml_nominal", QStringLiteral("400000"));
                answers.nextQuestion(true);
                ledgertest::approveHere(answers, "spv1", QStringLiteral("penyelesaian perjalanan dinas"));
                sectest::click(f, "bt_save");
                EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
            });
        });
        return ztest::testDb().rows(QStringLiteral("SELECT CONCAT_WS(' ', m.kode_kantor, d.kode_perk, IF(d.debet > 0, 'D', 'K'), "
                                                   "d.debet + d.kredit) FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON "
                                                   "d.master_id = m.trans_id WHERE m.modul_id_source = 'CA' ORDER BY m.trans_id, "
                                                   "d.kode_perk")
                                        .arg(DbName));
    }

    // A customer of branch 010 asks, through his branch, for 50,000 of his
    // savings to be transferred to his account at another bank; head-office
    // finance has closed the request "DONE", and accounting posts its
    // journal under the supervisor's approval: the savings leave in the
    // branch's books, the head office pays out of its current account, each
    // journal balanced on the inter-office account. The journal's lines.
    QStringList postFundingRequest()
    {
        // The offices' current account as the demo bank has it, and the head
        // office known by its code as in the seed (the login bank wrote the
        // offices afresh); put back as the rest of the day knows them.
        ztest::testDb().exec(QStringLiteral("UPDATE %1.app_kode_kantor SET kode_perk_giro = '1130109'").arg(DbName));
        const QString sandi = ztest::testDb().value(QStringLiteral("SELECT sandi_cabang FROM %1.app_kode_kantor WHERE kode_kantor='001'").arg(DbName));
        ztest::testDb().exec(QStringLiteral("UPDATE %1.app_kode_kantor SET sandi_cabang = '001' WHERE kode_kantor = '001'").arg(DbName));
        cash::RffRequest r;
        r.request_by = QStringLiteral("teller1");
        r.request_date = kDay;
        r.request_time = QTime(10, 0);
        r.kode_kantor = QStringLiteral("010");
        r.subject = QStringLiteral("Transfer tabungan nasabah");
        r.request_status = QStringLiteral("DONE");
        r.request_funding = Amount::fromInt(50000);
        cash::DrawRffNumber(r);
        cash::RffLine l;
        l.kode_trans = QStringLiteral("200");
        l.deskripsi_trans = QStringLiteral("PENARIKAN TABUNGAN NASABAH");
        l.norek_tabungan = QStringLiteral("010.100002");
        l.rek_transfer = QStringLiteral("1234567890");
        l.kode_bank = QStringLiteral("008");
        l.nama_bank = QStringLiteral("BANK MANDIRI");
        l.kode_transfer = QStringLiteral("LLG");
        l.subject = QStringLiteral("PEMILIK REKENING");
        l.jumlah = Amount::fromInt(50000);
        for (const QString& statement : cash::RffInsertStatements(r, {l}))
            ztest::testDb().exec(statement);
        useMenu<Tfr_BrowseTransaksiRFF>("Mfr_BrowseTransaksiRFF", [&](Tfr_BrowseTransaksiRFF& f) {
            f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("010")));
            sectest::click(f, "bt_refresh");
            ASSERT_EQ(f.MyQRFF.rowCount(), 1);
            answers.nextQuestion(true);
            ledgertest::approveHere(answers, "spv1", QStringLiteral("posting rff"));
            sectest::click(f, "bt_posting_jurnal");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses berhasil memposting (1 record) ?"));
        });
        ztest::testDb().exec(QStringLiteral("UPDATE %1.app_kode_kantor SET sandi_cabang = %2 WHERE kode_kantor = '001'")
                                 .arg(DbName, QuotedStr(sandi)));
        return ztest::testDb().rows(QStringLiteral("SELECT CONCAT_WS(' ', m.kode_kantor, d.kode_perk, IF(d.debet > 0, 'D', 'K'), "
                                                   "d.debet + d.kredit) FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON "
                                                   "d.master_id = m.trans_id WHERE m.modul_id_source = 'RFF' ORDER BY m.kode_kantor, "
                                                   "d.kode_perk")
                                        .arg(DbName));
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
            // The head office's teller took 500,000 for one of its
            // customers, the partner's two loans were paid into its
            // disbursement account (6,000,000) and its instalment into its
            // collection account (1,045,000), and a collector's sheet brought
            // 200,000 for another: in the branch's listing and in its ledger.
            // (less the 50,000 the funding request took out of 010.100002;
            // with the 300,000 the market trader kept of his loan and the
            // 1,970,000 the auto-debited borrower has left)
            EXPECT_EQ(p.jml_nominatif[size_t(EodRow::Tab)]->text(), QStringLiteral("12,815,000.00"));
            EXPECT_EQ(p.jml_neraca[size_t(EodRow::Tab)]->text(), QStringLiteral("12,815,000.00"));
            // The deposits with the other bank's 25,000,000 placement.
            EXPECT_EQ(p.jml_nominatif[size_t(EodRow::Dep)]->text(), QStringLiteral("55,000,000.00"));
            EXPECT_EQ(p.jml_neraca[size_t(EodRow::Dep)]->text(), QStringLiteral("55,000,000.00"));
            // Its running loan, paid off at the head office and the payoff
            // cancelled: owing again, in the listing and its ledger account;
            // beside it the auto-debited loan, 2,000,000 after its first
            // instalment, and the demo's two loans in arrears (2,400,000
            // and 1,200,000; the written-off and the foreclosed loan owe
            // nothing on the balance sheet).
            EXPECT_EQ(p.jml_nominatif[size_t(EodRow::Kre)]->text(), QStringLiteral("8,600,000.00"));
            EXPECT_EQ(p.jml_neraca[size_t(EodRow::Kre)]->text(), QStringLiteral("8,600,000.00"));
            EXPECT_EQ(p.jml_kas_teller->text(), QStringLiteral("0.00"));
            // The market trader's loan reached the branch across the
            // inter-office account, and 700,000 of it left again the same way.
            // The demo's two assets, 25,200,000 bought against the paid-in
            // capital, and the other bank's placement of 25,000,000 stand
            // on both sides; the 1,000,000 allowance formed for the
            // written-off loan comes off both (the allowance against the
            // year's result).
            EXPECT_EQ(p.jml_neraca_aktiva->text(), QStringLiteral("101,072,742.00"));
            EXPECT_EQ(p.jml_neraca_pasiva->text(), QStringLiteral("101,072,742.00"));
            EXPECT_TRUE(p.bt_proses->isEnabled()) << answers.messageTexts().join(u'|').toStdString();

            // The head office's own day: the new account's savings in the
            // listing and in the ledger, the teller's cash in the vault, the
            // vouchers' expense.
            p.cb_kantor->setCurrentIndex(p.cb_kantor->findData(QStringLiteral("001")));
            Q_EMIT p.cb_kantor->activated(p.cb_kantor->currentIndex());
            EXPECT_FALSE(p.bt_proses->isEnabled());
            answers.nextQuestion(true);
            sectest::click(p, "bt_cek");
            // (with the shop owner's 2,000,000 disbursed into her savings,
            // and the market developer's 700,000)
            EXPECT_EQ(p.jml_nominatif[size_t(EodRow::Tab)]->text(), QStringLiteral("3,550,000.00"));
            EXPECT_EQ(p.jml_neraca[size_t(EodRow::Tab)]->text(), QStringLiteral("3,550,000.00"));
            // The partner's two loans, booked at the head office; the
            // second written off; the shop owner's 2,000,000 and the
            // market trader's 1,000,000.
            EXPECT_EQ(p.jml_nominatif[size_t(EodRow::Kre)]->text(), QStringLiteral("6,000,000.00"));
            EXPECT_EQ(p.jml_neraca[size_t(EodRow::Kre)]->text(), QStringLiteral("6,000,000.00"));
            // What is still carried off-balance: 3,000,000 written off less
            // the 100,000 recovered.
            EXPECT_EQ(p.jml_nominatif[size_t(EodRow::Wo)]->text(), QStringLiteral("2,900,000.00"));
            EXPECT_EQ(p.jml_neraca[size_t(EodRow::Wo)]->text(), QStringLiteral("2,900,000.00"));
            // The virtual-account credit and the collective line's interest
            // on the current account at the partner bank.
            EXPECT_EQ(p.jml_nominatif[size_t(EodRow::Aba)]->text(), QStringLiteral("350,000.00"));
            EXPECT_EQ(p.jml_neraca[size_t(EodRow::Aba)]->text(), QStringLiteral("350,000.00"));
            EXPECT_EQ(p.jml_kas_teller->text(), QStringLiteral("0.00"));
            // The vouchers' expense, the laptop's first month of depreciation
            // and the 600,000 the cash advance spent.
            EXPECT_EQ(p.jml_biaya->text(), QStringLiteral("1,050,000.00"));
            // The payoff's cash, held for the branch on the inter-office
            // account, went back with its cancellation; the laptop at its
            // book value against the capital; the collector's 200,000 in the
            // vault, held for the branch on the inter-office account; the
            // partner loan's 40,000 of fees in the vault and in income; the
            // advance settled, the vault short by what it spent; the
            // written-off loan's 100,000 recovered in the vault and in income;
            // the placement's 100,000 of interest in income.
            EXPECT_EQ(p.jml_laba_rugi->text(), QStringLiteral("-810,000.00"));
            // (the head office paid the funding request's 50,000 out of its
            // current account, against its account with branch 010)
            EXPECT_EQ(p.jml_neraca_aktiva->text(), QStringLiteral("22,735,000.00"));
            EXPECT_EQ(p.jml_neraca_pasiva->text(), QStringLiteral("22,735,000.00"));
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
    qint64 vaCredit = 0;
    qint64 placementLine = 0;
    QString asset;
    QString collateral;
    qint64 otherBranch = 0;
    qint64 payoff = 0;
    qint64 collective = 0;
    closeMenu(answers, [&] {
        workedTheDay = true;
        EXPECT_EQ(SystemDate, kDay);
        // The teller's opening cash from the vault (the head office also
        // offers petty cash; this is the teller's).
        moveCash("Mfr_DroppingKas", "500000", "5", false);
        ztest::expectBooksAgree(QStringLiteral("after the cash drop"));
        const QString customer = registerCustomer();
        ASSERT_FALSE(customer.isEmpty());
        verifiedBySupervisor(customer, false);
        company = registerCompany();
        ASSERT_FALSE(company.isEmpty());
        verifiedBySupervisor(company, true);
        changedBySupervisor(customer);
        changedBySupervisor(company, true);
        picturesChangedBySupervisor(customer);
        account = openSavingsAccount(customer);
        ASSERT_FALSE(account.isEmpty());
        deposit = depositCash(account, "1000000");
        ASSERT_NE(deposit, 0) << answers.messageTexts().join(u'|').toStdString();
        ztest::expectBooksAgree(QStringLiteral("after the deposit"));
        withdrawal = withdrawCash(account, "400000");
        ASSERT_NE(withdrawal, 0) << answers.messageTexts().join(u'|').toStdString();
        ztest::expectBooksAgree(QStringLiteral("after the withdrawal"));
        vaCredit = postVaStatement(account, "250,000.00");
        ASSERT_NE(vaCredit, 0) << answers.messageTexts().join(u'|').toStdString();
        ztest::expectBooksAgree(QStringLiteral("after the virtual-account statement"));
        placementLine = collectivePlacement(100000);
        ASSERT_NE(placementLine, 0) << answers.messageTexts().join(u'|').toStdString();
        ztest::expectBooksAgree(QStringLiteral("after the collective placement"));
        otherBranch = depositCash(QStringLiteral("010.100002"), "500000", true);
        ASSERT_NE(otherBranch, 0) << answers.messageTexts().join(u'|').toStdString();
        ztest::expectBooksAgree(QStringLiteral("after the deposit on branch 010's account"));
        EXPECT_EQ(postFundingRequest(), (QStringList{QStringLiteral("001 1130109 K 50000.00"), QStringLiteral("001 21201 D 50000.00"),
                                                     QStringLiteral("010 2010101 D 50000.00"), QStringLiteral("010 21201 K 50000.00")}))
            << answers.messageTexts().join(u'|').toStdString();
        ztest::expectBooksAgree(QStringLiteral("after the funding request"));
        postVoucher("BKK-001/XII/2026", "Beli alat tulis kantor", "5010101", "1010102", "150000", "alat tulis");
        postVoucher("BKM-001/XII/2026", "Setor kas teller ke khasanah", "1010102", "1010101", "1100000", "kas teller");
        postSpecialVoucher("JK-001/XII/2026", "50,000.00");
        ztest::expectBooksAgree(QStringLiteral("after the vouchers"));
        const QString advance = handOutAdvance();
        ASSERT_FALSE(advance.isEmpty()) << answers.messageTexts().join(u'|').toStdString();
        asset = registerAsset();
        buyAndDepreciate(asset);
        ztest::expectBooksAgree(QStringLiteral("after the asset"));
        savingsInterestRoundTrip(account);
        ztest::expectBooksAgree(QStringLiteral("after the savings interest"));
        blockAndRelease(account);
        ztest::expectBooksAgree(QStringLiteral("after the block and its release"));
        repostAndPrintPassbook(account, deposit);
        collective = collectiveDeposit();
        ASSERT_NE(collective, 0) << answers.messageTexts().join(u'|').toStdString();
        ztest::expectBooksAgree(QStringLiteral("after the collective deposit"));
        collateral = addCollateral();
        EXPECT_EQ(bookPartnerApplicants(), (QStringList{QStringLiteral("ORD-YIB-2612-001 0 3 3000000.00"),
                                                        QStringLiteral("ORD-YIB-2612-002 0 3 3000000.00")}))
            << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(disbursePartnerLoans(), (QStringList{QStringLiteral("ORD-YIB-2612-001 3000000.00 110"),
                                                       QStringLiteral("ORD-YIB-2612-002 3000000.00 110")}));
        EXPECT_EQ(payPartnerInstalment(), QStringLiteral("010.100002 1045000.00 1010102 1 ADB"));
        ztest::expectBooksAgree(QStringLiteral("after the partner loans' booking, disbursement and instalment"));
        EXPECT_EQ(payPartnerFees(), (QStringList{QStringLiteral("001 1010102 D 40000.00"), QStringLiteral("001 4020103 K 30000.00"),
                                                 QStringLiteral("001 4020104 K 10000.00")}));
        EXPECT_EQ(settleAdvance(advance),
                  (QStringList{QStringLiteral("001 1010102 K 1000000.00"), QStringLiteral("001 1130102 D 1000000.00"),
                               QStringLiteral("001 1010102 D 400000.00"), QStringLiteral("001 1130102 K 1000000.00"),
                               QStringLiteral("001 5010107 D 600000.00")}));
        ztest::expectBooksAgree(QStringLiteral("after the partner fees and the settled advance"));
        // The demo bank's running loan, its two loans in arrears (3,600,000)
        // and the partner's two: what the server says they owe.
        const Amount portfolio = printLoanPortfolio();
        EXPECT_EQ(portfolio, Amount::fromInt(12600000));
        EXPECT_EQ(portfolio.toSql(2), ztest::testDb().value(QStringLiteral(
            "SELECT SUM(%1.KreGetSaldoAkhir(no_rekening, '2026-12-01')) FROM %1.kredit WHERE verifikasi=1").arg(DbName)));
        EXPECT_EQ(lookAtArrears(), (QStringList{QStringLiteral("010.200001 0.00"), QStringLiteral("010.200011 3.00"),
                                                QStringLiteral("010.200012 5.00")}));
        // The 2,000,000 in the savings, 500,000 of it staged for transfer.
        EXPECT_EQ(lantoProgramme(), (QStringList{QStringLiteral("loan"), QStringLiteral("2000000.00"), QStringLiteral("5"),
                                                  QStringLiteral("500000.00")}));
        ztest::expectBooksAgree(QStringLiteral("after the programme disbursement"));
        // The market trader keeps 300,000 of his 1,000,000; the developer
        // has the 700,000, each branch's books balanced on its own.
        const QStringList nuko = nukoDisbursement();
        ASSERT_EQ(nuko.size(), 3);
        EXPECT_EQ(nuko[0], QStringLiteral("300000.00"));
        EXPECT_EQ(nuko[1], QStringLiteral("700000.00"));
        EXPECT_TRUE(nuko[2].contains(QStringLiteral("001 2010101 K 700000.00")) && nuko[2].contains(QStringLiteral("010 2010101 D 700000.00")))
            << nuko[2].toStdString();
        ztest::expectBooksAgree(QStringLiteral("after the market traders' disbursement"));
        // Later that day the borrower pays the running loan off in cash.
        payoff = payOffLoan(QStringLiteral("010.200001"));
        ASSERT_NE(payoff, 0) << answers.messageTexts().join(u'|').toStdString();
        browsePaidOffLoan(payoff);
        ztest::expectBooksAgree(QStringLiteral("after the payoff"));
        // The payoff prints as the day's payoff line and as one payment.
        EXPECT_EQ(printPayoffAndInstalments(QStringLiteral("010.200001")).join(u'|'),
                  QStringLiteral("angsuran 3000000.00 3150000.00|lunas 3000000.00 0.00 0.00 150000.00"))
            << answers.messageTexts().join(u'|').toStdString();
        // He takes it back: the payoff is cancelled and the teller hands
        // the cash back to him.
        cancelPayoff(payoff, QStringLiteral("010.200001"));
        ztest::expectBooksAgree(QStringLiteral("after the payoff's cancellation"));
        // Cancelled, the loan is no longer paid off, and neither the payoff
        // nor its mirror is a payment: neither print lists the loan.
        EXPECT_EQ(printPayoffAndInstalments(QStringLiteral("010.200001")), QStringList())
            << answers.messageTexts().join(u'|').toStdString();
        const qint64 moved = moveDueDates(QStringLiteral("010.200001"));
        ASSERT_NE(moved, 0) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(ztest::testDb().rows(QStringLiteral("SELECT CONCAT(angsuran_ke, ' ', tgl_trans) FROM %1.kretrans WHERE "
                                                      "no_rekening = '010.200001' AND my_kode_trans = '200' ORDER BY angsuran_ke")
                                           .arg(DbName)),
                  (QStringList{"1 2026-12-10", "2 2027-01-10", "3 2027-02-10"}));
        EXPECT_EQ(ztest::testDb().value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(m.kode_kantor, ' ', d.kode_perk, IF(d.debet > 0, "
                                                       "' D ', ' K '), d.debet + d.kredit) ORDER BY d.trans_id SEPARATOR ', ') FROM "
                                                       "%1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                                                       "WHERE m.modul_id_source = 'KRE' AND m.trans_id_source = %2")
                                            .arg(DbName, QuotedStr(QString::number(moved)))),
                  QStringLiteral("010 1010102 D 22742.00, 010 4020101 K 7742.00, 010 401010302 K 15000.00"));
        ztest::expectBooksAgree(QStringLiteral("after the moved due dates"));
        const QStringList recovery = writeOffAndRecover();
        ASSERT_EQ(recovery.size(), 3) << recovery.join(u'|').toStdString();
        EXPECT_TRUE(recovery[0].endsWith(QStringLiteral(" D 100000.00"))) << recovery[0].toStdString();
        EXPECT_TRUE(recovery[2].endsWith(QStringLiteral("70101 K 100000.00"))) << recovery[2].toStdString();
        ztest::expectBooksAgree(QStringLiteral("after the write-off and the recovery"));
        // A loan falling due today is paid from its savings by the
        // instalment auto-debit.
        EXPECT_EQ(autoDebitDueInstalment(), QStringLiteral("1030000.00 Auto Debet|2000000.00|1970000.00|010 2010101 D 1030000.00, "
                                                           "010 1030101 K 1000000.00, 010 4020101 K 30000.00"))
            << answers.messageTexts().join(u'|').toStdString();
        ztest::expectBooksAgree(QStringLiteral("after the auto-debit"));
        // What the teller still holds goes back to the vault, and his cash
        // is closed for the day.
        // (with the 100,000 recovered on the written-off loan).
        moveCash("Mfr_PengembalianKas", "600000", "6", true);
        ztest::expectBooksAgree(QStringLiteral("after the cash return"));
        // The supervisor's approvals of the day are in the authorisation log.
        const QStringList approvals = reviewAuthorisations();
        EXPECT_GE(approvals.size(), 2) << approvals.join(u'|').toStdString();
        EXPECT_EQ(pendingJobs(), ztest::testDb().value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE is_done <> 1")
                                                           .arg(DbName)).toInt());
        EXPECT_EQ(keepReminder(), 1);
        EXPECT_EQ(vaultPosition(), Amount::fromText(ztest::testDb().value(QStringLiteral(
            "SELECT IFNULL(SUM(d.debet - d.kredit), 0) FROM %1.transaksi_detail d JOIN %1.transaksi_master m "
            "ON m.trans_id = d.master_id JOIN %1.app_kode_kantor k ON k.kode_kantor = m.kode_kantor "
            "WHERE d.kode_perk = '1010101' AND m.tgl_trans <= %2").arg(DbName, SqlDate(kDay)))).toDisplay(2));
        const QString granted = itAdministersTheTeller();
        EXPECT_EQ(ztest::testDb().value(QStringLiteral("SELECT COUNT(*) FROM %1.trust WHERE `user` = 'teller1' AND kd_menu = %2")
                                            .arg(DbName, QuotedStr(granted))),
                  QStringLiteral("1"));
        EXPECT_EQ(ztest::testDb().value(QStringLiteral("SELECT pengeluaran FROM %1.`user` WHERE `user` = 'teller1'").arg(DbName)),
                  QStringLiteral("25000000.00"));
        checkAndClose();
        ztest::expectBooksAgree(QStringLiteral("after the closing"));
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
    // The closing wrote the funding listings' snapshot of the day: the day's
    // savings account at the balance its movements give.
    EXPECT_EQ(db.value(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), MAX(n.saldo_akhir = t.saldo_akhir)) FROM %1.tab_nominatif n "
                                      "JOIN %1.tabung t ON t.no_rekening = n.no_rekening "
                                      "WHERE n.tgl_laporan = '2026-12-01' AND n.no_rekening = %2")
                           .arg(DbName, QuotedStr(account))),
              QStringLiteral("1|1"));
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
    // The vouchers are in the ledger, and every journal balances; the
    // special voucher records its approver.
    EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM %1.transaksi_master WHERE kode_kantor='001' AND tgl_trans='2026-12-01' "
                                      "AND modul_id_source='GL' AND kode_jurnal NOT IN ('DRP', 'STR')")
                           .arg(DbName)),
              QStringLiteral("3"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT CONCAT_WS('|', m.otorisasi, SUM(d.debet), SUM(d.kredit)) FROM %1.transaksi_master m "
                                      "JOIN %1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.no_bukti='JK-001/XII/2026' "
                                      "GROUP BY m.trans_id")
                           .arg(DbName)),
              QStringLiteral("201|50000.00|50000.00"));
    // The cash drop and the return, each with its journal between the
    // teller's cash and the vault, and the teller's cash closed for the day.
    EXPECT_EQ(db.rows(QStringLiteral("SELECT CONCAT_WS(' ', k.jenis_transaksi, k.jumlah, m.kode_jurnal, "
                                     "GROUP_CONCAT(CONCAT(d.kode_perk, IF(d.debet > 0, ' D', ' K')) ORDER BY d.trans_id)) "
                                     "FROM %1.dropping_kas k JOIN %1.transaksi_master m ON m.modul_id_source = 'GL' "
                                     "AND m.trans_id_source = k.id JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                                     "WHERE k.tgl_trans = '2026-12-01' GROUP BY k.id ORDER BY k.id")
                          .arg(DbName)),
              (QStringList{QStringLiteral("1 500000.00 DRP 1010101 D,1010102 K"),
                           QStringLiteral("2 600000.00 STR 1010102 D,1010101 K")}));
    EXPECT_EQ(db.value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='SYS_TANGGAL_TUTUP_KAS001'").arg(DbName)),
              QStringLiteral("01/12/2026"));
    // The deposit and the withdrawal: the teller's rows, each authorised by
    // the supervisor, and each posted its own journal.
    EXPECT_EQ(db.value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS(' ', tabtrans_id, kode_trans, pokok, userid, otorisasi) "
                                      "ORDER BY tabtrans_id SEPARATOR '|') FROM %1.tabtrans WHERE no_rekening=%2 "
                                      "AND IFNULL(modul_id_source, '') = ''")
                           .arg(DbName, QuotedStr(account))),
              QStringLiteral("%1 100 1000000.00 1 201|%2 200 400000.00 1 201").arg(deposit).arg(withdrawal));
    // The virtual-account credit: a deposit of module "MVA" with its
    // placement movement and the journal its job posted.
    EXPECT_EQ(db.value(QStringLiteral("SELECT CONCAT_WS(' ', t.kode_trans, t.pokok, t.kode_perk_ob, a.no_rekening, a.giro_pokok) "
                                      "FROM %1.tabtrans t JOIN %1.abatrans a ON a.modul_id_source = 'MVA' "
                                      "AND a.trans_id_source = t.trans_id_source WHERE t.tabtrans_id = %2")
                           .arg(DbName)
                           .arg(vaCredit)),
              QStringLiteral("102 250000.00 1050101 001.01.000001 250000.00"));
    EXPECT_EQ(mvatest::mvaVouchers(), QStringList{QStringLiteral("001: 1050101 D 250000.00, 2010101 K 250000.00")});
    // The collective placement line: the placement in, its journal against
    // the interest income.
    EXPECT_EQ(db.value(QStringLiteral("SELECT CONCAT_WS(' ', a.no_rekening, a.my_kode_trans, a.giro_pokok) FROM %1.abatrans a "
                                      "WHERE a.modul_id_source = 'ABA' AND a.trans_id_source = %2")
                           .arg(DbName, QuotedStr(QString::number(placementLine)))),
              QStringLiteral("001.01.000001 100 100000.00"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(m.kode_kantor, ' ', d.kode_perk, IF(d.debet > 0, ' D ', ' K '), "
                                      "d.debet + d.kredit) ORDER BY d.trans_id SEPARATOR ', ') FROM %1.transaksi_master m "
                                      "JOIN %1.transaksi_detail d ON d.master_id = m.trans_id JOIN %1.abatrans a ON "
                                      "m.trans_id_source = CAST(a.abatrans_id AS CHAR) WHERE m.modul_id_source = 'ABA' AND "
                                      "a.modul_id_source = 'ABA' AND a.trans_id_source = %2")
                           .arg(DbName, QuotedStr(QString::number(placementLine)))),
              QStringLiteral("001 1050101 D 100000.00, 001 4030101 K 100000.00"));
    EXPECT_EQ(savtest::journalOf(deposit),
              (QStringList{QStringLiteral("1010101 D 1000000.00"), QStringLiteral("2010101 K 1000000.00")}));
    EXPECT_EQ(savtest::journalOf(withdrawal),
              (QStringList{QStringLiteral("2010101 D 400000.00"), QStringLiteral("1010101 K 400000.00")}));
    // The deposit at branch 010: the cash in the head office's books, the
    // savings in the branch's, each journal balanced on the inter-office
    // account.
    EXPECT_EQ(db.value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(m.kode_kantor, ' ', d.kode_perk, IF(d.debet > 0, ' D ', ' K '), "
                                      "d.debet + d.kredit) ORDER BY m.kode_kantor, d.trans_id SEPARATOR ', ') FROM %1.transaksi_master m "
                                      "JOIN %1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = 'TAB' AND "
                                      "m.trans_id_source = %2")
                           .arg(DbName, QuotedStr(QString::number(otherBranch)))),
              QStringLiteral("001 1010101 D 500000.00, 001 21201 K 500000.00, 010 2010101 K 500000.00, 010 21201 D 500000.00"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT CONCAT_WS('|', saldo_akhir, %1.TabGetSaldoAkhir(no_rekening, '9999-12-31')) "
                                      "FROM %1.tabung WHERE no_rekening=%2")
                           .arg(DbName, QuotedStr(account))),
              QStringLiteral("850000.00|850000.00"));
    // The collector's deposit at branch 010: the vault's GL account in the
    // head office's books, the savings in the branch's, one journal each
    // though both the collective routine and the job posted it.
    EXPECT_EQ(db.value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(m.kode_kantor, ' ', d.kode_perk, IF(d.debet > 0, ' D ', ' K '), "
                                      "d.debet + d.kredit) ORDER BY m.kode_kantor, d.trans_id SEPARATOR ', ') FROM %1.transaksi_master m "
                                      "JOIN %1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = 'TAB' AND "
                                      "m.trans_id_source = %2")
                           .arg(DbName, QuotedStr(QString::number(collective)))),
              QStringLiteral("001 1010102 D 200000.00, 001 21201 K 200000.00, 010 2010101 K 200000.00, 010 21201 D 200000.00"));
    // The payoff of branch 010's loan at the head office: the row with its
    // principal and penalty, the loan owing again after its cancellation; the
    // teller's cash in the head office's books, the loan and its penalty in
    // the branch's, each journal balanced on the inter-office account.
    EXPECT_EQ(db.value(QStringLiteral("SELECT CONCAT_WS('|', my_kode_trans, pokok, bunga, adm_lainnya, IFNULL(otorisasi, 'none')) FROM %1.kretrans "
                                      "WHERE kretrans_id = %2")
                           .arg(DbName, QString::number(payoff))),
              QStringLiteral("300|3000000.00|0.00|150000.00|none"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT CONCAT_WS('|', saldo_akhir, %1.KreGetSaldoAkhir(no_rekening, '9999-12-31'), tgl_lunas) "
                                      "FROM %1.kredit WHERE no_rekening = '010.200001'")
                           .arg(DbName)),
              QStringLiteral("3000000.00|3000000.00"));
    // Its cancellation: the mark, and the mirror beside it that takes it
    // back on the business date.
    EXPECT_EQ(db.value(QStringLiteral("SELECT CONCAT_WS('|', (SELECT COUNT(*) FROM %1.audit_trans WHERE modul_id_source='KRE' AND "
                                      "trans_id=%2), my_kode_trans, pokok, adm_lainnya, tgl_trans) FROM %1.kretrans WHERE "
                                      "modul_id_source='KRE' AND trans_id_source=%3 AND keterangan LIKE 'Koreksi %%'")
                           .arg(DbName, QuotedStr(QString::number(payoff)), QString::number(payoff))),
              QStringLiteral("1|300|-3000000.00|-150000.00|2026-12-01"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(m.kode_kantor, ' ', d.kode_perk, IF(d.debet > 0, ' D ', ' K '), "
                                      "d.debet + d.kredit) ORDER BY m.kode_kantor, d.trans_id SEPARATOR ', ') FROM %1.transaksi_master m "
                                      "JOIN %1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = 'KRE' AND "
                                      "m.trans_id_source = %2")
                           .arg(DbName, QuotedStr(QString::number(payoff)))),
              QStringLiteral("001 1010101 D 3150000.00, 001 21201 K 3150000.00, 010 21201 D 3150000.00, 010 1030101 K 3000000.00, "
                             "010 401010302 K 150000.00"));
    // The cash advance and its settlement: the cashier's rows, each
    // approved by the supervisor, the advance closed by its settlement.
    EXPECT_EQ(db.rows(QStringLiteral("SELECT CONCAT_WS('|', kode_trans, kode_sandi, kode_kantor, jml_nominal, jml_refund, flg_selesai, "
                                     "create_by, otorisasi) FROM %1.catrans ORDER BY catrans_id")
                          .arg(DbName)),
              (QStringList{QStringLiteral("01|01|001|1000000.00|0.00|1|103|201"),
                           QStringLiteral("02|01|001|1000000.00|400000.00|0|103|201")}));
    EXPECT_EQ(ledgertest::ledgerFaults(), QStringList());
    // The asset: registered verified in the head office with its charges,
    // bought against the paid-in capital and depreciated for the month:
    // its book value and the ledger's fixed assets agree at the day's end.
    EXPECT_EQ(asset, QStringLiteral("001.000001"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT CONCAT_WS('|', kode_inventaris, kode_integrasi, sandi_bi, nilai_perolehan, usia_pemakaian, "
                                      "tanggal_habis_buku, penyusutan_per_bulan, nilai_buku, verifikasi, kode_kantor) "
                                      "FROM %1.inventaris WHERE inventaris_id = %2")
                           .arg(DbName, QuotedStr(asset))),
              QStringLiteral("001.000001|04|140|9000000.00|36|2029-11-01|250000.00|8750000.00|1|001"));
    // (The demo's own assets are branch 010's.)
    EXPECT_EQ(db.rows(QStringLiteral("SELECT CONCAT_WS(' ', kode_trans, pokok, kode_kantor) FROM %1.invtrans WHERE kode_kantor = '001' "
                                     "ORDER BY invtrans_id")
                          .arg(DbName)),
              (QStringList{QStringLiteral("104 9000000.00 001"), QStringLiteral("200 250000.00 001")}));
    // One journal each, the purchase's first (the server's runner posted
    // the purchase's queued journal again after the save had: it replaced
    // the save's, lines and all, and so was written last).
    EXPECT_EQ(db.rows(QStringLiteral("SELECT CONCAT_WS(' ', m.kode_jurnal, d.kode_perk, IF(d.debet > 0, 'D', 'K'), d.debet + d.kredit) "
                                     "FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                                     "WHERE m.modul_id_source = 'INV' AND m.kode_kantor = '001' ORDER BY m.kode_jurnal = 'AMR', d.trans_id")
                          .arg(DbName)),
              (QStringList{QStringLiteral("INV 1100104 D 9000000.00"), QStringLiteral("INV 3101 K 9000000.00"),
                           QStringLiteral("AMR 5040101 D 250000.00"), QStringLiteral("AMR 1110104 K 250000.00")}));
    // The collateral record: the head office's next id, verified, bound to
    // the running loan; it moves no money, and the loan's slots stay as the
    // loan was saved.
    EXPECT_EQ(collateral, QStringLiteral("001.000002"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT CONCAT_WS('|', kode_kantor, verifikasi, no_rekening_agunan, kend_no_bpkb, "
                                      "jenis_agunan_detail, ikatan_agunan_detail, persen_dijaminkan_detail, nilai_taksasi_detail) "
                                      "FROM %1.kre_agunan WHERE agunan_id = %2")
                           .arg(DbName, QuotedStr(collateral))),
              QStringLiteral("010|1|010.200001|N-0917332|5|f|80.00|12000000.00"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT CONCAT_WS('|', agunan_id1, agunan_id2) FROM %1.kredit WHERE no_rekening='010.200001'")
                           .arg(DbName)),
              QStringLiteral("001.000001|"));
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
