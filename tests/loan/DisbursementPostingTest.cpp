// Goal: a disbursement paid out on the screen books, in one transaction,
// the loan row, the queued job, the fee deferral, the vouchers with their
// insurance and notary rows, the savings credit less each deduction, the
// held deduction and the notice; every voucher balances on its own (the
// ledger's invariants are checked after every test), across branches too;
// a loan is disbursed once.
// Method: the teller opens "Transaksi Kredit - Realisasi" from the menu,
// picks the loan ready to disburse (10,000,000 with its deductions) and
// presses "Ok, Proses"; the rows are read back.
#include "core/pickers/DaftarKredit.h"
#include "platform/db/SqlScript.h"
#include "tests/loan/LoanMoneyFixture.h"

using namespace loanmoney;
using loantest::child;
using loantest::click;
using loantest::type;
namespace lr = loan::rules;

namespace {

using DisbursementScreen = Tfr_TransaksiRealisasiKredit;

void openDisbursement(ztest::ScriptedAnswers& answers, const std::function<void(DisbursementScreen&)>& body)
{
    savtest::runFromMenu<DisbursementScreen>(answers, "Mfr_TransaksiRealisasiKredit", body);
}

void loadLoan(ztest::ScriptedAnswers& answers, DisbursementScreen& f, const QString& account = kNewLoan)
{
    pickLoan(answers, account);
    click(f, "bt_search_rek_kredit");
}

void process(ztest::ScriptedAnswers& answers, DisbursementScreen& f)
{
    answers.nextQuestion(true);  // "Pastikan pengisian data sudah benar, simpan data ?"
    ASSERT_TRUE(f.bt_proses->isEnabled());
    click(f, "bt_proses");
}

// The deductions of the loan ready to disburse, the bank's notary fee, and
// a teller whose limit covers the net amount.
void withDeductions()
{
    exec(QStringLiteral("UPDATE %1.kredit SET provisi=100000, materai=6000, notariel=50000, adm_lainnya=50000, tabungan=100000, "
                        "potongan1=30000, potongan3=200000, biaya_transaksi=40000, jml_pendapatan_notaris=20000, "
                        "norek_tawab='001.000104' WHERE no_rekening=%2")
             .arg(DbName, q(kNewLoan)));
    exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran_ob = 20000000 WHERE `user`='tel1'").arg(DbName));
}

qint64 disbursementId(const QString& account = kNewLoan)
{
    return value(QStringLiteral("SELECT kretrans_id FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='100'")
                     .arg(DbName, q(account)))
        .toLongLong();
}

QStringList savingsRows(qint64 id)
{
    return rows(QStringLiteral("SELECT no_rekening, my_kode_trans, kode_trans, pokok, sandi_trans FROM %1.tabtrans WHERE "
                               "modul_id_source='KRE' AND trans_id_source=%2 ORDER BY tabtrans_id")
                    .arg(DbName)
                    .arg(id));
}

class DisbursementPosting : public LoanMoneyTest {};

}  // namespace

TEST_F(DisbursementPosting, LoadFillsTheDeductionsAccountsAndNet)
{
    withDeductions();
    openDisbursement(answers, [&](DisbursementScreen& f) {
        EXPECT_EQ(f.kd_transaksi->text(), QStringLiteral("110"));
        EXPECT_FALSE(f.bt_proses->isEnabled());
        loadLoan(answers, f);
        EXPECT_EQ(f.nm_nasabah->text(), QStringLiteral("ANI SURYANI"));
        EXPECT_EQ(f.no_rek_coa_d->text(), QStringLiteral("1030101"));
        EXPECT_EQ(f.no_rek_tab->text(), QStringLiteral("001.000103"));
        EXPECT_EQ(f.no_rek_coa_k->text(), QStringLiteral("2010101"));
        // Above the thresholds the fees go to their deferred accounts.
        EXPECT_EQ(child<QLineEdit>(f, "no_rek_provisi")->text(), QStringLiteral("2030101"));
        EXPECT_EQ(child<QLineEdit>(f, "no_rek_lain_lain")->text(), QStringLiteral("2030102"));
        EXPECT_EQ(child<QLineEdit>(f, "no_rek_biaya_transaksi")->text(), QStringLiteral("1030103"));
        EXPECT_EQ(child<QLineEdit>(f, "no_rek_tab_wajib")->text(), QStringLiteral("2010101"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_diterima), rupiah("9464000"));
        EXPECT_TRUE(f.bt_proses->isEnabled());
        EXPECT_EQ(f.bt_batal->text(), QStringLiteral("Reset"));
        EXPECT_TRUE(answers.messages().empty()) << answers.messageTexts().join(u'\n').toStdString();
    });
}

TEST_F(DisbursementPosting, BooksTheLoanRowJobDeferralJournalAndSavings)
{
    withDeductions();
    openDisbursement(answers, [&](DisbursementScreen& f) {
        loadLoan(answers, f);
        process(answers, f);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses penyimpanan berhasil...")));
        EXPECT_FALSE(f.sPanel4->isEnabled());
        EXPECT_TRUE(f.bt_cetak->isEnabled());
        EXPECT_FALSE(f.bt_proses->isEnabled());
    });
    const qint64 id = disbursementId();
    ASSERT_NE(id, 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT pokok, provisi, materai, premi, notariel, adm_lainnya, tabungan, potongan1, potongan3, "
                                  "biaya_transaksi, verifikasi, posted_to_gl, kode_trans, tob, no_rekening_tabungan, "
                                  "IFNULL(otorisasi, 'none') FROM %1.kretrans WHERE kretrans_id=%2")
                       .arg(DbName)
                       .arg(id)),
              QStringList{QStringLiteral("10000000.00|100000.00|6000.00|0.00|50000.00|50000.00|100000.00|30000.00|200000.00|"
                                         "40000.00|1|1|110|O|001.000103|none")});
    EXPECT_EQ(rows(QStringLiteral("SELECT modul, job_todo, is_done FROM %1.sys_jobtodo").arg(DbName)),
              QStringList{QStringLiteral("KRR|CALL %1.sp_posting_pyad_restruktur(\"KRR\", %2)|0").arg(DbName).arg(id)});
    EXPECT_EQ(rows(QStringLiteral("SELECT my_kode_trans, provisi, provisi_saldo, adm_lainnya, biaya, jkw, tgl_jt, trans_id_source "
                                  "FROM %1.kre_accru_kyd")
                       .arg(DbName)),
              QStringList{QStringLiteral("100|100000.00|100000.00|50000.00|40000.00|10|2025-01-15|%1").arg(id)});
    EXPECT_EQ(loanJournal(id), (QStringList{"1030101 D 10000000.00", "2010101 K 10000000.00", "2010101 D 536000.00",
                                            "2030101 K 100000.00",   "2030104 K 6000.00",     "2030104 K 50000.00",
                                            "2030102 K 50000.00",    "2010101 K 100000.00",   "20113 K 30000.00",
                                            "2030105 K 200000.00",   "1030103 D 40000.00",    "2030103 K 40000.00",
                                            "20113 D 20000.00",      "40203 K 20000.00"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT jenis, pokok, kode_perk_ass FROM %1.asstrans ORDER BY kreass_id").arg(DbName)),
              (QStringList{"JAMINAN|6000.00|2030104", "JIWA|50000.00|2030104"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT pokok, fee, kode_perk FROM %1.notaris_trans").arg(DbName)),
              QStringList{QStringLiteral("10000.00|20000.00|20113")});
    EXPECT_EQ(savingsRows(id), (QStringList{"001.000103|100|110|10000000.00|03", "001.000103|200|210|100000.00|04",
                                            "001.000103|200|210|6000.00|04",       "001.000103|200|210|50000.00|04",
                                            "001.000103|200|210|50000.00|04",      "001.000103|200|210|100000.00|04",
                                            "001.000103|200|210|30000.00|04",      "001.000103|200|210|200000.00|04",
                                            "001.000104|100|111|100000.00|03"}));
    // The balances come from the rows alone.
    EXPECT_EQ(balanceOf(QStringLiteral("001.000103")), rupiah("10698567"));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000104")), rupiah("600000"));
    EXPECT_EQ(loanBalance(kNewLoan), rupiah("10000000"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.sys_pesan").arg(DbName)), QStringLiteral("0"));

    // Once disbursed, the loan is not disbursed again.
    answers.clear();
    openDisbursement(answers, [&](DisbursementScreen& f) { loadLoan(answers, f); });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Data sudah Go Live (Cair), dan tidak dapat ditransaksikan kembali...!")));
}

// An account code typed in the integration in another spelling than the
// chart has it (case, accents, trailing blanks) is the same account, as the
// ledger compares codes: the stamp duty, the premium and the notary fee all
// credit HA01, and the save books them there, neither refusing a spelling
// as an unknown account nor leaving its lines out of the account's totals.
class DisbursementAccountSpelling : public LoanMoneyTest, public ::testing::WithParamInterface<std::pair<const char16_t*, const char16_t*>> {};

TEST_P(DisbursementAccountSpelling, MovesTheAccountsTotalsByEveryLine)
{
    withDeductions();
    exec(QStringLiteral("INSERT INTO %1.perkiraan (kode_perk, nama_perk, kode_induk, level_perk, g_or_d, d_or_k) VALUES "
                        "('HA01', 'HUTANG ASURANSI LAIN', '203', 2, 'D', 'K')")
             .arg(DbName));
    exec(QStringLiteral("UPDATE %1.kre_integrasi SET kode_perk_materai = 'HA01', kode_perk_premi = %2, kode_perk_notariel = %3")
             .arg(DbName, QuotedStr(QString::fromUtf16(GetParam().first)), QuotedStr(QString::fromUtf16(GetParam().second))));
    ztest::openBooks();
    openDisbursement(answers, [&](DisbursementScreen& f) {
        loadLoan(answers, f);
        process(answers, f);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses penyimpanan berhasil...")))
            << answers.messageTexts().join(u'\n').toStdString();
    });
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(kredit) FROM %1.transaksi_detail WHERE kode_perk = 'HA01'").arg(DbName)), QStringLiteral("56000.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_kredit FROM %1.perkiraan WHERE kode_perk = 'HA01'").arg(DbName)), QStringLiteral("56000.00"));
    ztest::expectBooksAgree(QStringLiteral("disbursement"));
}

INSTANTIATE_TEST_SUITE_P(Spellings, DisbursementAccountSpelling,
                         ::testing::Values(std::make_pair(u"ha01", u"ha01"), std::make_pair(u"hÁ01", u"HÄ01 ")),
                         [](const auto& info) { return info.index == 0 ? std::string("anotherCase") : std::string("accents"); });

TEST_F(DisbursementPosting, TypedPlaceholdersInTheRemarkAreStoredAsTyped)
{
    // "%1" typed into the remark stays text in every row that carries it.
    const QString remark = QStringLiteral("Cair %1 %2 '%3");
    withDeductions();
    openDisbursement(answers, [&](DisbursementScreen& f) {
        loadLoan(answers, f);
        f.keterangan->setText(remark);
        process(answers, f);
        EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses penyimpanan berhasil...")));
    });
    for (const char* table : {"kre_accru_kyd", "asstrans", "notaris_trans"})
        EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT keterangan FROM %1.%2").arg(DbName, QLatin1String(table))), QStringList{remark})
            << table;
}

TEST_F(DisbursementPosting, SavingsAtAnotherBranchBalanceEveryVoucher)
{
    exec(QStringLiteral("UPDATE %1.kredit SET norek_tabungan='010.000201', provisi=100000, materai=6000 WHERE no_rekening=%2")
             .arg(DbName, q(kNewLoan)));
    exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran_ob = 20000000 WHERE `user`='tel1'").arg(DbName));
    openDisbursement(answers, [&](DisbursementScreen& f) {
        loadLoan(answers, f);
        process(answers, f);
    });
    const qint64 id = disbursementId();
    // The loan's branch (the head office) credits the savings branch; the
    // savings branch credits the customer; each voucher balances.
    EXPECT_EQ(rows(QStringLiteral("SELECT m.kode_kantor, SUM(d.debet), SUM(d.kredit) FROM %1.transaksi_master m JOIN "
                                  "%1.transaksi_detail d ON d.master_id = m.trans_id WHERE m.trans_id_source=%2 GROUP BY m.trans_id "
                                  "ORDER BY m.trans_id")
                       .arg(DbName, q(QString::number(id)))),
              (QStringList{"001|10106000.00|10106000.00", "010|10106000.00|10106000.00"}));
    EXPECT_EQ(loanJournal(id), (QStringList{"1030101 D 10000000.00", "11201 K 10000000.00", "11201 D 106000.00",
                                            "2030101 K 100000.00", "2030104 K 6000.00", "21201 D 10000000.00",
                                            "2010101 K 10000000.00", "2010101 D 106000.00", "21201 K 106000.00"}));
    EXPECT_EQ(balanceOf(QStringLiteral("010.000201")), rupiah("10694000"));
}

TEST_F(DisbursementPosting, HeldGroupDeductionStaysOnTheAccountBlocked)
{
    // The deduction groups in force from the business date; group 3 is
    // held and posts to the savings liability.
    exec(QStringLiteral("REPLACE INTO %1.sistem (jenis, tanggal) VALUES ('TGL_NDK', '2024-01-01')").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.kre_ndk_group (kode_group_ndk, keterangan_group, kode_perk_group, is_blokir) VALUES "
                        "('0101', 'Ass Jiwa Kredit', '2030105', 'N'), ('0103', 'Titipan Angsuran', '2010101', 'Y')")
             .arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.kre_ndk_trans (no_rekening, ndk_id, kode_group_ndk, jumlah) VALUES (%2, 1, '0101', 25000), "
                        "(%2, 2, '0103', 150000), (%2, 3, '0103', 50000)")
             .arg(DbName, q(kNewLoan)));
    exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran_ob = 20000000 WHERE `user`='tel1'").arg(DbName));
    LoanRow other = newLoan();
    other.no_rekening = QStringLiteral("001.K00003");
    insertLoan(other);
    openDisbursement(answers, [&](DisbursementScreen& f) {
        loadLoan(answers, f);
        EXPECT_EQ(child<QLabel>(f, "lbl_potongan3")->text(), QStringLiteral("Titipan Angsuran"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_fiducia), rupiah("200000"));
        EXPECT_EQ(child<QLineEdit>(f, "no_rek_ass_motor")->text(), QStringLiteral("2030105"));
        EXPECT_EQ(f.RealisasiBlokirGroup3, QStringLiteral("Y"));
        // Leaving a deduction keeps the group's account while groups are in force.
        f.jml_ass_motorExit();
        EXPECT_EQ(child<QLineEdit>(f, "no_rek_ass_motor")->text(), QStringLiteral("2030105"));
        EXPECT_EQ(child<QLineEdit>(f, "no_rek_fiducia")->text(), QStringLiteral("2010101"));
        // A loan without a held group loaded next does not inherit the hold.
        loadLoan(answers, f, other.no_rekening);
        EXPECT_EQ(f.RealisasiBlokirGroup3, QString());
    });
    openDisbursement(answers, [&](DisbursementScreen& f) {
        loadLoan(answers, f);
        process(answers, f);
    });
    const qint64 id = disbursementId();
    EXPECT_EQ(savingsRows(id), (QStringList{"001.000103|100|110|10000000.00|03", "001.000103|200|210|25000.00|04",
                                            "001.000103|200|210|200000.00|04", "001.000103|100|111|200000.00|03"}));
    // The fixture's block of 001.000104, then the disbursement's hold.
    EXPECT_EQ(rows(QStringLiteral("SELECT no_rekening, jumlah, kode_trans, `user` FROM %1.tab_blokir_titipan ORDER BY id").arg(DbName)),
              (QStringList{QStringLiteral("001.000104|100000.00|ENTRY|701"), QStringLiteral("001.000103|200000.00|VIA_KREDIT|tel1")}));
    EXPECT_EQ(value(QStringLiteral("SELECT saldo_blokir FROM %1.tabung WHERE no_rekening='001.000103'").arg(DbName)),
              QStringLiteral("200000.00"));
    EXPECT_EQ(balanceOf(QStringLiteral("001.000103")), rupiah("11209567"));
    // Under the cost-note groups the notary slot carries group 0101's
    // amount: its notary row names the group's account, where the journal
    // credits it, while the notary ledger counts every disbursement row as
    // held on the notary payable.
    ztest::expectBooksFault({QStringLiteral("sub-ledger 001 20113 notary fees held: ledger 0.00 sub-ledger -25,000.00")},
                            QStringLiteral("a cost-note group in the notary slot is booked on the group's account"));
}

TEST_F(DisbursementPosting, CreditLineDrawsWhatIsLeftAndNetsTheDraw)
{
    exec(QStringLiteral("UPDATE %1.kredit SET type_kredit=500, provisi=60000 WHERE no_rekening=%2").arg(DbName, q(kNewLoan)));
    exec(QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, pokok) VALUES "
                        "(%1.get_next_id(), %2, '100', '110', '2024-03-01', 4000000)")
             .arg(DbName, q(kNewLoan)));
    exec(QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2)").arg(DbName, q(kNewLoan)));
    // The first draw, as the bank's opening balance.
    ztest::openBooks();
    exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran_ob = 20000000 WHERE `user`='tel1'").arg(DbName));
    openDisbursement(answers, [&](DisbursementScreen& f) {
        loadLoan(answers, f);
        EXPECT_EQ(savingsui::AmountOf(f.jml_pencairan), rupiah("6000000"));
        EXPECT_FALSE(f.jml_pencairan->isReadOnly());
        // The net is the draw less the deductions from the start.
        EXPECT_EQ(savingsui::AmountOf(f.jml_diterima), rupiah("5940000"));
        type(f, "jml_pencairan", QStringLiteral("2000000"));
        EXPECT_EQ(savingsui::AmountOf(f.jml_diterima), rupiah("1940000"));
        process(answers, f);
    });
    EXPECT_EQ(loanBalance(kNewLoan), rupiah("6000000"));
    // A draw beyond the plafond is refused on the server, whatever the screen showed.
    loan::DisbursementPost post;
    post.d.no_rekening = kNewLoan;
    post.d.jml_pencairan = rupiah("4000001");
    post.d.tgl_trans = savtest::kBusinessDate;
    post.creditLine = true;
    const QString script = loan::DisbursementScript(post, loan::TakeDisbursementIds(0), [](const QString&) { return QString(); })
                               .join(QStringLiteral("\r\n"));
    const zdb::ScriptResult r = zdb::runScript(dm_qln1->MyCon2, script);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("melebihi sisa plafond"))) << r.error.toStdString();
}

TEST_F(DisbursementPosting, AboveTheLimitWithAnAuthoriserAndANotice)
{
    withDeductions();
    exec(QStringLiteral("UPDATE %1.`user` SET pengeluaran_ob = 1000000 WHERE `user`='tel1'").arg(DbName));
    openDisbursement(answers, [&](DisbursementScreen& f) {
        loadLoan(answers, f);
        answers.nextQuestion(true);
        approveHere(answers, "spvkre", QStringLiteral("pencairan"));
        click(f, "bt_proses");
    });
    const qint64 id = disbursementId();
    EXPECT_EQ(value(QStringLiteral("SELECT otorisasi FROM %1.kretrans WHERE kretrans_id=%2").arg(DbName).arg(id)),
              QStringLiteral("721"));
    EXPECT_EQ(rows(QStringLiteral("SELECT subject, email_to FROM %1.sys_pesan").arg(DbName)),
              QStringList{QStringLiteral("Laporan Hasil Otorisasi Transaksi No.Rek : 001.K00002|kredit@bank.test")});
    EXPECT_TRUE(value(QStringLiteral("SELECT pesan FROM %1.sys_pesan").arg(DbName))
                    .contains(QStringLiteral("Jumlah=9,464,000.00\r\nKeterangan=")));
}

TEST_F(DisbursementPosting, WithoutAutomaticVerificationNoJournal)
{
    withDeductions();
    savtest::setParam(QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_REALISASI"), QString());
    openDisbursement(answers, [&](DisbursementScreen& f) {
        loadLoan(answers, f);
        process(answers, f);
    });
    const qint64 id = disbursementId();
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(verifikasi, posted_to_gl) FROM %1.kretrans WHERE kretrans_id=%2").arg(DbName).arg(id)),
              QStringLiteral("00"));
    EXPECT_TRUE(loanJournal(id).isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.asstrans").arg(DbName)), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE verifikasi=1 AND trans_id_source=%2").arg(DbName).arg(id)),
              QStringLiteral("0"));
    // The loan, savings and fee-deferral rows are written now, their
    // journal only when the disbursement is verified.
    const QString why = QStringLiteral("an unverified disbursement gets its journal only when it is verified");
    for (const char* fault : {"sub-ledger 001 1030101 loan principal: ledger 3,000,000.00 sub-ledger 13,000,000.00",
                              "sub-ledger 001 1030103 deferred loan costs: ledger 0.00 sub-ledger 40,000.00",
                              "sub-ledger 001 2010101 savings principal: ledger -2,734,567.00 sub-ledger -12,298,567.00",
                              "sub-ledger 001 2030101 deferred loan fees (provisi): ledger 0.00 sub-ledger -100,000.00",
                              "sub-ledger 001 2030102 deferred loan fees (administration): ledger 0.00 sub-ledger -50,000.00"})
        ztest::expectBooksFault({QString::fromLatin1(fault)}, why);
}

TEST_F(DisbursementPosting, DateOtherThanTodayKeepsProcessOff)
{
    exec(QStringLiteral("UPDATE %1.kredit SET tgl_realisasi='2024-03-14' WHERE no_rekening=%2").arg(DbName, q(kNewLoan)));
    exec(QStringLiteral("UPDATE %1.kredit SET status=0, tgl_jatuh_tempo='2025-01-14' WHERE no_rekening=%2").arg(DbName, q(kNewLoan)));
    openDisbursement(answers, [&](DisbursementScreen& f) {
        loadLoan(answers, f);
        EXPECT_FALSE(f.bt_proses->isEnabled());
    });
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Tanggal dropping tidak sama dengan tanggal hari ini...!")));
}
