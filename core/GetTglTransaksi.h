#pragma once
// A single date, preset to the business date. Callers set their own caption
// and may bound tgl1 (setMinimumDate / setMaximumDate); they read tgl1's
// date when Tag is 2.

#include "core/InputDialog.h"

#include <QDateEdit>
#include <QPushButton>

class Tfr_GetTglTransaksi : public Tfr_InputDialog {
    Q_OBJECT
public:
    explicit Tfr_GetTglTransaksi(QWidget* parent = nullptr);
    ~Tfr_GetTglTransaksi() override;

    QDateEdit* tgl1 = nullptr;
    QPushButton* bt_ok = nullptr;
    QPushButton* bt_cancel = nullptr;

public slots:
    void bt_okClick();
};

inline Tfr_GetTglTransaksi* fr_GetTglTransaksi = nullptr;
