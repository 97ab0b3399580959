// Goal: the deposit product list and its entry dialog as back office uses
// them: a new product is stored with its GL integration definition in one
// save; an edit changes only the columns the screen shows, so the incentive
// and transaction-cost roles kept elsewhere survive, and a product without a
// definition gets one; the dialog's own refusals; a product used by any
// deposit, as product or as integration code, is not deleted.

#include "deposit/DefinisiProdukDeposito.h"
#include "deposit/EntryDefinisiProdukDeposito.h"
#include "tests/deposit/DepositFixture.h"

using namespace deptest;

namespace {

// A gtest fixture whose tests work through nested modal dialogs: a handler is queued on answers
// before the call that opens the window, because that call does not return until the handler has
// finished. Each test then reads the tables with SQL after the list has closed, so it checks what
// was stored and not what a field shows.
class ProductScreens : public DepositDb {
protected:
    void SetUp() override
    {
        // gtest calls just the most derived SetUp, so the base one has to be called here, before
        // the login and the SQL.
        DepositDb::SetUp();
        loginAs("spv1", "603");
        // Codes stored by the tests themselves, such as D06 or X01, would otherwise make a later
        // run meet an existing code. Both tables are cleared because a definition has its own row
        // and key.
        exec(QStringLiteral("DELETE FROM $DB.dep_produk WHERE kode_produk NOT IN ('D12', 'D03')"));
        exec(QStringLiteral("DELETE FROM $DB.dep_integrasi WHERE kode_integrasi NOT IN ('D12', 'D03')"));
    }

    // Opens the list from the menu and runs `steps` on it while it shows.
    void withList(const std::function<void(Tfr_DefinisiProdukDeposito&)>& steps)
    {
        // The handler holds steps by reference, which works because RunMenuCommand runs it before
        // withList returns.
        answers.nextModal([&](QDialog& d) {
            d.show();
            steps(static_cast<Tfr_DefinisiProdukDeposito&>(d));
            // Closing the list as rejected undoes nothing: the entry dialog and the delete button
            // have already written their changes by then.
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_DefinisiProdukDeposito"), QStringLiteral("Definisi Produk Deposito"));
    }

    // Moves the grid to the row with this code, then checks the query's own current record, since
    // the edit and delete buttons act on the selected product. A code that is not listed fails the
    // assertion. ASSERT_EQ needs a void function and leaves select alone, not the calling test.
    static void select(Tfr_DefinisiProdukDeposito& f, const QString& code)
    {
        auto& q = f.MyQDefinisiProduk;
        for (int r = 0; r < q.rowCount(); ++r)
            if (q.value(r, q.fieldIndex(QStringLiteral("kode_produk"))).toString() == code)
                f.DBGrid1->setCurrentRow(r);
        ASSERT_EQ(q.text(QStringLiteral("kode_produk")), code);
    }
};

TEST_F(ProductScreens, NewProductIsStoredWithItsIntegrationDefinition)
{
    withList([&](Tfr_DefinisiProdukDeposito& f) {
        // Queued while the list is already showing, so it is the next modal to open, the one
        // bt_insert brings up.
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_EntryDefinisiProdukDeposito&>(dlg);
            dlg.show();
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Entry Definisi Produk Deposito"));
            EXPECT_EQ(d.kode_produk->maxLength(), 3);
            type(d, "kode_produk", QStringLiteral("D06"));
            type(d, "nama_produk", QStringLiteral("DEPOSITO 6 BULAN"));
            d.suku_bunga->setValue(5.5);
            d.pph->setValue(20);
            type(d, "min_kena_pajak", QStringLiteral("7500000"));
            d.jangka_waktu->setValue(6);
            d.cb_metode_hitung_bunga->setCurrentText(QStringLiteral("HRN"));
            type(d, "kd_perk_deposito", QStringLiteral("2020101"));
            EXPECT_EQ(d.kd_perk_deposito->toolTip(), QStringLiteral("DEPOSITO"));
            type(d, "kd_perk_bungaYMHBayar", QStringLiteral("2030101"));
            // The account is checked as soon as it is typed, before any save. The valid code that
            // follows replaces it, so the save below is not held up.
            type(d, "kd_perk_kas", QStringLiteral("9999999"));  // not in the chart
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Kode perkiraan tersebut tidak ada"));
            type(d, "kd_perk_kas", QStringLiteral("1010101"));
            press(d, "bt_save");
            // Tag 2 marks a completed save; the refusal test below expects any other value.
            EXPECT_EQ(d.Tag(), 2);
            // Hands the list the result the dialog set itself, so the list reacts as it would to a
            // real user's save.
            return d.result();
        });
        press(f, "bt_insert");
    });
    // Values come back joined by | with the scale of their column: 5.5 reads 5.5000 and 7500000
    // reads 7500000.00. flg_aktif is 1 although no step above sets it.
    EXPECT_EQ(rows(QStringLiteral("SELECT deskripsi_produk, suku_bunga_default, pph_default, jkw_default, methode_hitung_bunga, "
                                  "min_kena_pajak, kode_perk_hutang_pokok, kode_perk_kas, flg_aktif FROM $DB.dep_produk WHERE "
                                  "kode_produk='D06'")),
              QStringList{"DEPOSITO 6 BULAN|5.5000|20.0000|6|HRN|7500000.00|2020101|1010101|1"});
    // The definition takes the product's code and name. The account typed in
    // kd_perk_bungaYMHBayar, 2030101, lands in kode_perk_hutang_bunga.
    EXPECT_EQ(rows(QStringLiteral("SELECT deskripsi_integrasi, kode_perk_hutang_pokok, kode_perk_hutang_bunga, kode_perk_kas, "
                                  "flg_aktif FROM $DB.dep_integrasi WHERE kode_integrasi='D06'")),
              QStringList{"DEPOSITO 6 BULAN|2020101|2030101|1010101|1"});
}

TEST_F(ProductScreens, EditKeepsTheRolesItDoesNotShowAndCreatesAMissingDefinition)
{
    // SetUp has cleared any definition for X01, so this product has none. Rate 4 and term 3 are
    // given because the dialog refuses to save while a required number is 0.
    exec(QStringLiteral("INSERT INTO $DB.dep_produk (kode_produk, deskripsi_produk, suku_bunga_default, jkw_default) VALUES "
                        "('X01', 'TANPA INTEGRASI', 4, 3)"));
    withList([&](Tfr_DefinisiProdukDeposito& f) {
        select(f, QStringLiteral("D12"));
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_EntryDefinisiProdukDeposito&>(dlg);
            dlg.show();
            // The code links the product to its definition and to deposits, so an edit cannot
            // change it.
            EXPECT_FALSE(d.kode_produk->isEnabled());
            EXPECT_EQ(d.kd_perk_deposito->text(), QStringLiteral("2020101"));  // from the definition
            d.suku_bunga->setValue(6.25);
            type(d, "kd_perk_adm", QStringLiteral("4010101"));
            press(d, "bt_save");
            return d.result();
        });
        press(f, "bt_edit");
        // The row is chosen again by code, so the second edit does not depend on where the first
        // save left the grid.
        select(f, QStringLiteral("X01"));
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_EntryDefinisiProdukDeposito&>(dlg);
            dlg.show();
            EXPECT_TRUE(d.kd_perk_deposito->text().isEmpty());
            type(d, "kd_perk_deposito", QStringLiteral("2020101"));
            press(d, "bt_save");
            return d.result();
        });
        press(f, "bt_edit");
    });
    EXPECT_EQ(value(QStringLiteral("SELECT suku_bunga_default FROM $DB.dep_produk WHERE kode_produk='D12'")), "6.2500");
    // 5010103 and 5010102 were never on the screen; an update that wrote every column would have
    // lost them. 4010101 is the account just typed, which shows the same row was updated.
    EXPECT_EQ(rows(QStringLiteral("SELECT kode_perk_biaya_insentif, kode_perk_biaya_transaksi, kode_perk_pend_adm FROM "
                                  "$DB.dep_integrasi WHERE kode_integrasi='D12'")),
              QStringList{"5010103|5010102|4010101"});
    // The new definition takes its description from the product, as nothing was typed for it in
    // this edit.
    EXPECT_EQ(rows(QStringLiteral("SELECT deskripsi_integrasi, kode_perk_hutang_pokok FROM $DB.dep_integrasi WHERE "
                                  "kode_integrasi='X01'")),
              QStringList{"TANPA INTEGRASI|2020101"});
}

TEST_F(ProductScreens, DialogRefusesAnExistingCodeAndAZeroRateOrTerm)
{
    withList([&](Tfr_DefinisiProdukDeposito& f) {
        answers.nextModal([&](QDialog& dlg) {
            auto& d = static_cast<Tfr_EntryDefinisiProdukDeposito&>(dlg);
            dlg.show();
            type(d, "kode_produk", QStringLiteral("D12"));
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Kode tersebut sudah ada"));
            type(d, "kode_produk", QStringLiteral("D09"));
            type(d, "nama_produk", QStringLiteral("DEPOSITO 9 BULAN"));
            // The term is filled and the rate left untouched, so one filled number is not enough
            // to pass the check.
            d.jangka_waktu->setValue(9);
            press(d, "bt_save");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Isian wajib (NUMERIC) ada yang masih 0 !"));
            // The rate is still 0 here, yet the message is now the one for text: empty text fields
            // are checked before zero numbers.
            type(d, "nama_produk", QString());
            press(d, "bt_save");
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Isian wajib (TEXT) ada yang masih kosong !"));
            EXPECT_NE(d.Tag(), 2);
            // A refused save leaves the dialog without a result of its own, so the handler ends it
            // as a cancel.
            return int(QDialog::Rejected);
        });
        press(f, "bt_insert");
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dep_produk WHERE kode_produk='D09'")), "0");
}

TEST_F(ProductScreens, AProductUsedAsIntegrationCodeOfADepositIsNotDeleted)
{
    Deposit dep;
    addDeposit(dep);
    // Points the deposit at D03 through its integration code alone; the product column stays as
    // addDeposit wrote it.
    exec(QStringLiteral("UPDATE $DB.deposito SET kode_integrasi='D03'"));
    withList([&](Tfr_DefinisiProdukDeposito& f) {
        select(f, QStringLiteral("D03"));
        // No answer to a question is queued, unlike the second delete below: the refusal is
        // expected in place of the confirmation.
        press(f, "bt_delete");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Maaf, Tidak dapat menghapus data, data masih digunakan oleh tabel lain!"));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dep_produk WHERE kode_produk='D03'")), "1");
    exec(QStringLiteral("DELETE FROM $DB.deposito"));
    exec(QStringLiteral("INSERT INTO $DB.dep_produk (kode_produk, deskripsi_produk) VALUES ('X02', 'HAPUS')"));
    exec(QStringLiteral("INSERT INTO $DB.dep_integrasi (kode_integrasi, deskripsi_integrasi) VALUES ('X02', 'HAPUS')"));
    withList([&](Tfr_DefinisiProdukDeposito& f) {
        select(f, QStringLiteral("X02"));
        // A product not in use is deleted after a yes, which must be queued before the press. The
        // two counts below show that product and definition go together.
        answers.nextQuestion(true);
        press(f, "bt_delete");
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dep_produk WHERE kode_produk='X02'")), "0");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.dep_integrasi WHERE kode_integrasi='X02'")), "0");
}

}  // namespace
