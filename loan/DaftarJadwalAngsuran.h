#pragma once
// "Daftar Jadwal Angsuran": the billed instalments of a loan from its first
// open one on, of which the teller chooses a run to pay. The totals below
// the list are the principal and interest of the rows selected, after
// every change of the selection. "Masukkan Pilihan" accepts a run that
// starts with the first listed instalment and goes on without a gap (Tag
// 2, the last chosen row current); "Close" gives up.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLineEdit>
#include <QPushButton>

class Tfr_DaftarJadwalAngsuran : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_DaftarJadwalAngsuran(QWidget* parent = nullptr);
    ~Tfr_DaftarJadwalAngsuran() override;

    zdb::SqlQuery MyQJadwal;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit *jml_pokok = nullptr, *jml_bunga = nullptr;
    QPushButton *sBitBtn1 = nullptr, *sBitBtn2 = nullptr;

public slots:
    void sBitBtn2Click();

private:
    void selectionChanged();
};

inline Tfr_DaftarJadwalAngsuran* fr_DaftarJadwalAngsuran = nullptr;

// What the payment screens' "Jadwal" does before the list shows: the
// loan's schedule refreshed for `date` and the billed rows (family 2) from
// the due date of the first open instalment on. False after the warning
// when the list cannot be read.
bool PrepareJadwalAngsuran(Tfr_DaftarJadwalAngsuran& list, const QString& no_rekening, const QDate& date);
