// Goal: a cash advance is handed out and settled once, each under an
// authoriser's approval, with its row and journal in one transaction; the
// settlement takes the advance's own note and amount, and a settlement
// without a refund books the whole advance as expense.
// Method: the screen opened through its menu item, codes chosen, the
// advance picked from the picker, authorisations answered by script; a
// second workstation's settlement and a lost request played against the
// screen; rows and journals read back.
#include "cash/DaftarCashAdvance.h"
#include "cash/TransaksiCashAdvance.h"
#include "cash/rules/CashAdvanceRules.h"
#include "tests/cash/CashFixture.h"
#include "tests/support/FaultProxy.h"
#include "tests/support/ProxiedMainConnection.h"

namespace {

using namespace cashtest;

TEST(CashAdvanceRules, CodesAndTheAmountTheyNeed)
{
    using namespace cash::rules;
    EXPECT_EQ(AdvanceKindOf(QStringLiteral("01")), AdvanceKind::Advance);
    EXPECT_EQ(AdvanceKindOf(QStringLiteral("02 ")), AdvanceKind::Settlement);
    EXPECT_EQ(AdvanceKindOf(QStringLiteral("03")), AdvanceKind::None);
    EXPECT_TRUE(AdvanceAmountRequired(QStringLiteral("01"), QStringLiteral("04")));
    EXPECT_TRUE(AdvanceAmountRequired(QStringLiteral("02"), QStringLiteral("01")));
    EXPECT_FALSE(AdvanceAmountRequired(QStringLiteral("02"), QStringLiteral("04")));
    EXPECT_EQ(AdvanceRefusal(QStringLiteral("03"), 0), QStringLiteral("Maaf, Kode Transaksi Cash Advance tidak dikenal...!"));
    EXPECT_EQ(AdvanceRefusal(QStringLiteral("02"), 0), QStringLiteral("Trans ID masih kosong !"));
    EXPECT_EQ(AdvanceRefusal(QStringLiteral("02"), 7), std::nullopt);
    EXPECT_EQ(AdvanceRefusal(QStringLiteral("01"), 0), std::nullopt);
}

// "kode_trans|kode_sandi|kode_kantor|trans_id_source|no_nota|jml_nominal|jml_refund|flg_selesai|create_by|otorisasi"
QStringList advances()
{
    return rows(QStringLiteral("SELECT kode_trans, kode_sandi, kode_kantor, IFNULL(trans_id_source, ''), no_nota, jml_nominal, jml_refund, "
                               "flg_selesai, create_by, otorisasi FROM %1.catrans ORDER BY catrans_id")
                    .arg(DbName));
}

// Journal lines of the cash advances: "kode_kantor kode_perk D|K amount".
QStringList advanceJournals()
{
    return rows(QStringLiteral("SELECT CONCAT(m.kode_kantor, ' ', d.kode_perk, ' ', IF(d.debet > 0, 'D', 'K'), ' ', d.debet + d.kredit) "
                               "FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
                               "WHERE m.modul_id_source = 'CA' ORDER BY m.trans_id, d.kode_perk")
                    .arg(DbName));
}

class CashAdvance : public CashTest {
protected:
    void SetUp() override
    {
        CashTest::SetUp();
        exec(QStringLiteral("UPDATE %1.ca_kode_sandi SET kode_perk_uang_muka='1050101', kode_perk_biaya='5010101'").arg(DbName));
        ztest::openTransactionHours();
    }

    void open(const std::function<void(Tfr_TransaksiCashAdvance&)>& body)
    {
        openScreen<Tfr_TransaksiCashAdvance>("Mfr_TransaksiCashAdvance", body);
    }

    // Chooses the code and sub-code as the user does.
    static void choose(Tfr_TransaksiCashAdvance& f, const char* kode, const char* sandi)
    {
        f.cb_kode_transaksi->setCurrentIndex(f.cb_kode_transaksi->findData(QString::fromLatin1(kode)));
        f.cb_kode_transaksi->activated(f.cb_kode_transaksi->currentIndex());
        f.cb_kode_sandi->setCurrentIndex(f.cb_kode_sandi->findData(QString::fromLatin1(sandi)));
        f.cb_kode_sandi->activated(f.cb_kode_sandi->currentIndex());
    }

    // Picks the advance `id` in the picker.
    void pick(Tfr_TransaksiCashAdvance& f, const QString& id, QStringList* listed = nullptr)
    {
        answers.nextModal([=](QDialog& d) {
            d.show();
            auto& p = static_cast<Tfr_DaftarCashAdvance&>(d);
            click(p, "bt_search");
            for (int r = 0; r < p.MyQDaftarCashAdvance.rowCount(); ++r) {
                const QString rowId = p.MyQDaftarCashAdvance.value(r, p.MyQDaftarCashAdvance.fieldIndex(QStringLiteral("catrans_id"))).toString();
                if (listed)
                    *listed << rowId;
                if (rowId == id)
                    p.DBGrid1->setCurrentRow(r);
            }
            click(p, "bt_Pilih");
            return d.result();
        });
        click(f, "bt_get_id");
    }

    // Saves what is on the screen, confirmed and approved.
    void save(Tfr_TransaksiCashAdvance& f)
    {
        answers.nextQuestion(true);
        ledgertest::approveHere(answers, "spvpost", QStringLiteral("cash advance"));
        click(f, "bt_save");
    }

    // A new advance of `jumlah`; its id.
    QString handOut(const char* jumlah, const char* keterangan = "perjalanan dinas")
    {
        open([&](Tfr_TransaksiCashAdvance& f) {
            choose(f, "01", "01");
            type(f, "jml_nominal", QString::fromLatin1(jumlah));
            type(f, "no_kwitansi", QStringLiteral("CA-1"));
            f.keterangan->setPlainText(QString::fromLatin1(keterangan));
            save(f);
            EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
        });
        return value(QStringLiteral("SELECT MAX(catrans_id) FROM %1.catrans WHERE kode_trans='01'").arg(DbName));
    }
};

TEST_F(CashAdvance, AnAdvanceAndItsSettlementBookTheirRowsAndJournals)
{
    const QString id = handOut("2000000");
    const QString nota = value(QStringLiteral("SELECT no_nota FROM %1.catrans WHERE catrans_id=%2").arg(DbName, id));
    EXPECT_FALSE(nota.isEmpty());
    EXPECT_EQ(advanceJournals(), (QStringList{QStringLiteral("001 1010101 K 2000000.00"), QStringLiteral("001 1050101 D 2000000.00")}));
    open([&](Tfr_TransaksiCashAdvance& f) {
        choose(f, "02", "01");
        EXPECT_TRUE(f.bt_get_id->isVisible());
        EXPECT_TRUE(f.no_id_trans->text().isEmpty());
        pick(f, id);
        EXPECT_EQ(f.no_id_trans->text(), id);
        EXPECT_EQ(f.no_nota->text(), nota);
        EXPECT_EQ(f.keterangan->toPlainText(), QStringLiteral("Penyelesaian perjalanan dinas"));
        type(f, "jml_nominal", QStringLiteral("500000"));
        save(f);
        EXPECT_FALSE(f.bt_save->isEnabled());
        EXPECT_TRUE(f.bt_validasi->isEnabled());
    });
    EXPECT_EQ(advances(), (QStringList{QStringLiteral("01|01|001||") + nota + QStringLiteral("|2000000.00|0.00|1|801|812"),
                                       QStringLiteral("02|01|001|") + id + u'|' + nota + QStringLiteral("|2000000.00|500000.00|0|801|812")}));
    // The settlement: the advance cleared, the refund back in the cash, the rest spent.
    EXPECT_EQ(advanceJournals().mid(2), (QStringList{QStringLiteral("001 1010101 D 500000.00"), QStringLiteral("001 1050101 K 2000000.00"),
                                                     QStringLiteral("001 5010101 D 1500000.00")}));
    // Settled: the picker no longer offers it.
    open([&](Tfr_TransaksiCashAdvance& f) {
        choose(f, "02", "01");
        QStringList listed;
        pick(f, id, &listed);
        EXPECT_EQ(listed, QStringList());
    });
}

TEST_F(CashAdvance, ASettlementWithoutRefundNeedsNoAmountAndAnAdvanceDoes)
{
    open([&](Tfr_TransaksiCashAdvance& f) {
        choose(f, "01", "01");
        type(f, "no_kwitansi", QStringLiteral("CA-0"));
        save(f);  // amount 0: the required-field check, after the authorisation
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("ada yang masih 0 !"))) << answers.messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(advances(), QStringList());
    const QString id = handOut("750000");
    open([&](Tfr_TransaksiCashAdvance& f) {
        choose(f, "02", "01");
        pick(f, id);
        // Changing the sub-code drops the advance picked.
        choose(f, "02", "04");
        EXPECT_TRUE(f.no_id_trans->text().isEmpty());
        EXPECT_FALSE(f.jml_nominal->isEnabled());
        pick(f, id);
        save(f);
    });
    EXPECT_EQ(advances().value(1).section(u'|', 5, 7), QStringLiteral("750000.00|0.00|0"));
    EXPECT_EQ(advanceJournals().mid(2), (QStringList{QStringLiteral("001 1050101 K 750000.00"), QStringLiteral("001 5010101 D 750000.00")}));
}

// Two workstations settle the same advance; the other one first. The
// screen's settlement is refused by the save itself and nothing of it stays.
TEST_F(CashAdvance, TwoSettlementsOfOneAdvanceSettleItOnce)
{
    const QString id = handOut("1000000");
    open([&](Tfr_TransaksiCashAdvance& f) {
        choose(f, "02", "01");
        pick(f, id);
        type(f, "jml_nominal", QStringLiteral("100000"));
        zdb::SqlConnection& other = ztest::testDb().other();
        ASSERT_TRUE(other.run(QStringLiteral("CALL %1.sp_cash_advance_kunci(%2, '001')").arg(DbName, id)));
        ASSERT_TRUE(other.run(QStringLiteral("INSERT INTO %1.catrans (kode_trans, kode_sandi, kode_kantor, trans_id_source, tgl_trans, "
                                             "jml_nominal) VALUES ('02', '04', '001', %2, '2024-03-15', 1000000)")
                                  .arg(DbName, id)));
        ASSERT_TRUE(other.run(QStringLiteral("UPDATE %1.catrans SET flg_selesai=1 WHERE catrans_id=%2").arg(DbName, id)));
        answers.nextQuestion(true);
        ledgertest::approveHere(answers, "spvpost", QStringLiteral("kedua"));
        answers.nextQuestion(false);  // no retry
        click(f, "bt_save");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Cash Advance tersebut sudah diselesaikan...!")))
            << answers.messageTexts().join(u'|').toStdString();
        EXPECT_TRUE(f.bt_save->isEnabled());
        EXPECT_FALSE(f.bt_validasi->isEnabled());
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.catrans WHERE trans_id_source=%2").arg(DbName, id)), QStringLiteral("1"));
    // The table's key refuses a second settlement row outright.
    EXPECT_FALSE(ztest::testDb().other().run(
        QStringLiteral("INSERT INTO %1.catrans (kode_trans, kode_kantor, trans_id_source, tgl_trans) VALUES ('02', '001', %2, '2024-03-15')")
            .arg(DbName, id)));
}

TEST_F(CashAdvance, AnotherOfficesAdvanceIsNotSettledHere)
{
    const QString id = handOut("300000");
    tellerAt("tel10", "010", "010");
    open([&](Tfr_TransaksiCashAdvance& f) {
        choose(f, "02", "01");
        QStringList listed;
        pick(f, id, &listed);
        EXPECT_EQ(listed, QStringList());  // the picker lists the office's own
        // Typed past the picker, the save refuses it.
        f.no_id_trans->setText(id);
        type(f, "jml_nominal", QStringLiteral("1000"));
        answers.nextQuestion(true);
        ledgertest::approveHere(answers, "spvpost", QStringLiteral("lain"));
        answers.nextQuestion(false);
        click(f, "bt_save");
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Cash Advance tersebut milik kantor lain...!")));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT flg_selesai FROM %1.catrans WHERE catrans_id=%2").arg(DbName, id)), QStringLiteral("0"));
}

TEST_F(CashAdvance, AFailedSaveIsOfferedAgainWithTheSameDataAndSavedOnce)
{
    // The advance account is a header account: the journal is refused.
    exec(QStringLiteral("UPDATE %1.ca_kode_sandi SET kode_perk_uang_muka='105' WHERE kode_trans='01'").arg(DbName));
    open([&](Tfr_TransaksiCashAdvance& f) {
        choose(f, "01", "01");
        type(f, "jml_nominal", QStringLiteral("400000"));
        const QString nota = f.no_nota->text();
        answers.nextQuestion(true);
        ledgertest::approveHere(answers, "spvpost", QStringLiteral("coba"));
        answers.nextQuestion(true);   // retry: the same attempt again, the same refusal
        answers.nextQuestion(false);  // then given up
        click(f, "bt_save");
        EXPECT_EQ(advances(), QStringList());
        EXPECT_TRUE(f.bt_save->isEnabled());
        EXPECT_EQ(f.no_nota->text(), nota);  // the form keeps its data
        // Put right, the next press books it once.
        exec(QStringLiteral("UPDATE %1.ca_kode_sandi SET kode_perk_uang_muka='1050101'").arg(DbName));
        save(f);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
    });
    EXPECT_EQ(advances().size(), 1);
    EXPECT_EQ(advanceJournals().size(), 2);
}

// The reply to the settlement's save is lost on the network: the settlement
// is booked once, as the server's record of the save tells.
TEST_F(CashAdvance, ALostReplySettlesOnce)
{
    const QString id = handOut("900000");
    ztest::FaultProxy proxy(ztest::testDb().host, ztest::testDb().port);
    ztest::MainConnectionThroughProxy through(proxy);
    open([&](Tfr_TransaksiCashAdvance& f) {
        choose(f, "02", "01");
        pick(f, id);
        type(f, "jml_nominal", QStringLiteral("900000"));
        proxy.loseNext(QStringLiteral("CALL %1.sp_cash_advance_kunci").arg(DbName), ztest::FaultProxy::Loss::Reply);
        save(f);
        EXPECT_EQ(proxy.losses(), 1);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses penyimpanan berhasil..."));
    });
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.catrans WHERE trans_id_source=%2").arg(DbName, id)), QStringLiteral("1"));
    EXPECT_EQ(advanceJournals().mid(2), (QStringList{QStringLiteral("001 1010101 D 900000.00"), QStringLiteral("001 1050101 K 900000.00")}));
}

TEST_F(CashAdvance, AClosedTellerCashRefusesTheMenuItem)
{
    sectest::setParam(QStringLiteral("SYS_AKTIF_TUTUP_KAS"), QStringLiteral("YA"));
    sectest::setParam(QStringLiteral("SYS_TANGGAL_TUTUP_KAS001"), QStringLiteral("15/03/2024"));
    EXPECT_EQ(RunMenuCommand(QStringLiteral("Mfr_TransaksiCashAdvance")), nullptr);
}

}  // namespace
