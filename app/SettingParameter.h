#pragma once
// "Setting Parameter": the operating settings of one branch: transaction
// hours and their switches, the last end-of-day, cash-closing and month-end
// dates, the automatic month-end, the retained-earnings account and the
// warning-letter day counts. A save also logs a manual day-closing entry
// (log_tutup_hari) when the last end-of-day date was changed. The screen
// stays open after a save.
//
// Opened by the menu item "Parameter" (right "fr_SettingParameter"), and by
// the end-of-day and cash-office closing screens' "Setting Parameter"
// buttons through the menu command "Mfr_SettingParameterEOD" (right
// "fr_SettingParameterEOD"): RunMenuCommand("Mfr_SettingParameterEOD",
// "Setting Parameter EOD").

#include "core/FormTemplate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>

class Tfr_SettingParameter : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_SettingParameter(QWidget* parent = nullptr);
    ~Tfr_SettingParameter() override;

    QComboBox* cb_kantor = nullptr;  // item data: the office code
    QSpinBox* hari_SOMASI = nullptr;
    QSpinBox* hari_SPT = nullptr;
    QSpinBox* hari_SPPPJ = nullptr;
    QTimeEdit* jam_mulai_transaksi = nullptr;
    QCheckBox* chk_aktif0 = nullptr;
    QTimeEdit* jam_tutup_transaksi1 = nullptr;
    QCheckBox* chk_aktif1 = nullptr;
    QTimeEdit* jam_tutup_transaksi2 = nullptr;
    QCheckBox* chk_aktif2 = nullptr;
    QDateEdit* tgl_eod = nullptr;
    QComboBox* cb_TutupTransaksi = nullptr;
    QLineEdit* kode_perk_laba = nullptr;
    QPushButton* bt_search_kd_perk = nullptr;
    QDateEdit* tgl_tutup_kas = nullptr;
    QTimeEdit* jam_mulai_eom = nullptr;
    QDateEdit* tgl_eom = nullptr;
    QComboBox* cb_EOM_otomatis = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

    // The branch shown (the trimmed code of cb_kantor).
    QString branch() const;

public slots:
    void cb_kantorClick();
    void bt_search_kd_perkClick();
    void bt_saveClick();
    void hari_SOMASIChange();

protected:
    void FormCreate() override;
    void done(int result) override;

private:
    void buildLayout();
    void loadBranch();
    // Every key the screen saves with the value its controls show now.
    QList<QPair<QString, QString>> shownValues() const;
    bool loading_ = false;
    // The values as the branch was loaded: a save writes only the keys the
    // user changed since.
    QMap<QString, QString> loaded_;
};

inline Tfr_SettingParameter* fr_SettingParameter = nullptr;

// The screen as the end-of-day screens open it: through its menu command,
// after the right check of "fr_SettingParameterEOD".
void OpenSettingParameterEOD();
