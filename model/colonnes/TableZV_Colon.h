// The column model: one process-wide in-memory table of column
// descriptions, keyed by list and column name, and the helpers that
// contribute the columns of some lists.
//
// `TXiInfosColonne` is a plain in-memory table (no idents, no references,
// no persistence) with its current-article record and three indexes:
// 1 (unique) by list then column name, whatever the case, in the user's
// collation; 2 by list then rank; 3 by list then family. A search at level
// 1 covers one whole list.
//
// A helper (`TColonneHelper`) makes the default articles of its lists,
// gives titles to the columns it knows, marks those that cannot be removed
// and those shown by default, recognises its dummy column and applies its
// lists' access rules. Helpers are stateless objects, one per class; the
// table keeps them in registration order (`RegisterHelper`).
//
// Thread contract: one thread at a time (the callers serialise).
#pragma once

#include <string_view>
#include <vector>

#include "data/xi/TXiClientServeur.h"
#include "model/colonnes/Type_Colon.h"

class TXiInfosColonne;

class TColonneHelper {
 public:
  virtual ~TColonneHelper() = default;
  // The titles (and for a dummy the attributes) of a column it knows; true
  // when it recognised it.
  virtual bool InitialiserLibellesColonnes(TypeInfosColonne& AInfosColonne) const { return false; }
  virtual void InitialiserColonnesSupprimables(TXiInfosColonne& ATable) const {}
  virtual void InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable) const {}
  virtual void CreerPointeursInfosColonneParDefaut(TypeAcces AAutorisations, TXiInfosColonne& ATable,
                                                   bool AAvecRangAZero) const {}
  virtual void InitialiserAutorisationsColonnes(TypeAcces AAutorisations, TXiInfosColonne& ATable) const {}
  virtual bool InfosColonneEstColonneBidon(const TypeInfosColonne& AInfosColonne) const { return false; }
};
using TColonneHelperClass = const TColonneHelper*;

// A helper over the column-type enumeration T: the index of a name in its
// set, 0 (the dummy) when absent.
template <class T>
class TColonneHelperDe : public TColonneHelper {
 public:
  virtual T ChercherTypeColonne(std::u16string_view ANomColonne) const = 0;
};

class TXiInfosColonne : public TXiClientServeur<TypeInfosColonne> {
 public:
  // CreerTableIndexee: the three indexes, then no helper.
  TXiInfosColonne();

  void RegisterHelper(TColonneHelperClass AColonneHelper);
  const std::vector<TColonneHelperClass>& ListeHelpers() const { return FListeHelpers; }

  // The column (list, name): AAttributSet added (or removed); nothing when
  // it does not exist.
  void ModifierAttributsColonne(TypeEnumereListe AGenre, std::u16string_view ANomColonne, bool Ajouter,
                                TypeAttributsColonne AAttributSet);
  // The column takes ANouveauRang, the column of its list that held it (the
  // first in rank order) its former rank; nothing when it does not exist.
  void ModifierRangColonne(TypeEnumereListe AGenre, std::u16string_view ANomColonne, uint32_t ANouveauRang);
  void ModifierAttributsEtRangColonne(TypeEnumereListe AGenre, std::u16string_view ANomColonne, bool Ajouter,
                                      TypeAttributsColonne AAttributSet, uint32_t ANouveauRang);

  // The number of the column (list, name), 0 when none.
  uint32_t NumeroColonne(TypeEnumereListe AListe, std::u16string_view ANomColonne);
  // The numbers of a list's columns by rank, and by name.
  std::vector<uint32_t> ColonnesParRang(TypeEnumereListe AListe);
  std::vector<uint32_t> ColonnesParNom(TypeEnumereListe AListe);

  TIndexComparaisonMethode<TypeInfosColonne>* FIndexParListeEtNomColonne = nullptr;
  TIndexComparaisonMethode<TypeInfosColonne>* FIndexParListeEtRang = nullptr;
  TIndexComparaisonMethode<TypeInfosColonne>* FIndexParListeEtNumeroFamille = nullptr;

 private:
  std::vector<TColonneHelperClass> FListeHelpers;
};
