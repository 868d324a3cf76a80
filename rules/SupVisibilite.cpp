/*
 * Decides which objects of six kinds the user sees, and keeps the answers in process-wide tables
 * keyed by ident. A preference table says which groups are of interest; an object without a record
 * takes its default from its owner's group through it. Preferences must therefore be filled before
 * visibilities, and records read from the settings must be there before the fill, which keeps
 * them. The last part combines these answers with the filtering setting and writes the outcome
 * into the relations and the courses.
 */
#include "rules/SupVisibilite.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "foundation/object/TypeInfoDescribe.h"
#include "net/netbase/ListeNetBases.h"
#include "rules/BaseRegles.h"
#include "rules/BlocsParametresUtilisateur.h"
#include "rules/SupParcours.h"
#include "rules/SupParenteCours.h"
#include "rules/SupRelationRessources.h"
#include "rules/parametres/ParametresUtilisateur.h"
#include "rules/requetes/Requetes_AdministreUtilisateur.h"
#include "rules/requetes/Requetes_Ressources.h"
#include "users/gestion/GestionBaseUtilisateurs.h"

ZV_TYPEINFO(TypePreferenceVisibilite);
ZV_TYPEINFO(TypeVisibiliteEleve);
ZV_TYPEINFO(TypeVisibiliteMatiere);
ZV_TYPEINFO(TypeVisibiliteRessource);
ZV_TYPEINFO(TypeVisibiliteModeleCours);
ZV_TYPEINFO(TypeVisibiliteModule);
ZV_TYPEINFO(TypeVisibiliteCursus);

namespace {

using namespace BlocsParametresUtilisateur;
using G = TypeGenreRessource;
using GA = TypeGenreAdministre;

// Needs an existing product base, since the pointer is dereferenced untested; code that may run
// without one tests BaseXiZV() itself, as Objets() does.
TBaseXiZV& Base() { return *BaseXiZV(); }

// The state of the main net base, without creating it.
bool NetBasePrincipaleAvecEtat(TypeEtatBase AEtat) {
  // The assignment is tested first and cuts the expression short: with no net base numbered 0, the
  // answer is false whatever the state asked for.
  return NetBaseAssigneeDeNumero(0) && AvecEtat(NetBaseDeNumero(0)->GetEtatsBase(), AEtat);
}

// --- The owner's group and the default visibility ---

TRequetesAdministreUtilisateur& RequetesAdministre() {
  return *static_cast<TRequetesAdministreUtilisateur*>(Base().RequetesAdministreUtilisateur());
}

// The table of the user database holding that genre (nil without one).
template <class F>
auto AvecTableAdministre(GA AGenre, F&& AFaire) {
  // AFaire is called with two different table types, so it must be a generic lambda, and it must
  // return the same type for both. A genre other than Grp goes to the user table.
  if (AGenre == GA::Grp) return AFaire(GetXiGroupeUtilisateurs());
  return AFaire(GetXiUtilisateur());
}

uint32_t IdentAdministre(GA AGenre, uint32_t ANumero) {
  // Callers speak in numbers while the preferences are stored by ident. A null number, an unknown
  // one or an absent table gives 0, which the callers take as "nobody".
  return AvecTableAdministre(AGenre, [&](auto* ATable) -> uint32_t {
    return ATable && ANumero && ATable->Existe(ANumero) ? ATable->NumeroEnIdent(ANumero) : 0;
  });
}

uint32_t NumeroAdministre(GA AGenre, uint32_t AIdent) {
  return AvecTableAdministre(AGenre, [&](auto* ATable) -> uint32_t { return ATable ? ATable->IdentEnNumero(AIdent) : 0; });
}

// Empty until a creation, a read or the initial fill makes the table; the functions below must
// cope with its absence.
TPossede<TXiPreferenceVisibilite> GPreferences;

uint32_t NumeroPreference(GA AGenre, uint32_t ANumero) {
  // A result other than 0 implies that the table exists, which is why the callers use GPreferences
  // without testing it once they have a number.
  const uint32_t ident = IdentAdministre(AGenre, ANumero);
  if (!GPreferences || !ident) return 0;
  TypePreferenceVisibilite m{};
  m.GenreAdministre = AGenre;
  m.IdentAdministre = ident;
  return GPreferences->FIndexParGenreAdministreEtIdentAdministre->TrouverNumero(m, 2);
}

bool CreerPreferenceParIdent(GA AGenre, uint32_t AIdent, bool AEstInteressant) {
  if (!GPreferences) return false;
  TypePreferenceVisibilite p{};
  p.GenreAdministre = AGenre;
  p.IdentAdministre = AIdent;
  p.EstInteressant = AEstInteressant;
  return GPreferences->CreerArticle(p) != 0;
}

// The group of the connected user in the current server profile (0: none,
// or he is the supervisor).
uint32_t GroupeDeLUtilisateurConnecte() {
  const TRef<IGestionUtilisateurConnecte>& connecte = Base().InfosUtilisateurConnecte();
  return connecte ? RequetesAdministre().GetGroupeUtilisateurDUtilisateur(connecte->GetNumero()) : 0;
}

// The default visibility of an object whose owner is that user copy.
bool VisibiliteParDefaut(uint32_t ACopieProprietaire) {
  // The path goes from the user copy to the original user, then to his group, then to the
  // preference of that group. A break before the user is known (no owner, copy gone, user deleted)
  // makes the object visible: with ACopieProprietaire at 0, utilisateur is 0 and the answer is
  // true.
  const auto* copie = ACopieProprietaire ? Base().XiCopieUtilisateur()->GetArticle(ACopieProprietaire) : nullptr;
  const uint32_t utilisateur = copie ? copie->FContenu.NoOriginal : 0;
  TXiUtilisateur* utilisateurs = GetXiUtilisateur();
  if (!utilisateurs || !utilisateur || !utilisateurs->Existe(utilisateur)) return true;
  // The supervisor is judged on a preference of his own, not on a group's.
  if (utilisateur == utilisateurs->NumeroSuperviseur) return EstInteressantPourAdministre(GA::User, utilisateur);
  const uint32_t groupe = RequetesAdministre().GetGroupeUtilisateurDUtilisateur(utilisateur);
  // A known user without a group gives false, unlike an unknown owner, and so does a group without
  // a preference record.
  return groupe && EstInteressantPourAdministre(GA::Grp, groupe);
}

// --- The six kinds ---

// What each kind of object brings: its record, its table, the product
// table of its objects and the owner of an object.
template <class T, class TTable, class TObjets, auto AProprietaire, auto AIdent, auto AObjets>
struct TTraitsVisibilite {
  using Enregistrement = T;
  using Table = TTable;
  // None without a product base (a data server in the same process as a
  // client reaches the rules without one).
  static TObjets* Objets() { return BaseXiZV() ? (BaseXiZV()->*AObjets)() : nullptr; }
  // The object must exist, as its article is dereferenced at once; Initialiser tests this before
  // calling.
  static uint32_t Proprietaire(uint32_t ANumero) { return Objets()->GetArticle(ANumero)->FContenu.*AProprietaire; }
  static constexpr auto Ident = AIdent;
  // True for the resources alone, whose key has the genre before the ident. It drives the
  // comparison, the key and the reading and writing of records, which must all agree on it.
  static constexpr bool AvecGenre = std::is_same_v<T, TypeVisibiliteRessource>;
};

using TraitsEleve = TTraitsVisibilite<TypeVisibiliteEleve, TXiVisibiliteEleve, TXiEleve, &TypeEleve::Proprietaire,
                                      &TypeVisibiliteEleve::IdentEleve, &TBaseXiZV::XiEleve>;
using TraitsMatiere = TTraitsVisibilite<TypeVisibiliteMatiere, TXiVisibiliteMatiere, TXiMatiere,
                                        &TypeMatiere::Proprietaire, &TypeVisibiliteMatiere::IdentMatiere,
                                        &TBaseXiZV::XiMatiere>;
using TraitsRessource = TTraitsVisibilite<TypeVisibiliteRessource, TXiVisibiliteRessource, TXiRessource,
                                          &TypeRessource::Proprietaire, &TypeVisibiliteRessource::IdentRessource,
                                          &TBaseXiZV::XiRessource>;
using TraitsModeleCours = TTraitsVisibilite<TypeVisibiliteModeleCours, TXiVisibiliteModeleCours, TXiModeleCours,
                                            &TypeModeleCours::ProprietaireModele,
                                            &TypeVisibiliteModeleCours::IdentModeleCours, &TBaseXiZV::XiModeleCours>;
using TraitsModule = TTraitsVisibilite<TypeVisibiliteModule, TXiVisibiliteModule, TXiModule, &TypeModule::Proprietaire,
                                       &TypeVisibiliteModule::IdentModule, &TBaseXiZV::XiModule>;
using TraitsCursus = TTraitsVisibilite<TypeVisibiliteCursus, TXiVisibiliteCursus, TXiCursus, &TypeCursus::Proprietaire,
                                       &TypeVisibiliteCursus::IdentCursus, &TBaseXiZV::XiCursus>;

// The operations of one kind, over its process-wide table.
template <class Tr>
struct TVisibilites {
  using T = typename Tr::Enregistrement;
  using TTable = typename Tr::Table;

  static TPossede<TTable>& Table() {
    // Each traits type instantiates its own static, so the six kinds never share a table. It holds
    // nothing until the table is created, and the operations below test for that.
    static TPossede<TTable> table;
    return table;
  }

  // Unique on the ident (the resources: on the genre, then the ident;
  // level 1 compares the genre only). Its comparison is the index's own
  // (no routine called through a function object): it runs at every
  // visibility question.
  class TIndexUnique : public TIndexComparaison<T> {
   public:
    using TIndexComparaison<T>::TIndexComparaison;
    int32_t ComparaisonArticles_(const void* AA, const void* AB, int32_t ANiveau) const override {
      const T& A = *static_cast<const T*>(AA);
      const T& B = *static_cast<const T*>(AB);
      if constexpr (Tr::AvecGenre) {
        if (A.GenreRessource != B.GenreRessource) return A.GenreRessource < B.GenreRessource ? -1 : 1;
        // At level 1 two resources of the same genre are equal whatever their idents, so a search
        // can cover a whole genre.
        if (ANiveau == 1) return 0;
      }
      const uint32_t a = A.*Tr::Ident, b = B.*Tr::Ident;
      // Compared rather than subtracted, because the idents are unsigned: 3000000000 less 1 is
      // 2999999999, which no longer fits in an int32_t and would turn negative.
      return a < b ? -1 : a > b ? 1 : 0;
    }
  };

  static TPossede<TTable> CreerTableIndexee() {
    TPossede<TTable> t = CreerPossede<TTable>();
    // The :: is needed because the Creer of this class hides the function that builds objects. The
    // table must exist first, as the index receives it.
    t->FIndexUnique = ::Creer<TIndexUnique>(t.get(), 1u, true);
    return t;
  }

  // The key of an existing object.
  static bool Cle(uint32_t ANumero, T& AMasque) {
    // Turns an object's number into the key its record is stored under. On false, AMasque is left
    // as it was; on true it has been reset, so the fields outside the key hold their initial
    // values.
    auto* objets = Tr::Objets();
    const auto* a = ANumero && objets ? objets->GetArticle(ANumero) : nullptr;
    if (!a) return false;
    AMasque = T{};
    AMasque.*Tr::Ident = a->FContenu.Ident;
    if constexpr (Tr::AvecGenre) AMasque.GenreRessource = a->FContenu.Genre;
    return true;
  }

  static uint32_t Article(uint32_t ANumero) {
    T m;
    // m has no value until Cle fills it; the && guarantees that the search never sees it before.
    // The result is the number of the visibility record, not of the object, and 0 means none.
    return Table() && Cle(ANumero, m) ? Table()->FIndexUnique->TrouverNumero(m) : 0;
  }

  static bool Creer(uint32_t ANumero, bool AEstVisible) {
    T r;
    if (!Table() || !Cle(ANumero, r)) return false;
    r.EstVisible = AEstVisible;
    return Table()->CreerArticle(r) != 0;
  }

  static bool Initialiser(uint32_t ANumero) {
    // During the load nothing is created, and that is not a failure: a default made now could come
    // before the records of the settings, and the fill after the load sees to the objects left
    // without one.
    if (NetBasePrincipaleAvecEtat(ebEnChargement)) return true;
    // Existe has to be tested before Proprietaire, which dereferences the article.
    if (!Table() || !Tr::Objets() || !Tr::Objets()->Existe(ANumero)) return false;
    return Creer(ANumero, VisibiliteParDefaut(Tr::Proprietaire(ANumero)));
  }

  static void InitialiserTout() {
    auto* objets = Tr::Objets();
    if (!objets) return;
    // The records are created in the order of the idents, whatever the order of the numbers:
    // objects 1 and 2 with idents 40 and 7 give the pairs (7, 2) and (40, 1), so object 2 comes
    // first.
    std::vector<std::pair<uint32_t, uint32_t>> parIdent;
    for (uint32_t n : objets->NumerosArticles()) parIdent.emplace_back(objets->NumeroEnIdent(n), n);
    std::sort(parIdent.begin(), parIdent.end());
    for (const auto& [ident, numero] : parIdent) {
      if (Article(numero)) continue;  // read from the settings: kept
      Initialiser(numero);
    }
  }

  static bool Supprimer(uint32_t ANumero) {
    // The key is read from the object itself, so this must be called while the object still
    // exists; afterwards no record is found and the answer is false.
    const uint32_t a = Article(ANumero);
    return a && Table()->DetruireArticle(a);
  }

  static bool EstVisible(uint32_t ANumero) {
    const uint32_t a = Article(ANumero);
    // An object without a record is not visible. A table that has not been filled therefore hides
    // all its objects, until InitialiserTout gives the defaults.
    return a && Table()->GetArticle(a)->FContenu.EstVisible;
  }

  static void Ecrire(IBinaryFormatter* AFormatter) {
    // The count comes first, then the 8 that both Lire functions pass to their helpers: the three
    // must change together. Without a table the section is still written, with a count of 0.
    AFormatter->Write(Table() ? Table()->NombreArticles() : 0u);
    AFormatter->Write(uint32_t{8});
    if (!Table()) return;
    auto it = Table()->FIndexUnique->FromStart();
    while (it.Suivant()) {
      const T& r = it.Article();
      // The order ident, genre (for resources), visibility is the one Lire takes them back in;
      // changing it here alone would mix up the fields.
      BlocsParametresUtilisateur::Ecrire(AFormatter, r.*Tr::Ident);
      if constexpr (Tr::AvecGenre) BlocsParametresUtilisateur::Ecrire(AFormatter, r.GenreRessource);
      BlocsParametresUtilisateur::Ecrire(AFormatter, r.EstVisible);
    }
  }

  // Taken when its object still exists.
  static void Prendre(const T& ARecord) {
    // A record whose object has been deleted is dropped without making the reading fail. Since
    // this asks the product tables, the objects have to be loaded before the settings are read.
    if (Table() && Tr::Objets() && Tr::Objets()->IdentEnNumero(ARecord.*Tr::Ident)) Table()->CreerArticle(ARecord);
  }

  static bool Lire(IBinaryFormatter* AFormatter) {
    return LireSectionVisibilite(AFormatter, 8, [](IBinaryFormatter* f) {
      T r{};
      BlocsParametresUtilisateur::Lire(f, r.*Tr::Ident);
      if constexpr (Tr::AvecGenre) BlocsParametresUtilisateur::Lire(f, r.GenreRessource);
      BlocsParametresUtilisateur::Lire(f, r.EstVisible);
      Prendre(r);
    });
  }

  static bool Lire(TStream* AStream) {
    return LireBlocBrut(AStream, 8, [](const uint8_t* AOctets) {
      T r{};
      // In the raw form the ident is at offset 0. For a resource the genre is at 4 and the
      // visibility at 5; for the other kinds the visibility is already at 4.
      r.*Tr::Ident = Cardinal(AOctets);
      if constexpr (Tr::AvecGenre) {
        // A byte beyond the last genre must not be cast to the enum: the record is skipped, with
        // the same answer as for one that was taken.
        if (AOctets[4] > static_cast<uint8_t>(G::Salle)) return true;
        r.GenreRessource = static_cast<G>(AOctets[4]);
        r.EstVisible = AOctets[5] != 0;
      } else {
        r.EstVisible = AOctets[4] != 0;
      }
      Prendre(r);
      return true;
    });
  }
};

}  // namespace

// --- Preferences ---

TPossede<TXiPreferenceVisibilite> TXiPreferenceVisibilite::CreerTableIndexee() {
  TPossede<TXiPreferenceVisibilite> t = CreerPossede<TXiPreferenceVisibilite>();
  t->FIndexParGenreAdministreEtIdentAdministre = t->CreerIndex(true, {u"GenreAdministre", u"IdentAdministre"}, 1);
  return t;
}

void TXiPreferenceVisibilite::SurCreationGroupeUtilisateurs(uint32_t ANumeroGroupe) {
  const TRef<IGestionUtilisateurConnecte>& connecte = Base().InfosUtilisateurConnecte();
  TXiUtilisateur* utilisateurs = GetXiUtilisateur();
  const bool superviseur = connecte && utilisateurs && connecte->GetNumero() == utilisateurs->NumeroSuperviseur;
  // This is 0 for a user without a group, which the rule below turns into an interest in every new
  // group.
  const uint32_t sien = GroupeDeLUtilisateurConnecte();
  const uint32_t ident = IdentAdministre(GA::Grp, ANumeroGroupe);
  if (!ident) return;
  TypePreferenceVisibilite p{};
  p.GenreAdministre = GA::Grp;
  p.IdentAdministre = ident;
  // The same rule as in the initial fill. For a user of group 5, a new group 7 is recorded as not
  // of interest; for the supervisor, or a user without a group, it is recorded as of interest.
  p.EstInteressant = superviseur || !sien || sien == ANumeroGroupe;
  CreerArticle(p);
}

void TXiPreferenceVisibilite::SurSuppressionGroupeUtilisateurs(uint32_t ANumeroGroupe) {
  // Must run while the group is still in the user database, because its ident is looked up there
  // from the number. The removal acts on the process-wide table.
  SupprimerPreferenceVisibilite(GA::Grp, ANumeroGroupe);
}

TXiPreferenceVisibilite* TablePreferencesVisibilite() { return GPreferences.get(); }

void CreerTablePreferencesVisibilite() {
  // Recreating starts from an empty table, so a pointer obtained earlier from
  // TablePreferencesVisibilite must not be kept across this call.
  LibererTablePreferencesVisibilite();
  GPreferences = TXiPreferenceVisibilite::CreerTableIndexee();
}

void LibererTablePreferencesVisibilite() { GPreferences.Remplacer(); }

namespace {
// Taken when its group or user still exists.
void PrendrePreference(const TypePreferenceVisibilite& AP) {
  if (GPreferences && NumeroAdministre(AP.GenreAdministre, AP.IdentAdministre)) GPreferences->CreerArticle(AP);
}
}  // namespace

bool LirePreferencesVisibilite(TStream* AStream) {
  // An existing table is not emptied: the records read are added to those it holds. A caller who
  // wants the settings alone has to recreate the table first.
  if (!GPreferences) CreerTablePreferencesVisibilite();
  return BlocsParametresUtilisateur::LireBlocBrut(AStream, 12, [](const uint8_t* AOctets) {
    if (AOctets[0] > static_cast<uint8_t>(GA::User)) return true;
    TypePreferenceVisibilite p{};
    // In the raw form the genre is at offset 0, the ident at 4 and the interest at 8; the bytes
    // from 1 to 3 are not read.
    p.GenreAdministre = static_cast<GA>(AOctets[0]);
    p.IdentAdministre = BlocsParametresUtilisateur::Cardinal(AOctets + 4);
    p.EstInteressant = AOctets[8] != 0;
    PrendrePreference(p);
    return true;
  });
}

bool LirePreferencesVisibilite(IBinaryFormatter* AFormatter) {
  if (!GPreferences) CreerTablePreferencesVisibilite();
  return LireSectionVisibilite(AFormatter, 12, [](IBinaryFormatter* f) {
    TypePreferenceVisibilite p{};
    // Here the genre comes before the ident, the reverse of the visibility records, and the
    // writing below keeps to the same order.
    BlocsParametresUtilisateur::Lire(f, p.GenreAdministre);
    BlocsParametresUtilisateur::Lire(f, p.IdentAdministre);
    BlocsParametresUtilisateur::Lire(f, p.EstInteressant);
    PrendrePreference(p);
  });
}

void EcrirePreferencesVisibilite(IBinaryFormatter* AFormatter) {
  // The heading has the same form as for the visibilities, with 12 in place of 8; a missing table
  // gives a count of 0.
  AFormatter->Write(GPreferences ? GPreferences->NombreArticles() : 0u);
  AFormatter->Write(uint32_t{12});
  if (!GPreferences) return;
  auto it = GPreferences->FIndexParGenreAdministreEtIdentAdministre->FromStart();
  while (it.Suivant()) {
    BlocsParametresUtilisateur::Ecrire(AFormatter, it.Article().GenreAdministre);
    BlocsParametresUtilisateur::Ecrire(AFormatter, it.Article().IdentAdministre);
    BlocsParametresUtilisateur::Ecrire(AFormatter, it.Article().EstInteressant);
  }
}

bool CreerPreferenceVisibilite(TypeGenreAdministre AGenre, uint32_t ANumero, bool AEstInteressant) {
  const uint32_t ident = IdentAdministre(AGenre, ANumero);
  // A group or user that does not exist has no ident, so no record is made for it and the answer
  // is false.
  return ident && CreerPreferenceParIdent(AGenre, ident, AEstInteressant);
}

bool AccederPreferenceVisibilite(TypeGenreAdministre AGenre, uint32_t ANumero) {
  const uint32_t n = NumeroPreference(AGenre, ANumero);
  return n && GPreferences->AccederParNumero(n);
}

bool SupprimerPreferenceVisibilite(TypeGenreAdministre AGenre, uint32_t ANumero) {
  // Outside the loaded state nothing is removed and the answer is false, so groups that disappear
  // while the base is being loaded or closed do not take their preferences with them.
  if (!NetBasePrincipaleAvecEtat(ebBaseChargee)) return false;
  const uint32_t n = NumeroPreference(AGenre, ANumero);
  return n && GPreferences->DetruireArticle(n);
}

bool EstInteressantPourAdministre(TypeGenreAdministre AGenre, uint32_t ANumero) {
  // No record means no interest, so a group forgotten by the fill would hide by default the
  // objects its users own.
  const uint32_t n = NumeroPreference(AGenre, ANumero);
  return n && GPreferences->GetArticle(n)->FContenu.EstInteressant;
}

void InitialiserPreferencesVisibilite() {
  if (!GPreferences) CreerTablePreferencesVisibilite();
  const uint32_t sien = GroupeDeLUtilisateurConnecte();
  if (TXiGroupeUtilisateurs* groupes = GetXiGroupeUtilisateurs()) {
    // Preferences already present are kept. With groups 3, 5 and 8 and a user of group 5, the
    // missing records are created as false, true and false; with no group for the user, all three
    // are true.
    for (uint32_t g : groupes->IndexParNom->NumerosArticles())
      if (!NumeroPreference(GA::Grp, g)) CreerPreferenceVisibilite(GA::Grp, g, !sien || g == sien);
  }
  TXiUtilisateur* utilisateurs = GetXiUtilisateur();
  const uint32_t superviseur = utilisateurs ? utilisateurs->NumeroSuperviseur : 0;
  // The supervisor has no group to be judged by, so he gets a record of genre User, the one
  // VisibiliteParDefaut looks for when he is the owner.
  if (superviseur && utilisateurs->Existe(superviseur) && !NumeroPreference(GA::User, superviseur))
    CreerPreferenceVisibilite(GA::User, superviseur, true);
}

// --- The six visibility tables ---

#define ZV_PP_VISIBILITE_DEFINITIONS(X, INDEX)                                                        \
  TPossede<TXiVisibilite##X> TXiVisibilite##X::CreerTableIndexee() {                                  \
    return TVisibilites<Traits##X>::CreerTableIndexee();                                               \
  }                                                                                                   \
  TXiVisibilite##X* TableVisibilite##X() { return TVisibilites<Traits##X>::Table().get(); }           \
  void CreerTableVisibilite##X() {                                                                    \
    LibererTableVisibilite##X();                                                                      \
    TVisibilites<Traits##X>::Table() = TXiVisibilite##X::CreerTableIndexee();                         \
  }                                                                                                   \
  void LibererTableVisibilite##X() { TVisibilites<Traits##X>::Table().Remplacer(); }                  \
  bool LireVisibilites##X(IBinaryFormatter* AFormatter) { return TVisibilites<Traits##X>::Lire(AFormatter); } \
  bool LireVisibilites##X(TStream* AStream) { return TVisibilites<Traits##X>::Lire(AStream); }        \
  void EcrireVisibilites##X(IBinaryFormatter* AFormatter) { TVisibilites<Traits##X>::Ecrire(AFormatter); } \
  bool InitialiserVisibilite##X(uint32_t ANumero) { return TVisibilites<Traits##X>::Initialiser(ANumero); } \
  void InitialiserVisibilites##X() { TVisibilites<Traits##X>::InitialiserTout(); }                    \
  bool SupprimerVisibilite##X(uint32_t ANumero) { return TVisibilites<Traits##X>::Supprimer(ANumero); } \
  bool Est##X##Visible(uint32_t ANumero) { return TVisibilites<Traits##X>::EstVisible(ANumero); }     \
  bool X##VisibleSelonFiltrage(uint32_t ANumero) { return !FiltrageDonneesActif() || Est##X##Visible(ANumero); }
// Gives each kind its public functions, thin wrappers over TVisibilites. A kind added to the list
// needs a Traits alias with the same suffix, or this does not compile. The functions ending in
// VisibleSelonFiltrage test the filtering first: without it an object counts as visible even when
// it has no record.
ZV_VISIBILITES(ZV_PP_VISIBILITE_DEFINITIONS)
#undef ZV_PP_VISIBILITE_DEFINITIONS

bool CreerVisibiliteEleve(uint32_t AIdentEleve, bool AEstVisible) {
  // Takes an ident where the other kinds take a number. An ident that matches no student has no
  // key, so nothing is created and the answer is false.
  return TVisibilites<TraitsEleve>::Creer(Base().XiEleve()->IdentEnNumero(AIdentEleve), AEstVisible);
}
#define ZV_PP_VISIBILITE_CREATION(X)                                  \
  bool CreerVisibilite##X(uint32_t ANumero, bool AEstVisible) {       \
    return TVisibilites<Traits##X>::Creer(ANumero, AEstVisible);      \
  }
// The students are absent from this list because their version, just above, converts its argument.
ZV_PP_VISIBILITE_CREATION(Matiere)
ZV_PP_VISIBILITE_CREATION(Ressource)
ZV_PP_VISIBILITE_CREATION(ModeleCours)
ZV_PP_VISIBILITE_CREATION(Module)
ZV_PP_VISIBILITE_CREATION(Cursus)
#undef ZV_PP_VISIBILITE_CREATION

void CreerTablesVisibilite() {
  // Leaves the tables existing but empty, dropping what they held; until they are read or filled,
  // no object has a visibility record.
  CreerTablePreferencesVisibilite();
#define ZV_PP_CREER(X, INDEX) CreerTableVisibilite##X();
  ZV_VISIBILITES(ZV_PP_CREER)
#undef ZV_PP_CREER
}

void LibererTablesVisibilite() {
  LibererTablePreferencesVisibilite();
#define ZV_PP_LIBERER(X, INDEX) LibererTableVisibilite##X();
  ZV_VISIBILITES(ZV_PP_LIBERER)
#undef ZV_PP_LIBERER
}

void InitialiserVisibilites() {
  // This has to come first: the defaults of the six tables are worked out from the preferences,
  // and a default once recorded is not computed again.
  InitialiserPreferencesVisibilite();
#define ZV_PP_INITIALISER(X, INDEX) InitialiserVisibilites##X();
  ZV_VISIBILITES(ZV_PP_INITIALISER)
#undef ZV_PP_INITIALISER
}

std::vector<TSectionParametresUtilisateur> SectionsVisibilite() {
  // A section not read leaves its table empty (the fills after the load
  // give the defaults).
  auto section = [](Chaine ANom, TypeVersion ADepuis, void (*AEcrire)(IBinaryFormatter*),
                    bool (*ALire)(IBinaryFormatter*), void (*ACreer)()) {
    TSectionParametresUtilisateur s;
    s.Nom = std::move(ANom);
    s.DepuisVersion = ADepuis;
    s.Ecrire = AEcrire;
    // ALire is captured by value, as the section outlives this call. The version passed in is
    // ignored: the layout read does not depend on it.
    s.Lire = [ALire](IBinaryFormatter* f, const TypeVersion&) { return ALire(f); };
    // The default is a fresh empty table, so nothing from an earlier load remains.
    s.Defauts = ACreer;
    return s;
  };
  using L = bool (*)(IBinaryFormatter*);
  // depuis(4) is version 8, release 4; the sections given {} carry a version left at its initial
  // value.
  auto depuis = [](uint32_t ARelease) {
    TypeVersion v{};
    v.NoVersion = 8;
    v.NoRelease = ARelease;
    return v;
  };
  // The casts pick the formatter overload of each Lire function, which also exists for a TStream.
  // The preferences may come last because reading a visibility does not consult them; only the
  // defaults do.
  return {
      section(u"VisibiliteMatiere", {}, &EcrireVisibilitesMatiere, static_cast<L>(&LireVisibilitesMatiere),
              &CreerTableVisibiliteMatiere),
      section(u"VisibiliteRessource", {}, &EcrireVisibilitesRessource, static_cast<L>(&LireVisibilitesRessource),
              &CreerTableVisibiliteRessource),
      section(u"VisibiliteEleve", {}, &EcrireVisibilitesEleve, static_cast<L>(&LireVisibilitesEleve),
              &CreerTableVisibiliteEleve),
      section(u"VisibiliteModule", depuis(4), &EcrireVisibilitesModule, static_cast<L>(&LireVisibilitesModule),
              &CreerTableVisibiliteModule),
      section(u"VisibiliteCursus", depuis(4), &EcrireVisibilitesCursus, static_cast<L>(&LireVisibilitesCursus),
              &CreerTableVisibiliteCursus),
      section(u"VisibiliteModeleCours", depuis(5), &EcrireVisibilitesModeleCours,
              static_cast<L>(&LireVisibilitesModeleCours), &CreerTableVisibiliteModeleCours),
      section(u"PreferencesVisibilite", {}, &EcrirePreferencesVisibilite, static_cast<L>(&LirePreferencesVisibilite),
              &CreerTablePreferencesVisibilite),
  };
}

// --- Resources, relations and courses ---

namespace {

// What the rules read of the user's settings, in this one place: no
// filtering and every week without settings.
bool FiltrageDuParametrage() {
  const TParametresUtilisateur* p = ParametresUtilisateur();
  return p && p->FiltrageDonneesActif();
}
TypeDomaine DomaineAffichageDuParametrage() {
  const TParametresUtilisateur* p = ParametresUtilisateur();
  return p ? p->DomaineAffichage() : DomaineComplet;
}

// These two genres are parts of another resource: where the filtering looks at one of them, the
// visibility of its mother may count too.
bool EstPartie(G AGenre) { return AGenre == G::TD || AGenre == G::Option; }

TRequetesRessources& RequetesRessources() {
  return *static_cast<TRequetesRessources*>(Base().RequetesRessources());
}

bool VisibiliteRelation(const TypeRelationRessources& R, bool AFiltrer) {
  const G g1 = R.GenreRessource1, g2 = R.GenreRessource2;
  const uint32_t r1 = R.NumeroRessource1, r2 = R.NumeroRessource2;
  // Holds even without filtering: a part or a room in first place shows no relation except the one
  // with itself. TD 12 with class 3 gives false whatever AFiltrer is, while TD 12 with TD 12 goes
  // on to the tests below.
  if (r1 != r2 && (EstPartie(g1) || g1 == G::Salle)) return false;
  if (!AFiltrer) return true;
  switch (g2) {
    case G::Classe:
      // Between a group and a class the group decides; otherwise the class does.
      return EstRessourceVisible(g1 == G::Groupe ? r1 : r2);
    case G::TD:
    case G::Option:
      // A part seen from its class needs both to be visible; seen from a group, the group alone
      // counts. In the remaining cases the part and its mother must both be visible.
      if (g1 == G::Classe) return EstRessourceVisible(r1) && EstRessourceVisible(r2);
      if (g1 == G::Groupe) return EstRessourceVisible(r1);
      return EstRessourceVisible(RequetesRessources().NumeroMere(r2)) && EstRessourceVisible(r2);
    case G::Salle: {
      if (EstRessourceVisible(r2)) return true;
      // A hidden group of rooms still shows when one of its rooms is visible: with rooms 4 hidden
      // and 6 visible the answer is true. A group without rooms gives false, as any_of does on an
      // empty list.
      if (!static_cast<TRequetesSalles*>(Base().RequetesSalles())->EstUnGroupeDeSalles(r2)) return false;
      const TCardinalDynArray salles = RequetesRessources().ListePartiesDeRessourceNumero(r2, false);
      return std::any_of(salles.begin(), salles.end(), [](uint32_t s) { return EstRessourceVisible(s); });
    }
    default:
      return EstRessourceVisible(r2);
  }
}

}  // namespace

bool FiltrageDonneesActif() { return FiltrageDuParametrage(); }

bool RessourceCouranteVisibleSelonFiltrage() {
  if (!FiltrageDonneesActif()) return true;
  TXiRessource* ressources = Base().XiRessource();
  const uint32_t courante = ressources->NumeroArticleCourant();
  if (!EstRessourceVisible(courante)) return false;
  // The genre is tested while the table still stands on the resource; only a part has to go on to
  // its mother.
  if (!EstPartie(ressources->ArticleCourant.Genre)) return true;
  // The next line moves the table off the part, so the cursor guard is taken before it: this
  // function is called while the resources of a course are being walked. A mother that cannot be
  // reached counts as not visible.
  TCurseurSauve curseur(ressources);
  return AccederRessourceMereDeLaRessourceCourante() && EstRessourceVisible(ressources->NumeroArticleCourant());
}

void MettreAJourVisibiliteRelationRessources(uint32_t ANumeroRelation, bool AFiltrer) {
  TXiRelationRessources* relations = Base().XiRelationRessources();
  const auto* a = relations->GetArticle(ANumeroRelation);
  if (!a) return;
  // The change is made on a copy and written back through ModifierArticle, by number, so the
  // relation need not be the current one. An unknown number does nothing.
  TypeRelationRessources r = a->FContenu;
  r.EstVisualisable = VisibiliteRelation(r, AFiltrer);
  relations->ModifierArticle(ANumeroRelation, r);
}

bool CoursCourantEstVisualisable() {
  TBaseXiZV& b = Base();
  // A visible subject is enough, and the resources are then not walked; otherwise one visible
  // resource within the display domain suffices. Without filtering this first test is already
  // true.
  if (MatiereVisibleSelonFiltrage(b.XiCours()->ArticleCourant.NumeroMatiere)) return true;
  return ParcourirRessourcesDuCoursCourant([] { return RessourceCouranteVisibleSelonFiltrage(); }, true,
                                           DomaineAffichageDuParametrage(), false);
}

void SetEstVisualisableCoursCourant(bool AValeur) {
  TXiCours* cours = Base().XiCours();
  // An unchanged value writes nothing, so a refresh modifies only the courses whose answer
  // differs.
  if (cours->ArticleCourant.EstVisualisable == AValeur) return;
  cours->ArticleCourant.EstVisualisable = AValeur;
  cours->ModifierArticleCourant();
}

void MettreAJourVisibiliteCoursCourant() {
  TXiCours* cours = Base().XiCours();
  if (!cours->NumeroArticleCourant()) return;
  TCurseurSauve curseur(cours);
  // A child course is handled from its father, because the whole family shares one answer. The
  // guard above is taken before this move, and a father that cannot be reached leaves everything
  // as it was.
  if (cours->ArticleCourant.ParenteCours == CoursFils && !AccederCoursPereDuCoursCourant()) return;
  if (cours->ArticleCourant.ParenteCours != CoursPere) {
    SetEstVisualisableCoursCourant(CoursCourantEstVisualisable());
    return;
  }
  // Two walks are needed, since the common answer is known only after looking at the children.
  // With children giving no, yes and no, visible ends up true and is then written to all three.
  bool visible = false;
  ParcourirCoursFilsDuCoursCourant(
      [&] {
        visible = CoursCourantEstVisualisable();
        // Returning true ends the walk at the first visible child; a later hidden one would
        // otherwise overwrite the answer.
        return visible;
      },
      false);
  ParcourirCoursFilsDuCoursCourant(
      [&] {
        SetEstVisualisableCoursCourant(visible);
        // Returning false keeps the walk going, so that no child is left with its old value.
        return false;
      },
      true);
}

void RafraichirVisibiliteRessources() {
  // The setting is read once, so that all the relations of one refresh are judged by the same
  // rule. The courses are not touched here.
  const bool filtrer = FiltrageDonneesActif();
  for (uint32_t n : Base().XiRelationRessources()->NumerosArticles()) MettreAJourVisibiliteRelationRessources(n, filtrer);
}
