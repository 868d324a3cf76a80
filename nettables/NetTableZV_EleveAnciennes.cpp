/*
 * Reads students stored in older layouts, by two routes. The fixed layouts share one template,
 * which fills the in-memory student directly and picks at compile time the fields each layout has.
 * The layout before 8.0.5 is close enough to the current record to be turned into one, with only
 * its address rebuilt here. Values a layout lacks get a default.
 */
#include "nettables/NetTableZV_EleveAnciennes.h"

#include <type_traits>

#include "app/crypto/Brouillage.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"

ZV_TYPEINFO(TypeNetEleveDebutAvant7_0_0);
ZV_TYPEINFO(TypeNetEleveAvant5_0_9);
ZV_TYPEINFO(TypeNetEleveAvant7_0_0);
ZV_TYPEINFO(TypeNetEleveAvant7_0_2);
ZV_TYPEINFO(TypeNetEleveAvant7_0_5);
ZV_TYPEINFO(TypeNetEleveAvant8_0_0);
ZV_TYPEINFO(TypeNetAdresseAvant_8_0_5);
ZV_TYPEINFO(TypeNetEleveAvant_8_0_5);

#define ZV_PP_CLASSE_ELEVE_ANCIENNE(V) \
  constinit const TClasseAbstraite<> TNetEleveAvant##V::Classe{u"TNetEleveAvant" #V, &TNetEleve::Classe};
// The same list produces the class descriptors here and the template instances further down, so a
// layout added to it gets both.
ZV_NET_ELEVE_ANCIENNES_FIXES(ZV_PP_CLASSE_ELEVE_ANCIENNE)
#undef ZV_PP_CLASSE_ELEVE_ANCIENNE
constinit const TClasseAbstraite<> TNetEleveAvant_8_0_5::Classe{u"TNetEleveAvant_8_0_5", &TNetEleve::Classe};

// The older address has no province, so the last value is 0, which is later read as no province
// and without error. The values are matched by position and must follow the field order of
// TypeNetAdresse.
TypeNetAdresse NetAdresseDepuisAvant_8_0_5(const TypeNetAdresseAvant_8_0_5& AAdresse) {
  return TypeNetAdresse{AAdresse.Adresse1, AAdresse.Adresse2, AAdresse.Adresse3, AAdresse.Adresse4,
                        AAdresse.CodePostal, AAdresse.IdentLieu, AAdresse.IdentPays, 0};
}

namespace {
// These two layouts keep their common fields in Debut, refer to other tables by position instead
// of ident, and name the owner in plain text.
template <class T>
constexpr bool KAvant7_0_0 =
    std::is_same_v<T, TypeNetEleveAvant5_0_9> || std::is_same_v<T, TypeNetEleveAvant7_0_0>;
// Only these two carry a dialling code and the consent to text messages; the others get "33" and
// false.
template <class T>
constexpr bool KAvecIndicatif = std::is_same_v<T, TypeNetEleveAvant7_0_5> || std::is_same_v<T, TypeNetEleveAvant8_0_0>;

// The fields the layouts share: the first 513 bytes of the two oldest, the
// record itself for the others.
template <class T>
const auto& Commun(const T& AAncien) {
  // The branch not taken is not compiled for a given layout, so Debut need not exist in the
  // others. The result refers into AAncien and must not outlive it.
  if constexpr (KAvant7_0_0<T>)
    return AAncien.Debut;
  else
    return AAncien;
}
}  // namespace

// AX is filled without going through the current record, so the rules TNetEleve applies on
// reading, such as the empty civility, the code without "+" and the two flags, are applied again
// here.
template <class TNetAncien>
void TNetEleveAncienFixe<TNetAncien>::DeserialiserAncien(const TNetAncien& AAncien, TypeEleve& AX,
                                                           TRef<IErreur>& AErreur) {
  // A base with a civility table is required: both pointers are used below without a test.
  TBaseXiZV* base = this->BaseXiZV();
  TXiCivilite* civilites = base->XiCivilite();
  const auto& c = Commun(AAncien);
  AX.Ident = c.Ident;
  AX.Identifiant = c.Identifiant.EnChaine();
  AX.IdentifiantCAS.clear();
  // Of the fixed layouts, this is the only one whose civility is read; students of the others get
  // the empty civility.
  if constexpr (std::is_same_v<TNetAncien, TypeNetEleveAvant8_0_0>)
    AX.NumeroCivilite =
        IdentEnNumeroOuErreur(civilites, c.IdentCivilite, false, this->FXi, AErreur, true, civilites->FNumeroArticleVide);
  else
    AX.NumeroCivilite = civilites->FNumeroArticleVide;
  AX.Nom = c.Nom.EnChaine();
  AX.NomJF = c.NomJF.EnChaine();
  AX.Prenom = c.Prenom.EnChaine();
  AX.NumeroNational = c.NumeroNational.EnChaine();
  AX.Adresse.Adresse1 = c.Adresse1.EnChaine();
  AX.Adresse.Adresse2 = c.Adresse2.EnChaine();
  AX.Adresse.CodePostal = c.CodePostal.EnChaine();
  AX.Telephone.Fixe = c.TelephoneFixe.EnChaine();
  AX.Telephone.Portable.Numero = c.TelephonePortable.EnChaine();
  AX.InfoAnnee.Cursus = c.Cursus.EnChaine();
  AX.Email = c.Email.EnChaine();
  // The layouts before 7.0.5 knew French mobiles only.
  if constexpr (KAvecIndicatif<TNetAncien>)
    AX.Telephone.Portable.Indicatif = SupprimerPlusTelephonePortable(c.IndicatifPortable.EnChaine());
  else
    AX.Telephone.Portable.Indicatif = u"33";
  AX.InfoNaissance.Date = ZV_VALEUR_PACKEE(c.DateNaissance);
  AX.InfoNaissance.Sexe = c.Sexe;
  AX.InfoAnnee.Redoublant = c.Redoublant;
  // The oldest layout has no publication flag, and its students count as published. In the next
  // one the flag lies outside Debut, hence the read from AAncien and not from c.
  if constexpr (std::is_same_v<TNetAncien, TypeNetEleveAvant5_0_9>)
    AX.EstPublie = true;
  else
    AX.EstPublie = AAncien.EstPublie;
  // Carried in its scrambled form, never read as text.
  ConvertirAncienMotDePasseCrypte(AX.Password, AAncien.MotDePasse.data(), AAncien.MotDePasse.size(), false);
  // The owner is stored as a name in the two oldest layouts and as a scrambled login afterwards,
  // so each needs its own lookup to reach the number of the user's copy.
  if constexpr (KAvant7_0_0<TNetAncien>)
    AX.Proprietaire = NumeroCopieUtilisateurDeNom(this->BaseXiZV(), AAncien.NomProprietaire.EnChaine());
  else
    AX.Proprietaire = NumeroCopieUtilisateurDeLoginCrypte(this->BaseXiZV(), AAncien.LoginProprietaire.data(), AAncien.LoginProprietaire.size());
  if constexpr (KAvecIndicatif<TNetAncien>)
    AX.AvecReceptionSMS = AAncien.AvecReceptionSMS;
  else
    AX.AvecReceptionSMS = false;
  // Both branches fill the same four references, from stream positions or from idents, with 0 as
  // the default.
  if constexpr (KAvant7_0_0<TNetAncien>) {
    AX.Adresse.Ville = DeserialiserPosition(this, base->XiLieu(), c.PositionLieu, false, AErreur, true, 0);
    AX.InfoNaissance.NumeroLieu =
        DeserialiserPosition(this, base->XiLieu(), c.PositionLieuNaissance, false, AErreur, true, 0);
    // The country in these layouts is the student's nationality, not the country of the address.
    AX.InfoNaissance.Nationalite = DeserialiserPosition(this, base->XiPays(), c.PositionPays, false, AErreur, true, 0);
    AX.InfoAnnee.NumeroModaliteAdmission =
        DeserialiserPosition(this, base->XiModaliteAdmission(), c.PositionModaliteAdmission, false, AErreur, true, 0);
  } else {
    AX.Adresse.Ville = IdentEnNumeroOuErreur(base->XiLieu(), c.IdentLieu, false, this->FXi, AErreur, true, 0);
    AX.InfoNaissance.NumeroLieu =
        IdentEnNumeroOuErreur(base->XiLieu(), c.IdentLieuNaissance, false, this->FXi, AErreur, true, 0);
    AX.InfoNaissance.Nationalite =
        IdentEnNumeroOuErreur(base->XiPays(), c.IdentPays, false, this->FXi, AErreur, true, 0);
    AX.InfoAnnee.NumeroModaliteAdmission = IdentEnNumeroOuErreur(base->XiModaliteAdmission(),
                                                                 c.IdentModaliteAdmission, false, this->FXi, AErreur,
                                                                 true, 0);
  }
  AX.EstExtrait = false;
  AX.EstVisualisable = true;
}

#define ZV_PP_INSTANCE_ELEVE_ANCIENNE(V) template class TNetEleveAncienFixe<TypeNetEleveAvant##V>;
// The template's member is defined in this source file, so each layout must be instantiated here
// for other sources to link with it.
ZV_NET_ELEVE_ANCIENNES_FIXES(ZV_PP_INSTANCE_ELEVE_ANCIENNE)
#undef ZV_PP_INSTANCE_ELEVE_ANCIENNE

void TNetEleveAvant_8_0_5::ConvertirAncien(const TypeNetEleveAvant_8_0_5& AAncien, TypeNetEleve& ACourant,
                                           TRef<IErreur>& AErreur) {
  // The address has a different type in the two records, so it is set after the general
  // conversion, which then cannot overwrite it.
  TNetXiAncienne::ConvertirAncien(AAncien, ACourant, AErreur);
  ACourant.Adresse = NetAdresseDepuisAvant_8_0_5(AAncien.Adresse);
}
