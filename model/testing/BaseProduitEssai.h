// For tests of the product tables that need the whole working copy: a
// product base whose connected user (user 5 of the user database) has its
// copy, and the articles most tables refer to, each made as the screens
// make one (the table's initial values, a new ident, then the changes).
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/object/Possede.h"
#include "model/base/BaseXiZV.h"
#include "model/testing/ArticleEssai.h"
#include "model/testing/UtilisateurConnecteEssai.h"

namespace TestZV {

struct TBaseProduitEssai {
  TBaseProduitEssai()
      : Connecte(Creer<TUtilisateurConnecteNumero>(5)), B(CreerPossede<TBaseXiZV>(0, Connecte)) {
    Copie = B->XiCopieUtilisateur()->CreerCS({++Ident, 5, u"Connecté", 0});
  }

  // A resource of that genre, name and code.
  uint32_t Ressource(TypeGenreRessource AGenre, const Chaine& ANom = u"", const Chaine& ACode = u"") {
    TypeRessource r;
    B->XiRessource()->InitialiserRessource(r, AGenre);
    r.Ident = ++Ident;
    r.Nom = ANom;
    r.Code = ACode;
    return B->XiRessource()->CreerCS(r);
  }
  // A subject of that label and daily maximum of hours.
  uint32_t Matiere(const Chaine& ALibelle, uint32_t AMaxHeuresJour = 0) {
    return NouvelArticle(*B->XiMatiere(), Ident, [&](TypeMatiere& m) {
      m.Libelle = ALibelle;
      m.MaxHeuresJour = AMaxHeuresJour;
    });
  }
  uint32_t Eleve(const Chaine& ANom) {
    return NouvelArticle(*B->XiEleve(), Ident, [&](TypeEleve& e) { e.Nom = ANom; });
  }
  // A course with a subject, the weighting and the typology of the tests,
  // changed by AChanger.
  uint32_t Cours(const std::function<void(TypeCours&)>& AChanger = {}) {
    if (!FPonderation) {
      FMatiereCours = Matiere(u"Matière des cours");
      FPonderation = NouvelArticle(*B->XiPonderation(), Ident, [](TypePonderation&) {});
      FTypologie = NouvelArticle(*B->XiTypologieCours(), Ident, [](TypeTypologieCours& t) { t.Nom = u"Aucun"; });
    }
    return NouvelArticle(*B->XiCours(), Ident, [&](TypeCours& c) {
      c.NumeroMatiere = FMatiereCours;
      c.NumeroPonderation = c.NumeroPonderationT2 = FPonderation;
      c.NumeroTypologie = FTypologie;
      if (AChanger) AChanger(c);
    });
  }

  TRef<IGestionUtilisateurConnecte> Connecte;
  TPossede<TBaseXiZV> B;
  uint32_t Ident = 0;
  uint32_t Copie = 0;

 private:
  uint32_t FMatiereCours = 0, FPonderation = 0, FTypologie = 0;
};

}  // namespace TestZV
