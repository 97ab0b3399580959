/*
 * Lists an office's loan transactions and cancels one at a time after an authoriser has agreed.
 * The filter controls feed listCondition, bt_refreshClick opens the shared query with it, and the
 * preview and the cancellation then read the query's current row. A cancellation goes through the
 * rule check, the question, the approval dialog and the save, and ends in cancelled, which reloads
 * the list. A save whose outcome is unknown stays in save_, and the next click on the cancel
 * button settles it before a new cancellation can start.
 */
#include "loan/BatalTransaksiKredit.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/CancellationStore.h"
#include "loan/TransactionList.h"
#include "platform/grid/GridSql.h"
#include "savings/SavingsCommon.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace {

const QString kCancelForm = QStringLiteral("fr_BatalTransaksiKredit");
const QString kCancelNoRows = QStringLiteral("Maaf, Tidak ada data !");

}  // namespace

Tfr_BatalTransaksiKredit::Tfr_BatalTransaksiKredit(QWidget* parent) : Tfr_template(parent), MyQBrowseKredit(MainConnection())
{
    setObjectName(kCancelForm);
    setWindowTitle(QStringLiteral("Pembatalan Transaksi Kredit"));
    setSizeGripEnabled(true);
    MyQBrowseKredit.setSql(loan::KreListSql());
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQBrowseKredit);
    DBGrid1->setColumns(loan::KreListColumns());
    DBGrid1->setMultiSelect(true);
    // The rows come in the order the server gives them; FormCreate sets the order text.
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);

    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    nm_filter = new QLineEdit(this);
    nm_filter->setObjectName(QStringLiteral("nm_filter"));
    nm_filter->setPlaceholderText(QStringLiteral("<No Rekening> atau <Nama>"));
    DBGrid1->setSearchBox(nm_filter, zgrid::DataGrid::Typing::Append, QStringLiteral("-."));
    tgl1 = loan::KreDateBox(this, "tgl1");
    tgl2 = loan::KreDateBox(this, "tgl2");
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    // As the dialog's default button it also answers Enter, so a typed filter can be applied
    // without the mouse.
    bt_refresh->setDefault(true);
    bt_preview_jurnal = ScreenButton(this, "bt_preview_jurnal", QStringLiteral("Preview Jurnal"));
    bt_batal = ScreenButton(this, "bt_batal", QStringLiteral("Batal Transaksi"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    jml_pokok = loan::KreTotalBox(this, "jml_pokok", QStringLiteral("Jumlah Pokok"));
    jml_bunga = loan::KreTotalBox(this, "jml_bunga", QStringLiteral("Jumlah Bunga"));
    jml_denda = loan::KreTotalBox(this, "jml_denda", QStringLiteral("Jumlah Denda"));
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();

    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("Kantor"), this));
    filter->addWidget(cb_kantor, 1);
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
    totals->addWidget(bt_preview_jurnal);
    totals->addWidget(bt_batal);
    totals->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(DBGrid1, 1);
    layout->addWidget(sGauge1);
    layout->addLayout(totals);
    resize(1100, 600);

    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_BatalTransaksiKredit::bt_refreshClick);
    // The activated signal comes from a user's choice only, so filling the box in FormCreate does
    // not start a query.
    connect(cb_kantor, &QComboBox::activated, this, &Tfr_BatalTransaksiKredit::bt_refreshClick);
    connect(bt_preview_jurnal, &QPushButton::clicked, this, &Tfr_BatalTransaksiKredit::bt_preview_jurnalClick);
    connect(bt_batal, &QPushButton::clicked, this, &Tfr_BatalTransaksiKredit::bt_batalClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    // Runs after the controls and the layout are built, because it sets the date boxes, fills the
    // office box and gives the grid its order.
    FormCreate();
    fr_BatalTransaksiKredit = this;
}

Tfr_BatalTransaksiKredit::~Tfr_BatalTransaksiKredit()
{
    // A window created later takes the global pointer over, so an older one must leave it alone
    // when it closes.
    if (fr_BatalTransaksiKredit == this)
        fr_BatalTransaksiKredit = nullptr;
}

void Tfr_BatalTransaksiKredit::FormCreate()
{
    Tfr_template::FormCreate();
    if (!tgl1)
        return;  // the base constructor's call, before the controls exist
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
    // The parameter is compared trimmed and without regard to case, so " ya " locks the dates too.
    // With both boxes disabled the period stays at the business date set just above.
    const bool todayOnly = GetParam(QStringLiteral("LOCK_PEMBATALAN_KRE"), QStringLiteral("YA")).trimmed().toUpper() == u"YA";
    tgl1->setEnabled(!todayOnly);
    tgl2->setEnabled(!todayOnly);
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        // Without a connection the window still opens, but with an empty office box and no order
        // set.
        return;
    }
    // An error while the offices are read is reported here and does not keep the grid from getting
    // its order below.
    try {
        savingsui::FillOfficeList(cb_kantor, QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    DBGrid1->setOrderText(QStringLiteral("KRETRANS_ID"));
    DBGrid1->setSortColumn(0);
}

// Picks by the office on the transaction row itself, whereas the browse screen picks by the loan's
// office and also lists code 700. The text ends in "AND ", so KreListFilter has to supply a
// condition even when the search box is blank. The filter is appended after arg() has run, so a
// "%1" typed by the user is not taken for a place marker.
QString Tfr_BatalTransaksiKredit::listCondition() const
{
    return QStringLiteral("WHERE kretrans.kode_kantor=%1 AND (kretrans.tgl_trans>=%2 AND kretrans.tgl_trans<=%3) "
                          "AND kretrans.my_kode_trans IN ('100','300','400','500','900','910','920') "
                          "AND kretrans.kode_trans NOT IN ('101','501','151','301','330') AND ")
               .arg(QuotedStr(savingsui::ChosenOffice(cb_kantor)), SqlDate(tgl1->date()), SqlDate(tgl2->date()))
        + loan::KreListFilter(nm_filter->text());
}

void Tfr_BatalTransaksiKredit::bt_refreshClick()
{
    loan::OpenKreList(MyQBrowseKredit, DBGrid1, listCondition(), jml_pokok, jml_bunga, jml_denda);
}

void Tfr_BatalTransaksiKredit::bt_preview_jurnalClick()
{
    // The current row is tested as well as the query, since a filled list can still have no row
    // chosen.
    if (!MyQBrowseKredit.isActive() || MyQBrowseKredit.isEmpty() || DBGrid1->currentRow() < 0) {
        ShowMsg(2, kCancelNoRows);
        return;
    }
    // The calls below name a field but no row, so they depend on the query standing on the grid's
    // current row.
    DBGrid1->selectCurrentRowIfNone();
    loan::PreviewKreJournal(this, MyQBrowseKredit.int64(QStringLiteral("kretrans_id")),
                            MyQBrowseKredit.text(QStringLiteral("my_kode_trans")),
                            MyQBrowseKredit.text(QStringLiteral("trans_id_source")));
}

// Common end of a new and of a resumed save, so it also undoes the gauge and the disabled grid of
// bt_batalClick. A saved cancellation is reported as "1/1" and one known not to be saved as "0/1";
// an unknown outcome gets no count, as neither would be true.
void Tfr_BatalTransaksiKredit::cancelled(SaveOutcome outcome)
{
    sGauge1->hide();
    DBGrid1->setEnabled(true);
    if (outcome != SaveOutcome::Unknown)
        ShowMsg(1, QStringLiteral("Proses berhasil membatalkan (%1/1 record) ?").arg(outcome == SaveOutcome::Saved ? 1 : 0));
    DBGrid1->clearSelection();
    bt_refreshClick();
}

void Tfr_BatalTransaksiKredit::bt_batalClick()
{
    // The last cancellation's outcome is not known: ask the server again
    // (and send it again only when it was not booked) before another one.
    if (save_.pending()) {
        cancelled(save_.resume());
        return;
    }
    if (!MyQBrowseKredit.isActive() || MyQBrowseKredit.isEmpty() || DBGrid1->currentRow() < 0) {
        ShowMsg(2, kCancelNoRows);
        return;
    }
    auto text = [&](const char* field) { return MyQBrowseKredit.text(QString::fromLatin1(field)); };
    try {
        loan::KreCancelRequest r;
        // The id is taken before any dialog opens, and the check, the script and the save all work
        // with this one transaction.
        r.kretrans_id = MyQBrowseKredit.int64(QStringLiteral("kretrans_id"));
        // The office of the loan, which can differ from the one chosen in the filter box.
        r.kode_kantor = text("kode_kantor_kredit");
        r.businessDate = SystemDate;
        r.userId = LoginUserId;
        r.ip_add = GetLocalIP();
        loan::rules::CancelContext context;
        context.businessDate = SystemDate;
        context.backDate = BackDateMode;
        // The facts are read by id at this moment, not taken from the list, which may be older
        // than the row. A refusal ends the click before the user is asked anything.
        if (const auto refusal = loan::rules::CancelRefusal(loan::ReadKreCancelFacts(r.kretrans_id), context)) {
            ShowMsg(2, *refusal);
            return;
        }
        // The grid allows several rows to be selected, but one is cancelled. The selection is
        // therefore cut down to the current row, which is remembered first and set again after the
        // clearing, so that the screen shows what the question means.
        const int row = DBGrid1->currentRow();
        DBGrid1->clearSelection();
        DBGrid1->setCurrentRow(row);
        DBGrid1->selectCurrentRowIfNone();
        if (!ShowMsg(3, QStringLiteral("Batalkan Transaksi yang dipilih (%1 record) ?").arg(1)))
            return;

        // This total only goes into the approval message; the cancellation script does not receive
        // it. The names run over the fixed parts and potongan1 to potongan12, and a name the query
        // has no column for is skipped.
        Amount sum;
        QStringList parts{QStringLiteral("pokok"), QStringLiteral("bunga"), QStringLiteral("denda"), QStringLiteral("provisi"),
                          QStringLiteral("materai"), QStringLiteral("premi"), QStringLiteral("notariel"),
                          QStringLiteral("adm_lainnya"), QStringLiteral("tabungan")};
        for (int i = 1; i <= 12; ++i)
            parts << QStringLiteral("potongan%1").arg(i);
        parts << QStringLiteral("diskon_trans") << QStringLiteral("disc_denda");
        for (const QString& part : parts)
            if (MyQBrowseKredit.fieldIndex(part) >= 0)
                sum = sum + MyQBrowseKredit.amount(part);
        const QString name = text("nama_nasabah");
        auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(this);
        request->setWindowTitle(QStringLiteral("Permintaan Otorisasi Pembatalan Transaksi Kredit"));
        request->Label2->setText(QStringLiteral("Alasan Pembatalan"));
        // The Batal... globals carry the request's details and have to be filled before the dialog
        // runs.
        BatalNominal = Amount();
        BatalTob = QStringLiteral("O");
        BatalModul = QStringLiteral("BATAL_TRANSAKSI_KRE");
        BatalSubject = QStringLiteral("Pembatalan Transaksi Kredit a/n:") + name;
        BatalPesan = QStringList{QStringLiteral("Transaksi=Pembatalan Transaksi Kredit"),
                                 QStringLiteral("Tanggal Transaksi=") + LongDateId(MyQBrowseKredit.date(QStringLiteral("tgl_trans"))),
                                 QStringLiteral("No. Rekening=") + text("no_rekening"),
                                 QStringLiteral("Nama Nasabah=") + name,
                                 QStringLiteral("Alamat=") + LookupText(DbName + QStringLiteral(".nasabah"), QStringLiteral("nasabah_id"),
                                                                        text("nasabah_id"), QStringLiteral("alamat")),
                                 QStringLiteral("Jumlah=") + sum.toDisplay(2),
                                 QStringLiteral("Keterangan=") + text("keterangan"),
                                 QStringLiteral("Nama Teller=") + LoginUser.toUpper()}
                         .join(QStringLiteral("\r\n"));
        // The tag starts at 0 and only 2 counts as approval, so closing the dialog ends the click
        // with nothing written.
        request->setTag(0);
        ExecModal(*request);
        if (request->Tag() != 2)
            return;
        // The approver and the reason must be copied out here, because the reset below destroys
        // the dialog that holds them.
        r.otorisasi = request->MyQDaftarOtorisasi.text(QStringLiteral("user_id"));
        r.alasan = request->alasan->toPlainText();
        request.reset();

        // Disabled so that the current row cannot be changed by hand while its fields are still
        // being read for the save.
        DBGrid1->setEnabled(false);
        sGauge1->setMaximum(1);
        sGauge1->setValue(0);
        sGauge1->show();
        // A row another module wrote is cancelled where it was booked.
        if (!text("modul_id_source").trimmed().isEmpty())
            return cancelled(SaveOutcome::NotSaved);
        // Built before save_ is started: a database error here goes to the handler below and
        // leaves no save pending.
        const QStringList script = loan::KreCancellationScript(r);
        sGauge1->setValue(1);
        SaveOptions options;
        options.question = SaveQuestion::PembatalanRek(text("no_rekening"));
        options.errorFirst = true;
        // When the outcome is unknown, save_ remains pending and the next click takes the branch
        // at the top of this method.
        cancelled(save_.run(script, options));
    } catch (const zdb::DbError& e) {
        // An error can come before or after the gauge was shown and the grid disabled, so both are
        // put back in either case.
        sGauge1->hide();
        DBGrid1->setEnabled(true);
        ShowMsg(2, e.message());
    }
}
