/*
 * Provides the controls and shared behaviour of the teller screens for deposits: the transaction
 * code, the account data, the transfer targets, the validation print and the question before
 * closing. The constructor only prepares the code query; the two build methods create the widgets
 * and must run before the methods that use them. openCodes() then fills the code box, and the code
 * getters read from that box and from the query's rows. The Tag links the rest: 1 stands for
 * unsaved changes, and done() weighs it against FieldsEdited() before the window may close.
 */
#include "deposit/DepositTellerScreen.h"

#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace deposit;

DepositTellerScreen::DepositTellerScreen(QWidget* parent, const QString& name, const QString& caption)
    : Tfr_template(parent), MyQDepKodeTransaksi(MainConnection())
{
    setObjectName(name);
    setWindowTitle(caption);
    MyQDepKodeTransaksi.setObjectName(QStringLiteral("MyQDepKodeTransaksi"));
    // The column order is relied on by position: 0 is the code, 1 the label shown in the box, 2
    // the value returned by codeTob(). The two macros are filled in openCodes().
    MyQDepKodeTransaksi.setSql(QStringLiteral("SELECT kode_trans, CONCAT(kode_trans,' - ',deskripsi_trans) AS nm_trans, tob "
                                              "FROM %1.dep_kode_trans &WHERE &ORDER")
                                   .arg(DbName));
}

// Creates the two group boxes and the buttons but puts none of them into a layout of the screen
// itself, so the screen built on this class places them. The account field, its search button and
// bt_validasi get no handler here either.
void DepositTellerScreen::buildDepositBoxes()
{
    grp_jenis_transaksi = new QGroupBox(QStringLiteral("Jenis Transaksi"), this);
    grp_jenis_transaksi->setObjectName(QStringLiteral("grp_jenis_transaksi"));
    cb_kode_transaksi = entryui::Lookup(grp_jenis_transaksi, "cb_kode_transaksi", QStringLiteral("Jenis Transaksi"), true);
    auto* g0 = new QHBoxLayout(grp_jenis_transaksi);
    g0->addWidget(cb_kode_transaksi, 1);

    grp_data_rekening = new QGroupBox(QStringLiteral("Data Rekening"), this);
    grp_data_rekening->setObjectName(QStringLiteral("grp_data_rekening"));
    QWidget* p = grp_data_rekening;
    no_rekening = entryui::Edit(p, "no_rekening", QStringLiteral("No Rekening"), true);
    bt_search_rek_deposito = entryui::PickButton(p, "bt_search_rek_deposito");
    nm_produk = ReadOnlyText(p, "nm_produk");
    jml_suku_bunga = ReadOnlyRate(p, "jml_suku_bunga");
    jml_suku_bunga->setSuffix(QStringLiteral(" %"));
    nasabah_id = ReadOnlyText(p, "nasabah_id");
    nm_nasabah = ReadOnlyText(p, "nm_nasabah");
    alamat_nasabah = ReadOnlyText(p, "alamat_nasabah");
    bt_foto_ttd = entryui::Button(p, "bt_foto_ttd", QStringLiteral("Photo dan TTD"));
    tgl_register = entryui::DateBox(p, "tgl_register");
    tgl_jt_tempo = entryui::DateBox(p, "tgl_jt_tempo");
    // Both dates are display only. They are date boxes, so they are disabled, unlike the text and
    // amount fields made read-only by their helpers.
    tgl_register->setEnabled(false);
    tgl_jt_tempo->setEnabled(false);
    No_bilyet = ReadOnlyText(p, "No_bilyet");
    jml_nominal = ReadOnlyAmount(p, "jml_nominal");
    jml_bunga = ReadOnlyAmount(p, "jml_bunga");
    jml_pajak = ReadOnlyAmount(p, "jml_pajak");
    auto* g1 = new QGridLayout(p);
    FormRow(g1, 0, QStringLiteral("No. Rekening"), {no_rekening, bt_search_rek_deposito});
    FormRow(g1, 1, QStringLiteral("Produk"), {nm_produk});
    FormRow(g1, 2, QStringLiteral("Suku Bunga"), {jml_suku_bunga});
    FormRow(g1, 3, QStringLiteral("Nasabah"), {nasabah_id, nm_nasabah});
    FormRow(g1, 4, QStringLiteral("Alamat"), {alamat_nasabah, bt_foto_ttd});
    FormRow(g1, 5, QStringLiteral("Tgl Register"), {tgl_register});
    FormRow(g1, 6, QStringLiteral("Tgl Jt. Tempo"), {tgl_jt_tempo});
    FormRow(g1, 7, QStringLiteral("No. Bilyet"), {No_bilyet});
    FormRow(g1, 8, QStringLiteral("Nominal"), {jml_nominal});
    FormRow(g1, 9, QStringLiteral("Bunga"), {jml_bunga});
    FormRow(g1, 10, QStringLiteral("Pajak"), {jml_pajak});
    // Rows 0 to 10 are taken by the fields; the empty row 11 absorbs spare height and keeps them
    // together at the top. A further field has to move this row down.
    g1->setRowStretch(11, 1);

    bt_validasi = entryui::Button(this, "bt_validasi", QStringLiteral("Validasi"));
    bt_cancel = entryui::Button(this, "bt_cancel", QStringLiteral("Keluar"));
    connect(bt_foto_ttd, &QPushButton::clicked, this, &DepositTellerScreen::bt_foto_ttdClick);
    connect(bt_cancel, &QPushButton::clicked, this, &DepositTellerScreen::bt_cancelClick);
}

// Creates the savings account and the ledger account as targets, each group inside its own panel,
// so that a panel can be placed or hidden as a whole. Placing the panels is left to the screen, as
// with the deposit boxes.
void DepositTellerScreen::buildTransferBoxes()
{
    pn_rek_tab = new QWidget(this);
    pn_rek_tab->setObjectName(QStringLiteral("pn_rek_tab"));
    grp_rek_tujuan = new QGroupBox(QStringLiteral("OB Ke Rekening Tabungan"), pn_rek_tab);
    grp_rek_tujuan->setObjectName(QStringLiteral("grp_rek_tujuan"));
    no_rek_sumber_tujuan = entryui::Edit(grp_rek_tujuan, "no_rek_sumber_tujuan", QStringLiteral("No Rekening Tabungan"));
    bt_search_rek_sumber_tujuan = entryui::PickButton(grp_rek_tujuan, "bt_search_rek_sumber_tujuan");
    nm_rek_sumber_tujuan = ReadOnlyText(grp_rek_tujuan, "nm_rek_sumber_tujuan");
    lbl22 = new QLabel(QStringLiteral("Saldo Simpanan"), grp_rek_tujuan);
    lbl22->setObjectName(QStringLiteral("lbl22"));
    jml_saldo_simpanan = ReadOnlyAmount(grp_rek_tujuan, "jml_saldo_simpanan");
    auto* g3 = new QHBoxLayout(grp_rek_tujuan);
    g3->addWidget(no_rek_sumber_tujuan);
    g3->addWidget(bt_search_rek_sumber_tujuan);
    g3->addWidget(nm_rek_sumber_tujuan, 1);
    g3->addWidget(lbl22);
    g3->addWidget(jml_saldo_simpanan);
    (new QVBoxLayout(pn_rek_tab))->addWidget(grp_rek_tujuan);

    pn_COA = new QWidget(this);
    pn_COA->setObjectName(QStringLiteral("pn_COA"));
    grp_rek_coa = new QGroupBox(QStringLiteral("Kode Perkiraan (COA)"), pn_COA);
    grp_rek_coa->setObjectName(QStringLiteral("grp_rek_coa"));
    no_rek_coa = entryui::Edit(grp_rek_coa, "no_rek_coa", QStringLiteral("Kode Perkiraan"));
    bt_search_rek_coa = entryui::PickButton(grp_rek_coa, "bt_search_rek_coa");
    nm_rek_coa = ReadOnlyText(grp_rek_coa, "nm_rek_coa");
    auto* g4 = new QHBoxLayout(grp_rek_coa);
    g4->addWidget(no_rek_coa);
    g4->addWidget(bt_search_rek_coa);
    g4->addWidget(nm_rek_coa, 1);
    (new QVBoxLayout(pn_COA))->addWidget(grp_rek_coa);

    // Both targets can be typed or picked: leaving the field handles a typed number, the button
    // next to it a picked one, and both paths fill the same name field.
    OnExit(no_rek_sumber_tujuan, [this] { no_rek_sumber_tujuanExit(); });
    connect(bt_search_rek_sumber_tujuan, &QToolButton::clicked, this, &DepositTellerScreen::bt_search_rek_sumber_tujuanClick);
    OnExit(no_rek_coa, [this] { no_rek_coaExit(); });
    connect(bt_search_rek_coa, &QToolButton::clicked, this, &DepositTellerScreen::bt_search_rek_coaClick);
}

// The balance field is passed along with the name, so number, name and balance are always handled
// together.
void DepositTellerScreen::no_rek_sumber_tujuanExit() { SavingsAccountExit(no_rek_sumber_tujuan, nm_rek_sumber_tujuan, jml_saldo_simpanan); }

void DepositTellerScreen::bt_search_rek_sumber_tujuanClick()
{
    // The Tag is set only when the picker reports a choice; cancelling it leaves the state of the
    // screen as it was.
    if (PickSavingsAccount(this, no_rek_sumber_tujuan, nm_rek_sumber_tujuan, jml_saldo_simpanan))
        setTag(1);
}

void DepositTellerScreen::no_rek_coaExit() { CoaExit(no_rek_coa, nm_rek_coa); }

void DepositTellerScreen::bt_search_rek_coaClick()
{
    // Same rule as for the savings account, but a ledger account has no balance to show.
    if (PickCoa(this, no_rek_coa, nm_rek_coa))
        setTag(1);
}

// Loads the transaction codes that `where` admits and preselects `initial`. The text goes into the
// query as it is, so it must be a complete WHERE clause. Calling it again replaces the earlier
// entries.
void DepositTellerScreen::openCodes(const QString& where, const QString& initial)
{
    MyQDepKodeTransaksi.setMacro(QStringLiteral("WHERE"), where);
    MyQDepKodeTransaksi.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY kode_trans"));
    if (MyQDepKodeTransaksi.open()) {
        // Cleared only after the query has opened; if it fails, the box keeps its old entries and
        // the error is shown. Each entry shows the label and carries the code as its data, which
        // is what kodeTransaksi() needs.
        cb_kode_transaksi->clear();
        for (int r = 0; r < MyQDepKodeTransaksi.rowCount(); ++r)
            cb_kode_transaksi->addItem(MyQDepKodeTransaksi.value(r, 1).toString(), MyQDepKodeTransaksi.value(r, 0).toString());
    } else {
        ShowMsg(2, MyQDepKodeTransaksi.errorText());
    }
    // Runs after a failure too, on whatever the box then contains.
    entryui::SelectKey(cb_kode_transaksi, initial);
}

QString DepositTellerScreen::kodeTransaksi() const { return entryui::KeyOf(cb_kode_transaksi); }

QString DepositTellerScreen::codeText() const { return cb_kode_transaksi->currentText(); }

// Finds the row of the selected code and returns its trimmed `tob`. It searches by code and not by
// box index, so it does not depend on the two orders matching. The result is empty when no row
// fits, for instance before openCodes() has run.
QString DepositTellerScreen::codeTob() const
{
    // Reads the rows still held by the query, so MyQDepKodeTransaksi must not be reused for
    // another select while the screen is open.
    for (int r = 0; r < MyQDepKodeTransaksi.rowCount(); ++r)
        if (MyQDepKodeTransaksi.value(r, 0).toString() == kodeTransaksi())
            return MyQDepKodeTransaksi.value(r, 2).toString().trimmed();
    return QString();
}

void DepositTellerScreen::bt_cancelClick()
{
    // Typed input does not by itself raise the Tag here, so it is set before reject(), which in Qt
    // leads to done() and its question.
    if (FieldsEdited())
        setTag(1);
    reject();
}

// Every way of closing the dialog passes through here, by button, Escape or a result code, so the
// question about unsaved changes sits in this one place.
void DepositTellerScreen::done(int result)
{
    // A loaded account alone, or a saved posting, is no change: only what
    // was typed after it.
    if (Tag() == 1 && !FieldsEdited())
        setTag(0);
    // Returning without calling the base class keeps the window open with its contents.
    if (!ConfirmDiscardChanges())
        return;
    Tfr_template::done(result);
}

// Takes the customer from the loaded account, so the number shown on the screen decides whose
// images appear.
void DepositTellerScreen::bt_foto_ttdClick() { ShowCustomerImages(this, nasabah_id->text()); }

// Prints the validation line for a posting and then decides whether it may be printed again. The
// attempt is logged first, so the log has an entry even if the print does not come about.
void DepositTellerScreen::printValidation(const QString& logText, const ValidationLine& v)
{
    WriteUserLog(objectName(), true, QStringLiteral("Cetak Validasi ") + logText);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Disabled while printing, so a second click cannot start another print in the meantime.
    bt_validasi->setEnabled(false);
    PrintValidationLine(this, v);
    // Pairs with setOverrideCursor() above. Qt stacks these cursors, so an early return added in
    // between would leave the wait cursor on.
    QApplication::restoreOverrideCursor();
    // A reprint is allowed only if the setting is exactly "YA", which is also the default passed
    // for it. With any other value the button stays disabled after the first print.
    bt_validasi->setEnabled(GetSetting(QStringLiteral("DEP"), QStringLiteral("DEP_CETAK_ULANG_VALIDASI"), QStringLiteral("YA")) == u"YA");
    // The posting is finished at this point, so closing the screen should not ask about changes.
    setTag(0);
}
