/*
 * A modal-style rich text editor: a text box with menu, tool bar, indent ruler and status line
 * that reads and writes RTF or plain text. Cursor and format changes run through selectionChanged,
 * which copies the text's state into the controls, while the controls send user changes back
 * through applyFormat or their own handlers; updating_ keeps those two directions from feeding
 * each other. The ruler turns marker positions into paragraph indents when a drag ends. Commands
 * that would replace or close the text first pass checkFileSave, and loading and saving meet in
 * OpenFile and writeFile.
 */
#include "app/RichEditor.h"

#include "app/RtfCodec.h"
#include "core/Messages.h"
#include "core/SystemInfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QVBoxLayout>

#include <cmath>

namespace {
const QString kFilter = QStringLiteral("Rich Text Files (*.RTF *.rtf);;Text Files (*.TXT *.txt)");
constexpr int kGutter = 6;       // pixels kept free left and right of the text
constexpr int kMarkerWidth = 11;  // odd, so that the grip sits on a pixel
// 11 / 2 truncates to 5, the distance from a marker's left edge to its centre pixel.
constexpr int kMarkerHalf = kMarkerWidth / 2;

// Points to ruler pixels and back, 4/3 pixels per point, truncating.
int toPixels(int points) { return points * 4 / 3; }
// Truncating twice loses a point: 1 pt gives 1 pixel, and 1 pixel gives 0 pt. The ruler functions
// below therefore convert back from one pixel further on.
int toPoints(int pixels) { return pixels * 3 / 4; }

// The open dialog with its read-only box: Qt's own dialog, since a native
// one takes no extra control. Headless runs answer through the message
// hooks, and a file chosen there opens for editing.
QString askOpenFile(QWidget* parent, bool& readOnly)
{
    // Set before the early return, so the caller gets a defined value on the hook path and on
    // cancel too.
    readOnly = false;
    if (messageHooks().fileName)
        return AskOpenFileName(parent, QStringLiteral("Open"), AppDir(), kFilter);
    QFileDialog dialog(parent, QStringLiteral("Open"), AppDir(), kFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* box = new QCheckBox(QStringLiteral("Open as &read-only"), &dialog);
    // A new last row across the full width of the dialog's own grid. Were the layout not a grid,
    // the box would stay out of the layout and unchecked, and the file would open for editing.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    readOnly = box->isChecked();
    return dialog.selectedFiles().constFirst();
}
}  // namespace

namespace ruler {
// Left edges of the three markers in ruler pixels. The left marker stands at first + left, since
// left counts from the first line; the right one is measured back from the ruler's right end. With
// first 36, left -18, right 36 and a ruler of 800 pixels the edges are 50, 26 and 738.
MarkerLefts MarkerPositions(const Indents& in, int rulerWidth)
{
    return {toPixels(in.first) + 2, toPixels(in.first + in.left) + 2, rulerWidth - toPixels(in.right + kGutter) - kGutter};
}
// Inverse of MarkerPositions for a half width of 5: the + 2 there and the + 5 - 6 here leave one
// pixel over, which makes up for the truncation. An indent of 36 pt puts the edge at 50, and 49 *
// 3 / 4 gives 36 again. This holds for indents from zero up; changing either offset alone makes
// indents creep at each drag.
int FirstIndentAt(int markerLeft, int halfWidth) { return toPoints(markerLeft + halfWidth - kGutter); }
int LeftIndentAt(int markerLeft, int halfWidth, int firstIndent) { return toPoints(markerLeft + halfWidth - kGutter) - firstIndent; }
// Inverse for the right marker. The gutter was added in points before the conversion and again in
// pixels after it, and comes off here as 12 points together with the rest. An edge of 738 on an
// 800 pixel ruler gives 65 pixels, 48 points, and 36 after the subtraction.
int RightIndentAt(int markerLeft, int halfWidth, int rulerWidth)
{
    return toPoints(rulerWidth + halfWidth - markerLeft - 2) - 2 * kGutter;
}
}  // namespace ruler

Tfr_RichEditor::Tfr_RichEditor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fr_RichEditor"));
    setWindowTitle(QStringLiteral("Rich Editor"));
    setSizeGripEnabled(true);
    Editor = new QTextEdit(this);
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setAcceptRichText(true);
    Editor->document()->setDocumentMargin(6);  // the text keeps 6 pixels from the sides

    // The slot may be a member function or a lambda. The dialog owns the action, so menu and tool
    // bar can share one object, and enabling or disabling it shows in both.
    auto action = [this](const char* name, const QString& text, const QKeySequence& key, auto slot) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    FileNew = action("FileNew", QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), &Tfr_RichEditor::FileNewClick);
    FileOpen = action("FileOpen", QStringLiteral("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O), &Tfr_RichEditor::FileOpenClick);
    FileSave = action("FileSave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), &Tfr_RichEditor::FileSaveClick);
    FileSaveAs = action("FileSaveAs", QStringLiteral("Save &As..."), QKeySequence(), &Tfr_RichEditor::FileSaveAsClick);
    FilePrint = action("FilePrint", QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P), &Tfr_RichEditor::FilePrintClick);
    // Exit goes through reject, so it asks about unsaved changes just as closing the window does.
    FileExit = action("FileExit", QStringLiteral("E&xit"), QKeySequence(Qt::ALT | Qt::Key_X), &Tfr_RichEditor::reject);
    EditUndo = action("EditUndo", QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { Editor->undo(); });
    EditCut = action("EditCut", QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), [this] { Editor->cut(); });
    EditCopy = action("EditCopy", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), [this] { Editor->copy(); });
    EditPaste = action("EditPaste", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), [this] { Editor->paste(); });
    EditFont = action("EditFont", QStringLiteral("&Font..."), QKeySequence(), [this] {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, Editor->currentFont(), this);
        if (!ok)
            return;
        // The dialog returns a complete font, so this format sets family, size, weight and the
        // rest at once, unlike the single-property formats of the tool bar.
        QTextCharFormat f;
        f.setFont(font);
        applyFormat(f);
    });

    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    QMenu* file = MainMenu->addMenu(QStringLiteral("&File"));
    file->addActions({FileNew, FileOpen, FileSave, FileSaveAs, FilePrint});
    file->addSeparator();
    file->addAction(FileExit);
    QMenu* edit = MainMenu->addMenu(QStringLiteral("&Edit"));
    edit->addActions({EditUndo, EditCut, EditCopy, EditPaste});
    edit->addSeparator();
    edit->addAction(EditFont);

    StandardToolBar = new QToolBar(this);
    StandardToolBar->setObjectName(QStringLiteral("StandardToolBar"));
    StandardToolBar->addActions({FileNew, FileOpen, FileSave, FilePrint});
    StandardToolBar->addSeparator();
    StandardToolBar->addActions({EditCut, EditCopy, EditPaste, EditUndo});
    FontName = new QFontComboBox(this);
    FontName->setObjectName(QStringLiteral("FontName"));
    FontSize = new QSpinBox(this);
    FontSize->setObjectName(QStringLiteral("FontSize"));
    FontSize->setRange(1, 400);
    StandardToolBar->addWidget(FontName);
    StandardToolBar->addWidget(FontSize);
    auto toggle = [this](const char* name, const QString& hint, bool checkable = true) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(hint.left(1));
        b->setToolTip(hint);
        b->setCheckable(checkable);
        StandardToolBar->addWidget(b);
        return b;
    };
    BoldButton = toggle("BoldButton", QStringLiteral("Bold"));
    ItalicButton = toggle("ItalicButton", QStringLiteral("Italic"));
    UnderlineButton = toggle("UnderlineButton", QStringLiteral("Underline"));
    LeftAlign = toggle("LeftAlign", QStringLiteral("Align Left"));
    CenterAlign = toggle("CenterAlign", QStringLiteral("Center"));
    RightAlign = toggle("RightAlign", QStringLiteral("Align Right"));
    BulletsButton = toggle("BulletsButton", QStringLiteral("Bullets"));
    // Auto-exclusive buttons with the same parent form one group, so checking one alignment
    // unchecks the other two. Bold, Italic, Underline and Bullets stay outside the group and
    // toggle independently.
    for (QToolButton* b : {LeftAlign, CenterAlign, RightAlign})
        b->setAutoExclusive(true);

    Ruler = new QWidget(this);
    Ruler->setObjectName(QStringLiteral("Ruler"));
    Ruler->setFixedHeight(26);
    // The ruler is a plain widget without a class of its own; its painting and resizing are
    // handled in eventFilter.
    Ruler->installEventFilter(this);
    auto marker = [this](const char* name, const QString& glyph, const QString& hint) {
        // The ruler has to be the parent: eventFilter recognises a marker by it, and the marker's
        // x is then already a ruler coordinate.
        auto* m = new QLabel(glyph, Ruler);
        m->setObjectName(QString::fromLatin1(name));
        m->setToolTip(hint);
        m->setAlignment(Qt::AlignCenter);
        m->setFixedSize(kMarkerWidth, 12);
        m->setCursor(Qt::SizeHorCursor);
        m->installEventFilter(this);
        return m;
    };
    FirstInd = marker("FirstInd", QStringLiteral("\u25BC"), QStringLiteral("First Indent"));
    LeftInd = marker("LeftInd", QStringLiteral("\u25B2"), QStringLiteral("Left Indent"));
    RightInd = marker("RightInd", QStringLiteral("\u25B2"), QStringLiteral("Right Indent"));

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar"));
    // The dialog has its own size grip, so the status bar's is switched off.
    status->setSizeGripEnabled(false);
    StatusPos = new QLabel(this);
    StatusModified = new QLabel(this);
    status->addWidget(StatusPos);
    status->addWidget(StatusModified);
    // The empty label takes the spare width and keeps the two before it together at the left.
    status->addWidget(new QLabel(this), 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(MainMenu);
    layout->addWidget(StandardToolBar);
    layout->addWidget(Ruler);
    layout->addWidget(Editor, 1);
    layout->addWidget(status);
    resize(800, 560);

    connect(BoldButton, &QToolButton::toggled, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontWeight(on ? QFont::Bold : QFont::Normal);
        applyFormat(f);
    });
    connect(ItalicButton, &QToolButton::toggled, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontItalic(on);
        applyFormat(f);
    });
    connect(UnderlineButton, &QToolButton::toggled, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontUnderline(on);
        applyFormat(f);
    });
    connect(FontName, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        QTextCharFormat f;
        f.setFontFamilies({font.family()});
        applyFormat(f);
    });
    connect(FontSize, &QSpinBox::valueChanged, this, [this](int size) {
        QTextCharFormat f;
        f.setFontPointSize(size);
        applyFormat(f);
    });
    // Connected to clicked, which setChecked does not emit, so selectionChanged can light a button
    // without setting the alignment again.
    const auto align = [this](Qt::Alignment a) {
        if (!updating_)
            Editor->setAlignment(a);
    };
    connect(LeftAlign, &QToolButton::clicked, this, [align] { align(Qt::AlignLeft); });
    connect(CenterAlign, &QToolButton::clicked, this, [align] { align(Qt::AlignHCenter); });
    connect(RightAlign, &QToolButton::clicked, this, [align] { align(Qt::AlignRight); });
    // Switching on starts a list only where the cursor is not in one already; switching off takes
    // only the cursor's paragraph out and leaves the list's other items.
    connect(BulletsButton, &QToolButton::toggled, this, [this](bool on) {
        if (updating_)
            return;
        QTextCursor c = Editor->textCursor();
        if (on && !c.currentList())
            c.createList(QTextListFormat::ListDisc);
        else if (!on)
            if (QTextList* list = c.currentList())
                list->remove(c.block());
    });
    connect(Editor, &QTextEdit::cursorPositionChanged, this, &Tfr_RichEditor::selectionChanged);
    // Needed besides the cursor signal, because the format can change while the cursor stays where
    // it is.
    connect(Editor, &QTextEdit::currentCharFormatChanged, this, &Tfr_RichEditor::selectionChanged);
    // Tied to this document object. Loading refills the same document, so the connection lasts; a
    // document swapped in with setDocument would need it made again.
    connect(Editor->document(), &QTextDocument::modificationChanged, this, &Tfr_RichEditor::updateStatus);
    connect(Editor, &QTextEdit::copyAvailable, EditCut, &QAction::setEnabled);
    connect(Editor, &QTextEdit::copyAvailable, EditCopy, &QAction::setEnabled);
    connect(Editor, &QTextEdit::undoAvailable, EditUndo, &QAction::setEnabled);
    // The signals above report changes only, so the state of an empty editor has to be set by
    // hand.
    EditCut->setEnabled(false);
    EditCopy->setEnabled(false);
    EditUndo->setEnabled(false);
    // The clipboard outlives the dialog; naming this as the context ends the connection when the
    // dialog is destroyed.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { EditPaste->setEnabled(Editor->canPaste()); });
    EditPaste->setEnabled(Editor->canPaste());

    // What is typed first: the user interface's font.
    QTextCharFormat start;
    start.setFontFamilies({QApplication::font().family()});
    // A font given in pixels reports a point size of -1, hence the fallback of 10.
    start.setFontPointSize(QApplication::font().pointSizeF() > 0 ? QApplication::font().pointSizeF() : 10);
    Editor->setCurrentCharFormat(start);
    // A file from the file manager opens the file instead of landing in the text.
    setAcceptDrops(true);
    // The text box would otherwise take a drop itself and insert the file's address as text, so
    // the filter catches drops over the text and the dialog's own handlers those beside it.
    Editor->viewport()->installEventFilter(this);
    setFileName(QStringLiteral("Untitled"));
    selectionChanged();
}

// Merges only the properties set in f, so making a selection of mixed fonts bold leaves its
// families and sizes alone. Without a selection it changes just the format of what is typed next.
void Tfr_RichEditor::applyFormat(const QTextCharFormat& f)
{
    if (updating_)
        return;
    QTextCursor c = Editor->textCursor();
    if (c.hasSelection())
        c.mergeCharFormat(f);
    Editor->mergeCurrentCharFormat(f);
}

// The tool bar follows the selection; while it is written, the controls do
// not apply their own change back.
void Tfr_RichEditor::selectionChanged()
{
    updating_ = true;
    const QTextCharFormat f = Editor->currentCharFormat();
    BoldButton->setChecked(f.fontWeight() >= QFont::Bold);
    ItalicButton->setChecked(f.fontItalic());
    UnderlineButton->setChecked(f.fontUnderline());
    // A format without a size of its own gives 0 and falls back to the document's default font.
    // The box holds whole numbers, so 10.5 shows as 11; updating_ keeps that rounded figure from
    // being written into the text.
    FontSize->setValue(qRound(f.fontPointSize() > 0 ? f.fontPointSize() : Editor->document()->defaultFont().pointSizeF()));
    FontName->setCurrentFont(QFont(f.fontFamilies().toStringList().value(0, Editor->document()->defaultFont().family())));
    // Text that is neither centred nor right-aligned, justified text included, lights the left
    // button.
    const Qt::Alignment a = Editor->alignment();
    (a & Qt::AlignHCenter ? CenterAlign : a & Qt::AlignRight ? RightAlign : LeftAlign)->setChecked(true);
    BulletsButton->setChecked(Editor->textCursor().currentList() != nullptr);
    const QTextCursor c = Editor->textCursor();
    alignRuler();
    // Counted from 1. A line here is a paragraph, so a long one wrapped over several screen lines
    // keeps one number.
    StatusPos->setText(QStringLiteral("Line: %1   Col: %2")
                           .arg(c.blockNumber() + 1, 3)
                           .arg(c.positionInBlock() + 1, 3));
    updating_ = false;
}

void Tfr_RichEditor::updateStatus()
{
    StatusModified->setText(Editor->document()->isModified() ? QStringLiteral("Modified") : QString());
}

// Keeps the full path for saving and shows only the last part in the title. The two-argument arg
// fills both places in one pass, so a name that contains %2 comes through unchanged.
void Tfr_RichEditor::setFileName(const QString& path)
{
    fileName_ = path;
    setWindowTitle(QStringLiteral("%1 - %2").arg(QFileInfo(path).fileName(), QStringLiteral("Rich Editor")));
}

// Before New, Open, a dropped file and closing: a modified text is saved on
// Yes, dropped on No; Cancel (or a save that did not happen) abandons the
// command.
bool Tfr_RichEditor::checkFileSave()
{
    if (!Editor->document()->isModified())
        return true;
    switch (AskYesNoCancel(QStringLiteral("Save changes to %1?").arg(fileName_))) {
    case Answer::Yes:
        return FileSaveClick();
    case Answer::No:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

void Tfr_RichEditor::FileNewClick()
{
    if (!checkFileSave())
        return;
    // This name is also the mark by which FileSaveClick knows that no file exists yet and asks for
    // one.
    setFileName(QStringLiteral("Untitled"));
    Editor->clear();
    Editor->document()->setModified(false);
}

// Replaces the text without asking about changes, so callers for which that matters run
// checkFileSave first. A file that cannot be opened leaves text, name and read-only state as they
// were.
bool Tfr_RichEditor::OpenFile(const QString& path, bool readOnly)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ShowMsg(2, f.errorString());
        return false;
    }
    const QByteArray data = f.readAll();
    if (!RtfToDocument(data, *Editor->document()))
        Editor->setPlainText(QString::fromLocal8Bit(data));  // a plain-text file is read as text
    setFileName(path);
    Editor->setReadOnly(readOnly);
    Editor->setFocus();
    // Filling the document can mark it as modified, so the flag is cleared after loading;
    // otherwise an untouched file would bring up the save question.
    Editor->document()->setModified(false);
    selectionChanged();
    return true;
}

void Tfr_RichEditor::FileOpenClick()
{
    if (!checkFileSave())
        return;
    bool readOnly = false;
    const QString path = askOpenFile(this, readOnly);
    if (!path.isEmpty())
        OpenFile(path, readOnly);
}

// Leaves fileName_ alone, so that Save As can take over the new name only once the write has
// succeeded.
bool Tfr_RichEditor::writeFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ShowMsg(2, f.errorString());
        return false;
    }
    // The suffix alone decides the format, not how the text was read: notes.TXT is written as
    // plain text in the local 8-bit encoding, while a name with another suffix or none gets RTF.
    const bool plain = QFileInfo(path).suffix().compare(QStringLiteral("txt"), Qt::CaseInsensitive) == 0;
    f.write(plain ? Editor->toPlainText().toLocal8Bit() : DocumentToRtf(*Editor->document()));
    // Writes are buffered, so an error such as a full disk may show only here. On failure the
    // modified flag stays set, and the false result makes checkFileSave abandon the command that
    // asked.
    if (!f.flush()) {
        ShowMsg(2, f.errorString());
        return false;
    }
    Editor->document()->setModified(false);
    return true;
}

bool Tfr_RichEditor::FileSaveClick()
{
    if (fileName_ == QStringLiteral("Untitled"))
        return FileSaveAsClick();
    return writeFile(fileName_);
}

// Returns false on cancel, a refused overwrite or a failed write; in those cases the editor keeps
// its former name and a later Save still goes to the earlier file.
bool Tfr_RichEditor::FileSaveAsClick()
{
    const QString path = AskSaveFileName(this, QStringLiteral("Save As"), AppDir(), kFilter);
    if (path.isEmpty())
        return false;
    if (QFileInfo::exists(path) && !ShowMsg(3, QStringLiteral("OK to overwrite %1").arg(path)))
        return false;
    if (!writeFile(path))
        return false;
    setFileName(path);
    return true;
}

void Tfr_RichEditor::FilePrintClick()
{
    QPrinter printer;
    printer.setDocName(fileName_);
    QPrintDialog dialog(&printer, this);
    if (ExecModal(dialog) == QDialog::Accepted)
        Editor->print(&printer);
}

// QDialog sends both Escape and the window's close button here. Returning without the base call
// keeps the dialog open with its text.
void Tfr_RichEditor::reject()
{
    if (!checkFileSave())
        return;
    QDialog::reject();
}

void Tfr_RichEditor::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A file named as the program's first argument opens with the editor.
    if (startFileOpened_)
        return;
    // Set before opening and whether or not there is a file, because a dialog hidden and shown
    // again gets another show event, which would load the file over the user's text.
    startFileOpened_ = true;
    // Argument 0 is the program itself; value gives an empty string when there is no argument 1.
    const QString first = QCoreApplication::arguments().value(1);
    if (!first.isEmpty() && QFileInfo(first).isFile() && first.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive))
        OpenFile(first);
}

// Only the first address counts: of three dropped files one is opened. An address that is not a
// local file is ignored before the save question comes up.
void Tfr_RichEditor::OpenDroppedFiles(const QList<QUrl>& urls)
{
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    if (!checkFileSave())
        return;
    // A read-only text stays read-only until a file comes through the open dialog.
    OpenFile(urls.first().toLocalFile(), Editor->isReadOnly());
}

ruler::Indents Tfr_RichEditor::ParagraphIndents() const
{
    // The block keeps the left margin for every line and the first line's
    // offset from it; the ruler's left indent counts from the first line.
    // The ruler speaks points; the document lays indents out in pixels.
    const QTextBlockFormat f = Editor->textCursor().blockFormat();
    // Rounds instead of truncating, because 35 pt is stored as 46.67 pixels and may come back as a
    // hair under 35.
    const auto points = [](qreal px) { return int(std::lround(px * 3.0 / 4.0)); };
    const int margin = points(f.leftMargin());
    const int indent = points(f.textIndent());
    // With a margin of 48 pixels and a text indent of 24, margin is 36 and indent 18, so first is
    // 54 and left is -18. A hanging paragraph, with a text indent of -24, gives first 18 and left
    // 18.
    return {margin + indent, -indent, points(f.rightMargin())};
}

// Exact reverse of ParagraphIndents: first 54 and left -18 give a margin of 36 pt, 48 pixels, and
// a text indent of 24 pixels. With a selection the merge reaches each selected paragraph and sets
// all three values, including those whose marker was not moved; alignment and lists are kept.
void Tfr_RichEditor::SetParagraphIndents(const ruler::Indents& in)
{
    const auto pixels = [](int pt) { return pt * 4.0 / 3.0; };
    QTextBlockFormat f;
    f.setLeftMargin(pixels(in.first + in.left));
    f.setTextIndent(pixels(-in.left));
    f.setRightMargin(pixels(in.right));
    Editor->textCursor().mergeBlockFormat(f);
    // A new block format does not move the cursor, so the ruler is brought up to date by hand.
    selectionChanged();
}

void Tfr_RichEditor::alignRuler()
{
    // While a marker is being dragged the text still has the old indents, and aligning now would
    // pull the marker back from under the pointer.
    if (!Ruler || dragged_)
        return;
    const ruler::MarkerLefts at = ruler::MarkerPositions(ParagraphIndents(), Ruler->width());
    FirstInd->move(at.first, 0);
    LeftInd->move(at.left, Ruler->height() - LeftInd->height());
    RightInd->move(at.right, Ruler->height() - RightInd->height());
}

// The default tab stops as tick marks over a line that keeps the gutter free.
void Tfr_RichEditor::paintRuler()
{
    QPainter p(Ruler);
    p.setPen(palette().color(QPalette::Mid));
    const int y = Ruler->height() / 2;
    p.drawLine(kGutter, y, Ruler->width() - kGutter, y);
    // The minimum of 8 keeps the ticks apart and the step above zero, without which the loop below
    // would not end.
    const int tab = qMax(8, qRound(Editor->tabStopDistance()));
    for (int x = kGutter + tab; x < Ruler->width() - kGutter; x += tab)
        p.drawLine(x, y - 3, x, y + 3);
}

// Released: the indent follows from where the marker was left.
void Tfr_RichEditor::markerReleased(QLabel* marker)
{
    ruler::Indents in = ParagraphIndents();
    if (marker == FirstInd) {
        in.first = ruler::FirstIndentAt(FirstInd->x(), kMarkerHalf);
        // The left indent is relative to the first line, so it is worked out again from its
        // unmoved marker. Dragging first from 0 to 18 with the left marker at 36 makes left 18,
        // and the lower lines stay at 36.
        in.left = ruler::LeftIndentAt(LeftInd->x(), kMarkerHalf, in.first);
    } else if (marker == LeftInd) {
        in.left = ruler::LeftIndentAt(LeftInd->x(), kMarkerHalf, in.first);
    } else {
        in.right = ruler::RightIndentAt(RightInd->x(), kMarkerHalf, Ruler->width());
    }
    SetParagraphIndents(in);
}

// Returning true swallows an event and false lets the widget handle it as usual. The ruler's
// events pass on after painting or aligning; handled drags of markers and files stop here.
bool Tfr_RichEditor::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == Ruler) {
        if (e->type() == QEvent::Paint)
            paintRuler();
        else if (e->type() == QEvent::Resize)
            alignRuler();
        return false;
    }
    if (auto* marker = qobject_cast<QLabel*>(watched); marker && marker->parent() == Ruler) {
        // The cast is used only in the mouse cases below; for other event types the pointer must
        // not be read.
        auto* me = static_cast<QMouseEvent*>(e);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (me->button() != Qt::LeftButton)
                return false;
            dragged_ = marker;
            return true;
        case QEvent::MouseMove:
            if (dragged_ != marker)
                return false;
            // The grip stays at the marker's centre.
            marker->move(marker->mapToParent(me->position().toPoint()).x() - kMarkerHalf, marker->y());
            return true;
        case QEvent::MouseButtonRelease:
            if (dragged_ != marker)
                return false;
            // Cleared first, because markerReleased ends in alignRuler, which does nothing while a
            // drag is on; the marker then settles where the rounded indent puts it.
            dragged_ = nullptr;
            markerReleased(marker);
            return true;
        default:
            return false;
        }
    }
    if (watched == Editor->viewport()) {
        // Files from the file manager; text dragged within the editor is its own.
        const auto files = [](QEvent* ev) {
            // Drag enter and drag move events derive from QDropEvent, so this one cast fits the
            // three event types that get here.
            const QMimeData* data = static_cast<QDropEvent*>(ev)->mimeData();
            return data && data->hasUrls() && !data->urls().isEmpty() && data->urls().first().isLocalFile();
        };
        // Both types are accepted, since the text box would otherwise judge each move by its own
        // rules and could refuse the file.
        if ((e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) && files(e)) {
            static_cast<QDropEvent*>(e)->acceptProposedAction();
            return true;
        }
        if (e->type() == QEvent::Drop && files(e)) {
            auto* drop = static_cast<QDropEvent*>(e);
            drop->acceptProposedAction();
            OpenDroppedFiles(drop->mimeData()->urls());
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

// Accepts an address of whatever kind; OpenDroppedFiles sorts out those that are not local files
// after the drop.
void Tfr_RichEditor::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->acceptProposedAction();
}

void Tfr_RichEditor::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasUrls())
        return;
    e->acceptProposedAction();
    OpenDroppedFiles(e->mimeData()->urls());
}
