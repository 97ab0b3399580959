/*
 * Edits three stored parameters in one small dialog. The constructor builds the controls and then
 * calls FormCreate, which fills them from the settings; bt_simpanClick writes them back once the
 * user confirms. Nothing is stored before that, so bt_batalClick has nothing to undo.
 */
#include "customer/SettingNasabah.h"

#include "core/Messages.h"
#include "core/ParamTable.h"
#include "customer/EntryWidgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// Used for reading alone: GetSetting takes group and name, SetParam just the name. The names below
// serve both ways and must stay the same in both.
const QString kGroup = QStringLiteral("CSS");
const QString kTemplate = QStringLiteral("CSS_TEMPLATE_NASABAH_ID");
const QString kVerifikasi = QStringLiteral("CSS_VERIFIKASI_DATA");
const QString kLabel = QStringLiteral("CSS_LABEL_KODE_ENTRY_NASABAH_PANEL_1");
}  // namespace

Tfr_SettingNasabah::Tfr_SettingNasabah(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_SettingNasabah"));
    setWindowTitle(QStringLiteral("Setting Parameter Nasabah"));
    e_template_nasabah = entryui::Edit(this, "e_template_nasabah", QStringLiteral("Template Nasabah ID"));
    cb_verifikasi = entryui::Choice(this, "cb_verifikasi", {QStringLiteral("OTOMATIS"), QStringLiteral("MANUAL")},
                                    QStringLiteral("Verifikasi ID"));
    e_label_entry_kode_nasabah = entryui::Edit(this, "e_label_entry_kode_nasabah", QStringLiteral("Label Entry Kode Nasabah Panel"));
    bt_simpan = entryui::Button(this, "bt_simpan", QStringLiteral("Simpan"));
    bt_batal = entryui::Button(this, "bt_batal", QStringLiteral("Batal"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Template Nasabah ID"), e_template_nasabah);
    form->addRow(QStringLiteral("Verifikasi ID"), cb_verifikasi);
    form->addRow(QStringLiteral("Label Entry Kode Nasabah Panel"), e_label_entry_kode_nasabah);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_simpan);
    buttons->addWidget(bt_batal);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(480, 160);
    connect(bt_simpan, &QPushButton::clicked, this, &Tfr_SettingNasabah::bt_simpanClick);
    connect(bt_batal, &QPushButton::clicked, this, &Tfr_SettingNasabah::bt_batalClick);
    // Comes after the controls are built, because FormCreate returns at once while bt_simpan is
    // null.
    FormCreate();
    fr_SettingNasabah = this;
}

Tfr_SettingNasabah::~Tfr_SettingNasabah()
{
    // A newer dialog may have taken over the pointer, which must then stay.
    if (fr_SettingNasabah == this)
        fr_SettingNasabah = nullptr;
}

// Each read passes an empty default, so a missing parameter shows as an empty field, or as no
// choice in cb_verifikasi.
void Tfr_SettingNasabah::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_simpan)
        return;  // the base constructor's run, before the controls exist
    e_template_nasabah->setText(GetSetting(kGroup, kTemplate, QString()));
    // A value that is neither choice selects none.
    cb_verifikasi->setCurrentIndex(cb_verifikasi->findText(GetSetting(kGroup, kVerifikasi, QString())));
    e_label_entry_kode_nasabah->setText(GetSetting(kGroup, kLabel, QString()));
}

// Texts are stored as typed, without trimming or an emptiness check.
void Tfr_SettingNasabah::bt_simpanClick()
{
    if (ShowMsg(3, QStringLiteral("Yakin menyimpan data ?"))) {
        SetParam(kTemplate, e_template_nasabah->text());
        SetParam(kVerifikasi, cb_verifikasi->currentText());
        SetParam(kLabel, e_label_entry_kode_nasabah->text());
    }
    // Stands outside the question's branch, so the dialog result is Accepted after a "no" too and
    // does not tell a caller whether anything was saved.
    accept();
}

void Tfr_SettingNasabah::bt_batalClick() { reject(); }
