#pragma once
// The amount field of every screen, and the reading of an amount typed into
// a grid cell. An amount carries the money type's whole range and is shown
// "#,#0.00" (or "#,#0" for a field without decimals), a negative one with
// its sign. What the user types is read in that display format only: a
// text that cannot be read unambiguously ("250,00", "1,5", "12abc", "1e6",
// two decimal points, more decimals than shown, a negative amount in a
// field that does not allow one, more digits than money holds) is refused with a message that names the field
// and says what is wrong, never read by dropping characters. A readable
// text is shown back in the display format as soon as the field is left,
// so the teller sees the amount before any question about saving it.

#include "platform/money/Amount.h"

#include <QLineEdit>
#include <QString>

// The refusal of an amount typed as `text` into the field (or column)
// called `field`: empty when the text reads (`amount` then holds it).
struct AmountReading {
    Amount amount;
    QString refusal;
    bool ok() const { return refusal.isEmpty(); }
};
// `allowNegative` reads a leading "-" (a field whose figure may be below
// zero); otherwise a negative amount is refused.
AmountReading ReadAmountAsTyped(const QString& field, const QString& text, int decimals = 2, bool allowNegative = false);

class AmountInput : public QLineEdit {
    Q_OBJECT
public:
    // `caption` names the field in messages and in its hint; the object
    // name is the given control name.
    AmountInput(QWidget* parent, const QString& name, const QString& caption = {}, int decimals = 2);

    int decimals() const { return decimals_; }
    // How messages name the field: its caption, else its hint, else its name.
    QString caption() const;
    void setCaption(const QString& caption) { caption_ = caption; }
    // A figure that may fall below zero (a loss, a negative equity) reads a
    // typed leading "-"; every other field refuses it (the default).
    void setAllowNegative(bool allow) { allowNegative_ = allow; }
    bool allowNegative() const { return allowNegative_; }

    // The amount the field shows; 0 while it is blank or its text cannot be
    // read (a save refuses such a field before it reads any amount).
    Amount amount() const;
    // Shows `value` in the display format, a negative amount negative.
    void setAmount(Amount value);

    // Reads the text as typed: shown back in the display format and true,
    // or the refusal shown (a warning naming the field) and false.
    bool confirm();

signals:
    // The amount shown changed (typed or set).
    void amountChanged();

private:
    void left();

    int decimals_ = 2;
    bool allowNegative_ = false;
    QString caption_;
    Amount shown_;
    bool confirming_ = false;
};

// Confirms, in the order of the screen, every amount field of `form` that
// the user can type into (enabled and not read-only): false at the first
// refusal, which is shown. Every save that reads amounts calls it first.
bool ConfirmAmountFields(QWidget* form);
