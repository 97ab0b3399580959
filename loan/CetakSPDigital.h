#pragma once
// "Cetak Surat - Surat Pernyataan": the statement letters a borrower signs
// before a verified loan is disbursed, each from its template in Report/,
// filled from the chosen loan (its own customer row, never another loan's
// of the customer) and from what is typed on the screen; every value typed
// reaches the queries bound. Each letter is previewed in turn; the
// one-record data set "dbRptAdendum" holds only the letter being shown.

#include "core/FormTemplate.h"
#include "platform/sheet/DataTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVariant>
#include <array>

class Tfr_CetakSPDigital : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_CetakSPDigital(QWidget* parent = nullptr);

    QLineEdit *no_rekening = nullptr, *nm_nasabah = nullptr;
    QToolButton* bt_search = nullptr;
    std::array<QCheckBox*, 9> letters{};  // in the order of production
    QCheckBox *flg_sp_keabsahan_data = nullptr, *flg_sp_asuransi = nullptr, *flg_sp_tidak_res = nullptr,
              *flg_sp_permohonan_tf = nullptr, *flg_sp_hold_dana = nullptr, *flg_sp_tidak_imb = nullptr,
              *flg_perbedaanKTP_KK_vs_BukuNikah = nullptr, *flg_PBB_vs_Sertifikat = nullptr, *flg_Lamp_cheklis_hold_dana = nullptr,
              *flg_sp_gcg = nullptr;
    QGroupBox *grp_hold = nullptr, *grp_perbedaan = nullptr, *grp_keterangan = nullptr;
    QLineEdit *edAngsuran = nullptr, *EdCollKredit = nullptr, *EdLainnya = nullptr;
    QCheckBox *flg_luas_tanah = nullptr, *flg_nama = nullptr, *flg_letak_objek = nullptr;
    QLineEdit *luas_tanah_pbb = nullptr, *luas_tanah_sertifikat = nullptr, *nama_pbb = nullptr, *nama_sertifikat = nullptr,
              *letak_objek_pbb = nullptr, *letak_objek_sertifikat = nullptr;
    QCheckBox *flg_ket_nama = nullptr, *flg_ket_ttl = nullptr;
    QLineEdit *ket_nama_ktp = nullptr, *ket_nama_kk = nullptr, *ket_nama_buku_nikah = nullptr, *ket_ttl_ktp = nullptr,
              *ket_ttl_kk = nullptr, *ket_ttl_buku_nikah = nullptr;
    QComboBox *cb_cetak_ke = nullptr, *cb_kertas = nullptr;
    QSpinBox* ed_copies = nullptr;
    QPushButton *bt_cetak = nullptr, *bt_Design = nullptr, *bt_keluar = nullptr;

    // For the reader of a test: the letters shown, in order, with the
    // parameters, memos and the record each was given.
    struct Shown {
        QString templateFile;
        QHash<QString, QString> memos;
        zsheet::DataTable record;
        // The checklist letter's holds per kind ("frxDBDRincianHoldDana");
        // empty for the other letters.
        zsheet::DataTable holdsPerKind;
    };
    const QVector<Shown>& LastLetters() const { return shown_; }
    void choose(const QString& no_rekening);

public slots:
    void bt_searchClick();
    void bt_cetakClick();
    void bt_DesignClick();

private:
    void buildControls();
    void followGroups();
    // Prepares letter `index` (0-based); false when the run ends here.
    bool prepare(int index, bool design);

    QString nasabahId_;
    QVector<Shown> shown_;
};
