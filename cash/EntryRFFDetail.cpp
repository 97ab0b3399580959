/*
 * Edits one request line in a modal dialog: the chosen transaction kind decides whether the
 * account comes from a loan or savings record or from the office's own giro ledger code. Account
 * lookups fill the shown fields and the identity number that uploads later need. Attachments are
 * sent to the store as soon as Upload is pressed, long before the line is saved, so closing a new
 * line has to delete them again. Saving only checks the entries and the balance and accepts the
 * dialog; the finished line is then read from the widgets. All handlers share result_ (0
 * unchanged, 1 changed, 2 saved) and the inExit_ guard against nested lookups.
 */
#include "cash/EntryRFFDetail.h"

#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/DaftarTabungan.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "platform/db/SqlQuery.h"
#include "savings/SavingsWidgets.h"

#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

using cash::rules::RffAttachment;
using cash::rules::kRffAttachments;

namespace {

// These three tables run in parallel with kRffAttachments, fileField, webLabel and the other
// per-kind arrays: one index means one kind everywhere. Positions 0 (ktp) and 4 (buku_tab) are
// also written as plain numbers in fillFromLoan, upload and deleteUploads, so reordering here
// means changing those too.
const char* const kKindNames[] = {"ktp", "rk", "spt", "slip", "buku_tab"};
const char* const kLabelNames[] = {"WebLabel_ktp", "WebLabel_rk", "WebLabel_spt", "WebLabel_slip", "WebLabel_bt"};
const char* const kCaptions[] = {"KTP", "Rekening Koran", "SPT", "Slip Penarikan", "Buku Tabungan"};

// Binds the key as a parameter, so typed text never becomes part of the SQL. A failing query
// throws zdb::DbError, which the callers catch and show; an account that does not exist is no
// error but an empty result, which they test with isEmpty. The caller owns the query and must keep
// it alive while it reads fields.
std::unique_ptr<zdb::SqlQuery> lookup(const QString& sql, const QString& key)
{
    auto q = std::make_unique<zdb::SqlQuery>(MainConnection(), sql);
    q->bindValue(QStringLiteral(":key"), key);
    q->openOrThrow();
    return q;
}

}  // namespace

Tfr_EntryRFFDetail::Tfr_EntryRFFDetail(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryRFFDetail"));
    setWindowTitle(QStringLiteral("Entry RFF Detail"));

    grp_jenis_transaksi = new QGroupBox(QStringLiteral("Jenis Transaksi"), this);
    grp_jenis_transaksi->setObjectName(QStringLiteral("grp_jenis_transaksi"));
    cb_kode_transaksi = new QComboBox(grp_jenis_transaksi);
    cb_kode_transaksi->setObjectName(QStringLiteral("cb_kode_transaksi"));
    cb_kode_transfer = new QComboBox(grp_jenis_transaksi);
    cb_kode_transfer->setObjectName(QStringLiteral("cb_kode_transfer"));
    // Tag 1 marks a field as required, the same mark FormCreate puts on no_rek_tab.
    for (QComboBox* c : {cb_kode_transaksi, cb_kode_transfer})
        setTag(c, 1);
    auto* jenis = new QFormLayout(grp_jenis_transaksi);
    jenis->addRow(QStringLiteral("Kode Transaksi"), cb_kode_transaksi);
    jenis->addRow(QStringLiteral("Kode Transfer"), cb_kode_transfer);

    grp_data_rekening = new QGroupBox(QStringLiteral("Data Rekening"), this);
    grp_data_rekening->setObjectName(QStringLiteral("grp_data_rekening"));
    QWidget* g = grp_data_rekening;
    no_rekening = new QLineEdit(g);
    no_rekening->setObjectName(QStringLiteral("no_rekening"));
    bt_search_rek = savingsui::PickButton(g, "bt_search_rek");
    nm_produk = savingsui::ShownEdit(g, "nm_produk");
    nasabah_id = savingsui::ShownEdit(g, "nasabah_id");
    nm_nasabah = savingsui::ShownEdit(g, "nm_nasabah");
    alamat_nasabah = savingsui::ShownEdit(g, "alamat_nasabah");
    jml_pinjaman = savingsui::ShownEdit(g, "jml_pinjaman");
    jml_angsuran = savingsui::ShownEdit(g, "jml_angsuran");
    type_kredit = savingsui::ShownEdit(g, "type_kredit");
    tgl_realisasi = savingsui::ShownDate(g, "tgl_realisasi");
    tgl_jt_tempo = savingsui::ShownDate(g, "tgl_jt_tempo");
    jml_sisa_pinjaman = savingsui::ShownEdit(g, "jml_sisa_pinjaman");
    no_rek_tab = new QLineEdit(g);
    no_rek_tab->setObjectName(QStringLiteral("no_rek_tab"));
    bt_search_rek_tab = savingsui::PickButton(g, "bt_search_rek_tab");
    edsaldo_tab = savingsui::ShownEdit(g, "edsaldo_tab");
    auto* rek = new QFormLayout(g);
    rek->addRow(QStringLiteral("Nomor Rekening"), savingsui::Row(g, {{no_rekening, 2}, {bt_search_rek, 0}, {nm_produk, 3}}));
    rek->addRow(QStringLiteral("Nasabah ID"), savingsui::Row(g, {{nasabah_id, 1}, {nm_nasabah, 3}}));
    rek->addRow(QStringLiteral("Alamat"), alamat_nasabah);
    rek->addRow(QStringLiteral("Jumlah Pinjaman, Jk Waktu"),
                savingsui::Row(g, {{jml_pinjaman, 2}, {jml_angsuran, 1}, {type_kredit, 2}}));
    rek->addRow(QStringLiteral("Tanggal Realisasi, Jt. Tempo"), savingsui::Row(g, {{tgl_realisasi, 1}, {tgl_jt_tempo, 1}}));
    rek->addRow(QStringLiteral("Sisa Pinjaman"), jml_sisa_pinjaman);
    rek->addRow(QStringLiteral("No. Rek. TAB"), savingsui::Row(g, {{no_rek_tab, 2}, {bt_search_rek_tab, 0}}));
    rek->addRow(QStringLiteral("Saldo Tabungan"), edsaldo_tab);

    grp_data_transaksi = new QGroupBox(QStringLiteral("Data Transaksi"), this);
    grp_data_transaksi->setObjectName(QStringLiteral("grp_data_transaksi"));
    // From here g is the parent of the transaction group's controls; the layout and Row calls
    // below depend on it as well.
    g = grp_data_transaksi;
    kode_bank = new QLineEdit(g);
    kode_bank->setObjectName(QStringLiteral("kode_bank"));
    kode_bank->setToolTip(QStringLiteral("Kode Bank"));
    bt_kode_bank = savingsui::PickButton(g, "bt_kode_bank");
    nama_bank = savingsui::ShownEdit(g, "nama_bank");
    subject = new QLineEdit(g);
    subject->setObjectName(QStringLiteral("subject"));
    subject->setToolTip(QStringLiteral("Subject"));
    Ed_rek_trf = new QLineEdit(g);
    Ed_rek_trf->setObjectName(QStringLiteral("Ed_rek_trf"));
    Ed_rek_trf->setToolTip(QStringLiteral("Rek Tujuan Trsf"));
    jml_request = savingsui::AmountEdit(g, "jml_request", QStringLiteral("Jumlah"));
    chk_tutup_transaksi = new QCheckBox(QStringLiteral("Transaksi Penutupan"), g);
    chk_tutup_transaksi->setObjectName(QStringLiteral("chk_tutup_transaksi"));
    jml_selisih_penutupan = savingsui::AmountEdit(g, "jml_selisih_penutupan");
    jml_selisih_penutupan->setToolTip(QStringLiteral("Jumlah Selisih Pembulatan Penutupan Tabungan"));
    // The two closing amounts are not typed in. chk_tutup_transaksiClick calculates them, loadLine
    // restores them and line() reads them back from these disabled fields.
    jml_selisih_penutupan->setEnabled(false);
    jml_adm_penutupan = savingsui::AmountEdit(g, "jml_adm_penutupan");
    jml_adm_penutupan->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{kode_bank, subject, Ed_rek_trf, jml_request})
        setTag(w, 1);
    auto* trx = new QFormLayout(g);
    trx->addRow(QStringLiteral("Kode Bank"), savingsui::Row(g, {{kode_bank, 1}, {bt_kode_bank, 0}, {nama_bank, 3}}));
    trx->addRow(QStringLiteral("Nama Pemilik Rek"), subject);
    trx->addRow(QStringLiteral("Rek Tujuan Trsf"), Ed_rek_trf);
    trx->addRow(QStringLiteral("Jumlah"), jml_request);
    trx->addRow(QString(), savingsui::Row(g, {{chk_tutup_transaksi, 1}, {jml_selisih_penutupan, 1}}));
    trx->addRow(QStringLiteral("Jumlah Administrasi"), jml_adm_penutupan);

    grp_data_attachment = new QGroupBox(QStringLiteral("Attachment"), this);
    grp_data_attachment->setObjectName(QStringLiteral("grp_data_attachment"));
    auto* att = new QGridLayout(grp_data_attachment);
    // Builds one row per attachment kind; i is both the grid row and the index into all the
    // per-kind arrays.
    for (int i = 0; i < 5; ++i) {
        const QString kind = QString::fromLatin1(kKindNames[i]);
        webLabel[i] = new QLabel(QString::fromLatin1(kCaptions[i]), grp_data_attachment);
        webLabel[i]->setObjectName(QString::fromLatin1(kLabelNames[i]));
        // QLabel has no double click signal, so the dialog watches the label's events itself and
        // opens the file from eventFilter.
        webLabel[i]->installEventFilter(this);
        fileField[i] = new QLineEdit(grp_data_attachment);
        fileField[i]->setObjectName(QStringLiteral("file_") + kind);
        fileField[i]->setReadOnly(true);  // filled only through its file dialog
        fileField[i]->setMaxLength(255);
        fileField[i]->setToolTip(QStringLiteral("Untuk Membuka File Silahkan di Klik Label"));
        // The temporary string lives until the end of this statement, so the pointer passed here
        // is valid only during the call.
        fileBrowse[i] = savingsui::PickButton(grp_data_attachment, ("bt_file_" + kind.toStdString()).c_str());
        uploadButton[i] = ScreenButton(grp_data_attachment, ("bt_upload_" + kind.toStdString()).c_str(), QStringLiteral("Upload"));
        // Upload becomes available only through chooseFile, because without a chosen local file
        // there is nothing to send.
        uploadButton[i]->setEnabled(false);
        att->addWidget(webLabel[i], i, 0);
        att->addWidget(fileField[i], i, 1);
        att->addWidget(fileBrowse[i], i, 2);
        att->addWidget(uploadButton[i], i, 3);
        // The index is captured by value; a reference to the loop variable would dangle once the
        // constructor has finished.
        connect(fileBrowse[i], &QToolButton::clicked, this, [this, i] { chooseFile(i); });
        connect(uploadButton[i], &QPushButton::clicked, this, [this, i] { upload(i); });
    }

    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->setFormat(QStringLiteral("%p%"));
    sGauge1->hide();
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Cancel"));

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(grp_jenis_transaksi);
    left->addWidget(grp_data_rekening);
    auto* right = new QVBoxLayout;
    right->addWidget(grp_data_transaksi);
    right->addWidget(grp_data_attachment);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(sGauge1);
    layout->addLayout(ButtonRow({bt_save, bt_close}));

    // activated is emitted for the user's choice only, not for setCurrentIndex. That lets loadLine
    // select the stored kind without this handler emptying the fields.
    connect(cb_kode_transaksi, qOverload<int>(&QComboBox::activated), this, &Tfr_EntryRFFDetail::cb_kode_transaksiClick);
    connect(no_rekening, &QLineEdit::editingFinished, this, &Tfr_EntryRFFDetail::no_rekeningExit);
    connect(bt_search_rek, &QToolButton::clicked, this, &Tfr_EntryRFFDetail::bt_search_rekClick);
    connect(no_rek_tab, &QLineEdit::editingFinished, this, &Tfr_EntryRFFDetail::no_rek_tabExit);
    connect(bt_search_rek_tab, &QToolButton::clicked, this, &Tfr_EntryRFFDetail::bt_search_rek_tabClick);
    connect(bt_kode_bank, &QToolButton::clicked, this, &Tfr_EntryRFFDetail::bt_kode_bankClick);
    connect(kode_bank, &QLineEdit::editingFinished, this, &Tfr_EntryRFFDetail::kode_bankExit);
    connect(chk_tutup_transaksi, &QCheckBox::clicked, this, &Tfr_EntryRFFDetail::chk_tutup_transaksiClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryRFFDetail::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_EntryRFFDetail::bt_closeClick);
    // Comes last because FormCreate fills combo boxes and dates that the lines above have just
    // created.
    FormCreate();
}

// Fills the two code lists from the database and puts the dates on the system date. Both lists
// start with a blank entry at index 0, which loadLine also uses for a code it cannot find.
void Tfr_EntryRFFDetail::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_close)
        return;  // the base constructor's call, before the controls exist
    setTag(no_rek_tab, 1);  // required until kind "201" is chosen
    try {
        zdb::SqlQuery kinds(MainConnection(), QStringLiteral("SELECT kode_trans, deskripsi_trans FROM %1.rff_kode_trans ORDER BY kode_trans").arg(DbName));
        kinds.openOrThrow();
        // The blank entry carries empty data, so kode() returns an empty string until a kind is
        // chosen.
        cb_kode_transaksi->addItem(QString(), QString());
        for (kinds.first(); !kinds.eof(); kinds.next())
            cb_kode_transaksi->addItem(kinds.text(QStringLiteral("deskripsi_trans")).trimmed(),
                                       kinds.text(QStringLiteral("kode_trans")).trimmed());
        zdb::SqlQuery transfers(MainConnection(),
                                QStringLiteral("SELECT kode_trans, deskripsi_trans FROM %1.rff_kode_transfer ORDER BY kode_trans").arg(DbName));
        transfers.openOrThrow();
        cb_kode_transfer->addItem(QString(), QString());
        for (transfers.first(); !transfers.eof(); transfers.next())
            cb_kode_transfer->addItem(transfers.text(QStringLiteral("kode_trans")).trimmed() + QStringLiteral(" - ")
                                          + transfers.text(QStringLiteral("deskripsi_trans")).trimmed(),
                                      transfers.text(QStringLiteral("kode_trans")).trimmed());
    } catch (const zdb::DbError& e) {
        // A failed query is reported but does not close the dialog; the lists keep the entries
        // read up to then.
        ShowMsg(2, e.message());
    }
    tgl_realisasi->setDate(SystemDate);
    tgl_jt_tempo->setDate(SystemDate);
}

// Only ViewAttachments changes the controls, and the lock works one way: a later call with another
// mode changes mode_ but enables nothing again. The attachment group itself is left enabled, so a
// double click on a label can still open its file.
void Tfr_EntryRFFDetail::setMode(Mode mode)
{
    mode_ = mode;
    if (mode != ViewAttachments)
        return;
    grp_jenis_transaksi->setEnabled(false);
    grp_data_rekening->setEnabled(false);
    grp_data_transaksi->setEnabled(false);
    for (int i = 0; i < 5; ++i) {
        fileBrowse[i]->setEnabled(false);
        uploadButton[i]->setEnabled(false);
    }
    bt_save->setEnabled(false);
}

// Reads the code stored as item data, not the description on show. The comparisons with "200" and
// "201" all rely on this.
QString Tfr_EntryRFFDetail::kode() const { return cb_kode_transaksi->currentData().toString(); }

// Empties the customer's fields along with the loan's, but leaves no_rek_tab, edsaldo_tab and
// no_id_ alone. Callers handle those three themselves: a change of kind clears them, while
// fillFromSavings has just set them.
void Tfr_EntryRFFDetail::clearLoan()
{
    for (QLineEdit* e : {no_rekening, nm_produk, nasabah_id, nm_nasabah, alamat_nasabah, jml_pinjaman, jml_angsuran, type_kredit,
                         jml_sisa_pinjaman})
        e->clear();
    // A date edit cannot be left empty, so the system date stands for no loan, as it does after
    // FormCreate.
    tgl_realisasi->setDate(SystemDate);
    tgl_jt_tempo->setDate(SystemDate);
}

// Forgets the shown addresses, the files chosen but not yet sent, and the addresses taken over
// from the loan application. It works on the form only and deletes nothing from the store.
void Tfr_EntryRFFDetail::clearAttachments()
{
    for (int i = 0; i < 5; ++i) {
        setAddress(i, QString());
        localFile_[i].clear();
        uploadButton[i]->setEnabled(false);
    }
    takenKtp_.clear();
    takenBt_.clear();
}

// Keeps the address in two places on purpose. The field may later show a local path set by
// chooseFile, while the label's link property goes on holding the stored address, which upload and
// deleteUploads read.
void Tfr_EntryRFFDetail::setAddress(int index, const QString& address)
{
    fileField[index]->setText(address);
    webLabel[index]->setProperty("link", address);
}

// Switches the form between the two kinds it knows. With "200" the user enters a customer's
// account and attachments; with "201" the account fields are locked and filled from the login
// office's giro ledger code.
void Tfr_EntryRFFDetail::cb_kode_transaksiClick()
{
    const QString k = kode();
    // Any other code, the blank entry included, leaves the fields and their locks exactly as they
    // are.
    if (k != u"200" && k != u"201")
        return;
    const bool customer = k == u"200";
    grp_data_attachment->setEnabled(customer);
    clearLoan();
    no_rekening->setReadOnly(!customer);
    bt_search_rek->setEnabled(customer);
    no_rek_tab->clear();
    no_rek_tab->setReadOnly(!customer);
    bt_search_rek_tab->setEnabled(customer);
    // The savings account is required for "200" only. With "201" the field is empty and read-only,
    // so a required mark would make saving impossible.
    setTag(no_rek_tab, customer ? 1 : 0);
    savingsui::SetAmount(edsaldo_tab, Amount());
    // The identity number belongs to the account just cleared; if it stayed, a later upload would
    // use the former customer's folder.
    no_id_.clear();
    clearAttachments();
    if (customer)
        return;
    // For "201" no_rekening holds a ledger code and nm_produk the name of that ledger account, not
    // a loan number and a product.
    try {
        const QString giro = GetSQLValue(QStringLiteral("SELECT kode_perk_giro FROM %1.app_kode_kantor WHERE kode_kantor=%2")
                                             .arg(DbName, QuotedStr(LoginKodeKantor)))
                                 .trimmed();
        no_rekening->setText(giro);
        nm_produk->setText(GetSQLValue(QStringLiteral("SELECT nama_perk FROM %1.perkiraan WHERE kode_perk=%2").arg(DbName, QuotedStr(giro))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Always returns false, so a check can report and leave in one statement. The refused text stays
// in the field for correction, and the focus moves back only while the dialog is on screen.
bool Tfr_EntryRFFDetail::refuseAccount(QLineEdit* field, const QString& text)
{
    ShowMsg(2, text);
    if (isVisible())
        field->setFocus();
    return false;
}

// Returns the reason for refusal, or an empty string when the account can be used. The test for an
// empty result has to come first, since the verifikasi column can only be read from a row. Loans
// and savings accounts share these two checks.
QString Tfr_EntryRFFDetail::unusableAccount(const zdb::SqlQuery& q)
{
    if (q.isEmpty())
        return QStringLiteral("No Rekening tersebut tidak ada");
    if (q.text(QStringLiteral("verifikasi")).trimmed() != u"1")
        return QStringLiteral("Nomor Rekening tersebut belum di verifikasi...!");
    return QString();
}

// Loads a loan with its customer, product and linked savings account, and returns false when the
// loan is refused. Every refusal happens before the first field is written, so a refused number
// leaves the previous contents standing. Database errors pass through to the caller.
bool Tfr_EntryRFFDetail::fillFromLoan(const QString& account)
{
    // The LEFT JOINs keep the loan in the result even if its product, type, customer or savings
    // account has no row; IFNULL then supplies an empty text or a balance of 0.
    auto owned = lookup(
        QStringLiteral("SELECT k.no_rekening, k.verifikasi, k.debius, k.ayda, k.hapus_tagih, k.nasabah_id, k.jml_pinjaman, "
                       "k.jml_angsuran, k.type_kredit, k.tgl_realisasi, k.tgl_jatuh_tempo, k.pokok_saldo_akhir, k.norek_tabungan, "
                       "IFNULL(p.deskripsi_produk, '') AS nm_produk, IFNULL(t.deskripsi_type_kredit, '') AS nm_type, "
                       "IFNULL(n.nama_nasabah, '') AS nama_nasabah, IFNULL(n.alamat, '') AS alamat, IFNULL(n.no_id, '') AS no_id, "
                       "IFNULL(b.saldo_akhir, 0) AS saldo_tab "
                       "FROM %1.kredit k LEFT JOIN %1.kre_produk p ON p.kode_produk = k.kode_produk "
                       "LEFT JOIN %1.kre_kode_type t ON t.type_kredit = k.type_kredit "
                       "LEFT JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id "
                       "LEFT JOIN %1.tabung b ON b.no_rekening = k.norek_tabungan WHERE k.no_rekening = :key")
            .arg(DbName),
        account);
    zdb::SqlQuery& q = *owned;
    const auto refuse = [this](const QString& text) { return refuseAccount(no_rekening, text); };
    if (const QString missing = unusableAccount(q); !missing.isEmpty())
        return refuse(missing);
    // Each of the three flags must read exactly 0. They are tested in turn, so a loan with several
    // flags set gets the message of the first one only.
    if (q.text(QStringLiteral("debius")).trimmed() != u"0")
        return refuse(QStringLiteral("Nomor Rekening tersebut sudah di WO/Hapus Buku...!"));
    if (q.text(QStringLiteral("ayda")).trimmed() != u"0")
        return refuse(QStringLiteral("Nomor Rekening tersebut sudah di AYDA...!"));
    if (q.text(QStringLiteral("hapus_tagih")).trimmed() != u"0")
        return refuse(QStringLiteral("Nomor Rekening tersebut sudah di Hapus Tagih...!"));
    no_rekening->setText(q.text(QStringLiteral("no_rekening")));
    nm_produk->setText(q.text(QStringLiteral("nm_produk")));
    nasabah_id->setText(q.text(QStringLiteral("nasabah_id")));
    nm_nasabah->setText(q.text(QStringLiteral("nama_nasabah")));
    alamat_nasabah->setText(q.text(QStringLiteral("alamat")));
    jml_pinjaman->setText(q.amount(QStringLiteral("jml_pinjaman")).toDisplay(2));
    jml_angsuran->setText(q.text(QStringLiteral("jml_angsuran")));
    type_kredit->setText(q.text(QStringLiteral("type_kredit")) + QStringLiteral(" - ") + q.text(QStringLiteral("nm_type")));
    tgl_realisasi->setDate(q.date(QStringLiteral("tgl_realisasi")));
    tgl_jt_tempo->setDate(q.date(QStringLiteral("tgl_jatuh_tempo")));
    jml_sisa_pinjaman->setText(q.amount(QStringLiteral("pokok_saldo_akhir")).toDisplay(2));
    // The linked account and its balance come from the join above. Calling fillFromSavings here
    // instead would empty the loan fields again, except in view mode.
    no_rek_tab->setText(q.text(QStringLiteral("norek_tabungan")));
    savingsui::SetAmount(edsaldo_tab, q.amount(QStringLiteral("saldo_tab")));
    // Kept for upload, where the identity number becomes part of the attachment's address.
    no_id_ = q.text(QStringLiteral("no_id")).trimmed();
    // Looks for the ktp and savings book files that the loan application already holds. Their
    // addresses are remembered in takenKtp_ and takenBt_ so that upload and deleteUploads can
    // recognise these files and leave them on the store.
    auto ownedTaken = lookup(QStringLiteral("SELECT lampiran_ktp, lampiran_buku_tabungan FROM %1.view_rff_lampiran_lombe "
                                                "WHERE no_rekening_kre = :key")
                                     .arg(DbName),
                                 account);
    zdb::SqlQuery& taken = *ownedTaken;
    takenKtp_ = taken.isEmpty() ? QString() : taken.text(QStringLiteral("lampiran_ktp")).trimmed();
    takenBt_ = taken.isEmpty() ? QString() : taken.text(QStringLiteral("lampiran_buku_tabungan")).trimmed();
    // Only slots 0 and 4 can be taken over, and they are emptied when the application has no such
    // file; the other three keep their contents.
    setAddress(0, takenKtp_);
    setAddress(4, takenBt_);
    return true;
}

// Looks up a typed loan number. Kind "201" is left out because its number is a ledger code that
// has no row in the loan table.
void Tfr_EntryRFFDetail::no_rekeningExit()
{
    if (inExit_ || kode() != u"200" || no_rekening->text().trimmed().isEmpty())
        return;
    // editingFinished also fires when the field loses the focus, which a message box causes.
    // Without this flag a refusal shown during the lookup could start the same lookup again.
    inExit_ = true;
    try {
        fillFromLoan(no_rekening->text().trimmed());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Reached after an error too, because the exception is caught above. If the flag stayed set,
    // both account fields would stop looking anything up.
    inExit_ = false;
}

// Picks a loan from a list limited to verified loans with an open balance in the offices of the
// login branch. The chosen number then goes through the same checks as a typed one.
void Tfr_EntryRFFDetail::bt_search_rekClick()
{
    if (kode() != u"200")
        return;
    auto picker = std::make_unique<Tfr_DaftarKredit>(this);
    picker->MyQKredit.setMacro(QStringLiteral("WHERE2"),
                               QStringLiteral(" and verifikasi='1' and pokok_saldo_akhir>0 and kode_kantor IN (SELECT kode_kantor FROM ")
                                   + DbName + QStringLiteral(".app_kode_kantor WHERE kode_cabang=") + QuotedStr(LoginKodeCabang)
                                   + u')');
    // The list is opened before the window is shown, so a failing query ends in a message and not
    // in an empty picker.
    if (!picker->MyQKredit.open()) {
        ShowMsg(2, picker->MyQKredit.errorText());
        return;
    }
    // The tag carries the picker's answer: it starts at 0, and only 2 after the window closes
    // counts as a choice.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    // The number is copied out first because the row belongs to the picker's query, which goes
    // away with the reset on the next line.
    const QString account = picker->MyQKredit.text(QStringLiteral("no_rekening")).trimmed();
    picker.reset();
    inExit_ = true;
    try {
        fillFromLoan(account);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    inExit_ = false;
}

// Makes the savings account the basis of the line: customer, balance and identity number come from
// it. Outside view mode any loan and attachments entered before are dropped. Returns false if the
// account is refused, with the fields unchanged; database errors pass through to the caller.
bool Tfr_EntryRFFDetail::fillFromSavings(const QString& account, bool warnUnverifiedCustomer)
{
    auto owned = lookup(QStringLiteral("SELECT b.no_rekening, b.verifikasi, b.status, b.nasabah_id, b.saldo_akhir, "
                                            "IFNULL(n.nama_nasabah, '') AS nama_nasabah, IFNULL(n.alamat, '') AS alamat, "
                                            "IFNULL(n.no_id, '') AS no_id FROM %1.tabung b "
                                            "LEFT JOIN %1.nasabah n ON n.nasabah_id = b.nasabah_id WHERE b.no_rekening = :key")
                                 .arg(DbName),
                             account);
    zdb::SqlQuery& q = *owned;
    const auto refuse = [this](const QString& text) { return refuseAccount(no_rek_tab, text); };
    if (const QString missing = unusableAccount(q); !missing.isEmpty())
        return refuse(missing);
    const int status = q.integer(QStringLiteral("status"));
    // Status 2 or 3 blocks new use of the account, but viewing must still work for a line whose
    // account was closed later.
    if ((status == 2 || status == 3) && mode_ != ViewAttachments)
        return refuse(QStringLiteral("Nomor Rekening tersebut sudah tidak aktif/ditutup...!"));
    no_rek_tab->setText(q.text(QStringLiteral("no_rekening")));
    nasabah_id->setText(q.text(QStringLiteral("nasabah_id")));
    nm_nasabah->setText(q.text(QStringLiteral("nama_nasabah")));
    alamat_nasabah->setText(q.text(QStringLiteral("alamat")));
    savingsui::SetAmount(edsaldo_tab, q.amount(QStringLiteral("saldo_akhir")));
    no_id_ = q.text(QStringLiteral("no_id")).trimmed();
    if (mode_ != ViewAttachments) {
        // A line entered from the savings account stands without a loan.
        const QString id = nasabah_id->text();
        const QString name = nm_nasabah->text();
        const QString address = alamat_nasabah->text();
        // clearLoan also empties the three customer fields filled a moment ago, hence the copies
        // taken before it and put back after it.
        clearLoan();
        nasabah_id->setText(id);
        nm_nasabah->setText(name);
        alamat_nasabah->setText(address);
        // Attachments shown so far belong to the account entered before, and so do the addresses
        // taken over from its loan application.
        clearAttachments();
    }
    // This is a warning and not a refusal: the account is already filled in and the method still
    // returns true. The picker asks for this check, a typed number does not.
    if (warnUnverifiedCustomer
        && GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah_update WHERE nasabah_id=%2 AND verifikasi=0")
                           .arg(DbName, QuotedStr(nasabah_id->text())))
                   .toInt()
               > 0)
        ShowMsg(2, QStringLiteral("Nasabah ID tersebut belum di verifikasi...!"));
    return true;
}

// Looks up a typed savings account. The read-only test keeps the lookup away from kind "201",
// where the field is locked.
void Tfr_EntryRFFDetail::no_rek_tabExit()
{
    if (inExit_ || no_rek_tab->text().trimmed().isEmpty() || no_rek_tab->isReadOnly())
        return;
    inExit_ = true;
    try {
        fillFromSavings(no_rek_tab->text().trimmed(), false);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    inExit_ = false;
}

// Works like the loan picker: the number is copied before the picker is destroyed, and inExit_
// covers the messages that the lookup may show.
void Tfr_EntryRFFDetail::bt_search_rek_tabClick()
{
    auto picker = std::make_unique<Tfr_DaftarTabungan>(this);
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    const QString account = picker->MyQTabung.text(QStringLiteral("no_rekening")).trimmed();
    picker.reset();
    inExit_ = true;
    try {
        fillFromSavings(account, true);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    inExit_ = false;
}

// Uses the general master data picker for the bank list. The Pick variables outlive this call, so
// each one used is set before the window opens, and the one not needed is cleared so that no value
// from another screen remains.
void Tfr_EntryRFFDetail::bt_kode_bankClick()
{
    auto picker = std::make_unique<Tfr_TemplateMasterData>(this);
    PickTable = DbName + QStringLiteral(".rff_kode_bank");
    PickKeyField = QStringLiteral("sandi");
    PickNameField = QStringLiteral("nama_singkat");
    PickActiveField.clear();
    PickCaption = QStringLiteral("Bank");
    PickWhere = QStringLiteral(" AND selectable<>0");
    // The picker serves for choosing only here, so its add and edit buttons are hidden.
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    kode_bank->setText(picker->MyQMasterData.text(QStringLiteral("kode")).trimmed());
    nama_bank->setText(picker->MyQMasterData.text(QStringLiteral("nama")).trimmed());
    // setText does not emit editingFinished, so kode_bankExit does not run and the change has to
    // be marked here.
    result_ = 1;
}

// Checks a typed bank code and shows its name. The line counts as changed as soon as the field is
// left, even with an empty or unknown code, so closing afterwards asks for confirmation.
void Tfr_EntryRFFDetail::kode_bankExit()
{
    result_ = 1;
    const QString code = kode_bank->text().trimmed();
    if (code.isEmpty())
        return;
    try {
        // The reference table is read from the DbApolo database, or from the main one when no such
        // name is set.
        auto owned = lookup(QStringLiteral("SELECT nama_ljk FROM %1.apolo_ref_sandi_bank WHERE selectable=1 AND sandi=:key")
                                     .arg(DbApolo.isEmpty() ? DbName : DbApolo),
                                 code);
        zdb::SqlQuery& q = *owned;
        if (q.isEmpty()) {
            ShowMsg(2, kode_bank->toolTip() + QStringLiteral(" tersebut tidak ada"));
            if (isVisible() && kode_bank->isEnabled())
                kode_bank->setFocus();
            return;
        }
        nama_bank->setText(q.text(QStringLiteral("nama_ljk")).trimmed());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Ticking the box turns the line into a closing withdrawal whose amounts are calculated from the
// balance on show, the rounding unit and the product's closing fee. Unticking sets all three
// amounts to zero, the requested one too, since it was the result of that calculation.
void Tfr_EntryRFFDetail::chk_tutup_transaksiClick()
{
    jml_adm_penutupan->setEnabled(false);
    if (!chk_tutup_transaksi->isChecked()) {
        savingsui::SetAmount(jml_request, Amount());
        savingsui::SetAmount(jml_adm_penutupan, Amount());
        savingsui::SetAmount(jml_selisih_penutupan, Amount());
        return;
    }
    try {
        const Amount fee = Amount::fromText(GetSQLValue(QStringLiteral("SELECT p.adm_penutupan FROM %1.tabung b JOIN %1.tab_produk p "
                                                                       "ON p.kode_produk = b.kode_produk WHERE b.no_rekening=%2")
                                                            .arg(DbName, QuotedStr(no_rek_tab->text().trimmed()))));
        // The rounding unit is a parameter, with 100 as the default.
        const qint64 unit = GetParam(QStringLiteral("TAB_PEMBULATAN_PERHITUNGAN"), QStringLiteral("100")).toLongLong();
        const cash::rules::ClosingWithdrawal w = cash::rules::closingWithdrawal(savingsui::AmountOf(edsaldo_tab), unit, fee);
        // The fields are written only after the fee, the unit and the result are all known, so a
        // failed query leaves the earlier amounts in place.
        savingsui::SetAmount(jml_adm_penutupan, fee);
        savingsui::SetAmount(jml_request, w.jumlah);
        savingsui::SetAmount(jml_selisih_penutupan, w.selisih);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Builds the line from what the widgets hold now. The two ids are those that loadLine remembered,
// so an edited line keeps its identity.
cash::RffLine Tfr_EntryRFFDetail::line() const
{
    cash::RffLine l;
    l.id = lineId_;
    l.rff_id = rffId_;
    l.kode_trans = kode();
    l.deskripsi_trans = cb_kode_transaksi->currentText();
    l.no_rekening = no_rekening->text().trimmed();
    l.norek_tabungan = no_rek_tab->text().trimmed();
    l.rek_transfer = Ed_rek_trf->text().trimmed();
    l.kode_bank = kode_bank->text().trimmed();
    l.nama_bank = nama_bank->text().trimmed();
    l.subject = subject->text().trimmed();
    l.jumlah = savingsui::AmountOf(jml_request);
    l.kode_transfer = cb_kode_transfer->currentData().toString();
    // The same index pairs the field with its kind, so the order of kRffAttachments decides which
    // file column each text goes to.
    for (int i = 0; i < 5; ++i)
        l.setFile(kRffAttachments[i], fileField[i]->text());
    l.flag_penutupan_tab = chk_tutup_transaksi->isChecked() ? 1 : 0;
    l.jml_adm_penutupan = savingsui::AmountOf(jml_adm_penutupan);
    l.jml_selisih_penutupan = savingsui::AmountOf(jml_selisih_penutupan);
    return l;
}

// Shows a stored line. The order matters: the lookups fill in current data first, then the line's
// own values overwrite whatever they touched, such as the savings account and the attachment
// addresses.
void Tfr_EntryRFFDetail::loadLine(const cash::RffLine& l)
{
    lineId_ = l.id;
    rffId_ = l.rff_id;
    // Keeps the two account exit handlers quiet while messages from the lookups may move the
    // focus.
    inExit_ = true;
    // findData returns -1 for a code that is not in the list; max turns that into 0, the blank
    // entry.
    cb_kode_transaksi->setCurrentIndex(std::max(0, cb_kode_transaksi->findData(l.kode_trans)));
    try {
        // Set before the lookup so that the stored number shows even if the loan is now refused,
        // and for "201", where no loan is looked up.
        no_rekening->setText(l.no_rekening);
        if (l.kode_trans == u"200" && !l.no_rekening.trimmed().isEmpty())
            fillFromLoan(l.no_rekening.trimmed());
        if (!l.norek_tabungan.trimmed().isEmpty()) {
            // A plain query is used because fillFromSavings could refuse the account and, outside
            // view mode, would empty the loan fields just loaded. An account without a row still
            // shows its number.
            auto owned = lookup(QStringLiteral("SELECT b.saldo_akhir, b.nasabah_id, IFNULL(n.nama_nasabah, '') AS nama_nasabah, "
                                                    "IFNULL(n.alamat, '') AS alamat, IFNULL(n.no_id, '') AS no_id FROM %1.tabung b "
                                                    "LEFT JOIN %1.nasabah n ON n.nasabah_id = b.nasabah_id WHERE b.no_rekening = :key")
                                         .arg(DbName),
                                     l.norek_tabungan.trimmed());
            zdb::SqlQuery& q = *owned;
            no_rek_tab->setText(l.norek_tabungan.trimmed());
            if (!q.isEmpty()) {
                savingsui::SetAmount(edsaldo_tab, q.amount(QStringLiteral("saldo_akhir")));
                nasabah_id->setText(q.text(QStringLiteral("nasabah_id")));
                nm_nasabah->setText(q.text(QStringLiteral("nama_nasabah")));
                alamat_nasabah->setText(q.text(QStringLiteral("alamat")));
                no_id_ = q.text(QStringLiteral("no_id")).trimmed();
            }
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    inExit_ = false;
    Ed_rek_trf->setText(l.rek_transfer);
    kode_bank->setText(l.kode_bank);
    nama_bank->setText(l.nama_bank);
    subject->setText(l.subject);
    savingsui::SetAmount(jml_request, l.jumlah);
    cb_kode_transfer->setCurrentIndex(std::max(0, cb_kode_transfer->findData(l.kode_transfer)));
    // Replaces the addresses that fillFromLoan put into slots 0 and 4. takenKtp_ and takenBt_ keep
    // theirs, so a stored address that equals one of them is still recognised as taken over.
    for (int i = 0; i < 5; ++i)
        setAddress(i, l.file(kRffAttachments[i]));
    // The handler listens to clicked, which setChecked does not emit, so the stored closing
    // amounts below are shown without a new calculation.
    chk_tutup_transaksi->setChecked(l.flag_penutupan_tab == 1);
    savingsui::SetAmount(jml_adm_penutupan, l.jml_adm_penutupan);
    savingsui::SetAmount(jml_selisih_penutupan, l.jml_selisih_penutupan);
    // Loading is not a change: closing right after it must not ask for confirmation.
    result_ = 0;
}

// Checks the line and accepts the dialog without writing to the database. The checks run from
// cheap to costly: required fields, an amount above zero, then the balance query.
void Tfr_EntryRFFDetail::bt_saveClick()
{
    if (!CheckRequiredFields())
        return;
    if (savingsui::AmountOf(jml_request) <= Amount()) {
        ShowMsg(2, QStringLiteral("Jumlah ada yang masih 0 !"));
        return;
    }
    const QString norek = no_rek_tab->text().trimmed();
    // A line without a savings account, as with kind "201", has no balance to compare with.
    if (!norek.isEmpty()) {
        try {
            // The balance figures are read afresh and not taken from edsaldo_tab, which may be out
            // of date by now. The amounts on the form are added to them because they are not
            // stored yet.
            cash::rules::RffBalanceFigures f = cash::ReadRffBalanceFigures(norek, SystemDate, lineId_);
            f.jumlah = savingsui::AmountOf(jml_request);
            f.penutupan = chk_tutup_transaksi->isChecked();
            f.adm_penutupan = savingsui::AmountOf(jml_adm_penutupan);
            f.selisih_penutupan = savingsui::AmountOf(jml_selisih_penutupan);
            if (!cash::rules::balanceSuffices(f)) {
                ShowMsg(2, cash::rules::balanceWarning(f));
                return;
            }
        } catch (const zdb::DbError& e) {
            // If the balance cannot be read, the line is not accepted.
            ShowMsg(2, e.message());
            return;
        }
    }
    result_ = 2;
    accept();
}

// Only notes the chosen file; nothing is sent yet. The label's link property keeps the stored
// address, so upload can still tell which file is being replaced. Cancelling the file dialog keeps
// the earlier choice.
void Tfr_EntryRFFDetail::chooseFile(int index)
{
    if (mode_ == ViewAttachments)
        return;
    const QString file = AskOpenFileName(this, QStringLiteral("Pilih File ") + QString::fromLatin1(kCaptions[index]), QString(),
                                         QStringLiteral("Semua File (*.*)"));
    if (file.isEmpty())
        return;
    localFile_[index] = file;
    fileField[index]->setText(file);
    uploadButton[index]->setEnabled(true);
}

// Sends the chosen file to the store by HTTP or FTP, depending on a switch for the login office.
// The new address is taken over only after success, and only then is a replaced file deleted, so a
// failed upload leaves the stored file and the form's address as they were.
void Tfr_EntryRFFDetail::upload(int index)
{
    const RffAttachment kind = kRffAttachments[index];
    // The ktp field has to be filled before any other kind can be uploaded.
    if (kind != RffAttachment::Ktp && fileField[0]->text().trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("File Ktp Tidak Boleh Kosong"));
        return;
    }
    // Empty after a successful upload or a freshly loaded line, when there is no local file to
    // send.
    const QString local = localFile_[index];
    if (local.isEmpty())
        return;
    // The identity number and the account become a folder and a file name
    // on the store: nothing that could point elsewhere.
    for (const auto& [what, part] : {std::pair{QStringLiteral("No. Identitas Nasabah"), no_id_},
                                     std::pair{QStringLiteral("No. Rek. TAB"), no_rek_tab->text().trimmed()}})
        if (const auto refusal = cash::rules::refusePathPart(what, part)) {
            ShowMsg(2, *refusal);
            return;
        }
    // Blocks a second click while the transfer runs. Both failure returns below enable the button
    // again; after success it stays off until another file is chosen.
    uploadButton[index]->setEnabled(false);
    const QString norek = no_rek_tab->text().trimmed();
    const QString name = cash::rules::attachmentFileName(norek, kind, local);
    const QString address = cash::rules::attachmentAddress(store_.store, no_id_, name);
    // Has to be read before setAddress overwrites the link property with the new address.
    const QString earlier = webLabel[index]->property("link").toString();
    // The switch is read as it stands; this dialog never sets it.
    QString useApi;
    try {
        // The switch has its own row for each office: with login office "001" the id is
        // AKTIF_RFF_API_001.
        useApi = GetSQLValue(QStringLiteral("SELECT `value` FROM %1.parameter WHERE id=%2")
                                 .arg(DbName, QuotedStr(QStringLiteral("AKTIF_RFF_API_") + LoginKodeKantor)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        uploadButton[index]->setEnabled(true);
        return;
    }
    // A missing or blank switch counts as "YA" and leads to the HTTP upload; any other value than
    // "YA" leads to FTP.
    if (useApi.trimmed().isEmpty())
        useApi = QStringLiteral("YA");
    bool stored = false;
    if (useApi.trimmed() == u"YA") {
        const QString url = GetParam(QStringLiteral("SERVER_RFF_API"), QStringLiteral("http://localhost/API_RUDEVED3/upload-file"));
        const znet::PostAnswer answer = cash::rffTransfer().upload(
            url,
            {QStringLiteral("ktp_debitur=") + no_id_, QStringLiteral("rename_file=") + cash::rules::attachmentUploadName(norek, kind)},
            {znet::FormFile{QStringLiteral("filename"), local, QStringLiteral("application/x-www-form-urlencoded")}});
        // Whether the file is stored is decided from the server's reply and not from the
        // connection alone. The reader gets 200 for a completed request and 0 for a failed one.
        const cash::rules::UploadReply reply = cash::rules::readUploadReply(answer.ok ? 200 : 0, answer.body);
        stored = reply.stored;
        if (stored) {
            ShowMsg(1, QStringLiteral("Status : ") + reply.message);
        } else {
            // When the request failed and the reply text is just a line starting with "HTTP", the
            // transport's own error is shown as the more useful one. In all other cases the
            // reply's message is used.
            const QString why = answer.ok || !reply.message.startsWith(QStringLiteral("HTTP")) ? reply.message : answer.error;
            ShowMsg(2, QString::fromLatin1(kCaptions[index]) + QStringLiteral(": ") + why + QStringLiteral(" Gagal diupload...!\r\n")
                           + QStringLiteral("Silahkan dicoba kembali...!"));
        }
    } else {
        const QString path = cash::rules::attachmentFtpPath(store_.store, address);
        // A maximum of 0 with a minimum of 0 makes the bar show a busy state until the transfer
        // reports a total.
        sGauge1->setMaximum(0);
        sGauge1->show();
        const QString error = cash::rffTransfer().ftpUpload(store_, path, local, [this](qint64 sent, qint64 total) {
            // Without a known total the bar stays busy. With total 2000 and sent 500 the range
            // becomes 0 to 2000 and the bar shows 25%; min keeps the value inside the range.
            if (total > 0) {
                sGauge1->setMaximum(int(total));
                sGauge1->setValue(int(std::min(sent, total)));
                // The transfer runs inside this call, so control does not return to the event
                // loop; repaint draws the progress at once, where update would wait.
                repaint();
            }
        });
        sGauge1->setMaximum(0);
        sGauge1->hide();
        // ftpUpload returns an error text, and an empty one means success.
        stored = error.isEmpty();
        if (!stored)
            ShowMsg(2, QStringLiteral("File ") + path + QStringLiteral(" Gagal diupload...!\r\n") + error);
    }
    // The local file and the old address are still in place here, so the user can simply press
    // Upload again.
    if (!stored) {
        uploadButton[index]->setEnabled(true);
        return;
    }
    setAddress(index, address);
    // The file is stored, so another upload needs a new choice. The flag set next lets
    // deleteUploads remove the file if a new line is abandoned.
    localFile_[index].clear();
    uploadedHere_[index] = true;
    // A file of the same kind stored before under another name (another
    // extension) goes only now that the new one is stored; a file taken over
    // from the loan application is never touched.
    const bool taken = (index == 0 && earlier == takenKtp_) || (index == 4 && earlier == takenBt_);
    // An upload under the same name has already replaced the old file, and deleting that address
    // would remove the new one. The result of the delete is not checked, since the new file is
    // stored either way.
    if (!earlier.isEmpty() && earlier != address && !taken && cash::rules::openableAddress(store_.store, earlier))
        cash::rffTransfer().ftpDelete(store_, cash::rules::attachmentFtpPath(store_.store, earlier));
}

// Opens what the field shows: the stored file, or a chosen file before it is uploaded. Text that
// is neither is ignored without a message.
void Tfr_EntryRFFDetail::openAttachment(int index)
{
    const QString text = fileField[index]->text().trimmed();
    if (text.isEmpty())
        return;
    // Only the store's own web addresses, or the file just chosen here: a
    // stored text must not start a program or open a path of its choosing.
    if (cash::rules::openableAddress(store_.store, text))
        cash::rffTransfer().open(QUrl(text));
    else if (!localFile_[index].isEmpty() && text == localFile_[index] && QFileInfo::exists(text))
        cash::rffTransfer().open(QUrl::fromLocalFile(text));
}

// Turns a double click on an attachment label into opening its file. Returning true ends the
// handling of that event; everything else goes on to the base form.
bool Tfr_EntryRFFDetail::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        for (int i = 0; i < 5; ++i)
            if (watched == webLabel[i]) {
                openAttachment(i);
                return true;
            }
    return Tfr_template::eventFilter(watched, event);
}

// Removes the files this dialog uploaded for a line that will not be kept. It goes by the label's
// link and not by the field, which may show a local path chosen after the upload.
void Tfr_EntryRFFDetail::deleteUploads()
{
    for (int i = 0; i < 5; ++i) {
        const QString address = webLabel[i]->property("link").toString().trimmed();
        if (!uploadedHere_[i] || address.isEmpty())
            continue;
        // Files of the loan application are not this line's to delete, even if the slot is marked
        // as uploaded here.
        if ((i == 0 && address == takenKtp_) || (i == 4 && address == takenBt_))
            continue;
        // ftpDelete returns an error text, so a text that is not empty means failure.
        if (!cash::rffTransfer().ftpDelete(store_, cash::rules::attachmentFtpPath(store_.store, address)).isEmpty())
            return;  // the first failure ends the clean-up
    }
}

// Cancels the dialog. A refused confirmation returns before the clean-up, so the uploaded files
// survive if the user goes on editing.
void Tfr_EntryRFFDetail::bt_closeClick()
{
    if (result_ == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    // Only a new line is cleaned up; in the other modes uploaded files stay on the store.
    if (mode_ == Add)
        deleteUploads();
    // Calls the base version directly, because this class's own reject would ask the same question
    // a second time.
    Tfr_template::reject();
}

void Tfr_EntryRFFDetail::reject()
{
    // Esc closes without the clean-up, as the base form does.
    if (result_ == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::reject();
}
