/*
 * Builds the entry form for one NDK line and checks it on save; nothing is written to the database
 * here. The fields are public, so the opener can fill them and take the values after closeSaved
 * has ended the dialog. Edits and values set by code both end in markChanged through ndk_idChange,
 * while the account code is checked on leaving its field.
 */
#include "loan/EntrySettingNDK.h"

#include "core/Messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

Tfr_EntrySettingNDK::Tfr_EntrySettingNDK(QWidget* parent)
    : DefinitionEntryDialog(parent, QStringLiteral("fr_EntrySettingNDK"), QStringLiteral("Entry Setting NDK"))
{
    ndk_id = newLineEdit(this, QStringLiteral("ndk_id"), QStringLiteral("NDK ID"));
    ndk_id->setReadOnly(true);
    setTag(ndk_id, 1);
    no_urut = new QComboBox(this);
    no_urut->setObjectName(QStringLiteral("no_urut"));
    no_urut->setToolTip(QStringLiteral("No Urut"));
    setTag(no_urut, 1);
    kode_perk_ndk = newLineEdit(this, QStringLiteral("kode_perk_ndk"), QStringLiteral("Kode Perkiraan"), 25);
    bt_kode_perk_potongan1 = pickerButton(this, QStringLiteral("bt_kode_perk_potongan1"));
    nama_perk_ndk = newLineEdit(this, QStringLiteral("nama_perk_ndk"), QStringLiteral("Nama Perkiraan"));
    nama_perk_ndk->setReadOnly(true);
    // Filled by kode_perk_ndkExit from the account code, so it takes no keyboard focus.
    nama_perk_ndk->setFocusPolicy(Qt::NoFocus);
    keterangan = newLineEdit(this, QStringLiteral("keterangan"), QStringLiteral("Keterangan NDK"), 200);
    setTag(keterangan, 1);
    chk_blokir = new QCheckBox(QStringLiteral("Masukkan ke Daftar Blokir"), this);
    chk_blokir->setObjectName(QStringLiteral("chk_blokir"));

    auto* grid = new QGridLayout;
    addFieldRow(grid, 0, 0, QStringLiteral("NDK ID"), ndk_id);
    addFieldRow(grid, 1, 0, QStringLiteral("No Urut"), no_urut);
    auto* account = new QWidget(this);
    auto* accountRow = new QHBoxLayout(account);
    accountRow->setContentsMargins(0, 0, 0, 0);
    accountRow->setSpacing(2);
    accountRow->addWidget(kode_perk_ndk, 1);
    accountRow->addWidget(bt_kode_perk_potongan1);
    accountRow->addWidget(nama_perk_ndk, 2);
    grid->addWidget(new QLabel(QStringLiteral("Kode Perk"), this), 2, 0);
    grid->addWidget(account, 2, 1);
    addFieldRow(grid, 3, 0, QStringLiteral("Keterangan"), keterangan);
    grid->addWidget(chk_blokir, 4, 1);
    grid->setColumnStretch(1, 1);

    bt_save = new QPushButton(QStringLiteral("Simpan"), this);
    bt_save->setObjectName(QStringLiteral("bt_save"));
    bt_cancel = new QPushButton(QStringLiteral("Batal"), this);
    bt_cancel->setObjectName(QStringLiteral("bt_cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(560, 200);
    // Tab runs from the account code straight to keterangan; the picker button between them on
    // screen is passed over.
    setTabOrder(no_urut, kode_perk_ndk);
    setTabOrder(kode_perk_ndk, keterangan);
    setTabOrder(keterangan, chk_blokir);
    setTabOrder(chk_blokir, bt_save);

    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntrySettingNDK::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntrySettingNDK::bt_cancelClick);
    connect(bt_kode_perk_potongan1, &QToolButton::clicked, this, &Tfr_EntrySettingNDK::bt_kode_perk_potongan1Click);
    OnExit(kode_perk_ndk, [this] { kode_perk_ndkExit(); });
    // textChanged fires for setText as well as for typing, so values loaded by code also reach
    // markChanged.
    for (QLineEdit* e : {ndk_id, kode_perk_ndk, nama_perk_ndk, keterangan})
        connect(e, &QLineEdit::textChanged, this, &Tfr_EntrySettingNDK::ndk_idChange);
    connect(no_urut, &QComboBox::currentIndexChanged, this, &Tfr_EntrySettingNDK::ndk_idChange);
    connect(chk_blokir, &QCheckBox::toggled, this, &Tfr_EntrySettingNDK::ndk_idChange);
    FormCreate();
}

void Tfr_EntrySettingNDK::setSequenceNumbers(const QList<int>& numbers, int selected)
{
    // Clearing and refilling emit currentIndexChanged, so loading the list also calls
    // ndk_idChange.
    no_urut->clear();
    for (const int n : numbers)
        no_urut->addItem(QString::number(n), n);
    // findData gives -1 for a number not in the list and qMax turns that into row 0. With 3, 5, 8
    // offered, selected 5 picks row 1, while selected 4 picks row 0, the number 3.
    no_urut->setCurrentIndex(qMax(0, no_urut->findData(selected)));
}

// Reads the item's data, not its text; with an empty list there is no current item and the result
// is 0.
int Tfr_EntrySettingNDK::sequenceNumber() const { return no_urut->currentData().toInt(); }

void Tfr_EntrySettingNDK::bt_saveClick()
{
    if (CheckRequiredFields())
        closeSaved();
}

void Tfr_EntrySettingNDK::kode_perk_ndkExit()
{
    // A refused code stops here, so nama_perk_ndk keeps the name it had.
    if (RefuseNonDetailAccount(kode_perk_ndk))
        return;
    nama_perk_ndk->setText(AccountName(kode_perk_ndk->text()));
}

void Tfr_EntrySettingNDK::bt_kode_perk_potongan1Click()
{
    const auto picked = PickAccount(this);
    // Leaving the picker without a choice changes no field.
    if (!picked)
        return;
    kode_perk_ndk->setText(picked->kode_perk);
    keterangan->setText(picked->nama_perk.trimmed());
    // setText emits nothing when the text stays the same, so picking the same account again is
    // marked here.
    markChanged();
}
