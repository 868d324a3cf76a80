// The student service: creation and deletion of students, every field of a
// student, and the membership of students in classes, TD groups, options
// and other resources, with the part links between resources that follow
// from the students they share.
//
// A field change first asks the connected user's right to modify students,
// then reads the student (a missing one raises the table's exception), and
// stores the record without opening a transaction. A membership change, a
// class change by removal and a deletion each run in a transaction of their
// own, nested in the caller's, so that a refusal anywhere in their cascades
// leaves nothing of them. Changes to other resources' links and headcounts
// go through the resource service; every other service is reached through
// the service's own proxy list, and a service that list does not hold
// raises "Service non recensé {GUID}".
//
// Kept for the product's other programs: an external identifier that some
// student already carries changes nothing and answers success; a deletion
// removes the student's memberships of classes, TD groups and options only,
// so that the student of a group, teacher or room stays referenced and its
// destruction is refused, which rolls the whole deletion back.
//
// Thread contract: main thread.
#pragma once

#include <cstdint>
#include <functional>

#include "model/services/ServiceZV_Eleve.h"
#include "services/ServiceZV.h"

class TServiceEleve : public TServiceZV, public IServiceEleve {
  ZV_INTERFACES(TServiceZV, IServiceEleve)
 public:
  using TServiceZV::TServiceZV;

  TRef<IResultat> Creer(const Chaine& ANom, const Chaine& APrenom, TDateTime ADate, bool ASexe,
                        uint32_t& ANumeroCree) override;
  TRef<IResultat> InsererDansLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource,
                                         uint32_t& ANumeroCree) override;
  TRef<IResultat> InsererTableauDansLaRessource(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroRessource,
                                                TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite) override;
  TRef<IResultat> ModifierCiviliteTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroCivilite,
                                          TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierNom(uint32_t ANumeroEleve, const Chaine& ANom) override;
  TRef<IResultat> ModifierNomJF(uint32_t ANumeroEleve, const Chaine& ANom) override;
  TRef<IResultat> ModifierPrenom(uint32_t ANumeroEleve, const Chaine& APrenom) override;
  // The same number changes nothing; a number another student carries is
  // refused with TResultatBaseModificationElementImpossible, handed out.
  TRef<IResultat> ModifierNumeroNational(uint32_t ANumeroEleve, const Chaine& ANumeroNational) override;
  TRef<IResultat> ModifierDate(uint32_t ANumeroEleve, TDateTime ADate) override;
  TRef<IResultat> ModifierLieu(uint32_t ANumeroEleve, uint32_t ANumeroLieu) override;
  TRef<IResultat> ModifierLieuTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroLieu,
                                      TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroNationalite) override;
  TRef<IResultat> ModifierPaysTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroPays,
                                      TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierSexe(uint32_t ANumeroEleve, bool ASexe) override;
  TRef<IResultat> ModifierSexeTableau(const TCardinalDynArray& ATableauEleves, bool ASexe,
                                      TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierCursus(uint32_t ANumeroEleve, const Chaine& ACursus) override;
  TRef<IResultat> ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant) override;
  TRef<IResultat> ModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t ANumeroModaliteAdmission) override;
  TRef<IResultat> ModifierModaliteAdmissionTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroModalite,
                                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierEmail(uint32_t ANumeroEleve, const Chaine& AEmail) override;
  TRef<IResultat> ModifierAdresse1(uint32_t ANumeroEleve, const Chaine& AAdresse1) override;
  TRef<IResultat> ModifierAdresse2(uint32_t ANumeroEleve, const Chaine& AAdresse2) override;
  TRef<IResultat> ModifierAdresse3(uint32_t ANumeroEleve, const Chaine& AAdresse3) override;
  TRef<IResultat> ModifierAdresse4(uint32_t ANumeroEleve, const Chaine& AAdresse4) override;
  TRef<IResultat> ModifierCodePostal(uint32_t ANumeroEleve, const Chaine& ACodePostal) override;
  TRef<IResultat> ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille) override;
  TRef<IResultat> ModifierVilleTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroVille,
                                       TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierPaysAdresse(uint32_t ANumeroEleve, uint32_t ANumeroPays) override;
  TRef<IResultat> ModifierProvinceAdresse(uint32_t ANumeroEleve, uint32_t ANumeroProvince) override;
  TRef<IResultat> ModifierTelephoneFixe(uint32_t ANumeroEleve, const Chaine& ATelephone) override;
  TRef<IResultat> ModifierTelephonePortable(uint32_t ANumeroEleve, const Chaine& ATelephone) override;
  TRef<IResultat> ModifierTelephonePortableIndicatif(uint32_t ANumeroEleve, const Chaine& AIndicatif) override;
  TRef<IResultat> ModifierTelephonePortableIndicatifTableau(const TCardinalDynArray& ATableauEleves,
                                                            const Chaine& AIndicatif,
                                                            TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierProprio(uint32_t ANumeroEleve, uint32_t ANoCopieUtilisateur) override;
  // Switching it on without a mobile number is refused with
  // TResultatBaseSMSimpossibleSansNoTelephone, handed out.
  TRef<IResultat> ModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS) override;
  TRef<IResultat> ModifierReceptionSMSTableau(const TCardinalDynArray& ATableauEleves, bool AAvecReceptionSMS,
                                              TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierProprioTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANoCopieUtilisateur,
                                         TypeOptionOperationTableau AOption) override;
  TRef<IResultat> EffacerIdentifiantTableau(const TCardinalDynArray& ATableauEleves,
                                            TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierIdentifiant(uint32_t ANumeroEleve, const Chaine& AIdentifiant) override;
  TRef<IResultat> ModifierPublication(uint32_t ANumeroEleve, bool AEstPublie) override;
  TRef<IResultat> ModifierPublicationTableau(const TCardinalDynArray& ATableauEleves, bool AEstPublie,
                                             TypeOptionOperationTableau AOption) override;
  // A resource: the student joins it (the former classes stay); 0: the
  // student leaves every class.
  TRef<IResultat> ModifierDiplome(uint32_t ANumeroEleve, uint32_t ANumeroRessource) override;
  TRef<IResultat> ModifierDiplomeDuTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroRessource,
                                           TypeOptionOperationTableau AOption) override;
  TRef<IResultat> Supprimer(uint32_t ANumeroEleve) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauEleves,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;
  TRef<IResultat> RetirerDeLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource,
                                       bool ASupprimerLiensAuto) override;
  TRef<IResultat> RetirerTableauDeLaRessource(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroRessource,
                                              TypeOptionOperationTableau AOption) override;
  TRef<IResultat> RetirerTableauDuTableauRessources(const TCardinalDynArray& ATableauEleves,
                                                    const TCardinalDynArray& ATableauRessources,
                                                    TypeOptionOperationTableau AOption) override;
  TRef<IResultat> EffacerIdentifiantCASTableau(const TCardinalDynArray& ATableauEleves,
                                               TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierIdentifiantCAS(uint32_t ANumeroEleve, Chaine AIdentifiantCAS) override;
  TRef<IResultat> ModifierDestinataireEnvoiInfo(uint32_t ANumeroEleve, bool ADestinataireEnvoiInfo) override;

 protected:
  void DefinirProxies() override;

 private:
  TXiEleve* Eleves() const { return BaseXiZV()->XiEleve(); }
  TXiRelationRessourceEleve* Relations() const { return BaseXiZV()->XiRelationRessourceEleve(); }

  // The right to modify students, then the student read (raises for a
  // missing one).
  TypeEleve LireAvecDroit(uint32_t ANumeroEleve) const;
  // LireAvecDroit, AChanger, then the record stored.
  TRef<IResultat> ModifierChamp(uint32_t ANumeroEleve, const std::function<void(TypeEleve&)>& AChanger);
  // The same after checking that ANumero is an article of ATable (0
  // allowed or not).
  TRef<IResultat> ModifierReference(uint32_t ANumeroEleve, TXiClientServeur_* ATable, uint32_t ANumero, bool AZero,
                                    const std::function<void(TypeEleve&)>& AChanger);
  // An identifier field (AIdentifiant: the identifier, or the CAS one):
  // read first, then the right; nothing when another student carries it.
  TRef<IResultat> ModifierIdentifiantDe(uint32_t ANumeroEleve, const Chaine& AValeur, bool AIdentifiant);
  // The array form over students of a single operation, its result on
  // ATable (the student table unless said).
  template <class R = TResultatBaseModificationTableauPartielle>
  TRef<IResultat> Tableau(const TCardinalDynArray& ATableauEleves, TypeOptionOperationTableau AOption,
                          const std::function<TRef<IResultat>(uint32_t)>& AOperation,
                          TXiClientServeur_* ATable = nullptr) {
    return OperationTableau<R>(ATable ? ATable : Eleves(), ATableauEleves, AOption, AOperation);
  }

  // After the student left the TD group or option R: the part link of R
  // and P, if any, when R and P share no other student, becomes optional,
  // or with AAuto is deleted when it was obligatory.
  void AjusterLienPartieApresRetrait(uint32_t ANumeroRessource, uint32_t ANumeroPartie, bool AAuto,
                                     uint32_t ANumeroEleve);
  // Whether R and P, each taken as TD group and as option, share a student
  // other than the one given.
  bool ElevesCommunsTDOptionHorsEleve(uint32_t ANumeroRessource, uint32_t ANumeroPartie, uint32_t ANumeroEleve) const;
  // Whether A and B share a student other than the one given.
  bool RessourcesOntDesElevesCommuns(uint32_t ARessourceA, uint32_t ARessourceB, uint32_t ANumeroEleve) const;
};
