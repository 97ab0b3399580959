/*
 * Decides whether a listed savings row may be deleted, re-posted or previewed, and builds the
 * missing second row of a transfer. Each check returns nullopt to let the action go on, or the
 * message to show. DeleteRefusal chains the module and period checks with two of its own and stops
 * at the first refusal. WantsCounterRow is the test to make before CounterRowOf, which copies
 * without checking. Nothing here reads or writes a database.
 */
#include "savings/rules/BrowseRules.h"

namespace savings::rules {

namespace {

// The verb each message names the action by.
QString verbOf(BrowseAction a)
{
    switch (a) {
    case BrowseAction::Delete: return QStringLiteral("dihapus");
    case BrowseAction::Repost: return QStringLiteral("direposting");
    case BrowseAction::Preview: return QStringLiteral("di-Preview");
    }
    // Not reached for the three actions above; it gives the function a value on the remaining
    // path.
    return {};
}

}  // namespace

std::optional<QString> ModuleRefusal(BrowseAction action, const QString& modul_id_source, Amount pokok)
{
    // The comparisons use a trimmed upper-case copy, so " tab " counts as "TAB"; the last message
    // shows the module as stored, only trimmed.
    const QString m = modul_id_source.trimmed().toUpper();
    if (m.isEmpty() || m == u"VXR")
        return std::nullopt;
    if (m == u"TAB") {
        // An amount of 0 or less passes for a preview, so -50000 is let through and 50000 is
        // refused. Delete and re-post ignore the amount.
        if (action == BrowseAction::Preview && pokok <= Amount())
            return std::nullopt;
        const QString what = action == BrowseAction::Delete ? QStringLiteral("hapus")
            : action == BrowseAction::Repost               ? QStringLiteral("reposting")
                                                           : QStringLiteral("Preview");
        return QStringLiteral("Maaf, Transaksi ini merupakan transaksi antar rekening,\r\nHarap %1 data dari transaksi Induk !")
            .arg(what);
    }
    const QString verb = verbOf(action);
    if (m == u"DEP")
        return QStringLiteral("Maaf, Transaksi ini hanya bisa %1 dari modul Deposito !").arg(verb);
    if (m == u"KRE")
        return QStringLiteral("Maaf, Transaksi ini hanya bisa %1 dari modul Kredit !").arg(verb);
    if (m == u"MVA")
        return QStringLiteral("Maaf, Transaksi ini hanya bisa %1 dari modul Virtual Account !").arg(verb);
    // Both texts go into one arg call, so a "%1" inside the module text is not taken for a
    // placeholder.
    return QStringLiteral("Maaf, Transaksi ini hanya bisa %1 dari modul %2 !").arg(verb, modul_id_source.trimmed());
}

std::optional<QString> PeriodRefusal(BrowseAction action, const QDate& tgl_trans, const QDate& businessDate)
{
    // The limit is the first day of the business month: on 15 March a row of 1 March passes and
    // one of 28 February is refused. Later dates pass too.
    const QDate first(businessDate.year(), businessDate.month(), 1);
    if (tgl_trans >= first)
        return std::nullopt;
    if (action == BrowseAction::Delete)
        return QStringLiteral("Anda tidak diperbolehkan menghapus data yang tanggal transaksinya dibawah periode bulan berjalan...!");
    if (action == BrowseAction::Repost)
        return QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan berjalan...!");
    // Reached by a preview of an older row, which the period does not restrict.
    return std::nullopt;
}

std::optional<QString> DeleteRefusal(const DeleteFacts& f)
{
    // The empty amount has no effect here, since ModuleRefusal looks at it only for a preview.
    if (auto r = ModuleRefusal(BrowseAction::Delete, f.modul_id_source, Amount()))
        return r;
    if (auto r = PeriodRefusal(BrowseAction::Delete, f.tgl_trans, f.businessDate))
        return r;
    if (f.backDate && !f.admin)
        return QStringLiteral("Anda tidak diperbolehkan menghapus data Karena Backdate...!");
    if (f.marked > 1)
        return QStringLiteral("Anda hanya diperbolehkan memilih hanya 1 transaksi untuk menghapus data transaksi...!");
    return std::nullopt;
}

bool WantsCounterRow(const TabtransRow& t)
{
    return t.modul_id_source.trimmed().isEmpty() && !t.no_rekening_vs.trimmed().isEmpty()
        && (t.kode_trans == u"104" || t.kode_trans == u"204");
}

TabtransRow CounterRowOf(const TabtransRow& t, qint64 newId, const QString& deskripsi, const QString& nama_nasabah,
                         const QString& counterOffice)
{
    // Only the first character of the code decides the side, so a "104" gives a "200"/"204" row
    // and whatever does not start with "1" gives "100"/"104".
    const bool credit = t.kode_trans.startsWith(u'1');
    TabtransRow r;
    r.tabtrans_id = newId;
    r.tgl_trans = t.tgl_trans;
    r.no_rekening = t.no_rekening_vs;
    r.my_kode_trans = credit ? QStringLiteral("200") : QStringLiteral("100");
    r.kuitansi = t.kuitansi;
    r.tob = t.tob;
    r.pokok = t.pokok;
    r.adm = Amount();
    r.keterangan = deskripsi + QStringLiteral(" an: ") + t.no_rekening + u' ' + nama_nasabah;
    r.verifikasi = t.verifikasi;
    r.userid = t.userid;
    r.kode_trans = credit ? QStringLiteral("204") : QStringLiteral("104");
    r.sandi_trans = credit ? QStringLiteral("04") : QStringLiteral("03");
    r.kode_perk_ob = t.kode_perk_ob;
    // The two accounts swap places: the new row sits on the partner account and points back to the
    // original one.
    r.no_rekening_vs = t.no_rekening;
    r.kode_kolektor = t.kode_kolektor;
    r.kode_kantor = counterOffice;
    r.adm_penutupan = t.adm_penutupan;
    r.otorisasi = t.otorisasi;
    r.flag = 0;
    r.jam = t.jam;
    r.ip_add = t.ip_add;
    // With this mark ModuleRefusal sends later deletes and re-posts to the main transaction, which
    // trans_id_source identifies.
    r.modul_id_source = QStringLiteral("TAB");
    r.trans_id_source = t.tabtrans_id;
    return r;
}

}  // namespace savings::rules
