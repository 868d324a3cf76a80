// The teacher-status service over the working copy's status table. Only
// the renaming checks that the status may be changed; a name is kept to
// its first 30 characters. A domain of application holds at least one of
// the weeks 1 to 52: a change that would leave none changes nothing.
//
// Deleting a status moves its teachers, through the teacher service, to
// the status nearest the common coefficient (0.4887), then destroys it, in
// one transaction: when the teachers cannot leave it (that nearest status
// being the deleted one itself), the deletion is refused and nobody moves.
// When the deleted status was the default one, the status nearest that
// coefficient becomes the default, through the base's own list.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_StatutProfesseur.h"
#include "services/ServiceZV.h"

// The operations that change one field of a status, each with its
// parameter, its field and its type; none refuses the pre-existing
// statuses.
#define ZV_CHAMPS_STATUT_PROFESSEUR(X)                                                                   \
  X(ModifierQuotite, AQuotite, Quotite, int32_t) X(ModifierT1, AT1, T1, int32_t)                         \
  X(ModifierT2Forfait, AT2Forfait, T2Forfait, int32_t) X(ModifierT3, AT3, T3, int32_t)                   \
  X(ModifierDefaut, ADefaut, Defaut, bool) X(ModifierMaxT1ParSemaine, AMaxT1, MaxT1ParSemaine, int32_t) \
  X(ModifierMaxT1ParCycle, AMaxT1, MaxT1ParCycle, int32_t)                                               \
  X(ModifierQuotiteHebdo, AQuotite, QuotiteHebdomadaire, int32_t)

class TServiceStatutProfesseur : public TServiceZV, public IServiceStatutProfesseur {
  ZV_INTERFACES(TServiceZV, IServiceStatutProfesseur)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(const Chaine& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3,
                        uint32_t& ANumeroCree) override;
  TRef<IResultat> ModifierNom(uint32_t ANumeroStatutProfesseur, const Chaine& ANom) override;
#define ZV_PP_DECLARER_CHAMP_STATUT(Operation, Parametre, Champ, T) \
  TRef<IResultat> Operation(uint32_t ANumeroStatutProfesseur, T Parametre) override;
  ZV_CHAMPS_STATUT_PROFESSEUR(ZV_PP_DECLARER_CHAMP_STATUT)
#undef ZV_PP_DECLARER_CHAMP_STATUT
  TRef<IResultat> ModifierDomaineApplication(uint32_t ANumeroStatutProfesseur, const TypeDomaine& ADomaine) override;
  TRef<IResultat> ModifierDomaineApplicationTableau(const TypeDomaine& ADomAAjouter, const TypeDomaine& ADomAEnlever,
                                                    const TCardinalDynArray& ATabStatutsProf,
                                                    TypeOptionOperationTableau AOption) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroStatutProfesseur) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauStatuts,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiStatutProfesseur* Table() const { return BaseXiZV()->XiStatutProfesseur(); }
};
