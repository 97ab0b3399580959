/*
 * Copies ids into a loan row's fixed slots, takes them out and reads them back; an id that finds
 * no room is dropped without a signal to the caller.
 */
#include "loan/rules/CollateralSlots.h"

namespace loan::rules {

CollateralSlotIds SlotsFromList(const QStringList& listedIds)
{
    CollateralSlotIds slotIds;
    for (int i = 0; i < int(slotIds.size()) && i < listedIds.size(); ++i)
        slotIds[i] = listedIds[i].trimmed();
    return slotIds;
}

void PutInFreeSlot(CollateralSlotIds& slotIds, const QString& id)
{
    for (QString& slot : slotIds)
        if (slot.trimmed().isEmpty()) {
            slot = id;
            return;
        }
}

void RemoveFromSlots(CollateralSlotIds& slotIds, const QString& id)
{
    // This guard also lets the loop below end: an empty id would match the cleared last slot again
    // and again.
    if (id.trimmed().isEmpty())
        return;  // free slots are not records
    // The index stays put after a removal, so neighbouring duplicates go too: A, A, B without A
    // leaves B first.
    for (int i = 0; i < int(slotIds.size());) {
        if (slotIds[i] != id) {
            ++i;
            continue;
        }
        for (int j = i; j + 1 < int(slotIds.size()); ++j)
            slotIds[j] = slotIds[j + 1];
        slotIds.back().clear();  // the slot now holds the next one: looked at again
    }
}

QStringList FilledSlots(const CollateralSlotIds& slotIds)
{
    QStringList ids;
    for (const QString& slot : slotIds)
        if (!slot.trimmed().isEmpty())
            ids << slot.trimmed();
    return ids;
}

}  // namespace loan::rules
