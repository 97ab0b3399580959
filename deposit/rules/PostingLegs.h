#pragma once
// What the builders of the deposit postings share: the journal lines, each
// with a new identifier, and the refusal of a line whose GL account is
// empty, naming the role that lacks it.

#include "deposit/rules/DepositRules.h"
#include "deposit/rules/PrincipalPosting.h"

#include <functional>
#include <optional>

namespace deposit::rules::legs {

// Roles as the refusal names them.
inline const QString kPokok = QStringLiteral("Pokok Deposito");
inline const QString kHutangBunga = QStringLiteral("Bunga YMH Dibayar");
inline const QString kBiayaBunga = QStringLiteral("Biaya Bunga Deposito");
inline const QString kPajak = QStringLiteral("Pajak Bunga");
inline const QString kAdm = QStringLiteral("Pendapatan Adm");
inline const QString kBiayaTransaksi = QStringLiteral("Biaya Transaksi");
inline const QString kBiayaInsentif = QStringLiteral("Biaya Insentif");
inline const QString kAka = QStringLiteral("Antar Kantor");

// The role of a code's counter account: "Kas", "Tabungan", "OB" or the
// principal's.
QString CounterRole(const QString& kode_trans);

// Collects the lines of the journals and remembers the first line that has
// no account.
class JournalBuilder {
public:
    explicit JournalBuilder(const std::function<qint64()>& nextId) : nextId_(nextId) {}

    void debit(JournalRow& j, const QString& role, const QString& account, Amount amount);
    void credit(JournalRow& j, const QString& role, const QString& account, Amount amount);
    const std::optional<QString>& refusal() const { return refusal_; }
    // The refusal of a line without an account, else of the first journal
    // whose debits and credits differ.
    std::optional<QString> check(const std::vector<JournalRow>& journals) const;

private:
    void add(JournalRow& j, const QString& role, const QString& account, Amount debet, Amount kredit);

    const std::function<qint64()>& nextId_;
    std::optional<QString> refusal_;
};

// A journal header of a deposit posting (kode_jurnal and source "DEP").
JournalRow NewJournal(qint64 id, const QString& no_bukti, const QDate& tgl_trans, const QString& uraian, qint64 source,
                      const QString& userid, const QString& office);

// Where the money of a posting crosses branches, per PostingSetup.
bool DepositElsewhere(const PostingSetup& s);
bool SavingsElsewhere(const PostingSetup& s);

}  // namespace deposit::rules::legs
