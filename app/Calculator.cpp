#include "app/Calculator.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

#include <cmath>

namespace {

QString calculatorText(long double value)
{
    if (!std::isfinite(double(value)))
        return QStringLiteral("Error");
    QString s = QString::number(double(value), 'g', 12);
    return s == QStringLiteral("-0") ? QStringLiteral("0") : s;
}

}  // namespace

CalculatorDialog::CalculatorDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sCalculator1"));
    setWindowTitle(QStringLiteral("Calculator"));
    auto* grid = new QGridLayout(this);
    display = new QLineEdit(QStringLiteral("0"), this);
    display->setObjectName(QStringLiteral("display"));
    display->setReadOnly(true);
    display->setAlignment(Qt::AlignRight);
    grid->addWidget(display, 0, 0, 1, 4);
    const char* keys[5][4] = {{"C", "\u00b1", "%", "/"}, {"7", "8", "9", "*"}, {"4", "5", "6", "-"},
                              {"1", "2", "3", "+"}, {"0", ".", "=", ""}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) {
            const QString key = QString::fromUtf8(keys[r][c]);
            if (key.isEmpty())
                continue;
            auto* b = new QPushButton(key, this);
            b->setAutoDefault(false);
            b->setFocusPolicy(Qt::NoFocus);
            connect(b, &QPushButton::clicked, this, [this, key] { press(key); });
            grid->addWidget(b, r + 1, c);
        }
}

void CalculatorDialog::applyPending()
{
    const long double x = display->text().toDouble();
    if (pending_.isEmpty())
        accumulator_ = x;
    else if (pending_ == QStringLiteral("+"))
        accumulator_ += x;
    else if (pending_ == QStringLiteral("-"))
        accumulator_ -= x;
    else if (pending_ == QStringLiteral("*"))
        accumulator_ *= x;
    else if (pending_ == QStringLiteral("/"))
        accumulator_ = x == 0 ? NAN : accumulator_ / x;
    display->setText(calculatorText(accumulator_));
}

void CalculatorDialog::press(const QString& key)
{
    if (key.size() == 1 && (key[0].isDigit() || key == QStringLiteral("."))) {
        QString text = startNew_ ? QStringLiteral("0") : display->text();
        if (key == QStringLiteral(".") && text.contains(u'.'))
            return;
        text = (text == QStringLiteral("0") && key != QStringLiteral(".")) ? key : text + key;
        display->setText(text);
        startNew_ = false;
    } else if (key == QStringLiteral("C")) {
        accumulator_ = 0;
        pending_.clear();
        display->setText(QStringLiteral("0"));
        startNew_ = true;
    } else if (key == QStringLiteral("\u00b1")) {
        display->setText(calculatorText(-display->text().toDouble()));
    } else if (key == QStringLiteral("%")) {
        // As on a desk calculator: a percent of the first number.
        const long double x = display->text().toDouble();
        display->setText(calculatorText(pending_.isEmpty() ? x / 100 : accumulator_ * x / 100));
        startNew_ = true;
    } else if (key == QStringLiteral("=")) {
        applyPending();
        pending_.clear();
        startNew_ = true;
    } else {
        if (!startNew_ || pending_.isEmpty())
            applyPending();
        pending_ = key;
        startNew_ = true;
    }
}

void CalculatorDialog::keyPressEvent(QKeyEvent* e)
{
    const QString text = e->text();
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        press(QStringLiteral("="));
        return;
    }
    if (e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) {
        press(QStringLiteral("C"));
        return;
    }
    if (text.size() == 1 && QStringLiteral("0123456789.+-*/%=").contains(text[0])) {
        press(text);
        return;
    }
    QDialog::keyPressEvent(e);
}
