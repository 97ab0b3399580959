#pragma once
// "Daftar User Blokir": the users blocked but not yet expired, and their
// release.

#include "security/UserListBrowser.h"

class Tfr_DaftarUserBlokir : public UserListBrowser {
    Q_OBJECT
public:
    explicit Tfr_DaftarUserBlokir(QWidget* parent = nullptr);
    ~Tfr_DaftarUserBlokir() override;

    QPushButton* bt_release = nullptr;

public slots:
    void bt_releaseClick();

protected:
    QString listSql() const override;
};

inline Tfr_DaftarUserBlokir* fr_DaftarUserBlokir = nullptr;
