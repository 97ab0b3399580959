// Goal: "Laporan Daftar Nasabah APU-PPT" lists the customers profiled in the
// period, of the branch and office chosen and of the risk class chosen (a
// customer's class is the one his risk profile sheet gives), for each kind
// of user; prints
// within the print limit (the third print of one branch, office, period and
// user asks for "VALIDASI", a new period counts afresh); "Excel" writes the
// same rows without the limit and without a print-log row; "*" as branch
// disables the office and names the user's area in the title; the exports
// carry the bank, the whole caption and the period; the template prints its
// longest texts and widest figures whole.
// Method: customers and their profiles written into the report tests' bank;
// the screen driven as a user does, answers scripted; the approval given
// from a second connection.
#include "regulatory/LaporanDaftarNasabahAPUPPT.h"
#include "customer/rules/RiskRules.h"
#include "platform/report/ReportEngine.h"
#include "security/OtorisasiCetak.h"
#include "tests/reports/ReportsFixture.h"

namespace {

using namespace reptest;

class AmlCustomerList : public ReportsDb {
protected:
    void SetUp() override
    {
        ReportsDb::SetUp();
        addScopeUsers();
        exec(QStringLiteral("DELETE FROM $DB.log_report_cetak WHERE kd_menu='fr_LaporanDaftarNasabahAPUPPT'"));
        exec(QStringLiteral("DELETE FROM $DB.nasabah_cdd_edd WHERE nasabah_id LIKE 'APU%'"));
        exec(QStringLiteral("REPLACE INTO $DB.css_kode_group1 (kode_group1, deskripsi_group1) VALUES ('P1', 'PEDAGANG')"));
        exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, kode_kantor, no_id, alamat, kode_group1) VALUES "
                            "('APU1', 'ANI', '001', '3201001', 'JL. SATU', 'P1'), ('APU2', 'BUDI', '002', '3201002', 'JL. DUA', 'P1'), "
                            "('APU3', 'CICI', '010', '3201003', 'JL. TIGA', ''), ('APU4', 'DODI', '001', '3201004', 'JL. EMPAT', ''), "
                            "('APU5', 'EKO O''NEIL', '010', '3201005', 'JL. LIMA', 'P1')"));
        // The classes by the profile sheet's average of the first seven
        // factors: APU1 high (2.43); APU2 medium at its lowest (1.43); APU3
        // none (a factor unscored); APU4 low, profiled in May; APU5 low
        // (1.29) though two of its factors are high.
        exec(QStringLiteral(
            "INSERT INTO $DB.nasabah_cdd_edd (nasabah_id, nama_nasabah, kode_kantor, tglcddedd, no_identitas_nilai, "
            "lokasi_usaha_nilai, bidang_usaha_nilai, nilai_transaksi_nilai, kegiatan_usaha_nilai, struktur_kepemilikkan_nilai, "
            "informasilain_nilai, produk_jasa_nilai, termasuk_dttot_nilai) VALUES "
            "('APU1', 'ANI', '001', '2024-06-10', 3, 3, 3, 2, 3, 2, 1, 1, 1), "
            "('APU2', 'BUDI', '002', '2024-06-15', 1, 1, 2, 2, 2, 1, 1, 1, 1), "
            "('APU3', 'CICI', '010', '2024-06-20', 0, 1, 1, 1, 1, 1, 1, 1, 1), "
            "('APU4', 'DODI', '001', '2024-05-20', 1, 1, 1, 1, 1, 1, 1, 1, 1), "
            "('APU5', 'EKO', '010', '2024-06-30', 1, 3, 1, 1, 1, 1, 1, 1, 3)"));
        loginAs("admin", "1", "001", "001");
    }

    std::unique_ptr<Tfr_LaporanDaftarNasabahAPUPPT> open(const char* branch, const char* office, const char* risk,
                                                         QDate from = QDate(2024, 6, 1))
    {
        auto f = std::make_unique<Tfr_LaporanDaftarNasabahAPUPPT>();
        EXPECT_TRUE(chooseBranchOffice(*f, branch, office)) << branch << " " << (office ? office : "");
        f->cb_resiko->setCurrentIndex(f->cb_resiko->findText(QString::fromLatin1(risk)));
        f->tgl1->setDate(from);
        f->tgl2->setDate(kReportDate);
        return f;
    }
    static QStringList ids(const zsheet::DataTable& t) { return sortedColumn(t, "nasabah_id"); }
    int printLogRows() const
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM $DB.log_report_cetak WHERE kd_menu='fr_LaporanDaftarNasabahAPUPPT'")).toInt();
    }
    void approveFromAnotherConnection()
    {
        answers.nextQuestion(true);
        answers.nextModal([](QDialog& d) {
            auto& request = static_cast<Tfr_OtorisasiCetak&>(d);
            d.show();
            EXPECT_EQ(CetakModul, QStringLiteral("VALIDASI"));
            EXPECT_TRUE(CetakPesan.contains(QStringLiteral("Kode Cabang=001\r\nKode Area Kerja=001\r\n"
                                                           "Periode Laporan=01 Juni 2024 s/d 30 Juni 2024")))
                << CetakPesan.toStdString();
            request.cb_otorisator->setCurrentIndex(request.cb_otorisator->findText(QStringLiteral("otor1")));
            request.cb_otorisatorClick();
            request.alasan->setPlainText(QStringLiteral("pemeriksaan"));
            request.bt_save->click();
            zdb::SqlConnection& other = ztest::testDb().other();
            EXPECT_TRUE(other.run(QStringLiteral("UPDATE %1.flg_otorisasi SET otorisasi='1' WHERE id=%2").arg(DbName, other.quote(CetakId))));
            request.Timer1Timer();
            return d.result();
        });
    }
};

TEST_F(AmlCustomerList, BranchOfficeRiskAndPeriodByUserKind)
{
    struct User {
        const char* login;
        const char* id;
        const char* office;
    };
    const User admin{"admin", "1", "001"}, accounting{"akt_garut", "73", "010"}, branchUser{"ao_garut2", "72", "010"},
        areaUser{"ao_garut", "71", "010"};
    struct Case {
        User user;
        const char* branch;
        const char* office;  // nullptr: as the list sets it
        const char* risk;
        QDate from;
        QStringList ids;
        const char* title;
    };
    const QDate june(2024, 6, 1), may(2024, 5, 1);
    const Case cases[] = {
        {admin, "*", nullptr, "ALL", june, {"APU1", "APU2", "APU3", "APU5"}, "* - Konsolidasi"},
        {admin, "001", "*", "ALL", june, {"APU1", "APU2"}, "001 - KANTOR PUSAT"},
        {admin, "001", "002", "ALL", june, {"APU2"}, "001 - KANTOR PUSAT"},
        {admin, "*", nullptr, "Tinggi", june, {"APU1"}, "* - Konsolidasi"},
        {admin, "*", nullptr, "Menengah", june, {"APU2"}, "* - Konsolidasi"},
        {admin, "*", nullptr, "Rendah", june, {"APU5"}, "* - Konsolidasi"},
        {admin, "001", "001", "ALL", may, {"APU1", "APU4"}, "001 - KANTOR PUSAT"},
        {accounting, "010", nullptr, "ALL", june, {"APU3", "APU5"}, "010 - CABANG GARUT"},
        {branchUser, "010", "*", "Rendah", june, {"APU5"}, "010 - CABANG GARUT"},
        {branchUser, "*", nullptr, "ALL", june, {"APU3", "APU5"}, "* - Konsolidasi"},
        {areaUser, "*", nullptr, "ALL", june, {"APU3", "APU5"}, "* - Konsolidasi, Area : A2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user.login) + " " + c.branch + "/" + (c.office ? c.office : "-") + " " + c.risk + " " +
                     c.from.toString(Qt::ISODate).toStdString());
        loginAs(c.user.login, c.user.id, c.user.office, c.user.office);
        exec(QStringLiteral("DELETE FROM $DB.log_report_cetak WHERE kd_menu='fr_LaporanDaftarNasabahAPUPPT'"));
        answers.clear();
        auto f = open(c.branch, c.office, c.risk, c.from);
        if (QString::fromLatin1(c.branch) == u"*") {
            EXPECT_FALSE(f->cb_area_kerja->isEnabled());
            EXPECT_EQ(f->cb_area_kerja->currentData().toString(), QStringLiteral("*"));
        }
        f->bt_cetak2->click();
        ASSERT_TRUE(f->lastRun()) << answers.messageTexts().join(u'\n').toStdString();
        EXPECT_EQ(ids(f->lastRun()->rows), c.ids);
        EXPECT_EQ(f->lastRun()->memos.value(QStringLiteral("MemoCJudul")), QString::fromLatin1(c.title));
        EXPECT_EQ(f->lastRun()->memos.value(QStringLiteral("MemoCPeriode")),
                  QStringLiteral("Periode %1 s/d 30 Juni 2024").arg(c.from == may ? QStringLiteral("01 Mei 2024")
                                                                                  : QStringLiteral("01 Juni 2024")));
        closePreviews();
    }
    // A class and the columns of one row, as printed.
    loginAs("admin", "1", "001", "001");
    auto f = open("010", "*", "ALL");
    f->bt_cetak2->click();
    ASSERT_TRUE(f->lastRun());
    EXPECT_EQ(rowsOf(f->lastRun()->rows, {"nasabah_id", "nama_nasabah", "no_identitas", "alamat", "pekerjaan", "resiko", "kode_kantor",
                                          "nama_kantor"}),
              (QStringList{"APU3|CICI|3201003|JL. TIGA|||010|CABANG GARUT", "APU5|EKO O'NEIL|3201005|JL. LIMA|PEDAGANG|Rendah|010|CABANG GARUT"}));
    closePreviews();
    // Nobody in the period: said so, nothing printed.
    answers.clear();
    auto empty = open("001", "002", "Tinggi");
    empty->bt_cetak2->click();
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, Tidak ada data !")});
}

TEST_F(AmlCustomerList, TheServersClassIsTheProfileSheets)
{
    // Around every band's edges, with unscored and out-of-range levels: the
    // class the list selects on is the one the profile sheet prints.
    const std::array<int, 7> profiles[] = {
        {1, 1, 1, 1, 1, 1, 1}, {2, 1, 1, 1, 1, 1, 1}, {2, 2, 1, 1, 1, 1, 1}, {2, 2, 2, 1, 1, 1, 1}, {3, 3, 2, 2, 2, 2, 2},
        {3, 3, 3, 2, 2, 2, 2}, {3, 3, 3, 3, 3, 3, 3}, {0, 1, 1, 1, 1, 1, 1}, {4, 3, 3, 3, 3, 3, 3}, {0, 3, 3, 3, 3, 3, 3},
        {3, 3, 3, 3, 3, 1, 1}, {0, 0, 0, 0, 0, 0, 0},
    };
    const char* const names[] = {"Rendah", "Menengah", "Tinggi"};
    for (const auto& p : profiles) {
        QStringList levels;
        for (int l : p)
            levels << QString::number(l);
        SCOPED_TRACE(levels.join(u',').toStdString());
        const QString sql = QStringLiteral(
                                "SELECT %1 FROM (SELECT %2 AS no_identitas_nilai, %3 AS lokasi_usaha_nilai, %4 AS bidang_usaha_nilai, "
                                "%5 AS nilai_transaksi_nilai, %6 AS kegiatan_usaha_nilai, %7 AS struktur_kepemilikkan_nilai, "
                                "%8 AS informasilain_nilai) c")
                                .arg(custrules::ProfileClassSql(QStringLiteral("c"), {QStringLiteral("Rendah"), QStringLiteral("Menengah"),
                                                                                      QStringLiteral("Tinggi")}))
                                .arg(levels[0], levels[1], levels[2], levels[3], levels[4], levels[5], levels[6]);
        const custrules::ProfileAverage sheet = custrules::AverageOfProfile(p);
        const QString expected = !sheet.riskClass ? QString()
            : *sheet.riskClass == 'R'            ? QString::fromLatin1(names[0])
            : *sheet.riskClass == 'M'            ? QString::fromLatin1(names[1])
                                                 : QString::fromLatin1(names[2]);
        EXPECT_EQ(value(sql), expected) << sheet.text().toStdString();
    }
}

// Both exports read as the print: its headings over its columns, the office
// as its code and name.
void expectHeadedAsPrinted(const zsheet::SheetCells& sheet)
{
    const QStringList printed = {"Nasabah ID", "Nama Nasabah", "No Identitas", "Alamat", "Pekerjaan", "Tgl Profil", "Resiko", "Kantor"};
    QStringList headings;
    for (int c = 0; c < printed.size() + 1; ++c)
        headings << sheet.cell(3, c).toString();
    EXPECT_EQ(headings, printed + QStringList{QString()});
    EXPECT_TRUE(sheet.cell(4, 7).toString().contains(QStringLiteral(" - "))) << sheet.cell(4, 7).toString().toStdString();
}

TEST_F(AmlCustomerList, ThirdPrintAsksForValidasiAndExcelIgnoresTheLimit)
{
    exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, user_code, kd_cabang, flg_block, tgl_expired) "
                        "VALUES ('otor1', '501', 'OTORISATOR SATU', '0', '3', '001', 'N', DATE_ADD(CURDATE(), INTERVAL 1 YEAR))"));
    exec(QStringLiteral("REPLACE INTO $DB.user_otorisasi (`user`, jenis) VALUES ('otor1', 'VALIDASI')"));
    for (int i = 0; i < 2; ++i) {
        auto f = open("001", "001", "ALL");
        f->bt_cetak2->click();
        ASSERT_TRUE(f->lastRun());
        EXPECT_EQ(ids(f->lastRun()->rows), QStringList{"APU1"});
        closePreviews();
    }
    EXPECT_EQ(answers.questionsAsked(), 0);
    // "Excel" is no print: no question, no log row, the same rows.
    const QString file = QDir::temp().filePath(QStringLiteral("apuppt_excel.xlsx"));
    QFile::remove(file);
    {
        auto f = open("001", "001", "ALL");
        answers.nextQuestion(true);
        answers.nextFileName(file);
        f->btn_excel->click();
        EXPECT_EQ(printLogRows(), 2);
        EXPECT_TRUE(f->btn_excel->isEnabled());
        EXPECT_TRUE(answers.fileProposals().last().contains(QStringLiteral("Laporan Nasabah APU-PPT")));
        EXPECT_TRUE(answers.fileProposals().last().endsWith(QStringLiteral(".xlsx")));
    }
    QString error;
    const auto book = zsheet::readXlsx(file, &error);
    ASSERT_TRUE(book) << error.toStdString();
    const zsheet::SheetCells& sheet = book->sheets.first();
    EXPECT_EQ(sheet.cell(0, 0).toString(), QStringLiteral("PT BPR ZENTARA"));
    EXPECT_EQ(sheet.cell(1, 0).toString(), QStringLiteral("Laporan Daftar Nasabah APU-PPT"));
    EXPECT_EQ(sheet.cell(2, 0).toString(), QStringLiteral("Periode 01 Juni 2024 s/d 30 Juni 2024"));
    EXPECT_TRUE(workbookHas(file, QStringLiteral("APU1")));
    EXPECT_FALSE(workbookHas(file, QStringLiteral("APU2")));
    expectHeadedAsPrinted(sheet);
    EXPECT_TRUE(sheet.cell(4, 7).toString().startsWith(QStringLiteral("001 - "))) << sheet.cell(4, 7).toString().toStdString();
    {
        // The third print: refused at the question, nothing printed or logged.
        auto f = open("001", "001", "ALL");
        answers.nextQuestion(false);
        f->bt_cetak2->click();
        EXPECT_TRUE(answers.messageTexts().last().startsWith(QStringLiteral("Maaf anda sudah mencapai batas maksimal cetak dokumen 2x")));
        EXPECT_FALSE(f->lastRun());
        EXPECT_EQ(printLogRows(), 2);
        // Approved from the authoriser's workstation: printed, the approver logged.
        approveFromAnotherConnection();
        f->bt_cetak2->click();
        ASSERT_TRUE(f->lastRun());
        EXPECT_EQ(ids(f->lastRun()->rows), QStringList{"APU1"});
        closePreviews();
    }
    EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(otorisasi, ':', kode_kantor, ':', key_no) ORDER BY id) FROM $DB.log_report_cetak "
                                   "WHERE kd_menu='fr_LaporanDaftarNasabahAPUPPT'")),
              QStringLiteral("0:001:001,0:001:001,501:001:001"));
    // Another period, or another office, starts its own count.
    const int asked = answers.questionsAsked();
    auto other = open("001", "001", "ALL", QDate(2024, 5, 1));
    other->bt_cetak2->click();
    auto office = open("001", "002", "ALL");
    office->bt_cetak2->click();
    EXPECT_EQ(answers.questionsAsked(), asked);
    // An empty list exports nothing.
    answers.clear();
    auto none = open("001", "002", "Tinggi");
    answers.nextQuestion(true);
    none->btn_excel->click();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));
    EXPECT_TRUE(answers.fileProposals().isEmpty());
}

TEST_F(AmlCustomerList, PreviewExportCarriesTheWholeCaptionAndThePeriod)
{
    auto f = open("*", nullptr, "ALL");
    f->bt_cetak2->click();
    ASSERT_TRUE(f->lastPreview());
    ASSERT_TRUE(f->lastPreview()->btnExportExcel);
    const QString file = QDir::temp().filePath(QStringLiteral("apuppt_preview.xlsx"));
    QFile::remove(file);
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f->lastPreview()->btnExportExcel->click();
    ASSERT_FALSE(answers.fileProposals().isEmpty());
    EXPECT_TRUE(answers.fileProposals().last().contains(QStringLiteral("Laporan Nasabah APU-PPT")));
    EXPECT_TRUE(answers.fileProposals().last().endsWith(QStringLiteral(".xlsx"))) << answers.fileProposals().last().toStdString();
    const auto book = zsheet::readXlsx(file);
    ASSERT_TRUE(book);
    const zsheet::SheetCells& sheet = book->sheets.first();
    EXPECT_EQ(sheet.cell(0, 0).toString(), QStringLiteral("PT BPR ZENTARA"));
    EXPECT_EQ(sheet.cell(1, 0).toString(), QStringLiteral("Laporan Daftar Nasabah APU-PPT"));
    EXPECT_EQ(sheet.cell(2, 0).toString(), QStringLiteral("Periode 01 Juni 2024 s/d 30 Juni 2024"));
    for (const char* id : {"APU1", "APU2", "APU3", "APU5"})
        EXPECT_TRUE(workbookHas(file, QString::fromLatin1(id))) << id;
    expectHeadedAsPrinted(sheet);
    // The designer is offered to administrators and IT only.
    EXPECT_FALSE(f->bt_design->isHidden());
    loginAs("ao_garut2", "72", "010", "010");
    Tfr_LaporanDaftarNasabahAPUPPT teller;
    EXPECT_TRUE(teller.bt_design->isHidden());
}

TEST_F(AmlCustomerList, TheTemplatePrintsItsLongestTextsWhole)
{
    // Texts of words, as long as their columns take them.
    auto words = [](const QString& word, int length) { return word.repeated(length / word.size() + 1).left(length).trimmed(); };
    const QString longName = words(QStringLiteral("WIDYASTUTI "), 150);
    const QString longAddress = words(QStringLiteral("JL. MERDEKA RAYA "), 255);
    exec(QStringLiteral("UPDATE $DB.nasabah SET nama_nasabah = '%1', alamat = '%2', no_id = '%3' WHERE nasabah_id = 'APU1'")
             .arg(longName, longAddress, QString(50, u'9')));
    exec(QStringLiteral("REPLACE INTO $DB.css_kode_group1 (kode_group1, deskripsi_group1) VALUES ('P1', '%1')")
             .arg(words(QStringLiteral("KARYAWAN SWASTA "), 100)));
    auto f = open("001", "001", "ALL");
    f->bt_cetak2->click();
    ASSERT_TRUE(f->lastPreview()) << answers.messageTexts().join(u'\n').toStdString();
    // The page's text runs across the columns line by line, so each long
    // text is checked by its words: every one of them is printed.
    const QString text = pdfText(*f->lastPreview());
    const struct {
        QString whole;
        QString word;
    } printed[] = {{longName, QStringLiteral("WIDYASTUTI")},
                   {longAddress, QStringLiteral("MERDEKA")},
                   {words(QStringLiteral("KARYAWAN SWASTA "), 100), QStringLiteral("SWASTA")}};
    for (const auto& p : printed)
        EXPECT_EQ(text.count(p.word), p.whole.count(p.word)) << p.word.toStdString();
    EXPECT_TRUE(text.contains(QString(50, u'9')));
}

}  // namespace
