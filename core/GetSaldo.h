#pragma once
// An amount range, preset from 1 to 9,999,999,999,999, shown as whole
// amounts with thousands separators. Callers set their own caption and read
// amountFrom() / amountTo() when Tag is 2.

#include "platform/money/Amount.h"
#include "core/InputDialog.h"

#include <QLineEdit>
#include <QPushButton>

class Tfr_GetSaldo : public Tfr_InputDialog {
    Q_OBJECT
public:
    explicit Tfr_GetSaldo(QWidget* parent = nullptr);
    ~Tfr_GetSaldo() override;

    QLineEdit* jml_saldo1 = nullptr;
    QLineEdit* jml_saldo2 = nullptr;
    QPushButton* bt_ok = nullptr;
    QPushButton* bt_cancel = nullptr;

    // The typed amounts (blank is 0).
    Amount amountFrom() const;
    Amount amountTo() const;

public slots:
    // Refuses a start above the end.
    void bt_okClick();
};

inline Tfr_GetSaldo* fr_GetSaldo = nullptr;
