/*
 * Rebuilds subject contributions from two older stored layouts as records of one table. Both
 * readers pass their fields to the same steps and differ only in the lookup they hand over: one
 * resolves stored idents, the other stored positions. That lookup captures the caller's error
 * reference, so lookup errors and the class contribution's error reach the same AErreur. The
 * factory supplies the destination table, creating it on the product base when the caller has none
 * to give.
 */
#include "nettables/NetTableZV_ApportMatiere.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "nettables/NetBaseZV.h"

ZV_TYPEINFO(TypeNetApportMatiereAvant8_0_0);
ZV_TYPEINFO(TypeNetApportMatiereAvant7_0_0);

constinit const TClasseAbstraite<> TNetApportMatiereAvant8_0_0::Classe{u"TNetApportMatiereAvant8_0_0",
                                                                        &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetApportMatiereAvant7_0_0::Classe{u"TNetApportMatiereAvant7_0_0",
                                                                        &TNetXiZV::Classe};

// The lookup is a template parameter because each caller passes its own lambda. Both callers are
// in this unit, so the definition can stay here without explicit instantiations.
template <class TNetX>
template <class FReference>
void TNetApportMatiere_Base<TNetX>::Lire(uint32_t AIdent, int32_t AApport, TypeGenreApportAvant8_0_0 AGenre,
                                         TypeApportMatiereAvant8_0_0& AX, TRef<IErreur>& AErreur,
                                         FReference AReference, uint32_t AMatiere, uint32_t AElement,
                                         uint32_t AType) {
  AX.Ident = AIdent;
  AX.QuotiteMatiere = AApport;
  // With these two flags an unresolved type reads as 0 without an error, whereas the element and
  // the subject below use the opposite flags and report theirs.
  AX.NumeroType = AReference(u"TXiTypologieCours", AType, false, true);
  AX.GenreApport = AGenre;
  // Preset because the class branch assigns no element: a class contribution stored with element
  // 77 still reads as 0, and 77 is never looked up.
  AX.NumeroElement = 0;
  TRef<IErreur> retenue;
  switch (AGenre) {
    case TypeGenreApportAvant8_0_0::ApportCursus:
      AX.NumeroElement = AReference(u"TXiCursus", AElement, true, false);
      break;
    case TypeGenreApportAvant8_0_0::ApportModule:
      AX.NumeroElement = AReference(u"TXiModule", AElement, true, false);
      break;
    case TypeGenreApportAvant8_0_0::ApportClasse:
      // A class no longer receives contributions of its own.
      retenue = NouvelleErreurNet(u"Plus d'apport de classe dans RelationApportMatiere");
      break;
  }
  // The error is recorded without leaving the method, so the subject is still resolved and the
  // record is still filled.
  if (retenue) EncapsulerErreur(TRef<IResultat>(retenue), AErreur, u"Export TNetRelationApportMatiere");
  AX.NumeroMatiere = AReference(u"TXiMatiere", AMatiere, true, false);
}

void TNetApportMatiereAvant8_0_0::DeserialiserArticle(const TypeNetApportMatiereAvant8_0_0& ANet,
                                                      TypeApportMatiereAvant8_0_0& AX, TRef<IErreur>& AErreur,
                                                      T_NetCommande) {
  const TypeNetApportMatiereAvant8_0_0 n = ANet;  // an aligned copy of the packed layout
  Lire(n.Ident, n.Apport, n.GenreApport, AX, AErreur,
       [&](std::u16string_view ATable, uint32_t AIdent, bool AZeroManquant, bool AAvecDefaut) {
         return IdentEnNumeroOuErreur(TableDeNom(ATable), AIdent, AZeroManquant, FXi, AErreur, AAvecDefaut, 0);
       },
       n.IdentMatiere, n.IdentElement, n.IdentType);
}

void TNetApportMatiereAvant7_0_0::DeserialiserArticle(const TypeNetApportMatiereAvant7_0_0& ANet,
                                                      TypeApportMatiereAvant8_0_0& AX, TRef<IErreur>& AErreur,
                                                      T_NetCommande) {
  // This layout stores no ident, so one is requested from the destination table for each article
  // read.
  Lire(FXi->GetIdentValide(), ANet.Apport, ANet.GenreApport, AX, AErreur,
       [&](std::u16string_view ATable, uint32_t APosition, bool AZeroManquant, bool AAvecDefaut) {
         return DeserialiserPosition(this, TableDeNom(ATable), APosition, AZeroManquant, AErreur, AAvecDefaut, 0);
       },
       static_cast<uint32_t>(ANet.PositionMatiere), static_cast<uint32_t>(ANet.PositionElement),
       static_cast<uint32_t>(ANet.PositionType));
}

template <class C>
TNetXi* FabriqueNetApportMatiere(TNetBaseZV* ANetBase, const TypeLigneNetBaseZV& ALigne, TXiClientServeur_* AXi) {
  TBaseXiZV* base = ANetBase->BaseXiZV();
  // A table passed in is reused as it is. Creating one regardless would give the base a second
  // contribution table.
  if (!AXi) {
    AXi = Creer<TXiApportMatiere>(base->XiMatiereCursus(), base->XiApportCursus(), base->XiTypologieCours(),
                                  base->XiRessourceCursus(), base->XiPersonnalisationCursus(),
                                  base->XiRelationCursusModule(), base->XiRessource());
    // Once added, the table can be found by name in the base, which lets a later call receive it
    // instead of creating another.
    base->AjouterTable(AXi);
  }
  return FabriqueNetXiZVDe<C>(ANetBase, ALigne, AXi);
}
// The template's body is visible only in this unit, so other units can link only to the
// instantiations listed here. A further layout needs its own line.
template TNetXi* FabriqueNetApportMatiere<TNetApportMatiereAvant8_0_0>(TNetBaseZV*, const TypeLigneNetBaseZV&,
                                                                       TXiClientServeur_*);
template TNetXi* FabriqueNetApportMatiere<TNetApportMatiereAvant7_0_0>(TNetBaseZV*, const TypeLigneNetBaseZV&,
                                                                       TXiClientServeur_*);
