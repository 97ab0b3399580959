#pragma once
// "Entry Data Pengurus": one officer or owner of a corporate customer (the
// identity, the SLIK position and the share of ownership, the address).
// The dialog only checks its inputs: Simpan warns of an officer already
// stored for the customer and of a share the position does not fit (the
// confirm goes on), requires the marked inputs and closes with Tag 2; the
// opener writes the row into its list.

#include "core/FormTemplate.h"
#include "customer/CodeInputs.h"
#include "customer/EntryWidgets.h"

#include <QLabel>

class Tfr_EntryDataPengurusBadanUsaha : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryDataPengurusBadanUsaha(QWidget* parent = nullptr);
    ~Tfr_EntryDataPengurusBadanUsaha() override;

    QLabel* sLabelCaption = nullptr;
    QLineEdit *kode_kantor_pengurus = nullptr, *nasabah_id_pengurus = nullptr;
    QComboBox* cb_jenis_identitas_pengurus = nullptr;
    QLineEdit *no_identitas_pengurus = nullptr, *nama_pengurus = nullptr;
    QComboBox* cb_jenis_kelamin = nullptr;
    QLineEdit *kode_jabatan = nullptr, *nm_jabatan = nullptr;
    QToolButton* bt_kode_jabatan = nullptr;
    QDoubleSpinBox* pangsa_kepemilikan = nullptr;
    QComboBox* cb_status_pengurus = nullptr;
    QLineEdit *NPWP = nullptr, *alamat = nullptr, *rt = nullptr, *rw = nullptr;
    QLineEdit *kode_provinsi = nullptr, *provinsi = nullptr, *kode_kotakab = nullptr, *nm_kotakab = nullptr;
    QLineEdit *kode_kecamatan = nullptr, *kecamatan = nullptr, *kode_kelurahan = nullptr, *kelurahan = nullptr;
    QToolButton *bt_provinsi = nullptr, *bt_kotakab = nullptr, *bt_kecamatan = nullptr, *bt_kelurahan = nullptr;
    QLineEdit *no_telp1 = nullptr, *no_telp2 = nullptr, *kode_pos = nullptr, *alamat_email = nullptr;
    QLabel* sLabelNasabahID = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    // Handlers the opener runs after filling a code.
    void kode_jabatanExit();
    void kode_provinsiExit();
    void kode_kotakabExit();
    void kode_kecamatanExit();
    void kode_kelurahanExit();
    // Checks on leaving a field (also run by Simpan): warnings only.
    void no_identitas_pengurusExit();
    void pangsa_kepemilikanExit();

public slots:
    void bt_saveClick();

protected:
    void done(int result) override;

private:
    entryui::RegionInputs regions() const;
    void markChanged();
};

inline Tfr_EntryDataPengurusBadanUsaha* fr_EntryDataPengurusBadanUsaha = nullptr;
