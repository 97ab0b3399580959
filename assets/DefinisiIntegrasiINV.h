#pragma once
// The list of fixed-asset GL integration definitions (inv_kode_integrasi):
// search, title sort, and Insert / Edit / Delete through the entry dialog
// (assets/EntryDefinisiIntegrasiINV.h). Saving a new definition under a
// code that exists overwrites it (the dialog warns first); a definition that
// any asset carries is not deleted.

#include "core/DefinitionForms.h"

class Tfr_EntryDefinisiIntegrasiINV;

class Tfr_DefinisiIntegrasiINV : public DefinitionList {
    Q_OBJECT
public:
    explicit Tfr_DefinisiIntegrasiINV(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQDefinisiIntegrasi = list_;

public slots:
    void bt_insertClick() override;
    void bt_editClick() override;
    void bt_deleteClick() override;

private:
    bool writeDefinition(const Tfr_EntryDefinisiIntegrasiINV& f, bool inserting);
};

inline Tfr_DefinisiIntegrasiINV* fr_DefinisiIntegrasiINV = nullptr;
