/*
 * Runs a list-and-entry screen over the hari_libur table: one query feeds the grid, and a panel
 * below it adds or changes a row. Search text and sort order reach the query as macros, after
 * which it is opened again. Inserting or editing locks the list and shows the panel until the save
 * succeeds or the entry is cancelled; HariLiburMode tells which of the two is running. The form's
 * tag is 1 while the entry holds unsaved changes. Writes go as scripts through
 * SaveScriptWithRetry, and the list is reread after a success.
 */
#include "app/MasterHariLibur.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

Tfr_MasterHariLibur::Tfr_MasterHariLibur(QWidget* parent) : Tfr_template(parent), MyQHariLibur(MainConnection())
{
    setObjectName(QStringLiteral("fr_MasterHariLibur"));
    setWindowTitle(QStringLiteral("Master Hari Libur"));
    MyQHariLibur.setObjectName(QStringLiteral("MyQHariLibur"));
    buildLayout();
    // Has to follow buildLayout: it reads the grid's first column and, through the search, the
    // text of e_cari.
    FormCreate();
    fr_MasterHariLibur = this;
}

Tfr_MasterHariLibur::~Tfr_MasterHariLibur()
{
    // A newer form takes the global over in its constructor, so the destruction of an older one
    // must not clear it.
    if (fr_MasterHariLibur == this)
        fr_MasterHariLibur = nullptr;
}

void Tfr_MasterHariLibur::buildLayout()
{
    e_cari = new QLineEdit(this);
    e_cari->setObjectName(QStringLiteral("e_cari"));
    bt_cari = ScreenButton(this, "bt_cari", QStringLiteral("Search"));
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Search"), this));
    search->addWidget(e_cari, 1);
    search->addWidget(bt_cari);

    dbgrd1 = new zgrid::DataGrid(this);
    dbgrd1->setObjectName(QStringLiteral("dbgrd1"));
    dbgrd1->setQuery(&MyQHariLibur);
    dbgrd1->setColumns({{QStringLiteral("tgl"), QStringLiteral("Tanggal")},
                        {QStringLiteral("keterangan"), QStringLiteral("Keterangan")}});
    dbgrd1->setSearchBox(e_cari, zgrid::DataGrid::Typing::Replace);
    dbgrd1->setSortMode(zgrid::DataGrid::SortMode::Manual);
    ApplySessionLook(dbgrd1);
    dbgrd1->setColumnWidth(0, 110);
    dbgrd1->horizontalHeader()->setStretchLastSection(true);

    pnl1 = new QWidget(this);
    pnl1->setObjectName(QStringLiteral("pnl1"));
    tgl_libur = new QDateEdit(pnl1);
    tgl_libur->setObjectName(QStringLiteral("tgl_libur"));
    tgl_libur->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_libur->setCalendarPopup(true);
    keterangan = new QLineEdit(pnl1);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setMaxLength(50);
    ForceLetterCase(keterangan, LetterCase::Upper);
    bt_save = ScreenButton(pnl1, "bt_save", QStringLiteral("&Simpan"));
    bt_close = ScreenButton(pnl1, "bt_close", QStringLiteral("&Batal"));
    auto* entry = new QFormLayout(pnl1);
    entry->addRow(QStringLiteral("Tanggal"), tgl_libur);
    entry->addRow(QStringLiteral("Keterangan"), keterangan);
    entry->addRow(ButtonRow({bt_save, bt_close}));
    pnl1->hide();

    bt_insert = ScreenButton(this, "bt_insert", QStringLiteral("Insert"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Delete"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));
    QHBoxLayout* buttons = ButtonRow({bt_insert, bt_edit, bt_delete, bt_keluar});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(dbgrd1, 1);
    layout->addWidget(pnl1);
    layout->addLayout(buttons);
    setFixedSize(480, 420);

    connect(bt_cari, &QPushButton::clicked, this, &Tfr_MasterHariLibur::bt_cariClick);
    connect(dbgrd1, &zgrid::DataGrid::titleClicked, this, &Tfr_MasterHariLibur::dbgrd1TitleClick);
    // A double click stands for the Edit button and does nothing while that button is hidden.
    connect(dbgrd1, &zgrid::DataGrid::rowDoubleClicked, this, [this] {
        if (bt_edit->isVisible())
            bt_editClick();
    });
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_MasterHariLibur::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_MasterHariLibur::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_MasterHariLibur::bt_deleteClick);
    connect(bt_keluar, &QPushButton::clicked, this, &Tfr_MasterHariLibur::reject);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_MasterHariLibur::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_MasterHariLibur::bt_closeClick);
    // textEdited reports typing alone, not setText, but dateChanged also fires when the program
    // sets the date. That is why the entry methods reset the tag after they have filled the
    // fields.
    connect(keterangan, &QLineEdit::textEdited, this, &Tfr_MasterHariLibur::keteranganChange);
    connect(tgl_libur, &QDateEdit::dateChanged, this, &Tfr_MasterHariLibur::keteranganChange);
}

void Tfr_MasterHariLibur::FormCreate()
{
    Tfr_template::FormCreate();
    if (!dbgrd1)
        return;  // the base constructor's call, before the controls exist
    // &WHERE and &ORDER are filled by setMacro. Both must be set before the first open, which is
    // left to bt_cariClick below.
    MyQHariLibur.setSql(QStringLiteral("select id, tgl, keterangan from %1.hari_libur &WHERE &ORDER").arg(DbAcc));
    // Newest holiday first.
    HariLiburOrder = dbgrd1->fieldAt(0) + QStringLiteral(" DESC");
    dbgrd1->setOrderText(HariLiburOrder);
    dbgrd1->setSortColumn(0);
    MyQHariLibur.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + HariLiburOrder);
    bt_cariClick();
    setTag(0);
}

bool Tfr_MasterHariLibur::openList()
{
    if (MyQHariLibur.open())
        return true;
    ShowMsg(2, MyQHariLibur.errorText());
    return false;
}

void Tfr_MasterHariLibur::bt_cariClick()
{
    // The text as typed: a blank one lists every holiday.
    MyQHariLibur.setMacro(QStringLiteral("WHERE"),
                          QStringLiteral(" where ") + LikeText(QStringLiteral("keterangan"), e_cari->text(), zgrid::LikeMatch::Contains));
    openList();
}

// The WHERE macro stays as the last search left it, so the new order applies to the same filtered
// rows.
void Tfr_MasterHariLibur::dbgrd1TitleClick(int, const QString& order)
{
    HariLiburOrder = order;
    MyQHariLibur.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(HariLiburOrder));
    openList();
}

// Disabling the grid during an entry also keeps its current row in place: bt_saveClick takes the
// id to update from that row.
void Tfr_MasterHariLibur::setEntering(bool entering)
{
    for (QWidget* w : std::initializer_list<QWidget*>{dbgrd1, bt_insert, bt_edit, bt_cari, bt_delete, bt_keluar})
        w->setEnabled(!entering);
    pnl1->setVisible(entering);
}

void Tfr_MasterHariLibur::bt_insertClick()
{
    setEntering(true);
    tgl_libur->setDate(SystemDate);
    keterangan->clear();
    HariLiburMode = QStringLiteral("1");
    // Must stay behind setDate: the panel is already visible then, so a changed date has raised
    // the tag to 1 through keteranganChange, and a cancel would ask about an entry nobody typed.
    setTag(0);
    keterangan->setFocus();
}

void Tfr_MasterHariLibur::bt_editClick()
{
    // The query may have failed to open or found nothing; in both cases there is no current row to
    // copy into the panel.
    if (!MyQHariLibur.isActive() || MyQHariLibur.isEmpty()) {
        ShowMsg(2, QStringLiteral("Tdak terdapat data untuk diedit!"));
        return;
    }
    setEntering(true);
    tgl_libur->setDate(MyQHariLibur.date(QStringLiteral("tgl")));
    keterangan->setText(MyQHariLibur.text(QStringLiteral("keterangan")));
    HariLiburMode = QStringLiteral("2");
    setTag(0);
    keterangan->setFocus();
    keterangan->end(false);
}

// Changes made while the panel is hidden are the program's own and do not count as unsaved.
void Tfr_MasterHariLibur::keteranganChange()
{
    if (pnl1->isVisible())
        setTag(1);
}

void Tfr_MasterHariLibur::bt_saveClick()
{
    if (IsBlank(keterangan->text())) {
        ShowMsg(2, QStringLiteral("Keterangan tidak boleh kosong !!"));
        return;
    }
    QStringList script = NewScript();
    // The values go to a single arg call, which replaces all places in one pass: a "%1" typed into
    // the description is stored as typed and not filled with the next value. VALUE is MySQL's
    // synonym of VALUES.
    if (HariLiburMode == QStringLiteral("1"))
        script << QStringLiteral("insert into %1.hari_libur (tgl,keterangan) value ( %2, %3);")
                      .arg(DbAcc, SqlDate(tgl_libur->date()), QuotedStr(keterangan->text()));
    else
        script << QStringLiteral("update %1.hari_libur SET tgl=%2, keterangan=%3 WHERE id=%4;")
                      .arg(DbAcc, SqlDate(tgl_libur->date()), QuotedStr(keterangan->text()),
                           QuotedStr(MyQHariLibur.text(QStringLiteral("id"))));
    if (!SaveScriptWithRetry(script, objectName()))
        return;  // the retry question told the failure: the entry stays
    // The row is already saved here, so the panel closes even if rereading the list fails and
    // shows its message.
    openList();
    keterangan->clear();
    setEntering(false);
    setTag(0);
}

// Asks before dropping the entry only when the tag says something was changed; answering no leaves
// the panel as it is.
void Tfr_MasterHariLibur::bt_closeClick()
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Batalkan pengisian atau perubahan data?")))
        return;
    keterangan->clear();
    setEntering(false);
    setTag(0);
}

void Tfr_MasterHariLibur::bt_deleteClick()
{
    // With no row to delete the click is ignored without a message, unlike Edit.
    if (!MyQHariLibur.isActive() || MyQHariLibur.isEmpty())
        return;
    if (!ShowMsg(3, QStringLiteral("Hapus data?")))
        return;
    QStringList script = NewScript();
    script << QStringLiteral("DELETE FROM %1.hari_libur WHERE id=%2;").arg(DbAcc, QuotedStr(MyQHariLibur.text(QStringLiteral("id"))));
    SaveOptions options;
    options.question = SaveQuestion::Hapus;
    if (SaveScriptWithRetry(script, objectName(), options))
        openList();
}
