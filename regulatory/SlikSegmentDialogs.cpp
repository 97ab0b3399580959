/*
 * Builds and runs three entry dialogs: a customer's managers and owners, a loan's guarantor, and a
 * debtor's yearly financial statement. The first edits its rows in a work table that the dialog
 * creates and drops itself; the other two just hold what is typed in their fields. None of them
 * writes the permanent tables here, so storing the result is left to the caller. The outcome
 * travels in the form's tag: 2 means save, 3 means delete (guarantor only) and 1 marks edited
 * fields that were not saved. The caller fills the disabled header fields, and the managers' list
 * and the guarantor's delete check take their keys from them.
 */
#include "regulatory/SlikSegmentDialogs.h"

#include "core/AmountInput.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/SlikCodePicker.h"
#include "customer/EntryDataPengurusBadanUsaha.h"
#include "customer/EntryWidgets.h"
#include "customer/OfficerRows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace entryui;

namespace {

// Said by Edit and Delete alike, when the list is empty or no row is selected.
const QString kNoManager = QStringLiteral("Maaf, tidak ada data...!");

// A disabled, upper-case header field filled by the caller.
QLineEdit* headerField(QWidget* parent, const char* name, const QString& hint, bool required = false)
{
    QLineEdit* e = Edit(parent, name, hint, required, TextCase::Upper);
    // Disabling blocks typing but not text(), so the handlers can still use these fields as keys,
    // such as the customer of the managers' list.
    e->setEnabled(false);
    return e;
}

// Lays the left buttons, a stretch and the right buttons in one row. With an empty left list the
// stretch comes first and pushes the buttons to the right edge, as in the Simpan and Batal rows.
// The row has no parent until the caller's addLayout takes it over.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> left, std::initializer_list<QPushButton*> right)
{
    auto* row = new QHBoxLayout;
    for (QPushButton* b : left)
        row->addWidget(b);
    row->addStretch(1);
    for (QPushButton* b : right)
        row->addWidget(b);
    return row;
}

}  // namespace

// ---------------------------------------------------------------- managers and owners

Tfr_EntryNasabahPengurusPemilik::Tfr_EntryNasabahPengurusPemilik(QWidget* parent)
    : Tfr_template(parent), MyQPengurusPemilik(MainConnection())
{
    setObjectName(QStringLiteral("fr_EntryNasabahPengurusPemilik"));
    setWindowTitle(QStringLiteral("Koreksi Data Pengurus / Pemilik"));
    nasabah_id = headerField(this, "nasabah_id", QStringLiteral("Nasabah ID"));
    nm_nasabah = headerField(this, "nm_nasabah", QStringLiteral("Nama Nasabah"));
    kode_kantor = headerField(this, "kode_kantor", QStringLiteral("Kode Kantor"));
    auto* header = new QGridLayout;
    FormRows rows(header);
    rows.add(QStringLiteral("Nasabah ID"), nasabah_id);
    rows.add(QStringLiteral("Nama Nasabah"), {nm_nasabah, kode_kantor});

    auto* group = new QGroupBox(QStringLiteral("Pengurus / Pemilik"), this);
    DBGrid1 = new zgrid::DataGrid(group);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The grid shows this query directly, so the grid's current row is also the row index into the
    // query. Edit and Delete rely on that when they pick values out of MyQPengurusPemilik.
    DBGrid1->setQuery(&MyQPengurusPemilik);
    DBGrid1->setColumns({{QStringLiteral("nomor_identitas"), QStringLiteral("Nomor ID")},
                         {QStringLiteral("nama_pengurus"), QStringLiteral("Nama Pengurus")},
                         {QStringLiteral("kode_sandi_jabatan"), QStringLiteral("Sandi Jabatan")}});
    ApplySessionLook(DBGrid1);
    bt_insert_pengurus = Button(group, "bt_insert_pengurus", QStringLiteral("Insert"));
    bt_edit_pengurus = Button(group, "bt_edit_pengurus", QStringLiteral("Edit"));
    bt_delete_pengurus = Button(group, "bt_delete_pengurus", QStringLiteral("Delete"));
    auto* g = new QVBoxLayout(group);
    g->addWidget(DBGrid1, 1);
    g->addLayout(buttonRow({bt_insert_pengurus, bt_edit_pengurus, bt_delete_pengurus}, {}));
    bt_save = Button(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = Button(this, "bt_cancel", QStringLiteral("Batal"));
    auto* v = new QVBoxLayout(this);
    v->addLayout(header);
    v->addWidget(group, 1);
    v->addLayout(buttonRow({}, {bt_save, bt_cancel}));
    resize(640, 420);
    connect(bt_insert_pengurus, &QPushButton::clicked, this, &Tfr_EntryNasabahPengurusPemilik::bt_insert_pengurusClick);
    connect(bt_edit_pengurus, &QPushButton::clicked, this, &Tfr_EntryNasabahPengurusPemilik::bt_edit_pengurusClick);
    connect(bt_delete_pengurus, &QPushButton::clicked, this, &Tfr_EntryNasabahPengurusPemilik::bt_delete_pengurusClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryNasabahPengurusPemilik::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryNasabahPengurusPemilik::bt_cancelClick);

    // The work table lives as long as the dialog.
    PengurusTempTable = PerUserTableName(QStringLiteral("MyT"));
    // A table of the same name may still exist, for instance after a session that ended without
    // running the destructor. Dropping it first lets the create start from nothing.
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(PengurusTempTable));
    RunSQL(officers::CreateTable(PengurusTempTable));
    // The table and the filter are macros because they are names and SQL text, which cannot be
    // bound as values. The table is set once below; the filter is set again at each reopenList.
    // The column list comes from officers::Columns(), the same list the insert in editManager
    // uses, so the two stay in step.
    MyQPengurusPemilik.setSql(QStringLiteral("SELECT %1 FROM &TABLE_TEMP &WHERE &ORDER").arg(officers::Columns().join(QStringLiteral(", "))));
    MyQPengurusPemilik.setMacro(QStringLiteral("TABLE_TEMP"), PengurusTempTable);
    // The header is still unfilled at this point. Once the caller has set nasabah_id and put rows
    // in the work table, reopenList must run again for them to show.
    reopenList();
}

// The query reading the work table is closed before that table is dropped. Rows the caller wants
// to keep must be copied out while the dialog still exists.
Tfr_EntryNasabahPengurusPemilik::~Tfr_EntryNasabahPengurusPemilik()
{
    MyQPengurusPemilik.close();
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS %1").arg(PengurusTempTable));
}

// Takes the customer from the header field on each call, so a changed nasabah_id takes effect only
// at the next reopen. Old bindings are cleared before the filter and its value are set again. A
// failure is shown here, and the false result tells the caller that the list is not open.
bool Tfr_EntryNasabahPengurusPemilik::reopenList()
{
    MyQPengurusPemilik.clearBindings();
    MyQPengurusPemilik.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE nasabah_id = :nasabah"));
    MyQPengurusPemilik.bindValue(QStringLiteral("nasabah"), nasabah_id->text());
    if (MyQPengurusPemilik.open())
        return true;
    ShowMsg(2, MyQPengurusPemilik.errorText());
    return false;
}

// Shared by Insert and Edit: asks for one manager in a nested dialog and writes the answer to the
// work table. Only an edit needs a selected row, so an insert also works on an empty list. The
// selected row's values are copied into the dialog before it is shown.
void Tfr_EntryNasabahPengurusPemilik::editManager(bool existing)
{
    const int current = DBGrid1->currentRow();
    if (existing && (MyQPengurusPemilik.isEmpty() || current < 0)) {
        ShowMsg(2, kNoManager);
        return;
    }
    Tfr_EntryDataPengurusBadanUsaha d(this);
    // An edit builds its caption from the button's text, so "Edit" gives "Edit Data Pengurus";
    // renaming the button changes the caption too.
    d.sLabelCaption->setText(existing ? bt_edit_pengurus->text() + QStringLiteral(" Data Pengurus") : QStringLiteral("Entry Data Pengurus"));
    d.setWindowTitle(QString());
    d.kode_kantor_pengurus->setText(kode_kantor->text());
    d.nasabah_id_pengurus->setText(nasabah_id->text());
    d.sLabelNasabahID->setText(nasabah_id->text() + QStringLiteral(" - ") + nm_nasabah->text());
    officers::LimitDialog(d);
    if (existing)
        officers::FillDialog(d, [&](const char* column) {
            return MyQPengurusPemilik.value(current, MyQPengurusPemilik.fieldIndex(QString::fromLatin1(column))).toString();
        });
    // The tag is cleared after the fields are filled, so a 2 found after ExecModal can only come
    // from the dialog having been saved. With another tag the work table is left untouched.
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() != 2)
        return;
    // Customer and office are taken from this form's header and not from the nested dialog, which
    // ties the row to the customer whose list is open.
    const QHash<QString, QVariant> values = officers::ValuesOf(d, nasabah_id->text(), kode_kantor->text());
    QStringList params, updates;
    for (const QString& c : officers::Columns()) {
        // Each placeholder carries its column's name, so ValuesOf has to supply a value under each
        // name in Columns(). For nama_pengurus the loop yields ":nama_pengurus" and
        // "nama_pengurus=VALUES(nama_pengurus)". The identity number and the customer get no
        // update part, so updating an existing row leaves them as they are.
        params << u':' + c;
        if (c != u"nomor_identitas" && c != u"nasabah_id")
            updates << c + QStringLiteral("=VALUES(") + c + u')';
    }
    // An edit writes the row of the identity number the dialog holds now:
    // a changed number adds a row beside the old one, which Delete removes.
    QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(PengurusTempTable, officers::Columns().join(QStringLiteral(", ")), params.join(QStringLiteral(", ")));
    // Only an edit may overwrite. An insert goes without this clause, so a duplicate key is
    // refused by the server and does not silently replace the manager already there.
    if (existing)
        sql += QStringLiteral(" ON DUPLICATE KEY UPDATE ") + updates.join(QStringLiteral(", "));
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bindValue(it.key(), it.value());
    // A row the work table refuses (a second manager with one identity
    // number) is said, not only logged.
    if (!q.exec())
        ShowMsg(2, q.errorText());
    reopenList();
    PengurusChangedFlag = true;
}

void Tfr_EntryNasabahPengurusPemilik::bt_insert_pengurusClick() { editManager(false); }
void Tfr_EntryNasabahPengurusPemilik::bt_edit_pengurusClick() { editManager(true); }

// Removes the selected manager from the work table after a yes/no question. The row index is valid
// only until the list is reopened, so the identity number is read and bound before that.
void Tfr_EntryNasabahPengurusPemilik::bt_delete_pengurusClick()
{
    const int current = DBGrid1->currentRow();
    if (MyQPengurusPemilik.isEmpty() || current < 0) {
        ShowMsg(2, kNoManager);
        return;
    }
    auto at = [&](const char* c) { return MyQPengurusPemilik.value(current, MyQPengurusPemilik.fieldIndex(QString::fromLatin1(c))).toString(); };
    if (!ShowMsg(3, QStringLiteral("Yakin ingin menghapus data pengurus ") + at("nama_pengurus") + QStringLiteral(" ?")))
        return;
    // Both columns are needed to hit the right row: the same person may be a manager of another
    // customer under the same identity number.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("DELETE FROM %1 WHERE `nomor_identitas` = :nomor AND `nasabah_id` = :nasabah")
                                                .arg(PengurusTempTable));
    q.bindValue(QStringLiteral("nomor"), at("nomor_identitas"));
    q.bindValue(QStringLiteral("nasabah"), nasabah_id->text());
    if (!q.exec())
        ShowMsg(2, q.errorText());
    reopenList();
    PengurusChangedFlag = true;
}

void Tfr_EntryNasabahPengurusPemilik::bt_saveClick()
{
    // The tag is set before accept() because closing hands control back to the caller, which reads
    // it to tell a save from a cancel. The managers themselves are already in the work table by
    // then.
    setTag(2);
    accept();
}

// Leaves the tag alone and undoes nothing in the work table. The changes are lost when the
// destructor drops that table, provided the caller does not copy it.
void Tfr_EntryNasabahPengurusPemilik::bt_cancelClick() { reject(); }

// ---------------------------------------------------------------- guarantor

Tfr_EntryKreditPenjaminSLIK::Tfr_EntryKreditPenjaminSLIK(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryKreditPenjaminSLIK"));
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data"));
    no_rekening = headerField(this, "no_rekening", QStringLiteral("No Rekening"), true);
    nm_nasabah = headerField(this, "nm_nasabah", QStringLiteral("Nama Nasabah"), true);
    no_cif = headerField(this, "no_cif", QStringLiteral("No CIF"), true);
    auto* group = new QGroupBox(QStringLiteral("SLIK Segmen P01"), this);
    slik_jenis_id = Edit(group, "slik_jenis_id", QStringLiteral("Jenis ID"), true, TextCase::Upper);
    bt_slik_jenis_id = PickButton(group, "bt_slik_jenis_id");
    slik_nm_jenis_id = Edit(group, "slik_nm_jenis_id");
    slik_no_id = Edit(group, "slik_no_id", QStringLiteral("No Identitas"), true, TextCase::Upper);
    slik_nama_id = Edit(group, "slik_nama_id", QStringLiteral("Nama Penjamin Sesuai Identitas"), true, TextCase::Upper);
    slik_nama_lengkap = Edit(group, "slik_nama_lengkap", QStringLiteral("Nama Lengkap Penjamin"), true, TextCase::Upper);
    slik_gol_penjamin = Edit(group, "slik_gol_penjamin", QStringLiteral("Kode Gol Penjamin"), true, TextCase::Upper);
    bt_slik_gol_penjamin = PickButton(group, "bt_slik_gol_penjamin");
    slik_nm_gol_penjamin = Edit(group, "slik_nm_gol_penjamin");
    slik_alamat_penjamin = Edit(group, "slik_alamat_penjamin", QStringLiteral("Alamat Penjamin"), true);
    slik_persentase_penjamin = new AmountInput(group, QStringLiteral("slik_persentase_penjamin"), QStringLiteral("Persentase Dijamin"));
    slik_keterangan = Edit(group, "slik_keterangan", QStringLiteral("Keterangan SLIK"));
    // Hidden and placed in no layout row, so the user cannot reach it and its value has to be set
    // by code.
    slik_nasabah_id = Edit(this, "slik_nasabah_id", QStringLiteral("Nasabah ID"), true, TextCase::Upper);
    slik_nasabah_id->hide();
    // The descriptions belong to their codes and are handed to the SlikCodeField objects below;
    // read-only keeps a user from typing one that contradicts its code.
    for (QLineEdit* name : {slik_nm_jenis_id, slik_nm_gol_penjamin})
        name->setReadOnly(true);
    // Each helper ties a code field, its pick button and its description to one reference table.
    // Both must exist before the editingFinished connections below can fire, since the exit slots
    // call them without a null test.
    jenisId_ = new SlikCodeField(this, slik_jenis_id, bt_slik_jenis_id, slik_nm_jenis_id, QStringLiteral("slik_ref_jenis_identitas"));
    golPenjamin_ = new SlikCodeField(this, slik_gol_penjamin, bt_slik_gol_penjamin, slik_nm_gol_penjamin,
                                     QStringLiteral("slik_ref_gol_debitur"));

    auto* header = new QGridLayout;
    FormRows top(header);
    top.add(QStringLiteral("No Rekening"), no_rekening);
    top.add(QStringLiteral("Nama Nasabah"), nm_nasabah);
    top.add(QStringLiteral("No CIF"), no_cif);
    auto* grid = new QGridLayout(group);
    FormRows rows(grid);
    rows.add(QStringLiteral("Jenis Identitas"), {slik_jenis_id, bt_slik_jenis_id, slik_nm_jenis_id});
    rows.add(QStringLiteral("No. Identitas"), slik_no_id);
    rows.add(QStringLiteral("Nama Penjamin Sesuai ID"), slik_nama_id);
    rows.add(QStringLiteral("Nama Lengkap Penjamin"), slik_nama_lengkap);
    rows.add(QStringLiteral("Gol. Penjamin"), {slik_gol_penjamin, bt_slik_gol_penjamin, slik_nm_gol_penjamin});
    rows.add(QStringLiteral("Alamat Penjamin"), slik_alamat_penjamin);
    rows.add(QStringLiteral("Persentase Dijamin"), slik_persentase_penjamin);
    rows.add(QStringLiteral("Keterangan"), slik_keterangan);
    // The ampersand makes D the button's Alt shortcut and is not shown as part of the text.
    bt_delete = Button(this, "bt_delete", QStringLiteral("&Delete"));
    bt_save = Button(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = Button(this, "bt_cancel", QStringLiteral("Batal"));
    auto* v = new QVBoxLayout(this);
    v->addLayout(header);
    v->addWidget(group, 1);
    v->addLayout(buttonRow({bt_delete}, {bt_save, bt_cancel}));
    // editingFinished comes on Enter as well as on loss of focus, so one code can be checked more
    // than once. The signal ignores the slot's bool result, which is of use only to direct
    // callers.
    connect(slik_jenis_id, &QLineEdit::editingFinished, this, &Tfr_EntryKreditPenjaminSLIK::slik_jenis_idExit);
    connect(slik_gol_penjamin, &QLineEdit::editingFinished, this, &Tfr_EntryKreditPenjaminSLIK::slik_gol_penjaminExit);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryKreditPenjaminSLIK::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryKreditPenjaminSLIK::bt_cancelClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_EntryKreditPenjaminSLIK::bt_deleteClick);
}

Tfr_EntryKreditPenjaminSLIK::~Tfr_EntryKreditPenjaminSLIK() = default;

bool Tfr_EntryKreditPenjaminSLIK::slik_jenis_idExit() { return jenisId_->Exit(); }
bool Tfr_EntryKreditPenjaminSLIK::slik_gol_penjaminExit() { return golPenjamin_->Exit(); }

// A missing required field keeps the dialog open with its tag unchanged, so the caller sees tag 2
// only after the check has passed.
void Tfr_EntryKreditPenjaminSLIK::bt_saveClick()
{
    if (!CheckRequiredFields())
        return;
    setTag(2);
    accept();
}

void Tfr_EntryKreditPenjaminSLIK::bt_cancelClick()
{
    // reject() runs through done(), which makes the same test again; marking the edit here does
    // not close the dialog without the discard check.
    if (FieldsEdited())
        setTag(1);
    reject();
}

// Deletes nothing itself: it looks up the guarantor by account and CIF, asks, and leaves the
// deletion to the caller through the tag. A failed lookup or a "no" returns with the dialog still
// open and the tag as it was.
void Tfr_EntryKreditPenjaminSLIK::bt_deleteClick()
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT COUNT(*) AS jml FROM %1.`slik_penjamin` WHERE `no_rekening`=:rek "
                                                           "AND `cif`=:cif")
                                                .arg(DbName));
    q.bindValue(QStringLiteral("rek"), no_rekening->text());
    q.bindValue(QStringLiteral("cif"), no_cif->text());
    if (!q.open()) {
        ShowMsg(2, q.errorText());
        return;
    }
    // COUNT(*) without GROUP BY gives exactly one row even when nothing matches, so row 0 can be
    // read without testing for an empty result.
    if (q.value(0, 0).toInt() <= 0) {
        ShowMsg(1, QStringLiteral("Maaf, tidak ada data penjamin..."));
    } else if (!ShowMsg(3, QStringLiteral("Yakin menghapus data ini ?"))) {
        return;
    }
    // Tag 3 sets a delete apart from a save, and done() does not turn it into 1 even if fields
    // were edited first.
    setTag(3);
    accept();
}

// Simpan, Batal, Delete, Esc and the window's close button all end up here, which makes it the one
// place to stop a close. Edited fields count as unsaved unless the tag says save or delete.
// Returning without calling the base done() keeps the dialog open with its contents, as when a
// user changes the address, presses Esc and then declines to discard.
void Tfr_EntryKreditPenjaminSLIK::done(int result)
{
    if (Tag() != 2 && Tag() != 3 && FieldsEdited())
        setTag(1);
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}

// ---------------------------------------------------------------- financial statement

const QList<std::pair<QString, QString>>& Tfr_EntryNasabahLapKeuanganDebitur::FieldsAndColumns()
{
    // Pairs each input's name with its column. The order matters as well: the constructor matches
    // entry i with labels[i] and splits the screen by position. A new entry therefore needs a
    // label at the same place, and a missing label would make the loop read past the end of the
    // labels. The list is built once and shared by reference.
    static const QList<std::pair<QString, QString>> list{
        {"jml_aset", "aset"},
        {"jml_aset_lancar", "aset_lancar"},
        {"jml_kas_setara_kas", "kas_dan_setara_kas"},
        {"jml_piutang_usaha", "piutang_usaha_lancar"},
        {"jml_inv_aset_keuangan_lainnya", "investasi_lainnya_lancar"},
        {"jml_aset_lancar_lainnya", "aset_lancar_lainya"},
        {"jml_aset_tidak_lancar", "aset_tidak_lancar"},
        {"jml_piutang_usaha_tidak_lancar", "piutang_usaha_tidak_lancar"},
        {"jml_inv_aset_keuangan_lainnya_tidak_lancar", "investasi_lainnya_tidak_lancar"},
        {"jml_aset_tidak_lancar_lainnya", "aset_tidak_lancar_lainnya"},
        {"jml_liabilitas", "liabilitas"},
        {"jml_liabilitas_jk_pendek", "liabilitas_jangka_pendek"},
        {"jml_pinjaman_jk_pendek", "pinjaman_jangka_pendek"},
        {"jml_utang_usaha_jk_pendek", "utang_usaha_jangka_pendek"},
        {"jml_liabilitas_jk_pendek_lainnya", "liabilitas_jangka_pendek_lainnya"},
        {"jml_liabilitas_jk_panjang", "liabilitas_jangka_panjang"},
        {"jml_pinjaman_jk_panjang", "pinjaman_jangka_panjang"},
        {"jml_utang_usaha_jk_panjang", "utang_usaha_jangka_panjang"},
        {"jml_liabilitas_jk_panjang_lainnya", "liabilitas_jangka_panjang_lainnya"},
        {"jml_ekuitas", "ekuitas"},
        {"jml_pendapatan_usaha_ops", "pendapatan_usaha"},
        {"jml_pokok_pendapatan_beban_ops", "beban_pokok_pendapatan"},
        {"jml_laba_rugi_bruto", "laba_rugi_bruto"},
        {"jml_pendapatan_lainlain", "pendapatan_lain_lain"},
        {"jml_beban_lainlain", "beban_lain_lain"},
        {"jml_laba_rugi_sebelum_pajak", "laba_rugi_sebelum_pajak"},
        {"jml_laba_rugi_berjalan", "laba_rugi_periode_berjalan"},
    };
    return list;
}

Tfr_EntryNasabahLapKeuanganDebitur::Tfr_EntryNasabahLapKeuanganDebitur(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryNasabahLapKeuanganDebitur"));
    setWindowTitle(QStringLiteral("Koreksi Data Laporan Keuangan Debitur"));
    nasabah_id = headerField(this, "nasabah_id", QStringLiteral("Nasabah ID"), true);
    nm_nasabah = headerField(this, "nm_nasabah", QStringLiteral("Nama Nasabah"), true);
    kode_kantor = headerField(this, "kode_kantor", QStringLiteral("Kode Kantor"), true);
    bulan = Choice(this, "bulan",
                   {"Jan", "Feb", "Mar", "Apr", "Mei", "Jun", "Jul", "Ags", "Sep", "Okt", "Nov", "Des"});
    // The index counts from 0, so 6 is "Jul" and December is 11; code that needs a calendar month
    // has to add 1.
    bulan->setCurrentIndex(6);
    tahun = new QSpinBox(this);
    tahun->setObjectName(QStringLiteral("tahun"));
    // The range has to come before the value. A new QSpinBox allows 0 to 99, so setting 2016 first
    // would be cut to 99 and then raised to 1900 by the range. Later values outside the range are
    // clamped the same way: a year of 0 shows as 1900.
    tahun->setRange(1900, 2050);
    tahun->setValue(2016);
    const QStringList labels{"Aset", "Aset Lancar", "Kas dan Setara Kas", "Piutang Usaha/Pembiayaan",
                             "Investasi/Aset Keuangan Lainnya", "Aset Lancar Lainnya", "Aset Tidak Lancar",
                             "Piutang Usaha/Pembiayaan", "Investasi/Aset Keuangan Lainnya", "Aset Tidak Lancar Lainnya",
                             "Liabilitas", "Liabilitas Jangka Pendek", "Pinjaman Jangka Pendek", "Utang Usaha Jangka Pendek",
                             "Liabilitas Jangka Pendek Lainnya", "Liabilitas Jangka Panjang", "Pinjaman Jangka Panjang",
                             "Utang Usaha Jangka Panjang", "Liabilitas Jangka Panjang Lainnya", "Ekuitas",
                             "Pendapatan Usaha/Operasional", "Beban Pokok Pendapatan/Beban Operasional", "Laba/Rugi Bruto",
                             "Pendapatan Lain-lain/Non Operasional", "Beban Lain-lain/Non Operasional", "Laba/Rugi Sebelum Pajak",
                             "Laba/Rugi Periode Berjalan"};
    auto* header = new QGridLayout;
    FormRows top(header);
    top.add(QStringLiteral("Nasabah ID"), nasabah_id);
    top.add(QStringLiteral("Nama Nasabah"), {nm_nasabah, kode_kantor});
    top.add(QStringLiteral("Posisi Laporan Keuangan Tahunan"), {bulan, tahun});
    auto* grid = new QGridLayout;
    // Both halves share one grid, the left starting at column 0 and the right at column 2, so
    // their rows line up.
    FormRows left(grid, 0), right(grid, 2);
    const auto& fields = FieldsAndColumns();
    // Creates the 27 amount inputs and files each in amounts_ under its field name. Entries 0 to
    // 13 go left, ending with jml_utang_usaha_jk_pendek; entries 14 to 26 go right, starting with
    // jml_liabilitas_jk_pendek_lainnya. Some labels occur twice, such as "Piutang
    // Usaha/Pembiayaan" at 3 and 7, so an input must be looked up by field name and not by label.
    for (int i = 0; i < fields.size(); ++i) {
        auto* input = new AmountInput(this, fields[i].first, labels[i], 0);
        amounts_.insert(fields[i].first, input);
        // A debtor's equity and its profit lines may be below zero (a loss).
        if (fields[i].first == u"jml_ekuitas" || fields[i].first.startsWith(QStringLiteral("jml_laba_rugi_")))
            input->setAllowNegative(true);
        (i < 14 ? left : right).add(labels[i], input);
    }
    bt_save = Button(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = Button(this, "bt_cancel", QStringLiteral("Batal"));
    auto* v = new QVBoxLayout(this);
    v->addLayout(header);
    v->addLayout(grid, 1);
    v->addLayout(buttonRow({}, {bt_save, bt_cancel}));
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryNasabahLapKeuanganDebitur::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryNasabahLapKeuanganDebitur::bt_cancelClick);
}

Tfr_EntryNasabahLapKeuanganDebitur::~Tfr_EntryNasabahLapKeuanganDebitur() = default;

// Checks that required fields are filled, but does not compare the amounts with each other: totals
// such as jml_aset are taken as typed and not computed from their parts.
void Tfr_EntryNasabahLapKeuanganDebitur::bt_saveClick()
{
    if (!CheckRequiredFields())
        return;
    setTag(2);
    accept();
}

void Tfr_EntryNasabahLapKeuanganDebitur::bt_cancelClick()
{
    if (FieldsEdited())
        setTag(1);
    reject();
}

// Works like the guarantor's done(), except that 2 is the sole tag that exempts edits from being
// marked unsaved, as this dialog has no delete. An edit followed by Esc becomes tag 1, and the
// dialog closes only if ConfirmDiscardChanges() agrees.
void Tfr_EntryNasabahLapKeuanganDebitur::done(int result)
{
    if (Tag() != 2 && FieldsEdited())
        setTag(1);
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}
