/*
 * Applies creations, modifications and deletions to a table of numbered articles and makes them
 * undoable level by level. A change finds its number, consults the hooks, opens any requested
 * level through OuvrirTransaction, edits the storage and reports back to the hooks. The FTag stamp
 * ties an article to the open record that created it or backed it up, and so decides whether a
 * change needs a backup and whether a release must wait. Commit passes a record's journal to the
 * enclosing record or settles it for good; Rollback copies the backups back and restores the saved
 * counters, holes and article list.
 */
#include "data/xi/TXi.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <typeinfo>

#include "data/xi/IndexXi.h"
#include "foundation/object/Ressources.h"
#include "platform/text/Numbers.h"

namespace {

TypeGestionContenuArticle Gestion(TXi::TClasseArticle AClasse) {
  TypeGestionContenuArticle g;
  AClasse(g);
  return g;
}

// Record identities: T, T + 1 and T + 2 never meet another record's.
int32_t NouveauTag() {
  // Steps of 4 keep the stamps of neighbouring records apart: 4 uses 4, 5, 6 and the next record
  // 8, 9, 10. The reset to 4 comes long before int32_t could overflow.
  static int32_t compteur = 0;
  compteur += 4;
  if (compteur <= 0 || compteur > 0x3FFFFFF0) compteur = 4;
  return compteur;
}

// Both header words are written low byte first whatever the host's byte order: the marker comes
// out as EF BE AD DE, a length of 5 as 05 00 00 00. The length counts UTF-8 bytes, not characters.
std::vector<uint8_t> BlocDebug(const Chaine& ATexte) {
  std::string utf8 = plat::ToUtf8(ATexte);
  std::vector<uint8_t> r(8 + utf8.size());
  uint32_t marque = 0xDEADBEEFu, longueur = static_cast<uint32_t>(utf8.size());
  for (int i = 0; i < 4; ++i) {
    r[static_cast<size_t>(i)] = static_cast<uint8_t>(marque >> (8 * i));
    r[static_cast<size_t>(4 + i)] = static_cast<uint8_t>(longueur >> (8 * i));
  }
  std::memcpy(r.data() + 8, utf8.data(), utf8.size());
  return r;
}
}  // namespace

// --- Transaction records ---

TInfosTransaction::TInfosTransaction(std::unique_ptr<TCoquilleXi> AAncienXi)
    : FAncienXi(std::move(AAncienXi)), FTag(NouveauTag()) {}

TInfosTransaction::~TInfosTransaction() = default;

void TInfosTransaction::DeclarerCreationLocale(TArticleXi_* AArticle) {
  AArticle->FTag = FTag + 1;
  FArticlesCreesEnLocal.push_back(AArticle);
}

void TInfosTransaction::SetBackupModif(TArticleXi_* AArticle, TArticleXi_* ABackup) {
  // The backup must take the old stamp before the article is restamped. An article created under
  // record 4 and modified under record 8 leaves 5 in its backup and carries 10 itself.
  ABackup->FTag = AArticle->FTag;
  AArticle->FTag = FTag + 2;
  FBackupsARestaurerSurRollback.push_back({AArticle, ABackup});
}

bool TInfosTransaction::Check() const {
  std::vector<const void*> articles, backups;
  for (const auto& b : FBackupsARestaurerSurRollback) {
    if (b.FArticle->FTag != FTag + 2) return false;
    articles.push_back(b.FArticle);
    backups.push_back(b.FBackup);
  }
  std::sort(articles.begin(), articles.end());
  std::sort(backups.begin(), backups.end());
  return std::adjacent_find(articles.begin(), articles.end()) == articles.end() &&
         std::adjacent_find(backups.begin(), backups.end()) == backups.end();
}

// FXi is cleared once the level has ended, so a second Commit or Rollback on the same value does
// nothing.
void TypeTransactionXi::Commit() {
  if (FXi) FXi->Commit();
  FXi = nullptr;
}

void TypeTransactionXi::Rollback() {
  if (FXi) FXi->Rollback();
  FXi = nullptr;
}

// --- The table ---

TXi::TXi(TClasseArticle AClasseArticle, TClasseIndexCreation AClasseIndexCreation)
    : FClasseArticle(AClasseArticle),
      FGestionContenu(Gestion(AClasseArticle)),
      FAllocateurBackups(FGestionContenu.FObjets, FGestionContenu.FForcerDestructeur, 5),
      FAllocateurArticles(FGestionContenu.FObjets, FGestionContenu.FForcerDestructeur, 10),
      FAllocateurBufferTmp(FGestionContenu.FObjets, FGestionContenu.FForcerDestructeur, 1) {
  // Called in the body, once every TXi member is built, because the factory receives this table. A
  // null factory leaves the table without a creation index.
  if (AClasseIndexCreation) FIndexCreation_.Remplacer(AClasseIndexCreation(this));
}

TXi::~TXi() {
  while (FInfosTransaction) {
    // Pending requests would make Rollback merely count one down instead of undoing the open
    // record. Rollback also restores the count saved with the level, hence the reset on each turn.
    FNBDemandesTransaction = 0;
    Rollback();
  }
  // The creation index before the hooks, the fields' description last.
  FIndexCreation_.Remplacer();
  // The hooks last to first: an index added later may lean on an earlier one.
  ViderALEnvers(FHooks);
  FInfosChamps.Remplacer();
  // The allocators release every article as they go.
}

Chaine TXi::NomClasse() const {
  int statut = 0;
  const char* brut = typeid(*this).name();
  char* nom = abi::__cxa_demangle(brut, nullptr, nullptr, &statut);
  std::string r = statut == 0 && nom ? nom : brut;
  std::free(nom);
  // The class name alone, as the base and the messages know it.
  size_t fin = r.find('<');
  size_t debut = r.rfind("::", fin);
  if (debut != std::string::npos) r.erase(0, debut + 2);
  return plat::FromUtf8(r);
}

TInfosChamps* TXi::GetInfosChamps() const {
  // Built on first use and cached in a mutable member, so this const call can write to the table.
  if (!FInfosChamps) FInfosChamps.Remplacer(CreerInfosChampsArticle(FGestionContenu.FTypeInfo));
  return FInfosChamps.get();
}

void TXi::DetruireObjetArticle(TArticleXi_* AArticle) {
  AArticle->FTag = TAG_LIBERE;
  FAllocateurArticles.DetruireObjet(AArticle);
}

void TXi::LibererArticle(TInfosTransaction* AInfos, TArticleXi_* AArticle) {
  if (!AInfos) {
    // There are three cases. Outside a transaction the article goes at once. One created in this
    // level also goes at once, as no rollback needs it, and leaves the creation list so that it is
    // not handled twice. An older one, even if modified here, waits for commit.
    DetruireObjetArticle(AArticle);
  } else if (AInfos->CreationEnTransaction(AArticle)) {
    auto& crees = AInfos->FArticlesCreesEnLocal;
    auto it = std::find(crees.rbegin(), crees.rend(), AArticle);
    // std::next(it).base() is the forward iterator to the very element the reverse search found;
    // it.base() would point one past it.
    if (it != crees.rend()) crees.erase(std::next(it).base());
    DetruireObjetArticle(AArticle);
  } else {
    AInfos->FArticlesADetruireSurCommit.push_back(AArticle);
  }
}

uint32_t TXi::CreerArticle_Untyped(const void* AContenu) {
  FIndexErreur = nullptr;
  const bool depuisTrou = FTableauTrous.Count() > 0;
  // With no holes the live numbers are exactly 1 to FNombreArticles, so the next one is free.
  const uint32_t n = depuisTrou ? FTableauTrous[0] : FNombreArticles + 1;
  for (const auto& h : FHooks)
    if (!h->AvantCreation(n, AContenu)) {
      FIndexErreur = h.get();
      FResultat = RESULTAT_CREATION_REFUSEE;
      return 0;
    }
  // The level opens only after every hook has agreed, so a refusal leaves the request pending, and
  // before the holes, list or count change, so that the saved state is the old one.
  OuvrirTransactionSiDemandee();
  if (depuisTrou) FTableauTrous.Delete(0);
  auto* a = static_cast<TArticleXi_*>(FAllocateurArticles.AllouerObjet());
  if (FInfosTransaction) FInfosTransaction->DeclarerCreationLocale(a);
  a->FNumero = n;
  if (FPrendreContenu)
    FGestionContenu.FProcDeplacement(const_cast<void*>(AContenu), ContenuArticle(a, FGestionContenu.FOffsetContenu));
  else
    FGestionContenu.FProcCopie(AContenu, ContenuArticle(a, FGestionContenu.FOffsetContenu));
  // A slot can exist without being a hole: deleting article 3 of 3 empties its slot but leaves the
  // list at length 3, and the next creation, again number 3, fills that slot instead of appending.
  if (n - 1 < static_cast<uint32_t>(FArticles.Count()))
    FArticles.Affecter(static_cast<int32_t>(n - 1), a);
  else
    FArticles.Append(a);
  ++FNombreArticles;
  for (const auto& h : FHooks) h->ApresCreation(n);
  FResultat = RESULTAT_CREE;
  return n;
}

uint32_t TXi::CreerArticleEnPrenant_Untyped(void* AContenu) {
  // The guard lowers the flag on every way out, refusal and exception included; otherwise the next
  // plain creation would empty its caller's record.
  struct TGarde {
    bool& FDrapeau;
    ~TGarde() { FDrapeau = false; }
  } garde{FPrendreContenu};
  // A record type without a move procedure falls back to copying.
  FPrendreContenu = FGestionContenu.FProcDeplacement != nullptr;
  return CreerArticle_Untyped(AContenu);
}

bool TXi::ModifierArticle_Untyped(uint32_t ANumero, const void* AContenu) {
  FIndexErreur = nullptr;
  TArticleXi_* a = GetArticle_(ANumero);
  if (!a) {
    FResultat = RESULTAT_MODIFICATION_INEXISTANT;
    return false;
  }
  void* contenu = ContenuArticle(a, FGestionContenu.FOffsetContenu);
  for (const auto& h : FHooks)
    if (!h->AvantModification(ANumero, contenu, AContenu)) {
      FIndexErreur = h.get();
      FResultat = RESULTAT_MODIFICATION_REFUSEE;
      return false;
    }
  OuvrirTransactionSiDemandee();
  // One backup per article and level is enough, since the first holds the state to return to. An
  // article created in this level needs none: rollback destroys it.
  if (FInfosTransaction && !FInfosTransaction->ArticleCreeOuModifieLocalement(a)) {
    auto* b = static_cast<TArticleXi_*>(FAllocateurBackups.AllouerObjet());
    FGestionContenu.FProcCopie(contenu, ContenuArticle(b, FGestionContenu.FOffsetContenu));
    FInfosTransaction->SetBackupModif(a, b);
  }
  // The content is overwritten in place, so the article keeps its address; a record that already
  // is the article's own storage is not copied onto itself.
  if (AContenu != contenu) FGestionContenu.FProcCopie(AContenu, contenu);
  for (const auto& h : FHooks) h->ApresModification(ANumero);
  FResultat = RESULTAT_FAIT;
  return true;
}

bool TXi::DetruireArticle(uint32_t ANumero) {
  FIndexErreur = nullptr;
  TArticleXi_* a = GetArticle_(ANumero);
  if (!a) {
    FResultat = RESULTAT_SUPPRESSION_INEXISTANT;
    return false;
  }
  OuvrirTransactionSiDemandee();
  const void* contenu = ContenuArticle(a, FGestionContenu.FOffsetContenu);
  // A refused deletion is reported as a failure and changes nothing.
  for (const auto& h : FHooks)
    if (!h->AvantSuppression(ANumero, contenu)) {
      FIndexErreur = h.get();
      FResultat = RESULTAT_SUPPRESSION_REFUSEE;
      return false;
    }
  // The comparison needs the count from before the deletion, which is why FNombreArticles drops
  // only at the end. With 1, 2 and 5 live and holes 3 and 4, the maximum is 3 + 2 = 5; deleting 5
  // removes both holes, leaving 2 as the maximum and 3 as the next number.
  if (ANumero < NumeroMaximal()) {
    FTableauTrous.Add(ANumero);
  } else {
    // The top article goes: the holes just below it are no longer holes.
    uint32_t m = ANumero - 1;
    while (FTableauTrous.Count() > 0 && FTableauTrous.Dernier() == m) {
      FTableauTrous.Delete(FTableauTrous.Count() - 1);
      --m;
    }
  }
  FArticles.Affecter(static_cast<int32_t>(ANumero - 1), nullptr);
  LibererArticle(FInfosTransaction, a);
  // At this point the slot is empty, and outside a transaction the record is already released, but
  // NombreArticles still counts the article.
  for (const auto& h : FHooks) h->ApresSuppression(ANumero);
  --FNombreArticles;
  FResultat = RESULTAT_FAIT;
  return true;
}

bool TXi::GetContenuArticle_(uint32_t ANumero, void* ARecord) const {
  const void* c = GetContenu_(ANumero);
  if (!c) {
    FGestionContenu.FProcFinalise(ARecord, true);
    return false;
  }
  FGestionContenu.FProcCopie(c, ARecord);
  return true;
}

// The hooks get one AvantVidage, which cannot refuse, and no call per article. Inside a level the
// articles are released one by one so that those older than the level survive for a rollback;
// outside, the allocator drops them all together. Numbering restarts at 1.
void TXi::Vider() {
  OuvrirTransactionSiDemandee();
  for (const auto& h : FHooks) h->AvantVidage();
  if (FInfosTransaction) {
    for (int32_t i = 0; i < FArticles.Count(); ++i)
      if (TArticleXi_* a = FArticles.Article(i)) LibererArticle(FInfosTransaction, a);
  } else {
    FAllocateurArticles.Clear();
  }
  FTableauTrous.Clear();
  FArticles.Clear();
  FNombreArticles = 0;
}

void TXi::VerifierReference(const TXi* ATable, uint32_t ANumero, bool AZeroAutorise) {
  // Tested before the table, so an accepted 0 passes even when ATable is null.
  if (ANumero == 0 && AZeroAutorise) return;
  if (!ATable || !ATable->Existe(ANumero)) throw EExceptionArticleInexistant(ATable, ANumero);
}

std::vector<uint32_t> TXi::NumerosArticles() const {
  std::vector<uint32_t> r;
  r.reserve(FNombreArticles);
  for (int32_t i = 0; i < FArticles.Count(); ++i)
    if (FArticles[i]) r.push_back(static_cast<uint32_t>(i + 1));
  return r;
}

uint32_t TXi::NumeroDArticleAleatoire() const {
  // An empty table must leave here: a distribution from 1 to 0 is not valid.
  if (FNombreArticles == 0) return 0;
  static std::minstd_rand generateur{std::random_device{}()};
  std::uniform_int_distribution<uint32_t> d(1, FNombreArticles);
  // The draw is a rank, not a number, so holes do not skew it: with 1, 2 and 5 live, rank 3 gives
  // 5. Without a creation index each call walks the whole list.
  return FIndexCreation_ ? FIndexCreation_->NumeroDuRang(d(generateur)) : NumerosArticles()[d(generateur) - 1];
}

void* TXi::AllouerBufferTmp(bool AZeroFill) {
  auto* a = static_cast<TArticleXi_*>(FAllocateurBufferTmp.AllouerObjet());
  return ContenuArticle(a, FGestionContenu.FOffsetContenu);
}

void TXi::LibererBufferTmp(void* ABuffer, bool AFinaliser) {
  if (!ABuffer) return;
  if (AFinaliser) FGestionContenu.FProcFinalise(ABuffer, true);
  // Steps back from the content to the start of the allocated object, so ABuffer must be a pointer
  // that AllouerBufferTmp returned.
  FAllocateurBufferTmp.DetruireObjet(static_cast<char*>(ABuffer) - FGestionContenu.FOffsetContenu);
}

void TXi::ReserverCreations(uint32_t ANombre) {
  // The list counts in int32_t; a request that would take it past that range is ignored, as this
  // is only a preparation.
  if (ANombre == 0 || ANombre > static_cast<uint32_t>(INT32_MAX) - static_cast<uint32_t>(FArticles.Count())) return;
  FArticles.Reserver(static_cast<int32_t>(ANombre));
  FAllocateurArticles.Reserver(static_cast<int32_t>(ANombre));
  for (const auto& h : FHooks) h->ReserverCreations(ANombre);
}

void TXi::FinCreations() {
  for (const auto& h : FHooks) h->FinCreations();
}

void TXi::AjouterHook(THookXi* AHook) { FHooks.emplace_back(AHook); }

std::vector<THookXi*> TXi::Hooks() const {
  std::vector<THookXi*> hooks;
  hooks.reserve(FHooks.size());
  for (const auto& h : FHooks) hooks.push_back(h.get());
  return hooks;
}

void TXi::EnleverHook(THookXi* AHook) {
  // The slot owns its hook, so it is detached before the erase, which would otherwise destroy the
  // hook. An unknown hook is ignored.
  auto it = std::find_if(FHooks.rbegin(), FHooks.rend(), [&](const auto& h) { return h.get() == AHook; });
  if (it == FHooks.rend()) return;
  (void)it->Detacher();
  FHooks.erase(std::next(it).base());
}

TIndexComparaison_* TXi::IndexComparaison(uint32_t ANumero) const {
  return ANumero == 0 || ANumero > FIndexesComparaison.size() ? nullptr : FIndexesComparaison[ANumero - 1];
}

void TXi::EnregistrerIndexComparaison(uint32_t ANumero, TIndexComparaison_* AIndex) {
  if (ANumero == 0) return;
  // Numbers may arrive in any order: registering 3 first makes three slots, the first two null.
  // Number 0 is refused because it stands for the creation index.
  if (FIndexesComparaison.size() < ANumero) FIndexesComparaison.resize(ANumero, nullptr);
  FIndexesComparaison[ANumero - 1] = AIndex;
}

TIndexXi* TXi::IndexDeNumero(uint32_t ANumero) const {
  return ANumero == 0 ? static_cast<TIndexXi*>(FIndexCreation_.get()) : IndexComparaison(ANumero);
}

// --- Transactions ---

TXi* TXi::InitTransaction() {
  ++FNBDemandesTransaction;
  return this;
}

void TXi::OuvrirTransaction() {
  // Only the innermost request becomes a real level; the others wait in the shell. After two
  // InitTransaction calls, the first change saves 1 there and leaves 0 here. A Commit then lowers
  // the saved 1 to 0 and keeps the record open for the next Commit, whereas a Rollback undoes the
  // changes and puts the 1 back as a level without changes.
  --FNBDemandesTransaction;
  auto coquille = std::make_unique<TCoquilleXi>();
  coquille->FInfosTransaction = FInfosTransaction;
  coquille->NBDemandesTransaction = FNBDemandesTransaction;
  coquille->FNombreArticles = FNombreArticles;
  SauverCompteurs(coquille->FCompteurs);
  coquille->FBackupsHooks.reserve(FHooks.size());
  for (const auto& h : FHooks) coquille->FBackupsHooks.emplace_back(h->HookInitTrans());
  FTableauTrous.InitTrans();
  FArticles.InitTrans();
  FInfosTransaction = Creer<TInfosTransaction>(std::move(coquille));
  FNBDemandesTransaction = 0;
}

void TXi::TerminerHooks(TCoquilleXi* ACoquille, bool ACommit) {
  for (size_t i = 0; i < FHooks.size(); ++i) {
    // Backups pair with hooks by position, so the hooks' order must hold while a level is open. A
    // hook appended since the opening gets nullptr.
    TObject* b = i < ACoquille->FBackupsHooks.size() ? ACoquille->FBackupsHooks[i].get() : nullptr;
    if (ACommit)
      FHooks[i]->HookCommit(b);
    else
      FHooks[i]->HookRollback(b);
    if (b) ACoquille->FBackupsHooks[i].Remplacer();  // each backup freed once its hook has it back
  }
  ACoquille->FBackupsHooks.clear();
}

TInfosTransaction* TXi::NiveauAvecChangements() {
  // Requests not yet opened are always inside the open record, so they end first. With nothing
  // requested or open the answer is also nullptr, and Commit and Rollback do nothing.
  if (FNBDemandesTransaction > 0) {
    // A level that changed nothing.
    --FNBDemandesTransaction;
    return nullptr;
  }
  return FInfosTransaction;
}

void TXi::Commit() {
  TInfosTransaction* r = NiveauAvecChangements();
  if (!r) return;
  TCoquilleXi* s = r->FAncienXi.get();
  if (s->NBDemandesTransaction > 0) {
    // A level requested before the first change ends; the record stays open.
    --s->NBDemandesTransaction;
    return;
  }
  // Runs while both records are still reachable. The shell s belongs to r, so r is freed last,
  // after the hooks have taken their backups.
  AppliquerModifs(r, s->FInfosTransaction);
  FInfosTransaction = s->FInfosTransaction;
  FTableauTrous.Commit();
  FArticles.Commit();
  TerminerHooks(s, true);
  Liberer(r);
}

void TXi::Rollback() {
  TInfosTransaction* r = NiveauAvecChangements();
  if (!r) return;
  TCoquilleXi* s = r->FAncienXi.get();
  UndoModifs(r);
  // The hooks are told before the list, holes and count go back, while the slots of articles
  // created in the level still point to objects UndoModifs has destroyed. A hook must therefore
  // rely on its backup, not on those articles.
  TerminerHooks(s, false);
  FTableauTrous.Rollback();
  FInfosTransaction = s->FInfosTransaction;
  FNBDemandesTransaction = s->NBDemandesTransaction;
  FNombreArticles = s->FNombreArticles;
  RestaurerCompteurs(s->FCompteurs);
  FArticles.Rollback();
  Liberer(r);
}

void TXi::AppliquerModifs(TInfosTransaction* AInfos, TInfosTransaction* AEnglobant) {
  const int32_t t = AInfos->TagTransactionCourante();
  for (const auto& b : AInfos->FBackupsARestaurerSurRollback) {
    // The former stamp must return first, as the enclosing record judges by it. An article
    // modified under records 4 and 8 goes from 10 back to 6; record 4 recognises it and keeps its
    // own older backup, so this one is dropped. Otherwise the backup moves outward.
    b.FArticle->FTag = b.FBackup->FTag;
    if (!AEnglobant || AEnglobant->ArticleCreeOuModifieLocalement(b.FArticle))
      FAllocateurBackups.DetruireObjet(b.FBackup);
    else
      AEnglobant->SetBackupModif(b.FArticle, b.FBackup);
  }
  AInfos->FBackupsARestaurerSurRollback.clear();
  // Must follow the stamp restoration: an article created in the enclosing level, then modified
  // and deleted here, is again seen as that level's creation and is destroyed at once instead of
  // queued.
  for (TArticleXi_* a : AInfos->FArticlesADetruireSurCommit) LibererArticle(AEnglobant, a);
  AInfos->FArticlesADetruireSurCommit.clear();
  for (TArticleXi_* a : AInfos->FArticlesCreesEnLocal)
    if (a->FTag == t + 1) {
      if (AEnglobant)
        AEnglobant->DeclarerCreationLocale(a);
      else
        a->FTag = TAG_CREE_TRANSACTION_VALIDEE;
    }
  AInfos->FArticlesCreesEnLocal.clear();
}

void TXi::UndoModifs(TInfosTransaction* AInfos) {
  const int32_t t = AInfos->TagTransactionCourante();
  for (const auto& b : AInfos->FBackupsARestaurerSurRollback) {
    // Copies into the same article object, so the pointers held by the restored list find the old
    // content. This includes articles modified and then deleted in the level.
    FGestionContenu.FProcCopie(ContenuArticle(b.FBackup, FGestionContenu.FOffsetContenu),
                               ContenuArticle(b.FArticle, FGestionContenu.FOffsetContenu));
    b.FArticle->FTag = b.FBackup->FTag;
    FAllocateurBackups.DetruireObjet(b.FBackup);
  }
  AInfos->FBackupsARestaurerSurRollback.clear();
  for (TArticleXi_* a : AInfos->FArticlesCreesEnLocal)
    if (a->FTag == t + 1) DetruireObjetArticle(a);
  AInfos->FArticlesCreesEnLocal.clear();
  // Articles deleted in the level come back with the article list.
  AInfos->FArticlesADetruireSurCommit.clear();
}

// --- Debug dumps ---

std::vector<uint8_t> TXi::DebugNomsChamps() const {
  try {
    Chaine texte;
    for (const Chaine& n : NomsChampsArticle(GetInfosChamps())) texte += n + u"\n";
    return BlocDebug(texte);
  } catch (...) {
    // A debug view that cannot be built is empty.
    return {};
  }
}

std::vector<uint8_t> TXi::DebugArticles(TIndexXi* AIndex, uint32_t APremierRang, int32_t ANombre) const {
  if (ANombre <= 0) return {};
  try {
    TIndexXi* index = AIndex ? AIndex : FIndexCreation_.get();
    Chaine texte;
    for (int32_t i = 0; i < ANombre; ++i) {
      // With neither a given index nor a creation index, the number is 0 and every requested row
      // reads "<>"; a missing article still takes its row, so rows stay aligned with ranks.
      uint32_t n = index ? index->NumeroDuRang(APremierRang + static_cast<uint32_t>(i)) : 0;
      const void* c = GetContenu_(n);
      if (!c) {
        texte += u"<>\n";
        continue;
      }
      texte += plat::IntToStr(static_cast<int64_t>(n));
      for (const Chaine& t : TextesChampsArticle(GetInfosChamps(), c)) texte += u"\t" + t;
      texte += u"\n";
    }
    return BlocDebug(texte);
  } catch (...) {
    // A debug view that cannot be built is empty.
    return {};
  }
}
