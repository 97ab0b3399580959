#pragma once
// The entry dialogs of the watch lists: an individual with its aliases, an
// organisation with its aliases and addresses, and an AML newsletter item.
// They only collect input; the master screen (MasterDataDTTOT) prepares a
// dialog, shows it and, when it was saved (Tag 2), writes the row and its
// sets through regulatory/WatchLists in one transaction.
//
// Aliases and addresses are gathered in work tables of the temporary
// schema, named per window (user, time and session), so that the live
// tables change only when the user saves and two users never share one.
// A dialog drops its work tables when it is freed.

#include "core/FormTemplate.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"
#include "regulatory/rules/WatchListRules.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// One list of a dialog (aliases or addresses) in its work table.
class WatchListWorkList : public QObject {
    Q_OBJECT
public:
    // `like` the live table the work table copies ("dttot_alias" or
    // "dttot_alamat"), `column` its text column.
    WatchListWorkList(QWidget* owner, const QString& prefix, const QString& like, const QString& column);
    ~WatchListWorkList() override;

    bool created() const { return created_; }
    const QString& table() const { return table_; }
    zgrid::DataGrid* grid = nullptr;
    QLineEdit* box = nullptr;
    zdb::SqlQuery query;

    // The text of the box as a new entry; false after a warning (already in
    // the list) or when the box is blank.
    bool add(const QString& placeholderKind, const QString& duplicateWarning);
    // Removes the grid's current row; false when the list is empty.
    bool removeCurrent();
    // Copies an owner's stored entries into the work table.
    bool fillFrom(const QString& select, const QVariantMap& values);
    // The entries in the order they were added.
    std::vector<regulatory::rules::SetEntry> entries() const;
    void refresh();

private:
    QString table_;
    QString column_;
    bool created_ = false;
};

// What the three dialogs share: the header, the bottom label, the buttons
// and the change tracking that asks before unsaved input is thrown away.
class Tfr_WatchListEntry : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_WatchListEntry(QWidget* parent = nullptr);

    QLabel* sLabelCaption = nullptr;
    QLabel* sLabelNasabahID = nullptr;
    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;
    QLineEdit* id = nullptr;

    // The header and window caption ("Edit Master Data " + kind).
    void setCaption(const QString& caption);
    // The dialog's input as it is now counts as untouched (after filling).
    void markUntouched();

public slots:
    void bt_saveClick();
    void bt_cancelClick();

protected:
    // Lays out the header, `body` and the button bar.
    void build(const QString& caption, QWidget* body);
    // Input typed into `w` marks the dialog changed and runs `then`.
    void trackChanges(QWidget* w, std::function<void()> then = {});
    void markChanged();
    void done(int result) override;
    virtual void updateBottomLabel() = 0;
};

class Tfr_EntryMasterDataDTTOT_individu : public Tfr_WatchListEntry {
    Q_OBJECT
public:
    explicit Tfr_EntryMasterDataDTTOT_individu(QWidget* parent = nullptr);

    QLineEdit *reff_id = nullptr, *nama = nullptr, *gelar = nullptr, *tempat_lahir = nullptr, *pekerjaan = nullptr,
              *asal_negara = nullptr, *no_paspor = nullptr, *no_ktp = nullptr, *nama_alias = nullptr;
    QDateEdit* tgl_lahir = nullptr;
    QPlainTextEdit *alamat = nullptr, *keterangan = nullptr;
    QPushButton *bt_tambah = nullptr, *bt_hapus = nullptr;
    WatchListWorkList* Aliases = nullptr;

    // An insert: the id box reads "NEW", the reference takes 20 characters.
    void PrepareInsert(const QString& jenis);
    // An edit of the stored row `rowId` of kind `jenis`, with its aliases.
    bool LoadRow(const QString& jenis, qint64 rowId);
    regulatory::rules::ListedParty Party() const;

public slots:
    void bt_tambahClick();
    void bt_hapusClick();

protected:
    void updateBottomLabel() override;
};

class Tfr_EntryMasterDataDTTOT_entitas : public Tfr_WatchListEntry {
    Q_OBJECT
public:
    explicit Tfr_EntryMasterDataDTTOT_entitas(QWidget* parent = nullptr);

    QLineEdit *reff_id = nullptr, *nama = nullptr, *asal_negara = nullptr, *nama_alias = nullptr, *alamat_lain = nullptr;
    QPlainTextEdit* keterangan = nullptr;
    QPushButton *bt_tambah = nullptr, *bt_hapus = nullptr, *bt_tambah_alamat = nullptr, *bt_hapus_alamat = nullptr;
    WatchListWorkList* Aliases = nullptr;
    WatchListWorkList* Addresses = nullptr;

    void PrepareInsert(const QString& jenis);
    bool LoadRow(const QString& jenis, qint64 rowId);
    regulatory::rules::ListedParty Party() const;

public slots:
    void bt_tambahClick();
    void bt_hapusClick();
    void bt_tambah_alamatClick();
    void bt_hapus_alamatClick();

protected:
    void updateBottomLabel() override;
};

class Tfr_EntryMasterDataAML_Newsletter : public Tfr_WatchListEntry {
    Q_OBJECT
public:
    explicit Tfr_EntryMasterDataAML_Newsletter(QWidget* parent = nullptr);

    QLineEdit *sumber = nullptr, *hari = nullptr, *nama = nullptr, *jabatan = nullptr, *dugaan_ppatk = nullptr,
              *dugaan_uu8_tahun2010 = nullptr;
    QDateEdit* tgl = nullptr;
    QPlainTextEdit *alamat = nullptr, *keterangan = nullptr;

    void PrepareInsert(const QString& jenis);
    bool LoadRow(qint64 rowId);
    regulatory::rules::NewsletterItem Item() const;

protected:
    void updateBottomLabel() override;
};

// The date pickers' stored start on insert: an untouched picker saves it.
inline const QDate kWatchListDefaultDate{2018, 2, 7};
