/*
 * Turns records of the older sub-family and typology layouts into articles of the current tables.
 * The overrides supply what those records lack or hold in another form: an ident, the family's
 * number, the roll call. For typologies, reading takes two steps that share FSauvStructure:
 * DeserialiserAncien notes the structure, then FaireApresChargementArticle uses it once the
 * article has a number. The second must therefore follow the first before another record is read.
 */
#include "nettables/NetTableZV_SousFamilleAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetSousFamilleAvant8_0_0);
ZV_TYPEINFO(TypeNetSousFamilleAvant7_0_0);
ZV_TYPEINFO(TypeNetTypologieCoursAvant8_0_0);
ZV_TYPEINFO(TypeNetTypologieCoursAvant7_0_0);

constinit const TClasseAbstraite<> TNetSousFamilleAvant8_0_0::Classe{u"TNetSousFamilleAvant8_0_0", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetSousFamilleAvant7_0_0::Classe{u"TNetSousFamilleAvant7_0_0", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetTypologieCoursAvant8_0_0::Classe{u"TNetTypologieCoursAvant8_0_0",
                                                                         &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetTypologieCoursAvant7_0_0::Classe{u"TNetTypologieCoursAvant7_0_0",
                                                                         &TNetXiZV::Classe};

void TNetSousFamilleAvant7_0_0::DeserialiserAncien(const TypeNetSousFamilleAvant7_0_0& AAncien, TypeSousFamille& AX,
                                                   TRef<IErreur>& AErreur) {
  AX.Ident = FXi->GetIdentValide();
  // The record gives the family's position in its table, not an ident, so it is resolved to the
  // family's article number here.
  AX.NumeroFamille = DeserialiserPosition(this, TableDeNom(u"TXiFamille"),
                                          static_cast<uint32_t>(AAncien.PositionFamille), true, AErreur, false, 0);
  AX.Nom = AAncien.Nom.EnChaine();
}

template <class TNetAncien>
void TNetTypologieCoursAncienne<TNetAncien>::DeserialiserAncien(const TNetAncien& AAncien, TypeTypologieCours& AX,
                                                                TRef<IErreur>& AErreur) {
  // Saved before the inherited conversion and put back after it, so AX keeps the value it came in
  // with.
  const TypeAppelObligTypologieCours appel = AX.AppelObligatoire;
  TNetXiAncienne<TNetTypologieCours, TNetAncien>::DeserialiserAncien(AAncien, AX, AErreur);
  AX.AppelObligatoire = appel;
  // Set after the inherited call, so that nothing overwrites the fresh ident; the 8.0.0 layout
  // keeps its stored one.
  if constexpr (std::is_same_v<TNetAncien, TypeNetTypologieCoursAvant7_0_0>) AX.Ident = this->FXi->GetIdentValide();
  const TNetAncien a = AAncien;  // an aligned copy of the layout
  FSauvStructure = a.Structure;
}

template <class TNetAncien>
void TNetTypologieCoursAncienne<TNetAncien>::FaireApresChargementArticle(const uint8_t* ANetBuffer, uint32_t ANumero,
                                                                         TRef<IErreur>& AErreur, void* AArticle) {
  TNetXiAncienne<TNetTypologieCours, TNetAncien>::FaireApresChargementArticle(ANetBuffer, ANumero, AErreur, AArticle);
  // The set holds article numbers, which are known only at this point, not during the conversion.
  if (FSauvStructure != TypeStructureTypologieAvant7_0_0::ST_Classe) return;
  if (auto* typologies = dynamic_cast<TXiTypologieCours*>(this->FXi)) typologies->NoTypesDeGenreClasse().Ajouter(ANumero);
}
// The member bodies are in this source, so each layout must be instantiated here to link.
template class TNetTypologieCoursAncienne<TypeNetTypologieCoursAvant8_0_0>;
template class TNetTypologieCoursAncienne<TypeNetTypologieCoursAvant7_0_0>;
