#include "partner/LantoDisbursement.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/ParamTable.h"
#include "core/pickers/GridSettings.h"
#include "loan/DisbursementStore.h"
#include "partner/CollectiveDisbursement.h"
#include "platform/db/SqlQuery.h"
#include "savings/TellerStore.h"

#include <QRegularExpression>
#include <memory>

namespace partner {

namespace lr = loan::rules;

namespace {

const DisbursementChannel& lantoList()
{
    // Only the list's shape is taken from the channel: the loans partly
    // disbursed are those of type 760, as for the other programmes.
    static const DisbursementChannel c{"fr_TransaksiRealisasiKreditKolektifLANTO", "Mfr_TransaksiRealisasiKreditKolektifLanto",
                                       " LANTO", "Transaksi Kredit - Realisasi Kolektif LANTO", "KRE_INTEGRASI_KREDIT_LANTO", "01",
                                       "KRE_PRODUK_KREDIT_LANTO", "71", "KRE_KANTOR_KREDIT_LANTO", "00", nullptr, "110", "760"};
    return c;
}

QString lookup(const QString& sql, const QString& key)
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql);
    q.bindValue(QStringLiteral("key"), key);
    q.openOrThrow();
    return q.isEmpty() ? QString() : q.value(0, 0).toString().trimmed();
}

}  // namespace

QString LantoLoanListSql()
{
    QString inner = CollectiveLoanListSql(lantoList());
    inner.truncate(inner.lastIndexOf(QStringLiteral("ORDER BY")));
    return QStringLiteral("SELECT x.*, x.jml_pinjaman AS dana_cair, r.prospek_id, r.no_perjanjian, r.pelunasan_lanto, "
                          "r.transfer_debitur FROM (%1) x INNER JOIN %2.view_report_lanto r ON r.no_rekening = x.no_rekening "
                          "ORDER BY x.no_rekening")
        .arg(inner, DbName);
}

LantoLoan LantoListedLoan(const zdb::SqlQuery& list, int row)
{
    auto field = [&](const char* name) { return list.value(row, list.fieldIndex(QString::fromLatin1(name))); };
    auto amount = [&](const char* name) { return Amount::fromText(field(name).toString()); };
    LantoLoan loan;
    loan.no_rekening = field("no_rekening").toString().trimmed();
    loan.nama_nasabah = field("nama_nasabah").toString();
    loan.norek_tabungan = field("norek_tabungan").toString().trimmed();
    loan.kode_integrasi = field("kode_integrasi").toString().trimmed();
    loan.jml_pinjaman = amount("jml_pinjaman");
    loan.provisi = amount("provisi");
    loan.materai = amount("materai");
    loan.premi = amount("premi");
    loan.notariel = amount("notariel");
    loan.adm_lainnya = amount("adm_lainnya");
    loan.tabungan = amount("tabungan");
    loan.potongan1 = amount("potongan1");
    loan.biaya_transaksi = amount("biaya_transaksi");
    loan.pelunasan = amount("pelunasan_lanto");
    loan.transfer = amount("transfer_debitur");
    loan.no_perjanjian = field("no_perjanjian").toString();
    loan.prospek_id = field("prospek_id").toLongLong();
    return loan;
}

QString LantoPlacementAccount(const QString& aba_rekening)
{
    if (IsBlank(aba_rekening))
        return QString();
    return lookup(QStringLiteral("SELECT kode_perk FROM %1.aba WHERE no_rekening = :key").arg(DbName), aba_rekening.trimmed());
}

void ReadLantoLoans(std::vector<LantoLoan>& loans)
{
    if (loans.empty())
        return;
    // One statement for the batch: each loan's savings account (the one the
    // list names) with its office's branch and its product's liability
    // account, and the loan master's fees and maturity (the fee deferral
    // follows the master, not the list). The loans are named by their place
    // in the batch.
    QStringList keys;
    for (size_t i = 0; i < loans.size(); ++i)
        keys << QStringLiteral("SELECT %1 AS pos, %2 AS kredit, %3 AS tabungan")
                    .arg(QString::number(i), QuotedStr(loans[i].no_rekening), QuotedStr(loans[i].norek_tabungan.trimmed()));
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("SELECT v.pos, IFNULL(o.kode_cabang, '') AS kode_cabang, IFNULL(ti.kode_perk_hutang_pokok, '') "
                                         "AS hutang, k.no_rekening AS kredit, k.provisi, k.adm_lainnya, k.biaya_transaksi, "
                                         "k.jml_angsuran, k.tgl_jatuh_tempo FROM (%2) v "
                                         "LEFT JOIN %1.tabung t ON t.no_rekening = v.tabungan "
                                         "LEFT JOIN %1.app_kode_kantor o ON o.kode_kantor = t.kode_kantor "
                                         "LEFT JOIN %1.tab_integrasi ti ON ti.kode_integrasi = t.kode_integrasi "
                                         "LEFT JOIN %1.kredit k ON k.no_rekening = v.kredit ORDER BY v.pos")
                              .arg(DbName, keys.join(QStringLiteral(" UNION ALL "))));
    q.openOrThrow();
    for (q.first(); !q.eof(); q.next()) {
        const int pos = q.integer(QStringLiteral("pos"));
        if (pos < 0 || size_t(pos) >= loans.size())
            continue;
        LantoLoan& loan = loans[size_t(pos)];
        loan.kode_cabang_tabungan = q.text(QStringLiteral("kode_cabang"));
        loan.hutang = IsBlank(loan.norek_tabungan) ? QString() : q.text(QStringLiteral("hutang")).trimmed();
        if (!q.isNull(QStringLiteral("kredit"))) {
            loan.deferred = lr::FeeDeferral{q.amount(QStringLiteral("provisi")), q.amount(QStringLiteral("adm_lainnya")),
                                            q.amount(QStringLiteral("biaya_transaksi"))};
            loan.jml_angsuran = q.integer(QStringLiteral("jml_angsuran"));
            loan.tgl_jatuh_tempo = q.date(QStringLiteral("tgl_jatuh_tempo"));
        }
    }
    // Each integration code's accounts read once for the batch.
    QHash<QString, QHash<QString, QString>> integrations;
    for (LantoLoan& loan : loans) {
        auto it = integrations.find(loan.kode_integrasi);
        if (it == integrations.end())
            it = integrations.insert(loan.kode_integrasi, loan::ReadLoanIntegration(loan.kode_integrasi));
        loan.accounts = it.value();
    }
}

void ReadLantoLoan(LantoLoan& loan, const QString& kode_integrasi)
{
    loan.kode_integrasi = kode_integrasi;
    std::vector<LantoLoan> one{loan};
    ReadLantoLoans(one);
    loan = one.front();
}

namespace {

// The refusals that need nothing but the loan, and the accounts the chart
// must hold as detail accounts.
std::optional<QString> refusalBeforeChart(const LantoRun& run, const LantoLoan& loan, QStringList& accounts)
{
    if (IsBlank(loan.norek_tabungan))
        return QStringLiteral("No Rekening Tabungan belum didefinisikan...!");
    const QHash<QString, QString> needed = LantoAccountsNeeded(run, loan);
    for (auto it = needed.cbegin(); it != needed.cend(); ++it) {
        if (it.value().isEmpty())
            return QStringLiteral("Kode Perkiraan ") + it.key() + QStringLiteral(" belum didefinisikan...!");
        accounts << it.value();
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> LantoLoanRefusal(const LantoRun& run, const LantoLoan& loan)
{
    loan::DetailAccounts chart;
    return LantoLoanRefusal(run, loan, chart);
}

std::optional<QString> LantoLoanRefusal(const LantoRun& run, const LantoLoan& loan, loan::DetailAccounts& chart)
{
    QStringList accounts;
    if (const auto refusal = refusalBeforeChart(run, loan, accounts))
        return refusal;
    const QStringList bad = chart.notDetail(accounts);
    if (!bad.isEmpty())
        return QStringLiteral("Kode Perkiraan ") + bad.join(QStringLiteral(", "))
            + QStringLiteral(" tidak ada atau berada di Level General...!");
    // No journal of the loan is written unless each balances on its own.
    if (const auto refusal = lr::CheckVouchers(BuildLantoPosting(run, loan).vouchers))
        return refusal;
    return std::nullopt;
}

namespace {

loan::DisbursementPost lantoPost(const LantoRun& run, const LantoLoan& loan, const LantoPosting& posting)
{
    // The loan disbursement of every collective run: its guard, the loan
    // transaction with the programme's fees, the journals and the credit of
    // the loan to the borrower's savings (the first savings row).
    loan::DisbursementPost post;
    lr::Disbursement& d = post.d;
    d.nm_nasabah = loan.nama_nasabah;
    d.no_rekening = loan.no_rekening;
    d.jml_pinjaman = loan.jml_pinjaman;
    d.tgl_realisasi = run.tgl_realisasi;
    d.kd_transaksi = run.kode_trans;
    d.nm_transaksi = run.deskripsi_trans;
    d.jml_pencairan = loan.jml_pinjaman;
    d.no_rek_coa_d = run.no_rek_coa_d;
    d.no_rek_coa_k = loan.hutang;
    d.no_rek_tab = loan.norek_tabungan;
    d.keterangan = LantoLoanText(run, loan);
    d.no_kuitansi = run.no_kuitansi;
    d.tob = run.tob.trimmed().isEmpty() ? QStringLiteral("O") : run.tob.trimmed();
    d.verified = run.verified;
    d.userid = run.userid;
    d.kode_kantor = run.userOffice;
    d.tgl_trans = run.tgl_realisasi;
    d.ip_add = run.ip_add;
    // The fees go into the loan transaction's columns only: without an
    // account they write no savings row or line of their own there; the
    // programme's withdrawals below do.
    d.deductions[lr::SlotProvisi].amount = loan.provisi;
    d.deductions[lr::SlotMaterai].amount = loan.materai;
    d.deductions[lr::SlotPremi].amount = loan.premi;
    d.deductions[lr::SlotNotaris].amount = loan.notariel;
    d.deductions[lr::SlotAdm].amount = loan.adm_lainnya;
    d.deductions[lr::SlotTabWajib].amount = loan.tabungan;
    d.deductions[lr::SlotPotongan1].amount = loan.potongan1;
    d.jml_biaya_transaksi = loan.biaya_transaksi;
    post.journal.vouchers = posting.vouchers;
    for (const LantoInsuranceRow& r : posting.insurance)
        post.journal.insurance.push_back({r.jenis == u"JIWA" ? lr::SlotNotaris : lr::SlotMaterai, r.pokok, r.jenis, r.kode_perk_ass});
    post.cost_center = run.kode_kantor;
    post.loanOffice = run.userOffice;
    post.deferred = posting.feeDeferral ? loan.deferred : lr::FeeDeferral{};
    post.jml_angsuran = loan.jml_angsuran;
    post.tgl_jatuh_tempo = loan.tgl_jatuh_tempo;
    post.otorisasi = run.otorisasi;
    post.lockLive = true;
    post.jml_pinjaman = loan.jml_pinjaman;
    post.asListed = true;
    if (run.verified && !posting.placements.empty())
        post.placements << run.aba_rekening;
    // Every loan of the run books to the same ledger accounts and pays out
    // of the same placement: both locked last, so that loans saved side by
    // side overlap.
    post.sharedLocksLast = true;
    return post;
}

// The identifiers the programme's rows take besides the loan disbursement's.
int extraIds(const LantoPosting& posting)
{
    int extra = 0;
    for (const LantoSavingsRow& r : posting.savings)
        extra += r.row >= 2 ? 1 : 0;
    return extra + int(posting.placements.size());
}

}  // namespace

int LantoIdentifiersNeeded(const LantoRun& run, const LantoLoan& loan, const loan::SandiOf& sandiOf)
{
    const LantoPosting posting = BuildLantoPosting(run, loan);
    return 1 + loan::IdentifiersNeeded(lantoPost(run, loan, posting), sandiOf) + extraIds(posting);
}

QStringList LantoDisbursementScript(const LantoRun& run, const LantoLoan& loan)
{
    return LantoDisbursementScript(run, loan, loan::SavingsReportCodes(), loan::TakeDisbursementIds);
}

QStringList LantoDisbursementScript(const LantoRun& run, const LantoLoan& loan, const loan::SandiOf& sandiOf,
                                    const std::function<loan::DisbursementIds(int)>& take)
{
    const LantoPosting posting = BuildLantoPosting(run, loan);
    loan::DisbursementPost post = lantoPost(run, loan, posting);
    const int needed = loan::IdentifiersNeeded(post, sandiOf);
    const loan::DisbursementIds ids = take(needed + extraIds(posting));
    int next = needed;
    auto nextId = [&ids, &next]() { return next < ids.rest.size() ? ids.rest[next++] : qint64(0); };
    const QString kretransId = QString::number(ids.kretrans_id);
    const QString v = run.verified ? QStringLiteral("1") : QStringLiteral("0");

    // The withdrawals, in the statement of the credit of the loan (they
    // share its columns).
    std::vector<savings::rules::TabtransRow> withdrawals;
    for (const LantoSavingsRow& r : posting.savings) {
        if (r.row < 2)
            continue;  // the credit of the loan is the disbursement's own row
        savings::rules::TabtransRow t;
        t.tabtrans_id = nextId();
        t.tgl_trans = r.tgl_trans;
        t.no_rekening = loan.norek_tabungan;
        t.kode_trans = r.kode_trans;
        t.my_kode_trans = r.my_kode_trans;
        t.pokok = r.pokok;
        t.kuitansi = run.no_kuitansi;
        t.userid = run.userid;
        t.keterangan = r.keterangan;
        t.verifikasi = v;
        t.modul_id_source = QStringLiteral("KRE");
        t.trans_id_source = ids.kretrans_id;
        t.tob = QStringLiteral("O");
        t.sandi_trans = sandiOf(r.kode_trans);
        t.kode_kantor = run.userOffice;
        t.jam = ids.jam;
        t.ip_add = run.ip_add;
        withdrawals.push_back(t);
    }
    if (run.verified)
        post.moreSavingsRows = withdrawals;
    QStringList script = loan::DisbursementScript(post, ids, sandiOf);

    // The prospect is taken right after the loan's guard: booked (6) and
    // not disbursed yet, or nothing of the loan is written.
    const qsizetype guard = script.indexOf(QRegularExpression(QStringLiteral("^CALL .*sp_KreKunciRealisasi")));
    script.insert(guard >= 0 ? guard + 1 : script.size(),
                  QStringLiteral("CALL %1.sp_lanto_ambil_prospek(%2, 6);").arg(DbName).arg(loan.prospek_id));
    if (!run.verified)
        return loan::AsOneStatement(script + loan::SharedLocksLast(post));

    for (const LantoTransferRow& s : posting.staged)
        script << QStringLiteral("INSERT INTO %1.tabtrans (no_rekening, nama_nasabah, no_rekening_tab, no_rekening_kre, tgl_transaksi, "
                                 "my_kode_trans, jumlah, keterangan, user_id, MODUL_ID_SOURCE, TRANS_ID_SOURCE) VALUES (%6, %7, %8, %9, "
                                 "%2, '200', %3, %10, %4, 'KRE', %5);")
                      .arg(DbPartnerSe, SqlDate(run.tgl_transfer), s.amount.toSql(2), QuotedStr(run.userid), kretransId,
                           QuotedStr(loan.no_perjanjian), QuotedStr(loan.nama_nasabah), QuotedStr(loan.norek_tabungan),
                           QuotedStr(loan.no_rekening), QuotedStr(s.keterangan));
    script << QStringLiteral("UPDATE %1.prospek SET tgl_jatuh_tempo = %2, tgl_realisasi = %3, pelunasan_debitur = %4, "
                             "transfer_debitur = %5, status = 5 WHERE id = %6;")
                  .arg(DbPartnerSe, loan.tgl_jatuh_tempo.isValid() ? SqlDate(loan.tgl_jatuh_tempo) : QStringLiteral("NULL"),
                       SqlDate(run.tgl_realisasi), loan.pelunasan.toSql(2), loan.transfer.toSql(2), QString::number(loan.prospek_id));
    // The savings balance once every withdrawal is written (also when the
    // disbursement wrote no credit row of its own to recompute it).
    const QString balance = QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2);").arg(DbName, QuotedStr(loan.norek_tabungan));
    if (!script.contains(balance))
        script << balance;

    // The placement, shared by the run's loans, after the loan's own rows:
    // locked, then its rows and balance, then the ledger's totals.
    PostingLocks placement;
    for (const QString& p : post.placements)
        placement.aba(p);
    script << placement.statements();
    // Text that comes from the customer's name is substituted last, so that
    // nothing in it is read as a placeholder.
    for (const LantoTransferRow& p : posting.placements)
        script << QStringLiteral("INSERT INTO %1.abatrans (abatrans_id, tgl_trans, no_rekening, my_kode_trans, kuitansi, tob, giro_pokok, "
                                 "adm, keterangan, verifikasi, userid, kode_trans, kode_perk_ob, kode_kantor, jam, ip_add, "
                                 "no_rekening_vs, bunga_trans, pajak_trans, adm_trans, bunga_pad, modul_id_source, trans_id_source) "
                                 "VALUES (%2, %3, %4, '200', %5, 'O', %6, 0, %14, %7, %8, '202', %9, %10, %11, %12, '', 0, 0, 0, 0, "
                                 "'KRE', %13);")
                      .arg(DbName, QString::number(nextId()), SqlDate(run.tgl_transfer), QuotedStr(run.aba_rekening),
                           QuotedStr(run.no_kuitansi), p.amount.toSql(2), QuotedStr(v), QuotedStr(run.userid), QuotedStr(run.transit),
                           QuotedStr(run.kode_kantor), SqlTime(ids.jam), QuotedStr(run.ip_add), kretransId, QuotedStr(p.keterangan));
    // The placement's balance moved by the rows just written: it is the sum
    // of its rows before them, as every writer of placement rows leaves it,
    // and summing all of them again for every loan would grow with the
    // square of the run.
    if (!posting.placements.empty())
        script << QStringLiteral("CALL %1.sp_ABATambahSaldo(%2, 'KRE', %3);").arg(DbName, QuotedStr(run.aba_rekening), QuotedStr(kretransId));
    if (const QString totals = loan::JournalTotalsUpdate(post.journal.vouchers); !totals.isEmpty())
        script << totals;
    return loan::AsOneStatement(script);
}

std::vector<LantoPrepared> PrepareLantoBatch(const LantoRun& run, std::vector<LantoLoan>& loans, const loan::SandiOf& sandiOf)
{
    ReadLantoLoans(loans);
    return PrepareDisbursementBatch(
        run, loans, [](const LantoRun& r, const LantoLoan& l, QStringList& accounts) { refusalBeforeChart(r, l, accounts); },
        [](const LantoRun& r, const LantoLoan& l, loan::DetailAccounts& chart) { return LantoLoanRefusal(r, l, chart); },
        [&sandiOf](const LantoRun& r, const LantoLoan& l) { return LantoIdentifiersNeeded(r, l, sandiOf); },
        [sandiOf](const LantoRun& r, const LantoLoan& l, const auto& take) { return LantoDisbursementScript(r, l, sandiOf, take); });
}

QStringList LantoDeletionExtra(const loan::KreDeletion& d)
{
    // A profile without the partner's schema has no prospects.
    if (d.my_kode_trans != 100 || DbPartnerSe.isEmpty() || DbPartnerSe == DbName)
        return {};
    const QString id = QString::number(d.kretrans_id);
    return {QStringLiteral("UPDATE %1.prospek p JOIN %1.kredit k ON k.prospek_id = p.id SET p.status = 6 WHERE k.NO_ALTERNATIF = %2 "
                           "AND p.status = 5;")
                .arg(DbPartnerSe, QuotedStr(d.no_rekening)),
            QStringLiteral("DELETE FROM %1.tabtrans WHERE MODUL_ID_SOURCE = 'KRE' AND TRANS_ID_SOURCE = %2;").arg(DbPartnerSe, id)};
}

}  // namespace partner
