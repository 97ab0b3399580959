#pragma once
// Scripted answers for the headless tests: every ShowMsg, modal dialog and
// file dialog of the program goes through core/Messages.h, whose hooks this
// fixture installs. Answers are consumed in order; what was shown is kept.

#include "core/Messages.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

namespace ztest {

struct ShownMessage {
    int kind;       // 1 information, 2 warning, 3 confirmation
    QString text;
};

// The texts shown, in order. The last (or first) of none is an empty text
// and fails the test that asks for it, where QStringList would read past its
// end and end the whole program with every test after it.
class ShownTexts : public QStringList {
public:
    using QStringList::QStringList;
    ShownTexts(QStringList texts) : QStringList(std::move(texts)) {}
    const QString& last() const;
    const QString& first() const;
    const QString& back() const { return last(); }
    const QString& front() const { return first(); }
};

// The messages shown, in order; back() and front() of none as above.
class ShownMessages : public std::vector<ShownMessage> {
public:
    const ShownMessage& back() const;
    const ShownMessage& front() const;
};

class ScriptedAnswers {
public:
    ScriptedAnswers();   // installs the hooks
    ~ScriptedAnswers();  // removes them

    // Answer of the next confirmation (kind 3): true = Yes. Without a scripted
    // answer a confirmation is answered No (its default) and recorded.
    void nextQuestion(bool yes);
    // Answer of the next Yes/No/Cancel question (recorded as a
    // confirmation); without one it is answered Cancel, which leaves
    // everything as it was.
    void nextChoice(Answer answer);
    // What the next modal dialog does: the callback gets the dialog before it
    // would be shown and returns its result code (QDialog::Accepted / Rejected
    // or a Tag-like value the caller reads). Without one, a modal dialog is
    // rejected.
    void nextModal(std::function<int(QDialog&)> handler);
    // Next file-dialog answer (path, or empty for cancel).
    void nextFileName(const QString& path);
    // What each file dialog was opened on (folder or proposed name), in order.
    const QStringList& fileProposals() const { return fileProposals_; }
    // Next text prompt answer (PasswordQuery, input boxes); nullopt-like
    // cancel when `accepted` is false.
    void nextText(const QString& text, bool accepted = true);

    const ShownMessages& messages() const { return messages_; }
    ShownTexts messageTexts() const;
    int questionsAsked() const { return questions_; }
    // The texts of the wait notices shown (a save's look-up while it waits
    // for the server), in order.
    const QStringList& waitNotices() const { return waitNotices_; }
    bool anyMessageContains(const QString& part) const;
    void clear();

private:
    std::deque<bool> questionAnswers_;
    std::deque<Answer> choices_;
    std::deque<std::function<int(QDialog&)>> modalHandlers_;
    std::deque<QString> fileNames_;
    QStringList fileProposals_;
    std::deque<std::pair<QString, bool>> texts_;
    ShownMessages messages_;
    QStringList waitNotices_;
    int questions_ = 0;
};

}  // namespace ztest
