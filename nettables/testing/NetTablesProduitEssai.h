// What the tests of the requests, families, availabilities and curricula
// add to the shared fixture of the product's net tables
// (nettables/testing/EssaiNetTablesZV.h): a gtest fixture over its base,
// the articles these tests need, the stored bytes of any plain value and
// the SQL description of a table over stand-ins of the tables it refers to.
//
// Thread contract: tests only, main thread.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "nettables/testing/EssaiNetTablesZV.h"

namespace essai_nettables {

using namespace EssaiNetTablesZV;

// The little-endian bytes of a plain value.
template <class T>
std::string Octets(T AValeur) {
  std::string s(sizeof(T), '\0');
  std::memcpy(s.data(), &AValeur, sizeof(T));
  return s;
}

// The SQL description of a net table over stand-in descriptions of the
// tables it refers to (an IDENT column, its primary key), by Xi class name.
struct TDescriptionEssai {
  explicit TDescriptionEssai(TNetXi* ATable, std::initializer_list<const char16_t*> ACibles = {}) {
    for (const char16_t* c : ACibles) {
      auto cible = std::make_unique<TStructureTable>(FSSQL_Aucun);
      cible->NomTable = c;
      TStructureChamp* ident = cible->AjouterChamp(std::make_unique<TStructureChampCardinal>(u"IDENT"));
      cible->SetContraintePK({Chaine(u"PK_") + c, {ident}});
      Structures[c] = cible.get();
      Cibles.push_back(std::move(cible));
    }
    Decrite = Supports<IStructureNetXi>(ATable)->GetInfosStructure(Structures, Table);
  }
  // "NAME DECLARATION" of each column, in order.
  std::vector<std::string> Colonnes() const {
    std::vector<std::string> r;
    for (int i = 0; i < Table.NombreChamps(); ++i)
      r.push_back(plat::ToUtf8(Table.Champ(i)->Nom() + u" " + Table.Champ(i)->GetDeclaration()));
    return r;
  }
  // "FK_NAME COLUMN -> TARGET" of each foreign key, in order.
  std::vector<std::string> ClesEtrangeres() const {
    std::vector<std::string> r;
    for (const auto& fk : Table.ContraintesFK())
      r.push_back(plat::ToUtf8(fk.FNom + u" " + fk.Champ->Nom() + u" -> " + fk.TableFK->NomTable));
    return r;
  }
  std::vector<std::unique_ptr<TStructureTable>> Cibles;
  TStructuresTable Structures;
  TStructureTable Table{FSSQL_Aucun};
  bool Decrite = false;
};

class NetTablesProduit : public ::testing::Test {
 protected:
  TNetXi* Table(uint32_t ALigne) const { return essai.Table(ALigne); }

  // A new article of table AXi: initialised, then filled by AFaire.
  template <class T, class TXi, class Fn>
  static uint32_t Ajouter(TXi* AXi, Fn AFaire) {
    T r{};
    AXi->InitialiserArticle(r);
    AFaire(r);
    return AXi->CreerCS(r);
  }
  template <class TXi>
  static uint32_t Ident(TXi* AXi, uint32_t ANumero) {
    return AXi->NumeroEnIdent(ANumero);
  }
  uint32_t Professeur(const Chaine& ANom) {
    return Ajouter<TypeRessource>(base->XiRessource(), [&](TypeRessource& r) {
      r.Nom = ANom;
      r.Genre = TypeGenreRessource::Professeur;
    });
  }
  uint32_t CopieUtilisateur(const Chaine& ANom) {
    return Ajouter<TypeCopieUtilisateur>(base->XiCopieUtilisateur(), [&](TypeCopieUtilisateur& r) { r.Nom = ANom; });
  }
  uint32_t CopieGroupe(const Chaine& ANom) {
    return Ajouter<TypeCopieGroupeUtilisateur>(base->XiCopieGroupeUtilisateur(),
                                               [&](TypeCopieGroupeUtilisateur& r) { r.Nom = ANom; });
  }

  TBaseEssai essai;
  TBaseXiZV* const base = essai.base.get();
  TNetBaseZV* const net = essai.net.get();
};

}  // namespace essai_nettables
