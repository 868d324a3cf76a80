// The product's net base: the networked counterpart of the product base
// (`TBaseXiZV`), with the complete, ordered list of the product's net data.
//
// Its data, in order: the base-parameter datum "PARAMBASE" with the eight
// blocks (half-board, hour labels, tasks, teacher statuses, sites,
// configuration, time, letter head), then one net table per product table,
// the 78 rows of `LignesNetBaseZV` in their order, which is the order of
// loading and saving (each table after the tables it refers to). Each row
// is declared once as data: its table, its Xi class, its datum name (written
// exactly as the product's other programs write it: "CopieGroupeUtilisateur",
// ".ABE"), its suffix in the multi-file layout (none: the single file), its
// older layouts with their thresholds, its current class (none: the table no
// longer exists from then on), the version that created it and whether it
// has initial articles.
//
// The class of each table is chosen by the base's version from its row; a
// class is made by the factory registered under its name
// (`RecenserClasseNetXiZV`). A current class without factory stands as the
// least form (`TNetXiZVMinimale`): an empty datum read and written, a
// non-empty one refused by the table's name. An older layout without
// factory is refused: "La disposition %s de la table %s n'est pas lue par ce
// programme" (EExceptionNet), which fails the opening or the reading.
//
// A base below 7.0.0.0 keeps each table in its own file (the row's suffix;
// the table's own file, the first article-sized block of which is its
// header, nettables/NetXiZV.h) and the external files' configuration is
// reset from the base's name; from then on every datum is in the base's
// single file. The tables of a base read below 6.0.99.0, while they still
// have the layouts of that version, share one manager of the references
// stored by position (`TGestionnaireCleEtrangereALaPosition`), which
// records each article's position as it is read. Setting a base's version
// to the version of writing makes its net data again with the current
// classes, which converts what was read; writing a base always does it
// first. The version of writing is "ZENTAVIO" 8.0.6.7; a base read later
// than 8.0.6 is refused ("Lecture de base ultérieure impossible"); the
// product's file layouts are nettables/SupFormatters.h.
//
// Thread contract: main thread.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "net/netbase/NetBaseTrans.h"
#include "nettables/NetParametresBaseZV.h"
#include "nettables/NetXiZV.h"
#include "nettables/SupFormatters.h"

class TBaseXiZV;

struct TypeVersionCreationNetXi {
  uint32_t Version = 0, SousVersion = 0, Release = 0, SousRelease = 0;
};

// One row of the product net base.
struct TypeLigneNetBaseZV {
  uint32_t Numero;
  std::u16string_view Table;
  std::u16string_view ClasseXi;
  std::u16string_view Nom;
  // Empty: always in the base's single file.
  std::u16string_view Suffixe;
  std::array<TypeDispositionNetXi, 6> Anciennes;
  uint32_t NombreAnciennes;
  // Empty: no table from the last threshold on.
  std::u16string_view Courante;
  TypeVersionCreationNetXi VersionCreation;
  bool ArticlesInitiaux;

  std::span<const TypeDispositionNetXi> Dispositions() const { return {Anciennes.data(), NombreAnciennes}; }
};

inline constexpr size_t KNombreLignesNetBaseZV = 78;
const std::array<TypeLigneNetBaseZV, KNombreLignesNetBaseZV>& LignesNetBaseZV();
// The class name a row gives for AVersion (empty: no table).
std::u16string_view ClasseNetXiPourVersion(const TypeLigneNetBaseZV& ALigne, const TypeVersion& AVersion);

class TNetBaseZV;
// Makes the net table of a row: (base, row, Xi table).
using TFabriqueNetXiZV = TNetXi* (*)(TNetBaseZV* ANetBase, const TypeLigneNetBaseZV& ALigne, TXiClientServeur_* AXi);
// Registers the factory of a class by its name (at start-up).
void RecenserClasseNetXiZV(std::u16string_view AClasse, TFabriqueNetXiZV AFabrique);
TFabriqueNetXiZV FabriqueNetXiZV(std::u16string_view AClasse);
// The factory of a class that takes (base, name, table, product base).
template <class C>
TNetXi* FabriqueNetXiZVDe(TNetBaseZV* ANetBase, const TypeLigneNetBaseZV& ALigne, TXiClientServeur_* AXi);
template <class C, class G>
TNetXi* FabriqueNetXiZVAvecGestionnaire(TNetBaseZV* ANetBase, const TypeLigneNetBaseZV& ALigne,
                                        TXiClientServeur_* AXi);

// The product's base-parameter datum: created with the base, of creation
// version 7.0.0.0; its header steps only clear their result.
class TNetDonneeParametresBaseZV : public TNetDonneeParametresBase {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  explicit TNetDonneeParametresBaseZV(TObjetInterfacable* ANetBase);
  void LireEntete(IFormatter*, TRef<IErreur>& AErreur) override { AErreur = nullptr; }
  void EcrireEntete(IFormatter*, TRef<IErreur>& AErreur) override { AErreur = nullptr; }
};

class TNetBaseZV : public TNetBaseMonoFichier, public virtual IGrilleHoraireConvertieZV {
  ZV_INTERFACES(TNetBaseMonoFichier, IGrilleHoraireConvertieZV)

 public:
  // Over ABaseXiZV (not owned), at the version of writing.
  TNetBaseZV(uint32_t ARang, TBaseXiZV* ABaseXiZV, TypeEtatsBase AEtats,
             const TRef<IPersonnalisationNetBase>& APersonnalisation = nullptr);
  ~TNetBaseZV() override;

  TBaseXiZV* BaseXiZV() const { return FBaseXiZV; }
  TNetDonneeParametresBaseZV* NetDonneeParametresBaseZV() const;
  // The net table of a row (by its 1-based number), nil when the version
  // gives none.
  TNetXi* NetTableDeLigne(uint32_t ANumero) const { return FNetTablesLignes.at(ANumero - 1); }
  // The blocks' network forms, in their order.
  const std::vector<TNetParametresBase*>& NetParametresBase() const { return FNetParametres; }

  // The engine's verdict, then the layouts this program does not read.
  bool VerifierVersionLisible(int ACodeAnalyse, const TClasseNetFormatter* AClasse, TRef<IErreur>& AErreur,
                              const TypeVersion& AVersion) override;
  // Registers the table: below 7.0.0.0 in the file of ASuffixe, otherwise
  // (or without suffix) in the single file.
  void AjouterNetXi(TNetXi* ANetXi, std::u16string_view ASuffixe);
  // The grid the base being read was written with, while it is read onto
  // another one (ebEnConversionGrilleHoraire): set by the reading of its
  // parameter section, before its tables are read.
  uint32_t GetAnciennesPlacesParJour() override { return FAnciennesPlacesParJour; }
  uint32_t GetAnciennesHeuresParJour() override { return FAnciennesHeuresParJour; }
  void SetGrilleLue(uint32_t APlacesParJour, uint32_t AHeuresParJour) {
    FAnciennesPlacesParJour = APlacesParJour;
    FAnciennesHeuresParJour = AHeuresParJour;
  }
  // The grid a conversion reads the base onto (given by whoever converts,
  // before the base is opened): the opening sets the time block to it.
  struct TypeGrilleCibleZV {
    uint32_t PlacesParJour = 0;
    uint32_t HeuresParJour = 0;
    uint8_t JoursOuvres = 0;
  };
  void SetGrilleCibleConversion(const TypeGrilleCibleZV& AGrille) { FGrilleCible = AGrille; }
  const TypeGrilleCibleZV& GrilleCibleConversion() const { return FGrilleCible; }
  // In the current layouts: the base takes the version of writing first.
  void EcrireBase(IBinaryFormatter* AFormatter, TRef<IErreur>& AErreur) override;

 protected:
  void CreerNetDonnees() override;
  TNetDonneeParametresBase* CreerNetDonneeParametresBase() override;
  void ViderBaseXi() override;

 private:
  TBaseXiZV* FBaseXiZV;
  uint32_t FAnciennesPlacesParJour = 0;
  uint32_t FAnciennesHeuresParJour = 0;
  TypeGrilleCibleZV FGrilleCible;
  std::vector<TNetParametresBase*> FNetParametres;                        // owned by the datum
  std::array<TNetXi*, KNombreLignesNetBaseZV> FNetTablesLignes{};         // owned by the base's data
};

template <class C>
TNetXi* FabriqueNetXiZVDe(TNetBaseZV* ANetBase, const TypeLigneNetBaseZV& ALigne, TXiClientServeur_* AXi) {
  return Creer<C>(ANetBase, Chaine(ALigne.Nom), AXi, ANetBase->BaseXiZV());
}
// The same, with its initial-article manager G (made over the product base).
template <class C, class G>
TNetXi* FabriqueNetXiZVAvecGestionnaire(TNetBaseZV* ANetBase, const TypeLigneNetBaseZV& ALigne,
                                        TXiClientServeur_* AXi) {
  TNetXi* table = FabriqueNetXiZVDe<C>(ANetBase, ALigne, AXi);
  table->SetGestionnaireArticlesInitiaux(
      TRef<IGestionnaireArticlesInitiaux>(Creer<G>(ANetBase->BaseXiZV())));
  return table;
}
