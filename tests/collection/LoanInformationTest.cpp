// Goal: the loan information browser lists an office's loans (or every
// office's) with the borrower's legal address as his address record names
// it, the linked savings and compulsory-savings accounts with holders,
// balances and states, and narrows to a typed list of accounts whose text
// reaches the server only as bound values. Method: five loans whose
// customers each keep their legal address another way, opened as the menu
// does.

#include "collection/CollectionMenu.h"
#include "collection/GetKolektor.h"
#include "collection/InformasiKredit.h"
#include "core/AddMemo.h"
#include "core/pickers/InformasiProfileNasabah.h"
#include "tests/ledger/LedgerFixture.h"
#include "tests/loan/LoanScreenSupport.h"

namespace loaninformationtest {

using ledgertest::exec;
using ledgertest::value;

// Each row drives both the inserts in SetUp and the expectations in the tests. The account number
// also yields the customer's id and name, so 001.K.03 belongs to customer N001.K.03, named NASABAH
// 001.K.03.
struct Customer {
    const char* rek;
    const char* kantor;
    const char* legal;      // nasabah.alamat_legal
    bool addressRecord;     // has a nasabah_alamat row
    const char* tabungan;   // linked savings account ('' none)
    int status;             // its state
    const char* expected;   // the legal address shown
};
// The tests index this array by grid row, so keep it in the order the browser lists the accounts.
// The first four loans belong to office 001 and the last to 010. Status 9 and the empty savings
// account are there for the cases where no state text is shown. The last customer has no address
// record, so the address expected for him is put together from his own nasabah columns.
const Customer kCustomers[] = {
    {"001.K.01", "001", "KTP", true, "001.T.01", 1, "JL. KTP 1 RT.001 RW.002"},
    {"001.K.02", "001", "SURAT", true, "001.T.02", 2, "JL. SURAT 2 RT.003 RW.004"},
    {"001.K.03", "001", "KANTOR", true, "001.T.03", 3, "JL. KANTOR 3 RT.005 RW.006"},
    {"001.K.04", "001", "LAIN", true, "001.T.04", 9, "JL. LAIN 4 DESA LAIN KEC LAIN 12345"},
    {"010.K.01", "010", "KTP", false, "", 0, "JL. PASAR 5 DESA PASAR KEC PASAR 54321"},
};

class LoanInformation : public ::testing::Test {
protected:
    // Runs once for the suite. Both users get the form's right because OfficesFollowTheUsersKind
    // logs in as each of them, and the commands must be registered before openBrowser runs one by
    // name.
    static void SetUpTestSuite()
    {
        ledgertest::loadLedgerBank();
        ledgertest::grant("akt1", "fr_InformasiKredit");
        ledgertest::grant("kas2", "fr_InformasiKredit");
        RegisterCollectionMenuCommands();
    }
    void SetUp() override
    {
        // Emptied before every test, because a test may add a channelling code or change a loan
        // and the row counts here are exact.
        for (const char* t : {"kredit", "nasabah", "nasabah_alamat", "tabung", "kre_kode_chanelling"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(t)));
        exec(QStringLiteral("INSERT INTO %1.kre_kode_chanelling (kode_chanelling, deskripsi_chanelling) VALUES ('C1', 'CHANNEL SATU')")
                 .arg(DbName));
        for (const Customer& c : kCustomers) {
            const QString rek = QString::fromLatin1(c.rek), id = QStringLiteral("N") + rek;
            // Every customer gets the same own address, so it can only be right for the one
            // without an address record: JL. PASAR 5 DESA PASAR KEC PASAR 54321.
            exec(QStringLiteral("INSERT INTO %1.nasabah (nasabah_id, nama_nasabah, alamat, desa, kecamatan, kodepos, alamat_legal) "
                                "VALUES (%2, %3, 'JL. PASAR 5', 'DESA PASAR', 'KEC PASAR', '54321', %4)")
                     .arg(DbName, QuotedStr(id), QuotedStr(QStringLiteral("NASABAH ") + rek), QuotedStr(QString::fromLatin1(c.legal))));
            // All four addresses are filled in with different texts, so picking the wrong one
            // shows up. With SURAT, for example, the browser must join JL. SURAT 2, 003 and 004
            // into JL. SURAT 2 RT.003 RW.004.
            if (c.addressRecord)
                exec(QStringLiteral("INSERT INTO %1.nasabah_alamat (nasabah_id, ktp_alamat, ktp_rt, ktp_rw, surat_alamat, surat_rt, "
                                    "surat_rw, kerja_alamat, kerja_rt, kerja_rw, lain_alamat, lain_desa, lain_kecamatan, lain_kode_pos) "
                                    "VALUES (%2, 'JL. KTP 1', '001', '002', 'JL. SURAT 2', '003', '004', 'JL. KANTOR 3', '005', '006', "
                                    "'JL. LAIN 4', 'DESA LAIN', 'KEC LAIN', '12345')")
                         .arg(DbName, QuotedStr(id)));
            exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, verifikasi, norek_tabungan, kode_chanelling) "
                                "VALUES (%2, %3, %4, 1, %5, 'C1')")
                     .arg(DbName, QuotedStr(rek), QuotedStr(id), QuotedStr(QString::fromLatin1(c.kantor)),
                          QuotedStr(QString::fromLatin1(c.tabungan))));
            // A loan without a linked account gets no tabung row, yet it must still be listed. The
            // first arg call fills %1 to %4 and leaves %5 for the numeric status in the second.
            if (*c.tabungan)
                exec(QStringLiteral("INSERT INTO %1.tabung (no_rekening, nasabah_id, kode_kantor, status, saldo_akhir) "
                                    "VALUES (%2, %3, %4, %5, 250000)")
                         .arg(DbName, QuotedStr(QString::fromLatin1(c.tabungan)), QuotedStr(id), QuotedStr(QString::fromLatin1(c.kantor)))
                         .arg(c.status));
        }
        sectest::loginAs("akt1", "001", "001");
        // Fixed so that the channelling test knows which snapshot date counts as today.
        SystemDate = QDate(2024, 4, 10);
    }
    void TearDown() override { sectest::restoreSession(); }

    // Opens the browser through its menu command and runs body while the dialog is up. The handler
    // has to be queued before the command, which opens the dialog. Without the check on shown, a
    // dialog that never opened would skip every expectation in body and the test would still pass.
    void openBrowser(const std::function<void(Tfr_InformasiKredit&)>& body)
    {
        bool shown = false;
        answers.nextModal([&](QDialog& d) {
            shown = true;
            body(static_cast<Tfr_InformasiKredit&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_InformasiKredit"));
        EXPECT_TRUE(shown);
    }

    ztest::ScriptedAnswers answers;
};

// Looks the column up by field name, so the tests don't depend on column order. A null field reads
// as an empty string, which compares equal to "".
QString cell(Tfr_InformasiKredit& f, int row, const char* field)
{
    return f.MyQInfoKredit.value(row, f.MyQInfoKredit.fieldIndex(QString::fromLatin1(field))).toString();
}

QStringList accounts(Tfr_InformasiKredit& f)
{
    QStringList out;
    for (int r = 0; r < f.MyQInfoKredit.rowCount(); ++r)
        out << cell(f, r, "no_rekening");
    return out;
}

TEST_F(LoanInformation, ShowsLegalAddressAndLinkedSavings)
{
    openBrowser([&](Tfr_InformasiKredit& f) {
        EXPECT_EQ(f.cb_kantor->currentData().toString(), QStringLiteral("001"));
        EXPECT_EQ(accounts(f), (QStringList{"001.K.01", "001.K.02", "001.K.03", "001.K.04"}));
        // Changing the office reloads the list at once: four rows become five.
        f.cb_kantor->setCurrentIndex(0);
        EXPECT_EQ(f.cb_kantor->currentText(), QStringLiteral("* - Semua"));
        // An assertion rather than an expectation, since the loop below reads five rows. On
        // failure it leaves only this lambda.
        ASSERT_EQ(f.MyQInfoKredit.rowCount(), 5);
        // By row: statuses 1, 2 and 3 have a text, status 9 has none, and the last loan has no
        // savings account to take a state from.
        const char* states[] = {"Aktif", "Non Aktif", "Tutup", "", ""};
        for (int r = 0; r < 5; ++r) {
            const Customer& c = kCustomers[r];
            EXPECT_EQ(cell(f, r, "alamat_kre"), QString::fromLatin1(c.expected)) << c.rek;
            EXPECT_EQ(cell(f, r, "status_tab"), QString::fromLatin1(states[r])) << c.rek;
            EXPECT_EQ(cell(f, r, "norek_tabungan"), QString::fromLatin1(c.tabungan)) << c.rek;
            EXPECT_EQ(cell(f, r, "deskripsi_chanelling"), QStringLiteral("CHANNEL SATU"));
        }
        EXPECT_EQ(cell(f, 0, "nama_nasabah_tab"), QStringLiteral("NASABAH 001.K.01"));
        EXPECT_EQ(cell(f, 0, "saldo_akhir_tab"), QStringLiteral("250000.00"));
        EXPECT_EQ(cell(f, 4, "nama_nasabah_tab"), QString());
        EXPECT_EQ(f.DBGrid1->toolTip(), QStringLiteral("Jumlah Record : 5"));
    });
}

// The list names the borrower's columns nama_nasabah_kre and alamat_kre:
// the search and the profile read those, not a KPI list's names.
TEST_F(LoanInformation, SearchAndProfileUseTheBorrowersNameAndLegalAddress)
{
    openBrowser([&](Tfr_InformasiKredit& f) {
        // Typed in lower case on purpose: the search must still find NASABAH 001.K.03 and move the
        // grid to it, and the profile button then works on that row.
        f.Edit1->setText(QStringLiteral("nasabah 001.k.03"));
        EXPECT_EQ(cell(f, f.DBGrid1->currentRow(), "no_rekening"), QStringLiteral("001.K.03"));
        QString shown;
        // Queued from inside the browser's own handler, because the profile opens on top of it.
        // The texts are copied out while that dialog still exists.
        answers.nextModal([&](QDialog& d) {
            auto& info = static_cast<Tfr_InformasiProfileNasabah&>(d);
            shown = info.nm_nasabah->text() + u'|' + info.alamat->toPlainText();
            return int(QDialog::Rejected);
        });
        loantest::click(f, "bt_info");
        EXPECT_EQ(shown, QStringLiteral("NASABAH 001.K.03|JL. KANTOR 3 RT.005 RW.006"));
    });
}

TEST_F(LoanInformation, TypedAccountsNarrowTheListAsBoundValues)
{
    // Queues the reply for the next list dialog, so call it before the click that opens it. The
    // text is captured by copy because the handler runs after this call has returned.
    auto typed = [&](const QString& text) {
        answers.nextModal([text](QDialog& d) {
            auto& memo = static_cast<Tfr_AddMemo&>(d);
            EXPECT_EQ(memo.windowTitle(), QStringLiteral("Masukkan Daftar No Rek.Kredit"));
            EXPECT_FALSE(memo.bt_ok->isDefault());
            memo.Memo1->setPlainText(text);
            memo.setTag(2);
            return int(QDialog::Accepted);
        });
    };
    // The third line matches no loan as a plain value. If it became part of the statement, its OR
    // condition could let other loans in, and the exact lists below would no longer match.
    const QString list = QStringLiteral("001.K.01\n\n001.K.0' OR '1'='1\n   \n010.K.01\n");
    openBrowser([&](Tfr_InformasiKredit& f) {
        typed(list);
        loantest::click(f, "bt_selection");
        // Blank lines skipped; the quote is a value like any other (no row).
        EXPECT_EQ(f.Selection(), (QStringList{"001.K.01", "001.K.0' OR '1'='1", "010.K.01"}));
        EXPECT_EQ(accounts(f), QStringList{"001.K.01"});  // the office's only
        f.cb_kantor->setCurrentIndex(0);
        EXPECT_EQ(accounts(f), (QStringList{"001.K.01", "010.K.01"}));  // every office's
        loantest::click(f, "bt_select_all");
        EXPECT_EQ(f.DBGrid1->selectedRows().size(), 2);
        loantest::click(f, "bt_reset");
        EXPECT_TRUE(f.DBGrid1->selectedRows().isEmpty());
        // A cancelled dialog lifts the narrowing.
        answers.nextModal([](QDialog&) { return int(QDialog::Rejected); });
        loantest::click(f, "bt_selection");
        // Five and not four, because the office box still stands on every office.
        EXPECT_EQ(accounts(f).size(), 5);
    });
}

TEST_F(LoanInformation, OfficesFollowTheUsersKind)
{
    // Each login replaces the one from SetUp before the browser opens, as the office box is filled
    // for the current user. Office 010 is offered to akt1 but not to kas2.
    for (auto [user, expected] : {std::pair{"akt1", QStringList{"*", "001", "002", "010"}}, std::pair{"kas2", QStringList{"*", "001", "002"}}}) {
        sectest::loginAs(user, "001", "001");
        openBrowser([&](Tfr_InformasiKredit& f) {
            QStringList offices;
            for (int i = 0; i < f.cb_kantor->count(); ++i)
                offices << f.cb_kantor->itemData(i).toString();
            EXPECT_EQ(offices, expected) << user;
        });
    }
}

TEST_F(LoanInformation, ChannellingChangeTouchesTheLoanAndTodaysSnapshotOnly)
{
    exec(QStringLiteral("INSERT INTO %1.kre_kode_chanelling (kode_chanelling, deskripsi_chanelling) VALUES ('C2', 'CHANNEL DUA')").arg(DbName));
    // SetUp doesn't empty this table, so the test does it to have exactly two snapshots: one for
    // the day before SystemDate and one for the day itself.
    exec(QStringLiteral("DELETE FROM %1.kre_nominatif").arg(DbName));
    exec(QStringLiteral("INSERT INTO %1.kre_nominatif (tgl_laporan, no_rekening, kode_kantor, kode_chanelling) VALUES "
                        "('2024-04-09', '001.K.02', '001', 'C1'), ('2024-04-10', '001.K.02', '001', 'C1')")
             .arg(DbName));
    openBrowser([&](Tfr_InformasiKredit& f) {
        f.DBGrid1->setCurrentRow(1);  // 001.K.02, nothing selected: the current row
        QString caption;
        // Two replies are queued before the click: the choice of code, then a yes to the
        // confirmation. The caption is read before the choice changes, so it proves that the
        // dialog opens on the loan's present code, C1.
        answers.nextModal([&](QDialog& d) {
            auto& g = static_cast<Tfr_GetKolektor&>(d);
            caption = g.windowTitle() + u'|' + g.kd_kolektor->currentText();
            g.kd_kolektor->setCurrentIndex(g.kd_kolektor->findText(QStringLiteral("C2 - CHANNEL DUA")));
            loantest::click(g, "bt_ok");
            return int(QDialog::Accepted);
        });
        answers.nextQuestion(true);
        loantest::click(f, "bt_edit_kolektor");
        EXPECT_EQ(caption, QStringLiteral("Pilih Kode Chanelling|C1 - CHANNEL SATU"));
        EXPECT_TRUE(answers.messageTexts().contains(QStringLiteral("Yakin merubah data chanelling menjadi C2 - CHANNEL DUA sebanyak 1 record ?")));
        // Read while the browser is still open, so the list itself must have picked up the new
        // code.
        EXPECT_EQ(cell(f, 1, "deskripsi_chanelling"), QStringLiteral("CHANNEL DUA"));
    });
    EXPECT_EQ(ledgertest::rows(QStringLiteral("SELECT CONCAT(tgl_laporan, ' ', kode_chanelling) FROM %1.kre_nominatif ORDER BY tgl_laporan")
                                   .arg(DbName)),
              (QStringList{"2024-04-09 C1", "2024-04-10 C2"}));
    // A neighbouring loan keeps C1, which shows that the update was limited to the current row's
    // account.
    EXPECT_EQ(value(QStringLiteral("SELECT kode_chanelling FROM %1.kredit WHERE no_rekening = '001.K.01'").arg(DbName)), QStringLiteral("C1"));
}

}  // namespace loaninformationtest
