#pragma once
// "Menu Entry Perkiraan": the entry dialog of one account of the chart. The
// browser fills the fields, sets Tag 0 and shows it modally; Tag 2 after
// the dialog closes means saved, and the browser reads the fields and writes
// the row itself. The parent list offers an empty row (a top-level account)
// and every general account; choosing a parent sets the level one below it.

#include "core/FormTemplate.h"
#include "ledger/ChartStore.h"
#include "platform/db/SqlQuery.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

class Tfr_EntryMasterPerkiraan : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryMasterPerkiraan(QWidget* parent = nullptr);
    ~Tfr_EntryMasterPerkiraan() override;

    QLineEdit* e_nama = nullptr;
    QLineEdit* e_kode_perk = nullptr;
    QLineEdit* e_kode_alternatif = nullptr;
    QLineEdit* e_kode_konsolidasi = nullptr;
    QComboBox* cb_kode_induk = nullptr;
    QSpinBox* e_level = nullptr;
    QComboBox* cbb_g_or_d = nullptr;
    QComboBox* cbb_d_or_k = nullptr;
    QComboBox* e_type = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

    // One empty row (level -1, id 0), then every general account.
    zdb::SqlQuery MyQPerkiraanInduk;

    // Opens the parent list when it is closed. A failure is shown; false.
    bool OpenParentList();
    // Puts the parent of this code on the lookup (the empty row for "").
    void SetParent(const QString& kode_induk);
    void SelectItem(QComboBox* box, const QString& text);
    // The fields as the browser writes them.
    ledger::AccountEntry Entry() const;

public slots:
    void cb_kode_indukChange();
    void bt_saveClick();
    void bt_closeClick();
    void reject() override;

private:
    void markChanged();
};

inline Tfr_EntryMasterPerkiraan* fr_EntryMasterPerkiraan = nullptr;
