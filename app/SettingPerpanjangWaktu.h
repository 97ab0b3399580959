#pragma once
// "Setting Perpanjangan Waktu": moves a branch's closing time for the
// current business day under an authoriser's approval (request key
// "PERPANJANG_WAKTU"). It writes the weekday or Saturday closing time that
// the transaction-hour guard reads; the end of day writes the standard
// hours back.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimeEdit>

// The approving authoriser of the last request ("0" before one).
inline QString PerpanjangApproverId = QStringLiteral("0");
inline QString PerpanjangApproverName;

class Tfr_SettingPerpanjangWaktu : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_SettingPerpanjangWaktu(QWidget* parent = nullptr);
    ~Tfr_SettingPerpanjangWaktu() override;

    QComboBox* cb_kantor = nullptr;  // item data: the office code
    QTimeEdit* jam_tutup_transaksi = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

    zdb::SqlQuery MyQLapKodeKantor;

public slots:
    void bt_saveClick();
    void jam_tutup_transaksiChange();

protected:
    void FormCreate() override;
    void done(int result) override;

private:
    bool approved();
    QString branch() const;
};

inline Tfr_SettingPerpanjangWaktu* fr_SettingPerpanjangWaktu = nullptr;
