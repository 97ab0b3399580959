#pragma once
// "Daftar Rekening ABP Pinjaman": the picker of borrowings received from
// other banks. Lists the borrowings of the user's office (every office for
// administrators and the groups "IT;ACCOUNTING;PUSAT"); while
// ABA_PINJAMAN_FILTER_NON_AKTIF is "YA" settled (2) and closed (3) ones are
// left out. The search text matches the number, the lender's name and its
// address as typed (its wildcards are plain characters). "Pilih" refuses an
// unverified or a closed borrowing. On Tag 2 the caller reads the chosen
// row from MyQABPPinjaman.

#include "core/pickers/ListPicker.h"

class Tfr_DaftarABPPinjaman : public ListPicker {
    Q_OBJECT
public:
    explicit Tfr_DaftarABPPinjaman(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQABPPinjaman = list_;

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void bt_PilihClick() override;

protected:
    void FormCreate() override;
};

inline QString DaftarABPPinjamanOrder;
