/*
 * Keeps the list of money customers leave with the office, takes in new receipts and starts their
 * withdrawal to a savings account or a loan. The browser loads MyQTitipan through a pager, and the
 * grid's current row is what the withdrawal and print buttons work on. A new receipt is typed in
 * one of two dialogs sharing a base class, one for cash and one for a GL account; they only
 * collect and check input, and the browser writes the row afterwards. Dialogs and pickers report a
 * confirmed choice by setting their tag to 2, so a caller clears the tag first and reads it after
 * the modal run. Withdrawals are booked by the screens opened from here, and the list is reloaded
 * once they report a saved transaction.
 */
#include "loan/TransaksiTitipanNasabah.h"

#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Guards.h"
#include "core/LedgerBalances.h"
#include "core/Messages.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarNasabah.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "core/pickers/GridPager.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"
#include "loan/EntryPenarikanTitipanNasabah.h"
#include "loan/FundsHeldStore.h"
#include "loan/TransaksiAngsuranKreditTitipan.h"
#include "loan/rules/FundsHeld.h"
#include "platform/grid/GridSql.h"
#include "savings/SavingsWidgets.h"

#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace rules = loan::rules;

namespace {

// Semicolon-separated groups whose members, like admin users, may look at the receipts of all
// offices; FormCreate() limits other users to the offices of their own branch.
const QString kGroups = QStringLiteral("IT;ACCOUNTING;PUSAT");

// Gives rules::CashEntryDate a plain one-argument function for looking up holidays, so the date
// rule itself needs no access to the calendar.
bool isHolidayOrThrow(const QDate& d) { return IsHoliday(d); }

}  // namespace

// ---------------------------------------------------------------- receipt dialogs

EntryTitipanDialog::EntryTitipanDialog(bool cash, const char* formName, QWidget* parent)
    : Tfr_template(parent), cash_(cash)
{
    // The object name comes from the derived class because both dialogs are built by this one
    // constructor; the cash flag decides the captions and whether an address box exists.
    setObjectName(QString::fromLatin1(formName));
    tanggal = savingsui::ShownDate(this, "tanggal");
    nasabah_id = entryui::Edit(this, "nasabah_id", cash ? QStringLiteral("Nasabah ID") : QStringLiteral("No Rekening"), true);
    // In Qt this limit also cuts text set from code, so a number filled in by a picker is held to
    // 20 characters just like a typed one.
    nasabah_id->setMaxLength(20);
    bt_nasabah = savingsui::PickButton(this, "bt_nasabah");
    nm_nasabah = savingsui::ShownEdit(this, "nm_nasabah", cash ? QStringLiteral("Nama Nasabah") : QStringLiteral("Nama Perkiraan"));
    setTag(nm_nasabah, 1);
    // Only the cash dialog has an address box. In the GL account dialog the pointer stays null,
    // which is why the code further down tests alamat_nasabah before using it.
    if (cash) {
        alamat_nasabah = entryui::Memo(this, "alamat_nasabah", QStringLiteral("Alamat"));
        alamat_nasabah->setReadOnly(true);
        alamat_nasabah->setMaximumHeight(50);
        setTag(alamat_nasabah, 1);
    }
    keterangan = entryui::Memo(this, "keterangan", QStringLiteral("Keterangan"));
    keterangan->setMaximumHeight(60);
    setTag(keterangan, 1);
    // Whole rupiah: cash is counted in notes.
    jumlah = savingsui::AmountEdit(this, "jumlah", QStringLiteral("Jumlah"));
    setTag(jumlah, 1);
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("&Cancel"));
    bt_cek_kredit = ScreenButton(this, "bt_cek_kredit", QStringLiteral("Cek Rekening Kredit"));

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Tanggal"), this), 0, 0);
    g->addWidget(tanggal, 0, 1);
    g->addWidget(new QLabel(cash ? QStringLiteral("Nasabah ID") : QStringLiteral("No Rekening"), this), 1, 0);
    g->addWidget(savingsui::Row(this, {{nasabah_id, 1}, {bt_nasabah, 0}}), 1, 1);
    g->addWidget(new QLabel(cash ? QStringLiteral("Nama Nasabah") : QStringLiteral("Nama Perkiraan"), this), 2, 0);
    g->addWidget(nm_nasabah, 2, 1);
    // The row number is counted from here on because the address row exists only for cash: the
    // remark lands in row 4 of the cash dialog and in row 3 of the other.
    int r = 3;
    if (cash) {
        g->addWidget(new QLabel(QStringLiteral("Alamat"), this), r, 0);
        g->addWidget(alamat_nasabah, r++, 1);
    }
    g->addWidget(new QLabel(QStringLiteral("Keterangan"), this), r, 0);
    g->addWidget(keterangan, r++, 1);
    g->addWidget(new QLabel(QStringLiteral("Jumlah"), this), r, 0);
    g->addWidget(jumlah, r++, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_cek_kredit);
    buttons->addStretch(1);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addLayout(buttons);
    resize(520, 320);

    OnExit(nasabah_id, [this] { nasabah_idExit(); });
    // The lambda calls bt_nasabahClick() at click time, when the object is complete, so the picker
    // of the derived dialog opens: customers for cash, GL accounts for the transfer.
    connect(bt_nasabah, &QToolButton::clicked, this, [this] { bt_nasabahClick(); });
    connect(bt_save, &QPushButton::clicked, this, &EntryTitipanDialog::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(bt_cek_kredit, &QPushButton::clicked, this, &EntryTitipanDialog::bt_cek_kreditClick);
    // Runs last, once the controls and their connections exist.
    FormCreate();
}

Amount EntryTitipanDialog::Jumlah() const { return savingsui::AmountOf(jumlah); }

// Reads the customer once and lets the rules decide on those facts. On a refusal it shows the
// reason and returns false with the fields untouched, so the caller decides whether to clear them;
// on success it fills number, name and, where there is one, address. The picked flag tells the
// rule whether the number came from the picker or was typed. Database errors pass through to the
// caller.
bool EntryTitipanDialog::takeCustomer(const QString& id, bool picked)
{
    const loan::ReceiptCustomerFacts c = loan::ReadReceiptCustomer(id);
    if (const auto refusal = rules::CustomerRefusal(c.check, picked)) {
        ShowMsg(2, *refusal);
        // The focus goes back to the number only while the dialog is on screen.
        if (isVisible())
            nasabah_id->setFocus();
        return false;
    }
    // The trimmed number is written back, so what is saved later matches what was looked up,
    // without stray blanks.
    nasabah_id->setText(id.trimmed());
    nm_nasabah->setText(c.nama_nasabah);
    if (alamat_nasabah)
        alamat_nasabah->setPlainText(c.alamat);
    return true;
}

// Runs when the user leaves the number field. An empty number or a lost connection ends it
// quietly, leaving the name as it was.
void EntryTitipanDialog::nasabah_idExit()
{
    const QString id = nasabah_id->text().trimmed();
    if (id.isEmpty() || !MainConnectionUp())
        return;
    try {
        // A GL account chosen in the transfer dialog's picker stays as chosen.
        if (!cash_ && nm_nasabah->property("pickedAccount").toString() == id)
            return;
        // The number no longer matches the picked account, so the mark is dropped before the
        // lookup. For example, after picking 10101 the mark holds 10101 and leaving the field
        // changes nothing; typing 10102 over it clears the mark and starts a lookup.
        nm_nasabah->setProperty("pickedAccount", QString());
        if (!takeCustomer(id, false)) {
            // Name and address of the previous number must not stay beside a refused one, or the
            // receipt would show a name that does not belong to the number.
            nm_nasabah->clear();
            if (alamat_nasabah)
                alamat_nasabah->clear();
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void EntryTitipanDialog::bt_saveClick()
{
    if (!CheckRequiredFields())
        return;
    // An amount of zero or less is stopped here, before the dialog can close as saved;
    // saveReceipt() does not test the amount again.
    if (Jumlah() <= Amount()) {
        ShowMsg(2, QStringLiteral("Jumlah masih 0 !"));
        return;
    }
    // Tag 2 is the only sign of a confirmed entry that saveReceipt() looks at; the dialog's result
    // code is not read there.
    setTag(2);
    MarkFieldsFilled();
    accept();
}

// Shows the loans with an open bill so the teller can see them before saving. It needs a number in
// the field but changes nothing in the dialog.
void EntryTitipanDialog::bt_cek_kreditClick()
{
    const QString id = nasabah_id->text().trimmed();
    if (id.isEmpty())
        return;
    Tfr_DaftarRekKreditNasabah list(this);
    list.nasabah_id->setText(id);
    list.nm_nasabah->setText(nm_nasabah->text());
    if (alamat_nasabah)
        list.alamat->setText(alamat_nasabah->toPlainText());
    // The list is opened for the number already entered, so its own search button is switched off.
    list.bt_cari->setEnabled(false);
    // In the GL account dialog the number is not a customer, so an empty filter is passed and the
    // loans of all customers are listed. If the query fails, Load() has already shown the error
    // and no window opens.
    if (list.Load(cash_ ? id : QString()))
        ExecModal(list);
}

// Leaving without saving passes through here, since QDialog::reject() calls done(). Edited input
// is dropped only after the user agrees; answering no returns without calling the base class,
// which keeps the dialog open with its data.
void EntryTitipanDialog::done(int result)
{
    if (result != QDialog::Accepted && FieldsEdited() && !ShowMsg(3, QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}

Tfr_EntryTitipanNasabah::Tfr_EntryTitipanNasabah(QWidget* parent)
    : EntryTitipanDialog(true, "fr_EntryTitipanNasabah", parent)
{
    setWindowTitle(QStringLiteral("Entry Transaksi Titipan Tunai"));
}

void Tfr_EntryTitipanNasabah::bt_nasabahClick()
{
    // The picker stays alive until the end of the method, because the chosen row is read from its
    // query after the window has closed.
    auto picker = std::make_unique<Tfr_DaftarNasabah>(this);
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    try {
        // The chosen customer passes the same check as a typed one, and a refusal leaves the
        // earlier entry in place. Text set from code raises no textEdited signal in Qt, so the
        // change is recorded as an edit by hand.
        if (takeCustomer(picker->MyQNasabah.text(QStringLiteral("nasabah_id")), true))
            nasabah_id->setProperty("edited", true);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

Tfr_EntryTitipanCOA::Tfr_EntryTitipanCOA(QWidget* parent) : EntryTitipanDialog(false, "fr_EntryTitipanCOA", parent)
{
    setWindowTitle(QStringLiteral("Entry Transaksi Titipan OB ke COA"));
}

void Tfr_EntryTitipanCOA::bt_nasabahClick()
{
    auto picker = std::make_unique<Tfr_DaftarPerkiraan>(this);
    // The condition is true for each row, so the picker offers the whole chart of accounts without
    // a filter.
    picker->MyQDaftarPerkiraan.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE 0=0"));
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    const QString account = picker->MyQDaftarPerkiraan.text(QStringLiteral("kode_perk")).trimmed();
    nasabah_id->setText(account);
    nm_nasabah->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("nama_perk")).trimmed());
    // Remembers which account came from the picker. nasabah_idExit() compares it with the field
    // and skips the customer lookup as long as the two agree.
    nm_nasabah->setProperty("pickedAccount", account);
}

// ---------------------------------------------------------------- the customer's loans

Tfr_DaftarRekKreditNasabah::Tfr_DaftarRekKreditNasabah(QWidget* parent) : Tfr_template(parent), MyQKredit(MainConnection())
{
    setObjectName(QStringLiteral("fr_DaftarRekKreditNasabah"));
    setWindowTitle(QStringLiteral("Menu Daftar Rekening Kredit Nasabah"));
    nasabah_id = savingsui::ShownEdit(this, "nasabah_id");
    bt_cari = savingsui::PickButton(this, "bt_cari");
    nm_nasabah = savingsui::ShownEdit(this, "nm_nasabah");
    alamat = savingsui::ShownEdit(this, "alamat");
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQKredit);
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No. Rekening")},
                         {QStringLiteral("jml_pinjaman"), QStringLiteral("Jml. Pinjaman"), zgrid::CellFormat::Amount},
                         {QStringLiteral("pokok_saldo_akhir"), QStringLiteral("Sisa Pokok"), zgrid::CellFormat::Amount},
                         {QStringLiteral("angsuran"), QStringLiteral("Angsuran"), zgrid::CellFormat::Amount},
                         {QStringLiteral("tgl_realisasi"), QStringLiteral("Tgl. Realisasi")}});
    bt_batal = ScreenButton(this, "bt_batal", QStringLiteral("Batal"));
    auto* head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral("Nasabah"), this), 0, 0);
    head->addWidget(savingsui::Row(this, {{nasabah_id, 1}, {bt_cari, 0}, {nm_nasabah, 3}}), 0, 1);
    head->addWidget(new QLabel(QStringLiteral("Alamat"), this), 1, 0);
    head->addWidget(alamat, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_batal);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(760, 420);
    // The bill of the server's own month, principal and interest.
    MyQKredit.setSql(QStringLiteral("SELECT no_rekening, jml_pinjaman, pokok_saldo_akhir, "
                                    "%1.get_tagihan_pokok(no_rekening, %1.get_som(CURDATE()), %1.get_eom(CURDATE())) + "
                                    "%1.get_tagihan_bunga(no_rekening, %1.get_som(CURDATE()), %1.get_eom(CURDATE())) AS angsuran, "
                                    "tgl_realisasi FROM %1.kredit WHERE verifikasi = '1' AND pokok_saldo_akhir > 0 &WHERE "
                                    "HAVING angsuran > 0 ORDER BY no_rekening")
                         .arg(DbName));
    connect(bt_batal, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

// Lists the loans of one customer, or of all customers when the number is empty. It returns false
// after showing the error, so the caller need not report it again.
bool Tfr_DaftarRekKreditNasabah::Load(const QString& customer)
{
    ApplySessionLook(DBGrid1);
    // A :nasabah value left from an earlier call must go, because the unfiltered statement has no
    // such placeholder.
    MyQKredit.clearBindings();
    if (customer.isEmpty()) {
        MyQKredit.setMacro(QStringLiteral("WHERE"), QString());
    } else {
        // The text begins with AND since the statement already carries its own WHERE with the
        // fixed conditions: verified loans with principal still open.
        MyQKredit.setMacro(QStringLiteral("WHERE"), QStringLiteral("AND nasabah_id = :nasabah"));
        MyQKredit.bindValue(QStringLiteral(":nasabah"), customer);
    }
    if (MyQKredit.open())
        return true;
    ShowMsg(2, MyQKredit.errorText());
    return false;
}

// ---------------------------------------------------------------- the browser

Tfr_TransaksiTitipanNasabah::Tfr_TransaksiTitipanNasabah(QWidget* parent)
    : Tfr_template(parent), MyQLapKodeKantor(MainConnection()), MyQTitipan(MainConnection())
{
    setObjectName(QStringLiteral("fr_TransaksiTitipanNasabah"));
    setWindowTitle(QStringLiteral("Transaksi Titipan Nasabah"));
    setSizeGripEnabled(true);
    // The controls, both statements and the pager have to exist before FormCreate(), which fills
    // the office list and sets the page size.
    buildControls();
    FormCreate();
    fr_TransaksiTitipanNasabah = this;
}

void Tfr_TransaksiTitipanNasabah::buildControls()
{
    cb_kantor = entryui::Lookup(this, "cb_kantor", QStringLiteral("Kode Kantor"));
    cb_kantor->setMinimumWidth(240);
    Edit1 = entryui::Edit(this, "Edit1", QStringLiteral("Cari"));
    chk_periode = new QCheckBox(QStringLiteral("Tanggal"), this);
    chk_periode->setObjectName(QStringLiteral("chk_periode"));
    chk_periode->setChecked(true);
    tgl_periode = entryui::DateBox(this, "tgl_periode", QStringLiteral("Tanggal"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Cari"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQTitipan);
    DBGrid1->setColumns({{QStringLiteral("nasabah_id"), QStringLiteral("Nasabah ID / Kode Perk")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah / Perkiraan")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("tgl_masuk"), QStringLiteral("Tgl. Titipan"), zgrid::CellFormat::DateTime},
                         {QStringLiteral("jumlah"), QStringLiteral("Jml. Titipan"), zgrid::CellFormat::Amount},
                         {QStringLiteral("tgl_penarikan"), QStringLiteral("Tgl. Penarikan"), zgrid::CellFormat::DateTime},
                         {QStringLiteral("jumlah_penarikan"), QStringLiteral("Jml. Penarikan"), zgrid::CellFormat::Amount},
                         {QStringLiteral("user"), QStringLiteral("User")}});
    DBGrid1->setSearchBox(Edit1);
    // The pager holds one page of rows at a time, so an order worked out on the loaded rows alone
    // would cover just that page.
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    bt_insert = ScreenButton(this, "bt_insert", QStringLiteral("Tambah"));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* tunai = PopupMenu1->addAction(QStringLiteral("Entry Titipan Tunai"));
    tunai->setObjectName(QStringLiteral("EntryTitipanTunai"));
    QAction* coa = PopupMenu1->addAction(QStringLiteral("Entry Titipan OB ke COA"));
    coa->setObjectName(QStringLiteral("EntryTitipanCOA"));
    bt_tarik_tab = ScreenButton(this, "bt_tarik_tab", QStringLiteral("Penarikan Titipan ke Tabungan"));
    bt_tarik_kre = ScreenButton(this, "bt_tarik_kre", QStringLiteral("Penarikan Titipan ke Kredit"));
    bt_tarik_coa = ScreenButton(this, "bt_tarik_coa", QStringLiteral("Penarikan Titipan ke COA"));
    bt_tarik_coa->setVisible(false);
    bt_tarik_coa->setEnabled(false);
    bt_print = ScreenButton(this, "bt_print", QStringLiteral("Cetak Validasi"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Tutup"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    top->addWidget(cb_kantor);
    top->addSpacing(12);
    top->addWidget(chk_periode);
    top->addWidget(tgl_periode);
    top->addSpacing(12);
    top->addWidget(Edit1, 1);
    top->addWidget(bt_search);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_insert);
    buttons->addWidget(bt_tarik_tab);
    buttons->addWidget(bt_tarik_kre);
    buttons->addWidget(bt_tarik_coa);
    buttons->addWidget(bt_print);
    buttons->addStretch(1);
    buttons->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(1150, 600);

    // The office list is narrowed through the WHERE macro in FormCreate(), according to the rights
    // of the user.
    MyQLapKodeKantor.setSql(QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS deskripsi FROM "
                                           "%1.app_kode_kantor &WHERE ORDER BY kode_kantor")
                                .arg(DbName));
    // The column nasabah_id holds a customer number for cash and a GL account for a transfer,
    // hence the two outer joins. A transfer on account 10101 finds no customer, so its name comes
    // from perkiraan and its address is blank. If a number exists in both tables the customer's
    // name wins, and a row matching neither is still listed, without a name.
    MyQTitipan.setSql(QStringLiteral("SELECT nt.id, nt.nasabah_id, IFNULL(ns.nama_nasabah, pk.nama_perk) AS nama_nasabah, "
                                     "IFNULL(ns.alamat, '') AS alamat, nt.tgl_masuk, nt.keterangan, nt.jumlah, nt.`user`, "
                                     "nt.no_rekening, nt.kode_kantor, nt.tgl_penarikan, nt.jumlah_penarikan, "
                                     "nt.keterangan_penarikan, nt.modul_id_source, nt.tabtrans_id, nt.otorisator, "
                                     "nt.penarikan_tabungan, nt.penarikan_kredit, nt.penarikan_deposito "
                                     "FROM %1.nasabah_titipan nt LEFT JOIN %1.nasabah ns ON ns.nasabah_id = nt.nasabah_id "
                                     "LEFT JOIN %1.perkiraan pk ON pk.kode_perk = nt.nasabah_id &WHERE &ORDER &LIMIT")
                          .arg(DbName));
    // The pager calls this function to run the statement for a page; the result tells it whether
    // the rows could be read, and the error has been shown by then.
    pager_ = new GridPager(DBGrid1, MyQTitipan, offset_, [this] {
        if (MyQTitipan.open())
            return true;
        ShowMsg(2, MyQTitipan.errorText());
        return false;
    });

    connect(bt_search, &QPushButton::clicked, this, &Tfr_TransaksiTitipanNasabah::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_TransaksiTitipanNasabah::bt_searchClick);
    // The activated signal comes only from a choice made by the user, so selecting the login
    // office in FormCreate() starts no search.
    connect(cb_kantor, &QComboBox::activated, this, [this](int) { bt_searchClick(); });
    // Unlike activated, dateChanged and toggled are also raised by changes made from code. The
    // visibility test keeps such changes from starting a query before the screen is shown.
    connect(tgl_periode, &QDateEdit::dateChanged, this, [this](const QDate&) {
        if (isVisible())
            bt_searchClick();
    });
    connect(chk_periode, &QCheckBox::toggled, this, [this](bool) {
        if (isVisible())
            bt_searchClick();
    });
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_TransaksiTitipanNasabah::bt_insertClick);
    connect(tunai, &QAction::triggered, this, &Tfr_TransaksiTitipanNasabah::EntryTitipanTunaiClick);
    connect(coa, &QAction::triggered, this, &Tfr_TransaksiTitipanNasabah::EntryTitipanCOAClick);
    connect(bt_tarik_tab, &QPushButton::clicked, this, &Tfr_TransaksiTitipanNasabah::bt_tarik_tabClick);
    connect(bt_tarik_kre, &QPushButton::clicked, this, &Tfr_TransaksiTitipanNasabah::bt_tarik_kreClick);
    connect(bt_print, &QPushButton::clicked, this, &Tfr_TransaksiTitipanNasabah::bt_printClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
}

void Tfr_TransaksiTitipanNasabah::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_kantor)
        return;  // the base constructor's call, before the controls exist
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    try {
        // Admins and members of the listed groups may choose from all offices, others only from
        // the offices of their own branch.
        const bool everyOffice = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, kGroups);
        MyQLapKodeKantor.clearBindings();
        if (everyOffice) {
            MyQLapKodeKantor.setMacro(QStringLiteral("WHERE"), QString());
        } else {
            MyQLapKodeKantor.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE kode_cabang = :cabang"));
            MyQLapKodeKantor.bindValue(QStringLiteral(":cabang"), LoginKodeCabang);
        }
        entryui::FillLookup(cb_kantor, MyQLapKodeKantor);
        // Selecting the login office has to come after the list is filled, since the key is looked
        // for among its entries. The first search is therefore for the user's own office.
        entryui::SelectKey(cb_kantor, LoginKodeKantor);
        {
            // The business date is set with signals blocked, so that presetting it does not run
            // the search through dateChanged.
            const QSignalBlocker block(tgl_periode);
            tgl_periode->setDate(SystemDate);
        }
        // Set before the first load, which FormActivate() starts, so that even the first page has
        // the configured length.
        pager_->pageSize = MaxLimitRows();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Searches again on each activation, so the list picks up rows written meanwhile; it also goes
// back to the first page.
void Tfr_TransaksiTitipanNasabah::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

// Rebuilds the condition from the search box, the date tick and the office, then loads the first
// page. The condition text and the bound values are driven by the same two flags, so a new filter
// needs its placeholder and its binding added under the same flag.
void Tfr_TransaksiTitipanNasabah::bt_searchClick()
{
    if (!MainConnectionUp())
        return;
    ApplySessionLook(DBGrid1);
    const QString text = Edit1->text().trimmed();
    rules::FundsHeldSearch s;
    s.withText = !text.isEmpty();
    s.dateTicked = chk_periode->isChecked();
    // Values of the previous search are dropped first: after unticking the date, :dari and :sampai
    // would otherwise still be bound to a statement without them.
    MyQTitipan.clearBindings();
    MyQTitipan.setMacro(QStringLiteral("WHERE"), rules::FundsHeldWhere(s));
    MyQTitipan.bindValue(QStringLiteral(":kantor"), entryui::KeyOf(cb_kantor));
    if (s.dateTicked) {
        // The chosen date is the end of the window, and its length depends on whether a text is
        // searched. With a window of 7 days and 20 May chosen, the search runs from 13 May to 20
        // May.
        const QDate to = tgl_periode->date();
        MyQTitipan.bindValue(QStringLiteral(":dari"), to.addDays(-rules::SearchWindowDays(s.withText)));
        MyQTitipan.bindValue(QStringLiteral(":sampai"), to);
    }
    if (s.withText)
        MyQTitipan.bindValue(QStringLiteral(":cari"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
    // A changed condition makes the old page position meaningless, so loading starts at row 0.
    pager_->load(0);
}

void Tfr_TransaksiTitipanNasabah::bt_insertClick() { PopupMenu1->popup(QCursor::pos()); }

// Works out the receipt date before opening the dialog, so a refused day costs the teller no
// typing. Errors from the facts, the dialog and the insert all end in the one handler below.
void Tfr_TransaksiTitipanNasabah::EntryTitipanTunaiClick()
{
    try {
        rules::CashEntryFacts f;
        f.businessDate = SystemDate;
        f.cashLinesToday = loan::CashLinesOn(LoginKodeKantor, KodePerkKas, SystemDate);
        // The cash balance is read only when the office already has cash lines on the business
        // date; otherwise tellerCash keeps its initial value and cashLinesToday tells the rule so.
        if (f.cashLinesToday)
            f.tellerCash = GLBalanceOfList(KodePerkKas.trimmed(), LoginKodeKantor, SystemDate, false);
        const rules::EntryDate date = rules::CashEntryDate(f, isHolidayOrThrow);
        if (!date.refusal.isEmpty()) {
            ShowMsg(2, date.refusal);
            return;
        }
        Tfr_EntryTitipanNasabah dialog(this);
        dialog.tanggal->setDate(date.date);
        // Called after the date is preset, so the values filled in so far count as the starting
        // state and not as input that done() would ask about.
        dialog.MarkFieldsFilled();
        dialog.setTag(0);
        ExecModal(dialog);
        saveReceipt(dialog, true);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Unlike the cash entry, this one asks neither the cash balance nor the holiday rule; the date is
// simply preset.
void Tfr_TransaksiTitipanNasabah::EntryTitipanCOAClick()
{
    try {
        // A transfer is on the books today: it is dated the business date
        // and so, like every receipt, withdrawn from the next business day.
        Tfr_EntryTitipanCOA dialog(this);
        dialog.tanggal->setDate(SystemDate);
        dialog.MarkFieldsFilled();
        dialog.setTag(0);
        ExecModal(dialog);
        saveReceipt(dialog, false);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Writes the receipt of a dialog that has already closed. It does nothing unless the tag is 2, and
// a no to the question drops the entry. A database error is not caught here but passes to the two
// callers, which show it.
void Tfr_TransaksiTitipanNasabah::saveReceipt(const EntryTitipanDialog& dialog, bool cash)
{
    if (dialog.Tag() != 2)
        return;
    if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
        return;
    loan::FundsHeldReceipt r;
    r.nasabah_id = dialog.nasabah_id->text().trimmed();
    r.tanggal = dialog.tanggal->date();
    // Longer remarks are cut without notice: of 300 typed characters the first 250 are kept.
    r.keterangan = dialog.keterangan->toPlainText().left(250);
    r.jumlah = dialog.Jumlah();
    r.user = LoginUser;
    r.kode_kantor = LoginKodeKantor;
    // For a transfer the GL account goes into both the customer and the account column; a cash
    // receipt leaves the account column at its initial value.
    if (!cash)
        r.no_rekening = r.nasabah_id;
    loan::InsertReceipt(r);
    bt_searchClick();
}

// The common gate of both withdrawals: there must be a current row, and the rule must accept its
// amounts and dates. It shows the reason itself, so callers just return on false.
bool Tfr_TransaksiTitipanNasabah::currentRowWithdrawable()
{
    if (MyQTitipan.isEmpty() || MyQTitipan.eof()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data...!"));
        return false;
    }
    // The rule gets the amount received, the amount already withdrawn, and the day of receipt
    // without its time, to set against the business date.
    const auto refusal = rules::CheckWithdrawal(MyQTitipan.amount(QStringLiteral("jumlah")),
                                                MyQTitipan.amount(QStringLiteral("jumlah_penarikan")),
                                                MyQTitipan.dateTime(QStringLiteral("tgl_masuk")).date(), SystemDate);
    if (refusal) {
        ShowMsg(2, *refusal);
        return false;
    }
    return true;
}

// Opens the withdrawal to savings for the current row. The checks on the savings account and the
// cash account come before the dialog is run, so a refusal leaves nothing half entered.
void Tfr_TransaksiTitipanNasabah::bt_tarik_tabClick()
{
    if (!currentRowWithdrawable())
        return;
    try {
        const QString customer = MyQTitipan.text(QStringLiteral("nasabah_id")).trimmed();
        Tfr_EntryPenarikanTitipanNasabah dialog(this);
        dialog.setWindowTitle(QStringLiteral("Entry Transaksi Penarikan Titipan Nasabah ke Rek. Tabungan"));
        dialog.tanggal->setDate(SystemDate);
        dialog.nasabah_id->setText(customer);
        dialog.nm_nasabah->setText(MyQTitipan.text(QStringLiteral("nama_nasabah")));
        const QString account = loan::ProposedSavingsAccount(customer);
        if (account.isEmpty()) {
            ShowMsg(2, QStringLiteral("Maaf, Nasabah tersebut tidak memiliki No. Rekening yang aktif...!"));
            return;
        }
        dialog.no_rekening->setText(account);
        // Setting the text from code does not count as leaving the field, so the exit handler is
        // called directly to treat the proposed account like a typed one.
        dialog.no_rekeningExit();
        // The cash account must be a detail account, marked D in the chart. Any other value ends
        // the withdrawal before the dialog is shown.
        if (GetSQLValue(QStringLiteral("SELECT TRIM(g_or_d) AS hasil FROM %1.perkiraan WHERE kode_perk = %2")
                            .arg(DbName, QuotedStr(KodePerkKas.trimmed())))
            != u"D") {
            ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan Kas ada di Level General, Transaksi tidak dapat dilanjutkan !"));
            return;
        }
        // Ties the dialog to this receipt: the row id says which one is being withdrawn, and the
        // balance is worked out from the amounts received and withdrawn so far.
        dialog.SetFundsHeldRow(MyQTitipan.int64(QStringLiteral("id")),
                               rules::RemainingBalance(MyQTitipan.amount(QStringLiteral("jumlah")),
                                                       MyQTitipan.amount(QStringLiteral("jumlah_penarikan"))));
        dialog.MarkFieldsFilled();
        dialog.setTag(0);
        ExecModal(dialog);
        // Only a saved withdrawal changes the list, so a cancelled dialog leaves the page and the
        // current row as they are.
        if (dialog.Tag() == 2)
            bt_searchClick();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Opens the loan payment screen with the receipt as the source of the money. Customer, name and
// address are handed over from the current row, so the screen is tied to the row that was checked.
void Tfr_TransaksiTitipanNasabah::bt_tarik_kreClick()
{
    if (!currentRowWithdrawable())
        return;
    try {
        Tfr_TransaksiAngsuranKreditTitipan screen(this);
        screen.setWindowTitle(QStringLiteral("Entry Transaksi Penarikan Titipan Nasabah ke Kredit"));
        screen.SetFundsHeld(MyQTitipan.int64(QStringLiteral("id")),
                            rules::RemainingBalance(MyQTitipan.amount(QStringLiteral("jumlah")),
                                                    MyQTitipan.amount(QStringLiteral("jumlah_penarikan"))),
                            MyQTitipan.text(QStringLiteral("nasabah_id")), MyQTitipan.text(QStringLiteral("nama_nasabah")),
                            MyQTitipan.text(QStringLiteral("alamat")));
        ExecModal(screen);
        // The payment marked the row in its own transaction.
        if (screen.LastKretransId() != 0)
            bt_searchClick();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Prints according to what has happened to the row. With 100,000 received and nothing withdrawn it
// prints the receipt; with 60,000 of it moved to savings it prints the savings deposit slip; a row
// withdrawn without a savings part prints nothing.
void Tfr_TransaksiTitipanNasabah::bt_printClick()
{
    if (MyQTitipan.isEmpty() || MyQTitipan.eof())
        return;
    // The previews run modally and keep handling events, so the button is disabled to stop a
    // second print from starting meanwhile. The return for an empty list comes earlier, before
    // anything needs undoing.
    bt_print->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const Amount jumlah = MyQTitipan.amount(QStringLiteral("jumlah"));
        const Amount ditarik = MyQTitipan.amount(QStringLiteral("jumlah_penarikan"));
        const QString nama = MyQTitipan.text(QStringLiteral("nama_nasabah"));
        // Only a row with no withdrawal at all gets the receipt report, filled entirely from the
        // list's current row.
        if (jumlah > Amount() && ditarik.isZero()) {
            const QDateTime masuk = MyQTitipan.dateTime(QStringLiteral("tgl_masuk"));
            zrep::ReportEngine engine = PrepareReport(QStringLiteral("RvValidasiTitipan.zrpt"));
            engine.setParameter(QStringLiteral("cNasabahID"), MyQTitipan.text(QStringLiteral("nasabah_id")));
            engine.setParameter(QStringLiteral("cNamaNasabah"), nama);
            engine.setParameter(QStringLiteral("cTotalTitipan"), jumlah.toDisplay(2));
            engine.setParameter(QStringLiteral("cKwitansi"), MyQTitipan.text(QStringLiteral("id")));
            engine.setParameter(QStringLiteral("cNamaUser"), LoginUser.toUpper());
            engine.setParameter(QStringLiteral("cTglTransaksi"), masuk.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Jam : ")
                                                                     + masuk.toString(QStringLiteral("HH:mm:ss")));
            engine.setParameter(QStringLiteral("cKetValidasi"), MyQTitipan.text(QStringLiteral("keterangan")));
            ShowReportModally(this, engine);
        } else if (ditarik > Amount() && MyQTitipan.amount(QStringLiteral("penarikan_tabungan")) > Amount()) {
            const QDateTime tarik = MyQTitipan.dateTime(QStringLiteral("tgl_penarikan"));
            const QString account = MyQTitipan.text(QStringLiteral("no_rekening"));
            // The log entry is written before the slip is put together and previewed, so it exists
            // even if the user closes the preview without printing.
            WriteUserLog(objectName(), true,
                         QStringLiteral("Cetak Validasi Setor tunai tabungan dari titipan nasabah,") + LongDateId(tarik.date()) + u','
                             + account + u',' + nama + u',' + jumlah.toDisplay(2));
            // The receipt number, approval and book number belong to the savings transaction, not
            // to the held funds, and are fetched through the tabtrans_id kept on the row.
            zdb::SqlQuery t(MainConnection(), StatementPrefix()
                                                  + QStringLiteral("SELECT kuitansi, otorisasi, no_bss FROM %1.tabtrans WHERE "
                                                                   "tabtrans_id = :id")
                                                        .arg(DbName));
            t.bindValue(QStringLiteral(":id"), MyQTitipan.int64(QStringLiteral("tabtrans_id")));
            t.openOrThrow();
            // The slip is plain text with its own line breaks, using the amount withdrawn and the
            // time of the withdrawal, not those of the original receipt.
            const QString text = QStringLiteral("Rek. : ") + account + QStringLiteral("  Nama : ") + nama + QStringLiteral("\r\n")
                + t.text(QStringLiteral("kuitansi")) + QStringLiteral(" / ") + t.text(QStringLiteral("otorisasi"))
                + QStringLiteral(" / ") + t.text(QStringLiteral("no_bss")) + QStringLiteral("\r\n")
                + QStringLiteral("100 - Setoran Tabungan Tunai  Rp. ") + ditarik.toDisplay(2) + QStringLiteral("\r\n")
                + QStringLiteral("Teller : ") + LoginUser.toUpper() + QStringLiteral("  Tgl : ")
                + tarik.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  Jam : ") + tarik.toString(QStringLiteral("HH:mm:ss"));
            PreviewValidation(this, text);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    // Stands after the handlers, so cursor and button come back both after a print and after a
    // reported error. Qt stacks override cursors, so the one set above needs exactly one restore.
    QApplication::restoreOverrideCursor();
    bt_print->setEnabled(true);
}
