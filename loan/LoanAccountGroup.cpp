#include "loan/LoanAccountGroup.h"

#include "core/FormTemplate.h"
#include "savings/SavingsWidgets.h"

#include <QGridLayout>

using savingsui::AmountEdit;
using savingsui::ShownEdit;

LoanAccountGroup MakeLoanAccountGroup(QWidget* parent)
{
    LoanAccountGroup a;
    a.box = new QGroupBox(QStringLiteral("Data Rekening"), parent);
    a.box->setObjectName(QStringLiteral("grp_data_rekening"));
    QWidget* g = a.box;
    a.no_rekening = new QLineEdit(g);
    a.no_rekening->setObjectName(QStringLiteral("no_rekening"));
    a.no_rekening->setToolTip(QStringLiteral("No Rekening"));
    a.no_rekening->setMaxLength(25);
    Tfr_template::setTag(a.no_rekening, 1);
    a.bt_search_rek = savingsui::PickButton(g, "bt_search_rek");
    a.nm_produk = ShownEdit(g, "nm_produk");
    a.nasabah_id = ShownEdit(g, "nasabah_id");
    a.nm_nasabah = ShownEdit(g, "nm_nasabah");
    a.alamat_nasabah = ShownEdit(g, "alamat_nasabah");
    a.jml_pinjaman = AmountEdit(g, "jml_pinjaman");
    a.jml_pinjaman->setReadOnly(true);
    a.jml_angsuran = ShownEdit(g, "jml_angsuran");
    a.jml_angsuran->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    a.type_kredit = ShownEdit(g, "type_kredit");
    a.tgl_realisasi = savingsui::ShownDate(g, "tgl_realisasi");
    a.tgl_jt_tempo = savingsui::ShownDate(g, "tgl_jt_tempo");
    a.jml_sisa_pinjaman = AmountEdit(g, "jml_sisa_pinjaman");
    a.jml_sisa_pinjaman->setReadOnly(true);
    a.lbl_group3 = new QLabel(QStringLiteral("Kre Kode Group 3"), g);
    a.lbl_group3->setObjectName(QStringLiteral("lbl_group3"));
    a.nm_group3 = ShownEdit(g, "nm_group3");
    auto* grid = new QGridLayout(g);
    const auto caption = [g](const char* text) { return new QLabel(QString::fromLatin1(text), g); };
    int r = 0;
    grid->addWidget(caption("No. Rekening"), r, 0);
    grid->addWidget(savingsui::Row(g, {{a.no_rekening, 1}, {a.bt_search_rek, 0}}), r, 1);
    grid->addWidget(caption("Produk"), r, 2);
    grid->addWidget(a.nm_produk, r++, 3);
    grid->addWidget(caption("Nasabah"), r, 0);
    grid->addWidget(savingsui::Row(g, {{a.nasabah_id, 1}, {a.nm_nasabah, 3}}), r++, 1, 1, 3);
    grid->addWidget(caption("Alamat"), r, 0);
    grid->addWidget(a.alamat_nasabah, r++, 1, 1, 3);
    grid->addWidget(caption("Plafond"), r, 0);
    grid->addWidget(a.jml_pinjaman, r, 1);
    grid->addWidget(caption("Jml Angsuran"), r, 2);
    grid->addWidget(a.jml_angsuran, r++, 3);
    grid->addWidget(caption("Type Kredit"), r, 0);
    grid->addWidget(a.type_kredit, r, 1);
    grid->addWidget(caption("Sisa Pinjaman"), r, 2);
    grid->addWidget(a.jml_sisa_pinjaman, r++, 3);
    grid->addWidget(caption("Tgl Realisasi"), r, 0);
    grid->addWidget(a.tgl_realisasi, r, 1);
    grid->addWidget(caption("Tgl Jt Tempo"), r, 2);
    grid->addWidget(a.tgl_jt_tempo, r++, 3);
    grid->addWidget(a.lbl_group3, r, 0);
    grid->addWidget(a.nm_group3, r++, 1, 1, 3);
    return a;
}

void ShowLoanAccount(const LoanAccountGroup& g, const loan::PaymentLoan& l)
{
    g.no_rekening->setText(l.no_rekening);
    g.nm_produk->setText(l.deskripsi_produk);
    g.nasabah_id->setText(l.nasabah_id);
    g.nm_nasabah->setText(l.nama_nasabah);
    g.alamat_nasabah->setText(l.alamat);
    savingsui::SetAmount(g.jml_pinjaman, l.jml_pinjaman);
    g.jml_angsuran->setText(QString::number(int(l.jml_angsuran)));
    g.type_kredit->setText(l.type_kredit + QStringLiteral(" - ") + l.deskripsi_type_kredit);
    g.tgl_realisasi->setDate(l.tgl_realisasi);
    g.tgl_jt_tempo->setDate(l.tgl_jatuh_tempo);
    savingsui::SetAmount(g.jml_sisa_pinjaman, l.pokok_saldo_akhir);
    g.nm_group3->setText(l.kode_group3 + QStringLiteral(" - ") + l.deskripsi_group3);
}
