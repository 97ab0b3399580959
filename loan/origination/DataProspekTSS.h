#pragma once
// "Data Prospek TSS": repeat-order prospects that head office's telesales
// assign to an office on one of a borrower's verified loans, and that the
// office receives and follows up. Head-office staff insert, edit and delete
// their own assigned prospects; the office's staff receive them.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class AmountInput;
class GridPager;

class Tfr_EntryDataProspekTSS : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryDataProspekTSS(QWidget* parent = nullptr);

    QLabel* lbl_judul = nullptr;
    QGroupBox* grp_nasabah = nullptr;
    QLineEdit* no_rekening = nullptr;
    QPushButton* bt_search_rek_kredit = nullptr;
    QLineEdit* nasabah_id = nullptr;
    QLineEdit* nama_nasabah = nullptr;
    QLineEdit* alamat = nullptr;
    QLineEdit* no_telp = nullptr;
    QDateTimeEdit* assign_date = nullptr;
    QLineEdit* assign_by = nullptr;
    QComboBox* kode_kantor = nullptr;
    AmountInput* plafond = nullptr;
    QGroupBox* grp_status = nullptr;
    QComboBox* status = nullptr;
    QLineEdit* receive_notes = nullptr;
    QPushButton* bt_simpan = nullptr;
    QPushButton* bt_batal = nullptr;

    // The account's customer, name, address and telephones; false (after
    // the warning) when it is no verified loan.
    bool no_rekeningExit();

public slots:
    void bt_search_rek_kreditClick();
    void bt_simpanClick();
};

class Tfr_DataProspekTSS : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_DataProspekTSS(QWidget* parent = nullptr);

    QComboBox* cb_kantor = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_receive = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_close = nullptr;
    zdb::SqlQuery MyQKreditTSS;

public slots:
    void bt_searchClick();
    void bt_insertClick();
    void bt_editClick();
    void bt_receiveClick();
    void bt_deleteClick();
    void MyQKreditTSSAfterRefresh();

protected:
    void FormCreate() override;
    void FormActivate() override;

private:
    bool reopen();
    bool currentRow();
    void loadInto(Tfr_EntryDataProspekTSS& d);
    bool write(const QStringList& statements, const QString& failure);
    QString sort_ = QStringLiteral("assign_date DESC");
    int offset_ = 0;
    GridPager* pager_ = nullptr;
};
