// The loan browser's corrections of a loan's regulator rows: its SLIK
// credit segment (slik_kredit), its collateral summary on the loan row and
// its APOLO form 0600 row. The editors belong to regulatory/, above the
// loans: the browser opens them through the command table
// (loan/RegulatorCorrections.h). Each holds the loan's lock "KRE" + account
// while its editor is open, so that a change, a verification or another
// correction of the same loan waits.

#include "loan/MasterDataKredit.h"

#include "core/Locks.h"
#include "core/MenuCommands.h"
#include "core/Messages.h"
#include "loan/RegulatorCorrections.h"

namespace {

// The loan's lock "KRE" + account, taken for a correction (or its holder
// named) and released whenever the correction ends.
struct HeldLock {
    explicit HeldLock(const QString& account) : key(QStringLiteral("KRE") + account), held(LockRecord(key, 3))
    {
        if (!held)
            ShowLockHolderWarning(key);
    }
    ~HeldLock()
    {
        if (held)
            UnlockRecord(key);
    }
    const QString key;
    const bool held;
};

// The loan of the current row, handed over to the editor's item.
void handOver(QWidget* owner, const loan::BrowserRow& row, const QString& office)
{
    RegulatorCorrection = RegulatorCorrectionLoan();
    RegulatorCorrection.owner = owner;
    RegulatorCorrection.formName = QString::fromLatin1(Tfr_MasterDataKredit::kFormName);
    RegulatorCorrection.no_rekening = row.no_rekening;
    RegulatorCorrection.nama_nasabah = row.nama_nasabah;
    RegulatorCorrection.verifikasi = row.verifikasi;
    RegulatorCorrection.pokok_saldo_akhir = row.pokok_saldo_akhir;
    RegulatorCorrection.kode_kantor = office;
}

}  // namespace

void Tfr_MasterDataKredit::MenuEditDataSIDdanLapbulClick()
{
    if (refusedAsEmpty())
        return;
    const loan::BrowserRow row = currentRow();
    const HeldLock lock(row.no_rekening);
    if (!lock.held)
        return;
    // The row carries the regulator code of the list's office.
    handOver(this, row, kd_kantor->text());
    RunMenuCommand(QString::fromLatin1(kRegulatorSlikCreditItem), QString(), this);
}

void Tfr_MasterDataKredit::MenuEditAgunanSIDClick()
{
    if (refusedAsEmpty())
        return;
    const loan::BrowserRow row = currentRow();
    const HeldLock lock(row.no_rekening);
    if (!lock.held)
        return;
    handOver(this, row, row.kode_kantor);
    RunMenuCommand(QString::fromLatin1(kRegulatorSlikCollateralItem), QString(), this);
}

void Tfr_MasterDataKredit::MenuEditApoloClick()
{
    if (listEmpty()) {
        ShowMsg(2, QStringLiteral("Maaf, Tdak ada data...!"));
        return;
    }
    const loan::BrowserRow row = currentRow();
    // The APOLO row is corrected under the loan's lock too: a change of the
    // loan saved meanwhile rewrites the same row.
    const HeldLock lock(row.no_rekening);
    if (!lock.held)
        return;
    handOver(this, row, row.kode_kantor);
    RunMenuCommand(QString::fromLatin1(kRegulatorApolo0600Item), QString(), this);
    if (RegulatorCorrection.writeTried)
        bt_refreshClick();
}
