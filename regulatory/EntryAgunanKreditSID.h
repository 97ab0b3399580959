#pragma once
// "Koreksi Data Agunan Kredit SLIK": a loan's collateral summary as the
// credit bureau reads it from the loan row (kind, binding, number of items,
// valuation date, values, guaranteed share), beside the list of the loan's
// collateral records. The dialog creates its per-user list table (LIKE
// kre_agunan, named in SidTempAgunanTable); the caller fills the summary
// and the table, re-opens the list, sets Tag 0 and shows it; on Tag 2 it
// stores the summary; in every case it drops the table afterwards. The
// dialog writes nothing.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

class AmountInput;

// The list table of the open correction dialog.
inline QString SidTempAgunanTable;

class Tfr_EntryAgunanKreditSID : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryAgunanKreditSID(QWidget* parent = nullptr);
    ~Tfr_EntryAgunanKreditSID() override;

    QLineEdit *no_rekening = nullptr, *nm_nasabah = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_slik_agunan = nullptr;
    QComboBox *cb_krejenisagunan = nullptr, *cb_kreikatanagunan = nullptr;
    QSpinBox* jml_quantum_agunan = nullptr;
    AmountInput *nilai_njop = nullptr, *nilai_taksasi = nullptr, *harga_pasar = nullptr, *nilai_apht = nullptr,
                *persen_dijamin = nullptr;
    QDateEdit* tgl_penilaian = nullptr;
    QPushButton *bt_save = nullptr, *bt_cancel = nullptr;

    zdb::SqlQuery MyQDaftarAgunan;

    // Kind and binding by their codes; the codes chosen.
    void selectKind(const QString& code);
    void selectBinding(const QString& code);
    QString kind() const;
    QString binding() const;
    // Re-reads the list from the table (after the caller filled it).
    bool refreshList();

public slots:
    // A binding chosen: the guaranteed share is the binding's default.
    void cb_kreikatanagunanClick();
    void bt_slik_agunanClick();
    void bt_saveClick();
    void bt_cancelClick();

protected:
    void FormCreate() override;
    void done(int result) override;
};

inline Tfr_EntryAgunanKreditSID* fr_EntryAgunanKreditSID = nullptr;
