#pragma once
// The list of loan GL-integration codes (kre_integrasi): search, title
// sort, and Insert / Edit / Delete through the entry dialog
// (loan/EntryDefinisiIntegrasiKredit.h). A code that a loan uses is not
// deleted; its deduction groups stay when it is.

#include "core/DefinitionForms.h"

class Tfr_DefinisiIntegrasiKredit : public DefinitionList {
    Q_OBJECT
public:
    explicit Tfr_DefinisiIntegrasiKredit(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQDefinisiIntegrasi = list_;

public slots:
    void bt_insertClick() override;
    void bt_editClick() override;
    void bt_deleteClick() override;
};
