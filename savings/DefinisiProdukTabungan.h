#pragma once
// The list of savings products (tab_produk), at most MaxLimitRow rows,
// filtered on the active flag: search, title sort, and Insert / Edit /
// Delete through the entry dialog (savings/EntryDefinisiProdukTabungan.h).
// A product and its integration row are written together; a product that
// an account names (as product or as integration code) is not deleted. A
// saved product offers its changed account terms to its open accounts.

#include "core/DefinitionForms.h"
#include "savings/rules/ProductRules.h"

#include <optional>

class Tfr_EntryDefinisiProdukTabungan;

class Tfr_DefinisiProdukTabungan : public DefinitionList {
    Q_OBJECT
public:
    explicit Tfr_DefinisiProdukTabungan(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQProduk = list_;

public slots:
    void bt_insertClick() override;
    void bt_editClick() override;
    void bt_deleteClick() override;

private:
    bool writeProduct(const Tfr_EntryDefinisiProdukTabungan& f, bool inserting);
    // Offers the terms that changed from `before` (none: a new product) to
    // the product's accounts that are not closed, after a confirmation.
    void pushTerms(const QString& kode_produk, const std::optional<savings::rules::ProductTerms>& before,
                   const savings::rules::ProductTerms& after);
};

inline Tfr_DefinisiProdukTabungan* fr_DefinisiProdukTabungan = nullptr;
