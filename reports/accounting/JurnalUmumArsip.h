#pragma once
// "Jurnal Umum Arsip": browses the general journal of an archive database,
// the journal headers of a period above and the lines of the chosen header
// below with their totals. Reads only, asks for no request: the menu right
// is the gate. Every query runs on the archive connection, in the archive's
// own schema.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

// The columns of a list of journal headers (transaksi_master) as the
// journal screens show them.
QVector<zgrid::GridColumn> JournalHeaderColumns();

class Tfr_JurnalUmumArsip : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_JurnalUmumArsip(QWidget* parent = nullptr);

    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QLineEdit* no_bukti = nullptr;
    QPushButton* bt_filter = nullptr;
    QComboBox* cb_kantor = nullptr;
    QCheckBox* flg_konsolidasi = nullptr;
    QLineEdit* kode_arsip = nullptr;
    QLineEdit* nm_arsip = nullptr;
    QPushButton* bt_arsip = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    zgrid::DataGrid* DBGrid2 = nullptr;
    QLineEdit* jml_debet = nullptr;
    QLineEdit* jml_kredit = nullptr;
    QPushButton* bt_close = nullptr;

    zdb::SqlQuery MyQKodeKantor;
    zdb::SqlQuery MyQDataMaster;
    zdb::SqlQuery MyQDataDetail;

    // The archive schema the queries read (the picked archive's).
    const QString& archiveSchema() const { return schema_; }

public slots:
    void bt_arsipClick();
    void bt_filterClick();
    void MyQDataMasterAfterScroll();

private:
    // Opens the picked archive: connection, dates, office list.
    void openArchive(const QString& code);

    QString schema_;
};
