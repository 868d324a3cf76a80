// For the tests of the curriculum, module and subject services: the family
// service as their cascades reach it (it notes the copies and the removals
// of an element's families), and a subject that an element brings, made as
// the screens make one.
//
// Thread contract: tests only, main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/base/BaseXiZV.h"
#include "model/services/ServiceZV_Famille.h"
#include "model/testing/ArticleEssai.h"
#include "services/testing/NoteurService.h"

namespace EssaiServicesZV {

// Notes "Famille.Dupliquer <source> <genre> <copy>" and
// "Famille.Enlever <genre> <element>".
class TFamillesNoteur : public TNoteurService<IServiceFamille> {
 public:
  using TNoteurService::TNoteurService;
  TRef<IResultat> DupliquerPourLElementDuGenre(uint32_t ASource, TypeGenreFamilles AGenre, uint32_t ACopie) override {
    Noter(u"Famille.Dupliquer " + Nombre(ASource) + u" " + Nombre(static_cast<uint32_t>(AGenre)) + u" " +
          Nombre(ACopie));
    return nullptr;
  }
  TRef<IResultat> EnleverSousFamillesAElementDuGenre(TypeGenreFamilles AGenre, uint32_t AElement,
                                                     TypeOptionOperationTableau) override {
    Noter(u"Famille.Enlever " + Nombre(static_cast<uint32_t>(AGenre)) + u" " + Nombre(AElement));
    return nullptr;
  }

 private:
  static Chaine Nombre(uint32_t ANombre) { return plat::FromUtf8(std::to_string(ANombre)); }
};

// The subject brought by the curriculum or the module: elective under the
// label when one is given, compulsory otherwise.
inline uint32_t Apporter(TBaseXiZV* ABase, uint32_t& AIdent, uint32_t AMatiere, TypeGenreApport AGenre,
                         uint32_t AElement, uint32_t ALibelle = 0) {
  return TestZV::NouvelArticle(*ABase->XiMatiereCursus(), AIdent, [&](TypeMatiereCursus& m) {
    m.NumeroMatiere = AMatiere;
    m.GenreApport = AGenre;
    m.NumeroElement = AElement;
    m.Nature = ALibelle ? NA_AuChoix : NA_Obligatoire;
    m.NumeroLibelle = ALibelle;
  });
}

}  // namespace EssaiServicesZV
