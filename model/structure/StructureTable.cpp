/*
 * Builds the SQL description of a table from its field declarations and renders column values as
 * SQL text. DecrireStructureZV makes one column per field that names one, and AjouterChamp gives
 * each column the table's dialect. For each article, ValeursStructureZV then copies the record's
 * fields into those same columns, after which GetValeur renders them. A column holds one value at
 * a time, so its text must be read before the next article is set.
 */
#include "model/structure/StructureTable.h"

#include "data/xi/IndexXi.h"
#include "data/xi/TXi.h"
#include "platform/locale/Collation.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

namespace {

bool MemeNom(std::u16string_view a, std::u16string_view b) {
  return plat::CompareLocale(Chaine(a), Chaine(b), plat::CaseMode::Insensitive) == 0;
}

Chaine Deux(int v) { return (v < 10 ? u"0" : u"") + plat::IntToStr(v); }

// The general format with "." as separator, whatever the machine's settings.
const TFormatSettings& FormatInvariant() {
  // Built once, on the first call: later changes to the system's settings are not picked up, and
  // the reference returned stays valid.
  static const TFormatSettings f = [] {
    TFormatSettings s = plat::SystemFormatSettings();
    s.DecimalSeparator = u'.';
    s.TimeSeparator = u':';
    return s;
  }();
  return f;
}

}  // namespace

Chaine TStructureChampChaine::GetDeclaration() const {
  return Declaration(u"VARCHAR (" + plat::IntToStr(FTaille) + u")");
}

Chaine TStructureChampChaine::GetValeur() const {
  Chaine r = u"'";
  for (char16_t c : FValeur) {
    // MySQL reads a backslash in a literal as an escape, hence the doubling there. The text l'a\b
    // becomes 'l''a\\b' in MySQL and 'l''a\b' in the other dialects.
    if (c == u'\\' && FormatSQL() == FSSQL_MySQL) r += u'\\';
    if (c == u'\'') r += u'\'';
    r += c;
  }
  return r + u"'";
}

Chaine TStructureChampCardinal::GetDeclaration() const {
  return Declaration(FormatSQL() == FSSQL_MySQL ? u"INTEGER UNSIGNED" : u"INTEGER");
}

Chaine TStructureChampCardinal::GetValeur() const { return plat::UIntToStr(FValeur); }

Chaine TStructureChampReference::GetValeur() const {
  return FValeur == 0 ? Chaine(u"NULL") : TStructureChampCardinal::GetValeur();
}

Chaine TStructureChampInteger::GetValeur() const { return plat::IntToStr(FValeur); }

Chaine TStructureChampDouble::GetValeur() const { return plat::FloatToStr(FValeur, FormatInvariant()); }

Chaine TStructureChampDate::GetDeclaration() const {
  return Declaration(FormatSQL() == FSSQL_Oracle ? u"DATE" : u"DATETIME");
}

Chaine TStructureChampDate::GetValeur() const {
  int an, mois, jour, h, mn, s, ms;
  plat::DecodeDate(FValeur, an, mois, jour);
  plat::DecodeTime(FValeur, h, mn, s, ms);
  // Milliseconds are decoded but dropped, and only the year goes unpadded: 5 March 2024 at 8:07
  // gives 2024-03-05 08:07:00.
  const Chaine texte = plat::IntToStr(an) + u"-" + Deux(mois) + u"-" + Deux(jour) + u" " + Deux(h) + u":" + Deux(mn) +
                       u":" + Deux(s);
  if (FormatSQL() == FSSQL_Oracle) return u"To_Date('" + texte + u"', 'YYYY-MM-DD HH24:MI:SS')";
  return u"'" + texte + u"'";
}

Chaine TStructureChampBoolean::GetDeclaration() const {
  return Declaration(u"VARCHAR (" + plat::IntToStr(FTaille) + u")");
}

Chaine TStructureChampBoolean::GetValeur() const { return u"'" + (FValeur ? FChaineTrue : FChaineFalse) + u"'"; }

Chaine TStructureChampDomaine::GetValeur() const {
  Chaine r;
  // The bit's position is the week's number, so bit 0 is not read. Weeks 3 and 12 give '03,12' and
  // an empty set ''. All 53 weeks take 106 digits and 52 commas, 158 characters, which fits the
  // declared 160.
  for (uint32_t semaine = 1; semaine <= 53; ++semaine) {
    if (!((FValeur.FBits >> semaine) & 1)) continue;
    if (!r.empty()) r += u",";
    r += Deux(static_cast<int>(semaine));
  }
  return u"'" + r + u"'";
}

Chaine TStructureChampCouleur::GetValeur() const { return plat::IntToStr(FValeur); }

TStructureChamp* TStructureTable::AjouterChamp(std::unique_ptr<TStructureChamp> AChamp) {
  // Until this line a column has the dialect FSSQL_Aucun, so it should be rendered only once
  // added. The pointer returned stays good as the list grows, because the vector moves the owners
  // and not the columns; the key and indexes rely on this.
  AChamp->FFormatSQLST = FFormatSQL;
  FChamps.push_back(std::move(AChamp));
  return FChamps.back().get();
}

TStructureChamp* TStructureTable::GetChamp(std::u16string_view ANom) const {
  for (const auto& c : FChamps)
    if (MemeNom(c->Nom(), ANom)) return c.get();
  return nullptr;
}

// Takes the columns present now, without owning them: one added to the table later is not found
// here, and the table must outlive the dictionary.
TDictionnaireStructureChamp::TDictionnaireStructureChamp(const TStructureTable& ATable) {
  for (int32_t i = 0; i < ATable.NombreChamps(); ++i) Add(ATable.Champ(i));
}

TStructureChamp* TDictionnaireStructureChamp::GetChamp(std::u16string_view ANom) const {
  for (TStructureChamp* c : FAssoc)
    if (MemeNom(c->Nom(), ANom)) return c;
  return nullptr;
}

// --- From a record's declaration ---

namespace {

std::unique_ptr<TStructureChamp> ColonneDuChamp(const TInfoChamp& AChamp) {
  const TAttributsChamp& a = AChamp.Attributs();
  const Chaine nom(a.ColonneSQL);
  const PTypeInfo t = AChamp.GetTypeInfo();
  // Tested before the references and the types: an ident that also refers to a table stays a plain
  // number, so its 0 is written as 0 and not as NULL.
  if (a.EstIdent) {
    auto c = std::make_unique<TStructureChampCardinal>(nom);
    c->SetNullInterdit(true);
    return c;
  }
  if (!a.TableReferencee.empty()) return std::make_unique<TStructureChampReference>(nom);
  if (t == TypeInfo<TDateTime>()) return std::make_unique<TStructureChampDate>(nom);
  if (t == TypeInfo<TypeDomaine>()) return std::make_unique<TStructureChampDomaine>(nom);
  if (t == TypeInfo<bool>()) return std::make_unique<TStructureChampBoolean>(nom);
  if (t == TypeInfo<uint32_t>()) return std::make_unique<TStructureChampCardinal>(nom);
  if (t == TypeInfo<int32_t>()) return std::make_unique<TStructureChampInteger>(nom);
  if (t == TypeInfo<double>()) return std::make_unique<TStructureChampDouble>(nom);
  return std::make_unique<TStructureChampChaine>(nom, a.LongueurSQL);  // texts and short strings
}

void PoserValeur(TStructureChamp& AColonne, const TInfoChamp& AChamp, const void* ARecord) {
  // The field is read straight from memory, so ARecord must really be of the type that declares
  // it. The field's type alone picks the setter, and the column takes the value only if its class
  // overrides that one; a date goes in as its double.
  const char* p = static_cast<const char*>(ARecord) + AChamp.Offset();
  const PTypeInfo t = AChamp.GetTypeInfo();
  if (t == TypeInfo<uint32_t>())
    AColonne.SetValeur(*reinterpret_cast<const uint32_t*>(p));
  else if (t == TypeInfo<int32_t>())
    AColonne.SetValeur(*reinterpret_cast<const int32_t*>(p));
  else if (t == TypeInfo<bool>())
    AColonne.SetValeur(*reinterpret_cast<const bool*>(p));
  else if (t == TypeInfo<double>())
    AColonne.SetValeur(*reinterpret_cast<const double*>(p));
  else if (t == TypeInfo<TDateTime>())
    AColonne.SetValeur(reinterpret_cast<const TDateTime*>(p)->Value);
  else if (t == TypeInfo<TypeDomaine>())
    AColonne.SetValeur(*reinterpret_cast<const TypeDomaine*>(p));
  else
    AColonne.SetValeur(AChamp.StrContenuChamp(ARecord));
}

}  // namespace

void DecrireStructureZV(TStructureTable& AInfos, const TXi& ATable, const Chaine& ANomTable) {
  AInfos.NomTable = ANomTable;
  TStructureChamp* ident = nullptr;
  for (TInfoChamp* c : ATable.GetInfosChamps()->GetListeChamps()) {
    if (c->Attributs().ColonneSQL.empty()) continue;
    TStructureChamp* colonne = AInfos.AjouterChamp(ColonneDuChamp(*c));
    if (c->Attributs().EstIdent) ident = colonne;
  }
  if (ident) AInfos.SetContraintePK({u"PK_" + ANomTable, {ident}});
  for (uint32_t n = 2;; ++n) {
    TIndexComparaison_* index = ATable.IndexComparaison(n);
    if (!index) break;
    if (!index->UniformementUnique()) continue;
    std::vector<TStructureChamp*> colonnes;
    for (TInfoChamp* c : index->ChampsIndex())
      if (TStructureChamp* colonne = c ? AInfos.GetChamp(c->Attributs().ColonneSQL) : nullptr)
        colonnes.push_back(colonne);
    // A field without a column leaves the list short: with 3 fields and 2 columns no index is
    // added, rather than one that is unique on too few columns. The search ends here either way,
    // without trying a later unique index.
    if (!colonnes.empty() && colonnes.size() == index->ChampsIndex().size())
      AInfos.AjouterIndex({u"IX_" + ANomTable, colonnes, true});
    break;
  }
}

// Fields without a column, or whose column is not in the dictionary, are passed over. A column
// that no field sets keeps the value of the previous article.
void ValeursStructureZV(const TDictionnaireStructureChamp& AChamps, const TXi& ATable, const void* ARecord) {
  for (TInfoChamp* c : ATable.GetInfosChamps()->GetListeChamps())
    if (!c->Attributs().ColonneSQL.empty())
      if (TStructureChamp* colonne = AChamps.GetChamp(c->Attributs().ColonneSQL)) PoserValeur(*colonne, *c, ARecord);
}
