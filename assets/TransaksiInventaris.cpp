/*
 * Drives the entry window for one fixed-asset transaction, from picking the code and the asset to
 * booking it and printing its validation. An accepted asset number goes through loadAsset, which
 * fills the shown balances, enables Save and lets cb_kode_transaksiClick fit the amount, panels
 * and description to the chosen code. bt_saveClick gathers database facts for
 * rules::CheckTransaction, asks for an approver above the user's limit, and hands one script to
 * save_. saved() then turns the outcome into button states, and keeps the row id that
 * bt_validasiClick prints from. The form's tag carries "edited" (1) or "nothing to lose" (0)
 * between these handlers.
 */
#include "assets/TransaksiInventaris.h"

#include "assets/DaftarInventaris.h"
#include "assets/rules/AssetTransactionRules.h"
#include "core/AssetBalances.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/OfficeField.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "ledger/JournalValidation.h"
#include "platform/db/SqlQuery.h"
#include "platform/report/ReportEngine.h"
#include "savings/SavingsWidgets.h"
#include "security/Otorisasi.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

namespace rules = assets::rules;
using savingsui::AmountEdit;
using savingsui::AmountOf;
using savingsui::SetAmount;
using savingsui::ShownEdit;

namespace {

const QString kForm = QStringLiteral("fr_TransaksiInventaris");

// Runs a one-value query on a private copy of the text, with every $DB token replaced by the
// database name: with DbName "bank", "$DB.perkiraan" is sent as "bank.perkiraan". Callers fill %1
// first, so the token has to stay clear of Qt's own placeholders.
QString sql(const QString& text) { return GetSQLValue(QString(text).replace(QStringLiteral("$DB"), DbName)); }

// Reads the account's g_or_d mark, trimmed on both sides so that padding in the key or the column
// does not upset the comparison in the rules. Callers skip it for an empty account.
QString level(const QString& kode_perk)
{
    return sql(QStringLiteral("SELECT TRIM(g_or_d) FROM $DB.perkiraan WHERE kode_perk = %1").arg(QuotedStr(kode_perk.trimmed())));
}

// A date that is displayed but never typed: the widget is disabled here, so its value changes only
// through setDate in FormCreate or loadAsset.
QDateEdit* shownDate(QWidget* parent, const char* name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setEnabled(false);
    return d;
}

}  // namespace

// Builds the controls, wires them, and only then calls FormCreate, which needs every widget in
// place. The widgets have Qt parents, so the window deletes them and the destructor does not have
// to.
Tfr_TransaksiInventaris::Tfr_TransaksiInventaris(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Transaksi Inventaris"));

    gb_jenis = new QGroupBox(QStringLiteral("Jenis Transaksi"), this);
    gb_jenis->setObjectName(QStringLiteral("gb_jenis"));
    cb_kode_transaksi = new QComboBox(gb_jenis);
    cb_kode_transaksi->setObjectName(QStringLiteral("cb_kode_transaksi"));
    kode_kantor = new QLineEdit(gb_jenis);
    kode_kantor->setObjectName(QStringLiteral("kode_kantor"));
    kode_kantor->setToolTip(QStringLiteral("Kode Kantor"));
    kode_kantor->setMaxLength(5);
    nm_kantor = ShownEdit(gb_jenis, "nm_kantor");
    bt_kode_kantor = savingsui::PickButton(gb_jenis, "bt_kode_kantor");
    auto* jenisForm = new QFormLayout(gb_jenis);
    jenisForm->addRow(QStringLiteral("Kode Transaksi"), cb_kode_transaksi);
    jenisForm->addRow(QStringLiteral("Pilih Kantor"),
                      savingsui::Row(gb_jenis, {{kode_kantor, 1}, {bt_kode_kantor, 0}, {nm_kantor, 3}}));

    gb_inventaris = new QGroupBox(QStringLiteral("Data Inventaris"), this);
    gb_inventaris->setObjectName(QStringLiteral("gb_inventaris"));
    no_inventaris = new QLineEdit(gb_inventaris);
    no_inventaris->setObjectName(QStringLiteral("no_inventaris"));
    no_inventaris->setToolTip(QStringLiteral("Nomor Inventaris"));
    no_inventaris->setMaxLength(20);
    setTag(no_inventaris, 1);
    bt_search_inventaris_id = savingsui::PickButton(gb_inventaris, "bt_search_inventaris_id");
    nm_inventaris = ShownEdit(gb_inventaris, "nm_inventaris");
    nama_group1 = ShownEdit(gb_inventaris, "nama_group1");
    nama_group2 = ShownEdit(gb_inventaris, "nama_group2");
    // These two captions stay empty here because their wording comes from parameters that
    // FormCreate reads.
    lbl_group1 = new QLabel(gb_inventaris);
    lbl_group2 = new QLabel(gb_inventaris);
    tgl_register = shownDate(gb_inventaris, "tgl_register");
    tgl_jt_tempo = shownDate(gb_inventaris, "tgl_jt_tempo");
    jml_akum_penyusutan = AmountEdit(gb_inventaris, "jml_akum_penyusutan");
    // Accumulated depreciation and book value come from the asset's row, so they are shown in
    // amount fields but cannot be typed over.
    jml_akum_penyusutan->setReadOnly(true);
    jml_saldo_akhir = AmountEdit(gb_inventaris, "jml_saldo_akhir");
    jml_saldo_akhir->setReadOnly(true);
    auto* assetGrid = new QGridLayout(gb_inventaris);
    // Row counter of a four-column grid. The widget in column 3 is added with r++, which closes
    // the row: tgl_register lands in row 0 and the next label starts row 1. A new field must keep
    // the r++ on the last widget of its row.
    int r = 0;
    assetGrid->addWidget(new QLabel(QStringLiteral("Nomor Inventaris"), gb_inventaris), r, 0);
    assetGrid->addWidget(savingsui::Row(gb_inventaris, {{no_inventaris, 1}, {bt_search_inventaris_id, 0}}), r, 1);
    assetGrid->addWidget(new QLabel(QStringLiteral("Tanggal Register"), gb_inventaris), r, 2);
    assetGrid->addWidget(tgl_register, r++, 3);
    assetGrid->addWidget(new QLabel(QStringLiteral("Nama Inventaris"), gb_inventaris), r, 0);
    assetGrid->addWidget(nm_inventaris, r, 1);
    assetGrid->addWidget(new QLabel(QStringLiteral("Tanggal Habis Buku"), gb_inventaris), r, 2);
    assetGrid->addWidget(tgl_jt_tempo, r++, 3);
    assetGrid->addWidget(lbl_group1, r, 0);
    assetGrid->addWidget(nama_group1, r, 1);
    assetGrid->addWidget(new QLabel(QStringLiteral("Akm Penyusutan"), gb_inventaris), r, 2);
    assetGrid->addWidget(jml_akum_penyusutan, r++, 3);
    assetGrid->addWidget(lbl_group2, r, 0);
    assetGrid->addWidget(nama_group2, r, 1);
    assetGrid->addWidget(new QLabel(QStringLiteral("Saldo Nilai Buku"), gb_inventaris), r, 2);
    assetGrid->addWidget(jml_saldo_akhir, r++, 3);

    gb_transaksi = new QGroupBox(QStringLiteral("Data Transaksi"), this);
    gb_transaksi->setObjectName(QStringLiteral("gb_transaksi"));
    // The booking date is not the user's choice: FormCreate sets it to SystemDate and the field is
    // disabled, yet bt_saveClick reads tgl_trans from this widget.
    tgl_transaksi = shownDate(gb_transaksi, "tgl_transaksi");
    no_kwitansi = new QLineEdit(gb_transaksi);
    no_kwitansi->setObjectName(QStringLiteral("no_kwitansi"));
    no_kwitansi->setMaxLength(20);
    jumlah = AmountEdit(gb_transaksi, "jumlah", QStringLiteral("Jumlah Transaksi"));
    keterangan = new QPlainTextEdit(gb_transaksi);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setMaximumHeight(60);
    jml_saldo_transaksi = AmountEdit(gb_transaksi, "jml_saldo_transaksi");
    jml_saldo_transaksi->setReadOnly(true);
    auto* trForm = new QFormLayout(gb_transaksi);
    trForm->addRow(QStringLiteral("Tanggal Transaksi"), tgl_transaksi);
    trForm->addRow(QStringLiteral("No. Kwitansi"), no_kwitansi);
    trForm->addRow(QStringLiteral("Jumlah"), jumlah);
    trForm->addRow(QStringLiteral("Keterangan"), keterangan);
    trForm->addRow(QStringLiteral("Nilai Buku Setelah Transaksi"), jml_saldo_transaksi);

    // This panel and the transfer panel below start hidden. cb_kode_transaksiClick shows each one
    // according to the flags of the chosen transaction code.
    pn_COA = new QGroupBox(QStringLiteral("Kode Perkiraan (COA)"), this);
    pn_COA->setObjectName(QStringLiteral("pn_COA"));
    no_rek_coa = new QLineEdit(pn_COA);
    no_rek_coa->setObjectName(QStringLiteral("no_rek_coa"));
    no_rek_coa->setMaxLength(20);
    nm_rek_coa = ShownEdit(pn_COA, "nm_rek_coa");
    bt_search_rek_coa = savingsui::PickButton(pn_COA, "bt_search_rek_coa");
    auto* coaForm = new QFormLayout(pn_COA);
    coaForm->addRow(QStringLiteral("No Rekening"), savingsui::Row(pn_COA, {{no_rek_coa, 1}, {bt_search_rek_coa, 0}, {nm_rek_coa, 3}}));

    pn_pindahbuku = new QGroupBox(QStringLiteral("Pemindahbukuan"), this);
    pn_pindahbuku->setObjectName(QStringLiteral("pn_pindahbuku"));
    labelCostCenter = new QLabel(QStringLiteral("Cost Center Tujuan"), pn_pindahbuku);
    labelCostCenter->setObjectName(QStringLiteral("labelCostCenter"));
    cb_cost_center = new QComboBox(pn_pindahbuku);
    cb_cost_center->setObjectName(QStringLiteral("cb_cost_center"));
    auto* pbForm = new QFormLayout(pn_pindahbuku);
    pbForm->addRow(labelCostCenter, cb_cost_center);

    bt_reset = new QPushButton(QStringLiteral("Reset Form"), this);
    bt_reset->setObjectName(QStringLiteral("bt_reset"));
    bt_validasi = new QPushButton(QStringLiteral("Validasi"), this);
    bt_validasi->setObjectName(QStringLiteral("bt_validasi"));
    bt_save = new QPushButton(QStringLiteral("Simpan"), this);
    bt_save->setObjectName(QStringLiteral("bt_save"));
    bt_cancel = new QPushButton(QStringLiteral("Keluar"), this);
    bt_cancel->setObjectName(QStringLiteral("bt_cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_reset);
    buttons->addStretch(1);
    buttons->addWidget(bt_validasi);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gb_jenis);
    layout->addWidget(gb_inventaris);
    layout->addWidget(gb_transaksi);
    layout->addWidget(pn_COA);
    layout->addWidget(pn_pindahbuku);
    layout->addLayout(buttons);

    // QComboBox::activated fires on a user's choice only, not on setCurrentIndex. FormCreate can
    // therefore preset a code without running the handler; FormActivate calls it explicitly.
    connect(cb_kode_transaksi, &QComboBox::activated, this, &Tfr_TransaksiInventaris::cb_kode_transaksiClick);
    OnExit(kode_kantor, [this] { kode_kantorExit(); });
    connect(bt_kode_kantor, &QToolButton::clicked, this, &Tfr_TransaksiInventaris::bt_kode_kantorClick);
    OnExit(no_inventaris, [this] { no_inventarisExit(); });
    connect(bt_search_inventaris_id, &QToolButton::clicked, this, &Tfr_TransaksiInventaris::bt_search_inventaris_idClick);
    // textChanged also fires when the program sets the amount, so the book value after the
    // transaction follows both typing and the presets made by cb_kode_transaksiClick.
    connect(jumlah, &QLineEdit::textChanged, this, &Tfr_TransaksiInventaris::jumlahChange);
    OnExit(no_rek_coa, [this] { no_rek_coaExit(); });
    // Remembers that the user picked an office, as opposed to the entry that is preselected after
    // filling the list. bt_saveClick needs the difference for code 304.
    connect(cb_cost_center, &QComboBox::activated, this, [this] { costCenterChosen_ = true; });
    connect(bt_search_rek_coa, &QToolButton::clicked, this, &Tfr_TransaksiInventaris::bt_search_rek_coaClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiInventaris::bt_resetClick);
    connect(bt_validasi, &QPushButton::clicked, this, &Tfr_TransaksiInventaris::bt_validasiClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiInventaris::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_TransaksiInventaris::bt_cancelClick);
    resize(820, 620);
    // Must follow the connections and the last button: FormCreate tests bt_save to know whether
    // the controls exist.
    FormCreate();
    fr_TransaksiInventaris = this;
}

Tfr_TransaksiInventaris::~Tfr_TransaksiInventaris()
{
    // Clears the global pointer only if it still names this window. If a second one was created
    // meanwhile, the pointer belongs to that one and has to survive.
    if (fr_TransaksiInventaris == this)
        fr_TransaksiInventaris = nullptr;
}

// With no row selected, currentData is an invalid QVariant and the result is an empty string.
QString Tfr_TransaksiInventaris::code() const { return cb_kode_transaksi->currentData().toString(); }

void Tfr_TransaksiInventaris::setInputsEnabled(bool enabled)
{
    // Covers the input groups only. The four buttons are children of the window itself, so Reset,
    // Validasi, Simpan and Keluar keep their own states while the entry is locked.
    for (QWidget* w : std::initializer_list<QWidget*>{gb_jenis, gb_inventaris, gb_transaksi, pn_COA, pn_pindahbuku})
        w->setEnabled(enabled);
}

// ---------------------------------------------------------------- set-up

void Tfr_TransaksiInventaris::FormCreate()
{
    // Serves both as first set-up and as Reset: it reloads the lists, empties the fields and
    // forgets the state of the previous entry. A database error is shown and the clearing below
    // still runs, so the window never keeps half of an old entry.
    Tfr_template::FormCreate();
    if (!bt_save)
        return;  // the base constructor's call, before the controls exist
    try {
        cb_kode_transaksi->clear();
        zdb::SqlQuery codes(MainConnection(), QStringLiteral("SELECT kode_trans, CONCAT(kode_trans, ' - ', deskripsi_trans) AS nm_trans "
                                                             "FROM %1.inv_kode_trans ORDER BY kode_trans")
                                                  .arg(DbName));
        codes.openOrThrow();
        for (codes.first(); !codes.eof(); codes.next()) {
            const QString c = codes.text(QStringLiteral("kode_trans")).trimmed();
            // A code has to be both in the table and in rules::OfferedCodes to be listed. A row
            // added to the table alone does not appear here.
            if (rules::OfferedCodes().contains(c))
                cb_kode_transaksi->addItem(codes.text(QStringLiteral("nm_trans")), c);
        }
        cb_cost_center->clear();
        // The head office is put in by hand ahead of the offices of the table. Being the first
        // item, it is what the combo shows until the user picks another.
        cb_cost_center->addItem(QStringLiteral("HO - Kantor Pusat"), QStringLiteral("HO"));
        zdb::SqlQuery offices(MainConnection(),
                              QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS nama_kantor "
                                             "FROM %1.app_kode_kantor ORDER BY kode_kantor")
                                  .arg(DbName));
        offices.openOrThrow();
        for (offices.first(); !offices.eof(); offices.next())
            cb_cost_center->addItem(offices.text(QStringLiteral("nama_kantor")), offices.text(QStringLiteral("kode_kantor")).trimmed());
        lbl_group1->setText(GetParam(QStringLiteral("NAMA_INV_KODE_GROUP1"), QStringLiteral("Inv Kode Group 1")));
        lbl_group2->setText(GetParam(QStringLiteral("NAMA_INV_KODE_GROUP2"), QStringLiteral("Inv Kode Group 2")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    setInputsEnabled(true);
    // 103 is the starting code. If the list does not hold it, findData gives -1, nothing is
    // selected, and code() is empty.
    cb_kode_transaksi->setCurrentIndex(cb_kode_transaksi->findData(QStringLiteral("103")));
    for (QLineEdit* e : {no_inventaris, nm_inventaris, nama_group1, nama_group2, no_kwitansi, no_rek_coa, nm_rek_coa})
        e->clear();
    keterangan->clear();
    for (QDateEdit* d : {tgl_register, tgl_jt_tempo, tgl_transaksi})
        d->setDate(SystemDate);
    for (QLineEdit* e : {jumlah, jml_akum_penyusutan, jml_saldo_akhir, jml_saldo_transaksi})
        SetAmount(e, Amount());
    // State of the previous entry: the saved row's id, the asset's life, the approver, the last
    // printed text and the user's choice of office. Any of it left over would leak into the next
    // booking.
    lastId_ = 0;
    life_ = 0;
    approverId_ = QStringLiteral("0");
    lastValidationText_.clear();
    costCenterChosen_ = false;
    pn_COA->hide();
    pn_pindahbuku->hide();
    kode_kantor->setText(LoginKodeKantor);
    ShowOfficeName(kode_kantor, nm_kantor);
    // Both stay off until there is something to act on: loadAsset enables Save, and a confirmed
    // save enables Validasi.
    bt_save->setEnabled(false);
    bt_validasi->setEnabled(false);
    // Has to come last, because emptying the amount above can run jumlahChange, which marks the
    // form as edited.
    setTag(0);
}

void Tfr_TransaksiInventaris::FormActivate()
{
    Tfr_template::FormActivate();
    // Applies the preset code's panels and amount, which FormCreate's setCurrentIndex did not do.
    // The handler marks the form as edited, hence the tag is put back to 0 after it.
    cb_kode_transaksiClick();
    setTag(0);
}

void Tfr_TransaksiInventaris::bt_resetClick()
{
    // A save whose outcome is not known yet keeps its action: a new entry
    // would book the movement a second time.
    if (save_.pending()) {
        ShowMsg(2, SavePendingText());
        return;
    }
    FormCreate();
}

// ---------------------------------------------------------------- inputs

void Tfr_TransaksiInventaris::cb_kode_transaksiClick()
{
    // Refits the form to the chosen code and the current asset. It runs on the user's choice, on
    // activation and at the end of loadAsset, so it has to work with no asset number too: the book
    // value is then zero and the description is left alone.
    const QString c = code();
    const rules::TransactionCode* tc = rules::FindCode(c);
    if (!tc)
        return;
    try {
        const QString id = no_inventaris->text().trimmed();
        const Amount book = id.isEmpty() ? Amount()
                                         : Amount::fromText(LookupText(DbName + QStringLiteral(".inventaris"), QStringLiteral("inventaris_id"),
                                                                       id, QStringLiteral("nilai_buku")));
        // Codes that move the whole book value take the amount from the asset's row and lock the
        // field. For the others the user types it.
        jumlah->setReadOnly(tc->amountIsBook);
        if (tc->amountIsBook)
            SetAmount(jumlah, book);
        pn_COA->setVisible(tc->throughAccount);
        pn_COA->setEnabled(tc->throughAccount);
        if (!tc->throughAccount) {
            // bt_saveClick copies this field into the booking whatever the code is, so an account
            // left from an earlier code must be cleared when the new one does not go through an
            // account.
            no_rek_coa->clear();
            nm_rek_coa->clear();
        } else if (no_rek_coa->text().trimmed().isEmpty()) {
            // Only an empty field gets the configured default; an account already typed survives a
            // switch between two codes that both need one. no_rek_coaExit then looks up its name.
            no_rek_coa->setText(GetSetting(QStringLiteral("INV"), QStringLiteral("INV_TRANSAKSI_OB_LEWAT_COA"), QString()));
            no_rek_coaExit();
        }
        pn_pindahbuku->setVisible(tc->transfer);
        // For 105 the other office is where the asset comes from, for the remaining transfer codes
        // where it goes. The same combo serves both, so only the caption changes.
        labelCostCenter->setText(c == u"105" ? QStringLiteral("Cost Center Asal") : QStringLiteral("Cost Center Tujuan"));
        if (!id.isEmpty())
            keterangan->setPlainText(LookupText(DbName + QStringLiteral(".inv_kode_trans"), QStringLiteral("kode_trans"), c,
                                                QStringLiteral("deskripsi_trans"))
                                     + QStringLiteral(" an: ") + id + u' ' + nm_inventaris->text());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Called directly because the result depends on the code as well: a new code with an unchanged
    // amount would not raise textChanged.
    jumlahChange();
    setTag(1);
}

bool Tfr_TransaksiInventaris::refuseAsset(const QString& id)
{
    // Returns true when the asset may not be used, having shown the reason. The order matters: a
    // missing row would also fail the next two comparisons, so existence is tested first, then
    // verification, then active status, and the user sees the first that applies.
    const QString count = sql(QStringLiteral("SELECT COUNT(*) FROM $DB.inventaris WHERE inventaris_id = %1").arg(QuotedStr(id)));
    QString refusal;
    if (count == u"0")
        refusal = rules::kNotFound;
    else if (sql(QStringLiteral("SELECT verifikasi FROM $DB.inventaris WHERE inventaris_id = %1").arg(QuotedStr(id))) != u"1")
        refusal = rules::kNotVerified;
    else if (sql(QStringLiteral("SELECT `status` FROM $DB.inventaris WHERE inventaris_id = %1").arg(QuotedStr(id))) != u"1")
        refusal = rules::kNotActive;
    if (refusal.isEmpty())
        return false;
    ShowMsg(2, refusal);
    return true;
}

void Tfr_TransaksiInventaris::no_inventarisExit()
{
    const QString id = no_inventaris->text().trimmed();
    if (id.isEmpty())
        return;
    try {
        if (refuseAsset(id)) {
            // The focus is pulled back to the wrong number only while the window is visible, as
            // leaving the field can also be part of the window going away.
            if (isVisible())
                no_inventaris->setFocus();
            return;
        }
        loadAsset(id);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiInventaris::bt_search_inventaris_idClick()
{
    try {
        auto picker = std::make_unique<Tfr_DaftarInventaris>(this);
        ExecModal(*picker);
        // Tag 2 is the picker's "row chosen"; any other way of closing it leaves the form as it
        // was. The picker must stay alive until the id has been read from its query.
        if (picker->Tag() != 2)
            return;
        const QString id = picker->MyQInventaris.text(QStringLiteral("inventaris_id")).trimmed();
        if (refuseAsset(id))
            return;
        no_inventaris->setText(id);
        loadAsset(id);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiInventaris::loadAsset(const QString& id)
{
    // The stored balances are recalculated before the query below reads them; in the other order
    // the form would show, and preset as amount, the old book value.
    RecalcAssetBalance(id);
    zdb::SqlQuery q(MainConnection(),
                    QStringLiteral("SELECT i.deskripsi_ringkas, g1.deskripsi_group1, g2.deskripsi_group2, i.tanggal_perolehan, "
                                   "i.tanggal_habis_buku, i.akumulasi_penyusutan, i.nilai_buku, i.usia_pemakaian FROM %1.inventaris i "
                                   "LEFT JOIN %1.inv_kode_group1 g1 ON g1.kode_group1 = i.kode_group1 "
                                   "LEFT JOIN %1.inv_kode_group2 g2 ON g2.kode_group2 = i.kode_group2 WHERE i.inventaris_id = :id")
                        .arg(DbName));
    q.bindValue(QStringLiteral(":id"), id);
    q.openOrThrow();
    nm_inventaris->setText(q.text(QStringLiteral("deskripsi_ringkas")));
    nama_group1->setText(q.text(QStringLiteral("deskripsi_group1")));
    nama_group2->setText(q.text(QStringLiteral("deskripsi_group2")));
    tgl_register->setDate(q.date(QStringLiteral("tanggal_perolehan")));
    tgl_jt_tempo->setDate(q.date(QStringLiteral("tanggal_habis_buku")));
    SetAmount(jml_akum_penyusutan, q.amount(QStringLiteral("akumulasi_penyusutan")));
    SetAmount(jml_saldo_akhir, q.amount(QStringLiteral("nilai_buku")));
    // Kept for bt_saveClick, which derives the depreciation percentage of an acquisition from it.
    life_ = q.text(QStringLiteral("usia_pemakaian")).toInt();
    // The point where a fresh entry becomes savable. An asset refused by refuseAsset never gets
    // here.
    bt_save->setEnabled(true);
    cb_kode_transaksiClick();
}

void Tfr_TransaksiInventaris::jumlahChange()
{
    // Works from the figures on the form, without the database. bt_saveClick later passes this
    // shown result to the rules as bookValueAfter.
    SetAmount(jml_saldo_transaksi, rules::BookValueAfter(code(), AmountOf(jml_saldo_akhir), AmountOf(jumlah)));
    setTag(1);
}

void Tfr_TransaksiInventaris::bt_kode_kantorClick() { PickTransactionOffice(this, kode_kantor, nm_kantor); }

void Tfr_TransaksiInventaris::kode_kantorExit() { ShowOfficeName(kode_kantor, nm_kantor); }

void Tfr_TransaksiInventaris::bt_search_rek_coaClick()
{
    auto picker = std::make_unique<Tfr_DaftarPerkiraan>(this);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    no_rek_coa->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("kode_perk")).trimmed());
    nm_rek_coa->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("nama_perk")).trimmed());
    setTag(1);
}

void Tfr_TransaksiInventaris::no_rek_coaExit()
{
    const QString account = no_rek_coa->text().trimmed();
    if (account.isEmpty())
        return;
    try {
        const QString name = sql(QStringLiteral("SELECT nama_perk FROM $DB.perkiraan WHERE kode_perk = %1").arg(QuotedStr(account)));
        // Existence is decided by the count and not by the name, since an account with an empty
        // name would look the same as a missing one.
        if (sql(QStringLiteral("SELECT COUNT(*) FROM $DB.perkiraan WHERE kode_perk = %1").arg(QuotedStr(account))) == u"0") {
            ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada"));
            if (isVisible())
                no_rek_coa->setFocus();
            return;
        }
        nm_rek_coa->setText(name.trimmed());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// ---------------------------------------------------------------- save

void Tfr_TransaksiInventaris::bt_saveClick()
{
    // The last press's outcome is not known: ask the server again (and send
    // the same booking again only when it was not committed).
    if (save_.pending()) {
        // resume() reports through saved() like a first save, so a late answer sets the buttons in
        // the same way. Everything below is skipped: the pending booking keeps the values it was
        // built with.
        saved(save_.resume());
        return;
    }
    try {
        const QString office = kode_kantor->text().trimmed();
        const QString id = no_inventaris->text().trimmed();
        const QString c = code();
        const Amount amount = AmountOf(jumlah);
        // A true result ends the save before anything is checked or written.
        if (CheckCashClosingState(office, 1, 2, SystemDate))
            return;
        // Everything the rules need is collected first and judged in one call, so CheckTransaction
        // itself needs no widgets. A new rule needs its fact filled in here.
        rules::TransactionInputs in;
        in.code = c;
        in.amount = amount;
        in.bookValueAfter = AmountOf(jml_saldo_transaksi);
        in.acquisitionRows = sql(QStringLiteral("SELECT COUNT(*) FROM $DB.invtrans WHERE my_kode_trans = 100 AND inventaris_id = %1")
                                     .arg(QuotedStr(id)))
                                 .toInt();
        in.active105 = GetParam(QStringLiteral("AKTIF_TRANS_INV_105"), QStringLiteral("YA"));
        const rules::TransactionCode* tc = rules::FindCode(c);
        // The combo always has a selected office, even while its panel is hidden, so it counts
        // only for transfer codes.
        in.counterpartOffice = tc && tc->transfer ? cb_cost_center->currentData().toString() : QString();
        in.account = no_rek_coa->text().trimmed();
        // The level is read only for an account that exists; otherwise accountLevel stays empty.
        if (!in.account.isEmpty()
            && sql(QStringLiteral("SELECT COUNT(*) FROM $DB.perkiraan WHERE kode_perk = %1").arg(QuotedStr(in.account))) != u"0")
            in.accountLevel = level(in.account);
        // The asset's integration code leads to its GL accounts: the cost account and the loss
        // account both come from that one row of inv_kode_integrasi.
        const QString integration =
            sql(QStringLiteral("SELECT kode_integrasi FROM $DB.inventaris WHERE inventaris_id = %1").arg(QuotedStr(id)));
        in.costAccount = sql(QStringLiteral("SELECT kode_perk_perolehan FROM $DB.inv_kode_integrasi WHERE kode_integrasi = %1")
                                 .arg(QuotedStr(integration)));
        in.costAccountLevel = in.costAccount.trimmed().isEmpty() ? QString() : level(in.costAccount);
        in.lossAccount = sql(QStringLiteral("SELECT kode_perk_kerugian_inv FROM $DB.inv_kode_integrasi WHERE kode_integrasi = %1")
                                 .arg(QuotedStr(integration)));
        in.cashAccount = KodePerkKas;
        in.cashAccountLevel = KodePerkKas.trimmed().isEmpty() ? QString() : level(KodePerkKas);
        in.assetGiven = !id.isEmpty();
        if (!id.isEmpty()) {
            // The asset's office, the booking office and the counterpart all pass through
            // get_kantor_inv, so the rules compare them on the same footing and not by the raw
            // office codes.
            zdb::SqlQuery offices(MainConnection(), StatementPrefix()
                                                        + QStringLiteral("SELECT %1.get_kantor_inv(kode_kantor) AS aset, %1.get_kantor_inv(:kantor) "
                                                                         "AS buku, %1.get_kantor_inv(:tujuan) AS tujuan FROM %1.inventaris "
                                                                         "WHERE inventaris_id = :id")
                                                              .arg(DbName));
            offices.bindValue(QStringLiteral(":kantor"), office);
            offices.bindValue(QStringLiteral(":tujuan"), in.counterpartOffice);
            offices.bindValue(QStringLiteral(":id"), id);
            offices.openOrThrow();
            if (!offices.isEmpty()) {
                in.assetOffice = offices.text(QStringLiteral("aset"));
                in.bookingOffice = offices.text(QStringLiteral("buku"));
                in.counterpartOfficeBooked = offices.text(QStringLiteral("tujuan"));
            }
        }
        if (auto refusal = rules::CheckTransaction(in)) {
            // A refusal about the asset is reported through CheckRequiredFields instead of the
            // rule's own text; the others show their text and move the focus to the field
            // concerned.
            if (refusal->field == rules::RefusalField::Asset) {
                CheckRequiredFields();
                return;
            }
            ShowMsg(2, refusal->text);
            if (refusal->field == rules::RefusalField::Office)
                cb_cost_center->setFocus();
            else if (refusal->field == rules::RefusalField::Account)
                no_rek_coa->setFocus();
            return;
        }
        RecalcAssetBalance(id);

        // The user's limit for the code's kind: the column is one of four
        // fixed names.
        const QString tob = LookupText(DbName + QStringLiteral(".inv_kode_trans"), QStringLiteral("kode_trans"), c, QStringLiteral("tob")).trimmed();
        const Amount limit = Amount::fromText(
            sql(QStringLiteral("SELECT %1 FROM $DB.`user` WHERE user_id = %2").arg(rules::LimitColumn(c, tob), QuotedStr(LoginUserId))));
        if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
            return;
        // Reset on each attempt. If 9,000,000 was approved, the save failed and the amount was
        // lowered to 4,000,000 under a limit of 5,000,000, the second booking must not carry the
        // first approver.
        approverId_ = QStringLiteral("0");
        // The limit itself is still allowed: with 5,000,000 as limit, 5,000,000 goes straight on
        // and 5,000,001 opens the approval.
        if (amount > limit) {
            auto form = std::make_unique<Tfr_Otorisasi>(this);
            // The request reaches the approval form through these globals, so they are set before
            // it opens; the approver's id comes back through OtorisasiUserId.
            OtorisasiNominal = amount;
            OtorisasiTob = tob;
            OtorisasiModul = QStringLiteral("TRANSAKSI_INV");
            OtorisasiPesan = QStringList{QStringLiteral("Transaksi=") + cb_kode_transaksi->currentText(),
                                         QStringLiteral("Tanggal Transaksi=") + LongDateId(tgl_transaksi->date()),
                                         QStringLiteral("No. Inventaris=") + id, QStringLiteral("Nama Inventaris=") + nm_inventaris->text(),
                                         QStringLiteral("Keterangan=") + keterangan->toPlainText(),
                                         QStringLiteral("Nama Teller=") + LoginUser.toUpper()}
                                 .join(QStringLiteral("\r\n"));
            form->setTag(0);
            ExecModal(*form);
            // Anything but an accepted approval stops here, while the inputs are still enabled, so
            // the user can correct the entry and save again.
            if (form->Tag() != 2)
                return;
            if (IsBlank(OtorisasiUserId)) {
                ShowMsg(2, rules::kApproverEmpty);
                return;
            }
            approverId_ = OtorisasiUserId;
        }

        // From here the entry is locked, so what is on screen stays equal to what is being booked
        // until saved() decides.
        setInputsEnabled(false);
        bt_save->setEnabled(false);
        const QTime now = ServerTimeOfDay();
        // Logged ahead of the booking, so an attempt whose save fails leaves its line as well.
        WriteUserLog(kForm, true,
                     QStringList{cb_kode_transaksi->currentText(), no_rek_coa->text().trimmed(), LongDateId(tgl_transaksi->date()), id,
                                 nm_inventaris->text(), amount.toDisplay(2)}
                         .join(u','));
        if (!rules::WritesRows(c, amount))
            return;  // an amount of 0 on a code whose amount is typed books nothing

        assets::AssetTransaction t;
        t.inventaris_id = id;
        t.kode_trans = c;
        t.tgl_trans = tgl_transaksi->date();
        t.kuitansi = no_kwitansi->text().trimmed();
        t.userid = LoginUserId;
        // "OTOMATIS", also the default when the setting is absent, books the row as already
        // verified ("1"); any other value gives "0".
        t.verifikasi = GetSetting(QStringLiteral("INV"), QStringLiteral("INV_VERIFIKASI_TRANSAKSI"), QStringLiteral("OTOMATIS")) == u"OTOMATIS"
            ? QStringLiteral("1")
            : QStringLiteral("0");
        t.pokok = amount;
        t.keterangan = keterangan->toPlainText().left(250);
        t.otorisasi = approverId_;
        t.kode_kantor_tujuan = tc->transfer ? cb_cost_center->currentData().toString() : QString();
        t.kode_kantor = office;
        t.ip_add = GetLocalIP();
        t.kode_perk_ob = no_rek_coa->text().trimmed();
        t.jam = now.toString(QStringLiteral("HH:mm:ss"));
        // A sale through a GL account moves the cost centre only when a
        // transfer office was chosen on this entry.
        t.cost_center = c == u"304" && costCenterChosen_ ? cb_cost_center->currentData().toString() : QString();
        if (tc->acquisition)
            t.persen_penyusutan = rules::DepreciationPercent(GetParam(QStringLiteral("APP_INITIAL_LEMBAGA"), QStringLiteral("QWDT")), life_);
        // A copy outlives this call: after an unknown outcome saved() runs on a later press, and
        // needs these exact values to find the booked row.
        saving_ = t;
        QStringList script = NewScript();
        script << assets::AssetTransactionStatement(t);
        SaveOptions options;
        options.errorFirst = true;
        options.onFailure = [this](const QString&) { bt_validasi->setEnabled(false); };
        saved(save_.run(script, options));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiInventaris::saved(SaveOutcome outcome)
{
    // Stays 1 even after a successful save; bt_validasiClick sets it back to 0 at its end.
    setTag(1);
    if (outcome == SaveOutcome::NotSaved) {
        // Nothing was booked, so the entry is unlocked for correction and another try.
        setInputsEnabled(true);
        bt_save->setEnabled(true);
        return;
    }
    if (outcome == SaveOutcome::Unknown) {
        // Only the button comes back, not the inputs. The next press must ask about the same
        // booking, and edited fields would no longer match it.
        bt_save->setEnabled(true);
        return;
    }
    try {
        // The id is searched by the values just saved. It becomes 0 when no row is found, and if
        // the search throws, the booking still counts as saved and the buttons below are set
        // accordingly.
        lastId_ = assets::FindSavedAssetTransaction(saving_).value_or(0);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    bt_save->setEnabled(false);
    bt_validasi->setEnabled(true);
}

// ---------------------------------------------------------------- validation

void Tfr_TransaksiInventaris::bt_validasiClick()
{
    try {
        WriteUserLog(kForm, true,
                     QStringLiteral("Cetak Validasi ")
                         + QStringList{cb_kode_transaksi->currentText(), no_rek_coa->text().trimmed(), LongDateId(tgl_transaksi->date()),
                                       no_inventaris->text().trimmed(), nm_inventaris->text(), AmountOf(jumlah).toDisplay(2)}
                               .join(u','));
        // Qt stacks override cursors, so this one is taken off on both ways out: before the early
        // return and after the try block.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Disabled while printing, so a second click cannot start another print; the setting read
        // at the end decides whether it comes back.
        bt_validasi->setEnabled(false);
        const QString text = ledger::JournalValidationText(QStringLiteral("INV"), lastId_, LoginUser).value_or(QString());
        if (text.isEmpty()) {
            QApplication::restoreOverrideCursor();
            ShowMsg(2, rules::kNoJournal + QStringLiteral("\r\nHarap Lapor ke Vendor/IT..."));
            // Nothing was printed: the single print is still to come.
            bt_validasi->setEnabled(true);
            return;
        }
        lastValidationText_ = text;
        PreviewValidation(this, text);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    QApplication::restoreOverrideCursor();
    try {
        // "YA", the default, permits printing again, and any other value makes the print a single
        // one. If the setting cannot be read, reprinting stays possible.
        bt_validasi->setEnabled(GetSetting(QStringLiteral("INV"), QStringLiteral("INV_CETAK_ULANG_VALIDASI"), QStringLiteral("YA")) == u"YA");
    } catch (const zdb::DbError&) {
        bt_validasi->setEnabled(true);
    }
    setTag(0);
}

// ---------------------------------------------------------------- closing

void Tfr_TransaksiInventaris::bt_cancelClick()
{
    // Catches edits that no handler has marked, such as a typed receipt number, before reject()
    // leads to the question in done().
    if (FieldsEdited())
        setTag(1);
    reject();
}

void Tfr_TransaksiInventaris::done(int result)
{
    // QDialog sends accept() and reject() through done(), so asking here covers both. Returning
    // without calling the base keeps the window open with its entry.
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}
