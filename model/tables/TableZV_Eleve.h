// The student table: one article per student (identity, address,
// telephones, birth and year, publication flags, password, owner). Two
// students may not share name, first name and birth date. The password is
// carried scrambled, as the server sends it: this table never unscrambles,
// compares or shows it (debug listings mask it).
#pragma once

#include <vector>

#include "app/crypto/Brouillage.h"
#include "foundation/object/Enregistrement.h"
#include "model/parametres/ParametresZV_Configuration.h"
#include "model/tables/TableZV.h"
#include "model/tables/TableZV_Adresse.h"
#include "model/tables/TableZV_Civilite.h"
#include "model/tables/TableZV_CopieUtilisateur.h"
#include "model/tables/TableZV_Lieu.h"
#include "model/tables/TableZV_ModaliteAdmission.h"
#include "model/tables/TableZV_Pays.h"
#include "model/tables/TableZV_Province.h"
#include "model/types/Type_Adresse.h"
#include "model/types/Type_RessourceEx.h"
#include "model/types/Type_TelephonePortable.h"
#include "platform/time/DateTime.h"
#include "users/connexion/GestionUtilisateurConnecte.h"

using TypeTelephoneEleve = TypeTelephoneFixeEtPortable;

struct TypeInfoNaissance {
  TDateTime Date;        // 0: not given
  uint32_t NumeroLieu;   // place of birth
  uint32_t Nationalite;  // the country whose nationality the student has
  bool Sexe;             // true: female
};
ZV_ENREGISTREMENT(TypeInfoNaissance, (Date), (NumeroLieu, Reference(u"TXiLieu")),
                  (Nationalite, Reference(u"TXiPays")), (Sexe))

struct TypeInfoAnnee {
  bool Redoublant;
  ChaineCompacte Cursus;
  uint32_t NumeroModaliteAdmission;
};
ZV_ENREGISTREMENT(TypeInfoAnnee, (Redoublant), (Cursus),
                  (NumeroModaliteAdmission, Reference(u"TXiModaliteAdmission")))

struct TypeEleve {
  uint32_t Ident;
  uint32_t NumeroCivilite;
  ChaineCompacte Identifiant;
  ChaineCompacte IdentifiantCAS;
  ChaineCompacte Nom;
  ChaineCompacte NomJF;
  ChaineCompacte Prenom;
  TypeAdresse Adresse;
  TypeTelephoneEleve Telephone;
  ChaineCompacte NumeroNational;
  TypeInfoNaissance InfoNaissance;
  TypeInfoAnnee InfoAnnee;
  ChaineCompacte Email;
  bool EstExtrait;
  bool EstPublie;
  bool EstVisualisable;
  TypeMotDePasseCrypte Password;
  uint32_t Proprietaire;  // user copy
  bool AvecReceptionSMS;
  bool DestinataireEnvoiInfo;
};
ZV_ENREGISTREMENT(TypeEleve, (Ident, EstIdent()), (Identifiant), (IdentifiantCAS),
                  (NumeroCivilite, Reference(u"TXiCivilite")), (Nom), (NomJF), (Prenom), (Adresse), (Telephone),
                  (NumeroNational), (InfoNaissance), (InfoAnnee), (Email), (EstExtrait), (EstPublie),
                  (EstVisualisable), (Password, Secret()), (Proprietaire, Reference(u"TXiCopieUtilisateur")),
                  (AvecReceptionSMS), (DestinataireEnvoiInfo))

class TXiEleve_Base : public TXiTableAdresseZV<TypeEleve> {
 public:
  TXiEleve_Base(TXiCivilite* ACivilite, TXiCopieUtilisateur* ACopieUtilisateur, TXiLieu* ALieu,
                TXiModaliteAdmission* AModaliteAdmission, TXiPays* APays, TXiProvince* AProvince);

  uint32_t NumeroArticleDeNomPrenomEtDateNaissance(const Chaine& ANom, const Chaine& APrenom, TDateTime ADate) {
    return NumeroDe(ParIndex(FIndexParNomPrenomEtDateNaissance), Cle(&TypeEleve::Nom, ANom),
                    Cle(&TypeEleve::Prenom, APrenom), Cle(&TypeEleve::InfoNaissance, &TypeInfoNaissance::Date, ADate));
  }
  // The students that hold that national number, by its index.
  std::vector<uint32_t> NumerosArticlesDeNumeroNational(const Chaine& ANumeroNational) {
    return NumerosDe(ParIndex(FIndexParNumeroNational), Cle(&TypeEleve::NumeroNational, ANumeroNational));
  }
  // The students of one owner, in the order of index 13.
  std::vector<uint32_t> NumerosArticlesDeProprietaireNumero(uint32_t ANumero) {
    return NumerosDe(ParIndex(FIndexParProprietaire, 1), Cle(&TypeEleve::Proprietaire, ANumero));
  }
  // The other references' students, in creation order (a walk, although
  // indexes 9 to 12 lead with some of these fields; the address ones too).
  std::vector<uint32_t> NumerosArticlesDeCiviliteNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeEleve::NumeroCivilite, ANumero));
  }
  std::vector<uint32_t> NumerosArticlesDeLieuNaissanceNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeEleve::InfoNaissance, &TypeInfoNaissance::NumeroLieu, ANumero));
  }
  std::vector<uint32_t> NumerosArticlesDeModaliteAdmissionNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(),
                     Cle(&TypeEleve::InfoAnnee, &TypeInfoAnnee::NumeroModaliteAdmission, ANumero));
  }
  std::vector<uint32_t> NumerosArticlesDeNationaliteNaissanceNumero(uint32_t ANumero) {
    return NumerosDe(ParParcoursCreation(), Cle(&TypeEleve::InfoNaissance, &TypeInfoNaissance::Nationalite, ANumero));
  }

  TXiCivilite* FTableCivilite;
  TXiCopieUtilisateur* FTableCopieUtilisateur;
  TXiLieu* FTableLieu;
  TXiModaliteAdmission* FTableModaliteAdmission;
  TXiPays* FTablePays;
  TXiProvince* FTableProvince;
  TIndex* FIndexParNomPrenomEtDateNaissance;
  TIndex* FIndexParVisualisableExtraitNomEtPrenom;
  TIndex* FIndexParNumeroNational;
  TIndex* FIndexParIdentifiant;
  TIndex* FIndexParIdentifiantCAS;
  TIndex* FIndexParNomEtDateDeNaissance;
  TIndex* FIndexParNomEtPrenom;
  TIndex* FIndexParLieuNaissanceEtNationalite;
  TIndex* FIndexParVille;
  TIndex* FIndexParPays;
  TIndex* FIndexParModaliteAdmission;
  TIndex* FIndexParProprietaire;
};

class TXiEleve : public TXiEleve_Base {
 public:
  TXiEleve(TRef<IGestionUtilisateurConnecte> AInfosUtilisateurConnecte, TParametresConfiguration* AParametresConfiguration,
           TXiCivilite* ACivilite, TXiCopieUtilisateur* ACopieUtilisateur, TXiLieu* ALieu,
           TXiModaliteAdmission* AModaliteAdmission, TXiPays* APays, TXiProvince* AProvince);

  // Cleared, then: the empty civility; visible, extracted and published;
  // owned by the connected user's copy; the configuration's default
  // dialling code; no SMS; a recipient of mailings.
  void InitialiserArticle(TypeEleve& ARecord) override;
  // { EleveEx, ANumero }.
  TypeRessourceEx GetRessourceEx(uint32_t ANumero) const { return {EleveEx, ANumero}; }
  // Whether the student is 18 today (local date); false without a birth
  // date. Raises EExceptionArticleInexistant for a missing student.
  bool LEleveNumeroEstMajeur(uint32_t ANumero) const;

  TRef<IGestionUtilisateurConnecte> FInfosUtilisateurConnecte;
  TParametresConfiguration* FParametresConfiguration;
};

// Whether someone born on ANaissance is 18 on the day AAujourdhui (its time
// ignored): false when ANaissance is not positive. Born on 29 February, of
// age on 1 March of a common year.
bool EstMajeurLe(TDateTime ANaissance, TDateTime AAujourdhui);
