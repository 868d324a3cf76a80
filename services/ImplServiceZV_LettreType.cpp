/*
 * Creates letter templates for this product, changes their category and detaches whatever refers
 * to a template about to be deleted. Creation and change turn enumerations into checked ordinals,
 * then hand the record to the common layer, which files and stores it. Deletion runs the common
 * preparation, then reaches sent letters and absences through the services of the same proxy list,
 * so these must be on it.
 */
#include "services/ImplServiceZV_LettreType.h"

#include "model/services/ServiceZV_AbsenceEleve.h"
#include "model/services/ServiceZV_LettreEnvoyee.h"

void TServiceLettreTypeZV::DefinirProxies() {
  // Methods and parameters are named by text, which the compiler does not check: a rename in the
  // interface has to be repeated here. The common operations are added to the same vector because
  // one proxy declares them all.
  std::vector<TDeclarationParametreService> d{Numeros(u"Creer", u"ANumeroCree", FTableLettreType),
                                              Numeros(u"ModifierCategorie", u"ANumeroLettreType", FTableLettreType)};
  for (auto& c : DeclarationsLettreType()) d.push_back(std::move(c));
  DeclarerProxyMessage<IServiceLettreTypeZV>(d);
  DeclarerProxyLettreTypeServeur();
}

TRef<IResultat> TServiceLettreTypeZV::Creer(const Chaine& ANomFichier, const TFluxFichierServiceZV& AStreamFichier,
                                            TypeOrigineCreationLettreType AOrigineCreation, const Chaine& ALibelle,
                                            TypeCategorieMessage ACategorie, TDateTime ADateCreation,
                                            TypeGenreIndividuMessage AGenreDestinataire,
                                            TypeGenreIndividuMessage AGenreCible,
                                            TypeOptionsVisibiliteMessage AOptionsVisibilite, uint32_t& ANumeroCree) {
  TypeLettreType l{};
  // The guarded conversions first.
  const auto origine = static_cast<int32_t>(OrigineCreationLettreTypeEnCardinal(AOrigineCreation));
  const auto categorie = static_cast<int32_t>(CategorieMessageEnCardinal(ACategorie));
  const auto destinataire = static_cast<int32_t>(GenreIndividuMessageEnCardinal(AGenreDestinataire));
  const auto cible = static_cast<int32_t>(GenreIndividuMessageEnCardinal(AGenreCible));
  // The initialisation comes before the assignments, so that it cannot overwrite them.
  FTableLettreType->InitialiserArticle(l);
  l._OrigineCreation = origine;
  l._Categorie = categorie;
  l._GenreDestinataire = destinataire;
  l._GenreCible = cible;
  l.Libelle = ALibelle;
  l.IdentLettreTypeSuivante = 0;
  l.DelaiLettreTypeSuivante = 0;
  l.DateCreation = ADateCreation;
  l.ProduitsUtilisateurs = {PMV_ZV};
  // Only the students' option is kept, as 0 or 1: a set holding OVM_Etudiants gives 1, and an
  // empty set gives 0.
  l._OptionsVisibilite = AOptionsVisibilite.Contient(OVM_Etudiants) ? 1 : 0;
  l.FichierPresent = true;
  return CreerLettreType(ANomFichier, AStreamFichier, l, ANumeroCree);
}

TRef<IResultat> TServiceLettreTypeZV::ModifierCategorie(uint32_t ANumeroLettreType, TypeCategorieMessage ACategorie) {
  // Converted outside the lambda, so a value out of range raises before the article is touched.
  const auto categorie = static_cast<int32_t>(CategorieMessageEnCardinal(ACategorie));
  return ModifierArticle(FTableLettreType, ANumeroLettreType, [&](TypeLettreType& l) { l._Categorie = categorie; });
}

void TServiceLettreTypeZV::AvantSuppression(uint32_t ANumeroLettreType, TRef<IResultat>& AResultat) {
  TServiceLettreType::AvantSuppression(ANumeroLettreType, AResultat);
  // The list is held in a local because the lambdas below capture it by reference to find their
  // services.
  TListeProxiesServicesInvocables* l = ListeProxies();
  // The 0 passed as the new template number means no template; the letters themselves stay.
  CascaderEnContinuant(FBaseXiZV->XiLettreEnvoyee()->NumerosArticlesDeLettreTypeNumero(ANumeroLettreType),
                       [&](const TCardinalDynArray& n, TypeOptionOperationTableau o) {
                         return AccederServiceLettreEnvoyeeZV(l)->ModifierLettreTypeTableau(n, 0, o);
                       });
  // An absence holds two separate references, one for the student's letter and one for the
  // guardians'. Each has its own lookup and its own operation, so an absence naming the template
  // twice is changed twice.
  TXiAbsenceEleve* absences = FBaseXiZV->XiAbsenceEleve();
  CascaderEnContinuant(absences->NumerosArticlesDeLettreTypeEleveNumero(ANumeroLettreType),
                       [&](const TCardinalDynArray& n, TypeOptionOperationTableau o) {
                         return AccederServiceAbsenceEleve(l)->ModifierLettreTypeEleveTableau(n, 0, o);
                       });
  CascaderEnContinuant(absences->NumerosArticlesDeLettreTypeResponsableNumero(ANumeroLettreType),
                       [&](const TCardinalDynArray& n, TypeOptionOperationTableau o) {
                         return AccederServiceAbsenceEleve(l)->ModifierLettreTypeResponsableTableau(n, 0, o);
                       });
}
