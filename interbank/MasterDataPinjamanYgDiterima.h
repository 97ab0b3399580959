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

#include "interbank/AccountMasterList.h"

#include <QComboBox>

class Tfr_EntryMasterDataPinjamanDiterima;

class Tfr_MasterDataPinjamanYgDiterima : public AccountMasterList {
    Q_OBJECT
public:
    explicit Tfr_MasterDataPinjamanYgDiterima(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQABPPinjaman = list_;
    zdb::SqlQuery MyQKodeKantor;
    QComboBox* cb_kantor = nullptr;

    void bt_insertClick() override;
    void bt_edit_suku_bungaClick() override;

protected:
    void FormCreate() override;
    QString office() const override;
    std::optional<Verification> askVerification(bool blocked, bool closed) override;
    void correct(const QString& rek, bool blocked) override;

private:
    void fillDialog(Tfr_EntryMasterDataPinjamanDiterima& f);
};

inline QString MasterDataPinjamanYgDiterimaOrder;
