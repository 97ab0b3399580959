/*
 * Shows a searchable list of loans with the borrower, the linked savings accounts and the
 * channelling code, and lets the code of the selected loans be changed. The constructor builds the
 * widgets and the statement, then FormCreate() fills the office list and starts the first load.
 * Loading goes through cb_kantorClick(), which turns the chosen office and the typed accounts in
 * selection_ into the &WHERE macro and opens the query the grid is bound to. The selection dialog
 * and the code change end in that same method, so a reload keeps both filters.
 */
#include "collection/InformasiKredit.h"

#include "collection/KpiScreenSupport.h"
#include "core/AddMemo.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using zgrid::CellFormat;

namespace {

// The state of a savings account as the list shows it.
QString savingsState(const QString& alias)
{
    // The ELSE branch also takes a NULL status, which the left joins give for a loan without a
    // linked account: status 2 reads 'Non Aktif', no account reads as empty text. The caller
    // passes the table alias because the statement uses this once for `t` and once for `w`.
    return QStringLiteral("CASE %1.status WHEN 1 THEN 'Aktif' WHEN 2 THEN 'Non Aktif' WHEN 3 THEN 'Tutup' ELSE '' END").arg(alias);
}

}  // namespace

// The widgets, the columns and the connections must exist before FormCreate() is called at the
// end, because that call already loads the list. Being called from a constructor, it runs this
// class's own version even if a class were derived from this one.
Tfr_InformasiKredit::Tfr_InformasiKredit(QWidget* parent)
    : Tfr_template(parent), MyQInfoKredit(MainConnection())
{
    // bt_edit_kolektorClick() passes this object name to the user log statement, so renaming the
    // form also changes what the log is given.
    setObjectName(QStringLiteral("fr_InformasiKredit"));
    setWindowTitle(QStringLiteral("Informasi Kredit"));
    setSizeGripEnabled(true);
    // Setting the text does not load anything yet: &WHERE and &LIMIT are macros that
    // cb_kantorClick() fills before it opens the query. The left joins keep a loan in the list
    // when its customer, savings account or channelling code has no matching row; those columns
    // are then NULL.
    MyQInfoKredit.setObjectName(QStringLiteral("MyQInfoKredit"));
    // The legal address: the customer's own when he has no address record,
    // else the one his record names.
    MyQInfoKredit.setSql(
        QStringLiteral(
            "SELECT kr.kode_kantor, kr.no_rekening, kr.nasabah_id, n.nama_nasabah AS nama_nasabah_kre, "
            "CASE WHEN na.nasabah_id IS NULL THEN CONCAT_WS(' ', n.alamat, n.desa, n.kecamatan, n.kodepos) "
            "     WHEN n.alamat_legal = 'KTP' THEN CONCAT(na.ktp_alamat, ' RT.', na.ktp_rt, ' RW.', na.ktp_rw) "
            "     WHEN n.alamat_legal = 'SURAT' THEN CONCAT(na.surat_alamat, ' RT.', na.surat_rt, ' RW.', na.surat_rw) "
            "     WHEN n.alamat_legal = 'KANTOR' THEN CONCAT(na.kerja_alamat, ' RT.', na.kerja_rt, ' RW.', na.kerja_rw) "
            "     ELSE CONCAT_WS(' ', na.lain_alamat, na.lain_desa, na.lain_kecamatan, na.lain_kode_pos) END AS alamat_kre, "
            "IFNULL(kr.norek_tabungan, '') AS norek_tabungan, nt.nama_nasabah AS nama_nasabah_tab, t.saldo_akhir AS saldo_akhir_tab, "
            "%2 AS status_tab, IFNULL(kr.norek_tawab, '') AS norek_tawab, nw.nama_nasabah AS nama_nasabah_tawab, "
            "w.saldo_akhir AS saldo_akhir_tawab, %3 AS status_tawab, kr.kode_chanelling, ch.deskripsi_chanelling "
            "FROM %1.kredit kr LEFT JOIN %1.nasabah n ON n.nasabah_id = kr.nasabah_id "
            "LEFT JOIN %1.nasabah_alamat na ON na.nasabah_id = kr.nasabah_id "
            "LEFT JOIN %1.tabung t ON t.no_rekening = kr.norek_tabungan LEFT JOIN %1.nasabah nt ON nt.nasabah_id = t.nasabah_id "
            "LEFT JOIN %1.tabung w ON w.no_rekening = kr.norek_tawab LEFT JOIN %1.nasabah nw ON nw.nasabah_id = w.nasabah_id "
            "LEFT JOIN %1.kre_kode_chanelling ch ON ch.kode_chanelling = kr.kode_chanelling "
            "&WHERE ORDER BY kr.kode_kantor, kr.no_rekening &LIMIT")
            .arg(DbName, savingsState(QStringLiteral("t")), savingsState(QStringLiteral("w"))));

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setPlaceholderText(QStringLiteral("Search"));
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    filters->addWidget(cb_kantor);
    filters->addWidget(new QLabel(QStringLiteral("Search"), this));
    filters->addWidget(Edit1);
    filters->addStretch(1);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQInfoKredit);
    // kode_chanelling is selected by the statement but not shown here. It must stay in the
    // statement, since bt_edit_kolektorClick() names it as the field that holds the row's present
    // code.
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nasabah_id"), QStringLiteral("Nasabah ID")},
                         {QStringLiteral("deskripsi_chanelling"), QStringLiteral("Chanelling")},
                         {QStringLiteral("nama_nasabah_kre"), QStringLiteral("Nama Nasabah Kre")},
                         {QStringLiteral("alamat_kre"), QStringLiteral("Alamat Kre")},
                         {QStringLiteral("norek_tabungan"), QStringLiteral("No. Rek Tabungan")},
                         {QStringLiteral("nama_nasabah_tab"), QStringLiteral("Nama Nasabah Tabungan")},
                         {QStringLiteral("saldo_akhir_tab"), QStringLiteral("Saldo Tabungan"), CellFormat::Amount},
                         {QStringLiteral("status_tab"), QStringLiteral("Status")},
                         {QStringLiteral("norek_tawab"), QStringLiteral("No. Rek Tab. Wajib")},
                         {QStringLiteral("nama_nasabah_tawab"), QStringLiteral("Nama Nasabah Tab. Wajib")},
                         {QStringLiteral("saldo_akhir_tawab"), QStringLiteral("Saldo Tabungan Wajib"), CellFormat::Amount},
                         {QStringLiteral("status_tawab"), QStringLiteral("Status Tab. Wajib")}});
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSearchBox(Edit1);
    // The statement has a fixed ORDER BY on office and account and no macro for the order, unlike
    // the screens that pass the grid's order text to the database.
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::Manual);

    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_info = ScreenButton(this, "bt_info", QStringLiteral("Informasi Nasabah"));
    MenuRiwayatKredit = ScreenButton(this, "MenuRiwayatKredit", QStringLiteral("Riwayat Kredit"));
    bt_cell = ScreenButton(this, "bt_cell", QStringLiteral("Cell Mode"));
    bt_edit_kolektor = ScreenButton(this, "bt_edit_kolektor", QStringLiteral("Rubah Kode Chanelling"));
    bt_selection = ScreenButton(this, "bt_selection", QStringLiteral("Filter Selection"));
    bt_select_all = ScreenButton(this, "bt_select_all", QStringLiteral("Select All"));
    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset All"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_refresh, bt_info, MenuRiwayatKredit, bt_cell, bt_edit_kolektor, bt_selection, bt_select_all, bt_reset, bt_keluar}));
    resize(1200, 700);

    // Refresh uses the slot of the office list, so it reloads with the office and the typed
    // accounts still in force.
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_InformasiKredit::cb_kantorClick);
    // The borrower's name and legal address are this list's own columns.
    static const collection::CustomerFields borrower{"nama_nasabah_kre", "alamat_kre"};
    // The lambdas use `borrower` without capturing it, which works because it is static and
    // outlives the constructor. A plain local would have to be captured by value.
    connect(bt_info, &QPushButton::clicked, this, [this] { collection::ShowKpiCustomer(this, MyQInfoKredit, DBGrid1, false, borrower); });
    connect(MenuRiwayatKredit, &QPushButton::clicked, this,
            [this] { collection::ShowKpiLoanHistory(this, MyQInfoKredit, DBGrid1, borrower); });
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_InformasiKredit::bt_cellClick);
    connect(bt_edit_kolektor, &QPushButton::clicked, this, &Tfr_InformasiKredit::bt_edit_kolektorClick);
    connect(bt_selection, &QPushButton::clicked, this, &Tfr_InformasiKredit::bt_selectionClick);
    connect(bt_select_all, &QPushButton::clicked, this, &Tfr_InformasiKredit::bt_select_allClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_InformasiKredit::bt_resetClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { collection::FindKpiRow(MyQInfoKredit, DBGrid1, Edit1->text(), borrower); });
    // Connected before FormCreate() so that the first load sets the record count in the tooltip
    // too.
    connect(&MyQInfoKredit, &zdb::SqlQuery::opened, this,
            [this] { DBGrid1->setToolTip(QStringLiteral("Jumlah Record : ") + QString::number(MyQInfoKredit.rowCount())); });
    FormCreate();
    // Set last, so during the first load inside FormCreate() the global pointer does not refer to
    // this form yet.
    fr_InformasiKredit = this;
}

void Tfr_InformasiKredit::FormCreate()
{
    Tfr_template::FormCreate();
    // Without a connection the form still opens, but with no offices and no rows, and the office
    // list is left unconnected.
    if (!MainConnection() || !MainConnection()->isConnected())
        return;
    // Every office for administrators and the head-office groups, else the
    // user's branch; "*" for every office always offered.
    collection::KpiOfficeList offices;
    offices.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
    offices.starText = QStringLiteral("* - Semua");
    offices.areaRule = false;
    offices.areaName = false;
    collection::FillKpiOffices(cb_kantor, offices);
    // Connected after the list is filled, so that filling it does not start loads of its own. The
    // call at the end of this method does the first one.
    connect(cb_kantor, &QComboBox::currentIndexChanged, this, &Tfr_InformasiKredit::cb_kantorClick);
    selection_.clear();
    cb_kantorClick();
}

// Rebuilds the whole condition on each call. Office 002 with the typed accounts 101 and 102 gives
// "WHERE kr.kode_kantor = :kantor AND kr.no_rekening IN (:rek0, :rek1)"; with neither filter the
// macro is empty and loans of every office are listed.
void Tfr_InformasiKredit::cb_kantorClick()
{
    // An office list without a current item gives an empty string here, which is treated like "*":
    // no office condition.
    const QString office = cb_kantor->currentData().toString();
    QStringList conditions;
    // The number of :rek placeholders changes with the typed list, so the values of the previous
    // load must go before new ones are bound. After five accounts and then two, :rek2 to :rek4
    // would otherwise remain.
    MyQInfoKredit.clearBindings();
    if (!office.isEmpty() && office != u"*") {
        conditions << QStringLiteral("kr.kode_kantor = :kantor");
        MyQInfoKredit.bindValue(QStringLiteral(":kantor"), office);
    }
    // The typed accounts go in as bound values, one placeholder each.
    if (!selection_.isEmpty()) {
        QStringList names;
        for (int i = 0; i < selection_.size(); ++i) {
            names << QStringLiteral(":rek%1").arg(i);
            MyQInfoKredit.bindValue(names.last(), selection_.at(i));
        }
        conditions << QStringLiteral("kr.no_rekening IN (%1)").arg(names.join(QStringLiteral(", ")));
    }
    MyQInfoKredit.setMacro(QStringLiteral("WHERE"), conditions.isEmpty() ? QString() : QStringLiteral("WHERE ") + conditions.join(QStringLiteral(" AND ")));
    // The empty macro means no row limit: the full result is asked for.
    MyQInfoKredit.setMacro(QStringLiteral("LIMIT"), QString());
    if (!MyQInfoKredit.open())
        ShowMsg(2, MyQInfoKredit.errorText());
}

void Tfr_InformasiKredit::bt_selectionClick()
{
    // The old narrowing is dropped before the dialog opens. Leaving the dialog without confirming
    // therefore does not restore it; the reload at the end shows the list by office alone.
    selection_.clear();
    Tfr_AddMemo memo(this);
    memo.setWindowTitle(QStringLiteral("Masukkan Daftar No Rek.Kredit"));
    memo.bt_ok->setDefault(false);
    // The memo starts with the account of the current row. currentRow() can be -1 when no row is
    // current, and max() then picks row 0, which exists because the empty query was ruled out
    // first.
    if (!MyQInfoKredit.isEmpty())
        memo.Memo1->setPlainText(
            MyQInfoKredit.value(std::max(0, DBGrid1->currentRow()), MyQInfoKredit.fieldIndex(QStringLiteral("no_rekening"))).toString());
    // The tag is reset before the dialog runs, and only the value 2 afterwards makes the typed
    // lines count.
    memo.setTag(0);
    ExecModal(memo);
    // One account per line: " 101 ", an empty line and "102" give the two entries 101 and 102. A
    // repeated account is kept, which does not repeat rows because the entries end up in an IN
    // list.
    if (memo.Tag() == 2)
        for (const QString& line : memo.Memo1->toPlainText().split(u'\n'))
            if (!line.trimmed().isEmpty())
                selection_ << line.trimmed();
    cb_kantorClick();
}

void Tfr_InformasiKredit::bt_select_allClick()
{
    if (!MyQInfoKredit.isEmpty())
        DBGrid1->selectAll();
}

// Clears the marked rows of the grid only. The typed accounts in selection_ stay in force until
// bt_selectionClick() replaces them.
void Tfr_InformasiKredit::bt_resetClick()
{
    if (!MyQInfoKredit.isEmpty())
        DBGrid1->clearSelection();
}

void Tfr_InformasiKredit::bt_cellClick() { DBGrid1->toggleCellMode(); }

// Despite its name this changes the channelling code. It describes the change in a CodeChange and
// leaves the choice of code and the run over the rows to ChangeCodes(), which gets the statements
// for a row from the lambda below.
void Tfr_InformasiKredit::bt_edit_kolektorClick()
{
    // Reads from the loaded rows by row number, so the query must not be reopened before
    // ChangeCodes() has returned.
    auto text = [this](int row, const char* field) {
        return MyQInfoKredit.value(row, MyQInfoKredit.fieldIndex(QString::fromLatin1(field))).toString().trimmed();
    };
    collection::CodeChange change;
    change.table = QStringLiteral("kre_kode_chanelling");
    change.codeColumn = QStringLiteral("kode_chanelling");
    change.nameColumn = QStringLiteral("deskripsi_chanelling");
    change.rowCodeField = QStringLiteral("kode_chanelling");
    change.caption = QStringLiteral("Pilih Kode Chanelling");
    change.codeLabel = QStringLiteral("Kode Chanelling");
    change.nameLabel = QStringLiteral("Nama Chanelling");
    change.confirmStart = QStringLiteral("Yakin merubah data chanelling menjadi ");
    // Captures by reference, including `text`, so the function is valid only while this method
    // runs. Per row it yields three statements: the loan itself, its kre_nominatif row of
    // SystemDate, and the log entry. Portfolio rows of other report dates keep their old code. The
    // values are quoted into the text because these are plain statements without bindings.
    change.statements = [&](int row, const QString& code) {
        const QString account = text(row, "no_rekening");
        return QStringList{
            QStringLiteral("UPDATE %1.kredit SET kode_chanelling = %2 WHERE no_rekening = %3").arg(DbName, QuotedStr(code), QuotedStr(account)),
            QStringLiteral("UPDATE %1.kre_nominatif SET kode_chanelling = %2 WHERE tgl_laporan = %3 AND no_rekening = %4")
                .arg(DbName, QuotedStr(code), SqlDate(SystemDate), QuotedStr(account)),
            UserLogStatement(objectName(), QStringLiteral("Rubah Kode Chanelling=") + code + QStringLiteral(" nomor=") + account
                                               + QStringLiteral(" nama=") + text(row, "nama_nasabah_kre"))};
    };
    // Reloads only when the result is positive, so that the grid shows the new descriptions.
    // Otherwise the loaded rows and the user's marks are left alone.
    if (collection::ChangeCodes(this, MyQInfoKredit, DBGrid1, change) > 0)
        cb_kantorClick();
}
