/*
 * Supplies TerminalPostingForm's open steps for writing a loan off. Here the total leads and the
 * principal follows it, through jml_setoran_allExit. save() confirms, checks the amounts, the
 * accounts and, for a verified entry, the journal's balance, and reads the columns needed to copy
 * the customer to the blacklist. After that it freezes the input, takes the ids and the server's
 * time, asks a last time and gives one script to runSave.
 */
#include "loan/TransaksiKreditWriteOff.h"

#include "core/DateUtils.h"
#include "core/DefinitionForms.h"
#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/Messages.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "ledger/rules/JournalRules.h"
#include "savings/SavingsWidgets.h"

namespace rules = loan::rules;
using savingsui::AmountOf;
using savingsui::SetAmount;

Tfr_TransaksiKreditWriteOff::Tfr_TransaksiKreditWriteOff(QWidget* parent)
    : TerminalPostingForm(kFormName, QStringLiteral("Transaksi Kredit Write Off"), QStringLiteral("Jumlah Write Off"), false,
                          parent)
{
    OnExit(jml_setoran_all, [this] { jml_setoran_allExit(); });
    fr_TransaksiKreditWriteOff = this;
}

Tfr_TransaksiKreditWriteOff::~Tfr_TransaksiKreditWriteOff()
{
    // The pointer may already belong to a form opened later, which must keep it.
    if (fr_TransaksiKreditWriteOff == this)
        fr_TransaksiKreditWriteOff = nullptr;
}

std::optional<QString> Tfr_TransaksiKreditWriteOff::loanRefusal(const rules::TerminalFlags& flags) const
{
    return rules::WriteOffRefusal(flags);
}

QString Tfr_TransaksiKreditWriteOff::pickerCondition() const { return rules::WriteOffPickerCondition(); }

QString Tfr_TransaksiKreditWriteOff::sameDayRows() const { return QStringLiteral("my_kode_trans=800"); }

QString Tfr_TransaksiKreditWriteOff::principalAccount(const loan::PaymentLoan& l) const
{
    return loan::ReadWriteOffAccounts(l.kode_integrasi).kredit;
}

// The bills are left unnamed because the proposal rests on the outstanding principal alone;
// interest in arrears plays no part in the amount.
void Tfr_TransaksiKreditWriteOff::proposeAmounts(const loan::PaymentLoan& l, const rules::ArrearsAndBill&)
{
    SetAmount(jml_setoran_all, l.pokok_saldo_akhir);
    // Setting the text from code does not count as leaving the field, so the step that copies the
    // total is called by hand.
    jml_setoran_allExit();
    keterangan->setText(rules::WriteOffDescription(l.no_rekening, l.nama_nasabah));
}

void Tfr_TransaksiKreditWriteOff::jml_setoran_allExit()
{
    // Once the fields are closed for a save, a late focus change must not rewrite the amounts
    // being saved.
    if (!jml_setoran_all->isEnabled() || !grp_setoran->isEnabled())
        return;
    SetAmount(jml_setor_pokok, AmountOf(jml_setoran_all));
    // Uses the principal just copied from the total: with 8,000,000 outstanding and 8,000,000
    // entered, the balance afterwards is 0.
    SetAmount(jml_setelah_transaksi, AmountOf(jml_sisa_pinjaman) - AmountOf(jml_setor_pokok));
}

void Tfr_TransaksiKreditWriteOff::save()
{
    if (!ShowMsg(3, QStringLiteral("Yakin akan menyimpan data ini ?, dan Nasabah tersebut dimasukkan kedalam Daftar Black List ?")))
        return;
    const Amount pokok = AmountOf(jml_setor_pokok);
    if (const auto refusal = rules::WriteOffAmountRefusal({AmountOf(jml_setoran_all), pokok, AmountOf(jml_pelunasan_pokok)})) {
        ShowMsg(2, *refusal);
        return;
    }
    if (!CheckRequiredFields())
        return;
    // One answer serves both the journal check and the flag in the row, so the two match.
    const bool verified = verifiedAutomatically();
    loan::WriteOffJournal journal;
    loan::WriteOffStart start;
    QStringList blacklistColumns;
    try {
        journal.accounts = loan::ReadWriteOffAccounts(loan_.kode_integrasi);
        jml_setor_pokok->setToolTip(QStringLiteral("Kode Perkiraan Pokok : ") + journal.accounts.kredit);
        if (const auto refusal = rules::WriteOffAccountRefusal(journal.accounts, pokok)) {
            ShowMsg(2, *refusal);
            return;
        }
        // The journal is checked before anything is sent: its two lines
        // balance each other (the memorandum line stands alone).
        if (verified) {
            if (const auto unbalanced =
                    ledger::rules::CheckJournalBalance(QStringLiteral("KRE"), rules::WriteOffBalancingLines(journal.accounts, pokok))) {
                ShowMsg(2, *unbalanced);
                return;
            }
        }
        // Read before the input is closed and the ids are taken, so a failure here uses up no ids.
        blacklistColumns = loan::BlacklistCopyColumns();
        setGroupsEnabled(false);
        bt_save->setEnabled(false);
        start = loan::TakeWriteOffStart();
    } catch (const zdb::DbError& e) {
        // Covers the account, column and id reads alike; as nothing has been handed to runSave
        // yet, opening the fields again is enough.
        ShowMsg(2, e.message());
        setGroupsEnabled(true);
        bt_save->setEnabled(true);
        return;
    }
    WriteUserLog(QString::fromLatin1(kFormName), true,
                 rules::WriteOffActivityText(windowTitle(), tgl_transaksi->date(), loan_.no_rekening, nm_nasabah->text(),
                                             jml_setoran_all->text()));
    if (!ShowMsg(3, QStringLiteral("Pastikan pengisian data sudah benar, simpan data ?")))
        return;  // the groups stay closed until "Reset Form"

    rules::WriteOff w;
    // Two ids for two rows, the settlement and the amount carried on; runSave follows the
    // settlement's.
    w.settlementId = start.settlementId;
    w.writtenOffId = start.writtenOffId;
    w.tgl_trans = tgl_transaksi->date();
    w.no_rekening = loan_.no_rekening;
    w.kuitansi = no_kwitansi->text().trimmed();
    w.angsuran_ke = angsuran_ke->value();
    w.pokok = pokok;
    w.keterangan = keterangan->text();
    w.verified = verified;
    w.userid = LoginUserId;
    w.accrual = accrualOn();
    // List position 0 is class 1, hence the added one.
    w.kolek = cb_kolek->currentIndex() + 1;
    w.kode_kantor = LoginKodeKantor;
    w.kode_perk_ppap = journal.accounts.ppap;
    w.jam = start.jam;
    w.ip_add = GetLocalIP();
    // The loan's office travels with the journal, while w.kode_kantor holds the teller's office.
    journal.loanOffice = loan_.kode_kantor;
    runSave(loan::WriteOffScript(w, journal, blacklistColumns), w.settlementId);
}

