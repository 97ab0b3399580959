#include "security/OtorisasiFinger.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "security/AuthorisationRequest.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const QString kNoDevice = QStringLiteral("Gagal terhubung ke Alat Finger Print...!\n"
                                         "Harap Cek Alat Finger Print sudah terpasang dengan benar...");

}  // namespace

Tfr_OtorisasiFinger::Tfr_OtorisasiFinger(QWidget* owner, const QString&, QObject*)
    : Tfr_template(owner), MyQDaftarOtorisasi(&CreateDataModule()->MyCon2)
{
    setObjectName(QStringLiteral("fr_OtorisasiFinger"));
    setWindowTitle(QStringLiteral("Form Permintaan Otorisasi By Finger Print"));
    MyQDaftarOtorisasi.setObjectName(QStringLiteral("MyQDaftarOtorisasi"));
    const AuthoriserChoice choice = MakeAuthoriserChoice(this);
    Label1 = choice.Label1;
    cb_otorisator = choice.cb_otorisator;
    bt_refresh = choice.bt_refresh;
    Label3 = choice.Label3;
    status = choice.status;
    limits = new AuthoriserLimitsBox(this);

    bt_finger = MakeFormButton(this, "bt_finger", QStringLiteral("Finger"), QStringLiteral("Otorisasi Langsung By Finger"));
    bt_close = MakeFormButton(this, "bt_close", QStringLiteral("Batal"), QStringLiteral("Batalkan Otorisasi"));
    sGauge1 = MakeFingerGauge(this);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(cb_otorisator, 0, 1);
    grid->addWidget(bt_refresh, 0, 2);
    grid->addWidget(limits, 1, 0, 1, 3);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(status, 2, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sGauge1, 1);
    buttons->addStretch();
    buttons->addWidget(bt_finger);
    buttons->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
    setTabOrder(cb_otorisator, bt_refresh);
    setTabOrder(bt_refresh, bt_finger);
    setTabOrder(bt_finger, bt_close);

    connect(cb_otorisator, &QComboBox::currentIndexChanged, this, &Tfr_OtorisasiFinger::cb_otorisatorClick);
    connect(bt_refresh, &QPushButton::clicked, this, &Tfr_OtorisasiFinger::bt_refreshClick);
    connect(bt_finger, &QPushButton::clicked, this, &Tfr_OtorisasiFinger::bt_fingerClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_OtorisasiFinger::bt_closeClick);

    FingerNominal = Amount();
    FingerTob = QStringLiteral("T");
    FingerModul.clear();
    FingerId = QStringLiteral("0");
    fr_OtorisasiFinger = this;
}

Tfr_OtorisasiFinger::~Tfr_OtorisasiFinger()
{
    releaseEngine();
    if (fr_OtorisasiFinger == this)
        fr_OtorisasiFinger = nullptr;
}

void Tfr_OtorisasiFinger::setVisible(bool visible)
{
    if (visible)
        SizeBeforeFirstShow(this);
    Tfr_template::setVisible(visible);
}

void Tfr_OtorisasiFinger::FormActivate()
{
    Tfr_template::FormActivate();
    if (Tag() == 1)
        return;  // shown again while a finger is awaited: the attempt goes on
    ShowMsg(2, AuthorityWarning(requestReason_));
    FingerMaxAmount = GetParam(QStringLiteral("TAA_MAX_FINGER_PRINT") + LoginKodeKantor, QStringLiteral("30000000"));
    AuthoriserFilterInput in;
    in.requestKey = FingerModul;
    in.nominal = FingerNominal;
    in.kodeKantor = LoginKodeKantor;
    in.kodeCabang = LoginKodeCabang;
    in.dbName = DbName;
    OpenAuthoriserList(MyQDaftarOtorisasi, BuildFingerAuthoriserFilter(in, FingerMaxAmount, QuotedStr));
    FillAuthoriserCombo(cb_otorisator, MyQDaftarOtorisasi);
    cb_otorisatorClick();
    FingerId = QStringLiteral("0");
}

void Tfr_OtorisasiFinger::cb_otorisatorClick()
{
    FollowAuthoriserChoice(cb_otorisator, MyQDaftarOtorisasi);
    limits->showRow(MyQDaftarOtorisasi, cb_otorisator->currentIndex() >= 0);
    if (Tag() != 1)
        bt_finger->setEnabled(!IsOwnAuthoriserChoice(cb_otorisator->currentData().toString()));
}

void Tfr_OtorisasiFinger::bt_refreshClick()
{
    RefreshAuthoriserList(cb_otorisator, MyQDaftarOtorisasi);
    cb_otorisatorClick();
    FingerUserId = QStringLiteral("0");
}

void Tfr_OtorisasiFinger::enableChoice(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cb_otorisator, bt_refresh, bt_finger})
        w->setEnabled(enabled);
}

void Tfr_OtorisasiFinger::bt_fingerClick()
{
    if (!CheckRequiredFields() || IsOwnAuthoriserChoice(cb_otorisator->currentData().toString()))
        return;
    FollowAuthoriserChoice(cb_otorisator, MyQDaftarOtorisasi);
    zdb::SqlQuery templates(&dm_qln1->MyCon2,
                            StatementPrefix()
                                + QStringLiteral("SELECT user_id, scan_finger, scan_text FROM %1.user_finger WHERE user_id=%2")
                                      .arg(DbName, QuotedStr(MyQDaftarOtorisasi.text(QStringLiteral("user_id")))));
    templates.openOrThrow();
    const QByteArray enrolled = templates.isEmpty() ? QByteArray() : templates.value(QStringLiteral("scan_finger")).toByteArray();
    if (enrolled.isEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, User ") + cb_otorisator->currentText()
                       + QStringLiteral(" belum memiliki template Finger Print...!"));
        return;
    }
    // A fresh engine on a private copy of the authoriser's templates.
    releaseEngine();
    files_ = std::make_unique<PrivateFingerFiles>();
    engine_ = zfp::createEngine();
    if (!files_->isValid() || !files_->write(FingerDatabaseFile, enrolled)
        || engine_->initialize(files_->path(FingerDatabaseFile), FingerDatabasePassword(), FingerScannerName) < 0) {
        ShowMsg(2, kNoDevice);
        releaseEngine();
        return;
    }
    attemptRunning_ = true;
    fingerIndex_ = 0;
    startFinger(0);
}

void Tfr_OtorisasiFinger::startFinger(int engineUserId)
{
    const int index = engine_->userIndexById(engineUserId);
    if (index < 0) {
        failAttempt(QStringLiteral("Get user index by id failed."), index);
        return;
    }
    const int user = engine_->userIdAt(index);
    if (user < 0) {
        failAttempt(QStringLiteral("Get user by index failed."), user);
        return;
    }
    if (threads_.hasWorker()) {
        threads_.cancelWorker(engine_.get());
        threads_.retireWorker();  // its report, if still on its way, is not heard
    }
    setTag(1);
    status->setText(QStringLiteral("Tempelkan Jari ke-%1 anda...").arg(user + 1));
    enableChoice(false);
    zfp::FingerprintEngine* engine = engine_.get();
    threads_.startWorker(
        [engine, user](const std::atomic_bool& stop) {
            zfp::VerifyResult r;
            const int rc = engine->verify(user, FingerTimeoutMs, r, &stop);
            return FingerScanResult{rc, r.status, r.score, user};
        },
        [this](const FingerScanResult& r) { matchReported(r); });
    sGauge1->setValue(0);
    threads_.startGauge([this](int position) { gaugeMoved(position); });
}

void Tfr_OtorisasiFinger::matchReported(const FingerScanResult& r)
{
    stopGauge();
    if (r.rc < 0) {
        failAttempt(QStringLiteral("Verification failed."), r.rc);
        return;
    }
    if (r.status == zfp::ScanDone && r.score > 0) {
        setTag(2);
        status->setText(QStringLiteral("Finger Print Identik, DISETUJUI..."));
        bt_close->setText(QStringLiteral("Lanjut"));
        bt_close->setEnabled(true);
    } else if (r.status == zfp::ScanDone) {
        setTag(0);
        if (r.userId == 0) {
            status->setText(QStringLiteral("Finger Print Tidak Sama, Retry..."));
        } else {
            status->setText(QStringLiteral("Finger Print Tidak Sama, DITOLAK...!"));
            enableChoice(true);
        }
    } else if (r.status == zfp::NoScanner) {
        setTag(5);
        status->setText(QStringLiteral("Scanner Finger Print tidak ada...!"));
        enableChoice(true);
    } else {
        setTag(0);
        status->setText(QStringLiteral("Proses ERROR / DIBATALKAN...!"));
        enableChoice(true);
    }

    if (Tag() == 2) {
        // A match is recorded even when it comes after the attempt stopped
        // watching (the gauge ran out twice): an approval the caller acts
        // on must have its row.
        attemptRunning_ = false;
        writeApproval();
        return;
    }
    if (!attemptRunning_)
        return;
    if (Tag() == 5) {
        attemptRunning_ = false;
        releaseEngine();
        bt_finger->setEnabled(true);
        ShowMsg(2, QStringLiteral("Maaf, Scanner Finger Print tidak ditemukan...!"));
        return;
    }
    nextFinger();
}

void Tfr_OtorisasiFinger::nextFinger()
{
    sGauge1->setValue(0);
    ++fingerIndex_;
    if (fingerIndex_ < 2) {
        // While the first finger is still awaited (the gauge ran out) the
        // attempt only counts on; a new finger is asked for once that one
        // has reported.
        if (Tag() != 1)
            startFinger(fingerIndex_);
        return;
    }
    attemptRunning_ = false;
    if (Tag() == 0) {
        ShowMsg(2, QStringLiteral("Verifikasi Finger Print yang anda masukkan gagal...!\n"
                                  "Silahkan scan menggunakan jari yang sudah didaftarkan...!"));
        done(QDialog::Rejected);
    }
}

void Tfr_OtorisasiFinger::failAttempt(const QString& operation, int code)
{
    const QString text = EngineFailureText(operation, engine_.get(), code);
    attemptRunning_ = false;
    releaseEngine();
    setTag(0);
    enableChoice(true);
    ShowMsg(2, text);
}

void Tfr_OtorisasiFinger::writeApproval()
{
    FingerModul = QStringLiteral("SYS");
    const QString userId = MyQDaftarOtorisasi.text(QStringLiteral("user_id"));
    QString id;
    try {
        id = InsertAuthorisationRow({userId, FingerModul, FingerPesan, FingerSubject, RequestApproved, true});
        if (id.isEmpty())
            ShowMsg(2, RequestNotSavedMessage);
    } catch (const zdb::DbError& e) {
        ShowMsg(2, e.message());
    }
    if (id.isEmpty()) {
        // Not recorded, not approved: the caller must not go on.
        setTag(0);
        status->clear();
        bt_close->setText(QStringLiteral("Batal"));
        enableChoice(true);
        return;
    }
    FingerId = id;
    FingerUserId = userId;
    FingerUserName = GetUserFullName(userId);
}

void Tfr_OtorisasiFinger::gaugeMoved(int position)
{
    if (position < 0) {
        sGauge1->hide();
        return;
    }
    sGauge1->show();
    sGauge1->setValue(position);
    // About ten seconds without a finger: the attempt moves on.
    if (position >= FingerGaugeMaximum && attemptRunning_ && Tag() == 1)
        nextFinger();
}

void Tfr_OtorisasiFinger::stopGauge()
{
    threads_.stopGauge();
    sGauge1->hide();
}

void Tfr_OtorisasiFinger::releaseEngine()
{
    // The workers end before the engine they wait in goes.
    threads_.cancelWorker(engine_.get());
    threads_.stopAll();
    sGauge1->hide();
    if (engine_)
        engine_->uninitialize();
    engine_.reset();
    files_.reset();  // the copy of the templates goes with the engine
}

void Tfr_OtorisasiFinger::bt_closeClick()
{
    if (Tag() != 1) {
        reject();
        return;
    }
    status->clear();
    cb_otorisator->setEnabled(true);
    bt_refresh->setEnabled(true);
    stopGauge();
    threads_.cancelWorker(engine_.get());  // the waiting finger reports "Proses ERROR / DIBATALKAN...!"
    bt_finger->setEnabled(true);
    setTag(0);
    // The attempt takes the cancelled finger as failed and asks for the next.
    if (attemptRunning_)
        nextFinger();
}

void Tfr_OtorisasiFinger::reject()
{
    if (Tag() == 1 && !ShowMsg(3, QStringLiteral("Yakin membatalkan Permintaan Otorisasi ?")))
        return;
    attemptRunning_ = false;
    releaseEngine();
    Tfr_template::reject();
}
