/*
 * Creates, changes and deletes resources by handing the work to the ZV services, and answers
 * questions about them by reading the tables and indexes of the same base. The base is resolved
 * from ABase by BaseDesRegles, then passed on so that nested calls stay on it. Look-ups by text go
 * through one index walk that adds an exact comparison. Public walks gather the numbers first,
 * save the cursor, then position it for the routine. Functions about the current resource depend
 * on the caller having placed the cursor. The control of a room count combines the lists, the
 * courses and the overlap test found here.
 */
#include "rules/SupRessource.h"

#include <algorithm>
#include <vector>

#include "app/runtime/Options.h"
#include "app/runtime/ResultatTableau.h"
#include "model/services/ServiceZV_Classe.h"
#include "model/services/ServiceZV_Groupe.h"
#include "model/services/ServiceZV_Option.h"
#include "model/services/ServiceZV_Professeur.h"
#include "model/services/ServiceZV_Ressource.h"
#include "model/services/ServiceZV_Salle.h"
#include "model/services/ServiceZV_TD.h"
#include "app/translation/Traduction.h"
#include "foundation/text/Temps.h"
#include "rules/BaseRegles.h"
#include "rules/ClientServicesZV.h"
#include "rules/SupCours.h"
#include "rules/SupFicheCours.h"
#include "rules/SupMAJRessource.h"
#include "rules/SupParcours.h"
#include "rules/SupParenteCours.h"
#include "rules/SupPartition.h"
#include "rules/SupRelationRessources.h"
#include "rules/SupTauxOccupation.h"
#include "rules/requetes/ParcoursIndex.h"
#include "rules/requetes/Requetes_Ressources.h"
#include "users/droits/DroitsFonctionnels.h"

namespace {
// A creation through the service I: AAppel(service, number created). The
// resource table stands on the new resource; 0 and no move on failure.
template <class I, class F>
uint32_t Creation(TBaseXiZV* ABase, F&& AAppel) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  uint32_t cree = 0;
  // A refusal by the service returns before the cursor is touched, so the caller's current
  // resource stays.
  if (!AppelerServiceZV<I>(b, [&](I& AService) { return AAppel(AService, cree); })) return 0;
  // The new number is looked for in the same base the service was called on. It is returned when
  // it is not 0, exists there and the cursor could move to it; in the other cases the answer is 0.
  return cree && b.XiRessource()->Existe(cree) && b.XiRessource()->AccederParNumero(cree) ? cree : 0;
}

// The number is read from the cursor at the moment of the call; elsewhere in the code 0 is treated
// as no current resource.
uint32_t RessourceCourante(TBaseXiZV* ABase) { return BaseDesRegles(ABase).XiRessource()->NumeroArticleCourant(); }
}  // namespace

uint32_t CreerClasse(const Chaine& ACode, const Chaine& ANom, uint32_t AEffectif, TBaseXiZV* ABase) {
  return Creation<IServiceClasse>(ABase, [&](IServiceClasse& s, uint32_t& n) { return s.Creer(ACode, ANom, AEffectif, n); });
}

uint32_t CreerGroupe(const Chaine& ACode, const Chaine& ANom, uint32_t AEffectif, TBaseXiZV* ABase) {
  return Creation<IServiceGroupe>(ABase, [&](IServiceGroupe& s, uint32_t& n) { return s.Creer(ACode, ANom, AEffectif, n); });
}

uint32_t CreerOption(const Chaine& ACode, const Chaine& ANom, uint32_t ANumeroPartition, uint32_t AEffectif,
                     TBaseXiZV* ABase) {
  return Creation<IServiceOption>(
      ABase, [&](IServiceOption& s, uint32_t& n) { return s.Creer(ACode, ANom, ANumeroPartition, AEffectif, n); });
}

uint32_t CreerProfesseur(const Chaine& ACode, const Chaine& ANom, const Chaine& APrenom, int32_t AApportAnnuel,
                         TBaseXiZV* ABase) {
  return Creation<IServiceProfesseur>(
      ABase, [&](IServiceProfesseur& s, uint32_t& n) { return s.Creer(ACode, ANom, APrenom, AApportAnnuel, n); });
}

uint32_t CreerSalle(const Chaine& ACode, const Chaine& ANom, uint32_t AEffectif, TBaseXiZV* ABase) {
  return Creation<IServiceSalle>(ABase, [&](IServiceSalle& s, uint32_t& n) { return s.Creer(ACode, ANom, AEffectif, n); });
}

uint32_t CreerTD(const Chaine& ACode, const Chaine& ANom, uint32_t ANumeroPartition, bool ACreerRelationsTDs,
                 uint32_t AEffectif, TBaseXiZV* ABase) {
  return Creation<IServiceTD>(ABase, [&](IServiceTD& s, uint32_t& n) {
    return s.Creer(ACode, ANom, ANumeroPartition, ACreerRelationsTDs, AEffectif, n);
  });
}

// An entry (X, I, Operation, T) yields two functions: ModifierXRessource, which calls Operation on
// the service IServiceI, and ModifierXRessourceCourante, which takes the number from the cursor
// and delegates to the first. A new property thus needs an entry in the list, with an operation
// taking the resource number and then the value.
#define ZV_PP_DEFINIR_PROPRIETE_RESSOURCE(X, I, Operation, T)                                                \
  bool Modifier##X##Ressource(uint32_t ANumeroRessource, T AValeur, TBaseXiZV* ABase) {                     \
    return AppelerServiceZV<IService##I>(BaseDesRegles(ABase), [&](IService##I& AService) {                 \
      return AService.Operation(ANumeroRessource, AValeur);                                                 \
    });                                                                                                     \
  }                                                                                                         \
  bool Modifier##X##RessourceCourante(T AValeur, TBaseXiZV* ABase) {                                        \
    return Modifier##X##Ressource(RessourceCourante(ABase), AValeur, ABase);                                \
  }
ZV_PROPRIETES_RESSOURCE(ZV_PP_DEFINIR_PROPRIETE_RESSOURCE)
#undef ZV_PP_DEFINIR_PROPRIETE_RESSOURCE

bool ModifierIdentifiantCASRessource(uint32_t ANumeroRessource, const Chaine& AIdentifiant, TBaseXiZV* ABase) {
  return AppelerServiceZV<IServiceRessource>(BaseDesRegles(ABase), [&](IServiceRessource& s) {
    return s.ModifierIdentifiantCAS(ANumeroRessource, AIdentifiant);
  });
}

bool AjouterComposanteAuGroupe(uint32_t ANumeroRessource, uint32_t ANumeroGroupe, TBaseXiZV* ABase) {
  return AppelerServiceZV<IServiceGroupe>(BaseDesRegles(ABase), [&](IServiceGroupe& s) {
    return s.AjouterComposante(ANumeroRessource, ANumeroGroupe);
  });
}

bool ModifierGroupeDeSallesDesSalles(const TCardinalDynArray& ASalles, uint32_t ANumeroGroupe, TBaseXiZV* ABase) {
  // With no room there is nothing to do, which counts as success and calls no service.
  if (ASalles.empty()) return true;
  return AppelerServiceZV<IServiceSalle>(BaseDesRegles(ABase), [&](IServiceSalle& s) {
    return s.ModifierGroupeDeSalleDuTableau(ASalles, ANumeroGroupe, OOT_ContinuerSiErreur);
  });
}

bool AjouterLibelleClasseRessource(uint32_t ANumeroRessource, const Chaine& ALibelle, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  uint32_t cree = 0;
  // True needs both the creation and the move of the label cursor onto the new label. The && keeps
  // the cursor still when the service refuses.
  return AppelerServiceZV<IServiceRessource>(
             b, [&](IServiceRessource& s) { return s.AjouterLibelleClasse(ANumeroRessource, ALibelle, false, cree); }) &&
         b.XiLibelleClasse()->AccederParNumero(cree);
}

bool AjouterLibelleSalleRessource(uint32_t ANumeroRessource, const Chaine& ALibelle, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  uint32_t cree = 0;
  if (!AppelerServiceZV<IServiceSalle>(
          b, [&](IServiceSalle& s) { return s.AjouterLibelleSalle(ANumeroRessource, ALibelle, false, cree); }))
    return false;
  // The answer depends on the service alone here: the result of this move is not looked at.
  b.XiLibelleSalle()->AccederParNumero(cree);
  return true;
}

bool ModifierLiensSelonElevesClasse(uint32_t ANumeroClasse, bool ALiensSelonEleves, const TConfirmationClasse& AConfirmer,
                                    TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // Links that follow the students make sense when the base is managed by students; without that
  // setting nothing is asked of the user or the service.
  if (!b.ParametresConfiguration()->GestionParEleves()) return false;
  // Confirmation is asked for switching the links on, not off, and an empty AConfirmer counts as
  // consent. A refusal answers false before the service is called.
  if (ALiensSelonEleves && AConfirmer && !AConfirmer(ANumeroClasse)) return false;
  return AppelerServiceZV<IServiceClasse>(
      b, [&](IServiceClasse& s) { return s.ModifierLiensSelonEleves(ANumeroClasse, ALiensSelonEleves); });
}

// The application's obligation wins over the setting of the base, which is read when there is no
// obligation or no functionality object.
bool SuiviModificationPageHTMLActif(TBaseXiZV* ABase) {
  const TFonctionnaliteZV* fonctionnalite = FonctionnaliteZVApplication();
  return (fonctionnalite && fonctionnalite->ObligationSuiviPublicationHTML()) ||
         BaseDesRegles(ABase).ParametresConfiguration()->SuiviModificationPageHTML();
}

bool MettreAJourDomaineModifieRessource(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine,
                                        TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // The tracking setting blocks additions alone. A removal still goes through when tracking is
  // off, so weeks marked earlier can be cleared.
  if (AAjout && !SuiviModificationPageHTMLActif(&b)) return false;
  return AppelerServiceZV<IServiceRessource>(
      b, [&](IServiceRessource& s) { return s.MettreAJourDomaineModifie(ANumeroRessource, AAjout, ADomaine); });
}

bool SupprimerTableauRessources(const TCardinalDynArray& ARessources, TCardinalDynArray* AEchecs, TBaseXiZV* ABase) {
  return AppelerServiceTableauZV<IServiceRessource>(BaseDesRegles(ABase), ARessources, AEchecs, [&](IServiceRessource& s) {
    return s.SupprimerTableau(ARessources, OOT_ContinuerSiErreur);
  });
}

namespace {
// The general right to modify courses comes first. With no current resource, or one that is not a
// room, that right is enough; a room protected for the connected user also needs the right on
// rooms of protected courses.
bool ChangementRessourceAutorise(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  if (!DroitModificationDeCours()) return false;
  TXiRessource* ressources = b.XiRessource();
  // The number is tested before ArticleCourant is read, since the record's genre has a meaning
  // only when there is a current resource.
  if (!ressources->NumeroArticleCourant() || ressources->ArticleCourant.Genre != TypeGenreRessource::Salle) return true;
  return !RessourceCouranteProtegeePourUtilisateurConnecte(&b) || DroitAccesSallesDesCoursProteges();
}
}  // namespace

bool AjoutRessourceAutorise(TBaseXiZV* ABase) { return ChangementRessourceAutorise(ABase); }
bool RetraitRessourceAutorise(TBaseXiZV* ABase) { return ChangementRessourceAutorise(ABase); }

// --- Resource model rules ---

namespace {
using G = TypeGenreRessource;

// The base returns the request objects under a more general type. These static casts do no check
// at run time, so they hold as long as the base builds exactly these classes.
TRequetesRessources& RequetesRessources(TBaseXiZV& B) {
  return *static_cast<TRequetesRessources*>(B.RequetesRessources());
}
TRequetesClasses& RequetesClasses(TBaseXiZV& B) { return *static_cast<TRequetesClasses*>(B.RequetesClasses()); }
TRequetesSalles& RequetesSalles(TBaseXiZV& B) { return *static_cast<TRequetesSalles*>(B.RequetesSalles()); }

// Reads without moving the cursor. The pointer leads to the record held by the table, not to a
// copy, so read it again after anything that may change the table; null means the resource is
// missing.
const TypeRessource* LireRessource(TBaseXiZV& B, uint32_t ANumero) {
  const auto* a = B.XiRessource()->GetArticle(ANumero);
  return a ? &a->FContenu : nullptr;
}
const TypeRessource* LireRessourceCourante(TBaseXiZV& B) {
  return LireRessource(B, B.XiRessource()->NumeroArticleCourant());
}
bool EstPartie(G AGenre) { return AGenre == G::TD || AGenre == G::Option; }

void Ajouter(EnsembleCardinal& AEnsemble, const TCardinalDynArray& ANumeros) {
  for (uint32_t n : ANumeros) AEnsemble.Ajouter(n);
}

// The resources of genre AGenre whose key fields, up to ANiveau in AIndex,
// hold the mask's values and for which AEgal holds (the indexes compare
// texts without regard to case; the look-ups want the exact text).
template <class M, class E, class V>
void ParcourirGenre(TXiRessource::TIndex* AIndex, G AGenre, M&& AMasque, int32_t ANiveau, E&& AEgal, V&& AVisiter) {
  // The mask is the key searched for: the genre, then the fields AMasque fills. ANiveau must cover
  // these fields in the order of the index, or they play no part in the comparison.
  const TypeRessource masque = MasqueDe<TypeRessource>([&](TypeRessource& r) {
    r.Genre = AGenre;
    AMasque(r);
  });
  // The first condition keeps the walk within the entries equal to the mask on the first ANiveau
  // key fields. The visitor answers true to go on and false to stop, the reverse of a
  // TRoutineParcours.
  ParcourirIndex(
      AIndex, masque, ANiveau,
      [&](const TypeRessource& r) { return AIndex->ComparaisonArticles_(&masque, &r, ANiveau) == 0; },
      [&](uint32_t n, const TypeRessource& r) {
        // For the code "ab", an entry "AB" is equal for the index but not for AEgal. It is passed
        // over with true, because the exact text may come later in the same run.
        if (!AEgal(r)) return true;
        return AVisiter(n);
      });
}

// The first exact match in index order, or 0. The visitor stores the number and answers false,
// which ends the walk there.
uint32_t PremierDuGenre(TXiRessource::TIndex* AIndex, G AGenre,
                        const std::function<void(TypeRessource&)>& AMasque, int32_t ANiveau,
                        const std::function<bool(const TypeRessource&)>& AEgal) {
  uint32_t trouve = 0;
  ParcourirGenre(AIndex, AGenre, AMasque, ANiveau, AEgal, [&](uint32_t n) { return trouve = n, false; });
  return trouve;
}

// Seconds as the texts of the hour counts of a resource.
Chaine TexteHeures(int64_t ASecondes, bool ACentiemes, const Chaine& AMotifHeures, const Chaine& AMotifMinutes,
                   const Chaine& ALibelle) {
  using namespace TCustomTime;
  // In hundredths the separator is a comma and ALibelle is left aside; in hours and minutes
  // ALibelle itself separates the two.
  if (ACentiemes) return FormaterHeure(ASecondes, FH_CentiemesHeures, u",", AMotifHeures, AMotifMinutes, u"");
  return FormaterHeure(ASecondes, FH_HeuresMinutes, ALibelle, AMotifHeures, AMotifMinutes, u"");
}

// AChamp chooses the limit to show, daily or weekly, so both texts share the same conversion and
// the same empty cases.
Chaine TexteMaxHeures(TBaseXiZV& B, uint32_t TypeRessource::*AChamp, bool ACentiemes, bool AFormatHeure,
                      const Chaine& ALibelle) {
  const TypeRessource* r = LireRessourceCourante(B);
  const uint32_t parHeure = B.ParametresTemps()->PlacesParHeure();
  // No current resource and a limit of 0 both give an empty text. The test on parHeure also guards
  // the division below.
  if (!r || r->*AChamp == 0 || parHeure == 0) return {};
  // Limits are stored in places of the timetable. With 2 places per hour, 7 places give 7 * 3600 /
  // 2 = 12600 seconds, or 3 h 30. The widening comes before the product, which could exceed 32
  // bits.
  const int64_t secondes = int64_t{r->*AChamp} * 3600 / parHeure;
  return TexteHeures(secondes, ACentiemes, AFormatHeure ? u"#0" : u"0", u"00",
                     ALibelle.empty() ? Traduction(u"SupConstH") : ALibelle);
}

// IgnorerDomaine has to be set: a selection left with an empty Domaine asks for no week and so
// brings no course.
TypeSelectionCoursDeRessource TousLesCours() {
  TypeSelectionCoursDeRessource selection;
  selection.IgnorerDomaine = true;
  return selection;
}
}  // namespace

G TRessource::Genre(uint32_t ANumeroRessource, TBaseXiZV* ABase) {
  return BaseDesRegles(ABase).XiRessource()->GetArticleEx(ANumeroRessource)->FContenu.Genre;
}

TypeListeGenreRessource TRessource::Genres(const TCardinalDynArray& ANumeros, TBaseXiZV* ABase) {
  TypeListeGenreRessource genres;
  // A 0 stands for no resource and is skipped. Repeated genres merge in the result.
  for (uint32_t n : ANumeros)
    if (n) genres.Inclure(Genre(n, ABase));
  return genres;
}

void TRessource::AjouterRessourcesLiees(const TCardinalDynArray& ARessources, TCardinalDynArray& AResultat,
                                        uint8_t AFlags, TBaseXiZV* ABase) {
  // Without flags the list is copied as it is, order and duplicates included. With flags it goes
  // through a set, so a number given twice comes out once.
  if (AFlags == 0) {
    AResultat = ARessources;
    return;
  }
  TBaseXiZV& b = BaseDesRegles(ABase);
  EnsembleCardinal ensemble;
  for (uint32_t n : ARessources) {
    // Added before the record is read, so a number with no record stays in the result; it just
    // brings nothing else.
    ensemble.Ajouter(n);
    const TypeRessource* r = LireRessource(b, n);
    if (!r) continue;
    if (r->Genre == G::Classe && (AFlags & KLieesPartiesDesClasses))
      ensemble.AjouterEnsemble(RequetesClasses(b).ListeTdsOptionsDeClasseNumero(n));
    else if (EstPartie(r->Genre) && (AFlags & KLieesClasseMere)) {
      if (const uint32_t mere = b.XiRelationRessourcePartition()->NumeroClasseMere(n)) ensemble.Ajouter(mere);
    } else if (r->Genre == G::Groupe && (AFlags & KLieesComposantesDuGroupe)) {
      // A set of its own is needed, because ListeComposantesDeGroupeNumero empties the one it
      // receives and would wipe what has been gathered so far.
      EnsembleCardinal composantes;
      TGroupe::ListeComposantesDeGroupeNumero(n, composantes, &b);
      ensemble.AjouterEnsemble(composantes);
    }
  }
  // AResultat is written at the very end, once ARessources has been read, so the same array may be
  // passed for both.
  AResultat = ensemble.VersTableau();
}

void TRessource::GetRessourceAssociee(const TCardinalDynArray& ARessources, TCardinalDynArray& AResultat,
                                      uint8_t AFlags, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TRequetesRessources& requetes = RequetesRessources(b);
  EnsembleCardinal ensemble;
  // Adds what lies one step from n. It is used once for rooms and parts, and on two levels for
  // groups.
  auto constituants = [&](uint32_t n) { Ajouter(ensemble, requetes.ListePartiesDeRessourceNumero(n, false)); };
  for (uint32_t n : ARessources) {
    ensemble.Ajouter(n);
    const TypeRessource* r = LireRessource(b, n);
    if (!r) continue;
    uint8_t flags = 0;
    // Reduces AFlags to the bits that apply to this genre, so one call can mix genres: a class
    // flag has no effect on a room in the same list. A teacher brings nothing but itself.
    switch (r->Genre) {
      case G::Groupe: flags = AFlags & KAssocieesGroupe; break;
      case G::Classe: flags = AFlags & KAssocieesClasse; break;
      case G::TD:
      case G::Option: flags = AFlags & (KAssocieesClasseMere | KAssocieesPartie); break;
      case G::Salle:
        // The rooms of the group take precedence: if AFlags asks for them, flags becomes that
        // constant alone, and the other room flag is looked at only otherwise.
        flags = AFlags & KAssocieesSallesDuGroupe ? KAssocieesSallesDuGroupe : AFlags & KAssocieesGroupeDeSalles;
        break;
      default: break;
    }
    // A room that is itself a group has no group to fetch, so the search is for single rooms. A
    // room outside any group gives 0 and adds nothing.
    if ((flags & KAssocieesGroupeDeSalles) && !TXiRessource::EstUnGroupeDeSalles(*r))
      if (const uint32_t groupe = RequetesSalles(b).NumeroGroupeDeSalles(n)) ensemble.Ajouter(groupe);
    if (flags & KAssocieesSallesDuGroupe) constituants(n);
    // A class brings its parts. A group goes one level further: for a group holding class C, C is
    // added first, then the constituents of C.
    if (flags & (KAssocieesClasse | KAssocieesGroupe)) {
      const TCardinalDynArray parties = requetes.ListePartiesDeRessourceNumero(n, false);
      Ajouter(ensemble, parties);
      if (r->Genre == G::Groupe)
        for (uint32_t p : parties) constituants(p);
    }
    // For a TD group or an option the two bits are read together, since the pair does not follow
    // the same path as either alone. The mother is looked up when at least one is set.
    const uint8_t partie = flags & (KAssocieesClasseMere | KAssocieesPartie);
    const uint32_t mere = partie ? b.XiRelationRessourcePartition()->NumeroClasseMere(n) : 0;
    if (partie == (KAssocieesClasseMere | KAssocieesPartie)) {
      constituants(n);
    } else if (partie == KAssocieesClasseMere) {
      if (mere) ensemble.Ajouter(mere);
    } else if (partie == KAssocieesPartie) {
      // The constituents of a part can include its class. That class was not asked for by this
      // flag alone, so it is taken out after they are added.
      constituants(n);
      if (mere) ensemble.Enlever(mere);
    }
  }
  AResultat = ensemble.VersTableau();
}

uint32_t TPartie::NumeroPartieDeCodeNomEtNoPartition(G AGenre, const Chaine& ACode, uint32_t ANumeroPartition,
                                                     const Chaine& ANom, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiRelationRessourcePartition* partitions = b.XiRelationRessourcePartition();
  uint32_t trouve = 0;
  // Level 3 covers genre, name and code. The partition is not part of that key, so it is checked
  // on each candidate in the visitor.
  ParcourirGenre(
      b.XiRessource()->FIndexParGenreNomEtCode, AGenre,
      [&](TypeRessource& r) {
        r.Nom = ANom;
        r.Code = ACode;
      },
      3, [&](const TypeRessource& r) { return r.Nom == ANom && r.Code == ACode; },
      [&](uint32_t n) {
        // Parts of different classes may share a name and a code: a match in another partition is
        // passed over and the walk goes on. When none fits, the answer stays 0.
        if (partitions->NumeroPartitionDeRessourceNumero(n) != ANumeroPartition) return true;
        trouve = n;
        return false;
      });
  return trouve;
}

uint32_t TTD::NumeroTDDeCodeNomEtNoPartition(const Chaine& ACode, const Chaine& ANom, uint32_t ANumeroPartition,
                                             TBaseXiZV* ABase) {
  return TPartie::NumeroPartieDeCodeNomEtNoPartition(G::TD, ACode, ANumeroPartition, ANom, ABase);
}

uint32_t TOption::NumeroOptionDeCodeNomEtNoClasse(const Chaine& ACode, const Chaine& ANom, uint32_t ANumeroClasse,
                                                  TBaseXiZV* ABase) {
  // Options are searched in the unnamed partition of the class; when the class has none, the
  // answer is 0 without a search.
  const uint32_t partition = NumeroPartitionSansNomDeLaClasse(ANumeroClasse, ABase);
  return partition ? TPartie::NumeroPartieDeCodeNomEtNoPartition(G::Option, ACode, partition, ANom, ABase) : 0;
}

void TGroupe::ListeComposantesExDeGroupeEx(const TypeRessourceEx& AGroupe, TEnsembleRessourceEx& AComposantes,
                                           TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // Emptied before the genre test, so a resource that is not a group gives an empty set and not
  // what the caller had in it.
  AComposantes.Vider();
  if (AGroupe.Genre != GroupeEx) return;
  EnsembleCardinal composantes;
  ListeComposantesDeGroupeNumero(AGroupe.Numero, composantes, &b);
  for (uint32_t n : composantes)
    AComposantes.Ajouter({GenreRessourceEnGenreRessourceEx(b.XiRessource()->GenreRessourceNumero(n)), n});
}

void TGroupe::ListeComposantesDeGroupeNumero(uint32_t ANumeroGroupe, EnsembleCardinal& AComposantes,
                                             TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // The caller's set is emptied even when the group turns out to be missing or of another genre.
  // Callers that accumulate must pass a separate set.
  AComposantes.Vider();
  const TypeRessource* r = LireRessource(b, ANumeroGroupe);
  if (!r || r->Genre != G::Groupe) return;
  TCardinalDynArray composantes;
  ListeComposantesDuGroupe(ANumeroGroupe, composantes, &b);
  Ajouter(AComposantes, composantes);
}

// Finds the resource of the genre whose name is empty, 0 if there is none: the mask leaves the
// name empty and level 2 compares genre and name. A genre holding nothing but named resources
// therefore gives 0.
uint32_t PremiereRessourceDuGenre(G AGenre, TBaseXiZV* ABase) {
  return PremierDuGenre(
      BaseDesRegles(ABase).XiRessource()->FIndexParGenreNomEtCode, AGenre, [](TypeRessource&) {}, 2,
      [](const TypeRessource& r) { return r.Nom.empty(); });
}

uint32_t NumeroPremiereRessourceDuGenre(G AGenre, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // The search that follows moves the resource cursor; this guard puts it back on return, so the
  // caller gets the number and keeps its position.
  TCurseurSauve curseur(b.XiRessource());
  return ChercherPremiereRessourceDuGenre(AGenre, &b);
}

// The index is used to reach the candidates quickly, but the text must match exactly: "ab12" does
// not find a resource identified by "AB12".
uint32_t NumeroRessourceDeGenreEtIdentifiant(G AGenre, const Chaine& AIdentifiant, TBaseXiZV* ABase) {
  return PremierDuGenre(
      BaseDesRegles(ABase).XiRessource()->FIndexParGenreEtIdentifiant, AGenre,
      [&](TypeRessource& r) { r.Identifiant = AIdentifiant; }, 2,
      [&](const TypeRessource& r) { return r.Identifiant == AIdentifiant; });
}

uint32_t NumeroProfesseurDeIdentifiantCAS(const Chaine& AIdentifiantCAS, TBaseXiZV* ABase) {
  return PremierDuGenre(
      BaseDesRegles(ABase).XiRessource()->FIndexParGenreEtIdentifiantCAS, G::Professeur,
      [&](TypeRessource& r) { r.IdentifiantCAS = AIdentifiantCAS; }, 2,
      [&](const TypeRessource& r) { return r.IdentifiantCAS == AIdentifiantCAS; });
}

uint32_t ListeRessourcesDuGenre(G AGenre, TCardinalDynArray& ARessources, TBaseXiZV* ABase) {
  TXiRessource* ressources = BaseDesRegles(ABase).XiRessource();
  ARessources.clear();
  // Listed by code, then by name, and without the records the table considers empty.
  // ParcourirRessourcesDuGenre goes by name first and has no such filter, so the two can differ in
  // both order and number.
  ParcourirCle(ressources->FIndexParGenreEtCodeEtNom, &TypeRessource::Genre, AGenre, [&](uint32_t n, const TypeRessource&) {
    if (!ressources->EstUnNumeroArticleVide(n)) ARessources.push_back(n);
  });
  return static_cast<uint32_t>(ARessources.size());
}

uint32_t ListePartiesDeGenreDeClasse(G AGenre, uint32_t ANumeroClasse, TCardinalDynArray& AParties, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  // Cleared before any test, so a count of 0 comes with an empty list.
  AParties.clear();
  const TypeRessource* classe = LireRessource(b, ANumeroClasse);
  // Other genres than TD and Option are refused, as is a number that is not a class. The parts
  // kept below come from one list of the class, filtered by genre.
  if (!EstPartie(AGenre) || !classe || classe->Genre != G::Classe) return 0;
  for (uint32_t p : RequetesClasses(b).ListeTdsOptionsDeClasseNumero(ANumeroClasse))
    if (b.XiRessource()->GenreRessourceNumero(p) == AGenre) AParties.push_back(p);
  return static_cast<uint32_t>(AParties.size());
}

uint32_t ListeTDsDeClasse(uint32_t ANumeroClasse, TCardinalDynArray& ATDs, TBaseXiZV* ABase) {
  return ListePartiesDeGenreDeClasse(G::TD, ANumeroClasse, ATDs, ABase);
}

void ListeMatieresDeRessource(uint32_t ANumeroRessource, TCardinalDynArray& AMatieres, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TypeSelectionCoursDeRessource selection;
  selection.Domaine = DomaineComplet;
  TCardinalDynArray cours;
  ListeCoursDeRessource(ANumeroRessource, selection, cours, false, &b);
  // Several courses may share a subject; the set keeps each subject once.
  EnsembleCardinal matieres;
  for (uint32_t c : cours) matieres.Ajouter(b.XiCours()->GetArticleEx(c)->FContenu.NumeroMatiere);
  AMatieres = matieres.VersTableau();
}

uint32_t EffectifRessource(uint32_t ANumeroRessource, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const TypeRessource* r = LireRessource(b, ANumeroRessource);
  if (!r) return 0;
  // Teachers and rooms have no computed headcount to consider: the entered one is returned,
  // whatever the settings.
  if (r->Genre == G::Professeur || r->Genre == G::Salle) return r->EffectifSaisi;
  const TParametresConfiguration& configuration = *b.ParametresConfiguration();
  // Both conditions are needed. Take a class with 30 entered and 28 computed, managed by students:
  // with GestionEffectif the answer is 28, without it 30, and 28 again if the entered number were
  // 0. A group meets the first condition under any setting.
  const bool calcule = (configuration.GestionParEleves() || r->Genre == G::Groupe) &&
                       (configuration.GestionEffectif() || r->EffectifSaisi == 0);
  return calcule ? r->EffectifCalcule : r->EffectifSaisi;
}

uint32_t EffectifRessourceCourante(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  return EffectifRessource(b.XiRessource()->NumeroArticleCourant(), &b);
}

// Counts visits, the routine answering false so that none is missed; records with an empty name
// are counted too.
uint32_t CompterRessourcesDuGenre(G AGenre, TBaseXiZV* ABase) {
  uint32_t n = 0;
  ParcourirRessourcesDuGenre(AGenre, [&] { return ++n, false; }, ABase);
  return n;
}

bool ParcourirRessources(const TRoutineParcours& ARoutine, TBaseXiZV* ABase) {
  TXiRessource* ressources = BaseDesRegles(ABase).XiRessource();
  TCurseurSauve curseur(ressources);
  return VisiterNumeros(*ressources, ressources->NumerosArticles(), ARoutine);
}

// The numbers are gathered from the index before the first call of the routine, which may then
// move cursors or change resources without disturbing the index walk. True means that the routine
// stopped the walk.
bool ParcourirRessourcesDuGenre(G AGenre, const TRoutineParcours& ARoutine, TBaseXiZV* ABase) {
  TXiRessource* ressources = BaseDesRegles(ABase).XiRessource();
  TCardinalDynArray numeros;
  ParcourirCle(ressources->FIndexParGenreNomEtCode, &TypeRessource::Genre, AGenre,
               [&](uint32_t n, const TypeRessource&) { numeros.push_back(n); });
  TCurseurSauve curseur(ressources);
  return VisiterNumeros(*ressources, numeros, ARoutine);
}

bool ParcourirRessourcesDuGenreDeCode(G AGenre, const Chaine& ACode, const TRoutineParcours& ARoutine,
                                      TBaseXiZV* ABase) {
  TXiRessource* ressources = BaseDesRegles(ABase).XiRessource();
  TCardinalDynArray numeros;
  // The visitor of this inner walk answers true to continue; ARoutine, called afterwards on the
  // gathered numbers, answers true to stop.
  ParcourirGenre(
      ressources->FIndexParGenreEtCode, AGenre, [&](TypeRessource& r) { r.Code = ACode; }, 2,
      [&](const TypeRessource& r) { return r.Code == ACode; }, [&](uint32_t n) { return numeros.push_back(n), true; });
  TCurseurSauve curseur(ressources);
  return VisiterNumeros(*ressources, numeros, ARoutine);
}

Chaine StrIdentifiantRessource(uint32_t ANumeroRessource, TBaseXiZV* ABase) {
  const TypeRessource* r = LireRessource(BaseDesRegles(ABase), ANumeroRessource);
  if (!r) return {};
  // A resource without identifier gives one space and a missing resource an empty text, so a
  // caller can tell the two apart.
  return r->Identifiant.empty() ? Chaine(u" ") : Chaine(r->Identifiant);
}

Chaine StrMaxHeuresJourRessourceCourante(bool ACentiemes, bool AFormatHeure, const Chaine& ALibelle, TBaseXiZV* ABase) {
  return TexteMaxHeures(BaseDesRegles(ABase), &TypeRessource::MaxHeuresJour, ACentiemes, AFormatHeure, ALibelle);
}

Chaine StrMaxHeuresHebdoRessourceCourante(bool ACentiemes, bool AFormatHeure, const Chaine& ALibelle,
                                          TBaseXiZV* ABase) {
  return TexteMaxHeures(BaseDesRegles(ABase), &TypeRessource::MaxHeuresHebdo, ACentiemes, AFormatHeure, ALibelle);
}

Chaine StrQuotiteServiceRessourceCourante(bool ACentiemes, bool AFormatHeure, const Chaine& ALibelle,
                                          TBaseXiZV* ABase) {
  const TypeRessource* r = LireRessourceCourante(BaseDesRegles(ABase));
  if (!r || r->QuotiteService == 0) return {};
  // One unit counts for 36 seconds, a hundredth of an hour, and the 30 seconds added are half a
  // minute, which rounds a text cut to whole minutes. For 1733: 62388 seconds is 17 h 19 min 48 s,
  // and with the 30 it becomes 17 h 20 min 18 s.
  return TexteHeures(int64_t{r->QuotiteService} * 36 + 30, ACentiemes, AFormatHeure ? u"#0" : u"", u"",
                     ALibelle.empty() ? Chaine(1, TCustomTime::CaractereHeure()) : ALibelle);
}

Chaine StrEcartOccupationPondereeRessourceCourante(bool ACentiemes, bool AFormatHeure, const Chaine& ALibelle,
                                                   TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t courante = b.XiRessource()->NumeroArticleCourant();
  if (!courante) return {};
  // The update has to come before the record is read, or the gap would be worked out from old
  // rates.
  MettreAJourRessourceSiNecessaire(courante, &b);
  const TypeRessource* r = LireRessource(b, courante);
  // Equal rates give an empty text rather than a zero duration.
  if (!r || r->OccupationPondere1 == r->TauxOccupation1) return {};
  // The gap may be negative, so it is taken in signed 64 bits: 90 minus 120 gives -30 minutes,
  // passed on as -1800 seconds.
  const int64_t minutes = int64_t{r->OccupationPondere1} - r->TauxOccupation1;
  return TexteDureeOccupation(minutes * 60, ALibelle, AFormatHeure, ACentiemes);
}

Chaine StrCalendrierRessourceCourante(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const TypeRessource* r = LireRessourceCourante(b);
  const auto* calendrier = r ? b.XiCalendrier()->GetArticle(r->NumeroCalendrier) : nullptr;
  return calendrier ? Chaine(calendrier->FContenu.Libelle) : Chaine();
}

// The highest number of rooms that one course needs, not a total: two courses using one room each
// give 1, even when they take place together. SuperpositionCoursRessourceCourante covers that
// case.
uint32_t NombreMaxSallesParSemaineDesCours(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  uint32_t max = 0;
  ParcourirCoursDeLaRessourceCourante(
      [&] {
        // The count is made on the current course, which the walk positions before each call.
        max = std::max(max, NombreMaxSalleDansCoursCourant(DomaineComplet, &b));
        return false;
      },
      TousLesCours(), &b);
  return max;
}

// Tells whether two courses of the current resource share a place of the week in a common week.
// The courses are laid one by one on a grid, and the search ends at the first clash. Without a
// current resource, or with an empty week, the answer is false.
bool SuperpositionCoursRessourceCourante(TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  const uint32_t ressource = b.XiRessource()->NumeroArticleCourant();
  const uint32_t places = b.ParametresTemps()->PlacesParSemaine();
  if (!ressource || !places) return false;
  // One set of weeks for each place of the week: the weeks in which that place is already taken.
  std::vector<TypeDomaine> grille(places);
  bool superposes = false;
  // The relations of one course follow one another in this index: their
  // weeks are gathered before the course takes its places.
  uint32_t cours = 0;
  TypeDomaine semaines;
  auto placer = [&] {
    const auto* article = b.XiCours()->GetArticle(cours);
    if (!article) return;
    const TypeCours& c = article->FContenu;
    // A course whose place lies outside the week occupies nothing on the grid, and a parent course
    // is left out.
    if (c.Place >= places || c.ParenteCours == CoursPere) return;
    // The product is an intersection: weeks count when they belong to the relation, to the course
    // and to the year.
    const TypeDomaine occupees = semaines * c.DomaineCours * MasqueSemainesAnnee;
    // The sum is made in 64 bits so that it cannot wrap, then cut at the end of the week: place 38
    // with a duration of 4 in a week of 40 takes places 38 and 39.
    const uint32_t fin = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{c.Place} + c.Duree, places));
    for (uint32_t p = c.Place; p < fin && !superposes; ++p) {
      // Tested before the weeks are added, or the course would clash with itself. If place 4 is
      // taken in weeks {1, 2}, a course there in {2} overlaps and one in {3} does not.
      if (!(grille[p] * occupees).EstVide()) superposes = true;
      grille[p] += occupees;
    }
  };
  ParcourirCle(b.XiRelationCours()->FIndexParRessourceEtCours, &TypeRelationCours::NumeroRessource, ressource,
               [&](uint32_t, const TypeRelationCours& r) {
                 // A new number means that the previous course is complete and can be laid. The
                 // value 0 marks the start, when there is none to lay.
                 if (r.NumeroCours != cours) {
                   if (cours) placer();
                   cours = r.NumeroCours;
                   semaines = TypeDomaine{};
                 }
                 semaines += r.DomaineRelation;
                 // Here true means go on, so the index walk ends as soon as an overlap is found.
                 return !superposes;
               });
  // The last course has no successor to trigger its placing, so it is laid after the walk.
  if (cours && !superposes) placer();
  return superposes;
}

// Judges a new number of rooms and returns a verdict; nothing is changed here. Single rooms and
// groups are separated first, then an unchanged number, and finally the reductions of a group,
// where a number below 2 would leave no group.
uint32_t ControlerNombreSalles(uint32_t ANumeroSalle, uint32_t ANombre, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TXiRessource* ressources = b.XiRessource();
  // The checks below work on the current resource, so the cursor must stand on the room; the guard
  // puts it back at each of the returns.
  TCurseurSauve curseur(ressources);
  if (!ressources->AccederParNumero(ANumeroSalle) || ressources->ArticleCourant.Genre != G::Salle)
    return KNombreSallesRessourceErronee;
  // A copy, because the functions called later may move the cursor and change ArticleCourant with
  // it.
  const TypeRessource salle = ressources->ArticleCourant;
  const bool groupe = TRequetesSalles::EstUnGroupeDeSalles(salle);
  // A single room cannot stand for 2 or more; the verdict tells whether it belongs to a group. A
  // request of 0 or 1 falls through to the acceptance below.
  if (!groupe && ANombre >= 2)
    return RequetesSalles(b).NumeroGroupeDeSalles(ANumeroSalle) ? KNombreSallesDansUnGroupe : KNombreSallesSalleSimple;
  // More rooms than the group declares is a verdict of its own; from here on, a group is asked to
  // keep its number or to shrink.
  if (groupe && salle.NombreSalles < ANombre) return KNombreSallesGroupeTropPetit;
  if (!groupe || ANombre == salle.NombreSalles) return KNombreSallesAccepte;
  // The order of the tests decides which obstacle is reported: rooms still in the group, then a
  // course using several rooms, then courses at the same time.
  if (ANombre < 2) {
    if (NombrePartiesDeLaRessourceCourante(&b) >= 2) return KNombreSallesGroupeNonVide;
    const uint32_t utilisees = NombreMaxSallesParSemaineDesCours(&b);
    if (utilisees >= 2) return KNombreSallesPlusDUneUtilisee;
    // One room per course is not enough to conclude: two courses sharing a place and a week need
    // two rooms between them.
    if (utilisees == 1 && SuperpositionCoursRessourceCourante(&b)) return KNombreSallesPlusDUneSimultanee;
    return KNombreSallesDissociation;
  }
  // ANombre lies between 2 and the current number less one. For a group of 5 whose courses need 4
  // rooms, asking for 3 is too few and asking for 4 is a reduction.
  return ANombre < NombreSallesNecessairesRessourceCourante(&b) ? KNombreSallesTropFaible : KNombreSallesReduction;
}

void ReappliquerDomainesCoursSansSite(uint32_t ANumeroSalle, TBaseXiZV* ABase) {
  TBaseXiZV& b = BaseDesRegles(ABase);
  TCardinalDynArray cours, sansSite;
  ListeCoursDeRessource(ANumeroSalle, TousLesCours(), cours, false, &b);
  const uint32_t pasDeSite = TXiSite::GetNumeroSitePasDeSite(TypeGenreSiteDe::SiteDeCours);
  EnsembleCardinal vus;
  // Adding to vus comes first in the test and answers true for a new number, so a course listed
  // twice is examined and signalled once. The order of the list is kept.
  for (uint32_t c : cours)
    if (vus.Ajouter(c) && b.XiCours()->GetArticleEx(c)->FContenu.NumeroSite == pasDeSite) sansSite.push_back(c);
  // When no course lacks a site, nothing is signalled.
  if (!sansSite.empty()) SignalerDomainesModifiesDesCours(sansSite, &b);
}
