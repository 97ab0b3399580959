/*
 * Reads typed amounts strictly and turns each reading error into a message for the user. The field
 * keeps its text as the only source of its amount and remembers the last amount merely to tell
 * whether it changed. Leaving the field confirms it, and a save confirms the whole form through
 * the same path, so both refuse by the same rules.
 */
#include "core/AmountInput.h"

#include "core/Messages.h"

#include <limits>

AmountReading ReadAmountAsTyped(const QString& field, const QString& text, int decimals, bool allowNegative)
{
    const TypedAmount t = ReadTypedAmount(text, decimals, allowNegative);
    AmountReading out;
    out.amount = t.amount;
    const QString shown = text.trimmed();
    switch (t.error) {
    case TypedAmountError::None:
        break;
    case TypedAmountError::NotANumber:
        // Field and typed text go in through one arg call, so a "%1" typed by the user stays as
        // typed and is not taken for a place marker.
        out.refusal = QStringLiteral("%1 tidak dapat dibaca: \"%2\" memuat huruf atau tanda selain angka, \",\" (pemisah ribuan) "
                                     "dan \".\" (desimal)...!")
                          .arg(field, shown);
        break;
    case TypedAmountError::Negative:
        out.refusal = QStringLiteral("%1 tidak boleh negatif: \"%2\"...!").arg(field, shown);
        break;
    case TypedAmountError::Grouping:
        out.refusal = QStringLiteral("%1 tidak dapat dibaca: \"%2\", tanda \",\" adalah pemisah ribuan dan harus diikuti tepat "
                                     "tiga angka; desimal ditulis dengan \".\" (contoh 1,234,567.89)...!")
                          .arg(field, shown);
        break;
    case TypedAmountError::DecimalMarks:
        out.refusal = QStringLiteral("%1 tidak dapat dibaca: \"%2\" memuat lebih dari satu tanda desimal \".\"...!").arg(field, shown);
        break;
    case TypedAmountError::TooManyDecimals:
        out.refusal = decimals == 0
            ? QStringLiteral("%1 tidak dapat dibaca: \"%2\", jumlah ini tanpa desimal...!").arg(field, shown)
            : QStringLiteral("%1 tidak dapat dibaca: \"%2\" memuat lebih dari %3 angka desimal...!").arg(field, shown, QString::number(decimals));
        break;
    case TypedAmountError::TooLarge:
        out.refusal = QStringLiteral("%1 terlalu besar: \"%2\" melebihi jumlah terbesar %3...!")
                          .arg(field, shown, Amount::fromUnits(std::numeric_limits<int64_t>::max()).toDisplay(decimals));
        break;
    }
    return out;
}

AmountInput::AmountInput(QWidget* parent, const QString& name, const QString& caption, int decimals)
    : QLineEdit(parent), decimals_(decimals), caption_(caption)
{
    setObjectName(name);
    if (!caption.isEmpty())
        setToolTip(caption);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Set before the connection below, so the initial zero raises no amountChanged.
    setText(Amount().toDisplay(decimals_));
    // Compares amounts, not texts: going from "1234.5" to "1,234.50" is silent, while going from
    // "12" to "12a" signals, since the unreadable text counts as 0. shown_ is updated before the
    // signal, so a slot that sets the field again compares against the current amount.
    connect(this, &QLineEdit::textChanged, this, [this] {
        const Amount now = amount();
        if (now != shown_) {
            shown_ = now;
            emit amountChanged();
        }
    });
    connect(this, &QLineEdit::editingFinished, this, &AmountInput::left);
}

QString AmountInput::caption() const
{
    if (!caption_.isEmpty())
        return caption_;
    return toolTip().isEmpty() ? objectName() : toolTip();
}

Amount AmountInput::amount() const
{
    // The program's own negative figures read as shown; what cannot be read
    // is 0 here and refused by confirm().
    const TypedAmount t = ReadTypedAmount(text(), decimals_, true);
    return t.ok() ? t.amount : Amount();
}

void AmountInput::setAmount(Amount value) { setText(value.toDisplay(decimals_)); }

// Unlike amount(), this honours allowNegative_: a "-5" that amount() reads as minus five is
// refused here unless the field allows it. The text stays as typed after a refusal, so the user
// can correct it.
bool AmountInput::confirm()
{
    const AmountReading r = ReadAmountAsTyped(caption(), text(), decimals_, allowNegative_);
    if (!r.ok()) {
        // The message box takes the focus, and leaving the field would ask
        // again: one question per attempt.
        if (!confirming_) {
            confirming_ = true;
            ShowMsg(2, r.refusal);
            confirming_ = false;
        }
        // Still false while the message is open, so a nested call never reports the field as good.
        return false;
    }
    const QString shown = r.amount.toDisplay(decimals_);
    if (text() != shown)
        setText(shown);
    return true;
}

// editingFinished comes on Enter as well as on loss of focus. Read-only fields are passed over, as
// the user cannot correct their figures.
void AmountInput::left()
{
    if (!isReadOnly() && !confirming_)
        confirm();
}

// Fields nested in the form's pages and groups are found too. Stopping at the first refusal shows
// one message per save; the caller must not go on after false.
bool ConfirmAmountFields(QWidget* form)
{
    for (AmountInput* a : form->findChildren<AmountInput*>()) {
        if (!a->isEnabled() || a->isReadOnly())
            continue;
        if (!a->confirm()) {
            // A field on a hidden page cannot usefully take the focus; it is still confirmed and
            // still blocks the save.
            if (a->isVisible())
                a->setFocus();
            return false;
        }
    }
    return true;
}
