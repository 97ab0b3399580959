/*
 * Closes one branch's year: the form fills itself from the office table and the stored parameters,
 * and the process button turns the branch's balances into one closing journal. bt_prosesClick
 * takes the account, branch and date from the widgets, runs the checks that need no lock, asks the
 * user and draws a transaction id. It then opens a transaction, takes the branch's closing lock,
 * reads the balances and hands the finished script to the save routine. That order matters,
 * because the save runs inside the transaction that read the balances.
 */
#include "ledger/ProsesTutupTahun.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "core/pickers/GridSettings.h"
#include "ledger/YearEndClosing.h"
#include "platform/db/SqlQuery.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Used in two ways: with a branch code appended it names that branch's own setting, and bare it
// names the setting of the whole bank.
const QString kRetainedKey = QStringLiteral("ACC_KODE_PERK_LABA_TAHUN_LALU");

}  // namespace

Tfr_ProsesTutupTahun::Tfr_ProsesTutupTahun(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_ProsesTutupTahun"));
    setWindowTitle(QStringLiteral("Proses Tutup Transaksi Tahun Berjalan"));

    auto* text = new QLabel(QStringLiteral("Proses Tutup Transaksi Periode Tahun Berjalan\n"
                                           "Proses ini akan mereset saldo PENDAPATAN dan BIAYA\n"
                                           "dengan membuatkan jurnal otomatis terhadap LABA DITAHAN\n"
                                           "Pastikan tidak ada user lain yang mengakses database\n"
                                           "Pastikan Juga anda telah membackup database terlebih dahulu, sebelum "
                                           "melanjutkan proses ini"),
                            this);
    text->setObjectName(QStringLiteral("lb_keterangan"));
    kode_perkiraan_laba_ditahan = new QLineEdit(this);
    kode_perkiraan_laba_ditahan->setObjectName(QStringLiteral("kode_perkiraan_laba_ditahan"));
    // The account is not typed here; it comes from the parameters, through retainedEarningsOf.
    kode_perkiraan_laba_ditahan->setReadOnly(true);
    kode_perkiraan_laba_ditahan->setFixedWidth(120);
    nama_perkiraan_laba_ditahan = new QLineEdit(this);
    nama_perkiraan_laba_ditahan->setObjectName(QStringLiteral("nama_perkiraan_laba_ditahan"));
    nama_perkiraan_laba_ditahan->setReadOnly(true);
    tgl_tutup_hari = new QDateEdit(this);
    tgl_tutup_hari->setObjectName(QStringLiteral("tgl_tutup_hari"));
    tgl_tutup_hari->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    tgl_tutup_hari->setToolTip(QStringLiteral("Diisi dengan awal tahun"));
    tgl_tutup_hari->setCalendarPopup(true);
    cb_kantor = new QComboBox(this);
    cb_kantor->setObjectName(QStringLiteral("cb_kantor"));
    sGauge1 = new QProgressBar(this);
    sGauge1->setObjectName(QStringLiteral("sGauge1"));
    sGauge1->hide();
    bt_proses = ScreenButton(this, "bt_proses", QStringLiteral("Proses"));
    bt_batal = ScreenButton(this, "bt_batal", QStringLiteral("Batal"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Kode Perkiraan Laba Ditahan"), this), 0, 0);
    grid->addWidget(kode_perkiraan_laba_ditahan, 0, 1);
    grid->addWidget(nama_perkiraan_laba_ditahan, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Tanggal Proses"), this), 1, 0);
    grid->addWidget(tgl_tutup_hari, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Kode Kantor Cabang"), this), 2, 0);
    grid->addWidget(cb_kantor, 2, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(grid);
    layout->addWidget(sGauge1);
    layout->addLayout(ButtonRow({bt_proses, bt_batal}));
    resize(640, 300);

    connect(bt_proses, &QPushButton::clicked, this, &Tfr_ProsesTutupTahun::bt_prosesClick);
    connect(bt_batal, &QPushButton::clicked, this, &Tfr_ProsesTutupTahun::bt_batalClick);
    // activated fires on a user's choice and not on setCurrentIndex, so filling the list triggers
    // no lookup; FormCreate therefore loads the first account itself.
    connect(cb_kantor, qOverload<int>(&QComboBox::activated), this, &Tfr_ProsesTutupTahun::cb_kantorClick);
    // Has to follow the construction of the widgets, since it fills and disables them.
    FormCreate();
}

// Administrators and members of the listed groups may choose among the offices whose code equals
// their branch code, and may change the date. Another user gets a list limited to the login
// branch, with both fields locked.
void Tfr_ProsesTutupTahun::FormCreate()
{
    Tfr_template::FormCreate();
    const bool privileged = IsAdminUser(LoginUser) || IsUserInGroup(LoginUser, QStringLiteral("IT;ACCOUNTING;PUSAT;ADMIN SISTEM"));
    try {
        // Branch offices only; others close their own branch alone.
        QString where = QStringLiteral("WHERE kode_kantor = kode_cabang");
        if (!privileged)
            where = QStringLiteral("WHERE kode_kantor = ") + QuotedStr(LoginKodeCabang);
        zdb::SqlQuery q(MainConnection(), StatementPrefix()
                                              + QStringLiteral("SELECT kode_kantor, nama_kantor FROM %1.app_kode_kantor %2 "
                                                               "ORDER BY kode_kantor")
                                                    .arg(DbName, where));
        q.openOrThrow();
        for (q.first(); !q.eof(); q.next())
            cb_kantor->addItem(q.text(QStringLiteral("kode_kantor")) + QStringLiteral(" - ") + q.text(QStringLiteral("nama_kantor")),
                               q.text(QStringLiteral("kode_kantor")));
        cb_kantor->setCurrentIndex(cb_kantor->findData(LoginKodeCabang));
        const QString account = retainedEarningsOf(LoginKodeCabang.trimmed());
        kode_perkiraan_laba_ditahan->setText(account);
        nama_perkiraan_laba_ditahan->setText(
            GetSQLValue(QStringLiteral("SELECT nama_perk FROM %1.perkiraan WHERE kode_perk=%2").arg(DbName, QuotedStr(account))));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    // Also reached after a database error, so the locks and the default date are applied even when
    // the list could not be filled. A business date of 15/03/2024 gives 31/12/2024.
    cb_kantor->setEnabled(privileged);
    tgl_tutup_hari->setEnabled(privileged);
    tgl_tutup_hari->setDate(QDate(SystemDate.year(), 12, 31));
}

QString Tfr_ProsesTutupTahun::retainedEarningsOf(const QString& branch)
{
    // For branch "01" the first key tried is ACC_KODE_PERK_LABA_TAHUN_LALU01; the key without the
    // suffix is read when that one is empty.
    QString account = GetParam(kRetainedKey + branch, QString());
    if (account.isEmpty()) {
        account = GetParam(kRetainedKey, QString());
        // An empty bank setting is not copied. Once a copy is stored, the branch's own key is
        // found first, so a later change of the bank's key no longer reaches this branch.
        if (!account.isEmpty())
            SetParam(kRetainedKey + branch, account);
    }
    return account;
}

void Tfr_ProsesTutupTahun::cb_kantorClick()
{
    try {
        // Trimmed because the code becomes part of the parameter key, where a trailing blank would
        // make a different key. The lookup can also write: it may store the bank's account for the
        // chosen branch.
        kode_perkiraan_laba_ditahan->setText(retainedEarningsOf(cb_kantor->currentData().toString().trimmed()));
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
}

void Tfr_ProsesTutupTahun::bt_prosesClick()
{
    // Copied before a dialog opens, so that the checks, the question and the journal all work on
    // the same three values.
    const QString account = kode_perkiraan_laba_ditahan->text();
    const QString branch = cb_kantor->currentData().toString();
    const QDate date = tgl_tutup_hari->date();
    zdb::SqlConnection& c = *MainConnection();
    std::vector<ledger::rules::ClosingLine> lines;
    QString transId;
    try {
        if (account.isEmpty()) {
            ShowMsg(2, QStringLiteral("Kode perkiraan laba ditahan tahun lalu belum disetting dengan benar, Setting di Menu "
                                      "Parameter Akuntansi...!"));
            return;
        }
        // An empty answer is taken to mean that the chart of accounts has no such code.
        if (GetSQLValue(QStringLiteral("SELECT kode_perk FROM %1.perkiraan WHERE kode_perk=%2").arg(DbName, QuotedStr(account)))
                .isEmpty()) {
            ShowMsg(2, QStringLiteral("Kode perkiraan laba ditahan tahun lalu belum didefinisikan...!"));
            return;
        }
        // An early refusal, made before the user is asked and before the branch is locked.
        if (ledger::ClosingExists(c, branch, date)) {
            ShowMsg(2, QStringLiteral("Proses sudah pernah dijalankan, Lakukan Proses Pembatalan terlebih dahulu...!"));
            return;
        }
        if (!ShowMsg(3, QStringLiteral("Yakin melakukan Proses Tutup Transaksi Tahun ") + QString::number(date.year())
                            + QStringLiteral(" ?")))
            return;
        // Keeps a second click from starting another run. The returns above leave the button
        // untouched; each path from here on has to enable it again.
        bt_proses->setEnabled(false);
        // Two steps are counted: the transaction id drawn, then the balances read. The gauge is
        // hidden again before the save starts.
        sGauge1->setRange(0, 2);
        sGauge1->setValue(0);
        sGauge1->show();
        transId = GetSQLValue(QStringLiteral("select %1.get_next_id() as hasil").arg(DbName));
        sGauge1->setValue(1);
    } catch (const zdb::DbError& e) {
        sGauge1->hide();
        bt_proses->setEnabled(true);
        ShowMsg(2, e.message());
        return;
    }
    // The balances are read under the branch's closing lock, in the
    // transaction that writes the closing: read before it, they would miss
    // what a closing or its cancellation committed meanwhile (the first
    // closing's lines counted again, or a branch closed on figures that
    // have since changed). The save joins this transaction and commits it.
    if (c.inTransaction())
        c.rollback();
    // The refusal path below returns without a rollback of its own and relies on this guard to end
    // the transaction.
    zdb::RollbackOpenTransaction rollback{c};
    QString refusal;
    if (!c.startTransaction()) {
        refusal = c.lastError().text();
    } else {
        // Runs on the same connection as the transaction and the balance query. If the call fails,
        // no balances are read and its error text becomes the refusal.
        zdb::SqlQuery lock(&c, StatementPrefix()
                                   + QStringLiteral("CALL %1.sp_acc_kunci_tutup_tahun(%2, %3)").arg(DbName, c.quote(branch), SqlDate(date)));
        if (!lock.exec()) {
            refusal = lock.errorText();
        } else {
            try {
                lines = ledger::rules::ClosingLines(ledger::ReadClosingBalances(c, branch, date), account);
            } catch (const zdb::DbError& e) {
                refusal = e.message();
            }
        }
    }
    sGauge1->setValue(2);
    sGauge1->hide();
    // One exit for the three steps that can fail: starting the transaction, taking the lock and
    // reading the balances.
    if (!refusal.isEmpty()) {
        bt_proses->setEnabled(true);
        ShowMsg(2, refusal);
        return;
    }
    // A failed script is rolled back, kept in the user's private log and
    // offered again; the server's reason is shown with the question.
    const bool posted = SaveScriptWithRetry(ledger::ClosingScript(transId, branch, date, LoginUserId, lines), objectName(),
                                            SaveOptions{SaveQuestion::Simpan, true, {}, {}});
    // Done before the result is looked at, so that the user can start again after a failed save.
    bt_proses->setEnabled(true);
    if (!posted) {
        ShowMsg(2, QStringLiteral("Proses Failed...!, Silahkan dicoba lagi..."));
        return;
    }
    ShowMsg(1, QStringLiteral("Proses Tutup Transaksi Tahunan telah selesai..."));
    accept();
}

void Tfr_ProsesTutupTahun::bt_batalClick() { reject(); }
