#include "deposit/LaporanBMHDDeposito.h"

#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "customer/EntryWidgets.h"
#include "deposit/AccruedInterestReport.h"
#include "deposit/OfficePicker.h"
#include "deposit/TellerSteps.h"

#include <QGridLayout>
#include <QVBoxLayout>

Tfr_LaporanBMHDDeposito::Tfr_LaporanBMHDDeposito(QWidget* parent) : Tfr_template(parent), MyQLapBungaDeposito(MainConnection())
{
    setObjectName(QStringLiteral("fr_LaporanBMHDDeposito"));
    setWindowTitle(QStringLiteral("Laporan BMHD Deposito"));
    kodekantor = deposit::ReadOnlyText(this, "kodekantor");
    bt_SearchTransaksi = entryui::PickButton(this, "bt_SearchTransaksi");
    Deskripsi = deposit::ReadOnlyText(this, "Deskripsi");
    tgl2 = entryui::DateBox(this, "tgl2", QStringLiteral("Transaksi Tanggal"));
    chk_multi_window = entryui::Check(this, "chk_multi_window", QStringLiteral("Multi Window"));
    bt_cetak = ScreenButton(this, "bt_cetak", QStringLiteral("Cetak"));
    bt_keluar = ScreenButton(this, "bt_keluar", QStringLiteral("Keluar"));
    auto* grid = new QGridLayout;
    deposit::FormRow(grid, 0, QStringLiteral("Kode Kantor"), {kodekantor, bt_SearchTransaksi});
    deposit::FormRow(grid, 1, QStringLiteral("Nama Kantor"), {Deskripsi});
    deposit::FormRow(grid, 2, QStringLiteral("Transaksi Tanggal"), {tgl2});
    grid->addWidget(chk_multi_window, 3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(ButtonRow({bt_cetak, bt_keluar}));
    resize(460, 200);
    connect(bt_SearchTransaksi, &QToolButton::clicked, this, &Tfr_LaporanBMHDDeposito::bt_SearchTransaksiClick);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_LaporanBMHDDeposito::bt_cetakClick);
    connect(bt_keluar, &QPushButton::clicked, this, &QDialog::reject);
    FormCreate();
    fr_LaporanBMHDDeposito = this;
}

Tfr_LaporanBMHDDeposito::~Tfr_LaporanBMHDDeposito()
{
    if (fr_LaporanBMHDDeposito == this)
        fr_LaporanBMHDDeposito = nullptr;
}

void Tfr_LaporanBMHDDeposito::FormCreate()
{
    Tfr_template::FormCreate();
    if (!tgl2)
        return;  // the base constructor's call, before the controls exist
    tgl2->setDate(QDate(SystemDate.year(), SystemDate.month(), 1).addDays(-1));
    kodekantor->setText(LoginKodeKantor);
    bt_SearchTransaksi->setEnabled(IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT")));
}

void Tfr_LaporanBMHDDeposito::FormActivate()
{
    Tfr_template::FormActivate();
    Deskripsi->setText(LookupText(DbName + QStringLiteral(".app_kode_kantor"), QStringLiteral("kode_kantor"), kodekantor->text(),
                                  QStringLiteral("nama_kantor")));
}

void Tfr_LaporanBMHDDeposito::bt_SearchTransaksiClick() { deposit::PickReportOffice(this, kodekantor, Deskripsi); }

void Tfr_LaporanBMHDDeposito::bt_cetakClick()
{
    const QDate chosen = tgl2->date();
    if (!ShowMsg(3, QStringLiteral("Cetak Hasil Perhitungan Bunga Transaksi tanggal ") + LongDateId(chosen)
                        + QStringLiteral(", Lanjutkan ?")))
        return;
    const QString office = kodekantor->text().trimmed();
    SetAccruedInterestQuery(MyQLapBungaDeposito, chosen,
                            office == u"*" ? QString() : QStringLiteral("dp.kode_kantor = ") + QuotedStr(office));
    bt_cetak->setEnabled(false);
    PrintAccruedInterest(this, MyQLapBungaDeposito, chosen, office + QStringLiteral(" - ") + Deskripsi->text(),
                         chk_multi_window->isChecked());
    bt_cetak->setEnabled(true);
}
