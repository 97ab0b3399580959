#pragma once
// The desk calculator of the Utility menu: digits, the four operations,
// percent, sign, clear and equals, with the keyboard or the mouse. Results
// are shown to twelve significant digits, so sums of amounts such as
// 0.1 + 0.2 read 0.3.

#include <QDialog>
#include <QLineEdit>

class CalculatorDialog : public QDialog {
    Q_OBJECT
public:
    explicit CalculatorDialog(QWidget* parent = nullptr);

    QLineEdit* display = nullptr;

    // One key of the calculator: "0".."9", ".", "+", "-", "*", "/", "%",
    // "=", "C", "±".
    void press(const QString& key);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void applyPending();
    long double accumulator_ = 0;
    QString pending_;       // operation waiting for its second number
    bool startNew_ = true;  // the next digit starts a new number
};
