// Goal: what a new employee meets on his first day at the counter works.
// Every screen of the menu and the entry dialogs behind the browsers open
// within the workstation's 1366 by 768 screen under a title of their own,
// their grids' columns have headers and can be widened, and every picker
// ("...") lists without an error; the teller screens keep the bank's hours
// by the server's clock in the bank's time zone on a machine whose clock
// runs on UTC; a date field reads a typed date as typed or refuses it;
// the customer entry names every missing field; message boxes answer in
// Indonesian; the authoriser's password prompt fits its title; the main
// window opens maximised; the demo's teller finds the loans of his branch
// to disburse and to take instalments of.
// Method: the demo bank loaded into the test schema, every registered menu
// command run as the administrator with a script that opens each screen,
// clicks its pickers and looks at what they show; the hours checked against
// a server clock set to chosen instants; the date field typed into key by
// key.
#include "app/Menu.h"
#include "app/MenuCommandTable.h"
#include "app/MenuRights.h"
#include "app/MenuTree.h"
#include "core/DataModule.h"
#include "core/DateTyping.h"
#include "core/DbLoader.h"
#include "core/FormTemplate.h"
#include "core/GetSaldo.h"
#include "core/GetTglPeriode.h"
#include "core/IniFile.h"
#include "core/Guards.h"
#include "core/MenuCommands.h"
#include "core/pickers/DaftarKredit.h"
#include "app/GetSystemDate.h"
#include "core/CekPassword.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "customer/EntryMasterDataNasabahIndividu.h"
#include "deposit/EntryMasterDataDeposito.h"
#include "deposit/TransaksiDepositoBungaPokok.h"
#include "deposit/TransaksiDepositoPokok.h"
#include "app/SettingPerpanjangWaktu.h"
#include "core/pickers/DaftarDeposito.h"
#include "security/OtorisasiCetak.h"
#include "loan/EntryMasterDataKredit.h"
#include "loan/TransaksiAngsuranKredit.h"
#include "loan/TransaksiPelunasanKredit.h"
#include "loan/TransaksiRealisasiKredit.h"
#include "platform/grid/DataGrid.h"
#include "savings/EntryMasterDataTabungan.h"
#include "savings/TransaksiTabungan.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"
#include "tests/support/BooksAgree.h"
#include "tests/support/ScreenShape.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <memory>
#include <utility>

namespace {

// What one walk over the screens saw.
struct Seen {
    QStringList tooLarge, untitled, headless, fixedColumns, pickerErrors, pickersWithoutList;
    int screens = 0, pickers = 0;
};

QString nameOf(const QWidget& w)
{
    return QStringLiteral("%1 (%2)").arg(w.objectName(), w.windowTitle());
}

// Sizes, title and grids of a shown dialog.
void lookAt(QDialog& d, Seen& seen)
{
    const QSize largest = Tfr_template::LargestScreenSize(&d);
    // A screen that opens maximised takes whatever the screen offers (the
    // headless one here is not 1366x768): what must fit is the least its
    // layout needs.
    const QSize size = d.isMaximized() ? d.minimumSizeHint().expandedTo(d.minimumSize()) : d.size();
    if (size.width() > largest.width() || size.height() > largest.height())
        seen.tooLarge << nameOf(d) + QStringLiteral(" %1x%2").arg(size.width()).arg(size.height());
    const QString title = d.windowTitle().trimmed();
    if (title.isEmpty() || title == QLatin1String("Zentara Online") || title == QLatin1String("Form Template"))
        seen.untitled << d.objectName();
    for (zgrid::DataGrid* grid : d.findChildren<zgrid::DataGrid*>()) {
        QAbstractItemModel* model = grid->model();
        if (!model)
            continue;
        for (int c = 0; c < model->columnCount(); ++c) {
            if (grid->isColumnHidden(c))
                continue;
            if (model->headerData(c, Qt::Horizontal).toString().trimmed().isEmpty())
                seen.headless << d.objectName() + u'/' + grid->objectName() + u'#' + QString::number(c);
            if (grid->horizontalHeader()->sectionResizeMode(c) == QHeaderView::Fixed)
                seen.fixedColumns << d.objectName() + u'/' + grid->objectName() + u'#' + QString::number(c);
        }
    }
}

bool isDatabaseError(const QString& text)
{
    for (const char* part : {"SQL syntax", "Unknown column", "doesn't exist", "error raised", "Unknown table"})
        if (text.contains(QLatin1String(part), Qt::CaseInsensitive))
            return true;
    return false;
}

class FirstDay : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ztest::testDb();  // the test schemas and the program's connection to them
        // The demo bank is loaded and tried on 15 December 2026 by the
        // server's clock, whenever the test runs: its loan of "today" is that
        // day's, and the running loan's first bill is past due.
        ztest::setBankClock(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
        const LoadResult demo = LoadDatabase(dm_qln1->MyCon2, QStringLiteral(ZENTARA_SOURCE_DIR "/db"), SchemaSet::fromGlobals(), true);
        ASSERT_TRUE(demo.ok) << demo.error.toStdString();
        RegisterAllMenuCommands();
    }
    void SetUp() override
    {
        sectest::loginAs("admin", "001", "001");
        db().exec(QStringLiteral("UPDATE %1.`user` SET `level`='1' WHERE `user`='admin'").arg(DbName));
        SystemDate = QDate(2026, 12, 1);
    }
    void TearDown() override { sectest::restoreSession(); }
    static ztest::TestDb& db() { return ztest::testDb(); }

    // Opens `screen` as the test's modal display does: shown, looked at,
    // each of its pickers clicked once (they are looked at and closed).
    void walk(QDialog& screen, Seen& seen)
    {
        screen.show();
        QCoreApplication::processEvents();
        ++seen.screens;
        lookAt(screen, seen);
        for (QAbstractButton* b : screen.findChildren<QAbstractButton*>()) {
            if (b->text() != QLatin1String("...") || !b->window() || b->window() != &screen)
                continue;
            // A picker disabled until something else is chosen is opened
            // all the same: its list must work whenever it is offered.
            b->setEnabled(true);
            const auto before = answers.messages().size();
            bool opened = false;
            picking = [&](QDialog& picker) {
                opened = true;
                ++seen.pickers;
                picker.show();
                QCoreApplication::processEvents();
                lookAt(picker, seen);
                const auto grids = picker.findChildren<zgrid::DataGrid*>();
                bool listed = grids.isEmpty();
                for (zgrid::DataGrid* g : grids)
                    listed = listed || (g->query() && g->query()->isActive());
                if (!listed)
                    seen.pickersWithoutList << nameOf(screen) + QStringLiteral(" -> ") + b->objectName();
                picker.hide();
                return int(QDialog::Rejected);
            };
            b->click();
            picking = nullptr;
            for (auto i = before; i < answers.messages().size(); ++i)
                if (isDatabaseError(answers.messages()[i].text))
                    seen.pickerErrors << nameOf(screen) + QStringLiteral(" -> ") + b->objectName() + QStringLiteral(": ")
                            + answers.messages()[i].text.left(160);
            Q_UNUSED(opened);
        }
        screen.hide();
    }

    // Every menu command's screen, then the entry dialogs the browsers open.
    Seen walkEverything()
    {
        Seen seen;
        messageHooks().execModal = [&](QDialog& d) {
            if (picking) {
                auto handler = picking;
                picking = nullptr;  // a dialog the picker opens is closed at once
                const int result = handler(d);
                return result;
            }
            if (depth > 0)
                return int(QDialog::Rejected);
            ++depth;
            walk(d, seen);
            --depth;
            return int(QDialog::Rejected);
        };
        for (const QString& item : RegisteredMenuItems()) {
            const MenuCommand* c = FindMenuCommand(item);
            if (!c || !c->create)
                continue;
            QDialog* open = RunMenuCommand(item, item);
            if (open) {  // a non-modal screen stays open: walk it, then close it
                ++depth;
                walk(*open, seen);
                --depth;
                delete open;
            }
        }
        const std::vector<std::function<QDialog*()>> entries{
            [] { return new Tfr_EntryMasterDataNasabahIndividu; }, [] { return new Tfr_EntryMasterDataTabungan; },
            [] { return new Tfr_EntryMasterDataDeposito; }, [] { return new Tfr_EntryMasterDataKredit; }};
        for (const auto& make : entries) {
            std::unique_ptr<QDialog> entry(make());
            ++depth;
            walk(*entry, seen);
            --depth;
        }
        return seen;
    }

    ztest::ScriptedAnswers answers;
    std::function<int(QDialog&)> picking;
    int depth = 0;
};

TEST_F(FirstDay, EveryScreenFitsIsTitledAndItsPickersList)
{
    const Seen seen = walkEverything();
    EXPECT_GT(seen.screens, 40);
    EXPECT_GT(seen.pickers, 40);
    EXPECT_TRUE(seen.pickerErrors.isEmpty()) << seen.pickerErrors.join(u'\n').toStdString();
    EXPECT_TRUE(seen.pickersWithoutList.isEmpty()) << seen.pickersWithoutList.join(u'\n').toStdString();
    EXPECT_TRUE(seen.tooLarge.isEmpty()) << seen.tooLarge.join(u'\n').toStdString();
    EXPECT_TRUE(seen.untitled.isEmpty()) << seen.untitled.join(u'\n').toStdString();
    EXPECT_TRUE(seen.headless.isEmpty()) << seen.headless.join(u'\n').toStdString();
    EXPECT_TRUE(seen.fixedColumns.isEmpty()) << seen.fixedColumns.join(u'\n').toStdString();
}

// The server's clock at an instant given in UTC, in a session that runs in
// the bank's time zone as the program's sessions do.
class BankClock {
public:
    explicit BankClock(const QDateTime& utc)
    {
        auto& c = dm_qln1->MyCon2;
        zone_ = c.settings().timeZone;
        c.settings().timeZone = QStringLiteral("Asia/Jakarta");
        EXPECT_TRUE(c.connect());
        EXPECT_TRUE(c.run(QStringLiteral("SET timestamp = %1").arg(utc.toSecsSinceEpoch())));
    }
    ~BankClock()
    {
        auto& c = dm_qln1->MyCon2;
        c.settings().timeZone = zone_;
        c.connect();
    }

private:
    QString zone_;
};

TEST_F(FirstDay, TellerHoursFollowTheBanksClockOnAUtcServer)
{
    for (const char* key : {"UNLOCK_JAM_TRANSAKSI001", "LOCK_JAM_TRANSAKSI001", "UNLOCK_JAM_MULAI001", "LOCK_JAM_MULAI001"})
        db().exec(QStringLiteral("DELETE FROM %1.parameter WHERE id='%2'").arg(DbName, QString::fromLatin1(key)));
    struct Case {
        const char* name;
        QTime utc;
        const char* bankTime;
        bool open;
        const char* warning;
    };
    const QDate friday(2026, 12, 4);
    const Case cases[] = {
        {"0700WIB_beforeOpening", QTime(0, 0), "07:00:00", false, "belum memasuki waktu mulai"},
        {"0759WIB_beforeOpening", QTime(0, 59), "07:59:00", false, "belum memasuki waktu mulai"},
        {"0801WIB_open", QTime(1, 1), "08:01:00", true, nullptr},
        {"0900WIB_open", QTime(2, 0), "09:00:00", true, nullptr},
        {"1759WIB_open", QTime(10, 59), "17:59:00", true, nullptr},
        {"1801WIB_closed", QTime(11, 1), "18:01:00", false, "melewati batas waktu"},
    };
    for (const Case& c : cases) {
        answers.clear();
        BankClock clock(QDateTime(friday, c.utc, QTimeZone::utc()));
        EXPECT_EQ(GetSQLValue(QStringLiteral("SELECT %1.get_jam()").arg(DbName)), QString::fromLatin1(c.bankTime)) << c.name;
        EXPECT_EQ(CheckTellerHours(friday), c.open) << c.name;
        if (c.warning)
            EXPECT_TRUE(answers.anyMessageContains(QString::fromLatin1(c.warning))) << c.name;
        else
            EXPECT_TRUE(answers.messages().empty()) << c.name;
    }
}

TEST_F(FirstDay, InterestToPrincipalGuardsItsHoursOnABlankAccount)
{
    db().exec(QStringLiteral("REPLACE INTO %1.parameter (id, `value`) VALUES ('LOCK_JAM_TRANSAKSI001', 'Y'), "
                             "('LOCK_JAM_MULAI001', '00:00'), ('UNLOCK_JAM_TRANSAKSI001', 'N')")
                  .arg(DbName));
    Tfr_TransaksiDepositoBungaPokok f;
    f.show();
    f.no_rekening->clear();
    f.no_rekeningExit();
    EXPECT_FALSE(f.bt_save->isEnabled());
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("melewati batas waktu transaksi harian")));
    db().exec(QStringLiteral("DELETE FROM %1.parameter WHERE id IN ('LOCK_JAM_TRANSAKSI001', 'LOCK_JAM_MULAI001', "
                             "'UNLOCK_JAM_TRANSAKSI001')")
                  .arg(DbName));
}

TEST_F(FirstDay, ATypedLoanNumberIsKeptAndCheckedAsThePickersChoiceIs)
{
    // The demo's loan ready to disburse is its teller's branch's, dated the
    // day it was loaded.
    sectest::loginAs("teller1", "010", "010");
    SystemDate = ztest::bankToday();
    Tfr_TransaksiRealisasiKredit f;
    f.show();
    ASSERT_TRUE(f.no_rekening->isEnabled());
    struct Case {
        const char* typed;
        const char* refusal;  // null: loaded
    };
    const Case cases[] = {
        {"001.999999", "No Rekening tersebut tidak ada"},
        {"010.200001", "Nomor Rekening tersebut tidak dapat dicairkan...!"},  // running already
        {"010.200002", nullptr},
    };
    for (const Case& c : cases) {
        answers.clear();
        f.no_rekening->setText(QString::fromLatin1(c.typed));
        f.no_rekeningExit();
        EXPECT_EQ(f.no_rekening->text(), QString::fromLatin1(c.typed)) << c.typed;  // kept as typed
        if (c.refusal) {
            EXPECT_TRUE(answers.anyMessageContains(QString::fromLatin1(c.refusal))) << c.typed;
            EXPECT_TRUE(f.nasabah_id->text().isEmpty()) << c.typed;
        } else {
            EXPECT_EQ(f.nasabah_id->text(), QStringLiteral("010.000002")) << answers.messageTexts().join(u'|').toStdString();
        }
    }
}

TEST_F(FirstDay, TheDemoTellerServesTheLoansOfHisBranch)
{
    // The demo's teller works branch 010: the loan waiting for its
    // disbursement is in his picker, and the running loan's instalment is
    // not refused as another branch's.
    sectest::loginAs("teller1", "010", "010");
    const QString cash = std::exchange(KodePerkKas, QStringLiteral("1010101"));
    SystemDate = ztest::bankToday();
    QStringList listed;
    messageHooks().execModal = [&](QDialog& d) {
        if (auto* picker = dynamic_cast<Tfr_DaftarKredit*>(&d))
            for (picker->MyQKredit.first(); !picker->MyQKredit.eof(); picker->MyQKredit.next())
                listed << picker->MyQKredit.text(QStringLiteral("no_rekening"));
        return int(QDialog::Rejected);
    };
    Tfr_TransaksiRealisasiKredit disbursement;
    disbursement.show();
    disbursement.bt_search_rek_kreditClick();
    EXPECT_EQ(listed, QStringList{QStringLiteral("010.200002")});

    Tfr_TransaksiAngsuranKredit instalment;
    instalment.show();
    instalment.no_rekening->setText(QStringLiteral("010.200001"));
    instalment.no_rekeningExit();
    answers.clear();
    instalment.bt_saveClick();
    // Past the branch, and past the check of this month's bills: the
    // screen's proposal is one the save takes as it stands, up to the
    // teller's confirmation (answered No here).
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("berbeda dengan Cabang Anda")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("tidak boleh melebihi Tagihan Pokok+Bunga bulan ini")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
        << answers.messageTexts().join(u'|').toStdString();
    KodePerkKas = cash;
}

// Goal: the demo teller's loan counter names each job once (the instalment
// correction is not a second "Angsuran") and offers the payoff he holds.
TEST_F(FirstDay, TheTellersLoanMenuNamesEachJobOnce)
{
    sectest::loginAs("teller1", "010", "010");
    QMenuBar bar;
    BuildMainMenu(bar, [](QAction*) {});
    ApplyMenuRights(bar, MenuRightsWalk::Refresh);
    auto* loans = bar.findChild<QMenu*>(QStringLiteral("MQLNfr_TellerKredit_popup"));
    ASSERT_NE(loans, nullptr);
    QStringList offered;
    for (const QAction* a : loans->actions())
        if (a->isVisible() && MenuItemEnabled(a))
            offered << a->text();
    EXPECT_EQ(offered.removeDuplicates(), 0) << offered.join(u'|').toStdString();
    for (const char* job : {"Transaksi Kredit - Angsuran", "Koreksi Transaksi Kredit - Angsuran",
                            "Transaksi Kredit - Pelunasan Kredit", "Transaksi Kredit - Realisasi"})
        EXPECT_TRUE(offered.contains(QString::fromLatin1(job))) << job << ": " << offered.join(u'|').toStdString();
}

// Goal: the demo's back office can be tried on the first day: an
// accounting clerk who holds the journal, the end of day, the month-end runs
// and the ledger and NPL reports; a second supervisor with every kind and
// screen of the first; and a closed cash date (the last month end, by the
// bank's clock of the load) up to which the NPL report prints.
TEST_F(FirstDay, TheDemoHasABackOfficeAndASecondSupervisor)
{
    auto value = [](const QString& sql) { return db().value(sql.arg(DbName)); };
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', user_code, kd_cabang, flg_block, tgl_expired > CURDATE()) FROM "
                                   "%1.`user` WHERE `user`='akt1'")),
              QStringLiteral("1|010|N|1"));
    for (const char* screen : {"fr_TransaksiJurnalUmum", "fr_ProsesTutupHari", "fr_BungaTabungan", "fr_BungaDeposito",
                               "fr_TransaksiAccrualPYAD", "fr_LapNPL", "fr_MasterDataKreditWO"})
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.trust t JOIN %1.menu m ON m.kd_menu = t.kd_menu "
                                       "WHERE t.`user`='akt1' AND t.kd_menu='")
                        + QString::fromLatin1(screen) + u'\''),
                  QStringLiteral("1"))
            << screen;
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', s.user_code, s.pengeluaran = f.pengeluaran, "
                                   "s.pengeluaran_ob = f.pengeluaran_ob) FROM %1.`user` s JOIN %1.`user` f ON f.`user`='spv1' "
                                   "WHERE s.`user`='spv2'")),
              QStringLiteral("2|1|1"));
    auto kindsOf = [&](const char* user) {
        return value(QStringLiteral("SELECT GROUP_CONCAT(jenis ORDER BY jenis) FROM %1.user_otorisasi WHERE `user`='")
                     + QString::fromLatin1(user) + u'\'');
    };
    auto screensOf = [&](const char* user) {
        return value(QStringLiteral("SELECT GROUP_CONCAT(kd_menu ORDER BY kd_menu) FROM %1.trust WHERE `user`='")
                     + QString::fromLatin1(user) + u'\'');
    };
    EXPECT_FALSE(kindsOf("spv1").isEmpty());
    EXPECT_EQ(kindsOf("spv2"), kindsOf("spv1"));
    EXPECT_EQ(screensOf("spv2"), screensOf("spv1"));
    // Loaded on 15 December 2026: the cash is closed up to 30 November.
    EXPECT_EQ(value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id='TGL_TUTUP_KAS'")), QStringLiteral("2026-11-30"));
}

// Goal: the demo's back office finds loans to work on: running loans of
// branch 010 whose instalments fell due unpaid before the demo's first
// month end, a loan written off and a loan whose collateral was taken over,
// each with the rows, terminal columns and journals its screens leave;
// another bank as a customer with its time deposit; assets with their
// purchase booked; the funding request's bank picker has
// banks to offer; and the books of the demo bank agree as loaded.
TEST_F(FirstDay, TheDemoHasLoansInEveryStateForTheBackOffice)
{
    auto value = [](const QString& sql) { return db().value(sql.arg(DbName)); };
    auto rows = [](const QString& sql) { return db().rows(sql.arg(DbName)); };
    // Unpaid bills due before 1 December 2026, on running loans of 010.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', k.no_rekening, k.status, k.saldo_akhir, "
                                  "%1.kre_tgl_tunggakan(k.no_rekening, '2026-12-01')) FROM %1.kredit k "
                                  "WHERE k.kode_kantor = '010' AND k.no_rekening IN ('010.200011', '010.200012') ORDER BY 1")),
              (QStringList{QStringLiteral("010.200011|1|2400000.00|2026-09-05"), QStringLiteral("010.200012|1|1200000.00|2026-11-10")}));
    // Written off: the loan's columns, its two rows, the customer on the
    // blacklist, the journal with its memorandum line.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', status, debius, tgl_debius, saldo_akhir, saldo_debius, saldo_akhir_debius) "
                                   "FROM %1.kredit WHERE no_rekening = '010.200013'")),
              QStringLiteral("2|1|2026-11-25|0.00|1000000.00|1000000.00"));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', my_kode_trans, kode_trans, pokok, IFNULL(trans_id_source, '-')) FROM %1.kretrans "
                                  "WHERE no_rekening = '010.200013' AND my_kode_trans IN ('300', '800') ORDER BY kretrans_id")),
              (QStringList{QStringLiteral("300|340|1000000.00|-"), QStringLiteral("800||1000000.00|915501")}));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', n.flag_backlist, b.flag_backlist) FROM %1.nasabah n JOIN %1.daftar_blacklist b "
                                   "ON b.nasabah_id = n.nasabah_id WHERE n.nasabah_id = '010.000013'")),
              QStringLiteral("1|1"));
    auto journalOf = [&](const char* id) {
        return value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(m.kode_kantor, ' ', d.kode_perk, IF(d.debet > 0, ' D ', ' K '), "
                                    "d.debet + d.kredit) ORDER BY d.kode_perk SEPARATOR ', ') FROM %1.transaksi_master m "
                                    "JOIN %1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.modul_id_source = 'KRE' "
                                    "AND m.trans_id_source = '")
                     + QString::fromLatin1(id) + u'\'');
    };
    EXPECT_EQ(journalOf("915501"), QStringLiteral("010 1030101 K 1000000.00, 010 10801 D 1000000.00, 010 70101 D 1000000.00"));
    // The allowance the write-off used was formed before it: branch 010's
    // allowance account stands at zero after the write-off.
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(d.kredit - d.debet) FROM %1.transaksi_master m JOIN %1.transaksi_detail d "
                                   "ON d.master_id = m.trans_id WHERE m.kode_kantor = '010' AND d.kode_perk = '10801'")),
              QStringLiteral("0.00"));
    // Foreclosed: the loan's columns, its two rows and the journal.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', status, ayda, tgl_ayda, saldo_akhir, saldo_ayda_pokok, saldo_akhir_ayda_pokok) "
                                   "FROM %1.kredit WHERE no_rekening = '010.200014'")),
              QStringLiteral("2|1|2026-11-26|0.00|1500000.00|1500000.00"));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', my_kode_trans, kode_trans, pokok) FROM %1.kretrans "
                                  "WHERE no_rekening = '010.200014' AND my_kode_trans IN ('300', '700') ORDER BY kretrans_id")),
              (QStringList{QStringLiteral("300|385|1500000.00"), QStringLiteral("700|385|1500000.00")}));
    EXPECT_EQ(journalOf("915601"), QStringLiteral("010 1030101 K 1500000.00, 010 10903 D 1500000.00"));
    // Banks for the funding request's line, each a code the line accepts.
    EXPECT_EQ(db().value(QStringLiteral("SELECT COUNT(*) FROM %1.rff_kode_bank r JOIN %2.apolo_ref_sandi_bank a ON a.sandi = r.sandi "
                                   "AND a.selectable = 1 WHERE r.selectable <> 0")
                        .arg(DbName, DbApolo.isEmpty() ? DbName : DbApolo)),
              QStringLiteral("3"));
    // Branch 010's two assets, each with its purchase and the purchase's
    // journal against the paid-in capital.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT_WS('|', i.inventaris_id, i.verifikasi, i.kode_kantor, i.nilai_buku, t.kode_trans, t.pokok, "
                                  "(SELECT GROUP_CONCAT(CONCAT(d.kode_perk, IF(d.debet > 0, ' D', ' K')) ORDER BY d.kode_perk) "
                                  "FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                                  "WHERE m.modul_id_source = 'INV' AND m.trans_id_source = t.invtrans_id)) "
                                  "FROM %1.inventaris i JOIN %1.invtrans t ON t.inventaris_id = i.inventaris_id "
                                  "WHERE i.kode_kantor = '010' ORDER BY 1")),
              (QStringList{QStringLiteral("010.000001|1|010|7200000.00|104|7200000.00|1100104 D,3101 K"),
                           QStringLiteral("010.000002|1|010|18000000.00|104|18000000.00|1100103 D,3101 K")}));
    // Another bank as a customer, its time deposit placed by transfer.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', n.nama_nasabah, d.kode_kantor, d.verifikasi, d.saldo_akhir_pokok, "
                                   "(SELECT GROUP_CONCAT(CONCAT(l.kode_perk, IF(l.debet > 0, ' D', ' K')) ORDER BY l.kode_perk) "
                                   "FROM %1.deptrans t JOIN %1.transaksi_master m ON m.modul_id_source = 'DEP' AND "
                                   "m.trans_id_source = t.deptrans_id JOIN %1.transaksi_detail l ON l.master_id = m.trans_id "
                                   "WHERE t.no_rekening = d.no_rekening)) FROM %1.deposito d JOIN %1.nasabah n "
                                   "ON n.nasabah_id = d.nasabah_id WHERE d.no_rekening = '010.300015'")),
              QStringLiteral("PT BPR MITRA PRIANGAN|010|1|25000000.00|1130109 D,2030101 K"));
    ztest::expectBooksAgree(QStringLiteral("the demo bank as loaded"));
}

// Goal: the demo bank lets the README's first day and first month end be
// done by its own users at any hour: the branches' last closing dates are
// those of the demo's days (the day before it was loaded, the month end
// before), the teller's cash closing is in use, an extension of the day's
// hours and a payment beyond this month's bill each have approvers, the
// back office reaches the branch's hour screens, a time deposit waits to be
// placed on the day, and every account of the demo chart lies under the
// group its code names (the penalty income lay under the loans' income).
TEST_F(FirstDay, TheDemoBankLetsTheDayBeDoneAtAnyHour)
{
    auto rows = [](const QString& sql) { return db().rows(sql.arg(DbName)); };
    // Loaded on 15 December 2026.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(id, '=', `value`) FROM %1.parameter WHERE id IN ('SYS_AKTIF_TUTUP_KAS', "
                                  "'SYS_TANGGAL_TUTUP_TRANSAKSI010', 'SYS_TANGGAL_TUTUP_KAS010', "
                                  "'SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN010', 'SYS_TANGGAL_TUTUP_KAS011') ORDER BY id")),
              (QStringList{QStringLiteral("SYS_AKTIF_TUTUP_KAS=YA"), QStringLiteral("SYS_TANGGAL_TUTUP_KAS010=14/12/2026"),
                           QStringLiteral("SYS_TANGGAL_TUTUP_KAS011=14/12/2026"),
                           QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI010=14/12/2026"),
                           QStringLiteral("SYS_TANGGAL_TUTUP_TRANSAKSI_BULANAN010=30/11/2026")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(`user`, ' ', GROUP_CONCAT(jenis ORDER BY jenis)) FROM %1.user_otorisasi "
                                  "WHERE jenis IN ('BACK_DATE', 'PERPANJANG_WAKTU') GROUP BY `user` ORDER BY `user`")),
              (QStringList{QStringLiteral("spv1 BACK_DATE,PERPANJANG_WAKTU"), QStringLiteral("spv2 BACK_DATE,PERPANJANG_WAKTU")}));

    // After hours the accounting clerk extends the day: the supervisors are
    // offered to approve it.
    sectest::loginAs("akt1", "010", "010");
    SystemDate = ztest::bankToday();
    for (const auto& [key, caption] : {std::pair{"fr_SettingPerpanjangWaktu", "Setting Parameter Perpanjangan Waktu"},
                                       std::pair{"fr_SettingParameter", "Setting Parameter Global"}})
        EXPECT_TRUE(CheckMenuRight(LoginUser, QString::fromLatin1(key), QString::fromLatin1(caption))) << key;
    QStringList offered;
    QStringList deposits;
    messageHooks().execModal = [&](QDialog& d) {
        if (auto* request = dynamic_cast<Tfr_OtorisasiCetak*>(&d)) {
            d.show();
            for (int i = 0; i < request->cb_otorisator->count(); ++i)
                offered << request->cb_otorisator->itemText(i);
        }
        if (auto* picker = dynamic_cast<Tfr_DaftarDeposito*>(&d)) {
            d.show();  // the list opens with the picker
            for (picker->MyQDeposito.first(); !picker->MyQDeposito.eof(); picker->MyQDeposito.next())
                deposits << picker->MyQDeposito.text(QStringLiteral("no_rekening"));
        }
        return int(QDialog::Rejected);
    };
    {
        Tfr_SettingPerpanjangWaktu extension;
        extension.show();
        answers.nextQuestion(true);  // "Yakin menyimpan data ?"
        extension.bt_saveClick();
    }
    EXPECT_EQ(offered, (QStringList{QStringLiteral("spv1"), QStringLiteral("spv2")}));

    // The teller finds a time deposit to place today.
    sectest::loginAs("teller1", "010", "010");
    SystemDate = ztest::bankToday();
    {
        Tfr_TransaksiDepositoPokok placement;
        placement.show();
        placement.cb_kode_transaksi->setCurrentIndex(placement.cb_kode_transaksi->findData(QStringLiteral("100")));
        placement.bt_search_rek_depositoClick();
    }
    EXPECT_EQ(deposits, QStringList{QStringLiteral("010.300016")});

    // Every account under the group its code names, with its group's
    // numeric parent and level.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(c.kode_perk, ' ', c.kode_induk) FROM %1.perkiraan c LEFT JOIN %1.perkiraan p "
                                  "ON p.kode_perk = c.kode_induk WHERE c.kode_induk <> '' AND (p.kode_perk IS NULL OR "
                                  "LEFT(c.kode_perk, CHAR_LENGTH(c.kode_induk)) <> c.kode_induk OR p.g_or_d <> 'G' OR "
                                  "c.id_induk <> p.id_perk OR c.level_perk <> p.level_perk + 1)")),
              QStringList{});
    EXPECT_EQ(rows(QStringLiteral("SELECT kode_induk FROM %1.perkiraan WHERE kode_perk = '401010302'")), QStringList{QStringLiteral("401")});
    // The loans' postings name detail accounts of the chart, their own: the
    // integration's and the notary payable's setting (which named 20113, no
    // account of the demo chart).
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT CONCAT(a.what, ' ', a.kode_perk, ' ', IFNULL(p.kode_induk, '-')) FROM ("
                  "SELECT 'provisi' AS what, kode_perk_provisi AS kode_perk FROM %1.kre_integrasi WHERE kode_integrasi = '01' "
                  "UNION ALL SELECT 'adm', kode_perk_adm_lainnya FROM %1.kre_integrasi WHERE kode_integrasi = '01' "
                  "UNION ALL SELECT 'titipan', kode_perk_titipan_biaya_trans FROM %1.kre_integrasi WHERE kode_integrasi = '01' "
                  "UNION ALL SELECT 'materai', kode_perk_materai FROM %1.kre_integrasi WHERE kode_integrasi = '01' "
                  "UNION ALL SELECT 'potongan', kode_perk_potongan1 FROM %1.kre_integrasi WHERE kode_integrasi = '01' "
                  "UNION ALL SELECT 'notariel', kode_perk_notariel FROM %1.kre_integrasi WHERE kode_integrasi = '01' "
                  "UNION ALL SELECT 'hutang notaris', `value` FROM %1.parameter WHERE id = 'KODE_PERK_HUTANG_NOTARIS') a "
                  "LEFT JOIN %1.perkiraan p ON p.kode_perk = a.kode_perk AND p.g_or_d = 'D' ORDER BY a.what")),
              (QStringList{QStringLiteral("adm 2060102 206"), QStringLiteral("hutang notaris 2060106 206"),
                           QStringLiteral("materai 2060104 206"), QStringLiteral("notariel 2060106 206"),
                           QStringLiteral("potongan 2060105 206"), QStringLiteral("provisi 2060101 206"),
                           QStringLiteral("titipan 2060103 206")}));
}

// Goal: the counter screens take the teller to what he types next: the
// payoff opens on the account (it opened on the read-only "Plafond"), and
// Enter on a savings account goes on to the amount (it went to "Photo dan
// TTD", where the amount typed was lost).
TEST_F(FirstDay, TheCounterScreensTakeTheTellerToWhatHeTypesNext)
{
    sectest::loginAs("teller1", "010", "010");
    const QString cash = std::exchange(KodePerkKas, QStringLiteral("1010101"));
    SystemDate = ztest::bankToday();
    {
        Tfr_TransaksiPelunasanKredit payoff;
        payoff.show();
        payoff.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&payoff));
        EXPECT_EQ(QApplication::focusWidget(), payoff.no_rekening)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    }
    {
        Tfr_TransaksiTabungan savings;
        savings.show();
        savings.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&savings));
        savings.no_rekening->setFocus();
        QTest::keyClicks(savings.no_rekening, QStringLiteral("010.100001"));
        QTest::keyClick(savings.no_rekening, Qt::Key_Return);
        EXPECT_EQ(savings.nm_nasabah->text(), QStringLiteral("AGUS SETIAWAN")) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(QApplication::focusWidget(), savings.jml_setoran)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        // What he types is the amount, not digits after its "0.00".
        QTest::keyClicks(savings.jml_setoran, QStringLiteral("1000000"));
        EXPECT_EQ(savings.jml_setoran->text(), QStringLiteral("1000000"));
    }
    KodePerkKas = cash;
}

TEST_F(FirstDay, TheDemoTellerTakesAndReturnsHisCash)
{
    // Without the return the branch's end of day stays blocked on the
    // teller's cash: both cash items are his.
    sectest::loginAs("teller1", "010", "010");
    for (const auto& [key, caption] : {std::pair{"fr_DroppingKas", "Dropping Kas"}, std::pair{"fr_PengembalianKas", "Pengembalian Kas"}})
        EXPECT_TRUE(CheckMenuRight(LoginUser, QString::fromLatin1(key), QString::fromLatin1(caption))) << key;
}

TEST_F(FirstDay, EnterInTheFieldOfASmallDialogPressesItsOk)
{
    // The business date and the workstation's unlock are answered with
    // Enter: their OK is the default button, whatever field has the focus.
    auto pressesOk = [](QDialog& d, QWidget* field, QPushButton* ok) {
        d.show();
        QCoreApplication::processEvents();
        field->setFocus();
        QSignalSpy clicked(ok, &QPushButton::clicked);
        QTest::keyClick(field, Qt::Key_Return);
        return clicked.count() == 1;
    };
    {
        Tfr_GetSystemDate d;
        EXPECT_TRUE(pressesOk(d, d.tgl, d.bt_ok));
    }
    {
        Tfr_CekMyPassword d;
        d.setTag(1);
        d.Edit1->setText(QStringLiteral("salah"));
        EXPECT_TRUE(pressesOk(d, d.Edit1, d.bt_simpan));
        EXPECT_EQ(d.Tag(), 1);  // refused, but answered
    }
    // The loan listing's period and amount filters, asked one after another
    // (Enter in a date moved on to the next control, three presses a dialog).
    for (bool second : {false, true}) {
        Tfr_GetTglPeriode d;
        EXPECT_TRUE(pressesOk(d, second ? d.tgl2 : d.tgl1, d.bt_ok)) << second;
        EXPECT_EQ(d.Tag(), 2);
    }
    for (bool second : {false, true}) {
        Tfr_GetSaldo d;
        EXPECT_TRUE(pressesOk(d, second ? static_cast<QWidget*>(d.jml_saldo2) : d.jml_saldo1, d.bt_ok)) << second;
        EXPECT_EQ(d.Tag(), 2);
    }
}

TEST_F(FirstDay, ClosingAsksOnlyAboutWhatWasTypedAfterTheLoad)
{
    sectest::loginAs("admin", "010", "010");
    for (const bool typed : {false, true}) {
        answers.clear();
        Tfr_TransaksiTabungan f;
        f.show();
        f.no_rekening->setText(QStringLiteral("010.100001"));
        f.no_rekening->setModified(true);  // as typed
        f.no_rekeningExit();
        ASSERT_EQ(f.nm_nasabah->text(), QStringLiteral("AGUS SETIAWAN")) << answers.messageTexts().join(u'|').toStdString();
        if (typed) {
            f.jml_setoran->setText(QStringLiteral("50,000.00"));
            f.jml_setoran->setModified(true);
        }
        answers.clear();
        f.bt_cancel->click();
        EXPECT_EQ(answers.anyMessageContains(QStringLiteral("Batalkan Perubahan Data ?")), typed) << typed;
    }
}

// A screen with one date field, as every screen has them.
class DateScreen : public Tfr_template {
public:
    DateScreen()
    {
        field = new QDateEdit(this);
        field->setObjectName(QStringLiteral("tgl_lahir"));
        field->setToolTip(QStringLiteral("Tgl Lahir"));
        field->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        field->setMinimumDate(QDate(1900, 1, 1));
        field->setMaximumDate(QDate(2026, 12, 31));
        field->setDate(QDate(2026, 12, 14));
        other = new QLineEdit(this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(field);
        layout->addWidget(other);
    }
    QDateEdit* field;
    QLineEdit* other;
};

TEST_F(FirstDay, ATypedDateIsReadAsTypedOrRefused)
{
    struct Case {
        const char* typed;
        QDate read;  // invalid: refused, the old date stays
        const char* refusal = nullptr;
    };
    const QDate old(2026, 12, 14);
    const char* noDate = "\" bukan tanggal, ketik tanggal dengan format dd/mm/yyyy !";
    const Case cases[] = {
        {"20/05/1990", QDate(1990, 5, 20)}, {"20051990", QDate(1990, 5, 20)}, {"1/2/2024", QDate(2024, 2, 1)},
        {"07-08-2001", QDate(2001, 8, 7)},  {"31/02/2024", QDate(), noDate},  {"00/01/2024", QDate(), noDate},
        {"20/05/90", QDate(), noDate},      {"12abc", QDate(), noDate},       {"01/01/1800", QDate()},
        {"01/01/2030", QDate()},
        // A fifth digit of the year is past the field's limits, not the year 9999.
        {"15/03/99999", QDate(), "Tgl Lahir: tanggal \"15/03/99999\" di luar batas 01/01/1900 s/d 31/12/2026 !"},
    };
    for (const Case& c : cases) {
        answers.clear();
        DateScreen s;
        s.show();
        s.activateWindow();
        s.field->setFocus();
        QTest::keyClicks(s.field, QString::fromLatin1(c.typed));
        QTest::keyClick(s.field, Qt::Key_Return);
        if (c.read.isValid()) {
            EXPECT_EQ(s.field->date(), c.read) << c.typed;
            EXPECT_TRUE(answers.messages().empty()) << c.typed;
        } else {
            EXPECT_EQ(s.field->date(), old) << c.typed;
            ASSERT_EQ(answers.messages().size(), 1u) << c.typed;
            EXPECT_TRUE(answers.messages().front().text.startsWith(QStringLiteral("Tgl Lahir: "))) << c.typed;
            if (c.refusal == noDate)
                EXPECT_EQ(answers.messages().front().text,
                          QStringLiteral("Tgl Lahir: \"") + QString::fromLatin1(c.typed) + QString::fromLatin1(noDate));
            else if (c.refusal)
                EXPECT_EQ(answers.messages().front().text, QString::fromLatin1(c.refusal));
        }
    }
    // Emptied, the field shows its format; Esc gives the old date back.
    DateScreen s;
    s.show();
    QTest::keyClick(s.field, Qt::Key_Backspace);
    auto* edit = s.field->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(edit->placeholderText(), QStringLiteral("dd/mm/yyyy"));
    QTest::keyClicks(s.field, QStringLiteral("03/0"));
    QTest::keyClick(s.field, Qt::Key_Escape);
    EXPECT_EQ(s.field->date(), old);
    EXPECT_EQ(edit->text(), QStringLiteral("14/12/2026"));
    EXPECT_EQ(ParseTypedDate(QStringLiteral("29/02/2024")), QDate(2024, 2, 29));
    EXPECT_FALSE(ParseTypedDate(QStringLiteral("29/02/2023")).has_value());
}

TEST_F(FirstDay, CustomerEntryNamesEveryMissingFieldBeforeTheEmailFormat)
{
    Tfr_EntryMasterDataNasabahIndividu entry;
    // As the browser's Insert opens it: an entry, not a verification.
    entry.findChild<QWidget*>(QStringLiteral("cb_verifikasi"))->setEnabled(false);
    entry.show();
    QStringList modals;
    messageHooks().execModal = [&](QDialog& d) {
        modals << d.objectName();
        return int(QDialog::Rejected);
    };
    auto* save = entry.findChild<QPushButton*>(QStringLiteral("bt_save"));
    ASSERT_NE(save, nullptr);
    save->click();
    EXPECT_TRUE(modals.isEmpty()) << modals.join(u',').toStdString();
    QStringList lines;
    for (const auto& m : answers.messages())
        if (m.text.contains(QStringLiteral(" masih kosong !")))
            lines << m.text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty()) << answers.messageTexts().join(u'|').toStdString();
    for (const QString& line : lines)
        EXPECT_FALSE(line.startsWith(u' ')) << line.toStdString();  // every line names its field
    EXPECT_TRUE(lines.contains(QStringLiteral("Nama Kantor masih kosong !")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Tujuan Penggunaan Dana masih kosong !")));
    // The format of an e-mail that is not there yet is not the first thing said.
    for (const auto& m : answers.messages()) {
        if (m.text.contains(QStringLiteral(" masih kosong !")))
            break;
        EXPECT_FALSE(m.text.contains(QStringLiteral("mail"), Qt::CaseInsensitive)) << m.text.toStdString();
    }
}

TEST_F(FirstDay, MessageBoxesAnswerInIndonesianAndThePasswordPromptFitsItsTitle)
{
    InstallIndonesianButtonTexts();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Konfirmasi"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
    auto text = [&](QMessageBox::StandardButton b) { return box.button(b)->text().remove(u'&'); };
    EXPECT_EQ(text(QMessageBox::Yes), QStringLiteral("Ya"));
    EXPECT_EQ(text(QMessageBox::No), QStringLiteral("Tidak"));
    EXPECT_EQ(text(QMessageBox::Cancel), QStringLiteral("Batal"));
    EXPECT_EQ(text(QMessageBox::Ok), QStringLiteral("OK"));

    // The file dialogs that open and save the program's files speak the
    // program's language too.
    QFileDialog files(nullptr, QStringLiteral("Save Export Files"));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptSave);
    auto label = [&](const char* name) {
        const auto* l = files.findChild<QLabel*>(QString::fromLatin1(name));
        return l ? l->text().remove(u'&') : QStringLiteral("(none)");
    };
    EXPECT_EQ(label("lookInLabel"), QStringLiteral("Lihat di:"));
    EXPECT_EQ(label("fileNameLabel"), QStringLiteral("Nama file:"));
    EXPECT_EQ(label("fileTypeLabel"), QStringLiteral("Jenis file:"));
    const auto* buttons = files.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_TRUE(buttons);
    QStringList shown;
    for (const QAbstractButton* b : buttons->buttons())
        shown << b->text().remove(u'&');
    shown.sort();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Batal"), QStringLiteral("Simpan")}));

    int width = 0;
    QString title;
    messageHooks().text = nullptr;
    messageHooks().execModal = [&](QDialog& d) {
        d.show();
        width = d.width();
        title = d.windowTitle();
        return int(QDialog::Rejected);
    };
    QString typed;
    EXPECT_FALSE(PasswordQuery(QStringLiteral("Password Otorisasi"), QStringLiteral("Password"), typed));
    EXPECT_EQ(title, QStringLiteral("Password Otorisasi"));
    EXPECT_GE(width, QFontMetrics(QApplication::font()).horizontalAdvance(title) + 60);
}

TEST_F(FirstDay, TheMainWindowOpensMaximised)
{
    // A workstation that never closed the menu smaller.
    WriteIniString(IniFileName, QStringLiteral("Configuration"), QStringLiteral("ShowMaximize"), QString());
    Tfr_menu menu;
    menu.show();
    EXPECT_TRUE(menu.windowState() & Qt::WindowMaximized);
    // Left smaller, then the program minimised and restored: it stays as
    // it was left.
    menu.setWindowState(Qt::WindowNoState);
    ztest::restoreAfterMinimising(menu);
    EXPECT_FALSE(menu.windowState() & Qt::WindowMaximized);
    menu.hide();
}

}  // namespace
