#pragma once
// The deduction-group editor: deduction N of an integration code broken
// down into a named group (group code = code + N as two digits) with its
// account (a detail GL account, or "TAB" for the savings module) and
// numbered lines. Opened by a deduction picker of the integration dialog
// (loan/EntryDefinisiIntegrasiKredit.h), which writes the group row when
// the editor is saved. Lines are written at once, one statement each, while
// the editor is open: they stay whatever happens to the group or the
// integration dialog afterwards.

#include "core/DefinitionForms.h"

class Tfr_SettingNDK : public DefinitionEntryDialog {
    Q_OBJECT
public:
    explicit Tfr_SettingNDK(QWidget* parent = nullptr);

    QLineEdit* kode_group = nullptr;
    QCheckBox* chk_tabungan = nullptr;
    QLineEdit* kode_perk_group = nullptr;
    QToolButton* bt_kode_perk_group = nullptr;
    QLineEdit* nama_perk_group = nullptr;
    QLineEdit* nama_group = nullptr;
    QLineEdit* kode_integrasi = nullptr;
    QLineEdit* nama_integrasi = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    zdb::SqlQuery MyQSettingNDK;

    // Fills the editor for `groupCode` as the integration dialog opens it:
    // caption, lines, the stored group, the savings switch, the account's
    // name, the integration code and description. False (after the
    // message) when the main connection is down.
    bool Prepare(const QString& groupCode, const QString& deductionName, const QString& kodeIntegrasi,
                 const QString& namaIntegrasi);

public slots:
    void bt_saveClick();
    void bt_cancelClick() { bt_closeClick(); }
    void chk_tabunganClick();
    void kode_perk_groupExit();
    void bt_kode_perk_groupClick();
    void kode_groupExit();
    void bt_insertClick();
    void bt_editClick();
    void bt_deleteClick();
    void bt_refreshClick() { kode_groupExit(); }
    void kode_groupChange() { markChanged(); }

private:
    QList<int> usedSequenceNumbers() const;
};
