#include "model/tables/TableZV_Eleve.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeEleve);

TXiEleve_Base::TXiEleve_Base(TXiCivilite* ACivilite, TXiCopieUtilisateur* ACopieUtilisateur, TXiLieu* ALieu,
                             TXiModaliteAdmission* AModaliteAdmission, TXiPays* APays, TXiProvince* AProvince)
    : FTableCivilite(ACivilite),
      FTableCopieUtilisateur(ACopieUtilisateur),
      FTableLieu(ALieu),
      FTableModaliteAdmission(AModaliteAdmission),
      FTablePays(APays),
      FTableProvince(AProvince) {
  FIndexParNomPrenomEtDateNaissance = CreerIndex(true, {u"Nom", u"Prenom", u"InfoNaissance.Date"}, 2);
  // The visible students first, among them the extracted ones first.
  FIndexParVisualisableExtraitNomEtPrenom =
      CreerIndex(false, {u"!EstVisualisable", u"!EstExtrait", u"Nom", u"Prenom"}, 3);
  FIndexParNumeroNational = CreerIndex(false, {u"NumeroNational"}, 4);
  FIndexParIdentifiant = CreerIndex(false, {u"Identifiant"}, 5);
  FIndexParIdentifiantCAS = CreerIndex(false, {u"IdentifiantCAS"}, 6);
  FIndexParNomEtDateDeNaissance = CreerIndex(false, {u"Nom", u"InfoNaissance.Date"}, 7);
  FIndexParNomEtPrenom = CreerIndex(false, {u"Nom", u"Prenom"}, 8);
  FIndexParLieuNaissanceEtNationalite =
      CreerIndex(false, {u"InfoNaissance.NumeroLieu", u"InfoNaissance.Nationalite"}, 9);
  FIndexParVille = CreerIndex(false, {u"Adresse.Ville"}, 10);
  FIndexParPays = CreerIndex(false, {u"Adresse.NumeroPays"}, 11);
  FIndexParModaliteAdmission = CreerIndex(false, {u"InfoAnnee.NumeroModaliteAdmission"}, 12);
  FIndexParProprietaire = CreerIndex(false, {u"Proprietaire"}, 13);
}

TXiEleve::TXiEleve(TRef<IGestionUtilisateurConnecte> AInfosUtilisateurConnecte,
                   TParametresConfiguration* AParametresConfiguration, TXiCivilite* ACivilite,
                   TXiCopieUtilisateur* ACopieUtilisateur, TXiLieu* ALieu, TXiModaliteAdmission* AModaliteAdmission,
                   TXiPays* APays, TXiProvince* AProvince)
    : TXiEleve_Base(ACivilite, ACopieUtilisateur, ALieu, AModaliteAdmission, APays, AProvince),
      FInfosUtilisateurConnecte(std::move(AInfosUtilisateurConnecte)),
      FParametresConfiguration(AParametresConfiguration) {}

void TXiEleve::InitialiserArticle(TypeEleve& ARecord) {
  TXiEleve_Base::InitialiserArticle(ARecord);
  ARecord.NumeroCivilite = FTableCivilite ? FTableCivilite->FNumeroArticleVide : 0;
  ARecord.EstVisualisable = true;
  ARecord.EstExtrait = true;
  ARecord.EstPublie = true;
  ARecord.Proprietaire = FTableCopieUtilisateur ? FTableCopieUtilisateur->GetCopieUtilisateurDUtilisateurConnecte() : 0;
  ARecord.InfoNaissance.NumeroLieu = 0;
  ARecord.InfoNaissance.Nationalite = 0;
  if (FParametresConfiguration) ARecord.Telephone.Portable.Indicatif = FParametresConfiguration->IndicatifSMSDefaut();
  ARecord.AvecReceptionSMS = false;
  ARecord.DestinataireEnvoiInfo = true;
}

bool TXiEleve::LEleveNumeroEstMajeur(uint32_t ANumero) const {
  return EstMajeurLe(GetArticleEx(ANumero)->FContenu.InfoNaissance.Date, plat::Date());
}

bool EstMajeurLe(TDateTime ANaissance, TDateTime AAujourdhui) {
  if (!(ANaissance.Value > 0)) return false;
  int an, mois, jour, anNaissance, moisNaissance, jourNaissance;
  plat::DecodeDate(plat::DateOf(AAujourdhui), an, mois, jour);
  plat::DecodeDate(ANaissance, anNaissance, moisNaissance, jourNaissance);
  const int ecart = an - anNaissance;
  if (ecart != 18) return ecart > 18;
  if (mois != moisNaissance) return mois > moisNaissance;
  return jour >= jourNaissance;
}
