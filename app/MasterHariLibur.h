#pragma once
// "Master Hari Libur": the bank's holiday calendar (hari_libur), listed,
// searched, added, changed and deleted. The holiday guard reads the table
// at every call, so a change counts at once.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

// The current ORDER BY expression and the entry mode ("1" inserting, "2"
// editing).
inline QString HariLiburOrder;
inline QString HariLiburMode;

class Tfr_MasterHariLibur : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_MasterHariLibur(QWidget* parent = nullptr);
    ~Tfr_MasterHariLibur() override;

    QLineEdit* e_cari = nullptr;
    QPushButton* bt_cari = nullptr;
    zgrid::DataGrid* dbgrd1 = nullptr;
    QWidget* pnl1 = nullptr;
    QDateEdit* tgl_libur = nullptr;
    QLineEdit* keterangan = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;
    QPushButton* bt_insert = nullptr;
    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;
    QPushButton* bt_keluar = nullptr;

    zdb::SqlQuery MyQHariLibur;

public slots:
    void bt_cariClick();
    void dbgrd1TitleClick(int column, const QString& order);
    void bt_insertClick();
    void bt_editClick();
    void bt_saveClick();
    void bt_closeClick();
    void bt_deleteClick();
    void keteranganChange();

protected:
    void FormCreate() override;

private:
    void buildLayout();
    void setEntering(bool entering);
    bool openList();
};

inline Tfr_MasterHariLibur* fr_MasterHariLibur = nullptr;
