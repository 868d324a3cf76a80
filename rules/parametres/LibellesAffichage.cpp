/*
 * Keeps, for each resource category and display kind, which labels are shown and which fields sort
 * the list, and turns a resource into text from such a label mask. A constant table of rules
 * drives validation, and invalid choices are replaced by defaults. Labels must be settled before
 * sort fields, because a sort is valid only on a label that is shown. Both sets are saved as named
 * booleans, and reading them back normalises them. The text functions read the current product
 * base and give an empty string when there is none.
 */
#include "rules/parametres/LibellesAffichage.h"

#include <bit>
#include <boost/describe/enum_to_string.hpp>

#include "foundation/props/TProprietes.h"
#include "foundation/props/TSauvegardeurTLV.h"
#include "model/base/BaseXiZV.h"
#include "model/parametres/ParametresZV_Site.h"
#include "rules/requetes/Requetes_Ressources.h"

namespace {

// One bit per display kind, at the position of its enum value, so a kind of value 2 sets 4. The
// result is one byte, which holds values 0 to 7.
constexpr uint8_t KGenres(std::initializer_list<TypeGenreAffichage> AGenres) {
  uint8_t m = 0;
  for (TypeGenreAffichage g : AGenres) m = static_cast<uint8_t>(m | (1u << g));
  return m;
}
constexpr uint8_t KTousGenres = KGenres({GA_Liste, GA_FicheCours, GA_Grille});
constexpr uint8_t KListeEtFiche = KGenres({GA_Liste, GA_FicheCours});
constexpr uint8_t KListe = KGenres({GA_Liste});

// What a category admits: the display kinds with labels and with sort
// fields, the label flags allowed and the ones of which one is required,
// the sort flags allowed (rooms add CT_Site while the site rules are on)
// and how many a sort set holds.
struct TRegleCategorie {
  uint8_t GenresLibelles;
  uint8_t GenresTri;
  TypeMasqueLibelle Autorises;
  TypeMasqueLibelle Requis;
  TypeEnsembleChampsTri TriAutorises;
  // An exact count, not an upper limit: a sort set with fewer fields is refused too.
  int NombreTri;
};

// Covers both the class labels and those of its parts; the two masks that follow are its halves,
// used to see which one a choice lacks.
constexpr TypeMasqueLibelle KLibellesDiplomes =
    Masque({PAI_Partition, PAI_Diplome, PAI_CodeTDOpt, PAI_NomTDOpt, PAI_LibelleLongTDOpt, PAI_CodeDiplome,
            PAI_NomDiplome, PAI_LibelleLongDiplome});
constexpr TypeMasqueLibelle KLibellesTDOpt = Masque({PAI_CodeTDOpt, PAI_NomTDOpt, PAI_LibelleLongTDOpt});
constexpr TypeMasqueLibelle KLibellesClasse = Masque({PAI_CodeDiplome, PAI_NomDiplome, PAI_LibelleLongDiplome});
constexpr TypeMasqueLibelle KQuatreLibelles = Masque({PAI_Couleur, PAI_Code, PAI_LibelleLong, PAI_Nom});
// PAI_GroupeSalle is not among them, so a mask that holds it fails validation even though the room
// text knows how to show it.
constexpr TypeMasqueLibelle KLibellesSalle = Masque({PAI_Code, PAI_LibelleLong, PAI_Nom, PAI_Site});
constexpr TypeMasqueLibelle KCodeNom = Masque({PAI_Code, PAI_Nom});
constexpr TypeEnsembleChampsTri KTriCodeNom = Champs({CT_Code, CT_Nom});

// Indexed directly by category, so the rows must keep the order of the enum; the names beside them
// are plain comments that nothing checks.
constexpr TRegleCategorie KRegles[KNombreCategoriesRessource] = {
    /* CR_Matieres */ {KTousGenres, KListeEtFiche, KQuatreLibelles, KQuatreLibelles,
                       Champs({CT_Couleur, CT_Code, CT_LibelleLong, CT_Nom}), 1},
    /* CR_Enseignants */
    {KTousGenres, KListeEtFiche,
     Masque({PAI_Civilite, PAI_Code, PAI_Nom, PAI_Prenom, PAI_InitialeDuPrenom, PAI_PrenomComplet, PAI_EnMajuscule}),
     KCodeNom, KTriCodeNom, 1},
    /* CR_Diplomes */
    {KTousGenres, KListeEtFiche, KLibellesDiplomes | Masque({PAI_SansChevrons}), KLibellesDiplomes,
     Champs({CT_Code, CT_LibelleLong, CT_Nom, CT_CodeTDOpt, CT_NomTDOpt, CT_LibelleLongTDOpt}), 2},
    /* CR_Etudiants */
    {KListe, KListe,
     Masque({PAI_Civilite, PAI_Nom, PAI_Prenom, PAI_InitialeDuPrenom, PAI_PrenomComplet, PAI_EnMajuscule}),
     Masque({PAI_Nom}), Champs({CT_Nom}), 1},
    /* CR_Regroupements */
    {KTousGenres, KListeEtFiche, KCodeNom | Masque({PAI_SansChevrons}), KCodeNom, KTriCodeNom, 1},
    /* CR_Salles */
    {KTousGenres, KListeEtFiche, KLibellesSalle, KLibellesSalle, Champs({CT_Code, CT_LibelleLong, CT_Nom}), 1},
    /* CR_Cursus */ {KListe, KListe, KCodeNom, KCodeNom, KTriCodeNom, 1},
    /* CR_Modules */ {KListe, KListe, KCodeNom, KCodeNom, KTriCodeNom, 1},
};

// Without a base or site parameters the answer is false, so the site rules stay off rather than
// fail.
bool SitesActifs() {
  TBaseXiZV* base = BaseXiZV();
  return base && base->ParametresSite() && base->ParametresSite()->SitesActifs();
}

bool A(TypeMasqueLibelle AMasque, TypeParametreAffichage AFlag) { return (AMasque >> AFlag) & 1; }

// The label flag a sort flag needs in the category's mask (none: -1).
int LibelleRequisPourTri(TypeCategorieRessource ACategorie, TypeParamChampTri AChamp) {
  // -1 means that there is nothing to check. Students can sort by name alone, and their valid
  // masks already contain the name.
  if (ACategorie == CR_Etudiants || AChamp == CT_Couleur) return -1;
  // Here the same sort flag points to another label: CT_Nom needs PAI_NomDiplome, not PAI_Nom,
  // since class and part have separate labels.
  if (ACategorie == CR_Diplomes) {
    switch (AChamp) {
      case CT_Nom: return PAI_NomDiplome;
      case CT_Code: return PAI_CodeDiplome;
      case CT_LibelleLong: return PAI_LibelleLongDiplome;
      case CT_NomTDOpt: return PAI_NomTDOpt;
      case CT_CodeTDOpt: return PAI_CodeTDOpt;
      case CT_LibelleLongTDOpt: return PAI_LibelleLongTDOpt;
      default: return -1;
    }
  }
  switch (AChamp) {
    case CT_Nom: return PAI_Nom;
    case CT_Code: return PAI_Code;
    case CT_LibelleLong: return PAI_LibelleLong;
    case CT_Site: return PAI_Site;
    default: return -1;
  }
}

// A valid mask is kept, an invalid one, empty included, is replaced by the category's default.
// Diplomas and course sheets can still gain flags when the mask is valid.
TypeMasqueLibelle LibelleParDefaut(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                                   TypeMasqueLibelle AMasque) {
  const bool valide = LibelleAffichageEstValide(ACategorie, AGenre, AMasque);
  TypeMasqueLibelle r = AMasque;
  switch (ACategorie) {
    case CR_Enseignants:
      if (!valide) r = Masque({PAI_Civilite, PAI_Nom, PAI_Prenom, PAI_PrenomComplet});
      break;
    case CR_Diplomes:
      if (!valide) {
        r = Masque({PAI_NomTDOpt, PAI_NomDiplome});
      } else {
        // A diploma sort needs two fields, normally one for the class and one for the part, so
        // each half must show something. A mask of PAI_Partition alone is valid but gains
        // PAI_NomTDOpt and PAI_NomDiplome here.
        if (!(r & KLibellesTDOpt)) r |= Masque({PAI_NomTDOpt});
        if (!(r & KLibellesClasse)) r |= Masque({PAI_NomDiplome});
      }
      break;
    case CR_Etudiants:
      if (!valide) r = Masque({PAI_Nom, PAI_Prenom, PAI_PrenomComplet});
      break;
    case CR_Salles:
      if (!valide) r = KCodeNom;
      break;
    default:
      if (!valide) r = Masque({PAI_Nom});
      break;
  }
  // Applied to valid masks as well, so a normalised course sheet always carries the flag. Both
  // categories allow it in KRegles, and the result stays valid.
  if ((ACategorie == CR_Diplomes || ACategorie == CR_Regroupements) && AGenre == GA_FicheCours)
    r |= Masque({PAI_SansChevrons});
  return r;
}

// Picks the first label shown, by preference the name, then the code. The last choice of each
// chain is not tested: for subjects, a valid mask without name, code or colour can only hold the
// long label.
TypeEnsembleChampsTri ChampTriParDefaut(TypeCategorieRessource ACategorie, TypeMasqueLibelle L) {
  switch (ACategorie) {
    case CR_Matieres:
      return Champs({A(L, PAI_Nom) ? CT_Nom : A(L, PAI_Code) ? CT_Code : A(L, PAI_Couleur) ? CT_Couleur : CT_LibelleLong});
    case CR_Diplomes:
      // One field from each half, which gives the two that the rules ask for.
      return Champs({A(L, PAI_NomDiplome) ? CT_Nom : A(L, PAI_CodeDiplome) ? CT_Code : CT_LibelleLong,
                     A(L, PAI_NomTDOpt) ? CT_NomTDOpt : A(L, PAI_CodeTDOpt) ? CT_CodeTDOpt : CT_LibelleLongTDOpt});
    case CR_Etudiants:
      return Champs({CT_Nom});
    case CR_Salles:
      return Champs({A(L, PAI_Nom) ? CT_Nom : A(L, PAI_Code) ? CT_Code : A(L, PAI_LibelleLong) ? CT_LibelleLong : CT_Site});
    default:
      return Champs({A(L, PAI_Nom) ? CT_Nom : CT_Code});
  }
}

// Relies on Boost.Describe, so the enum has to be described; a value it does not know gives an
// empty name.
template <class E>
Chaine NomEnum(E AValeur) {
  return plat::U(boost::describe::enum_to_string(AValeur, ""));
}

// The property names of the flags E of every category and display kind,
// "CR_Salles.GA_Liste.PAI_Site", built once.
template <class E>
const std::vector<Chaine>& NomsProprietes() {
  // Each enum type has its own list, filled on first use. The nesting, category then kind then
  // flag, must match PourChaqueFlag, which walks the list with a plain counter.
  static const std::vector<Chaine> noms = [] {
    std::vector<Chaine> r;
    for (size_t c = 0; c < KNombreCategoriesRessource; ++c)
      for (size_t g = 0; g < KNombreGenresAffichage; ++g)
        for (size_t f = 0; f < NbValeursEnum<E>(); ++f)
          r.push_back(NomEnum(static_cast<TypeCategorieRessource>(c)) + u"." +
                      NomEnum(static_cast<TypeGenreAffichage>(g)) + u"." + NomEnum(static_cast<E>(f)));
    return r;
  }();
  return noms;
}

// Every category, display kind and flag E, with the flag's property name.
template <class E, class F>
void PourChaqueFlag(F&& AFaire) {
  const std::vector<Chaine>& noms = NomsProprietes<E>();
  // Advances once per flag, so it equals (c * KNombreGenresAffichage + g) * NbValeursEnum + f;
  // changing one loop nest without the other would pair flags with the wrong names.
  size_t i = 0;
  for (size_t c = 0; c < KNombreCategoriesRessource; ++c)
    for (size_t g = 0; g < KNombreGenresAffichage; ++g)
      for (size_t f = 0; f < NbValeursEnum<E>(); ++f)
        AFaire(static_cast<TypeCategorieRessource>(c), static_cast<TypeGenreAffichage>(g), static_cast<E>(f), noms[i++]);
}

}  // namespace

// The kind must admit labels, no flag may lie outside the allowed ones, and at least one required
// flag must be present, so an empty mask is refused. For teachers, civility and first name are
// both allowed but fail together, because neither code nor name is there.
bool LibelleAffichageEstValide(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre, TypeMasqueLibelle AMasque) {
  const TRegleCategorie& r = KRegles[ACategorie];
  return ((r.GenresLibelles >> AGenre) & 1) && !(AMasque & ~r.Autorises) && (AMasque & r.Requis);
}

// Depends on the labels of the same category and kind: a set that is valid now can stop being so
// once those labels change.
bool ChampTriEstValide(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre, const TypeLibellesAffichage& ALibelles,
                       TypeEnsembleChampsTri AChamps) {
  const TRegleCategorie& r = KRegles[ACategorie];
  TypeEnsembleChampsTri autorises = r.TriAutorises;
  // Added at run time, since the constant table cannot know whether sites are in use.
  if (ACategorie == CR_Salles && SitesActifs()) autorises = static_cast<TypeEnsembleChampsTri>(autorises | Champs({CT_Site}));
  if (!((r.GenresTri >> AGenre) & 1) || (AChamps & ~autorises) || std::popcount(AChamps) != r.NombreTri) return false;
  const TypeMasqueLibelle libelles = ALibelles.Libelle(ACategorie, AGenre);
  // Each chosen field must have its label shown, or the list would be sorted on something the user
  // cannot see.
  for (int f = 0; f < 8; ++f) {
    if (!((AChamps >> f) & 1)) continue;
    const int requis = LibelleRequisPourTri(ACategorie, static_cast<TypeParamChampTri>(f));
    if (requis >= 0 && !((libelles >> requis) & 1)) return false;
  }
  return true;
}

// Empty masks are never valid, so starting from zero makes the normalisation put the default in
// each admitted kind; the others stay at 0.
void InitialiserLibellesAffichage(TypeLibellesAffichage& ALibelles) {
  ALibelles.FPreferences = {};
  for (size_t c = 0; c < KNombreCategoriesRessource; ++c)
    for (size_t g = 0; g < KNombreGenresAffichage; ++g)
      NormaliserLibelleAffichage(ALibelles, static_cast<TypeCategorieRessource>(c), static_cast<TypeGenreAffichage>(g));
  // Storing the defaults raised this flag, and defaults are not a change made by the user.
  ALibelles.FSontModifies = false;
}

// Kinds without labels are left as they are. The others go through the setter, so a mask that had
// to be completed or replaced marks the labels as modified.
void NormaliserLibelleAffichage(TypeLibellesAffichage& ALibelles, TypeCategorieRessource ACategorie,
                                TypeGenreAffichage AGenre) {
  if (!((KRegles[ACategorie].GenresLibelles >> AGenre) & 1)) return;
  SetLibelleAffichage(ALibelles, ACategorie, AGenre, LibelleParDefaut(ACategorie, AGenre, ALibelles.Libelle(ACategorie, AGenre)));
}

// Stores the mask only when it is valid; a refused one leaves the previous choice in place and
// returns false.
bool SetLibelleAffichage(TypeLibellesAffichage& ALibelles, TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                         TypeMasqueLibelle AMasque) {
  TypeMasqueLibelle& stocke = ALibelles.FPreferences[ACategorie][AGenre];
  if (AMasque != stocke) ALibelles.FSontModifies = true;
  const bool valide = LibelleAffichageEstValide(ACategorie, AGenre, AMasque);
  if (valide) stocke = AMasque;
  return valide;
}

// Adds flags without validation and without marking a change, so it can bring in flags such as
// PAI_GroupeSalle that the rules exclude. A later normalisation finds such a mask invalid and puts
// the default back.
void AjouterLibelleAffichage(TypeLibellesAffichage& ALibelles, TypeCategorieRessource ACategorie,
                             TypeGenreAffichage AGenre, TypeMasqueLibelle AMasque) {
  ALibelles.FPreferences[ACategorie][AGenre] |= AMasque;
}

// An empty set never has the required number of fields, so each admitted kind receives the default
// drawn from its labels; these must be ready beforehand.
void InitialiserChampsTri(TypeChampsTri& AChampsTri, const TypeLibellesAffichage& ALibelles) {
  AChampsTri.FPreferences = {};
  DeduireChampsTriDesLibelles(AChampsTri, ALibelles);
}

// A choice that is still valid is kept. Otherwise the default is computed from the labels of this
// same category and kind.
void NormaliserChampTri(TypeChampsTri& AChampsTri, TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                        const TypeLibellesAffichage& ALibelles) {
  if (!((KRegles[ACategorie].GenresTri >> AGenre) & 1)) return;
  if (ChampTriEstValide(ACategorie, AGenre, ALibelles, AChampsTri.ChampsTri(ACategorie, AGenre))) return;
  SetChampTri(AChampsTri, ACategorie, AGenre, ALibelles, ChampTriParDefaut(ACategorie, ALibelles.Libelle(ACategorie, AGenre)));
}

// Follows the same pattern as the label setter, but the labels take part in the decision, so pass
// the ones the sort will be shown with.
bool SetChampTri(TypeChampsTri& AChampsTri, TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                 const TypeLibellesAffichage& ALibelles, TypeEnsembleChampsTri AChamps) {
  TypeEnsembleChampsTri& stocke = AChampsTri.FPreferences[ACategorie][AGenre];
  if (AChamps != stocke) AChampsTri.FSontModifies = true;
  const bool valide = ChampTriEstValide(ACategorie, AGenre, ALibelles, AChamps);
  if (valide) stocke = AChamps;
  return valide;
}

// Brings the sorts back in line after a label change. If subjects sorted by CT_Nom now show only
// their code, the set is invalid and becomes CT_Code.
void DeduireChampsTriDesLibelles(TypeChampsTri& AChampsTri, const TypeLibellesAffichage& ALibelles) {
  for (size_t c = 0; c < KNombreCategoriesRessource; ++c)
    for (size_t g = 0; g < KNombreGenresAffichage; ++g)
      NormaliserChampTri(AChampsTri, static_cast<TypeCategorieRessource>(c), static_cast<TypeGenreAffichage>(g), ALibelles);
  AChampsTri.FSontModifies = false;
}

// Writes every flag under its name, false ones included. Enum values can therefore move without
// harming saved data, but renaming an enumerator changes the key it is found under.
void EcrireTLVLibellesAffichage(const TypeLibellesAffichage& ALibelles, TStream* AStream) {
  TProprietes p;
  PourChaqueFlag<TypeParametreAffichage>([&](auto c, auto g, auto f, const Chaine& nom) {
    p.Affecter(nom, TProprietes::TypeValeurProp::ImplicitDepuisBoolean(A(ALibelles.Libelle(c, g), f)));
  });
  TSauvegardeurTLV::EcrireTLV(&p, AStream);
}

void LireTLVLibellesAffichage(TypeLibellesAffichage& ALibelles, TStream* AStream) {
  try {
    TProprietes p;
    TSauvegardeurTLV::LireTLV(&p, AStream);
    // The old masks are cleared only once the stream has been read without error.
    ALibelles.FPreferences = {};
    PourChaqueFlag<TypeParametreAffichage>([&](auto c, auto g, auto f, const Chaine& nom) {
      // A name absent from the data counts as false.
      if (p.Get(nom, false)) ALibelles.FPreferences[c][g] |= 1u << f;
    });
    // Cleared before the normalisation, not after, so that a correction made to the data just read
    // still shows as a modification.
    ALibelles.FSontModifies = false;
    for (size_t c = 0; c < KNombreCategoriesRessource; ++c)
      for (size_t g = 0; g < KNombreGenresAffichage; ++g) {
        const auto cat = static_cast<TypeCategorieRessource>(c);
        const auto genre = static_cast<TypeGenreAffichage>(g);
        // The normalisation skips kinds without labels, so flags read for them have to be removed
        // here.
        if (!((KRegles[cat].GenresLibelles >> genre) & 1)) ALibelles.FPreferences[c][g] = 0;
        NormaliserLibelleAffichage(ALibelles, cat, genre);
      }
  } catch (const std::exception&) {
    // Unreadable data gives the full defaults instead of a half-filled set, and the exception goes
    // no further.
    InitialiserLibellesAffichage(ALibelles);
  }
}

void EcrireTLVChampsTri(const TypeChampsTri& AChampsTri, TStream* AStream) {
  TProprietes p;
  PourChaqueFlag<TypeParamChampTri>([&](auto c, auto g, auto f, const Chaine& nom) {
    p.Affecter(nom,
               TProprietes::TypeValeurProp::ImplicitDepuisBoolean((AChampsTri.ChampsTri(c, g) >> f) & 1));
  });
  TSauvegardeurTLV::EcrireTLV(&p, AStream);
}

// Needs labels that have already been read, since the sorts are checked against them.
void LireTLVChampsTri(TypeChampsTri& AChampsTri, TStream* AStream, const TypeLibellesAffichage& ALibelles) {
  try {
    TProprietes p;
    TSauvegardeurTLV::LireTLV(&p, AStream);
    AChampsTri.FPreferences = {};
    PourChaqueFlag<TypeParamChampTri>([&](auto c, auto g, auto f, const Chaine& nom) {
      if (p.Get(nom, false))
        AChampsTri.FPreferences[c][g] = static_cast<TypeEnsembleChampsTri>(AChampsTri.FPreferences[c][g] | (1u << f));
    });
    // Replaces sorts that no longer fit the labels and ends with the modified flag cleared, unlike
    // the reading of labels, where a correction leaves it raised.
    DeduireChampsTriDesLibelles(AChampsTri, ALibelles);
  } catch (const std::exception&) {
    InitialiserChampsTri(AChampsTri, ALibelles);
  }
}

namespace {

using G = TypeGenreRessource;

// Gives a pointer to the content held by the article, or null when the table or the article is
// missing, so callers have one test to make. Nothing is copied.
template <class X>
auto Contenu(X* ATable, uint32_t ANumero) {
  const auto* a = ATable ? ATable->GetArticle(ANumero) : nullptr;
  return a ? &a->FContenu : nullptr;
}

Chaine Civilite(TBaseXiZV& B, uint32_t ANumero) {
  const TypeCivilite* c = Contenu(B.XiCivilite(), ANumero);
  return c ? c->Nom.EnChaine() : Chaine();
}

// The parts present, joined by ASeparateur.
Chaine Joindre(std::initializer_list<Chaine> AParties, const Chaine& ASeparateur) {
  // Empty parts bring no separator: "A", "" and "B" joined with " - " give "A - B".
  Chaine r;
  for (const Chaine& p : AParties) {
    if (p.empty()) continue;
    if (!r.empty()) r += ASeparateur;
    r += p;
  }
  return r;
}

// A person: civility, name and first name as the mask shows them.
Chaine Personne(TypeMasqueLibelle M, const Chaine& ACivilite, const Chaine& ANom, const Chaine& APrenom) {
  // With civility, name in capitals and initials, "Mme", "Nom" and "Anne-Lise" give "Mme NOM
  // A.-L.". PAI_PrenomComplet is not consulted: the full first name appears whenever the initials
  // flag is absent.
  const Chaine civilite = A(M, PAI_Civilite) ? ACivilite : Chaine();
  const Chaine nom = A(M, PAI_Nom) ? (A(M, PAI_EnMajuscule) ? plat::ToUpper(ANom) : ANom) : Chaine();
  const Chaine prenom = !A(M, PAI_Prenom) ? Chaine() : A(M, PAI_InitialeDuPrenom) ? InitialesDuPrenom(APrenom) : APrenom;
  Chaine r = civilite;
  // The space is added only if a name or first name follows, so a civility alone has none
  // trailing.
  if (!r.empty() && !(nom.empty() && prenom.empty())) r += u" ";
  r += nom;
  if (!nom.empty() && !prenom.empty()) r += u" ";
  return r + prenom;
}

Chaine TexteClasseOuPartie(TBaseXiZV& B, TypeMasqueLibelle M, const TypeRessource& R, uint32_t ANumero,
                           const Chaine& ASeparateur) {
  // A class uses its own three labels and a fixed " - "; the caller's separator serves only for
  // the parts below.
  if (R.Genre == G::Classe)
    return Joindre({A(M, PAI_CodeDiplome) ? Chaine(R.Code) : Chaine(), A(M, PAI_NomDiplome) ? Chaine(R.Nom) : Chaine(),
                    A(M, PAI_LibelleLongDiplome) ? StrLibelleClasseRessource(ANumero) : Chaine()},
                   u" - ");
  Chaine r;
  const uint32_t partition = B.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ANumero);
  const TypePartition* p = Contenu(B.XiPartition(), partition);
  // The class and partition prefixes stand between chevrons and end with a space, which later
  // tells the loop that no separator is needed.
  if (A(M, PAI_Diplome) && p) {
    if (const TypeRessource* classe = Contenu(B.XiRessource(), p->NumeroClasse)) {
      const Chaine code = classe->Code, nom = classe->Nom;
      r += u"<" + code + (nom.empty() ? Chaine() : ASeparateur + nom) + u"> ";
    }
  }
  if (A(M, PAI_Partition) && p) r += u"<" + p->Nom.EnChaine() + u"> ";
  // Noted before the loop, because r grows inside it and could no longer tell a prefix from a
  // part.
  const bool precede = !r.empty();
  bool premier = true;
  for (const Chaine& partie : {A(M, PAI_CodeTDOpt) ? Chaine(R.Code) : Chaine(), A(M, PAI_NomTDOpt) ? Chaine(R.Nom) : Chaine(),
                               A(M, PAI_LibelleLongTDOpt) ? StrLibelleClasseRessource(ANumero) : Chaine()}) {
    if (partie.empty()) continue;
    // Without a prefix, an empty pair of chevrons marks the text as a part of a class. With code
    // "A", name "B" and separator "/", the result is "<>A/B"; after a partition "P" it is "<P>
    // A/B"; with PAI_SansChevrons and no prefix, "A/B".
    if (premier && !precede && !A(M, PAI_SansChevrons)) r += u"<>";
    if (!r.empty() && r.back() != u' ' && !(premier && !precede)) r += ASeparateur;
    r += partie;
    premier = false;
  }
  return r;
}

Chaine TexteSalle(TBaseXiZV& B, TypeMasqueLibelle M, const TypeRessource& R, uint32_t ANumero) {
  Chaine groupeCode, groupeNom;
  // The cast takes for granted that the base's room queries are a TRequetesSalles; when there are
  // none, the group is simply left out.
  if (A(M, PAI_GroupeSalle) && B.RequetesSalles()) {
    const uint32_t g = static_cast<TRequetesSalles*>(B.RequetesSalles())->NumeroGroupeDeSalles(ANumero);
    if (const TypeRessource* groupe = Contenu(B.XiRessource(), g)) {
      groupeCode = u"<" + Chaine(groupe->Code) + u">";
      groupeNom = u"<" + Chaine(groupe->Nom) + u">";
    }
  }
  // The group's code goes with the room's code and its name with the room's name, so
  // PAI_GroupeSalle shows nothing unless one of those two flags is set: "<G> - S1", for example.
  const Chaine code = A(M, PAI_Code) ? Joindre({groupeCode, Chaine(R.Code)}, u" - ") : Chaine();
  const Chaine nom = A(M, PAI_Nom) ? Joindre({groupeNom, Chaine(R.Nom)}, u" - ") : Chaine();
  Chaine libelle;
  if (A(M, PAI_LibelleLong))
    if (const TypeLibelleSalle* l = Contenu(B.XiLibelleSalle(), B.XiLibelleSalle()->NumeroArticleDeSalleNumero(ANumero)))
      libelle = l->NomComplet.EnChaine();
  Chaine site;
  // The flag alone is not enough: the site appears only while the site rules are active.
  if (A(M, PAI_Site) && SitesActifs())
    if (const TypeSite* s = Contenu(B.XiSite(), R.NumeroSite)) site = s->Nom.EnChaine();
  return Joindre({code, nom, libelle, site}, u" - ");
}

}  // namespace

// Works in two stages: categories with a table of their own are answered first, and the rest share
// the resource table. An unknown number gives an empty text. The separator is not used for rooms
// or for the labels of a class.
Chaine StrRessourceSelonLibellesAffichage(TypeMasqueLibelle M, TypeCategorieRessource ACategorie, uint32_t ANumero,
                                          const Chaine& ASeparateur, uint32_t* ACouleur) {
  // Set before any return, so the caller has a defined colour on every path; only subjects can
  // replace it.
  if (ACouleur) *ACouleur = 0xFFFFFF;
  TBaseXiZV* base = BaseXiZV();
  if (!base) return Chaine();
  TBaseXiZV& B = *base;
  switch (ACategorie) {
    case CR_Matieres: {
      const TypeMatiere* m = Contenu(B.XiMatiere(), ANumero);
      if (!m) return Chaine();
      if (ACouleur && A(M, PAI_Couleur)) *ACouleur = m->CouleurMatiere;
      return Joindre({A(M, PAI_Code) ? Chaine(m->CodeMatiere) : Chaine(), A(M, PAI_Nom) ? Chaine(m->Libelle) : Chaine(),
                      A(M, PAI_LibelleLong) ? Chaine(m->NomComplet) : Chaine()},
                     ASeparateur);
    }
    case CR_Etudiants: {
      const TypeEleve* e = Contenu(B.XiEleve(), ANumero);
      return e ? Personne(M, Civilite(B, e->NumeroCivilite), e->Nom, e->Prenom) : Chaine();
    }
    case CR_Cursus: {
      const TypeCursus* c = Contenu(B.XiCursus(), ANumero);
      return c ? Joindre({A(M, PAI_Code) ? Chaine(c->Code) : Chaine(), A(M, PAI_Nom) ? Chaine(c->Libelle) : Chaine()},
                         ASeparateur)
               : Chaine();
    }
    case CR_Modules: {
      const TypeModule* c = Contenu(B.XiModule(), ANumero);
      return c ? Joindre({A(M, PAI_Code) ? Chaine(c->Code) : Chaine(), A(M, PAI_Nom) ? Chaine(c->Libelle) : Chaine()},
                         ASeparateur)
               : Chaine();
    }
    default:
      break;
  }
  const TypeRessource* r = Contenu(B.XiRessource(), ANumero);
  if (!r) return Chaine();
  switch (ACategorie) {
    case CR_Enseignants: {
      const Chaine personne = Personne(M, Civilite(B, r->NumeroCivilite), r->Nom, r->Prenom);
      const Chaine code = A(M, PAI_Code) ? Chaine(r->Code) : Chaine();
      // The separator appears only when both code and person have text.
      return code.empty() || personne.empty() ? code + personne : code + ASeparateur + personne;
    }
    case CR_Diplomes:
      return TexteClasseOuPartie(B, M, *r, ANumero, ASeparateur);
    case CR_Regroupements: {
      const Chaine t = Joindre({A(M, PAI_Code) ? Chaine(r->Code) : Chaine(), A(M, PAI_Nom) ? Chaine(r->Nom) : Chaine()},
                               ASeparateur);
      return A(M, PAI_SansChevrons) ? t : u"[" + t + u"]";
    }
    case CR_Salles:
      return TexteSalle(B, M, *r, ANumero);
    default:
      return Chaine();
  }
}

// Uses the first word only and takes one initial per hyphenated piece, so " Anne-Lise Marie" gives
// "A.-L.". A blank or empty input gives an empty string.
Chaine InitialesDuPrenom(const Chaine& APrenom) {
  size_t debut = 0;
  while (debut < APrenom.size() && APrenom[debut] == u' ') ++debut;
  // When the text is all spaces, debut equals its length; substr accepts that position and returns
  // an empty word.
  size_t fin = APrenom.find(u' ', debut);
  const Chaine mot = APrenom.substr(debut, fin == Chaine::npos ? Chaine::npos : fin - debut);
  Chaine r;
  size_t i = 0;
  while (i <= mot.size()) {
    size_t j = mot.find(u'-', i);
    if (j == Chaine::npos) j = mot.size();
    // Skips empty pieces, so a doubled or leading hyphen adds no initial. For "Anne-Lise" the
    // pieces run from 0 to 4 and from 5 to 9, then i becomes 10 and the loop ends.
    if (j > i) {
      if (!r.empty()) r += u"-";
      r += plat::ToUpper(mot[i]);
      r += u".";
    }
    i = j + 1;
  }
  return r;
}

// 0 stands for no label and is also the answer without a base.
uint32_t NumeroLibelleClasseDeRessource(uint32_t ANumeroRessource) {
  TBaseXiZV* b = BaseXiZV();
  return b ? b->XiLibelleClasse()->NumeroArticleDeClasseNumero(ANumeroRessource) : 0;
}

// Moves the cursor of the label table to the label of the current resource. When there is no label
// the cursor is not touched and the result is false.
bool ChercherLibelleClasseRessourceCourante() {
  TBaseXiZV* b = BaseXiZV();
  if (!b) return false;
  const uint32_t l = NumeroLibelleClasseDeRessource(b->XiRessource()->NumeroArticleCourant());
  return l != 0 && b->XiLibelleClasse()->AccederParNumero(l);
}

Chaine StrLibelleClasseRessourceCourante() {
  TBaseXiZV* b = BaseXiZV();
  if (!b) return Chaine();
  // Reads the article by number, so unlike the search above it leaves the label cursor alone.
  const TypeLibelleClasse* l =
      Contenu(b->XiLibelleClasse(), NumeroLibelleClasseDeRessource(b->XiRessource()->NumeroArticleCourant()));
  return l ? l->NomComplet.EnChaine() : Chaine();
}

Chaine StrLibelleClasseRessource(uint32_t ANumeroRessource) {
  TBaseXiZV* b = BaseXiZV();
  // The resource itself must exist: a label is not looked for on behalf of a resource that is
  // gone.
  if (!b || !b->XiRessource()->Existe(ANumeroRessource)) return Chaine();
  const TypeLibelleClasse* l = Contenu(b->XiLibelleClasse(), NumeroLibelleClasseDeRessource(ANumeroRessource));
  return l ? l->NomComplet.EnChaine() : Chaine();
}
