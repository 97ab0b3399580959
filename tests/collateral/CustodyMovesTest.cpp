// The custody register's movements of a package (lending, return,
// release, due date, delete and cancel) on the private server, driven from
// the register's buttons as a custody officer presses them.

#include "collateral/EntryAssetBPKB.h"
#include "collateral/EntryAssetDokumen2.h"
#include "collateral/HistorisDokumen.h"
#include "collateral/TransaksiAssetDokumen2.h"
#include "core/GetTglTransaksi.h"
#include "security/OtorisasiBatalTransaksi.h"
#include "tests/collateral/CollateralFixture.h"
#include "tests/support/BooksAgree.h"

#include <QScopeGuard>

#include <memory>

using namespace coltest;

namespace {

// A loan transaction row: disbursement 100, payment 3xx, write-off 8xx,
// recovery 9xx, as a migrated bank holds a loan's history (the refusal
// cases open the books for it with openLoanBooks()).
void loanRow(int id, const char* account, const char* code, const char* pokok)
{
    exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok) VALUES (%1, %2, %3, "
                        "'2024-01-10', %4)")
             .arg(QString::number(id), q(QString::fromLatin1(account)), q(QString::fromLatin1(code)), QString::fromLatin1(pokok)));
}

// The package's two records named by two loans: the first record in the
// slot agunan_id1 of `first`, the second in agunan_id2 of `second` (with
// `secondExtra`, further assignments of that loan's row, when given).
void nameRecords(const char* first, const char* second, const QString& secondExtra = QString())
{
    exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id1='001.000201' WHERE no_rekening=%1").arg(q(QString::fromLatin1(first))));
    exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id2='001.000202'%1 WHERE no_rekening=%2")
             .arg(secondExtra.isEmpty() ? QString() : QStringLiteral(", ") + secondExtra, q(QString::fromLatin1(second))));
}

// 001.K0001 disbursed and repaid whole, 001.K0002 disbursed: the two loans
// naming the package's records (the first record named by 001.K0001 unless
// `swapped`, the other by the other loan, with `secondExtra` as for
// nameRecords).
void paidOffThenDisbursed(const QString& secondExtra = QString(), bool swapped = false)
{
    if (swapped)
        nameRecords("001.K0002", "001.K0001", secondExtra);
    else
        nameRecords("001.K0001", "001.K0002", secondExtra);
    loanRow(1, "001.K0001", "100", "1000000");
    loanRow(2, "001.K0001", "300", "1000000");
    loanRow(3, "001.K0002", "100", "1000000");
}

class CustodyMoves : public CollateralDb {
protected:
    void SetUp() override
    {
        CollateralDb::SetUp();
        for (const char* t : {"slik_agunan", "apolo_f0601_agunan", "sys_save_token", "kretrans", "jaminan_pemindahan", "jaminan_pemindahan_detail"})
            exec(QStringLiteral("DELETE FROM $DB.%1").arg(QString::fromLatin1(t)));
        // No approval of the movements: that is the package dialog's own
        // (tested with it).
        setParam(QStringLiteral("KRE_VERIFIKASI_DATA_AGUNAN"), QStringLiteral("OTOMATIS"));
        register_ = std::make_unique<Tfr_TransaksiAssetDokumen2>();
        register_->show();
    }
    void TearDown() override
    {
        register_.reset();
        CollateralDb::TearDown();
    }

    // A vehicle-title package of two documents, in the vault.
    static void addTitles(const QString& nomor, const QStringList& ids = {QStringLiteral("001.000201"), QStringLiteral("001.000202")})
    {
        addPackage(Package{nomor, QStringLiteral("001"), QStringLiteral("MASUK"), QStringLiteral("BPKB"), 4, QStringLiteral("SITI AMINAH"),
                           QDate(2024, 3, 1), QDate(), ids, QStringLiteral("BPKB")});
        exec(QStringLiteral("UPDATE $DB.jaminan_header SET kota='PADANG' WHERE no_reff=%1").arg(q(nomor)));
    }
    // Stands the register on the package's first row.
    void select(const QString& nomor)
    {
        register_->Edit1->setText(nomor);
        register_->bt_searchClick();
        ASSERT_GT(register_->MyQAssetDokument.rowCount(), 0) << nomor.toStdString();
        register_->DBGrid1->setCurrentRow(0);
    }
    void onPackageDialog(std::function<void(Tfr_EntryAssetDokumen2&)> body)
    {
        answers.nextModal([body](QDialog& dialog) {
            dialog.show();
            body(static_cast<Tfr_EntryAssetDokumen2&>(dialog));
            return dialog.result();
        });
    }
    static void borrower(Tfr_EntryAssetDokumen2& d)
    {
        d.nama->setText(QStringLiteral("NOTARIS ANDI"));
        d.alamat->setPlainText(QStringLiteral("JL. SUDIRMAN 1"));
        d.kota->setText(QStringLiteral("PADANG"));
        d.keterangan->setPlainText(QStringLiteral("BALIK NAMA"));
    }
    static QString header(const QString& noReff)
    {
        return value(QStringLiteral("SELECT CONCAT(nomor, '|', `status`, '|', nama) FROM $DB.jaminan_header WHERE no_reff=%1").arg(q(noReff)));
    }

    std::unique_ptr<Tfr_TransaksiAssetDokumen2> register_;
};

// ---- Refusals before the dialog opens: a warning, nothing written

struct RefusalCase {
    const char* name;
    const char* button;
    std::function<void()> arrange;  // on package 001.000005 (two titles, "MASUK", verified)
    const char* message;
};

class MovementRefused : public CustodyMoves, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(MovementRefused, WarnsAndWritesNothing)
{
    const RefusalCase& c = GetParam();
    addTitles(QStringLiteral("001.000005"));
    if (c.arrange)
        c.arrange();
    openLoanBooks();
    const QString before = header(QStringLiteral("001.000005"));
    select(QStringLiteral("001.000005"));
    int dialogs = 0;
    answers.nextModal([&](QDialog&) {
        ++dialogs;
        return int(QDialog::Rejected);
    });
    press(*register_, c.button);
    EXPECT_EQ(answers.messageTexts(), QStringList{QString::fromLatin1(c.message)});
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(header(QStringLiteral("001.000005")), before);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.jaminan_pinjam")), QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(
    Custody, MovementRefused,
    ::testing::Values(
        RefusalCase{"lendingLentPackage", "bt_pinjam",
                    [] { exec(QStringLiteral("UPDATE $DB.jaminan_header SET `status`='PINJAM'")); },
                    "Data yang dipilih tidak dapat dipinjamkan !"},
        RefusalCase{"lendingUnverified", "bt_pinjam", [] { exec(QStringLiteral("UPDATE $DB.jaminan_header SET verifikasi='0'")); },
                    "Maaf, data belum di verifikasi !"},
        RefusalCase{"lendingGold", "bt_pinjam",
                    [] {
                        exec(QStringLiteral("UPDATE $DB.jaminan_header SET jenis_jaminan='EMAS'"));
                        exec(QStringLiteral("UPDATE $DB.jaminan_dokument SET jenis='EMAS'"));
                    },
                    "Data yang dipilih tidak dapat dipinjamkan !"},
        RefusalCase{"lendingOldCertificate", "bt_pinjam",
                    [] {
                        exec(QStringLiteral("UPDATE $DB.jaminan_header SET jenis_jaminan='SERTIFIKAT'"));
                        exec(QStringLiteral("UPDATE $DB.jaminan_dokument SET jenis='LAIN'"));
                    },
                    "Data SERTIFIKAT versi lama, harap entry ulang data untuk upgrade versi !"},
        RefusalCase{"lendingADocumentElsewhere", "bt_pinjam",
                    [] { exec(QStringLiteral("UPDATE $DB.jaminan_dokument SET kode_kantor_lokasi_jaminan='010' WHERE agunan_id='001.000202'")); },
                    "Beberapa jaminan masih berada di lokasi lain...!,data tidak dapat dipinjamkan !"},
        RefusalCase{"lendingOnAnUnverifiedMove", "bt_pinjam",
                    [] {
                        exec(QStringLiteral("INSERT INTO $DB.jaminan_pemindahan (nomor, tgl, kode_kantor_asal, kode_kantor_tujuan, ket, "
                                            "user_id, lokasi_penyimpanan, verifikasi) VALUES ('001.000009', '2024-03-15', '001', '010', "
                                            "'KE CABANG', 31, 'B1', '0')"));
                        exec(QStringLiteral("INSERT INTO $DB.jaminan_pemindahan_detail (nomor, no_reff, agunan_id) "
                                            "SELECT '001.000009', no_reff, '' FROM $DB.jaminan_header"));
                    },
                    "Maaf, jaminan masih dalam pemindahan lokasi yang belum diverifikasi, data tidak dapat dipinjamkan !"},
        RefusalCase{"returnNotLent", "bt_kembali", nullptr, "Data yang dipilih belum dipinjamkan !"},
        RefusalCase{"dueDateNotLent", "bt_duedate_peminjaman", nullptr, "Maaf, Data tersebut bukan peminjaman !"},
        RefusalCase{"releaseOwnLoanOutstanding", "bt_keluar",
                    [] {
                        exec(QStringLiteral("UPDATE $DB.jaminan_header SET no_rekening='001.K0001'"));
                        loanRow(1, "001.K0001", "100", "1000000");
                    },
                    "Maaf, Data masih Go Live, tidak dapat dikeluarkan...!"},
        RefusalCase{"releaseAnotherSlotOutstanding", "bt_keluar",
                    [] {
                        exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id3='001.000202' WHERE no_rekening='001.K0002'"));
                        loanRow(1, "001.K0002", "100", "1000000");
                    },
                    "Maaf, Data tersebut masih Go Live, tidak dapat dikeluarkan...!"},
        RefusalCase{"releaseAnotherSlotWrittenOff", "bt_keluar",
                    [] {
                        // Principal paid off by the write-off, 400,000 still
                        // carried off balance.
                        exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id1='001.000201' WHERE no_rekening='001.K0002'"));
                        loanRow(1, "001.K0002", "100", "1000000");
                        loanRow(2, "001.K0002", "340", "1000000");
                        loanRow(3, "001.K0002", "800", "1000000");
                        loanRow(4, "001.K0002", "900", "600000");
                    },
                    "Maaf, Data tersebut masih Go Live, tidak dapat dikeluarkan...!"},
        RefusalCase{"releaseOwnLoanForeclosed", "bt_keluar",
                    [] {
                        // The principal settled by taking the collateral
                        // over: 1,000,000 still carried as a foreclosed asset.
                        exec(QStringLiteral("UPDATE $DB.jaminan_header SET no_rekening='001.K0001'"));
                        // A vehicle: the foreclosed asset's ledger account
                        // is the vehicles' one, where the books open it.
                        exec(QStringLiteral("UPDATE $DB.kredit SET jenis_agunan='5' WHERE no_rekening='001.K0001'"));
                        loanRow(1, "001.K0001", "100", "1000000");
                        loanRow(2, "001.K0001", "385", "1000000");
                        exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, "
                                            "pokok) VALUES (3, '001.K0001', '700', '385', '2024-01-10', 1000000)"));
                    },
                    "Maaf, Data masih Go Live, tidak dapat dikeluarkan...!"},
        RefusalCase{"releaseADocumentElsewhere", "bt_keluar",
                    [] { exec(QStringLiteral("UPDATE $DB.jaminan_dokument SET kode_kantor_lokasi_jaminan='010'")); },
                    "Beberapa jaminan masih berada di lokasi lain...!,data tidak dapat dikeluarkan !"}),
    [](const auto& info) { return std::string(info.param.name); });

// Goal: a release is refused while any loan naming one of the package's
// records still owes, whichever of them it is: a loan that names a record
// and is paid off, read before it, does not end the check.
// Method: 001.K0001 names the first record and is paid off (disbursed and
// repaid); 001.K0002 names the second and owes in one of the three ways.
INSTANTIATE_TEST_SUITE_P(
    CustodyPaidThenOwing, MovementRefused,
    ::testing::Values(
        RefusalCase{"releasePaidLoanThenOutstanding", "bt_keluar",
                    [] {
                        paidOffThenDisbursed();
                        loanRow(4, "001.K0002", "300", "400000");
                    },
                    "Maaf, Data tersebut masih Go Live, tidak dapat dikeluarkan...!"},
        RefusalCase{"releasePaidLoanThenWrittenOff", "bt_keluar",
                    [] {
                        paidOffThenDisbursed();
                        loanRow(4, "001.K0002", "340", "1000000");
                        loanRow(5, "001.K0002", "800", "1000000");
                        loanRow(6, "001.K0002", "900", "600000");
                    },
                    "Maaf, Data tersebut masih Go Live, tidak dapat dikeluarkan...!"},
        RefusalCase{"releasePaidLoanThenForeclosed", "bt_keluar",
                    [] {
                        paidOffThenDisbursed(QStringLiteral("jenis_agunan='5'"));
                        loanRow(4, "001.K0002", "385", "1000000");
                        exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, kode_trans, tgl_trans, "
                                            "pokok) VALUES (5, '001.K0002', '700', '385', '2024-01-10', 1000000)"));
                    },
                    "Maaf, Data tersebut masih Go Live, tidak dapat dikeluarkan...!"},
        RefusalCase{"releaseOwingLoanThenPaid", "bt_keluar",
                    [] { paidOffThenDisbursed(QString(), true); },
                    "Maaf, Data tersebut masih Go Live, tidak dapat dikeluarkan...!"}),
    [](const auto& info) { return std::string(info.param.name); });

// Goal: a release goes when every loan naming the package's records is
// paid off (disbursed and repaid, not merely without rows).
TEST_F(CustodyMoves, ReleaseGoesWhenEveryLoanNamingItsRecordsIsPaidOff)
{
    addTitles(QStringLiteral("001.000005"));
    paidOffThenDisbursed();
    loanRow(4, "001.K0002", "300", "1000000");
    openLoanBooks();
    select(QStringLiteral("001.000005"));
    onPackageDialog([](Tfr_EntryAssetDokumen2& d) { d.bt_save->click(); });
    press(*register_, "bt_keluar");
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT `status` FROM $DB.jaminan_header WHERE no_reff='001.000005'")), QStringLiteral("KELUAR"));
    ztest::expectBooksAgree();
}

// Goal: the release's check of the loans naming the package's records reads
// the balances of those loans alone, not of every loan of the bank (that
// was three reads a loan inside the save's transaction).
// Method: 600 more loans naming none of its records (copies of a loan under
// other accounts, their slots empty); the rows the session read by key
// during the release's check of the package.
TEST_F(CustodyMoves, TheReleaseReadsTheBalancesOfTheLoansNamingItsRecordsAlone)
{
    addTitles(QStringLiteral("001.000005"));
    exec(QStringLiteral("CREATE TEMPORARY TABLE copies SELECT k.*, s.seq FROM $DB.kredit k JOIN seq_0_to_599 s WHERE k.no_rekening = '001.K0002'"));
    exec(QStringLiteral("UPDATE copies SET no_rekening = CONCAT('LAIN-', LPAD(seq, 6, '0')), agunan_id1 = '', agunan_id2 = '', "
                        "agunan_id3 = '', agunan_id4 = '', agunan_id5 = ''"));
    exec(QStringLiteral("ALTER TABLE copies DROP COLUMN seq"));
    exec(QStringLiteral("INSERT INTO $DB.kredit SELECT * FROM copies"));
    exec(QStringLiteral("DROP TEMPORARY TABLE copies"));
    const auto dropCopies = qScopeGuard([] { exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening LIKE 'LAIN-%'")); });
    const QString package = value(QStringLiteral("SELECT CONCAT_WS(', ', id, QUOTE(`status`), QUOTE(nomor)) FROM $DB.jaminan_header "
                                                 "WHERE no_reff = '001.000005'"));
    const auto keyReads = [] {
        return value(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS WHERE VARIABLE_NAME = 'HANDLER_READ_KEY'"))
            .toLongLong();
    };
    const qint64 before = keyReads();
    exec(QStringLiteral("CALL $DB.sp_aset_dokumen_gerak_kunci(%1, 'KELUAR', '001', '2024-03-15', 0, 0)").arg(package));
    // Loan by loan it was about 3,600.
    EXPECT_LT(keyReads() - before, 200);
}

// ---- Lending and return

// Goal: a lending gives the package its lending number and the borrower,
// keeps one lent copy per document, and writes each document's own values
// back to that document; the return restores the entry state from its
// snapshot and adds a "KEMBALI" snapshot; the history shows the states.
// Method: two titles whose working rows get different values in the
// lending dialog; the return from the register; the history opened.
TEST_F(CustodyMoves, LendingKeepsEachDocumentsValuesAndTheReturnRestoresTheEntryState)
{
    addTitles(QStringLiteral("001.000005"));
    select(QStringLiteral("001.000005"));
    onPackageDialog([this](Tfr_EntryAssetDokumen2& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Peminjaman Data Asset Dokument BPKB"));
        EXPECT_EQ(d.status->currentText(), QStringLiteral("PINJAM"));
        EXPECT_EQ(d.tgl_rencana_kembali->date(), QDate(2024, 4, 15));
        EXPECT_FALSE(d.PageControl1->isTabVisible(Tfr_EntryAssetDokumen2::TabSertifikat));
        EXPECT_EQ(d.MyQAssetBPKB.rowCount(), 2);
        exec(QStringLiteral("UPDATE %1 SET nilai_taksasi_detail=IF(agunan_id='001.000201', 1000, 2000)").arg(register_->TableTempAD));
        borrower(d);
        d.bt_save->click();
    });
    press(*register_, "bt_pinjam");
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(header(QStringLiteral("001.000005")), QStringLiteral("001.000001|PINJAM|NOTARIS ANDI"));
    EXPECT_EQ(value(QStringLiteral("SELECT tgl_rencana_kembali FROM $DB.jaminan_header")), QStringLiteral("2024-04-15"));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(agunan_id, '|', no_pinjam) FROM $DB.jaminan_pinjam ORDER BY agunan_id")),
              (QStringList{QStringLiteral("001.000201|001.000001"), QStringLiteral("001.000202|001.000001")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CONCAT(agunan_id, '|', nilai_taksasi_detail) FROM $DB.jaminan_dokument ORDER BY agunan_id")),
              (QStringList{QStringLiteral("001.000201|1000.00"), QStringLiteral("001.000202|2000.00")}));
    EXPECT_EQ(register_->filter_status->currentText(), QStringLiteral("PINJAM"));
    EXPECT_EQ(register_->Edit1->text(), QStringLiteral("001.000001"));

    answers.clear();
    select(QStringLiteral("001.000001"));
    onPackageDialog([](Tfr_EntryAssetDokumen2& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Pengembalian Peminjaman Data Asset Dokument BPKB"));
        EXPECT_EQ(d.keterangan->toPlainText(), QStringLiteral("Sudah Dikembalikan"));
        EXPECT_EQ(d.bt_koreksi->text(), QStringLiteral("Lihat"));
        d.bt_save->click();
    });
    press(*register_, "bt_kembali");
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(header(QStringLiteral("001.000005")), QStringLiteral("001.000005|MASUK|SITI AMINAH"));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(nomor, '|', nama) FROM $DB.jaminan_history WHERE `status`='KEMBALI'")),
              QStringLiteral("001.000005|SITI AMINAH"));
    // The lent copies stay as the record of the lending.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.jaminan_pinjam")), QStringLiteral("2"));

    answers.clear();
    select(QStringLiteral("001.000005"));
    int states = 0;
    answers.nextModal([&](QDialog& d) {
        states = static_cast<Tfr_HistorisDokumen&>(d).MyQHistorisAssetDokument.rowCount();
        return int(QDialog::Rejected);
    });
    press(*register_, "bt_history");
    EXPECT_EQ(states, 3);  // MASUK, PINJAM, KEMBALI
}

// Goal: two workstations lend one package at once: the one that saves
// second is refused with the reason, and writes nothing.
// Method: the lending dialog open; meanwhile the package is lent as the
// other workstation's save would leave it; OK, the retry declined.
TEST_F(CustodyMoves, TwoWorkstationsLendingOnePackageLendItOnce)
{
    addTitles(QStringLiteral("001.000005"));
    select(QStringLiteral("001.000005"));
    onPackageDialog([](Tfr_EntryAssetDokumen2& d) {
        borrower(d);
        exec(QStringLiteral("UPDATE $DB.jaminan_header SET `status`='PINJAM', nomor='001.000009', nama='NOTARIS BUDI'"));
        d.bt_save->click();
    });
    press(*register_, "bt_pinjam");
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("sudah berubah (PINJAM 001.000009)"))) << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(header(QStringLiteral("001.000005")), QStringLiteral("001.000009|PINJAM|NOTARIS BUDI"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.jaminan_pinjam")), QStringLiteral("0"));
}

// Goal: a release refused at its save when a loan naming the collateral
// was disbursed while the dialog was open (the server checks the balances
// again); released, then its cancellation brings the entry state back.
TEST_F(CustodyMoves, ReleaseIsCheckedAgainAtItsSaveAndItsCancellationRestoresTheEntry)
{
    addTitles(QStringLiteral("001.000005"));
    select(QStringLiteral("001.000005"));
    onPackageDialog([](Tfr_EntryAssetDokumen2& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Penyerahan Data Asset Dokument BPKB"));
        exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id2='001.000201' WHERE no_rekening='001.K0001'"));
        loanRow(1, "001.K0001", "100", "500000");
        d.bt_save->click();
    });
    press(*register_, "bt_keluar");
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Maaf, Data tersebut masih Go Live, tidak dapat dikeluarkan...!")))
        << answers.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(header(QStringLiteral("001.000005")), QStringLiteral("001.000005|MASUK|SITI AMINAH"));

    exec(QStringLiteral("DELETE FROM $DB.kretrans"));
    answers.clear();
    select(QStringLiteral("001.000005"));
    onPackageDialog([](Tfr_EntryAssetDokumen2& d) { d.bt_save->click(); });
    press(*register_, "bt_keluar");
    EXPECT_TRUE(answers.messageTexts().isEmpty()) << answers.messageTexts().join(u'|').toStdString();
    // The refused save had drawn 001.000001: a drawn number stays used.
    EXPECT_EQ(header(QStringLiteral("001.000005")), QStringLiteral("001.000002|KELUAR|SITI AMINAH"));
    EXPECT_EQ(value(QStringLiteral("SELECT ket FROM $DB.jaminan_header")), QStringLiteral("Pelunasan"));

    answers.clear();
    select(QStringLiteral("001.000002"));
    answers.nextQuestion(true);
    press(*register_, "bt_delete");
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Anda Yakin Akan menghapus Data ini ?")});
    EXPECT_EQ(header(QStringLiteral("001.000005")), QStringLiteral("001.000005|MASUK|SITI AMINAH"));
    EXPECT_EQ(rows(QStringLiteral("SELECT `status` FROM $DB.jaminan_history ORDER BY `status`")), QStringList{QStringLiteral("MASUK")});
}

// ---- Delete and cancel

// Goal: deleting a package in the vault removes it whole; its collateral
// record goes too unless a loan still names it in a slot.
struct WholeDeleteCase {
    const char* name;
    bool namedByALoan;
};
class WholeDelete : public CustodyMoves, public ::testing::WithParamInterface<WholeDeleteCase> {};

TEST_P(WholeDelete, RemovesThePackageAndARecordNoLoanNames)
{
    addTitles(QStringLiteral("001.000005"), {QStringLiteral("001.000201")});
    if (GetParam().namedByALoan)
        exec(QStringLiteral("UPDATE $DB.kredit SET agunan_id4='001.000201' WHERE no_rekening='001.K0002'"));
    select(QStringLiteral("001.000005"));
    answers.nextQuestion(true);
    press(*register_, "bt_delete");
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Anda Yakin Akan menghapus Data ini ?")});
    for (const char* t : {"jaminan_header", "jaminan_dokument", "jaminan_history"})
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.%1").arg(QString::fromLatin1(t))), QStringLiteral("0")) << t;
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.kre_agunan")), GetParam().namedByALoan ? QStringLiteral("1") : QStringLiteral("0"));
}

INSTANTIATE_TEST_SUITE_P(Custody, WholeDelete,
                         ::testing::Values(WholeDeleteCase{"recordOfNoLoan", false}, WholeDeleteCase{"recordInALoanSlot", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Goal: cancelling a lending whose receipt was printed needs an approved
// authorisation; without one nothing changes, with one the entry state is
// back and the lending's lent copies are gone.
TEST_F(CustodyMoves, CancellingAPrintedLendingNeedsAnAuthorisation)
{
    addTitles(QStringLiteral("001.000005"), {QStringLiteral("001.000201")});
    select(QStringLiteral("001.000005"));
    onPackageDialog([](Tfr_EntryAssetDokumen2& d) {
        borrower(d);
        d.bt_save->click();
    });
    press(*register_, "bt_pinjam");
    exec(QStringLiteral("INSERT INTO $DB.flg_cetak (nomor, setting, tgl, flag, `user`) VALUES ('001.000001', 'ASSET_TEMP_OUT', NOW(), 1, 'off1')"));

    for (const bool approved : {false, true}) {
        answers.clear();
        select(QStringLiteral("001.000001"));
        answers.nextQuestion(true);
        answers.nextModal([approved](QDialog& request) {
            EXPECT_EQ(request.windowTitle(), QStringLiteral("Permintaan Otorisasi Penghapusan Data Jaminan"));
            EXPECT_EQ(BatalModul, QStringLiteral("HAPUS_TRANSAKSI_KRE"));
            static_cast<Tfr_OtorisasiBatalTransaksi&>(request).setTag(approved ? 2 : 0);
            return int(approved ? QDialog::Accepted : QDialog::Rejected);
        });
        answers.nextQuestion(true);
        press(*register_, "bt_delete");
        const QString asked = QStringLiteral("Data sudah di cetak, dibutuhkan otorisasi untuk melakukan penghapusan, lanjutkan ?");
        if (!approved) {
            EXPECT_EQ(answers.messageTexts(), (QStringList{asked, QStringLiteral("Maaf, Data sudah di cetak, dan tidak dapat dihapus !")}));
            EXPECT_EQ(header(QStringLiteral("001.000005")), QStringLiteral("001.000001|PINJAM|NOTARIS ANDI"));
        } else {
            EXPECT_EQ(answers.messageTexts(), (QStringList{asked, QStringLiteral("Anda Yakin Akan menghapus Data ini ?")}));
            EXPECT_EQ(header(QStringLiteral("001.000005")), QStringLiteral("001.000005|MASUK|SITI AMINAH"));
            EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.jaminan_pinjam")), QStringLiteral("0"));
            EXPECT_EQ(register_->Edit1->text(), QStringLiteral("001.000005"));
        }
    }
}

// Goal: the planned return of a lent package changes only with an
// approval.
TEST_F(CustodyMoves, TheDueDateChangesOnlyWhenApproved)
{
    addTitles(QStringLiteral("001.000005"), {QStringLiteral("001.000201")});
    exec(QStringLiteral("UPDATE $DB.jaminan_header SET `status`='PINJAM', tgl_rencana_kembali='2024-04-01'"));
    for (const bool approved : {false, true}) {
        answers.clear();
        select(QStringLiteral("001.000005"));
        answers.nextModal([](QDialog& d) {
            static_cast<Tfr_GetTglTransaksi&>(d).tgl1->setDate(QDate(2024, 5, 2));
            return int(QDialog::Accepted);
        });
        answers.nextModal([approved](QDialog& request) {
            EXPECT_EQ(request.windowTitle(), QStringLiteral("Form Permintaan Otorisasi Perpanjangan Jenis Pengurusan"));
            static_cast<Tfr_template&>(request).setTag(approved ? 2 : 0);
            return int(QDialog::Accepted);
        });
        press(*register_, "bt_duedate_peminjaman");
        EXPECT_EQ(value(QStringLiteral("SELECT tgl_rencana_kembali FROM $DB.jaminan_header")),
                  approved ? QStringLiteral("2024-05-02") : QStringLiteral("2024-04-01"));
    }
}

}  // namespace

namespace {

// Goal: in a lending, a title's papers that the bank does not hold cannot
// go with it: only the stored papers are offered, as original or copy.
TEST_F(CustodyMoves, ALentTitleOffersOnlyThePapersTheBankHolds)
{
    addTitles(QStringLiteral("001.000005"), {QStringLiteral("001.000201")});
    exec(QStringLiteral("UPDATE $DB.jaminan_dokument SET blanko='Y', asli_blanko='2', faktur_pemilik='N', kwitansi_jb='Y', "
                        "asli_kwitansi_jb='1', lain_lain='KUNCI SEREP'"));
    select(QStringLiteral("001.000005"));
    bool blanko = false, faktur = true, kwitansi = false;
    int blankoKind = -1;
    QString other;
    onPackageDialog([&](Tfr_EntryAssetDokumen2& d) {
        answers.nextModal([&](QDialog& entry) {
            auto& e = static_cast<Tfr_EntryAssetBPKB&>(entry);
            blanko = e.blanko->isEnabled();
            faktur = e.faktur->isEnabled();
            kwitansi = e.kwitansi->isEnabled();
            blankoKind = e.cb_asli_blanko->currentIndex();
            other = e.lainnya->toPlainText();
            EXPECT_FALSE(e.no_bpkb->isEnabled());
            EXPECT_TRUE(e.inc_bpkb->isVisibleTo(&e));
            return int(QDialog::Rejected);
        });
        d.DBGrid1->setCurrentRow(0);
        d.bt_koreksi->click();
        d.setTag(0);
        d.bt_cancel->click();
    });
    press(*register_, "bt_pinjam");
    EXPECT_TRUE(blanko);
    EXPECT_FALSE(faktur);
    EXPECT_TRUE(kwitansi);
    EXPECT_EQ(blankoKind, 1);  // the copy
    EXPECT_EQ(other, QStringLiteral("KUNCI SEREP"));
}

}  // namespace
