// The layout of both availability tables in bases below 6.0.99, read only
// (`TNetDisponibiliteCoursAvant7_0_0`, `TNetDisponibiliteRessourceAvant7_0_0`):
// 24 bytes with the alignment of their fields, the element's position in
// the course's (resource's) stream (0 or a position of no element gives 0
// and an error), the kind (1 byte, 3 of padding), the first and last
// places, the weeks as a 7-byte set (1 byte of padding). An availability
// read gets a fresh ident; its places are converted as the current
// layout's when the time grid is.
//
// Thread contract: as the base's.
#pragma once

#include <array>

#include "nettables/NetTableZV_Disponibilite.h"
#include "nettables/DomaineHebdomadaireAncienZV.h"
#include "nettables/NetXiAncienZV.h"

struct TypeNetDisponibiliteAvant7_0_0 {
  int32_t PositionArticle;
  TypeGenreDisponibilite Genre;
  std::array<uint8_t, 3> NonLu5;
  uint32_t PlaceDebut;
  uint32_t PlaceFin;
  std::array<uint8_t, 7> DomaineDisponibilite;
  uint8_t NonLu23;
};
ZV_ENREGISTREMENT_FIXE(TypeNetDisponibiliteAvant7_0_0, 24, (PositionArticle, 0), (Genre, 4), (NonLu5, 5),
                       (PlaceDebut, 8), (PlaceFin, 12), (DomaineDisponibilite, 16), (NonLu23, 23))

// The layout over the current class TNetCourante of either table.
template <class TNetCourante, class TX>
class TNetDisponibiliteAvant7_0_0 : public TNetXiAncienne<TNetCourante, TypeNetDisponibiliteAvant7_0_0> {
  using TBase = TNetXiAncienne<TNetCourante, TypeNetDisponibiliteAvant7_0_0>;

 public:
  using TBase::TBase;
  void DeserialiserAncien(const TypeNetDisponibiliteAvant7_0_0& AAncien, TX& AX, TRef<IErreur>& AErreur) override {
    AX.Ident = this->FXi->GetIdentValide();
    AX.NumeroArticle = DeserialiserPosition(this, this->TableDeNom(TableElement()),
                                                  static_cast<uint32_t>(AAncien.PositionArticle), true, AErreur,
                                                  false, 0);
    AX.Genre = AAncien.Genre;
    AX.PlaceDebut = AAncien.PlaceDebut;
    AX.PlaceFin = AAncien.PlaceFin;
    AX.DomaineDisponibilite = DomaineDepuisHebdomadaire(AAncien.DomaineDisponibilite);
    if (!ConvertirPlacesDisponibiliteSiConversion(this, AX.PlaceDebut, AX.PlaceFin, AErreur)) AX.NumeroArticle = 0;
  }

 private:
  static std::u16string_view TableElement() {
    return std::is_same_v<TX, TypeDisponibiliteCours> ? KTableCoursDisponibilite : KTableRessourceDisponibilite;
  }
};

class TNetDisponibiliteCoursAvant7_0_0
    : public TNetDisponibiliteAvant7_0_0<TNetDisponibiliteCours, TypeDisponibiliteCours> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetDisponibiliteAvant7_0_0::TNetDisponibiliteAvant7_0_0;
};

class TNetDisponibiliteRessourceAvant7_0_0
    : public TNetDisponibiliteAvant7_0_0<TNetDisponibiliteRessource, TypeDisponibiliteRessource> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetDisponibiliteAvant7_0_0::TNetDisponibiliteAvant7_0_0;
};
