/*
 * Wires the family relation table: the constructor keeps the linked tables and creates the indexes
 * that the header's searches read by leading columns. Reference declaration then adds the link
 * that depends on the genre, and a helper removes repeats from sub-family lists.
 */
#include "model/tables/TableZV_RelationFamille.h"

#include <algorithm>

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeRelationFamille);

TXiRelationFamille_Base::TXiRelationFamille_Base(TXiCursus* ATableCursus, TXiEleve* ATableEleve,
                                                 TXiFamille* ATableFamille, TXiMatiere* ATableMatiere,
                                                 TXiModule* ATableModule, TXiRessource* ATableRessource,
                                                 TXiSousFamille* ATableSousFamille)
    : FTableCursus(ATableCursus),
      FTableEleve(ATableEleve),
      FTableFamille(ATableFamille),
      FTableMatiere(ATableMatiere),
      FTableModule(ATableModule),
      FTableRessource(ATableRessource),
      FTableSousFamille(ATableSousFamille) {
  // The genre belongs in this unique key because element numbers come from different tables:
  // subject 12 and student 12 can share a sub-family.
  FIndexParElementFamilleGenreEtSousFamille =
      CreerIndex(true, {u"NumeroElement", u"NumeroFamille", u"GenreFamille", u"NumeroSousFamille"}, 2);
  FIndexParFamilleEtElement = CreerIndex(false, {u"NumeroFamille", u"NumeroElement"}, 3);
  FIndexParFamilleGenreEtElement = CreerIndex(false, {u"NumeroFamille", u"GenreFamille", u"NumeroElement"}, 4);
  FIndexParFamilleEtSousFamille = CreerIndex(false, {u"NumeroFamille", u"NumeroSousFamille"}, 5);
  FIndexParElementEtGenre = CreerIndex(false, {u"NumeroElement", u"GenreFamille"}, 6);
}

void TXiRelationFamille_Base::DeclarerReferences() {
  TXiTableZV<TypeRelationFamille>::DeclarerReferences();
  // NumeroElement carries no fixed reference in the record description, so its target table is
  // declared through GenreFamille.
  DeclarerReferenceDuGenre<TypeGenreFamilles>(false, u"GenreFamille", u"NumeroElement");
}

TCardinalDynArray TXiRelationFamille::SansDoublons(const TCardinalDynArray& AValeurs) {
  TCardinalDynArray r;
  // Searching the result itself keeps first-met order: {7, 3, 7, 5} gives {7, 3, 5}.
  for (uint32_t v : AValeurs)
    if (std::find(r.begin(), r.end(), v) == r.end()) r.push_back(v);
  return r;
}
