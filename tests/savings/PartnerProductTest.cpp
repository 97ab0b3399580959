// Goal: the partner product's staged rows of a date and direction are
// approved as one total and queued as one job, never a second batch of the
// same date and code while one waits or runs; the server procedure books
// each linked row once (a second run books nothing), passes withdrawals
// through the balance guard, and posts every booked row's journal; a quote
// in the receipt survives the job text. Method: the screen opened from the
// menu, saved with scripted answers and the supervisor's approval; the
// queued job then run as the server's runner would.

#include "savings/TransaksiTabunganTABVUPE.h"
#include "tests/savings/SavingsFixture.h"

using namespace savtest;
using ledgertest::approveHere;

namespace {

void stageVupe(const char* alternatif, const char* amount, const char* family = "100")
{
    exec(QStringLiteral("INSERT INTO %1.tabtrans (tgl_transaksi, no_rekening, no_alternatif, nama_nasabah, jumlah, keterangan, my_kode_trans) "
                        "VALUES ('2024-03-15', 'KTR-1', %2, 'NASABAH VUPE', %3, '', %4)")
             .arg(DbStaging, alternatif ? q(alternatif) : QStringLiteral("NULL"), QString::fromLatin1(amount), q(family)));
}

class PartnerProduct : public SavingsTest {
protected:
    void SetUp() override
    {
        SavingsTest::SetUp();
        for (const char* table : {"sys_jobtodo", "wuxo_monitor_proses"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
        exec(QStringLiteral("DELETE FROM %1.tabtrans").arg(DbStaging));
        stageVupe("001.000101", "100000");
        stageVupe("001.000102", "50000");
        stageVupe(nullptr, "70000");  // not linked yet
        stageVupe("001.000103", "2000000", "200");  // above the balance
        stageVupe("001.000101", "10000", "200");
        ledgertest::grant("tel1", "fr_TransaksiTABVUPE");
    }

    void choose(Tfr_TransaksiTABVUPE& f, const char* kode)
    {
        for (int i = 0; i < f.cb_kodetransaksi->count(); ++i)
            if (f.cb_kodetransaksi->itemText(i).startsWith(QString::fromLatin1(kode)))
                f.cb_kodetransaksi->setCurrentIndex(i);
    }
    // "Simpan" with its confirmations and the supervisor's approval.
    void queue(Tfr_TransaksiTABVUPE& f)
    {
        answers.nextQuestion(true);  // "Lanjutkan Proses Simpan data ?"
        answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
        answers.nextQuestion(true);  // the same, a second time
        approveHere(answers, "spvtab", QStringLiteral("vupe"));
        click(f, "bt_save");
    }
    static QStringList jobs()
    {
        return rows(QStringLiteral("SELECT job_todo FROM %1.sys_jobtodo WHERE modul = 'TKL' ORDER BY id").arg(DbName));
    }
    // The server's job runner passes: every queued job runs, none is left.
    static void runJobs() { EXPECT_EQ(ztest::runJobs(), 0); }
    static QString monitor(const char* kode)
    {
        return value(QStringLiteral("SELECT CONCAT(progress, '/', jml_record) FROM %1.wuxo_monitor_proses WHERE tgl_trans='2024-03-15' "
                                    "AND proses=%2")
                         .arg(DbName, q(QStringLiteral("TAB_VUPE_TRANSAKSI") + QString::fromLatin1(kode))));
    }
    // The day's rows: "account code pokok kuitansi otorisasi".
    static QStringList booked()
    {
        return rows(QStringLiteral("SELECT CONCAT(no_rekening, ' ', kode_trans, ' ', pokok, ' ', kuitansi, ' ', IFNULL(otorisasi, '-')) "
                                   "FROM %1.tabtrans WHERE tgl_trans = '2024-03-15' ORDER BY tabtrans_id")
                        .arg(DbName));
    }
    static QStringList rowsWithoutOneJournal()
    {
        return rows(QStringLiteral("SELECT t.tabtrans_id FROM %1.tabtrans t LEFT JOIN %1.transaksi_master m ON m.modul_id_source = 'TAB' "
                                   "AND m.trans_id_source = CAST(t.tabtrans_id AS CHAR) WHERE t.tgl_trans = '2024-03-15' "
                                   "GROUP BY t.tabtrans_id HAVING COUNT(m.trans_id) <> 1")
                        .arg(DbName));
    }
};

}  // namespace

TEST_F(PartnerProduct, ADepositBatchIsQueuedOnceAndBookedOnce)
{
    runFromMenu<Tfr_TransaksiTABVUPE>(answers, "Mfr_TransaksiTABVUPE", [&](Tfr_TransaksiTABVUPE& f) {
        EXPECT_EQ(f.MyQTabKolektif.rowCount(), 2);
        EXPECT_EQ(f.sLabelTotal->text(), QStringLiteral("Total Setoran : 150,000.00"));
        EXPECT_TRUE(f.chk_masuk_blokir->isChecked());
        EXPECT_FALSE(f.chk_masuk_blokir->isEnabled());
        // No counter account yet.
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Kode Perkiraan harus di isi...!"));
        EXPECT_TRUE(f.bt_save->isEnabled());
        f.no_rek_coa->setText(QStringLiteral("1010101"));
        f.no_kwitansi->setText(QStringLiteral("KW'01"));
        queue(f);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Penyimpanan Selesai..."))
            << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
        EXPECT_FALSE(f.bt_save->isEnabled());
        EXPECT_EQ(f.bt_cancel->text(), QStringLiteral("Keluar"));
        EXPECT_TRUE(f.Timer1->isActive());
        // The batch waits: a second one of the date and code is refused.
        click(f, "bt_clear");
        answers.clear();
        answers.nextQuestion(true);
        click(f, "bt_save");
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, transaksi tanggal dan kode tersebut masih dalam proses...!"));
    });
    EXPECT_EQ(jobs(), QStringList({QStringLiteral("CALL %1.sp_proses_transaksi_TABVUPE('2024-03-15','2024-03-15','102','701','711','001',"
                                                  "'1010101','KW\\'01',1)")
                                       .arg(DbName)}));
    EXPECT_EQ(monitor("102"), QStringLiteral("0/2"));
    runJobs();
    EXPECT_EQ(monitor("102"), QStringLiteral("2/2"));
    EXPECT_EQ(booked(), QStringList({QStringLiteral("001.000101 102 100000.00 KW'01 711"), QStringLiteral("001.000102 102 50000.00 KW'01 711")}));
    EXPECT_EQ(rowsWithoutOneJournal(), QStringList());
    EXPECT_EQ(balanceOf(QStringLiteral("001.000101")), rupiah("1100000"));
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_blokir FROM %1.tabung WHERE no_rekening='001.000102'").arg(DbName)), QStringLiteral("50000.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE flg_kirim = 1").arg(DbStaging)), QStringLiteral("2"));
    // The procedure run again books nothing twice.
    exec(jobs().first());
    EXPECT_EQ(booked().size(), 2);
}

TEST_F(PartnerProduct, WithdrawalsPassTheBalanceGuard)
{
    runFromMenu<Tfr_TransaksiTABVUPE>(answers, "Mfr_TransaksiTABVUPE", [&](Tfr_TransaksiTABVUPE& f) {
        choose(f, "202");
        EXPECT_EQ(f.MyQTabKolektif.rowCount(), 2);
        EXPECT_EQ(f.sLabelTotal->text(), QStringLiteral("Total Penarikan : 2,010,000.00"));
        f.no_rek_coa->setText(QStringLiteral("1010101"));
        f.no_kwitansi->clear();
        queue(f);
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Proses Penyimpanan Selesai..."))
            << answers.messageTexts().join(QStringLiteral(" // ")).toStdString();
    });
    runJobs();
    EXPECT_EQ(booked(), QStringList({QStringLiteral("001.000101 202 10000.00  711")}));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000103")), rupiah("1234567"));
    // The refused row stays staged; the batch is over.
    EXPECT_EQ(value(QStringLiteral("SELECT flg_kirim FROM %1.tabtrans WHERE no_alternatif='001.000103'").arg(DbStaging)), QStringLiteral("0"));
    EXPECT_EQ(monitor("202"), QStringLiteral("2/2"));
    EXPECT_EQ(rowsWithoutOneJournal(), QStringList());
}
