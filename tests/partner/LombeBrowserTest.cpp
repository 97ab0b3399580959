// Goal: "Master Data Kredit LOMBE" as loan staff use it: sixty applications
// of one branch read twenty-five at a time, forward and back; the search that
// waits for six typed characters and takes the typed text as itself (a "%",
// an "_", a quote); the sort that turns on a second click; the offices a user
// may pick by group, work area and branch, and the list that keeps to the
// office and the dates picked; the row's loan, customer and savings account
// opened in their own entry dialogs (the loan changed and written back, and
// refused while another workstation holds it); the two partner screens that
// show only their caption.
// Method: the screens opened through their menu items on the private server,
// rows written straight into the test schema, keys and clicks sent to the
// list, dialogs answered by script; rows and messages checked.

#include "tests/loan/LoanMasterFixture.h"

#include "core/DateUtils.h"
#include "core/Locks.h"
#include "core/pickers/TemplateMasterData.h"
#include "customer/EntryMasterDataNasabahIndividu.h"
#include "partner/MasterDataDepositoBeluta.h"
#include "partner/MasterDataKreditLOMBE.h"
#include "partner/MasterDataKreditNUKO.h"
#include "partner/PartnerMenu.h"
#include "savings/EntryMasterDataTabungan.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

namespace lombetest {

using loanmaster::S;

class LombeBrowser : public loanmaster::LoanMaster {
public:
    static void SetUpTestSuite()
    {
        loanmaster::LoanMaster::SetUpTestSuite();
        RegisterPartnerMenuCommands();
        auto& db = ztest::testDb();
        // Two branches with a cash office each, in two work areas.
        db.exec(S("REPLACE INTO %1.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor, kode_area) VALUES "
                  "('001', '001', 'KANTOR PUSAT', 'A1'), ('010', '010', 'CABANG SEPULUH', 'A1'), "
                  "('011', '010', 'KAS SEBELAS', 'A2'), ('020', '020', 'CABANG DUAPULUH', 'A2')"));
        db.exec(S("REPLACE INTO %1.`user` (`user`, user_id, nama, password, `level`, user_code, group_menu, kd_cabang, "
                  "flg_block, tgl_expired) VALUES ('pusat1', '51', 'STAF PUSAT', '!', '0', '1', 'PUSAT', '001', 'N', '2099-12-31'), "
                  "('area2', '52', 'STAF AREA', '!', '0', '1', 'OPERASIONAL', '011', 'N', '2099-12-31'), "
                  "('cabang10', '53', 'STAF CABANG', '!', '0', '1', 'OPERASIONAL', '010', 'N', '2099-12-31')"));
    }

    void SetUp() override
    {
        loanmaster::LoanMaster::SetUp();
        savedPlace_ = {LoginKodeKantor, LoginKodeCabang, LoginKodeArea, MaxLimitRow};
        LoginKodeKantor = QStringLiteral("010");
        LoginKodeCabang = QStringLiteral("010");
        LoginKodeArea.clear();
        MaxLimitRow = QStringLiteral("25");
        exec(QStringLiteral("DELETE FROM %1.calon_debitur").arg(DbLoanApp));
    }

    void TearDown() override
    {
        LoginKodeKantor = savedPlace_[0];
        LoginKodeCabang = savedPlace_[1];
        LoginKodeArea = savedPlace_[2];
        MaxLimitRow = savedPlace_[3];
        PartnerEditFlag = 0;
        loanmaster::LoanMaster::TearDown();
    }

    // Applications SO-<from>..SO-<to> of `office`, applied for on `day`, each
    // with its applicant "PEMOHON nn" and its loan LB.00nn of customer LN1
    // with savings account T1.
    void applications(int from, int to, const char* office = "010", QDate day = {})
    {
        if (!day.isValid())
            day = SystemDate;
        QStringList people, apps, loans;
        for (int i = from; i <= to; ++i) {
            const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            people << QStringLiteral("(%1, 'PEMOHON %2', 'LB-%2', '0')").arg(i).arg(n);
            apps << QStringLiteral("('SO-%1', %2, '%3', '%4', 'LB.00%1', 'T1')").arg(n).arg(i).arg(QString::fromLatin1(office),
                                                                                          day.toString(Qt::ISODate));
            loans << QStringLiteral("('LB.00%1', 'LN1', '%2', 'SO-%1', %3, '%4', 'T1', 1)")
                         .arg(n, QString::fromLatin1(office))
                         .arg(1000000 * i)
                         .arg(day.toString(Qt::ISODate));
        }
        exec(QStringLiteral("INSERT INTO %1.calon_debitur (id, nama_lengkap, nasabah_id, jenis_debitur) VALUES ").arg(DbLoanApp)
             + people.join(u','));
        exec(QStringLiteral("INSERT INTO %1.trans_so (nomor_so, id_calon_debitur, kode_kantor, tgl_so, no_rekening_kre, "
                            "no_rekening_tab) VALUES ")
                 .arg(DbLoanApp)
             + apps.join(u','));
        exec(QStringLiteral("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, application_id, jml_pinjaman, "
                            "tgl_realisasi, norek_tabungan, verifikasi) VALUES ")
                 .arg(DbName)
             + loans.join(u','));
    }

    void rename(const char* so, const char* name)
    {
        exec(QStringLiteral("UPDATE %1.calon_debitur c JOIN %1.trans_so t ON t.id_calon_debitur = c.id SET c.nama_lengkap=%2 "
                            "WHERE t.nomor_so=%3")
                 .arg(DbLoanApp, QuotedStr(QString::fromLatin1(name)), QuotedStr(QString::fromLatin1(so))));
    }

    void withLombe(const std::function<void(Tfr_MasterDataKreditLOMBE&)>& work)
    {
        bool shown = false;
        answers->nextModal([&](QDialog& d) {
            shown = true;
            d.show();
            work(static_cast<Tfr_MasterDataKreditLOMBE&>(d));
            return int(QDialog::Rejected);
        });
        RunMenuCommand(QStringLiteral("Mfr_MasterDataKreditLOMBE"), QStringLiteral("Data Master Kredit LOMBE"));
        EXPECT_TRUE(shown);
    }

    // The application numbers listed, in list order.
    static QStringList listed(const Tfr_MasterDataKreditLOMBE& b)
    {
        QStringList out;
        const int col = b.MyQKredit.fieldIndex(QStringLiteral("nomor_so"));
        for (int r = 0; r < b.MyQKredit.rowCount(); ++r)
            out << b.MyQKredit.value(r, col).toString();
        return out;
    }
    static void press(QWidget& w, const char* name) { w.findChild<QAbstractButton*>(QString::fromLatin1(name))->click(); }
    static QString at(const Tfr_MasterDataKreditLOMBE& b, int row)
    {
        return b.MyQKredit.value(row, b.MyQKredit.fieldIndex(QStringLiteral("nomor_so"))).toString();
    }
    static void select(Tfr_MasterDataKreditLOMBE& b, const QString& so)
    {
        const int r = static_cast<int>(listed(b).indexOf(so));
        ASSERT_GE(r, 0) << so.toStdString();
        b.DBGrid1->setCurrentRow(r);
    }

private:
    QStringList savedPlace_;
};

TEST_F(LombeBrowser, SixtyLoansReadTwentyFiveAtATimeForwardAndBack)
{
    applications(1, 60);
    withLombe([&](Tfr_MasterDataKreditLOMBE& b) {
        EXPECT_EQ(b.sLabelCaption->text(), QStringLiteral("Data Master Kredit LOMBE"));
        EXPECT_EQ(b.windowTitle(), QStringLiteral("Master Data Kredit LOMBE"));
        EXPECT_EQ(b.nm_kantor->text(), QStringLiteral("CABANG SEPULUH"));
        EXPECT_EQ(b.tgl1->date(), SystemDate);
        // Newest application first: rows 1 to 25 are SO-60 down to SO-36.
        ASSERT_EQ(b.MyQKredit.rowCount(), 25);
        EXPECT_EQ(at(b, 0), QStringLiteral("SO-60"));
        EXPECT_EQ(at(b, 24), QStringLiteral("SO-36"));

        b.DBGrid1->setFocus();
        b.DBGrid1->setCurrentRow(24);
        QTest::keyClick(b.DBGrid1, Qt::Key_Down);
        ASSERT_EQ(b.MyQKredit.rowCount(), 25);  // rows 26 to 50
        EXPECT_EQ(at(b, 0), QStringLiteral("SO-35"));
        EXPECT_EQ(at(b, 24), QStringLiteral("SO-11"));
        EXPECT_EQ(b.DBGrid1->currentRow(), 0);
        EXPECT_EQ(b.LombePageOffset, 25);

        b.DBGrid1->setCurrentRow(24);
        QTest::keyClick(b.DBGrid1, Qt::Key_Down);
        ASSERT_EQ(b.MyQKredit.rowCount(), 10);  // rows 51 to 60
        EXPECT_EQ(at(b, 0), QStringLiteral("SO-10"));
        EXPECT_EQ(at(b, 9), QStringLiteral("SO-01"));
        // A page shorter than 25 rows has no next page.
        b.DBGrid1->setCurrentRow(9);
        QTest::keyClick(b.DBGrid1, Qt::Key_Down);
        EXPECT_EQ(b.LombePageOffset, 50);
        EXPECT_EQ(b.MyQKredit.rowCount(), 10);

        // Back before the first row: rows 26 to 50, standing on row 50.
        b.DBGrid1->setCurrentRow(0);
        QTest::keyClick(b.DBGrid1, Qt::Key_Up);
        EXPECT_EQ(b.LombePageOffset, 25);
        EXPECT_EQ(at(b, 0), QStringLiteral("SO-35"));
        EXPECT_EQ(b.DBGrid1->currentRow(), 24);
        // Reloading the same search (as after a dialog) keeps the page.
        b.bt_refreshClick();
        EXPECT_EQ(b.LombePageOffset, 25);
        EXPECT_EQ(at(b, 0), QStringLiteral("SO-35"));

        b.DBGrid1->setCurrentRow(0);
        QTest::keyClick(b.DBGrid1, Qt::Key_Up);
        EXPECT_EQ(b.LombePageOffset, 0);
        EXPECT_EQ(at(b, 0), QStringLiteral("SO-60"));
        EXPECT_EQ(b.DBGrid1->currentRow(), 24);

        // A new search starts at its own first page, not on the page the
        // previous search was left at (which it may not have).
        b.DBGrid1->setCurrentRow(24);
        QTest::keyClick(b.DBGrid1, Qt::Key_Down);
        ASSERT_EQ(b.LombePageOffset, 25);
        b.Edit1->setText(QStringLiteral("PEMOHON 0"));
        EXPECT_EQ(b.LombePageOffset, 0);
        EXPECT_EQ(b.MyQKredit.rowCount(), 9);
    });
}

TEST_F(LombeBrowser, SearchWaitsForSixCharactersAndClearingListsAll)
{
    applications(1, 30);
    rename("SO-07", "ZAINAL ARIFIN");
    withLombe([&](Tfr_MasterDataKreditLOMBE& b) {
        ASSERT_EQ(b.MyQKredit.rowCount(), 25);
        // Typed a character at a time: five do not search, the sixth does.
        for (const QChar c : QStringLiteral("ZAINA"))
            b.Edit1->setText(b.Edit1->text() + c);
        EXPECT_EQ(b.MyQKredit.rowCount(), 25);
        b.Edit1->setText(b.Edit1->text() + u'L');
        EXPECT_EQ(listed(b), QStringList{QStringLiteral("SO-07")});
        // Clearing the field searches again without a text.
        b.Edit1->clear();
        EXPECT_EQ(b.MyQKredit.rowCount(), 25);
        // A letter typed in the list goes to the search field.
        b.DBGrid1->setFocus();
        QTest::keyClicks(b.DBGrid1, QStringLiteral("zainal"));
        EXPECT_EQ(b.Edit1->text(), QStringLiteral("zainal"));
        EXPECT_EQ(listed(b), QStringList{QStringLiteral("SO-07")});
    });
}

struct SearchCase {
    const char* name;
    const char* typed;
    QStringList found;
};

class LombeSearch : public LombeBrowser, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(LombeSearch, TypedTextMatchesItselfInAccountApplicationOrName)
{
    applications(1, 12);
    rename("SO-08", "TOKO 100% JAYA");
    rename("SO-09", "TOKO 1000 JAYA");
    rename("SO-10", "O'BRIEN KUSUMA");
    const SearchCase& c = GetParam();
    withLombe([&](Tfr_MasterDataKreditLOMBE& b) {
        b.Edit1->setText(QString::fromUtf8(c.typed));
        b.bt_searchClick();
        EXPECT_TRUE(b.MyQKredit.isActive()) << b.MyQKredit.errorText().toStdString();
        EXPECT_EQ(listed(b), c.found);
    });
    EXPECT_TRUE(answers->messageTexts().isEmpty()) << answers->messageTexts().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Lombe, LombeSearch,
    ::testing::Values(SearchCase{"applicantName", "PEMOHON 07", {"SO-07"}}, SearchCase{"percentIsNoWildcard", "100% JAYA", {"SO-08"}},
                      SearchCase{"underscoreIsNoWildcard", "PEMOHON_1", {}}, SearchCase{"quoteIsACharacter", "O'BRIEN", {"SO-10"}},
                      SearchCase{"quoteCannotWidenTheSearch", "x' OR '1'='1", {}},
                      SearchCase{"applicationNumber", "SO-05", {"SO-05"}},
                      SearchCase{"loanAccount", "LB.0012", {"SO-12"}}, SearchCase{"partOfAName", "PEMOHON 1", {"SO-12", "SO-11"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LombeBrowser, TitleClickSortsAscendingThenTurns)
{
    applications(1, 30);
    rename("SO-30", "ANDI");
    withLombe([&](Tfr_MasterDataKreditLOMBE& b) {
        EXPECT_EQ(b.LombeListOrder, QStringLiteral("nomor_so DESC"));
        EXPECT_EQ(at(b, 0), QStringLiteral("SO-30"));
        b.DBGrid1->clickTitle(0);
        EXPECT_EQ(b.LombeListOrder, QStringLiteral("nomor_so"));
        EXPECT_EQ(at(b, 0), QStringLiteral("SO-01"));
        b.DBGrid1->clickTitle(0);
        EXPECT_EQ(b.LombeListOrder, QStringLiteral("nomor_so DESC"));
        EXPECT_EQ(at(b, 0), QStringLiteral("SO-30"));
        // Another column sorts ascending at its first click.
        b.DBGrid1->clickTitle(2);
        EXPECT_EQ(b.LombeListOrder, QStringLiteral("nama_lengkap"));
        EXPECT_EQ(at(b, 0), QStringLiteral("SO-30"));
        EXPECT_EQ(at(b, 1), QStringLiteral("SO-01"));
    });
}

struct ScopeCase {
    const char* name;
    const char* user;
    const char* userId;
    const char* area;
    const char* branch;
    QStringList offices;
};

class LombeOfficeScope : public LombeBrowser, public ::testing::WithParamInterface<ScopeCase> {};

TEST_P(LombeOfficeScope, PickerOffersTheOfficesOfTheUsersReach)
{
    const ScopeCase& c = GetParam();
    LoginUser = QString::fromLatin1(c.user);
    LoginUserId = QString::fromLatin1(c.userId);
    LoginKodeArea = QString::fromLatin1(c.area);
    LoginKodeCabang = QString::fromLatin1(c.branch);
    applications(1, 3, "010");
    applications(4, 5, "020");
    exec(S("REPLACE INTO %1.trust (`user`, kd_menu) VALUES ('pusat1', 'fr_MasterDataKreditLOMBE'), "
           "('area2', 'fr_MasterDataKreditLOMBE'), ('cabang10', 'fr_MasterDataKreditLOMBE')"));
    withLombe([&](Tfr_MasterDataKreditLOMBE& b) {
        EXPECT_EQ(listed(b), (QStringList{QStringLiteral("SO-03"), QStringLiteral("SO-02"), QStringLiteral("SO-01")}));
        QStringList offered;
        answers->nextModal([&](QDialog& d) {
            auto& picker = static_cast<Tfr_TemplateMasterData&>(d);
            d.show();
            picker.txt_search->clear();
            picker.txt_searchChange();
            zdb::SqlQuery& q = picker.MyQMasterData;
            const int col = q.fieldIndex(QStringLiteral("kode"));
            for (int r = 0; r < q.rowCount(); ++r)
                offered << q.value(r, col).toString();
            // The highest office offered is chosen.
            QStringList sorted = offered;
            sorted.sort();
            picker.DbGrid1->setCurrentRow(static_cast<int>(offered.indexOf(sorted.value(sorted.size() - 1))));
            picker.bt_pilihClick();
            return picker.Tag();
        });
        b.bt_kantorClick();
        offered.sort();
        EXPECT_EQ(offered, c.offices);
        // The list keeps to the office chosen.
        EXPECT_EQ(b.kd_kantor->text(), c.offices.last());
        const QStringList expected = c.offices.last() == u"020"
            ? QStringList{QStringLiteral("SO-05"), QStringLiteral("SO-04")}
            : c.offices.last() == u"010" ? QStringList{QStringLiteral("SO-03"), QStringLiteral("SO-02"), QStringLiteral("SO-01")}
                                         : QStringList{};
        EXPECT_EQ(listed(b), expected);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Lombe, LombeOfficeScope,
    ::testing::Values(ScopeCase{"headOfficeGroup", "pusat1", "51", "", "001", {"001", "010", "011", "020"}},
                      ScopeCase{"workArea", "area2", "52", "A2", "010", {"011", "020"}},
                      ScopeCase{"branchOnly", "cabang10", "53", "", "010", {"010", "011"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LombeBrowser, DatesAndUnknownOfficeKeepTheListToWhatWasAsked)
{
    applications(1, 2);
    applications(3, 3, "010", SystemDate.addDays(-40));
    withLombe([&](Tfr_MasterDataKreditLOMBE& b) {
        EXPECT_EQ(listed(b), (QStringList{QStringLiteral("SO-02"), QStringLiteral("SO-01")}));
        b.tgl1->setDate(SystemDate.addDays(-60));
        b.bt_searchClick();
        EXPECT_EQ(b.MyQKredit.rowCount(), 3);
        b.kd_kantor->setText(QStringLiteral("999"));
        b.kd_kantorExit();
        EXPECT_EQ(b.nm_kantor->text(), QStringLiteral("CABANG SEPULUH"));
        // A blank office leaves the list as it was.
        b.kd_kantor->clear();
        b.bt_searchClick();
        EXPECT_EQ(b.MyQKredit.rowCount(), 3);
    });
    EXPECT_TRUE(answers->messageTexts().contains(QStringLiteral(" tersebut tidak ada")));
}

TEST_F(LombeBrowser, EditKreditOpensTheRowsLoanAndWritesTheChange)
{
    const QString account = saveNewLoan();
    applications(1, 2);
    exec(QStringLiteral("INSERT INTO %1.trans_so (nomor_so, kode_kantor, tgl_so, no_rekening_kre) VALUES ('APP-001', '010', %2, %3)")
             .arg(DbLoanApp, SqlDate(SystemDate), QuotedStr(account)));
    exec(QStringLiteral("UPDATE %1.kredit SET application_id='APP-001' WHERE no_rekening=%2").arg(DbName, QuotedStr(account)));
    withLombe([&](Tfr_MasterDataKreditLOMBE& b) {
        EXPECT_FALSE(b.bt_delete->isEnabled());
        EXPECT_FALSE(b.bt_edit_integrasi->isEnabled());
        EXPECT_EQ(b.bt_delete->text(), QStringLiteral("Cancel Pencairan"));
        select(b, QStringLiteral("APP-001"));
        nextEntry([&](Tfr_EntryMasterDataKredit& f) {
            loan::LoanEntry& m = f.model;
            EXPECT_EQ(m.text(QStringLiteral("sLabelCaption")), QStringLiteral("Edit Data Master Kredit"));
            EXPECT_EQ(m.text(QStringLiteral("no_rekening")), account);
            EXPECT_EQ(m.text(QStringLiteral("nm_nasabah")), QStringLiteral("AGUS SETIAWAN"));
            EXPECT_EQ(PartnerEditFlag, 1);
            EXPECT_EQ(EntryMode, 0);
            m.userInput(QStringLiteral("keterangan"), QStringLiteral("DARI LOMBE"));
            m.userInput(QStringLiteral("jml_persen_denda"), QStringLiteral("0.5"));
            press(f, "bt_save");
        });
        b.bt_edit_kreditClick();
        // The list is read again and stays on the application.
        EXPECT_EQ(b.MyQKredit.text(QStringLiteral("nomor_so")), QStringLiteral("APP-001"));
    });
    EXPECT_EQ(kredit(account, "keterangan"), QStringLiteral("DARI LOMBE")) << answers->messageTexts().join(u'|').toStdString();
    EXPECT_EQ(PartnerEditFlag, 0);
    EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'")), 0);
}

TEST_F(LombeBrowser, LoanHeldOnAnotherWorkstationIsNotOpened)
{
    const QString account = saveNewLoan();
    exec(QStringLiteral("INSERT INTO %1.trans_so (nomor_so, kode_kantor, tgl_so) VALUES ('APP-001', '010', %2)")
             .arg(DbLoanApp, SqlDate(SystemDate)));
    exec(QStringLiteral("UPDATE %1.kredit SET application_id='APP-001' WHERE no_rekening=%2").arg(DbName, QuotedStr(account)));
    const LockSession other{&db->other(), DbName, QStringLiteral("3"), SystemDate};
    ASSERT_EQ(TakeRecordLock(other, QStringLiteral("KRE") + account, QDateTime::currentDateTime()), LockTake::Taken);
    bool opened = false;
    withLombe([&](Tfr_MasterDataKreditLOMBE& b) {
        answers->nextModal([&](QDialog&) {
            opened = true;
            return int(QDialog::Rejected);
        });
        b.bt_edit_kreditClick();
    });
    EXPECT_FALSE(opened);
    EXPECT_EQ(answers->messageTexts().filter(QStringLiteral("BUDI PETUGAS sedang mengakses nomor tersebut")).size(), 1);
    EXPECT_EQ(PartnerEditFlag, 0);
}

TEST_F(LombeBrowser, EditNasabahAndEditTabunganOpenTheRowsCustomerAndSavings)
{
    applications(1, 1);
    // An application whose loan is not booked yet.
    exec(QStringLiteral("INSERT INTO %1.trans_so (nomor_so, kode_kantor, tgl_so) VALUES ('SO-99', '010', %2)")
             .arg(DbLoanApp, SqlDate(SystemDate)));
    QString customer, savings;
    withLombe([&](Tfr_MasterDataKreditLOMBE& b) {
        select(b, QStringLiteral("SO-01"));
        answers->nextModal([&](QDialog& d) {
            auto* f = qobject_cast<Tfr_EntryMasterDataNasabahIndividu*>(&d);
            if (f)
                customer = f->nasabah_id->text();
            return int(QDialog::Rejected);
        });
        b.bt_edit_nasabahClick();
        answers->nextModal([&](QDialog& d) {
            auto* f = qobject_cast<Tfr_EntryMasterDataTabungan*>(&d);
            if (f)
                savings = f->no_rekening->text();
            return int(QDialog::Rejected);
        });
        b.bt_edit_tabunganClick();
        select(b, QStringLiteral("SO-99"));
        b.bt_edit_kreditClick();
        b.bt_edit_nasabahClick();
        b.bt_edit_tabunganClick();
    });
    EXPECT_EQ(customer, QStringLiteral("LN1"));
    EXPECT_EQ(savings, QStringLiteral("T1"));
    EXPECT_EQ(answers->messageTexts().filter(QStringLiteral("belum ada")),
              (QStringList{QStringLiteral("Maaf, Data Kredit belum ada...!"), QStringLiteral("Maaf, Data Nasabah belum ada...!"),
                           QStringLiteral("Maaf, Data Tabungan belum ada...!")}));
    EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.daftar_dblock WHERE status='Y'")), 0);
}

TEST_F(LombeBrowser, EditNasabahKeepsToTheCustomerEditRight)
{
    // A branch officer with the right of this screen but not that of
    // changing customers: the customer does not open from here either.
    LoginUser = QStringLiteral("cabang10");
    LoginUserId = QStringLiteral("53");
    exec(S("REPLACE INTO %1.trust (`user`, kd_menu) VALUES ('cabang10', 'fr_MasterDataKreditLOMBE')"));
    exec(S("DELETE FROM %1.trust WHERE `user`='cabang10' AND kd_menu='fr_EditMasterDataNasabahSLIK'"));
    applications(1, 1);
    bool opened = false;
    withLombe([&](Tfr_MasterDataKreditLOMBE& b) {
        answers->nextModal([&](QDialog&) {
            opened = true;
            return int(QDialog::Rejected);
        });
        b.bt_edit_nasabahClick();
    });
    EXPECT_FALSE(opened);
    EXPECT_TRUE(answers->messageTexts().contains(QStringLiteral("Anda tidak berhak menggunakan menu ini !")));
}

TEST_F(LombeBrowser, PartnerScreensWithoutWorkShowTheirCaptionAndClose)
{
    for (const auto& [item, caption, heading] :
         {std::tuple{"Mfr_MasterDataDepositoBeluta", "Master Data Deposito Beluta", "Data Master Deposito Beluta"},
          std::tuple{"Mfr_MasterDataKreditNUKO", "Master Data Kredit NUKO", "Data Master Kredit NUKO"}}) {
        bool closed = false;
        answers->nextModal([&](QDialog& d) {
            d.show();
            auto& s = static_cast<EmptyProgrammeScreen&>(d);
            EXPECT_EQ(s.sLabelCaption->text(), QString::fromLatin1(heading));
            EXPECT_EQ(d.objectName(), QStringLiteral("fr_") + QString::fromLatin1(item).mid(4));
            s.bt_close->click();
            closed = !d.isVisible();
            return d.result();
        });
        RunMenuCommand(QString::fromLatin1(item), QString::fromLatin1(caption));
        EXPECT_TRUE(closed) << item;
    }
}

}  // namespace lombetest
