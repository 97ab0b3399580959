/*
 * Turns one placement movement into the rows and journals of a save, and holds the arithmetic of
 * its codes. TotalOf and BalanceAfter give the figures, while BuildPlacementRows takes the total
 * from the posting and does not compute it again. It adds the fee row, the movement and the
 * receiving leg, then builds the journals of a verified movement from its code and the branches
 * involved. All journal lines pass through one Lines object, which remembers the first missing
 * account. A caller has to test `refusal` before using the rows, because they stay filled when it
 * is set.
 */
#include "interbank/rules/PlacementPosting.h"

namespace interbank::rules {

using ledger::rules::JournalLine;

Pocket PocketOf(const QString& jenis)
{
    const QString j = jenis.trimmed();
    if (j == u"10")
        return Pocket::Giro;
    if (j == u"20" || j == u"25")
        return Pocket::Tabungan;
    return Pocket::Deposito;
}

QString PocketColumn(Pocket pocket)
{
    switch (pocket) {
    case Pocket::Giro: return QStringLiteral("giro_pokok");
    case Pocket::Tabungan: return QStringLiteral("tab_pokok");
    case Pocket::Deposito: break;
    }
    return QStringLiteral("dep_pokok");
}

int FamilyOf(const QString& kode_trans)
{
    const QString c = kode_trans.trimmed();
    // A code that does not start with a digit gives 0, because toInt fails; BalanceAfter then
    // adds, as it does for every family but 2.
    return c.isEmpty() ? 0 : c.left(1).toInt();
}

bool TakesFromPlacement(const QString& kode_trans) { return FamilyOf(kode_trans) == 2; }

Amount TotalOf(const QString& kode_trans, const Amounts& a)
{
    const QString c = kode_trans.trimmed();
    if (c == KodePenempatan)
        return a.pokok;
    // A withdrawal of 1,000,000 with a fee of 5,000 totals 995,000. The fee journal credits the
    // placement with the other 5,000, so the two journals together take out the full principal.
    if (c == KodePenarikan || c == KodePemindahbukuan)
        return a.pokok - a.adm;
    if (c == KodeBunga)
        return a.bunga - a.pajak;
    return Amount();
}

Amount BalanceAfter(const QString& kode_trans, Amount saldoAwal, Amount total)
{
    return TakesFromPlacement(kode_trans) ? saldoAwal - total : saldoAwal + total;
}

QString JournalKindName(JournalKind kind)
{
    switch (kind) {
    case JournalKind::Fee: return QStringLiteral("fee");
    case JournalKind::Main: return QStringLiteral("main");
    case JournalKind::Branch: return QStringLiteral("branch");
    case JournalKind::Office: return QStringLiteral("office");
    case JournalKind::HeadOffice: return QStringLiteral("head office");
    case JournalKind::Target: break;
    }
    return QStringLiteral("target");
}

namespace {

// Lines with the role that names a missing account in the refusal.
class Lines {
public:
    void debit(JournalRow& j, const char* role, const QString& account, Amount amount)
    {
        add(j, role, account, amount, Amount());
    }
    void credit(JournalRow& j, const char* role, const QString& account, Amount amount)
    {
        add(j, role, account, Amount(), amount);
    }
    const std::optional<QString>& refusal() const { return refusal_; }

private:
    // A blank account does not stop the build: its line is still added, and the first role found
    // missing is kept while later ones are ignored. The build function looks at the refusal once
    // all journals are made.
    void add(JournalRow& j, const char* role, const QString& account, Amount debet, Amount kredit)
    {
        if (account.trimmed().isEmpty() && !refusal_)
            refusal_ = QStringLiteral("Definisi Kode Perkiraan ") + QString::fromLatin1(role)
                + QStringLiteral(" belum diisi, Transaksi tidak dapat dilanjutkan !");
        JournalLine l;
        l.kode_perk = account.trimmed();
        l.debet = debet;
        l.kredit = kredit;
        j.lines.push_back(l);
    }
    std::optional<QString> refusal_;
};

// A money path between two branches of which neither is the head office
// goes through the head office.
bool throughHeadOffice(const QString& a, const QString& b, const QString& h) { return a != b && a != h && b != h; }

}  // namespace

PlacementBuild BuildPlacementRows(const PlacementPosting& p, const PostingSetup& s, const InterOfficeAccount& aka)
{
    PlacementBuild out;
    PlacementRows& r = out.rows;
    const QString code = p.kode_trans.trimmed();
    const QString v = p.verified ? QStringLiteral("1") : QStringLiteral("0");
    const bool transfer = code == KodePemindahbukuan;
    const QString target = transfer ? p.no_rekening_tujuan.trimmed() : QString();

    const QString& O = p.kode_kantor;
    const QString& U = s.userBranch;
    const QString& A = s.accountBranch;
    const QString& H = s.headOfficeBranch;
    // For 102 and 202 this decides the layout. When false, one voucher at the booking office holds
    // both sides, even if that office is a cash office; when true, the sides are split over
    // vouchers of several offices.
    const bool otherBranch = A != U;
    const QString mainOffice = otherBranch ? s.accountOffice : O;

    // Fills what the rows have in common, the fee amount included, so the movement's row shows
    // `adm` as well. Fields that differ are overwritten after the call. `target` is empty unless
    // the code is a transfer.
    auto row = [&](const QString& id, const QString& no_rekening, int family, const QString& kode, Pocket pocket, Amount pokok,
                   const QString& keterangan) {
        AbatransRow a;
        a.id = id;
        a.tgl_trans = p.tgl_trans;
        a.no_rekening = no_rekening;
        a.my_kode_trans = family;
        a.tob = p.tob;
        a.pocket = pocket;
        a.pokok = pokok;
        a.adm = p.adm;
        a.keterangan = keterangan;
        a.verifikasi = v;
        a.userid = p.userid;
        a.kode_trans = kode;
        a.kode_perk_ob = p.kode_perk_ob.trimmed();
        a.kode_kantor = O;
        a.jam = p.jam;
        a.ip_add = p.ip_add;
        a.no_rekening_vs = target;
        return a;
    };
    auto journal = [&](JournalKind kind, const QString& id, const QString& uraian, const QString& source, const QString& office) {
        JournalRow j;
        j.kind = kind;
        j.id = id;
        j.uraian = uraian;
        j.source = source;
        j.kode_kantor = office;
        return j;
    };
    // Shared by the fee journal and all later ones, so the refusal names the first missing account
    // in build order.
    Lines lines;

    // The fee row and its journal.
    if (p.adm > Amount()) {
        // The fee row moves no principal: `pokok` is 0 and the fee stands in `adm`. It comes
        // before the movement, and the rows are written in this order.
        r.rows.push_back(row(QStringLiteral("@aba_fee"), p.no_rekening, 200, KodeAdministrasi, PocketOf(s.jenis), Amount(),
                             QStringLiteral("Adm ") + p.keterangan));
        if (p.verified) {
            JournalRow j = journal(JournalKind::Fee, QStringLiteral("@aba_j_fee"), QStringLiteral("Adm ") + p.keterangan,
                                   QStringLiteral("@aba_fee"), mainOffice);
            lines.debit(j, "Adm", s.perkAdministrasi, p.adm);
            lines.credit(j, "ABA", s.perkPokok, p.adm);
            r.journals.push_back(j);
        }
    }

    // The movement.
    r.mainRow = QStringLiteral("@aba_main");
    r.rows.push_back(row(r.mainRow, p.no_rekening, FamilyOf(code) * 100, code, PocketOf(s.jenis), p.total, p.keterangan));
    if (code == KodeBunga) {
        r.rows.back().bunga_trans = p.bunga;
        r.rows.back().pajak_trans = p.pajak;
    }

    // The receiving leg of a transfer, on the target, in its own pocket.
    if (transfer && p.verified) {
        // The movement has to be in the list already, since `trans_id_source` names the variable
        // that holds its identifier. An unverified transfer gets only the sending row, which still
        // names the target in `no_rekening_vs`.
        AbatransRow t = row(QStringLiteral("@aba_terima"), target, 100, KodePenerimaan, PocketOf(s.jenisTujuan), p.total,
                            p.keterangan);
        t.tob = QStringLiteral("O");
        t.modul_id_source = QStringLiteral("ABA");
        t.trans_id_source = r.mainRow;
        // Replaces the target that `row` put here, so the two legs name each other.
        t.no_rekening_vs = p.no_rekening.trimmed();
        r.rows.push_back(t);
    }

    if (!p.verified) {
        // No line has been added on this path, so the refusal is empty and the result is rows
        // without journals.
        out.refusal = lines.refusal();
        return out;
    }

    const Amount total = p.total;
    // Each branch below appends this journal only after adding its lines: push_back copies it, so
    // a line added later would not reach `r.journals`.
    JournalRow main = journal(JournalKind::Main, QStringLiteral("@aba_j_main"), p.keterangan, r.mainRow, mainOffice);
    if (code == KodePenempatan || code == KodePenarikan) {
        const bool through = throughHeadOffice(U, A, H);
        // Take U "02", A "03" and H "01", booked at the branch itself. A placement of 500 gives
        // three vouchers: the main one debits the placement and credits the account of 01, branch
        // 02 debits the account of 01 and credits the typed account, and 01 debits the account of
        // 03 and credits that of 02. With U "01" the head office voucher falls away and branch 01
        // debits the account of 03 directly.
        const QString counter = !otherBranch ? p.kode_perk_ob.trimmed() : aka(through ? H : U, AkaAktiva);
        const char* counterRole = !otherBranch ? "OB" : "Antar Kantor";
        const bool placing = code == KodePenempatan;
        if (placing) {
            lines.debit(main, "ABA", s.perkPokok, total);
            lines.credit(main, counterRole, counter, total);
        } else {
            lines.debit(main, counterRole, counter, total);
            lines.credit(main, "ABA", s.perkPokok, total);
        }
        r.journals.push_back(main);
        if (otherBranch) {
            // The booking side: the branch's inter-office account towards the
            // placement's branch (or the head office), against the GL account
            // typed, or against the account between a cash office and its
            // branch when a cash office booked it.
            const bool subOffice = O != U;
            // `aka` must hold a function whenever the branches differ, because calling an empty
            // std::function throws. Its second argument is the default for this leg, not the
            // account itself.
            const QString branchAka = through ? aka(H, AkaAktiva) : aka(A, AkaPasiva);
            const QString bookingSide = subOffice ? s.rab : p.kode_perk_ob.trimmed();
            const char* bookingRole = subOffice ? "RAB" : "OB";
            JournalRow b = journal(JournalKind::Branch, QStringLiteral("@aba_j_cabang"), p.keterangan, r.mainRow, U);
            if (placing) {
                lines.debit(b, "Antar Kantor", branchAka, total);
                lines.credit(b, bookingRole, bookingSide, total);
            } else {
                lines.debit(b, bookingRole, bookingSide, total);
                lines.credit(b, "Antar Kantor", branchAka, total);
            }
            r.journals.push_back(b);
            if (subOffice) {
                JournalRow o = journal(JournalKind::Office, QStringLiteral("@aba_j_kantor"), p.keterangan, r.mainRow, O);
                if (placing) {
                    // The branch voucher credited this account and the cash office now debits it,
                    // so it nets to zero over the two and the typed account is left as the counter
                    // side. A withdrawal runs the other way round.
                    lines.debit(o, "RAB", s.rab, total);
                    lines.credit(o, "OB", p.kode_perk_ob, total);
                } else {
                    lines.debit(o, "OB", p.kode_perk_ob, total);
                    lines.credit(o, "RAB", s.rab, total);
                }
                r.journals.push_back(o);
            }
            if (through) {
                JournalRow h = journal(JournalKind::HeadOffice, QStringLiteral("@aba_j_pusat"), p.keterangan, r.mainRow, H);
                if (placing) {
                    lines.debit(h, "Antar Kantor", aka(A, AkaPasiva), total);
                    lines.credit(h, "Antar Kantor", aka(U, AkaPasiva), total);
                } else {
                    lines.debit(h, "Antar Kantor", aka(U, AkaPasiva), total);
                    lines.credit(h, "Antar Kantor", aka(A, AkaPasiva), total);
                }
                r.journals.push_back(h);
            }
        }
    } else if (code == KodeBunga) {
        // Interest credited net of the tax the other bank withheld: all three
        // accounts are the placement's own, in its branch's books.
        lines.debit(main, "ABA", s.perkPokok, total);
        // Left out without tax, so no zero line is posted. The voucher balances only if the total
        // is interest less tax: interest 1,000 with tax 200 debits 800 and 200 against a credit of
        // 1,000.
        if (p.pajak > Amount())
            lines.debit(main, "Pajak Bunga ABA", s.perkPajak, p.pajak);
        lines.credit(main, "Pendapatan Bunga ABA", s.perkPendBunga, p.bunga);
        r.journals.push_back(main);
    } else if (transfer) {
        const QString& T = s.targetBranch;
        if (T == A) {
            lines.debit(main, "ABA Tujuan", s.perkPokokTujuan, total);
            lines.credit(main, "ABA", s.perkPokok, total);
            r.journals.push_back(main);
        } else {
            // The path depends on the two placements' branches, not on the booking branch. With A
            // "02", T "03" and H "01", the main voucher debits the account of 01, the target's
            // voucher credits the account of 01, and 01 debits the account of 03 and credits that
            // of 02.
            const bool through = throughHeadOffice(A, T, H);
            lines.debit(main, "Antar Kantor", aka(through ? H : T, AkaAktiva), total);
            lines.credit(main, "ABA", s.perkPokok, total);
            r.journals.push_back(main);
            JournalRow t = journal(JournalKind::Target, QStringLiteral("@aba_j_tujuan"), p.keterangan, r.mainRow, s.targetOffice);
            lines.debit(t, "ABA Tujuan", s.perkPokokTujuan, total);
            lines.credit(t, "Antar Kantor", through ? aka(H, AkaAktiva) : aka(A, AkaPasiva), total);
            r.journals.push_back(t);
            if (through) {
                JournalRow h = journal(JournalKind::HeadOffice, QStringLiteral("@aba_j_pusat"), p.keterangan, r.mainRow, H);
                lines.debit(h, "Antar Kantor", aka(T, AkaPasiva), total);
                lines.credit(h, "Antar Kantor", aka(A, AkaPasiva), total);
                r.journals.push_back(h);
            }
        }
    }

    // A missing account is reported ahead of any imbalance, since a voucher with a blank account
    // can still have equal sides.
    if (lines.refusal()) {
        out.refusal = lines.refusal();
        return out;
    }
    // Every voucher on its own: nothing is sent while one does not balance.
    for (const JournalRow& j : r.journals)
        if (const auto refusal = ledger::rules::CheckJournalBalance(QStringLiteral("ABA"), j.lines)) {
            // The first failing voucher ends the check, and its kind is added to the message, as
            // in "(jurnal branch)".
            out.refusal = *refusal + QStringLiteral(" (jurnal ") + JournalKindName(j.kind) + u')';
            return out;
        }
    return out;
}

}  // namespace interbank::rules
