#pragma once
// The asset picker of the asset transactions: the register's assets of the
// user's branch (every office for administrators and head office's groups),
// active ones only while INV_FILTER_NON_AKTIF is "YA". The search looks for
// the typed text (bound, its wildcards standing for themselves) in the
// number and the description; it runs from the third character typed, or
// when the box is emptied. Only a verified active asset can be chosen.

#include "core/pickers/ListPicker.h"

class Tfr_DaftarInventaris : public ListPicker {
    Q_OBJECT
public:
    explicit Tfr_DaftarInventaris(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQInventaris = list_;

    void FormActivate() override;

public slots:
    void Edit1Change();
    void bt_searchClick();
    // "Nomor Inventaris tersebut belum di verifikasi...!" or "Maaf,
    // Inventaris tersebut sudah tidak aktif... !" keep the picker open.
    void bt_PilihClick() override;

protected:
    void FormCreate() override;
};

// The sort column of the picker (" DESC" appended when descending).
inline QString DaftarInventarisOrder;

inline Tfr_DaftarInventaris* fr_DaftarInventaris = nullptr;
