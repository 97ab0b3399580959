#pragma once
// "Transaksi Pemindahan Lokasi Jaminan": the moves of custody packages
// that an office sends to another office and storage place. In its entry
// mode the sending office registers, corrects, deletes and prints its
// moves; in its verification mode the receiving office verifies the moves
// sent to it, which moves the documents. Every save is one transaction.

#include "core/FormTemplate.h"
#include "core/SaveScript.h"
#include "platform/db/SqlQuery.h"
#include "platform/grid/DataGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

class Tfr_EntryTransaksiPemindahanLokasiJaminan;

class Tfr_TransaksiPemindahanLokasiJaminan : public Tfr_template {
    Q_OBJECT
public:
    explicit Tfr_TransaksiPemindahanLokasiJaminan(QWidget* parent = nullptr);
    ~Tfr_TransaksiPemindahanLokasiJaminan() override;

    QLineEdit* Edit1 = nullptr;
    QPushButton* bt_search = nullptr;
    QLineEdit *kode = nullptr, *deskripsi = nullptr;
    QToolButton* sBitBtn1 = nullptr;
    zgrid::DataGrid* DBGrid1 = nullptr;
    QPushButton *bt_refresh = nullptr, *bt_verifikasi = nullptr, *bt_insert = nullptr, *bt_edit = nullptr, *bt_delete = nullptr,
                *bt_print = nullptr, *bt_close = nullptr, *bt_desain = nullptr, *bt_print2 = nullptr;

    zdb::SqlQuery MyQPindahJaminan;
    zdb::SqlQuery MyQTTPemindahan;
    QString workingList;

    // The menu's two modes.
    void setEntryMode();
    void setVerificationMode();
    bool verificationMode() const { return verification_; }

    void FormActivate() override;

public slots:
    void bt_searchClick();
    void bt_refreshClick() { bt_searchClick(); }
    void sBitBtn1Click();
    void bt_insertClick();
    void bt_editClick();
    void bt_deleteClick();
    void bt_verifikasiClick();
    void bt_printClick();
    void bt_print2Click();
    void bt_desainClick();
    void bt_closeClick() { reject(); }

protected:
    void done(int result) override;

private:
    struct Move {
        QString nomor, verifikasi, kode_kantor_asal, nama_kantor_asal, kode_kantor_tujuan, ket, kode_lokasi, nama_lokasi;
        QDate tgl;
    };
    std::optional<Move> currentMove();
    bool takeLock(const QString& nomor);
    bool fillWorkingList(const QString& nomor);
    // The move's lines into the working list and its values into the dialog.
    bool fillDialog(Tfr_EntryTransaksiPemindahanLokasiJaminan& d, const Move& move);
    // The receipt rows of `nomor`, open; false after showing why not.
    bool openReceiptRows(const QString& nomor);
    void previewReceipt(const QString& templateFile, bool printable);
    bool central_ = false;
    bool verification_ = false;
    QString sortText_ = QStringLiteral("jp.nomor DESC");
    SaveAction registration_{QStringLiteral("fr_TransaksiPemindahanLokasiJaminan")};
};
