// Goal: the schedule picker hands back a run of instalments that starts at
// the first open one and has no gap, with the principal and interest of
// exactly the rows selected; the history list shows each row's balances
// and arrears and the totals billed over the loan's life.
// Method: the pickers are prepared on the running loan as the payment
// screen prepares them, rows are selected as a teller clicks them, and the
// payment screen takes the choice.
#include "loan/DaftarJadwalAngsuran.h"
#include "loan/DaftarRiwayatKredit.h"
#include "tests/loan/LoanMoneyFixture.h"

#include <QItemSelectionModel>
#include <QSpinBox>

using namespace loanmoney;
using loantest::click;
using loantest::type;

namespace {

void selectRows(Tfr_DaftarJadwalAngsuran& p, std::initializer_list<int> rows, bool select = true)
{
    for (int r : rows)
        p.DBGrid1->selectionModel()->select(p.DBGrid1->model()->index(r, 0),
                                             (select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                                                 | QItemSelectionModel::Rows);
}

class LoanPickers : public LoanMoneyTest {};

}  // namespace

TEST_F(LoanPickers, ScheduleTotalsFollowTheSelectionAndRunsMustBeConsecutive)
{
    Tfr_DaftarJadwalAngsuran p;
    ASSERT_TRUE(PrepareJadwalAngsuran(p, kRunningLoan, savtest::kBusinessDate));
    ASSERT_EQ(p.MyQJadwal.rowCount(), 3);
    selectRows(p, {0, 1});
    EXPECT_EQ(savingsui::AmountOf(p.jml_pokok), rupiah("2000000"));
    EXPECT_EQ(savingsui::AmountOf(p.jml_bunga), rupiah("60000"));
    // Taking the first row off leaves the totals of the second alone.
    selectRows(p, {0}, false);
    EXPECT_EQ(savingsui::AmountOf(p.jml_pokok), rupiah("1000000"));
    p.sBitBtn2Click();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Tagihan Angsuran Sebelumnya harus dipilih...!")));
    selectRows(p, {0, 2});
    selectRows(p, {1}, false);
    p.sBitBtn2Click();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Tagihan Angsuran harus dipilih secara berurutan ...!")));
    EXPECT_NE(p.Tag(), 2);
    selectRows(p, {1});
    p.sBitBtn2Click();
    EXPECT_EQ(p.Tag(), 2);
    EXPECT_EQ(p.MyQJadwal.integer(QStringLiteral("angsuran_ke")), 3);
    EXPECT_EQ(savingsui::AmountOf(p.jml_pokok), rupiah("3000000"));
    EXPECT_EQ(savingsui::AmountOf(p.jml_bunga), rupiah("90000"));
}

TEST_F(LoanPickers, ScheduleListsFromTheFirstOpenInstalment)
{
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, pokok, "
                        "bunga) VALUES (%1.get_next_id(), %2, '300', '300', '2024-03-15', 1, 1000000, 30000)")
             .arg(DbName, q(kRunningLoan)));
    // A payment of the past: its balance and its opening in the books.
    exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, q(kRunningLoan)));
    ztest::openBooks();
    Tfr_DaftarJadwalAngsuran p;
    ASSERT_TRUE(PrepareJadwalAngsuran(p, kRunningLoan, savtest::kBusinessDate));
    ASSERT_EQ(p.MyQJadwal.rowCount(), 2);
    EXPECT_EQ(p.MyQJadwal.value(0, p.MyQJadwal.fieldIndex(QStringLiteral("angsuran_ke"))).toInt(), 2);
}

TEST_F(LoanPickers, PaymentScreenTakesTheChosenRun)
{
    savtest::runFromMenu<Tfr_TransaksiAngsuranKredit>(answers, "Mfr_TransaksiAngsuranKredit", [&](Tfr_TransaksiAngsuranKredit& f) {
        type(f, "no_rekening", kRunningLoan);
        answers.nextModal([](QDialog& d) {
            auto& p = static_cast<Tfr_DaftarJadwalAngsuran&>(d);
            selectRows(p, {0, 1});
            p.sBitBtn2Click();
            return d.result();
        });
        click(f, "bt_jadwal");
        EXPECT_EQ(f.angsuran_ke->value(), 2);
        EXPECT_EQ(savingsui::AmountOf(f.jml_setor_pokok), rupiah("2000000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_setoran_all), rupiah("2060000"));
    });
}

TEST_F(LoanPickers, HistoryShowsBalancesArrearsAndTotalsBilled)
{
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, angsuran_ke, pokok, "
                        "bunga, keterangan) VALUES (%1.get_next_id(), %2, '300', '300', '2024-03-15', 1, 400000, 30000, 'Angsuran')")
             .arg(DbName, q(kRunningLoan)));
    // A payment of the past: its balance and its opening in the books.
    exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, q(kRunningLoan)));
    ztest::openBooks();
    Tfr_DaftarRiwayatKredit h;
    ASSERT_TRUE(PrepareRiwayatKredit(h, kRunningLoan));
    // Up to the business date: the disbursement, the first bill, the payment.
    ASSERT_EQ(h.MyQRiwayatKredit.rowCount(), 3);
    auto cell = [&h](int row, const char* field) {
        return Amount::fromText(h.MyQRiwayatKredit.value(row, h.MyQRiwayatKredit.fieldIndex(QString::fromLatin1(field))).toString());
    };
    // The interest balance starts from the whole interest billed.
    EXPECT_EQ(cell(0, "os_bunga"), rupiah("90000"));
    EXPECT_EQ(cell(2, "os_pokok"), rupiah("2600000"));
    EXPECT_EQ(cell(2, "tunggakan_pokok"), rupiah("600000"));
    EXPECT_EQ(cell(2, "tunggakan_bunga"), Amount());
    EXPECT_EQ(savingsui::AmountOf(h.jml_pokok), rupiah("3000000"));
    EXPECT_EQ(savingsui::AmountOf(h.jml_bunga), rupiah("90000"));
}
