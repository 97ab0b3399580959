// Goal: the past-due list's print carries, for each kind of user, branch
// chosen and day window, the whole list worked out by hand (not one page),
// in maturity order; a user outside the head-office groups chooses among
// his branch's offices only; a branch without such loans prints an empty
// list.
// Method: the four PTAB loans of PastDuePTABTest (due in 14 and 15 days,
// overdue by a day, and one overdue but paid off), the print's PDF read back.
#include "core/FormPreview.h"
#include "loan/pastduePTAB.h"
#include "tests/loan/ServicingFixture.h"
#include "tests/platform/PdfText.h"

#include <QTemporaryDir>

namespace pastdueprint {

using namespace servicing;

struct PrintCase {
    const char* name;
    const char* user;       // "tel1" (branch 001) or "it81" (IT)
    bool otherBranch;       // a branch other than 001 chosen
    int days;               // "Max Hari Jatuh Tempo"
    QStringList printed;    // in order
};

class PastDuePTABPrint : public ServicingTest, public ::testing::WithParamInterface<PrintCase> {
protected:
    void plantBank() override
    {
        ServicingTest::plantBank();
        exec(QStringLiteral("DELETE FROM %1.kre_perpanjangan_ptab").arg(DbName));
        exec(QStringLiteral("REPLACE INTO %1.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, kd_cabang, "
                            "flg_block, tgl_expired) VALUES ('it81', '881', 'PETUGAS IT', '!', '0', '1', 'IT', '001', 'N', "
                            "DATE_ADD(CURDATE(), INTERVAL 1 YEAR))")
                 .arg(DbName));
        exec(QStringLiteral("REPLACE INTO %1.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES "
                            "('077', '077', 'CABANG TUJUH')")
                 .arg(DbName));
        struct Ptab {
            const char* no_rekening;
            int daysToMaturity;
            bool paidOff;
        };
        for (const Ptab& p : {Ptab{"001.P00001", 14, false}, Ptab{"001.P00002", 15, false}, Ptab{"001.P00003", -1, false},
                              Ptab{"001.P00004", -5, true}}) {
            LoanRow l;
            l.no_rekening = QString::fromLatin1(p.no_rekening);
            l.type_kredit = QStringLiteral("300");
            l.plafond = QStringLiteral("5000000");
            l.tgl_realisasi = QDate(2023, 3, 1);
            insertLoan(l);
            disburseDirectly(l);
            exec(QStringLiteral("UPDATE %1.kredit SET tgl_jatuh_tempo = %2 WHERE no_rekening = %3")
                     .arg(DbName, SqlDate(savtest::kBusinessDate.addDays(p.daysToMaturity)), q(l.no_rekening)));
            if (p.paidOff)
                exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok, "
                                    "verifikasi) VALUES (%1.get_next_id(), %2, '300', '310', '2024-03-10', 5000000, 1)")
                         .arg(DbName, q(l.no_rekening)));
            exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, q(l.no_rekening)));
        }
    }
};

TEST_P(PastDuePTABPrint, PrintsTheWholeListOfTheChoice)
{
    const PrintCase& c = GetParam();
    const QString savedUser = LoginUser;
    LoginUser = QString::fromLatin1(c.user);
    const QString limit = MaxLimitRow;
    MaxLimitRow = QStringLiteral("1");  // one row a page: the print is not the page
    Tfr_pastduePTAB f;
    MaxLimitRow = limit;
    LoginUser = savedUser;
    QStringList offices;
    for (int i = 0; i < f.kodekantor->count(); ++i)
        offices << f.kodekantor->itemData(i).toString();
    EXPECT_EQ(offices.contains(QStringLiteral("077")), QByteArray(c.user) == "it81") << offices.join(u',').toStdString();
    if (c.otherBranch)
        f.kodekantor->setCurrentIndex(f.kodekantor->findData(QStringLiteral("077")));
    f.e_max_hari->setValue(c.days);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Tfr_FormPreview*>(w))
            w->close();
    f.bt_cetakClick();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pastdue.pdf"));
    QString text;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<Tfr_FormPreview*>(w); p && p->isVisible() && p->Report()) {
            QString error;
            EXPECT_TRUE(p->Report()->exportPdf(pdf, &error)) << error.toStdString();
            text = ztest::pdfText(pdf).simplified();
            p->close();
        }
    ASSERT_FALSE(text.isEmpty()) << "a print, rows or none";
    EXPECT_TRUE(text.contains(QStringLiteral("Per Tanggal 15 Maret 2024"))) << text.toStdString();
    int last = -1;
    for (const QString& account : c.printed) {
        const int at = int(text.indexOf(account));
        EXPECT_GT(at, last) << account.toStdString() << "\n" << text.toStdString();
        last = at;
    }
    for (const char* other : {"001.P00001", "001.P00002", "001.P00003", "001.P00004"})
        if (!c.printed.contains(QString::fromLatin1(other)))
            EXPECT_FALSE(text.contains(QString::fromLatin1(other))) << other;
}

INSTANTIATE_TEST_SUITE_P(
    Loan, PastDuePTABPrint,
    ::testing::Values(PrintCase{"twoWeeks", "tel1", false, 14, {"001.P00003", "001.P00001"}},
                      PrintCase{"fifteenDays", "tel1", false, 15, {"001.P00003", "001.P00001", "001.P00002"}},
                      PrintCase{"overdueOnly", "tel1", false, 0, {"001.P00003"}},
                      PrintCase{"itOwnBranch", "it81", false, 14, {"001.P00003", "001.P00001"}},
                      PrintCase{"itOtherBranchEmpty", "it81", true, 15, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace pastdueprint
