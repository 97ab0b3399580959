#pragma once
// "Cetak Surat - Surat Pernyataan ZQ": the credit disposition note and the
// agreement of a ZQ loan (verified, not yet disbursed), with the debtor's
// signatories, the insurance premiums paid in advance and the costs.

#include "loan/origination/LoanLineDocuments.h"

#include <QGroupBox>
#include <QListWidget>

class Tfr_CetakSPKZQ : public LoanLineDocuments {
    Q_OBJECT
public:
    explicit Tfr_CetakSPKZQ(QWidget* parent = nullptr);

    QGroupBox* grp_InAdvance = nullptr;
    QCheckBox* flg_ass_jiwa = nullptr;
    QCheckBox* flg_ass_kendaraan = nullptr;
    QCheckBox* flg_ass_kebakaran = nullptr;
    QListWidget* CheckListBox1 = nullptr;  // the debtor-side signatories

    // The costs of a loan with the boxes as ticked.
    struct Costs {
        Amount total_biaya;
        Amount dana_yang_diterima;
    };
    static Costs CostsOf(const Amount& notariel, const Amount& premi, const Amount& materai, const Amount& tabungan,
                         const Amount& provisi, const Amount& adm_lainnya, const Amount& deductions, bool advanceJiwa,
                         bool advanceKendaraan, bool advanceKebakaran, const Amount& jml_pinjaman);

protected:
    void loanTaken() override;
    std::optional<QVector<LineDocument>> prepare(bool design) override;
};
