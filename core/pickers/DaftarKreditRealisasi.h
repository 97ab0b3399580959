#pragma once
// Loan-disbursement picker: the caller's WHERE (a complete condition on
// kretrans and kredit) decides the list; there is no search. The list is
// read MaxLimitRow rows at a time: moving down past the last row loads the
// next page, moving up past the first row the previous one. On Tag 2 the
// caller reads kyd_id (and the other fields) from MyQKredit.

#include "core/pickers/GridPager.h"
#include "core/pickers/ListPicker.h"

class Tfr_DaftarKreditRealisasi : public ListPicker {
    Q_OBJECT
public:
    explicit Tfr_DaftarKreditRealisasi(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQKredit = list_;

    void FormActivate() override;

protected:
    void FormCreate() override;

private:
    GridPager* pager_ = nullptr;
};

inline QString DaftarKreditRealisasiOrder;
inline int DaftarKreditRealisasiOffset = 0;
inline int DaftarKreditRealisasiPageSize = 25;

inline Tfr_DaftarKreditRealisasi* fr_DaftarKreditRealisasi = nullptr;
