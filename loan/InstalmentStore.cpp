/*
 * Reads what a loan payment needs and builds and runs the SQL script that saves it.
 * TakePaymentStart draws the time and row ids first, because the script carries them as literals.
 * PaymentSaveScript then chooses between one procedure call for a plain cash payment and the long
 * script of PaymentScript, and RunPaymentScript has the result folded into one statement for
 * sending. Statements of the long script pass values on in session variables such as
 * @kre_sisa_pokok and @kre_bunga_yad, so their order matters and they must share one connection.
 */
#include "loan/InstalmentStore.h"

#include "loan/DisbursementStore.h"
#include "loan/StoreSql.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/QueueRows.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "platform/db/SqlText.h"
#include "savings/TellerStore.h"

namespace loan {

namespace {

// Reads the columns by name, so the query passed in must select those of kMovementColumns. An
// empty result gives an empty vector.
std::vector<rules::KreMovement> movements(zdb::SqlQuery& q)
{
    std::vector<rules::KreMovement> rows;
    for (q.first(); !q.eof(); q.next()) {
        rules::KreMovement m;
        m.tgl_trans = q.date(QStringLiteral("tgl_trans"));
        // The code is stored as text; one that is not a number becomes 0.
        m.my_kode_trans = q.text(QStringLiteral("my_kode_trans")).trimmed().toInt();
        m.angsuran_ke = q.integer(QStringLiteral("angsuran_ke"));
        m.pokok = q.amount(QStringLiteral("pokok"));
        m.bunga = q.amount(QStringLiteral("bunga"));
        m.denda = q.amount(QStringLiteral("denda"));
        m.adm_lainnya = q.amount(QStringLiteral("adm_lainnya"));
        // A NULL source leaves the field at its default, so a row that came from no other row is
        // not given an id read out of NULL.
        if (!q.isNull(QStringLiteral("trans_id_source")))
            m.trans_id_source = q.int64(QStringLiteral("trans_id_source"));
        rows.push_back(m);
    }
    return rows;
}

// Shared by both kretrans queries below. A field added to movements() must be added here as well.
const char* const kMovementColumns =
    "tgl_trans, my_kode_trans, angsuran_ke, pokok, bunga, denda, adm_lainnya, trans_id_source";

}  // namespace

// The left joins keep the loan even when its product, type, group or customer row is missing;
// IFNULL then turns the missing description, name or address into an empty text.
PaymentLoan ReadPaymentLoan(const QString& no_rekening)
{
    zdb::SqlQuery q;
    store::OpenKeyed(q,
                     QStringLiteral("SELECT k.no_rekening, k.verifikasi, k.debius, k.ayda, k.hapus_tagih, k.kode_kantor, k.kode_produk, "
                                    "IFNULL(p.deskripsi_produk, '') AS deskripsi_produk, k.nasabah_id, IFNULL(n.nama_nasabah, '') AS "
                                    "nama_nasabah, IFNULL(n.alamat, '') AS alamat, k.jml_pinjaman, k.jml_angsuran, k.type_kredit, "
                                    "IFNULL(t.deskripsi_type_kredit, '') AS deskripsi_type_kredit, k.tgl_realisasi, k.tgl_jatuh_tempo, "
                                    "k.saldo_akhir AS pokok_saldo_akhir, k.kode_group3, IFNULL(g.deskripsi_group3, '') AS "
                                    "deskripsi_group3, k.norek_tabungan, k.norek_tawab, k.kode_integrasi, k.jenis_agunan "
                                    "FROM %1.kredit k LEFT JOIN %1.kre_produk p ON p.kode_produk = k.kode_produk "
                                    "LEFT JOIN %1.kre_kode_type t ON t.kode_type_kredit = k.type_kredit "
                                    "LEFT JOIN %1.kre_kode_group3 g ON g.kode_group3 = k.kode_group3 "
                                    "LEFT JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id WHERE k.no_rekening = :key")
                         .arg(DbName),
                     no_rekening);
    PaymentLoan l;
    // An unknown account number gives back an untouched PaymentLoan; `found` is set only past this
    // point, so callers must test it before using the rest.
    if (q.isEmpty())
        return l;
    l.found = true;
    l.no_rekening = q.text(QStringLiteral("no_rekening"));
    // Flags and most codes are trimmed so that they compare cleanly with constants. The account
    // number, product, customer and group codes are kept as stored, so a comparison with those has
    // to allow for padding.
    l.verifikasi = q.text(QStringLiteral("verifikasi")).trimmed();
    l.debius = q.text(QStringLiteral("debius")).trimmed();
    l.ayda = q.text(QStringLiteral("ayda")).trimmed();
    l.hapus_tagih = q.text(QStringLiteral("hapus_tagih")).trimmed();
    l.kode_kantor = q.text(QStringLiteral("kode_kantor")).trimmed();
    l.kode_produk = q.text(QStringLiteral("kode_produk"));
    l.deskripsi_produk = q.text(QStringLiteral("deskripsi_produk"));
    l.nasabah_id = q.text(QStringLiteral("nasabah_id"));
    l.nama_nasabah = q.text(QStringLiteral("nama_nasabah"));
    l.alamat = q.text(QStringLiteral("alamat"));
    l.jml_pinjaman = q.amount(QStringLiteral("jml_pinjaman"));
    l.jml_angsuran = q.number(QStringLiteral("jml_angsuran"));
    l.type_kredit = q.text(QStringLiteral("type_kredit")).trimmed();
    l.deskripsi_type_kredit = q.text(QStringLiteral("deskripsi_type_kredit"));
    l.tgl_realisasi = q.date(QStringLiteral("tgl_realisasi"));
    l.tgl_jatuh_tempo = q.date(QStringLiteral("tgl_jatuh_tempo"));
    l.pokok_saldo_akhir = q.amount(QStringLiteral("pokok_saldo_akhir"));
    l.kode_group3 = q.text(QStringLiteral("kode_group3"));
    l.deskripsi_group3 = q.text(QStringLiteral("deskripsi_group3"));
    l.norek_tabungan = q.text(QStringLiteral("norek_tabungan")).trimmed();
    l.norek_tawab = q.text(QStringLiteral("norek_tawab")).trimmed();
    l.kode_integrasi = q.text(QStringLiteral("kode_integrasi")).trimmed();
    l.jenis_agunan = q.text(QStringLiteral("jenis_agunan")).trimmed();
    return l;
}

// Selects by the first digit of the code, so 300 and every other 3xx row comes along with the 2xx
// rows. Within one day kretrans_id decides the order, which keeps the result the same from one
// read to the next.
std::vector<rules::KreMovement> ReadBillsAndPayments(const QString& no_rekening)
{
    zdb::SqlQuery q;
    store::OpenKeyed(q, QStringLiteral("SELECT %2 FROM %1.kretrans WHERE no_rekening = :key AND "
                                       "(my_kode_trans LIKE '2%' OR my_kode_trans LIKE '3%') "
                                       "ORDER BY tgl_trans, kretrans_id")
                            .arg(DbName, QString::fromLatin1(kMovementColumns)),
                        no_rekening);
    return movements(q);
}

// Both end dates are included. The 500 rows that AccrualReversalInsert writes fall in this
// selection too, so a reversal is read together with the accruals it offsets.
std::vector<rules::KreMovement> ReadAccrualRows(const QString& no_rekening, const QDate& from, const QDate& to)
{
    zdb::SqlQuery q;
    store::OpenKeyed(q, QStringLiteral("SELECT %2 FROM %1.kretrans WHERE no_rekening = :key AND "
                                       "(my_kode_trans LIKE '4%' OR my_kode_trans LIKE '5%') AND tgl_trans BETWEEN "
                                       "%3 AND %4 ORDER BY tgl_trans, kretrans_id")
                            .arg(DbName, QString::fromLatin1(kMovementColumns), SqlDate(from), SqlDate(to)),
                        no_rekening);
    return movements(q);
}

// The figure comes from the stored function get_total_denda for the loan at the given date; it
// arrives as text and is converted to an Amount here.
Amount RefreshSchedule(const QString& no_rekening, const QDate& date)
{
    return Amount::fromText(GetSQLValue(QStringLiteral("SELECT %1.get_total_denda(%2, %3) AS hasil")
                                            .arg(DbName, QuotedStr(no_rekening), SqlDate(date))));
}

// A line counts as open while either part is unpaid: principal 100 paid 100 with interest 20 paid
// 15 is still returned, for the 5 of interest. Each part is tested by itself, so too much paid on
// one does not hide a rest on the other. The oldest due date comes first, then the lower
// instalment number.
std::vector<rules::ScheduleLine> ReadOpenScheduleLines(const QString& no_rekening)
{
    zdb::SqlQuery q;
    store::OpenKeyed(q, QStringLiteral("SELECT angke, tgl_jt_tempo, pokok, byr_pokok, bunga, byr_bunga FROM %1.test "
                                       "WHERE no_rekening = :key AND ((pokok - byr_pokok > 0) OR (bunga - byr_bunga > 0)) "
                                       "ORDER BY tgl_jt_tempo, angke")
                            .arg(DbName),
                        no_rekening);
    std::vector<rules::ScheduleLine> lines;
    for (q.first(); !q.eof(); q.next()) {
        rules::ScheduleLine l;
        l.angke = q.integer(QStringLiteral("angke"));
        l.tgl_jt_tempo = q.date(QStringLiteral("tgl_jt_tempo"));
        l.pokok = q.amount(QStringLiteral("pokok"));
        l.byr_pokok = q.amount(QStringLiteral("byr_pokok"));
        l.bunga = q.amount(QStringLiteral("bunga"));
        l.byr_bunga = q.amount(QStringLiteral("byr_bunga"));
        lines.push_back(l);
    }
    return lines;
}

// Collects the ledger accounts for a payment from three sources: the caller's cash account, the
// loan's integration row, and parameters or the paying savings account.
rules::PaymentAccounts ReadPaymentAccounts(const QString& kode_integrasi, const QString& payingAccount,
                                           const QString& kodePerkKas)
{
    rules::PaymentAccounts a;
    a.kas = kodePerkKas.trimmed();
    zdb::SqlQuery q;
    store::OpenKeyed(q, QStringLiteral("SELECT kode_perk_kredit, kode_perk_bunga, kode_perk_bunga_yad, kode_perk_denda, "
                                       "kode_perk_tawab, kode_perk_adm_lainnya1, kode_perk_disc_denda, kode_perk_diskon "
                                       "FROM %1.kre_integrasi WHERE kode_integrasi = :key")
                            .arg(DbName),
                        kode_integrasi);
    // Without an integration row these eight accounts keep their defaults, while the cash,
    // pinalty, instalment discount and savings accounts are still filled. A filled field is
    // therefore no proof that the code exists.
    if (!q.isEmpty()) {
        a.kredit = q.text(QStringLiteral("kode_perk_kredit")).trimmed();
        a.bunga = q.text(QStringLiteral("kode_perk_bunga")).trimmed();
        a.bunga_yad = q.text(QStringLiteral("kode_perk_bunga_yad")).trimmed();
        a.denda = q.text(QStringLiteral("kode_perk_denda")).trimmed();
        a.tawab = q.text(QStringLiteral("kode_perk_tawab")).trimmed();
        a.adm_lainnya1 = q.text(QStringLiteral("kode_perk_adm_lainnya1")).trimmed();
        a.disc_denda = q.text(QStringLiteral("kode_perk_disc_denda")).trimmed();
        a.diskon = q.text(QStringLiteral("kode_perk_diskon")).trimmed();
    }
    // The integration code is part of the parameter's name: code 01 looks up
    // KRE_KODE_PERK_PINALTY01. The instalment discount account below has one parameter for all
    // codes. Each falls back to a fixed account when GetParam finds none.
    a.pinalty = GetParam(QStringLiteral("KRE_KODE_PERK_PINALTY") + kode_integrasi, QStringLiteral("401010302")).trimmed();
    a.disc_angsuran = GetParam(QStringLiteral("KODE_PERK_BIAYA_POTONGAN_ANGSURAN"), QStringLiteral("5019909")).trimmed();
    a.tabungan = SavingsLiabilityOf(payingAccount);
    return a;
}

namespace {

// A template saved as blank counts as not set, so numbering goes on with the built-in one. Both
// ways of proposing a receipt from the template use this, which keeps them on one number series.
QString loanReceiptTemplate()
{
    QString numberTemplate = GetParam(QStringLiteral("APP_TEMPLATE_NO_KUITANSI_KREDIT"), QString());
    return IsBlank(numberTemplate) ? QStringLiteral("###.[999999]") : numberTemplate;
}

}  // namespace

// The condition is put straight behind the WHERE text, so it must be empty or start with " AND ".
QString ProposedLoanReceipt(const QString& condition)
{
    const QString numberTemplate = loanReceiptTemplate();
    // Has to come before dm_qln1 is used for its connection below.
    CreateDataModule();
    // Receipts of operator rows only: derived rows repeat their source's.
    return TakeNumberFromTemplate(dm_qln1->MyCon2, QStringLiteral("kretrans"), QStringLiteral("kuitansi"), numberTemplate,
                                  SystemDate, LoginKodeKantor, QString(), QStringLiteral(" AND modul_id_source IS NULL") + condition);
}

// Proposes the number of a cash receipt. The server's date goes into the choice of the template,
// while the number itself is drawn for SystemDate; the two dates can differ.
QString ProposeCashReceipt(ProposedNumber& receipt)
{
    // The first ten characters cut off a time part: "2024-03-05 00:00:00" is parsed as 2024-03-05.
    // A text that is no ISO date gives an invalid QDate, which is passed on as it is.
    const QDate serverDate = QDate::fromString(GetSQLValue(QStringLiteral("SELECT %1.get_tgl() AS hasil").arg(DbName)).left(10),
                                               Qt::ISODate);
    const QString numberTemplate =
        rules::CashReceiptTemplate(serverDate, GetSetting(QStringLiteral("KRE"), QStringLiteral("NPKT"), QStringLiteral("0")));
    return receipt.propose(QStringLiteral("kretrans"), QStringLiteral("kuitansi"), numberTemplate, SystemDate, LoginKodeKantor,
                           QStringLiteral(" AND modul_id_source IS NULL"));
}

// Has the same template, office and row filter as ProposedLoanReceipt, but draws through the
// caller's ProposedNumber. The condition follows the same rule: empty, or starting with " AND ".
QString ProposeTemplateReceipt(ProposedNumber& receipt, const QString& condition)
{
    return receipt.propose(QStringLiteral("kretrans"), QStringLiteral("kuitansi"), loanReceiptTemplate(), SystemDate,
                           LoginKodeKantor, QStringLiteral(" AND modul_id_source IS NULL") + condition);
}

// Fetches in one round trip the server's time and an id for every row the payment might insert:
// the payment, the accrual reversal and three savings legs. They are drawn whether or not those
// rows are written later, so gaps in the ids are normal.
PaymentStart TakePaymentStart()
{
    // get_jam() and get_next_id() written out: the server runs a stored
    // function's call at every use, and this read precedes every payment.
    const QString nextId = QStringLiteral("NEXTVAL(%1.seq_next_id)").arg(DbName);
    QStringList columns{QStringLiteral("DATE_FORMAT(CURRENT_TIME(), '%H:%i:%s') AS jam"), nextId + QStringLiteral(" AS id"),
                        nextId + QStringLiteral(" AS reversal")};
    for (int i = 0; i < 3; ++i)
        columns << nextId + QStringLiteral(" AS leg%1").arg(i);
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")));
    q.openOrThrow();
    PaymentStart s;
    // The mask mirrors the DATE_FORMAT of the query; a text that does not fit it would give an
    // invalid time.
    s.jam = QTime::fromString(q.text(QStringLiteral("jam")), QStringLiteral("HH:mm:ss"));
    s.kretrans_id = q.int64(QStringLiteral("id"));
    s.reversal_id = q.int64(QStringLiteral("reversal"));
    // The order here decides which leg gets which column: leg0 goes to tawab, leg1 to debit, leg2
    // to discount. A further leg needs an entry here and a higher bound in both loops.
    qint64* legs[] = {&s.legs.tawab, &s.legs.debit, &s.legs.discount};
    for (int i = 0; i < 3; ++i)
        *legs[i] = q.int64(QStringLiteral("leg%1").arg(i));
    return s;
}

// Builds the insert from two lists paired by position, so a column and its value must be added at
// the same place in both. It can only run after sp_KreKunciAngsuran, which leaves @kre_sisa_pokok
// for it, and with accrualShare also after @kre_bunga_yad has been set.
QString PaymentRowInsert(const rules::PaymentRow& p, bool accrualShare)
{
    const rules::PaymentParts& x = p.parts;
    // Used twice: for verifikasi and, further down, for posted_to_gl. An unverified payment is
    // thus also stored as not posted.
    const QString v = p.verified ? QStringLiteral("1") : QStringLiteral("0");
    QStringList columns{QStringLiteral("kretrans_id"), QStringLiteral("tgl_trans"), QStringLiteral("no_rekening"),
                        QStringLiteral("my_kode_trans"), QStringLiteral("kuitansi"), QStringLiteral("no_bss"),
                        QStringLiteral("pelunasan"), QStringLiteral("angsuran_ke"), QStringLiteral("pokok"),
                        QStringLiteral("disc_pokok"), QStringLiteral("bunga"), QStringLiteral("disc_bunga"),
                        QStringLiteral("bunga_yad"), QStringLiteral("denda"), QStringLiteral("disc_denda"),
                        QStringLiteral("adm_lainnya"), QStringLiteral("adm_lainnya1"), QStringLiteral("tabungan"),
                        QStringLiteral("keterangan"), QStringLiteral("verifikasi"), QStringLiteral("userid"),
                        QStringLiteral("kode_trans"), QStringLiteral("no_rekening_tabungan"), QStringLiteral("tob"),
                        QStringLiteral("accrual"), QStringLiteral("kolek"), QStringLiteral("discount")};
    // The seventh value marks the payoff by principal alone: with 500,000 left, a payment of
    // 500,000 principal gives 'Y' and one of 400,000 gives 'T', whatever interest is open. The
    // savings account is filled in only for a payment from savings, and the penalty discount goes
    // in capped, not as entered.
    QStringList values{QString::number(p.kretrans_id), SqlDate(p.tgl_trans), QuotedStr(p.no_rekening),
                       QuotedStr(rules::MyKodeTrans(p.kode_trans)), QuotedStr(p.kuitansi), QuotedStr(p.no_bss),
                       // The principal left before the payment, as the guard read it under its lock.
                       QStringLiteral("IF(@kre_sisa_pokok - %1 = 0, 'Y', 'T')").arg(x.pokok.toSql()),
                       QString::number(p.angsuran_ke), x.pokok.toSql(), x.disc_pokok.toSql(), x.bunga.toSql(),
                       x.disc_bunga.toSql(), accrualShare ? QStringLiteral("@kre_bunga_yad") : QStringLiteral("0"), x.denda.toSql(),
                       rules::CappedPenaltyDiscount(x).toSql(), x.adm.toSql(), x.biaya_tagih.toSql(), x.tab.toSql(),
                       QuotedStr(p.keterangan), v, QuotedStr(p.userid), QuotedStr(p.kode_trans),
                       QuotedStr(p.kode_trans == rules::KodeTabungan ? p.no_rekening_tabungan : QString()), QuotedStr(p.tob),
                       QuotedStr(p.accrual ? QStringLiteral("Y") : QStringLiteral("T")), QuotedStr(QString::number(p.kolek)),
                       x.disc_angsuran.toSql()};
    // The column is named only when there is an amount; otherwise the table's own default applies.
    if (!p.bunga_berjalan.isZero()) {
        columns << QStringLiteral("bunga_berjalan");
        values << p.bunga_berjalan.toSql();
    }
    // Written as a number without quotes; a text that is not a number becomes 0.
    if (!p.otorisasi.isEmpty()) {
        columns << QStringLiteral("otorisasi");
        values << QString::number(p.otorisasi.toLongLong());
    }
    columns << QStringLiteral("flag") << QStringLiteral("kode_kantor") << QStringLiteral("posted_to_gl")
            << QStringLiteral("kode_perk_ob") << QStringLiteral("kode_kolektor") << QStringLiteral("provisi_amor")
            << QStringLiteral("bunga_yad_kl") << QStringLiteral("disc_pdpt") << QStringLiteral("potongan2");
    values << QStringLiteral("0") << QuotedStr(p.kode_kantor) << v
           << QuotedStr(p.kode_trans == rules::KodeCoa ? p.kode_perk_ob : QString()) << QuotedStr(p.kode_kolektor)
           << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0");
    // Only payments from savings or through a ledger account carry a transfer date; for the other
    // kinds the column is left out.
    if (p.kode_trans == rules::KodeTabungan || p.kode_trans == rules::KodeCoa) {
        columns << QStringLiteral("tgl_transfer");
        values << SqlDate(p.tgl_transfer);
    }
    columns << QStringLiteral("jam") << QStringLiteral("ip_add");
    values << SqlTime(p.jam) << QuotedStr(p.ip_add);
    // All three texts are filled in by a single arg() call. Chained calls would search the values
    // again, and a "%2" typed into the remark would be taken for a place marker.
    return QStringLiteral("INSERT INTO %1.kretrans (%2) VALUES (%3);")
        .arg(DbName, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

// The amount is known only on the server, so the row is inserted by a SELECT that yields nothing
// when @kre_bunga_yad is 0 or NULL. The row repeats the payment's receipt number, but its
// modul_id_source 'KRE' keeps it out of the receipt numbering, which looks only at rows where that
// column is NULL. It is stored as posted whatever its verification.
QString AccrualReversalInsert(const AccrualReversal& r)
{
    return QStringLiteral("INSERT INTO %1.kretrans (kretrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, angsuran_ke, "
                          "bunga, keterangan, verifikasi, userid, kode_trans, tob, accrual, kolek, flag, kode_kantor, "
                          "posted_to_gl, modul_id_source, trans_id_source, jam, ip_add) SELECT %2, %3, %4, '500', %5, %6, "
                          "@kre_bunga_yad, %7, %8, %9, '', 'O', 'Y', %10, 0, %11, 1, 'KRE', %12, %13, %14 FROM DUAL "
                          "WHERE @kre_bunga_yad > 0;")
        .arg(DbName, QString::number(r.id), SqlDate(r.tgl_trans), QuotedStr(r.no_rekening), QuotedStr(r.kuitansi),
             QString::number(r.angsuran_ke), QuotedStr(rules::AccrualReversalText(r.no_rekening, r.nama_nasabah)),
             r.verified ? QStringLiteral("1") : QStringLiteral("0"), QuotedStr(r.userid),
             QuotedStr(QString::number(r.kolek)), QuotedStr(r.kode_kantor), QString::number(r.source), SqlTime(r.jam),
             QuotedStr(r.ip_add));
}

// Builds the full save in a fixed order: locks and checks, the loan's rows, the savings legs, the
// balances, and the journal or its jobs last. A step that reads rows has to stay behind the step
// that writes them.
QStringList PaymentScript(const rules::PaymentRow& p, const rules::SavingsLegFacts& legs, const PaymentStart& start,
                          const PaymentExtras& x)
{
    // Works on a copy, because the id and time come from `start`; whatever the caller left in
    // those two fields of p is ignored.
    rules::PaymentRow row = p;
    row.kretrans_id = start.kretrans_id;
    row.jam = start.jam;
    const QString account = QuotedStr(row.no_rekening);
    QStringList script = NewScript();
    // Worked out before the first statement, since the accounts of these legs must be locked
    // before anything is written. The same list later drives the inserts and the balance updates,
    // so the three cannot drift apart.
    const std::vector<savings::rules::TabtransRow> savingsRows = rules::PaymentSavingsRows(row, legs, start.legs);
    // Every account the payment moves locked first, in the posting lock
    // order: the loan, by the guard's own locking read of it, then the
    // savings accounts of its legs. The guard re-reads the loan's bills
    // under that lock: a second payment of the same loan waits there and
    // then sees this one.
    script << QStringLiteral("CALL %1.sp_KreKunciAngsuran(%2, %3, %4, %5);")
                  .arg(DbName, account, row.parts.pokok.toSql(), row.parts.bunga.toSql(), QString::number(row.angsuran_ke));
    // The caller's extra checks run once the loan is locked, so what they read of it cannot be
    // changed by another payment before this one is saved.
    script << x.guards;
    PostingLocks locks;
    for (const savings::rules::TabtransRow& r : savingsRows)
        locks.tabung(r.no_rekening);
    script << locks.statements();
    if (rules::NeedsDebitLeg(row, legs))
        script << QStringLiteral("CALL %1.sp_TabKunciSaldo(%2, %3, %4, 1);")
                      .arg(DbName, QuotedStr(legs.paying_account), SqlDate(row.tgl_trans), row.total().toSql());
    // Without an accrued share the row's bunga_yad is 0 and nothing reads
    // the share's session variable.
    if (x.accrualShare)
        script << QStringLiteral("SET @kre_bunga_yad = %1.kre_bunga_yad_angsuran(%2, %3, %4, %5);")
                      .arg(DbName, account, SqlDate(row.tgl_trans), QString::number(row.kretrans_id), row.parts.bunga.toSql());
    // The share has to be in its session variable by now, as the insert reads it. Statements in
    // afterRow can count on the payment row being there, but not yet on its reversal or savings
    // legs.
    script << PaymentRowInsert(row, x.accrualShare);
    script << x.afterRow;
    // The accrued interest this payment settles is reversed at once, so a
    // later payment of the month does not settle it again and the accrual
    // listing keeps step with the ledger.
    AccrualReversal reversal;
    reversal.id = start.reversal_id;
    reversal.tgl_trans = row.tgl_trans;
    reversal.no_rekening = row.no_rekening;
    reversal.kuitansi = row.kuitansi;
    reversal.angsuran_ke = row.angsuran_ke;
    reversal.nama_nasabah = legs.nama_nasabah;
    reversal.verified = row.verified;
    reversal.userid = row.userid;
    reversal.kolek = row.kolek;
    reversal.kode_kantor = row.kode_kantor;
    // Stored as trans_id_source, the link by which the reversal can be traced to the payment that
    // caused it.
    reversal.source = row.kretrans_id;
    reversal.jam = row.jam;
    reversal.ip_add = row.ip_add;
    // Without an accrued share @kre_bunga_yad is 0 and there is no reversal.
    if (x.accrualShare)
        script << AccrualReversalInsert(reversal);
    // The card's use is recorded under the booking date when there is one, otherwise under the
    // transaction date, and for the full total of the payment.
    if (!x.cardNumber.isEmpty())
        script << savings::CardUseStatements(row.userid, x.tellerName, row.total(), row.no_rekening,
                                             x.bookedOn.isValid() ? x.bookedOn : row.tgl_trans, x.cardNumber);
    // The two payoff marks are independent: this one dates the loan itself, the next one flags its
    // prm_aplikasi row. Neither is derived from the 'Y' that the server may set in the payment
    // row.
    if (x.payoff)
        script << QStringLiteral("UPDATE %1.kredit SET tgl_lunas=%2 WHERE no_rekening=%3;").arg(DbName, SqlDate(row.tgl_trans), account);
    if (x.programmePayoff)
        script << QStringLiteral("UPDATE %1.prm_aplikasi SET flg_lunas='1' WHERE no_rekening=%2;").arg(DbName, account);
    // The legs go in before sp_TabSetSaldoAkhir is called for their accounts below, so that the
    // new balances include them.
    for (const savings::rules::TabtransRow& r : savingsRows)
        script << savings::TabtransInsert(r);
    if (!x.noticeRecipients.isEmpty())
        script << NoticeRowInsert(x.noticeSubject, x.noticeBody, x.noticeRecipients);
    // With a guard balance of 1,000,000 and 150,000 of principal, saldo_akhir becomes 850,000.
    // This holds only while neither guards nor afterRow add rows that move the loan's balances; a
    // caller that needs such rows cannot rely on this shortcut. Other codes, or a payment without
    // a valid date, leave the work to the procedure.
    if (rules::MyKodeTrans(row.kode_trans) == QLatin1String("300") && row.tgl_trans.isValid()) {
        // The guard summed the loan's balances under its lock; of the rows
        // written since, only this payment moves one of them (its principal,
        // a 3xx row), so they are set without reading the rows again.
        script << QStringLiteral("UPDATE %1.kredit SET saldo_akhir = @kre_saldo_akhir - %2, saldo_akhir_debius = @kre_saldo_debius, "
                                 "saldo_akhir_ayda_pokok = @kre_saldo_ayda_pokok, saldo_akhir_ayda_bunga = @kre_saldo_ayda_bunga "
                                 "WHERE no_rekening = %3;")
                      .arg(DbName, row.parts.pokok.toSql(), account);
    } else {
        script << QStringLiteral("CALL %1.sp_KreSetSaldoAkhir(%2);").arg(DbName, account);
    }
    // Two legs may touch the same savings account. Legs on A, A and B give two calls, one for A
    // and one for B.
    QStringList recomputed;
    for (const savings::rules::TabtransRow& r : savingsRows)
        if (!recomputed.contains(r.no_rekening)) {
            recomputed << r.no_rekening;
            script << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(r.no_rekening));
        }
    // The history row takes the booking date, not the payment's own: a payment dated 5 May and
    // booked on 9 May is kept here with 9 May.
    if (x.bookedOn.isValid())
        script << QStringLiteral("INSERT INTO %1.`history_koreksi_transaksi_kredit` (`kretrans_id`,`no_rekening`,`tgl_trans`) "
                                 "VALUES (%2, %3, %4);")
                      .arg(DbName, QString::number(row.kretrans_id), account, SqlDate(x.bookedOn));
    // Queued jobs take the place of the direct journal call at the end; programmeJournal has no
    // effect on this path, so the caller must queue the right procedure itself.
    if (!x.queuedCalls.isEmpty()) {
        // The jobs go in with the payment: a payment is never left without
        // the posting of its journal queued, nor a job without its payment.
        // They name the loan, so that the runner keeps them in their order
        // (the journal, then the month's re-runs) whatever waits.
        for (const QString& call : x.queuedCalls)
            script << JobRowInsert(QStringLiteral("KRE"), call, row.no_rekening);
        // Leaves before the direct call, which would otherwise post the journal in addition to the
        // queued job.
        return script;
    }
    // Comes last because the procedure is given only the payment's id: whatever it reads about the
    // payment must already be written.
    script << QStringLiteral("CALL %1.%2('KRE', %3);")
                  .arg(DbName, x.programmeJournal ? QStringLiteral("sp_posting_jurnal_aka_kre2") : QStringLiteral("sp_posting_jurnal_aka_kre"),
                       QString::number(row.kretrans_id));
    return script;
}

// Each condition rules out something that sp_KreAngsuranTunai gets no argument for, such as
// running interest, an authorisation, a savings leg or a queued job. A new field of PaymentExtras
// that changes the long script needs a test here too, or plain cash payments would silently drop
// it. The loan's office must be known and equal the payment's; the test for empty keeps two blank
// offices from passing as equal.
bool IsUsualCashPayment(const rules::PaymentRow& p, const rules::SavingsLegFacts& legs, const PaymentStart& start,
                        const PaymentExtras& x)
{
    return p.kode_trans == rules::KodeTunai && rules::MyKodeTrans(p.kode_trans) == QLatin1String("300") && p.tgl_trans.isValid()
        && !x.loanOffice.isEmpty() && x.loanOffice == p.kode_kantor && p.bunga_berjalan.isZero() && p.otorisasi.isEmpty()
        && !x.accrualShare && x.cardNumber.isEmpty() && !x.payoff && !x.programmePayoff && !x.programmeJournal
        && x.noticeRecipients.isEmpty() && !x.bookedOn.isValid() && x.queuedCalls.isEmpty() && x.guards.isEmpty()
        && x.afterRow.isEmpty() && !rules::NeedsDebitLeg(p, legs) && rules::PaymentSavingsRows(p, legs, start.legs).empty();
}

// Call this only for a payment that IsUsualCashPayment accepts, as nothing is checked again here.
// The id and time come from `start`, as in the long script.
QStringList UsualCashPaymentScript(const rules::PaymentRow& p, const PaymentStart& start)
{
    const rules::PaymentParts& x = p.parts;
    // The arguments are matched by position alone, so this order must be that of the procedure's
    // parameters. It is not the order of PaymentRowInsert: the instalment discount stands before
    // the remark here, but at the end of the first block there.
    const QStringList values{QString::number(start.kretrans_id), SqlDate(p.tgl_trans), QuotedStr(p.no_rekening),
                             QuotedStr(p.kuitansi), QuotedStr(p.no_bss), QString::number(p.angsuran_ke), x.pokok.toSql(),
                             x.disc_pokok.toSql(), x.bunga.toSql(), x.disc_bunga.toSql(), x.denda.toSql(),
                             rules::CappedPenaltyDiscount(x).toSql(), x.adm.toSql(), x.biaya_tagih.toSql(), x.tab.toSql(),
                             x.disc_angsuran.toSql(), QuotedStr(p.keterangan), p.verified ? QStringLiteral("1") : QStringLiteral("0"),
                             QuotedStr(p.userid), QuotedStr(p.tob), QuotedStr(p.accrual ? QStringLiteral("Y") : QStringLiteral("T")),
                             QuotedStr(QString::number(p.kolek)), QuotedStr(p.kode_kantor), QuotedStr(p.kode_kolektor),
                             SqlTime(start.jam), QuotedStr(p.ip_add)};
    QStringList script = NewScript();
    script << QStringLiteral("CALL %1.sp_KreAngsuranTunai(%2);").arg(DbName, values.join(QStringLiteral(", ")));
    return script;
}

// The one place where the route is chosen. Both routes return a plain list of statements, so the
// caller need not know which was taken.
QStringList PaymentSaveScript(const rules::PaymentRow& p, const rules::SavingsLegFacts& legs, const PaymentStart& start,
                              const PaymentExtras& x)
{
    return IsUsualCashPayment(p, legs, start, x) ? UsualCashPaymentScript(p, start) : PaymentScript(p, legs, start, x);
}

// Turns "# user", "INSERT ...;" and "UPDATE ..." into two entries: the comment, and one BEGIN NOT
// ATOMIC block holding both statements. The block opens no transaction of its own, so undoing a
// failed payment depends on the one around it.
QStringList PaymentAsOneStatement(const QStringList& script)
{
    // The server answers every statement of a batch with a packet of its
    // own, each sent, and read by the workstation, on its own: for a
    // payment those answers cost about as much as the statements they
    // answer. As one compound statement the same statements run in the
    // same order in the save's transaction, and the first that fails ends
    // the block, and the save, with its own error and message.
    QStringList out;
    QString body;
    QString single;
    int statements = 0;
    for (const QString& statement : script) {
        // The script's leading comment (the user's name) stays in front.
        if (body.isEmpty() && statement.startsWith(u'#') && !statement.contains(u'\n')) {
            // Only a one-line comment ahead of the first statement gets here. Text after a line
            // break would no longer be comment, so such an entry is treated as a statement.
            out << statement;
            continue;
        }
        // Blank entries are not counted, so a single call with blanks around it still goes out as
        // a lone call.
        if (statement.trimmed().isEmpty())
            continue;
        ++statements;
        single = statement;
        // A missing terminator is added on a line of its own; behind a closing line comment on the
        // same line it would become part of that comment.
        body += statement;
        body += zdb::sqltext::endsWithTerminator(statement) ? QStringLiteral("\r\n") : QStringLiteral("\r\n;\r\n");
    }
    // A lone call (the usual cash payment's) is one statement already and
    // goes as it is.
    if (statements == 1 && single.startsWith(QLatin1String("CALL ")))
        out << single;
    else if (!body.isEmpty())
        out << QStringLiteral("BEGIN NOT ATOMIC\r\n") + body + QStringLiteral("END;");
    // A script without any statement returns at most its comment lines, not an empty block.
    return out;
}

// The script reaches the action as a list of separate statements; the folding is handed over as
// sendAs rather than done here. The failure callback is passed on unchanged, and the outcome is
// the action's own.
SaveOutcome RunPaymentScript(SaveAction& action, const QStringList& script, const std::function<void(const QString&)>& onFailure)
{
    SaveOptions options;
    options.errorFirst = true;
    options.onFailure = onFailure;
    options.sendAs = PaymentAsOneStatement;
    return action.run(script, options);
}

}  // namespace loan
