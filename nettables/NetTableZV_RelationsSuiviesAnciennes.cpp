/*
 * Turns relation articles stored in four older layouts into today's business articles. Each
 * DeserialiserAncien resolves stored positions to article numbers through DeserialiserPosition,
 * which records its errors in AErreur, then takes a fresh ident from FXi. The course and resource
 * relations rebuild a current record from idents and run the current DeserialiserArticle on it;
 * the family and parentage relations fill AX themselves. The tables referred to must already hold
 * their articles, since numbers, genres and extraction are looked up in them.
 */
#include "nettables/NetTableZV_RelationsSuiviesAnciennes.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"

ZV_TYPEINFO(TypeNetRelationCoursAvant7_0_0);
ZV_TYPEINFO(TypeNetRelationFamilleAvant7_0_0);
ZV_TYPEINFO(TypeNetRelationParenteCoursAvant7_0_0);
ZV_TYPEINFO(TypeNetRelationRessourcesAvant7_0_0);

constinit const TClasseAbstraite<> TNetRelationCoursAvant7_0_0::Classe{u"TNetRelationCoursAvant7_0_0",
                                                                       &TNetRelationCours::Classe};
constinit const TClasseAbstraite<> TNetRelationFamilleAvant7_0_0::Classe{u"TNetRelationFamilleAvant7_0_0",
                                                                         &TNetRelationFamille::Classe};
constinit const TClasseAbstraite<> TNetRelationParenteCoursAvant7_0_0::Classe{
    u"TNetRelationParenteCoursAvant7_0_0", &TNetRelationParenteCours::Classe};
constinit const TClasseAbstraite<> TNetRelationRessourcesAvant7_0_0::Classe{u"TNetRelationRessourcesAvant7_0_0",
                                                                            &TNetRelationRessources::Classe};

namespace {
// The current records refer to articles by ident while the positions give numbers. A missing table
// or the number 0, left by a position not found, gives the ident 0 without a lookup.
uint32_t IdentDe(TXiClientServeur_* ATable, uint32_t ANumero) {
  return ATable && ANumero != 0 ? ATable->NumeroEnIdent(ANumero) : 0;
}
}  // namespace

void TNetRelationCoursAvant7_0_0::DeserialiserAncien(const TypeNetRelationCoursAvant7_0_0& AAncien,
                                                     TypeRelationCours& AX, TRef<IErreur>& AErreur) {
  TXiRessource* ressources = BaseXiZV()->XiRessource();
  TXiCours* cours = BaseXiZV()->XiCours();
  const uint32_t ressource = DeserialiserPosition(this, ressources, AAncien.PositionRessource, true, AErreur, false, 0);
  const uint32_t numeroCours = DeserialiserPosition(this, cours, AAncien.PositionCours, true, AErreur, false, 0);
  // The current reading gives the rest (the resource's genre, the base's
  // relation); its errors are those of the positions, already given.
  TypeNetRelationCours net{0, IdentDe(ressources, ressource), IdentDe(cours, numeroCours),
                           DomaineDepuisHebdomadaire(AAncien.DomaineRelation)};
  // Receives the second report of the same missing articles. With AErreur here, a resource not
  // found would be reported once by its position and again by its ident 0.
  TRef<IErreur> dejaDonnees;
  TNetRelationCours::DeserialiserArticle(net, AX, dejaDonnees, C);
  // These three come after the current reading so that they win over what it stored: net carries
  // the ident 0, and the numbers are already known from the positions.
  AX.Ident = FXi->GetIdentValide();
  AX.NumeroRessource = ressource;
  AX.NumeroCours = numeroCours;
}

void TNetRelationFamilleAvant7_0_0::DeserialiserAncien(const TypeNetRelationFamilleAvant7_0_0& AAncien,
                                                       TypeRelationFamille& AX, TRef<IErreur>& AErreur) {
  TBaseXiZV* b = BaseXiZV();
  AX.Ident = FXi->GetIdentValide();
  AX.NumeroFamille = DeserialiserPosition(this, b->XiFamille(), AAncien.PositionFamille, true, AErreur, false, 0);
  AX.NumeroSousFamille = DeserialiserPosition(this, b->XiSousFamille(), AAncien.PositionSousFamille, true, AErreur, false, 0);
  TypeFamille famille{};
  // Without its family the element's table cannot be chosen, so PositionElement is not even looked
  // up and gives no error of its own.
  if (AX.NumeroFamille == 0 || !b->XiFamille()->TryGet(AX.NumeroFamille, famille)) return;
  const TypeGenresFamilles& genres = famille.Genres;
  std::u16string_view table;
  // The first genre found wins: a family with GF_Eleves and GF_Modules stops at GF_Eleves, and its
  // element is looked up among that genre's table.
  for (TypeGenreFamilles g : {GF_Matieres, GF_Eleves, GF_Cursus, GF_Modules}) {
    if (genres.Contient(g)) {
      AX.GenreFamille = g;
      table = TableDuGenre(g);
      break;
    }
  }
  if (table.empty()) {
    // The resources, the genre the last of the three the family has.
    table = u"TXiRessource";
    // No break here, unlike above: a family with GF_Professeurs and GF_Salles ends with GF_Salles.
    // The table is the same for the three, so only the genre depends on the order.
    for (TypeGenreFamilles g : {GF_Professeurs, GF_Classes, GF_Salles})
      if (genres.Contient(g)) AX.GenreFamille = g;
  }
  AX.NumeroElement = DeserialiserPosition(this, TableDeNom(table), AAncien.PositionElement, true, AErreur, false, 0);
}

void TNetRelationParenteCoursAvant7_0_0::DeserialiserAncien(const TypeNetRelationParenteCoursAvant7_0_0& AAncien,
                                                            TypeRelationParenteCours& AX, TRef<IErreur>& AErreur) {
  TXiCours* cours = BaseXiZV()->XiCours();
  AX.Ident = FXi->GetIdentValide();
  AX.NumeroCoursPere = DeserialiserPosition(this, cours, AAncien.PositionCoursPere, true, AErreur, false, 0);
  AX.NumeroCoursFils = DeserialiserPosition(this, cours, AAncien.PositionCoursFils, true, AErreur, false, 0);
  // The son takes its father's extraction, which older bases did not keep
  // with the son.
  TypeCours pere{}, fils{};
  // Without a son there is nothing to align; the relation is still filled, with the number 0.
  if (AX.NumeroCoursFils == 0 || !cours->TryGet(AX.NumeroCoursFils, fils)) return;
  // The order of the tests matters: pere is filled by TryGet before EstExtrait is read. An absent
  // father gives false, which also clears the flag of a son that had it.
  const bool extrait = AX.NumeroCoursPere != 0 && cours->TryGet(AX.NumeroCoursPere, pere) && pere.EstExtrait;
  if (fils.EstExtrait == extrait) return;
  fils.EstExtrait = extrait;
  // This changes the course table, not the relation being read. It is the whole article read by
  // TryGet that goes back, so the other fields keep their values.
  cours->ModifierArticle(AX.NumeroCoursFils, fils);
}

void TNetRelationRessourcesAvant7_0_0::DeserialiserAncien(const TypeNetRelationRessourcesAvant7_0_0& AAncien,
                                                          TypeRelationRessources& AX, TRef<IErreur>& AErreur) {
  TXiRessource* ressources = BaseXiZV()->XiRessource();
  const uint32_t r1 = DeserialiserPosition(this, ressources, AAncien.PositionRessource1, true, AErreur, false, 0);
  const uint32_t r2 = DeserialiserPosition(this, ressources, AAncien.PositionRessource2, true, AErreur, false, 0);
  // The current reading gives the copies of the resources and the flags;
  // its errors are those of the positions, already given.
  TypeNetRelationRessources net{0, IdentDe(ressources, r1), IdentDe(ressources, r2), AAncien.Obligatoire};
  TRef<IErreur> dejaDonnees;
  TNetRelationRessources::DeserialiserArticle(net, AX, dejaDonnees, C);
  AX.Ident = FXi->GetIdentValide();
  // Set last, so the numbers found by position replace those the current reading derived from the
  // idents.
  AX.NumeroRessource1 = r1;
  AX.NumeroRessource2 = r2;
}
