/*
 * Lists double-entry requests and lets a checker settle them in bulk or singly. The constructor
 * prepares the query and grid but does not open the list; SetFilter supplies the WHERE macro and
 * loads it. From there a click on a link column opens the journal preview or the entry dialog,
 * while the Proses button works on the ticked rows. Both verifying routes refuse the maker's own
 * request, build a script from VerifyDesStatement, save it and then reload the list. Rows are
 * addressed by their position in MyQVerifikasi, which the grid shares.
 */
#include "ledger/verifikasiDoubleEntrySystem.h"

#include "core/Messages.h"
#include "core/PreviewJurnalUmum.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "security/AuthoriserList.h"
#include "core/pickers/GridSettings.h"
#include "ledger/DoubleEntryStore.h"
#include "ledger/DoubleEntrySystem.h"
#include "ledger/TransaksiDoubeEntryNew.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace ledger::rules;

namespace {

const QString kVerifyKey = QStringLiteral("fr_verifikasiDoubleEntrySystem");
// Zero-based positions of preview_jurnal and aksi in the setColumns list of the constructor.
// Adding, removing or moving a column before them means changing these numbers too, or cellClicked
// answers on the wrong column.
enum Column { PreviewColumn = 11, EditColumn = 12 };

}  // namespace

Tfr_verifikasiDoubleEntrySystem::Tfr_verifikasiDoubleEntrySystem(QWidget* parent)
    : Tfr_template(parent), MyQVerifikasi(MainConnection())
{
    setObjectName(kVerifyKey);
    setWindowTitle(QStringLiteral("Verifikasi Double Entry System"));
    setSizeGripEnabled(true);
    MyQVerifikasi.setObjectName(QStringLiteral("MyQVerifikasi"));
    MyQVerifikasi.setSql(DesListSql());
    // destrans_id breaks ties between requests of the same date, so the row order is the same at
    // each load.
    MyQVerifikasi.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY des.tgl_trans, des.destrans_id"));

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQVerifikasi);
    DBGrid1->setColumns({{QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
                         {QStringLiteral("deskripsi_trans"), QStringLiteral("Deskripsi Trans")},
                         {QStringLiteral("deskripsi_sandi"), QStringLiteral("Deskripsi Sandi")},
                         {QStringLiteral("nama_kantor"), QStringLiteral("Nama Kantor")},
                         {QStringLiteral("no_bukti"), QStringLiteral("No Bukti")},
                         {QStringLiteral("jml_nominal"), QStringLiteral("Jml Nominal"), zgrid::CellFormat::Amount},
                         {QStringLiteral("kode_perk"), QStringLiteral("Kode Perk")},
                         {QStringLiteral("keterangan"), QStringLiteral("Keterangan")},
                         {QStringLiteral("create_by"), QStringLiteral("User ID")},
                         {QStringLiteral("status_text"), QStringLiteral("Status")},
                         {QStringLiteral("keterangan_status"), QStringLiteral("Keterangan Status")},
                         {QStringLiteral("preview_jurnal"), QStringLiteral("Preview Jurnal")},
                         {QStringLiteral("aksi"), QStringLiteral("Aksi")}});
    // The ticks belong to rows by position: the list keeps its order.
    DBGrid1->queryModel()->setCheckable(true);
    // One width per column, in the order of setColumns: the 13 entries match its 13 columns, so a
    // new column needs its width at the same place.
    const int widths[] = {100, 190, 110, 140, 110, 110, 80, 200, 60, 65, 150, 100, 50};
    for (int i = 0; i < int(std::size(widths)); ++i)
        DBGrid1->setColumnWidth(i, widths[i]);

    bt_proses = MakeFormButton(this, "bt_proses", QStringLiteral("Proses"));
    bt_refresh = MakeFormButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_close = MakeFormButton(this, "bt_close", QStringLiteral("Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_proses);
    buttons->addWidget(bt_refresh);
    buttons->addStretch(1);
    buttons->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(buttons);
    resize(1180, 520);
    ApplySessionLook(DBGrid1);

    connect(bt_proses, &QPushButton::clicked, this, &Tfr_verifikasiDoubleEntrySystem::bt_prosesClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_verifikasiDoubleEntrySystem::bt_refreshClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_verifikasiDoubleEntrySystem::bt_closeClick);
    connect(DBGrid1, &QAbstractItemView::clicked, this, &Tfr_verifikasiDoubleEntrySystem::cellClicked);
    fr_verifikasiDoubleEntrySystem = this;
}

// The global pointer is cleared only while it still names this form. If a second form was created
// later, the pointer is already that one's and must survive this destructor.
Tfr_verifikasiDoubleEntrySystem::~Tfr_verifikasiDoubleEntrySystem()
{
    if (fr_verifikasiDoubleEntrySystem == this)
        fr_verifikasiDoubleEntrySystem = nullptr;
}

void Tfr_verifikasiDoubleEntrySystem::SetFilter(const QString& where)
{
    MyQVerifikasi.setMacro(QStringLiteral("WHERE"), where);
    bt_refreshClick();
}

void Tfr_verifikasiDoubleEntrySystem::bt_refreshClick()
{
    if (!MyQVerifikasi.open())
        ShowMsg(2, MyQVerifikasi.errorText());
}

void Tfr_verifikasiDoubleEntrySystem::bt_closeClick() { reject(); }

void Tfr_verifikasiDoubleEntrySystem::cellClicked(const QModelIndex& index)
{
    if (index.column() == PreviewColumn)
        PreviewJurnal(index.row());
    else if (index.column() == EditColumn)
        EditRow(index.row());
}

// Marks the ticked requests Done. The maker test runs over the whole selection before any
// statement is built: with three rows ticked and one of them the user's own, none of the three is
// processed.
void Tfr_verifikasiDoubleEntrySystem::bt_prosesClick()
{
    const QVector<int> ticked = DBGrid1->queryModel()->checkedRows();
    if (ticked.isEmpty())
        return;
    const int maker = MyQVerifikasi.fieldIndex(QStringLiteral("create_by"));
    const int id = MyQVerifikasi.fieldIndex(QStringLiteral("destrans_id"));
    for (int row : ticked) {
        if (DesCheckedByMaker(MyQVerifikasi.value(row, maker).toString(), LoginUserId)) {
            ShowMsg(2, DesOwnRequestMessage);
            return;
        }
    }
    QStringList script = NewScript();
    // The statements of all ticked rows are gathered into one script and handed over in a single
    // save, not saved row by row.
    for (int row : ticked) {
        const QString destransId = MyQVerifikasi.value(row, id).toString();
        script << ledger::VerifyDesStatement(destransId, int(DesStatus::Done), QStringLiteral("DONE"), LoginUserId);
        WriteUserLog(kVerifyKey, true, QStringLiteral("Verifikasi Double Entry System :  status =1, `destrans_id`=") + destransId);
    }
    // A failed save leaves before the success message and the reload, so the list stays as it was.
    if (!SaveScriptWithRetry(script, objectName()))
        return;
    ShowMsg(1, QStringLiteral("Proses Verifikasi Berhasil...!"));
    bt_refreshClick();
}

// Verifies one request through the entry dialog, which shows the request read-only and takes the
// status and note. The database is written only after the dialog has been confirmed.
void Tfr_verifikasiDoubleEntrySystem::EditRow(int row)
{
    if (row < 0 || row >= MyQVerifikasi.rowCount())
        return;
    // The reads by field name below and FillFromRequest take the query's current record, so it
    // must first be moved to the clicked row.
    MyQVerifikasi.setRecNo(row);
    // The checker of this action is the user at the screen, and never the
    // request's maker.
    if (DesCheckedByMaker(MyQVerifikasi.text(QStringLiteral("create_by")), LoginUserId)) {
        ShowMsg(2, DesOwnRequestMessage);
        return;
    }
    const QString destransId = MyQVerifikasi.text(QStringLiteral("destrans_id"));
    Tfr_TransaksiDoubeEntryNew dialog(this);
    dialog.SetTextLengths(30, 250);
    if (!dialog.FillFromRequest(MyQVerifikasi))
        return;
    dialog.SetChecker(LoginUserId);
    dialog.SetRequestReadOnly(true);
    dialog.ShowStatusGroup(true, true);
    dialog.SetMode(Tfr_TransaksiDoubeEntryNew::Mode::Verifying);
    // The tag carries the dialog's outcome: it is set to 0 before the dialog runs, and any value
    // other than 2 afterwards ends the action with nothing written.
    dialog.setTag(0);
    ExecModal(dialog);
    if (dialog.Tag() != 2)
        return;
    QStringList script = NewScript();
    // The position in the status combo box is itself the status number stored, in the argument
    // where bt_prosesClick passes DesStatus::Done. The order of the combo's entries must therefore
    // follow the numbering of DesStatus.
    script << ledger::VerifyDesStatement(destransId, dialog.cb_statusverifikasi->currentIndex(),
                                         dialog.keterangan_verifikasi->toPlainText(), dialog.ed_userid->text());
    WriteUserLog(kVerifyKey, true, DesLogText(QStringLiteral("Verifikasi Double Entry System :"), dialog.Entry()));
    SaveScriptWithRetry(script, objectName());
    bt_refreshClick();
}

void Tfr_verifikasiDoubleEntrySystem::PreviewJurnal(int row)
{
    if (row < 0 || row >= MyQVerifikasi.rowCount())
        return;
    const QString destransId =
        MyQVerifikasi.value(row, MyQVerifikasi.fieldIndex(QStringLiteral("destrans_id"))).toString();
    Tfr_PreviewJurnalUmum preview(this);
    // A request's journal waits in the staging tables until it is posted.
    for (zdb::SqlQuery* q : {&preview.MyQDataMaster, &preview.MyQDataDetail}) {
        // Both names are matched with their leading dot and trailing space. The space keeps the
        // match to the whole table name: a text that already says ".transaksi_master_temp " is
        // left alone instead of getting a second "_temp".
        QString sql = q->sql();
        sql.replace(QStringLiteral(".transaksi_master "), QStringLiteral(".transaksi_master_temp "));
        sql.replace(QStringLiteral(".transaksi_detail "), QStringLiteral(".transaksi_detail_temp "));
        q->setSql(sql);
    }
    // The id is matched together with the module code 'DES', so a journal that another module
    // raised under the same number is not picked up.
    preview.MyQDataMaster.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE modul_id_source='DES' AND trans_id_source=")
                                                                 + QuotedStr(destransId));
    if (!preview.MyQDataMaster.open()) {
        ShowMsg(2, preview.MyQDataMaster.errorText());
        return;
    }
    ExecModal(preview);
}
