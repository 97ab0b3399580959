#pragma once
// Customer picker over the customers of every office. Normal use: the user
// searches by number or name, at most MaxLimitRow rows. Caller-filtered use:
// Tag 1, the search panel disabled, a complete condition in the WHERE macro
// and LIMIT cleared: exactly the matching customers are listed. The address,
// telephone and mobile number shown are those of the customer's legal
// address. On Tag 2 the caller reads the chosen row from MyQNasabah.

#include "core/pickers/ListPicker.h"

#include <QToolButton>

class Tfr_DaftarNasabah : public ListPicker {
    Q_OBJECT
public:
    explicit Tfr_DaftarNasabah(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQNasabah = list_;
    // Companies only (set before it is shown): the list of a corporate
    // change request's customer.
    bool CorporateOnly = false;
    QWidget* sPanel0 = nullptr;
    QLabel* lbl_judul = nullptr;
    QToolButton* sb_logo = nullptr;
    QLabel* lbl_keterangan = nullptr;

    void FormActivate() override;

public slots:
    void Edit1Change();
    void bt_searchClick();
    void sb_logoClick();

protected:
    void FormCreate() override;
};

inline QString DaftarNasabahOrder;

// The display address of a customer (alias `c` of nasabah) with its address
// row (alias `a` of nasabah_alamat, left-joined): its own columns without an
// address row, else the street, RT and RW of the block its alamat_legal
// names (KTP, SURAT, KANTOR), else the other address.
QString CustomerAddressExpression(const QString& c, const QString& a);

inline Tfr_DaftarNasabah* fr_DaftarNasabah = nullptr;
