/*
 * Keeps one hook table for all callers, built on first call.
 */
#include "core/CollateralDialogs.h"

CollateralDialogs& CollateralDialogHooks()
{
    static CollateralDialogs hooks;
    return hooks;
}
