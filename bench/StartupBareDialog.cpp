// The floor of the start-up benchmark: a bare QApplication showing an empty
// QDialog, ended by the same probe as the program once it has painted.
#include "app/ShownProbe.h"

#include <QApplication>
#include <QDialog>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.resize(294, 466);
    ExitWhenShownIfAsked(&dialog);
    dialog.show();
    return app.exec();
}
