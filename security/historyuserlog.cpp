/*
 * Lists one office's users in a grid and writes the log entries of the selected ones to a
 * spreadsheet. The constructor builds the controls first and then runs FormCreate, which sets the
 * list's SQL and opens it. A change of office or of the flg_aktif box goes through openUsers,
 * which refills the WHERE macro of MyQUser and opens it again. The export reads the grid's
 * selection and the two dates when its button is clicked, and runs its own query, MyQExport, so
 * the user list stays open meanwhile.
 */
#include "security/historyuserlog.h"

#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"

#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

Tfr_historyuserlog::Tfr_historyuserlog(QWidget* parent)
    : Tfr_template(parent), MyQUser(MainConnection()), MyQExport(MainConnection())
{
    setObjectName(QStringLiteral("fr_historyuserlog"));
    setWindowTitle(QStringLiteral("History User Log"));
    MyQUser.setObjectName(QStringLiteral("MyQUser"));
    MyQExport.setObjectName(QStringLiteral("MyQExport"));
    buildLayout();
    FormCreate();
    // The global points at the screen built last, and only once that screen is complete.
    fr_historyuserlog = this;
}

Tfr_historyuserlog::~Tfr_historyuserlog()
{
    // A newer screen may have taken the global over. If A is built and then B, destroying A leaves
    // the pointer on B, while destroying B sets it to null even though A still exists.
    if (fr_historyuserlog == this)
        fr_historyuserlog = nullptr;
}

void Tfr_historyuserlog::buildLayout()
{
    kodekantor = new QLineEdit(this);
    kodekantor->setObjectName(QStringLiteral("kodekantor"));
    // Code and name are read-only because the list filters on office_, not on this text. A typed
    // code would show an office that the list does not use; ChooseOffice sets all three together.
    kodekantor->setReadOnly(true);
    Deskripsikantor = new QLineEdit(this);
    Deskripsikantor->setObjectName(QStringLiteral("Deskripsikantor"));
    Deskripsikantor->setReadOnly(true);
    bt_Searchkantor = ScreenButton(this, "bt_Searchkantor", QStringLiteral("..."));
    flg_aktif = new QCheckBox(QStringLiteral("flg_aktif"), this);
    flg_aktif->setObjectName(QStringLiteral("flg_aktif"));
    flg_aktif->setChecked(true);
    tgl_awal = new QDateEdit(this);
    tgl_awal->setObjectName(QStringLiteral("tgl_awal"));
    tgl_akhir = new QDateEdit(this);
    tgl_akhir->setObjectName(QStringLiteral("tgl_akhir"));
    for (QDateEdit* d : {tgl_awal, tgl_akhir}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    e_cari = new QLineEdit(this);
    e_cari->setObjectName(QStringLiteral("e_cari"));

    auto* office = new QHBoxLayout;
    office->addWidget(kodekantor);
    office->addWidget(bt_Searchkantor);
    office->addWidget(Deskripsikantor, 1);
    office->addWidget(flg_aktif);
    auto* period = new QHBoxLayout;
    period->addWidget(tgl_awal);
    period->addWidget(new QLabel(QStringLiteral("s/d"), this));
    period->addWidget(tgl_akhir);
    period->addStretch(1);
    auto* filter = new QFormLayout;
    filter->addRow(QStringLiteral("Kantor"), office);
    filter->addRow(QStringLiteral("Tanggal"), period);
    filter->addRow(QStringLiteral("Search"), e_cari);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQUser);
    // These names must match the fields selected in FormCreate. Two of them are also looked up
    // elsewhere: nama by the search box and user_id by the export.
    DBGrid1->setColumns({{QStringLiteral("user_id"), QStringLiteral("User ID")},
                         {QStringLiteral("nik"), QStringLiteral("NIK")},
                         {QStringLiteral("user"), QStringLiteral("User")},
                         {QStringLiteral("nama"), QStringLiteral("Nama")},
                         {QStringLiteral("jabatan"), QStringLiteral("Jabatan")}});
    // The users whose activity is exported are the rows selected (Ctrl/Shift click).
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::InMemory);
    DBGrid1->setSearchBox(e_cari, zgrid::DataGrid::Typing::Replace);
    ApplySessionLook(DBGrid1);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    chk_multi_window = new QCheckBox(QStringLiteral("Multi Window"), this);
    chk_multi_window->setObjectName(QStringLiteral("chk_multi_window"));
    bt_cetak = ScreenButton(this, "bt_cetak", QStringLiteral("Export"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chk_multi_window);
    buttons->addStretch(1);
    buttons->addWidget(bt_cetak);
    buttons->addWidget(bt_keluar);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(760, 520);

    connect(bt_Searchkantor, &QPushButton::clicked, this, &Tfr_historyuserlog::bt_SearchkantorClick);
    // clicked fires on the user's action only, so a setChecked from code does not reload the list;
    // such code has to call openUsers itself.
    connect(flg_aktif, &QCheckBox::clicked, this, &Tfr_historyuserlog::flg_aktifClick);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_historyuserlog::bt_cetakClick);
    connect(bt_keluar, &QPushButton::clicked, this, &Tfr_historyuserlog::bt_keluarClick);
    // Blanks around the typed text and letter case are ignored, so " bu" finds "Budi". Without a
    // match the current row stays where it is.
    connect(e_cari, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The search panel moves to the first user whose name starts with the text.
        for (int r = 0; r < MyQUser.rowCount(); ++r)
            if (MyQUser.value(r, MyQUser.fieldIndex(QStringLiteral("nama"))).toString().startsWith(text.trimmed(), Qt::CaseInsensitive)) {
                DBGrid1->setCurrentRow(r);
                return;
            }
    });
}

void Tfr_historyuserlog::FormCreate()
{
    Tfr_template::FormCreate();
    if (!DBGrid1)
        return;  // the base constructor's call, before the controls exist
    // One row per name.
    MyQUser.setSql(QStringLiteral("SELECT user_id, nik, `user`, nama, jabatan FROM %1.`user` &WHERE GROUP BY nama ORDER BY nama")
                       .arg(DbName));
    // The clock is read once, so both boxes start on the same day even when the screen opens
    // around midnight.
    const QDate today = QDate::currentDate();
    tgl_awal->setDate(today);
    tgl_akhir->setDate(today);
    openUsers();
}

// Reloads the list from the current checkbox and office_. The SQL text stays as FormCreate set it
// and only its macro changes, so FormCreate must have run first.
void Tfr_historyuserlog::openUsers()
{
    // The box switches between two separate lists and does not widen one: ticked gives flg_block
    // 'N', unticked gives only the users with 'Y'. Both values are filled in by one arg() call, so
    // a "%2" inside an office code would not be taken for a place marker.
    MyQUser.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE flg_block = %1 AND kd_cabang = %2")
                                                  .arg(QuotedStr(flg_aktif->isChecked() ? QStringLiteral("N") : QStringLiteral("Y")),
                                                       QuotedStr(office_)));
    if (!MyQUser.open())
        ShowMsg(2, MyQUser.errorText());
}

void Tfr_historyuserlog::ChooseOffice(const QString& code, const QString& name)
{
    kodekantor->setText(code);
    Deskripsikantor->setText(name);
    // Has to be set before openUsers, which reads office_ for its filter. The new office stays in
    // place even if that query fails.
    office_ = code;
    openUsers();
}

void Tfr_historyuserlog::bt_SearchkantorClick()
{
    const QString label = GetParam(QStringLiteral("NAMA_APP_KODE_KANTOR"), QStringLiteral("Nama Kantor"));
    // The picker is destroyed when this method returns, so the chosen row must be read from its
    // query before then.
    auto picker = std::make_unique<Tfr_TemplateMasterData>(this);
    picker->setWindowTitle(QStringLiteral("Data Master ") + label);
    picker->bt_tambah->hide();
    picker->bt_edit->hide();
    picker->bt_pilih->show();
    // Cleared so that a tag of 2 after ExecModal can only have been set while the picker was
    // running.
    picker->setTag(0);
    PickTable = DbName + QStringLiteral(".app_kode_kantor");
    PickKeyField = QStringLiteral("kode_kantor");
    PickNameField = QStringLiteral("nama_kantor");
    // This screen sets no active field; clearing it keeps a value from an earlier use out of this
    // one.
    PickActiveField.clear();
    PickCaption = QStringLiteral("Nama ") + label;
    PickOrder = QStringLiteral("kode_kantor DESC");
    ExecModal(*picker);
    // Any tag other than 2 leaves the office and the list as they were. The row is read under the
    // names kode and nama, not under the table's own column names.
    if (picker->Tag() == 2)
        ChooseOffice(picker->MyQMasterData.text(QStringLiteral("kode")), picker->MyQMasterData.text(QStringLiteral("nama")));
}

void Tfr_historyuserlog::flg_aktifClick() { openUsers(); }

// Works in stages, each of which can end the export: the selection, the query, the confirmation
// and the file name. The query runs before the questions, so a database error shows up before the
// user has picked a file.
void Tfr_historyuserlog::bt_cetakClick()
{
    QStringList ids;
    const int idColumn = MyQUser.fieldIndex(QStringLiteral("user_id"));
    for (int r : DBGrid1->selectedRows())
        ids << QuotedStr(MyQUser.value(r, idColumn).toString());
    // No user chosen: nothing to export (an empty IN list is no statement).
    if (ids.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data !"));
        return;
    }
    // Up to and including midnight after the last day: entries stamped
    // exactly at 00:00:00 of the next day belong to the range.
    MyQExport.setSql(QStringLiteral("SELECT l.id, l.`user`, l.kd_menu, l.waktu, LEFT(l.ket, 1000) AS ket, l.ip, l.AppVer "
                                    "FROM %1.user_log l JOIN %1.`user` u ON u.`user` = l.`user` "
                                    "WHERE l.waktu >= %2 AND l.waktu <= %3 AND u.user_id IN (%4) ORDER BY l.`user`")
                         .arg(DbName, SqlDate(tgl_awal->date()), SqlDate(tgl_akhir->date().addDays(1)), ids.join(u',')));
    // For 1 to 3 March the query takes entries from 1 March up to 4 March 00:00:00. The picked ids
    // reach the log through the join on `user`, so entries whose user has no row in the user table
    // are left out, and ket is cut to 1000 characters.
    if (!MyQExport.open()) {
        ShowMsg(2, MyQExport.errorText());
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Yakin ingin mengexport data dalam bentuk file excel ?")))
        return;
    bool xml = false;
    // The stamp keeps exports made in different seconds apart: 5 March 2024, 14:07:09 gives
    // 05032024140709. The call also receives xml by pointer, and its value is handed on to
    // WriteSheetExport.
    const QString file = AskSheetFileName(this,
                                          QStringLiteral("Laporan History User Log")
                                              + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss"))
                                              + QStringLiteral(".xls"),
                                          QStringLiteral("Microsoft Excel Workbook (*.xlsx)"), &xml);
    if (file.isEmpty())
        return;
    // The sheet title: the caption after its first "-", else the caption.
    const QString caption = windowTitle();
    const int dash = caption.indexOf(u'-');
    // The 2 skips the dash and the one character after it: in "Menu - Log" the dash is at 5 and
    // the title starts at 7, "Log". The caption set in the constructor has no dash and is used
    // whole.
    const QString title = dash < 0 ? caption : caption.mid(dash + 2);
    WriteSheetExport(file, {{title, {CompanyName, title, PreviewExportTitle}, zsheet::DataTable::fromQuery(MyQExport), true}}, xml);
}

void Tfr_historyuserlog::bt_keluarClick() { reject(); }
