#include "partner/TransaksiRealisasiKreditKolektif.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/FormPreview.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/InstalmentStore.h"
#include "partner/PartnerPickers.h"
#include "security/Otorisasi.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>


Tfr_TransaksiRealisasiKreditKolektif::Tfr_TransaksiRealisasiKreditKolektif(const partner::DisbursementChannel& channel,
                                                                           QWidget* parent)
    : Tfr_template(parent), channel_(channel)
{
    setObjectName(QString::fromLatin1(channel.formName));
    setWindowTitle(QStringLiteral("Transaksi Relisasi / Pencairan Kredit Kolektif") + QString::fromLatin1(channel.captionSuffix));
    setSizeGripEnabled(true);
    for (QWidget*& p : panels)
        p = new QWidget(this);
    panels[0]->setObjectName(QStringLiteral("sPanel1"));
    panels[1]->setObjectName(QStringLiteral("sPanel2"));
    panels[2]->setObjectName(QStringLiteral("sPanel3"));
    panels[3]->setObjectName(QStringLiteral("sPanel4"));

    cb_kode_transaksi = new QComboBox(panels[0]);
    cb_kode_transaksi->setObjectName(QStringLiteral("cb_kode_transaksi"));
    auto* kind = new QFormLayout(panels[0]);
    kind->addRow(QStringLiteral("Kode Transaksi"), cb_kode_transaksi);

    no_kuitansi = partner::ScreenEdit(panels[1], "no_kuitansi", false, 200);
    jml_pencairan = new AmountInput(panels[1], QStringLiteral("jml_pencairan"), QStringLiteral("Jumlah Pencairan"));
    jml_pencairan->setReadOnly(true);
    auto* receipt = new QFormLayout(panels[1]);
    receipt->addRow(QStringLiteral("No. Bukti"), no_kuitansi);
    receipt->addRow(QStringLiteral("Jumlah Pencairan"), jml_pencairan);

    tgl_realisasi = new QDateEdit(panels[2]);
    tgl_realisasi->setObjectName(QStringLiteral("tgl_realisasi"));
    tgl_realisasi->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_realisasi->setCalendarPopup(true);
    kode_integrasi = partner::ScreenEdit(panels[2], "kode_integrasi", true, 80);
    bt_kode_integrasi = ScreenButton(panels[2], "bt_kode_integrasi", QStringLiteral("..."));
    nama_integrasi = partner::ScreenEdit(panels[2], "nama_integrasi", true);
    kode_produk = partner::ScreenEdit(panels[2], "kode_produk", false, 80);
    bt_kode_produk = ScreenButton(panels[2], "bt_kode_produk", QStringLiteral("..."));
    nama_produk = partner::ScreenEdit(panels[2], "nama_produk", true);
    kode_kantor = partner::ScreenEdit(panels[2], "kode_kantor", true, 80);
    bt_kode_kantor = ScreenButton(panels[2], "bt_kode_kantor", QStringLiteral("..."));
    nama_kantor = partner::ScreenEdit(panels[2], "nama_kantor", true);
    no_rek_coa_d = partner::ScreenEdit(panels[2], "no_rek_coa_d", true, 120);
    nm_rek_coa_d = partner::ScreenEdit(panels[2], "nm_rek_coa_d", true);
    no_rek_coa_k = partner::ScreenEdit(panels[2], "no_rek_coa_k", true, 120);
    nm_rek_coa_k = partner::ScreenEdit(panels[2], "nm_rek_coa_k", true);
    auto* codes = new QFormLayout(panels[2]);
    codes->addRow(QStringLiteral("Tanggal Pencairan"), tgl_realisasi);
    codes->addRow(QStringLiteral("Kode Integrasi"), partner::CodeRow(kode_integrasi, bt_kode_integrasi, nama_integrasi));
    codes->addRow(QStringLiteral("Kode Produk"), partner::CodeRow(kode_produk, bt_kode_produk, nama_produk));
    codes->addRow(QStringLiteral("Area Kerja"), partner::CodeRow(kode_kantor, bt_kode_kantor, nama_kantor));
    if (channel.toLedger()) {
        no_rek_coa = partner::ScreenEdit(panels[2], "no_rek_coa", false, 120);
        bt_search_rek_coa = ScreenButton(panels[2], "bt_search_rek_coa", QStringLiteral("..."));
        nm_rek_coa = partner::ScreenEdit(panels[2], "nm_rek_coa", true);
        codes->addRow(QStringLiteral("Kode Perk (COA)"), partner::CodeRow(no_rek_coa, bt_search_rek_coa, nm_rek_coa));
    } else {
        no_rek_tab = partner::ScreenEdit(panels[2], "no_rek_tab", true, 120);
        nm_rek_tab = partner::ScreenEdit(panels[2], "nm_rek_tab", true);
        codes->addRow(QString(), partner::CodeRow(no_rek_tab, nullptr, nm_rek_tab));
    }
    codes->addRow(QStringLiteral("D"), partner::CodeRow(no_rek_coa_d, nullptr, nm_rek_coa_d));
    codes->addRow(QStringLiteral("K"), partner::CodeRow(no_rek_coa_k, nullptr, nm_rek_coa_k));

    MyQKreditKolektif.setConnection(MainConnection());
    MyQKreditKolektif.setSql(partner::CollectiveLoanListSql(channel));
    DBGrid1 = new zgrid::DataGrid(panels[3]);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQKreditKolektif);
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("jml_angsuran"), QStringLiteral("Tenor")},
                         {QStringLiteral("jml_pinjaman"), QStringLiteral("Plafond"), zgrid::CellFormat::Amount},
                         {QStringLiteral("jml_pinjaman"), QStringLiteral("Dana Cair"), zgrid::CellFormat::Amount}});
    DBGrid1->setLook(SessionGridLook());
    auto* grid = new QVBoxLayout(panels[3]);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(DBGrid1);

    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("sPanel5"));
    bt_proses = ScreenButton(buttons, "bt_proses", QStringLiteral("Ok, Proses"));
    bt_cetak = ScreenButton(buttons, "bt_cetak", QStringLiteral("Print"));
    bt_batal = ScreenButton(buttons, "bt_batal", QStringLiteral("Batal"));
    bt_reset = ScreenButton(buttons, "bt_reset", QStringLiteral("Reset"));
    auto* row = ButtonRow({bt_reset, bt_proses, bt_cetak, bt_batal});
    row->setContentsMargins(0, 0, 0, 0);
    buttons->setLayout(row);

    auto* top = new QHBoxLayout;
    top->addWidget(panels[0], 1);
    top->addWidget(panels[1], 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(panels[2]);
    layout->addWidget(panels[3], 1);
    layout->addWidget(buttons);
    resize(1000, 680);

    connect(tgl_realisasi, &QDateEdit::dateChanged, this, &Tfr_TransaksiRealisasiKreditKolektif::tgl_realisasiChange);
    connect(kode_produk, &QLineEdit::editingFinished, this, &Tfr_TransaksiRealisasiKreditKolektif::kode_produkExit);
    connect(bt_kode_integrasi, &QPushButton::clicked, this, &Tfr_TransaksiRealisasiKreditKolektif::bt_kode_integrasiClick);
    connect(bt_kode_produk, &QPushButton::clicked, this, &Tfr_TransaksiRealisasiKreditKolektif::bt_kode_produkClick);
    connect(bt_kode_kantor, &QPushButton::clicked, this, &Tfr_TransaksiRealisasiKreditKolektif::bt_kode_kantorClick);
    if (bt_search_rek_coa) {
        connect(bt_search_rek_coa, &QPushButton::clicked, this, &Tfr_TransaksiRealisasiKreditKolektif::bt_search_rek_coaClick);
        connect(no_rek_coa, &QLineEdit::editingFinished, this, &Tfr_TransaksiRealisasiKreditKolektif::no_rek_coaExit);
    }
    connect(cb_kode_transaksi, QOverload<int>::of(&QComboBox::activated), this,
            &Tfr_TransaksiRealisasiKreditKolektif::cb_kode_transaksiClick);
    connect(bt_proses, &QPushButton::clicked, this, &Tfr_TransaksiRealisasiKreditKolektif::bt_prosesClick);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_TransaksiRealisasiKreditKolektif::bt_cetakClick);
    connect(bt_batal, &QPushButton::clicked, this, &Tfr_TransaksiRealisasiKreditKolektif::bt_batalClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiRealisasiKreditKolektif::bt_resetClick);
    FormCreate();
}

void Tfr_TransaksiRealisasiKreditKolektif::FormCreate()
{
    Tfr_template::FormCreate();
    try {
        partner::LoadDisbursementKinds(cb_kode_transaksi, kindTob_);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    {
        const QSignalBlocker quiet(tgl_realisasi);
        tgl_realisasi->setDate(SystemDate);
    }
    tgl_realisasi->setEnabled(true);
    loadFromSettings();
    cb_kode_transaksi->setCurrentIndex(cb_kode_transaksi->findData(QString::fromLatin1(channel_.kind)));
    cb_kode_transaksiClick();
    cb_kode_transaksi->setEnabled(false);
    bt_cetak->setEnabled(false);
    bt_proses->setEnabled(true);
    for (QWidget* p : panels)
        p->setEnabled(true);
}

void Tfr_TransaksiRealisasiKreditKolektif::loadFromSettings()
{
    try {
        kode_integrasi->setText(GetParam(QString::fromLatin1(channel_.integrationKey), QString::fromLatin1(channel_.integrationDefault)));
        kode_produk->setText(GetParam(QString::fromLatin1(channel_.productKey), QString::fromLatin1(channel_.productDefault)));
        kode_kantor->setText(GetParam(QString::fromLatin1(channel_.officeKey), QString::fromLatin1(channel_.officeDefault)));
        if (no_rek_tab)
            no_rek_tab->setText(GetParam(QString::fromLatin1(channel_.savingsKey), QString()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    for (auto exit : {&Tfr_TransaksiRealisasiKreditKolektif::kode_integrasiExit, &Tfr_TransaksiRealisasiKreditKolektif::kode_kantorExit})
        (this->*exit)();
    partner::ShowProductName(kode_produk, nama_produk);
    reloadRun();
}

void Tfr_TransaksiRealisasiKreditKolektif::reloadRun()
{
    try {
        const QString integration = kode_integrasi->text().trimmed();
        no_rek_coa_d->setText(GetSQLValue(QStringLiteral("SELECT kode_perk_kredit AS hasil FROM %1.kre_integrasi WHERE kode_integrasi=%2")
                                              .arg(DbName, QuotedStr(integration)))
                                  .trimmed());
        nm_rek_coa_d->setText(no_rek_coa_d->text().isEmpty() ? QString() : AccountName(no_rek_coa_d->text()));
        if (no_rek_tab) {
            nm_rek_tab->setText(loan::SavingsHolderName(no_rek_tab->text()));
            no_rek_coa_k->setText(loan::SavingsLiabilityOf(no_rek_tab->text()));
            nm_rek_coa_k->setText(no_rek_coa_k->text().isEmpty() ? QString() : AccountName(no_rek_coa_k->text()));
        } else {
            no_rek_coa_k->setText(no_rek_coa->text().trimmed());
            nm_rek_coa_k->setText(nm_rek_coa->text());
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    MyQKreditKolektif.bindValue(QStringLiteral("tgl_realisasi"), tgl_realisasi->date().toString(Qt::ISODate));
    MyQKreditKolektif.bindValue(QStringLiteral("kode_kantor"), kode_kantor->text().trimmed());
    MyQKreditKolektif.bindValue(QStringLiteral("kode_produk"), kode_produk->text().trimmed());
    MyQKreditKolektifAfterRefresh();
}

void Tfr_TransaksiRealisasiKreditKolektif::MyQKreditKolektifAfterRefresh()
{
    if (!MyQKreditKolektif.open())
        ShowMsg(2, MyQKreditKolektif.errorText());
    DBGrid1->setQuery(&MyQKreditKolektif);
    Amount total;
    const int column = MyQKreditKolektif.fieldIndex(QStringLiteral("jml_pinjaman"));
    for (int r = 0; column >= 0 && r < MyQKreditKolektif.rowCount(); ++r)
        total += Amount::fromText(MyQKreditKolektif.value(r, column).toString());
    jml_pencairan->setAmount(total);
}

void Tfr_TransaksiRealisasiKreditKolektif::tgl_realisasiChange() { loadFromSettings(); }

void Tfr_TransaksiRealisasiKreditKolektif::kode_integrasiExit()
{
    partner::ShowIntegrationName(kode_integrasi, nama_integrasi);
}

void Tfr_TransaksiRealisasiKreditKolektif::kode_produkExit()
{
    partner::ShowProductName(kode_produk, nama_produk);
    reloadRun();
}

void Tfr_TransaksiRealisasiKreditKolektif::kode_kantorExit()
{
    partner::ShowOfficeName(kode_kantor, nama_kantor);
}

void Tfr_TransaksiRealisasiKreditKolektif::bt_kode_integrasiClick()
{
    if (partner::PickLoanIntegration(this, kode_integrasi, nama_integrasi))
        reloadRun();
}

void Tfr_TransaksiRealisasiKreditKolektif::bt_kode_produkClick()
{
    if (partner::PickLoanProduct(this, kode_produk, nama_produk))
        reloadRun();
}

void Tfr_TransaksiRealisasiKreditKolektif::bt_kode_kantorClick()
{
    if (partner::PickOffice(this, kode_kantor, nama_kantor, QStringLiteral("IT;ACCOUNTING;PUSAT")))
        reloadRun();
}

void Tfr_TransaksiRealisasiKreditKolektif::bt_search_rek_coaClick()
{
    QString kode;
    QString nama;
    if (!partner::PickPostingAccount(this, QStringLiteral("KRE"), kode, nama))
        return;
    no_rek_coa->setText(kode);
    nm_rek_coa->setText(nama);
    setTag(1);
    reloadRun();
}

void Tfr_TransaksiRealisasiKreditKolektif::no_rek_coaExit()
{
    if (IsBlank(no_rek_coa->text()))
        return;
    try {
        const std::optional<QString> name = partner::PostingAccountName(QStringLiteral("KRE"), no_rek_coa->text());
        if (!name) {
            ShowMsg(2, QStringLiteral("Kode Perkiraan tersebut tidak ada atau berada di Level General...!"));
            if (isVisible())
                no_rek_coa->setFocus();
            return;
        }
        nm_rek_coa->setText(*name);
        setTag(1);
        reloadRun();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiRealisasiKreditKolektif::cb_kode_transaksiClick()
{
    try {
        if (GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_CETAK_KUITANSI_KHUSUS"), QString()) == u"YA")
            no_kuitansi->setText(loan::ProposedLoanReceipt(QString()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}
