// Zentara Online: the program starts with the login form as its only window.
#include "app/LoginQLN.h"
#include "app/ShownProbe.h"

#include "core/DataModule.h"
#include "core/Messages.h"
#include "platform/db/SqlConnection.h"

#include <QApplication>

namespace {
// A database error that no screen caught is shown, as the application's
// default error box, instead of ending the program.
class Application : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const zdb::DbError& e) {
            ShowMsg(2, e.message());
        } catch (const std::exception& e) {
            ShowMsg(2, QString::fromUtf8(e.what()));
        }
        return false;
    }
};
}  // namespace

int main(int argc, char** argv)
{
    Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zentara Online"));
    InstallIndonesianButtonTexts();
    fr_LoginQLN = new Tfr_LoginQLN;
    ExitWhenShownIfAsked(fr_LoginQLN);
    fr_LoginQLN->show();
    const int rc = app.exec();
    delete fr_LoginQLN;
    delete dm_qln1;
    dm_qln1 = nullptr;
    return rc;
}
