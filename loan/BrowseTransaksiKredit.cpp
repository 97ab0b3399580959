#include "loan/BrowseTransaksiKredit.h"

#include "core/DateUtils.h"
#include "core/LoanHistoryLink.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "core/pickers/TemplateMasterData.h"
#include "loan/TransactionBrowserStore.h"
#include "loan/TransactionList.h"
#include "platform/grid/GridSql.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>


namespace {

const QString kForm = QStringLiteral("fr_BrowseTransaksiKredit");
const QString kNoRows = QStringLiteral("Maaf, Tidak ada data !");
const QString kFilterHint = QStringLiteral("<No Rekening> atau <Nama>");
}  // namespace

Tfr_BrowseTransaksiKredit::Tfr_BrowseTransaksiKredit(QWidget* parent)
    : Tfr_template(parent), MyQBrowseKredit(MainConnection()), MyQLapKodeKantor(MainConnection())
{
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Browse Transaksi Kredit"));
    setSizeGripEnabled(true);
    MyQBrowseKredit.setSql(loan::KreListSql());
    MyQLapKodeKantor.setSql(QStringLiteral("SELECT kode_kantor, nama_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS nama_kantor1, "
                                           "nama_database FROM %1.app_kode_kantor &WHERE ORDER BY kode_kantor")
                                .arg(DbName));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQBrowseKredit);
    DBGrid1->setColumns(loan::KreListColumns());
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);

    kode = new QLineEdit(this);
    kode->setObjectName(QStringLiteral("kode"));
    kode->setReadOnly(true);
    kode->setMaximumWidth(60);
    deskripsi = new QLineEdit(this);
    deskripsi->setObjectName(QStringLiteral("deskripsi"));
    deskripsi->setReadOnly(true);
    sBitBtn1 = new QToolButton(this);
    sBitBtn1->setObjectName(QStringLiteral("sBitBtn1"));
    sBitBtn1->setText(QStringLiteral("..."));
    nm_filter = new QLineEdit(this);
    nm_filter->setObjectName(QStringLiteral("nm_filter"));
    nm_filter->setPlaceholderText(kFilterHint);
    DBGrid1->setSearchBox(nm_filter, zgrid::DataGrid::Typing::Append, QStringLiteral("-."));
    tgl1 = loan::KreDateBox(this, "tgl1");
    tgl2 = loan::KreDateBox(this, "tgl2");
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_refresh->setDefault(true);
    jml_pokok = loan::KreTotalBox(this, "jml_pokok", QStringLiteral("Jumlah Pokok"));
    jml_bunga = loan::KreTotalBox(this, "jml_bunga", QStringLiteral("Jumlah Bunga"));
    jml_denda = loan::KreTotalBox(this, "jml_denda", QStringLiteral("Jumlah Denda"));
    bt_cell = ScreenButton(this, "bt_cell", QStringLiteral("Cell Mode"));
    bt_preview_jurnal = ScreenButton(this, "bt_preview_jurnal", QStringLiteral("Preview Jurnal"));
    bt_delete = ScreenButton(this, "bt_delete", QStringLiteral("Hapus Transaksi"));
    bt_riwayatkredit = ScreenButton(this, "bt_riwayatkredit", QStringLiteral("Riwayat Kredit"));
    bt_riwayatkredit->setToolTip(QStringLiteral("Riwayat Kredit"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();

    auto* office = new QHBoxLayout;
    office->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    office->addWidget(kode);
    office->addWidget(deskripsi, 1);
    office->addWidget(sBitBtn1);
    auto* filter = new QHBoxLayout;
    filter->addWidget(nm_filter, 1);
    filter->addWidget(new QLabel(QStringLiteral("Dari Tanggal"), this));
    filter->addWidget(tgl1);
    filter->addWidget(new QLabel(QStringLiteral("s/d"), this));
    filter->addWidget(tgl2);
    filter->addWidget(bt_refresh);
    auto* totals = new QHBoxLayout;
    for (AmountInput* box : {jml_pokok, jml_bunga, jml_denda}) {
        totals->addWidget(new QLabel(box->caption(), this));
        totals->addWidget(box);
    }
    totals->addStretch(1);
    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : {bt_cell, bt_preview_jurnal, bt_delete})
        bottom->addWidget(b);
    bottom->addWidget(bt_riwayatkredit);
    bottom->addStretch(1);
    bottom->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(office);
    layout->addLayout(filter);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(totals);
    layout->addWidget(sGauge1);
    layout->addLayout(bottom);
    resize(1100, 600);

    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_BrowseTransaksiKredit::bt_refreshClick);
    connect(bt_preview_jurnal, &QPushButton::clicked, this, &Tfr_BrowseTransaksiKredit::bt_preview_jurnalClick);
    connect(bt_delete, &QPushButton::clicked, this, &Tfr_BrowseTransaksiKredit::bt_deleteClick);
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_BrowseTransaksiKredit::bt_cellClick);
    connect(bt_riwayatkredit, &QPushButton::clicked, this, &Tfr_BrowseTransaksiKredit::bt_riwayatkreditClick);
    connect(sBitBtn1, &QToolButton::clicked, this, &Tfr_BrowseTransaksiKredit::sBitBtn1Click);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    FormCreate();
    fr_BrowseTransaksiKredit = this;
}

Tfr_BrowseTransaksiKredit::~Tfr_BrowseTransaksiKredit()
{
    if (fr_BrowseTransaksiKredit == this)
        fr_BrowseTransaksiKredit = nullptr;
}

void Tfr_BrowseTransaksiKredit::FormCreate()
{
    Tfr_template::FormCreate();
    if (!tgl1)
        return;  // the base constructor's call, before the controls exist
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    const bool everyOffice = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;PUSAT"));
    MyQLapKodeKantor.setMacro(QStringLiteral("WHERE"),
                              everyOffice ? QString() : QStringLiteral("WHERE kode_cabang=") + QuotedStr(LoginKodeCabang));
    if (!MyQLapKodeKantor.open())
        ShowMsg(2, MyQLapKodeKantor.errorText());
    DBGrid1->setOrderText(QStringLiteral("KRETRANS_ID"));
    DBGrid1->setSortColumn(0);
    kode->setText(LoginKodeKantor);
    deskripsi->setText(LookupText(DbName + QStringLiteral(".app_kode_kantor"), QStringLiteral("kode_kantor"), LoginKodeKantor,
                                  QStringLiteral("nama_kantor")));
    bt_refreshClick();
}

QString Tfr_BrowseTransaksiKredit::listCondition() const
{
    return QStringLiteral("WHERE kredit.kode_kantor=%1 AND (kretrans.tgl_trans>=%2 AND kretrans.tgl_trans<=%3) "
                          "AND kretrans.my_kode_trans IN ('100','300','400','500','900','910','920','700') "
                          "AND kretrans.kode_trans NOT IN ('101','501','151','301','330') AND ")
               .arg(QuotedStr(kode->text()), SqlDate(tgl1->date()), SqlDate(tgl2->date()))
        + loan::KreListFilter(nm_filter->text());
}

void Tfr_BrowseTransaksiKredit::bt_refreshClick()
{
    loan::OpenKreList(MyQBrowseKredit, DBGrid1, listCondition(), jml_pokok, jml_bunga, jml_denda);
}

qint64 Tfr_BrowseTransaksiKredit::idAt(int row) const
{
    return MyQBrowseKredit.value(row, MyQBrowseKredit.fieldIndex(QStringLiteral("kretrans_id"))).toLongLong();
}

QString Tfr_BrowseTransaksiKredit::textAt(int row, const char* field) const
{
    return MyQBrowseKredit.value(row, MyQBrowseKredit.fieldIndex(QString::fromLatin1(field))).toString();
}

void Tfr_BrowseTransaksiKredit::sBitBtn1Click()
{
    Tfr_TemplateMasterData picker(this);
    picker.setWindowTitle(QStringLiteral("Data Master Browse Transaksi Kredit"));
    picker.bt_tambah->hide();
    picker.bt_edit->hide();
    picker.bt_pilih->show();
    PickTable = DbName + QStringLiteral(".app_kode_kantor");
    PickKeyField = QStringLiteral("kode_kantor");
    PickNameField = QStringLiteral("nama_kantor");
    PickActiveField = QStringLiteral("flg_eom");
    PickCaption = QStringLiteral("Nama Kantor");
    if (!IsAdminUser(LoginUser) && !IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM")))
        PickWhere = QStringLiteral(" AND kode_cabang=") + QuotedStr(LoginKodeCabang);
    picker.setTag(0);
    ExecModal(picker);
    if (picker.Tag() != 2)
        return;
    deskripsi->setText(picker.MyQMasterData.text(QStringLiteral("nama")));
    kode->setText(picker.MyQMasterData.text(QStringLiteral("kode")));
    bt_refreshClick();
}

void Tfr_BrowseTransaksiKredit::bt_cellClick()
{
    // Row mode selects whole rows, several at once; cell mode one cell.
    const bool rows = DBGrid1->selectionBehavior() == QAbstractItemView::SelectRows;
    DBGrid1->setSelectionBehavior(rows ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    DBGrid1->setMultiSelect(!rows);
}

void Tfr_BrowseTransaksiKredit::bt_preview_jurnalClick()
{
    if (!MyQBrowseKredit.isActive() || MyQBrowseKredit.isEmpty() || DBGrid1->currentRow() < 0) {
        ShowMsg(2, kNoRows);
        return;
    }
    const int row = DBGrid1->currentRow();
    loan::PreviewKreJournal(this, idAt(row), textAt(row, "my_kode_trans"), textAt(row, "trans_id_source"));
}

bool Tfr_BrowseTransaksiKredit::deleteRow(qint64 kretrans_id, bool& stop)
{
    QStringList script;
    loan::KreDeletion d;
    try {
        d = loan::ReadKreDeletion(kretrans_id);
        script = loan::KreDeletionScript(d, kForm);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    pending_ = std::make_unique<SaveAction>(kForm);
    SaveOptions options;
    options.question = SaveQuestion::Hapus;
    options.errorFirst = true;
    const SaveOutcome outcome = pending_->run(script, options);
    if (outcome == SaveOutcome::Unknown) {
        stop = true;  // the user was told; the next press asks the server again
        return false;
    }
    pending_.reset();
    if (outcome == SaveOutcome::Saved && d.keepFeeDeferral)
        ShowMsg(2, QStringLiteral("Data Amortisasi gagal dihapus karena dilakukan melalui transaksi pembayaran Provisi dan Adm...!"));
    return outcome == SaveOutcome::Saved;
}

void Tfr_BrowseTransaksiKredit::bt_deleteClick()
{
    if (pending_ && pending_->pending()) {
        const SaveOutcome outcome = pending_->resume();
        if (outcome != SaveOutcome::Unknown)
            pending_.reset();
        if (outcome == SaveOutcome::Saved)
            ShowMsg(1, QStringLiteral("Proses berhasil menghapus (1 record) ?"));
        bt_refreshClick();
        return;
    }
    if (!MyQBrowseKredit.isActive() || MyQBrowseKredit.isEmpty() || DBGrid1->currentRow() < 0) {
        ShowMsg(2, kNoRows);
        return;
    }
    const int current = DBGrid1->currentRow();
    DBGrid1->selectCurrentRowIfNone();
    const QList<int> chosen = DBGrid1->selectedRows();
    QList<qint64> ids;
    loan::rules::DeleteContext context;
    context.businessDate = SystemDate;
    context.backDate = BackDateMode;
    context.admin = IsAdminUser(LoginUser);
    context.waiveModule = GetParam(QStringLiteral("MODUL_WAIVE"), QStringLiteral("TIDAK")).trimmed().toUpper() == u"YA";
    try {
        // Every selected row passes the checks, not the current one only:
        // a second row would otherwise go without any of them.
        for (int r : chosen) {
            if (const auto refusal = loan::rules::DeleteRefusal(loan::ReadKreRowFacts(idAt(r), SystemDate, context.waiveModule),
                                                                context)) {
                ShowMsg(2, *refusal);
                return;
            }
            ids << idAt(r);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Hapus Transaksi yang dipilih (%1 record) ?").arg(ids.size())))
        return;

    auto amount = [&](const char* field) { return Amount::fromText(textAt(current, field)); };
    const Amount sum = amount("pokok") + amount("bunga") + amount("denda") + amount("adm_lainnya") + amount("tabungan")
                       + amount("adm_lainnya1") - amount("disc_denda") - amount("discount");
    auto money = [&](const char* field) { return amount(field).toDisplay(2); };
    const QString name = textAt(current, "nama_nasabah");
    auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(this);
    request->setWindowTitle(QStringLiteral("Permintaan Otorisasi Penghapusan Transaksi Kredit"));
    request->Label2->setText(QStringLiteral("Alasan Penghapusan"));
    BatalNominal = Amount();
    BatalTob = QStringLiteral("O");
    BatalModul = QStringLiteral("HAPUS_TRANSAKSI_KRE");
    BatalSubject = QStringLiteral("Penghapusan Transaksi Kredit a/n:") + name;
    BatalPesan = QStringList{QStringLiteral("Transaksi=Penghapusan Transaksi Kredit"),
                             QStringLiteral("Tanggal Transaksi=")
                                 + LongDateId(MyQBrowseKredit.value(current, MyQBrowseKredit.fieldIndex(QStringLiteral("tgl_trans"))).toDate()),
                             QStringLiteral("No. Rekening=") + textAt(current, "no_rekening"),
                             QStringLiteral("Nama Nasabah=") + name,
                             QStringLiteral("Alamat=") + LookupText(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"),
                                                                    textAt(current, "nasabah_id"), QStringLiteral("alamat")),
                             QStringLiteral("Pembayaran Angsuran Ke=") + textAt(current, "angsuran_ke"),
                             QStringLiteral("Jumlah Angsuran Pokok=") + money("pokok"),
                             QStringLiteral("Jumlah Angsuran Bunga=") + money("bunga"),
                             QStringLiteral("Jumlah Angsuran Denda=") + money("denda"),
                             QStringLiteral("Jumlah Angsuran Pinalty=") + money("adm_lainnya"),
                             QStringLiteral("Jumlah Angsuran Tabungan=") + money("tabungan"),
                             QStringLiteral("Jumlah Angsuran Biaya Tagih=") + money("adm_lainnya1"),
                             QStringLiteral("Jumlah Angsuran Disc Denda=") + money("disc_denda"),
                             QStringLiteral("Jumlah Angsuran Disc Angsuran=") + money("discount"),
                             QStringLiteral("Jumlah Total Angsuran=") + sum.toDisplay(2),
                             QStringLiteral("Keterangan=") + textAt(current, "keterangan"),
                             QStringLiteral("Nama User=") + LoginUser.toUpper()}
                     .join(QStringLiteral("\r\n"));
    request->setTag(0);
    ExecModal(*request);
    if (request->Tag() != 2)
        return;

    // One transaction per row: a row that fails is rolled back and
    // reported, and the rows before it stay deleted.
    DBGrid1->setEnabled(false);
    sGauge1->setMaximum(int(ids.size()));
    sGauge1->setValue(0);
    sGauge1->show();
    int deleted = 0;
    bool stop = false;
    for (qint64 id : ids) {
        if (deleteRow(id, stop))
            ++deleted;
        sGauge1->setValue(sGauge1->value() + 1);
        if (stop)
            break;
    }
    sGauge1->hide();
    DBGrid1->setEnabled(true);
    if (deleted > 0)
        ShowMsg(1, QStringLiteral("Proses berhasil menghapus (%1 record) ?").arg(deleted));
    DBGrid1->clearSelection();
    bt_refreshClick();
}

void Tfr_BrowseTransaksiKredit::bt_riwayatkreditClick()
{
    if (!MyQBrowseKredit.isActive() || MyQBrowseKredit.isEmpty() || DBGrid1->currentRow() < 0 || !OpenLoanHistory)
        return;
    const int row = DBGrid1->currentRow();
    LoanHistoryPreset preset;
    preset.no_rekening = textAt(row, "NO_REKENING").trimmed();
    preset.nm_nasabah = textAt(row, "nama_nasabah");
    preset.tgl1 = MyQBrowseKredit.value(row, MyQBrowseKredit.fieldIndex(QStringLiteral("TGL_TRANS"))).toDate();
    preset.tgl2 = SystemDate;
    // Without the report's own right the history can be read, not taken away.
    preset.viewOnly = !CheckMenuRight(LoginUser, QStringLiteral("fr_LapRiwayatKredit"), QStringLiteral("Laporan Riwayat Kredit"));
    OpenLoanHistory(this, preset);
}
