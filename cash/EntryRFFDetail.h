#pragma once
// "Entry RFF Detail": the one request line of a funding request: a customer's
// savings withdrawal (kind "200", found through the account or the
// customer's loan, with its balance check and five scanned attachments
// uploaded at once to the bank's file store) or a payment into the office's
// own current account (kind "201"), transferred to an account at another
// bank. The dialog checks and closes; the request dialog keeps the line.

#include "cash/RffStore.h"
#include "core/FormTemplate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <array>

namespace zdb { class SqlQuery; }

class Tfr_EntryRFFDetail : public Tfr_template {
    Q_OBJECT
public:
    enum Mode { Add = 1, Edit = 2, ViewAttachments = 3 };

    explicit Tfr_EntryRFFDetail(QWidget* parent = nullptr);

    // The store's settings as the request browser holds them.
    void setStore(const cash::RffStoreSettings& s) { store_ = s; }
    // The mode; view mode makes the line read-only.
    void setMode(Mode mode);
    Mode mode() const { return mode_; }
    // Fills the dialog from a line, as the opener does before Edit and View.
    void loadLine(const cash::RffLine& line);
    // The line as the dialog holds it (id and rff_id of the loaded line).
    cash::RffLine line() const;
    // 0 unchanged, 1 changed, 2 saved.
    int result() const { return result_; }

    QGroupBox* grp_jenis_transaksi = nullptr;
    QComboBox* cb_kode_transaksi = nullptr;  // data: kode_trans
    QComboBox* cb_kode_transfer = nullptr;   // data: kode_trans
    QGroupBox* grp_data_rekening = nullptr;
    QLineEdit* no_rekening = nullptr;
    QToolButton* bt_search_rek = nullptr;
    QLineEdit* nm_produk = nullptr;
    QLineEdit* nasabah_id = nullptr;
    QLineEdit* nm_nasabah = nullptr;
    QLineEdit* alamat_nasabah = nullptr;
    QLineEdit* jml_pinjaman = nullptr;
    QLineEdit* jml_angsuran = nullptr;
    QLineEdit* type_kredit = nullptr;
    QDateEdit* tgl_realisasi = nullptr;
    QDateEdit* tgl_jt_tempo = nullptr;
    QLineEdit* jml_sisa_pinjaman = nullptr;
    QLineEdit* no_rek_tab = nullptr;
    QToolButton* bt_search_rek_tab = nullptr;
    QLineEdit* edsaldo_tab = nullptr;
    QGroupBox* grp_data_transaksi = nullptr;
    QLineEdit* kode_bank = nullptr;
    QToolButton* bt_kode_bank = nullptr;
    QLineEdit* nama_bank = nullptr;
    QLineEdit* subject = nullptr;
    QLineEdit* Ed_rek_trf = nullptr;
    QLineEdit* jml_request = nullptr;
    QCheckBox* chk_tutup_transaksi = nullptr;
    QLineEdit* jml_selisih_penutupan = nullptr;
    QLineEdit* jml_adm_penutupan = nullptr;
    QGroupBox* grp_data_attachment = nullptr;
    // Per attachment, in the order of cash::rules::kRffAttachments: the
    // file field (file_ktp ...), its browse button (bt_file_ktp ...), its
    // link label (WebLabel_ktp ...) and its upload button (bt_upload_ktp ...).
    std::array<QLineEdit*, 5> fileField{};
    std::array<QToolButton*, 5> fileBrowse{};
    std::array<QLabel*, 5> webLabel{};
    std::array<QPushButton*, 5> uploadButton{};
    QProgressBar* sGauge1 = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

public slots:
    void cb_kode_transaksiClick();
    void no_rekeningExit();
    void bt_search_rekClick();
    void no_rek_tabExit();
    void bt_search_rek_tabClick();
    void bt_kode_bankClick();
    void kode_bankExit();
    void chk_tutup_transaksiClick();
    void bt_saveClick();
    void bt_closeClick();
    // The file dialog of attachment `index`; enables its upload button.
    void chooseFile(int index);
    // The upload button of attachment `index`.
    void upload(int index);
    // A double click on the link of attachment `index`.
    void openAttachment(int index);

protected:
    void FormCreate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    QString kode() const;
    void clearLoan();
    void clearAttachments();
    // The account refused: `text` said, the focus back in `field`; false.
    bool refuseAccount(QLineEdit* field, const QString& text);
    // Why the account's row does not serve (none; not verified), or empty.
    static QString unusableAccount(const zdb::SqlQuery& q);
    bool fillFromLoan(const QString& account);
    bool fillFromSavings(const QString& account, bool warnUnverifiedCustomer);
    void setAddress(int index, const QString& address);
    void deleteUploads();

    Mode mode_ = Add;
    int result_ = 0;
    cash::RffStoreSettings store_;
    qint64 lineId_ = 0;
    qint64 rffId_ = 0;
    QString no_id_;
    QString takenKtp_;
    QString takenBt_;
    std::array<QString, 5> localFile_{};
    std::array<bool, 5> uploadedHere_{};
    bool inExit_ = false;
};
