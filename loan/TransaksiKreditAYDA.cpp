/*
 * Supplies the steps that TerminalPostingForm leaves to its screens for taking over collateral:
 * which loans are refused, what amounts are proposed and how the entry is saved. The total on
 * screen follows the principal and interest fields through jml_setor_pokokChange. save() checks
 * amounts, accounts and, for a verified entry, the journal's balance, then takes the server's time
 * and two row ids, asks once more and hands one script to runSave. It works on loan_, so a loan
 * has to be loaded first.
 */
#include "loan/TransaksiKreditAYDA.h"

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

Tfr_TransaksiKreditAYDA::Tfr_TransaksiKreditAYDA(QWidget* parent)
    : TerminalPostingForm(kFormName, QStringLiteral("Transaksi Kredit AYDA"), QStringLiteral("Jumlah AYDA"), true, parent)
{
    // The total is principal plus interest, never typed.
    jml_setoran_all->setReadOnly(true);
    for (QLineEdit* e : {jml_setor_pokok, jml_setor_bunga})
        connect(e, &QLineEdit::textChanged, this, &Tfr_TransaksiKreditAYDA::jml_setor_pokokChange);
    fr_TransaksiKreditAYDA = this;
}

Tfr_TransaksiKreditAYDA::~Tfr_TransaksiKreditAYDA()
{
    // A form opened later may have taken the pointer over, so it is cleared just when it still
    // points to this one.
    if (fr_TransaksiKreditAYDA == this)
        fr_TransaksiKreditAYDA = nullptr;
}

std::optional<QString> Tfr_TransaksiKreditAYDA::loanRefusal(const rules::TerminalFlags& flags) const
{
    return rules::ForeclosureRefusal(flags);
}

QString Tfr_TransaksiKreditAYDA::pickerCondition() const { return rules::ForeclosurePickerCondition(); }

QString Tfr_TransaksiKreditAYDA::sameDayRows() const { return QStringLiteral("my_kode_trans=700 AND kode_trans='385'"); }

QString Tfr_TransaksiKreditAYDA::principalAccount(const loan::PaymentLoan& l) const
{
    return loan::ReadForeclosureAccounts(l.kode_integrasi, l.jenis_agunan).kredit;
}

void Tfr_TransaksiKreditAYDA::proposeAmounts(const loan::PaymentLoan& l, const rules::ArrearsAndBill& bills)
{
    // Interest in arrears plus interest billed: 300,000 and 100,000 show as 400,000. This field
    // informs; the interest to carry over is read from jml_setor_bunga, which gets no proposal
    // here.
    SetAmount(jml_pelunasan_bunga, bills.tunggakan.bunga + bills.tagihan.bunga);
    SetAmount(jml_setor_pokok, l.pokok_saldo_akhir);
    // textChanged stays silent when the proposed principal equals the text already there, so the
    // totals are worked out here in any case.
    jml_setor_pokokChange();
    keterangan->setText(rules::ForeclosureDescription(l.no_rekening, l.nama_nasabah));
}

void Tfr_TransaksiKreditAYDA::jml_setor_pokokChange()
{
    if (!jml_setoran_all->isEnabled())
        return;
    const Amount pokok = AmountOf(jml_setor_pokok);
    // Interest counts in the total but does not lower the loan: with 10,000,000 outstanding,
    // principal 10,000,000 and interest 500,000 give a total of 10,500,000 and a balance of 0.
    SetAmount(jml_setoran_all, pokok + AmountOf(jml_setor_bunga));
    SetAmount(jml_setelah_transaksi, AmountOf(jml_sisa_pinjaman) - pokok);
}

void Tfr_TransaksiKreditAYDA::save()
{
    if (!ShowMsg(3, QStringLiteral("Yakin akan menyimpan data ini ?")))
        return;
    const Amount pokok = AmountOf(jml_setor_pokok);
    const Amount bunga = AmountOf(jml_setor_bunga);
    if (const auto refusal =
            rules::ForeclosureAmountRefusal({AmountOf(jml_setoran_all), pokok, AmountOf(jml_pelunasan_pokok)})) {
        ShowMsg(2, *refusal);
        return;
    }
    if (!CheckRequiredFields())
        return;
    // Asked once, so that the journal check below and the flag stored with the entry cannot
    // disagree.
    const bool verified = verifiedAutomatically();
    rules::ForeclosureAccounts accounts;
    loan::WriteOffStart start;
    try {
        accounts = loan::ReadForeclosureAccounts(loan_.kode_integrasi, loan_.jenis_agunan);
        if (const auto refusal = rules::ForeclosureAccountRefusal(accounts, pokok, bunga)) {
            ShowMsg(2, *refusal);
            return;
        }
        if (verified) {
            if (const auto unbalanced =
                    ledger::rules::CheckJournalBalance(QStringLiteral("KRE"), rules::ForeclosureLines(accounts, pokok, bunga))) {
                ShowMsg(2, *unbalanced);
                return;
            }
        }
        // The refusals above return before this point and leave the fields open for correction.
        // From here the input is frozen, and a database error has to open it again.
        setGroupsEnabled(false);
        bt_save->setEnabled(false);
        // The server time and the ids of rows A and B, as the write-off takes them.
        start = loan::TakeWriteOffStart();
    } catch (const zdb::DbError& e) {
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

    rules::Foreclosure f;
    f.settlementId = start.settlementId;
    f.assetId = start.writtenOffId;
    f.tgl_trans = tgl_transaksi->date();
    f.no_rekening = loan_.no_rekening;
    f.kuitansi = no_kwitansi->text().trimmed();
    f.angsuran_ke = angsuran_ke->value();
    f.pokok = pokok;
    f.bunga = bunga;
    f.keterangan = keterangan->text();
    f.verified = verified;
    f.userid = LoginUserId;
    f.accrual = accrualOn();
    // The list counts from 0 and the stored class from 1, so the first entry is saved as 1.
    f.kolek = cb_kolek->currentIndex() + 1;
    f.kode_kantor = LoginKodeKantor;
    f.kode_perk_ob = accounts.ayda;
    f.jam = start.jam;
    f.ip_add = GetLocalIP();
    // The loan's office is passed apart from f.kode_kantor, which is the teller's; the two can
    // differ.
    runSave(loan::ForeclosureScript(f, accounts, loan_.kode_kantor), f.settlementId);
}
