#pragma once
// "Definisi Integrasi Pinjaman Yang Diterima": the borrowing GL-integration
// codes "50" to "59" (abp_integrasi), searched on the code and the
// description (bound, wildcards standing for themselves), Insert / Edit /
// Delete through the entry dialog. A code that exists already is refused
// at Save; a write the server refuses is shown and the dialog opens again
// with what was typed; a code any borrowing names is not deleted.

#include "core/DefinitionForms.h"

class Tfr_DefinisiIntegrasiPinjamanYgDiterima : public DefinitionList {
    Q_OBJECT
public:
    explicit Tfr_DefinisiIntegrasiPinjamanYgDiterima(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQDefinisiIntegrasi = list_;

public slots:
    void bt_insertClick() override;
    void bt_editClick() override;
    void bt_deleteClick() override;
};
