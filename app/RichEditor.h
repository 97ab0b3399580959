#pragma once
// "Rich Editor": a small word processor for RTF and plain-text files on the
// workstation (no database). Formatting applies to the selection or to
// what is typed next; files are read and written by our own RTF codec.

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFontComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

// The ruler above the text shows the paragraph's indents (points) at
// 4/3 pixels per point, with a gutter of 6 pixels each side; the markers
// are dragged by their centre. Positions are the markers' left edges in
// the ruler; the left indent counts from the first-line indent.
namespace ruler {
struct Indents {
    int first = 0, left = 0, right = 0;
};
struct MarkerLefts {
    int first = 0, left = 0, right = 0;
};
MarkerLefts MarkerPositions(const Indents& in, int rulerWidth);
int FirstIndentAt(int markerLeft, int halfWidth);
int LeftIndentAt(int markerLeft, int halfWidth, int firstIndent);
int RightIndentAt(int markerLeft, int halfWidth, int rulerWidth);
}  // namespace ruler

class Tfr_RichEditor : public QDialog {
    Q_OBJECT
public:
    explicit Tfr_RichEditor(QWidget* parent = nullptr);

    QMenuBar* MainMenu = nullptr;
    QToolBar* StandardToolBar = nullptr;
    QTextEdit* Editor = nullptr;
    QFontComboBox* FontName = nullptr;
    QSpinBox* FontSize = nullptr;
    QToolButton* BoldButton = nullptr;
    QToolButton* ItalicButton = nullptr;
    QToolButton* UnderlineButton = nullptr;
    QToolButton* LeftAlign = nullptr;
    QToolButton* CenterAlign = nullptr;
    QToolButton* RightAlign = nullptr;
    QToolButton* BulletsButton = nullptr;
    QWidget* Ruler = nullptr;
    QLabel* FirstInd = nullptr;
    QLabel* LeftInd = nullptr;
    QLabel* RightInd = nullptr;
    QLabel* StatusPos = nullptr;
    QLabel* StatusModified = nullptr;
    QAction *FileNew = nullptr, *FileOpen = nullptr, *FileSave = nullptr, *FileSaveAs = nullptr, *FilePrint = nullptr,
            *FileExit = nullptr, *EditUndo = nullptr, *EditCut = nullptr, *EditCopy = nullptr, *EditPaste = nullptr,
            *EditFont = nullptr;

    QString FileName() const { return fileName_; }
    // Loads a file (RTF, or plain text) as the document; false when it
    // cannot be read.
    bool OpenFile(const QString& path, bool readOnly = false);
    // Files dropped from the file manager: the first one is opened like
    // Open, after the save-changes check.
    void OpenDroppedFiles(const QList<QUrl>& urls);
    // The current paragraph's indents in points, and setting them.
    ruler::Indents ParagraphIndents() const;
    void SetParagraphIndents(const ruler::Indents& in);

public slots:
    void FileNewClick();
    void FileOpenClick();
    bool FileSaveClick();
    bool FileSaveAsClick();
    void FilePrintClick();

protected:
    void reject() override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool checkFileSave();
    bool writeFile(const QString& path);
    void setFileName(const QString& path);
    void selectionChanged();
    void applyFormat(const QTextCharFormat& f);
    void updateStatus();
    void alignRuler();
    void paintRuler();
    void markerReleased(QLabel* marker);

    QString fileName_ = QStringLiteral("Untitled");
    bool updating_ = false;
    bool startFileOpened_ = false;
    QLabel* dragged_ = nullptr;
};
