// The people responsible for each student (parents and other guardians)
// with their contact details (`Responsable`), and the ties between students
// and them (`RelationEleveResponsable`: the family tie, the person's rank
// among the student's responsible persons, what the person receives). A
// person is recognised by surname, first names, first address line and
// civility; a student holds each person once and each rank once. No rule
// beyond the references.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/object/Enregistrement.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Adresse.h"
#include "model/tables/TableZV_Civilite.h"
#include "model/tables/TableZV_Eleve.h"
#include "model/tables/TableZV_LibellesResponsable.h"
#include "model/tables/TableZV_Lieu.h"
#include "model/tables/TableZV_Pays.h"
#include "model/tables/TableZV_Province.h"
#include "model/types/Type_Adresse.h"
#include "model/types/Type_TelephonePortable.h"

struct TypeResponsable {
  uint32_t Ident;
  uint32_t NumeroSituation;  // 0: none
  ChaineCompacte Nom;
  ChaineCompacte Prenoms;
  TypeAdresse Adresse;
  ChaineCompacte EMail;
  bool EMailModifier;
  bool PortableModifie;
  bool SMSAutorise;            // accepts text messages
  bool DestinataireEnvoiInfo;  // receives what the establishment sends (letters, e-mail)
  uint32_t NumeroCivilite;     // 0: none
  ChaineCompacte TelephoneFixe;
  TypeTelephonePortable TelephonePortable;
  ChaineCompacte TelephoneBureau;
  uint32_t NumeroProfession;  // 0: none
};
ZV_ENREGISTREMENT(TypeResponsable, (Ident, EstIdent()), (Nom), (Prenoms), (Adresse), (EMail), (EMailModifier),
                  (NumeroSituation, Reference(u"TXiSituation")), (NumeroCivilite, Reference(u"TXiCivilite")),
                  (TelephoneFixe), (PortableModifie), (TelephonePortable), (TelephoneBureau), (SMSAutorise),
                  (DestinataireEnvoiInfo), (NumeroProfession, Reference(u"TXiProfession")))

class TXiResponsable_Base : public TXiTableAdresseZV<TypeResponsable> {
 public:
  TXiResponsable_Base(TXiCivilite* ATableCivilite, TXiLieu* ATableLieu, TXiPays* ATablePays,
                      TXiProfession* ATableProfession, TXiProvince* ATableProvince, TXiSituation* ATableSituation)
      : FTableCivilite(ATableCivilite),
        FTableLieu(ATableLieu),
        FTablePays(ATablePays),
        FTableProfession(ATableProfession),
        FTableProvince(ATableProvince),
        FTableSituation(ATableSituation) {
    FIndexParNomPrenomAdresseEtCivilite =
        CreerIndex(true, {u"Nom", u"Prenoms", u"Adresse.Adresse1", u"NumeroCivilite"}, 2);
    FIndexParVille = CreerIndex(false, {u"Adresse.Ville"}, 3);
    FIndexParPays = CreerIndex(false, {u"Adresse.NumeroPays"}, 4);
  }
  // How a person already in the base is recognised; 0 when none.
  uint32_t NumeroArticleDeNomPrenomAdresseEtCivilite(const Chaine& ANom, const Chaine& APrenoms,
                                                     const Chaine& AAdresse1, uint32_t ANumeroCivilite) {
    return NumeroDe(ParIndex(FIndexParNomPrenomAdresseEtCivilite), Cle(&TypeResponsable::Nom, ANom),
                    Cle(&TypeResponsable::Prenoms, APrenoms),
                    Cle(&TypeResponsable::Adresse, &TypeAdresse::Adresse1, AAdresse1),
                    Cle(&TypeResponsable::NumeroCivilite, ANumeroCivilite));
  }
  // These walk the creation index (as the address lookups do, indexes 3
  // and 4 notwithstanding): in creation order.
  std::vector<uint32_t> NumerosArticlesDeCiviliteNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeResponsable::NumeroCivilite, ANumero));
  }
  std::vector<uint32_t> NumerosArticlesDeProfessionNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeResponsable::NumeroProfession, ANumero));
  }
  std::vector<uint32_t> NumerosArticlesDeSituationNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeResponsable::NumeroSituation, ANumero));
  }

  TXiCivilite* FTableCivilite;
  TXiLieu* FTableLieu;
  TXiPays* FTablePays;
  TXiProfession* FTableProfession;
  TXiProvince* FTableProvince;
  TXiSituation* FTableSituation;
  TIndex* FIndexParNomPrenomAdresseEtCivilite;
  TIndex* FIndexParVille;
  TIndex* FIndexParPays;
};

class TXiResponsable : public TXiResponsable_Base {
 public:
  using TXiResponsable_Base::TXiResponsable_Base;
  // Whether one of the persons listed (a number without article skipped)
  // receives an absence message: by letter when ASupportLettre (the person
  // receives what the establishment sends), else by text message (the
  // person accepts them).
  bool AuMoinsUnResponsableDestinataireDesMessagesAbsence(const std::vector<uint32_t>& ATableResponsables,
                                                         bool AEstSupportLettre) const;
  // Whether one of the persons listed receives what the establishment sends
  // and has an e-mail address that is not blank.
  bool AuMoinsUnResponsableDestinataireDesEmailAbsence(const std::vector<uint32_t>& ATableResponsables) const;
};

struct TypeRelationEleveResponsable {
  uint32_t Ident;
  uint32_t NumeroEleve;
  uint32_t NumeroResponsable;
  uint32_t Niveau;             // the person's rank among the student's
  uint32_t NumeroLienParente;  // 0: tie not given
  bool DestinataireBulletin;
  bool DestinataireCourrier;
};
ZV_ENREGISTREMENT(TypeRelationEleveResponsable, (Ident, EstIdent()), (NumeroEleve, Reference(u"TXiEleve", false)),
                  (NumeroResponsable, Reference(u"TXiResponsable", false)), (Niveau),
                  (NumeroLienParente, Reference(u"TXiLienParente")), (DestinataireBulletin), (DestinataireCourrier))

class TXiRelationEleveResponsable_Base : public TXiTableZV<TypeRelationEleveResponsable> {
  using T = TypeRelationEleveResponsable;

 public:
  TXiRelationEleveResponsable_Base(TXiEleve* ATableEleve, TXiLienParente* ATableLienParente,
                                   TXiResponsable* ATableResponsable)
      : FTableEleve(ATableEleve), FTableLienParente(ATableLienParente), FTableResponsable(ATableResponsable) {
    FIndexParEleveEtResponsable = CreerIndex(true, {u"NumeroEleve", u"NumeroResponsable"}, 2);
    FIndexParResponsableEtEleve = CreerIndex(false, {u"NumeroResponsable", u"NumeroEleve"}, 3);
    FIndexParEleveEtNiveau = CreerIndex(true, {u"NumeroEleve", u"Niveau"}, 4);
  }
  uint32_t NumeroArticleDEleveEtResponsable(uint32_t ANumeroEleve, uint32_t ANumeroResponsable) {
    return NumeroDe(ParIndex(FIndexParEleveEtResponsable), Cle(&T::NumeroEleve, ANumeroEleve),
                    Cle(&T::NumeroResponsable, ANumeroResponsable));
  }
  uint32_t NumeroArticleDEleveEtNiveau(uint32_t ANumeroEleve, uint32_t ANiveau) {
    return NumeroDe(ParIndex(FIndexParEleveEtNiveau), Cle(&T::NumeroEleve, ANumeroEleve), Cle(&T::Niveau, ANiveau));
  }
  // By rank.
  std::vector<uint32_t> NumerosArticlesDEleveNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParEleveEtNiveau, 1), Cle(&T::NumeroEleve, ANumero));
  }
  // By student number.
  std::vector<uint32_t> NumerosArticlesDeResponsableNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParResponsableEtEleve, 1), Cle(&T::NumeroResponsable, ANumero));
  }
  // In creation order.
  std::vector<uint32_t> NumerosArticlesDeLienParenteNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&T::NumeroLienParente, ANumero));
  }
  // By person number.
  std::vector<uint32_t> NumerosResponsablesDEleveNumero(uint32_t ANumero) {
    return ValeursDe(&T::NumeroResponsable, ParIndex(FIndexParEleveEtResponsable, 1), Cle(&T::NumeroEleve, ANumero));
  }
  // By student number.
  std::vector<uint32_t> NumerosElevesDeResponsableNumero(uint32_t ANumero) {
    return ValeursDe(&T::NumeroEleve, ParIndex(FIndexParResponsableEtEleve, 1), Cle(&T::NumeroResponsable, ANumero));
  }

  TXiEleve* FTableEleve;
  TXiLienParente* FTableLienParente;
  TXiResponsable* FTableResponsable;
  TIndex* FIndexParEleveEtResponsable;
  TIndex* FIndexParResponsableEtEleve;
  TIndex* FIndexParEleveEtNiveau;
};

class TXiRelationEleveResponsable : public TXiRelationEleveResponsable_Base {
 public:
  using TXiRelationEleveResponsable_Base::TXiRelationEleveResponsable_Base;
};
