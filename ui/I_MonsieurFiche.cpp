/*
 * Looks the service up in the extension registry at every call and caches nothing.
 */
#include "ui/I_MonsieurFiche.h"

#include "foundation/object/DictionnaireExtensions.h"

TRef<IMonsieurFiche> GetMonsieurFiche() { return GetExtension<IMonsieurFiche>(); }
