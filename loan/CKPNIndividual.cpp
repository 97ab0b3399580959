/*
 * Keeps the impairment assessments of single loans at a chosen period date: a list read from
 * ckpn_individual, entry, correction and deletion, an Excel report, and a batch run over an
 * office's loans that writes ckpn_individual_batch instead. Both ways of storing fill an
 * Assessment, from the entry dialog or from a built schedule, and assessmentValues turns it into
 * the SET list of the statement. CkpnKey and CkpnComputed are shared with the dialog: they are set
 * before it runs, and CkpnComputed is tested after it, before anything is stored. Correcting or
 * deleting a stored assessment takes a lock named from its id, so those routes exclude each other.
 */
#include "loan/CKPNIndividual.h"

#include "core/DateUtils.h"
#include "core/Locks.h"
#include "core/Messages.h"
#include "core/OfficeField.h"
#include "core/Statements.h"
#include "core/WorkTables.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/grid/GridSql.h"
#include "loan/EirLoan.h"
#include "loan/EirScreenSupport.h"
#include "loan/EirStore.h"
#include "loan/EntryCKPNIndividual.h"
#include "loan/StoreSql.h"
#include "platform/sheet/SheetExport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// One list serves as both the target and the source columns of an INSERT ... SELECT, so the two
// sides cannot drift apart. It is used in both directions: work table to stored schedule in
// scheduleStatements, and stored schedule to work table in fillDialog. A column added here must
// therefore exist in both tables. master_id_ckpn is left out because the saving statement supplies
// it itself.
const QString kScheduleColumns = QStringLiteral(
    "no_trans, no_rekening, my_kode_trans, tgl_trans, angke, estimasi_arus_kas, nilai_kini_arus_kas, saldo_awal_arus_kas, "
    "bunga_efektif, pokok, bunga, amortisasi_eir, saldo_akhir_arus_kas, baki_debet_seharusnya, provisi, saldo_provisi, adm, "
    "saldo_adm, biaya, saldo_biaya, komposisi_provisi, komposisi_adm, komposisi_biaya, eir_provisi, saldo_eir_provisi, eir_adm, "
    "saldo_eir_adm, eir_biaya, saldo_eir_biaya, selisih_provisi, selisih_adm, selisih_biaya");

// The values of one assessment, as the two tables store them.
struct Assessment {
    QDate tgl;
    QString no_rekening;
    // The zeros matter for the batch run, which does not set estimasi_ang and so stores 0 there.
    int kolektibilitas = 0, ang_terakhir_dibayar = 0, estimasi_ang = 0;
    loan::DeferralFigures d;
    Amount jml_amor_provisi, jml_amor_adm, jml_amor_biaya;
    Amount jml_amor_eir_provisi, jml_amor_eir_adm, jml_amor_eir_biaya;
    // In percent per period, not as a fraction: the batch multiplies the schedule's rate by 100
    // before it puts it here, and the dialog's monthly field is read as it stands.
    double jml_eir = 0;
    // Only the assessment by hand fills these two. The batch leaves both at their default, so the
    // allowance derived from them is a difference of two equal amounts.
    Amount jml_sblm_penurunan_nilai, jml_arus_kas_masa_datang;
    bool byHand = true;  // flg_data 1
};

// Gives the column list after SET, without a semicolon, in a form that fits INSERT and UPDATE
// alike. Month and year are derived from tgl, and the differences and the allowance from their two
// parts, so these columns cannot disagree with the figures beside them. For example, a carrying
// amount of 10,000,000 against a present value of 8,500,000 stores jml_ckpn 1,500,000.00, and
// 500,000 amortised against 480,000 by effective interest stores a difference of 20,000.00.
QString assessmentValues(const Assessment& a)
{
    auto n = [](Amount v) { return v.toSql(2); };
    QStringList v{QStringLiteral("tgl=") + SqlDate(a.tgl),
                  QStringLiteral("bulan=%1").arg(a.tgl.month()),
                  QStringLiteral("tahun=%1").arg(a.tgl.year()),
                  QStringLiteral("no_rekening=") + QuotedStr(a.no_rekening),
                  QStringLiteral("kolektibilitas=") + QuotedStr(QString::number(a.kolektibilitas)),
                  QStringLiteral("ang_terakhir_dibayar=%1").arg(a.ang_terakhir_dibayar),
                  QStringLiteral("estimasi_ang=%1").arg(a.estimasi_ang),
                  QStringLiteral("provisi=") + n(a.d.provisi),
                  QStringLiteral("adm=") + n(a.d.adm),
                  QStringLiteral("biaya=") + n(a.d.biaya),
                  QStringLiteral("amor_provisi=") + n(a.d.amor_provisi),
                  QStringLiteral("amor_adm=") + n(a.d.amor_adm),
                  QStringLiteral("amor_biaya=") + n(a.d.amor_biaya),
                  QStringLiteral("saldo_provisi=") + n(a.d.saldo_provisi),
                  QStringLiteral("saldo_adm=") + n(a.d.saldo_adm),
                  QStringLiteral("saldo_biaya=") + n(a.d.saldo_biaya),
                  QStringLiteral("jml_amor_provisi=") + n(a.jml_amor_provisi),
                  QStringLiteral("jml_amor_adm=") + n(a.jml_amor_adm),
                  QStringLiteral("jml_amor_biaya=") + n(a.jml_amor_biaya),
                  QStringLiteral("jml_amor_eir_provisi=") + n(a.jml_amor_eir_provisi),
                  QStringLiteral("jml_amor_eir_adm=") + n(a.jml_amor_eir_adm),
                  QStringLiteral("jml_amor_eir_biaya=") + n(a.jml_amor_eir_biaya),
                  QStringLiteral("jml_selisih_provisi=") + n(a.jml_amor_provisi - a.jml_amor_eir_provisi),
                  QStringLiteral("jml_selisih_adm=") + n(a.jml_amor_adm - a.jml_amor_eir_adm),
                  QStringLiteral("jml_selisih_biaya=") + n(a.jml_amor_biaya - a.jml_amor_eir_biaya),
                  QStringLiteral("jml_eir=") + QString::number(a.jml_eir, 'f', 7),
                  QStringLiteral("jml_sblm_penurunan_nilai=") + n(a.jml_sblm_penurunan_nilai),
                  QStringLiteral("jml_arus_kas_masa_datang=") + n(a.jml_arus_kas_masa_datang),
                  QStringLiteral("create_by=") + QuotedStr(LoginUserId),
                  QStringLiteral("jml_ckpn=") + n(a.jml_sblm_penurunan_nilai - a.jml_arus_kas_masa_datang)};
    // When the flag is not set the column is not named at all, so a batch insert leaves flg_data
    // to the table's own default.
    if (a.byHand)
        v << QStringLiteral("flg_data=1");
    return v.join(QStringLiteral(", "));
}

// The schedules of the assessment `idExpr` replaced by the work table's
// rows of the account.
QStringList scheduleStatements(const QString& table, const QString& idExpr, const QString& workTable, const QString& account)
{
    // The DELETE comes first so that a corrected assessment gets its new rows instead of a second
    // set beside the old ones. idExpr goes into the SQL as it is, so the caller passes either a
    // quoted id or the variable @ckpn_id. The work table is filtered by account, and the arguments
    // are filled in one pass, so a percent sign inside one of them is not taken for a placeholder.
    return {QStringLiteral("DELETE FROM %1.%2 WHERE master_id_ckpn=%3;").arg(DbName, table, idExpr),
            QStringLiteral("INSERT INTO %1.%2 (master_id_ckpn, %3) SELECT %4, %3 FROM %5 WHERE no_rekening=%6 ORDER BY my_kode_trans, no_trans;")
                .arg(DbName, table, kScheduleColumns, idExpr, workTable, QuotedStr(account))};
}

// Both procedures get the account and the period date of the assessment. store appends them after
// the row and its schedules, so they run on the new figures; the batch run does not call them.
QStringList snapshotCalls(const Assessment& a)
{
    return {QStringLiteral("call %1.`sp_update_kre_nominatif_rekening_detail`(%2,%3);").arg(DbName, QuotedStr(a.no_rekening), SqlDate(a.tgl)),
            QStringLiteral("call %1.`sp_hitung_ppapwd`(%2,%3);").arg(DbName, QuotedStr(a.no_rekening), SqlDate(a.tgl))};
}

// Collects the dialog's fields by name, and several names differ from the columns: jml_provisi on
// the screen is jml_amor_provisi in the table, and jml_eir_bulan is jml_eir. The dialog's own
// differences and allowance are not read, since assessmentValues derives them again. A new stored
// figure needs a place here, in assessmentValues and in fillDialog, or it is lost when an
// assessment is corrected. byHand keeps its default, true.
Assessment fromScreen(const Tfr_EntryCKPNIndividual& f)
{
    Assessment a;
    a.tgl = f.tgl_periode->date();
    a.no_rekening = f.no_rekening->text().trimmed();
    a.kolektibilitas = f.whole(QStringLiteral("kolektibilitas"));
    a.ang_terakhir_dibayar = f.whole(QStringLiteral("angsuran_akhir_bayar"));
    a.estimasi_ang = f.estimasi_angsuran->value();
    a.d.provisi = f.amount(QStringLiteral("provisi"));
    a.d.adm = f.amount(QStringLiteral("adm"));
    a.d.biaya = f.amount(QStringLiteral("biaya_transaksi"));
    a.d.amor_provisi = f.amount(QStringLiteral("amor_provisi"));
    a.d.amor_adm = f.amount(QStringLiteral("amor_adm"));
    a.d.amor_biaya = f.amount(QStringLiteral("amor_biaya_transaksi"));
    a.d.saldo_provisi = f.amount(QStringLiteral("saldo_provisi"));
    a.d.saldo_adm = f.amount(QStringLiteral("saldo_adm"));
    a.d.saldo_biaya = f.amount(QStringLiteral("saldo_biaya_transaksi"));
    a.jml_amor_provisi = f.amount(QStringLiteral("jml_provisi"));
    a.jml_amor_adm = f.amount(QStringLiteral("jml_adm"));
    a.jml_amor_biaya = f.amount(QStringLiteral("jml_biaya"));
    a.jml_amor_eir_provisi = f.amount(QStringLiteral("jml_eir_provisi"));
    a.jml_amor_eir_adm = f.amount(QStringLiteral("jml_eir_adm"));
    a.jml_amor_eir_biaya = f.amount(QStringLiteral("jml_eir_biaya"));
    a.jml_eir = f.field(QStringLiteral("jml_eir_bulan"))->text().toDouble();
    a.jml_sblm_penurunan_nilai = f.amount(QStringLiteral("jml_sblm_penurunan"));
    a.jml_arus_kas_masa_datang = f.amount(QStringLiteral("jml_arus_kas_masa_datang"));
    return a;
}

}  // namespace

// Builds the controls, then connects them, and calls FormCreate last, because that sets the period
// and reads the list, which needs the query, the search box, the date field and the grid's error
// message to be in place.
Tfr_CKPNIndividual::Tfr_CKPNIndividual(QWidget* parent) : Tfr_template(parent), MyQCKPN(MainConnection())
{
    setObjectName(QStringLiteral("fr_CKPNIndividual"));
    setWindowTitle(QStringLiteral("CKPN Individual"));
    setSizeGripEnabled(true);
    MyQCKPN.setObjectName(QStringLiteral("MyQCKPN"));
    // More columns are read than the grid shows: bt_editClick hands the current record to
    // fillDialog, which takes the stored sums, the rate and the estimated instalment from it.
    // Dropping a column because it is not in the grid would break the correction. Of the macros,
    // this screen sets WHERE in open and ORDER in FormCreate.
    MyQCKPN.setSql(QStringLiteral(
                       "SELECT id, tgl, bulan, tahun, no_rekening, kolektibilitas, ang_terakhir_dibayar, estimasi_ang, provisi, adm, "
                       "biaya, amor_provisi, amor_adm, amor_biaya, saldo_provisi, saldo_adm, saldo_biaya, jml_amor_provisi, "
                       "jml_amor_adm, jml_amor_biaya, jml_amor_eir_provisi, jml_amor_eir_adm, jml_amor_eir_biaya, "
                       "jml_selisih_provisi, jml_selisih_adm, jml_selisih_biaya, jml_eir, jml_sblm_penurunan_nilai, "
                       "jml_arus_kas_masa_datang, jml_ckpn FROM %1.ckpn_individual &WHERE &HAVING &ORDER &LIMIT")
                       .arg(DbName));
    const loan::PeriodOfficeBar bar = loan::MakePeriodOfficeBar(this, "periodeTgl");
    Edit1 = bar.search;
    bt_search = bar.searchButton;
    periodeTgl = bar.period;
    kode_kantor = bar.office;
    bt_kode_kantor = bar.officeButton;
    nm_kantor = bar.officeName;
    DBGridEh1 = new zgrid::DataGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setQuery(&MyQCKPN);
    const auto money = zgrid::CellFormat::Amount;
    DBGridEh1->setColumns({{QStringLiteral("id"), QStringLiteral("ID")},
                           {QStringLiteral("tgl"), QStringLiteral("Tanggal")},
                           {QStringLiteral("bulan"), QStringLiteral("Bulan")},
                           {QStringLiteral("tahun"), QStringLiteral("Tahun")},
                           {QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                           {QStringLiteral("kolektibilitas"), QStringLiteral("Kolektibilitas")},
                           {QStringLiteral("ang_terakhir_dibayar"), QStringLiteral("Angsuran Terakhir Yang Dibayar")},
                           {QStringLiteral("jml_sblm_penurunan_nilai"), QStringLiteral("Nilai Tercatat Sebelum Penurunan Nilai"), money},
                           {QStringLiteral("jml_arus_kas_masa_datang"), QStringLiteral("Nilai Kini Estimasi Arus Kas Masa Datang"), money},
                           {QStringLiteral("jml_ckpn"), QStringLiteral("CKPN"), money}});
    // A double click opens the entry dialog here, so the view's own edit triggers are off; editing
    // in place is arranged in bt_cell_modeClick.
    DBGridEh1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEh1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Typed on the list, space, "-", ".", digits and letters go on the
    // search text (Backspace takes one off), each starting a search.
    DBGridEh1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Append, QStringLiteral("-."));
    ApplySessionLook(DBGridEh1);
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->hide();
    bt_insert = ScreenButton(this, "bt_insert", QStringLiteral("Insert"));
    bt_edit = ScreenButton(this, "bt_edit", QStringLiteral("Edit"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Delete"));
    bt_report = ScreenButton(this, "bt_report", QStringLiteral("Report Individual"));
    bt_proses_all = ScreenButton(this, "bt_proses_all", QStringLiteral("Proses All Amortisasi"));
    bt_cell_mode = ScreenButton(this, "bt_cell_mode", QStringLiteral("Cell Mode"));
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("Close"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar.layout);
    layout->addWidget(DBGridEh1, 1);
    layout->addWidget(Gauge1);
    layout->addLayout(ButtonRow({bt_insert, bt_edit, bt_delete, bt_report, bt_proses_all, bt_cell_mode, bt_refresh, bt_close}));
    resize(1100, 560);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_CKPNIndividual::bt_searchClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_CKPNIndividual::bt_searchClick);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tfr_CKPNIndividual::bt_searchClick);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_CKPNIndividual::Edit1Change);
    connect(periodeTgl, &QDateEdit::dateChanged, this, &Tfr_CKPNIndividual::bt_searchClick);
    // The office chosen here limits the batch run only. The list is filtered by period date and
    // account text, so picking an office does not read it again.
    connect(bt_kode_kantor, &QPushButton::clicked, this, &Tfr_CKPNIndividual::bt_kode_kantorClick);
    OnExit(kode_kantor, [this] { ShowOfficeName(kode_kantor, nm_kantor); });
    connect(DBGridEh1, &zgrid::DataGrid::queryFailed, this, [](const QString& m) { ShowMsg(2, m); });
    // Hiding the Edit button also closes this way into the editor. Cell mode makes the same kind
    // of test before it lets the date be edited.
    connect(DBGridEh1, &zgrid::DataGrid::rowDoubleClicked, this, [this](int) {
        if (bt_edit->isVisible())
            bt_editClick();
    });
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_CKPNIndividual::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_CKPNIndividual::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_CKPNIndividual::bt_deleteClick);
    connect(bt_report, &QPushButton::clicked, this, &Tfr_CKPNIndividual::bt_reportClick);
    connect(bt_proses_all, &QPushButton::clicked, this, &Tfr_CKPNIndividual::bt_proses_allClick);
    connect(bt_cell_mode, &QPushButton::clicked, this, &Tfr_CKPNIndividual::bt_cell_modeClick);
    // An empty message means that saveCell refused the text but the user has already been told, or
    // that there is nothing to tell, so no second box appears.
    connect(DBGridEh1, &zgrid::DataGrid::cellRefused, this, [](const QString& message) {
        if (!message.isEmpty())
            ShowMsg(2, message);
    });
    // Read again once the editor has closed (a new period may take the row
    // out of this period's list).
    connect(DBGridEh1, &zgrid::DataGrid::cellSaved, this, [this] { open(); });
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
}

void Tfr_CKPNIndividual::FormCreate()
{
    Tfr_template::FormCreate();
    // The order by id is relied on later: bt_insertClick looks for the new row from the end of the
    // list, where the highest ids stand.
    MyQCKPN.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY id"));
    // Setting the date would otherwise fire dateChanged, which is connected to the search, and the
    // list would be read there and once more by the open below.
    periodeTgl->blockSignals(true);
    periodeTgl->setDate(SystemDate);
    periodeTgl->blockSignals(false);
    open();
}

// Rebuilds the condition from the screen on each call. The bindings are cleared first because
// :cari exists only while there is search text; a value left from an earlier search would have no
// place in the statement. With "012" typed, the condition is tgl=:tgl and no_rekening LIKE :cari,
// with :cari bound to %012%, so the text may stand anywhere in the account number. A failed read
// is reported here and not passed on to the caller.
void Tfr_CKPNIndividual::open()
{
    MyQCKPN.clearBindings();
    QString where = QStringLiteral("WHERE tgl=:tgl");
    MyQCKPN.bindValue(QStringLiteral(":tgl"), periodeTgl->date());
    const QString text = Edit1->text().trimmed();
    if (!text.isEmpty()) {
        // The typed text stands for itself: LIKE's wildcards are escaped.
        where += QStringLiteral(" and no_rekening LIKE :cari");
        MyQCKPN.bindValue(QStringLiteral(":cari"), u'%' + zgrid::likeLiteral(text) + u'%');
    }
    MyQCKPN.setMacro(QStringLiteral("WHERE"), where);
    if (!MyQCKPN.open())
        ShowMsg(2, MyQCKPN.errorText());
}

void Tfr_CKPNIndividual::bt_searchClick() { open(); }

// Text of up to three characters is searched as it changes, and the empty text counts among them,
// so clearing the box brings back the whole period. Enter and the search button read the list
// whatever the length.
void Tfr_CKPNIndividual::Edit1Change()
{
    if (Edit1->text().trimmed().size() < 4)
        open();
}

void Tfr_CKPNIndividual::bt_kode_kantorClick()
{
    PickTransactionOffice(this, kode_kantor, nm_kantor, QStringLiteral("IT;ACCOUNTING;PUSAT"));
}

void Tfr_CKPNIndividual::bt_cell_modeClick()
{
    // Row mode marks several rows; cell mode edits the period date in
    // place where the screen edits assessments. The loan stays (its
    // snapshot holds this assessment's allowance), and every other column
    // is the loan's state at that date or a figure the screen computes.
    const bool editable = bt_edit->isVisibleTo(this);
    // The rule is set again at each press, so it follows the Edit button's present state. An empty
    // field list leaves cell mode usable for moving through the cells while none of them can be
    // edited.
    DBGridEh1->setCellEditing(editable ? QStringList{QStringLiteral("tgl")} : QStringList{},
                              [this](int row, const QString& field, const QString& text) { return saveCell(row, field, text); });
    DBGridEh1->toggleCellMode(true);
}

// Stores a new period date typed in the grid by driving an entry dialog that is not shown, so the
// figures are recomputed by the same code as in a normal correction. The result has three forms:
// nullopt means saved, an empty text means refused without a message, and any other text is the
// reason, which the cellRefused handler shows.
std::optional<QString> Tfr_CKPNIndividual::saveCell(int row, const QString& field, const QString& text)
{
    if (field != u"tgl" || row < 0 || row >= MyQCKPN.rowCount())
        return QString();
    MyQCKPN.setRecNo(row);
    const QString id = MyQCKPN.text(QStringLiteral("id"));
    // The calendar is checked along with the form: 31/02/2024 fits the pattern but is no valid
    // date, and is refused before any lock is taken.
    const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid())
        return QStringLiteral("Tanggal harus berbentuk dd/mm/yyyy...!");
    // The same key as in bt_editClick and bt_deleteClick, for example CKPN42 for id 42. All three
    // must build it alike, or they would no longer exclude each other.
    const QString key = QStringLiteral("CKPN") + id;
    if (!LockRecord(key, 3)) {
        ShowLockHolderWarning(key);
        return QString();
    }
    // Starts as a refusal without a message and turns into nullopt only after store has succeeded.
    // A computation or a save that the dialog does not complete therefore counts as refused, and
    // the grid does not take the cell for saved.
    std::optional<QString> refusal = QString();
    {
        // The assessment as it stands now, read under its lock; a period
        // another user changed after the list was read is not overwritten.
        zdb::SqlQuery fresh(MainConnection(), QStringLiteral("SELECT * FROM %1.ckpn_individual WHERE id=:id").arg(DbName));
        // Bound as a value, and read only after the lock is held, so no other holder of this key
        // can change the row between this read and the save. Of its columns only the period is
        // compared with the list; the others are simply taken as they are now, since fillDialog
        // works from this fresh row.
        fresh.bindValue(QStringLiteral(":id"), id);
        if (!fresh.open()) {
            refusal = fresh.errorText();
        } else if (fresh.isEmpty()) {
            refusal = QStringLiteral("Maaf, Tidak ada data...!");
        } else if (fresh.value(field) != MyQCKPN.value(field)) {
            refusal = QStringLiteral("Maaf, Data sudah diubah oleh user lain, silahkan di cek kembali...!");
        } else {
            Tfr_EntryCKPNIndividual d(this);
            d.setWindowTitle(QStringLiteral("Entry ") + windowTitle());
            CkpnKey = id;
            fillDialog(d, fresh, id);
            // As the user would: the new period, its recomputation, save.
            d.tgl_periode->setDate(date);
            // Called directly because the dialog is not shown, so no focus leaves the date field
            // to start its exit handler.
            d.tgl_periodeExit();
            // Cleared after fillDialog and just before the computation, so that a value left from
            // loading the stored assessment, or from an earlier dialog, cannot pass for the result
            // of this one.
            CkpnComputed = false;
            d.bt_prosesClick();
            if (CkpnComputed) {
                // Tag 2 is how the dialog reports an accepted save. It is reset first so that the
                // test below sees only what bt_simpanClick did; the computed flag is tested again
                // after that handler has run.
                d.setTag(0);
                d.bt_simpanClick();
                if (d.Tag() == 2 && CkpnComputed && store(d, id))
                    refusal = std::nullopt;
            }
        }
    }
    // Reached on each path after the lock was taken, and only once the block above has destroyed
    // the dialog and the query.
    UnlockRecord(key);
    return refusal;
}

// Moves the query's record to the grid's selected row, which the callers need before they read a
// field of it. The grid gives -1 when no row is current; the maximum turns that into 0, so the
// first record is used. False means there is no record to work on.
bool Tfr_CKPNIndividual::currentRow()
{
    if (!MyQCKPN.isActive() || MyQCKPN.isEmpty())
        return false;
    MyQCKPN.setRecNo(std::max(0, DBGridEh1->currentRow()));
    return true;
}

// Writes a new assessment when id is empty and replaces the one with that id otherwise. The caller
// must first have seen Tag 2 and CkpnComputed, because the schedules are copied from the work
// table and have to belong to the figures on the dialog. Only a confirmed save gives true; an
// outcome that is unknown gives false like a failure.
bool Tfr_CKPNIndividual::store(Tfr_EntryCKPNIndividual& d, const QString& id)
{
    const Assessment a = fromScreen(d);
    WriteUserLog(objectName(), true,
                 QStringLiteral("Tambah ") + windowTitle() + QStringLiteral(" id=") + CkpnKey + QStringLiteral(" No Rekening=")
                     + a.no_rekening);
    QStringList script = NewScript();
    if (id.isEmpty()) {
        // The new id is kept in @ckpn_id because the schedule insert that follows can itself
        // change LAST_INSERT_ID(), while the variable keeps the assessment's id for all its rows.
        script << QStringLiteral("INSERT INTO %1.ckpn_individual SET %2;").arg(DbName, assessmentValues(a))
               << QStringLiteral("SET @ckpn_id = LAST_INSERT_ID();");
        script << scheduleStatements(QStringLiteral("kre_jadwal_ckpn_individual"), QStringLiteral("@ckpn_id"), CkpnWorkTable,
                                     a.no_rekening);
    } else {
        // The row keeps its id, so its schedules stay reachable under the same master_id_ckpn. For
        // id 42 the script updates the row, deletes the schedule rows of 42 and inserts the work
        // table's rows under 42 again.
        script << QStringLiteral("UPDATE %1.ckpn_individual SET %2 WHERE id=%3;").arg(DbName, assessmentValues(a), QuotedStr(id));
        script << scheduleStatements(QStringLiteral("kre_jadwal_ckpn_individual"), QuotedStr(id), CkpnWorkTable, a.no_rekening);
    }
    script << snapshotCalls(a);
    return save_.run(script) == SaveOutcome::Saved;
}

void Tfr_CKPNIndividual::bt_insertClick()
{
    Tfr_EntryCKPNIndividual d(this);
    d.setWindowTitle(QStringLiteral("Entry ") + windowTitle());
    // There is no id yet, so NEW stands in its place until the saved row is found in the list
    // again.
    CkpnKey = QStringLiteral("NEW");
    CkpnComputed = false;
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() != 2 || !CkpnComputed)
        return;
    const QString account = d.no_rekening->text().trimmed();
    if (!store(d, QString()))
        return;
    open();
    // From the last row upwards, so that of several assessments of the account on this date the
    // one with the highest id is selected. If the dialog's period differs from the list's, the new
    // row is not listed: no row is selected and CkpnKey stays NEW.
    for (int row = MyQCKPN.rowCount() - 1; row >= 0; --row) {
        MyQCKPN.setRecNo(row);
        if (MyQCKPN.text(QStringLiteral("no_rekening")) == account) {
            CkpnKey = MyQCKPN.text(QStringLiteral("id"));
            DBGridEh1->setCurrentRow(row);
            break;
        }
    }
}

// Loads a stored assessment into the dialog. The date has to be set before the account, since
// no_rekeningExit reads the loan at that date, and the stored figures have to come after it, or
// the freshly read ones would replace them. The row may be the list's current record or a fresh
// read, as long as it has the columns named here.
void Tfr_CKPNIndividual::fillDialog(Tfr_EntryCKPNIndividual& d, const zdb::SqlQuery& row, const QString& id)
{
    // The loan is read at the stored period date, then the stored
    // figures take the place of the computed ones.
    d.tgl_periode->setDate(row.date(QStringLiteral("tgl")));
    d.no_rekening->setText(row.text(QStringLiteral("no_rekening")));
    d.no_rekeningExit();
    d.field(QStringLiteral("kolektibilitas"))->setText(row.text(QStringLiteral("kolektibilitas")));
    d.field(QStringLiteral("angsuran_akhir_bayar"))->setText(row.text(QStringLiteral("ang_terakhir_dibayar")));
    d.estimasi_angsuran->setValue(row.integer(QStringLiteral("estimasi_ang")));
    // Pairs of a dialog field and its column. The first six differ in name because the dialog
    // leaves out "amor", and jml_sblm_penurunan is a shortened name too; a swapped pair would show
    // one figure under another's label without any error.
    for (const auto& [screen, stored] : {std::pair{"jml_provisi", "jml_amor_provisi"}, std::pair{"jml_adm", "jml_amor_adm"},
                                         std::pair{"jml_biaya", "jml_amor_biaya"}, std::pair{"jml_eir_provisi", "jml_amor_eir_provisi"},
                                         std::pair{"jml_eir_adm", "jml_amor_eir_adm"}, std::pair{"jml_eir_biaya", "jml_amor_eir_biaya"},
                                         std::pair{"jml_selisih_provisi", "jml_selisih_provisi"},
                                         std::pair{"jml_selisih_adm", "jml_selisih_adm"},
                                         std::pair{"jml_selisih_biaya", "jml_selisih_biaya"},
                                         std::pair{"jml_sblm_penurunan", "jml_sblm_penurunan_nilai"},
                                         std::pair{"jml_arus_kas_masa_datang", "jml_arus_kas_masa_datang"},
                                         std::pair{"jml_ckpn", "jml_ckpn"}})
        d.setAmount(QString::fromLatin1(screen), row.amount(QString::fromLatin1(stored)));
    // The table holds the monthly rate only, and the yearly one is derived as twelve times that
    // without compounding: 1.5 shows as 1.500000 and 18.000000.
    const double bulan = row.number(QStringLiteral("jml_eir"));
    d.field(QStringLiteral("jml_eir_bulan"))->setText(QString::number(bulan, 'f', 6));
    d.field(QStringLiteral("jml_eir_tahun"))->setText(QString::number(bulan * 12.0, 'f', 6));
    // The reverse of the copy in scheduleStatements: the stored rows go back into the work table.
    // It has to come before showSchedules, which displays the schedules.
    RunSQL(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3.kre_jadwal_ckpn_individual WHERE master_id_ckpn=%4")
               .arg(CkpnWorkTable, kScheduleColumns, DbName, QuotedStr(id)));
    d.showSchedules();
    d.MarkFieldsFilled();
}

void Tfr_CKPNIndividual::bt_editClick()
{
    if (!currentRow()) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return;
    }
    const QString id = MyQCKPN.text(QStringLiteral("id"));
    // Under the assessment's lock: two users correcting one assessment
    // would otherwise each store over the other's schedules.
    const QString key = QStringLiteral("CKPN") + id;
    if (!LockRecord(key, 3)) {
        ShowLockHolderWarning(key);
        return;
    }
    {
        // The inner block ends the dialog's life before the lock is released.
        Tfr_EntryCKPNIndividual d(this);
        d.setWindowTitle(QStringLiteral("Entry ") + windowTitle());
        CkpnKey = id;
        fillDialog(d, MyQCKPN, id);
        // Set after fillDialog, so an assessment that was merely loaded does not count as
        // computed. Without a new computation in the dialog nothing is written, even when it is
        // closed with save.
        CkpnComputed = false;
        d.setTag(0);
        ExecModal(d);
        if (d.Tag() == 2 && CkpnComputed)
            store(d, id);
    }
    UnlockRecord(key);
}

void Tfr_CKPNIndividual::bt_deleteClick()
{
    if (!currentRow()) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return;
    }
    // Copied out before the question and the save, as both values are needed for the log and the
    // script, and the list is read again at the end.
    const QString id = MyQCKPN.text(QStringLiteral("id"));
    const QString account = MyQCKPN.text(QStringLiteral("no_rekening"));
    const QString key = QStringLiteral("CKPN") + id;
    if (!LockRecord(key, 3)) {
        ShowLockHolderWarning(key);
        return;
    }
    // The lock is already held while the question is open, so nobody can start correcting the
    // assessment in the meantime. Answering no still runs the unlock and the new read below.
    if (ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?"))) {
        WriteUserLog(objectName(), true, QStringLiteral("Hapus CKPN Individual id=") + id + QStringLiteral(" No Rekening=") + account);
        QStringList script = NewScript();
        // The row and its schedules go in one script, so no schedule rows are left behind without
        // their assessment.
        script << QStringLiteral("DELETE FROM %1.ckpn_individual WHERE id=%2;").arg(DbName, QuotedStr(id))
               << QStringLiteral("DELETE FROM %1.kre_jadwal_ckpn_individual WHERE master_id_ckpn=%2;").arg(DbName, QuotedStr(id));
        SaveScriptWithRetry(script, objectName());
    }
    UnlockRecord(key);
    open();
}

// Exports the stored assessment as it is in the tables, not as the grid shows it. Both queries are
// opened before a file name is asked for, so a database error ends the report before the user has
// chosen a file.
void Tfr_CKPNIndividual::bt_reportClick()
{
    if (!currentRow()) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong !"));
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Yakin ingin mengexport data dalam bentuk file excel ?")))
        return;
    const QString id = MyQCKPN.text(QStringLiteral("id"));
    // The loan is joined strictly and the customer loosely: a loan without a customer row still
    // gives a report with an empty name, while an assessment without its loan gives no row and
    // leaves the heading figures blank or at their default.
    zdb::SqlQuery head(MainConnection(),
                       StatementPrefix()
                           + QStringLiteral("SELECT IFNULL(n.nama_nasabah, '') AS nama_nasabah, ck.no_rekening, k.tgl_realisasi, "
                                            "k.jml_pinjaman, k.jml_angsuran, k.suku_bunga, k.suku_bunga_vs, ck.provisi, ck.adm, "
                                            "ck.biaya, ck.bulan, ck.tahun, ck.kolektibilitas, ck.ang_terakhir_dibayar, "
                                            "ck.jml_sblm_penurunan_nilai, ck.jml_arus_kas_masa_datang, ck.jml_ckpn "
                                            "FROM %1.ckpn_individual ck JOIN %1.kredit k ON k.no_rekening = ck.no_rekening "
                                            "LEFT JOIN %1.nasabah n ON n.nasabah_id = k.nasabah_id WHERE ck.id = :id")
                                 .arg(DbName));
    head.bindValue(QStringLiteral(":id"), id);
    zdb::SqlQuery rows(MainConnection(), StatementPrefix()
                                             + QStringLiteral("SELECT j.* FROM %1.kre_jadwal_ckpn_individual j WHERE j.master_id_ckpn = :id "
                                                              "ORDER BY j.my_kode_trans, j.no_trans")
                                                   .arg(DbName));
    rows.bindValue(QStringLiteral(":id"), id);
    try {
        head.openOrThrow();
        rows.openOrThrow();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    const QString path = AskSaveFileName(this, QStringLiteral("Simpan"), QString(), QStringLiteral("Excel (*.xlsx)"));
    if (path.isEmpty())
        return;
    zsheet::SheetExport sheet;
    sheet.name = windowTitle();
    sheet.headerLines = {CompanyName, windowTitle()};
    sheet.borders = true;
    const int widths[] = {30, 30, 22, 26, 26, 22, 22, 22, 27, 22, 30};
    // Eleven columns named A to K, as 'A' + 0 is A and 'A' + 10 is K. They are text columns
    // because labels, dates and amounts of different sections share them. The loop's limit, the
    // widths and the row helper below must keep the same count.
    for (int i = 0; i < 11; ++i)
        sheet.table.addColumn(QString(QChar(u'A' + i)), zsheet::ColumnKind::Text, widths[i]);
    // value(i) gives an empty text past the end of the list, so a line of one or three cells is
    // padded to the full eleven and the callers need not count.
    auto add = [&](QStringList cells) {
        QVector<QVariant> row;
        for (int i = 0; i < 11; ++i)
            row << QVariant(cells.value(i));
        sheet.table.addRow(row);
    };
    auto money = [](Amount v) { return v.toSql(2); };
    const bool found = !head.isEmpty();
    auto h = [&](const char* f) { return found ? head.text(QString::fromLatin1(f)) : QString(); };
    auto ha = [&](const char* f) { return found ? head.amount(QString::fromLatin1(f)) : Amount(); };
    add({QStringLiteral("PERHITUNGAN CKPN INDIVIDUAL")});
    add({QStringLiteral("DATA DEBITUR")});
    add({QStringLiteral("Nama Debitur"), h("nama_nasabah")});
    add({QStringLiteral("Nomor Rekening"), h("no_rekening")});
    add({QStringLiteral("Tanggal Pencairan"), found ? head.date(QStringLiteral("tgl_realisasi")).toString(Qt::ISODate) : QString()});
    add({QStringLiteral("Jumlah Kredit yang Diberikan"), money(ha("jml_pinjaman")), QStringLiteral("Rupiah")});
    add({QStringLiteral("Jangka Waktu"), h("jml_angsuran"), QStringLiteral("Bulan")});
    add({QStringLiteral("Suku Bunga Kredit"), h("suku_bunga"), QStringLiteral("Anuitas")});
    add({QStringLiteral("Suku Bunga Kontraktual Efektif"), h("suku_bunga_vs"), QStringLiteral("%")});
    add({QStringLiteral("Provisi"), money(ha("provisi"))});
    add({QStringLiteral("Biaya Transaksi"), money(ha("adm") + ha("biaya"))});
    add({QStringLiteral("Dana yang Dikeluarkan QLN"), money(ha("jml_pinjaman") - ha("provisi") + ha("adm") + ha("biaya")),
         QStringLiteral("Rupiah")});
    add({QStringLiteral("Bukti Objektif Penurunan Nilai")});
    add({QStringLiteral("Periode Perhitungan Bulan "), h("bulan"), QStringLiteral("Tahun "), h("tahun")});
    add({QStringLiteral("Kualitas Kredit pada Saat Perhitungan"), h("kolektibilitas")});
    add({QStringLiteral("Angsuran yang Terakhir Dibayar"), h("ang_terakhir_dibayar")});
    add({QStringLiteral("Dihitung pada periode: Bulan ") + h("bulan") + QStringLiteral(" Tahun ") + h("tahun")});
    add({QStringLiteral("Nilai tercatat sebelum penurunan nilai"), money(ha("jml_sblm_penurunan_nilai"))});
    add({QStringLiteral("Nilai kini estimasi arus kas masa datang"), money(ha("jml_arus_kas_masa_datang"))});
    add({QStringLiteral("Cadangan kerugian penurunan nilai"), money(ha("jml_ckpn"))});
    add({QStringLiteral("Estimasi Arus Kas Masa Datang & Perhitungan Amortised Cost")});
    add({QStringLiteral("No Trans"), QStringLiteral("Periode Angsuran"), QStringLiteral("Estimasi Arus Kas"),
         QStringLiteral("Saldo Awal Arus Kas Kredit"), QStringLiteral("Bunga Efektif (EIR)"), QStringLiteral("Angsuran Pokok"),
         QStringLiteral("Bunga Kontraktual"), QStringLiteral("Amortisasi dengan EIR"), QStringLiteral("Saldo Akhir Arus Kas Kredit"),
         QStringLiteral("Baki Debet Seharusnya")});
    // Puts the number and the date in front of the amounts, so eight names fill ten cells. The
    // names must follow the order of the heading line written just before, as nothing else ties a
    // figure to its heading.
    auto scheduleRow = [&](const QStringList& amounts) {
        QStringList cells{rows.text(QStringLiteral("no_trans")), rows.date(QStringLiteral("tgl_trans")).toString(Qt::ISODate)};
        for (const QString& a : amounts)
            cells << money(rows.amount(a));
        add(cells);
    };
    // One result holds both schedules, told apart by my_kode_trans: 200 goes under this heading
    // and 300 under the next. Rows with another code are not printed.
    for (rows.first(); !rows.eof(); rows.next())
        if (rows.integer(QStringLiteral("my_kode_trans")) == 200)
            scheduleRow({QStringLiteral("estimasi_arus_kas"), QStringLiteral("saldo_awal_arus_kas"), QStringLiteral("bunga_efektif"),
                         QStringLiteral("pokok"), QStringLiteral("bunga"), QStringLiteral("amortisasi_eir"),
                         QStringLiteral("saldo_akhir_arus_kas"), QStringLiteral("baki_debet_seharusnya")});
    add({QStringLiteral("Estimasi Arus Kas Masa Datang Setelah Terdapat Bukti Objektif Penurunan Nilai ")});
    add({QStringLiteral("No Trans"), QStringLiteral("Periode Angsuran"), QStringLiteral("Estimasi Arus Kas"),
         QStringLiteral("Nilai Kini Arus Kas"), QStringLiteral("Saldo Awal Arus Kas Kredit"), QStringLiteral("Bunga Efektif (EIR)"),
         QStringLiteral("Angsuran Pokok"), QStringLiteral("Tagihan Bunga"), QStringLiteral("Saldo Akhir Arus Kas Kredit"),
         QStringLiteral("Baki Debet Seharusnya")});
    // The first walk ended at the end of the result, so first() rewinds it. This schedule has the
    // present value of the cash flow in place of the amortisation column.
    for (rows.first(); !rows.eof(); rows.next())
        if (rows.integer(QStringLiteral("my_kode_trans")) == 300)
            scheduleRow({QStringLiteral("estimasi_arus_kas"), QStringLiteral("nilai_kini_arus_kas"),
                         QStringLiteral("saldo_awal_arus_kas"), QStringLiteral("bunga_efektif"), QStringLiteral("pokok"),
                         QStringLiteral("bunga"), QStringLiteral("saldo_akhir_arus_kas"), QStringLiteral("baki_debet_seharusnya")});
    QString error;
    if (!zsheet::writeXlsx(path, {sheet}, zsheet::ExportStyle{}, &error))
        ShowMsg(2, error);
}

// Assesses the listed loans one by one, each in its own transaction, so a run that stops halfway
// keeps what it has committed. A database error or a schedule that cannot be built ends the run
// and is reported with the account number.
void Tfr_CKPNIndividual::bt_proses_allClick()
{
    if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, proses data ?")))
        return;
    const QString office = kode_kantor->text().trimmed();
    // The name contains the office, so two offices can run at the same time while a second run for
    // the same office is turned away.
    loan::BatchLock lock(QStringLiteral("PROSES_ALL_AMORTISASI.") + office);
    if (!lock.held()) {
        ShowMsg(2, QStringLiteral("Proses All Amortisasi kantor %1 sedang dijalankan oleh terminal lain...!").arg(office));
        return;
    }
    // Date, office and account list are fixed before the loop. processEvents lets the user change
    // the fields during the run, and the loans must still all be assessed for one date.
    const QDate d = periodeTgl->date();
    // Loans that already have a batch row for this date are left out, so starting again after a
    // stop goes on with the rest. The condition relies on kr being the loan's alias in the
    // surrounding SQL and on :d being bound by BindCandidates.
    zdb::SqlQuery candidates(MainConnection(),
                             loan::SnapshotCandidatesSql(QStringLiteral("NOT EXISTS (SELECT 1 FROM %1.ckpn_individual_batch c "
                                                                        "WHERE c.no_rekening = kr.no_rekening AND c.tgl = :d)")
                                                             .arg(DbName),
                                                         office));
    loan::BindCandidates(candidates, d, office);
    const auto listed = loan::CandidateAccounts(candidates);
    if (!listed)
        return;
    const QStringList& accounts = *listed;
    Gauge1->setRange(0, int(accounts.size()));
    Gauge1->setValue(0);
    Gauge1->show();
    zdb::SqlConnection& c = *MainConnection();
    QString stopped;
    for (const QString& account : accounts) {
        // Under the loan's lock: the write-back into its bills, the
        // assessment and its schedule are one transaction, a loan done
        // meanwhile (another run, a lost reply's commit) is left, and the
        // figures, class and bills are read as they are now.
        loan::BatchLoan b;
        try {
            b = loan::LockBatchLoan(c, loan::BatchRun::Amortisation, account, d);
        } catch (const zdb::DbError& e) {
            stopped = QStringLiteral("No Rekening %1: %2").arg(account, e.message());
            break;
        }
        // The rollback ends the transaction opened for this loan and so gives up its lock. The
        // loan still counts as handled, and the gauge moves on.
        if (b.done || !b.found) {
            c.rollback();
        } else {
            const loan::EirLoanFacts& l = b.facts;
            const loan::DeferralFigures& def = b.deferrals;
            loan::rules::CkpnInput in;
            in.loanTypeCode = l.type_kredit;
            in.principal = l.jml_pinjaman;
            // What the borrower effectively received: fees withheld are taken off and the
            // transaction cost is added. A loan of 10,000,000 with provision 100,000,
            // administration fee 50,000 and cost 20,000 gives 9,870,000.
            in.netDisbursed = l.jml_pinjaman - def.provisi - def.adm + def.biaya;
            in.provision = def.provisi;
            in.adminFee = def.adm;
            in.transactionCost = def.biaya;
            in.billingDay = l.tgl_tagihan;
            in.term = l.jml_angsuran;
            in.rateType = l.flg_annuitas;
            in.disbursementDate = l.tgl_realisasi;
            const loan::rules::CkpnSchedule schedule = loan::rules::BuildCkpnSchedule(in, b.billed, d, std::nullopt);
            if (!schedule.ok()) {
                // The loan is still locked at this point, so the transaction has to be ended
                // before leaving the loop.
                c.rollback();
                stopped = QStringLiteral("No Rekening %1: %2").arg(account, schedule.error);
                break;
            }
            Assessment a;
            a.tgl = d;
            a.no_rekening = account;
            a.kolektibilitas = b.kolektibilitas;
            // The last instalment paid is the one before the next due: 7 gives 6, and a loan whose
            // first instalment is still open gives 0.
            a.ang_terakhir_dibayar = b.next_angsuran - 1;
            a.d = def;
            a.jml_amor_provisi = def.amor_provisi;
            a.jml_amor_adm = def.amor_adm;
            a.jml_amor_biaya = def.amor_biaya;
            a.jml_amor_eir_provisi = schedule.sumEirProvisi;
            a.jml_amor_eir_adm = schedule.sumEirAdm;
            a.jml_amor_eir_biaya = schedule.sumEirBiaya;
            // From a fraction to percent, the unit of the dialog's field: 0.015 becomes 1.5 and is
            // stored as 1.5000000.
            a.jml_eir = schedule.periodicRate * 100.0;
            a.byHand = false;
            // One round trip: the bills' effective interest, the user's log
            // line, the assessment and its schedule, the commit.
            QStringList script = NewScript();
            // The statement can come back empty, and an empty entry is kept out of the script.
            if (const QString back = loan::CkpnBillsWriteBackStatement(c, account, schedule); !back.isEmpty())
                script << back;
            script << UserLogStatement(objectName(), QStringLiteral("Tambah ") + windowTitle() + QStringLiteral(" id=") + CkpnKey
                                                         + QStringLiteral(" No Rekening=") + account)
                              + u';'
                   << QStringLiteral("INSERT INTO %1.ckpn_individual_batch SET %2;").arg(DbName, assessmentValues(a))
                   << QStringLiteral("SET @ckpn_id = LAST_INSERT_ID();");
            // The rows come straight from the schedule in memory, not from the work table the
            // dialog uses. @ckpn_id was set just before, so this must stay after the assessment's
            // insert.
            script << loan::CkpnScheduleStatements(c, loan::store::MainTable(QStringLiteral("kre_jadwal_ckpn_individual_batch")),
                                                   QStringLiteral("@ckpn_id"), account, schedule);
            SaveAction action(objectName());
            const SaveOutcome outcome = action.run(script);
            // A script that did not reach its commit can leave the transaction open. It is closed
            // here so that the next loan starts its own and this loan's lock is not carried along.
            if (c.inTransaction())
                c.rollback();
            if (outcome == SaveOutcome::Unknown)
                break;
        }
        Gauge1->setValue(Gauge1->value() + 1);
        // The loop runs on the interface's thread, so without this the gauge would not be redrawn
        // until the end.
        QApplication::processEvents();
    }
    Gauge1->hide();
    if (!stopped.isEmpty())
        ShowMsg(2, stopped);
    else
        ShowMsg(1, QStringLiteral("Proses Selesai..."));
}
