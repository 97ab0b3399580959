#pragma once
// "Tambah / Koreksi Data": a loan's credit-bureau (SLIK) attributes, the
// codes of the credit segment (slik_kredit) with their dates and remark.
// The dialog reads the code tables only. A caller fills the header and the
// fields (each code followed by its Exit handler, which sets Tag 1), the
// quality class (then cb_slik_kolektiblitasExit) and the restructuring
// frequency (then slik_frek_restrukturisasiChange), sets Tag 0 and shows it;
// on Tag 2 it reads the fields back and stores them.

#include "core/FormTemplate.h"
#include "core/pickers/SlikCodePicker.h"
#include "loan/rules/SlikRules.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

class AmountInput;

class Tfr_EntryKreditLapbulSID : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryKreditLapbulSID(QWidget* parent = nullptr);
    ~Tfr_EntryKreditLapbulSID() override;

    QLineEdit *no_rekening = nullptr, *nm_nasabah = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLineEdit* slik_kode_valuta = nullptr;
    QComboBox* cb_slik_kolektiblitas = nullptr;
    QLabel* Labeltglmacet = nullptr;
    QDateEdit* slik_tgl_macet = nullptr;
    QSpinBox* slik_frek_restrukturisasi = nullptr;
    QDateEdit *slik_tgl_restrukturisasi_awal = nullptr, *slik_tgl_restrukturisasi_akhir = nullptr, *slik_tgl_kondisi = nullptr;
    QLineEdit* slik_keterangan = nullptr;
    // Outstanding balance and arrears: the SLIK browser fills and reads them.
    AmountInput *jml_baki_debet = nullptr, *tunggakan_pokok = nullptr, *tunggakan_bunga = nullptr,
                *jumlah_hari_tunggakan = nullptr;
    QPushButton *bt_save = nullptr, *bt_cancel = nullptr;
    // Page "Data SID", never shown and disabled: the older reporting
    // system's loan classifications, which callers may set; the dialog
    // itself neither reads nor stores them.
    QWidget* TabSID = nullptr;
    QComboBox *cb_sidsifatkredit = nullptr, *cb_sidgolkredit = nullptr, *cb_sidjenispenggunaan = nullptr,
              *cb_sidsektorekonomi = nullptr, *cb_sidjenisfasilitas = nullptr;

    // The code fields by their given names ("slik_sifat_kredit", ...): the
    // code edit, its name field, its picker button, its Exit handler.
    SlikCodeField* code(const QString& name) const { return codes_.value(name); }
    QLineEdit* codeEdit(const QString& name) const;
    // The Exit handler of a code field: "Kode tersebut tidak ada" for a code
    // its table lacks; sets Tag 1.
    bool codeExit(const QString& name);

    // The fields as a stored facility row (slik_kredit) gives them, for a
    // caller that corrects it: every code field and text limited to its
    // column's width; each code from the row followed by its Exit handler,
    // the currency when the row has one, the source of funds the bank's own
    // code (SLIK_KODE_LJK) when the row has none; the cause of loss and its
    // date from the row when `macet`, cleared otherwise; the restructuring,
    // the condition with its date and the remark. `col` answers a column of
    // the row (empty without one); dates the row lacks are `today`. The
    // quality class and the figures are the caller's.
    void limitToStoredWidths();
    void fillStored(const std::function<QString(const char*)>& col, bool macet, const QDate& today);
    // The codes, currency, dates, cause of loss, restructuring, condition
    // and remark as the user left them, into the row to write; the figures,
    // the project value and whether the loss fields are written are the
    // caller's.
    void readInto(loan::rules::SlikRowInput& r) const;

public slots:
    // The fourth class ("4") opens the macet date and requires its cause;
    // any other hides the date and clears the cause. Tag unchanged.
    void cb_slik_kolektiblitasExit();
    // A frequency above 0 requires the restructuring method. Tag unchanged.
    void slik_frek_restrukturisasiChange();
    void bt_saveClick();
    void bt_cancelClick();

protected:
    void done(int result) override;

private:
    QHash<QString, SlikCodeField*> codes_;
    // The inputs "Simpan" walks, in the form's order.
    QList<QWidget*> checked_;
};

inline Tfr_EntryKreditLapbulSID* fr_EntryKreditLapbulSID = nullptr;
