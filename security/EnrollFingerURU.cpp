#include "security/EnrollFingerURU.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "security/AuthoriserList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

QLabel* fingerImage(QWidget* parent, const char* name)
{
    auto* image = new QLabel(parent);
    image->setObjectName(QString::fromLatin1(name));
    image->setScaledContents(true);  // the finger fills its frame
    image->setFrameShape(QFrame::StyledPanel);
    image->setMinimumSize(150, 190);
    image->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return image;
}

}  // namespace

Tfr_EnrollFingerURU::Tfr_EnrollFingerURU(QWidget* owner, const QString&, QObject*) : Tfr_template(owner)
{
    setObjectName(QStringLiteral("fr_EnrollFingerURU"));
    setWindowTitle(QStringLiteral("Enroll Finger Print U are U"));

    Label1 = new QLabel(QStringLiteral("User ID"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    user_id = new QLineEdit(this);
    user_id->setObjectName(QStringLiteral("user_id"));
    user_id->setReadOnly(true);
    user_id->setToolTip(QStringLiteral("User ID"));
    user_id->setMaximumWidth(110);
    setTag(user_id, 1);
    Label1->setBuddy(user_id);
    bt_cari_user = new QToolButton(this);
    bt_cari_user->setObjectName(QStringLiteral("bt_cari_user"));
    bt_cari_user->setText(QStringLiteral("..."));
    bt_cari_user->setEnabled(false);
    nama_user = new QLineEdit(this);
    nama_user->setObjectName(QStringLiteral("nama_user"));
    nama_user->setReadOnly(true);

    Image1 = fingerImage(this, "Image1");
    Image2 = fingerImage(this, "Image2");
    sMemo1 = new QPlainTextEdit(this);
    sMemo1->setObjectName(QStringLiteral("sMemo1"));
    sMemo1->setReadOnly(true);

    bt_start = MakeFormButton(this, "bt_start", QStringLiteral("Start"));
    bt_stop = MakeFormButton(this, "bt_stop", QStringLiteral("Stop"));
    bt_stop->setEnabled(false);
    bt_reset = MakeFormButton(this, "bt_reset", QStringLiteral("Reset"), QStringLiteral("Reset Data"));
    sGauge1 = MakeFingerGauge(this);
    bt_save = MakeFormButton(this, "bt_save", QStringLiteral("Save"));
    bt_save->setEnabled(false);
    bt_close = MakeFormButton(this, "bt_close", QStringLiteral("Close"));

    auto* top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addWidget(user_id);
    top->addWidget(bt_cari_user);
    top->addWidget(nama_user, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(Image1, 1);
    middle->addWidget(Image2, 1);
    middle->addWidget(sMemo1, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(bt_start);
    bottom->addWidget(bt_stop);
    bottom->addWidget(bt_reset);
    bottom->addWidget(sGauge1, 1);
    bottom->addStretch();
    bottom->addWidget(bt_save);
    bottom->addWidget(bt_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);
    resize(720, 330);
    setTabOrder(bt_start, bt_stop);
    setTabOrder(bt_stop, bt_reset);
    setTabOrder(bt_reset, bt_save);
    setTabOrder(bt_save, bt_close);

    connect(bt_start, &QPushButton::clicked, this, &Tfr_EnrollFingerURU::bt_startClick);
    connect(bt_stop, &QPushButton::clicked, this, &Tfr_EnrollFingerURU::bt_stopClick);
    connect(bt_reset, &QPushButton::clicked, this, &Tfr_EnrollFingerURU::bt_resetClick);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_EnrollFingerURU::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_EnrollFingerURU::bt_closeClick);
    fr_EnrollFingerURU = this;
}

Tfr_EnrollFingerURU::~Tfr_EnrollFingerURU()
{
    releaseEngine();
    if (fr_EnrollFingerURU == this)
        fr_EnrollFingerURU = nullptr;
}

void Tfr_EnrollFingerURU::bt_startClick()
{
    const QString enrolled = GetSQLValue(QStringLiteral("SELECT COUNT(*) AS hasil FROM %1.user_finger WHERE user_id=%2")
                                             .arg(DbName, QuotedStr(user_id->text())));
    if (enrolled.toInt() > 0
        && !ShowMsg(3, QStringLiteral("Maaf, User ") + nama_user->text()
                           + QStringLiteral(" sudah memiliki template Finger Print...!")))
        return;
    if (!engine_) {
        // A fresh, empty template database in a folder of this user's own.
        files_ = std::make_unique<PrivateFingerFiles>();
        engine_ = zfp::createEngine();
        if (!files_->isValid()
            || engine_->initialize(files_->path(FingerDatabaseFile), FingerDatabasePassword(), FingerScannerName) < 0) {
            ShowMsg(2, QStringLiteral("Gagal terhubung ke Alat Finger Print...!\n"
                                      "Harap Cek Alat Finger Print sudah terpasang dengan benar..."));
            releaseEngine();
            return;
        }
        store_ = std::make_unique<TUserDatabase>(files_->path(FingerUserStoreFile));
        store_->Load();
        log(QStringLiteral("Connected to Finger Print Device..."));
    }
    bt_start->setEnabled(false);
    bt_stop->setEnabled(true);
    loopRunning_ = true;
    fingerIndex_ = 0;
    startFinger(0);
}

void Tfr_EnrollFingerURU::startFinger(int index)
{
    if (threads_.hasWorker()) {
        threads_.cancelWorker(engine_.get());
        threads_.retireWorker();
    }
    const QString label = QString::number(index + 1);
    setTag(1);
    log(QStringLiteral("Tempelkan Jari ke-") + label + QStringLiteral(" anda..."));
    zfp::FingerprintEngine* engine = engine_.get();
    threads_.startWorker(
        [engine](const std::atomic_bool& stop) {
            zfp::EnrollResult r;
            const int rc = engine->enroll(FingerTimeoutMs, r, &stop);
            return FingerScanResult{rc, r.status, 0, r.userId};
        },
        [this, label](const FingerScanResult& r) { enrolReported(label, r); });
    sGauge1->setValue(0);
    threads_.startGauge([this](int position) { gaugeMoved(position); });
}

void Tfr_EnrollFingerURU::enrolReported(const QString& givenLabel, const FingerScanResult& r)
{
    threads_.stopGauge();
    sGauge1->hide();
    if (r.rc < 0) {
        failed(QStringLiteral("Enrollment failed."), r.rc);
        return;
    }
    QString label = givenLabel;
    if (r.status != zfp::ScanDone) {
        setTag(0);
        log(QStringLiteral("Enrollment Jari ke-") + label + QStringLiteral(" gagal..., coba lagi..."));
    } else {
        if (label.isEmpty())
            label = QString::number(r.userId);
        QImage finger;
        if (const int rc = engine_->userImage(r.userId, finger); rc < 0) {
            failed(QStringLiteral("GetImage function failed."), rc);
            return;
        }
        (r.userId != 0 ? Image2 : Image1)->setPixmap(QPixmap::fromImage(finger));
        store_->Add(label, r.userId);
        store_->Save();
        setTag(2);
        log(QStringLiteral("Enrollment Jari ke-") + label + QStringLiteral(" berhasil..."));
    }
    if (!loopRunning_)
        return;
    if (Tag() == 2) {
        sGauge1->setValue(0);
        if (++fingerIndex_ <= 1) {
            startFinger(fingerIndex_);
            return;
        }
        // Both fingers are in: they may be saved.
        loopRunning_ = false;
        bt_start->setEnabled(true);
        bt_save->setEnabled(true);
        bt_close->setEnabled(true);
        bt_stop->setEnabled(false);
        return;
    }
    endLoop();
}

void Tfr_EnrollFingerURU::endLoop()
{
    loopRunning_ = false;
    bt_start->setEnabled(true);
    bt_stop->setEnabled(false);
}

void Tfr_EnrollFingerURU::gaugeMoved(int position)
{
    if (position < 0) {
        sGauge1->hide();
        return;
    }
    sGauge1->show();
    sGauge1->setValue(position);
    // About ten seconds without a finger: the run stops waiting for it.
    if (position >= FingerGaugeMaximum && loopRunning_ && Tag() == 1)
        endLoop();
}

void Tfr_EnrollFingerURU::failed(const QString& operation, int code)
{
    const QString text = EngineFailureText(operation, engine_.get(), code);
    setTag(0);
    endLoop();
    ShowMsg(2, text);
}

void Tfr_EnrollFingerURU::bt_stopClick()
{
    if (Tag() != 1) {
        reject();
        return;
    }
    log(QStringLiteral("Enrollment Stopped..."));
    threads_.stopGauge();
    if (const int rc = engine_->cancel(); rc < 0) {
        failed(QStringLiteral("Cancel failed."), rc);
        return;
    }
    threads_.cancelWorker(engine_.get());
    endLoop();
    sGauge1->hide();
    setTag(0);
}

void Tfr_EnrollFingerURU::bt_resetClick()
{
    if (!ShowMsg(3, QStringLiteral("Semua data finger user ") + nama_user->text()
                        + QStringLiteral(" akan dihapus..., lanjutkan ?")))
        return;
    if (!engine_)
        return;  // nothing enrolled yet in this form
    if (const int rc = engine_->clearUsers(); rc < 0) {
        failed(QStringLiteral("Remove users failed."), rc);
        return;
    }
    store_->Clear();
    store_->Save();
}

void Tfr_EnrollFingerURU::bt_saveClick()
{
    if (!files_)
        return;
    // Shut down first: only then is the template database complete on disk.
    if (engine_) {
        threads_.cancelWorker(engine_.get());
        threads_.stopAll();
        engine_->uninitialize();
        engine_.reset();
    }
    const QByteArray templates = files_->read(FingerDatabaseFile);
    const QString labels = QString::fromUtf8(files_->read(FingerUserStoreFile));
    // Bound as a hex literal (only hex digits reach the text) and sent
    // without the statement log: templates are not log material.
    zdb::SqlQuery save(&dm_qln1->MyCon2,
                       StatementPrefix()
                           + QStringLiteral("INSERT INTO %1.user_finger (user_id, scan_finger, scan_text) VALUES (%2, X'%3', %4) "
                                            "ON DUPLICATE KEY UPDATE scan_finger=VALUES(scan_finger), scan_text=VALUES(scan_text)")
                                 .arg(DbName, QuotedStr(user_id->text()), QString::fromLatin1(templates.toHex()),
                                      QuotedStr(labels)));
    if (!save.exec()) {
        ShowMsg(2, save.errorText());
        return;
    }
    files_.reset();
    accept();
}

void Tfr_EnrollFingerURU::bt_closeClick() { reject(); }

void Tfr_EnrollFingerURU::releaseEngine()
{
    // A running enrolment is cancelled and its worker ended before the
    // engine goes; the private files go last.
    threads_.cancelWorker(engine_.get());
    threads_.stopAll();
    if (engine_)
        engine_->uninitialize();
    engine_.reset();
    store_.reset();
    files_.reset();
}
