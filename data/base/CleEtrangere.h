// Key translation, and foreign keys stored as positions.
//
// Older base files stored a reference to another table's article as that
// article's position in the file instead of its ident. While such a file is
// read, every table reports, for each article it creates, the stream
// position it was read from and the number it received; a reference read
// later is turned back into an article number through that record.
//
// `TTranslateurCle` maps, per data name (for tables, the table's class
// name), a Cardinal source key to a Cardinal destination key.
// `TGestionnaireCleEtrangereALaPosition` uses it for positions; it lives
// for the reading of one base file.
//
// Thread contract: one reader at a time.
#pragma once

#include <cstdint>
#include <map>
#include <typeindex>

#include "data/xi/TXiClientServeur.h"
#include "foundation/object/Possede.h"
#include "foundation/object/Resultat.h"
#include "foundation/object/TObjetInterfacable.h"

class TTranslateurCle : public TObject {
 public:
  // A second source key replaces the first.
  void Ajouter(const Chaine& ANomDonnee, uint32_t ASource, uint32_t ADestination);
  void Ajouter(const TXi* ATable, uint32_t ASource, uint32_t ADestination) {
    Ajouter(ATable->NomClasse(), ASource, ADestination);
  }
  // True and the destination when both the name and the source are known.
  bool Translater(const Chaine& ANomDonnee, uint32_t ASource, uint32_t& ADestination) const;
  bool Translater(const TXi* ATable, uint32_t ASource, uint32_t& ADestination) const {
    return Translater(ATable->NomClasse(), ASource, ADestination);
  }
  // In place: unchanged when not found.
  void Translater(const Chaine& ANomDonnee, uint32_t& ACle) const { Translater(ANomDonnee, ACle, ACle); }
  void Translater(const TXi* ATable, uint32_t& ACle) const { Translater(ATable->NomClasse(), ACle, ACle); }
  int32_t NombreDonnees() const { return static_cast<int32_t>(FCles.size()); }

 private:
  std::map<Chaine, std::map<uint32_t, uint32_t>> FCles;
};

struct IGestionCleEtrangereALaPosition : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{B1DA8374-81EA-42AC-BAE8-C40DE6CB88DD}");
  virtual void NotifierCreationArticle(const TXi* ATable, uint32_t ANumero, uint32_t APosition) = 0;
  // The article number of a stored position; on failure 0 and an error
  // "Erreur conversion déserialisation %s" (reading table) holding
  // "Article inexistant %s - Position = %d" (referenced table, position).
  virtual uint32_t DeserialiserPosition(const TXi* ATableReferencee, uint32_t APosition, uint32_t ANumeroDefaut,
                                        bool ADefautAccepte, TRef<IErreur>& AErreur, const TXi* ATableLecture,
                                        bool AZeroEstErreur) = 0;
};

class TGestionnaireCleEtrangereALaPosition : public TObjetInterfacable, public virtual IGestionCleEtrangereALaPosition {
  ZV_INTERFACES(TObjetInterfacable, IGestionCleEtrangereALaPosition)
 public:
  explicit TGestionnaireCleEtrangereALaPosition(bool ADetacher = true);
  ~TGestionnaireCleEtrangereALaPosition() override;
  void NotifierCreationArticle(const TXi* ATable, uint32_t ANumero, uint32_t APosition) override;
  uint32_t DeserialiserPosition(const TXi* ATableReferencee, uint32_t APosition, uint32_t ANumeroDefaut,
                                bool ADefautAccepte, TRef<IErreur>& AErreur, const TXi* ATableLecture,
                                bool AZeroEstErreur) override;
  const TTranslateurCle& TranslateurCle() const { return *FTranslateurCle; }

 private:
  TPossede<TTranslateurCle> FTranslateurCle;
};
