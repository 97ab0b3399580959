/*
 * Builds the dialog for one related party of a customer, with two coded inputs that are each
 * picked from a table or checked on leaving. Tag carries the state: 1 after a pick, 2 after a
 * save, and done asks before closing on 1. limitToStoredWidths is a separate step that fits the
 * inputs to the column widths of the table apolo_f0005_nasabah; saving just closes the dialog with
 * Tag 2.
 */
#include "customer/EntryFormApolo0005.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/CodeInputs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace entryui;

Tfr_EntryFormApolo0005::Tfr_EntryFormApolo0005(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryFormApolo0005"));
    setWindowTitle(QStringLiteral("Form 0005 - Data Pihak Terkait QLN Selain Pemilik, Direksi, Komisaris, dan PE "));
    auto* group = new QGroupBox(QStringLiteral("Pihak Terkait"), this);
    auto* grid = new QGridLayout(group);
    FormRows rows(grid);
    nomor_cif = Edit(group, "nomor_cif", QStringLiteral("Nomor CIF"), true, TextCase::Upper);
    nomor_cif->setReadOnly(true);
    no_ktp = Edit(group, "no_ktp", QStringLiteral("No. KTP"), true, TextCase::Upper);
    nama = Edit(group, "nama", QStringLiteral("Nama"), true, TextCase::Upper);
    alamat = Edit(group, "alamat", QStringLiteral("Alamat"), true, TextCase::Upper);
    // Creates one code with its button and name, and hands the pointers back through references to
    // the members. Both codes are built here, so a change affects the two alike.
    auto code = [&](const char* codeName, const char* buttonName, const char* nameName, const QString& hint, QLineEdit*& codeEdit,
                    QToolButton*& button, QLineEdit*& nameEdit) {
        codeEdit = Edit(group, codeName, hint, true, TextCase::Upper);
        codeEdit->setMaximumWidth(90);
        button = PickButton(group, buttonName);
        nameEdit = Edit(group, nameName);
        nameEdit->setReadOnly(true);
        // Read-only alone would still let Tab stop here; without focus the user goes straight on
        // to the next input.
        nameEdit->setFocusPolicy(Qt::NoFocus);
    };
    code("sandi_jenis_pihak_terkait", "bt_sandi_jenis_pihak_terkait", "nm_sandi_jenis_pihak_terkait",
         QStringLiteral("Sandi Jenis Pihak Terkait"), sandi_jenis_pihak_terkait, bt_sandi_jenis_pihak_terkait,
         nm_sandi_jenis_pihak_terkait);
    code("sandi_hubungan_pihak_terkait", "bt_sandi_hubungan_pihak_terkait", "nm_sandi_hubungan_pihak_terkait",
         QStringLiteral("Sandi Hubungan Pihak Terkait"), sandi_hubungan_pihak_terkait, bt_sandi_hubungan_pihak_terkait,
         nm_sandi_hubungan_pihak_terkait);
    rows.add(QStringLiteral("Nasabah ID"), nomor_cif);
    rows.add(QStringLiteral("No Identitas KTP"), no_ktp);
    rows.add(QStringLiteral("Nama"), nama);
    rows.add(QStringLiteral("Alamat"), alamat);
    rows.add(QStringLiteral("Jenis Pihak Terkait"),
             {sandi_jenis_pihak_terkait, bt_sandi_jenis_pihak_terkait, nm_sandi_jenis_pihak_terkait});
    rows.add(QStringLiteral("Hubungan Pihak Terkait"),
             {sandi_hubungan_pihak_terkait, bt_sandi_hubungan_pihak_terkait, nm_sandi_hubungan_pihak_terkait});
    grid->setColumnStretch(1, 1);
    bt_save = Button(this, "bt_save", QStringLiteral("&Save"));
    bt_cancel = Button(this, "bt_cancel", QStringLiteral("&Cancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group, 1);
    layout->addLayout(ButtonRow({bt_save, bt_cancel}));
    resize(720, 300);

    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryFormApolo0005::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Tag becomes 1 if the pick reports success. Table and column must stay the same as in
    // sandi_jenis_pihak_terkaitExit, or a picked code could fail the check on leaving.
    connect(bt_sandi_jenis_pihak_terkait, &QToolButton::clicked, this, [this] {
        if (PickApoloCode(this, sandi_jenis_pihak_terkait, nm_sandi_jenis_pihak_terkait,
                          QStringLiteral("apolo_ref_jenis_pihak_terkait"), QStringLiteral("jenis_pihak_terkait")))
            setTag(1);
    });
    connect(bt_sandi_hubungan_pihak_terkait, &QToolButton::clicked, this, [this] {
        if (PickApoloCode(this, sandi_hubungan_pihak_terkait, nm_sandi_hubungan_pihak_terkait,
                          QStringLiteral("apolo_ref_hub_pihak_terkait"), QStringLiteral("hub_pihak_terkait")))
            setTag(1);
    });
    OnExit(sandi_jenis_pihak_terkait, [this] { sandi_jenis_pihak_terkaitExit(); });
    OnExit(sandi_hubungan_pihak_terkait, [this] { sandi_hubungan_pihak_terkaitExit(); });
    FormCreate();
    fr_EntryFormApolo0005 = this;
}

Tfr_EntryFormApolo0005::~Tfr_EntryFormApolo0005()
{
    // The global pointer may by now name another instance, which must keep it.
    if (fr_EntryFormApolo0005 == this)
        fr_EntryFormApolo0005 = nullptr;
}

// Takes the input lengths from the database's own description of the table, so a widened column
// needs no change here. If the table isn't found there are no rows and the inputs keep their
// limits; a failed query throws. QLineEdit cuts text that is longer than a new limit, so text
// already entered can be shortened.
void Tfr_EntryFormApolo0005::limitToStoredWidths()
{
    zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                          + QStringLiteral("SELECT column_name, character_maximum_length FROM information_schema.COLUMNS "
                                                           "WHERE table_schema=:schema AND table_name='apolo_f0005_nasabah'"));
    q.bindValue(QStringLiteral("schema"), DbName);
    q.openOrThrow();
    // Pairs each column with its input. The names are compared with case, so they must be spelled
    // as the database reports them; a column without a match is passed over.
    const std::pair<const char*, QLineEdit*> inputs[] = {
        {"nasabah_id", nomor_cif},        {"no_identitas", no_ktp},
        {"nama_terkait", nama},           {"alamat_terkait", alamat},
        {"jenis_terkait", sandi_jenis_pihak_terkait}, {"hubungan_terkait", sandi_hubungan_pihak_terkait}};
    // A column of 50 characters limits its input to 50. For a column that is not text the length
    // is NULL, which toInt turns into 0; it is skipped, because a limit of 0 would block all
    // typing.
    for (int r = 0; r < q.rowCount(); ++r)
        for (const auto& [column, input] : inputs)
            if (q.value(r, 0).toString() == QLatin1String(column) && q.value(r, 1).toInt() > 0)
                input->setMaxLength(q.value(r, 1).toInt());
}

// Checks the typed code against the table its button picks from and leaves Tag as it is.
void Tfr_EntryFormApolo0005::sandi_jenis_pihak_terkaitExit()
{
    CheckApoloCode(this, sandi_jenis_pihak_terkait, nm_sandi_jenis_pihak_terkait, QStringLiteral("apolo_ref_jenis_pihak_terkait"),
                   QStringLiteral("jenis_pihak_terkait"));
}

// Works like the check above, with the table and column of the relation code; these two belong
// together and must match the second pick.
void Tfr_EntryFormApolo0005::sandi_hubungan_pihak_terkaitExit()
{
    CheckApoloCode(this, sandi_hubungan_pihak_terkait, nm_sandi_hubungan_pihak_terkait,
                   QStringLiteral("apolo_ref_hub_pihak_terkait"), QStringLiteral("hub_pihak_terkait"));
}

// A missing required input keeps the dialog open and Tag unchanged, so a later cancel still asks
// if a code was picked.
void Tfr_EntryFormApolo0005::bt_saveClick()
{
    if (!CheckRequiredFields())
        return;
    // Set before accept(), since done runs inside it and would take a remaining 1 for unsaved
    // changes.
    setTag(2);
    accept();
}

// Save and Cancel both pass through here. If the user declines, the base is not called and the
// dialog stays open as it was.
void Tfr_EntryFormApolo0005::done(int result)
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}
