#pragma once
// What the vehicle-title and land-certificate entries of a document package
// share: the header panel (collateral kind, binding, values, storage
// office, verification), the "Lainnya" memo, the document's SLIK collateral
// segment and its APOLO form-0601 row with their code inputs, the
// appraisal rules of "Simpan", "Batal" and the view-only mode. The package
// dialog fills a dialog, shows it modally and reads it back on Tag 2; the
// dialog itself never writes the database.

#include "collateral/rules/CollateralRules.h"
#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <vector>

class SlikCodeField;

class DocumentEntryDialog : public Tfr_template {
    Q_OBJECT
public:
    // Header panel.
    QDateEdit* tgl_register = nullptr;
    QComboBox *cb_krejenisagunan = nullptr, *cb_lokasi_jaminan = nullptr, *cb_kreikatanagunan = nullptr;
    QLineEdit *jml_taksasi_agunan = nullptr, *jml_harga_pasar = nullptr, *persen_dijamin = nullptr, *jml_njop = nullptr,
              *jml_apht = nullptr;
    QComboBox* cb_verifikasi = nullptr;
    QLineEdit* agunan_id = nullptr;
    QLineEdit* no_id = nullptr;       // hidden: the working row's id
    QLabel* nm_table = nullptr;       // hidden: the package's document working table
    QPlainTextEdit* lainnya = nullptr;
    QTabWidget* PageControl1 = nullptr;

    // Page "SLIK".
    QLineEdit *slik_jenis_agunan = nullptr, *slik_nm_jenis_agunan = nullptr;
    QComboBox* slik_status_agunan = nullptr;
    QLineEdit *slik_kode_lembaga_pemeringkat = nullptr, *slik_nm_lembaga_pemeringkat = nullptr, *slik_peringkat_agunan = nullptr;
    QLineEdit *slik_kode_jenis_pengikatan = nullptr, *slik_nm_jenis_pengikatan = nullptr;
    QDateEdit* slik_tgl_pengikatan = nullptr;
    QLineEdit *slik_nama_pemilik = nullptr, *slik_bukti_kepemilikan = nullptr, *slik_alamat_agunan = nullptr;
    QLineEdit *slik_dati2_agunan = nullptr, *slik_nm_dati2_agunan = nullptr;
    QLineEdit *slik_nilai_agunan_njop = nullptr, *slik_nilai_agunan_ljk = nullptr, *slik_nilai_agunan_independen = nullptr;
    QDateEdit *slik_tgl_penilaian_ljk = nullptr, *slik_tgl_penilaian_independen = nullptr;
    QLineEdit* slik_nama_penilai_independen = nullptr;
    QComboBox *slik_paripasu = nullptr, *slik_join_account = nullptr, *slik_diasuransikan = nullptr;
    QLineEdit* slik_persentase_paripasu = nullptr;
    QPlainTextEdit* slik_keterangan = nullptr;

    // Page "APOLO".
    QLineEdit *sandi_jenis_agunan = nullptr, *nm_jenis_agunan = nullptr, *alamat_agunan = nullptr;
    QLineEdit *nilai_diagunkan = nullptr, *nilai_agunan_nominal = nullptr;
    QLineEdit *sandi_nilai_agunan_penilai = nullptr, *nm_nilai_agunan_penilai = nullptr;
    QDateEdit* nilai_agunan_tgl_penilaian = nullptr;
    QLineEdit *nilai_diperhitungkan_likuid = nullptr, *nilai_diperhitungkan_nonlikuid = nullptr;

    QPushButton *bt_save = nullptr, *bt_cancel = nullptr;

    // The columns of the document row that the header panel and the memo
    // fill (collateral id, kind, binding, values, register date, storage
    // office, "Lainnya").
    std::vector<collateral::rules::ColumnValue> headerColumns() const;
    // The SLIK and APOLO working columns from the pages, without the keys
    // and the office's branch code, which the caller adds.
    std::vector<collateral::rules::ColumnValue> slikColumns() const;
    std::vector<collateral::rules::ColumnValue> apoloColumns() const;
    // A stored document row, SLIK row and APOLO row into the inputs.
    void loadHeader(const zdb::SqlQuery& row);
    void loadSlik(const zdb::SqlQuery& row);
    void loadApolo(const zdb::SqlQuery& row);
    // The SLIK segment of a collateral registered before (the archive pull):
    // false when it has none.
    bool pullSlikSegment(const QString& agunanId);
    // The caller's view-only switch: inputs read-only, "Simpan" and the
    // verification list off, "Batal" on.
    void makeViewOnly();
    // The office list of every office (viewing another office's document).
    void showAllOffices();

public slots:
    void slik_status_agunanChange();
    void slik_paripasuChange();
    void ApplyLiquidityInputs();
    void sandi_jenis_agunanExit();
    void sandi_nilai_agunan_penilaiExit();
    void bt_sandi_jenis_agunanClick();
    void bt_sandi_nilai_agunan_penilaiClick();
    void cb_kreikatanagunanClick();
    virtual void bt_saveClick() = 0;
    void bt_cancelClick();

protected:
    // `ownOfficeOnly`: a user outside the head office's groups sees only his
    // office in "Kantor Lokasi Jaminan".
    DocumentEntryDialog(QWidget* parent, const char* name, bool ownOfficeOnly);
    void FormCreate() override;
    // The header panel and the SLIK and APOLO pages into `PageControl1`
    // (after the dialog's own pages) and the layout around them.
    void buildCommon(QWidget* firstPage, const QString& firstTitle, QWidget* papers);
    // "Simpan", before the dialog's own checks: an independent value makes
    // the appraiser's name required, paripasu "Y" the percentage; then the
    // required inputs. False: the dialog stays open.
    bool commonChecks();
    // The dialog's own input that stands for "not in view-only mode".
    virtual QWidget* editableProbe() const = 0;
    // The SLIK collateral kind's leaving check (a kind set by program).
    void checkSlikJenis();
    // Whether a close with changes asks "Batalkan Perubahan Data ?".
    bool asksOnClose_ = true;
    void done(int result) override;

private:
    bool ownOfficeOnly_;
    SlikCodeField *slikJenis_ = nullptr, *slikLembaga_ = nullptr, *slikPengikatan_ = nullptr, *slikDati_ = nullptr;
    QToolButton *bt_sandi_jenis_agunan = nullptr, *bt_sandi_nilai_agunan_penilai = nullptr;
    QWidget* header_ = nullptr;
    QWidget *slik_ = nullptr, *apolo_ = nullptr;
};

// An input's SLIK/APOLO values helpers shared by the entries.
namespace docentry {
// A combo's key (item data), else its text.
QString KeyOf(const QComboBox* box);
// Selects the item of `key`.
void SelectKey(QComboBox* box, const QString& key);
// A date as the rows keep it: an invalid date is NULL.
QVariant DateValue(const QDateEdit* d);
// Sets a date box from a stored date, else `fallback`.
void SetDate(QDateEdit* d, const QDate& stored, const QDate& fallback);
// A code list: "code - description", the code as item data and the
// default percentage (column "persen") as the next role; the statement's
// columns are kode, nama, persen. Raises zdb::DbError.
void FillCodes(QComboBox* box, const QString& sql);
// The collateral kinds and the legal bindings, each with its default
// percentage. Raises zdb::DbError.
void FillKindsAndBindings(QComboBox* kinds, QComboBox* bindings);
// A paper's genuine-or-copy list.
extern const QStringList kAsliItems;
}  // namespace docentry
