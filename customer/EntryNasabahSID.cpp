/*
 * Builds two dialogs that correct a customer's SLIK codes, one for a person and one for a company,
 * on a shared base that handles the header, the buttons, saving and closing. Each derived
 * constructor creates its inputs on a page, places them in rows and then calls finish(), which
 * frames the page and resets the tag. Both buttons end in done(), which reads the tag to tell a
 * save (2) from a close with edits (1) and can refuse to close. The code fields listed in
 * checkedOnSave_ are refreshed before the required-field check of a save.
 */
#include "customer/EntryNasabahSID.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "customer/EntryWidgets.h"
#include "customer/rules/CorporateRules.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace entryui;

// Creates the widgets both dialogs share but places none of them. The derived constructor has to
// call finish() once its own page is complete, or the window has no layout.
SidDialogBase::SidDialogBase(QWidget* parent) : Tfr_template(parent)
{
    setWindowTitle(QStringLiteral("Koreksi Data SID"));
    nasabah_id = Edit(this, "nasabah_id", QStringLiteral("Nasabah ID"), true, TextCase::Upper);
    nm_nasabah = Edit(this, "nm_nasabah", QStringLiteral("Nama Nasabah"), true, TextCase::Upper);
    // The number and name only identify the customer. Disabled, they still change through
    // setCustomer() but not by typing.
    for (QLineEdit* e : {nasabah_id, nm_nasabah})
        e->setEnabled(false);
    bt_save = Button(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = Button(this, "bt_cancel", QStringLiteral("Batal"));
    connect(bt_save, &QPushButton::clicked, this, &SidDialogBase::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &SidDialogBase::bt_cancelClick);
}

// Assembles the window from top to bottom: number and name, the given page in a titled group that
// takes the spare height, then the buttons. It comes after the page is filled because the height
// of the window is taken from the size hint, which depends on the rows already present.
void SidDialogBase::finish(QWidget* slik, const QString& pageTitle)
{
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("sPanelTop"));
    auto* headerGrid = new QGridLayout(header);
    FormRows top(headerGrid);
    top.add(QStringLiteral("Nasabah ID"), nasabah_id);
    top.add(QStringLiteral("Nama Nasabah"), nm_nasabah);
    auto* group = new QGroupBox(pageTitle, this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(slik);
    // Constructed on the dialog itself, this becomes its layout. A widget accepts just one, so
    // finish() can run only once per dialog.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(group, 1);
    layout->addLayout(ButtonRow({bt_save, bt_cancel}));
    // Wide enough for the codes' names.
    resize(760, sizeHint().height());
    // This virtual call runs while the derived constructor is still active, so an override in a
    // class derived further would not be reached.
    FormCreate();
    // Comes last, so that the dialog starts with a tag meaning neither edited (1) nor saved (2),
    // whatever the steps before left in it.
    setTag(0);
}

// Creates one code row and returns the object that ties its parts together. The code input, pick
// button and name field go out through the reference parameters, which are assigned before
// SlikCodeField is constructed from them. Object names derive from `name`: "slik_kode_gelar" gives
// the button "bt_slik_kode_gelar" and the name field "slik_nm_gelar". The given name must contain
// "_kode_"; otherwise the replacement changes nothing and code and name field share one object
// name.
SlikCodeField* SidDialogBase::codeField(QWidget* page, const char* name, const QString& hint, const QString& table,
                                        QLineEdit*& code, QToolButton*& button, QLineEdit*& nameEdit)
{
    code = Edit(page, name, hint, true, TextCase::Upper);
    code->setMaximumWidth(90);
    button = PickButton(page, (QByteArrayLiteral("bt_") + name).constData());
    const QByteArray nameName = QByteArray(name).replace("_kode_", "_nm_");
    nameEdit = Edit(page, nameName.constData());
    auto* field = new SlikCodeField(this, code, button, nameEdit, table);
    return field;
}

void SidDialogBase::setCustomer(const QString& caption, const QString& nasabahId, const QString& name)
{
    setWindowTitle(caption);
    nasabah_id->setText(nasabahId);
    nm_nasabah->setText(name);
}

// When the required-field check fails, the dialog stays open and the tag keeps its value. The
// names are refreshed before the check, so they are up to date on screen even if it stops the
// save.
void SidDialogBase::bt_saveClick()
{
    // Each name refreshed once more; an unknown code is shown, not stopped.
    for (SlikCodeField* f : checkedOnSave_)
        f->Exit();
    if (!CheckRequiredFields())
        return;
    // Must precede accept(), which leads to done(): without the 2 there, an edited form would be
    // tagged 1, as if it were closed unsaved.
    setTag(2);
    accept();
}

// The discard question is not asked here but in done(), which reject() leads to; a refusal there
// keeps the dialog open.
void SidDialogBase::bt_cancelClick()
{
    if (FieldsEdited())
        setTag(1);
    reject();
}

// The common exit of saving and cancelling. An edited form that was not saved gets tag 1, and when
// ConfirmDiscardChanges() returns false the base done() is skipped, so the dialog stays open. For
// example, Simpan arrives with 2 and keeps it, while Batal after an edit arrives with 1. A refused
// close leaves the 1 behind, which a later successful Simpan overwrites with 2.
void SidDialogBase::done(int result)
{
    if (Tag() != 2 && FieldsEdited())
        setTag(1);
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}

// ---------------------------------------------------------------- a person

Tfr_EntryNasabahSID::Tfr_EntryNasabahSID(QWidget* parent) : SidDialogBase(parent)
{
    setObjectName(QStringLiteral("fr_EntryNasabahSID"));
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    FormRows rows(grid);
    // Each call names its reference table and fills three members; the returned object is kept so
    // that the save can refresh it.
    gelar = codeField(page, "slik_kode_gelar", QStringLiteral("Kode Gelar Debitur"), QStringLiteral("slik_ref_gelar"),
                      slik_kode_gelar, bt_slik_kode_gelar, slik_nm_gelar);
    pekerjaan = codeField(page, "slik_kode_pekerjaan", QStringLiteral("Kode Pekerjaan Debitur"), QStringLiteral("slik_ref_pekerjaan"),
                          slik_kode_pekerjaan, bt_slik_kode_pekerjaan, slik_nm_pekerjaan);
    hubLjk = codeField(page, "slik_kode_hub_ljk", QStringLiteral("Kode Hub LJK dengan Debitur"),
                       QStringLiteral("slik_ref_hubungan_ljk"), slik_kode_hub_ljk, bt_slik_kode_hub_ljk, slik_nm_hub_ljk);
    golDebitur = codeField(page, "slik_kode_gol_debitur", QStringLiteral("Kode Golongan Debitur"),
                           QStringLiteral("slik_ref_gol_debitur"), slik_kode_gol_debitur, bt_slik_kode_gol_debitur,
                           slik_nm_gol_debitur);
    sektor = codeField(page, "slik_kode_sektor_ekonomi", QStringLiteral("Kode Bidang Usaha Debitur"),
                       QStringLiteral("slik_ref_sektor_ekonomi"), slik_kode_sektor_ekonomi, bt_slik_kode_sektor_ekonomi,
                       slik_nm_sektor_ekonomi);
    negara = codeField(page, "slik_kode_negara", QStringLiteral("Kode Negara Domisili Debitur"), QStringLiteral("slik_ref_negara"),
                       slik_kode_negara, bt_slik_kode_negara, slik_nm_negara);
    // The fields bt_saveClick() refreshes, in this order. The list copies the pointers, so it has
    // to follow the codeField() calls that set them.
    checkedOnSave_ = {gelar, pekerjaan, hubLjk, golDebitur, sektor};
    nama_pasangan = Edit(page, "nama_pasangan", QStringLiteral("Nama Pasangan"), false, TextCase::Upper);
    no_id_pasangan = Edit(page, "no_id_pasangan", QString(), false, TextCase::Upper);
    tgl_lahir_pasangan = DateBox(page, "tgl_lahir_pasangan", QStringLiteral("Tgl Lahir Pasangan"));
    jml_tanggungan = Edit(page, "jml_tanggungan");
    // This is a text field, not a spin box, so the count starts as the string "0" instead of
    // empty.
    jml_tanggungan->setText(QStringLiteral("0"));
    cb_janji_pisah_harta = Choice(page, "cb_janji_pisah_harta", {QStringLiteral("Y = Ya"), QStringLiteral("T = Tidak")});
    // Index 1 is "T = Tidak", so the answer starts as no. The index depends on the order of the
    // items; the two BMPK choices below also start on T, with N as a third item behind it.
    cb_janji_pisah_harta->setCurrentIndex(1);
    cb_melanggar_BMPK = Choice(page, "cb_melanggar_BMPK",
                               {QStringLiteral("Y=Melanggar BMPK"), QStringLiteral("T=Tidak Melanggar BMPK"),
                                QStringLiteral("N=Tidak Relevan")},
                               QStringLiteral("Melanggar BMPK"));
    cb_melanggar_BMPK->setCurrentIndex(1);
    cb_melampaui_BMPK = Choice(page, "cb_melampaui_BMPK",
                               {QStringLiteral("Y=Melampaui BMPK"), QStringLiteral("T=Tidak Melampaui BMPK"),
                                QStringLiteral("N=Tidak Relevan")},
                               QStringLiteral("Melampaui BMPK"));
    cb_melampaui_BMPK->setCurrentIndex(1);
    cb_jenis_debitur = Lookup(page, "cb_jenis_debitur", QStringLiteral("Jenis Debitur"), true);
    npwp = Edit(page, "npwp", QStringLiteral("NPWP"), false, TextCase::Upper);
    perusahaan_debitur = Edit(page, "perusahaan_debitur", QStringLiteral("Perusahaan Tempat Debitur Bekerja"), true, TextCase::Upper);
    email = Edit(page, "email", QStringLiteral("Email"), true, TextCase::Upper);
    kode_pos = Edit(page, "kode_pos", QStringLiteral("Kode Pos"), true);

    // The order of these calls is the order on screen and is independent of creation: the country
    // code is created before the spouse fields but shown after NPWP.
    rows.add(QStringLiteral("Status / Gelar Debitur"), {slik_kode_gelar, bt_slik_kode_gelar, slik_nm_gelar});
    rows.add(QStringLiteral("Pekerjaan Debitur"), {slik_kode_pekerjaan, bt_slik_kode_pekerjaan, slik_nm_pekerjaan});
    rows.add(QStringLiteral("Hubungan Dengan LJK"), {slik_kode_hub_ljk, bt_slik_kode_hub_ljk, slik_nm_hub_ljk});
    rows.add(QStringLiteral("Golongan Debitur"), {slik_kode_gol_debitur, bt_slik_kode_gol_debitur, slik_nm_gol_debitur});
    rows.add(QStringLiteral("Bidang Usaha Tempat Debitur"),
             {slik_kode_sektor_ekonomi, bt_slik_kode_sektor_ekonomi, slik_nm_sektor_ekonomi});
    rows.add(QStringLiteral("Nama Pasangan"), nama_pasangan);
    rows.add(QStringLiteral("No Identitas Pasangan"), no_id_pasangan);
    rows.add(QStringLiteral("Tgl Lahir Pasangan"), tgl_lahir_pasangan);
    rows.add(QStringLiteral("Jumlah Tanggungan"), jml_tanggungan);
    rows.add(QStringLiteral("Perjanjian Pisah Harta"), cb_janji_pisah_harta);
    rows.add(QStringLiteral("Melanggar BMPK"), cb_melanggar_BMPK);
    rows.add(QStringLiteral("Melampaui BMPK"), cb_melampaui_BMPK);
    rows.add(QStringLiteral("Jenis Debitur"), cb_jenis_debitur);
    rows.add(QStringLiteral("NPWP"), npwp);
    rows.add(QStringLiteral("Negara Domisili Debitur"), {slik_kode_negara, bt_slik_kode_negara, slik_nm_negara});
    rows.add(QStringLiteral("Perusahaan Tempat Debitur Bekerja"), perusahaan_debitur);
    rows.add(QStringLiteral("Email"), email);
    rows.add(QStringLiteral("Kode Pos"), kode_pos);
    finish(page, QStringLiteral("SLIK Individu"));

    // The data module has to exist before dm_qln1 is used below.
    CreateDataModule();
    try {
        // The query belongs to the shared data module and may still be open from earlier use;
        // closing it first discards that old result.
        dm_qln1->MyQCSSJenisDebitur.close();
        FillLookup(cb_jenis_debitur, dm_qln1->MyQCSSJenisDebitur);
    } catch (const zdb::DbError& e) {
        // A database error while filling the list is shown and goes no further. If it left the
        // constructor, the caller would get no dialog at all; this way the dialog opens, possibly
        // without debtor types to choose from.
        ShowMsg(2, e.message());
    }
    // Set at the very end, so a constructor that throws earlier leaves the pointer as it was.
    fr_EntryNasabahSID = this;
}

Tfr_EntryNasabahSID::~Tfr_EntryNasabahSID()
{
    // The pointer may already name a newer dialog, which must stay reachable when this one goes.
    if (fr_EntryNasabahSID == this)
        fr_EntryNasabahSID = nullptr;
}

// ---------------------------------------------------------------- a company

Tfr_EntryNasabahBadanUsahaSID::Tfr_EntryNasabahBadanUsahaSID(QWidget* parent) : SidDialogBase(parent)
{
    setObjectName(QStringLiteral("fr_EntryNasabahBadanUsahaSID"));
    // Follows the same steps as the person's dialog with the company's codes. The three choices
    // here have fixed items, so no lookup query is run to fill them.
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    FormRows rows(grid);
    negara = codeField(page, "slik_kode_negara_debitur", QStringLiteral("Kode Negara Debitur"), QStringLiteral("slik_ref_negara"),
                       slik_kode_negara_debitur, bt_slik_kode_negara_debitur, slik_nm_negara_debitur);
    golDebitur = codeField(page, "slik_kode_gol_debitur_badan", QStringLiteral("Kode Golongan Debitur"),
                           QStringLiteral("slik_ref_gol_debitur"), slik_kode_gol_debitur_badan, bt_slik_kode_gol_debitur_badan,
                           slik_nm_gol_debitur_badan);
    sektor = codeField(page, "slik_kode_sektor_ekonomi_badan", QStringLiteral("Kode Bidang Usaha Debitur"),
                       QStringLiteral("slik_ref_sektor_ekonomi"), slik_kode_sektor_ekonomi_badan,
                       bt_slik_kode_sektor_ekonomi_badan, slik_nm_sektor_ekonomi_badan);
    slik_nama_group_debitur = Edit(page, "slik_nama_group_debitur", QStringLiteral("Nama Group Debitur"), false, TextCase::Upper);
    hubLjk = codeField(page, "slik_kode_hubungan_ljk", QStringLiteral("Kode Hubungan Debitur Dengan Bank"),
                       QStringLiteral("slik_ref_hubungan_ljk"), slik_kode_hubungan_ljk, bt_slik_kode_hubungan_ljk,
                       slik_nm_hubungan_ljk);
    slik_peringkat_rating = Edit(page, "slik_peringkat_rating", QStringLiteral("Peringkat / Rating"), false, TextCase::Upper);
    slik_tgl_pemeringkat = DateBox(page, "slik_tgl_pemeringkat", QStringLiteral("Tanggal Pemeringkatan"));
    lembaga = codeField(page, "slik_kode_lembaga_pemeringkat", QStringLiteral("Kode Lembaga pemeringkat"),
                        QStringLiteral("slik_ref_lembaga_pemeringkat"), slik_kode_lembaga_pemeringkat,
                        bt_slik_kode_lembaga_pemeringkat, slik_nm_lembaga_pemeringkat);
    // Required as the caller decides.
    for (QLineEdit* e : {slik_kode_lembaga_pemeringkat})
        SetRequired(e, false);
    // Includes the agency although it may be optional, so its Exit() also runs on a save when the
    // code is empty.
    checkedOnSave_ = {negara, golDebitur, sektor, hubLjk, lembaga};
    cb_slik_go_public = Choice(page, "cb_slik_go_public", {QStringLiteral("Y=Go Public"), QStringLiteral("T=Tidak Go Public")},
                               QStringLiteral("Go Public"));
    cb_slik_go_public->setCurrentIndex(1);
    // Only Y and T are offered, without the N of the person's dialog; index 1 is T in both.
    cb_melanggar_BMPK = Choice(page, "cb_melanggar_BMPK", {QStringLiteral("Y=Melanggar BMPK"), QStringLiteral("T=Tidak Melanggar BMPK")},
                               QStringLiteral("Melanggar BMPK"));
    cb_melanggar_BMPK->setCurrentIndex(1);
    cb_melampaui_BMPK = Choice(page, "cb_melampaui_BMPK", {QStringLiteral("Y=Melampaui BMPK"), QStringLiteral("T=Tidak Melampaui BMPK")},
                               QStringLiteral("Melampaui BMPK"));
    cb_melampaui_BMPK->setCurrentIndex(1);
    // Runs when the user leaves the rating field. A rating filled in with setText() does not
    // trigger it, so the agency's requirement then stays as last set.
    OnExit(slik_peringkat_rating, [this] { slik_peringkat_ratingExit(); });

    rows.add(QStringLiteral("Negara Domisili Debitur"), {slik_kode_negara_debitur, bt_slik_kode_negara_debitur, slik_nm_negara_debitur});
    rows.add(QStringLiteral("Golongan Debitur"),
             {slik_kode_gol_debitur_badan, bt_slik_kode_gol_debitur_badan, slik_nm_gol_debitur_badan});
    rows.add(QStringLiteral("Bidang Usaha Tempat Debitur"),
             {slik_kode_sektor_ekonomi_badan, bt_slik_kode_sektor_ekonomi_badan, slik_nm_sektor_ekonomi_badan});
    rows.add(QStringLiteral("Group Debitur"), slik_nama_group_debitur);
    rows.add(QStringLiteral("Hubungan Debitur Dengan Bank"), {slik_kode_hubungan_ljk, bt_slik_kode_hubungan_ljk, slik_nm_hubungan_ljk});
    rows.add(QStringLiteral("Peringkat / Rating"), slik_peringkat_rating);
    rows.add(QStringLiteral("Tanggal Pemeringkatan"), slik_tgl_pemeringkat);
    rows.add(QStringLiteral("Lembaga Pemeringkat / Rating"),
             {slik_kode_lembaga_pemeringkat, bt_slik_kode_lembaga_pemeringkat, slik_nm_lembaga_pemeringkat});
    rows.add(QStringLiteral("Go Public"), cb_slik_go_public);
    rows.add(QStringLiteral("Melanggar BMPK"), cb_melanggar_BMPK);
    rows.add(QStringLiteral("Melampaui BMPK"), cb_melampaui_BMPK);
    finish(page, QStringLiteral("SLIK Badan Usaha"));
    fr_EntryNasabahBadanUsahaSID = this;
}

Tfr_EntryNasabahBadanUsahaSID::~Tfr_EntryNasabahBadanUsahaSID()
{
    // The company dialog has a pointer separate from the person's, so one of each can exist
    // without disturbing the other.
    if (fr_EntryNasabahBadanUsahaSID == this)
        fr_EntryNasabahBadanUsahaSID = nullptr;
}

// Works in both directions: the rule's result for the current text goes straight to SetRequired(),
// so changing or clearing the rating can lift the requirement as well as impose it. The effect
// shows at the next save, when CheckRequiredFields() looks at the agency code.
void Tfr_EntryNasabahBadanUsahaSID::slik_peringkat_ratingExit()
{
    SetRequired(slik_kode_lembaga_pemeringkat, custrules::RatingInstitutionRequired(slik_peringkat_rating->text()));
}
