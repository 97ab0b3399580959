#include "partner/TransaksiRealisasiKreditKolektifNUKO.h"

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
#include "partner/BatchRun.h"
#include "partner/CollectiveDisbursement.h"
#include "partner/NukoDisbursement.h"
#include "partner/PartnerPickers.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

namespace {

QDateEdit* nukoDateEdit(QWidget* parent, const char* name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

}  // namespace

Tfr_TransaksiRealisasiKreditKolektifNUKO::Tfr_TransaksiRealisasiKreditKolektifNUKO(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_TransaksiRealisasiKreditKolektifNUKO"));
    setWindowTitle(QStringLiteral("Transaksi Realisasi / Pencairan Kredit Kolektif NUKO"));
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

    tgl_realisasi = nukoDateEdit(panels[2], "tgl_realisasi");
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
    auto* codes = new QFormLayout(panels[2]);
    codes->addRow(QStringLiteral("Tanggal Pencairan"), tgl_realisasi);
    codes->addRow(QStringLiteral("Kode Integrasi"), partner::CodeRow(kode_integrasi, bt_kode_integrasi, nama_integrasi));
    codes->addRow(QStringLiteral("Kode Produk"), partner::CodeRow(kode_produk, bt_kode_produk, nama_produk));
    codes->addRow(QStringLiteral("Area Kerja"), partner::CodeRow(kode_kantor, bt_kode_kantor, nama_kantor));
    codes->addRow(QStringLiteral("D"), partner::CodeRow(no_rek_coa_d, nullptr, nm_rek_coa_d));

    MyQKreditKolektif.setConnection(MainConnection());
    MyQKreditKolektif.setSql(partner::NukoLoanListSql());
    DBGrid1 = new zgrid::DataGrid(panels[3]);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQKreditKolektif);
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("jml_angsuran"), QStringLiteral("Tenor")},
                         {QStringLiteral("jml_pinjaman"), QStringLiteral("Plafond"), zgrid::CellFormat::Amount},
                         {QStringLiteral("provisi"), QStringLiteral("Provisi"), zgrid::CellFormat::Amount},
                         {QStringLiteral("adm_lainnya"), QStringLiteral("Adm"), zgrid::CellFormat::Amount},
                         {QStringLiteral("notariel"), QStringLiteral("Ass Jiwa"), zgrid::CellFormat::Amount},
                         {QStringLiteral("materai"), QStringLiteral("Ass Kebakaran"), zgrid::CellFormat::Amount},
                         {QStringLiteral("potongan12"), QStringLiteral("Lainnya"), zgrid::CellFormat::Amount},
                         {QStringLiteral("dana_cair"), QStringLiteral("Dana Cair"), zgrid::CellFormat::Amount}});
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
    resize(1100, 680);

    connect(tgl_realisasi, &QDateEdit::dateChanged, this, &Tfr_TransaksiRealisasiKreditKolektifNUKO::tgl_realisasiChange);
    connect(kode_produk, &QLineEdit::editingFinished, this, &Tfr_TransaksiRealisasiKreditKolektifNUKO::kode_produkExit);
    connect(bt_kode_integrasi, &QPushButton::clicked, this, &Tfr_TransaksiRealisasiKreditKolektifNUKO::bt_kode_integrasiClick);
    connect(bt_kode_produk, &QPushButton::clicked, this, &Tfr_TransaksiRealisasiKreditKolektifNUKO::bt_kode_produkClick);
    connect(bt_kode_kantor, &QPushButton::clicked, this, &Tfr_TransaksiRealisasiKreditKolektifNUKO::bt_kode_kantorClick);
    connect(cb_kode_transaksi, QOverload<int>::of(&QComboBox::activated), this,
            &Tfr_TransaksiRealisasiKreditKolektifNUKO::cb_kode_transaksiClick);
    connect(bt_proses, &QPushButton::clicked, this, &Tfr_TransaksiRealisasiKreditKolektifNUKO::bt_prosesClick);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_TransaksiRealisasiKreditKolektifNUKO::bt_cetakClick);
    connect(bt_batal, &QPushButton::clicked, this, &Tfr_TransaksiRealisasiKreditKolektifNUKO::bt_batalClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiRealisasiKreditKolektifNUKO::bt_resetClick);
    FormCreate();
}

void Tfr_TransaksiRealisasiKreditKolektifNUKO::FormCreate()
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
    cb_kode_transaksi->setCurrentIndex(cb_kode_transaksi->findData(QStringLiteral("110")));
    cb_kode_transaksiClick();
    cb_kode_transaksi->setEnabled(false);
    bt_cetak->setEnabled(false);
    for (QWidget* p : panels)
        p->setEnabled(true);
}

void Tfr_TransaksiRealisasiKreditKolektifNUKO::loadFromSettings()
{
    try {
        kode_integrasi->setText(GetParam(QStringLiteral("KRE_INTEGRASI_KREDIT_NUKO"), QStringLiteral("07")));
        kode_produk->setText(GetParam(QStringLiteral("KRE_PRODUK_KREDIT_NUKO"), QStringLiteral("56")));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    kode_kantor->setText(LoginKodeKantor);
    kode_integrasiExit();
    kode_kantorExit();
    partner::ShowProductName(kode_produk, nama_produk);
    reloadRun();
}

void Tfr_TransaksiRealisasiKreditKolektifNUKO::reloadRun()
{
    try {
        no_rek_coa_d->setText(GetSQLValue(QStringLiteral("SELECT kode_perk_kredit AS hasil FROM %1.kre_integrasi WHERE kode_integrasi=%2")
                                              .arg(DbName, QuotedStr(kode_integrasi->text().trimmed())))
                                  .trimmed());
        nm_rek_coa_d->setText(no_rek_coa_d->text().isEmpty() ? QString() : AccountName(no_rek_coa_d->text()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    MyQKreditKolektif.bindValue(QStringLiteral("tgl_realisasi"), tgl_realisasi->date().toString(Qt::ISODate));
    MyQKreditKolektif.bindValue(QStringLiteral("kode_kantor"), kode_kantor->text().trimmed());
    MyQKreditKolektif.bindValue(QStringLiteral("kode_produk"), kode_produk->text().trimmed());
    MyQKreditKolektifAfterRefresh();
}

void Tfr_TransaksiRealisasiKreditKolektifNUKO::MyQKreditKolektifAfterRefresh()
{
    if (!MyQKreditKolektif.open())
        ShowMsg(2, MyQKreditKolektif.errorText());
    DBGrid1->setQuery(&MyQKreditKolektif);
    // The total is of the plafonds, not of the net proceeds.
    Amount total;
    const int column = MyQKreditKolektif.fieldIndex(QStringLiteral("jml_pinjaman"));
    for (int r = 0; r < MyQKreditKolektif.rowCount() && column >= 0; ++r)
        total += Amount::fromText(MyQKreditKolektif.value(r, column).toString());
    jml_pencairan->setAmount(total);
}

void Tfr_TransaksiRealisasiKreditKolektifNUKO::tgl_realisasiChange() { loadFromSettings(); }

void Tfr_TransaksiRealisasiKreditKolektifNUKO::kode_integrasiExit()
{
    partner::ShowIntegrationName(kode_integrasi, nama_integrasi);
}

void Tfr_TransaksiRealisasiKreditKolektifNUKO::kode_produkExit()
{
    partner::ShowProductName(kode_produk, nama_produk);
    reloadRun();
}

void Tfr_TransaksiRealisasiKreditKolektifNUKO::kode_kantorExit()
{
    partner::ShowOfficeName(kode_kantor, nama_kantor);
}

// A picked code is what the list shows and the run disburses.
void Tfr_TransaksiRealisasiKreditKolektifNUKO::bt_kode_integrasiClick()
{
    if (partner::PickLoanIntegration(this, kode_integrasi, nama_integrasi))
        reloadRun();
}

void Tfr_TransaksiRealisasiKreditKolektifNUKO::bt_kode_produkClick()
{
    if (partner::PickLoanProduct(this, kode_produk, nama_produk))
        reloadRun();
}

void Tfr_TransaksiRealisasiKreditKolektifNUKO::bt_kode_kantorClick()
{
    if (partner::PickOffice(this, kode_kantor, nama_kantor, QStringLiteral("IT;ACCOUNTING;PUSAT")))
        reloadRun();
}

void Tfr_TransaksiRealisasiKreditKolektifNUKO::cb_kode_transaksiClick()
{
    try {
        if (GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_CETAK_KUITANSI_KHUSUS"), QString()) == u"YA")
            no_kuitansi->setText(loan::ProposedLoanReceipt(QString()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiRealisasiKreditKolektifNUKO::bt_prosesClick()
{
    partner::NukoRun run;
    zdb::SqlQuery& q = MyQKreditKolektif;
    auto field = [&q](int r, const char* name) { return q.value(r, q.fieldIndex(QString::fromLatin1(name))); };
    const Amount total = jml_pencairan->amount();
    try {
        run.verified = GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_VERIFIKASI_TRANSAKSI_REALISASI"), QString()) == u"OTOMATIS";
        run.kode_cabang_pusat =
            GetSQLValue(QStringLiteral("SELECT kode_cabang AS hasil FROM %1.app_kode_kantor WHERE sandi_cabang='001'").arg(DbName));
        if (total < Amount()) {
            ShowMsg(2, QStringLiteral("Jumlah Diterima < nol !, harap dicek kembali...!"));
            return;
        }
        run.kode_trans = cb_kode_transaksi->currentData().toString();
        run.deskripsi_trans = cb_kode_transaksi->currentText().mid(run.kode_trans.size() + 3);
        run.tob = kindTob_.value(run.kode_trans);
        run.kode_kantor = kode_kantor->text().trimmed();
        run.kode_cabang = GetBranchOfOffice(run.kode_kantor);
        run.tgl_realisasi = tgl_realisasi->date();
        run.businessDate = SystemDate;
        run.no_rek_coa_d = no_rek_coa_d->text().trimmed();
        run.no_kuitansi = no_kuitansi->text().trimmed();
        run.userid = LoginUserId;
        run.userOffice = LoginKodeKantor;
        run.ip_add = GetLocalIP();
        run.jml_pencairan = total;
        run.interOffice = [](const QString& branch, const QString& defaultAccount) {
            return GetParam(QStringLiteral("KODE_PERK_AKA_") + branch, defaultAccount).trimmed();
        };
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }

    bt_proses->setEnabled(false);
    DBGrid1->setEnabled(false);
    for (QWidget* p : panels)
        p->setEnabled(false);
    Amount limit;
    try {
        limit = Amount::fromText(GetSQLValue(QStringLiteral("SELECT %1 AS hasil FROM %2.`user` WHERE user_id=%3")
                                                 .arg(run.tob == u"T" ? QStringLiteral("pengeluaran") : QStringLiteral("pengeluaran_ob"),
                                                      DbUser, QuotedStr(LoginUserId))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
        return;
    approverName_.clear();
    if (BackDateMode || total > limit) {
        QStringList names;
        for (int r = 0; r < q.rowCount(); ++r)
            names << field(r, "nama_nasabah").toString();
        const partner::BatchAuthorisation request{total, run.tob, run.kode_trans + QStringLiteral(" - ") + run.deskripsi_trans,
                                                  run.tgl_realisasi, names, QStringLiteral("Pencairan Kolektif")};
        if (!partner::AskBatchAuthorisation(this, request, run.otorisasi, approverName_))
            return;
    }

    int committed = 0;
    QStringList givenUp;
    QStringList unknown;
    CollectiveFailList.clear();
    QHash<QString, QHash<QString, QString>> integrations;
    for (int r = 0; r < q.rowCount(); ++r) {
        partner::NukoLoan loan;
        loan.no_rekening = field(r, "no_rekening").toString().trimmed();
        loan.nama_nasabah = field(r, "nama_nasabah").toString();
        loan.norek_tabungan = field(r, "norek_tabungan").toString().trimmed();
        loan.kode_integrasi = field(r, "kode_integrasi").toString().trimmed();
        auto amount = [&](const char* name) { return Amount::fromText(field(r, name).toString()); };
        loan.amounts = {amount("jml_pinjaman"), amount("provisi"),   amount("adm_lainnya"), amount("notariel"),
                        amount("materai"),      amount("potongan1"), amount("potongan2"),   amount("potongan12")};
        loan.premi = amount("premi");
        loan.tabungan = amount("tabungan");
        loan.biaya_transaksi = amount("biaya_transaksi");
        DBGrid1->setCurrentRow(r);
        const QString line = loan.no_rekening + QStringLiteral(" an.: ") + loan.nama_nasabah;
        try {
            partner::ReadNukoLoan(loan, integrations);
            // A loan whose savings or accounts cannot take its postings is
            // refused before its script; the run goes on.
            if (const auto refusal = partner::NukoLoanRefusal(run, loan)) {
                givenUp << line + QStringLiteral(" : ") + *refusal;
                continue;
            }
            // One loan, one action: a lost reply is asked after, never
            // disbursed again.
            SaveAction save(objectName());
            SaveOptions options;
            options.errorFirst = true;
            options.question = SaveQuestion::SimpanRek(loan.no_rekening);
            switch (save.run(partner::NukoDisbursementScript(run, loan), options)) {
            case SaveOutcome::Saved:
                ++committed;
                lastLoanDue_ = loan.tgl_jatuh_tempo;
                lastLoanTenor_ = QString::number(loan.jml_angsuran);
                break;
            case SaveOutcome::NotSaved: givenUp << line; break;
            case SaveOutcome::Unknown: unknown << line; break;
            }
        } catch (const zdb::DbError& e) {
            givenUp << line + QStringLiteral(" : ") + e.message();
        }
        QApplication::processEvents();
    }
    for (const QString& g : givenUp)
        CollectiveFailList += g + QStringLiteral("\r\n");
    // The list again from the server: a disbursed loan leaves it.
    reloadRun();
    DBGrid1->setEnabled(true);
    bt_cetak->setEnabled(committed > 0);
    // A loan given up or of unknown outcome may be run again; the others
    // have left the list.
    bt_proses->setEnabled(!givenUp.isEmpty() || !unknown.isEmpty());
    if (bt_proses->isEnabled())
        panels[3]->setEnabled(true);
    lastRunTotal_ = total;
    ShowMsg(1, partner::BatchDoneText(QStringLiteral("Proses penyimpanan berhasil..."), committed, givenUp, unknown));
    if (!CollectiveFailList.isEmpty())
        ShowMsg(2, QStringLiteral("Maaf ada data tidak dapat diproses, dengan data sbb : \r\n") + CollectiveFailList);
}

void Tfr_TransaksiRealisasiKreditKolektifNUKO::bt_cetakClick()
{
    partner::PrintValidation(this, windowTitle(), {lastRunTotal_, approverName_, tgl_realisasi->date(), lastLoanDue_, lastLoanTenor_});
}

void Tfr_TransaksiRealisasiKreditKolektifNUKO::bt_resetClick()
{
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e != jml_pencairan)
            e->clear();
    jml_pencairan->setAmount(Amount());
    FormCreate();
}

void Tfr_TransaksiRealisasiKreditKolektifNUKO::bt_batalClick() { reject(); }
