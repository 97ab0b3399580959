/*
 * Lets the user edit the time-out in minutes and stores it in the settings file. The constructor
 * builds the controls, then FormCreate() fills the box from the file; Save checks the upper limit,
 * writes the value and closes the form. The tag starts at 0 and becomes 2 only after a save.
 */
#include "app/ScreenTimeOut.h"

#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/WuxosoftVAR.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace {
const QString kSection = QStringLiteral("Configuration");
const QString kKey = QStringLiteral("ScreenTimeOut");
}  // namespace

Tfr_ScreenTimeOut::Tfr_ScreenTimeOut(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_ScreenTimeOut"));
    setWindowTitle(QStringLiteral("Screen Time Out"));
    buildLayout();
    FormCreate();
    // The latest form built owns the global pointer, so the destructor clears it only if it still
    // points to this one.
    fr_ScreenTimeOut = this;
}

Tfr_ScreenTimeOut::~Tfr_ScreenTimeOut()
{
    if (fr_ScreenTimeOut == this)
        fr_ScreenTimeOut = nullptr;
}

void Tfr_ScreenTimeOut::buildLayout()
{
    edTimeOut = new QSpinBox(this);
    edTimeOut->setObjectName(QStringLiteral("edTimeOut"));
    // The box takes what is typed beyond the maximum, and Save says what the
    // maximum is, rather than silently clipping the number.
    edTimeOut->setRange(kScreenTimeOutMin, 9999);
    bt_save = ScreenButton(this, "bt_save", QStringLiteral("&Save"));
    bt_close = ScreenButton(this, "bt_close", QStringLiteral("&Close"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Time Out (Menit)"), edTimeOut);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ButtonRow({bt_save, bt_close}));
    setFixedSize(300, 110);
    connect(bt_save, &QPushButton::clicked, this, &Tfr_ScreenTimeOut::bt_saveClick);
    connect(bt_close, &QPushButton::clicked, this, &Tfr_ScreenTimeOut::reject);
}

void Tfr_ScreenTimeOut::FormCreate()
{
    Tfr_template::FormCreate();
    if (!edTimeOut)
        return;  // the base constructor's call, before the controls exist
    // Text that is not a number converts to 0, which the box's range raises to 3.
    edTimeOut->setValue(ReadIniString(IniFileName, kSection, kKey, QString::number(kScreenTimeOutMin)).toInt());
    setTag(0);
}

void Tfr_ScreenTimeOut::bt_saveClick()
{
    // Takes over typed text the box has not yet evaluated. Typing 300 then fails the test against
    // 240: the message appears, nothing is written and the form stays open.
    edTimeOut->interpretText();
    if (edTimeOut->value() > kScreenTimeOutMax) {
        ShowMsg(2, QStringLiteral("Maksimal Time Out (Menit) %1").arg(kScreenTimeOutMax));
        return;
    }
    WriteIniString(IniFileName, kSection, kKey, QString::number(edTimeOut->value()));
    setTag(2);
    accept();
}
