// Goal: a stored customer comes back into his entry dialog as he was
// stored, whatever rows he has or lacks: children of the older columns,
// no due-diligence row, levels outside the three, the two country columns
// of a company, no financial statement, no pictures.
// Method: customers written straight into the test schema, each opened
// with the browser's View (the load without any rewrite), the dialog's
// inputs read.
#include "tests/customer/CustomerScreenFixture.h"

using namespace custtest;

namespace {

// One stored customer and what his dialog must show. The setup statements alter the bare customer
// before he is opened, and the check then runs inside the open dialog. A null setup leaves the
// customer as addCustomer wrote him. The corporate flag decides the customer's type, the list the
// browser shows and hence the dialog opened, so it must agree with the cast the check uses. The
// name becomes part of the test's name.
struct LoadCase {
    const char* name;
    bool corporate;
    const char* setup;  // "%1" is the main schema; the customer is '.000001'
    std::function<void(QDialog&)> check;
};

Tfr_EntryMasterDataNasabahIndividu& individual(QDialog& d) { return static_cast<Tfr_EntryMasterDataNasabahIndividu&>(d); }
Tfr_EntryMasterDataNasabahBadanUsaha& corporate(QDialog& d) { return static_cast<Tfr_EntryMasterDataNasabahBadanUsaha&>(d); }

// The selected position in each score list, in the order levelLists gives them; -1 stands for a
// list with nothing selected.
QList<int> levels(CddPanel& cdd)
{
    QList<int> out;
    for (auto* l : cdd.levelLists())
        out << l->currentItem();
    return out;
}

}  // namespace

class CustomerLoad : public CustomerScreens, public ::testing::WithParamInterface<LoadCase> {};

// Stores a plain customer, applies the case's changes and opens him with View. The setup
// statements can do without a WHERE because he is the only customer in the table. They are split
// at every semicolon, so a value in them must not contain one.
TEST_P(CustomerLoad, TheDialogShowsTheCustomerAsStored)
{
    const LoadCase& c = GetParam();
    addCustomer(QStringLiteral(".000001"), QStringLiteral("NASABAH UJI"), QStringLiteral("3273010503900001"), QString(), QString(),
                c.corporate ? QStringLiteral("1") : QStringLiteral("0"));
    execMain(QStringLiteral("UPDATE %1.nasabah SET kode_group1='01' WHERE nasabah_id='.000001'"));
    if (c.setup)
        for (const QString& sql : QString::fromLatin1(c.setup).split(u';', Qt::SkipEmptyParts))
            execMain(sql);
    // The checks live in a handler that does not run at all if View opens no dialog. Without this
    // flag such a case would pass without having checked anything.
    bool shown = false;
    withBrowser([&](Tfr_MasterDataNasabahSLIK& f) {
        // The browser starts with the individuals, so it has to be switched over before a company
        // can be viewed.
        if (c.corporate)
            press(f, "bt_debitur_perorangan");
        answers.nextModal([&](QDialog& d) {
            shown = true;
            // The dialog is rejected whatever the check finds, so a case changes nothing through
            // it.
            c.check(d);
            return int(QDialog::Rejected);
        });
        press(f, "bt_view");
    });
    EXPECT_TRUE(shown) << answers.messageTexts().join(u'|').toStdString();
}

// The last argument names each test after its case. GoogleTest requires these names to be unique
// and made of plain letters and digits, so a new case must not use spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Load, CustomerLoad,
    ::testing::Values(
        LoadCase{"olderChildrenOneAndThree", false,
                 "UPDATE %1.nasabah SET nama_anak1='ANAK SATU', tgl_lahir_anak1='2010-01-02', nama_anak3='ANAK TIGA'",
                 [](QDialog& d) {
                     auto& i = individual(d);
                     // The older columns have numbered places, and here the first and third are
                     // filled. Two rows are expected: the gap must neither end the reading nor
                     // become an empty child. ASSERT leaves the lambda on a wrong count, before
                     // rows that may not exist are read.
                     ASSERT_EQ(i.MyQTempAnak.rowCount(), 2);
                     QStringList names;
                     for (int r = 0; r < 2; ++r)
                         names << i.MyQTempAnak.value(r, i.MyQTempAnak.fieldIndex(QStringLiteral("nama_anak"))).toString();
                     // Sorted because the order of the rows is not part of what is checked.
                     names.sort();
                     EXPECT_EQ(names, (QStringList{"ANAK SATU", "ANAK TIGA"}));
                 }},
        LoadCase{"noDueDiligenceRow", false, nullptr,
                 [](QDialog& d) {
                     auto& i = individual(d);
                     EXPECT_EQ(i.cdd->tglcddedd->date(), SystemDate);
                     EXPECT_EQ(i.cdd->nilai_transaksi->text(), "");
                     EXPECT_EQ(i.cdd->no_identitas_cdd->text(), "");
                     EXPECT_EQ(i.cdd->bidang_usaha->text(), "PEGAWAI SWASTA");
                     // Without a stored row every score starts at the lowest level, position 0,
                     // and not unselected.
                     EXPECT_EQ(levels(*i.cdd), (QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0}));
                     EXPECT_TRUE(i.cdd->chkno_identitas_nilai->isChecked(0));
                 }},
        LoadCase{"scoresThreeZeroAndFour", false,
                 "INSERT INTO %1.nasabah_cdd_edd (nasabah_id, no_identitas, no_identitas_nilai, lokasi_usaha_nilai, "
                 "bidang_usaha_nilai, nilai_transaksi_nilai, kegiatan_usaha_nilai, struktur_kepemilikkan_nilai, "
                 "informasilain_nilai, produk_jasa_nilai, termasuk_dttot_nilai, bidang_usaha) "
                 "VALUES ('.000001', 'KTP', 3, 0, 4, 1, 2, 3, 0, 1, 1, 'DISIMPAN')",
                 [](QDialog& d) {
                     auto& i = individual(d);
                     // A score from 1 to 3 selects the position one below it; anything else
                     // selects nothing. In list order the stored 3, 0, 4, 1, 2, 3, 0, 1, 1 become
                     // 2, -1, -1, 0, 1, 2, -1, 0, 0. A score outside the range must not be shown
                     // as the nearest valid one, as that would invent a rating.
                     EXPECT_EQ(levels(*i.cdd), (QList<int>{2, -1, -1, 0, 1, 2, -1, 0, 0}));
                     EXPECT_TRUE(i.cdd->chkno_identitas_nilai->isChecked(2));
                     EXPECT_FALSE(i.cdd->Chklokasi_usaha_nilai->isChecked(0));
                     // The stored text wins over PEGAWAI SWASTA, which the dialog puts there when
                     // there is no row.
                     EXPECT_EQ(i.cdd->bidang_usaha->text(), "DISIMPAN");
                 }},
        LoadCase{"individualCountryOfDomicile", false,
                 "UPDATE %1.nasabah SET negara_domisili='SG', slik_kode_negara='ID'",
                 [](QDialog& d) {
                     // The two country columns differ on purpose. An individual shows
                     // negara_domisili, SG, whereas the company case with the same setup shows
                     // slik_kode_negara, ID.
                     EXPECT_EQ(individual(d).slik_kode_negara->text(), "SG");
                     EXPECT_EQ(individual(d).slik_nm_negara->text(), "SINGAPURA");
                 }},
        LoadCase{"noPictures", false, "INSERT INTO %1.nasabah_image (nasabah_id, scan_ktp) VALUES ('.000001', NULL)",
                 [](QDialog& d) {
                     // The row exists with a NULL in one column and nothing given for the other;
                     // both must show as no picture.
                     EXPECT_TRUE(individual(d).scan_ktp->picture().isNull());
                     EXPECT_TRUE(individual(d).scan_ttd->picture().isNull());
                 }},
        LoadCase{"companyKeepsTheRegulatorsCountry", true,
                 "UPDATE %1.nasabah SET negara_domisili='SG', slik_kode_negara='ID'",
                 [](QDialog& d) {
                     EXPECT_EQ(corporate(d).slik_kode_negara_debitur->text(), "ID");
                     EXPECT_EQ(corporate(d).slik_nm_negara_debitur->text(), "INDONESIA");
                 }},
        LoadCase{"companyWithoutStatementOrOfficers", true, nullptr,
                 [](QDialog& d) {
                     auto& c = corporate(d);
                     // With no statement stored each figure must read zero. The object name is
                     // printed because the loop alone would not tell which input failed.
                     for (QDoubleSpinBox* f : c.figures)
                         EXPECT_EQ(f->value(), 0.0) << f->objectName().toStdString();
                     EXPECT_EQ(c.MyQPengurusPemilik.rowCount(), 0);
                     // A founding date stored as none shows the business date.
                     EXPECT_EQ(c.tgl_akte_badan_usaha->date(), SystemDate);
                 }},
        LoadCase{"companyLegalFormNamesItsBusiness", true,
                 "UPDATE %1.nasabah SET status_gelar='04', tgl_akte_awal='2001-02-03', no_akte_awal='A-1', "
                 "no_akte_perubahan_terakhir='B-2', tgl_akte_perubahan_terakhir='2005-06-07', langgar_bmpk='N', "
                 "go_public='Y', flag_backlist=1, ket_backlist='MACET'",
                 [](QDialog& d) {
                     auto& c = corporate(d);
                     EXPECT_EQ(c.nm_jenis_badan_usaha->text(), "KOPERASI");
                     // The legal form 04 supplies the line of business as well, since no
                     // due-diligence row gives one.
                     EXPECT_EQ(c.cdd->bidang_usaha->text(), "KOPERASI");
                     EXPECT_EQ(c.tgl_akte_badan_usaha->date(), QDate(2001, 2, 3));
                     EXPECT_EQ(c.no_akte_terakhir_badan_usaha->text(), "B-2");
                     EXPECT_EQ(c.tgl_akte_perubahan_badan_usaha->date(), QDate(2005, 6, 7));
                     // The letter shown is not the letter stored: N in the column is the entry
                     // starting with T, so matching the column against the first letter of the
                     // entries would fail here.
                     EXPECT_EQ(c.cb_melanggar_BMPK->currentText(), "T=Tidak Melanggar BMPK");
                     EXPECT_EQ(c.cb_slik_go_public->currentText(), "Y=Go Public");
                     EXPECT_TRUE(c.chk_black_list->isChecked());
                     EXPECT_EQ(c.ket_black_list->toPlainText(), "MACET");
                 }}),
    [](const auto& info) { return std::string(info.param.name); });
