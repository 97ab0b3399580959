#pragma once
// The archive databases and who may read them, shared by the archive
// screens (the archived savings statement, the archived ledger and the
// archived journal viewer): picking an archive, pointing the data module's
// archive connection at it, the access check against the user's requests,
// filing a request with its notice to the head of operations, and the list
// of the user's own requests.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <optional>

// The archive picker (caption "Data Arsip") over sys_koneksi_arsip, newest
// code first; a pick fills the code and name fields, anything else leaves
// them. The search starts with the current code when a name is shown.
void PickArchive(QWidget* owner, QLineEdit* kode_arsip, QLineEdit* nm_arsip);

// An archive as OpenArchive pointed the archive connection at it.
struct OpenedArchive {
    QString code;
    QString schema;    // nama_database: the archive's own schema
    QDate endDate;     // tgl_akhir_arsip
};

// Reads the archive's row and points dm_qln1->MyConArsip at it (host, port,
// schema, and the deciphered user and password, never shown or logged);
// the next archive statement reaches the new archive. A failure is shown
// as "Exception raised with message" and its text; nullopt then.
std::optional<OpenedArchive> OpenArchive(const QString& code);

// The archive's refusal as it may be shown: the deciphered user name and
// password of `settings` masked wherever the server's text repeats them.
QString ArchiveConnectError(const zdb::SqlConnection& session, const zdb::ConnectionSettings& settings);

// What an archive print asks the access check and, when the user agrees,
// the request it files.
struct ArchiveRequestSpec {
    QString caption;    // the calling screen's caption
    QString key;        // account number or GL account code
    QDate tgl1, tgl2;   // the report's period
    QString archiveCode;
    int form = 0;       // 1 savings statement, 4 subsidiary ledger
    QString keyLine;    // "No.Rekening=..." / "Kode Perk=..."
    QString nameLine;   // "Nama Nasabah=..." / "Nama Perkiraan=..."
    bool bypass = false;
};

// True when the print may go on. Offers a request when none matches (and
// files it on "Yes"), refuses while one waits; every outcome but "allowed"
// stops the print.
bool CheckArchiveAccess(QWidget* owner, const ArchiveRequestSpec& spec);

// The request dialog (caption "Form Request Data Arsip").
class Tfr_EntryRequestArsip : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_EntryRequestArsip(QWidget* parent = nullptr);

    QLineEdit* key_no = nullptr;
    QDateEdit* tanggal_akhir = nullptr;
    QDateEdit* tanggal_batas = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_close = nullptr;

    // The filled fields count as untouched.
    void markUnchanged() { changed_ = false; }

public slots:
    void bt_saveClick();
    void bt_closeClick();

protected:
    void reject() override;

private:
    bool changed_ = false;
};

// Shows the request dialog and, when saved, writes the request and its
// notice in one transaction (ids drawn inside it). False when nothing was
// written (cancelled, said to the user, or failed, said to the user).
bool FileArchiveRequest(QWidget* owner, const ArchiveRequestSpec& spec, int validityDays, const QString& approver);

// The user's own requests, newest first (caption "Request Arsip").
class Tfr_RequestArsip : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_RequestArsip(QWidget* parent = nullptr);

    zdb::SqlQuery QRequestArsip;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QLineEdit* txt_search = nullptr;
    QPushButton* bt_refresh = nullptr;
    QPushButton* bt_keluar = nullptr;

public slots:
    void bt_refreshClick();
};

void ShowArchiveRequests(QWidget* owner);
