#pragma once
// The search picker: a modal list of a query that the caller supplies (code
// column `id`, name column `nama`), narrowed by typing and re-sorted by a
// title click; hands back one or several chosen rows.
//
// Caller contract:
//     fr_TempCari = new Tfr_TempCari;                 // FormCreate runs on the designed query
//     fr_TempCari->setWindowTitle("Search Produk");
//     fr_TempCari->MyQReff.setSql("select * from (select kode_produk as id, deskripsi_produk as nama, "
//         "'System' as user, curdate() as tgl_buat, curdate() as tgl_use from " + DbName + ".kre_produk) xxx "
//         "&WHERE &ORDER &LIMIT");
//     fr_TempCari->DBGrid1->setTitle(1, "Nama Produk");
//     fr_TempCari->FormCreate();                      // re-opens on the new text
//     fr_TempCari->setTag(0);
//     ExecModal(*fr_TempCari);
//     if (fr_TempCari->Tag() == 2) { ... MyQReff.text("id") of the current row, or for each of
//         SelectedRows(): MyQReff.setRecNo(row) and read ... }
//     delete fr_TempCari; fr_TempCari = nullptr;
//
// Tag: 0 normal, 1 while the caller presets the search box (the list is not
// filtered by the preset text), 2 after the user chose.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Tfr_TempCari : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TempCari(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_ok = nullptr;

    zdb::SqlQuery MyQReff;

    // Creation step; callers run it again after replacing the query's text.
    void FormCreate() override;
    // The chosen rows in list order (valid after Tag 2).
    QList<int> SelectedRows() const { return DBGrid1->selectedRows(); }

public slots:
    void Edit1Change();
    void DBGrid1TitleClick(int column, const QString& order);
    void bt_okClick();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Re-runs the list with new WHERE and ORDER texts; on failure shows the
    // error and puts the previous list back.
    void runList(const QString& where, const QString& order);
};

// Shared by every use of the dialog for the life of the program.
inline QString CariOrderBy;
inline int CariSortColumn = 0;

inline Tfr_TempCari* fr_TempCari = nullptr;
