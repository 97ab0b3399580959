// Goal: the validation reprint finds what the teller's own save wrote, not
// rows planted to look like it: a cash deposit booked through the savings
// save is listed for its teller, reprinted from the journal the save posted
// (standard and journal-lines layouts), and refused to another teller.
// Method: book through the save, open the reprint screen on the business
// date and office, select the row, answer the question, read the slip's
// parameters. The books still agree afterwards (TearDown).

#include "reports/accounting/ReprintValidasi.h"
#include "tests/savings/SavingsFixture.h"

using namespace savtest;

namespace {

class ReprintOfBookedDeposit : public SavingsTest {
protected:
    // The slip's validation text of the deposit, or the messages shown when
    // none was printed.
    QString reprint(qint64 tabtrans_id)
    {
        Tfr_ReprintValidasi f;
        f.cb_jenis->setCurrentIndex(1);
        f.cb_jenisClick();
        zdb::SqlQuery& list = f.listOf(reports::validation::Kind::Savings);
        int row = -1;
        for (int r = 0; r < list.rowCount(); ++r)
            if (list.value(r, list.fieldIndex(QStringLiteral("tabtrans_id"))).toLongLong() == tabtrans_id)
                row = r;
        if (row < 0)
            return QStringLiteral("not listed");
        f.dbgrdtabung->setCurrentRow(row);
        answers.nextQuestion(true);
        answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });
        f.bt_reprintClick();
        const QString ket = f.LastPrintParameters().value(QStringLiteral("cKetValidasi")).toString();
        return ket.isEmpty() ? answers.messageTexts().join(u'|') : ket.section(QStringLiteral("\r\n"), 0, -2);
    }
};

}  // namespace

TEST_F(ReprintOfBookedDeposit, TheTellerReprintsFromTheJournalHisSavePosted)
{
    setParam(QStringLiteral("OTORISASI_VALIDASI"), QStringLiteral("TIDAK"));
    const qint64 id = book(tellerSave("100", "001.000105", "250000"));
    // The slip prints the journal's time, which may be a second past the
    // savings row's when the save crosses a second.
    const QString jam = value(QStringLiteral("SELECT TIME_FORMAT(MIN(waktu), '%H:%i:%s') FROM %1.transaksi_master "
                                             "WHERE modul_id_source = 'TAB' AND trans_id_source = %2")
                                  .arg(DbName, QString::number(id)));

    setParam(QStringLiteral("SETTING_VALIDASI"), QStringLiteral("STD"));
    EXPECT_EQ(reprint(id), QStringLiteral("Re-Print Validasi\r\n001.000105, 15-03-2024 ") + jam
                               + QStringLiteral(", tel1, 250,000.00\r\n001.000009 / Otorisasi : 711\r\nTransaksi 100\r\n"));
    setParam(QStringLiteral("SETTING_VALIDASI"), QStringLiteral("QOV"));
    EXPECT_EQ(reprint(id), QStringLiteral("Re-Print Validasi\r\nD...KAS TELLER 250,000\r\nK...TABUNGAN UMUM 250,000\r\n"
                                          "Transaksi 100, 15-03-2024 ")
                               + jam + QStringLiteral(", tel1\r\n"));

    answers.clear();
    loginAs("tel2", "001", "001");
    EXPECT_EQ(reprint(id), QStringLiteral("Reprint tidak dapat dicetak ulang oleh user selain user yang menginput sebelumnya !!"));
}
