/*
 * Keeps values in a window of an array that may have free slots on both sides, and journals the
 * inverse of each insertion, deletion, move and assignment while a level is open. Rollback replays
 * the innermost level's entries from last to first, with the journal detached so that the undo is
 * not itself recorded. Clear replaces entry-by-entry journaling with one saved array, which Commit
 * hands to the enclosing level if that level has none. The sorted set builds on the same
 * operations and so is undone in the same way.
 */
#include "data/xi/CollectionTransactionnelle.h"

#include <algorithm>
#include <cstring>

#include "foundation/object/Ressources.h"
#include "platform/exception/Exception.h"
#include "platform/system/ProcessResources.h"

namespace {
ZV_RESSOURCE(SListeNonTriee, u"Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
// Entry positions start at 0, so -1 can't be mistaken for one.
constexpr int32_t AUCUNE = -1;
}  // namespace

// The journal of one collection: entries in the order they were recorded,
// each level opened by a marker entry. A marker keeps the position of the
// enclosing level's marker and the position of the level's whole-array
// backup (or AUCUNE).
template <class V>
class TJournalRollback {
 public:
  // Genre names the action that undoes the change, not the change itself. opInsert carries the
  // position and the deleted value, opDel the position, opSet the position and the former value,
  // opMove the new position in Info1 and the old one in Info2, opRestore the former count in
  // Info1.
  struct TypeOpRollback {
    TypeGenreRollback Genre;
    // Set by Commit when an enclosing backup supersedes this one; Rollback then passes over the
    // entry.
    bool Consomme = false;
    uint32_t Info1 = 0;
    V Info2{};
    int32_t Lien = AUCUNE;             // marker: enclosing marker; backup of the level below
    int32_t Sauvegarde = AUCUNE;       // marker: the level's backup entry
    std::unique_ptr<std::vector<V>> Tableau;  // opRestore: the saved array
  };

  // Records an entry; false (nothing recorded) when the innermost level
  // already holds a whole-array backup.
  bool AjouterOp(TypeGenreRollback AGenre, uint32_t AInfo1, V AInfo2) {
    // A marker is recorded even after a backup, so a level opened inside a cleared one journals
    // its own changes again.
    if (AGenre != opNewTrans && FTransactionCourante != AUCUNE &&
        FOps[static_cast<size_t>(FTransactionCourante)].Sauvegarde != AUCUNE)
      return false;
    TypeOpRollback op;
    op.Genre = AGenre;
    op.Info1 = AInfo1;
    op.Info2 = AInfo2;
    FOps.push_back(std::move(op));
    return true;
  }

  // Markers and backups are referred to by index, which stays valid when the vector reallocates;
  // entries are removed only from the end.
  std::vector<TypeOpRollback> FOps;
  int32_t FTransactionCourante = AUCUNE;
  int32_t FNbTrans = 0;
  int32_t FNbBackups = 0;
};

// Out of line, where the journal's class is complete.
template <class V>
TCollection_Transactionnelle<V>::TCollection_Transactionnelle() = default;
template <class V>
TCollection_Transactionnelle<V>::~TCollection_Transactionnelle() = default;

template <class V>
std::vector<V> TCollection_Transactionnelle<V>::Items() const {
  const auto debut = FItems.begin() + static_cast<ptrdiff_t>(FDebut);
  return std::vector<V>(debut, debut + FCount);
}

template <class V>
bool TCollection_Transactionnelle<V>::IsEqual(const std::vector<V>& AValeurs) const {
  return static_cast<size_t>(FCount) == AValeurs.size() &&
         std::equal(AValeurs.begin(), AValeurs.end(), FItems.begin() + static_cast<ptrdiff_t>(FDebut));
}

template <class V>
void TCollection_Transactionnelle<V>::Journaliser(TypeGenreRollback AGenre, uint32_t AInfo1, V AInfo2) {
  if (FJournal) FJournal->AjouterOp(AGenre, AInfo1, AInfo2);
}

template <class V>
void TCollection_Transactionnelle<V>::Tasser() {
  if (FDebut == 0) return;
  V* d = FItems.data();
  if (FCount) std::memmove(d, d + FDebut, static_cast<size_t>(FCount) * sizeof(V));
  // Only slots left behind are zeroed: with FDebut 3 and 5 values, the values land in 0 to 4 and
  // slots 5 to 7 are cleared.
  std::fill(d + FCount, d + FDebut + static_cast<size_t>(FCount), V{});
  FDebut = 0;
}

template <class V>
void TCollection_Transactionnelle<V>::Dimensionner(size_t ATaille) {
  // Packing first lets the final resize cut or extend the array purely at its tail. ATaille must
  // not be below FCount, which is left as it is.
  Tasser();
  if (ATaille > FItems.capacity()) {
    std::vector<V> plus;
    plus.reserve(ATaille);
    // The advice is given before the assign below first writes to the new storage.
    plat::AdviseHugePages(plus.data(), ATaille * sizeof(V));
    plus.assign(FItems.begin(), FItems.end());
    FItems.swap(plus);
  }
  FItems.resize(ATaille);
}

template <class V>
void TCollection_Transactionnelle<V>::InsererEnDecalant(int32_t APosition, V AValeur) {
  // Positions count from the first value, not from the array's start. With FDebut 2, inserting at
  // position 1 moves one value from slot 2 to slot 1 and writes slot 2, which is position 1 again
  // once FDebut is 1.
  if (FDebut > 0 && APosition < FCount / 2) {
    // The values before the position move one slot towards the front.
    V* d = FItems.data() + FDebut;
    if (APosition > 0) std::memmove(d - 1, d, static_cast<size_t>(APosition) * sizeof(V));
    --FDebut;
    d[APosition - 1] = AValeur;
  } else {
    if (FDebut + static_cast<size_t>(FCount) >= FItems.size()) {
      // Free slots at the front are reclaimed before the array is enlarged; with none, a full
      // array of 20 becomes 31.
      if (FDebut > 0)
        Tasser();
      else if (FItems.empty())
        Dimensionner(20);
      else
        Dimensionner(static_cast<size_t>(FCount + FCount / 2 + 1));
    }
    // Computed only now, since packing or enlarging changes both the storage and FDebut.
    V* d = FItems.data() + FDebut;
    if (APosition < FCount)
      std::memmove(d + APosition + 1, d + APosition, static_cast<size_t>(FCount - APosition) * sizeof(V));
    d[APosition] = AValeur;
  }
  ++FCount;
  Journaliser(opDel, static_cast<uint32_t>(APosition), AValeur);
}

template <class V>
V TCollection_Transactionnelle<V>::Delete(int32_t APosition) {
  V* d = FItems.data() + FDebut;
  V v = d[APosition];
  // With 5 values, deleting position 1 moves the single value before it; deleting position 2 moves
  // the two after it.
  if (APosition < FCount / 2) {
    // Fewer values before it: they move one slot towards the end.
    if (APosition > 0) std::memmove(d + 1, d, static_cast<size_t>(APosition) * sizeof(V));
    d[0] = V{};
    ++FDebut;
    --FCount;
  } else {
    if (APosition < FCount - 1)
      std::memmove(d + APosition, d + APosition + 1, static_cast<size_t>(FCount - APosition - 1) * sizeof(V));
    --FCount;
    d[FCount] = V{};
  }
  // An emptied collection starts again at slot 0, so its whole capacity is available for
  // appending.
  if (FCount == 0) FDebut = 0;
  Journaliser(opInsert, static_cast<uint32_t>(APosition), v);
  return v;
}

// ANouvelle is the position the value has once the move is done: moving 0 to 2 in A B C D gives B
// C A D. The undo is therefore the same call with the two positions swapped.
template <class V>
void TCollection_Transactionnelle<V>::Deplacer(int32_t AAncienne, int32_t ANouvelle) {
  if (AAncienne == ANouvelle) return;
  V* d = FItems.data() + FDebut;
  V v = d[AAncienne];
  if (AAncienne < ANouvelle)
    std::memmove(d + AAncienne, d + AAncienne + 1, static_cast<size_t>(ANouvelle - AAncienne) * sizeof(V));
  else
    std::memmove(d + ANouvelle + 1, d + ANouvelle, static_cast<size_t>(AAncienne - ANouvelle) * sizeof(V));
  d[ANouvelle] = v;
  // The old position travels as a value of the collection's type.
  V ancienne{};
  // V may be a pointer type, so the four bytes are copied rather than converted; Rollback reads
  // the same four back.
  std::memcpy(&ancienne, &AAncienne, sizeof(int32_t));
  Journaliser(opMove, static_cast<uint32_t>(ANouvelle), ancienne);
}

template <class V>
V TCollection_Transactionnelle<V>::Affecter(int32_t APosition, V AValeur) {
  V ancien = FItems[FDebut + static_cast<size_t>(APosition)];
  FItems[FDebut + static_cast<size_t>(APosition)] = AValeur;
  Journaliser(opSet, static_cast<uint32_t>(APosition), ancien);
  return ancien;
}

template <class V>
void TCollection_Transactionnelle<V>::Clear() {
  if (FJournal) {
    auto& j = *FJournal;
    // The count is saved apart because the array's size is its capacity, not its number of values.
    if (j.AjouterOp(opRestore, static_cast<uint32_t>(FCount), V{})) {
      // The array saved holds its values from its first slot.
      Tasser();
      auto& op = j.FOps.back();
      op.Tableau = std::make_unique<std::vector<V>>(std::move(FItems));
      FItems.clear();
      // From here on AjouterOp refuses further changes at this level, as the saved array alone is
      // enough to undo them.
      j.FOps[static_cast<size_t>(j.FTransactionCourante)].Sauvegarde = static_cast<int32_t>(j.FOps.size() - 1);
      ++j.FNbBackups;
    } else {
      std::vector<V>().swap(FItems);
    }
  }
  FCount = 0;
  FDebut = 0;
}

// AValeurs must not point into this collection's own array, which Clear or Dimensionner may
// release before the copy.
template <class V>
void TCollection_Transactionnelle<V>::RemplacerPar(const V* AValeurs, size_t ANombre) {
  Clear();
  // After Clear a level holds a whole-array backup: nothing more to journal.
  if (FItems.size() < ANombre) Dimensionner(ANombre);
  if (ANombre) std::memcpy(FItems.data(), AValeurs, ANombre * sizeof(V));
  FCount = static_cast<int32_t>(ANombre);
}

template <class V>
void TCollection_Transactionnelle<V>::Prendre(std::vector<V>&& AValeurs) {
  Clear();
  // As above: after Clear nothing more to journal.
  FCount = static_cast<int32_t>(AValeurs.size());
  FDebut = 0;
  FItems = std::move(AValeurs);
}

template <class V>
void TCollection_Transactionnelle<V>::Grow(int32_t ALongueur) {
  // Without packing, free slots at the front would count towards ALongueur and values would be
  // lost too early. A negative length acts as 0.
  Tasser();
  FItems.resize(static_cast<size_t>(std::max(ALongueur, 0)));
  if (FCount > ALongueur) FCount = std::max(ALongueur, 0);
}

template <class V>
void TCollection_Transactionnelle<V>::InitTrans() {
  if (!FJournal) FJournal = std::make_unique<TJournalRollback<V>>();
  auto& j = *FJournal;
  j.AjouterOp(opNewTrans, 0, V{});
  // The link must be taken before FTransactionCourante moves to the new marker; for the outermost
  // level it is AUCUNE.
  j.FOps.back().Lien = j.FTransactionCourante;
  j.FTransactionCourante = static_cast<int32_t>(j.FOps.size() - 1);
  ++j.FNbTrans;
}

// Needs an open level. Committing the outermost one just drops the journal, as the array already
// holds the final values.
template <class V>
void TCollection_Transactionnelle<V>::Commit() {
  auto& j = *FJournal;
  --j.FNbTrans;
  if (j.FNbTrans == 0) {
    FJournal.reset();
    return;
  }
  auto& marqueur = j.FOps[static_cast<size_t>(j.FTransactionCourante)];
  auto& englobant = j.FOps[static_cast<size_t>(marqueur.Lien)];
  if (marqueur.Sauvegarde != AUCUNE) {
    if (englobant.Sauvegarde == AUCUNE) {
      // The enclosing level inherits the backup by index: its rollback restores that array, then
      // undoes the entries recorded before it.
      englobant.Sauvegarde = marqueur.Sauvegarde;
    } else {
      // The enclosing level's own backup already restores everything.
      auto& op = j.FOps[static_cast<size_t>(marqueur.Sauvegarde)];
      op.Tableau.reset();
      op.Consomme = true;
      --j.FNbBackups;
    }
    marqueur.Sauvegarde = AUCUNE;
  }
  // The inner marker and its entries stay in place, now part of the enclosing level.
  j.FTransactionCourante = marqueur.Lien;
}

// Needs an open level. Undoes everything after the innermost marker, including what committed
// inner levels left there.
template <class V>
void TCollection_Transactionnelle<V>::Rollback() {
  std::unique_ptr<TJournalRollback<V>> j = std::move(FJournal);  // the undo records nothing
  --j->FNbTrans;
  const int32_t m = j->FTransactionCourante;
  auto& ops = j->FOps;
  // The loop stops with the backup as last entry, so the loop below restores the array before it
  // undoes older changes.
  if (int32_t s = ops[static_cast<size_t>(m)].Sauvegarde; s != AUCUNE) {
    // Entries recorded after the backup are made useless by it.
    while (static_cast<int32_t>(ops.size()) > s + 1) {
      if (ops.back().Tableau) --j->FNbBackups;
      ops.pop_back();
    }
  }
  while (static_cast<int32_t>(ops.size()) > m + 1) {
    auto& op = ops.back();
    switch (op.Genre) {
      case opInsert:
        InsererA(static_cast<int32_t>(op.Info1), op.Info2);
        break;
      case opDel:
        Delete(static_cast<int32_t>(op.Info1));
        break;
      case opMove: {
        int32_t ancienne;
        std::memcpy(&ancienne, &op.Info2, sizeof(int32_t));
        Deplacer(static_cast<int32_t>(op.Info1), ancienne);
        break;
      }
      case opSet:
        // Written directly, as position and count don't change; FDebut is added because it may
        // differ from its value at recording time.
        FItems[FDebut + op.Info1] = op.Info2;
        break;
      case opRestore:
        if (!op.Consomme && op.Tableau) {
          FItems = std::move(*op.Tableau);
          FCount = static_cast<int32_t>(op.Info1);
          FDebut = 0;
          --j->FNbBackups;
        }
        break;
      case opNewTrans:  // a committed inner level
        break;
    }
    ops.pop_back();
  }
  ops[static_cast<size_t>(m)].Sauvegarde = AUCUNE;
  // With no level left, the detached journal is destroyed on return and FJournal stays null.
  if (j->FNbTrans > 0) {
    j->FTransactionCourante = ops[static_cast<size_t>(m)].Lien;
    ops.pop_back();
    FJournal = std::move(j);
  }
}

template <class V>
int32_t TCollection_Transactionnelle<V>::NbTrans() const {
  return FJournal ? FJournal->FNbTrans : 0;
}

template <class V>
int32_t TCollection_Transactionnelle<V>::NbBackups() const {
  return FJournal ? FJournal->FNbBackups : 0;
}

// The member definitions are in this source file, so another value type needs its own line here.
// It must be trivially copyable, as values are moved bytewise, and at least four bytes wide to
// carry a position.
template class TCollection_Transactionnelle<uint32_t>;
template class TCollection_Transactionnelle<void*>;

int32_t TEnsemble_Transactionnel::Find(uint32_t AValeur) const {
  const uint32_t* d = Donnees();
  const uint32_t* p = std::lower_bound(d, d + FCount, AValeur);
  int32_t pos = static_cast<int32_t>(p - d);
  if (pos < FCount && *p == AValeur) return pos;
  // The extra -1 keeps insertion point 0 apart from a match at 0. In 10 20 30, looking for 25
  // gives -3, and Add recovers position 2 from it.
  return -pos - 1;
}

int32_t TEnsemble_Transactionnel::NombreInferieurs(uint32_t AValeur) const {
  const uint32_t* d = Donnees();
  return static_cast<int32_t>(std::lower_bound(d, d + FCount, AValeur) - d);
}

bool TEnsemble_Transactionnel::Add(uint32_t AValeur) {
  // Numbers added in ascending order (a load) go at the end without a search.
  if (FCount == 0 || Dernier() < AValeur) {
    InsererA(FCount, AValeur);
    return true;
  }
  int32_t p = Find(AValeur);
  if (p >= 0) return false;
  InsererA(-p - 1, AValeur);
  return true;
}

bool TEnsemble_Transactionnel::Remove(uint32_t AValeur) {
  int32_t p = Find(AValeur);
  if (p < 0) return false;
  Delete(p);
  return true;
}

void TEnsemble_Transactionnel::AssignSorted(const std::vector<uint32_t>& AValeurs) {
  // Clearing first is what leaves the set empty on a throw; inside a level, a rollback still
  // brings the former values back.
  Clear();
  std::vector<uint32_t> valeurs;
  valeurs.reserve(AValeurs.size());
  for (size_t i = 0; i < AValeurs.size(); ++i) {
    if (i > 0 && AValeurs[i] < AValeurs[i - 1]) throw ERangeError(LoadResString(SListeNonTriee));
    if (i == 0 || AValeurs[i] != AValeurs[i - 1]) valeurs.push_back(AValeurs[i]);
  }
  // Reached only once the whole input is checked: 3 3 5 stores 3 5, while 5 3 throws with nothing
  // stored.
  RemplacerPar(valeurs.data(), valeurs.size());
}
