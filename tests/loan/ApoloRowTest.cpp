// Goal: the loan entry's APOLO page holds each code to its table and its
// condition (a guarantor group is no debtor group: "880"), a usage code
// carries over to the SLIK usage and a usage "10" brings the repayment
// source "22", the sectors follow the usage, the customer's relation to the
// bank is "20", "11" or "12", and a saved loan carries its form 0600 row,
// which a change loads and writes back unchanged.
// Method: the rules as tables; the loan-entry model as the form drives it.
#include "loan/rules/ApoloRules.h"
#include "tests/loan/LoanMasterFixture.h"

namespace apolorow {

using loanmaster::LoanMaster;
using loanmaster::S;
using namespace loan::rules;

// These rules are called as plain functions on literal inputs, so the test uses no fixture and no
// loan model.
TEST(ApoloRules, RelationAndSectorsByUsage)
{
    struct Relation {
        const char* hub;
        int matches;
        const char* code;
    };
    // The flag is decided before the count: "N" gives "20" even with 3 matches. Otherwise the
    // count chooses, 1 giving "11" and 0 giving "12", and an empty flag with no match gives "12"
    // rather than the "20" of "N".
    for (const Relation& r : {Relation{"N", 3, "20"}, Relation{"Y", 1, "11"}, Relation{"Y", 0, "12"}, Relation{"", 0, "12"}})
        EXPECT_EQ(ApoloBankRelation(QString::fromLatin1(r.hub), r.matches), QString::fromLatin1(r.code)) << r.hub << r.matches;
    struct Sector {
        const char* usage;
        bool picker;
        const char* condition;
    };
    // The result is SQL text compared character by character, so spacing and quotes count. Only a
    // recognised usage is placed in the condition: the last row's text, with its own quotes,
    // yields the same fixed IS NULL condition as "20".
    for (const Sector& c : {Sector{"39", true, "sandi_jenis_penggunaan='39'"}, Sector{"31", false, "sandi_jenis_penggunaan='31'"},
                            Sector{"10", true, "sandi NOT BETWEEN '001110' AND '009000'"},
                            Sector{"20", false, "sandi_jenis_penggunaan IS NULL"},
                            Sector{"99' OR '1'='1", true, "sandi_jenis_penggunaan IS NULL"}})
        EXPECT_EQ(ApoloSectorCondition(QString::fromLatin1(c.usage), c.picker), QString::fromLatin1(c.condition)) << c.usage;
    // Adding or removing a column of the row changes this count, so the two must be edited
    // together.
    EXPECT_EQ(ApoloRowColumns().size(), 57);
}

class ApoloRow : public LoanMaster {
protected:
    void SetUp() override
    {
        LoanMaster::SetUp();
        exec(S("DELETE FROM %1.apolo_f0600_kredit"));
        // The reference tables live in the DbApolo database, so this helper fills %1 with that
        // name. REPLACE overwrites a row with the same key, which lets the set-up run before each
        // test.
        auto apolo = [&](const QString& sql) { exec(sql.arg(DbApolo)); };
        // "880" does exist in the table, so its refusal as a debtor code comes from the condition
        // and not from a missing row.
        apolo(QStringLiteral("REPLACE INTO %1.apolo_ref_gol_pihak_lawan (sandi, gol_pihak_lawan) VALUES ('880', 'PENJAMIN'), "
                             "('874', 'PERORANGAN')"));
        apolo(QStringLiteral("REPLACE INTO %1.apolo_ref_jenis_penggunaan (sandi, jenis_penggunaan) VALUES ('10', 'MODAL KERJA'), "
                             "('39', 'KONSUMSI LAINNYA')"));
        apolo(QStringLiteral("REPLACE INTO %1.apolo_ref_sumber_dana_pelunasan (sandi, sumber_dana_pelunasan) VALUES "
                             "('22', 'USAHA')"));
        // One sector has no usage (NULL) and the other belongs to "39"; the tests need both to
        // tell an accepted sector from a refused one.
        apolo(QStringLiteral("REPLACE INTO %1.apolo_ref_sektor_ekonomi (sandi, sektor_ekonomi, sandi_jenis_penggunaan) VALUES "
                             "('004110', 'PERTANIAN', NULL), ('009900', 'RUMAH TANGGA', '39')"));
        exec(S("REPLACE INTO %1.slik_ref_jenis_penggunaan (nomor, kode, nama, flg_aktif) VALUES (1, '1', 'MODAL KERJA', 1), "
               "(3, '3', 'KONSUMSI', 1)"));
    }
    void TearDown() override
    {
        // The pointer is still null if a test ends before making its loan. The work tables go
        // first, before the base fixture is torn down.
        if (model)
            model->DropWorkTables();
        LoanMaster::TearDown();
    }
    std::unique_ptr<loan::LoanEntry> model;
};

TEST_F(ApoloRow, CodesFollowTheirConditionsAndTheUsageLinks)
{
    model = newLoan();
    fill(*model);
    // Messages from filling the loan are dropped, so the exact list compared below holds only what
    // the code check says.
    answers->clear();
    model->setText(QStringLiteral("sandi_jenis_debitur"), QStringLiteral("880"));
    EXPECT_FALSE(model->ApoloCodeExit(QStringLiteral("sandi_jenis_debitur")));
    EXPECT_EQ(answers->messageTexts(), QStringList{"Sandi Jenis Debitur tersebut tidak ada"});
    model->setText(QStringLiteral("sandi_golongan_penjamin"), QStringLiteral("880"));
    EXPECT_TRUE(model->ApoloCodeExit(QStringLiteral("sandi_golongan_penjamin")));
    EXPECT_EQ(model->text(QStringLiteral("nm_sandi_golongan_penjamin")), QStringLiteral("PENJAMIN"));

    // Typed "10": the SLIK usage "1", the repayment source "22"; the sector stays.
    model->setText(QStringLiteral("sandi_sektor_ekonomi_apolo"), QStringLiteral("004110"));
    model->setText(QStringLiteral("sandi_jenis_penggunaan_apolo"), QStringLiteral("10"));
    EXPECT_TRUE(model->ApoloCodeExit(QStringLiteral("sandi_jenis_penggunaan_apolo")));
    EXPECT_EQ(model->text(QStringLiteral("slik_jenis_penggunaan")), QStringLiteral("1"));
    EXPECT_EQ(model->text(QStringLiteral("sandi_sumber_dana_pelunasan")), QStringLiteral("22"));
    EXPECT_EQ(model->text(QStringLiteral("nm_sandi_sumber_dana_pelunasan")), QStringLiteral("USAHA"));
    EXPECT_EQ(model->text(QStringLiteral("sandi_sektor_ekonomi_apolo")), QStringLiteral("004110"));
    // The condition built for "10" with the picker flag set would leave this sector out, as
    // '004110' lies between '001110' and '009000'; leaving the field with the typed code still
    // accepts it.
    EXPECT_TRUE(model->ApoloCodeExit(QStringLiteral("sandi_sektor_ekonomi_apolo")));  // a sector of no usage
    // Picked "39": the sector is cleared; a sector of another usage is refused.
    model->apoloPicked(QStringLiteral("sandi_jenis_penggunaan_apolo"), QStringLiteral("39"), QStringLiteral("KONSUMSI LAINNYA"));
    EXPECT_EQ(model->text(QStringLiteral("slik_jenis_penggunaan")), QStringLiteral("3"));
    EXPECT_EQ(model->text(QStringLiteral("sandi_sektor_ekonomi_apolo")), QString());
    answers->clear();
    // The sector's usage is NULL, which does not equal '39', so the pick is refused and the field
    // stays empty.
    model->apoloPicked(QStringLiteral("sandi_sektor_ekonomi_apolo"), QStringLiteral("004110"), QStringLiteral("PERTANIAN"));
    EXPECT_EQ(answers->messageTexts(), QStringList{"Sandi tersebut tidak masuk dalam kriteria...!"});
    EXPECT_EQ(model->text(QStringLiteral("sandi_sektor_ekonomi_apolo")), QString());
    // '009900' carries usage '39', so it is accepted and the same code is copied to the SLIK
    // sector.
    model->apoloPicked(QStringLiteral("sandi_sektor_ekonomi_apolo"), QStringLiteral("009900"), QStringLiteral("RUMAH TANGGA"));
    EXPECT_EQ(model->text(QStringLiteral("slik_sektor_ekonomi")), QStringLiteral("009900"));
}

TEST_F(ApoloRow, ASavedLoanCarriesItsRow)
{
    model = newLoan();
    fill(*model);
    model->setText(QStringLiteral("sandi_golongan_penjamin"), QStringLiteral("880"));
    model->setAmount(QStringLiteral("bagian_dijamin"), Amount::fromText(u"2500000"));
    model->setText(QStringLiteral("sandi_lpbbti"), QStringLiteral("L01"));
    model->bt_saveClick();
    // A save that did not reach Tag 2 stops the test here and prints the messages, since the row
    // query below would have nothing to find.
    ASSERT_EQ(model->Tag, 2) << answers->messageTexts().join(QStringLiteral(" | ")).toStdString();
    const QString account = model->text(QStringLiteral("no_rekening"));
    // CONCAT_WS skips NULLs, so a column left NULL would shorten the text and fail the comparison.
    // The default date 1900-01-01 is expected because the test sets no tgl_mulai_macet, and
    // 2500000 comes back with two decimals.
    EXPECT_EQ(value(S("SELECT CONCAT_WS('|', nasabah_id, no_identitas, jenis, golongan_penjamin, bagian_dijamin, sandi_lpbbti, "
                      "tgl_mulai_macet, hubungan_bank) FROM %1.apolo_f0600_kredit WHERE no_rekening=")
                    + QuotedStr(account)),
              QStringLiteral("LN1|3277011204850001|03|880|2500000.00|L01|1900-01-01|20"));
}

}  // namespace apolorow
