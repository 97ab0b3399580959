#include "cash/BrowseTransaksiDroppingKas.h"

#include "cash/DroppingJournals.h"
#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/PreviewJurnalUmum.h"
#include "core/Rights.h"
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

const QString kNoMovements = QStringLiteral("Maaf, Tidak ada data !");

struct Movement {
    qint64 id = 0;
    int jenis_transaksi = 0;
    QDate tgl_trans;
};

}  // namespace

Tfr_BrowseTransaksiDroppingKas::Tfr_BrowseTransaksiDroppingKas(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_BrowseTransaksiDroppingKas"));
    setWindowTitle(QStringLiteral("Browse Transaksi Dropping Kas"));
    setSizeGripEnabled(true);

    MyQDroppingKas.setObjectName(QStringLiteral("MyQDroppingKas"));
    MyQDroppingKas.setConnection(MainConnection());
    MyQDroppingKas.setSql(QStringLiteral("SELECT d.id, d.jenis_transaksi, d.tgl_trans, d.no_bukti, d.jumlah, d.user_id, u.`user`, "
                                         "u.kd_cabang, d.last_created FROM %1.dropping_kas d JOIN %1.`user` u ON u.user_id = d.user_id "
                                         "&WHERE &ORDER")
                              .arg(DbName));
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQDroppingKas);
    DBGrid1->setColumns({{QStringLiteral("id"), QStringLiteral("ID")},
                         {QStringLiteral("jenis_transaksi"), QStringLiteral("Jenis Trans")},
                         {QStringLiteral("tgl_trans"), QStringLiteral("Tgl Trans")},
                         {QStringLiteral("no_bukti"), QStringLiteral("No. Bukti")},
                         {QStringLiteral("jumlah"), QStringLiteral("Jumlah"), zgrid::CellFormat::Amount},
                         {QStringLiteral("user"), QStringLiteral("User")}});
    DBGrid1->setMultiSelect(true);
    DBGrid1->setSortMode(zgrid::DataGrid::SortMode::ServerOrder);
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    nm_filter = new QLineEdit(this);
    nm_filter->setObjectName(QStringLiteral("nm_filter"));
    nm_filter->setToolTip(QStringLiteral("<No Bukti> atau <Subject>"));
    nm_filter->setPlaceholderText(nm_filter->toolTip());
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
    jml_nominal = savingsui::ShownEdit(this, "jml_nominal", QStringLiteral("Jumlah"));
    jml_nominal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bt_refresh = ScreenButton(this, "bt_refresh", QStringLiteral("Refresh"));
    bt_preview_jurnal = ScreenButton(this, "bt_preview_jurnal", QStringLiteral("Preview Jurnal"));
    bt_hapus = ScreenButton(this, "bt_hapus", QStringLiteral("Hapus Transaksi"));
    bt_hapus->hide();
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
    filter->addWidget(new QLabel(QStringLiteral("Jumlah"), this));
    filter->addWidget(jml_nominal);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(filter);
    layout->addLayout(ButtonRow({bt_refresh, bt_preview_jurnal, bt_hapus, bt_posting_jurnal, bt_close, bt_cell}));
    resize(900, 560);

    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_BrowseTransaksiDroppingKas::bt_refreshClick);
    connect(bt_preview_jurnal, &QPushButton::clicked, this, &Tfr_BrowseTransaksiDroppingKas::bt_preview_jurnalClick);
    connect(bt_posting_jurnal, &QPushButton::clicked, this, &Tfr_BrowseTransaksiDroppingKas::bt_posting_jurnalClick);
    connect(bt_cell, &QPushButton::clicked, this, &Tfr_BrowseTransaksiDroppingKas::bt_cellClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(cb_kantor, qOverload<int>(&QComboBox::activated), this, &Tfr_BrowseTransaksiDroppingKas::bt_refreshClick);
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
    FormCreate();
}

void Tfr_BrowseTransaksiDroppingKas::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_kantor)
        return;  // the base constructor's call, before the controls exist
    DBGrid1->setLook(SessionGridLook());
    tgl1->setDate(SystemDate);
    tgl2->setDate(SystemDate);
    jml_nominal->setText(Amount().toDisplay(2));
    if (!MainConnectionUp()) {
        ShowMsg(1, QStringLiteral("Koneksi dengan Database Server Gagal, Hubungi Bagian IT !"));
        return;
    }
    try {
        savingsui::FillOfficeList(cb_kantor, QStringLiteral("IT;ACCOUNTING;PUSAT"));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // The first title is bold, but no order applies until a title is clicked.
    DBGrid1->setSortColumn(0);
}

QString Tfr_BrowseTransaksiDroppingKas::listCondition() const
{
    // The office of the user who entered the movement, not the movement's
    // own office column; the typed text is matched as typed, its wildcards
    // standing for themselves.
    return QStringLiteral("WHERE u.kd_cabang=") + QuotedStr(cb_kantor->currentData().toString())
        + QStringLiteral(" AND d.tgl_trans BETWEEN ") + SqlDate(tgl1->date()) + QStringLiteral(" AND ") + SqlDate(tgl2->date())
        + QStringLiteral(" AND ")
        + zgrid::likeCondition(QStringLiteral("UPPER(d.no_bukti)"), nm_filter->text(), zgrid::LikeMatch::ContainsLiteral,
                               QuotedStr);
}

void Tfr_BrowseTransaksiDroppingKas::bt_refreshClick()
{
    const QString where = listCondition();
    MyQDroppingKas.setMacro(QStringLiteral("WHERE"), where);
    if (!MyQDroppingKas.open()) {
        ShowMsg(2, MyQDroppingKas.errorText());
        return;
    }
    try {
        jml_nominal->setText(Amount::fromText(GetSQLValue(QStringLiteral("SELECT IFNULL(SUM(d.jumlah), 0) FROM %1.dropping_kas d "
                                                                         "JOIN %1.`user` u ON u.user_id = d.user_id ")
                                                              .arg(DbName)
                                                          + where))
                                 .toDisplay(2));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_BrowseTransaksiDroppingKas::bt_preview_jurnalClick()
{
    if (!MyQDroppingKas.isActive() || MyQDroppingKas.isEmpty()) {
        ShowMsg(2, kNoMovements);
        return;
    }
    const int row = DBGrid1->currentRow();
    DBGrid1->clearSelection();
    DBGrid1->setCurrentRow(row);
    Tfr_PreviewJurnalUmum preview(this);
    preview.MyQDataMaster.setMacro(QStringLiteral("WHERE"),
                                   QStringLiteral("WHERE  modul_id_source='GL'  and trans_id_source=")
                                       + QuotedStr(MyQDroppingKas.text(QStringLiteral("id"))));
    if (!preview.MyQDataMaster.open()) {
        ShowMsg(2, preview.MyQDataMaster.errorText());
        return;
    }
    ExecModal(preview);
}

bool Tfr_BrowseTransaksiDroppingKas::approveReposting()
{
    const zdb::SqlQuery& q = MyQDroppingKas;
    auto request = std::make_unique<Tfr_OtorisasiBatalTransaksi>(this);
    request->setWindowTitle(QStringLiteral("Permintaan Otorisasi Reposting Dropping Kas"));
    request->Label2->setText(QStringLiteral("Alasan Reposting"));
    BatalNominal = Amount();
    BatalTob = QStringLiteral("O");
    BatalModul = QStringLiteral("REPOSTING_JURNAL_KRE");
    BatalSubject = QStringLiteral("Reposting Transaksi Droping Kas a/n:") + q.text(QStringLiteral("no_bukti"));
    BatalPesan = QStringList{QStringLiteral("Transaksi=Reposting Transaksi Dropping Kas"),
                             QStringLiteral("Tanggal Transaksi=") + LongDateId(q.date(QStringLiteral("tgl_trans"))),
                             QStringLiteral("No. Bukti=") + q.text(QStringLiteral("no_bukti")),
                             QStringLiteral("Jumlah=") + q.amount(QStringLiteral("jumlah")).toDisplay(2),
                             QStringLiteral("Nama User=") + LoginUser.toUpper()}
                     .join(QStringLiteral("\r\n"));
    request->setTag(0);
    ExecModal(*request);
    return request->Tag() == 2;
}

void Tfr_BrowseTransaksiDroppingKas::bt_posting_jurnalClick()
{
    zdb::SqlQuery& q = MyQDroppingKas;
    if (!q.isActive() || q.isEmpty()) {
        ShowMsg(2, kNoMovements);
        return;
    }
    DBGrid1->selectCurrentRowIfNone();
    std::vector<Movement> rows;
    for (int r : DBGrid1->selectedRows())
        rows.push_back({q.value(r, q.fieldIndex(QStringLiteral("id"))).toLongLong(),
                        q.value(r, q.fieldIndex(QStringLiteral("jenis_transaksi"))).toInt(),
                        q.value(r, q.fieldIndex(QStringLiteral("tgl_trans"))).toDate()});
    // Every selected movement is checked, not only the current one; the
    // refusal names the movements it concerns.
    const QDate monthStart(SystemDate.year(), SystemDate.month(), 1);
    QStringList early;
    QStringList reversed;
    try {
        for (const Movement& m : rows) {
            if (m.tgl_trans < monthStart)
                early << QString::number(m.id);
            else if (cash::MovementReversed(m.id))
                reversed << QString::number(m.id);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (!early.isEmpty()) {
        ShowMsg(2, QStringLiteral("Anda tidak diperbolehkan Posting data yang tanggal transaksinya dibawah periode bulan berjalan...! "
                                  "(ID: ")
                       + early.join(QStringLiteral(", ")) + u')');
        return;
    }
    if (!reversed.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Transaksi Pembatalan tidak dapat posting lagi..! (ID: ") + reversed.join(QStringLiteral(", "))
                       + u')');
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Posting Transaksi yang dipilih (") + QString::number(rows.size()) + QStringLiteral(" record) ?")))
        return;
    if (!approveReposting())
        return;
    QStringList failures;
    for (const Movement& m : rows) {
        try {
            RunSQLNoLog(QStringLiteral("CALL %1.sp_posting_jurnal_dropping(%2,%3)")
                            .arg(DbName, QString::number(m.id), QString::number(m.jenis_transaksi)));
        } catch (const zdb::DbError& e) {
            failures << QStringLiteral("ID ") + QString::number(m.id) + QStringLiteral(": ") + e.message();
        }
    }
    const int posted = int(rows.size()) - int(failures.size());
    if (failures.isEmpty())
        ShowMsg(1, QStringLiteral("Proses berhasil memposting (") + QString::number(posted) + QStringLiteral(" record) ?"));
    else
        ShowMsg(2, QStringLiteral("Proses berhasil memposting (") + QString::number(posted) + QStringLiteral(" record), gagal ")
                       + QString::number(failures.size()) + QStringLiteral(" record:\r\n") + failures.join(QStringLiteral("\r\n")));
    DBGrid1->clearSelection();
    bt_refreshClick();
}

void Tfr_BrowseTransaksiDroppingKas::bt_cellClick()
{
    const bool rowMode = DBGrid1->selectionBehavior() == QAbstractItemView::SelectRows;
    DBGrid1->setSelectionBehavior(rowMode ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    DBGrid1->setMultiSelect(!rowMode);
}
