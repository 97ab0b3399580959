#pragma once
// The one road by which the program talks to the person at the screen:
// message boxes, modal dialogs, file dialogs and text prompts. Headless tests
// install hooks here and answer from a script; screens never know.

#include <QDialog>
#include <QFontMetrics>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

// The standard buttons of every message box and small dialog read in
// Indonesian ("Ya", "Tidak", "Batal", "OK"): the one place that names them,
// installed once by the program at start.
void InstallIndonesianButtonTexts();

// kind 1: "Informasi" (OK), kind 2: "Perhatian" (OK), kind 3: "Konfirmasi"
// (Yes/No, No the default; true for Yes). Any other kind shows nothing and
// gives false.
bool ShowMsg(int kind, const QString& text);
// The same box under a caption of the caller's own (the few messages whose
// title names the failure, such as "Salah Password").
bool ShowMsgTitled(int kind, const QString& caption, const QString& text);

// A question with Yes, No and Cancel ("Konfirmasi", Yes the default), for
// the commands that a Cancel abandons as a whole (the save-changes check
// before a document is left).
enum class Answer { Yes, No, Cancel };
Answer AskYesNoCancel(const QString& text);

// Shows a dialog modally and returns its result code (QDialog::exec()).
int ExecModal(QDialog& dialog);

// File dialogs; an empty result means cancelled.
QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);

// A one-line text prompt (the input boxes of the caption editor and the
// like); nullopt when cancelled.
std::optional<QString> AskText(const QString& caption, const QString& prompt, const QString& value,
                               bool masked = false);

// Modal masked prompt with "Ok" and "Batal"; true and the typed text in
// `value` after "Ok".
bool PasswordQuery(const QString& caption, const QString& prompt, QString& value);

// A notice shown while the program waits for something it cannot hurry
// (the server's answer about a save whose reply was lost): its text, with
// the time left, stays on screen until the object goes; the window keeps
// repainting but takes no input meanwhile. Shown only after half a second,
// so a quick answer does not flash it. Where there is no window (a worker
// thread, a program without widgets) nothing is shown.
class QProgressDialog;
class WaitNotice {
public:
    explicit WaitNotice(const QString& text);
    ~WaitNotice();
    WaitNotice(const WaitNotice&) = delete;
    WaitNotice& operator=(const WaitNotice&) = delete;
    void setText(const QString& text);
    // Lets the window repaint during a wait.
    void keepAlive();

private:
    QProgressDialog* dialog_ = nullptr;
};

// Average width of the letters A-Z and a-z and their height: the layout
// unit of the small prompts.
QSize AvgCharSize(const QFontMetrics& metrics);

// Hooks of the headless harness. Each, when set, replaces the real dialog.
struct MessageHooks {
    std::function<bool(int kind, const QString& text)> showMsg;
    std::function<Answer(const QString& text)> yesNoCancel;
    std::function<int(QDialog& dialog)> execModal;
    // `proposed`: the folder or file name the dialog would open on.
    std::function<QString(const QString& caption, bool save, const QString& proposed)> fileName;
    std::function<std::optional<QString>(const QString& caption, const QString& prompt, const QString& value)> text;
    // Each text a WaitNotice shows (none is shown while this is set).
    std::function<void(const QString& text)> waitNotice;
};
MessageHooks& messageHooks();
