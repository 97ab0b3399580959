#pragma once
// "Setting Identitas Perusahaan": the identity row of the login office in
// `setup` (name, address, region, post code, phone, fax, e-mail, tax number,
// web site). A save refreshes the identity that report headers print in
// this session.

#include "core/FormTemplate.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

class Tfr_SetupCompany : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_SetupCompany(QWidget* parent = nullptr);
    ~Tfr_SetupCompany() override;

    QLineEdit* kd_cabang = nullptr;
    QLineEdit* nm_pt = nullptr;
    QPlainTextEdit* alamat_pt = nullptr;
    QLineEdit* kota_pt = nullptr;
    QLineEdit* kelurahan_pt = nullptr;
    QLineEdit* kecamatan_pt = nullptr;
    QLineEdit* propinsi_pt = nullptr;
    QLineEdit* negara_pt = nullptr;
    QLineEdit* kd_pos_pt = nullptr;
    QLineEdit* telp_pt = nullptr;
    QLineEdit* fax_pt = nullptr;
    QLineEdit* email_pt = nullptr;
    QLineEdit* npwp_pt = nullptr;
    QLineEdit* website_pt = nullptr;
    QPushButton* bt_ok = nullptr;
    QPushButton* bt_cancel = nullptr;

public slots:
    void nm_ptChange();
    void bt_okClick();

protected:
    void FormCreate() override;
    void done(int result) override;

private:
    void buildLayout();
    void loadRow();
};

inline Tfr_SetupCompany* fr_SetupCompany = nullptr;
