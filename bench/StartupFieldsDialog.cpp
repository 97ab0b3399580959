// The second floor of the start-up benchmark: the bare dialog carrying what
// any login form draws (a caption, a list, four filled-in fields and a
// button), so that it loads the font database and shapes text as the login
// form must; the empty dialog of bench_StartupBareDialog never does.
#include "app/ShownProbe.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.resize(294, 466);
    auto* form = new QFormLayout(&dialog);
    form->addRow(new QLabel(QStringLiteral("Login")));
    auto* profiles = new QComboBox;
    profiles->addItem(QStringLiteral("Kantor Pusat"));
    form->addRow(QStringLiteral("Profil"), profiles);
    for (const char* field : {"User", "Password", "Server", "Port"})
        form->addRow(QString::fromLatin1(field), new QLineEdit(QStringLiteral("localhost")));
    form->addRow(new QPushButton(QStringLiteral("Login")));
    ExitWhenShownIfAsked(&dialog);
    dialog.show();
    return app.exec();
}
