#pragma once
// The institution's identity, officers, board, shareholders and regulator codes
// (47 keys). "Cetak" saves as "Simpan" does.

#include "app/SettingKeyScreen.h"

class Tfr_SettingIdentitasLembaga : public Tfr_SettingKeyScreen {
    Q_OBJECT
public:
    explicit Tfr_SettingIdentitasLembaga(QWidget* parent = nullptr);
    ~Tfr_SettingIdentitasLembaga() override;

    QPushButton* bt_cetak = nullptr;
};

// The keys of the screen in the order they are read and written.
const QVector<SettingKey>& SettingIdentitasLembagaKeys();

inline Tfr_SettingIdentitasLembaga* fr_SettingIdentitasLembaga = nullptr;
