#pragma once
// "Daftar Rekening ABA": the placement picker. Lists the placements with
// their bank, office, balance, rate, this month's interest, tax and fee,
// status, integration code, regulator codes, dates and verification;
// while ABA_FILTER_NON_AKTIF is "YA" the inactive (status 2) and closed (3)
// ones are left out. The search box filters on the number, the bank's name
// and its address; users who are neither administrators nor in one of the
// groups "IT;ACCOUNTING;PUSAT" see only their own office's placements.
// "Pilih" refuses an unverified or a closed placement. On Tag 2 the caller
// reads the chosen row from MyQABA.

#include "core/pickers/ListPicker.h"

class Tfr_DaftarABA : public ListPicker {
    Q_OBJECT
public:
    explicit Tfr_DaftarABA(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQABA = list_;

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void bt_PilihClick() override;

protected:
    void FormCreate() override;
};

inline QString DaftarABAOrder;
