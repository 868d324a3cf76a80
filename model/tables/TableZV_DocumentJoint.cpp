#include "model/tables/TableZV_DocumentJoint.h"

#include "foundation/object/Ressources.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

ZV_TYPEINFO(TypeDocumentJoint);

namespace {

ZV_RESSOURCE(SNomDocumentJointRefuse, u"Nom de fichier de document joint refusé : \"%s\"");

bool EstLettreAscii(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The name designates a file of its own in the folder it is joined to:
// not empty, no folder separator, no parent step, no drive.
bool NomFichierSimple(const Chaine& ANom) {
  if (ANom.empty() || ANom.find_first_of(u"\\/") != Chaine::npos || ANom.find(u"..") != Chaine::npos) return false;
  return !(ANom.size() >= 2 && EstLettreAscii(ANom[0]) && ANom[1] == u':');
}

}  // namespace

Chaine TXiDocumentJoint::MakePathRelatifFichier(uint32_t ANumeroProfesseur, const Chaine& ANomFichier) const {
  if (!NomFichierSimple(ANomFichier))
    throw EExceptionNomDocumentJointRefuse(plat::Format(LoadResString(SNomDocumentJointRefuse), {ANomFichier}));
  TypeRessource professeur;
  FTableRessource->Get(ANumeroProfesseur, professeur);
  return plat::UIntToStr(professeur.Ident) + u"\\" + ANomFichier;
}
