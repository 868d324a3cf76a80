// The result of one operation applied to an array of articles, and the
// standard results of the base's services.
//
// `TResultatOperationTableau` keeps, as children, the result of every
// article that reported something, counts the successes and lists the
// numbers of the articles that failed and of those that were cancelled (in
// the order reported, duplicates kept). It is an error when one article
// failed, and a cancellation when nothing succeeded and every failure was
// also a cancellation. The calling order of an array operation:
//
//   auto* r = Creer<TResultatBaseSuppressionTableauPartielle>();
//   r->SetTableXi(table);
//   for (uint32_t n : numeros) {
//     try { r->GererResultat(Supprimer(n), n, option); }
//     catch (Exception& e) { if (!r->GererException(e, n, option)) throw; }
//   }
//   if (!r->Renseigner(resultat, option)) r->Free();
//
// Under `OOT_AnnulerSiErreur` the first error raises the array result with
// the failing article inside; when that exception reaches `GererException`
// of the same array result it is handed back (false) to go on unchanged, so
// the array never becomes its own descendant.
//
// Serialised form: that of `TResultat`, then the data name of the table the
// numbers belong to (a text), the number of successes, the failures (a
// count, then the numbers) and the cancellations (the same). While no table
// is attached the name is empty and the numbers cross as they are; the data
// engine's tables translate them to persistent identifiers and back. Counts
// read are checked against what remains of the stream.
//
// Thread contract: a result belongs to one thread at a time.
#pragma once

#include <cstdint>

#include "foundation/object/Possede.h"
#include "foundation/object/Resultat.h"
#include "foundation/containers/CustomArray.h"

enum TypeOptionOperationTableau : uint8_t {
  OOT_AnnulerSiErreur,                // the first error raises and ends the operation
  OOT_ContinuerSiErreur,              // errors are collected and the operation goes on
  OOT_ContinuerSiErreurRetourSucces,  // as above, and a result is returned even when empty
};

// The data engine's client/server table (built with the data engine).
class TXiClientServeur_;

class TResultatOperationTableau : public TResultat {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TResultatOperationTableau>)
 public:
  explicit TResultatOperationTableau(TBooleen ADetacher = true);
  ~TResultatOperationTableau() override;

  void SetTableXi(TXiClientServeur_* ATable) { FTableXi = ATable; }
  void DeclarerSucces(uint32_t ANumero);
  void DeclarerEchec(uint32_t ANumero);
  void DeclarerAnnulation(uint32_t ANumero);
  // Records one article's outcome; true when it counts as a success.
  bool GererResultat(const TRef<IResultat>& AResultat, uint32_t ANumero, TypeOptionOperationTableau AOption);
  // Records an exception raised while treating one article; false when the
  // exception carries this very result (or a tree holding it) and must be
  // raised again unchanged.
  bool GererException(Exception& AException, uint32_t ANumero, TypeOptionOperationTableau AOption);
  // AResultat receives this result when there is something to report (or
  // when asked to return even an empty result); false otherwise, and then
  // the caller frees it.
  bool Renseigner(TRef<IResultat>& AResultat, TypeOptionOperationTableau AOption);

  int NombreSucces() const { return FNombreSucces; }
  const TArrayOfNumero& Echecs() const { return *FEchecs; }
  const TArrayOfNumero& Annulations() const { return *FAnnulations; }

  bool GetEstUneErreur() override;
  bool GetEstAnnulation() override;
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  bool EstDansLArbre(const TRef<IResultat>& AResultat);

  int32_t FNombreSucces = 0;
  TPossede<TArrayOfNumero> FEchecs;
  TPossede<TArrayOfNumero> FAnnulations;
  TXiClientServeur_* FTableXi = nullptr;
};

// The base error result of the networked database: an error without message.
class TResultatBase : public TErreur_ {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TResultatBase>)
 public:
  using TErreur_::TErreur_;
};

// The standard results, each with its fixed (translatable) message (the
// data engine declares its own with the same macro).
#define ZV_RESULTAT_STANDARD(Nom, Base, Corps)  \
  class Nom : public Base {                     \
    ZV_CLASSE_SERIALISABLE(TClasseDe<Nom>)      \
   public:                                      \
    using Base::Base;                           \
    Chaine GetMessage() override;               \
    Corps                                       \
  };

ZV_RESULTAT_STANDARD(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase,
                     bool GetEstAnnulation() override { return true; })
ZV_RESULTAT_STANDARD(TResultatBaseAnnulationTraitementSansErreur, TResultat,
                     bool GetEstAnnulation() override { return true; })
ZV_RESULTAT_STANDARD(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur, )
ZV_RESULTAT_STANDARD(TResultatBaseSuppressionElementImpossible, TResultatBase, )
ZV_RESULTAT_STANDARD(TResultatBaseModificationElementImpossible, TResultatBase, )
ZV_RESULTAT_STANDARD(TResultatBaseModificationElementParDefautImpossible, TResultatBase, )
ZV_RESULTAT_STANDARD(TResultatBaseSuppressionTableauPartielle, TResultatOperationTableau, )
ZV_RESULTAT_STANDARD(TResultatBaseModificationTableauPartielle, TResultatOperationTableau, )
ZV_RESULTAT_STANDARD(TResultatBaseCreationTableauPartielle, TResultatOperationTableau, )
