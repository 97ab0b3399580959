#include "core/DateTyping.h"

#include "core/FormTemplate.h"
#include "core/Messages.h"

#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

namespace {

const char kInstalled[] = "zentaraDateTyping";

QString shown(const QDate& d) { return d.toString(QString::fromLatin1(kDateFieldFormat)); }

// The typing state of one field; lives as the field's child.
class DateTyping : public QObject {
public:
    explicit DateTyping(QDateEdit* field) : QObject(field), field_(field)
    {
        field->installEventFilter(this);
        if (QLineEdit* edit = field->findChild<QLineEdit*>())
            edit->setPlaceholderText(QString::fromLatin1(kDateFieldHint));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != field_)
            return false;
        if (event->type() == QEvent::FocusOut) {
            if (typing_)
                commit(true);
            return false;
        }
        if (event->type() != QEvent::KeyPress || field_->isReadOnly() || !field_->isEnabled())
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Backspace:
            if (!typing_)
                start();
            else
                buffer_.chop(1);
            show();
            return true;
        case Qt::Key_Delete:
            start();
            show();
            return true;
        case Qt::Key_Escape:
            if (!typing_)
                return false;
            cancel();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // A refused text keeps the focus here; a read one moves on.
            if (typing_ && !commit(false))
                return true;
            return false;
        default:
            break;
        }
        const QString text = key->text();
        const bool printable = !text.isEmpty() && text.at(0).isPrint()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (printable) {
            if (!typing_)
                start();
            // Kept as typed, letters too: the whole text is read or refused
            // on leaving, never shortened to what happens to parse.
            if (buffer_.size() < 20)
                buffer_ += text;
            show();
            return true;
        }
        // Any other key (arrows, page keys) works on the date again.
        if (typing_ && !commit(false))
            return true;
        return false;
    }

private:
    void start()
    {
        typing_ = true;
        old_ = field_->date();
        buffer_.clear();
    }

    void show()
    {
        if (QLineEdit* edit = field_->findChild<QLineEdit*>()) {
            edit->setText(buffer_);
            edit->setCursorPosition(int(buffer_.size()));
        }
    }

    void cancel()
    {
        typing_ = false;
        buffer_.clear();
        field_->setDate(old_);
        refresh();
    }

    // Re-shows the field's date (setDate of the same date repaints nothing).
    void refresh()
    {
        if (QLineEdit* edit = field_->findChild<QLineEdit*>())
            edit->setText(field_->date() == field_->minimumDate() && !field_->specialValueText().isEmpty()
                              ? field_->specialValueText()
                              : shown(field_->date()));
    }

    // Reads the typed text. False after the refusal (the old date is back).
    bool commit(bool leaving)
    {
        typing_ = false;
        const QString text = buffer_.trimmed();
        buffer_.clear();
        if (text.isEmpty()) {
            // An emptied field that may be empty ("no date") is; any other
            // keeps its date.
            field_->setDate(field_->specialValueText().isEmpty() ? old_ : field_->minimumDate());
            refresh();
            return true;
        }
        const std::optional<QDate> date = ParseTypedDate(text);
        QString refusal;
        const QDate first = field_->specialValueText().isEmpty() ? field_->minimumDate() : field_->minimumDate().addDays(1);
        // A day and a month with a year of five digits or more
        // ("15/03/99999") is a date past the field's limits: named as such,
        // never read as a year of four of them.
        static const QRegularExpression longYear(QStringLiteral("^\\d{1,2}[/.-]\\d{1,2}[/.-](\\d{5,})$"));
        if (!date && longYear.match(text).hasMatch())
            refusal = QStringLiteral("%1: tanggal \"%2\" di luar batas %3 s/d %4 !")
                          .arg(FieldCaption(field_), text, shown(first), shown(field_->maximumDate()));
        else if (!date)
            refusal = QStringLiteral("%1: \"%2\" bukan tanggal, ketik tanggal dengan format %3 !")
                          .arg(FieldCaption(field_), text, QString::fromLatin1(kDateFieldHint));
        else if (*date < first || *date > field_->maximumDate())
            refusal = QStringLiteral("%1: tanggal %2 di luar batas %3 s/d %4 !")
                          .arg(FieldCaption(field_), shown(*date), shown(first), shown(field_->maximumDate()));
        if (refusal.isEmpty()) {
            field_->setDate(*date);
            refresh();
            return true;
        }
        field_->setDate(old_);
        refresh();
        ShowMsg(2, refusal);
        if (leaving) {
            // Back to the field once the focus change that took it away is
            // over, so the date can be typed again.
            QPointer<QDateEdit> field = field_;
            QTimer::singleShot(0, field_, [field] {
                if (field && field->isVisible())
                    field->setFocus();
            });
        }
        return false;
    }

    QDateEdit* field_;
    bool typing_ = false;
    QString buffer_;
    QDate old_;
};

}  // namespace

std::optional<QDate> ParseTypedDate(const QString& text)
{
    const QString t = text.trimmed();
    static const QRegularExpression separated(QStringLiteral("^(\\d{1,2})[/.-](\\d{1,2})[/.-](\\d{4})$"));
    static const QRegularExpression compact(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4})$"));
    QRegularExpressionMatch m = separated.match(t);
    if (!m.hasMatch())
        m = compact.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

void InstallDateTyping(QDateEdit* field)
{
    if (!field || field->property(kInstalled).toBool())
        return;
    field->setProperty(kInstalled, true);
    if (field->displayFormat() != QLatin1String(kDateFieldFormat))
        field->setDisplayFormat(QString::fromLatin1(kDateFieldFormat));
    if (!field->specialValueText().isEmpty() && field->specialValueText().trimmed().isEmpty())
        field->setSpecialValueText(QString::fromLatin1(kDateFieldHint));
    new DateTyping(field);
}
