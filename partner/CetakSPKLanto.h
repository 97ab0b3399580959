#pragma once
// "Cetak Surat - Surat Perjanjian Kredit": the documents of a shop-owner
// programme loan before it is disbursed: the credit disposition note with
// its deductions, the loan agreement, the fiduciary deed and its power of
// attorney, the personal guarantee and the statement letter. The loan, its
// billed schedule and its deductions are those of the programme's booking;
// the debt settlement and transfer come from the partner's loan row.

#include "loan/origination/LoanLineDocuments.h"

class Tfr_CetakSPKLanto : public LoanLineDocuments {
    Q_OBJECT
public:
    explicit Tfr_CetakSPKLanto(QWidget* parent = nullptr);

    QCheckBox* flg_fiducia = nullptr;
    QCheckBox* flg_suratkuasa_fiducia = nullptr;
    QCheckBox* flg_personal_guarantee = nullptr;
    QCheckBox* flg_SPT = nullptr;
    // Kept hidden: the statement of agreement and the realisation flag.
    QCheckBox* flg_pernyataan_perjanjian = nullptr;
    QCheckBox* Chk_realisasi = nullptr;
    // "1" while "Realisasi" is ticked.
    QString RealisasiFlag() const { return Chk_realisasi->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

protected:
    std::optional<QVector<LineDocument>> prepare(bool design) override;

private:
    // The head office's phone, e-mail and website as the last print read
    // them; the designer's sample uses these.
    QString telpPusat_, emailPusat_, websitePusat_;
};
