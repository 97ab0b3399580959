/*
 * Lists the blacklisted customers and changes the flag and reason on the customer's row. The list
 * is read from a view, while the updates go to the table nasabah through runShown. Search text and
 * sort_ become the WHERE and ORDER macros of MyQBlackList, and both searching and a click on a
 * column title open it again. Adding runs through two modal dialogs, removing through a question
 * and an authorisation; each step must end with its agreed answer before the row is touched.
 */
#include "customer/TransaksiBlackList.h"

#include "core/AddMemo.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarNasabah.h"
#include "core/pickers/GridSettings.h"
#include "platform/grid/GridSql.h"
#include "security/Otorisasi.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A statement with bound values on the main connection; the server's
// message shown when it fails.
bool runShown(const QString& sql, const QHash<QString, QVariant>& values)
{
    // Values are bound by name, so their order in the hash does not matter and quotes in a typed
    // reason cannot break the statement. True means that the statement ran, not that a row was
    // changed.
    zdb::SqlQuery q(MainConnection(), StatementPrefix() + sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bindValue(it.key(), it.value());
    if (q.exec())
        return true;
    LogFailedStatement(q.finalSql(), q.errorText());
    ShowMsg(2, q.errorText());
    return false;
}

}  // namespace

Tfr_TransaksiBlackList::Tfr_TransaksiBlackList(QWidget* parent) : Tfr_template(parent), MyQBlackList(MainConnection())
{
    setObjectName(QStringLiteral("fr_TransaksiBlackList"));
    setWindowTitle(QStringLiteral("Nasabah Black List"));
    setSizeGripEnabled(true);
    MyQBlackList.setObjectName(QStringLiteral("MyQBlackList"));
    // The fixed part is set once; &WHERE and &ORDER are filled in before each opening.
    MyQBlackList.setSql(StatementPrefix()
                        + QStringLiteral("SELECT `nasabah_id`, `nama_nasabah`, `alamat`, `flag_blacklist`, `ket_blacklist` "
                                         "FROM %1.vzent_nasabah_blacklist &WHERE &ORDER")
                              .arg(DbName));
    e_cari = new QLineEdit(this);
    e_cari->setObjectName(QStringLiteral("e_cari"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Search"));
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search"), this));
    search->addWidget(e_cari, 1);
    search->addWidget(bt_search);
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQBlackList);
    DBGrid1->setColumns({{QStringLiteral("nasabah_id"), QStringLiteral("Nasabah ID")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("ket_blacklist"), QStringLiteral("Keterangan Black List")}});
    // A key typed in the list starts a new search text.
    DBGrid1->setSearchBox(e_cari, zgrid::DataGrid::Typing::Replace);
    // The grid reports a title click and DBGrid1TitleClick has the server sort, through ORDER.
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::Manual);
    ApplySessionLook(DBGrid1);
    DBGrid1->setColumnWidth(0, 110);
    DBGrid1->setColumnWidth(1, 240);
    DBGrid1->setColumnWidth(2, 280);
    // The reason is the column read most: it takes the rest of the width.
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    bt_insert = ScreenButton(this, "bt_insert", QStringLiteral("&Insert"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("&Delete"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_insert, bt_delete, bt_close}));
    resize(900, 520);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_TransaksiBlackList::bt_searchClick);
    connect(e_cari, &QLineEdit::returnPressed, this, &Tfr_TransaksiBlackList::bt_searchClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_TransaksiBlackList::bt_insertClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_TransaksiBlackList::bt_deleteClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, &Tfr_TransaksiBlackList::DBGrid1TitleClick);
    // Needs the grid's columns, as the first sort is taken from column 0.
    FormCreate();
    fr_TransaksiBlackList = this;
}

Tfr_TransaksiBlackList::~Tfr_TransaksiBlackList()
{
    // Leaves the pointer alone if a newer screen has taken it over.
    if (fr_TransaksiBlackList == this)
        fr_TransaksiBlackList = nullptr;
}

void Tfr_TransaksiBlackList::FormCreate()
{
    Tfr_template::FormCreate();
    if (!DBGrid1)
        return;  // the base constructor's run, before the controls exist
    // Column 0 is nasabah_id, so the first sort is "nasabah_id DESC". The grid gets the same text
    // and column, to agree with the order the query will use.
    sort_ = DBGrid1->fieldAt(0) + QStringLiteral(" DESC");
    DBGrid1->setOrderText(sort_);
    DBGrid1->setSortColumn(0);
}

// Fills the list on showing and reads it afresh at each later activation, which may move the
// current row.
void Tfr_TransaksiBlackList::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

// An empty search text gives the pattern '%%', which matches any id or name that is not NULL. The
// text is not trimmed, so blanks in it count. The pattern is quoted into the text, and the single
// arg call puts it in both places marked %1.
void Tfr_TransaksiBlackList::bt_searchClick()
{
    // The typed text is searched for as written: "%" and "_" in it are no
    // wildcards.
    const QString pattern = QuotedStr(u'%' + zgrid::likeLiteral(e_cari->text()) + u'%');
    MyQBlackList.setMacro(QStringLiteral("WHERE"),
                          QStringLiteral("where (nasabah_id like %1 or nama_nasabah like %1)").arg(pattern));
    MyQBlackList.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(sort_));
    if (!MyQBlackList.open()) {
        ShowMsg(2, MyQBlackList.errorText());
        return;
    }
    if (MyQBlackList.isEmpty())
        ShowMsgTitled(1, QStringLiteral("Konfirmasi"), QStringLiteral("Data yang dimaksud tidak ditemukan"));
}

void Tfr_TransaksiBlackList::DBGrid1TitleClick(int column, const QString& order)
{
    Q_UNUSED(column);
    // Kept even if the list is not open, so that the next search uses the new order. A list
    // already open is read again at once.
    sort_ = order;
    const bool open = MyQBlackList.isActive();
    MyQBlackList.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(sort_));
    if (open && !MyQBlackList.open())
        ShowMsg(2, MyQBlackList.errorText());
}

void Tfr_TransaksiBlackList::bt_insertClick()
{
    // The id is copied out because the picker is destroyed at the end of the inner block, before
    // the reason is asked for.
    QString id;
    {
        Tfr_DaftarNasabah picker(this);
        // Reset to 0 so that a 2 found afterwards can come only from this run of the dialog.
        picker.setTag(0);
        ExecModal(picker);
        if (picker.Tag() != 2)
            return;
        id = picker.MyQNasabah.text(QStringLiteral("nasabah_id"));
    }
    Tfr_AddMemo memo(this);
    memo.setWindowTitle(QStringLiteral("Keterangan Black List"));
    memo.Memo1->clear();
    memo.setTag(0);
    ExecModal(memo);
    if (memo.Tag() != 2)
        return;
    // The table spells its columns flag_backlist and ket_backlist, while the view offers
    // flag_blacklist and ket_blacklist; the two spellings are not interchangeable. For a customer
    // already listed, the new reason replaces the old one.
    runShown(QStringLiteral("UPDATE %1.nasabah SET `flag_backlist`=1, `ket_backlist`=:ket WHERE `nasabah_id`=:id").arg(DbName),
             {{QStringLiteral("ket"), memo.Memo1->toPlainText()}, {QStringLiteral("id"), id}});
}

void Tfr_TransaksiBlackList::bt_deleteClick()
{
    if (!MyQBlackList.isActive() || MyQBlackList.isEmpty()) {
        ShowMsg(1, QStringLiteral("Tidak terdapat data untuk dihapus"));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Yakin data ingin dihapus?")))
        return;
    // Read before the authorisation dialog opens. If the screen is activated again when that
    // dialog closes, FormActivate repeats the search and the current row may be another customer;
    // the update must hit the one that was approved.
    const QString id = MyQBlackList.text(QStringLiteral("nasabah_id"));
    const QString name = MyQBlackList.text(QStringLiteral("nama_nasabah"));
    {
        Tfr_Otorisasi request(this);
        // The details of the request travel in variables outside this class, so they must be
        // filled before ExecModal shows the dialog. Values left from an earlier request would
        // otherwise stay in them.
        OtorisasiNominal = Amount();
        OtorisasiTob = QStringLiteral("T");
        OtorisasiModul = QStringLiteral("HAPUS_NEGATIF_LIST");
        // Whoever asks to take a customer off the list does not approve it.
        OtorisasiExcludeSelf = QStringLiteral("Y");
        OtorisasiSubject = QStringLiteral("Penghapusan Daftar Black List a/n:") + name;
        // One "name=value" pair per line, parted by CR LF, telling the authoriser which customer
        // is concerned and who asks.
        OtorisasiPesan = QStringLiteral("Transaksi=Penghapusan Daftar Black List\r\nNasabah ID=") + id
            + QStringLiteral("\r\nNama Nasabah=") + name + QStringLiteral("\r\nRequest By=") + LoginUser.toUpper();
        request.setTag(0);
        ExecModal(request);
        if (request.Tag() != 2)
            return;
    }
    // Tag 2 alone is not enough: without the authoriser's user id the row stays as it is.
    if (IsBlank(OtorisasiUserId)) {
        ShowMsg(2, QStringLiteral("User ID otorisator kosong harap hubungi IT Support...!"));
        return;
    }
    // Clears the reason together with the flag, so the row does not keep it. The list is read
    // again only after success; on failure runShown has already shown the message.
    if (runShown(QStringLiteral("UPDATE %1.nasabah SET `flag_backlist`=0, `ket_backlist`='' WHERE `nasabah_id`=:id").arg(DbName),
                 {{QStringLiteral("id"), id}}))
        bt_searchClick();
}
