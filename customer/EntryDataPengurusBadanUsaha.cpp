/*
 * Builds the entry dialog for one officer or owner of a corporate customer and checks what is
 * typed, without storing a row itself. The state travels in Tag: markChanged sets 1 when the user
 * alters a watched input, bt_saveClick sets 2 and accepts, and done asks before it lets a form
 * with Tag 1 close. Exit handlers check a field as the user leaves it, and can also be called
 * directly after the fields were filled by code. The four region levels go through one
 * RegionInputs, in which the index is the level.
 */
#include "customer/EntryDataPengurusBadanUsaha.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "customer/rules/CorporateRules.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace entryui;

Tfr_EntryDataPengurusBadanUsaha::Tfr_EntryDataPengurusBadanUsaha(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryDataPengurusBadanUsaha"));
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data"));
    sLabelCaption = new QLabel(QStringLiteral("Entry Data Pengurus"), this);
    sLabelCaption->setObjectName(QStringLiteral("sLabelCaption"));
    QFont big = sLabelCaption->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    sLabelCaption->setFont(big);

    auto* body = new QWidget(this);
    auto* grid = new QGridLayout(body);
    FormRows rows(grid);
    kode_kantor_pengurus = Edit(body, "kode_kantor_pengurus", QStringLiteral("Nasabah ID"), true);
    kode_kantor_pengurus->setEnabled(false);
    nasabah_id_pengurus = Edit(body, "nasabah_id_pengurus", QStringLiteral("Nasabah ID"), true);
    nasabah_id_pengurus->setEnabled(false);
    // The first character of each choice is the code that no_identitas_pengurusExit compares with
    // jenis_identitas: "2 - Paspor" is looked up as "2". A new choice has to keep a one-character
    // code in front.
    cb_jenis_identitas_pengurus = Choice(body, "cb_jenis_identitas_pengurus",
                                         {QStringLiteral("1 - KTP"), QStringLiteral("2 - Paspor"), QStringLiteral("3 - NPWP")},
                                         QStringLiteral("Jenis Identitas"));
    cb_jenis_identitas_pengurus->setMaximumWidth(120);
    no_identitas_pengurus = Edit(body, "no_identitas_pengurus", QStringLiteral("No Identitas Pengurus"), true, TextCase::Upper);
    FilterDigits(no_identitas_pengurus);
    nama_pengurus = Edit(body, "nama_pengurus", QStringLiteral("Nama Pengurus"), true, TextCase::Upper);
    cb_jenis_kelamin = Choice(body, "cb_jenis_kelamin",
                              {QStringLiteral("L - Laki-Laki"), QStringLiteral("P - Perempuan"), QStringLiteral("B - Badan Usaha"),
                               QStringLiteral("M - Masyarakat")},
                              QStringLiteral("Jenis Kelamin"));
    kode_jabatan = Edit(body, "kode_jabatan", QStringLiteral("Kode Sandi Jabatan"), true, TextCase::Upper);
    kode_jabatan->setMaximumWidth(90);
    bt_kode_jabatan = PickButton(body, "bt_kode_jabatan");
    nm_jabatan = Edit(body, "nm_jabatan");
    nm_jabatan->setReadOnly(true);
    pangsa_kepemilikan = Number(body, "pangsa_kepemilikan", 2, QStringLiteral("Pangsa Kepemilikan"));
    // A share is a part of the whole: 0 to 100 percent ("100.00" at most).
    pangsa_kepemilikan->setRange(0, 100);
    pangsa_kepemilikan->setMaximumWidth(140);
    cb_status_pengurus = Choice(body, "cb_status_pengurus", {QStringLiteral("1 - Aktif"), QStringLiteral("2 - Telah Berakhir")},
                                QStringLiteral("Status Pengurus"));
    NPWP = Edit(body, "NPWP", QStringLiteral("NPWP"), true, TextCase::Upper);
    alamat = Edit(body, "alamat", QStringLiteral("Alamat Domisili"), true, TextCase::Upper);
    rt = Edit(body, "rt", QStringLiteral("RT KTP"), true);
    rw = Edit(body, "rw", QStringLiteral("RW KTP"), true);
    for (QLineEdit* e : {rt, rw}) {
        // The list keeps three characters.
        e->setMaxLength(3);
        e->setMaximumWidth(60);
        FilterDigits(e);
    }
    // Creates the code, button and name of one region level. The last three parameters are
    // references to pointers, so the assignments reach the form's members; passed by value, the
    // members would stay nullptr. The name is read-only because it follows from the code.
    auto region = [&](const char* codeName, const char* buttonName, const char* nameName, const QString& hint, QLineEdit*& code,
                      QToolButton*& button, QLineEdit*& name) {
        code = Edit(body, codeName, hint, true, TextCase::Upper);
        code->setMaximumWidth(110);
        button = PickButton(body, buttonName);
        name = Edit(body, nameName);
        name->setReadOnly(true);
    };
    // The calls go from level 0 to level 3, the same order as in regions() and regionButtons.
    region("kode_provinsi", "bt_provinsi", "provinsi", QStringLiteral("Provinsi"), kode_provinsi, bt_provinsi, provinsi);
    region("kode_kotakab", "bt_kotakab", "nm_kotakab", QStringLiteral("Kota/Kab"), kode_kotakab, bt_kotakab, nm_kotakab);
    region("kode_kecamatan", "bt_kecamatan", "kecamatan", QStringLiteral("Kecamatan"), kode_kecamatan, bt_kecamatan, kecamatan);
    region("kode_kelurahan", "bt_kelurahan", "kelurahan", QStringLiteral("Kelurahan"), kode_kelurahan, bt_kelurahan, kelurahan);
    kode_provinsi->setMaxLength(4);
    no_telp1 = Edit(body, "no_telp1", QStringLiteral("No Telp 1 KTP"), true);
    no_telp2 = Edit(body, "no_telp2", QStringLiteral("No Telp 2 KTP"));
    kode_pos = Edit(body, "kode_pos", QStringLiteral("Kode Pos KTP"), true);
    for (QLineEdit* e : {no_telp1, no_telp2, kode_pos})
        FilterDigits(e);
    alamat_email = Edit(body, "alamat_email", QStringLiteral("Alamat Email"), true, TextCase::Lower);

    rows.add(QStringLiteral("Kode Kantor"), kode_kantor_pengurus);
    rows.add(QStringLiteral("Nasabah ID"), nasabah_id_pengurus);
    rows.add(QStringLiteral("Jenis dan No. Identitas"), {cb_jenis_identitas_pengurus, no_identitas_pengurus});
    rows.add(QStringLiteral("Nama Pengurus"), nama_pengurus);
    rows.add(QStringLiteral("Jenis Kelamin"), cb_jenis_kelamin);
    rows.add(QStringLiteral("Kode Sandi Jabatan"), {kode_jabatan, bt_kode_jabatan, nm_jabatan});
    rows.add(QStringLiteral("Pangsa Kepemilikan"), pangsa_kepemilikan);
    rows.add(QStringLiteral("Status Pengurus"), cb_status_pengurus);
    rows.add(QStringLiteral("NPWP"), NPWP);
    rows.add(QStringLiteral("Alamat"), alamat);
    rows.add(QStringLiteral("RT / RW"), {rt, rw});
    rows.add(QStringLiteral("Provinsi"), {kode_provinsi, bt_provinsi, provinsi});
    rows.add(QStringLiteral("Kota/Kab"), {kode_kotakab, bt_kotakab, nm_kotakab});
    rows.add(QStringLiteral("Kecamatan"), {kode_kecamatan, bt_kecamatan, kecamatan});
    rows.add(QStringLiteral("Kelurahan"), {kode_kelurahan, bt_kelurahan, kelurahan});
    rows.add(QStringLiteral("No. Telp 1"), no_telp1);
    rows.add(QStringLiteral("No. Telp 2"), no_telp2);
    rows.add(QStringLiteral("Kode Pos"), kode_pos);
    rows.add(QStringLiteral("Alamat Email"), alamat_email);
    grid->setColumnStretch(1, 1);

    sLabelNasabahID = new QLabel(QStringLiteral("Nasabah ID :"), this);
    sLabelNasabahID->setObjectName(QStringLiteral("sLabelNasabahID"));
    bt_save = Button(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = Button(this, "bt_cancel", QStringLiteral("Batal"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(sLabelNasabahID, 1);
    bottom->addWidget(bt_save);
    bottom->addWidget(bt_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sLabelCaption);
    layout->addWidget(body, 1);
    layout->addLayout(bottom);
    resize(720, 620);

    // The connections take the pointers as they are now, so they must stay below the lines that
    // create the widgets.
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryDataPengurusBadanUsaha::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The pick gets the table with its database in front, whereas CheckSlikCode in
    // kode_jabatanExit gets the bare table name. A pick that reports false leaves Tag alone.
    connect(bt_kode_jabatan, &QToolButton::clicked, this, [this] {
        if (PickSlikCode(this, kode_jabatan, nm_jabatan, DbName + QStringLiteral(".slik_ref_kode_jabatan")))
            markChanged();
    });
    // Same order as in regions(), so the position of a button is its level. The lambda copies
    // level, because the loop variable is gone by the time of a click.
    QToolButton* regionButtons[4] = {bt_provinsi, bt_kotakab, bt_kecamatan, bt_kelurahan};
    for (int level = 0; level < 4; ++level)
        connect(regionButtons[level], &QToolButton::clicked, this, [this, level] { PickRegion(this, regions(), level); });
    // The inputs whose change the opener would lose on a cancel.
    for (QLineEdit* e : {nama_pengurus, no_identitas_pengurus, NPWP})
        connect(e, &QLineEdit::textEdited, this, [this] { markChanged(); });
    // activated, like textEdited above, comes from the user's action and not from a value set by
    // code, so filling the form beforehand doesn't count as a change.
    for (QComboBox* c : {cb_jenis_kelamin, cb_status_pengurus})
        connect(c, &QComboBox::activated, this, [this] { markChanged(); });
    // Listens to the editor inside the spin box, since valueChanged would also fire when code sets
    // the share. The editor is a child of the spin box, hence findChild.
    connect(pangsa_kepemilikan->findChild<QLineEdit*>(), &QLineEdit::textEdited, this, [this] { markChanged(); });
    OnExit(kode_jabatan, [this] { kode_jabatanExit(); });
    OnExit(kode_provinsi, [this] { kode_provinsiExit(); });
    OnExit(kode_kotakab, [this] { kode_kotakabExit(); });
    OnExit(kode_kecamatan, [this] { kode_kecamatanExit(); });
    OnExit(kode_kelurahan, [this] { kode_kelurahanExit(); });
    OnExit(no_identitas_pengurus, [this] { no_identitas_pengurusExit(); });
    OnExit(pangsa_kepemilikan, [this] { pangsa_kepemilikanExit(); });
    FormCreate();
    fr_EntryDataPengurusBadanUsaha = this;
}

Tfr_EntryDataPengurusBadanUsaha::~Tfr_EntryDataPengurusBadanUsaha()
{
    // Clears the global pointer just when it still refers to this dialog; a newer one keeps its
    // entry.
    if (fr_EntryDataPengurusBadanUsaha == this)
        fr_EntryDataPengurusBadanUsaha = nullptr;
}

// Bundles the inputs for PickRegion and CheckRegion: codes, names, then the postal code. Index 0
// is the province and 3 the kelurahan in both lists, so code and name at one index belong
// together. It holds pointers, so calls made after the constructor has created the inputs see
// their current text.
RegionInputs Tfr_EntryDataPengurusBadanUsaha::regions() const
{
    return {{kode_provinsi, kode_kotakab, kode_kecamatan, kode_kelurahan}, {provinsi, nm_kotakab, kecamatan, kelurahan}, kode_pos};
}

// Tag 2 means saved and is not lowered to 1, which would make done ask about discarding data that
// was just accepted.
void Tfr_EntryDataPengurusBadanUsaha::markChanged()
{
    if (Tag() != 2)
        setTag(1);
}

// Checks the position code and marks the form as changed if the code holds and was typed by the
// user.
void Tfr_EntryDataPengurusBadanUsaha::kode_jabatanExit()
{
    // Read before the check, which is handed the field: QLineEdit clears the modified flag on
    // setText. For the same reason a code filled in by setText counts as not typed.
    const bool typed = kode_jabatan->isModified();
    if (CheckSlikCode(this, kode_jabatan, nm_jabatan, QStringLiteral("slik_ref_kode_jabatan")) && typed)
        markChanged();
}

// The number is the region level, so each handler has to use the index its code has in regions().
void Tfr_EntryDataPengurusBadanUsaha::kode_provinsiExit() { CheckRegion(this, regions(), 0); }
void Tfr_EntryDataPengurusBadanUsaha::kode_kotakabExit() { CheckRegion(this, regions(), 1); }
void Tfr_EntryDataPengurusBadanUsaha::kode_kecamatanExit() { CheckRegion(this, regions(), 2); }
void Tfr_EntryDataPengurusBadanUsaha::kode_kelurahanExit() { CheckRegion(this, regions(), 3); }

// Warns when this customer already has an officer with the same type and number of identity. The
// same number under another type, or with another customer, raises no warning.
void Tfr_EntryDataPengurusBadanUsaha::no_identitas_pengurusExit()
{
    // With saving disabled or the field not on screen there is nothing the user could correct, so
    // the database is not asked.
    if (!bt_save->isEnabled() || !no_identitas_pengurus->isVisible())
        return;
    // COUNT(*) gives one row even without a match, so value(0, 0) can be read once the query is
    // open. A failed query throws, and the exception leaves this method.
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT COUNT(*) FROM %1.nasabah_pengurus_pemilik WHERE nomor_identitas=:nomor "
                                                           "AND jenis_identitas=:jenis AND nasabah_id=:id")
                                                .arg(DbName));
    q.bindValue(QStringLiteral("nomor"), no_identitas_pengurus->text());
    q.bindValue(QStringLiteral("jenis"), cb_jenis_identitas_pengurus->currentText().left(1));
    q.bindValue(QStringLiteral("id"), nasabah_id_pengurus->text());
    q.openOrThrow();
    if (q.value(0, 0).toInt() == 0)
        return;
    // The field's tooltip opens the sentence, so changing the hint in the constructor can change
    // this message too.
    ShowMsg(2, no_identitas_pengurus->toolTip()
                   + QStringLiteral(" tersebut sudah ada dalam system...!,\r\n dengan key (nomor_identitas), silahkan di cek kembali...!"));
    MarkRequired(no_identitas_pengurus, true);
    no_identitas_pengurus->setFocus();
}

// Lets the rules judge position and share together, since the share that fits depends on the
// position. A fault is shown and focus goes back to the share, but the caller isn't told.
void Tfr_EntryDataPengurusBadanUsaha::pangsa_kepemilikanExit()
{
    // The code is trimmed so that stray blanks don't hide the position; cleanText leaves out any
    // prefix or suffix of the spin box.
    const custrules::OfficerShareFault fault = custrules::CheckOfficerShare(
        kode_jabatan->text().trimmed(), Amount::fromText(pangsa_kepemilikan->cleanText()));
    if (fault == custrules::OfficerShareFault::None)
        return;
    ShowMsg(2, custrules::OfficerShareMessage(fault));
    // Focus is moved just when the input can be seen, as the check may also be called from code.
    if (pangsa_kepemilikan->isVisible())
        pangsa_kepemilikan->setFocus();
}

// Both checks run again here because Simpan may be pressed without their fields having been left.
// They return nothing, so a warning does not stop the save: with a doubtful share but all required
// inputs filled, the message appears and the dialog then closes. A missing required input does
// stop it.
void Tfr_EntryDataPengurusBadanUsaha::bt_saveClick()
{
    no_identitas_pengurusExit();
    pangsa_kepemilikanExit();
    if (!CheckRequiredFields())
        return;
    // Has to come before accept(), which leads into done: with Tag still 1 the user would be asked
    // to discard the data being saved.
    setTag(2);
    accept();
}

// accept and reject both end here, so one test covers Simpan, Batal and Escape.
void Tfr_EntryDataPengurusBadanUsaha::done(int result)
{
    // A refusal returns without calling the base, so the dialog stays open with its inputs and Tag
    // 1, and the next attempt to close asks again. Any other Tag closes without a question.
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan Perubahan Data ?")))
        return;
    Tfr_template::done(result);
}
