#pragma once
// "Arsip Jurnal Umum": the posted journals of a period and an office. With
// its Delete button (right fr_HapusDaftarArsipJurnalUmum) it cancels a
// manual journal after an authoriser's approval: a journal of the current
// month is deleted (the database keeps it in the recycle bin), one of an
// earlier month is cancelled by a mirror journal on the business date. With
// its Edit button (right fr_EditDaftarArsipJurnalUmum) it obtains the
// approval to correct a manual journal, records it and closes with Tag 2:
// the general journal voucher then opens the selected journal.

#include "ledger/JournalBrowser.h"
#include "ledger/JournalStore.h"

#include <optional>

class Tfr_DaftarArsipJurnalUmum : public JournalBrowser {
    Q_OBJECT
public:
    explicit Tfr_DaftarArsipJurnalUmum(QWidget* parent = nullptr);
    ~Tfr_DaftarArsipJurnalUmum() override;

    QPushButton* bt_edit = nullptr;
    QPushButton* bt_delete = nullptr;

public slots:
    void bt_editClick();
    void bt_deleteClick();
    void DBGrid1DblClick();

private:
    // The selected journal as the cancellation and correction need it.
    ledger::JournalRef selectedJournal() const;
    // The refusals both actions share; true when the journal may go on.
    bool mayChange(const ledger::JournalRef& j, const QString& moduleMessage, const QString& limitMessage);
    // The authoriser's approval of a cancellation or correction ("Pembatalan"
    // or "Koreksi"); nullopt when it was not given.
    std::optional<ledger::Approval> askApproval(const ledger::JournalRef& j, const QString& caption, const QString& action);
};

inline Tfr_DaftarArsipJurnalUmum* fr_DaftarArsipJurnalUmum = nullptr;
