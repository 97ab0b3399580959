// Goal: the negative list keeps refused applicants with all 75 columns,
// numbers them per office (a number another workstation saved meanwhile is
// taken afresh at the insert), lets head office edit and only the creator
// delete after approval, and customer screening finds what it stores.

#include "core/CustomerScreening.h"
#include "core/Messages.h"
#include "loan/origination/EntryNasabahNegatifList.h"
#include "loan/origination/TransaksiNegatifList.h"
#include "loan/rules/NegativeListRules.h"
#include "security/OtorisasiCetak.h"
#include "tests/loan/LoanMoneyFixture.h"
#include "tests/loan/LoanScreenSupport.h"
#include "tests/support/TestDb.h"

#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>

namespace negatif {

using namespace loanmoney;
using loantest::click;
using loan::rules::NegativeField;
using loan::rules::NegativeFieldKind;
using loan::rules::NegativeListFields;

TEST(NegativeListFields, SeventyFiveColumnsInStatementOrder)
{
    const auto& f = NegativeListFields();
    ASSERT_EQ(f.size(), 75);
    QSet<QString> names;
    for (const NegativeField& x : f)
        names.insert(x.column);
    EXPECT_EQ(names.size(), 75);
    struct At {
        int index;
        const char* column;
        const char* hint;
        bool required;
    };
    const At cases[] = {
        {0, "application_id", "No Aplikasi", true},
        {5, "user_id", "Dibuat Oleh", false},
        {6, "ktp_nama_nasabah", "Nama Nasabah KTP", true},
        {7, "ktp_no_id", "No NIK KTP", true},
        {18, "ktp_pasangan_nama_nasabah", "Nama Pasangan KTP", false},  // the spouse may be unknown
        {19, "ktp_pasangan_no_id", "No NIK KTP Pasangan", true},
        {21, "ktp_pasangan_tgl_lahir", "", false},
        {42, "kk_nama_ayah", "Nama Ayah KK", true},
        {44, "kk_pasangan_nama_nasabah", "Nama Pasangan KK", true},
        {45, "kk_pasangan_no_id", "No Identitas Pasangan KK", true},
        {62, "sn_nama_ayah", "Nama Ayah Nasabah Surat Nikah", true},
        {69, "sn_pasangan_nama_ibu", "Nama Ibu Pasangan Surat Nikah", true},
        {70, "jaminan_nama_nasabah", "Nama Pemilik Jaminan", true},
        {74, "jaminan_alamat", "Alamat Pemilik Jaminan", true},
    };
    for (const At& c : cases) {
        EXPECT_EQ(f[c.index].column, QString::fromLatin1(c.column)) << c.index;
        if (*c.hint)
            EXPECT_EQ(f[c.index].hint, QString::fromLatin1(c.hint)) << c.column;
        EXPECT_EQ(f[c.index].required, c.required) << c.column;
    }
    EXPECT_EQ(f[74].kind, NegativeFieldKind::Memo);
    EXPECT_EQ(f[7].kind, NegativeFieldKind::Digits);
}

class NegativeList : public LoanMoneyTest {
protected:
    void SetUp() override
    {
        LoanMoneyTest::SetUp();
        exec(QStringLiteral("DELETE FROM %1.daftar_negatiflist").arg(DbName));
        exec(QStringLiteral("REPLACE INTO %1.css_kode_dati (kode_dati, deskripsi_kode_dati) VALUES ('0102', 'KAB. BOGOR')").arg(DbName));
        exec(QStringLiteral("REPLACE INTO %1.css_kode_propvinsi (kode_provinsi, nama_provinsi) VALUES ('01', 'JAWA BARAT')").arg(DbName));
        for (const char* key : {"fr_TransaksiNegatifList", "fr_TransaksiNegatifListPreviewOnly"})
            for (const char* who : {"tel1", "tel2"})
                ledgertest::grant(who, key);
    }

    // Every required input of the dialog filled, the applicant named.
    static void fill(Tfr_EntryNasabahNegatifList& d, const QString& name, const QString& nik)
    {
        for (const NegativeField& f : NegativeListFields()) {
            QWidget* w = d.input(f.column);
            if (!w || !f.required || f.column == u"application_id" || f.column == u"kode_kantor")
                continue;
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setText(f.kind == NegativeFieldKind::Digits ? QStringLiteral("12") : QStringLiteral("ISI ") + f.column.toUpper());
            else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
                m->setPlainText(QStringLiteral("Ditolak: usaha belum jalan"));
            else if (auto* c = qobject_cast<QComboBox*>(w))
                c->setCurrentIndex(0);
        }
        qobject_cast<QLineEdit*>(d.input(QStringLiteral("ktp_nama_nasabah")))->setText(name);
        qobject_cast<QLineEdit*>(d.input(QStringLiteral("ktp_no_id")))->setText(nik);
    }

    // Adds one row through the browser's Insert; `meanwhile` runs after the
    // dialog proposed its number, before "Simpan".
    QString insert(Tfr_TransaksiNegatifList& f, const QString& name, const QString& nik,
                   const std::function<void()>& meanwhile = {})
    {
        QString proposed;
        answers.nextModal([&](QDialog& dialog) {
            auto& d = static_cast<Tfr_EntryNasabahNegatifList&>(dialog);
            proposed = d.valueOf(QStringLiteral("application_id"));
            EXPECT_EQ(d.valueOf(QStringLiteral("status")), QStringLiteral("PROSES"));
            EXPECT_EQ(d.valueOf(QStringLiteral("ktp_jenis_kelamin")), QStringLiteral("L"));
            EXPECT_EQ(d.valueOf(QStringLiteral("ktp_pasangan_jenis_kelamin")), QStringLiteral("P"));
            fill(d, name, nik);
            if (meanwhile)
                meanwhile();
            click(d, "bt_simpan");
            return d.result();
        });
        click(f, "bt_tambah");
        return proposed;
    }

    int rowsOf(const QString& where)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1.daftar_negatiflist WHERE %2").arg(DbName, where)).toInt();
    }
};

TEST_F(NegativeList, InsertStoresTheRowWithItsLogAndScreeningRefusesThePerson)
{
    savtest::runFromMenu<Tfr_TransaksiNegatifList>(answers, "Mfr_TransaksiNegatifList", [&](Tfr_TransaksiNegatifList& f) {
        EXPECT_EQ(insert(f, QStringLiteral("SITI O'HARA"), QStringLiteral("3201010101800001")), QStringLiteral("001.000001"));
        EXPECT_EQ(f.MyQNegatifList.rowCount(), 1);
    });
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT_WS('|', application_id, kode_kantor, status, user_id, tgl_register, ktp_jenis_kelamin, "
                                   "ktp_pasangan_jenis_kelamin, kk_kota, jaminan_alamat) FROM %1.daftar_negatiflist")
                        .arg(DbName)),
              QStringLiteral("001.000001|001|PROSES|%1|2024-03-15|L|P|0102|Ditolak: usaha belum jalan").arg(LoginUserId));
    EXPECT_EQ(value(QStringLiteral("SELECT ket FROM %1.user_log WHERE kd_menu='fr_TransaksiNegatifList' ORDER BY id DESC LIMIT 1")
                        .arg(DbSecurity)),
              QStringLiteral("Tambah Negatif List application_id=001.000001 nama=SITI O'HARA"));
    answers.clear();
    EXPECT_TRUE(ScreenCustomer(QStringLiteral("SITI O'HARA"), QStringLiteral("3201010101800001")));
    EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Nasabah tersebut masuk dalam Daftar Negatif List Nasabah...!"});
}

TEST_F(NegativeList, ANumberSavedMeanwhileIsTakenAfresh)
{
    zdb::SqlConnection& other = ztest::testDb().other();
    savtest::runFromMenu<Tfr_TransaksiNegatifList>(answers, "Mfr_TransaksiNegatifList", [&](Tfr_TransaksiNegatifList& f) {
        const QString proposed = insert(f, QStringLiteral("ANDI"), QStringLiteral("3201000000000001"), [&] {
            // Another workstation saves the same proposal first.
            ASSERT_TRUE(other.run(QStringLiteral("INSERT INTO %1.daftar_negatiflist (application_id, kode_kantor, ktp_nama_nasabah) "
                                                 "VALUES ('001.000001', '001', 'BUDI')")
                                      .arg(DbName)));
        });
        EXPECT_EQ(proposed, QStringLiteral("001.000001"));
    });
    EXPECT_EQ(rowsOf(QStringLiteral("application_id='001.000001' AND ktp_nama_nasabah='BUDI'")), 1);
    EXPECT_EQ(rowsOf(QStringLiteral("application_id='001.000002' AND ktp_nama_nasabah='ANDI'")), 1);
}

TEST_F(NegativeList, FullModeListsTheOfficePreviewListsAll)
{
    exec(QStringLiteral("INSERT INTO %1.daftar_negatiflist (application_id, kode_kantor, ktp_nama_nasabah, tgl_register, user_id) VALUES "
                        "('001.000001', '001', 'ANDI', '2024-03-01', 701), ('010.000001', '010', 'DEDI 100%', '2024-02-29', 701)")
             .arg(DbName));
    savtest::runFromMenu<Tfr_TransaksiNegatifList>(answers, "Mfr_TransaksiNegatifList", [&](Tfr_TransaksiNegatifList& f) {
        EXPECT_EQ(f.MyQNegatifList.rowCount(), 1);
        f.Edit1->setText(QStringLiteral("DEDI 100%"));
        f.bt_searchClick();
        EXPECT_EQ(f.MyQNegatifList.rowCount(), 1);  // any office, the "%" as typed
        f.Edit1->setText(QStringLiteral("100%"));
        f.bt_searchClick();
        EXPECT_EQ(f.MyQNegatifList.text(QStringLiteral("application_id")), QStringLiteral("010.000001"));
    });
    savtest::runFromMenu<Tfr_TransaksiNegatifList>(answers, "Mfr_TransaksiNegatifListPreviewOnly", [&](Tfr_TransaksiNegatifList& f) {
        EXPECT_EQ(f.MyQNegatifList.rowCount(), 2);
        // Bold: registered in the business date's month (March), not February's row.
        auto bold = [&](int row) {
            return f.DBGrid1->model()->data(f.DBGrid1->model()->index(row, 0), Qt::FontRole).value<QFont>().bold();
        };
        EXPECT_FALSE(bold(0));  // 010.000001 first: numbers descending
        EXPECT_TRUE(bold(1));
        EXPECT_FALSE(f.bt_tambah->isEnabled());
        EXPECT_FALSE(f.bt_hapus->isEnabled());
        EXPECT_EQ(f.bt_edit->text(), QStringLiteral("&View"));
        // Viewing opens read-only for anyone.
        answers.nextModal([](QDialog& dialog) {
            auto& d = static_cast<Tfr_EntryNasabahNegatifList&>(dialog);
            EXPECT_FALSE(d.bt_simpan->isVisible());
            EXPECT_EQ(d.bt_batal->text(), QStringLiteral("Close"));
            return 0;
        });
        click(f, "bt_edit");
    });
}

TEST_F(NegativeList, HeadOfficeEditsOnlyTheCreatorDeletesAfterApproval)
{
    exec(QStringLiteral("INSERT INTO %1.daftar_negatiflist (application_id, kode_kantor, ktp_nama_nasabah, tgl_register, user_id) VALUES "
                        "('001.000001', '001', 'ANDI', '2024-03-01', %2)")
             .arg(DbName, q(LoginUserId)));
    auto approve = [&](bool yes) {
        answers.nextQuestion(true);
        answers.nextModal([yes](QDialog& d) {
            EXPECT_EQ(CetakModul, QStringLiteral("HAPUS_NEGATIF_LIST"));
            static_cast<Tfr_OtorisasiCetak&>(d).setTag(yes ? 2 : 3);
            return yes ? 2 : 3;
        });
    };
    savtest::runFromMenu<Tfr_TransaksiNegatifList>(answers, "Mfr_TransaksiNegatifList", [&](Tfr_TransaksiNegatifList& f) {
        answers.clear();
        click(f, "bt_edit");  // the creator is no head-office user
        EXPECT_EQ(answers.messageTexts(), QStringList{"Maaf, Anda tidak dapat merubah data ini...!"});
        approve(false);
        click(f, "bt_hapus");
    });
    EXPECT_EQ(rowsOf(QStringLiteral("1")), 1);

    // Another user of head office may edit but not delete.
    sectest::loginAs("tel2", "001", "001");
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu='PUSAT' WHERE `user`='tel2'").arg(DbName));
    savtest::runFromMenu<Tfr_TransaksiNegatifList>(answers, "Mfr_TransaksiNegatifList", [&](Tfr_TransaksiNegatifList& f) {
        answers.nextModal([](QDialog& dialog) {
            auto& d = static_cast<Tfr_EntryNasabahNegatifList&>(dialog);
            EXPECT_EQ(d.valueOf(QStringLiteral("application_id")), QStringLiteral("001.000001"));
            fill(d, QStringLiteral("ANDI SAPUTRA"), QStringLiteral("3201000000000009"));
            click(d, "bt_simpan");
            return d.result();
        });
        click(f, "bt_edit");
        answers.clear();
        click(f, "bt_hapus");
        ASSERT_EQ(answers.messageTexts().size(), 1);
        EXPECT_TRUE(answers.messageTexts().front().startsWith(QStringLiteral("Maaf, Anda tidak dapat menghapus data ini...!, (User : ")));
    });
    exec(QStringLiteral("UPDATE %1.`user` SET group_menu='OPERASIONAL' WHERE `user`='tel2'").arg(DbName));
    EXPECT_EQ(rowsOf(QStringLiteral("ktp_nama_nasabah='ANDI SAPUTRA' AND ktp_no_id='3201000000000009'")), 1);

    sectest::loginAs("tel1", "001", "001");
    savtest::runFromMenu<Tfr_TransaksiNegatifList>(answers, "Mfr_TransaksiNegatifList", [&](Tfr_TransaksiNegatifList& f) {
        approve(true);
        click(f, "bt_hapus");
        EXPECT_EQ(f.MyQNegatifList.rowCount(), 0);
    });
    EXPECT_EQ(rowsOf(QStringLiteral("1")), 0);
}

}  // namespace negatif
