#pragma once
// The shared SQL and business routine library, in one include.
#include "core/CekPassword.h"
#include "core/ParamTable.h"
#include "core/Rights.h"
#include "core/SaveScript.h"
#include "core/Statements.h"
#include "core/Guards.h"
#include "core/LedgerBalances.h"
#include "core/Locks.h"
#include "core/NumberTemplates.h"
#include "core/pickers/GridSettings.h"
