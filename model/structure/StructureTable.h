// The description of a product table or parameter block as one SQL table:
// its name, its columns with their SQL types, its primary key, its indexes
// and its foreign keys, and, article by article (or row by row), the SQL
// text of each column's value, in one of three dialects.
//
// Nothing here assembles a statement: whatever writes a script or feeds a
// database combines the declarations and the values. A column, index or
// constraint belongs to exactly one table description, which frees it.
//
// Values are rendered the same on every machine: a floating value with "."
// as decimal separator and a date with ":" between its time parts, whatever
// the machine's regional settings.
//
// The columns of a product table come from its record's declaration: the
// fields declared with `ColonneSQL(u"NOM", length)` (DecrireStructureZV).
//
// Thread contract: plain objects, one thread at a time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/calendar/Domaine.h"
#include "model/structure/Type_FormatSQL.h"
#include "platform/text/Text.h"
#include "platform/time/DateTime.h"

class TXi;

// One column. Each kind renders its declaration and its value and takes the
// value of its own type; a setter of another type changes nothing.
class TStructureChamp {
 public:
  explicit TStructureChamp(Chaine ANom) : FNom(std::move(ANom)) {}
  virtual ~TStructureChamp() = default;
  TStructureChamp(const TStructureChamp&) = delete;
  TStructureChamp& operator=(const TStructureChamp&) = delete;

  // The SQL type, followed by " NOT NULL" when NullInterdit.
  virtual Chaine GetDeclaration() const = 0;
  // The SQL text of the current value.
  virtual Chaine GetValeur() const = 0;
  virtual void SetValeur(const Chaine&) {}
  virtual void SetValeur(uint32_t) {}
  virtual void SetValeur(int32_t) {}
  virtual void SetValeur(double) {}  // also a TDateTime
  virtual void SetValeur(bool) {}
  virtual void SetValeur(const TypeDomaine&) {}

  const Chaine& Nom() const { return FNom; }
  bool NullInterdit() const { return FNullInterdit; }
  void SetNullInterdit(bool AValeur) { FNullInterdit = AValeur; }
  TypeFormatSpecifiqueSQL FormatSQL() const { return FFormatSQLST; }

 protected:
  Chaine Declaration(const Chaine& AType) const { return FNullInterdit ? AType + u" NOT NULL" : AType; }

 private:
  friend class TStructureTable;
  Chaine FNom;
  TypeFormatSpecifiqueSQL FFormatSQLST = FSSQL_Aucun;
  bool FNullInterdit = false;
};

// A column of one value type: its value (V) and the setter of the type S
// that stands for it.
template <class V, class S = V>
class TStructureChampDe : public TStructureChamp {
 public:
  using TStructureChamp::SetValeur;
  using TStructureChamp::TStructureChamp;
  void SetValeur(S AValeur) override { FValeur = V(AValeur); }
  V FValeur{};
};

// "VARCHAR (n)"; the text between single quotes, each quote doubled (in
// MySQL each backslash doubled first).
class TStructureChampChaine : public TStructureChampDe<Chaine, const Chaine&> {
 public:
  TStructureChampChaine(Chaine ANom, int32_t ATaille) : TStructureChampDe(std::move(ANom)), FTaille(ATaille) {}
  Chaine GetDeclaration() const override;
  Chaine GetValeur() const override;
  int32_t FTaille;
};

// "INTEGER UNSIGNED" in MySQL, "INTEGER" otherwise; the decimal number.
class TStructureChampCardinal : public TStructureChampDe<uint32_t> {
 public:
  using TStructureChampDe::TStructureChampDe;
  Chaine GetDeclaration() const override;
  Chaine GetValeur() const override;
};

// The ident of another table's article: "NULL" for 0.
class TStructureChampReference : public TStructureChampCardinal {
 public:
  using TStructureChampCardinal::TStructureChampCardinal;
  Chaine GetValeur() const override;
};

// "INTEGER"; the signed decimal number.
class TStructureChampInteger : public TStructureChampDe<int32_t> {
 public:
  using TStructureChampDe::TStructureChampDe;
  Chaine GetDeclaration() const override { return Declaration(u"INTEGER"); }
  Chaine GetValeur() const override;
};

// "DOUBLE PRECISION"; the number in the general format, "." as separator.
class TStructureChampDouble : public TStructureChampDe<double> {
 public:
  using TStructureChampDe::TStructureChampDe;
  Chaine GetDeclaration() const override { return Declaration(u"DOUBLE PRECISION"); }
  Chaine GetValeur() const override;
};

// "DATE" in Oracle, "DATETIME" otherwise; 'yyyy-mm-dd hh:nn:ss', in Oracle
// inside To_Date(..., 'YYYY-MM-DD HH24:MI:SS'). Set as a double.
class TStructureChampDate : public TStructureChampDe<TDateTime, double> {
 public:
  using TStructureChampDe::TStructureChampDe;
  Chaine GetDeclaration() const override;
  Chaine GetValeur() const override;
};

// "VARCHAR (n)"; the true or false text between single quotes.
class TStructureChampBoolean : public TStructureChampDe<bool> {
 public:
  // "oui" / "non", length 3.
  explicit TStructureChampBoolean(Chaine ANom) : TStructureChampBoolean(std::move(ANom), u"oui", u"non", 3) {}
  TStructureChampBoolean(Chaine ANom, Chaine AChaineTrue, Chaine AChaineFalse, int32_t ATaille)
      : TStructureChampDe(std::move(ANom)),
        FTaille(ATaille),
        FChaineTrue(std::move(AChaineTrue)),
        FChaineFalse(std::move(AChaineFalse)) {}
  Chaine GetDeclaration() const override;
  Chaine GetValeur() const override;
  int32_t FTaille;
  Chaine FChaineTrue, FChaineFalse;
};

// "VARCHAR (160)"; the weeks 1 to 53 of the set, ascending, two digits each,
// separated by ",", between single quotes.
class TStructureChampDomaine : public TStructureChampDe<TypeDomaine, const TypeDomaine&> {
 public:
  using TStructureChampDe::TStructureChampDe;
  Chaine GetDeclaration() const override { return Declaration(u"VARCHAR (160)"); }
  Chaine GetValeur() const override;
};

// "INTEGER"; the colour's RGB value (a colour is red in its low byte).
class TStructureChampCouleur : public TStructureChampDe<int32_t> {
 public:
  using TStructureChampDe::TStructureChampDe;
  Chaine GetDeclaration() const override { return Declaration(u"INTEGER"); }
  Chaine GetValeur() const override;
};

// An index: its name, its columns in order (the table's), unique or not.
struct TStructureIndex {
  Chaine FNom;
  std::vector<TStructureChamp*> FChamps;
  bool FUnique = false;
  int32_t NombreChamps() const { return static_cast<int32_t>(FChamps.size()); }
};

// The primary key: its name and its columns (the table's).
struct TStructureContraintePK {
  Chaine FNom;
  std::vector<TStructureChamp*> FChamps;
  int32_t NombreChamps() const { return static_cast<int32_t>(FChamps.size()); }
};

class TStructureTable;
// A foreign key: the referring column of this table, the referred table's
// description and its column (none of them owned).
struct TStructureContrainteFK {
  Chaine FNom;
  TStructureChamp* Champ = nullptr;
  const TStructureTable* TableFK = nullptr;
  TStructureChamp* ChampFK = nullptr;
};

class TStructureTable {
 public:
  explicit TStructureTable(TypeFormatSpecifiqueSQL AFormatSQL) : FFormatSQL(AFormatSQL) {}

  // Appends the column (the table owns it) in the table's dialect.
  TStructureChamp* AjouterChamp(std::unique_ptr<TStructureChamp> AChamp);
  void AjouterIndex(TStructureIndex AIndex) { FIndex.push_back(std::move(AIndex)); }
  void AjouterContrainteFK(TStructureContrainteFK AFK) { FContraintesFK.push_back(std::move(AFK)); }
  void AjouterContrainteAlterFK(TStructureContrainteFK AFK) { FContraintesAlterFK.push_back(std::move(AFK)); }
  // Replaces the primary key.
  void SetContraintePK(TStructureContraintePK APK) { FContraintePK = std::make_unique<TStructureContraintePK>(std::move(APK)); }

  int32_t NombreChamps() const { return static_cast<int32_t>(FChamps.size()); }
  // The column of that name, ignoring case; nullptr when none.
  TStructureChamp* GetChamp(std::u16string_view ANom) const;
  TStructureChamp* Champ(int32_t I) const { return FChamps.at(static_cast<size_t>(I)).get(); }

  Chaine NomTable;
  const std::vector<TStructureIndex>& Index() const { return FIndex; }
  const TStructureContraintePK* ContraintePK() const { return FContraintePK.get(); }
  const std::vector<TStructureContrainteFK>& ContraintesFK() const { return FContraintesFK; }
  const std::vector<TStructureContrainteFK>& ContraintesAlterFK() const { return FContraintesAlterFK; }
  TypeFormatSpecifiqueSQL FormatSQL() const { return FFormatSQL; }

 private:
  std::vector<std::unique_ptr<TStructureChamp>> FChamps;
  std::vector<TStructureIndex> FIndex;
  TypeFormatSpecifiqueSQL FFormatSQL;
  std::unique_ptr<TStructureContraintePK> FContraintePK;
  std::vector<TStructureContrainteFK> FContraintesFK;
  std::vector<TStructureContrainteFK> FContraintesAlterFK;
};

// The descriptions already made, by the class name of their Xi table: where
// a description finds the tables its foreign keys point at.
using TStructuresTable = std::map<Chaine, TStructureTable*>;

// The columns of one description by name (ignoring case), for setting the
// values of one article.
class TDictionnaireStructureChamp {
 public:
  TDictionnaireStructureChamp() = default;
  explicit TDictionnaireStructureChamp(const TStructureTable& ATable);
  void Add(TStructureChamp* AChamp) { FAssoc.push_back(AChamp); }
  TStructureChamp* GetChamp(std::u16string_view ANom) const;

 private:
  std::vector<TStructureChamp*> FAssoc;
};

// A product table described from its record's declaration: the SQL table
// ANomTable; one column per field declared with ColonneSQL, in field order
// (the ident a Cardinal NOT NULL, a reference a reference column, texts and
// short strings strings of the declared length, then by type: Cardinal,
// Integer, Boolean, Double, TDateTime, week set); the primary key "PK_" +
// ANomTable on the ident column; "IX_" + ANomTable on the columns of the
// table's first unique index after the ident one, when all have columns.
void DecrireStructureZV(TStructureTable& AInfos, const TXi& ATable, const Chaine& ANomTable);
// Sets each column of ADictionnaire from the field that declares it, in
// ARecord (a record of ATable's type).
void ValeursStructureZV(const TDictionnaireStructureChamp& AChamps, const TXi& ATable, const void* ARecord);
