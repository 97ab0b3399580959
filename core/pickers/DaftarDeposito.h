#pragma once
// Time-deposit picker: deposits with their holder and joint holder. Its own
// WHERE2 keeps deposits with principal above zero; a caller may replace it
// (" and ..."). The search looks for the text anywhere in the account and
// bilyet numbers, both holders' names and the address; it runs from the
// third character typed, or when the box is emptied.

#include "core/pickers/ListPicker.h"

class Tfr_DaftarDeposito : public ListPicker {
    Q_OBJECT
public:
    explicit Tfr_DaftarDeposito(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQDeposito = list_;

    void FormActivate() override;

public slots:
    void Edit1Change();
    void bt_searchClick();

protected:
    void FormCreate() override;
};

inline QString DaftarDepositoOrder;

inline Tfr_DaftarDeposito* fr_DaftarDeposito = nullptr;
