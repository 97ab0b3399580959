#include "collateral/TransaksiPenjualanAYDA.h"
#include "loan/MasterDataKreditTerminal.h"

#include "collateral/ForeclosedSaleStore.h"
#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/ReportParams.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/DaftarPerkiraan.h"
#include "ledger/rules/JournalRules.h"
#include "loan/InstalmentPrints.h"
#include "loan/InstalmentStore.h"
#include "loan/WriteOffStore.h"
#include "savings/SavingsWidgets.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

namespace lr = loan::rules;
using savingsui::AmountEdit;
using savingsui::AmountOf;
using savingsui::SetAmount;

Tfr_TransaksiPenjualanAYDA::Tfr_TransaksiPenjualanAYDA(QWidget* parent)
    : LoanPostingForm(parent, QString::fromLatin1(kFormName))
{
    setObjectName(QString::fromLatin1(kFormName));
    setWindowTitle(QStringLiteral("Transaksi Penjualan AYDA"));
    account_ = MakeLoanAccountGroup(this);
    grp_data_rekening = account_.box;
    no_rekening = account_.no_rekening;
    no_rekening->setReadOnly(true);
    account_.bt_search_rek->setEnabled(false);
    nm_nasabah = account_.nm_nasabah;

    grp_info_ayda = new QGroupBox(QStringLiteral("Info Saldo AYDA"), this);
    grp_info_ayda->setObjectName(QStringLiteral("grp_info_ayda"));
    jml_ayda_pokok = AmountEdit(grp_info_ayda, "jml_ayda_pokok");
    jml_ayda_bunga = AmountEdit(grp_info_ayda, "jml_ayda_bunga");
    auto* info = new QFormLayout(grp_info_ayda);
    for (auto [field, text] : {std::pair{jml_ayda_pokok, "Pokok"}, std::pair{jml_ayda_bunga, "Bunga"}}) {
        field->setReadOnly(true);
        info->addRow(QString::fromLatin1(text), field);
    }

    grp_rincian_transaksi = new QGroupBox(QStringLiteral("Rincian Transaksi"), this);
    grp_rincian_transaksi->setObjectName(QStringLiteral("grp_rincian_transaksi"));
    QWidget* d = grp_rincian_transaksi;
    jml_setor_pokok = AmountEdit(d, "jml_setor_pokok", QStringLiteral("Harga Jual"));
    tgl_transaksi = savingsui::ShownDate(d, "tgl_transaksi");
    no_kwitansi = new QLineEdit(d);
    no_kwitansi->setObjectName(QStringLiteral("no_kwitansi"));
    no_kwitansi->setMaxLength(50);
    keterangan = new QLineEdit(d);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setMaxLength(250);
    auto* detail = new QFormLayout(d);
    detail->addRow(QStringLiteral("Harga Jual"), jml_setor_pokok);
    detail->addRow(QStringLiteral("Tgl Transaksi"), tgl_transaksi);
    detail->addRow(QStringLiteral("No. Kuitansi"), no_kwitansi);
    detail->addRow(QStringLiteral("Keterangan"), keterangan);

    grp_jenis_transaksi = new QGroupBox(QStringLiteral("Jenis Transaksi"), this);
    grp_jenis_transaksi->setObjectName(QStringLiteral("grp_jenis_transaksi"));
    cb_kode_transaksi = new QComboBox(grp_jenis_transaksi);
    cb_kode_transaksi->setObjectName(QStringLiteral("cb_kode_transaksi"));
    cb_kode_transaksi->addItem(QStringLiteral("700 - Penjualan AYDA Tunai"), lr::KodeSaleCash);
    cb_kode_transaksi->addItem(QStringLiteral("710 - Penjualan AYDA dari COA"), lr::KodeSaleCoa);
    (new QHBoxLayout(grp_jenis_transaksi))->addWidget(cb_kode_transaksi);
    grp_rek_coa = new QGroupBox(QStringLiteral("Kode Perkiraan (COA)"), this);
    grp_rek_coa->setObjectName(QStringLiteral("grp_rek_coa"));
    no_rek_coa = new QLineEdit(grp_rek_coa);
    no_rek_coa->setObjectName(QStringLiteral("no_rek_coa"));
    no_rek_coa->setMaxLength(30);
    bt_search_rek_coa = savingsui::PickButton(grp_rek_coa, "bt_search_rek_coa");
    bt_search_rek_coa->setText(QStringLiteral("..."));
    nm_rek_coa = savingsui::ShownEdit(grp_rek_coa, "nm_rek_coa");
    auto* coa = new QHBoxLayout(grp_rek_coa);
    coa->addWidget(no_rek_coa, 2);
    coa->addWidget(bt_search_rek_coa);
    coa->addWidget(nm_rek_coa, 4);

    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset Form"));
    bt_validasi = ScreenButton(this, "bt_validasi", QStringLiteral("Validasi"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("Simpan"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("Keluar"));
    bt_validasi->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_reset);
    buttons->addWidget(bt_validasi);
    buttons->addStretch(1);
    buttons->addWidget(bt_save);
    buttons->addWidget(bt_cancel);
    auto* middle = new QHBoxLayout;
    middle->addWidget(grp_info_ayda, 1);
    middle->addWidget(grp_rincian_transaksi, 2);
    auto* kind = new QHBoxLayout;
    kind->addWidget(grp_jenis_transaksi, 1);
    kind->addWidget(grp_rek_coa, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grp_data_rekening);
    layout->addLayout(middle);
    layout->addLayout(kind);
    layout->addLayout(buttons);

    connect(cb_kode_transaksi, &QComboBox::currentIndexChanged, this, &Tfr_TransaksiPenjualanAYDA::cb_kode_transaksiChange);
    OnExit(no_rek_coa, [this] { no_rek_coaExit(); });
    connect(bt_search_rek_coa, &QToolButton::clicked, this, &Tfr_TransaksiPenjualanAYDA::bt_search_rek_coaClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiPenjualanAYDA::bt_resetClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiPenjualanAYDA::bt_saveClick);
    connect(bt_validasi, &QPushButton::clicked, this, &Tfr_TransaksiPenjualanAYDA::bt_validasiClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_TransaksiPenjualanAYDA::bt_cancelClick);
    resize(860, 520);
    FormCreate();
    fr_TransaksiPenjualanAYDA = this;
}

Tfr_TransaksiPenjualanAYDA::~Tfr_TransaksiPenjualanAYDA()
{
    if (fr_TransaksiPenjualanAYDA == this)
        fr_TransaksiPenjualanAYDA = nullptr;
}

QString Tfr_TransaksiPenjualanAYDA::code() const { return cb_kode_transaksi->currentData().toString(); }

void Tfr_TransaksiPenjualanAYDA::setGroupsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{grp_data_rekening, grp_info_ayda, grp_rincian_transaksi})
        w->setEnabled(enabled);
}

void Tfr_TransaksiPenjualanAYDA::FormCreate()
{
    Tfr_template::FormCreate();
    if (!bt_cancel)
        return;  // the base constructor's run, before the controls exist
    setGroupsEnabled(true);
    clearPosting(account_.lbl_group3,
                 {account_.jml_pinjaman, account_.jml_sisa_pinjaman, jml_ayda_pokok, jml_ayda_bunga, jml_setor_pokok},
                 {account_.tgl_realisasi, account_.tgl_jt_tempo, tgl_transaksi}, tgl_transaksi);
    // The account cannot be entered here: a sale starts from the master.
    loan_ = loan::PaymentLoan{};
    proposeOwnReceipt(no_kwitansi);
    setTag(0);
}

void Tfr_TransaksiPenjualanAYDA::bt_resetClick()
{
    if (resetAllowed())
        FormCreate();
}

void Tfr_TransaksiPenjualanAYDA::ShowForeclosedLoan(const QString& account)
{
    loan_ = loan::ReadPaymentLoan(account);
    if (!loan_.found)
        return;
    ShowLoanAccount(account_, loan_);
    SetAmount(jml_ayda_pokok, Amount::fromText(LookupText(DbName + QStringLiteral(".kredit"), QStringLiteral("no_rekening"), account,
                                                          QStringLiteral("saldo_ayda_pokok"))));
    SetAmount(jml_ayda_bunga, Amount::fromText(LookupText(DbName + QStringLiteral(".kredit"), QStringLiteral("no_rekening"), account,
                                                          QStringLiteral("saldo_ayda_bunga"))));
    SetAmount(jml_setor_pokok, AmountOf(jml_ayda_pokok));
    cb_kode_transaksiChange();
}

void Tfr_TransaksiPenjualanAYDA::cb_kode_transaksiChange()
{
    if (!loan_.found)
        return;
    keterangan->setText(lr::SaleDescription(code(), loan_.no_rekening, loan_.nama_nasabah));
}

void Tfr_TransaksiPenjualanAYDA::no_rek_coaExit()
{
    const QString kode = no_rek_coa->text().trimmed();
    if (!kode.isEmpty())
        nm_rek_coa->setText(AccountName(kode));
}

void Tfr_TransaksiPenjualanAYDA::bt_search_rek_coaClick()
{
    auto picker = std::make_unique<Tfr_DaftarPerkiraan>(this);
    picker->MyQDaftarPerkiraan.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE 0=0"));
    if (!IsAdminUser(LoginUser) && !IsUserInGroup(LoginUser, QStringLiteral("ACCOUNTING"))
        && GetParam(QStringLiteral("LIMIT_KODE_PERK_TRANS"), QString()) == u"YA")
        picker->MyQDaftarPerkiraan.setMacro(
            QStringLiteral("WHERE2"), QStringLiteral(" AND kode_perk IN (SELECT kode_perk FROM %1.app_kode_perk_limit WHERE modul=%2)")
                                          .arg(DbName, QuotedStr(QStringLiteral("ABA"))));
    picker->setTag(0);
    ExecModal(*picker);
    if (picker->Tag() != 2)
        return;
    no_rek_coa->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("kode_perk")));
    nm_rek_coa->setText(picker->MyQDaftarPerkiraan.text(QStringLiteral("nama_perk")).trimmed());
    setTag(1);
}

void Tfr_TransaksiPenjualanAYDA::bt_saveClick()
{
    if (save_.pending()) {
        saved(save_.resume());
        return;
    }
    if (!loan_.found)
        return;
    if (!ShowMsg(3, QStringLiteral("Yakin akan menyimpan data ini ?")))
        return;
    try {
        const Amount price = AmountOf(jml_setor_pokok);
        const Amount carried = AmountOf(jml_ayda_pokok);
        // The loan as it stands now: the master's list may be older.
        const QString ayda = LookupText(DbName + QStringLiteral(".kredit"), QStringLiteral("no_rekening"), loan_.no_rekening,
                                        QStringLiteral("ayda"));
        if (const auto refusal = lr::SaleRefusal(ayda, carried, price)) {
            ShowMsg(2, *refusal);
            return;
        }
        if (!CheckRequiredFields())
            return;
        if (KodePerkKas.trimmed().isEmpty()) {
            ShowMsg(2, QStringLiteral("Kode perkiraan pokok belum didefinisikan !"));
            return;
        }
        const bool throughCoa = code() == lr::KodeSaleCoa;
        if (throughCoa && (no_rek_coa->text().trimmed().isEmpty() || !DetailAccountExists(no_rek_coa->text().trimmed()))) {
            ShowMsg(2, QStringLiteral("Maaf, Kode Perkiraan harus di isi...!"));
            return;
        }
        const lr::SaleAccounts accounts = collateral::ReadSaleAccounts(
            loan_.kode_integrasi, loan_.jenis_agunan, throughCoa ? no_rek_coa->text() : KodePerkKas);
        if (const auto refusal = lr::SaleAccountRefusal(accounts, carried, price)) {
            ShowMsg(2, *refusal);
            return;
        }
        const bool verified = verifiedAutomatically();
        if (verified) {
            if (const auto unbalanced =
                    ledger::rules::CheckJournalBalance(QStringLiteral("KRE"), lr::SaleLines(accounts, carried, price))) {
                ShowMsg(2, *unbalanced);
                return;
            }
        }
        setGroupsEnabled(false);
        bt_save->setEnabled(false);
        bt_validasi->setEnabled(false);
        const loan::WriteOffStart start = loan::TakeWriteOffStart();
        timeOfDay_ = start.jam;
        WriteUserLog(QString::fromLatin1(kFormName), true,
                     lr::WriteOffActivityText(windowTitle(), tgl_transaksi->date(), loan_.no_rekening, nm_nasabah->text(),
                                                 jml_setor_pokok->text()));
        if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
            return;
        lr::Sale s;
        s.saleId = start.settlementId;
        s.resultId = start.writtenOffId;
        s.tgl_trans = tgl_transaksi->date();
        s.no_rekening = loan_.no_rekening;
        s.kuitansi = no_kwitansi->text().trimmed();
        s.angsuran_ke = GetSQLValue(QStringLiteral("SELECT %1.get_next_angsuran(%2, %3) AS hasil")
                                        .arg(DbName, QuotedStr(loan_.no_rekening), SqlDate(SystemDate)))
                            .toInt();
        s.kode_trans = code();
        s.gainCode = GetParam(QStringLiteral("KODE_TRANS_AYDA_KEUNTUNGAN"), QStringLiteral("386"));
        s.lossCode = GetParam(QStringLiteral("KODE_TRANS_AYDA_KERUGIAN"), QStringLiteral("387"));
        s.carried = carried;
        s.price = price;
        s.keterangan = keterangan->text();
        s.verified = verified;
        s.userid = LoginUserId;
        s.accrual = accrualOn();
        s.kode_kantor = LoginKodeKantor;
        s.kode_perk_ob = accounts.ayda;
        s.jam = start.jam;
        s.ip_add = GetLocalIP();
        savingSaleId_ = s.saleId;
        saved(runPostingSave(collateral::ForeclosedSaleScript(s, accounts, loan_.kode_kantor)));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        setGroupsEnabled(true);
        bt_save->setEnabled(true);
    }
}

void Tfr_TransaksiPenjualanAYDA::saved(SaveOutcome outcome)
{
    if (!leftUnbooked(outcome, bt_save, [this] { setGroupsEnabled(true); })) {
        // One screen books one sale: "Simpan" stays closed.
        lastSaleId_ = savingSaleId_;
        bt_validasi->setEnabled(true);
        ShowMsg(1, QStringLiteral("Proses penyimpanan berhasil..."));
    }
    // The screen stays open after a sale, for its validation print.
    setTag(1);
}

void Tfr_TransaksiPenjualanAYDA::bt_validasiClick()
{
    try {
        WriteUserLog(QString::fromLatin1(kFormName), true,
                     QStringLiteral("Cetak Validasi ") + cb_kode_transaksi->currentText() + QStringLiteral(", COA : ")
                         + no_rek_coa->text() + QStringLiteral(", Tanggal : ") + LongDateId(tgl_transaksi->date())
                         + QStringLiteral(", No Rekening : ") + loan_.no_rekening + QStringLiteral(", No Kwitansi : ")
                         + no_kwitansi->text() + QStringLiteral(", Nama Nasabah : ") + nm_nasabah->text()
                         + QStringLiteral(", Jumlah : ") + jml_setor_pokok->text());
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bt_validasi->setEnabled(false);
        zrep::ReportEngine engine = PrepareReport(QStringLiteral("RvValidasiAYDA.zrpt"));
        const QString price = AmountOf(jml_setor_pokok).toDisplay(2);
        engine.setParameter(QStringLiteral("cNamaUser"), LoginUser.toUpper());
        engine.setParameter(QStringLiteral("cOtorisator"), QString());
        engine.setParameter(QStringLiteral("cRekNo"), loan_.no_rekening);
        engine.setParameter(QStringLiteral("cRekNama"), nm_nasabah->text());
        engine.setParameter(QStringLiteral("cJmlBayar"), price);
        engine.setParameter(QStringLiteral("cTotalBayar"), price);
        engine.setParameter(QStringLiteral("cKwitansi"), no_kwitansi->text());
        engine.setParameter(QStringLiteral("cTglTransaksi"), SystemDate.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Jam : ")
                                                                 + timeOfDay_.toString(QStringLiteral("HH:mm:ss")));
        engine.setParameter(QStringLiteral("cKetValidasi"), keterangan->text());
        loan::PreviewLoanPrint(this, engine, lastPrint_);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
    }
    QApplication::restoreOverrideCursor();
    bt_validasi->setEnabled(GetParam(QStringLiteral("KRE_CETAK_ULANG_VALIDASI"), QStringLiteral("YA")) == u"YA");
    setTag(0);
}

void InstallForeclosedSaleOpener()
{
    OpenForeclosedSale = [](QWidget* owner, const QString& no_rekening) {
        Tfr_TransaksiPenjualanAYDA sale(owner);
        try {
            sale.ShowForeclosedLoan(no_rekening);
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
            return false;
        }
        sale.setTag(0);
        ExecModal(sale);
        // The screen stays open after a sale for its validation print: a
        // sale was saved when it has a row.
        return sale.LastSaleId() != 0;
    };
}
