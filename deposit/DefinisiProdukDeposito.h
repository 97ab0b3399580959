#pragma once
// The list of deposit products (dep_produk) with their default rate, tax,
// interest method and tax threshold, active or inactive ones: search, title
// sort, paging, and Insert / Edit / Delete through the entry dialog
// (deposit/EntryDefinisiProdukDeposito.h). A product and its GL integration
// definition of the same code are written together in one save; a product
// that any deposit uses, as product or as integration code, is not deleted.

#include "core/DefinitionForms.h"

class Tfr_EntryDefinisiProdukDeposito;

class Tfr_DefinisiProdukDeposito : public DefinitionList {
    Q_OBJECT
public:
    explicit Tfr_DefinisiProdukDeposito(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQDefinisiProduk = list_;

public slots:
    void bt_insertClick() override;
    void bt_editClick() override;
    void bt_deleteClick() override;

private:
    // The save of a product and its integration definition (named columns
    // only: the roles this screen does not show survive).
    bool writeProduct(const Tfr_EntryDefinisiProdukDeposito& f, bool inserting);
};

inline Tfr_DefinisiProdukDeposito* fr_DefinisiProdukDeposito = nullptr;
