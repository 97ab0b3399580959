#pragma once
// "Perubahan Rekening Tabungan Master Data Kredit": back office links a
// verified loan to another savings account of its customer (both
// norek_tabungan and norek_tawab). The server checks the chosen account
// again (the loan's customer's, verified, active) and the change is written
// with its log line of old and new values in one transaction.

#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLineEdit>
#include <QPushButton>

class Tfr_PerubahanRekeningTabunganKredit : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_PerubahanRekeningTabunganKredit(QWidget* parent = nullptr);

    QLineEdit* e_cari = nullptr;
    QPushButton *bt1 = nullptr, *bt_edit = nullptr, *bt_keluar = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    zdb::SqlQuery MyQKredit;

public slots:
    void bt1Click();
    void bt_editClick();
    void DBGrid1TitleClick(int column);

private:
    void refresh();
    // The loan `no_rekening` takes `tabungan`; the server's refusal shown.
    void change(const QString& no_rekening, const QString& tabungan);

    QString sort_;
};
