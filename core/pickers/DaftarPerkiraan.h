#pragma once
// GL-account picker over the chart of accounts, with a first row "*"
// "Konsolidasi". The caller may narrow the chart with WHERE2 (" and ..."),
// or set Tag 1 and the search text to allow header accounts and open
// positioned on that code. On Tag 2 the caller reads MyQDaftarPerkiraan.

#include "core/pickers/ListPicker.h"

class Tfr_DaftarPerkiraan : public ListPicker {
    Q_OBJECT
public:
    explicit Tfr_DaftarPerkiraan(QWidget* parent = nullptr);

    zdb::SqlQuery& MyQDaftarPerkiraan = list_;
    QPushButton* bt_pilih = nullptr;
    QPushButton* bt_close = nullptr;
    QPushButton* bt_refresh = nullptr;

    void FormActivate() override;

    // The "Saldo" column shows each account's balance at this office (every
    // journal line of the office; a header account the sum of its detail
    // accounts) instead of the chart's bank-wide balance. Blank: bank-wide.
    void showBalancesOf(const QString& office);

public slots:
    void bt_searchClick();
    void bt_pilihClick();
    void bt_refreshClick();
    void bt_closeClick();

protected:
    void FormCreate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Moves the list to the first row whose `field` begins with `text`.
    bool locatePrefix(const QString& field, const QString& text);
};

inline QString DaftarPerkiraanOrder;
// Set by a caller to let accounts reserved for system postings be chosen.
inline bool DaftarPerkiraanSkipLimit = false;

inline Tfr_DaftarPerkiraan* fr_DaftarPerkiraan = nullptr;
