#pragma once
// Loan-account picker over the view vzent_browse_kredit. The caller puts
// its filter (beginning with " and ") into the WHERE2 macro, opens the list
// itself (MyQKredit.open()), shows the picker modally and, on Tag 2, reads
// the chosen row's fields from MyQKredit. The box chk_filter switches the
// caller's filter off and on.

#include "core/pickers/ListPicker.h"

class Tfr_DaftarKredit : public ListPicker {
    Q_OBJECT
public:
    explicit Tfr_DaftarKredit(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQKredit = list_;
    QCheckBox* chk_filter = nullptr;

public slots:
    void Edit1Change();
    void bt_searchClick();
    void chk_filterClick(bool checked);

protected:
    void FormCreate() override;
};

// The current order, and the caller's filter while chk_filter is off; both
// outlive the form.
inline QString DaftarKreditOrder;
inline QString DaftarKreditFilter;

inline Tfr_DaftarKredit* fr_DaftarKredit = nullptr;
