/*
 * Stands in for the person at the screen: the constructor points the program's message hooks at
 * queues that a test fills beforehand, so no dialog has to wait for input. Each kind of answer has
 * its own queue, used in the order filled, and an empty queue counts as a refusal: No, Cancel,
 * Rejected, or no name or text. Messages, proposed file names and wait notices are recorded for
 * the test to check.
 */
#include "tests/support/Answers.h"

#include "core/Messages.h"

#include <gtest/gtest.h>

namespace ztest {

ScriptedAnswers::ScriptedAnswers()
{
    MessageHooks& h = messageHooks();
    h.showMsg = [this](int kind, const QString& text) {
        messages_.push_back({kind, text});
        // Kind 3 is a question; other kinds are recorded and confirmed without using up an answer.
        if (kind != 3)
            return true;
        ++questions_;
        if (questionAnswers_.empty())
            return false;  // No is the default button
        const bool yes = questionAnswers_.front();
        questionAnswers_.pop_front();
        return yes;
    };
    h.yesNoCancel = [this](const QString& text) {
        messages_.push_back({3, text});
        ++questions_;
        if (choices_.empty())
            return Answer::Cancel;
        const Answer a = choices_.front();
        choices_.pop_front();
        return a;
    };
    h.execModal = [this](QDialog& dialog) {
        if (modalHandlers_.empty())
            return int(QDialog::Rejected);
        // Taken off the queue before it runs, because a handler may open a further dialog, which
        // then gets the next handler.
        auto handler = std::move(modalHandlers_.front());
        modalHandlers_.pop_front();
        return handler(dialog);
    };
    h.fileName = [this](const QString&, bool, const QString& proposed) {
        fileProposals_ << proposed;
        if (fileNames_.empty())
            return QString();
        const QString name = fileNames_.front();
        fileNames_.pop_front();
        return name;
    };
    h.text = [this](const QString&, const QString&, const QString&) -> std::optional<QString> {
        if (texts_.empty())
            return std::nullopt;
        const auto [text, accepted] = texts_.front();
        texts_.pop_front();
        if (!accepted)
            return std::nullopt;
        return text;
    };
    h.waitNotice = [this](const QString& text) { waitNotices_ << text; };
}

// The hooks capture this object, so they must not outlive it. The defaults are put back, not
// whatever was set before.
ScriptedAnswers::~ScriptedAnswers() { messageHooks() = MessageHooks(); }

void ScriptedAnswers::nextQuestion(bool yes) { questionAnswers_.push_back(yes); }
void ScriptedAnswers::nextChoice(Answer answer) { choices_.push_back(answer); }
void ScriptedAnswers::nextModal(std::function<int(QDialog&)> handler) { modalHandlers_.push_back(std::move(handler)); }
void ScriptedAnswers::nextFileName(const QString& path) { fileNames_.push_back(path); }
void ScriptedAnswers::nextText(const QString& text, bool accepted) { texts_.emplace_back(text, accepted); }

ShownTexts ScriptedAnswers::messageTexts() const
{
    ShownTexts out;
    for (const auto& m : messages_)
        out << m.text;
    return out;
}

namespace {
// The accessors below return references, so their fallbacks must outlive the call. An empty record
// fails the test and yields one of these instead of reading past the end.
const QString kNoText;
const ShownMessage kNoMessage{0, QString()};
}  // namespace

const QString& ShownTexts::last() const
{
    if (isEmpty()) {
        ADD_FAILURE() << "no message was shown";
        return kNoText;
    }
    return QStringList::last();
}

const QString& ShownTexts::first() const
{
    if (isEmpty()) {
        ADD_FAILURE() << "no message was shown";
        return kNoText;
    }
    return QStringList::first();
}

const ShownMessage& ShownMessages::back() const
{
    if (empty()) {
        ADD_FAILURE() << "no message was shown";
        return kNoMessage;
    }
    return std::vector<ShownMessage>::back();
}

const ShownMessage& ShownMessages::front() const
{
    if (empty()) {
        ADD_FAILURE() << "no message was shown";
        return kNoMessage;
    }
    return std::vector<ShownMessage>::front();
}

bool ScriptedAnswers::anyMessageContains(const QString& part) const
{
    for (const auto& m : messages_)
        if (m.text.contains(part))
            return true;
    return false;
}

// Forgets what was shown but keeps the queued answers, so an answer scripted earlier still applies
// afterwards.
void ScriptedAnswers::clear()
{
    messages_.clear();
    fileProposals_.clear();
    waitNotices_.clear();
    questions_ = 0;
}

}  // namespace ztest
