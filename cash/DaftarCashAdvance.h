#pragma once
// "Daftar Cash Advance": the open advances (code "01", not yet settled) of
// the user's office, for the settlement to pick one.

#include "core/pickers/ListPicker.h"

class Tfr_DaftarCashAdvance : public ListPicker {
    Q_OBJECT
public:
    explicit Tfr_DaftarCashAdvance(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQDaftarCashAdvance = list_;

    void FormActivate() override;

public slots:
    void bt_searchClick();

protected:
    void FormCreate() override;
};

inline QString DaftarCashAdvanceOrder;
