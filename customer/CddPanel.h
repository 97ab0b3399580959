#pragma once
// The due-diligence controls that the individual entry dialog ("CDD / EDD"
// page) and the risk-profile dialog share: nine risk factors, each a text
// and a level list R/M/T, and the enhanced questions. Five factors are
// computed (their texts read-only, their levels set by the program); four
// are chosen from the bank's wording of the levels (nasabah_cddedd_limit).

#include "customer/CustomerRecord.h"
#include "customer/EntryWidgets.h"

#include <QGridLayout>
#include <QLabel>

class CddPanel : public QObject {
    Q_OBJECT
public:
    // Builds the controls into `parent` (a "CDD" and an "EDD" group laid
    // out in `layout`); the level hints and the choices are read at once.
    CddPanel(QWidget* parent, QVBoxLayout* layout);

    QDateEdit* tglcddedd = nullptr;
    QLineEdit* no_identitas_cdd = nullptr;
    QLineEdit* lokasi_usaha = nullptr;
    QLineEdit* bidang_usaha = nullptr;
    QLineEdit* nilai_transaksi = nullptr;
    QLineEdit* kegiatan_usaha = nullptr;
    QComboBox* struktur_kepemilikkan = nullptr;
    QComboBox* informasilain = nullptr;
    QComboBox* produk_jasa = nullptr;
    QComboBox* termasuk_DTTOT = nullptr;
    entryui::RiskLevelList* chkno_identitas_nilai = nullptr;
    entryui::RiskLevelList* Chklokasi_usaha_nilai = nullptr;
    entryui::RiskLevelList* chkbidang_usaha_nilai = nullptr;
    entryui::RiskLevelList* chknilai_transaksi_nilai = nullptr;
    entryui::RiskLevelList* chkkegiatan_usaha_nilai = nullptr;
    entryui::RiskLevelList* chkstruktur_kepemilikkan_nilai = nullptr;
    entryui::RiskLevelList* chkinformasilain_nilai = nullptr;
    entryui::RiskLevelList* chk_produk_jasa_nilai = nullptr;
    entryui::RiskLevelList* chk_termasuk_DTTOT_nilai = nullptr;
    QLineEdit* lama_tinggal = nullptr;
    QLineEdit* detail_pekerjaan = nullptr;
    QLineEdit* penghasilan_tambahan = nullptr;
    QCheckBox* chkpinjaman_lain_nilai = nullptr;
    QLineEdit* pinjaman_lain = nullptr;
    QCheckBox* chkhub_usaha_luar_negeri_nilai = nullptr;
    QLineEdit* hub_usaha_luar_negeri = nullptr;
    QCheckBox* chkhub_keluarga_luar_negeri_nilai = nullptr;
    QLineEdit* hub_keluarga_luar_negeri = nullptr;
    QPlainTextEdit* catatan = nullptr;

    // The level lists in the order of CddAnswers::levels.
    std::array<entryui::RiskLevelList*, 9> levelLists() const;

    // Shows a customer's stored row (null or empty: none stored): the date is
    // the business date; factors 4 to 9 and the answers as stored; factors 1
    // to 3 and the levels as stored when there is a row, else factors 1 and
    // 2 empty, factor 3 `occupation` and every level "R". A stored level
    // outside 1..3 chooses nothing.
    void loadStored(const zdb::SqlQuery* row, const QString& occupation, const QDate& businessDate);
    // A computed factor (0..4): its description and level from a profile
    // function's answer; no answer, or one without a level, clears it.
    void setComputed(int factor, const QString& answer);
    customer::CddAnswers read() const;
    // The first factor (0..8) whose level list has no level chosen, or -1.
    int firstUnscored() const;
    static QString factorLabel(int factor);

signals:
    // A choice, a level or an answer changed (the dialog is then modified).
    void changed();

private:
    void choose(int factor, int index);
    void yesNoToggled(QCheckBox* box, QLineEdit* text, const QString& yesCaption, bool yes);
    void loadChoices(QComboBox* box, const QString& profile);
    std::array<QLineEdit*, 5> computedTexts() const;
};
