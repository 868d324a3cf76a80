#include "rules/parametres/LibellesAffichage.h"

#include <bit>
#include <boost/describe/enum_to_string.hpp>

#include "foundation/props/TProprietes.h"
#include "foundation/props/TSauvegardeurTLV.h"
#include "model/base/BaseXiZV.h"
#include "model/parametres/ParametresZV_Site.h"

namespace {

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
  int NombreTri;
};

constexpr TypeMasqueLibelle KLibellesDiplomes =
    Masque({PAI_Partition, PAI_Diplome, PAI_CodeTDOpt, PAI_NomTDOpt, PAI_LibelleLongTDOpt, PAI_CodeDiplome,
            PAI_NomDiplome, PAI_LibelleLongDiplome});
constexpr TypeMasqueLibelle KLibellesTDOpt = Masque({PAI_CodeTDOpt, PAI_NomTDOpt, PAI_LibelleLongTDOpt});
constexpr TypeMasqueLibelle KLibellesClasse = Masque({PAI_CodeDiplome, PAI_NomDiplome, PAI_LibelleLongDiplome});
constexpr TypeMasqueLibelle KQuatreLibelles = Masque({PAI_Couleur, PAI_Code, PAI_LibelleLong, PAI_Nom});
constexpr TypeMasqueLibelle KLibellesSalle = Masque({PAI_Code, PAI_LibelleLong, PAI_Nom, PAI_Site});
constexpr TypeMasqueLibelle KCodeNom = Masque({PAI_Code, PAI_Nom});
constexpr TypeEnsembleChampsTri KTriCodeNom = Champs({CT_Code, CT_Nom});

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

bool SitesActifs() {
  TBaseXiZV* base = BaseXiZV();
  return base && base->ParametresSite() && base->ParametresSite()->SitesActifs();
}

bool A(TypeMasqueLibelle AMasque, TypeParametreAffichage AFlag) { return (AMasque >> AFlag) & 1; }

// The label flag a sort flag needs in the category's mask (none: -1).
int LibelleRequisPourTri(TypeCategorieRessource ACategorie, TypeParamChampTri AChamp) {
  if (ACategorie == CR_Etudiants || AChamp == CT_Couleur) return -1;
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
  if ((ACategorie == CR_Diplomes || ACategorie == CR_Regroupements) && AGenre == GA_FicheCours)
    r |= Masque({PAI_SansChevrons});
  return r;
}

TypeEnsembleChampsTri ChampTriParDefaut(TypeCategorieRessource ACategorie, TypeMasqueLibelle L) {
  switch (ACategorie) {
    case CR_Matieres:
      return Champs({A(L, PAI_Nom) ? CT_Nom : A(L, PAI_Code) ? CT_Code : A(L, PAI_Couleur) ? CT_Couleur : CT_LibelleLong});
    case CR_Diplomes:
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

template <class E>
Chaine NomEnum(E AValeur) {
  return plat::U(boost::describe::enum_to_string(AValeur, ""));
}

Chaine NomPropriete(TypeCategorieRessource C, TypeGenreAffichage G, const Chaine& AFlag) {
  return NomEnum(C) + u"." + NomEnum(G) + u"." + AFlag;
}

// Every category, display kind and flag of NFlags flags.
template <class E, class F>
void PourChaqueFlag(size_t ANombreFlags, F&& AFaire) {
  for (size_t c = 0; c < KNombreCategoriesRessource; ++c)
    for (size_t g = 0; g < KNombreGenresAffichage; ++g)
      for (size_t f = 0; f < ANombreFlags; ++f)
        AFaire(static_cast<TypeCategorieRessource>(c), static_cast<TypeGenreAffichage>(g), static_cast<E>(f));
}

}  // namespace

bool LibelleAffichageEstValide(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre, TypeMasqueLibelle AMasque) {
  const TRegleCategorie& r = KRegles[ACategorie];
  return ((r.GenresLibelles >> AGenre) & 1) && !(AMasque & ~r.Autorises) && (AMasque & r.Requis);
}

bool ChampTriEstValide(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre, const TypeLibellesAffichage& ALibelles,
                       TypeEnsembleChampsTri AChamps) {
  const TRegleCategorie& r = KRegles[ACategorie];
  TypeEnsembleChampsTri autorises = r.TriAutorises;
  if (ACategorie == CR_Salles && SitesActifs()) autorises = static_cast<TypeEnsembleChampsTri>(autorises | Champs({CT_Site}));
  if (!((r.GenresTri >> AGenre) & 1) || (AChamps & ~autorises) || std::popcount(AChamps) != r.NombreTri) return false;
  const TypeMasqueLibelle libelles = ALibelles.Libelle(ACategorie, AGenre);
  for (int f = 0; f < 8; ++f) {
    if (!((AChamps >> f) & 1)) continue;
    const int requis = LibelleRequisPourTri(ACategorie, static_cast<TypeParamChampTri>(f));
    if (requis >= 0 && !((libelles >> requis) & 1)) return false;
  }
  return true;
}

void InitialiserLibellesAffichage(TypeLibellesAffichage& ALibelles) {
  ALibelles.FPreferences = {};
  for (size_t c = 0; c < KNombreCategoriesRessource; ++c)
    for (size_t g = 0; g < KNombreGenresAffichage; ++g)
      NormaliserLibelleAffichage(ALibelles, static_cast<TypeCategorieRessource>(c), static_cast<TypeGenreAffichage>(g));
  ALibelles.FSontModifies = false;
}

void NormaliserLibelleAffichage(TypeLibellesAffichage& ALibelles, TypeCategorieRessource ACategorie,
                                TypeGenreAffichage AGenre) {
  if (!((KRegles[ACategorie].GenresLibelles >> AGenre) & 1)) return;
  SetLibelleAffichage(ALibelles, ACategorie, AGenre, LibelleParDefaut(ACategorie, AGenre, ALibelles.Libelle(ACategorie, AGenre)));
}

bool SetLibelleAffichage(TypeLibellesAffichage& ALibelles, TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                         TypeMasqueLibelle AMasque) {
  TypeMasqueLibelle& stocke = ALibelles.FPreferences[ACategorie][AGenre];
  if (AMasque != stocke) ALibelles.FSontModifies = true;
  const bool valide = LibelleAffichageEstValide(ACategorie, AGenre, AMasque);
  if (valide) stocke = AMasque;
  return valide;
}

void AjouterLibelleAffichage(TypeLibellesAffichage& ALibelles, TypeCategorieRessource ACategorie,
                             TypeGenreAffichage AGenre, TypeMasqueLibelle AMasque) {
  ALibelles.FPreferences[ACategorie][AGenre] |= AMasque;
}

void InitialiserChampsTri(TypeChampsTri& AChampsTri, const TypeLibellesAffichage& ALibelles) {
  AChampsTri.FPreferences = {};
  DeduireChampsTriDesLibelles(AChampsTri, ALibelles);
}

void NormaliserChampTri(TypeChampsTri& AChampsTri, TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                        const TypeLibellesAffichage& ALibelles) {
  if (!((KRegles[ACategorie].GenresTri >> AGenre) & 1)) return;
  if (ChampTriEstValide(ACategorie, AGenre, ALibelles, AChampsTri.ChampsTri(ACategorie, AGenre))) return;
  SetChampTri(AChampsTri, ACategorie, AGenre, ALibelles, ChampTriParDefaut(ACategorie, ALibelles.Libelle(ACategorie, AGenre)));
}

bool SetChampTri(TypeChampsTri& AChampsTri, TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                 const TypeLibellesAffichage& ALibelles, TypeEnsembleChampsTri AChamps) {
  TypeEnsembleChampsTri& stocke = AChampsTri.FPreferences[ACategorie][AGenre];
  if (AChamps != stocke) AChampsTri.FSontModifies = true;
  const bool valide = ChampTriEstValide(ACategorie, AGenre, ALibelles, AChamps);
  if (valide) stocke = AChamps;
  return valide;
}

void DeduireChampsTriDesLibelles(TypeChampsTri& AChampsTri, const TypeLibellesAffichage& ALibelles) {
  for (size_t c = 0; c < KNombreCategoriesRessource; ++c)
    for (size_t g = 0; g < KNombreGenresAffichage; ++g)
      NormaliserChampTri(AChampsTri, static_cast<TypeCategorieRessource>(c), static_cast<TypeGenreAffichage>(g), ALibelles);
  AChampsTri.FSontModifies = false;
}

void EcrireTLVLibellesAffichage(const TypeLibellesAffichage& ALibelles, TStream* AStream) {
  TProprietes p;
  PourChaqueFlag<TypeParametreAffichage>(NbValeursEnum<TypeParametreAffichage>(), [&](auto c, auto g, auto f) {
    p.Affecter(NomPropriete(c, g, NomEnum(f)), TProprietes::TypeValeurProp::ImplicitDepuisBoolean(A(ALibelles.Libelle(c, g), f)));
  });
  TSauvegardeurTLV::EcrireTLV(&p, AStream);
}

void LireTLVLibellesAffichage(TypeLibellesAffichage& ALibelles, TStream* AStream) {
  try {
    TProprietes p;
    TSauvegardeurTLV::LireTLV(&p, AStream);
    ALibelles.FPreferences = {};
    PourChaqueFlag<TypeParametreAffichage>(NbValeursEnum<TypeParametreAffichage>(), [&](auto c, auto g, auto f) {
      if (p.Get(NomPropriete(c, g, NomEnum(f)), false)) ALibelles.FPreferences[c][g] |= 1u << f;
    });
    ALibelles.FSontModifies = false;
    for (size_t c = 0; c < KNombreCategoriesRessource; ++c)
      for (size_t g = 0; g < KNombreGenresAffichage; ++g) {
        const auto cat = static_cast<TypeCategorieRessource>(c);
        const auto genre = static_cast<TypeGenreAffichage>(g);
        if (!((KRegles[cat].GenresLibelles >> genre) & 1)) ALibelles.FPreferences[c][g] = 0;
        NormaliserLibelleAffichage(ALibelles, cat, genre);
      }
  } catch (const std::exception&) {
    InitialiserLibellesAffichage(ALibelles);
  }
}

void EcrireTLVChampsTri(const TypeChampsTri& AChampsTri, TStream* AStream) {
  TProprietes p;
  PourChaqueFlag<TypeParamChampTri>(NbValeursEnum<TypeParamChampTri>(), [&](auto c, auto g, auto f) {
    p.Affecter(NomPropriete(c, g, NomEnum(f)),
               TProprietes::TypeValeurProp::ImplicitDepuisBoolean((AChampsTri.ChampsTri(c, g) >> f) & 1));
  });
  TSauvegardeurTLV::EcrireTLV(&p, AStream);
}

void LireTLVChampsTri(TypeChampsTri& AChampsTri, TStream* AStream, const TypeLibellesAffichage& ALibelles) {
  try {
    TProprietes p;
    TSauvegardeurTLV::LireTLV(&p, AStream);
    AChampsTri.FPreferences = {};
    PourChaqueFlag<TypeParamChampTri>(NbValeursEnum<TypeParamChampTri>(), [&](auto c, auto g, auto f) {
      if (p.Get(NomPropriete(c, g, NomEnum(f)), false))
        AChampsTri.FPreferences[c][g] = static_cast<TypeEnsembleChampsTri>(AChampsTri.FPreferences[c][g] | (1u << f));
    });
    DeduireChampsTriDesLibelles(AChampsTri, ALibelles);
  } catch (const std::exception&) {
    InitialiserChampsTri(AChampsTri, ALibelles);
  }
}
