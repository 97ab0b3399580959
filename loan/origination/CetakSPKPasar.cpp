/*
 * Gathers the data of one loan and lists the papers to print for it: Pasar_NDK, Pasar_SPK and
 * Pasar_SuratPerjanjian. prepare reads the loan's values, works out the costs and the net amount
 * paid out, and appends named tables to datasets_. It then builds a LineDocument, with its memo
 * texts and variables, for each of the three document boxes that is ticked. An empty result means
 * that the values could not be read or that no document was chosen.
 */
#include "loan/origination/CetakSPKPasar.h"

#include "core/AmountWords.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

namespace {

// The statement passed in must name the account :r, the one parameter bound here. A failing query
// raises, so a table without rows means that nothing matched.
zsheet::DataTable pasarRows(const QString& sql, const QString& account)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql);
    q.bindValue(QStringLiteral(":r"), account);
    q.openOrThrow();
    return zsheet::DataTable::fromQuery(q);
}

}  // namespace

// Adds two boxes to the grid of choices set up by the base class. Chk_realisasi is not among the
// boxes that prepare tests for a document, so ticking it alone prints nothing.
Tfr_CetakSPKPasar::Tfr_CetakSPKPasar(QWidget* parent)
    : LoanLineDocuments(parent, QStringLiteral("fr_CetakSPKPasar"), QStringLiteral("Cetak Surat - Surat Pernyataan"))
{
    flg_pernyataan_perjanjian = new QCheckBox(QStringLiteral("Pernyataan Perjanjian"), this);
    flg_pernyataan_perjanjian->setObjectName(QStringLiteral("flg_pernyataan_perjanjian"));
    Chk_realisasi = new QCheckBox(QStringLiteral("Realisasi"), this);
    Chk_realisasi->setObjectName(QStringLiteral("Chk_realisasi"));
    choices->addWidget(flg_pernyataan_perjanjian, 2, 0);
    choices->addWidget(Chk_realisasi, 0, 1);
    fillSignatories(false);
}

// The steps build on each other: the loan's values come first, then the sums derived from them,
// then the tables and texts that use both.
std::optional<QVector<LineDocument>> Tfr_CetakSPKPasar::prepare(bool design)
{
    const QString account = no_rekening->text().trimmed();
    const auto v = readValues();
    if (!v)
        return std::nullopt;
    const QString position = signatoryPosition();
    // The application's schema is the connection profile's.
    const QString app = DbLoanOrigination;
    // IFNULL turns the sum of a loan without kre_ndk_trans rows into 0, so the costs below can
    // still be added up. The account occurs twice under two names, and both must be bound.
    zdb::SqlQuery totals(MainConnection(), StatementPrefix()
                                               + QStringLiteral("SELECT (SELECT IFNULL(SUM(jumlah), 0) FROM %1.kre_ndk_trans WHERE "
                                                                "no_rekening=:r1) AS total, materai, notariel FROM %1.kredit WHERE no_rekening=:r2")
                                                     .arg(DbName));
    totals.bindValue(QStringLiteral(":r1"), account);
    totals.bindValue(QStringLiteral(":r2"), account);
    totals.openOrThrow();
    const Amount ndkSum = totals.amount(QStringLiteral("total"));
    const Amount materai = totals.amount(QStringLiteral("materai"));
    // With kre_ndk_trans rows of 1,500,000, provisi 1,000,000, adm_lainnya 250,000 and materai
    // 10,000 the costs are 2,760,000; a loan of 100,000,000 then leaves a net of 97,240,000.
    const Amount costs = ndkSum + v->provisi + v->adm_lainnya + materai;
    const Amount net = v->jml_pinjaman - costs;
    // Extra columns handed to customerRows. Amounts go in as text with two decimals. The flag of
    // AmountToWords is true for sums of money and false for plain numbers such as the count of
    // instalments or the interest rate.
    const QVector<QPair<QString, QVariant>> computed{
        {QStringLiteral("TGLLAHIR_format_indo"), LongDateId(v->tgl_lahir)},
        {QStringLiteral("TGLLAHIR_PASANGAN_format_indo"), LongDateId(v->tgl_lahir_pasangan)},
        {QStringLiteral("nom_angsuran"), v->nom_angsuran.toSql(2)},
        {QStringLiteral("tgl_pengikatan_format_indo"), LongDateId(v->tgl_pengikatan)},
        {QStringLiteral("TGL_AKAD"), LongDateId(v->tgl_pengikatan)},
        {QStringLiteral("TGL_JATUH_TEMPO"), LongDateId(v->tgl_jatuh_tempo)},
        {QStringLiteral("ttd"), cb_tandatangan->currentText()},
        {QStringLiteral("jabatan"), position},
        {QStringLiteral("TOTAL_BAYAR"), v->total_bayar.toSql(2)},
        {QStringLiteral("TERBILANG_JML_PINJAMAN"), AmountToWords(v->jml_pinjaman, true)},
        {QStringLiteral("TERBILANG_JML_ANGSURAN"), AmountToWords(Amount::fromInt(v->jml_angsuran), false)},
        {QStringLiteral("TERBILANG_nom_angsuran"), AmountToWords(v->nom_angsuran, true)},
        {QStringLiteral("TERBILANG_SUKU_BUNGA_PER_TAHUN"), AmountToWords(v->suku_bunga, false)},
        {QStringLiteral("TERBILANG_TOTAL_BAYAR"), AmountToWords(v->total_bayar, true)},
        {QStringLiteral("TERBILANG_PROVISI"), AmountToWords(v->provisi, true)},
        {QStringLiteral("TERBILANG_ADM_LAINNYA"), AmountToWords(v->adm_lainnya, true)},
        {QStringLiteral("asuransi_jiwa"), totals.amount(QStringLiteral("notariel")).toSql(2)},
        {QStringLiteral("asuransi_jaminan"), materai.toSql(2)},
    };
    // The chosen loan's row only, whatever is ticked: the customer's other
    // loans are no part of this loan's documents.
    datasets_ << qMakePair(QStringLiteral("dbRptAdendum"), customerRows(true, computed));
    datasets_ << qMakePair(QStringLiteral("dbRptJdwlAngsuran"), schedule(*v));
    // One row per unit of collateral, hence the constant jml_unit of 1. The totals are repeated on
    // each row: two units of 200,000,000 and 300,000,000 both carry total_agunan 2 and total_harga
    // 500,000,000. In MySQL, CONCAT gives NULL when one of its parts is NULL, so the jaminan
    // sentence needs all of its columns filled.
    datasets_ << qMakePair(
        QStringLiteral("frxDBDatasetAgunan"),
        pasarRows(QStringLiteral(
                      "SELECT 1 AS jml_unit, a.id, a.aplikasi_id, a.nama_pasar, a.wilayah_kota_pasar, a.jenis_sertifikat, "
                      "a.komoditi, a.jenis_tempat_usaha, a.lantai, a.blok, a.`no`, a.lokasi_jaminan, a.luas_agunan, a.no_sertifikat, "
                      "a.harga, a.keterangan, "
                      "(SELECT COUNT(*) FROM %1.agunan t WHERE t.aplikasi_id = a.aplikasi_id) AS total_agunan, "
                      "(SELECT SUM(t.harga) FROM %1.agunan t WHERE t.aplikasi_id = a.aplikasi_id) AS total_harga, "
                      "CONCAT('- ', 1, ' Unit Tempat Usaha di ', a.nama_pasar, ' Kabupaten/kotamadya ', a.wilayah_kota_pasar, "
                      "' berupa ', ' (', a.jenis_tempat_usaha, '/los/Counter nama lain dikemudian hari) dilantai ', a.lantai, ' Blok ', "
                      "a.blok, ' No.', a.`no`, ' dengan luas ', a.luas_agunan) AS jaminan "
                      "FROM %1.agunan a WHERE a.aplikasi_id IN (SELECT aplikasi_id FROM %1.view_aplikasi_kredit WHERE no_rekening=:r) "
                      "ORDER BY a.id")
                      .arg(app),
                  account));
    // A table of a single row. Its columns are text (Memo), since they take formatted amounts and
    // an amount in words.
    zsheet::DataTable ndk;
    for (const char* c : {"total", "total_biaya", "total_plafon_cair", "total_seluruh_biaya", "dana_yang_cair_kedeveloper",
                          "terbilang_dana_yang_cair_kedeveloper"})
        ndk.addColumn(QString::fromLatin1(c), zsheet::ColumnKind::Memo);
    // The cells go by position and must keep the order of the column names above. Costs and net
    // each appear twice, because two columns carry the same figure under different names.
    ndk.addRow({ndkSum.toSql(2), costs.toSql(2), net.toSql(2), costs.toSql(2), net.toSql(2), AmountToWords(net, true)});
    datasets_ << qMakePair(QStringLiteral("frxDBDatasetNDK"), ndk);
    // The developer's columns of dates in words describe the business date
    // (which date they should name was never settled).
    zsheet::DataTable market = pasarRows(
        QStringLiteral("SELECT m.kode_kantor, m.kode_group9 AS kode_pasar, m.deskripsi_group9 AS nama_pasar, d.kode_group8 AS kode_developer, "
                       "d.deskripsi_group8 AS nama_developer, d.alamat AS alamat_developer, d.telpon AS tlp_developer, "
                       "d.fax_mail AS fax_developer, d.email AS email_developer, m.no_surat_developer, m.upline, m.nama_instansi, "
                       "m.no_surat_instansi, DATE_FORMAT(m.tgl_perjanjian_instansi, '%d-%b-%Y') AS tgl_perjanjian_instansi, "
                       "m.perwakilan_developer, m.jabatan_perwakilan_developer, m.no_rekening_aktif, m.porsi_no_rekening_aktif, "
                       "m.no_rekening_escrows, m.porsi_no_rekening_escrows "
                       "FROM %1.kre_kode_group9 m LEFT JOIN %1.kre_kode_group8 d ON d.kode_group8 = m.kode_group8 "
                       "WHERE m.flg_aktif=1 AND m.kode_group9 IN (SELECT pasar_id FROM %2.aplikasi WHERE passcode IN "
                       "(SELECT application_id FROM %1.kredit WHERE no_rekening=:r))")
            .arg(DbName, app),
        account);
    // The loan leads to its application by application_id and passcode, and from there to the
    // active market. The left join keeps a market that has no developer, with the developer's
    // columns null. QString::arg replaces only a percent sign followed by a digit, so the
    // DATE_FORMAT pattern passes through it unchanged.
    zsheet::DataTable markets;
    markets.columns = market.columns;
    for (const char* c : {"hari_indo", "terbilang_tgl", "terbilang_bulan", "terbilang_tahun", "get_tgl_indo"})
        markets.addColumn(QString::fromLatin1(c), zsheet::ColumnKind::Memo);
    // Each row is copied cell by cell before the five added values, so that the cells stay in line
    // with the copied columns and the names appended after them.
    for (int r = 0; r < market.rowCount(); ++r) {
        QVector<QVariant> row;
        for (int c = 0; c < market.columnCount(); ++c)
            row << market.value(r, c);
        // Same order as the added column names. On the 17th of a month the second cell is 17 in
        // words, while the month is given by its name.
        row << v->hari << AmountToWords(Amount::fromInt(SystemDate.day()), false) << MonthNameId(SystemDate)
            << AmountToWords(Amount::fromInt(SystemDate.year()), false) << LongDateId(SystemDate);
        markets.addRow(row);
    }
    datasets_ << qMakePair(QStringLiteral("frxDBDatasetPKSDeveloper"), markets);
    datasets_ << qMakePair(QStringLiteral("frxDBAlamatKantor"), officeAddresses());

    // Only these three boxes select a document; the tables above are built whichever of them is
    // ticked.
    if (!flg_NDK->isChecked() && !flg_SPK->isChecked() && !flg_pernyataan_perjanjian->isChecked()) {
        ShowMsg(1, QStringLiteral("Silakan Pilih Data Yang Mau Dicetak"));
        return std::nullopt;
    }
    const QString kotaTanggal = v->kota_cabang + QStringLiteral(", ") + LongDateId(SystemDate);
    // Several offices can share a branch code, so the sort makes the choice repeatable: of offices
    // 001 and 002, 001 is taken. The branch is that of the logged-in user, not one read from the
    // loan.
    const QString domisili = GetSQLValue(QStringLiteral("SELECT domisili_hukum FROM %1.app_kode_kantor WHERE kode_cabang=%2 "
                                                        "ORDER BY kode_kantor LIMIT 1")
                                             .arg(DbName, QuotedStr(LoginKodeCabang)));
    // The weekday of the agreement date comes from a database function and is passed on separately
    // from v->hari.
    const QString hariPengikatan = GetSQLValue(QStringLiteral("SELECT %1.get_hari_indo(%2)").arg(DbName, SqlDate(v->tgl_pengikatan)));
    QVector<LineDocument> docs;
    // This paper names the institution and its office address, whereas Pasar_SPK names the branch.
    if (flg_NDK->isChecked())
        docs << LineDocument{QStringLiteral("Pasar_NDK"),
                             {{QStringLiteral("cKota"), kotaTanggal},
                              {QStringLiteral("MemoNamaPT"), v->nama_lembaga},
                              {QStringLiteral("MemoNamaPT2"), v->nama_lembaga},
                              {QStringLiteral("MemoAlamatPT"), v->alamat_kantor},
                              {QStringLiteral("MemoAlamatPT2"), v->alamat_kantor}},
                             {{QStringLiteral("cNamaHeadOps"), v->head_ops}, {QStringLiteral("cNamaPC"), v->pimpinan}}};
    if (flg_SPK->isChecked()) {
        QHash<QString, QString> memos{{QStringLiteral("cKota"), kotaTanggal}};
        // The empty suffix comes first, which gives MemoNamaPT, then MemoNamaPT1 up to
        // MemoNamaPT7, and the same for the address. All eight places get the same branch.
        for (const QString& n : {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                                 QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")}) {
            memos.insert(QStringLiteral("MemoNamaPT") + n, v->nama_cabang);
            memos.insert(QStringLiteral("MemoAlamatPT") + n, v->alamat_cabang);
        }
        // cKota occurs twice with different content: the memo holds city and date, the variable
        // the city alone. The daily penalty of 0.5 is given as a number and again as the text that
        // is put into words, so both must change together. cTerbilangBiayaSuratSurat spells out
        // ndkSum, not the full costs: 1,500,000 in the example above.
        docs << LineDocument{QStringLiteral("Pasar_SPK"),
                             memos,
                             {{QStringLiteral("cKota"), v->kota_cabang},
                              {QStringLiteral("cTgl"), LongDateId(SystemDate)},
                              {QStringLiteral("cHari"), v->hari},
                              {QStringLiteral("cHariPengikatan"), hariPengikatan},
                              {QStringLiteral("cFlg_realisasi"), RealisasiFlag()},
                              {QStringLiteral("cDendaPerhari"), 0.5},
                              {QStringLiteral("cTerbilangDendaPerhari"), AmountToWords(Amount::fromText(u"0.5"), false)},
                              {QStringLiteral("cTerbilangBiayaSuratSurat"), AmountToWords(ndkSum, true)},
                              {QStringLiteral("cNamacabang"), v->nama_cabang},
                              {QStringLiteral("cAlamatCabang"), v->alamat_cabang},
                              {QStringLiteral("cKotaHukum"), domisili}}};
    }
    // Here the city and the date are separate variables, so the joined kotaTanggal is not used.
    if (flg_pernyataan_perjanjian->isChecked())
        docs << LineDocument{QStringLiteral("Pasar_SuratPerjanjian"),
                             {{QStringLiteral("MemoNamaPT"), v->nama_lembaga},
                              {QStringLiteral("MemoNamaPT2"), v->nama_lembaga},
                              {QStringLiteral("MemoAlamatPT"), v->alamat_kantor},
                              {QStringLiteral("MemoAlamatPT2"), v->alamat_kantor}},
                             {{QStringLiteral("cKota"), v->kota_cabang},
                              {QStringLiteral("cKotaHukum"), domisili},
                              {QStringLiteral("cTgl"), LongDateId(SystemDate)}}};
    Q_UNUSED(design);  // the designer gets the same values as a sample
    // Holds at least one document, thanks to the check above, in the fixed order NDK, SPK,
    // agreement.
    return docs;
}
