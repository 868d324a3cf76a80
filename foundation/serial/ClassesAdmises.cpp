/*
 * Both methods take the registry's lock before touching the set; a nil class is ignored.
 */
#include "foundation/serial/ClassesAdmises.h"

void TClassesAdmises::Admettre(TClass AClasse) {
  TVerrouMetaInfo verrou;
  if (AClasse) FClasses.insert(AClasse);
}

bool TClassesAdmises::Admet(TClass AClasse) {
  TVerrouMetaInfo verrou;
  return FClasses.contains(AClasse);
}
