#pragma once
// Receipt numbering: the general template, the special numbering switch of
// each module and their templates.

#include "app/SettingKeyScreen.h"

class Tfr_SettingKuitansi : public Tfr_SettingKeyScreen {
    Q_OBJECT
public:
    explicit Tfr_SettingKuitansi(QWidget* parent = nullptr);
    ~Tfr_SettingKuitansi() override;
};

// The keys of the screen in the order they are read and written.
const QVector<SettingKey>& SettingKuitansiKeys();

inline Tfr_SettingKuitansi* fr_SettingKuitansi = nullptr;
