#pragma once
// Time-deposit settings: verification, numbering, migration, tax basis,
// interest journal, reprints and the labels of the deposit screens.
// DEP_MIGRASI_SALDO_AWAL_TITIPAN stands twice: the second control's text is kept.

#include "app/SettingKeyScreen.h"

class Tfr_SettingDeposito : public Tfr_SettingKeyScreen {
    Q_OBJECT
public:
    explicit Tfr_SettingDeposito(QWidget* parent = nullptr);
    ~Tfr_SettingDeposito() override;
};

// The keys of the screen in the order they are read and written.
const QVector<SettingKey>& SettingDepositoKeys();

inline Tfr_SettingDeposito* fr_SettingDeposito = nullptr;
