// Goal: a loan's due instalment is debited from its savings by the server's
// job exactly as a teller's payment from savings (code 310) books it, at
// most once whatever runs alongside; the screen lists only what the savings
// can pay, queues one job per confirmation under the loan's lock, asks an
// authoriser for a repeat on the same day and prints the day's results; a
// loan on the non-auto-debit list is never debited, and that list changes
// only with an authoriser's approval.
//
// The running loan of the fixture owes its first bill, 1,000,000 principal
// and 30,000 interest, on the business date (15 March 2024); its savings
// account 001.000103 holds 1,234,567.

#include "core/JobCalls.h"
#include "core/Locks.h"
#include "core/SavingsStatementLink.h"
#include "core/pickers/GridSettings.h"
#include "security/Otorisasi.h"
#include "loan/TransaksiAutoDebetAngsuranKredit.h"
#include "loan/entry_rek_non_autodebet.h"
#include "loan/rek_non_autodebet.h"
#include "core/FormPreview.h"
#include "core/GetTglTransaksi.h"
#include "platform/sheet/XlsxReader.h"
#include "security/OtorisasiCetak.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/platform/PdfText.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace autodebet {

using namespace loanmoney;
using loantest::click;

const QString kSavings = QStringLiteral("001.000103");

class AutoDebet : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        for (const char* table : {"tab_non_auto_debet", "tab_auto_debet", "daftar_dblock"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(table)));
        for (const char* key : {"fr_TransaksiAutoDebetAngsuranKredit", "fr_rek_non_autodebet"})
            for (const char* who : {"tel1", "tel2"})
                ledgertest::grant(who, key);
        // The server's clock on the business date: the month check and the
        // jobs' creation day read it.
        ASSERT_TRUE(MainConnection()->run(QStringLiteral("SET @@timestamp = UNIX_TIMESTAMP('2024-03-15 10:00:00')")));
    }
    void TearDown() override
    {
        ztest::resumeBankClock(*MainConnection());
        LoanMoneyTest::TearDown();
    }

    static QString job(const QDate& date = savtest::kBusinessDate)
    {
        return QStringLiteral("CALL %1.sp_autodebet_rekening ('%2','%3','00120240315',%4);")
            .arg(DbName, kRunningLoan, date.toString(Qt::ISODate), LoginUserId);
    }
    static int payments() { return value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE my_kode_trans LIKE '3%'").arg(DbName)).toInt(); }
    static QString paid()
    {
        return value(QStringLiteral("SELECT CONCAT(IFNULL(SUM(pokok), 0), '/', IFNULL(SUM(bunga), 0)) FROM %1.kretrans "
                                    "WHERE no_rekening=%2 AND my_kode_trans LIKE '3%'")
                         .arg(DbName, q(kRunningLoan)));
    }
    static QStringList results()
    {
        return rows(QStringLiteral("SELECT CONCAT(no_rekening, ' ', jml_debet, ' ', keterangan) FROM %1.tab_auto_debet ORDER BY id").arg(DbName));
    }
    static int jobs() { return value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE modul='ADB'").arg(DbName)).toInt(); }
    static int heldLocks()
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_dblock WHERE key_name LIKE 'AUTO_DEBET%' AND status='Y'").arg(DbAcc))
            .toInt();
    }
    static QStringList listed(Tfr_TransaksiAutoDebetAngsuranKredit& f)
    {
        QStringList out;
        for (int r = 0; r < f.MyQAutoDebetTabungan.rowCount(); ++r)
            out << f.MyQAutoDebetTabungan.value(r, f.MyQAutoDebetTabungan.fieldIndex(QStringLiteral("no_rekening"))).toString();
        return out;
    }
};

// The job books what a teller's payment from savings books: the 310 row,
// the savings debit of the same amount, both balances and the journal; a
// second job finds the bill paid and takes nothing.
TEST_F(AutoDebet, AJobPaysTheDueBillOnceAsATellersPaymentFromSavings)
{
    exec(job());
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(my_kode_trans, '/', kode_trans, ' ', pokok, ' ', bunga, ' ', angsuran_ke, ' ', "
                                  "no_rekening_tabungan, ' ', kuitansi) FROM %1.kretrans WHERE my_kode_trans LIKE '3%'")
                       .arg(DbName)),
              QStringList{QStringLiteral("300/310 1000000.00 30000.00 1 001.000103 00120240315")});
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(my_kode_trans, '/', kode_trans, ' ', pokok, ' ', modul_id_source) FROM %1.tabtrans "
                                  "WHERE no_rekening=%2 AND tgl_trans=%3")
                       .arg(DbName, q(kSavings), SqlDate(savtest::kBusinessDate))),
              QStringList{QStringLiteral("200/211 1030000.00 KRE")});
    EXPECT_EQ(balanceOf(kSavings), rupiah("204567"));
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("2000000"));
    const qint64 id = value(QStringLiteral("SELECT kretrans_id FROM %1.kretrans WHERE kode_trans='310'").arg(DbName)).toLongLong();
    const QStringList journal = loanJournal(id);
    EXPECT_TRUE(journal.contains(QStringLiteral("1030101 K 1000000.00"))) << journal.join(u'|').toStdString();
    EXPECT_TRUE(journal.contains(QStringLiteral("4020101 K 30000.00"))) << journal.join(u'|').toStdString();
    EXPECT_EQ(journal.size(), 3) << journal.join(u'|').toStdString();

    exec(job());
    EXPECT_EQ(payments(), 1);
    EXPECT_EQ(balanceOf(kSavings), rupiah("204567"));
    EXPECT_EQ(results(), (QStringList{QStringLiteral("001.K00001 1030000.00 Auto Debet"),
                                      QStringLiteral("001.K00001 0.00 Tidak ada tagihan")}));
}

// Nothing is taken from a loan kept out of the auto-debit, from savings that
// cannot give all that is owed, before a bill falls due, or from a closed
// savings account; each run is recorded with its reason.
TEST_F(AutoDebet, NothingIsTakenWhenTheLoanMayNotOrCannotPay)
{
    struct Case {
        const char* name;
        const char* setup;
        QDate date;
        const char* reason;
    };
    const Case cases[] = {
        {"listed_non_auto_debit", "INSERT INTO %1.tab_non_auto_debet (no_rekening_kredit, tipe) VALUES ('001.K00001', 'Pelunasan Langsung')",
         savtest::kBusinessDate, "Terdaftar di Non AutoDebet"},
        {"minimum_leaves_too_little", "UPDATE %1.tabung SET minimum = 204568 WHERE no_rekening = '001.000103'", savtest::kBusinessDate,
         "Saldo tabungan tidak cukup"},
        {"blocked_leaves_too_little",
         "CALL %1.sp_tab_blokir_tambah('001.000103', '2024-03-01', 'LAINNYA', 'Blokir', 300000, '701', 'ENTRY')",
         savtest::kBusinessDate, "Saldo tabungan tidak cukup"},
        {"before_the_first_bill", "UPDATE %1.kredit SET status = status WHERE 0", QDate(2024, 3, 14), "Tidak ada tagihan"},
        {"savings_closed", "UPDATE %1.tabung SET status = 3 WHERE no_rekening = '001.000103'", savtest::kBusinessDate,
         "Rekening tabungan tidak aktif"},
    };
    for (const Case& c : cases) {
        savtest::resetSavings();
        resetLoans();
        exec(QStringLiteral("DELETE FROM %1.tab_non_auto_debet").arg(DbName));
        exec(QStringLiteral("DELETE FROM %1.tab_auto_debet").arg(DbName));
        exec(QString::fromLatin1(c.setup).arg(DbName));
        // The bank planted afresh is the ledger's opening.
        ztest::openBooks();
        exec(job(c.date));
        EXPECT_EQ(payments(), 0) << c.name;
        EXPECT_EQ(balanceOf(kSavings), rupiah("1234567")) << c.name;
        EXPECT_EQ(results(), QStringList{QStringLiteral("001.K00001 0.00 ") + QString::fromLatin1(c.reason)}) << c.name;
    }
}

// Exactly what the savings can give is enough.
TEST_F(AutoDebet, WithdrawableExactlyTheDueAmountPays)
{
    exec(QStringLiteral("UPDATE %1.tabung SET minimum = 204567 WHERE no_rekening = %2").arg(DbName, q(kSavings)));
    exec(job());
    EXPECT_EQ(paid(), QStringLiteral("1000000.00/30000.00"));
    EXPECT_EQ(balanceOf(kSavings), rupiah("204567"));
}

// A payment whose journal the ledger refuses leaves nothing behind: no
// payment, no debit, no result row, the balances as they were.
TEST_F(AutoDebet, ARefusedJournalLeavesNothing)
{
    exec(QStringLiteral("UPDATE %1.perkiraan SET g_or_d = 'G' WHERE kode_perk = '4020101'").arg(DbName));
    // On a connection of its own, as the runner calls it: the procedure's
    // own transaction is rolled back.
    EXPECT_FALSE(ztest::testDb().other().run(job()));
    exec(QStringLiteral("UPDATE %1.perkiraan SET g_or_d = 'D' WHERE kode_perk = '4020101'").arg(DbName));
    EXPECT_EQ(payments(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE modul_id_source='KRE'").arg(DbName)), QStringLiteral("0"));
    EXPECT_EQ(results(), QStringList());
    EXPECT_EQ(balanceOf(kSavings), rupiah("1234567"));
    EXPECT_EQ(loanBalance(kRunningLoan), rupiah("3000000"));
}

// Two jobs and a teller's cash payment of the same bill at the same moment:
// the bill is paid once, by whichever came first.
TEST_F(AutoDebet, TwoJobsAndATellerAlongsidePayTheBillOnce)
{
    QStringList scripts{job(), job()};
    scripts << loan::PaymentScript(cashInstalmentRow(1), {}, loan::TakePaymentStart(), {}).join(QStringLiteral("\r\n"));
    const RaceOutcome race = raceOnLoan(kRunningLoan, scripts);
    EXPECT_GE(race.committed, 2) << race.errors.join(u'|').toStdString();
    EXPECT_EQ(paid(), QStringLiteral("1000000.00/30000.00"));
    EXPECT_EQ(payments(), 1);
    const Amount debited = Amount::fromText(value(QStringLiteral("SELECT IFNULL(SUM(jml_debet), 0) FROM %1.tab_auto_debet").arg(DbName)));
    EXPECT_EQ(balanceOf(kSavings), rupiah("1234567") - debited);
    EXPECT_TRUE(debited == Amount() || debited == rupiah("1030000"));
}

// The list keeps the branch's loans whose savings can pay all that is due;
// the search narrows it by account or name, its text standing for itself.
TEST_F(AutoDebet, TheListShowsOnlyWhatTheSavingsCanPay)
{
    struct Case {
        const char* name;
        const char* setup;
        bool listed;
    };
    const Case cases[] = {
        {"payable", "UPDATE %1.kredit SET status = status WHERE 0", true},
        {"short_by_one_rupiah", "UPDATE %1.tabung SET minimum = 204568 WHERE no_rekening = '001.000103'", false},
        {"nothing_due_yet", "DELETE FROM %1.kretrans WHERE my_kode_trans = '200' AND angsuran_ke = 1", false},
        {"paid_off_loan", "UPDATE %1.kredit SET tgl_lunas = '2024-03-01' WHERE no_rekening = '001.K00001'", false},
        {"savings_blocked_status", "UPDATE %1.tabung SET status = 5 WHERE no_rekening = '001.000103'", false},
        {"other_branch", "UPDATE %1.kredit SET kode_kantor = '010' WHERE no_rekening = '001.K00001'", false},
    };
    for (const Case& c : cases) {
        savtest::resetSavings();
        resetLoans();
        exec(QString::fromLatin1(c.setup).arg(DbName));
        ztest::openBooks();
        Tfr_TransaksiAutoDebetAngsuranKredit f;
        EXPECT_EQ(listed(f).contains(kRunningLoan), c.listed) << c.name;
        if (c.listed) {
            EXPECT_EQ(f.total_debet->text(), QStringLiteral("1,030,000")) << c.name;
            EXPECT_EQ(f.jml_nasabah->text(), QStringLiteral("1"));
            for (const auto& [typed, found] : {std::pair{"K00001", true}, std::pair{"K0000_", false}, std::pair{"%", false}}) {
                f.Edit1->setText(QString::fromLatin1(typed));
                f.bt_searchClick();
                EXPECT_EQ(listed(f).contains(kRunningLoan), found) << typed;
            }
            f.bt_refreshClick();
            EXPECT_EQ(listed(f), QStringList{kRunningLoan});
        }
    }
}

// "Proses Auto Debet": one job of checked, quoted values, the lock released;
// the job posts as a teller's savings payment. A second one the same day
// shows how many ran and needs an authoriser other than the user; a refused
// approval queues nothing.
TEST_F(AutoDebet, QueueingWritesOneJobAndARepeatNeedsAnAuthoriser)
{
    exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran_ob = 2000000 WHERE `user` = 'spvkre'").arg(DbName));
    savtest::runFromMenu<Tfr_TransaksiAutoDebetAngsuranKredit>(answers, "Mfr_TransaksiAutoDebetAngsuranKredit",
                                                               [&](Tfr_TransaksiAutoDebetAngsuranKredit& f) {
        ASSERT_EQ(listed(f), QStringList{kRunningLoan});
        EXPECT_FALSE(f.cb_cabang->isEnabled());  // a teller works on his own branch
        answers.nextQuestion(true);
        click(f, "bt_proses_autodebet");
        EXPECT_EQ(answers.messageTexts().last(),
                  QStringLiteral("Proses Auto Debet No. Rek Kredit 001.K00001 Pada Tanggal 15 Maret 2024 akan dijalankan sistem...!"));
        EXPECT_EQ(f.Tag(), 1);
        EXPECT_EQ(heldLocks(), 0);

        // The same day again: the question names one earlier job; a refused
        // approval ends it.
        answers.clear();
        answers.nextQuestion(true);
        answers.nextModal([](QDialog& d) { static_cast<Tfr_template&>(d).setTag(3); return 3; });
        click(f, "bt_proses_autodebet");
        ASSERT_FALSE(answers.messageTexts().isEmpty());
        EXPECT_EQ(answers.messageTexts().first(),
                  QStringLiteral("Maaf proses auto debet No. Rek Kredit 001.K00001 Pada Tanggal 15 Maret 2024 Sudah 1x dilakukan sistem, "
                                 "lanjutkan dengan otorisasi ?"));
        EXPECT_EQ(jobs(), 1);
        EXPECT_EQ(heldLocks(), 0);

        // Approved by the loan supervisor, whose non-cash limit covers the
        // monthly instalment.
        answers.clear();
        answers.nextQuestion(true);
        ledgertest::SeenRequest seen;
        approveHere(answers, "spvkre", QStringLiteral("ulang"), &seen);
        answers.nextQuestion(true);
        click(f, "bt_proses_autodebet");
        EXPECT_EQ(jobs(), 2) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(OtorisasiModul, QStringLiteral("TRANSAKSI_KRE"));
        EXPECT_TRUE(OtorisasiPesan.contains(QStringLiteral("Jumlah Angsuran Perbulan=1,030,000.00"))) << OtorisasiPesan.toStdString();
        EXPECT_EQ(heldLocks(), 0);
        // Leaving after a queued job asks first; "No" stays.
        answers.nextQuestion(false);
        f.reject();
        EXPECT_TRUE(f.isVisible());
    });
    const QStringList texts = rows(QStringLiteral("SELECT job_todo FROM %1.sys_jobtodo WHERE modul='ADB' ORDER BY id").arg(DbName));
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.first(), job());
    EXPECT_EQ(value(QStringLiteral("SELECT no_rekening FROM %1.sys_jobtodo LIMIT 1").arg(DbName)), kRunningLoan);
    // The runner's work: both jobs run, one payment.
    for (const QString& text : texts)
        exec(text);
    EXPECT_EQ(paid(), QStringLiteral("1000000.00/30000.00"));
    EXPECT_EQ(payments(), 1);
}

// A listed loan is refused even though the view lists it; refusing at the
// confirmation leaves no lock: another workstation may take the loan at
// once. A business date in an earlier month than the server's refuses.
TEST_F(AutoDebet, RefusalsLeaveNoJobAndNoLock)
{
    savtest::runFromMenu<Tfr_TransaksiAutoDebetAngsuranKredit>(answers, "Mfr_TransaksiAutoDebetAngsuranKredit",
                                                               [&](Tfr_TransaksiAutoDebetAngsuranKredit& f) {
        ASSERT_EQ(listed(f), QStringList{kRunningLoan});
        answers.nextQuestion(false);
        click(f, "bt_proses_autodebet");
        EXPECT_EQ(heldLocks(), 0);
        LockSession other{&ztest::testDb().other(), DbAcc, QStringLiteral("999"), SystemDate};
        EXPECT_TRUE(IsRecordFreeFor(other, Tfr_TransaksiAutoDebetAngsuranKredit::LockKey(kRunningLoan)));

        exec(QStringLiteral("INSERT INTO %1.tab_non_auto_debet (no_rekening_kredit, tipe) VALUES (%2, 'Pelunasan Bertahap')")
                 .arg(DbName, q(kRunningLoan)));
        answers.clear();
        click(f, "bt_proses_autodebet");
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral(" No. Rek Kredit Terdaftar di Non AutoDebet")});
        EXPECT_EQ(heldLocks(), 0);

        // The server is in April: March's business date is refused.
        ASSERT_TRUE(MainConnection()->run(QStringLiteral("SET @@timestamp = UNIX_TIMESTAMP('2024-04-01 08:00:00')")));
        answers.clear();
        click(f, "bt_proses_autodebet");
        EXPECT_EQ(answers.messageTexts(),
                  QStringList{QStringLiteral(
                      "Anda tidak diperbolehkan Proses Autodebet yang tanggal transaksinya dibawah periode bulan berjalan...!")});
        EXPECT_EQ(f.Tag(), 0);
    });
    EXPECT_EQ(jobs(), 0);
}

// Another user queueing the loan holds its lock: this one is told who.
TEST_F(AutoDebet, ALoanBeingQueuedElsewhereIsRefusedWithTheHolder)
{
    LockSession other{&ztest::testDb().other(), DbAcc, QStringLiteral("721"), SystemDate};
    ASSERT_EQ(TakeRecordLock(other, Tfr_TransaksiAutoDebetAngsuranKredit::LockKey(kRunningLoan), QDateTime::currentDateTime()),
              LockTake::Taken);
    Tfr_TransaksiAutoDebetAngsuranKredit f;
    f.DBGrid1->setCurrentRow(0);
    answers.clear();
    f.bt_proses_autodebetClick();
    EXPECT_EQ(answers.messageTexts(),
              QStringList{QStringLiteral("User SUPERVISOR KREDIT sedang melakukan Proses Auto Debet, harap menunggu sampai terminal lain selesai...")});
    EXPECT_EQ(jobs(), 0);
}

// "Rekening Koran" opens the savings statement of the chosen loan's savings
// account, with the customer and the period from the screen's date to the
// business date; with no opener installed it does nothing.
TEST_F(AutoDebet, TheStatementButtonOpensTheSavingsStatementPreset)
{
    const auto saved = OpenSavingsStatement;
    std::vector<SavingsStatementPreset> opened;
    OpenSavingsStatement = [&opened](QWidget*, const SavingsStatementPreset& p) { opened.push_back(p); };
    {
        Tfr_TransaksiAutoDebetAngsuranKredit f;
        f.tgl_transaksi->setDate(savtest::kBusinessDate.addDays(-3));
        f.DBGrid1->setCurrentRow(0);
        click(f, "bt_rekening_koran");
    }
    OpenSavingsStatement = nullptr;
    {
        Tfr_TransaksiAutoDebetAngsuranKredit f;
        f.DBGrid1->setCurrentRow(0);
        click(f, "bt_rekening_koran");
    }
    OpenSavingsStatement = saved;
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].no_rekening, kSavings);
    EXPECT_FALSE(opened[0].nm_nasabah.isEmpty());
    EXPECT_EQ(opened[0].tgl1, savtest::kBusinessDate.addDays(-3));
    EXPECT_EQ(opened[0].tgl2, savtest::kBusinessDate);
}

// The print lists the chosen day's debits under that day's heading, in the
// PDF and in the workbook; a day without debits prints nothing.
TEST_F(AutoDebet, TheResultsOfTheChosenDayPrint)
{
    exec(job());
    SystemDate = QDate(2024, 3, 18);
    Tfr_TransaksiAutoDebetAngsuranKredit f;
    auto chooseDay = [this](QDate day) {
        answers.nextModal([day](QDialog& d) {
            auto& dialog = static_cast<Tfr_GetTglTransaksi&>(d);
            dialog.tgl1->setDate(day);
            dialog.setTag(2);
            return 2;
        });
    };
    chooseDay(QDate(2024, 3, 16));
    f.bt_printClick();
    EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));

    QTemporaryDir dir;
    QString text;
    std::optional<zsheet::Workbook> book;
    chooseDay(savtest::kBusinessDate);
    answers.nextModal([&](QDialog& d) {
        auto& preview = static_cast<Tfr_FormPreview&>(d);
        const QString pdf = dir.filePath(QStringLiteral("autodebet.pdf"));
        QString error;
        EXPECT_TRUE(preview.Report()->exportPdf(pdf, &error)) << error.toStdString();
        text = ztest::pdfText(pdf).simplified();
        EXPECT_TRUE(preview.bt_export_xls2->isVisibleTo(&preview));
        const QString file = dir.filePath(QStringLiteral("autodebet.xls"));
        answers.nextQuestion(true);
        answers.nextFileName(file);
        preview.bt_export_xls2->click();
        book = zsheet::readXlsx(QFile::exists(file + u'x') ? file + u'x' : file);
        return 0;
    });
    f.bt_printClick();
    for (const char* part : {"LAPORAN AUTO DEBET ANGSURAN KREDIT", "Transaksi Tanggal 15 Maret 2024", "001.K00001", "1,030,000.00",
                             "204,567.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    ASSERT_TRUE(book);
    QStringList cells;
    for (const auto& row : book->sheets.front().rows)
        for (const auto& cell : row)
            cells << cell.toString();
    EXPECT_TRUE(cells.contains(QStringLiteral("001.K00001"))) << cells.join(u'|').toStdString();
}

// ---- the non-auto-debit list ----

class NonAutoDebet : public AutoDebet {
protected:
    // The next authorisation request is answered: approved by `approver`
    // (empty: approved without an id) or refused.
    void approval(bool approve, const QString& approver = QStringLiteral("721"))
    {
        answers.nextModal([this, approve, approver](QDialog& d) {
            seenModul = CetakModul;
            seenSubject = CetakSubject;
            seenBody = CetakPesan;
            CetakUserId = approver;
            static_cast<Tfr_OtorisasiCetak&>(d).setTag(approve ? 2 : 3);
            return approve ? 2 : 3;
        });
    }
    // The entry dialog: the running loan picked, the type and the note.
    void entry(const QString& note, const char* tipe = "Pelunasan Langsung", bool approve = true)
    {
        answers.nextModal([this, note, tipe, approve](QDialog& dialog) {
            auto& d = static_cast<Tfr_entry_rek_non_autodebet&>(dialog);
            dialog.show();
            if (d.bt_cari->isEnabled()) {
                pickLoan(answers, kRunningLoan);
                click(d, "bt_cari");
            }
            d.cb_tipe->setCurrentText(QString::fromLatin1(tipe));
            d.sMemo_Keterangan->setPlainText(note);
            if (!note.isEmpty())
                approval(approve);
            click(d, "bt_simpan");
            if (d.isVisible())
                d.reject();
            return d.result();
        });
    }
    static QStringList listRows()
    {
        return rows(QStringLiteral("SELECT CONCAT(no_rekening_kredit, ' ', nasabah_id, ' ', tipe, ' ', keterangan, ' ', userid, ' ', "
                                   "OTORISASI, ' ', DATE(tgl_add)) FROM %1.tab_non_auto_debet ORDER BY id")
                        .arg(DbName));
    }
    QString seenModul, seenSubject, seenBody;
};

// Adding asks an authoriser and records him; an empty note asks nobody; a
// refusal, an approval without an id and the user's own approval write
// nothing. A loan added twice is listed twice and stays out after one row
// is deleted.
TEST_F(NonAutoDebet, EveryChangeNeedsAnotherUsersApproval)
{
    savtest::runFromMenu<Tfr_rek_non_autodebet>(answers, "Mfr_rek_non_autodebet", [&](Tfr_rek_non_autodebet& f) {
        EXPECT_EQ(f.kode_kantor->text(), QStringLiteral("001"));
        answers.clear();
        entry(QString());
        click(f, "bt_tambah");
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Maaf, masih ada kolom yang kosong !")});

        entry(QStringLiteral("pelunasan sendiri"), "Pelunasan Langsung", false);
        click(f, "bt_tambah");
        EXPECT_EQ(listRows(), QStringList());

        entry(QStringLiteral("pelunasan sendiri"));
        click(f, "bt_tambah");
        EXPECT_EQ(seenModul, QStringLiteral("TRANSAKSI_BUKA_BLOKIR_TAB3"));
        EXPECT_EQ(seenSubject, QStringLiteral("Proses Rekening non auto debet"));
        EXPECT_EQ(seenBody, QStringLiteral("Transaksi=Proses Rekening non Auto Debet\r\nTanggal Transaksi=15 Maret 2024\r\n"
                                           "No Rekening Kredit=001.K00001\r\nNama=%1\r\nTipe=Pelunasan Langsung\r\n"
                                           "Keterangan=pelunasan sendiri\r\nUser=TEL1")
                                .arg(value(QStringLiteral("SELECT nama_nasabah FROM %1.nasabah WHERE nasabah_id='001.N01'").arg(DbName))));
        EXPECT_EQ(listRows(), QStringList{QStringLiteral("001.K00001 001.N01 Pelunasan Langsung pelunasan sendiri %1 721 2024-03-15")
                                              .arg(LoginUserId)});
        EXPECT_EQ(f.MyQRekNonDebet.rowCount(), 1);

        // Approved with no id, or by the user himself: refused.
        for (const QString& approver : {QString(), LoginUserId}) {
            answers.nextModal([this, approver](QDialog& dialog) {
                auto& d = static_cast<Tfr_entry_rek_non_autodebet&>(dialog);
                pickLoan(answers, kRunningLoan);
                click(d, "bt_cari");
                d.sMemo_Keterangan->setPlainText(QStringLiteral("lagi"));
                approval(true, approver);
                click(d, "bt_simpan");
                d.reject();
                return d.result();
            });
            click(f, "bt_tambah");
        }
        EXPECT_EQ(listRows().size(), 1);

        entry(QStringLiteral("kedua"), "Pelunasan Bertahap");
        click(f, "bt_tambah");
        EXPECT_EQ(f.MyQRekNonDebet.rowCount(), 2);

        // Correcting the first row: type, note and approver change.
        f.dbgrd1->setCurrentRow(0);
        answers.nextModal([this](QDialog& dialog) {
            auto& d = static_cast<Tfr_entry_rek_non_autodebet&>(dialog);
            EXPECT_FALSE(d.bt_cari->isEnabled());
            EXPECT_EQ(d.e_rek_kredit->text(), kRunningLoan);
            EXPECT_EQ(d.e_rek_tab->text(), kSavings);
            EXPECT_EQ(d.cb_tipe->currentText(), QStringLiteral("Pelunasan Langsung"));
            d.cb_tipe->setCurrentText(QStringLiteral("Pelunasan Bertahap"));
            d.sMemo_Keterangan->setPlainText(QStringLiteral("dikoreksi"));
            approval(true, QStringLiteral("722"));
            click(d, "bt_simpan");
            return d.result();
        });
        click(f, "bt_edit");
        EXPECT_EQ(listRows().first(),
                  QStringLiteral("001.K00001 001.N01 Pelunasan Bertahap dikoreksi %1 722 2024-03-15").arg(LoginUserId));

        // Deleting one of the two rows: asked, approved, the loan still out.
        f.dbgrd1->setCurrentRow(0);
        answers.nextQuestion(true);
        approval(true);
        click(f, "bt_hapus");
        EXPECT_EQ(seenSubject, QStringLiteral("Proses Hapus Rekening non auto debet"));
        EXPECT_EQ(listRows().size(), 1);
    });
    exec(job());
    EXPECT_EQ(payments(), 0);
}

// The office filter: one office, the branch with its offices, every office
// with "*"; the search stays inside the filter, wildcards literal.
TEST_F(NonAutoDebet, TheOfficeFilterAndTheSearch)
{
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu='PUSAT' WHERE `user`='tel1'").arg(DbName));
    LoanRow other = runningLoan();
    other.no_rekening = QStringLiteral("010.K00009");
    other.kode_kantor = QStringLiteral("010");
    insertLoan(other);
    exec(QStringLiteral("INSERT INTO %1.tab_non_auto_debet (no_rekening_kredit, nasabah_id, tipe) VALUES ('001.K00001', '001.N01', 'x'), "
                        "('010.K00009', '001.N01', 'y')")
             .arg(DbName));
    Tfr_rek_non_autodebet f;
    auto shown = [&f] {
        QStringList out;
        for (int r = 0; r < f.MyQRekNonDebet.rowCount(); ++r)
            out << f.MyQRekNonDebet.value(r, f.MyQRekNonDebet.fieldIndex(QStringLiteral("no_rekening_kredit"))).toString();
        return out;
    };
    EXPECT_EQ(shown(), QStringList{QStringLiteral("001.K00001")});
    f.kode_kantor->setText(QStringLiteral("*"));
    f.kode_kantorExit();
    EXPECT_EQ(f.nm_kantor->text(), QStringLiteral("Konsolidasi"));
    f.bt_refreshClick();
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("001.K00001"), QStringLiteral("010.K00009")}));
    f.e_cari->setText(QStringLiteral("010.K"));
    f.bt_cariClick();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("010.K00009")});
    f.e_cari->setText(QStringLiteral("%"));
    f.bt_cariClick();
    EXPECT_EQ(shown(), QStringList());
    f.e_cari->clear();
    f.kode_kantor->setText(QStringLiteral("001"));
    f.flg_konsolidasi->setChecked(true);
    f.flg_konsolidasiClick();
    // Office 010 is a branch of its own in the bank of the tests.
    EXPECT_EQ(shown(), QStringList{QStringLiteral("001.K00001")});
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu='OPERASIONAL' WHERE `user`='tel1'").arg(DbName));
}

// The runner books a run of auto-debit jobs a batch at a time. The bank of
// these tests: besides the running loan (paid from 001.000103), loans of
// 600,000 over three months (bills of 200,000 and 6,000) paid from a savings
// account of the second product (its own liability account), from one with
// a block and a minimum, from one of office 010 (another branch: the
// journal crosses over on the inter-office accounts), one on the
// non-auto-debit list, one whose savings account is closed, and a loan of
// 200,000 in one bill (200,000 and 2,000) that the debit pays off.
class AutoDebetBatch : public AutoDebet {
protected:
    struct Planted {
        const char* loan;
        const char* savings;
        const char* plafond;
        int instalments;
    };
    static constexpr Planted kPlanted[] = {
        {"001.K00012", "001.000102", "600000", 3}, {"001.K00013", "001.000104", "600000", 3},
        {"001.K00014", "010.000201", "600000", 3}, {"001.K00015", "001.000107", "600000", 3},
        {"001.K00016", "001.000101", "200000", 1}, {"001.K00017", "001.000105", "600000", 3},
    };
    // The loans in the order their jobs are queued.
    static QStringList loans()
    {
        QStringList out{kRunningLoan};
        for (const Planted& p : kPlanted)
            out << QString::fromLatin1(p.loan);
        return out;
    }
    void plantBank() override
    {
        AutoDebet::plantBank();
        for (const Planted& p : kPlanted) {
            LoanRow l = runningLoan();
            l.no_rekening = QString::fromLatin1(p.loan);
            l.norek_tabungan = QString::fromLatin1(p.savings);
            l.plafond = QString::fromLatin1(p.plafond);
            l.instalments = p.instalments;
            insertLoan(l);
            insertBills(l);
            disburseDirectly(l);
        }
        exec(QStringLiteral("DELETE FROM %1.tab_non_auto_debet").arg(DbName));
        exec(QStringLiteral("INSERT INTO %1.tab_non_auto_debet (no_rekening_kredit, tipe) VALUES ('001.K00015', 'Pelunasan Langsung')")
                 .arg(DbName));
    }
    // The bank planted again, the ledger opened on it.
    void replant()
    {
        savtest::resetSavings();
        plantBank();
        exec(QStringLiteral("DELETE FROM %1.tab_auto_debet").arg(DbName));
        ztest::openBooks();
    }
    static QString call(const QString& loan)
    {
        return *AutoDebitJobCall(DbName, loan, savtest::kBusinessDate, QStringLiteral("001"), savtest::kBusinessDate, LoginUserId);
    }
    static void queue(const QStringList& accounts)
    {
        for (const QString& a : accounts)
            exec(QStringLiteral("INSERT INTO %1.sys_jobtodo (no_rekening, modul, job_todo, created) VALUES (%2, 'ADB', %3, NOW())")
                     .arg(DbName, q(a), q(call(a))));
    }
    // What the day's debits left, without ids and clock times: per loan its
    // payment rows, its savings debit, its result rows and its journal
    // lines; every loan's and savings account's balance; the accounts'
    // totals.
    static QStringList outcome()
    {
        return rows(QStringLiteral(
            "SELECT v FROM ("
            "SELECT CONCAT(t.no_rekening, ' K ', CONCAT_WS('|', t.tgl_trans, t.my_kode_trans, t.kuitansi, t.pelunasan, t.angsuran_ke, "
            "t.pokok, t.bunga, t.bunga_yad, t.keterangan, t.verifikasi, t.userid, t.kode_trans, t.no_rekening_tabungan, t.tob, "
            "t.accrual, t.kolek, t.flag, t.kode_kantor, t.posted_to_gl, t.tgl_transfer, t.modul_id_source)) AS v "
            "FROM %1.kretrans t WHERE t.tgl_trans = %2 AND t.my_kode_trans NOT LIKE '2%' "
            "UNION ALL SELECT CONCAT(s.no_rekening, ' T ', CONCAT_WS('|', r.tgl_trans, r.no_rekening, r.my_kode_trans, r.kode_trans, "
            "r.pokok, r.kuitansi, r.tob, r.verifikasi, r.userid, r.keterangan, r.kode_kantor, r.modul_id_source)) "
            "FROM %1.tabtrans r JOIN %1.kretrans s ON s.kretrans_id = r.trans_id_source WHERE r.tgl_trans = %2 "
            "UNION ALL SELECT CONCAT(a.no_rekening, ' R ', CONCAT_WS('|', a.tgl_trans, a.nasabah_id, a.norek_tabungan, a.kode_kantor, "
            "a.tagihan_pokok, a.tagihan_bunga, a.jml_debet, a.total_yang_bisa_ditarik, s.no_rekening, a.referensi, a.userid, "
            "a.keterangan)) FROM %1.tab_auto_debet a LEFT JOIN %1.kretrans s ON s.kretrans_id = a.kretrans_id "
            "UNION ALL SELECT CONCAT(s.no_rekening, ' J ', CONCAT_WS('|', m.kode_jurnal, m.no_bukti, m.tgl_trans, m.uraian, "
            "m.modul_id_source, m.userid, m.kode_kantor, d.kode_perk, d.debet, d.kredit, d.keterangan, d.kode_kantor_detail)) "
            "FROM %1.transaksi_master m JOIN %1.transaksi_detail d ON d.master_id = m.trans_id "
            "JOIN %1.kretrans s ON s.kretrans_id = m.trans_id_source WHERE m.modul_id_source = 'KRE' "
            "UNION ALL SELECT CONCAT(no_rekening, ' B ', CONCAT_WS('|', saldo_akhir, saldo_akhir_debius, tgl_lunas)) FROM %1.kredit "
            "UNION ALL SELECT CONCAT(no_rekening, ' S ', saldo_akhir) FROM %1.tabung "
            "UNION ALL SELECT CONCAT(kode_perk, ' P ', CONCAT_WS('|', saldo_debet, saldo_kredit, saldo_akhir)) FROM %1.perkiraan) x "
            "ORDER BY v")
                        .arg(DbName, SqlDate(savtest::kBusinessDate)));
    }
    static int pending() { return value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_jobtodo WHERE is_done <> 1").arg(DbName)).toInt(); }
    static QString lastBatchEnd() { return value(QStringLiteral("SELECT @zentara_adb_sampai")); }
    static QString lastJob() { return value(QStringLiteral("SELECT MAX(id) FROM %1.sys_jobtodo").arg(DbName)); }
};

// The batch leaves what the jobs leave when each runs on its own, row for
// row: payments, debits, results, journals (the other branch's crossing
// over included), balances and the accounts' totals; the refusals each
// with its reason.
TEST_F(AutoDebetBatch, ABatchBooksWhatTheJobsOneByOneBook)
{
    replant();
    for (const QString& loan : loans())
        exec(call(loan));
    const QStringList alone = outcome();
    ASSERT_FALSE(alone.isEmpty());
    EXPECT_EQ(results(), (QStringList{QStringLiteral("001.K00001 1030000.00 Auto Debet"), QStringLiteral("001.K00012 206000.00 Auto Debet"),
                                      QStringLiteral("001.K00013 206000.00 Auto Debet"), QStringLiteral("001.K00014 206000.00 Auto Debet"),
                                      QStringLiteral("001.K00015 0.00 Terdaftar di Non AutoDebet"),
                                      QStringLiteral("001.K00016 202000.00 Auto Debet"),
                                      QStringLiteral("001.K00017 0.00 Rekening tabungan tidak aktif")}));
    ztest::expectBooksAgree("jobs one by one");

    replant();
    queue(loans());
    EXPECT_EQ(ztest::runJobs(), 0);
    // One batch took them all.
    EXPECT_EQ(lastBatchEnd(), lastJob());
    EXPECT_EQ(pending(), 0);
    const QStringList batch = outcome();
    EXPECT_EQ(batch, alone);
    for (int i = 0; i < std::min(batch.size(), alone.size()); ++i)
        if (batch[i] != alone[i]) {
            ADD_FAILURE() << "first difference: " << batch[i].toStdString() << " against " << alone[i].toStdString();
            break;
        }
    EXPECT_EQ(loanBalance(QStringLiteral("001.K00016")), Amount());
}

// With accruals per loan, a payment settles the interest accrued last month
// and reverses it (a 500 row, its journal line on the accrued-interest
// account): the batch does the same as the jobs one by one. Loan 001.K00012
// accrued 4,000 at the end of February.
TEST_F(AutoDebetBatch, ABatchSettlesTheAccruedInterestAsTheJobsDo)
{
    const auto plantAccrual = [this] {
        replant();
        savtest::setParam(QStringLiteral("KRE_ACCRUAL_PER_REKENING"), QStringLiteral("YA"));
        exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, bunga, verifikasi, "
                            "kode_kantor) VALUES (%1.get_next_id(), '001.K00012', '400', '400', '2024-02-29', 4000, 1, '001')")
                 .arg(DbName));
        // The accrual stands in the opening books.
        ztest::openBooks();
    };
    plantAccrual();
    for (const QString& loan : loans())
        exec(call(loan));
    const QStringList alone = outcome();
    EXPECT_TRUE(alone.join(u'\n').contains(QStringLiteral("001.K00012 K 2024-03-15|500|")));
    ztest::expectBooksAgree("jobs one by one");

    plantAccrual();
    queue(loans());
    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(lastBatchEnd(), lastJob());
    EXPECT_EQ(outcome(), alone);
}

// A job that cannot be booked midway leaves the others booked: a loan that
// is not there ends the batch before it and fails alone (its error kept for
// the retry); a payment whose journal the ledger refuses fails the batch,
// whose jobs then run one by one, that one failing with nothing of it left.
TEST_F(AutoDebetBatch, AJobRefusedMidwayLeavesTheOthersBooked)
{
    struct Case {
        const char* name;
        const char* setup;
        const char* failing;
        const char* error;
    };
    const Case cases[] = {
        {"loan_missing", "UPDATE %1.kredit SET status = status WHERE 0", "001.K00098", "No Rekening 001.K00098 tidak ada"},
        {"journal_refused", "UPDATE %1.perkiraan SET g_or_d = 'G' WHERE kode_perk = '2010102'", "001.K00012",
         "tidak dapat diposting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replant();
        exec(QStringLiteral("DELETE FROM %1.sys_jobtodo").arg(DbName));
        exec(QString::fromLatin1(c.setup).arg(DbName));
        QStringList queued{kRunningLoan, QStringLiteral("001.K00012"), QStringLiteral("001.K00013"), QStringLiteral("001.K00016")};
        if (QString::fromLatin1(c.failing) == u"001.K00098")
            queued.insert(2, QStringLiteral("001.K00098"));
        queue(queued);
        ztest::runJobs();
        EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(no_rekening, ' ', is_done, ' ', attempts) FROM %1.sys_jobtodo WHERE is_done <> 1")
                           .arg(DbName)),
                  QStringList{QString::fromLatin1(c.failing) + QStringLiteral(" 0 1")});
        EXPECT_TRUE(value(QStringLiteral("SELECT last_error FROM %1.sys_jobtodo WHERE is_done <> 1").arg(DbName))
                        .contains(QString::fromLatin1(c.error)));
        QStringList booked;
        for (const QString& loan : queued)
            if (loan != QString::fromLatin1(c.failing) && loan != QStringLiteral("001.K00098"))
                booked << loan + QStringLiteral(" Auto Debet");
        EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(no_rekening, ' ', keterangan) FROM %1.tab_auto_debet ORDER BY id").arg(DbName)),
                  booked);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE no_rekening = %2 AND my_kode_trans LIKE '3%'")
                            .arg(DbName, q(QString::fromLatin1(c.failing)))),
                  QStringLiteral("0"));
        exec(QStringLiteral("UPDATE %1.perkiraan SET g_or_d = 'D' WHERE kode_perk = '2010102'").arg(DbName));
        ztest::expectBooksAgree(c.name);
    }
}

// Two runners started at once, and a run started again after a commit
// whose answer was lost (and the same loans queued again): each bill is
// paid once, the jobs run again finding nothing due.
TEST_F(AutoDebetBatch, TwoRunsAtOnceOrARunAgainPayEachBillOnce)
{
    replant();
    queue(loans());
    std::vector<std::thread> runners;
    std::atomic<int> ran{0};
    for (int i = 0; i < 2; ++i)
        runners.emplace_back([&ran, i] {
            zdb::SqlConnection c(QStringLiteral("runner%1").arg(i));
            ztest::testDb().configure(c);
            if (!c.connect())
                return;
            if (c.run(QStringLiteral("CALL %1.sp_jobtodo_jalankan(30)").arg(DbName)))
                ++ran;
            c.disconnect();
        });
    for (std::thread& t : runners)
        t.join();
    EXPECT_EQ(ran.load(), 2);
    EXPECT_EQ(pending(), 0);
    const QStringList once = outcome();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE my_kode_trans = '300'").arg(DbName)), QStringLiteral("5"));

    // The run again: nothing is pending, nothing changes.
    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(outcome(), once);
    // The loans queued again: each job finds nothing due.
    queue(loans());
    EXPECT_EQ(ztest::runJobs(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE my_kode_trans = '300'").arg(DbName)), QStringLiteral("5"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tab_auto_debet WHERE keterangan = 'Tidak ada tagihan'").arg(DbName)),
              QStringLiteral("4"));
    EXPECT_EQ(balanceOf(kSavings), rupiah("204567"));
}

}  // namespace autodebet
