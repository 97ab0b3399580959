// Goal: "Jurnal Umum Arsip" browses an archive's journal: picking the
// archive opens it on its end date with the user's office; the filter
// lists the headers of one office, of its branch (consolidated) or of all
// offices; a header's lines list the debit lines first with their totals;
// a click on the title of the current order reverses it and the next one
// sorts ascending again; the voucher filter is a
// value (a quote in it finds nothing and breaks nothing); users outside the
// privileged groups see their own branch's offices only.
// Method: an archive schema of the test run with its own offices and a few
// journals; the screen driven as a user does.
#include "core/pickers/TemplateMasterData.h"
#include "reports/accounting/JurnalUmumArsip.h"
#include "tests/reports/ArchiveFixture.h"

using namespace reptest;

namespace archivedjournaltest {

const QString kSuffix = QStringLiteral("arsip_ju");

class ArchivedJournal : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        const QString a = makeArchive(QStringLiteral("84"), kSuffix, QDate(2024, 3, 31),
                                      {"transaksi_master", "transaksi_detail", "perkiraan", "app_kode_kantor"});
        exec(QStringLiteral("INSERT INTO `%1`.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES "
                            "('001', '001', 'KANTOR PUSAT'), ('002', '001', 'KAS PASAR'), ('010', '010', 'CABANG GARUT')")
                 .arg(a));
        exec(QStringLiteral("INSERT INTO `%1`.perkiraan (id_perk, kode_perk, nama_perk, d_or_k) VALUES (1, '101', 'KAS', 'D'), "
                            "(2, '201', 'TABUNGAN', 'K')")
                 .arg(a));
        exec(QStringLiteral("INSERT INTO `%1`.transaksi_master (trans_id, tgl_trans, kode_kantor, kode_jurnal, no_bukti, uraian) VALUES "
                            "(1, '2024-03-31', '001', 'JU', 'BK-001', 'setoran'), (2, '2024-03-31', '002', 'JU', 'BK-002', 'kas pasar'), "
                            "(3, '2024-03-31', '010', 'JU', 'BK-010', 'garut'), (4, '2024-03-30', '001', 'JU', 'BK-004', 'kemarin')")
                 .arg(a));
        // Header 1: three debit lines and one credit line, the credit first
        // by id.
        exec(QStringLiteral("INSERT INTO `%1`.transaksi_detail (trans_id, master_id, kode_perk, debet, kredit) VALUES "
                            "(10, 1, '201', 0, 600), (11, 1, '101', 100, 0), (12, 1, '101', 200, 0), (13, 1, '101', 300, 0), "
                            "(20, 2, '101', 50, 0), (21, 2, '201', 0, 50)")
                 .arg(a));
    }
    static void TearDownTestSuite() { dropArchive(kSuffix); }

    void SetUp() override
    {
        ReportsDb::SetUp();
        loginAs("admin", "1", "001", "001");
    }

    std::unique_ptr<Tfr_JurnalUmumArsip> open()
    {
        auto f = std::make_unique<Tfr_JurnalUmumArsip>();
        f->show();
        answers.nextModal([](QDialog& d) {
            auto& picker = static_cast<Tfr_TemplateMasterData&>(d);
            picker.FormActivate();
            picker.txt_search->setText(QStringLiteral("84"));
            picker.txt_searchChange();
            picker.DbGrid1->setCurrentRow(0);
            picker.bt_pilih->click();
            return picker.Tag();
        });
        f->bt_arsip->click();
        return f;
    }

    static QStringList column(zdb::SqlQuery& q, const char* field)
    {
        QStringList out;
        for (int r = 0; r < q.rowCount(); ++r)
            out << q.value(r, q.fieldIndex(QString::fromLatin1(field))).toString();
        return out;
    }
};

TEST_F(ArchivedJournal, HeadersLinesTotalsAndSorting)
{
    auto f = open();
    EXPECT_EQ(f->tgl1->date(), QDate(2024, 3, 31));
    EXPECT_EQ(f->tgl2->date(), QDate(2024, 3, 31));
    EXPECT_EQ(f->cb_kantor->currentData().toString(), QStringLiteral("001"));
    EXPECT_EQ(f->cb_kantor->count(), 3);
    struct Case {
        const char* office;
        bool consolidated;
        const char* voucher;
        QStringList ids;
    };
    const Case cases[] = {
        {"001", false, "", {"1"}},
        {"001", true, "", {"1", "2"}},
        {"010", true, "", {"3"}},
        {"001", true, "002", {"2"}},
        {"001", false, "O'Neil", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.office) + (c.consolidated ? " konsolidasi " : " ") + c.voucher);
        f->cb_kantor->setCurrentIndex(f->cb_kantor->findData(QString::fromLatin1(c.office)));
        f->flg_konsolidasi->setChecked(c.consolidated);
        f->no_bukti->setText(QString::fromUtf8(c.voucher));
        f->bt_filter->click();
        EXPECT_EQ(column(f->MyQDataMaster, "trans_id"), c.ids);
        f->bt_filter->click();  // the same choices again: the same rows
        EXPECT_EQ(column(f->MyQDataMaster, "trans_id"), c.ids);
    }
    // Header 1's lines: the debit lines first, then the credit; the totals.
    f->cb_kantor->setCurrentIndex(f->cb_kantor->findData(QStringLiteral("001")));
    f->flg_konsolidasi->setChecked(true);
    f->no_bukti->clear();
    f->bt_filter->click();
    f->DBGrid1->setCurrentRow(0);
    EXPECT_EQ(column(f->MyQDataDetail, "trans_id"), (QStringList{"11", "12", "13", "10"}));
    EXPECT_EQ(f->jml_debet->text(), QStringLiteral("600.00"));
    EXPECT_EQ(f->jml_kredit->text(), QStringLiteral("600.00"));
    f->DBGrid1->setCurrentRow(1);
    EXPECT_EQ(column(f->MyQDataDetail, "trans_id"), (QStringList{"20", "21"}));
    EXPECT_EQ(f->jml_debet->text(), QStringLiteral("50.00"));
    // Opening the archive made "trans_id" the order: a click on its title
    // reverses it, the next one sorts ascending again.
    f->DBGrid1->clickTitle(0);
    EXPECT_EQ(column(f->MyQDataMaster, "trans_id"), (QStringList{"2", "1"}));
    f->DBGrid1->clickTitle(0);
    EXPECT_EQ(column(f->MyQDataMaster, "trans_id"), (QStringList{"1", "2"}));
}

TEST_F(ArchivedJournal, OtherUsersSeeTheirBranchAndNoArchiveIsRefused)
{
    auto blank = std::make_unique<Tfr_JurnalUmumArsip>();
    blank->bt_filter->click();
    EXPECT_EQ(answers.messageTexts(), QStringList{"Arsip Tidak Boleh Kosong....!!!"});
    loginAs("rpt1", "901", "010", "010");
    auto f = open();
    EXPECT_EQ(f->cb_kantor->count(), 1);
    EXPECT_EQ(f->cb_kantor->currentData().toString(), QStringLiteral("010"));
}

}  // namespace archivedjournaltest
