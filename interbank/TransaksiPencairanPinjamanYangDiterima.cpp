/*
 * Records a drawdown of a borrowing received: an account is typed or picked, its instalment
 * schedule is imported from a spreadsheet for one batch, and one save writes the drawdown with
 * that schedule. Accepting an account fills account_ and the two branch codes that the save later
 * checks against. The import stores its lines in the table and refreshSchedule reads them back
 * into schedule_, the copy used by the totals, the checks and the save script. The transaction
 * code decides which groups show and which fields are required. The save hands its script to
 * save_, and saved() turns the outcome into button states, enabling the validation slip once the
 * drawdown is stored.
 */
#include "interbank/TransaksiPencairanPinjamanYangDiterima.h"

#include "core/AddMemo.h"

#include "core/AmountInput.h"
#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/FormPreview.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "interbank/BorrowingFields.h"
#include "ledger/JournalValidation.h"
#include "platform/sheet/XlsReader.h"
#include "security/Otorisasi.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QVBoxLayout>

using namespace interbank;
using namespace interbank::rules;
using zgrid::CellFormat;

namespace {
// One key serves the base class, the object name and the user log, so the log entries and the form
// keep the same name.
const QString kPencairanForm = QStringLiteral("fr_TransaksiPencairanPinjamanYangDiterima");

}  // namespace

Tfr_TransaksiPencairanPinjamanYangDiterima::Tfr_TransaksiPencairanPinjamanYangDiterima(QWidget* parent)
    : BorrowingDesk(parent, kPencairanForm), MyQKodeTrans(MainConnection()), MyQTempJadwal(MainConnection())
{
    setObjectName(kPencairanForm);
    setWindowTitle(QStringLiteral("Transaksi Pencairan Pinjaman Yang Diterima"));
    setSizeGripEnabled(true);
    MyQKodeTrans.setObjectName(QStringLiteral("MyQKodeTrans"));
    // The combo offers these three codes and no others, in code order; the handlers then branch on
    // code() instead of on the position in the list.
    MyQKodeTrans.setSql(QStringLiteral("SELECT kode_trans, deskripsi_trans, tob FROM %1.abp_kode_trans "
                                       "WHERE kode_trans IN ('100','101','109') ORDER BY kode_trans")
                            .arg(DbName));
    MyQTempJadwal.setObjectName(QStringLiteral("MyQTempJadwal"));
    // &WHERE is a macro, filled by refreshSchedule before the query is opened; the statement has
    // no filter of its own. Sorting by trans_id after angsuran_ke gives lines with the same
    // instalment number a fixed order.
    MyQTempJadwal.setSql(QStringLiteral("SELECT trans_id, batch_id, no_rekening, tgl_trans, angsuran_ke, angsuran_pokok, angsuran_bunga, "
                                        "os_pokok, provisi, adm, biaya_trans, materai, tab_wajib, premi, notaris, jumlah "
                                        "FROM %1.abp_jadwal_angsuran &WHERE ORDER BY angsuran_ke, trans_id")
                             .arg(DbName));

    // Read-only edits show what comes with the account or is computed here, so the user can select
    // and copy the text but not change it.
    auto edit = [this](const char* name, bool readOnly = false) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(readOnly);
        return e;
    };
    auto date = [this](const char* name) {
        auto* d = new QDateEdit(this);
        d->setObjectName(QString::fromLatin1(name));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    cb_kode_trans = new QComboBox(this);
    cb_kode_trans->setObjectName(QStringLiteral("cb_kode_trans"));
    no_rekening = edit("no_rekening");
    bt_search_no_rekening = ScreenButton(this, "bt_search_no_rekening", QStringLiteral("..."));
    nm_bank = edit("nm_bank", true);
    no_rek_bank = edit("no_rek_bank", true);
    nm_integrasi = edit("nm_integrasi", true);
    tgl_mulai = date("tgl_mulai");
    tgl_mulai->setEnabled(false);
    jk_waktu = new QSpinBox(this);
    jk_waktu->setObjectName(QStringLiteral("jk_waktu"));
    // The range is set because a QSpinBox stops at 99 by default: a term of 120 would otherwise be
    // shown as 99.
    jk_waktu->setRange(0, 9999);
    jk_waktu->setEnabled(false);
    tgl_jt_tempo = date("tgl_jt_tempo");
    tgl_jt_tempo->setEnabled(false);
    tgl_transaksi = date("tgl_transaksi");
    no_bukti = edit("no_bukti");
    jml_pokok = new AmountInput(this, QStringLiteral("jml_pokok"), QStringLiteral("Jumlah Pokok"));
    jml_adm = new AmountInput(this, QStringLiteral("jml_adm"), QStringLiteral("Jumlah Adm"));
    jml_provisi = new AmountInput(this, QStringLiteral("jml_provisi"), QStringLiteral("Jumlah Provisi"));
    jml_biaya = new AmountInput(this, QStringLiteral("jml_biaya"), QStringLiteral("Biaya Transaksi"));
    keterangan = new QPlainTextEdit(this);
    keterangan->setObjectName(QStringLiteral("keterangan"));
    keterangan->setMaximumHeight(50);
    batch_id = new QSpinBox(this);
    batch_id->setObjectName(QStringLiteral("batch_id"));
    // A spin box clamps what setValue gives it, so a proposed batch of 0 would show as 1. It is
    // read-only because the number is proposed from the account picked, and the schedule is stored
    // and read under it.
    batch_id->setRange(1, 9999);
    batch_id->setReadOnly(true);

    auto* left = new QVBoxLayout;
    auto* gbKode = new QGroupBox(QStringLiteral("Jenis Transaksi"), this);
    (new QHBoxLayout(gbKode))->addWidget(cb_kode_trans);
    left->addWidget(gbKode);
    auto* gbRek = new QGroupBox(QStringLiteral("Data Rekening"), this);
    auto* fr = new QFormLayout(gbRek);
    auto* rekRow = new QHBoxLayout;
    rekRow->addWidget(no_rekening);
    rekRow->addWidget(bt_search_no_rekening);
    rekRow->addWidget(nm_bank, 1);
    fr->addRow(QStringLiteral("No Rekening"), rekRow);
    fr->addRow(QStringLiteral("No Rek Bank"), no_rek_bank);
    fr->addRow(QStringLiteral("Integrasi"), nm_integrasi);
    fr->addRow(QStringLiteral("Tgl Mulai"), tgl_mulai);
    fr->addRow(QStringLiteral("Jk. Waktu"), jk_waktu);
    fr->addRow(QStringLiteral("Jt. Tempo"), tgl_jt_tempo);
    left->addWidget(gbRek);
    auto* gbTrans = new QGroupBox(QStringLiteral("Data Transaksi"), this);
    auto* ft = new QFormLayout(gbTrans);
    ft->addRow(QStringLiteral("Tanggal Pencairan"), tgl_transaksi);
    ft->addRow(QStringLiteral("No. Bukti"), no_bukti);
    ft->addRow(QStringLiteral("Jumlah Pokok"), jml_pokok);
    ft->addRow(QStringLiteral("Jumlah Adm"), jml_adm);
    ft->addRow(QStringLiteral("Jumlah Provisi"), jml_provisi);
    ft->addRow(QStringLiteral("Biaya Transaksi"), jml_biaya);
    ft->addRow(QStringLiteral("Keterangan"), keterangan);
    ft->addRow(QStringLiteral("Batch ID"), batch_id);
    left->addWidget(gbTrans);
    gb_migrasi = new QGroupBox(QStringLiteral("Data Migrasi"), this);
    gb_migrasi->setObjectName(QStringLiteral("gb_migrasi"));
    auto* fm = new QFormLayout(gb_migrasi);
    tgl_migrasi = date("tgl_migrasi");
    // Not open to the user: FormCreate sets it to SystemDate, and the save passes that date to
    // RemaindersAt to work out what is left of the fees.
    tgl_migrasi->setEnabled(false);
    jml_migrasi_pokok = new AmountInput(gb_migrasi, QStringLiteral("jml_migrasi_pokok"), QStringLiteral("Saldo Akhir Pokok"));
    jml_migrasi_provisi = new AmountInput(gb_migrasi, QStringLiteral("jml_migrasi_provisi"), QStringLiteral("Saldo Akhir Provisi"));
    jml_migrasi_adm = new AmountInput(gb_migrasi, QStringLiteral("jml_migrasi_adm"), QStringLiteral("Saldo Akhir Adm"));
    jml_migrasi_biaya = new AmountInput(gb_migrasi, QStringLiteral("jml_migrasi_biaya"), QStringLiteral("Saldo Akhir Biaya Transaksi"));
    fm->addRow(QStringLiteral("Tgl Migrasi"), tgl_migrasi);
    fm->addRow(QStringLiteral("Saldo Akhir Pokok"), jml_migrasi_pokok);
    fm->addRow(QStringLiteral("Saldo Akhir Provisi"), jml_migrasi_provisi);
    fm->addRow(QStringLiteral("Saldo Akhir Adm"), jml_migrasi_adm);
    fm->addRow(QStringLiteral("Saldo Akhir Biaya Transaksi"), jml_migrasi_biaya);
    left->addWidget(gb_migrasi);
    gb_coa = new QGroupBox(QStringLiteral("Kode Perkiraan (COA)"), this);
    gb_coa->setObjectName(QStringLiteral("gb_coa"));
    kode_perkiraan = new QLineEdit(gb_coa);
    kode_perkiraan->setObjectName(QStringLiteral("kode_perkiraan"));
    bt_kode_perkiraan = ScreenButton(gb_coa, "bt_kode_perkiraan", QStringLiteral("..."));
    nm_kode_perkiraan = new QLineEdit(gb_coa);
    nm_kode_perkiraan->setObjectName(QStringLiteral("nm_kode_perkiraan"));
    nm_kode_perkiraan->setReadOnly(true);
    auto* fc = new QHBoxLayout(gb_coa);
    fc->addWidget(kode_perkiraan);
    fc->addWidget(bt_kode_perkiraan);
    fc->addWidget(nm_kode_perkiraan, 1);
    left->addWidget(gb_coa);
    left->addStretch(1);

    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The grid shows the rows of this query directly, while the checks and totals work on
    // schedule_; refreshSchedule reads both so that they describe the same account and batch.
    DBGrid1->setQuery(&MyQTempJadwal);
    DBGrid1->setColumns({{QStringLiteral("tgl_trans"), QStringLiteral("Tanggal")},
                         {QStringLiteral("angsuran_ke"), QStringLiteral("Angs ke")},
                         {QStringLiteral("angsuran_pokok"), QStringLiteral("Angsuran Pokok"), CellFormat::Amount},
                         {QStringLiteral("angsuran_bunga"), QStringLiteral("Angsuran Bunga"), CellFormat::Amount},
                         {QStringLiteral("os_pokok"), QStringLiteral("Baki Debet"), CellFormat::Amount}});
    Gauge = new QProgressBar(this);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    Gauge->hide();
    total_pokok = edit("total_pokok", true);
    total_bunga = edit("total_bunga", true);
    bt_import_jadwal = ScreenButton(this, "bt_import_jadwal", QStringLiteral("Import Jadwal"));
    auto* right = new QVBoxLayout;
    right->addWidget(DBGrid1, 1);
    right->addWidget(Gauge);
    auto* totals = new QHBoxLayout;
    totals->addWidget(new QLabel(QStringLiteral("Total Pokok"), this));
    totals->addWidget(total_pokok);
    totals->addWidget(new QLabel(QStringLiteral("Total Bunga"), this));
    totals->addWidget(total_bunga);
    totals->addWidget(bt_import_jadwal);
    right->addLayout(totals);

    sLabelInfo = new QLabel(this);
    sLabelInfo->setObjectName(QStringLiteral("sLabelInfo"));
    bt_reset = ScreenButton(this, "bt_reset", QStringLiteral("Reset"));
    bt_validasi = ScreenButton(this, "bt_validasi", QStringLiteral("Validasi"));
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_cancel = ScreenButton(this, "bt_cancel", QStringLiteral("&Cancel"));
    auto* body = new QHBoxLayout;
    body->addLayout(left, 2);
    body->addLayout(right, 3);
    auto* bottom = ButtonRow({bt_reset, bt_validasi, bt_save, bt_cancel});
    bottom->insertWidget(1, sLabelInfo, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(bottom);
    resize(1250, 720);

    // The activated signal comes from a choice made by the user, not from setCurrentIndex, so
    // FormCreate has to call the handler itself after it selects the first code.
    connect(cb_kode_trans, &QComboBox::activated, this, &Tfr_TransaksiPencairanPinjamanYangDiterima::cb_kode_transClick);
    connect(bt_search_no_rekening, &QPushButton::clicked, this, &Tfr_TransaksiPencairanPinjamanYangDiterima::bt_search_no_rekeningClick);
    connect(bt_kode_perkiraan, &QPushButton::clicked, this, &Tfr_TransaksiPencairanPinjamanYangDiterima::bt_kode_perkiraanClick);
    connect(bt_import_jadwal, &QPushButton::clicked, this, &Tfr_TransaksiPencairanPinjamanYangDiterima::bt_import_jadwalClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_TransaksiPencairanPinjamanYangDiterima::bt_saveClick);
    connect(bt_validasi, &QPushButton::clicked, this, &Tfr_TransaksiPencairanPinjamanYangDiterima::bt_validasiClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_TransaksiPencairanPinjamanYangDiterima::bt_resetClick);
    connect(bt_cancel, &QPushButton::clicked, this, &Tfr_TransaksiPencairanPinjamanYangDiterima::bt_cancelClick);
    OnExit(no_rekening, [this] { no_rekeningExit(); });
    OnExit(kode_perkiraan, [this] { kode_perkiraanExit(); });
    // Must come after the widgets and layouts are built, because it writes to nearly all of them.
    // Called from a constructor, it runs this class's version even if a derived class overrides
    // it.
    FormCreate();
    fr_TransaksiPencairanPinjamanYangDiterima = this;
}

Tfr_TransaksiPencairanPinjamanYangDiterima::~Tfr_TransaksiPencairanPinjamanYangDiterima()
{
    // A newer instance may have taken over the global pointer, so it is cleared only when it still
    // points at this one.
    if (fr_TransaksiPencairanPinjamanYangDiterima == this)
        fr_TransaksiPencairanPinjamanYangDiterima = nullptr;
}

// Reads the data stored with the combo item, not its text. With nothing selected the result is an
// empty string.
QString Tfr_TransaksiPencairanPinjamanYangDiterima::code() const { return cb_kode_trans->currentData().toString(); }

// Locks the entry fields while a save runs and after it succeeds, and opens them again when
// nothing was saved. Disabling a group box disables the fields inside it; tgl_migrasi, which is
// disabled on its own account, stays disabled when its group is enabled again.
void Tfr_TransaksiPencairanPinjamanYangDiterima::setGroupsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cb_kode_trans, no_rekening, bt_search_no_rekening, no_bukti, jml_pokok, jml_adm,
                                                      jml_provisi, jml_biaya, keterangan, gb_migrasi, gb_coa})
        w->setEnabled(enabled);
}

// Brings the screen to its empty state. The base class goes first, then the codes are loaded, the
// fields cleared, and last the layout is matched to the code selected.
void Tfr_TransaksiPencairanPinjamanYangDiterima::FormCreate()
{
    Tfr_template::FormCreate();
    bt_import_jadwal->setEnabled(true);
    setGroupsEnabled(true);
    bt_validasi->setEnabled(false);
    // Saving stays off until acceptAccount has taken an account and found the transaction hours
    // open.
    bt_save->setEnabled(false);
    try {
        showCodesAndReceipt(cb_kode_trans, MyQKodeTrans, no_bukti);
        serverTime_ = ServerTimeOfDay();
    } catch (const zdb::DbError& e) {
        // A database error here is shown but does not stop the rest of the reset, so the fields
        // are still cleared.
        ShowMsg(2, e.message());
    }
    cb_kode_trans->setCurrentIndex(0);
    for (QDateEdit* d : {tgl_transaksi, tgl_migrasi, tgl_mulai, tgl_jt_tempo})
        d->setDate(SystemDate);
    for (QLineEdit* e : {no_rekening, nm_bank, no_rek_bank, nm_integrasi, kode_perkiraan, nm_kode_perkiraan})
        e->clear();
    keterangan->clear();
    jk_waktu->setValue(0);
    for (AmountInput* a : {jml_pokok, jml_adm, jml_provisi, jml_biaya, jml_migrasi_pokok, jml_migrasi_provisi, jml_migrasi_adm, jml_migrasi_biaya})
        a->setAmount(Amount());
    // With no account held, the next number typed is always looked up by no_rekeningExit, and
    // bt_saveClick refuses until one is accepted.
    account_ = {};
    lastDrawdownId_ = 0;
    cb_kode_transClick();
    setTag(0);
}

// Rebuilds the remark from the transaction, the account number and the bank name. It replaces the
// whole text, so a remark typed by hand is lost when the code or the account changes afterwards.
// Without an account number the remark is left alone.
void Tfr_TransaksiPencairanPinjamanYangDiterima::setMemo()
{
    if (no_rekening->text().trimmed().isEmpty())
        return;
    // Keeps all that follows the first " - ": an item "100 - Pencairan - Tunai" gives "Pencairan -
    // Tunai". An item without that separator gives an empty text.
    const QString text = cb_kode_trans->currentText().section(QStringLiteral(" - "), 1);
    keterangan->setPlainText(text + QStringLiteral(" dari ") + no_rekening->text().trimmed() + u' ' + nm_bank->text());
}

// Fits the screen to the transaction code: the ledger account group shows for KodeCairOB, the
// migration group for KodeMigrasi.
void Tfr_TransaksiPencairanPinjamanYangDiterima::cb_kode_transClick()
{
    const QString c = code();
    gb_coa->setVisible(c == KodeCairOB);
    gb_migrasi->setVisible(c == KodeMigrasi);
    // A migrated borrowing is entered with the date of its earlier drawdown.
    tgl_transaksi->setEnabled(c == KodeMigrasi);
    // The required marks move with the code, so a field in a hidden group is never left required.
    // A migrated borrowing must have its remaining principal, while the drawdown principal is no
    // longer mandatory.
    MarkRequired(jml_pokok, c != KodeMigrasi);
    MarkRequired(jml_migrasi_pokok, c == KodeMigrasi);
    MarkRequired(kode_perkiraan, c == KodeCairOB);
    setMemo();
}

// Takes an account into the screen and returns false if the branches cannot be read, the user
// declines the branch question or the start date is refused. The typed flag decides whether that
// question is put here; a picked account meets it at the save.
bool Tfr_TransaksiPencairanPinjamanYangDiterima::acceptAccount(const AbpAccount& a, bool typed)
{
    account_ = a;
    try {
        // Branches are compared, not offices: an account kept at another office of the user's own
        // branch raises no question.
        accountBranch_ = GetBranchOfOffice(a.kode_kantor).trimmed();
        userBranch_ = GetBranchOfOffice(LoginKodeKantor).trimmed();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return false;
    }
    if (typed && accountBranch_ != userBranch_
        && !ShowMsg(3, QStringLiteral("Nomor Rekening tersebut berbeda dengan kantor anda, lanjutkan ?")))
        return false;
    no_rekening->setText(a.no_rekening);
    no_rek_bank->setText(a.no_rekening_bank);
    nm_bank->setText(a.nama_bank);
    nm_integrasi->setText(a.deskripsi_integrasi);
    tgl_mulai->setDate(a.tgl_mulai);
    // Compares with the transaction date on the screen before it is reset below. A start date of
    // 10/03 against 05/03 on the screen is refused; equal dates pass.
    if (tgl_mulai->date().isValid() && tgl_transaksi->date() < tgl_mulai->date()) {
        ShowMsg(2, QStringLiteral("Tanggal Mulai > Tanggal Transaksi...!"));
        return false;
    }
    // A migration starts from the borrowing's own start date, which the user may then change;
    // other codes are dated SystemDate in a field that is disabled.
    tgl_transaksi->setDate(code() == KodeMigrasi ? a.tgl_mulai : SystemDate);
    jk_waktu->setValue(a.jkw);
    // A QDateEdit cannot show an empty date, so for a borrowing without a due date the field is
    // hidden instead of showing the previous account's date.
    tgl_jt_tempo->setVisible(a.tgl_jt.isValid());
    if (a.tgl_jt.isValid())
        tgl_jt_tempo->setDate(a.tgl_jt);
    setMemo();
    setTag(1);
    try {
        serverTime_ = ServerTimeOfDay();
        // The hours are checked against the server's clock, read again for this account, not the
        // workstation's. If the check itself fails, saving stays off.
        bt_save->setEnabled(CheckTransactionHours(LoginKodeCabang, serverTime_, SystemDate));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        bt_save->setEnabled(false);
    }
    return true;
}

// Looks up a typed number when the field is left. A number equal to the accepted account is
// skipped, so passing through the field again neither reads the database nor repeats the branch
// question.
void Tfr_TransaksiPencairanPinjamanYangDiterima::no_rekeningExit()
{
    const QString rek = no_rekening->text().trimmed();
    if (rek.isEmpty() || rek == account_.no_rekening)
        return;
    const std::optional<AbpAccount> a = TypedBorrowing(rek);
    // Typing an account keeps the batch shown.
    if (!a || !acceptAccount(*a, true)) {
        // An unknown number drops the account held before, so that the save cannot go on with the
        // old one under a new number.
        if (!a)
            account_ = {};
        if (isVisible())
            no_rekening->setFocus();
    }
}

void Tfr_TransaksiPencairanPinjamanYangDiterima::bt_search_no_rekeningClick()
{
    const std::optional<AbpAccount> a = PickedBorrowing(this);
    if (!a)
        return;
    try {
        // The batch is proposed before the account is taken, so a database error here leaves the
        // previous account on the screen.
        batch_id->setValue(ProposeDrawdownBatch(a->no_rekening));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    acceptAccount(*a, false);
    // Must follow acceptAccount, because it reads the account number from the field that method
    // fills.
    refreshSchedule();
}

void Tfr_TransaksiPencairanPinjamanYangDiterima::kode_perkiraanExit()
{ ShowLedgerAccountName(this, kode_perkiraan, nm_kode_perkiraan); }

void Tfr_TransaksiPencairanPinjamanYangDiterima::bt_kode_perkiraanClick()
{ PickLedgerAccount(this, kode_perkiraan, nm_kode_perkiraan); }

// Loads the stored schedule of the account and batch on the screen, once through the grid's query
// and once into schedule_. It is called after a pick, after an import and at the start of a save's
// checks, so these work from what the table holds.
void Tfr_TransaksiPencairanPinjamanYangDiterima::refreshSchedule()
{
    const QString rek = no_rekening->text().trimmed();
    // The number is free text from the field, so it goes through QuotedStr before it becomes part
    // of the statement.
    MyQTempJadwal.setMacro(QStringLiteral("WHERE"), QStringLiteral("WHERE no_rekening=%1 AND batch_id=%2")
                                                         .arg(QuotedStr(rek), QString::number(batch_id->value())));
    if (!MyQTempJadwal.open()) {
        ShowMsg(2, MyQTempJadwal.errorText());
        return;
    }
    try {
        schedule_ = StoredSchedule(rek, batch_id->value());
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        // Emptied so that the lines of an earlier account or batch are not checked or totalled as
        // if they were this one's.
        schedule_.clear();
    }
    // The totals are those of the lines stored, so a line that did not reach
    // the table is never counted.
    const ScheduleTotals t = TotalsOf(schedule_);
    total_pokok->setText(t.pokok.toDisplay(2));
    total_bunga->setText(t.bunga.toDisplay(2));
}

// Leads the user through an import: file, confirmation, then the column map, which can be edited
// before ImportFrom does the work.
void Tfr_TransaksiPencairanPinjamanYangDiterima::bt_import_jadwalClick()
{
    if (no_rekening->text().trimmed().isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, No Rekening masih kosong !"));
        return;
    }
    no_rekeningExit();
    const QString path = AskOpenFileName(this, QStringLiteral("Buka File Excel"), QString(),
                                         QStringLiteral("Excel Files (*.xls *.xlsx)"));
    if (path.isEmpty() || !ShowMsg(3, QStringLiteral("Jalankan Proses Import Jadwal Angsuran ?")))
        return;
    // The map, one line per value: confirmed, the edited lines replace it.
    Tfr_AddMemo map(this);
    map.setWindowTitle(QStringLiteral("Mapping Field"));
    // Enter is needed for new lines in the memo, so OK is not made the default button.
    map.bt_ok->setDefault(false);
    map.Memo1->setPlainText(columnMap_.join(u'\n'));
    map.setTag(0);
    ExecModal(map);
    // Tag 2 means the map was confirmed. Leaving the dialog in another way does not cancel the
    // import: it goes on with the map as it was.
    if (map.Tag() == 2) {
        const QStringList edited = map.Memo1->toPlainText().split(u'\n');
        const auto columns = ScheduleMapColumns(edited);
        if (const auto* refusal = std::get_if<LineRefusal>(&columns)) {
            ShowMsg(2, refusal->text);
            return;
        }
        // Stored only once ScheduleMapColumns has accepted it. ImportFrom takes the columns with
        // std::get, which would throw on a map that was refused.
        columnMap_ = edited;
    }
    ImportFrom(path);
}

// Parses the sheet into lines, checks them as a set and hands them to ImportSchedule in one call.
// Once the grid is disabled, the paths out must hide the gauge and enable the grid again, and a
// new early return has to do the same.
void Tfr_TransaksiPencairanPinjamanYangDiterima::ImportFrom(const QString& path)
{
    QString error;
    const std::optional<zsheet::Workbook> book = zsheet::readWorkbook(path, &error);
    if (!book) {
        ShowMsg(2, QStringLiteral("File tidak dapat dibaca : ") + error);
        return;
    }
    // A sheet named Sheet1 is preferred, and otherwise the first sheet is used, so the message
    // below appears when the workbook has no sheet at all.
    const zsheet::SheetCells* sheet = book->sheet(QStringLiteral("Sheet1"));
    if (!sheet && !book->sheets.isEmpty())
        sheet = &book->sheets.first();
    if (!sheet) {
        ShowMsg(2, QStringLiteral("Maaf, Sheet1 tidak ditemukan pada file !"));
        return;
    }
    // The first row is the heading and is not counted: a sheet of 361 rows has 360 lines.
    if (sheet->rowCount() - 1 > kMaxScheduleLines) {
        ShowMsg(2, QStringLiteral("Maaf, jadwal lebih dari %1 baris, import dibatalkan !").arg(kMaxScheduleLines));
        return;
    }
    // The whole sheet is read and checked before anything is written: a
    // line that cannot be read stops the import and is named.
    QVector<ScheduleLine> lines;
    // The upper bound is kept at 1 or more because a QProgressBar with the range 0 to 0 shows a
    // busy animation; a sheet with just its heading would give that range.
    Gauge->setRange(0, std::max(1, sheet->rowCount() - 1));
    Gauge->setValue(0);
    Gauge->show();
    DBGrid1->setEnabled(false);
    // The map is checked when it is edited: it always names its columns.
    const QVector<int> columns = std::get<QVector<int>>(ScheduleMapColumns(columnMap_));
    for (int r = 1; r < sheet->rowCount(); ++r) {
        // Rows are counted from 0 here but from 1 in a spreadsheet, so r + 1 is the row the user
        // sees: the first line after the heading is r = 1, reported as row 2.
        const ParsedLine parsed = ParseScheduleLine(MappedCells(sheet->rows[r], columns), r + 1);
        Gauge->setValue(r);
        if (const auto* refusal = std::get_if<LineRefusal>(&parsed)) {
            Gauge->hide();
            DBGrid1->setEnabled(true);
            ShowMsg(2, refusal->text + QStringLiteral("\r\nImport dibatalkan, tidak ada data yang disimpan !"));
            return;
        }
        // A row that gives neither a refusal nor a line is passed over and the import continues.
        if (const auto* line = std::get_if<ScheduleLine>(&parsed))
            lines << *line;
    }
    // Checks the lines together, after each has been readable on its own.
    if (const auto refusal = CheckScheduleLines(lines)) {
        Gauge->hide();
        DBGrid1->setEnabled(true);
        ShowMsg(2, refusal->text + QStringLiteral("\r\nImport dibatalkan, tidak ada data yang disimpan !"));
        return;
    }
    const bool ok = ImportSchedule(no_rekening->text().trimmed(), batch_id->value(), lines, error);
    Gauge->hide();
    DBGrid1->setEnabled(true);
    // Done whether or not the import succeeded, so the grid and the totals show what is really
    // stored.
    refreshSchedule();
    if (!ok) {
        ShowMsg(2, QStringLiteral("Import dibatalkan, tidak ada data yang disimpan !\r\n") + error);
        return;
    }
    ShowMsg(1, QStringLiteral("Proses Import Selesai..."));
}

// Checks the entry in steps, asks for confirmation and, in back-date mode, for an authoriser, then
// builds the save and runs it. Until the fields are locked below, a refused check returns with the
// screen still open for correction.
void Tfr_TransaksiPencairanPinjamanYangDiterima::bt_saveClick()
{
    // An earlier save is still unsettled, so this click carries on with that one. It comes before
    // the fields are read, so that the same drawdown is not sent a second time as a new save.
    if (save_.pending())
        return saved(save_.resume());
    // Each amount has to confirm what was typed in it before amount() is read below; the first one
    // that does not ends the save.
    for (AmountInput* a : {jml_pokok, jml_adm, jml_provisi, jml_biaya, jml_migrasi_pokok, jml_migrasi_provisi, jml_migrasi_adm, jml_migrasi_biaya})
        if (!a->confirm())
            return;
    const QString c = code();
    const QString rek = no_rekening->text().trimmed();
    DrawdownInput in;
    in.kode_trans = c;
    in.jml_pokok = jml_pokok->amount();
    in.jml_provisi = jml_provisi->amount();
    in.jml_adm = jml_adm->amount();
    in.jml_biaya = jml_biaya->amount();
    in.tgl_migrasi = tgl_migrasi->date();
    in.jml_migrasi_pokok = jml_migrasi_pokok->amount();
    in.jml_migrasi_provisi = jml_migrasi_provisi->amount();
    in.jml_migrasi_adm = jml_migrasi_adm->amount();
    in.jml_migrasi_biaya = jml_migrasi_biaya->amount();
    DrawdownSave s;
    try {
        // The checks and the script below use schedule_, so it is read again from the table first.
        refreshSchedule();
        // The number in the field may have been changed since the account was accepted; saving
        // requires the two to be the same.
        if (account_.no_rekening.isEmpty() || account_.no_rekening != rek) {
            ShowMsg(2, QStringLiteral("No Rekening tersebut tidak ada"));
            return;
        }
        // These remainders are worked out for the label. They are shown before the schedule is
        // checked, so the user has the figures at hand if the check refuses.
        const MigrationRemainders rest = RemaindersAt(in.tgl_migrasi, in.jml_provisi, in.jml_adm, in.jml_biaya, schedule_);
        sLabelInfo->setText(QStringLiteral("Migrasi Provisi : %1 Adm : %2 Biaya Transaksi : %3")
                                .arg(rest.provisi.toDisplay(2), rest.adm.toDisplay(2), rest.biaya_trans.toDisplay(2)));
        if (const auto refusal = CheckSchedule(in, schedule_)) {
            ShowMsg(2, *refusal);
            return;
        }
        // Asked for picked accounts as well, which acceptAccount let through without the question.
        if (accountBranch_ != userBranch_ && !ShowMsg(3, QStringLiteral("Nomor Rekening tersebut berbeda dengan kantor anda, lanjutkan ?")))
            return;
        if (c == KodeCairTunai) {
            // Cash is booked on the user's own cash account, so it must be set and must be a
            // detail account, level D.
            if (KodePerkKas.trimmed().isEmpty()) {
                ShowMsg(2, QStringLiteral("Untuk transaksi tunai, user anda harus memiliki kode perkiraan kas...!"));
                return;
            }
            if (GlAccountLevel(KodePerkKas) != u"D") {
                ShowMsg(2, QStringLiteral("Definisi Kode Perkiraan Kas ada di Level General, Transaksi tidak dapat dilanjutkan !"));
                return;
            }
        }
        if (c == KodeCairOB && !TransferAccountAccepted(kode_perkiraan))
            return;
        if (!CheckRequiredFields())
            return;
        if (const auto refusal = CheckPrincipal(in, schedule_)) {
            ShowMsg(2, *refusal);
            return;
        }
        // Re-read: the integration may have changed since the account was typed.
        account_ = ReadAbp(rek).value_or(account_);
        const Amount zero;
        // A ledger account matters only if its amount is used. With a principal of 100,000,000 and
        // no provision, kode_perk must be at level D while perk_provisi is not looked at. The
        // principal is tested for being other than zero, the fees for being above it.
        const struct { bool used; QString account; const char* message; } accounts[] = {
            {in.jml_pokok != zero, account_.kode_perk, "Definisi Kode Perkiraan Pokok ada di Level General, Transaksi tidak dapat dilanjutkan !"},
            {in.jml_provisi > zero, account_.perk_provisi, "Definisi Kode Perkiraan Provisi ada di Level General, Transaksi tidak dapat dilanjutkan !"},
            {in.jml_adm > zero, account_.perk_administrasi,
             "Definisi Kode Perkiraan Administrasi ada di Level General, Transaksi tidak dapat dilanjutkan !"},
            {in.jml_biaya > zero, account_.perk_biaya_trans,
             "Definisi Kode Perkiraan Biaya Transaksi ada di Level General, Transaksi tidak dapat dilanjutkan !"},
        };
        for (const auto& a : accounts)
            if (a.used && GlAccountLevel(a.account) != u"D") {
                ShowMsg(2, QString::fromLatin1(a.message));
                return;
            }
        if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
            return;
        const QString tob = LookupText(DbName + QStringLiteral(".abp_kode_trans"), QStringLiteral("kode_trans"), c, QStringLiteral("tob")).trimmed();
        // Sum of the four drawdown amounts, without the migration balances: 100,000,000 +
        // 1,000,000 + 250,000 + 50,000 gives 101,300,000. The authoriser sees this figure and the
        // user log records it.
        const Amount total = in.jml_pokok + in.jml_provisi + in.jml_adm + in.jml_biaya;
        // "0" stands for no authoriser. It is set at each save so that the approver of an earlier
        // one is not printed on this slip.
        approverId_ = QStringLiteral("0");
        if (BackDateMode) {
            Tfr_Otorisasi form(this);
            // The dialog takes its request from these globals, so they are filled before it is
            // run. It answers through its tag, 2 for approved, and OtorisasiUserId.
            OtorisasiNominal = total;
            OtorisasiTob = tob;
            OtorisasiModul = QStringLiteral("TRANSAKSI_ABP");
            OtorisasiSubject = cb_kode_trans->currentText() + QStringLiteral(" a/n:") + nm_bank->text();
            OtorisasiPesan = QStringList{QStringLiteral("Transaksi=") + cb_kode_trans->currentText(),
                                         QStringLiteral("Tanggal Transaksi=") + LongDateId(tgl_transaksi->date()),
                                         QStringLiteral("No. Rekening=") + rek, QStringLiteral("No. Rekening Bank=") + no_rek_bank->text(),
                                         QStringLiteral("Nama Bank=") + nm_bank->text(), QStringLiteral("Kode Perkiraan=") + kode_perkiraan->text(),
                                         QStringLiteral("Nama Perkiraan=") + nm_kode_perkiraan->text(),
                                         QStringLiteral("Jumlah=") + total.toDisplay(2),
                                         QStringLiteral("Keterangan=") + keterangan->toPlainText(),
                                         QStringLiteral("Nama Teller=") + LoginUser.toUpper()}
                                 .join(QStringLiteral("\r\n"));
            form.setTag(0);
            ExecModal(form);
            if (form.Tag() != 2)
                return;
            if (IsBlank(OtorisasiUserId)) {
                ShowMsg(2, QStringLiteral("User ID otorisator kosong harap hubungi IT Support...!"));
                return;
            }
            approverId_ = OtorisasiUserId;
        }
        // The questions of this method are behind us, so the fields are locked to keep the screen
        // equal to what is being saved.
        setGroupsEnabled(false);
        bt_save->setEnabled(false);
        serverTime_ = ServerTimeOfDay();
        WriteUserLog(kPencairanForm, true, QStringList{cb_kode_trans->currentText(), kode_perkiraan->text().trimmed(), LongDateId(tgl_transaksi->date()), rek,
                                              nm_bank->text(), total.toDisplay(2)}
                                      .join(u','));
        s.in = in;
        s.no_rekening = rek;
        s.kuitansi = no_bukti->text().trimmed();
        s.keterangan = keterangan->toPlainText();
        s.tob = tob;
        s.kode_perk_ob = kode_perkiraan->text().trimmed();
        // The drawdown counts as verified at once when the parameter says OTOMATIS, which is also
        // the default; another value stores "0".
        s.verifikasi = GetParam(QStringLiteral("ABP_PINJAMAN_VERIFIKASI_TRANSAKSI"), QStringLiteral("OTOMATIS")) == u"OTOMATIS" ? QStringLiteral("1")
                                                                                                                             : QStringLiteral("0");
        s.userid = LoginUserId;
        s.kode_kantor = LoginKodeKantor;
        // The time stored is the server's, read just above, and the validation slip prints the
        // same serverTime_.
        s.jam = serverTime_.toString(QStringLiteral("HH:mm:ss"));
        s.ip_add = GetLocalIP();
        s.tgl_transaksi = tgl_transaksi->date();
        s.batch = batch_id->value();
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    // Kept in a member because a save that is resumed reaches saved() without this s, and the
    // drawdown is looked up by its batch.
    savingBatch_ = s.batch;
    SaveOptions options;
    options.question = SaveQuestion::SimpanRek(s.no_rekening);
    // The server's refusal (a batch taken meanwhile, a borrowing closed)
    // is what the user must read before deciding to try again.
    options.errorFirst = true;
    saved(save_.run(DrawdownScript(s, schedule_), options));
}

// Sets the screen by the outcome. Not saved opens the fields again for correction; unknown leaves
// them locked; saved leaves them locked and offers the validation slip.
void Tfr_TransaksiPencairanPinjamanYangDiterima::saved(SaveOutcome outcome)
{
    if (outcome == SaveOutcome::NotSaved) {
        setGroupsEnabled(true);
        bt_save->setEnabled(true);
        bt_validasi->setEnabled(false);
        return;
    }
    if (outcome == SaveOutcome::Unknown) {
        // Just the save button comes back: the next click is meant to settle the pending save, and
        // the fields must not change in the meantime.
        bt_save->setEnabled(true);
        return;
    }
    try {
        // The drawdown is already stored here, so a failed lookup is shown and the screen still
        // goes on as saved. The id is what the journal slip is found by.
        lastDrawdownId_ = FindDrawdownId(no_rekening->text(), savingBatch_);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Off until FormCreate runs again, so that the schedule saved with this drawdown is not
    // replaced from this screen.
    bt_import_jadwal->setEnabled(false);
    bt_save->setEnabled(false);
    bt_validasi->setEnabled(true);
    setTag(0);
    ShowMsg(1, QStringLiteral("Proses penyimpanan berhasil..."));
}

// Prints the validation slip of the drawdown just saved. The text comes either from the screen,
// whose entry groups stay locked after a save, or from the ledger journal.
void Tfr_TransaksiPencairanPinjamanYangDiterima::bt_validasiClick()
{
    WriteUserLog(kPencairanForm, true, QStringLiteral("Cetak Validasi ") + QStringList{cb_kode_trans->currentText(), kode_perkiraan->text().trimmed(),
                                                                                LongDateId(tgl_transaksi->date()), no_rekening->text().trimmed(),
                                                                                nm_bank->text(), jml_pokok->amount().toDisplay(2)}
                                                                        .join(u','));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bt_validasi->setEnabled(false);
    try {
        QString text;
        // Unless the parameter is QOV, the slip is put together from the screen; without an
        // authoriser its second line reads, for receipt 15, "15 / 0". With QOV the text is built
        // from the journal of lastDrawdownId_, and no slip is printed if there is none.
        if (GetParam(QStringLiteral("SETTING_VALIDASI"), QString()) != u"QOV") {
            text = QStringLiteral("Rek. : ") + no_rekening->text().trimmed() + QStringLiteral("  Nama : ") + nm_bank->text()
                + QStringLiteral("\r\n") + no_bukti->text().trimmed() + QStringLiteral(" / ") + approverId_ + QStringLiteral("\r\n")
                + cb_kode_trans->currentText() + QStringLiteral("  Rp. ") + jml_pokok->amount().toDisplay(2) + QStringLiteral("\r\n")
                + QStringLiteral("User : ") + LoginUser.toUpper() + QStringLiteral("  Tgl : ")
                + tgl_transaksi->date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  Jam : ")
                + serverTime_.toString(QStringLiteral("HH:mm:ss"));
        } else if (const auto journal = ledger::JournalValidationText(QStringLiteral("ABP"), lastDrawdownId_, LoginUser)) {
            text = *journal;
        } else {
            // Override cursors are stacked, so this early return needs its own restore; it comes
            // before the message so that the user does not answer it under a wait cursor.
            QApplication::restoreOverrideCursor();
            ShowMsg(2, QStringLiteral("Maaf, System error, data tidak dapat di temukan pada buku besar...!\r\nHarap Lapor ke Vendor/IT..."));
            bt_validasi->setEnabled(true);
            return;
        }
        lastValidationText_ = text;
        PreviewValidation(this, text);
        // After a slip is shown, the parameter decides whether it may be printed again; the
        // default is YA. The error paths below enable the button regardless, since no slip was
        // completed.
        bt_validasi->setEnabled(GetParam(QStringLiteral("ABP_PINJAMAN_CETAK_ULANG_VALIDASI"), QStringLiteral("YA")) == u"YA");
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        bt_validasi->setEnabled(true);
    } catch (const zrep::ReportError& e) {
        ShowMsg(2, e.message());
        bt_validasi->setEnabled(true);
    }
    QApplication::restoreOverrideCursor();
    setTag(0);
}
