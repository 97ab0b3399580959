#pragma once
// "Data Master Pinjaman Yang Diterima": the browser of the borrowings
// received (abp) of one office, with insert, correction, deletion, rate
// change and balance reposting; opened from "Verifikasi Data Master Pinjaman
// Yg Diterima" it shows only the verification. Every change is one
// transaction that locks the borrowing's row first and is reported when
// the server refuses it:
// - a new borrowing's number is drawn again inside the insert when another
//   user saved the proposed one meanwhile;
// - a correction writes the rate only when the user changed it, so a rate
//   change saved meanwhile is kept; its opening-balance row ("100"/"900")
//   is written once and updated afterwards;
// - under manual verification the verifier is neither the user who entered
//   the borrowing nor the one who last corrected it;
// - the delete counts the borrowing's rows again with the borrowing locked,
//   so a drawdown saved meanwhile stops it.

#include "core/pickers/ListPicker.h"

#include <QComboBox>
#include <QProgressBar>

class Tfr_EntryMasterDataPinjamanDiterima;

class Tfr_MasterDataPinjamanYgDiterima : public ListPicker {
    Q_OBJECT
public:
    explicit Tfr_MasterDataPinjamanYgDiterima(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQABPPinjaman = list_;
    zdb::SqlQuery MyQKodeKantor;
    QComboBox* cb_kantor = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QPushButton *bt_edit_suku_bunga = nullptr, *bt_Apolo = nullptr, *bt_cell = nullptr,
                *bt_verifikasi = nullptr, *bt_reposting = nullptr, *bt_insert = nullptr, *bt_edit = nullptr, *bt_delete = nullptr,
                *bt_print = nullptr, *bt_close = nullptr;

    // The verification configuration of the screen (the second menu item).
    void SetVerificationMode();
    void FormActivate() override;

public slots:
    void bt_searchClick();
    void bt_refreshListClick();
    void bt_insertClick();
    void bt_editClick();
    void bt_deleteClick();
    void bt_verifikasiClick();
    void bt_edit_suku_bungaClick();
    void bt_repostingClick();

protected:
    void FormCreate() override;

private:
    bool refuseEmpty();
    QString current(const char* field) const;
    void locate(const QString& no_rekening);
    void fillDialog(Tfr_EntryMasterDataPinjamanDiterima& f);
    bool applyFilter_ = true;
    bool cellMode_ = false;
};

inline QString MasterDataPinjamanYgDiterimaOrder;
