#include "core/FormTemplate.h"

#include "core/DateTyping.h"
#include "core/AmountInput.h"
#include "core/IniFile.h"
#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/StoredCaptions.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "platform/grid/DataGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QScreen>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

namespace {
const char* kTag = "Tag";
const QString kConfig = QStringLiteral("Configuration");

bool isEditLike(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w)
        || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QDoubleSpinBox*>(w);
}
}  // namespace

QString LabelIniFile() { return AppDir() + QStringLiteral("label.ini"); }

QPushButton* ScreenButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : buttons)
        row->addWidget(b);
    return row;
}

void MarkRequired(QWidget* w, bool required)
{
    // A drop-down list paints its popup's selection in the box's background
    // colour unless the rule names the selection colours: they stay the
    // ordinary ones.
    const QString yellow = qobject_cast<QComboBox*>(w)
        ? QStringLiteral("QComboBox { background-color: yellow; selection-background-color: palette(highlight); "
                         "selection-color: palette(highlighted-text); }")
        : QStringLiteral("background-color: yellow;");
    w->setStyleSheet(required ? yellow : QString());
}

void ForceLetterCase(QLineEdit* edit, LetterCase letterCase)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, letterCase](const QString& text) {
        const QString forced = letterCase == LetterCase::Lower ? text.toLower() : text.toUpper();
        if (forced == text)
            return;
        const int pos = edit->cursorPosition();
        edit->setText(forced);
        edit->setCursorPosition(pos);
    });
}

void AcceptDigitsOnly(QLineEdit* edit)
{
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

int Tfr_template::tagOf(const QObject* o) { return o ? o->property(kTag).toInt() : 0; }
void Tfr_template::setTag(QObject* o, int tag) { o->setProperty(kTag, tag); }

Tfr_template::Tfr_template(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fr_template"));
    setWindowTitle(QStringLiteral("Form Template"));
    setAttribute(Qt::WA_DeleteOnClose, false);  // openers own and free their screens
    lbl_view_only = new QLabel(QStringLiteral("View Only"), this);
    lbl_view_only->setObjectName(QStringLiteral("lbl_view_only"));
    lbl_view_only->hide();
    FormCreate();
}

void Tfr_template::ApplyFormatSettings()
{
    IniFileName = AppDir() + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + QStringLiteral(".ini");
    // "," thousands and "." decimals whatever the workstation's regional
    // settings say; dates are written and read in kShortDateFormat
    // (DateToStr, StrToDate), never in the locale's own short form, whose
    // year has two digits.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void Tfr_template::FormCreate()
{
    if (created_)
        return;
    created_ = true;
    ApplyFormatSettings();
    AppPath = AppDir();
    QDir::setCurrent(AppPath);
    QFile::remove(LabelIniFile());
    ReadGridColourSettings();
}

void ReadGridColourSettings()
{
    GridOddFontColor = ReadIniString(IniFileName, kConfig, QStringLiteral("ColorGridOddFront"), QStringLiteral("0"));
    GridOddBgColor = ReadIniString(IniFileName, kConfig, QStringLiteral("ColorGridOddBg"), QStringLiteral("15780518"));
    GridSelFontColor = ReadIniString(IniFileName, kConfig, QStringLiteral("ColorGridSelectedFront"), QStringLiteral("16777215"));
    GridSelBgColor = ReadIniString(IniFileName, kConfig, QStringLiteral("ColorGridSelectedBg"), QStringLiteral("16711680"));
    GridStripeRows = ReadIniString(IniFileName, kConfig, QStringLiteral("ColorGridRow"), QStringLiteral("2"));
    GridMinFontColor = ReadIniString(IniFileName, kConfig, QStringLiteral("ColorGridMinFront"), QStringLiteral("32768"));
    GridMaxFontColor = ReadIniString(IniFileName, kConfig, QStringLiteral("ColorGridMaxFront"), QStringLiteral("255"));
}

QSize Tfr_template::LargestScreenSize(const QWidget* window)
{
    // Frame: the title bar and the borders a window manager adds.
    const QSize frame(8, 32);
    QSize largest = QSize(1366, 768) - frame;
    if (QGuiApplication::platformName() != QLatin1String("offscreen") && window && window->screen())
        largest = largest.boundedTo(window->screen()->availableGeometry().size() - frame);
    return largest;
}

void Tfr_template::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        for (QDateEdit* d : findChildren<QDateEdit*>())
            InstallDateTyping(d);
        // A screen whose own title was left empty names itself by its
        // caption label, never only by the program's name.
        const QString title = windowTitle().trimmed();
        if (title.isEmpty() || title == QLatin1String("Form Template")) {
            const auto* caption = findChild<QLabel*>(QStringLiteral("sLabelCaption"));
            if (caption && !caption->text().trimmed().isEmpty())
                setWindowTitle(caption->text().trimmed());
        }
        const QSize largest = LargestScreenSize(this);
        const QSize wanted = testAttribute(Qt::WA_Resized) ? size() : sizeHint().expandedTo(minimumSizeHint());
        if (wanted.width() > largest.width() || wanted.height() > largest.height())
            resize(wanted.boundedTo(largest));
    }
    QDialog::setVisible(visible);
}

void Tfr_template::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    AssignJudulEvent();
    // The window system shows the screen again by itself when the teller
    // restores the program after minimising it. That is no activation: the
    // screen was never left, and what the teller typed, or the payment a
    // save holds locked, must stay as it is.
    if (e->spontaneous())
        return;
    FormActivate();
    FormShow();
}

void Tfr_template::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // A button under the focus presses; so does a small dialog's OK
        // (its button with the property "zEnterPresses") from any of its
        // fields, as users expect, but not the default button a dialog
        // picks by itself, which would save a half-filled screen; elsewhere
        // Enter moves on like Tab.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
            b->click();
            return;
        }
        for (QPushButton* b : findChildren<QPushButton*>())
            if (b->property("zEnterPresses").toBool() && b->isVisible() && b->isEnabled()) {
                b->click();
                return;
            }
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool Tfr_template::log_portKeyPress(QChar key)
{
    const QChar k = key.toUpper();
    return k == QChar(8) || k == QChar(13) || k == QChar(27) || k == u'.' || (k >= u'0' && k <= u'9');
}

void Tfr_template::FormActivate()
{
    const bool viewOnly = !lbl_view_only->isEnabled();
    const auto widgets = findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!viewOnly) {
            if (isEditLike(w) && tagOf(w) == 1)
                MarkRequired(w, true);
            continue;
        }
        if (auto* le = qobject_cast<QLineEdit*>(w)) le->setReadOnly(true);
        else if (auto* te = qobject_cast<QTextEdit*>(w)) te->setReadOnly(true);
        else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) pe->setReadOnly(true);
        else if (auto* sb = qobject_cast<QDoubleSpinBox*>(w)) sb->setReadOnly(true);
        else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QDateEdit*>(w)
                 || qobject_cast<QToolButton*>(w))
            w->setEnabled(false);
        else if (qobject_cast<QPushButton*>(w)) {
            static const QStringList keep{QStringLiteral("bt_batal"), QStringLiteral("bt_cancel"),
                                          QStringLiteral("bt_keluar"), QStringLiteral("bt_close")};
            w->setEnabled(keep.contains(w->objectName()));
        }
    }
}

bool Tfr_template::FieldsEdited() const
{
    for (const QLineEdit* e : findChildren<QLineEdit*>())
        if (e->isModified())
            return true;
    for (const QTextEdit* e : findChildren<QTextEdit*>())
        if (e->document()->isModified())
            return true;
    for (const QPlainTextEdit* e : findChildren<QPlainTextEdit*>())
        if (e->document()->isModified())
            return true;
    return false;
}

void Tfr_template::MarkFieldsFilled()
{
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->setModified(false);
    for (QTextEdit* e : findChildren<QTextEdit*>())
        e->document()->setModified(false);
    for (QPlainTextEdit* e : findChildren<QPlainTextEdit*>())
        e->document()->setModified(false);
}

bool Tfr_template::ConfirmDiscardChanges()
{
    return Tag() != 1 || ShowMsg(3, QStringLiteral("Batalkan Perubahan Data ?"));
}

QString FieldCaption(const QWidget* w)
{
    if (!w)
        return QString();
    const QString hint = w->toolTip().trimmed();
    if (!hint.isEmpty())
        return hint;
    auto clean = [](QString text) {
        text.remove(u'&');
        text = text.trimmed();
        while (text.endsWith(u':'))
            text.chop(1);
        return text.trimmed();
    };
    const QWidget* window = w->window();
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() == w && !clean(label->text()).isEmpty())
            return clean(label->text());
    for (const QFormLayout* form : window->findChildren<QFormLayout*>())
        if (const auto* label = qobject_cast<const QLabel*>(form->labelForField(const_cast<QWidget*>(w))))
            if (!clean(label->text()).isEmpty())
                return clean(label->text());
    return w->objectName();
}

bool Tfr_template::CheckRequiredFields()
{
    // An amount typed so that it cannot be read is refused first, with its
    // own message: it must never count as 0 or as a guess.
    if (!ConfirmAmountFields(this))
        return false;
    QString message;
    QWidget* first = nullptr;
    const auto widgets = findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (tagOf(w) != 1)
            continue;
        const QString hint = FieldCaption(w);
        QString line;
        if (auto* am = qobject_cast<AmountInput*>(w)) {
            if (am->amount().isZero()) line = hint + QStringLiteral(" ada yang masih 0 !");
        } else if (auto* le = qobject_cast<QLineEdit*>(w)) {
            if (le->text().trimmed().isEmpty()) line = hint + QStringLiteral(" masih kosong !");
        } else if (auto* te = qobject_cast<QPlainTextEdit*>(w)) {
            if (te->toPlainText().trimmed().isEmpty()) line = hint + QStringLiteral(" masih kosong !");
        } else if (auto* tx = qobject_cast<QTextEdit*>(w)) {
            if (tx->toPlainText().trimmed().isEmpty()) line = hint + QStringLiteral(" masih kosong !");
        } else if (auto* sb = qobject_cast<QDoubleSpinBox*>(w)) {
            if (sb->value() == 0) line = hint + QStringLiteral(" ada yang masih 0 !");
        } else if (auto* de = qobject_cast<QDateEdit*>(w)) {
            if (!(de->date() > SystemDate)) line = hint + QStringLiteral(" belum diset atau sudah expired !");
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            if (cb->currentText().isEmpty()) line = hint + QStringLiteral(" masih kosong !");
        }
        if (line.isEmpty())
            continue;
        message += line + QStringLiteral("\r\n");
        MarkRequired(w, true);
        if (!first && w->focusPolicy() != Qt::NoFocus && w->isEnabled())
            first = w;
    }
    if (message.isEmpty())
        return true;
    // The focus goes to the first missing input only: handing it on from
    // input to input would run each one's leaving check (an e-mail format
    // warning before the list of what is missing).
    if (first)
        first->setFocus();
    ShowMsg(2, message);
    return false;
}

namespace {
// The controls whose captions, tags, hints or column titles the
// administrator may change at run time.
bool isCaptionEditable(const QObject* o)
{
    return qobject_cast<const QLabel*>(o) || qobject_cast<const QLineEdit*>(o) || qobject_cast<const QDoubleSpinBox*>(o)
        || qobject_cast<const QComboBox*>(o) || qobject_cast<const QTableView*>(o);
}

// A grid receives its mouse in its viewport and its title row.
QWidget* editedControl(QObject* watched)
{
    auto* w = qobject_cast<QWidget*>(watched);
    for (int up = 0; w && up < 3; ++up, w = w->parentWidget())
        if (isCaptionEditable(w))
            return w;
    return nullptr;
}
}  // namespace

void Tfr_template::AssignJudulEvent()
{
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!isCaptionEditable(w))
            continue;
        w->installEventFilter(this);
        if (auto* view = qobject_cast<QTableView*>(w)) {
            view->viewport()->installEventFilter(this);
            view->horizontalHeader()->viewport()->installEventFilter(this);
        }
    }
}

bool Tfr_template::eventFilter(QObject* watched, QEvent* event)
{
    const bool rightPress = event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    if (rightPress || event->type() == QEvent::ContextMenu) {
        if (QWidget* control = editedControl(watched)) {
            if (qobject_cast<QLabel*>(control)) {
                if (rightPress)
                    judulMouseDown(control);
                return true;
            }
            // Other controls keep their own context menu for everybody but
            // the administrator.
            if (IsAdminUser(LoginUser)) {
                if (rightPress)
                    judulMouseDown(control);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Tfr_template::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && (windowFlags() & Qt::FramelessWindowHint)) {
        dragging_ = true;
        dragOffset_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
    }
    QDialog::mousePressEvent(e);
}

void Tfr_template::mouseMoveEvent(QMouseEvent* e)
{
    if (dragging_ && mayBeDragged_)
        move(e->globalPosition().toPoint() - dragOffset_);
    QDialog::mouseMoveEvent(e);
}

void Tfr_template::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        dragging_ = false;
    QDialog::mouseReleaseEvent(e);
}

void Tfr_template::judulMouseDown(QWidget* control)
{
    if (!IsAdminUser(LoginUser))
        return;
    const QString section = objectName();
    const QString name = control->objectName();
    // A form with stored captions (UseStoredCaptions) edits the set stored
    // for it, whether or not it is applied yet, and stores it again when the
    // editing is done; any other form keeps its changes in label.ini.
    const bool stored = UsesStoredCaptions(this);
    QMap<QString, QString> values;
    if (stored)
        if (const auto text = FetchStoredCaptions(section, false))
            values = CaptionValues(*text, section);
    const auto recordCaption = [&](const QString& key, const QString& value) {
        if (stored)
            values.insert(key, value);
        else
            WriteIniString(LabelIniFile(), section, key, value);
    };
    const auto store = qScopeGuard([&] {
        if (stored)
            StoreCaptions(section, CaptionText(section, values), LoginUser);
    });
    // A cancelled prompt keeps the old value, which is stored again.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        const QString caption = AskText(QStringLiteral("Change Caption"), QStringLiteral("Caption "), label->text())
                                    .value_or(label->text());
        label->setText(caption);
        recordCaption(name, caption);
        if (tagOf(label) == 1)
            SetParam(name, caption);
        return;
    }
    if (auto* grid = qobject_cast<QTableView*>(control)) {
        QAbstractItemModel* model = grid->model();
        if (!model)
            return;
        auto* dataGrid = qobject_cast<zgrid::DataGrid*>(grid);
        for (int column = 0; column < model->columnCount(); ++column) {
            const QString title = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            const QString field = dataGrid ? dataGrid->fieldAt(column) : title;
            const QString caption = AskText(QStringLiteral("Change Caption"), QStringLiteral("Caption "), title).value_or(title);
            recordCaption(QStringLiteral("grid_") + field, caption);
            if (dataGrid)
                dataGrid->setTitle(column, caption);
            else
                model->setHeaderData(column, Qt::Horizontal, caption, Qt::DisplayRole);
        }
        return;
    }
    // Edits, amount edits and look-up lists: their tag, then their hint.
    const QString oldTag = QString::number(tagOf(control));
    const QString tagText = AskText(QStringLiteral("Change Tag"), QStringLiteral("Tag "), oldTag).value_or(oldTag);
    bool isNumber = false;
    const int tag = tagText.trimmed().toInt(&isNumber);
    if (!isNumber) {
        // A tag is a whole number: a wrong answer ends the editing.
        ShowMsg(2, QStringLiteral("'") + tagText + QStringLiteral("' is not a valid integer value"));
        return;
    }
    recordCaption(QStringLiteral("tag_") + name, QString::number(tag));
    setTag(control, tag);
    const QString hint = AskText(QStringLiteral("Change Hint"), QStringLiteral("Hint "), control->toolTip())
                             .value_or(control->toolTip());
    recordCaption(QStringLiteral("hint_") + name, hint);
    control->setToolTip(hint);
}

namespace {
class ExitWatcher : public QObject {
public:
    ExitWatcher(QWidget* control, std::function<void()> handler) : QObject(control), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                handler_();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};
}  // namespace

void OnExit(QWidget* control, std::function<void()> handler)
{
    control->installEventFilter(new ExitWatcher(control, std::move(handler)));
}
