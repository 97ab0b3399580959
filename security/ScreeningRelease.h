#pragma once
// The release of a watch-list hit: a person whom the screening found on a
// watch list may still be entered when two authorisers release him, first
// at staff level ("DTTOT"), then at department-head level ("DTTOT2"), and
// the second is not the first again. Customer entry and loan entry ask it
// the same way.

#include <QString>

class QWidget;

// Shows the two requests with the matching watch-list entries of the name;
// true when both were approved by two different authorisers, false (after
// the refusal's message where there is one) otherwise.
bool ReleaseScreeningHit(QWidget* parent, const QString& name);
