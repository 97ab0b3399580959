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

#include "interbank/AccountMasterList.h"

#include <QToolButton>

class Tfr_EntryMasterDataABA;

class Tfr_MasterDataABA : public AccountMasterList {
    Q_OBJECT
public:
    explicit Tfr_MasterDataABA(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQABA = list_;
    QLineEdit *kodekantor = nullptr, *deskripsi = nullptr;
    QToolButton* bt_SearchKantor = nullptr;

    void bt_insertClick() override;
    void bt_edit_suku_bungaClick() override;

public slots:
    void bt_SearchKantorClick();
    void bt_ApoloClick();

protected:
    void FormCreate() override;
    QString office() const override;
    std::optional<Verification> askVerification(bool blocked, bool closed) override;
    void correct(const QString& rek, bool blocked) override;

private:
    void fillDialog(Tfr_EntryMasterDataABA& f, bool storedVerification);
};

inline QString MasterDataABAOrder;
