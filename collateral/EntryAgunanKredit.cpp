/*
 * Builds and runs the modal dialog that enters, corrects or shows one loan collateral record, and
 * stores it. The constructor creates the inputs, connects their handlers and lets FormCreate()
 * fill the code lists and starting dates. load() copies a stored record into the inputs, record()
 * reads them back, and bt_saveClick() turns the result into one insert or update statement, with
 * the hidden no_id deciding which. The two pages shut each other out through text change handlers,
 * which also run while load() sets fields, so the order of assignments there matters. The form tag
 * carries the state between methods: 0 unchanged, 1 changed, 2 saved.
 */
#include "collateral/EntryAgunanKredit.h"

#include "collateral/CollateralStore.h"
#include "collateral/DocumentEntryDialog.h"
#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"
#include "platform/db/SqlQuery.h"
#include "savings/SavingsWidgets.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

using namespace collateral;
using savingsui::AmountEdit;
using savingsui::AmountOf;
using savingsui::SetAmount;

namespace {

// Serves both as the dialog's object name and as the form name handed to SaveScriptWithRetry(), so
// the two stay equal.
const QString kEntryForm = QStringLiteral("fr_EntryAgunanKredit");

// A page of captioned inputs in two columns side by side.
using Captioned = std::pair<const char*, QWidget*>;
// Each side takes a pair of grid columns, captions in the even one and inputs in the odd one: left
// uses 0 and 1, right uses 2 and 3. The row count restarts for each side, so the lists may differ
// in length. The inputs must already exist; Qt's default tab order follows their creation, not
// their place in this grid.
void twoColumns(QWidget* page, std::initializer_list<Captioned> left, std::initializer_list<Captioned> right)
{
    auto* grid = new QGridLayout(page);
    int column = 0;
    for (const auto& side : {left, right}) {
        int row = 0;
        for (const auto& [caption, input] : side) {
            grid->addWidget(new QLabel(QString::fromLatin1(caption), page), row, column);
            grid->addWidget(input, row++, column + 1);
        }
        // Only the input column stretches, so extra width goes to the fields and the captions keep
        // their natural size.
        grid->setColumnStretch(column + 1, 1);
        column += 2;
    }
}

}  // namespace

// Shared maker for the plain text fields, which are upper-cased and not marked as required. What a
// record cannot do without is checked in bt_saveClick() instead, because the fields needed depend
// on whether it is a certificate or a vehicle.
QLineEdit* Tfr_EntryAgunanKredit::text(QWidget* parent, const char* name, const QString& hint)
{
    return entryui::Edit(parent, name, hint, false, entryui::TextCase::Upper);
}

// The order in here matters: controls first, then layouts, then connections, and FormCreate()
// last, since it fills lists that must exist by then. Connecting late also means that nothing done
// while building the controls reaches the handlers.
Tfr_EntryAgunanKredit::Tfr_EntryAgunanKredit(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(kEntryForm);
    setWindowTitle(QStringLiteral("Entry Agunan Kredit"));

    agunan_id = text(this, "agunan_id", QStringLiteral("Agunan ID"));
    setTag(agunan_id, 1);
    // Never shown to the user. load() puts the stored id here and newRecord() tests it for blank,
    // so writing to this field switches the save from insert to update.
    no_id = new QLineEdit(this);
    no_id->setObjectName(QStringLiteral("no_id"));
    no_id->hide();
    no_rekening = text(this, "no_rekening", QStringLiteral("No. Rekening"));
    // The same limit of 25 is applied again in setMaxLengths(), which would otherwise widen the
    // field to its column.
    no_rekening->setMaxLength(25);
    bt_search_rek_kredit = entryui::PickButton(this, "bt_search_rek_kredit");
    nm_nasabah = savingsui::ShownEdit(this, "nm_nasabah", QStringLiteral("Nama Nasabah"));
    tgl_register = entryui::DateBox(this, "tgl_register", QStringLiteral("Tanggal Register"));
    cb_kantor = entryui::Lookup(this, "cb_kantor", QStringLiteral("Kode Kantor"));
    cb_lokasi_jaminan = entryui::Lookup(this, "cb_lokasi_jaminan", QStringLiteral("Kantor Lokasi Jaminan"));
    jml_taksasi_agunan = AmountEdit(this, "jml_taksasi_agunan", QStringLiteral("Nilai Taksasi Agunan"));
    jml_njop = AmountEdit(this, "jml_njop", QStringLiteral("NJOP"));
    jml_apht = AmountEdit(this, "jml_apht", QStringLiteral("APHT"));
    jml_harga_pasar = AmountEdit(this, "jml_harga_pasar", QStringLiteral("Harga Pasar"));
    cb_krejenisagunan = entryui::Lookup(this, "cb_krejenisagunan", QStringLiteral("Jenis Agunan"), true);
    cb_kreikatanagunan = entryui::Lookup(this, "cb_kreikatanagunan", QStringLiteral("Ikatan Agunan"), true);
    persen_dijamin = AmountEdit(this, "persen_dijamin", QStringLiteral("Persen Dijamin"));
    // The user cannot type the percentage: it comes from the chosen binding through
    // cb_kreikatanagunanClick(), or from the stored record through load().
    persen_dijamin->setReadOnly(true);
    tgl_penilaian = entryui::DateBox(this, "tgl_penilaian", QStringLiteral("Tanggal Penilaian"));
    cb_verifikasi = entryui::Choice(this, "cb_verifikasi", {QStringLiteral("0"), QStringLiteral("1")},
                                    QStringLiteral("Status Verifikasi"));
    // Disabled, so the user sees the flag but cannot set it. record() still reads its current
    // text, which is how a correction carries the loaded value through to the update.
    cb_verifikasi->setEnabled(false);

    auto* head = new QGridLayout;
    // Takes a logical column and maps it to a caption and an input column in the grid. For example
    // put(5, 1, ...) places the caption at row 5, column 2 and the input at row 5, column 3.
    auto put = [&](int row, int column, const QString& caption, QWidget* w) {
        head->addWidget(new QLabel(caption, this), row, column * 2);
        head->addWidget(w, row, column * 2 + 1);
    };
    put(0, 0, QStringLiteral("Agunan ID"), agunan_id);
    put(1, 0, QStringLiteral("No. Rekening"), savingsui::Row(this, {{no_rekening, 1}, {bt_search_rek_kredit, 0}}));
    put(2, 0, QStringLiteral("Nama Nasabah"), nm_nasabah);
    put(3, 0, QStringLiteral("Tanggal Register"), tgl_register);
    put(4, 0, QStringLiteral("Kode Kantor"), cb_kantor);
    put(5, 0, QStringLiteral("Kantor Lokasi Jaminan"), cb_lokasi_jaminan);
    put(6, 0, QStringLiteral("Status Verifikasi (1:OK)"), cb_verifikasi);
    put(0, 1, QStringLiteral("Jenis Agunan"), cb_krejenisagunan);
    put(1, 1, QStringLiteral("Ikatan Agunan"), cb_kreikatanagunan);
    put(2, 1, QStringLiteral("Persen Dijamin"), persen_dijamin);
    put(3, 1, QStringLiteral("Nilai Taksasi Agunan"), jml_taksasi_agunan);
    put(4, 1, QStringLiteral("NJOP"), jml_njop);
    put(5, 1, QStringLiteral("APHT"), jml_apht);
    put(6, 1, QStringLiteral("Harga Pasar"), jml_harga_pasar);
    put(7, 1, QStringLiteral("Tanggal Penilaian"), tgl_penilaian);
    head->setColumnStretch(1, 1);
    head->setColumnStretch(3, 1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    tab_sertifikat = new QWidget(PageControl1);
    tab_sertifikat->setObjectName(QStringLiteral("tab_sertifikat"));
    QWidget* s = tab_sertifikat;
    // The choices come from the same list that load() searches, so a stored type is found by its
    // text and the index in the list is the index in the box.
    jenis_sertifikat = entryui::Choice(s, "jenis_sertifikat", rules::CertificateTypes, QStringLiteral("Jenis Sertifikat"));
    no_shm_shgb = text(s, "no_shm_shgb", QStringLiteral("No Sertifikat"));
    nm_sertifikat = text(s, "nm_sertifikat", QStringLiteral("Nama Pemilik"));
    no_surat_ukur = text(s, "no_surat_ukur", QStringLiteral("No. Surat Ukur"));
    tgl_sertifikat = entryui::DateBox(s, "tgl_sertifikat", QStringLiteral("Tanggal Sertifikat"));
    kota_sertifikat = text(s, "kota_sertifikat", QStringLiteral("Kota"));
    kelurahan_sertifikat = text(s, "kelurahan_sertifikat", QStringLiteral("Kelurahan"));
    kecamatan_sertifikat = text(s, "kecamatan_sertifikat", QStringLiteral("Kecamatan"));
    luas_tanah = AmountEdit(s, "luas_tanah", QStringLiteral("Luas Tanah"));
    no_kohir = text(s, "no_kohir", QStringLiteral("No KOHIR"));
    no_persil = text(s, "no_persil", QStringLiteral("No PERSIL"));
    batas_tanah = text(s, "batas_tanah", QStringLiteral("Batas Tanah"));
    tgl_ajb = entryui::DateBox(s, "tgl_ajb", QStringLiteral("Tanggal AJB"));
    no_ajb = text(s, "no_ajb", QStringLiteral("No AJB"));
    nama_ppat = text(s, "nama_ppat", QStringLiteral("Nama PPAT"));
    pl_bangunan = text(s, "pl_bangunan", QStringLiteral("P L Bangunan"));
    twoColumns(s,
               {{"Jenis Sertifikat", jenis_sertifikat}, {"No Sertifikat", no_shm_shgb}, {"Nama Pemilik", nm_sertifikat},
                {"No. Surat Ukur", no_surat_ukur}, {"Tanggal Sertifikat", tgl_sertifikat}, {"Kota", kota_sertifikat},
                {"Kelurahan", kelurahan_sertifikat}, {"Kecamatan", kecamatan_sertifikat}},
               {{"Luas Tanah", luas_tanah}, {"No KOHIR", no_kohir}, {"No PERSIL", no_persil}, {"Batas Tanah", batas_tanah},
                {"Tanggal AJB", tgl_ajb}, {"No AJB", no_ajb}, {"Nama PPAT", nama_ppat}, {"P L Bangunan", pl_bangunan}});
    PageControl1->addTab(tab_sertifikat, QStringLiteral("Data Sertifikat"));

    tab_bpkb = new QWidget(PageControl1);
    tab_bpkb->setObjectName(QStringLiteral("tab_bpkb"));
    QWidget* v = tab_bpkb;
    no_bpkb = text(v, "no_bpkb", QStringLiteral("No. BPKB"));
    nm_bpkb = text(v, "nm_bpkb", QStringLiteral("Nama Pemilik"));
    alamat_bpkb = entryui::Memo(v, "alamat_bpkb", QStringLiteral("Alamat"));
    alamat_bpkb->setMaximumHeight(48);
    // Upper case as it is typed, like every other text of the record.
    connect(alamat_bpkb, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText() below emits textChanged again and re-enters this handler. The comparison
        // ends that nested run, because the text is upper case by then; without it the handler
        // would call itself without end.
        const QString text = alamat_bpkb->toPlainText();
        if (text == text.toUpper())
            return;
        // Taken before the text is replaced, since setPlainText() puts the cursor back at the
        // start. Without restoring it, a lower case letter typed in the middle of the address
        // would send the next one to the front.
        const int at = alamat_bpkb->textCursor().position();
        alamat_bpkb->setPlainText(text.toUpper());
        QTextCursor c = alamat_bpkb->textCursor();
        c.setPosition(std::min(at, int(text.size())));
        alamat_bpkb->setTextCursor(c);
    });
    merk_kendaraan = text(v, "merk_kendaraan", QStringLiteral("Merk / Type"));
    jenis_kendaraan = text(v, "jenis_kendaraan", QStringLiteral("Jenis Kendaraan"));
    no_rangka = text(v, "no_rangka", QStringLiteral("No. Rangka"));
    no_mesin = text(v, "no_mesin", QStringLiteral("No. Mesin"));
    warna = text(v, "warna", QStringLiteral("Warna"));
    tahun_kendaraan = text(v, "tahun_kendaraan", QStringLiteral("Tahun Pembuatan"));
    // Year and wheel count remain text in the record; only the typing is limited to digits.
    AcceptDigitsOnly(tahun_kendaraan);
    no_polisi = text(v, "no_polisi", QStringLiteral("No. Polisi"));
    no_stnk = text(v, "no_stnk", QStringLiteral("No. STNK"));
    tgl_exp_stnk = entryui::DateBox(v, "tgl_exp_stnk", QStringLiteral("Tgl. Exp STNK"));
    tgl_exp_pajak = entryui::DateBox(v, "tgl_exp_pajak", QStringLiteral("Tgl. Exp Pajak"));
    jml_roda = text(v, "jml_roda", QStringLiteral("Jumlah Roda"));
    AcceptDigitsOnly(jml_roda);
    twoColumns(v,
               {{"No. BPKB", no_bpkb}, {"Nama Pemilik", nm_bpkb}, {"Alamat", alamat_bpkb}, {"Merk / Type", merk_kendaraan},
                {"Jenis Kendaraan", jenis_kendaraan}, {"No. Rangka", no_rangka}, {"No. Mesin", no_mesin}},
               {{"Warna", warna}, {"Tahun Pembuatan", tahun_kendaraan}, {"No. Polisi", no_polisi}, {"No. STNK", no_stnk},
                {"Tgl. Exp STNK", tgl_exp_stnk}, {"Tgl. Exp Pajak", tgl_exp_pajak}, {"Jumlah Roda", jml_roda}});
    PageControl1->addTab(tab_bpkb, QStringLiteral("Data BPKB"));

    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Batal"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(ButtonRow({bt_save, bt_cancel}));
    layout->setSpacing(4);
    resize(900, 560);

    OnExit(agunan_id, [this] { agunan_idExit(); });
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    // The remaining connections pick their signals on purpose. activated and clicked come from
    // user action only, while textChanged also fires on setText(), so loading a record runs the
    // page handlers but not the binding handler.
    connect(bt_search_rek_kredit, &QToolButton::clicked, this, &Tfr_EntryAgunanKredit::bt_search_rek_kreditClick);
    connect(cb_kreikatanagunan, &QComboBox::activated, this, &Tfr_EntryAgunanKredit::cb_kreikatanagunanClick);
    connect(no_shm_shgb, &QLineEdit::textChanged, this, &Tfr_EntryAgunanKredit::no_shm_shgbChange);
    connect(no_stnk, &QLineEdit::textChanged, this, &Tfr_EntryAgunanKredit::no_stnkChange);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryAgunanKredit::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryAgunanKredit::bt_cancelClick);
    // Needs the lists and date boxes made above. Called from this constructor, it resolves to this
    // class's own version.
    FormCreate();
    fr_EntryAgunanKredit = this;
}

// The global pointer is cleared only while it still points here. If a second dialog was created
// after this one, the pointer already belongs to that dialog and must survive this destruction.
Tfr_EntryAgunanKredit::~Tfr_EntryAgunanKredit()
{
    if (fr_EntryAgunanKredit == this)
        fr_EntryAgunanKredit = nullptr;
}

// Brings the dialog to the state of an empty new record. A database error is shown and ends the
// filling at that point, so later lists stay unfilled, but the dates, the office selection and the
// tag are still set and the dialog can open.
void Tfr_EntryAgunanKredit::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_save)
        return;  // the base constructor's run, before the controls exist
    try {
        // One query text serves both office boxes. Offices have no percentage, so a constant 0
        // fills the persen column.
        const QString offices =
            QStringLiteral("SELECT kode_kantor AS kode, nama_kantor AS nama, 0 AS persen FROM %1.app_kode_kantor ORDER BY kode_kantor")
                .arg(DbName);
        docentry::FillCodes(cb_kantor, offices);
        docentry::FillCodes(cb_lokasi_jaminan, offices);
        docentry::FillKindsAndBindings(cb_krejenisagunan, cb_kreikatanagunan);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    for (QDateEdit* d : {tgl_register, tgl_penilaian, tgl_sertifikat, tgl_ajb, tgl_exp_stnk, tgl_exp_pajak})
        d->setDate(SystemDate);
    // Both offices start at the user's own. This has to follow the filling of the lists, since a
    // key can only be selected among entries that are there.
    entryui::SelectKey(cb_kantor, LoginKodeKantor);
    entryui::SelectKey(cb_lokasi_jaminan, LoginKodeKantor);
    // Comes last, so that the presets above do not count as changes made by the user.
    setTag(0);
}

// The hash is keyed by the names of the database columns, which differ from the field names:
// no_shm_shgb takes its width from tanah_no_shm, kota_sertifikat from tanah_kabupaten. A new text
// field needs its pair in this table, or its length stays unlimited by the column.
void Tfr_EntryAgunanKredit::setMaxLengths(const QHash<QString, int>& widths)
{
    const std::pair<QLineEdit*, const char*> fields[] = {
        {agunan_id, "agunan_id"},          {no_shm_shgb, "tanah_no_shm"},           {no_surat_ukur, "tanah_no_surat_ukur"},
        {nm_sertifikat, "tanah_nama_pemilik"}, {kelurahan_sertifikat, "tanah_kelurahan"},
        {kecamatan_sertifikat, "tanah_kecamatan"}, {kota_sertifikat, "tanah_kabupaten"},
        {no_rekening, "no_rekening_agunan"}, {no_kohir, "tanah_no_kohir"},        {no_persil, "tanah_no_persil"},
        {pl_bangunan, "tanah_p_l_bangunan"}, {batas_tanah, "tanah_batas"},        {no_ajb, "tanah_nomor_ajb"},
        {nama_ppat, "tanah_nama_ppat"},    {jenis_kendaraan, "kend_jenis_kendaraan"}, {jml_roda, "kend_jumlah_roda"},
        {merk_kendaraan, "kend_merk"},     {tahun_kendaraan, "kend_tahun_pembuatan"}, {no_polisi, "kend_no_polisi"},
        {no_rangka, "kend_no_rangka"},     {no_mesin, "kend_no_mesin"},           {no_bpkb, "kend_no_bpkb"},
        {warna, "kend_warna"},             {nm_bpkb, "kend_atas_nama"},           {no_stnk, "kend_no_stnk"}};
    // A column missing from the hash yields 0 and leaves the field's limit alone. The account
    // number takes the smaller of its column and 25: a width of 40 gives 25, a width of 20 gives
    // 20.
    for (const auto& [field, column] : fields)
        if (const int w = widths.value(QString::fromLatin1(column)); w > 0)
            field->setMaxLength(std::min(w, field == no_rekening ? 25 : w));
    // The address box is multi-line and keeps to its column by its save.
}

// Call this for new records only, after construction. The id is kept twice, in the field and in
// proposedId_, so that the save can tell an untouched proposal from a typed id by comparing the
// two. The callback stays with the dialog and may be called several times, so whatever it captures
// must outlive the dialog's run.
void Tfr_EntryAgunanKredit::proposeId(const QString& id, std::function<QString()> next)
{
    agunan_id->setText(id);
    proposedId_ = id;
    nextId_ = std::move(next);
}

// Call it after the record has been loaded. The button and verification states are set after
// FormActivate(), so they hold whatever that call did to the controls; Cancel is enabled
// explicitly to leave a way out.
void Tfr_EntryAgunanKredit::makeViewOnly()
{
    lbl_view_only->setEnabled(false);
    FormActivate();
    lbl_view_only->setEnabled(true);
    bt_save->setEnabled(false);
    cb_verifikasi->setEnabled(false);
    bt_cancel->setEnabled(true);
}

// ---------------------------------------------------------------- handlers

void Tfr_EntryAgunanKredit::agunan_idExit()
{
    // Compared in trimmed form, as record() stores it. A correction is skipped because its own id
    // is of course in the table, and a blank id is left for the save to refuse.
    const QString id = agunan_id->text().trimmed();
    if (!newRecord() || id.isEmpty())
        return;
    try {
        if (IdTaken(id)) {
            ShowMsg(2, QStringLiteral("Agunan ID tersebut sudah ada...!"));
            // Focus goes back only while the dialog is on screen, so the check can also run on a
            // hidden form. This is only an early warning: bt_saveClick() looks the id up again, as
            // the user may save regardless.
            if (isVisible())
                agunan_id->setFocus();
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_EntryAgunanKredit::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    try {
        // Clearing the account is allowed: the customer name goes with it and the record counts as
        // changed, with no lookup made.
        if (account.isEmpty()) {
            nm_nasabah->clear();
            setTag(1);
            return;
        }
        const auto name = LoanCustomerName(account);
        // No value means that the account does not exist, which is different from a customer whose
        // name is blank. The tag is left alone here, as nothing was accepted.
        if (!name) {
            ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada"));
            if (isVisible())
                no_rekening->setFocus();
            return;
        }
        nm_nasabah->setText(*name);
        setTag(1);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_EntryAgunanKredit::bt_search_rek_kreditClick()
{
    auto picker = std::make_unique<Tfr_DaftarKredit>(this);
    // The list is opened before the picker is shown, so a failing query ends in a message instead
    // of an empty window.
    if (!picker->MyQKredit.open()) {
        ShowMsg(2, picker->MyQKredit.errorText());
        return;
    }
    // Reset before the run, so that a 2 found afterwards can only mean that a row was chosen in
    // this run. Any other value leaves account and name as they were.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    // The choice is read from the row on which the picker's query stands, so the picker must still
    // be alive here. The name is taken from the same row, which saves the lookup that
    // no_rekeningExit() would make.
    no_rekening->setText(picker->MyQKredit.text(QStringLiteral("no_rekening")).trimmed());
    nm_nasabah->setText(picker->MyQKredit.text(QStringLiteral("nama_nasabah")));
    setTag(1);
}

// The binding's percentage travels with each list entry in a second data role, next to the key, so
// no query is needed. Only a choice by the user gets here; a binding selected by load() leaves the
// record's own stored percentage in place.
void Tfr_EntryAgunanKredit::cb_kreikatanagunanClick()
{
    SetAmount(persen_dijamin, Amount::fromText(cb_kreikatanagunan->currentData(Qt::UserRole + 1).toString()));
}

void Tfr_EntryAgunanKredit::clearVehicle()
{
    for (QLineEdit* e : {jenis_kendaraan, jml_roda, merk_kendaraan, tahun_kendaraan, no_polisi, nm_bpkb, no_stnk, no_rangka,
                         no_mesin, no_bpkb, warna})
        e->clear();
    tgl_exp_stnk->setDate(SystemDate);
    tgl_exp_pajak->setDate(SystemDate);
}

// Clearing the certificate number fires no_shm_shgbChange(), which returns at once on the empty
// text, so this method can run from no_stnkChange() without closing the vehicle page.
void Tfr_EntryAgunanKredit::clearCertificate()
{
    for (QLineEdit* e : {no_shm_shgb, no_surat_ukur, nm_sertifikat, kelurahan_sertifikat, kecamatan_sertifikat, kota_sertifikat,
                         no_kohir, no_persil, pl_bangunan, batas_tanah, no_ajb, nama_ppat})
        e->clear();
    SetAmount(luas_tanah, Amount());
    tgl_sertifikat->setDate(SystemDate);
}

void Tfr_EntryAgunanKredit::no_shm_shgbChange()
{
    // An emptied number changes nothing, so deleting it does not open the vehicle page again. The
    // first character typed is enough to close that page and drop what it held.
    if (no_shm_shgb->text().isEmpty())
        return;
    // A certificate record: its vehicle page closes for good.
    tab_bpkb->setEnabled(false);
    clearVehicle();
    setTag(1);
}

void Tfr_EntryAgunanKredit::no_stnkChange()
{
    // The STNK number alone does not make a vehicle record; the BPKB number has to be there
    // already. With BPKB filled, the first STNK character closes the certificate page; with BPKB
    // blank, typing an STNK number leaves both pages open.
    if (no_bpkb->text().isEmpty())
        return;
    // A vehicle record: its certificate page closes for good.
    tab_sertifikat->setEnabled(false);
    clearCertificate();
    setTag(1);
}

// ---------------------------------------------------------------- load and read

void Tfr_EntryAgunanKredit::load(const rules::CollateralRecord& r)
{
    loading_ = true;
    agunan_id->setText(r.agunan_id);
    // A type not in the list gives index -1, which is raised to 0, so the box shows the first type
    // instead of nothing.
    jenis_sertifikat->setCurrentIndex(std::max(0, int(rules::CertificateTypes.indexOf(r.jenis_sertifikat))));
    no_shm_shgb->setText(r.no_shm_shgb);
    if (!r.no_shm_shgb.isEmpty())
        PageControl1->setCurrentWidget(tab_sertifikat);
    nm_sertifikat->setText(r.nm_sertifikat);
    no_surat_ukur->setText(r.no_surat_ukur);
    // QDateEdit cannot show an empty date and ignores an invalid one, so a record without a date
    // falls back to SystemDate. The other dates below are handled alike.
    tgl_sertifikat->setDate(r.tgl_sertifikat.isValid() ? r.tgl_sertifikat : SystemDate);
    kota_sertifikat->setText(r.kota_sertifikat);
    kelurahan_sertifikat->setText(r.kelurahan_sertifikat);
    kecamatan_sertifikat->setText(r.kecamatan_sertifikat);
    SetAmount(luas_tanah, r.luas_tanah);
    cb_verifikasi->setCurrentText(rules::ShownVerification(r.verifikasi));
    tgl_register->setDate(r.tgl_register.isValid() ? r.tgl_register : SystemDate);
    entryui::SelectKey(cb_kantor, r.kode_kantor);
    tgl_penilaian->setDate(r.tgl_penilaian.isValid() ? r.tgl_penilaian : SystemDate);
    no_rekening->setText(r.no_rekening_agunan);
    nm_nasabah->setText(r.nm_nasabah);
    no_kohir->setText(r.no_kohir);
    no_persil->setText(r.no_persil);
    pl_bangunan->setText(r.pl_bangunan);
    batas_tanah->setText(r.batas_tanah);
    tgl_ajb->setDate(r.tgl_ajb.isValid() ? r.tgl_ajb : SystemDate);
    no_ajb->setText(r.no_ajb);
    nama_ppat->setText(r.nama_ppat);
    entryui::SelectKey(cb_krejenisagunan, r.jenis_agunan_detail);
    entryui::SelectKey(cb_kreikatanagunan, r.ikatan_agunan_detail);
    // Set after the binding and taken from the record, so a percentage that has since changed in
    // the code list does not alter a stored record.
    SetAmount(persen_dijamin, r.persen_dijaminkan_detail);
    SetAmount(jml_taksasi_agunan, r.nilai_taksasi_detail);
    SetAmount(jml_njop, r.nilai_njop_detail);
    SetAmount(jml_harga_pasar, r.nilai_pasar_detail);
    SetAmount(jml_apht, r.nilai_apht_detail);
    entryui::SelectKey(cb_lokasi_jaminan, r.kode_kantor_lokasi_jaminan);
    // With a certificate number present, no_shm_shgbChange() has already closed and cleared the
    // vehicle page, so its values are not filled in again.
    if (r.no_shm_shgb.isEmpty()) {
        jenis_kendaraan->setText(r.jenis_kendaraan);
        jml_roda->setText(r.jml_roda);
        merk_kendaraan->setText(r.merk_kendaraan);
        tahun_kendaraan->setText(r.tahun_kendaraan);
        no_polisi->setText(r.no_polisi);
        no_rangka->setText(r.no_rangka);
        no_mesin->setText(r.no_mesin);
        // Has to come before no_stnk below. Setting the STNK number fires no_stnkChange(), which
        // closes the certificate page only if it finds a BPKB number; in the reverse order a
        // loaded vehicle record would keep both pages open.
        no_bpkb->setText(r.no_bpkb);
        if (!r.no_bpkb.isEmpty())
            PageControl1->setCurrentWidget(tab_bpkb);
        warna->setText(r.warna);
        nm_bpkb->setText(r.nm_bpkb);
        alamat_bpkb->setPlainText(r.alamat_bpkb);
        no_stnk->setText(r.no_stnk);
        tgl_exp_stnk->setDate(r.tgl_exp_stnk.isValid() ? r.tgl_exp_stnk : SystemDate);
        tgl_exp_pajak->setDate(r.tgl_exp_pajak.isValid() ? r.tgl_exp_pajak : SystemDate);
    }
    // A correction keeps the record's id: the record is addressed by it.
    no_id->setText(r.agunan_id);
    // From here on newRecord() is false, so the save issues an update and skips the search for a
    // duplicate id.
    agunan_id->setReadOnly(true);
    loading_ = false;
    // The page handlers set the tag to 1 during the assignments above. Resetting it any earlier
    // would make a record that was merely opened look changed.
    setTag(0);
}

// A plain reading of the inputs, without checks or database access. The id, the account and the
// two title numbers are trimmed, because blanks around them would spoil the tests for empty and
// the comparison with the proposed id; most other texts go out as typed.
rules::CollateralRecord Tfr_EntryAgunanKredit::record() const
{
    rules::CollateralRecord r;
    r.agunan_id = agunan_id->text().trimmed();
    r.verifikasi = cb_verifikasi->currentText();
    r.tgl_register = tgl_register->date();
    r.kode_kantor = entryui::KeyOf(cb_kantor);
    r.no_rekening_agunan = no_rekening->text().trimmed();
    r.nm_nasabah = nm_nasabah->text();
    r.jenis_sertifikat = jenis_sertifikat->currentText();
    r.no_shm_shgb = no_shm_shgb->text().trimmed();
    r.tgl_sertifikat = tgl_sertifikat->date();
    r.no_surat_ukur = no_surat_ukur->text();
    r.luas_tanah = AmountOf(luas_tanah);
    r.nm_sertifikat = nm_sertifikat->text();
    r.kelurahan_sertifikat = kelurahan_sertifikat->text();
    r.kecamatan_sertifikat = kecamatan_sertifikat->text();
    r.kota_sertifikat = kota_sertifikat->text();
    r.no_kohir = no_kohir->text();
    r.no_persil = no_persil->text();
    r.pl_bangunan = pl_bangunan->text();
    r.batas_tanah = batas_tanah->text();
    r.tgl_ajb = tgl_ajb->date();
    r.no_ajb = no_ajb->text();
    r.nama_ppat = nama_ppat->text();
    r.jenis_kendaraan = jenis_kendaraan->text();
    r.jml_roda = jml_roda->text();
    r.merk_kendaraan = merk_kendaraan->text();
    r.tahun_kendaraan = tahun_kendaraan->text();
    r.no_polisi = no_polisi->text();
    r.no_rangka = no_rangka->text();
    r.no_mesin = no_mesin->text();
    r.no_bpkb = no_bpkb->text().trimmed();
    r.warna = warna->text();
    r.nm_bpkb = nm_bpkb->text();
    // One line, as the vehicle title prints it; no longer than its column.
    r.alamat_bpkb = alamat_bpkb->toPlainText().simplified().left(100);
    r.no_stnk = no_stnk->text();
    r.tgl_exp_stnk = tgl_exp_stnk->date();
    r.tgl_exp_pajak = tgl_exp_pajak->date();
    r.tgl_penilaian = tgl_penilaian->date();
    r.jenis_agunan_detail = entryui::KeyOf(cb_krejenisagunan);
    r.ikatan_agunan_detail = entryui::KeyOf(cb_kreikatanagunan);
    r.persen_dijaminkan_detail = AmountOf(persen_dijamin);
    r.nilai_taksasi_detail = AmountOf(jml_taksasi_agunan);
    r.nilai_njop_detail = AmountOf(jml_njop);
    r.nilai_pasar_detail = AmountOf(jml_harga_pasar);
    r.nilai_apht_detail = AmountOf(jml_apht);
    r.kode_kantor_lokasi_jaminan = entryui::KeyOf(cb_lokasi_jaminan);
    return r;
}

// ---------------------------------------------------------------- save

void Tfr_EntryAgunanKredit::bt_saveClick()
{
    // A copy, not a constant: the repair step further down may give it another id before the
    // statement is built again.
    rules::CollateralRecord r = record();
    if (r.agunan_id.isEmpty()) {
        ShowMsg(2, QStringLiteral("Agunan ID masih kosong...!"));
        if (isVisible())
            agunan_id->setFocus();
        return;
    }
    // Everything up to the script is a check that leaves the dialog open with its contents, so the
    // user can correct the input and press Save again.
    const bool isNew = newRecord();
    // A typed id already in use is refused here; a proposed one is taken
    // on the unique key inside the save, which draws the next one when
    // another workstation has saved it meanwhile.
    const bool proposed = isNew && nextId_ && r.agunan_id == proposedId_;
    try {
        // The lookup is limited to typed ids. If it fails, the save stops, since storing without
        // knowing whether the id is free could only end in a worse message.
        if (isNew && !proposed && IdTaken(r.agunan_id)) {
            ShowMsg(2, QStringLiteral("Agunan ID tersebut sudah ada...!"));
            if (isVisible())
                agunan_id->setFocus();
            return;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // Decided once from the record as read. The kind selects the statement's form, and it stays
    // valid through a repair, which touches nothing but the id.
    const rules::RecordKind kind = rules::RecordKindOf(r);
    // Neither a certificate nor a vehicle title: nothing could be stored,
    // and the caller must not read it as saved.
    if (kind == rules::RecordKind::None) {
        ShowMsg(2, QStringLiteral("No Sertifikat atau No. BPKB masih kosong...!"));
        if (isVisible())
            no_shm_shgb->setFocus();
        return;
    }
    // Captures the record by reference, so calling it again after r.agunan_id has changed yields a
    // statement with the new id. It is called once for the first attempt and once for each repair.
    auto script = [&] {
        QStringList s = NewScript();
        s << (isNew ? InsertStatement(r, kind) : UpdateStatement(r, kind));
        return s;
    };
    SaveOptions options;
    options.errorFirst = true;
    // The proposed id saved meanwhile by another workstation: the record
    // takes the next one. A typed id is never changed.
    options.mend = [&](const QString&, QStringList& s) {
        // A correction, a dialog without a proposal and a typed id all return false here, which
        // leaves the script as it was.
        if (!isNew || !nextId_ || r.agunan_id != proposedId_)
            return false;
        try {
            // Tells a collision from other failures: if the id is still free, something else went
            // wrong, and a new id would not help.
            if (!IdTaken(r.agunan_id))
                return false;
            proposedId_ = nextId_();
        } catch (const zdb::DbError&) {
            return false;
        }
        // Field, record and proposedId_ change together, so the user sees the id really stored and
        // a second collision can be repaired too. Say B5 is taken and next gives B6: the record
        // now carries B6, equals the proposal again, and may move on to B7.
        agunan_id->setText(proposedId_);
        r.agunan_id = proposedId_;
        s = script();
        return true;
    };
    if (!SaveScriptWithRetry(script(), kEntryForm, options))
        return;  // nothing stored: the dialog stays open with what was typed
    // Set before accept(), because accept() runs done(), which calls ConfirmDiscardChanges()
    // before the dialog may close. The caller also reads this value after the modal run.
    setTag(2);
    accept();
}

// QDialog leads accept(), reject(), the Escape key and the window's close button through here, so
// one test covers every one of these ways out. Returning without calling the base keeps the dialog
// open.
void Tfr_EntryAgunanKredit::done(int result)
{
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}
