#pragma once
// "Laporan Asset Dokumen": the collateral documents in custody registered
// up to a date, with their custody status, the office that holds them, the
// storage centre, who borrowed a lent one, and a one-line description with
// the expiry dates that matter; the expiry filter keeps the documents with
// something expired by its date. A declared report on the branch and
// work-area lists; the rows are one set-based statement on the report
// connection (a package header with each of its documents).

#include "reportframe/ReportDeclaration.h"

#include <QDateEdit>

class Tfr_LapAssetDokumen2 : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapAssetDokumen2(QWidget* parent = nullptr);
    ~Tfr_LapAssetDokumen2() override;

    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QComboBox* jenis = nullptr;
    QComboBox* status = nullptr;
    QComboBox* cb_kantor_lokasi_jaminan = nullptr;
    QComboBox* cb_kantor_lokasi_penyimpanan = nullptr;
    QCheckBox* flg_expired = nullptr;
    QDateEdit* tgl_expired = nullptr;

    // The rows of the last print (MyQRekapAssetDokumen); empty before one.
    zsheet::DataTable MyQRekapAssetDokumen() const;

public slots:
    void flg_expiredClick();

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};

inline Tfr_LapAssetDokumen2* fr_LapAssetDokumen2 = nullptr;
