/*
 * Lists attendance days, or a month matrix of scan times, for a period, an office and chosen
 * employees, and lets HR verify a day, open its photos and export the shown list. Declaration()
 * holds the two statements as named steps; openShown() picks the step by the current tab, and
 * openQuery() fills in the employee filter, binds it and opens it. Refresh, tab change, export and
 * the re-read after a verification go through openShown(), which closes the other tab's query, so
 * one list at a time holds rows. The filter itself is pickedNiks_; the number and name fields
 * display it, and an empty number field switches it off.
 */
#include "channels/LapAbsensiKaryawan.h"

#include "channels/rules/AttendanceRules.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ShellOpen.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData6.h"
#include "platform/net/FormPost.h"
#include "platform/sheet/SheetExport.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>
#include <QVBoxLayout>

namespace {

const QString kFormName = QStringLiteral("fr_LapAbsensiKaryawan");
const QString kCaption = QStringLiteral("Laporan Absensi Karyawan");
const QString kNoData = QStringLiteral("Maaf, Tidak ada data !");

// The days of the period, office and employees. The scans arrive through
// the view with an empty one read as null. Lateness and early leave
// measure against the day's schedule; the category's lateness is the fixed
// 08:15:00 of the bank's rule.
// The rows of both lists: the period, the office scope and the employees
// the picker chose (a JSON array of their numbers, bound as one value).
const QString kAttendanceScope = QStringLiteral(
    "FROM {DbName}.view_yux_report_periode v "
    "WHERE v.tgl >= :tgl1 AND v.tgl <= :tgl2 {office} "
    "AND (:nik_all = '1' OR v.nik IN (SELECT j.nik FROM JSON_TABLE(:nik_list, '$[*]' COLUMNS (nik VARCHAR(50) PATH '$')) j))");

// Built from kAttendanceScope when the program starts, so it has to stay below it: constants of
// one source file are initialised in the order they are written. CASE takes the first branch that
// is true, so the order ranks the categories: in at 08:20 and out before jam_out, without a
// request status, gives 'Terlambat dan Tidak Izin', not the early leave. A comparison with a null
// scan is not true, which lets a day with one scan fall through to the 'Lupa Absen' branches. With
// :cb_order = 'nik' the first sort key is the same for each row, so nik and date decide.
const QString kDaysSql = QStringLiteral(
    "SELECT v.id_yux_periode, v.nik, v.nama, v.divisi_id, v.tgl, v.jam_in, v.jam_out, v.jam_in_scan, v.jam_out_scan, "
    "v.label_tipe_pengajuan, v.alasan_pengajuan, v.tgl_pengajuan, v.label_approve_by, v.keterangan_approval, "
    "v.tgl_approval, v.label_status_pengajuan, v.photo_lampiran, v.photo_jam_in_scan, v.photo_jam_out_scan, "
    "v.verifikasi_hc, v.user_verifikasi_hc, v.tgl_verifikasi_hc, v.created_at, v.update_at, "
    "v.link_photo_jam_in_scan, v.link_photo_jam_out_scan, "
    "IF(v.jam_in_scan > v.jam_in, TIMEDIFF(v.jam_in_scan, v.jam_in), NULL) AS terlambat, "
    "IF(v.jam_out_scan < v.jam_out, TIMEDIFF(v.jam_out, v.jam_out_scan), NULL) AS plgcepat, "
    "IF(v.jam_in_scan IS NOT NULL AND v.jam_out_scan IS NOT NULL, TIMEDIFF(v.jam_out_scan, v.jam_in_scan), NULL) AS jmljamkerja, "
    "IF(v.label_tipe_pengajuan = 'LEMBUR', TIMEDIFF(v.jam_out_scan, v.jam_out), NULL) AS jmllembur, "
    "CASE WHEN v.jam_in_scan IS NULL AND v.jam_out_scan IS NULL THEN 'Alfa' "
    "WHEN v.jam_in_scan >= '08:15:00' AND v.label_status_pengajuan IS NULL THEN 'Terlambat dan Tidak Izin' "
    "WHEN v.jam_in_scan >= '08:15:00' AND v.label_status_pengajuan = 'APPROVED' THEN 'Terlambat dan Izin' "
    "WHEN v.jam_out_scan < v.jam_out AND v.label_status_pengajuan IS NULL THEN 'Pulang Cepat dan Tidak Izin' "
    "WHEN v.jam_out_scan < v.jam_out AND v.label_status_pengajuan = 'APPROVED' THEN 'Pulang Cepat dan Izin' "
    "WHEN v.jam_in_scan IS NULL THEN 'Lupa Absen Pagi' "
    "WHEN v.jam_out_scan IS NULL THEN 'Lupa Absen Pulang' "
    "ELSE 'Hadir Full' END AS kategori "
    "%1 ORDER BY IF(:cb_order = 'nik', '', v.kd_cabang), v.nik, v.tgl").arg(kAttendanceScope);

// The month matrix, one grouped read: per name, for each day of the month
// the greatest of the period's "in - out" texts of that day of the month.
QString matrixSql()
{
    // Each day adds one column, and arg() fills both %1 with the same number: for d = 7 the text
    // is MAX(IF(DAYOFMONTH(v.tgl) = 7, ...)) AS tgl_7. Rows of other days give NULL, which MAX
    // ignores. CONCAT_WS leaves out a null scan together with its separator, so a day with just a
    // morning scan shows that time alone.
    QString days;
    for (int d = 1; d <= 31; ++d)
        days += QStringLiteral(", MAX(IF(DAYOFMONTH(v.tgl) = %1, CONCAT_WS(' - ', v.jam_in_scan, v.jam_out_scan), NULL)) AS tgl_%1")
                    .arg(d);
    // The query groups by name alone, so divisi_id and nik need an aggregate to be selectable; MIN
    // picks one value per name.
    return QStringLiteral("SELECT MIN(v.divisi_id) AS divisi_id, MIN(v.nik) AS nik, v.nama") + days +
           QStringLiteral(" ") + kAttendanceScope + QStringLiteral(" GROUP BY v.nama");
}

// Returns the cell as text. A column the query does not have and a null value both come back
// empty, so callers test isEmpty() for either and cannot tell a misspelt field name from a day
// without data.
QString fieldText(const zdb::SqlQuery& q, int row, const char* field)
{
    const int c = q.fieldIndex(QLatin1String(field));
    return c < 0 ? QString() : q.value(row, c).toString();
}

}  // namespace

// Built once, on the first call, and kept for the life of the program, so the reference handed to
// the base class stays valid. The step names are a contract with openShown(), which asks for
// "main" or "matriks" by text.
const ReportDeclaration& Tfr_LapAbsensiKaryawan::Declaration()
{
    static const ReportDeclaration d = [] {
        ReportDeclaration d;
        ReportConfig& c = d.config;
        c.formName = kFormName;
        c.caption = kCaption;
        // An office or all; outside the central groups a user keeps to his
        // own branch, "*" included: the staff's days are no one else's.
        c.office = zreport::OfficeShape::D;
        // The central groups are named by the user group texts, separated by semicolons.
        c.star = zreport::StarMeans::VisibleOffices;
        c.entitledGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");
        c.consolidationBox = false;
        c.dates = DateMode::Period;
        c.dateCaption = QStringLiteral("Tanggal");
        // No standard output is declared because the window brings its own Refresh and Export
        // Excel buttons and fills its own grids.
        c.outputs = Output::None;
        // The grid shows a verification the moment it is written.
        c.readOnReplica = false;
        // The input's name is the parameter :cb_order of kDaysSql, and the value "nik" is the text
        // compared there. Changing either in one place alone would lose the sort choice. The
        // matrix statement does not use it.
        ReportInput order;
        order.kind = ReportInput::Kind::Choice;
        order.name = QStringLiteral("cb_order");
        order.caption = QStringLiteral("Urut Berdasarkan");
        order.choices = {QStringLiteral("Cabang, NIK, Tanggal"), QStringLiteral("NIK, Tanggal")};
        order.values = {QStringLiteral("cabang"), QStringLiteral("nik")};
        d.inputs = {order};
        d.tgl1MonthStart = true;
        // The prefix v is the alias that kAttendanceScope gives the view; both statements share
        // that scope, so one column name serves both.
        d.officeColumn = QStringLiteral("v.kd_cabang");
        d.steps = {{QStringLiteral("main"), kDaysSql}, {QStringLiteral("matriks"), matrixSql()}};
        return d;
    }();
    return d;
}

// The base class builds the period, office and sort inputs from the declaration first; the
// constructor then adds the employee row, the buttons and the tabs to that layout. Both queries
// use the main connection, the one verify() writes to, so a re-read sees the update.
Tfr_LapAbsensiKaryawan::Tfr_LapAbsensiKaryawan(QWidget* parent)
    : Tfr_DeclaredReport(Declaration(), parent), MyQAbsensi(MainConnection()), MyQTransaksi(MainConnection())
{
    fr_LapAbsensiKaryawan = this;
    nik = new QLineEdit(this);
    nik->setObjectName(QStringLiteral("nik"));
    nama_karyawan = new QLineEdit(this);
    nama_karyawan->setObjectName(QStringLiteral("nama_karyawan"));
    nama_karyawan->setReadOnly(true);
    bt_nik = new QPushButton(QStringLiteral("..."), this);
    bt_nik->setObjectName(QStringLiteral("bt_nik"));
    auto* employee = new QHBoxLayout;
    employee->addWidget(nik);
    employee->addWidget(nama_karyawan, 1);
    employee->addWidget(bt_nik);
    // Asked for before anything is added, so the label and the employee fields land in the same
    // new row.
    const int row = nextFilterRow();
    filterGrid()->addWidget(new QLabel(QStringLiteral("Nama Karyawan"), this), row, 0);
    filterGrid()->addLayout(employee, row, 1, 1, 3);

    bt_proses = new QPushButton(QStringLiteral("Refresh"), this);
    bt_proses->setObjectName(QStringLiteral("bt_proses"));
    btnExportExcel = new QPushButton(QStringLiteral("Export Excel"), this);
    btnExportExcel->setObjectName(QStringLiteral("btnExportExcel"));
    buttonRow()->insertWidget(1, bt_proses);
    buttonRow()->insertWidget(2, btnExportExcel);

    sPageControl1 = new QTabWidget(this);
    sPageControl1->setObjectName(QStringLiteral("sPageControl1"));
    DBGridEh1 = new zgrid::DataGrid(sPageControl1);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh2 = new zgrid::DataGrid(sPageControl1);
    DBGridEh2->setObjectName(QStringLiteral("DBGridEh2"));
    sPageControl1->addTab(DBGridEh1, QStringLiteral("Absensi Karyawan"));
    sPageControl1->addTab(DBGridEh2, QStringLiteral("Transaksi Data Karyawan"));
    if (auto* v = qobject_cast<QVBoxLayout*>(layout()))
        v->insertWidget(1, sPageControl1, 10);

    // The grid stays bound to this one query object for the life of the window. openQuery()
    // reopens the same object with new SQL, and openShown() then tells the model to reload.
    DBGridEh1->setQuery(&MyQAbsensi);
    DBGridEh1->setColumns({{QStringLiteral("nik"), QStringLiteral("Nik")},
                           {QStringLiteral("nama"), QStringLiteral("Nama Karyawan")},
                           {QStringLiteral("divisi_id"), QStringLiteral("Divisi")},
                           {QStringLiteral("tgl"), QStringLiteral("Tanggal")},
                           {QStringLiteral("jam_in"), QStringLiteral("Jam In")},
                           {QStringLiteral("jam_out"), QStringLiteral("Jam Out")},
                           {QStringLiteral("jam_in_scan"), QStringLiteral("Jam In Scan")},
                           {QStringLiteral("jam_out_scan"), QStringLiteral("Jam Out Scan")},
                           {QStringLiteral("terlambat"), QStringLiteral("Terlambat")},
                           {QStringLiteral("plgcepat"), QStringLiteral("Plg. Cepat")},
                           {QStringLiteral("jmljamkerja"), QStringLiteral("Jml Jam Kerja")},
                           {QStringLiteral("jmllembur"), QStringLiteral("Jml Jam Lembur")},
                           {QStringLiteral("label_tipe_pengajuan"), QStringLiteral("Tipe Pengajuan")},
                           {QStringLiteral("alasan_pengajuan"), QStringLiteral("Alasan Pengajuan")},
                           {QStringLiteral("tgl_pengajuan"), QStringLiteral("Tgl Pengajuan")},
                           {QStringLiteral("label_approve_by"), QStringLiteral("Approve By")},
                           {QStringLiteral("keterangan_approval"), QStringLiteral("Keterangan Approval")},
                           {QStringLiteral("tgl_approval"), QStringLiteral("Tgl Approval")},
                           {QStringLiteral("label_status_pengajuan"), QStringLiteral("Status Pengajuan")},
                           {QStringLiteral("photo_lampiran"), QStringLiteral("Photo Lampiran")},
                           {QStringLiteral("verifikasi_hc"), QStringLiteral("Verifikasi HC")},
                           {QStringLiteral("user_verifikasi_hc"), QStringLiteral("User Verifikasi HC")},
                           {QStringLiteral("tgl_verifikasi_hc"), QStringLiteral("Tgl Verifikasi HC")}});
    // Runs per row against the query's present rows. The times are compared as text, which gives
    // the right order as long as both have the same zero-padded form: "08:05:00" > "08:00:00". The
    // colour follows the day's own schedule, not the fixed 08:15: with jam_in 08:30, a scan at
    // 08:20 is not red although its category says late.
    DBGridEh1->queryModel()->setRowColors([this](int r) -> std::optional<zgrid::QueryModel::RowColors> {
        const QString in = fieldText(MyQAbsensi, r, "jam_in_scan"), out = fieldText(MyQAbsensi, r, "jam_out_scan");
        const QString sched = fieldText(MyQAbsensi, r, "jam_in");
        if (!in.isEmpty() && !sched.isEmpty() && in > sched)
            return zgrid::QueryModel::RowColors{Qt::red, Qt::black};
        // Yellow marks a day with neither scan and no request type; an absence covered by a
        // request keeps the normal colours.
        if (in.isEmpty() && out.isEmpty() && fieldText(MyQAbsensi, r, "label_tipe_pengajuan").isEmpty())
            return zgrid::QueryModel::RowColors{Qt::yellow, Qt::black};
        return std::nullopt;
    });
    DBGridEh2->setQuery(&MyQTransaksi);
    QVector<zgrid::GridColumn> matrix = {{QStringLiteral("divisi_id"), QStringLiteral("Divisi ID")},
                                         {QStringLiteral("nik"), QStringLiteral("NIK")},
                                         {QStringLiteral("nama"), QStringLiteral("Nama")}};
    // These names have to match the aliases tgl_1 to tgl_31 that matrixSql() produces. The columns
    // are fixed, so a shorter month or period leaves the remaining ones empty.
    for (int d = 1; d <= 31; ++d)
        matrix.push_back({QStringLiteral("tgl_%1").arg(d), QStringLiteral("tgl_%1").arg(d)});
    DBGridEh2->setColumns(matrix);

    connect(bt_nik, &QPushButton::clicked, this, &Tfr_LapAbsensiKaryawan::bt_nikClick);
    // A number typed by hand is the employee asked for; an empty field (or
    // "*") every employee, so that HR can go back from a choice to all.
    connect(nik, &QLineEdit::textEdited, this, [this](const QString& text) {
        // textEdited fires for the user's typing but not for setText(), so bt_nikClick() can show
        // "*" for several employees without this handler wiping the list it is about to store.
        // Typing "101" makes the list {"101"}, compared as a whole number, not as a beginning. The
        // name is cleared because it belonged to the previous choice.
        const QString typed = text.trimmed();
        pickedNiks_ = typed.isEmpty() || typed == u"*" ? QStringList() : QStringList{typed};
        nama_karyawan->clear();
    });
    connect(bt_proses, &QPushButton::clicked, this, &Tfr_LapAbsensiKaryawan::bt_prosesClick);
    connect(btnExportExcel, &QPushButton::clicked, this, &Tfr_LapAbsensiKaryawan::btnExportExcelClick);
    // Connected after the tabs were added: adding the first tab to an empty QTabWidget already
    // emits currentChanged, which would start a read while the window is still being built.
    connect(sPageControl1, &QTabWidget::currentChanged, this, &Tfr_LapAbsensiKaryawan::sPageControl1Change);
    connect(DBGridEh1, &QTableView::clicked, this, &Tfr_LapAbsensiKaryawan::DBGridEh1CellClick);

    // Read once per window, so a changed parameter takes effect when the screen is opened again.
    HostFileYux = GetParam(QStringLiteral("HOST_FILE_YUX"), QStringLiteral("http://localhost/YUX_QWDT/uploads/"));
}

// The global pointer is cleared only when it still names this window; a window opened later has
// already put itself there and must stay reachable.
Tfr_LapAbsensiKaryawan::~Tfr_LapAbsensiKaryawan()
{
    if (fr_LapAbsensiKaryawan == this)
        fr_LapAbsensiKaryawan = nullptr;
}

// Lets the user tick employees in the shared picker. The Pick6 variables are globals that describe
// the table and its key and name fields, so they are set before ExecModal() and again on each
// click, as another screen may have left its own values there.
void Tfr_LapAbsensiKaryawan::bt_nikClick()
{
    Tfr_TemplateMasterData6 picker(this);
    Pick6Table = DbName + QStringLiteral(".`user`");
    Pick6KeyField = QStringLiteral("nik");
    Pick6NameField = QStringLiteral("nama");
    Pick6ActiveField.clear();
    Pick6Caption = QStringLiteral("Nama Karyawan");
    Pick6Where.clear();
    picker.setWindowTitle(QStringLiteral("Data Master ") + QStringLiteral("Daftar Karyawan"));
    picker.bt_tambah->hide();
    picker.bt_edit->hide();
    picker.bt_pilih->show();
    picker.chk_filter_aktif->setChecked(false);
    picker.setTag(0);
    ExecModal(picker);
    // Any result but 2 leaves the fields and pickedNiks_ as they were, so the earlier choice goes
    // on filtering.
    if (picker.Tag() != 2)
        return;
    const QVector<int> rows = picker.DbGrid1->queryModel()->checkedRows();
    if (rows.size() == 1) {
        nik->setText(picker.MyQMasterData.value(rows.first(), picker.MyQMasterData.fieldIndex(QStringLiteral("kode"))).toString());
        nama_karyawan->setText(
            picker.MyQMasterData.value(rows.first(), picker.MyQMasterData.fieldIndex(QStringLiteral("nama"))).toString());
    } else {
        // Reached for several ticked rows as well as for none. The "*" is display only: with 101
        // and 102 picked the field shows "*", yet the list still holds both and the query returns
        // just those two.
        nik->setText(QStringLiteral("*"));
        nama_karyawan->setText(QStringLiteral("Konsolidasi"));
    }
    // "*" alone is every employee.
    pickedNiks_ = PickedKeyList == QStringList{QStringLiteral("*")} ? QStringList() : PickedKeyList;
}

// Opens the given query on the named step with the current filter values. It says the reason and
// returns false when a parameter cannot be filled or the server refuses the statement; a result
// without rows still counts as success, and openShown() deals with that.
bool Tfr_LapAbsensiKaryawan::openQuery(zdb::SqlQuery& query, const QString& step)
{
    // The employee condition applies when the field names one and the
    // picker's last choice is not "*" alone.
    const bool all = nik->text().trimmed().isEmpty() || pickedNiks_.isEmpty();
    setGivenValue(QStringLiteral("nik_all"), all ? QStringLiteral("1") : QStringLiteral("0"));
    // The list travels as one JSON text, for example ["101","102"], so the statement keeps the
    // same form for any number of employees and no number is pasted into the SQL. An empty list
    // becomes [], which JSON_TABLE turns into no rows and IN would match nobody; nik_all = '1' is
    // what makes "no choice" mean everyone.
    setGivenValue(QStringLiteral("nik_list"),
                  QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(pickedNiks_)).toJson(QJsonDocument::Compact)));
    QString sql;
    for (const ReportStep& s : declaration().steps)
        if (s.name == step)
            sql = s.sql;
    QString fault;
    // On failure fault receives the name that could not be resolved, which the message shows to
    // the user.
    const std::optional<QString> bound = boundStatement(sql, &fault);
    if (!bound) {
        ShowMsg(2, QStringLiteral("Laporan %1 tidak dapat disusun : %2 tidak dikenal").arg(kCaption, fault));
        return false;
    }
    // The previous result is closed before the SQL is replaced, as the same object serves each
    // refresh.
    query.close();
    query.setSql(*bound);
    if (!query.open()) {
        ShowMsg(2, query.errorText());
        return false;
    }
    return true;
}

// Reads the list of the current tab into its grid. True means that there are rows to work with,
// which btnExportExcelClick() relies on. The range check comes first, so a refused period leaves
// the lists on screen untouched.
bool Tfr_LapAbsensiKaryawan::openShown(bool limited)
{
    if (limited && tgl1->date().daysTo(tgl2->date()) > 31) {
        ShowMsg(2, QStringLiteral("Maaf, Range Tanggal Maximal 31 hari...!"));
        return false;
    }
    const bool days = sPageControl1->currentIndex() == 0;
    (days ? MyQTransaksi : MyQAbsensi).close();
    zdb::SqlQuery& q = days ? MyQAbsensi : MyQTransaksi;
    if (!openQuery(q, days ? QStringLiteral("main") : QStringLiteral("matriks")))
        return false;
    (days ? DBGridEh1 : DBGridEh2)->queryModel()->reload();
    // The grid has been reloaded by now, so it is empty too and shows no rows of an earlier filter
    // next to the message.
    if (q.rowCount() == 0) {
        ShowMsg(2, kNoData);
        return false;
    }
    return true;
}

void Tfr_LapAbsensiKaryawan::bt_prosesClick() { openShown(true); }

// The newly shown tab is read afresh on each switch because its query was closed while the other
// one was in front; it therefore also picks up filters changed in the meantime.
void Tfr_LapAbsensiKaryawan::sPageControl1Change(int) { openShown(false); }

// Works by field name instead of column number, so columns can be rearranged in the constructor
// without touching this. The row is checked against the query because the handlers read from there
// and not from the grid.
void Tfr_LapAbsensiKaryawan::DBGridEh1CellClick(const QModelIndex& index)
{
    if (!index.isValid() || index.row() >= MyQAbsensi.rowCount())
        return;
    const QString field = DBGridEh1->fieldAt(index.column());
    if (field == u"verifikasi_hc")
        verify(index.row());
    else if (field == u"jam_in_scan")
        openPhoto(index.row(), QStringLiteral("photo_jam_in_scan"));
    else if (field == u"jam_out_scan")
        openPhoto(index.row(), QStringLiteral("photo_jam_out_scan"));
    else if (field == u"photo_lampiran")
        openPhoto(index.row(), QStringLiteral("photo_lampiran"));
}

// Toggles the verification of one day: empty or "0" becomes 1, "1" becomes 0, and any other value
// leaves the row alone without a question. The order is confirm, write, notify, re-read.
void Tfr_LapAbsensiKaryawan::verify(int row)
{
    const QString state = fieldText(MyQAbsensi, row, "verifikasi_hc").trimmed();
    bool verified;
    if (state.isEmpty() || state == u"0")
        verified = true;
    else if (state == u"1")
        verified = false;
    else
        return;
    if (!ShowMsg(3, QStringLiteral("Yakin ingin mengupdate Verifikasi HC ?")))
        return;
    // Employee and day identify the row in the UPDATE and are used again for the notice and the
    // log, so they are copied out before the final openShown() replaces the rows.
    const QString employee = fieldText(MyQAbsensi, row, "nik");
    const QDate day = MyQAbsensi.value(row, MyQAbsensi.fieldIndex(QStringLiteral("tgl"))).toDate();
    zdb::SqlQuery update(MainConnection(),
                         StatementPrefix() +
                             QStringLiteral("UPDATE %1.yux_report_periode SET verifikasi_hc = :state, "
                                            "user_verifikasi_hc = :user, tgl_verifikasi_hc = :today, update_at = NOW() "
                                            "WHERE nik = :nik AND tgl = :tgl")
                                 .arg(DbName));
    // User and date are written for a cleared verification as well, so they name whoever changed
    // the state last.
    update.bindValue(QStringLiteral("state"), verified ? 1 : 0);
    update.bindValue(QStringLiteral("user"), LoginUserId);
    update.bindValue(QStringLiteral("today"), SystemDate);
    update.bindValue(QStringLiteral("nik"), employee);
    update.bindValue(QStringLiteral("tgl"), day);
    if (!update.exec()) {
        // Nothing was verified: the employee is told nothing.
        LogFailedStatement(QStringLiteral("UPDATE yux_report_periode verifikasi_hc"), update.errorText());
        ShowMsg(2, QStringLiteral("Verifikasi HC gagal disimpan : ") + update.errorText());
        return;
    }
    // Still reads the clicked row of the old result, so it has to come before the re-read.
    const QString notice =
        attendance::verificationNotice(fieldText(MyQAbsensi, row, "label_tipe_pengajuan"), day, verified);
    // Stays empty when the employee has no registered token or the lookup fails. The notice is
    // posted all the same, and a refusal ends up in the error log below.
    QString token;
    zdb::SqlQuery tokens(MainConnection(),
                         QStringLiteral("SELECT fus.`token` FROM %1.`user` us INNER JOIN %1.`yux_user_token` fus "
                                        "ON us.`user_id` = fus.`user_id` WHERE us.`nik` = :nik LIMIT 1")
                             .arg(DbName));
    tokens.bindValue(QStringLiteral("nik"), employee);
    if (tokens.open() && tokens.rowCount() > 0)
        token = tokens.value(0, 0).toString();
    const QString address =
        GetParam(QStringLiteral("HOST_NOTIF_YUX"),
                 QStringLiteral("http://localhost/YUX_QWDT/json_android_controller/notification_verification_hc"));
    const znet::PostAnswer answer =
        znet::postMultipartForm(QUrl(address),
                                {QStringLiteral("title=") + attendance::kNoticeTitle, QStringLiteral("token=") + token,
                                 QStringLiteral("body=") + notice},
                                {}, 15000);
    // The verification stands either way; a notice that did not arrive is
    // left in the error log for HR to follow up (without the token).
    QJsonParseError error;
    // The answer counts as received when the post succeeded and the body is a JSON object; what
    // the object says is not examined. The log text tells the two failures apart: the transport's
    // own error, or an answer that is not JSON.
    const QJsonDocument doc = QJsonDocument::fromJson(answer.body, &error);
    if (!answer.ok || error.error != QJsonParseError::NoError || !doc.isObject())
        WriteErrorLog(kFormName, QStringLiteral("Notifikasi Verifikasi HC %1 %2 gagal : %3")
                                     .arg(employee, day.toString(QStringLiteral("dd/MM/yyyy")),
                                          answer.ok ? QStringLiteral("jawaban bukan JSON") : answer.error));
    // Shows the new state. The list is read again with the filters as they now stand.
    openShown(false);
}

// A day without a photo is passed over silently. Otherwise photoAddress() combines the host
// parameter with the stored path, and when it gives no address the path is shown in a message and
// nothing is opened.
void Tfr_LapAbsensiKaryawan::openPhoto(int row, const QString& field)
{
    const QString path = MyQAbsensi.value(row, MyQAbsensi.fieldIndex(field)).toString();
    if (path.trimmed().isEmpty())
        return;
    const std::optional<QUrl> address = attendance::photoAddress(HostFileYux, path);
    if (!address) {
        ShowMsg(2, QStringLiteral("Alamat photo tidak dikenal : ") + path);
        return;
    }
    OpenWithDesktop(*address);
}

void Tfr_LapAbsensiKaryawan::btnExportExcelClick()
{
    if (!ShowMsg(3, QStringLiteral("Yakin ingin mengexport data dalam bentuk file excel ?")))
        return;
    // Reads again before exporting, so the file follows the filters on screen even if Refresh was
    // not pressed after changing them. A failed or empty read has already been reported and ends
    // the export.
    if (!openShown(false))
        return;
    const bool days = sPageControl1->currentIndex() == 0;
    // Makes the proposed name differ from one second to the next: 5 March 2024, 14:25:30 gives
    // "Laporan Absensi Karyawan05032024142530".
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss"));
    // Set by the file dialog along with the name, and passed on to the writer at the end.
    bool xml = false;
    const QString file = AskSheetFileName(
        this, ProposedReportFileName((days ? QStringLiteral("Laporan Absensi Karyawan") : QStringLiteral("Laporan Transaksi data karyawan")) + stamp,
                                     QStringLiteral("xls")),
        QStringLiteral("Excel Files (*.xls);;Microsoft Excel Workbook (*.xlsx)"), &xml);
    if (file.isEmpty())
        return;
    QString title = cb_kantor ? cb_kantor->currentText() : QString();
    // The same test as in openQuery(), reversed, so the heading names employees exactly when the
    // rows are limited to them. One employee adds number and name; several add "*-Konsolidasi".
    if (!nik->text().trimmed().isEmpty() && !pickedNiks_.isEmpty())
        title += u' ' + nik->text() + u'-' + nama_karyawan->text();
    zsheet::SheetExport sheet;
    sheet.name = kCaption;
    sheet.headerLines = {CompanyName,
                         days ? QStringLiteral("Laporan Absensi Karyawan") : QStringLiteral("Laporan Transaksi Data Karyawan"),
                         title,
                         QStringLiteral("Tanggal ") + tgl1->date().toString(QStringLiteral("dd/MM/yyyy")) +
                             QStringLiteral(" s/d ") + tgl2->date().toString(QStringLiteral("dd/MM/yyyy"))};
    // Taken from the query of the tab in front, which openShown() has just filled; the other one
    // is closed.
    sheet.table = zsheet::DataTable::fromQuery(days ? MyQAbsensi : MyQTransaksi);
    sheet.borders = true;
    WriteSheetExport(file, {sheet}, xml);
}
