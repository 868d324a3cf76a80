// The room reservation request service over the working copy's requests,
// their resources, recipients and sub-families.
//
// A teacher or a user asks for a slot with resources and rooms; the request
// gets a course at once, made through the course service, and is sent to
// the people responsible for its rooms (its recipients), who hold access
// protections on its course while it waits. It leaves the waiting state
// once: cancelled by its requester, validated or refused by a recipient,
// and then loses its course number. A request whose weeks are all locked
// (or which has none) is neither created nor answered.
//
// A call from a peer names neither the user on whose behalf recipients are
// added or removed (the session's own copy is taken) nor forces the
// deletion of a waiting request; the service's own callers keep both.
//
// Thread contract: main thread.
#pragma once

#include "model/services/ServiceZV_DemandeReservation.h"
#include "services/ServiceZV.h"

class TRequetesDemandeReservation;

class TServiceDemandeReservation : public TServiceZV, public IServiceDemandeReservation {
  ZV_INTERFACES(TServiceZV, IServiceDemandeReservation)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur,
                        uint32_t ADureeDemande, const TypeDomaine& ADomaineDemande, uint32_t ANumeroMatiere,
                        uint32_t ANumeroSite, uint32_t ANumeroCalendrier, TypeGenreCalendrier APeriodeCalendrier,
                        uint32_t ANumeroTypologie, uint32_t AEffectif, uint32_t APlace,
                        TypeEtatLorsDemande AEtatLorsDemande, TCardinalDynArray ATableauRessource,
                        TCardinalDynArray ATableauRessourceProbleme, TCardinalDynArray ATableauSousFamille,
                        Chaine ACommentaireDemandeur, uint32_t& ANumeroCoursCree, uint32_t& ANumeroCree) override;
  TRef<IResultat> AjouterDemandeReservationDestinatairesTableau(const TCardinalDynArray& ATableauDemandeReservation,
                                                                const TCardinalDynArray& ATableauCopieUtilisateur,
                                                                const TCardinalDynArray& ATableauCopieGroupeUtilisateur,
                                                                uint32_t ANoCopieUtilisateurConnecte,
                                                                TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerDemandeReservationDestinatairesTableau(
      const TCardinalDynArray& ATableauDemandeReservation, const TCardinalDynArray& ATableauCopieUtilisateur,
      const TCardinalDynArray& ATableauCopieGroupeUtilisateur, uint32_t ANoCopieUtilisateurConnecte,
      TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierEtatDemandeTableau(const TCardinalDynArray& ATableauDemandeReservation,
                                             TypeEtatDemandeReservation AEtatDemande,
                                             uint32_t ANumeroDemandeurProfesseur, bool AAvecSupprDuCoursPourAnnulation,
                                             int32_t& ANombreCoursProbleme,
                                             TypeOptionOperationTableau AOption) override;
  TRef<IResultat> CopierSallesDemandeReservationDansCoursAssocie(const TCardinalDynArray& ATableauDemandeReservation,
                                                                 TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauDemandeReservation, bool AOnForce,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerLienDuCours(uint32_t ANumeroCours) override;
  TRef<IResultat> CreerCoursTableau(const TCardinalDynArray& ATableauDemandeReservation,
                                    TCardinalDynArray& ATableauCoursCrees,
                                    TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerDemandeReservationDestinataire(uint32_t ANoDemandeReservationDestinataire) override;
  TRef<IResultat> ModifierMotifTransfertTableau(const TCardinalDynArray& ATableauDemandeReservation,
                                                Chaine AMotifTransfert, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierPlace(uint32_t ANumeroDemande, uint32_t APlace) override;
  TRef<IResultat> ModifierDuree(uint32_t ANumeroDemande, uint32_t ADuree) override;
  TRef<IResultat> ModifierDomaine(uint32_t ANumeroDemande, const TypeDomaine& ADomaine) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiDemandeReservation* Demandes() const { return BaseXiZV()->XiDemandeReservation(); }
  TXiDemandeReservationDestinataire* Destinataires() const { return BaseXiZV()->XiDemandeReservationDestinataire(); }
  TXiDemandeReservationRessource* RessourcesDemandees() const { return BaseXiZV()->XiDemandeReservationRessource(); }
  const TRequetesDemandeReservation& Requetes() const;
  TypeDemandeReservation Lire(uint32_t ANumeroDemande) const;
  uint32_t CopieConnectee() const;
  // Every week of the request within weeks 1 to 52 is locked (none counts).
  bool EstVerrouillee(const TypeDemandeReservation& ADemande) const;
  // The request's course, or its children when it is a parent.
  TCardinalDynArray CoursDeLaDemande(uint32_t ANumeroCours) const;

  void _CreerDestinataire(uint32_t ANumeroDemande, const TypeAdministre& AAdministre);
  void _CreerProtectionCours(uint32_t ANumeroDemande, uint32_t ANumeroCours);
  TRef<IResultat> _ModifierEtatDemande(uint32_t ANumeroDemande, TypeEtatDemandeReservation AEtat, bool& ACoursProbleme,
                                       bool AAvecSupprDuCours, uint32_t ANumeroDemandeurProfesseur);
  TRef<IResultat> _SupprimerDemandeReservationDestinataire(uint32_t ANumeroDemande, const TCardinalDynArray& ACopies,
                                                           const TCardinalDynArray& AGroupes, uint32_t ACopieConnectee);
  void _MettreAjourLesProtectionsCours(uint32_t ANumeroDemande);
  void _MettreAjourTransfererPar(uint32_t ANumeroDemande, uint32_t ACopieConnectee);
  void _ModifierMotifTransfert(uint32_t ANumeroDemande, const Chaine& AMotif);
  // The request must be waiting and, unless at its creation, the connected
  // user one of its recipients.
  void _AjouterDemandeReservationDestinataires(uint32_t ANumeroDemande, const TCardinalDynArray& ACopies,
                                               const TCardinalDynArray& AGroupes, uint32_t ACopieConnectee,
                                               bool AALaCreation);
  void _SupprimerDestinataire(uint32_t ANumeroDemande, const TypeAdministre& AAdministre);
  TRef<IResultat> _Supprimer(uint32_t ANumeroDemande, bool AOnForce);
  void _CopierSallesDemandeReservationDansCoursAssocie(uint32_t ANumeroDemande);
  void _CreerCours(uint32_t ANumeroDemande, uint32_t& ANumeroCoursCree);
  void _LaDemandeEstModifiable(const TypeDemandeReservation& ADemande) const;
  // A waiting request the connected user may answer as a recipient.
  void VerifierDestinataire(uint32_t ANumeroDemande, uint32_t ACopieConnectee) const;
};
