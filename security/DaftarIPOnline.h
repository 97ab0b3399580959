#pragma once
// "Daftar IP Online": the users logged in now, with their workstation's
// address and its public address.

#include "security/UserListBrowser.h"

class Tfr_DaftarIPOnline : public UserListBrowser {
    Q_OBJECT
public:
    explicit Tfr_DaftarIPOnline(QWidget* parent = nullptr);
    ~Tfr_DaftarIPOnline() override;

protected:
    QString listSql() const override;
};

inline Tfr_DaftarIPOnline* fr_DaftarIPOnline = nullptr;
