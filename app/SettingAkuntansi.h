#pragma once
// Accounting journal codes of cash receipts, payments and corrections, the
// disbursement journal form and the difference account.

#include "app/SettingKeyScreen.h"

class Tfr_SettingAkuntansi : public Tfr_SettingKeyScreen {
    Q_OBJECT
public:
    explicit Tfr_SettingAkuntansi(QWidget* parent = nullptr);
    ~Tfr_SettingAkuntansi() override;
};

// The keys of the screen in the order they are read and written.
const QVector<SettingKey>& SettingAkuntansiKeys();

inline Tfr_SettingAkuntansi* fr_SettingAkuntansi = nullptr;
