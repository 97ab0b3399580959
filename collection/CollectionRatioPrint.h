#pragma once
// The collection-ratio prints of the collector KPI screen ("Cetak CR"): the
// month's KPI rows the screen's filters select, one per loan and collector,
// with the loan's figures at the month's end and its early payoff, as a
// recap per collector or a detail list of each collector's loans.

#include "reportframe/ReportDeclaration.h"

// mode 1: recap per collector; 2: detail per collector.
const ReportDeclaration& CollectionRatioPrint(int mode);
