/*
 * Shows one day's authorisation log in a grid, with the request text of the current row below it,
 * and prints the same list. A new date or user leads to dtpTglChange, which sets the WHERE macro
 * and opens the query; a click on a column title sets the ORDER macro and opens it again. The
 * print does not use the grid's rows: it runs its own SQL and gets the day, user and sort as
 * values. The excluded kinds, the user filter and the sortable fields must therefore agree between
 * the screen's SQL and the print's.
 */
#include "reports/security/LapOtorisasi.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"

#include <QScopeGuard>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

// Both the grid's condition and the print's SQL take their exclusions from here. The list must not
// become empty, as NOT IN () is a syntax error, and no kind may hold an apostrophe, as the print
// just wraps it in quotes. A row whose modul is NULL fails NOT IN as well and is left out.
QStringList OutsideAuthorisationKinds()
{
    return {QStringLiteral("LEMBUR"), QStringLiteral("CUTI"), QStringLiteral("SIC"), QStringLiteral("IJIN ABSEN"),
            QStringLiteral("LAMBAT"), QStringLiteral("EMRF"), QStringLiteral("EPRF")};
}

namespace {

// The grid's fields and the log's columns they sort by.
const QPair<const char*, const char*> kSortColumns[] = {
    {"user_name", "u.nama"}, {"modul", "f.modul"}, {"tgl", "f.tgl"}, {"jam", "f.jam"}, {"otorisasi", "f.otorisasi"},
};

// The print's order: the grid's sort field either way (a fixed list, the
// field a bound value), then the rows as written.
QString printOrder()
{
    QStringList by;
    // A column name cannot be a bound value, so each field gets two CASE terms, and a term that
    // does not match is NULL in every row and orders nothing. With urut 'tgl' and arah 'DESC' just
    // "THEN f.tgl END DESC" has values; with a blank urut no term has, and f.id alone decides.
    for (const auto& [field, column] : kSortColumns) {
        by << QStringLiteral("CASE WHEN :urut = '%1' AND :arah <> 'DESC' THEN %2 END").arg(QString::fromLatin1(field), QString::fromLatin1(column));
        by << QStringLiteral("CASE WHEN :urut = '%1' AND :arah = 'DESC' THEN %2 END DESC").arg(QString::fromLatin1(field), QString::fromLatin1(column));
    }
    return by.join(QStringLiteral(", ")) + QStringLiteral(", f.id");
}

}  // namespace

// Built once, at the first call; later calls return the same object.
const ReportDeclaration& AuthorisationLogPrint()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = QStringLiteral("fr_LapOtorisasi");
        c.caption = QStringLiteral("Laporan Otorisasi");
        c.outputs = Output::SharedPreview;
        QStringList outside;
        for (const QString& k : OutsideAuthorisationKinds())
            outside << u'\'' + k + u'\'';  // the program's own constants
        // arg() fills %1 and %2 here, while {DbName} and the :names stay in the text for the print
        // to fill. With user_key '*' the user test is true for every row, otherwise f.user_id must
        // match. The LEFT JOIN keeps log rows that have no user record, with a NULL user_name.
        d.steps = {
            {QStringLiteral("main"),
             QStringLiteral("SELECT f.id, f.user_id, u.nama AS user_name, f.modul, f.tgl, f.jam, f.otorisasi, f.pesan "
                            "FROM {DbName}.flg_otorisasi f LEFT JOIN {DbName}.`user` u ON u.user_id = f.user_id "
                            "WHERE f.modul NOT IN (%1) AND f.tgl = :tgl AND (:user_key = '*' OR f.user_id = :user_key) ORDER BY %2")
                 .arg(outside.join(u','), printOrder())},
            // The bank's identity as the setup table holds it.
            {QStringLiteral("identitas"),
             QStringLiteral("SELECT nama AS NamaPT, CONCAT(alamat, ' ', kota, ' Telp.', telp, ' Fax.', fax) AS AlamatPT1 "
                            "FROM {DbName}.setup LIMIT 1"),
             Output::None, true},
        };
        // The {given:} names, like the :names in the SQL, must match the keys that bt_cetakClick
        // passes.
        d.parameters = {{QStringLiteral("cTgl"), QStringLiteral("Tanggal Transaksi {given:tgl_teks}")},
                        {QStringLiteral("cFilter"), QStringLiteral("{given:user_teks}")}};
        d.templateFile = QStringLiteral("RVOtorisasi.zrpt");
        return d;
    }();
    return d;
}

void RegisterAuthorisationLogCommand()
{
    MenuCommand log = ScreenMenuCommand<Tfr_LapOtorisasi>("Mfr_LapOtorisasi");
    log.registeredName = QStringLiteral("Laporan Otorisasi");
    RegisterMenuCommand(log);
}

// buildLayout must come before FormCreate, which returns early while dbgrd1 is null. The global
// pointer ends up naming the window created last.
Tfr_LapOtorisasi::Tfr_LapOtorisasi(QWidget* parent)
    : Tfr_template(parent), MyQOtorisasi(MainConnection()), MyQLapUserID(MainConnection())
{
    setObjectName(QStringLiteral("fr_LapOtorisasi"));
    setWindowTitle(QStringLiteral("Laporan Otorisasi"));
    MyQOtorisasi.setObjectName(QStringLiteral("MyQOtorisasi"));
    MyQLapUserID.setObjectName(QStringLiteral("MyQLapUserID"));
    buildLayout();
    FormCreate();
    fr_LapOtorisasi = this;
}

// The pointer is cleared just when it still names this window, so closing an older window does not
// lose a newer one.
Tfr_LapOtorisasi::~Tfr_LapOtorisasi()
{
    if (fr_LapOtorisasi == this)
        fr_LapOtorisasi = nullptr;
}

void Tfr_LapOtorisasi::buildLayout()
{
    cbUser = new QComboBox(this);
    cbUser->setObjectName(QStringLiteral("cbUser"));
    dtpTgl = new QDateEdit(this);
    dtpTgl->setObjectName(QStringLiteral("dtpTgl"));
    dtpTgl->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpTgl->setCalendarPopup(true);
    auto* filter = new QFormLayout;
    filter->addRow(QStringLiteral("User"), cbUser);
    filter->addRow(QStringLiteral("Tgl Otorisasi"), dtpTgl);

    dbgrd1 = new zgrid::DataGrid(this);
    dbgrd1->setObjectName(QStringLiteral("dbgrd1"));
    dbgrd1->setQuery(&MyQOtorisasi);
    dbgrd1->setColumns({{QStringLiteral("user_name"), QStringLiteral("User Name")},
                        {QStringLiteral("modul"), QStringLiteral("Modul")},
                        {QStringLiteral("tgl"), QStringLiteral("Tgl")},
                        {QStringLiteral("jam"), QStringLiteral("Jam")},
                        {QStringLiteral("otorisasi"), QStringLiteral("Status")}});
    // Sorting is done by the server: titleClicked leads to dbgrd1TitleClick, which reopens the
    // query in the new order.
    dbgrd1->setSortMode(zgrid::DataGrid::SortMode::Manual);
    dbgrd1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    ApplySessionLook(dbgrd1);
    dbgrd1->horizontalHeader()->setStretchLastSection(true);

    dbmmo1 = new QPlainTextEdit(this);
    dbmmo1->setObjectName(QStringLiteral("dbmmo1"));
    dbmmo1->setReadOnly(true);
    dbmmo1->setLineWrapMode(QPlainTextEdit::NoWrap);  // both scroll bars, as the request text was written
    dbmmo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    dbmmo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    bt_cetak = ScreenButton(this, "bt_cetak", QStringLiteral("Cetak"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(dbgrd1, 3);
    layout->addWidget(dbmmo1, 1);
    layout->addLayout(ButtonRow({bt_cetak, bt_keluar}));
    resize(640, 480);

    // dateChanged also fires on setDate, which is why FormCreate blocks it. activated fires on the
    // user's own choice and not on addItem, so filling cbUser reads no log.
    connect(dtpTgl, &QDateEdit::dateChanged, this, &Tfr_LapOtorisasi::dtpTglChange);
    connect(cbUser, &QComboBox::activated, this, &Tfr_LapOtorisasi::dtpTglChange);
    connect(dbgrd1, &zgrid::DataGrid::titleClicked, this, &Tfr_LapOtorisasi::dbgrd1TitleClick);
    connect(dbgrd1, &zgrid::DataGrid::currentRowChanged, this, &Tfr_LapOtorisasi::showPesan);
    // After a reopening the same row number can stand for another request, so the text is
    // refreshed here too and not just when the row changes.
    connect(&MyQOtorisasi, &zdb::SqlQuery::opened, this, &Tfr_LapOtorisasi::showPesan);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_LapOtorisasi::bt_cetakClick);
    connect(bt_keluar, &QPushButton::clicked, this, &Tfr_LapOtorisasi::bt_keluarClick);
}

void Tfr_LapOtorisasi::FormCreate()
{
    Tfr_template::FormCreate();
    if (!dbgrd1)
        return;  // the base constructor's call, before the controls exist
    // The WHERE macro stays empty until dtpTglChange sets it. Opened before that, the query would
    // read the log of every day.
    MyQOtorisasi.setSql(QStringLiteral("SELECT f.id, f.user_id, u.nama AS user_name, f.modul, f.tgl, f.jam, f.otorisasi, f.pesan "
                                       "FROM %1.flg_otorisasi f LEFT JOIN %1.`user` u ON u.user_id = f.user_id "
                                       "&WHERE &ORDER")
                            .arg(DbName));
    MyQOtorisasi.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY f.id"));

    // Authorisers: those who hold a cash account and approve (user codes 2
    // and 3); the first row stands for all of them.
    MyQLapUserID.setSql(QStringLiteral("SELECT user_id, nama FROM ("
                                       "SELECT '*' AS user_id, '* - Semua' AS nama UNION ALL "
                                       "SELECT user_id, CONCAT(UPPER(nama), ' - ', user_id) FROM %1.`user` "
                                       "WHERE user_id <> '0' AND kode_perk_kas <> '' AND user_code IN ('2', '3')) a "
                                       "ORDER BY nama")
                            .arg(DbSecurity));
    // The name is shown and user_id is kept as the item's data, which the filter and the print
    // use. The first item added becomes the current one, so the form starts on the row that sorts
    // first by nama.
    cbUser->clear();
    if (MyQLapUserID.open())
        for (int r = 0; r < MyQLapUserID.rowCount(); ++r)
            cbUser->addItem(MyQLapUserID.value(r, 1).toString(), MyQLapUserID.value(r, 0));
    else
        ShowMsg(2, MyQLapUserID.errorText());
    const QSignalBlocker quiet(dtpTgl);  // the log is read at the first change, not on opening
    dtpTgl->setDate(SystemDate);
}

void Tfr_LapOtorisasi::dtpTglChange()
{
    QStringList kinds;
    for (const QString& k : OutsideAuthorisationKinds())
        kinds << QuotedStr(k);
    QString where = QStringLiteral("WHERE f.modul NOT IN (%1) AND f.tgl = %2").arg(kinds.join(u','), SqlDate(dtpTgl->date()));
    // '*' adds no user condition. If the list could not be filled, the key is empty, which is not
    // '*', so the condition is still added.
    const QString key = cbUser->currentData().toString();
    if (key != QStringLiteral("*"))
        where += QStringLiteral(" AND f.user_id = ") + QuotedStr(key);
    MyQOtorisasi.setMacro(QStringLiteral("WHERE"), where);
    if (!MyQOtorisasi.open())
        ShowMsg(2, MyQOtorisasi.errorText());
}

void Tfr_LapOtorisasi::showPesan()
{
    // Without a current row the text is cleared, so a day with no rows does not keep showing the
    // request of the day before.
    const int row = dbgrd1->currentRow();
    dbmmo1->setPlainText(row < 0 ? QString() : MyQOtorisasi.value(row, MyQOtorisasi.fieldIndex(QStringLiteral("pesan"))).toString());
}

void Tfr_LapOtorisasi::dbgrd1TitleClick(int column, const QString& order)
{
    Q_UNUSED(column);
    // The grid's fields are the query's aliases; the log's own columns are
    // qualified by the alias of flg_otorisasi.
    const QString field = order.section(u' ', 0, 0);
    // The order text is a field, optionally followed by a direction: "tgl DESC" becomes ORDER BY
    // f.tgl DESC, and "user_name" alone becomes ORDER BY u.nama. sortField_ keeps the unqualified
    // name, because printOrder compares it with its own list; a grid column missing there would
    // print in f.id order.
    const QString direction = order.section(u' ', 1);
    const QString qualified = field == QStringLiteral("user_name") ? QStringLiteral("u.nama") : QStringLiteral("f.") + field;
    sortField_ = field;
    sortDirection_ = direction.trimmed().toUpper();
    MyQOtorisasi.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + qualified + (direction.isEmpty() ? QString() : u' ' + direction));
    // Before the first reading the new order is just stored in the macro, and dtpTglChange uses it
    // when it opens the query.
    if (!MyQOtorisasi.macro(QStringLiteral("WHERE")).isEmpty() && !MyQOtorisasi.open())
        ShowMsg(2, MyQOtorisasi.errorText());
}

void Tfr_LapOtorisasi::bt_cetakClick()
{
    bt_cetak->setEnabled(false);
    // Re-enables the button on every way out, the early return below included.
    const auto done = qScopeGuard([this] { bt_cetak->setEnabled(true); });
    // Reading the list again brings the grid to the same filter that the print is given. A failed
    // open leaves the query inactive, and nothing is printed.
    dtpTglChange();
    if (!MyQOtorisasi.isActive())
        return;  // the failure was shown
    // The print reads the list as the grid shows it (its day, authoriser
    // and order); without rows it says so and shows nothing.
    PrintDeclared(this, AuthorisationLogPrint(),
                  {{QStringLiteral("tgl"), dtpTgl->date().toString(QStringLiteral("yyyy-MM-dd"))},
                   {QStringLiteral("user_key"), cbUser->currentData().toString()},
                   {QStringLiteral("tgl_teks"), LongDateId(dtpTgl->date())},
                   {QStringLiteral("user_teks"), cbUser->currentText()},
                   {QStringLiteral("urut"), sortField_},
                   {QStringLiteral("arah"), sortDirection_}});
}

void Tfr_LapOtorisasi::bt_keluarClick() { close(); }
