/*
 * Carries out the operations on students: field changes, memberships of classes and groups, and
 * deletion. Field setters share a few helpers that check the connected user's right, read the
 * whole record, change it and write it back. The array forms hand the matching single operation to
 * Tableau. A membership is a relation article between a student and a resource; adding or removing
 * one also updates the links between resources and the computed headcounts, inside a transaction.
 * Deletion builds on removal: memberships go first, then what other services hold about the
 * student, then the student. A refusal is either raised as an exception or returned as a result,
 * and a nil result means success.
 */
#include "services/ImplServiceZV_Eleve.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "data/xi/TXi.h"
#include "foundation/object/Possede.h"
#include "model/services/ServiceZV_AbsenceEleve.h"
#include "model/services/ServiceZV_Famille.h"
#include "model/services/ServiceZV_LettreEnvoyee.h"
#include "model/services/ServiceZV_RelationEleveResponsable.h"
#include "model/services/ServiceZV_Ressource.h"
#include "model/services/ServiceZV_SMSEnvoye.h"
#include "rules/SupAffRelationRessourceEleve.h"
#include "rules/SupEleve.h"
#include "rules/SupRelationRessourceEleve.h"
#include "rules/SupRelationRessources.h"
#include "services/ImplServiceZV_Ressource.h"
#include "users/droits/DroitsFonctionnels.h"

namespace {
using G = TypeGenreRessource;
using D = TypeDroitsFonctionnels;

// The number arrays of the membership operations grow by 100 numbers.
constexpr size_t KPasNumeros = 100;

// Raises TResultatBaseDroitsInsuffisants when the connected user lacks the
// right (nil: none needed).
void ExigerDroit(bool D::*ADroit) {
  // The right is given as a pointer to a bool member, so one function serves for any of them:
  // &D::CreationDeEleve reads d.CreationDeEleve. The rights are fetched again at each call,
  // nothing being kept between two checks.
  if (!ADroit) return;
  TypeDroitsFonctionnels d;
  DroitsFonctionnelsUtilisateurConnecte(d);
  if (!(d.*ADroit)) DeclencherResultat<TResultatBaseDroitsInsuffisants>();
}

// For refusals that are returned to the caller, where DeclencherResultat would raise.
TRef<IResultat> Refus(IResultat* AResultat) { return TRef<IResultat>(AResultat); }

// Only capacity is set aside: the array starts empty, and 100 is not a limit on what it can hold.
TCardinalDynArray Numeros() {
  TCardinalDynArray n;
  n.reserve(KPasNumeros);
  return n;
}
}  // namespace

// --- Proxy ---

void TServiceEleve::DefinirProxies() {
  // Declares which service parameters carry article numbers, and of which table. The declarations
  // are found by parameter name, so renaming a parameter in the interface without changing the
  // table below would drop its declaration.
  TBaseXiZV* b = BaseXiZV();
  // The parameters that carry numbers, by name: their path and table.
  const struct {
    const char16_t* Nom;
    // Same as the name for a single number; for an array the path goes down to its Elements, where
    // the numbers are.
    const char16_t* Chemin;
    TXiClientServeur_* Table;
  } parametres[] = {
      {u"ANumeroEleve", u"ANumeroEleve", b->XiEleve()},
      {u"ATableauEleves", u"ATableauEleves.Elements", b->XiEleve()},
      {u"ANumeroRessource", u"ANumeroRessource", b->XiRessource()},
      {u"ATableauRessources", u"ATableauRessources.Elements", b->XiRessource()},
      {u"ANumeroCivilite", u"ANumeroCivilite", b->XiCivilite()},
      {u"ANumeroLieu", u"ANumeroLieu", b->XiLieu()},
      {u"ANumeroVille", u"ANumeroVille", b->XiLieu()},
      {u"ANumeroNationalite", u"ANumeroNationalite", b->XiPays()},
      {u"ANumeroPays", u"ANumeroPays", b->XiPays()},
      {u"ANumeroModaliteAdmission", u"ANumeroModaliteAdmission", b->XiModaliteAdmission()},
      {u"ANumeroModalite", u"ANumeroModalite", b->XiModaliteAdmission()},
      {u"ANumeroProvince", u"ANumeroProvince", b->XiProvince()},
      {u"ANoCopieUtilisateur", u"ANoCopieUtilisateur", b->XiCopieUtilisateur()},
  };
  // Each parameter of each described method is compared with the table. A method added with a
  // known parameter name is thus picked up without any change here: a parameter called
  // ANumeroVille is declared against XiLieu.
  std::vector<TDeclarationParametreService> d;
  for (const auto& m : IServiceEleve::DescriptionService().Methodes)
    for (const auto& p : m.Parametres)
      for (const auto& x : parametres)
        if (p.Nom == x.Nom) d.push_back(Numeros(m.Nom.c_str(), x.Chemin, x.Table));
  // ANumeroCree stands for a student in Creer and for a relation in InsererDansLaRessource. One
  // name with two tables cannot go in the list above, so both are declared by hand.
  d.push_back(Numeros(u"Creer", u"ANumeroCree", b->XiEleve()));
  d.push_back(Numeros(u"InsererDansLaRessource", u"ANumeroCree", b->XiRelationRessourceEleve()));
  DeclarerProxyService<IServiceEleve>(d);
}

// --- Field changes ---

TypeEleve TServiceEleve::LireAvecDroit(uint32_t ANumeroEleve) const {
  // The right comes before the read, so a user without it gets the rights refusal whatever the
  // number passed.
  ExigerDroit(&D::ModificationDeEleve);
  TypeEleve e{};
  Eleves()->Get(ANumeroEleve, e);
  return e;
}

// Works on a copy of the whole record, so the fields that AChanger leaves alone are written back
// as read. AChanger runs before the method returns, which lets the setters capture their
// parameters by reference. The record is written even when the value is unchanged.
TRef<IResultat> TServiceEleve::ModifierChamp(uint32_t ANumeroEleve, const std::function<void(TypeEleve&)>& AChanger) {
  TypeEleve e = LireAvecDroit(ANumeroEleve);
  AChanger(e);
  Eleves()->ModifierCS(ANumeroEleve, e);
  return nullptr;
}

// As ModifierChamp, for a field that holds the number of an article in another table. The number
// is checked before AChanger runs, so a rejected one leaves the student as stored. AZero goes to
// VerifierReference as it is.
TRef<IResultat> TServiceEleve::ModifierReference(uint32_t ANumeroEleve, TXiClientServeur_* ATable, uint32_t ANumero,
                                                 bool AZero, const std::function<void(TypeEleve&)>& AChanger) {
  TypeEleve e = LireAvecDroit(ANumeroEleve);
  TXi::VerifierReference(ATable, ANumero, AZero);
  AChanger(e);
  Eleves()->ModifierCS(ANumeroEleve, e);
  return nullptr;
}

TRef<IResultat> TServiceEleve::Creer(const Chaine& ANom, const Chaine& APrenom, TDateTime ADate, bool ASexe,
                                     uint32_t& ANumeroCree) {
  ExigerDroit(&D::CreationDeEleve);
  // The lambda fills the new record before it is stored. ANumeroCree is assigned once CreerArticle
  // has returned, so an exception leaves the caller's variable untouched.
  ANumeroCree = CreerArticle(Eleves(), 0, [&](TypeEleve& e) {
    e.Nom = ANom;
    e.Prenom = APrenom;
    e.InfoNaissance.Date = ADate;
    e.InfoNaissance.Sexe = ASexe;
  });
  return nullptr;
}

// The one reference setter here that passes false for AZero.
TRef<IResultat> TServiceEleve::ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite) {
  return ModifierReference(ANumeroEleve, BaseXiZV()->XiCivilite(), ANumeroCivilite, false,
                           [&](TypeEleve& e) { e.NumeroCivilite = ANumeroCivilite; });
}
// Birth place and address town both come from XiLieu; this setter writes to InfoNaissance,
// ModifierVille to Adresse.
TRef<IResultat> TServiceEleve::ModifierLieu(uint32_t ANumeroEleve, uint32_t ANumeroLieu) {
  return ModifierReference(ANumeroEleve, BaseXiZV()->XiLieu(), ANumeroLieu, true,
                           [&](TypeEleve& e) { e.InfoNaissance.NumeroLieu = ANumeroLieu; });
}
// The nationality is a number of the country table, the same table that ModifierPaysAdresse uses
// for the address.
TRef<IResultat> TServiceEleve::ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroNationalite) {
  return ModifierReference(ANumeroEleve, BaseXiZV()->XiPays(), ANumeroNationalite, true,
                           [&](TypeEleve& e) { e.InfoNaissance.Nationalite = ANumeroNationalite; });
}
TRef<IResultat> TServiceEleve::ModifierModaliteAdmission(uint32_t ANumeroEleve, uint32_t ANumeroModaliteAdmission) {
  return ModifierReference(ANumeroEleve, BaseXiZV()->XiModaliteAdmission(), ANumeroModaliteAdmission, true,
                           [&](TypeEleve& e) { e.InfoAnnee.NumeroModaliteAdmission = ANumeroModaliteAdmission; });
}
TRef<IResultat> TServiceEleve::ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille) {
  return ModifierReference(ANumeroEleve, BaseXiZV()->XiLieu(), ANumeroVille, true,
                           [&](TypeEleve& e) { e.Adresse.Ville = ANumeroVille; });
}
TRef<IResultat> TServiceEleve::ModifierPaysAdresse(uint32_t ANumeroEleve, uint32_t ANumeroPays) {
  return ModifierReference(ANumeroEleve, BaseXiZV()->XiPays(), ANumeroPays, true,
                           [&](TypeEleve& e) { e.Adresse.NumeroPays = ANumeroPays; });
}
TRef<IResultat> TServiceEleve::ModifierProvinceAdresse(uint32_t ANumeroEleve, uint32_t ANumeroProvince) {
  return ModifierReference(ANumeroEleve, BaseXiZV()->XiProvince(), ANumeroProvince, true,
                           [&](TypeEleve& e) { e.Adresse.NumeroProvince = ANumeroProvince; });
}

// The setters from here to ModifierPublication have no rule of their own: each names its field in
// a lambda, and ModifierChamp does the right check, the read and the write.
TRef<IResultat> TServiceEleve::ModifierNom(uint32_t ANumeroEleve, const Chaine& ANom) {
  return ModifierChamp(ANumeroEleve, [&](TypeEleve& e) { e.Nom = ANom; });
}
TRef<IResultat> TServiceEleve::ModifierNomJF(uint32_t ANumeroEleve, const Chaine& ANom) {
  return ModifierChamp(ANumeroEleve, [&](TypeEleve& e) { e.NomJF = ANom; });
}
TRef<IResultat> TServiceEleve::ModifierPrenom(uint32_t ANumeroEleve, const Chaine& APrenom) {
  return ModifierChamp(ANumeroEleve, [&](TypeEleve& e) { e.Prenom = APrenom; });
}
TRef<IResultat> TServiceEleve::ModifierDate(uint32_t ANumeroEleve, TDateTime ADate) {
  return ModifierChamp(ANumeroEleve, [&](TypeEleve& e) { e.InfoNaissance.Date = ADate; });
}
TRef<IResultat> TServiceEleve::ModifierSexe(uint32_t ANumeroEleve, bool ASexe) {
  return ModifierChamp(ANumeroEleve, [&](TypeEleve& e) { e.InfoNaissance.Sexe = ASexe; });
}
TRef<IResultat> TServiceEleve::ModifierCursus(uint32_t ANumeroEleve, const Chaine& ACursus) {
  return ModifierChamp(ANumeroEleve, [&](TypeEleve& e) { e.InfoAnnee.Cursus = ACursus; });
}
TRef<IResultat> TServiceEleve::ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant) {
  return ModifierChamp(ANumeroEleve, [&](TypeEleve& e) { e.InfoAnnee.Redoublant = ARedoublant; });
}
TRef<IResultat> TServiceEleve::ModifierEmail(uint32_t ANumeroEleve, const Chaine& AEmail) {
  return ModifierChamp(ANumeroEleve, [&](TypeEleve& e) { e.Email = AEmail; });
}
TRef<IResultat> TServiceEleve::ModifierAdresse1(uint32_t ANumeroEleve, const Chaine& AAdresse1) {
  return ModifierChamp(ANumeroEleve, [&](TypeEleve& e) { e.Adresse.Adresse1 = AAdresse1; });
}
TRef<IResultat> TServiceEleve::ModifierAdresse2(uint32_t ANumeroEleve, const Chaine& AAdresse2) {
  return ModifierChamp(ANumeroEleve, [&](TypeEleve& e) { e.Adresse.Adresse2 = AAdresse2; });
}
TRef<IResultat> TServiceEleve::ModifierAdresse3(uint32_t ANumeroEleve, const Chaine& AAdresse3) {
  return ModifierChamp(ANumeroEleve, [&](TypeEleve& e) { e.Adresse.Adresse3 = AAdresse3; });
}
TRef<IResultat> TServiceEleve::ModifierAdresse4(uint32_t ANumeroEleve, const Chaine& AAdresse4) {
  return ModifierChamp(ANumeroEleve, [&](TypeEleve& e) { e.Adresse.Adresse4 = AAdresse4; });
}
TRef<IResultat> TServiceEleve::ModifierCodePostal(uint32_t ANumeroEleve, const Chaine& ACodePostal) {
  return ModifierChamp(ANumeroEleve, [&](TypeEleve& e) { e.Adresse.CodePostal = ACodePostal; });
}
TRef<IResultat> TServiceEleve::ModifierTelephoneFixe(uint32_t ANumeroEleve, const Chaine& ATelephone) {
  return ModifierChamp(ANumeroEleve, [&](TypeEleve& e) { e.Telephone.Fixe = ATelephone; });
}
// Number and prefix are separate fields. ModifierReceptionSMS looks at this one alone, so a prefix
// without a number does not allow SMS.
TRef<IResultat> TServiceEleve::ModifierTelephonePortable(uint32_t ANumeroEleve, const Chaine& ATelephone) {
  return ModifierChamp(ANumeroEleve, [&](TypeEleve& e) { e.Telephone.Portable.Numero = ATelephone; });
}
TRef<IResultat> TServiceEleve::ModifierTelephonePortableIndicatif(uint32_t ANumeroEleve, const Chaine& AIndicatif) {
  return ModifierChamp(ANumeroEleve, [&](TypeEleve& e) { e.Telephone.Portable.Indicatif = AIndicatif; });
}
TRef<IResultat> TServiceEleve::ModifierProprio(uint32_t ANumeroEleve, uint32_t ANoCopieUtilisateur) {
  return ModifierChamp(ANumeroEleve, [&](TypeEleve& e) { e.Proprietaire = ANoCopieUtilisateur; });
}
TRef<IResultat> TServiceEleve::ModifierPublication(uint32_t ANumeroEleve, bool AEstPublie) {
  return ModifierChamp(ANumeroEleve, [&](TypeEleve& e) { e.EstPublie = AEstPublie; });
}

TRef<IResultat> TServiceEleve::ModifierDestinataireEnvoiInfo(uint32_t ANumeroEleve, bool ADestinataireEnvoiInfo) {
  TypeEleve e{};
  Eleves()->Get(ANumeroEleve, e);
  ExigerDroit(&D::ModificationDeEleve);
  e.DestinataireEnvoiInfo = ADestinataireEnvoiInfo;
  Eleves()->ModifierCS(ANumeroEleve, e);
  return nullptr;
}

TRef<IResultat> TServiceEleve::ModifierNumeroNational(uint32_t ANumeroEleve, const Chaine& ANumeroNational) {
  TypeEleve e = LireAvecDroit(ANumeroEleve);
  // Setting the same number again ends here. Without this test the search below would find the
  // student itself and refuse the change.
  if (e.NumeroNational == ANumeroNational) return nullptr;
  // An empty number is not searched for, so any number of students can be without one.
  if (!ANumeroNational.empty()) {
    // The index is searched with a blank record in which only the key field is filled. A non-zero
    // answer is the student who already has the number, and the change is refused by a returned
    // result, with nothing written.
    TypeEleve masque{};
    masque.NumeroNational = ANumeroNational;
    if (Eleves()->FIndexParNumeroNational->TrouverNumero(masque, 1) != 0)
      return Refus(::Creer<TResultatBaseModificationElementImpossible>());
  }
  e.NumeroNational = ANumeroNational;
  Eleves()->ModifierCS(ANumeroEleve, e);
  return nullptr;
}

TRef<IResultat> TServiceEleve::ModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS) {
  TypeEleve e = LireAvecDroit(ANumeroEleve);
  // Tested before the telephone, so asking for the setting already stored is never refused.
  if (e.AvecReceptionSMS == AAvecReceptionSMS) return nullptr;
  // A portable number is needed only to turn reception on; turning it off works without one.
  if (AAvecReceptionSMS && e.Telephone.Portable.Numero.empty())
    return Refus(::Creer<TResultatBaseSMSimpossibleSansNoTelephone>());
  e.AvecReceptionSMS = AAvecReceptionSMS;
  Eleves()->ModifierCS(ANumeroEleve, e);
  return nullptr;
}

// Serves both identifiers: AIdentifiant chooses the search as well as the field written, and the
// two must stay in step, or uniqueness would be checked on one field and the value stored in the
// other.
TRef<IResultat> TServiceEleve::ModifierIdentifiantDe(uint32_t ANumeroEleve, const Chaine& AValeur, bool AIdentifiant) {
  TypeEleve e{};
  Eleves()->Get(ANumeroEleve, e);
  ExigerDroit(&D::ModificationDeEleve);
  // An empty value clears the field and needs no search, since several students may have no
  // identifier.
  if (!AValeur.empty()) {
    const uint32_t porteur =
        AIdentifiant ? NumeroEleveDIdentifiant(AValeur, BaseXiZV()) : NumeroEleveDIdentifiantCAS(AValeur, BaseXiZV());
    // When the value already has a holder, the student itself included, nothing is written and the
    // result is nil.
    if (porteur != 0) return nullptr;
  }
  (AIdentifiant ? e.Identifiant : e.IdentifiantCAS) = AValeur;
  Eleves()->ModifierCS(ANumeroEleve, e);
  return nullptr;
}

TRef<IResultat> TServiceEleve::ModifierIdentifiant(uint32_t ANumeroEleve, const Chaine& AIdentifiant) {
  return ModifierIdentifiantDe(ANumeroEleve, AIdentifiant, true);
}
TRef<IResultat> TServiceEleve::ModifierIdentifiantCAS(uint32_t ANumeroEleve, Chaine AIdentifiantCAS) {
  return ModifierIdentifiantDe(ANumeroEleve, AIdentifiantCAS, false);
}

// --- Array forms of the field changes ---

TRef<IResultat> TServiceEleve::ModifierCiviliteTableau(const TCardinalDynArray& ATableauEleves,
                                                       uint32_t ANumeroCivilite, TypeOptionOperationTableau AOption) {
  // The array forms of this section have the same shape: the lambda applies the single operation
  // to one number, so the right and the references are checked again for each student, and AOption
  // goes to Tableau unchanged.
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { return ModifierCivilite(n, ANumeroCivilite); });
}
TRef<IResultat> TServiceEleve::ModifierLieuTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroLieu,
                                                   TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { return ModifierLieu(n, ANumeroLieu); });
}
TRef<IResultat> TServiceEleve::ModifierPaysTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroPays,
                                                   TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { return ModifierPays(n, ANumeroPays); });
}
TRef<IResultat> TServiceEleve::ModifierSexeTableau(const TCardinalDynArray& ATableauEleves, bool ASexe,
                                                   TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { return ModifierSexe(n, ASexe); });
}
TRef<IResultat> TServiceEleve::ModifierModaliteAdmissionTableau(const TCardinalDynArray& ATableauEleves,
                                                                uint32_t ANumeroModalite,
                                                                TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { return ModifierModaliteAdmission(n, ANumeroModalite); });
}
TRef<IResultat> TServiceEleve::ModifierVilleTableau(const TCardinalDynArray& ATableauEleves, uint32_t ANumeroVille,
                                                    TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { return ModifierVille(n, ANumeroVille); });
}
TRef<IResultat> TServiceEleve::ModifierTelephonePortableIndicatifTableau(const TCardinalDynArray& ATableauEleves,
                                                                         const Chaine& AIndicatif,
                                                                         TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption,
                 [&](uint32_t n) { return ModifierTelephonePortableIndicatif(n, AIndicatif); });
}
TRef<IResultat> TServiceEleve::ModifierReceptionSMSTableau(const TCardinalDynArray& ATableauEleves,
                                                           bool AAvecReceptionSMS, TypeOptionOperationTableau AOption) {
  // The telephone rule applies student by student: one without a portable number gives a refusal
  // of its own when reception is turned on.
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { return ModifierReceptionSMS(n, AAvecReceptionSMS); });
}
TRef<IResultat> TServiceEleve::ModifierProprioTableau(const TCardinalDynArray& ATableauEleves,
                                                      uint32_t ANoCopieUtilisateur,
                                                      TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { return ModifierProprio(n, ANoCopieUtilisateur); });
}
TRef<IResultat> TServiceEleve::ModifierPublicationTableau(const TCardinalDynArray& ATableauEleves, bool AEstPublie,
                                                          TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { return ModifierPublication(n, AEstPublie); });
}
TRef<IResultat> TServiceEleve::EffacerIdentifiantTableau(const TCardinalDynArray& ATableauEleves,
                                                         TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { return ModifierIdentifiant(n, u""); });
}
TRef<IResultat> TServiceEleve::EffacerIdentifiantCASTableau(const TCardinalDynArray& ATableauEleves,
                                                            TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { return ModifierIdentifiantCAS(n, u""); });
}

// --- Memberships ---

TRef<IResultat> TServiceEleve::InsererDansLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource,
                                                      uint32_t& ANumeroCree) {
  TCardinalDynArray liens = Numeros();
  // Set to zero first and filled only after the transaction, so a caller never receives the number
  // of a relation whose creation was undone: when an exception leaves the method, it reads 0.
  ANumeroCree = 0;
  uint32_t cree = 0;
  TRef<IResultat> r = DansTransaction([&]() -> TRef<IResultat> {
    TypeRessource ressource{};
    // The resource is read before the right is checked because the right required depends on its
    // genre.
    BaseXiZV()->XiRessource()->Get(ANumeroRessource, ressource);
    TXi::VerifierReference(Eleves(), ANumeroEleve, false);
    ExigerDroit(TServiceRessource::DroitRequis(ressource.Genre, TypeChangementRessource::Modification));
    // The links the new membership calls for are worked out before the relation exists, and used
    // at the end of the transaction. A false answer raises, so nothing has been created by then.
    if (!CalculerLiensAffectationEleve(ANumeroEleve, ANumeroRessource, liens, BaseXiZV()))
      DeclencherResultat<TResultatBaseCreationImpossible>();
    // The genre is copied into the relation, where RetirerDeLaRessource reads it to decide what
    // else to remove.
    cree = CreerArticle(Relations(), 0, [&](TypeRelationRessourceEleve& x) {
      x.GenreRessource = ressource.Genre;
      x.NumeroRessource = ANumeroRessource;
      x.NumeroEleve = ANumeroEleve;
    });
    TRef<IServiceRessource> ressources = AccederServiceRessource(ListeProxies());
    // After the creation, so that the new member is counted.
    ressources->MettreAJourEffectifCalcule(ANumeroRessource);
    int32_t nombre = 0;
    // The links are added in the same transaction as the relation, so a failure raised here undoes
    // the membership too. The count returned in nombre is not used.
    ressources->AjouterLiensAvecTableauRessources(ANumeroRessource, liens, nombre, OOT_AnnulerSiErreur, true);
    return nullptr;
  });
  ANumeroCree = cree;
  return r;
}

TRef<IResultat> TServiceEleve::InsererTableauDansLaRessource(const TCardinalDynArray& ATableauEleves,
                                                             uint32_t ANumeroRessource,
                                                             TypeOptionOperationTableau AOption) {
  return Tableau(
      ATableauEleves, AOption,
      [&](uint32_t n) {
        // The relation numbers are of no use to the array form and are dropped.
        uint32_t cree = 0;
        return InsererDansLaRessource(n, ANumeroRessource, cree);
      },
      Relations());
}

TRef<IResultat> TServiceEleve::ModifierDiplome(uint32_t ANumeroEleve, uint32_t ANumeroRessource) {
  // Called for the right check and the read; the record itself is not needed.
  LireAvecDroit(ANumeroEleve);
  // A resource number enrols the student in it; 0 takes the student out of every class.
  if (ANumeroRessource != 0) {
    TXi::VerifierReference(BaseXiZV()->XiRessource(), ANumeroRessource, false);
    uint32_t cree = 0;
    InsererDansLaRessource(ANumeroEleve, ANumeroRessource, cree);
    return nullptr;
  }
  // Without a class there is nothing to remove, and no transaction is opened.
  if (!EleveAUneClasse(ANumeroEleve, BaseXiZV())) return nullptr;
  return DansTransaction([&]() -> TRef<IResultat> {
    TXiRessource* ressources = BaseXiZV()->XiRessource();
    // Only classes are removed directly: RetirerDeLaRessource takes the student's TDs and options
    // of each class along with it.
    for (uint32_t c : Relations()->NumerosRessourcesDEleveNumero(ANumeroEleve))
      if (ressources->GenreRessourceNumero(c) == G::Classe) RetirerDeLaRessource(ANumeroEleve, c, false);
    return nullptr;
  });
}

TRef<IResultat> TServiceEleve::ModifierDiplomeDuTableau(const TCardinalDynArray& ATableauEleves,
                                                        uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) {
  return Tableau(
      ATableauEleves, AOption, [&](uint32_t n) { return ModifierDiplome(n, ANumeroRessource); }, Relations());
}

// Tells whether a student other than ANumeroEleve belongs to both resources. With 3 and 7 in one,
// 7 and 9 in the other, the answer is false when 7 is excluded and true otherwise. The exclusion
// matters because the relation being removed is still stored when this is asked.
bool TServiceEleve::RessourcesOntDesElevesCommuns(uint32_t ARessourceA, uint32_t ARessourceB,
                                                  uint32_t ANumeroEleve) const {
  const TCardinalDynArray a = Relations()->NumerosElevesDeRessourceNumero(ARessourceA);
  const TCardinalDynArray b = Relations()->NumerosElevesDeRessourceNumero(ARessourceB);
  const std::set<uint32_t> dansA(a.begin(), a.end());
  return std::any_of(b.begin(), b.end(), [&](uint32_t e) { return e != ANumeroEleve && dansA.count(e) != 0; });
}

bool TServiceEleve::ElevesCommunsTDOptionHorsEleve(uint32_t ANumeroRessource, uint32_t ANumeroPartie,
                                                   uint32_t ANumeroEleve) const {
  auto eleves = [&](uint32_t ARessource) {
    // A set, so a student met both in the TD walk and in the Option walk counts once.
    std::set<uint32_t> s;
    for (G genre : {G::TD, G::Option})
      ParcourirElevesDeLaRessource(
          genre, ARessource,
          [&](uint32_t e) {
            s.insert(e);
            // False lets the walk go on to the next student.
            return false;
          },
          BaseXiZV());
    // Taken out of both sets, the student being removed can no longer appear as common to them.
    s.erase(ANumeroEleve);
    return s;
  };
  const std::set<uint32_t> a = eleves(ANumeroRessource), b = eleves(ANumeroPartie);
  return std::any_of(b.begin(), b.end(), [&](uint32_t e) { return a.count(e) != 0; });
}

// Revises the link between a resource the student is leaving and one linked part. Nothing changes
// if there is no link or if another student is still in both. Otherwise AAuto decides: when false,
// the link stays but stops being obligatory; when true, an obligatory link is deleted and any
// other is left as it is.
void TServiceEleve::AjusterLienPartieApresRetrait(uint32_t ANumeroRessource, uint32_t ANumeroPartie, bool AAuto,
                                                  uint32_t ANumeroEleve) {
  TypeLiensPartie lien{};
  if (!LireLienEntreParties(ANumeroRessource, ANumeroPartie, false, lien, BaseXiZV())) return;
  if (ElevesCommunsTDOptionHorsEleve(ANumeroRessource, ANumeroPartie, ANumeroEleve)) return;
  TRef<IServiceRessource> ressources = AccederServiceRessource(ListeProxies());
  if (!AAuto)
    ressources->ModifierObligatoireLiensEntreLesRessources(ANumeroRessource, ANumeroPartie, false);
  else if (lien.Obligatoire)
    ressources->SupprimerLien(ANumeroRessource, ANumeroPartie, true);
}

// Removes a student from a resource, with what depends on that membership. The order matters:
// dependent parts first, then links, then the relation, then the headcount. The method calls
// itself for a class, so its transaction may open inside another one.
TRef<IResultat> TServiceEleve::RetirerDeLaRessource(uint32_t ANumeroEleve, uint32_t ANumeroRessource,
                                                    bool ASupprimerLiensAuto) {
  return DansTransaction([&]() -> TRef<IResultat> {
    TBaseXiZV* b = BaseXiZV();
    TCardinalDynArray parties = Numeros(), liens = Numeros();
    // This is the number of the relation article, not of the student or the resource; it is used
    // again for the deletion at the end.
    const uint32_t numero = EleveAppartientALaRessource(ANumeroRessource, ANumeroEleve, b);
    TypeRelationRessourceEleve relation{};
    Relations()->Get(numero, relation);
    if (relation.GenreRessource == G::Classe) {
      // The student cannot stay in the parts of a class he has left, so TDs and then options are
      // removed first. The recursion stops there, as the branch for those genres does not call the
      // method again, and each call has its own arrays, so the loop's list is not disturbed.
      ListeTDsDeLEleveDansLaClasse(ANumeroRessource, ANumeroEleve, parties, b);
      for (uint32_t td : parties) RetirerDeLaRessource(ANumeroEleve, td, ASupprimerLiensAuto);
      ListeOptionsDeLEleveDansLaClasse(ANumeroRessource, ANumeroEleve, parties, b);
      for (uint32_t option : parties) RetirerDeLaRessource(ANumeroEleve, option, ASupprimerLiensAuto);
    } else if (relation.GenreRessource == G::TD || relation.GenreRessource == G::Option) {
      // For a TD or an option, each linked part is looked at in turn, as the student may have been
      // the last one in both.
      ListePartiesLieesALaRessource(ANumeroRessource, false, false, parties, b);
      for (uint32_t p : parties) AjusterLienPartieApresRetrait(ANumeroRessource, p, ASupprimerLiensAuto, ANumeroEleve);
    }
    TRef<IServiceRessource> ressources = AccederServiceRessource(ListeProxies());
    ListeLiensDeLaPartie(ANumeroRessource, true, liens, b);
    for (uint32_t n : liens) {
      TypeLiensPartie lien{};
      b->XiLiensPartie()->Get(n, lien);
      // A link lives only as long as some student belongs to both its ends. The leaving student is
      // still stored at this point, hence his number passed as the one to ignore.
      if (!RessourcesOntDesElevesCommuns(lien.NumeroRessource1, lien.NumeroRessource2, ANumeroEleve))
        ressources->SupprimerLien(lien.NumeroRessource1, lien.NumeroRessource2, true);
    }
    // Destroyed after the link checks and before the recount, so that the headcount no longer
    // includes the student.
    Relations()->DetruireCS(numero);
    ressources->MettreAJourEffectifCalcule(ANumeroRessource);
    return nullptr;
  });
}

TRef<IResultat> TServiceEleve::RetirerTableauDeLaRessource(const TCardinalDynArray& ATableauEleves,
                                                           uint32_t ANumeroRessource,
                                                           TypeOptionOperationTableau AOption) {
  // The aggregate result is of the deletion type, not Tableau's default one. Links are handled
  // with ASupprimerLiensAuto at false, as for the removals done by ModifierDiplome and Supprimer.
  return Tableau<TResultatBaseSuppressionTableauPartielle>(
      ATableauEleves, AOption, [&](uint32_t n) { return RetirerDeLaRessource(n, ANumeroRessource, false); },
      Relations());
}

TRef<IResultat> TServiceEleve::RetirerTableauDuTableauRessources(const TCardinalDynArray& ATableauEleves,
                                                                 const TCardinalDynArray& ATableauRessources,
                                                                 TypeOptionOperationTableau AOption) {
  // Local copies keep both lists fixed while the removals run, whatever happens to the arrays
  // passed in.
  const TCardinalDynArray eleves = ATableauEleves, ressources = ATableauRessources;
  // One result gathers the outcome of every resource; each inner array result is recorded under
  // its resource number.
  TRef<TResultatBaseSuppressionTableauPartielle> tableau(::Creer<TResultatBaseSuppressionTableauPartielle>());
  tableau->SetTableXi(Relations());
  DansTransaction([&]() -> TRef<IResultat> {
    for (uint32_t r : ressources) {
      try {
        // The students that still belong to the resource, the earlier
        // items' removals (a class's parts) counted.
        TCardinalDynArray membres;
        for (uint32_t e : eleves)
          if (EleveAppartientALaRessource(r, e, BaseXiZV())) membres.push_back(e);
        // Suppose the list holds a class and then one of its TDs. Removing the students from the
        // class has already taken them out of the TD, so no member is left and the TD is passed
        // over instead of giving errors.
        if (membres.empty()) continue;
        tableau->GererResultat(RetirerTableauDeLaRessource(membres, r, AOption), r, AOption);
      } catch (EResultat& e) {
        // When GererException answers false the exception is not absorbed: it is thrown again
        // unchanged, leaves the transaction and skips the remaining resources.
        if (!tableau->GererException(e, r, AOption)) throw;
      } catch (Exception& e) {
        if (!tableau->GererException(e, r, AOption)) throw;
      }
    }
    return nullptr;
  });
  TRef<IResultat> resultat;
  // Reached only if no exception left the transaction; fills the result returned from what was
  // recorded for each resource.
  tableau->Renseigner(resultat, AOption);
  return resultat;
}

// --- Deletion ---

TRef<IResultat> TServiceEleve::Supprimer(uint32_t ANumeroEleve) {
  return DansTransaction([&]() -> TRef<IResultat> {
    TBaseXiZV* b = BaseXiZV();
    // Checked inside the transaction but ahead of any write, as is the existence of the student.
    ExigerDroit(&D::SuppressionDeEleve);
    TXi::VerifierReference(Eleves(), ANumeroEleve, false);
    for (uint32_t r : Relations()->NumerosRessourcesDEleveNumero(ANumeroEleve)) {
      const G genre = b->XiRessource()->GenreRessourceNumero(r);
      // Membership is tested again for each resource because an earlier turn may have ended it:
      // once the class is removed, its TDs and options, still in the list being walked, are gone
      // for this student.
      if (((genre == G::TD || genre == G::Option) && EleveAppartientALaPartie(ANumeroEleve, r, b)) ||
          (genre == G::Classe && EleveAppartientALaClasse(ANumeroEleve, r, b)))
        RetirerDeLaRessource(ANumeroEleve, r, false);
    }
    TListeProxiesServicesInvocables* l = ListeProxies();
    // What other services hold about the student goes through those services rather than their
    // tables: families, letters and SMS here, then absences and relations with responsible
    // persons, whose article numbers are looked up first.
    AccederServiceFamille(l)->EnleverSousFamillesAElementDuGenre(GF_Eleves, ANumeroEleve, OOT_AnnulerSiErreur);
    AccederServiceLettreEnvoyeeZV(l)->GererSuppressionCibleOuDestinataire(GIM_Etudiant, ANumeroEleve);
    AccederServiceSMSEnvoyeZV(l)->GererSuppressionCibleOuDestinataire(GIM_Etudiant, ANumeroEleve);
    Cascader(b->XiAbsenceEleve()->NumerosArticlesDEleveNumero(ANumeroEleve),
             [&](const TCardinalDynArray& n, TypeOptionOperationTableau o) {
               return AccederServiceAbsenceEleve(l)->SupprimerTableau(n, o);
             });
    Cascader(b->XiRelationEleveResponsable()->NumerosArticlesDEleveNumero(ANumeroEleve),
             [&](const TCardinalDynArray& n, TypeOptionOperationTableau o) {
               return AccederServiceRelationEleveResponsable(l)->SupprimerTableau(n, o);
             });
    // The student goes last, once the articles that carry his number have been dealt with. An
    // exception from any step above keeps this line from running.
    Eleves()->DetruireCS(ANumeroEleve);
    return nullptr;
  });
}

TRef<IResultat> TServiceEleve::SupprimerTableau(const TCardinalDynArray& ATableauEleves,
                                                TypeOptionOperationTableau AOption) {
  // Each student goes through the whole of Supprimer, with its own right check and transaction.
  return Tableau<TResultatBaseSuppressionTableauPartielle>(ATableauEleves, AOption,
                                                           [&](uint32_t n) { return Supprimer(n); });
}

TRef<IResultat> TServiceEleve::SupprimerTous(TypeOptionOperationTableau AOption) {
  // tous holds the list until the method returns, so the array given to SupprimerTableau stays
  // valid throughout. No short cut is taken for the whole base: every student is deleted one by
  // one, with the same cascade.
  TPossede<TArrayOfNumero> tous = CreerPossede<TArrayOfNumero>(true, false);
  ListeTousLesEleves(*tous, BaseXiZV());
  return SupprimerTableau(tous->GetItems(), AOption);
}
