/*
 * Runs the screen that books a day of the WUG partner's payments as one batch. cb_tipedataChange
 * puts the date in the database session and points the query at one of two views;
 * MyQAngsuranKreditKolektifAfterRefresh then opens it and adds up total_, which bt_saveClick
 * compares with the user's limit. Saving checks the accounts, asks for confirmation and, where
 * needed, an authorisation, then hands the listed rows to partner::BookWugChunk a chunk at a time
 * and reports the outcome. After a run the screen stays locked until bt_clearClick unlocks it and
 * reloads the list.
 */
#include "partner/TransaksiAngsuranKreditKolektifWUG.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/SavingsBalances.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "partner/BatchRun.h"
#include "partner/BatchScreen.h"
#include "partner/PartnerPickers.h"
#include "partner/WugInstalmentStore.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTime>
#include <QVBoxLayout>

namespace {

// The partner's two payment views, by the item of "Tipe Data".
QString WugPaymentView(int tipeData)
{
    // Index 0 is the first item of cb_tipedata; any other value, including the -1 of an empty
    // selection, gives the sinking-fund view. bt_saveClick tests the same index to set
    // batch.instalments, so reordering or adding items means changing both places.
    return tipeData == 0 ? QStringLiteral("view_payment_cms_vxr") : QStringLiteral("view_payment_sinking_fund");
}

}  // namespace

// FormCreate is called from the constructor, where a virtual call reaches this class's version and
// not that of a class derived from it. Every widget that FormCreate and the reload use, from
// tgl_transaksi to sLabelTotal, has to exist before that call.
Tfr_TransaksiAngsuranKreditKolektifWUG::Tfr_TransaksiAngsuranKreditKolektifWUG(QWidget* parent) : Tfr_SheetBatchForm(parent)
{
    setObjectName(QStringLiteral("fr_TransaksiAngsuranKreditKolektifWUG"));
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data"));
    setSizeGripEnabled(true);
    grp_master = new QGroupBox(QStringLiteral("Transaksi"), this);
    grp_master->setObjectName(QStringLiteral("grp_master"));
    const partner::BatchControls c =
        partner::BuildBatchControls(this, grp_master, QStringLiteral("Entry Transaksi Angsuran Kredit Kolektif WUG"));
    tgl_transaksi = c.tgl_transaksi;
    no_kwitansi = c.no_kwitansi;
    cb_kodetransaksi = c.cb_kodetransaksi;
    no_rek_coa = c.no_rek_coa;
    no_rek_coa->setToolTip(QStringLiteral("COA"));
    setTag(no_rek_coa, 1);
    bt_search_rek_coa = c.bt_search_rek_coa;
    nm_rek_coa = c.nm_rek_coa;
    cb_tipedata = new QComboBox(grp_master);
    cb_tipedata->setObjectName(QStringLiteral("cb_tipedata"));
    cb_tipedata->addItems({QStringLiteral("CMS VXR"), QStringLiteral("SINGKING FUND")});
    c.master->addRow(QStringLiteral("Tipe Data"), cb_tipedata);
    c.master->addRow(c.coa);

    grp_alias = new QGroupBox(QStringLiteral("Data"), this);
    grp_alias->setObjectName(QStringLiteral("grp_alias"));
    // The views read the business date from the session's @pv_tgl, set on
    // the same connection right before the query is read (step Q).
    MyQAngsuranKreditKolektif.setConnection(MainConnection());
    // Only the table varies at run time. cb_tipedataChange fills &TABLE, so the query must not be
    // opened before that slot has run once; the other two macros are emptied here, which leaves a
    // plain SELECT with no order of its own.
    MyQAngsuranKreditKolektif.setSql(QStringLiteral("SELECT * FROM &TABLE &WHERE &ORDER"));
    MyQAngsuranKreditKolektif.setMacro(QStringLiteral("WHERE"), QString());
    MyQAngsuranKreditKolektif.setMacro(QStringLiteral("ORDER"), QString());
    DBGrid1 = new zgrid::DataGrid(grp_alias);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQAngsuranKreditKolektif);
    const auto A = zgrid::CellFormat::Amount;
    DBGrid1->setColumns({{QStringLiteral("kretrans_id"), QStringLiteral("ID")},
                         {QStringLiteral("norek_tabungan"), QStringLiteral("No. Rekening Tab")},
                         {QStringLiteral("no_rekening"), QStringLiteral("No. Rekening Kredit")},
                         {QStringLiteral("no_alternatif"), QStringLiteral("No. Alternatif")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama")},
                         {QStringLiteral("pokok_saldo_akhir"), QStringLiteral("Baki Debet"), A},
                         {QStringLiteral("total_pembayaran"), QStringLiteral("Total Payment"), A},
                         {QStringLiteral("pokok"), QStringLiteral("Pokok"), A},
                         {QStringLiteral("bunga"), QStringLiteral("Bunga"), A},
                         {QStringLiteral("tgl_jt_tempo"), QStringLiteral("Tgl_jt_tempo")},
                         {QStringLiteral("tgl_bayar"), QStringLiteral("Tgl Bayar")},
                         {QStringLiteral("angsuran_ke"), QStringLiteral("Tagihan ke")},
                         {QStringLiteral("ft_hari"), QStringLiteral("Ft Hari")}});
    DBGrid1->setLook(SessionGridLook());
    auto* data = new QVBoxLayout(grp_alias);
    data->addWidget(DBGrid1, 1);

    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->setFormat(QStringLiteral("%p%"));
    sGauge1->hide();
    sPanel2 = c.sPanel2;
    sLabelTotal = c.sLabelTotal;
    bt_save = c.bt_save;
    bt_cancel = c.bt_cancel;
    bt_clear = c.bt_clear;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(c.heading);
    layout->addWidget(grp_master);
    layout->addWidget(grp_alias, 1);
    layout->addWidget(sGauge1);
    layout->addWidget(sPanel2);
    resize(1200, 680);

    connect(bt_search_rek_coa, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKreditKolektifWUG::bt_search_rek_coaClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKreditKolektifWUG::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKreditKolektifWUG::bt_cancelClick);
    connect(bt_clear, &QPushButton::clicked, this, &Tfr_TransaksiAngsuranKreditKolektifWUG::bt_clearClick);
    FormCreate();
    // Connected after FormCreate, which loads the list by calling the slot itself, so an index
    // change during set-up does not read the view a second time.
    connect(cb_tipedata, &QComboBox::currentIndexChanged, this, &Tfr_TransaksiAngsuranKreditKolektifWUG::cb_tipedataChange);
}

void Tfr_TransaksiAngsuranKreditKolektifWUG::FormCreate()
{
    // Names Tfr_template directly, so a FormCreate in the immediate base, Tfr_SheetBatchForm,
    // would be passed over.
    Tfr_template::FormCreate();
    // The date comes first because the reload writes it to the session and the receipt number is
    // drawn for it.
    tgl_transaksi->setDate(SystemDate);
    tgl_transaksi->setEnabled(false);
    no_kwitansi->clear();
    // One try covers the reads in order: if the account setting cannot be read, the list is not
    // loaded and no receipt number is drawn, but the form still comes up.
    try {
        // No built-in account: a batch without a configured one is refused.
        instalmentAccount_ = GetParam(QStringLiteral("KRE_TABUNGAN_ANGSURAN_WUG"), QString()).trimmed();
        cb_tipedataChange();
        // Only the exact value YA draws a receipt number; otherwise the field stays empty, as
        // cleared above.
        if (GetSetting(QStringLiteral("TAB"), QStringLiteral("TAB_CETAK_KUITANSI_KHUSUS"), QString()) == u"YA")
            no_kwitansi->setText(NextNumberFromTemplate(QStringLiteral("kretrans"), QStringLiteral("kuitansi"),
                                                        QStringLiteral("APP_TEMPLATE_NO_KUITANSI_TABUNGAN"), tgl_transaksi->date(),
                                                        LoginKodeKantor, QString()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    MarkFieldsFilled();
}

// The full reload: date, view, then rows. FormCreate and bt_clearClick call it directly as well.
void Tfr_TransaksiAngsuranKreditKolektifWUG::cb_tipedataChange()
{
    zdb::SqlQuery date(MainConnection(), QStringLiteral("SELECT %1 INTO @pv_tgl").arg(SqlDate(tgl_transaksi->date())));
    if (!date.exec())
        ShowMsg(2, date.errorText());
    // With DbName "bank" and the first item chosen, the macro becomes bank.view_payment_cms_vxr.
    MyQAngsuranKreditKolektif.setMacro(QStringLiteral("TABLE"), DbName + u'.' + WugPaymentView(cb_tipedata->currentIndex()));
    MyQAngsuranKreditKolektifAfterRefresh();
}

// Opens the query as it stands and works out the total again. It sets neither the date nor the
// view, so a caller that needs either renewed goes through cb_tipedataChange.
void Tfr_TransaksiAngsuranKreditKolektifWUG::MyQAngsuranKreditKolektifAfterRefresh()
{
    // Reset on each call because the loop below only adds. The authorisation check reads total_,
    // so it has to match the rows listed.
    total_ = Amount();
    if (!MyQAngsuranKreditKolektif.open())
        ShowMsg(2, MyQAngsuranKreditKolektif.errorText());
    DBGrid1->setQuery(&MyQAngsuranKreditKolektif);
    // Looked up once by name; a negative index skips the loop and leaves the total at zero. Rows
    // of 150000 and 200000 give 350000.
    const int column = MyQAngsuranKreditKolektif.fieldIndex(QStringLiteral("total_pembayaran"));
    for (int r = 0; column >= 0 && r < MyQAngsuranKreditKolektif.rowCount(); ++r)
        total_ += Amount::fromText(MyQAngsuranKreditKolektif.value(r, column).toString());
    sLabelTotal->setText(QStringLiteral("Total Angsuran : ") + total_.toDisplay(2));
}

void Tfr_TransaksiAngsuranKreditKolektifWUG::bt_search_rek_coaClick()
{
    QString kode;
    QString nama;
    // A cancelled choice returns before either field is written, so the code and the name shown
    // stay a pair.
    if (!partner::PickPostingAccount(this, QStringLiteral("TAB"), kode, nama))
        return;
    no_rek_coa->setText(kode);
    nm_rek_coa->setText(nama.trimmed());
    setTag(1);
}

void Tfr_TransaksiAngsuranKreditKolektifWUG::no_rek_coaExit()
{
    if (IsBlank(no_rek_coa->text()))
        return;
    try {
        // An empty optional means the account cannot be used, while a failed lookup arrives as
        // DbError; the two get different messages.
        const std::optional<QString> name = partner::PostingAccountName(QStringLiteral("TAB"), no_rek_coa->text());
        if (!name) {
            ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada atau berada di Level General...!"));
            no_rek_coa->setFocus();
            return;
        }
        nm_rek_coa->setText(*name);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// This method books no payment before the chunk loop, so each return ahead of it leaves the batch
// unbooked.
void Tfr_TransaksiAngsuranKreditKolektifWUG::bt_saveClick()
{
    zdb::SqlQuery& q = MyQAngsuranKreditKolektif;
    if (q.rowCount() == 0) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong"));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Lanjutkan Proses Simpan data ?")) || !CheckRequiredFields())
        return;
    // The trimmed text is used both for the refusal check and for the batch, so the account
    // checked is the account posted to.
    const QString glAccount = no_rek_coa->text().trimmed();
    bool verified = false;
    Amount limit;
    try {
        // Refused up front, before any row: no configured account, one of
        // integration code "07" (each row would be skipped silently and the
        // batch still reported done), or a GL account the savings may not
        // post to.
        if (const QString refusal = partner::CollectionRefusal(instalmentAccount_, glAccount); !refusal.isEmpty()) {
            ShowMsg(2, refusal);
            return;
        }
        // Only the exact value OTOMATIS makes the batch verified; a missing setting leaves it
        // unverified.
        verified = GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_ANGSURAN"), QString()) == u"OTOMATIS";
        limit = Amount::fromText(GetSQLValue(
            QStringLiteral("SELECT pengeluaran_ob AS hasil FROM %1.`user` WHERE user_id=%2").arg(DbUser, QuotedStr(LoginUserId))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // Logged before the last question and the authorisation, so an attempt that ends at either has
    // its entry too.
    WriteUserLog(objectName(), true,
                 windowTitle() + u',' + LongDateId(tgl_transaksi->date()) + QStringLiteral(", Jml Rec : ") + QString::number(q.rowCount())
                     + QStringLiteral(", ") + sLabelTotal->text());
    bt_save->setEnabled(false);
    sPanel2->setEnabled(false);
    if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
        return;
    QString otorisasi;
    // The comparison is strict: with a limit of 5000000, a total of 5000000 passes and 5000001
    // asks. In BackDateMode any total asks. When nothing is asked, otorisasi stays empty and goes
    // into the batch that way.
    if (BackDateMode || total_ > limit) {
        partner::BatchAuthorisation request{total_, QStringLiteral("O"), cb_kodetransaksi->currentText() + QStringLiteral(" Kolektif Angsuran"),
                                            tgl_transaksi->date(), {}, QStringLiteral("Kolektif Angsuran")};
        const int nameColumn = q.fieldIndex(QStringLiteral("nama_nasabah"));
        for (int r = 0; r < q.rowCount(); ++r)
            request.names << q.value(r, nameColumn).toString();
        QString approverName;
        if (!partner::AskBatchAuthorisation(this, request, otorisasi, approverName))
            return;
    }

    sGauge1->setRange(0, q.rowCount());
    sGauge1->setValue(0);
    sGauge1->show();
    DBGrid1->setEnabled(false);
    zdb::SqlConnection* c = MainConnection();
    // Holds what all payments of the run share, read from the screen once before the loop, so
    // every chunk is booked with the same values.
    partner::WugBatch batch;
    batch.tgl_trans = tgl_transaksi->date();
    batch.instalments = cb_tipedata->currentIndex() == 0;
    batch.kind = cb_kodetransaksi->currentText();
    // Chosen by position, not by text: the first item gives T, any other O.
    batch.tob = cb_kodetransaksi->currentIndex() == 0 ? QStringLiteral("T") : QStringLiteral("O");
    batch.instalmentAccount = instalmentAccount_;
    batch.kode_perk_ob = glAccount;
    batch.kuitansi = no_kwitansi->text().trimmed();
    batch.verified = verified;
    batch.userid = LoginUserId;
    batch.kode_kantor = LoginKodeKantor;
    batch.otorisasi = otorisasi;
    batch.ip_add = GetLocalIP();
    int saved = 0;
    QStringList givenUp;
    QStringList unknown;
    // The day a chunk at a time: each chunk one transaction, its payments
    // checked together; a payment refused by the check is listed and the
    // rest of its chunk is booked.
    QVector<partner::WugPayment> chunk;
    for (int r = 0; r < q.rowCount(); ++r) {
        chunk << partner::WugPaymentAt(q, r);
        // Collects until the chunk is full or the last row is reached, so a short final chunk is
        // booked too. Were the size 100, 250 rows would be booked after r = 99, 199 and 249, as
        // chunks of 100, 100 and 50.
        if (chunk.size() < partner::kWugChunkSize && r + 1 < q.rowCount())
            continue;
        const partner::WugChunkOutcome done = partner::BookWugChunk(*c, objectName(), batch, chunk);
        saved += done.saved;
        givenUp << done.givenUp;
        unknown << done.unknown;
        // Without this the payments just handed over would be passed to BookWugChunk again with
        // the next chunk.
        chunk.clear();
        sGauge1->setValue(r + 1);
        // Lets the gauge repaint between chunks. It delivers user input as well, which the
        // disabled grid and button panel do not take.
        QApplication::processEvents();
    }
    sGauge1->hide();
    DBGrid1->setEnabled(true);
    // Both groups stay disabled and bt_save stays off after a run, so the same list cannot be
    // saved again by a second click; bt_clearClick turns them back on.
    grp_master->setEnabled(false);
    grp_alias->setEnabled(false);
    bt_cancel->setText(QStringLiteral("Keluar"));
    // Done once after the last chunk, not per payment, since all chunks share this one account.
    RecalcSavingsBalance(instalmentAccount_);
    ShowMsg(1, partner::BatchDoneText(QStringLiteral("Proses Penyimpanan Selesai..."), saved, givenUp, unknown));
    sPanel2->setEnabled(true);
    // Reads the same view again, relying on the date still held in the session since the last
    // cb_tipedataChange.
    MyQAngsuranKreditKolektifAfterRefresh();
}

// Makes the screen ready for another run. The GL account and the receipt number keep their text,
// and saving is enabled only after the list has been read again.
void Tfr_TransaksiAngsuranKreditKolektifWUG::bt_clearClick()
{
    grp_master->setEnabled(true);
    grp_alias->setEnabled(true);
    bt_cancel->setText(QStringLiteral("Batal"));
    setTag(0);
    cb_tipedataChange();
    bt_save->setEnabled(true);
}

