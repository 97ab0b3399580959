/*
 * Builds a correction dialog around one CddPanel, with a customer label, Save and Cancel below it.
 * Save closes the dialog only when the required-field check passes, and reports this through Tag
 * 2; Cancel rejects and leaves the tag alone. A global pointer names the most recently built
 * instance.
 */
#include "customer/EntryNasabahAPUPPT.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

Tfr_EntryNasabahAPUPPT::Tfr_EntryNasabahAPUPPT(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryNasabahAPUPPT"));
    setWindowTitle(QStringLiteral("Koreksi Data Nasabah APU-PPT"));
    auto* layout = new QVBoxLayout(this);
    cdd = new CddPanel(this, layout);
    // The limit also holds for text set by the caller: QLineEdit cuts a longer string to 255
    // characters.
    for (QLineEdit* e : {cdd->no_identitas_cdd, cdd->lokasi_usaha, cdd->bidang_usaha, cdd->nilai_transaksi,
                         cdd->kegiatan_usaha, cdd->lama_tinggal, cdd->detail_pekerjaan, cdd->penghasilan_tambahan,
                         cdd->pinjaman_lain, cdd->hub_usaha_luar_negeri, cdd->hub_keluarga_luar_negeri})
        e->setMaxLength(255);
    sLabelNasabahID = new QLabel(this);
    sLabelNasabahID->setObjectName(QStringLiteral("sLabelNasabahID"));
    bt_save = entryui::Button(this, "bt_save", QStringLiteral("&Save"));
    bt_cancel = entryui::Button(this, "bt_cancel", QStringLiteral("&Cancel"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(sLabelNasabahID, 1);
    bottom->addWidget(bt_save);
    bottom->addWidget(bt_cancel);
    layout->addLayout(bottom);
    resize(900, 780);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryNasabahAPUPPT::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryNasabahAPUPPT::bt_cancelClick);
    fr_EntryNasabahAPUPPT = this;
}

Tfr_EntryNasabahAPUPPT::~Tfr_EntryNasabahAPUPPT()
{
    // An older dialog destroyed after a newer one was built must not clear the newer one's
    // pointer.
    if (fr_EntryNasabahAPUPPT == this)
        fr_EntryNasabahAPUPPT = nullptr;
}

void Tfr_EntryNasabahAPUPPT::bt_saveClick()
{
    if (!CheckRequiredFields())
        return;
    setTag(2);
    accept();
}

void Tfr_EntryNasabahAPUPPT::bt_cancelClick() { reject(); }
