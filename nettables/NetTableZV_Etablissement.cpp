/*
 * Completes freshly loaded tables with the records the rest of the program expects: an empty kind,
 * three example kinds and a main establishment. Kinds pass through
 * ChercherOuCreerGenreEtablissement, which searches the table and then falls back on the kinds'
 * service, while the main establishment is created directly in its table. The resulting numbers
 * stay in the tables' FNumeroArticleVide and FNumeroEtablissementPrincipal. The kinds must be
 * settled first, since a new main establishment takes the empty kind.
 */
#include "nettables/NetTableZV_Etablissement.h"

#include "foundation/object/Ressources.h"
#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "nettables/ServicesProduitZV.h"

ZV_TYPEINFO(TypeNetGenreEtablissement);
ZV_TYPEINFO(TypeNetEtablissement);

constinit const TClasseAbstraite<> TNetGenreEtablissement::Classe{u"TNetGenreEtablissement", &TNetXiZV::Classe};
constinit const TClasseAbstraite<> TNetEtablissement::Classe{u"TNetEtablissement", &TNetXiZV::Classe};

namespace {
ZV_RESSOURCE(RS_GenreEtablissementCentreFormation, u"Centre de formation");
ZV_RESSOURCE(RS_GenreEtablissementUniversite, u"Université");
ZV_RESSOURCE(RS_GenreEtablissementLycee, u"Lycée");
}  // namespace

uint32_t TGestionnaireArticlesInitiauxGenreEtablissement::ChercherOuCreerGenreEtablissement(bool AChercherSeulement,
                                                                                          const Chaine& ALibelle) {
  TXiGenreEtablissement* table = BaseXiZV() ? BaseXiZV()->XiGenreEtablissement() : nullptr;
  if (!table) return 0;
  // Searching on the cut label lets a longer one match the kind already made from it, so a second
  // run adds no duplicate.
  uint32_t numero = table->NumeroArticleDeLibelle(TypeChaineCourte25(ALibelle));
  if (numero != 0 || AChercherSeulement) return numero;
  TRef<IServiceGenreEtablissement> service = AccederServiceZV<IServiceGenreEtablissement>(BaseXiZV());
  if (!service) return 0;
  try {
    numero = 0;
    const TRef<IResultat> resultat = service->Creer(ALibelle, numero);
    return NumeroCreeParService(resultat, numero);
  } catch (...) {
    // A failed creation leaves the table without that kind.
    return 0;
  }
}

void TGestionnaireArticlesInitiauxGenreEtablissement::GererArticleVide(bool AChercherSeulement) {
  const uint32_t numero = ChercherOuCreerGenreEtablissement(AChercherSeulement, Chaine());
  // Written in both modes, so a search that finds no empty kind stores 0.
  if (BaseXiZV() && BaseXiZV()->XiGenreEtablissement()) BaseXiZV()->XiGenreEtablissement()->FNumeroArticleVide = numero;
}

void TGestionnaireArticlesInitiauxGenreEtablissement::GererArticlesExemples(int32_t ANombreArticlesInitiaux) {
  // The count dates from before the empty kind was added; taken afterwards it would be at least 1
  // and the examples would never be created.
  if (ANombreArticlesInitiaux != 0) return;
  for (const auto& texte :
       {RS_GenreEtablissementCentreFormation, RS_GenreEtablissementUniversite, RS_GenreEtablissementLycee})
    ChercherOuCreerGenreEtablissement(false, LoadResString(texte));
}

void TGestionnaireArticlesInitiauxEtablissement::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiEtablissement* table = BaseXiZV() ? BaseXiZV()->XiEtablissement() : nullptr;
  if (!table) return;
  // The first establishment of rank 0 in the rank index's order.
  TypeEtablissement masque{};
  masque.RangEtablissement = 0;
  uint32_t numero = table->FIndexParRangEtablissement->TrouverNumero_(&masque, 1);
  if (numero == 0 && !AChercherSeulement) {
    // InitialiserArticle fills in the defaults, rank 0 and the default name among them, so it has
    // to run before Nom is replaced.
    TypeEtablissement principal{};
    table->InitialiserArticle(principal);
    const Chaine nomConfigure =
        BaseXiZV()->ParametresConfiguration() ? BaseXiZV()->ParametresConfiguration()->NomEtablissementDIZ() : Chaine();
    if (!nomConfigure.empty()) principal.Nom = nomConfigure;
    numero = table->CreerCS(principal);
  }
  table->FNumeroEtablissementPrincipal = numero;
}
