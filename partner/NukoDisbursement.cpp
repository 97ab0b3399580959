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

#include <memory>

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

NukoLoan NukoListedLoan(const zdb::SqlQuery& list, int row)
{
    auto field = [&](const char* name) { return list.value(row, list.fieldIndex(QString::fromLatin1(name))); };
    auto amount = [&](const char* name) { return Amount::fromText(field(name).toString()); };
    NukoLoan loan;
    loan.no_rekening = field("no_rekening").toString().trimmed();
    loan.nama_nasabah = field("nama_nasabah").toString();
    loan.norek_tabungan = field("norek_tabungan").toString().trimmed();
    loan.kode_integrasi = field("kode_integrasi").toString().trimmed();
    loan.amounts = {amount("jml_pinjaman"), amount("provisi"),   amount("adm_lainnya"), amount("notariel"),
                    amount("materai"),      amount("potongan1"), amount("potongan2"),   amount("potongan12")};
    loan.premi = amount("premi");
    loan.tabungan = amount("tabungan");
    loan.biaya_transaksi = amount("biaya_transaksi");
    return loan;
}

void ReadNukoLoans(std::vector<NukoLoan>& loans, QHash<QString, QHash<QString, QString>>& integrations)
{
    if (loans.empty())
        return;
    // One statement for everything the loans need besides their integration
    // codes: each loan's savings account (the one the list names) with its
    // office's branch and liability account, its application's market and
    // the two developer accounts with their holders, and the fees the
    // accrual row registers. The loans are named by their place in the
    // batch.
    QStringList keys;
    for (size_t i = 0; i < loans.size(); ++i)
        keys << QStringLiteral("SELECT %1 AS pos, %2 AS kredit, %3 AS tabungan")
                    .arg(QString::number(i), QuotedStr(loans[i].no_rekening), QuotedStr(loans[i].norek_tabungan));
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral(
                              "SELECT v.pos, t.no_rekening AS tab, IFNULL(o.kode_cabang, '') AS kode_cabang, "
                              "IFNULL(ti.kode_perk_hutang_pokok, '') AS hutang, IFNULL(kr.application_id, '') AS application_id, "
                              "IFNULL(m.no_rekening_aktif, '') AS no_rekening_aktif, IFNULL(m.porsi_no_rekening_aktif, 0) AS porsi_aktif, "
                              "IFNULL(m.no_rekening_escrows, '') AS no_rekening_escrows, "
                              "IFNULL(m.porsi_no_rekening_escrows, 0) AS porsi_escrows, ta.no_rekening AS aktif, "
                              "IFNULL(na.nama_nasabah, '') AS nama_aktif, te.no_rekening AS escrows, "
                              "IFNULL(ne.nama_nasabah, '') AS nama_escrows, kr.provisi, kr.adm_lainnya, kr.biaya_transaksi, "
                              "kr.jml_angsuran, kr.tgl_jatuh_tempo "
                              "FROM (%3) v JOIN %1.kredit kr ON kr.no_rekening = v.kredit "
                              "LEFT JOIN %1.tabung t ON t.no_rekening = v.tabungan "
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
                              "ORDER BY v.pos")
                              .arg(DbName, DbLoanOrigination, keys.join(QStringLiteral(" UNION ALL "))));
    q.openOrThrow();
    std::vector<bool> read(loans.size(), false);
    for (q.first(); !q.eof(); q.next()) {
        const int pos = q.integer(QStringLiteral("pos"));
        if (pos < 0 || size_t(pos) >= loans.size() || read[size_t(pos)])
            continue;  // an application named twice: its first row, as a single read takes
        read[size_t(pos)] = true;
        NukoLoan& loan = loans[size_t(pos)];
        loan.savingsFound = !q.isNull(QStringLiteral("tab"));
        loan.kode_cabang_tabungan = q.text(QStringLiteral("kode_cabang")).trimmed();
        loan.hutang = q.text(QStringLiteral("hutang")).trimmed();
        loan.application_id = q.text(QStringLiteral("application_id")).trimmed();
        loan.market.no_rekening_aktif = q.text(QStringLiteral("no_rekening_aktif")).trimmed();
        loan.market.porsi_aktif = q.amount(QStringLiteral("porsi_aktif"));
        loan.market.nama_aktif = q.text(QStringLiteral("nama_aktif"));
        loan.market.no_rekening_escrows = q.text(QStringLiteral("no_rekening_escrows")).trimmed();
        loan.market.porsi_escrows = q.amount(QStringLiteral("porsi_escrows"));
        loan.market.nama_escrows = q.text(QStringLiteral("nama_escrows"));
        loan.aktifFound = !q.isNull(QStringLiteral("aktif"));
        loan.escrowsFound = !q.isNull(QStringLiteral("escrows"));
        loan.deferred = lr::FeeDeferral{q.amount(QStringLiteral("provisi")), q.amount(QStringLiteral("adm_lainnya")),
                                        q.amount(QStringLiteral("biaya_transaksi"))};
        loan.jml_angsuran = q.integer(QStringLiteral("jml_angsuran"));
        loan.tgl_jatuh_tempo = q.date(QStringLiteral("tgl_jatuh_tempo"));
    }
    for (NukoLoan& loan : loans) {
        auto it = integrations.find(loan.kode_integrasi);
        if (it == integrations.end())
            it = integrations.insert(loan.kode_integrasi, loan::ReadLoanIntegration(loan.kode_integrasi));
        loan.accounts = it.value();
    }
}

void ReadNukoLoan(NukoLoan& loan, QHash<QString, QHash<QString, QString>>& integrations)
{
    std::vector<NukoLoan> one{loan};
    ReadNukoLoans(one, integrations);
    loan = one.front();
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

namespace {

// The refusals that need nothing but the loan, and the accounts its
// journals name that the chart must hold as detail accounts.
std::optional<QString> refusalBeforeChart(const NukoRun& run, const NukoLoan& loan, QStringList& accounts)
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
    for (auto it = needed.cbegin(); it != needed.cend(); ++it) {
        if (it.value().isEmpty())
            return QStringLiteral("Kode Perkiraan ") + it.key() + QStringLiteral(" belum didefinisikan...!");
        accounts << it.value();
    }
    for (const lr::Voucher& v : posting.vouchers)
        for (const ledger::rules::JournalLine& l : v.legs)
            if (!accounts.contains(l.kode_perk))
                accounts << l.kode_perk;
    return std::nullopt;
}

}  // namespace

std::optional<QString> NukoLoanRefusal(const NukoRun& run, const NukoLoan& loan)
{
    loan::DetailAccounts chart;
    return NukoLoanRefusal(run, loan, chart);
}

std::optional<QString> NukoLoanRefusal(const NukoRun& run, const NukoLoan& loan, loan::DetailAccounts& chart)
{
    QStringList accounts;
    if (const auto refusal = refusalBeforeChart(run, loan, accounts))
        return refusal;
    if (!run.verified)
        return std::nullopt;
    const QStringList bad = chart.notDetail(accounts);
    if (!bad.isEmpty())
        return QStringLiteral("Kode Perkiraan ") + bad.join(QStringLiteral(", "))
            + QStringLiteral(" tidak ada atau berada di Level General...!");
    if (const auto refusal = lr::CheckVouchers(BuildNukoPosting(run, loan).vouchers))
        return refusal;
    return std::nullopt;
}

QString NukoTransferJob(qint64 tabtrans_id)
{
    return QStringLiteral("CALL %1.sp_posting_aka_tab(\"TAB\", %2)").arg(DbName, QString::number(tabtrans_id));
}

QStringList NukoDeletionExtra(const loan::KreDeletion& d)
{
    if (d.my_kode_trans != 100)
        return {};
    QStringList queued;
    for (const QString& row : loan::FirstColumn(QStringLiteral("SELECT tabtrans_id FROM %1.tabtrans WHERE modul_id_source = 'KRE' AND "
                                                               "trans_id_source = %2 AND my_kode_trans = '200'")
                                                    .arg(DbName)
                                                    .arg(d.kretrans_id)))
        queued << QuotedStr(NukoTransferJob(row.toLongLong()));
    if (queued.isEmpty())
        return {};
    return {QStringLiteral("DELETE FROM %1.sys_jobtodo WHERE modul = 'TAB' AND is_done = 0 AND job_todo IN (%2);")
                .arg(DbName, queued.join(QStringLiteral(", ")))};
}

namespace {

// The loan disbursement of every collective run with the loan's own fees.
loan::DisbursementPost nukoPost(const NukoRun& run, const NukoLoan& loan, const NukoPosting& posting)
{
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
    post.asListed = true;
    // Every loan of the run books to the same ledger accounts: locked last,
    // so that loans saved side by side overlap.
    post.sharedLocksLast = true;
    return post;
}

// The identifiers the partner's rows take besides the loan disbursement's.
int extraIds(const NukoPosting& posting)
{
    int extra = 2 * int(posting.transfers.size());
    for (const pr::NukoFeeRow& f : posting.fees)
        extra += f.jenis.isEmpty() ? 1 : 2;
    return extra;
}

}  // namespace

int NukoIdentifiersNeeded(const NukoRun& run, const NukoLoan& loan, const loan::SandiOf& sandiOf)
{
    const NukoPosting posting = BuildNukoPosting(run, loan);
    return 1 + loan::IdentifiersNeeded(nukoPost(run, loan, posting), sandiOf) + extraIds(posting);
}

QStringList NukoDisbursementScript(const NukoRun& run, const NukoLoan& loan)
{
    return NukoDisbursementScript(run, loan, loan::SavingsReportCodes(), loan::TakeDisbursementIds);
}

QStringList NukoDisbursementScript(const NukoRun& run, const NukoLoan& loan, const loan::SandiOf& sandiOf,
                                   const std::function<loan::DisbursementIds(int)>& take)
{
    const NukoPosting posting = BuildNukoPosting(run, loan);
    loan::DisbursementPost post = nukoPost(run, loan, posting);
    const int needed = loan::IdentifiersNeeded(post, sandiOf);
    const loan::DisbursementIds ids = take(needed + extraIds(posting));
    if (!run.verified)
        return loan::AsOneStatement(loan::DisbursementScript(post, ids, sandiOf) + loan::SharedLocksLast(post));
    int next = needed;
    auto nextId = [&ids, &next]() { return next < ids.rest.size() ? ids.rest[next++] : qint64(0); };

    // The market split: each transfer a debit of the borrower and a credit
    // of the developer's account, and the job that posts its journal.
    std::vector<savings::rules::TabtransRow> transferRows;
    QStringList jobs;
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
        transferRows.push_back(debit);
        transferRows.push_back(credit);
        jobs << NukoTransferJob(debit.tabtrans_id);
    }

    // The fees withdrawn again, each with its insurance row where it is a
    // premium; their journal lines are in journal 1.
    std::vector<savings::rules::TabtransRow> feeRows;
    QStringList insurance;
    for (const pr::NukoFeeRow& f : posting.fees) {
        savings::rules::TabtransRow r = nukoSavingsRow(run, nextId(), ids.kretrans_id, ids.jam);
        r.tgl_trans = run.businessDate;
        r.no_rekening = loan.norek_tabungan;
        r.my_kode_trans = QStringLiteral("200");
        r.pokok = f.pokok;
        r.keterangan = f.keterangan;
        r.kode_trans = QStringLiteral("210");
        r.sandi_trans = sandiOf(QStringLiteral("210"));
        feeRows.push_back(r);
        if (!f.jenis.isEmpty())
            insurance << QStringLiteral("(") + QStringList{QString::number(nextId()), SqlDate(run.businessDate),
                                                           QuotedStr(loan.no_rekening), QStringLiteral("100"),
                                                           QuotedStr(run.kode_trans), QuotedStr(run.no_kuitansi), f.pokok.toSql(2),
                                                           QuotedStr(f.keterangan), QuotedStr(run.userid), QuotedStr(run.userOffice),
                                                           QString::number(ids.kretrans_id), QuotedStr(f.jenis),
                                                           QuotedStr(loan.accounts.value(f.kode_perk_column))}
                                                  .join(QStringLiteral(", "))
                             + QStringLiteral(")");
    }

    // Every savings row of the loan goes in with the credit of the loan,
    // before the disbursement recomputes the borrower's balance: the
    // withdrawals share its columns and its statement, the transfer pairs
    // (which carry their flag and approver) follow in one more.
    post.moreSavingsRows = feeRows;
    post.moreSavingsRows.insert(post.moreSavingsRows.end(), transferRows.begin(), transferRows.end());
    QStringList script = loan::DisbursementScript(post, ids, sandiOf);
    if (!jobs.isEmpty())
        script << JobRowsInsert(QStringLiteral("TAB"), jobs);
    if (!insurance.isEmpty())
        script << QStringLiteral("INSERT INTO %1.asstrans (kreass_id, tgl_trans, no_rekening, my_kode_trans, kode_trans, kuitansi, "
                                 "pokok, keterangan, userid, kode_kantor, trans_id_source, jenis, kode_perk_ass) VALUES %2;")
                      .arg(DbName, insurance.join(QStringLiteral(", ")));
    // The borrower's balance once every withdrawal is written (also when
    // the disbursement wrote no credit row of its own to recompute it).
    if (!posting.transfers.empty() || !posting.fees.empty()) {
        const QString balance = QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(loan.norek_tabungan));
        if (!script.contains(balance))
            script << balance;
    }
    return loan::AsOneStatement(script + loan::SharedLocksLast(post));
}

std::vector<NukoPrepared> PrepareNukoBatch(const NukoRun& run, std::vector<NukoLoan>& loans,
                                           QHash<QString, QHash<QString, QString>>& integrations, const loan::SandiOf& sandiOf)
{
    ReadNukoLoans(loans, integrations);
    return PrepareDisbursementBatch(
        run, loans, [](const NukoRun& r, const NukoLoan& l, QStringList& accounts) { refusalBeforeChart(r, l, accounts); },
        [](const NukoRun& r, const NukoLoan& l, loan::DetailAccounts& chart) { return NukoLoanRefusal(r, l, chart); },
        [&sandiOf](const NukoRun& r, const NukoLoan& l) { return NukoIdentifiersNeeded(r, l, sandiOf); },
        [sandiOf](const NukoRun& r, const NukoLoan& l, const auto& take) { return NukoDisbursementScript(r, l, sandiOf, take); });
}

}  // namespace partner
