/*
 * Translates the session's global settings into grid looks, row limits and quoted search
 * conditions, and gives the pickers one way to reach the main connection.
 */
#include "core/pickers/GridSettings.h"

#include "core/DataModule.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

zgrid::GridLook SessionGridLook()
{
    const zgrid::GridLook defaults;
    zgrid::GridLook look;
    // The untouched look supplies the fallback for each setting, so a value that cannot be used
    // leaves that one at the grid's own default.
    look.stripeRows = zgrid::rowLimit(GridStripeRows, defaults.stripeRows);
    look.oddFont = zgrid::GridLook::fromWindowsColor(GridOddFontColor, defaults.oddFont);
    look.oddBackground = zgrid::GridLook::fromWindowsColor(GridOddBgColor, defaults.oddBackground);
    look.selectedFont = zgrid::GridLook::fromWindowsColor(GridSelFontColor, defaults.selectedFont);
    look.selectedBackground = zgrid::GridLook::fromWindowsColor(GridSelBgColor, defaults.selectedBackground);
    return look;
}

void ApplySessionLook(zgrid::DataGrid* grid) { grid->setLook(SessionGridLook()); }

int MaxLimitRows() { return zgrid::rowLimit(MaxLimitRow, 25); }

QString MaxLimitClause(int offset) { return zgrid::limitClause(MaxLimitRows(), offset); }

QString LikeText(const QString& column, const QString& text, zgrid::LikeMatch match)
{
    return zgrid::likeCondition(column, text, match, [](const QString& v) { return QuotedStr(v); });
}

zdb::SqlConnection* MainConnection()
{
    // Must come first, since dm_qln1 is dereferenced right after. MainConnectionUp, by contrast,
    // creates nothing and answers false without a data module.
    CreateDataModule();
    return &dm_qln1->MyCon2;
}

bool MainConnectionUp() { return dm_qln1 && dm_qln1->MyCon2.isConnected(); }

void KeepUpperCase(QLineEdit* box)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        const QString upper = text.toUpper();
        // setText below raises textChanged again; this test ends that second round.
        if (upper == text)
            return;
        // setText moves the caret to the end, which would disturb typing in the middle of a word.
        const int caret = box->cursorPosition();
        box->setText(upper);
        box->setCursorPosition(caret);
    });
}
