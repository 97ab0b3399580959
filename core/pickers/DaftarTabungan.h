#pragma once
// Savings-account picker over the view vzent_daftar_tabungan. The caller
// may set the WHERE macro to a complete condition ("WHERE ..."): it stays the
// base of every search. The list never shows more than MaxLimitRow rows; the
// user narrows it by searching. Unverified and closed accounts cannot be
// chosen. On Tag 2 the caller reads the chosen row from MyQTabung.

#include "core/pickers/ListPicker.h"

class Tfr_DaftarTabungan : public ListPicker {
    Q_OBJECT
public:
    explicit Tfr_DaftarTabungan(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQTabung = list_;

    void FormActivate() override;

public slots:
    void Edit1Change();
    void bt_searchClick();
    void bt_PilihClick() override;

protected:
    void FormCreate() override;

private:
    bool baseTaken_ = false;
    QString baseWhere_;
};

inline QString DaftarTabunganOrder;

inline Tfr_DaftarTabungan* fr_DaftarTabungan = nullptr;
