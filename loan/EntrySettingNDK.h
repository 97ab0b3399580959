#pragma once
// One line of a disbursement-deduction group: its sequence number (a free
// one of 1 to 100), an optional detail GL account, its description and
// whether its amount goes into the block list. Opened by the group editor
// (loan/SettingNDK.h), which writes the line.

#include "core/DefinitionForms.h"

#include <QComboBox>

class Tfr_EntrySettingNDK : public DefinitionEntryDialog {
    Q_OBJECT
public:
    explicit Tfr_EntrySettingNDK(QWidget* parent = nullptr);

    QLineEdit* ndk_id = nullptr;
    QComboBox* no_urut = nullptr;
    QLineEdit* kode_perk_ndk = nullptr;
    QToolButton* bt_kode_perk_potongan1 = nullptr;
    QLineEdit* nama_perk_ndk = nullptr;
    QLineEdit* keterangan = nullptr;
    QCheckBox* chk_blokir = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    // The numbers offered, `selected` chosen (the first when absent).
    void setSequenceNumbers(const QList<int>& numbers, int selected = 0);
    int sequenceNumber() const;

public slots:
    void bt_saveClick();
    void bt_cancelClick() { bt_closeClick(); }
    void kode_perk_ndkExit();
    void bt_kode_perk_potongan1Click();
    void ndk_idChange() { markChanged(); }
};
