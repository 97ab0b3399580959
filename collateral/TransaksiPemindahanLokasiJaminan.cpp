/*
 * Lists the moves of collateral packages between offices and registers, corrects, deletes,
 * verifies and prints them. The window has two modes: entry shows the moves leaving the chosen
 * office, verification the unverified ones coming to it. The package lines of a move are edited in
 * a working table private to the window, created in the constructor and dropped on closing.
 * Actions on an existing move start from a copy of the selected row; correction, deletion and
 * verification also hold a record lock on its number until they return. Changes are built as a
 * script by the rules and run as one save.
 */
#include "collateral/TransaksiPemindahanLokasiJaminan.h"

#include "core/BankClock.h"
#include "collateral/CodePicker.h"
#include "collateral/EntryTransaksiPemindahanLokasiJaminan.h"
#include "collateral/rules/CustodyMoves.h"
#include "collateral/rules/DocumentMoves.h"
#include "core/DateUtils.h"
#include "core/FormPreview.h"
#include "core/Locks.h"
#include "core/Messages.h"
#include "core/NumberTemplates.h"
#include "core/ParamTable.h"
#include "core/ReportDesigner.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "customer/EntryWidgets.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QHBoxLayout>
#include <QLabel>
#include <QTime>
#include <QVBoxLayout>
#include <memory>

namespace rules = collateral::rules;

namespace {

const QString kMoveForm = QStringLiteral("fr_TransaksiPemindahanLokasiJaminan");
// The statement builders take the quoting as a parameter, so the scripts here pass this one
// function and their texts are quoted alike.
const rules::Quote kMoveQuote = [](const QString& text) { return QuotedStr(text); };

// An office's name on a receipt; the head office has no row of its own.
QString officeName(const char* code, const char* alias)
{
    // For kode_kantor_asal and kk1 this yields IF(jp.kode_kantor_asal='00', 'Kantor Pusat',
    // kk1.nama_kantor). Both arguments go into the SQL unquoted, so they must be fixed column and
    // alias names, never input.
    return QStringLiteral("IF(jp.%1='00', 'Kantor Pusat', %2.nama_kantor)").arg(QString::fromLatin1(code), QString::fromLatin1(alias));
}

}  // namespace

// Builds the widgets first and talks to the database afterwards, so the window exists even when
// the connection is down. No moves are loaded here: the list opens in FormActivate, once the mode
// is known.
Tfr_TransaksiPemindahanLokasiJaminan::Tfr_TransaksiPemindahanLokasiJaminan(QWidget* parent)
    : Tfr_template(parent), MyQPindahJaminan(MainConnection()), MyQTTPemindahan(MainConnection())
{
    setObjectName(kMoveForm);
    setWindowTitle(QStringLiteral("Transaksi Pemindahan Lokasi Jaminan"));
    setSizeGripEnabled(true);
    // The words with an ampersand are macros filled in later: LIMIT once in this constructor,
    // HAVING by the mode, WHERE and ORDER by each search. The query must not be opened before
    // that.
    MyQPindahJaminan.setSql(QStringLiteral("SELECT jp.id, jp.nomor, jp.tgl, jp.kode_kantor_asal, kk1.nama_kantor AS nama_kantor_asal, "
                                           "jp.kode_kantor_tujuan, kk2.nama_kantor AS nama_kantor_tujuan, jp.ket, jp.user_id, "
                                           "jp.lokasi_penyimpanan AS kode_lokasi_penyimpanan, kkc.nama_beluta AS nama_lokasi_penyimpanan, "
                                           "jp.verifikasi FROM %1.jaminan_pemindahan jp LEFT JOIN %1.app_kode_kantor kk1 ON "
                                           "kk1.kode_kantor=jp.kode_kantor_asal LEFT JOIN %1.app_kode_kantor kk2 ON "
                                           "kk2.kode_kantor=jp.kode_kantor_tujuan LEFT JOIN %1.kre_kode_beluta kkc ON "
                                           "kkc.kode_beluta=jp.lokasi_penyimpanan &WHERE &HAVING &ORDER &LIMIT")
                                .arg(DbName));
    // The LEFT JOINs keep a move without lines as one row; a move with two packages of three
    // documents each gives six. The five texts are inserted by a single arg call, which does not
    // look for placeholders inside the texts it has just inserted.
    MyQTTPemindahan.setSql(QStringLiteral("SELECT jp.nomor, jp.tgl, jp.kode_kantor_asal, %3 AS nama_kantor_asal, jp.kode_kantor_tujuan, "
                                          "%4 AS nama_kantor_tujuan, jp.ket, jpd.no_reff, jd.agunan_id, %5 AS deskripsi_ringkas, "
                                          "jd.no_rekening_agunan, %1.get_nama_nasabah('KRE', jd.no_rekening_agunan) AS nama_nasabah, "
                                          "jp.lokasi_penyimpanan FROM %1.jaminan_pemindahan jp LEFT JOIN %1.jaminan_pemindahan_detail jpd "
                                          "ON jpd.nomor=jp.nomor LEFT JOIN %2.jaminan_dokument jd ON jd.no_reff=jpd.no_reff LEFT JOIN "
                                          "%1.app_kode_kantor kk1 ON kk1.kode_kantor=jp.kode_kantor_asal LEFT JOIN %1.app_kode_kantor kk2 "
                                          "ON kk2.kode_kantor=jp.kode_kantor_tujuan &WHERE ORDER BY jpd.id, jd.id")
                               .arg(DbName, DbAcc, officeName("kode_kantor_asal", "kk1"), officeName("kode_kantor_tujuan", "kk2"),
                                    rules::DocumentDescriptionSql(QStringLiteral("jd"), 1000)));

    Edit1 = entryui::Edit(this, "Edit1", QStringLiteral("Search"));
    bt_search = entryui::Button(this, "bt_search", QStringLiteral("Search"));
    kode = entryui::Edit(this, "kode", QStringLiteral("Kode Kantor"));
    // Not typed by hand: the code comes from the login or the picker. The searches filter by it,
    // and a new move takes it as its source office.
    kode->setReadOnly(true);
    kode->setMaximumWidth(60);
    deskripsi = entryui::Edit(this, "deskripsi", QStringLiteral("Nama Kantor"));
    deskripsi->setReadOnly(true);
    sBitBtn1 = new QToolButton(this);
    sBitBtn1->setObjectName(QStringLiteral("sBitBtn1"));
    sBitBtn1->setText(QStringLiteral("..."));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(Edit1, 1);
    top->addWidget(bt_search);
    top->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    top->addWidget(kode);
    top->addWidget(sBitBtn1);
    top->addWidget(deskripsi, 1);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQPindahJaminan);
    DBGrid1->setColumns({{QStringLiteral("nomor"), QStringLiteral("Nomor")},
                         {QStringLiteral("tgl"), QStringLiteral("Tanggal")},
                         {QStringLiteral("nama_kantor_asal"), QStringLiteral("Nama Kantor Asal")},
                         {QStringLiteral("nama_kantor_tujuan"), QStringLiteral("Nama Kantor Tujuan")},
                         {QStringLiteral("nama_lokasi_penyimpanan"), QStringLiteral("Nama Lokasi Penyimpanan")},
                         {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")}});
    for (auto [c, w] : {std::pair{0, 90}, std::pair{1, 85}, std::pair{2, 278}, std::pair{3, 277}, std::pair{4, 200}, std::pair{5, 76}})
        DBGrid1->setColumnWidth(c, w);
    DBGrid1->setToolTip(QStringLiteral("Info :\nHuruf Tebal : Belum dicetak\nHuruf Miring : Belum diverifikasi"));
    DBGrid1->setSearchBox(Edit1, zgrid::DataGrid::Typing::Replace);
    ApplySessionLook(DBGrid1);

    auto button = [this](const char* name, const char* caption) { return ScreenButton(this, name, QString::fromLatin1(caption)); };
    bt_refresh = button("bt_refresh", "Refresh");
    bt_verifikasi = button("bt_verifikasi", "Verifikasi");
    bt_insert = button("bt_insert", "&Insert");
    bt_edit = button("bt_edit", "&Edit");
    bt_delete = button("bt_delete", "&Delete");
    bt_print = button("bt_print", "&Print");
    bt_close = button("bt_close", "&Close");
    bt_desain = button("bt_desain", "Desain");
    bt_print2 = button("bt_print2", "Print2");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(ButtonRow({bt_refresh, bt_verifikasi, bt_insert, bt_edit, bt_delete, bt_print, bt_desain, bt_print2, bt_close}));
    resize(1100, 560);

    connect(bt_search, &QPushButton::clicked, this, &Tfr_TransaksiPemindahanLokasiJaminan::bt_searchClick);
    connect(Edit1, &QLineEdit::textChanged, this, &Tfr_TransaksiPemindahanLokasiJaminan::bt_searchClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_TransaksiPemindahanLokasiJaminan::bt_refreshClick);
    connect(sBitBtn1, &QToolButton::clicked, this, &Tfr_TransaksiPemindahanLokasiJaminan::sBitBtn1Click);
    connect(bt_insert, &QPushButton::clicked, this, &Tfr_TransaksiPemindahanLokasiJaminan::bt_insertClick);
    connect(bt_edit, &QPushButton::clicked, this, &Tfr_TransaksiPemindahanLokasiJaminan::bt_editClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_TransaksiPemindahanLokasiJaminan::bt_deleteClick);
    connect(bt_verifikasi, &QPushButton::clicked, this, &Tfr_TransaksiPemindahanLokasiJaminan::bt_verifikasiClick);
    connect(bt_print, &QPushButton::clicked, this, &Tfr_TransaksiPemindahanLokasiJaminan::bt_printClick);
    connect(bt_print2, &QPushButton::clicked, this, &Tfr_TransaksiPemindahanLokasiJaminan::bt_print2Click);
    connect(bt_desain, &QPushButton::clicked, this, &Tfr_TransaksiPemindahanLokasiJaminan::bt_desainClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_TransaksiPemindahanLokasiJaminan::bt_closeClick);
    // The mode is looked at on each double click, not when connecting, so setVerificationMode may
    // be called after construction.
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, [this] {
        if (verification_)
            bt_verifikasiClick();
        else
            bt_editClick();
    });

    // Without a connection the constructor ends here. workingList stays empty, and the code that
    // clears or drops the table tests for that.
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    // Central users may look at other offices and get the layout designer; the rest stay with the
    // office of their login.
    central_ = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT"));
    if (!central_) {
        sBitBtn1->setEnabled(false);
        bt_desain->hide();
    }
    kode->setText(LoginKodeKantor);
    try {
        deskripsi->setText(GetSQLValue(QStringLiteral("SELECT nama_kantor AS hasil FROM %1.app_kode_kantor WHERE kode_kantor=%2")
                                           .arg(DbName, QuotedStr(LoginKodeKantor))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    MyQPindahJaminan.setMacro(QStringLiteral("LIMIT"), MaxLimitClause());
    // Login and clock time down to the second make up the name, so two users, or one user opening
    // the window in different seconds, work in separate tables.
    workingList = DbTemp + QStringLiteral(".MyTPJ") + LoginUser.trimmed() + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyHHmmss"));
    RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + workingList);
    // The list takes the custody tables' collation: its entry numbers are
    // joined to theirs.
    if (!RunSQL(QStringLiteral("CREATE TABLE %1 (`id` int(11) NOT NULL AUTO_INCREMENT, `nomor` varchar(10) NOT NULL DEFAULT '', `no_reff` "
                               "varchar(30) NOT NULL DEFAULT '', `agunan_id` varchar(20) NOT NULL, PRIMARY KEY (`id`), UNIQUE KEY "
                               "`IdxPindahJaminan` (`nomor`, `no_reff`)) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4")
                    .arg(workingList))) {
        ShowMsg(2, QStringLiteral("Pembuatan table temp Pemindahan Jaminan gagal !"));
        // An empty name means that there is no table: fillWorkingList then refuses, and the
        // closing code drops nothing.
        workingList.clear();
    }
    // Entry is the default, and this call also gives the HAVING macro its first value.
    // Verification is chosen by calling setVerificationMode afterwards.
    setEntryMode();
}

// Covers a window destroyed without going through done(). After done() the name is empty, so the
// table is not dropped a second time.
Tfr_TransaksiPemindahanLokasiJaminan::~Tfr_TransaksiPemindahanLokasiJaminan()
{
    if (!workingList.isEmpty())
        RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + workingList);
}

// In QDialog both accepting and rejecting end here, so the table goes away on closing even if the
// object lives on.
void Tfr_TransaksiPemindahanLokasiJaminan::done(int result)
{
    if (!workingList.isEmpty())
        RunSQL(QStringLiteral("DROP TABLE IF EXISTS ") + workingList);
    workingList.clear();
    MyQPindahJaminan.close();
    Tfr_template::done(result);
}

// Changes the macro, the title and the buttons; the rows on screen follow with the next search.
void Tfr_TransaksiPemindahanLokasiJaminan::setEntryMode()
{
    verification_ = false;
    setWindowTitle(QStringLiteral("Transaksi Pemindahan Lokasi Jaminan"));
    MyQPindahJaminan.setMacro(QStringLiteral("HAVING"), QString());
    for (QPushButton* b : {bt_insert, bt_edit, bt_delete, bt_print, bt_print2})
        b->show();
    bt_verifikasi->hide();
}

void Tfr_TransaksiPemindahanLokasiJaminan::setVerificationMode()
{
    verification_ = true;
    // Filters on the selected column verifikasi, so a move disappears from this list at the first
    // search after it is verified.
    MyQPindahJaminan.setMacro(QStringLiteral("HAVING"), QStringLiteral("HAVING verifikasi=0"));
    setWindowTitle(QStringLiteral("Transaksi Verifikasi Pemindahan Lokasi Jaminan"));
    for (QPushButton* b : {bt_insert, bt_edit, bt_delete, bt_print, bt_print2, bt_desain})
        b->hide();
    bt_verifikasi->show();
}

// The first load happens on activation, after the code that opened the window has had the chance
// to choose the mode.
void Tfr_TransaksiPemindahanLokasiJaminan::FormActivate()
{
    Tfr_template::FormActivate();
    bt_searchClick();
}

// Rebuilds the condition from scratch: the office first, then the optional text. The bindings are
// cleared because :t stands in the SQL only when there is a search text, and a leftover value
// would have no place.
void Tfr_TransaksiPemindahanLokasiJaminan::bt_searchClick()
{
    MyQPindahJaminan.clearBindings();
    MyQPindahJaminan.bindValue(QStringLiteral("kode"), kode->text().trimmed());
    // The sending office enters moves and the receiving office verifies them, so the same office
    // code is compared with a different column in each mode.
    QString where = verification_ ? QStringLiteral("WHERE jp.kode_kantor_tujuan=:kode") : QStringLiteral("WHERE jp.kode_kantor_asal=:kode");
    const QString text = Edit1->text().trimmed();
    if (!text.isEmpty()) {
        where += QStringLiteral(" and (jp.nomor LIKE :t or kk1.nama_kantor LIKE :t or kk2.nama_kantor LIKE :t)");
        // One bound value serves all three places where :t stands, and the typed text never
        // becomes part of the SQL.
        MyQPindahJaminan.bindValue(QStringLiteral("t"), zgrid::likePattern(text, zgrid::LikeMatch::ContainsLiteral));
    }
    MyQPindahJaminan.setMacro(QStringLiteral("WHERE"), where);
    MyQPindahJaminan.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY ") + sortText_);
    if (!MyQPindahJaminan.open())
        ShowMsg(2, MyQPindahJaminan.errorText());
}

void Tfr_TransaksiPemindahanLokasiJaminan::sBitBtn1Click()
{
    const auto office = PickCode(this,
                                 {QStringLiteral("app_kode_kantor"), QStringLiteral("kode_kantor"),
                                  QStringLiteral("IF(kode_kantor=00 ,\"Kantor Pusat\",nama_kantor)"), QStringLiteral("flg_eom"),
                                  QStringLiteral("Nama Kantor")},
                                 QString(), QStringLiteral("Data Master Transaksi Pemindahan Lokasi Jaminan"));
    if (!office)
        return;
    deskripsi->setText(office->second);
    kode->setText(office->first);
    bt_searchClick();
}

// Copies the selected row into a Move, so that the callers do not depend on the list staying as it
// is while a dialog is open. An empty result means the user has been told already, and the caller
// just returns.
std::optional<Tfr_TransaksiPemindahanLokasiJaminan::Move> Tfr_TransaksiPemindahanLokasiJaminan::currentMove()
{
    const int row = DBGrid1->currentRow();
    if (MyQPindahJaminan.isEmpty() || row < 0) {
        ShowMsg(2, QStringLiteral("Data Masih Kosong...!"));
        return std::nullopt;
    }
    auto text = [&](const char* n) { return MyQPindahJaminan.value(row, MyQPindahJaminan.fieldIndex(QString::fromLatin1(n))).toString().trimmed(); };
    Move m;
    m.nomor = text("nomor");
    m.verifikasi = text("verifikasi");
    m.kode_kantor_asal = text("kode_kantor_asal");
    m.nama_kantor_asal = text("nama_kantor_asal");
    m.kode_kantor_tujuan = text("kode_kantor_tujuan");
    // The note is taken untrimmed, as it was stored, unlike the text fields around it.
    m.ket = MyQPindahJaminan.value(row, MyQPindahJaminan.fieldIndex(QStringLiteral("ket"))).toString();
    m.kode_lokasi = text("kode_lokasi_penyimpanan");
    m.nama_lokasi = text("nama_lokasi_penyimpanan");
    m.tgl = MyQPindahJaminan.value(row, MyQPindahJaminan.fieldIndex(QStringLiteral("tgl"))).toDate();
    return m;
}

// The key is PJ plus the number, PJ000123 for a move 000123. True obliges the caller to release
// the same key; on false the warning has been shown and there is nothing to release.
bool Tfr_TransaksiPemindahanLokasiJaminan::takeLock(const QString& nomor)
{
    if (LockRecord(QStringLiteral("PJ") + nomor, 3))
        return true;
    ShowLockHolderWarning(QStringLiteral("PJ") + nomor);
    return false;
}

// Loads the lines into the working table, then the header fields from the copied row. On false the
// lines are not available, and the callers leave before the dialog opens, since a save from an
// incomplete list could store the wrong lines.
bool Tfr_TransaksiPemindahanLokasiJaminan::fillDialog(Tfr_EntryTransaksiPemindahanLokasiJaminan& d, const Move& move)
{
    if (!fillWorkingList(move.nomor)) {
        ShowMsg(2, QStringLiteral("Pembuatan table temp Pemindahan Jaminan gagal !"));
        return false;
    }
    d.cb_verifikasi->setCurrentText(move.verifikasi == u"1" ? QStringLiteral("1") : QStringLiteral("0"));
    d.no_surat->setText(move.nomor);
    d.tgl_trans->setDate(move.tgl);
    d.kode_tujuan->setText(move.kode_kantor_tujuan);
    d.kode_penyimpanan->setText(move.kode_lokasi);
    d.des_penyimpanan->setText(move.nama_lokasi);
    try {
        // A failure to read the office's name is shown but does not stop the dialog; the code
        // itself is already set.
        d.deskripsi_tujuan->setText(GetSQLValue(QStringLiteral("SELECT nama_kantor AS hasil FROM %1.app_kode_kantor WHERE kode_kantor=%2")
                                                    .arg(DbName, QuotedStr(move.kode_kantor_tujuan))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    d.keterangan->setText(move.ket);
    d.openLines(move.nomor);
    return true;
}

bool Tfr_TransaksiPemindahanLokasiJaminan::fillWorkingList(const QString& nomor)
{
    // The empty name is tested first, so no TRUNCATE runs without a table. Emptying comes before
    // the copy because the rows keep their original ids, which would collide with leftovers of the
    // same move.
    if (workingList.isEmpty() || !RunSQL(QStringLiteral("TRUNCATE TABLE ") + workingList))
        return false;
    // The target names no columns, so the four selected ones must follow the order of the CREATE
    // TABLE in the constructor.
    return RunSQL(QStringLiteral("INSERT INTO %1 SELECT `id`, `nomor`, `no_reff`, `agunan_id` FROM %2.`jaminan_pemindahan_detail` WHERE "
                                 "`nomor`=%3 ORDER BY id")
                      .arg(workingList, DbName, QuotedStr(nomor)));
}

// Registers a new move. Its number is drawn after the dialog is accepted, so a cancelled entry
// uses none, and the script is then built with that number in it.
void Tfr_TransaksiPemindahanLokasiJaminan::bt_insertClick()
{
    // A save whose reply was lost is asked for first; registering again while it stays Unknown
    // could store the same move twice.
    if (registration_.pending() && registration_.resume() == SaveOutcome::Unknown)
        return;
    Tfr_EntryTransaksiPemindahanLokasiJaminan d(workingList, this);
    d.setWindowTitle(QStringLiteral("Entry ") + windowTitle());
    d.cb_verifikasi->setCurrentText(QStringLiteral("0"));
    d.cb_verifikasi->setEnabled(false);
    // The reset runs before the fields are preset, otherwise it could undo them.
    d.bt_resetClick();
    if (!central_)
        d.destinationWhere = QStringLiteral(" AND kode_kantor <> ") + QuotedStr(LoginKodeKantor);
    d.no_surat->setText(QStringLiteral("NEW"));
    d.tgl_trans->setDate(SystemDate);
    d.kode_tujuan->setText(LoginKodeKantor);
    d.deskripsi_tujuan->setText(deskripsi->text());
    d.openLines();
    d.MarkFieldsFilled();
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() != 2)
        return;
    rules::MoveHeader m;
    m.tgl = d.tgl_trans->date();
    // The source is the office the list is showing, which for central users may differ from their
    // own.
    m.kode_kantor_asal = kode->text().trimmed();
    m.kode_kantor_tujuan = d.kode_tujuan->text().trimmed();
    m.ket = d.keterangan->text();
    m.user_id = LoginUserId;
    m.lokasi_penyimpanan = d.kode_penyimpanan->text().trimmed();
    m.verifikasi = d.cb_verifikasi->currentText();
    // Writes into m by reference, so the first attempt and each redraw in mend change the same
    // header from which the statements are built.
    auto draw = [&m] {
        m.nomor = NextNumberFromTemplate(QStringLiteral("jaminan_pemindahan"), QStringLiteral("nomor"),
                                         QStringLiteral("KRE_TEMPLATE_PINDAH_JAMINAN"), SystemDate, m.kode_kantor_asal, QString());
    };
    QStringList script = NewScript();
    try {
        draw();
        script << rules::MoveRegistrationStatements(DbName, workingList, m, kMoveQuote);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    SaveOptions options;
    options.errorFirst = true;
    // A number another workstation took meanwhile fails on its unique key:
    // the next one is drawn and the save runs again.
    options.mend = [&](const QString& error, QStringList& s) {
        // Suppose two workstations both draw number 15: the second insert fails with uk_nomor in
        // the message, draw() runs again and the script is rebuilt with the new number. Any other
        // error is not mended.
        if (!error.contains(QStringLiteral("uk_nomor")))
            return false;
        try {
            draw();
        } catch (const zdb::DbError&) {
            return false;
        }
        // The old script still contains the number already taken, so it is replaced completely
        // rather than added to.
        s = NewScript();
        s << rules::MoveRegistrationStatements(DbName, workingList, m, kMoveQuote);
        return true;
    };
    if (registration_.run(script, options) != SaveOutcome::Saved)
        return;
    d.no_surat->setText(m.nomor);
    // No WHERE is needed, as the table holds the lines of this one move.
    RunSQL(QStringLiteral("UPDATE %1 SET nomor=%2").arg(workingList, QuotedStr(m.nomor)));
    bt_searchClick();
}

// Corrects a move under its record lock. A verified move still opens, but with reset and save
// disabled. Destination, storage place, note and lines go to the correction; the source office and
// the date are not handed over.
void Tfr_TransaksiPemindahanLokasiJaminan::bt_editClick()
{
    const auto move = currentMove();
    if (!move || !takeLock(move->nomor))
        return;
    // The guard releases the lock on every return below. It is declared after move, which it
    // refers to, and so runs before move is destroyed.
    auto unlock = qScopeGuard([&] { UnlockRecord(QStringLiteral("PJ") + move->nomor); });
    Tfr_EntryTransaksiPemindahanLokasiJaminan d(workingList, this);
    d.setWindowTitle(QStringLiteral("Koreksi ") + windowTitle());
    d.cb_verifikasi->setEnabled(false);
    const bool verified = move->verifikasi == u"1";
    if (verified) {
        ShowMsg(2, QStringLiteral("Data sudah di Verifikasi, tidak dapat di Koreksi !"));
        // lbl_view_only is disabled just while FormActivate runs and enabled again afterwards. The
        // buttons are set after that call, so it cannot override them.
        d.lbl_view_only->setEnabled(false);
        d.FormActivate();
        d.lbl_view_only->setEnabled(true);
        d.bt_reset->setEnabled(false);
        d.bt_save->setEnabled(false);
        d.bt_close->setEnabled(true);
    }
    if (!fillDialog(d, *move))
        return;
    if (!central_)
        d.destinationWhere = QStringLiteral(" AND kode_kantor <> ") + QuotedStr(LoginKodeKantor);
    d.bt_Search->setEnabled(central_ && !verified);
    d.MarkFieldsFilled();
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() != 2)
        return;
    rules::MoveHeader m;
    m.nomor = move->nomor;
    m.kode_kantor_tujuan = d.kode_tujuan->text().trimmed();
    m.lokasi_penyimpanan = d.kode_penyimpanan->text().trimmed();
    m.ket = d.keterangan->text();
    QStringList script = NewScript();
    script << rules::MoveCorrectionStatements(DbName, workingList, m, kMoveQuote);
    SaveOptions options;
    // No mend is set here, unlike in the registration: the move keeps the number it has, so there
    // is none to draw again.
    options.errorFirst = true;
    if (SaveScriptWithRetry(script, objectName(), options))
        bt_searchClick();
}

void Tfr_TransaksiPemindahanLokasiJaminan::bt_deleteClick()
{
    const auto move = currentMove();
    if (!move)
        return;
    if (move->verifikasi == u"1") {
        ShowMsg(2, QStringLiteral("Data sudah di Verifikasi, tidak dapat di Hapus !"));
        return;
    }
    if (!takeLock(move->nomor))
        return;
    auto unlock = qScopeGuard([&] { UnlockRecord(QStringLiteral("PJ") + move->nomor); });
    // The lock is already held while the question is open, so a workstation that needs the same
    // lock cannot correct or verify the move meanwhile.
    if (!ShowMsg(3, QStringLiteral("Anda sudah yakin menghapus data ini ?")))
        return;
    WriteUserLog(kMoveForm, true,
                 QStringLiteral("Hapus Pemindahan Lokasi Jaminan nomor=") + move->nomor + QStringLiteral(" nama kantor asal=")
                     + move->nama_kantor_asal);
    QStringList script = NewScript();
    script << rules::MoveDeleteStatements(DbName, move->nomor, kMoveQuote);
    SaveOptions options;
    options.question = SaveQuestion::Hapus;
    options.errorFirst = true;
    SaveScriptWithRetry(script, objectName(), options);
    // The search runs whether or not the deletion succeeded, so the list shows what is stored.
    bt_searchClick();
}

// Opens the move so that its verification can be set. The script receives the number, the chosen
// verification value and the user; other changes made in the dialog are not passed on to it.
void Tfr_TransaksiPemindahanLokasiJaminan::bt_verifikasiClick()
{
    const auto move = currentMove();
    if (!move || !takeLock(move->nomor))
        return;
    auto unlock = qScopeGuard([&] { UnlockRecord(QStringLiteral("PJ") + move->nomor); });
    Tfr_EntryTransaksiPemindahanLokasiJaminan d(workingList, this);
    d.setWindowTitle(QStringLiteral("Koreksi ") + windowTitle());
    d.cb_verifikasi->setEnabled(false);
    d.lbl_view_only->setEnabled(false);
    d.FormActivate();
    d.lbl_view_only->setEnabled(true);
    if (move->verifikasi != u"1") {
        d.cb_verifikasi->setEnabled(true);
        d.bt_reset->setEnabled(false);
        d.bt_save->setEnabled(true);
        d.bt_close->setEnabled(true);
    } else {
        ShowMsg(2, QStringLiteral("Data sudah di Verifikasi, tidak dapat di Koreksi !"));
        d.bt_reset->setEnabled(false);
        d.bt_save->setEnabled(false);
        d.bt_close->setEnabled(true);
    }
    if (!fillDialog(d, *move))
        return;
    d.MarkFieldsFilled();
    d.setTag(0);
    ExecModal(d);
    if (d.Tag() != 2)
        return;
    QStringList script = NewScript();
    script << rules::MoveVerificationStatements(DbName, DbAcc, move->nomor, d.cb_verifikasi->currentText(), LoginUserId, kMoveQuote);
    SaveOptions options;
    options.errorFirst = true;
    if (!SaveScriptWithRetry(script, objectName(), options))
        return;
    // The user can also save with 0, and then there is no relocation whose exceptions would have
    // to be reported.
    if (d.cb_verifikasi->currentText().trimmed() == u"1") {
        // The packages the verification left where they are: lent or
        // released after the move was registered.
        zdb::SqlQuery skipped(MainConnection(),
                              StatementPrefix()
                                  + QStringLiteral("SELECT CONCAT(l.no_reff, ' (', TRIM(h.`status`), ')') AS paket FROM %1.jaminan_pemindahan_detail l "
                                                   "JOIN %2.jaminan_header h ON h.no_reff=l.no_reff WHERE l.nomor=:nomor AND "
                                                   "TRIM(h.`status`)<>'MASUK' ORDER BY l.no_reff")
                                        .arg(DbName, DbAcc));
        skipped.bindValue(QStringLiteral("nomor"), move->nomor);
        // A line with reference R1 whose package has the status PINJAM is listed as R1 (PINJAM); a
        // package with the status MASUK is not listed.
        QStringList packages;
        try {
            // Runs after the verification has been stored, so an error here is shown and undoes
            // nothing.
            skipped.openOrThrow();
            for (int r = 0; r < skipped.rowCount(); ++r)
                packages << skipped.value(r, 0).toString();
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
        }
        if (!packages.isEmpty())
            ShowMsg(2, QStringLiteral("Paket berikut tidak dipindahkan karena tidak berada di tempat penyimpanan : ") + packages.join(QStringLiteral(", ")));
    }
    bt_searchClick();
}

// ---------------------------------------------------------------- receipts

bool Tfr_TransaksiPemindahanLokasiJaminan::openReceiptRows(const QString& nomor)
{
    // On success the result stays open, because the preview reads MyQTTPemindahan itself; the
    // print and design actions must therefore call this first.
    MyQTTPemindahan.close();
    MyQTTPemindahan.clearBindings();
    MyQTTPemindahan.bindValue(QStringLiteral("nomor"), nomor);
    MyQTTPemindahan.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE jp.`nomor`=:nomor"));
    if (MyQTTPemindahan.open())
        return true;
    ShowMsg(2, MyQTTPemindahan.errorText());
    return false;
}

// Expects the receipt rows to be open and the caller's wait cursor to be set. Any template other
// than RvLapTTPemindahan.zrpt is treated as the second layout, with its own city line and export
// button.
void Tfr_TransaksiPemindahanLokasiJaminan::previewReceipt(const QString& templateFile, bool printable)
{
    try {
        zrep::ReportEngine engine = PrepareReport(templateFile);
        const bool second = templateFile != u"RvLapTTPemindahan.zrpt";
        engine.setParameter(QStringLiteral("cKota"), second ? CompanyCity + QStringLiteral(", ") + LongDateId(SystemDate) : CompanyCity);
        engine.setParameter(QStringLiteral("cTglIndo"), LongDateId(SystemDate));
        engine.setParameter(QStringLiteral("cFooter"), LoginUser.toUpper() + QStringLiteral(", ") + LongDateId(SystemDate) + u' '
                                                           + BankNow().time().toString(QStringLiteral("HH:mm:ss")));
        engine.addDataset(QStringLiteral("RvTTPemindahan"), MyQTTPemindahan);
        Tfr_FormPreview preview(this);
        preview.setWindowTitle(QStringLiteral("Print Preview - ") + windowTitle());
        if (second) {
            // The second layout's preview carries its own export button,
            // which proposes a file named after the register and the time.
            for (QPushButton* b : {preview.bt_export_xls, preview.bt_export_xlsx, preview.bt_export_xls2})
                if (b)
                    b->hide();
            Tfr_FormPreview::SheetExportJob job;
            job.rows = zsheet::DataTable::fromQuery(MyQTTPemindahan);
            const QString caption = windowTitle();
            // A caption such as Entry - Pemindahan gives the sheet title Pemindahan; without a
            // dash, as in the titles this window sets, the whole caption is used.
            const qsizetype dash = caption.indexOf(u'-');
            job.sheetTitle = dash < 0 ? caption : caption.mid(dash + 1).trimmed();
            job.headerLines = {CompanyName, job.sheetTitle, PreviewExportTitle};
            job.fileName = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                               .filePath(QStringLiteral("Transaksi Pemindahan Lokasi Jaminan")
                                         + BankNow().toString(QStringLiteral("ddMMyyyyhhmmss")) + QStringLiteral(".xls"));
            preview.AddSheetExportButton(job);
        } else {
            // The preview gets a pointer to the query for its export, so the query must stay open
            // until the preview is closed.
            preview.MyQTempExport2 = &MyQTTPemindahan;
            PreviewExportTitle.clear();
            preview.bt_export_xls->hide();
            preview.bt_export_xls2->show();
            preview.bt_export_xls2->setToolTip(QStringLiteral("Export Data ke File Excel"));
        }
        if (!preview.RunReport(engine))
            return;
        // With printable false the receipt can still be read on screen, but printing and saving
        // are switched off.
        preview.sb_print->setEnabled(printable);
        preview.sb_save->setEnabled(printable);
        // Qt keeps override cursors on a stack. The caller's wait cursor is taken off while the
        // user works in the preview, and one is put back afterwards so that the caller's own
        // restore finds its match.
        QApplication::restoreOverrideCursor();
        preview.ShowModalPreview();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiPemindahanLokasiJaminan::bt_printClick()
{
    const auto move = currentMove();
    if (!move)
        return;
    const bool verified = move->verifikasi == u"1";
    if (verified)
        ShowMsg(2, QStringLiteral("Data sudah di Verifikasi, Tanda Terima sudah dicetak...!"));
    if (!openReceiptRows(move->nomor))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Disabled while the preview is prepared and shown, so a second click cannot start another
    // one.
    bt_print->setEnabled(false);
    // The receipt of a verified move can be looked at but not printed from here, hence the negated
    // flag.
    previewReceipt(QStringLiteral("RvLapTTPemindahan.zrpt"), !verified);
    QApplication::restoreOverrideCursor();
    bt_print->setEnabled(true);
}

// Shows the second layout. Unlike in bt_printClick, the message about a verified move is
// information only: the preview stays printable either way.
void Tfr_TransaksiPemindahanLokasiJaminan::bt_print2Click()
{
    const auto move = currentMove();
    if (!move)
        return;
    if (move->verifikasi == u"1")
        ShowMsg(2, QStringLiteral("Data sudah di Verifikasi, Tanda Terima sudah dicetak...!"));
    if (!openReceiptRows(move->nomor))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    previewReceipt(QStringLiteral("TransaksiPemindahanLokasiJaminan.zrpt"), true);
    QApplication::restoreOverrideCursor();
    MyQTTPemindahan.close();
}

void Tfr_TransaksiPemindahanLokasiJaminan::bt_desainClick()
{
    const auto move = currentMove();
    if (!move)
        return;
    if (move->verifikasi == u"1")
        ShowMsg(2, QStringLiteral("Data sudah di Verifikasi, Tanda Terima sudah dicetak...!"));
    if (!openReceiptRows(move->nomor))
        return;
    auto designer = std::make_unique<Tfr_ReportDesigner>(QStringLiteral("TransaksiPemindahanLokasiJaminan.zrpt"), this);
    // The receipt rows stay open while the designer runs and are closed once it returns.
    ExecModal(*designer);
    MyQTTPemindahan.close();
}
