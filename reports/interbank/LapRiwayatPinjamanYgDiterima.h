#pragma once
// "Laporan Riwayat Pinjaman Yg Diterima": the drawdown, instalments due and
// repayments of one borrowing's drawdown batch over a period, with the
// outstanding principal (every batch, every row up to the row's date)
// after each date. The borrowing is typed or picked; one that is missing,
// not verified, settled or closed is refused. A declared report; the
// account with its picker is the screen's own and hands its values to the
// statement.

#include "reportframe/ReportDeclaration.h"

class Tfr_LapRiwayatPinjamanYgDiterima : public Tfr_DeclaredReport {
    Q_OBJECT
public:
    explicit Tfr_LapRiwayatPinjamanYgDiterima(QWidget* parent = nullptr);
    static const ReportDeclaration& Declaration();
    static const ReportConfig& Config() { return Declaration().config; }

    QLineEdit* no_rekening = nullptr;
    QLineEdit* nm_bank = nullptr;
    QPushButton* bt_search_rek_kredit = nullptr;
    QSpinBox* batch_id = nullptr;

public slots:
    bool no_rekeningExit();
    void bt_search_rek_kreditClick();

protected:
    // The print logged for the user, the account handed to the statement.
    std::optional<ReportRun> gatherRun(Output output) override;
};
