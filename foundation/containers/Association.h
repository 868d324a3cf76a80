// Associations: the system's ordered dictionaries, as reference-counted
// objects.
//
// An association holds couples (key, value) in slots, with a key index sorted
// by (key, value) searched by bisection and, optionally, a value index sorted
// by (value, key) for reverse lookups and walks in value order. Removed slots
// become holes, reused last-freed first. An absent key reads as the
// association's default value, and storing the default removes the key, so no
// live couple ever holds it. An association may own its values: it releases a
// value when its couple is removed or when it is emptied (a value held by two
// couples, seen through the value index, is released once, with its last
// couple). Replacing the value of a key does NOT release the old value: a
// caller that owns it reads it first and frees it after the replacement.
// Walks in key or value order keep a cursor in the association; a walk that
// must remove couples marks them (`MarquerAssoc`) and removes them afterwards
// (`SupprimerAssocsMarquees`).
//
// `TAssociation<K, V>` is the one generic definition; it is compiled once, in
// Association.cpp, for the key and value types listed at the end of this
// header, each with a thin concrete class.
//
// Thread contract: none; an association belongs to one thread at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/containers/CouplesIndexes.h"
#include "foundation/object/MetaInfo.h"
#include "foundation/object/TObjetInterfacable.h"

template <class K, class V>
class TAssociation : public TObjetInterfacable {
 public:
  using TCouplesIndexes = ::TCouplesIndexes<K, V>;
  using TComparerCles = typename TCouplesIndexes::TComparerCles;
  using TComparerValeurs = typename TCouplesIndexes::TComparerValeurs;
  // The walk callback: true stops the walk.
  using TMethodeParcours = std::function<bool(const K& ACle, const V& AValeur, TObject* AParam)>;
  using TCouple = typename TCouplesIndexes::TCouple;

  TAssociation(const V& ADefaut, bool AValeurUniqueParCle, bool ALibererValeurs, bool AAvecLookupInverse,
               TComparerCles AComparerCles, TComparerValeurs AComparerValeurs);
  ~TAssociation() override;
  // Empties the association (owned values are released) before the
  // destructors run, while the concrete class can still release them.
  void BeforeDestruction() override;

  // Default value: removes the key's first couple. Otherwise inserts the
  // couple, or replaces the value of the key's first couple (the old value is
  // not released).
  void SetValeur(const K& ACle, const V& AValeur);
  V GetValeur(const K& ACle) const;
  bool CleEstPresente(const K& ACle) const;
  int IndexOf(const K& ACle) const;
  K NiemeCle(int AIndice) const;  // 0 <= AIndice < NombreCles (one value per key)
  int NombreCles();
  // The greatest key not above ACleCherchee.
  bool ChercherCle(const K& ACleCherchee, K& ACleInferieureOuEgale) const;
  bool ValeurEstPresente(const V& AValeur, K& ACle) const;  // value index

  bool PremiereCle(K& ACle);
  bool CleSuivante(K& ACle);
  bool PremiereValeur(V& AValeur);  // value index
  bool ValeurSuivante(V& AValeur);
  bool PremierCoupleParCle(K& ACle, V& AValeur);
  bool CoupleSuivantParCle(K& ACle, V& AValeur);
  bool PremierCoupleParValeur(K& ACle, V& AValeur);  // value index
  bool CoupleSuivantParValeur(K& ACle, V& AValeur);
  bool PremiereValeurPourCle(const K& ACle, V& AValeur);
  bool ValeurSuivantePourCle(const K& ACle, V& AValeur);
  bool PremiereClePourValeur(const V& AValeur, K& ACle);  // value index
  bool CleSuivantePourValeur(const V& AValeur, K& ACle);
  void BreakParcoursParCle();
  void BreakParcoursParValeur();
  // The callback must not add or remove couples (it marks them).
  bool ParcourirParCles(const TMethodeParcours& AFaireCeQuIlFaut, TObject* AParam) const;
  bool ParcourirParValeurs(const TMethodeParcours& AFaireCeQuIlFaut, TObject* AParam) const;

  void Vider();
  // Copies the couples, holes and indexes (not the settings, marks or
  // cursors). Both associations must have the same settings, and values
  // released by the source must not be released here too.
  void Assign(const TAssociation& ASource);
  bool Fusionner(const TAssociation& ASource);
  bool DetacherAssociation(const K& ACle, const V& AValeur);
  void MarquerAssoc(const K& ACle, const V& AValeur);
  void AnnulerMarques() { FNbMarques = 0; }
  int SupprimerAssocsMarquees();

  bool GetLibererValeurs() const { return FLibererValeurs; }
  void SetLibererValeurs(bool AValeur);  // only while empty
  const V& Defaut() const { return FDefautPourCleAbsente; }
  int NombreAssocs() const { return FCouples.NombreEmplacements(); }  // slots used, holes included

 protected:
  // Releases an owned value; nothing here.
  virtual void LibererValeur(V& AValeur) {}
  void AjouterOuEnleverCouple(const K& ACle, const V& AValeur, bool AAjouter);
  int SupprimerCle(const K& ACle);
  // The slot of the couple at a position of the key index.
  int32_t EmplacementA(int APositionCle) const { return FCouples.IndexParCle()[APositionCle]; }
  // The value of the couple at a position of the key index, to change in
  // place when the change leaves the indexes in order.
  V& ValeurEnPlace(int APositionCle) { return FCouples.Emplacement(EmplacementA(APositionCle)).Valeur; }

 private:
  // The key and the value at a position of the key index (ParCle) or of
  // the value index (ParValeur).
  const K& CleParCle(int APos) const { return FCouples.CoupleA(FCouples.IndexParCle(), APos).Cle; }
  const V& ValeurParCle(int APos) const { return FCouples.CoupleA(FCouples.IndexParCle(), APos).Valeur; }
  const K& CleParValeur(int APos) const { return FCouples.CoupleA(FCouples.IndexParValeur(), APos).Cle; }
  const V& ValeurParValeur(int APos) const { return FCouples.CoupleA(FCouples.IndexParValeur(), APos).Valeur; }
  int NombreIndexes() const { return FCouples.Nombre(); }
  bool ChercherIndexCle(const K& ACle, int& APosition) const {
    return FCouples.ChercherIndexCle(ACle, FValeurUniqueParCle, APosition);
  }
  void InsererCouple(const K& ACle, const V& AValeur, int APositionCle) {
    FCouples.InsererCouple(ACle, AValeur, APositionCle, FAvecLookupInverse);
  }
  void SupprimerCoupleAIndice(int APositionCle, bool ALiberer);
  // Moves a walk's cursor one place when that entry passes AGarder; else
  // the walk ends (cursor -1, false).
  template <class F>
  bool Avancer(int32_t& ACurseur, F AGarder) const;

  TCouplesIndexes FCouples;
  std::vector<TCouple> FMarques;
  int32_t FCouranteParCle = -1;
  int32_t FNbMarques = 0;
  int32_t FCouranteParValeur = -1;
  int32_t FCouranteParCleEtValeur = -1;
  int32_t FCouranteParValeurEtCle = -1;
  bool FValeurUniqueParCle;
  bool FLibererValeurs;
  bool FAvecLookupInverse;
  V FDefautPourCleAbsente;
};

// Comparisons shared by the instantiations (-1, 0, 1).
int ComparerCardinaux(const uint32_t& A, const uint32_t& B);
int ComparerChainesOrdinal(const Chaine& A, const Chaine& B);  // UTF-16 code units
int ComparerReferences(TObject* const& A, TObject* const& B);  // addresses
int ComparerClasses(const TClass& A, const TClass& B);         // addresses

// Object-valued associations free the objects they own.
class TAssociationStringObject : public TAssociation<Chaine, TObject*> {
 public:
  TAssociationStringObject(bool ALibererValeurs, bool AAvecLookupInverse);

 protected:
  TAssociationStringObject(bool ALibererValeurs, bool AAvecLookupInverse, TComparerCles AComparerCles);
  void LibererValeur(TObject*& AValeur) override { LibererEtVider(AValeur); }
};

class TAssociationStringCardinal : public TAssociation<Chaine, uint32_t> {
 public:
  TAssociationStringCardinal(uint32_t ADefaut, bool AAvecLookupInverse);
};

class TAssociationCardinalCardinal : public TAssociation<uint32_t, uint32_t> {
 public:
  TAssociationCardinalCardinal(uint32_t ADefaut, bool AAvecLookupInverse);
};

class TAssociationCardinalString : public TAssociation<uint32_t, Chaine> {
 public:
  TAssociationCardinalString(const Chaine& ADefaut, bool AAvecLookupInverse);
};

class TAssociationCardinalObjet : public TAssociation<uint32_t, TObject*> {
 public:
  TAssociationCardinalObjet(bool ATientObjets, bool ALookupInverse);

 protected:
  void LibererValeur(TObject*& AValeur) override { LibererEtVider(AValeur); }
};

// Classes to classes, and objects to classes; the default is the root class
// (ClasseTObject); nothing is released.
class TAssociationClasseClasse : public TAssociation<TClass, TClass> {
 public:
  TAssociationClasseClasse();
};

class TAssociationObjetClasse : public TAssociation<TObject*, TClass> {
 public:
  TAssociationObjetClasse();
};
