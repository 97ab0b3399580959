#pragma once
// "Perhitungan Bunga PRK": an overdraft loan's interest worked out period
// by period from its disbursement to a chosen date (the server's
// hitung_bunga_prk fills kretrans_bunga_prk), listed with its totals and
// printed in two layouts; the layout designer for the entitled groups. The
// screen itself writes nothing.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "core/FormPreview.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

class Tfr_PerhitunganBungaPRK : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_PerhitunganBungaPRK(QWidget* parent = nullptr);

    QLineEdit* no_rekening = nullptr;
    QPushButton* bt_cari = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QPushButton* bt_proses = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* jml_pokok = nullptr;
    QLineEdit* jml_bunga = nullptr;
    QLineEdit* jml_hari = nullptr;
    QPushButton* bt_print = nullptr;
    QPushButton* bt_cetak2 = nullptr;
    QPushButton* bt_desain = nullptr;
    QPushButton* bt_close = nullptr;
    zdb::SqlQuery MyQBungaPRK;
    zdb::SqlQuery MyQLapBungaPRK;

    // The preview of the last print, while it is open.
    Tfr_FormPreview* lastPreview() const { return lastPreview_; }

public slots:
    void bt_cariClick();
    void no_rekeningExit();
    void bt_prosesClick();
    void bt_printClick();
    void bt_cetak2Click();
    void bt_desainClick();

protected:
    void FormCreate() override;

private:
    enum class Layout { Print, Cetak2, Desain };
    void print(Layout layout);
    bool loanChosen(const QString& account);
    void totals();
    QPointer<Tfr_FormPreview> lastPreview_;
};

inline Tfr_PerhitunganBungaPRK* fr_PerhitunganBungaPRK = nullptr;
