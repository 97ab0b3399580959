/*
 * Builds a dialog in which two inputs stay editable, the monthly interest treatment and the
 * remark, and tracks their state in Tag. A change in either runs keteranganChange, saving runs
 * bt_saveClick, and closing passes through done(), which may refuse. The caller fills the public
 * widgets and reads them back afterwards.
 */
#include "deposit/PerubahanDataDeposito.h"

#include "core/Messages.h"
#include "customer/EntryWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

Tfr_PerubahanDataDeposito::Tfr_PerubahanDataDeposito(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_PerubahanDataDeposito"));
    setWindowTitle(QStringLiteral("Perubahan Data Deposito"));
    no_rekening = entryui::Edit(this, "no_rekening", QStringLiteral("Nomor Rekening"));
    nasabah_id = entryui::Edit(this, "nasabah_id", QStringLiteral("Nasabah ID"));
    nm_nasabah = entryui::Edit(this, "nm_nasabah", QStringLiteral("Nama Nasabah"));
    cb_type_join = entryui::Choice(this, "cb_type_join", {QString(), QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("QQ")});
    nasabah_id2 = entryui::Edit(this, "nasabah_id2", QStringLiteral("Nasabah ID Join"));
    nm_nasabah2 = entryui::Edit(this, "nm_nasabah2", QStringLiteral("Nama Join"));
    // The list type is spelled out because the line edits and the combo box have different pointer
    // types, from which no common element type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{no_rekening, nasabah_id, nm_nasabah, cb_type_join, nasabah_id2, nm_nasabah2})
        w->setEnabled(false);
    cb_bunga_tiap_bulan = entryui::Choice(this, "cb_bunga_tiap_bulan",
                                          {QStringLiteral("OB Titipan"), QStringLiteral("OB Ke Simpanan"), QStringLiteral("OB Ke Pokok"),
                                           QStringLiteral("Ambil Tunai"), QStringLiteral("OB ke BDD")});
    keterangan = entryui::Memo(this, "keterangan", QStringLiteral("Keterangan Tambahan"));
    keterangan->setMaximumHeight(90);
    bt_save = entryui::Button(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = entryui::Button(this, "bt_cancel", QStringLiteral("Batal"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Nomor Rekening"), this), 0, 0);
    grid->addWidget(no_rekening, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Nasabah ID"), this), 1, 0);
    grid->addWidget(nasabah_id, 1, 1);
    grid->addWidget(nm_nasabah, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Type Join dan Alamat"), this), 2, 0);
    grid->addWidget(cb_type_join, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Nama Join"), this), 3, 0);
    grid->addWidget(nasabah_id2, 3, 1);
    grid->addWidget(nm_nasabah2, 3, 2);
    grid->addWidget(new QLabel(QStringLiteral("Perlakuan Bunga Tiap Bulan"), this), 4, 0);
    grid->addWidget(cb_bunga_tiap_bulan, 4, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Keterangan Tambahan"), this), 5, 0, Qt::AlignTop);
    grid->addWidget(keterangan, 5, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(ButtonRow({bt_save, bt_cancel}));
    resize(560, 300);

    // These signals also fire when code sets a new text or index, so filling the fields after
    // construction moves Tag from 0 to 1. Set Tag back to 0 after loading an account.
    connect(keterangan, &QPlainTextEdit::textChanged, this, &Tfr_PerubahanDataDeposito::keteranganChange);
    connect(cb_bunga_tiap_bulan, &QComboBox::currentIndexChanged, this, &Tfr_PerubahanDataDeposito::keteranganChange);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_PerubahanDataDeposito::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_PerubahanDataDeposito::bt_cancelClick);
    FormCreate();
}

// Tag 2 is kept, so a change signal arriving after the save cannot turn a saved dialog back into a
// changed one.
void Tfr_PerubahanDataDeposito::keteranganChange()
{
    if (Tag() != 2)
        setTag(1);
}

// The Tag has to be 2 before accept(), because accept() runs done() and its question about
// discarding changes.
void Tfr_PerubahanDataDeposito::bt_saveClick()
{
    setTag(2);
    accept();
}

// Both accept() and reject() end here, as do Esc and the window's close button. Returning without
// the base call leaves the dialog open with its input intact.
void Tfr_PerubahanDataDeposito::done(int result)
{
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}
