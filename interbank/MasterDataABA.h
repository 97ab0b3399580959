#pragma once
// "Data Master ABA": the placements with other banks of one office, with
// insert, correction, deletion, rate and term change, balance reposting and
// their form 0500 row ("Apolo"); opened from "Verifikasi Data Master ABA"
// it shows only the verification. Every change is one transaction that
// locks the placement's row first (its regulator row and opening-balance
// row with it) and is reported when the server refuses it: a number taken
// meanwhile is refused with nothing written, and under manual verification
// the verifier is neither the user who entered the placement nor the one
// who last corrected it.

#include "core/pickers/ListPicker.h"

#include <QProgressBar>
#include <QToolButton>

class Tfr_EntryMasterDataABA;

class Tfr_MasterDataABA : public ListPicker {
    Q_OBJECT
public:
    explicit Tfr_MasterDataABA(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQABA = list_;
    QLineEdit *kodekantor = nullptr, *deskripsi = nullptr;
    QToolButton* bt_SearchKantor = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QPushButton *bt_edit_suku_bunga = nullptr, *bt_Apolo = nullptr, *bt_cell = nullptr, *bt_verifikasi = nullptr,
                *bt_reposting = nullptr, *bt_insert = nullptr, *bt_edit = nullptr, *bt_delete = nullptr, *bt_print = nullptr,
                *bt_close = nullptr;

    void SetVerificationMode();
    void FormActivate() override;

public slots:
    void bt_searchClick();
    void bt_SearchKantorClick();
    void bt_refreshListClick();
    void bt_insertClick();
    void bt_editClick();
    void bt_deleteClick();
    void bt_verifikasiClick();
    void bt_edit_suku_bungaClick();
    void bt_repostingClick();
    void bt_ApoloClick();

protected:
    void FormCreate() override;

private:
    bool refuseEmpty();
    QString current(const char* field) const;
    void locate(const QString& no_rekening);
    void fillDialog(Tfr_EntryMasterDataABA& f, bool storedVerification);
    bool applyFilter_ = true;
    bool cellMode_ = false;
};

inline QString MasterDataABAOrder;
