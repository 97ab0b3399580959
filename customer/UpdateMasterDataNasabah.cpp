/*
 * Cuts the individual entry dialog down to what a change request carries. The base class builds
 * its full form first; the constructor then hides pages and rows and drops required marks, so the
 * inherited widgets still exist for code that reaches them. bt_saveClick runs the checks and
 * reports success through Tag 2 and accept().
 */
#include "customer/UpdateMasterDataNasabah.h"

#include "customer/EntryWidgets.h"

#include <QGridLayout>

namespace changedialog {

// Hides an input and the label of its row.
void hideRow(QWidget* input)
{
    input->hide();
    entryui::SetRequired(input, false);
    // The label is taken to be the widget one column to the left. An input in column 3 hides the
    // label in column 2 and leaves the pair in columns 0 and 1 alone. An input in column 0, or
    // outside a grid, is hidden by itself.
    auto* grid = qobject_cast<QGridLayout*>(input->parentWidget() ? input->parentWidget()->layout() : nullptr);
    if (!grid)
        return;
    const int index = grid->indexOf(input);
    if (index < 0)
        return;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    if (column > 0)
        if (QLayoutItem* label = grid->itemAtPosition(row, column - 1); label && label->widget())
            label->widget()->hide();
}

}  // namespace changedialog

using namespace changedialog;

Tfr_UpdateMasterDataNasabah::Tfr_UpdateMasterDataNasabah(QWidget* parent) : Tfr_EntryMasterDataNasabahIndividu(parent)
{
    setObjectName(QStringLiteral("fr_UpdateMasterDataNasabah"));
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data"));
    sLabelCaption->setText(QStringLiteral("Tambah / Koreksi Data"));
    // Set only after the base constructor has finished, so nothing that constructor does can
    // depend on it.
    changeRequest_ = true;
    // What a change request does not carry: the regulator and due-diligence
    // pages, the account purpose and finances, the blacklist.
    for (Page page : {kSlik, kCdd}) {
        sPageControl1->setTabVisible(page, false);
        for (QWidget* w : sPageControl1->widget(page)->findChildren<QWidget*>())
            setTag(w, 0);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             tujuan_pembukaan_rekening, jml_penghasilan_utama, cb_sumber_penghasilan, cb_pemasukan_perbulan, cb_freq_pemasukan,
             cb_pengeluaran_perbulan, cb_freq_pengeluaran, cb_sumber_dana_setoran, tujuan_penggunaan_dana, no_rekening_bank,
             chk_black_list, ket_black_list, ket_warning_black_list})
        hideRow(w);
    // The work fields and the family card are not asked for.
    for (QWidget* w : std::initializer_list<QWidget*>{nm_kantor, nm_istansi, no_telp_kantor, email_kantor, no_kk})
        entryui::SetRequired(w, false);
    const int konghucu = cb_agama->findText(QStringLiteral("KONGHUCU"));
    if (konghucu >= 0)
        cb_agama->removeItem(konghucu);
    cb_alamat_tagih->setToolTip(QStringLiteral("Alamat Tagihan"));
    NasAnakChanged = false;
    NasWarisChanged = false;
    fr_UpdateMasterDataNasabah = this;
}

Tfr_UpdateMasterDataNasabah::~Tfr_UpdateMasterDataNasabah()
{
    if (fr_UpdateMasterDataNasabah == this)
        fr_UpdateMasterDataNasabah = nullptr;
}

void Tfr_UpdateMasterDataNasabah::bt_saveClick()
{
    // The flag outlives a single click, so a refusal left from an earlier attempt has to be
    // cleared first. It is read again after the checks, just before the dialog is accepted.
    NasSaveAllowed = true;
    if (!ChangeViewOnly && !nameExit(true))
        return;
    // A checker confirms what the maker staged, whatever is blank.
    if (!cb_verifikasi->isEnabled() && !CheckRequiredFields())
        return;
    if (!NasSaveAllowed)
        return;
    setTag(2);
    accept();
}
