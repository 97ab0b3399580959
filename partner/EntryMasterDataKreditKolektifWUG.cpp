#include "partner/EntryMasterDataKreditKolektifWUG.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "partner/BatchRun.h"
#include "partner/PartnerPickers.h"
#include "partner/WugBooking.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

Tfr_EntryMasterDataKreditKolektifWUG::Tfr_EntryMasterDataKreditKolektifWUG(QWidget* parent) : Tfr_SheetBatchForm(parent)
{
    setObjectName(QStringLiteral("fr_EntryMasterDataKreditKolektifWUG"));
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
    kode_produk = partner::ScreenEdit(grp_master, "kode_produk", false, 80);
    kode_produk->setMaxLength(3);
    bt_kode_produk = ScreenButton(grp_master, "bt_kode_produk", QStringLiteral("..."));
    nama_produk = partner::ReadOnlyEdit(grp_master, "nama_produk");
    kode_kantor = partner::ReadOnlyEdit(grp_master, "kode_kantor", 80);
    bt_kode_kantor = ScreenButton(grp_master, "bt_kode_kantor", QStringLiteral("..."));
    nama_kantor = partner::ReadOnlyEdit(grp_master, "nama_kantor");
    jml_suku_bunga = new AmountInput(grp_master, QStringLiteral("jml_suku_bunga"), QStringLiteral("Suku Bunga"), 4);
    jml_suku_bunga->setToolTip(QStringLiteral("Suku Bunga"));
    jml_suku_bunga->setMaximumWidth(120);
    setTag(jml_suku_bunga, 1);
    auto* rate = new QHBoxLayout;
    rate->addWidget(jml_suku_bunga);
    rate->addWidget(new QLabel(QStringLiteral("/Tahun (Anuitas)"), grp_master));
    rate->addStretch(1);
    tgl_pengikatan = new QDateEdit(grp_master);
    tgl_transaksi = new QDateEdit(grp_master);
    for (auto [d, name] : {std::pair{tgl_pengikatan, "tgl_pengikatan"}, std::pair{tgl_transaksi, "tgl_transaksi"}}) {
        d->setObjectName(QString::fromLatin1(name));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    auto* master = new QFormLayout(grp_master);
    master->addRow(QStringLiteral("Kode Integrasi"), partner::CodeRow(kode_integrasi, bt_kode_integrasi, nama_integrasi));
    master->addRow(QStringLiteral("Kode Produk"), partner::CodeRow(kode_produk, bt_kode_produk, nama_produk));
    master->addRow(QStringLiteral("Area Kerja"), partner::CodeRow(kode_kantor, bt_kode_kantor, nama_kantor));
    master->addRow(QStringLiteral("Suku Bunga"), rate);
    master->addRow(QStringLiteral("Tgl Perjanjian"), tgl_pengikatan);
    master->addRow(QStringLiteral("Tgl Transaksi"), tgl_transaksi);

    grp_alias = new QGroupBox(QStringLiteral("Data"), this);
    grp_alias->setObjectName(QStringLiteral("grp_alias"));
    // The staging schema is the profile's, for the list as for the saves: a
    // bank whose staging schema is named otherwise lists its own rows. The
    // two loan numbers change places: no_alternatif is the partner's loan
    // number, the key of the booking.
    MyQkreditKolektif.setConnection(MainConnection());
    MyQkreditKolektif.setSql(QStringLiteral("SELECT kr.tgl_proses, kr.no_alternatif AS no_rekening, kr.no_rekening AS no_alternatif, "
                                            "kr.nasabah_id, ns.nama_nasabah, kr.agunan_id1, kr.agunan_id2, ns.NO_ID, kr.jml_pinjaman, "
                                            "kr.jml_angsuran FROM &SCHEMA.kredit kr INNER JOIN &SCHEMA.nasabah ns ON ns.NASABAH_ID = "
                                            "kr.NASABAH_ID WHERE kr.flg_kirim = 0 AND ns.tipe_data = 'TABEXCUTING'\n&WHERE\n&ORDER"));
    DBGrid1 = new zgrid::DataGrid(grp_alias);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQkreditKolektif);
    DBGrid1->setColumns({{QStringLiteral("tgl_proses"), QStringLiteral("Tgl Proses")},
                         {QStringLiteral("no_rekening"), QStringLiteral("No. Rekening")},
                         {QStringLiteral("no_alternatif"), QStringLiteral("No. Alternatif")},
                         {QStringLiteral("nasabah_id"), QStringLiteral("Nasabah ID")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")}});
    DBGrid1->setLook(SessionGridLook());
    sLabelTotal = new QLabel(QStringLiteral("Total Nasabah : 0"), grp_alias);
    sLabelTotal->setObjectName(QStringLiteral("sLabelTotal"));
    auto* data = new QVBoxLayout(grp_alias);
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
    layout->addWidget(grp_alias, 1);
    layout->addWidget(sGauge1);
    layout->addWidget(sPanel2);
    resize(1100, 660);

    connect(bt_kode_integrasi, &QPushButton::clicked, this, &Tfr_EntryMasterDataKreditKolektifWUG::bt_kode_integrasiClick);
    connect(bt_kode_produk, &QPushButton::clicked, this, &Tfr_EntryMasterDataKreditKolektifWUG::bt_kode_produkClick);
    connect(bt_kode_kantor, &QPushButton::clicked, this, &Tfr_EntryMasterDataKreditKolektifWUG::bt_kode_kantorClick);
    connect(kode_produk, &QLineEdit::editingFinished, this, &Tfr_EntryMasterDataKreditKolektifWUG::kode_produkExit);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EntryMasterDataKreditKolektifWUG::bt_saveClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_EntryMasterDataKreditKolektifWUG::bt_cancelClick);
    connect(bt_clear, &QPushButton::clicked, this, &Tfr_EntryMasterDataKreditKolektifWUG::bt_clearClick);
    FormCreate();
}

void Tfr_EntryMasterDataKreditKolektifWUG::FormCreate()
{
    Tfr_template::FormCreate();
    kode_integrasi->setText(GetParam(QStringLiteral("KRE_INTEGRASI_KREDIT_WUG"), QStringLiteral("07")));
    kode_produk->setText(GetParam(QStringLiteral("KRE_PRODUK_KREDIT_WUG"), QStringLiteral("58")));
    kode_kantor->setText(GetParam(QStringLiteral("KRE_KANTOR_KREDIT_WUG"), QStringLiteral("00")));
    kode_integrasiExit();
    kode_produkExit();
    kode_kantorExit();
    // Read here so that a database without them gets them with their
    // defaults; the booking reads them again for each run.
    GetParam(QStringLiteral("KRE_TYPE_KREDIT_WUG"), QStringLiteral("700"));
    GetParam(QStringLiteral("KRE_EMAIL_KREDIT_WUG"), QStringLiteral("wug@partner.invalid"));
    try {
        partner::ReadWugSettings();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    jml_suku_bunga->setAmount(Amount::fromInt(18));
    tgl_pengikatan->setDate(SystemDate);
    tgl_transaksi->setDate(SystemDate);
    MyQkreditKolektif.setMacro(QStringLiteral("SCHEMA"), DbStaging);
    MyQkreditKolektif.setMacro(QStringLiteral("ORDER"), QStringLiteral("ORDER BY kr.no_rekening"));
    setListDate();
    MyQkreditKolektifAfterRefresh();
    MarkFieldsFilled();
}

void Tfr_EntryMasterDataKreditKolektifWUG::setListDate()
{
    MyQkreditKolektif.setMacro(QStringLiteral("WHERE"), QStringLiteral(" AND kr.tgl_proses=") + SqlDate(tgl_transaksi->date()));
}

void Tfr_EntryMasterDataKreditKolektifWUG::MyQkreditKolektifAfterRefresh()
{
    if (!MyQkreditKolektif.open()) {
        ShowMsg(2, MyQkreditKolektif.errorText());
        return;
    }
    sLabelTotal->setText(QStringLiteral("Total Nasabah : ") + QString::number(MyQkreditKolektif.rowCount()));
}

void Tfr_EntryMasterDataKreditKolektifWUG::kode_integrasiExit() { partner::ShowIntegrationName(kode_integrasi, nama_integrasi); }

void Tfr_EntryMasterDataKreditKolektifWUG::kode_produkExit() { partner::ShowProductName(kode_produk, nama_produk); }

void Tfr_EntryMasterDataKreditKolektifWUG::kode_kantorExit() { partner::ShowOfficeName(kode_kantor, nama_kantor); }

void Tfr_EntryMasterDataKreditKolektifWUG::bt_kode_integrasiClick()
{
    partner::PickLoanIntegration(this, kode_integrasi, nama_integrasi);
}

void Tfr_EntryMasterDataKreditKolektifWUG::bt_kode_produkClick() { partner::PickLoanProduct(this, kode_produk, nama_produk); }

void Tfr_EntryMasterDataKreditKolektifWUG::bt_kode_kantorClick()
{
    partner::PickOffice(this, kode_kantor, nama_kantor, QStringLiteral("IT;ACCOUNTING;PUSAT"));
}

void Tfr_EntryMasterDataKreditKolektifWUG::bt_saveClick()
{
    if (!ShowMsg(3, QStringLiteral("Lanjutkan Proses Simpan data ?")))
        return;
    if (!CheckRequiredFields())
        return;
    zdb::SqlQuery& q = MyQkreditKolektif;
    MyQkreditKolektifAfterRefresh();
    const int count = q.rowCount();
    WriteUserLog(objectName(), true,
                 windowTitle() + u',' + LongDateId(SystemDate) + QStringLiteral(", Jml Rec : ") + QString::number(count)
                     + QStringLiteral(", ") + sLabelTotal->text());
    bt_save->setEnabled(false);
    sPanel2->setEnabled(false);
    if (count == 0) {
        ShowMsg(2, QStringLiteral("Maaf, tidak ada..."));
        sPanel2->setEnabled(true);
        return;
    }
    partner::WugBookingBatch batch;
    try {
        batch = partner::ReadWugSettings();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        sPanel2->setEnabled(true);
        bt_save->setEnabled(true);
        return;
    }
    batch.kode_integrasi = kode_integrasi->text().trimmed();
    batch.kode_produk = kode_produk->text().trimmed();
    batch.kode_kantor = kode_kantor->text().trimmed();
    batch.jml_suku_bunga = jml_suku_bunga->amount();
    batch.tgl_pengikatan = tgl_pengikatan->date();
    batch.tgl_transaksi = tgl_transaksi->date();
    // Without a product, office or integration code the loans would have no
    // numbers or no product: the run is refused before any row.
    if (const QString refusal = partner::WugRunRefusal(batch); !refusal.isEmpty()) {
        ShowMsg(2, refusal);
        sPanel2->setEnabled(true);
        bt_save->setEnabled(true);
        return;
    }

    sGauge1->setRange(0, count);
    sGauge1->setValue(0);
    sGauge1->show();
    DBGrid1->setEnabled(false);
    CollectiveFailList.clear();

    // The list as it stood when the run started: a loan sent meanwhile by
    // another workstation is refused by its own save.
    std::vector<partner::WugStagedLoan> loans;
    for (int r = 0; r < count; ++r) {
        auto field = [&q, r](const char* name) { return q.value(r, q.fieldIndex(QString::fromLatin1(name))).toString(); };
        loans.push_back({field("no_alternatif"), field("nasabah_id"), field("nama_nasabah")});
    }
    int booked = 0;
    QStringList givenUp;
    QStringList unknown;
    auto fail = [&givenUp](const partner::WugStagedLoan& l, const QString& reason) {
        givenUp << partner::AddToFailList(QStringLiteral("No. Rekening: "), l.no_rekening, l.nama_nasabah, reason);
    };
    for (size_t i = 0; i < loans.size(); ++i) {
        const partner::WugStagedLoan& l = loans[i];
        sGauge1->setValue(int(i) + 1);
        try {
            partner::WugBooking booking(batch, l);
            if (const QString refusal = booking.prepare(); !refusal.isEmpty()) {
                fail(l, refusal);
                continue;
            }
            kode_integrasi->setText(booking.kode_integrasi());
            if (booking.newCustomer())
                WriteUserLog(objectName(), true,
                             QStringLiteral("Entry Master Data Nasabah : , Nasabah id=") + booking.nasabah_id()
                                 + QStringLiteral(", Nama Nasabah=") + l.nama_nasabah);
            WriteUserLog(objectName(), true,
                         QStringLiteral("Entry Master Data Kredit : Verifikasi=0, No Rekening=") + booking.no_rekening()
                             + QStringLiteral(", Nama Nasabah=") + l.nama_nasabah + QStringLiteral(", Saldo Akhir=0.00"));
            switch (partner::SaveBookingRow(
                objectName(), [&booking] { return booking.script(); }, [&booking] { return booking.redrawNumbers(); })) {
            case SaveOutcome::Saved: ++booked; break;
            case SaveOutcome::NotSaved: fail(l, QString()); break;
            case SaveOutcome::Unknown: unknown << l.no_rekening; break;
            }
        } catch (const zdb::DbError& e) {
            fail(l, e.message());
        }
        QApplication::processEvents();
    }
    sGauge1->hide();
    DBGrid1->setEnabled(true);
    grp_master->setEnabled(false);
    grp_alias->setEnabled(false);
    bt_cancel->setText(QStringLiteral("Keluar"));
    sPanel2->setEnabled(true);
    MyQkreditKolektifAfterRefresh();
    partner::ShowBookingRunEnd(booked, givenUp, unknown);
}

void Tfr_EntryMasterDataKreditKolektifWUG::bt_clearClick()
{
    grp_master->setEnabled(true);
    grp_alias->setEnabled(true);
    bt_cancel->setText(QStringLiteral("Batal"));
    setTag(0);
    setListDate();
    MyQkreditKolektifAfterRefresh();
    bt_save->setEnabled(true);
}
