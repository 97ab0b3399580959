#pragma once
// "Definisi Integrasi ABA": the list of placement GL-integration codes
// (aba_integrasi): search on the code and the description, title sort, and
// Insert / Edit / Delete through the entry dialog
// (interbank/EntryDefinisiIntegrasiABA.h). A write the server refuses is
// shown and the dialog opens again with what was typed; a code that any
// placement names is not deleted.

#include "core/DefinitionForms.h"

class Tfr_EntryDefinisiIntegrasiABA;

class Tfr_DefinisiIntegrasiABA : public DefinitionList {
    Q_OBJECT
public:
    explicit Tfr_DefinisiIntegrasiABA(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQDefinisiIntegrasi = list_;

public slots:
    void bt_insertClick() override;
    void bt_editClick() override;
    void bt_deleteClick() override;
};
