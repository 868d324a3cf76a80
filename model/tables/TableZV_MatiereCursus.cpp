/*
 * Declares the reference that depends on the genre, and reads subjects back from
 * subject-in-curriculum articles.
 */
#include "model/tables/TableZV_MatiereCursus.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNatureApport);
ZV_TYPEINFO(TypeLibelleMatiereCursus);
ZV_TYPEINFO(TypeMatiereCursus);
ZV_TYPEINFO(TypeApportCursus);

void TXiMatiereCursus_Base::DeclarerReferences() {
  TXiTableZV<TypeMatiereCursus>::DeclarerReferences();
  // The table that NumeroElement points to varies with GenreApport, so the field cannot carry a
  // fixed Reference in the record's declaration.
  DeclarerReferenceDuGenre<TypeGenreApport>(false, u"GenreApport", u"NumeroElement");
}

uint32_t TXiMatiereCursus::NumeroMatiereDeMatiereCursusNumero(uint32_t ANumeroMatiereCursus) const {
  TypeMatiereCursus m;
  // m starts uninitialised and is read only after TryGet succeeds.
  return TryGet(ANumeroMatiereCursus, m) ? m.NumeroMatiere : 0;
}

bool TXiMatiereCursus::IlYAUneMatiereCursusDeMatiere(const std::vector<uint32_t>& ATabMatieresCursus,
                                                     uint32_t ANumeroMatiere) const {
  for (uint32_t n : ATabMatieresCursus)
    if (GetArticleEx(n)->FContenu.NumeroMatiere == ANumeroMatiere) return true;
  // An empty array also ends here.
  return false;
}
