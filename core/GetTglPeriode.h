#pragma once
// A date period: tgl1 preset to the business date, tgl2 to the last day of
// its month. Callers set their own caption, may bound tgl1, set both
// pickers' Tag to 0 after presetting them and, when Tag is 2, read both
// dates and the pickers' Tag (1 = the user changed that picker), applying
// the period as a filter only when the user narrowed it.

#include "core/InputDialog.h"

#include <QDateEdit>
#include <QPushButton>

class Tfr_GetTglPeriode : public Tfr_InputDialog {
    Q_OBJECT
public:
    explicit Tfr_GetTglPeriode(QWidget* parent = nullptr);
    ~Tfr_GetTglPeriode() override;

    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QPushButton* bt_ok = nullptr;
    QPushButton* bt_cancel = nullptr;

public slots:
    // tgl2 follows to the last day of tgl1's month.
    void tgl1Change();
    void tgl2Change();
    // Refuses a start before tgl1's lowest date and an end before the start.
    void bt_okClick();

private:
    // The dates last seen: Enter in a picker re-announces its date
    // unchanged, which must neither move the end nor mark the picker.
    QDate seen1_;
    QDate seen2_;
};

inline Tfr_GetTglPeriode* fr_GetTglPeriode = nullptr;
