// The two availability tables on the network (rows 35 and 36 of the
// product net base): one stored layout for both, a packed block of 25
// bytes: Ident 0, IdentArticle 4 (the ident of the course or resource,
// required), Genre 8 (one byte, checked on reading), PlaceDebut 9,
// PlaceFin 13, DomaineDisponibilite 17 (8 bytes).
//
// Hooks on the changes applied through the network:
// - a course availability created or modified tells the course table that
//   its course changed indirectly; a deletion tells nothing (the article
//   is gone by then);
// - a resource availability marks its resource to refresh (the rules'
//   `AjouterRessourceAMettreAJour`): before a deletion, while it still
//   exists, and after a creation or a modification.
//
// While the base is read with its time grid converted
// (ebEnConversionGrilleHoraire), the range of places of an availability
// read, whatever its layout, is converted to the new grid
// (nettables/GrilleHoraireLueZV.h); one that keeps no place there loses its
// element (number 0). The layouts of bases below 6.0.99 are in
// nettables/NetTableZV_DisponibiliteAnciennes.h.
//
// SQL: "ZTV_DISPONIBILITECOURS" and "ZTV_DISPONIBILITERESSOURCE", the same
// columns (IDENTARTICLE a reference to the course, to the resource).
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_Disponibilite.h"
#include "nettables/NetXiZV.h"

#pragma pack(push, 1)
struct TypeNetDisponibilite {
  uint32_t Ident;
  uint32_t IdentArticle;
  TypeGenreDisponibilite Genre;
  uint32_t PlaceDebut;
  uint32_t PlaceFin;
  TypeDomaine DomaineDisponibilite;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetDisponibilite, 25, (Ident, 0, EstIdent()), (IdentArticle, 4), (Genre, 8),
                       (PlaceDebut, 9), (PlaceFin, 13), (DomaineDisponibilite, 17))

// The member shared by both tables, over the in-memory record TX whose
// element lies in the table of class name ATableElement.
// The range converted when ATable's base is read with its grid converted;
// false when it keeps no place in the new grid. A grid read without places
// leaves the range as it is and adds "Grille horaire lue sans place" to
// AErreur.
bool ConvertirPlacesDisponibiliteSiConversion(TNetXiZV* ATable, uint32_t& APlaceDebut, uint32_t& APlaceFin,
                                              TRef<IErreur>& AErreur);

template <class TX, const char16_t* ATableElement>
class TNetDisponibiliteZV : public TNetXiZVType<TX, TypeNetDisponibilite> {
  using Base = TNetXiZVType<TX, TypeNetDisponibilite>;

 public:
  using Base::Base;
  void DeserialiserArticle(const TypeNetDisponibilite& ANet, TX& AX, TRef<IErreur>& AErreur,
                           T_NetCommande ACommande) override {
    Base::DeserialiserArticle(ANet, AX, AErreur, ACommande);
    AX.NumeroArticle =
        IdentEnNumeroOuErreur(this->TableDeNom(ATableElement), ANet.IdentArticle, true, this->FXi, AErreur, false, 0);
    if (!ConvertirPlacesDisponibiliteSiConversion(this, AX.PlaceDebut, AX.PlaceFin, AErreur)) AX.NumeroArticle = 0;
  }
  void SerialiserArticle(const TX& AX, TypeNetDisponibilite& ANet, TRef<IErreur>& AErreur, uint32_t ANumero) override {
    Base::SerialiserArticle(AX, ANet, AErreur, ANumero);
    ANet.IdentArticle =
        NumeroEnIdentOuErreur(this->TableDeNom(ATableElement), AX.NumeroArticle, true, this->FXi, AErreur, false, 0);
  }
  // The declared columns, then the element's ident.
  void GetValeursStructure(const TDictionnaireStructureChamp& AChamps, const void* ANetArticle) override {
    Base::GetValeursStructure(AChamps, ANetArticle);
    const uint32_t ident = static_cast<const TypeNetDisponibilite*>(ANetArticle)->IdentArticle;
    if (TStructureChamp* c = AChamps.GetChamp(u"IDENTARTICLE")) c->SetValeur(ident);
  }

 protected:
  // The element of an existing availability; 0 when there is none.
  uint32_t ElementDe(uint32_t ANumero) const {
    TX disponibilite{};
    auto* table = static_cast<TXiClientServeur<TX>*>(this->FXi);
    return ANumero != 0 && table && table->TryGet(ANumero, disponibilite) ? disponibilite.NumeroArticle : 0;
  }
};

inline constexpr char16_t KTableCoursDisponibilite[] = u"TXiCours";
inline constexpr char16_t KTableRessourceDisponibilite[] = u"TXiRessource";

class TNetDisponibiliteCours : public TNetDisponibiliteZV<TypeDisponibiliteCours, KTableCoursDisponibilite> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetDisponibiliteZV::TNetDisponibiliteZV;
  ZV_STRUCTURE_NET_DECLAREE
  void FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) override;
};

class TNetDisponibiliteRessource
    : public TNetDisponibiliteZV<TypeDisponibiliteRessource, KTableRessourceDisponibilite> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TNetDisponibiliteZV::TNetDisponibiliteZV;
  ZV_STRUCTURE_NET_DECLAREE
  void FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero, void* AContenu) override;
  void FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) override;
};
