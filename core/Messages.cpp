/*
 * Puts up the program's boxes and prompts through Qt, after first asking messageHooks() whether a
 * hook answers instead. The hooks are looked up at each call, so they can be set or cleared
 * between two prompts. AskText and PasswordQuery can be answered at two levels: by the text hook
 * before a dialog is built, or by the execModal hook with the finished dialog in hand. A separate
 * translator supplies the wording of Qt's own buttons and file dialogs.
 */
#include "core/Messages.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QTranslator>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QProgressDialog>
#include <QThread>
#include <QVBoxLayout>

namespace {
// Answers the toolkit's own texts of the standard buttons, and of the file
// dialogs that open and save the program's files.
class ButtonTexts : public QTranslator {
public:
    // The base class counts as empty when no translation file is loaded, and installTranslator
    // would then report failure and send no language change event.
    bool isEmpty() const override { return false; }
    // A null string means "not known here": Qt then tries the next translator and at last keeps
    // the source text. Unlisted texts of a handled context end the same way, because value() gives
    // a null string for a missing key.
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "QFileDialog") == 0)
            return fileDialogTexts().value(QByteArray(sourceText));
        if (qstrcmp(context, "QFileSystemModel") == 0)
            return fileListTexts().value(QByteArray(sourceText));
        if (qstrcmp(context, "QPlatformTheme") != 0 && qstrcmp(context, "QDialogButtonBox") != 0
            && qstrcmp(context, "QMessageBox") != 0)
            return QString();
        // Keys must match Qt's source text exactly, mnemonic included, which is why "Yes" and
        // "&Yes" are separate entries.
        static const QHash<QByteArray, QString> texts{
            {"OK", QStringLiteral("OK")},         {"&OK", QStringLiteral("&OK")},
            {"Yes", QStringLiteral("Ya")},        {"&Yes", QStringLiteral("&Ya")},
            {"No", QStringLiteral("Tidak")},      {"&No", QStringLiteral("&Tidak")},
            {"Cancel", QStringLiteral("Batal")},  {"&Cancel", QStringLiteral("&Batal")},
        };
        return texts.value(QByteArray(sourceText));
    }

private:
    static const QHash<QByteArray, QString>& fileDialogTexts()
    {
        // Placeholders such as %1 must survive in the translation, since Qt puts the file name
        // there afterwards.
        static const QHash<QByteArray, QString> texts{
            {"Look in:", QStringLiteral("Lihat di:")},
            {"File &name:", QStringLiteral("&Nama file:")},
            {"Files of type:", QStringLiteral("Jenis file:")},
            {"&Save", QStringLiteral("&Simpan")},
            {"Save", QStringLiteral("Simpan")},
            {"&Open", QStringLiteral("&Buka")},
            {"Open", QStringLiteral("Buka")},
            {"&Choose", QStringLiteral("&Pilih")},
            {"Save As", QStringLiteral("Simpan Sebagai")},
            {"All Files (*)", QStringLiteral("Semua File (*)")},
            {"Back", QStringLiteral("Kembali")},
            {"Forward", QStringLiteral("Maju")},
            {"Parent Directory", QStringLiteral("Folder Induk")},
            {"Create New Folder", QStringLiteral("Buat Folder Baru")},
            {"New Folder", QStringLiteral("Folder Baru")},
            {"&New Folder", QStringLiteral("Folder &Baru")},
            {"List View", QStringLiteral("Tampilan Daftar")},
            {"Detail View", QStringLiteral("Tampilan Rinci")},
            {"&Rename", QStringLiteral("&Ganti Nama")},
            {"&Delete", QStringLiteral("&Hapus")},
            {"Show &hidden files", QStringLiteral("Tampilkan file &tersembunyi")},
            {"%1 already exists.\nDo you want to replace it?", QStringLiteral("%1 sudah ada.\nGanti file tersebut?")},
        };
        return texts;
    }
    static const QHash<QByteArray, QString>& fileListTexts()
    {
        static const QHash<QByteArray, QString> texts{
            {"Name", QStringLiteral("Nama")},
            {"Size", QStringLiteral("Ukuran")},
            {"Type", QStringLiteral("Jenis")},
            {"Date Modified", QStringLiteral("Tanggal Diubah")},
        };
        return texts;
    }
};
}  // namespace

void InstallIndonesianButtonTexts()
{
    // The application owns the translator, so the pointer turns null when the application goes and
    // a later one gets its own. A call before the application exists does nothing and may be
    // repeated.
    static QPointer<ButtonTexts> texts;
    if (texts || !QCoreApplication::instance())
        return;
    texts = new ButtonTexts;
    texts->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(texts);
}

MessageHooks& messageHooks()
{
    static MessageHooks hooks;
    return hooks;
}

bool ShowMsg(int kind, const QString& text)
{
    static const QString captions[] = {QStringLiteral("Informasi"), QStringLiteral("Perhatian"),
                                       QStringLiteral("Konfirmasi")};
    // Checked before the caption is picked, as kind - 1 is the index: kind 3 takes captions[2],
    // "Konfirmasi".
    if (kind < 1 || kind > 3)
        return false;
    return ShowMsgTitled(kind, captions[kind - 1], text);
}

bool ShowMsgTitled(int kind, const QString& caption, const QString& text)
{
    if (kind < 1 || kind > 3)
        return false;
    // The hook is given the kind and the text but not the caption, so a script cannot tell a
    // titled box from a plain one.
    if (messageHooks().showMsg)
        return messageHooks().showMsg(kind, text);
    QWidget* parent = QApplication::activeWindow();
    switch (kind) {
    case 1:
        QApplication::beep();
        QMessageBox::information(parent, caption, text);
        return true;
    case 2:
        QApplication::beep();
        QMessageBox::warning(parent, caption, text);
        return true;
    // Kind 3 is what remains here. Esc and the close box count as No, so they give false.
    default:
        return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    }
}

Answer AskYesNoCancel(const QString& text)
{
    if (messageHooks().yesNoCancel)
        return messageHooks().yesNoCancel(text);
    switch (QMessageBox::question(QApplication::activeWindow(), QStringLiteral("Konfirmasi"), text,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;  // also the window's close box and Esc
    }
}

WaitNotice::WaitNotice(const QString& text)
{
    // With the hook set dialog_ stays null, which turns keepAlive() and the destructor into
    // no-ops.
    if (messageHooks().waitNotice) {
        messageHooks().waitNotice(text);
        return;
    }
    // The cast fails for an application without widgets, and widgets may be created in the GUI
    // thread alone; in both cases dialog_ stays null.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread())
        return;
    // The null button text leaves out the Cancel button, and the range 0 to 0 makes the bar a busy
    // indicator without a percentage.
    dialog_ = new QProgressDialog(text, QString(), 0, 0, QApplication::activeWindow());
    dialog_->setWindowTitle(QStringLiteral("Informasi"));
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(500);
    dialog_->setValue(0);
}

WaitNotice::~WaitNotice() { delete dialog_; }

void WaitNotice::setText(const QString& text)
{
    if (messageHooks().waitNotice) {
        messageHooks().waitNotice(text);
        return;
    }
    if (dialog_)
        dialog_->setLabelText(text);
    // Processes events at once, so the new text is painted even if the caller goes straight back
    // to waiting.
    keepAlive();
}

void WaitNotice::keepAlive()
{
    if (!dialog_)
        return;
    dialog_->setValue(0);  // shows it once its minimum duration has passed
    // Keys and clicks stay queued until later, but timers and other events are handled inside this
    // call, so their slots can run in the middle of the caller's wait.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A hook receives the dialog fully built, can fill its fields, and its return value stands for the
// result code.
int ExecModal(QDialog& dialog)
{
    if (messageHooks().execModal)
        return messageHooks().execModal(dialog);
    return dialog.exec();
}

QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    // The false tells the hook that a file is to be opened; the filter is not passed on.
    if (messageHooks().fileName)
        return messageHooks().fileName(caption, false, dir);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    if (messageHooks().fileName)
        return messageHooks().fileName(caption, true, dir);
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

std::optional<QString> AskText(const QString& caption, const QString& prompt, const QString& value, bool masked)
{
    if (messageHooks().text)
        return messageHooks().text(caption, prompt, value);
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setTextValue(value);
    // Wide enough for its title, with room for the frame's buttons: a window
    // manager elides a longer title ("Filter ... Waktu"). The dialog's layout
    // fixes its size from its contents, so the width is asked of the field.
    const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(caption) + 160;
    if (auto* field = dialog.findChild<QLineEdit*>())
        field->setMinimumWidth(titleWidth);
    // Cancel gives nullopt, while accepting an empty field gives an empty string; callers can tell
    // the two apart.
    if (ExecModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

QSize AvgCharSize(const QFontMetrics& metrics)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Divides by the 52 letters and rounds down: 390 pixels give a width of 7.
    return QSize(metrics.horizontalAdvance(letters) / 52, metrics.height());
}

// The value goes in as the initial text and is left untouched on every cancelled path.
bool PasswordQuery(const QString& caption, const QString& prompt, QString& value)
{
    if (messageHooks().text) {
        const auto answer = messageHooks().text(caption, prompt, value);
        if (!answer)
            return false;
        value = *answer;
        return true;
    }
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    // Laid out in units of the average character, as the prompt always was:
    // 180 quarter-characters wide (never rounded down to whole pixels per
    // unit, which left a dialog too narrow for its own title).
    const int averageWidth = AvgCharSize(QFontMetrics(dialog.font())).width();
    auto* label = new QLabel(prompt);
    label->setWordWrap(true);
    auto* edit = new QLineEdit(value);
    edit->setObjectName(QStringLiteral("ed_password"));
    edit->setEchoMode(QLineEdit::Password);
    // Also cuts an initial text longer than 255 characters.
    edit->setMaxLength(255);
    edit->selectAll();
    auto* ok = new QPushButton(QStringLiteral("Ok"));
    // Makes Enter in the field accept the dialog.
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Batal"));
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    // Installing the layout on the dialog makes it the parent of the label, field and buttons, so
    // they are freed with it.
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addLayout(buttons);
    // Wide enough for its title too, with room for the frame's buttons.
    const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(caption) + 120;
    // Multiplies before dividing to keep the fraction: a width of 7 gives 1260 / 4 = 315 pixels,
    // where 7 / 4 first would give 180. A title needing 320 would win.
    dialog.setFixedWidth(qMax(180 * averageWidth / 4, titleWidth));
    if (ExecModal(dialog) != QDialog::Accepted)
        return false;
    value = edit->text();
    return true;
}
