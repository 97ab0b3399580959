#pragma once
// Picker of loan officers' memos whose application has not become a loan
// yet (made on or after 2018-01-01); users outside head office, IT and
// accounting see their own office's memos only. Searches debtor name,
// application number and officer name. On Tag 2 the caller reads
// no_aplikasi from MyQMemo.

#include "core/pickers/ListPicker.h"

class Tfr_DaftarMemoAO : public ListPicker {
    Q_OBJECT
public:
    explicit Tfr_DaftarMemoAO(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQMemo = list_;

    void FormActivate() override;

public slots:
    void Edit1Change();
    void bt_searchClick();

protected:
    void FormCreate() override;
};

inline QString DaftarMemoAOOrder;

inline Tfr_DaftarMemoAO* fr_DaftarMemoAO = nullptr;
