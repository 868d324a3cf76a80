// The service of the links between students and guardians over the working
// copy's link table.
//
// A link's student and guardian must be articles (0 refused) and its
// kinship 0 or an article, tested in that order on every whole record, and
// its level is 1 or 2 (`TResultatBaseContexteIncorrect` otherwise); a
// whole-record modification keeps the stored `Ident`. A link is deleted
// without a transaction of its own. No functional right and no rule of the
// table is tested.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_RelationEleveResponsable.h"
#include "services/ServiceZV.h"

class TServiceRelationEleveResponsable : public TServiceZV, public IServiceRelationEleveResponsable {
  ZV_INTERFACES(TServiceZV, IServiceRelationEleveResponsable)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> CreerSurModele(TypeRelationEleveResponsable& ARelationEleveResponsable,
                                 uint32_t& ANumeroCree) override;
  TRef<IResultat> Modifier(uint32_t ANumeroRelationEleveResponsable,
                           TypeRelationEleveResponsable& ARelationEleveResponsable) override;
  TRef<IResultat> ModifierDestinataireBulletin(uint32_t ANumeroRelationEleveResponsable,
                                               bool ADestinataireBulletin) override;
  TRef<IResultat> ModifierDestinataireCourrier(uint32_t ANumeroRelationEleveResponsable,
                                               bool ADestinataireCourrier) override;
  TRef<IResultat> ModifierLienParente(uint32_t ANumeroRelationEleveResponsable,
                                      uint32_t ANumeroNumeroLienParente) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroRelationEleveResponsable) override;
  TRef<IResultat> ModifierDestinataireBulletinTableau(const TCardinalDynArray& ATableauRelationsEleveResponsable,
                                                      bool ADestinataireBulletin,
                                                      TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierDestinataireCourrierTableau(const TCardinalDynArray& ATableauRelationsEleveResponsable,
                                                      bool ADestinataireCourrier,
                                                      TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierLienParenteTableau(const TCardinalDynArray& ATableauRelationsEleveResponsable,
                                             uint32_t ANumeroNumeroLienParente,
                                             TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsEleveResponsable,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;
  // Student, guardian (both required), kinship (0 allowed).
  void VerifierClesEtrangeres(const TypeRelationEleveResponsable& ARelation) const;

 private:
  TXiRelationEleveResponsable* Table() const { return BaseXiZV()->XiRelationEleveResponsable(); }
  // The references, then the level.
  void VerifierRelation(const TypeRelationEleveResponsable& ARelation) const;
  TRef<IResultat> ModifierChamp(uint32_t ANumero, const std::function<void(TypeRelationEleveResponsable&)>& AChanger);
  TRef<IResultat> ModifierTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption,
                                  const std::function<TRef<IResultat>(uint32_t)>& AOperation);
};
