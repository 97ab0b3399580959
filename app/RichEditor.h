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
    QLabel* StatusPos = nullptr;
    QLabel* StatusModified = nullptr;
    QAction *FileNew = nullptr, *FileOpen = nullptr, *FileSave = nullptr, *FileSaveAs = nullptr, *FilePrint = nullptr,
            *FileExit = nullptr, *EditUndo = nullptr, *EditCut = nullptr, *EditCopy = nullptr, *EditPaste = nullptr,
            *EditFont = nullptr;

    QString FileName() const { return fileName_; }
    // Loads a file (RTF, or plain text) as the document; false when it
    // cannot be read.
    bool OpenFile(const QString& path, bool readOnly = false);

public slots:
    void FileNewClick();
    void FileOpenClick();
    bool FileSaveClick();
    bool FileSaveAsClick();
    void FilePrintClick();

protected:
    void reject() override;
    void showEvent(QShowEvent* e) override;

private:
    bool checkFileSave();
    bool writeFile(const QString& path);
    void setFileName(const QString& path);
    void selectionChanged();
    void applyFormat(const QTextCharFormat& f);
    void updateStatus();

    QString fileName_ = QStringLiteral("Untitled");
    bool updating_ = false;
    bool startFileOpened_ = false;
};
