#include "collection/CollectionMenu.h"

#include "collection/BucketZeroNEW.h"
#include "core/MenuCommands.h"

void RegisterCollectionMenuCommands()
{
    RegisterMenuCommand(ScreenMenuCommand<Tfr_BucketZeroNEW>("Mfr_BucketZeroNEW"));
}
