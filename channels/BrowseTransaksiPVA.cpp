/*
 * Fits the shared transaction browser to the savings rows whose modul_id_source is PVA. The
 * constructor hands over the statement and the grid columns and builds the sum fields and buttons.
 * The three overrides then supply what differs from other browsers: the row condition, the sums
 * over that same condition, and the key of the current row's journal. Nothing here writes to the
 * database.
 */
#include "channels/BrowseTransaksiPVA.h"

#include "core/WuxosoftVAR.h"

#include <QLabel>

namespace {

// Each pair is a field of the statement's result and its caption, so a field renamed in the
// constructor's SELECT has to be renamed here too.
const QVector<zgrid::GridColumn> kPvaColumns = {
    {"tabtrans_id", "Trans ID"},        {"tgl_trans", "Tgl Trans"},
    {"no_rekening", "No. Rekening"},    {"no_alternatif", "No. Alternatif"},
    {"keterangan", "Keterangan"},       {"my_kode_trans", "My Kode Trans"},
    {"kode_trans", "Kode Trans"},       {"pokok", "Pokok"},
    {"adm", "Adm"},                     {"kuitansi", "No. Bukti"},
    {"kode_kantor", "Kode Kantor"},     {"userid", "User ID"},
    {"nama_nasabah", "Nama"},           {"verifikasi", "Verifikasi"},
    {"modul_id_source", "Modul ID Source"}, {"trans_id_source", "Trans ID Source"},
    {"tob", "TOB"},                     {"kode_perk_ob", "Kode Perk OB"},
    {"no_rekening_vs", "No Rekening VS"}, {"kode_integrasi", "Kode Integrasi"},
    {"kode_produk", "Kode Produk"},     {"sandi_trans", "Sandi Trans"},
    {"posted_to_gl", "Posted To GL"},   {"jam", "Jam"},
    {"ip_add", "IP Address"},
};


}  // namespace

Tfr_BrowseTransaksiPVA::Tfr_BrowseTransaksiPVA(QWidget* parent)
    : Tfr_TransactionBrowser(parent, Setup{"fr_BrowseTransaksiPVA", QStringLiteral("Browse Transaksi Permata Virtual Account"),
                                           kPvaColumns, QStringLiteral("<No Rekening> atau <Nama>"), QStringLiteral("IT;PUSAT"), true})
{
    // tabtrans.* already brings the transaction's own kode_kantor, so the account's office is
    // selected as kode_kantor_asal to keep the two apart.
    MyQBrowseTabungan.setSql(QStringLiteral("SELECT tabtrans.*, %1, tabung.kode_integrasi, tabung.kode_produk, tabung.kode_kantor AS "
                                            "kode_kantor_asal, tabung.no_alternatif, tabung.kode_group1, tabung.kode_group2, "
                                            "tabung.kode_group3, nasabah.nasabah_id %2&WHERE &ORDER &LIMIT")
                                 .arg(savingsRowName(), savingsRowsFrom()));
    // Deleting and re-posting these credits is the outside writer's.
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Hapus Transaksi"));
    bt_posting_jurnal = ScreenButton(this, "bt_posting_jurnal", QStringLiteral("Posting Jurnal"));
    bt_delete->hide();
    bt_posting_jurnal->hide();
    QHBoxLayout* sums = savingsSums(jml_pokok, jml_bunga);
    // The two hidden buttons are laid out with the others, but no click is connected to them here.
    layOut(sums, {bt_refresh, bt_preview_jurnal, bt_delete, bt_posting_jurnal, bt_close, bt_cell}, 1000);
    FormCreate();
}

QString Tfr_BrowseTransaksiPVA::listCondition() const
{
    // Both end dates are included. The parentheses around the four LIKE tests matter: without
    // them, a match on a name alone would bring in rows of other offices, dates and modules.
    return QStringLiteral(
        "WHERE tabtrans.kode_kantor=:kantor and (tgl_trans>=:tgl1 and tgl_trans<=:tgl2) and (my_kode_trans<>'300' and "
        "my_kode_trans<>'400')  and modul_id_source = 'PVA'  and (upper(tabung.no_rekening) like :pola OR "
        "upper(tabung.no_alternatif) like :pola OR upper(nasabah.nama_nasabah) like :pola OR upper(ns2.nama_nasabah) like :pola) ");
}

void Tfr_BrowseTransaksiPVA::showSums(const QString& where)
{
    showSavingsSums(where, jml_pokok, jml_bunga);
}

Tfr_TransactionBrowser::JournalOf Tfr_BrowseTransaksiPVA::currentJournal() const
{
    // The empty first field means there is no refusal. The journal is keyed by trans_id_source,
    // the id in the source module, and not by the row's own tabtrans_id.
    return {QString(), QStringLiteral("PVA"), MyQBrowseTabungan.text(QStringLiteral("trans_id_source"))};
}
