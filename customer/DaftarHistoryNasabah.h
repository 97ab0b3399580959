#pragma once
// "Data History Nasabah": the earlier versions of one customer's identity
// data (nasabah_history), searched by name, sorted by a title click and
// printed. The caller sets eNasabahID, runs eNasabahIDExit and shows it.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "reportframe/ReportDeclaration.h"

#include <QLineEdit>
#include <QPushButton>

class Tfr_DaftarHistoryNasabah : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_DaftarHistoryNasabah(QWidget* parent = nullptr);
    ~Tfr_DaftarHistoryNasabah() override;

    QLineEdit* eNasabahID = nullptr;
    QLineEdit* eNamaNasabah = nullptr;
    QLineEdit* e_cari = nullptr;
    QPushButton* bt_proses = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_Pilih = nullptr;
    QPushButton* bt_keluar = nullptr;
    zdb::SqlQuery MyQNasabah;

    void FormActivate() override;

public slots:
    void eNasabahIDExit();
    void bt_prosesClick();
    void bt_PilihClick();
    void DBGrid1TitleClick(int column);

private:
    void refresh();
    // The name "Proses" last searched (the list and its print hold to it).
    bool searched_ = false;
    QString searchedText_;
};

// The print of the list: the declared print of the customer's versions.
const ReportDeclaration& HistoryNasabahPrint();

// The sort of the list and its marked title belong to the program's run:
// the next opening of the list starts from them.
inline QString HistoryNasabahSort;
inline int HistoryNasabahSortColumn = -1;

inline Tfr_DaftarHistoryNasabah* fr_DaftarHistoryNasabah = nullptr;
