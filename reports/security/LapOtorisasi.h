#pragma once
// "Laporan Otorisasi": the authorisation requests and answers of one business
// day (flg_otorisasi), for every authoriser or one, with the request text of
// the chosen row, printed through the shared print preview by its
// declaration (the list as the grid shows it, read on the report
// connection).

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "reportframe/ReportDeclaration.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// Request kinds that other programs (attendance, the e-form channels) write
// into the same table: they are not authorisations of this program and never
// appear in its log.
QStringList OutsideAuthorisationKinds();

// The print of the list: the day's rows of the authoriser chosen ("*":
// all), in the grid's order. Given values: tgl (yyyy-MM-dd), user_key,
// tgl_teks and user_teks (as shown), urut and arah (the grid's sort field
// and "DESC" or blank).
const ReportDeclaration& AuthorisationLogPrint();

// The main menu's item "Lap. Otorisasi" (Akuntansi, Audit Trail).
void RegisterAuthorisationLogCommand();

class Tfr_LapOtorisasi : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_LapOtorisasi(QWidget* parent = nullptr);
    ~Tfr_LapOtorisasi() override;

    QComboBox* cbUser = nullptr;
    QDateEdit* dtpTgl = nullptr;
    zgrid::DataGrid* dbgrd1 = nullptr;
    QPlainTextEdit* dbmmo1 = nullptr;
    QPushButton* bt_cetak = nullptr;
    QPushButton* bt_keluar = nullptr;

    zdb::SqlQuery MyQOtorisasi;
    zdb::SqlQuery MyQLapUserID;

public slots:
    void dtpTglChange();
    void bt_cetakClick();
    void bt_keluarClick();
    void dbgrd1TitleClick(int column, const QString& order);

protected:
    void FormCreate() override;

private:
    void buildLayout();
    void showPesan();

    // The grid's sort, for the print: a field of the grid and "DESC" or blank.
    QString sortField_;
    QString sortDirection_;
};

inline Tfr_LapOtorisasi* fr_LapOtorisasi = nullptr;
