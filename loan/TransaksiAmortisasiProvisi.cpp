/*
 * Drives the screen that computes, posts, cancels and corrects the monthly amortisation of
 * deferred loan provision, fees and costs. Each process button asks for confirmation and a date,
 * packs the branch, date, thresholds and receipt number into a request, and hands it to a worker
 * through runStep. Afterwards the list and its totals are read again over the main connection. The
 * shared state is the chosen branch, listDate_ and the enabled state of "Proses Transaksi", which
 * refreshList sets. A successful computation is what enables that button, and later refreshes take
 * it away again, so computing comes before posting.
 */
#include "loan/TransaksiAmortisasiProvisi.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/GetTglTransaksi.h"
#include "core/Guards.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "loan/AmortisationRun.h"
#include "loan/MonthEndRunSteps.h"
#include "loan/SettingAmortisasi.h"
#include "loan/StoreSql.h"
#include "loan/rules/AccrualRules.h"
#include "savings/SavingsWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace rules = loan::rules;

namespace {

// Besides administrators, members of these groups may change the branch and see the settings and
// correction buttons. The list goes to IsUserInGroup as one string separated by semicolons.
const QString kAmrGroups = QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM");

// Reads the three limits afresh at each call, so a changed parameter counts from the next refresh
// or process without reopening the screen. Each falls back to 5,000,000.
rules::DeferralThresholds amrThresholds()
{
    // The values are positional: provision, administration, then cost. refreshList and showTotals
    // use the first as their loan size limit, so swapping them would change which loans are
    // listed.
    return {rules::ThresholdOf(GetParam(QStringLiteral("KRE_BATAS_TU_PROVISI_MASUK_PENDAPATAN_BI"), QStringLiteral("5000000"))),
            rules::ThresholdOf(GetParam(QStringLiteral("KRE_BATAS_ADM_MASUK_PENDAPATAN_BI"), QStringLiteral("5000000"))),
            rules::ThresholdOf(GetParam(QStringLiteral("KRE_BATAS_BIAYA_MASUK_PENDAPATAN_BI"), QStringLiteral("5000000")))};
}

}  // namespace

// The three queries are bound to the main connection because they serve the screen; the processes
// receive a connection of their own from the worker.
Tfr_TransaksiAmortisasiProvisi::Tfr_TransaksiAmortisasiProvisi(QWidget* parent)
    : Tfr_template(parent), MyQLapKodeKantor(MainConnection()), MyQAmortisasiProvisi(MainConnection()), MyQTotal(MainConnection())
{
    setObjectName(QStringLiteral("fr_TransaksiAmortisasiProvisi"));
    setWindowTitle(QStringLiteral("Transaksi Kredit (Amortisasi Provisi, Biaya Transksi dan Administrasi)"));
    setSizeGripEnabled(true);
    // The controls must exist before FormCreate runs, since it returns at once while cb_kantor is
    // still null. The global pointer is set last, when the screen is complete.
    buildControls();
    FormCreate();
    fr_TransaksiAmortisasiProvisi = this;
}

Tfr_TransaksiAmortisasiProvisi::~Tfr_TransaksiAmortisasiProvisi()
{
    // Another instance may have registered itself since; clearing the pointer without this test
    // would lose that one.
    if (fr_TransaksiAmortisasiProvisi == this)
        fr_TransaksiAmortisasiProvisi = nullptr;
}

// Creates the controls, lays them out, gives the queries their text and connects the signals. It
// reads nothing from the database; FormCreate and refreshList open the queries later.
void Tfr_TransaksiAmortisasiProvisi::buildControls()
{
    tgl2 = new QDateEdit(this);
    tgl2->setObjectName(QStringLiteral("tgl2"));
    tgl2->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl2->setCalendarPopup(true);
    no_kuitansi = new QLineEdit(this);
    no_kuitansi->setObjectName(QStringLiteral("no_kuitansi"));
    no_kuitansi->setToolTip(QStringLiteral("No Bukti"));
    no_kuitansi->setMaxLength(50);
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    cb_kantor->setMinimumWidth(260);
    DBGrid1 = new zgrid::DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(&MyQAmortisasiProvisi);
    // The first name of each pair must be a column of the list query, which delivers everything in
    // kre_accru_kyd plus the customer's name. Renaming a column there means renaming it here.
    DBGrid1->setColumns({{QStringLiteral("no_rekening"), QStringLiteral("No Rekening")},
                         {QStringLiteral("nama_nasabah"), QStringLiteral("Nama Nasabah")},
                         {QStringLiteral("tgl_trans"), QStringLiteral("Tgl Realisasi")},
                         {QStringLiteral("jkw"), QStringLiteral("JKW")},
                         {QStringLiteral("tgl_jt"), QStringLiteral("Tgl Jt Tempo")},
                         {QStringLiteral("provisi"), QStringLiteral("Provisi"), zgrid::CellFormat::Amount},
                         {QStringLiteral("provisi_saldo"), QStringLiteral("Saldo Provisi"), zgrid::CellFormat::Amount},
                         {QStringLiteral("provisi_amr"), QStringLiteral("Amortisasi Provisi"), zgrid::CellFormat::Amount},
                         {QStringLiteral("biaya"), QStringLiteral("Biaya Transaksi"), zgrid::CellFormat::Amount},
                         {QStringLiteral("biaya_saldo"), QStringLiteral("Saldo Biaya"), zgrid::CellFormat::Amount},
                         {QStringLiteral("biaya_amr"), QStringLiteral("Amortisasi Biaya"), zgrid::CellFormat::Amount},
                         {QStringLiteral("adm_lainnya"), QStringLiteral("Administrasi"), zgrid::CellFormat::Amount},
                         {QStringLiteral("adm_saldo"), QStringLiteral("Saldo Administrasi"), zgrid::CellFormat::Amount},
                         {QStringLiteral("adm_amr"), QStringLiteral("Amortisasi Administrasi"), zgrid::CellFormat::Amount}});
    DBGrid1->setColumnWidth(1, 200);
    DBGrid1->setToolTip(QStringLiteral("Amortisasi Provisi, Biaya dan Adm : \r\n- Hanya Pinjaman > 5Jt\r\n"
                                       "- Pinjaman yang telah lunas akan diamortisasi sesuai saldonya\r\n"
                                       "- Lakukan proses hitung sebelum melakukan proses transaksi\r\n"
                                       "- Jangan lupa isi no bukti sebagai no bukti transaksi\r\n\r\n"
                                       "Proses Amortisasi Provisi, Biaya dan Administrasi :\r\n1. Klik Tombol Hitung Amortisasi\r\n"
                                       "2. Isi No. Bukti\r\n3. Klik Tombol Proses Transaksi\r\n4. Selesai"));
    // Makes the nine money totals. They are read-only because showTotals fills them from the
    // database and nothing takes input from them.
    auto shown = [this](const char* name) {
        QLineEdit* e = savingsui::AmountEdit(this, name);
        e->setReadOnly(true);
        return e;
    };
    jml_nasabah = savingsui::ShownEdit(this, "jml_nasabah");
    jml_nasabah->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total_provisi = shown("total_provisi");
    jml_saldo_provisi = shown("jml_saldo_provisi");
    jml_provisi = shown("jml_provisi");
    total_biaya = shown("total_biaya");
    jml_saldo_biaya = shown("jml_saldo_biaya");
    jml_biaya = shown("jml_biaya");
    total_adm = shown("total_adm");
    jml_saldo_adm = shown("jml_saldo_adm");
    jml_adm = shown("jml_adm");
    chk_saldo_minus = new QCheckBox(QStringLiteral("Tampilkan Saldo Minus"), this);
    chk_saldo_minus->setObjectName(QStringLiteral("chk_saldo_minus"));

    // The process buttons share this panel so that one call can disable them together, as
    // FormCreate does when month end runs automatically; runStep also hands the panel over for the
    // duration of a process.
    panel_tombol = new QWidget(this);
    panel_tombol->setObjectName(QStringLiteral("panel_tombol"));
    bt_setting = ScreenButton(panel_tombol, "bt_setting", QStringLiteral("Setting Parameter"));
    bt_proses_hitung = ScreenButton(panel_tombol, "bt_proses_hitung", QStringLiteral("Hitung Amortisasi"));
    bt_proses_transaksi = ScreenButton(panel_tombol, "bt_proses_transaksi", QStringLiteral("Proses Transaksi"));
    bt_batal_transaksi = ScreenButton(panel_tombol, "bt_batal_transaksi", QStringLiteral("Pembatalan Transaksi"));
    bt_posting = ScreenButton(panel_tombol, "bt_posting", QStringLiteral("Posting Koreksi"));
    bt_update_saldo = ScreenButton(panel_tombol, "bt_update_saldo", QStringLiteral("Update Saldo"));
    bt_close = ScreenButton(panel_tombol, "bt_close", QStringLiteral("Close"));
    auto* buttons = new QHBoxLayout(panel_tombol);
    buttons->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {bt_setting, bt_proses_hitung, bt_proses_transaksi, bt_batal_transaksi, bt_posting, bt_update_saldo})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(bt_close);

    loan::MakeStepProgress(this, lbl_step, sGauge1);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Transaksi Tanggal"), this));
    top->addWidget(tgl2);
    top->addWidget(new QLabel(QStringLiteral("No Bukti"), this));
    top->addWidget(no_kuitansi);
    top->addWidget(new QLabel(QStringLiteral("Kode Cabang"), this));
    top->addWidget(cb_kantor);
    top->addStretch(1);
    auto* totals = new QGridLayout;
    const std::pair<const char*, QLineEdit*> cells[] = {
        {"Jumlah Record", jml_nasabah},        {"Total Provisi", total_provisi},  {"Saldo Provisi", jml_saldo_provisi},
        {"Amortisasi Provisi", jml_provisi},   {"Total Biaya Transaksi", total_biaya}, {"Saldo Biaya Transaksi", jml_saldo_biaya},
        {"Amortisasi Biaya Transaksi", jml_biaya}, {"Total Adm", total_adm},      {"Saldo Adm", jml_saldo_adm},
        {"Amortisasi Adm", jml_adm}};
    int i = 0;
    // The record count stands alone at the top left; the other nine fill columns of three,
    // downwards. For i = 5, "Saldo Biaya Transaksi", the row is (5 - 1) % 3 = 1 and the label
    // column 2 + (4 / 3) * 2 = 4, with its field in column 5. The order of the cells therefore
    // decides the layout.
    for (const auto& [text, e] : cells) {
        const int row = i == 0 ? 0 : (i - 1) % 3;
        const int column = i == 0 ? 0 : 2 + ((i - 1) / 3) * 2;
        totals->addWidget(new QLabel(QString::fromLatin1(text), this), row, column);
        totals->addWidget(e, row, column + 1);
        ++i;
    }
    // Takes the place under the record count, which the loop leaves free: it puts nothing but the
    // first cell in columns 0 and 1.
    totals->addWidget(chk_saldo_minus, 1, 0, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(totals);
    layout->addWidget(panel_tombol);
    layout->addWidget(lbl_step);
    layout->addWidget(sGauge1);
    resize(1200, 620);

    // An office whose own code equals its branch code is the branch itself, so the box offers
    // branches and not their sub-offices.
    MyQLapKodeKantor.setSql(QStringLiteral("SELECT kode_kantor, CONCAT(kode_kantor, ' - ', nama_kantor) AS deskripsi FROM "
                                           "%1.app_kode_kantor WHERE kode_kantor = kode_cabang ORDER BY kode_kantor")
                                .arg(DbName));
    // The &WHERE2 macro is filled in by refreshList before each opening. The FLOOR test keeps
    // transaction codes 100 to 199: 150 gives 1, 200 gives 2. Rows without a loan are dropped,
    // while a loan whose customer is not found still appears, with an empty name.
    MyQAmortisasiProvisi.setSql(
        QStringLiteral("SELECT kre_accru_kyd.*, kredit.jml_pinjaman, kredit.nasabah_id, nasabah.nama_nasabah FROM %1.kre_accru_kyd "
                       "LEFT JOIN %1.kredit ON kredit.no_rekening = kre_accru_kyd.no_rekening LEFT JOIN %1.nasabah ON "
                       "nasabah.nasabah_id = kredit.nasabah_id WHERE kredit.no_rekening IS NOT NULL AND "
                       "FLOOR(kre_accru_kyd.my_kode_trans / 100) = 1 &WHERE2 ORDER BY kre_accru_kyd.no_rekening, kre_accru_kyd.kyd_id")
            .arg(DbName));

    // The activated signal comes from the user's choice and not from filling the box in code, so
    // loading the branch list does not start a refresh.
    connect(cb_kantor, &QComboBox::activated, this, [this](int) { cb_kantorClick(); });
    connect(chk_saldo_minus, &QCheckBox::clicked, this, &Tfr_TransaksiAmortisasiProvisi::chk_saldo_minusClick);
    connect(bt_proses_hitung, &QPushButton::clicked, this, &Tfr_TransaksiAmortisasiProvisi::bt_proses_hitungClick);
    connect(bt_proses_transaksi, &QPushButton::clicked, this, &Tfr_TransaksiAmortisasiProvisi::bt_proses_transaksiClick);
    connect(bt_batal_transaksi, &QPushButton::clicked, this, &Tfr_TransaksiAmortisasiProvisi::bt_batal_transaksiClick);
    connect(bt_update_saldo, &QPushButton::clicked, this, &Tfr_TransaksiAmortisasiProvisi::bt_update_saldoClick);
    connect(bt_posting, &QPushButton::clicked, this, &Tfr_TransaksiAmortisasiProvisi::bt_postingClick);
    connect(bt_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(bt_setting, &QPushButton::clicked, this, [this] {
        Tfr_SettingAmortisasi setting(this);
        ExecModal(setting);
    });
    connect(DBGrid1, &zgrid::DataGrid::queryFailed, this, [](const QString& message) { ShowMsg(2, message); });
}

// The code sits in the item's data, not in its visible text. The value "*" stands for the
// consolidation of all branches: lists then carry no branch condition, and the computation refuses
// it.
QString Tfr_TransaksiAmortisasiProvisi::branch() const { return cb_kantor->currentData().toString().trimmed(); }

// Turns the branch into the set of its offices, because loans are stored under an office code. The
// column name goes into the statement as it is, so pass a fixed name and never user input; the
// branch itself is quoted.
QString Tfr_TransaksiAmortisasiProvisi::branchCondition(const QString& column) const
{
    return QStringLiteral("%1 in (SELECT kode_kantor FROM %2.app_kode_kantor WHERE kode_cabang = %3)")
        .arg(column, DbName, QuotedStr(branch()));
}

void Tfr_TransaksiAmortisasiProvisi::FormCreate()
{
    Tfr_template::FormCreate();
    if (!cb_kantor)
        return;  // the base constructor's call, before the controls exist
    // Without a connection neither the parameters nor the branch list can be read, so the screen
    // stays as it was built.
    if (!MainConnectionUp())
        return;
    tgl2->setDate(SystemDate);
    try {
        loan::FillBranchList(cb_kantor, MyQLapKodeKantor);
        // Other users keep the branch the box starts with and do not see the settings or the
        // correction posting.
        const bool privileged = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, kAmrGroups);
        cb_kantor->setEnabled(privileged);
        bt_setting->setVisible(privileged);
        bt_posting->setVisible(privileged);
        // With automatic month end switched on, these processes would repeat its work, so the
        // operator is told and the whole button panel is disabled. The list can still be read.
        if (GetParam(QStringLiteral("SYS_AKTIF_EOM_OTOMATIS"), QStringLiteral("TIDAK")) == u"YA") {
            ShowMsg(1, QStringLiteral("System sudah menggunakan EOM Otomatis, Proses ini tidak perlu dijalankan...!"));
            panel_tombol->setEnabled(false);
        }
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_TransaksiAmortisasiProvisi::FormActivate()
{
    Tfr_template::FormActivate();
    // Refreshes without the computation flag, so activating the screen leaves "Proses Transaksi"
    // disabled until a new computation succeeds.
    refreshList(tgl2->date());
}

// The computed amounts belong to the branch they were computed for. This plain refresh disables
// posting, so another branch has to be computed first.
void Tfr_TransaksiAmortisasiProvisi::cb_kantorClick() { refreshList(tgl2->date()); }

void Tfr_TransaksiAmortisasiProvisi::refreshList(const QDate& date, bool afterComputation)
{
    if (!MainConnectionUp())
        return;
    // Remembered so that the minus-balance box can list the same date again; after a process this
    // may be the date the operator entered and not the one in tgl2.
    listDate_ = date;
    ApplySessionLook(DBGrid1);
    try {
        // The provision limit alone decides which loans are listed, and the comparison is strict:
        // with the default, a loan of exactly 5,000,000 stays out and one of 5,000,001 comes in.
        const Amount threshold = amrThresholds().provisi;
        QString where;
        if (branch() != u"*")
            where = QStringLiteral(" AND ") + branchCondition(QStringLiteral("kredit.kode_kantor"));
        where += QStringLiteral(" AND kre_accru_kyd.tgl_trans <= %1 AND kredit.jml_pinjaman > %2")
                     .arg(SqlDate(date), loan::store::Num(threshold));
        // One negative balance among the three is enough to keep a row. The outer brackets hold
        // the OR terms together against the AND conditions before them.
        if (chk_saldo_minus->isChecked())
            where += QStringLiteral(" AND ((`provisi_saldo` < 0) OR (`adm_saldo` < 0) OR (`biaya_saldo` < 0)) ");
        MyQAmortisasiProvisi.setMacro(QStringLiteral("WHERE2"), where);
        if (!MyQAmortisasiProvisi.open()) {
            ShowMsg(2, MyQAmortisasiProvisi.errorText());
            return;
        }
        showTotals(date);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // True reaches this point from a successful computation, or from chk_saldo_minusClick handing
    // on the present state. Callers that omit the argument withdraw the permission to post.
    bt_proses_transaksi->setEnabled(afterComputation);
}

// The sums come from a query of their own, with the same date, size and branch limits as the list.
// The minus-balance filter is not part of it, so ticking that box changes the record count but not
// the money totals.
void Tfr_TransaksiAmortisasiProvisi::showTotals(const QDate& date)
{
    jml_nasabah->setText(QLocale(QLocale::English).toString(MyQAmortisasiProvisi.rowCount()));
    // The totals leave out written-off and foreclosed loans, which the list shows.
    MyQTotal.setSql(StatementPrefix()
                    + QStringLiteral("SELECT IFNULL(SUM(a.provisi), 0) AS tp, IFNULL(SUM(a.provisi_saldo), 0) AS sp, "
                                     "IFNULL(SUM(a.provisi_amr), 0) AS ap, IFNULL(SUM(a.biaya), 0) AS tb, IFNULL(SUM(a.biaya_saldo), 0) AS "
                                     "sb, IFNULL(SUM(a.biaya_amr), 0) AS ab, IFNULL(SUM(a.adm_lainnya), 0) AS ta, IFNULL(SUM(a.adm_saldo), "
                                     "0) AS sa, IFNULL(SUM(a.adm_amr), 0) AS aa FROM %1.kre_accru_kyd a JOIN %1.kredit k ON k.no_rekening "
                                     "= a.no_rekening WHERE FLOOR(a.my_kode_trans / 100) = 1 AND k.debius = 0 AND k.ayda = 0 AND "
                                     "a.tgl_trans <= %2 AND k.jml_pinjaman > %3%4")
                          .arg(DbName, SqlDate(date), loan::store::Num(amrThresholds().provisi),
                               branch() == u"*" ? QString() : QStringLiteral(" AND ") + branchCondition(QStringLiteral("k.kode_kantor"))));
    // A failure here is thrown as a DbError and shown by refreshList, the caller. IFNULL in the
    // statement makes an empty selection give zeros.
    MyQTotal.openOrThrow();
    const std::pair<QLineEdit*, const char*> fields[] = {{total_provisi, "tp"}, {jml_saldo_provisi, "sp"}, {jml_provisi, "ap"},
                                                         {total_biaya, "tb"},   {jml_saldo_biaya, "sb"},   {jml_biaya, "ab"},
                                                         {total_adm, "ta"},     {jml_saldo_adm, "sa"},     {jml_adm, "aa"}};
    // The short aliases must match those in the statement above: t, s and a for total, balance and
    // amortisation, followed by p, b or a for provision, cost and administration.
    for (const auto& [field, column] : fields)
        savingsui::SetAmount(field, MyQTotal.amount(QString::fromLatin1(column)));
}

void Tfr_TransaksiAmortisasiProvisi::chk_saldo_minusClick()
{
    // Narrowing the grid keeps "Proses Transaksi" as it was; the posting
    // writes the whole computed set whatever the grid shows.
    refreshList(listDate_.isValid() ? listDate_ : tgl2->date(), bt_proses_transaksi->isEnabled());
}

// ---------------------------------------------------------------- processes

std::optional<QDate> Tfr_TransaksiAmortisasiProvisi::askDate(const QDate& proposed) { return loan::AskRunDate(this, proposed); }

void Tfr_TransaksiAmortisasiProvisi::notRun(const QString& title) { loan::SayStepNotRun(title); }

// The work runs on the connection passed to it, off the screen's thread. It must therefore not
// touch controls or the main connection, which is why the callers copy everything it needs into a
// request first. Returns true when the step succeeded.
bool Tfr_TransaksiAmortisasiProvisi::runStep(const QString& title, const WorkFunction& work)
{
    return loan::ReportStep(loan::RunWithProgress(work, lbl_step, sGauge1, {panel_tombol, DBGrid1}), title);
}

void Tfr_TransaksiAmortisasiProvisi::bt_proses_hitungClick()
{
    const QString title = QStringLiteral("Proses Penghitungan Amortisasi");
    // A computation belongs to one branch, so the consolidated choice is refused before anything
    // is locked or asked.
    if (branch() == u"*") {
        ShowMsg(2, QStringLiteral("Maaf, pilih Kode Cabang terlebih dahulu, proses ini tidak dapat dijalankan untuk Konsolidasi...!"));
        return;
    }
    try {
        // The day's closing time is written as soon as the operator goes on,
        // before the computation is confirmed.
        if (!loan::LockTransactionHours(branch()))
            return notRun(title);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
        return;
    }
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Penghitungan Amortisasi Provisi, Biaya Transaksi dan Administrasi ?")))
        return notRun(title);
    // Proposes the last day of the system date's month; the operator may enter another. No date
    // means the step is reported as not run.
    const auto t = askDate(rules::MonthEndOf(SystemDate));
    if (!t)
        return notRun(title);
    // Read from the controls here, before the worker starts. The lambda captures the request by
    // value, so later edits on the screen cannot change a running computation.
    loan::AmortisationRequest r{branch(), *t, amrThresholds(), no_kuitansi->text().trimmed(), LoginUserId};
    const bool ok = runStep(title, [r](zdb::SqlConnection& c, WorkProgress& p) { loan::ComputeAmortisation(c, r, p); });
    // Lists the date that was computed, not the one in tgl2, and enables posting if the
    // computation succeeded. After a failure the list is still refreshed, but posting stays off.
    refreshList(*t, ok);
    if (ok)
        ShowMsg(1, QStringLiteral("Proses Anggaran Penghitungan Amortisasi Provisi, Biaya Transaksi dan Administrasi Telah Selesai !"));
}

// The button is enabled by a successful computation and disabled by a change of branch, so the
// branch read here is the one that was computed.
void Tfr_TransaksiAmortisasiProvisi::bt_proses_transaksiClick()
{
    const QString title = QStringLiteral("Proses Amortisasi");
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Amortisasi Provisi, Biaya Transaksi dan Administrasi ?")))
        return notRun(title);
    // Proposes the system date itself, unlike the computation, which proposes the end of the
    // month.
    const auto t = askDate(SystemDate);
    if (!t)
        return notRun(title);
    loan::AmortisationRequest r{branch(), *t, amrThresholds(), no_kuitansi->text().trimmed(), LoginUserId};
    const bool ok = runStep(title, [r](zdb::SqlConnection& c, WorkProgress& p) { loan::PostAmortisation(c, r, p); });
    // Disables "Proses Transaksi" again whether or not the posting succeeded, so a further posting
    // needs a new computation.
    refreshList(*t);
    if (ok)
        ShowMsg(1, QStringLiteral("Proses Amortisasi Provisi, Biaya Transaksi dan Administrasi Telah Selesai !"));
}

void Tfr_TransaksiAmortisasiProvisi::bt_batal_transaksiClick()
{
    const QString title = QStringLiteral("Proses Pembatalan Amortisasi");
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Pembatalan Amortisasi Provisi, Biaya Transaksi dan Administrasi ?")))
        return notRun(title);
    // The date entered is the one whose postings are cancelled. It may lie in the past, although
    // the system date is proposed.
    const auto t = askDate(SystemDate);
    if (!t)
        return notRun(title);
    loan::AmortisationRequest r{branch(), *t, amrThresholds(), no_kuitansi->text().trimmed(), LoginUserId};
    const bool ok = runStep(title, [r](zdb::SqlConnection& c, WorkProgress& p) { loan::CancelAmortisation(c, r, p); });
    // Shows the cancelled date with its balances. Posting again calls for a new computation first,
    // as this refresh disables the button.
    refreshList(*t);
    if (ok)
        ShowMsg(1, QStringLiteral("Proses Pembatalan Amortisasi Provisi, Biaya Transaksi dan Administrasi Telah Selesai !"));
}

void Tfr_TransaksiAmortisasiProvisi::bt_update_saldoClick()
{
    const QString title = QStringLiteral("Proses Update Saldo Amortisasi");
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Update Saldo Provisi, Biaya Transaksi dan Administrasi ?")))
        return notRun(title);
    const auto t = askDate(rules::MonthEndOf(SystemDate));
    if (!t)
        return notRun(title);
    loan::AmortisationRequest r{branch(), *t, amrThresholds(), no_kuitansi->text().trimmed(), LoginUserId};
    const bool ok = runStep(title, [r](zdb::SqlConnection& c, WorkProgress& p) { loan::UpdateAmortisationBalances(c, r, p); });
    // Returns to the date in tgl2, because the date entered for the recomputation served the
    // process and not the list. The refresh also withdraws the permission to post.
    refreshList(tgl2->date());
    if (ok)
        ShowMsg(1, QStringLiteral("Proses Update Saldo Provisi, Biaya Transaksi dan Administrasi Telah Selesai !"));
}

// Visible to privileged users alone, as set in FormCreate. It follows the same path as the other
// processes: confirm, ask the date, run, refresh for tgl2, report.
void Tfr_TransaksiAmortisasiProvisi::bt_postingClick()
{
    const QString title = QStringLiteral("Proses Posting Koreksi Amortisasi");
    if (!ShowMsg(3, QStringLiteral("Jalankan Proses Posting Saldo Provisi, Biaya Transaksi dan Administrasi ?")))
        return notRun(title);
    const auto t = askDate(rules::MonthEndOf(SystemDate));
    if (!t)
        return notRun(title);
    loan::AmortisationRequest r{branch(), *t, amrThresholds(), no_kuitansi->text().trimmed(), LoginUserId};
    const bool ok = runStep(title, [r](zdb::SqlConnection& c, WorkProgress& p) { loan::PostAmortisationCorrections(c, r, p); });
    refreshList(tgl2->date());
    if (ok)
        ShowMsg(1, QStringLiteral("Proses Posting Saldo Provisi, Biaya Transaksi dan Administrasi Telah Selesai !"));
}
