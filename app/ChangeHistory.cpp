#include "app/ChangeHistory.h"

#include "core/Messages.h"
#include "core/WuxosoftVAR.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {
QString programBaseName() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().trimmed(); }
}  // namespace

QString ChangeHistoryFile() { return AppPath + QStringLiteral("ChangeHistory") + programBaseName() + QStringLiteral(".txt"); }

Tfr_ChangeHistory::Tfr_ChangeHistory(QWidget* parent) : Tfr_template(parent)
{
    setObjectName(QStringLiteral("fr_ChangeHistory"));
    setWindowTitle(QStringLiteral("Change History"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bt_ok = new QPushButton(QStringLiteral("OK"), this);
    bt_ok->setObjectName(QStringLiteral("bt_ok"));
    bt_ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bt_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
    resize(640, 480);
    connect(bt_ok, &QPushButton::clicked, this, &Tfr_ChangeHistory::bt_okClick);
    FormCreate();
    fr_ChangeHistory = this;
}

Tfr_ChangeHistory::~Tfr_ChangeHistory()
{
    if (fr_ChangeHistory == this)
        fr_ChangeHistory = nullptr;
}

void Tfr_ChangeHistory::FormCreate()
{
    Tfr_template::FormCreate();
    if (!Memo1)
        return;  // the base constructor's call, before the controls exist
    programName_ = programBaseName();
    QFile file(ChangeHistoryFile());
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMsg(1, QStringLiteral("File ChangeHistory") + programName_ + QStringLiteral(".txt tidak ada !"));
        return;
    }
    Memo1->setPlainText(QString::fromUtf8(file.readAll()));
    Memo1->moveCursor(QTextCursor::End);
}

void Tfr_ChangeHistory::bt_okClick()
{
    QSaveFile file(ChangeHistoryFile());
    if (!file.open(QIODevice::WriteOnly) || file.write(Memo1->toPlainText().toUtf8()) < 0 || !file.commit()) {
        ShowMsg(2, QStringLiteral("File ChangeHistory") + programName_ + QStringLiteral(".txt gagal disimpan !"));
        return;
    }
    accept();
}
