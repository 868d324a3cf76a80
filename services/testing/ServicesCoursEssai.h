// For the tests of the course service: the working copy of the resource
// services' tests (a connected super-user, the business rules registered),
// and courses, families and resource relations made as the screens make
// them.
//
// Thread contract: tests only, main thread.
#pragma once

#include <functional>
#include <string>

#include "services/testing/ServicesRessourceEssai.h"

namespace EssaiServicesZV {

struct TServicesCoursEssai : TServicesRessourceEssai {
  TServicesCoursEssai() : TServicesRessourceEssai(false) {}

  // A simple course that is not mobile, on those weeks (course and
  // potential), changed by AChanger.
  uint32_t Cours(const TypeDomaine& ASemaines, const std::function<void(TypeCours&)>& AChanger = {}) {
    return S.P.Cours([&](TypeCours& c) {
      c.ParenteCours = CoursSimple;
      c.Etat = APoser;
      c.DomaineCours = c.DomainePotentiel = ASemaines;
      c.NombreSemaines = ASemaines.CompterSemaines();
      c.Duree = 2;
      c.Place = Base()->ParametresTemps()->NONPLACE();
      if (AChanger) AChanger(c);
    });
  }
  // A parent of those weeks and its children, each on its weeks; the
  // children's numbers in AFils.
  uint32_t Famille(const std::vector<TypeDomaine>& ASemainesFils, TCardinalDynArray& AFils) {
    TypeDomaine tout;
    for (const TypeDomaine& d : ASemainesFils) tout += d;
    const uint32_t pere = Cours(tout, [](TypeCours& c) { c.ParenteCours = CoursPere; });
    AFils.clear();
    for (const TypeDomaine& d : ASemainesFils) {
      AFils.push_back(Cours(d, [](TypeCours& c) { c.ParenteCours = CoursFils; }));
      TestZV::NouvelArticle(*Base()->XiRelationParenteCours(), S.P.Ident, [&](TypeRelationParenteCours& r) {
        r.NumeroCoursPere = pere;
        r.NumeroCoursFils = AFils.back();
      });
    }
    return pere;
  }
  // The default weighting and the typology "Aucun" (those of a course the
  // fixture makes), as a loaded base has them.
  bool DefautsDeBaseChargee() {
    const TypeCours c = LireCours(Cours({1}));
    Base()->XiPonderation()->FNumeroArticleDefaut = c.NumeroPonderation;
    Base()->XiTypologieCours()->FNumeroTypologieAucun = c.NumeroTypologie;
    return true;
  }
  // A resource of that genre, made as the screens make one.
  uint32_t Ressource(TypeGenreRessource AGenre, const Chaine& ANom, uint32_t ANombreSalles = 1) {
    const uint32_t n = S.P.Ressource(AGenre, ANom);
    if (ANombreSalles != 1) {
      TypeRessource r = Lire(n);
      r.NombreSalles = ANombreSalles;
      Base()->XiRessource()->ModifierCS(n, r);
    }
    return n;
  }
  // A relation of the course with the resource on those weeks.
  uint32_t Relation(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ASemaines) {
    return TestZV::NouvelArticle(*Base()->XiRelationCours(), S.P.Ident, [&](TypeRelationCours& r) {
      r.NumeroCours = ACours;
      r.NumeroRessource = ARessource;
      r.Genre = Lire(ARessource).Genre;
      r.DomaineRelation = ASemaines;
    });
  }
  // A user copy other than the connected user's (whose copy was made
  // before the net base counted idents).
  uint32_t AutreCopieUtilisateur() {
    Base()->XiCopieUtilisateur()->SetCompteurIdent(100);
    return Base()->XiCopieUtilisateur()->CreerCS({0, 6, u"Autre", 0});
  }
  uint32_t CopieGroupe() { return Base()->XiCopieGroupeUtilisateur()->CreerCS({0, 3, u"Groupe"}); }
  TypeCours LireCours(uint32_t ANumero) {
    TypeCours c{};
    Base()->XiCours()->Get(ANumero, c);
    return c;
  }
  // The relations of the course, "resource:[weeks]" each, in the order of
  // the relation table's key by course, genre and resource.
  std::vector<std::string> Relations(uint32_t ACours) {
    std::vector<std::string> r;
    for (uint32_t n : Base()->XiRelationCours()->NumerosArticlesDeCoursNumero(ACours)) {
      TypeRelationCours x{};
      Base()->XiRelationCours()->Get(n, x);
      r.push_back(std::to_string(x.NumeroRessource) + ":" + plat::ToUtf8(x.DomaineRelation.ToStringCourte()));
    }
    return r;
  }
  // The message of the result the call raises or answers; empty when none.
  static Chaine Message(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const EResultat& e) {
      return e.Resultat()->GetMessage();
    } catch (const Exception& e) {
      return e.Message();
    }
    return u"";
  }
  static Chaine MessageDe(const TRef<IResultat>& AResultat) { return AResultat ? AResultat->GetMessage() : u""; }

  TypeCours Tampon{};
};

}  // namespace EssaiServicesZV
