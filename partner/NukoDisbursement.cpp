#include "partner/NukoDisbursement.h"

#include "core/ParamTable.h"
#include "core/QueueRows.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "loan/DisbursementStore.h"
#include "partner/CollectiveDisbursement.h"
#include "platform/db/SqlQuery.h"
#include "savings/TellerStore.h"

namespace partner {

namespace lr = loan::rules;
namespace pr = partner::rules;

namespace {

const DisbursementChannel& nukoList()
{
    // Only the list's shape is taken from the channel: the partner's loans
    // still partly undisbursed are those of type 700.
    static const DisbursementChannel c{"fr_TransaksiRealisasiKreditKolektifNUKO", "Mfr_TransaksiRealisasiKreditKolektifNUKO",
                                       " NUKO", "Transaksi Kredit - Realisasi Kolektif NUKO", "KRE_INTEGRASI_KREDIT_NUKO", "07",
                                       "KRE_PRODUK_KREDIT_NUKO", "56", nullptr, "", nullptr, "110", "700"};
    return c;
}

void nukoLeg(lr::Voucher& v, const QString& account, Amount debet, Amount kredit)
{
    ledger::rules::JournalLine l;
    l.kode_perk = account.trimmed();
    l.debet = debet;
    l.kredit = kredit;
    l.keterangan = v.uraian;
    v.legs.push_back(l);
}

QString nukoLoanText(const NukoRun& run, const NukoLoan& loan)
{
    return run.kode_trans + QStringLiteral(" - ") + run.deskripsi_trans + QStringLiteral(" No Rek:") + loan.no_rekening
        + QStringLiteral(" an.:") + loan.nama_nasabah;
}

// The transaction-cost pair is booked only with fees to book it against.
bool costPair(const NukoLoan& loan)
{
    return pr::NukoFeeSum(loan.amounts) > Amount() && loan.biaya_transaksi > Amount();
}

// The loan disbursement of every collective run into the borrower's own
// savings account: the loan transaction's and the journal's values.
lr::Disbursement nukoDisbursement(const NukoRun& run, const NukoLoan& loan)
{
    lr::Disbursement d;
    d.nm_nasabah = loan.nama_nasabah;
    d.no_rekening = loan.no_rekening;
    d.jml_pinjaman = loan.amounts.jml_pinjaman;
    d.tgl_realisasi = run.tgl_realisasi;
    d.kd_transaksi = run.kode_trans;
    d.nm_transaksi = run.deskripsi_trans;
    d.jml_pencairan = loan.amounts.jml_pinjaman;
    d.no_rek_coa_d = run.no_rek_coa_d;
    d.no_rek_coa_k = loan.hutang;
    d.no_rek_tab = loan.norek_tabungan;
    d.keterangan = nukoLoanText(run, loan);
    d.no_kuitansi = run.no_kuitansi;
    d.tob = run.tob.trimmed().isEmpty() ? QStringLiteral("O") : run.tob.trimmed();
    d.verified = run.verified;
    d.userid = run.userid;
    d.kode_kantor = run.userOffice;
    d.tgl_trans = run.tgl_realisasi;
    d.ip_add = run.ip_add;
    return d;
}

// A savings row of the loan's postings with what all of them carry.
savings::rules::TabtransRow nukoSavingsRow(const NukoRun& run, qint64 id, qint64 kretrans_id, const QTime& jam)
{
    savings::rules::TabtransRow r;
    r.tabtrans_id = id;
    r.kuitansi = run.no_kuitansi;
    r.tob = QStringLiteral("O");
    r.verifikasi = QStringLiteral("1");
    r.userid = run.userid;
    r.kode_kantor = run.userOffice;
    r.jam = jam;
    r.ip_add = run.ip_add;
    r.modul_id_source = QStringLiteral("KRE");
    r.trans_id_source = kretrans_id;
    return r;
}

}  // namespace

QString NukoLoanListSql()
{
    QString inner = CollectiveLoanListSql(nukoList());
    inner.truncate(inner.lastIndexOf(QStringLiteral("ORDER BY")));
    return QStringLiteral("SELECT x.*, x.jml_pinjaman - x.provisi - x.adm_lainnya - x.materai - x.potongan1 - x.potongan2 - "
                          "x.potongan12 AS dana_cair FROM (%1) x ORDER BY x.no_rekening")
        .arg(inner);
}

void ReadNukoLoan(NukoLoan& loan, QHash<QString, QHash<QString, QString>>& integrations)
{
    // One statement for everything the loan needs besides its integration
    // code: its savings account's office, branch and liability account, its
    // application's market and the two developer accounts with their
    // holders, and the fees the accrual row registers.
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral(
                              "SELECT t.no_rekening AS tab, IFNULL(o.kode_cabang, '') AS kode_cabang, "
                              "IFNULL(ti.kode_perk_hutang_pokok, '') AS hutang, IFNULL(kr.application_id, '') AS application_id, "
                              "IFNULL(m.no_rekening_aktif, '') AS no_rekening_aktif, IFNULL(m.porsi_no_rekening_aktif, 0) AS porsi_aktif, "
                              "IFNULL(m.no_rekening_escrows, '') AS no_rekening_escrows, "
                              "IFNULL(m.porsi_no_rekening_escrows, 0) AS porsi_escrows, ta.no_rekening AS aktif, "
                              "IFNULL(na.nama_nasabah, '') AS nama_aktif, te.no_rekening AS escrows, "
                              "IFNULL(ne.nama_nasabah, '') AS nama_escrows, kr.provisi, kr.adm_lainnya, kr.biaya_transaksi, "
                              "kr.jml_angsuran, kr.tgl_jatuh_tempo "
                              "FROM %1.kredit kr "
                              "LEFT JOIN %1.tabung t ON t.no_rekening = :tabungan "
                              "LEFT JOIN %1.app_kode_kantor o ON o.kode_kantor = t.kode_kantor "
                              "LEFT JOIN %1.tab_integrasi ti ON ti.kode_integrasi = t.kode_integrasi "
                              "LEFT JOIN (SELECT ap.passcode, kg9.no_rekening_aktif, kg9.porsi_no_rekening_aktif, "
                              "kg9.no_rekening_escrows, kg9.porsi_no_rekening_escrows FROM %2.aplikasi ap "
                              "LEFT JOIN %1.kre_kode_group9 kg9 ON ap.pasar_id = kg9.kode_group9) m "
                              "ON m.passcode = kr.application_id AND kr.application_id <> '' "
                              "LEFT JOIN %1.tabung ta ON ta.no_rekening = m.no_rekening_aktif "
                              "LEFT JOIN %1.nasabah na ON na.nasabah_id = ta.nasabah_id "
                              "LEFT JOIN %1.tabung te ON te.no_rekening = m.no_rekening_escrows "
                              "LEFT JOIN %1.nasabah ne ON ne.nasabah_id = te.nasabah_id "
                              "WHERE kr.no_rekening = :kredit LIMIT 1")
                              .arg(DbName, DbLoanOrigination));
    q.bindValue(QStringLiteral("tabungan"), loan.norek_tabungan);
    q.bindValue(QStringLiteral("kredit"), loan.no_rekening);
    q.openOrThrow();
    if (!q.isEmpty()) {
        loan.savingsFound = !q.value(0, q.fieldIndex(QStringLiteral("tab"))).isNull();
        loan.kode_cabang_tabungan = q.text(QStringLiteral("kode_cabang")).trimmed();
        loan.hutang = q.text(QStringLiteral("hutang")).trimmed();
        loan.application_id = q.text(QStringLiteral("application_id")).trimmed();
        loan.market.no_rekening_aktif = q.text(QStringLiteral("no_rekening_aktif")).trimmed();
        loan.market.porsi_aktif = q.amount(QStringLiteral("porsi_aktif"));
        loan.market.nama_aktif = q.text(QStringLiteral("nama_aktif"));
        loan.market.no_rekening_escrows = q.text(QStringLiteral("no_rekening_escrows")).trimmed();
        loan.market.porsi_escrows = q.amount(QStringLiteral("porsi_escrows"));
        loan.market.nama_escrows = q.text(QStringLiteral("nama_escrows"));
        loan.aktifFound = !q.value(0, q.fieldIndex(QStringLiteral("aktif"))).isNull();
        loan.escrowsFound = !q.value(0, q.fieldIndex(QStringLiteral("escrows"))).isNull();
        loan.deferred = lr::FeeDeferral{q.amount(QStringLiteral("provisi")), q.amount(QStringLiteral("adm_lainnya")),
                                        q.amount(QStringLiteral("biaya_transaksi"))};
        loan.jml_angsuran = q.integer(QStringLiteral("jml_angsuran"));
        loan.tgl_jatuh_tempo = q.date(QStringLiteral("tgl_jatuh_tempo"));
    }
    auto it = integrations.find(loan.kode_integrasi);
    if (it == integrations.end())
        it = integrations.insert(loan.kode_integrasi, loan::ReadLoanIntegration(loan.kode_integrasi));
    loan.accounts = it.value();
}

NukoPosting BuildNukoPosting(const NukoRun& run, const NukoLoan& loan)
{
    NukoPosting out;
    if (!run.verified)
        return out;
    const Amount zero;
    // The disbursement journal and the inter-office journals are those of
    // every collective disbursement into a savings account, with the
    // borrower's own account and branch.
    lr::Disbursement d = nukoDisbursement(run, loan);
    if (!(run.jml_pencairan > zero))
        d.no_rek_coa_k.clear();
    lr::DisbursementJournalFacts facts;
    facts.kodeKantorKredit = run.kode_kantor;
    facts.kodeCabangKredit = run.kode_cabang;
    facts.kodeCabangPusat = run.kode_cabang_pusat;
    facts.kodeCabangTabungan = loan.kode_cabang_tabungan;
    facts.interOffice = run.interOffice;
    out.vouchers = lr::BuildDisbursementJournal(d, facts).vouchers;
    lr::Voucher& journal1 = out.vouchers.front();

    if (!IsBlank(loan.norek_tabungan) && run.jml_pencairan > zero)
        out.transfers = pr::NukoMarketSplit(loan.amounts, loan.market, loan.norek_tabungan, loan.nama_nasabah);

    const Amount feeSum = pr::NukoFeeSum(loan.amounts);
    if (feeSum > zero) {
        // Withdrawn from the savings branch's books: across branches through
        // the inter-office vouchers, like the credit of the loan.
        lr::AddSavingsLeg(out.vouchers, d, facts, loan.hutang, feeSum, zero);
        out.fees = pr::NukoFeeRows(loan.amounts, loan.no_rekening);
        for (const pr::NukoFeeRow& f : out.fees)
            nukoLeg(journal1, loan.accounts.value(f.kode_perk_column), zero, f.pokok);
        if (costPair(loan)) {
            nukoLeg(journal1, loan.accounts.value(QStringLiteral("kode_perk_biaya_trans_accru")), loan.biaya_transaksi, zero);
            nukoLeg(journal1, loan.accounts.value(QStringLiteral("kode_perk_titipan_biaya_trans")), zero, loan.biaya_transaksi);
        }
    }
    return out;
}

std::optional<QString> NukoLoanRefusal(const NukoRun& run, const NukoLoan& loan)
{
    if (IsBlank(loan.norek_tabungan))
        return QStringLiteral("No Rekening Tabungan belum didefinisikan...!");
    if (!loan.savingsFound)
        return QStringLiteral("No Rekening Tabungan ") + loan.norek_tabungan + QStringLiteral(" tidak ada...!");
    if (!run.verified)
        return std::nullopt;
    // The developer's accounts are credited by the transfers: an account
    // the bank does not have would take money nobody holds.
    if (!loan.market.no_rekening_aktif.isEmpty() && !loan.aktifFound)
        return QStringLiteral("No Rekening Aktif ") + loan.market.no_rekening_aktif + QStringLiteral(" tidak ada...!");
    if (!loan.market.no_rekening_escrows.isEmpty() && !loan.escrowsFound)
        return QStringLiteral("No Rekening Escrow ") + loan.market.no_rekening_escrows + QStringLiteral(" tidak ada...!");
    const NukoPosting posting = BuildNukoPosting(run, loan);
    // The two shares split the net proceeds: more than 100 % together would
    // pay the developer more than the borrower received.
    const Amount shares = (loan.market.no_rekening_aktif.isEmpty() ? Amount() : loan.market.porsi_aktif)
        + (loan.market.no_rekening_escrows.isEmpty() ? Amount() : loan.market.porsi_escrows);
    if (shares > Amount::fromInt(100))
        return QStringLiteral("Porsi rekening aktif dan escrow ") + shares.toSql(2) + QStringLiteral(" % melebihi 100 %...!");
    // Every account a journal line names must be set and a detail account.
    QHash<QString, QString> needed;
    needed.insert(QStringLiteral("kode_perk_kredit"), run.no_rek_coa_d.trimmed());
    needed.insert(QStringLiteral("kode_perk_hutang_pokok"), loan.hutang.trimmed());
    for (const pr::NukoFeeRow& f : posting.fees)
        needed.insert(f.kode_perk_column, loan.accounts.value(f.kode_perk_column).trimmed());
    if (costPair(loan))
        for (const char* role : {"kode_perk_biaya_trans_accru", "kode_perk_titipan_biaya_trans"})
            needed.insert(QString::fromLatin1(role), loan.accounts.value(QString::fromLatin1(role)).trimmed());
    QStringList accounts;
    for (auto it = needed.cbegin(); it != needed.cend(); ++it) {
        if (it.value().isEmpty())
            return QStringLiteral("Kode Perkiraan ") + it.key() + QStringLiteral(" belum didefinisikan...!");
        accounts << it.value();
    }
    for (const lr::Voucher& v : posting.vouchers)
        for (const ledger::rules::JournalLine& l : v.legs)
            if (!accounts.contains(l.kode_perk))
                accounts << l.kode_perk;
    const QStringList bad = loan::AccountsNotDetail(accounts);
    if (!bad.isEmpty())
        return QStringLiteral("Kode Perkiraan ") + bad.join(QStringLiteral(", "))
            + QStringLiteral(" tidak ada atau berada di Level General...!");
    if (const auto refusal = lr::CheckVouchers(posting.vouchers))
        return refusal;
    return std::nullopt;
}

QString NukoTransferJob(qint64 tabtrans_id)
{
    return QStringLiteral("CALL %1.sp_posting_aka_tab(\"TAB\", %2)").arg(DbName, QString::number(tabtrans_id));
}

QStringList NukoDisbursementScript(const NukoRun& run, const NukoLoan& loan)
{
    const NukoPosting posting = BuildNukoPosting(run, loan);
    loan::DisbursementPost post;
    post.d = nukoDisbursement(run, loan);
    lr::Disbursement& d = post.d;
    // The loan's fees go into the loan transaction's columns only: without
    // an account they write no savings row or line there; the withdrawals
    // below do.
    d.deductions[lr::SlotProvisi].amount = loan.amounts.provisi;
    d.deductions[lr::SlotMaterai].amount = loan.amounts.materai;
    d.deductions[lr::SlotPremi].amount = loan.premi;
    d.deductions[lr::SlotNotaris].amount = loan.amounts.notariel;
    d.deductions[lr::SlotAdm].amount = loan.amounts.adm_lainnya;
    d.deductions[lr::SlotTabWajib].amount = loan.tabungan;
    post.journal.vouchers = posting.vouchers;
    post.cost_center = run.kode_kantor;
    post.loanOffice = run.userOffice;
    post.deferred = loan.deferred;
    post.jml_angsuran = loan.jml_angsuran;
    post.tgl_jatuh_tempo = loan.tgl_jatuh_tempo;
    post.otorisasi = run.otorisasi;
    post.lockLive = true;
    post.jml_pinjaman = loan.amounts.jml_pinjaman;

    const auto sandiOf = loan::SavingsReportCodes();
    const int needed = loan::IdentifiersNeeded(post, sandiOf);
    int extra = 2 * int(posting.transfers.size());
    for (const pr::NukoFeeRow& f : posting.fees)
        extra += f.jenis.isEmpty() ? 1 : 2;
    const loan::DisbursementIds ids = loan::TakeDisbursementIds(needed + extra);
    QStringList script = loan::DisbursementScript(post, ids, sandiOf);
    if (!run.verified)
        return script;
    int next = needed;
    auto nextId = [&ids, &next]() { return next < ids.rest.size() ? ids.rest[next++] : qint64(0); };

    // The market split: each transfer a debit of the borrower and a credit
    // of the developer's account, and the job that posts its journal.
    for (const pr::NukoTransfer& t : posting.transfers) {
        savings::rules::TabtransRow debit = nukoSavingsRow(run, nextId(), ids.kretrans_id, ids.jam);
        debit.tgl_trans = run.tgl_realisasi;
        debit.no_rekening = loan.norek_tabungan;
        debit.my_kode_trans = QStringLiteral("200");
        debit.pokok = t.pokok;
        debit.keterangan = t.keteranganDebet;
        debit.kode_trans = QStringLiteral("204");
        debit.sandi_trans = QStringLiteral("04");
        debit.no_rekening_vs = t.no_rekening;
        debit.otorisasi = run.otorisasi;
        debit.flag = 0;
        savings::rules::TabtransRow credit = debit;
        credit.tabtrans_id = nextId();
        credit.no_rekening = t.no_rekening;
        credit.my_kode_trans = QStringLiteral("100");
        credit.keterangan = t.keteranganKredit;
        credit.kode_trans = QStringLiteral("104");
        credit.sandi_trans = QStringLiteral("03");
        credit.no_rekening_vs = loan.norek_tabungan;
        script << savings::TabtransInsert(debit) << savings::TabtransInsert(credit)
               << JobRowInsert(QStringLiteral("TAB"), NukoTransferJob(debit.tabtrans_id));
    }

    // The fees withdrawn again, each with its insurance row where it is a
    // premium; their journal lines are in journal 1.
    for (const pr::NukoFeeRow& f : posting.fees) {
        savings::rules::TabtransRow r = nukoSavingsRow(run, nextId(), ids.kretrans_id, ids.jam);
        r.tgl_trans = run.businessDate;
        r.no_rekening = loan.norek_tabungan;
        r.my_kode_trans = QStringLiteral("200");
        r.pokok = f.pokok;
        r.keterangan = f.keterangan;
        r.kode_trans = QStringLiteral("210");
        r.sandi_trans = sandiOf(QStringLiteral("210"));
        script << savings::TabtransInsert(r);
        if (!f.jenis.isEmpty())
            script << QStringLiteral("INSERT INTO %1.asstrans (kreass_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, "
                                     "kuitansi, pokok, keterangan, userid, kode_kantor, trans_id_source, jenis, kode_perk_ass) "
                                     "VALUES (%2, %3, %4, 100, %5, %6, %7, %13, %8, %9, %10, %11, %12);")
                          .arg(DbName, QString::number(nextId()), SqlDate(run.businessDate), QuotedStr(loan.no_rekening),
                               QuotedStr(run.kode_trans), QuotedStr(run.no_kuitansi), f.pokok.toSql(2), QuotedStr(run.userid))
                          .arg(QuotedStr(run.userOffice), QString::number(ids.kretrans_id), QuotedStr(f.jenis),
                               QuotedStr(loan.accounts.value(f.kode_perk_column)), QuotedStr(f.keterangan));
    }
    // The borrower's balance again, now that every withdrawal is written.
    if (!posting.transfers.empty() || !posting.fees.empty())
        script << QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(loan.norek_tabungan));
    return script;
}

}  // namespace partner
