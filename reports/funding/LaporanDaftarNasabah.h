#pragma once
// "Laporan Daftar Nasabah Aktif": the verified customers with an account in
// the savings, deposit or loan listing of a date, narrowed by office,
// birthday, age and religion, as the internal list or in the regulator's
// SIPESAT layout. The customers are one set on the report connection (no
// pages, so none is lost or doubled); every print counts against the
// print-count limit.

#include "reportframe/ReportDeclaration.h"

class Tfr_LaporanDaftarNasabah : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LaporanDaftarNasabah(QWidget* parent = nullptr);

    QCheckBox* chk_tabungan = nullptr;
    QCheckBox* chk_deposito = nullptr;
    QCheckBox* chk_kredit = nullptr;
    QCheckBox* chk_tgl_lahir = nullptr;
    QSpinBox* tgl_lahir1 = nullptr;
    QSpinBox* tgl_lahir2 = nullptr;
    QComboBox* cb_bulan = nullptr;
    QCheckBox* chk_umur = nullptr;
    QSpinBox* umur1 = nullptr;
    QSpinBox* umur2 = nullptr;
    QComboBox* cb_agama = nullptr;
    QComboBox* cb_report = nullptr;
    QLineEdit* no_id_pjk = nullptr;
    QComboBox* cb_orderby = nullptr;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

protected:
    PrintKey printKey() const override;
};
