#pragma once
// Loan settings: verification, numbering, migration, limit basis, rounding,
// schedule updates, reprints, rate periods, accrual, payoff penalty, labels
// and the quality-class rule.

#include "app/SettingKeyScreen.h"

class Tfr_SettingKredit : public Tfr_SettingKeyScreen {
    Q_OBJECT
public:
    explicit Tfr_SettingKredit(QWidget* parent = nullptr);
    ~Tfr_SettingKredit() override;
};

// The keys of the screen in the order they are read and written.
const QVector<SettingKey>& SettingKreditKeys();

inline Tfr_SettingKredit* fr_SettingKredit = nullptr;
