#pragma once
// "Laporan Daftar Master Mitra": the business partners of one kind, for one
// office or all ("*"), active ones only when "Flag Aktif" is ticked, printed
// through Report/RptLapMB.zrpt into the shared print preview. The partner
// register opens it with its kind.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/report/ReportEngine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <optional>

class Tfr_LapDaftarMitra : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_LapDaftarMitra(QWidget* parent = nullptr);
    ~Tfr_LapDaftarMitra() override;

    // The partner kind printed ("MB" until the opener sets its own).
    QString JenisMitra = QStringLiteral("MB");

    QComboBox* cb_kantor = nullptr;
    QCheckBox* chk_aktif = nullptr;
    QPushButton* bt_cetak = nullptr;
    QPushButton* bt_close = nullptr;
    zdb::SqlQuery RvLapMB;

    // The report of the last print (for a PDF of it).
    const std::optional<zrep::ReportEngine>& LastReport() const { return lastReport_; }

public slots:
    void bt_cetakClick();

protected:
    void FormCreate() override;

private:
    std::optional<zrep::ReportEngine> lastReport_;
};

inline Tfr_LapDaftarMitra* fr_LapDaftarMitra = nullptr;
