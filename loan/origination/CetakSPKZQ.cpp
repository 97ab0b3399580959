/*
 * Gathers what the ZQ_NDK and ZQ_SPK documents of one loan are filled with and hands it to the
 * base class LoanLineDocuments. For the loan in no_rekening, loanTaken() lists the people who can
 * sign for the debtor and presets the insurance boxes. prepare() then reads ticks and boxes,
 * queries the loan and returns one LineDocument for each ticked document. Report rows travel
 * separately through datasets_, which prepare() appends to and does not clear. CostsOf() does the
 * cost arithmetic without touching widgets or the database. A failed query is shown as a message
 * in loanTaken() but leaves prepare() as an exception.
 */
#include "loan/origination/CetakSPKZQ.h"

#include "core/AmountWords.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QVBoxLayout>

namespace {

// Used for the money amounts, such as the loan, the instalment, the deductions and the amount
// received. Counts and rates go through zqPlainWords: the number of instalments, the interest
// rate, the collateral count and the daily penalty.
QString zqWords(const Amount& a) { return AmountToWords(a, true); }
QString zqPlainWords(const Amount& a) { return AmountToWords(a, false); }

}  // namespace

// Adds the insurance group and the signatory list to controls that the base class has built:
// flg_NDK and choices are used here without being created, so the base constructor must have made
// them.
Tfr_CetakSPKZQ::Tfr_CetakSPKZQ(QWidget* parent)
    : LoanLineDocuments(parent, QStringLiteral("fr_CetakSPKZQ"), QStringLiteral("Cetak Surat - Surat Pernyataan ZQ"))
{
    grp_InAdvance = new QGroupBox(QStringLiteral("In Advance"), this);
    grp_InAdvance->setObjectName(QStringLiteral("grp_InAdvance"));
    flg_ass_jiwa = new QCheckBox(QStringLiteral("Biaya Asuransi Jiwa"), grp_InAdvance);
    flg_ass_jiwa->setObjectName(QStringLiteral("flg_ass_jiwa"));
    flg_ass_kendaraan = new QCheckBox(QStringLiteral("Biaya Asuransi Kendaraan"), grp_InAdvance);
    flg_ass_kendaraan->setObjectName(QStringLiteral("flg_ass_kendaraan"));
    flg_ass_kebakaran = new QCheckBox(QStringLiteral("Biaya Asuransi Kebakaran"), grp_InAdvance);
    flg_ass_kebakaran->setObjectName(QStringLiteral("flg_ass_kebakaran"));
    auto* advance = new QVBoxLayout(grp_InAdvance);
    for (QCheckBox* c : {flg_ass_jiwa, flg_ass_kendaraan, flg_ass_kebakaran})
        advance->addWidget(c);
    // Hidden before the connection below is made; from then on the group follows flg_NDK. Hiding
    // does not untick: prepare() reads the three boxes whether or not the group is visible, so
    // they also count in a run that prints ZQ_SPK alone.
    grp_InAdvance->hide();
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setToolTip(QStringLiteral("PenandaTangan Debitur"));
    choices->addWidget(grp_InAdvance, 2, 0);
    // The list stands in the second column and spans three rows, down to the row that holds
    // grp_InAdvance.
    choices->addWidget(CheckListBox1, 0, 1, 3, 1);
    connect(flg_NDK, &QCheckBox::toggled, grp_InAdvance, &QWidget::setVisible);
    fillSignatories(true);
}

// Three parameters are premiums under other names: prepare() prints notariel as life, premi as
// vehicle and materai as fire insurance. Everything is summed first, then each premium paid in
// advance is taken out again. With notariel 100, premi 200, materai 10, tabungan 50, provisi 30,
// adm_lainnya 20 and deductions 40 the sum is 450; with just advanceKendaraan set the total
// becomes 250, and a loan of 10000 leaves 9750.
Tfr_CetakSPKZQ::Costs Tfr_CetakSPKZQ::CostsOf(const Amount& notariel, const Amount& premi, const Amount& materai,
                                              const Amount& tabungan, const Amount& provisi, const Amount& adm_lainnya,
                                              const Amount& deductions, bool advanceJiwa, bool advanceKendaraan,
                                              bool advanceKebakaran, const Amount& jml_pinjaman)
{
    // A premium paid in advance is not taken from the loan; the compulsory
    // savings and the collateral insurance are shown but not counted.
    Amount total = notariel + premi + materai + tabungan + provisi + adm_lainnya + deductions;
    if (advanceJiwa)
        total = total - notariel;
    if (advanceKendaraan)
        total = total - premi;
    if (advanceKebakaran)
        total = total - materai;
    // Filled by position: total_biaya first, dana_yang_diterima second. Both are Amount, so
    // swapping the fields in Costs would still compile and print each figure under the other's
    // name.
    return {total, jml_pinjaman - total};
}

// Rebuilds the debtor's side of the form from the account in no_rekening. Database errors end here
// as a message and are not passed to the caller.
void Tfr_CetakSPKZQ::loanTaken()
{
    // Emptied before the query, so the names of the loan chosen before cannot remain when the new
    // one is not found or the query fails.
    CheckListBox1->clear();
    try {
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT ns.jenis_debitur, ns.nama_nasabah, kr.is_advance FROM %1.kredit kr "
                                                               "JOIN %1.nasabah ns ON ns.nasabah_id = kr.nasabah_id WHERE kr.no_rekening=:r")
                                                    .arg(DbName));
        q.bindValue(QStringLiteral(":r"), no_rekening->text());
        q.openOrThrow();
        if (q.isEmpty())
            return;
        QStringList names;
        // A company signs through its managers, a person himself.
        if (q.text(QStringLiteral("jenis_debitur")) == u"1") {
            // The managers are found through nasabahId_, not through the row just read, so it must
            // already belong to the loan in no_rekening. Sorting by id gives the list the same
            // order in which prepare() later prints the signers.
            zdb::SqlQuery m(MainConnection(), StatementPrefix()
                                                  + QStringLiteral("SELECT nama_pengurus FROM %1.nasabah_pengurus_pemilik WHERE "
                                                                   "nasabah_id=:n ORDER BY id")
                                                        .arg(DbName));
            m.bindValue(QStringLiteral(":n"), nasabahId_);
            m.openOrThrow();
            for (m.first(); !m.eof(); m.next())
                names << m.text(QStringLiteral("nama_pengurus"));
        } else {
            names << q.text(QStringLiteral("nama_nasabah"));
        }
        for (const QString& name : names) {
            // Giving the list as parent both inserts the item and makes the list its owner;
            // clear() above deletes it when the next loan is taken.
            auto* item = new QListWidgetItem(name, CheckListBox1);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // Qt draws a check box only once an item has a check state, so the state is set even
            // though it is the unticked one. Nobody counts as a signer until the user ticks the
            // name.
            item->setCheckState(Qt::Unchecked);
        }
        // is_advance is one flag for the whole loan, so it presets the three boxes together, and
        // the user may then change each. The costs follow the boxes; prepare() passes the flag
        // itself on only as the printed value IS_ADVANCE.
        if (q.text(QStringLiteral("is_advance")).trimmed() == u"1")
            for (QCheckBox* c : {flg_ass_jiwa, flg_ass_kendaraan, flg_ass_kebakaran})
                c->setChecked(true);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // The early return for an account without a loan row skips this line, so this method does not
    // enable printing for it.
    bt_cetak->setEnabled(true);
}

// Returns the documents to open, or nullopt when the run has to stop. A print run gathers signers,
// deductions, loan values, schedule and collateral completely before it puts the first document
// together, so a stop on the way never returns a half-filled one.
std::optional<QVector<LineDocument>> Tfr_CetakSPKZQ::prepare(bool design)
{
    const QString account = no_rekening->text().trimmed();
    if (design) {
        // The designer opens the clean templates with the deduction lines
        // of the account shown (none is needed).
        datasets_ << qMakePair(QStringLiteral("frxDBDatasetNDK"), deductionLines());
        QVector<LineDocument> docs;
        // The second and third parts stay empty, so the template is opened without the texts and
        // values of a loan.
        if (flg_NDK->isChecked())
            docs << LineDocument{QStringLiteral("ZQ_NDK"), {}, {}};
        if (flg_SPK->isChecked())
            docs << LineDocument{QStringLiteral("ZQ_SPK"), {}, {}};
        return docs;
    }
    if (CheckListBox1->currentRow() < 0) {
        ShowMsg(2, QStringLiteral("Tanda tangan belum di pilih"));
        return std::nullopt;
    }
    // The ticked signatories, each name as the list holds it (cut to 100
    // characters), looked up by bound value.
    QStringList ticked;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked)
            ticked << LeftText(CheckListBox1->item(i)->text(), 100);
    // One placeholder for each ticked name: two ticks give ":t0, :t1" for the IN list. Without a
    // tick the list becomes IN (NULL), which is valid SQL and matches no row, where an empty IN ()
    // would be a syntax error.
    QStringList marks;
    for (int i = 0; i < ticked.size(); ++i)
        marks << QStringLiteral(":t%1").arg(i);
    // The condition on nasabah_id keeps out people of the same name who belong to other customers.
    // The LEFT JOIN keeps a signer whose position code is not in the reference table, and IFNULL
    // then gives an empty position instead of NULL.
    zdb::SqlQuery signers(MainConnection(),
                          StatementPrefix()
                              + QStringLiteral("SELECT p.nomor_identitas AS ID, p.nama_pengurus, TRIM(%1.GetArg(jb.nama, 2, '-')) AS jabatan, "
                                               "IFNULL(jb.nama, '') AS nama_jabatan FROM %1.nasabah_pengurus_pemilik p "
                                               "LEFT JOIN %1.slik_ref_kode_jabatan jb ON jb.kode = p.kode_sandi_jabatan "
                                               "WHERE p.nasabah_id=:n AND p.nama_pengurus IN (%2) ORDER BY p.id")
                                    .arg(DbName, marks.isEmpty() ? QStringLiteral("NULL") : marks.join(QStringLiteral(", "))));
    signers.bindValue(QStringLiteral(":n"), nasabahId_);
    // marks and ticked run in parallel: the same index joins each name to its own placeholder.
    for (int i = 0; i < ticked.size(); ++i)
        signers.bindValue(marks[i], ticked[i]);
    signers.openOrThrow();
    QStringList statements;
    QStringList footers;
    // One pass fills both texts: name, position and identity number for the wording of the
    // agreement, and the name alone for the footer of both documents.
    for (signers.first(); !signers.eof(); signers.next()) {
        statements << signers.text(QStringLiteral("nama_pengurus")) + QStringLiteral(" selaku  ") + signers.text(QStringLiteral("nama_jabatan"))
                          + QStringLiteral(" KTP Nomor ") + signers.text(QStringLiteral("ID"));
        footers << signers.text(QStringLiteral("nama_pengurus"));
    }
    // Every comma of the joined texts, a name's own too, becomes the joint.
    const QString ttdDebitur = statements.join(u',').replace(u',', QStringLiteral(" dan "));
    // Signers A and B give "A     B" here, while ttdDebitur puts " dan " between their full
    // statements.
    const QString ttdFooter = footers.join(u',').replace(u',', QStringLiteral("     "));

    // Fetched once and used twice: the sum goes into the costs and the rows go to the report as
    // frxDBDatasetNDK, so the printed lines and the total come from the same reading.
    const zsheet::DataTable ndk = deductionLines();
    Amount deductions;
    for (int r = 0; r < ndk.rowCount(); ++r)
        deductions = deductions + Amount::fromText(ndk.text(r, ndk.columnIndex(QStringLiteral("jumlah"))));

    // Everything below takes the loan's values from v, so the run ends here when the base class
    // could not supply them.
    const auto v = readValues();
    if (!v)
        return std::nullopt;
    const QString position = signatoryPosition();
    // Reads the amounts for CostsOf() that v does not supply, and three values that are printed
    // without being counted: potongan1, is_advance and the collateral insurance. The last is a sum
    // over the loan's JAMINAN rows with code 100; IFNULL turns the NULL that SUM gives for no rows
    // into 0.
    zdb::SqlQuery loan(MainConnection(), StatementPrefix()
                                             + QStringLiteral("SELECT notariel, premi, materai, tabungan, potongan1, is_advance, "
                                                              "(SELECT IFNULL(SUM(pokok), 0) FROM %1.asstrans a WHERE a.no_rekening=kr.no_rekening "
                                                              "AND a.my_kode_trans='100' AND a.jenis='JAMINAN') AS ass_jaminan "
                                                              "FROM %1.kredit kr WHERE no_rekening=:r")
                                                   .arg(DbName));
    loan.bindValue(QStringLiteral(":r"), account);
    loan.openOrThrow();
    const Amount notariel = loan.amount(QStringLiteral("notariel"));
    const Amount premi = loan.amount(QStringLiteral("premi"));
    const Amount materai = loan.amount(QStringLiteral("materai"));
    const Amount tabungan = loan.amount(QStringLiteral("tabungan"));
    // The order of the arguments matters: the amounts share one type and so do the three flags, so
    // the compiler would not notice two of them swapped.
    const Costs c = CostsOf(notariel, premi, materai, tabungan, v->provisi, v->adm_lainnya, deductions, flg_ass_jiwa->isChecked(),
                            flg_ass_kendaraan->isChecked(), flg_ass_kebakaran->isChecked(), v->jml_pinjaman);
    auto flag = [](const QCheckBox* b) { return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    // Pairs of a column name and this loan's value, handed to customerRows(). Some values go out
    // under two names: the life premium as asuransi_jiwa and ASURANSI_JIWA_1, the amount received
    // as total_plafon_cair and dana_yang_diterima, the signing date as tgl_pengikatan_format_indo
    // and TGL_AKAD. A change to one of a pair belongs in the other too.
    const QVector<QPair<QString, QVariant>> computed{
        {QStringLiteral("TGLLAHIR_format_indo"), LongDateId(v->tgl_lahir)},
        {QStringLiteral("TGLLAHIR_PASANGAN_format_indo"), LongDateId(v->tgl_lahir_pasangan)},
        {QStringLiteral("JENIS_PENGGUNAAN"), v->jenis_penggunaan},
        {QStringLiteral("nom_angsuran"), v->nom_angsuran.toSql(2)},
        {QStringLiteral("terbilang_tgl_realisasi"), LongDateId(v->tgl_realisasi)},
        {QStringLiteral("tgl_pengikatan_format_indo"), LongDateId(v->tgl_pengikatan)},
        {QStringLiteral("TGL_AKAD"), LongDateId(v->tgl_pengikatan)},
        {QStringLiteral("tgl_angsuran_pertama_format_indo"), LongDateId(v->tgl_angsuran_pertama)},
        {QStringLiteral("TGL_JATUH_TEMPO"), LongDateId(v->tgl_jatuh_tempo)},
        {QStringLiteral("ttd"), cb_tandatangan->currentText()},
        {QStringLiteral("jabatan"), position},
        {QStringLiteral("TOTAL_BAYAR"), v->total_bayar.toSql(2)},
        {QStringLiteral("TERBILANG_JML_PINJAMAN"), zqWords(v->jml_pinjaman)},
        {QStringLiteral("TERBILANG_nom_angsuran"), zqWords(v->nom_angsuran)},
        {QStringLiteral("TERBILANG_TOTAL_BAYAR"), zqWords(v->total_bayar)},
        {QStringLiteral("TERBILANG_PROVISI"), zqWords(v->provisi)},
        {QStringLiteral("TERBILANG_ADM_LAINNYA"), zqWords(v->adm_lainnya)},
        {QStringLiteral("TERBILANG_JML_ANGSURAN"), zqPlainWords(Amount::fromInt(v->jml_angsuran))},
        {QStringLiteral("TERBILANG_SUKU_BUNGA_PER_TAHUN"), zqPlainWords(v->suku_bunga)},
        {QStringLiteral("asuransi_jiwa"), notariel.toSql(2)},
        {QStringLiteral("ASURANSI_JIWA_1"), notariel.toSql(2)},
        {QStringLiteral("ASURANSI_JAMINAN"), loan.amount(QStringLiteral("ass_jaminan")).toSql(2)},
        {QStringLiteral("ASURANSI_KENDARAAN"), premi.toSql(2)},
        {QStringLiteral("ASURANSI_KEBAKARAN"), materai.toSql(2)},
        {QStringLiteral("TABUNGAN"), tabungan.toSql(2)},
        {QStringLiteral("TAB_WAJIB"), loan.amount(QStringLiteral("potongan1")).toSql(2)},
        {QStringLiteral("IS_ADVANCE"), loan.text(QStringLiteral("is_advance"))},
        {QStringLiteral("ASS_JIWA"), flag(flg_ass_jiwa)},
        {QStringLiteral("ASS_KENDRAAN"), flag(flg_ass_kendaraan)},
        {QStringLiteral("ASS_KEBAKARAN"), flag(flg_ass_kebakaran)},
        {QStringLiteral("total_biaya"), c.total_biaya.toSql(2)},
        {QStringLiteral("total_plafon_cair"), c.dana_yang_diterima.toSql(2)},
        {QStringLiteral("dana_yang_diterima"), c.dana_yang_diterima.toSql(2)},
        {QStringLiteral("terbilang_dana_yang_diterima"), zqWords(c.dana_yang_diterima)},
    };
    datasets_ << qMakePair(QStringLiteral("dbRptAdendum"), customerRows(true, computed));
    datasets_ << qMakePair(QStringLiteral("dbRptJdwlAngsuran"), schedule(*v));

    // The loan's account number is also the key of its collateral. For usage code 2 the chassis
    // and BPKB numbers are replaced by fixed sentences saying that serial number and invoice are
    // not issued yet. The LEFT JOINs keep a vehicle whose make or kind code is unknown, with an
    // empty name.
    zdb::SqlQuery collateral(MainConnection(),
                             StatementPrefix()
                                 + QStringLiteral(
                                       "SELECT d.no_rekening_agunan, d.kd_merk, IFNULL(m.nm_merk, '') AS nm_merk, d.kd_jenis, "
                                       "IFNULL(j.nm_jenis, '') AS nm_jenis, d.kd_type, d.warna, d.tahun, "
                                       "IF(kr.kode_jenis_penggunaan='2', 'Serial number kendaraan belum terbit', d.no_rangka) AS no_rangka, "
                                       "IF(kr.kode_jenis_penggunaan='2', 'Lembar invoice belum terbit', d.nomor_bpkb) AS nomor_bpkb, "
                                       "d.no_mesin, d.tgl_invoice, d.nama_bpkb, d.lain_lain, "
                                       "(SELECT COUNT(*) FROM %1.jaminan_dokument x WHERE x.no_rekening_agunan=:r1) AS jumlah_unit "
                                       "FROM %1.jaminan_dokument d LEFT JOIN %1.jaminan_jenis_kendaraan j ON j.kd_jenis = d.kd_jenis "
                                       "LEFT JOIN %1.jaminan_merk_kendaraan m ON m.kd_merk = d.kd_merk "
                                       "LEFT JOIN %1.kredit kr ON kr.no_rekening = d.no_rekening_agunan "
                                       "WHERE d.no_rekening_agunan=:r2 ORDER BY d.id")
                                       .arg(DbName));
    // The same account under two names: one for the counting subquery, one for the outer
    // condition.
    collateral.bindValue(QStringLiteral(":r1"), account);
    collateral.bindValue(QStringLiteral(":r2"), account);
    collateral.openOrThrow();
    // Holds for both documents: without a collateral row neither the note nor the agreement is
    // printed.
    if (collateral.isEmpty()) {
        ShowMsg(2, QStringLiteral("Data agunan tidak ada, silahkan periksa kembali..!"));
        return std::nullopt;
    }
    zsheet::DataTable agunan = zsheet::DataTable::fromQuery(collateral);
    zsheet::DataTable agunanRows;
    // The columns are copied and then extended, so agunan keeps the query's own column count. The
    // loop copies just those columns and appends the words last, in the place of the added column.
    agunanRows.columns = agunan.columns;
    agunanRows.addColumn(QStringLiteral("terbilang_jml_unit"), zsheet::ColumnKind::Memo);
    for (int r = 0; r < agunan.rowCount(); ++r) {
        QVector<QVariant> row;
        for (int col = 0; col < agunan.columnCount(); ++col)
            row << agunan.value(r, col);
        // Each row carries the count of all rows: with two vehicles both rows say two in words,
        // not one and two.
        row << zqPlainWords(Amount::fromInt(collateral.rowCount()));
        agunanRows.addRow(row);
    }
    datasets_ << qMakePair(QStringLiteral("frxDBDatasetAgunan"), agunanRows);
    datasets_ << qMakePair(QStringLiteral("frxDBDatasetNDK"), ndk);
    datasets_ << qMakePair(QStringLiteral("frxDBDTTDDebitur"), zsheet::DataTable::fromQuery(signers));
    datasets_ << qMakePair(QStringLiteral("frxDBAlamatKantor"), officeAddresses());

    // Design mode returns an empty list when neither box is ticked; a print run gets a message and
    // stops.
    if (!flg_NDK->isChecked() && !flg_SPK->isChecked()) {
        ShowMsg(1, QStringLiteral("Silakan Pilih Data Yang Mau Dicetak"));
        return std::nullopt;
    }
    // Dated with SystemDate, not with the signing date, which the reports get as TGL_AKAD.
    const QString kotaTanggal = v->kota_cabang + QStringLiteral(", ") + LongDateId(SystemDate);
    QVector<LineDocument> docs;
    // The note is headed with nama_lembaga and alamat_kantor, whereas the agreement below takes
    // the name and address of the branch.
    if (flg_NDK->isChecked())
        docs << LineDocument{QStringLiteral("ZQ_NDK"),
                             {{QStringLiteral("cKota"), kotaTanggal},
                              {QStringLiteral("cNamaProduk"), v->nama_produk},
                              {QStringLiteral("MemoNamaPT"), v->nama_lembaga},
                              {QStringLiteral("MemoNamaPT2"), v->nama_lembaga},
                              {QStringLiteral("MemoAlamatPT"), v->alamat_kantor},
                              {QStringLiteral("MemoAlamatPT2"), v->alamat_kantor}},
                             {{QStringLiteral("cNamaHeadOps"), v->head_ops},
                              {QStringLiteral("cNamaPC"), v->pimpinan},
                              {QStringLiteral("cTTDDebiturFooter"), ttdFooter}}};
    if (flg_SPK->isChecked()) {
        // Looked up by the branch of the logged-in user; the loan plays no part in the condition.
        const QString domisili = GetSQLValue(QStringLiteral("SELECT domisili_hukum FROM %1.app_kode_kantor WHERE kode_kantor=%2")
                                                 .arg(DbName, QuotedStr(LoginKodeCabang)));
        // cKota occurs twice with different content: city and date in the second part, the city
        // alone in the third, where cTgl gives the date. The penalty of 0.2 is also written twice,
        // as a number and as the text that is put into words, and the two must change together.
        // cTerbilangBiayaSuratSurat words the sum of the deductions, not total_biaya.
        docs << LineDocument{QStringLiteral("ZQ_SPK"),
                             {{QStringLiteral("MemoNamaPT"), v->nama_cabang},
                              {QStringLiteral("MemoAlamatPT"), v->alamat_cabang},
                              {QStringLiteral("cKota"), kotaTanggal}},
                             {{QStringLiteral("cKota"), v->kota_cabang},
                              {QStringLiteral("cTgl"), LongDateId(SystemDate)},
                              {QStringLiteral("cHari"), v->hari},
                              {QStringLiteral("cDendaPerhari"), 0.2},
                              {QStringLiteral("cTerbilangDendaPerhari"), zqPlainWords(Amount::fromText(u"0.2"))},
                              {QStringLiteral("cTerbilangBiayaSuratSurat"), zqWords(deductions)},
                              {QStringLiteral("cNamacabang"), v->nama_cabang},
                              {QStringLiteral("cAlamatCabang"), v->alamat_cabang},
                              {QStringLiteral("cTTDDebitur"), ttdDebitur},
                              {QStringLiteral("cDomisiliHukum"), domisili},
                              {QStringLiteral("cTTDDebiturFooter"), ttdFooter},
                              {QStringLiteral("cJnspenggunaan"), v->jenis_penggunaan}}};
    }
    return docs;
}
