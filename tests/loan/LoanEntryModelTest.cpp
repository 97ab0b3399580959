// Goal: a new loan entered on the loan-entry model starts from the bank's
// defaults, takes its numbers, type and fields from the product, checks its
// links, refuses a save for each fault in the order the form checks them,
// and once saved holds its row, its bills and its liens in one piece; two
// officers saving at once get two numbers, and a number stored meanwhile by
// another workstation is replaced inside the save. Method: the model driven
// field by field as the form drives it, on the private server; rows and
// messages checked.

#include "tests/loan/LoanMasterFixture.h"

#include "loan/rules/LoanEntryRules.h"

using namespace loanmaster;

namespace {

class LoanEntryModel : public LoanMaster {};

TEST_F(LoanEntryModel, NewLoanStartsFromTheDefaultsOfTheSettings)
{
    exec(S("DELETE FROM %1.parameter WHERE id IN ('KRE_JML_ANGSURAN_DEFAULT', 'KRE_SATUAN_WAKTU_DEFAULT', "
           "'KRE_TYPE_KREDIT_DEFAULT', 'KRE_JENIS_AGUNAN_DEFAULT', 'KRE_IKATAN_AGUNAN_DEFAULT', 'KRE_KODE_INTEGRASI_DEFAULT')"));
    auto m = newLoan();
    EXPECT_EQ(m->text(QStringLiteral("kd_typekredit")), QStringLiteral("700"));
    EXPECT_EQ(m->text(QStringLiteral("jml_angsuran")), QStringLiteral("12"));
    EXPECT_EQ(m->text(QStringLiteral("kd_satuanwaktu")), QStringLiteral("B"));
    EXPECT_EQ(m->text(QStringLiteral("kd_integrasi")), QStringLiteral("01"));
    EXPECT_EQ(m->text(QStringLiteral("nm_integrasi")), QStringLiteral("KREDIT UMUM"));
    EXPECT_EQ(m->text(QStringLiteral("kode_jenis_agunan")), QStringLiteral("8"));
    EXPECT_EQ(m->text(QStringLiteral("kode_ikatan_agunan")), QStringLiteral("z"));
    EXPECT_EQ(m->text(QStringLiteral("kd_kantor")), LoginKodeKantor);
    EXPECT_EQ(m->date(QStringLiteral("tgl_cair")), SystemDate);
    EXPECT_EQ(m->text(QStringLiteral("tgl_tagih")), QStringLiteral("10"));
    EXPECT_EQ(m->text(QStringLiteral("slik_sumber_dana")), QStringLiteral("600001"));
    EXPECT_EQ(m->text(QStringLiteral("nm_chanelling")), QStringLiteral("00 - TANPA"));
    // Every default key is stored on the first use.
    for (const char* key : {"KRE_JML_ANGSURAN_DEFAULT", "KRE_TYPE_KREDIT_DEFAULT", "KRE_JENIS_AGUNAN_DEFAULT"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.parameter WHERE id='%2'").arg(DbName, QString::fromLatin1(key))), 1)
            << key;
    // The term handler ran: the schedule must be built before a save.
    EXPECT_EQ(m->KreLoadedFlag, 0);
    EXPECT_EQ(m->index(QStringLiteral("cb_verifikasi")), 0);
    EXPECT_FALSE(m->field(QStringLiteral("cb_verifikasi")).enabled);
    m->DropWorkTables();
}

TEST_F(LoanEntryModel, ProductBringsTypeIntegrationAndNumbers)
{
    auto m = newLoan();
    m->setText(QStringLiteral("kd_produk"), QStringLiteral("01"));
    m->kd_produkExit();
    EXPECT_EQ(m->text(QStringLiteral("nm_produk")), QStringLiteral("KREDIT MODAL KERJA"));
    EXPECT_EQ(m->text(QStringLiteral("kd_typekredit")), QStringLiteral("100"));
    // The product imposes its integration and locks its button.
    EXPECT_FALSE(m->field(QStringLiteral("bt_integrasi")).enabled);
    const QString account = m->text(QStringLiteral("no_rekening"));
    EXPECT_TRUE(account.startsWith(QStringLiteral("001."))) << account.toStdString();
    EXPECT_TRUE(m->field(QStringLiteral("no_rekening")).readOnly);
    EXPECT_FALSE(m->text(QStringLiteral("no_spk")).isEmpty());
    // Type 100 locks the flat rate kind.
    EXPECT_EQ(m->text(QStringLiteral("cb_typesukubunga")), QStringLiteral("FLAT"));
    EXPECT_FALSE(m->field(QStringLiteral("cb_typesukubunga")).enabled);
    // The restructuring product is a reschedule, and stays one.
    m->setText(QStringLiteral("kd_produk"), QStringLiteral("88"));
    m->kd_produkExit();
    EXPECT_EQ(m->text(QStringLiteral("cb_status_kredit")), QStringLiteral("RESCHEDULE"));
    EXPECT_FALSE(m->field(QStringLiteral("cb_status_kredit")).enabled);
    EXPECT_EQ(m->text(QStringLiteral("slik_kode_cara_restrukturisasi")), QStringLiteral("12"));
    // An unknown code is refused and changes nothing.
    answers->clear();
    m->setText(QStringLiteral("kd_produk"), QStringLiteral("99"));
    m->kd_produkExit();
    EXPECT_TRUE(answers->anyMessageContains(QStringLiteral(" tersebut tidak ada")));
    EXPECT_EQ(m->text(QStringLiteral("nm_produk")), QStringLiteral("RESTRUKTURISASI"));
    m->DropWorkTables();
}

TEST_F(LoanEntryModel, StagedTypeShowsItsStepsAndTheirShares)
{
    auto m = newLoan();
    m->userInput(QStringLiteral("jml_pinjaman"), QStringLiteral("10000000"));
    m->userInput(QStringLiteral("jml_angsuran"), QStringLiteral("24"));
    m->setText(QStringLiteral("kd_typekredit"), QStringLiteral("780"));
    m->cb_typekreditClick();
    EXPECT_TRUE(m->field(QStringLiteral("jml_suku_bunga3")).visible);
    EXPECT_EQ(m->field(QStringLiteral("persen_pokok3")).tag, 1);
    EXPECT_EQ(m->text(QStringLiteral("persen_pokok3")), QStringLiteral("70.0000"));
    EXPECT_EQ(m->text(QStringLiteral("jml_angsuran3")), QStringLiteral("6.0000"));
    EXPECT_EQ(m->text(QStringLiteral("jml_pinjaman3")), QStringLiteral("7000000"));
    // Type 740: share 2 is always the rest of share 1, portions in whole units.
    m->setText(QStringLiteral("kd_typekredit"), QStringLiteral("740"));
    m->cb_typekreditClick();
    m->userInput(QStringLiteral("persen_pokok1"), QStringLiteral("30"));
    EXPECT_EQ(m->text(QStringLiteral("persen_pokok2")), QStringLiteral("70.0000"));
    EXPECT_EQ(m->text(QStringLiteral("jml_pinjaman1")), QStringLiteral("3000000"));
    // A share above its limit is held at 100.
    m->userInput(QStringLiteral("persen_pokok1"), QStringLiteral("130"));
    EXPECT_EQ(m->text(QStringLiteral("persen_pokok1")), QStringLiteral("100.0000"));
    // Step 3 fields of 780 stay as they were under 740.
    EXPECT_TRUE(m->field(QStringLiteral("jml_suku_bunga3")).visible);
    // Any other type hides the steps and locks the flat kind.
    m->setText(QStringLiteral("kd_typekredit"), QStringLiteral("100"));
    m->cb_typekreditClick();
    EXPECT_FALSE(m->field(QStringLiteral("persen_pokok1")).visible);
    EXPECT_EQ(m->field(QStringLiteral("persen_pokok1")).tag, 0);
    EXPECT_FALSE(m->field(QStringLiteral("jml_suku_bunga3")).visible);
    m->DropWorkTables();
}

TEST_F(LoanEntryModel, FeeFieldsFollowEachOtherAtTheirPrecision)
{
    auto m = newLoan();
    m->userInput(QStringLiteral("jml_pinjaman"), QStringLiteral("10000000"));
    m->userInput(QStringLiteral("jml_persen_provisi"), QStringLiteral("1.5"));
    m->jml_persen_provisiExit();
    EXPECT_EQ(m->text(QStringLiteral("jml_provisi")), QStringLiteral("150000.00"));
    m->userInput(QStringLiteral("jml_adm"), QStringLiteral("125000"));
    m->jml_admExit();
    EXPECT_EQ(m->text(QStringLiteral("jml_persen_adm")), QStringLiteral("1.25"));
    // Typed with more decimals than the field keeps.
    m->userInput(QStringLiteral("jml_biaya_transaksi"), QStringLiteral("333.335"));
    EXPECT_EQ(m->text(QStringLiteral("jml_biaya_transaksi")), QStringLiteral("333.34"));
    m->DropWorkTables();
}

// A computed number is rounded once, to its field's places; a number the
// user clears stays blank, and the converted rate stops on a blank rate.
TEST_F(LoanEntryModel, NumbersRoundOnceAndABlankStaysBlank)
{
    auto m = newLoan();
    m->setIndex(QStringLiteral("cb_typesukubunga"), 1);  // EFEKTIF: the flat rate is shown beside it
    m->userInput(QStringLiteral("jml_angsuran"), QStringLiteral("12"));
    m->setText(QStringLiteral("kd_satuanwaktu"), QStringLiteral("B"));
    // 4.92 % a year over 12 months: i = 0.0041, the level payment of 100 is
    // 100 x i / (1 - 1.0041^-12) = 8.5570825..., and 12 x 8.5570825 - 100 =
    // 2.68499... at two places is 2.68 (through four places, 2.6850, it
    // would become 2.69).
    m->userInput(QStringLiteral("jml_suku_bunga"), QStringLiteral("4.92"));
    EXPECT_EQ(m->text(QStringLiteral("jml_suku_bunga_konversi")), QStringLiteral("2.68"));
    m->setNumber(QStringLiteral("jml_suku_bunga_konversi"), 8.464980);
    EXPECT_EQ(m->text(QStringLiteral("jml_suku_bunga_konversi")), QStringLiteral("8.46"));
    // The rate cleared: blank, and the converted rate keeps its value.
    m->userInput(QStringLiteral("jml_suku_bunga"), QString());
    EXPECT_EQ(m->text(QStringLiteral("jml_suku_bunga")), QString());
    EXPECT_EQ(m->text(QStringLiteral("jml_suku_bunga_konversi")), QStringLiteral("8.46"));
    // A rate of 0 is a rate: the level payment is 100 / 12 and nothing is converted above it.
    m->userInput(QStringLiteral("jml_suku_bunga"), QStringLiteral("0"));
    EXPECT_EQ(m->text(QStringLiteral("jml_suku_bunga_konversi")), QStringLiteral("0.00"));
    m->DropWorkTables();
}

// The programme product counts no schedule rows, so the day setting of the
// row count is not read for it: a day setting that is no number refuses the
// save of other products only.
TEST_F(LoanEntryModel, UnreadableDaySettingRefusesOnlyLoansWhoseRowsAreCounted)
{
    auto m = newLoan();
    fill(*m);
    setParam("TGL_MAX_PER25", "dua lima");
    m->bt_saveClick();
    EXPECT_NE(m->Tag, 2);
    EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("'dua lima' is not a valid integer value")))
        << answers->messageTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.kredit")), 0);
    m->DropWorkTables();

    setParam("TGL_MAX_PER25", "25");
    setParam("KRE_PRODUK_KREDIT_LANTO", "01");  // the product fill() takes
    const QString account = saveNewLoan("LN1", [&](loan::LoanEntry&) { setParam("TGL_MAX_PER25", "dua lima"); });
    EXPECT_FALSE(account.isEmpty());
    EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.kredit")), 1);
    setParam("TGL_MAX_PER25", "25");
    setParam("KRE_PRODUK_KREDIT_LANTO", "71");
}

TEST_F(LoanEntryModel, CustomerLinksRefuseWhatCannotBeLent)
{
    auto m = newLoan();
    m->userInput(QStringLiteral("nasabah_id"), QStringLiteral("LN2"));
    m->nasabah_idExit();
    EXPECT_EQ(answers->messageTexts().value(0), QStringLiteral("Nasabah tersebut belum di verifikasi...!"));
    EXPECT_TRUE(m->text(QStringLiteral("nm_nasabah")).isEmpty());
    // Another user holds the customer: his name in the refusal.
    answers->clear();
    const LockSession other{&db->other(), DbName, QStringLiteral("3"), SystemDate};
    ASSERT_EQ(TakeRecordLock(other, QStringLiteral("NASLN3"), QDateTime::currentDateTime()), LockTake::Taken);
    m->userInput(QStringLiteral("nasabah_id"), QStringLiteral("LN3"));
    m->nasabah_idExit();
    EXPECT_TRUE(answers->anyMessageContains(QStringLiteral("BUDI PETUGAS")));
    EXPECT_TRUE(m->text(QStringLiteral("nm_nasabah")).isEmpty());
    // A verified customer brings name, address and age.
    m->userInput(QStringLiteral("nasabah_id"), QStringLiteral("LN1"));
    m->nasabah_idExit();
    EXPECT_EQ(m->text(QStringLiteral("nm_nasabah")), QStringLiteral("AGUS SETIAWAN"));
    EXPECT_TRUE(m->text(QStringLiteral("alamat")).contains(QStringLiteral("JL. MELONG 17")));
    EXPECT_EQ(m->text(QStringLiteral("umur_nasabah")), QStringLiteral("40"));
    EXPECT_EQ(m->KreCustomerIdNo, QStringLiteral("3277011204850001"));
    EXPECT_EQ(m->text(QStringLiteral("sandi_hubungan_bank")), QStringLiteral("20"));
    // Savings: closed refused with its hint; open accepted with its balance.
    answers->clear();
    m->userInput(QStringLiteral("no_rek_tab"), QStringLiteral("T2"));
    m->no_rek_tabExit();
    EXPECT_EQ(answers->messageTexts().value(0), QStringLiteral("No. Rek. Simpanan tersebut sudah ditutup...!"));
    m->userInput(QStringLiteral("no_rek_tab"), QStringLiteral("T1"));
    m->no_rek_tabExit();
    EXPECT_EQ(m->text(QStringLiteral("nm_rek_tab")), QStringLiteral("AGUS SETIAWAN"));
    EXPECT_EQ(m->text(QStringLiteral("jml_saldo_tabungan")), QStringLiteral("1500000.00"));
    // Deposits: unverified and closed refused, an open one shows its amount.
    answers->clear();
    for (const char* d : {"D2", "D3", "D9"}) {
        m->userInput(QStringLiteral("no_rek_deposito"), QString::fromLatin1(d));
        m->no_rek_depositoExit();
    }
    EXPECT_EQ(answers->messageTexts(),
              (QStringList{QStringLiteral("No. Rek. Deposito  tersebut belum di verifikasi...!"),
                           QStringLiteral("No. Rek. Deposito  tersebut sudah ditutup...!"),
                           QStringLiteral("No. Rek. Deposito  tersebut tidak ada")}));
    m->userInput(QStringLiteral("no_rek_deposito"), QStringLiteral("D1"));
    m->no_rek_depositoExit();
    EXPECT_EQ(m->text(QStringLiteral("jml_saldo_deposito")), QStringLiteral("20000000.00"));
    m->DropWorkTables();
}

// Each save check refuses with its message and writes nothing; the faults
// are introduced one at a time into an otherwise complete new loan.
struct SaveFault {
    const char* name;
    std::function<void(LoanMaster&, loan::LoanEntry&)> introduce;
    const char* message;
};

class LoanEntrySaveChecks : public LoanMaster, public ::testing::WithParamInterface<SaveFault> {};

TEST_P(LoanEntrySaveChecks, RefusesWithItsMessage)
{
    const SaveFault& fault = GetParam();
    auto m = newLoan();
    fill(*m);
    fault.introduce(*this, *m);
    answers->clear();
    m->bt_saveClick();
    EXPECT_NE(m->Tag, 2);
    EXPECT_TRUE(answers->anyMessageContains(QString::fromLatin1(fault.message)))
        << answers->messageTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.kredit")), 0);
    EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.kretrans")), 0);
    m->DropWorkTables();
}

INSTANTIATE_TEST_SUITE_P(
    Loan, LoanEntrySaveChecks,
    ::testing::Values(
        SaveFault{"customerUnverified",
                  [](LoanMaster& t, loan::LoanEntry&) { t.exec(S("UPDATE %1.nasabah SET verifikasi=0 WHERE nasabah_id='LN1'")); },
                  "Nasabah ID tersebut belum di verifikasi...!"},
        SaveFault{"customerChangePending",
                  [](LoanMaster& t, loan::LoanEntry&) {
                      t.exec(S("INSERT INTO %1.nasabah_update (nasabah_id, verifikasi) VALUES ('LN1', 0)"));
                  },
                  "Nasabah ID tersebut belum di verifikasi...!"},
        SaveFault{"verificationEmpty", [](LoanMaster&, loan::LoanEntry& m) { m.setIndex(QStringLiteral("cb_verifikasi"), -1); },
                  "Verifikasi masih kosong...!"},
        SaveFault{"scheduleRowMissing",
                  [](LoanMaster& t, loan::LoanEntry& m) {
                      t.exec(QStringLiteral("DELETE FROM %1.kre_jadwal_angsuran WHERE no_rekening=%2 AND angsuran_ke=12")
                                  .arg(DbName, QuotedStr(m.text(QStringLiteral("no_rekening")))));
                      m.MyQJadwalAngsuran.open();
                      m.MyQJadwalAngsuranAfterRefresh();
                  },
                  "Jumlah Jadwal Angsuran tidak sama dengan Jumlah Angsuran...!"},
        SaveFault{"principalOffByOneCent",
                  [](LoanMaster& t, loan::LoanEntry& m) {
                      t.exec(QStringLiteral("UPDATE %1.kre_jadwal_angsuran SET angsuran_pokok=angsuran_pokok+0.01 WHERE "
                                             "no_rekening=%2 AND angsuran_ke=1")
                                  .arg(DbName, QuotedStr(m.text(QStringLiteral("no_rekening")))));
                      m.MyQJadwalAngsuran.open();
                      m.MyQJadwalAngsuranAfterRefresh();
                  },
                  "Jumlah Pokok Angsuran tidak sama dengan Jumlah Pinjaman...!"},
        SaveFault{"topUpNotAbovePreviousBalance",
                  [](LoanMaster&, loan::LoanEntry& m) {
                      m.setIndex(QStringLiteral("cb_status_kredit"), 3);
                      m.setText(QStringLiteral("status_jml_saldo_baki_debet"), QStringLiteral("12000000"));
                  },
                  "Status Kredit Top Up harus memiliki Jumlah Pinjaman > Baki Debet Pinjaman Sebelumnya...!"},
        SaveFault{"ageAndLifeTermAbove65",
                  [](LoanMaster&, loan::LoanEntry& m) {
                      m.setText(QStringLiteral("umur_nasabah"), QStringLiteral("50"));
                      m.setText(QStringLiteral("jml_jkw_asuransi_jiwa"), QStringLiteral("16"));
                      m.setText(QStringLiteral("umur_nasabah"), QStringLiteral("50"));
                  },
                  "Umur Nasabah + Masa Pertanggungan melebihi 65 Tahun, tidak diCover Asuransi Jiwa...!"},
        SaveFault{"termsChangedAfterTheSchedule",
                  [](LoanMaster&, loan::LoanEntry& m) { m.userInput(QStringLiteral("grace_periode"), QStringLiteral("1")); },
                  "Jadwal Angsuran harus diupdate...!"},
        SaveFault{"collateralKindWithoutCollateral",
                  [](LoanMaster&, loan::LoanEntry& m) {
                      m.setText(QStringLiteral("kode_jenis_agunan"), QStringLiteral("1"));
                      m.setText(QStringLiteral("kode_ikatan_agunan"), QStringLiteral("a"));
                  },
                  "Maaf, Data agunan masih kosong...!"},
        SaveFault{"applicationMissing",
                  [](LoanMaster&, loan::LoanEntry& m) { m.setText(QStringLiteral("application_id"), QString()); },
                  "Application ID masih kosong !"},
        SaveFault{"watchListHitNotReleased",
                  [](LoanMaster& t, loan::LoanEntry& m) {
                      t.exec(S("INSERT INTO %1.daftar_blacklist (no_id, nama_nasabah) VALUES ('3277011204850001', "
                                "'AGUS SETIAWAN')"));
                      m.releaseWatchListHit = [](const QString&) { return false; };
                  },
                  "Maaf, Nasabah tersebut masuk dalam Daftar Black List Nasabah...!"},
        SaveFault{"scheduleOfAnEarlierEntry",
                  [](LoanMaster&, loan::LoanEntry& m) { m.KreScheduleGenerated = 0; },
                  "Jadwal Angsuran belum dibuat...!"},
        SaveFault{"depositPledgedBeyondItsPrincipal",
                  [](LoanMaster&, loan::LoanEntry& m) {
                      m.userInput(QStringLiteral("no_rek_deposito"), QStringLiteral("D1"));
                      m.userInput(QStringLiteral("jml_saldo_yang_dijaminkan"), QStringLiteral("20000000.01"));
                  },
                  "Saldo Yang Dijaminkan Deposito D1 melebihi Saldo Pokok Deposito...!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoanEntryModel, SavedLoanHoldsItsRowBillsAndLiens)
{
    QString schedule;
    const QString account = saveNewLoan("LN1", [&](loan::LoanEntry& m) {
        m.userInput(QStringLiteral("no_rek_deposito"), QStringLiteral("D1"));
        m.userInput(QStringLiteral("jml_saldo_yang_dijaminkan"), QStringLiteral("5000000"));
        m.userInput(QStringLiteral("nm_group1"), QStringLiteral("01 - WILAYAH SATU"));
        m.userInput(QStringLiteral("keterangan"), QStringLiteral("O'Brien's \"note\""));
        schedule = QString::number(m.MyQJadwalAngsuran.rowCount());
    });
    ASSERT_FALSE(account.isEmpty());
    EXPECT_EQ(kredit(account, "status"), QStringLiteral("5"));
    EXPECT_EQ(kredit(account, "verifikasi"), QStringLiteral("0"));
    EXPECT_EQ(kredit(account, "nasabah_id"), QStringLiteral("LN1"));
    EXPECT_EQ(kredit(account, "jml_pinjaman"), QStringLiteral("12000000.00"));
    EXPECT_EQ(kredit(account, "suku_bunga"), QStringLiteral("12.0000000"));
    EXPECT_EQ(kredit(account, "userid"), LoginUserId);
    EXPECT_EQ(kredit(account, "kode_group1"), QStringLiteral("01"));
    EXPECT_EQ(kredit(account, "keterangan"), QStringLiteral("O'Brien's \"note\""));
    EXPECT_EQ(kredit(account, "tgl_realisasi"), QStringLiteral("2026-03-10"));
    EXPECT_EQ(kredit(account, "application_id"), QStringLiteral("APP-001"));
    // One bill per schedule row, numbered; the working rows are gone.
    EXPECT_EQ(schedule, QStringLiteral("12"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE no_rekening=%2 AND my_kode_trans='200' AND "
                                   "kode_trans='201'")
                        .arg(DbName, QuotedStr(account))),
              QStringLiteral("12"));
    EXPECT_EQ(value(QStringLiteral("SELECT SUM(pokok) FROM %1.kretrans WHERE no_rekening=%2").arg(DbName, QuotedStr(account))),
              QStringLiteral("12000000.00"));
    EXPECT_EQ(value(QStringLiteral("SELECT keterangan FROM %1.kretrans WHERE no_rekening=%2 AND angsuran_ke=1")
                        .arg(DbName, QuotedStr(account))),
              QStringLiteral("Tagihan Ke 1"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.kre_jadwal_angsuran WHERE no_rekening=%2").arg(DbName, QuotedStr(account))),
              0);
    EXPECT_EQ(value(S("SELECT CONCAT(no_rek_jam_kredit, '/', saldo_jam_kredit) FROM %1.deposito WHERE no_rekening='D1'")),
              account + QStringLiteral("/5000000.00"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.user_log WHERE kd_menu='fr_EntryMasterDataKredit' AND ket LIKE %2")
                        .arg(DbName, QuotedStr(QStringLiteral("%No Rekening=") + account + u'%'))),
              1);
}

TEST_F(LoanEntryModel, TwoOfficersSavingAtOnceGetTwoNumbers)
{
    auto first = newLoan();
    fill(*first);
    auto second = newLoan();
    fill(*second, "LN3");
    const QString a = first->text(QStringLiteral("no_rekening"));
    const QString b = second->text(QStringLiteral("no_rekening"));
    EXPECT_NE(a, b);
    second->bt_saveClick();
    EntryMode = 1;
    first->bt_saveClick();
    EXPECT_EQ(first->Tag, 2);
    EXPECT_EQ(second->Tag, 2);
    EXPECT_EQ(count(S("SELECT COUNT(DISTINCT no_rekening) FROM %1.kredit")), 2);
    first->DropWorkTables();
    second->DropWorkTables();
}

TEST_F(LoanEntryModel, NumberStoredMeanwhileIsReplacedInsideTheSave)
{
    auto m = newLoan();
    fill(*m);
    const QString proposed = m->text(QStringLiteral("no_rekening"));
    // Another workstation stores a loan under the same number first.
    exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor) VALUES (%2, 'LN3', '001')")
             .arg(DbName, QuotedStr(proposed)));
    m->bt_saveClick();
    ASSERT_EQ(m->Tag, 2) << answers->messageTexts().join(QStringLiteral(" | ")).toStdString();
    const QString taken = m->text(QStringLiteral("no_rekening"));
    EXPECT_NE(taken, proposed);
    EXPECT_EQ(kredit(taken, "nasabah_id"), QStringLiteral("LN1"));
    EXPECT_EQ(kredit(proposed, "nasabah_id"), QStringLiteral("LN3"));
    // The bills follow the new number; no working rows are left.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1.kretrans WHERE no_rekening=%2").arg(DbName, QuotedStr(taken))), 12);
    EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.kre_jadwal_angsuran")), 0);
    // No question was asked: nothing failed that the user must decide.
    EXPECT_EQ(answers->questionsAsked(), 0);
    m->DropWorkTables();
}

TEST_F(LoanEntryModel, FailedSaveKeepsTheFormOpenWithItsData)
{
    auto m = newLoan();
    fill(*m);
    // The server refuses the loan row (a trigger stands for any failure).
    exec(S("CREATE TRIGGER %1.uji_tolak_kredit BEFORE INSERT ON %1.kredit FOR EACH ROW "
           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'ditolak'"));
    answers->nextQuestion(false);
    bool closed = false;
    QObject::connect(m.get(), &loan::LoanEntry::closeRequested, [&] { closed = true; });
    m->bt_saveClick();
    exec(S("DROP TRIGGER %1.uji_tolak_kredit"));
    EXPECT_FALSE(closed);
    EXPECT_EQ(m->Tag, 1);
    EXPECT_EQ(answers->questionsAsked(), 1);
    EXPECT_EQ(m->text(QStringLiteral("nm_nasabah")), QStringLiteral("AGUS SETIAWAN"));
    EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.kredit")), 0);
    // The working schedule is still there: saved on the next try.
    answers->clear();
    m->bt_saveClick();
    EXPECT_EQ(m->Tag, 2);
    EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.kretrans")), 12);
    m->DropWorkTables();
}

TEST_F(LoanEntryModel, ReleasedWatchListHitIsSaved)
{
    exec(S("INSERT INTO %1.daftar_blacklist (no_id, nama_nasabah) VALUES ('3277011204850001', 'AGUS SETIAWAN')"));
    const QString account = saveNewLoan("LN1", [](loan::LoanEntry& m) {
        m.releaseWatchListHit = [](const QString& name) { return name == QStringLiteral("AGUS SETIAWAN"); };
    });
    EXPECT_EQ(kredit(account, "nasabah_id"), QStringLiteral("LN1"));
}

}  // namespace
