#include "app/Menu.h"

Tfr_menu::Tfr_menu(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fr_menu"));
    setWindowTitle(QStringLiteral("Menu Utama"));
}

void Tfr_menu::SetupAfterLogin(const QString& filterOtorisasi) { Q_UNUSED(filterOtorisasi); }

void Tfr_menu::StartUpdateTimer(bool manual) { Q_UNUSED(manual); }
