#pragma once
// The five collateral slots of a loan row (kredit.agunan_id1 to agunan_id5):
// which of the loan's listed collateral records reach the loan row. A loan
// may list more records; only five ids fit the row, and an empty text is a
// free slot.

#include <QString>
#include <QStringList>
#include <array>

namespace loan::rules {

using CollateralSlotIds = std::array<QString, 5>;

// After an attach or a detach: the first five ids of the list, which comes
// in id order; later rows get no slot.
CollateralSlotIds SlotsFromList(const QStringList& listedIds);

// After a create or a correction: the id into the lowest free slot;
// nowhere when all five are taken.
void PutInFreeSlot(CollateralSlotIds& slotIds, const QString& id);

// The id out of the slots; the later slots move up one place each time.
void RemoveFromSlots(CollateralSlotIds& slotIds, const QString& id);

// The filled slots' ids, slot 1 first: the records the loan's save points
// at the loan.
QStringList FilledSlots(const CollateralSlotIds& slotIds);

}  // namespace loan::rules
