/*
 * Decides whether a row of a fee ledger may be previewed, cancelled or reposted, and describes the
 * table behind each ledger. The refusal functions run their tests in a fixed order and return the
 * first message that applies, so the order decides what the user reads; nullopt lets the action go
 * on. They keep no state and work from facts the caller passes in.
 */
#include "loan/rules/FeeBrowserRules.h"

namespace loan::rules {

const FeeLedgerTable& FeeLedgerTableOf(FeeLedger ledger)
{
    static const FeeLedgerTable notary{"notaris_trans", "krenotaris_id", "sp_posting_jurnal_notaris",
                                       {QStringLiteral("pokok"), QStringLiteral("fee")}, {QStringLiteral("kode_perk")},
                                       "Pembayaran Notaris"};
    static const FeeLedgerTable insurance{"asstrans", "kreass_id", "sp_posting_jurnal_ass",
                                          {QStringLiteral("pokok"), QStringLiteral("komisi"), QStringLiteral("fee_polis")},
                                          {QStringLiteral("jenis"), QStringLiteral("kode_perk_ass")}, "Pembayaran Asuransi"};
    static const FeeLedgerTable handling{"kre_biaya_pengurusan", "krebiaya_id", "sp_posting_jurnal_biaya_penanganan",
                                         {QStringLiteral("pokok")}, {QStringLiteral("jenis"), QStringLiteral("kode_perk_biaya")},
                                         "Biaya Penanganan"};
    // HandlingCost shares the final return, so a value outside the enum also gets the handling
    // table. The reference points to a static and stays valid after the call.
    switch (ledger) {
    case FeeLedger::Notary: return notary;
    case FeeLedger::Insurance: return insurance;
    case FeeLedger::HandlingCost: break;
    }
    return handling;
}

bool IsDisbursementRow(FeeLedger ledger, const FeeRowFacts& f)
{
    if (f.my_kode_trans.trimmed() != u"100")
        return false;
    // A notary row 100 whose source id is 0 does not count, so the refusals resting on this test
    // let it through.
    return ledger != FeeLedger::Notary || f.trans_id_source != 0;
}

namespace {

bool beforeThisMonth(const QDate& tgl, const QDate& businessDate)
{
    // With a business date of 15 March the limit is 1 March: 28 February counts as before, 1 March
    // and later dates do not.
    return tgl < QDate(businessDate.year(), businessDate.month(), 1);
}

const QString kGone = QStringLiteral("Maaf, Tidak ada data !");

}  // namespace

std::optional<QString> FeePreviewRefusal(FeeLedger ledger, const FeeRowFacts& f)
{
    // Must come first: default facts carry an empty code, so they would pass the disbursement test
    // and be allowed.
    if (!f.found)
        return kGone;
    if (IsDisbursementRow(ledger, f))
        return QStringLiteral("Maaf, Transaksi ini hanya bisa dipreview dari modul Kredit !");
    return std::nullopt;
}

std::optional<QString> FeeCancelRefusal(FeeLedger ledger, const FeeRowFacts& f, const QDate& businessDate, bool backDate)
{
    if (!f.found)
        return kGone;
    if (f.audits > 0)
        return QStringLiteral("Maaf, Harap hapus audit_trans terlebih dahulu..!");
    if (IsDisbursementRow(ledger, f))
        return QStringLiteral("Maaf, Transaksi ini hanya bisa dikoreksi dari modul Kredit !");
    if (beforeThisMonth(f.tgl_trans, businessDate))
        return QStringLiteral("Anda tidak diperbolehkan menghapus data yang tanggal transaksinya dibawah periode bulan berjalan...!");
    if (backDate)
        return QStringLiteral("Anda tidak diperbolehkan menghapus data Karena Backdate...!");
    return std::nullopt;
}

std::optional<QString> FeeRepostRefusal(FeeLedger ledger, const FeeRowFacts& f, const QDate& businessDate)
{
    if (!f.found)
        return kGone;
    // The month is tested before the audits here, the reverse of a cancellation, so an old row
    // that also has audits gets the month message.
    if (beforeThisMonth(f.tgl_trans, businessDate))
        return QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan berjalan...!");
    if (f.audits > 0)
        return QStringLiteral("Maaf, Harap hapus transaksi pembatalan terlebih dahulu..!");
    if (IsDisbursementRow(ledger, f))
        return QStringLiteral("Maaf, Transaksi ini hanya bisa direposting dari modul Kredit !");
    if (f.kode_trans.trimmed() == u"340")
        return QStringLiteral("Maaf, Transaksi ini hanya bisa direposting dari Master Data Kredit Write Off !");
    return std::nullopt;
}

std::optional<QString> ProvisionDeleteRefusal(bool found, bool deferred, int releasesSince)
{
    if (!found)
        return kGone;
    // The release count matters only for a deferred payment; with deferred false it is ignored.
    if (deferred && releasesSince > 0)
        return kProvisionAmortised;
    return std::nullopt;
}

}  // namespace loan::rules
