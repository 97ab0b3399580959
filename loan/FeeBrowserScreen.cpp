/*
 * Runs one browser dialog in two modes fixed at construction: a fee ledger when ledger_ holds a
 * value, the provision payments when it is empty. Each reload goes through bt_refreshClick, which
 * builds the WHERE text from the office, date and filter boxes, puts it into MyQBrowse and, for a
 * ledger, sums the same rows. Deleting, cancelling and reposting take one path: finish pending
 * work, check the selection, ask with the count, get an approval, run one script per row through
 * rows_, then reload. The SQL itself comes from the store functions in namespace loan.
 */
#include "loan/FeeBrowserScreen.h"

#include "core/DateUtils.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/PreviewJurnalUmum.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/FeeBrowserStore.h"
#include "loan/RowSaves.h"
#include "loan/TransactionList.h"
#include "platform/grid/GridSql.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using loan::rules::FeeLedger;

namespace {

const QString kNoRows = QStringLiteral("Maaf, Tidak ada data !");
const QString kFilterHint = QStringLiteral("<No Rekening> atau <Nama>");

}  // namespace

// ledger_ is set in the initialiser list because the SQL, the columns, the totals and the button
// captions below all depend on it.
FeeBrowserScreen::FeeBrowserScreen(std::optional<FeeLedger> ledger, const char* formName, const QString& caption, QWidget* parent)
    : Tfr_template(parent), MyQBrowse(MainConnection()), ledger_(ledger), rows_(QString::fromLatin1(formName))
{
    setObjectName(QString::fromLatin1(formName));
    setWindowTitle(caption);
    setSizeGripEnabled(true);
    // The text still holds the &WHERE and &ORDER macros; bt_refreshClick fills them before it
    // opens the query.
    MyQBrowse.setSql(ledger_ ? loan::FeeLedgerListSql(*ledger_) : loan::ProvisionListSql());
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQBrowse);
    DBGrid1->setColumns(ledger_ ? loan::FeeLedgerColumns(*ledger_) : loan::ProvisionColumns());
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
    // As the dialog's default button it also answers Enter pressed in a field that does not use
    // the key itself.
    bt_refresh->setDefault(true);
    // One box per amount column, in the order of the ledger table's amounts. FeeLedgerTotals
    // returns its sums in that same order and bt_refreshClick pairs the two by index, so the order
    // must not be changed on one side only. The last caption serves every column not named before
    // it, so a new amount column needs its own case. In provision mode the list stays empty.
    if (ledger_)
        for (const QString& amount : loan::rules::FeeLedgerTableOf(*ledger_).amounts)
            totals.push_back(loan::KreTotalBox(this, qPrintable(QStringLiteral("jml_") + amount),
                                               amount == u"pokok" ? QStringLiteral("Jumlah Pokok")
                                               : amount == u"fee" ? QStringLiteral("Jumlah Fee")
                                               : amount == u"komisi" ? QStringLiteral("Jumlah Komisi")
                                                                     : QStringLiteral("Jumlah Fee Polis")));
    bt_cell = ScreenButton(this, "bt_cell", QStringLiteral("Cell Mode"));
    bt_posting_jurnal = ScreenButton(this, "bt_posting_jurnal", QStringLiteral("Posting Jurnal"));
    // Only the fee ledgers can be posted again; the slot tests ledger_ too.
    bt_posting_jurnal->setVisible(ledger_.has_value());
    bt_preview_jurnal = ScreenButton(this, "bt_preview_jurnal", QStringLiteral("Preview Jurnal"));
    bt_delete = ScreenButton(this, "bt_delete", ledger_ ? QStringLiteral("Pembatalan Transaksi") : QStringLiteral("Hapus Transaksi"));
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
    auto* sums = new QHBoxLayout;
    for (AmountInput* box : totals) {
        sums->addWidget(new QLabel(box->caption(), this));
        sums->addWidget(box);
    }
    sums->addStretch(1);
    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : {bt_cell, bt_posting_jurnal, bt_preview_jurnal, bt_delete})
        bottom->addWidget(b);
    bottom->addStretch(1);
    bottom->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(office);
    layout->addLayout(filter);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(sums);
    layout->addWidget(sGauge1);
    layout->addLayout(bottom);
    resize(1100, 600);

    connect(bt_refresh, &QPushButton::clicked, this, &FeeBrowserScreen::bt_refreshClick);
    connect(bt_preview_jurnal, &QPushButton::clicked, this, &FeeBrowserScreen::bt_preview_jurnalClick);
    connect(bt_delete, &QPushButton::clicked, this, &FeeBrowserScreen::bt_deleteClick);
    connect(bt_posting_jurnal, &QPushButton::clicked, this, &FeeBrowserScreen::bt_posting_jurnalClick);
    connect(bt_cell, &QPushButton::clicked, this, &FeeBrowserScreen::bt_cellClick);
    connect(sBitBtn1, &QToolButton::clicked, this, &FeeBrowserScreen::sBitBtn1Click);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    // Failures of queries the grid runs itself arrive by this signal; those of bt_refreshClick are
    // shown there.
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    // Must come last, since FormCreate fills the controls and loads the list. Called from a
    // constructor, it resolves to this class's version, so an override in a derived screen would
    // not run here.
    FormCreate();
}

FeeBrowserScreen::~FeeBrowserScreen() = default;

void FeeBrowserScreen::FormCreate()
{
    Tfr_template::FormCreate();
    if (!tgl1)
        return;  // the base constructor's call, before the controls exist
    // Both ends get the same day, so the first list covers the system date alone. They are set
    // before the connection test and hold a date even when that test ends the method.
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    // The order and the office have to be set before the refresh below, which reads orderText()
    // and kode.
    DBGrid1->setOrderText(ledger_ ? QString::fromLatin1(loan::rules::FeeLedgerTableOf(*ledger_).idColumn) : QStringLiteral("trans_id"));
    DBGrid1->setSortColumn(0);
    kode->setText(LoginKodeKantor);
    deskripsi->setText(LookupText(DbName + QStringLiteral(".app_kode_kantor"), QStringLiteral("kode_kantor"), LoginKodeKantor,
                                  QStringLiteral("nama_kantor")));
    bt_refreshClick();
}

// Rebuilds the list and the totals from the boxes as they stand now. The office picker and the row
// operations call it too, so whatever changes the data or the filter ends here.
void FeeBrowserScreen::bt_refreshClick()
{
    const QString where = ledger_ ? loan::FeeLedgerWhere(*ledger_, kode->text(), tgl1->date(), tgl2->date(), nm_filter->text())
                                  : loan::ProvisionWhere(kode->text(), tgl1->date(), tgl2->date(), nm_filter->text());
    MyQBrowse.setMacro(QStringLiteral("WHERE"), where);
    MyQBrowse.setMacro(QStringLiteral("ORDER"), zgrid::orderByClause(DBGrid1->orderText()));
    // When the list cannot be opened the method stops and the total boxes keep their earlier
    // amounts.
    if (!MyQBrowse.open()) {
        ShowMsg(2, MyQBrowse.errorText());
        return;
    }
    if (!ledger_)
        return;
    try {
        // The sums use the same WHERE text as the list but no row limit, so they cover every
        // matching row and not just those the grid has fetched. A failure here leaves the list
        // open and shows the message.
        const std::vector<Amount> sums = loan::FeeLedgerTotals(*ledger_, where);
        // Stops at the shorter of the two lists, so a box without a sum keeps its value.
        for (size_t i = 0; i < totals.size() && i < sums.size(); ++i)
            totals[i]->setAmount(sums[i]);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// The key column differs by mode: the ledger's own id column, or trans_id for provision payments.
// The checks and the scripts all get their ids from here.
qint64 FeeBrowserScreen::idAt(int row) const
{
    const QString column = ledger_ ? QString::fromLatin1(loan::rules::FeeLedgerTableOf(*ledger_).idColumn) : QStringLiteral("trans_id");
    return MyQBrowse.value(row, MyQBrowse.fieldIndex(column)).toLongLong();
}

QString FeeBrowserScreen::textAt(int row, const char* field) const
{
    return MyQBrowse.value(row, MyQBrowse.fieldIndex(QString::fromLatin1(field))).toString();
}

// The three tests cover a query that is not open, an open one without rows, and rows with none of
// them current.
bool FeeBrowserScreen::noRows() const
{
    return !MyQBrowse.isActive() || MyQBrowse.isEmpty() || DBGrid1->currentRow() < 0;
}

void FeeBrowserScreen::sBitBtn1Click()
{
    // The picker is given kode and deskripsi, and refresh reads kode, so an accepted choice
    // reloads the list for the office now shown.
    if (loan::PickListOffice(this, ledger_ ? QStringLiteral("Browse Transaksi Kredit") : QStringLiteral("Browse Transaksi Pembayaran Provisi"),
                             QStringLiteral("IT;ACCOUNTING;PUSAT"), kode, deskripsi))
        bt_refreshClick();
}

void FeeBrowserScreen::bt_cellClick() { loan::ToggleCellMode(DBGrid1); }

// Shows the journal of the current row only, whatever else is selected.
void FeeBrowserScreen::bt_preview_jurnalClick()
{
    if (noRows()) {
        ShowMsg(2, kNoRows);
        return;
    }
    const int row = DBGrid1->currentRow();
    QString where;
    try {
        // The two modes find the journal from opposite ends. A ledger row is named by the journal
        // as its source: ledger row 812 is looked up as trans_id_source '812' under the ledger's
        // module. A provision row itself names its journal header in master_id, which is matched
        // against trans_id.
        if (ledger_) {
            // The facts are read anew from the database, as the row may have changed since the
            // list was loaded.
            if (const auto refusal = loan::rules::FeePreviewRefusal(*ledger_, loan::ReadFeeRowFacts(*ledger_, idAt(row)))) {
                ShowMsg(2, *refusal);
                return;
            }
            where = QStringLiteral("WHERE  modul_id_source=%1  and trans_id_source=%2")
                        .arg(QuotedStr(loan::rules::FeeLedgerModule(*ledger_)), QuotedStr(QString::number(idAt(row))));
        } else {
            where = QStringLiteral("WHERE  modul_id_source=%1  and trans_id=%2")
                        .arg(QuotedStr(QStringLiteral("KRE")), QString::number(textAt(row, "master_id").toLongLong()));
        }
        Tfr_PreviewJurnalUmum preview(this);
        // The macro must be set and the query opened before the dialog is shown; openOrThrow sends
        // a failure to the catch below, so no preview opens without its data.
        preview.MyQDataMaster.setMacro(QStringLiteral("WHERE"), where);
        preview.MyQDataMaster.openOrThrow();
        ExecModal(preview);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

// Asks for one approval and reports whether it was given. The request travels to the dialog in the
// Batal globals and the answer comes back in its tag. approver_ and reason_ change only on
// approval, so callers must stop on false and not use them, or they would read those of an earlier
// request.
bool FeeBrowserScreen::approved(const QString& key, const QString& reasonLabel, const QString& caption, const QString& subject,
                                const QStringList& lines)
{
    auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(this);
    request->setWindowTitle(caption);
    request->Label2->setText(reasonLabel);
    // All the Batal values have to be in place before ExecModal, and each is set on every call so
    // that nothing remains from the previous request.
    BatalNominal = Amount();
    BatalTob = QStringLiteral("O");
    BatalModul = key;
    BatalSubject = subject;
    BatalPesan = lines.join(QStringLiteral("\r\n"));
    // The tag starts at 0 and only 2 counts as approval, so closing the dialog in any other way
    // refuses.
    request->setTag(0);
    ExecModal(*request);
    if (request->Tag() != 2)
        return false;
    // Copied out while the dialog still exists; it is destroyed when this method returns.
    approver_ = request->MyQDaftarOtorisasi.text(QStringLiteral("user_id"));
    reason_ = request->alasan->toPlainText();
    return true;
}

// Builds the request text for one ledger row as label=value lines, which approved joins with line
// breaks. It dereferences ledger_, so it may be called in ledger mode only. The values come from
// the loaded list, except for the address.
QStringList FeeBrowserScreen::ledgerRequest(int row, const QString& operation) const
{
    const auto money = [&](const char* field) { return Amount::fromText(textAt(row, field)).toDisplay(2); };
    const FeeLedger ledger = *ledger_;
    // The operation word doubles as a switch, so callers must pass "Reposting" exactly to get the
    // repost labels; bt_deleteClick passes "Pembatalan".
    const bool repost = operation == u"Reposting";
    QStringList lines{QStringLiteral("Transaksi=%1 Transaksi %2").arg(operation, QString::fromLatin1(loan::rules::FeeLedgerTableOf(ledger).noun)),
                      QStringLiteral("Tanggal Transaksi=")
                          + LongDateId(MyQBrowse.value(row, MyQBrowse.fieldIndex(QStringLiteral("tgl_trans"))).toDate()),
                      QStringLiteral("No. Rekening=") + textAt(row, "no_rekening"),
                      QStringLiteral("Nama Nasabah=") + textAt(row, "nama_nasabah"),
                      QStringLiteral("Alamat=") + LookupText(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"),
                                                             textAt(row, "nasabah_id"), QStringLiteral("alamat")),
                      QStringLiteral("Jumlah Pokok=") + money("pokok")};
    // The amount lines differ by ledger. For the notary ledger the labels also depend on the
    // operation: a repost says "Jumlah Total Angsuran=" where a cancellation says "Jumlah Total=".
    switch (ledger) {
    case FeeLedger::Notary:
        lines << (repost ? QStringLiteral("Jumlah Fee=") : QStringLiteral("Jumlah Fee =")) + money("fee")
              << (repost ? QStringLiteral("Jumlah Total Angsuran=") : QStringLiteral("Jumlah Total=")) + money("pokok");
        break;
    case FeeLedger::Insurance:
        lines << QStringLiteral("Jumlah Komisi=") + money("komisi") << QStringLiteral("Jumlah Fee Polis=") + money("fee_polis")
              << QStringLiteral("Jumlah Total Angsuran=") + money("pokok");
        break;
    case FeeLedger::HandlingCost: lines << QStringLiteral("Jumlah Total Angsuran=") + money("pokok"); break;
    }
    lines << QStringLiteral("Keterangan=") + textAt(row, "keterangan") << QStringLiteral("Nama User=") + LoginUser.toUpper();
    return lines;
}

// True means the click went into resuming earlier row work, and the list has been reloaded; the
// caller must then return without starting on a new selection.
bool FeeBrowserScreen::resumePending()
{
    if (!rows_.resume())
        return false;
    bt_refreshClick();
    return true;
}

// Handles two different operations behind one button. Provision payments are removed by
// ProvisionDeletionScript, while a ledger row stays and gets a counter row from
// FeeCancellationScript. In both, nothing is written before the checks, the question and the
// approval have all passed.
void FeeBrowserScreen::bt_deleteClick()
{
    if (resumePending())
        return;
    if (!ledger_) {
        // Provision payments: deleted whole, each in its own transaction.
        std::vector<loan::ProvisionPayment> payments;
        // The check also collects: each payment that passes is kept in payments, in the order
        // checked, so that the script can later be built from what was read here. A refused
        // payment is not added.
        const auto chosen = loan::RowSaves::CheckedSelection(DBGrid1, MyQBrowse, [this](int r) { return idAt(r); },
                                                             [&payments](qint64 id) -> std::optional<QString> {
            loan::ProvisionPayment p = loan::ReadProvisionPayment(id);
            if (const auto refusal = loan::rules::ProvisionDeleteRefusal(p.found, p.deferred, p.releasesSince))
                return refusal;
            payments.push_back(p);
            return std::nullopt;
        });
        // An empty result means there is no checked selection to work on, and the operation ends
        // without a question.
        if (!chosen)
            return;
        if (!ShowMsg(3, QStringLiteral("Hapus Transaksi yang dipilih (%1 record) ?").arg(chosen->size())))
            return;
        // One approval covers the whole selection, and its text describes the current row.
        const int row = DBGrid1->currentRow();
        // The total in the request is the sum of the three parts: 100.00 provision, 25.00
        // administration and 5.00 cost show as 130.00.
        const Amount provisi = Amount::fromText(textAt(row, "provisi"));
        const Amount adm = Amount::fromText(textAt(row, "adm_lainnya"));
        const Amount biaya = Amount::fromText(textAt(row, "biaya_transaksi"));
        const QString name = textAt(row, "nama_nasabah");
        const QStringList lines{
            QStringLiteral("Transaksi=Pembayaran Provisi, Adm dan Biaya Transaksi"),
            QStringLiteral("Tanggal Transaksi=") + LongDateId(MyQBrowse.value(row, MyQBrowse.fieldIndex(QStringLiteral("tgl_trans"))).toDate()),
            QStringLiteral("No. Rekening=") + textAt(row, "no_rekening"),
            QStringLiteral("Nama Nasabah=") + name,
            QStringLiteral("Alamat=") + textAt(row, "alamat"),
            QStringLiteral("Jumlah Pembayaran Provisi=") + provisi.toDisplay(2),
            QStringLiteral("Jumlah Pembayaran Adm=") + adm.toDisplay(2),
            QStringLiteral("Jumlah Pembayaran Biaya Transaksi=") + biaya.toDisplay(2),
            QStringLiteral("Jumlah Total Pembayaran=") + (provisi + adm + biaya).toDisplay(2),
            QStringLiteral("Keterangan=") + LookupText(DbName + QStringLiteral(".transaksi_master"), QStringLiteral("trans_id"),
                                                       QString::number(textAt(row, "master_id").toLongLong()), QStringLiteral("uraian")),
            QStringLiteral("Nama User=") + LoginUser.toUpper()};
        if (!approved(QStringLiteral("HAPUS_TRANSAKSI_PROVISI"), QStringLiteral("Alasan Penghapusan"),
                      QStringLiteral("Permintaan Otorisasi Penghapusan Transaksi Pembayaran Provisi, Adm dan Biaya Transaksi"),
                      QStringLiteral("Penghapusan Transaksi Pembayaran Provisi, Adm dan Biaya Transaksi a/n:") + name, lines))
            return;
        // Pairs scripts with payments by position and not by id. For chosen ids 41, 57 and 60 the
        // second call takes payments[1], the one read for 57. This holds as long as the callback
        // runs once per chosen id and in that order.
        size_t next = 0;
        const int deleted = rows_.run(
            DBGrid1, sGauge1, *chosen, [&](qint64) { return std::make_pair(loan::ProvisionDeletionScript(payments[next++]), false); },
            SaveQuestion::Hapus,
            QStringLiteral("Proses berhasil menghapus (1 record) ?"));
        // Shows the number that run returned, which can be smaller than the number selected when
        // rows fail.
        ShowMsg(1, QStringLiteral("Proses berhasil menghapus (%1 record) ?").arg(deleted));
        // The selection refers to rows that may now be gone, so it is dropped before the reload.
        DBGrid1->clearSelection();
        bt_refreshClick();
        return;
    }

    const FeeLedger ledger = *ledger_;
    // Every selected row passes the checks, not the current one only.
    const auto chosen = loan::RowSaves::CheckedSelection(DBGrid1, MyQBrowse, [this](int r) { return idAt(r); }, [ledger](qint64 id) {
        // Cancelling also depends on the system date and BackDateMode; the repost check takes the
        // date but no such mode.
        return loan::rules::FeeCancelRefusal(ledger, loan::ReadFeeRowFacts(ledger, id), SystemDate, BackDateMode);
    });
    if (!chosen)
        return;
    if (!ShowMsg(3, QStringLiteral("Koreksi Transaksi yang dipilih (%1 record) ?").arg(chosen->size())))
        return;
    const int row = DBGrid1->currentRow();
    const QString noun = QString::fromLatin1(loan::rules::FeeLedgerTableOf(ledger).noun);
    if (!approved(QStringLiteral("HAPUS_TRANSAKSI_KRE"), QStringLiteral("Alasan Pembatalan"),
                  QStringLiteral("Permintaan Otorisasi Pembatalan Transaksi ") + noun,
                  QStringLiteral("Pembatalan Transaksi %1 a/n:").arg(noun) + textAt(row, "nama_nasabah"), ledgerRequest(row, QStringLiteral("Pembatalan"))))
        return;
    // Shared by all rows of the run: the date, user, reason, approver, address and time are filled
    // once, and just the two ids change for each row.
    loan::FeeCancellation c;
    c.businessDate = SystemDate;
    c.userid = LoginUserId;
    c.alasan = reason_;
    c.otorisasi = approver_;
    c.ip_add = GetLocalIP();
    try {
        // The time is taken from the server once, so every audit row of this run carries the same
        // time. If it cannot be read, the operation stops before any row is touched.
        c.jam = ServerTimeOfDay();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    const int cancelled = rows_.run(
        DBGrid1, sGauge1, *chosen,
        [&](qint64 id) {
            c.id = id;
            // Each counter row needs an id known beforehand, because the script uses it twice: as
            // the key of the inserted row and as the argument of the queued journal call.
            c.mirrorId = GetSQLValue(QStringLiteral("select %1.get_next_id() as hasil").arg(DbName)).toLongLong();
            return std::make_pair(loan::FeeCancellationScript(ledger, c), false);
        },
        SaveQuestion::Hapus, QStringLiteral("Proses berhasil mengkoreksi (1 record) ?"));
    ShowMsg(1, QStringLiteral("Proses berhasil mengkoreksi (%1 record) ?").arg(cancelled));
    DBGrid1->clearSelection();
    bt_refreshClick();
}

void FeeBrowserScreen::bt_posting_jurnalClick()
{
    // ledger_ is tested first, since the code below dereferences it; in provision mode the slot
    // does nothing.
    if (!ledger_ || resumePending())
        return;
    const FeeLedger ledger = *ledger_;
    // Each selected row is read again and judged by the repost rule, which is separate from the
    // one for cancelling.
    const auto chosen = loan::RowSaves::CheckedSelection(
        DBGrid1, MyQBrowse, [this](int r) { return idAt(r); }, [ledger](qint64 id) { return loan::rules::FeeRepostRefusal(ledger, loan::ReadFeeRowFacts(ledger, id), SystemDate); });
    if (!chosen)
        return;
    if (!ShowMsg(3, QStringLiteral("Posting Transaksi yang dipilih (%1 record) ?").arg(chosen->size())))
        return;
    const int row = DBGrid1->currentRow();
    const QString noun = QString::fromLatin1(loan::rules::FeeLedgerTableOf(ledger).noun);
    if (!approved(QStringLiteral("REPOSTING_JURNAL_KRE"), QStringLiteral("Alasan Reposting"),
                  QStringLiteral("Permintaan Otorisasi Reposting Transaksi Kredit"),
                  QStringLiteral("Reposting Transaksi %1 a/n:").arg(noun) + textAt(row, "nama_nasabah"), ledgerRequest(row, QStringLiteral("Reposting"))))
        return;
    // Read (and stored when missing) as every fee screen reads them; the
    // repost itself books by the rows' own accounts.
    for (const char* key : {"KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI", "KRE_BATAS_ADM_MASUK_PENDAPATAN_BI", "KRE_BATAS_BIAYA_MASUK_PENDAPATAN_BI"})
        GetSetting(QStringLiteral("KRE"), QString::fromLatin1(key), QStringLiteral("5000000"));
    // The script needs no more than the ledger and the row id, so unlike the cancellation nothing
    // is prepared per row.
    const int posted = rows_.run(
        DBGrid1, sGauge1, *chosen, [ledger](qint64 id) { return std::make_pair(loan::FeeRepostScript(ledger, id), false); },
        SaveQuestion::Simpan,
        QStringLiteral("Proses berhasil memposting (1 record) ?"));
    ShowMsg(1, QStringLiteral("Proses berhasil memposting (%1 record) ?").arg(posted));
    DBGrid1->clearSelection();
    bt_refreshClick();
}
