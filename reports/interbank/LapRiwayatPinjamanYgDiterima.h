#pragma once
// "Laporan Riwayat Pinjaman Yg Diterima": the drawdown, instalments due and
// repayments of one borrowing's drawdown batch over a period, with the
// outstanding principal (every batch, every row up to the row's date)
// after each date. The borrowing is typed or picked; one that is missing,
// not verified, settled or closed is refused.

#include "reports/frame/ReportFrame.h"

#include <QSpinBox>

class Tfr_LapRiwayatPinjamanYgDiterima : public Tfr_ReportFrame {
    Q_OBJECT
public:
    explicit Tfr_LapRiwayatPinjamanYgDiterima(QWidget* parent = nullptr);
    static const ReportConfig& Config();
    static QString RowsSql(const QString& no_rekening, int batch, const QDate& from, const QDate& to);

    QLineEdit* no_rekening = nullptr;
    QLineEdit* nm_bank = nullptr;
    QPushButton* bt_search_rek_kredit = nullptr;
    QSpinBox* batch_id = nullptr;

public slots:
    bool no_rekeningExit();
    void bt_search_rek_kreditClick();

protected:
    std::optional<ReportRun> gatherRun(Output output) override;
};
