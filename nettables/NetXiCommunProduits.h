// The layer of the net tables common to the maker's products (letters and
// SMS), in place of the product's `TNetXiZV`.
//
// - `TNetXiCommunProduits`, over the engine's single-file net table: the
//   engine's 8-byte header is always read and written (these tables exist
//   only in single-file bases); the ident counter is never warned of; its
//   articles carry the check value only when the base read was written by
//   this product (`ProduitLu` PMV_ZV) at 8.0.2 or later: a base of another
//   of the maker's products has none in these tables whatever its version.
//   That is decided anew before each reading, from the product and the
//   version of the base then read. The product base is given by
//   `SetBaseXi` once the table is made, which is where a member finds the
//   tables it translates its references through. It does not answer the
//   structure-description interface: the product's leaf classes do, with
//   the description their generic member declares (nettables/StructureNetXiZV.h).
// - `TNetXiCommunProduitsType<TX, TNetX>`: the generic member of that layer,
//   the same generic as the product's tables (nettables/NetXiZV.h).
//
// Thread contract: as the base's.
#pragma once

#include "nettables/NetXiZV.h"

class TNetXiCommunProduits : public TNetXiMonoFichier {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiMonoFichier::TNetXiMonoFichier;

  // The product base; a member then finds the tables it reaches.
  virtual void SetBaseXi(TBaseXi* ABaseXi) { FBaseXi = ABaseXi; }
  // The version of the base being read or written.
  TypeVersion VersionBase() const;
  // The check value: the base read was written by this product, at 8.0.2
  // or later.
  bool AvecCanaryArticle() const;
  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override;
  // The check value decided for the base being read, then the engine's
  // header.
  void LireEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) override;

  // The table of that class name in the base, nil when none.
  TXiClientServeur_* TableDeNom(std::u16string_view ANomClasse) const;

  // The SQL description, for the leaf classes that give one: none here.
  virtual bool GetInfosStructure(const TStructuresTable&, TStructureTable&) { return false; }
  virtual void GetValeursStructure(const TDictionnaireStructureChamp&, const void*) {}
};

// The column of a stored ident that the table translates itself (its
// table depends on the product or on a kind): a reference column whose
// foreign key, when one is named (`.Fk`), points at the description of the
// Xi table of class ATable.
template <auto M>
constexpr TColonneNetZV ColonneNetReference(std::u16string_view ANom, std::u16string_view ATable = {}) {
  TColonneNetZV c = ColonneNet<M>(ANom);
  c.Genre = TypeColonneNetZV::Reference;
  c.TableFK = ATable;
  return c;
}

template <class TX, class TNetX>
class TNetXiCommunProduitsType : public TNetXiTypeSur<TNetXiCommunProduits, TX, TNetX> {
 public:
  using TNetXiTypeSur<TNetXiCommunProduits, TX, TNetX>::TNetXiTypeSur;
};
