/*
 * Translates four relation tables between their stored blocks and the articles in memory, and
 * passes the effects of each change on to the business rules. Reading and writing go through the
 * base class first, then add what a fixed reference cannot express: a table chosen by genre, or
 * fields copied from the linked resources. The hooks around a change share one pattern: what a
 * deletion touches is read before it, while the relation still exists, and what a creation touches
 * is read after it. Rules that work on a current article need the table's cursor moved, so it is
 * saved first and restored on exit.
 */
#include "nettables/NetTableZV_RelationsSuivies.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "nettables/ReglesReseauZV.h"

ZV_TYPEINFO(TypeNetRelationCours);
ZV_TYPEINFO(TypeNetRelationFamille);
ZV_TYPEINFO(TypeNetRelationParenteCours);
ZV_TYPEINFO(TypeNetRelationRessources);

// constinit has these descriptions initialised at compile time, so no other file's static
// initialisation can meet them half built.
constinit const TClasseAbstraite<> TNetRelationCours::Classe{u"TNetRelationCours", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetRelationFamille::Classe{u"TNetRelationFamille", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetRelationParenteCours::Classe{u"TNetRelationParenteCours", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetRelationRessources::Classe{u"TNetRelationRessources", &TNetXiZV::Classe};

namespace {
// The hooks act on the orders of the server, never while a base loads.
bool EnChargement(TypeEtatsBase AEtats) { return AvecEtat(AEtats, ebEnChargement); }
// Stricter than the negation of EnChargement: a base in neither state passes that test but fails
// this one.
bool BaseChargee(TypeEtatsBase AEtats) { return AvecEtat(AEtats, ebBaseChargee) && !EnChargement(AEtats); }

// Saves a table's cursor and restores it on every exit.
class TCurseurSauve {
 public:
  // A null table is accepted and makes both ends do nothing.
  explicit TCurseurSauve(TXiCourant* ATable) : FTable(ATable) {
    if (FTable) FTable->SauverCourant();
  }
  ~TCurseurSauve() {
    if (FTable) FTable->RestaurerCourant();
  }
  // A copy would restore the same cursor a second time.
  TCurseurSauve(const TCurseurSauve&) = delete;
  TCurseurSauve& operator=(const TCurseurSauve&) = delete;

 private:
  TXiCourant* FTable;
};

// The resource ANumero of the base where it lies (no copy of its texts),
// nullptr without a base, for 0 or a missing one.
const TypeRessource* RessourceEnPlace(TBaseXiZV* ABase, uint32_t ANumero) {
  if (!ABase || !ANumero) return nullptr;
  // The pointer leads into the table's own article, so use it at once and do not keep it across a
  // change to the table.
  const auto* a = ABase->XiRessource()->GetArticle(ANumero);
  return a ? &a->FContenu : nullptr;
}
}  // namespace

// --- Resource-course relation ---

void TNetRelationCours::DeserialiserArticle(const TypeNetRelationCours& ANet, TypeRelationCours& AX,
                                            TRef<IErreur>& AErreur, T_NetCommande ACommande) {
  TNetXiZVType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  // Must follow the base call, which turns the resource's ident into the number looked up here.
  // When the resource is missing, the genre is left as it stands.
  if (const TypeRessource* ressource = RessourceEnPlace(BaseXiZV(), AX.NumeroRessource)) AX.Genre = ressource->Genre;
  // An article read from a stored block belongs to the base, so SerialiserArticle will not refuse
  // it as local.
  AX.Persistance = epBase;
}

void TNetRelationCours::SerialiserArticle(const TypeRelationCours& AX, TypeNetRelationCours& ANet,
                                          TRef<IErreur>& AErreur, uint32_t ANumero) {
  if (AX.Persistance == epLocale) {
    // Its content never leaves the working copy.
    TRef<IErreur> e;
    // The refusal travels in its own error object, and the exception leaves before the base class
    // has written anything to ANet.
    AjouterErreurSerialisation(e, u"Relation cours locale");
    throw EExceptionSerialisationArticle(TRef<IResultat>(e));
  }
  TNetXiZVType::SerialiserArticle(AX, ANet, AErreur, ANumero);
}

void TNetRelationCours::FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero, void* AContenu) {
  if ((ACommande == M || ACommande == S) && !EnChargement(EtatsBase())) {
    // The resource the relation had before the change.
    TypeRelationCours avant{};
    // Read before the base class goes on, while the table still holds the former content: for a
    // deletion there would be nothing left to read afterwards.
    if (ANumero && ArticleExiste(ANumero, &avant)) ReglesReseauZV().AjouterRessourceAMettreAJour(avant.NumeroRessource);
  }
  TNetXiZVType::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
}

void TNetRelationCours::FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) {
  TNetXiZVType::FaireApresNetModificationArticle(ACommande, ANumero);
  // Only a creation is handled here, as its article cannot be read before the change; M and S were
  // dealt with in the hook before.
  if (ACommande != C || EnChargement(EtatsBase())) return;
  TypeRelationCours cree{};
  if (ANumero && ArticleExiste(ANumero, &cree)) ReglesReseauZV().AjouterRessourceAMettreAJour(cree.NumeroRessource);
}

// --- Element-family relation ---

std::u16string_view TNetRelationFamille::TableDuGenre(TypeGenreFamilles AGenre) {
  switch (AGenre) {
    case GF_Matieres: return u"TXiMatiere";
    case GF_Eleves: return u"TXiEleve";
    case GF_Cursus: return u"TXiCursus";
    case GF_Modules: return u"TXiModule";
    // Teachers, classes and rooms share the resources' table; a genre with no case of its own ends
    // here too.
    default: return u"TXiRessource";
  }
}

void TNetRelationFamille::DeserialiserArticle(const TypeNetRelationFamille& ANet, TypeRelationFamille& AX,
                                              TRef<IErreur>& AErreur, T_NetCommande ACommande) {
  TNetXiZVType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  // The base class cannot translate this ident, since its record names no table for it. The genre
  // decides: ident 12 is a student with GF_Eleves but a resource with GF_Salles.
  AX.NumeroElement =
      IdentEnNumeroOuErreur(TableDeNom(TableDuGenre(ANet.GenreFamille)), ANet.IdentElement, true, FXi, AErreur, false, 0);
}

void TNetRelationFamille::SerialiserArticle(const TypeRelationFamille& AX, TypeNetRelationFamille& ANet,
                                            TRef<IErreur>& AErreur, uint32_t ANumero) {
  TNetXiZVType::SerialiserArticle(AX, ANet, AErreur, ANumero);
  // The reverse translation has to choose its table from the same genre, or the ident would be
  // read back in another table.
  ANet.IdentElement =
      NumeroEnIdentOuErreur(TableDeNom(TableDuGenre(AX.GenreFamille)), AX.NumeroElement, true, FXi, AErreur, false, 0);
}

void TNetRelationFamille::RafraichirMatiere(uint32_t ANumero) {
  TBaseXiZV* base = BaseXiZV();
  TypeRelationFamille relation{};
  if (!base || !ANumero || !ArticleExiste(ANumero, &relation)) return;
  // Saved before any move: the steps below change the current subject, and the caller must find
  // its cursors where it left them.
  TCurseurSauve familles(base->XiFamille()), matieres(base->XiMatiere()), cours(base->XiCours());
  TypeFamille famille{};
  // The family's own genres decide here, not the GenreFamille of the relation. A family without
  // subjects ends the work.
  if (!base->XiFamille()->TryGet(relation.NumeroFamille, famille) || !famille.Genres.Contient(GF_Matieres)) return;
  // The rule called next takes no number and works on the current subject, so this move must
  // succeed first.
  if (!base->XiMatiere()->AccederParNumero(relation.NumeroElement)) return;
  ReglesReseauZV().RafraichirRessourcesDesCoursDeLaMatiereCourante();
}

void TNetRelationFamille::FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero, void* AContenu) {
  // A deleted relation can no longer be read afterwards, so its subject is refreshed beforehand.
  if (ACommande == S && !EnChargement(EtatsBase())) RafraichirMatiere(ANumero);
  TNetXiZVType::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
}

void TNetRelationFamille::FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) {
  TNetXiZVType::FaireApresNetModificationArticle(ACommande, ANumero);
  // Done after the base call so that RafraichirMatiere reads the new content; for a modification
  // that is the new element.
  if ((ACommande == C || ACommande == M) && !EnChargement(EtatsBase())) RafraichirMatiere(ANumero);
}

// --- Parent-child course relation ---

void TNetRelationParenteCours::FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) {
  TNetXiZVType::FaireApresNetModificationArticle(ACommande, ANumero);
  TypeRelationParenteCours relation{};
  // After a deletion the relation is gone and its parent course cannot be found from it, hence the
  // early return for S.
  if (ACommande == S || !BaseChargee(EtatsBase()) || !BaseXiZV() || !ANumero || !ArticleExiste(ANumero, &relation))
    return;
  TCurseurSauve cours(BaseXiZV()->XiCours());
  // The visibility rule acts on the current course, so the parent is made current first; if it is
  // missing, nothing is recomputed.
  if (BaseXiZV()->XiCours()->AccederParNumero(relation.NumeroCoursPere)) ReglesReseauZV().MettreAJourVisibiliteCoursCourant();
}

// --- Resource-resource relation ---

void TNetRelationRessources::DeserialiserArticle(const TypeNetRelationRessources& ANet, TypeRelationRessources& AX,
                                                 TRef<IErreur>& AErreur, T_NetCommande ACommande) {
  TNetXiZVType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  // Comes second because it looks the resources up by the numbers the base call has just set.
  CompleterArticle(AX, ACommande);
}

void TNetRelationRessources::CompleterArticle(TypeRelationRessources& AX, T_NetCommande ACommande) {
  // Only the fields taken are copied from each resource.
  if (const TypeRessource* r = RessourceEnPlace(BaseXiZV(), AX.NumeroRessource1)) CopierRessourceDeRelation(AX, 1, *r);
  // The two sides are independent: a missing resource leaves its own fields alone and does not
  // stop the other's copy.
  if (const TypeRessource* r = RessourceEnPlace(BaseXiZV(), AX.NumeroRessource2)) CopierRessourceDeRelation(AX, 2, *r);
  // The stored block has no room for these two flags. A creation gives them their starting values;
  // a modification leaves those already in AX.
  if (ACommande == C) {
    AX.EstExtrait = false;
    AX.EstVisualisable = true;
  }
}

void TNetRelationRessources::RafraichirSallesDifferentes(const TypeRelationRessources& AArticle) {
  // Depends on the genres copied by CompleterArticle. Rooms 4 and 9 pass number 4; rooms 4 and 4,
  // or a teacher and a room, pass nothing.
  if (AArticle.GenreRessource1 == TypeGenreRessource::Salle && AArticle.GenreRessource2 == TypeGenreRessource::Salle &&
      AArticle.NumeroRessource1 != AArticle.NumeroRessource2)
    ReglesReseauZV().AjouterRessourcesAMettreAJour({AArticle.NumeroRessource1});
}

void TNetRelationRessources::FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero,
                                                              void* AContenu) {
  TypeRelationRessources article{};
  if (ACommande == S && BaseChargee(EtatsBase()) && ANumero && ArticleExiste(ANumero, &article))
    RafraichirSallesDifferentes(article);
  TNetXiZVType::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
}

void TNetRelationRessources::FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) {
  TNetXiZVType::FaireApresNetModificationArticle(ACommande, ANumero);
  // Modifications stop here, and deletions have been handled in the hook before.
  if (ACommande != C || !BaseChargee(EtatsBase()) || !ANumero) return;
  IReglesReseauZV& regles = ReglesReseauZV();
  regles.MettreAJourVisibiliteRelationRessources(ANumero, regles.FiltrageDonneesActif());
  // Read again: the visibility may have changed it.
  TypeRelationRessources article{};
  if (ArticleExiste(ANumero, &article)) RafraichirSallesDifferentes(article);
}

// --- SQL descriptions ---

ZV_STRUCTURE_NET_ZV(TNetRelationCours, u"ZTV_RELATIONCOURS", ColonneNet<&TypeNetRelationCours::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetRelationCours::IdentRessource>(u"IDENTRESSOURCE")
                        .NonNulle()
                        .Fk(u"FK_RELATIONCOURSRESSOURCE"),
                    ColonneNet<&TypeNetRelationCours::IdentCours>(u"IDENTCOURS").NonNulle().Fk(u"FK_RELATIONCOURSCOURS"),
                    ColonneNet<&TypeNetRelationCours::DomaineRelation>(u"DOMAINERELATION"))
// The element's ident has no foreign key: its table follows the genre.
ZV_STRUCTURE_NET_ZV(TNetRelationFamille, u"ZTV_RELATIONFAMILLE", ColonneNet<&TypeNetRelationFamille::Ident>(u"IDENT"),
                    EnReferenceSansFK(ColonneNet<&TypeNetRelationFamille::IdentElement>(u"IDENTELEMENT").NonNulle()),
                    ColonneNet<&TypeNetRelationFamille::GenreFamille>(u"GENREFAMILLE", 50),
                    ColonneNet<&TypeNetRelationFamille::IdentFamille>(u"IDENTFAMILLE")
                        .NonNulle()
                        .Fk(u"FK_RELATIONFAMILLEFAMILLE"),
                    ColonneNet<&TypeNetRelationFamille::IdentSousFamille>(u"IDENTSOUSFAMILLE")
                        .NonNulle()
                        .Fk(u"FK_RELATIONFAMILLESOUSFAMILLE"))
ZV_STRUCTURE_NET_ZV(TNetRelationParenteCours, u"ZTV_RELATIONPARENTECOURS",
                    ColonneNet<&TypeNetRelationParenteCours::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetRelationParenteCours::IdentCoursPere>(u"IDENTCOURSPERE")
                        .NonNulle()
                        .Fk(u"FK_RELPARENTECOURSCOURSPERE"),
                    ColonneNet<&TypeNetRelationParenteCours::IdentCoursFils>(u"IDENTCOURSFILS")
                        .NonNulle()
                        .Fk(u"FK_RELPARENTECOURSCOURSFILS")
                        .Unique(u"IX_ZTV_RELATIONPARENTECOURS"))
ZV_STRUCTURE_NET_ZV(TNetRelationRessources, u"ZTV_RELATIONRESSOURCES",
                    ColonneNet<&TypeNetRelationRessources::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetRelationRessources::IdentRessource1>(u"IDENTRESSOURCE1")
                        .NonNulle()
                        .Fk(u"FK_RELATIONRESSOURCESRESS1")
                        .Unique(u"IX_ZTV_RELATIONRESSOURCES"),
                    ColonneNet<&TypeNetRelationRessources::IdentRessource2>(u"IDENTRESSOURCE2")
                        .NonNulle()
                        .Fk(u"FK_RELATIONRESSOURCESRESS2")
                        .Unique(u"IX_ZTV_RELATIONRESSOURCES"),
                    ColonneNet<&TypeNetRelationRessources::Obligatoire>(u"OBLIGATOIRE"))

bool TNetRelationFamille::GetInfosStructure(const TStructuresTable& AStructures, TStructureTable& AInfos) {
  if (!TNetXiZVType::GetInfosStructure(AStructures, AInfos)) return false;
  // The genre is part of the key because idents belong to their tables: subject 12 and student 12
  // may both be linked to family 3 and its sub-family 5. The index is added by hand since its
  // order, family before genre, differs from that of the columns.
  AjouterIndexUniqueNetZV(AInfos, u"IX_ZTV_RELATIONFAMILLE",
                          {u"IDENTELEMENT", u"IDENTFAMILLE", u"GENREFAMILLE", u"IDENTSOUSFAMILLE"});
  return true;
}
