/*
 * Implements the references between tables and the checked creation, modification and deletion
 * that rely on them. A reference belongs to the table that holds the field and is also entered,
 * unowned, in the reverse list of each table it targets: validation walks the first list, the
 * search for referencing articles walks the second. The CS operations run their checks, then hand
 * the change to the persistence if one is set, otherwise to the table itself. Idents become
 * article numbers through an array kept by a hook, with the ident index behind it. Target tables
 * and genre associations must be in place before references are declared.
 */
#include "data/xi/TXiClientServeur.h"

#include <algorithm>
#include <cstring>

#include "app/runtime/OptionsWrappers.h"
#include "foundation/object/Ressources.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

namespace {
ZV_RESSOURCE(SErreurReferencement, u"Erreur de référencement");
ZV_RESSOURCE(SSuppressionReference, u"Tentative de suppression d'un article référencé");
ZV_RESSOURCE(SModificationChampProtege, u"Tentative de modification d'un champ protégé");
ZV_RESSOURCE(SModificationImpossible, u"Erreur : modification de l'article impossible");
ZV_RESSOURCE(SSuppressionImpossible, u"Suppression impossible");

// Copies the four bytes instead of casting the pointer, so the field needs no particular
// alignment. AChamp must not be null and must describe a 32-bit field.
uint32_t LireCardinal(const void* AContenu, const TInfoChamp* AChamp) {
  uint32_t v;
  std::memcpy(&v, static_cast<const char*>(AContenu) + AChamp->Offset(), sizeof v);
  return v;
}
void EcrireCardinal(void* AContenu, const TInfoChamp* AChamp, uint32_t AValeur) {
  std::memcpy(static_cast<char*>(AContenu) + AChamp->Offset(), &AValeur, sizeof AValeur);
}
uint8_t LireOctet(const void* AContenu, const TInfoChamp* AChamp) {
  return static_cast<const uint8_t*>(AContenu)[AChamp->Offset()];
}

// A null table is a normal case here: a reference loses its target when that table is destroyed.
Chaine NomTable(const TXiClientServeur_* ATable) { return ATable ? ATable->NomClasse() : Chaine(u"NIL"); }

// " " before the first, ", " before the others.
Chaine Liste(const TReferencements& ARefs, bool AAvecNumeros, TXiClientServeur_* ATable, uint32_t ANumero) {
  // ATable and ANumero are read only when the numbers are wanted; otherwise the caller may pass
  // nullptr and 0.
  Chaine r;
  bool premier = true;
  for (TReferencement* ref : ARefs) {
    Chaine texte;
    if (AAvecNumeros) {
      std::vector<uint32_t> numeros;
      ref->ListeNumerosReferencant(ATable, ANumero, numeros, true);
      texte = ref->ToStringAvecNumeros(numeros);
    } else {
      texte = ref->ToString();
    }
    r += (premier ? u" " : u", ") + texte;
    premier = false;
  }
  return r;
}
}  // namespace

// --- Genre association ---

void TAssocParGenreValeurEtTable::Declarer(PTypeInfo AEnumeration, int64_t AValeur, TXiClientServeur_* ATable) {
  // The first declaration for an enumeration sizes its list once, one slot per value. With values
  // 1 to 3 there are three slots, and value 3 goes to slot 2. A value outside the range is
  // ignored, and declaring a value again replaces its table.
  auto& tables = FAssoc[AEnumeration];
  if (tables.empty()) tables.resize(static_cast<size_t>(AEnumeration->MaxValue - AEnumeration->MinValue + 1), nullptr);
  int64_t i = AValeur - AEnumeration->MinValue;
  if (i >= 0 && static_cast<size_t>(i) < tables.size()) tables[static_cast<size_t>(i)] = ATable;
}

const std::vector<TXiClientServeur_*>& TAssocParGenreValeurEtTable::TablesDeGenre(PTypeInfo AEnumeration) const {
  // Gives an undeclared type a list that outlives the call, since the result is a reference.
  static const std::vector<TXiClientServeur_*> aucune;
  auto it = FAssoc.find(AEnumeration);
  return it == FAssoc.end() ? aucune : it->second;
}

TXiClientServeur_* TAssocParGenreValeurEtTable::TableDuGenre(PTypeInfo AEnumeration, int64_t AValeur) const {
  const auto& tables = TablesDeGenre(AEnumeration);
  // A null enumeration has no list, so the lowest value does not matter and the bounds test below
  // yields nullptr.
  int64_t i = AValeur - (AEnumeration ? AEnumeration->MinValue : 0);
  return i >= 0 && static_cast<size_t>(i) < tables.size() ? tables[static_cast<size_t>(i)] : nullptr;
}

// --- References ---

TReferencement::TReferencement(TXiClientServeur_* AOwner, TInfoChamp* AChamp, bool ANullAutorise, bool AParIdent)
    : FOwner(AOwner), FChamp(AChamp), FNullAutorise(ANullAutorise), FParIdent(AParIdent) {}

// Called from the derived constructors, which alone know the key fields. The index is looked up
// once, here: one created later is not picked up and searches go on scanning the owner. The index
// found must live as long as the reference.
void TReferencement::PreparerRecherche(const std::vector<TInfoChamp*>& AChamps) {
  FComparateur = CreerComparateur(AChamps);
  FIndexRecherche_ = ChercherIndexSurChamps(FOwner, AChamps);
}

// For a reference by genre the key is the genre and the value together, so a change of genre alone
// counts as a different value.
bool TReferencement::MemeValeur(const void* A, const void* B) const { return FComparateur.Comparer(A, B) == 0; }

bool TReferencement::ReferenceValide(const void* AContenu) const {
  TXiClientServeur_* t = TableReferencee(AContenu);
  // No target table means nothing to check against, so whatever value the field holds is accepted.
  // This covers a forgotten table and a genre without one.
  if (!t) return true;
  uint32_t v = LireCardinal(AContenu, FChamp);
  if (v != 0) return FParIdent ? t->IdentEnNumero(v) != 0 : t->Existe(v);
  // A zero passes if this reference allows it or if the owner allows null references everywhere.
  return FNullAutorise || FOwner->FAutoriserTousReferencementsNuls;
}

// Turns the article's number into what the referencing field stores. If article 3 has ident 120, a
// reference by ident is searched with 120 and one by number with 3.
uint32_t TReferencement::ValeurCherchee(TXiClientServeur_* ATable, uint32_t ANumero) const {
  return FParIdent && ANumero != 0 ? ATable->NumeroEnIdent(ANumero) : ANumero;
}

// Appends to AListe without clearing it, because the search by genre calls this several times for
// one list. AExclu 0 excludes nothing, as no article has number 0.
void TReferencement::ChercherReferencants(const void* AMasque, uint32_t AExclu, std::vector<uint32_t>& AListe) const {
  if (FIndexRecherche_) {
    // The level limits the comparison to the reference's own key fields; the rest of the scratch
    // record is not meaningful.
    for (uint32_t n : FIndexRecherche_->TrouverNumeros_(AMasque, FComparateur.FNbChamps))
      if (n != AExclu) AListe.push_back(n);
    return;
  }
  // Without an index each search reads every article of the owner, which a deletion check repeats
  // for each such reference.
  for (uint32_t n : FOwner->NumerosArticles())
    if (n != AExclu && FComparateur.Comparer(FOwner->GetContenu_(n), AMasque) == 0) AListe.push_back(n);
}

Chaine TReferencement::ToString() const {
  Chaine r = NomTable(FOwner) + u" : ";
  if (FParIdent || FNullAutorise) {
    Chaine drapeaux;
    if (FParIdent) drapeaux = u"par_ident";
    // With both flags the text is "(par_ident, null_ok) ".
    if (FNullAutorise) drapeaux += Chaine(drapeaux.empty() ? u"" : u", ") + u"null_ok";
    r += u"(" + drapeaux + u") ";
  }
  return r + (FChamp ? FChamp->NomChamp() : Chaine(u"(nil)")) + u" -> " + NomTableReferencee();
}

// Numbers 3 and 7 give the reference's text followed by "[3, 7]"; an empty list gives "[]".
Chaine TReferencement::ToStringAvecNumeros(const std::vector<uint32_t>& ANumeros) const {
  Chaine r = ToString() + u"[";
  for (size_t i = 0; i < ANumeros.size(); ++i) r += (i ? u", " : u"") + plat::UIntToStr(ANumeros[i]);
  return r + u"]";
}

TReferencementSimple::TReferencementSimple(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TXiClientServeur_* ATableDest,
                                           bool ANullAutorise, bool AParIdent)
    : TReferencement(AOwner, AChamp, ANullAutorise, AParIdent), FTableDest(ATableDest) {
  PreparerRecherche({AChamp});
}

// Kept out of the constructor: the reverse list receives the pointer only once the owner table
// holds the reference.
void TReferencementSimple::EnregistrerReferenceInverse() {
  if (FTableDest) FTableDest->FReferencementsInverses.push_back(this);
}

bool TReferencementSimple::EstAutoReference() const { return FTableDest == FOwner; }

Chaine TReferencementSimple::NomTableReferencee() const { return NomTable(FTableDest); }

void TReferencementSimple::ListeNumerosReferencant(TXiClientServeur_* ATable, uint32_t ANumero,
                                                   std::vector<uint32_t>& AListe, bool AIgnorerAutoReference) const {
  AListe.clear();
  if (ATable != FTableDest) return;
  // The article itself is left out only when the reference points back into its own table.
  // Otherwise ANumero numbers an article of ATable, and the owner's article of the same number is
  // unrelated and must stay in the result.
  uint32_t exclu = AIgnorerAutoReference && ATable == FOwner ? ANumero : 0;
  // The scratch record has the owner's layout, not ATable's, because it is compared with the
  // owner's articles. It must be given back with the same flag.
  void* masque = FOwner->AllouerBufferTmp(true);
  EcrireCardinal(masque, FChamp, ValeurCherchee(ATable, ANumero));
  ChercherReferencants(masque, exclu, AListe);
  FOwner->LibererBufferTmp(masque, true);
}

// From then on ReferenceValide accepts any value of this reference.
void TReferencementSimple::OublierTable(TXiClientServeur_* ATable) {
  if (FTableDest == ATable) FTableDest = nullptr;
}

// FMaxValGenre must read the size of ATables before FTables takes its contents. Members are
// initialised in declaration order, so FMaxValGenre has to stay declared ahead of FTables.
TReferencementParGenre::TReferencementParGenre(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TInfoChamp* AChampGenre,
                                               std::vector<TXiClientServeur_*> ATables, bool ANullAutorise,
                                               bool AParIdent)
    : TReferencement(AOwner, AChamp, ANullAutorise, AParIdent),
      FMaxValGenre(static_cast<int32_t>(ATables.size())),
      FChampGenre(AChampGenre),
      FTypeInfoChampGenre(AChampGenre->GetTypeInfo()),
      FTables(std::move(ATables)) {
  PreparerRecherche({AChampGenre, AChamp});
}

TXiClientServeur_* TReferencementParGenre::TableReferencee(const void* AContenu) const {
  uint8_t g = LireOctet(AContenu, FChampGenre);
  // A genre byte beyond the list designates no table, so the reference is not checked for that
  // article.
  return g < FMaxValGenre ? FTables[g] : nullptr;
}

// A table that serves several genres is registered once. ListeNumerosReferencant already covers
// all its genres in one call, so a second entry would make NombreReferencantsPourArticle count
// each article twice.
void TReferencementParGenre::EnregistrerReferenceInverse() {
  std::vector<TXiClientServeur_*> faites;
  for (TXiClientServeur_* t : FTables)
    if (t && std::find(faites.begin(), faites.end(), t) == faites.end()) {
      t->FReferencementsInverses.push_back(this);
      faites.push_back(t);
    }
}

// True as soon as one genre leads back to the owner, even if the others lead elsewhere.
bool TReferencementParGenre::EstAutoReference() const {
  return std::find(FTables.begin(), FTables.end(), FOwner) != FTables.end();
}

Chaine TReferencementParGenre::NomTableReferencee() const { return u"Table du genre " + FChampGenre->NomChamp(); }

void TReferencementParGenre::ListeNumerosReferencant(TXiClientServeur_* ATable, uint32_t ANumero,
                                                     std::vector<uint32_t>& AListe, bool AIgnorerAutoReference) const {
  AListe.clear();
  uint32_t exclu = AIgnorerAutoReference && ATable == FOwner ? ANumero : 0;
  void* masque = FOwner->AllouerBufferTmp(true);
  EcrireCardinal(masque, FChamp, ValeurCherchee(ATable, ANumero));
  // One search per genre that leads to ATable: with tables A, B, A and ATable A, slots 0 and 2 are
  // searched. An article holds a single genre, so it cannot be listed twice.
  for (int32_t g = 0; g < FMaxValGenre; ++g)
    if (FTables[static_cast<size_t>(g)] == ATable) {
      static_cast<uint8_t*>(masque)[FChampGenre->Offset()] = static_cast<uint8_t>(g);
      ChercherReferencants(masque, exclu, AListe);
    }
  FOwner->LibererBufferTmp(masque, true);
}

// Slots are emptied, not removed, since their position is the genre: erasing one would shift the
// following genres to the wrong tables.
void TReferencementParGenre::OublierTable(TXiClientServeur_* ATable) {
  for (auto& t : FTables)
    if (t == ATable) t = nullptr;
}

// --- Exceptions ---

EExceptionReferencementInvalide::EExceptionReferencementInvalide(TReferencements AReferencements)
    : Exception(LoadResString(SErreurReferencement) +
                (AReferencements.empty() ? Chaine() : u" :" + Liste(AReferencements, false, nullptr, 0))),
      FReferencements(std::move(AReferencements)) {}

EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(TXiClientServeur_* ATable,
                                                                                         uint32_t ANumeroArticle)
    : Exception(LoadResString(SSuppressionReference)), FTable(ATable), FNumeroArticle(ANumeroArticle) {
  // Searching every referencing table can be costly, so it is done only with the debug option.
  // Without it FReferencements stays empty and only the table and number are available to the
  // handler.
  if (!OptionsLibrairies.Debug || !ATable) return;
  for (TReferencement* ref : ATable->ReferencementsInverses()) {
    std::vector<uint32_t> numeros;
    ref->ListeNumerosReferencant(ATable, ANumeroArticle, numeros, true);
    if (!numeros.empty()) FReferencements.push_back(ref);
  }
  if (!FReferencements.empty())
    SetMessage(Message() + u" :" + Liste(FReferencements, true, ATable, ANumeroArticle));
}

EExceptionModificationIdent::EExceptionModificationIdent()
    : Exception(LoadResString(SModificationChampProtege) + u" (ident)") {}

EExceptionModificationImpossible::EExceptionModificationImpossible() : Exception(LoadResString(SModificationImpossible)) {}

EExceptionSuppressionImpossible::EExceptionSuppressionImpossible() : Exception(LoadResString(SSuppressionImpossible)) {}

// --- The table ---

TXiClientServeur_::TXiClientServeur_(TClasseArticle AClasseArticle, TClasseIndexCreation AClasseIndexCreation,
                                     int32_t AModeIndexIdent)
    : TXiCourant(AClasseArticle, AClasseIndexCreation), FModeIndexIdent(AModeIndexIdent) {
  // A record may have no "ident" field: the pointer is then null, the offset stays -1 and the
  // typed table creates no ident index.
  FInfochampIdent = ChampCardinal(GetInfosChamps(), u"ident");
  FOffsetIdent = FInfochampIdent ? FInfochampIdent->Offset() : -1;
}

// Tables may be destroyed in any order: whichever goes first removes itself from the other's side,
// so the second finds a null target or a shortened list.
TXiClientServeur_::~TXiClientServeur_() {
  // Neither side of a reference may outlive the other's knowledge of it.
  for (TReferencement* ref : FReferencementsInverses)
    if (ref->FOwner != this) ref->OublierTable(this);
  for (const auto& possede : FReferencements) {
    TReferencement* ref = possede.get();
    std::vector<TXiClientServeur_*> cibles;
    if (auto* s = dynamic_cast<TReferencementSimple*>(ref)) cibles.push_back(s->FTableDest);
    if (auto* g = dynamic_cast<TReferencementParGenre*>(ref)) cibles = g->FTables;
    // A reference from the table to itself is skipped, as both of its lists disappear with this
    // object.
    for (TXiClientServeur_* t : cibles)
      if (t && t != this) {
        auto& inv = t->FReferencementsInverses;
        inv.erase(std::remove(inv.begin(), inv.end(), ref), inv.end());
      }
  }
  // Must come last: until the loop above has run, other tables still hold pointers to these
  // references.
  ViderDansLOrdre(FReferencements);
}

// The casts matter, since each interface is a distinct base subobject with its own address. No
// count is taken, so the pointer obtained is good only while the table lives.
HRESULT TXiClientServeur_::QueryInterface(const TGUID& iid, void** obj) {
  if (iid == IAccesPersistanceXi::IID) {
    *obj = static_cast<IAccesPersistanceXi*>(this);
    return S_OK;
  }
  if (iid == IInterface::IID) {
    *obj = static_cast<IInterface*>(this);
    return S_OK;
  }
  *obj = nullptr;
  return E_NOINTERFACE;
}

// The number of the article of each ident, noted as articles are created
// or modified, for the translation of references (a load translates every
// reference of every article read). A noted slot is exact: a deletion or a
// change of ident clears the slot it leaves, a rolled-back level clears
// them all (its undoing goes by no hook), so a translation takes the number
// without reading the article (a read scattered over the table's memory
// for every reference of a load). A slot may be empty for an article that
// has the ident: the caller searches the index then. Idents far beyond the
// table's count are not noted (their translation searches the index), so
// the array stays within a few times the count.
class TNumerosParIdent final : public THookXi {
 public:
  TNumerosParIdent(TXi* ATable, const TInfoChamp* AIdent) : FTable(ATable), FIdent(AIdent) {}

  // The number of the article of the ident, 0 when none is noted.
  uint32_t Numero(uint32_t AIdent) const { return AIdent < FNumeros.size() ? FNumeros[AIdent] : 0; }
  void Noter(uint32_t AIdent, uint32_t ANumero) {
    if (AIdent >= FNumeros.size()) {
      // Limits the array's growth. With no articles and no reserve the bound is 4096, so ident
      // 5000 is left to the index. The sum is made in 64 bits so that it cannot wrap.
      const uint64_t borne = 4 * (uint64_t{FTable->NombreArticles()} + FReserve + 1024);
      if (AIdent > borne) return;
      // An announced load of idents from 1 up takes its room once.
      const size_t voulu = std::max<size_t>(size_t{AIdent} + 1, FNumeros.size() + FNumeros.size() / 2);
      // When the articles present and announced add up to 10000, the first note makes 10001 slots,
      // enough for idents 1 to 10000.
      FNumeros.resize(std::max<size_t>(voulu, std::min<uint64_t>(borne, uint64_t{FTable->NombreArticles()} + FReserve + 1)));
    }
    FNumeros[AIdent] = ANumero;
  }

  void ApresCreation(uint32_t ANumero) override {
    // Each creation uses up one announced place, so the article now counted in the table is not
    // also counted in the reserve.
    if (FReserve > 0) --FReserve;
    NoterArticle(ANumero);
  }
  // Runs before the change because the old ident can still be read then. It clears the slot left
  // behind, ApresModification fills the new one, and returning true means this hook never refuses.
  bool AvantModification(uint32_t ANumero, const void* AAncien, const void* ANouveau) override {
    const uint32_t ancien = LireCardinal(AAncien, FIdent);
    if (ancien != LireCardinal(ANouveau, FIdent)) Oublier(ancien, ANumero);
    return true;
  }
  void ApresModification(uint32_t ANumero) override { NoterArticle(ANumero); }
  bool AvantSuppression(uint32_t ANumero, const void* AContenu) override {
    Oublier(LireCardinal(AContenu, FIdent), ANumero);
    return true;
  }
  // The slots are zeroed but kept, so noting the articles again needs no new allocation.
  void HookRollback(TObject*) override { std::fill(FNumeros.begin(), FNumeros.end(), 0u); }
  // Emptying the table gives the memory back and cancels any announced load.
  void AvantVidage() override {
    FNumeros.clear();
    FNumeros.shrink_to_fit();
    FReserve = 0;
  }
  void ReserverCreations(uint32_t ANombre) override { FReserve = ANombre; }
  void FinCreations() override { FReserve = 0; }

 private:
  void NoterArticle(uint32_t ANumero) {
    if (const void* c = FTable->GetContenu_(ANumero)) Noter(LireCardinal(c, FIdent), ANumero);
  }
  // A refused change leaves the slot empty: the index answers for it then.
  void Oublier(uint32_t AIdent, uint32_t ANumero) {
    // The slot is cleared only if it still names this article, so a note made for another one
    // survives. Numero also gives 0 beyond the array, which no article number equals, and this
    // keeps the write within bounds.
    if (Numero(AIdent) == ANumero) FNumeros[AIdent] = 0;
  }

  TXi* FTable;
  const TInfoChamp* FIdent;
  uint32_t FReserve = 0;
  std::vector<uint32_t> FNumeros;
};

// Called from the typed table's constructor, because CreerIndexIdent is pure virtual at this level
// and cannot be reached while the base is being constructed.
void TXiClientServeur_::CreerIndexIdentSelonMode() {
  if (FModeIndexIdent == 1 || FModeIndexIdent == 2) FIndexParIdent_ = CreerIndexIdent(FModeIndexIdent == 1);
  // The array has one slot per ident, so it is used only when no two articles can share one. With
  // a non-unique index, translation goes by the index alone.
  if (FIndexParIdent_ && FInfochampIdent && FIndexParIdent_->UniformementUnique()) {
    FNumerosParIdent = Creer<TNumerosParIdent>(this, FInfochampIdent);
    AjouterHook(FNumerosParIdent);
  }
}

uint32_t TXiClientServeur_::GetIdent_(const void* AContenu) const {
  // Tests the index, not the field: a table created in mode 0 reports ident 0 even if its record
  // has the field. An index also implies that the field exists.
  return FIndexParIdent_ ? LireCardinal(AContenu, FInfochampIdent) : 0;
}

void TXiClientServeur_::SetIdent_(void* AContenu, uint32_t AIdent) const {
  if (FIndexParIdent_) EcrireCardinal(AContenu, FInfochampIdent, AIdent);
}

// Looks in the hook's array first, then in the index. 0 means that the ident is unknown or that
// the table has no ident index.
uint32_t TXiClientServeur_::IdentEnNumero(uint32_t AIdent) {
  if (!FIndexParIdent_) return 0;
  if (FNumerosParIdent) {
    // The ident index is unique: the article noted is the one it holds.
    if (const uint32_t note = FNumerosParIdent->Numero(AIdent)) return note;
  }
  void* masque = AllouerBufferTmp(true);
  EcrireCardinal(masque, FInfochampIdent, AIdent);
  uint32_t n = FIndexParIdent_->TrouverNumero_(masque, 0);
  LibererBufferTmp(masque, true);
  // Refills slots emptied by a rollback or a refused change, so the next translation of this ident
  // skips the index. An unknown ident is not noted and is searched again each time.
  if (n != 0 && FNumerosParIdent) FNumerosParIdent->Noter(AIdent, n);
  return n;
}

uint32_t TXiClientServeur_::NumeroEnIdent(uint32_t ANumero) const {
  const void* c = GetContenu_(ANumero);
  return c ? GetIdent_(c) : 0;
}

// Positions match those of ANumeros: an article that is missing or has no ident gives 0 in its
// place and is not dropped.
std::vector<uint32_t> TXiClientServeur_::NumerosEnIdent(const std::vector<uint32_t>& ANumeros) const {
  std::vector<uint32_t> r;
  r.reserve(ANumeros.size());
  for (uint32_t n : ANumeros) r.push_back(NumeroEnIdent(n));
  return r;
}

uint32_t TXiClientServeur_::IdentEnNumeroEx(uint32_t AIdent) {
  if (AIdent == 0) return 0;
  uint32_t n = IdentEnNumero(AIdent);
  // The exception carries the ident that was asked for, not an article number.
  if (n == 0) throw EExceptionArticleInexistant(this, AIdent);
  return n;
}

uint32_t TXiClientServeur_::NumeroEnIdentEx(uint32_t ANumero) const {
  if (ANumero == 0) return 0;
  uint32_t i = NumeroEnIdent(ANumero);
  // Also raised when the article exists but its ident is 0 or the table has no ident index.
  if (i == 0) throw EExceptionArticleInexistant(this, ANumero);
  return i;
}

uint32_t TXiClientServeur_::GetIdentValide() {
  // Handing out an ident is a change of the table: a requested level opens
  // first, so that a rollback gives the same ident again.
  OuvrirTransactionSiDemandee();
  // The counter holds the last ident given: from 0 the first is 1, and after SetCompteurIdent(41)
  // the next is 42.
  return ++FCompteurIdent;
}

std::vector<uint32_t> TXiClientServeur_::ListeArticlesParIdent() {
  return FIndexParIdent_ ? FIndexParIdent_->NumerosArticles() : std::vector<uint32_t>{};
}

void TXiClientServeur_::AjouterReferencement(TPossede<TReferencement> AReferencement) {
  // The pointer is taken before the move, which leaves AReferencement empty.
  TReferencement* ref = AReferencement.get();
  FReferencements.push_back(std::move(AReferencement));
  ref->EnregistrerReferenceInverse();
}

void TXiClientServeur_::Declarer(const Chaine& ANomChamp, TXiClientServeur_* ATable, bool ANullAutorise, bool AParIdent) {
  // One name may designate several fields, each getting its own reference. An entry without a
  // field is skipped silently, whereas DeclarerReferencesDesAttributs raises on a bad declaration.
  for (TInfoChamp* c : ChampsDesignes(GetInfosChamps(), ANomChamp))
    if (c) AjouterReferencement(CreerPossede<TReferencementSimple>(this, c, ATable, ANullAutorise, AParIdent));
}

void TXiClientServeur_::DeclarerReference(const Chaine& ANomChamp, TXiClientServeur_* ATable, bool ANullAutorise) {
  Declarer(ANomChamp, ATable, ANullAutorise, false);
}

void TXiClientServeur_::DeclarerReferenceParIdent(const Chaine& ANomChamp, TXiClientServeur_* ATable, bool ANullAutorise) {
  Declarer(ANomChamp, ATable, ANullAutorise, true);
}

void TXiClientServeur_::DeclarerReferenceParGenre(PTypeInfo AEnumeration, bool AParIdent, bool ANullAutorise,
                                                  const Chaine& ANomChampGenre, const Chaine& ANomChamp) {
  TInfoChamp* genre = GetInfosChamps()->GetInfoChamp(ANomChampGenre);
  // The genre is read and written as a single byte, so any other kind of field is turned away and
  // no reference is declared.
  if (!EstChampEnumerationOctet(genre)) return;
  std::vector<TXiClientServeur_*> tables;
  // The list is copied into each reference, so a table associated with a genre afterwards is not
  // seen. Without associations the list is empty and the references check nothing.
  if (FInfoParGenre) tables = FInfoParGenre->TablesDeGenre(AEnumeration);
  for (TInfoChamp* c : ChampsDesignes(GetInfosChamps(), ANomChamp))
    if (c) AjouterReferencement(CreerPossede<TReferencementParGenre>(this, c, genre, tables, ANullAutorise, AParIdent));
}

void TXiClientServeur_::DeclarerReferencesDesAttributs(
    const std::function<TXiClientServeur_*(std::u16string_view)>& ATableDeNom) {
  if (!GetInfosChamps()) return;
  for (TInfoChamp* c : GetInfosChamps()->GetListeChamps()) {
    const TAttributsChamp& a = c->Attributs();
    if (a.TableReferencee.empty()) continue;
    const Chaine cible(a.TableReferencee);
    TXiClientServeur_* table = ATableDeNom(a.TableReferencee);
    if (!table)
      throw EExceptionReferenceDeclaree(plat::Format(
          u"Référence déclarée vers une table inconnue : %s.%s -> %s", {NomClasse(), c->NomChamp(), cible}));
    // References are read and written as four bytes, so another field type would be misread.
    // References already made for earlier fields remain when this raises.
    if (c->GetTypeInfo() != TypeInfo<uint32_t>())
      throw EExceptionReferenceDeclaree(plat::Format(
          u"Référence déclarée sur un champ qui n'est pas un Cardinal : %s.%s -> %s", {NomClasse(), c->NomChamp(), cible}));
    AjouterReferencement(CreerPossede<TReferencementSimple>(this, c, table, a.ReferenceNulle, a.ReferenceParIdent));
  }
}

void DeclarerReferencesDesTables(const std::vector<TXiClientServeur_*>& ATables) {
  const auto tableDeNom = [&ATables](std::u16string_view ANom) -> TXiClientServeur_* {
    for (TXiClientServeur_* t : ATables)
      if (t->NomClasse() == ANom) return t;
    return nullptr;
  };
  // To be run once per set of tables: nothing detects a repeated declaration, and a duplicate
  // would count each referencing article twice.
  for (TXiClientServeur_* t : ATables) {
    t->DeclarerReferencesDesAttributs(tableDeNom);
    t->DeclarerReferences();
  }
}

bool TXiClientServeur_::ArticleEstReference(uint32_t ANumero) { return NombreReferencantsPourArticle(ANumero) > 0; }

bool TXiClientServeur_::ArticleEstReferencePar(uint32_t ANumero, TXiClientServeur_* ATable) {
  std::vector<uint32_t> l;
  for (TReferencement* ref : FReferencementsInverses)
    if (ref->FOwner == ATable) {
      ref->ListeNumerosReferencant(this, ANumero, l, true);
      if (!l.empty()) return true;
    }
  return false;
}

// Counts references, not distinct articles: one that points to ANumero through two declared fields
// counts for two.
uint32_t TXiClientServeur_::NombreReferencantsPourArticle(uint32_t ANumero) {
  uint32_t nb = 0;
  std::vector<uint32_t> l;
  for (TReferencement* ref : FReferencementsInverses) {
    ref->ListeNumerosReferencant(this, ANumero, l, true);
    nb += static_cast<uint32_t>(l.size());
  }
  return nb;
}

void TXiClientServeur_::NumerosReferencantsPourArticle(uint32_t ANumero, TXiClientServeur_* ATable,
                                                       std::vector<uint32_t>& AListe) {
  AListe.clear();
  for (TReferencement* ref : FReferencementsInverses)
    if (ref->FOwner == ATable) {
      ref->ListeNumerosReferencant(this, ANumero, AListe, true);
      return;
    }
}

bool TXiClientServeur_::ReferencesExternesValides(uint32_t ANumero) {
  const void* c = GetContenu_(ANumero);
  // A missing article gives false, not an exception.
  return c && ReferencementsInvalides(c).empty();
}

// The pointers returned belong to this table, so the list, and an exception that carries it, must
// not be used after the table is destroyed.
TReferencements TXiClientServeur_::ReferencementsInvalides(const void* AContenu) const {
  TReferencements r;
  for (const auto& ref : FReferencements)
    if (!ref->ReferenceValide(AContenu)) r.push_back(ref.get());
  return r;
}

void TXiClientServeur_::VerifierReferencements(const void* AContenu) const {
  TReferencements r = ReferencementsInvalides(AContenu);
  if (!r.empty()) throw EExceptionReferencementInvalide(std::move(r));
}

void TXiClientServeur_::VerifierAvantModification(uint32_t ANumero, const void* AContenu) const {
  const void* actuel = GetContenu_(ANumero);
  if (!actuel) throw EExceptionArticleInexistant(this, ANumero);
  TReferencements r;
  for (const auto& ref : FReferencements)
    if (!ref->MemeValeur(actuel, AContenu) && !ref->ReferenceValide(AContenu)) r.push_back(ref.get());
  if (!r.empty()) throw EExceptionReferencementInvalide(std::move(r));
  // Tests the field and not the index, so the ident is protected even in a table without an ident
  // index.
  if (FInfochampIdent && LireCardinal(actuel, FInfochampIdent) != LireCardinal(AContenu, FInfochampIdent))
    throw EExceptionModificationIdent();
}

void TXiClientServeur_::VerifierAvantSuppression(uint32_t ANumero) {
  // 0 is excluded because a search for it would match the articles whose reference is null.
  if (ANumero != 0 && ArticleEstReference(ANumero)) throw EExceptionReferencementArticleSurSuppression(this, ANumero);
}

uint32_t TXiClientServeur_::CreerCS_(const void* AContenu) {
  VerifierAvantCreation(AContenu);
  // With a persistence the table is not touched here, and the result is whatever the persistence
  // returns. Without one, a refusal by a hook comes back as 0 and raises nothing.
  if (FPersistance) return FPersistance->PersisterCreation(AContenu);
  return CreerArticle_Untyped(AContenu);
}

void TXiClientServeur_::ModifierCS_(uint32_t ANumero, const void* AContenu) {
  VerifierAvantModification(ANumero, AContenu);
  if (FPersistance) {
    FPersistance->PersisterModification(ANumero, AContenu);
    return;
  }
  // The check above has already raised for a missing article, so a failure here has another cause.
  if (!ModifierArticle_Untyped(ANumero, AContenu)) throw EExceptionModificationImpossible();
}

void TXiClientServeur_::DetruireCS(uint32_t ANumero) {
  VerifierAvantSuppression(ANumero);
  if (FPersistance) {
    FPersistance->PersisterSuppression(ANumero);
    return;
  }
  // The check before deletion does not test that the article exists, so false covers two cases.
  // FResultat separates them and must be read before another operation on the table.
  if (!DetruireArticle(ANumero)) {
    if (FResultat == RESULTAT_SUPPRESSION_REFUSEE) throw EExceptionSuppressionImpossible();
    throw EExceptionArticleInexistant(this, ANumero);
  }
}
