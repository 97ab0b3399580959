#include "partner/RealisasiKolektifScreen.h"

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
#include "partner/PartnerPickers.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

Tfr_RealisasiKolektifScreen::Tfr_RealisasiKolektifScreen(QWidget* parent, const QString& formName, const QString& title,
                                                         const QString& officeRoles, const QString& kind)
    : Tfr_template(parent), officeRoles_(officeRoles), kind_(kind)
{
    setObjectName(formName);
    setWindowTitle(title);
    setSizeGripEnabled(true);
}

QDateEdit* Tfr_RealisasiKolektifScreen::DateEdit(QWidget* parent, const char* name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

void Tfr_RealisasiKolektifScreen::buildScreen(const Shape& shape)
{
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

    tgl_realisasi = DateEdit(panels[2], "tgl_realisasi");
    if (shape.moreDates)
        shape.moreDates();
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
    if (shape.moreAccounts)
        shape.moreAccounts();
    auto* codes = new QFormLayout(panels[2]);
    codes->addRow(QStringLiteral("Tanggal Pencairan"), tgl_realisasi);
    if (shape.dateRows)
        shape.dateRows(codes);
    codes->addRow(QStringLiteral("Kode Integrasi"), partner::CodeRow(kode_integrasi, bt_kode_integrasi, nama_integrasi));
    codes->addRow(QStringLiteral("Kode Produk"), partner::CodeRow(kode_produk, bt_kode_produk, nama_produk));
    codes->addRow(QStringLiteral("Area Kerja"), partner::CodeRow(kode_kantor, bt_kode_kantor, nama_kantor));
    if (shape.accountRows)
        shape.accountRows(codes);
    codes->addRow(QStringLiteral("D"), partner::CodeRow(no_rek_coa_d, nullptr, nm_rek_coa_d));
    if (shape.lastRows)
        shape.lastRows(codes);

    MyQKreditKolektif.setConnection(MainConnection());
    MyQKreditKolektif.setSql(shape.listSql);
    DBGrid1 = new zgrid::DataGrid(panels[3]);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQKreditKolektif);
    if (shape.multiSelect)
        DBGrid1->setMultiSelect(true);
    DBGrid1->setColumns(shape.columns);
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
    resize(shape.width, 680);

    connect(tgl_realisasi, &QDateEdit::dateChanged, this, &Tfr_RealisasiKolektifScreen::tgl_realisasiChange);
    connect(kode_produk, &QLineEdit::editingFinished, this, &Tfr_RealisasiKolektifScreen::kode_produkExit);
    connect(bt_kode_integrasi, &QPushButton::clicked, this, &Tfr_RealisasiKolektifScreen::bt_kode_integrasiClick);
    connect(bt_kode_produk, &QPushButton::clicked, this, &Tfr_RealisasiKolektifScreen::bt_kode_produkClick);
    connect(bt_kode_kantor, &QPushButton::clicked, this, &Tfr_RealisasiKolektifScreen::bt_kode_kantorClick);
    connect(cb_kode_transaksi, QOverload<int>::of(&QComboBox::activated), this, &Tfr_RealisasiKolektifScreen::cb_kode_transaksiClick);
    connect(bt_proses, &QPushButton::clicked, this, &Tfr_RealisasiKolektifScreen::bt_prosesClick);
    connect(bt_cetak, &QPushButton::clicked, this, &Tfr_RealisasiKolektifScreen::bt_cetakClick);
    connect(bt_batal, &QPushButton::clicked, this, &Tfr_RealisasiKolektifScreen::bt_batalClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_RealisasiKolektifScreen::bt_resetClick);
}

void Tfr_RealisasiKolektifScreen::FormCreate()
{
    Tfr_template::FormCreate();
    try {
        partner::LoadDisbursementKinds(cb_kode_transaksi, kindTob_);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    resetDates();
    loadFromSettings();
    cb_kode_transaksi->setCurrentIndex(cb_kode_transaksi->findData(kind_));
    cb_kode_transaksiClick();
    cb_kode_transaksi->setEnabled(false);
    bt_cetak->setEnabled(false);
    if (enableProsesOnCreate_)
        bt_proses->setEnabled(true);
    for (QWidget* p : panels)
        p->setEnabled(true);
}

void Tfr_RealisasiKolektifScreen::resetDates()
{
    {
        const QSignalBlocker quiet(tgl_realisasi);
        tgl_realisasi->setDate(SystemDate);
    }
    tgl_realisasi->setEnabled(true);
}

void Tfr_RealisasiKolektifScreen::loadCodes(const QString& integrationKey, const QString& integrationDefault,
                                            const QString& productKey, const QString& productDefault)
{
    try {
        kode_integrasi->setText(GetParam(integrationKey, integrationDefault));
        kode_produk->setText(GetParam(productKey, productDefault));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    kode_kantor->setText(LoginKodeKantor);
    showNamesAndReload();
}

void Tfr_RealisasiKolektifScreen::showNamesAndReload()
{
    kode_integrasiExit();
    kode_kantorExit();
    partner::ShowProductName(kode_produk, nama_produk);
    reloadRun();
}

void Tfr_RealisasiKolektifScreen::reloadRun()
{
    try {
        showDebitAccount();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    reopenList();
}

void Tfr_RealisasiKolektifScreen::showDebitAccount()
{
    no_rek_coa_d->setText(GetSQLValue(QStringLiteral("SELECT kode_perk_kredit AS hasil FROM %1.kre_integrasi WHERE kode_integrasi=%2")
                                          .arg(DbName, QuotedStr(kode_integrasi->text().trimmed())))
                              .trimmed());
    nm_rek_coa_d->setText(no_rek_coa_d->text().isEmpty() ? QString() : AccountName(no_rek_coa_d->text()));
}

void Tfr_RealisasiKolektifScreen::reopenList()
{
    MyQKreditKolektif.bindValue(QStringLiteral("tgl_realisasi"), tgl_realisasi->date().toString(Qt::ISODate));
    MyQKreditKolektif.bindValue(QStringLiteral("kode_kantor"), kode_kantor->text().trimmed());
    MyQKreditKolektif.bindValue(QStringLiteral("kode_produk"), kode_produk->text().trimmed());
    MyQKreditKolektifAfterRefresh();
}

void Tfr_RealisasiKolektifScreen::MyQKreditKolektifAfterRefresh()
{
    if (!MyQKreditKolektif.open())
        ShowMsg(2, MyQKreditKolektif.errorText());
    DBGrid1->setQuery(&MyQKreditKolektif);
    jml_pencairan->setAmount(listedTotal());
}

Amount Tfr_RealisasiKolektifScreen::listedTotal()
{
    Amount total;
    const int column = MyQKreditKolektif.fieldIndex(QStringLiteral("jml_pinjaman"));
    for (int r = 0; column >= 0 && r < MyQKreditKolektif.rowCount(); ++r)
        total += Amount::fromText(MyQKreditKolektif.value(r, column).toString());
    return total;
}

void Tfr_RealisasiKolektifScreen::tgl_realisasiChange() { loadFromSettings(); }

void Tfr_RealisasiKolektifScreen::kode_integrasiExit()
{
    partner::ShowIntegrationName(kode_integrasi, nama_integrasi);
}

void Tfr_RealisasiKolektifScreen::kode_produkExit()
{
    partner::ShowProductName(kode_produk, nama_produk);
    reloadRun();
}

void Tfr_RealisasiKolektifScreen::kode_kantorExit()
{
    partner::ShowOfficeName(kode_kantor, nama_kantor);
}

// A picked code is what the list shows and the run disburses.
void Tfr_RealisasiKolektifScreen::bt_kode_integrasiClick()
{
    if (partner::PickLoanIntegration(this, kode_integrasi, nama_integrasi))
        reloadRun();
}

void Tfr_RealisasiKolektifScreen::bt_kode_produkClick()
{
    if (partner::PickLoanProduct(this, kode_produk, nama_produk))
        reloadRun();
}

void Tfr_RealisasiKolektifScreen::bt_kode_kantorClick()
{
    if (partner::PickOffice(this, kode_kantor, nama_kantor, officeRoles_))
        reloadRun();
}

void Tfr_RealisasiKolektifScreen::cb_kode_transaksiClick()
{
    try {
        if (GetSetting(QStringLiteral("KRE"), QStringLiteral("KRE_CETAK_KUITANSI_KHUSUS"), QString()) == u"YA")
            no_kuitansi->setText(loan::ProposedLoanReceipt(QString()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

bool Tfr_RealisasiKolektifScreen::confirmRun(const Amount& total, const QString& tob, const QString& kindText, const QDate& date,
                                             const std::function<QStringList()>& names, const QString& subject,
                                             QString& otorisasi)
{
    bt_proses->setEnabled(false);
    DBGrid1->setEnabled(false);
    for (QWidget* p : panels)
        p->setEnabled(false);
    Amount limit;
    try {
        limit = Amount::fromText(GetSQLValue(QStringLiteral("SELECT %1 AS hasil FROM %2.`user` WHERE user_id=%3")
                                                 .arg(tob == u"T" ? QStringLiteral("pengeluaran") : QStringLiteral("pengeluaran_ob"),
                                                      DbUser, QuotedStr(LoginUserId))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
        return false;
    approverName_.clear();
    if (BackDateMode || total > limit) {
        const partner::BatchAuthorisation request{total, tob, kindText, date, names(), subject};
        if (!partner::AskBatchAuthorisation(this, request, otorisasi, approverName_))
            return false;
    }
    return true;
}

void Tfr_RealisasiKolektifScreen::saveLoan(const QStringList& script, const QString& no_rekening, const QString& line,
                                           const QDate& due, int tenor, int& committed, QStringList& givenUp, QStringList& unknown)
{
    SaveAction save(objectName());
    SaveOptions options;
    options.errorFirst = true;
    options.question = SaveQuestion::SimpanRek(no_rekening);
    switch (save.run(script, options)) {
    case SaveOutcome::Saved: loanSaved(due, tenor, committed); break;
    case SaveOutcome::NotSaved: givenUp << line; break;
    case SaveOutcome::Unknown: unknown << line; break;
    }
}

void Tfr_RealisasiKolektifScreen::loanSaved(const QDate& due, int tenor, int& committed)
{
    ++committed;
    lastLoanDue_ = due;
    lastLoanTenor_ = QString::number(tenor);
}

void Tfr_RealisasiKolektifScreen::finishRun(int committed, const QStringList& givenUp, const QStringList& unknown,
                                            const Amount& total, bool listFailures)
{
    if (listFailures)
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
    if (listFailures && !CollectiveFailList.isEmpty())
        ShowMsg(2, QStringLiteral("Maaf ada data tidak dapat diproses, dengan data sbb : \r\n") + CollectiveFailList);
}

void Tfr_RealisasiKolektifScreen::bt_cetakClick()
{
    lastPrint_ = partner::PrintValidation(this, windowTitle(),
                                          {lastRunTotal_, approverName_, tgl_realisasi->date(), lastLoanDue_, lastLoanTenor_});
}

void Tfr_RealisasiKolektifScreen::bt_resetClick()
{
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e != jml_pencairan)
            e->clear();
    jml_pencairan->setAmount(Amount());
    FormCreate();
}

void Tfr_RealisasiKolektifScreen::bt_batalClick() { reject(); }
