#pragma once
// The checker's screen of double-entry requests: the Waiting and Return
// requests of the browser's filter, ticked and marked Done together, or one
// at a time through the entry dialog with any status and a note; each
// request's preview journal. A request is never checked by its maker.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QPushButton>

class Tfr_verifikasiDoubleEntrySystem : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_verifikasiDoubleEntrySystem(QWidget* parent = nullptr);
    ~Tfr_verifikasiDoubleEntrySystem() override;

    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_proses = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_close = nullptr;
    zdb::SqlQuery MyQVerifikasi;

    // The caller's list filter ("WHERE ..."); the list opens with it.
    void SetFilter(const QString& where);

    // The link columns' actions on a row.
    void PreviewJurnal(int row);
    void EditRow(int row);

public slots:
    void bt_prosesClick();
    void bt_refreshClick();
    void bt_closeClick();

private:
    void cellClicked(const QModelIndex& index);
};

inline Tfr_verifikasiDoubleEntrySystem* fr_verifikasiDoubleEntrySystem = nullptr;
