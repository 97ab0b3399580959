// Goal: the custody code tables keep what the back office types: a new
// notary gets the next code of the bank's template (per office, per month
// when the template says so, restarting past a code that is not a number,
// drawn again when another workstation took it meanwhile); an entry keeps
// the fields the register does not show, is renamed by its old code, and
// shows under its office and under every office when it has none. The
// handling kinds and vehicle types store typed text as typed (a quote, a
// LIKE wildcard), report a change that changed nothing, and the vehicle
// search matches the typed "%" and "_" as themselves.
// Method: the code rule as a table of cases; the editors opened from the
// menu, driven through their buttons, and the tables read back.
#include "collateral/MasterDataNotaris.h"
#include "collateral/rules/CustodyCodes.h"
#include "core/pickers/TemplateList.h"
#include "core/pickers/TemplateMasterData2.h"
#include "tests/collateral/CollateralFixture.h"

using namespace coltest;
namespace rules = collateral::rules;

namespace {

// One row of the code rule. `pattern` is the LIKE pattern that finds the stored codes of the same
// shape, and `code` is the one expected to follow `storedCounter`.
struct CodeCase {
    const char* name;
    const char* numberTemplate;
    const char* office;
    QDate date;
    const char* storedCounter;  // the counter of the highest stored code of the shape
    const char* pattern;
    const char* code;
};

// No state and no database: the rule is worked out from the row alone, and each row runs as a test
// of its own.
class NotaryCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(NotaryCode, FollowsTheTemplate)
{
    const CodeCase& c = GetParam();
    // The shape is fixed first from template, office and date. The same shape then serves both the
    // search pattern and the new code, so the two cannot disagree about where the counter stands.
    const rules::NotaryCodeShape shape = rules::NotaryShape(QString::fromLatin1(c.numberTemplate), QString::fromLatin1(c.office), c.date);
    EXPECT_EQ(shape.likePattern, QString::fromLatin1(c.pattern));
    EXPECT_EQ(rules::NotaryCodeAfter(shape, QString::fromLatin1(c.storedCounter)), QString::fromLatin1(c.code));
}

// In the templates, ### becomes the office, !!! the month in Roman numerals, *** the year, and the
// bracketed nines the counter with its width. "###.[999]/!!!" for office 01 in March gives the
// pattern "01.%/III" and the first code "01.001/III". An empty template acts as office, dot and
// six digits. The width is a minimum, so 999999 is followed by 1000000. An underscore in the
// office is escaped in the pattern but not in the code. Without brackets there is no counter, and
// the stored "7" is ignored.
INSTANTIATE_TEST_SUITE_P(
    Custody, NotaryCode,
    ::testing::Values(
        CodeCase{"defaultFirst", "", "01", QDate(2024, 3, 15), "", "01.%", "01.000001"},
        CodeCase{"defaultNext", "", "01", QDate(2024, 3, 15), "000001", "01.%", "01.000002"},
        CodeCase{"monthAfterCounter", "###.[999]/!!!", "01", QDate(2024, 3, 15), "", "01.%/III", "01.001/III"},
        CodeCase{"yearBeforeCounter", "***-[9999]", "01", QDate(2024, 12, 1), "0041", "2024-%", "2024-0042"},
        CodeCase{"nonDigitTailRestarts", "", "01", QDate(2024, 3, 15), "00A001", "01.%", "01.000001"},
        CodeCase{"longerNumberNotCut", "", "01", QDate(2024, 3, 15), "999999", "01.%", "01.1000000"},
        CodeCase{"wildcardsOfTheOfficeMatchThemselves", "", "0_1", QDate(2024, 3, 15), "", "0\\_1.%", "0_1.000001"},
        CodeCase{"noCounterIsTheCode", "NOT-###", "01", QDate(2024, 3, 15), "7", "NOT-01", "NOT-01"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CustodyHandling, PlannedReturnAddsTheTermInDays)
{
    // Days are added on the calendar, across month ends: January 31 plus 14 is February 14, and
    // February 20 plus 10 is March 1 because 2024 is a leap year.
    EXPECT_EQ(rules::PlannedReturn(QDate(2024, 1, 31), QStringLiteral("14")), QDate(2024, 2, 14));
    EXPECT_EQ(rules::PlannedReturn(QDate(2024, 2, 20), QStringLiteral(" 10 ")), QDate(2024, 3, 1));
    // A term that is not a number adds nothing, so the start date comes back unchanged and not an
    // invalid date.
    EXPECT_EQ(rules::PlannedReturn(QDate(2024, 1, 31), QStringLiteral("dua minggu")), QDate(2024, 1, 31));
}

// Fixture for the editors and the database side of the codes. Each test starts from empty code
// tables, so the codes and row counts below can be written as fixed values.
class CustodyCodes : public CollateralDb {
protected:
    void SetUp() override
    {
        // This override replaces the base class's SetUp, so it has to call it, and before the
        // first statement is sent.
        CollateralDb::SetUp();
        for (const char* t : {"kre_kode_notaris", "jaminan_pengurusan", "jaminan_type_kendaraan", "jaminan_merk_kendaraan"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        // A notary template left in `parameter` would change the codes the tests expect from the
        // default one. The vehicle table's row goes too, since its test reads that row at the end.
        exec(QStringLiteral("DELETE FROM $DB.parameter WHERE id LIKE '%JAMINAN_TYPE_KENDARAAN%' OR id LIKE 'KRE_%NOTARIS%'"));
        // The menu entries are opened as user off1, who gets one row per form here. REPLACE lets
        // the rows be written again for each test, as `trust` is not among the tables emptied
        // above.
        for (const char* right : {"fr_KreKodeNotaris", "fr_MasterJenisPengurusan", "fr_KreAsetTypeKendaraan"})
            exec(QStringLiteral("REPLACE INTO $DB.trust VALUES ('off1', %1)").arg(q(QString::fromLatin1(right))));
        // Vehicle types refer to a brand by `kd_merk`; the vehicle test needs HND for its stored
        // types and YMH for the one it picks.
        exec(QStringLiteral("INSERT INTO $DB.jaminan_merk_kendaraan (kd_merk, nm_merk) VALUES ('HND', 'HONDA'), ('YMH', 'YAMAHA')"));
    }

    // Fills the name, address, city and first phone number. Code and kind are left as the form set
    // them, so a caller can check the proposed code or choose another kind.
    static void fillNotary(Tfr_MasterDataNotaris& f, const QString& nama)
    {
        f.txt_nama->setText(nama);
        f.alamat->setText(QStringLiteral("JL. SUDIRMAN 1"));
        f.kota->setText(QStringLiteral("PADANG"));
        f.telp1->setText(QStringLiteral("0751123"));
    }
};

TEST_F(CustodyCodes, NotaryAddsDrawTheNextCodeOfTheOfficeAtSave)
{
    runFromMenu<Tfr_MasterDataNotaris>("Mfr_KreKodeNotaris", [&](Tfr_MasterDataNotaris& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Data Master Notaris / Biro Jasa"));
        EXPECT_FALSE(f.bt_pilih->isVisible());
        press(f, "bt_tambah");
        // The table is empty and no template is set, so office 001 gets the first code of the
        // default shape.
        EXPECT_EQ(f.txt_kode->text(), QStringLiteral("001.000001"));
        fillNotary(f, QStringLiteral("NOTARIS ANDI, SH"));
        press(f, "bt_save");
        // The log query after << runs only when the check fails, and then shows the database's
        // error beside the failed save.
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Data telah tersimpan...")))
            << value(QStringLiteral("SELECT GROUP_CONCAT(error_msg, source_bin) FROM $DB.wuxo_logbin")).toStdString();
        press(f, "bt_tambah");
        EXPECT_EQ(f.txt_kode->text(), QStringLiteral("001.000002"));
        // Another workstation stores the proposed code before this one saves;
        // a code typed over the proposal gives way too.
        exec(QStringLiteral("INSERT INTO $DB.kre_kode_notaris (kode_notaris, nama_notaris, kode_kantor) VALUES "
                            "('001.000002', 'BIRO LAIN', '001')"));
        // The code is drawn again at save: 000002 is taken by then, so the row gets 000003, and
        // "KETIK" must not turn up in the table.
        f.txt_kode->setText(QStringLiteral("KETIK"));
        fillNotary(f, QStringLiteral("BIRO JASA O'NEIL"));
        f.cb_jenis->setCurrentText(QStringLiteral("BIRO JASA"));
        press(f, "bt_save");
        // The edit panel closes only after a save that went through; the missing-field test below
        // checks that a refused one leaves it open.
        EXPECT_FALSE(f.panel_edit->isVisible());
    });
    // BIRO LAIN was inserted without a kind or an active flag, so its NOTARIS and 1 are the
    // table's defaults. The name with the apostrophe must come back exactly as typed.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(kode_notaris, '|', nama_notaris, '|', jenis, '|', kode_kantor, '|', flg_aktif) "
                                  "FROM $DB.kre_kode_notaris ORDER BY kode_notaris")),
              (QStringList{QStringLiteral("001.000001|NOTARIS ANDI, SH|NOTARIS|001|1"), QStringLiteral("001.000002|BIRO LAIN|NOTARIS|001|1"),
                           QStringLiteral("001.000003|BIRO JASA O'NEIL|BIRO JASA|001|1")}));
}

TEST_F(CustodyCodes, NotaryTemplateWithTheMonthAfterTheCounterNumbersEachMonth)
{
    // With this template the month stands after the counter, so it is part of the shape and every
    // month counts on its own.
    setParam(QStringLiteral("KRE_TEMPLATE_NOTARIS_ID"), QStringLiteral("###.[999]/!!!"));
    exec(QStringLiteral("INSERT INTO $DB.kre_kode_notaris (kode_notaris, nama_notaris, kode_kantor) VALUES "
                        "('001.007/II', 'FEBRUARI', '001'), ('001.002/III', 'MARET', '001'), ('010.009/III', 'CABANG', '010')"));
    // March for office 001 searches "001.%/III" and finds only 002, so 003 follows. The higher 007
    // belongs to February and the 009 to office 010; counting either would give 008 or 010.
    EXPECT_EQ(collateral::NextNotaryCode(QStringLiteral("001"), QDate(2024, 3, 15)), QStringLiteral("001.003/III"));
    // No April code is stored, so the counter starts again at 001, as it does below for an office
    // without any code.
    EXPECT_EQ(collateral::NextNotaryCode(QStringLiteral("001"), QDate(2024, 4, 1)), QStringLiteral("001.001/IV"));
    EXPECT_EQ(collateral::NextNotaryCode(QStringLiteral("002"), QDate(2024, 3, 15)), QStringLiteral("002.001/III"));
}

TEST_F(CustodyCodes, NotaryEditRenamesByTheOldCodeAndKeepsTheMobileNumber)
{
    // Each row stands for one case: a blank kind with a mobile number, a blank office, an inactive
    // entry, and an entry of another office.
    exec(QStringLiteral("INSERT INTO $DB.kre_kode_notaris (kode_notaris, nama_notaris, kode_kantor, jenis, alamat_notaris, "
                        "telpon_notaris, hp_notaris, flg_aktif) VALUES ('001.000005', 'NOTARIS LAMA', '001', '', 'JL. A', '0751', "
                        "'08123', 1), ('001.000009', 'SEMUA KANTOR', '', 'BIRO JASA', 'JL. B', '0752', '', 1), "
                        "('001.000010', 'TIDAK AKTIF', '001', 'NOTARIS', 'JL. C', '0753', '', 0), "
                        "('010.000001', 'CABANG LAIN', '010', 'NOTARIS', 'JL. D', '0754', '', 1)"));
    runFromMenu<Tfr_MasterDataNotaris>("Mfr_KreKodeNotaris", [&](Tfr_MasterDataNotaris& f) {
        // Reads the codes from the form's query each time it is called, so the same helper serves
        // before and after the filter changes.
        auto listed = [&f] {
            QStringList out;
            for (int r = 0; r < f.MyQMasterData.rowCount(); ++r)
                out << f.MyQMasterData.value(r, 0).toString();
            return out;
        };
        // Office 001 sees its own active entry and the one without an office. The inactive entry
        // and office 010's are left out.
        EXPECT_EQ(listed(), (QStringList{QStringLiteral("001.000005"), QStringLiteral("001.000009")}));
        f.chk_filter_aktif->click();
        // The click adds the inactive entry only; 010.000001 stays hidden, as this filter does not
        // widen the offices.
        EXPECT_EQ(listed(), (QStringList{QStringLiteral("001.000005"), QStringLiteral("001.000009"), QStringLiteral("001.000010")}));
        f.DbGrid1->setCurrentRow(0);
        press(f, "bt_edit");
        EXPECT_EQ(f.cb_jenis->currentText(), QStringLiteral("NOTARIS"));  // blank kind opens as a notary
        // Tag is still 0 although the blank kind was shown as NOTARIS: filling the form must not
        // count as a change, or the close below would ask a question.
        EXPECT_EQ(f.Tag(), 0);
        press(f, "bt_close");  // nothing changed: no question
        EXPECT_EQ(answers.questionsAsked(), 0);
        press(f, "bt_edit");
        // On an edit the typed code is kept, unlike on an add, where the save draws its own.
        f.txt_kode->setText(QStringLiteral("001.000050"));
        f.txt_nama->setText(QStringLiteral("NOTARIS BARU"));
        press(f, "bt_save");
    });
    // The mobile number was never shown or typed, so it survives only if the save leaves that
    // column alone. The blank kind is now stored as NOTARIS.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(nama_notaris, '|', jenis, '|', hp_notaris) FROM $DB.kre_kode_notaris "
                                   "WHERE kode_notaris='001.000050'")),
              QStringLiteral("NOTARIS BARU|NOTARIS|08123"));
    // The old code must be gone: the save renames the row and does not add a second one.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kre_kode_notaris WHERE kode_notaris='001.000005'")), QStringLiteral("0"));
}

TEST_F(CustodyCodes, NotaryWithAMissingRequiredFieldIsNotSaved)
{
    runFromMenu<Tfr_MasterDataNotaris>("Mfr_KreKodeNotaris", [&](Tfr_MasterDataNotaris& f) {
        press(f, "bt_tambah");
        fillNotary(f, QStringLiteral("NOTARIS TANPA TELEPON"));
        // Everything but the first phone number is filled, so that field alone can cause the
        // refusal.
        f.telp1->clear();
        press(f, "bt_save");
        EXPECT_TRUE(f.panel_edit->isVisible());
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("No Telp 1")));
        // The answer has to be queued before the press, because the question comes up while the
        // close is running.
        answers.nextQuestion(true);  // "Batalkan pengisian atau perubahan data ?"
        press(f, "bt_close");
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kre_kode_notaris")), QStringLiteral("0"));
}

TEST_F(CustodyCodes, HandlingKindsAreKeptWithTheirTerm)
{
    // This shared list form holds the handling kind in `txt_nama` and its term in days in
    // `txt_kode`.
    runFromMenu<Tfr_templateList>("Mfr_MasterJenisPengurusan", [&](Tfr_templateList& f) {
        EXPECT_FALSE(f.bt_pilih->isVisible());
        press(f, "bt_tambah");
        // Saving with an empty name is refused and the entry stays open, so the fields are filled
        // next without pressing "bt_tambah" again.
        press(f, "bt_save");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Jenis Pengurusan tidak boleh kosong !!")));
        f.txt_nama->setText(QStringLiteral("BALIK NAMA 'BPKB'"));
        f.txt_kode->setText(QStringLiteral("14"));
        press(f, "bt_save");
        press(f, "bt_tambah");
        f.txt_nama->setText(QStringLiteral("ROYA"));
        f.txt_kode->setText(QStringLiteral("30"));
        f.chk_aktif->setChecked(false);
        press(f, "bt_save");
        // ASSERT leaves only this lambda when it fails; the table check after `runFromMenu` still
        // runs.
        ASSERT_EQ(f.MyQMasterData.rowCount(), 1);  // the inactive one is not listed
        press(f, "bt_edit");
        // The term shows which row was opened: 14 belongs to BALIK NAMA, 30 to the hidden ROYA.
        EXPECT_EQ(f.txt_kode->text(), QStringLiteral("14"));
        f.txt_kode->setText(QStringLiteral("21"));
        press(f, "bt_save");
        f.chk_filter_aktif->click();
        EXPECT_EQ(f.MyQMasterData.rowCount(), 2);
        EXPECT_EQ(f.Tag(), 0);
    });
    // Ordering by id gives the order of entry. BALIK NAMA still comes first with its new term 21,
    // so the edit changed the row in place.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(jenis_pengurusan, '|', jangka_waktu, '|', flg_aktif) FROM $DB.jaminan_pengurusan "
                                  "ORDER BY id")),
              (QStringList{QStringLiteral("BALIK NAMA 'BPKB'|21|1"), QStringLiteral("ROYA|30|0")}));
}

TEST_F(CustodyCodes, VehicleTypesBelongToABrandAndSearchTheTypedTextAsItIs)
{
    // AB1 is there for the search below: read as a LIKE pattern, "A_1" would match it as well.
    exec(QStringLiteral("INSERT INTO $DB.jaminan_type_kendaraan (kd_type, nm_type, kd_merk, flg_aktif) VALUES "
                        "('AB1', 'BEAT', 'HND', 1), ('OLD', 'GRAND', 'HND', 0)"));
    runFromMenu<Tfr_TemplateMasterData2>("Mfr_MasterTypeKendaraan", [&](Tfr_TemplateMasterData2& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Data Master Type Kendaraan"));
        // Only BEAT is listed, since GRAND is inactive; its brand name comes from the brand table
        // through HND.
        ASSERT_EQ(f.MyQMasterData.rowCount(), 1);
        EXPECT_EQ(f.MyQMasterData.text(QStringLiteral("nama2")), QStringLiteral("HONDA"));

        press(f, "bt_tambah");
        // QLineEdit cuts a set text to this length, so the codes used here are exactly three
        // characters long.
        EXPECT_EQ(f.txt_kode->maxLength(), 3);
        f.txt_kode->setText(QStringLiteral("A_1"));
        f.txt_nama->setText(QStringLiteral("MIO 'SPORTY'"));
        press(f, "bt_save");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Kode Nama Merk tidak boleh kosong !!")));
        // Queued before "bt_search_master" is pressed, as the picker opens inside that press.
        answers.nextModal([](QDialog& d) {
            auto& picker = static_cast<Tfr_TemplateMasterData&>(d);
            d.show();
            // The row is found by its code and not by position, so the picker's sort order does
            // not matter.
            for (int r = 0; r < picker.MyQMasterData.rowCount(); ++r)
                if (picker.MyQMasterData.value(r, 0).toString() == u"YMH")
                    picker.DbGrid1->setCurrentRow(r);
            picker.bt_pilih->click();
            return int(QDialog::Accepted);
        });
        press(f, "bt_search_master");
        EXPECT_EQ(f.txt_nama2->text(), QStringLiteral("YAMAHA"));
        press(f, "bt_save");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Data telah tersimpan 1 record...")));

        // "A_1" is found alone, inactive "OLD" is found too: a search
        // looks at every type.
        f.txt_search->setText(QStringLiteral("A_1"));
        // One row proves the underscore was taken literally; as a wildcard it would have brought
        // AB1 too, making two.
        ASSERT_EQ(f.MyQMasterData.rowCount(), 1);
        EXPECT_EQ(f.MyQMasterData.text(QStringLiteral("kode")), QStringLiteral("A_1"));
        f.txt_search->setText(QStringLiteral("GRAND"));
        ASSERT_EQ(f.MyQMasterData.rowCount(), 1);

        // A change that changes nothing is reported as such; a new code
        // renames the type found by its old one.
        f.txt_search->setText(QStringLiteral("A_1"));
        press(f, "bt_edit");
        // The brand's code came back from the picker along with its name, and it is the code that
        // the table stores.
        EXPECT_EQ(f.txt_kode2->text(), QStringLiteral("YMH"));
        press(f, "bt_save");
        EXPECT_TRUE(answers.anyMessageContains(
            QStringLiteral("Maaf, Data Gagal terupdate, kemungkinan karena tidak ada perubahan data...!")));
        // The edit is opened again after the save that changed nothing, this time to change the
        // code alone.
        press(f, "bt_edit");
        f.txt_kode->setText(QStringLiteral("MI1"));
        press(f, "bt_save");
        EXPECT_EQ(f.Tag(), 0);
    });
    // A_1 is gone and MI1 carries its name and brand, so the rename kept the row. The other two
    // types are untouched.
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(kd_type, '|', nm_type, '|', kd_merk, '|', flg_aktif) FROM $DB.jaminan_type_kendaraan "
                                  "ORDER BY kd_type")),
              (QStringList{QStringLiteral("AB1|BEAT|HND|1"), QStringLiteral("MI1|MIO 'SPORTY'|YMH|1"), QStringLiteral("OLD|GRAND|HND|0")}));
    // SetUp deleted this row, so its presence shows that the editor's run wrote it again.
    EXPECT_EQ(value(QStringLiteral("SELECT `value` FROM $DB.parameter WHERE id=UPPER(CONCAT('$DB', '.`jaminan_type_kendaraan` tk'))")),
              QStringLiteral("3"));
}

}  // namespace
