/*
 * Holds a borrowing desk's Reset, Cancel and close handling and fills its code list. Cancel only
 * calls reject(); the question sits in done(), through which a Qt dialog closes, and answering No
 * leaves the desk open.
 */
#include "interbank/BorrowingDesk.h"

#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/WuxosoftVAR.h"
#include "interbank/BorrowingStore.h"
#include "platform/db/SqlQuery.h"

#include <QComboBox>
#include <QLineEdit>

BorrowingDesk::BorrowingDesk(QWidget* parent, const QString& formName) : Tfr_template(parent), save_(formName) {}

void BorrowingDesk::bt_resetClick()
{
    // FormCreate sets the desk up again, so it must not run while the outcome of a save is still
    // open.
    if (save_.pending()) {
        ShowMsg(2, SavePendingText());
        return;
    }
    FormCreate();
}

void BorrowingDesk::bt_cancelClick() { reject(); }

void BorrowingDesk::done(int result)
{
    // Closing always asks, as a teller may have typed a movement not saved.
    if (!ShowMsgTitled(3, QStringLiteral("Konfirmasi"), QStringLiteral("Batalkan perubahan data ?")))
        return;
    Tfr_template::done(result);
}

void BorrowingDesk::showCodesAndReceipt(QComboBox* combo, zdb::SqlQuery& codes, QLineEdit* no_bukti)
{
    // Opened before the clear, so a failing query throws with the old items still in the box.
    codes.openOrThrow();
    combo->clear();
    for (codes.first(); !codes.eof(); codes.next())
        combo->addItem(codes.text(QStringLiteral("kode_trans")) + QStringLiteral(" - ") + codes.text(QStringLiteral("deskripsi_trans")),
                       codes.text(QStringLiteral("kode_trans")));
    no_bukti->clear();
    if (GetParam(QStringLiteral("ABP_PINJAMAN_CETAK_KUITANSI_KHUSUS"), QStringLiteral("YA")) == u"YA")
        no_bukti->setText(interbank::ProposeAbpReceipt(SystemDate, LoginKodeKantor));
}
