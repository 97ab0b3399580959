#pragma once
// "Transaksi Perubahan Jatuh Tempo Angsuran Kredit": an instalment that
// moves the loan's remaining due dates to a new day of the month. The
// customer pays the principal and interest in arrears, the running interest
// and the change fee; in the same transaction the schedule rows from the
// next instalment on are kept in kretrans_history and moved, the billing
// day and the maturity are rewritten and the move is recorded. The
// payment's journal is queued for the server's runner. The screen is the
// instalment screen without penalty, payoff, compulsory savings, collection
// fee and discounts.

#include "loan/TransaksiAngsuranKredit.h"

class Tfr_TransaksiPerubahanJTTempoAngsuranKredit : public Tfr_TransaksiAngsuranKredit {
    Q_OBJECT
public:
    explicit Tfr_TransaksiPerubahanJTTempoAngsuranKredit(QWidget* parent = nullptr);

    QDateEdit* tgl_jt_tempo_angsuran = nullptr;
    QLabel* Lbljttempoang = nullptr;
    QDateEdit* tgl_jt_tempo_baru = nullptr;
    QLineEdit* jml_setor_bunga_berjalan = nullptr;
    QLineEdit* jml_total = nullptr;

    // The day shift of the accepted new due date.
    int DayShift() const { return shift_; }

public slots:
    void jml_setor_bunga_berjalanExit();
    void jml_setoran_allChange();
    void tgl_jt_tempo_baruChange();
    void tgl_jt_tempo_baruExit();
    void bt_saveClick() override;

protected:
    void showFigures() override;
    void recomputeTotal() override;
    void loanShown() override;
    void jml_setoran_allExit() override {}
    void resetScreen() override;

private:
    void resetMove();
    Amount runningInterest(const QDate& date);
    QDate current_;
    int shift_ = 0;
};
