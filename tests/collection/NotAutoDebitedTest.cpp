// Goal: "Laporan Kredit Yang Belum di Auto Debet" lists, as of a report
// date, the loans with unpaid bills up to the end of the window after it
// and the reasons their savings account cannot be debited, by kind and
// office scope.
// Method: the reports' test bank (tests/reports/ReportsFixture.h) with an
// office 020 (area A3) whose loans, each disbursed 1 Apr 2024 with
// outstanding 1,000,000 and bills of 100,000 + 10,000, show one case each:
//   D01 account T01 holds 500,000, 1 Jun bill unpaid: can be debited
//   D02 account closed (3) with 50,000 blocked: two reasons
//   D03 loan on the list of loans kept from the automatic debit
//   D04 two bills behind (1 May, 1 Jun), 150,000 in the account: one
//       instalment fits, so no balance reason
//   D05 its account T99 does not exist: that reason alone
//   D06 its bill paid: not listed
//   D07 account not verified: not listed
//   D08 50,000 in the account, 10,000 minimum: short of the instalment
//   D09 its only bill on Saturday 29 Jun: listed from the Friday 28 Jun
//       only while Saturdays are off (the window runs to the Sunday)
#include "collection/LapBelumAutoDebet.h"
#include "core/ParamTable.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace {

const QDate kFriday(2024, 6, 28);

class NotAutoDebited : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, kode_area, "
                            "nama_area_kerja) VALUES ('020', '020', 'CABANG SUMEDANG', '020', 'A3', 'SUMEDANG KOTA')"));
        exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, `level`, group_menu, kode_area) VALUES "
                            "('ao_sumedang', '76', 'AO SUMEDANG', '0', 'AOM', 'A3')"));
        QStringList loans, trans;
        int id = 90000;
        for (int i = 1; i <= 9; ++i) {
            const QString d = QStringLiteral("D0%1").arg(i);
            const QString savings = i == 5 ? QStringLiteral("T99") : QStringLiteral("T0%1").arg(i);
            loans << QStringLiteral("('%1', 'N%2', '020', '01', 100, '2024-04-01', '2025-04-01', 1000000, 10, 12, 1, NULL, '%3', 1000000)")
                         .arg(d).arg(i).arg(savings);
            trans << QStringLiteral("(%1, '%2', '100', '2024-04-01', 0, 1000000, 0)").arg(++id).arg(d);
            if (i == 4)
                trans << QStringLiteral("(%1, '%2', '200', '2024-05-01', 1, 100000, 10000)").arg(++id).arg(d);
            if (i != 5)
                trans << QStringLiteral("(%1, '%2', '200', '%3', 2, 100000, 10000)")
                             .arg(++id).arg(d, i == 9 ? QStringLiteral("2024-06-29") : QStringLiteral("2024-06-01"));
            if (i == 6)
                trans << QStringLiteral("(%1, '%2', '300', '2024-06-01', 2, 100000, 10000)").arg(++id).arg(d);
        }
        exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, "
                            "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas, norek_tabungan, "
                            "saldo_akhir) VALUES ") + loans.join(u','));
        exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                            "VALUES ") + trans.join(u','));
        exec(QStringLiteral(
            "REPLACE INTO $DB.tabung (no_rekening, nasabah_id, kode_kantor, status, verifikasi, saldo_akhir, saldo_blokir, minimum) VALUES "
            "('T01', 'N1', '020', 1, 1, 500000, 0, 0), ('T02', 'N2', '020', 3, 1, 1000000, 50000, 0), "
            "('T03', 'N3', '020', 1, 1, 500000, 0, 0), ('T04', 'N4', '020', 1, 1, 150000, 0, 0), "
            "('T06', 'N6', '020', 1, 1, 500000, 0, 0), ('T07', 'N7', '020', 1, 0, 500000, 0, 0), "
            "('T08', 'N8', '020', 1, 1, 50000, 0, 10000), ('T09', 'N9', '020', 1, 1, 500000, 0, 0)"));
        exec(QStringLiteral("REPLACE INTO $DB.tab_non_auto_debet (id, no_rekening_kredit, nasabah_id) VALUES (9003, 'D03', 'N3')"));
    }
    static void TearDownTestSuite()
    {
        exec(QStringLiteral("DELETE FROM $DB.tab_non_auto_debet WHERE id = 9003"));
        exec(QStringLiteral("DELETE FROM $DB.tabung WHERE no_rekening IN ('T01','T02','T03','T04','T06','T07','T08','T09')"));
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening LIKE 'D0_'"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening LIKE 'D0_'"));
    }
    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
        SetParam(QStringLiteral("SYS_TRANSAKSI_SABTU"), QStringLiteral("TIDAK"));
    }
    std::unique_ptr<Tfr_LapBelumAutoDebet> open(const char* office = "020", int kind = 0)
    {
        auto f = std::make_unique<Tfr_LapBelumAutoDebet>();
        f->tgl1->setDate(kFriday);
        f->kodekantor->setText(QString::fromLatin1(office));
        f->RefreshKodeKantor();
        f->cb_jenis->setCurrentIndex(kind);
        return f;
    }
    QStringList print(Tfr_LapBelumAutoDebet& f, const QStringList& columns = {QStringLiteral("no_rekening")})
    {
        f.bt_cetak->click();
        if (!f.lastRun())
            return {QStringLiteral("no print: ") + answers.messageTexts().join(u'|')};
        QStringList lines;
        for (const QString& l : rowsOf(f.lastRun()->rows, columns))
            lines << l.trimmed();
        lines.sort();
        return lines;
    }
};

TEST_F(NotAutoDebited, ReasonsOfEachLoan)
{
    auto f = open();
    EXPECT_TRUE(f->chk_multi_window->isChecked());
    EXPECT_EQ(print(*f, {QStringLiteral("no_rekening"), QStringLiteral("tagihan_angsuran"), QStringLiteral("tagihan_per_bulan"),
                         QStringLiteral("sebab")}),
              (QStringList{"D01|110000.00|110000.00|",
                           "D02|110000.00|110000.00|Rek Tabungan Tidak Aktif atau Ditutup, Jumlah Saldo Blokir : Rp. 50,000.00",
                           "D03|110000.00|110000.00|No Rek Kredit Masuk dalam Daftar Non Auto debet",
                           "D04|220000.00|110000.00|",
                           "D05|0.00|0.00|No Rek Tabungan Tidak Ada",
                           "D08|110000.00|110000.00|Jumlah Saldo Rek Tabungan < Jumlah Angsuran",
                           "D09|110000.00|110000.00|"}));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("Per Tanggal : 28 Juni 2024"));
    EXPECT_EQ(f->lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), QStringLiteral("020 - CABANG SUMEDANG, Semua"));
    const QString text = pdfText(*f->lastPreview());
    for (const char* part : {"LAPORAN KREDIT YANG BELUM DI AUTO DEBET", "No Rek Tabungan Tidak Ada", "D08"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(part))) << part << "\n" << text.toStdString();

    // Saturdays worked: the window ends on the Friday, D09's bill is after it.
    SetParam(QStringLiteral("SYS_TRANSAKSI_SABTU"), QStringLiteral("YA"));
    EXPECT_FALSE(print(*f).contains(QStringLiteral("D09")));
}

// A customer name longer than the list's column (100) is cut to it: the
// loan is listed and the print does not fail. D77 (office 020) has no
// savings account: listed with that reason.
TEST_F(NotAutoDebited, LongCustomerNameCutToItsColumn)
{
    const QString name = QString(120, u'N');
    exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat, kecamatan, kota_kab) VALUES "
                        "('N77', '%1', '', '', '')").arg(name));
    exec(QStringLiteral("REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, "
                        "tgl_jatuh_tempo, jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, tgl_lunas, norek_tabungan, saldo_akhir) "
                        "VALUES ('D77', 'N77', '020', '01', 100, '2024-04-01', '2025-04-01', 1000000, 10, 12, 1, NULL, 'T77', 1000000)"));
    exec(QStringLiteral("REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga) "
                        "VALUES (97001, 'D77', '100', '2024-04-01', 0, 1000000, 0)"));
    auto f = open();
    const QStringList lines = print(*f, {QStringLiteral("no_rekening"), QStringLiteral("nama_nasabah"), QStringLiteral("sebab")});
    exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening = 'D77'"));
    exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening = 'D77'"));
    exec(QStringLiteral("DELETE FROM $DB.nasabah WHERE nasabah_id = 'N77'"));
    EXPECT_EQ(lines.filter(QStringLiteral("D77")),
              QStringList{QStringLiteral("D77|%1|No Rek Tabungan Tidak Ada").arg(name.left(100))}) << lines.join(u'\n').toStdString();
}

TEST_F(NotAutoDebited, KindsAndOfficeScopes)
{
    const struct {
        int kind;
        QStringList accounts;
    } kinds[] = {
        {1, {"D01", "D04", "D09"}},
        {2, {"D02", "D03", "D05", "D08"}},
        {3, {"D05"}},
    };
    for (const auto& k : kinds) {
        auto f = open("020", k.kind);
        EXPECT_EQ(print(*f), k.accounts) << k.kind;
    }
    // A user with a work area: "*" is his area; any office he names.
    addScopeUsers();
    loginAs("ao_sumedang", "76", "020", "020");
    auto star = open("*");
    EXPECT_EQ(print(*star), (QStringList{"D01", "D02", "D03", "D04", "D05", "D08", "D09"}));
    auto other = open("010");
    EXPECT_EQ(print(*other), (QStringList{"R004", "R007"}));
    // A branch user without an area: "*" is every office.
    loginAs("ao_garut2", "72", "010", "010");
    auto all = open("*");
    const QStringList everyone = print(*all);
    EXPECT_TRUE(everyone.contains(QStringLiteral("D01")) && everyone.contains(QStringLiteral("R001"))) << everyone.join(u' ').toStdString();
    // "Filter Tgl Tagihan": loans running on the date (none before 1 Apr).
    auto running = open();
    running->flg_tgl_tagih->click();
    running->tgl_tagihan->setDate(QDate(2024, 3, 1));
    EXPECT_EQ(print(*running), QStringList{QStringLiteral("no print: Maaf, Tidak ada data !")});
}

}  // namespace
