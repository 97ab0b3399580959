#pragma once
// The list of loan products (kre_produk) with their default instalment
// type, paged MaxLimitRow rows at a time, filtered on the active flag:
// search, title sort, and Insert / Edit / Delete through the entry dialog
// (loan/EntryDefinisiProdukKredit.h). A product that a loan uses is not
// deleted.

#include "core/DefinitionForms.h"

class Tfr_DefinisiProdukKredit : public DefinitionList {
    Q_OBJECT
public:
    explicit Tfr_DefinisiProdukKredit(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQDefinisiProduk = list_;

public slots:
    void bt_insertClick() override;
    void bt_editClick() override;
    void bt_deleteClick() override;
};
