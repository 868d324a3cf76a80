// The teacher service: the resource service with what is a teacher's own
// (civility, password, personal data and address, telephones, the service
// quota and its split into T1, T2 and T3 loads, the weekly quotas, the
// status, the maximum numbers of days, the preferred diplomas, the subjects
// taught and the reception of text messages).
//
// Most operations check, in this order, the right `ModificationDeProf` of
// the connected user ("Droits insuffisants"), that the article may be
// modified, and that it is a teacher (incorrect context otherwise); a
// bound on the value, where the operation has one, comes between the right
// and the rest. A refusal raises; an array form records it for its item.
//
// Loads are computed on 64 bits and kept only when they fit a 32-bit
// Integer: a computation that leaves that range refuses the operation with
// the incorrect context and writes nothing. A proportional share whose
// divisor is 0 (a status whose quota, or T2 and T1 together, is 0) is 0.
//
// A password is stored as the base's format holds it (the data server and
// the product's other programs read it there) and is never traced,
// journalled nor put in a result.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>
#include <functional>

#include "model/services/ServiceZV_Professeur.h"
#include "services/ImplServiceZV_Ressource.h"

class TServiceProfesseur : public TServiceRessource, public IServiceProfesseur {
  ZV_INTERFACES(TServiceRessource, IServiceProfesseur)
 public:
  using TServiceRessource::TServiceRessource;

  // A quota, T1, T3 or monthly value above this is refused; negative
  // values pass.
  static constexpr int64_t KQuotiteMaximale = 50000000;
  // The password length when the publication setting gives none.
  static constexpr uint32_t KLongueurMinimaleMotDePasse = 12;

  TRef<IResultat> Creer(const Chaine& ACode, const Chaine& ANom, const Chaine& APrenom, int32_t AApportAnnuel,
                        uint32_t& ANumeroCree) override;
  TRef<IResultat> AjouterQuotites(uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override;
  TRef<IResultat> AffecterMatieresEnseignees(const TCardinalDynArray& ATableauProfesseurs,
                                             TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierCivilite(uint32_t ANumeroRessource, uint32_t ANumeroCivilite) override;
  TRef<IResultat> ModifierCiviliteDuTableau(const TCardinalDynArray& ATableauRessources, uint32_t ANumeroCivilite,
                                            TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierMotDePasse(uint32_t ANumeroRessource, const Chaine& AMotDePasse) override;
  TRef<IResultat> ModifierMotDePasseDuTableau(const TCardinalDynArray& ATableauRessources, const Chaine& AMotDePasse,
                                              TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierPrenom(uint32_t ANumeroRessource, const Chaine& APrenom) override;
  TRef<IResultat> ModifierEmail(uint32_t ANumeroRessource, const Chaine& AEmail) override;
  TRef<IResultat> ModifierNomJF(uint32_t ANumeroRessource, const Chaine& ANom) override;
  TRef<IResultat> ModifierAdresse1(uint32_t ANumeroRessource, const Chaine& AAdresse) override;
  TRef<IResultat> ModifierAdresse2(uint32_t ANumeroRessource, const Chaine& AAdresse) override;
  TRef<IResultat> ModifierAdresse3(uint32_t ANumeroRessource, const Chaine& AAdresse) override;
  TRef<IResultat> ModifierAdresse4(uint32_t ANumeroRessource, const Chaine& AAdresse) override;
  TRef<IResultat> ModifierCodePostal(uint32_t ANumeroRessource, const Chaine& ACodePostal) override;
  TRef<IResultat> ModifierTelephonePortable(uint32_t ANumeroRessource, const Chaine& ATelephonePortable) override;
  TRef<IResultat> ModifierTelephonePortableIndicatif(uint32_t ANumeroRessource,
                                                     const Chaine& AIndicatifPortable) override;
  TRef<IResultat> ModifierTelephoneFixe(uint32_t ANumeroRessource, const Chaine& ATelephoneFixe) override;
  TRef<IResultat> ModifierTelephonePortableIndicatifTableau(const TCardinalDynArray& ATableauRessources,
                                                            const Chaine& AIndicatif,
                                                            TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierDate(uint32_t ANumeroRessource, TDateTime ADate) override;
  TRef<IResultat> ModifierVille(uint32_t ANumeroRessource, uint32_t ANumeroVille) override;
  TRef<IResultat> ModifierProvince(uint32_t ANumeroRessource, uint32_t ANumeroProvince) override;
  TRef<IResultat> ModifierPays(uint32_t ANumeroRessource, uint32_t ANumeroPays) override;
  TRef<IResultat> ModifierApportAnnuelDuTableau(const TCardinalDynArray& ATableauRessources, int32_t AQuotite,
                                                TypeOptionOperationTableau AOption) override;
  // In a transaction: the quota, its T3 and T1 shares and the T2 of the
  // status, then the weeks spread again (unless in apprenticeship-centre
  // mode with an old quota not 0).
  TRef<IResultat> ModifierQuotiteService(uint32_t ANumeroRessource, int32_t AQuotite) override;
  TRef<IResultat> ModifierNombreMoisDeTravail(uint32_t ANumeroRessource, int32_t ANombreMois) override;
  TRef<IResultat> ModifierModeCalculHS(uint32_t ANumeroRessource, TypeModeCalculHS AModeCalculHS) override;
  TRef<IResultat> ModifierQuotiteMensuelle(uint32_t ANumeroRessource, int32_t AQuotiteMensuelle) override;
  // T1, its T2, and T3 the remainder of the quota.
  TRef<IResultat> ModifierQuotiteT1(uint32_t ANumeroRessource, int32_t AQuotiteT1) override;
  // T3, T1 the status' share of the remainder, its T2.
  TRef<IResultat> ModifierQuotiteT3(uint32_t ANumeroRessource, int32_t AQuotiteT3) override;
  // In a transaction: the status' loads and maxima, then (AAvecApportHebdo)
  // its weekly quota on its weeks and 0 on the others.
  TRef<IResultat> ModifierStatut(uint32_t ANumeroRessource, uint32_t ANumeroStatutProfesseur,
                                 bool AAvecApportHebdo) override;
  TRef<IResultat> ModifierQuotiteT1MaxHebdo(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxHebdo) override;
  TRef<IResultat> ModifierQuotiteT1MaxCycle(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxCycle) override;
  // In a transaction: the weeks of ADomaineFiltre get AQuotite (the quota
  // article made when the teacher has none).
  TRef<IResultat> ModifierQuotiteHebdomadaire(uint32_t ANumeroProfesseur, uint32_t AQuotite,
                                              const TypeDomaine& ADomaineFiltre) override;
  // In a transaction: the stored quota divided by 52 (41 in
  // apprenticeship-centre mode), a signed division, on the weeks that have a
  // positive value (all 52 when none has).
  TRef<IResultat> AffecterQuotites(uint32_t ANumeroProfesseur, uint32_t AQuotiteService) override;
  TRef<IResultat> EnleverQuotites(uint32_t ANumeroProfesseur) override;
  TRef<IResultat> ModifierJoursParAnMaximum(uint32_t ANumeroRessource, int32_t AValeur) override;
  TRef<IResultat> ModifierJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) override;
  TRef<IResultat> ModifierDemiJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) override;
  TRef<IResultat> ModifierJoursParAnMaximumTableau(const TCardinalDynArray& ATableau, int32_t AValeur,
                                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierJoursParSemaineMaximumTableau(const TCardinalDynArray& ATableau, int32_t AValeur,
                                                        TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierDemiJoursParSemaineMaximumTableau(const TCardinalDynArray& ATableau, int32_t AValeur,
                                                            TypeOptionOperationTableau AOption) override;
  TRef<IResultat> AjouterDiplomePreferentielTableau(const TCardinalDynArray& ATableau, uint32_t ANumeroDiplome,
                                                    TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerDiplomePreferentielTableau(const TCardinalDynArray& ATableau, uint32_t ANumeroDiplome,
                                                      TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerDiplomePreferentiel(uint32_t ANumeroDiplome) override;
  TRef<IResultat> GenererAutomatiquementMotDePasseTableau(const TCardinalDynArray& ATableau, uint32_t ANbCarcateres,
                                                          TypeOptionOperationTableau AOption) override;
  // Switching on without a mobile number hands out (does not raise) the
  // text-message result and writes nothing.
  TRef<IResultat> ModifierReceptionSMS(uint32_t ANumeroRessource, bool AAvecReceptionSMS) override;
  TRef<IResultat> ModifierReceptionSMSTableau(const TCardinalDynArray& ATableauRessources, bool AAvecReceptionSMS,
                                              TypeOptionOperationTableau AOption) override;

  // The subjects given to the teacher one by one (an array on the resource
  // table over the subjects).
  TRef<IResultat> _AjouterMatieres(uint32_t ANumeroProfesseur, const TCardinalDynArray& ATableauMatieres,
                                   TypeOptionOperationTableau AOption);
  // Nothing (ANumeroCree as it was) when the pair already has its relation.
  TRef<IResultat> _AjouterDiplomePreferentiel(uint32_t ANumeroProfesseur, uint32_t ANumeroDiplome,
                                              uint32_t& ANumeroCree);
  // ANbCarcateres characters drawn from the secure random source, digits
  // and lower case included, none twice (while the alphabet allows).
  TRef<IResultat> _GenererAutomatiquementMotDePasse(uint32_t ANumeroProfesseur, uint32_t ANbCarcateres);

 protected:
  void DefinirProxies() override;

 private:
  using TChangement = std::function<bool(TypeRessource&)>;  // true: the record is written

  // The teacher's record once the article may be modified and is a teacher.
  TypeRessource Professeur(uint32_t ANumeroRessource);
  // The right, AAvant (a bound, a reference), the rest of the guard, then
  // AChanger on the record, written when it answers true.
  TRef<IResultat> ModifierProfesseur(uint32_t ANumeroRessource, const std::function<void()>& AAvant,
                                     const TChangement& AChanger);
  // A text field, written even when unchanged.
  TRef<IResultat> ModifierTexte(uint32_t ANumeroRessource, const Chaine& ATexte,
                                ChaineCompacte& (*AChamp)(TypeRessource&));
  // An address reference: 0 or an article of ATable.
  TRef<IResultat> ModifierReferenceAdresse(uint32_t ANumeroRessource, TXi* ATable, uint32_t ANumero,
                                           uint32_t TypeAdresse::*AChamp);
  // A day maximum: above ABorne refused before the teacher is looked at.
  TRef<IResultat> ModifierJours(uint32_t ANumeroRessource, int32_t AValeur, int32_t ABorne,
                                int32_t TypeRessource::*AChamp);
  // An array of the single operation on the resource table.
  TRef<IResultat> TableauRessources(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption,
                                    const std::function<TRef<IResultat>(uint32_t)>& AOperation);
  // The teacher's status record; a blank one for a teacher without status.
  TypeStatutProfesseur Statut(uint32_t ANumeroStatut) const;
  // The T2 of the status for that T1.
  int32_t T2Theorique(uint32_t ANumeroStatut, int64_t AT1) const;
  // The teacher's quota article, made when there is none.
  uint32_t ArticleQuotites(uint32_t ANumeroProfesseur);
};
