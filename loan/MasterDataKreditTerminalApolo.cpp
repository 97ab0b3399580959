// The regulator forms kept from the terminal-state masters: form 1500 of a
// written-off loan, form 0700 of a foreclosed one. Their editors belong to
// regulatory/, above the loans: the master opens them through the command
// table (loan/RegulatorCorrections.h) with the loan and the chosen branch,
// which they propose for a form without a stored row.
#include "loan/MasterDataKreditTerminal.h"

#include "core/MenuCommands.h"
#include "loan/RegulatorCorrections.h"

namespace {

void handOver(QWidget* owner, const QString& account, const QString& branch)
{
    RegulatorCorrection = RegulatorCorrectionLoan();
    RegulatorCorrection.owner = owner;
    RegulatorCorrection.no_rekening = account;
    RegulatorCorrection.kode_kantor = branch;
}

}  // namespace

void Tfr_MasterDataKreditTerminal::editForm1500(const QString& account)
{
    handOver(this, account, office());
    RegulatorCorrection.nasabah_id = text("nasabah_id");
    RegulatorCorrection.tgl_debius = MyQKredit.date(QStringLiteral("tgl_debius"));
    RunMenuCommand(QString::fromLatin1(kRegulatorApolo1500Item), QString(), this);
}

void Tfr_MasterDataKreditTerminal::editForm0700(const QString& account)
{
    handOver(this, account, office());
    RegulatorCorrection.tgl_ayda = MyQKredit.date(QStringLiteral("tgl_ayda"));
    RegulatorCorrection.saldo_akhir_ayda_pokok = MyQKredit.amount(QStringLiteral("saldo_akhir_ayda_pokok"));
    RunMenuCommand(QString::fromLatin1(kRegulatorApolo0700Item), QString(), this);
}
