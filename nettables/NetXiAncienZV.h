// The common form of an older layout of a product net table.
//
// The class of an older layout derives from its table's current class (so
// its hooks, references, SQL description and managers are the current
// ones) and only reads: it reads the stored record TNetAncien (a fixed
// block, or field by field when it holds texts), converts it to the
// current stored record (`ConvertirAncien`, by default the fields of the
// same name) and runs the current conversion on the result; a layout that
// does not map onto the current stored record overrides
// `DeserialiserAncien` whole. Writing raises: a base is always written in
// the current layouts.
//
// Thread contract: as the base's.
#pragma once

#include <cstring>

#include "nettables/NetXiZV.h"

namespace DetailNetXiAncien {
template <class B, class X, class N>
B CoucheDe(TNetXiTypeSur<B, X, N>*);
template <class B, class X, class N>
X ArticleDe(TNetXiTypeSur<B, X, N>*);
template <class B, class X, class N>
N NetDe(TNetXiTypeSur<B, X, N>*);
}  // namespace DetailNetXiAncien

// The fields of AAncien copied into those of the same name and type, or
// whose value goes over as it stands (an ANSI short string into a text).
template <class TAncien, class TCourant>
void CopierChampsDeMemeNom(const TAncien& AAncien, TCourant& ACourant) {
  DetailNetXiZV::PourChaqueChamp<TAncien, TCourant>(AAncien, ACourant, [](const auto& AChampAncien, auto& AChamp, auto) {
    AChamp = AChampAncien;
  });
}

template <class TNetCourante, class TNetAncien>
class TNetXiAncienne : public TNetCourante {
 public:
  using TCouche = decltype(DetailNetXiAncien::CoucheDe(static_cast<TNetCourante*>(nullptr)));
  using TX = decltype(DetailNetXiAncien::ArticleDe(static_cast<TNetCourante*>(nullptr)));
  using TNetX = decltype(DetailNetXiAncien::NetDe(static_cast<TNetCourante*>(nullptr)));
  static constexpr bool KFixeAncien = std::is_trivially_copyable_v<TNetAncien>;

  using TNetCourante::TNetCourante;

  // The old record -> the current stored record.
  virtual void ConvertirAncien(const TNetAncien& AAncien, TNetX& ACourant, TRef<IErreur>& AErreur) {
    CopierChampsDeMemeNom(AAncien, ACourant);
  }
  // The old record -> the record: ConvertirAncien, then the current
  // conversion of a load.
  virtual void DeserialiserAncien(const TNetAncien& AAncien, TX& AX, TRef<IErreur>& AErreur) {
    TNetX courant{};
    ConvertirAncien(AAncien, courant, AErreur);
    this->DeserialiserArticle(courant, AX, AErreur, C);
  }

  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override {
    TNetCourante::InitialiserInfosArticle(AInfos);
    AInfos.TailleNetArticle =
        KFixeAncien ? TypeInfo<TNetAncien>()->Taille : static_cast<int32_t>(sizeof(TNetAncien));
    AInfos.TailleNetArticlePersistanteFixe = KFixeAncien;
    AInfos.NetArticleAvecFinalisation = !KFixeAncien;
  }
  void LireNetArticle_(IFormatter* AFormatter, std::vector<uint8_t>& ANetArticle) override {
    TCouche::LireNetArticle_(AFormatter, ANetArticle);
    if constexpr (!KFixeAncien) {
      FAncien = TNetAncien{};
      this->FHorsBornes = false;
      this->LireValeurNet(AFormatter, FAncien);
      FAncienHorsBornes = this->FHorsBornes;
    }
  }
  void EcrireNetArticle_(IFormatter*, const std::vector<uint8_t>&) override { Refuser(); }
  void SerialiserArticle_(const void*, uint8_t*, TRef<IErreur>&, uint32_t) override { Refuser(); }
  void DeserialiserArticle_(const uint8_t* ANetArticle, void* AXiArticle, TRef<IErreur>& AErreur,
                            TObject*) override {
    TNetAncien ancien{};
    if constexpr (KFixeAncien) {
      if (!TypeInfo<TNetAncien>()->LireDisposition(ANetArticle, &ancien))
        ErreurDeserialisationArticle(this, u"Valeur hors bornes");
    } else {
      if (FAncienHorsBornes) ErreurDeserialisationArticle(this, u"Valeur hors bornes");
      ancien = FAncien;
    }
    AErreur = nullptr;
    DeserialiserAncien(ancien, *static_cast<TX*>(AXiArticle), AErreur);
  }
  void FinaliserNetArticle(std::vector<uint8_t>&) override {}

 private:
  [[noreturn]] void Refuser() {
    throw EExceptionEcritureFichier(TRef<IResultat>(NouvelleErreurNet(
        plat::Format(u"La disposition %s n'est jamais écrite", {Chaine(this->ClassType()->ClassName())}))));
  }
  TNetAncien FAncien{};
  bool FAncienHorsBornes = false;
};

// A 7-byte set of the weeks 1 to 52 of the oldest layouts, as a week set.
inline TypeDomaine DomaineDeSemaines7(const std::array<uint8_t, 7>& ASemaines) {
  uint64_t bits = 0;
  std::memcpy(&bits, ASemaines.data(), 7);
  return TypeDomaine::DepuisBits(bits);
}

// The value of a field of a packed layout, through an aligned copy (a
// packed layout puts fields at any offset).
template <class R, class T>
T ChampPacke(const R& AEnregistrement, T R::*AChamp) {
  T valeur;
  std::memcpy(static_cast<void*>(&valeur),
              reinterpret_cast<const char*>(&AEnregistrement) + DetailNetXiZV::OffsetChamp<R>(AChamp), sizeof valeur);
  return valeur;
}
