// Goal: "Data Nasabah Kredit" lists the disbursed loans of an office and
// narrows them from two typed characters (account start or a part of the
// name, bound); its print is one customer sheet per code-100 transaction of
// the chosen loan, the loan against its binding value ("rasio_ntf" empty
// without one) and the net amount paid out.
// Method: the reports' test bank with office 110, June 2024:
//   CA SITI AMINAH   two disbursements (600,000 and 400,000), loan fees
//                    10,000 + 5,000 + 2,000: net 983,000; appraised
//                    2,000,000 under a binding on the appraised value: 50.00 %
//   CB BUDI CAHYONO  500,000; nothing appraised: no ratio
//   CC RUDI          no transaction: not listed
#include "reports/loan/DataNasabahCair.h"
#include "tests/reports/ReportsFixture.h"

#include <QApplication>

using namespace reptest;

namespace {

class CustomerSheet : public ReportsDb {
protected:
    static void SetUpTestSuite()
    {
        ReportsDb::SetUpTestSuite();
        exec(QStringLiteral("REPLACE INTO $DB.app_kode_kantor (kode_kantor, kode_cabang, nama_kantor) VALUES ('110', '110', 'CABANG CIANJUR')"));
        exec(QStringLiteral("REPLACE INTO $DB.kre_kode_ikatan_hukum_agunan (kode_ikatan_hukum, deskripsi_ikatan_hukum, nilai_acuan) VALUES "
                            "('H1', 'HAK TANGGUNGAN', '')"));
        exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, alamat, desa, kecamatan, kota_kab, alamat_ktp) VALUES "
                            "('NSA', 'SITI AMINAH', 'JL MAWAR', 'DESA A', 'KEC A', '3277', 'JL KTP\\r\\nRT 01'), "
                            "('NSB', 'BUDI CAHYONO', 'JL MELATI', '', 'KEC B', '', ''), ('NSC', 'RUDI', 'JL KENANGA', '', '', '', '')"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, type_kredit, tgl_realisasi, tgl_jatuh_tempo, "
            "jml_pinjaman, jml_angsuran, suku_bunga, verifikasi, provisi, adm_lainnya, notariel, ikatan_agunan, nilai_taksasi_agunan) VALUES "
            "('CA', 'NSA', '110', '01', 100, '2024-06-01', '2025-06-01', 1000000, 12, 12, 1, 10000, 5000, 2000, 'H1', 2000000), "
            "('CB', 'NSB', '110', '01', 100, '2024-06-02', '2025-06-02', 500000, 6, 12, 1, 0, 0, 0, 'H1', 0), "
            "('CC', 'NSC', '110', '01', 100, '2024-06-03', '2025-06-03', 300000, 6, 12, 1, 0, 0, 0, '', 0)"));
        exec(QStringLiteral(
            "REPLACE INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga, provisi) VALUES "
            "(93001, 'CA', '100', '2024-06-01', 0, 600000, 0, 10000), (93002, 'CA', '100', '2024-06-10', 0, 400000, 0, 0), "
            "(93003, 'CA', '200', '2024-07-01', 1, 83333, 10000, 0), (93011, 'CB', '100', '2024-06-02', 0, 500000, 0, 0)"));
    }
    static QStringList accounts(Tfr_DataNasabahCair& f)
    {
        QStringList out;
        const zdb::SqlQuery& q = f.MyQDataNasabahKredit;
        for (int r = 0; r < q.rowCount(); ++r)
            out << q.value(r, q.fieldIndex(QStringLiteral("no_rekening"))).toString();
        return out;
    }
    static Tfr_FormPreview* openPreview()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<Tfr_FormPreview*>(w); p && p->isVisible())
                return p;
        return nullptr;
    }
};

TEST_F(CustomerSheet, SearchAndSheetPerDisbursement)
{
    loginAs("admin", "1", "110", "110");
    Tfr_DataNasabahCair f;
    EXPECT_EQ(f.deskripsi->text(), QStringLiteral("CABANG CIANJUR"));
    f.bt_searchClick();
    EXPECT_EQ(accounts(f), (QStringList{"CA", "CB"}));
    struct Case {
        const char* typed;
        QStringList rows;
    };
    const Case cases[] = {
        {"CA", {"CA", "CB"}},  // CA starts with it, BUDI CAHYONO holds it
        {"C", {"CA", "CB"}},   // one character: the list stays
        {"AMI", {"CA"}},
        {"%", {"CA"}},         // one character again: the list stays
        {"I%", {}},            // a "%" typed is looked for as itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        f.Edit1->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(accounts(f), c.rows);
    }
    f.Edit1->clear();
    f.bt_searchClick();
    f.DBGrid1->setCurrentRow(0);
    f.btncetakClick();
    Tfr_FormPreview* preview = openPreview();
    ASSERT_TRUE(preview) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(preview->PageCount(), 2);  // one sheet per disbursement
    const QString text = pdfText(*preview);
    for (const char* part : {"DATA NASABAH KREDIT", "SITI AMINAH", "983,000.00", "50.00", "2,000,000.00", "93,333.00", "JL KTP, RT 01"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    closePreviews();

    f.DBGrid1->setCurrentRow(1);
    f.btncetakClick();
    preview = openPreview();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->PageCount(), 1);
    const QString other = pdfText(*preview);
    EXPECT_TRUE(other.contains(QStringLiteral("BUDI CAHYONO")));
    // No binding value: the ratio's line is empty.
    for (const QString& line : other.split(u'\n'))
        if (line.contains(QStringLiteral("Rasio NTF")))
            EXPECT_FALSE(line.contains(u'.')) << line.toStdString();
}

}  // namespace
