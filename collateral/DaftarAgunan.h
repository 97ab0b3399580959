#pragma once
// "Daftar Master Agunan": the verified collateral records to choose from.
// With an empty search box it lists the records of the caller's loan
// (AgunanPickerAccount) and those bound to no loan; a search text (from
// the third character) finds verified records of any loan by description,
// owner or id, the typed text matched literally. The caller's own
// condition (WHERE2, program text) stays added. "Pilih" or a double click
// closes with Tag 2; the chosen row is read from MyQAgunan.

#include "core/pickers/ListPicker.h"

class Tfr_DaftarAgunan : public ListPicker {
    Q_OBJECT
public:
    explicit Tfr_DaftarAgunan(QWidget* parent = nullptr);
    ~Tfr_DaftarAgunan() override;

    zdb::SqlQuery& MyQAgunan = list_;

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void Edit1Change();

protected:
    void FormCreate() override;
};

// The sort expression and the loan account of the picker; both outlive
// the form (the menu's search keeps what the last caller left).
inline QString AgunanPickerOrderBy = QStringLiteral("agunan_id");
inline QString AgunanPickerAccount;

inline Tfr_DaftarAgunan* fr_DaftarAgunan = nullptr;
