#include "print/DefinitionImpressionZV.h"

#include "foundation/object/DictionnaireExtensions.h"

TRef<IDefinitionImpressionZV> GetDefinitionImpressionZV() { return GetExtension<IDefinitionImpressionZV>(); }
