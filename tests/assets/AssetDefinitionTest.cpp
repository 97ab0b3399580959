// Goal: accounting keeps the GL integration definitions of the fixed
// assets: a new definition with its eight accounts (typed and checked
// against the chart, or picked), a code that exists warned about and then
// overwritten as the dialog says, a correction, the search bound with its
// wildcards standing for themselves, and the delete of a definition that an
// asset carries refused.
// Method: the list opened from the menu, the entry dialog filled field by
// field, the rows read back.

#include "assets/DefinisiIntegrasiINV.h"
#include "assets/EntryDefinisiIntegrasiINV.h"
#include "tests/assets/AssetFixture.h"

using namespace assettest;

namespace {

// Works the program's modal dialogs through callbacks queued in `answers`. A callback has to be
// queued before the command or click that opens its dialog. It shows the dialog itself, works it,
// and returns the dialog code with which the modal call ends.
class AssetDefinitions : public AssetDb {
protected:
    void withList(const std::function<void(Tfr_DefinisiIntegrasiINV&)>& steps)
    {
        // Set inside the callback, so a menu command that ends without opening the list fails here
        // with the messages it gave, instead of passing because none of the checks in `steps` ran.
        bool opened = false;
        answers.nextModal([&](QDialog& d) {
            opened = true;
            d.show();
            // The cast is unchecked: the dialog that opens next has to be the list.
            steps(static_cast<Tfr_DefinisiIntegrasiINV&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_DefinisiIntegrasiINV"));
        EXPECT_TRUE(opened) << answers.messageTexts().join(u'|').toStdString();
    }

    void withDialog(Tfr_DefinisiIntegrasiINV& list, const char* button,
                    const std::function<int(Tfr_EntryDefinisiIntegrasiINV&)>& steps)
    {
        // Queued ahead of the click, because the click itself opens the dialog. Callers return
        // d.result(), so the list sees the dialog as saved or given up just as the dialog left it.
        answers.nextModal([&](QDialog& dlg) {
            dlg.show();
            return steps(static_cast<Tfr_EntryDefinisiIntegrasiINV&>(dlg));
        });
        press(list, button);
    }

    static QString definition(const char* code)
    {
        // CONCAT_WS leaves out a NULL together with its separator but keeps an empty string. The
        // ten columns give nine bars only if none is NULL, so the expected texts also show that a
        // blank account is stored as '' and not as NULL.
        return value(QStringLiteral("SELECT CONCAT_WS('|', deskripsi_integrasi, kode_perk_kas, kode_perk_perolehan, "
                                    "kode_perk_akum_penyusutan, kode_perk_biaya_penyusutan, kode_perk_pend_penjualan, "
                                    "kode_perk_rugi_penjualan, kode_perk_pendapatan_inv, kode_perk_kerugian_inv, flg_aktif) "
                                    "FROM $DB.inv_kode_integrasi WHERE kode_integrasi = %1")
                         .arg(QuotedStr(QString::fromLatin1(code))));
    }

    static QStringList codes(Tfr_DefinisiIntegrasiINV& list)
    {
        QStringList out;
        // Column 0 is the code, read in the order of the query, so the comparisons check the
        // sorting of the list as well as its content.
        for (int r = 0; r < list.MyQDefinisiIntegrasi.rowCount(); ++r)
            out << list.MyQDefinisiIntegrasi.value(r, 0).toString();
        return out;
    }
};

TEST_F(AssetDefinitions, ANewDefinitionWithItsEightAccounts)
{
    withList([&](Tfr_DefinisiIntegrasiINV& list) {
        EXPECT_EQ(list.windowTitle(), "Definisi Integrasi Inventaris");
        // The two definitions that the fixture's SetUp writes.
        EXPECT_EQ(codes(list), (QStringList{"01", "04"}));
        withDialog(list, "bt_insert", [&](Tfr_EntryDefinisiIntegrasiINV& d) {
            EXPECT_EQ(d.windowTitle(), "Entry Definisi Integrasi Inventaris");
            type(d, "kode_integrasi", QStringLiteral("03"));
            type(d, "nama_integrasi", QStringLiteral("KENDARAAN"));
            // An account that is not in the chart is refused on leaving it.
            type(d, "kd_perk_kas", QStringLiteral("9999999"));
            // The check against the chart runs in the field's Exit event, which type() sends at
            // its end, so the message is there before any save.
            EXPECT_EQ(answers.messageTexts().last(), "Kode perkiraan tersebut tidak ada");
            type(d, "kd_perk_kas", QStringLiteral("1010101"));
            EXPECT_EQ(d.kd_perk_kas->toolTip(), "KAS TELLER");
            // A header account typed is taken: only the picker keeps those out.
            type(d, "kd_perk_perolehan", QStringLiteral("110"));
            type(d, "kd_perk_akum_penyusutan", QStringLiteral("1110104"));
            type(d, "kd_perk_biaya_penyusutan", QStringLiteral("5040101"));
            type(d, "kd_perk_pend_penjualan", QStringLiteral("4030101"));
            type(d, "kd_perk_rugi_penjualan", QStringLiteral("5050101"));
            type(d, "kd_perk_pendapatan_inv", QStringLiteral("4030102"));
            type(d, "kd_perk_kerugian_inv", QStringLiteral("5050102"));
            press(d, "bt_save");
            return d.result();
        });
        // The list has been read again after the dialog closed, with 03 sorted between the two
        // older codes.
        EXPECT_EQ(codes(list), (QStringList{"01", "03", "04"}));
    });
    // The 1 at the end is the active flag, which the steps never set: a new definition is stored
    // active.
    EXPECT_EQ(definition("03"), "KENDARAAN|1010101|110|1110104|5040101|4030101|5050101|4030102|5050102|1");
    EXPECT_EQ(answers.questionsAsked(), 0);
}

TEST_F(AssetDefinitions, AnExistingCodeIsWarnedAboutThenOverwritten)
{
    // Switched off beforehand, so that a save which set the flag back to 1 would show in the last
    // figure.
    exec(QStringLiteral("UPDATE $DB.inv_kode_integrasi SET flg_aktif = 0 WHERE kode_integrasi = '04'"));
    withList([&](Tfr_DefinisiIntegrasiINV& list) {
        withDialog(list, "bt_insert", [&](Tfr_EntryDefinisiIntegrasiINV& d) {
            type(d, "kode_integrasi", QStringLiteral("04"));
            EXPECT_EQ(answers.messageTexts().last(), "Kode tersebut sudah ada");
            type(d, "nama_integrasi", QStringLiteral("PERALATAN"));
            press(d, "bt_save");
            return d.result();
        });
    });
    // Every account as the dialog held it (blank), the active flag as it was.
    EXPECT_EQ(definition("04"), "PERALATAN|||||||||0");
    // The warning comes twice, once when the code field is left and once more on saving, and
    // neither time does it stop the entry.
    EXPECT_EQ(answers.messageTexts(), (QStringList{"Kode tersebut sudah ada", "Kode tersebut sudah ada"}));
}

TEST_F(AssetDefinitions, ACorrectionKeepsTheCodeAndAMissingNameStopsTheSave)
{
    withList([&](Tfr_DefinisiIntegrasiINV& list) {
        // Rows count from 0, so row 1 is definition 04.
        list.DBGrid1->setCurrentRow(1);
        withDialog(list, "bt_edit", [&](Tfr_EntryDefinisiIntegrasiINV& d) {
            EXPECT_FALSE(d.kode_integrasi->isEnabled());
            EXPECT_EQ(d.kd_perk_perolehan->text(), "1100104");
            // The account name is already there on opening, before the field has been left once.
            EXPECT_EQ(d.kd_perk_perolehan->toolTip(), "INVENTARIS KANTOR");
            type(d, "nama_integrasi", QString());
            press(d, "bt_save");
            EXPECT_EQ(answers.messageTexts().last(), "Isian wajib (TEXT) ada yang masih kosong !");
            // Tag 2 marks a dialog whose save went through; here the missing name has to stop it
            // first.
            EXPECT_NE(d.Tag(), 2);
            type(d, "nama_integrasi", QStringLiteral("INVENTARIS"));
            // An account may be emptied: the row read back below has two bars in a row where
            // 5040101 stood.
            type(d, "kd_perk_biaya_penyusutan", QString());
            press(d, "bt_save");
            return d.result();
        });
    });
    EXPECT_EQ(definition("04"), "INVENTARIS|1010101|1100104|1110104||4030101|5050101|4030102|5050102|1");
}

TEST_F(AssetDefinitions, TheSearchTakesItsTextAsTyped)
{
    // If the % typed below worked as a wildcard, "50%" would find DISKON 500 as well; taken as
    // typed it finds code 07 alone.
    exec(QStringLiteral("INSERT INTO $DB.inv_kode_integrasi (kode_integrasi, deskripsi_integrasi) VALUES ('07', 'DISKON 50%'), "
                        "('08', 'DISKON 500')"));
    withList([&](Tfr_DefinisiIntegrasiINV& list) {
        list.txt_search->setText(QStringLiteral("50%"));
        list.bt_searchClick();
        EXPECT_EQ(codes(list), QStringList{"07"});
        // Put into the SQL unquoted, this text would make the condition true for every row. As
        // plain text it matches no definition.
        list.txt_search->setText(QStringLiteral("' OR '1'='1"));
        list.bt_searchClick();
        EXPECT_TRUE(codes(list).isEmpty());
    });
}

TEST_F(AssetDefinitions, ADefinitionAnAssetCarriesIsNotDeleted)
{
    // addAsset writes its row with definition 04, so 04 is in use and 01 is not.
    addAsset(Asset{});
    // An asset that is no longer active still holds on to its definition.
    exec(QStringLiteral("UPDATE $DB.inventaris SET `status` = '2'"));
    withList([&](Tfr_DefinisiIntegrasiINV& list) {
        list.DBGrid1->setCurrentRow(1);
        press(list, "bt_delete");
        EXPECT_EQ(answers.messageTexts().last(), "Maaf, Tidak dapat menghapus data, data masih digunakan oleh tabel lain!");
        list.DBGrid1->setCurrentRow(0);
        // An answer is queued for this second delete alone: the refusal above is expected without
        // a confirmation.
        answers.nextQuestion(true);
        press(list, "bt_delete");
        EXPECT_EQ(codes(list), QStringList{"04"});
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Yakin data ingin dihapus ?")));
}

}  // namespace
