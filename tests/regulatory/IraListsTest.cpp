// Goal: "Laporan IRA" lists each customer with a balance at the date once
// per account (version 1, only customers with a due-diligence row, the risk
// class from its rating) or once per customer (version 2, individuals and
// business entities apart, account numbers, kinds and balances joined by
// commas); balances of 0 or less are left out; a past month's date moves to
// its month's end; pages of customers lose or repeat nobody; a failed page
// stops the load and leaves nothing to export; a cell corrected in cell mode
// reaches the exported workbook, whose cells are those worked out by hand.
// Method: snapshots of 30 June 2024 (and one of May) written by hand; the
// screen driven as a user does; each layout exported and read back.
#include "regulatory/LaporanIRA.h"
#include "tests/reports/ReportsFixture.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

namespace {

using namespace reptest;

// The exported rows by the column captions of the caption row (the row after
// the three header lines), each row "col=value" for the columns asked.
QStringList exportedRows(const QString& file, const QStringList& columns, QStringList* header = nullptr)
{
    QString error;
    const auto book = zsheet::readXlsx(file, &error);
    // The ASSERT macros of gtest cannot be used in a function that returns a value, so an
    // unreadable workbook is recorded as a failure here and an empty list is returned. The callers
    // compare with lists that are not empty, so their own check fails too.
    EXPECT_TRUE(book) << error.toStdString();
    if (!book)
        return {};
    const zsheet::SheetCells& s = book->sheets.first();
    if (header)
        *header = {s.cell(0, 0).toString(), s.cell(1, 0).toString(), s.cell(2, 0).toString()};
    // The caption row is found by its "nomor_cif" cell, not by a fixed row number, so the header
    // block may grow without a change here. The outer loop stops after the first row that holds
    // it.
    int captions = -1;
    for (int r = 0; r < s.rowCount() && captions < 0; ++r)
        for (int c = 0; c < 40; ++c)
            if (s.cell(r, c).toString() == u"nomor_cif")
                captions = r;
    EXPECT_GE(captions, 0);
    // Maps caption to column so that callers ask by name, whatever the column order of the layout.
    // Where a caption stands twice, the later column wins, because insert replaces the earlier
    // entry.
    QHash<QString, int> at;
    for (int c = 0; c < 60; ++c)
        at.insert(s.cell(captions, c).toString(), c);
    QStringList out;
    for (int r = captions + 1; r < s.rowCount(); ++r) {
        QStringList cells;
        for (const QString& col : columns)
        {
            // Numbers as written, without an exponent.
            const QVariant v = s.cell(r, at.value(col, 99));
            // Numeric cells are compared to the whole unit, since no decimals are kept. Text
            // passes unchanged, which is how the joined balances such as
            // "1500000,10000001,2500000" are compared.
            cells << col + u'=' + (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 0) : v.toString());
        }
        out << cells.join(u'|');
    }
    // Sorted as text, so expected lists must be written in text order, with D1 before K1 before T1
    // for one customer. The order of rows in the workbook itself is therefore not checked.
    out.sort();
    return out;
}

// Fixture with five customers of its own on top of the ReportsDb data. SetUp puts them back to the
// same state before each test, so a test may change them freely; the customers that the paging
// test adds in bulk are the ones TearDown removes.
class IraLists : public ReportsDb {
protected:
    void SetUp() override
    {
        ReportsDb::SetUp();
        // Account rows of earlier tests go first, or the inserts below would meet them again. P0
        // is the prefix of the paging test's customers, whose snapshot rows the TearDown of this
        // class does not touch.
        for (const char* t : {"tab_nominatif", "dep_nominatif", "kre_nominatif"})
            exec(QStringLiteral("DELETE FROM $DB.%1 WHERE nasabah_id LIKE 'IRA%' OR nasabah_id LIKE 'P0%'").arg(QString::fromLatin1(t)));
        exec(QStringLiteral("DELETE FROM $DB.nasabah_cdd_edd WHERE nasabah_id LIKE 'IRA%'"));
        exec(QStringLiteral("DELETE FROM $DB.nasabah_alamat WHERE nasabah_id LIKE 'IRA%'"));
        exec(QStringLiteral("REPLACE INTO $DB.css_kode_group1 (kode_group1, deskripsi_group1) VALUES ('P1', 'PEDAGANG')"));
        exec(QStringLiteral("REPLACE INTO $DB.css_sumber_penghasilan (kode_sumber_penghasilan, desk_sumber_penghasilan) VALUES "
                            "('1', 'GAJI')"));
        // REPLACE also resets a customer that a test has altered, such as the income of IRA4. IRA1
        // to IRA3 and IRA5 get accounts in the snapshots below, as does IRA4; IRA1, IRA2 and IRA5
        // are individuals (jenis_debitur '0'), IRA3 and IRA4 business entities ('1'). The
        // lower-case name of IRA3 is deliberate input for the legal form worked out in layout 2.
        exec(QStringLiteral("REPLACE INTO $DB.nasabah (nasabah_id, nama_nasabah, kode_kantor, jenis_debitur, no_id, alamat, desa, kecamatan, "
                            "kodepos, kota_kab, tempatlahir, tgllahir, kode_group1, alamat_legal, kode_sumber_penghasilan, "
                            "penghasilan_utama, no_akte_awal, npwp) VALUES "
                            "('IRA1', 'ANI', '001', '0', '3201', 'JL. A', 'DESA A', 'KEC A', '40111', 'BANDUNG', 'GARUT', '1980-01-02', "
                            "'P1', 'KTP', '1', 0, '', ''), "
                            "('IRA2', 'BUDI', '002', '0', '3202', 'JL. B', 'DESA B', 'KEC B', '40222', 'CIMAHI', 'BOGOR', '1990-03-04', "
                            "'', '', '', 0, '', ''), "
                            "('IRA3', 'pt maju jaya', '010', '1', '', '', '', '', '', 'GARUT', 'GARUT', '2001-05-06', '', '', '1', "
                            "1000000, 'AKTA-3', '01.234'), "
                            "('IRA4', 'CV ABADI', '001', '1', '', '', '', '', '', 'BANDUNG', '', NULL, '', '', '', 0, 'AKTA-4', ''), "
                            "('IRA5', 'EDI', '001', '0', '3205', 'JL. E', '', '', '', '', '', NULL, '', '', '', 0, '', '')"));
        // IRA1 alone gets an address row, so layout 1 shows "JL. KTP 1 RT.001 RW.002" for it,
        // while IRA2 falls back to the address parts of the master.
        exec(QStringLiteral("INSERT INTO $DB.nasabah_alamat (nasabah_id, ktp_alamat, ktp_rt, ktp_rw, ktp_nama_provinsi, ktp_nama_kabupaten) "
                            "VALUES ('IRA1', 'JL. KTP 1', '001', '002', 'JAWA BARAT', 'KAB. GARUT')"));
        // The rating gives the risk class: 3 for IRA1 is expected as T, 2 for IRA3 as M. The name
        // "ANI CDD" differs from the master's "ANI" so that a test can tell which table a layout
        // took the name from. IRA2 and IRA4 get no row, which must keep them out of layout 0.
        exec(QStringLiteral("INSERT INTO $DB.nasabah_cdd_edd (nasabah_id, nama_nasabah, kode_kantor, no_identitas_nilai, kegiatan_usaha, "
                            "bidang_usaha) VALUES ('IRA1', 'ANI CDD', '001', 3, 'BERDAGANG', 'RETAIL'), "
                            "('IRA3', 'PT MAJU JAYA', '010', 2, 'INDUSTRI', 'DAGANG'), ('IRA5', 'EDI', '001', 1, '', '')"));
        // Towns and addresses differ from the master on purpose: layout 0 has to show those of the
        // account, such as "JL. PABRIK" for IRA3, whose master address is blank. The May row has
        // another balance for T1, so a list that mixed dates would show it.
        exec(QStringLiteral("INSERT INTO $DB.tab_nominatif (tgl_laporan, no_rekening, nasabah_id, alamat, saldo_akhir, nama_produk, nama_dati2) "
                            "VALUES ('2024-06-30', 'T1', 'IRA1', 'JL. A', 1500000.40, 'TABUNGAN UMUM', 'KOTA BANDUNG'), "
                            "('2024-06-30', 'T2', 'IRA2', 'JL. B', 500000, 'TABUNGAN UMUM', 'KOTA CIMAHI'), "
                            "('2024-06-30', 'T3', 'IRA3', 'JL. PABRIK', 750000, 'TABUNGAN UMUM', 'KAB. GARUT'), "
                            "('2024-06-30', 'T5', 'IRA5', 'JL. E', 0, 'TABUNGAN UMUM', ''), "
                            "('2024-05-31', 'T1', 'IRA1', 'JL. A', 900000, 'TABUNGAN UMUM', 'KOTA BANDUNG')"));
        // The half is there for the rounding: 10000000.50 must come out as 10000001, while the
        // 1500000.40 of T1 comes out as 1500000.
        exec(QStringLiteral("INSERT INTO $DB.dep_nominatif (tgl_laporan, no_rekening, nasabah_id, alamat, saldo_akhir, nama_produk, nama_dati2) "
                            "VALUES ('2024-06-30', 'D1', 'IRA1', 'JL. A', 10000000.50, 'DEPOSITO 12', 'KOTA BANDUNG')"));
        // IRA5 has a loan of -5 here and savings of 0 above, the two sides of the "0 or less"
        // rule. It has a due-diligence row as well, so its balances are what keeps it out of
        // layout 0.
        exec(QStringLiteral("INSERT INTO $DB.kre_nominatif (tgl_laporan, no_rekening, nasabah_id, kode_produk, baki_debet, alamat, kota) VALUES "
                            "('2024-06-30', 'K1', 'IRA1', '01', 2500000, 'JL. A', 'BANDUNG'), "
                            "('2024-06-30', 'K4', 'IRA4', '01', 1000000, 'JL. CV', 'BANDUNG'), "
                            "('2024-06-30', 'K5', 'IRA5', '01', -5, 'JL. E', '')"));
    }
    void TearDown() override
    {
        // The paging test adds 2500 individuals. Left behind, they would stay in the customer
        // table for whatever test runs next on the same database.
        exec(QStringLiteral("DELETE FROM $DB.nasabah WHERE nasabah_id LIKE 'P0%'"));
        ReportsDb::TearDown();
    }
    // Loads `layout` at `date` and exports it; the exported file.
    QString loadAndExport(Tfr_LaporanIRA& f, int layout, const QDate& date = kReportDate)
    {
        // Date and layout must be set before the refresh, which loads by both. The export then
        // works on the loaded list. Layout 0 is version 1; 1 and 2 are the individuals and the
        // business entities of version 2.
        f.tgl->setDate(date);
        f.cb_template->setCurrentIndex(layout);
        f.bt_refreshClick();
        const QString file = QDir::temp().filePath(QStringLiteral("ira_%1.xlsx").arg(layout));
        // A workbook left by an earlier run would otherwise be read back as the result of this one
        // if the export wrote nothing.
        QFile::remove(file);
        // The answers are queued before the click because the export asks its question and its
        // file name while the click is still running.
        answers.nextQuestion(true);
        answers.nextFileName(file);
        f.bt_export_dataClick();
        return file;
    }
};

TEST_F(IraLists, EachLayoutCellByCell)
{
    Tfr_LaporanIRA f;
    f.pageSize = 1;  // a page per customer: the boundaries fall between every two
    const QString v1 = loadAndExport(f, 0);
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses Selesai..."))) << answers.messageTexts().join(u'\n').toStdString();
    QStringList header;
    // Four rows are expected: three accounts of IRA1 and one of IRA3. The town follows the
    // account, so K1 shows "BANDUNG" from the loan snapshot where T1 and D1 show "KOTA BANDUNG".
    EXPECT_EQ(exportedRows(v1,
                           {"nomor_cif", "no_rekening", "nama_nasabah", "alamat", "pekerjaan", "TEMPATLAHIR", "produk_nomor_rekening",
                            "Resiko", "no_identitas", "bidang_usaha", "kota_kab_nasabah"},
                           &header),
              (QStringList{
                  "nomor_cif=IRA1|no_rekening=D1|nama_nasabah=ANI CDD|alamat=JL. A|pekerjaan=BERDAGANG|TEMPATLAHIR=GARUT|"
                  "produk_nomor_rekening=DEPOSITO|Resiko=T|no_identitas=3201|bidang_usaha=RETAIL|kota_kab_nasabah=KOTA BANDUNG",
                  "nomor_cif=IRA1|no_rekening=K1|nama_nasabah=ANI CDD|alamat=JL. A|pekerjaan=BERDAGANG|TEMPATLAHIR=GARUT|"
                  "produk_nomor_rekening=KREDIT|Resiko=T|no_identitas=3201|bidang_usaha=RETAIL|kota_kab_nasabah=BANDUNG",
                  "nomor_cif=IRA1|no_rekening=T1|nama_nasabah=ANI CDD|alamat=JL. A|pekerjaan=BERDAGANG|TEMPATLAHIR=GARUT|"
                  "produk_nomor_rekening=TABUNGAN|Resiko=T|no_identitas=3201|bidang_usaha=RETAIL|kota_kab_nasabah=KOTA BANDUNG",
                  "nomor_cif=IRA3|no_rekening=T3|nama_nasabah=PT MAJU JAYA|alamat=JL. PABRIK|pekerjaan=INDUSTRI|TEMPATLAHIR=GARUT|"
                  "produk_nomor_rekening=TABUNGAN|Resiko=M|no_identitas=|bidang_usaha=DAGANG|kota_kab_nasabah=KAB. GARUT",
              }));
    EXPECT_EQ(header, (QStringList{"PT BPR ZENTARA", "Laporan IRA", "Per Tanggal : 30 Juni 2024"}));
    EXPECT_TRUE(answers.fileProposals().last().contains(QStringLiteral("LaporanIRA30062024000000.xlsx")));

    const QString individu = loadAndExport(f, 1);
    // IRA1 now takes one row. The three joined columns run in step, savings, deposit, loan, so the
    // second entry of each belongs to D1: account D1, kind DEPOSITO, balance 10000001. The name is
    // the master's "ANI", not the due-diligence one.
    EXPECT_EQ(exportedRows(individu, {"nomor_cif", "no_rekening", "jenis_produk", "saldo_akhir", "nama_nasabah", "kewarganegaraan",
                                      "alamat", "provinsi", "kota_kab", "pekerjaan", "sumber_dana", "pep", "kantor"}),
              (QStringList{
                  "nomor_cif=IRA1|no_rekening=T1,D1,K1|jenis_produk=TABUNGAN,DEPOSITO,KREDIT|saldo_akhir=1500000,10000001,2500000|"
                  "nama_nasabah=ANI|kewarganegaraan=INDONESIA|alamat=JL. KTP 1 RT.001 RW.002|provinsi=JAWA BARAT|kota_kab=KAB. GARUT|"
                  "pekerjaan=PEDAGANG|sumber_dana=GAJI|pep=UMUM|kantor=KANTOR PUSAT",
                  // No due-diligence row, no address row: listed, the address from the master.
                  "nomor_cif=IRA2|no_rekening=T2|jenis_produk=TABUNGAN|saldo_akhir=500000|nama_nasabah=BUDI|kewarganegaraan=INDONESIA|"
                  "alamat=JL. B DESA B KEC B 40222|provinsi=|kota_kab=|pekerjaan=|sumber_dana=|pep=UMUM|kantor=KAS PASAR",
              }));

    const QString badan = loadAndExport(f, 2);
    // The yearly income is twelve times the master's penghasilan_utama: 1000000 gives 12000000 for
    // IRA3. The legal form follows from the start of the name in either case of letters, "pt" or
    // "CV". IRA4 has no due-diligence row, yet is listed, with an empty bidang_usaha.
    EXPECT_EQ(exportedRows(badan, {"nomor_cif", "no_rekening", "jenis_produk", "saldo_akhir", "nama_korporasi", "nib", "bidang_usaha",
                                   "bentuk_korporasi", "kota_kab", "pendapatan_pertahun", "pep", "kantor"}),
              (QStringList{
                  "nomor_cif=IRA3|no_rekening=T3|jenis_produk=TABUNGAN|saldo_akhir=750000|nama_korporasi=pt maju jaya|nib=AKTA-3|"
                  "bidang_usaha=DAGANG|bentuk_korporasi=Perseroan Terbatas|kota_kab=GARUT|pendapatan_pertahun=12000000|pep=UMUM|"
                  "kantor=CABANG GARUT",
                  "nomor_cif=IRA4|no_rekening=K4|jenis_produk=KREDIT|saldo_akhir=1000000|nama_korporasi=CV ABADI|nib=AKTA-4|"
                  "bidang_usaha=|bentuk_korporasi=Persekutuan Komanditer (CV)|kota_kab=BANDUNG|pendapatan_pertahun=0|pep=UMUM|"
                  "kantor=KANTOR PUSAT",
              }));
}

TEST_F(IraLists, TheSnapshotWritersCarryTheTownTheListShows)
{
    // Positions reached through the closing's snapshot writers, not written
    // by hand: each account's town is its customer's regency by name.
    auto clean = [&] {
        // Runs before the inserts as well as at the end, since the fixed ids would collide with
        // rows left by a run that stopped halfway. Snapshots are removed for the whole date, so
        // nothing else may rely on 31 August 2024. The due-diligence row of IRA6 is left to the
        // IRA% delete in SetUp.
        exec(QStringLiteral("DELETE FROM $DB.tabtrans WHERE no_rekening = 'IRA-T6'"));
        exec(QStringLiteral("DELETE FROM $DB.tabung WHERE no_rekening = 'IRA-T6'"));
        exec(QStringLiteral("DELETE FROM $DB.deptrans WHERE no_rekening = 'IRA-D6'"));
        exec(QStringLiteral("DELETE FROM $DB.deposito WHERE no_rekening = 'IRA-D6'"));
        exec(QStringLiteral("DELETE FROM $DB.kretrans WHERE no_rekening = 'IRA-K6'"));
        exec(QStringLiteral("DELETE FROM $DB.kredit WHERE no_rekening = 'IRA-K6'"));
        for (const char* t : {"tab_nominatif", "dep_nominatif", "kre_nominatif"})
            exec(QStringLiteral("DELETE FROM $DB.%1 WHERE tgl_laporan = '2024-08-31'").arg(QString::fromLatin1(t)));
        exec(QStringLiteral("DELETE FROM $DB.nasabah WHERE nasabah_id = 'IRA6'"));
    };
    clean();
    // The customer stores the code K99 and not a name, so "KOTA UJI" can reach the list only by
    // way of this lookup row.
    exec(QStringLiteral("REPLACE INTO $DB.css_kode_dati (kode_dati, deskripsi_kode_dati) VALUES ('K99', 'KOTA UJI')"));
    exec(QStringLiteral("INSERT INTO $DB.nasabah (nasabah_id, nama_nasabah, kode_kantor, jenis_debitur, no_id, alamat, kota_kab) VALUES "
                        "('IRA6', 'FANI', '001', '0', '3206', 'JL. F', 'K99')"));
    // Layout 0 lists no customer without a due-diligence row, so IRA6 needs one to appear at all.
    exec(QStringLiteral("INSERT INTO $DB.nasabah_cdd_edd (nasabah_id, nama_nasabah, kode_kantor, no_identitas_nilai) VALUES "
                        "('IRA6', 'FANI', '001', 1)"));
    exec(QStringLiteral("INSERT INTO $DB.tabung (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_register) VALUES "
                        "('IRA-T6', 'IRA6', '001', '01', 1, '2024-01-02')"));
    // Layout 0 leaves out balances of 0 or less, so each of the three accounts gets a movement:
    // 250000 for the savings, 1000000 each for the deposit and the loan.
    exec(QStringLiteral("INSERT INTO $DB.tabtrans (tabtrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok) VALUES "
                        "(970001, '2024-03-01', 'IRA-T6', '01', '100', 250000)"));
    exec(QStringLiteral("INSERT INTO $DB.deposito (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_registrasi, tgl_mulai, "
                        "jkw, tgl_jt, suku_bunga, persen_pph, jml_deposito, kode_keterkaitan) VALUES "
                        "('IRA-D6', 'IRA6', '001', 'D1', '1', '2024-01-10', '2024-01-10', 12, '2025-01-10', 6, 20, 1000000, '2')"));
    exec(QStringLiteral("INSERT INTO $DB.deptrans (deptrans_id, tgl_trans, no_rekening, kode_trans, my_kode_trans, pokok_trans, bunga_trans, "
                        "pajak_trans, bunga_trans_bmhd) VALUES (970002, '2024-01-10', 'IRA-D6', '100', '100', 1000000, 0, 0, 0)"));
    exec(QStringLiteral("INSERT INTO $DB.kredit (no_rekening, nasabah_id, kode_kantor, kode_produk, verifikasi, tgl_realisasi, jml_pinjaman) "
                        "VALUES ('IRA-K6', 'IRA6', '001', '01', 1, '2024-01-15', 1000000)"));
    exec(QStringLiteral("INSERT INTO $DB.kretrans (kretrans_id, no_rekening, my_kode_trans, tgl_trans, pokok) VALUES "
                        "(970003, 'IRA-K6', '100', '2024-01-15', 1000000)"));
    exec(QStringLiteral("CALL $DB.sp_nominatif_isi('2024-08-31', '*')"));
    exec(QStringLiteral("CALL %1.sp_bucket_nol_isi('2024-08-31', 'IRA-K6')").arg(DbReport));
    // The loan's town is checked in the snapshot table before the screen is opened. A failure here
    // points to the writers, one in the list below with this check passed to the screen.
    EXPECT_EQ(value(QStringLiteral("SELECT kota FROM $DB.kre_nominatif WHERE tgl_laporan = '2024-08-31' AND no_rekening = 'IRA-K6'")),
              QStringLiteral("KOTA UJI"));

    Tfr_LaporanIRA f;
    // 31 August is already the end of its month, so the move to the month's end cannot take the
    // load away from the date the snapshots were written for.
    f.tgl->setDate(QDate(2024, 8, 31));
    f.cb_template->setCurrentIndex(0);
    f.bt_refreshClick();
    QStringList towns;
    for (int r = 0; r < f.MyQLapIRA.rowCount(); ++r)
        if (f.MyQLapIRA.value(r, f.MyQLapIRA.fieldIndex(QStringLiteral("nomor_cif"))).toString() == u"IRA6")
            towns << f.MyQLapIRA.value(r, f.MyQLapIRA.fieldIndex(QStringLiteral("no_rekening"))).toString() + u'='
                         + f.MyQLapIRA.value(r, f.MyQLapIRA.fieldIndex(QStringLiteral("kota_kab_nasabah"))).toString();
    towns.sort();
    EXPECT_EQ(towns, (QStringList{"IRA-D6=KOTA UJI", "IRA-K6=KOTA UJI", "IRA-T6=KOTA UJI"})) << answers.messageTexts().join(u'\n').toStdString();
    f.close();
    clean();
}

TEST_F(IraLists, APastMonthMovesToItsEndAndTheCurrentOneStays)
{
    Tfr_LaporanIRA f;
    // Loading: against the business date (30 June 2024).
    struct Case {
        // The month number decides, not the year: 10 June 2023 stays as it is against a business
        // date in June 2024. 1 February 2024 moves to the 29th, a leap year.
        QDate chosen, loaded;
    } cases[] = {{QDate(2024, 5, 10), QDate(2024, 5, 31)}, {QDate(2024, 6, 10), QDate(2024, 6, 10)},
                 {QDate(2023, 6, 10), QDate(2023, 6, 10)}, {QDate(2024, 2, 1), QDate(2024, 2, 29)}};
    for (const Case& c : cases) {
        f.tgl->setDate(c.chosen);
        f.bt_refreshClick();
        EXPECT_EQ(f.tgl->date(), c.loaded) << c.chosen.toString().toStdString();
    }
    // The May snapshot: IRA1's savings of May only.
    f.tgl->setDate(QDate(2024, 5, 15));
    f.cb_template->setCurrentIndex(1);
    f.bt_refreshClick();
    // 15 May is loaded as 31 May, where T1 of IRA1 is the one seeded account. The June balance of
    // 1500000 or a second customer would mean that the date was not applied.
    ASSERT_EQ(f.MyQLapIRA.rowCount(), 1);
    EXPECT_EQ(f.MyQLapIRA.text(QStringLiteral("saldo_akhir")), QStringLiteral("900000"));
    // Leaving the field: against the workstation's clock, whatever today is.
    const QDate today = QDate::currentDate();
    // The first day of last month. addMonths clips the day to the shorter month, so the way back
    // is counted from the clipped date: 31 March 2024 gives 29 February, then 1 - 29 = -28 days
    // gives 1 February. Being day 1, it is never already a month's end.
    const QDate otherMonth = today.addMonths(-1).addDays(1 - today.addMonths(-1).day());
    f.tgl->setDate(otherMonth);
    f.tglExit();
    EXPECT_EQ(f.tgl->date(), QDate(otherMonth.year(), otherMonth.month(), otherMonth.daysInMonth()));
    // Same month, a year earlier: it must stay on day 1, as the year does not count here either.
    // Day 1 also keeps the date valid when the test runs on 29 February.
    const QDate thisMonth(today.year() - 1, today.month(), 1);
    f.tgl->setDate(thisMonth);
    f.tglExit();
    EXPECT_EQ(f.tgl->date(), thisMonth);
}

TEST_F(IraLists, ManyCustomersOverPagesEachOnceAndAFailedPageLeavesNothing)
{
    // seq_1_to_2500 is a virtual table of MariaDB's sequence engine, one row per number. LPAD
    // gives the keys equal length, P000001 to P002500, so that their text order is also their
    // number order.
    exec(QStringLiteral("INSERT INTO $DB.nasabah (nasabah_id, nama_nasabah, kode_kantor, jenis_debitur) "
                        "SELECT CONCAT('P0', LPAD(seq, 5, '0')), CONCAT('NASABAH ', seq), '001', '0' FROM seq_1_to_2500"));
    // The balance is the sequence number, so it starts at 1 and none of the 2500 customers drops
    // out for a balance of 0.
    exec(QStringLiteral("INSERT INTO $DB.tab_nominatif (tgl_laporan, no_rekening, nasabah_id, saldo_akhir) "
                        "SELECT '2024-06-30', CONCAT('TP', seq), CONCAT('P0', LPAD(seq, 5, '0')), seq FROM seq_1_to_2500"));
    // Every tenth customer has a loan too: one row still, two accounts.
    exec(QStringLiteral("INSERT INTO $DB.kre_nominatif (tgl_laporan, no_rekening, nasabah_id, baki_debet) "
                        "SELECT '2024-06-30', CONCAT('KP', seq), CONCAT('P0', LPAD(seq, 5, '0')), 100 FROM seq_1_to_2500 WHERE seq % 10 = 0"));
    Tfr_LaporanIRA f;
    f.cb_template->setCurrentIndex(1);
    f.tgl->setDate(kReportDate);
    f.bt_refreshClick();
    EXPECT_EQ(f.MyQLapIRA.rowCount(), 2502);  // with IRA1 and IRA2
    // The row count alone would miss one customer lost and another repeated: still 2502 rows, but
    // 2501 different numbers in this set.
    QSet<QString> seen;
    int twoAccounts = 0;
    for (int r = 0; r < f.MyQLapIRA.rowCount(); ++r) {
        seen.insert(f.MyQLapIRA.value(r, f.MyQLapIRA.fieldIndex(QStringLiteral("nomor_cif"))).toString());
        // A comma in the joined accounts means more than one; the bool adds 1 for such a row and 0
        // for the others.
        twoAccounts += f.MyQLapIRA.value(r, f.MyQLapIRA.fieldIndex(QStringLiteral("no_rekening"))).toString().contains(u',');
    }
    EXPECT_EQ(seen.size(), 2502);
    EXPECT_EQ(twoAccounts, 251);  // 250 and IRA1
    EXPECT_TRUE(f.bt_export_data->isEnabled());

    // A business entity whose yearly income overflows its column: the page
    // fails, the load stops and says so, nothing is left to export.
    exec(QStringLiteral("UPDATE $DB.nasabah SET penghasilan_utama = 999999999999999999.99 WHERE nasabah_id = 'IRA4'"));
    // Messages of the first load are cleared so that the checks below speak of the failing load
    // alone.
    answers.clear();
    f.cb_template->setCurrentIndex(2);
    f.bt_refreshClick();
    EXPECT_TRUE(answers.anyMessageContains(QStringLiteral("Proses gagal : halaman nasabah"))) << answers.messageTexts().join(u'\n').toStdString();
    EXPECT_FALSE(answers.anyMessageContains(QStringLiteral("Proses Selesai...")));
    EXPECT_FALSE(f.bt_export_data->isEnabled());
    // A plain query on the test's connection shows that it still answers after the failed page.
    EXPECT_EQ(ztest::testDb().value(QStringLiteral("SELECT 1")), QStringLiteral("1"));
    exec(QStringLiteral("UPDATE $DB.nasabah SET penghasilan_utama = 0 WHERE nasabah_id = 'IRA4'"));
}

// The grid: the customer's number and accounts stay at the left however far
// the list is scrolled; typing in the search panel, or in the grid, leaves
// the rows that show the text (through a sort too); the titles stand in two
// levels, each band over its columns.
TEST_F(IraLists, TheGridKeepsTwoColumnsFiltersAsOneTypesAndBandsItsTitles)
{
    Tfr_LaporanIRA f;
    f.cb_template->setCurrentIndex(1);
    f.tgl->setDate(kReportDate);
    f.bt_refreshClick();
    ASSERT_EQ(f.MyQLapIRA.rowCount(), 2);
    // A narrow window with more than 20 columns gives the horizontal scroll bar a range to move
    // in. The form must be shown and its events handled before widths and positions can be
    // measured.
    f.resize(640, 480);
    f.show();
    QApplication::processEvents();
    zgrid::DataGrid& grid = *f.DBGridEh2;
    // The reference is taken once and still used after the reload at the end of the test, so the
    // grid has to keep the same model object from one load to the next.
    zgrid::QueryModel& model = *grid.queryModel();
    QTableView* frozen = grid.frozenView();
    ASSERT_NE(frozen, nullptr);
    ASSERT_GT(model.columnCount(), 20);
    // The frozen part is a second view on the same model: it hides the columns from 2 on and lies
    // over the left edge of the grid.
    for (int c = 0; c < model.columnCount(); ++c)
        EXPECT_EQ(frozen->isColumnHidden(c), c >= 2) << c;
    EXPECT_EQ(frozen->width(), grid.columnWidth(0) + grid.columnWidth(1));
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    QApplication::processEvents();
    // Without a real scroll the position checks that follow would hold for a grid with no frozen
    // columns at all.
    EXPECT_GT(grid.horizontalScrollBar()->value(), 0);
    EXPECT_TRUE(frozen->isVisible());
    EXPECT_EQ(frozen->x(), grid.viewport()->x());
    EXPECT_EQ(frozen->visualRect(model.index(0, 0)).left(), 0);
    EXPECT_EQ(frozen->visualRect(model.index(0, 1)).left(), grid.columnWidth(0));
    // A column brought into view lands right of the frozen ones.
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    grid.scrollTo(model.index(0, 2));
    // Column 2 is the first that scrolls. Brought only to the left edge of the viewport it would
    // lie hidden under the frozen view, so its left side must be at least that view's width.
    EXPECT_GE(grid.visualRect(model.index(0, 2)).left(), frozen->width());

    // shownRows gives row numbers of the query, not positions on the screen, so they can be used
    // to read values even after a sort. The list is sorted to leave the order of display out of
    // the comparison.
    const auto shownCustomers = [&] {
        QStringList out;
        for (int r : grid.shownRows())
            out << f.MyQLapIRA.value(r, f.MyQLapIRA.fieldIndex(QStringLiteral("nomor_cif"))).toString();
        out.sort();
        return out;
    };
    // Lower-case typing has to find "BUDI", so the search ignores case.
    QTest::keyClicks(f.ed_search, QStringLiteral("budi"));
    EXPECT_EQ(shownCustomers(), QStringList{"IRA2"});
    // Finds which query row is IRA1 instead of assuming the load order. The frozen view must hide
    // that row too, or the two halves of the grid would no longer line up.
    const int ani = f.MyQLapIRA.value(0, f.MyQLapIRA.fieldIndex(QStringLiteral("nomor_cif"))).toString() == u"IRA1" ? 0 : 1;
    EXPECT_TRUE(frozen->isRowHidden(ani));
    grid.clickTitle(model.columnOfField(QStringLiteral("nomor_cif")));
    EXPECT_EQ(shownCustomers(), QStringList{"IRA2"});
    f.ed_search->clear();
    EXPECT_EQ(shownCustomers(), (QStringList{"IRA1", "IRA2"}));
    // Typed in the grid, the text goes to the search panel.
    grid.setFocus();
    // The identity numbers 3201 and 3202 differ in the last digit, so IRA1 alone is left only if
    // all four keys reach the panel in order.
    QTest::keyClicks(&grid, QStringLiteral("3201"));
    EXPECT_EQ(f.ed_search->text(), QStringLiteral("3201"));
    EXPECT_EQ(shownCustomers(), QStringList{"IRA1"});
    f.ed_search->clear();

    EXPECT_TRUE(grid.multiTitle());
    // Reads the title from the model, where "|" separates the band from the column's own caption.
    // A title without it, such as "kantor", stands in no band.
    const auto title = [&](const char* field) {
        return model.headerData(model.columnOfField(QString::fromLatin1(field)), Qt::Horizontal, Qt::DisplayRole).toString();
    };
    EXPECT_EQ(title("nomor_cif"), QStringLiteral("nomor_cif"));
    EXPECT_EQ(title("no_rekening"), QStringLiteral("no_rekening"));
    EXPECT_EQ(title("jenis_produk"), QStringLiteral("Rekening|jenis_produk"));
    EXPECT_EQ(title("saldo_akhir"), QStringLiteral("Rekening|saldo_akhir"));
    EXPECT_EQ(title("provinsi"), QStringLiteral("Alamat|provinsi"));
    EXPECT_EQ(title("kantor"), QStringLiteral("kantor"));
    // Two levels: the title row is twice a plain one, in the frozen view too.
    zgrid::DataGrid plain;
    // A grid without bands on the same query serves as the measure, which keeps the check free of
    // any font or style size. It is declared after the form and so destroyed before the query it
    // points to.
    plain.setQuery(&f.MyQLapIRA);
    EXPECT_EQ(grid.horizontalHeader()->sizeHint().height(), 2 * plain.horizontalHeader()->sizeHint().height());
    EXPECT_EQ(frozen->horizontalHeader()->height(), grid.horizontalHeader()->height());
    // Grabbing renders the header into a pixmap, so the painting of the two levels is run here as
    // well.
    EXPECT_FALSE(grid.horizontalHeader()->grab().isNull());
    // Another layout is titled by its own bands.
    f.cb_template->setCurrentIndex(0);
    f.bt_refreshClick();
    EXPECT_EQ(title("nama_nasabah"), QStringLiteral("Nasabah|nama_nasabah"));
    EXPECT_EQ(title("Resiko"), QStringLiteral("Resiko"));
    EXPECT_EQ(title("bidang_usaha"), QStringLiteral("Profil Usaha|bidang_usaha"));
}

TEST_F(IraLists, ACellCorrectedInCellModeReachesTheExport)
{
    Tfr_LaporanIRA f;
    f.cb_template->setCurrentIndex(1);
    f.tgl->setDate(kReportDate);
    f.bt_refreshClick();
    ASSERT_EQ(f.MyQLapIRA.rowCount(), 2);
    f.bt_cellClick();
    ASSERT_TRUE(f.DBGridEh2->cellMode());
    zgrid::QueryModel& model = *f.DBGridEh2->queryModel();
    int nameColumn = -1, keyColumn = -1;
    // Columns are found by field name, so the test does not depend on where the layout puts them.
    for (int c = 0; c < model.columnCount(); ++c) {
        if (model.fieldAt(c) == u"nama_nasabah")
            nameColumn = c;
        if (model.fieldAt(c) == u"nomor_cif")
            keyColumn = c;
    }
    ASSERT_GE(nameColumn, 0);
    // Row 1 is IRA2, as the exported rows below confirm. The apostrophe has to survive any quoting
    // between the cell and the workbook.
    EXPECT_TRUE(model.setData(model.index(1, nameColumn), QStringLiteral("BUDI O'HARA"), Qt::EditRole));
    // The key names the row: it is not corrected.
    EXPECT_FALSE(model.setData(model.index(1, keyColumn), QStringLiteral("IRA9"), Qt::EditRole));
    QApplication::processEvents();
    const QString file = QDir::temp().filePath(QStringLiteral("ira_cell.xlsx"));
    QFile::remove(file);
    answers.nextQuestion(true);
    answers.nextFileName(file);
    // No refresh stands between the correction and the export, so the corrected cell is taken as
    // it was left in the grid.
    f.bt_export_dataClick();
    // Both customers are compared: the new name must be on IRA2 and IRA1 must keep its own.
    EXPECT_EQ(exportedRows(file, {"nomor_cif", "nama_nasabah"}),
              (QStringList{"nomor_cif=IRA1|nama_nasabah=ANI", "nomor_cif=IRA2|nama_nasabah=BUDI O'HARA"}));
    // Row mode again: nothing is edited.
    f.bt_cellClick();
    // The same button switches cell mode on and off, so a second press must bring row mode back.
    EXPECT_FALSE(f.DBGridEh2->cellMode());
}

}  // namespace
