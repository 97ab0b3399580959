#pragma once
// "Daftar Riwayat Kredit": a loan's transactions with the running principal
// and interest balances and the arrears at each row, and below them the
// principal, interest and penalty billed over the loan's life. Read-only;
// the opener sets the WHERE and ORDER macros, opens MyQRiwayatKredit, fills
// the three totals (FillRiwayatTotals) and shows it.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLineEdit>
#include <QPushButton>

class Tfr_DaftarRiwayatKredit : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_DaftarRiwayatKredit(QWidget* parent = nullptr);
    ~Tfr_DaftarRiwayatKredit() override;

    zdb::SqlQuery MyQRiwayatKredit;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit *jml_pokok = nullptr, *jml_bunga = nullptr, *jml_denda = nullptr;
    QPushButton* sBitBtn1 = nullptr;
};

inline Tfr_DaftarRiwayatKredit* fr_DaftarRiwayatKredit = nullptr;

// What every opener does: the account's rows up to the business date in
// date and code order, and the totals billed (code 200) over the loan's
// life. False after the warning when the list cannot be read.
bool PrepareRiwayatKredit(Tfr_DaftarRiwayatKredit& list, const QString& no_rekening);
