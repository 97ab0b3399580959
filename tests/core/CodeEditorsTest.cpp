// Goal: the code-table editor adds codes with the proposed number, changes
// descriptions by the old code, refuses what it must, and as a picker hands
// back the chosen code; its family members (office lists with fixed rows,
// the employee list, the multi-select list) list and return what their
// callers rely on. Text typed into names and searches is stored and found
// exactly, quotes and all. Method: code tables on the private server; each
// form is opened as its menu item or calling screen opens it, driven
// headless, its messages answered from a script.
#include "core/pickers/TemplateMasterData.h"
#include "core/pickers/TemplateMasterData3.h"
#include "core/pickers/TemplateMasterData4.h"
#include "core/pickers/TemplateMasterData5.h"
#include "core/pickers/TemplateMasterData6.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "tests/support/Answers.h"
#include "tests/support/TestDb.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

QString table(const char* name) { return DbName + QStringLiteral(".") + QString::fromLatin1(name); }

// What an opener sets after creating the editor (or one of its office lists).
void setPick(const QString& pickTable, const char* key, const char* name, const char* caption,
             const char* active = "flg_aktif")
{
    PickTable = pickTable;
    PickKeyField = QString::fromLatin1(key);
    PickNameField = QString::fromLatin1(name);
    PickCaption = QString::fromLatin1(caption);
    PickActiveField = QString::fromLatin1(active);
}

class CodeEditors : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto& db = ztest::testDb();
        db.exec(QStringLiteral("DELETE FROM %1.kre_kode_group6").arg(DbName));
        db.exec(QStringLiteral(
            "INSERT INTO %1.`user` (`user`, user_id, nama, nik, kd_cabang, flg_block, tgl_expired) VALUES "
            "('ani', '50', 'ANI LESTARI', 'K001', '001', 'N', '2099-01-01'), "
            "('budi', '51', 'BUDI EXPIRED', 'K002', '001', 'N', '2000-01-01'), "
            "('cici', '52', 'CICI BLOCKED', 'K003', '001', 'Y', '2099-01-01'), "
            "('dodi', '53', 'DODI NO NIK', '', '001', 'N', '2099-01-01')").arg(DbName));
        db.exec(QStringLiteral("INSERT INTO %1.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES "
                               "('002', '001', 'KANTOR KAS PASAR'), ('003', '003', 'CABANG UTARA')").arg(DbName));
    }
    void SetUp() override
    {
        MasterDataWithHeadOffice = false;
        MasterDataWithConsolidation = false;
    }

    static void fill(const char* tableName, const QString& values)
    {
        ztest::testDb().exec(QStringLiteral("DELETE FROM %1").arg(table(tableName)));
        if (!values.isEmpty())
            ztest::testDb().exec(QStringLiteral("INSERT INTO %1 VALUES %2").arg(table(tableName), values));
    }

    // The menu's editor of Kre Kode Group 6.
    static std::unique_ptr<Tfr_TemplateMasterData> openEditor()
    {
        auto f = std::make_unique<Tfr_TemplateMasterData>();
        f->setWindowTitle(QStringLiteral("Data Master Kre Kode Group 6"));
        f->bt_pilih->hide();
        setPick(table("kre_kode_group6"), "kode_group6", "deskripsi_group6", "Nama Kre Kode Group 6");
        f->setTag(0);
        f->show();
        return f;
    }

    // An entry screen's picker of the same table.
    static std::unique_ptr<Tfr_TemplateMasterData> openPicker()
    {
        auto f = std::make_unique<Tfr_TemplateMasterData>();
        f->bt_tambah->hide();
        f->bt_edit->hide();
        f->bt_pilih->show();
        setPick(table("kre_kode_group6"), "kode_group6", "deskripsi_group6", "Nama Kre Kode Group 6");
        f->setTag(0);
        return f;
    }

    static QStringList codes(Tfr_TemplateMasterData& f)
    {
        QStringList out;
        for (int r = 0; r < f.MyQMasterData.rowCount(); ++r)
            out << f.MyQMasterData.value(r, f.MyQMasterData.fieldIndex("kode")).toString();
        return out;
    }

    static QString value(const QString& sql) { return ztest::testDb().value(sql); }

    ztest::ScriptedAnswers answers;
};

TEST_F(CodeEditors, AddingProposesTheNextCodeAtTheTablesWidth)
{
    struct Case { const char* name; const char* rows; const char* width; const char* proposed; };
    const Case cases[] = {
        {"empty table", "", nullptr, "001"},
        {"width setting 5", "", "5", "00001"},
        {"codes that are no numbers count as 0", "('A01', 'HURUF', 1)", nullptr, "001"},
        {"highest code plus one", "('007', 'TUJUH', 1), ('012', 'DUA BELAS', 0)", nullptr, "013"},
        {"a longer number is not cut", "('999', 'TERAKHIR', 1)", nullptr, "1000"},
    };
    for (const auto& c : cases) {
        fill("kre_kode_group6", QString::fromLatin1(c.rows));
        ztest::testDb().exec(QStringLiteral("DELETE FROM %1.parameter WHERE id = %2").arg(DbName, QuotedStr(table("kre_kode_group6").toUpper())));
        if (c.width)
            ztest::testDb().exec(QStringLiteral("INSERT INTO %1.parameter (id, `value`) VALUES (%2, '%3')")
                                     .arg(DbName, QuotedStr(table("kre_kode_group6").toUpper()), QString::fromLatin1(c.width)));
        auto f = openEditor();
        QTest::mouseClick(f->bt_tambah, Qt::LeftButton);
        EXPECT_EQ(f->txt_kode->text(), c.proposed) << c.name;
        EXPECT_TRUE(f->panel_edit->isVisible()) << c.name;
        EXPECT_FALSE(f->DbGrid1->isEnabled()) << c.name;
        EXPECT_EQ(PickMode, "1");
        EXPECT_EQ(f->Tag(), 1) << c.name;  // the proposal counts as a change
        answers.nextQuestion(true);
        QTest::mouseClick(f->bt_close, Qt::LeftButton);
    }
    // A missing width setting is created with its default on first use.
    EXPECT_EQ(value(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id = %2")
                        .arg(DbName, QuotedStr(table("kre_kode_group6").toUpper()))), "3");
}

TEST_F(CodeEditors, ACodeIsAddedEditedAndPicked)
{
    fill("kre_kode_group6", "('001', 'PERTANIAN', 1)");
    auto f = openEditor();

    // Add: the name as typed, in capitals; quotes, backslash and non-ASCII included.
    const QString name = QStringLiteral("O'REILLY \\ ÑANDÚ");
    QTest::mouseClick(f->bt_tambah, Qt::LeftButton);
    EXPECT_EQ(f->txt_kode->text(), "002");
    f->txt_nama->setFocus();
    QTest::keyClicks(f->txt_nama, QStringLiteral("o'reilly \\ "));
    f->txt_nama->insert(QStringLiteral("ñandú"));  // beyond what the test keyboard types
    EXPECT_EQ(f->txt_nama->text(), name);
    QTest::mouseClick(f->bt_save, Qt::LeftButton);
    EXPECT_TRUE(answers.anyMessageContains("Data telah tersimpan 1 record..."));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(deskripsi_group6, '|', flg_aktif) FROM %1 WHERE kode_group6 = '002'")
                        .arg(table("kre_kode_group6"))), name + "|1");
    EXPECT_FALSE(f->panel_edit->isVisible());
    EXPECT_TRUE(f->DbGrid1->isEnabled());
    EXPECT_EQ(f->Tag(), 0);
    EXPECT_EQ(codes(*f), (QStringList{"001", "002"}));

    // Change: by the old code; switching it off.
    f->DbGrid1->setCurrentRow(1);
    QTest::mouseClick(f->bt_edit, Qt::LeftButton);
    EXPECT_EQ(f->txt_kode->text(), "002");
    EXPECT_EQ(f->txt_nama->text(), name);
    EXPECT_TRUE(f->chk_aktif->isChecked());
    EXPECT_EQ(PickMode, "2");
    f->txt_nama->setText(QStringLiteral("PERIKANAN"));
    f->chk_aktif->setChecked(false);
    QTest::mouseClick(f->bt_save, Qt::LeftButton);
    EXPECT_TRUE(answers.anyMessageContains("Data telah terupdate 1 record..."));
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(deskripsi_group6, '|', flg_aktif) FROM %1 WHERE kode_group6 = '002'")
                        .arg(table("kre_kode_group6"))), "PERIKANAN|0");
    // Switched off: no longer listed while "Flag Aktif" is ticked.
    EXPECT_EQ(codes(*f), QStringList{"001"});
    f->chk_filter_aktif->setChecked(false);
    EXPECT_EQ(codes(*f), (QStringList{"001", "002"}));

    // Saving without a change: the database reports no changed row.
    answers.clear();
    f->DbGrid1->setCurrentRow(0);
    QTest::mouseClick(f->bt_edit, Qt::LeftButton);
    EXPECT_EQ(f->Tag(), 0);
    QTest::mouseClick(f->bt_save, Qt::LeftButton);
    EXPECT_TRUE(answers.anyMessageContains("Maaf, Data Gagal terupdate, kemungkinan karena tidak ada perubahan data...!"));
    EXPECT_FALSE(f->panel_edit->isVisible());
    f.reset();

    // Pick: the search finds the text anywhere in code or name; Pilih hands back the row.
    ztest::testDb().exec(QStringLiteral("UPDATE %1 SET flg_aktif = 1").arg(table("kre_kode_group6")));
    auto p = openPicker();
    answers.nextModal([](QDialog& d) {
        auto& f = static_cast<Tfr_TemplateMasterData&>(d);
        d.show();
        QTest::keyClicks(f.txt_search, QStringLiteral("kan"));
        EXPECT_EQ(codes(f), QStringList{"002"});
        EXPECT_TRUE(f.bt_search->isDefault());
        QTest::mouseClick(f.bt_pilih, Qt::LeftButton);
        return d.result();
    });
    ExecModal(*p);
    ASSERT_EQ(p->Tag(), 2);
    EXPECT_EQ(p->MyQMasterData.text("kode"), "002");
    EXPECT_EQ(p->MyQMasterData.text("nama"), "PERIKANAN");
}

TEST_F(CodeEditors, RefusalsKeepTheEditOpen)
{
    fill("kre_kode_group6", "('001', 'PERTANIAN', 1)");
    auto f = openEditor();

    // Empty name.
    QTest::mouseClick(f->bt_tambah, Qt::LeftButton);
    f->txt_nama->setText(QStringLiteral("   "));
    QTest::mouseClick(f->bt_save, Qt::LeftButton);
    EXPECT_TRUE(answers.anyMessageContains("Maaf, Nama Kre Kode Group 6 tidak boleh kosong !!"));
    EXPECT_TRUE(f->panel_edit->isVisible());

    // A code that exists: the server refuses, the typed values stay.
    f->txt_kode->setText(QStringLiteral("001"));
    f->txt_nama->setText(QStringLiteral("DOBEL"));
    answers.clear();
    QTest::mouseClick(f->bt_save, Qt::LeftButton);
    ASSERT_EQ(answers.messages().size(), 1u);
    EXPECT_TRUE(answers.messages()[0].text.contains("Duplicate")) << answers.messages()[0].text.toStdString();
    EXPECT_TRUE(f->panel_edit->isVisible());
    EXPECT_EQ(f->txt_nama->text(), "DOBEL");
    EXPECT_EQ(value(QStringLiteral("SELECT deskripsi_group6 FROM %1 WHERE kode_group6 = '001'").arg(table("kre_kode_group6"))),
              "PERTANIAN");

    // Cancel with changes asks (No keeps the panel), Yes closes it.
    answers.clear();
    QTest::mouseClick(f->bt_close, Qt::LeftButton);
    EXPECT_EQ(answers.questionsAsked(), 1);
    EXPECT_TRUE(answers.anyMessageContains("Batalkan pengisian atau perubahan data ?"));
    EXPECT_TRUE(f->panel_edit->isVisible());
    answers.nextQuestion(true);
    QTest::mouseClick(f->bt_close, Qt::LeftButton);
    EXPECT_FALSE(f->panel_edit->isVisible());

    // Edit then Cancel without typing does not ask.
    answers.clear();
    QTest::mouseClick(f->bt_edit, Qt::LeftButton);
    QTest::mouseClick(f->bt_close, Qt::LeftButton);
    EXPECT_EQ(answers.questionsAsked(), 0);
    EXPECT_FALSE(f->panel_edit->isVisible());

    // Leaving with unsaved typing asks; No keeps the form open.
    QTest::mouseClick(f->bt_edit, Qt::LeftButton);
    f->txt_nama->setText(QStringLiteral("X"));
    QTest::keyClick(f.get(), Qt::Key_Escape);
    EXPECT_TRUE(answers.anyMessageContains("Keluar dan batalkan perubahan data ?"));
    EXPECT_TRUE(f->isVisible());

    // Edit and Pilih on an empty list.
    fill("kre_kode_group6", "");
    auto g = openEditor();
    answers.clear();
    QTest::mouseClick(g->bt_edit, Qt::LeftButton);
    EXPECT_TRUE(answers.anyMessageContains("Maaf, Tdak ada data...!"));
    g->bt_pilih->show();
    QTest::mouseClick(g->bt_pilih, Qt::LeftButton);
    EXPECT_TRUE(answers.anyMessageContains("Maaf, tidak ada data...!"));
    EXPECT_NE(g->Tag(), 2);
}

TEST_F(CodeEditors, TheCallersConditionAndFlagColumnHold)
{
    // PickWhere stays whether or not "Flag Aktif" is ticked.
    fill("kre_kode_group6", "('001', 'SATU', 1), ('002', 'DUA', 0), ('003', 'TIGA', 1), ('004', 'EMPAT', 0)");
    auto f = openPicker();
    PickWhere = QStringLiteral(" AND kode_group6 <> '003'");
    f->show();
    EXPECT_EQ(codes(*f), QStringList{"001"});
    f->chk_filter_aktif->setChecked(false);
    EXPECT_EQ(codes(*f), (QStringList{"001", "002", "004"}));
    f.reset();
    PickWhere.clear();

    // A table whose flag column is flag_aktif.
    fill("kre_kode_type_kolek", "('1', 'HARIAN', 1), ('2', 'MINGGUAN', 0)");
    auto g = std::make_unique<Tfr_TemplateMasterData>();
    setPick(table("kre_kode_type_kolek"), "KODE_TYPE_KOLEK", "DESKRIPSI_TYPE_KOLEK", "Type Angsuran", "flag_aktif");
    g->show();
    EXPECT_TRUE(answers.messages().empty());
    EXPECT_EQ(codes(*g), QStringList{"1"});

    // The address pickers set the whole condition themselves.
    fill("app_kabupaten", "('3201', '32', 'BOGOR', 1, '0102'), ('3202', '32', 'SUKABUMI', 1, '0103'), ('3301', '33', 'CILACAP', 1, '0901')");
    auto h = std::make_unique<Tfr_TemplateMasterData>();
    setPick(table("app_kabupaten"), "id_kabupaten", "nama_kabupaten", "Kabupaten", "flag_aktif");
    h->MyQMasterData.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE flag_aktif=1 AND id_provinsi=") + QuotedStr("32"));
    h->FormActivate();
    EXPECT_EQ(codes(*h), (QStringList{"3201", "3202"}));
}

TEST_F(CodeEditors, OfficePickersPutTheirFixedRowsFirst)
{
    // Head office and consolidation in front, whatever the sort.
    MasterDataWithHeadOffice = true;
    auto f = std::make_unique<Tfr_TemplateMasterData>();
    f->setWindowTitle(QStringLiteral("Data Master Kode Kantor"));
    f->bt_tambah->hide();
    f->bt_edit->hide();
    f->bt_pilih->show();
    setPick(table("app_kode_kantor"), "kode_kantor", "nama_kantor", "Nama Kantor");
    answers.nextModal([](QDialog& d) {
        auto& f = static_cast<Tfr_TemplateMasterData&>(d);
        d.show();
        EXPECT_EQ(codes(f), (QStringList{"*", "HO", "001", "002", "003"}));
        EXPECT_EQ(f.MyQMasterData.value(1, 1).toString(), "Kantor Pusat");
        f.DbGrid1->clickTitle(0);  // descending
        EXPECT_EQ(codes(f), (QStringList{"*", "HO", "003", "002", "001"}));
        f.DbGrid1->setCurrentRow(0);
        QTest::mouseClick(f.bt_pilih, Qt::LeftButton);
        return d.result();
    });
    ExecModal(*f);
    ASSERT_EQ(f->Tag(), 2);
    EXPECT_EQ(f->MyQMasterData.text("kode"), "*");
    f.reset();
    MasterDataWithHeadOffice = false;

    // Variant 3: "*" first, the search narrows the offices only.
    auto g = std::make_unique<Tfr_TemplateMasterData3>();
    setPick(table("app_kode_kantor"), "kode_kantor", "nama_kantor", "Nama Kantor");
    g->show();
    EXPECT_EQ(codes(*g), (QStringList{"*", "001", "002", "003"}));
    QTest::keyClicks(g->txt_search, QStringLiteral("pasar"));
    EXPECT_EQ(codes(*g), (QStringList{"*", "002"}));
    QTest::keyClick(g.get(), Qt::Key_Escape);  // no form keys: Esc does nothing
    EXPECT_TRUE(g->isVisible());
    g.reset();

    // Variant 4: one fixed row the caller gives as SQL literals; the office
    // units follow the offices for the cost-centre caption.
    ztest::testDb().exec(QStringLiteral("REPLACE INTO %1.app_kode_unit VALUES ('U1', 'UNIT KREDIT', 1)").arg(DbName));
    auto h = std::make_unique<Tfr_TemplateMasterData4>();
    h->setWindowTitle(QStringLiteral("Data Master Cost Center"));
    Pick4Caption = QStringLiteral("Keterangan");
    Pick4NameField = QStringLiteral("nama_kantor");
    Pick4AllKey = QStringLiteral("'*'");
    Pick4AllName = QStringLiteral("'Semua'");
    h->show();
    EXPECT_EQ(codes(*h), (QStringList{"*", "001", "002", "003", "U1"}));
    EXPECT_EQ(h->MyQMasterData.value(0, 1).toString(), "Semua");
    QTest::keyClicks(h->txt_search, QStringLiteral("utara"));
    EXPECT_EQ(codes(*h), (QStringList{"*", "003", "U1"}));
}

TEST_F(CodeEditors, OfficersAreLoadedFromTheEmployeeList)
{
    fill("kre_kode_so", "");
    auto f = std::make_unique<Tfr_TemplateMasterData>();
    f->bt_pilih->hide();
    setPick(table("kre_kode_so"), "nik", "nama_so", "Nama Sales Officer");
    f->show();
    QTest::mouseClick(f->bt_tambah, Qt::LeftButton);
    EXPECT_EQ(f->txt_kode->text(), "");  // never proposed
    EXPECT_TRUE(f->bt_load->isVisible());

    // The employee list: staff number set, not expired, not blocked; a
    // search stays inside that condition.
    answers.nextModal([](QDialog& d) {
        auto& p = static_cast<Tfr_TemplateMasterData5&>(d);
        d.show();
        EXPECT_EQ(p.windowTitle(), "Data Master Daftar Karyawan");
        EXPECT_EQ(p.DbGrid1->queryModel()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "NIK");
        EXPECT_EQ(codes(p), (QStringList{"K001"}));
        QTest::keyClicks(p.txt_search, QStringLiteral("K00"));
        EXPECT_EQ(codes(p), (QStringList{"K001"}));
        QTest::mouseClick(p.bt_pilih, Qt::LeftButton);
        return d.result();
    });
    QTest::mouseClick(f->bt_load, Qt::LeftButton);
    EXPECT_EQ(f->txt_kode->text(), "K001");
    EXPECT_EQ(f->txt_nama->text(), "ANI LESTARI");
    QTest::mouseClick(f->bt_save, Qt::LeftButton);
    EXPECT_EQ(value(QStringLiteral("SELECT nama_so FROM %1 WHERE nik = 'K001'").arg(table("kre_kode_so"))), "ANI LESTARI");
}

TEST_F(CodeEditors, ACodeListsOwnConditionStaysWholeUnderASearch)
{
    auto f = std::make_unique<Tfr_TemplateMasterData5>();
    Pick5Table = table("app_kode_kantor");
    Pick5KeyField = QStringLiteral("kode_kantor");
    Pick5NameField = QStringLiteral("nama_kantor");
    Pick5Caption = QStringLiteral("Nama Kantor");
    Pick5Where = QStringLiteral("WHERE kode_cabang = '001' OR kode_kantor = '001'");
    f->show();
    EXPECT_EQ(codes(*f), (QStringList{"001", "002"}));
    QTest::keyClicks(f->txt_search, QStringLiteral("UTARA"));  // office 003 is outside
    EXPECT_TRUE(codes(*f).isEmpty());
    f->txt_search->setText(QStringLiteral("KAS"));
    EXPECT_EQ(codes(*f), QStringList{"002"});
}

TEST_F(CodeEditors, TheMultiSelectListHandsBackQuotedCodes)
{
    fill("dep_kode_group2", "('A', 'SATU', 1), ('B''X', 'DUA', 1), ('C', 'TIGA', 0)");
    auto f = std::make_unique<Tfr_TemplateMasterData6>();
    Pick6Table = table("dep_kode_group2");
    Pick6KeyField = QStringLiteral("kode_group2");
    Pick6NameField = QStringLiteral("deskripsi_group2");
    Pick6ActiveField = QStringLiteral("flg_aktif");
    Pick6Caption = QStringLiteral("Nama Group 2");
    f->show();
    EXPECT_EQ(codes(*f), (QStringList{"*", "C", "B'X", "A"}));  // code descending, "*" first

    QTest::mouseClick(f->bt_pilih, Qt::LeftButton);
    EXPECT_TRUE(answers.anyMessageContains("Maaf, Silahkan pilih data...!"));
    EXPECT_NE(f->Tag(), 2);

    auto* m = f->DbGrid1->queryModel();
    m->setData(m->index(3, 0), Qt::Checked, Qt::CheckStateRole);
    m->setData(m->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    QTest::mouseClick(f->bt_pilih, Qt::LeftButton);
    ASSERT_EQ(f->Tag(), 2);
    EXPECT_EQ(PickedKeys, QuotedStr("B'X") + "," + QuotedStr("A"));
    // The list is ready for an IN filter.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE kode_group2 IN (%2)").arg(table("dep_kode_group2"), PickedKeys)),
              "2");
}

}  // namespace
