// A product base with its net base at the version of writing, for the tests
// of the product's net tables: a datum written to bytes and read back from
// bytes, with the messages of the errors reported, an order of the server
// applied, the pieces of a stored article (little-endian numbers, strings as
// their 4-byte UTF-8 byte count and their bytes) to write expected bytes by
// hand, and the parts of an SQL description as texts.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "model/structure/StructureTable.h"
#include "nettables/NetBaseZV.h"

namespace essai_net {

inline std::string U32(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
inline std::string Octet(uint8_t v) { return std::string(1, static_cast<char>(v)); }
inline std::string Booleen(bool v) { return Octet(v ? 1 : 0); }
inline std::string Reel(double v) { return std::string(reinterpret_cast<const char*>(&v), 8); }
inline std::string Texte(const Chaine& ATexte) {
  const std::string t = plat::ToUtf8(ATexte);
  return U32(static_cast<uint32_t>(t.size())) + t;
}
inline const std::string KArTi = "ArTi";

// The messages of an error and of its descendants.
inline void AjouterMessages(IResultat* AResultat, std::vector<std::string>& AMessages) {
  if (!AResultat) return;
  AMessages.push_back(plat::ToUtf8(AResultat->GetMessage()));
  for (const auto& d : AResultat->Descendants()) AMessages.push_back(plat::ToUtf8(d->GetMessage()));
}
inline bool Contient(const std::vector<std::string>& AMessages, const std::string& ATexte) {
  for (const std::string& m : AMessages)
    if (m.find(ATexte) != std::string::npos) return true;
  return false;
}

// Descriptions standing for the tables a description refers to: each an
// ident column "IDENT" as its primary key, by the Xi class name.
class TCiblesSQL {
 public:
  explicit TCiblesSQL(std::initializer_list<const char16_t*> AClasses) {
    for (const char16_t* classe : AClasses) {
      auto t = std::make_unique<TStructureTable>(FSSQL_Aucun);
      t->NomTable = Chaine(u"ZTV_") + classe;
      TStructureChamp* ident = t->AjouterChamp(std::make_unique<TStructureChampCardinal>(u"IDENT"));
      t->SetContraintePK({u"PK_" + t->NomTable, {ident}});
      Structures[classe] = t.get();
      FTables.push_back(std::move(t));
    }
  }
  TStructuresTable Structures;

 private:
  std::vector<std::unique_ptr<TStructureTable>> FTables;
};

// "NAME DECLARATION" of each column, in order.
inline std::vector<std::string> Colonnes(const TStructureTable& ATable) {
  std::vector<std::string> r;
  for (int i = 0; i < ATable.NombreChamps(); ++i)
    r.push_back(plat::ToUtf8(ATable.Champ(i)->Nom() + u" " + ATable.Champ(i)->GetDeclaration()));
  return r;
}
// "NAME COLUMN -> TARGET" of each foreign key, in order.
inline std::vector<std::string> ClesEtrangeres(const TStructureTable& ATable) {
  std::vector<std::string> r;
  for (const auto& fk : ATable.ContraintesFK())
    r.push_back(plat::ToUtf8(fk.FNom + u" " + fk.Champ->Nom() + u" -> " + fk.TableFK->NomTable));
  return r;
}
// "NAME: COLUMN, COLUMN" of each unique index.
inline std::vector<std::string> IndexUniques(const TStructureTable& ATable) {
  std::vector<std::string> r;
  for (const auto& ix : ATable.Index()) {
    if (!ix.FUnique) continue;
    Chaine t = ix.FNom + u":";
    for (size_t i = 0; i < ix.FChamps.size(); ++i) t += (i ? u", " : u" ") + ix.FChamps[i]->Nom();
    r.push_back(plat::ToUtf8(t));
  }
  return r;
}
// The SQL text of each column's value for one stored record.
inline std::vector<std::string> Valeurs(TNetXiZV* ATable, const TStructureTable& ADescription,
                                        const void* ANetArticle) {
  ATable->GetValeursStructure(TDictionnaireStructureChamp(ADescription), ANetArticle);
  std::vector<std::string> r;
  for (int i = 0; i < ADescription.NombreChamps(); ++i) r.push_back(plat::ToUtf8(ADescription.Champ(i)->GetValeur()));
  return r;
}

class BaseNetEssai : public ::testing::Test {
 protected:
  void TearDown() override {
    netBase.Remplacer();
    base.Remplacer();
  }
  TCustomNetDonnee* Donnee(const char16_t* ANom) { return netBase->NetDonneeDeNom(ANom); }
  TNetXiZV* NetTable(const char16_t* ANom) { return dynamic_cast<TNetXiZV*>(Donnee(ANom)); }
  // The datum's stored form; AMessages receives the errors reported.
  std::string Ecrire(const char16_t* ANom, std::vector<std::string>* AMessages = nullptr) {
    TMemoryStream flux;
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    try {
      Donnee(ANom)->SerialiserTout(f.get(), nullptr);
    } catch (const EResultat& e) {
      if (AMessages) {
        AMessages->push_back(plat::ToUtf8(e.Message()));
        AjouterMessages(e.Resultat().get(), *AMessages);
      }
    }
    return flux.Octets();
  }
  // Reads the datum from AOctets; the messages of the errors reported.
  std::vector<std::string> Lire(const char16_t* ANom, const std::string& AOctets) {
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    std::vector<std::string> messages;
    try {
      Donnee(ANom)->DeserialiserTout(f.get(), nullptr);
    } catch (const EResultat& e) {
      messages.push_back(plat::ToUtf8(e.Message()));
      AjouterMessages(e.Resultat().get(), messages);
    } catch (const Exception& e) {
      messages.push_back(plat::ToUtf8(e.Message()));
    }
    return messages;
  }
  // Applies an order of the server to the table ANom: the command, the
  // article's ident and its stored form (without check value), read as the
  // order's article is read. The errors' messages.
  std::vector<std::string> AppliquerOrdre(const char16_t* ANom, T_NetCommande ACommande, uint32_t AIdent,
                                          const std::string& AArticle) {
    auto* table = dynamic_cast<TNetXiTrans*>(Donnee(ANom));
    TMemoryStream flux;
    flux.WriteBuffer(AArticle.data(), static_cast<int64_t>(AArticle.size()));
    flux.SetPosition(0);
    TPossede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncoding::Utf8, true, &flux, false));
    std::vector<uint8_t> tampon(static_cast<size_t>(std::max(table->TailleNetArticle(), 0)), 0);
    table->LireNetArticle_(f.get(), tampon);
    TRef<IErreur> e;
    table->TraiterCommandeArticle(ACommande, AIdent, tampon, e);
    std::vector<std::string> messages;
    AjouterMessages(e.get(), messages);
    return messages;
  }

  TPossede<TBaseXiZV> base{Creer<TBaseXiZV>(0, TRef<IGestionUtilisateurConnecte>())};
  TPossede<TNetBaseZV> netBase{Creer<TNetBaseZV>(0, base.get(), 0)};
};

}  // namespace essai_net
