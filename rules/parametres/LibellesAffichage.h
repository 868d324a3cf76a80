// How a user names resources on screen and by which of the shown parts each
// list sorts them: a label mask and a sort set for each category of
// resources and each display kind, their validity and default rules, their
// tag-length-value blocks in the per-user settings data, the text of a
// resource built from a label mask, and the class-label lookups.
//
// A label mask is valid when its display kind shows labels for the
// category, every flag set is allowed and one of the required flags is
// set; a sort set is valid when its kind sorts, every flag is allowed, the
// count is the category's and every flag is shown by the label mask of the
// same category and kind. The site rules (`TParametresSite.SitesActifs` of
// the working copy) decide whether rooms may sort by site.
//
// Thread contract: main thread (the working copy is read).
#pragma once

#include <array>
#include <cstdint>

#include "foundation/serial/Streams.h"
#include "model/types/TexteEnumere.h"
#include "model/types/Type_ParamChampTri.h"

class TBaseXiZV;

ZV_ENUMERE_ZV(CategorieRessource, CR_Matieres, CR_Enseignants, CR_Diplomes, CR_Etudiants, CR_Regroupements, CR_Salles,
              CR_Cursus, CR_Modules)
ZV_ENUMERE_ZV(GenreAffichage, GA_Liste, GA_FicheCours, GA_Grille)
// The label flags: bit i of a 32-bit mask.
ZV_ENUMERE_ZV(ParametreAffichage, PAI_Couleur, PAI_Civilite, PAI_Code, PAI_LibelleLong, PAI_Nom, PAI_Prenom, PAI_Site,
              PAI_Partition, PAI_Diplome, PAI_CodeTDOpt, PAI_NomTDOpt, PAI_LibelleLongTDOpt, PAI_CodeDiplome,
              PAI_NomDiplome, PAI_LibelleLongDiplome, PAI_InitialeDuPrenom, PAI_PrenomComplet, PAI_EnMajuscule,
              PAI_GroupeSalle, PAI_SansChevrons)

inline constexpr size_t KNombreCategoriesRessource = 8;
inline constexpr size_t KNombreGenresAffichage = 3;

using TypeMasqueLibelle = uint32_t;
// The sort flags (TypeParamChampTri): bit i of a byte.
using TypeEnsembleChampsTri = uint8_t;
constexpr TypeMasqueLibelle Masque(std::initializer_list<TypeParametreAffichage> AFlags) {
  TypeMasqueLibelle m = 0;
  for (TypeParametreAffichage f : AFlags) m |= 1u << f;
  return m;
}
constexpr TypeEnsembleChampsTri Champs(std::initializer_list<TypeParamChampTri> AFlags) {
  TypeEnsembleChampsTri m = 0;
  for (TypeParamChampTri f : AFlags) m = static_cast<TypeEnsembleChampsTri>(m | (1u << f));
  return m;
}

template <class T>
using TypeTableCategories = std::array<std::array<T, KNombreGenresAffichage>, KNombreCategoriesRessource>;

struct TypeLibellesAffichage {
  bool FSontModifies = false;
  TypeTableCategories<TypeMasqueLibelle> FPreferences{};
  TypeMasqueLibelle Libelle(TypeCategorieRessource C, TypeGenreAffichage G) const { return FPreferences[C][G]; }
  friend bool operator==(const TypeLibellesAffichage&, const TypeLibellesAffichage&) = default;
};

struct TypeChampsTri {
  bool FSontModifies = false;
  TypeTableCategories<TypeEnsembleChampsTri> FPreferences{};
  TypeEnsembleChampsTri ChampsTri(TypeCategorieRessource C, TypeGenreAffichage G) const { return FPreferences[C][G]; }
  friend bool operator==(const TypeChampsTri&, const TypeChampsTri&) = default;
};

bool LibelleAffichageEstValide(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre, TypeMasqueLibelle AMasque);
bool ChampTriEstValide(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre, const TypeLibellesAffichage& ALibelles,
                       TypeEnsembleChampsTri AChamps);

void InitialiserLibellesAffichage(TypeLibellesAffichage& ALibelles);
void NormaliserLibelleAffichage(TypeLibellesAffichage& ALibelles, TypeCategorieRessource ACategorie,
                                TypeGenreAffichage AGenre);
bool SetLibelleAffichage(TypeLibellesAffichage& ALibelles, TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                         TypeMasqueLibelle AMasque);
// Adds flags without any check.
void AjouterLibelleAffichage(TypeLibellesAffichage& ALibelles, TypeCategorieRessource ACategorie,
                             TypeGenreAffichage AGenre, TypeMasqueLibelle AMasque);

void InitialiserChampsTri(TypeChampsTri& AChampsTri, const TypeLibellesAffichage& ALibelles);
void NormaliserChampTri(TypeChampsTri& AChampsTri, TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                        const TypeLibellesAffichage& ALibelles);
bool SetChampTri(TypeChampsTri& AChampsTri, TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                 const TypeLibellesAffichage& ALibelles, TypeEnsembleChampsTri AChamps);
// Every pair normalised against the labels, not modified (data without a
// sort-field block).
void DeduireChampsTriDesLibelles(TypeChampsTri& AChampsTri, const TypeLibellesAffichage& ALibelles);

// The blocks: one property tree each, a Boolean per category, display kind
// and flag ("CR_Salles.GA_Liste.PAI_Site"). Reading never fails: any error
// resets the structure to its initial defaults.
void EcrireTLVLibellesAffichage(const TypeLibellesAffichage& ALibelles, TStream* AStream);
void LireTLVLibellesAffichage(TypeLibellesAffichage& ALibelles, TStream* AStream);
void EcrireTLVChampsTri(const TypeChampsTri& AChampsTri, TStream* AStream);
void LireTLVChampsTri(TypeChampsTri& AChampsTri, TStream* AStream, const TypeLibellesAffichage& ALibelles);

// The text of resource ANumero of the category's table as AMasque shows
// it, parts joined by ASeparateur (rooms always " - "); empty for a
// missing article. ACouleur receives a subject's colour with PAI_Couleur
// ($FFFFFF otherwise).
Chaine StrRessourceSelonLibellesAffichage(TypeMasqueLibelle AMasque, TypeCategorieRessource ACategorie,
                                          uint32_t ANumero, const Chaine& ASeparateur, uint32_t* ACouleur = nullptr);
// "anne-claire marie" gives "A.-C."; an empty piece of the first word
// gives nothing.
Chaine InitialesDuPrenom(const Chaine& APrenom);

// The class-label article of the resource, 0 when none.
uint32_t NumeroLibelleClasseDeRessource(uint32_t ANumeroRessource);
// Positions the class-label table on the label of the current resource.
bool ChercherLibelleClasseRessourceCourante();
// The label's full name, empty when none (the label table's current
// article kept).
Chaine StrLibelleClasseRessourceCourante();
// The same for resource ANumeroRessource (the resource table's current
// article kept); empty when the resource does not exist.
Chaine StrLibelleClasseRessource(uint32_t ANumeroRessource);
