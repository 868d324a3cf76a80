/*
 * Creates, copies, changes and deletes timetable resources (teachers, groups, classes, TDs,
 * options and rooms) with what depends on them: relations, links between parts, subjects,
 * protections, headcounts and availabilities. A change typically reads a copy with Lire, tests the
 * genre and the user's rights, then stores the copy with ModifierCS. Operations of several steps
 * run in DansTransaction, so that an exception undoes the earlier ones. Array forms pass a single
 * operation to OperationTableau, and AOption decides what a failure does to the rest.
 * DeclencherResultat raises, so the code after it does not run, and other services are reached
 * through ListeProxies.
 */
#include "services/ImplServiceZV_Ressource.h"

#include <algorithm>
#include <map>
#include <set>

#include "app/runtime/ArticleInexistant.h"
#include "data/xi/TXi.h"
#include "model/publication/SupPublicationSurInternet.h"
#include "model/services/ServiceZV_Classe.h"
#include "model/services/ServiceZV_DocumentJoint.h"
#include "model/services/ServiceZV_Eleve.h"
#include "model/services/ServiceZV_Famille.h"
#include "model/services/ServiceZV_LettreEnvoyee.h"
#include "model/services/ServiceZV_Partition.h"
#include "model/services/ServiceZV_Professeur.h"
#include "model/services/ServiceZV_Programme.h"
#include "model/services/ServiceZV_RelationRessources.h"
#include "model/services/ServiceZV_RessourceCursus.h"
#include "model/services/ServiceZV_SMSEnvoye.h"
#include "model/services/ServiceZV_Salle.h"
#include "model/services/ServiceZV_TD.h"
#include "net/transport/CommunicationIp.h"
#include "rules/SupDuplication.h"
#include "rules/SupGroup.h"
#include "rules/SupParenteCours.h"
#include "rules/SupPartition.h"
#include "rules/SupRelationRessources.h"
#include "rules/requetes/Requetes_Ressources.h"

namespace {

using G = TypeGenreRessource;
using D = TypeDroitsFonctionnels;

// The rights by genre, in the genres' order: creation, modification,
// deletion (none for a group).
struct TypeDroitsDuGenre {
  // Pointers to members of the rights record, so one table serves whichever user is connected. A
  // null entry means that there is no right to ask for, and ADroit answers true to it.
  bool D::*Creation;
  bool D::*Modification;
  bool D::*Suppression;
};
// DroitRequis indexes this table by the numeric value of the genre, so the rows must stay in the
// order of the enumeration. TD and Option share the TD rights.
constexpr TypeDroitsDuGenre KDroitsParGenre[] = {
    {&D::CreationDeProf, &D::ModificationDeProf, &D::SuppressionDeProf},           // Professeur
    {nullptr, nullptr, nullptr},                                                   // Groupe
    {&D::CreationDeDiplome, &D::ModificationDeDiplome, &D::SuppressionDeDiplome},  // Classe
    {&D::CreationDeTD, &D::ModificationDeTD, &D::SuppressionDeTD},                 // TD
    {&D::CreationDeTD, &D::ModificationDeTD, &D::SuppressionDeTD},                 // Option
    {&D::CreationDeSalle, &D::ModificationDeSalle, &D::SuppressionDeSalle},        // Salle
};
// Catches a row added or lost, but not two rows swapped: that would compile and test the wrong
// right.
static_assert(std::size(KDroitsParGenre) == 6);

// The length of a created name: 30 characters.
constexpr size_t KTailleMaxNom = 30;
// A teacher's password when the publication setting gives none.
constexpr uint32_t KLongueurMotDePasseParDefaut = 12;

// The counter as a name shows it: "01" below 10.
Chaine TexteCompteur(int32_t ACompteur) {
  // Counter 7 gives "07", 12 gives "12" and 100 gives "100", so names keep the same length up to
  // 99.
  Chaine t = plat::FromUtf8(std::to_string(ACompteur));
  return ACompteur < 10 ? u"0" + t : t;
}

// The model with its "##" replaced by the counter; false without "##".
bool RemplacerDieses(const Chaine& AModele, int32_t ACompteur, Chaine& AResultat) {
  // Only the first "##" is replaced: "TD ##" with counter 3 gives "TD 03". Without one, AResultat
  // is left untouched and the caller has to build the text itself.
  const size_t p = AModele.find(u"##");
  if (p == Chaine::npos) return false;
  AResultat = AModele.substr(0, p) + TexteCompteur(ACompteur) + AModele.substr(p + 2);
  return true;
}

// Works on its own copy of A and searches the growing result, so a number repeated in B is added
// once: {4, 7} with {7, 9, 9} gives {4, 7, 9}. It joins the rows found from either end of a
// relation without handling one twice.
TCardinalDynArray Union(TCardinalDynArray A, const TCardinalDynArray& B) {
  for (uint32_t n : B)
    if (std::find(A.begin(), A.end(), n) == A.end()) A.push_back(n);
  return A;
}

}  // namespace

// --- Rights ---

bool TypeDroitsFonctionnels::*TServiceRessource::DroitRequis(TypeGenreRessource AGenre,
                                                             TypeChangementRessource AChangement) {
  // A genre beyond the table gives a null pointer, like the entries of a group.
  const size_t g = static_cast<size_t>(AGenre);
  if (g >= std::size(KDroitsParGenre)) return nullptr;
  const TypeDroitsDuGenre& d = KDroitsParGenre[g];
  switch (AChangement) {
    case TypeChangementRessource::Creation:
      return d.Creation;
    case TypeChangementRessource::Modification:
      return d.Modification;
    case TypeChangementRessource::Suppression:
      return d.Suppression;
  }
  return nullptr;
}

// Reads the rights of the connected user again on each call, then looks at the one flag asked for.
bool TServiceRessource::ADroit(bool TypeDroitsFonctionnels::*ADroitDemande) {
  if (!ADroitDemande) return true;
  TypeDroitsFonctionnels d;
  DroitsFonctionnelsUtilisateurConnecte(d);
  return d.*ADroitDemande;
}

void TServiceRessource::ExigerDroit(bool TypeDroitsFonctionnels::*ADroitDemande) {
  if (!ADroit(ADroitDemande)) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
}

// Groups pass this check for any kind of change, since their row in the table holds null entries.
void TServiceRessource::ExigerDroit(TypeGenreRessource AGenre, TypeChangementRessource AChangement) {
  ExigerDroit(DroitRequis(AGenre, AChangement));
}

// --- Reading ---

TypeRessource TServiceRessource::Lire(uint32_t ANumero) const {
  // The result is a copy: changing it has no effect until ModifierCS stores it. Dupliquer relies
  // on this read failing for a number that names no article.
  TypeRessource r{};
  Ressources()->Get(ANumero, r);
  return r;
}

uint32_t TServiceRessource::PartitionDe(uint32_t ANumeroRessource) const {
  TXiRelationRessourcePartition* t = BaseXiZV()->XiRelationRessourcePartition();
  // The loop returns at its first turn, so the first relation found decides. A resource with none
  // gives 0, which the uniqueness test treats as a partition value like any other.
  for (uint32_t n : t->NumerosArticlesDeRessourceNumero(ANumeroRessource)) {
    TypeRelationRessourcePartition r{};
    t->Get(n, r);
    return r.NumeroPartition;
  }
  return 0;
}

// Puts the pupils of the first resource in a set and looks for one of the second's in it. {1, 2,
// 3} and {3, 4} share pupil 3; if either list is empty the answer is false.
bool TServiceRessource::ElevesEnCommun(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) const {
  TXiRelationRessourceEleve* t = BaseXiZV()->XiRelationRessourceEleve();
  const TCardinalDynArray e1 = t->NumerosElevesDeRessourceNumero(ANumeroRessource1);
  const TCardinalDynArray e2 = t->NumerosElevesDeRessourceNumero(ANumeroRessource2);
  const std::set<uint32_t> s(e1.begin(), e1.end());
  return std::any_of(e2.begin(), e2.end(), [&](uint32_t e) { return s.count(e) != 0; });
}

// A link keeps its two resources in fixed positions, so the partner may stand on either side and
// both indexes have to be read.
TCardinalDynArray TServiceRessource::PartiesLiees(uint32_t ANumeroRessource) const {
  TXiLiensPartie* l = BaseXiZV()->XiLiensPartie();
  return Union(l->NumerosRessource2sDeRessource1Numero(ANumeroRessource),
               l->NumerosRessource1sDeRessource2Numero(ANumeroRessource));
}

// The resources of the genre that carry that identifier (AChamp: the
// identifier or the CAS identifier), by the table's index on the genre and
// that field.
namespace {
bool IdentifiantPorte(TXiRessource* ATable, TypeGenreRessource AGenre, ChaineCompacte TypeRessource::*AChamp,
                      const Chaine& AIdentifiant) {
  // Only the genre and the chosen field of the mask are filled, because the index compares those
  // two.
  TypeRessource masque{};
  masque.Genre = AGenre;
  masque.*AChamp = AIdentifiant;
  // The index has to match the field that was filled. Any member other than Identifiant leads to
  // the CAS index, so a third field would need its own case here.
  auto* index = AChamp == &TypeRessource::Identifiant ? ATable->FIndexParGenreEtIdentifiant
                                                       : ATable->FIndexParGenreEtIdentifiantCAS;
  return index->TrouverNumero(masque) != 0;
}
}  // namespace

// --- Proxy ---

std::vector<TDeclarationParametreService> TServiceRessource::DeclarerProxiesRessource() {
  TBaseXiZV* b = BaseXiZV();
  TXiClientServeur_* ressources = b->XiRessource();
  std::vector<TDeclarationParametreService> d;
  // The declarations come from the interface's own description. A new operation that reuses one of
  // the names below is covered without a change, while a parameter with a new name is passed over
  // silently until it gets a branch.
  const auto& methodes = IServiceRessource::DescriptionService().Methodes;
  // Every resource-number parameter of every operation, by its name.
  for (const auto& m : methodes)
    for (const auto& p : m.Parametres) {
      const Chaine nom = p.Nom;
      if (nom == u"ANumeroRessource" || nom == u"ANumeroRessource1" || nom == u"ANumeroRessource2")
        d.push_back(Numeros(m.Nom.c_str(), p.Nom.c_str(), ressources));
      else if (nom == u"ATableauRessources")
        d.push_back(Numeros(m.Nom.c_str(), u"ATableauRessources.Elements", ressources));
      else if (nom == u"ATabRessources")
        d.push_back(Numeros(m.Nom.c_str(), u"ATabRessources.Elements", ressources));
      else if (nom == u"ATableauResultat")
        d.push_back(Numeros(m.Nom.c_str(), u"ATableauResultat.Elements", ressources));
      else if (nom == u"ANumeroPartition")
        d.push_back(Numeros(m.Nom.c_str(), p.Nom.c_str(), b->XiPartition()));
      else if (nom == u"ATableauPartitions")
        d.push_back(Numeros(m.Nom.c_str(), u"ATableauPartitions.Elements", b->XiPartition()));
      else if (nom == u"ANumeroMatiere" || nom == u"ANumeroMatierePerso")
        d.push_back(Numeros(m.Nom.c_str(), p.Nom.c_str(), b->XiMatiere()));
      else if (nom == u"ATabMatieres")
        d.push_back(Numeros(m.Nom.c_str(), u"ATabMatieres.Elements", b->XiMatiere()));
      else if (nom == u"ATableauGroupes")
        d.push_back(Numeros(m.Nom.c_str(), u"ATableauGroupes.Elements", b->XiCopieGroupeUtilisateur()));
      else if (nom == u"ATableauUsers")
        d.push_back(Numeros(m.Nom.c_str(), u"ATableauUsers.Elements", b->XiCopieUtilisateur()));
      else if (nom == u"ANoCopieUtilisateur")
        d.push_back(Numeros(m.Nom.c_str(), p.Nom.c_str(), b->XiCopieUtilisateur()));
      else if (nom == u"ANumeroCalendrier")
        d.push_back(Numeros(m.Nom.c_str(), p.Nom.c_str(), b->XiCalendrier()));
      else if (nom == u"ANumeroProtection")
        d.push_back(Numeros(m.Nom.c_str(), p.Nom.c_str(), b->XiProtectionRessource()));
    }
  // The created numbers, by operation.
  d.push_back(Numeros(u"CreerRessource", u"ANumeroCree", ressources));
  d.push_back(Numeros(u"Dupliquer", u"ANumeroCree", ressources));
  // ANumeroCree is left out of the loop because its table depends on the operation: a resource for
  // Dupliquer, but a relation here and a part link for AjouterLien.
  d.push_back(Numeros(u"CreerRelationRessources", u"ANumeroCree", b->XiRelationRessources()));
  d.push_back(Numeros(u"AjouterLien", u"ANumeroCree", b->XiLiensPartie()));
  d.push_back(Numeros(u"AjouterLibelleClasse", u"ANumeroCree", b->XiLibelleClasse()));
  d.push_back(Numeros(u"AjouterMatiere", u"ANumeroCree", b->XiRelationRessourceMatiere()));
  d.push_back(Article(u"Modifier", u"ARessource", ressources));
  return d;
}

void TServiceRessource::DefinirProxies() { DeclarerProxyService<IServiceRessource>(DeclarerProxiesRessource()); }

// --- Shared procedures ---

bool TServiceRessource::VerifierUniciteRessource(TypeGenreRessource AGenre, const Chaine& ANom, const Chaine& APrenom,
                                                 const Chaine& ACode, uint32_t ANumeroPartition,
                                                 uint32_t ANumeroRessource, uint32_t& ANumeroTrouve) {
  // Two resources clash when genre, name, first name, code and partition are all equal. A TD named
  // "A" may exist in partitions 4 and 5, but a second "A" with the same code in 4 is refused, and
  // ANumeroTrouve then gives the first one.
  ANumeroTrouve = 0;
  TypeRessource masque{};
  masque.Genre = AGenre;
  masque.Nom = ANom;
  masque.Prenom = APrenom;
  masque.Code = ACode;
  for (uint32_t n : Ressources()->FIndexParGenreEtNomEtPrenomEtCode->TrouverNumeros(masque)) {
    // A resource being changed must not clash with its own stored row. Creation passes 0 here, so
    // no row is left out.
    if (n == ANumeroRessource) continue;
    if (PartitionDe(n) == ANumeroPartition) {
      ANumeroTrouve = n;
      return false;
    }
  }
  return true;
}

// Rebuilds the total from all components instead of adding a difference, so it can be called again
// at any time with the same outcome.
void TServiceRessource::RecalculerEffectifGroupe(uint32_t ANumeroGroupe) {
  TypeRessource groupe = Lire(ANumeroGroupe);
  // Any other genre is left alone without an error.
  if (groupe.Genre != G::Groupe) return;
  auto* requetes = static_cast<TRequetesRessources*>(BaseXiZV()->RequetesRessources());
  uint32_t somme = 0;
  for (uint32_t n : requetes->ListeComposantesDuGroupe(ANumeroGroupe)) {
    if (!Ressources()->Existe(n)) continue;
    const TypeRessource r = Lire(n);
    // Uses the entered headcount, not the calculated one. Parts of 24 and 18 give 42, and a
    // component that is not a part adds nothing.
    if (EstPartie(r.Genre)) somme += r.EffectifSaisi;
  }
  // An unchanged total is not written again.
  if (groupe.EffectifCalcule == somme) return;
  groupe.EffectifCalcule = somme;
  Ressources()->ModifierCS(ANumeroGroupe, groupe);
}

TRef<IResultat> TServiceRessource::MettreAJourNomsRelationsDeRessource(uint32_t ANumeroRessource,
                                                                       TypeOptionOperationTableau AOption) {
  // A relation stores copies of the name and code of both its resources, so a rename has to be
  // carried into every row that names the resource, on either side.
  TXiRelationRessources* relations = BaseXiZV()->XiRelationRessources();
  const TCardinalDynArray numeros = Union(relations->NumerosArticlesDeRessource1Numero(ANumeroRessource),
                                          relations->NumerosArticlesDeRessource2Numero(ANumeroRessource));
  // The new name is read from the table, so the caller must have stored the resource first, as
  // ModifierNomOuCode does.
  const TypeRessource r = Lire(ANumeroRessource);
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      relations, numeros, AOption, [&](uint32_t n) -> TRef<IResultat> {
        ModifierArticleSansVerification(relations, n, [&](TypeRelationRessources& x) {
          if (x.NumeroRessource1 == ANumeroRessource) {
            x.NomRessource1 = r.Nom;
            x.CodeRessource1 = r.Code;
          }
          // A separate test rather than an else, so a relation that names the resource on both
          // sides is refreshed on both.
          if (x.NumeroRessource2 == ANumeroRessource) {
            x.NomRessource2 = r.Nom;
            x.CodeRessource2 = r.Code;
          }
        });
        return nullptr;
      });
}

TRef<IResultat> TServiceRessource::SupprimerDiplomePreferentielRessource(uint32_t ANumeroProfesseur,
                                                                         uint32_t ANumeroPartie) {
  // The teacher right is tested even though the row also concerns a part; the genres are checked
  // next, teacher first and part second.
  ExigerDroit(&D::ModificationDeProf);
  if (Lire(ANumeroProfesseur).Genre != G::Professeur || !EstPartie(Lire(ANumeroPartie).Genre))
    DeclencherResultat<TResultatBaseContexteIncorrect>();
  TXiRelationProfesseurDiplome* t = BaseXiZV()->XiRelationProfesseurDiplome();
  for (uint32_t n : t->NumerosArticlesDeProfesseurNumero(ANumeroProfesseur)) {
    TypeRelationProfesseurDiplome r{};
    t->Get(n, r);
    // Finding no row for the part is not an error, and the call then changes nothing.
    if (r.NumeroDiplome == ANumeroPartie) t->DetruireCS(n);
  }
  return nullptr;
}

void TServiceRessource::RendreObligatoiresLiensPartiesClasse(uint32_t ANumeroClasse) {
  // The empty article of the genre is skipped, and so is a class whose LiensSelonEleves setting is
  // off.
  if (Ressources()->EstUnNumeroArticleVide(ANumeroClasse)) return;
  const TypeRessource classe = Lire(ANumeroClasse);
  if (classe.Genre != G::Classe || !classe.LiensSelonEleves) return;
  auto* classes = static_cast<TRequetesClasses*>(BaseXiZV()->RequetesClasses());
  TXiLiensPartie* liens = BaseXiZV()->XiLiensPartie();
  // Every part link of the class's own parts (and, with the setting, of
  // its parts towards the classes linked to it) whose parts share pupils.
  auto rendreObligatoire = [&](uint32_t ALien) {
    TypeLiensPartie l{};
    liens->Get(ALien, l);
    // A link between two parts of the class is met twice, once from each end. The second time it
    // is already mandatory and is not written again.
    if (l.Obligatoire || !ElevesEnCommun(l.NumeroRessource1, l.NumeroRessource2)) return;
    l.Obligatoire = true;
    liens->ModifierCS(ALien, l);
  };
  const EnsembleCardinal parties = classes->ListeTdsDeClasseNumero(ANumeroClasse);
  const bool autresClasses = BaseXiZV()->ParametresConfiguration()->LienSelonAutresClasses();
  for (uint32_t partie : parties) {
    for (uint32_t lien : Union(liens->NumerosArticlesDeRessource1Numero(partie),
                               liens->NumerosArticlesDeRessource2Numero(partie))) {
      TypeLiensPartie l{};
      liens->Get(lien, l);
      // The part may stand on either side of the link, so the other end is whichever number
      // differs from it.
      const uint32_t autre = l.NumeroRessource1 == partie ? l.NumeroRessource2 : l.NumeroRessource1;
      // With the setting off, a link from one of these parts to a part of another class stays as
      // it is, even when they share pupils.
      const bool memeClasse = parties.Contient(autre);
      if (memeClasse || autresClasses) rendreObligatoire(lien);
    }
  }
}

void TServiceRessource::RendreObligatoiresLiensEntreMeres() {
  auto* requetes = static_cast<TRequetesRessources*>(BaseXiZV()->RequetesRessources());
  TXiLiensPartie* liens = BaseXiZV()->XiLiensPartie();
  std::vector<uint32_t> tous;
  // The numbers are gathered first because the loop below writes links, which should not happen
  // while the table's index is being walked.
  for (TypeIter<TypeLiensPartie> it = liens->FIndexCreation->FromStart(); it.Suivant();) tous.push_back(it.Numero());
  for (uint32_t n : tous) {
    TypeLiensPartie l{};
    liens->Get(n, l);
    if (requetes->NumeroMere(l.NumeroRessource1) == requetes->NumeroMere(l.NumeroRessource2))
      DeclencherResultat<TResultatBaseModificationImpossible>();
    if (!l.Obligatoire && ElevesEnCommun(l.NumeroRessource1, l.NumeroRessource2)) {
      l.Obligatoire = true;
      liens->ModifierCS(n, l);
    }
  }
}

// --- Creation and duplication ---

TRef<IResultat> TServiceRessource::CreerRessource(TypeGenreRessource AGenre, const Chaine& ACode, const Chaine& ANom,
                                                  const Chaine& APrenom, uint32_t ANumeroPartition,
                                                  bool ACreerRelationsTDs, uint32_t AEffectif, bool AEstArticleVide,
                                                  int32_t AApportAnnuel, uint32_t& ANumeroCree) {
  // Everything runs in one transaction: the row, its partition, label, availabilities, relations
  // and links appear together or not at all.
  return DansTransaction([&]() -> TRef<IResultat> {
    TBaseXiZV* b = BaseXiZV();
    ANumeroCree = 0;
    ExigerDroit(AGenre, TypeChangementRessource::Creation);
    // A TD or option normally belongs to a partition. Most of the later steps that concern the
    // class hang on this flag.
    const bool partieAvecPartition = EstTDOuOption(AGenre) && ANumeroPartition != 0;
    // Without a partition, a TD or option is accepted only with neither code nor name; "TD1" with
    // partition 0 is refused.
    if (EstTDOuOption(AGenre) && ANumeroPartition == 0 && (!ACode.empty() || !ANom.empty()))
      DeclencherResultat<TResultatBaseCreationImpossible>();
    uint32_t trouve = 0;
    // The 0 before the last argument means that there is no stored row to leave out of the
    // comparison yet.
    if (!VerifierUniciteRessource(AGenre, ANom, APrenom, ACode, ANumeroPartition, 0, trouve))
      DeclencherResultat<TResultatBaseCreationImpossible>();
    uint32_t classe = 0, calendrier = 0;
    if (partieAvecPartition) {
      TypePartition p{};
      // The partition gives the class, and the class gives the calendar, so a new part follows the
      // same calendar as its class.
      b->XiPartition()->Get(ANumeroPartition, p);
      classe = p.NumeroClasse;
      calendrier = Lire(classe).NumeroCalendrier;
    } else {
      // Without a partition there is no class to follow, so the default calendar is taken.
      calendrier = b->XiCalendrier()->NumeroDuCalendrierParDefaut();
    }
    TypeRessource r{};
    // Sets the starting values for the genre; it comes first so that the assignments below are the
    // ones that stay.
    Ressources()->InitialiserRessource(r, AGenre);
    // AEffectif counts for classes and rooms and is ignored for the other genres, so a TD created
    // with 25 does not get that headcount from here.
    if (AGenre == G::Classe || AGenre == G::Salle) r.EffectifSaisi = AEffectif;
    // The yearly contribution is stored for teachers, and not at all while the CFA setting is
    // active.
    if (AGenre == G::Professeur && !b->ParametresConfiguration()->CFAActive()) r.QuotiteService = AApportAnnuel;
    r.Code = ACode;
    r.Nom = ANom;
    r.Prenom = APrenom;
    if (EstPartie(AGenre)) r.NumeroCalendrier = calendrier;
    if (AGenre == G::Professeur) {
      // The length comes from the publication setting; a 0 there gives 12 characters.
      const uint32_t longueur = THttpParametres::GetLongueurMotDePasseProfesseur();
      r.MotDePasse = TCustomCodage::GetRandomString(longueur ? longueur : KLongueurMotDePasseParDefaut, false, true,
                                                    true);
    }
    ANumeroCree = Ressources()->CreerCS(r);
    const uint32_t cree = ANumeroCree;
    // The relation to the partition is made for named parts only, so a part without a name is not
    // found by PartitionDe.
    if (partieAvecPartition && !ANom.empty())
      CreerArticle(b->XiRelationRessourcePartition(), 0, [&](TypeRelationRessourcePartition& x) {
        x.NumeroRessource = cree;
        x.NumeroPartition = ANumeroPartition;
      });
    // An empty article stops here, with no label, quota, relation or link of its own.
    if (AEstArticleVide) return nullptr;
    TListeProxiesServicesInvocables* l = ListeProxies();
    // Receives the numbers of the side records; none of them is used afterwards.
    uint32_t n = 0;
    switch (AGenre) {
      case G::Professeur:
        AccederServiceProfesseur(l)->AjouterQuotites(cree, n);
        break;
      case G::Classe:
      case G::TD:
      case G::Option:
        // Passing true asks for the creation right, so a user who may create but not modify can
        // still finish the creation.
        AjouterLibelleClasse(cree, u"", true, n);
        break;
      case G::Salle:
        AccederServiceSalle(l)->AjouterLibelleSalle(cree, u"", true, n);
        break;
      case G::Groupe:
        break;
    }
    // The empty article of the genre serves as the model for availabilities. The test against cree
    // keeps an article from being copied onto itself, and 0 means there is no model.
    const uint32_t vide = Ressources()->FNumeroArticleVide[static_cast<size_t>(AGenre)];
    if (vide && vide != cree) RecopierDisponibilitesRessource(vide, cree);
    // Every new class that is not an empty article starts with one unnamed partition.
    if (AGenre == G::Classe) AccederServicePartition(l)->Creer(u"", cree, n);
    // Creates the relation of the resource with itself, the same call that CreerRelationRessources
    // makes when both its numbers are equal.
    AccederServiceRelationRessources(l)->Creer(cree, n, false);
    if (partieAvecPartition) {
      // The class comes first and the part second: in the reverse order CreerRelationRessources
      // would return without making a relation.
      CreerRelationRessources(classe, cree, n, false);
      if (AGenre == G::TD && ACreerRelationsTDs && classe) {
        auto* classes = static_cast<TRequetesClasses*>(b->RequetesClasses());
        TCardinalDynArray autres;
        // The new TD is to be linked to the TDs of the class's other partitions. If partition A
        // holds TDs 1 and 2 and B holds 3, a new TD in B is paired with 1 and 2 but not with 3.
        for (uint32_t td : classes->ListeTdsDeClasseNumero(classe))
          if (td != cree && PartitionDe(td) != ANumeroPartition) autres.push_back(td);
        if (!autres.empty()) {
          int32_t crees = 0;
          // Under this option a pair that cannot be linked makes the whole creation fail. The
          // links are made optional, not mandatory.
          AjouterLiensAvecTableauRessources(cree, autres, crees, OOT_AnnulerSiErreur, false);
        }
      }
      // Comes after the new part and its relations are in place, so that the colouring takes them
      // into account.
      RecolorerPartitionsDeLaClasse(classe, b);
    }
    return nullptr;
  });
}

TRef<IResultat> TServiceRessource::Dupliquer(uint32_t ANumeroRessource, uint32_t ANumeroPartition,
                                             uint32_t& ANumeroCree) {
  return DansTransaction([&]() -> TRef<IResultat> {
    const TypeRessource source = Lire(ANumeroRessource);
    // Teachers, groups and rooms cannot be copied by this operation.
    if (!EstPartie(source.Genre)) DeclencherResultat<TResultatBaseContexteIncorrect>();
    ExigerDroit(source.Genre == G::Classe ? &D::CreationDeDiplome : &D::CreationDeTD);
    TNomCopie noms;
    noms.Initialiser(source.Nom, u"", false, 100, static_cast<int32_t>(KTailleMaxNom), u"");
    // A class needs a new name at once, while a part first tries its own, which is free when the
    // copy goes to another partition. "TD1" copied elsewhere therefore stays "TD1" if that name is
    // not taken there.
    Chaine nom = source.Genre == G::Classe ? noms.NomSuivant() : Chaine(source.Nom);
    uint32_t copie = 0;
    while (!nom.empty()) {
      try {
        uint32_t n = 0;
        // The headcount is passed as 0 and is not among the fields copied below, so the copy does
        // not take it from the source.
        CreerRessource(source.Genre, source.Code, nom, source.Prenom, ANumeroPartition, true, 0, false, 0, n);
        copie = n;
      } catch (...) {
        // A failed try goes on with the next copy name.
      }
      // Ends on the first success or when the name generator has used up its tries; in the second
      // case copie is still 0.
      if (copie || noms.NombreMaxEssaisAtteint()) break;
      nom = noms.NomSuivant();
    }
    ANumeroCree = copie;
    TypeRessource r = Lire(copie);  // no copy made: the article does not exist and all rolls back
    RecopierDisponibilitesRessource(ANumeroRessource, copie);
    // Five settings are carried over. The identifier is not one of them, since ModifierIdentifiant
    // does not let two parts carry the same one.
    r.MaxHeuresHebdo = source.MaxHeuresHebdo;
    r.MaxHeuresJour = source.MaxHeuresJour;
    r.NumeroCalendrier = source.NumeroCalendrier;
    r.HorsEnseignement = source.HorsEnseignement;
    r.LiensSelonEleves = source.LiensSelonEleves;
    Ressources()->ModifierCS(copie, r);
    TListeProxiesServicesInvocables* l = ListeProxies();
    // Follows the write of the calendar, because the curricula of a resource go with its calendar:
    // ModifierCalendrier removes them when the calendar changes.
    AccederServiceRessourceCursus(l)->AffecterLesCursusDeLaRessource(ANumeroRessource, copie, OOT_AnnulerSiErreur);
    if (source.Genre == G::Classe) {
      // The copies of the source's partitions come in addition to the unnamed one that
      // CreerRessource gave the new class.
      for (uint32_t p : BaseXiZV()->XiPartition()->NumerosArticlesDeClasseNumero(ANumeroRessource)) {
        uint32_t n = 0;
        AccederServicePartition(l)->DupliquerPourLaClasseNumero(p, copie, n);
      }
    }
    RecolorerPartitionsDeLaClasse(copie, BaseXiZV());
    return nullptr;
  });
}

// Creates ANombreACreer TDs or options in each partition, naming them from the models and a
// counter. Each creation has its own transaction, so one failure can be recorded while the others
// stay. ATableauResultat receives the numbers of those that were made.
TRef<IResultat> TServiceRessource::CreationAutomatiqueTDOptions(
    bool AAvecCodePromo, bool AAvecNomPromo, bool AAvecNomPartition, bool AHorsDecomptesHoraires,
    const Chaine& AModeleCode, const Chaine& AModeleNom, int32_t ANombreACreer,
    const TCardinalDynArray& ATableauPartitions, bool ACreerTD, int32_t ATailleMaxDiplEtPart,
    TypeOptionOperationTableau AOption, TCardinalDynArray& ATableauResultat) {
  TBaseXiZV* b = BaseXiZV();
  auto* classes = static_cast<TRequetesClasses*>(b->RequetesClasses());
  // Collects the failures that OperationTableau would collect elsewhere; that helper does not fit
  // here because the items are new resources without a number yet.
  TRef<TResultatBaseModificationTableauPartielle> tableau(Creer<TResultatBaseModificationTableauPartielle>());
  tableau->SetTableXi(Ressources());
  ATableauResultat.clear();
  // A negative size counts as 0, which leaves an empty prefix followed by a space.
  const size_t taille = static_cast<size_t>(std::max(ATailleMaxDiplEtPart, 0));
  // Runs one creation in a transaction and returns false if it failed and the failure was
  // recorded. When GererException answers false the exception goes on and ends the whole
  // operation. Failures are filed under the counter, since no resource number exists.
  auto traiter = [&](uint32_t ACompteur, const std::function<TRef<IResultat>()>& AOperation) -> bool {
    try {
      tableau->GererResultat(DansTransaction(AOperation), ACompteur, AOption);
    } catch (EResultat& e) {
      if (!tableau->GererException(e, ACompteur, AOption)) throw;
      return false;
    } catch (Exception& e) {
      if (!tableau->GererException(e, ACompteur, AOption)) throw;
      return false;
    }
    return true;
  };
  for (uint32_t partition : ATableauPartitions) {
    TypePartition p{};
    b->XiPartition()->Get(partition, p);
    const TypeRessource classe = Lire(p.NumeroClasse);
    Chaine modeleNom;
    // With a limit of 8, the class "Terminale S" gives the prefix "Terminal " in front of the name
    // model.
    if (AAvecNomPromo) modeleNom += Chaine(classe.Nom).substr(0, taille) + u" ";
    // Options do not get the partition's name, even when it was asked for.
    if (ACreerTD && AAvecNomPartition) modeleNom += Chaine(p.Nom).substr(0, taille) + u" ";
    modeleNom += AModeleNom;
    Chaine modeleCode = AModeleCode;
    if (AAvecCodePromo) {
      Chaine codeClasse = classe.Code;
      if (codeClasse.size() + 1 + AModeleCode.size() >= 16)
        codeClasse = codeClasse.substr(0, AModeleCode.size() < 16 ? 16 - AModeleCode.size() : 0);
      modeleCode = codeClasse + u" " + AModeleCode;
    }
    // Starts again for each partition but runs on from one creation to the next, so a name already
    // tried is not tried twice.
    int32_t compteur = 0;
    for (int32_t i = 0; i < ANombreACreer; ++i) {
      // The name: the counter in the "##" (or in front of the model), past
      // the names the partition already has.
      Chaine nom;
      bool erreurNom = false;
      auto former = [&] {
        // Up to 99 the counter takes the same two characters as "##". At 100 it takes three, so a
        // model of exactly 30 characters becomes 31 and erreurNom is set.
        if (RemplacerDieses(modeleNom, compteur, nom)) {
          erreurNom = compteur >= 100 && nom.size() > KTailleMaxNom;
        } else {
          const Chaine c = TexteCompteur(compteur);
          Chaine m = modeleNom;
          // Without "##" the counter goes in front: "Groupe" gives "01Groupe". From 10 on the
          // model is cut to keep within 30 characters: a model of 29 loses one to make room for
          // two digits.
          if (compteur >= 10 && c.size() + m.size() > KTailleMaxNom) m = m.substr(0, KTailleMaxNom - c.size());
          nom = c + m;
        }
      };
      ++compteur;
      former();
      // Skips names the partition already has: with 01 and 02 taken, the first one created is 03.
      // Any error in forming the name also ends the search.
      while (!erreurNom && classes->IlExisteUneRessourceDeNomEtPartition(nom, partition)) {
        ++compteur;
        former();
      }
      if (erreurNom || nom.empty()) {
        // The refusal goes through traiter so that AOption applies to it as to any other failure:
        // it is either recorded or ends the operation.
        traiter(static_cast<uint32_t>(compteur),
                []() -> TRef<IResultat> { DeclencherResultat<TResultatBaseCreationImpossible>(); });
        break;  // this partition is done with
      }
      Chaine code;
      // A code without "##" is the same for every item; the names differ, so the uniqueness test
      // still passes.
      if (!RemplacerDieses(modeleCode, compteur, code)) code = modeleCode;
      traiter(static_cast<uint32_t>(compteur), [&]() -> TRef<IResultat> {
        uint32_t cree = 0;
        if (ACreerTD) {
          CreerRessource(G::TD, code, nom, u"", partition, true, 0, false, 0, cree);
          // Runs in the same transaction as the creation, so a failure here removes the new TD as
          // well.
          if (AHorsDecomptesHoraires) AccederServiceTD(ListeProxies())->ModifierHorsEnseignement(cree, true);
        } else {
          // Passing false for ACreerRelationsTDs fits options, since the links of CreerRessource
          // are made for TDs alone.
          CreerRessource(G::Option, code, nom, u"", partition, false, 0, false, 0, cree);
        }
        ATableauResultat.push_back(cree);
        return nullptr;
      });
    }
  }
  // The caller receives the numbers in ascending order, which need not be the order of the
  // partitions it gave.
  std::sort(ATableauResultat.begin(), ATableauResultat.end());
  TRef<IResultat> resultat;
  tableau->Renseigner(resultat, AOption);
  return resultat;
}

// --- Relations and links ---

TRef<IResultat> TServiceRessource::CreerRelationRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                                           uint32_t& ANumeroCree, bool AObligatoire) {
  return DansTransaction([&]() -> TRef<IResultat> {
    // The relation of a resource with itself is left to the relation service, which takes a single
    // number.
    if (ANumeroRessource1 == ANumeroRessource2)
      return AccederServiceRelationRessources(ListeProxies())->Creer(ANumeroRessource1, ANumeroCree, AObligatoire);
    const TypeRessource r1 = Lire(ANumeroRessource1);
    const TypeRessource r2 = Lire(ANumeroRessource2);
    // A teacher and a part cannot be related in this table, whichever comes first.
    if ((r1.Genre == G::Professeur && EstPartie(r2.Genre)) || (r2.Genre == G::Professeur && EstPartie(r1.Genre)))
      DeclencherResultat<TResultatBaseContexteIncorrect>();
    if (EstTDOuOption(r1.Genre)) {
      // Two TDs or options are refused here; AjouterLien is the operation that ties such parts
      // together. With any other second resource the call returns without a row and leaves
      // ANumeroCree alone.
      if (EstTDOuOption(r2.Genre)) DeclencherResultat<TResultatBaseContexteIncorrect>();
      return nullptr;
    }
    ANumeroCree = CreerArticle(BaseXiZV()->XiRelationRessources(), 0, [&](TypeRelationRessources& x) {
      x.NumeroRessource1 = ANumeroRessource1;
      // Copies details of each resource into the row. MettreAJourNomsRelationsDeRessource later
      // keeps those copies in step with a changed name or code.
      CopierRessourceDeRelation(x, 1, r1);
      x.NumeroRessource2 = ANumeroRessource2;
      CopierRessourceDeRelation(x, 2, r2);
      x.Obligatoire = AObligatoire;
      x.EstExtrait = false;
      x.EstVisualisable = true;
    });
    // The first resource may have gained a component, so its calculated headcount is brought up to
    // date in the same transaction.
    if (r1.Genre == G::Groupe || r1.Genre == G::Classe) MettreAJourEffectifCalcule(ANumeroRessource1);
    return nullptr;
  });
}

TRef<IResultat> TServiceRessource::AjouterLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                               bool AObligatoire, uint32_t& ANumeroCree) {
  return DansTransaction([&]() -> TRef<IResultat> {
    // Stays 0 when the link already existed, so the caller can tell that no row was made.
    ANumeroCree = 0;
    const G g1 = Ressources()->GenreRessourceNumero(ANumeroRessource1);
    const G g2 = Ressources()->GenreRessourceNumero(ANumeroRessource2);
    if (g1 == G::Classe || g2 == G::Classe) ExigerDroit(&D::ModificationDeDiplome);
    // Either TD right is enough: creation is demanded only when modification is lacking. That lets
    // CreerRessource link a new TD for a user who may create but not modify.
    if ((EstTDOuOption(g1) || EstTDOuOption(g2)) && !ADroit(&D::ModificationDeTD)) ExigerDroit(&D::CreationDeTD);
    if (ANumeroRessource1 == ANumeroRessource2) DeclencherResultat<TResultatBaseCreationImpossible>();
    auto* requetes = static_cast<TRequetesRessources*>(BaseXiZV()->RequetesRessources());
    // The mother is the class a part comes from, so equal mothers mean two parts of the same
    // class.
    const bool memeMere = requetes->NumeroMere(ANumeroRessource1) == requetes->NumeroMere(ANumeroRessource2);
    // A class cannot be linked to a part of its own.
    if (memeMere && (g1 == G::Classe || g2 == G::Classe))
      DeclencherResultat<TResultatBaseLiensPartieEntreClasseEtTDOption>();
    // A link that involves an option is always stored as optional, whatever the caller asks for.
    bool obligatoire = AObligatoire && g1 != G::Option && g2 != G::Option;
    // Parts of different classes need at least one pupil in common before they may be linked.
    if (!memeMere && !ElevesEnCommun(ANumeroRessource1, ANumeroRessource2))
      DeclencherResultat<TResultatBaseLiensPartieEntreClasseEtTDOption>();
    // Each named outcome raises its own result, so the cases need no break; anything else means
    // that the link is allowed.
    switch (LienEntreRessources(ANumeroRessource1, ANumeroRessource2, BaseXiZV())) {
      case KLienSansElevesCommuns:
        DeclencherResultat<TResultatBaseContexteIncorrect>();
      case KLienAffiliation:
        DeclencherResultat<TResultatBaseIncompatibiliteAffiliationLiensPartie>();
      case KLienCoursIncompatibles:
        DeclencherResultat<TResultatBaseIncompatibiliteQrtLiensPartie>();
      case KLienMemeRessource:
        DeclencherResultat<TResultatBaseCreationImpossible>();
      default:
        break;
    }
    TXiLiensPartie* liens = BaseXiZV()->XiLiensPartie();
    TypeLiensPartie existant{};
    if (LireLienEntreParties(ANumeroRessource1, ANumeroRessource2, false, existant, BaseXiZV())) {
      // An existing link can be made stricter but not looser: asking for a mandatory one upgrades
      // an optional link, while asking for an optional one leaves a mandatory link as it is.
      if (obligatoire && !existant.Obligatoire)
        ModifierObligatoireLiensEntreLesRessources(ANumeroRessource1, ANumeroRessource2, true);
      return nullptr;
    }
    TXi::VerifierReference(Ressources(), ANumeroRessource1, false);
    TXi::VerifierReference(Ressources(), ANumeroRessource2, false);
    ANumeroCree = CreerArticle(liens, 0, [&](TypeLiensPartie& x) {
      x.Obligatoire = obligatoire;
      x.NumeroRessource1 = ANumeroRessource1;
      x.NumeroRessource2 = ANumeroRessource2;
    });
    return nullptr;
  });
}

TRef<IResultat> TServiceRessource::AjouterLiensAvecTableauRessources(uint32_t ANumeroRessource,
                                                                     const TCardinalDynArray& ATableauRessources,
                                                                     int32_t& ANbLiensCrees,
                                                                     TypeOptionOperationTableau AOption,
                                                                     bool AObligatoire) {
  // Checked once up front, so a bad first resource is refused before any item is tried.
  TXi::VerifierReference(Ressources(), ANumeroRessource, false);
  ANbLiensCrees = 0;
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      BaseXiZV()->XiLiensPartie(), ATableauRessources, AOption, [&](uint32_t n) {
        uint32_t cree = 0;
        TRef<IResultat> r = AjouterLien(ANumeroRessource, n, AObligatoire, cree);
        // Goes up for each number handled without an exception, a pair that was already linked
        // included.
        ++ANbLiensCrees;
        return r;
      });
}

TRef<IResultat> TServiceRessource::AjouterLibelleClasse(uint32_t ANumeroRessource, const Chaine& ALibelle,
                                                        bool APourCreation, uint32_t& ANumeroCree) {
  const G g = Lire(ANumeroRessource).Genre;
  if (!EstPartie(g)) DeclencherResultat<TResultatBaseContexteIncorrect>();
  // The same label is set while a part is being created and later on, and the right asked for
  // follows that situation.
  ExigerDroit(g, APourCreation ? TypeChangementRessource::Creation : TypeChangementRessource::Modification);
  TXiLibelleClasse* t = BaseXiZV()->XiLibelleClasse();
  // The number of the part's present label is looked up first and handed to PoserLibelle along
  // with the field that names the owner, so the label already there can be taken into account.
  ANumeroCree = PoserLibelle(t, t->NumeroArticleDeClasseNumero(ANumeroRessource), &TypeLibelleClasse::NumeroClasse,
                             ANumeroRessource, ALibelle);
  return nullptr;
}

// --- Subjects ---

namespace {
// Groups and rooms carry no subjects of their own.
bool GenreAvecMatieres(TypeGenreRessource AGenre) {
  return AGenre == G::Professeur || AGenre == G::Classe || AGenre == G::TD || AGenre == G::Option;
}
}  // namespace

TRef<IResultat> TServiceRessource::AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                                  TypeGenreRessource AGenreRessource, uint32_t& ANumeroCree,
                                                  uint32_t ANumeroMatierePerso) {
  // AGenreRessource is stored in the new row, so it has to equal the genre of the resource itself.
  if (Lire(ANumeroRessource).Genre != AGenreRessource || !GenreAvecMatieres(AGenreRessource))
    DeclencherResultat<TResultatBaseContexteIncorrect>();
  TXiRelationRessourceMatiere* t = BaseXiZV()->XiRelationRessourceMatiere();
  for (uint32_t n : t->NumerosArticlesDeRessourceNumero(ANumeroRessource)) {
    TypeRelationRessourceMatiere r{};
    t->Get(n, r);
    // A resource holds a subject once. A second request raises, even if it brings another
    // personalised subject; ModifierMatierePerso is the way to change that.
    if (r.NumeroMatiere == ANumeroMatiere) DeclencherResultat<TResultatBaseCreationImpossible>();
  }
  ANumeroCree = CreerArticle(t, 0, [&](TypeRelationRessourceMatiere& x) {
    x.GenreRessource = AGenreRessource;
    x.NumeroRessource = ANumeroRessource;
    x.NumeroMatiere = ANumeroMatiere;
    x.NumeroMatierePerso = ANumeroMatierePerso;
  });
  return nullptr;
}

TRef<IResultat> TServiceRessource::AjouterMatiereAuxRessources(const TCardinalDynArray& ATableauRessources,
                                                               uint32_t ANumeroMatiere,
                                                               TypeGenreRessource AGenreRessource,
                                                               TypeOptionOperationTableau AOption,
                                                               uint32_t ANumeroMatierePerso) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      BaseXiZV()->XiRelationRessourceMatiere(), ATableauRessources, AOption, [&](uint32_t n) {
        // The number of each new row is dropped, since the array form reports failures and not
        // creations.
        uint32_t cree = 0;
        return AjouterMatiere(n, ANumeroMatiere, AGenreRessource, cree, ANumeroMatierePerso);
      });
}

TRef<IResultat> TServiceRessource::ModifierMatierePerso(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                                        uint32_t ANumeroMatierePerso, bool AUniquement) {
  const G g = Lire(ANumeroRessource).Genre;
  if (!EstPartie(g)) DeclencherResultat<TResultatBaseContexteIncorrect>();
  TBaseXiZV* b = BaseXiZV();
  // With AUniquement, a part that has no course in the subject is left alone and the call still
  // ends normally.
  if (AUniquement) {
    bool enseignee = false;
    for (uint32_t c : b->XiRelationCours()->ListeCoursDeRessource(ANumeroRessource)) {
      TypeCours cours{};
      b->XiCours()->Get(c, cours);
      if (cours.NumeroMatiere == ANumeroMatiere) enseignee = true;
    }
    if (!enseignee) return nullptr;
  }
  TXiRelationRessourceMatiere* t = b->XiRelationRessourceMatiere();
  uint32_t relation = 0;
  bool dejaPerso = false;
  for (uint32_t n : t->NumerosArticlesDeRessourceNumero(ANumeroRessource)) {
    TypeRelationRessourceMatiere r{};
    t->Get(n, r);
    if (r.NumeroMatiere == ANumeroMatiere) relation = n;
    // Notes whether one of the part's rows already uses either number as its personalised subject.
    if (r.NumeroMatierePerso == ANumeroMatiere || r.NumeroMatierePerso == ANumeroMatierePerso) dejaPerso = true;
  }
  // Asking for 0 or for the subject itself means going back to the plain subject, so the row is
  // removed if there is one.
  if (ANumeroMatierePerso == 0 || ANumeroMatierePerso == ANumeroMatiere) {
    if (relation) t->DetruireCS(relation);
    return nullptr;
  }
  // Keeps replacements from forming a chain. If subject 10 is already shown as 20, then asking for
  // 20 to be shown as 30, or 11 as 20, changes nothing.
  if (dejaPerso) return nullptr;
  if (relation) {
    ModifierArticleSansVerification(t, relation,
                                    [&](TypeRelationRessourceMatiere& x) { x.NumeroMatierePerso = ANumeroMatierePerso; });
    return nullptr;
  }
  uint32_t cree = 0;
  // No row for the subject yet, so one is created with the personalised subject already in it.
  return AjouterMatiere(ANumeroRessource, ANumeroMatiere, g, cree, ANumeroMatierePerso);
}

TRef<IResultat> TServiceRessource::ModifierMatierePersoDuTableau(const TCardinalDynArray& ATableauRessources,
                                                                 uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso,
                                                                 bool AUniquement, TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      BaseXiZV()->XiRelationRessourceMatiere(), ATableauRessources, AOption,
      [&](uint32_t n) { return ModifierMatierePerso(n, ANumeroMatiere, ANumeroMatierePerso, AUniquement); });
}

TRef<IResultat> TServiceRessource::EnleverMatiere(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                                  uint32_t ANumeroMatiere) {
  // The same genre test as in AjouterMatiere, so a caller with a wrong idea of the genre is
  // stopped before anything is deleted.
  if (Lire(ANumeroRessource).Genre != AGenreRessource || !GenreAvecMatieres(AGenreRessource))
    DeclencherResultat<TResultatBaseContexteIncorrect>();
  TXi::VerifierReference(BaseXiZV()->XiMatiere(), ANumeroMatiere, false);
  TXiRelationRessourceMatiere* t = BaseXiZV()->XiRelationRessourceMatiere();
  for (uint32_t n : t->NumerosArticlesDeRessourceNumero(ANumeroRessource)) {
    TypeRelationRessourceMatiere r{};
    t->Get(n, r);
    if (r.NumeroMatiere == ANumeroMatiere) {
      t->DetruireCS(n);
      // One row per subject is all AjouterMatiere allows, so the search can stop here.
      return nullptr;
    }
  }
  // A subject the resource does not have is an error here, not a silent success.
  DeclencherResultat<TResultatBaseArticleInexistant>();
}

TRef<IResultat> TServiceRessource::EnleverToutesLesMatieres(uint32_t ANumeroRessource,
                                                            TypeOptionOperationTableau AOption) {
  // Works from the row numbers without testing the genre, so deletion can call it for any
  // resource; when there are no rows the list is simply empty.
  TXiRelationRessourceMatiere* t = BaseXiZV()->XiRelationRessourceMatiere();
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      t, t->NumerosArticlesDeRessourceNumero(ANumeroRessource), AOption, [t](uint32_t n) -> TRef<IResultat> {
        t->DetruireCS(n);
        return nullptr;
      });
}

TRef<IResultat> TServiceRessource::EnleverMatieresDesRessources(const TCardinalDynArray& ATabMatieres,
                                                                const TCardinalDynArray& ATabRessources,
                                                                TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      BaseXiZV()->XiRelationRessourceMatiere(), ATabRessources, AOption, [&](uint32_t n) -> TRef<IResultat> {
        const G g = Lire(n).Genre;
        // The genre is read from the resource itself, so mixed genres can share one call. A
        // subject that one of them lacks raises and makes that resource the failed item.
        for (uint32_t m : ATabMatieres) EnleverMatiere(n, g, m);
        return nullptr;
      });
}

// --- Protections ---

TRef<IResultat> TServiceRessource::AjouterProtectionsAuTableau(const TCardinalDynArray& ATableauRessources,
                                                               const TCardinalDynArray& ATableauGroupes,
                                                               const TCardinalDynArray& ATableauUsers,
                                                               TypeOptionOperationTableau AOption) {
  // Makes one row for each resource with each group and each user: 2 resources, 1 group and 3
  // users give 8 rows.
  TXiProtectionRessource* t = BaseXiZV()->XiProtectionRessource();
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      t, ATableauRessources, AOption, [&](uint32_t n) -> TRef<IResultat> {
        const G g = Lire(n).Genre;
        auto creer = [&](TypeGenreAdministre AGenre, uint32_t AAdministre) {
          CreerArticle(t, 0, [&](TypeProtectionRessource& x) {
            x.GenreRessource = g;
            x.NumeroRessource = n;
            x.Administre = {AGenre, AAdministre};
          });
        };
        for (uint32_t grp : ATableauGroupes) creer(TypeGenreAdministre::Grp, grp);
        for (uint32_t u : ATableauUsers) creer(TypeGenreAdministre::User, u);
        return nullptr;
      });
}

TRef<IResultat> TServiceRessource::EnleverProtections(uint32_t ANumeroRessource,
                                                      const TCardinalDynArray& ATableauGroupes,
                                                      const TCardinalDynArray& ATableauUsers,
                                                      TypeOptionOperationTableau AOption) {
  TXiProtectionRessource* t = BaseXiZV()->XiProtectionRessource();
  const G g = Lire(ANumeroRessource).Genre;
  // The administered ones as items: the groups, then the users.
  std::vector<TypeAdministre> administres;
  for (uint32_t grp : ATableauGroupes) administres.push_back({TypeGenreAdministre::Grp, grp});
  for (uint32_t u : ATableauUsers) administres.push_back({TypeGenreAdministre::User, u});
  // OperationTableau works on numbers, so the items are ranks into administres. With 2 groups and
  // 1 user, ranks 0 and 1 are the groups and rank 2 is the user.
  TCardinalDynArray rangs(administres.size());
  for (size_t i = 0; i < rangs.size(); ++i) rangs[i] = static_cast<uint32_t>(i);
  // One transaction around the items under OOT_AnnulerSiErreur only: under
  // OOT_ContinuerSiErreur a transaction ended with the partial result would
  // roll back the entries that the result reports as removed.
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      t, rangs, AOption,
      [&](uint32_t i) -> TRef<IResultat> {
        const uint32_t n = t->NumeroArticleDeRessourceGenreEtNomAdministre(g, ANumeroRessource, administres[i]);
        // Someone who has no protection on the resource makes that item fail, so the caller learns
        // of it through the result.
        if (!n) DeclencherResultat<TResultatBaseArticleInexistant>();
        t->DetruireCS(n);
        return nullptr;
      },
      true);
}

TRef<IResultat> TServiceRessource::EnleverProtectionsAuTableau(const TCardinalDynArray& ATableauRessources,
                                                               const TCardinalDynArray& ATableauGroupes,
                                                               const TCardinalDynArray& ATableauUsers,
                                                               TypeOptionOperationTableau AOption) {
  // AOption is used at both levels: among the resources, and inside each one among its groups and
  // users.
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      Ressources(), ATableauRessources, AOption,
      [&](uint32_t n) { return EnleverProtections(n, ATableauGroupes, ATableauUsers, AOption); });
}

TRef<IResultat> TServiceRessource::EnleverToutesLesProtections(uint32_t ANumeroRessource,
                                                               TypeOptionOperationTableau AOption) {
  TXiProtectionRessource* t = BaseXiZV()->XiProtectionRessource();
  TCardinalDynArray groupes, users;
  // Sorts the resource's own protections into groups and users, the form that EnleverProtections
  // expects.
  for (uint32_t n : t->NumerosArticlesDeRessourceNumero(ANumeroRessource)) {
    TypeProtectionRessource p{};
    t->Get(n, p);
    (p.Administre.Genre == TypeGenreAdministre::Grp ? groupes : users).push_back(p.Administre.NumeroAdministre);
  }
  // A resource without protections ends normally here, with no empty deletion started.
  if (groupes.empty() && users.empty()) return nullptr;
  return EnleverProtections(ANumeroRessource, groupes, users, AOption);
}

TRef<IResultat> TServiceRessource::SupprimerProtectionNumero(uint32_t ANumeroProtection) {
  return DansTransaction([&]() -> TRef<IResultat> {
    BaseXiZV()->XiProtectionRessource()->DetruireCS(ANumeroProtection);
    return nullptr;
  });
}

// --- Names, codes and plain fields ---

void TServiceRessource::ModifierAvecDroit(uint32_t ANumeroRessource,
                                          const std::function<void(TypeRessource&)>& AChanger) {
  // The common path of the simple setters. The right is tested on the stored genre before AChanger
  // runs, and nothing is written if either check raises. AChanger works on a copy, which
  // ModifierCS then stores whole.
  VerifierModifiable(Ressources(), ANumeroRessource);
  TypeRessource r = Lire(ANumeroRessource);
  ExigerDroit(r.Genre, TypeChangementRessource::Modification);
  AChanger(r);
  Ressources()->ModifierCS(ANumeroRessource, r);
}

TRef<IResultat> TServiceRessource::ModifierChampTableau(const TCardinalDynArray& ATableau,
                                                        TypeOptionOperationTableau AOption,
                                                        const std::function<TRef<IResultat>(uint32_t)>& AOperation,
                                                        bool ATransactionAutour) {
  // ATransactionAutour is handed on to OperationTableau; the name and code forms set it to true.
  return OperationTableau<TResultatBaseModificationTableauPartielle>(Ressources(), ATableau, AOption, AOperation,
                                                                     ATransactionAutour);
}

TRef<IResultat> TServiceRessource::Modifier(uint32_t ANumeroRessource, TypeRessource& ARessource) {
  VerifierModifiable(Ressources(), ANumeroRessource);
  ExigerDroit(ARessource.Genre, TypeChangementRessource::Modification);
  uint32_t trouve = 0;
  // The resource's own number is left out of the comparison, so saving it with an unchanged name
  // is accepted.
  if (!VerifierUniciteRessource(ARessource.Genre, ARessource.Nom, ARessource.Prenom, ARessource.Code,
                                PartitionDe(ANumeroRessource), ANumeroRessource, trouve))
    DeclencherResultat<TResultatBaseCreationImpossible>();
  ModifierArticleEntier(Ressources(), ANumeroRessource, ARessource);
  return nullptr;
}

// ANom chooses the field: true for the name, false for the code. The rest of the path is the same
// for both.
TRef<IResultat> TServiceRessource::ModifierNomOuCode(uint32_t ANumeroRessource, const Chaine& AValeur, bool ANom) {
  return DansTransaction([&]() -> TRef<IResultat> {
    TypeRessource r = Lire(ANumeroRessource);
    // An unchanged value ends the call before any right is tested, so it succeeds for every user.
    if ((ANom ? Chaine(r.Nom) : Chaine(r.Code)) == AValeur) return nullptr;
    ExigerDroit(r.Genre, TypeChangementRessource::Modification);
    (ANom ? r.Nom : r.Code) = AValeur;
    uint32_t trouve = 0;
    // Tests the new value together with the fields that stay, so a name already in use is accepted
    // if the code, first name or partition differs.
    if (!VerifierUniciteRessource(r.Genre, r.Nom, r.Prenom, r.Code, PartitionDe(ANumeroRessource), ANumeroRessource,
                                  trouve))
      DeclencherResultat<TResultatBaseCreationImpossible>();
    VerifierModifiable(Ressources(), ANumeroRessource);
    Ressources()->ModifierCS(ANumeroRessource, r);
    // Relations hold copies of the name and code. They are refreshed in this transaction, so a
    // failure there also undoes the rename.
    MettreAJourNomsRelationsDeRessource(ANumeroRessource, OOT_AnnulerSiErreur);
    return nullptr;
  });
}

TRef<IResultat> TServiceRessource::ModifierNom(uint32_t ANumeroRessource, const Chaine& ANom) {
  return ModifierNomOuCode(ANumeroRessource, ANom, true);
}

TRef<IResultat> TServiceRessource::ModifierNomTableau(const TCardinalDynArray& ATableauRessources, const Chaine& ANom,
                                                      TypeOptionOperationTableau AOption) {
  // The same name goes to every resource, so the second one is accepted only if something else
  // sets it apart, such as its code or its partition.
  return ModifierChampTableau(ATableauRessources, AOption, [&](uint32_t n) { return ModifierNom(n, ANom); }, true);
}

TRef<IResultat> TServiceRessource::ModifierCode(uint32_t ANumeroRessource, const Chaine& ACode) {
  return ModifierNomOuCode(ANumeroRessource, ACode, false);
}

TRef<IResultat> TServiceRessource::ModifierCodeTableau(const TCardinalDynArray& ATableauRessources, const Chaine& ACode,
                                                       TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauRessources, AOption, [&](uint32_t n) { return ModifierCode(n, ACode); }, true);
}

TRef<IResultat> TServiceRessource::ModifierMaxHeuresJour(uint32_t ANumeroRessource, uint32_t AMaxHeuresJour) {
  ModifierAvecDroit(ANumeroRessource, [&](TypeRessource& r) { r.MaxHeuresJour = AMaxHeuresJour; });
  return nullptr;
}

TRef<IResultat> TServiceRessource::ModifierMHJDuTableau(const TCardinalDynArray& ATableauRessources,
                                                        uint32_t AMaxHeuresJour, TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauRessources, AOption,
                              [&](uint32_t n) { return ModifierMaxHeuresJour(n, AMaxHeuresJour); });
}

TRef<IResultat> TServiceRessource::ModifierMHHDuTableau(const TCardinalDynArray& ATableauRessources,
                                                        uint32_t AMaxHeuresHebdo, TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauRessources, AOption,
                              [&](uint32_t n) { return ModifierMaxHeuresHebdo(n, AMaxHeuresHebdo); });
}

TRef<IResultat> TServiceRessource::ModifierMaxHeuresHebdo(uint32_t ANumeroRessource, uint32_t AMaxHeuresHebdo) {
  ModifierAvecDroit(ANumeroRessource, [&](TypeRessource& r) { r.MaxHeuresHebdo = AMaxHeuresHebdo; });
  return nullptr;
}

TRef<IResultat> TServiceRessource::ModifierEffectifDuTableau(const TCardinalDynArray& ATableauRessources,
                                                             uint32_t AEffectif, TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauRessources, AOption,
                              [&](uint32_t n) { return ModifierEffectifSaisi(n, AEffectif); });
}

TRef<IResultat> TServiceRessource::ModifierEffectifSaisi(uint32_t ANumeroRessource, uint32_t AEffectif) {
  return DansTransaction([&]() -> TRef<IResultat> {
    VerifierModifiable(Ressources(), ANumeroRessource);
    TypeRessource r = Lire(ANumeroRessource);
    // A teacher has no headcount.
    if (r.Genre == G::Professeur) DeclencherResultat<TResultatBaseContexteIncorrect>();
    ExigerDroit(r.Genre, TypeChangementRessource::Modification);
    // The general right is not enough: a resource protected against the connected user is refused
    // as well.
    if (RessourceProtegeePourUtilisateurConnecte(ANumeroRessource, BaseXiZV()))
      DeclencherResultat<TResultatBaseArticleProtege>();
    auto* salles = static_cast<TRequetesSalles*>(BaseXiZV()->RequetesSalles());
    // A room that belongs to a room group may not go below the group's headcount: with 30 for the
    // group, 25 is refused and 30 is accepted. A room outside a group gives 0 and skips the test.
    if (const uint32_t groupe = salles->NumeroGroupeDeSalles(ANumeroRessource))
      if (AEffectif < Lire(groupe).EffectifSaisi) DeclencherResultat<TResultatBaseModificationElementImpossible>();
    r.EffectifSaisi = AEffectif;
    Ressources()->ModifierCS(ANumeroRessource, r);
    if (EstPartie(r.Genre)) {
      TXiRelationRessources* relations = BaseXiZV()->XiRelationRessources();
      // Groups stand on the first side of a relation and their components on the second. Each
      // group that holds this part is summed again, because its total is built from the entered
      // headcounts.
      for (uint32_t n : relations->NumerosArticlesDeRessource2Numero(ANumeroRessource)) {
        TypeRelationRessources x{};
        relations->Get(n, x);
        if (x.GenreRessource1 == G::Groupe) RecalculerEffectifGroupe(x.NumeroRessource1);
      }
    }
    return nullptr;
  });
}

TRef<IResultat> TServiceRessource::MettreAJourEffectifCalcule(uint32_t ANumeroRessource) {
  return DansTransaction([&]() -> TRef<IResultat> {
    VerifierModifiable(Ressources(), ANumeroRessource);
    TypeRessource r = Lire(ANumeroRessource);
    // Teachers and rooms have no pupil list to count.
    if (r.Genre == G::Professeur || r.Genre == G::Salle) DeclencherResultat<TResultatBaseContexteIncorrect>();
    // A group has its total built from its parts, not from pupils of its own.
    if (r.Genre == G::Groupe) {
      RecalculerEffectifGroupe(ANumeroRessource);
      return nullptr;
    }
    // For the other genres the calculated headcount is the number of pupils attached to the
    // resource.
    const auto eleves =
        static_cast<uint32_t>(BaseXiZV()->XiRelationRessourceEleve()->NumerosElevesDeRessourceNumero(ANumeroRessource).size());
    if (r.EffectifCalcule != eleves) {
      r.EffectifCalcule = eleves;
      Ressources()->ModifierCS(ANumeroRessource, r);
    }
    TXiRelationRessources* relations = BaseXiZV()->XiRelationRessources();
    // The groups that hold this resource are brought up to date in the same transaction.
    for (uint32_t n : relations->NumerosArticlesDeRessource2Numero(ANumeroRessource)) {
      TypeRelationRessources x{};
      relations->Get(n, x);
      if (x.GenreRessource1 == G::Groupe) RecalculerEffectifGroupe(x.NumeroRessource1);
    }
    return nullptr;
  });
}

TRef<IResultat> TServiceRessource::ModifierCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier) {
  return DansTransaction([&]() -> TRef<IResultat> {
    TXiCalendrier* calendriers = BaseXiZV()->XiCalendrier();
    // A 0 is accepted here and is replaced by the default calendar further down, so no part is
    // stored with calendar 0 by this path.
    TXi::VerifierReference(calendriers, ANumeroCalendrier, true);
    VerifierModifiable(Ressources(), ANumeroRessource);
    TypeRessource r = Lire(ANumeroRessource);
    if (!EstPartie(r.Genre)) DeclencherResultat<TResultatBaseContexteIncorrect>();
    // A missing right is reported as an impossible modification here, unlike ExigerDroit, which
    // reports insufficient rights.
    if (!ADroit(DroitRequis(r.Genre, TypeChangementRessource::Modification)))
      DeclencherResultat<TResultatBaseModificationImpossible>();
    const uint32_t calendrier = ANumeroCalendrier ? ANumeroCalendrier : calendriers->NumeroDuCalendrierParDefaut();
    // This early return also protects the curricula: giving a part the calendar it already has
    // must not remove them.
    if (r.NumeroCalendrier == calendrier) return nullptr;
    r.NumeroCalendrier = calendrier;
    Ressources()->ModifierCS(ANumeroRessource, r);
    // The curricula went with the former calendar, so they are removed along with it; a failure
    // restores both.
    AccederServiceRessourceCursus(ListeProxies())->EnleverTousLesCursusDeLaRessource(ANumeroRessource,
                                                                                     OOT_AnnulerSiErreur);
    return nullptr;
  });
}

TRef<IResultat> TServiceRessource::ModifierCalendrierDuTableau(const TCardinalDynArray& ATableauRessources,
                                                               uint32_t ANumeroCalendrier,
                                                               TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauRessources, AOption,
                              [&](uint32_t n) { return ModifierCalendrier(n, ANumeroCalendrier); });
}

TRef<IResultat> TServiceRessource::ModifierPublication(uint32_t ANumeroRessource, bool AEstPublie) {
  VerifierModifiable(Ressources(), ANumeroRessource);
  TypeRessource r = Lire(ANumeroRessource);
  ExigerDroit(r.Genre, TypeChangementRessource::Modification);
  // The right is tested even when the value is the same, but an equal value is not written.
  if (r.EstPublie != AEstPublie) {
    r.EstPublie = AEstPublie;
    Ressources()->ModifierCS(ANumeroRessource, r);
  }
  return nullptr;
}

TRef<IResultat> TServiceRessource::ModifierPublicationTableau(const TCardinalDynArray& ATableauRessources,
                                                              bool AEstPublie, TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauRessources, AOption,
                              [&](uint32_t n) { return ModifierPublication(n, AEstPublie); });
}

TRef<IResultat> TServiceRessource::ModifierAccesLimite(uint32_t ANumeroRessource, TypeProtectionAcces AProtection,
                                                       uint32_t ANoCopieUtilisateur) {
  // Protection level and owner are stored in one write, so the two cannot get out of step.
  ModifierAvecDroit(ANumeroRessource, [&](TypeRessource& r) {
    r.Protection = AProtection;
    r.Proprietaire = ANoCopieUtilisateur;
  });
  return nullptr;
}

TRef<IResultat> TServiceRessource::ModifierAccesLimiteTableau(const TCardinalDynArray& ATableauRessources,
                                                              TypeProtectionAcces AProtection,
                                                              uint32_t ANoCopieUtilisateur,
                                                              TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauRessources, AOption,
                              [&](uint32_t n) { return ModifierAccesLimite(n, AProtection, ANoCopieUtilisateur); });
}

TRef<IResultat> TServiceRessource::ModifierProprio(uint32_t ANumeroRessource, uint32_t ANoCopieUtilisateur) {
  // Changes the owner and leaves the protection level as it was.
  ModifierAvecDroit(ANumeroRessource, [&](TypeRessource& r) { r.Proprietaire = ANoCopieUtilisateur; });
  return nullptr;
}

TRef<IResultat> TServiceRessource::ModifierProprioTableau(const TCardinalDynArray& ATableauRessources,
                                                          uint32_t ANoCopieUtilisateur,
                                                          TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauRessources, AOption,
                              [&](uint32_t n) { return ModifierProprio(n, ANoCopieUtilisateur); });
}

TRef<IResultat> TServiceRessource::ModifierIdentifiant(uint32_t ANumeroRessource, const Chaine& AIdentifiant) {
  TypeRessource r = Lire(ANumeroRessource);
  ExigerDroit(r.Genre, TypeChangementRessource::Modification);
  // An empty text clears the identifier and skips the uniqueness tests, so any number of resources
  // may have none.
  if (!AIdentifiant.empty()) {
    // An identifier already carried in the genre (by the resource itself
    // too) is left as it is.
    if (IdentifiantPorte(Ressources(), r.Genre, &TypeRessource::Identifiant, AIdentifiant)) return nullptr;
    // Classes, TDs and options share one set of identifiers. One that a TD carries is refused for
    // a class with an exception, whereas one found within the same genre ends the call quietly.
    if (EstPartie(r.Genre))
      for (G autre : {G::Classe, G::TD, G::Option})
        if (autre != r.Genre && IdentifiantPorte(Ressources(), autre, &TypeRessource::Identifiant, AIdentifiant))
          DeclencherResultat<TResultatBaseModificationImpossible>();
  }
  r.Identifiant = AIdentifiant;
  Ressources()->ModifierCS(ANumeroRessource, r);
  return nullptr;
}

TRef<IResultat> TServiceRessource::EffacerIdentifiantTableau(const TCardinalDynArray& ATableauRessources,
                                                             TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauRessources, AOption, [&](uint32_t n) { return ModifierIdentifiant(n, u""); });
}

TRef<IResultat> TServiceRessource::ModifierIdentifiantCAS(uint32_t ANumeroRessource, const Chaine& AIdentifiantCAS) {
  TypeRessource r = Lire(ANumeroRessource);
  // CAS identifiers are for teachers; any other genre gets the same answer as a missing right.
  if (r.Genre != G::Professeur || !ADroit(&D::ModificationDeProf))
    DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  // An identifier that a teacher already carries leaves the record unchanged and the call ends
  // normally. An empty text is not looked up, so clearing works every time.
  if (!AIdentifiantCAS.empty() &&
      IdentifiantPorte(Ressources(), G::Professeur, &TypeRessource::IdentifiantCAS, AIdentifiantCAS))
    return nullptr;
  r.IdentifiantCAS = AIdentifiantCAS;
  Ressources()->ModifierCS(ANumeroRessource, r);
  return nullptr;
}

TRef<IResultat> TServiceRessource::EffacerIdentifiantCASTableau(const TCardinalDynArray& ATableauRessources,
                                                                TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(ATableauRessources, AOption,
                              [&](uint32_t n) { return ModifierIdentifiantCAS(n, u""); });
}

TRef<IResultat> TServiceRessource::MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout,
                                                             const TypeDomaine& ADomaine) {
  VerifierModifiable(Ressources(), ANumeroRessource);
  TypeRessource r = Lire(ANumeroRessource);
  // Kept for comparison after the change, so adding weeks that are already there, or removing
  // absent ones, causes no write.
  const TypeDomaine avant = r.DomaineModifie;
  if (AAjout)
    r.DomaineModifie += ADomaine;
  else
    r.DomaineModifie -= ADomaine;
  if (!(r.DomaineModifie == avant)) Ressources()->ModifierCS(ANumeroRessource, r);
  return nullptr;
}

TRef<IResultat> TServiceRessource::AjouterPartitionsAuxRessources(const TCardinalDynArray& ATableauRessources,
                                                                  const TCardinalDynArray& ATableauPartition,
                                                                  TypeOptionOperationTableau AOption) {
  // The arrays are read in pairs, the first resource with the first partition and so on, so they
  // must have the same length.
  if (ATableauRessources.size() != ATableauPartition.size()) DeclencherResultat<TResultatBaseContexteIncorrect>();
  TBaseXiZV* b = BaseXiZV();
  // The items are ranks, because each one needs a value from both arrays.
  TCardinalDynArray rangs(ATableauRessources.size());
  for (size_t i = 0; i < rangs.size(); ++i) rangs[i] = static_cast<uint32_t>(i);
  return OperationTableau<TResultatBaseModificationTableauPartielle>(
      b->XiRelationRessourcePartition(), rangs, AOption,
      [&](uint32_t i) -> TRef<IResultat> {
        const uint32_t r = ATableauRessources[i], p = ATableauPartition[i];
        if (!Ressources()->Existe(r) || !b->XiPartition()->Existe(p))
          DeclencherResultat<TResultatBaseArticleInexistant>();
        // Partitions divide a class into TDs and options, so other genres are refused.
        if (!EstTDOuOption(Lire(r).Genre)) DeclencherResultat<TResultatBaseContexteIncorrect>();
        CreerArticle(b->XiRelationRessourcePartition(), 0, [&](TypeRelationRessourcePartition& x) {
          x.NumeroRessource = r;
          x.NumeroPartition = p;
        });
        return nullptr;
      },
      true);
}

// --- Links between parts ---

TRef<IResultat> TServiceRessource::ModifierObligatoireLiensEntreLesRessources(uint32_t ANumeroRessource1,
                                                                              uint32_t ANumeroRessource2,
                                                                              bool AObligatoire) {
  return DansTransaction([&]() -> TRef<IResultat> {
    TXi::VerifierReference(Ressources(), ANumeroRessource1, false);
    TXi::VerifierReference(Ressources(), ANumeroRessource2, false);
    TypeLiensPartie l{};
    const uint32_t n = LireLienEntreParties(ANumeroRessource1, ANumeroRessource2, true, l, BaseXiZV());
    // The pair has no link, so the exception names the link table with number 0.
    if (!n) throw EExceptionArticleInexistant(BaseXiZV()->XiLiensPartie(), 0);
    if (l.Obligatoire != AObligatoire) {
      l.Obligatoire = AObligatoire;
      BaseXiZV()->XiLiensPartie()->ModifierCS(n, l);
    }
    return nullptr;
  });
}

TRef<IResultat> TServiceRessource::TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns() {
  // Handles class by class first, then all links of the table when the setting extends the rule to
  // other classes.
  for (uint32_t classe : Ressources()->NumerosArticlesDeGenre(G::Classe, false))
    if (!Ressources()->EstUnNumeroArticleVide(classe)) RendreObligatoiresLiensPartiesClasse(classe);
  if (BaseXiZV()->ParametresConfiguration()->LienSelonAutresClasses()) RendreObligatoiresLiensEntreMeres();
  return nullptr;
}

TRef<IResultat> TServiceRessource::TransformerLiensObligatoiresEnFacultatifs() {
  TXiLiensPartie* liens = BaseXiZV()->XiLiensPartie();
  // The numbers are collected before any write, so that the index is not changed while it is being
  // walked.
  std::vector<uint32_t> obligatoires;
  for (TypeIter<TypeLiensPartie> it = liens->FIndexCreation->FromStart(); it.Suivant();)
    if (it.Article().Obligatoire) obligatoires.push_back(it.Numero());
  for (uint32_t n : obligatoires) ModifierArticleSansVerification(liens, n, [](TypeLiensPartie& l) { l.Obligatoire = false; });
  return nullptr;
}

TRef<IResultat> TServiceRessource::SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                                 bool AMemeObligatoire) {
  return DansTransaction([&]() -> TRef<IResultat> {
    const G g1 = Lire(ANumeroRessource1).Genre;
    const G g2 = Lire(ANumeroRessource2).Genre;
    // A link between a class and a TD or option asks for both rights.
    if (g1 == G::Classe || g2 == G::Classe) ExigerDroit(&D::ModificationDeDiplome);
    if (EstTDOuOption(g1) || EstTDOuOption(g2)) ExigerDroit(&D::ModificationDeTD);
    TypeLiensPartie l{};
    // A missing link is not an error. A mandatory one stays unless AMemeObligatoire is true, and
    // the call ends normally in that case too.
    if (const uint32_t n = LireLienEntreParties(ANumeroRessource1, ANumeroRessource2, false, l, BaseXiZV()))
      if (AMemeObligatoire || !l.Obligatoire) BaseXiZV()->XiLiensPartie()->DetruireCS(n);
    return nullptr;
  });
}

TRef<IResultat> TServiceRessource::SupprimerLiensTableau(uint32_t ANumeroRessource1,
                                                         const TCardinalDynArray& ATableauRessources,
                                                         bool AMemeObligatoire, TypeOptionOperationTableau AOption) {
  // Checked once here so that a bad first resource does not turn into a failure for each item.
  TXi::VerifierReference(Ressources(), ANumeroRessource1, false);
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      BaseXiZV()->XiLiensPartie(), ATableauRessources, AOption,
      [&](uint32_t n) { return SupprimerLien(ANumeroRessource1, n, AMemeObligatoire); });
}

TRef<IResultat> TServiceRessource::SupprimerTousLesLiens(uint32_t ANumeroRessource, bool AMemeObligatoire,
                                                         TypeOptionOperationTableau AOption) {
  TXi::VerifierReference(Ressources(), ANumeroRessource, false);
  // Finds the partners on both sides of the links, then deletes pair by pair, so the rights are
  // tested for each pair.
  const TCardinalDynArray parties = PartiesLiees(ANumeroRessource);
  if (parties.empty()) return nullptr;
  return SupprimerLiensTableau(ANumeroRessource, parties, AMemeObligatoire, AOption);
}

TRef<IResultat> TServiceRessource::SupprimerRelationsEntreLesRessources(uint32_t ANumeroRessource1,
                                                                        uint32_t ANumeroRessource2) {
  return DansTransaction([&]() -> TRef<IResultat> {
    TXi::VerifierReference(Ressources(), ANumeroRessource1, false);
    TXi::VerifierReference(Ressources(), ANumeroRessource2, false);
    // Relations have a direction, so up to two rows can tie the same two resources. Finding
    // neither is an error; otherwise each one found is deleted.
    uint32_t r12 = 0, r21 = 0;
    NumerosRelationsRessourcesEntre(ANumeroRessource1, ANumeroRessource2, r12, r21, BaseXiZV());
    if (!r12 && !r21) DeclencherResultat<TResultatBaseArticleInexistant>();
    TRef<IServiceRelationRessources> relations = AccederServiceRelationRessources(ListeProxies());
    for (uint32_t n : {r12, r21})
      if (n) relations->Supprimer(n);
    return nullptr;
  });
}

TRef<IResultat> TServiceRessource::EffacerLibelleClasse(uint32_t ANumeroRessource) {
  const G g = Lire(ANumeroRessource).Genre;
  if (!EstPartie(g)) DeclencherResultat<TResultatBaseContexteIncorrect>();
  // Deleting a part passes through here as well, so that also needs the modification right on top
  // of the deletion right.
  ExigerDroit(g, TypeChangementRessource::Modification);
  TXiLibelleClasse* t = BaseXiZV()->XiLibelleClasse();
  // A part without a label is left as it is, with no error.
  if (const uint32_t n = t->NumeroArticleDeClasseNumero(ANumeroRessource)) t->DetruireCS(n);
  return nullptr;
}

// --- Deletion ---

void TServiceRessource::SupprimerDansTransaction(uint32_t ANumeroRessource) {
  // Removes what depends on the resource first and the resource last, so that the services called
  // can still read it. It opens no transaction: a failure halfway is undone by the one that
  // Supprimer holds around it.
  TBaseXiZV* b = BaseXiZV();
  TListeProxiesServicesInvocables* l = ListeProxies();
  const uint32_t n = ANumeroRessource;
  VerifierSupprimable(Ressources(), n);
  const TypeRessource r = Lire(n);
  const G g = r.Genre;
  ExigerDroit(g, TypeChangementRessource::Suppression);
  // Read now, because the relations that lead to the class are about to be destroyed; the class is
  // needed at the end for the colouring.
  const uint32_t mere =
      EstTDOuOption(g) ? static_cast<TRequetesRessources*>(b->RequetesRessources())->NumeroMere(n) : 0;
  // A resource with a course or a reservation request is not deleted: the user has to remove those
  // first.
  if (!b->XiRelationCours()->NumerosArticlesDeRessourceNumero(n).empty() ||
      !b->XiDemandeReservationRessource()->NumerosArticlesDeRessourceNumero(n).empty())
    DeclencherResultat<TResultatBaseSuppressionImpossible>();
  // A room group lets go of its rooms, which are not deleted with it.
  if (TXiRessource::EstUnGroupeDeSalles(r)) AccederServiceSalle(l)->DissocierLesSallesDuGroupe(n);
  if (g == G::Classe)
    Cascader(b->XiPartition()->NumerosArticlesDeClasseNumero(n), [&](const TCardinalDynArray& p, auto o) {
      return AccederServicePartition(l)->SupprimerTableau(p, true, o);
    });
  if (EstPartie(g)) {
    // A set, so a programme tied to the part by several rows is detached once.
    std::set<uint32_t> programmes;
    for (uint32_t x : b->XiRelationProgrammeRessource()->NumerosArticlesDeRessourceNumero(n)) {
      TypeRelationProgrammeRessource rel{};
      b->XiRelationProgrammeRessource()->Get(x, rel);
      programmes.insert(rel.NumeroProgramme);
    }
    for (uint32_t p : programmes) {
      try {
        AccederServiceProgramme(l)->EnleverLeServiceAssocie(p);
      } catch (...) {
        // A programme that cannot be detached does not stop the deletion.
      }
    }
  }
  if (EstTDOuOption(g))
    for (uint32_t x : b->XiRelationRessourcePartition()->NumerosArticlesDeRessourceNumero(n))
      b->XiRelationRessourcePartition()->DetruireCS(x);
  const TCardinalDynArray eleves = b->XiRelationRessourceEleve()->NumerosElevesDeRessourceNumero(n);
  // Taking pupils out needs the right to modify pupils, and it is asked for only when there are
  // some.
  if (!eleves.empty()) {
    ExigerDroit(&D::ModificationDeEleve);
    for (uint32_t e : eleves) AccederServiceEleve(l)->RetirerDeLaRessource(e, n, true);
  }
  AccederServiceRessourceCursus(l)->EnleverTousLesCursusDeLaRessource(n, OOT_AnnulerSiErreur);
  EnleverToutesLesProtections(n, OOT_AnnulerSiErreur);
  {
    TXiRelationRessources* relations = b->XiRelationRessources();
    // Union keeps a relation of the resource with itself, found from both sides, from being passed
    // on twice.
    Cascader(Union(relations->NumerosArticlesDeRessource1Numero(n), relations->NumerosArticlesDeRessource2Numero(n)),
             [&](const TCardinalDynArray& x, auto o) {
               return AccederServiceRelationRessources(l)->SupprimerTableau(x, o);
             });
  }
  // Passing true removes mandatory links as well, since none may survive the part.
  SupprimerTousLesLiens(n, true, OOT_AnnulerSiErreur);
  if (EstPartie(g)) {
    EffacerLibelleClasse(n);
    AccederServiceProfesseur(l)->SupprimerDiplomePreferentiel(n);
  }
  if (g == G::Salle) AccederServiceSalle(l)->EffacerLibelleSalle(n);
  SupprimerDisponibilitesDeRessource(n);
  EnleverToutesLesMatieres(n, OOT_AnnulerSiErreur);
  // Groups have no families. TDs and options are filed under the class families, like classes.
  if (g != G::Groupe) {
    const TypeGenreFamilles familles =
        g == G::Professeur ? GF_Professeurs : (g == G::Salle ? GF_Salles : GF_Classes);
    AccederServiceFamille(l)->EnleverSousFamillesAElementDuGenre(familles, n, OOT_AnnulerSiErreur);
  }
  if (g == G::Professeur) {
    AccederServiceProfesseur(l)->EnleverQuotites(n);
    Cascader(b->XiProgramme()->NumerosArticlesDeRessourceNumero(n), [&](const TCardinalDynArray& x, auto o) {
      return AccederServiceProgramme(l)->SupprimerTableau(x, o);
    });
    const TCardinalDynArray documents = b->XiDocumentJoint()->NumerosArticlesDeProfesseurNumero(n);
    // Unlike the other steps, this one goes on after a failure, so a document that cannot be
    // deleted does not by itself stop the teacher's deletion.
    if (!documents.empty()) AccederServiceDocumentJoint(l)->SupprimerTableau(documents, OOT_ContinuerSiErreur);
    AccederServiceLettreEnvoyeeZV(l)->GererSuppressionCibleOuDestinataire(GIM_Enseignant, n);
    AccederServiceSMSEnvoyeZV(l)->GererSuppressionCibleOuDestinataire(GIM_Enseignant, n);
    AccederServiceClasse(l)->SupprimerDiplomePreferentiel(n);
  }
  Ressources()->DetruireCS(n);
  // Only a TD or option has a mother here. Its class is coloured again after the part is gone, so
  // that the part no longer counts.
  if (mere) {
    TXi::VerifierReference(Ressources(), mere, true);
    RecolorerPartitionsDeLaClasse(mere, b);
  }
}

TRef<IResultat> TServiceRessource::Supprimer(uint32_t ANumeroRessource) {
  // A number that names nothing is treated as done. In an array this covers a resource that the
  // deletion of an earlier item has already taken away.
  if (!Ressources()->Existe(ANumeroRessource)) return nullptr;
  return DansTransaction([&]() -> TRef<IResultat> {
    try {
      SupprimerDansTransaction(ANumeroRessource);
    } catch (EResultat& e) {
      // Puts the general refusal above the precise cause, so the caller sees both. The rethrow is
      // what makes the transaction roll back.
      e.AjouterResultatParent(TRef<IResultat>(Creer<TResultatBaseSuppressionImpossible>()));
      throw;
    }
    return nullptr;
  });
}

TRef<IResultat> TServiceRessource::SupprimerTableau(const TCardinalDynArray& ATableauRessources,
                                                    TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      Ressources(), ATableauRessources, AOption, [this](uint32_t n) { return Supprimer(n); });
}

// --- Availabilities ---

namespace {
// The availabilities (genre GRDisponibilite) of a resource.
std::vector<TypeDisponibiliteRessource> Disponibilites(TXiDisponibiliteRessource* ATable, uint32_t ANumero) {
  // The table also holds entries of other genres, which would distort the comparison between a
  // room and its group.
  std::vector<TypeDisponibiliteRessource> r;
  for (uint32_t n : ATable->NumerosArticlesDArticleNumero(ANumero)) {
    TypeDisponibiliteRessource d{};
    ATable->Get(n, d);
    if (d.Genre == GRDisponibilite) r.push_back(d);
  }
  return r;
}
}  // namespace

// Common start of adding and removing: it checks the resource and the user, prepares the weeks and
// intervals, then passes them to ATraiter. Both operations therefore apply the same rules.
TRef<IResultat> TServiceRessource::DisponibiliteJoursEtPlaces(
    uint32_t ANumeroRessource, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour,
    int32_t APlaceJourDebut, int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat,
    const std::function<void(const TypeDemandeDisponibilite&)>& ATraiter) {
  return DansTransaction([&]() -> TRef<IResultat> {
    // Starts as success; ATraiter lowers it to partial when something could not be done.
    AResultat = RMI_OK;
    VerifierModifiable(Ressources(), ANumeroRessource);
    TypeDemandeDisponibilite d;
    d.Ressource = Lire(ANumeroRessource);
    // TDs and options are refused here before any right is looked at.
    if (EstTDOuOption(d.Ressource.Genre)) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
    ExigerDroit(d.Ressource.Genre, TypeChangementRessource::Modification);
    // Returned as a result instead of raised, so that AResultat reaches the caller and the array
    // form can count the resource as protected.
    if (RessourceProtegeePourUtilisateurConnecte(ANumeroRessource, BaseXiZV())) {
      AResultat = RMI_Protege;
      return TRef<IResultat>(static_cast<IResultat*>(::Creer<TResultatBaseDroitsInsuffisants>()));
    }
    // Locked weeks are taken out of the request, so they stay unchanged: weeks 1 to 10 with 1 to 3
    // locked leave 4 to 10.
    d.Semaines = ADomaine - BaseXiZV()->ParametresTemps()->DomaineVerrouillage();
    d.PlacesParJour = BaseXiZV()->ParametresTemps()->PlacesParJour();
    d.Intervalles = IntervallesJoursEtPlaces(APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, d.PlacesParJour);
    ATraiter(d);
    return nullptr;
  });
}

TRef<IResultat> TServiceRessource::AjouterUneDisponibilite(uint32_t ANumeroRessource,
                                                           TypeGenreDisponibilite AGenreDispo,
                                                           const TypeDomaine& ADomaine, int32_t APremierJour,
                                                           int32_t ADernierJour, int32_t APlaceJourDebut,
                                                           int32_t APlaceJourFin,
                                                           TypeResultatModificationDisponibilite& AResultat) {
  return DisponibiliteJoursEtPlaces(ANumeroRessource, ADomaine, APremierJour, ADernierJour, APlaceJourDebut,
                                    APlaceJourFin, AResultat, [&](const TypeDemandeDisponibilite& ADemande) {
    TBaseXiZV* b = BaseXiZV();
    const TypeRessource& r = ADemande.Ressource;
    const TypeDomaine& w = ADemande.Semaines;
    const uint32_t ppj = ADemande.PlacesParJour;
    const auto& intervalles = ADemande.Intervalles;
    auto ajouter = [&](uint32_t ADebut, uint32_t AFin, const TypeDomaine& ASemaines) {
      TRef<IResultat> x;
      AjouterIntervalleDisponibiliteRessource(ANumeroRessource, ADebut, x, AGenreDispo, ASemaines, AFin);
    };
    // A room of a room group gets only what the group's availabilities
    // allow.
    const uint32_t groupe =
        AGenreDispo == GRDisponibilite && r.Genre == G::Salle && r.NombreSalles == 1
            ? static_cast<TRequetesSalles*>(b->RequetesSalles())->NumeroGroupeDeSalles(ANumeroRessource)
            : 0;
    // Without a group to respect, each interval is added as asked, for all the weeks left in the
    // request.
    if (!groupe) {
      for (const auto& [debut, fin] : intervalles) ajouter(debut, fin, w);
      return;
    }
    const auto dispos = Disponibilites(b->XiDisponibiliteRessource(), groupe);
    if (intervalles.size() == 1) {
      const auto [debut, fin] = intervalles.front();
      // Stays partial unless one availability of the group, on its own, covers the whole interval
      // and all the weeks.
      AResultat = RMI_Partielle;
      for (const TypeDisponibiliteRessource& g : dispos) {
        if ((g.DomaineDisponibilite * w).EstVide() || g.PlaceFin < debut || g.PlaceDebut > fin) continue;
        if (g.PlaceDebut <= debut && g.PlaceFin >= fin && (w - g.DomaineDisponibilite).EstVide()) AResultat = RMI_OK;
        // Adds the common part of request and group. Places 10 to 20 asked, with the group open
        // from 15 to 30, give 15 to 20, for the weeks they share.
        ajouter(std::max(debut, g.PlaceDebut), std::min(fin, g.PlaceFin), w * g.DomaineDisponibilite);
      }
      return;
    }
    std::set<int32_t> joursServis;
    const auto p = static_cast<int32_t>(ppj);
    for (const TypeDisponibiliteRessource& g : dispos) {
      if ((g.DomaineDisponibilite * w).EstVide()) continue;
      // Places are numbered through the week, so division gives the day and the remainder the
      // place in that day. With 20 places a day, place 45 is day 2, place 5.
      const int32_t j1 = std::max(APremierJour, static_cast<int32_t>(g.PlaceDebut) / p);
      const int32_t j2 = std::min(ADernierJour, static_cast<int32_t>(g.PlaceFin) / p);
      const int32_t p1 = std::max(APlaceJourDebut, static_cast<int32_t>(g.PlaceDebut) % p);
      const int32_t p2 = std::min(APlaceJourFin, static_cast<int32_t>(g.PlaceFin) % p);
      if (j1 > j2 || p1 > p2) continue;
      // True when this availability grants the full range of places for all requested weeks; its
      // days then count as fully served.
      const bool entier = p1 == APlaceJourDebut && p2 == APlaceJourFin && (w - g.DomaineDisponibilite).EstVide();
      for (int32_t j = j1; j <= j2; ++j) {
        ajouter(j * p + p1, j * p + p2, w * g.DomaineDisponibilite);
        if (entier) joursServis.insert(j);
      }
    }
    // The set counts a day once even if several availabilities serve it. For days 0 to 4, five
    // days must be in it, or the result is partial.
    if (static_cast<int32_t>(joursServis.size()) < ADernierJour - APremierJour + 1) AResultat = RMI_Partielle;
  });
}

TRef<IResultat> TServiceRessource::EnleverUneDisponibilite(uint32_t ANumeroRessource,
                                                           TypeGenreDisponibilite AGenreDispo,
                                                           const TypeDomaine& ADomaine, int32_t APremierJour,
                                                           int32_t ADernierJour, int32_t APlaceJourDebut,
                                                           int32_t APlaceJourFin,
                                                           TypeResultatModificationDisponibilite& AResultat) {
  return DisponibiliteJoursEtPlaces(ANumeroRessource, ADomaine, APremierJour, ADernierJour, APlaceJourDebut,
                                    APlaceJourFin, AResultat, [&](const TypeDemandeDisponibilite& ADemande) {
    TBaseXiZV* b = BaseXiZV();
    const TypeDomaine& w = ADemande.Semaines;
    const auto& intervalles = ADemande.Intervalles;
    auto enlever = [&](uint32_t ADebut, uint32_t AFin, const TypeDomaine& ASemaines) {
      TRef<IResultat> x;
      EnleverIntervalleDisponibiliteRessource(ANumeroRessource, ADebut, x, AGenreDispo, ASemaines, AFin);
    };
    // Resources other than room groups, and the other kinds of availability, are not tied to
    // rooms, so the intervals are removed as asked.
    if (!(AGenreDispo == GRDisponibilite && TXiRessource::EstUnGroupeDeSalles(ADemande.Ressource))) {
      for (const auto& [debut, fin] : intervalles) enlever(debut, fin, w);
      return;
    }
    // A room group keeps, at each place, the weeks that one of its rooms
    // still has available there.
    std::map<uint32_t, TypeDomaine> utilisees;
    // Builds, place by place, the weeks the rooms still use, limited to the requested intervals
    // and weeks. A place no room uses gets no entry.
    for (uint32_t salle : static_cast<TRequetesSalles*>(b->RequetesSalles())->ListeSallesDuGroupeDeSalles(ANumeroRessource))
      for (const TypeDisponibiliteRessource& d : Disponibilites(b->XiDisponibiliteRessource(), salle))
        for (const auto& [debut, fin] : intervalles)
          for (uint32_t place = std::max(debut, d.PlaceDebut); place <= std::min(fin, d.PlaceFin); ++place)
            utilisees[place] += d.DomaineDisponibilite * w;
    for (const auto& [debut, fin] : intervalles) {
      uint32_t place = debut;
      while (place <= fin) {
        // Reading a place without an entry creates an empty one, so there all the requested weeks
        // may be removed.
        const TypeDomaine u = utilisees[place];
        // Extends over neighbouring places with the same used weeks, so each such stretch is
        // removed in one call.
        uint32_t finRun = place;
        while (finRun < fin && utilisees[finRun + 1] == u) ++finRun;
        if (!u.EstVide()) AResultat = RMI_Partielle;
        // Weeks 1 to 10 asked on places 4 to 7, with a room using weeks 3 and 4 at places 5 and 6:
        // places 4 and 7 lose all ten weeks, places 5 and 6 lose 1, 2 and 5 to 10, and the result
        // is partial.
        const TypeDomaine reste = w - u;
        if (!reste.EstVide()) enlever(place, finRun, reste);
        place = finRun + 1;
      }
    }
  });
}

// Runs one availability operation over many resources. Those that AEnFin picks are handled last,
// because a room and its group depend on each other and the order changes the outcome.
TRef<IResultat> TServiceRessource::DisponibiliteDuTableau(
    const TCardinalDynArray& ATableauRessources, const std::function<bool(const TypeRessource&)>& AEnFin,
    const std::function<TRef<IResultat>(uint32_t, TypeResultatModificationDisponibilite&)>& AOperation,
    int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges,
    TypeOptionOperationTableau AOption) {
  ANbTotalementTraites = ANbTraitesPartiellement = ANbProteges = 0;
  TCardinalDynArray ordre, enFin;
  for (uint32_t n : ATableauRessources) {
    TypeRessource r{};
    // A number without an article is not shown to AEnFin. It stays in the list, so the operation
    // itself reports it.
    const bool existe = Ressources()->Existe(n);
    if (existe) Ressources()->Get(n, r);
    (existe && AEnFin(r) ? enFin : ordre).push_back(n);
  }
  ordre.insert(ordre.end(), enFin.begin(), enFin.end());
  return ModifierChampTableau(ordre, AOption, [&](uint32_t n) {
    TypeResultatModificationDisponibilite resultat = RMI_Erreur;
    TRef<IResultat> r = AOperation(n, resultat);
    // Reached only when AOperation returns, so a resource that raised is in none of the three
    // counts.
    CompterResultatDisponibilite(resultat, ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges);
    return r;
  });
}

TRef<IResultat> TServiceRessource::AjouterUneDisponibiliteDuTableau(
    const TCardinalDynArray& ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
    int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin,
    int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges,
    TypeOptionOperationTableau AOption) {
  // Single rooms come last: a room gets only what its group allows, so the group must receive its
  // availability first. With room 7 in group 12, the array {7, 12} is handled as 12, then 7.
  return DisponibiliteDuTableau(
      ATableauRessources, [](const TypeRessource& r) { return r.Genre == G::Salle && r.NombreSalles == 1; },
      [&](uint32_t n, TypeResultatModificationDisponibilite& x) {
        return AjouterUneDisponibilite(n, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut,
                                       APlaceJourFin, x);
      },
      ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges, AOption);
}

TRef<IResultat> TServiceRessource::EnleverUneDisponibiliteDuTableau(
    const TCardinalDynArray& ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
    int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin,
    int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges,
    TypeOptionOperationTableau AOption) {
  // The reverse order of adding: room groups come last, because a group keeps the weeks its rooms
  // still use, and the rooms must give them up first.
  return DisponibiliteDuTableau(
      ATableauRessources, [](const TypeRessource& r) { return TXiRessource::EstUnGroupeDeSalles(r); },
      [&](uint32_t n, TypeResultatModificationDisponibilite& x) {
        return EnleverUneDisponibilite(n, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut,
                                       APlaceJourFin, x);
      },
      ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges, AOption);
}

// Takes a first and last place directly, without splitting by day, and returns what the shared
// helper put in r.
TRef<IResultat> TServiceRessource::AjouterDisponibilite(uint32_t ANumeroRessource, uint32_t ADebut, uint32_t AFin,
                                                        const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre) {
  TRef<IResultat> r;
  AjouterIntervalleDisponibiliteRessource(ANumeroRessource, ADebut, r, AGenre, ADomaine, AFin);
  return r;
}

TRef<IResultat> TServiceRessource::SupprimerDisponibilites(uint32_t ANumeroRessource) {
  SupprimerDisponibilitesDeRessource(ANumeroRessource);
  return nullptr;
}

TRef<IResultat> TServiceRessource::SuppressionDisponibiliteTableau(const TCardinalDynArray& ATableauRessources) {
  // One transaction for the whole array and no option to go on: a failure on any resource restores
  // the availabilities of all.
  return DansTransaction([&]() -> TRef<IResultat> {
    for (uint32_t n : ATableauRessources) SupprimerDisponibilites(n);
    return nullptr;
  });
}
