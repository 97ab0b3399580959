#pragma once
// "Informasi Kredit" (menu Kredit > "Informasi Kredit"): the live loans of
// an office (or of every office) with the borrower's legal address, the
// savings account debited for the instalments and the compulsory-savings
// account with their holders, balances and states, and the channelling
// code; narrowed to a typed list of accounts ("Filter Selection"). From it
// the customer's profile, the loan's history and the move of the selected
// loans to another channelling partner ("Rubah Kode Chanelling").

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

class Tfr_InformasiKredit : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_InformasiKredit(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    QComboBox* cb_kantor = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton *bt_refresh = nullptr, *bt_info = nullptr, *MenuRiwayatKredit = nullptr, *bt_cell = nullptr, *bt_edit_kolektor = nullptr,
                *bt_selection = nullptr, *bt_select_all = nullptr, *bt_reset = nullptr, *bt_keluar = nullptr;
    zdb::SqlQuery MyQInfoKredit;

    // The typed accounts the list is narrowed to (empty: no narrowing).
    const QStringList& Selection() const { return selection_; }

public slots:
    void cb_kantorClick();
    void bt_selectionClick();
    void bt_select_allClick();
    void bt_resetClick();
    void bt_cellClick();
    // Moves the selected loans to another channelling partner, in the loan
    // and in the business date's portfolio row.
    void bt_edit_kolektorClick();

protected:
    void FormCreate() override;

private:
    QStringList selection_;
};

inline Tfr_InformasiKredit* fr_InformasiKredit = nullptr;
