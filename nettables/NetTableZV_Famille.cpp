/*
 * Describes the family table for SQL and settles the number of the reserved family "CFA" after
 * loading. A subject family named "CCCA" is renamed first; failing that, and only in CFA mode, the
 * family "CFA" is looked up, completed or created. Changes go through the families' service, and
 * the number ends in FNumeroFamilleCFA.
 */
#include "nettables/NetTableZV_Famille.h"

#include "foundation/object/TypeInfoDescribe.h"
#include "model/base/BaseXiZV.h"
#include "nettables/ServicesProduitZV.h"

ZV_TYPEINFO(TypeNetFamille);

constinit const TClasseAbstraite<> TNetFamille::Classe{u"TNetFamille", &TNetXiZV::Classe};

ZV_STRUCTURE_NET_ZV(TNetFamille, u"ZTV_FAMILLE", ColonneNet<&TypeNetFamille::Ident>(u"IDENT"),
                    ColonneNet<&TypeNetFamille::Genres>(u"GENRES", 255),
                    ColonneNet<&TypeNetFamille::Nom>(u"NOM", 30).NonNulle().Unique(u"IX_ZTV_FAMILLE"))

void TGestionnaireArticlesInitiauxFamille::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiFamille* familles = BaseXiZV() ? BaseXiZV()->XiFamille() : nullptr;
  if (!familles) return;
  try {
    TRef<IServiceFamille> service = AccederServiceZV<IServiceFamille>(BaseXiZV());
    TypeFamille famille{};
    // A "CCCA" family without GF_Matieres is left alone, and the search goes on with "CFA".
    if (const uint32_t ccca = familles->NumeroArticleDeNom(u"CCCA");
        ccca != 0 && familles->TryGet(ccca, famille) && famille.Genres.Contient(GF_Matieres)) {
      if (!service) return;
      service->ModifierNom(ccca, u"CFA");
      // Assigned after the rename, so a rename that throws leaves the number unchanged.
      familles->FNumeroFamilleCFA = ccca;
      return;
    }
    if (!familles->ModeCFA()) return;
    if (const uint32_t cfa = familles->NumeroArticleDeNom(u"CFA"); cfa != 0) {
      if (!familles->TryGet(cfa, famille)) return;
      // An existing "CFA" family gains the subject kind without losing its number.
      if (!famille.Genres.Contient(GF_Matieres) && !AChercherSeulement) {
        if (!service) return;
        service->AjouterGenre(cfa, GF_Matieres);
      }
      familles->FNumeroFamilleCFA = cfa;
    } else if (!AChercherSeulement && service) {
      uint32_t cree = 0;
      service->Creer(TypeGenresFamilles{GF_Matieres}, u"CFA", cree);
      familles->FNumeroFamilleCFA = cree;
    }
  } catch (...) {
    // A rename or a creation that fails leaves the reserved family as it was.
  }
}
