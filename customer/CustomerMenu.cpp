/*
 * Builds the menu commands of the customer screens and registers them. Two builders serve several
 * menu items from one dialog class: a `verification` flag captured in `prepare` chooses between
 * the maker's buttons and the checker's. Building a command opens nothing, since `create` and
 * `prepare` are closures, and `prepare` works on the dialog that `create` made.
 */
#include "customer/CustomerMenu.h"

#include "core/MenuCommands.h"
#include "customer/Informasi.h"
#include "customer/MasterDataNasabahSLIK.h"
#include "customer/PerubahanDataNasabah.h"
#include "customer/SettingNasabah.h"
#include "customer/TransaksiBlackList.h"

namespace {

MenuCommand browserCommand(const char* item, bool verification)
{
    MenuCommand c;
    c.item = QString::fromLatin1(item);
    c.screenName = QStringLiteral("fr_MasterDataNasabahSLIK");
    c.create = [](QWidget* owner) -> QDialog* { return new Tfr_MasterDataNasabahSLIK(owner); };
    // The flag is captured by value because the parameter is gone when the closure runs. The cast
    // holds only while `create` makes this same class, so change the two together.
    c.prepare = [verification](QDialog& screen) {
        auto& f = static_cast<Tfr_MasterDataNasabahSLIK&>(screen);
        // The plain browser leaves here, so its HAVING macro and its insert, edit and delete
        // buttons stay as the dialog set them up.
        if (!verification) {
            f.setWindowTitle(QStringLiteral("Data Master Nasabah"));
            f.bt_verifikasi->hide();
            return;
        }
        // Unverified customers only; a checker verifies, nobody enters or
        // changes here, whatever his rights.
        f.MyQNasabah.setMacro(QStringLiteral("HAVING"), QStringLiteral("HAVING verifikasi=0"));
        f.setWindowTitle(QStringLiteral("Verifikasi Data Master Nasabah"));
        f.bt_insert->hide();
        f.bt_edit->hide();
        f.bt_delete->hide();
        f.bt_verifikasi->show();
    };
    return c;
}

MenuCommand settingsCommand()
{
    MenuCommand c;
    c.item = QStringLiteral("Mfr_SettingNasabah");
    c.registeredName = QStringLiteral("Setting Parameter Nasabah");
    c.create = [](QWidget* owner) -> QDialog* { return new Tfr_SettingNasabah(owner); };
    return c;
}

// The change requests of individual or corporate customers: the maker's
// list (insert, edit, delete) or the checker's (verify only); open requests
// in both.
MenuCommand changeRequestCommand(const char* item, bool verification, bool corporate = false)
{
    MenuCommand c;
    c.item = QString::fromLatin1(item);
    c.screenName = corporate ? QStringLiteral("fr_PerubahanDataNasabahBadanUsaha") : QStringLiteral("fr_PerubahanDataNasabah");
    // `Corporate` is set before the dialog is handed out, so it is in place when `prepare` runs.
    // The object name given to a corporate dialog equals the command's `screenName`.
    c.create = [corporate](QWidget* owner) -> QDialog* {
        auto* f = new Tfr_PerubahanDataNasabah(owner);
        f->Corporate = corporate;
        if (corporate)
            f->setObjectName(QStringLiteral("fr_PerubahanDataNasabahBadanUsaha"));
        return f;
    };
    c.prepare = [verification, corporate](QDialog& screen) {
        auto& f = static_cast<Tfr_PerubahanDataNasabah&>(screen);
        f.MyQNasabah.setMacro(QStringLiteral("HAVING"), QStringLiteral("HAVING verifikasi=0"));
        // With `verification` and `corporate` both true the caption becomes "Verifikasi Perubahan
        // Data Master Nasabah Badan Usaha".
        const QString suffix = corporate ? QStringLiteral(" Badan Usaha") : QString();
        const QString caption = (verification ? QStringLiteral("Verifikasi Perubahan Data Master Nasabah")
                                              : QStringLiteral("Perubahan Data Master Nasabah"))
            + suffix;
        f.setWindowTitle(caption);
        f.lbl_judul->setText(caption);
        // The verify button and the three maker buttons are opposites: one flag shows the first
        // and hides the others.
        f.bt_verifikasi->setVisible(verification);
        for (QPushButton* b : {f.bt_insert, f.bt_edit, f.bt_delete})
            b->setVisible(!verification);
    };
    return c;
}

}  // namespace

void RegisterCustomerMenuCommands()
{
    RegisterMenuCommand(browserCommand("Mfr_MasterDataNasabahSLIK", false));
    RegisterMenuCommand(browserCommand("Mfr_VerifikasiDataNasabahSLIK", true));
    RegisterMenuCommand(settingsCommand());
    RegisterMenuCommand(ScreenMenuCommand<Tfr_TransaksiBlackList>("Mfr_TransaksiBlackList"));
    RegisterMenuCommand(ScreenMenuCommand<Tfr_Informasi>("Mfr_Informasi"));
    // The omitted third argument defaults to false, which gives the individual customers' list.
    RegisterMenuCommand(changeRequestCommand("Mfr_PerubahanDataNasabah", false));
    RegisterMenuCommand(changeRequestCommand("Mfr_VerifikasiPerubahanDataNasabah", true));
    RegisterMenuCommand(changeRequestCommand("Mfr_PerubahanDataNasabahBadanUsaha", false, true));
    RegisterMenuCommand(changeRequestCommand("Mfr_VerifikasiPerubahanDataNasabahBadanUsaha", true, true));
}
