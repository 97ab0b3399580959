/*
 * Holds what the entry forms of custody documents share: the header fields, the SLIK and APOLO
 * pages, and the way between these controls and database columns. The constructor creates and
 * connects the controls, buildCommon arranges them around the pages a concrete form brings, and
 * FormCreate fills the lists and dates. The load methods put a stored row into the controls, and
 * the ...Columns methods give the values back as name and value pairs under the same column names.
 * commonChecks comes before a save, and done() is the one gate through which the dialog closes.
 */
#include "collateral/DocumentEntryDialog.h"

#include "collateral/rules/DocumentEntryRules.h"
#include "collateral/rules/DocumentRows.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/SlikCodePicker.h"
#include "customer/CodeInputs.h"
#include "customer/EntryWidgets.h"
#include "savings/SavingsWidgets.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace rules = collateral::rules;
using rules::ColumnValue;
using savingsui::AmountEdit;
using savingsui::AmountOf;
using savingsui::SetAmount;

namespace docentry {

// The key of the current item is its data, or its text when it carries none. An item "03 - X" with
// data "03" gives "03"; a plain item "ASLI" gives "ASLI".
QString KeyOf(const QComboBox* box)
{
    const QVariant data = box->currentData();
    return data.isValid() ? data.toString() : box->currentText();
}

// The reverse of KeyOf: looks for the key in the item data first, then in the item text. A key
// found in neither gives index -1, which leaves the box with no selection instead of the previous
// one.
void SelectKey(QComboBox* box, const QString& key)
{
    const int at = box->findData(key.trimmed());
    box->setCurrentIndex(at >= 0 ? at : box->findText(key.trimmed()));
}

// An invalid date becomes a null that still has the type QDate, so the value remains recognisable
// as a missing date and not as an empty text.
QVariant DateValue(const QDateEdit* d) { return d->date().isValid() ? QVariant(d->date()) : QVariant(QMetaType(QMetaType::QDate)); }

// A missing or invalid stored date shows the fallback; a later save then writes that fallback, as
// the control cannot show that the date was missing.
void SetDate(QDateEdit* d, const QDate& stored, const QDate& fallback) { d->setDate(stored.isValid() ? stored : fallback); }

// The statement must name its columns kode, nama and persen, whatever the table calls them. The
// box is emptied before the query opens, so when openOrThrow raises, the box is left empty and the
// caller has to report the error.
void FillCodes(QComboBox* box, const QString& sql)
{
    box->clear();
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql);
    q.openOrThrow();
    for (q.first(); !q.eof(); q.next()) {
        const QString code = q.text(QStringLiteral("kode")).trimmed();
        // The trimmed code is stored as item data, which is what KeyOf returns and SelectKey
        // searches for.
        box->addItem(code + QStringLiteral(" - ") + q.text(QStringLiteral("nama")), code);
        // addItem keeps the code under Qt::UserRole, so the percentage goes one role higher;
        // cb_kreikatanagunanClick reads it back from there.
        box->setItemData(box->count() - 1, q.text(QStringLiteral("persen")), Qt::UserRole + 1);
    }
}

// Both lists carry persen_default as persen, the default percentage of the kind or binding. An
// error in the first fill is passed on and leaves the second box untouched.
void FillKindsAndBindings(QComboBox* kinds, QComboBox* bindings)
{
    FillCodes(kinds, QStringLiteral("SELECT kode_jenis_agunan AS kode, deskripsi_jenis_agunan AS nama, persen_default AS persen "
                                    "FROM %1.kre_kode_jenis_agunan ORDER BY kode_jenis_agunan")
                         .arg(DbName));
    FillCodes(bindings, QStringLiteral("SELECT kode_ikatan_hukum AS kode, deskripsi_ikatan_hukum AS nama, persen_default AS persen "
                                       "FROM %1.kre_kode_ikatan_hukum_agunan ORDER BY kode_ikatan_hukum")
                            .arg(DbName));
}

const QStringList kAsliItems = {QStringLiteral("ASLI"), QStringLiteral("COPY")};

}  // namespace docentry

namespace {

// Two decimals, for the header and APOLO columns; the SLIK amounts are written without decimals.
QString amountText(const QLineEdit* e) { return AmountOf(e).toSql(2); }

// The order matters: index 0 is Y and index 1 is T. The setCurrentIndex calls of the constructor
// and the indexes from rules::YesNoIndex rely on it.
const QStringList kSlikYesNo = {QStringLiteral("Y"), QStringLiteral("T")};

}  // namespace

// Creates and connects the shared controls but gives the dialog no layout; a concrete form does
// that by calling buildCommon with its own pages. No list is read from the database here, as that
// is left to FormCreate. ownOfficeOnly limits the offices FormCreate offers to users without wider
// rights.
DocumentEntryDialog::DocumentEntryDialog(QWidget* parent, const char* name, bool ownOfficeOnly)
    : Tfr_template(parent), ownOfficeOnly_(ownOfficeOnly)
{
    setObjectName(QString::fromLatin1(name));
    using entryui::TextCase;
    header_ = new QWidget(this);
    QWidget* h = header_;
    tgl_register = entryui::DateBox(h, "tgl_register", QStringLiteral("Tanggal Register"));
    cb_krejenisagunan = entryui::Lookup(h, "cb_krejenisagunan", QStringLiteral("Jenis Agunan"), true);
    cb_lokasi_jaminan = entryui::Lookup(h, "cb_lokasi_jaminan", QStringLiteral("Kantor Lokasi Jaminan"));
    jml_taksasi_agunan = AmountEdit(h, "jml_taksasi_agunan", QStringLiteral("Nilai Taksasi Agunan"));
    jml_harga_pasar = AmountEdit(h, "jml_harga_pasar", QStringLiteral("Harga Pasar"));
    cb_kreikatanagunan = entryui::Lookup(h, "cb_kreikatanagunan", QStringLiteral("Ikatan Agunan"), true);
    persen_dijamin = AmountEdit(h, "persen_dijamin", QStringLiteral("Persen Dijamin"));
    // Not typed by the user: the value comes from the chosen binding's default percentage or from
    // a stored row.
    persen_dijamin->setReadOnly(true);
    jml_njop = AmountEdit(h, "jml_njop", QStringLiteral("NJOP"));
    jml_apht = AmountEdit(h, "jml_apht", QStringLiteral("APHT"));
    cb_verifikasi = entryui::Choice(h, "cb_verifikasi", {QStringLiteral("0"), QStringLiteral("1")}, QStringLiteral("Status Verifikasi"));
    cb_verifikasi->setEnabled(false);
    auto* grid = new QGridLayout(h);
    grid->setContentsMargins(0, 0, 0, 0);
    // Each logical column takes two grid columns, the caption in 2c and the control in 2c + 1.
    // put(2, 1, ...) therefore fills grid columns 2 and 3, and the stretch set below on columns 1
    // and 3 goes to the controls.
    auto put = [&](int row, int column, const char* caption, QWidget* w) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), h), row, column * 2);
        grid->addWidget(w, row, column * 2 + 1);
    };
    put(0, 0, "Tanggal Register", tgl_register);
    put(1, 0, "Jenis Agunan", cb_krejenisagunan);
    put(2, 0, "Kantor Lokasi Jaminan", cb_lokasi_jaminan);
    put(3, 0, "Nilai Taksasi Agunan", jml_taksasi_agunan);
    put(4, 0, "Harga Pasar", jml_harga_pasar);
    put(0, 1, "Ikatan Agunan", cb_kreikatanagunan);
    put(1, 1, "Persen Dijamin", persen_dijamin);
    put(2, 1, "NJOP", jml_njop);
    put(3, 1, "APHT", jml_apht);
    put(4, 1, "Status Verifikasi (1:OK)", cb_verifikasi);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    agunan_id = entryui::Edit(this, "agunan_id", QStringLiteral("Agunan ID"), true, TextCase::Upper);
    // Disabled because the id is put in by program code, such as loadHeader, and is not for
    // typing.
    agunan_id->setEnabled(false);
    no_id = new QLineEdit(this);
    no_id->setObjectName(QStringLiteral("no_id"));
    no_id->hide();
    nm_table = new QLabel(this);
    nm_table->setObjectName(QStringLiteral("nm_table"));
    nm_table->hide();
    lainnya = entryui::Memo(this, "lainnya", QStringLiteral("Untuk baris berikutnya tekan : Shift + Enter"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // Page "SLIK".
    auto* slik = new QWidget(PageControl1);
    // Makes a code field, its name field and its pick button in one go. The trio is kept in a
    // local because the form row and the SlikCodeField below need all three parts.
    auto code = [&](const char* codeName, const char* nameName, const char* pickName, const char* hint, int width) {
        return savingsui::MakeCodeField(slik, codeName, nameName, pickName, QString::fromLatin1(hint), width);
    };
    const auto jenis = code("slik_jenis_agunan", "slik_nm_jenis_agunan", "bt_slik_jenis_agunan", "Jenis Agunan", 20);
    const auto lembaga = code("slik_kode_lembaga_pemeringkat", "slik_nm_lembaga_pemeringkat", "bt_slik_kode_lembaga_pemeringkat",
                              "Lembaga Pemeringkat", 3);
    const auto pengikatan = code("slik_kode_jenis_pengikatan", "slik_nm_jenis_pengikatan", "bt_slik_kode_jenis_pengikatan",
                                 "Jenis Pengikatan", 3);
    const auto dati = code("slik_dati2_agunan", "slik_nm_dati2_agunan", "bt_slik_dati2_agunan", "Kode Dati 2 Agunan", 4);
    slik_jenis_agunan = jenis.code;
    slik_nm_jenis_agunan = jenis.name;
    slik_kode_lembaga_pemeringkat = lembaga.code;
    slik_nm_lembaga_pemeringkat = lembaga.name;
    slik_kode_jenis_pengikatan = pengikatan.code;
    slik_nm_jenis_pengikatan = pengikatan.name;
    slik_dati2_agunan = dati.code;
    slik_nm_dati2_agunan = dati.name;
    slik_status_agunan = entryui::Choice(slik, "slik_status_agunan", {QStringLiteral("1 - Tersedia"), QStringLiteral("2 - Indent")},
                                         QStringLiteral("Status Agunan"));
    slik_peringkat_agunan = entryui::Edit(slik, "slik_peringkat_agunan", QStringLiteral("Peringkat Agunan"));
    slik_peringkat_agunan->setMaxLength(6);
    slik_tgl_pengikatan = entryui::DateBox(slik, "slik_tgl_pengikatan", QStringLiteral("Tanggal Pengikatan"));
    slik_nama_pemilik = entryui::Edit(slik, "slik_nama_pemilik", QStringLiteral("Nama Pemilik Agunan"));
    slik_nama_pemilik->setMaxLength(150);
    slik_bukti_kepemilikan = entryui::Edit(slik, "slik_bukti_kepemilikan", QStringLiteral("Bukti Kepemilikan"));
    slik_bukti_kepemilikan->setMaxLength(150);
    slik_alamat_agunan = entryui::Edit(slik, "slik_alamat_agunan", QStringLiteral("Alamat Agunan"));
    slik_alamat_agunan->setMaxLength(300);
    slik_nilai_agunan_njop = AmountEdit(slik, "slik_nilai_agunan_njop", QStringLiteral("Nilai Agunan (NJOP)"));
    slik_nilai_agunan_ljk = AmountEdit(slik, "slik_nilai_agunan_ljk", QStringLiteral("Nilai Agunan (LJK)"));
    slik_tgl_penilaian_ljk = entryui::DateBox(slik, "slik_tgl_penilaian_ljk", QStringLiteral("Tanggal Penilaian (LJK)"));
    slik_nilai_agunan_independen = AmountEdit(slik, "slik_nilai_agunan_independen", QStringLiteral("Nilai Agunan Independen"));
    slik_nama_penilai_independen = entryui::Edit(slik, "slik_nama_penilai_independen", QStringLiteral("Nama Penilai Independen"));
    slik_nama_penilai_independen->setMaxLength(150);
    slik_tgl_penilaian_independen = entryui::DateBox(slik, "slik_tgl_penilaian_independen", QStringLiteral("Tgl Penilaian Independen"));
    slik_paripasu = entryui::Choice(slik, "slik_paripasu", kSlikYesNo, QStringLiteral("Paripasu"));
    // A new entry starts as T for paripasu and for the joint account, and as Y for the insurance
    // below.
    slik_paripasu->setCurrentIndex(1);
    slik_persentase_paripasu = AmountEdit(slik, "slik_persentase_paripasu", QStringLiteral("Persentase Paripasu"));
    slik_join_account = entryui::Choice(slik, "slik_join_account", kSlikYesNo, QStringLiteral("Status Join Account"));
    slik_join_account->setCurrentIndex(1);
    slik_diasuransikan = entryui::Choice(slik, "slik_diasuransikan", kSlikYesNo, QStringLiteral("Diasuransikan"));
    slik_diasuransikan->setCurrentIndex(0);
    slik_keterangan = entryui::Memo(slik, "slik_keterangan", QStringLiteral("Keterangan :"));
    slik_keterangan->setMaximumHeight(48);
    auto* slikForm = new QFormLayout(slik);
    slikForm->addRow(QStringLiteral("Jenis Agunan"), savingsui::CodeRow(slik, jenis, 120));
    slikForm->addRow(QStringLiteral("Status Agunan"), slik_status_agunan);
    slikForm->addRow(QStringLiteral("Lembaga Pemeringkat"), savingsui::CodeRow(slik, lembaga));
    slikForm->addRow(QStringLiteral("Peringkat Agunan"), slik_peringkat_agunan);
    slikForm->addRow(QStringLiteral("Jenis Pengikatan"), savingsui::CodeRow(slik, pengikatan));
    slikForm->addRow(QStringLiteral("Tanggal Pengikatan"), slik_tgl_pengikatan);
    slikForm->addRow(QStringLiteral("Nama Pemilik Agunan"), slik_nama_pemilik);
    slikForm->addRow(QStringLiteral("Bukti Kepemilikan"), slik_bukti_kepemilikan);
    slikForm->addRow(QStringLiteral("Alamat Agunan"), slik_alamat_agunan);
    slikForm->addRow(QStringLiteral("Kode Dati 2 Agunan"), savingsui::CodeRow(slik, dati));
    slikForm->addRow(QStringLiteral("Nilai Agunan (NJOP)"), slik_nilai_agunan_njop);
    slikForm->addRow(QStringLiteral("Nilai Agunan (LJK)"), slik_nilai_agunan_ljk);
    slikForm->addRow(QStringLiteral("Tanggal Penilaian (LJK)"), slik_tgl_penilaian_ljk);
    slikForm->addRow(QStringLiteral("Nilai Agunan Independen"), slik_nilai_agunan_independen);
    slikForm->addRow(QStringLiteral("Nama Penilai Independen"), slik_nama_penilai_independen);
    slikForm->addRow(QStringLiteral("Tgl Penilaian Independen"), slik_tgl_penilaian_independen);
    slikForm->addRow(QStringLiteral("Paripasu"), slik_paripasu);
    slikForm->addRow(QStringLiteral("Persentase Paripasu"), slik_persentase_paripasu);
    slikForm->addRow(QStringLiteral("Status Join Account"), slik_join_account);
    slikForm->addRow(QStringLiteral("Diasuransikan"), slik_diasuransikan);
    slikForm->addRow(QStringLiteral("Keterangan :"), slik_keterangan);
    // Each of these objects ties a code field, its pick button and its name field to one reference
    // table. Their Exit() checks the code and is called both when the field is left and after a
    // load.
    slikJenis_ = new SlikCodeField(this, slik_jenis_agunan, jenis.pick, slik_nm_jenis_agunan, QStringLiteral("slik_ref_jenis_agunan"));
    slikLembaga_ = new SlikCodeField(this, slik_kode_lembaga_pemeringkat, lembaga.pick, slik_nm_lembaga_pemeringkat,
                                     QStringLiteral("slik_ref_lembaga_pemeringkat"));
    slikPengikatan_ = new SlikCodeField(this, slik_kode_jenis_pengikatan, pengikatan.pick, slik_nm_jenis_pengikatan,
                                        QStringLiteral("slik_ref_jenis_pengikatan"));
    slikDati_ = new SlikCodeField(this, slik_dati2_agunan, dati.pick, slik_nm_dati2_agunan, QStringLiteral("slik_ref_dati"));
    slik_ = slik;

    // Page "APOLO".
    auto* apolo = new QWidget(PageControl1);
    const auto kind = savingsui::MakeCodeField(apolo, "sandi_jenis_agunan", "nm_jenis_agunan", "bt_sandi_jenis_agunan",
                                               QStringLiteral("Jenis Agunan"), 3);
    const auto appraiser = savingsui::MakeCodeField(apolo, "sandi_nilai_agunan_penilai", "nm_nilai_agunan_penilai",
                                                    "bt_sandi_nilai_agunan_penilai", QStringLiteral("Penilai"), 1);
    sandi_jenis_agunan = kind.code;
    nm_jenis_agunan = kind.name;
    bt_sandi_jenis_agunan = kind.pick;
    sandi_nilai_agunan_penilai = appraiser.code;
    nm_nilai_agunan_penilai = appraiser.name;
    bt_sandi_nilai_agunan_penilai = appraiser.pick;
    // These two codes are required from the start, whatever the collateral's status; the SLIK
    // inputs get their marks from slik_status_agunanChange.
    entryui::SetRequired(sandi_jenis_agunan, true);
    entryui::SetRequired(sandi_nilai_agunan_penilai, true);
    alamat_agunan = entryui::Edit(apolo, "alamat_agunan", QStringLiteral("Alamat Agunan"));
    alamat_agunan->setMaxLength(150);
    nilai_diagunkan = AmountEdit(apolo, "nilai_diagunkan", QStringLiteral("Nilai yang Diagunkan"));
    nilai_agunan_nominal = AmountEdit(apolo, "nilai_agunan_nominal", QStringLiteral("Nominal"));
    nilai_agunan_tgl_penilaian = entryui::DateBox(apolo, "nilai_agunan_tgl_penilaian", QStringLiteral("Tanggal Penilaian Terakhir"));
    nilai_diperhitungkan_likuid = AmountEdit(apolo, "nilai_diperhitungkan_likuid", QStringLiteral("Likuid"));
    nilai_diperhitungkan_nonlikuid = AmountEdit(apolo, "nilai_diperhitungkan_nonlikuid", QStringLiteral("Non Likuid"));
    auto* apoloForm = new QFormLayout(apolo);
    apoloForm->addRow(QStringLiteral("Jenis Agunan"), savingsui::CodeRow(apolo, kind));
    apoloForm->addRow(QStringLiteral("Alamat Agunan"), alamat_agunan);
    apoloForm->addRow(QStringLiteral("Nilai yang Diagunkan"), nilai_diagunkan);
    apoloForm->addRow(QStringLiteral("Nilai Agunan: Nominal"), nilai_agunan_nominal);
    apoloForm->addRow(QStringLiteral("Penilai"), savingsui::CodeRow(apolo, appraiser));
    apoloForm->addRow(QStringLiteral("Tanggal Penilaian Terakhir"), nilai_agunan_tgl_penilaian);
    apoloForm->addRow(QStringLiteral("PPAP: Likuid"), nilai_diperhitungkan_likuid);
    apoloForm->addRow(QStringLiteral("PPAP: Non Likuid"), nilai_diperhitungkan_nonlikuid);
    apolo_ = apolo;

    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Batal"));

    // currentIndexChanged also fires when program code changes the index, so the required marks
    // follow a load. The paripasu box below uses activated, which a load does not fire; otherwise
    // the handler could act while a stored row is being put into the page.
    connect(slik_status_agunan, &QComboBox::currentIndexChanged, this, &DocumentEntryDialog::slik_status_agunanChange);
    connect(slik_paripasu, &QComboBox::activated, this, &DocumentEntryDialog::slik_paripasuChange);
    OnExit(sandi_jenis_agunan, [this] { sandi_jenis_agunanExit(); });
    OnExit(sandi_nilai_agunan_penilai, [this] { sandi_nilai_agunan_penilaiExit(); });
    connect(bt_sandi_jenis_agunan, &QToolButton::clicked, this, &DocumentEntryDialog::bt_sandi_jenis_agunanClick);
    connect(bt_sandi_nilai_agunan_penilai, &QToolButton::clicked, this, &DocumentEntryDialog::bt_sandi_nilai_agunan_penilaiClick);
    connect(bt_save, &QPushButton::clicked, this, &DocumentEntryDialog::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &DocumentEntryDialog::bt_cancelClick);
    // The lambda captures the pointer by value; a reference to the loop variable would dangle once
    // the loop has ended.
    for (SlikCodeField* f : {slikJenis_, slikLembaga_, slikPengikatan_, slikDati_})
        OnExit(f->code(), [f] { f->Exit(); });
    // Called by hand because no signal has fired since the connections were made; without these
    // two calls the required marks and the read-only states would be missing until the first
    // change.
    slik_status_agunanChange();
    ApplyLiquidityInputs();
}

// Lays out the dialog once the concrete form has made its first page and the widget for its
// papers. The tabs stand in the order own page, papers with notes, SLIK, APOLO. It installs the
// dialog's layout and hands the shared widgets to the tabs, so it is to be called once per dialog.
void DocumentEntryDialog::buildCommon(QWidget* firstPage, const QString& firstTitle, QWidget* papers)
{
    PageControl1->addTab(firstPage, firstTitle);
    auto* paperPage = new QWidget(PageControl1);
    auto* paperLayout = new QVBoxLayout(paperPage);
    paperLayout->addWidget(papers);
    paperLayout->addWidget(new QLabel(QStringLiteral("Lainnya"), paperPage));
    paperLayout->addWidget(lainnya, 1);
    PageControl1->addTab(paperPage, QStringLiteral("Data Lampiran"));
    // The SLIK page is a long single-column form, so it is wrapped to scroll instead of forcing
    // the dialog's height.
    PageControl1->addTab(entryui::Scrolled(slik_), QStringLiteral("SLIK"));
    PageControl1->addTab(apolo_, QStringLiteral("APOLO"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header_);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(ButtonRow({bt_save, bt_cancel}));
    resize(900, 620);
}

void DocumentEntryDialog::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_save)
        return;  // the base constructor's run, before the controls exist
    // The constant 0 AS persen is there because FillCodes reads a persen column from every
    // statement; offices have no percentage.
    QString offices = QStringLiteral("SELECT kode_kantor AS kode, nama_kantor AS nama, 0 AS persen FROM %1.app_kode_kantor ").arg(DbName);
    // All three conditions are needed for the short list: the form asks for it, the user is no
    // administrator and belongs to none of the groups. The list then holds the login office alone.
    if (ownOfficeOnly_ && !IsAdminUser(LoginUser) && !IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT")))
        offices += QStringLiteral("WHERE kode_kantor=") + QuotedStr(LoginKodeKantor) + u' ';
    // The fills share one try: after the first error the remaining boxes are not filled, and the
    // message is shown once.
    try {
        docentry::FillCodes(cb_lokasi_jaminan, offices + QStringLiteral("ORDER BY kode_kantor"));
        docentry::FillKindsAndBindings(cb_krejenisagunan, cb_kreikatanagunan);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // A new entry starts with SystemDate in its date fields, the same date the load methods use
    // for a missing stored one.
    for (QDateEdit* d : {tgl_register, slik_tgl_pengikatan, slik_tgl_penilaian_ljk, slik_tgl_penilaian_independen,
                         nilai_agunan_tgl_penilaian})
        d->setDate(SystemDate);
}

// Replaces the office list, possibly cut to the user's own office, by the full one. Call it before
// loadHeader: with the short list, a document kept at another office finds no item, the box ends
// without a selection, and there would be no key left to restore here.
void DocumentEntryDialog::showAllOffices()
{
    // The key is taken before the fill, because FillCodes clears the box and the selection with
    // it. It is selected again even after an error, when the list may be empty and the box then
    // stays without a selection.
    const QString keep = docentry::KeyOf(cb_lokasi_jaminan);
    try {
        docentry::FillCodes(cb_lokasi_jaminan, QStringLiteral("SELECT kode_kantor AS kode, nama_kantor AS nama, 0 AS persen FROM "
                                                    "%1.app_kode_kantor ORDER BY kode_kantor")
                                         .arg(DbName));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    docentry::SelectKey(cb_lokasi_jaminan, keep);
}

// The header as column and value pairs, under the names loadHeader reads; a field added to one
// belongs in the other. The verification status is shown in the header but is not in this list, so
// the values given here do not carry it.
std::vector<ColumnValue> DocumentEntryDialog::headerColumns() const
{
    return {{QStringLiteral("agunan_id"), agunan_id->text().trimmed()},
            {QStringLiteral("jenis_agunan_detail"), docentry::KeyOf(cb_krejenisagunan)},
            {QStringLiteral("ikatan_agunan_detail"), docentry::KeyOf(cb_kreikatanagunan)},
            {QStringLiteral("persen_dijaminkan_detail"), amountText(persen_dijamin)},
            {QStringLiteral("nilai_taksasi_detail"), amountText(jml_taksasi_agunan)},
            {QStringLiteral("nilai_njop_detail"), amountText(jml_njop)},
            {QStringLiteral("nilai_pasar_detail"), amountText(jml_harga_pasar)},
            {QStringLiteral("nilai_apht_detail"), amountText(jml_apht)},
            {QStringLiteral("tgl_register"), docentry::DateValue(tgl_register)},
            {QStringLiteral("kode_kantor_lokasi_jaminan"), docentry::KeyOf(cb_lokasi_jaminan)},
            {QStringLiteral("lain_lain"), lainnya->toPlainText()}};
}

// The SLIK page as column and value pairs. Amounts and the paripasu percentage are written with no
// decimals, unlike the header's two. alamat_agunan is a column name here and in apoloColumns with
// a different control behind it, so the two lists must not be merged into one.
std::vector<ColumnValue> DocumentEntryDialog::slikColumns() const
{
    return {{QStringLiteral("flag_detail"), QStringLiteral("D")},
            {QStringLiteral("kode_jenis_segment_fasilitas"), QStringLiteral("F01")},
            {QStringLiteral("kode_status_agunan"), rules::SlikStatusCode(slik_status_agunan->currentText())},
            {QStringLiteral("kode_jenis_agunan"), slik_jenis_agunan->text().trimmed()},
            {QStringLiteral("peringkat_agunan"), slik_peringkat_agunan->text().trimmed()},
            {QStringLiteral("kode_lembaga_pemeringkat"), slik_kode_lembaga_pemeringkat->text().trimmed()},
            {QStringLiteral("kode_jenis_pengikatan"), slik_kode_jenis_pengikatan->text().trimmed()},
            {QStringLiteral("tanggal_pengikatan"), docentry::DateValue(slik_tgl_pengikatan)},
            {QStringLiteral("nama_pemilik_agunan"), slik_nama_pemilik->text().trimmed()},
            {QStringLiteral("bukti_kepemilikan"), slik_bukti_kepemilikan->text().trimmed()},
            {QStringLiteral("alamat_agunan"), slik_alamat_agunan->text().trimmed()},
            {QStringLiteral("kode_kab_kota"), slik_dati2_agunan->text().trimmed()},
            {QStringLiteral("nilai_agunan"), AmountOf(slik_nilai_agunan_njop).toSql(0)},
            {QStringLiteral("nilai_agunan_menurut_ljk"), AmountOf(slik_nilai_agunan_ljk).toSql(0)},
            {QStringLiteral("tanggal_penilaian_ljk"), docentry::DateValue(slik_tgl_penilaian_ljk)},
            {QStringLiteral("nilai_agunan_penilai_independen"), AmountOf(slik_nilai_agunan_independen).toSql(0)},
            {QStringLiteral("nama_penilai_independen"), slik_nama_penilai_independen->text().trimmed()},
            {QStringLiteral("tanggal_penilaian_independen"), docentry::DateValue(slik_tgl_penilaian_independen)},
            {QStringLiteral("status_paripasu"), slik_paripasu->currentText()},
            {QStringLiteral("prosentase_paripasu"), AmountOf(slik_persentase_paripasu).toSql(0)},
            {QStringLiteral("status_kredit_join"), slik_join_account->currentText()},
            {QStringLiteral("diasuransikan"), slik_diasuransikan->currentText()},
            {QStringLiteral("keterangan"), slik_keterangan->toPlainText()}};
}

// The APOLO page as column and value pairs. Both the liquid and the non-liquid value are given,
// including the one that is read-only at the moment.
std::vector<ColumnValue> DocumentEntryDialog::apoloColumns() const
{
    return {{QStringLiteral("jenis_agunan"), sandi_jenis_agunan->text().trimmed()},
            {QStringLiteral("alamat_agunan"), alamat_agunan->text().trimmed()},
            {QStringLiteral("nilai_diagunkan"), amountText(nilai_diagunkan)},
            {QStringLiteral("nilai_agunan_nominal"), amountText(nilai_agunan_nominal)},
            {QStringLiteral("nilai_agunan_penilai"), sandi_nilai_agunan_penilai->text().trimmed()},
            {QStringLiteral("nilai_agunan_tgl_penilaian"), docentry::DateValue(nilai_agunan_tgl_penilaian)},
            {QStringLiteral("nilai_diperhitungkan_likuid"), amountText(nilai_diperhitungkan_likuid)},
            {QStringLiteral("nilai_diperhitungkan_nonlikuid"), amountText(nilai_diperhitungkan_nonlikuid)}};
}

// Puts the header columns of a stored document into the controls. The lists must be filled before,
// since SelectKey can only choose among existing items.
void DocumentEntryDialog::loadHeader(const zdb::SqlQuery& row)
{
    agunan_id->setText(row.text(QStringLiteral("agunan_id")));
    docentry::SelectKey(cb_krejenisagunan, row.text(QStringLiteral("jenis_agunan_detail")));
    docentry::SelectKey(cb_kreikatanagunan, row.text(QStringLiteral("ikatan_agunan_detail")));
    docentry::SelectKey(cb_lokasi_jaminan, row.text(QStringLiteral("kode_kantor_lokasi_jaminan")));
    // The percentage comes from the row and not from the chosen binding, so a stored value stands
    // even if the default of that binding has changed since.
    SetAmount(persen_dijamin, row.amount(QStringLiteral("persen_dijaminkan_detail")));
    SetAmount(jml_taksasi_agunan, row.amount(QStringLiteral("nilai_taksasi_detail")));
    SetAmount(jml_njop, row.amount(QStringLiteral("nilai_njop_detail")));
    SetAmount(jml_harga_pasar, row.amount(QStringLiteral("nilai_pasar_detail")));
    SetAmount(jml_apht, row.amount(QStringLiteral("nilai_apht_detail")));
    docentry::SetDate(tgl_register, row.date(QStringLiteral("tgl_register")), SystemDate);
    // The register date of a stored document is shown but can no longer be changed; only a new
    // entry has it open.
    tgl_register->setEnabled(false);
    lainnya->setPlainText(row.text(QStringLiteral("lain_lain")));
}

namespace {

// The SLIK columns into the page; the appraisal dates only from the
// package's own row (an archive pull leaves them).
void loadSlikInto(DocumentEntryDialog& d, const zdb::SqlQuery& row, bool appraisalDates)
{
    // Codes are trimmed so that they compare cleanly in the lookups, while free texts are taken as
    // stored. The names beside the codes are not set here; both callers run Exit() on the code
    // fields afterwards.
    d.slik_jenis_agunan->setText(row.text(QStringLiteral("kode_jenis_agunan")).trimmed());
    d.slik_peringkat_agunan->setText(row.text(QStringLiteral("peringkat_agunan")).trimmed());
    d.slik_kode_lembaga_pemeringkat->setText(row.text(QStringLiteral("kode_lembaga_pemeringkat")).trimmed());
    d.slik_kode_jenis_pengikatan->setText(row.text(QStringLiteral("kode_jenis_pengikatan")).trimmed());
    docentry::SetDate(d.slik_tgl_pengikatan, row.date(QStringLiteral("tanggal_pengikatan")), SystemDate);
    d.slik_nama_pemilik->setText(row.text(QStringLiteral("nama_pemilik_agunan")));
    d.slik_bukti_kepemilikan->setText(row.text(QStringLiteral("bukti_kepemilikan")));
    d.slik_alamat_agunan->setText(row.text(QStringLiteral("alamat_agunan")));
    d.slik_dati2_agunan->setText(row.text(QStringLiteral("kode_kab_kota")).trimmed());
    SetAmount(d.slik_nilai_agunan_njop, row.amount(QStringLiteral("nilai_agunan")));
    SetAmount(d.slik_nilai_agunan_ljk, row.amount(QStringLiteral("nilai_agunan_menurut_ljk")));
    SetAmount(d.slik_nilai_agunan_independen, row.amount(QStringLiteral("nilai_agunan_penilai_independen")));
    d.slik_nama_penilai_independen->setText(row.text(QStringLiteral("nama_penilai_independen")));
    // With false the two appraisal dates keep what the controls already show, for instance the
    // SystemDate of a new entry.
    if (appraisalDates) {
        docentry::SetDate(d.slik_tgl_penilaian_ljk, row.date(QStringLiteral("tanggal_penilaian_ljk")), SystemDate);
        docentry::SetDate(d.slik_tgl_penilaian_independen, row.date(QStringLiteral("tanggal_penilaian_independen")), SystemDate);
    }
    // Y and T are turned into the index of kSlikYesNo. Setting an index does not run
    // slik_paripasuChange, so the percentage set next is not reset.
    d.slik_paripasu->setCurrentIndex(rules::YesNoIndex(row.text(QStringLiteral("status_paripasu"))));
    SetAmount(d.slik_persentase_paripasu, row.amount(QStringLiteral("prosentase_paripasu")));
    d.slik_join_account->setCurrentIndex(rules::YesNoIndex(row.text(QStringLiteral("status_kredit_join"))));
    d.slik_diasuransikan->setCurrentIndex(rules::YesNoIndex(row.text(QStringLiteral("diasuransikan"))));
    d.slik_keterangan->setPlainText(row.text(QStringLiteral("keterangan")));
}

}  // namespace

// Loads the SLIK page from the package's own row, appraisal dates included, and then looks up the
// names of the codes. Database errors end in a message here, unlike in pullSlikSegment.
void DocumentEntryDialog::loadSlik(const zdb::SqlQuery& row)
{
    slik_status_agunan->setCurrentIndex(0);
    loadSlikInto(*this, row, true);
    // The lookups run after all codes are in place. If one fails, the remaining names are not
    // looked up, but the values already loaded stay in the page.
    try {
        for (SlikCodeField* f : {slikJenis_, slikLembaga_, slikPengikatan_, slikDati_})
            f->Exit();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Fills the SLIK page from the archived segment registered under a collateral id. Returns false
// with the page untouched when there is none, and true after a load. Database errors are raised to
// the caller, both from the query and from the name lookups.
bool DocumentEntryDialog::pullSlikSegment(const QString& agunanId)
{
    zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT * FROM %1.slik_agunan WHERE kode_register_agunan=:id LIMIT 1").arg(DbName));
    q.bindValue(QStringLiteral("id"), agunanId);
    q.openOrThrow();
    if (q.isEmpty())
        return false;
    // false leaves the appraisal dates out: those of the archived segment are not taken over into
    // the entry.
    loadSlikInto(*this, q, false);
    for (SlikCodeField* f : {slikJenis_, slikLembaga_, slikPengikatan_, slikDati_})
        f->Exit();
    return true;
}

// Loads the APOLO page, then checks its two codes to show their names. Codes are trimmed first,
// because both the reference lookup and the liquidity rule work on the code.
void DocumentEntryDialog::loadApolo(const zdb::SqlQuery& row)
{
    sandi_jenis_agunan->setText(row.text(QStringLiteral("jenis_agunan")).trimmed());
    alamat_agunan->setText(row.text(QStringLiteral("alamat_agunan")));
    SetAmount(nilai_diagunkan, row.amount(QStringLiteral("nilai_diagunkan")));
    SetAmount(nilai_agunan_nominal, row.amount(QStringLiteral("nilai_agunan_nominal")));
    sandi_nilai_agunan_penilai->setText(row.text(QStringLiteral("nilai_agunan_penilai")).trimmed());
    docentry::SetDate(nilai_agunan_tgl_penilaian, row.date(QStringLiteral("nilai_agunan_tgl_penilaian")), SystemDate);
    SetAmount(nilai_diperhitungkan_likuid, row.amount(QStringLiteral("nilai_diperhitungkan_likuid")));
    SetAmount(nilai_diperhitungkan_nonlikuid, row.amount(QStringLiteral("nilai_diperhitungkan_nonlikuid")));
    try {
        entryui::CheckApoloCode(this, sandi_jenis_agunan, nm_jenis_agunan, QStringLiteral("apolo_ref_jenis_agunan"),
                                QStringLiteral("jenis_agunan"));
        entryui::CheckApoloCode(this, sandi_nilai_agunan_penilai, nm_nilai_agunan_penilai, QStringLiteral("apolo_ref_pihak_penilai"),
                                QStringLiteral("pihak_penilai"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Stands after the try, so the liquid and non-liquid fields follow the loaded code even when a
    // name lookup has failed.
    ApplyLiquidityInputs();
}

// Turns the dialog into a display of a stored document. The data must be loaded separately; this
// method only runs the activation and sets the states of the controls.
void DocumentEntryDialog::makeViewOnly()
{
    lbl_view_only->setEnabled(false);
    FormActivate();
    lbl_view_only->setEnabled(true);
    // These states are set after FormActivate so that nothing done there can override them. The
    // cancel button is enabled explicitly, as it remains the way out of the dialog.
    bt_save->setEnabled(false);
    cb_verifikasi->setEnabled(false);
    bt_cancel->setEnabled(true);
}

void DocumentEntryDialog::slik_status_agunanChange()
{
    // An available collateral's segment is reported in full; an indent's
    // is not known yet.
    const bool required = rules::SlikInputsRequired(rules::SlikStatusCode(slik_status_agunan->currentText()));
    // The marks are both set and taken away here, so changing the status from indent to available
    // and back leaves no input required by mistake.
    for (QWidget* w : std::initializer_list<QWidget*>{slik_jenis_agunan, slik_kode_jenis_pengikatan, slik_nama_pemilik,
                                                      slik_bukti_kepemilikan, slik_alamat_agunan, slik_dati2_agunan,
                                                      slik_nilai_agunan_njop, slik_nilai_agunan_ljk, slik_paripasu,
                                                      slik_join_account, slik_diasuransikan})
        entryui::SetRequired(w, required);
    // These are optional under either status. A change of status also takes back the marks
    // commonChecks may have put on the independent appraiser's name and on the paripasu
    // percentage; the next check sets them again where they apply.
    for (QWidget* w : std::initializer_list<QWidget*>{slik_peringkat_agunan, slik_kode_lembaga_pemeringkat,
                                                      slik_nilai_agunan_independen, slik_nama_penilai_independen,
                                                      slik_persentase_paripasu, slik_keterangan})
        entryui::SetRequired(w, false);
}

// The same lookup as on leaving the collateral kind field, for code that has set the field itself.
// A database error becomes a message, so the caller need not catch it.
void DocumentEntryDialog::checkSlikJenis()
{
    try {
        slikJenis_->Exit();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Choosing T sets the percentage to zero, since there is no share to state. Choosing Y leaves the
// field as it is; commonChecks then requires it.
void DocumentEntryDialog::slik_paripasuChange()
{
    if (slik_paripasu->currentText() == u"T")
        SetAmount(slik_persentase_paripasu, Amount());
}

// Opens exactly one of the two value fields, depending on the collateral kind: a liquid kind opens
// nilai_diperhitungkan_likuid and locks nilai_diperhitungkan_nonlikuid, any other kind the
// reverse. Only the read-only state changes; an amount already in the locked field stays and is
// still given by apoloColumns.
void DocumentEntryDialog::ApplyLiquidityInputs()
{
    const bool liquid = rules::ApoloLiquid(sandi_jenis_agunan->text().trimmed());
    nilai_diperhitungkan_likuid->setReadOnly(!liquid);
    nilai_diperhitungkan_nonlikuid->setReadOnly(liquid);
}

// The value fields are switched only when the code check succeeds; after a failed check they keep
// the state of the previous code.
void DocumentEntryDialog::sandi_jenis_agunanExit()
{
    try {
        if (entryui::CheckApoloCode(this, sandi_jenis_agunan, nm_jenis_agunan, QStringLiteral("apolo_ref_jenis_agunan"),
                                    QStringLiteral("jenis_agunan")))
            ApplyLiquidityInputs();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Checks the appraiser code and shows its name. No other field depends on this code, so the result
// of the check is not used.
void DocumentEntryDialog::sandi_nilai_agunan_penilaiExit()
{
    try {
        entryui::CheckApoloCode(this, sandi_nilai_agunan_penilai, nm_nilai_agunan_penilai, QStringLiteral("apolo_ref_pihak_penilai"),
                                QStringLiteral("pihak_penilai"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void DocumentEntryDialog::bt_sandi_jenis_agunanClick()
{
    if (entryui::PickApoloCode(this, sandi_jenis_agunan, nm_jenis_agunan, QStringLiteral("apolo_ref_jenis_agunan"),
                               QStringLiteral("jenis_agunan"))) {
        // A pick sets the code by program, so the exit handler cannot be relied on to switch the
        // value fields; it is done here.
        ApplyLiquidityInputs();
        // Tag 1 is the mark bt_cancelClick also sets for edited fields. A pick that returns false
        // leaves Tag as it was.
        setTag(1);
    }
}

void DocumentEntryDialog::bt_sandi_nilai_agunan_penilaiClick()
{
    if (entryui::PickApoloCode(this, sandi_nilai_agunan_penilai, nm_nilai_agunan_penilai, QStringLiteral("apolo_ref_pihak_penilai"),
                               QStringLiteral("pihak_penilai")))
        setTag(1);
}

// Takes the default percentage of the chosen binding from the item, where FillCodes stored it as
// text under Qt::UserRole + 1. A binding with 75 as its default puts 75 into persen_dijamin and
// replaces the value there.
void DocumentEntryDialog::cb_kreikatanagunanClick()
{
    SetAmount(persen_dijamin, Amount::fromText(cb_kreikatanagunan->currentData(Qt::UserRole + 1).toString()));
}

// The checks common to all entry forms before a save: sets the marks that depend on other inputs,
// then lets CheckRequiredFields judge. The order is needed, because a mark set after the check
// would not count for this save. An independent value of 500 asks for the appraiser's name; a
// value of 0 sets no such mark.
bool DocumentEntryDialog::commonChecks()
{
    if (AmountOf(slik_nilai_agunan_independen) > Amount())
        entryui::SetRequired(slik_nama_penilai_independen, true);
    // A shared collateral must state its percentage. The mark is set here at the check and not
    // when Y is chosen.
    if (slik_paripasu->currentText() == u"Y")
        entryui::SetRequired(slik_persentase_paripasu, true);
    return CheckRequiredFields();
}

void DocumentEntryDialog::bt_cancelClick()
{
    // Tag has to be set before reject(), because reject() leads straight into done(), where the
    // question about unsaved changes is asked.
    if (FieldsEdited())
        setTag(1);
    reject();
}

// QDialog's accept() and reject() both end here, so the question about unsaved changes is asked in
// one place. Returning without calling the base keeps the dialog open with its inputs. With
// asksOnClose_ false the dialog closes without asking.
void DocumentEntryDialog::done(int result)
{
    if (asksOnClose_ && !ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}
