// Goal: the rich editor never drops a modified text unasked: Yes saves, No
// lets it go, Cancel abandons New, a dropped file and closing; a file
// dropped from the file manager opens like Open (the first only) and keeps
// a read-only text read-only; the ruler turns indents into marker
// positions and back without drift, and a dragged marker sets the
// paragraph's indents. Method: the editor headless, files in a temporary
// folder, the drop and the drag sent as the window system sends them.
#include "app/RichEditor.h"
#include "tests/support/Answers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

void writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

void type(Tfr_RichEditor& ed, const QString& text)
{
    ed.Editor->moveCursor(QTextCursor::End);
    ed.Editor->insertPlainText(text);
    ASSERT_TRUE(ed.Editor->document()->isModified());
}

void drop(Tfr_RichEditor& ed, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    QDropEvent enter(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier, QEvent::DragEnter);
    QApplication::sendEvent(ed.Editor->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent ev(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ed.Editor->viewport(), &ev);
}

// Presses a marker at its centre, moves the mouse `dx` pixels and lets go.
void dragMarker(QLabel* marker, int dx)
{
    const QPointF grip(marker->width() / 2, marker->height() / 2);
    auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, at, marker->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(marker, &e);
    };
    send(QEvent::MouseButtonPress, grip, Qt::LeftButton);
    send(QEvent::MouseMove, grip + QPointF(dx, 0), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, grip + QPointF(dx, 0), Qt::NoButton);
}

TEST(RichEditor, SaveChangesQuestionSavesDropsOrAbandons)
{
    QTemporaryDir dir;
    const struct {
        Answer answer;
        bool closes, written;
    } cases[] = {{Answer::Cancel, false, false}, {Answer::No, true, false}, {Answer::Yes, true, true}};
    for (const auto& c : cases) {
        ztest::ScriptedAnswers answers;
        const QString path = dir.filePath(QStringLiteral("surat-%1.rtf").arg(int(c.answer)));
        Tfr_RichEditor ed;
        ed.show();
        type(ed, QStringLiteral("surat kuasa"));
        answers.nextChoice(c.answer);
        answers.nextFileName(path);  // Yes on an untitled text asks where to save
        ed.close();
        EXPECT_EQ(answers.messageTexts(), QStringList{QStringLiteral("Save changes to Untitled?")}) << int(c.answer);
        EXPECT_EQ(ed.isVisible(), !c.closes) << int(c.answer);
        EXPECT_EQ(QFile::exists(path), c.written) << int(c.answer);
        EXPECT_EQ(ed.Editor->toPlainText(), QStringLiteral("surat kuasa"));
    }

    // Cancel abandons New as well; an unmodified text is left without a question.
    ztest::ScriptedAnswers answers;
    Tfr_RichEditor ed;
    ed.show();
    type(ed, QStringLiteral("draf"));
    answers.nextChoice(Answer::Cancel);
    ed.FileNewClick();
    EXPECT_EQ(ed.Editor->toPlainText(), QStringLiteral("draf"));
    answers.nextChoice(Answer::No);
    ed.FileNewClick();
    EXPECT_TRUE(ed.Editor->toPlainText().isEmpty());
    ed.close();
    EXPECT_FALSE(ed.isVisible());
    EXPECT_EQ(answers.questionsAsked(), 2);
}

TEST(RichEditor, DroppedFileOpensLikeOpenFirstOnlyAfterTheCheck)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("pertama.txt")), second = dir.filePath(QStringLiteral("kedua.txt"));
    writeText(first, "isi pertama");
    writeText(second, "isi kedua");
    const QList<QUrl> both{QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)};

    ztest::ScriptedAnswers answers;
    Tfr_RichEditor ed;
    ed.show();
    type(ed, QStringLiteral("belum disimpan"));
    answers.nextChoice(Answer::Cancel);
    drop(ed, both);
    EXPECT_EQ(ed.Editor->toPlainText(), QStringLiteral("belum disimpan"));
    EXPECT_EQ(ed.FileName(), QStringLiteral("Untitled"));

    answers.nextChoice(Answer::No);
    drop(ed, both);
    EXPECT_EQ(ed.Editor->toPlainText(), QStringLiteral("isi pertama"));
    EXPECT_EQ(ed.FileName(), first);
    EXPECT_FALSE(ed.Editor->document()->isModified());
    EXPECT_EQ(ed.windowTitle(), QStringLiteral("pertama.txt - Rich Editor"));
    EXPECT_EQ(answers.questionsAsked(), 2);

    // A read-only text stays read-only through a dropped file.
    ASSERT_TRUE(ed.OpenFile(second, true));
    drop(ed, {QUrl::fromLocalFile(first)});
    EXPECT_EQ(ed.FileName(), first);
    EXPECT_TRUE(ed.Editor->isReadOnly());

    // ...until a file comes through the open dialog without the box.
    answers.nextFileName(second);
    ed.FileOpen->trigger();
    EXPECT_EQ(ed.FileName(), second);
    EXPECT_FALSE(ed.Editor->isReadOnly());
}

TEST(RichEditor, RulerConversionsRoundTrip)
{
    using namespace ruler;
    const struct {
        Indents in;
        int width;
        MarkerLefts at;
    } cases[] = {
        {{0, 0, 0}, 400, {2, 2, 386}},
        {{30, 15, 30}, 400, {42, 62, 346}},
        {{10, -10, 1}, 500, {15, 2, 485}},  // 13.3 pixels truncate to 13, 9.3 to 9
    };
    for (const auto& c : cases) {
        const MarkerLefts at = MarkerPositions(c.in, c.width);
        EXPECT_EQ(std::tuple(at.first, at.left, at.right), std::tuple(c.at.first, c.at.left, c.at.right)) << c.in.first;
    }
    // Markers are dragged by their centre (half width 5): putting a marker
    // back where it is drawn gives the indent it came from.
    for (int first : {0, 1, 2, 3, 10, 45, 72})
        for (int left : {0, 9, -first})
            for (int right : {0, 1, 30}) {
                const MarkerLefts at = MarkerPositions({first, left, right}, 640);
                EXPECT_EQ(FirstIndentAt(at.first, 5), first);
                EXPECT_EQ(LeftIndentAt(at.left, 5, first), left) << first << '/' << left;
                EXPECT_EQ(RightIndentAt(at.right, 5, 640), right) << right;
            }
}

TEST(RichEditor, DraggedMarkersSetTheParagraphsIndents)
{
    ztest::ScriptedAnswers answers;
    Tfr_RichEditor ed;
    ed.resize(800, 500);
    ed.show();
    ed.Editor->setPlainText(QStringLiteral("paragraf satu\nparagraf dua"));
    const int width = ed.Ruler->width();
    EXPECT_EQ(ed.FirstInd->x(), 2);
    EXPECT_EQ(ed.RightInd->x(), width - 14);

    // The first-line marker moves the first line only: the other lines stay.
    dragMarker(ed.FirstInd, 40);
    EXPECT_EQ(std::tuple(ed.ParagraphIndents().first, ed.ParagraphIndents().left), std::tuple(30, -30));
    EXPECT_EQ(ed.Editor->textCursor().blockFormat().textIndent(), 40);  // 30 points in pixels
    EXPECT_EQ(ed.Editor->textCursor().blockFormat().leftMargin(), 0);
    EXPECT_EQ(ed.FirstInd->x(), 42);  // re-aligned from the new indent

    dragMarker(ed.LeftInd, 80);  // 2 + 80 + 5 - 6 = 81 pixels: 60 points
    EXPECT_EQ(ed.ParagraphIndents().left, 60 - 30);
    EXPECT_EQ(ed.Editor->textCursor().blockFormat().leftMargin(), 80);  // 60 points in pixels
    dragMarker(ed.RightInd, -40);
    EXPECT_EQ(ed.ParagraphIndents().right, 30);
    EXPECT_EQ(ed.RightInd->x(), width - 54);
    EXPECT_TRUE(ed.Editor->document()->isModified());

    // The markers follow the paragraph under the caret.
    ed.Editor->moveCursor(QTextCursor::End);
    EXPECT_EQ(std::tuple(ed.FirstInd->x(), ed.LeftInd->x(), ed.RightInd->x()), std::tuple(2, 2, width - 14));
    ed.Editor->moveCursor(QTextCursor::Start);
    EXPECT_EQ(std::tuple(ed.FirstInd->x(), ed.LeftInd->x(), ed.RightInd->x()), std::tuple(42, 82, width - 54));
}

}  // namespace
