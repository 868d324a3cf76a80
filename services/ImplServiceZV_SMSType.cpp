/*
 * Creates and modifies SMS templates for this product, and clears the links to a template before
 * it is deleted. Creation and whole modification share one helper that converts the kinds and
 * fills the article, so both write the same fields in the same way. Deletion works through the
 * sent-SMS and absence services found in the proxy list, so both must be reachable there.
 */
#include "services/ImplServiceZV_SMSType.h"

#include "model/services/ServiceZV_AbsenceEleve.h"
#include "model/services/ServiceZV_SMSEnvoye.h"

namespace {

// The fields a creation and a whole modification set, the kinds converted
// first.
struct TChampsSMSType {
  // Members are initialised in this declared order, so when several kinds are invalid the origin
  // is the first to raise.
  int32_t Origine, Genre, Categorie, Options;
  TChampsSMSType(TypeOrigineCreationSMSType AOrigine, TypeGenreIndividuMessage AGenre, TypeCategorieMessage ACategorie,
                 const TypeOptionsVisibiliteMessage& AOptions)
      : Origine(static_cast<int32_t>(OrigineCreationSMSTypeEnCardinal(AOrigine))),
        Genre(static_cast<int32_t>(GenreIndividuMessageEnCardinal(AGenre))),
        Categorie(static_cast<int32_t>(CategorieMessageEnCardinal(ACategorie))),
        Options(static_cast<int32_t>(OptionsVisibiliteMessageEnCardinal(AOptions))) {}
  // ProposeParDefaut is not written here: a creation keeps its initial value, and Modifier sets it
  // separately. The product set is replaced, not extended, so a template that held {PMV_QRT} ends
  // with {PMV_ZV} alone.
  void Appliquer(TypeSMSType& AArticle, const Chaine& ALibelle, const Chaine& ATexte) const {
    AArticle._OrigineCreation = Origine;
    AArticle._GenreDestinataire = Genre;
    AArticle._Categorie = Categorie;
    AArticle.Libelle = ALibelle;
    AArticle.Texte = ATexte;
    AArticle.ProduitsUtilisateurs = {PMV_ZV};
    AArticle._OptionsVisibilite = Options;
  }
};

}  // namespace

void TServiceSMSTypeZV::DefinirProxies() {
  std::vector<TDeclarationParametreService> d{Numeros(u"Creer", u"ANumeroCree", FTableSMSType)};
  // These three methods name their template parameter identically, so one loop declares it for
  // each against the template table.
  for (const char16_t* m : {u"Modifier", u"ModifierGenreDestinataire", u"ModifierCategorie"})
    d.push_back(Numeros(m, u"ANumeroSMSType", FTableSMSType));
  for (auto& c : DeclarationsSMSType()) d.push_back(std::move(c));
  DeclarerProxyMessage<IServiceSMSTypeZV>(d);
}

TRef<IResultat> TServiceSMSTypeZV::Creer(TypeOrigineCreationSMSType AOrigineCreation,
                                         TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie,
                                         const Chaine& ALibelle, const Chaine& ATexte,
                                         TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) {
  // Built before the article, so an invalid kind raises while nothing has been prepared or stored.
  const TChampsSMSType champs(AOrigineCreation, AGenreDestinataire, ACategorie, AOptionsVisibilite);
  TypeSMSType s{};
  FTableSMSType->InitialiserArticle(s);
  champs.Appliquer(s, ALibelle, ATexte);
  // The links are checked before CreerCS, which leaves ANumeroCree unassigned if the check raises.
  VerifierClesEtrangeres(s);
  ANumeroCree = FTableSMSType->CreerCS(s);
  return nullptr;
}

TRef<IResultat> TServiceSMSTypeZV::Modifier(uint32_t ANumeroSMSType, TypeOrigineCreationSMSType AOrigineCreation,
                                            TypeGenreIndividuMessage AGenreDestinataire,
                                            TypeCategorieMessage ACategorie, const Chaine& ALibelle,
                                            const Chaine& ATexte, bool AProposeParDefaut,
                                            TypeOptionsVisibiliteMessage AOptionsVisibilite) {
  const TChampsSMSType champs(AOrigineCreation, AGenreDestinataire, ACategorie, AOptionsVisibilite);
  // The lambda captures the parameters and champs by reference, so it has to run before this
  // method returns.
  return ModifierArticle(FTableSMSType, ANumeroSMSType, [&](TypeSMSType& s) {
    champs.Appliquer(s, ALibelle, ATexte);
    s.ProposeParDefaut = AProposeParDefaut;
  });
}

TRef<IResultat> TServiceSMSTypeZV::ModifierGenreDestinataire(uint32_t ANumeroSMSType,
                                                             TypeGenreIndividuMessage AGenreDestinataire) {
  // The conversion stays outside the lambda so that an invalid kind raises before the modification
  // begins. Only this one field is then assigned, and the product set is left as it was.
  const auto genre = static_cast<int32_t>(GenreIndividuMessageEnCardinal(AGenreDestinataire));
  return ModifierArticle(FTableSMSType, ANumeroSMSType, [&](TypeSMSType& s) { s._GenreDestinataire = genre; });
}

TRef<IResultat> TServiceSMSTypeZV::ModifierCategorie(uint32_t ANumeroSMSType, TypeCategorieMessage ACategorie) {
  const auto categorie = static_cast<int32_t>(CategorieMessageEnCardinal(ACategorie));
  return ModifierArticle(FTableSMSType, ANumeroSMSType, [&](TypeSMSType& s) { s._Categorie = categorie; });
}

// Runs while the template still exists and replaces its number with 0 wherever it is used. Each
// pass collects the numbers of the linked articles, then hands them to the service that owns them
// with the option chosen by the cascade helper. With three SMS on the template, the first pass
// receives three numbers and leaves each SMS its label.
void TServiceSMSTypeZV::AvantSuppression(uint32_t ANumeroSMSType, TRef<IResultat>&) {
  TListeProxiesServicesInvocables* l = ListeProxies();
  CascaderEnContinuant(FBaseXiZV->XiSMSEnvoye()->NumerosArticlesDeSMSTypeNumero(ANumeroSMSType),
                       [&](const TCardinalDynArray& n, TypeOptionOperationTableau o) {
                         return AccederServiceSMSEnvoyeZV(l)->ModifierSMSTypeTableau(n, 0, o);
                       });
  // Absences need two passes, because the student link and the guardian link are separate fields
  // with separate lookups; an absence using the template for both appears in both lists.
  TXiAbsenceEleve* absences = FBaseXiZV->XiAbsenceEleve();
  CascaderEnContinuant(absences->NumerosArticlesDeSMSTypeEleveNumero(ANumeroSMSType),
                       [&](const TCardinalDynArray& n, TypeOptionOperationTableau o) {
                         return AccederServiceAbsenceEleve(l)->ModifierSMSTypeEleveTableau(n, 0, o);
                       });
  // Without this pass, an absence linked only through its guardian field would keep the number of
  // a deleted template.
  CascaderEnContinuant(absences->NumerosArticlesDeSMSTypeResponsableNumero(ANumeroSMSType),
                       [&](const TCardinalDynArray& n, TypeOptionOperationTableau o) {
                         return AccederServiceAbsenceEleve(l)->ModifierSMSTypeResponsableTableau(n, 0, o);
                       });
}
