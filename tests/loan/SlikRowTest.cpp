// Goal: a loan's credit-bureau row carries the figures the regulator reads:
// quality classes on the SLIK scale where the editor writes them, arrears
// never negative in days (nor in amounts where the editor writes them), no
// answer read as 0, null restructuring dates and method when no method is
// given, a null condition date for condition "00", and a row rewritten
// keeps the operation of its first insert. On the loan entry's SLIK page a
// code missing from its table is refused by name, a usage picked there
// carries over to the APOLO usage ("3" gives "39") and clears the APOLO
// sector, the macet entry opens the cause of macet, and a new loan's save
// writes its row. Method: the rules as tables; the statement run on the
// test server; the loan-entry model as the form drives it.
#include "loan/rules/SlikRules.h"
#include "tests/loan/LoanMasterFixture.h"

namespace slikrow {

using loanmaster::LoanMaster;
using loanmaster::S;
using namespace loan::rules;

TEST(SlikRules, ClassesUsageLinksAndFigures)
{
    for (const auto& [in, out] : {std::pair{"", "1"}, std::pair{"1", "1"}, std::pair{"2", "3"}, std::pair{"3", "4"},
                                  std::pair{"4", "5"}, std::pair{"5", "5"}})
        EXPECT_EQ(SlikClassOnScale(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    for (const auto& [in, out] : {std::pair{"1", "10"}, std::pair{"2", "20"}, std::pair{"3", "39"}})
        EXPECT_EQ(ApoloUsageOfSlik(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
    EXPECT_EQ(SlikUsageOfApolo(QStringLiteral("39")), QStringLiteral("3"));
    EXPECT_EQ(SlikUsageOfApolo(QStringLiteral("10")), QStringLiteral("1"));
    EXPECT_TRUE(SlikEntryIsMacet(QStringLiteral("4")));
    EXPECT_FALSE(SlikEntryIsMacet(QStringLiteral("5")));

    struct Case {
        const char* name;
        SlikRawFigures raw;
        bool editor;
        const char* kolek;
        const char* pokok;
        int hari;
    };
    const Case cases[] = {
        {"noAnswerIsZeroAndClassOne", {}, false, "1", "0.00", 0},
        {"saveWritesClassAndArrearsAsAnswered", {"", "", "", "", "4", "-500.00", "", "-3", ""}, false, "4", "-500.00", 0},
        {"editorWritesSlikScaleAndNoNegativeArrears", {"", "", "", "", "4", "-500.00", "", "12", "2"}, true, "5", "0.00", 12},
        {"editorClassTwoIsThree", {"1", "", "", "", "2", "750.50", "", "0", ""}, true, "3", "750.50", 0},
    };
    for (const Case& c : cases) {
        const SlikFigures f = SlikFiguresOf(c.raw, c.editor);
        EXPECT_EQ(f.kolek, QString::fromLatin1(c.kolek)) << c.name;
        EXPECT_EQ(f.tunggakan_pokok.toSql(2), QString::fromLatin1(c.pokok)) << c.name;
        EXPECT_EQ(f.hari, c.hari) << c.name;
    }
    EXPECT_EQ(SlikFiguresOf({"2"}, false).perpanjangan, QStringLiteral("2"));
    EXPECT_EQ(SlikFiguresOf({}, false).perpanjangan, QStringLiteral("0"));
}

class SlikRow : public LoanMaster {
protected:
    void SetUp() override
    {
        LoanMaster::SetUp();
        exec(S("DELETE FROM %1.slik_kredit"));
    }
    void TearDown() override
    {
        if (model)
            model->DropWorkTables();
        LoanMaster::TearDown();
    }
    std::unique_ptr<loan::LoanEntry> model;
};

TEST_F(SlikRow, NullsFollowTheMethodAndConditionAndTheFirstOperationStays)
{
    SlikRowInput r;
    r.no_rekening = QStringLiteral("S-1");
    r.cif = QStringLiteral("LN1");
    r.kode_kondisi = QStringLiteral("00");
    r.tanggal_kondisi = QDate(2026, 3, 1);
    r.tanggal_restrukturisasi_awal = QDate(2026, 1, 1);  // no method: not written
    r.plafon = Amount::fromText(u"12000000");
    r.nilai_proyek = r.plafon;
    r.kode_valuta = QStringLiteral("IDR");
    SlikFigures f;
    auto quote = [](const QString& t) { return QuotedStr(t); };
    exec(SlikRowStatement(DbName, r, f, quote));
    EXPECT_EQ(value(S("SELECT CONCAT_WS('|', IFNULL(tanggal_restrukturisasi_awal, 'null'), IFNULL(kode_cara_restrukturisasi_awal, "
                      "'null'), IFNULL(tanggal_kondisi, 'null'), plafon, operasi_data) FROM %1.slik_kredit WHERE no_rekening='S-1'")),
              QStringLiteral("null|null|null|12000000.00|C"));
    // A row rewritten later: every figure follows, the operation stays.
    exec(S("UPDATE %1.slik_kredit SET operasi_data='U' WHERE no_rekening='S-1'"));
    r.kode_cara_restrukturisasi = QStringLiteral("01");
    r.tanggal_restrukturisasi_akhir = QDate(2026, 2, 1);
    r.kode_kondisi = QStringLiteral("02");
    f.kolek = QStringLiteral("3");
    exec(SlikRowStatement(DbName, r, f, quote));
    EXPECT_EQ(value(S("SELECT CONCAT_WS('|', tanggal_restrukturisasi_awal, tanggal_restrukturisasi_akhir, "
                      "kode_cara_restrukturisasi_awal, tanggal_kondisi, kode_kolektibilitas, operasi_data) FROM %1.slik_kredit "
                      "WHERE no_rekening='S-1'")),
              QStringLiteral("2026-01-01|2026-02-01|01|2026-03-01|3|U"));
}

TEST_F(SlikRow, ThePageChecksItsCodesAndANewLoanCarriesItsRow)
{
    exec(S("REPLACE INTO %1.slik_ref_jenis_penggunaan (nomor, kode, nama, flg_aktif) VALUES (1, '1', 'MODAL KERJA', 1), "
           "(3, '3', 'KONSUMSI', 1)"));
    model = newLoan();
    fill(*model);
    answers->clear();
    model->setText(QStringLiteral("slik_jenis_penggunaan"), QStringLiteral("7"));
    EXPECT_FALSE(model->SlikCodeExit(QStringLiteral("slik_jenis_penggunaan")));
    EXPECT_EQ(answers->messageTexts(), QStringList{"Kode Jenis Penggunaan tersebut tidak ada"});
    // Typed, the usage changes nothing on the APOLO page; picked, it does.
    model->setText(QStringLiteral("sandi_jenis_penggunaan_apolo"), QStringLiteral("10"));
    model->setText(QStringLiteral("sandi_sektor_ekonomi_apolo"), QStringLiteral("880"));
    model->setText(QStringLiteral("slik_jenis_penggunaan"), QStringLiteral("3"));
    EXPECT_TRUE(model->SlikCodeExit(QStringLiteral("slik_jenis_penggunaan")));
    EXPECT_EQ(model->text(QStringLiteral("slik_nm_jenis_penggunaan")), QStringLiteral("KONSUMSI"));
    EXPECT_EQ(model->text(QStringLiteral("sandi_jenis_penggunaan_apolo")), QStringLiteral("10"));
    model->slikPicked(QStringLiteral("slik_jenis_penggunaan"), QStringLiteral("3"), QStringLiteral("KONSUMSI"));
    EXPECT_EQ(model->text(QStringLiteral("sandi_jenis_penggunaan_apolo")), QStringLiteral("39"));
    EXPECT_EQ(model->text(QStringLiteral("sandi_sektor_ekonomi_apolo")), QString());

    // The macet entry "4" opens the cause of macet; any other closes and
    // clears it.
    model->setIndex(QStringLiteral("cb_slik_kolektiblitas"), 3);
    model->cb_slik_kolektiblitasExit();
    EXPECT_EQ(model->field(QStringLiteral("slik_kode_sebab_macet")).tag, 1);
    EXPECT_TRUE(model->field(QStringLiteral("slik_tgl_macet")).visible);
    model->setText(QStringLiteral("slik_kode_sebab_macet"), QStringLiteral("01"));
    model->setIndex(QStringLiteral("cb_slik_kolektiblitas"), 4);
    model->cb_slik_kolektiblitasExit();
    EXPECT_EQ(model->field(QStringLiteral("slik_kode_sebab_macet")).tag, 0);
    EXPECT_EQ(model->text(QStringLiteral("slik_kode_sebab_macet")), QString());
    EXPECT_FALSE(model->field(QStringLiteral("slik_tgl_macet")).visible);
    model->setIndex(QStringLiteral("cb_slik_kolektiblitas"), 0);
    model->cb_slik_kolektiblitasExit();
    // A restructuring frequency above 0 requires the method.
    model->setText(QStringLiteral("slik_frek_restrukturisasi"), QStringLiteral("1"));
    EXPECT_EQ(model->field(QStringLiteral("slik_kode_cara_restrukturisasi")).tag, 1);
    model->setText(QStringLiteral("slik_frek_restrukturisasi"), QStringLiteral("0"));
    EXPECT_EQ(model->field(QStringLiteral("slik_kode_cara_restrukturisasi")).tag, 0);

    model->setText(QStringLiteral("slik_sumber_dana"), QStringLiteral("600001"));
    // The usage chosen last cleared the APOLO sector: the loan is not saved
    // without it, nor without a SLIK code the report needs, and the message
    // names each one missing.
    const QString usage = model->text(QStringLiteral("slik_orientasi_penggunaan"));
    model->setText(QStringLiteral("slik_orientasi_penggunaan"), QString());
    const QString loansBefore = value(S("SELECT COUNT(*) FROM %1.kredit"));
    answers->clear();
    model->bt_saveClick();
    EXPECT_EQ(model->Tag, 1);
    EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("Kode Orientasi Penggunaan masih kosong !\r\n")))
        << answers->messageTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("Sandi Sektor Ekonomi masih kosong !")));
    EXPECT_EQ(value(S("SELECT COUNT(*) FROM %1.kredit")), loansBefore);
    model->setText(QStringLiteral("slik_orientasi_penggunaan"), usage);
    model->setText(QStringLiteral("sandi_sektor_ekonomi_apolo"), QStringLiteral("009000"));
    model->bt_saveClick();
    ASSERT_EQ(model->Tag, 2) << answers->messageTexts().join(QStringLiteral(" | ")).toStdString();
    const QString account = model->text(QStringLiteral("no_rekening"));
    // The amount and rate typed on the form, no extension, class 1.
    EXPECT_EQ(value(S("SELECT CONCAT_WS('|', cif, kode_jenis_penggunaan, plafon_awal, plafon, ROUND(prosentase_suku_bunga), "
                      "baru_perpanjangan, kode_kolektibilitas, sumber_dana, operasi_data) FROM %1.slik_kredit WHERE no_rekening=")
                    + QuotedStr(account)),
              QStringLiteral("LN1|3|12000000.00|12000000.00|12|0|1|600001|C"));
}


// A rescheduled loan is reported with its restructuring: the method, the
// frequency, the APOLO status and the SLIK remark are then required.
TEST_F(SlikRow, ARescheduleRequiresItsRestructuringFields)
{
    model = newLoan();
    fill(*model);
    model->setIndex(QStringLiteral("cb_status_kredit"), 2);
    model->cb_status_kreditChange();
    for (const char* n : {"slik_kode_cara_restrukturisasi", "slik_frek_restrukturisasi", "sandi_status_restrukturisasi",
                          "slik_keterangan"})
        EXPECT_EQ(model->field(QString::fromLatin1(n)).tag, 1) << n;
    EXPECT_EQ(model->text(QStringLiteral("sandi_status_restrukturisasi")), QStringLiteral("20"));
    answers->clear();
    model->bt_saveClick();
    EXPECT_NE(model->Tag, 2);
    EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("Keterangan SLIK masih kosong !")))
        << answers->messageTexts().join(QStringLiteral(" | ")).toStdString();
    // A repeat order instead: the restructuring fields are optional again.
    model->setIndex(QStringLiteral("cb_status_kredit"), 1);
    model->cb_status_kreditChange();
    EXPECT_EQ(model->field(QStringLiteral("slik_kode_cara_restrukturisasi")).tag, 0);
    EXPECT_EQ(model->field(QStringLiteral("sandi_status_restrukturisasi")).tag, 0);
}

}  // namespace slikrow
