/*
 * Turns an account's stored interest, tax and fee into transaction rows, each with a balanced
 * two-line journal. The table kKinds describes the three kinds, and the refusal, the identifier
 * count and the postings all loop over it with the same Posted test, so they agree on which
 * figures count. The refusal is a call of its own: OverbookingPostings does not check the GL
 * accounts itself.
 */
#include "savings/rules/MonthEndRules.h"

namespace savings::rules {

using ledger::rules::JournalLine;

namespace {

struct PostingKind {
    Amount OverbookingAccount::*amount;
    QString OverbookingAccount::*glAccount;
    const char* kode_trans;
    const char* my_kode_trans;
    QString MonthEndSandi::*sandi;
    const char* keterangan;
    const char* uraian;
    const char* missing;
    bool liabilityDebited;  // tax and fee leave the account, interest enters it
};

// The order of the entries sets the order of the postings and also which missing GL account is
// named first.
const PostingKind kKinds[] = {
    {&OverbookingAccount::bunga, &OverbookingAccount::kode_perk_biaya_bunga, "101", "100", &MonthEndSandi::bunga,
     "Overbooking Bunga Rek: ", "OB Bunga Rek: ", "Kode Perk Bunga Tabungan belum di-definisikan di Produk Tabungan", false},
    {&OverbookingAccount::pajak, &OverbookingAccount::kode_perk_pajak_bunga, "201", "200", &MonthEndSandi::pajak,
     "Overbooking Pajak Bunga Rek: ", "OB Pajak Bunga Rek: ",
     "Kode Perk Pajak Bunga Tabungan belum di-definisikan di Produk Tabungan", true},
    {&OverbookingAccount::adm, &OverbookingAccount::kode_perk_pend_adm, "205", "200", &MonthEndSandi::adm,
     "Overbooking Adm. Rek: ", "OB Adm. Bulanan Rek: ",
     "Kode Perk Administrasi Bulanan Tabungan belum di-definisikan di Produk Tabungan", true},
};

bool Posted(const OverbookingAccount& a, const PostingKind& k) { return (a.*k.amount) > Amount(); }

}  // namespace

std::optional<QString> OverbookingGlRefusal(const OverbookingAccount& a)
{
    // The savings liability is one side of each journal, so it is checked first and even when no
    // figure is above 0. The other accounts matter only for a figure that is posted.
    if (a.kode_perk_hutang_pokok.trimmed().isEmpty())
        return QStringLiteral("Kode Perk Tabungan belum di-definisikan di Produk Tabungan");
    for (const PostingKind& k : kKinds)
        if (Posted(a, k) && (a.*k.glAccount).trimmed().isEmpty())
            return QString::fromLatin1(k.missing);
    return std::nullopt;
}

int OverbookingIds(const OverbookingAccount& a)
{
    int n = 0;
    // The 4 must match the nextId calls of one pass in OverbookingPostings. Interest and a fee
    // without tax give 8.
    for (const PostingKind& k : kKinds)
        if (Posted(a, k))
            n += 4;
    return n;
}

std::vector<OverbookingPosting> OverbookingPostings(const OverbookingAccount& a, const MonthEndSandi& sandi,
                                                    const QDate& tgl_trans, const QString& userid,
                                                    const std::function<qint64()>& nextId)
{
    std::vector<OverbookingPosting> out;
    for (const PostingKind& k : kKinds) {
        if (!Posted(a, k))
            continue;
        const Amount amount = a.*k.amount;
        OverbookingPosting p;
        TabtransRow& r = p.row;
        r.tabtrans_id = nextId();
        r.tgl_trans = tgl_trans;
        r.no_rekening = a.no_rekening;
        r.kode_trans = QString::fromLatin1(k.kode_trans);
        r.my_kode_trans = QString::fromLatin1(k.my_kode_trans);
        r.pokok = amount;
        r.userid = userid;
        r.keterangan = QString::fromLatin1(k.keterangan) + a.no_rekening;
        r.verifikasi = QStringLiteral("1");
        r.kode_kantor = a.kode_kantor;
        r.sandi_trans = sandi.*k.sandi;
        p.journal.trans_id = nextId();
        p.journal.uraian = QString::fromLatin1(k.uraian) + a.no_rekening;
        // Both lines start without an amount, then the flag puts the same amount on opposite
        // sides. A tax of 200 debits the liability and credits the tax account; interest of 200
        // debits the expense account and credits the liability.
        JournalLine liability{nextId(), a.kode_perk_hutang_pokok, {}, {}, {}, {}};
        JournalLine other{nextId(), a.*k.glAccount, {}, {}, {}, {}};
        (k.liabilityDebited ? liability.debet : liability.kredit) = amount;
        (k.liabilityDebited ? other.kredit : other.debet) = amount;
        p.journal.lines = {liability, other};
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace savings::rules
