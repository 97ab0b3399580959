/*
 * Builds the common widgets of a batch screen in one pass and hands them back as a struct of
 * pointers. Nothing is connected to a slot, and no date, account or total is loaded, so the
 * calling screen wires the buttons and fills the fields. Qt parents own the widgets: the pointers
 * stay valid only while `form` and `master` live.
 */
#include "partner/BatchScreen.h"

#include "core/FormTemplate.h"
#include "partner/PartnerPickers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace partner {

BatchControls BuildBatchControls(QWidget* form, QGroupBox* master, const QString& heading)
{
    BatchControls c;
    c.heading = new QLabel(heading, form);
    c.heading->setObjectName(QStringLiteral("sLabelCaption"));
    QFont f = c.heading->font();
    f.setBold(true);
    // Scales from the font the label already has, so a 10 point font gives a 13 point heading.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    c.heading->setFont(f);

    c.tgl_transaksi = new QDateEdit(master);
    c.tgl_transaksi->setObjectName(QStringLiteral("tgl_transaksi"));
    c.tgl_transaksi->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    c.no_kwitansi = new QLineEdit(master);
    c.no_kwitansi->setObjectName(QStringLiteral("no_kwitansi"));
    c.no_kwitansi->setMaximumWidth(220);
    c.no_kwitansi->setMaxLength(50);
    c.no_kwitansi->setToolTip(QStringLiteral("No. Bukti"));
    Tfr_template::setTag(c.no_kwitansi, 1);
    c.cb_kodetransaksi = new QComboBox(master);
    c.cb_kodetransaksi->setObjectName(QStringLiteral("cb_kodetransaksi"));
    c.cb_kodetransaksi->addItem(QStringLiteral("102 - Setoran Tabungan OB dari COA"));
    // A child of `master` but in none of its rows: the caller must add the box to a layout, or it
    // stays unplaced.
    c.coa = new QGroupBox(QStringLiteral("Kode Perkiraan (COA)"), master);
    c.no_rek_coa = ReadOnlyEdit(c.coa, "no_rek_coa", 120);
    c.bt_search_rek_coa = ScreenButton(c.coa, "bt_search_rek_coa", QStringLiteral("..."));
    c.nm_rek_coa = ReadOnlyEdit(c.coa, "nm_rek_coa");
    auto* coaRow = new QHBoxLayout(c.coa);
    coaRow->addWidget(new QLabel(QStringLiteral("COA"), c.coa));
    coaRow->addWidget(c.no_rek_coa);
    coaRow->addWidget(c.bt_search_rek_coa);
    coaRow->addWidget(c.nm_rek_coa, 1);
    // Becomes the layout of `master`, which must not have one yet, because Qt refuses a second
    // layout on the same widget. Rows the caller adds later follow these three.
    c.master = new QFormLayout(master);
    c.master->addRow(QStringLiteral("Tanggal"), c.tgl_transaksi);
    c.master->addRow(QStringLiteral("No. Bukti"), c.no_kwitansi);
    c.master->addRow(QStringLiteral("Kode Transaksi"), c.cb_kodetransaksi);

    // The panel and the heading are created on `form` without a layout of it, so their position is
    // left to the caller.
    c.sPanel2 = new QWidget(form);
    c.sPanel2->setObjectName(QStringLiteral("sPanel2"));
    c.sLabelTotal = new QLabel(QStringLiteral("Total Angsuran : 0.00"), c.sPanel2);
    c.sLabelTotal->setObjectName(QStringLiteral("sLabelTotal"));
    c.bt_save = ScreenButton(c.sPanel2, "bt_save", QStringLiteral("Simpan"));
    c.bt_cancel = ScreenButton(c.sPanel2, "bt_cancel", QStringLiteral("Batal"));
    c.bt_clear = ScreenButton(c.sPanel2, "bt_clear", QStringLiteral("Clear"));
    auto* bottom = new QHBoxLayout(c.sPanel2);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(c.sLabelTotal, 1);
    bottom->addWidget(c.bt_save);
    bottom->addWidget(c.bt_cancel);
    bottom->addWidget(c.bt_clear);
    return c;
}

}  // namespace partner
