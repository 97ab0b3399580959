#pragma once
// The watch-list screening that every screen entering a customer, or opening
// an account or a loan for one, runs: is the person on the terrorist list,
// the negative list, the blacklist or the online-gambling list. The reads
// raise zdb::DbError; the typed name is looked for as written, never as a
// pattern of its own (values reach SQL bound).

#include <QString>

// True at the first watch list (switched on by its setting, default "YA")
// that holds the person, after that list's warning: the terrorist list by
// name (CEK_DTTOT), the negative list (CEK_NEGATIF_LIST), the blacklist
// (CEK_BLACK_LIST) and the online-gambling list (CEK_JUDI_ONLINE) by
// identity number and name. False for a blank name.
bool ScreenCustomer(const QString& name, const QString& identityNumber);
// The same without the warning, for a batch that lists the customers it
// leaves: the first list's message, or empty when no list holds the person.
QString CustomerScreeningHit(const QString& name, const QString& identityNumber);

// The other names of a listed individual or organisation ("a,b"), read by
// the owner's kind and id together: individuals and organisations draw
// their ids separately, so an id alone may name someone else's aliases.
// Empty when there are none. Raises zdb::DbError.
QString ListedAliases(const QString& jenis, const QString& id);
