/*
 * Builds and runs the entry window for one package of collateral documents: a header panel for
 * party, loan and office, above one list each for titles, certificates, gold and other items. The
 * lists read one shared document table, split by its jenis column, and have no table name until
 * bindWorkingTables() supplies one. setMode() then shapes the window for the operation at hand,
 * and refreshLists() reloads the rows and decides which add buttons show. Saving checks
 * completeness, asks for approval where the mode needs it, then sets Tag to 2 and accepts; no
 * table is written here. header() returns the panel's values as a record, while done() guards
 * every close and clears the approval state.
 */
#include "collateral/EntryAssetDokumen2.h"

#include "collateral/CodePicker.h"
#include "collateral/CollateralMenu.h"
#include "collateral/rules/CustodyCodes.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarKredit.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateList.h"
#include "core/pickers/TemplateMasterData.h"
#include "customer/EntryWidgets.h"
#include "savings/SavingsWidgets.h"
#include "security/OtorisasiCetak.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTextCursor>
#include <QVBoxLayout>
#include <memory>
#include <optional>

namespace rules = collateral::rules;

namespace {

// A memo without line breaks, upper case as it is typed.
void singleLineUpper(QPlainTextEdit* memo, bool upper)
{
    memo->setMaximumHeight(44);
    // The handler runs on every change, so text pasted or set by code is cleaned just like typed
    // text. Line breaks are removed without a space in their place: "ab\ncd" becomes "ABCD" with
    // upper on and "abcd" with it off.
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, upper] {
        const QString text = memo->toPlainText();
        QString wanted = text;
        wanted.remove(u'\n').remove(u'\r');
        if (upper)
            wanted = wanted.toUpper();
        // Ends the recursion: setPlainText() below fires textChanged again, and that second pass
        // finds the text already in its wanted form and stops here.
        if (wanted == text)
            return;
        // setPlainText() moves the cursor to the start, so its place is saved first. Removed
        // breaks make the text shorter, hence the clamp: after pasting "ab\ncd" the cursor is at
        // 5, the cleaned text has 4 characters, and the cursor lands at 4.
        const int at = memo->textCursor().position();
        memo->setPlainText(wanted);
        QTextCursor c = memo->textCursor();
        c.setPosition(std::min(at, int(wanted.size())));
        memo->setTextCursor(c);
    });
}

}  // namespace

// Creates the queries on the main connection, then the header controls, the four tabs, the SQL
// texts and the signal connections, in that order. FormCreate() comes last because it uses the
// grids, the office query and the date boxes. The document lists are not opened here, as their
// table names are still open macros.
Tfr_EntryAssetDokumen2::Tfr_EntryAssetDokumen2(QWidget* parent)
    : Tfr_template(parent), MyQAssetBPKB(MainConnection()), MyQAssetSertifikat(MainConnection()), MyQAssetEmas(MainConnection()),
      MyQAssetLain(MainConnection()), MyQSLIK(MainConnection()), MyQAPOLO(MainConnection()), MyQLapKodeKantor(MainConnection())
{
    setObjectName(QStringLiteral("fr_EntryAssetDokumen2"));
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data"));
    using entryui::TextCase;
    tgl = entryui::DateBox(this, "tgl", QStringLiteral("Tanggal"));
    tgl->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    status = entryui::Choice(this, "status",
                             {QStringLiteral("MASUK"), QStringLiteral("KELUAR"), QStringLiteral("PINJAM"), QStringLiteral("KEMBALI"),
                              QStringLiteral("WAITING"), QStringLiteral("IN TRANSIT")},
                             QStringLiteral("Status"));
    // MASUK is the starting status; setMode() replaces it when the mode brings a status of its
    // own.
    status->setCurrentIndex(0);
    nama = entryui::Edit(this, "nama", QStringLiteral("Nama"), false, TextCase::Upper);
    alamat = entryui::Memo(this, "alamat", QStringLiteral("Alamat"));
    singleLineUpper(alamat, true);
    kota = entryui::Edit(this, "kota", QStringLiteral("Kota"), false, TextCase::Upper);
    kota->setMaxLength(25);
    keterangan = entryui::Memo(this, "keterangan", QStringLiteral("Keterangan"));
    singleLineUpper(keterangan, false);
    jenis_pengurusan = savingsui::ShownEdit(this, "jenis_pengurusan", QStringLiteral("Jenis Pengurusan"));
    lbl_rencana_kembali = new QLabel(QStringLiteral("Tanggal Rencana Kembali"), this);
    tgl_rencana_kembali = entryui::DateBox(this, "tgl_rencana_kembali", QStringLiteral("Tanggal Rencana Kembali"));
    // The planned return starts hidden and disabled. setMode() changes just its visibility, and
    // the date itself is filled in by bt_jenis_pengurusanClick().
    lbl_rencana_kembali->hide();
    tgl_rencana_kembali->hide();
    tgl_rencana_kembali->setEnabled(false);
    no_rekening = entryui::Edit(this, "no_rekening", QStringLiteral("No. Rekening"), false, TextCase::Upper);
    no_rekening->setMaxLength(25);
    nm_nasabah = entryui::Edit(this, "nm_nasabah", QStringLiteral("Nama Nasabah"), false, TextCase::Upper);
    nm_nasabah->setMaxLength(25);
    // Not meant for typing: the name follows from the account, through no_rekeningExit() or the
    // loan picker.
    nm_nasabah->setEnabled(false);
    tgl_realisasi = entryui::DateBox(this, "tgl_realisasi", QStringLiteral("Tanggal Realisasi"));
    tgl_realisasi->setEnabled(false);
    kode_kantor = savingsui::ShownEdit(this, "kode_kantor", QStringLiteral("Kode Kantor"));
    deskripsi = savingsui::ShownEdit(this, "deskripsi", QStringLiteral("Nama Kantor"));
    chk_take_over = entryui::Check(this, "chk_take_over", QStringLiteral("Take Over"));
    chk_take_over->setToolTip(QStringLiteral("Checklist untuk Jaminan Take Over"));
    chk_take_over->setEnabled(false);
    cb_verifikasi = entryui::Choice(this, "cb_verifikasi", {QStringLiteral("0"), QStringLiteral("1")}, QStringLiteral("Status Verifikasi"));
    cb_verifikasi->setEnabled(false);
    bt_cari = entryui::PickButton(this, "bt_cari");
    bt_cari->hide();
    bt_jenis_pengurusan = entryui::PickButton(this, "bt_jenis_pengurusan");
    bt_jenis_pengurusan->hide();
    bt_search_rek_kredit = entryui::PickButton(this, "bt_search_rek_kredit");
    btn_kode_kantor = entryui::PickButton(this, "btn_kode_kantor");
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Batal"));

    auto* head = new QGridLayout;
    // Each logical column takes two grid columns, the caption at column * 2 and the input right
    // after it. put(3, 1, ...) thus places its caption in grid column 2 and its input in grid
    // column 3.
    auto put = [&](int row, int column, const char* caption, QWidget* w) {
        head->addWidget(new QLabel(QString::fromLatin1(caption), this), row, column * 2);
        head->addWidget(w, row, column * 2 + 1);
    };
    put(0, 0, "Tanggal", tgl);
    put(1, 0, "Status", savingsui::Row(this, {{status, 1}, {chk_take_over, 0}}));
    put(2, 0, "Nama", savingsui::Row(this, {{nama, 1}, {bt_cari, 0}}));
    put(3, 0, "Alamat", alamat);
    put(4, 0, "Kota", kota);
    put(5, 0, "Keterangan", keterangan);
    put(0, 1, "Kode Kantor", savingsui::Row(this, {{kode_kantor, 0}, {btn_kode_kantor, 0}, {deskripsi, 1}}));
    put(1, 1, "No. Rekening", savingsui::Row(this, {{no_rekening, 1}, {bt_search_rek_kredit, 0}}));
    put(2, 1, "Nama Nasabah", nm_nasabah);
    put(3, 1, "Tanggal Realisasi", tgl_realisasi);
    put(4, 1, "Jenis Pengurusan", savingsui::Row(this, {{jenis_pengurusan, 1}, {bt_jenis_pengurusan, 0}}));
    // Placed by hand instead of through put(), because the caption must be a member so that
    // setMode() can show and hide it together with its date box.
    head->addWidget(lbl_rencana_kembali, 5, 2);
    head->addWidget(tgl_rencana_kembali, 5, 3);
    put(6, 1, "Status Verifikasi (1:OK)", cb_verifikasi);
    // Grid columns 1 and 3 hold the inputs, so extra window width goes to them and the captions
    // keep their size.
    head->setColumnStretch(1, 1);
    head->setColumnStretch(3, 1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // One tab's recipe. The tab, grid and button entries are addresses of the dialog's member
    // pointers, so the loop below can create the widgets and store them in the members in one go.
    struct ListSetup {
        QWidget** tab;
        const char* tabName;
        const char* title;
        zgrid::DataGrid** grid;
        const char* gridName;
        zdb::SqlQuery* query;
        const char* queryName;
        QPushButton **add, **correct, **remove;
        const char *addName, *correctName, *removeName;
        QVector<zgrid::GridColumn> columns;
    };
    const QVector<zgrid::GridColumn> verification = {{QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")}};
    // The order of the entries is the order of the tabs, and showKindTabs() addresses tabs by
    // index, so the Tab constants must keep matching it. The grid numbers do not follow this
    // order: DBGrid4 shows gold in the third tab and DBGrid3 the other items in the fourth.
    ListSetup lists[] = {
        {&tab_bpkb, "tab_bpkb", "BPKB", &DBGrid1, "DBGrid1", &MyQAssetBPKB, "MyQAssetBPKB", &bt_tambah, &bt_koreksi, &bt_hapus,
         "bt_tambah", "bt_koreksi", "bt_hapus",
         {{QStringLiteral("agunan_id"), QStringLiteral("Agunan ID")},
          {QStringLiteral("nomor_bpkb"), QStringLiteral("No. BPKB")},
          {QStringLiteral("nama_bpkb"), QStringLiteral("Nama Pemilik")},
          {QStringLiteral("alamat_bpkb"), QStringLiteral("Alamat Pemilik")},
          {QStringLiteral("no_polisi"), QStringLiteral("No. Polisi")},
          {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")}}},
        {&tab_sertifikat, "tab_sertifikat", "Sertifikat", &DBGrid2, "DBGrid2", &MyQAssetSertifikat, "MyQAssetSertifikat", &bt_tambah2,
         &bt_koreksi2, &bt_hapus2, "bt_tambah2", "bt_koreksi2", "bt_hapus2",
         {{QStringLiteral("agunan_id"), QStringLiteral("Agunan ID")},
          {QStringLiteral("no_sertifikat"), QStringLiteral("No. Sertifikat")},
          {QStringLiteral("jenis_sertifikat"), QStringLiteral("Jenis")},
          {QStringLiteral("tgl_sertifikat"), QStringLiteral("Tanggal Surat")},
          {QStringLiteral("luas_tanah"), QStringLiteral("Luas Tanah")},
          {QStringLiteral("nama_pemilik_sertifikat"), QStringLiteral("Nama Pemilik")},
          {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")}}},
        {&tab_emas, "tab_emas", "Emas", &DBGrid4, "DBGrid4", &MyQAssetEmas, "MyQAssetEmas", &bt_tambah_emas, &bt_koreksi_emas,
         &bt_hapus_emas, "bt_tambah_emas", "bt_koreksi_emas", "bt_hapus_emas",
         {{QStringLiteral("agunan_id"), QStringLiteral("Agunan ID")},
          {QStringLiteral("no_seri"), QStringLiteral("No. Seri")},
          {QStringLiteral("jenis_emas"), QStringLiteral("Jenis")},
          {QStringLiteral("karat"), QStringLiteral("Karat"), zgrid::CellFormat::Amount},
          {QStringLiteral("berat"), QStringLiteral("Gram"), zgrid::CellFormat::Amount},
          {QStringLiteral("harga_pasar"), QStringLiteral("Harga Pasar"), zgrid::CellFormat::Amount},
          {QStringLiteral("verifikasi"), QStringLiteral("Verifikasi")}}},
        {&tab_lain, "tab_lain", "Lain-Lain", &DBGrid3, "DBGrid3", &MyQAssetLain, "MyQAssetLain", &bt_tambah3, &bt_koreksi3, &bt_hapus3,
         "bt_tambah3", "bt_koreksi3", "bt_hapus3", {{QStringLiteral("lain_lain"), QStringLiteral("Lain-Lain")}}},
    };
    for (ListSetup& l : lists) {
        auto* tab = new QWidget(PageControl1);
        tab->setObjectName(QString::fromLatin1(l.tabName));
        *l.tab = tab;
        // Query, grid and buttons get the object names from the table, so they can be found by
        // name like the controls of the header panel.
        l.query->setObjectName(QString::fromLatin1(l.queryName));
        auto* grid = new zgrid::DataGrid(tab);
        grid->setObjectName(QString::fromLatin1(l.gridName));
        grid->setQuery(l.query);
        grid->setColumns(l.columns);
        *l.grid = grid;
        *l.add = ScreenButton(tab, l.addName, QStringLiteral("Tambah"));
        *l.correct = ScreenButton(tab, l.correctName, QStringLiteral("Koreksi"));
        *l.remove = ScreenButton(tab, l.removeName, QStringLiteral("Hapus"));
        auto* layout = new QVBoxLayout(tab);
        layout->addWidget(grid, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(*l.add);
        buttons->addWidget(*l.correct);
        buttons->addWidget(*l.remove);
        buttons->addStretch(1);
        layout->addLayout(buttons);
        PageControl1->addTab(tab, QString::fromLatin1(l.title));
        // A query that fails inside the grid has no caller to report to, so its message is shown
        // from here.
        connect(grid, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    }
    // The documents of every kind come from the one working table; the
    // certificate list shows the kind and the number of its kind.
    const QString documents = QStringLiteral("SELECT * FROM &TABLE jaminan_dokument &WHERE &ORDER");
    // replace() changes the string it is called on, hence the copy of the shared text. The result
    // reads "SELECT * FROM &TABLE_BPKB jaminan_dokument &WHERE &ORDER", with a table macro of its
    // own that bindWorkingTables() fills in.
    MyQAssetBPKB.setSql(QString(documents).replace(QStringLiteral("&TABLE"), QStringLiteral("&TABLE_BPKB")));
    MyQAssetEmas.setSql(QString(documents).replace(QStringLiteral("&TABLE"), QStringLiteral("&TABLE_EMAS")));
    // Both CASE expressions must test the numbers in the same order, or the kind shown would not
    // belong to the number shown. SHM goes before SHGB, and AJB is what remains: a row with a NULL
    // no_shm and no_shgb '123' lists as SHGB 123, one with both filled as SHM, and one with no
    // number at all as AJB with an empty number.
    MyQAssetSertifikat.setSql(QStringLiteral(
        "SELECT jaminan_dokument.*, CASE WHEN IFNULL(no_shm,'')<>'' THEN 'SHM' WHEN IFNULL(no_shgb,'')<>'' THEN 'SHGB' ELSE 'AJB' END "
        "AS jenis_sertifikat, CASE WHEN IFNULL(no_shm,'')<>'' THEN no_shm WHEN IFNULL(no_shgb,'')<>'' THEN no_shgb ELSE "
        "IFNULL(no_ajb,'') END AS no_sertifikat FROM &TABLE_SERTIFIKAT jaminan_dokument &WHERE &ORDER"));
    // The columns are named one by one so that lain_lain can be cast to plain text for the grid.
    // The cast limits it to 250 characters, so code that needs the full text must not take it from
    // this query.
    MyQAssetLain.setSql(QStringLiteral(
        "SELECT id, no_reff, jenis, CAST(lain_lain AS CHAR(250)) AS lain_lain, keterangan, jenis_agunan_detail, ikatan_agunan_detail, "
        "persen_dijaminkan_detail, nilai_taksasi_detail, nilai_njop_detail, nilai_pasar_detail, nilai_apht_detail, kode_kantor, "
        "tgl_register, kode_kantor_lokasi_jaminan FROM &TABLE_LAIN jaminan_dokument &WHERE &ORDER"));
    MyQSLIK.setSql(QStringLiteral("SELECT * FROM &TABLE_SLIK &WHERE &ORDER"));
    MyQAPOLO.setSql(QStringLiteral("SELECT * FROM &TABLE_APOLO &WHERE &ORDER"));
    // DbName is put into the text here, once, so a later change of it would not reach this query.
    // The WHERE macro stays open for the office limit that FormCreate() may set.
    MyQLapKodeKantor.setSql(QStringLiteral("SELECT kode_kantor, nama_kantor, CONCAT(kode_kantor,' - ',nama_kantor) AS nama_kantor1, "
                                           "nama_database FROM %1.app_kode_kantor &WHERE ORDER BY kode_kantor")
                                .arg(DbName));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(ButtonRow({bt_save, bt_cancel}));
    resize(1000, 640);

    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryAssetDokumen2::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryAssetDokumen2::bt_cancelClick);
    connect(bt_cari, &QToolButton::clicked, this, &Tfr_EntryAssetDokumen2::bt_cariClick);
    connect(bt_jenis_pengurusan, &QToolButton::clicked, this, &Tfr_EntryAssetDokumen2::bt_jenis_pengurusanClick);
    connect(bt_search_rek_kredit, &QToolButton::clicked, this, &Tfr_EntryAssetDokumen2::bt_search_rek_kreditClick);
    connect(btn_kode_kantor, &QToolButton::clicked, this, &Tfr_EntryAssetDokumen2::btn_kode_kantorClick);
    connect(chk_take_over, &QCheckBox::clicked, this, &Tfr_EntryAssetDokumen2::chk_take_overClick);
    // Leaving these two inputs triggers the lookup of the customer and office names. Text set by
    // code does not pass through here, which is why the pickers fill in the names themselves.
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    OnExit(kode_kantor, [this] { kode_kantorExit(); });
    // The changed flag: the party, dates, loan, remark and handling kind.
    for (QLineEdit* e : {nama, no_rekening, kota, nm_nasabah, jenis_pengurusan})
        connect(e, &QLineEdit::textEdited, this, [this] { setTag(1); });
    for (QPlainTextEdit* m : {alamat, keterangan})
        connect(m, &QPlainTextEdit::textChanged, this, [this, m] {
            // textChanged also fires when code fills the memo, for instance when a mode sets its
            // remark. Having the focus is taken as the sign that the user is typing, so filling by
            // code does not raise the changed flag here.
            if (m->hasFocus())
                setTag(1);
        });
    for (QDateEdit* d : {tgl, tgl_realisasi, tgl_rencana_kembali})
        connect(d, &QDateEdit::userDateChanged, this, [this] { setTag(1); });

    // Pairs each list button with its handler, so that one loop connects them all. A new list
    // needs its three buttons added here as well as its entry in the tab table.
    const std::pair<QPushButton*, void (Tfr_EntryAssetDokumen2::*)()> operations[] = {
        {bt_tambah, &Tfr_EntryAssetDokumen2::bt_tambahClick},          {bt_koreksi, &Tfr_EntryAssetDokumen2::bt_koreksiClick},
        {bt_hapus, &Tfr_EntryAssetDokumen2::bt_hapusClick},            {bt_tambah2, &Tfr_EntryAssetDokumen2::bt_tambah2Click},
        {bt_koreksi2, &Tfr_EntryAssetDokumen2::bt_koreksi2Click},      {bt_hapus2, &Tfr_EntryAssetDokumen2::bt_hapus2Click},
        {bt_tambah_emas, &Tfr_EntryAssetDokumen2::bt_tambah_emasClick}, {bt_koreksi_emas, &Tfr_EntryAssetDokumen2::bt_koreksi_emasClick},
        {bt_hapus_emas, &Tfr_EntryAssetDokumen2::bt_hapus_emasClick},  {bt_tambah3, &Tfr_EntryAssetDokumen2::bt_tambah3Click},
        {bt_koreksi3, &Tfr_EntryAssetDokumen2::bt_koreksi3Click},      {bt_hapus3, &Tfr_EntryAssetDokumen2::bt_hapus3Click}};
    for (const auto& [button, handler] : operations)
        connect(button, &QPushButton::clicked, this, handler);
    // A double click on a row does the same as that tab's Koreksi button, also when the button
    // reads Lihat.
    connect(DBGrid1, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_EntryAssetDokumen2::bt_koreksiClick);
    connect(DBGrid2, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_EntryAssetDokumen2::bt_koreksi2Click);
    connect(DBGrid4, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_EntryAssetDokumen2::bt_koreksi_emasClick);
    connect(DBGrid3, &zgrid::DataGrid::rowDoubleClicked, this, &Tfr_EntryAssetDokumen2::bt_koreksi3Click);
    FormCreate();
    // Set last, so that the shared pointer does not lead to a dialog whose controls are still
    // being built.
    fr_EntryAssetDokumen2 = this;
}

Tfr_EntryAssetDokumen2::~Tfr_EntryAssetDokumen2()
{
    // Another dialog of this type may have taken over the shared pointer since; it is cleared only
    // if it still points to this one.
    if (fr_EntryAssetDokumen2 == this)
        fr_EntryAssetDokumen2 = nullptr;
}

// Sets what depends on the session: the look of the grids, the offices the user may list, the
// user's own office and the starting dates. It needs the controls, so the run that counts is the
// call at the end of the constructor.
void Tfr_EntryAssetDokumen2::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_save)
        return;  // the base constructor's run, before the controls exist
    for (zgrid::DataGrid* g : {DBGrid1, DBGrid2, DBGrid3, DBGrid4})
        ApplySessionLook(g);
    // Administrators and members of IT, ACCOUNTING or PUSAT get the whole office list in this
    // query; for other users it holds just the office they are logged in to. The macro must be set
    // before the open() below, or it would not take part in that run.
    if (!IsAdminUser(LoginUser) && !IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT")))
        MyQLapKodeKantor.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE kode_kantor=") + QuotedStr(LoginKodeKantor));
    if (!MyQLapKodeKantor.open())
        ShowMsg(2, MyQLapKodeKantor.errorText());
    kode_kantor->setText(LoginKodeKantor);
    // The dates start at the application's SystemDate and not at the computer's clock, so they
    // agree with the date used for approvals and planned returns.
    for (QDateEdit* d : {tgl, tgl_realisasi, tgl_rencana_kembali})
        d->setDate(SystemDate);
}

// Applies the mode's setup record to the controls. An empty text in the record means "leave as it
// is", which is why status and remark are tested for a first character. Call it on a fresh dialog:
// the Lihat captions and disabled buttons it sets are not put back by a later call with another
// mode.
void Tfr_EntryAssetDokumen2::setMode(rules::PackageMode mode, const QString& kindSuffix)
{
    const rules::PackageModeSetup& m = rules::ModeSetup(mode);
    setWindowTitle(QString::fromLatin1(m.caption) + kindSuffix);
    if (*m.status)
        status->setCurrentText(QString::fromLatin1(m.status));
    status->setEnabled(!m.statusLocked);
    chk_take_over->setEnabled(m.takeOverEnabled);
    lbl_rencana_kembali->setVisible(m.plannedReturnShown);
    tgl_rencana_kembali->setVisible(m.plannedReturnShown);
    bt_cari->setVisible(m.partyPickers);
    bt_jenis_pengurusan->setVisible(m.partyPickers);
    for (QWidget* w : std::initializer_list<QWidget*>{nama, alamat, kota})
        w->setEnabled(!m.partyDisabled);
    // With party pickers the handling kind comes from its list, and with a locked party it is
    // fixed as well, so typing is off in both cases.
    if (m.partyPickers || m.partyDisabled)
        jenis_pengurusan->setEnabled(false);
    if (*m.remark)
        keterangan->setPlainText(QString::fromLatin1(m.remark));
    // The caption is more than decoration: FormActivate() recognises the buttons to keep enabled
    // by the text "Lihat", so both places must use the same word.
    if (m.lookOnly)
        for (QPushButton* b : {bt_koreksi, bt_koreksi2, bt_koreksi3, bt_koreksi_emas})
            b->setText(QStringLiteral("Lihat"));
    if (m.addRemoveDisabled)
        for (QPushButton* b : {bt_tambah, bt_tambah2, bt_tambah3, bt_tambah_emas, bt_hapus, bt_hapus2, bt_hapus3, bt_hapus_emas})
            b->setEnabled(false);
    // The setting decides whether saving needs an approval: OTOMATIS, with surrounding blanks
    // ignored, switches it off, and any other value, a missing one included, leaves it on. For
    // modes without approval the value is not touched here and stays as done() last left it, which
    // is 0.
    if (m.needsApproval) {
        const QString setting = GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_VERIFIKASI_DATA_AGUNAN"), QString());
        DokumenNeedsApproval = setting.trimmed() == u"OTOMATIS" ? 0 : 1;
    }
    DokumenVerifyMode = m.verifyMode ? 1 : 0;
    // Comes last, so that its locks are applied on top of everything the mode has set before.
    if (mode == rules::PackageMode::View)
        setViewOnly();
}

// Locks the dialog for looking: saving, adding and removing are off, while the correct buttons
// become Lihat. The captions must be in place before FormActivate() is called, since that is what
// it goes by when it enables those buttons again.
void Tfr_EntryAssetDokumen2::setViewOnly()
{
    viewOnly_ = true;
    lbl_view_only->setEnabled(false);
    for (QPushButton* b : {bt_save, bt_tambah, bt_tambah2, bt_tambah3, bt_tambah_emas, bt_hapus, bt_hapus2, bt_hapus3, bt_hapus_emas})
        b->setEnabled(false);
    for (QPushButton* b : {bt_koreksi, bt_koreksi2, bt_koreksi3, bt_koreksi_emas})
        b->setText(QStringLiteral("Lihat"));
    FormActivate();
    // Done after FormActivate(), so the label ends up enabled whatever that call did to it.
    lbl_view_only->setEnabled(true);
}

// Runs the base step first and then enables the Lihat buttons and Batal again, so that neither
// looking nor leaving can be blocked by it. The check for bt_cancel covers a call made before the
// controls exist.
void Tfr_EntryAssetDokumen2::FormActivate()
{
    Tfr_template::FormActivate();
    if (!bt_cancel)
        return;
    // Looking stays possible in every mode.
    for (QPushButton* b : {bt_koreksi, bt_koreksi2, bt_koreksi3, bt_koreksi_emas})
        if (b->text() == u"Lihat")
            b->setEnabled(true);
    bt_cancel->setEnabled(true);
}

// Connects the lists to a set of working tables and loads them. It must run before anything that
// reads or counts rows, bt_saveClick() included. All four document queries get the same table and
// differ by their jenis condition: the title list becomes "SELECT * FROM <documents>
// jaminan_dokument WHERE jenis='BPKB' ORDER BY id".
void Tfr_EntryAssetDokumen2::bindWorkingTables(const collateral::WorkingTables& w)
{
    tables_ = w;
    const std::tuple<zdb::SqlQuery*, const char*, const char*> documents[] = {
        {&MyQAssetBPKB, "TABLE_BPKB", "BPKB"},
        {&MyQAssetSertifikat, "TABLE_SERTIFIKAT", "SERTIFIKAT"},
        {&MyQAssetEmas, "TABLE_EMAS", "EMAS"},
        {&MyQAssetLain, "TABLE_LAIN", "LAIN"}};
    for (const auto& [q, macro, jenis] : documents) {
        // A table name cannot be a bound parameter, so it goes in as a macro. The name must match
        // the one in the query's SQL text, which is why each query has its own entry in the array.
        q->setMacro(QString::fromLatin1(macro), w.documents);
        q->setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE jenis='%1'").arg(QString::fromLatin1(jenis)));
        q->setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY id"));
    }
    MyQSLIK.setMacro(QStringLiteral("TABLE_SLIK"), w.slik);
    MyQSLIK.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY kode_register_agunan"));
    MyQAPOLO.setMacro(QStringLiteral("TABLE_APOLO"), w.apolo);
    MyQAPOLO.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY no_agunan"));
    refreshLists();
}

// Opens one list and shows the database message if that fails. The result tells the caller whether
// there are rows to work with.
bool Tfr_EntryAssetDokumen2::openList(zdb::SqlQuery& q)
{
    if (q.open())
        return true;
    ShowMsg(2, q.errorText());
    return false;
}

// The results are ignored on purpose of the loop: a list that fails shows its message and the
// remaining ones are still loaded. listRefreshed() follows once all are done, because it looks at
// several lists.
void Tfr_EntryAssetDokumen2::refreshLists()
{
    for (zdb::SqlQuery* q : {&MyQAssetBPKB, &MyQAssetSertifikat, &MyQAssetEmas, &MyQAssetLain, &MyQSLIK, &MyQAPOLO})
        openList(*q);
    listRefreshed();
}

// Hides all tabs, then shows those of the package's kind. BPKB and EMAS have one tab each; any
// other kind gets both Sertifikat and Lain-Lain, and firstDocumentLain picks which of the two is
// in front. It has no effect for the two single-tab kinds.
void Tfr_EntryAssetDokumen2::showKindTabs(const QString& kind, bool firstDocumentLain)
{
    for (int t : {TabBpkb, TabSertifikat, TabEmas, TabLain})
        PageControl1->setTabVisible(t, false);
    if (kind == u"BPKB") {
        PageControl1->setTabVisible(TabBpkb, true);
    } else if (kind == u"EMAS") {
        PageControl1->setTabVisible(TabEmas, true);
    } else {
        PageControl1->setTabVisible(TabSertifikat, true);
        PageControl1->setTabVisible(TabLain, true);
        PageControl1->setCurrentIndex(firstDocumentLain ? TabLain : TabSertifikat);
    }
}

void Tfr_EntryAssetDokumen2::listRefreshed()
{
    // A package holds one title, one certificate or one gold item.
    bt_tambah->setVisible(MyQAssetBPKB.isEmpty());
    // Lain-Lain has no such limit, so bt_tambah3 is left out. Only the visibility changes here;
    // whether a button is enabled is up to the mode, and the two do not interfere.
    bt_tambah2->setVisible(MyQAssetSertifikat.isEmpty());
    bt_tambah_emas->setVisible(MyQAssetEmas.isEmpty());
}

// Copies the panel into a record, with blanks around the texts removed and the logged-in user
// added. The planned return is copied in every mode, also when its box is hidden, and then usually
// still holds the starting SystemDate; use it with regard to the status.
rules::PackageHeader Tfr_EntryAssetDokumen2::header() const
{
    rules::PackageHeader h;
    h.status = status->currentText().trimmed();
    h.tgl = tgl->date();
    h.nama = nama->text().trimmed();
    h.alamat = alamat->toPlainText().trimmed();
    h.kota = kota->text().trimmed();
    h.ket = keterangan->toPlainText().trimmed();
    h.kode_kantor = kode_kantor->text().trimmed();
    h.no_rekening = no_rekening->text().trimmed();
    h.tgl_realisasi = tgl_realisasi->date();
    h.tgl_rencana_kembali = tgl_rencana_kembali->date();
    h.jenis_pengurusan = jenis_pengurusan->text().trimmed();
    h.user = LoginUser;
    return h;
}

void Tfr_EntryAssetDokumen2::bt_saveClick()
{
    // Reloads the lists first, so that the completeness check counts the rows now in the working
    // tables and not those of an earlier load.
    refreshLists();
    rules::PackageHeaderInput in;
    in.nama = nama->text();
    in.alamat = alamat->toPlainText();
    in.kota = kota->text();
    in.status = status->currentText();
    in.keterangan = keterangan->toPlainText();
    // The check gets one total over the four kinds: one certificate and two other items count as
    // 3.
    in.documents = MyQAssetBPKB.rowCount() + MyQAssetSertifikat.rowCount() + MyQAssetEmas.rowCount() + MyQAssetLain.rowCount();
    if (!rules::PackageComplete(in)) {
        ShowMsg(2, QStringLiteral("Maaf, Data belum lengkap !"));
        return;
    }
    // With approval switched on, saving goes on only after the authorisation dialog has granted
    // it. A refusal leaves this dialog open with its inputs intact, so the user can try again.
    if (DokumenNeedsApproval == 1) {
        const QString st = status->currentText();
        auto request = std::make_unique<Tfr_OtorisasiCetak>(this);
        request->setWindowTitle(QStringLiteral("Form Permintaan Otorisasi ") + st);
        request->alasan->setToolTip(QStringLiteral("Alasan Otorisasi ") + st);
        // The shared Cetak values describe the request and are filled before the dialog runs. The
        // message is a list of "name=value" lines, each ended by CR and LF.
        CetakModul = QStringLiteral("VALIDASI");
        CetakSubject = rules::ApprovalSubject(st, LongDateId(SystemDate));
        const QString crlf = QStringLiteral("\r\n");
        CetakPesan = QStringLiteral("Transaksi=") + request->windowTitle() + crlf + QStringLiteral("Kode Kantor=")
            + deskripsi->text().toUpper() + crlf + QStringLiteral("Tanggal System=") + LongDateId(SystemDate) + crlf
            + QStringLiteral("Nama =") + nama->text().toUpper() + crlf + QStringLiteral("Alamat =")
            + alamat->toPlainText().toUpper() + crlf + QStringLiteral("kota =") + kota->text().toUpper() + crlf
            + QStringLiteral("Jenis Pengurusan=") + jenis_pengurusan->text().toUpper() + crlf
            + QStringLiteral("Tanggal Rencana Kembali =") + SqlDate(tgl_rencana_kembali->date()) + crlf
            + QStringLiteral("No Rekening =") + no_rekening->text().toUpper() + crlf + QStringLiteral("Nama User=")
            + LoginUser.toUpper() + crlf;
        // Tag is the dialog's answer: it starts at 0, and only 2 counts as granted, so closing the
        // dialog in another way is a refusal.
        request->setTag(0);
        ExecModal(*request);
        if (request->Tag() == 2)
            DokumenApproved = true;
        // Tests the kept flag and not the Tag, so an approval already given is still valid when
        // this point is reached again. done() takes it back once the dialog closes.
        if (!DokumenApproved)
            return;
    }
    // Must come before accept(): that leads to done(), which calls ConfirmDiscardChanges(), and by
    // then the changed flag 1 has to be replaced by 2 for "saved".
    setTag(2);
    accept();
}

// Accepting, cancelling and closing the window all pass through here. If the user decides to stay,
// it returns before anything is reset, so the approval state survives. Otherwise that state is
// cleared for the next dialog, which means code running after the close can no longer read it.
void Tfr_EntryAssetDokumen2::done(int result)
{
    if (!ConfirmDiscardChanges())
        return;
    DokumenApproved = false;
    DokumenNeedsApproval = 0;
    DokumenVerifyMode = 0;
    Tfr_template::done(result);
}

void Tfr_EntryAssetDokumen2::chk_take_overClick()
{
    // Unticking sets MASUK and does not bring back an earlier status. The slot hangs on clicked,
    // so ticking the box from code leaves the status alone.
    status->setCurrentText(chk_take_over->isChecked() ? QStringLiteral("WAITING") : QStringLiteral("MASUK"));
}

// Looks up the name of the typed office. An empty code is accepted without a message, so the user
// can pass through the input.
void Tfr_EntryAssetDokumen2::kode_kantorExit()
{
    const QString office = kode_kantor->text().trimmed();
    if (office.isEmpty())
        return;
    try {
        // The database name has to be part of the text, while the typed code is bound as a
        // parameter and so needs no quoting.
        zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT nama_kantor FROM %1.app_kode_kantor WHERE kode_kantor=:k").arg(DbName));
        q.bindValue(QStringLiteral("k"), office);
        q.openOrThrow();
        if (q.isEmpty()) {
            ShowMsg(2, FieldCaption(kode_kantor) + QStringLiteral(" tersebut tidak ada"));
            // setFocus() makes sense only on a visible and enabled input; in modes where the
            // office is locked, the message alone has to do.
            if (isVisible() && kode_kantor->isEnabled())
                kode_kantor->setFocus();
            return;
        }
        deskripsi->setText(q.text(QStringLiteral("nama_kantor")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Finds the customer's name for the typed account. An empty account clears the name, so no name
// stays behind without its account. The realisation date is not looked up here; the loan picker
// fills that.
void Tfr_EntryAssetDokumen2::no_rekeningExit()
{
    const QString account = no_rekening->text().trimmed();
    if (account.isEmpty()) {
        nm_nasabah->clear();
        return;
    }
    try {
        // The LEFT JOIN keeps a loan whose customer row is absent, so "not found" really means
        // that the loan does not exist. The one arg() call replaces both places of %1.
        zdb::SqlQuery q(MainConnection(), QStringLiteral("SELECT k.verifikasi, n.nama_nasabah FROM %1.kredit k LEFT JOIN %1.nasabah n "
                                                         "ON n.nasabah_id=k.nasabah_id WHERE k.no_rekening=:r")
                                              .arg(DbName));
        q.bindValue(QStringLiteral("r"), account);
        q.openOrThrow();
        if (q.isEmpty()) {
            ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada"));
            if (isVisible())
                no_rekening->setFocus();
            return;
        }
        // Only a loan with verifikasi 0 may be linked; any other value, a blank one included, is
        // refused and the name is not taken over.
        if (q.text(QStringLiteral("verifikasi")).trimmed() != u"0") {
            ShowMsg(2, QStringLiteral("No Rekening tersebut sudah diverifikasi...tidak boleh dirubah..."));
            return;
        }
        nm_nasabah->setText(q.text(QStringLiteral("nama_nasabah")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_EntryAssetDokumen2::bt_search_rek_kreditClick()
{
    auto picker = std::make_unique<Tfr_DaftarKredit>(this);
    picker->chk_filter->hide();
    // The same rule as in no_rekeningExit(): the list offers loans with verifikasi 0. The text
    // starts with AND because it is added to conditions that the picker's query already has.
    DaftarKreditFilter = QStringLiteral(" AND verifikasi=\"0\"");
    picker->MyQKredit.setMacro(QStringLiteral("WHERE2"), DaftarKreditFilter);
    if (!picker->MyQKredit.open()) {
        ShowMsg(2, picker->MyQKredit.errorText());
        return;
    }
    picker->setTag(0);
    ExecModal(*picker);
    // Tag 2 means a row was chosen. The row is read from the picker's own query, so this has to
    // happen before the picker goes out of scope.
    if (picker->Tag() != 2)
        return;
    no_rekening->setText(picker->MyQKredit.text(QStringLiteral("no_rekening")).trimmed());
    nm_nasabah->setText(picker->MyQKredit.text(QStringLiteral("nama_nasabah")));
    const QDate realisasi = picker->MyQKredit.date(QStringLiteral("tgl_realisasi"));
    // A loan without a realisation date leaves the date box as it was.
    if (realisasi.isValid())
        tgl_realisasi->setDate(realisasi);
    // setText() does not fire textEdited, so the changed flag must be raised by hand after a pick.
    setTag(1);
}

void Tfr_EntryAssetDokumen2::btn_kode_kantorClick()
{
    const auto office = PickCode(this,
                                 {QStringLiteral("app_kode_kantor"), QStringLiteral("kode_kantor"), QStringLiteral("nama_kantor"),
                                  QStringLiteral("flg_eom"), QStringLiteral("Nama Kantor")},
                                 QString(), QStringLiteral("Data Master Entry Asset Dokumen"));
    if (!office)
        return;
    // The pick brings code and name together. Setting the code from here does not run
    // kode_kantorExit(), so the name is set directly, without a second lookup.
    deskripsi->setText(office->second);
    kode_kantor->setText(office->first);
}

// Fills the party from the list of notaries. Its caption is a parameter, with "Notaris / Biro
// Jasa" as the default. The list returns just code and name, so address and city need a query of
// their own.
void Tfr_EntryAssetDokumen2::bt_cariClick()
{
    const QString label = GetParam(QStringLiteral("NAMA_KRE_KODE_NOTARIS"), QStringLiteral("Notaris / Biro Jasa"));
    const auto notary = PickCode(this,
                                 {QStringLiteral("kre_kode_notaris"), QStringLiteral("kode_notaris"), QStringLiteral("nama_notaris"),
                                  QString(), QStringLiteral("Nama ") + label},
                                 QStringLiteral("kode_notaris DESC"), QStringLiteral("Data Master ") + label);
    if (!notary)
        return;
    const QString code = notary->first;
    nama->setText(notary->second);
    try {
        zdb::SqlQuery q(MainConnection(),
                        QStringLiteral("SELECT alamat_notaris, kota_notaris FROM %1.kre_kode_notaris WHERE kode_notaris=:k").arg(DbName));
        q.bindValue(QStringLiteral("k"), code);
        q.openOrThrow();
        // The address passes through the memo's clean-up like typed text, so it ends up in upper
        // case and without line breaks.
        alamat->setPlainText(q.text(QStringLiteral("alamat_notaris")));
        kota->setText(q.text(QStringLiteral("kota_notaris")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Reached also when the address lookup failed: the name has been changed by then, so the
    // dialog counts as changed.
    setTag(1);
}

void Tfr_EntryAssetDokumen2::bt_jenis_pengurusanClick()
{
    auto picker = std::make_unique<Tfr_templateList>(this);
    PrepareHandlingKindList(*picker, true);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    jenis_pengurusan->setText(picker->MyQMasterData.text(QStringLiteral("nama")));
    // The planned return is worked out from SystemDate and the chosen row's keterangan, so a new
    // pick overwrites the former date. The box is set even while it is hidden or disabled, and
    // header() passes the date on.
    tgl_rencana_kembali->setDate(rules::PlannedReturn(SystemDate, picker->MyQMasterData.text(QStringLiteral("keterangan"))));
    setTag(1);
}
