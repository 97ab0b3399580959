#pragma once
// Base dialog of every screen: program-wide formats, grid colours from the
// settings file, Enter moves to the next control and Esc closes, required
// inputs (property "Tag" 1) coloured and checked, a view-only mode, and the
// administrator's run-time caption editor (right click on a label).

#include <QDialog>
#include <QLabel>
#include <functional>

class Tfr_template : public QDialog {
    Q_OBJECT
public:
    explicit Tfr_template(QWidget* parent = nullptr);

    // Every control's Tag: 1 marks a required input. Stored as the dynamic
    // property "Tag" so that any widget can carry it.
    static int tagOf(const QObject* o);
    static void setTag(QObject* o, int tag);
    // The form's own Tag: the outcome of a modal dialog (2 confirmed, 3
    // rejected, anything else cancelled) or a mode set by the opener.
    int Tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    QLabel* lbl_view_only = nullptr;  // enabled: normal; disabled: view only

    // Whether the user typed in any of the screen's text inputs (also those
    // inside number inputs) since they were filled.
    bool FieldsEdited() const;
    // The inputs as they are now count as filled, not typed: a screen calls
    // it after loading a record, so that closing asks about what the user
    // typed afterwards only.
    void MarkFieldsFilled();
    // A screen closing with unsaved changes (Tag 1) asks "Batalkan Perubahan
    // Data ?"; false when the user keeps it open.
    bool ConfirmDiscardChanges();

    // First the amount fields the user can type into must read (their own
    // message, ConfirmAmountFields); then appends to a message, for each
    // empty required input (an amount field of 0), its hint and the reason;
    // shows it as a warning and answers false when anything is missing.
    bool CheckRequiredFields();
    // Re-applies colours and the view-only mode (the platform's OnActivate).
    virtual void FormActivate();
    // A descendant's own steps each time the program shows it, after the
    // activation (the platform's OnShow); not run on a restore.
    virtual void FormShow() {}

    static void ApplyFormatSettings();
    // The largest window the bank's workstations show whole: 1366 by 768
    // pixels less the window frame (and less what the screen itself keeps
    // for its task bar, on a real screen).
    static QSize LargestScreenSize(const QWidget* window);
    // A first showing fits that size, takes its title from its caption
    // label when it has none of its own, and puts its date fields under the
    // typed-date rule.
    void setVisible(bool visible) override;
    // Digit filter of numeric edits: Backspace, Enter, Esc, "." and digits pass.
    static bool log_portKeyPress(QChar key);

protected:
    // Descendants call the base FormCreate first from their own.
    virtual void FormCreate();
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A borderless screen is dragged by its background.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void AssignJudulEvent();
    void judulMouseDown(QWidget* control);

private:
    int tag_ = 0;
    bool created_ = false;
    bool dragging_ = false;
    bool mayBeDragged_ = true;
    QPoint dragOffset_;
};

// "label.ini" in the program folder: the caption editor's changes, deleted at
// every screen creation.
QString LabelIniFile();
// The seven grid-colour keys of the settings file's Configuration into the
// Grid* globals, each with its default.
void ReadGridColourSettings();
// Colour a required input yellow (or back to normal).
void MarkRequired(QWidget* w, bool required);
// The name of an input in messages: its hint, else the caption of its label
// (the label whose buddy it is, or its row's label in a form layout), else
// its control name.
QString FieldCaption(const QWidget* w);

class QHBoxLayout;
class QLineEdit;
class QPushButton;
// A screen's button under its given name. It never becomes the default
// button by taking the focus: Enter moves on, as everywhere on a screen.
QPushButton* ScreenButton(QWidget* parent, const char* name, const QString& caption);
// The buttons in a row at the right.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);

// An edit whose letters are kept in one case as they are typed (the
// lower-case login names, the upper-case full names).
enum class LetterCase { Lower, Upper };
void ForceLetterCase(QLineEdit* edit, LetterCase letterCase);
// An edit that takes digits only (staff numbers, codes).
void AcceptDigitsOnly(QLineEdit* edit);
// A field's Exit event: `handler` runs whenever `control` hands the focus to
// another control of its window (Tab, a click, setFocus elsewhere), whether
// or not its text changed; not when the whole window loses the focus (a
// message box, another window).
void OnExit(QWidget* control, std::function<void()> handler);
