#pragma once
// "Cetak Surat Pengambilan Jaminan": the numbered letter with which the
// bank hands a collateral document back to the borrower of a verified loan:
// the loan chosen, its custody documents listed, the letter of the chosen
// vehicle title or land certificate printed. Gold and other documents have
// no letter.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

class Tfr_CetakSuratPengambilanJaminan : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_CetakSuratPengambilanJaminan(QWidget* parent = nullptr);

    QLineEdit *no_rekening = nullptr, *nm_nasabah = nullptr;
    QToolButton* bt_search_rek_kredit = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QCheckBox* chk_multi_window = nullptr;
    QPushButton *bt_cetak = nullptr, *bt_keluar = nullptr;

    zdb::SqlQuery MyQAmbilJaminan;
    zdb::SqlQuery MyQJaminan;

public slots:
    void no_rekeningExit();
    void bt_search_rek_kreditClick();
    void bt_cetakClick();
    void bt_keluarClick() { reject(); }

private:
    bool openLoan();
};
