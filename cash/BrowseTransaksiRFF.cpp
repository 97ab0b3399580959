#include "cash/BrowseTransaksiRFF.h"

#include "cash/RffStore.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/PreviewJurnalUmum.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "platform/grid/GridSql.h"
#include "platform/money/Amount.h"
#include "savings/SavingsCommon.h"
#include "savings/SavingsWidgets.h"
#include "security/OtorisasiBatalTransaksi.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace {

const QString kNoRows = QStringLiteral("Maaf, Tidak ada data !");
const QString kNotDone = QStringLiteral("Maaf, RFF Belum Selesai Diproses !");
const QString kFilterHint = QStringLiteral("<No RFF> atau <Subject>");

struct Selected {
    qint64 id = 0;
    QString no_rff;
    QString request_status;
    QDate request_date;
};

}  // namespace

Tfr_BrowseTransaksiRFF::Tfr_BrowseTransaksiRFF(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_BrowseTransaksiRFF"));
    setWindowTitle(QStringLiteral("Browse Transaksi Request For Funding"));
    setSizeGripEnabled(true);

    MyQRFF.setObjectName(QStringLiteral("MyQRFF"));
    MyQRFF.setConnection(MainConnection());
    MyQRFF.setSql(QStringLiteral("SELECT id, no_rff, request_by, request_date, request_time, request_upline_by, request_funding, "
                                 "kode_kantor, subject, request_status, approve_by, approve_date, approve_notes, receive_by, "
                                 "receive_date, receive_notes, result_notes, result_funding FROM %1.rff &WHERE &ORDER")
                      .arg(DbName));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQRFF);
    DBGrid1->setColumns({{QStringLiteral("id"), QStringLiteral("ID")},
                         {QStringLiteral("kode_kantor"), QStringLiteral("Kode Kantor")},
                         {QStringLiteral("no_rff"), QStringLiteral("No Rff")},
                         {QStringLiteral("subject"), QStringLiteral("Subject")},
                         {QStringLiteral("request_funding"), QStringLiteral("Request Amount"), zgrid::CellFormat::Amount},
                         {QStringLiteral("result_funding"), QStringLiteral("Result Amount"), zgrid::CellFormat::Amount},
                         {QStringLiteral("request_by"), QStringLiteral("Request By")},
                         {QStringLiteral("request_date"), QStringLiteral("Request Date")},
                         {QStringLiteral("request_time"), QStringLiteral("Request Time")},
                         {QStringLiteral("request_status"), QStringLiteral("Request Status")}});
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    nm_filter = new QLineEdit(this);
    nm_filter->setObjectName(QStringLiteral("nm_filter"));
    nm_filter->setToolTip(kFilterHint);
    nm_filter->setPlaceholderText(kFilterHint);
    DBGrid1->setSearchBox(nm_filter, zgrid::DataGrid::Typing::Append, QStringLiteral(" -."));
    tgl1 = new QDateEdit(this);
    tgl1->setObjectName(QStringLiteral("tgl1"));
    tgl2 = new QDateEdit(this);
    tgl2->setObjectName(QStringLiteral("tgl2"));
    for (QDateEdit* d : {tgl1, tgl2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    jml_nominal = savingsui::ShownEdit(this, "jml_nominal", QStringLiteral("Jumlah Request"));
    jml_fee = savingsui::ShownEdit(this, "jml_fee", QStringLiteral("Jumlah Result"));
    for (QLineEdit* e : {jml_nominal, jml_fee})
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_preview_jurnal = ScreenButton(this, "bt_preview_jurnal", QStringLiteral("Preview Jurnal"));
    bt_posting_jurnal = ScreenButton(this, "bt_posting_jurnal", QStringLiteral("Posting Jurnal"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    bt_cell = ScreenButton(this, "bt_cell", QStringLiteral("Cell Mode"));

    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("Filter"), this));
    filter->addWidget(nm_filter, 1);
    filter->addWidget(new QLabel(QStringLiteral("Dari Tanggal"), this));
    filter->addWidget(tgl1);
    filter->addWidget(new QLabel(QStringLiteral("s/d"), this));
    filter->addWidget(tgl2);
    filter->addWidget(new QLabel(QStringLiteral("Kode Kantor"), this));
    filter->addWidget(cb_kantor);
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Jumlah Request"), this));
    totals->addWidget(jml_nominal);
    totals->addWidget(new QLabel(QStringLiteral("Jumlah Result"), this));
    totals->addWidget(jml_fee);
    totals->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(filter);
    layout->addLayout(totals);
    layout->addLayout(ButtonRow({bt_refresh, bt_preview_jurnal, bt_posting_jurnal, bt_close, bt_cell}));
    resize(1000, 560);

    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_BrowseTransaksiRFF::bt_refreshClick);
    connect(bt_preview_jurnal, &QPushButton::clicked, this, &Tfr_BrowseTransaksiRFF::bt_preview_jurnalClick);
    connect(bt_posting_jurnal, &QPushButton::clicked, this, &Tfr_BrowseTransaksiRFF::bt_posting_jurnalClick);
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_BrowseTransaksiRFF::bt_cellClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(cb_kantor, qOverload<int>(&QComboBox::activated), this, &Tfr_BrowseTransaksiRFF::bt_refreshClick);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    FormCreate();
}

void Tfr_BrowseTransaksiRFF::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_kantor)
        return;  // the base constructor's call, before the controls exist
    DBGrid1->setLook(SessionGridLook());
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
    jml_nominal->setText(Amount().toDisplay(2));
    jml_fee->setText(Amount().toDisplay(2));
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    try {
        savingsui::FillOfficeList(cb_kantor, QStringLiteral("IT;ACCOUNTING;PUSAT"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    DBGrid1->setSortColumn(0);
}

QString Tfr_BrowseTransaksiRFF::listCondition() const
{
    // The typed text is compared as typed with the upper-cased number and
    // subject; its wildcards stand for themselves.
    const QString text = nm_filter->text() == kFilterHint ? QString() : nm_filter->text();
    return QStringLiteral("WHERE kode_kantor=") + QuotedStr(savingsui::ChosenOffice(cb_kantor))
        + QStringLiteral(" AND request_date BETWEEN ") + SqlDate(tgl1->date()) + QStringLiteral(" AND ") + SqlDate(tgl2->date())
        + QStringLiteral(" AND (")
        + zgrid::likeCondition(QStringLiteral("UPPER(no_rff)"), text, zgrid::LikeMatch::ContainsLiteral, QuotedStr)
        + QStringLiteral(" OR ")
        + zgrid::likeCondition(QStringLiteral("UPPER(subject)"), text, zgrid::LikeMatch::ContainsLiteral, QuotedStr)
        + u')';
}

void Tfr_BrowseTransaksiRFF::bt_refreshClick()
{
    const QString where = listCondition();
    MyQRFF.setMacro(QStringLiteral("WHERE"), where);
    if (!MyQRFF.open()) {
        ShowMsg(2, MyQRFF.errorText());
        return;
    }
    try {
        const QStringList sums = GetSQLValue(QStringLiteral("SELECT CONCAT(IFNULL(SUM(request_funding), 0), '|', "
                                                            "IFNULL(SUM(result_funding), 0)) FROM %1.rff ")
                                                 .arg(DbName)
                                             + where)
                                     .split(u'|');
        jml_nominal->setText(Amount::fromText(sums.value(0)).toDisplay(2));
        jml_fee->setText(Amount::fromText(sums.value(1)).toDisplay(2));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_BrowseTransaksiRFF::bt_preview_jurnalClick()
{
    if (!MyQRFF.isActive() || MyQRFF.isEmpty()) {
        ShowMsg(2, kNoRows);
        return;
    }
    if (MyQRFF.text(QStringLiteral("request_status")) != cash::rules::RffStatus::Done) {
        ShowMsg(2, kNotDone);
        return;
    }
    const int row = DBGrid1->currentRow();
    DBGrid1->clearSelection();
    DBGrid1->setCurrentRow(row);
    Tfr_PreviewJurnalUmum preview(this);
    preview.MyQDataMaster.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE  modul_id_source='RFF'  and trans_id_source=")
                                                                 + QuotedStr(MyQRFF.text(QStringLiteral("id"))));
    if (!preview.MyQDataMaster.open()) {
        ShowMsg(2, preview.MyQDataMaster.errorText());
        return;
    }
    ExecModal(preview);
}

bool Tfr_BrowseTransaksiRFF::approveReposting()
{
    const zdb::SqlQuery& q = MyQRFF;
    auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(this);
    request->setWindowTitle(QStringLiteral("Permintaan Otorisasi Reposting Transaksi Kredit"));
    request->Label2->setText(QStringLiteral("Alasan Reposting"));
    BatalNominal = Amount();
    BatalTob = QStringLiteral("O");
    BatalModul = QStringLiteral("REPOSTING_JURNAL_KRE");
    BatalSubject = QStringLiteral("Reposting Transaksi Request For Funding a/n:") + q.text(QStringLiteral("no_rff"));
    BatalPesan = QStringList{QStringLiteral("Transaksi=Reposting Transaksi Request For Funding"),
                             QStringLiteral("Tanggal Transaksi=") + LongDateId(q.date(QStringLiteral("request_date"))),
                             QStringLiteral("No. RFF=") + q.text(QStringLiteral("no_rff")),
                             QStringLiteral("Subject =") + q.text(QStringLiteral("subject")),
                             QStringLiteral("Request Funding=") + q.amount(QStringLiteral("request_funding")).toDisplay(2),
                             QStringLiteral("Result Funding=") + q.amount(QStringLiteral("result_funding")).toDisplay(2),
                             QStringLiteral("Nama User=") + LoginUser.toUpper()}
                     .join(QStringLiteral("\r\n"));
    request->setTag(0);
    ExecModal(*request);
    return request->Tag() == 2;
}

void Tfr_BrowseTransaksiRFF::bt_posting_jurnalClick()
{
    zdb::SqlQuery& q = MyQRFF;
    if (!q.isActive() || q.isEmpty()) {
        ShowMsg(2, kNoRows);
        return;
    }
    DBGrid1->selectCurrentRowIfNone();
    std::vector<Selected> rows;
    for (int r : DBGrid1->selectedRows())
        rows.push_back({q.value(r, q.fieldIndex(QStringLiteral("id"))).toLongLong(),
                        q.value(r, q.fieldIndex(QStringLiteral("no_rff"))).toString(),
                        q.value(r, q.fieldIndex(QStringLiteral("request_status"))).toString(),
                        q.value(r, q.fieldIndex(QStringLiteral("request_date"))).toDate()});
    // Every selected request passes the guards, not only the current one;
    // a refusal names the requests it concerns.
    const QDate monthStart(SystemDate.year(), SystemDate.month(), 1);
    QStringList early, open, cancelled;
    try {
        for (const Selected& s : rows) {
            if (s.request_date < monthStart)
                early << s.no_rff;
            else if (s.request_status != cash::rules::RffStatus::Done)
                open << s.no_rff;
            else if (GetSQLValue(QStringLiteral("SELECT COUNT(*) FROM %1.audit_trans WHERE modul_id_source='RFF' AND trans_id=%2")
                                     .arg(DbName, QuotedStr(QString::number(s.id))))
                         .toInt()
                     > 0)
                cancelled << s.no_rff;
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (!early.isEmpty()) {
        ShowMsg(2, QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan berjalan...! (")
                       + early.join(QStringLiteral(", ")) + u')');
        return;
    }
    if (!open.isEmpty()) {
        ShowMsg(2, kNotDone + QStringLiteral(" (") + open.join(QStringLiteral(", ")) + u')');
        return;
    }
    if (!cancelled.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat posting lagi..! (") + cancelled.join(QStringLiteral(", "))
                       + u')');
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Posting Transaksi yang dipilih (") + QString::number(rows.size()) + QStringLiteral(" record) ?")))
        return;
    if (!approveReposting())
        return;
    QList<std::pair<qint64, QString>> ids;
    for (const Selected& s : rows)
        ids.append({s.id, s.no_rff});
    const cash::RffPostResult result = cash::PostRffJournals(ids);
    QString text = QStringLiteral("Proses berhasil memposting (") + QString::number(result.posted) + QStringLiteral(" record)");
    if (!result.failures.isEmpty())
        text += QStringLiteral(", gagal ") + QString::number(result.failures.size()) + QStringLiteral(" record: ")
            + result.failures.join(QStringLiteral(", "));
    if (!result.unknown.isEmpty())
        text += QStringLiteral(", status belum diketahui: ") + result.unknown.join(QStringLiteral(", "));
    ShowMsg(result.failures.isEmpty() && result.unknown.isEmpty() ? 1 : 2, text + QStringLiteral(" ?"));
    DBGrid1->clearSelection();
    bt_refreshClick();
}

void Tfr_BrowseTransaksiRFF::bt_cellClick()
{
    const bool rowMode = DBGrid1->selectionBehavior() == QAbstractItemView::SelectRows;
    DBGrid1->setSelectionBehavior(rowMode ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    DBGrid1->setMultiSelect(!rowMode);
}
