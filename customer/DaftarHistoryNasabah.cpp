/*
 * Shows the stored versions of one customer's data in a grid and prints them. One query,
 * MyQNasabah, feeds the grid; its SQL carries placeholders that the handlers fill with setMacro,
 * and refresh reopens it so that the new text takes effect. eNasabahIDExit has to come first,
 * because it sets the customer condition that the name search extends with an "and". The sort
 * lives in program-wide variables and so outlasts the dialog, while the print runs its own SQL
 * from a declaration and receives the customer and the search as named values.
 */
#include "customer/DaftarHistoryNasabah.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"
#include "platform/grid/GridSql.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// The grid column and the lookup in FormActivate share this name; if they differed, no column
// would match and an activation would apply no sort.
const QString kTglUpdate = QStringLiteral("tgl_update");
}

Tfr_DaftarHistoryNasabah::Tfr_DaftarHistoryNasabah(QWidget* parent)
    : Tfr_template(parent), MyQNasabah(MainConnection())
{
    setObjectName(QStringLiteral("fr_DaftarHistoryNasabah"));
    setWindowTitle(QStringLiteral("Data History Nasabah"));
    MyQNasabah.setObjectName(QStringLiteral("MyQNasabah"));
    // The database name goes in once, here; &WHERE, &WHERE2 and &ORDER stay open for the handlers
    // below. DISTINCT folds rows that agree in every selected column, tgl_update included, so
    // versions with different update values stay apart.
    MyQNasabah.setSql(StatementPrefix()
                      + QStringLiteral(
                          "SELECT DISTINCT nasabah_id, nama_nasabah, IFNULL(nama_alias, '') AS nama_alias, alamat, alamat_ktp, "
                          "IFNULL(ket_status, '') AS ket_status, jenis_kelamin, tempatlahir, tgllahir, jenis_id, no_id, "
                          "masa_berlaku_ktp, nama_ibu_kandung, IFNULL(telpon, '') AS telpon, hp, IFNULL(npwp, '') AS npwp, "
                          "IFNULL(din, '') AS din, tgl_update FROM %1.nasabah_history &WHERE &WHERE2 &ORDER &LIMIT")
                            .arg(DbName));
    eNasabahID = entryui::Edit(this, "eNasabahID", QStringLiteral("Nasabah ID"));
    // Disabled for the user: the ID comes in by code, which keeps the list and the print on the
    // same customer.
    eNasabahID->setEnabled(false);
    eNamaNasabah = entryui::Edit(this, "eNamaNasabah", QStringLiteral("Nama Nasabah"));
    eNamaNasabah->setEnabled(false);
    e_cari = entryui::Edit(this, "e_cari");
    bt_proses = entryui::Button(this, "bt_proses", QStringLiteral("Proses"));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQNasabah);
    DBGrid1->setColumns({{QStringLiteral("nasabah_id"), QStringLiteral("Nasabah ID")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("no_id"), QStringLiteral("No ID")},
                         {QStringLiteral("nama_ibu_kandung"), QStringLiteral("Nama Ibu Kandung")},
                         {QStringLiteral("telpon"), QStringLiteral("Telepon")},
                         {QStringLiteral("hp"), QStringLiteral("No HP")},
                         {QStringLiteral("npwp"), QStringLiteral("NPWP")},
                         {QStringLiteral("din"), QStringLiteral("DIN")},
                         {kTglUpdate, QStringLiteral("Tgl Update")}});
    DBGrid1->setSearchBox(e_cari, zgrid::DataGrid::Typing::Replace);
    ApplySessionLook(DBGrid1);
    bt_Pilih = entryui::Button(this, "bt_Pilih", QStringLiteral("Print"));
    bt_keluar = entryui::Button(this, "bt_keluar", QStringLiteral("Keluar"));

    auto* header = new QFormLayout;
    header->addRow(QStringLiteral("Nasabah ID"), eNasabahID);
    header->addRow(QStringLiteral("Nama Nasabah"), eNamaNasabah);
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Cari"), this));
    search->addWidget(e_cari, 1);
    search->addWidget(bt_proses);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(bt_Pilih);
    buttons->addWidget(bt_keluar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addLayout(search);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(900, 480);

    connect(bt_proses, &QPushButton::clicked, this, &Tfr_DaftarHistoryNasabah::bt_prosesClick);
    connect(e_cari, &QLineEdit::returnPressed, this, &Tfr_DaftarHistoryNasabah::bt_prosesClick);
    connect(bt_Pilih, &QPushButton::clicked, this, &Tfr_DaftarHistoryNasabah::bt_PilihClick);
    // A double click prints the whole list, just as the button does; the row clicked plays no
    // part.
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_DaftarHistoryNasabah::bt_PilihClick);
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, [this](int column, const QString&) { DBGrid1TitleClick(column); });
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    fr_DaftarHistoryNasabah = this;
}

Tfr_DaftarHistoryNasabah::~Tfr_DaftarHistoryNasabah()
{
    // A later instance may have taken over the global pointer; clearing it untested would cut that
    // one off.
    if (fr_DaftarHistoryNasabah == this)
        fr_DaftarHistoryNasabah = nullptr;
}

// Runs the query with the macros as they stand, so callers set theirs first. A failed open is
// reported with the query's error text and not passed on, so the caller continues.
void Tfr_DaftarHistoryNasabah::refresh()
{
    if (!MyQNasabah.open())
        ShowMsg(2, MyQNasabah.errorText());
}

// Ties the form to the customer in eNasabahID. The name in the header comes from the current table
// nasabah, not from the history, so it can differ from the names in the listed versions.
void Tfr_DaftarHistoryNasabah::eNasabahIDExit()
{
    MyQNasabah.setMacro(QStringLiteral("WHERE"), QStringLiteral(" WHERE nasabah_id=") + QuotedStr(eNasabahID->text()));
    // arg with two values fills both places in one pass, so a "%1" inside the ID would not be
    // replaced again.
    eNamaNasabah->setText(GetSQLValue(QStringLiteral("SELECT nama_nasabah FROM %1.nasabah WHERE nasabah_id=%2")
                                          .arg(DbName, QuotedStr(eNasabahID->text()))));
    refresh();
}

// The stored sort is the whole toggle state. "hp" clicked when "hp" is stored gives "hp DESC"; the
// next click finds "hp DESC" unequal to "hp" and returns to ascending.
void Tfr_DaftarHistoryNasabah::DBGrid1TitleClick(int column)
{
    const QString field = DBGrid1->fieldAt(column);
    // The same field again sorts the other way; another field ascending.
    HistoryNasabahSort = HistoryNasabahSort == field ? field + QStringLiteral(" DESC") : field;
    HistoryNasabahSortColumn = column;
    DBGrid1->setSortColumn(column);
    MyQNasabah.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(HistoryNasabahSort));
    // Without the customer condition the query would read the history of all customers. A sort
    // chosen before eNasabahIDExit therefore just waits in the macro until the next refresh.
    if (MyQNasabah.isActive() || !MyQNasabah.macro(QStringLiteral("WHERE")).isEmpty())
        refresh();
}

// With no sort stored, the first activation gives "tgl_update" and the second "tgl_update DESC";
// after a sort by another field it starts ascending again. Once a customer is set, this also
// rereads the list.
void Tfr_DaftarHistoryNasabah::FormActivate()
{
    Tfr_template::FormActivate();
    // Every activation acts as a click on "Tgl Update": the list opens
    // oldest first and newest first in turn.
    for (int c = 0; c < DBGrid1->model()->columnCount(); ++c)
        if (DBGrid1->fieldAt(c) == kTglUpdate)
            DBGrid1TitleClick(c);
}

// Narrows the list to names that contain the text: "BUDI" becomes the pattern %BUDI%. An empty
// text gives %%, which matches any name that is not NULL.
void Tfr_DaftarHistoryNasabah::bt_prosesClick()
{
    // Kept as it stood at this click: typing in e_cari without a new search must not change what
    // the print filters by.
    searched_ = true;
    searchedText_ = e_cari->text();
    // The name as typed (blanks kept); its own "%" and "_" are no wildcards.
    MyQNasabah.setMacro(QStringLiteral("WHERE2"),
                        QStringLiteral("and nama_nasabah like ") + QuotedStr(u'%' + zgrid::likeLiteral(e_cari->text()) + u'%'));
    refresh();
    if (MyQNasabah.isEmpty())
        ShowMsgTitled(1, QStringLiteral("Konfirmasi"), QStringLiteral("Data yang dimaksud tidak ditemukan"));
}

// Brings the list into the print's order, then starts the print. HistoryNasabahSort is left as it
// was, so the next title click toggles from the last clicked sort.
void Tfr_DaftarHistoryNasabah::bt_PilihClick()
{
    // The list shown follows the print's order.
    MyQNasabah.setMacro(QStringLiteral("ORDER"), QStringLiteral(" ORDER by tgl_update"));
    refresh();
    // cari_dipakai switches the name condition: with "0" the OR in the print's SQL is already true
    // and cari has no effect; with "1" the LIKE decides. The pattern is built as in
    // bt_prosesClick, so both select by the same text.
    PrintDeclared(this, HistoryNasabahPrint(),
                  {{QStringLiteral("nasabah_id"), eNasabahID->text()},
                   {QStringLiteral("nama_nasabah"), eNamaNasabah->text()},
                   {QStringLiteral("cari_dipakai"), searched_ ? QStringLiteral("1") : QStringLiteral("0")},
                   {QStringLiteral("cari"), u'%' + zgrid::likeLiteral(searchedText_) + u'%'}});
}

// Built on the first call and kept in a static, so the reference stays valid for the rest of the
// run. The names after the colons in the SQL and after "given:" have to match those bt_PilihClick
// passes.
const ReportDeclaration& HistoryNasabahPrint()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_DaftarHistoryNasabah");
        c.caption = QStringLiteral("Data History Nasabah");
        c.outputs = Output::SharedPreview;
        // The list's own server, as the list reads it; the preview waits,
        // and an empty history still prints its page.
        c.readOnReplica = false;
        c.previewModal = true;
        c.printEmpty = true;
        // The list as shown: the customer's versions, with the name searched
        // once "Proses" was pressed, oldest first.
        d.steps = {{QStringLiteral("main"),
                    QStringLiteral("SELECT DISTINCT nasabah_id, nama_nasabah, IFNULL(nama_alias, '') AS nama_alias, alamat, alamat_ktp, "
                                   "IFNULL(ket_status, '') AS ket_status, jenis_kelamin, tempatlahir, tgllahir, jenis_id, no_id, "
                                   "masa_berlaku_ktp, nama_ibu_kandung, IFNULL(telpon, '') AS telpon, hp, IFNULL(npwp, '') AS npwp, "
                                   "IFNULL(din, '') AS din, tgl_update FROM {DbName}.nasabah_history "
                                   "WHERE nasabah_id = :nasabah_id AND (:cari_dipakai = '0' OR nama_nasabah LIKE :cari) "
                                   "ORDER BY tgl_update")}};
        // The outer SELECT has no FROM and so yields one row even when setup is empty. LIMIT 1
        // holds each subquery to the single value that its place in the select list allows.
        ReportStep bank;
        bank.name = QStringLiteral("setup");
        bank.sql = QStringLiteral("SELECT (SELECT nama FROM {DbName}.setup LIMIT 1) AS NamaPT, "
                                  "(SELECT CONCAT(alamat, ' ', kota, ' Telp.', telp, ' Fax.', fax) FROM {DbName}.setup LIMIT 1) AS AlamatPT1");
        bank.parameters = true;
        d.steps.push_back(bank);
        d.parameters = {{QStringLiteral("cNasabahID"), QStringLiteral(": {given:nasabah_id}")},
                        {QStringLiteral("cNamaNasabah"), QStringLiteral(": {given:nama_nasabah}")},
                        {QStringLiteral("user"), QStringLiteral("{user}")},
                        {QStringLiteral("Cetak"), QStringLiteral("Dicetak oleh {user}, Tanggal {today}")}};
        d.templateFile = QStringLiteral("RVHistoryNasabah.zrpt");
        d.dataset = QStringLiteral("history");
        return d;
    }();
    return d;
}
