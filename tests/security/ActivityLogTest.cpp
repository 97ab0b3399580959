// Goal: the rights tree shows the register with the user's rights ticked,
// toggles only items with a box and never collapses; the history browser
// shows one day of the activity log under its filters and row cap; the
// activity export takes the chosen users' rows up to and including midnight
// after the last day, and refuses when no user is chosen. Method: rows
// written into menu, trust and user_log; the screens driven through their
// controls; the spreadsheet read back.
#include "core/MenuCommands.h"
#include "core/WuxosoftVAR.h"
#include "platform/sheet/XlsxReader.h"
#include "security/HistoryLogUser.h"
#include "security/SecurityMenu.h"
#include "security/TreeMenu.h"
#include "security/historyuserlog.h"
#include "tests/security/SecurityFixture.h"
#include "tests/support/Answers.h"

#include <QTemporaryDir>

namespace {

class ActivityLog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterSecurityMenuCommands(); }
    void SetUp() override
    {
        sectest::loadBank();
        auto& db = ztest::testDb();
        db.exec(QStringLiteral("DELETE FROM %1.menu WHERE kd_menu LIKE 'TstMenu%'").arg(DbName));
        db.exec(QStringLiteral("INSERT INTO %1.menu (kd_menu, nm_menu, `level`, kd_urut, `public`) VALUES "
                               "('TstMenuTop', 'Zz Uji', 1, '980000', 1), ('TstMenuSetor', 'Zz Setoran Uji', 0, '980100', 0), "
                               "('TstMenuTarik', 'Zz Penarikan Uji', 2, '980200', 0), ('TstMenuInfo', 'Zz Info Uji', 2, '980300', 1)")
                    .arg(DbName));
        db.exec(QStringLiteral("DELETE FROM %1.trust WHERE `user` = 'spv1'").arg(DbName));
        db.exec(QStringLiteral("INSERT INTO %1.trust (`user`, kd_menu) VALUES ('spv1', 'TSTMENUSETOR')").arg(DbName));
        db.exec(QStringLiteral("DELETE FROM %1.user_log").arg(DbName));
        db.exec(QStringLiteral("INSERT INTO %1.user_log (`user`, kd_menu, waktu, ket, ip, AppVer) VALUES "
                               "('spv1', 'fr_A', '2024-03-15 08:00:00', 'Buka setoran tunai', '10.1.1.1', '3.0'), "
                               "('spv1', 'fr_B', '2024-03-15 09:00:00', 'Cetak laporan', '10.1.1.1', '3.0'), "
                               "('dirut', 'fr_A', '2024-03-15 10:00:00', 'Buka setoran tunai', '10.1.1.2', '3.0'), "
                               "('dirut', 'fr_C', '2024-03-16 00:00:00', 'Tengah malam', '10.1.1.2', '3.0'), "
                               "('dirut', 'fr_C', '2024-03-16 00:00:01', 'Sesudah tengah malam', '10.1.1.2', '3.0'), "
                               "('dirut', 'fr_C', '2024-03-13 23:59:59', 'Sebelum awal', '10.1.1.2', '3.0'), "
                               "('spv2', 'fr_A', '2024-03-15 11:00:00', 'Kantor lain', '10.1.1.3', '3.0')")
                    .arg(DbName));
        // The expired authoriser's date passed before the day the log is read.
        db.exec(QStringLiteral("UPDATE %1.`user` SET tgl_expired = '2024-03-14' WHERE `user` = 'kadaluarsa'").arg(DbName));
        SystemDate = QDate(2024, 3, 15);
        savedLimit = MaxLimitRow;
    }
    void TearDown() override
    {
        MaxLimitRow = savedLimit;
        sectest::restoreSession();
    }

    template <typename Screen>
    void withScreen(const char* item, const std::function<void(Screen&)>& body)
    {
        sectest::runFromMenu<Screen>(answers, item, body);
    }
    static QStringList column(zdb::SqlQuery& q, const char* field)
    {
        QStringList out;
        for (int r = 0; r < q.rowCount(); ++r)
            out << q.value(r, q.fieldIndex(QString::fromLatin1(field))).toString();
        return out;
    }

    ztest::ScriptedAnswers answers;
    QString savedLimit;
    QTemporaryDir dir;
};

TEST_F(ActivityLog, TreeTicksTheUsersRightsAndTogglesOnlyBoxes)
{
    Tfr_TreeMenu f;
    f.TreeUser = QStringLiteral("spv1");
    f.show();
    QTreeWidgetItem* top = f.ItemOf(QStringLiteral("TstMenuTop"));
    QTreeWidgetItem* setor = f.ItemOf(QStringLiteral("TstMenuSetor"));
    QTreeWidgetItem* tarik = f.ItemOf(QStringLiteral("TstMenuTarik"));
    QTreeWidgetItem* info = f.ItemOf(QStringLiteral("TstMenuInfo"));
    ASSERT_TRUE(top && setor && tarik && info);
    EXPECT_EQ(setor->parent(), top) << "a stored level 0 is level 2";
    EXPECT_EQ(tarik->parent(), top);
    EXPECT_FALSE(top->flags() & Qt::ItemIsUserCheckable) << "public: no box";
    EXPECT_FALSE(info->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(setor->checkState(0), Qt::Checked) << "held, whatever the case of the key";
    EXPECT_EQ(tarik->checkState(0), Qt::Unchecked);
    EXPECT_EQ(f.TickedMenuKeys(), QStringList{"TstMenuSetor"});

    // Space toggles the current item; on a public one it changes nothing.
    f.TreeView1->setCurrentItem(tarik);
    QTest::keyClick(f.TreeView1, Qt::Key_Space);
    EXPECT_EQ(tarik->checkState(0), Qt::Checked);
    f.TreeView1->setCurrentItem(info);
    QTest::keyClick(f.TreeView1, Qt::Key_Space);
    EXPECT_FALSE(info->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(f.TickedMenuKeys(), (QStringList{"TstMenuSetor", "TstMenuTarik"}));

    // Branches stay open.
    f.TreeView1->setCurrentItem(top);
    QTest::keyClick(f.TreeView1, Qt::Key_Left);
    EXPECT_TRUE(top->isExpanded());

    // The search finds the first match, again on a second click.
    f.Edit1->setText(QStringLiteral(" zz  "));
    f.bt_search->click();
    EXPECT_EQ(f.TreeView1->currentItem(), top);
    f.bt_search->click();
    EXPECT_EQ(f.TreeView1->currentItem(), top);

    f.bt_Pilih->click();
    EXPECT_EQ(f.Tag(), 2);
}

TEST_F(ActivityLog, HistoryBrowserFiltersOneDayUnderTheRowCap)
{
    withScreen<Tfr_HistoryLogUser>("Mfr_HistoryLogUser", [&](Tfr_HistoryLogUser& f) {
        EXPECT_EQ(f.filter_tgl->date(), SystemDate);
        // Active users only, lower case, after an empty entry.
        QStringList users;
        for (int i = 0; i < f.cb_user->count(); ++i)
            users << f.cb_user->itemText(i);
        EXPECT_EQ(users.first(), QString());
        EXPECT_TRUE(users.contains(QStringLiteral("spv1")));
        EXPECT_FALSE(users.contains(QStringLiteral("blokir")));
        EXPECT_FALSE(users.contains(QStringLiteral("kadaluarsa")));
        EXPECT_EQ(column(f.MyQLogUser, "ket"),
                  (QStringList{"Buka setoran tunai", "Buka setoran tunai", "Cetak laporan", "Kantor lain"}))
            << "the day's rows, by user then time";

        f.cb_user->setCurrentIndex(f.cb_user->findText(QStringLiteral("spv1")));
        f.cb_userChange();
        EXPECT_EQ(column(f.MyQLogUser, "kd_menu"), (QStringList{"fr_A", "fr_B"}));
        EXPECT_EQ(f.cb_menu->count(), 3) << "empty entry and the user's two keys";

        // Fewer than four characters wait for the button.
        f.Edit1->setText(QStringLiteral("cet"));
        EXPECT_EQ(f.MyQLogUser.rowCount(), 2);
        f.bt_search->click();
        EXPECT_EQ(column(f.MyQLogUser, "ket"), QStringList{"Cetak laporan"});
        f.Edit1->setText(QStringLiteral("Buka setoran"));
        EXPECT_EQ(column(f.MyQLogUser, "kd_menu"), QStringList{"fr_A"});

        // Title clicks: the column ascending, then descending.
        f.Edit1->clear();
        f.cb_user->setCurrentIndex(0);
        f.cb_userChange();
        f.DBGrid1->clickTitle(2);
        EXPECT_EQ(column(f.MyQLogUser, "ket").first(), QStringLiteral("Buka setoran tunai"));
        f.DBGrid1->clickTitle(2);
        EXPECT_EQ(column(f.MyQLogUser, "ket").first(), QStringLiteral("Kantor lain"));
    });

    MaxLimitRow = QStringLiteral("2");
    withScreen<Tfr_HistoryLogUser>("Mfr_HistoryLogUser", [&](Tfr_HistoryLogUser& f) {
        EXPECT_EQ(f.MyQLogUser.rowCount(), 2) << "at most MaxLimitRow rows, no further pages";
    });
}

TEST_F(ActivityLog, ExportTakesTheChosenUsersUpToMidnightAfterTheLastDay)
{
    withScreen<Tfr_historyuserlog>("Mfr_historyuserlog", [&](Tfr_historyuserlog& f) {
        EXPECT_EQ(f.MyQUser.rowCount(), 0) << "no office chosen yet";
        f.ChooseOffice(QStringLiteral("001"), QStringLiteral("KANTOR PUSAT"));
        QStringList names = column(f.MyQUser, "user");
        EXPECT_TRUE(names.contains(QStringLiteral("dirut")));
        EXPECT_FALSE(names.contains(QStringLiteral("blokir")));
        EXPECT_FALSE(names.contains(QStringLiteral("spv2"))) << "another office";
        f.flg_aktif->click();
        EXPECT_EQ(column(f.MyQUser, "user"), QStringList{"blokir"}) << "unticked: the blocked users";
        f.flg_aktif->click();

        f.tgl_awal->setDate(QDate(2024, 3, 14));
        f.tgl_akhir->setDate(QDate(2024, 3, 15));
        answers.clear();
        sectest::click(f, "bt_cetak");
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Tidak ada data !"}) << "no user chosen";

        f.DBGrid1->clearSelection();
        for (const char* user : {"dirut", "spv1"}) {
            const int row = int(column(f.MyQUser, "user").indexOf(QString::fromLatin1(user)));
            ASSERT_GE(row, 0) << user;
            f.DBGrid1->selectionModel()->select(f.DBGrid1->model()->index(row, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        const QString file = dir.filePath(QStringLiteral("aktivitas.xlsx"));
        answers.clear();
        answers.nextQuestion(true);
        answers.nextFileName(file);
        sectest::click(f, "bt_cetak");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Yakin ingin mengexport data dalam bentuk file excel ?")));
        const auto book = zsheet::readXlsx(file);
        ASSERT_TRUE(book.has_value());
        QStringList kets;
        for (const auto& row : book->sheets[0].rows)
            for (const QVariant& cell : row)
                kets << cell.toString();
        for (const char* in : {"Buka setoran tunai", "Cetak laporan", "Tengah malam", "History User Log"})
            EXPECT_TRUE(kets.contains(QString::fromLatin1(in))) << in;
        for (const char* out : {"Sesudah tengah malam", "Sebelum awal", "Kantor lain"})
            EXPECT_FALSE(kets.contains(QString::fromLatin1(out))) << out;
    });
}

}  // namespace
