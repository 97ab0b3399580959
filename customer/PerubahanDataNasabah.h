#pragma once
// "Perubahan Master Data Nasabah": the change requests of individual
// customers. A maker creates a request (a copy of a verified customer),
// edits it in the change dialog and deletes it while it is open; a checker
// other than its maker verifies it, which applies it to the customer in the
// same transaction. Opened by the main menu in the maker's or the checker's
// mode; every operation on a request holds its lock "NASU" + number + id.

#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <memory>

class GridPager;
class Tfr_UpdateMasterDataNasabah;

class Tfr_PerubahanDataNasabah : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_PerubahanDataNasabah(QWidget* parent = nullptr);
    ~Tfr_PerubahanDataNasabah() override;

    QLabel *lbl_judul = nullptr, *lbl_keterangan = nullptr;
    QToolButton* sb_logo = nullptr;
    QWidget* sPanelSearch = nullptr;
    QComboBox* cb_kantor = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton *bt_refresh = nullptr, *bt_verifikasi = nullptr, *bt_insert = nullptr, *bt_edit = nullptr;
    QPushButton *bt_delete = nullptr, *bt_close = nullptr;

    // The requests of one office.
    zdb::SqlQuery MyQNasabah;
    // The companies' requests (set by the menu before it is shown): the
    // corporate picker, change dialog, copy and apply.
    bool Corporate = false;
    // The photo requests (set by the opener before it is shown): listed
    // (open ones only) and verified, which applies the pictures alone.
    bool Photo = false;

    // Creates a photo request for individual customer `nasabahId` (a copy
    // of the customer's pictures) and shows the photo dialog on it; the
    // pictures confirmed there are staged, a cancelled dialog leaves no
    // request.
    void createPhotoRequest(const QString& nasabahId);

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void bt_refreshClick();
    void Edit1Change();
    void DBGrid1DblClick();
    void DBGrid1TitleClick(int column, const QString& order);
    void sb_logoClick();
    void bt_insertClick();
    void bt_editClick();
    void bt_deleteClick();
    void bt_verifikasiClick();

protected:
    void FormCreate() override;

private:
    enum class RequestStep { Create, Edit, Verify, View };
    // The corporate change dialog on request `updateId` for the maker
    // (Create, Edit: written back on Simpan, applied at once under
    // automatic verification) or the checker (Verify: applied when
    // confirmed as "1"; View: a verified request, read only).
    // The photo dialog on request `updateId` for its checker; applied when
    // "Verifikasi" is ticked.
    void verifyPhoto(qint64 updateId, const QString& id, bool verified, const QString& name);
    SaveOutcome corporateDialog(qint64 updateId, const QString& id, RequestStep step);
    // A creation not saved leaves nothing behind (its number is not
    // reused): the request's rows and pictures removed.
    void abandonRequest(qint64 updateId, const QString& id);
    bool listEmpty() const;
    qint64 currentUpdateId() const;
    QString currentId() const;
    void locate(const QString& nasabahId);
    // Writes the confirmed dialog back into request `updateId` in one
    // transaction; under "OTOMATIS" a request confirmed as verified is
    // applied to the customer in the same transaction. False (the reason
    // shown) when nothing was written.
    SaveOutcome saveRequest(Tfr_UpdateMasterDataNasabah& d, qint64 updateId, bool created);
    // Runs `body` in one transaction on the main connection and commits it
    // exactly once under a save token; a refusal `body` answers (or a
    // failure) rolls all back and is shown. An outcome the server could not
    // tell after a lost reply is kept: the next press asks it again first.
    SaveOutcome commitOnce(const std::function<QString(zdb::SqlConnection&)>& body);
    // The next press after an outcome that was not known: asks the server
    // again; true when the press may go on (nothing was pending).
    bool settlePending();

    QString sort_;
    int offset_ = 0;
    GridPager* pager_ = nullptr;
    std::unique_ptr<SaveAction> pending_;
};

inline Tfr_PerubahanDataNasabah* fr_PerubahanDataNasabah = nullptr;

// The customer browser's "Upload KTP dan KCTT": a photo request for the
// customer. Its "Verifikasi Upload KTP dan KCTT": the open photo requests,
// for their checker ("Verifikasi Perubahan Data KTP dan KCTT").
void UploadKtpKctt(QWidget* parent, const QString& nasabahId);
void VerifyKtpKcttUploads(QWidget* parent);
