/*
 * Narrows the customer change dialog to replacing the identity-card and signature pictures. The
 * constructor puts a check box where the inherited verification choice stood. showPicturesOnly
 * then sets the role, and bt_saveClick reads it back from that box: enabled means checker,
 * disabled means maker. The role has to be set before Simpan is used, because a new box starts
 * disabled and so counts as the maker's.
 */
#include "customer/UpdateKTPdanKCTTNasabah.h"

#include "core/Messages.h"
#include "customer/EntryWidgets.h"
#include "security/KodeOTP.h"

#include <QHBoxLayout>

Tfr_UpdateKTPdanKCTTNasabah::Tfr_UpdateKTPdanKCTTNasabah(QWidget* parent) : Tfr_UpdateMasterDataNasabah(parent)
{
    setObjectName(QStringLiteral("fr_UpdateKTPdanKCTTNasabah"));
    // The box takes the place of the verification choice.
    chek_verif = new QCheckBox(QStringLiteral("Verifikasi"), cb_verifikasi->parentWidget());
    chek_verif->setObjectName(QStringLiteral("chek_verif"));
    chek_verif->setEnabled(false);
    // indexOf gives -1 when the combo is not in this row and 0 when it comes first; in both cases
    // there is no label before it to hide. The box goes to the end of the row either way.
    if (auto* row = qobject_cast<QHBoxLayout*>(cb_verifikasi->parentWidget()->layout())) {
        const int at = row->indexOf(cb_verifikasi);
        if (at > 0)
            if (QLayoutItem* label = row->itemAt(at - 1); label && label->widget())
                label->widget()->hide();
        row->addWidget(chek_verif);
    }
    cb_verifikasi->hide();
    setTag(cb_verifikasi, 0);
    fr_UpdateKTPdanKCTTNasabah = this;
}

Tfr_UpdateKTPdanKCTTNasabah::~Tfr_UpdateKTPdanKCTTNasabah()
{
    // An older dialog that closes late must not clear the pointer of a newer one.
    if (fr_UpdateKTPdanKCTTNasabah == this)
        fr_UpdateKTPdanKCTTNasabah = nullptr;
}

void Tfr_UpdateKTPdanKCTTNasabah::showPicturesOnly(bool checker)
{
    lbl_view_only->setEnabled(false);
    FormActivate();
    lbl_view_only->setEnabled(true);
    // Nothing here is typed in: no field is asked for.
    for (QWidget* w : findChildren<QWidget*>())
        if (tagOf(w) == 1)
            entryui::SetRequired(w, false);
    bt_save->setEnabled(true);
    bt_cancel->setEnabled(true);
    for (QPushButton* b : {bt_ganti_ktp, bt_hapus_ktp, bt_ganti_ttd, bt_hapus_ttd})
        b->setEnabled(!checker);
    chek_verif->setChecked(false);
    chek_verif->setEnabled(checker);
}

// Both pictures are checked before the code is asked for, so the customer is not troubled for a
// request that cannot be saved. Each early return leaves the dialog open without Tag 2.
void Tfr_UpdateKTPdanKCTTNasabah::bt_saveClick()
{
    NasSaveAllowed = true;
    if (scan_ktp->picture().isNull()) {
        ShowMsg(2, QStringLiteral("Gambar KTP Masih Kosong, silakan pilih gambar...!"));
        return;
    }
    if (scan_ttd->picture().isNull()) {
        ShowMsg(2, QStringLiteral("Gambar TTD Masih Kosong, silakan pilih gambar...!"));
        return;
    }
    if (!ChangeViewOnly && !nameExit(true))
        return;
    // The checker confirms what the customer confirmed already.
    if (!chek_verif->isEnabled()
        && !security::ConfirmByOtp(this, 2, windowTitle().isEmpty() ? sLabelCaption->text() : windowTitle(),
                                   nasabah_id->text().trimmed(), nm_nasabah->text().trimmed(), Amount())) {
        bt_cancel->setEnabled(true);
        return;
    }
    setTag(2);
    accept();
}
