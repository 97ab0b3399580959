#pragma once
// The browser's entry dialog of a double-entry request: insert, edit, view
// and the checker's verification. The caller presets the fields and the
// mode and shows it modally; Tag 2 means saved. In authorising mode a save
// asks the entry's authorisation first (ApproverId() after it); in
// verifying mode only the status group is open.

#include "ledger/DoubleEntryForm.h"

#include <QGroupBox>

class Tfr_TransaksiDoubeEntryNew : public ledger::DoubleEntryForm {
    Q_OBJECT
public:
    explicit Tfr_TransaksiDoubeEntryNew(QWidget* parent = nullptr);
    ~Tfr_TransaksiDoubeEntryNew() override;

    enum class Mode { Authorising, Verifying };
    void SetMode(Mode mode) { mode_ = mode; }
    Mode GetMode() const { return mode_; }

    QGroupBox* grp_statusverifikasi = nullptr;
    QLineEdit* ed_userid = nullptr;
    QLineEdit* nm_userid = nullptr;
    QPlainTextEdit* keterangan_verifikasi = nullptr;
    QComboBox* cb_statusverifikasi = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;

    // Fills the fields from a row of the request list (the account by its
    // check); false when the account is refused.
    bool FillFromRequest(const zdb::SqlQuery& row);
    // The request's own fields open or read-only.
    void SetRequestReadOnly(bool readOnly);
    // The status group shown, and open to change or not.
    void ShowStatusGroup(bool shown, bool editable);
    void SetChecker(const QString& userId);

public slots:
    void bt_saveClick();
    void bt_cancelClick();

protected:
    void FormCreate() override;
    void done(int result) override;

private:
    Mode mode_ = Mode::Authorising;
};

inline Tfr_TransaksiDoubeEntryNew* fr_TransaksiDoubeEntryNew = nullptr;
