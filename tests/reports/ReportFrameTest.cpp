// Goal: the report frame behaves the same on every screen that configures
// it: each window keeps its own filters (what it shows is what it
// applies), the range pickers fill both ends from one pick and quote a
// picked code whatever it holds, a ticked range without a code is refused,
// the date companions follow the user's changes, the office lists hold what
// the user may choose (the "*" row for everybody), the third print of the
// same key asks an authoriser who answers from his own workstation, the
// cash-close lock stops a print before closing time, every print gives the
// cursor and its button back, work tables are per window and gone after
// close, and the designer stores a checked template beside the shipped one.
// Method: a small report screen configured in the test (office shape,
// ranges, outputs) over the reports' test bank, driven headless.
#include "core/ParamTable.h"
#include "core/ReportDesigner.h"
#include "core/pickers/TemplateCari.h"
#include "reportframe/ReportFrame.h"
#include "security/OtorisasiCetak.h"
#include "tests/reports/ReportsFixture.h"

#include <QItemSelectionModel>

using namespace reptest;

namespace {

const char* const kTemplate = R"zrpt(<?xml version="1.0" encoding="UTF-8"?>
<report name="LapUji" description="Laporan Uji" dataset="main" paper="A4" orientation="portrait" font="Arial" size="8">
  <parameter name="cJudul"/>
  <title height="8"><field x="0" y="0" w="180" h="6" expr="$cJudul"/></title>
  <detail height="5"><field x="0" y="0" w="40" h="5" expr="no_rekening"/></detail>
  <summary height="5"><field x="0" y="0" w="80" h="5" expr="'JUMLAH ' &amp; count()"/></summary>
</report>
)zrpt";

void writeTestTemplate()
{
    QFile f(ztest::testDb().appDir + QStringLiteral("Report/LapUji.zrpt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kTemplate);
}

ReportConfig testConfig(zreport::OfficeShape shape)
{
    ReportConfig c;
    c.formName = QStringLiteral("fr_LapUji");
    c.caption = QStringLiteral("Laporan Uji");
    c.office = shape;
    c.ranges = {{zreport::RangeKind::Produk, true}, {zreport::RangeKind::Marketing}};
    c.dates = DateMode::Period;
    c.tgl1Companion = true;
    c.outputs = Output::SharedPreview | Output::Designer;
    c.workTables = {{QStringLiteral("MyT"), QStringLiteral("no_rekening char(25) NOT NULL")},
                    {QStringLiteral("MyT2"), QStringLiteral("x int")}};
    return c;
}

// The loans a filter lets through, office and ranges on `kredit`.
class Tfr_LapUji : public Tfr_ReportFrame {
public:
    explicit Tfr_LapUji(const ReportConfig& c) : Tfr_ReportFrame(c) { FormCreate(); }
    QString condition;
    QString description;
    QStringList accounts;
    int printed = 0;
    // A question of the screen's own before it reads its rows.
    bool askFirst = false;
    bool noRows = false;

protected:
    std::optional<ReportRun> gatherRun(Output) override
    {
        if (askFirst && !ShowMsg(3, QStringLiteral("Cetak laporan uji ?")))
            return std::nullopt;
        const zreport::Fragment office = officeFragment(QStringLiteral("k.kode_kantor"));
        const zreport::Fragment ranges = rangeFragments(QStringLiteral("k."));
        condition = office.condition + ranges.condition;
        description = office.description + ranges.description;
        auto rows = fetchRows(QStringLiteral("SELECT k.no_rekening FROM %1.kredit k WHERE k.verifikasi=1 %2 %3 "
                                             "ORDER BY k.no_rekening")
                                  .arg(DbName, condition, noRows ? QStringLiteral("AND 1=0") : QString()));
        if (!rows)
            return std::nullopt;
        accounts.clear();
        for (int r = 0; r < rows->rowCount(); ++r)
            accounts << rows->text(r, 0);
        ++printed;
        ReportRun run;
        run.templateFile = QStringLiteral("LapUji.zrpt");
        run.rows = *rows;
        run.description = description;
        run.parameters.insert(QStringLiteral("cJudul"), description);
        return run;
    }
    QString designerTemplate() const override { return QStringLiteral("LapUji.zrpt"); }
    PrintKey printKey() const override
    {
        PrintKey k = Tfr_ReportFrame::printKey();
        k.keyNo = QStringLiteral("UJI");
        return k;
    }
};

class ReportFrame : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        writeTestTemplate();
        exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, kd_cabang, "
                            "pengeluaran, pengeluaran_ob, flg_block, tgl_expired, kode_area) VALUES "
                            "('cs_pusat', '81', 'CS PUSAT', '!', '0', '1', 'CS', '002', 0, 0, 'N', '2099-12-31', ''), "
                            "('otor1', '82', 'RUDI OTORISATOR', '!', '0', '2', 'OPERASIONAL', '001', 999999999, 999999999, 'N', "
                            "'2099-12-31', '')"));
        exec(QStringLiteral("REPLACE INTO $DB.user_otorisasi (`user`, jenis) VALUES ('otor1', 'VALIDASI')"));
    }

    // Picks the rows of `ids` in the search picker that the next modal is.
    void pickRows(const QStringList& ids)
    {
        answers.nextModal([ids](QDialog& d) {
            auto& f = static_cast<Tfr_TempCari&>(d);
            d.show();
            auto* sel = f.DBGrid1->selectionModel();
            auto* m = f.DBGrid1->queryModel();
            for (int r = 0; r < f.MyQReff.rowCount(); ++r)
                if (ids.contains(f.MyQReff.value(r, f.MyQReff.fieldIndex(QStringLiteral("id"))).toString())) {
                    f.DBGrid1->setCurrentRow(r);
                    sel->select(m->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
                }
            f.bt_ok->click();
            return d.result();
        });
    }
};

}  // namespace

TEST_F(ReportFrame, RangePickersQuoteAndFillBothEnds)
{
    Tfr_LapUji f(testConfig(zreport::OfficeShape::D));
    f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("*")));
    auto* marketing = f.range(zreport::RangeKind::Marketing);
    auto* produk = f.range(zreport::RangeKind::Produk);
    EXPECT_FALSE(marketing->button1->isEnabled());
    marketing->check->click();
    EXPECT_TRUE(marketing->button1->isEnabled());

    // One pick makes a range of one code; the upper end may then widen it.
    pickRows({QStringLiteral("M1")});
    marketing->button1->click();
    EXPECT_EQ(marketing->edit1->text(), QStringLiteral("M1 - ANDI"));
    EXPECT_EQ(marketing->edit2->text(), QStringLiteral("M1 - ANDI"));
    f.bt_cetak->click();
    EXPECT_EQ(f.condition, QStringLiteral(" and k.kode_group2>='M1' and k.kode_group2<='M1'"));
    EXPECT_EQ(f.accounts, (QStringList{"R001", "R002", "R005", "R006", "R007"}));
    pickRows({QStringLiteral("M2")});
    marketing->button2->click();
    f.bt_cetak->click();
    EXPECT_EQ(f.description, QStringLiteral("* - Konsolidasi, Marketing M1 - ANDI s/d M2 - BUDI"));

    // The product picker takes several codes, a quote in one among them.
    produk->check->click();
    EXPECT_FALSE(produk->button2->isEnabled());
    answers.clear();
    f.bt_cetak->click();
    EXPECT_EQ(answers.messageTexts(),
              QStringList{QStringLiteral(" Filter produk terchecklist tetapi kolom nama produk masih kosong !")});
    EXPECT_TRUE(f.bt_cetak->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    pickRows({QStringLiteral("0'1")});
    produk->button1->click();
    EXPECT_EQ(produk->edit1->text(), QStringLiteral("0'1"));
    f.bt_cetak->click();
    EXPECT_TRUE(f.condition.contains(QStringLiteral(" and k.kode_produk in ('0\\'1')"))) << f.condition.toStdString();
    EXPECT_EQ(f.accounts, QStringList{QStringLiteral("R009")});

    // Unticking keeps the codes but applies nothing.
    produk->check->click();
    marketing->check->click();
    f.bt_cetak->click();
    EXPECT_EQ(f.condition, QString());
    EXPECT_EQ(marketing->edit1->text(), QStringLiteral("M1 - ANDI"));
}

// Another window of the same screen starts with its own, empty ranges: a
// range ticked there and printed without picking is refused, never filtered
// by the codes of the first window.
TEST_F(ReportFrame, EachWindowKeepsItsOwnFilters)
{
    Tfr_LapUji first(testConfig(zreport::OfficeShape::D));
    auto* m1 = first.range(zreport::RangeKind::Marketing);
    m1->check->click();
    pickRows({QStringLiteral("M2")});
    m1->button1->click();
    Tfr_LapUji second(testConfig(zreport::OfficeShape::D));
    auto* m2 = second.range(zreport::RangeKind::Marketing);
    EXPECT_TRUE(m2->edit1->text().isEmpty());
    m2->check->click();
    answers.clear();
    second.bt_cetak->click();
    EXPECT_EQ(second.printed, 0);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Filter marketing terchecklist")));
}

TEST_F(ReportFrame, DateCompanionsFollowTheUser)
{
    ReportConfig c = testConfig(zreport::OfficeShape::None);
    c.tgl2Companion = true;
    Tfr_LapUji f(c);
    EXPECT_EQ(f.tgl1->date(), kReportDate);
    EXPECT_EQ(f.tgl2->date(), kReportDate);  // set by the screen: no companion ran
    f.tgl1->setDate(QDate(2024, 2, 10));
    EXPECT_EQ(f.tgl2->date(), QDate(2024, 2, 29));
    f.tgl2->setDate(QDate(2023, 2, 3));
    EXPECT_EQ(f.tgl2->date(), QDate(2023, 2, 28));
}

// The office lists hold what the user may choose and belong to the window:
// a restricted user's list does not narrow the next user's.
TEST_F(ReportFrame, OfficeListsPerUserAndWindow)
{
    loginAs("cs_pusat", "81", "002", "001");
    {
        Tfr_LapUji d(testConfig(zreport::OfficeShape::D));
        QStringList offered;
        for (int i = 0; i < d.cb_kantor->count(); ++i)
            offered << d.cb_kantor->itemData(i).toString();
        EXPECT_EQ(offered, (QStringList{"*", "001", "002"}));
        EXPECT_EQ(d.cb_kantor->currentData().toString(), QStringLiteral("002"));
        EXPECT_FALSE(d.flg_konsolidasi->isEnabled());  // a cash office
        d.cb_kantor->setCurrentIndex(d.cb_kantor->findData(QStringLiteral("001")));
        d.cb_kantorClick();
        EXPECT_TRUE(d.flg_konsolidasi->isChecked());  // a branch stands for its offices
        d.bt_cetak->click();
        EXPECT_EQ(d.accounts, (QStringList{"R001", "R002", "R003", "R005", "R006", "R009"}));
        EXPECT_EQ(d.description, QStringLiteral("001 - KANTOR PUSAT, Konsolidasi"));
        // "*" stays open to him: the whole bank.
        d.cb_kantor->setCurrentIndex(0);
        d.cb_kantorClick();
        d.bt_cetak->click();
        EXPECT_EQ(d.condition, QString());

        Tfr_LapUji a(testConfig(zreport::OfficeShape::A));
        QStringList branches;
        for (int i = 0; i < a.cb_cabang->count(); ++i)
            branches << a.cb_cabang->itemData(i).toString();
        EXPECT_EQ(branches, (QStringList{"*", "001"}));
        // It opens on his branch and, within it, on his own office.
        EXPECT_EQ(a.cb_cabang->currentData().toString(), QStringLiteral("001"));
        EXPECT_EQ(a.cb_area_kerja->currentData().toString(), QStringLiteral("002"));
        a.cb_cabang->setCurrentIndex(1);
        a.cb_cabangClick();
        QStringList areas;
        for (int i = 0; i < a.cb_area_kerja->count(); ++i)
            areas << a.cb_area_kerja->itemData(i).toString();
        EXPECT_EQ(areas, (QStringList{"*", "001", "002"}));
        a.cb_area_kerja->setCurrentIndex(a.cb_area_kerja->findData(QStringLiteral("*")));
        a.bt_cetak->click();
        EXPECT_EQ(a.description, QStringLiteral("001 - KANTOR PUSAT, Konsolidasi Area Kerja"));
    }
    loginAs("admin", "1", "001", "001");
    Tfr_LapUji d(testConfig(zreport::OfficeShape::D));
    EXPECT_EQ(d.cb_kantor->count(), 4);  // every office
    Tfr_LapUji c(testConfig(zreport::OfficeShape::C));
    EXPECT_EQ(c.kodekantor->text(), QStringLiteral("001"));
    EXPECT_TRUE(c.flg_konsolidasi->isChecked());
    c.bt_cetak->click();
    EXPECT_EQ(c.description, QStringLiteral("001 - KANTOR PUSAT, Konsolidasi Kas"));
}

// The third print of one form, key, office, user and period asks for an
// authoriser, who approves from his own workstation; each print is logged.
TEST_F(ReportFrame, ThirdPrintNeedsAnAuthoriser)
{
    exec(QStringLiteral("DELETE FROM $DB.log_report_cetak"));
    SetParam(QStringLiteral("MAX_LIMIT_LAPORAN"), QStringLiteral("2"));
    ReportConfig c = testConfig(zreport::OfficeShape::D);
    c.printLimit = true;
    Tfr_LapUji f(c);
    f.bt_cetak->click();
    f.bt_cetak->click();
    EXPECT_EQ(f.printed, 2);
    EXPECT_EQ(answers.questionsAsked(), 0);

    // Refused at the question: no print, nothing logged.
    answers.nextQuestion(false);
    f.bt_cetak->click();
    EXPECT_EQ(f.printed, 2);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.log_report_cetak")), QStringLiteral("2"));

    answers.nextQuestion(true);
    answers.nextModal([](QDialog& d) {
        auto& request = static_cast<Tfr_OtorisasiCetak&>(d);
        d.show();
        EXPECT_EQ(CetakModul, QStringLiteral("VALIDASI"));
        EXPECT_EQ(CetakSubject, QStringLiteral("Otorisasi Cetak Dokumen Laporan Uji"));
        EXPECT_TRUE(CetakPesan.startsWith(QStringLiteral("Transaksi=Cetak Dokumen Laporan Uji\r\nTanggal=30 Juni 2024")));
        request.cb_otorisator->setCurrentIndex(request.cb_otorisator->findText(QStringLiteral("otor1")));
        request.cb_otorisatorClick();
        request.alasan->setPlainText(QStringLiteral("cetak ulang untuk audit"));
        request.bt_save->click();
        zdb::SqlConnection& other = ztest::testDb().other();
        EXPECT_TRUE(other.run(QStringLiteral("UPDATE %1.flg_otorisasi SET otorisasi='1' WHERE id=%2")
                                  .arg(DbName, other.quote(CetakId))));
        request.Timer1Timer();
        return d.result();
    });
    f.bt_cetak->click();
    EXPECT_EQ(f.printed, 3) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT kd_menu, key_no, userid, otorisasi, kode_kantor, tgl_awal, tgl_akhir "
                                  "FROM $DB.log_report_cetak ORDER BY id")),
              (QStringList{"fr_LapUji|UJI|1|0|001|2024-06-30|2024-06-30", "fr_LapUji|UJI|1|0|001|2024-06-30|2024-06-30",
                           "fr_LapUji|UJI|1|82|001|2024-06-30|2024-06-30"}));
    // Another period counts anew.
    f.tgl1->setDate(QDate(2024, 5, 1));
    f.bt_cetak->click();
    EXPECT_EQ(f.printed, 4);
}

// The print counts once its rows are read, found or not; a print the user
// stops at the screen's own question before that does not count, so it
// cannot use up the limit and send him to an authoriser.
TEST_F(ReportFrame, APrintStoppedAtTheScreensQuestionDoesNotCount)
{
    exec(QStringLiteral("DELETE FROM $DB.log_report_cetak"));
    SetParam(QStringLiteral("MAX_LIMIT_LAPORAN"), QStringLiteral("2"));
    ReportConfig c = testConfig(zreport::OfficeShape::D);
    c.printLimit = true;
    Tfr_LapUji f(c);
    f.askFirst = true;
    const QString logged = QStringLiteral("SELECT COUNT(*) FROM $DB.log_report_cetak");

    for (int i = 0; i < 3; ++i) {
        answers.nextQuestion(false);
        f.bt_cetak->click();
    }
    EXPECT_EQ(f.printed, 0);
    EXPECT_EQ(value(logged), QStringLiteral("0"));

    answers.nextQuestion(true);
    f.bt_cetak->click();
    EXPECT_EQ(f.printed, 1);
    EXPECT_EQ(value(logged), QStringLiteral("1"));

    // Rows read and none found: counted, as before.
    f.noRows = true;
    answers.clear();
    answers.nextQuestion(true);
    f.bt_cetak->click();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Tidak ada data !")));
    EXPECT_EQ(value(logged), QStringLiteral("2"));
}

// Before the closing time of the business date the lock refuses; the
// cursor and the button come back.
TEST_F(ReportFrame, CashCloseLockStopsThePrint)
{
    SetParam(QStringLiteral("LOCK_LAP_PASTDUE"), QStringLiteral("Y"));
    SetParam(QStringLiteral("TGL_TUTUP_KAS"), QStringLiteral("2024-06-30"));
    SetParam(QStringLiteral("JAM_TUTUP_KAS"), QStringLiteral("23:59:59"));
    ReportConfig c = testConfig(zreport::OfficeShape::D);
    c.cashCloseLock = true;
    Tfr_LapUji f(c);
    answers.clear();
    f.bt_cetak->click();
    EXPECT_EQ(f.printed, 0);
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Anda tidak dapat mencetak, sebelum tutup kas !")});
    EXPECT_TRUE(f.bt_cetak->isEnabled());
    f.tgl2->setDate(QDate(2024, 7, 1));
    answers.clear();
    f.bt_cetak->click();
    EXPECT_EQ(answers.messageTexts(),
              QStringList{QStringLiteral("Maaf, Tgl Akhir tidak sama dengan Tgl Tutup kas !\nTgl Tutup Kas : 30 Juni 2024")});
    f.tgl2->setDate(QDate(2024, 6, 29));
    f.bt_cetak->click();
    EXPECT_EQ(f.printed, 1);
}

// Two windows opened in the same second have their own tables; closing a
// window drops its tables, however it is closed.
TEST_F(ReportFrame, WorkTablesPerWindowGoneAfterClose)
{
    auto tables = [] {
        return rows(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema=%1 "
                                   "AND table_name LIKE 'MyT%' ORDER BY table_name").arg(QuotedStr(DbTemp)));
    };
    const QStringList before = tables();
    auto a = std::make_unique<Tfr_LapUji>(testConfig(zreport::OfficeShape::None));
    auto b = std::make_unique<Tfr_LapUji>(testConfig(zreport::OfficeShape::None));
    EXPECT_NE(a->workTable(0), b->workTable(0));
    EXPECT_EQ(tables().size(), before.size() + 4);
    QTest::keyClick(a.get(), Qt::Key_Escape);  // Esc closes the window
    EXPECT_EQ(tables().size(), before.size() + 2);
    b.reset();
    a.reset();
    EXPECT_EQ(tables(), before);
}

// The designer opens the template the print uses, refuses one a print could
// not read, and stores a checked one beside the shipped template, which the
// next print then uses.
TEST_F(ReportFrame, DesignerStoresACheckedTemplateBesideTheShippedOne)
{
    Tfr_LapUji f(testConfig(zreport::OfficeShape::D));
    ASSERT_TRUE(f.bt_design->isVisible() || !f.isVisible());
    f.bt_cetak->click();
    const QString shipped = ShippedReportFile(QStringLiteral("LapUji.zrpt"));
    const QString designed = DesignedReportFile(QStringLiteral("LapUji.zrpt"));
    QFile::remove(designed);
    answers.nextModal([](QDialog& d) {
        auto& designer = static_cast<Tfr_ReportDesigner&>(d);
        EXPECT_TRUE(designer.txt_template->toPlainText().contains(QStringLiteral("<report name=\"LapUji\"")));
        EXPECT_GT(designer.RvRenderPreview1->pageCount(), 0);  // the last print's rows
        designer.txt_template->setPlainText(designer.txt_template->toPlainText().replace(
            QStringLiteral("'JUMLAH '"), QStringLiteral("'JUMLAH ' &amp; $tidak_ada")));
        designer.bt_save->click();
        designer.txt_template->setPlainText(QString::fromLatin1(kTemplate).replace(QStringLiteral("'JUMLAH '"),
                                                                                   QStringLiteral("'TOTAL REKENING '")));
        designer.bt_save->click();
        return 0;
    });
    answers.clear();
    f.bt_design->click();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Template tidak dapat disimpan : LapUji.zrpt line")));
    ASSERT_TRUE(QFile::exists(designed));
    QFile original(shipped);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), QByteArray(kTemplate));
    f.bt_cetak->click();
    ASSERT_TRUE(f.lastPreview());
    EXPECT_EQ(f.lastPreview()->Report()->pageTexts(0).last(), QStringLiteral("TOTAL REKENING %1").arg(f.accounts.size()));
    QFile::remove(designed);
}

// Goal: a report put together on the main server whatever the replica's
// state (the daily balance sheet and profit and loss: their work table is
// the window's own there) says so in its source line, which read like a
// replica found down or behind ("Sumber data : Server Utama" while the
// replica was up and current).
TEST_F(ReportFrame, AReportBuiltOnTheMainServerSaysSoInItsSourceLine)
{
    ReportConfig c = testConfig(zreport::OfficeShape::D);
    c.readOnReplica = false;
    Tfr_LapUji f(c);
    f.bt_cetak->click();
    EXPECT_EQ(f.printed, 1) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(f.lbl_sumber_data->text(), QStringLiteral("Sumber data : Server Utama (laporan ini disusun di server utama)"));
}
