/*
 * Shows one day of user_log in a grid and narrows it by user, menu key and text. The constructor
 * builds the controls first, then FormCreate sets the fixed parts of the query and fills the
 * filter lists. After that the search controls lead to bt_searchClick, which builds the WHERE
 * macro anew from the current filters and reopens MyQLogUser for the grid. The flag loaded_ joins
 * the two phases: as long as FormCreate has not run to its end, a search does nothing.
 */
#include "security/HistoryLogUser.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

Tfr_HistoryLogUser::Tfr_HistoryLogUser(QWidget* parent) : Tfr_template(parent), MyQLogUser(MainConnection())
{
    setObjectName(QStringLiteral("fr_HistoryLogUser"));
    setWindowTitle(QStringLiteral("History Log User"));
    MyQLogUser.setObjectName(QStringLiteral("MyQLogUser"));
    // FormCreate fills the controls that buildLayout creates, so this order must stay.
    buildLayout();
    FormCreate();
    fr_HistoryLogUser = this;
}

Tfr_HistoryLogUser::~Tfr_HistoryLogUser()
{
    // The global is cleared only while it still points at this window; closing an older window
    // must not drop the pointer to a newer one.
    if (fr_HistoryLogUser == this)
        fr_HistoryLogUser = nullptr;
}

void Tfr_HistoryLogUser::buildLayout()
{
    filter_tgl = new QDateEdit(this);
    filter_tgl->setObjectName(QStringLiteral("filter_tgl"));
    filter_tgl->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    filter_tgl->setCalendarPopup(true);
    cb_user = new QComboBox(this);
    cb_user->setObjectName(QStringLiteral("cb_user"));
    chk_user_non_aktif = new QCheckBox(QStringLiteral("Tampilkan User Non Aktif"), this);
    chk_user_non_aktif->setObjectName(QStringLiteral("chk_user_non_aktif"));
    cb_menu = new QComboBox(this);
    cb_menu->setObjectName(QStringLiteral("cb_menu"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Search"));

    auto* users = new QHBoxLayout;
    users->addWidget(cb_user, 1);
    users->addWidget(chk_user_non_aktif);
    auto* text = new QHBoxLayout;
    text->addWidget(Edit1, 1);
    text->addWidget(bt_search);
    auto* filter = new QFormLayout;
    filter->addRow(QStringLiteral("Tanggal"), filter_tgl);
    filter->addRow(QStringLiteral("User"), users);
    filter->addRow(QStringLiteral("Menu"), cb_menu);
    filter->addRow(QStringLiteral("Search"), text);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQLogUser);
    // The names on the left are the result columns of the SELECT in FormCreate, so a column
    // renamed there has to be renamed here too.
    DBGrid1->setColumns({{QStringLiteral("user"), QStringLiteral("User")},
                         {QStringLiteral("kd_menu"), QStringLiteral("Menu")},
                         {QStringLiteral("waktu"), QStringLiteral("Waktu")},
                         {QStringLiteral("ket"), QStringLiteral("Keterangan")}});
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Replace);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    ApplySessionLook(DBGrid1);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_refresh, bt_close}));
    resize(820, 560);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_HistoryLogUser::bt_searchClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_HistoryLogUser::bt_searchClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_HistoryLogUser::reject);
    connect(filter_tgl, &QDateEdit::dateChanged, this, &Tfr_HistoryLogUser::bt_searchClick);
    // activated fires only when the user picks an item, unlike currentIndexChanged, so clearing
    // and refilling the lists from code starts no search.
    connect(cb_menu, &QComboBox::activated, this, &Tfr_HistoryLogUser::bt_searchClick);
    connect(cb_user, &QComboBox::activated, this, &Tfr_HistoryLogUser::cb_userChange);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_HistoryLogUser::Edit1Change);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
}

void Tfr_HistoryLogUser::FormCreate()
{
    Tfr_template::FormCreate();
    if (!DBGrid1)
        return;  // the base constructor's call, before the controls exist
    // Leaving here keeps loaded_ false, so the window opens with empty lists and neither
    // FormActivate nor the filters send a query.
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    // ORDER and LIMIT are set once here, while WHERE is replaced by each search. Only the first
    // 500 characters of ket are fetched for display.
    MyQLogUser.setSql(QStringLiteral("SELECT `user`, kd_menu, waktu, LEFT(ket, 500) AS ket FROM %1.user_log &WHERE &ORDER &LIMIT")
                          .arg(DbName));
    MyQLogUser.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY `user`, waktu"));
    MyQLogUser.setMacro(QStringLiteral("LIMIT"), MaxLimitClause(0));
    DBGrid1->setSortColumn(2);
    {
        // dateChanged also fires for a date set from code; blocking it keeps bt_searchClick from
        // being called while the form is still being filled.
        const QSignalBlocker quiet(filter_tgl);
        filter_tgl->setDate(SystemDate);
    }
    // Active users only: the box "Tampilkan User Non Aktif" is still unticked here.
    cb_user->clear();
    // The blank first item stands for "no filter": the searches test currentText() for empty and
    // then leave out the user condition.
    cb_user->addItem(QString());
    zdb::SqlQuery users(MainConnection());
    users.setSql(QStringLiteral("SELECT LOWER(`user`) FROM %1.`user` WHERE flg_block = 'N' AND tgl_expired >= %2 ORDER BY `user`")
                     .arg(DbName, SqlDate(SystemDate)));
    // A failed user list is reported but does not stop the form; the blank item remains and the
    // log can still be searched for all users.
    if (users.open())
        for (int r = 0; r < users.rowCount(); ++r)
            cb_user->addItem(users.value(r, 0).toString());
    else
        ShowMsg(2, users.errorText());
    fillMenuKeys();
    // Set last, because from here on bt_searchClick may read each filter.
    loaded_ = true;
}

void Tfr_HistoryLogUser::FormActivate()
{
    // Runs the search again at each activation, so the grid picks up entries logged since the
    // window was last in front.
    Tfr_template::FormActivate();
    if (loaded_)
        bt_searchClick();
}

// The menu keys logged on the day (by the chosen user, when one is chosen).
void Tfr_HistoryLogUser::fillMenuKeys()
{
    // Refilling drops the earlier menu choice: the blank item becomes the current one, which means
    // all menu keys.
    cb_menu->clear();
    cb_menu->addItem(QString());
    const QDate day = filter_tgl->date();
    // The range is half open: for 5 March it runs from 5 March up to but not including 6 March, so
    // an entry at 23:59:59 on the 5th is still in.
    QString sql = QStringLiteral("SELECT DISTINCT kd_menu FROM %1.user_log WHERE waktu >= %2 AND waktu < %3")
                      .arg(DbName, SqlDate(day), SqlDate(day.addDays(1)));
    if (!cb_user->currentText().isEmpty())
        sql += QStringLiteral(" AND `user` = ") + QuotedStr(cb_user->currentText());
    zdb::SqlQuery keys(MainConnection());
    keys.setSql(sql + QStringLiteral(" ORDER BY kd_menu"));
    // On failure the list keeps just its blank item, so a search afterwards is simply not limited
    // by menu key.
    if (!keys.open()) {
        ShowMsg(2, keys.errorText());
        return;
    }
    for (int r = 0; r < keys.rowCount(); ++r)
        cb_menu->addItem(keys.value(r, 0).toString());
}

void Tfr_HistoryLogUser::bt_searchClick()
{
    if (!loaded_)
        return;
    const QDate day = filter_tgl->date();
    // A range on waktu rather than DATE(waktu): the same day, and the index can serve it.
    QString where = QStringLiteral("WHERE waktu >= %1 AND waktu < %2").arg(SqlDate(day), SqlDate(day.addDays(1)));
    // The condition is on the column ket, since WHERE does not see the SELECT alias. A match can
    // therefore lie beyond the 500 characters that the grid shows.
    if (!Edit1->text().trimmed().isEmpty())
        where += QStringLiteral(" AND ") + LikeText(QStringLiteral("ket"), Edit1->text().trimmed(), zgrid::LikeMatch::Contains);
    if (!cb_menu->currentText().isEmpty())
        where += QStringLiteral(" AND kd_menu = ") + QuotedStr(cb_menu->currentText());
    if (!cb_user->currentText().isEmpty())
        where += QStringLiteral(" AND `user` = ") + QuotedStr(cb_user->currentText());
    // The whole clause is replaced, so conditions of an earlier search never linger. The day range
    // is in it in any case, which keeps the query from reading the entire log.
    MyQLogUser.setMacro(QStringLiteral("WHERE"), where);
    if (!MyQLogUser.open())
        ShowMsg(2, MyQLogUser.errorText());
}

void Tfr_HistoryLogUser::Edit1Change()
{
    // One to three characters would list nearly the whole day at every key.
    const QString text = Edit1->text().trimmed();
    // "abc" leaves the grid as it is, "abcd" searches, and clearing the box lists the day without
    // the text filter. The Search button has no such minimum.
    if (text.isEmpty() || text.size() >= 4)
        bt_searchClick();
}

void Tfr_HistoryLogUser::cb_userChange()
{
    // The menu list has to be rebuilt before the search, because the search reads cb_menu; in the
    // other order it would still filter by the previous user's menu key.
    fillMenuKeys();
    bt_searchClick();
}
