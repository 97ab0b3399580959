#pragma once
// "History User Log" (menu "Daftar Activity User"): the users of an office,
// of whom the chosen ones' activity over a date range is exported to a
// spreadsheet.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

class Tfr_historyuserlog : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_historyuserlog(QWidget* parent = nullptr);
    ~Tfr_historyuserlog() override;

    QLineEdit* kodekantor = nullptr;
    QLineEdit* Deskripsikantor = nullptr;
    QPushButton* bt_Searchkantor = nullptr;
    QCheckBox* flg_aktif = nullptr;
    QDateEdit* tgl_awal = nullptr;
    QDateEdit* tgl_akhir = nullptr;
    QLineEdit* e_cari = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QCheckBox* chk_multi_window = nullptr;
    QPushButton* bt_cetak = nullptr;
    QPushButton* bt_keluar = nullptr;

    zdb::SqlQuery MyQUser;
    zdb::SqlQuery MyQExport;

    // The office filter: a chosen office, as the picker sets it.
    void ChooseOffice(const QString& code, const QString& name);

public slots:
    void bt_SearchkantorClick();
    void flg_aktifClick();
    void bt_cetakClick();
    void bt_keluarClick();

protected:
    void FormCreate() override;

private:
    void buildLayout();
    void openUsers();
    QString office_ = QStringLiteral("00");  // before a choice: an office that does not exist
};

inline Tfr_historyuserlog* fr_historyuserlog = nullptr;
