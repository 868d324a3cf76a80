// The older layouts of the product's net tables.
//
// A base written by an older version of the product stores some tables in
// the layouts of its time. Each such layout is declared once, as its stored
// record and the class of the layout, and is chosen by the table's row of
// version thresholds (NetBaseZV.h). Older layouts are only read: a base is
// always written in the current layouts, by the current classes.
//
// - `TNetXiAncienne<TNetCourante, TNetAncien>`: the class of an older layout
//   derives from the table's current class, so the table keeps its hooks,
//   defaults, references, managers and SQL description; it reads TNetAncien
//   (a fixed block, or field by field, declared as any stored record,
//   docs/Declarations.md) and converts it:
//   `ConvertirAncien` turns the older record into the current stored record
//   (fields of the same name copied, `CopierChampsDeMemeNom`; a layout
//   overrides it for the fields added since, renamed or stored otherwise),
//   then the current conversion runs on it as for a load (command C).
//   A layout that does not map onto the current stored record (references
//   stored as positions, no ident) overrides `DeserialiserAncien` whole.
//   Writing through an older layout raises.
// - The conversions shared by the older layouts: user and user-group copies
//   found by name and created when missing, the user named by an old
//   scrambled login, the administered person of an old stored pair, and the
//   article number of a reference stored as a position (bases below
//   6.0.99.0, whose reading installs the engine's position manager).
//   No login, password or unscrambled name is traced or logged.
//
// Thread contract: as the base's.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "nettables/NetXiZV.h"
#include "nettables/Type_NetAdministre.h"

// --- Shared conversions ---

// The user copy of that name (letter case as the copies' index compares),
// created with NoOriginal 0 and NoCopieGroupe 0 when the base has none; 0
// for an empty name or without a copy table.
uint32_t NumeroCopieUtilisateurDeNom(TBaseXiZV* ABaseXiZV, const Chaine& ANom);
// The same over the user-group copies (created with NoOriginal 0).
uint32_t NumeroCopieGroupeUtilisateurDeNom(TBaseXiZV* ABaseXiZV, const Chaine& ANom);
// The user copy of the user whose login an older layout stored in the
// scrambled form of its time (ATaille bytes, 36 in the layouts that have
// it): the login unscrambled into the user's name, then its copy.
uint32_t NumeroCopieUtilisateurDeLoginCrypte(TBaseXiZV* ABaseXiZV, const uint8_t* AAncien, size_t ATaille);
// A person by genre ordinal (0 a group, 1 a user) and name, its copy
// created when missing; any other genre gives an empty pair and the error
// "Valeur hors bornes TypeGenreAdministre (%d)" added to AErreur.
TypeAdministre AdministreDeGenreEtNom(TBaseXiZV* ABaseXiZV, uint8_t AGenre, const Chaine& ANom, TRef<IErreur>& AErreur);

// An administered person as the layouts before 8.0.0 stored it (37 packed
// bytes): 0 the genre; 1, 36 bytes: a group's name as an ANSI short string
// of capacity 32, or a user's login in the old scrambled form.
#pragma pack(push, 1)
struct TypeNetAdministreAnsi {
  uint8_t Genre;
  std::array<uint8_t, 36> Donnees;
};
#pragma pack(pop)
ZV_ENREGISTREMENT_FIXE(TypeNetAdministreAnsi, 37, (Genre, 0), (Donnees, 1))
// The person of an old stored pair, as AdministreDeGenreEtNom (a group by
// its name, a user by the name its login gives).
void ConvertirAncienAdministre(TBaseXiZV* ABaseXiZV, const TypeNetAdministreAnsi& AAncien, TypeAdministre& AAdministre,
                               TRef<IErreur>& AErreur);

// The article number of the article read at APosition in ATable's datum,
// through the position manager of the base being read (0 when none is
// installed): a position not found (or 0 when AZeroManquant) gives ADefaut
// when AAvecDefaut, else 0 and the error "Erreur conversion déserialisation
// %s" (ATableAppelante) holding "Article inexistant %s - Position = %d".
uint32_t DeserialiserPosition(TNetXi* ATableAppelante, TXiClientServeur_* ATable, uint32_t APosition,
                              bool AZeroManquant, TRef<IErreur>& AErreur, bool AAvecDefaut, uint32_t ADefaut);

namespace DetailNetXiZV {
template <class T>
struct EstChaineCourte : std::false_type {};
template <int N>
struct EstChaineCourte<TypeChaineCourteAnsi_<N>> : std::true_type {};
template <int N>
struct EstChaineCourte<TypeChaineCourte_<N>> : std::true_type {};
}  // namespace DetailNetXiZV

// Every field of ADestination that ASource has under the same name and of
// the same type is copied, a text goes into a text of the same name whether
// each is a Chaine or a compact text, and a short string of ASource goes into
// a text of the same name; the other fields are left as they are. Either record may be
// a packed layout: values are copied out of and into their bytes.
template <class TSource, class TDestination>
void CopierChampsDeMemeNom(const TSource& ASource, TDestination& ADestination) {
  using namespace DetailNetXiZV;
  boost::mp11::mp_for_each<Membres<TDestination>>([&](auto dd) {
    constexpr size_t i = IndexChamp<TSource>(std::string_view(decltype(dd)::name));
    if constexpr (i != static_cast<size_t>(-1)) {
      using MS = boost::mp11::mp_at_c<Membres<TSource>, i>;
      using TS = std::remove_cvref_t<decltype(ASource.*MS::pointer)>;
      using TD = std::remove_cvref_t<decltype(ADestination.*dd.pointer)>;
      if constexpr (std::is_same_v<TS, TD> && std::is_trivially_copyable_v<TS>) {
        std::memcpy(reinterpret_cast<unsigned char*>(std::addressof(ADestination)) + OffsetChamp<TDestination>(dd.pointer),
                    reinterpret_cast<const unsigned char*>(std::addressof(ASource)) + OffsetChamp<TSource>(MS::pointer),
                    sizeof(TS));
      } else if constexpr (std::is_same_v<TS, TD> ||
                           (std::is_same_v<TS, Chaine> && std::is_same_v<TD, ChaineCompacte>) ||
                           (std::is_same_v<TS, ChaineCompacte> && std::is_same_v<TD, Chaine>)) {
        // The same type, or a text over whichever of its two forms each
        // record holds.
        ADestination.*dd.pointer = ASource.*MS::pointer;
      } else if constexpr ((std::is_same_v<TD, Chaine> || std::is_same_v<TD, ChaineCompacte>) &&
                           EstChaineCourte<TS>::value) {
        TS s;
        std::memcpy(static_cast<void*>(&s),
                    reinterpret_cast<const unsigned char*>(std::addressof(ASource)) + OffsetChamp<TSource>(MS::pointer),
                    sizeof(TS));
        ADestination.*dd.pointer = s.EnChaine();
      }
    }
  });
}

// Raised by the writing of an older layout.
[[noreturn]] void ErreurEcritureDispositionAncienne(TNetXi* ATable);

// --- The class of an older layout ---

template <class TNetCourante, class TNetAncien>
class TNetXiAncienne : public TNetCourante {
 public:
  using TNetCourante::TNetCourante;
  using TX = typename TNetCourante::TypeX;
  using TNetX = typename TNetCourante::TypeNetX;
  using TypeNetAncien = TNetAncien;
  static constexpr bool KAncienFixe = std::is_trivially_copyable_v<TNetAncien>;

  // The older record's size; a record read field by field leaves the
  // engine's buffer as a mark that an article was read.
  void InitialiserInfosArticle(TypeInfosArticle& AInfos) override {
    TNetCourante::InitialiserInfosArticle(AInfos);
    AInfos.TailleNetArticle = KAncienFixe ? TypeInfo<TNetAncien>()->Taille : static_cast<int32_t>(sizeof(uint64_t));
    AInfos.TailleMinimaleNetArticle = KAncienFixe ? 0 : TailleMinimaleChampParChamp(TypeInfo<TNetAncien>());
    AInfos.TailleNetArticlePersistanteFixe = KAncienFixe;
    AInfos.NetArticleAvecFinalisation = false;
  }

  // --- Typed steps of the layout ---
  // The older record -> the current stored record.
  virtual void ConvertirAncien(const TNetAncien& AAncien, TNetX& ACourant, TRef<IErreur>& AErreur) {
    CopierChampsDeMemeNom(AAncien, ACourant);
  }
  // The older record -> the record: ConvertirAncien, then the current
  // conversion as for a load.
  virtual void DeserialiserAncien(const TNetAncien& AAncien, TX& AX, TRef<IErreur>& AErreur) {
    TNetX courant{};
    TRef<IErreur> conversion;
    ConvertirAncien(AAncien, courant, conversion);
    this->DeserialiserArticle(courant, AX, AErreur, C);
    if (conversion) {
      if (AErreur)
        EncapsulerErreur(TRef<IResultat>(conversion), AErreur, Chaine());
      else
        AErreur = conversion;
    }
  }
  // A record read field by field, in its declared order.
  virtual void LireNetArticleAncien(IFormatter* AFormatter, TNetAncien& AAncien) {
    if constexpr (!KAncienFixe) this->template LireValeurNet<TNetAncien, TNetAncien>(AFormatter, AAncien);
  }

  // --- Engine's steps ---
  // An older stored record is always read by LireNetArticle_ below.
  const uint8_t* NetArticleEnPlace_(IFormatter*) override { return nullptr; }
  void LireNetArticle_(IFormatter* AFormatter, std::vector<uint8_t>& ANetArticle) override {
    this->FCommandeRecue = C;
    TNetCourante::Couche::LireNetArticle_(AFormatter, ANetArticle);
    if constexpr (!KAncienFixe) {
      std::fill(ANetArticle.begin(), ANetArticle.end(), uint8_t{0});
      FAncien = TNetAncien{};
      this->FHorsBornes = false;
      LireNetArticleAncien(AFormatter, FAncien);
      FAncienHorsBornes = this->FHorsBornes;
    }
  }
  void DeserialiserArticle_(const uint8_t* ANetArticle, void* AXiArticle, TRef<IErreur>& AErreur,
                            TObject*) override {
    this->FCommandeRecue = C;
    TNetAncien ancien{};
    if constexpr (KAncienFixe) {
      if (!TypeInfo<TNetAncien>()->LireDisposition(ANetArticle, &ancien))
        ErreurDeserialisationArticle(this, TexteDispositionRefusee(TypeInfo<TNetAncien>(), ANetArticle));
    } else {
      if (FAncienHorsBornes) ErreurDeserialisationArticle(this, u"Valeur hors bornes");
      ancien = FAncien;
    }
    AErreur = nullptr;
    DeserialiserAncien(ancien, *static_cast<TX*>(AXiArticle), AErreur);
  }
  void SerialiserArticle_(const void*, uint8_t*, TRef<IErreur>&, uint32_t) override {
    ErreurEcritureDispositionAncienne(this);
  }
  void EcrireNetArticle_(IFormatter*, const std::vector<uint8_t>&) override { ErreurEcritureDispositionAncienne(this); }
  void FinaliserNetArticle(std::vector<uint8_t>&) override {}

 private:
  TNetAncien FAncien{};
  bool FAncienHorsBornes = false;
};
