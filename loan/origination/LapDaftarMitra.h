#pragma once
// "Laporan Daftar Master Mitra": the business partners of one kind, for one
// office or all ("*", the whole bank; every user may choose every office),
// active ones only when "Flag Aktif" is ticked, printed through
// Report/RptLapMB.zrpt into the shared print preview. A declared report; the
// partner register opens it with its kind.

#include "reportframe/ReportDeclaration.h"

#include <optional>

class Tfr_LapDaftarMitra : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapDaftarMitra(QWidget* parent = nullptr);
    ~Tfr_LapDaftarMitra() override;
    static const ReportDeclaration& Declaration();

    // The partner kind printed ("MB" until the opener sets its own).
    QString JenisMitra = QStringLiteral("MB");

    QCheckBox* chk_aktif = nullptr;
    QPushButton* bt_close = nullptr;
    // The rows of the last print.
    zsheet::DataTable RvLapMB;

    // The report of the last print (for a PDF of it).
    const std::optional<zrep::ReportEngine>& LastReport() const { return lastReport(); }

protected:
    bool beforePrint(Output output) override;
    void previewShown(Output output, Tfr_FormPreview& preview) override;
};

inline Tfr_LapDaftarMitra* fr_LapDaftarMitra = nullptr;
