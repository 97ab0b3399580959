#pragma once
// "Cetak Perpanjangan Deposito Berjangka": the roll-overs of one day and
// office, from which customer service prints a roll-over advice again or
// mails it to the customer (deposit/RolloverAdvice.h). A deposit rolled
// over on two days is listed once for each; only the chosen day's row
// shows. "Cetak" prints the advice with the balance at the end of the
// month and mails through the e-mail gateway, "Cetak2" with the balance of
// the chosen day through the mail server; "Desain" (administrators and IT)
// opens the layout.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

class Tfr_TransaksiPerpanjanganDeposito : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiPerpanjanganDeposito(QWidget* parent = nullptr);
    ~Tfr_TransaksiPerpanjanganDeposito() override;

    QLineEdit* Edit1 = nullptr;
    QDateEdit* tgl = nullptr;
    QComboBox* cb_kantor = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_desain = nullptr;
    QPushButton* bt_cetak2 = nullptr;
    QPushButton* bt_cetak = nullptr;
    QPushButton* bt_keluar = nullptr;

    zdb::SqlQuery MyQDaftarDeposito;
    zdb::SqlQuery MyQLapKodeKantor;

public slots:
    void Edit1Change();
    void bt_cetakClick();
    void bt_cetak2Click();
    void bt_desainClick();
    void bt_keluarClick() { reject(); }

protected:
    void FormCreate() override;

private:
    void buildControls();
    // The advice of the current row: "Cetak" 0, "Cetak2" 1, "Desain" 2.
    void printAdvice(int output);
};

inline Tfr_TransaksiPerpanjanganDeposito* fr_TransaksiPerpanjanganDeposito = nullptr;
