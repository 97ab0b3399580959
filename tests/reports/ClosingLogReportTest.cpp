// Goal: the closing log report prints the closings of a period for an
// office, a branch with its cash offices, a type and a user, for each kind
// of user, and exports them. Method: log rows written straight into the
// table, the screen opened as the closing monitor opens it, the report's
// print preview answered by script and its export read back from the
// workbook.
#include "core/FormPreview.h"
#include "core/MenuCommands.h"
#include "core/ReportDesigner.h"
#include "core/pickers/TemplateMasterData.h"
#include "ledger/MonitorEOD.h"
#include "platform/sheet/XlsxReader.h"
#include "reports/ledger/LapTutupHari.h"
#include "reports/menu/ReportsMenu.h"
#include "tests/ledger/EodFixture.h"

using namespace eodtest;

namespace {

class ClosingLogReport : public EodTest {
protected:
    void SetUp() override
    {
        EodTest::SetUp();
        installReportTemplates();
        exec(QStringLiteral("INSERT INTO %1.log_tutup_hari (kode_kantor, tipe, tgl_pembukuan, tgl_proses, userid) VALUES "
                            "('001', 'OTOMATIS', '2024-03-04', '2024-03-04 17:00:00', '501'), "
                            "('002', 'OTOMATIS', '2024-03-05', '2024-03-05 16:30:00', '502'), "
                            "('001', 'MANUAL', '2024-03-05', '2024-03-06 08:00:00', '601'), "
                            "('010', 'OTOMATIS', '2024-03-05', '2024-03-05 18:00:00', '503')")
                 .arg(DbName));
    }
    // Prints and answers the preview; the rows and the subtitle printed.
    QStringList print(Tfr_LapTutupHari& f, QString* subtitle = nullptr, const std::function<void(Tfr_FormPreview&)>& inPreview = {})
    {
        QStringList printed;
        answers.nextModal([&](QDialog& d) {
            auto& preview = static_cast<Tfr_FormPreview&>(d);
            EXPECT_GT(preview.PageCount(), 0);
            // The rows of this print, handed to its preview.
            if (const auto& run = f.lastRun()) {
                const zsheet::DataTable& rows = run->rows;
                for (int r = 0; r < rows.rowCount(); ++r)
                    printed << rows.text(r, rows.columnIndex(QStringLiteral("kode_kantor"))) + u'|'
                            + rows.text(r, rows.columnIndex(QStringLiteral("tipe"))) + u'|'
                            + rows.text(r, rows.columnIndex(QStringLiteral("userid")));
            }
            if (inPreview)
                inPreview(preview);
            return int(QDialog::Rejected);
        });
        click(f, "bt_cetak");
        if (subtitle)
            *subtitle = f.lastRun() ? f.lastRun()->description : QString();
        return printed;
    }
};

TEST_F(ClosingLogReport, FiltersByOfficeBranchTypeAndUser)
{
    Tfr_LapTutupHari f;
    f.show();
    f.tgl1->setDate(QDate(2024, 3, 1));
    f.tgl2->setDate(QDate(2024, 3, 31));
    // The head office is a branch: consolidated with its cash office.
    EXPECT_TRUE(f.flg_konsolidasi->isEnabled());
    EXPECT_TRUE(f.flg_konsolidasi->isChecked());
    QString subtitle;
    EXPECT_EQ(print(f, &subtitle),
              (QStringList{QStringLiteral("001|OTOMATIS|akt1"), QStringLiteral("001|MANUAL|spvgl"), QStringLiteral("002|OTOMATIS|kas2")}));
    EXPECT_EQ(subtitle, QStringLiteral("001 - KANTOR PUSAT, Konsolidasi"));

    f.flg_konsolidasi->setChecked(false);
    f.cb_jenis_transaksi->setCurrentText(QStringLiteral("MANUAL"));
    EXPECT_EQ(print(f, &subtitle), QStringList{QStringLiteral("001|MANUAL|spvgl")});
    EXPECT_EQ(subtitle, QStringLiteral("001 - KANTOR PUSAT,Jenis Transaksi : MANUAL"));

    f.cb_jenis_transaksi->setCurrentText(QStringLiteral("ALL"));
    f.cb_user_id->setCurrentIndex(f.cb_user_id->findData(QStringLiteral("akt1")));
    EXPECT_EQ(print(f, &subtitle), QStringList{QStringLiteral("001|OTOMATIS|akt1")});
    EXPECT_EQ(subtitle, QStringLiteral("001 - KANTOR PUSAT,User ID : AKUNTANSI SATU - 501"));

    f.tgl1->setDate(QDate(2024, 4, 1));
    f.tgl2->setDate(QDate(2024, 4, 30));
    answers.clear();
    click(f, "bt_cetak");
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Tidak ada data !")});
    EXPECT_TRUE(f.bt_cetak->isEnabled());
}

TEST_F(ClosingLogReport, CashOfficeCannotBeConsolidatedAndTheExportWritesOneSheet)
{
    Tfr_LapTutupHari f;
    f.show();
    f.tgl1->setDate(QDate(2024, 3, 1));
    f.tgl2->setDate(QDate(2024, 3, 31));
    answers.nextModal([](QDialog& d) {
        auto& picker = static_cast<Tfr_TemplateMasterData&>(d);
        d.show();
        for (int row = 0; row < picker.MyQMasterData.rowCount(); ++row)
            if (picker.MyQMasterData.value(row, 0).toString() == QStringLiteral("002"))
                picker.DbGrid1->setCurrentRow(row);
        click(d, "bt_pilih");
        return d.result();
    });
    click(f, "bt_Searchkantor");
    EXPECT_EQ(f.kodekantor->text(), QStringLiteral("002"));
    EXPECT_EQ(f.Deskripsikantor->text(), QStringLiteral("KAS PASAR"));
    EXPECT_FALSE(f.flg_konsolidasi->isEnabled());
    EXPECT_FALSE(f.flg_konsolidasi->isChecked());

    const QString file = db().appDir + QStringLiteral("laporan_eod.xlsx");
    QFile::remove(file);
    const QStringList printed = print(f, nullptr, [&](Tfr_FormPreview& preview) {
        EXPECT_TRUE(preview.bt_export_xls2->isVisibleTo(&preview));
        answers.nextQuestion(true);
        answers.nextFileName(file);
        click(preview, "bt_export_xls2");
    });
    EXPECT_EQ(printed, QStringList{QStringLiteral("002|OTOMATIS|kas2")});
    ASSERT_TRUE(QFile::exists(file));
    const auto book = zsheet::readXlsx(file);
    ASSERT_TRUE(book.has_value());
    ASSERT_EQ(book->sheets.size(), 1);
    EXPECT_EQ(book->sheets[0].name, QStringLiteral("Laporan EOD"));
    QFile::remove(file);
}

// Each kind of user, the office the screen opens on or the one picked, and
// the filters give their closings: an entitled user (ACCOUNTING) any office,
// a branch with its cash office, or "*" for every office; any other user
// the offices of his own branch, his own on opening.
TEST_F(ClosingLogReport, RowsByUserKindOfficeAndFilters)
{
    struct Case {
        const char* user;
        const char* office;  // the login office
        const char* branch;
        const char* picked;  // nullptr: the office the screen opens on
        bool consolidated;   // the box after the office is shown
        const char* kind;    // "ALL", "MANUAL", "OTOMATIS"
        const char* byUser;  // nullptr: every user
        QStringList rows;
    };
    const QString a = QStringLiteral("001|OTOMATIS|akt1"), b = QStringLiteral("001|MANUAL|spvgl"),
                  c = QStringLiteral("002|OTOMATIS|kas2"), d = QStringLiteral("010|OTOMATIS|cab10");
    const Case cases[] = {
        {"akt1", "001", "001", nullptr, true, "ALL", nullptr, {a, b, c}},
        {"akt1", "001", "001", "010", true, "ALL", nullptr, {d}},
        {"akt1", "001", "001", "002", false, "ALL", nullptr, {c}},
        {"akt1", "001", "001", "*", false, "ALL", nullptr, {a, b, c, d}},
        {"akt1", "001", "001", "*", false, "OTOMATIS", nullptr, {a, c, d}},
        {"akt1", "001", "001", nullptr, true, "ALL", "kas2", {c}},
        {"kas2", "002", "001", nullptr, false, "ALL", nullptr, {c}},
        {"kas2", "002", "001", "001", true, "MANUAL", nullptr, {b}},
        {"cab10", "010", "010", nullptr, true, "ALL", nullptr, {d}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.user) + " " + (k.picked ? k.picked : "own") + " " + k.kind + " " + (k.byUser ? k.byUser : "*"));
        loginAs(k.user, k.office, k.branch);
        Tfr_LapTutupHari f;
        f.show();
        f.tgl1->setDate(QDate(2024, 3, 1));
        f.tgl2->setDate(QDate(2024, 3, 31));
        EXPECT_EQ(f.kodekantor->text(), QString::fromLatin1(k.office));
        if (k.picked) {
            QStringList listed;
            answers.nextModal([&](QDialog& dlg) {
                auto& picker = static_cast<Tfr_TemplateMasterData&>(dlg);
                dlg.show();
                for (int row = 0; row < picker.MyQMasterData.rowCount(); ++row) {
                    listed << picker.MyQMasterData.value(row, 0).toString();
                    if (listed.last() == QString::fromLatin1(k.picked))
                        picker.DbGrid1->setCurrentRow(row);
                }
                click(dlg, "bt_pilih");
                return dlg.result();
            });
            click(f, "bt_Searchkantor");
            // Another branch's office is offered to an entitled user only.
            EXPECT_EQ(listed.contains(QStringLiteral("010")), std::string(k.user) == "akt1") << listed.join(u',').toStdString();
            EXPECT_EQ(f.kodekantor->text(), QString::fromLatin1(k.picked));
        }
        EXPECT_EQ(f.flg_konsolidasi->isChecked(), k.consolidated);
        f.cb_jenis_transaksi->setCurrentText(QString::fromLatin1(k.kind));
        if (k.byUser)
            f.cb_user_id->setCurrentIndex(f.cb_user_id->findData(QString::fromLatin1(k.byUser)));
        EXPECT_EQ(print(f), k.rows);
    }
}

// The layout is changed by administrators and IT only; the designer draws
// it over the last print's rows and the texts it set.
TEST_F(ClosingLogReport, OnlyAdministratorsAndITDesignTheLayout)
{
    struct Case {
        const char* group;
        const char* level;
        bool designs;
    };
    const Case cases[] = {{"ACCOUNTING", "0", false}, {"IT", "0", true}, {"ACCOUNTING", "1", true}};
    for (const Case& c : cases) {
        exec(QStringLiteral("UPDATE %1.`user` SET group_menu=%2, level=%3 WHERE `user`='akt1'")
                 .arg(DbName, QuotedStr(QString::fromLatin1(c.group)), QuotedStr(QString::fromLatin1(c.level))));
        Tfr_LapTutupHari f;
        f.show();
        EXPECT_EQ(f.bt_design->isVisible(), c.designs) << c.group << c.level;
        if (!c.designs)
            continue;
        f.tgl1->setDate(QDate(2024, 3, 1));
        f.tgl2->setDate(QDate(2024, 3, 31));
        f.flg_konsolidasi->setChecked(false);
        // The designer draws the layout over the last print's rows, with its texts.
        EXPECT_EQ(print(f), (QStringList{QStringLiteral("001|OTOMATIS|akt1"), QStringLiteral("001|MANUAL|spvgl")}));
        QString title;
        QStringList drawn;
        answers.nextModal([&](QDialog& d) {
            auto& designer = static_cast<Tfr_ReportDesigner&>(d);
            title = designer.windowTitle();
            if (designer.RvRenderPreview1->pageCount() > 0)
                drawn = designer.RvRenderPreview1->pages()->pageTexts(0);
            return int(QDialog::Rejected);
        });
        click(f, "bt_design");
        EXPECT_EQ(title, QStringLiteral("Report Designer - LapTutupHari.zrpt"));
        const QString page = drawn.join(u'|');
        EXPECT_TRUE(page.contains(QStringLiteral("MANUAL"))) << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("KAS PASAR"))) << page.toStdString();  // filtered out: office 002
    }
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu='ACCOUNTING', level='0' WHERE `user`='akt1'").arg(DbName));
}

// The closing monitor's "Report" button opens this report, which lies above
// the monitor's area, through its command, without a right of its own.
TEST_F(ClosingLogReport, TheClosingMonitorOpensIt)
{
    RegisterReportsMenuCommands();
    Tfr_MonitorEOD monitor;
    monitor.show();
    QString opened;
    answers.nextModal([&](QDialog& d) {
        opened = d.objectName() + u'|' + d.windowTitle();
        EXPECT_NE(dynamic_cast<Tfr_LapTutupHari*>(&d), nullptr);
        return int(QDialog::Rejected);
    });
    click(monitor, "bt_report");
    EXPECT_EQ(opened, QStringLiteral("fr_LapTutupHari|Laporan EOD"));
}

}  // namespace
