#pragma once
// The regulator's (APOLO) code picker: one modal list of one code table of
// the regulator application's schema (id, sandi, a description, selectable),
// opened from every APOLO code field.
//
// The calling contract, in this order:
//   1. create the dialog (fr_MasterRefAPOLO points at it while it lives);
//   2. nm_table: the schema-qualified table (DbApolo + ".apolo_ref_kantor";
//      the funding-request detail: DbName + ".rff_kode_bank");
//   3. the macro FIELD2 of MyQMasterReferensi: the description column in
//      backticks ("`jenis_usaha`");
//   4. optionally filter2: a condition over the table's columns, no leading
//      keyword ("sandi IN ('880','890')"), which a chosen code of the table
//      must meet (a row of the UNION text is not checked against it);
//   5. optionally the macro UNION: rows added beside the table's own
//      (ApoloConsolidatedRow offers "*" / "Konsolidasi");
//   6. FormCreate, then show it modally (the list opens on showing);
//   7. Tag 2: sandi and keterangan of MyQMasterReferensi's current row are
//      the choice; any other Tag: nothing was chosen;
//   8. free it.
// Tables and description columns are accepted only from the fixed list of
// the code tables; filter2 and UNION are program text, never a user's.
// (The credit-bureau codes have their own picker, core/pickers/SlikCodePicker.h.)

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLineEdit>
#include <QPushButton>

class Tfr_MasterRefAPOLO : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_MasterRefAPOLO(QWidget* parent = nullptr);
    ~Tfr_MasterRefAPOLO() override;

    QLineEdit* Edit1 = nullptr;    // the search text
    QPushButton* bt_search = nullptr;
    QLineEdit* nm_table = nullptr;  // hidden: the schema-qualified table
    QLineEdit* filter2 = nullptr;   // hidden: the caller's condition
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_pilih = nullptr;
    QPushButton* bt_close = nullptr;
    zdb::SqlQuery MyQMasterReferensi;

    // Takes the table and the condition; the list opens when the dialog shows.
    void FormCreate() override;
    void FormActivate() override;

public slots:
    void bt_searchClick();
    void bt_pilihClick();
    void bt_closeClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The table and FIELD2 are of the fixed list; else a message, false.
    bool callIsKnown();
    bool openList();
    void makeChooseDefault(bool choose);
    // The current row is one of the caller's UNION rows, which the
    // condition does not apply to (the table does not hold "*").
    bool currentRowIsAdded();
};

inline Tfr_MasterRefAPOLO* fr_MasterRefAPOLO = nullptr;

// The UNION text that offers "*" (all, "Konsolidasi") first in the list.
QString ApoloConsolidatedRow();
