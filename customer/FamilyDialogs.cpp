/*
 * Collects a child's or an heir's data in small dialogs and shows a picture in a window fitted to
 * the screen. The two entry dialogs share a base whose Tag carries the state: a watched change
 * sets 1, a successful save sets 2, and closing at 1 asks first. Their constructors create the
 * inputs, set the defaults, register the inputs and add the buttons last. The preview takes its
 * picture through setPicture and limits its size when activated.
 */
#include "customer/FamilyDialogs.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "customer/EntryWidgets.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

FamilyMemberDialog::FamilyMemberDialog(QWidget* parent, const char* name, const QString& caption) : Tfr_template(parent)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    form_ = new QFormLayout;
    layout->addLayout(form_);
}

void FamilyMemberDialog::addInput(const QString& label, QWidget* input)
{
    form_->addRow(label, input);
    // Watching starts here, so defaults set earlier do not count as changes, but values filled in
    // after construction do. Inputs of other types get a row without being watched.
    auto changed = [this] { setTag(1); };
    if (auto* e = qobject_cast<QLineEdit*>(input))
        connect(e, &QLineEdit::textChanged, this, changed);
    else if (auto* d = qobject_cast<QDateEdit*>(input))
        connect(d, &QDateEdit::dateChanged, this, changed);
    else if (auto* c = qobject_cast<QComboBox*>(input))
        connect(c, &QComboBox::currentIndexChanged, this, changed);
}

void FamilyMemberDialog::addButtons()
{
    bt_save = entryui::Button(this, "bt_save", QStringLiteral("&Save"));
    bt_save->setToolTip(QStringLiteral("Save"));
    bt_close = entryui::Button(this, "bt_close", QStringLiteral("&Cancel"));
    bt_close->setToolTip(QStringLiteral("Close"));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(bt_save);
    row->addWidget(bt_close);
    // The cast relies on the constructor having installed a QVBoxLayout as the dialog's main
    // layout.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    connect(bt_save, &QPushButton::clicked, this, &FamilyMemberDialog::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
}

void FamilyMemberDialog::bt_saveClick()
{
    if (!CheckRequiredFields())
        return;
    // Must precede accept(), which ends in done(): with Tag still 1, saving would ask whether to
    // cancel the changes.
    setTag(2);
    accept();
}

void FamilyMemberDialog::done(int result)
{
    // Cancel, Esc and the window's close button all arrive here through reject(). If the user
    // declines, the dialog stays open and Tag stays 1.
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}

Tfr_EntryNasabahAnak::Tfr_EntryNasabahAnak(QWidget* parent)
    : FamilyMemberDialog(parent, "fr_EntryNasabahAnak", QStringLiteral("Entry Anak Nasabah"))
{
    nama_anak = entryui::Edit(this, "nama_anak", QStringLiteral("Nama Anak"), true, entryui::TextCase::Upper);
    tgl_lahir_anak = entryui::DateBox(this, "tgl_lahir_anak", QStringLiteral("Tanggal Lahir"));
    // Set before addInput connects the date, so a newly opened dialog keeps its Tag and closes
    // without a question.
    tgl_lahir_anak->setDate(SystemDate);
    addInput(QStringLiteral("Nama Anak"), nama_anak);
    addInput(QStringLiteral("Tanggal Lahir"), tgl_lahir_anak);
    addButtons();
    resize(420, 120);
}

Tfr_EntryNasabahAhliWaris::Tfr_EntryNasabahAhliWaris(QWidget* parent)
    : FamilyMemberDialog(parent, "fr_EntryNasabahAhliWaris", QStringLiteral("Entry Ahli Waris Nasabah"))
{
    nm_ahli_waris = entryui::Edit(this, "nm_ahli_waris", QStringLiteral("Nama"), true, entryui::TextCase::Upper);
    // Needs no required mark: a filled combo box starts on its first item, here "L".
    jenis_kelamin_ahli_waris =
        entryui::Choice(this, "jenis_kelamin_ahli_waris", {QStringLiteral("L"), QStringLiteral("P")}, QStringLiteral("Jenis Kelamin"));
    tgl_lahir_ahli_waris = entryui::DateBox(this, "tgl_lahir_ahli_waris", QStringLiteral("Tanggal Lahir"));
    tgl_lahir_ahli_waris->setDate(SystemDate);
    hubungan_ahli_waris = entryui::Edit(this, "hubungan_ahli_waris", QStringLiteral("Hubungan"), true, entryui::TextCase::Upper);
    alamat_ahli_waris = entryui::Edit(this, "alamat_ahli_waris", QStringLiteral("Alamat"), true, entryui::TextCase::Upper);
    addInput(QStringLiteral("Nama"), nm_ahli_waris);
    addInput(QStringLiteral("Jenis Kelamin"), jenis_kelamin_ahli_waris);
    addInput(QStringLiteral("Tanggal Lahir"), tgl_lahir_ahli_waris);
    addInput(QStringLiteral("Hubungan"), hubungan_ahli_waris);
    addInput(QStringLiteral("Alamat"), alamat_ahli_waris);
    addButtons();
    resize(460, 200);
}

Tfr_PreviewGambar::Tfr_PreviewGambar(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_PreviewGambar"));
    setWindowTitle(QStringLiteral("Preview Gambar"));
    myfoto = new PictureView(this);
    myfoto->setObjectName(QStringLiteral("myfoto"));
    bt_cancel = entryui::Button(this, "bt_cancel", QStringLiteral("Tutup"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(myfoto, 1);
    layout->addWidget(bt_cancel, 0, Qt::AlignRight);
    connect(bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tfr_PreviewGambar::setPicture(const QPixmap& picture)
{
    myfoto->setPicture(picture);
    // Kept for FormActivate, which computes the window size again with the same 18 and 77; change
    // both places together. An 800 x 600 picture asks for a window of 818 x 677.
    pictureSize_ = picture.size();
    resize(pictureSize_.width() + 18, pictureSize_.height() + 77);
}

void Tfr_PreviewGambar::FormActivate()
{
    Tfr_template::FormActivate();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize avail = screen->availableSize();
    QSize s = size();
    if (avail.width() < s.width())
        s = QSize(avail.width(), pictureSize_.height() + 77);
    if (avail.height() < s.height())
        s = QSize(pictureSize_.width() + 18, avail.height());
    // The height branch restores the full width, so both limits are applied once more here. With
    // 1920 x 1040 available, a 3018 x 2077 window becomes 1920 x 2077, then 3018 x 1040, and
    // finally 1920 x 1040.
    resize(s.boundedTo(avail));
}
