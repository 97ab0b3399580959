#pragma once
// The base of the partners' staged-loan booking screens: their controls,
// each under its given name (the heading, the "Transaksi" group with the
// integration code, product and office rows, to which a screen adds its
// own rows in `master`, the data group with the grid of the rows to book
// and their total, the progress gauge and the bottom panel with "Simpan",
// "Batal" and "Clear"), the pickers and exits of the three codes, and the
// start and end of a booking run.

#include "core/SheetBatchForm.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QVector>

class QFormLayout;

class Tfr_BookingBatchForm : public Tfr_SheetBatchForm {
    Q_OBJECT
public:
    QLabel* sLabelCaption = nullptr;
    QGroupBox* grp_master = nullptr;
    QLineEdit* kode_integrasi = nullptr;
    QPushButton* bt_kode_integrasi = nullptr;
    QLineEdit* nama_integrasi = nullptr;
    QLineEdit* kode_produk = nullptr;
    QPushButton* bt_kode_produk = nullptr;
    QLineEdit* nama_produk = nullptr;
    QLineEdit* kode_kantor = nullptr;
    QPushButton* bt_kode_kantor = nullptr;
    QLineEdit* nama_kantor = nullptr;
    zdb::SqlQuery MyQkreditKolektif;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLabel* sLabelTotal = nullptr;
    QProgressBar* sGauge1 = nullptr;
    QWidget* sPanel2 = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;
    QPushButton* bt_clear = nullptr;

public slots:
    void bt_kode_integrasiClick();
    void bt_kode_produkClick();
    void bt_kode_kantorClick();
    void kode_integrasiExit();
    void kode_produkExit();
    void kode_kantorExit();
    virtual void bt_saveClick() = 0;
    virtual void bt_clearClick() = 0;

protected:
    // The data group is named `dataName`; the grid shows `columns` of the
    // list `sql`; the office picker offers every office to the users of
    // `officeGroups` (";" between names).
    Tfr_BookingBatchForm(QWidget* parent, const char* dataName, const QString& sql, const QVector<zgrid::GridColumn>& columns,
                         const QString& officeGroups);
    // The form's own date fields, named.
    QDateEdit* dateField(const char* name);
    // Opens or refreshes the list and its total.
    void MyQkreditKolektifAfterRefresh();
    // A run of `count` rows begins: buttons, grid and gauge, and an empty
    // failure list.
    void beginRun(int count);
    // It ended: the groups closed until "Clear", "Keluar", the list
    // refreshed and the counts and the failure list shown.
    void endRun(int booked, const QStringList& givenUp, const QStringList& unknown);

    QGroupBox* dataGroup = nullptr;
    QFormLayout* master = nullptr;

private:
    QString officeGroups_;
};
