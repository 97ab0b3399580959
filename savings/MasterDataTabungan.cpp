/*
 * Runs the screen that lists one office's savings accounts and lets staff add, correct, verify,
 * delete, repost and report them. bt_searchClick builds the list's WHERE and ORDER BY and opens
 * it, and the handlers that change an account come back through it or through locate. Those
 * handlers take the account number from the list row but read the account afresh by that number
 * before filling a dialog. The dialogs answer through their Tag, where 2 means accepted. A
 * correction, whether typed in the dialog or in a grid cell, passes through correctAccount, and
 * accountScript turns the dialog's fields into SQL for it and for a new account.
 */
#include "savings/MasterDataTabungan.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/SavingsBalances.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarNasabah.h"
#include "core/pickers/GridSettings.h"
#include "platform/grid/CellText.h"
#include "savings/EntryFormApolo.h"
#include "savings/EntryMasterDataTabungan.h"
#include "savings/SavingsCommon.h"

#include <QHBoxLayout>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <memory>

using savingsui::AmountOf;
using savingsui::SetAmount;
using zgrid::CellFormat;

namespace {

const QString kFormName = QStringLiteral("fr_MasterDataTabungan");
const QString kClosed = QStringLiteral("Maaf, Rekening tersebut sudah ditutup... !");
const QString kLive = QStringLiteral("Maaf, Data sudah ada transaksi, dan tidak dapat dikoreksi...!");
const QString kVerifiedNoEdit = QStringLiteral("Data sudah di Verifikasi, tidak dapat dikoreksi...!");
const QString kChangedElsewhere = QStringLiteral("Maaf, Data sudah diubah oleh user lain, silahkan di cek kembali...!");

// Any other value of the setting, or none at all, means that accounts are verified by hand. Under
// the automatic setting a new account starts as verified, so the checks that protect verified
// accounts ask this first.
bool verificationAutomatic()
{
    return GetParam(QStringLiteral("TAB_VERIFIKASI_REKENING"), QString()) == QStringLiteral("OTOMATIS");
}

// Gives SQL text ready to be joined into a statement. An invalid date, which is how the dialogs
// express "no end date", becomes the bare keyword NULL.
QString dateOrNull(const QDate& d) { return d.isValid() ? SqlDate(d) : QStringLiteral("NULL"); }

// Blank text is stored as NULL, not as an empty string. Other text is trimmed and quoted, so the
// caller must not quote it again.
QString textOrNull(const QString& t) { return IsBlank(t) ? QStringLiteral("NULL") : QuotedStr(t.trimmed()); }

// Accounts without a form-1100 row are drawn in bold.
class Form1100Delegate : public QStyledItemDelegate {
public:
    Form1100Delegate(zgrid::DataGrid* grid, zdb::SqlQuery* list) : QStyledItemDelegate(grid), list_(list) {}

protected:
    // The list gets apolo_jenis through a LEFT JOIN, so an account without a form row has NULL
    // there, which reads as empty text. A form row whose jenis is blank looks the same and is bold
    // too.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base class fills the option first, so that the bold flag goes onto the font it has
        // settled on and is not overwritten by it.
        QStyledItemDelegate::initStyleOption(option, index);
        // The column is looked up by name on each call and may be -1 while the query has no such
        // field. The row is checked against the query as well, because the cell is read from there
        // and not through the index.
        const int column = list_->fieldIndex(QStringLiteral("apolo_jenis"));
        if (column >= 0 && index.row() < list_->rowCount()
            && list_->value(index.row(), column).toString().trimmed().isEmpty())
            option->font.setBold(true);
    }

private:
    // Not owned: this is the form's own list query, the same one the grid shows.
    zdb::SqlQuery* list_;
};

// Reads the account as it stands in the database now, which can differ from the list row read
// earlier. A failed read throws, while an unknown number gives an empty query, so callers test
// isEmpty before they use a field.
std::unique_ptr<zdb::SqlQuery> storedAccount(const QString& no_rekening)
{
    auto q = std::make_unique<zdb::SqlQuery>(MainConnection(), StatementPrefix()
                                                                   + QStringLiteral("SELECT * FROM %1.tabung WHERE no_rekening = :rek")
                                                                         .arg(DbName));
    q->bindValue(QStringLiteral(":rek"), no_rekening);
    q->openOrThrow();
    return q;
}

}  // namespace

// The widgets and connections have to exist before FormCreate runs at the end, because it fills
// the office box and sets the grid's columns and order. The list itself is not opened here; that
// waits for a search.
Tfr_MasterDataTabungan::Tfr_MasterDataTabungan(QWidget* parent)
    : Tfr_template(parent), MyQTabungan(MainConnection()), MyQApolo1100(MainConnection())
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Data Master Tabungan"));
    setSizeGripEnabled(true);
    MyQTabungan.setObjectName(QStringLiteral("MyQTabungan"));
    // &WHERE, &HAVING and &ORDER are macros that the search and refresh handlers fill. Both names
    // are wrapped in IFNULL because CONCAT gives NULL as soon as one part is NULL, so an account
    // with a single holder would otherwise show no name. With holders A and B and type_join X the
    // column reads "A JOIN X B".
    MyQTabungan.setSql(
        StatementPrefix()
        + QStringLiteral(
              "SELECT tb.nasabah_id, tb.no_rekening, CONCAT(IFNULL(ns.nama_nasabah, ''), IF(tb.type_join IS NOT NULL, "
              "CONCAT(' JOIN ', tb.type_join, ' '), ''), IFNULL(ns2.nama_nasabah, '')) AS nama_nasabah, %2 AS alamat, "
              "tb.saldo_akhir, tb.verifikasi, tb.bunga_bln_ini, tb.pajak_bln_ini, tb.adm_bln_ini, tb.tgl_register, "
              "tb.no_alternatif, tb.kode_produk, tb.saldo_titipan_pokok, tb.kode_integrasi, tb.kode_kantor, tb.kode_group1, "
              "tb.saldo_akhir_titipan_bunga, tb.saldo_titipan_bunga_ks, tb.status, IFNULL(tb.saldo_blokir, 0) AS saldo_blokir, "
              "tb.nasabah_id_join, tb.type_join, ta.jenis AS apolo_jenis, tb.abp "
              "FROM %1.tabung tb LEFT JOIN %1.apolo_f1100_tabungan ta ON ta.no_rekening = tb.no_rekening "
              "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = tb.nasabah_id "
              "LEFT JOIN %1.nasabah ns2 ON ns2.nasabah_id = tb.nasabah_id_join "
              "LEFT JOIN %1.nasabah_alamat na ON na.nasabah_id = ns.nasabah_id &WHERE &HAVING &ORDER")
              .arg(DbName, CustomerAddressExpression(QStringLiteral("ns"), QStringLiteral("na"))));
    MyQApolo1100.setObjectName(QStringLiteral("MyQApolo1100"));
    MyQApolo1100.setSql(StatementPrefix()
                        + QStringLiteral("SELECT * FROM %1.apolo_f1100_tabungan WHERE no_rekening = :rek").arg(DbName));

    lbl_judul = new QLabel(QStringLiteral("Data Master Tabungan"), this);
    lbl_judul->setObjectName(QStringLiteral("lbl_judul"));
    QFont big = lbl_judul->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    lbl_judul->setFont(big);
    lbl_keterangan = new QLabel(
        QStringLiteral("Form Aplikasi ini digunakan untuk mengelola Data Rekening Tabungan, Data yang telah dimasukkan akan "
                       "melalui Verifikasi Data Oleh Head/Spv Operasional agar dapat ditransaksikan/diakses dari modul lain"),
        this);
    lbl_keterangan->setObjectName(QStringLiteral("lbl_keterangan"));
    lbl_keterangan->setWordWrap(true);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = new QPushButton(QStringLiteral("Search"), this);
    bt_search->setObjectName(QStringLiteral("bt_search"));
    bt_search->setAutoDefault(false);
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    cb_kantor->setMinimumWidth(220);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("Search"), this));
    searchRow->addWidget(Edit1, 1);
    searchRow->addWidget(bt_search);
    searchRow->addWidget(cb_kantor);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQTabungan);
    // The order of this list matters: other calls address columns by position, counted from 0. The
    // widths use 2 and 3 (name and address), the balance setting hides 4 and 5, and the first sort
    // mark stands on 6 (tgl_register). A column inserted before these shifts them all.
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No. Rekening")},
                         {QStringLiteral("no_alternatif"), QStringLiteral("No. Alternatif")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("saldo_akhir"), QStringLiteral("Saldo Akhir"), CellFormat::Amount},
                         {QStringLiteral("saldo_blokir"), QStringLiteral("Saldo Blokir"), CellFormat::Amount},
                         {QStringLiteral("tgl_register"), QStringLiteral("Tgl Register")},
                         {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")},
                         {QStringLiteral("bunga_bln_ini"), QStringLiteral("Bunga Bulan Ini"), CellFormat::Amount},
                         {QStringLiteral("pajak_bln_ini"), QStringLiteral("Pajak"), CellFormat::Amount},
                         {QStringLiteral("adm_bln_ini"), QStringLiteral("Adm"), CellFormat::Amount},
                         {QStringLiteral("kode_produk"), QStringLiteral("Kode Produk")},
                         {QStringLiteral("kode_integrasi"), QStringLiteral("Kode Integrasi")},
                         {QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")}});
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append, QStringLiteral("-."));
    // The order comes from the query's ORDER BY, which bt_searchClick builds from TabBrowseOrder.
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    DBGrid1->setItemDelegate(new Form1100Delegate(DBGrid1, &MyQTabungan));
    // Several rows can be selected for the sake of reposting, which works through all selected
    // accounts. The other handlers act on the current row alone.
    DBGrid1->setMultiSelect(true);
    DBGrid1->setColumnWidth(2, 220);
    DBGrid1->setColumnWidth(3, 260);
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();

    auto* buttons = new QHBoxLayout;
    // Creates a button and appends it to the row at once, so the order of the calls below is the
    // order on screen.
    auto button = [&](const char* name, const char* caption) {
        QPushButton* b = savingsui::Button(this, name, caption);
        buttons->addWidget(b);
        return b;
    };
    bt_refresh = button("bt_refresh", "Refresh");
    bt_apolo = button("bt_apolo", "Apolo");
    bt_cell = button("bt_cell", "Cell Mode");
    buttons->addStretch(1);
    bt_verifikasi = button("bt_verifikasi", "Verifikasi");
    bt_reposting = button("bt_reposting", "Reposting");
    bt_insert = button("bt_insert", "Insert");
    bt_edit = button("bt_edit", "Edit");
    bt_delete = button("bt_delete", "Delete");
    bt_print = button("bt_print", "Print");
    bt_print->setToolTip(QStringLiteral("Cetak Cover Tabungan"));
    bt_print->hide();
    bt_close = button("bt_close", "Close");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbl_judul);
    layout->addWidget(lbl_keterangan);
    layout->addLayout(searchRow);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(sGauge1);
    layout->addLayout(buttons);
    resize(1000, 560);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_MasterDataTabungan::bt_searchClick);
    // textChanged also fires when code sets the text, so a programmatic change of the search box
    // can run a search too.
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_MasterDataTabungan::Edit1Change);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_MasterDataTabungan::bt_searchClick);
    // activated fires on the user's choice and not when code changes the box, so filling the
    // office list in FormCreate starts no search.
    connect(cb_kantor, &QComboBox::activated, this, &Tfr_MasterDataTabungan::bt_searchClick);
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, &Tfr_MasterDataTabungan::DBGrid1TitleClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_MasterDataTabungan::DBGrid1DblClick);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_MasterDataTabungan::bt_refreshClick);
    connect(bt_apolo, &QPushButton::clicked, this, &Tfr_MasterDataTabungan::bt_apoloClick);
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_MasterDataTabungan::bt_cellClick);
    // An empty message means that the refusal has been explained already or needs no explanation,
    // as saveCell returns it. Showing it would put up an empty box.
    connect(DBGrid1, &zgrid::DataGrid::cellRefused, this, [](const QString& message) {
        if (!message.isEmpty())
            ShowMsg(2, message);
    });
    // The list is read again after a cell's save, standing on the same account.
    connect(DBGrid1, &zgrid::DataGrid::cellSaved, this, [this](int row) {
        // The account number is taken before locate reopens the list, since the row number may
        // belong to another account afterwards. A row past the end gives an empty number, and then
        // the list is simply read again.
        const int column = MyQTabungan.fieldIndex(QStringLiteral("no_rekening"));
        locate(row < MyQTabungan.rowCount() ? MyQTabungan.value(row, column).toString() : QString());
    });
    connect(bt_verifikasi, &QPushButton::clicked, this, &Tfr_MasterDataTabungan::bt_verifikasiClick);
    connect(bt_reposting, &QPushButton::clicked, this, &Tfr_MasterDataTabungan::bt_repostingClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_MasterDataTabungan::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_MasterDataTabungan::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_MasterDataTabungan::bt_deleteClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
    fr_MasterDataTabungan = this;
}

// The global pointer is cleared only if it still points to this form. When a second form has been
// opened meanwhile, the pointer belongs to that one and stays.
Tfr_MasterDataTabungan::~Tfr_MasterDataTabungan()
{
    if (fr_MasterDataTabungan == this)
        fr_MasterDataTabungan = nullptr;
}

// Without a connection it stops after the message, leaving the office box unfilled and the order
// unset; bt_searchClick checks the connection for itself and does nothing then.
void Tfr_MasterDataTabungan::FormCreate()
{
    Tfr_template::FormCreate();
    ApplySessionLook(DBGrid1);
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    savingsui::FillOfficeList(cb_kantor, QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM"));
    // Balances are shown when the setting is missing, as YA is the default. Any other value than
    // YA hides the balance and the blocked amount.
    const bool showBalances = GetParam(QStringLiteral("SHOW_SALDO_TAB_TELLER"), QStringLiteral("YA")) == u"YA";
    DBGrid1->setColumnVisible(4, showBalances);
    DBGrid1->setColumnVisible(5, showBalances);
    // Newest accounts first. The text and the column number describe the same order, one for the
    // SQL and one for the grid's heading, so they have to be changed together.
    TabBrowseOrder = QStringLiteral("tgl_register DESC");
    TabBrowseSortColumn = 6;
    DBGrid1->setOrderText(TabBrowseOrder);
    DBGrid1->setSortColumn(TabBrowseSortColumn);
}

// The list is read on every activation, so it also picks up what was changed while the form stood
// in the background.
void Tfr_MasterDataTabungan::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

// Combines the chosen office with the search text and opens the list. The office condition is
// always there, so a search never leaves the office; an empty box lists all its accounts.
void Tfr_MasterDataTabungan::bt_searchClick()
{
    if (!MainConnectionUp())
        return;
    const QString office = savingsui::ChosenOffice(cb_kantor);
    const QString text = Edit1->text().trimmed();
    QString where = QStringLiteral("WHERE tb.kode_kantor=") + QuotedStr(office);
    if (!text.isEmpty()) {
        // The parentheses are needed because AND binds tighter than OR: without them a match on
        // the alternative number or a name would bring in accounts of other offices. The text is
        // matched against both holders' names but against the first holder's address only. One
        // quoted pattern serves all five comparisons.
        const QString p = QuotedStr(zgrid::likePattern(text, zgrid::LikeMatch::Contains));
        where += QStringLiteral(" and (tb.no_rekening LIKE %1 or tb.no_alternatif LIKE %1 or ns.nama_nasabah LIKE %1 "
                                "or ns2.nama_nasabah LIKE %1 or ns.alamat LIKE %1)")
                     .arg(p);
    }
    zgrid::setMacroIfChanged(MyQTabungan, QStringLiteral("WHERE"), where);
    zgrid::setMacroIfChanged(MyQTabungan, QStringLiteral("ORDER"), zgrid::orderByClause(TabBrowseOrder));
    // A failed open is reported here and not thrown, so the handlers that end with a search need
    // no error handling for it.
    if (!MyQTabungan.open())
        ShowMsg(2, MyQTabungan.errorText());
}

// Drops a HAVING filter that may have been set on the list before searching again; a plain search
// keeps such a filter.
void Tfr_MasterDataTabungan::bt_refreshClick()
{
    MyQTabungan.setMacro(QStringLiteral("HAVING"), QString());
    bt_searchClick();
}

void Tfr_MasterDataTabungan::Edit1Change()
{
    // Short fragments would list half the office: four characters first.
    const QString text = Edit1->text().trimmed();
    // "0012" searches at once, while "001" leaves the list as it was; Enter or the Search button
    // still searches for short text. The second test uses the untrimmed text, so clearing the box
    // restores the full list but typing only blanks does not.
    if (text.size() >= 4 || Edit1->text().isEmpty())
        bt_searchClick();
}

// Remembers the clicked order so that the next search, whatever starts it, sorts the same way and
// does not fall back to the register date.
void Tfr_MasterDataTabungan::DBGrid1TitleClick(int column, const QString& order)
{
    TabBrowseOrder = order;
    TabBrowseSortColumn = column;
}

// The visible buttons tell which mode the screen is in. Edit wins when both are shown, and with
// neither of them a double click does nothing.
void Tfr_MasterDataTabungan::DBGrid1DblClick()
{
    if (bt_edit->isVisible())
        bt_editClick();
    else if (bt_verifikasi->isVisible())
        bt_verifikasiClick();
}

void Tfr_MasterDataTabungan::bt_cellClick()
{
    // Cells are edited only where the screen edits accounts (the master
    // mode with its Edit button); elsewhere cell mode only moves between
    // cells. The balances, the monthly interest, tax and fee, the register
    // date and the verification are never typed in; the customer's name and
    // address belong to the customer; product, integration code and office
    // decide the ledger accounts and branch that hold the balance, so they
    // change only through the dialog.
    const bool editable = bt_edit->isVisibleTo(this) && bt_insert->isVisibleTo(this);
    // With an empty field list the cells can be walked through but not typed in. The save function
    // is handed over in both cases.
    DBGrid1->setCellEditing(editable ? QStringList{QStringLiteral("no_alternatif")} : QStringList{},
                            [this](int row, const QString& field, const QString& text) { return saveCell(row, field, text); });
    DBGrid1->toggleCellMode(true);
}

// Stores one typed cell by driving the same dialog and script as the Edit button, without showing
// the dialog, so that both ways obey the same checks. No value returned means saved; a text is the
// reason for the refusal, and an empty text a refusal without a message of its own.
std::optional<QString> Tfr_MasterDataTabungan::saveCell(int row, const QString& field, const QString& text)
{
    if (row < 0 || row >= MyQTabungan.rowCount())
        return QString();
    // Moves the query to the edited row, because current and text read the query's current record,
    // which need not be that row.
    MyQTabungan.setRecNo(row);
    const QString account = current("no_rekening");
    // The value as the user saw it. The change function below compares it with the freshly read
    // one: if the list showed "A1" and the database now holds "B2", the cell is refused and "B2"
    // stays.
    const QString listed = MyQTabungan.text(field);
    const auto change = [&](Tfr_EntryMasterDataTabungan& f, const zdb::SqlQuery& stored) -> std::optional<QString> {
        // Another user changed this value after the list was read: his
        // value is not overwritten unseen.
        if (stored.text(field) != listed)
            return kChangedElsewhere;
        // A second guard behind the field list given to the grid. If that list is extended, the
        // new field must be handled here too, or its cells are refused without a message.
        if (field != u"no_alternatif")
            return QString();
        // A text the field cannot take ends here with a message naming the column, before the
        // dialog's own save is tried.
        if (auto tooLong = zgrid::PutCellText(f.no_alternatif, zgrid::CellTitle(*DBGrid1->queryModel(), field), text.trimmed()))
            return tooLong;
        // The tag is reset first, so that a 2 found afterwards can only come from this call of the
        // dialog's save. If the dialog rejects its contents the tag is not 2, and an empty refusal
        // goes back.
        f.setTag(0);
        f.bt_saveClick();
        return f.Tag() == 2 ? std::nullopt : std::optional<QString>(QString());
    };
    // Filled only when the change function refuses. For other failures it stays empty, and the
    // grid's handler then shows nothing more.
    QString refusal;
    if (correctAccount(account, false, bt_edit->text(), change, &refusal) == Correction::Saved)
        return std::nullopt;
    return refusal;
}

// Returns true when there is no row to work on, and the caller must then stop. It asks for an open
// query, at least one record and a current grid row, because the handlers read the account number
// from that row next.
bool Tfr_MasterDataTabungan::refuseEmpty(const QString& text)
{
    if (MyQTabungan.isActive() && !MyQTabungan.isEmpty() && DBGrid1->currentRow() >= 0)
        return false;
    ShowMsg(2, text);
    return true;
}

// Reads the query's current record, so refuseEmpty must have passed or setRecNo must have chosen
// the row before.
QString Tfr_MasterDataTabungan::current(const char* field) const { return MyQTabungan.text(QString::fromLatin1(field)); }

// Looks through the loaded rows only and ignores case. It gives -1 when the account is not among
// them, for example because the search text or the chosen office leaves it out.
int Tfr_MasterDataTabungan::RowOf(const QString& no_rekening) const
{
    const int column = MyQTabungan.fieldIndex(QStringLiteral("no_rekening"));
    for (int r = 0; r < MyQTabungan.rowCount(); ++r)
        if (MyQTabungan.value(r, column).toString().compare(no_rekening, Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

// Reads the list again and returns to the account if it is still listed. If not, the current row
// stays wherever the new reading left it.
void Tfr_MasterDataTabungan::locate(const QString& no_rekening)
{
    bt_searchClick();
    const int row = RowOf(no_rekening);
    if (row >= 0)
        DBGrid1->setCurrentRow(row);
}

// ---------------------------------------------------------------- writing

QStringList Tfr_MasterDataTabungan::accountScript(const Tfr_EntryMasterDataTabungan& f, bool inserting, int storedStatus)
{
    // One list of assignments serves both the INSERT and the UPDATE, with the fields that belong
    // to a new account added only when inserting. The account number is the key of an update and
    // is therefore not among the assignments then.
    const QString number = f.no_rekening->text().trimmed();
    // The second customer's number alone decides whether the account is joint. Without it both
    // nasabah_id_join and type_join are set to NULL, even if a join type is still chosen, which
    // also keeps the word JOIN out of the list's name column.
    const bool joint = !IsBlank(f.nasabah_id2->text());
    QStringList set;
    set << QStringLiteral("VERIFIKASI=") + QString::number(f.cb_verifikasi->currentText() == u"1" ? 1 : 0);
    if (inserting)
        set << QStringLiteral("NO_REKENING=") + QuotedStr(number);
    set << QStringLiteral("KODE_INTEGRASI=") + QuotedStr(f.kode_integrasi->text().trimmed())
        << QStringLiteral("KODE_KANTOR=") + QuotedStr(f.kode_kantor->text().trimmed())
        << QStringLiteral("KODE_PRODUK=") + QuotedStr(f.kode_produk->text().trimmed())
        << QStringLiteral("ABP=") + QuotedStr(f.chk_ABP->isChecked() ? QStringLiteral("1") : QStringLiteral("0"))
        << QStringLiteral("NO_ALTERNATIF=") + QuotedStr(f.no_alternatif->text())
        << QStringLiteral("kode_perk_abp=") + QuotedStr(f.kd_perk->text().trimmed())
        << QStringLiteral("TGL_REGISTER=") + SqlDate(f.tgl_register->date())
        << QStringLiteral("TGL_JT=") + dateOrNull(f.EndDate())
        << QStringLiteral("NASABAH_ID=") + QuotedStr(f.nasabah_id->text().trimmed())
        << QStringLiteral("NAMA_QQ=") + QuotedStr(f.nm_nasabah2->text())
        << QStringLiteral("SUKU_BUNGA=") + AmountOf(f.jml_suku_bunga).toSql()
        << QStringLiteral("PERSEN_PPH=") + AmountOf(f.jml_pph).toSql();
    // The blocked amount follows the block rows (tab_blokir_titipan): a new
    // account starts with what the dialog shows, a stored one keeps the
    // value the block operations maintain (rewriting it from a dialog opened
    // earlier would undo a block placed meanwhile).
    if (inserting)
        set << QStringLiteral("saldo_blokir=") + AmountOf(f.jml_saldo_blokir).toSql();
    set << QStringLiteral("MINIMUM=") + AmountOf(f.jml_saldo_minimal).toSql()
        << QStringLiteral("SETORAN_MINIMUM=") + AmountOf(f.jml_setoran_minimal).toSql()
        << QStringLiteral("ADM_PER_BLN=") + AmountOf(f.jml_adm_per_bulan).toSql()
        << QStringLiteral("no_seri_buku=") + QuotedStr(f.no_seri_buku->text())
        << QStringLiteral("KODE_GROUP1=") + QuotedStr(f.group1.code->text().trimmed())
        << QStringLiteral("KODE_GROUP2=") + QuotedStr(f.group2.code->text().trimmed())
        << QStringLiteral("KODE_GROUP3=") + QuotedStr(f.group3.code->text().trimmed())
        << QStringLiteral("KETERANGAN=") + QuotedStr(f.keterangan->text());
    // no_rekening_baru records a number typed by the user and stays NULL when the generated one
    // was accepted. If the dialog proposed 100 and 100 is saved, it is NULL; if 205 was typed
    // instead, it is '205'. The balance is set to zero for a new account only, so a correction
    // never touches it.
    if (inserting)
        set << QStringLiteral("no_rekening_baru=") + (number == TabEntryGeneratedNo ? QStringLiteral("NULL") : QuotedStr(number))
            << QStringLiteral("saldo_akhir=0");
    // A new account always gets status 5, whatever storedStatus says, and a correction writes the
    // stored status back unchanged. kode_keterkaitan keeps just the first character of the code,
    // so "20" is stored as '2', while the form row below gets the full code.
    set << QStringLiteral("STATUS=") + QString::number(inserting ? 5 : storedStatus)
        << QStringLiteral("kode_keterkaitan=") + QuotedStr(f.sandi_hub_dengan_bank->text().trimmed().left(1))
        << QStringLiteral("kode_jenis=") + QuotedStr(f.sandi_jenis_tabungan->text().trimmed())
        << QStringLiteral("nasabah_id_join=") + (joint ? QuotedStr(f.nasabah_id2->text().trimmed()) : QStringLiteral("NULL"))
        << QStringLiteral("type_join=") + (joint ? textOrNull(f.cb_type_join->currentText()) : QStringLiteral("NULL"));
    // Written once, at the insert, so a later correction by someone else does not replace the user
    // who entered the account.
    if (inserting)
        set << QStringLiteral("USERID=") + QuotedStr(LoginUserId);

    // The account and its form row go into one script, the account first, so that saveAccount
    // hands both over together.
    QStringList script = NewScript();
    if (inserting)
        script << QStringLiteral("INSERT INTO %1.tabung SET %2;").arg(DbName, set.join(QStringLiteral(", ")));
    else
        script << QStringLiteral("UPDATE %1.tabung SET %2 WHERE NO_REKENING=%3;")
                      .arg(DbName, set.join(QStringLiteral(", ")), QuotedStr(number));
    const QString sandiCabang = GetOfficeSandi(f.kode_kantor->text().trimmed());
    // Thirteen values in the order of the column list of the INSERT below; a value added or moved
    // here needs the same change there. They are quoted or converted already, and the kode_kantor
    // column gets the office's sandi and not its code.
    const QStringList values{QuotedStr(sandiCabang),
                             QuotedStr(f.nasabah_id->text().trimmed()),
                             QuotedStr(number),
                             QuotedStr(f.sandi_jenis_tabungan->text().trimmed()),
                             QuotedStr(f.sandi_hub_dengan_bank->text().trimmed()),
                             QuotedStr(f.sandi_gol_nasabah->text().trimmed()),
                             QuotedStr(f.sandi_kota_kab->text().trimmed()),
                             SqlDate(f.tgl_register->date()),
                             dateOrNull(f.EndDate()),
                             AmountOf(f.jml_suku_bunga).toSql(),
                             AmountOf(f.jml_saldo_blokir).toSql(),
                             QuotedStr(f.sandi_alasan_diblokir->text().trimmed()),
                             AmountOf(f.jml_saldo_akhir).toSql()};
    // Inserts the form row or, if the account has one, updates it. The update leaves
    // nominal_diblokir and jumlah out, so a later correction does not change those two figures.
    script << QStringLiteral("INSERT INTO %1.apolo_f1100_tabungan (kode_kantor, nasabah_id, no_rekening, jenis, hubungan_bank, "
                             "golongan_nasabah, lokasi_nasabah, tgl_mulai, tgl_jatuh_tempo, suku_bunga, nominal_diblokir, "
                             "alasan_blokir, jumlah) VALUES (%2) ON DUPLICATE KEY UPDATE kode_kantor=VALUES(kode_kantor), "
                             "nasabah_id=VALUES(nasabah_id), no_rekening=VALUES(no_rekening), jenis=VALUES(jenis), "
                             "hubungan_bank=VALUES(hubungan_bank), golongan_nasabah=VALUES(golongan_nasabah), "
                             "lokasi_nasabah=VALUES(lokasi_nasabah), tgl_mulai=VALUES(tgl_mulai), "
                             "tgl_jatuh_tempo=VALUES(tgl_jatuh_tempo), suku_bunga=VALUES(suku_bunga), "
                             "alasan_blokir=VALUES(alasan_blokir);")
                  .arg(DbName, values.join(QStringLiteral(", ")));
    return script;
}

// The result tells whether the script was stored; correctAccount turns it into Saved or Refused.
bool Tfr_MasterDataTabungan::saveAccount(const QStringList& script)
{
    SaveOptions options;
    options.question = SaveQuestion::Reset;
    options.errorFirst = true;
    return SaveScriptWithRetry(script, kFormName, options);
}

// ---------------------------------------------------------------- insert

void Tfr_MasterDataTabungan::bt_insertClick()
{
    auto f = std::make_unique<Tfr_EntryMasterDataTabungan>(this);
    fr_EntryMasterDataTabungan = f.get();
    f->sLabelCaption->setText(QStringLiteral("Entry Data Master Tabungan"));
    f->setWindowTitle(QString());
    f->cb_verifikasi->setEnabled(false);
    // The user cannot choose the verification here: the box is disabled and its value follows the
    // setting alone.
    f->cb_verifikasi->setCurrentText(verificationAutomatic() ? QStringLiteral("1") : QStringLiteral("0"));
    f->tgl_register->setDate(SystemDate);
    f->kode_kantor->setText(LoginKodeKantor);
    // Setting a text from code moves no focus, so the exit handler that normally follows leaving
    // the field is called by hand. The same holds for the other Exit calls here and in fillDialog.
    f->kode_kantorExit();
    // For each code field the name of the setting with its default, then the code used when the
    // setting is missing. The town code falls back to blank, so there the user has to choose one
    // himself.
    const std::pair<QLineEdit*, std::pair<const char*, const char*>> defaults[] = {
        {f->sandi_jenis_tabungan, {"TAB_APOLO_JENIS_DEFAULT", "10"}},
        {f->sandi_hub_dengan_bank, {"TAB_APOLO_HUB_DENGAN_BANK_DEFAULT", "20"}},
        {f->sandi_gol_nasabah, {"TAB_APOLO_GOL_NASABAH_DEFAULT", "875"}},
        {f->sandi_kota_kab, {"TAB_APOLO_SANDI_DATI2_DEFAULT", ""}},
        {f->sandi_alasan_diblokir, {"TAB_APOLO_ALASAN_DIBLOKIR_DEFAULT", "99"}}};
    for (const auto& [field, setting] : defaults)
        field->setText(GetParam(QString::fromLatin1(setting.first), QString::fromLatin1(setting.second)));
    f->sandi_jenis_tabunganExit();
    f->sandi_hub_dengan_bankExit();
    f->sandi_gol_nasabahExit();
    f->sandi_kota_kabExit();
    f->sandi_alasan_diblokirExit();
    f->status->setText(QStringLiteral("Rekening Baru"));
    f->setTag(0);
    ExecModal(*f);
    // Any way of leaving the dialog other than a successful save leaves the tag different from 2,
    // and nothing is logged or written.
    if (f->Tag() != 2)
        return;
    // Read after the dialog has closed, because the number is settled in it. The same text then
    // serves the log, the script and the return to the new row.
    const QString number = f->no_rekening->text().trimmed();
    WriteUserLog(kFormName, true, QStringLiteral("Tambah Tabungan nomor=") + number + QStringLiteral(" nama=") + f->nm_nasabah->text());
    saveAccount(accountScript(*f, true, 5));
    locate(number);
}

// ---------------------------------------------------------------- edit and verification

void Tfr_MasterDataTabungan::fillDialog(Tfr_EntryMasterDataTabungan& f, const zdb::SqlQuery& a, bool defaultReason)
{
    // This query is shared with bt_apoloClick, so each use binds its own account and opens it
    // again; rows from an earlier use must not be relied on.
    MyQApolo1100.bindValue(QStringLiteral(":rek"), a.text(QStringLiteral("no_rekening")));
    MyQApolo1100.openOrThrow();
    const bool hasForm = !MyQApolo1100.isEmpty();
    // Gives blank text when the account has no form row. No defaults are filled in here, so
    // missing codes can be seen as missing.
    auto form = [&](const char* column) { return hasForm ? MyQApolo1100.text(QString::fromLatin1(column)) : QString(); };
    f.sandi_jenis_tabungan->setText(form("jenis"));
    f.sandi_jenis_tabunganExit();
    f.sandi_hub_dengan_bank->setText(form("hubungan_bank"));
    f.sandi_hub_dengan_bankExit();
    f.sandi_gol_nasabah->setText(form("golongan_nasabah"));
    f.sandi_gol_nasabahExit();
    f.sandi_kota_kab->setText(form("lokasi_nasabah"));
    f.sandi_kota_kabExit();
    const QString account = a.text(QStringLiteral("no_rekening"));
    // Whether the account counts as blocked is worked out for the business date, while the amount
    // shown further down is the one stored with the account.
    const bool blocked = BlockedSavingsAt(account, SystemDate) > Amount();
    QString reason = blocked ? form("alasan_blokir") : QString();
    // A default reason is offered for a correction only; the verification passes false and sees
    // what is really stored. With an amount blocked and no reason on file, a correction starts
    // with the setting's code, or 99 if there is none. An account that is not blocked gets a blank
    // reason even if the form row still holds one.
    if (blocked && defaultReason && IsBlank(reason))
        reason = GetParam(QStringLiteral("TAB_APOLO_ALASAN_DIBLOKIR_DEFAULT"), QStringLiteral("99"));
    f.sandi_alasan_diblokir->setText(reason);
    f.sandi_alasan_diblokirExit();
    f.setTag(f.sandi_alasan_diblokir, blocked ? 1 : 0);
    f.cb_verifikasi->setCurrentText(a.text(QStringLiteral("verifikasi")));
    // The number of a stored account is never renumbered: its field is
    // closed before the product's exit could propose a new one.
    f.no_rekening->setEnabled(false);
    f.kode_integrasi->setText(a.text(QStringLiteral("kode_integrasi")));
    f.kode_integrasiExit();
    f.kode_kantor->setText(a.text(QStringLiteral("kode_kantor")));
    f.kode_kantorExit();
    f.kode_produk->setText(a.text(QStringLiteral("kode_produk")));
    f.kode_produkExit();
    // Set once more after the exits of integration code, office and product, so that the field
    // ends up with the stored number whatever they put there.
    f.no_rekening->setText(account);
    f.chk_ABP->setChecked(a.integer(QStringLiteral("abp")) == 1);
    f.no_alternatif->setText(a.text(QStringLiteral("no_alternatif")));
    f.kd_perk->setText(a.text(QStringLiteral("kode_perk_abp")));
    f.tgl_register->setDate(a.date(QStringLiteral("tgl_register")));
    // A NULL end date becomes an invalid date, which dateOrNull turns back into NULL on saving. An
    // account without an end date therefore keeps none after a correction.
    f.SetEndDate(a.isNull(QStringLiteral("tgl_jt")) ? QDate() : a.date(QStringLiteral("tgl_jt")));
    SetAmount(f.jml_saldo_akhir, a.amount(QStringLiteral("saldo_akhir")));
    f.nasabah_id->setText(a.text(QStringLiteral("nasabah_id")));
    f.nm_nasabah->setText(LookupText(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"),
                                     f.nasabah_id->text(), QStringLiteral("nama_nasabah")));
    // The account's customer's address, read for the account itself: the
    // dialog also opens on an account that no list row stands on.
    f.alamat->setText(GetSQLValue(QStringLiteral("SELECT %2 FROM %1.nasabah ns LEFT JOIN %1.nasabah_alamat na ON "
                                                 "na.nasabah_id = ns.nasabah_id WHERE ns.nasabah_id = %3")
                                      .arg(DbName, CustomerAddressExpression(QStringLiteral("ns"), QStringLiteral("na")),
                                           QuotedStr(f.nasabah_id->text()))));
    f.cb_type_join->setCurrentText(a.text(QStringLiteral("type_join")));
    f.nasabah_id2->setText(a.text(QStringLiteral("nasabah_id_join")));
    // The second name is looked up only for a joint account; otherwise the field is left as the
    // dialog created it.
    if (!IsBlank(f.nasabah_id2->text()))
        f.nm_nasabah2->setText(LookupText(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"),
                                          f.nasabah_id2->text(), QStringLiteral("nama_nasabah")));
    SetAmount(f.jml_suku_bunga, a.amount(QStringLiteral("suku_bunga")));
    SetAmount(f.jml_pph, a.amount(QStringLiteral("persen_pph")));
    f.no_seri_buku->setText(a.text(QStringLiteral("no_seri_buku")));
    f.group1.code->setText(a.text(QStringLiteral("kode_group1")));
    f.kode_group1Exit();
    f.group2.code->setText(a.text(QStringLiteral("kode_group2")));
    f.kode_group2Exit();
    f.group3.code->setText(a.text(QStringLiteral("kode_group3")));
    f.kode_group3Exit();
    SetAmount(f.jml_saldo_blokir, a.amount(QStringLiteral("saldo_blokir")));
    SetAmount(f.jml_saldo_minimal, a.amount(QStringLiteral("minimum")));
    SetAmount(f.jml_setoran_minimal, a.amount(QStringLiteral("setoran_minimum")));
    SetAmount(f.jml_adm_per_bulan, a.amount(QStringLiteral("adm_per_bln")));
    // The loan secured by this account and the pledged amount are for display: accountScript
    // writes neither, so a correction cannot change them.
    f.no_rek_pemb->setText(a.text(QStringLiteral("no_rek_jam_kredit")));
    if (!IsBlank(f.no_rek_pemb->text()))
        f.nm_rek_pemb->setText(GetSQLValue(QStringLiteral("SELECT n.nama_nasabah FROM %1.kredit k JOIN %1.nasabah n ON "
                                                          "n.nasabah_id = k.nasabah_id WHERE k.no_rekening = %2")
                                               .arg(DbName, QuotedStr(f.no_rek_pemb->text()))));
    SetAmount(f.jml_saldo_dijaminkan, a.amount(QStringLiteral("saldo_jam_kredit")));
    f.keterangan->setText(a.text(QStringLiteral("keterangan")));
    f.status->setText(Tfr_EntryMasterDataTabungan::StatusLabel(a.integer(QStringLiteral("status"))));
    // Comes last, when the reason has been filled in, and makes it compulsory only while an amount
    // is blocked.
    f.SetBlockReasonRequired(blocked);
}

void Tfr_MasterDataTabungan::bt_editClick()
{
    if (refuseEmpty())
        return;
    // Copied before the dialog opens, because the list is read again afterwards and the current
    // row may change.
    const QString account = current("no_rekening");
    if (MyQTabungan.integer(QStringLiteral("status")) == 3)
        ShowMsg(2, kClosed);
    // Where the Insert button is hidden the screen does not maintain accounts, and the dialog is
    // asked for as a preview.
    editAccount(account, !bt_insert->isVisible(), bt_edit->text());
    locate(account);
}

// True means that the dialog was opened, not that something was saved: cancelling gives true as
// well. It is false when the lock is not obtained or the account does not exist.
bool Tfr_MasterDataTabungan::editAccount(const QString& account, bool previewOnly, const QString& editCaption)
{
    return correctAccount(account, previewOnly, editCaption, {}) != Correction::NotOpened;
}

// Opens a stored account for correction, either with the dialog shown to the user or, when a
// change function is given, with the dialog filled and saved unseen. The steps run in a fixed
// order: live check, lock, fresh read, fill, change, log, save. NotOpened means that no dialog was
// made; Refused covers everything after that which ends without a stored change.
Tfr_MasterDataTabungan::Correction Tfr_MasterDataTabungan::correctAccount(const QString& account, bool previewOnly,
                                                                         const QString& editCaption, const DialogChange& change,
                                                                         QString* refusal)
{
    bool locked = previewOnly;
    // A preview skips this check and its message, as it is locked from the start.
    if (!locked && savingsui::IsLiveAccount(account)) {
        locked = true;
        ShowMsg(2, kLive);
    }
    // Taken before the account is read, so that what the dialog shows was read under the lock. The
    // object lives to the end of the method and so covers the time the dialog is open as well as
    // the save.
    savingsui::AccountLock lock(account);
    if (!lock.held())
        return Correction::NotOpened;
    const auto stored = storedAccount(account);
    if (stored->isEmpty())
        return Correction::NotOpened;
    auto f = std::make_unique<Tfr_EntryMasterDataTabungan>(this);
    fr_EntryMasterDataTabungan = f.get();
    f->sLabelCaption->setText(editCaption + QStringLiteral(" Data Master Tabungan"));
    f->setWindowTitle(QString());
    f->cb_verifikasi->setEnabled(false);
    const bool verified = stored->text(QStringLiteral("verifikasi")) == u"1";
    // Only a verified account becomes view-only, and then if it is locked or verification is done
    // by hand. Under the automatic setting a verified account without transactions stays open to
    // correction; otherwise no account could be corrected there, as all of them start out
    // verified.
    const bool readOnly = (locked || !verificationAutomatic()) && verified;
    fillDialog(*f, *stored, true);
    // Has to follow fillDialog, which puts the stored value into the box. A correction under the
    // automatic setting thus also verifies an account that was not verified yet.
    if (verificationAutomatic())
        f->cb_verifikasi->setCurrentText(QStringLiteral("1"));
    if (readOnly) {
        // For a live account the reason has been shown already, and a preview needs none.
        if (!locked)
            ShowMsg(2, kVerifiedNoEdit);
        f->lbl_view_only->setEnabled(false);
        // Called here before the buttons are disabled, so that the settings below have the last
        // word over whatever the activation sets.
        f->FormActivate();
        f->lbl_view_only->setEnabled(true);
        f->bt_save->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{f->bt_search_nasabah, f->bt_search_nasabah2, f->bt_search_kd_perk,
                                                          f->group1.pick, f->group2.pick, f->group3.pick})
            w->setEnabled(false);
        f->bt_cancel->setEnabled(true);
    }
    f->setTag(0);
    // Without a change function the user works in the dialog; with one, the function has to bring
    // the tag to 2 by itself, since nothing is shown.
    if (!change) {
        ExecModal(*f);
    } else {
        // A view-only account refuses the change with the message shown above.
        if (readOnly)
            return Correction::Refused;
        // The change function gets the freshly read account next to the dialog, so it can compare
        // values before it overwrites them. A returned text, even an empty one, is a refusal, and
        // nothing is written.
        if (const auto refused = change(*f, *stored)) {
            if (refusal)
                *refusal = *refused;
            return Correction::Refused;
        }
    }
    if (f->Tag() != 2)
        return Correction::Refused;
    WriteUserLog(kFormName, true, QStringLiteral("Koreksi Tabungan nomor=") + account + QStringLiteral(" nama=") + f->nm_nasabah->text());
    // The status goes back as it was read, since the dialog shows it only as a label.
    return saveAccount(accountScript(*f, false, stored->integer(QStringLiteral("status")))) ? Correction::Saved : Correction::Refused;
}

void Tfr_MasterDataTabungan::bt_verifikasiClick()
{
    if (refuseEmpty())
        return;
    const QString account = current("no_rekening");
    // Transactions do not stop the verification as such. They only close the dialog for saving
    // when the account is verified already, so that a verification in use cannot be withdrawn.
    const bool live = savingsui::IsLiveAccount(account);
    if (live)
        ShowMsg(2, kLive);
    savingsui::AccountLock lock(account);
    if (!lock.held())
        return;
    const auto stored = storedAccount(account);
    if (stored->isEmpty())
        return;
    // Uses the status just read under the lock and not the list's, so an account closed since the
    // list was read is turned away too.
    if (stored->integer(QStringLiteral("status")) == 3) {
        ShowMsg(2, kClosed);
        return;
    }
    auto f = std::make_unique<Tfr_EntryMasterDataTabungan>(this);
    fr_EntryMasterDataTabungan = f.get();
    f->sLabelCaption->setText(bt_verifikasi->text() + QStringLiteral(" Data Master Tabungan"));
    f->setWindowTitle(QString());
    // The stored reason for a block is shown without a default, so whoever verifies can see that
    // it is missing.
    fillDialog(*f, *stored, false);
    f->lbl_view_only->setEnabled(false);
    f->FormActivate();
    f->lbl_view_only->setEnabled(true);
    f->cb_verifikasi->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{f->bt_search_nasabah, f->bt_search_nasabah2, f->bt_search_kd_perk})
        w->setEnabled(false);
    f->bt_cancel->setEnabled(true);
    const bool verified = stored->text(QStringLiteral("verifikasi")) == u"1";
    // Saving is barred only for an account that is both live and verified. A live account not yet
    // verified can still be verified, and a verified one without transactions can be set back to
    // 0.
    if (live && verified) {
        ShowMsg(2, kVerifiedNoEdit);
        f->cb_verifikasi->setEnabled(false);
        f->bt_save->setEnabled(false);
    } else {
        f->cb_verifikasi->setEnabled(true);
        f->bt_save->setEnabled(true);
    }
    if (verified) {
        ShowMsg(2, QStringLiteral("Data sudah di Verifikasi !"));
        TabEntryVerified = true;
        if (live) {
            f->cb_verifikasi->setEnabled(false);
            f->bt_save->hide();
            ShowMsg(2, QStringLiteral("Maaf, Data sudah ada transaksi, dan tidak dapat dirubah...!"));
        } else {
            f->cb_verifikasi->setEnabled(true);
            f->bt_save->setEnabled(true);
        }
    }
    f->setTag(0);
    ExecModal(*f);
    if (f->Tag() == 2) {
        WriteUserLog(kFormName, true,
                     QStringLiteral("Verifikasi Tabungan nomor=") + account + QStringLiteral(" nama=") + f->nm_nasabah->text());
        // Writes the verification flag alone. Whatever else was altered in the dialog is dropped,
        // unlike in a correction, which writes the whole account.
        RunSQL(QStringLiteral("UPDATE %1.tabung SET VERIFIKASI=%2 WHERE NO_REKENING=%3")
                   .arg(DbName, QString::number(f->cb_verifikasi->currentText() == u"1" ? 1 : 0), QuotedStr(account)));
    }
    // Runs after a cancelled dialog too, so the list is brought up to date either way.
    locate(account);
}

// ---------------------------------------------------------------- delete and reposting

void Tfr_MasterDataTabungan::bt_deleteClick()
{
    if (refuseEmpty())
        return;
    const QString account = current("no_rekening");
    if (savingsui::IsLiveAccount(account)) {
        ShowMsg(2, QStringLiteral("Maaf, Data sudah ada transaksi, dan tidak dapat dihapus...!"));
        return;
    }
    // Asked only where verification is done by hand. Under the automatic setting new accounts are
    // verified from the start, and this check would make it impossible to delete an account
    // entered by mistake.
    if (!verificationAutomatic() && current("verifikasi") == u"1") {
        ShowMsg(2, QStringLiteral("Data sudah di Verifikasi, tidak dapat di Hapus !"));
        return;
    }
    if (MyQTabungan.integer(QStringLiteral("status")) == 3) {
        ShowMsg(2, kClosed);
        return;
    }
    savingsui::AccountLock lock(account);
    if (!lock.held())
        return;
    // Counts movements of any kind directly in the transaction table, in addition to the live
    // check above. The answer comes back as text, and anything other than "0" keeps the account.
    const QString rows = QStringLiteral("SELECT COUNT(*) FROM %1.tabtrans WHERE no_rekening = %2").arg(DbName, QuotedStr(account));
    if (GetSQLValue(rows) != u"0") {
        ShowMsg(2, QStringLiteral("Data sudah dipakai oleh system (`%1`.`tabtrans`), tidak dapat dihapus...!").arg(DbName));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?")))
        return;
    // Logged before the deletion, while the list row still supplies the customer's name.
    WriteUserLog(kFormName, true, QStringLiteral("Hapus Tabungan nomor=") + account + QStringLiteral(" nama=") + current("nama_nasabah"));
    // Still only while no movement exists: a deposit booked since the check
    // keeps the account.
    RunSQL(QStringLiteral("DELETE FROM %1.tabung WHERE no_rekening = %2 AND NOT EXISTS (SELECT 1 FROM %1.tabtrans t "
                          "WHERE t.no_rekening = %2)")
               .arg(DbName, QuotedStr(account)));
    // A plain search and not locate, since there is normally no account left to return to.
    bt_searchClick();
}

void Tfr_MasterDataTabungan::bt_repostingClick()
{
    if (refuseEmpty())
        return;
    if (MyQTabungan.integer(QStringLiteral("status")) == 3) {
        ShowMsg(2, kClosed);
        return;
    }
    // With no row selected the current one is taken, so the question and the loop below always
    // have an account to work on.
    DBGrid1->selectCurrentRowIfNone();
    if (!ShowMsg(3, QStringLiteral("Reposting Saldo Rekening yang terpilih ?")))
        return;
    const QString here = current("no_rekening");
    const QList<int> rows = DBGrid1->selectedRows();
    // The numbers are collected first, so that the recalculation goes by account and does not
    // depend on rows or selection staying as they are.
    QStringList accounts;
    const int column = MyQTabungan.fieldIndex(QStringLiteral("no_rekening"));
    for (int r : rows)
        accounts << MyQTabungan.value(r, column).toString();
    // One step for each account: with five selected rows the gauge runs from 0 to 5, moving just
    // before each recalculation.
    sGauge1->setMaximum(int(accounts.size()));
    sGauge1->setValue(0);
    sGauge1->show();
    for (const QString& a : accounts) {
        sGauge1->setValue(sGauge1->value() + 1);
        RecalcSavingsBalance(a);
    }
    // Reads the list again to show the recalculated balances and goes back to the account that was
    // current before the run.
    locate(here);
    ShowMsg(1, QStringLiteral("Proses Reposting Saldo %1 rekening, telah selesai...").arg(accounts.size()));
    DBGrid1->clearSelection();
    sGauge1->hide();
}

// ---------------------------------------------------------------- regulator forms

void Tfr_MasterDataTabungan::bt_apoloClick()
{
    if (refuseEmpty())
        return;
    const QString account = current("no_rekening");
    const auto stored = storedAccount(account);
    if (stored->isEmpty())
        return;
    // The amount blocked on this account at the business date (its own
    // block rows), on either form.
    const Amount blocked = BlockedSavingsAt(account, SystemDate);
    // These values are finished SQL text, quoted or converted already, and are shared by both
    // forms below. They come from the stored account, so the dialogs ask only for the codes and
    // the blocked amount.
    const QString sandiCabang = QuotedStr(GetOfficeSandi(stored->text(QStringLiteral("kode_kantor"))));
    const QString nasabah = QuotedStr(stored->text(QStringLiteral("nasabah_id")));
    const QString rek = QuotedStr(account);
    const QString mulai = SqlDate(stored->date(QStringLiteral("tgl_register")));
    const QString jatuhTempo = dateOrNull(stored->isNull(QStringLiteral("tgl_jt")) ? QDate() : stored->date(QStringLiteral("tgl_jt")));
    const QString rate = stored->amount(QStringLiteral("suku_bunga")).toSql();
    const QString balance = stored->amount(QStringLiteral("saldo_akhir")).toSql();
    auto code = [](const savingsui::CodeField& f) { return QuotedStr(f.code->text().trimmed()); };

    // The abp flag chooses the form: 1 leads to form 1300 for savings at another bank, anything
    // else to form 1100 for customers' savings. Each has its own dialog and table.
    if (stored->integer(QStringLiteral("abp")) != 1) {
        auto f = std::make_unique<Tfr_EntryFormApolo1100>(this);
        SetAmount(f->jml_nominal_blokir, blocked);
        MyQApolo1100.bindValue(QStringLiteral(":rek"), account);
        MyQApolo1100.openOrThrow();
        const bool hasRow = !MyQApolo1100.isEmpty();
        // An existing form row wins over the settings, even where its code is blank; the defaults
        // apply only to an account without a row. With no row and no setting, jenis starts as 10.
        auto value = [&](const char* column, const char* setting, const char* fallback) {
            return hasRow ? MyQApolo1100.text(QString::fromLatin1(column))
                          : GetParam(QString::fromLatin1(setting), QString::fromLatin1(fallback));
        };
        f->sandi_jenis_tabungan->setText(value("jenis", "TAB_APOLO_JENIS_DEFAULT", "10"));
        f->sandi_hub_dengan_bank->setText(value("hubungan_bank", "TAB_APOLO_HUB_DENGAN_BANK_DEFAULT", "20"));
        f->sandi_gol_nasabah->setText(value("golongan_nasabah", "TAB_APOLO_GOL_NASABAH_DEFAULT", "875"));
        f->sandi_kota_kab->setText(value("lokasi_nasabah", "TAB_APOLO_SANDI_DATI2_DEFAULT", ""));
        f->sandi_alasan_diblokir->setText(value("alasan_blokir", "TAB_APOLO_ALASAN_DIBLOKIR_DEFAULT", "99"));
        // Called once all the codes are filled in, as setting them from code triggers no check.
        f->checkCodes();
        f->setTag(0);
        ExecModal(*f);
        if (f->Tag() != 2)
            return;
        // Fifteen values in the order of the columns below. The balance appears twice, as nominal
        // and as jumlah, because the unamortised cost between them is written as 0: a balance of
        // 1000000 gives 1000000 in both.
        const QStringList values{sandiCabang, nasabah, rek, code(f->jenisTabungan), code(f->hubDenganBank),
                                 code(f->golNasabah), code(f->kotaKab), mulai, jatuhTempo, rate, balance,
                                 AmountOf(f->jml_nominal_blokir).toSql(), code(f->alasanDiblokir), QStringLiteral("0"),
                                 balance};
        // For an account that has its row, the update renews the codes, dates and rate but not the
        // amounts, so nominal, nominal_diblokir and jumlah stay as they were first stored.
        RunSQL(QStringLiteral("INSERT INTO %1.apolo_f1100_tabungan (kode_kantor, nasabah_id, no_rekening, jenis, "
                              "hubungan_bank, golongan_nasabah, lokasi_nasabah, tgl_mulai, tgl_jatuh_tempo, suku_bunga, "
                              "nominal, nominal_diblokir, alasan_blokir, biaya_transaksi_belum_amortisasi, jumlah) "
                              "VALUES (%2) ON DUPLICATE KEY UPDATE kode_kantor=VALUES(kode_kantor), "
                              "nasabah_id=VALUES(nasabah_id), jenis=VALUES(jenis), hubungan_bank=VALUES(hubungan_bank), "
                              "golongan_nasabah=VALUES(golongan_nasabah), lokasi_nasabah=VALUES(lokasi_nasabah), "
                              "tgl_mulai=VALUES(tgl_mulai), tgl_jatuh_tempo=VALUES(tgl_jatuh_tempo), "
                              "suku_bunga=VALUES(suku_bunga), alasan_blokir=VALUES(alasan_blokir)")
                   .arg(DbName, values.join(QStringLiteral(", "))));
        return;
    }
    auto f = std::make_unique<Tfr_EntryFormApolo1300>(this);
    zdb::SqlQuery row(MainConnection(), StatementPrefix()
                                            + QStringLiteral("SELECT * FROM %1.apolo_f1300_simpanan_bank_lain WHERE no_rekening = :rek")
                                                  .arg(DbName));
    row.bindValue(QStringLiteral(":rek"), account);
    row.openOrThrow();
    // Unlike form 1100 there are no settings to fall back on: without a stored row the codes start
    // blank.
    auto value = [&](const char* column) { return row.isEmpty() ? QString() : row.text(QString::fromLatin1(column)); };
    f->sandi_jenis_bank->setText(value("jenis_bank"));
    f->sandi_bank->setText(value("sandi_bank"));
    f->sandi_lokasi_bank->setText(value("lokasi_bank"));
    // For display only. Whatever is chosen here, the statement below writes '02'.
    f->sandi_simpanan_bank_lain->setText(value("jenis"));
    f->sandi_hub_dengan_bank->setText(value("hubungan_bank"));
    f->sandi_alasan_diblokir->setText(value("alasan_diblokir"));
    f->checkCodes();
    SetAmount(f->jml_nominal_blokir, blocked);
    f->setTag(0);
    ExecModal(*f);
    if (f->Tag() != 2)
        return;
    // Savings of another bank are always reported as "02" (savings).
    const QStringList values{sandiCabang, nasabah, rek, code(f->jenisBank), code(f->sandiBank), code(f->lokasiBank),
                             QStringLiteral("'02'"), code(f->hubDenganBank), mulai, jatuhTempo, rate, balance,
                             AmountOf(f->jml_nominal_blokir).toSql(), code(f->alasanDiblokir), QStringLiteral("0"), balance};
    // Sixteen columns matched by position with the values above. The '02' stands in the update
    // part as a literal too, so a row stored earlier with another jenis is brought to it by the
    // next save.
    RunSQL(QStringLiteral("INSERT INTO %1.apolo_f1300_simpanan_bank_lain (sandi_kantor, nasabah_id, no_rekening, jenis_bank, "
                          "sandi_bank, lokasi_bank, jenis, hubungan_bank, jangka_waktu_mulai, jangka_waktu_jatuh_tempo, "
                          "suku_bunga, nominal, nominal_diblokir, alasan_diblokir, biaya_transaksi_belum_diamortisasi, jumlah) "
                          "VALUES (%2) ON DUPLICATE KEY UPDATE sandi_kantor=VALUES(sandi_kantor), "
                          "nasabah_id=VALUES(nasabah_id), jenis_bank=VALUES(jenis_bank), sandi_bank=VALUES(sandi_bank), "
                          "lokasi_bank=VALUES(lokasi_bank), jenis='02', hubungan_bank=VALUES(hubungan_bank), "
                          "jangka_waktu_mulai=VALUES(jangka_waktu_mulai), "
                          "jangka_waktu_jatuh_tempo=VALUES(jangka_waktu_jatuh_tempo), alasan_diblokir=VALUES(alasan_diblokir)")
               .arg(DbName, values.join(QStringLiteral(", "))));
}
