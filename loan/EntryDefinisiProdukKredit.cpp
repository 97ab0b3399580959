/*
 * Lets the user fill in one loan product and closes as saved once its checks pass. The constructor
 * builds the fields, wires them to the handlers and ends with FormCreate(). The code and the
 * description are typed, while the instalment type comes only from the picker, which fills its
 * code and its description together. Leaving the code field runs the duplicate check, and saving
 * runs it again before the required-field check. Both checks must pass before closeSaved() is
 * reached.
 */
#include "loan/EntryDefinisiProdukKredit.h"

#include "core/Messages.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/TemplateMasterData.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

Tfr_EntryDefinisiProdukKredit::Tfr_EntryDefinisiProdukKredit(QWidget* parent)
    : DefinitionEntryDialog(parent, QStringLiteral("fr_EntryDefinisiProdukKredit"), QStringLiteral("Tambah / Koreksi Data"))
{
    kode_produk = newLineEdit(this, QStringLiteral("kode_produk"), QStringLiteral("Kode Produk"), 5);
    chk_aktif = new QCheckBox(QStringLiteral("Aktif"), this);
    chk_aktif->setObjectName(QStringLiteral("chk_aktif"));
    chk_aktif->setChecked(true);
    deskripsi_produk = newLineEdit(this, QStringLiteral("deskripsi_produk"), QStringLiteral("Deskripsi Produk"), 50);
    // A product needs its instalment type: the loan entry and the
    // simulation take a loan's type from it, and the list shows a product
    // only with a type it knows.
    kode_type_kredit = newLineEdit(this, QStringLiteral("kode_type_kredit"), QStringLiteral("Type Angsuran Kredit"), 3);
    // Read-only and without focus, so the type code changes only through the picker. Typing here
    // could leave a code that doesn't match the description beside it.
    kode_type_kredit->setReadOnly(true);
    kode_type_kredit->setFocusPolicy(Qt::NoFocus);
    sBitBtn1 = pickerButton(this, QStringLiteral("sBitBtn1"));
    deskripsi_type_kredit = newLineEdit(this, QStringLiteral("deskripsi_type_kredit"), QStringLiteral("Deskripsi Type Angsuran"));
    deskripsi_type_kredit->setReadOnly(true);
    deskripsi_type_kredit->setFocusPolicy(Qt::NoFocus);
    for (QWidget* w : {static_cast<QWidget*>(kode_produk), static_cast<QWidget*>(deskripsi_produk),
                       static_cast<QWidget*>(kode_type_kredit)})
        setTag(w, 1);

    auto* grid = new QGridLayout;
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(kode_produk);
    codeRow->addWidget(chk_aktif);
    codeRow->addStretch(1);
    grid->addWidget(new QLabel(QStringLiteral("Kode Produk"), this), 0, 0);
    grid->addLayout(codeRow, 0, 1);
    addFieldRow(grid, 1, 0, QStringLiteral("Deskripsi Produk"), deskripsi_produk);
    auto* typeRow = new QHBoxLayout;
    typeRow->setSpacing(2);
    typeRow->addWidget(kode_type_kredit);
    typeRow->addWidget(sBitBtn1);
    typeRow->addWidget(deskripsi_type_kredit, 1);
    grid->addWidget(new QLabel(QStringLiteral("Type Angsuran Kredit"), this), 2, 0);
    grid->addLayout(typeRow, 2, 1);
    grid->setColumnStretch(1, 1);
    kode_produk->setMaximumWidth(90);
    kode_type_kredit->setMaximumWidth(60);

    bt_save = new QPushButton(QStringLiteral("&Save"), this);
    bt_save->setObjectName(QStringLiteral("bt_save"));
    bt_close = new QPushButton(QStringLiteral("&Cancel"), this);
    bt_close->setObjectName(QStringLiteral("bt_close"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(520, 170);

    // textChanged also fires when a program sets the text, so filling these fields after
    // construction marks the dialog as changed too.
    connect(kode_produk, &QLineEdit::textChanged, this, &Tfr_EntryDefinisiProdukKredit::kode_produkChange);
    connect(deskripsi_produk, &QLineEdit::textChanged, this, &Tfr_EntryDefinisiProdukKredit::kode_produkChange);
    // The result is dropped here: leaving the field with an existing code warns but doesn't hold
    // the user in it. That is why bt_saveClick() has to ask again.
    OnExit(kode_produk, [this] { kode_produkExit(); });
    connect(sBitBtn1, &QToolButton::clicked, this, &Tfr_EntryDefinisiProdukKredit::sBitBtn1Click);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryDefinisiProdukKredit::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_EntryDefinisiProdukKredit::bt_closeClick);
    // Last, because the widgets and connections have to exist before the form's start-up code
    // runs.
    FormCreate();
}

void Tfr_EntryDefinisiProdukKredit::bt_saveClick()
{
    // A disabled code field skips the duplicate check. For a row that already exists the check
    // would find the row's own code in kre_produk and block every save.
    if (kode_produk->isEnabled() && !kode_produkExit())
        return;
    if (CheckRequiredFields())
        closeSaved();
}

bool Tfr_EntryDefinisiProdukKredit::kode_produkExit()
{
    // RefuseExistingCode() answers true when it refuses, so the result is turned round: if P01 is
    // already in kre_produk, this returns false and the save stops.
    return !RefuseExistingCode(kode_produk, QStringLiteral("kre_produk"), QStringLiteral("kode_produk"));
}

void Tfr_EntryDefinisiProdukKredit::sBitBtn1Click()
{
    Tfr_TemplateMasterData picker(this);
    picker.setWindowTitle(QStringLiteral("Data Master ") + QStringLiteral("Type Angsuran Kredit"));
    picker.bt_tambah->hide();
    picker.bt_edit->hide();
    picker.bt_pilih->show();
    // Tells the picker which table and columns to list. This has to come before show(), since the
    // search below works on the list set up from these values.
    PickTable = DbName + QStringLiteral(".kre_kode_type");
    PickKeyField = QStringLiteral("kode_type_kredit");
    PickNameField = QStringLiteral("deskripsi_type_kredit");
    PickActiveField = QStringLiteral("flg_aktif");
    PickCaption = QStringLiteral("Type Angsuran");
    picker.setTag(0);
    if (!IsBlank(deskripsi_type_kredit->text())) {
        // The picker searches only once it is shown and its list is set up.
        picker.show();
        // Only the part before the first " - " is searched: "Tetap - Bulanan" searches for
        // "Tetap", and a text without the separator is searched whole.
        picker.txt_search->setText(deskripsi_type_kredit->text().section(QStringLiteral(" - "), 0, 0));
        picker.txt_searchChange();
    }
    ExecModal(picker);
    // Tag 2 means a row was chosen. With any other tag the method leaves here and both type fields
    // keep their earlier values.
    if (picker.Tag() != 2)
        return;
    deskripsi_type_kredit->setText(picker.MyQMasterData.text(QStringLiteral("nama")));
    kode_type_kredit->setText(picker.MyQMasterData.text(QStringLiteral("kode")));
}
