/*
 * Sets up the form that loan booking screens derive from, and brackets their runs. One query
 * object feeds both the grid and the customer count, so a refresh goes through
 * MyQkreditKolektifAfterRefresh to keep the two together. A derived screen supplies the save and
 * clear handlers; its save calls beginRun, books the rows, and then calls endRun, which locks the
 * groups and reports. The failure list is shared with the booking helpers, so it is emptied at the
 * start of a run and read at its end.
 */
#include "partner/BookingScreen.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "partner/BatchRun.h"
#include "partner/PartnerPickers.h"

#include <QFormLayout>
#include <QVBoxLayout>

// Leaves the list unopened: the SQL is set here, but the rows appear only after the derived screen
// calls MyQkreditKolektifAfterRefresh. It can first bind values or add its own rows to `master`.
Tfr_BookingBatchForm::Tfr_BookingBatchForm(QWidget* parent, const char* dataName, const QString& sql,
                                           const QVector<zgrid::GridColumn>& columns, const QString& officeGroups)
    : Tfr_SheetBatchForm(parent), officeGroups_(officeGroups)
{
    setWindowTitle(QStringLiteral("Tambah / Koreksi Data"));
    setSizeGripEnabled(true);
    sLabelCaption = new QLabel(QStringLiteral("Tambah / Koreksi Data"), this);
    sLabelCaption->setObjectName(QStringLiteral("sLabelCaption"));
    QFont f = sLabelCaption->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    sLabelCaption->setFont(f);

    grp_master = new QGroupBox(QStringLiteral("Transaksi"), this);
    grp_master->setObjectName(QStringLiteral("grp_master"));
    kode_integrasi = partner::ReadOnlyEdit(grp_master, "kode_integrasi", 80);
    bt_kode_integrasi = ScreenButton(grp_master, "bt_kode_integrasi", QStringLiteral("..."));
    nama_integrasi = partner::ReadOnlyEdit(grp_master, "nama_integrasi");
    // The one code of the three that can be typed, at most three characters; the other two are
    // read-only and change through their pickers or from code.
    kode_produk = partner::ScreenEdit(grp_master, "kode_produk", false, 80);
    kode_produk->setMaxLength(3);
    bt_kode_produk = ScreenButton(grp_master, "bt_kode_produk", QStringLiteral("..."));
    nama_produk = partner::ReadOnlyEdit(grp_master, "nama_produk");
    kode_kantor = partner::ReadOnlyEdit(grp_master, "kode_kantor", 80);
    bt_kode_kantor = ScreenButton(grp_master, "bt_kode_kantor", QStringLiteral("..."));
    nama_kantor = partner::ReadOnlyEdit(grp_master, "nama_kantor");
    master = new QFormLayout(grp_master);
    master->addRow(QStringLiteral("Kode Integrasi"), partner::CodeRow(kode_integrasi, bt_kode_integrasi, nama_integrasi));
    master->addRow(QStringLiteral("Kode Produk"), partner::CodeRow(kode_produk, bt_kode_produk, nama_produk));
    master->addRow(QStringLiteral("Area Kerja"), partner::CodeRow(kode_kantor, bt_kode_kantor, nama_kantor));

    dataGroup = new QGroupBox(QStringLiteral("Data"), this);
    dataGroup->setObjectName(QString::fromLatin1(dataName));
    MyQkreditKolektif.setConnection(MainConnection());
    MyQkreditKolektif.setSql(sql);
    DBGrid1 = new zgrid::DataGrid(dataGroup);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The grid is given the address of the member query, so it must be this object that is
    // reopened, not a new one.
    DBGrid1->setQuery(&MyQkreditKolektif);
    DBGrid1->setColumns(columns);
    DBGrid1->setLook(SessionGridLook());
    sLabelTotal = new QLabel(QStringLiteral("Total Nasabah : 0"), dataGroup);
    sLabelTotal->setObjectName(QStringLiteral("sLabelTotal"));
    auto* data = new QVBoxLayout(dataGroup);
    data->addWidget(DBGrid1, 1);
    data->addWidget(sLabelTotal);

    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();
    sPanel2 = new QWidget(this);
    sPanel2->setObjectName(QStringLiteral("sPanel2"));
    bt_save = ScreenButton(sPanel2, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(sPanel2, "bt_cancel", QStringLiteral("Batal"));
    bt_clear = ScreenButton(sPanel2, "bt_clear", QStringLiteral("Clear"));
    auto* bottom = ButtonRow({bt_save, bt_cancel, bt_clear});
    bottom->setContentsMargins(0, 0, 0, 0);
    sPanel2->setLayout(bottom);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sLabelCaption);
    layout->addWidget(grp_master);
    layout->addWidget(dataGroup, 1);
    layout->addWidget(sGauge1);
    layout->addWidget(sPanel2);

    connect(bt_kode_integrasi, &QPushButton::clicked, this, &Tfr_BookingBatchForm::bt_kode_integrasiClick);
    connect(bt_kode_produk, &QPushButton::clicked, this, &Tfr_BookingBatchForm::bt_kode_produkClick);
    connect(bt_kode_kantor, &QPushButton::clicked, this, &Tfr_BookingBatchForm::bt_kode_kantorClick);
    // Covers a typed product code; editingFinished comes on Enter and when the field loses focus,
    // not on each keystroke.
    connect(kode_produk, &QLineEdit::editingFinished, this, &Tfr_BookingBatchForm::kode_produkExit);
    // The save and clear slots are pure virtual here. The connection calls through the virtual
    // table, so the derived screen's override runs although the connection is made in the base
    // constructor.
    connect(bt_save, &QPushButton::clicked, this, &Tfr_BookingBatchForm::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_BookingBatchForm::bt_cancelClick);
    connect(bt_clear, &QPushButton::clicked, this, &Tfr_BookingBatchForm::bt_clearClick);
}

// The field is parented to the group but put in no row; the caller adds it to `master`.
QDateEdit* Tfr_BookingBatchForm::dateField(const char* name)
{
    auto* d = new QDateEdit(grp_master);
    d->setObjectName(QString::fromLatin1(name));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

// When the query cannot be opened, the error is shown and the label keeps its previous count.
void Tfr_BookingBatchForm::MyQkreditKolektifAfterRefresh()
{
    if (!MyQkreditKolektif.open()) {
        ShowMsg(2, MyQkreditKolektif.errorText());
        return;
    }
    sLabelTotal->setText(QStringLiteral("Total Nasabah : ") + QString::number(MyQkreditKolektif.rowCount()));
}

// Not connected to the read-only field, so code that sets the integration code itself has to call
// this to bring the name in line. The same goes for kode_kantorExit.
void Tfr_BookingBatchForm::kode_integrasiExit() { partner::ShowIntegrationName(kode_integrasi, nama_integrasi); }

void Tfr_BookingBatchForm::kode_produkExit() { partner::ShowProductName(kode_produk, nama_produk); }

void Tfr_BookingBatchForm::kode_kantorExit() { partner::ShowOfficeName(kode_kantor, nama_kantor); }

void Tfr_BookingBatchForm::bt_kode_integrasiClick() { partner::PickLoanIntegration(this, kode_integrasi, nama_integrasi); }

void Tfr_BookingBatchForm::bt_kode_produkClick() { partner::PickLoanProduct(this, kode_produk, nama_produk); }

void Tfr_BookingBatchForm::bt_kode_kantorClick() { partner::PickOffice(this, kode_kantor, nama_kantor, officeGroups_); }

// `count` should be above 0, since a Qt progress bar with the range 0 to 0 shows a busy state
// instead of progress. The derived screen moves the gauge on as it works through the rows.
void Tfr_BookingBatchForm::beginRun(int count)
{
    // Disabled on its own as well as through the panel: endRun enables the panel again, but this
    // button stays off, so the same list cannot be saved again straight away.
    bt_save->setEnabled(false);
    sPanel2->setEnabled(false);
    sGauge1->setRange(0, count);
    sGauge1->setValue(0);
    sGauge1->show();
    DBGrid1->setEnabled(false);
    // AddToFailList appends to this list, so rows of an earlier run would otherwise show up in
    // this run's closing message.
    CollectiveFailList.clear();
}

void Tfr_BookingBatchForm::endRun(int booked, const QStringList& givenUp, const QStringList& unknown)
{
    sGauge1->hide();
    // Clears only the grid's own flag. The grid still stays closed through its disabled group
    // below, and enabling that group later is enough to bring it back.
    DBGrid1->setEnabled(true);
    grp_master->setEnabled(false);
    dataGroup->setEnabled(false);
    bt_cancel->setText(QStringLiteral("Keluar"));
    sPanel2->setEnabled(true);
    // Comes before the closing message, so the count is already up to date when the message
    // appears. A failed refresh shows its own error and the run's result is still reported.
    MyQkreditKolektifAfterRefresh();
    partner::ShowBookingRunEnd(booked, givenUp, unknown);
}
