#pragma once
// The loan simulation: a prospective borrower's loan before any account
// exists. The officer chooses product, type, term unit, amount, term, rate,
// dates, fees and deductions; "Reset Jadwal" builds the schedule through
// the schedule engine (in memory: no schedule rows are written) and shows it
// with its totals, the nominal instalment, the flat and annuity rates side
// by side and the amount received; "Cetak" prints it through the preview.
// The field rules are loan/rules/Simulation.h.

#include "core/FormTemplate.h"
#include "loan/rules/Schedule.h"
#include "loan/rules/Simulation.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "platform/report/ReportEngine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHash>
#include <QRadioButton>
#include <vector>

class Tfr_SimulasiKredit : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_SimulasiKredit(QWidget* parent = nullptr);

    QComboBox* cb_produk = nullptr;
    QCheckBox* chk_produk = nullptr;
    QComboBox* cb_typekredit = nullptr;
    QLineEdit* jml_pinjaman = nullptr;
    QLineEdit* jml_angsuran = nullptr;
    QLineEdit* freq_tagihan = nullptr;
    QComboBox* cb_satuanwaktu = nullptr;
    QCheckBox* chk_is_advance = nullptr;
    QDateEdit* tgl_cair = nullptr;
    QDateEdit* tgl_jt_tempo = nullptr;
    QLineEdit* tgl_tagih = nullptr;
    QLineEdit* grace_periode = nullptr;
    QRadioButton* rd_flat = nullptr;
    QRadioButton* rd_annuitas = nullptr;
    QLineEdit* jml_suku_bunga = nullptr;
    QLineEdit* jml_suku_bunga_annuitas = nullptr;
    QLabel* lbl_persen_flat = nullptr;  // "% Per Thn" beside the flat rate
    QLineEdit* jml_markup = nullptr;
    QLineEdit* jml_nominal_angsuran = nullptr;
    QLineEdit* nama_calon = nullptr;
    QLineEdit* jml_suku_bunga2 = nullptr;
    QLineEdit* jml_suku_bunga3 = nullptr;
    QLineEdit* persen_pokok1 = nullptr;
    QLineEdit* persen_pokok2 = nullptr;
    QLineEdit* persen_pokok3 = nullptr;
    QLineEdit* jml_angsuran1 = nullptr;
    QLineEdit* jml_angsuran2 = nullptr;
    QLineEdit* jml_angsuran3 = nullptr;
    QLineEdit* jml_angsuran_per = nullptr;
    QLineEdit* jml_pinjaman1 = nullptr;
    QLineEdit* jml_pinjaman2 = nullptr;
    QLineEdit* jml_pinjaman3 = nullptr;

    // Deductions at disbursement, on the panel "Potongan-potongan".
    QGroupBox* panel_potongan = nullptr;
    QLineEdit* jml_provisi = nullptr;
    QLineEdit* jml_persen_provisi = nullptr;
    QLineEdit* jml_adm = nullptr;
    QLineEdit* jml_persen_adm = nullptr;
    QLineEdit* jml_materai = nullptr;
    QLineEdit* jml_tab_wajib = nullptr;
    QLineEdit* jml_biaya_transaksi = nullptr;
    QLineEdit* jml_persen_biaya = nullptr;
    QLineEdit* jml_pot_foto = nullptr;
    QLineEdit* jml_pot_notaris = nullptr;
    QLineEdit* jml_pot_ass_motor = nullptr;
    QLineEdit* jml_pot_ass_mobil = nullptr;
    QLineEdit* jml_pot_fiducia = nullptr;
    QLineEdit* jml_pot_ass_rumah = nullptr;
    QLineEdit* jml_pot_5 = nullptr;
    QLineEdit* jml_pot_6 = nullptr;
    QLineEdit* jml_pot_7 = nullptr;
    QLineEdit* jml_pot_8 = nullptr;
    QLineEdit* jml_pot_9 = nullptr;
    QLineEdit* jml_pot_10 = nullptr;
    QLineEdit* jml_pot_11 = nullptr;
    QLineEdit* jml_pot_12 = nullptr;

    QCheckBox* chk_rinci = nullptr;
    QCheckBox* chk_potongan = nullptr;
    QLineEdit* jml_pokok = nullptr;
    QLineEdit* jml_bunga = nullptr;
    QLineEdit* jml_diterima = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton* bt_potongan = nullptr;
    QPushButton* bt_reset_jadwal = nullptr;
    QPushButton* bt_print = nullptr;
    QPushButton* bt_close = nullptr;

    // The schedule of the last reset, the lists of the three choices.
    zdb::SqlQuery MyQJadwalAngsuran;
    zdb::SqlQuery MyQProduk;
    zdb::SqlQuery MyQTypeKredit;
    zdb::SqlQuery MyQSatuanWaktu;

    // The yearly rate in use (the field of the rate mode), as last taken by a
    // mode switch or a schedule reset.
    double SimRate = 12;
    bool changed() const { return changed_; }

    // The nineteen deductions in the order of the printout.
    std::vector<QLineEdit*> deductionFields() const;
    // The deduction's caption (from its setting).
    QString deductionLabel(QLineEdit* field) const;

    void FormActivate() override;

public slots:
    void cb_produkClick();
    void chk_produkClick();
    void cb_typekreditClick();
    void jml_angsuranChange();
    void jml_angsuran1Change();
    void persen_pokok1Change();
    void tgl_cairChange();
    void rd_flatClick();
    void rd_annuitasClick();
    void jml_provisiChange();
    void jml_provisiExit();
    void jml_persen_provisiExit();
    void jml_admExit();
    void jml_persen_admExit();
    void jml_biaya_transaksiExit();
    void jml_persen_biayaExit();
    void bt_potonganClick();
    void bt_reset_jadwalClick();
    void bt_printClick();
    void bt_closeClick() { reject(); }

    // The report of the print button over the shown schedule (also for
    // tests and exports): "RvSimulasiKredit" with the instalment rows,
    // "RvSimulasiKredit2" without. Raises zrep::ReportError.
    zrep::ReportEngine SimulationReport() const;

protected:
    void FormCreate() override;
    void done(int result) override;

private:
    void buildControls();
    void openLists();
    // The fields of a schedule reset, after the rate conversion.
    loan::rules::SimulationInput readInput() const;
    loan::rules::StageFields readStages() const;
    void showStages(const loan::rules::StageFields& f);
    loan::rules::DueDaySettings readDueDaySettings() const;
    void applyRateMode(bool annuity);
    void showSchedule(const std::vector<loan::rules::JadwalAngsuranRow>& rows);
    QString productCode() const;
    QString typeCode() const;
    QString termUnit() const;
    void markChanged() { changed_ = true; }
    // A fee amount or percentage left: the other one follows the principal.
    void feeLeft(QLineEdit* amount, QLineEdit* percent, bool percentTyped);

    bool changed_ = false;
    bool activated_ = false;
    // The caption beside each field, shown and hidden with it.
    QHash<QWidget*, QLabel*> captions_;
    QGroupBox* stageBox_ = nullptr;  // the stage fields, shown for the staged types
    void setShown(QWidget* field, bool shown);
};
