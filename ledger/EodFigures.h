#pragma once
// Where the end-of-day control panel's figures come from, for one branch
// ("*": every office), one date and one mode.
//
// Quick mode gives the figures of the server's functions: a product's
// nominative total (TabGetSaldoNominatif and its siblings) and the ledger
// balance of a list of GL accounts (AccGetSaldoAkhirKantorByTanggal). Full
// mode computes the ledger figures per detail account with the year-end
// closing amounts of the date added back (GLBalanceByBranch), and totals
// placements, fixed assets and inter-office payables per account so that,
// under EOD_NO_SALDO_MINUS "YA", negative accounts are left out. Both modes
// read a product's GL accounts from the same KODE_PERK_... setting.
//
// The positions that must be zero at the end of the day (petty cash, teller
// cash, inter-office suspense) are journal balances in both modes.
//
// A branch with 100k accounts a product makes a pass over a product's
// transactions cost seconds, so a source reads each product's table once,
// every figure of that product in one grouped statement, and the journal
// once, grouped by office and account; the figures are then summed from
// those rows. The rows are kept by the source (and its copies) for the
// figures asked of it later: one source is one check of one moment.
//
// A database error is raised (zdb::DbError) and never taken as a zero.

#include "ledger/rules/EodRules.h"
#include "platform/money/Amount.h"

#include <QDate>
#include <QString>

#include <memory>

namespace ledger {

enum class EodMode { Quick, Full };

class EodFigureSource {
public:
    EodFigureSource(QString branch, QDate date, EodMode mode);

    const QString& branch() const { return branch_; }
    const QDate& date() const { return date_; }
    EodMode mode() const { return mode_; }

    Amount nominatif(rules::EodRow row) const;
    Amount neraca(rules::EodRow row) const;

    Amount kasKecil() const;
    Amount kasTeller() const;
    Amount rab() const;

    // The balance sheet: assets, and the liabilities with the year's income
    // and expense that they include.
    Amount aktiva() const;
    struct Pasiva {
        Amount pasiva, pendapatan, biaya;
    };
    Pasiva pasiva() const;

    // The GL accounts whose ledger figure a row compares, as the settings
    // give them in both modes (empty for the inter-office payables, whose
    // ledger figure is a routine of its own).
    static QString LedgerAccounts(rules::EodRow row);

    // The ledger balance of a ';'-list of accounts for the branch at the
    // date, computed by this mode.
    Amount ledgerBalance(const QString& accounts) const;

    struct Read;  // the grouped rows read so far

private:
    Amount ledgerSum(const QString& accounts, bool asQuick) const;

    QString branch_;
    QDate date_;
    EodMode mode_;
    std::shared_ptr<Read> read_;
};

// A cash office's position at the end of the date: the balance of the GL
// accounts of the setting for that office alone. Raises zdb::DbError.
Amount CashOfficeBalance(const QString& accounts, const QString& office, const QDate& date);

}  // namespace ledger
