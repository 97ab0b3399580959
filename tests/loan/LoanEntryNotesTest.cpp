// Goal: the loan entry's satellite lists keep what a loan officer enters and
// the save stores exactly that: the five collateral slots follow their two
// rules (refill by id after attach and detach, first free slot after create
// and correct; a sixth record gets none); the cost note is typed by item or
// by group without items, a group with items is their sum and cannot be
// typed into, an integration with fewer than twelve groups leaves the other
// deductions 0, a note left with "Batal" leaves the working copy as it was,
// and the stored note equals the loan's deductions; pari passu links refuse
// a duplicate, an unverified loan and the loan itself, and a change that
// removed every link deletes the stored ones.
// Method: the rules as tables; the loan-entry model as the form drives it,
// the cost-note grid answered as a user would type into it.
#include "loan/TransNDK.h"
#include "loan/rules/CollateralSlots.h"
#include "loan/rules/CostNoteRules.h"
#include "loan/rules/GroupRules.h"
#include "tests/loan/LoanMasterFixture.h"

#include <QTableWidget>

namespace loannotes {

using loanmaster::LoanMaster;
using loanmaster::S;
using namespace loan::rules;

QStringList asList(const CollateralSlotIds& ids) { return QStringList(ids.begin(), ids.end()); }

TEST(CollateralSlotRules, FollowTheirTwoRules)
{
    struct Case {
        const char* name;
        std::function<CollateralSlotIds()> run;
        QStringList expected;
    };
    const QStringList six{"A1", "A2", "A3", "A4", "A5", "A6"};
    const Case cases[] = {
        {"refillTakesTheFirstFiveById", [&] { return SlotsFromList(six); }, {"A1", "A2", "A3", "A4", "A5"}},
        {"refillOfTwoLeavesThreeFree", [&] { return SlotsFromList({"A1", "A2"}); }, {"A1", "A2", "", "", ""}},
        {"refillOfNoneEmptiesAll", [&] { return SlotsFromList({}); }, {"", "", "", "", ""}},
        {"createTakesTheLowestFreeSlot",
         [&] {
             CollateralSlotIds s{"A1", "", "A3", "", ""};
             PutInFreeSlot(s, "B9");
             return s;
         },
         {"A1", "B9", "A3", "", ""}},
        {"createWithAllTakenGoesNowhere",
         [&] {
             CollateralSlotIds s = SlotsFromList(six);
             PutInFreeSlot(s, "B9");
             return s;
         },
         {"A1", "A2", "A3", "A4", "A5"}},
        {"correctionMovesTheLaterSlotsUp",
         [&] {
             CollateralSlotIds s{"A1", "A2", "A3", "A2", ""};
             RemoveFromSlots(s, "A2");
             return s;
         },
         {"A1", "A3", "", "", ""}},
        {"anEmptyIdRemovesNothing",
         [&] {
             CollateralSlotIds s{"A1", "", "A3", "", ""};
             RemoveFromSlots(s, "");
             return s;
         },
         {"A1", "", "A3", "", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(asList(c.run()), c.expected) << c.name;
    EXPECT_EQ(FilledSlots({"A1", "", "A3", " ", "A5"}), (QStringList{"A1", "A3", "A5"}));
}

// Integration "01": group 0101 with two items, group 0102 without items,
// group 0103 with items none of which holds an amount; no group 04 to 12.
std::vector<CostNoteRow> sampleNote()
{
    auto row = [](int id, const char* group, int jml_rec, int is_group, const char* jumlah) {
        CostNoteRow r;
        r.ndk_id = id;
        r.kode_group_ndk = QString::fromLatin1(group);
        r.jml_rec = jml_rec;
        r.is_group = is_group;
        r.jumlah = Amount::fromText(QString::fromLatin1(jumlah));
        return r;
    };
    return {row(1, "0101", 2, 1, "999"), row(11, "0101", 0, 0, "100000"), row(12, "0101", 0, 0, "50000.50"),
            row(2, "0102", 0, 1, "25000"), row(3, "0103", 1, 1, "0"), row(31, "0103", 0, 0, "0"),
            row(91, "0201", 0, 0, "7")};  // another integration's row never counts
}

TEST(CostNoteRules, DeductionsAreTheGroupsTotals)
{
    const auto d = CostNoteDeductions(sampleNote(), QStringLiteral("01"));
    // A group with items counts its items only (its own 999 is never
    // counted), a group without items its own amount.
    EXPECT_EQ(d[0], Amount::fromText(u"150000.50"));
    EXPECT_EQ(d[1], Amount::fromText(u"25000"));
    for (int n = 3; n <= 12; ++n)
        EXPECT_EQ(d[n - 1], Amount()) << n;
    EXPECT_EQ(CostNoteTotal(sampleNote()), Amount::fromText(u"175007.50"));
    EXPECT_EQ(CostNoteGroupCode(QStringLiteral("01"), 9), QStringLiteral("0109"));
    EXPECT_EQ(CostNoteGroupCode(QStringLiteral("01"), 12), QStringLiteral("0112"));
}

TEST(GroupRules, Group4NamesThePartnerKind)
{
    // The settings at their defaults, but for the market-trader code moved
    // to "30".
    auto setting = [](const PartnerSource& s) {
        return QLatin1String(s.setting) == QLatin1String("KODE_GROUP_MM") ? QStringLiteral("30") : QString::fromLatin1(s.defaultCode);
    };
    struct Case {
        const char* code;
        const char* kind;  // nullptr: no partner required
    };
    for (const Case& c : {Case{"01", "MB"}, Case{"30", "MM"}, Case{"13", nullptr}, Case{"14", "MU"}, Case{"15", "MF"},
                          Case{"16", "MK"}, Case{"19", "MA"}, Case{"21", "MGM"}, Case{"23", "MES"}, Case{"24", "MS"},
                          Case{"26", "MB"}, Case{"02", nullptr}, Case{"", nullptr}}) {
        const auto kind = PartnerKindForGroup4(QString::fromLatin1(c.code), setting);
        if (c.kind)
            EXPECT_EQ(kind.value_or(QStringLiteral("-")), QString::fromLatin1(c.kind)) << c.code;
        else
            EXPECT_FALSE(kind.has_value()) << c.code;
    }
}

class LoanEntryNotes : public LoanMaster {
protected:
    void SetUp() override
    {
        LoanMaster::SetUp();
        exec(S("DELETE FROM %1.kre_ndk_group"));
        exec(S("DELETE FROM %1.kre_ndk_detail"));
        exec(S("INSERT INTO %1.kre_ndk_group (group_id, kode_group_ndk, keterangan_group) VALUES (1, '0101', 'ASURANSI'), "
               "(2, '0102', 'FIDUCIA')"));
        exec(S("INSERT INTO %1.kre_ndk_detail (ndk_id, no_urut, keterangan, kode_group_ndk) VALUES (11, 1, 'Premi jiwa', '0101'), "
               "(12, 2, 'Premi kendaraan', '0101')"));
    }
    void TearDown() override
    {
        if (model)
            model->DropWorkTables();
        LoanMaster::TearDown();
    }

    // The loan's working copy of the note as the integration's choice fills it.
    void workingNote()
    {
        exec(QStringLiteral("DELETE FROM %1").arg(model->KreTempNdkTable));
        exec(QStringLiteral("INSERT INTO %1 (ndk_id, kode_group_ndk, keterangan, no_urut, jumlah, jml_rec, is_group) VALUES "
                            "(1, '0101', 'ASURANSI', 1, 0, 2, 1), (11, '0101', '- Premi jiwa', 1, 0, 0, 0), "
                            "(12, '0101', '- Premi kendaraan', 2, 0, 0, 0), (2, '0102', 'FIDUCIA', 2, 0, 0, 1)")
                 .arg(model->KreTempNdkTable));
    }
    QString workingAmounts()
    {
        return value(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(ndk_id, '=', jumlah) ORDER BY kode_group_ndk, is_group DESC, no_urut) "
                                    "FROM %1")
                         .arg(model->KreTempNdkTable));
    }
    // Opens the grid, lets `type` work it, then presses "Simpan" or "Batal".
    void inGrid(const std::function<void(Tfr_TransNDK&)>& type, bool save)
    {
        answers->nextModal([&](QDialog& d) {
            auto& g = static_cast<Tfr_TransNDK&>(d);
            type(g);
            (save ? g.bt_save : g.bt_cancel)->click();
            return d.result();
        });
        model->bt_TransNDKClick(nullptr);
    }
    static void typeAmount(Tfr_TransNDK& g, int row, const char* text)
    {
        g.DBGrid1->item(row, 1)->setText(QString::fromLatin1(text));
    }

    std::unique_ptr<loan::LoanEntry> model;
};

TEST_F(LoanEntryNotes, TheStoredNoteEqualsTheDeductions)
{
    model = newLoan();
    fill(*model);
    workingNote();
    answers->clear();
    inGrid(
        [&](Tfr_TransNDK& g) {
            ASSERT_EQ(g.DBGrid1->rowCount(), 4);
            EXPECT_EQ(g.DBGrid1->item(0, 0)->text(), QStringLiteral("ASURANSI"));
            // The group with items is their sum: no cell to type into.
            EXPECT_FALSE(g.DBGrid1->item(0, 1)->flags() & Qt::ItemIsEditable);
            EXPECT_TRUE(g.DBGrid1->item(3, 1)->flags() & Qt::ItemIsEditable);
            typeAmount(g, 1, "100,000.00");
            typeAmount(g, 2, "50,000");
            typeAmount(g, 3, "1,5");  // unreadable: refused, the row keeps 0
            EXPECT_EQ(g.DBGrid1->item(3, 1)->text(), QStringLiteral("0.00"));
            typeAmount(g, 3, "25,000.00");
            EXPECT_EQ(g.jml_potongan->text(), QStringLiteral("175,000.00"));
        },
        true);
    EXPECT_EQ(answers->messages().size(), 1u);
    EXPECT_EQ(model->amount(QStringLiteral("jml_pot_ass_motor")), Amount::fromText(u"150000"));
    EXPECT_EQ(model->amount(QStringLiteral("jml_pot_ass_mobil")), Amount::fromText(u"25000"));
    // Fewer than twelve groups: the others are 0.
    for (int i = 2; i < 12; ++i)
        EXPECT_EQ(model->amount(loan::DeductionFields()[i]), Amount()) << i;
    EXPECT_EQ(model->KreNdkChanged, 1);

    // Typing and leaving with "Batal" changes neither the deductions nor
    // the working copy the save writes from.
    const QString before = workingAmounts();
    inGrid([&](Tfr_TransNDK& g) { typeAmount(g, 1, "999,999.00"); }, false);
    EXPECT_EQ(workingAmounts(), before);
    EXPECT_EQ(before, QStringLiteral("1=0.00,11=100000.00,12=50000.00,2=25000.00"));
    EXPECT_EQ(model->amount(QStringLiteral("jml_pot_ass_motor")), Amount::fromText(u"150000"));

    model->bt_saveClick();
    ASSERT_EQ(model->Tag, 2) << answers->messageTexts().join(QStringLiteral(" | ")).toStdString();
    const QString account = model->text(QStringLiteral("no_rekening"));
    EXPECT_EQ(value(S("SELECT GROUP_CONCAT(CONCAT(ndk_id, '=', jumlah) ORDER BY ndk_trans_id) FROM %1.kre_ndk_trans "
                      "WHERE no_rekening=") + QuotedStr(account)),
              QStringLiteral("11=100000.00,12=50000.00,2=25000.00"));
    EXPECT_EQ(value(S("SELECT potongan1 + potongan2 FROM %1.kredit WHERE no_rekening=") + QuotedStr(account)),
              value(S("SELECT SUM(jumlah) FROM %1.kre_ndk_trans WHERE no_rekening=") + QuotedStr(account)));
}

TEST_F(LoanEntryNotes, AViewOnlyLoanShowsTheNoteButCannotConfirmIt)
{
    model = newLoan();
    fill(*model);
    workingNote();
    model->MakeViewOnly();
    bool enabled = true;
    inGrid([&](Tfr_TransNDK& g) { enabled = g.bt_save->isEnabled(); }, false);
    EXPECT_FALSE(enabled);
    EXPECT_EQ(model->KreNdkChanged, 0);
}

TEST_F(LoanEntryNotes, PariPassuLinksRefuseDuplicatesUnverifiedAndTheLoanItself)
{
    disbursedLoan("PP1", "LN3", "1", "5000000");
    disbursedLoan("PP2", "LN3", "1", "3000000");
    model = newLoan();
    fill(*model);
    const QString account = model->text(QStringLiteral("no_rekening"));
    auto linked = [&] {
        QStringList ids;
        zdb::SqlQuery& q = model->MyQKreParipasu;
        for (q.first(); !q.eof(); q.next())
            ids << q.text(QStringLiteral("no_rek_paripasu")) + u'@' + q.text(QStringLiteral("tgl_pengikatan"));
        return ids;
    };
    model->pariPassuPicked(QStringLiteral("PP1"), QStringLiteral("1"));
    EXPECT_EQ(linked(), QStringList{"PP1@2026-03-10"})  // the business date, not the server's
        << model->MyQKreParipasu.errorText().toStdString();
    EXPECT_EQ(model->KreParipasuChanged, 1);
    struct Refusal {
        const char* account;
        const char* verifikasi;
        const char* message;
    };
    for (const Refusal& r : {Refusal{"PP1", "1", "Maaf, no rekening tersebut sudah ada...!"},
                             Refusal{"PP2", "0", "No Rekening tersebut tidak ada atau belum diverifikasi"},
                             Refusal{nullptr, "1", "Maaf, rekening tidak dapat di paripasu dengan rekening itu sendiri...!"}}) {
        answers->clear();
        model->pariPassuPicked(r.account ? QString::fromLatin1(r.account) : account, QString::fromLatin1(r.verifikasi));
        EXPECT_EQ(answers->messageTexts(), QStringList{QString::fromLatin1(r.message)});
    }
    EXPECT_EQ(linked().size(), 1);
    model->pariPassuPicked(QStringLiteral("PP2"), QStringLiteral("1"));

    // Removed, a loan can be linked again.
    model->MyQKreParipasu.first();
    answers->nextQuestion(true);  // "Yakin menghapus data ini...?"
    model->bt_hapusClick();
    EXPECT_EQ(linked().size(), 1);
    model->pariPassuPicked(QStringLiteral("PP1"), QStringLiteral("1"));
    EXPECT_EQ(linked().size(), 2);

    model->bt_saveClick();
    ASSERT_EQ(model->Tag, 2) << answers->messageTexts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(value(S("SELECT GROUP_CONCAT(no_rek_paripasu ORDER BY no_rek_paripasu) FROM %1.kre_paripasu WHERE no_rekening=")
                    + QuotedStr(account)),
              QStringLiteral("PP1,PP2"));

    // A change that removed every link deletes the stored ones and inserts
    // none; a working row naming the loan itself is never stored.
    model->MyQKreParipasu.first();
    answers->nextQuestion(true);
    model->bt_hapusClick();
    model->MyQKreParipasu.first();
    answers->nextQuestion(true);
    model->bt_hapusClick();
    answers->clear();
    model->bt_hapusClick();
    EXPECT_EQ(answers->messageTexts(), QStringList{"Maaf, tidak ada data...!"});
    exec(QStringLiteral("INSERT INTO %1 (no_rekening, no_rek_paripasu) VALUES (%2, %2)").arg(model->KreTempTable, QuotedStr(account)));
    loan::BrowserRow row;
    row.no_rekening = account;
    for (const QString& statement : model->ChangeStatements(row))
        if (statement.contains(QStringLiteral("kre_paripasu")))
            exec(statement);
    EXPECT_EQ(count(S("SELECT COUNT(*) FROM %1.kre_paripasu WHERE no_rekening=") + QuotedStr(account)), 0);
}

// Goal: group 4 decides whether the partner is required, a code missing
// from its table is refused with the field's own name, a stale description
// is replaced at the exit, and the save stores the code part.
TEST_F(LoanEntryNotes, GroupFieldsAreCheckedAndGroupFourDecidesThePartner)
{
    exec(S("REPLACE INTO %1.kre_kode_group1 (kode_group1, deskripsi_group1) VALUES ('G1', 'WILAYAH BARAT')"));
    exec(S("REPLACE INTO %1.kre_kode_group4 (kode_group4, deskripsi_group4) VALUES ('26', 'EVENT'), ('02', 'UMUM')"));
    setParam("NAMA_KRE_KODE_GROUP1", "Wilayah");
    model = newLoan();
    fill(*model);
    model->groupPicked(QStringLiteral("nm_group4"), QStringLiteral("26"), QStringLiteral("EVENT"));
    EXPECT_TRUE(model->field(QStringLiteral("bt_group5")).enabled);
    EXPECT_EQ(model->field(QStringLiteral("nm_group5")).tag, 1);
    model->setText(QStringLiteral("nm_group5"), QStringLiteral("001.000001 - MITRA"));
    model->groupPicked(QStringLiteral("nm_group4"), QStringLiteral("02"), QStringLiteral("UMUM"));
    EXPECT_FALSE(model->field(QStringLiteral("bt_group5")).enabled);
    EXPECT_EQ(model->field(QStringLiteral("nm_group5")).tag, 0);
    EXPECT_EQ(model->text(QStringLiteral("nm_group5")), QString());

    answers->clear();
    model->setText(QStringLiteral("nm_group1"), QStringLiteral("G9 - TIDAK ADA"));
    EXPECT_FALSE(model->GroupFieldExit(QStringLiteral("nm_group1")));
    EXPECT_EQ(answers->messageTexts(), QStringList{"Wilayah tersebut tidak ada"});
    model->setText(QStringLiteral("nm_group1"), QStringLiteral("G1 - NAMA LAMA"));
    EXPECT_TRUE(model->GroupFieldExit(QStringLiteral("nm_group1")));
    EXPECT_EQ(model->text(QStringLiteral("nm_group1")), QStringLiteral("G1 - WILAYAH BARAT"));
    model->memoPicked(QStringLiteral("MEMO-7"));
    EXPECT_EQ(model->text(QStringLiteral("application_id")), QStringLiteral("MEMO-7"));
}

}  // namespace loannotes
