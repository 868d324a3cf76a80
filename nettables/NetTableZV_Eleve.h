// The student table on the network (row 12 of the product net base, datum
// "ELEVE"): identity, postal address, telephones, national number, birth
// and year, e-mail, publication, the scrambled password, the owner's copy
// and the consents to messages.
//
// Stored article, written field by field (a Cardinal or ident as 4 bytes, a
// Boolean as 1, a TDateTime as its 8-byte double, a string as its 4-byte
// byte count and its text): Ident, Identifiant, IdentifiantCAS,
// IdentCivilite, Nom, NomJF, Prenom, the address (nettables/
// NetHelperZV_Adresse.h), the landline, the mobile's dialling code and
// number, NumeroNational, the birth date, the idents of the town and the
// country of birth, the sex, repeating, the curriculum text, the ident of
// the admission mode, Email, EstPublie, the password as its 28 scrambled
// bytes (carried as they are: never unscrambled, traced or described),
// IdentProprietaire, AvecReceptionSMS, DestinataireEnvoiInfo.
//
// Reading: a civility of 0 or unknown is the empty civility; the town, the
// country, the province, the town and the country of birth, the admission
// mode and the owner are 0 when 0 or unknown, all without error; the
// dialling code is read without a leading "+". A student loaded or created
// by an order is neither extracted nor hidden (`EstExtrait` false,
// `EstVisualisable` true); a modification order keeps both as they are
// here. Writing: a civility of 0 or a number without article is written as
// ident 0 with an error; the other references write 0 as 0 and a number
// without article as 0 with an error; the article is written still.
//
// SQL: "ZTV_ETUDIANT", without the password.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_Eleve.h"
#include "nettables/NetHelperZV_Adresse.h"
#include "nettables/NetXiZV.h"
#include "nettables/StructureNetXiZV.h"

struct TypeNetTelephoneEleve {
  ChaineCompacte Fixe;
  TypeTelephonePortable Portable;
};
ZV_ENREGISTREMENT(TypeNetTelephoneEleve, (Fixe), (Portable))

struct TypeNetInfoNaissance {
  TDateTime Date;
  uint32_t IdentLieu;
  uint32_t IdentPays;
  bool Sexe;  // true: female
};
ZV_ENREGISTREMENT(TypeNetInfoNaissance, (Date),
                  (IdentLieu, ReferenceSouple(u"TXiLieu", "NumeroLieu") | EcritureOptionnelle()),
                  (IdentPays, ReferenceSouple(u"TXiPays", "Nationalite") | EcritureOptionnelle()), (Sexe))

struct TypeNetInfoAnnee {
  bool Redoublant;
  ChaineCompacte Cursus;
  uint32_t IdentModaliteAdmission;
};
ZV_ENREGISTREMENT(TypeNetInfoAnnee, (Redoublant), (Cursus),
                  (IdentModaliteAdmission,
                   ReferenceSouple(u"TXiModaliteAdmission", "NumeroModaliteAdmission") | EcritureOptionnelle()))

struct TypeNetEleve {
  uint32_t Ident;
  ChaineCompacte Identifiant;
  ChaineCompacte IdentifiantCAS;
  uint32_t IdentCivilite;  // read with the empty civility as its default
  ChaineCompacte Nom;
  ChaineCompacte NomJF;
  ChaineCompacte Prenom;
  TypeNetAdresse Adresse;
  TypeNetTelephoneEleve Telephone;
  ChaineCompacte NumeroNational;
  TypeNetInfoNaissance InfoNaissance;
  TypeNetInfoAnnee InfoAnnee;
  ChaineCompacte Email;
  bool EstPublie;
  TypeMotDePasseCrypte Password;
  uint32_t IdentProprietaire;
  bool AvecReceptionSMS;
  bool DestinataireEnvoiInfo;
};
ZV_ENREGISTREMENT(TypeNetEleve, (Ident, EstIdent()), (Identifiant), (IdentifiantCAS),
                  (IdentCivilite, ReferenceStricte(u"TXiCivilite", "NumeroCivilite")), (Nom), (NomJF),
                  (Prenom), (Adresse), (Telephone), (NumeroNational), (InfoNaissance), (InfoAnnee), (Email),
                  (EstPublie), (Password, Secret()),
                  (IdentProprietaire,
                   ReferenceSouple(u"TXiCopieUtilisateur", "Proprietaire") | EcritureOptionnelle()),
                  (AvecReceptionSMS), (DestinataireEnvoiInfo))

class TNetEleve : public TNetXiZVType<TypeEleve, TypeNetEleve> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetXiZVType::TNetXiZVType;
  ZV_STRUCTURE_NET_DECLAREE
  void DeserialiserArticle(const TypeNetEleve& ANet, TypeEleve& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override;
};
