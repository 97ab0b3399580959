#pragma once
// "Proses Tutup Rekening Tabungan": accounting closes the small idle savings
// accounts of one branch in a batch (the whole balance booked as a closing
// fee, the account closed), lists the accounts closed on a date and prints
// them. The closing itself is in ClosingStore.h.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <optional>

class Tfr_ProsesTutupRekeningTabungan : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_ProsesTutupRekeningTabungan(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QDateEdit* tgl_saldo = nullptr;
    QLineEdit* kode_cabang = nullptr;
    QPushButton* bt_kode_cabang = nullptr;
    QLineEdit* nama_cabang = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_proses_all = nullptr;
    QPushButton* bt_proses = nullptr;
    QLineEdit* no_bukti = nullptr;
    QCheckBox* chk_tampil_proses = nullptr;
    QPushButton* bt_print = nullptr;
    QPushButton* bt_close = nullptr;
    QProgressBar* sGauge1 = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    zdb::SqlQuery MyQTabungan;
    zdb::SqlQuery MyQLaporan;

public slots:
    void bt_refreshClick();
    void bt_kode_cabangClick();
    void Edit1Change();
    void bt_proses_allClick();
    void bt_prosesClick();
    void bt_printClick();

protected:
    void FormCreate() override;

private:
    // Closes the given rows of the list; the number refused or skipped.
    int closeRows(const QList<int>& rows, QStringList& notClosed);
    std::optional<QDate> askDate(bool editable);
};
