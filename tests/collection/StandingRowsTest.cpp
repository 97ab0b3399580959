// Goal: a cancelled payment and its mirror are never a payment, in any
// reader of the loans' payments: every report, monitor, KPI producer and
// routine gives, for a loan on which a payment was cancelled, the figures
// it gives for a twin loan of the same bank on which that payment never
// happened.
// Method: the running loan's twins (3,000,000 disbursed on 15 February 2024,
// bills of 1,000,000 + 30,000 on the 15th of March, April and May), one pair
// per situation, every state reached through the program's own saves (the
// payment's posting, the payoff screen, the cancellation's save):
//   same day    A: bill 1 paid on 15 March, cancelled and paid again that
//               day; B: paid once on 15 March
//   next day    A: paid on 15 March, cancelled on 16 March; B: never paid
//   month later A: paid on 15 March, March's month end produced (the KPI
//               producers), cancelled on 20 April; B: never paid
//   payoff      A: paid off on 15 March, cancelled and paid off again on
//               16 March; B: paid off on 16 March
// The readers are read after everything, at the end of March and of April,
// the month's arrears snapshot and the month producers taken again for
// March after the cancellations (as a month-end run taken again would).
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/WorkerRun.h"
#include "core/pickers/GridSettings.h"
#include "loan/AccrualRun.h"
#include "loan/rules/AccrualRules.h"
#include "loan/CancellationStore.h"
#include "collection/LapJadwalTagihanKredit.h"
#include "collection/LapNPLBisnis.h"
#include "core/GetFilterLapBI.h"
#include "reports/loan/LapAngsuranKredit.h"
#include "reports/loan/LapAngsuranKreditPelunasan.h"
#include "reports/loan/LapCollectionRatio.h"
#include "reports/loan/LapKreditLunas.h"
#include "reports/loan/LapNPL.h"
#include "reports/loan/LapNasabahTerbesarAktif.h"
#include "reports/loan/LapNominatifAgunanKredit.h"
#include "reports/loan/LapNominatifKredit.h"
#include "reports/loan/LapNominatifKreditPPAPWD.h"
#include "reports/loan/LapPastdueKredit.h"
#include "reports/loan/LapPastdueKreditDetailAlamat.h"
#include "reports/loan/LapPembayaranKreditDetail.h"
#include "reports/loan/LapRealisasiKredit.h"
#include "reports/loan/LapRiwayatKredit.h"
#include "reports/loan/LapTagihanPelunasanFollowUp.h"
#include "reports/loan/LapTransaksiKredit.h"
#include "tests/loan/ServicingFixture.h"
#include "tests/reports/ReportsFixture.h"

#include <QCheckBox>

#include <cstdio>

using namespace servicing;
using loantest::type;

namespace {

using PayoffScreen = Tfr_TransaksiPelunasanKredit;

const QDate kMarch15(2024, 3, 15);
const QDate kMarch16(2024, 3, 16);
const QDate kMarchEnd(2024, 3, 31);
const QDate kApril20(2024, 4, 20);
const QDate kAprilEnd(2024, 4, 30);

struct Situation {
    const char* name;
    const char* cancelled;  // A: the loan with the cancelled payment
    const char* twin;       // B: the same loan where it never happened
    bool payoff;
};
const Situation kSituations[] = {
    {"cancelled and paid again the same day", "001.K00011", "001.K00012", false},
    {"cancelled the next day", "001.K00021", "001.K00022", false},
    {"cancelled a month later, after the month end", "001.K00031", "001.K00032", false},
    {"a payoff cancelled and redone on the payoff day", "001.K00041", "001.K00042", true},
};

class StandingRows : public ServicingTest {
protected:
    void plantBank() override
    {
        ServicingTest::plantBank();
        for (const Situation& s : kSituations)
            for (const char* account : {s.cancelled, s.twin}) {
                LoanRow l = runningLoan();
                l.no_rekening = QString::fromLatin1(account);
                insertLoan(l);
                insertBills(l);
                disburseDirectly(l);
            }
        exec(QStringLiteral("INSERT INTO %1.bss (inisial, kartu_number, kode_group3, status_kartu, no_rekening) VALUES "
                            "('', '7000041', '15', '3', ''), ('', '7000042', '15', '3', '')")
                 .arg(DbName));
        savtest::setParam(QStringLiteral("TGL_TUTUP_KAS"), QStringLiteral("2024-06-30"));
        savtest::setParam(QStringLiteral("JAM_TUTUP_KAS"), QStringLiteral("00:00:00"));
    }

    static qint64 lastPayment(const char* account)
    {
        return value(QStringLiteral("SELECT MAX(kretrans_id) FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='300' "
                                    "AND IFNULL(modul_id_source, '') = ''")
                         .arg(DbName, q(QString::fromLatin1(account))))
            .toLongLong();
    }
    void pay(const char* account, const QDate& day)
    {
        SystemDate = day;
        const zdb::ScriptResult r = payInstalment(QString::fromLatin1(account), QStringLiteral("001"), 1, "1000000", "30000");
        ASSERT_TRUE(r.ok) << account << ' ' << r.error.toStdString();
    }
    // The loan paid off in cash on `day` through the payoff screen, with
    // the amount the screen asks.
    void payOff(const char* account, const char* card, const QDate& day)
    {
        SystemDate = day;
        answers.clear();
        savtest::runFromMenu<PayoffScreen>(answers, "Mfr_TransaksiPelunasanKredit", [&](PayoffScreen& f) {
            type(f, "no_rekening", QString::fromLatin1(account));
            type(f, "no_bss", QString::fromLatin1(card));
            type(f, "jml_setoran_all", savingsui::AmountOf(f.jml_total_et).toDisplay(2));
            answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
            loantest::click(f, "bt_save");
        });
        ASSERT_EQ(loanBalance(QString::fromLatin1(account)), Amount()) << account << answers.messageTexts().join(u'|').toStdString();
    }
    // The loan's latest payment cancelled at the head office on `day`, as
    // entered by mistake, authorised by user 701.
    void cancel(const char* account, const QDate& day)
    {
        SystemDate = day;
        loan::KreCancelRequest c;
        c.kretrans_id = lastPayment(account);
        c.kode_kantor = QStringLiteral("001");
        c.alasan = QStringLiteral("salah input");
        c.otorisasi = QStringLiteral("701");
        c.businessDate = day;
        c.userId = LoginUserId;
        SaveAction action(QStringLiteral("standing-rows-test"));
        ASSERT_EQ(action.run(loan::KreCancellationScript(c)), SaveOutcome::Saved) << account;
    }
    // The month end's collection runs in their order: the arrears snapshot,
    // then the KPI producers, which read it.
    static void produceMonth(int month)
    {
        exec(QStringLiteral("CALL %1.sp_bucket_nol_bulan(2024, %2)").arg(DbReport).arg(month));
        exec(QStringLiteral("CALL %1.sp_kpi_kolektor_bulan(2024, %2)").arg(DbReport).arg(month));
        exec(QStringLiteral("CALL %1.sp_kpi_ao_bulan(2024, %2)").arg(DbReport).arg(month));
    }

    // The bank's story, every situation at once.
    void liveThrough()
    {
        pay("001.K00011", kMarch15);
        cancel("001.K00011", kMarch15);
        pay("001.K00011", kMarch15);
        pay("001.K00012", kMarch15);
        pay("001.K00021", kMarch15);
        pay("001.K00031", kMarch15);
        payOff("001.K00041", "7000041", kMarch15);
        cancel("001.K00021", kMarch16);
        cancel("001.K00041", kMarch16);
        payOff("001.K00041", "7000041", kMarch16);
        payOff("001.K00042", "7000042", kMarch16);
        SystemDate = kMarchEnd;
        produceMonth(3);
        cancel("001.K00031", kApril20);
        // The cancellation's job takes March's snapshot of the loan again;
        // the KPI producers of March are run again as a month end taken
        // again would.
        EXPECT_EQ(ztest::runJobs(), 0);
        SystemDate = kAprilEnd;
        exec(QStringLiteral("CALL %1.sp_kpi_kolektor_bulan(2024, 3)").arg(DbReport));
        exec(QStringLiteral("CALL %1.sp_kpi_ao_bulan(2024, 3)").arg(DbReport));
        produceMonth(4);
    }

    // One reader's figures for one loan: its rows as text, the account
    // taken out (the twins differ by it alone).
    using Reader = std::function<QStringList(const QString& account)>;
    static QStringList without(QStringList lines, const QString& account)
    {
        for (QString& l : lines)
            l.replace(account, QStringLiteral("<rek>"));
        return lines;
    }

    static QStringList routines(const QString& account, const QDate& day)
    {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(%1.get_last_payment(%2, %3), 'none'), %1.kre_max_due_days(%2, %3), "
                                   "%1.get_tunggakan_pokok_value(%2, %3), %1.get_total_denda(%2, %3))")
                        .arg(DbName, q(account), SqlDate(day)));
    }
    // The arrears routines the reports, monitors and forms call loan by
    // loan: paid so far, the oldest bill behind and its days, the classes,
    // the bills behind in whole and by part, the next instalment, the
    // outstanding, the penalty waived, the days behind by part.
    static QStringList arrearsRoutines(const QString& account, const QDate& day)
    {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', %1.kre_dibayar(%2, %3), IFNULL(%1.kre_tgl_tunggakan(%2, %3), 'none'), "
                                   "%1.get_tunggakan_hari(%2, %3), %1.get_kolek_bi(%2, %3), %1.get_kolek(%2, %3), "
                                   "%1.get_tunggakan(%2, %3), %1.get_ft_tunggakan(%2, %3, 'P'), %1.get_ft_tunggakan(%2, %3, 'B'), "
                                   "%1.get_next_angsuran(%2, %3), %1.KreGetSaldoAkhirBerlaku(%2, %3), "
                                   "%1.get_total_disc_denda(%2, %3), %1.kre_tunggakan_bagian_hari(%2, %3, 'B'), "
                                   "%1.get_tunggakan_bunga_value(%2, %3))")
                        .arg(DbName, q(account), SqlDate(day)));
    }
    // The month's arrears snapshot of the loan (kre_nominatif and
    // bucket_nol), the bucket monitors' rows.
    static QStringList snapshot(const QString& account, int month)
    {
        const QStringList row = rows(QStringLiteral("SELECT CONCAT_WS('|', n.baki_debet, n.debius, n.ayda, n.ft_hari, n.kolek_bi, b.baki_debet, "
                                   "b.tunggakan_hari, b.ft_pokok, b.ft_bunga, b.kolek_bi, b.kolek_internal) FROM %1.kre_nominatif n "
                                   "JOIN %2.bucket_nol b ON b.no_rekening = n.no_rekening AND b.bulan = MONTH(n.tgl_laporan) "
                                   "AND b.tahun = YEAR(n.tgl_laporan) WHERE n.no_rekening = %3 AND n.tgl_laporan = LAST_DAY('2024-%4-01')")
                        .arg(DbName, DbReport, q(account), QString::number(month).rightJustified(2, u'0')));
        return row.isEmpty() ? QStringList{QStringLiteral("not in the snapshot")} : row;
    }
    // The server's views of the reports at the date: the loan listing's,
    // the NPL report's and the one-loan figures of the provision report.
    static QStringList reportViews(const QString& account, const QDate& day)
    {
        return rows(QStringLiteral("SELECT %3, %2 INTO @pv_per_tgl, @pv_no_rekening; SELECT %3 INTO @pv_tgl_akhir; "
                                   "SELECT CONCAT_WS('|', l.baki_debet, l.jumlah_pokok, l.jumlah_bunga, IFNULL(l.last_payment, 'none'), "
                                   "l.kolek_bi, l.ft_angsuran, n.baki_debet, n.jumlah_pokok, n.jumlah_bunga, IFNULL(n.last_payment, 'none'), "
                                   "n.tunggakan_hari, n.kolek_bi, r.baki_debet, r.jumlah_tunggakan) "
                                   "FROM %1.view_report_kre_nominatif l LEFT JOIN %1.view_report_npl n ON n.no_rekening = l.no_rekening "
                                   "LEFT JOIN %1.vzent_kredit_rekening r ON r.no_rekening = l.no_rekening WHERE l.no_rekening = %2")
                        .arg(DbName, q(account), SqlDate(day)));
    }
    // The provision report's listing of the loan, every office, in report
    // kind `kind` (0 the plain listing, 2 the monthly comparison).
    QStringList provisionListing(const QString& account, int kind, const QDate& to)
    {
        return declared<Tfr_LapNominatifKreditPPAPWD>(account, to, to, [this, kind](Tfr_LapNominatifKreditPPAPWD& f) {
            f.cb_report->setCurrentIndex(kind);
            f.cb_cabang->setCurrentIndex(f.cb_cabang->findData(QStringLiteral("*")));
            f.cb_cabangClick();
            reptest::ListingAnswers every;
            every.disbursed = {QDate(2000, 1, 1), QDate(2030, 12, 31)};
            every.maturity = {QDate(2000, 1, 1), QDate(2030, 12, 31)};
            every.outstandingFrom = QStringLiteral("0");
            reptest::scriptListingDialogs(answers, every);
        });
    }

    // The rows a declared report lists for the loan over the period, every
    // column but those that number or stamp a row (the twins differ by them
    // alone), the office and area "*".
    template <typename Screen>
    QStringList declared(const QString& account, const QDate& from, const QDate& to,
                         const std::function<void(Screen&)>& choose = nullptr)
    {
        answers.clear();
        reptest::installTemplates();
        Screen f;
        if (f.kodecabang) {
            f.kodecabang->setText(QStringLiteral("*"));
            f.RefreshKodeCabang();
        }
        if (f.kodearea) {
            f.kodearea->setText(QStringLiteral("*"));
            f.RefreshKodeArea();
        }
        if (f.cb_kantor && f.cb_kantor->findData(QStringLiteral("*")) >= 0) {
            f.cb_kantor->setCurrentIndex(f.cb_kantor->findData(QStringLiteral("*")));
            f.cb_kantorClick();
        }
        if (f.tgl1)
            f.tgl1->setDate(from);
        if (f.tgl2)
            f.tgl2->setDate(to);
        if (choose)
            choose(f);
        f.bt_cetak->click();
        QStringList out;
        if (f.lastRun()) {
            const zsheet::DataTable& t = f.lastRun()->rows;
            QStringList columns;
            for (const zsheet::Column& c : t.columns)
                if (!QStringList{"kretrans_id", "kuitansi", "no_bukti", "jam", "id", "tabtrans_id", "userid", "user_id"}.contains(
                        c.name, Qt::CaseInsensitive)
                    && !c.name.startsWith(QStringLiteral("zr_")))
                    columns << c.name;
            const int rek = t.columnIndex(QStringLiteral("no_rekening"));
            for (int r = 0; rek >= 0 && r < t.rowCount(); ++r)
                if (t.text(r, rek) == account) {
                    QStringList cells;
                    for (const QString& c : columns)
                        cells << t.text(r, t.columnIndex(c));
                    out << cells.join(u'|');
                }
        }
        reptest::closePreviews();
        return out.isEmpty() ? answers.messageTexts() << QStringLiteral("not listed") : out;
    }
    // The screens on the branch list: every branch.
    template <typename Screen>
    static void everyBranch(Screen& f)
    {
        f.cb_cabang->setCurrentIndex(f.cb_cabang->findData(QStringLiteral("*")));
        f.cb_cabangClick();
    }
    // The collateral listing's dialogs: the loan listing's, every loan (as
    // the listing's row answers them), then the regulator grouping, every
    // collateral kind.
    void answerCollateralDialogs()
    {
        reptest::ListingAnswers every;
        every.disbursed = {QDate(2000, 1, 1), QDate(2030, 12, 31)};
        every.maturity = {QDate(2000, 1, 1), QDate(2030, 12, 31)};
        every.outstandingFrom = QStringLiteral("0");
        reptest::scriptListingDialogs(answers, every);
        answers.nextModal([](QDialog& d) {
            auto& bi = static_cast<Tfr_GetFilterLapBI&>(d);
            bi.cb_jenisagunan->setCurrentIndex(bi.cb_jenisagunan->findData(QStringLiteral("*")));
            bi.bt_ok->click();
            return 0;
        });
    }
    static QStringList payoffRoutines(const QString& account)
    {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', k.tgl_lunas, %1.get_pembayaran_pelunasan(k.no_rekening, k.tgl_lunas), "
                                   "%1.KreGetSaldoAkhirB4Lunas(k.no_rekening, k.tgl_lunas), "
                                   "%1.get_tunggakan_bunga_valueB4Lunas(k.no_rekening, k.tgl_lunas), "
                                   "%1.kre_kondisi_pelunasan(k.no_rekening, k.tgl_lunas, k.tgl_jatuh_tempo)) "
                                   "FROM %1.kredit k WHERE k.no_rekening = %2")
                        .arg(DbName, q(account)));
    }
    static QStringList paidOffView(const QString& account)
    {
        return rows(QStringLiteral("SELECT '2024-03-01', '2024-04-30' INTO @pv_tgl_awal, @pv_tgl_akhir; "
                                   "SELECT CONCAT_WS('|', tgl_lunas, max_due_days, kondisi_pembayaran, kondisi_pelunasan) "
                                   "FROM %1.vzent_kredit_lunas WHERE no_rekening = %2")
                        .arg(DbName, q(account)));
    }
    static QStringList kpi(const QString& account, int month)
    {
        return QStringList{rows(QStringLiteral("SELECT CONCAT_WS('|', k3.tunggakan, k3.tagihan, k3.pembayaran, IFNULL(k3.tgl_bayar, 'none'), "
                                   "k2.tunggakan, k2.jml_fid, IFNULL(k2.last_payment, 'none'), k3.baki_debet, k3.tunggakan_hari, "
                                   "k3.kolek_bi, k3.ft_angsuran) FROM %1.kpi_kode_group3 k3 "
                                   "JOIN %1.kpi_kode_group2 k2 ON k2.no_rekening = k3.no_rekening AND k2.bulan = k3.bulan "
                                   "AND k2.tahun = k3.tahun WHERE k3.no_rekening = %2 AND k3.bulan = %3 AND k3.tahun = 2024")
                        .arg(DbReport, q(account))
                        .arg(month))
            .value(0, QStringLiteral("no row of the month"))};
    }
    // The past-due report's row of the loan at `day`, every loan listed.
    QStringList pastdue(const QString& account, const QDate& day)
    {
        answers.clear();
        reptest::installTemplates();
        Tfr_LapPastdueKredit f;
        f.cb_cabang->setCurrentIndex(f.cb_cabang->findData(QStringLiteral("*")));
        f.cb_cabangClick();
        f.tgl2->setDate(day);
        f.flg_tunggakan->setChecked(false);
        f.flg_non_lancar->setChecked(false);
        f.bt_cetak->click();
        QStringList out;
        if (f.lastRun())
            out = reptest::accountRowsOf(f.MyQLapPastdueKredit(), account,
                                         {"no_rekening", "baki_debet", "jumlah_pokok", "jumlah_bunga", "jumlah_tunggakan",
                                          "last_payment", "ang_ke", "ft_pokok", "ft_bunga", "kolek_bi"});
        if (f.lastRun() && f.lastRun()->exportRows)
            for (const QString& l : reptest::accountRowsOf(*f.lastRun()->exportRows, account, {"no_rekening", "last_payment", "baki_debet"}))
                out << QStringLiteral("export ") + l;
        reptest::closePreviews();
        return out.isEmpty() ? answers.messageTexts() << QStringLiteral("not listed") : out;
    }
    // The payoff report's line of the loan for March.
    QStringList payoffReport(const QString& account)
    {
        answers.clear();
        reptest::installTemplates();
        Tfr_LapAngsuranKreditPelunasan f;
        f.kodecabang->setText(QStringLiteral("*"));
        f.RefreshKodeCabang();
        f.tgl1->setDate(QDate(2024, 3, 1));
        f.tgl2->setDate(kMarchEnd);
        f.bt_cetak->click();
        QStringList out;
        if (f.lastRun())
            out = reptest::accountRowsOf(f.MyQLapAngsuranKreditPelunasan(), account,
                                         {"no_rekening", "tgl_trans", "kode_trans", "angsuran_pokok", "angsuran_bunga",
                                          "angsuran_denda", "angsuran_adm_lainnya", "tunai_or_ob"});
        reptest::closePreviews();
        return out.isEmpty() ? answers.messageTexts() << QStringLiteral("not listed") : out;
    }
    // The paid-off loans report's row of the loan for March, at the end of
    // April.
    QStringList paidOffLoans(const QString& account)
    {
        answers.clear();
        reptest::installTemplates();
        Tfr_LapKreditLunas f;
        f.kodecabang->setText(QStringLiteral("*"));
        f.RefreshKodeCabang();
        f.kodearea->setText(QStringLiteral("*"));
        f.RefreshKodeArea();
        f.tgl0->setDate(kAprilEnd);
        f.tgl1->setDate(QDate(2024, 3, 1));
        f.tgl2->setDate(kMarchEnd);
        f.bt_cetak->click();
        QStringList out;
        if (f.lastRun())
            out = reptest::accountRowsOf(f.MyQLapKreditLunas(), account,
                                         {"no_rekening", "byr_pokok", "byr_bunga", "byr_denda", "byr_angsuran", "byr_netto",
                                          "tunggakan_bunga", "baki_debet", "last_payment", "total_denda", "sisa_denda", "ft_pokok",
                                          "ft_bunga", "ft_angsuran", "kolek_bi"});
        reptest::closePreviews();
        return out.isEmpty() ? answers.messageTexts() << QStringLiteral("not listed") : out;
    }
};

}  // namespace

TEST_F(StandingRows, EveryReaderSeesTheBankWhereTheCancelledPaymentNeverHappened)
{
    reptest::installTemplates();
    liveThrough();
    const struct {
        const char* reader;
        Reader read;
        bool payoffOnly;
    } readers[] = {
        {"routines at the end of March", [](const QString& a) { return routines(a, kMarchEnd); }, false},
        {"routines at the end of April", [](const QString& a) { return routines(a, kAprilEnd); }, false},
        {"KPI producers, March", [](const QString& a) { return kpi(a, 3); }, false},
        {"KPI producers, April", [](const QString& a) { return kpi(a, 4); }, false},
        {"past-due report, end of March", [this](const QString& a) { return pastdue(a, kMarchEnd); }, false},
        {"past-due report, end of April", [this](const QString& a) { return pastdue(a, kAprilEnd); }, false},
        {"arrears routines at the end of March", [](const QString& a) { return arrearsRoutines(a, kMarchEnd); }, false},
        {"arrears routines at the end of April", [](const QString& a) { return arrearsRoutines(a, kAprilEnd); }, false},
        {"arrears snapshot, March taken again", [](const QString& a) { return snapshot(a, 3); }, false},
        {"arrears snapshot, April", [](const QString& a) { return snapshot(a, 4); }, false},
        {"report views at the end of March", [](const QString& a) { return reportViews(a, kMarchEnd); }, false},
        {"report views at the end of April", [](const QString& a) { return reportViews(a, kAprilEnd); }, false},
        {"loan transactions report, March",
         [this](const QString& a) { return declared<Tfr_LapTransaksiKredit>(a, QDate(2024, 3, 1), kMarchEnd); }, false},
        {"loan transactions report, April",
         [this](const QString& a) { return declared<Tfr_LapTransaksiKredit>(a, QDate(2024, 4, 1), kAprilEnd); }, false},
        {"instalment report, March",
         [this](const QString& a) { return declared<Tfr_LapAngsuranKredit>(a, QDate(2024, 3, 1), kMarchEnd); }, false},
        {"instalment report, April",
         [this](const QString& a) { return declared<Tfr_LapAngsuranKredit>(a, QDate(2024, 4, 1), kAprilEnd); }, false},
        {"loan listing, end of March",
         [this](const QString& a) {
             return declared<Tfr_LapNominatifKredit>(a, QDate(2024, 3, 1), kMarchEnd, [this](Tfr_LapNominatifKredit&) {
                 reptest::ListingAnswers every;
                 every.disbursed = {QDate(2000, 1, 1), QDate(2030, 12, 31)};
                 every.maturity = {QDate(2000, 1, 1), QDate(2030, 12, 31)};
                 every.outstandingFrom = QStringLiteral("0");
                 reptest::scriptListingDialogs(answers, every);
             });
         },
         false},
        {"loan listing through the view, every office, end of March",
         [this](const QString& a) {
             return declared<Tfr_LapNominatifKredit>(a, QDate(2024, 3, 1), kMarchEnd, [this](Tfr_LapNominatifKredit& f) {
                 f.cb_cabang->setCurrentIndex(f.cb_cabang->findData(QStringLiteral("*")));
                 f.cb_cabangClick();
                 f.flg_dev->setChecked(true);
                 reptest::ListingAnswers every;
                 every.disbursed = {QDate(2000, 1, 1), QDate(2030, 12, 31)};
                 every.maturity = {QDate(2000, 1, 1), QDate(2030, 12, 31)};
                 every.outstandingFrom = QStringLiteral("0");
                 reptest::scriptListingDialogs(answers, every);
             });
         },
         false},
        {"NPL report, end of March", [this](const QString& a) { return declared<Tfr_LapNPL>(a, QDate(2024, 3, 1), kMarchEnd); }, false},
        {"provision listing, end of March", [this](const QString& a) { return provisionListing(a, 0, kMarchEnd); }, false},
        {"provision monthly comparison, end of April", [this](const QString& a) { return provisionListing(a, 2, kAprilEnd); }, false},
        {"past-due detail, end of March",
         [this](const QString& a) { return declared<Tfr_LapPastdueKreditDetail>(a, QDate(2024, 3, 1), kMarchEnd); }, false},
        {"collection ratio, March",
         [this](const QString& a) { return declared<Tfr_LapCollectionRatio>(a, QDate(2024, 3, 1), kMarchEnd); }, false},
        {"bills and payments, March",
         [this](const QString& a) { return declared<Tfr_LapPembayaranKreditDetail>(a, QDate(2024, 3, 1), kMarchEnd); }, false},
        {"largest customers, end of March",
         [this](const QString& a) { return declared<Tfr_lap_nasabah_terbesar>(a, kMarchEnd, kMarchEnd); }, false},
        {"billing schedule, March",
         [this](const QString& a) { return declared<Tfr_LapJadwalTagihanKredit>(a, QDate(2024, 3, 1), kMarchEnd); }, false},
        {"NPL business report, end of March",
         [this](const QString& a) {
             return declared<Tfr_LapNPLBisnis>(a, QDate(2024, 3, 1), kMarchEnd, [](Tfr_LapNPLBisnis& f) { everyBranch(f); });
         },
         false},
        {"NPL business report, end of April",
         [this](const QString& a) {
             return declared<Tfr_LapNPLBisnis>(a, QDate(2024, 4, 1), kAprilEnd, [](Tfr_LapNPLBisnis& f) { everyBranch(f); });
         },
         false},
        {"disbursement report, February to April",
         [this](const QString& a) {
             return declared<Tfr_LapRealisasiKredit>(a, QDate(2024, 2, 1), kAprilEnd,
                                                     [](Tfr_LapRealisasiKredit& f) { everyBranch(f); });
         },
         false},
        {"collateral listing, end of March",
         [this](const QString& a) {
             return declared<Tfr_LapNominatifAgunanKredit>(a, QDate(2024, 3, 1), kMarchEnd,
                                                           [this](Tfr_LapNominatifAgunanKredit&) { answerCollateralDialogs(); });
         },
         false},
        {"collateral listing, end of April",
         [this](const QString& a) {
             return declared<Tfr_LapNominatifAgunanKredit>(a, QDate(2024, 4, 1), kAprilEnd,
                                                           [this](Tfr_LapNominatifAgunanKredit&) { answerCollateralDialogs(); });
         },
         false},
        {"payoff routines", [](const QString& a) { return payoffRoutines(a); }, true},
        {"paid-off loans view", [](const QString& a) { return paidOffView(a); }, true},
        {"payoff report", [this](const QString& a) { return payoffReport(a); }, true},
        {"paid-off loans report", [this](const QString& a) { return paidOffLoans(a); }, true},
    };
    for (const Situation& s : kSituations)
        for (const auto& r : readers) {
            if (r.payoffOnly && !s.payoff)
                continue;
            const QString a = QString::fromLatin1(s.cancelled), b = QString::fromLatin1(s.twin);
            const QStringList twin = without(r.read(b), b);
            EXPECT_FALSE(twin.isEmpty()) << s.name << ": " << r.reader;
            // A report that could not print is no answer, however alike.
            EXPECT_FALSE(twin.join(u'\n').contains(QStringLiteral("tidak dapat ditampilkan"), Qt::CaseInsensitive))
                << s.name << ": " << r.reader << ": " << twin.join(u'|').toStdString();
            EXPECT_EQ(without(r.read(a), a), twin) << s.name << ": " << r.reader;
        }
    // What the twins read, worked by hand: the payment of the same day
    // stands once; the loans never paid have no last payment and owe their
    // first bill since 15 March; the payoff is that of 16 March.
    EXPECT_EQ(routines(QStringLiteral("001.K00012"), kAprilEnd), QStringList{QStringLiteral("2024-03-15|15|1000000.00|0.00")});
    EXPECT_EQ(routines(QStringLiteral("001.K00022"), kAprilEnd), QStringList{QStringLiteral("none|46|2000000.00|0.00")});
    EXPECT_EQ(kpi(QStringLiteral("001.K00032"), 3),
              QStringList{QStringLiteral("0.00|1030000.00|0.00|none|1030000.00|3000000.00|none|3000000.00|16|2|1")});
    // The loan whose March payment was cancelled in April, March taken
    // again: the bill of 15 March behind for 16 days, class 2.
    EXPECT_EQ(snapshot(QStringLiteral("001.K00031"), 3).value(0).section(u'|', 5),
              QStringLiteral("3000000.00|16|1|1|2|2"));
    EXPECT_EQ(arrearsRoutines(QStringLiteral("001.K00032"), kMarchEnd).value(0).section(u'|', 0, 9),
              QStringLiteral("0.00|2024-03-15|16|2|2|1|1|1|1|3000000.00"));
    EXPECT_EQ(payoffRoutines(QStringLiteral("001.K00042")).value(0).section(u'|', 0, 3),
              QStringLiteral("2024-03-16|3030000.00|3000000.00|30000.00"));
    // The NPL business, disbursement, collateral and provision reports list
    // the loan that was paid once, not only a "not listed" on both twins.
    const QString paidOnce = QStringLiteral("001.K00012");
    EXPECT_FALSE(provisionListing(paidOnce, 0, kMarchEnd).contains(QStringLiteral("not listed")));
    EXPECT_FALSE(provisionListing(paidOnce, 2, kAprilEnd).contains(QStringLiteral("not listed")));
    EXPECT_FALSE(declared<Tfr_LapNPLBisnis>(paidOnce, QDate(2024, 4, 1), kAprilEnd, [](Tfr_LapNPLBisnis& f) { everyBranch(f); })
                     .contains(QStringLiteral("not listed")));
    EXPECT_FALSE(declared<Tfr_LapRealisasiKredit>(paidOnce, QDate(2024, 2, 1), kAprilEnd, [](Tfr_LapRealisasiKredit& f) {
                     everyBranch(f);
                 }).contains(QStringLiteral("not listed")));
    EXPECT_FALSE(declared<Tfr_LapNominatifAgunanKredit>(paidOnce, QDate(2024, 4, 1), kAprilEnd, [this](Tfr_LapNominatifAgunanKredit&) {
                     answerCollateralDialogs();
                 }).contains(QStringLiteral("not listed")));
    // The routines that now work out once what their condition read per
    // row give what the condition gave, on every loan of the bank and on
    // the days around each cancellation: each beside its earlier body,
    // run as a statement (%1 the schema, %2 the loan, %3 the date).
    const struct {
        const char* routine;
        const char* now;
        const char* before;
    } onceNotPerRow[] = {
        {"kre_tgl_tunggakan", "IFNULL(%1.kre_tgl_tunggakan(%2, %3), 'none')",
         "IFNULL((SELECT d.tgl_trans FROM (SELECT j.tgl_trans, j.angsuran_ke, SUM(j.pokok + j.bunga) OVER (ORDER BY j.angsuran_ke) "
         "AS kumulatif FROM %1.kretrans_berlaku j WHERE j.no_rekening = %2 AND j.my_kode_trans LIKE '2%' AND j.angsuran_ke > 0) d "
         "WHERE d.tgl_trans <= %3 AND d.kumulatif > %1.kre_dibayar(%2, %3) ORDER BY d.angsuran_ke, d.tgl_trans LIMIT 1), 'none')"},
        {"get_tunggakan", "%1.get_tunggakan(%2, %3)",
         "(SELECT COUNT(*) FROM (SELECT j.tgl_trans, j.pokok + j.bunga AS angsuran, SUM(j.pokok + j.bunga) OVER (ORDER BY j.angsuran_ke) "
         "AS kumulatif FROM %1.kretrans j WHERE j.no_rekening = %2 AND j.my_kode_trans LIKE '2%' AND j.angsuran_ke > 0) d "
         "WHERE d.tgl_trans <= %3 AND d.angsuran > 0 AND d.kumulatif > %1.kre_dibayar(%2, %3))"},
        {"get_next_angsuran_value", "%1.get_next_angsuran_value(%2, %3)",
         "IFNULL((SELECT SUM(kt.pokok + kt.bunga) FROM %1.kretrans kt WHERE kt.no_rekening = %2 AND kt.my_kode_trans = '200' "
         "AND kt.angsuran_ke = %1.get_next_angsuran(%2, %3)), 0)"},
        {"get_next_tgl_angsuran", "IFNULL(%1.get_next_tgl_angsuran(%2, %3), 'none')",
         "IFNULL((SELECT MIN(tgl_trans) FROM %1.kretrans WHERE no_rekening = %2 AND my_kode_trans LIKE '2%' "
         "AND angsuran_ke = %1.get_next_angsuran(%2, %3)), 'none')"},
        {"get_area_kerja", "%1.get_area_kerja(%2)",
         "IFNULL((SELECT ak.nama_area_kerja FROM %1.app_kode_kantor ak WHERE ak.kode_kantor = %1.get_area_kerja_col(%2)), '')"},
    };
    const QStringList loans = rows(QStringLiteral("SELECT no_rekening FROM %1.kredit ORDER BY no_rekening").arg(DbName));
    ASSERT_GE(loans.size(), 8);
    for (const auto& r : onceNotPerRow)
        for (const QDate& day : {QDate(2024, 3, 15), QDate(2024, 3, 16), kMarchEnd, QDate(2024, 4, 20), kAprilEnd})
            for (const QString& loan : loans + QStringList{QStringLiteral("NONE")}) {
                const auto read = [&](const char* expr) {
                    return rows(QStringLiteral("SELECT %1").arg(QString::fromLatin1(expr)).arg(DbName, q(loan), SqlDate(day)));
                };
                EXPECT_EQ(read(r.now), read(r.before)) << r.routine << " " << loan.toStdString() << " " << SqlDate(day).toStdString();
            }
    ztest::expectBooksAgree(QStringLiteral("every situation"));
}

// A closed month redone for one loan (the job a back-dated instalment or a
// due-date correction queues) writes the month as the branch's run wrote
// it, over the rows as booked: the payment of 15 March cancelled on 20
// April leaves March's accrual of the loan, class 1, and its journal as the
// run of 31 March booked them.
// The NPL, past-due and past-due detail reports list the loan whose payment
// was cancelled and paid again the same day, and its twin, as paid once:
// both listed (not only both "not listed"), the outstanding 2,000,000 at
// the end of March and the last payment that of 15 March; the loan whose
// payment was cancelled the next day is listed as never paid.
TEST_F(StandingRows, TheLoanReportsListTheLoanPaidOnce)
{
    reptest::installTemplates();
    liveThrough();
    for (const QDate& end : {kMarchEnd, kAprilEnd}) {
        const QDate start(end.year(), end.month(), 1);
        for (const char* account : {"001.K00011", "001.K00012", "001.K00021", "001.K00022"}) {
            const QString a = QString::fromLatin1(account);
            const QStringList npl = declared<Tfr_LapNPL>(a, start, end);
            const QStringList pd = pastdue(a, end);
            // Every loan listed, not only those in arrears or not current.
            const QStringList pdd = declared<Tfr_LapPastdueKreditDetail>(a, start, end, [](Tfr_LapPastdueKreditDetail& f) {
                for (const char* box : {"flg_tunggakan", "flg_non_lancar"})
                    f.findChild<QCheckBox*>(QString::fromLatin1(box))->setChecked(false);
            });
            std::printf("%s %s\n  NPL: %s\n  past-due: %s\n  detail: %s\n", account, qPrintable(end.toString(Qt::ISODate)),
                        qPrintable(npl.join(QStringLiteral(" / "))), qPrintable(pd.join(QStringLiteral(" / "))),
                        qPrintable(pdd.join(QStringLiteral(" / "))));
            for (const QStringList* r : {&npl, &pd, &pdd})
                EXPECT_FALSE(r->contains(QStringLiteral("not listed"))) << account << ' ' << r->join(u'|').toStdString();
            const bool paid = a.contains(QStringLiteral("K0001"));
            const QString outstanding = paid ? QStringLiteral("|2000000") : QStringLiteral("|3000000");
            EXPECT_TRUE(pd.value(0).contains(outstanding)) << account << ' ' << pd.join(u'|').toStdString();
            EXPECT_EQ(pd.value(0).contains(QStringLiteral("2024-03-15")), paid) << account << ' ' << pd.join(u'|').toStdString();
            EXPECT_EQ(npl.value(0).contains(QStringLiteral("2024-03-15")), paid) << account << ' ' << npl.join(u'|').toStdString();
            EXPECT_EQ(pdd.value(0).contains(QStringLiteral("2024-03-15")), paid) << account << ' ' << pdd.join(u'|').toStdString();
        }
    }
}

TEST_F(StandingRows, AMonthRedoneAfterACancellationKeepsItsAccrual)
{
    pay("001.K00031", kMarch15);
    SystemDate = kMarchEnd;
    const QString table = *loan::AccrualWorkTable(QStringLiteral("berlaku"), QDateTime());
    loan::CreateAccrualWorkTable(*MainConnection(), table);
    loan::AccrualCompute compute{table, QStringLiteral("001"), kMarchEnd, kMarchEnd, QString()};
    loan::AccrualPost post;
    post.workTable = table;
    post.branch = QStringLiteral("001");
    post.D = kMarchEnd;
    post.no_bukti = QStringLiteral("PYAD-03");
    post.userid = LoginUserId;
    post.mode = loan::rules::AccrualJournalModeOf(QStringLiteral("YA"), GetParam(QStringLiteral("KRE_ACCRUAL_PER_REKENING"),
                                                                                 QStringLiteral("TIDAK")));
    const WorkOutcome o = RunOnWorker(
        [=](zdb::SqlConnection& c, WorkProgress& p) {
            loan::ComputeAccrualBudget(c, compute, p);
            loan::PostAccruals(c, post, p);
        },
        {});
    loan::DropAccrualWorkTable(*MainConnection(), table);
    ASSERT_TRUE(o.ok) << o.error.toStdString();
    const auto march = [] {
        return rows(QStringLiteral("SELECT CONCAT_WS('|', t.tgl_trans, t.bunga, t.kolek, t.keterangan) FROM %1.kretrans t "
                                   "WHERE t.no_rekening = '001.K00031' AND t.my_kode_trans IN ('400', '500') ORDER BY t.kretrans_id")
                        .arg(DbName))
               + rows(QStringLiteral("SELECT CONCAT_WS('|', m.uraian, SUM(d.debet), SUM(d.kredit)) FROM %1.transaksi_master m "
                                     "JOIN %1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.tgl_trans = '2024-03-31' "
                                     "GROUP BY m.trans_id ORDER BY m.uraian")
                          .arg(DbName));
    };
    const QStringList before = march();
    ASSERT_FALSE(before.isEmpty());
    EXPECT_TRUE(before.front().startsWith(QStringLiteral("2024-03-31|"))) << before.join(u'\n').toStdString();
    EXPECT_EQ(before.front().section(u'|', 2, 2), QStringLiteral("1")) << before.join(u'\n').toStdString();
    cancel("001.K00031", kApril20);
    exec(QStringLiteral("CALL %1.sp_accru_kredit_rekening('2024-03-31', '001.K00031')").arg(DbName));
    EXPECT_EQ(march(), before);
    ztest::expectBooksAgree(QStringLiteral("March redone after the cancellation"));
}
