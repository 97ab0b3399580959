#pragma once
// "Entry RFF": one funding request with its request line and the requesting
// office's cash and bank position. In insert mode it numbers the request and
// stores header and lines in one transaction; in the browser's other modes
// (edit, view, receive, approval, result) it only checks and answers saved,
// and the browser writes the request. It prints the request form.

#include "cash/RffStore.h"
#include "core/FormTemplate.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>

class Tfr_EntryRFF : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryRFF(QWidget* parent = nullptr);

    void setStore(const cash::RffStoreSettings& s) { store_ = s; }
    // The request shown (the browser fills it) and its lines.
    void loadRequest(const cash::RffRequest& r, const QList<cash::RffLine>& lines);
    // The request as the dialog holds it now.
    cash::RffRequest request() const;
    // The request line and the listed position lines.
    QList<cash::RffLine> lines() const;
    bool linesChanged() const { return linesChanged_; }
    // Line editing and the position reload (insert and edit only).
    void setLinesEditable(bool editable);
    // The status list's entries.
    void setStatuses(const QStringList& statuses);
    // 0 unchanged, 1 changed, 2 saved.
    int result() const { return result_; }
    void setResult(int r) { result_ = r; }

    QLabel* lbl_caption = nullptr;
    QGroupBox* grp_info = nullptr;
    QLineEdit* no_rff = nullptr;
    QDateEdit* request_date = nullptr;
    QLineEdit* request_time = nullptr;
    QComboBox* cb_kantor = nullptr;  // data: kode_kantor
    QComboBox* cb_request_status = nullptr;
    QLineEdit* request_by = nullptr;
    QLineEdit* subject_rff = nullptr;
    QLineEdit* request_funding = nullptr;
    QGroupBox* grp_receive = nullptr;
    QLineEdit* receive_by = nullptr;
    QDateEdit* receive_date = nullptr;
    QLineEdit* receive_notes = nullptr;
    QGroupBox* grp_approval = nullptr;
    QLineEdit* approve_by = nullptr;
    QDateEdit* approve_date = nullptr;
    QLineEdit* approve_notes = nullptr;
    QGroupBox* grp_result = nullptr;
    QLineEdit* result_notes = nullptr;
    QLineEdit* result_funding = nullptr;
    QTableWidget* DBGrid1 = nullptr;  // request line
    QTableWidget* DBGrid2 = nullptr;  // position lines
    QLineEdit* jml_request_dana = nullptr;
    QLineEdit* jml_posisi_kasbank = nullptr;
    QPushButton* bt_detail_tambah = nullptr;
    QPushButton* bt_detail_edit = nullptr;
    QPushButton* bt_detail_hapus = nullptr;
    QPushButton* bt_detail_lihat_lampiran = nullptr;
    QPushButton* bt_reload = nullptr;
    QPushButton* bt_print = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;
    QProgressBar* sGauge1 = nullptr;

public slots:
    void bt_saveClick();
    void bt_printClick();
    void bt_reloadClick();
    void pp_tambahClick();
    void pp_editClick();
    void pp_hapusClick();
    void pp_lihat_lampiranClick();
    void no_rffChange();

protected:
    void FormCreate() override;
    void reject() override;

private:
    void showLines();
    bool openLineDialog(int mode, cash::RffLine* line);

    cash::RffStoreSettings store_;
    QList<cash::RffLine> lines_;      // "D"
    QList<cash::RffLine> positions_;  // "K"
    bool linesChanged_ = false;
    bool loading_ = false;
    int result_ = 0;
};
