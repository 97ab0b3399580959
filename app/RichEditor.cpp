#include "app/RichEditor.h"

#include "app/RtfCodec.h"
#include "core/Messages.h"
#include "core/SystemInfo.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QVBoxLayout>

namespace {
const QString kFilter = QStringLiteral("Rich Text Files (*.RTF *.rtf);;Text Files (*.TXT *.txt)");
}

Tfr_RichEditor::Tfr_RichEditor(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fr_RichEditor"));
    setWindowTitle(QStringLiteral("Rich Editor"));
    setSizeGripEnabled(true);
    Editor = new QTextEdit(this);
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setAcceptRichText(true);
    Editor->document()->setDocumentMargin(6);  // the text keeps 6 pixels from the sides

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
    for (QToolButton* b : {LeftAlign, CenterAlign, RightAlign})
        b->setAutoExclusive(true);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar"));
    status->setSizeGripEnabled(false);
    StatusPos = new QLabel(this);
    StatusModified = new QLabel(this);
    status->addWidget(StatusPos);
    status->addWidget(StatusModified);
    status->addWidget(new QLabel(this), 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(MainMenu);
    layout->addWidget(StandardToolBar);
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
    const auto align = [this](Qt::Alignment a) {
        if (!updating_)
            Editor->setAlignment(a);
    };
    connect(LeftAlign, &QToolButton::clicked, this, [align] { align(Qt::AlignLeft); });
    connect(CenterAlign, &QToolButton::clicked, this, [align] { align(Qt::AlignHCenter); });
    connect(RightAlign, &QToolButton::clicked, this, [align] { align(Qt::AlignRight); });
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
    connect(Editor, &QTextEdit::currentCharFormatChanged, this, &Tfr_RichEditor::selectionChanged);
    connect(Editor->document(), &QTextDocument::modificationChanged, this, &Tfr_RichEditor::updateStatus);
    connect(Editor, &QTextEdit::copyAvailable, EditCut, &QAction::setEnabled);
    connect(Editor, &QTextEdit::copyAvailable, EditCopy, &QAction::setEnabled);
    connect(Editor, &QTextEdit::undoAvailable, EditUndo, &QAction::setEnabled);
    EditCut->setEnabled(false);
    EditCopy->setEnabled(false);
    EditUndo->setEnabled(false);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { EditPaste->setEnabled(Editor->canPaste()); });
    EditPaste->setEnabled(Editor->canPaste());

    // What is typed first: the user interface's font.
    QTextCharFormat start;
    start.setFontFamilies({QApplication::font().family()});
    start.setFontPointSize(QApplication::font().pointSizeF() > 0 ? QApplication::font().pointSizeF() : 10);
    Editor->setCurrentCharFormat(start);
    setFileName(QStringLiteral("Untitled"));
    selectionChanged();
}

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
    FontSize->setValue(qRound(f.fontPointSize() > 0 ? f.fontPointSize() : Editor->document()->defaultFont().pointSizeF()));
    FontName->setCurrentFont(QFont(f.fontFamilies().toStringList().value(0, Editor->document()->defaultFont().family())));
    const Qt::Alignment a = Editor->alignment();
    (a & Qt::AlignHCenter ? CenterAlign : a & Qt::AlignRight ? RightAlign : LeftAlign)->setChecked(true);
    BulletsButton->setChecked(Editor->textCursor().currentList() != nullptr);
    const QTextCursor c = Editor->textCursor();
    StatusPos->setText(QStringLiteral("Line: %1   Col: %2")
                           .arg(c.blockNumber() + 1, 3)
                           .arg(c.positionInBlock() + 1, 3));
    updating_ = false;
}

void Tfr_RichEditor::updateStatus()
{
    StatusModified->setText(Editor->document()->isModified() ? QStringLiteral("Modified") : QString());
}

void Tfr_RichEditor::setFileName(const QString& path)
{
    fileName_ = path;
    setWindowTitle(QStringLiteral("%1 - %2").arg(QFileInfo(path).fileName(), QStringLiteral("Rich Editor")));
}

// Before New, Open and closing: a modified text is saved on Yes.
bool Tfr_RichEditor::checkFileSave()
{
    if (!Editor->document()->isModified())
        return true;
    if (ShowMsg(3, QStringLiteral("Save changes to %1?").arg(fileName_)))
        return FileSaveClick();
    return true;
}

void Tfr_RichEditor::FileNewClick()
{
    if (!checkFileSave())
        return;
    setFileName(QStringLiteral("Untitled"));
    Editor->clear();
    Editor->document()->setModified(false);
}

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
    Editor->document()->setModified(false);
    selectionChanged();
    return true;
}

void Tfr_RichEditor::FileOpenClick()
{
    if (!checkFileSave())
        return;
    const QString path = AskOpenFileName(this, QStringLiteral("Open"), AppDir(), kFilter);
    if (!path.isEmpty())
        OpenFile(path);
}

bool Tfr_RichEditor::writeFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ShowMsg(2, f.errorString());
        return false;
    }
    const bool plain = QFileInfo(path).suffix().compare(QStringLiteral("txt"), Qt::CaseInsensitive) == 0;
    f.write(plain ? Editor->toPlainText().toLocal8Bit() : DocumentToRtf(*Editor->document()));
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
    startFileOpened_ = true;
    const QString first = QCoreApplication::arguments().value(1);
    if (!first.isEmpty() && QFileInfo(first).isFile() && first.endsWith(QStringLiteral(".rtf"), Qt::CaseInsensitive))
        OpenFile(first);
}
