// Goal: the loan entry's collateral page keeps the loan's list of collateral
// records, its five slots and its totals as the loan officer works it: a
// record made for the loan ("Buat") takes the first free slot, a picked one
// ("Tambah") is refused when unverified or listed and asks before a record
// of another loan is shared, slots follow the list's id order after an
// attach or a detach, a sixth record is listed but gets no slot, a
// correction moves the record to the first free slot, and the loan's save
// points every filled slot's custody, SLIK and APOLO rows at it; a record
// that another customer's loan holds in its first slot refuses the save.
// Method: the loan-entry model as the form drives it; the collateral
// dialogs (the collateral area's) stand in as scripted hooks that write or
// choose what a user would.
#include "core/CollateralDialogs.h"
#include "tests/loan/LoanMasterFixture.h"

using loanmaster::LoanMaster;
using loanmaster::S;

namespace {

class LoanCollateralPage : public LoanMaster {
protected:
    void SetUp() override
    {
        LoanMaster::SetUp();
        for (const char* t : {"slik_agunan", "apolo_f0601_agunan", "sys_nomor_template"})
            exec(QStringLiteral("DELETE FROM %1.%2").arg(DbName, QString::fromLatin1(t)));
        for (const auto& [key, v] : {std::pair{"MODUL_BELUTA", "TIDAK"}, std::pair{"MODUL_ASET_DOKUMEN", "TIDAK"},
                                     std::pair{"KRE_AGUNAN_ID_READ_ONLY", "YA"}})
            setParam(key, v);
        savedHooks_ = CollateralDialogHooks();
        CollateralDialogHooks().nextId = [](const QString& office, const QString&, const QDate&) {
            return office + QStringLiteral(".000001");
        };
    }
    void TearDown() override
    {
        CollateralDialogHooks() = savedHooks_;
        if (model)
            model->DropWorkTables();
        LoanMaster::TearDown();
    }

    // A collateral record stored as the entry dialog stores it.
    void record(const char* id, const char* nilai, const char* verifikasi = "1", const char* rekening = "")
    {
        exec(QStringLiteral("INSERT INTO %1.kre_agunan (agunan_id, kode_kantor, deskripsi_ringkas, verifikasi, "
                            "no_rekening_agunan, nilai_taksasi_detail, nilai_njop_detail, nilai_pasar_detail, nilai_apht_detail, "
                            "kend_no_bpkb) VALUES (%2, '001', %3, %4, %5, %6, %6, %6, %6, %2)")
                 .arg(DbName, QuotedStr(QString::fromLatin1(id)), QuotedStr(QStringLiteral("BPKB ") + QString::fromLatin1(id)),
                      QuotedStr(QString::fromLatin1(verifikasi)), QuotedStr(QString::fromLatin1(rekening)),
                      QString::fromLatin1(nilai)));
    }
    // The picker's next choice.
    void nextPick(const char* id, const char* verifikasi = "1")
    {
        const CollateralPick p{QString::fromLatin1(id), QStringLiteral("001"), QString::fromLatin1(verifikasi)};
        CollateralDialogHooks().pick = [p](QWidget*, const QString& where2, const QString&) -> std::optional<CollateralPick> {
            EXPECT_EQ(where2, QStringLiteral(" AND kode_kantor ='001'"));
            return p;
        };
    }
    QStringList slotIds() const
    {
        return {model->KreAgunanId1, model->KreAgunanId2, model->KreAgunanId3, model->KreAgunanId4, model->KreAgunanId5};
    }
    QStringList listed() const
    {
        QStringList ids;
        const int col = model->MyQDaftarAgunan.fieldIndex(QStringLiteral("agunan_id"));
        for (int r = 0; r < model->MyQDaftarAgunan.rowCount(); ++r)
            ids << model->MyQDaftarAgunan.value(r, col).toString();
        return ids;
    }
    void standOn(const QString& id)
    {
        zdb::SqlQuery& q = model->MyQDaftarAgunan;
        for (q.first(); !q.eof(); q.next())
            if (q.text(QStringLiteral("agunan_id")) == id)
                return;
        ADD_FAILURE() << "not listed " << id.toStdString();
    }

    std::unique_ptr<loan::LoanEntry> model;
    CollateralDialogs savedHooks_;
};

}  // namespace

TEST_F(LoanCollateralPage, BuatFollowsTheModulesThatKeepCollateral)
{
    model = newLoan();
    int entries = 0, registers = 0;
    CollateralDialogHooks().entry = [&](QWidget*, const CollateralEntryRequest&) {
        ++entries;
        return CollateralEntryResult{};
    };
    CollateralDialogHooks().custodyRegister = [&](QWidget*) { ++registers; };
    setParam("MODUL_BELUTA", "YA");
    model->bt_buat_agunanClick(nullptr);
    EXPECT_EQ(answers->messageTexts(), QStringList{QStringLiteral("Menu ini Sudah dipindahkan di Sistem BELUTA")});
    setParam("MODUL_BELUTA", "TIDAK");
    setParam("MODUL_ASET_DOKUMEN", "YA");
    model->bt_buat_agunanClick(nullptr);  // the administrator holds every right
    EXPECT_EQ(registers, 1);
    EXPECT_EQ(entries, 0);
    EXPECT_EQ(listed(), QStringList());
}

TEST_F(LoanCollateralPage, BuatListsTheNewRecordInTheFirstFreeSlot)
{
    model = newLoan();
    fill(*model, "LN1", "12000000", false);
    model->KreAgunanId1 = QStringLiteral("X.1");
    CollateralEntryRequest seen;
    CollateralDialogHooks().entry = [&](QWidget*, const CollateralEntryRequest& r) {
        seen = r;
        record("001.000001", "7500000");
        return CollateralEntryResult{true, QStringLiteral("001"), QStringLiteral("001.000001"), QString()};
    };
    model->bt_buat_agunanClick(nullptr);
    EXPECT_EQ(seen.caption, QStringLiteral("Tambah Data Master Agunan"));
    EXPECT_TRUE(seen.mode == CollateralEntryRequest::Mode::New);
    EXPECT_EQ(seen.agunan_id, QStringLiteral("001.000001"));
    EXPECT_TRUE(seen.idReadOnly);
    EXPECT_EQ(seen.nm_nasabah, QStringLiteral("AGUS SETIAWAN"));
    EXPECT_EQ(seen.no_rekening, model->text(QStringLiteral("no_rekening")));
    EXPECT_EQ(listed(), QStringList{QStringLiteral("001.000001")});
    EXPECT_EQ(slotIds(), (QStringList{QStringLiteral("X.1"), QStringLiteral("001.000001"), {}, {}, {}}));
    EXPECT_EQ(model->amount(QStringLiteral("nilai_taksasi")), Amount::fromText(u"7500000"));
    EXPECT_EQ(model->amount(QStringLiteral("nilai_apht")), Amount::fromText(u"7500000"));
    EXPECT_EQ(model->Tag, 1);
    // The same office and id made again is not listed twice.
    CollateralDialogHooks().entry = [&](QWidget*, const CollateralEntryRequest&) {
        return CollateralEntryResult{true, QStringLiteral("001"), QStringLiteral("001.000001"), QString()};
    };
    model->bt_buat_agunanClick(nullptr);
    EXPECT_EQ(answers->messageTexts().last(), QStringLiteral("Agunan ID tersebut sudah ada dalam daftar...!"));
    EXPECT_EQ(listed().size(), 1);
}

TEST_F(LoanCollateralPage, TambahRefusesUnverifiedAndAsksBeforeSharing)
{
    model = newLoan();
    record("001.000005", "1000000", "0");
    record("001.000002", "2000000", "1", "OTHER");
    exec(S("INSERT INTO %1.kredit (no_rekening, nasabah_id, kode_kantor, agunan_id2) VALUES ('OTHER', 'LN3', '001', "
           "'001.000002')"));
    nextPick("001.000005", "0");
    model->bt_tambah_agunanClick(nullptr);
    EXPECT_EQ(answers->messageTexts().last(), QStringLiteral("Agunan ID tersebut belum di verifikasi...!"));
    nextPick("001.000002");
    answers->nextQuestion(false);
    model->bt_tambah_agunanClick(nullptr);
    EXPECT_EQ(answers->questionsAsked(), 1);
    EXPECT_EQ(listed(), QStringList());
    answers->nextQuestion(true);
    model->bt_tambah_agunanClick(nullptr);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("001.000002")});
    EXPECT_EQ(slotIds().first(), QStringLiteral("001.000002"));
    model->bt_tambah_agunanClick(nullptr);
    EXPECT_EQ(answers->messageTexts().last(), QStringLiteral("Agunan ID tersebut sudah ada...!"));
}

// Slots follow the list's id order after attach and detach; a sixth record
// is listed and counted but reaches no slot.
TEST_F(LoanCollateralPage, SlotsFollowTheListAndASixthRecordGetsNone)
{
    model = newLoan();
    for (const char* id : {"001.000006", "001.000003", "001.000005", "001.000001", "001.000004", "001.000002"}) {
        record(id, "1000000");
        nextPick(id);
        model->bt_tambah_agunanClick(nullptr);
    }
    EXPECT_EQ(slotIds(), (QStringList{QStringLiteral("001.000001"), QStringLiteral("001.000002"), QStringLiteral("001.000003"),
                                    QStringLiteral("001.000004"), QStringLiteral("001.000005")}));
    EXPECT_EQ(model->amount(QStringLiteral("nilai_njop")), Amount::fromText(u"6000000"));
    standOn(QStringLiteral("001.000002"));
    answers->nextQuestion(true);  // "Yakin menghapus data ini dari daftar ?"
    model->bt_hapus_agunanClick();
    EXPECT_EQ(slotIds(), (QStringList{QStringLiteral("001.000001"), QStringLiteral("001.000003"), QStringLiteral("001.000004"),
                                    QStringLiteral("001.000005"), QStringLiteral("001.000006")}));
    EXPECT_EQ(model->amount(QStringLiteral("nilai_njop")), Amount::fromText(u"5000000"));
    // The record itself stays.
    EXPECT_EQ(value(S("SELECT COUNT(*) FROM %1.kre_agunan WHERE agunan_id='001.000002'")), QStringLiteral("1"));
}

TEST_F(LoanCollateralPage, ACorrectedRecordMovesToTheFirstFreeSlot)
{
    model = newLoan();
    for (const char* id : {"001.000001", "001.000002", "001.000003"}) {
        record(id, "1000000");
        nextPick(id);
        model->bt_tambah_agunanClick(nullptr);
    }
    standOn(QStringLiteral("001.000002"));
    CollateralEntryRequest seen;
    CollateralDialogHooks().entry = [&](QWidget*, const CollateralEntryRequest& r) {
        seen = r;
        exec(S("UPDATE %1.kre_agunan SET nilai_taksasi_detail=4000000 WHERE agunan_id='001.000002'"));
        return CollateralEntryResult{true, QStringLiteral("001"), QStringLiteral("001.000002"), QStringLiteral("001.000002")};
    };
    model->bt_koreksi_agunanClick(nullptr);
    EXPECT_TRUE(seen.mode == CollateralEntryRequest::Mode::Correct);
    EXPECT_EQ(seen.agunan_id, QStringLiteral("001.000002"));
    EXPECT_TRUE(seen.saveEnabled);
    EXPECT_EQ(slotIds(), (QStringList{QStringLiteral("001.000001"), QStringLiteral("001.000003"), QStringLiteral("001.000002"), {}, {}}));
    EXPECT_EQ(model->amount(QStringLiteral("nilai_taksasi")), Amount::fromText(u"6000000"));
    // Under the custody module, or on a loan that may only be looked at,
    // the record is shown, never corrected.
    setParam("MODUL_ASET_DOKUMEN", "YA");
    model->bt_koreksi_agunanClick(nullptr);
    EXPECT_TRUE(seen.mode == CollateralEntryRequest::Mode::View);
    EXPECT_EQ(seen.caption, QStringLiteral("View Data Master Agunan"));
    setParam("MODUL_ASET_DOKUMEN", "TIDAK");
    model->MakeViewOnly();
    model->bt_koreksi_agunanClick(nullptr);
    EXPECT_TRUE(seen.mode == CollateralEntryRequest::Mode::View);
    EXPECT_EQ(seen.caption, QString());
}

// Goal: the regulator reports and the custody register find a loan's
// collateral by the account its rows name, so the save names the loan in
// the rows of every filled slot (three here), and leaves a record the loan
// does not hold alone. A record held in the first slot of another customer's
// loan refuses the save, even after the user agreed to share it; the same
// customer's loans may share.
TEST_F(LoanCollateralPage, TheSavePointsEveryFilledSlotAtTheLoan)
{
    const QStringList ids{QStringLiteral("001.000001"), QStringLiteral("001.000002"), QStringLiteral("001.000003"),
                          QStringLiteral("001.000009")};
    // Documents in custody bring their collateral records with them.
    for (const QString& id : ids) {
        exec(S("INSERT INTO %1.jaminan_dokument (no_reff, jenis, agunan_id, kode_kantor, verifikasi, nomor_bpkb, "
               "nilai_taksasi_detail) VALUES ('001.000009', 'BPKB', ") + QuotedStr(id) + QStringLiteral(", '001', '1', 'B-1', 5000000)"));
        exec(S("INSERT INTO %1.slik_agunan (kode_register_agunan, no_rekening, cif) VALUES (") + QuotedStr(id) + QStringLiteral(", ")
             + QuotedStr(id) + QStringLiteral(", 'LN1')"));
        exec(S("INSERT INTO %1.apolo_f0601_agunan (no_agunan, no_rekening) VALUES (") + QuotedStr(id) + QStringLiteral(", ")
             + QuotedStr(id) + QStringLiteral(")"));
    }
    auto attach = [](loan::LoanEntry& m, const QStringList& which) {
        for (const QString& id : which) {
            const CollateralPick p{id, QStringLiteral("001"), QStringLiteral("1")};
            CollateralDialogHooks().pick = [p](QWidget*, const QString&, const QString&) -> std::optional<CollateralPick> { return p; };
            m.bt_tambah_agunanClick(nullptr);
        }
        m.setText(QStringLiteral("kode_jenis_agunan"), QStringLiteral("1"));
        m.kode_jenis_agunanExit();
        m.setText(QStringLiteral("kode_ikatan_agunan"), QStringLiteral("a"));
        m.kode_ikatan_agunanExit();
    };
    const QString account = saveNewLoan("LN1", [&](loan::LoanEntry& m) { attach(m, ids.mid(0, 3)); });
    ASSERT_FALSE(account.isEmpty());
    EXPECT_EQ(kredit(account, "CONCAT_WS('|', agunan_id1, agunan_id2, agunan_id3, agunan_id4)"),
              QStringLiteral("001.000001|001.000002|001.000003|"));
    EXPECT_EQ(kredit(account, "nilai_taksasi_agunan"), QStringLiteral("15000000.00"));
    const QString stamped = QStringLiteral("001.000001=%1,001.000002=%1,001.000003=%1,001.000009=").arg(account);
    EXPECT_EQ(value(S("SELECT GROUP_CONCAT(CONCAT(agunan_id, '=', IFNULL(no_rekening_agunan, '')) ORDER BY agunan_id) FROM "
                      "%1.jaminan_dokument")),
              stamped);
    EXPECT_EQ(value(S("SELECT GROUP_CONCAT(CONCAT(kode_register_agunan, '=', no_rekening) ORDER BY kode_register_agunan) FROM "
                      "%1.slik_agunan")),
              stamped + QStringLiteral("001.000009"));
    EXPECT_EQ(value(S("SELECT GROUP_CONCAT(CONCAT(no_agunan, '=', no_rekening) ORDER BY no_agunan) FROM %1.apolo_f0601_agunan")),
              stamped + QStringLiteral("001.000009"));

    // The loan passes to another customer: its first record is taken.
    exec(S("UPDATE %1.kredit SET nasabah_id='LN9' WHERE no_rekening=") + QuotedStr(account));
    model = newLoan();
    fill(*model, "LN1");
    answers->clear();
    answers->nextQuestion(true);  // used by another loan: "... Apakah akan di PARIPASU ?"
    answers->nextQuestion(true);  // and in custody for it
    attach(*model, ids.mid(0, 1));
    EXPECT_EQ(answers->questionsAsked(), 2);
    model->bt_saveClick();
    EXPECT_NE(model->Tag, 2);
    EXPECT_EQ(answers->messageTexts().last(), QStringLiteral("Maaf, Agunan ID sudah terdaftar di rekening lain..!"));
    // The same customer's loans never conflict.
    exec(S("UPDATE %1.kredit SET nasabah_id='LN1' WHERE no_rekening=") + QuotedStr(account));
    model->bt_saveClick();
    EXPECT_EQ(model->Tag, 2) << answers->messageTexts().join(QStringLiteral(" | ")).toStdString();
}
