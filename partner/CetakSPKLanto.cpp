/*
 * Gathers what the printed papers of one chosen loan need and returns them as report templates
 * with their values. The base class supplies the account field, the signatories and the common
 * loan values. prepare() adds the charges, the amounts in words and the collateral, deduction and
 * partner rows, puts the tables into datasets_, then makes one LineDocument for each ticked
 * document box. The datasets serve the whole print, while memo texts and variables belong to a
 * single document. Queries run through loanQuery leave prepare() as an exception when they fail.
 * In design mode the head office contacts stay as the previous print left them.
 */
#include "partner/CetakSPKLanto.h"

#include "core/AmountWords.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"

#include <memory>

namespace {

// A query of the chosen loan on the main connection; raises zdb::DbError.
std::unique_ptr<zdb::SqlQuery> loanQuery(const QString& sql, const QString& account)
{
    // The SQL must arrive with its schema name filled in and with a :r marker. The value is bound,
    // so callers do not quote it, and it need not be an account: the search for the operations
    // head passes a branch code. The caller owns the opened query and can go on reading its
    // current row.
    auto q = std::make_unique<zdb::SqlQuery>(MainConnection(), StatementPrefix() + sql);
    q->bindValue(QStringLiteral(":r"), account);
    q->openOrThrow();
    return q;
}

// The loan row's further columns the programme's documents print.
QString LoanColumns()
{
    // Builds "kr.potongan2, " up to "kr.potongan12, ". The trailing comma of the last one is
    // needed, because kr.tgl_tagihan follows the %2 marker directly.
    QString potongan;
    for (int i = 2; i <= 12; ++i)
        potongan += QStringLiteral("kr.potongan%1, ").arg(i);
    // The names after AS are the ones the report templates see, so notariel reaches them as
    // asuransi_jiwa. The usage text depends on the first character of the code: "39" starts with 3
    // and prints "Konsumsi", as does an empty or NULL code. The kr alias must exist in the query
    // these columns are added to.
    return QStringLiteral("kr.notariel AS asuransi_jiwa, kr.materai AS asuransi_jaminan, kr.premi AS asuransi_kendaraan, %2"
                          "kr.tgl_tagihan, kr.bi_jenis_penggunaan, CASE LEFT(kr.bi_jenis_penggunaan, 1) WHEN '1' THEN 'Modal kerja' "
                          "WHEN '2' THEN 'Investasi' ELSE 'Konsumsi' END AS jenis_penggunaan, kr.kode_produk, "
                          "(SELECT p.deskripsi_produk FROM %1.kre_produk p WHERE p.kode_produk = kr.kode_produk) AS nama_produk, "
                          "kr.penjamin, kr.identitas_penjamin, kr.alamat_penjamin, kr.flg_annuitas")
        .arg(DbName, potongan);
}

}  // namespace

// Adds this programme's tick boxes to the base class's grid. They take rows 2 and 3 of column 0
// and the whole of column 1; rows 0 and 1 of column 0 are not touched here.
Tfr_CetakSPKLanto::Tfr_CetakSPKLanto(QWidget* parent)
    : LoanLineDocuments(parent, QStringLiteral("fr_CetakSPKLanto"), QStringLiteral("Cetak Surat - Surat Perjanjian Kredit"))
{
    // The dialog is the parent of the box and so deletes it. The object name repeats the member's
    // name, which lets the widget be found by that text.
    auto box = [this](const char* name, const QString& caption) {
        auto* b = new QCheckBox(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    flg_fiducia = box("flg_fiducia", QStringLiteral("Perjanjian Fiducia"));
    flg_suratkuasa_fiducia = box("flg_suratkuasa_fiducia", QStringLiteral("Surat Kuasa Fiducia"));
    flg_personal_guarantee = box("flg_personal_guarantee", QStringLiteral("Personal Guarantee"));
    flg_SPT = box("flg_SPT", QStringLiteral("SPT"));
    flg_pernyataan_perjanjian = box("flg_pernyataan_perjanjian", QStringLiteral("Pernyataan Perjanjian"));
    Chk_realisasi = box("Chk_realisasi", QStringLiteral("Realisasi"));
    choices->addWidget(flg_fiducia, 2, 0);
    choices->addWidget(flg_suratkuasa_fiducia, 3, 0);
    choices->addWidget(flg_personal_guarantee, 0, 1);
    choices->addWidget(flg_SPT, 1, 1);
    choices->addWidget(flg_pernyataan_perjanjian, 2, 1);
    choices->addWidget(Chk_realisasi, 3, 1);
    // A hidden box still answers isChecked() and starts unticked. Unless code ticks them, the
    // statement of agreement is not printed and RealisasiFlag() gives "0".
    flg_pernyataan_perjanjian->setVisible(false);
    Chk_realisasi->setVisible(false);
    fillSignatories(false);
}

// Returns nullopt when the base class has no values for the loan or when no document is ticked;
// otherwise the documents in their fixed print order. The order inside matters: charges and
// partner rows are read first because several documents quote the same figures.
std::optional<QVector<LineDocument>> Tfr_CetakSPKLanto::prepare(bool design)
{
    const QString account = no_rekening->text().trimmed();
    const auto read = readValues();
    if (!read)
        return std::nullopt;
    // A copy, because the name of the operations head is filled in below.
    Values v = *read;
    if (!design) {
        // The :r marker carries the login branch here, not the loan account.
        const auto ops = loanQuery(QStringLiteral("SELECT nama FROM %1.`user` WHERE flg_block='N' AND jabatan IN "
                                                  "('Branch Operational Head', 'HEAD OPERATIONAL', 'OPERATIONAL HEAD') "
                                                  "AND kd_cabang=:r LIMIT 1")
                                       .arg(DbName),
                                   LoginKodeCabang);
        // A branch without an unblocked user in one of these posts prints an empty name instead of
        // stopping the print.
        v.head_ops = ops->isEmpty() ? QString() : ops->text(QStringLiteral("nama"));
        // The designer shows what the last print read.
        telpPusat_ = GetParam(QStringLiteral("TELP_KANTOR_PUSAT_LANTO"), QStringLiteral("021"));
        websitePusat_ = GetParam(QStringLiteral("WEBSITE_KANTOR_PUSAT_LANTO"), QStringLiteral("www"));
        emailPusat_ = GetParam(QStringLiteral("EMAIL_KANTOR_PUSAT_LANTO"), QStringLiteral("email"));
    }
    const QString position = signatoryPosition();

    // The charges are the chosen loan's, whichever of the customer's loans
    // the documents list.
    const auto loan = loanQuery(QStringLiteral("SELECT * FROM %1.kredit WHERE no_rekening=:r").arg(DbName), account);
    // Sums eighteen amounts: provision, other administration, the four named columns and potongan1
    // to potongan12. With a loan of 10,000,000, a provision of 200,000, administration of 100,000,
    // a premi of 150,000, a potongan1 of 50,000 and zeros elsewhere, the charges are 500,000 and
    // the net amount is 9,500,000.
    Amount charges = v.provisi + v.adm_lainnya;
    for (const char* c : {"premi", "materai", "notariel", "tabungan"})
        charges = charges + loan->amount(QString::fromLatin1(c));
    // Starts at 1, unlike LoanColumns(), which lists the columns from 2. Leaving out potongan1
    // here would raise the net amount printed on the disposition note.
    for (int i = 1; i <= 12; ++i)
        charges = charges + loan->amount(QStringLiteral("potongan%1").arg(i));
    const Amount net = v.jml_pinjaman - charges;
    const bool annuity = loan->integer(QStringLiteral("flg_annuitas")) == 0;

    // Extra columns for the loan rows, worked out once from the chosen loan's values. The second
    // argument of AmountToWords is true for sums of money and false for plain numbers such as the
    // instalment count and the yearly rate; a new entry has to follow the same split.
    const QVector<QPair<QString, QVariant>> computed{
        {QStringLiteral("TGLLAHIR_format_indo"), LongDateId(v.tgl_lahir)},
        {QStringLiteral("TGLLAHIR_PASANGAN_format_indo"), LongDateId(v.tgl_lahir_pasangan)},
        {QStringLiteral("nom_angsuran"), v.nom_angsuran.toSql(2)},
        {QStringLiteral("tgl_pengikatan_format_indo"), LongDateId(v.tgl_pengikatan)},
        {QStringLiteral("TGL_AKAD"), LongDateId(v.tgl_pengikatan)},
        {QStringLiteral("TGL_JATUH_TEMPO"), LongDateId(v.tgl_jatuh_tempo)},
        {QStringLiteral("ttd"), cb_tandatangan->currentText()},
        {QStringLiteral("jabatan"), position},
        {QStringLiteral("TOTAL_BAYAR"), v.total_bayar.toSql(2)},
        {QStringLiteral("TERBILANG_JML_PINJAMAN"), AmountToWords(v.jml_pinjaman, true)},
        {QStringLiteral("TERBILANG_JML_ANGSURAN"), AmountToWords(Amount::fromInt(v.jml_angsuran), false)},
        {QStringLiteral("TERBILANG_nom_angsuran"), AmountToWords(v.nom_angsuran, true)},
        {QStringLiteral("TERBILANG_SUKU_BUNGA_PER_TAHUN"), AmountToWords(v.suku_bunga, false)},
        {QStringLiteral("TERBILANG_TOTAL_BAYAR"), AmountToWords(v.total_bayar, true)},
        {QStringLiteral("TERBILANG_PROVISI"), AmountToWords(v.provisi, true)},
        {QStringLiteral("TERBILANG_ADM_LAINNYA"), AmountToWords(v.adm_lainnya, true)},
        {QStringLiteral("tgl_angsuran1"), LongDateId(v.tgl_angsuran_pertama)},
    };
    // The disposition note and the agreement are of the chosen loan; the
    // other documents list every loan of its customer.
    const bool oneLoan = flg_NDK->isChecked() || flg_SPK->isChecked();
    // One loan table serves every document of the print. Ticking the agreement together with the
    // guarantee therefore narrows the guarantee to the chosen loan too.
    datasets_ << qMakePair(QStringLiteral("dbRptAdendum"), customerRows(oneLoan, computed, LoanColumns()));
    datasets_ << qMakePair(QStringLiteral("dbRptJdwlAngsuran"), schedule(v));
    // The vehicle the loan is secured by: its first collateral record.
    const auto collateral = loanQuery(QStringLiteral("SELECT * FROM %1.kre_agunan WHERE IFNULL(agunan_id, '') <> '' "
                                                     "AND no_rekening_agunan=:r ORDER BY agunan_id LIMIT 1")
                                          .arg(DbName),
                                      account);
    // The query object is kept after the copy, since the disposition note reads the vehicle's
    // details from it again.
    datasets_ << qMakePair(QStringLiteral("frxDBDatasetAgunan"), zsheet::DataTable::fromQuery(*collateral));
    // Used twice: as the note's table of deductions and, through its first row, for the letter
    // costs in words.
    const zsheet::DataTable deductions = deductionLines();
    datasets_ << qMakePair(QStringLiteral("frxDBDatasetNDK"), deductions);
    const auto partnerLoan = loanQuery(QStringLiteral("SELECT no_perjanjian, no_rekening, pelunasan_lanto, transfer_debitur, "
                                                      "nama_pemilik_bank, bank, no_rekening_bank FROM %1.view_report_lanto "
                                                      "WHERE no_rekening=:r")
                                           .arg(DbName),
                                       account);
    datasets_ << qMakePair(QStringLiteral("frxDBReportLanto"), zsheet::DataTable::fromQuery(*partnerLoan));
    datasets_ << qMakePair(QStringLiteral("frxDBAlamatKantor"), officeAddresses());

    // Every box that yields a document must be listed here, or ticking it alone would be answered
    // with the message below. "Realisasi" is absent because it sets a variable and prints nothing
    // by itself.
    const QVector<QCheckBox*> ticked{flg_NDK, flg_SPK, flg_pernyataan_perjanjian, flg_fiducia, flg_suratkuasa_fiducia,
                                     flg_personal_guarantee, flg_SPT};
    if (std::none_of(ticked.begin(), ticked.end(), [](QCheckBox* b) { return b->isChecked(); })) {
        ShowMsg(1, QStringLiteral("Silakan Pilih Data Yang Mau Dicetak"));
        return std::nullopt;
    }

    const QString tglPengikatan = LongDateId(v.tgl_pengikatan);
    const QString kotaTanggal = v.kota_cabang + QStringLiteral(", ") + tglPengikatan;
    // A branch may have several offices; the one with the lowest kode_kantor decides the legal
    // domicile. The branch code is quoted by hand because GetSQLValue receives finished SQL.
    const QString domisili = GetSQLValue(QStringLiteral("SELECT domisili_hukum FROM %1.app_kode_kantor WHERE kode_cabang=%2 "
                                                        "ORDER BY kode_kantor LIMIT 1")
                                             .arg(DbName, QuotedStr(LoginKodeCabang)));
    // The weekday of the binding date comes from a database function. It is a separate value from
    // v.hari, which the documents receive as cHari.
    const QString hariPengikatan = GetSQLValue(QStringLiteral("SELECT %1.get_hari_indo(%2)").arg(DbName, SqlDate(v.tgl_pengikatan)));
    // Takes the first deduction line's amount, or zero when there are no lines. The order in which
    // deductionLines() returns its rows therefore decides which cost is spelled out in the
    // documents.
    const Amount biayaSurat = deductions.rowCount() > 0
                                  ? Amount::fromText(deductions.text(0, deductions.columnIndex(QStringLiteral("jumlah"))))
                                  : Amount();
    // A loan without a row in the partner's view counts as zero, so the statement letter can still
    // be built.
    auto partnerAmount = [&](const char* column) {
        return partnerLoan->isEmpty() ? Amount() : partnerLoan->amount(QString::fromLatin1(column));
    };

    // The agreement's values, which the deeds, the guarantee and the
    // statement letter share.
    QHash<QString, QString> agreementMemos{{QStringLiteral("cKota"), kotaTanggal}};
    // The empty suffix gives the unnumbered memo. The loop makes MemoNamaPT, MemoNamaPT1 to
    // MemoNamaPT7 and the same eight address names, so a template can repeat the branch heading on
    // several pages.
    for (const QString& n : {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                             QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")}) {
        agreementMemos.insert(QStringLiteral("MemoNamaPT") + n, v.nama_cabang);
        agreementMemos.insert(QStringLiteral("MemoAlamatPT") + n, v.alamat_cabang);
    }
    // Keys are case-sensitive, so ctgl and cTgl are two entries with the same date. cKota is the
    // town alone here, while the memo of that name holds "town, date". The daily penalty stands
    // once as a number and once in words; both 0.5 values must change together.
    const QHash<QString, QVariant> agreementVariables{
        {QStringLiteral("cNamaPT"), v.nama_cabang},
        {QStringLiteral("cKota"), v.kota_cabang},
        {QStringLiteral("cKotaHukum"), domisili},
        {QStringLiteral("ctgl"), tglPengikatan},
        {QStringLiteral("cTgl"), tglPengikatan},
        {QStringLiteral("cHari"), v.hari},
        {QStringLiteral("cHariPengikatan"), hariPengikatan},
        {QStringLiteral("cFlg_realisasi"), RealisasiFlag()},
        {QStringLiteral("cDendaPerhari"), 0.5},
        {QStringLiteral("cTerbilangDendaPerhari"), AmountToWords(Amount::fromText(u"0.5"), false)},
        {QStringLiteral("cTerbilangBiayaSuratSurat"), AmountToWords(biayaSurat, true)},
        {QStringLiteral("cNamacabang"), v.nama_cabang},
        {QStringLiteral("cAlamatCabang"), v.alamat_cabang},
    };
    // Works on a copy of the shared values, so additions for one document do not reach the next.
    // An added key that already exists replaces the shared value.
    auto with = [](QHash<QString, QVariant> base, const QHash<QString, QVariant>& more) {
        base.insert(more);
        return base;
    };

    QVector<LineDocument> docs;
    if (flg_NDK->isChecked()) {
        // Stays empty for a loan without a collateral record, and the note is printed without the
        // vehicle paragraph.
        QString jaminan;
        if (!collateral->isEmpty())
            jaminan = QStringLiteral(" 1 (Satu) Unit Kendaraan Bermotor,  dengan data sebagai berikut : \r\n")
                      + collateral->text(QStringLiteral("kend_jenis_kendaraan")) + u' ' + collateral->text(QStringLiteral("kend_merk"))
                      + QStringLiteral(" Tahun ") + collateral->text(QStringLiteral("kend_tahun_pembuatan"))
                      + QStringLiteral(" No. Polisi : ") + collateral->text(QStringLiteral("kend_no_polisi"))
                      + QStringLiteral("\r\nTotal Nilai Jaminan : Rp. ")
                      + collateral->amount(QStringLiteral("nilai_taksasi_detail")).toDisplay(0);
        // The designer's sample shows the two totals with one decimal, the real print with two.
        const int decimals = design ? 1 : 2;
        // The note is headed with the institution's name and office address, where the agreement
        // uses the branch's. It therefore has its own memo texts and does not take agreementMemos.
        docs << LineDocument{QStringLiteral("Lanto_NDK"),
                             {{QStringLiteral("cKetJaminan"), jaminan},
                              {QStringLiteral("cTotalBiaya"), charges.toDisplay(decimals)},
                              {QStringLiteral("cDanaYangCair"), net.toDisplay(decimals)},
                              {QStringLiteral("cTerbilangDanaYangCair"), AmountToWords(net, true)},
                              {QStringLiteral("cJabatanPC"),
                               GetParam(QStringLiteral("JABATAN_PC") + LoginKodeCabang, QStringLiteral("Pimpinan Cabang"))},
                              {QStringLiteral("cKota"), kotaTanggal},
                              {QStringLiteral("MemoNamaPT"), v.nama_lembaga},
                              {QStringLiteral("MemoNamaPT2"), v.nama_lembaga},
                              {QStringLiteral("MemoAlamatPT"), v.alamat_kantor},
                              {QStringLiteral("MemoAlamatPT2"), v.alamat_kantor}},
                             {{QStringLiteral("cNamaHeadOps"), v.head_ops},
                              {QStringLiteral("cNamaPC"), v.pimpinan},
                              {QStringLiteral("cFlgSukuBunga"), annuity ? QStringLiteral("Anuitas") : QStringLiteral("Efektif")}}};
    }
    if (flg_SPK->isChecked()) {
        // Without a partner row the agreement prints with an empty referral number.
        const QString referral = partnerLoan->isEmpty() ? QString() : partnerLoan->text(QStringLiteral("no_perjanjian"));
        // The contacts come from the members, not from the parameters directly. In design mode
        // before a first print they are still empty.
        docs << LineDocument{QStringLiteral("Lanto_SPK"), agreementMemos,
                             with(agreementVariables, {{QStringLiteral("cNoReferall"), referral},
                                                       {QStringLiteral("cNoTelpKantor"), telpPusat_},
                                                       {QStringLiteral("cEmailKantor"), emailPusat_},
                                                       {QStringLiteral("cWebsiteKantor"), websitePusat_}})};
    }
    // Passes a short list of its own: the memos carry the institution's name, while the variable
    // cNamaPT carries the branch's.
    if (flg_pernyataan_perjanjian->isChecked())
        docs << LineDocument{QStringLiteral("Pasar_SuratPerjanjian"),
                             {{QStringLiteral("MemoNamaPT"), v.nama_lembaga},
                              {QStringLiteral("MemoNamaPT2"), v.nama_lembaga},
                              {QStringLiteral("MemoAlamatPT"), v.alamat_kantor},
                              {QStringLiteral("MemoAlamatPT2"), v.alamat_kantor}},
                             {{QStringLiteral("cNamaPT"), v.nama_cabang},
                              {QStringLiteral("cKota"), v.kota_cabang},
                              {QStringLiteral("cKotaHukum"), domisili},
                              {QStringLiteral("ctgl"), tglPengikatan}}};
    // The deed needs one value beyond the agreement's, the initials from TEMPLATE_SPK, with a
    // fixed fallback when that setting is missing.
    if (flg_fiducia->isChecked())
        docs << LineDocument{QStringLiteral("Lanto_Fiducia"), agreementMemos,
                             with(agreementVariables,
                                  {{QStringLiteral("cInisialPT"), GetParam(QStringLiteral("TEMPLATE_SPK"), QStringLiteral("VXR"))}})};
    if (flg_suratkuasa_fiducia->isChecked())
        docs << LineDocument{QStringLiteral("Lanto_SuratKuasa_Fiducia"), agreementMemos, agreementVariables};
    if (flg_personal_guarantee->isChecked())
        docs << LineDocument{QStringLiteral("Lanto_Personal_Guarantee"), agreementMemos, agreementVariables};
    // Spells out the settlement and the transfer from the partner's row; without a row both are
    // the words for zero.
    if (flg_SPT->isChecked())
        docs << LineDocument{QStringLiteral("Lanto_SPT"), agreementMemos,
                             with(agreementVariables,
                                  {{QStringLiteral("cTerbilangPelunasan"), AmountToWords(partnerAmount("pelunasan_lanto"), true)},
                                   {QStringLiteral("cTerbilangTransfer"), AmountToWords(partnerAmount("transfer_debitur"), true)}})};
    return docs;
}
