/*
 * Keeps the ordered contents of programmes: creation at the end, field changes, moves and
 * deletion. Order numbers are the state that ties the methods together: Creer takes the next one,
 * ModifierNoOrdre sets or exchanges them, and SupprimerTableau renumbers what followed the deleted
 * content. Creation in series goes through Creer one content at a time and relies on its zeroed
 * output to tell success from a refused name.
 */
#include "services/ImplServiceZV_ProgrammeContenu.h"

#include <set>

#include "data/xi/TXi.h"
#include "model/services/ServiceZV_DocumentJoint.h"
#include "platform/text/Numbers.h"
#include "rules/SupProgrammeContenu.h"

void TServiceProgrammeContenu::DefinirProxies() {
  TXiProgrammeContenu* c = Table();
  TXiProgramme* p = BaseXiZV()->XiProgramme();
  std::vector<TDeclarationParametreService> d{
      Numeros(u"Creer", u"ANumeroProgramme", p),
      Numeros(u"Creer", u"ANumeroCree", c),
      Numeros(u"CreerXNouveaux", u"ANumeroProgramme", p),
      Numeros(u"CreerXNouveaux", u"ANumerosCrees.Elements", c),
      Numeros(u"SupprimerTableau", u"ATableauProgrammeContenus.Elements", c),
  };
  // These four share the same parameter name and table, so one loop declares them; another
  // modifier of that form only needs its name added.
  for (const char16_t* m : {u"ModifierNom", u"ModifierDescription", u"ModifierNoOrdre", u"ModifierNbSeance"})
    d.push_back(Numeros(m, u"ANumeroProgrammeContenu", c));
  DeclarerProxyService<IServiceProgrammeContenu>(d);
}

TRef<IResultat> TServiceProgrammeContenu::Creer(uint32_t ANumeroProgramme, const Chaine& ANom, uint32_t& ANumeroCree) {
  // Reset before the check, so a refused creation leaves 0 rather than the caller's old value.
  ANumeroCree = 0;
  TXi::VerifierReference(BaseXiZV()->XiProgramme(), ANumeroProgramme, false);
  // Computed before the insertion, so the new content does not count towards its own order. In an
  // empty programme the result is 1.
  const int32_t ordre = ProchainNoOrdre(ANumeroProgramme, BaseXiZV());
  ANumeroCree = CreerArticle(Table(), 0, [&](TypeProgrammeContenu& c) {
    c.NoProgramme = ANumeroProgramme;
    c.Nom = ANom;
    c.Description = Chaine();
    c.NbSeance = 1;
    c.NoOrdre = ordre;
  });
  return nullptr;
}

TRef<IResultat> TServiceProgrammeContenu::CreerXNouveaux(uint32_t ANumeroProgramme, uint32_t ANombre,
                                                         const Chaine& ATexte, TCardinalDynArray& ANumerosCrees) {
  // A set keeps the numbers sorted, so the caller receives them in ascending order.
  std::set<uint32_t> crees;
  const auto creer = [&] {
    TXi::VerifierReference(BaseXiZV()->XiProgramme(), ANumeroProgramme, false);
    // Declared outside the loop so that the search never goes back. With (1) to (3) taken and two
    // contents asked for, the first tries 1, 2, 3 and settles on 4, and the second starts at 5.
    uint32_t compteur = 1;
    for (uint32_t i = 0; i < ANombre; ++i)
      for (;; ++compteur) {
        const Chaine nom = ATexte + u" (" + plat::UIntToStr(compteur) + u")";
        uint32_t cree = 0;
        try {
          Creer(ANumeroProgramme, nom, cree);
        } catch (...) {
          // Only a name the programme already has is passed over: the next
          // counter value mends it, nothing mends the others.
          if (!Table()->NumeroArticleDeNoProgrammeEtNom(ANumeroProgramme, nom)) throw;
        }
        // Still 0 when the name was passed over: the inner loop then moves to the next counter
        // value without using up one of the ANombre creations.
        if (cree) {
          crees.insert(cree);
          ++compteur;
          break;
        }
      }
  };
  // The numbers created are handed back however the operation ends.
  try {
    creer();
  } catch (...) {
    // Replaces whatever the array held, even when nothing was created; the exception then
    // continues to the caller.
    ANumerosCrees.assign(crees.begin(), crees.end());
    throw;
  }
  ANumerosCrees.assign(crees.begin(), crees.end());
  return nullptr;
}

TRef<IResultat> TServiceProgrammeContenu::ModifierNom(uint32_t ANumeroProgrammeContenu,
                                                      const Chaine& ANomProgrammeContenu) {
  ModifierArticleSansVerification(Table(), ANumeroProgrammeContenu,
                                  [&](TypeProgrammeContenu& c) { c.Nom = ANomProgrammeContenu; });
  return nullptr;
}

TRef<IResultat> TServiceProgrammeContenu::ModifierDescription(uint32_t ANumeroProgrammeContenu,
                                                              const Chaine& ADescriptionProgrammeContenu) {
  ModifierArticleSansVerification(Table(), ANumeroProgrammeContenu,
                                  [&](TypeProgrammeContenu& c) { c.Description = ADescriptionProgrammeContenu; });
  return nullptr;
}

TRef<IResultat> TServiceProgrammeContenu::ModifierNoOrdre(uint32_t ANumeroProgrammeContenu,
                                                          int32_t ANoOrdreProgrammeContenu, bool AAvecInversion) {
  TypeProgrammeContenu c{};
  Table()->Get(ANumeroProgrammeContenu, c);
  if (AAvecInversion) {
    // Looks for the content that holds the wanted order in the same programme. When there is none,
    // an exchange has no partner and the move ends without any change, still returning null.
    const uint32_t autre = NumeroContenuDOrdre(c.NoProgramme, ANoOrdreProgrammeContenu, BaseXiZV());
    if (!autre) return nullptr;
    const int32_t ancien = c.NoOrdre;
    // The partner takes the old order and the moved content then takes the wanted one: moving the
    // first of 1, 2, 3 to order 3 gives 3, 2, 1.
    ModifierArticleSansVerification(Table(), autre, [&](TypeProgrammeContenu& d) { d.NoOrdre = ancien; });
  }
  c.NoOrdre = ANoOrdreProgrammeContenu;
  Table()->ModifierCS(ANumeroProgrammeContenu, c);
  return nullptr;
}

TRef<IResultat> TServiceProgrammeContenu::ModifierNbSeance(uint32_t ANumeroProgrammeContenu,
                                                           int32_t ANbSeanceProgrammeContenu) {
  ModifierArticleSansVerification(Table(), ANumeroProgrammeContenu,
                                  [&](TypeProgrammeContenu& c) { c.NbSeance = ANbSeanceProgrammeContenu; });
  return nullptr;
}

TRef<IResultat> TServiceProgrammeContenu::SupprimerTableau(const TCardinalDynArray& ATableauProgrammeContenus,
                                                           TypeOptionOperationTableau AOption) {
  return OperationTableau<TResultatBaseSuppressionTableauPartielle>(
      Table(), ATableauProgrammeContenus, AOption, [&](uint32_t n) -> TRef<IResultat> {
        TBaseXiZV* b = BaseXiZV();
        TXi::VerifierReference(Table(), n, false);
        // Each document is detached while the content still exists, since the call names both the
        // document and the content.
        for (uint32_t document : ListeDocumentsJointsDuContenu(n, b))
          AccederServiceDocumentJoint(ListeProxies())->EnleverAuProgrammeContenu(document, n);
        // Read before the destruction because the renumbering needs the programme and the order
        // the content had.
        TypeProgrammeContenu c{};
        Table()->Get(n, c);
        Table()->DetruireCS(n);
        // Must follow the destruction: deleting the second of 1, 2, 3 leaves 1 and 3, and the 3
        // then becomes 2.
        RenumeroterContenusApres(c.NoProgramme, c.NoOrdre, b);
        return nullptr;
      });
}
