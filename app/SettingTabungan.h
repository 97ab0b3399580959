#pragma once
// Savings settings: verification, numbering, migration, active status basis,
// passbook and card layout, reprints, rounding and the savings labels.

#include "app/SettingKeyScreen.h"

class Tfr_SettingTabungan : public Tfr_SettingKeyScreen {
    Q_OBJECT
public:
    explicit Tfr_SettingTabungan(QWidget* parent = nullptr);
    ~Tfr_SettingTabungan() override;
};

// The keys of the screen in the order they are read and written.
const QVector<SettingKey>& SettingTabunganKeys();

inline Tfr_SettingTabungan* fr_SettingTabungan = nullptr;
