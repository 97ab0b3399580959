/*
 * Supplies the fixed settings of the collective disbursement screens and turns a run's loans into
 * disbursement posts. A channel gives the loan type for the list query, and the caller runs that
 * query with its own bound values. One CollectiveRun then serves all loans of the run: RunRefusal
 * tests it with a probe loan, and CollectiveDisbursementPost combines it with each real loan. Both
 * take the same path to the journal, so the probe meets the accounts the run itself names. The
 * only state kept between calls is the constant channel records.
 */
#include "partner/CollectiveDisbursement.h"

#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"

#include <QComboBox>
#include "core/WuxosoftVAR.h"

namespace partner {

namespace lr = loan::rules;

const DisbursementChannel& FintechChannel()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const DisbursementChannel c{"fr_TransaksiRealisasiKreditKolektif", "Mfr_TransaksiRealisasiKreditKolektif", "",
                                       "Transaksi Kredit - Realisasi Kolektif", "KRE_INTEGRASI_KREDIT_FINTECH", "07",
                                       "KRE_PRODUK_KREDIT_FINTECH", "56", "KRE_KANTOR_KREDIT_FINTECH", "04",
                                       "KRE_TABUNGAN_PENCAIRAN_YIB", "110", "760"};
    return c;
}

const DisbursementChannel& WugChannel()
{
    static const DisbursementChannel c{"fr_TransaksiRealisasiKreditKolektifWUG", "Mfr_TransaksiRealisasiKreditKolektifWUG", " WUG",
                                       "Transaksi Kredit - Realisasi Kolektif WUG", "KRE_INTEGRASI_KREDIT_WUG", "07",
                                       "KRE_PRODUK_KREDIT_WUG", "58", "KRE_KANTOR_KREDIT_WUG", "00", "KRE_TABUNGAN_PENCAIRAN_WUG", "110",
                                       "760"};
    return c;
}

const DisbursementChannel& DufChannel()
{
    // The null savings key makes toLedger() true and goes with kind "120". Change the two
    // together: the post below chooses its accounts by the kind, not by toLedger().
    static const DisbursementChannel c{"fr_TransaksiRealisasiKreditKolektifDUF", "Mfr_TransaksiRealisasiKreditKolektifDUF", " DUF",
                                       "Transaksi Kredit - Realisasi Kolektif DUF", "KRE_INTEGRASI_KREDIT_DUF", "13",
                                       "KRE_PRODUK_KREDIT_DUF", "04B", "KRE_KANTOR_KREDIT_DUF", "00", nullptr, "120", "300"};
    return c;
}

QString CollectiveLoanListSql(const DisbursementChannel& channel)
{
    // The bracketed STATUS test has three ways in: STATUS 0; STATUS NULL with a zero balance; or
    // the channel's partial type with a balance below the principal. With type "760", STATUS 1,
    // principal 1000 and balance 400, a loan enters by the third. The type is spliced in as text,
    // so it must stay a plain constant; the other criteria are bound.
    return QStringLiteral("SELECT v.* FROM %1.vzent_browse_kredit v WHERE IFNULL(debius, 0) <> 1 AND verifikasi = '1' "
                          "AND IFNULL(STATUS, 0) <> 2 AND (STATUS = 0 OR (STATUS IS NULL AND pokok_saldo_akhir = 0) "
                          "OR (type_kredit = '%2' AND pokok_saldo_akhir < jml_pinjaman)) "
                          "AND tgl_jatuh_tempo >= :tgl_realisasi AND tgl_realisasi = :tgl_realisasi "
                          "AND kode_kantor IN (SELECT kode_kantor FROM %1.app_kode_kantor WHERE kode_cabang = :kode_kantor) "
                          "AND kode_produk = :kode_produk "
                          // A loan disbursed already leaves the list: the run's guard would refuse it anyway.
                          "AND NOT EXISTS (SELECT 1 FROM %1.kretrans t WHERE t.no_rekening = v.no_rekening AND t.my_kode_trans = '100') "
                          "ORDER BY no_rekening")
        .arg(DbName, QString::fromLatin1(channel.partialType));
}

void LoadDisbursementKinds(QComboBox* kinds, QHash<QString, QString>& tob)
{
    // Both are emptied before the query, so a failed read leaves no kinds from an earlier load.
    kinds->clear();
    tob.clear();
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT kode_trans, deskripsi_trans, tob FROM %1.kre_kode_trans "
                                                           "WHERE kode_trans IN ('100', '110', '120') ORDER BY kode_trans")
                                                .arg(DbName));
    q.openOrThrow();
    for (q.first(); !q.eof(); q.next()) {
        // Trimmed once and used for both the item data and the hash key, so a selected item's data
        // finds its tob.
        const QString code = q.text(QStringLiteral("kode_trans")).trimmed();
        kinds->addItem(code + QStringLiteral(" - ") + q.text(QStringLiteral("deskripsi_trans")), code);
        tob.insert(code, q.text(QStringLiteral("tob")).trimmed());
    }
}

QString KindText(const CollectiveRun& run) { return run.kode_trans + QStringLiteral(" - ") + run.deskripsi_trans; }

QString LoanText(const CollectiveRun& run, const CollectiveLoan& loan)
{
    return KindText(run) + QStringLiteral(" No Rek:") + loan.no_rekening + QStringLiteral(" an.:") + loan.nama_nasabah;
}

namespace {

lr::DisbursementJournalFacts journalFacts(const CollectiveRun& run)
{
    lr::DisbursementJournalFacts f;
    f.kodeKantorKredit = run.kode_kantor;
    f.kodeCabangKredit = run.kode_cabang;
    f.kodeCabangPusat = run.kode_cabang_pusat;
    f.kodeCabangTabungan = run.kode_cabang_tabungan;
    f.interOffice = run.interOffice;
    return f;
}

}  // namespace

// Fills the disbursement first and derives the journal from it, so any field the journal needs
// must be set before that step.
loan::DisbursementPost CollectiveDisbursementPost(const CollectiveRun& run, const CollectiveLoan& loan)
{
    loan::DisbursementPost post;
    lr::Disbursement& d = post.d;
    d.nm_nasabah = loan.nama_nasabah;
    d.no_rekening = loan.no_rekening;
    d.jml_pinjaman = loan.jml_pinjaman;
    d.tgl_realisasi = run.tgl_realisasi;
    d.kd_transaksi = run.kode_trans;
    d.nm_transaksi = run.deskripsi_trans;
    // The full principal is paid out. A loan of 5,000,000 with a provisi of 100,000 still
    // disburses 5,000,000; the 100,000 appears only in the deferral.
    d.jml_pencairan = loan.jml_pinjaman;
    d.no_rek_coa_d = run.no_rek_coa_d;
    // Through the ledger the GL account takes the proceeds alone: no savings
    // account is credited and no savings liability named.
    if (run.kode_trans == u"120") {
        d.no_rek_coa = run.no_rek_coa;
    } else {
        d.no_rek_coa_k = run.no_rek_coa_k;
        d.no_rek_tab = run.no_rek_tab;
    }
    d.keterangan = LoanText(run, loan);
    d.no_kuitansi = run.no_kuitansi;
    // A blank or missing tob becomes "O".
    d.tob = run.tob.trimmed().isEmpty() ? QStringLiteral("O") : run.tob.trimmed();
    d.verified = run.verified;
    d.userid = run.userid;
    // The transaction carries the user's office, while the cost centre and loan office further
    // down are the run's. The two can differ.
    d.kode_kantor = run.userOffice;
    d.tgl_trans = run.tgl_realisasi;
    d.ip_add = run.ip_add;
    // An unverified run leaves the journal as default-constructed.
    if (run.verified)
        post.journal = lr::BuildDisbursementJournal(d, journalFacts(run));
    post.cost_center = run.kode_kantor;
    post.loanOffice = run.kode_kantor;
    // The partner's fees are not deducted: they are registered for
    // amortisation only.
    post.deferred = lr::FeeDeferral{loan.provisi, loan.adm_lainnya, loan.biaya_transaksi};
    post.jml_angsuran = loan.jml_angsuran;
    post.tgl_jatuh_tempo = loan.tgl_jatuh_tempo;
    post.otorisasi = run.otorisasi;
    post.lockLive = true;
    post.savingsOnlyVerified = true;
    post.jml_pinjaman = loan.jml_pinjaman;
    return post;
}

// Returns nothing when the run may post, otherwise the message to show. The cheap checks for blank
// accounts come first and apply to unverified runs too.
std::optional<QString> RunRefusal(const CollectiveRun& run)
{
    if (IsBlank(run.no_rek_coa_d))
        return QStringLiteral("Kode perkiraan kredit (D) belum didefinisikan...!");
    // The credit side depends on the kind: "120" needs the GL account, any other kind the savings
    // liability.
    if (run.kode_trans == u"120" ? IsBlank(run.no_rek_coa) : IsBlank(run.no_rek_coa_k))
        return QStringLiteral("Kode perkiraan (K) belum didefinisikan...!");
    // Without verification no journal is built, so there are no vouchers to examine.
    if (!run.verified)
        return std::nullopt;
    // A loan of one rupiah walks the run's journal: every account it names
    // must be a detail account, and every voucher balance.
    CollectiveLoan probe;
    probe.jml_pinjaman = Amount::fromInt(1);
    const loan::DisbursementPost post = CollectiveDisbursementPost(run, probe);
    if (const auto refusal = lr::CheckVouchers(post.journal.vouchers))
        return refusal;
    // Accounts are gathered from the legs of every voucher and checked in one call, so the refusal
    // can name all the bad ones together.
    QStringList used;
    for (const lr::Voucher& v : post.journal.vouchers)
        for (const ledger::rules::JournalLine& l : v.legs)
            used << l.kode_perk;
    const QStringList bad = loan::AccountsNotDetail(used);
    if (!bad.isEmpty())
        return QStringLiteral("Kode Perkiraan ") + bad.join(QStringLiteral(", "))
            + QStringLiteral(" tidak ada atau berada di Level General...!");
    return std::nullopt;
}

}  // namespace partner
