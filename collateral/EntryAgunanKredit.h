#pragma once
// "Entry Agunan Kredit": one collateral record of the kind land certificate
// or motor vehicle, new, corrected or shown. The caller presets it (a new
// record's proposed id, or the record loaded with load()), shows it modally
// and reads form Tag 2 as "saved"; the dialog writes the record itself, in
// one transaction. A record is either a certificate record or a vehicle
// record: typing a certificate number closes the vehicle page and typing an
// STNK number (with a BPKB number) closes the certificate page, until the
// dialog closes. A correction changes neither the record's id nor its
// verification flag.

#include "collateral/rules/CollateralRules.h"
#include "core/FormTemplate.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

class Tfr_EntryAgunanKredit : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryAgunanKredit(QWidget* parent = nullptr);
    ~Tfr_EntryAgunanKredit() override;

    QLineEdit* agunan_id = nullptr;
    QLineEdit* no_id = nullptr;  // hidden: the id being corrected; empty for a new record
    QLineEdit* no_rekening = nullptr;
    QToolButton* bt_search_rek_kredit = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QDateEdit* tgl_register = nullptr;
    QComboBox* cb_kantor = nullptr;
    QComboBox* cb_lokasi_jaminan = nullptr;
    QLineEdit *jml_taksasi_agunan = nullptr, *jml_njop = nullptr, *jml_apht = nullptr, *jml_harga_pasar = nullptr;
    QComboBox* cb_krejenisagunan = nullptr;
    QComboBox* cb_kreikatanagunan = nullptr;
    QLineEdit* persen_dijamin = nullptr;
    QDateEdit* tgl_penilaian = nullptr;
    QComboBox* cb_verifikasi = nullptr;

    QTabWidget* PageControl1 = nullptr;
    QWidget* tab_sertifikat = nullptr;
    QComboBox* jenis_sertifikat = nullptr;
    QLineEdit *no_shm_shgb = nullptr, *nm_sertifikat = nullptr, *no_surat_ukur = nullptr;
    QDateEdit* tgl_sertifikat = nullptr;
    QLineEdit *kota_sertifikat = nullptr, *kelurahan_sertifikat = nullptr, *kecamatan_sertifikat = nullptr;
    QLineEdit* luas_tanah = nullptr;
    QLineEdit *no_kohir = nullptr, *no_persil = nullptr, *batas_tanah = nullptr;
    QDateEdit* tgl_ajb = nullptr;
    QLineEdit *no_ajb = nullptr, *nama_ppat = nullptr, *pl_bangunan = nullptr;

    QWidget* tab_bpkb = nullptr;
    QLineEdit *no_bpkb = nullptr, *nm_bpkb = nullptr;
    QPlainTextEdit* alamat_bpkb = nullptr;
    QLineEdit *merk_kendaraan = nullptr, *jenis_kendaraan = nullptr, *no_rangka = nullptr, *no_mesin = nullptr,
              *warna = nullptr, *tahun_kendaraan = nullptr, *no_polisi = nullptr, *no_stnk = nullptr;
    QDateEdit *tgl_exp_stnk = nullptr, *tgl_exp_pajak = nullptr;
    QLineEdit* jml_roda = nullptr;

    QPushButton *bt_save = nullptr, *bt_cancel = nullptr;

    // A stored record into the fields (correction and view); the dialog
    // then stands unchanged (Tag 0).
    void load(const collateral::rules::CollateralRecord& r);
    // The fields as a record.
    collateral::rules::CollateralRecord record() const;
    // The maximum length of each text field: the width of its column.
    void setMaxLengths(const QHash<QString, int>& widths);
    // A new record's id proposed from the template; when another workstation
    // saves a record of that id first, the save takes `next()` instead. An
    // id typed over the proposal is never replaced.
    void proposeId(const QString& id, std::function<QString()> next);
    // Inputs read-only, Save and the verification box disabled.
    void makeViewOnly();

public slots:
    void FormCreate() override;
    void agunan_idExit();
    void no_rekeningExit();
    void bt_search_rek_kreditClick();
    void cb_kreikatanagunanClick();
    void no_shm_shgbChange();
    void no_stnkChange();
    void bt_saveClick();
    void bt_cancelClick() { reject(); }

protected:
    void done(int result) override;

private:
    QLineEdit* text(QWidget* parent, const char* name, const QString& hint);
    void clearVehicle();
    void clearCertificate();
    bool newRecord() const { return no_id->text().trimmed().isEmpty(); }
    QString proposedId_;
    std::function<QString()> nextId_;
    bool loading_ = false;
};

inline Tfr_EntryAgunanKredit* fr_EntryAgunanKredit = nullptr;
