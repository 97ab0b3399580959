// Goal: the SLIK tables refuse a second row under a key they keep unique,
// every code table is there with the columns the picker reads, the code
// picker lists, positions and refuses as its callers rely on (a typed "%"
// or "_" is no wildcard), and a code field checks a typed code when it is
// left.
// Method: rows written straight into the test schema; the picker and a
// small screen with one code field driven headless, answers scripted.
#include "core/DataModule.h"
#include "core/FormTemplate.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/SlikCodePicker.h"
#include "tests/support/Answers.h"
#include "tests/regulatory/RegulatoryTestSupport.h"
#include "tests/support/TestDb.h"

#include <QHBoxLayout>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using regtest::exec;
using regtest::value;


// The codes of the list as shown, in order.
QStringList shownCodes(Tfr_MasterReferensiLapSLIK2016& p)
{
    QStringList codes;
    for (int r = 0; r < p.MyQMasterReferensi.rowCount(); ++r)
        codes << p.MyQMasterReferensi.value(r, p.MyQMasterReferensi.fieldIndex(QStringLiteral("kode"))).toString();
    return codes;
}

class SlikCodes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ztest::testDb();
        exec(QStringLiteral("DELETE FROM $DB.slik_ref_kode_cara_restrukturisasi"));
        exec(
            QStringLiteral("INSERT INTO $DB.slik_ref_kode_cara_restrukturisasi (nomor, kode, nama, flg_aktif) VALUES "
                           "(1, '01', 'PENURUNAN SUKU BUNGA', 1), (2, '02', 'PERPANJANGAN JANGKA WAKTU', 1), "
                           "(3, '03', 'PENGURANGAN TUNGGAKAN POKOK', 1), (4, '04', 'PERPANJANGAN LAMA (TIDAK DIPAKAI)', 0), "
                           "(5, 'AB', 'KODE AB', 1), (6, '50', 'DISKON 100%', 1), (7, '99', 'LAINNYA', 1)"));
    }
    ztest::ScriptedAnswers answers;
};

TEST_F(SlikCodes, SegmentTablesRefuseASecondRowUnderTheirKey)
{
    struct Case {
        const char* table;
        const char* columns;
        const char* row;
    };
    const Case cases[] = {
        {"slik_kredit", "no_rekening, cif", "'001.200001', '001.N01'"},
        {"slik_agunan", "kode_register_agunan, no_rekening, cif", "'AG-1', '001.200001', '001.N01'"},
        {"slik_debitur_individu", "cif, nama", "'001.N01', 'ANI'"},
        {"slik_debitur_badan_usaha", "cif, nama_badan_usaha", "'001.N09', 'PT MAJU'"},
        {"slik_penjamin", "no_identitas_penjamin, no_rekening, cif", "'3201', '001.200001', '001.N01'"},
        {"nasabah_laporan_keuangan", "nasabah_id, posisi_laporan_keuangan_tahunan", "'001.N09', '202312'"},
        {"slik_ref_dati", "kode, nama", "'9999', 'KOTA UJI'"},
    };
    zdb::SqlConnection& c = dm_qln1->MyCon2;
    for (const Case& k : cases) {
        const QString table = QString::fromLatin1(k.table);
        exec(QStringLiteral("DELETE FROM $DB.%1").arg(table));
        const QString insert = QStringLiteral("INSERT INTO %1.%2 (%3) VALUES (%4)")
                                   .arg(DbName, table, QString::fromLatin1(k.columns), QString::fromLatin1(k.row));
        EXPECT_TRUE(c.run(insert)) << k.table;
        EXPECT_FALSE(c.run(insert)) << k.table << ": a second row under the same key";
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.%1").arg(table)), QStringLiteral("1")) << k.table;
        exec(QStringLiteral("DELETE FROM $DB.%1").arg(table));
    }
    // Rows that differ in one part of the key are two rows.
    exec(
        QStringLiteral("INSERT INTO $DB.slik_agunan (kode_register_agunan, no_rekening, cif) VALUES ('AG-1', '001.200001', "
                       "'001.N01'), ('AG-1', '001.200002', '001.N01')"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM $DB.slik_agunan")), QStringLiteral("2"));
    exec(QStringLiteral("DELETE FROM $DB.slik_agunan"));
}

TEST_F(SlikCodes, EveryCodeTableHasTheColumnsThePickerReads)
{
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '$DB' AND TABLE_NAME LIKE "
                                   "'slik\\_ref\\_%'")),
              QStringLiteral("27"));
    // The schema stays a constant of the column scan: a correlated look-up
    // would read the columns of every schema on the server once per table.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM (SELECT c.TABLE_NAME FROM information_schema.COLUMNS c WHERE c.TABLE_SCHEMA = "
                                   "'$DB' AND c.TABLE_NAME LIKE 'slik\\_ref\\_%' AND c.COLUMN_NAME IN ('nomor', 'kode', 'nama', "
                                   "'flg_aktif') GROUP BY c.TABLE_NAME HAVING COUNT(*) = 4) x")),
              QStringLiteral("27"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '$DB' "
                                   "AND TABLE_NAME = 'slik_ref_kredit_pemeritah'")),
              QStringLiteral("1"));
}

TEST_F(SlikCodes, ThePickerSearchesPositionsAndRefusesACodeNoLongerInUse)
{
    Tfr_MasterReferensiLapSLIK2016 p;
    p.nm_table->setText(DbName + QStringLiteral(".slik_ref_kode_cara_restrukturisasi"));
    p.FormCreate();
    EXPECT_EQ(shownCodes(p),
              (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("AB"), QStringLiteral("50"),
                           QStringLiteral("99")}));
    // The caller's code: the list is filtered on it and stands on it.
    p.setTag(1);
    p.Edit1->setText(QStringLiteral("02"));
    EXPECT_EQ(p.MyQMasterReferensi.text(QStringLiteral("kode")), QStringLiteral("02"));
    EXPECT_TRUE(p.bt_pilih->isDefault());
    // "a" then "ab": active codes containing the text, and any row whose name holds it.
    p.Edit1->setText(QStringLiteral("a"));
    p.Edit1->setText(QStringLiteral("ab"));
    EXPECT_EQ(shownCodes(p), QStringList{QStringLiteral("AB")});
    // A typed "%" is looked for as written.
    p.Edit1->setText(QStringLiteral("100%"));
    EXPECT_EQ(shownCodes(p), QStringList{QStringLiteral("50")});
    p.Edit1->setText(QStringLiteral("_"));
    EXPECT_EQ(shownCodes(p), QStringList());
    // A name match brings an inactive code into the list; choosing it is refused.
    p.Edit1->setText(QStringLiteral("PERPANJANGAN"));
    ASSERT_EQ(shownCodes(p), (QStringList{QStringLiteral("02"), QStringLiteral("04")}));
    p.DBGrid1->setCurrentRow(1);
    p.bt_pilihClick();
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Kode tersebut tidak masuk dalam kriteria...!")});
    EXPECT_EQ(p.Tag(), 1);
    // Without a criterion any listed code may be chosen.
    p.filter2->clear();
    p.bt_pilihClick();
    EXPECT_EQ(p.Tag(), 2);
}

TEST_F(SlikCodes, AnExtraConditionLimitsTheListAndCloseChoosesNothing)
{
    answers.nextModal([](QDialog& d) {
        auto& p = static_cast<Tfr_MasterReferensiLapSLIK2016&>(d);
        EXPECT_EQ(shownCodes(p), (QStringList{QStringLiteral("01"), QStringLiteral("02")}));
        p.bt_closeClick();
        return d.result();
    });
    EXPECT_FALSE(
        PickSlikCode(nullptr, QStringLiteral("slik_ref_kode_cara_restrukturisasi"), QString(), QStringLiteral("kode IN ('01', '02')")));
    answers.nextModal([](QDialog& d) {
        auto& p = static_cast<Tfr_MasterReferensiLapSLIK2016&>(d);
        EXPECT_EQ(p.MyQMasterReferensi.text(QStringLiteral("kode")), QStringLiteral("99"));
        p.bt_pilihClick();
        return d.result();
    });
    const auto chosen = PickSlikCode(nullptr, QStringLiteral("slik_ref_kode_cara_restrukturisasi"), QStringLiteral("99"));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->kode, QStringLiteral("99"));
    EXPECT_EQ(chosen->nama, QStringLiteral("LAINNYA"));
}

// A screen with one SLIK code field, as the loan and customer screens have them.
class OneCodeField : public Tfr_template {
public:
    OneCodeField()
    {
        code = new QLineEdit(this);
        code->setObjectName(QStringLiteral("slik_kode_cara_restrukturisasi"));
        button = new QToolButton(this);
        name = new QLineEdit(this);
        other = new QLineEdit(this);
        auto* row = new QHBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{code, button, name, other})
            row->addWidget(w);
        field = new SlikCodeField(this, code, button, name, QStringLiteral("slik_ref_kode_cara_restrukturisasi"));
    }
    QLineEdit* code;
    QToolButton* button;
    QLineEdit* name;
    QLineEdit* other;
    SlikCodeField* field;
};

TEST_F(SlikCodes, ACodeFieldChecksATypedCodeWhenItIsLeft)
{
    OneCodeField f;
    f.show();
    EXPECT_TRUE(f.name->isReadOnly());
    EXPECT_EQ(f.name->focusPolicy(), Qt::NoFocus);

    auto leave = [&](const QString& text) {
        f.other->setFocus();
        f.code->setText(text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(f.code, &out);
    };
    leave(QStringLiteral("02"));
    EXPECT_EQ(f.name->text(), QStringLiteral("PERPANJANGAN JANGKA WAKTU"));
    EXPECT_EQ(f.Tag(), 1);

    // An unknown code: warned, the old text kept, the focus back, the form's Tag unchanged.
    f.setTag(0);
    leave(QStringLiteral("77"));
    EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Kode tersebut tidak ada")});
    EXPECT_EQ(f.name->text(), QStringLiteral("PERPANJANGAN JANGKA WAKTU"));
    EXPECT_EQ(f.Tag(), 0);
    EXPECT_EQ(f.focusWidget(), f.code);

    // A code no longer in use is accepted when typed; a blank one keeps the name.
    leave(QStringLiteral("04"));
    EXPECT_EQ(f.name->text(), QStringLiteral("PERPANJANGAN LAMA (TIDAK DIPAKAI)"));
    f.setTag(0);
    leave(QString());
    EXPECT_EQ(f.name->text(), QStringLiteral("PERPANJANGAN LAMA (TIDAK DIPAKAI)"));
    EXPECT_EQ(f.Tag(), 1);

    // The button: the picker on the field's code; a choice fills both.
    f.setTag(0);
    answers.nextModal([](QDialog& d) {
        auto& p = static_cast<Tfr_MasterReferensiLapSLIK2016&>(d);
        p.Edit1->setText(QStringLiteral("SUKU"));
        p.bt_pilihClick();
        return d.result();
    });
    f.button->click();
    EXPECT_EQ(f.code->text(), QStringLiteral("01"));
    EXPECT_EQ(f.name->text(), QStringLiteral("PENURUNAN SUKU BUNGA"));
    EXPECT_EQ(f.Tag(), 1);
}

}  // namespace
