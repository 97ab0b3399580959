/*
 * Keeps the prospects of table kre_prospek_tss with two dialogs: a list for one office, and the
 * form it opens to insert, edit, view or receive a prospect. The form looks up a loan's customer
 * but writes nothing; the list reads the form's widgets and runs the statements. Prospects are
 * inserted as ASSIGNED and receiving moves them to PROGRESS; status, assigner and office decide
 * which buttons a row offers. bt_searchClick() sets the query's macros and loads the first page,
 * reopen() repeats the last search. Named fields belong to the grid's row only after currentRow()
 * has placed the query there.
 */
#include "loan/origination/DataProspekTSS.h"

#include "core/AmountInput.h"
#include "core/DataModule.h"
#include "core/DefinitionForms.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/grid/GridSql.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/GridPager.h"
#include "core/pickers/GridSettings.h"
#include "loan/origination/OriginationSupport.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

namespace {

// Shown when the typed account finds no verified loan, and when the picker hands back an
// unverified one.
const QString kProspectNotVerified = QStringLiteral("No Rekening tersebut tidak ada atau belum diverifikasi");

// The customer's legal address and telephones as the list shows them: the
// customer row when there is no address row, else the source that
// alamat_legal names.
const QString kProspectAddressSql = QStringLiteral(
    "IF(na.nasabah_id IS NULL, CONCAT_WS(' ', ns.alamat, ns.desa, ns.kecamatan, ns.kodepos), "
    "CASE ns.alamat_legal WHEN 'KTP' THEN CONCAT(na.ktp_alamat, ' RT.', na.ktp_rt, ' RW.', na.ktp_rw) "
    "WHEN 'SURAT' THEN CONCAT(na.surat_alamat, ' RT.', na.surat_rt, ' RW.', na.surat_rw) "
    "WHEN 'KANTOR' THEN CONCAT(na.kerja_alamat, ' RT.', na.kerja_rt, ' RW.', na.kerja_rw) "
    "ELSE CONCAT_WS(' ', na.lain_alamat, na.lain_desa, na.lain_kecamatan, na.lain_kode_pos) END)");
// Makes the same choice as the address text, so the number shown belongs to the address shown. A
// new kind of alamat_legal needs its branch in all three texts. They name the tables by the
// aliases ns and na, which a query using them has to define.
const QString kProspectTelpSql = QStringLiteral(
    "IF(na.nasabah_id IS NULL, ns.telpon, CASE ns.alamat_legal WHEN 'KTP' THEN na.ktp_telpon WHEN 'SURAT' THEN na.surat_telpon "
    "WHEN 'KANTOR' THEN na.kerja_telpon ELSE na.lain_telpon END)");
const QString kProspectHpSql = QStringLiteral(
    "IF(na.nasabah_id IS NULL, ns.hp, CASE ns.alamat_legal WHEN 'KTP' THEN na.ktp_hp WHEN 'SURAT' THEN na.surat_hp "
    "WHEN 'KANTOR' THEN na.kerja_hp ELSE na.lain_hp END)");

// For these users FormCreate() sets no branch filter on the office list and leaves Insert and
// Delete visible.
bool prospectHeadOffice() { return IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT")); }

}  // namespace

// Builds the form without a prospect in it; the list screen fills the fields before it shows the
// form. The customer fields are read-only because no_rekeningExit() fills them from the loan.
Tfr_EntryDataProspekTSS::Tfr_EntryDataProspekTSS(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_EntryDataProspekTSS"));
    setWindowTitle(QString());
    FormCreate();
    lbl_judul = new QLabel(this);
    lbl_judul->setObjectName(QStringLiteral("lbl_judul"));
    // Each edit starts as a child of the dialog. Putting it into a group's layout later moves it
    // under that group, which is why disabling grp_nasabah or grp_status also disables the edits
    // inside.
    auto edit = [this](const char* name, bool readOnly) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(readOnly);
        return e;
    };
    grp_nasabah = new QGroupBox(QStringLiteral("Data Nasabah"), this);
    no_rekening = edit("no_rekening", false);
    no_rekening->setMaxLength(25);
    KeepUpperCase(no_rekening);
    bt_search_rek_kredit = ScreenButton(grp_nasabah, "bt_search_rek_kredit", QStringLiteral("..."));
    nasabah_id = edit("nasabah_id", true);
    nama_nasabah = edit("nama_nasabah", true);
    alamat = edit("alamat", true);
    no_telp = edit("no_telp", true);
    auto* account = new QHBoxLayout;
    account->addWidget(no_rekening, 1);
    account->addWidget(bt_search_rek_kredit);
    auto* f1 = new QFormLayout(grp_nasabah);
    f1->addRow(QStringLiteral("No. Rekening"), account);
    f1->addRow(QStringLiteral("Nasabah ID"), nasabah_id);
    f1->addRow(QStringLiteral("Nama Nasabah"), nama_nasabah);
    f1->addRow(QStringLiteral("Alamat"), alamat);
    f1->addRow(QStringLiteral("No Telp"), no_telp);

    auto* grp_ro = new QGroupBox(QStringLiteral("Pengajuan RO"), this);
    assign_date = new QDateTimeEdit(grp_ro);
    assign_date->setObjectName(QStringLiteral("assign_date"));
    assign_date->setDisplayFormat(QStringLiteral("MM/dd/yyyy HH:mm:ss"));
    // Shown but not open to change: a new prospect gets the current date and time, an existing one
    // its stored value.
    assign_date->setEnabled(false);
    assign_by = edit("assign_by", true);
    kode_kantor = new QComboBox(grp_ro);
    kode_kantor->setObjectName(QStringLiteral("kode_kantor"));
    kode_kantor->setToolTip(QStringLiteral("Kode Kantor"));
    plafond = new AmountInput(grp_ro, QStringLiteral("plafond"), QStringLiteral("Jumlah Plafond"));
    plafond->setToolTip(QStringLiteral("Jumlah Plafond"));
    setTag(kode_kantor, 1);
    setTag(plafond, 1);
    auto* f2 = new QFormLayout(grp_ro);
    f2->addRow(QStringLiteral("Tanggal"), assign_date);
    f2->addRow(QStringLiteral("Assign By"), assign_by);
    f2->addRow(QStringLiteral("Kode Kantor"), kode_kantor);
    f2->addRow(QStringLiteral("Plafond"), plafond);
    // Each entry carries the office code as its data; the list screen finds an office by that code
    // and stores it. When the offices cannot be read the user is told and the form still opens,
    // without any to choose.
    try {
        FillCodeList(kode_kantor, QStringLiteral("SELECT kode_kantor AS kode, nama_kantor AS nama FROM %1.app_kode_kantor "
                                        "ORDER BY kode_kantor").arg(DbName));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }

    grp_status = new QGroupBox(QStringLiteral("Status"), this);
    status = new QComboBox(grp_status);
    status->setObjectName(QStringLiteral("status"));
    // These are the texts stored in the status column. The box is not editable, so
    // setCurrentText() can only pick an entry from the list; any other text leaves the choice as
    // it was.
    status->addItems({QStringLiteral("ASSIGNED"), QStringLiteral("PROGRESS"), QStringLiteral("APPROVE"), QStringLiteral("REJECT")});
    receive_notes = edit("receive_notes", false);
    receive_notes->setMaxLength(255);
    auto* f3 = new QFormLayout(grp_status);
    f3->addRow(QStringLiteral("Status"), status);
    f3->addRow(QStringLiteral("Notes"), receive_notes);
    // Enabled again in bt_receiveClick() only, for a user who did not assign the prospect.
    grp_status->setEnabled(false);

    bt_simpan = ScreenButton(this, "bt_simpan", QStringLiteral("Simpan"));
    bt_batal = ScreenButton(this, "bt_batal", QStringLiteral("Batal"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbl_judul);
    layout->addWidget(grp_nasabah);
    layout->addWidget(grp_ro);
    layout->addWidget(grp_status);
    layout->addLayout(ButtonRow({bt_simpan, bt_batal}));
    connect(bt_search_rek_kredit, &QPushButton::clicked, this, &Tfr_EntryDataProspekTSS::bt_search_rek_kreditClick);
    connect(bt_simpan, &QPushButton::clicked, this, &Tfr_EntryDataProspekTSS::bt_simpanClick);
    connect(bt_batal, &QPushButton::clicked, this, &QDialog::reject);
    OnExit(no_rekening, [this] { no_rekeningExit(); });
}

// Fills the customer fields from the loan account. Returns true for an empty account or a verified
// loan, and false after a message when no such loan is found or the query fails.
bool Tfr_EntryDataProspekTSS::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    // An empty account is not an error here, so the user can leave the field for the picker or
    // Cancel without a message.
    if (account.isEmpty())
        return true;
    try {
        // A loan that exists but is not verified comes back empty, just like an unknown account,
        // hence the one message for both. The LEFT JOINs let a verified loan through without an
        // address row; the address and telephone texts then fall back on the customer row.
        zdb::SqlQuery q(MainConnection(),
                        StatementPrefix()
                            + QStringLiteral("SELECT kr.nasabah_id, ns.nama_nasabah, %2 AS alamat, %3 AS telp, %4 AS hp FROM %1.kredit kr "
                                             "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = kr.nasabah_id "
                                             "LEFT JOIN %1.nasabah_alamat na ON na.nasabah_id = kr.nasabah_id "
                                             "WHERE kr.no_rekening=:rek AND kr.verifikasi=1")
                                  .arg(DbName, kProspectAddressSql, kProspectTelpSql, kProspectHpSql));
        q.bindValue(QStringLiteral(":rek"), account);
        q.openOrThrow();
        if (q.isEmpty()) {
            ShowMsg(2, kProspectNotVerified);
            no_rekening->setFocus();
            return false;
        }
        nasabah_id->setText(q.text(QStringLiteral("nasabah_id")));
        nama_nasabah->setText(q.text(QStringLiteral("nama_nasabah")));
        alamat->setText(q.text(QStringLiteral("alamat")));
        // The slash is put in whatever is there: 111 and 222 give "111 / 222", and without the
        // first number " / 222" remains.
        no_telp->setText(q.text(QStringLiteral("telp")) + QStringLiteral(" / ") + q.text(QStringLiteral("hp")));
        return true;
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
}

// Lets the user choose the account from a list instead of typing it, then runs the same lookup as
// for a typed one.
void Tfr_EntryDataProspekTSS::bt_search_rek_kreditClick()
{
    auto picker = std::make_unique<Tfr_DaftarKredit>(this);
    // Verified loans with principal outstanding.
    picker->MyQKredit.setMacro(QStringLiteral("WHERE2"), QStringLiteral(" and verifikasi=\"1\" and pokok_saldo_akhir>0"));
    if (!picker->MyQKredit.open()) {
        ShowMsg(2, picker->MyQKredit.errorText());
        return;
    }
    // Reset before the dialog runs, so a 2 found afterwards was set during this run; anything else
    // counts as cancelled.
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    // The chosen row is tested once more before its account is taken over, so an unverified loan
    // is turned away whatever rows the picker showed in the end.
    if (picker->MyQKredit.text(QStringLiteral("verifikasi")).trimmed() == u"0") {
        ShowMsg(2, kProspectNotVerified);
        no_rekening->setFocus();
        return;
    }
    no_rekening->setText(picker->MyQKredit.text(QStringLiteral("no_rekening")));
    // Setting the text from code is not leaving the field, so the lookup is called directly to
    // fill in the customer.
    no_rekeningExit();
}

// Writes nothing itself. With the required fields filled it leaves tag 2, which bt_receiveClick()
// tests after the modal run; otherwise the form stays open.
void Tfr_EntryDataProspekTSS::bt_simpanClick()
{
    if (!CheckRequiredFields())
        return;
    setTag(2);
    accept();
}

// Builds the list screen and connects its controls. No prospect is loaded here; the first search
// runs from FormActivate().
Tfr_DataProspekTSS::Tfr_DataProspekTSS(QWidget* parent) : Tfr_template(parent), MyQKreditTSS(MainConnection())
{
    setObjectName(QStringLiteral("fr_DataProspekTSS"));
    setWindowTitle(QString());
    setSizeGripEnabled(true);
    MyQKreditTSS.setObjectName(QStringLiteral("MyQKreditTSS"));
    auto* heading = new QLabel(QStringLiteral("Data Prospek TSS"), this);
    heading->setObjectName(QStringLiteral("sLabelCaption"));
    auto* banner = new QLabel(QStringLiteral("Form Aplikasi ini untuk mendaftarkan data nasabah RO yang Assign oleh TSS Pusat dan "
                                             "kemudian akan difollowup oleh pihak team cabang, Notifikasi akan ditampilkan selama "
                                             "max. 2 hari"),
                              this);
    banner->setWordWrap(true);
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    bt_search = ScreenButton(this, "bt_search", QStringLiteral("Search"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    top->addWidget(cb_kantor);
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(Edit1, 1);
    top->addWidget(bt_search);
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQKreditTSS);
    DBGrid1->setColumns({{QStringLiteral("id"), QStringLiteral("Prospek ID")},
                         {QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("alamat"), QStringLiteral("Alamat")},
                         {QStringLiteral("no_telp"), QStringLiteral("No Telp")},
                         {QStringLiteral("plafond"), QStringLiteral("Pengajuan")},
                         {QStringLiteral("assign_date"), QStringLiteral("Tgl Assign")}});
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append, QStringLiteral(" -."));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ApplySessionLook(DBGrid1);
    // Prospects still waiting for their office are drawn bold.
    DBGrid1->queryModel()->setRowBold([this](int row) {
        // Read by row number, so drawing the grid does not move the query's current record, which
        // the button rules and the dialogs read from.
        return MyQKreditTSS.value(row, MyQKreditTSS.fieldIndex(QStringLiteral("status"))).toString() == u"ASSIGNED";
    });
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_receive = ScreenButton(this, "bt_receive", QStringLiteral("Receive"));
    bt_insert = ScreenButton(this, "bt_insert", QStringLiteral("Insert"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Delete"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(banner);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_refresh, bt_receive, bt_insert, bt_edit, bt_delete, bt_close}));
    resize(960, 540);
    connect(bt_search, &QPushButton::clicked, this, &Tfr_DataProspekTSS::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_DataProspekTSS::bt_searchClick);
    // Searches while typing, but only from 6 characters on or when the box is emptied. "12345"
    // waits for Enter or the button, "123456" searches at once, and clearing the box brings the
    // whole office list back. Spaces at either end do not count.
    connect(Edit1, &QLineEdit::textChanged, this, [this] {
        const int n = int(Edit1->text().trimmed().size());
        if (n == 0 || n >= 6)
            bt_searchClick();
    });
    // activated comes from the user's choice and not from setCurrentIndex(), so presetting the
    // office in FormCreate() starts no search.
    connect(cb_kantor, qOverload<int>(&QComboBox::activated), this, &Tfr_DataProspekTSS::bt_searchClick);
    connect(bt_refresh, &QPushButton::clicked, this, [this] { reopen(); });
    connect(bt_receive, &QPushButton::clicked, this, &Tfr_DataProspekTSS::bt_receiveClick);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_DataProspekTSS::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_DataProspekTSS::bt_editClick);
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_DataProspekTSS::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_DataProspekTSS::bt_deleteClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    // The buttons depend on the row, so they are set again whenever another one becomes current.
    connect(DBGrid1, &zgrid::DataGrid::currentRowChanged, this, &Tfr_DataProspekTSS::MyQKreditTSSAfterRefresh);
    // The pager gets the query, offset_ and reopen() as the way to load a page. It has to exist
    // before FormCreate(), which sets its page size.
    pager_ = new GridPager(DBGrid1, MyQKreditTSS, offset_, [this] { return reopen(); });
    // Comes last because it fills cb_kantor, hides buttons and uses pager_. Called from a
    // constructor, it runs this class's version even for a derived class.
    FormCreate();
}

// Sets the text of the list's query and limits the offices to those the user may see. Without a
// connection it stops after the message, before either is done.
void Tfr_DataProspekTSS::FormCreate()
{
    Tfr_template::FormCreate();
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    // The words after & are macros; bt_searchClick() sets WHERE and ORDER for each search. IFNULL
    // is needed in no_telp because CONCAT gives NULL as soon as one part is NULL: a customer with
    // a telephone but no hp would otherwise show no number at all.
    MyQKreditTSS.setSql(QStringLiteral("SELECT tss.*, ns.nama_nasabah, %2 AS alamat, CONCAT(IFNULL(%3, ''), ' / ', IFNULL(%4, '')) "
                                       "AS no_telp FROM %1.kre_prospek_tss tss "
                                       "LEFT JOIN %1.nasabah ns ON ns.nasabah_id = tss.nasabah_id "
                                       "LEFT JOIN %1.nasabah_alamat na ON na.nasabah_id = tss.nasabah_id "
                                       "LEFT JOIN %1.kredit kr ON kr.no_rekening = tss.no_rekening &WHERE &ORDER &LIMIT")
                            .arg(DbName, kProspectAddressSql, kProspectTelpSql, kProspectHpSql));
    QString where;
    QVariantMap binds;
    // Other users choose among the offices of their own branch and can neither add nor delete
    // prospects.
    if (!prospectHeadOffice()) {
        where = QStringLiteral("WHERE kode_cabang=:cabang");
        binds.insert(QStringLiteral(":cabang"), LoginKodeCabang);
        bt_insert->hide();
        bt_delete->hide();
    }
    // An area set for the user replaces the branch filter and does not add to it. It also narrows
    // the list for a head office user, who has no filter until here.
    const QString area = GetUserArea(LoginUser);
    if (!area.trimmed().isEmpty()) {
        where = QStringLiteral("WHERE LOCATE(kode_area, :area)");
        // The new condition has no :cabang, so its value must go, or the statement would be given
        // a value without a placeholder.
        binds.clear();
        // LOCATE gives the position of the office's area code within the user's area text, and 0
        // counts as false: for the text "A1;B2" an office of area B2 is found at 4 and listed, one
        // of C3 gives 0 and is left out.
        binds.insert(QStringLiteral(":area"), area);
    }
    try {
        FillCodeList(cb_kantor,
                     QStringLiteral("SELECT kode_kantor AS kode, nama_kantor AS nama FROM %1.app_kode_kantor %2 ORDER BY kode_kantor")
                         .arg(DbName, where),
                     binds);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // When the user's own office is not in the list, findData() gives -1 and the box shows no
    // choice; a search then looks for an empty office code until an office is chosen.
    cb_kantor->setCurrentIndex(cb_kantor->findData(LoginKodeKantor));
    // toInt() gives 0 for a text that is not a number, and qMax() raises that to 1, so a page
    // always holds at least one row.
    pager_->pageSize = qMax(1, MaxLimitRow.toInt());
}

// Each activation searches again from the first page, with the office and search text as they
// stand.
void Tfr_DataProspekTSS::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

// Runs the query again with the macros and values of the last search, so Refresh and the dialogs
// show fresh rows without changing the conditions.
bool Tfr_DataProspekTSS::reopen()
{
    const bool ok = MyQKreditTSS.open();
    if (!ok)
        ShowMsg(2, MyQKreditTSS.errorText());
    // Also done after a failed open, so the buttons do not keep the state of a row that may be
    // gone.
    MyQKreditTSSAfterRefresh();
    return ok;
}

// Builds the condition anew from the chosen office and the search text. Both stay in force for
// every later reopen().
void Tfr_DataProspekTSS::bt_searchClick()
{
    const QString t = Edit1->text().trimmed();
    // Values of the previous search must go first: :p1 to :p3 exist only when there is a search
    // text, so after the box is emptied they would have no placeholder left.
    MyQKreditTSS.clearBindings();
    QString where = QStringLiteral("WHERE tss.kode_kantor=:kantor");
    MyQKreditTSS.bindValue(QStringLiteral(":kantor"), cb_kantor->currentData().toString());
    if (!t.isEmpty()) {
        // The typed text stands for itself: LIKE's wildcards are escaped.
        const QString escaped = zgrid::likeLiteral(t);
        where += QStringLiteral(" AND (tss.nasabah_id LIKE :p1 OR tss.no_rekening LIKE :p2 OR ns.nama_nasabah LIKE :p3)");
        // One text under three names, because each placeholder is bound by itself. The % on both
        // sides finds the text anywhere in a field: 234 also finds 0012345.
        for (const char* p : {":p1", ":p2", ":p3"})
            MyQKreditTSS.bindValue(QString::fromLatin1(p), u'%' + escaped + u'%');
    }
    MyQKreditTSS.setMacro(QStringLiteral("WHERE"), where);
    MyQKreditTSS.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + sort_);
    // A new condition makes the old page position meaningless, so loading starts at the first row
    // again.
    pager_->load(0);
    MyQKreditTSSAfterRefresh();
}

// Places the query on the row selected in the grid, so that fields read by name afterwards belong
// to it. Returns false when there are no rows or none is selected, and then the query is not
// moved. Callers must test the result before reading a field.
bool Tfr_DataProspekTSS::currentRow()
{
    if (MyQKreditTSS.isEmpty() || DBGrid1->currentRow() < 0)
        return false;
    MyQKreditTSS.setRecNo(DBGrid1->currentRow());
    return true;
}

// Sets captions and buttons for the current row. Take a prospect ASSIGNED by user A to office 01:
// A gets Edit and Delete, while a user of office 01 outside group PUSAT gets View and Receive.
// Once it is in PROGRESS, Delete and Receive are off for everybody and the caption is View.
void Tfr_DataProspekTSS::MyQKreditTSSAfterRefresh()
{
    if (!currentRow()) {
        bt_edit->setText(QStringLiteral("Edit"));
        bt_delete->setEnabled(false);
        bt_receive->setEnabled(false);
        return;
    }
    const bool assigned = MyQKreditTSS.text(QStringLiteral("status")) == u"ASSIGNED";
    // own needs both conditions, the same user and a prospect nobody has received yet.
    const bool own = MyQKreditTSS.text(QStringLiteral("assign_by")) == LoginUser && assigned;
    bt_edit->setText(own ? QStringLiteral("Edit") : QStringLiteral("View"));
    bt_delete->setEnabled(own);
    // Receiving is for the office the prospect was assigned to: the logged-in office must match
    // the row's, and the assigner cannot receive his own prospect.
    bt_receive->setEnabled(!own && !IsUserInGroup(LoginUser, QStringLiteral("PUSAT")) && assigned
                           && MyQKreditTSS.text(QStringLiteral("kode_kantor")) == LoginKodeKantor);
}

// Runs the statements together and reports a failure under the caller's own text, with the
// database's error on the next line. The result tells the caller whether the rows were written.
bool Tfr_DataProspekTSS::write(const QStringList& statements, const QString& failure)
{
    QString error;
    if (WriteTogether(statements, error))
        return true;
    ShowMsg(2, failure + QStringLiteral("\r\n") + error);
    return false;
}

// Copies the current prospect into the form. currentRow() must have succeeded before, because the
// fields are read from wherever the query stands.
void Tfr_DataProspekTSS::loadInto(Tfr_EntryDataProspekTSS& d)
{
    d.no_rekening->setText(MyQKreditTSS.text(QStringLiteral("no_rekening")));
    // Needs the account set just above. Name, address and telephone are looked up fresh from the
    // loan instead of being copied from the list, so a loan that is no longer verified brings its
    // message here, before the form is shown.
    d.no_rekeningExit();
    d.assign_date->setDateTime(MyQKreditTSS.dateTime(QStringLiteral("assign_date")));
    d.assign_by->setText(MyQKreditTSS.text(QStringLiteral("assign_by")));
    d.kode_kantor->setCurrentIndex(d.kode_kantor->findData(MyQKreditTSS.text(QStringLiteral("kode_kantor"))));
    d.plafond->setAmount(MyQKreditTSS.amount(QStringLiteral("plafond")));
    d.status->setCurrentText(MyQKreditTSS.text(QStringLiteral("status")));
    d.receive_notes->setText(MyQKreditTSS.text(QStringLiteral("receive_notes")));
}

// Opens the form with the date, the user and the user's own office filled in and stores the
// prospect as ASSIGNED.
void Tfr_DataProspekTSS::bt_insertClick()
{
    Tfr_EntryDataProspekTSS d(this);
    d.lbl_judul->setText(QStringLiteral("Entry Data Prospek TSS"));
    try {
        // The time of day is asked from the database, not taken from the workstation. If that
        // fails there is no valid assignment time, so the form is not opened at all.
        d.assign_date->setDateTime(QDateTime(SystemDate, QTime::fromString(GetSQLValue(QStringLiteral("SELECT %1.get_jam()").arg(DbName)),
                                                                           QStringLiteral("HH:mm:ss"))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    d.assign_by->setText(LoginUser);
    d.kode_kantor->setCurrentIndex(d.kode_kantor->findData(LoginKodeKantor));
    d.status->setCurrentText(QStringLiteral("ASSIGNED"));
    // The lambda holds the form by reference and reads the widgets when it is called, so it writes
    // what the user last entered. Texts pass through QuotedStr because the values stand in the
    // statement itself; plafond goes in as a bare number with two decimals.
    const bool written = ShowUntilWritten(d, [&] {
        // The prospect number is the table's own (AUTO_INCREMENT): two
        // offices assigning at once get two numbers.
        const QString insert =
            QStringLiteral("INSERT INTO %1.`kre_prospek_tss` (`no_rekening`, `nasabah_id`, `assign_date`, `assign_by`, `kode_kantor`, "
                           "`plafond`, `status`) VALUES (%2, %3, %4, %5, %6, %7, 'ASSIGNED')")
                .arg(DbName, QuotedStr(d.no_rekening->text().trimmed()), QuotedStr(d.nasabah_id->text().trimmed()),
                     SqlDateTime(d.assign_date->dateTime()), QuotedStr(LoginUser),
                     QuotedStr(d.kode_kantor->currentData().toString()), d.plafond->amount().toSql(2));
        return write({insert}, QStringLiteral("Maaf, Data Gagal tersimpan...!"));
    });
    // A new search from the first page, whereas editing and receiving use reopen() with the
    // conditions and page left alone.
    if (written)
        bt_searchClick();
}

// Serves the Edit button under both captions and the double click on a row. Whoever did not assign
// the prospect gets the same form as a view.
void Tfr_DataProspekTSS::bt_editClick()
{
    if (!currentRow()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data...!"));
        return;
    }
    // Copied before the form is shown, so the update names the row the user opened, wherever the
    // query stands by then.
    const QString id = MyQKreditTSS.text(QStringLiteral("id"));
    Tfr_EntryDataProspekTSS d(this);
    d.lbl_judul->setText(QStringLiteral("Edit Data Prospek TSS"));
    loadInto(d);
    // Taken once and used twice: to lock the form below and to refuse the write in the lambda.
    const bool mine = MyQKreditTSS.text(QStringLiteral("assign_by")) == LoginUser;
    if (!mine) {
        d.lbl_judul->setText(QStringLiteral("View Data Prospek TSS"));
        d.grp_nasabah->setEnabled(false);
        d.kode_kantor->setEnabled(false);
        d.plafond->setEnabled(false);
        d.bt_simpan->hide();
    }
    const bool written = ShowUntilWritten(d, [&] {
        // Save is hidden in a view; this second test ensures that no update runs for another
        // user's prospect even if the form is accepted some other way.
        if (!mine)
            return false;
        // Status and assigner are not the dialog's to change.
        const QString update = QStringLiteral("UPDATE %1.`kre_prospek_tss` SET `no_rekening`=%2, `nasabah_id`=%3, `assign_date`=%4, "
                                              "`kode_kantor`=%5, `plafond`=%6 WHERE `id`=%7")
                                   .arg(DbName, QuotedStr(d.no_rekening->text().trimmed()), QuotedStr(d.nasabah_id->text().trimmed()),
                                        SqlDate(d.assign_date->date()), QuotedStr(d.kode_kantor->currentData().toString()),
                                        d.plafond->amount().toSql(2), QuotedStr(id));
        return write({update}, QStringLiteral("Maaf, Data Gagal terupdate...!"));
    });
    if (written)
        reopen();
}

// Lets the assigned office take over a prospect: the user may add notes, and status, receiver and
// time are then written in one statement.
void Tfr_DataProspekTSS::bt_receiveClick()
{
    if (!currentRow()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data...!"));
        return;
    }
    const QString id = MyQKreditTSS.text(QStringLiteral("id"));
    Tfr_EntryDataProspekTSS d(this);
    d.lbl_judul->setText(QStringLiteral("Receive Data Prospek TSS"));
    loadInto(d);
    // A receiver can change nothing but the notes. The status group is enabled for them, and the
    // status box inside it is disabled again on its own.
    if (MyQKreditTSS.text(QStringLiteral("assign_by")) != LoginUser) {
        d.grp_nasabah->setEnabled(false);
        d.kode_kantor->setEnabled(false);
        d.plafond->setEnabled(false);
        d.grp_status->setEnabled(true);
        d.status->setEnabled(false);
    }
    // Must come after loadInto(), which sets the stored status. It only shows what will happen;
    // the statement below writes PROGRESS as a fixed text.
    d.status->setCurrentText(QStringLiteral("PROGRESS"));
    // As with the picker: only a 2 left by bt_simpanClick() counts as confirmed, and closing the
    // form any other way changes nothing.
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() != 2)
        return;
    // Only a prospect still assigned is received: of two offices receiving
    // at once, the second is told and changes nothing.
    zdb::SqlQuery q(MainConnection(),
                    StatementPrefix()
                        + QStringLiteral("UPDATE %1.`kre_prospek_tss` SET `status`='PROGRESS', `receive_date`=CONCAT_WS(' ', "
                                         "%1.get_tgl(), %1.get_jam()), `receive_by`=:user, `receive_notes`=:notes "
                                         "WHERE `id`=:id AND `status`='ASSIGNED'")
                              .arg(DbName));
    q.bindValue(QStringLiteral(":user"), LoginUser);
    q.bindValue(QStringLiteral(":notes"), d.receive_notes->text());
    q.bindValue(QStringLiteral(":id"), id);
    // Three outcomes. A failed statement shows its error, while zero affected rows means that no
    // row with this id was still ASSIGNED. Zero cannot mean that the values were equal, because a
    // matched row changes from ASSIGNED to PROGRESS.
    if (!q.exec())
        ShowMsg(2, QStringLiteral("Maaf, Data Gagal tersimpan...!\r\n") + q.errorText());
    else if (q.numRowsAffected() == 0)
        ShowMsg(2, QStringLiteral("Maaf, Prospek tersebut sudah diterima oleh user lain...!"));
    // Done after failure as well, so a prospect taken by someone else appears with its new status
    // and buttons.
    reopen();
}

// Deletes the current prospect after the user confirms. The row's account and customer are written
// into the log text, since they can no longer be read from the table afterwards.
void Tfr_DataProspekTSS::bt_deleteClick()
{
    if (!currentRow()) {
        ShowMsg(2, QStringLiteral("Maaf, Tidak ada data...!"));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?")))
        return;
    const QString id = MyQKreditTSS.text(QStringLiteral("id"));
    // The activity line stands or falls with the delete; only a prospect
    // still assigned by this user goes.
    const QString log = UserLogStatement(
        QStringLiteral("fr_DataProspekTSS"),
        QStringLiteral("Delete Data Prospek TSS, Id=") + id + QStringLiteral(", No Rekening=") + MyQKreditTSS.text(QStringLiteral("no_rekening"))
            + QStringLiteral(", Nasabah ID=") + MyQKreditTSS.text(QStringLiteral("nasabah_id")) + QStringLiteral(", Nama Nasabah=")
            + MyQKreditTSS.text(QStringLiteral("nama_nasabah")));
    const QString remove = QStringLiteral("DELETE FROM %1.kre_prospek_tss WHERE `id`=%2").arg(DbName, QuotedStr(id));
    // Both statements go into one call of write(), the log line first. The list is read again only
    // when they succeeded; after an error it stays as it was.
    if (write({log, remove}, QStringLiteral("Maaf, Terjadi Kesalahan/Error, data tidak dapat dihapus...!")))
        reopen();
}
