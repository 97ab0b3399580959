#pragma once
// "Cetak Surat - Surat Pernyataan": the disposition note, the agreement
// and the statement of agreement of a market-trader loan (verified, not
// yet disbursed), whose application, market-stall collateral and market
// come from the loan-application system.

#include "loan/origination/LoanLineDocuments.h"

class Tfr_CetakSPKPasar : public LoanLineDocuments {
    Q_OBJECT
public:
    explicit Tfr_CetakSPKPasar(QWidget* parent = nullptr);

    QCheckBox* flg_pernyataan_perjanjian = nullptr;
    QCheckBox* Chk_realisasi = nullptr;
    // "1" while "Realisasi" is ticked.
    QString RealisasiFlag() const { return Chk_realisasi->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

protected:
    std::optional<QVector<LineDocument>> prepare(bool design) override;
};
