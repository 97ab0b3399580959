#pragma once
// "Koreksi Transaksi Angsuran Kredit": an instalment booked on an earlier
// date, from the last working day of the month before the business month
// on, for a month whose closing has already run. It is the instalment
// screen with an editable transaction date, checked when it is left; the
// save asks the authoriser beyond the teller's limit whatever the payment
// way, keeps a history row, and queues the journal and the re-run of that
// month's loan figures for the server's runner.

#include "loan/TransaksiAngsuranKredit.h"

class Tfr_KoreksiTransaksiAngsuranKredit : public Tfr_TransaksiAngsuranKredit {
    Q_OBJECT
public:
    explicit Tfr_KoreksiTransaksiAngsuranKredit(QWidget* parent = nullptr);

public slots:
    // The date check: a weekend or holiday, a closed month or a date before
    // the last EOM puts the last EOM date back, with every reason listed.
    void tgl_transaksiExit();
};
