#pragma once
// "Laporan Otorisasi": the authorisation requests and answers of one business
// day (flg_otorisasi), for every authoriser or one, with the request text of
// the chosen row, printed through the shared print preview.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// Request kinds that other programs (attendance, the e-form channels) write
// into the same table: they are not authorisations of this program and never
// appear in its log.
QStringList OutsideAuthorisationKinds();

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
};

inline Tfr_LapOtorisasi* fr_LapOtorisasi = nullptr;
