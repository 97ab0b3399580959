#pragma once
// "Recycle Bin Transaksi Master": the journals deleted from the journal, as
// the database kept them with their lines, and their restore. A journal
// already back in the journal is no longer listed.

#include "ledger/JournalBrowser.h"

class Tfr_RecycleBinTransaksiMaster : public JournalBrowser {
    Q_OBJECT
public:
    explicit Tfr_RecycleBinTransaksiMaster(QWidget* parent = nullptr);
    ~Tfr_RecycleBinTransaksiMaster() override;

    QPushButton* bt_restore = nullptr;

public slots:
    void bt_restoreClick();
    void tgl1Change();

protected:
    QString ExtraCondition() const override;
};

inline Tfr_RecycleBinTransaksiMaster* fr_RecycleBinTransaksiMaster = nullptr;
