#pragma once
// "Entry CKPN Individual": one impaired loan measured at a period date. The
// schedule engine lays out the loan's cash flows at amortised cost (rows
// 200) and the flows still expected after the evidence of impairment (rows
// 300) in this window's work table; the user may change an expected flow,
// whose present value follows. The browser stores what was computed; the
// screen itself writes only its work table, which goes when it closes.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "platform/money/Amount.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

// Shared with the browser: the work table of the open screen, the loan's
// type code, the assessment key ("NEW" for an insert), whether a schedule
// was computed (or the screen saved), and the last instalment due by the
// period date.
inline QString CkpnWorkTable;
inline QString CkpnTypeKredit;
inline QString CkpnKey;
inline bool CkpnComputed = false;
inline int CkpnLastInstalment = 0;

class Tfr_EntryCKPNIndividual : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryCKPNIndividual(QWidget* parent = nullptr);
    ~Tfr_EntryCKPNIndividual() override;

    QTabWidget* PageControl1 = nullptr;
    QLineEdit* no_rekening = nullptr;
    QPushButton* bt_search_rek = nullptr;
    QComboBox* cb_typesukubunga = nullptr;
    QDateEdit* tgl_periode = nullptr;
    QSpinBox* estimasi_angsuran = nullptr;
    QLabel* LabelPeriode = nullptr;
    QPushButton* bt_proses = nullptr;
    QPushButton* bt_simpan = nullptr;
    QPushButton* bt_batal = nullptr;
    zgrid::DataGrid* DBGridAmortised = nullptr;
    zgrid::DataGrid* DBGridBukti = nullptr;
    zdb::SqlQuery MyQAmortised;
    zdb::SqlQuery MyQBukti;

    // The read-only and amount fields by their given names.
    QLineEdit* field(const QString& name) const { return fields_.value(name); }
    Amount amount(const QString& name) const;
    void setAmount(const QString& name, Amount value);
    int whole(const QString& name) const;

    void no_rekeningExit();
    void tgl_periodeExit();
    void estimasi_angsuranExit();
    // The user's expected flow of the row 300 numbered no_trans; its present
    // value follows when the row is one the change reprices.
    void setExpectedFlow(int no_trans, Amount flow);
    // Both grids on the work table's rows of the account.
    void showSchedules();

public slots:
    void bt_search_rekClick();
    void bt_prosesClick();
    void bt_simpanClick();
    void bt_batalClick();

protected:
    void FormCreate() override;
    void done(int r) override;

private:
    QLineEdit* addField(const char* name, bool readOnly = true);
    bool loadAccount(const QString& account);
    void dependents();
    void sumPresentValues();
    QHash<QString, QLineEdit*> fields_;
    QDate disbursement_, maturity_;
};
