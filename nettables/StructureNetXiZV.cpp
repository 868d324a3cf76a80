/*
 * Turns a constant list of columns into a SQL table description, then fills such columns from a
 * stored record. The columns are created first, because the primary key, foreign keys and indexes
 * added afterwards point at them. A foreign key is made only if its target's description is
 * already in the map, so target tables have to be described earlier. Values go through each
 * column's own `Poser` function.
 */
#include "nettables/StructureNetXiZV.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<TStructureChamp> CreerColonne(const TColonneNetZV& AColonne) {
  const Chaine nom(AColonne.Nom);
  switch (AColonne.Genre) {
    case TypeColonneNetZV::Ident:
    case TypeColonneNetZV::Cardinal:
      return std::make_unique<TStructureChampCardinal>(nom);
    case TypeColonneNetZV::Reference:
      return std::make_unique<TStructureChampReference>(nom);
    case TypeColonneNetZV::Integer:
      return std::make_unique<TStructureChampInteger>(nom);
    case TypeColonneNetZV::Chaine:
      return std::make_unique<TStructureChampChaine>(nom, AColonne.Longueur);
    case TypeColonneNetZV::Booleen:
      // The text for true alone selects the textual form; the length is used only there.
      if (!AColonne.TexteVrai.empty())
        return std::make_unique<TStructureChampBoolean>(nom, Chaine(AColonne.TexteVrai), Chaine(AColonne.TexteFaux),
                                                        AColonne.Longueur);
      return std::make_unique<TStructureChampBoolean>(nom);
    case TypeColonneNetZV::Double:
      return std::make_unique<TStructureChampDouble>(nom);
    case TypeColonneNetZV::Date:
      return std::make_unique<TStructureChampDate>(nom);
    case TypeColonneNetZV::Domaine:
      return std::make_unique<TStructureChampDomaine>(nom);
    case TypeColonneNetZV::Couleur:
      return std::make_unique<TStructureChampCouleur>(nom);
  }
  return std::make_unique<TStructureChampCardinal>(nom);
}

// The ident column of a description: its primary key's.
TStructureChamp* ColonneIdent(const TStructureTable& ATable) {
  // A foreign key here has a single column, so a composite primary key cannot serve as target and
  // the column named IDENT is tried instead; the result may be null.
  const TStructureContraintePK* pk = ATable.ContraintePK();
  if (pk && pk->NombreChamps() == 1) return pk->FChamps.front();
  return ATable.GetChamp(u"IDENT");
}

}  // namespace

bool DecrireStructureNetZV(const TStructureNetZV& AStructure, const TStructuresTable& AStructures, TStructureTable& AInfos) {
  AInfos.NomTable = Chaine(AStructure.NomTable);
  std::vector<TStructureChamp*> champs;
  champs.reserve(AStructure.Colonnes.size());
  TStructureChamp* ident = nullptr;
  for (const TColonneNetZV& c : AStructure.Colonnes) {
    TStructureChamp* champ = AInfos.AjouterChamp(CreerColonne(c));
    champ->SetNullInterdit(c.NonNul);
    // The first ident column alone forms the primary key; a further one would remain an ordinary
    // Cardinal column.
    if (c.Genre == TypeColonneNetZV::Ident && !ident) ident = champ;
    champs.push_back(champ);
  }
  if (ident)
    AInfos.SetContraintePK(
        {AStructure.NomPK.empty() ? u"PK_" + AInfos.NomTable : Chaine(AStructure.NomPK), {ident}});
  for (size_t i = 0; i < champs.size(); ++i) {
    const TColonneNetZV& c = AStructure.Colonnes[i];
    // `champs[i]` and `Colonnes[i]` are the same column. Without a key name, a target or a
    // described target table, the column stays but gets no foreign key.
    if (c.NomFK.empty() || c.TableFK.empty()) continue;
    auto cible = AStructures.find(Chaine(c.TableFK));
    if (cible == AStructures.end() || !cible->second) continue;
    if (TStructureChamp* identCible = ColonneIdent(*cible->second))
      AInfos.AjouterContrainteFK({Chaine(c.NomFK), champs[i], cible->second, identCible});
  }
  // Indexes, in the order of their first column.
  for (size_t i = 0; i < champs.size(); ++i) {
    const std::u16string_view nom = AStructure.Colonnes[i].IndexUnique;
    if (nom.empty()) continue;
    bool dejaFait = false;
    // An index is built whole at the first column that names it, so later columns with the same
    // name are passed over.
    for (size_t j = 0; j < i && !dejaFait; ++j) dejaFait = AStructure.Colonnes[j].IndexUnique == nom;
    if (dejaFait) continue;
    // Whether the index is unique is read from this first column only.
    TStructureIndex index{Chaine(nom), {}, !AStructure.Colonnes[i].IndexSimple};
    // By their given places, then in the order of the columns.
    std::vector<size_t> membres;
    for (size_t j = i; j < champs.size(); ++j)
      if (AStructure.Colonnes[j].IndexUnique == nom) membres.push_back(j);
    // The sort must be stable: equal ranks, such as the default 0, keep the column order. Columns
    // A, B, C with ranks 2, 1, 1 give B, C, A.
    std::stable_sort(membres.begin(), membres.end(), [&](size_t a, size_t b) {
      return AStructure.Colonnes[a].RangIndex < AStructure.Colonnes[b].RangIndex;
    });
    for (size_t j : membres) index.FChamps.push_back(champs[j]);
    AInfos.AjouterIndex(std::move(index));
  }
  return true;
}

void ValeursStructureNetZV(const TStructureNetZV& AStructure, const TDictionnaireStructureChamp& AChamps,
                           const void* ANetArticle) {
  // `ANetArticle` is untyped and each `Poser` casts it to its own record type, so it must be the
  // record the structure was declared on. Columns without a `Poser`, or absent from `AChamps`, are
  // left untouched.
  for (const TColonneNetZV& c : AStructure.Colonnes)
    if (c.Poser)
      if (TStructureChamp* champ = AChamps.GetChamp(c.Nom)) c.Poser(*champ, ANetArticle);
}

void AjouterIndexUniqueNetZV(TStructureTable& AInfos, std::u16string_view ANom,
                             std::initializer_list<std::u16string_view> AColonnes) {
  TStructureIndex index{Chaine(ANom), {}, true};
  // A name that matches no column is skipped, and the index is still added with the others.
  for (std::u16string_view c : AColonnes)
    if (TStructureChamp* champ = AInfos.GetChamp(c)) index.FChamps.push_back(champ);
  AInfos.AjouterIndex(std::move(index));
}
