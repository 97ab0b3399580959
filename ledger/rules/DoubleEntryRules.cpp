/*
 * Decides what may be done with a double-entry request from its status, dates and user ids, and
 * words its log and authorisation texts. The functions keep no state and change nothing; a caller
 * passes the stored status as a plain int and acts on the answer. Both authorisation texts come
 * from one private helper, so their line order stays the same.
 */
#include "ledger/rules/DoubleEntryRules.h"

#include "core/DateUtils.h"

namespace ledger::rules {

// The enum has int as its underlying type, so an unknown number converts without harm, matches no
// case and falls through to the empty text.
QString DesStatusText(int status)
{
    switch (DesStatus(status)) {
    case DesStatus::Waiting: return QStringLiteral("Waiting");
    case DesStatus::Done: return QStringLiteral("Done");
    case DesStatus::Return: return QStringLiteral("Return");
    case DesStatus::Reject: return QStringLiteral("Reject");
    }
    return QString();
}

bool DesIsOpen(int status) { return status == int(DesStatus::Waiting) || status == int(DesStatus::Return); }

// An unknown status ends up read-only, like Done and Reject.
DesEditMode DesEditModeOf(int status)
{
    if (status == int(DesStatus::Waiting))
        return DesEditMode::Editable;
    if (status == int(DesStatus::Return))
        return DesEditMode::EditableStatusShown;
    return DesEditMode::ReadOnly;
}

// The status is tested first, so a request that isn't waiting gets the general refusal whatever
// its date.
std::optional<QString> DesDeleteRefusal(int status, const QDate& tglTrans, const QDate& businessDate)
{
    if (status != int(DesStatus::Waiting))
        return QStringLiteral("Maaf, data tidak bisa dihapus...!");
    // The limit is the first of the business month: with a business date on the 17th, a request
    // dated the 1st passes and one from the day before is refused.
    if (tglTrans < QDate(businessDate.year(), businessDate.month(), 1))
        return QStringLiteral("Anda tidak diperbolehkan menghapus data yang tanggal transaksinya dibawah periode bulan "
                              "berjalan...!");
    return std::nullopt;
}

// True means that maker and checker are the same user. A blank maker id matches nobody, not even a
// blank checker id.
bool DesCheckedByMaker(const QString& makerId, const QString& checkerId)
{
    return !makerId.trimmed().isEmpty() && makerId.trimmed() == checkerId.trimmed();
}

QString DesLogText(const QString& lead, const DesEntry& e)
{
    return lead + QStringLiteral("  kode_trans=") + e.kode_trans + QStringLiteral(", no_bukti=") + e.no_bukti
        + QStringLiteral(", jml_nominal=") + e.jml_nominal.toDisplay(2) + QStringLiteral(", kode_perk=") + e.kode_perk;
}

namespace {

// officeLabel must bring its own equals sign, because the office code is appended directly.
QStringList authorisationLines(const QString& transaction, const QString& code, const QString& officeLabel,
                               const DesEntry& e, const QString& loginUser)
{
    return {QStringLiteral("Transaksi=") + transaction,
            QStringLiteral("Tanggal=") + LongDateId(e.tgl_trans),
            QStringLiteral("Kode Tranaksi=") + code,
            QStringLiteral("No. Bukti=") + e.no_bukti,
            QStringLiteral("Keterangan=") + e.keterangan,
            officeLabel + e.kode_kantor,
            QStringLiteral("Jumlah=") + e.jml_nominal.toDisplay(2),
            QStringLiteral("Nama Pengguna=") + loginUser.toUpper()};
}

}  // namespace

QStringList DesEntryAuthorisationLines(const QString& caption, const DesEntry& e, const QString& loginUser)
{
    return authorisationLines(QStringLiteral("Otorisasi TRANSAKSI DOUBLE ENTRY ") + caption, e.kode_trans_text,
                              QStringLiteral("Kode Kantor="), e, loginUser);
}

// Shows the bare kode_trans, where the entry's text shows kode_trans_text, and labels the office
// as the destination.
QStringList DesDeleteAuthorisationLines(const QString& caption, const DesEntry& e, const QString& loginUser)
{
    return authorisationLines(QStringLiteral("Otorisasi HAPUS TRANSAKSI DES ") + caption, e.kode_trans,
                              QStringLiteral("Kode Kantor Tujuan="), e, loginUser);
}

}  // namespace ledger::rules
