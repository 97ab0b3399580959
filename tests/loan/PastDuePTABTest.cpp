// Goal: the past-due list shows the interest-only and overdraft loans of the
// branch with principal outstanding that fall due within the day window
// (14 days in, 15 days out), the overdue ones in red; a loan with nothing
// outstanding is left out even when overdue; an extension starting after
// the business date is not counted; the print carries the whole list.
// Method: four PTAB loans of the branch dated around the business date
// (15 March 2024) and one paid off; the list is opened as the menu opens it
// and its rows and PDF are read back.
#include "core/FormPreview.h"
#include "loan/pastduePTAB.h"
#include "tests/loan/ServicingFixture.h"
#include "tests/platform/PdfText.h"

#include <QTemporaryDir>

namespace pastdue {

using namespace servicing;

class PastDuePTAB : public ServicingTest {
protected:
    void SetUp() override
    {
        ServicingTest::SetUp();
    }
    // The fixed-term loans and their extensions stand before the list: the
    // ledger opens on them.
    void plantBank() override
    {
        ServicingTest::plantBank();
        exec(QStringLiteral("DELETE FROM %1.kre_perpanjangan_ptab").arg(DbName));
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
        // One extension that has started, one that starts tomorrow.
        exec(QStringLiteral("INSERT INTO %1.kre_perpanjangan_ptab (no_rekening, perpanjangan_ke, tgl_mulai, tgl_selesai) VALUES "
                            "('001.P00003', 1, '2024-01-01', '2024-03-14'), ('001.P00003', 2, '2024-03-16', '2024-06-16')")
                 .arg(DbName));
    }
    static QStringList listed(Tfr_pastduePTAB& f)
    {
        QStringList out;
        for (int r = 0; r < f.DBGrid1->rowCount(); ++r)
            out << f.DBGrid1->item(r, 0)->text() + u' ' + f.DBGrid1->item(r, 10)->text()
                       + (f.DBGrid1->item(r, 0)->background().color() == QColor(Qt::red) ? QStringLiteral(" red") : QString());
        return out;
    }
};

TEST_F(PastDuePTAB, ListsWithinTheWindowOverdueInRedOutstandingOnly)
{
    Tfr_pastduePTAB f;
    EXPECT_EQ(f.e_max_hari->value(), 14);
    EXPECT_EQ(listed(f), (QStringList{QStringLiteral("001.P00003 1 red"), QStringLiteral("001.P00001 0")}));
    f.e_max_hari->setValue(15);
    f.bt_refreshClick();
    EXPECT_EQ(listed(f).size(), 3);
    // The print lists the whole list.
    f.e_max_hari->setValue(14);
    f.bt_cetakClick();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pastdue.pdf"));
    bool printed = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<Tfr_FormPreview*>(w); p && p->isVisible() && p->Report()) {
            QString error;
            EXPECT_TRUE(p->Report()->exportPdf(pdf, &error)) << error.toStdString();
            const QString text = ztest::pdfText(pdf).simplified();
            EXPECT_TRUE(text.contains(QStringLiteral("001.P00003"))) << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("001.P00001"))) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("001.P00004"))) << text.toStdString();
            printed = true;
            p->close();
        }
    EXPECT_TRUE(printed);
}

TEST_F(PastDuePTAB, PagesOfTheRowLimit)
{
    const QString limit = MaxLimitRow;
    MaxLimitRow = QStringLiteral("1");
    Tfr_pastduePTAB f;
    EXPECT_EQ(listed(f), QStringList{QStringLiteral("001.P00003 1 red")});
    f.nextPage();
    EXPECT_EQ(f.Offset(), 1);
    EXPECT_EQ(listed(f), QStringList{QStringLiteral("001.P00001 0")});
    f.previousPage();
    EXPECT_EQ(f.Offset(), 0);
    MaxLimitRow = limit;
}

}  // namespace pastdue
