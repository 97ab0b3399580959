#pragma once
// "Data Master Politically Expose Person (PEP)": the bank's own list of
// politically exposed persons, searched, entered, changed and deleted (a
// person held under the lock "PEP" + pep_id while it is changed or
// deleted), appended from a spreadsheet, and exported through "Filter
// Laporan PEP". The search text reaches SQL bound and matches literally.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "regulatory/PepList.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

class Tfr_EntryDataMasterPEP : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryDataMasterPEP(QWidget* parent = nullptr);

    QLabel *sLabelCaption = nullptr, *sLabelPEPID = nullptr;
    QLineEdit *id_pep = nullptr, *nama = nullptr, *tempat_lahir = nullptr, *usia = nullptr, *email = nullptr, *no_anggota = nullptr,
              *jabatan = nullptr, *fraksi = nullptr, *komisi = nullptr, *dapil = nullptr, *wilayah_anggota = nullptr;
    QDateEdit* tgl_lahir = nullptr;
    QComboBox *cb_agama = nullptr, *cb_status = nullptr;
    QPlainTextEdit* alamat = nullptr;
    QSpinBox *periode_awal = nullptr, *periode_akhir = nullptr;
    QPushButton *bt_save = nullptr, *bt_cancel = nullptr;

    // Fills the boxes from the stored person; false when it is gone.
    bool LoadRow(qint64 pepId);
    regulatory::PepRow Row() const;

public slots:
    void tgl_lahirChange();
    void bt_saveClick();

private:
    // A term year stored empty and not changed since: it stays empty (a
    // spinner always shows a year).
    bool startOpen_ = false, endOpen_ = false;
};

class Tfr_DataMasterPEP : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_DataMasterPEP(QWidget* parent = nullptr);

    QLineEdit* search = nullptr;
    QPushButton* bt_search = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QPushButton *bt_refresh = nullptr, *bt_import = nullptr, *bt_print = nullptr;
    QPushButton *bt_cell = nullptr, *bt_insert = nullptr, *bt_edit = nullptr, *bt_delete = nullptr, *bt_keluar = nullptr;
    zdb::SqlQuery MyQPEP;

    QString SortOrder() const { return order_; }

public slots:
    void Search();
    void DBGrid1TitleClick(int column);
    void bt_refreshClick();
    void bt_insertClick();
    void bt_editClick();
    void bt_deleteClick();
    void bt_importClick();
    void bt_printClick();

private:
    bool currentRow(qint64& id, QString& nama);
    std::optional<QString> saveCell(int row, const QString& field, const QString& text);
    QString order_;
    QString importMap_;
};
