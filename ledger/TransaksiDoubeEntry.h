#pragma once
// "Transaksi Double Entry System": the direct entry of a double-entry
// request for offices that do not use the browser. An authorised save
// records the request as Done at once.

#include "core/SaveScript.h"
#include "ledger/DoubleEntryForm.h"

class Tfr_TransaksiDoubeEntry : public ledger::DoubleEntryForm {
    Q_OBJECT
public:
    explicit Tfr_TransaksiDoubeEntry(QWidget* parent = nullptr);
    ~Tfr_TransaksiDoubeEntry() override;

    QPushButton* bt_save = nullptr;
    QPushButton* bt_cancel = nullptr;
    QPushButton* bt_reset = nullptr;

public slots:
    void bt_saveClick();
    void bt_cancelClick();
    void bt_resetClick();

protected:
    void FormCreate() override;
    void done(int result) override;

private:
    // After the save: what the outcome leaves on the screen.
    void saved(SaveOutcome outcome);
    // The save of the request under way, kept until its outcome is known
    // (core/SaveScript.h): its number is drawn once.
    SaveAction save_{QStringLiteral("fr_TransaksiDoubeEntry")};
};

inline Tfr_TransaksiDoubeEntry* fr_TransaksiDoubeEntry = nullptr;
