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
    // "Blokir" set to "N" is the release of that user.
    QStringList cellFields() const override { return {QStringLiteral("flg_block")}; }
    std::optional<QString> saveCell(int row, const QString& field, const QString& text) override;

private:
    // Asks and releases the user of `row`; the refusal or failure to show
    // (empty: the user said No), nullopt once released.
    std::optional<QString> release(int row);
};

inline Tfr_DaftarUserBlokir* fr_DaftarUserBlokir = nullptr;
