// Goal: the placement reports list what was worked out by hand, for each
// kind of user and office scope: the principal at the report date from the
// rows (code 100 in, 200 out, later rows and other codes left out), an
// extension's terms only while the current maturity lies before the date,
// the allowance of the date, the movements of a period with the
// proof-number pattern as typed, and the accrual rows of one date for a
// branch, an area or all offices opened by then; their PDF and workbook
// read back. Every filter is set as the user sets it (the kind pickers
// answered, the balance range dialog answered).
// Method: a small book written straight into the tables (report date
// 30 June 2024; offices 001 and its cash office 002 in branch 001, area
// A1; 010 its own branch, area A2; 030 opened 15 June, area A3):
//   P1 001 giro, related      1,000,000 in (2 Jan), 300,000 out (10 May),
//                             500,000 in after the date, an interest row;
//                             allowance 3,500.00 + 1,500.50 on the date
//   P2 002 deposit            2,000,000 in (20 Mar); matured 20 Jun, extended
//                             (old terms 5.5 %, 3 months, from 20 Mar)
//   P3 010 savings            400,000 in (15 Jun); maturity 31 Dec, an
//                             extension on file; registered after the date
//   P4 001 not verified       50,000 in (1 Jun)
//   P5 030 verified, no rows  (an accrual row of 31 May at 030)
//   P6 001 group "01"         in and out alike: balance 0
// Users: admin (IT, area "01" that holds no office), akunting (ACCOUNTING,
// area A2), tellerkas (operations, branch 001, no area), tellerarea
// (operations, branch 010, area A2), tellerjahat (an area with a quote).
#include "core/pickers/TemplateCari.h"
#include "customer/RegulatorPickers.h"
#include "reports/interbank/LapTransaksiABA.h"
#include "reports/interbank/LaporanAccrualABADeposito.h"
#include "reports/interbank/PlacementReports.h"
#include "tests/reports/ReportsFixture.h"

using namespace reptest;

namespace placementreportstest {

// Office and branch are kept apart because they differ for a cash office: office 002 belongs to
// branch 001.
struct Login {
    const char* user;
    const char* id;
    const char* office;
    const char* branch;
};
// Except for admin, the names and ids must match the user rows written in SetUpTestSuite, where
// the area of each user is stored. The same teller 78 appears twice, once logged in at the branch
// office 001 and once at its cash office 002, to show what the login office alone changes.
const Login kAdmin{"admin", "1", "001", "001"};
const Login kAccounting{"akunting", "79", "010", "010"};
const Login kTellerPusat{"tellerkas", "78", "001", "001"};
const Login kTellerKas{"tellerkas", "78", "002", "001"};
const Login kTellerGarut{"tellerarea", "77", "010", "010"};
const Login kTellerQuote{"tellerjahat", "80", "010", "010"};

// The book is written once, and the four tests just read it, so they can run in any order. The
// helpers queue answers for dialogs that open later, which is why they are called before the click
// that opens the dialog.
class PlacementReports : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        // The tables are emptied first, since the rows that follow go in by plain INSERT and the
        // expected lists count on no other placement being on file.
        clear();
        // Office 030 opens between the accrual date 31 May and the report date 30 June. That lets
        // the accrual test tell offices open by the date from those that came later.
        exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, sandi_cabang, kode_area, "
                            "nama_area_kerja, tgl_mulai) VALUES ('030', '030', 'CABANG BARU', '030', 'A3', 'BARU', '2024-06-15')"));
        // P6 has kind 10 but group 01: the kind filter and the nominative list take it in, the
        // allowance report leaves it out. P2 starts its current term on 20 June with 6 percent,
        // while its registration is still 20 March, so current and earlier terms can be told
        // apart.
        exec(QStringLiteral(
            "INSERT INTO $DB.aba (no_rekening, nama_bank, alamat, kode_kantor, kode_integrasi, jenis, keterkaitan, suku_bunga, tgl_mulai, "
            "tgl_register, jkw, tgl_jt, verifikasi, status) VALUES "
            "('P1', 'BANK SATU', 'JL. A', '001', '10', '10', '1', 2.5, '2024-01-02', '2024-01-02', 0, NULL, 1, 1), "
            "('P2', 'BANK DUA', 'JL. B', '002', '30', '30', '2', 6, '2024-06-20', '2024-03-20', 3, '2024-06-20', 1, 1), "
            "('P3', 'BANK TIGA', 'JL. C', '010', '20', '20', '2', 3, '2024-02-01', '2024-07-10', 12, '2024-12-31', 1, 1), "
            "('P4', 'BANK EMPAT', 'JL. D', '001', '10', '10', '2', 1, '2024-01-02', '2024-01-02', 0, NULL, 0, 1), "
            "('P5', 'BANK LIMA', 'JL. E', '030', '10', '10', '2', 1, '2024-01-02', '2024-01-02', 0, NULL, 1, 1), "
            "('P6', 'BANK ENAM', 'JL. F', '001', '01', '10', '2', 1, '2024-01-02', '2024-01-02', 0, NULL, 1, 1)"));
        // The principal stands in a column of its own for giro, savings or deposit, and a report
        // has to take it from all three. P1 comes to 1,000,000 - 300,000 = 700,000 at the report
        // date. Rows 91004 and 91010 carry no principal at all, and ABA_0615 has a real underscore
        // where the others have a hyphen.
        exec(QStringLiteral(
            "INSERT INTO $DB.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, giro_pokok, tab_pokok, dep_pokok, "
            "kuitansi, keterangan) VALUES "
            "(91001, '2024-01-02', 'P1', '100', '102', 1000000, 0, 0, 'ABA-0102', 'setoran'), "
            "(91002, '2024-05-10', 'P1', '200', '202', 300000, 0, 0, 'ABA-0510', 'penarikan'), "
            "(91003, '2024-07-05', 'P1', '100', '102', 500000, 0, 0, 'ABA-0705', 'setoran kemudian'), "
            "(91004, '2024-06-30', 'P1', '400', '101', 0, 0, 0, 'ABA-0630', 'bunga'), "
            "(91005, '2024-03-20', 'P2', '100', '102', 0, 0, 2000000, 'ABA-0320', 'deposito'), "
            "(91006, '2024-06-15', 'P3', '100', '102', 0, 400000, 0, 'ABA_0615', 'tabungan'), "
            "(91007, '2024-06-01', 'P4', '100', '102', 50000, 0, 0, 'X-1', 'belum verifikasi'), "
            "(91008, '2024-06-02', 'P6', '100', '102', 70000, 0, 0, 'ABA-0602', 'masuk'), "
            "(91009, '2024-06-03', 'P6', '200', '202', 70000, 0, 0, 'ABA-0603', 'keluar'), "
            "(91010, '2024-06-04', 'P1', '100', '102', 0, 0, 0, 'ABA-0604', 'tanpa pokok')"));
        // P2 has two extensions on file. The expected terms are those of the second one, whose old
        // maturity 20 June equals the maturity on the placement; the 4 percent of the earlier one
        // must not show. The 9 percent of P3 must not show either, as P3 matures in December.
        exec(QStringLiteral("INSERT INTO $DB.aba_history_perpanjangan (no_rekening, tgl_jt_baru, tgl_jt_lama, suku_bunga_lama, tgl_registrasi_lama, "
                            "jkw_lama) VALUES ('P2', '2024-05-01', '2024-04-01', 4, '2024-01-01', 1), "
                            "('P2', '2024-09-20', '2024-06-20', 5.5, '2024-03-20', 3), ('P3', '2024-12-31', '2024-06-30', 9, '2024-01-01', 6)"));
        // P1 has two rows on the report date, so its allowance must be summed to 5,000.50. The May
        // rows, 999 for P1 and 20,000 for P2, would show at once if the date were ignored.
        exec(QStringLiteral("INSERT INTO $DB.aba_ppapwd (no_rekening, tgl_proses, ppapwd) VALUES ('P1', '2024-06-30', 3500), "
                            "('P1', '2024-06-30', 1500.50), ('P1', '2024-05-31', 999), ('P2', '2024-05-31', 20000)"));
        // P3 has rows on two month ends, so a report of 31 May must list it once and leave the
        // April row out. The row of P5 is older than the opening of its office 030.
        exec(QStringLiteral(
            "INSERT INTO $DB.deptrans_bunga_aba (no_rekening, tgl_trans, kode_kantor, bunga, pajak, admin, pyad, hari_pyad, hari_bunga, "
            "saldo_akhir) VALUES ('P2', '2024-05-31', '002', 10000, 2000, 500, 7500, 11, 30, 2000000), "
            "('P3', '2024-05-31', '010', 1000, 200, 0, 800, 30, 30, 400000), ('P3', '2024-04-30', '010', 900, 180, 0, 720, 30, 30, 400000), "
            "('P5', '2024-05-31', '030', 100, 20, 0, 80, 30, 30, 50000)"));
        // The area of tellerkas is blank, which means no area rule for him. The doubled quote
        // stores an area with a single quote in it; compared as a value, it equals the area of no
        // office.
        exec(QStringLiteral("REPLACE INTO $DB.`user` (`user`, user_id, nama, group_menu, kd_cabang, kode_area) VALUES "
                            "('tellerarea', '77', 'TELLER AREA', 'OPERASIONAL', '010', 'A2'), "
                            "('tellerkas', '78', 'TELLER KAS', 'OPERASIONAL', '001', ''), "
                            "('akunting', '79', 'AKUNTING', 'ACCOUNTING', '010', 'A2'), "
                            "('tellerjahat', '80', 'TELLER JAHAT', 'OPERASIONAL', '010', 'A2'' OR 1=1')"));
        // No office written here has area 01, so a report that follows the user's area finds
        // nothing for admin, while one that ignores the area lists the whole bank.
        exec(QStringLiteral("UPDATE $DB.`user` SET kode_area = '01' WHERE `user` = 'admin'"));
    }
    static void TearDownTestSuite()
    {
        // The suite gives back empty placement tables, a blank area for admin and the offices
        // without 030, so its book does not show up in the reports of other suites.
        clear();
        exec(QStringLiteral("UPDATE $DB.`user` SET kode_area = '' WHERE `user` = 'admin'"));
        exec(QStringLiteral("DELETE FROM $DB.app_kode_kantor WHERE kode_kantor = '030'"));
    }
    static void clear()
    {
        // Whole tables are emptied, not just P1 to P6, because the "*" cases would list any other
        // placement as well.
        for (const char* t : {"abatrans", "aba", "aba_history_perpanjangan", "aba_ppapwd", "deptrans_bunga_aba"})
            exec(QStringLiteral("DELETE FROM $DB.") + QString::fromLatin1(t));
    }
    static void login(const Login& l) { loginAs(l.user, l.id, l.office, l.branch); }

    // The balance range dialog answered: `lower` from, the default upper.
    void answerRange(const char* lower)
    {
        // The lambda keeps the pointer and not a copy, so the text must live until the dialog
        // opens; the callers pass string literals. A lower bound of 0 lets the zero balance of P6
        // in, a bound of 1 keeps it out. The dialog's own result is returned, so the screen sees
        // what the OK button decided.
        answers.nextModal([lower](QDialog& d) {
            d.show();
            auto& s = static_cast<Tfr_GetSaldo&>(d);
            s.jml_saldo1->setText(QString::fromLatin1(lower));
            s.bt_okClick();
            return d.result();
        });
    }
    // The kind picker that opens next answered with `code`, whichever of the
    // two pickers it is (the search list or the regulator's code list).
    void answerKind(const char* code)
    {
        answers.nextModal([code](QDialog& d) {
            d.show();
            const QString want = QString::fromLatin1(code);
            // The type of the open dialog decides how it is answered, so a test need not know
            // which picker its screen uses. The regulator's list is searched by code and then
            // confirmed.
            if (auto* regulator = dynamic_cast<Tfr_MasterRefAPOLO*>(&d)) {
                regulator->Edit1->setText(want);
                regulator->bt_searchClick();
                regulator->bt_pilih->click();
            } else if (auto* search = dynamic_cast<Tfr_TempCari*>(&d)) {
                search->Edit1->setText(want);
                // The row is chosen by comparing the id column with the wanted code, because a
                // search text can leave several rows in the list and the first need not be the
                // right one.
                const int id = search->MyQReff.fieldIndex(QStringLiteral("id"));
                for (int r = 0; r < search->MyQReff.rowCount(); ++r)
                    if (search->MyQReff.value(r, id).toString() == want)
                        search->DBGrid1->setCurrentRow(r);
                search->bt_ok->click();
            } else {
                // The failure is not fatal: it names the dialog that opened instead, and the
                // lambda still returns a result, so the modal call can end.
                ADD_FAILURE() << "no kind picker: " << d.metaObject()->className();
            }
            return d.result();
        });
    }
    // The kind range ticked and both ends picked (controls named after `word`).
    void chooseKinds(Tfr_ReportFrame& f, const QString& word, const char* from, const char* to)
    {
        // Controls are found by object name: "jenis" leads to flg_filter_jenis, bt_search_jenis1
        // and bt_search_jenis2, and the transaction screen uses "jenisaba" in the same way.
        // Renaming a control on the screen breaks this lookup at run time, not at compile time.
        auto* check = f.findChild<QCheckBox*>(QStringLiteral("flg_filter_") + word);
        ASSERT_TRUE(check);
        // A click on a box that is already ticked would untick it and drop the filter.
        if (!check->isChecked())
            check->click();
        // Each answer is queued right before the click that uses it up, so the lower code goes to
        // the first picker and the upper code to the second.
        answerKind(from);
        f.findChild<QPushButton*>(QStringLiteral("bt_search_") + word + u'1')->click();
        answerKind(to);
        f.findChild<QPushButton*>(QStringLiteral("bt_search_") + word + u'2')->click();
    }
    // The office chosen as the lists would take it, the consolidation box
    // set when it is offered (asking for it where it is not fails).
    static void chooseOffice(Tfr_ReportFrame& f, const char* office, bool consolidated)
    {
        const QString code = QString::fromLatin1(office);
        // Three kinds of screen are served: one with a typed office code, one with an office list,
        // and one with a branch code alone, as on the accrual report. The last returns early
        // because it has no consolidation to set.
        if (f.kodekantor) {
            f.kodekantor->setText(code);
            f.RefreshKodeKantor();
        } else if (f.cb_kantor) {
            // setCurrentIndex does not emit activated, the signal of a user's choice, so the
            // handler is called directly. An office that is not in the list gives index -1, which
            // selects nothing.
            f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(code));
            f.cb_kantorClick();
        } else {
            f.kodecabang->setText(code);
            f.RefreshKodeCabang();
            return;
        }
        if (consolidated)
            EXPECT_TRUE(f.flg_konsolidasi->isEnabled()) << office;
        // The box is touched only while it is enabled. The check that follows covers both states,
        // so a disabled box that stays ticked fails a case that asked for no consolidation.
        if (f.flg_konsolidasi->isEnabled())
            f.flg_konsolidasi->setChecked(consolidated);
        EXPECT_EQ(f.flg_konsolidasi->isChecked(), consolidated) << office;
    }
    static void choose(Tfr_ReportFrame& f, const char* combo, int index)
    {
        // Choices are made by position. For cb_keterkaitan, 0 is everybody, 1 the related and 2
        // the unrelated parties; a new entry in between would shift the cases below.
        f.findChild<QComboBox*>(QString::fromLatin1(combo))->setCurrentIndex(index);
    }
    static QStringList lines(const Tfr_ReportFrame& f, const QStringList& columns)
    {
        // Without a run the list is empty, so a comparison fails with a readable difference
        // instead of reading through a null run.
        return f.lastRun() ? rowsOf(f.lastRun()->rows, columns) : QStringList();
    }
    // A print that lists nothing says so and leaves no run behind it.
    void expectNothing(const Tfr_ReportFrame& f)
    {
        // The screen must not have printed before, or its earlier run would still be looked at;
        // the callers use a new screen for each case. The message list is checked for content
        // before last() is called, which must not be used on an empty list.
        EXPECT_FALSE(f.lastRun());
        ASSERT_FALSE(answers.messageTexts().isEmpty());
        EXPECT_EQ(answers.messageTexts().last(), QStringLiteral("Maaf, Tidak ada data !"));
    }
};

TEST_F(PlacementReports, NominativeListsEachScopeAndFilter)
{
    // With office grouping the lines come in office order: P1 at 001, P2 at 002, P3 at 010. P4 is
    // not verified and P5 has no principal, so both stay out.
    const QStringList all{QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")};
    // A null kindFrom means that no kind filter is set. The title is compared with both the
    // heading and the description that goes with the run.
    struct Case {
        const char* why;
        Login user;
        const char* office;
        bool consolidated;
        int related, rekap;
        bool noGrouping;
        const char *kindFrom, *kindTo;
        const char* lower;
        QStringList accounts;
        QString title;
    };
    // With the bound at 0, P6 follows P1 because both belong to office 001. P5 stays out even
    // then: it has no rows, whereas the rows of P6 cancel out at 70,000 in and 70,000 out. By
    // start date the order is P1 (2 January), P3 (1 February), P2 (20 March), so P3 moves ahead of
    // P2.
    const Case cases[] = {
        {"the whole bank, zero balances left out", kAdmin, "*", false, 0, 0, false, nullptr, nullptr, "1", all,
         QStringLiteral("* - Konsolidasi")},
        {"a zero balance once the bound is lowered", kAdmin, "*", false, 0, 0, false, nullptr, nullptr, "0",
         {QStringLiteral("P1"), QStringLiteral("P6"), QStringLiteral("P2"), QStringLiteral("P3")}, QStringLiteral("* - Konsolidasi")},
        {"related parties only, by bank name, no office grouping", kAdmin, "*", false, 1, 1, true, nullptr, nullptr, "0",
         {QStringLiteral("P1")}, QStringLiteral("* - Konsolidasi, Terkait")},
        {"unrelated parties", kAdmin, "*", false, 2, 0, false, nullptr, nullptr, "0",
         {QStringLiteral("P6"), QStringLiteral("P2"), QStringLiteral("P3")}, QStringLiteral("* - Konsolidasi, Tidak Terkait")},
        {"by start date without grouping: the extension's start counts", kAdmin, "*", false, 0, 2, true, nullptr, nullptr, "1",
         {QStringLiteral("P1"), QStringLiteral("P3"), QStringLiteral("P2")}, QStringLiteral("* - Konsolidasi")},
        {"a kind range", kAdmin, "*", false, 0, 0, false, "20", "30", "1", {QStringLiteral("P2"), QStringLiteral("P3")},
         QStringLiteral("* - Konsolidasi, Jenis 20 - Tabungan s/d 30 - Deposito Berjangka")},
        {"a branch office with its cash office", kAdmin, "001", true, 0, 0, false, nullptr, nullptr, "1",
         {QStringLiteral("P1"), QStringLiteral("P2")}, QStringLiteral("001 - KANTOR PUSAT, Konsolidasi Kas")},
        {"the branch office alone", kAdmin, "001", false, 0, 0, false, nullptr, nullptr, "1", {QStringLiteral("P1")},
         QStringLiteral("001 - KANTOR PUSAT")},
        {"a cash office alone", kAdmin, "002", false, 0, 0, false, nullptr, nullptr, "1", {QStringLiteral("P2")},
         QStringLiteral("002 - KAS PASAR")},
        {"a restricted user's * is the whole bank", kTellerPusat, "*", false, 0, 0, false, nullptr, nullptr, "1", all,
         QStringLiteral("* - Konsolidasi")},
        {"an accounting user with an area: no area rule here", kAccounting, "*", false, 0, 0, false, nullptr, nullptr, "1", all,
         QStringLiteral("* - Konsolidasi")},
        {"a branch teller on his own branch", kTellerGarut, "010", true, 0, 0, false, nullptr, nullptr, "1", {QStringLiteral("P3")},
         QStringLiteral("010 - CABANG GARUT, Konsolidasi Kas")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The login comes before the screen is built in each round, because the screen sets itself
        // up for the user who is logged in at that moment.
        login(c.user);
        Tfr_LapNominatifABA f;
        chooseOffice(f, c.office, c.consolidated);
        choose(f, "cb_keterkaitan", c.related);
        choose(f, "cb_rekap", c.rekap);
        f.findChild<QCheckBox*>(QStringLiteral("flg_no_grouping"))->setChecked(c.noGrouping);
        if (c.kindFrom)
            chooseKinds(f, QStringLiteral("jenis"), c.kindFrom, c.kindTo);
        // The balance range dialog opens during the print, after the kind pickers have used up
        // their answers. Queued earlier, this answer would meet the first kind picker instead.
        answerRange(c.lower);
        f.bt_cetak->click();
        ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(lines(f, {QStringLiteral("no_rekening")}), c.accounts);
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), c.title);
        EXPECT_EQ(f.lastRun()->description, c.title);
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("flg_no_grouping")).toString(),
                  c.noGrouping ? QStringLiteral("1") : QStringLiteral("0"));
        // The report has no start date, so the period text begins with a blank followed by "s/d".
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral(" s/d 30 Juni 2024"));
    }

    // P2 matured before the date: its extension's terms; P3's maturity lies
    // after it: its own terms although an extension is on file.
    login(kAdmin);
    Tfr_LapNominatifABA f;
    chooseOffice(f, "*", false);
    answerRange("1");
    f.bt_cetak->click();
    // The empty field of P1 is its NULL maturity. For P2 rate, start and term come from the
    // extension: 5.5 percent, 20 March and 3 months in place of 6 percent and 20 June. P3 keeps 3
    // percent, since 31 December lies after 30 June.
    EXPECT_EQ(lines(f, {QStringLiteral("no_rekening"), QStringLiteral("kode_kantor"), QStringLiteral("saldo_akhir"), QStringLiteral("suku_bunga"),
                        QStringLiteral("tgl_mulai"), QStringLiteral("jkw"), QStringLiteral("tgl_jt"), QStringLiteral("nama_kantor"),
                        QStringLiteral("deskripsi_jenis")}),
              (QStringList{QStringLiteral("P1|001|700000.00|2.5000|2024-01-02|0||KANTOR PUSAT|Giro"),
                           QStringLiteral("P2|002|2000000.00|5.5000|2024-03-20|3|2024-06-20|KAS PASAR|Deposito Berjangka"),
                           QStringLiteral("P3|010|400000.00|3.0000|2024-02-01|12|2024-12-31|CABANG GARUT|Tabungan")}));
    // Cancelling the balance range prints nothing and says nothing.
    answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });
    // The message list grows from print to print, so the size before the click is kept and
    // compared rather than expecting an empty list.
    const int before = answers.messageTexts().size();
    f.bt_cetak->click();
    EXPECT_EQ(answers.messageTexts().size(), before);
}

TEST_F(PlacementReports, AllowanceTwinListsTheAllowanceOfTheDate)
{
    // An empty list of lines stands for a print without data, and the title of such a case is not
    // compared.
    struct Case {
        const char* why;
        Login user;
        const char* office;
        bool consolidated;
        QStringList lines;  // no_rekening|saldo_akhir|persen_ppap|jumlah_ppap|suku_bunga|tgl_register
        QString title;
    };
    // P3 registered after the date; P6 outside the listed groups; P2 has no
    // allowance on the date; current terms, no extension.
    const QStringList p1{QStringLiteral("P1|700000.00|0.50|5000.50|2.5000|2024-01-02")};
    // The same deposit that the nominative report shows at 5.5 percent is expected at 6 here,
    // because this report reads the current terms. The allowance is 0.00 and the line still shows,
    // so a placement without an allowance row on the date must not drop out.
    const QStringList p2{QStringLiteral("P2|2000000.00|0.50|0.00|6.0000|2024-03-20")};
    // Office 010 gives nothing, as its sole placement P3 is registered on 10 July, after the
    // report date. The case still proves that a teller of branch 001 can choose that office.
    const Case cases[] = {
        {"the whole bank", kAdmin, "*", false, p1 + p2, QStringLiteral("* - Konsolidasi")},
        {"every office offered to a restricted user: another branch", kTellerPusat, "010", false, {}, QString()},
        {"a branch with its cash office", kTellerPusat, "001", true, p1 + p2, QStringLiteral("001 - KANTOR PUSAT, Konsolidasi Kas")},
        {"a cash office alone", kAdmin, "002", false, p2, QStringLiteral("002 - KAS PASAR")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        login(c.user);
        Tfr_LapNominatifABAPPAPWD f;
        chooseOffice(f, c.office, c.consolidated);
        // The bound of 0 lets zero balances through, so the absence of P6 from the whole bank
        // comes from its group and not from its balance.
        answerRange("0");
        f.bt_cetak->click();
        if (c.lines.isEmpty()) {
            expectNothing(f);
            continue;
        }
        ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(lines(f, {QStringLiteral("no_rekening"), QStringLiteral("saldo_akhir"), QStringLiteral("persen_ppap"),
                            QStringLiteral("jumlah_ppap"), QStringLiteral("suku_bunga"), QStringLiteral("tgl_register")}),
                  c.lines);
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cJudul")).toString(), c.title);
    }

    // The layout print with its memos, the office bands switched off.
    login(kAdmin);
    Tfr_LapNominatifABAPPAPWD f;
    EXPECT_EQ(f.flg_konsolidasi->text(), QStringLiteral("Konsolidasi"));
    chooseOffice(f, "*", false);
    // Switching the grouping off should remove the office bands. The title is "* - Konsolidasi",
    // so the words KANTOR PUSAT could come onto the page just through such a band, and the check
    // further down relies on this.
    f.findChild<QCheckBox*>(QStringLiteral("flg_no_grouping"))->setChecked(true);
    answerRange("1");
    // The second print button fills the layout's memos, which is why the texts are read from memos
    // here and not from parameters.
    f.bt_cetak2->click();
    ASSERT_TRUE(f.lastRun());
    // The two blanks are expected: the word "Periode " is followed by a period text that begins
    // with a blank of its own.
    EXPECT_EQ(f.lastRun()->memos.value(QStringLiteral("MemoCPeriode")), QStringLiteral("Periode  s/d 30 Juni 2024"));
    EXPECT_EQ(f.lastRun()->memos.value(QStringLiteral("MemoCJudul")), QStringLiteral("* - Konsolidasi"));
    EXPECT_EQ(f.lastRun()->templateFile, QStringLiteral("LapNominatifABAPPAPWD.zrpt"));
    ASSERT_TRUE(f.lastPreview());
    const QString text = pdfText(*f.lastPreview());
    for (const char* part : {"LAPORAN NOMINATIF PPKA ANTAR BANK AKTIVA", "PT BPR ZENTARA", "s/d 30 Juni 2024", "BANK SATU", "5,000.50"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("KANTOR PUSAT"))) << "office band printed";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ppka.xls"));
    ASSERT_TRUE(f.lastPreview()->btnExportExcel);
    // Both answers wait for the export click: first the question is confirmed, then the file name
    // is given. The workbook is read back to prove that the lines reached the file.
    answers.nextQuestion(true);
    answers.nextFileName(file);
    f.lastPreview()->btnExportExcel->click();
    EXPECT_TRUE(workbookHas(file, QStringLiteral("BANK DUA"))) << answers.messageTexts().join(u'|').toStdString();
}

TEST_F(PlacementReports, TransactionReportListsThePrincipalMovements)
{
    // The list is in sorted order, as the test sorts what it finds. The underscore sorts after the
    // hyphen, so ABA_0615 stands behind ABA-0603.
    const QStringList mayJune{QStringLiteral("ABA-0510"), QStringLiteral("ABA-0602"), QStringLiteral("ABA-0603"), QStringLiteral("ABA_0615"),
                              QStringLiteral("X-1")};
    // A null office leaves the screen as it opened, and consolidated then holds the state expected
    // of the box instead of one to set. An empty proofs list stands for a print without data.
    struct Case {
        const char* why;
        Login user;
        const char* office;  // nullptr: as the screen opens for the user
        bool consolidated;
        QDate from;
        const char* kind;  // one kind picked for both ends
        const char* pattern;
        QStringList proofs;
        QString exportTitle;
    };
    // A start in May leaves out ABA-0102 and ABA-0320, while a start in January brings them in.
    // The end is 30 June in all cases, which keeps ABA-0705 out.
    const QDate may(2024, 5, 1), january(2024, 1, 1);
    // No principal, an interest row and rows outside the period never show;
    // the unverified placement's row does; "_" matches any one character.
    const Case cases[] = {
        {"every movement of the period", kAdmin, "*", false, may, nullptr, "", mayJune, QStringLiteral("* - Konsolidasi")},
        {"a proof number without a wildcard matches whole", kAdmin, "*", false, may, nullptr, "ABA-0510", {QStringLiteral("ABA-0510")},
         QStringLiteral("* - Konsolidasi, No. Bukti ABA-0510")},
        {"a prefix alone matches nothing", kAdmin, "*", false, may, nullptr, "ABA-05", {}, QString()},
        {"the user's wildcards kept", kAdmin, "*", false, may, nullptr, "ABA_06%",
         {QStringLiteral("ABA-0602"), QStringLiteral("ABA-0603"), QStringLiteral("ABA_0615")}, QStringLiteral("* - Konsolidasi, No. Bukti ABA_06%")},
        {"a quote in the pattern is a value", kAdmin, "*", false, may, nullptr, "x' OR '1'='1", {}, QString()},
        {"a kind from the regulator's codes", kAdmin, "*", false, january, "10", "",
         {QStringLiteral("ABA-0102"), QStringLiteral("ABA-0510"), QStringLiteral("ABA-0602"), QStringLiteral("ABA-0603"), QStringLiteral("X-1")},
         QStringLiteral("* - Konsolidasi, Jenis 10 - Giro s/d 10 - Giro")},
        {"a cash office's teller on his own office: every office of its branch", kTellerKas, nullptr, true, january, nullptr, "",
         {QStringLiteral("ABA-0102"), QStringLiteral("ABA-0320"), QStringLiteral("ABA-0510"), QStringLiteral("ABA-0602"),
          QStringLiteral("ABA-0603"), QStringLiteral("X-1")},
         QStringLiteral("002 - KAS PASAR, Konsolidasi Kas")},
        {"the cash office alone", kTellerKas, "002", false, january, nullptr, "", {QStringLiteral("ABA-0320")}, QStringLiteral("002 - KAS PASAR")},
        {"another branch's office: no consolidation", kAdmin, "010", false, january, nullptr, "", {QStringLiteral("ABA_0615")},
         QStringLiteral("010 - CABANG GARUT")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        login(c.user);
        Tfr_LapTransaksiABA f;
        // This screen opens with the box ticked, unlike the payoff report.
        EXPECT_TRUE(f.chk_multi_window->isChecked());
        if (c.office)
            chooseOffice(f, c.office, c.consolidated);
        else
            EXPECT_EQ(f.flg_konsolidasi->isChecked(), c.consolidated);
        f.tgl1->setDate(c.from);
        f.tgl2->setDate(QDate(2024, 6, 30));
        if (c.kind)
            chooseKinds(f, QStringLiteral("jenisaba"), c.kind, c.kind);
        f.no_bukti->setText(QString::fromLatin1(c.pattern));
        f.bt_cetak->click();
        if (c.proofs.isEmpty()) {
            expectNothing(f);
            continue;
        }
        ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'|').toStdString();
        QStringList proofs = lines(f, {QStringLiteral("kuitansi")});
        // Sorting makes the comparison independent of the order of the lines, so this test says
        // nothing about how the report sorts them.
        proofs.sort();
        EXPECT_EQ(proofs, c.proofs);
        EXPECT_EQ(f.lastRun()->description, c.exportTitle);
        // The heading names the office only.
        EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cJudul")).toString(),
                  QStringLiteral("Kode Kantor : ") + c.exportTitle.section(u',', 0, 0));
    }

    login(kAdmin);
    Tfr_LapTransaksiABA f;
    chooseOffice(f, "*", false);
    f.tgl1->setDate(may);
    f.tgl2->setDate(QDate(2024, 6, 30));
    f.bt_cetak->click();
    // The withdrawal of 10 May is picked out by its proof number to show that code 200 fills the
    // withdrawal column and leaves the deposit column at 0.00.
    EXPECT_EQ(lines(f, {QStringLiteral("kuitansi"), QStringLiteral("setoran_pokok"), QStringLiteral("penarikan_pokok"), QStringLiteral("deskripsi_jenis")})
                  .filter(QStringLiteral("ABA-0510")),
              QStringList{QStringLiteral("ABA-0510|0.00|300000.00|Giro")});
    EXPECT_EQ(f.lastRun()->parameters.value(QStringLiteral("cPeriode")).toString(), QStringLiteral("01 Mei 2024 s/d 30 Juni 2024"));
    ASSERT_TRUE(f.lastPreview());
    const QString text = pdfText(*f.lastPreview());
    for (const char* part : {"LAPORAN TRANSAKSI ANTAR BANK AKTIVA", "Kode Kantor : * - Konsolidasi", "BANK TIGA", "300,000.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
}

TEST_F(PlacementReports, AccrualReportListsTheRowsOfTheDate)
{
    // A null branch keeps the one the screen opened with, and an empty accounts list again means a
    // print without data.
    struct Case {
        const char* why;
        Login user;
        const char* branch;  // nullptr: as the screen opens
        QDate date;
        QStringList accounts;
    };
    const QDate may31(2024, 5, 31);
    // P5 shows the two rules side by side: chosen by its branch 030 it is listed, under "*" it is
    // not, because the office opened on 15 June, after the accrual date. Under "*" the area of the
    // user decides as well, so admin with area 01 gets nothing where tellerkas without an area
    // gets P2 and P3.
    const Case cases[] = {
        {"the user's branch with its cash office", kAdmin, nullptr, may31, {QStringLiteral("P2")}},
        {"another branch", kAdmin, "010", may31, {QStringLiteral("P3")}},
        {"a branch opened after the date, chosen", kAdmin, "030", may31, {QStringLiteral("P5")}},
        {"* without an area: the offices opened by the date", kTellerPusat, "*", may31, {QStringLiteral("P2"), QStringLiteral("P3")}},
        {"not an accrual date", kTellerPusat, "*", QDate(2024, 5, 30), {}},
        {"* for a teller with an area: his area", kTellerGarut, "*", may31, {QStringLiteral("P3")}},
        {"* for an accounting user with an area: his area too", kAccounting, "*", may31, {QStringLiteral("P3")}},
        {"* for an area that holds no office", kAdmin, "*", may31, {}},
        {"an area with a quote is a value", kTellerQuote, "*", may31, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        login(c.user);
        Tfr_LaporanAccrualABADeposito f;
        // The screen proposes the end of the month before the report date, 31 May for 30 June, and
        // the branch of the login. Both are checked before the case changes them.
        EXPECT_EQ(f.tgl2->date(), may31);
        EXPECT_EQ(f.kodecabang->text(), QString::fromLatin1(c.user.branch));
        if (c.branch)
            chooseOffice(f, c.branch, false);
        f.tgl2->setDate(c.date);
        f.bt_cetak2->click();
        if (c.accounts.isEmpty()) {
            expectNothing(f);
            continue;
        }
        ASSERT_TRUE(f.lastRun()) << answers.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(lines(f, {QStringLiteral("no_rekening")}), c.accounts);
        // The expected heading is put together from the code and name now on the screen, so it
        // holds for the opening branch as well as for a chosen one.
        EXPECT_EQ(f.lastRun()->memos.value(QStringLiteral("MemoCJudul")), f.kodecabang->text() + QStringLiteral(" - ") + f.DeskripsiCabang->text());
    }

    login(kAdmin);
    Tfr_LaporanAccrualABADeposito f;
    f.bt_cetak2->click();
    ASSERT_TRUE(f.lastRun());
    // The accrued amount of 7,500 is listed and not the interest of 10,000 from the same row. The
    // last column shows 3, the term in months stored on the placement, and the office is the cash
    // office 002 although the heading names branch 001.
    EXPECT_EQ(lines(f, {QStringLiteral("no_rekening"), QStringLiteral("kode_kantor"), QStringLiteral("pyad"), QStringLiteral("nama_bank"),
                        QStringLiteral("jml_angsuran")}),
              QStringList{QStringLiteral("P2|002|7500.00|BANK DUA|3")});
    EXPECT_EQ(f.lastRun()->memos.value(QStringLiteral("MemoCPeriode")), QStringLiteral("Transaksi Tanggal 31 Mei 2024"));
    ASSERT_TRUE(f.lastPreview());
    const QString text = pdfText(*f.lastPreview());
    for (const char* part : {"LAPORAN ACCRUAL ABA DEPOSITO", "001 - KANTOR PUSAT", "Transaksi Tanggal 31 Mei 2024", "BANK DUA", "7,500.00"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
}

}  // namespace placementreportstest
