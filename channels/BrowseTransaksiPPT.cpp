/*
 * Lists savings rows of the modules PPT, PPM and PPR and starts an operation on one of them. The
 * three button slots differ only in the operation and the button they give to run(), which picks
 * the row, locks the controls and leaves the work to channels::RunPptOperation. The list is
 * refreshed only when that call reports true.
 */
#include "channels/BrowseTransaksiPPT.h"

#include "core/Messages.h"

namespace {

const QVector<zgrid::GridColumn> kPptColumns = {
    {"tabtrans_id", "Trans ID"},        {"tgl_trans", "Tgl Trans"},
    {"no_rekening", "No. Rekening"},    {"no_alternatif", "No. Alternatif"},
    {"keterangan", "Keterangan"},       {"my_kode_trans", "My Kode Trans"},
    {"kode_trans", "Kode Trans"},       {"pokok", "Pokok"},
    {"adm", "Adm"},                     {"kuitansi", "No. Bukti"},
    {"tabtranskode_kantor", "Kode Kantor"}, {"userid", "User ID"},
    {"nama_nasabah", "Nama"},           {"verifikasi", "Verifikasi"},
    {"modul_id_source", "Modul ID Source"}, {"trans_id_source", "Trans ID Source"},
    {"tob", "tob"},                     {"kode_perk_ob", "Kode Perk OB"},
    {"no_rekening_vs", "No Rekening VS"}, {"kode_integrasi", "Kode Integrasi"},
    {"kode_produk", "Kode Produk"},     {"sandi_trans", "Sandi Trans"},
    {"jam", "Jam"},                     {"ip_add", "IP Address"},
};

}  // namespace

Tfr_BrowseTransaksiPPT::Tfr_BrowseTransaksiPPT(QWidget* parent)
    : Tfr_TransactionBrowser(parent, Setup{"fr_BrowseTransaksiPPT", QStringLiteral("Browse Transaksi Payment Point"), kPptColumns,
                                           QStringLiteral("<No Rekening> atau <Nama>"), QStringLiteral("IT;ACCOUNTING;PUSAT"), true})
{
    MyQBrowseTabungan.setSql(channels::PptListSql());
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Hapus Transaksi"));
    bt_posting_jurnal = ScreenButton(this, "bt_posting_jurnal", QStringLiteral("Posting Jurnal"));
    bt_batal = ScreenButton(this, "bt_batal", QStringLiteral("Batal Transaksi"));
    QHBoxLayout* sums = savingsSums(jml_pokok, jml_bunga);
    layOut(sums, {bt_refresh, bt_preview_jurnal, bt_delete, bt_posting_jurnal, bt_batal, bt_cell, bt_close}, 1000);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_BrowseTransaksiPPT::bt_deleteClick);
    connect(bt_posting_jurnal, &QPushButton::clicked, this, &Tfr_BrowseTransaksiPPT::bt_posting_jurnalClick);
    connect(bt_batal, &QPushButton::clicked, this, &Tfr_BrowseTransaksiPPT::bt_batalClick);
    FormCreate();
}

QString Tfr_BrowseTransaksiPPT::listCondition() const
{
    // Three source modules share this list, so currentJournal takes the module from the row
    // instead of naming one.
    return savingsListCondition(QStringLiteral("tabtrans.modul_id_source IN ('PPT','PPM','PPR')"));
}

void Tfr_BrowseTransaksiPPT::showSums(const QString& where) { showSavingsSums(where, jml_pokok, jml_bunga); }

Tfr_TransactionBrowser::JournalOf Tfr_BrowseTransaksiPPT::currentJournal() const
{
    // Reads the row under the cursor, whatever is marked; run() chooses its row differently.
    const channels::PptRow row = channels::PptRowAt(MyQBrowseTabungan, DBGrid1->currentRow());
    return {QString(), row.modul_id_source.trimmed(), row.markId()};
}

// Common path of the three buttons. The button pressed and the grid are disabled during the
// operation, so it can't be started twice from that button nor the row changed in the grid, and
// both are enabled again on success, refusal or database error.
void Tfr_BrowseTransaksiPPT::run(channels::PptOp op, QPushButton* button)
{
    try {
        if (refuseEmpty())
            return;
        channels::PptContext c;
        c.parent = this;
        c.formName = objectName();
        c.gauge = sGauge1;
        // The one marked row is the row taken back, wherever the cursor
        // stands; without a mark, the current row.
        const QList<int> marked = DBGrid1->selectedRows();
        // The number of marks goes along with the row: with 3 marked, the current row is passed
        // with selected at 3, and the operation can tell that from a single choice.
        c.selected = int(marked.size());
        const int row = marked.size() == 1 ? marked.front() : DBGrid1->currentRow();
        button->setEnabled(false);
        DBGrid1->setEnabled(false);
        const bool ran = channels::RunPptOperation(op, channels::PptRowAt(MyQBrowseTabungan, row), c);
        button->setEnabled(true);
        DBGrid1->setEnabled(true);
        // On false the marks and the list stay as they were.
        if (ran)
            clearMarksAndRefresh();
    } catch (const zdb::DbError& e) {
        // An exception skips the lines that enable the controls, so that is repeated here; doing
        // it twice, when the refresh was what failed, does no harm. The gauge was lent to the
        // operation and may still be showing.
        button->setEnabled(true);
        DBGrid1->setEnabled(true);
        sGauge1->hide();
        ShowMsg(2, e.message());
    }
}

void Tfr_BrowseTransaksiPPT::bt_batalClick() { run(channels::PptOp::Batal, bt_batal); }
void Tfr_BrowseTransaksiPPT::bt_deleteClick() { run(channels::PptOp::Hapus, bt_delete); }
void Tfr_BrowseTransaksiPPT::bt_posting_jurnalClick() { run(channels::PptOp::Reposting, bt_posting_jurnal); }
