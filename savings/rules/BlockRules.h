#pragma once
// Blocks on a savings balance in memory: which block may be corrected,
// deleted or released, the checks of the block and release dialogs, the
// sums of a collective release, and the approvals a release needs. The
// invariant every writer keeps: tabung.saldo_blokir is the sum of the
// outstanding amounts (jumlah - jumlah_penarikan) of the account's rows.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace savings::rules {

// One tab_blokir_titipan row as the screens read it.
struct BlockRow {
    qint64 id = 0;
    QString no_rekening;
    QString jenis_blokir;
    QString keterangan;
    QDate tgl_masuk;
    Amount jumlah;
    Amount jumlah_penarikan;
    QString user;
    QString kode_trans;
    Amount outstanding() const { return jumlah - jumlah_penarikan; }
    bool fullyReleased() const { return !(jumlah > jumlah_penarikan); }
};

// The block dialog's fields, checked on "&Save" in this order; the refusal
// names the field that takes the focus.
enum class BlockField { Jenis, Keterangan, Jumlah };
struct BlockEntry {
    QString jenis_blokir;
    QString keterangan;
    Amount jumlah;
    Amount saldoAkhir;
    Amount saldoBlokir;
};
struct FieldRefusal {
    QString text;
    BlockField field;
};
std::optional<FieldRefusal> BlockEntryRefusal(const BlockEntry& e);

inline const QString SaldoKurangMessage = QStringLiteral("Maaf Saldo Akhir < Jumlah Blokir...!");
inline const QString BlokirKurangMessage =
    QStringLiteral("Maaf, Tidak dapat melakukan penarikan karena saldo blokir tidak mencukupi...!");
inline const QString SudahDitarikMessage =
    QStringLiteral("Maaf, Tidak dapat melakukan penarikan karena blokiran ini sudah ditarik...!");
inline const QString DataKosongMessage = QStringLiteral("Maaf, Data masih kosong...!");

// "Koreksi" and "Hapus" of the current row (none: an empty list).
// `userMayChange` is the setting TAB_USER_RUBAH_BLOKIR "YA".
std::optional<QString> CorrectionRefusal(const BlockRow* row, bool userMayChange, const QString& loginUser);
std::optional<QString> DeletionRefusal(const BlockRow* row, bool userMayChange, const QString& loginUser);
// A corrected amount below what was released already would leave a
// negative outstanding amount.
std::optional<QString> CorrectedAmountRefusal(const BlockRow& row, Amount newAmount);
// "Penarikan" of the current row, before its dialog opens.
std::optional<QString> ReleaseRefusal(const BlockRow* row, Amount blockedShown);
// The release dialog's "&Save": it never takes more than is outstanding.
std::optional<QString> ReleaseAmountRefusal(Amount releasable, Amount amount);

// The selected rows of a collective release: their amounts, what was
// released of them, and the refusal before the dialog opens.
struct CollectiveFigures {
    Amount jumlah;
    Amount ditarik;
    Amount releasable() const { return jumlah - ditarik; }
};
CollectiveFigures SumOfSelected(const std::vector<BlockRow>& selected);
std::optional<QString> CollectiveRefusal(const CollectiveFigures& f, Amount blockedShown);

// The loan-quality class of an account linked to a loan: its name, and the
// information a release shows first.
QString LoanClassName(int kolek);
QString LoanClassMessage(const QString& no_rekening_kredit, int kolek);

// The approvals a release asks for, in order: one for a "HEAD OPERATIONAL"
// user, two for anyone else; the worse loan classes use their own key.
struct ReleaseApproval {
    QString key;
    QString subject;
};
std::vector<ReleaseApproval> ReleaseApprovals(const QString& jabatan, int kolek, const QString& nama_nasabah);

struct ReleaseFacts {
    QDate tanggal;
    QString jenis_blokir;
    QString no_rekening;
    QString nama;
    QString alamat;
    Amount jumlah;
    QString keterangan;
    QString requestBy;
};
// The request text of a release, lines joined by CR LF.
QString ReleaseRequestText(const ReleaseFacts& f);

}  // namespace savings::rules
