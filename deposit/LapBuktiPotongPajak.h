#pragma once
// "Laporan Bukti Potong Pajak": for one deposit and a date range, the
// interest payments with the interest paid and the income tax withheld,
// printed as a numbered certificate. The number comes from the template
// DEP_TEMPLATE_BUKTI_POTONG_PAJAK; the certificate is registered under it
// only when it was printed from the preview, and a registration the server
// refuses (the number taken meanwhile) is told.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

class Tfr_LapBuktiPotongPajak : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_LapBuktiPotongPajak(QWidget* parent = nullptr);
    ~Tfr_LapBuktiPotongPajak() override;

    QLineEdit* no_rekening = nullptr;
    QToolButton* bt_search_rek_dep = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QDateEdit* tgl1 = nullptr;
    QDateEdit* tgl2 = nullptr;
    QPushButton* bt_cetak = nullptr;
    QPushButton* bt_keluar = nullptr;

public slots:
    void FormCreate() override;
    void tgl1Change();
    void no_rekeningExit();
    void bt_search_rek_depClick();
    void bt_cetakClick();
    void bt_keluarClick() { reject(); }

private:
    void print();
};

inline Tfr_LapBuktiPotongPajak* fr_LapBuktiPotongPajak = nullptr;

struct ReportDeclaration;
// The certificate's print: its rows, the holder as addressed, the template
// and the number drawn as it goes to paper.
const ReportDeclaration& BuktiPotongPajakPrint();
