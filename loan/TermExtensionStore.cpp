/*
 * Reads a loan, its movements, its bills and a paying savings account, and turns a filled
 * ExtensionSave or RestructureSave into an ordered list of SQL statements. Each read goes through
 * keyed(), which binds the account number. The two script builders send nothing themselves; they
 * return text for the caller to run. In both scripts the first CALL takes the loan's lock, and the
 * ordinals, bill changes and journal have to come after it. The numbers in ExtensionIds must be
 * drawn beforehand, since ids.fee links the fee, deferral, savings and journal rows.
 */
#include "loan/TermExtensionStore.h"

#include "core/DateUtils.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "loan/DisbursementStore.h"
#include "loan/StoreSql.h"
#include "platform/db/SqlQuery.h"
#include "savings/TellerStore.h"

namespace loan {

namespace {

// Opens `sql` on the caller's own query object and returns that same object, so the rows live as
// long as the caller's `q`. The text must contain the placeholder :key.
zdb::SqlQuery& keyed(zdb::SqlQuery& q, const QString& sql, const QString& key)
{
    store::OpenKeyed(q, sql, key);
    return q;
}

}  // namespace

// The LEFT JOIN keeps a loan whose customer row is missing, with an empty name, so `found` speaks
// of the loan alone. The result is a snapshot read without a lock; ExtensionScript later writes
// its old term and rate into the history row.
ContractLoan ReadContractLoan(const QString& no_rekening)
{
    zdb::SqlQuery q;
    keyed(q,
          QStringLiteral("SELECT k.no_rekening, k.nasabah_id, IFNULL(n.nama_nasabah, '') AS nama_nasabah, k.verifikasi, k.debius, "
                         "k.tgl_realisasi, k.tgl_jatuh_tempo, k.jml_pinjaman, k.jml_angsuran, k.suku_bunga, k.type_kredit, "
                         "k.kode_kantor, k.kode_integrasi, k.is_advance, k.tgl_tagihan, k.provisi, k.adm_lainnya, "
                         "k.norek_tabungan, k.satuan_waktu_angsuran, k.periode_angsuran FROM %1.kredit k LEFT JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id "
                         "WHERE k.no_rekening = :key")
              .arg(DbName),
          no_rekening.trimmed());
    ContractLoan l;
    if (q.isEmpty())
        return l;
    l.found = true;
    l.no_rekening = q.text(QStringLiteral("no_rekening"));
    l.nasabah_id = q.text(QStringLiteral("nasabah_id"));
    l.nama_nasabah = q.text(QStringLiteral("nama_nasabah"));
    // Codes are trimmed because they are compared whole further on: "1 " would fail the verifikasi
    // test, and "300 " would miss its rebuild call in ExtensionScript. The account number stays as
    // the table holds it.
    l.verifikasi = q.text(QStringLiteral("verifikasi")).trimmed();
    l.debius = q.text(QStringLiteral("debius")).trimmed();
    l.tgl_realisasi = q.date(QStringLiteral("tgl_realisasi"));
    l.tgl_jatuh_tempo = q.date(QStringLiteral("tgl_jatuh_tempo"));
    l.jml_pinjaman = q.amount(QStringLiteral("jml_pinjaman"));
    l.jml_angsuran = q.integer(QStringLiteral("jml_angsuran"));
    l.suku_bunga = q.amount(QStringLiteral("suku_bunga"));
    l.type_kredit = q.text(QStringLiteral("type_kredit")).trimmed();
    l.kode_kantor = q.text(QStringLiteral("kode_kantor")).trimmed();
    l.kode_integrasi = q.text(QStringLiteral("kode_integrasi")).trimmed();
    l.is_advance = q.integer(QStringLiteral("is_advance")) == 1;
    l.tgl_tagihan = q.integer(QStringLiteral("tgl_tagihan"));
    l.provisi = q.amount(QStringLiteral("provisi"));
    l.adm_lainnya = q.amount(QStringLiteral("adm_lainnya"));
    l.norek_tabungan = q.text(QStringLiteral("norek_tabungan")).trimmed();
    l.satuan_waktu_angsuran = q.text(QStringLiteral("satuan_waktu_angsuran")).trimmed();
    l.periode_angsuran = q.integer(QStringLiteral("periode_angsuran"));
    return l;
}

// The first test that fails decides the message. `found` must come first: a loan that was not
// found has an empty verifikasi and would otherwise be reported as unverified. An empty debius is
// refused too, as only "0" passes.
std::optional<QString> ContractLoanRefusal(const ContractLoan& l)
{
    if (!l.found)
        return QStringLiteral("No Rekening tersebut tidak ada");
    if (l.verifikasi != u"1")
        return QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!");
    if (l.debius != u"0")
        return QStringLiteral("Nomor Rekening tersebut sudah di write off...!");
    return std::nullopt;
}

// One signed sum in which `date` itself is included. Disbursing 10,000,000 and paying 500,000
// three times by then gives 8,500,000. The ELSE branch meets code 300 alone because the WHERE lets
// in no other; a code added to that list would be subtracted as well.
Amount OutstandingPrincipal(const QString& no_rekening, const QDate& date)
{
    zdb::SqlQuery q;
    keyed(q,
          QStringLiteral("SELECT IFNULL(SUM(CASE WHEN my_kode_trans = '100' THEN pokok ELSE -pokok END), 0) AS hasil FROM "
                         "%1.kretrans WHERE no_rekening = :key AND my_kode_trans IN ('100', '300') AND tgl_trans <= %2")
              .arg(DbName, SqlDate(date)),
          no_rekening);
    return q.amount(QStringLiteral("hasil"));
}

int ExtensionCount(const QString& no_rekening)
{
    zdb::SqlQuery q;
    keyed(q, QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.kre_perpanjangan_ptab WHERE no_rekening = :key").arg(DbName), no_rekening);
    return q.integer(QStringLiteral("hasil"));
}

int QualityClass(const QString& no_rekening, const QDate& date)
{
    zdb::SqlQuery q;
    keyed(q, QStringLiteral("SELECT IFNULL(%1.get_kolek_bi(:key, %2), 1) AS hasil").arg(DbName, SqlDate(date)), no_rekening);
    return q.integer(QStringLiteral("hasil"));
}

// Copies the loan's terms from `l`, then reads its rows once and splits them by code: 200 into
// bills with their interest, 100 and 300 into movements with their principal. `rate` is the
// proposed one, not the loan's own.
rules::ExtensionPreviewInput ReadPreviewInput(const ContractLoan& l, int extensionMonths, Amount rate)
{
    rules::ExtensionPreviewInput in;
    in.tgl_realisasi = l.tgl_realisasi;
    in.is_advance = l.is_advance;
    in.tgl_tagihan = l.tgl_tagihan;
    in.oldTermMonths = l.jml_angsuran;
    in.extensionMonths = extensionMonths;
    in.rate = rate;
    in.jml_pinjaman = l.jml_pinjaman;
    zdb::SqlQuery q;
    keyed(q,
          QStringLiteral("SELECT my_kode_trans, tgl_trans, angsuran_ke, pokok, bunga FROM %1.kretrans WHERE no_rekening = :key AND "
                         "my_kode_trans IN ('100', '200', '300') ORDER BY tgl_trans, kretrans_id")
              .arg(DbName),
          l.no_rekening);
    // Values are taken by position, so the numbers must follow the SELECT list: 0 code, 1 date, 2
    // instalment, 3 principal, 4 interest. Rows of the same day come in kretrans_id order.
    for (int r = 0; r < q.rowCount(); ++r) {
        const QString kode = q.value(r, 0).toString().trimmed();
        const QDate tgl = q.value(r, 1).toDate();
        if (kode == u"200")
            in.bills.push_back({q.value(r, 2).toInt(), tgl, Amount::fromText(q.value(r, 4).toString())});
        else
            in.movements.push_back({tgl, kode == u"100", Amount::fromText(q.value(r, 3).toString())});
    }
    return in;
}

SavingsSource ReadSavingsSource(const QString& no_rekening)
{
    zdb::SqlQuery q;
    keyed(q,
          QStringLiteral("SELECT IFNULL(n.nama_nasabah, '') AS nama_nasabah, t.kode_integrasi, t.kode_kantor, t.saldo_akhir, "
                         "IFNULL(t.saldo_blokir, 0) AS saldo_blokir, t.minimum, t.saldo_jam_kredit FROM %1.tabung t LEFT JOIN "
                         "%1.nasabah n ON n.nasabah_id = t.nasabah_id WHERE t.no_rekening = :key")
              .arg(DbName),
          no_rekening.trimmed());
    SavingsSource s;
    if (q.isEmpty())
        return s;
    s.found = true;
    s.nama_nasabah = q.text(QStringLiteral("nama_nasabah"));
    s.kode_integrasi = q.text(QStringLiteral("kode_integrasi")).trimmed();
    s.kode_kantor = q.text(QStringLiteral("kode_kantor")).trimmed();
    // Filled by position: balance, blocked amount, minimum and saldo_jam_kredit must stay in the
    // order in which SavingsFunds declares its fields.
    s.funds = {q.amount(QStringLiteral("saldo_akhir")), q.amount(QStringLiteral("saldo_blokir")), q.amount(QStringLiteral("minimum")),
               q.amount(QStringLiteral("saldo_jam_kredit"))};
    return s;
}

// Decides in one place whether a savings account is debited. ExtensionScript uses the answer for
// the locking call, for writing the savings row and for the office of the first journal line.
QString ExtensionSave::debitedSavings() const
{
    // The paid amounts count, not the billed ones: provisi 100,000 with payProvisi false and adm 0
    // adds up to 0, so no account is debited even though one was chosen.
    if (source != rules::FeeSource::Savings || IsBlank(no_rek_sumber) || (paidProvisi() + paidAdm()) <= Amount())
        return QString();
    return no_rek_sumber.trimmed();
}

// Each statement formatted here gets its values from a single arg() call, which replaces all
// markers in one pass. A "%3" typed into keterangan or no_bukti therefore stays plain text; with
// chained arg() calls it would be taken for a marker.
QStringList ExtensionScript(const ExtensionSave& s, const ExtensionIds& ids)
{
    const ContractLoan& l = s.loan;
    const QString rek = QuotedStr(l.no_rekening);
    const Amount P = s.paidProvisi();
    const Amount A = s.paidAdm();
    const QString V = s.verified ? QStringLiteral("1") : QStringLiteral("0");
    const QString kolek = QuotedStr(QString::number(s.kolek));
    // At most one of these two is filled: a savings number goes to no_rekening_tabungan, a ledger
    // account to kode_perk_ob. With Cash both stay empty.
    const QString savingsSource = s.source == rules::FeeSource::Savings ? s.no_rek_sumber.trimmed() : QString();
    const QString coaSource = s.source == rules::FeeSource::Account ? s.no_rek_sumber.trimmed() : QString();
    QStringList script = NewScript();
    // Has to stay the first statement. It gets the debited account (empty when there is none) and
    // the fee as paid, such as 100,000 + 25,000 = 125,000. The insert after it works for a first
    // extension too: an aggregate without GROUP BY returns one row even when nothing matches, so
    // the ordinal is 0 + 1 = 1.
    script << QStringLiteral("CALL %1.sp_KreKunciPerpanjangan(%2, %3, %4, %5);")
                  .arg(DbName, rek, SqlDate(s.tgl_mulai), QuotedStr(s.debitedSavings()), (P + A).toSql(2));
    // The ordinal is counted under the loan's lock the statement above took.
    script << QStringLiteral("INSERT INTO %1.kre_perpanjangan_ptab (no_rekening, tgl_realisasi, tgl_jatuh_tempo, jkw, perpanjangan_ke, "
                             "plafond_awal, suku_bunga, tgl_trans, tgl_mulai, tgl_selesai, jkw_perpanjangan, plafond_perpanjangan, "
                             "suku_bunga_perpanjangan, denda_pokok, verifikasi, userid) SELECT %2, %3, %4, %5, COUNT(*) + 1, %6, %7, "
                             "%8, %9, %10, %11, %12, %13, %14, 1, %15 FROM %1.kre_perpanjangan_ptab WHERE no_rekening = %2;")
                  .arg(DbName, rek, SqlDate(l.tgl_realisasi), SqlDate(l.tgl_jatuh_tempo), QString::number(l.jml_angsuran),
                       l.jml_pinjaman.toSql(2), l.suku_bunga.toSql(), SqlDate(s.tgl_trans), SqlDate(s.tgl_mulai),
                       SqlDate(s.tgl_selesai), QString::number(s.extensionMonths), s.baki_debet.toSql(2), s.rate.toSql(),
                       s.denda_pokok.toSql(2), QuotedStr(s.userid));
    // Five values for the columns tgl_trans, no_rekening, kuitansi, userid and jam. Both kretrans
    // inserts below name these columns side by side in this order and take the block as one
    // marker, so a change here affects both column lists.
    const QString common = QStringLiteral("%1, %2, %3, %4, %5").arg(SqlDate(s.tgl_trans), rek, QuotedStr(s.no_bukti), QuotedStr(s.userid),
                                                                   SqlTime(s.jam));
    // In this row of code 60, pokok holds the balance extended and bunga holds the rate, not an
    // interest amount. OutstandingPrincipal sums only codes 100 and 300, so this pokok does not
    // raise the debt. The same credit type fills the old and the new column.
    script << QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, tgl_trans, no_rekening, kuitansi, userid, jam, my_kode_trans, "
                             "angsuran_ke, pokok, bunga, provisi, adm_lainnya, keterangan, verifikasi, kode_trans, "
                             "no_rekening_tabungan, tob, kolek, flag, kode_kantor, kode_perk_ob, posted_to_gl, bunga_yad, suku_bunga, "
                             "jkw, jml_pinjaman_lama, jml_provisi_lama, suku_bunga_lama, kode_group1_trans, kode_group2_trans, "
                             "type_kredit_lama, type_kredit_baru, ip_add) VALUES (%2, %3, '60', 0, %4, %5, %6, %7, %8, %9, %10, %11, "
                             "%12, %13, 0, %14, %15, 1, 0, %5, %16, 0, %17, 0, '06', '11', %18, %18, %19);")
                  .arg(DbName, QString::number(ids.record), common, s.baki_debet.toSql(2), s.rate.toSql(), P.toSql(2), A.toSql(2),
                       QuotedStr(s.keterangan), V,
                       QuotedStr(rules::ExtensionKodeTrans(s.source)), QuotedStr(savingsSource),
                       QuotedStr(s.source == rules::FeeSource::Cash ? QStringLiteral("T") : QStringLiteral("O")), kolek,
                       QuotedStr(l.kode_kantor), QuotedStr(coaSource), QString::number(s.extensionMonths), l.provisi.toSql(2),
                       QuotedStr(l.type_kredit), QuotedStr(s.ip_add));
    // Uses the disbursement code 100 but with pokok 0, so OutstandingPrincipal does not change.
    // The row is written even when nothing is paid, and the deferral row below refers to its id in
    // that case too.
    script << QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, tgl_trans, no_rekening, kuitansi, userid, jam, my_kode_trans, "
                             "kode_trans, angsuran_ke, pokok, provisi, adm_lainnya, keterangan, verifikasi, no_rekening_tabungan, tob, "
                             "kolek, flag, kode_kantor, kode_perk_ob, posted_to_gl, suku_bunga, jkw, jml_pinjaman_lama, "
                             "kode_group1_trans, kode_group2_trans, ip_add) VALUES (%2, %3, '100', '140', 1, 0, %4, %5, %6, %7, %8, "
                             "'T', %9, 0, %10, '', 1, %11, %12, %13, '06', '11', %14);")
                  .arg(DbName, QString::number(ids.fee), common, P.toSql(2), A.toSql(2),
                       QuotedStr(QStringLiteral("Pencairan dari ") + s.keterangan), V, QuotedStr(s.no_rek_sumber.trimmed()),
                       kolek, QuotedStr(l.kode_kantor), s.rate.toSql(), QString::number(s.extensionMonths), l.jml_pinjaman.toSql(2),
                       QuotedStr(s.ip_add));
    script << QStringLiteral("UPDATE %1.kredit SET jml_angsuran = %2 WHERE no_rekening = %3;")
                  .arg(DbName, QString::number(l.jml_angsuran + s.extensionMonths), rek);
    // Only types 300 and 500 have a rebuild call. For another type the bills stay as they are, and
    // the maturity set next is the date of the last one. tgl_selesai is used only when the loan
    // has no bill at all.
    if (l.type_kredit == u"300")
        script << QStringLiteral("CALL %1.reset_jadwal_ptab(%2);").arg(DbName, rek);
    else if (l.type_kredit == u"500")
        script << QStringLiteral("CALL %1.reset_jadwal_prk(%2, %3);").arg(DbName, rek, SqlDate(s.tgl_mulai));
    // The new maturity: the latest bill after the rebuild.
    script << QStringLiteral("UPDATE %1.kredit SET tgl_jatuh_tempo = IFNULL((SELECT MAX(tgl_trans) FROM %1.kretrans WHERE "
                             "no_rekening = %2 AND my_kode_trans = '200'), %3) WHERE no_rekening = %2;")
                  .arg(DbName, rek, SqlDate(s.tgl_selesai));
    // A fee is deferred only when the original loan amount is strictly above its own limit: with
    // batasProvisi 50,000,000, a loan of exactly that amount defers nothing, while a larger one
    // defers the whole paid provisi. The same flags go to the fee journal, so the deferral row and
    // the ledger follow one decision.
    const bool deferProvisi = l.jml_pinjaman > s.batasProvisi;
    const bool deferAdm = l.jml_pinjaman > s.batasAdm;
    const Amount deferredP = deferProvisi ? P : Amount();
    const Amount deferredA = deferAdm ? A : Amount();
    // Written in every case, with zero where nothing is deferred. The billed amounts, paid or not,
    // go to the tagihan columns.
    script << QStringLiteral("INSERT INTO %1.kre_accru_kyd (tgl_trans, jkw, tgl_jt, no_rekening, my_kode_trans, provisi, provisi_saldo, "
                             "adm_lainnya, adm_saldo, adm_lainnya1, biaya, adm1_saldo, biaya_saldo, provisi_amr, adm_amr, adm1_amr, "
                             "biaya_amr, trans_id_source, trans_id_hapus, userid, keterangan, TRANSFER, kode_kantor, tagihan_provisi, "
                             "tagihan_adm, tagihan_biaya) VALUES (%2, %3, %4, %5, '100', %6, %6, %7, %7, 0, 0, 0, 0, 0, 0, 0, 0, %8, "
                             "%8, %9, %10, 0, %11, %12, %13, 0);")
                  .arg(DbName, SqlDate(s.tgl_trans), QString::number(s.extensionMonths), SqlDate(s.tgl_selesai), rek,
                       deferredP.toSql(2), deferredA.toSql(2), QString::number(ids.fee), QuotedStr(s.userid),
                       QuotedStr(s.keterangan), QuotedStr(l.kode_kantor), s.provisi.toSql(2), s.adm.toSql(2));
    // True whenever `debited` is filled, since debitedSavings() also demands a paid total above
    // zero. A savings row is therefore never written without the journal further down.
    const bool paying = (P + A) > Amount();
    const QString debited = s.debitedSavings();
    // The savings leg is the savings account's office's, wherever the loan
    // is kept: its row and its journal line go there.
    const QString savingsOffice = s.savingsOffice.trimmed().isEmpty() ? l.kode_kantor : s.savingsOffice.trimmed();
    if (!debited.isEmpty()) {
        savings::rules::TabtransRow t;
        t.tabtrans_id = ids.savings;
        t.tgl_trans = s.tgl_trans;
        t.no_rekening = debited;
        t.my_kode_trans = QStringLiteral("200");
        t.kode_trans = QStringLiteral("211");
        t.pokok = P + A;
        t.keterangan = s.keterangan;
        t.verifikasi = QStringLiteral("1");
        t.userid = s.userid;
        t.modul_id_source = QStringLiteral("KRE");
        t.trans_id_source = ids.fee;
        t.tob = QStringLiteral("O");
        t.kode_kantor = savingsOffice;
        t.sandi_trans = QStringLiteral("06");
        t.kuitansi = s.no_bukti;
        t.jam = s.jam;
        t.ip_add = s.ip_add;
        script << savings::TabtransInsert(t);
        // Marked as posted here because the journal below already carries this debit.
        script << QStringLiteral("UPDATE %1.tabtrans SET posted_to_gl = 1 WHERE tabtrans_id = %2;").arg(DbName, QString::number(ids.savings));
        script << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(debited));
    }
    if (paying) {
        // Through the shared journal writer, each line in its office: a
        // savings account of another branch gets its line in its own
        // branch's journal, the branches crossing over on their
        // inter-office accounts.
        const std::vector<ledger::rules::JournalLine> legs = rules::ExtensionFeeJournal(P, A, deferProvisi, deferAdm, s.accounts);
        QStringList values;
        for (size_t i = 0; i < legs.size(); ++i) {
            const ledger::rules::JournalLine& leg = legs[i];
            const bool savingsLeg = i == 0 && !debited.isEmpty();
            values << QStringLiteral("(%1, %2, %3, %4, %5)")
                          .arg(QuotedStr(leg.kode_perk), leg.debet.toSql(2), leg.kredit.toSql(2), QuotedStr(s.keterangan),
                               QuotedStr(savingsLeg ? savingsOffice : l.kode_kantor));
        }
        script << QStringLiteral("CALL %1.sp_posting_jurnal_mulai();").arg(DbName);
        script << QStringLiteral("INSERT INTO tmp_posting_jurnal (kode_perk, debet, kredit, keterangan, kode_kantor_detail) VALUES %1;")
                      .arg(values.join(QStringLiteral(", ")));
        script << QStringLiteral("CALL %1.sp_posting_jurnal_tulis('KRE', %2, 'KRE', %3, %4, %5, %6, %7, @zentara_posting_kre_id);")
                      .arg(DbName, QuotedStr(QString::number(ids.fee)), QuotedStr(s.no_bukti), SqlDate(s.tgl_trans),
                           QuotedStr(s.keterangan), QuotedStr(s.userid), QuotedStr(l.kode_kantor));
    }
    return script;
}

// ---- The Covid-19 restructuring

std::vector<rules::CovidRow> ReadBills(const QString& no_rekening)
{
    zdb::SqlQuery q;
    keyed(q,
          QStringLiteral("SELECT tgl_trans, angsuran_ke, pokok, bunga FROM %1.kretrans WHERE no_rekening = :key AND my_kode_trans = '200' "
                         "ORDER BY angsuran_ke, tgl_trans")
              .arg(DbName),
          no_rekening);
    // Only date, number, principal and interest are filled here. RestructureScript also stores
    // jumlah and os_pokok, so both must be worked out before the rows are saved.
    std::vector<rules::CovidRow> rows;
    for (int r = 0; r < q.rowCount(); ++r) {
        rules::CovidRow row;
        row.tgl_trans = q.value(r, 0).toDate();
        row.angsuran_ke = q.value(r, 1).toInt();
        row.angsuran_pokok = Amount::fromText(q.value(r, 2).toString());
        row.angsuran_bunga = Amount::fromText(q.value(r, 3).toString());
        rows.push_back(row);
    }
    return rows;
}

int NextInstalment(const QString& no_rekening, const QDate& date)
{
    zdb::SqlQuery q;
    keyed(q, QStringLiteral("SELECT IFNULL(%1.get_next_angsuran(:key, %2), 0) AS hasil").arg(DbName, SqlDate(date)), no_rekening);
    return q.integer(QStringLiteral("hasil"));
}

// Calculates nothing: the old terms come from s.loan and the new figures from s.rows, which must
// be complete by now.
QStringList RestructureScript(const RestructureSave& s)
{
    const QString rek = QuotedStr(s.loan.no_rekening);
    QStringList script = NewScript();
    script << QStringLiteral("CALL %1.sp_KreKunciRestruktur(%2, %3);").arg(DbName, rek, QString::number(s.m));
    // The ordinal is counted under the loan's lock; the id is the table's.
    script << QStringLiteral("INSERT INTO %1.kre_restruktur (tgl_trans, restruktur_ke, keterangan, no_rekening, plafond_awal, "
                             "suku_bunga_awal, tenor_awal, baki_debet_restruktur, suku_bunga_restruktur, tenor_mulai_restruktur, "
                             "tenor_restruktur, rumus_restruktur, create_date, create_by) SELECT %2, COUNT(*) + 1, "
                             "'Restruktur Covid-19', %3, %4, %5, %6, %7, %8, %9, %10, 2, NOW(), %11 FROM %1.kre_restruktur "
                             "WHERE no_rekening = %3;")
                  .arg(DbName, SqlDate(s.tgl_trans), rek, s.loan.jml_pinjaman.toSql(2), s.loan.suku_bunga.toSql(),
                       QString::number(s.loan.jml_angsuran), s.B.toSql(2), s.reliefRate.toSql(), QString::number(s.m),
                       QString::number(s.R), QuotedStr(s.userid));
    // Taken straight after the insert, since a later insert on the connection could change
    // LAST_INSERT_ID(). The variable lasts as long as the connection, so schedule rows split over
    // several INSERT statements can all name their restructuring.
    script << QStringLiteral("SET @zentara_restruk_id = LAST_INSERT_ID();");
    QStringList values;
    // The copy takes every row, also those before s.m, while bills are changed from s.m on. With
    // rows 1 to 24 and s.m 7, that makes 24 copies and 18 updates.
    for (const rules::CovidRow& r : s.rows)
        values << QStringLiteral("(@zentara_restruk_id, %1, %2, %3, %4, %5, %6, %7)")
                      .arg(rek, SqlDate(r.tgl_trans), QString::number(r.angsuran_ke), r.angsuran_pokok.toSql(2),
                           r.angsuran_bunga.toSql(2), r.jumlah.toSql(2), r.os_pokok.toSql(2));
    // Each statement of the script ends with ";": the save sends it as one text.
    for (const QString& insert : store::MultiRowInsert(QStringLiteral("INSERT INTO %1.kre_angsuran_covid19 (trans_id_source, no_rekening, "
                                                                      "tgl_trans, angsuran_ke, angsuran_pokok, angsuran_bunga, jumlah, "
                                                                      "os_pokok) VALUES ")
                                                           .arg(DbName),
                                                       values))
        script << insert + u';';
    // Changes the principal and interest of existing bills and leaves their dates alone. A number
    // without a bill matches nothing and adds no row. Instalment s.m itself is included.
    for (const rules::CovidRow& r : s.rows)
        if (r.angsuran_ke >= s.m)
            script << QStringLiteral("UPDATE %1.kretrans SET pokok = %2, bunga = %3 WHERE no_rekening = %4 AND my_kode_trans = '200' AND "
                                     "angsuran_ke = %5;")
                          .arg(DbName, r.angsuran_pokok.toSql(2), r.angsuran_bunga.toSql(2), rek, QString::number(r.angsuran_ke));
    return script;
}

}  // namespace loan
