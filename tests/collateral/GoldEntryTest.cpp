// Goal: the gold entry hands back an item only with its required inputs,
// asked for one at a time in the order of the pages (a negative amount
// passes, only 0 is refused); a serial already in the package is warned of;
// a serial registered before offers the values of its newest registration,
// all from that one row, and a kind outside the list selects nothing; a
// blank serial is not looked up among the registered documents.
// Method: the dialog on a custody register's working table, inputs typed,
// the serial left, "Simpan" pressed; documents written straight into the
// custody table.
#include "collateral/EntryAssetEmas.h"
#include "collateral/TransaksiAssetDokumen2.h"
#include "savings/SavingsWidgets.h"
#include "tests/collateral/CollateralFixture.h"

#include <memory>

using namespace coltest;

namespace {

class GoldEntry : public CollateralDb {
protected:
    void SetUp() override
    {
        CollateralDb::SetUp();
        register_ = std::make_unique<Tfr_TransaksiAssetDokumen2>();
        dialog_ = std::make_unique<Tfr_EntryAssetEmas>();
        dialog_->nm_table->setText(register_->TableTempAD);
        dialog_->no_id->setText(QStringLiteral("5"));
        dialog_->show();
    }
    void TearDown() override
    {
        dialog_.reset();
        register_.reset();
        CollateralDb::TearDown();
    }
    void leaveSerial(const char* serial)
    {
        dialog_->no_seri->setText(QString::fromLatin1(serial));
        dialog_->no_seriExit();
    }

    std::unique_ptr<Tfr_TransaksiAssetDokumen2> register_;
    std::unique_ptr<Tfr_EntryAssetEmas> dialog_;
};

TEST_F(GoldEntry, AsksForItsRequiredInputsOneAtATime)
{
    Tfr_EntryAssetEmas& d = *dialog_;
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[&] { d.agunan_id->setText(QStringLiteral("001.000090")); }, "Jumlah Karat masih 0 !"},
        {[&] { savingsui::SetAmount(d.jml_karat, Amount::fromText(u"-24")); }, "Berat (Gram) masih 0 !"},
        {[&] { savingsui::SetAmount(d.jml_gram, Amount::fromText(u"10")); }, "Harga Pasar masih 0 !"},
        {[&] { savingsui::SetAmount(d.harga_pasar, Amount::fromText(u"9500000")); }, "Harga Taksasi masih 0 !"},
        {[&] { savingsui::SetAmount(d.harga_taksasi, Amount::fromText(u"9000000")); }, "Nama Pemilik Agunan masih kosong !"},
        {[&] { d.nm_pemilik_agunan->setText(QStringLiteral("SITI")); }, "Status/Bukti Kepemilikan masih kosong !"},
        {[&] { d.status_bukti_kepemilikan->setText(QStringLiteral("SERTIFIKAT")); }, "Alamat Agunan masih kosong !"},
    };
    d.bt_save->click();
    EXPECT_EQ(answers.messageTexts().value(0), QStringLiteral("Agunan ID masih kosong !"));
    for (const auto& [fill, next] : steps) {
        answers.clear();
        fill();
        d.bt_save->click();
        EXPECT_EQ(answers.messageTexts(), QStringList{QString::fromLatin1(next)});
        EXPECT_NE(d.Tag(), 2);
    }
    answers.clear();
    d.alamat->setText(QStringLiteral("JL. MELATI 3"));
    d.bt_save->click();
    EXPECT_TRUE(answers.messageTexts().isEmpty());
    EXPECT_EQ(d.Tag(), 2);
}

TEST_F(GoldEntry, ASerialRegisteredBeforeOffersItsNewestValues)
{
    exec(QStringLiteral("INSERT INTO $DB.jaminan_dokument (no_reff, jenis, no_seri, jenis_emas, karat, berat, harga_pasar, harga_taksasi) "
                        "VALUES ('001.000001', 'EMAS', 'ANTAM-7', 'COIN', 22, 5, 4000000, 3800000), "
                        "('001.000002', 'EMAS', 'ANTAM-7', 'BATANGAN', 24, 10, 9500000, 9000000), "
                        "('001.000003', 'EMAS', 'UBS-1', 'PERHIASAN', 18, 3, 2000000, 1800000)"));
    exec(QStringLiteral("INSERT INTO %1 (id, no_reff, jenis, no_seri) VALUES (4, '4', 'EMAS', 'ANTAM-7')").arg(register_->TableTempAD));
    Tfr_EntryAssetEmas& d = *dialog_;
    d.cb_jenis_emas->setCurrentText(QStringLiteral("LAIN"));
    answers.nextQuestion(true);
    leaveSerial("ANTAM-7");
    EXPECT_EQ(answers.messageTexts(), (QStringList{QStringLiteral("Nomor Seri tersebut sudah ada !"),
                                                  QStringLiteral("Nomor tersebut sudah ada !, tarik data arsip ?")}));
    EXPECT_EQ(d.cb_jenis_emas->currentText(), QStringLiteral("BATANGAN"));
    EXPECT_EQ(savingsui::AmountOf(d.jml_karat), Amount::fromText(u"24"));
    EXPECT_EQ(savingsui::AmountOf(d.jml_gram), Amount::fromText(u"10"));
    EXPECT_EQ(savingsui::AmountOf(d.harga_pasar), Amount::fromText(u"9500000"));
    EXPECT_EQ(savingsui::AmountOf(d.harga_taksasi), Amount::fromText(u"9000000"));

    // Its own row is no duplicate; a kind outside the list selects nothing.
    answers.clear();
    d.no_id->setText(QStringLiteral("4"));
    answers.nextQuestion(true);
    leaveSerial("UBS-1");
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Nomor tersebut sudah ada !, tarik data arsip ?")});
    EXPECT_EQ(d.cb_jenis_emas->currentIndex(), -1);

    // Declined: nothing is pulled. Blank: not looked up.
    answers.clear();
    savingsui::SetAmount(d.jml_gram, Amount::fromText(u"7"));
    leaveSerial("ANTAM-7");
    EXPECT_EQ(savingsui::AmountOf(d.jml_gram), Amount::fromText(u"7"));
    answers.clear();
    leaveSerial("");
    EXPECT_EQ(answers.questionsAsked(), 0);
}

}  // namespace
