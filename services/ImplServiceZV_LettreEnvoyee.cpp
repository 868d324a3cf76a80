#include "services/ImplServiceZV_LettreEnvoyee.h"

std::vector<TXiClientServeur_*> TServiceLettreEnvoyeeZV::TablesParGenre() const {
  return {FBaseXiZV->XiRessource(), FBaseXiZV->XiEleve(), FBaseXiZV->XiResponsable()};
}

void TServiceLettreEnvoyeeZV::DefinirProxies() {
  std::vector<TDeclarationParametreService> d{
      NumeroEtGenre(u"Creer", u"ANumeroDestinataire", u"AGenreDestinataire", TablesParGenre()),
      NumeroEtGenre(u"Creer", u"ANumeroCible", u"AGenreCible", TablesParGenre()),
      Numeros(u"Creer", u"ANumeroLettreType", FTableLettreType),
      Numeros(u"Creer", u"ANumeroCree", FTableLettreEnvoyee),
  };
  for (auto& c : DeclarationsLettreEnvoyee()) d.push_back(std::move(c));
  TRef<TProxyGeneriqueServiceInvocable> p = CreerProxyService<IServiceLettreEnvoyeeZV>();
  AppliquerDeclarations(p.get(), d);
  DeclarerProxy(IServiceLettreEnvoyeeZV::IID, TRef<IProxyServiceInvocable>(p.get()), KVisibiliteServicesZV);
  DeclarerProxyLettreEnvoyeeServeur();
}

void TServiceLettreEnvoyeeZV::VerifierClesEtrangeres(const TypeLettreEnvoyee& ALettre) {
  TServiceLettreEnvoyee::VerifierClesEtrangeres(ALettre);
  const auto tables = TablesParGenre();
  for (auto [genre, numero] : {std::pair{ALettre._GenreDestinataire, ALettre.NumeroDestinataire},
                               std::pair{ALettre._GenreCible, ALettre.NumeroCible}}) {
    // The kind was converted when the letter was made: within the tables.
    TXi::VerifierReference(tables.at(static_cast<size_t>(genre)), numero, false);
  }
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
  l.ProduitEnvoyeur = TypeProduitMessage::PMV_ZV;
  return CreerLettre(ANomFichier, AStreamFichier, l, ANumeroCree);
}

void TServiceLettreEnvoyeeZV::GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenreCibleOuDestinataire,
                                                                  uint32_t ANumeroCibleOuDestinataire) {
  DansTransaction([&]() -> TRef<IResultat> {
    const auto genre = static_cast<int32_t>(GenreIndividuMessageEnCardinal(AGenreCibleOuDestinataire));
    for (uint32_t n : Table()->NumerosArticlesDestinataireNumeroEtGenre(ANumeroCibleOuDestinataire, genre)) {
      TypeLettreEnvoyee l{};
      Table()->Get(n, l);
      l.NumeroDestinataire = 0;
      Table()->ModifierCS(n, l);
    }
    for (uint32_t n : Table()->NumerosArticlesCibleNumeroEtGenre(ANumeroCibleOuDestinataire, genre)) {
      TypeLettreEnvoyee l{};
      Table()->Get(n, l);
      l.NumeroCible = 0;
      Table()->ModifierCS(n, l);
    }
    return nullptr;
  });
}
