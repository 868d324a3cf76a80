/*
 * Rewrites each old contribution as a subject-in-curriculum, a contribution per course type and,
 * for class-genre types, personalisations. Convertir drives the loop and isolates refusals record
 * by record, while ConvertirApport does the work in dependency order: each article created needs
 * the number of the one before it.
 */
#include "model/tables/TableZV_ApportMatiere.h"

#include <set>
#include <vector>

#include "foundation/object/TypeInfoDescribe.h"
#include "model/tables/TableZV_MatiereCursus.h"
#include "model/tables/TableZV_RelationsCursus.h"
#include "model/tables/TableZV_Ressource.h"
#include "model/tables/TableZV_RessourceCursus.h"
#include "model/tables/TableZV_TypologieCours.h"

ZV_TYPEINFO(TypeApportMatiereAvant8_0_0);

TXiApportMatiere::TXiApportMatiere(TXiMatiereCursus* AXiMatiereCursus, TXiApportCursus* AXiApportCursus,
                                   TXiTypologieCours* AXiTypologieCours, TXiRessourceCursus* AXiRessourceCursus,
                                   TXiPersonnalisationCursus* AXiPersonnalisationCursus,
                                   TXiRelationCursusModule* AXiRelationCursusModule, TXiRessource* AXiRessource)
    : FXiApportCursus(AXiApportCursus),
      FXiMatiereCursus(AXiMatiereCursus),
      FXiTypologieCours(AXiTypologieCours),
      FXiRessourceCursus(AXiRessourceCursus),
      FXiPersonnalisationCursus(AXiPersonnalisationCursus),
      FXiRelationCursusModule(AXiRelationCursusModule),
      FXiRessource(AXiRessource) {}

void TXiApportMatiere::Convertir() {
  // The records are copied out first, so no article is created while the creation index is being
  // walked.
  std::vector<TypeApportMatiereAvant8_0_0> anciens;
  for (TypeIter<TypeApportMatiereAvant8_0_0> it = FIndexCreation->FromStart(); it.Suivant();)
    anciens.push_back(it.Article());
  for (const TypeApportMatiereAvant8_0_0& ancien : anciens) {
    // A contribution whose articles the tables refuse (a class's, which has
    // no element any more; a subject or type gone) is left as read, and the
    // others are converted.
    try {
      ConvertirApport(ancien);
    } catch (const Exception&) {
    }
  }
}

void TXiApportMatiere::ConvertirApport(const TypeApportMatiereAvant8_0_0& AAncien) {
  const TypeGenreApport genre = ConvertirGenreApport(AAncien.GenreApport);
  uint32_t matiereCursus =
      FXiMatiereCursus->NumeroArticleDeGenreElementEtMatiere(genre, AAncien.NumeroElement, AAncien.NumeroMatiere);
  // Old records that differ only by course type share one subject-in-curriculum: for subject 7 in
  // curriculum 3 with types 1 and 2, the first record creates it, the second finds it, and each
  // then adds its own contribution.
  if (!matiereCursus) {
    TypeMatiereCursus m{};
    FXiMatiereCursus->InitialiserArticle(m);
    m.NumeroMatiere = AAncien.NumeroMatiere;
    m.GenreApport = genre;
    m.NumeroElement = AAncien.NumeroElement;
    m.Nature = NA_Obligatoire;
    m.NumeroLibelle = 0;
    m.ECTS = 0;
    matiereCursus = CreerCSAvecIdentZV(FXiMatiereCursus, m);
  }
  // This test comes after the creation above, so a zero quota still leaves the subject in its
  // curriculum or module, only without hours.
  if (AAncien.QuotiteMatiere == 0) return;
  TypeApportCursus a{};
  FXiApportCursus->InitialiserArticle(a);
  a.NumeroMatiereCursus = matiereCursus;
  a.NumeroType = AAncien.NumeroType;
  a.QuotiteMatiere = AAncien.QuotiteMatiere;
  const uint32_t apport = CreerCSAvecIdentZV(FXiApportCursus, a);
  if (!FXiTypologieCours->NoTypesDeGenreClasse().Contient(AAncien.NumeroType)) return;
  // The curricula concerned, ascending.
  std::set<uint32_t> cursus;
  if (AAncien.GenreApport == TypeGenreApportAvant8_0_0::ApportCursus) {
    cursus.insert(AAncien.NumeroElement);
  } else {
    for (uint32_t c : FXiRelationCursusModule->NumerosCursusDeModuleNumero(AAncien.NumeroElement)) cursus.insert(c);
  }
  for (uint32_t c : cursus) {
    for (uint32_t rc : FXiRessourceCursus->NumerosArticlesDeCursusNumero(c)) {
      TypeRessourceCursus lien{};
      if (!FXiRessourceCursus->TryGet(rc, lien)) continue;
      // Only links to classes count; a curriculum's other resources get no personalisation.
      if (FXiRessource->GenreRessourceNumero(lien.NumeroRessource) != TypeGenreRessource::Classe) continue;
      TypePersonnalisationCursus p{};
      FXiPersonnalisationCursus->InitialiserArticle(p);
      // The personalisation names the link between class and curriculum, not the class, so a class
      // following two of these curricula gets one for each.
      p.NoRessourceCursus = rc;
      p.NoApportCursus = apport;
      CreerCSAvecIdentZV(FXiPersonnalisationCursus, p);
    }
  }
}
