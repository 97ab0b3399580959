#pragma once
// The dialogs of the SLIK browser for what belongs to a business debtor or
// a loan besides the debtor itself: the managers and owners (edited as a
// list in a per-user work table the caller writes back), one guarantor of
// a loan (with a delete request, Tag 3), and the latest annual financial
// statement. The caller fills them, shows them modally and writes the
// segment table on Tag 2; only the managers' dialog writes, and only to
// its own work table.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

class AmountInput;
class SlikCodeField;

// The managers' work table of the open dialog, and whether the dialog has
// changed it since the program started (set by every insert, edit and
// delete; nothing clears it while the program runs).
inline QString PengurusTempTable;
inline bool PengurusChangedFlag = false;

class Tfr_EntryNasabahPengurusPemilik : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryNasabahPengurusPemilik(QWidget* parent = nullptr);
    ~Tfr_EntryNasabahPengurusPemilik() override;

    QLineEdit *nasabah_id = nullptr, *nm_nasabah = nullptr, *kode_kantor = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton *bt_insert_pengurus = nullptr, *bt_edit_pengurus = nullptr, *bt_delete_pengurus = nullptr;
    QPushButton *bt_save = nullptr, *bt_cancel = nullptr;
    zdb::SqlQuery MyQPengurusPemilik;

    // Re-opens the list on the work table for the customer of the header.
    bool reopenList();

public slots:
    void bt_insert_pengurusClick();
    void bt_edit_pengurusClick();
    void bt_delete_pengurusClick();
    void bt_saveClick();
    void bt_cancelClick();

private:
    // The manager entry dialog for a new row (`existing` false) or the
    // current one; its row written to the work table.
    void editManager(bool existing);
};

class Tfr_EntryKreditPenjaminSLIK : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryKreditPenjaminSLIK(QWidget* parent = nullptr);
    ~Tfr_EntryKreditPenjaminSLIK() override;

    QLineEdit *no_rekening = nullptr, *nm_nasabah = nullptr, *no_cif = nullptr;
    QLineEdit *slik_jenis_id = nullptr, *slik_nm_jenis_id = nullptr, *slik_no_id = nullptr, *slik_nama_id = nullptr,
              *slik_nama_lengkap = nullptr, *slik_gol_penjamin = nullptr, *slik_nm_gol_penjamin = nullptr,
              *slik_alamat_penjamin = nullptr, *slik_keterangan = nullptr, *slik_nasabah_id = nullptr;
    QToolButton *bt_slik_jenis_id = nullptr, *bt_slik_gol_penjamin = nullptr;
    AmountInput* slik_persentase_penjamin = nullptr;
    QPushButton *bt_save = nullptr, *bt_cancel = nullptr, *bt_delete = nullptr;

    // The code fields' Exit handlers ("Kode tersebut tidak ada").
    bool slik_jenis_idExit();
    bool slik_gol_penjaminExit();

public slots:
    void bt_saveClick();
    void bt_cancelClick();
    void bt_deleteClick();

protected:
    void done(int result) override;

private:
    SlikCodeField *jenisId_ = nullptr, *golPenjamin_ = nullptr;
};

class Tfr_EntryNasabahLapKeuanganDebitur : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryNasabahLapKeuanganDebitur(QWidget* parent = nullptr);
    ~Tfr_EntryNasabahLapKeuanganDebitur() override;

    QLineEdit *nasabah_id = nullptr, *nm_nasabah = nullptr, *kode_kantor = nullptr;
    QComboBox* bulan = nullptr;
    QSpinBox* tahun = nullptr;
    QPushButton *bt_save = nullptr, *bt_cancel = nullptr;

    // The 27 amounts by field name ("jml_aset", ...), and their names and
    // columns in the order of the stored row.
    AmountInput* amount(const QString& field) const { return amounts_.value(field); }
    static const QList<std::pair<QString, QString>>& FieldsAndColumns();

public slots:
    void bt_saveClick();
    void bt_cancelClick();

protected:
    void done(int result) override;

private:
    QHash<QString, AmountInput*> amounts_;
};
