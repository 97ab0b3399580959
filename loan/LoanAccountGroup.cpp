/*
 * Builds the box that shows a loan's account and facts, fills it from a loaded loan, and finds the
 * savings account that pays a posting. MakeLoanAccountGroup returns a struct of control pointers,
 * which ShowLoanAccount needs to write the loan's values; the struct keeps no loan data itself.
 * ShowPayingSavings and PickPayingSavings write a name and a balance into the same controls, one
 * from the typed number, the other from the user's choice in a list.
 */
#include "loan/LoanAccountGroup.h"

#include "core/FormTemplate.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarTabungan.h"
#include "core/pickers/GridSettings.h"
#include "platform/db/SqlQuery.h"
#include "savings/SavingsWidgets.h"

#include <QGridLayout>
#include <memory>

using savingsui::AmountEdit;
using savingsui::ShownEdit;

LoanAccountGroup MakeLoanAccountGroup(QWidget* parent)
{
    // The box is a child of `parent` and the controls created here hang under the box, so Qt
    // deletes them together; the struct only borrows the pointers and may be copied.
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
    // `r` moves on with the last widget of a grid row, so r++ has to stay on that widget; on an
    // earlier one the rest of the row would slip a line down.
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
    // The number of instalments is loaded as a double; int() drops a fraction, so 12.0 is shown as
    // "12".
    g.jml_angsuran->setText(QString::number(int(l.jml_angsuran)));
    g.type_kredit->setText(l.type_kredit + QStringLiteral(" - ") + l.deskripsi_type_kredit);
    g.tgl_realisasi->setDate(l.tgl_realisasi);
    g.tgl_jt_tempo->setDate(l.tgl_jatuh_tempo);
    savingsui::SetAmount(g.jml_sisa_pinjaman, l.pokok_saldo_akhir);
    g.nm_group3->setText(l.kode_group3 + QStringLiteral(" - ") + l.deskripsi_group3);
}

loan::rules::TerminalFlags TerminalFlagsOf(const loan::PaymentLoan& l)
{
    // The values go in by position and must follow the order in which TerminalFlags declares its
    // members; four QString values stand side by side, so a swap among them would go unnoticed.
    return {l.found, l.verifikasi, l.debius, l.ayda, l.hapus_tagih, l.pokok_saldo_akhir};
}

bool ShowPayingSavings(QWidget* owner, const PayingSavingsFields& f)
{
    const QString account = f.account->text().trimmed();
    if (account.isEmpty())
        return true;
    try {
        // The LEFT JOIN and the IFNULL keep a savings account without a customer row from being
        // reported as missing: it is found and shown with a blank name.
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT IFNULL(n.nama_nasabah, '') AS nama_nasabah, t.saldo_akhir "
                                                               "FROM %1.tabung t LEFT JOIN %1.nasabah n ON n.nasabah_id = "
                                                               "t.nasabah_id WHERE t.no_rekening = :rek")
                                                    .arg(DbName));
        q.bindValue(QStringLiteral(":rek"), account);
        q.openOrThrow();
        if (q.isEmpty()) {
            ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada"));
            // The focus goes back to the number only while the owner is visible; the answer is
            // false in both cases.
            if (owner->isVisible())
                f.account->setFocus();
            return false;
        }
        f.name->setText(q.text(QStringLiteral("nama_nasabah")));
        savingsui::SetAmount(f.balance, q.amount(QStringLiteral("saldo_akhir")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    return true;
}

bool PickPayingSavings(QWidget* owner, const PayingSavingsFields& f)
{
    auto picker = std::make_unique<Tfr_DaftarTabungan>(owner);
    picker->MyQTabung.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE verifikasi = \"1\" AND saldo_akhir > 0"));
    // The tag is cleared first because 2 after ExecModal is read as a choice; with another value
    // the three controls keep what they showed.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return false;
    // Name and balance are taken from the chosen row of the list, without the second read that a
    // typed number needs.
    f.account->setText(picker->MyQTabung.text(QStringLiteral("no_rekening")));
    f.name->setText(picker->MyQTabung.text(QStringLiteral("nama_nasabah")));
    savingsui::SetAmount(f.balance, picker->MyQTabung.amount(QStringLiteral("saldo_akhir")));
    return true;
}
