/*
 * Runs the customer master screen: a searchable list of individual or corporate customers and the
 * actions on the chosen one. Actions that change a customer lock its record, read its rows afresh
 * through openCustomerQueries and show a modal dialog whose Tag becomes 2 on acceptance. Insert
 * and edit then collect their SQL into one script, so a failure leaves nothing half written.
 * Afterwards the list is read again and locate returns to the customer. The data module's
 * MyQTempNasabah is shared by these actions, so they follow the order lock, open, use, close.
 */
#include "customer/MasterDataNasabahSLIK.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Locks.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/ReportDesigner.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/TitleBanner.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/InformasiProfileNasabah.h"
#include "customer/CodeInputs.h"
#include "customer/CustomerChecks.h"
#include "customer/CustomerLoad.h"
#include "customer/CustomerRecord.h"
#include "customer/DaftarHistoryNasabah.h"
#include "customer/EntryFormApolo0005.h"
#include "customer/EntryMasterDataNasabahBadanUsaha.h"
#include "customer/EntryMasterDataNasabahIndividu.h"
#include "customer/EntryNasabahAPUPPT.h"
#include "customer/EntryNasabahSID.h"
#include "customer/PerubahanDataNasabah.h"
#include "customer/SettingNasabah.h"
#include "customer/rules/CorporateRecord.h"
#include "customer/rules/IdentityRules.h"
#include "customer/rules/RecordRules.h"
#include "customer/rules/RiskRules.h"
#include "platform/db/SqlScript.h"
#include "platform/grid/CellText.h"
#include "platform/grid/GridSql.h"

#include <QBoxLayout>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace {

// Serves both as the window's object name and as the source name given to the user log and the
// save scripts, so a change here shows up in each of these places.
const QString kFormName = QStringLiteral("fr_MasterDataNasabahSLIK");
const QString kBrowserEmptyList = QStringLiteral("Data Masih Kosong !");
const QString kSudahVerifikasiKoreksi = QStringLiteral("Data sudah di Verifikasi, tidak dapat di Koreksi !");
const QString kSudahVerifikasiHapus = QStringLiteral("Data sudah di Verifikasi, tidak dapat di Hapus !");

// Compares the setting with exactly "OTOMATIS". A missing setting falls back to an empty text and
// so means manual verification, where a customer marked "1" can no longer be edited or deleted on
// this screen. In automatic mode that block is lifted and the dialogs are preset to "1".
bool verificationIsAutomatic()
{
    return GetSetting(QStringLiteral("CSS"), QStringLiteral("CSS_VERIFIKASI_DATA"), QString()) == QStringLiteral("OTOMATIS");
}

// Releases a record lock on every way out of an operation.
class HeldLock {
public:
    // Taking the guard does not take the lock: the caller must already have got it through
    // lockCustomer. Creating the guard after a refused lock would release a record that somebody
    // else holds.
    explicit HeldLock(QString key) : key_(std::move(key)) {}
    // Runs on early returns and when a DbError passes through, which a plain call at the end of a
    // method would miss.
    ~HeldLock() { UnlockRecord(key_); }
    // A copy would release the same key a second time when it went out of scope, possibly while
    // the first holder was still working, so copying is ruled out.
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    QString key_;
};

// Edit, verification, view, related party, delete, regulator fields and risk profile all build
// their key here. Customer "123" gives "NAS123" in each of them, and that shared key is what makes
// these actions exclude one another.
QString lockKey(const QString& nasabahId) { return QStringLiteral("NAS") + nasabahId; }

// The regulator codes of the regency and province chosen in a block.
void fillRegionCodes(customer::AddressBlock& b)
{
    // The block holds the codes chosen on the screen, and the codes looked up from them go into
    // separate fields. This has to run before the address statements are built, since those are
    // made from the finished block.
    b.kota_kab_code = entryui::RegencyCode(b.kode_kotakab);
    b.propinsi_code = entryui::ProvinceCode(b.kode_provinsi);
}

// A statement of the customer rules with its values bound on the main
// connection, as a line of a save script.
QString bound(const custrules::BoundStatement& s)
{
    // Values are put into the text through QuotedStr instead of being sent as parameters, because
    // the save script is a list of plain statements. The closing semicolon is added here, so a
    // rule's statement must come without one.
    return zdb::bindParameters(s.sql, s.values, [](const QString& v) { return QuotedStr(v); }) + u';';
}

const QString kMakerIsChecker =
    QStringLiteral("Maaf, Data Nasabah tidak dapat diverifikasi oleh user yang menginput atau mengubah data tersebut...!");
const QString kChangedMeanwhile =
    QStringLiteral("Status Verifikasi Nasabah sudah diubah oleh user lain, silahkan di cek kembali...!");

// Gives QuotedStr the plain one-argument shape that the statement builders of the customer code
// take as their quoting function.
QString quoteMain(const QString& text) { return QuotedStr(text); }

// Backquoted identifier of a name the server itself listed.
QString identifier(const QString& name)
{
    // Works on a copy, since replace changes the string in place. Each backquote inside the name
    // is doubled, so a`b becomes `a``b` and cannot end the identifier early.
    QString n = name;
    return u'`' + n.replace(u'`', QStringLiteral("``")) + u'`';
}



// ChangedMeanwhile stands apart from Failed because there is no database error to show for it: the
// row was read, but it is gone or no longer in the state the checker saw.
enum class FlagWrite { Written, ChangedMeanwhile, Failed };

// Sets a customer's verification flag to `chosen` when it still is
// `seen`: the row is locked, read again and written in one transaction.
FlagWrite writeVerification(const QString& id, const QString& seen, const QString& chosen, QString& error)
{
    // Works directly on the main connection instead of through a save script, because the decision
    // to write depends on a value read inside the same transaction.
    zdb::SqlConnection& c = *MainConnection();
    // A transaction left open on the connection is rolled back first, so the read below starts in
    // a transaction of its own and the commit covers nothing but this flag.
    if (c.inTransaction())
        c.rollback();
    if (!c.startTransaction()) {
        error = zdb::errorMessage(c.lastError());
        return FlagWrite::Failed;
    }
    // FOR UPDATE keeps the row locked until the commit or rollback. Without it another workstation
    // could change the flag between this read and the UPDATE, and the comparison with `seen` would
    // prove nothing.
    zdb::SqlQuery read(&c, StatementPrefix()
                               + QStringLiteral("SELECT verifikasi FROM %1.nasabah WHERE nasabah_id=:id FOR UPDATE").arg(DbName));
    read.bindValue(QStringLiteral("id"), id);
    if (!read.open()) {
        error = read.errorText();
        c.rollback();
        return FlagWrite::Failed;
    }
    // A missing row counts as changed too, since the customer was deleted after the dialog opened.
    // For example, with "0" seen and "1" stored by now, nothing is written and the caller reports
    // the change. `error` stays untouched on this path.
    if (read.isEmpty() || read.value(0, 0).toString() != seen) {
        c.rollback();
        return FlagWrite::ChangedMeanwhile;
    }
    zdb::SqlQuery update(&c, StatementPrefix()
                                 + QStringLiteral("UPDATE %1.nasabah SET verifikasi=:flag WHERE nasabah_id=:id").arg(DbName));
    update.bindValue(QStringLiteral("flag"), chosen);
    update.bindValue(QStringLiteral("id"), id);
    // The commit is part of the test: an UPDATE that ran but could not be committed is a failure
    // as well.
    if (!update.exec() || !c.commit()) {
        // When the UPDATE itself failed, its query carries the error. When only the commit failed,
        // the query has no valid error and the text comes from the connection.
        error = update.lastError().isValid() ? update.errorText() : zdb::errorMessage(c.lastError());
        // A failed commit may already have ended the transaction, so the rollback is made only
        // while one is still open.
        if (c.inTransaction())
            c.rollback();
        return FlagWrite::Failed;
    }
    return FlagWrite::Written;
}
// Takes the next number for nasabah.nasabah_id from the template in the settings, with the
// business date as its date. Numbers are handed out once, so a caller keeps the result and does
// not call again expecting the same one.
QString nextCustomerNumber()
{
    return NextNumberFromTemplate(QStringLiteral("nasabah"), QStringLiteral("nasabah_id"),
                                  QStringLiteral("CSS_TEMPLATE_NASABAH_ID"), SystemDate, QString(), QString());
}

}  // namespace

// Binds the three queries to the main connection, builds the controls, wires the signals and only
// then applies rights and sorting through FormCreate. The list itself is not read here but on
// activation, by FormActivate.
Tfr_MasterDataNasabahSLIK::Tfr_MasterDataNasabahSLIK(QWidget* parent)
    : Tfr_template(parent), MyQNasabah(MainConnection()), MyQCDDEDD(MainConnection()), MyQTempNasabahApolo(MainConnection())
{
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Master Data Nasabah"));
    setSizeGripEnabled(true);
    MyQNasabah.setObjectName(QStringLiteral("MyQNasabah"));
    // The list query carries more columns than the grid shows. bt_infoClick, for instance, takes
    // the telephone numbers from the list row without another read, so a column missing from the
    // grid is not free to be dropped from this query.
    QStringList children, heirs;
    // Adds a name and a birth date column for each of seven children: i = 1 gives "nama_anak1,
    // tgl_lahir_anak1" and i = 7 ends with "tgl_lahir_anak7".
    for (int i = 1; i <= 7; ++i)
        children << QStringLiteral("nama_anak%1, tgl_lahir_anak%1").arg(i);
    // A repeated %1 is replaced everywhere by one arg call, so the prefix "waris2_" gives
    // "waris2_nama, waris2_alamat, waris2_tgl_lahir, waris2_sex, waris2_hub". The prefixes include
    // their underscore.
    for (const char* p : {"waris_", "waris2_", "waris3_"})
        heirs << QStringLiteral("%1nama, %1alamat, %1tgl_lahir, %1sex, %1hub").arg(QString::fromLatin1(p));
    // The words after "&" are macros that are filled in later: bt_searchClick sets WHERE, a click
    // on a column title sets ORDER and bt_refreshClick empties HAVING. Setting one has no effect
    // on the rows until the query is opened again.
    MyQNasabah.setSql(StatementPrefix()
                      + QStringLiteral("SELECT nasabah_id, nama_nasabah, alamat, verifikasi, din, kode_kantor, tgl_register, "
                                       "telpon, hp, %2, %3 FROM %1.nasabah &WHERE &HAVING &ORDER &LIMIT")
                            .arg(DbName, children.join(QStringLiteral(", ")), heirs.join(QStringLiteral(", "))));
    MyQCDDEDD.setObjectName(QStringLiteral("MyQCDDEDD"));
    // Both this query and the one for related parties get their WHERE from openCustomerQueries,
    // which narrows them to one customer before they are opened.
    MyQCDDEDD.setSql(StatementPrefix() + QStringLiteral("SELECT * FROM %1.nasabah_cdd_edd &WHERE").arg(DbName));
    MyQTempNasabahApolo.setObjectName(QStringLiteral("MyQTempNasabahApolo"));
    MyQTempNasabahApolo.setSql(StatementPrefix()
                               + QStringLiteral("SELECT nasabah_id, nama_terkait, no_identitas, alamat_terkait, jenis_terkait, "
                                                "hubungan_terkait FROM %1.apolo_f0005_nasabah &WHERE")
                                     .arg(DbName));

    const TitleBanner banner = MakeTitleBanner(
        this, QStringLiteral("lbl_judul"), QStringLiteral("Master Data Nasabah"), QStringLiteral("lbl_keterangan"),
        QStringLiteral("Form Aplikasi ini digunakan untuk mengelola Data Nasabah, Nasabah akan mendapatkan Nasabah ID "
                       "tunggal dan Data yang telah dimasukkan akan melalui Verifikasi Data Oleh Head/Spv Operasional agar "
                       "dapat diakses dari modul Tabungan, Deposito dan Kredit"));
    QWidget* header = banner.panel;
    lbl_judul = banner.caption;
    lbl_keterangan = banner.note;
    sb_logo = banner.logo;

    sPanelSearch = new QWidget(this);
    sPanelSearch->setObjectName(QStringLiteral("sPanelSearch"));
    Edit1 = new QLineEdit(sPanelSearch);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = new QPushButton(QStringLiteral("Search"), sPanelSearch);
    bt_search->setObjectName(QStringLiteral("bt_search"));
    bt_search->setAutoDefault(false);
    bt_debitur_perorangan = new QToolButton(sPanelSearch);
    bt_debitur_perorangan->setObjectName(QStringLiteral("bt_debitur_perorangan"));
    bt_debitur_perorangan->setText(QStringLiteral("Debitur Perorangan"));
    bt_debitur_perorangan->setToolTip(QStringLiteral("Debitur Perorangan"));
    bt_debitur_perorangan->setCheckable(true);
    // Checked at the start, so the first list shows individuals. The button is the only record of
    // which kind is listed, and individualList reads it back whenever a dialog or a condition
    // depends on the kind.
    bt_debitur_perorangan->setChecked(true);
    auto* searchRow = new QHBoxLayout(sPanelSearch);
    searchRow->setContentsMargins(0, 0, 0, 0);
    searchRow->addWidget(new QLabel(QStringLiteral("Search"), sPanelSearch));
    searchRow->addWidget(Edit1, 1);
    searchRow->addWidget(bt_search);
    searchRow->addWidget(bt_debitur_perorangan);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQNasabah);
    DBGrid1->setColumns({{QStringLiteral("nasabah_id"), QStringLiteral("Nasabah ID")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")},
                         {QStringLiteral("din"), QStringLiteral("DIN")},
                         {QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")},
                         {QStringLiteral("tgl_register"), QStringLiteral("Tgl Register")}});
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append, QStringLiteral(" -."));
    // The grid leaves the sorting to this class: DBGrid1TitleClick puts the chosen order into the
    // ORDER macro and the server sorts, instead of the loaded rows being rearranged.
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::Manual);
    ApplySessionLook(DBGrid1);
    // Columns 1 and 2 are the name and the address, counted from 0. resizeEvent widens or narrows
    // the same two, so a change in the column order must be made in both places.
    DBGrid1->setColumnWidth(1, 260);
    DBGrid1->setColumnWidth(2, 300);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("PanelBottom"));
    // Two rows, the tools above the record actions: in one row the buttons
    // an administrator sees make the screen wider than the workstation's.
    auto* rows = new QVBoxLayout(bottom);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    rows->addLayout(buttons);
    // Captures `buttons` by reference, so a new button lands in whichever row that pointer names
    // at the time of the call. The order of the calls below is therefore the order on the screen.
    auto button = [&](const char* name, const QString& caption) {
        QPushButton* b = ScreenButton(bottom, name, caption);
        buttons->addWidget(b);
        return b;
    };
    bt_refresh = button("bt_refresh", QStringLiteral("Refresh"));
    bt_APU_PPT = button("bt_APU_PPT", QStringLiteral("APU-PPT"));
    bt_history = button("bt_history", QStringLiteral("History"));
    bt_sid = button("bt_sid", QStringLiteral("SID-SLIK"));
    bt_info = button("bt_info", QStringLiteral("Info Profile"));
    bt_info->setToolTip(QStringLiteral("Informasi Nasabah"));
    bt_apolo = button("bt_apolo", QStringLiteral("Apolo"));
    bt_cell = button("bt_cell", QStringLiteral("Cell Mode"));
    bt_verifikasi_upload_ktp_kctt = button("bt_verifikasi_upload_ktp_kctt", QStringLiteral("Verifikasi Upload KTP dan KCTT"));
    bt_upload_ktp_kctt = button("bt_upload_ktp_kctt", QStringLiteral("Upload KTP dan KCTT"));
    // The stretch after the tools keeps them to the left. In the second row it comes first and
    // pushes the record actions to the right.
    buttons->addStretch(1);
    // Pointing the same variable at a new layout moves every later button() call to the second
    // row, because the lambda holds a reference to the variable and not a copy.
    buttons = new QHBoxLayout;
    rows->addLayout(buttons);
    buttons->addStretch(1);
    bt_verifikasi = button("bt_verifikasi", QStringLiteral("Verifikasi"));
    bt_view = button("bt_view", QStringLiteral("View"));
    bt_view->setToolTip(QStringLiteral("View"));
    bt_insert = button("bt_insert", QStringLiteral("Insert"));
    bt_edit = button("bt_edit", QStringLiteral("Edit"));
    bt_delete = button("bt_delete", QStringLiteral("Delete"));
    bt_close = button("bt_close", QStringLiteral("Close"));
    // Design visibility: the right-controlled buttons hidden, "SID-SLIK" shown.
    for (QPushButton* b : {bt_verifikasi_upload_ktp_kctt, bt_upload_ktp_kctt, bt_verifikasi, bt_view, bt_insert, bt_edit,
                           bt_delete})
        b->hide();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    e1 = PopupMenu1->addAction(QStringLiteral("Edit APU-PPT"));
    e1->setObjectName(QStringLiteral("e1"));
    l1 = PopupMenu1->addAction(QStringLiteral("Laporan APU-PPT"));
    l1->setObjectName(QStringLiteral("l1"));
    bt_desainapuppt = PopupMenu1->addAction(QStringLiteral("Desain APU-PPT"));
    bt_desainapuppt->setObjectName(QStringLiteral("bt_desainapuppt"));
    // These buttons offer the risk profile menu on a right click. The APU-PPT button opens the
    // same menu on an ordinary click through its own slot.
    for (QPushButton* b : {bt_APU_PPT, bt_upload_ktp_kctt, bt_verifikasi_upload_ktp_kctt}) {
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this, [this] { PopupMenu1->popup(QCursor::pos()); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(sPanelSearch);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(bottom);
    resize(1100, 600);
    // Taken after the resize, so that resizeEvent measures the first real change of width from
    // 1100 and not from the size the widget was created with.
    lastWidth_ = width();

    connect(bt_search, &QPushButton::clicked, this, &Tfr_MasterDataNasabahSLIK::bt_searchClick);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_MasterDataNasabahSLIK::Edit1Change);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_MasterDataNasabahSLIK::bt_searchClick);
    connect(bt_debitur_perorangan, &QToolButton::clicked, this, &Tfr_MasterDataNasabahSLIK::bt_debitur_peroranganClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_MasterDataNasabahSLIK::DBGrid1DblClick);
    connect(DBGrid1, &zgrid::DataGrid::titleClicked, this, &Tfr_MasterDataNasabahSLIK::DBGrid1TitleClick);
    connect(sb_logo, &QToolButton::clicked, this, &Tfr_MasterDataNasabahSLIK::sb_logoClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_MasterDataNasabahSLIK::bt_refreshClick);
    connect(bt_APU_PPT, &QPushButton::clicked, this, &Tfr_MasterDataNasabahSLIK::bt_APU_PPTClick);
    connect(bt_history, &QPushButton::clicked, this, &Tfr_MasterDataNasabahSLIK::bt_historyClick);
    connect(bt_info, &QPushButton::clicked, this, &Tfr_MasterDataNasabahSLIK::bt_infoClick);
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_MasterDataNasabahSLIK::bt_cellClick);
    // An empty message means there is nothing more to tell: the row was no longer there, or the
    // dialog code has already spoken for itself, as it does for a verified customer.
    connect(DBGrid1, &zgrid::DataGrid::cellRefused, this, [](const QString& message) {
        if (!message.isEmpty())
            ShowMsg(2, message);
    });
    // The list is read again after a cell's save, standing on the same customer.
    connect(DBGrid1, &zgrid::DataGrid::cellSaved, this, [this](int row) {
        // The id is read before reloadList, because the saved row may stand elsewhere in the new
        // list, for instance after a changed name in a list sorted by name. The row number alone
        // would then point at another customer.
        const int column = MyQNasabah.fieldIndex(QStringLiteral("nasabah_id"));
        const QString id = row < MyQNasabah.rowCount() ? MyQNasabah.value(row, column).toString() : QString();
        reloadList();
        locate(id);
    });
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_MasterDataNasabahSLIK::bt_insertClick);
    connect(bt_verifikasi, &QPushButton::clicked, this, &Tfr_MasterDataNasabahSLIK::bt_verifikasiClick);
    connect(bt_view, &QPushButton::clicked, this, &Tfr_MasterDataNasabahSLIK::bt_viewClick);
    connect(bt_apolo, &QPushButton::clicked, this, &Tfr_MasterDataNasabahSLIK::bt_apoloClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_MasterDataNasabahSLIK::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_MasterDataNasabahSLIK::bt_deleteClick);
    connect(bt_sid, &QPushButton::clicked, this, &Tfr_MasterDataNasabahSLIK::bt_sidClick);
    connect(bt_upload_ktp_kctt, &QPushButton::clicked, this, &Tfr_MasterDataNasabahSLIK::bt_upload_ktp_kcttClick);
    connect(bt_verifikasi_upload_ktp_kctt, &QPushButton::clicked, this,
            &Tfr_MasterDataNasabahSLIK::bt_verifikasi_upload_ktp_kcttClick);
    // Closing goes straight to the dialog's reject. There is nothing to save on this screen
    // itself, as each action has finished its own work by then.
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(e1, &QAction::triggered, this, &Tfr_MasterDataNasabahSLIK::e1Click);
    connect(l1, &QAction::triggered, this, &Tfr_MasterDataNasabahSLIK::l1Click);
    connect(bt_desainapuppt, &QAction::triggered, this, &Tfr_MasterDataNasabahSLIK::bt_desainapupptClick);
    // Has to come after the controls and their wiring, since it reads the grid's first column and
    // shows or hides buttons and a menu item.
    FormCreate();
    fr_MasterDataNasabahSLIK = this;
}

Tfr_MasterDataNasabahSLIK::~Tfr_MasterDataNasabahSLIK()
{
    // Clears the global pointer only while it still names this window. If a newer window has
    // registered itself in the meantime, its pointer survives the end of the older one.
    if (fr_MasterDataNasabahSLIK == this)
        fr_MasterDataNasabahSLIK = nullptr;
}

void Tfr_MasterDataNasabahSLIK::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_close)
        return;  // the base constructor's run, before the controls exist
    // Without a connection the rights cannot be read. Returning here leaves the buttons that the
    // constructor hid, such as Insert, Edit and Delete, hidden.
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    // Starts with the first grid column as the sort field. bt_searchClick searches that field as
    // well as the number and the name, so sort_ needs a value before the first search.
    sort_ = DBGrid1->fieldAt(0);
    DBGrid1->setOrderText(sort_);
    DBGrid1->setSortColumn(0);
    // Name and description of each right, paired by position with the buttons array below. A right
    // inserted in one array and not at the same place in the other would open the wrong button.
    // bt_verifikasi is not among them, so this method leaves it as the constructor set it.
    const std::pair<const char*, const char*> rights[] = {
        {"fr_EditDataSIDNasabah", "Wewenang Edit Data SID Nasabah"},
        {"fr_UpdateKTPdanKCTTNasabah", "Upload KTP dan KCCT"},
        {"fr_VerifikasiUpdateKTPdanKCTTNasabah", "Verifikasi Upload KTP dan KCCT"},
        {"fr_InsertMasterDataNasabahSLIK", "Insert Data Master Nasabah SLIK"},
        {"fr_EditMasterDataNasabahSLIK", "Edit Data Master Nasabah SLIK"},
        {"fr_DeleteMasterDataNasabahSLIK", "Delete Data Master Nasabah SLIK"},
        {"fr_ViewMasterDataNasabahSLIK", "View Data Master Nasabah SLIK"},
    };
    QPushButton* buttons[] = {bt_sid, bt_upload_ktp_kctt, bt_verifikasi_upload_ktp_kctt, bt_insert, bt_edit, bt_delete, bt_view};
    for (int i = 0; i < 7; ++i) {
        const bool allowed = CheckMenuRight(LoginUser, QString::fromLatin1(rights[i].first),
                                            QString::fromLatin1(rights[i].second), false);
        // "SID-SLIK" is visible by design and must be hidden when the right is missing, so it is
        // set both ways. The others start hidden and only need showing.
        if (i == 0)
            buttons[i]->setVisible(allowed);
        else if (allowed)
            buttons[i]->show();
    }
    bt_desainapuppt->setVisible(mayDesign());
}

// The risk profile sheet's layout is changed by administrators and IT only.
bool Tfr_MasterDataNasabahSLIK::mayDesign() const
{
    return IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT"));
}

void Tfr_MasterDataNasabahSLIK::designRiskProfile(QWidget* owner)
{
    // The right is tested here again although the menu item is hidden without it, because the
    // preview window's Design button comes this way too.
    if (!mayDesign())
        return;
    // The layout is drawn over the chosen customer's profile, as its sheet
    // prints it; with no customer listed it is drawn over no rows.
    QVector<QPair<QString, zsheet::DataTable>> sample;
    // Stays empty when no customer is listed; the designer then gets neither rows nor texts and
    // still opens the layout.
    QHash<QString, QVariant> texts;
    if (!listEmpty()) {
        try {
            // riskProfileTexts and the sample rows both read MyQCDDEDD, so the customer's queries
            // must be open before either is made. A failed read ends the method before any
            // designer appears.
            openCustomerQueries(currentId());
            sample = {{QStringLiteral("cdd"), zsheet::DataTable::fromQuery(MyQCDDEDD)}};
            texts = riskProfileTexts();
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
            return;
        }
    }
    Tfr_ReportDesigner designer(QStringLiteral("LapAPUPPTNasabah.zrpt"), owner);
    designer.setSample(sample, texts, {});
    ExecModal(designer);
    // openCustomerQueries opened the data module's shared query, and it is closed here once the
    // designer is done with its sample.
    dm_qln1->MyQTempNasabah.close();
}

QHash<QString, QVariant> Tfr_MasterDataNasabahSLIK::riskProfileTexts() const
{
    // One level per rated factor. The order must stay that of the column names below, since
    // AverageOfProfile receives only the numbers and not which factor they belong to.
    std::array<int, 7> levels{};
    static const char* const columns[7] = {"no_identitas_nilai", "lokasi_usaha_nilai", "bidang_usaha_nilai",
                                           "nilai_transaksi_nilai", "kegiatan_usaha_nilai", "struktur_kepemilikkan_nilai",
                                           "informasilain_nilai"};
    // Needs MyQCDDEDD opened for the customer beforehand. A customer without a stored profile
    // gives seven zeros instead of a read from an empty result.
    for (int i = 0; i < 7; ++i)
        levels[i] = MyQCDDEDD.isEmpty() ? 0 : MyQCDDEDD.integer(QString::fromLatin1(columns[i]));
    const custrules::ProfileAverage average = custrules::AverageOfProfile(levels);
    // The keys are the parameter names the layout uses, so they cannot be renamed here alone. When
    // the average yields no class, the class prints as an empty text.
    return {{QStringLiteral("cNilaiRata"), average.text()},
            {QStringLiteral("cKelas"), average.riskClass ? QString(QChar::fromLatin1(*average.riskClass)) : QString()}};
}

void Tfr_MasterDataNasabahSLIK::FormActivate()
{
    Tfr_template::FormActivate();
    // The list is read on each activation with the search text and customer kind as they stand, so
    // changes made elsewhere appear when the user comes back to the window.
    bt_searchClick();
}

// ---------------------------------------------------------------- list

bool Tfr_MasterDataNasabahSLIK::individualList() const { return bt_debitur_perorangan->isChecked(); }

// A query that is not open counts as empty too. The actions test this first, so they do not read
// fields of a row that does not exist.
bool Tfr_MasterDataNasabahSLIK::listEmpty() const { return !MyQNasabah.isActive() || MyQNasabah.isEmpty(); }

QString Tfr_MasterDataNasabahSLIK::currentId() const
{
    // Gives an empty text when no row is there, which reloadList and bt_historyClick rely on
    // because they call it without checking the list first.
    return listEmpty() ? QString() : MyQNasabah.text(QStringLiteral("nasabah_id"));
}

void Tfr_MasterDataNasabahSLIK::reloadList()
{
    // A refresh stays on the customer it stood on.
    const QString current = currentId();
    // Opens with the macros as they were last set, so the search filter survives a reload. The
    // current id was taken before this line because opening replaces the rows.
    if (!MyQNasabah.open()) {
        ShowMsg(2, MyQNasabah.errorText());
        return;
    }
    // An empty id is a prefix of every number, so locate would simply choose the first row; the
    // test leaves the position alone instead.
    if (!current.isEmpty())
        locate(current);
}

// Turns the search box, the kind button and the sort field into the WHERE macro and opens the
// list. Other methods call it after a save as well, so the user returns to the same filtered list
// with the new values in it.
void Tfr_MasterDataNasabahSLIK::bt_searchClick()
{
    const QString kind = individualList() ? QStringLiteral("jenis_debitur=\"0\"") : QStringLiteral("jenis_debitur=\"1\"");
    const QString text = Edit1->text().trimmed();
    // sort_ holds a sort order, possibly with a direction. Only the field in it can stand before
    // LIKE or be looked up among the result's columns.
    const QString sortField = zgrid::orderField(sort_);
    QString where;
    if (text.isEmpty()) {
        where = QStringLiteral("WHERE ") + kind;
    } else {
        // The typed text is searched for as written: "%" and "_" in it are
        // no wildcards.
        const QString pattern = QuotedStr(u'%' + zgrid::likeLiteral(text) + u'%');
        // One test per field: with "ani" typed and the list sorted by address, alamat, nasabah_id
        // and nama_nasabah are each compared with %ani%. A sort field equal to one of the other
        // two just repeats a test. Text that is not a plain column name is left out, since it goes
        // into the SQL unquoted.
        QStringList tests;
        for (const QString& field : {sortField, QStringLiteral("nasabah_id"), QStringLiteral("nama_nasabah")})
            if (zgrid::isColumnName(field))
                tests << field + QStringLiteral(" LIKE ") + pattern;
        where = QStringLiteral("WHERE (") + tests.join(QStringLiteral(" or ")) + QStringLiteral(") AND ") + kind;
    }
    // The brackets around the joined tests matter: AND binds tighter than OR, so without them the
    // customer kind would limit only the last test and customers of the other kind would slip into
    // the list.
    MyQNasabah.setMacro(QStringLiteral("WHERE"), where);
    if (!MyQNasabah.open())
        ShowMsg(2, MyQNasabah.errorText());
    // With Tag 1 the cursor goes to the first row whose sort field equals the whole typed text,
    // ignoring case. So "budi" stands on "BUDI" even when "ABUDIMAN" is listed above it. If the
    // sort field is not in the result, col is negative and the loop does not run.
    if (Tag() == 1 && !text.isEmpty()) {
        const int col = MyQNasabah.fieldIndex(sortField);
        for (int r = 0; col >= 0 && r < MyQNasabah.rowCount(); ++r)
            if (MyQNasabah.value(r, col).toString().compare(text, Qt::CaseInsensitive) == 0) {
                DBGrid1->setCurrentRow(r);
                break;
            }
    }
}

void Tfr_MasterDataNasabahSLIK::bt_refreshClick()
{
    // Only the HAVING condition is dropped. The WHERE from the last search stays, so a refresh
    // repeats that search instead of showing all customers.
    MyQNasabah.setMacro(QStringLiteral("HAVING"), QString());
    reloadList();
}

void Tfr_MasterDataNasabahSLIK::bt_debitur_peroranganClick() { bt_searchClick(); }

void Tfr_MasterDataNasabahSLIK::Edit1Change()
{
    // Searches by itself only for an emptied box or from the sixth character on, counted without
    // outer blanks. "Budi S" has six and searches at once; "Budi" waits for Enter or the Search
    // button, which spares the server a wide query at each early keystroke.
    const QString text = Edit1->text().trimmed();
    if (text.isEmpty() || text.size() > 5)
        bt_searchClick();
}

void Tfr_MasterDataNasabahSLIK::DBGrid1DblClick()
{
    // The visible buttons stand for what the user may do here. Edit wins when both are shown, and
    // with neither of them a double click does nothing.
    if (bt_edit->isVisible())
        bt_editClick();
    else if (bt_verifikasi->isVisible())
        bt_verifikasi->click();
}

void Tfr_MasterDataNasabahSLIK::DBGrid1TitleClick(int column, const QString& order)
{
    Q_UNUSED(column);
    // Besides the order, this decides which field the next search looks in. The reload here keeps
    // the existing WHERE, so the change of search field takes effect with the next search only.
    sort_ = order;
    MyQNasabah.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(sort_));
    reloadList();
}

void Tfr_MasterDataNasabahSLIK::sb_logoClick() { sPanelSearch->setVisible(!sPanelSearch->isVisible()); }

void Tfr_MasterDataNasabahSLIK::bt_cellClick()
{
    // Row mode selects whole rows (several at once); cell mode single cells.
    // Cells are edited only where the screen edits customers (its Edit
    // button): the name and the street, each through the entry dialog's
    // save. The number, office, verification and register date are the
    // record's own, and the DIN is not the dialog's (its save blanks it).
    const bool editable = bt_edit->isVisibleTo(this);
    // An empty list of fields leaves no cell open for editing while cell mode itself still works
    // for selecting. The save function runs later from the grid, so it captures this window and
    // not any local value.
    DBGrid1->setCellEditing(editable ? QStringList{QStringLiteral("nama_nasabah"), QStringLiteral("alamat")} : QStringList{},
                            [this](int row, const QString& field, const QString& text) { return saveCell(row, field, text); });
    DBGrid1->toggleCellMode(true);
}

std::optional<QString> Tfr_MasterDataNasabahSLIK::saveCell(int row, const QString& field, const QString& text)
{
    // Answers the grid in three ways: nullopt when the cell was stored, a text to show when it was
    // refused, and an empty text when it was refused with nothing more to say. A row that has left
    // the list gives the last.
    if (row < 0 || row >= MyQNasabah.rowCount())
        return QString();
    // The text(...) calls below read the query's current record, which need not be the row of the
    // edited cell, so the query is moved there first. currentId depends on it as well.
    MyQNasabah.setRecNo(row);
    // Keeps the value as listed beside the typed one. applyCell compares the listed value with the
    // stored one to notice that somebody changed the customer after the list was read.
    CellChange cell{field, MyQNasabah.text(field), text, {}, zgrid::CellTitle(*DBGrid1->queryModel(), field)};
    if (correctCustomer(currentId(), MyQNasabah.text(QStringLiteral("verifikasi")), individualList(), &cell) == Correction::Saved)
        return std::nullopt;
    return cell.refusal;
}

void Tfr_MasterDataNasabahSLIK::keyPressEvent(QKeyEvent* e)
{
    // F11 opens the customer settings for the IT group only, but the key is consumed for everyone,
    // so it does not reach the base class for other users either.
    if (e->key() == Qt::Key_F11) {
        if (IsUserInGroup(LoginUser, QStringLiteral("IT"))) {
            Tfr_SettingNasabah settings(this);
            ExecModal(settings);
        }
        return;
    }
    Tfr_template::keyPressEvent(e);
}

void Tfr_MasterDataNasabahSLIK::resizeEvent(QResizeEvent* e)
{
    Tfr_template::resizeEvent(e);
    // "Nama Nasabah" and "Alamat" take the change of width, half each.
    const int half = (width() - lastWidth_) / 2;
    // Updated before the early return, so each event is measured from the width just before it.
    // The grid test covers events that arrive before the grid has been created.
    lastWidth_ = width();
    if (half == 0 || !DBGrid1)
        return;
    // The floor of 20 keeps a column from vanishing or getting a negative width when the window is
    // made very narrow.
    for (int c : {1, 2})
        DBGrid1->setColumnWidth(c, std::max(20, DBGrid1->columnWidth(c) + half));
}

void Tfr_MasterDataNasabahSLIK::locate(const QString& nasabahId)
{
    // Compares by prefix without regard to case and stops at the first match in list order. A
    // customer who is not in the list, perhaps filtered out by the search, leaves the position as
    // it is.
    const int col = MyQNasabah.fieldIndex(QStringLiteral("nasabah_id"));
    for (int r = 0; col >= 0 && r < MyQNasabah.rowCount(); ++r)
        if (MyQNasabah.value(r, col).toString().startsWith(nasabahId, Qt::CaseInsensitive)) {
            DBGrid1->setCurrentRow(r);
            return;
        }
}

bool Tfr_MasterDataNasabahSLIK::lockCustomer(const QString& key)
{
    // On true the caller owns the lock and hands it to a HeldLock. On false the user has already
    // been told who holds the record, so callers return without a message of their own.
    if (LockRecord(key, 3))
        return true;
    ShowLockHolderWarning(key);
    return false;
}

void Tfr_MasterDataNasabahSLIK::openCustomerQueries(const QString& nasabahId)
{
    // The same condition goes into three queries: the customer row in the shared data module, the
    // due diligence row and the related party row. Together they are what the dialogs are loaded
    // from.
    const QString where = QStringLiteral("WHERE nasabah_id=") + QuotedStr(nasabahId);
    for (zdb::SqlQuery* q : {&dm_qln1->MyQTempNasabah, &MyQCDDEDD, &MyQTempNasabahApolo}) {
        q->setMacro(QStringLiteral("WHERE"), where);
        // Throws DbError at the first query that fails, so a normal return means that all three
        // are open. Each may still be empty, which callers test where it matters.
        q->openOrThrow();
    }
}

// ---------------------------------------------------------------- insert and edit

void Tfr_MasterDataNasabahSLIK::presetNewIndividual(Tfr_EntryMasterDataNasabahIndividu& d, const QString& number)
{
    // Reads a default from the "CSS" section; a setting that does not exist comes back as an empty
    // text and is passed on to the fields as such.
    auto setting = [](const char* key) { return GetSetting(QStringLiteral("CSS"), QString::fromLatin1(key), QString()); };
    d.sLabelCaption->setText(QStringLiteral("Entry Data Master Nasabah Individu"));
    d.setWindowTitle(QString());
    d.cb_verifikasi->setCurrentText(verificationIsAutomatic() ? QStringLiteral("1") : QStringLiteral("0"));
    // A new customer's verification follows from the setting alone, so the person entering the
    // data can see it but not choose it.
    d.cb_verifikasi->setEnabled(false);
    ApplyEntryFieldWidths(d);
    d.nasabah_id->setText(number);
    d.nasabah_id->setReadOnly(setting("CSS_ENTRY_NASABAH_NASABAH_ID_READ_ONLY") == QStringLiteral("YA"));
    entryui::SelectKey(d.cb_kantor, LoginKodeKantor);
    d.tgl_register->setDate(SystemDate);
    d.tgl_register->setEnabled(false);
    d.cdd->tglcddedd->setDate(SystemDate);
    // Sets the risk level lists to their first entry, so a new due diligence form does not start
    // with levels left unchosen.
    for (auto* l : d.cdd->levelLists())
        l->select(0);
    // Proposes the first row the server returns from a code table. Table and column names go into
    // the SQL unquoted, which suits the fixed names passed below and would not suit typed text.
    auto firstCode = [](const char* table, const char* column) {
        return GetSQLValue(QStringLiteral("SELECT %2 FROM %1.%3 LIMIT 1").arg(DbName, QString::fromLatin1(column),
                                                                           QString::fromLatin1(table)));
    };
    d.cdd->bidang_usaha->setText(firstCode("css_kode_group1", "DESKRIPSI_GROUP1"));
    d.cb_jenis_kelamin->setCurrentText(QStringLiteral("L"));
    for (QDateEdit* date : {d.tgl_lahir, d.tgl_expired_identitas, d.tgl_lahir_pasangan, d.tgl_nikah_pasangan})
        date->setDate(SystemDate);
    // The setting holds the name of an identity document, while the list is keyed by jenis_id, so
    // the name is translated through the code table first.
    entryui::SelectKey(d.cb_identitas,
                       GetSQLValue(QStringLiteral("SELECT jenis_id FROM %1.css_kode_jenis_identitas WHERE nama_identitas=%2")
                                       .arg(DbName, QuotedStr(setting("CSS_SETTING_KODE_JENIS_ID_DEFAULT")))));
    entryui::SelectItem(d.cb_agama, setting("CSS_SETTING_AGAMA_DEFAULT"));
    d.cb_status_nikah->setCurrentIndex(1);
    // Called by hand so that what depends on the marital status is brought in line before the
    // dialog is shown, whether or not setting the index changed anything.
    d.cb_status_nikahChange();
    d.cb_alamat_legal->setCurrentText(QStringLiteral("KTP"));
    d.cb_alamat_tagih->setCurrentText(QStringLiteral("SURAT"));
    entryui::SelectKey(d.cb_kotamadya, setting("CSS_SETTING_KODE_KAB_DEFAULT"));
    entryui::SelectKey(d.cb_provinsi, setting("CSS_SETTING_KODE_PROPINSI_DEFAULT"));
    entryui::SelectKey(d.cb_pekerjaan, firstCode("css_kode_group1", "kode_group1"));
    entryui::SelectKey(d.cb_pendidikan, firstCode("css_kode_group3", "kode_group3"));
    entryui::SelectKey(d.cb_warganegara, firstCode("css_kode_group2", "kode_group2"));
    entryui::SelectKey(d.cb_sumber_penghasilan, setting("CSS_SETTING_SUMBER_PENGHASILAN_DEFAULT"));
    entryui::SelectKey(d.cb_pemasukan_perbulan, setting("CSS_SETTING_PEMASUKAN_PERBULAN_DEFAULT"));
    entryui::SelectKey(d.cb_freq_pemasukan, setting("CSS_SETTING_FREQ_PEMASUKAN_DEFAULT"));
    entryui::SelectKey(d.cb_pengeluaran_perbulan, setting("CSS_SETTING_PENGELUARAN_PERBULAN_DEFAULT"));
    entryui::SelectKey(d.cb_freq_pengeluaran, setting("CSS_SETTING_FREQ_PENGELUARAN_DEFAULT"));
    entryui::SelectKey(d.cb_sumber_dana_setoran, setting("CSS_SETTING_SUMBER_DANA_SETORAN_DEFAULT"));
    d.slik_kode_negara->setText(setting("CSS_SETTING_NEGARA_DEBITUR_DEFAULT"));
    // Setting a field's text from code does not count as the user leaving it, so the check that
    // normally runs on leaving is called directly. The other regulator codes set below follow the
    // same pattern.
    d.slik_kode_negaraExit();
    entryui::SelectKey(d.cb_jenis_debitur, setting("CSS_SETTING_JENIS_DEBITUR_DEFAULT"));
    for (QLineEdit* e : {d.slik_kode_gelar, d.slik_kode_pekerjaan, d.slik_kode_sektor_ekonomi, d.npwp_perorangan})
        e->clear();
    d.slik_kode_hub_ljk->setText(QStringLiteral("N"));
    d.slik_kode_hub_ljkExit();
    d.slik_kode_gol_debitur->setText(QStringLiteral("S14"));
    d.slik_kode_gol_debiturExit();
}

void Tfr_MasterDataNasabahSLIK::bt_insertClick()
{
    GetSetting(QStringLiteral("CSS"), QStringLiteral("CSS_TEMPLATE_NASABAH_ID"), QStringLiteral("###.[999999]"));
    if (!individualList()) {
        insertCorporate();
        return;
    }
    auto dialog = std::make_unique<Tfr_EntryMasterDataNasabahIndividu>(this);
    Tfr_EntryMasterDataNasabahIndividu& d = *dialog;
    // The number is drawn before the dialog opens so that the user sees it. It is kept apart from
    // the field's content, because the field may be editable and the two are compared after
    // acceptance.
    const QString proposed = nextCustomerNumber();
    presetNewIndividual(d, proposed);
    // Tag is how the dialog reports its outcome. It is set to 0 last, after the presets, so that
    // only an accepted save can leave the 2 tested below.
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() == 2) {
        // The number is settled at acceptance. The proposed number is this
        // workstation's alone (numbers are handed out once), so it is kept
        // while nobody has stored it; a typed or meanwhile stored number is
        // replaced by the next one.
        const QString shownNumber = d.nasabah_id->text();
        customer::IndividualCustomer c = d.readCustomer();
        const bool free = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah WHERE nasabah_id=%2")
                                          .arg(DbName, QuotedStr(shownNumber))) == QStringLiteral("0");
        c.nasabah_id = shownNumber == proposed && free ? proposed : nextCustomerNumber();
        d.nasabah_id->setText(c.nasabah_id);
        WriteUserLog(kFormName, true,
                     QStringLiteral("Entry Master Data Nasabah : Verifikasi=") + d.cb_verifikasi->currentText()
                         + QStringLiteral(", Nasabah id=") + c.nasabah_id + QStringLiteral(", Nama Nasabah=") + d.nm_nasabah->text());
        // Done once before the script is built. The lambda below captures `c` by reference, so the
        // statements of a first and of a repeated attempt both contain the codes.
        for (customer::AddressBlock* b : {&c.ktp, &c.surat, &c.kantor})
            fillRegionCodes(*b);
        // Copied out of the globals because the script may be built a second time under another
        // number, and that attempt must include the same parts as the first.
        const bool children = NasAnakChanged;
        const bool heirs = NasWarisChanged;
        // Everything of the new customer in one transaction: a failed save
        // leaves no part of it behind.
        auto script = [&](const QString& number) {
            // Row, address and related party statements take the number from `c`, so it is changed
            // there first. The detail statements get both numbers: the one to store under, and
            // `shownNumber`, under which the dialog was working when it closed. With shownNumber
            // "A7" and a retry under "A8", the rows go from A7 to A8.
            c.nasabah_id = number;
            QStringList s = NewScript();
            s << customer::CustomerRowStatement(c, customer::SaveKind::Insert, DbName, SystemDate, LoginUserId, quoteMain)
              << customer::AddressStatement(c, DbName, quoteMain)
              << customer::CddStatement(number, c.nm_nasabah, c.kode_kantor, c.cdd, DbName, quoteMain)
              << customer::RelatedPartyStatement(c, DbName, quoteMain);
            if (children)
                s << CustomerDetailStatements(CustomerDetail::Children, number, NasTempAnakTable, shownNumber);
            if (heirs)
                s << CustomerDetailStatements(CustomerDetail::Heirs, number, NasTempWarisTable, shownNumber);
            // A new customer gets a scan only from a picture chosen now.
            if (!c.ktpScan.newJpeg.isEmpty() && !d.scan_ktp->picture().isNull())
                s << customer::ScanStatement(number, QStringLiteral("scan_ktp"), {c.ktpScan.newJpeg, false}, DbName, quoteMain);
            // Follows the same rule as the identity card: the dialog must hold a picture and there
            // must be new image data. Otherwise no statement for the signature is added.
            if (!c.ttdScan.newJpeg.isEmpty() && !d.scan_ttd->picture().isNull())
                s << customer::ScanStatement(number, QStringLiteral("scan_tanda_tangan"), {c.ttdScan.newJpeg, false}, DbName,
                                             quoteMain);
            return s;
        };
        // Passes c.nasabah_id itself and not a copy. saveNewCustomer takes it by reference and
        // sees the new value when the script is built again under another number.
        saveNewCustomer(script, c.nasabah_id, d.nasabah_id);
    }
    // The save script names the scratch tables as the source of children and heirs, so they may be
    // dropped only after it has run. This also happens when the dialog was cancelled.
    d.dropScratchTables();
    dialog.reset();
    dm_qln1->MyQTempNasabah.close();
    reloadList();
}

void Tfr_MasterDataNasabahSLIK::bt_editClick()
{
    if (listEmpty()) {
        ShowMsg(2, kBrowserEmptyList);
        return;
    }
    // Hands over the verification as the list shows it. correctCustomer uses that value for the
    // full dialog, and the stored one for a cell change.
    editCustomer(currentId(), MyQNasabah.text(QStringLiteral("verifikasi")), individualList());
}

namespace {

// The street typed into the list's address cell replaces the part the list
// shows; the rest of a long street (kept in the second column) stays.
QString streetWithCell(const QString& stored, const QString& listed, const QString& typed)
{
    // With "Jl. Melati 10 Blok C" stored, "Jl. Melati 10" listed and "Jl. Mawar 5" typed, the
    // result is "Jl. Mawar 5 Blok C". When the stored street does not begin with the listed part,
    // there is no remainder to keep and the typed text replaces it all.
    return stored.startsWith(listed) ? typed + stored.mid(listed.size()) : typed;
}

// Puts a cell's change into the filled dialog and presses its save, as the
// user would; answers a refusal to show, or nullopt when the dialog
// accepted the change. `nameKeys`: the keys the dialog's name field lets be
// typed; a name that adds another character is refused with the field's
// own message, as typing it there would be.
template <class Dialog>
std::optional<QString> applyCell(Dialog& d, QLineEdit* name, QLineEdit* street, const Tfr_MasterDataNasabahSLIK::CellChange& cell,
                                 std::optional<custrules::KeyFilter> nameKeys = std::nullopt)
{
    // The customer as stored, read under the lock: a value another user
    // changed after the list was read is not overwritten unseen.
    if (dm_qln1->MyQTempNasabah.isEmpty() || dm_qln1->MyQTempNasabah.text(cell.field) != cell.listed)
        return QStringLiteral("Maaf, Data sudah diubah oleh user lain, silahkan di cek kembali...!");
    // Holds the field's message when the text does not fit. It is tested after both branches and
    // ends the method before the save is pressed, so a shortened value is not stored.
    std::optional<QString> tooLong;
    if (cell.field == u"nama_nasabah") {
        const QString typed = cell.text.trimmed();
        if (nameKeys) {
            // Only what the change adds is typed: characters the stored name
            // already holds (a dot of an old record) stay as they would in
            // the dialog.
            QHash<QChar, int> added;
            // Counts each character of the new name and takes off those of the listed name. From
            // "A. Budi" to "A. Budi S." the dot counts 2 - 1 = 1 and is checked as added, while
            // the "A" comes to 0 and is not. A removed character goes below zero and is passed
            // over.
            for (const QChar c : typed)
                ++added[c];
            for (const QChar c : cell.listed)
                --added[c];
            for (auto it = added.cbegin(); it != added.cend(); ++it)
                if (it.value() > 0 && !custrules::KeyAccepted(*nameKeys, it.key()))
                    return custrules::KeyRefusalMessage(*nameKeys);
        }
        tooLong = zgrid::PutCellText(name, cell.title, typed);
    } else if (cell.field == u"alamat") {
        // The street field already holds the loaded street, possibly longer than what the list
        // shows, so the cell's text is merged into it instead of simply replacing it.
        tooLong = zgrid::PutCellText(street, cell.title, streetWithCell(street->text(), cell.listed, cell.text.trimmed()));
    } else {
        // The grid offers only the two fields above for editing. A different one is refused
        // without a message, and nothing has been put into the dialog at this point.
        return QString();
    }
    if (tooLong)
        return tooLong;
    // Reset immediately before pressing save, so that a 2 afterwards can only come from this very
    // call.
    d.setTag(0);
    d.bt_saveClick();
    // Any other Tag means that the dialog did not accept. The empty text tells the caller that it
    // was refused and that there is no message to add.
    return d.Tag() == 2 ? std::nullopt : std::optional<QString>(QString());
}

}  // namespace

void Tfr_MasterDataNasabahSLIK::editCustomer(const QString& id, const QString& verified, bool individual)
{
    // Without a cell the same path opens the full dialog for the user. The outcome is not needed
    // here, since that path refreshes the list itself.
    correctCustomer(id, verified, individual, nullptr);
}

// Serves both the edit dialog and a single edited cell, so both pass the same lock, checks and
// save. Saved means that the script was stored, and NotOpened that the lock was refused. Refused
// covers the rest: a cancelled dialog, a verified customer, a rejected cell or a failed save.
Tfr_MasterDataNasabahSLIK::Correction Tfr_MasterDataNasabahSLIK::correctCustomer(const QString& id, const QString& verified,
                                                                              bool individual, CellChange* cell)
{
    const QString key = lockKey(id);
    if (!lockCustomer(key))
        return Correction::NotOpened;
    HeldLock held(key);
    openCustomerQueries(id);
    // Corporate customers branch off only after the lock is taken and the queries are open;
    // editCorporate relies on both. `held` lives until that call has returned.
    if (!individual)
        return editCorporate(id, verified, key, cell);
    auto dialog = std::make_unique<Tfr_EntryMasterDataNasabahIndividu>(this);
    Tfr_EntryMasterDataNasabahIndividu& d = *dialog;
    d.sLabelCaption->setText(bt_edit->text() + QStringLiteral(" Data Master Nasabah Individu"));
    d.setWindowTitle(QString());
    d.cb_verifikasi->setEnabled(false);
    d.nasabah_id->setEnabled(false);
    const bool automatic = verificationIsAutomatic();
    // A cell goes by the verification as stored (read under the lock), not
    // as the list showed it.
    const QString storedVerified = dm_qln1->MyQTempNasabah.text(QStringLiteral("verifikasi"));
    // Read-only needs manual mode and the flag "1". In automatic mode verified customers stay
    // editable. For a cell listed as "0" but stored as "1" the stored value decides, and the
    // change is refused.
    const bool readOnly = !automatic && (cell ? storedVerified : verified) == QStringLiteral("1");
    if (readOnly) {
        ShowMsg(2, kSudahVerifikasiKoreksi);
        // Running FormActivate while this label is disabled is how the dialog is put into its
        // read-only state; the label is then enabled again so that it shows normally. Save and
        // Cancel are set afterwards, so the user can only leave.
        d.lbl_view_only->setEnabled(false);
        d.FormActivate();
        d.lbl_view_only->setEnabled(true);
        d.bt_save->setEnabled(false);
        d.bt_cancel->setEnabled(true);
    }
    d.cb_verifikasi->setCurrentText(automatic ? QStringLiteral("1") : storedVerified);
    // Fills the dialog from the rows opened under the lock. It must come before applyCell, which
    // compares, changes and saves the loaded content of the whole customer and not just one
    // column.
    LoadCustomerIntoDialog(d, id, MyQCDDEDD, MyQTempNasabahApolo);
    d.setTag(0);
    if (!cell) {
        // For a cell the dialog is not shown at all: it is loaded, changed and saved in memory. A
        // cell of a read-only customer takes neither branch, so Tag stays 0 and nothing is
        // written.
        ExecModal(d);
    } else if (!readOnly) {
        if (const auto refused = applyCell(d, d.nm_nasabah, d.ktp.alamat1, *cell, custrules::KeyFilter::Name)) {
            // Makes sure that a refusal cannot enter the save block below, whatever value the
            // dialog left in its Tag.
            d.setTag(0);
            cell->refusal = *refused;
        }
    }
    bool saved = false;
    if (d.Tag() == 2) {
        WriteUserLog(kFormName, true,
                     QStringLiteral("Edit Master Data Nasabah : Verifikasi=") + d.cb_verifikasi->currentText()
                         + QStringLiteral(", Nasabah id=") + id + QStringLiteral(", Nama Nasabah=") + d.nm_nasabah->text());
        customer::IndividualCustomer c = d.readCustomer();
        for (customer::AddressBlock* b : {&c.ktp, &c.surat, &c.kantor})
            fillRegionCodes(*b);
        // The whole change in one transaction, children, heirs and scans
        // included: a failed save changes nothing.
        QStringList s = NewScript();
        // No related party statement here, unlike in the insert: on an existing customer that row
        // is kept through bt_apoloClick.
        s << customer::CustomerRowStatement(c, customer::SaveKind::Edit, DbName, SystemDate, LoginUserId, quoteMain)
          << customer::CddStatement(c.nasabah_id, c.nm_nasabah, c.kode_kantor, c.cdd, DbName, quoteMain)
          << customer::AddressStatement(c, DbName, quoteMain);
        // Children present in the scratch table are written again even when nobody touched them.
        // With an empty table the flag alone decides, so removing the last child is still stored
        // while a customer who had none gets no statements.
        if (!d.MyQTempAnak.isEmpty())
            NasAnakChanged = true;
        if (NasAnakChanged)
            s << CustomerDetailStatements(CustomerDetail::Children, c.nasabah_id, NasTempAnakTable, c.nasabah_id);
        if (NasWarisChanged)
            s << CustomerDetailStatements(CustomerDetail::Heirs, c.nasabah_id, NasTempWarisTable, c.nasabah_id);
        // Pairs each image column with its scan so that both go through the same rule. An empty
        // statement means that the picture stays as it is, and nothing is added to the script for
        // it.
        for (const auto& [column, scan] : {std::pair{QStringLiteral("scan_ktp"), c.ktpScan},
                                           std::pair{QStringLiteral("scan_tanda_tangan"), c.ttdScan}}) {
            const QString statement = customer::ScanStatement(c.nasabah_id, column, scan, DbName, quoteMain);
            if (!statement.isEmpty())
                s << statement;
        }
        SaveOptions o;
        o.question = SaveQuestion::Reset;
        o.errorFirst = true;
        saved = SaveScriptWithRetry(s, kFormName, o);
        // Released before the list is read again, so colleagues need not wait for that. The
        // release must come after the save, whose retries still need the customer to themselves.
        UnlockRecord(key);
        // A cell's list is read again once its editor has closed.
        if (!cell) {
            bt_searchClick();
            locate(d.nasabah_id->text());
        }
    }
    d.dropScratchTables();
    dialog.reset();
    dm_qln1->MyQTempNasabah.close();
    // When a cell was edited the grid's cellSaved handler reloads the list instead, and only after
    // a successful save.
    if (!cell)
        reloadList();
    return saved ? Correction::Saved : Correction::Refused;
}

// ---------------------------------------------------------------- corporate customers

void Tfr_MasterDataNasabahSLIK::presetNewCorporate(Tfr_EntryMasterDataNasabahBadanUsaha& d, const QString& number)
{
    auto setting = [](const char* key) { return GetSetting(QStringLiteral("CSS"), QString::fromLatin1(key), QString()); };
    d.sLabelCaption->setText(QStringLiteral("Entry Data Master Nasabah Badan Usaha"));
    d.setWindowTitle(QString());
    d.cb_verifikasi->setCurrentText(verificationIsAutomatic() ? QStringLiteral("1") : QStringLiteral("0"));
    d.cb_verifikasi->setEnabled(false);
    ApplyEntryFieldWidths(d);
    d.nasabah_id->setText(number);
    d.nasabah_id->setReadOnly(setting("CSS_ENTRY_NASABAH_NASABAH_ID_READ_ONLY") == QStringLiteral("YA"));
    d.reloadOfficers();
    entryui::SelectKey(d.cb_kantor, LoginKodeKantor);
    // The financial and registration dates start from the business date, so none of them opens on
    // a date that has nothing to do with this entry.
    for (QDateEdit* date : {d.tgl_register, d.tgl_akte_badan_usaha, d.tgl_akte_perubahan_badan_usaha, d.slik_tgl_pemeringkat})
        date->setDate(SystemDate);
    d.npwp_badan_usaha->clear();
    d.cdd->tglcddedd->setDate(SystemDate);
    for (auto* l : d.cdd->levelLists())
        l->select(0);
    d.cdd->bidang_usaha->setText(
        GetSQLValue(QStringLiteral("SELECT DESKRIPSI_GROUP1 FROM %1.css_kode_group1 LIMIT 1").arg(DbName)));
    // Each code of the settings followed by its check, which shows its
    // description (and fills the computed due-diligence factors).
    d.kode_jenis_badan_usaha->setText(setting("CSS_SETTING_JENIS_BADAN_USAHA_DEBITUR_DEFAULT"));
    d.kode_jenis_badan_usahaExit();
    entryui::SelectKey(d.cb_jenis_debitur, setting("CSS_SETTING_JENIS_DEBITUR_BADAN_DEFAULT"));
    d.slik_kode_negara_debitur->setText(setting("SLIK_SETTING_NEGARA_DEBITUR_DEFAULT"));
    d.slik_kode_negara_debiturExit();
    d.slik_kode_gol_debitur->setText(setting("SLIK_SETTING_GOLONGAN_DEBITUR_BADAN_DEFAULT"));
    d.slik_kode_gol_debiturExit();
    d.slik_kode_sektor_ekonomi->setText(setting("SLIK_SETTING_BIDANG_USAHA_DEBITUR_DEFAULT"));
    d.slik_kode_sektor_ekonomiExit();
    d.slik_kode_hubungan_ljk->setText(setting("SLIK_SETTING_HUBUNGAN_DEBITUR_DEFAULT"));
    d.slik_kode_hubungan_ljkExit();
    d.slik_kode_lembaga_pemeringkat->setText(setting("SLIK_SETTING_LEMBAGA_PEMERINGKAT_DEBITUR_DEFAULT"));
    d.slik_kode_lembaga_pemeringkatExit();
}

// `number` is a reference to the number inside the caller's customer record, and `script` writes
// to that same record. Each time the script is built, `number` changes with it. Passing a copy
// would leave the field and the final locate with the old number.
void Tfr_MasterDataNasabahSLIK::saveNewCustomer(const std::function<QStringList(const QString&)>& script, const QString& number,
                                                QLineEdit* shown)
{
    SaveOptions o;
    o.question = SaveQuestion::Reset;
    o.errorFirst = true;
    // A number that another workstation stored meanwhile is never
    // overwritten: the save takes the next one (the script keeps the number
    // it was made with in `number`).
    o.mend = [&](const QString&, QStringList& s) {
        // Zero means that the number is still free, so the failure had another cause; false leaves
        // it to be reported. Any other answer, for instance "1", means that the number is taken by
        // now and a new one can help.
        if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah WHERE nasabah_id=%2").arg(DbName, QuotedStr(number)))
            == QStringLiteral("0"))
            return false;
        // Replaces the failed script as a whole, because the number occurs in many of its
        // statements. The field is updated after this line, when `number` already refers to the
        // new value.
        s = script(nextCustomerNumber());
        shown->setText(number);
        return true;
    };
    SaveScriptWithRetry(script(number), kFormName, o);
    // Runs whether or not the save succeeded. After a failure the customer is simply not found and
    // the list stays at its first position.
    bt_searchClick();
    locate(number);
}

void Tfr_MasterDataNasabahSLIK::insertCorporate()
{
    // Follows the same steps as the individual insert with the corporate dialog: propose a number,
    // show the dialog, settle the number, build the script and save it through saveNewCustomer.
    auto dialog = std::make_unique<Tfr_EntryMasterDataNasabahBadanUsaha>(this);
    Tfr_EntryMasterDataNasabahBadanUsaha& d = *dialog;
    const QString proposed = nextCustomerNumber();
    presetNewCorporate(d, proposed);
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() == 2) {
        // The number is settled at acceptance, as for individuals.
        const QString shownNumber = d.nasabah_id->text();
        custrules::CorporateCustomer c = d.readCustomer();
        // The due diligence answers are read once, outside the script lambda, so a second attempt
        // under another number stores the same answers without asking the dialog again.
        const customer::CddAnswers cdd = d.cdd->read();
        const bool free = GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.nasabah WHERE nasabah_id=%2")
                                          .arg(DbName, QuotedStr(shownNumber))) == QStringLiteral("0");
        c.nasabah_id = shownNumber == proposed && free ? proposed : nextCustomerNumber();
        d.nasabah_id->setText(c.nasabah_id);
        WriteUserLog(kFormName, true,
                     QStringLiteral("Entry Master Data Nasabah Badan Usaha : Verifikasi=") + d.cb_verifikasi->currentText()
                         + QStringLiteral(", Nasabah id=") + c.nasabah_id + QStringLiteral(", Nama Nasabah=")
                         + d.nama_badan_usaha->text());
        c.address.kota_kab_code = entryui::RegencyCode(c.address.kode_kotakab);
        c.address.propinsi_code = entryui::ProvinceCode(c.address.kode_provinsi);
        // Kept as a local value for the same reason as in the individual insert: a repeated script
        // must decide about the officers exactly as the first did.
        const bool owners = NasOwnersChanged;
        // The customer, his address, due diligence, related party, officers
        // and financial statement in one transaction.
        auto script = [&](const QString& number) {
            c.nasabah_id = number;
            QStringList s = NewScript();
            // Mixes two kinds of statements: the corporate rules return SQL with separate values,
            // which bound() turns into text, while the due diligence builder quotes its own values
            // through quoteMain.
            s << bound(custrules::CorporateInsertStatement(c, DbName, SystemDate, LoginUserId))
              << customer::CddStatement(number, c.nama_badan_usaha, c.kode_kantor, cdd, DbName, quoteMain)
              << bound(custrules::CorporateAddressStatement(c, DbName))
              << bound(custrules::CorporateRelatedPartyStatement(c, DbName));
            if (owners)
                s << CustomerDetailStatements(CustomerDetail::Owners, number, NasTempTable, shownNumber);
            s << bound(custrules::FinancialStatementStatement(c, LoginKodeKantor, DbName));
            return s;
        };
        saveNewCustomer(script, c.nasabah_id, d.nasabah_id);
    }
    dialog.reset();
    dm_qln1->MyQTempNasabah.close();
    reloadList();
}

// Runs only within correctCustomer, which holds the lock and has opened the customer's queries. It
// gets the lock key so that it can release the record as soon as the save is over.
Tfr_MasterDataNasabahSLIK::Correction Tfr_MasterDataNasabahSLIK::editCorporate(const QString& id, const QString& verified,
                                                                            const QString& key, CellChange* cell)
{
    auto dialog = std::make_unique<Tfr_EntryMasterDataNasabahBadanUsaha>(this);
    Tfr_EntryMasterDataNasabahBadanUsaha& d = *dialog;
    d.sLabelCaption->setText(bt_edit->text() + QStringLiteral(" Data Master Nasabah Badan Usaha"));
    d.setWindowTitle(QString());
    d.cb_verifikasi->setEnabled(false);
    d.nasabah_id->setEnabled(false);
    const bool automatic = verificationIsAutomatic();
    const QString storedVerified = dm_qln1->MyQTempNasabah.text(QStringLiteral("verifikasi"));
    // The same rule as for individuals: a cell is judged by the stored flag, the dialog by the
    // listed one, and automatic mode blocks neither.
    const bool readOnly = !automatic && (cell ? storedVerified : verified) == QStringLiteral("1");
    if (readOnly) {
        ShowMsg(2, kSudahVerifikasiKoreksi);
        d.bt_save->setEnabled(false);
    }
    d.cb_verifikasi->setCurrentText(automatic ? QStringLiteral("1") : storedVerified);
    LoadCustomerIntoDialog(d, id, MyQCDDEDD, MyQTempNasabahApolo);
    if (readOnly)
        viewOnly(d);
    d.setTag(0);
    if (!cell) {
        ExecModal(d);
    } else if (!readOnly) {
        // No key filter is passed, so a company name may gain characters that a person's name may
        // not. The check against the stored value and the length check still apply.
        if (const auto refused = applyCell(d, d.nama_badan_usaha, d.alamat, *cell)) {
            d.setTag(0);
            cell->refusal = *refused;
        }
    }
    bool saved = false;
    if (d.Tag() == 2) {
        WriteUserLog(kFormName, true,
                     QStringLiteral("Edit Master Data Nasabah : Verifikasi=") + d.cb_verifikasi->currentText()
                         + QStringLiteral(", Nasabah id=") + id + QStringLiteral(", Nama Nasabah=") + d.nama_badan_usaha->text());
        custrules::CorporateCustomer c = d.readCustomer();
        c.address.kota_kab_code = entryui::RegencyCode(c.address.kode_kotakab);
        c.address.propinsi_code = entryui::ProvinceCode(c.address.kode_provinsi);
        // The whole change in one transaction, the officers included: a
        // failed save changes nothing. The officers are rewritten only
        // when they were changed.
        QStringList s = NewScript();
        // The row to update is named by `id`, the customer that was locked, and not by the content
        // of the dialog's number field.
        s << bound(custrules::CorporateUpdateStatement(c, id, DbName, SystemDate, LoginUserId))
          << customer::CddStatement(id, c.nama_badan_usaha, c.kode_kantor, d.cdd->read(), DbName, quoteMain)
          << bound(custrules::CorporateAddressStatement(c, DbName));
        if (NasOwnersChanged)
            s << CustomerDetailStatements(CustomerDetail::Owners, id, NasTempTable, id);
        s << bound(custrules::FinancialStatementStatement(c, LoginKodeKantor, DbName));
        SaveOptions o;
        o.question = SaveQuestion::Reset;
        o.errorFirst = true;
        saved = SaveScriptWithRetry(s, kFormName, o);
        // The early release lets other workstations open the customer while this one is still
        // reading its list.
        UnlockRecord(key);
        if (!cell) {
            bt_searchClick();
            locate(id);
        }
    }
    dialog.reset();
    dm_qln1->MyQTempNasabah.close();
    if (!cell)
        reloadList();
    return saved ? Correction::Saved : Correction::Refused;
}

// ---------------------------------------------------------------- verification and view

void Tfr_MasterDataNasabahSLIK::viewOnly(Tfr_template& dialog)
{
    // FormActivate looks at this label: run while it is disabled, it leaves the dialog read-only.
    // The order disable, activate, enable is therefore essential. Enabling it afterwards only
    // restores how the label looks.
    dialog.lbl_view_only->setEnabled(false);
    dialog.FormActivate();
    dialog.lbl_view_only->setEnabled(true);
}

void Tfr_MasterDataNasabahSLIK::bt_verifikasiClick() { openForCheck(true); }

void Tfr_MasterDataNasabahSLIK::bt_viewClick() { openForCheck(false); }

// Shared by Verifikasi and View. Both show the customer read-only under the lock; with `verify`
// the flag can also be chosen and saved. The entry dialog does not write the flag itself: its
// accepted Tag leads to writeVerification, which stores that one column only.
void Tfr_MasterDataNasabahSLIK::openForCheck(bool verify)
{
    if (listEmpty()) {
        ShowMsg(2, kBrowserEmptyList);
        return;
    }
    const QString id = currentId();
    const QString key = lockKey(id);
    if (!lockCustomer(key))
        return;
    // Released on every way out, a failing read included.
    HeldLock held(key);
    // Used for its caption alone, so the dialog's title repeats the word on the button that was
    // pressed.
    QPushButton* button = verify ? bt_verifikasi : bt_view;
    // Declared outside the try block so that the clean-up after the catch reaches it. It is still
    // null there if the read failed before a dialog was made.
    std::unique_ptr<Tfr_template> dialog;
    try {
        openCustomerQueries(id);
        zdb::SqlQuery& n = dm_qln1->MyQTempNasabah;
        // Read under the lock: the state the verification changes, and
        // whoever entered or last changed the customer.
        const QString stored = n.isEmpty() ? QString() : n.text(QStringLiteral("verifikasi"));
        // Whoever entered or last changed a customer may not verify him, which keeps entry and
        // approval with two people. A row without a user id passes, and viewing is not restricted.
        // The test comes before any dialog is built.
        if (verify && !n.isEmpty() && !n.text(QStringLiteral("userid")).isEmpty()
            && n.text(QStringLiteral("userid")) == LoginUserId) {
            ShowMsg(2, kMakerIsChecker);
            dm_qln1->MyQTempNasabah.close();
            return;
        }
        const bool individual = individualList();
        // The two dialog classes share only their base class, so the controls needed below are
        // picked out here once. The rest of the method then works the same for both kinds.
        QComboBox* cb_verifikasi = nullptr;
        QPushButton *bt_save = nullptr, *bt_cancel = nullptr;
        QLineEdit* name = nullptr;
        if (individual) {
            auto* d = new Tfr_EntryMasterDataNasabahIndividu(this);
            dialog.reset(d);
            d->sLabelCaption->setText(button->text() + QStringLiteral(" Data Master Nasabah Individu"));
            cb_verifikasi = d->cb_verifikasi;
            bt_save = d->bt_save;
            bt_cancel = d->bt_cancel;
            name = d->nm_nasabah;
            d->nasabah_id->setEnabled(false);
        } else {
            auto* d = new Tfr_EntryMasterDataNasabahBadanUsaha(this);
            dialog.reset(d);
            d->sLabelCaption->setText(button->text() + QStringLiteral(" Data Master Nasabah Badan Usaha"));
            cb_verifikasi = d->cb_verifikasi;
            bt_save = d->bt_save;
            bt_cancel = d->bt_cancel;
            name = d->nama_badan_usaha;
            d->nasabah_id->setEnabled(false);
        }
        dialog->setWindowTitle(QString());
        cb_verifikasi->setEnabled(false);
        const bool automatic = verificationIsAutomatic();
        // An already verified customer is still shown after the message, but without a way to
        // save. In automatic mode this does not apply, and the dialog can be confirmed again.
        const bool alreadyVerified = verify && !automatic && stored == QStringLiteral("1");
        if (alreadyVerified)
            ShowMsg(2, kSudahVerifikasiKoreksi);
        // Only a verification that may still happen saves; the computed
        // due-diligence factors are then brought up to date by the load.
        bt_save->setEnabled(verify && !alreadyVerified);
        LoadCustomerIntoDialog(*dialog, id, MyQCDDEDD, MyQTempNasabahApolo);
        // Read-only, whichever kind and action: a checker changes nothing
        // but the verification.
        viewOnly(*dialog);
        // Set a second time because the read-only pass in between affects the buttons. The first
        // setting matters during the load, this one for the user.
        bt_save->setEnabled(verify && !alreadyVerified);
        bt_cancel->setEnabled(true);
        // In manual mode the list starts at the stored state, for instance "0", and the checker
        // picks another. In automatic mode a verification starts at "1" already. A stored text
        // that is not in the list leaves nothing selected.
        cb_verifikasi->setCurrentIndex(cb_verifikasi->findText(verify && automatic ? QStringLiteral("1") : stored));
        // Comes after viewOnly, which would otherwise leave the checker without the one control he
        // is here for.
        cb_verifikasi->setEnabled(verify);
        dialog->setTag(0);
        ExecModal(*dialog);
        const QString shownId = id;
        const QString shownName = name->text();
        if (verify && dialog->Tag() == 2) {
            // The flag changes only from the state this checker saw: a
            // customer verified or changed meanwhile elsewhere is refused.
            QString error;
            // `stored` was read under the lock when the dialog opened and is compared again inside
            // the transaction. The user log gets its line only when the flag was really written,
            // not for a refused or failed attempt.
            switch (writeVerification(id, stored, cb_verifikasi->currentText(), error)) {
            case FlagWrite::Written:
                WriteUserLog(kFormName, true,
                             QStringLiteral("Verifikasi Master Data Nasabah : Verifikasi=") + cb_verifikasi->currentText()
                                 + QStringLiteral(", Nasabah id=") + shownId + QStringLiteral(", Nama Nasabah=") + shownName);
                break;
            case FlagWrite::ChangedMeanwhile: ShowMsg(2, kChangedMeanwhile); break;
            case FlagWrite::Failed: ShowMsg(2, error); break;
            }
        } else if (!verify) {
            WriteUserLog(kFormName, true,
                         QStringLiteral("View Master Data Nasabah : , Nasabah id=") + shownId + QStringLiteral(", Nama Nasabah=")
                             + shownName);
        }
        // Also taken when the flag was refused or failed, so the list shows the state that got in
        // the way. A cancelled verification skips this and only gets the plain reload at the end.
        if (!verify || dialog->Tag() == 2) {
            UnlockRecord(key);
            bt_searchClick();
            locate(shownId);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Only the individual dialog has scratch tables to drop. The cast gives null for a corporate
    // dialog and also when no dialog was created.
    if (auto* d = qobject_cast<Tfr_EntryMasterDataNasabahIndividu*>(dialog.get()))
        d->dropScratchTables();
    dialog.reset();
    dm_qln1->MyQTempNasabah.close();
    reloadList();
}

// ---------------------------------------------------------------- related party (form 0005)

void Tfr_MasterDataNasabahSLIK::bt_apoloClick()
{
    if (listEmpty()) {
        ShowMsg(2, kBrowserEmptyList);
        return;
    }
    const QString id = currentId();
    const QString key = lockKey(id);
    // The customer is held while his row is open, so that no edit or
    // delete elsewhere meets the save.
    if (!lockCustomer(key))
        return;
    HeldLock held(key);
    try {
        openCustomerQueries(id);
        zdb::SqlQuery& n = dm_qln1->MyQTempNasabah;
        if (n.isEmpty())
            return;
        // "N" marks a customer without a relation to the bank, for whom there is nothing to enter
        // on this form. The stored value is tested, not what the list shows.
        if (n.text(QStringLiteral("slik_kode_hub_ljk")) == QStringLiteral("N")) {
            ShowMsg(2, QStringLiteral("Nasabah Tersebut Bukan Nasabah Terkait..."));
            return;
        }
        // Looks the customer's identity number up in a table of the Apolo database. Someone found
        // in either of the two forms checked below is reported there already and is turned away
        // here with a message.
        auto listed = [&](const char* table) {
            zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                                  + QStringLiteral("SELECT COUNT(*) FROM %1.%2 WHERE nik=:nik")
                                                        .arg(DbApolo, QString::fromLatin1(table)));
            q.bindValue(QStringLiteral("nik"), n.text(QStringLiteral("no_id")));
            q.openOrThrow();
            return q.value(0, 0).toInt() != 0;
        };
        if (listed("apolo_f0002")) {
            ShowMsg(2, QStringLiteral("Nasabah Tersebut Merupakan Data Aggota Direksi/Dewan Komisaris..."));
            return;
        }
        if (listed("apolo_f0003")) {
            ShowMsg(2, QStringLiteral("Nasabah Tersebut Merupakan Data Organ Pelaksan QLN..."));
            return;
        }
        Tfr_EntryFormApolo0005 d(this);
        // Limits the fields to the widths of the stored columns before they are filled and edited.
        d.limitToStoredWidths();
        // A row that was saved before is shown as it was stored. Otherwise the fields are proposed
        // from the customer's own data, and nothing is stored until the dialog is accepted.
        if (!MyQTempNasabahApolo.isEmpty()) {
            d.nomor_cif->setText(MyQTempNasabahApolo.text(QStringLiteral("nasabah_id")));
            d.no_ktp->setText(MyQTempNasabahApolo.text(QStringLiteral("no_identitas")));
            d.nama->setText(MyQTempNasabahApolo.text(QStringLiteral("nama_terkait")));
            d.alamat->setText(MyQTempNasabahApolo.text(QStringLiteral("alamat_terkait")));
            d.sandi_jenis_pihak_terkait->setText(MyQTempNasabahApolo.text(QStringLiteral("jenis_terkait")));
            // The kind of related party is checked before the relationship is filled in. The
            // relationship's own check follows after both branches, so it runs once for whichever
            // values were set.
            d.sandi_jenis_pihak_terkaitExit();
            d.sandi_hubungan_pihak_terkait->setText(MyQTempNasabahApolo.text(QStringLiteral("hubungan_terkait")));
        } else {
            d.nomor_cif->setText(n.text(QStringLiteral("nasabah_id")));
            d.no_ktp->setText(n.text(QStringLiteral("no_id")));
            d.nama->setText(n.text(QStringLiteral("nama_nasabah")));
            // The identity-card street as the customer row keeps it.
            d.alamat->setText(n.text(QStringLiteral("alamat")) + n.text(QStringLiteral("alamat2")));
            // The proposed codes come from parameters, with "01" as the fallback when the
            // parameter is not set.
            d.sandi_jenis_pihak_terkait->setText(GetParam(QStringLiteral("NS_APOLO_JENIS_TERKAIT"), QStringLiteral("01")));
            d.sandi_jenis_pihak_terkaitExit();
            d.sandi_hubungan_pihak_terkait->setText(GetParam(QStringLiteral("NS_APOLO_HUB_JENIS_TERKAIT"), QStringLiteral("01")));
        }
        d.sandi_hubungan_pihak_terkaitExit();
        d.setTag(0);
        ExecModal(d);
        if (d.Tag() == 2) {
            // One statement covers both the first entry and a later correction: if a row with the
            // same unique key exists, it is updated instead. Each named value appears in both
            // halves, so a new column has to be added to the column list, to the values and to the
            // update part.
            custrules::BoundStatement s{QStringLiteral("INSERT INTO %1.apolo_f0005_nasabah (nasabah_id, nama_terkait, no_identitas, "
                                                       "alamat_terkait, jenis_terkait, hubungan_terkait) VALUES (:id, :nama, :ktp, "
                                                       ":alamat, :jenis, :hubungan) ON DUPLICATE KEY UPDATE nasabah_id=:id, "
                                                       "nama_terkait=:nama, no_identitas=:ktp, alamat_terkait=:alamat, "
                                                       "jenis_terkait=:jenis, hubungan_terkait=:hubungan")
                                            .arg(DbName),
                                        {{QStringLiteral("id"), d.nomor_cif->text()},
                                         {QStringLiteral("nama"), d.nama->text()},
                                         {QStringLiteral("ktp"), d.no_ktp->text()},
                                         {QStringLiteral("alamat"), d.alamat->text()},
                                         {QStringLiteral("jenis"), d.sandi_jenis_pihak_terkait->text()},
                                         {QStringLiteral("hubungan"), d.sandi_hubungan_pihak_terkait->text()}}};
            zdb::SqlQuery q(MainConnection(), StatementPrefix() + s.sql);
            for (auto it = s.values.begin(); it != s.values.end(); ++it)
                q.bindValue(it.key(), it.value());
            if (!q.exec())
                ShowMsg(2, q.errorText());
            // Reads the row back so that the query holds what the database now has, also after a
            // failed write.
            MyQTempNasabahApolo.openOrThrow();
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    dm_qln1->MyQTempNasabah.close();
}

// ---------------------------------------------------------------- delete

void Tfr_MasterDataNasabahSLIK::bt_deleteClick()
{
    if (listEmpty()) {
        ShowMsg(2, kBrowserEmptyList);
        return;
    }
    const QString id = currentId();
    // In manual mode a verified customer cannot be deleted. The flag is the listed one here, and
    // the check comes before the lock so that a refusal does not occupy the record.
    if (!verificationIsAutomatic() && MyQNasabah.text(QStringLiteral("verifikasi")) == QStringLiteral("1")) {
        ShowMsg(2, kSudahVerifikasiHapus);
        return;
    }
    const QString key = lockKey(id);
    if (!lockCustomer(key))
        return;
    HeldLock held(key);
    const QString quotedId = QuotedStr(id);
    // Every table that may keep the customer, the accounts first; one
    // statement finds the first that holds a row of the customer.
    QStringList used;
    // `used` and `probes` grow together: probe() adds the table's name first and then a SELECT
    // carrying the same index. The number that comes back can therefore be turned into a name
    // again.
    QStringList probes;
    auto probe = [&](const QString& schema, const QString& table, const QString& extra) {
        used << identifier(schema) + u'.' + identifier(table);
        // probes.size() is read before the new entry is added: tabung gets 0, deposito 1, kredit
        // 2, and the first table from the view 3. EXISTS stops at the first matching row, so large
        // tables are not counted through.
        probes << QStringLiteral("SELECT ") + QString::number(probes.size())
                      + QStringLiteral(" AS n FROM DUAL WHERE EXISTS(SELECT 1 FROM ") + used.last()
                      + QStringLiteral(" WHERE nasabah_id=") + quotedId + extra + u')';
    };
    for (const char* table : {"tabung", "deposito", "kredit"})
        probe(DbName, QString::fromLatin1(table), QString());
    zdb::SqlQuery& tables = dm_qln1->MyQTableList;
    tables.setSql(StatementPrefix()
                  + QStringLiteral("SELECT table_schema, table_name, column_name, character_maximum_length FROM %1.vzent_nasabah_id")
                        .arg(DbName));
    // The view names the tables to look through, so the list is not fixed in this code. If it
    // cannot be read the method stops with an exception before anything is deleted, and the guard
    // releases the lock.
    tables.openOrThrow();
    for (int r = 0; r < tables.rowCount(); ++r) {
        const QString table = tables.value(r, 1).toString();
        // Daily snapshots: only today's rows keep a customer.
        const bool snapshot = table == QStringLiteral("kre_nominatif") || table == QStringLiteral("tab_nominatif")
            || table == QStringLiteral("dep_nominatif");
        probe(tables.value(r, 0).toString(), table,
              snapshot ? QStringLiteral(" AND tgl_laporan=") + SqlDate(SystemDate) : QString());
    }
    // Each SELECT yields a row only when its table holds the customer, and the smallest index
    // wins. With rows in both deposito and kredit, 1 and 2 come back and deposito is reported. The
    // three account tables were added first, so they are named before others.
    const QString first = GetSQLValue(QStringLiteral("SELECT n AS hasil FROM (") + probes.join(QStringLiteral(" UNION ALL "))
                                      + QStringLiteral(") p ORDER BY n LIMIT 1"));
    // An empty answer means that no probe found a row. The index has to be tested as text, because
    // 0 is a valid hit and stands for tabung.
    if (!first.isEmpty()) {
        ShowMsg(2, QStringLiteral("Data sudah dipakai oleh system (") + used.value(first.toInt())
                       + QStringLiteral("), tidak dapat dihapus...!"));
        return;
    }
    // Asked only after the checks, so the user is not made to confirm a deletion that would then
    // be refused. The lock stays in place while the question is open.
    if (!ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?")))
        return;
    WriteUserLog(kFormName, true,
                 QStringLiteral("Delete Master Data Nasabah : Verifikasi=") + MyQNasabah.text(QStringLiteral("verifikasi"))
                     + QStringLiteral(", Nasabah id=") + id + QStringLiteral(", Nama Nasabah=")
                     + MyQNasabah.text(QStringLiteral("nama_nasabah")));
    // The customer and every row that belongs to it, in one transaction.
    QStringList script;
    for (const char* table : {"nasabah", "nasabah_alamat", "nasabah_anak", "nasabah_waris", "nasabah_cdd_edd", "nasabah_image",
                              "apolo_f0005_nasabah", "nasabah_laporan_keuangan", "nasabah_pengurus_pemilik"})
        script << QStringLiteral("DELETE FROM %1.%2 WHERE nasabah_id=%3;").arg(DbName, QString::fromLatin1(table), quotedId);
    const QString text = script.join(QStringLiteral("\r\n"));
    // The statements are joined into one text and sent together; a failure part way must not leave
    // a customer without his address or his heirs.
    const zdb::ScriptResult result = zdb::runScript(*MainConnection(), StatementPrefix() + text);
    if (!result.ok) {
        LogFailedStatement(text, result.error);
        // Shows only what stands between the first and the last quote of the error: "row 'A7' in
        // use" gives A7. With fewer than two quotes the whole error text is used. The complete
        // error goes to the log in either case.
        const int first = result.error.indexOf(u'\'');
        const int last = result.error.lastIndexOf(u'\'');
        const QString part = first >= 0 && last > first ? result.error.mid(first + 1, last - first - 1) : result.error;
        ShowMsg(2, part + QStringLiteral("dihapus !"));
        return;
    }
    // From here on the customer no longer exists, so the key is freed before the list is read. The
    // reload cannot find him and does not move to another customer by id.
    UnlockRecord(key);
    dm_qln1->MyQTempNasabah.close();
    reloadList();
}

// ---------------------------------------------------------------- history, facilities

// ---------------------------------------------------------------- regulator fields

void Tfr_MasterDataNasabahSLIK::bt_sidClick()
{
    if (listEmpty()) {
        ShowMsg(2, kBrowserEmptyList);
        return;
    }
    const QString id = currentId();
    const QString verified = MyQNasabah.text(QStringLiteral("verifikasi"));
    const QString key = lockKey(id);
    if (!lockCustomer(key))
        return;
    HeldLock held(key);
    // Declared outside the try block because the save comes after it. Each way out without an
    // accepted dialog returns earlier, so `statement` is filled whenever the save is reached.
    QString statement, name;
    try {
        openCustomerQueries(id);
        const zdb::SqlQuery& n = dm_qln1->MyQTempNasabah;
        auto text = [&](const char* column) { return n.text(QString::fromLatin1(column)); };
        // Returns a list index and not a truth value: "Y" gives 0 and anything else, an empty
        // column included, gives 1. The lists it is used for must therefore have the yes entry
        // first.
        auto yes = [&](const char* column) { return text(column) == QStringLiteral("Y") ? 0 : 1; };
        name = text("nama_nasabah");
        const auto q = [](const QString& v) { return QuotedStr(v); };
        const QString caption = QStringLiteral("Koreksi Data Nasabah SID");
        if (individualList()) {
            auto dialog = std::make_unique<Tfr_EntryNasabahSID>(this);
            Tfr_EntryNasabahSID& d = *dialog;
            d.setCustomer(caption, id, name);
            // Ties each field to the length of the column it is stored in, so an overlong text is
            // stopped while typing and not by the database.
            LimitToColumns({{d.perusahaan_debitur, "nasabah.tempat_bekerja"},
                            {d.npwp, "nasabah.npwp"},
                            {d.nama_pasangan, "nasabah.nama_suami_atau_istri"},
                            {d.no_id_pasangan, "nasabah.no_identitas_suami_atau_istri"},
                            {d.email, "nasabah.email"},
                            {d.kode_pos, "nasabah.kodepos"},
                            {d.slik_kode_gelar, "nasabah.slik_kode_gelar"},
                            {d.slik_kode_pekerjaan, "nasabah.slik_kode_pekerjaan"},
                            {d.slik_kode_hub_ljk, "nasabah.slik_kode_hub_ljk"},
                            {d.slik_kode_gol_debitur, "nasabah.slik_kode_gol_debitur"},
                            {d.slik_kode_sektor_ekonomi, "nasabah.slik_kode_bidang_usaha"},
                            {d.slik_kode_negara, "nasabah.slik_kode_negara"}});
            d.slik_kode_negara->setText(text("negara_domisili"));
            d.perusahaan_debitur->setText(text("tempat_bekerja"));
            d.cb_melanggar_BMPK->setCurrentIndex(yes("langgar_bmpk"));
            d.cb_melampaui_BMPK->setCurrentIndex(yes("lampaui_bmpk"));
            entryui::SelectKey(d.cb_jenis_debitur, text("jenis_debitur"));
            d.npwp->setText(text("npwp"));
            d.slik_kode_gelar->setText(text("slik_kode_gelar"));
            d.slik_kode_pekerjaan->setText(text("slik_kode_pekerjaan"));
            d.slik_kode_hub_ljk->setText(text("slik_kode_hub_ljk"));
            d.slik_kode_gol_debitur->setText(text("slik_kode_gol_debitur"));
            d.slik_kode_sektor_ekonomi->setText(text("slik_kode_bidang_usaha"));
            d.nama_pasangan->setText(text("nama_suami_atau_istri"));
            d.no_id_pasangan->setText(text("no_identitas_suami_atau_istri"));
            // No spouse birth date shows the business date, which saves as none.
            const QDate spouseBirth = n.date(QStringLiteral("tgl_lahir_suami_atau_istri"));
            d.tgl_lahir_pasangan->setDate(spouseBirth.isValid() ? spouseBirth : SystemDate);
            d.jml_tanggungan->setText(QString::number(n.integer(QStringLiteral("jumlah_tanggungan"))));
            d.cb_janji_pisah_harta->setCurrentIndex(yes("janji_pisah_harta"));
            d.email->setText(text("email"));
            d.kode_pos->setText(text("kodepos"));
            // Runs the check of each code after all texts are in place, since setting them from
            // code does not trigger it.
            for (SlikCodeField* f : {d.negara, d.gelar, d.pekerjaan, d.hubLjk, d.golDebitur, d.sektor})
                f->Exit();
            // A married customer's spouse, dependants and property terms are
            // reported; an unmarried one's are not asked for.
            const bool married = text("status_marital") == QStringLiteral("Menikah");
            for (QWidget* w : std::initializer_list<QWidget*>{d.no_id_pasangan, d.jml_tanggungan, d.cb_janji_pisah_harta})
                entryui::SetRequired(w, married);
            d.MarkFieldsFilled();
            d.setTag(0);
            ExecModal(d);
            if (d.Tag() != 2)
                return;
            // The business date stands for "no date" in this field, so a date left at that value
            // is stored as NULL. An actual birth date differs from it and is stored as entered.
            const std::optional<QDate> birth = custrules::DateOrNone(d.tgl_lahir_pasangan->date(), SystemDate);
            // Each piece is filled by its own arg call, with its place markers starting again at
            // %1, and joined afterwards. A call with several values replaces them in one pass, so
            // a "%2" typed into a customer's field stays text. Splitting it into chained single
            // calls would lose that.
            statement = QStringLiteral("UPDATE %1.nasabah SET slik_kode_negara=%2, tempat_bekerja=%3, langgar_bmpk=%4, "
                                       "lampaui_bmpk=%5, jenis_debitur=%6, npwp=%7, nama_suami_atau_istri=%8, "
                                       "tgl_lahir_suami_atau_istri=%9, ")
                            .arg(DbName, q(d.slik_kode_negara->text()), q(d.perusahaan_debitur->text()),
                                 q(custrules::FirstLetter(d.cb_melanggar_BMPK->currentText())),
                                 q(custrules::FirstLetter(d.cb_melampaui_BMPK->currentText())), q(entryui::KeyOf(d.cb_jenis_debitur)),
                                 q(d.npwp->text()), q(d.nama_pasangan->text()), birth ? SqlDate(*birth) : QStringLiteral("NULL"))
                + QStringLiteral("email=%1, kodepos=%2, slik_kode_gelar=%3, slik_kode_pekerjaan=%4, slik_kode_hub_ljk=%5, "
                                 "slik_kode_gol_debitur=%6, slik_kode_bidang_usaha=%7, no_identitas_suami_atau_istri=%8, ")
                      .arg(q(d.email->text()), q(d.kode_pos->text()), q(d.slik_kode_gelar->text()), q(d.slik_kode_pekerjaan->text()),
                           q(d.slik_kode_hub_ljk->text()), q(d.slik_kode_gol_debitur->text()),
                           q(d.slik_kode_sektor_ekonomi->text()), q(d.no_id_pasangan->text()))
                + QStringLiteral("jumlah_tanggungan=%1, janji_pisah_harta=%2 WHERE nasabah_id=%3;")
                      .arg(QString::number(d.jml_tanggungan->text().trimmed().toInt()),
                           q(custrules::FirstLetter(d.cb_janji_pisah_harta->currentText())), q(id));
        } else {
            auto dialog = std::make_unique<Tfr_EntryNasabahBadanUsahaSID>(this);
            Tfr_EntryNasabahBadanUsahaSID& d = *dialog;
            d.setCustomer(caption, id, name);
            LimitToColumns({{d.slik_kode_negara_debitur, "nasabah.slik_kode_negara"},
                            {d.slik_kode_gol_debitur_badan, "nasabah.slik_kode_gol_debitur"},
                            {d.slik_kode_sektor_ekonomi_badan, "nasabah.slik_kode_bidang_usaha"},
                            {d.slik_nama_group_debitur, "nasabah.group_debitur"},
                            {d.slik_kode_hubungan_ljk, "nasabah.slik_kode_hub_ljk"},
                            {d.slik_peringkat_rating, "nasabah.rating_debitur"},
                            {d.slik_kode_lembaga_pemeringkat, "nasabah.lembaga_rating"}});
            d.slik_kode_negara_debitur->setText(text("slik_kode_negara"));
            d.slik_kode_gol_debitur_badan->setText(text("slik_kode_gol_debitur"));
            d.slik_kode_sektor_ekonomi_badan->setText(text("slik_kode_bidang_usaha"));
            d.slik_nama_group_debitur->setText(text("group_debitur"));
            d.slik_kode_hubungan_ljk->setText(text("slik_kode_hub_ljk"));
            d.cb_melanggar_BMPK->setCurrentIndex(yes("langgar_bmpk"));
            d.cb_melampaui_BMPK->setCurrentIndex(yes("lampaui_bmpk"));
            d.slik_peringkat_rating->setText(text("rating_debitur"));
            const QDate rated = n.date(QStringLiteral("tgl_pemeringkat"));
            // A missing rating date is shown as the business date and, unlike the spouse's birth
            // date, is stored as shown when the dialog is accepted.
            d.slik_tgl_pemeringkat->setDate(rated.isValid() ? rated : SystemDate);
            d.slik_kode_lembaga_pemeringkat->setText(text("lembaga_rating"));
            d.cb_slik_go_public->setCurrentIndex(yes("go_public"));
            for (SlikCodeField* f : {d.negara, d.golDebitur, d.sektor, d.hubLjk, d.lembaga})
                f->Exit();
            // For a corporate customer these three are required without any condition.
            for (QWidget* w : std::initializer_list<QWidget*>{d.slik_nama_group_debitur, d.slik_peringkat_rating,
                                                               d.slik_kode_lembaga_pemeringkat})
                entryui::SetRequired(w, true);
            d.MarkFieldsFilled();
            d.setTag(0);
            ExecModal(d);
            if (d.Tag() != 2)
                return;
            statement = QStringLiteral("UPDATE %1.nasabah SET slik_kode_negara=%2, slik_kode_gol_debitur=%3, "
                                       "slik_kode_bidang_usaha=%4, group_debitur=%5, slik_kode_hub_ljk=%6, slik_melanggar_bmpk=%7, "
                                       "slik_melampaui_bmpk=%8, rating_debitur=%9, ")
                            .arg(DbName, q(d.slik_kode_negara_debitur->text()), q(d.slik_kode_gol_debitur_badan->text()),
                                 q(d.slik_kode_sektor_ekonomi_badan->text()), q(d.slik_nama_group_debitur->text()),
                                 q(d.slik_kode_hubungan_ljk->text()), q(custrules::FirstLetter(d.cb_melanggar_BMPK->currentText())),
                                 q(custrules::FirstLetter(d.cb_melampaui_BMPK->currentText())), q(d.slik_peringkat_rating->text()))
                + QStringLiteral("tgl_pemeringkat=%1, lembaga_rating=%2, go_public=%3 WHERE nasabah_id=%4;")
                      .arg(SqlDate(d.slik_tgl_pemeringkat->date()), q(d.slik_kode_lembaga_pemeringkat->text()),
                           q(custrules::FirstLetter(d.cb_slik_go_public->currentText())), q(id));
        }
    } catch (const zdb::DbError& e) {
        // Ends the method here, since no statement was completed and the save below must not run
        // without one.
        ShowMsg(2, e.message());
        dm_qln1->MyQTempNasabah.close();
        return;
    }
    WriteUserLog(kFormName, true,
                 QStringLiteral("Edit Master Data SID-SLIK Nasabah : Verifikasi=") + verified + QStringLiteral(", Nasabah id=") + id
                     + QStringLiteral(", Nama Nasabah=") + name);
    // A failed correction is shown, not passed over.
    QStringList script = NewScript();
    script << statement;
    SaveOptions o;
    // Unlike the customer edits, no question mode is set and only errorFirst is changed. The
    // script has one correcting statement, which names the row by the locked id.
    o.errorFirst = true;
    SaveScriptWithRetry(script, kFormName, o);
    dm_qln1->MyQTempNasabah.close();
    // The correction can change the customer's row, so the list is read again with the same search
    // before the cursor is put back.
    bt_searchClick();
    locate(id);
}

// ---------------------------------------------------------------- pictures

void Tfr_MasterDataNasabahSLIK::bt_upload_ktp_kcttClick()
{
    // Identity card scans exist for individuals only, so the kind is tested before the list: a
    // corporate list gets this message even when it is empty.
    if (!individualList()) {
        ShowMsg(2, QStringLiteral("Maaf, KTP dan KCTT Hanya untuk nasabah individu...!"));
        return;
    }
    if (listEmpty()) {
        ShowMsg(2, kBrowserEmptyList);
        return;
    }
    // Taken before the upload, since the reload after it replaces the rows the id comes from.
    const QString id = currentId();
    UploadKtpKctt(this, id);
    bt_searchClick();
    locate(id);
}

void Tfr_MasterDataNasabahSLIK::bt_verifikasi_upload_ktp_kcttClick()
{
    if (!individualList()) {
        ShowMsg(2, QStringLiteral("Maaf, KTP dan KCTT Hanya untuk nasabah individu...!"));
        return;
    }
    // Takes no customer, so it works on the uploads as a whole. That is why neither an empty list
    // nor the chosen row plays a part here.
    VerifyKtpKcttUploads(this);
}

void Tfr_MasterDataNasabahSLIK::bt_historyClick()
{
    Tfr_DaftarHistoryNasabah history(this);
    // With an empty list the number is blank and the window still opens, so a customer can be
    // looked up there by hand. Calling the exit check loads what belongs to the number as if it
    // had been typed.
    history.eNasabahID->setText(currentId());
    history.eNasabahIDExit();
    WriteUserLog(kFormName, true,
                 QStringLiteral("View History Master Data Nasabah : Verifikasi=")
                     + (listEmpty() ? QString() : MyQNasabah.text(QStringLiteral("verifikasi"))) + QStringLiteral(", Nasabah id=")
                     + currentId() + QStringLiteral(", Nama Nasabah=")
                     + (listEmpty() ? QString() : MyQNasabah.text(QStringLiteral("nama_nasabah"))));
    ExecModal(history);
}

void Tfr_MasterDataNasabahSLIK::bt_infoClick()
{
    if (listEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Data Masih Kosong !"));
        return;
    }
    Tfr_InformasiProfileNasabah info(this);
    // When the customer cannot be opened the method ends without a window and without a log line,
    // so the log records only profiles that were really shown.
    if (!info.OpenCustomer(currentId()))
        return;
    // These fields come from the list row, telephone numbers included. They are as fresh as the
    // last reading of the list, not read again for this window.
    info.nm_nasabah->setText(MyQNasabah.text(QStringLiteral("nama_nasabah")));
    info.alamat->setPlainText(MyQNasabah.text(QStringLiteral("alamat")));
    info.no_telp->setText(MyQNasabah.text(QStringLiteral("telpon")));
    info.no_hp->setText(MyQNasabah.text(QStringLiteral("hp")));
    WriteUserLog(kFormName, true,
                 QStringLiteral("View Info Profile Master Data Nasabah : Verifikasi=") + MyQNasabah.text(QStringLiteral("verifikasi"))
                     + QStringLiteral(", Nasabah id=") + currentId() + QStringLiteral(", Nama Nasabah=")
                     + MyQNasabah.text(QStringLiteral("nama_nasabah")));
    ExecModal(info);
}

// ---------------------------------------------------------------- risk profile

void Tfr_MasterDataNasabahSLIK::bt_APU_PPTClick() { PopupMenu1->popup(QCursor::pos()); }

void Tfr_MasterDataNasabahSLIK::e1Click()
{
    if (listEmpty()) {
        ShowMsg(2, kBrowserEmptyList);
        return;
    }
    const QString id = currentId();
    const QString name = MyQNasabah.text(QStringLiteral("nama_nasabah"));
    const QString key = lockKey(id);
    if (!lockCustomer(key))
        return;
    HeldLock held(key);
    // The recalculation has to come before openCustomerQueries, so that the dialog shows its
    // result. Answering no leaves the stored profile as it is and the dialog opens all the same.
    if (ShowMsg(3, QStringLiteral("Apakah anda ingin Proses Ulang CDD/EDD an ") + name + QStringLiteral(" ini ?")))
        RunSQL(QStringLiteral("CALL %1.sp_get_nasabah_cdd(%2, %3)").arg(DbName, QuotedStr(id), SqlDate(SystemDate)));
    openCustomerQueries(id);
    zdb::SqlQuery& n = dm_qln1->MyQTempNasabah;
    Tfr_EntryNasabahAPUPPT d(this);
    d.sLabelNasabahID->setText(id + QStringLiteral(" - ") + n.text(QStringLiteral("nama_nasabah")));
    // The occupation's description is looked up only for a customer without a stored profile, as a
    // starting value for the form. With a stored row an empty text is passed and the stored
    // answers count.
    d.cdd->loadStored(&MyQCDDEDD, MyQCDDEDD.isEmpty() ? OccupationDescription(n.text(QStringLiteral("kode_group1"))) : QString(),
                      SystemDate);
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() == 2) {
        QStringList s = NewScript();
        // Name and office are taken from the customer row that was read under the lock, so that
        // query must stay open until the script is built.
        s << customer::CddStatement(id, n.text(QStringLiteral("nama_nasabah")), n.text(QStringLiteral("kode_kantor")),
                                    d.cdd->read(), DbName, quoteMain);
        SaveScriptWithRetry(s, kFormName);
    }
    // `n` is the data module's shared query, so this closes it for the next action as well.
    n.close();
}

void Tfr_MasterDataNasabahSLIK::logRiskProfileSheet(const QString& id)
{
    // Writes the log line and also leaves the customer's queries open. l1Click builds on that: its
    // texts and its dataset are read from MyQCDDEDD without another open.
    openCustomerQueries(id);
    const QString name = dm_qln1->MyQTempNasabah.text(QStringLiteral("nama_nasabah"));
    WriteUserLog(kFormName, true,
                 QStringLiteral("APU-PPT Periode ") + LongDateId(SystemDate) + QStringLiteral(" s/d ") + LongDateId(SystemDate)
                     + QStringLiteral(" Nasabah ID ") + id + QStringLiteral(" Nama Nasabah ") + name);
}

void Tfr_MasterDataNasabahSLIK::bt_desainapupptClick()
{
    // The design item opens the chosen customer's sheet as the preview
    // does, its user-log line included, then the designer.
    if (mayDesign() && !listEmpty())
        logRiskProfileSheet(currentId());
    // Opens the customer's queries again for its own sample, and checks the right itself; a user
    // without it gets no designer.
    designRiskProfile(this);
}

void Tfr_MasterDataNasabahSLIK::l1Click()
{
    if (listEmpty()) {
        ShowMsg(2, kBrowserEmptyList);
        return;
    }
    const QString id = currentId();
    // Must stay ahead of the report, because it is this call that opens the due diligence rows
    // printed below.
    logRiskProfileSheet(id);
    try {
        // The layout beside the program when there is one, else our own.
        const QString file = ReportFile(QStringLiteral("LapAPUPPTNasabah.zrpt"));
        // A layout saved beside the program takes precedence over the one built into it, which is
        // how a changed design comes into use without a new program.
        zrep::ReportEngine engine = zrep::ReportEngine::fromFile(
            QFile::exists(file) ? file : QStringLiteral(":/customer/LapAPUPPTNasabah.zrpt"));
        SetStandardReportParameters(engine);
        // Set after the standard parameters, so the average and the risk class are in place before
        // the report runs.
        const QHash<QString, QVariant> texts = riskProfileTexts();
        for (auto it = texts.constBegin(); it != texts.constEnd(); ++it)
            engine.setParameter(it.key(), it.value());
        engine.addDataset(QStringLiteral("cdd"), MyQCDDEDD);
        auto* preview = Tfr_FormPreview::Obtain(true);
        preview->setWindowTitle(QStringLiteral("Print Preview - Laporan APU-PPT"));
        // The preview gets the address of a query that belongs to this window. That holds because
        // the preview is modal and deleted below, before this window can go.
        preview->MyQTempExport2 = &MyQCDDEDD;
        if (mayDesign()) {
            // Belongs to the preview's panel and goes away with it, so it needs no clean-up of its
            // own.
            auto* design = new QPushButton(QStringLiteral("Design"), preview->sPanel1);
            design->setObjectName(QStringLiteral("btnDesign"));
            design->setToolTip(QStringLiteral("Design"));
            design->setFlat(true);
            if (auto* bar = qobject_cast<QBoxLayout*>(preview->sPanel1->layout()))
                bar->insertWidget(0, design);
            // The preview is both the context of the connection and the owner of the designer: the
            // connection ends with the preview, and the designer opens in front of it and not
            // behind.
            connect(design, &QPushButton::clicked, preview, [this, preview] { designRiskProfile(preview); });
        }
        // A report that did not run is not shown. The preview is deleted in both cases, since
        // Obtain returned one for this call.
        if (preview->RunReport(engine))
            preview->ShowModalPreview();
        delete preview;
    } catch (const std::exception& e) {
        // Catches the general exception type, because the layout file and the report engine can
        // fail in other ways than the database.
        ShowMsg(2, QString::fromUtf8(e.what()));
    }
    dm_qln1->MyQTempNasabah.close();
}
