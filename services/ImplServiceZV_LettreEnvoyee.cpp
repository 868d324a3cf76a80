/*
 * Records sent letters and ties them to the individuals they concern. Creer turns its parameters
 * into a letter article and passes it with the file to CreerLettre, which does the storing. The
 * other methods supply what depends on this working copy: the declared numbers, the check of the
 * individuals a letter names, and the handling of an individual's deletion.
 */
#include "services/ImplServiceZV_LettreEnvoyee.h"

#include "services/ImplServiceZV_MessagesEnvoyes.h"

void TServiceLettreEnvoyeeZV::DefinirProxies() {
  // Declarations for individuals, for this service's own numbers and for letters in general are
  // gathered in one list, because they are registered by a single call.
  std::vector<TDeclarationParametreService> d = DeclarationsIndividusMessage(FBaseXiZV);
  d.push_back(Numeros(u"Creer", u"ANumeroLettreType", FTableLettreType));
  d.push_back(Numeros(u"Creer", u"ANumeroCree", FTableLettreEnvoyee));
  for (auto& c : DeclarationsLettreEnvoyee()) d.push_back(std::move(c));
  DeclarerProxyMessage<IServiceLettreEnvoyeeZV>(d);
  DeclarerProxyLettreEnvoyeeServeur();
}

void TServiceLettreEnvoyeeZV::VerifierClesEtrangeres(const TypeLettreEnvoyee& ALettre) {
  // The general letter checks run first and must stay, as this override adds to them the check of
  // the recipient and target.
  TServiceLettreEnvoyee::VerifierClesEtrangeres(ALettre);
  VerifierIndividusMessage(FBaseXiZV, ALettre);
}

TRef<IResultat> TServiceLettreEnvoyeeZV::Creer(const Chaine& ANomFichier, const TFluxFichierServiceZV& AStreamFichier,
                                               TypeGenreIndividuMessage AGenreDestinataire,
                                               const Chaine& ANomDestinataire, uint32_t ANumeroDestinataire,
                                               TypeGenreIndividuMessage AGenreCible, const Chaine& ANomCible,
                                               const Chaine& ANomClasseCible, uint32_t ANumeroCible,
                                               TypeCategorieMessage ACategorie, TDateTime ADateEnvoi,
                                               const Chaine& ALibelleLettreType, uint32_t ANumeroLettreType,
                                               uint32_t& ANumeroCree) {
  TypeLettreEnvoyee l{};
  // The guarded conversions first: a kind or a category outside its
  // enumeration raises ERangeError "Valeur hors limites".
  const auto destinataire = static_cast<int32_t>(GenreIndividuMessageEnCardinal(AGenreDestinataire));
  const auto cible = static_cast<int32_t>(GenreIndividuMessageEnCardinal(AGenreCible));
  const auto categorie = static_cast<int32_t>(CategorieMessageEnCardinal(ACategorie));
  // Comes before the assignments, so that nothing it sets can replace a value given by the caller.
  Table()->InitialiserArticle(l);
  l._GenreDestinataire = destinataire;
  l.NomDestinataire = ANomDestinataire;
  l.NumeroDestinataire = ANumeroDestinataire;
  l._GenreCible = cible;
  l.NomCible = ANomCible;
  l.NomClasseCible = ANomClasseCible;
  l.NumeroCible = ANumeroCible;
  l._Categorie = categorie;
  l.DateEnvoi = ADateEnvoi;
  l.LibelleLettreType = ALibelleLettreType;
  l.NumeroLettreType = ANumeroLettreType;
  // Set here and not taken from the caller, who has no parameter for it.
  l.ProduitEnvoyeur = TypeProduitMessage::PMV_ZV;
  // ANumeroCree is first handed on here, so a conversion that raises above leaves the caller's
  // variable untouched.
  return CreerLettre(ANomFichier, AStreamFichier, l, ANumeroCree);
}

void TServiceLettreEnvoyeeZV::GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenreCibleOuDestinataire,
                                                                  uint32_t ANumeroCibleOuDestinataire) {
  // The kind goes with the number, which alone does not tell what sort of individual is meant.
  OublierIndividuMessage<TypeLettreEnvoyee>(this, Table(), AGenreCibleOuDestinataire, ANumeroCibleOuDestinataire);
}
