/*
 * Keeps a tree of path segments and delivers events along it. Subscribing creates the nodes of a
 * path and stores the callback on the last one; notifying goes down to the deepest match, then
 * climbs through the parents, handing each node its own rest of the path. A node left with nothing
 * is removed at once, or after the outermost notification when one is running. The standard
 * publisher builds its paths on top of this and reads operations and article numbers back from the
 * rest a callback receives.
 */
#include "data/xi/Publisher.h"

#include <algorithm>

#include "platform/text/Numbers.h"

namespace {

// FNV-1a taken over whole UTF-16 units. Unequal segments may share a value, so it only filters:
// Enfant compares the text as well.
int32_t Hash(const Chaine& ASegment) {
  uint32_t h = 2166136261u;
  for (char16_t c : ASegment) h = (h ^ c) * 16777619u;
  return static_cast<int32_t>(h);
}

// Indexed by the enum's value and searched the other way by QuelleOperation, so the entries must
// keep the order of TypeOperation: cNotifApresModification is 4 and gives "ApresModification".
const char16_t* const TEXTES_OPERATION[] = {u"NotifGenerique",          u"AvantCreation",    u"ApresCreation",
                                            u"AvantModification",       u"ApresModification", u"AvantSuppression",
                                            u"ApresSuppression"};
const char16_t* const TEXTES_OUVERTURE[] = {u"NotifAvantOuverture", u"NotifApresOuverture", u"NotifAvantFermeture",
                                            u"NotifApresFermeture"};
const char16_t* const TEXTES_HEBDO[] = {u"NotifAnnulation", u"NotifApModifSubst", u"NotifAvSupprSubst",
                                        u"NotifApSupprSubst"};

// Counts the notifications under way, even when a callback raises.
struct TGardeNotification {
  // A reference, so that the guard changes the publisher's own counter; nested notifications raise
  // it to 2, 3 and so on.
  int32_t& Compteur;
  explicit TGardeNotification(int32_t& c) : Compteur(c) { ++Compteur; }
  ~TGardeNotification() { --Compteur; }
};

}  // namespace

// A value past the last enumerator gives an empty text instead of reading beyond the table.
Chaine TexteOperation(TypeOperation AOperation) {
  return AOperation <= cNotifApresSuppression ? TEXTES_OPERATION[AOperation] : u"";
}
Chaine TexteOperation(TypeOperationOuverture AOperation) {
  return AOperation <= cNotifApresFermeture ? TEXTES_OUVERTURE[AOperation] : u"";
}
Chaine TexteOperation(TypeOperationAPIHebdo AOperation) {
  return AOperation <= cNotifApresSupprSubstitut ? TEXTES_HEBDO[AOperation] : u"";
}

// --- Nodes ---

TNoeudEvenement::TNoeudEvenement(TNoeudEvenement* AParent, Chaine AContenu)
    : FContenu(std::move(AContenu)),
      FParent(AParent),
      FNiveau(AParent ? AParent->FNiveau + 1 : 0),
      FHashContenu(Hash(FContenu)) {}

TNoeudEvenement::~TNoeudEvenement() { ViderDansLOrdre(FSuffixes); }

TNoeudEvenement* TNoeudEvenement::Enfant(const Chaine& ASegment, int32_t AHash) const {
  for (const auto& n : FSuffixes)
    if (n->FHashContenu == AHash && n->FContenu == ASegment) return n.get();
  return nullptr;
}

// The new node is owned by this one through FSuffixes. The list holds owners, not the nodes
// themselves, so a pointer to a sibling stays good when the list grows.
TNoeudEvenement* TNoeudEvenement::EnfantOuNouveau(const Chaine& ASegment) {
  if (TNoeudEvenement* n = Enfant(ASegment, Hash(ASegment))) return n;
  FSuffixes.push_back(CreerPossede<TNoeudEvenement>(this, ASegment));
  return FSuffixes.back().get();
}

bool TNoeudEvenement::Ajouter(TypeResteChemin AChemin, const TypeCallbackNotification& ACallback) {
  TNoeudEvenement* n = this;
  for (const Chaine& s : AChemin) n = n->EnfantOuNouveau(s);
  // Duplicates are refused on the same node only. A callback registered on both a path and its
  // prefix is called once for each.
  if (std::find(n->FCallbacks.begin(), n->FCallbacks.end(), ACallback) != n->FCallbacks.end()) return false;
  n->FCallbacks.push_back(ACallback);
  return true;
}

void TNoeudEvenement::AppliquerCallbacks(TPublisher* APublisher, TypeResteChemin AChemin, void* AArgument) {
  if (FCallbacks.empty()) return;
  // A callback may change FCallbacks, which would invalidate a loop over it. The copy also means
  // that a callback removed by an earlier one is still called this time, so its object must live
  // until this loop ends.
  const std::vector<TypeCallbackNotification> copie = FCallbacks;
  for (const auto& c : copie) c.FCode(c.FObjet, APublisher, AChemin, AArgument);
}

// Leaves nodes and deactivation counts alone, so a notification under way still finds the nodes it
// has to climb through.
void TNoeudEvenement::ViderCallbacks() {
  FCallbacks.clear();
  for (const auto& n : FSuffixes) n->ViderCallbacks();
}

bool TNoeudEvenement::Cleanup() {
  // The root has no parent and is never removed. A deactivated node stays even without
  // subscribers, since its count is what silences the subtree.
  if (!FParent || FNbDesactivations != 0 || !FCallbacks.empty() || !FSuffixes.empty()) return false;
  // Read before the node is freed, because the climb goes on from the parent and stops at the
  // first node still in use.
  TNoeudEvenement* parent = FParent;
  auto moi = std::find_if(parent->FSuffixes.begin(), parent->FSuffixes.end(),
                          [this](const TPossede<TNoeudEvenement>& n) { return n.get() == this; });
  // This node leaves its parent's list, then is freed: nothing below reads it.
  TPossede<TNoeudEvenement> libere = std::move(*moi);
  parent->FSuffixes.erase(moi);
  libere.Remplacer();
  parent->Cleanup();
  return true;
}

void TNoeudEvenement::CleanupArbre() {
  // Goes backwards so that erasing entry i shifts only entries already handled. Children are
  // cleaned before the test, so a chain of empty nodes goes in one pass.
  for (size_t i = FSuffixes.size(); i-- > 0;) {
    TNoeudEvenement* n = FSuffixes[i].get();
    n->CleanupArbre();
    if (n->FNbDesactivations == 0 && n->FCallbacks.empty() && n->FSuffixes.empty())
      FSuffixes.erase(FSuffixes.begin() + static_cast<ptrdiff_t>(i));  // frees the node
  }
}

// --- Publisher ---

TPublisher::TPublisher() : FRacine(Creer<TNoeudEvenement>(nullptr, Chaine())) {}

TPublisher::~TPublisher() = default;

TNoeudEvenement* TPublisher::NoeudLePlusProfond(const TypeCheminEvenement& AChemin, bool AHonorerDesactivations) const {
  TNoeudEvenement* n = FRacine.get();
  while (true) {
    // Tested before the length, so a deactivation on the last node of the path counts too. Without
    // honouring deactivations the result is never null, as the root always matches.
    if (AHonorerDesactivations && n->FNbDesactivations > 0) return nullptr;
    if (static_cast<size_t>(n->FNiveau) == AChemin.size()) return n;
    // A node's level is also the index of the next segment: the root, at level 0, looks for
    // AChemin[0].
    const Chaine& s = AChemin[static_cast<size_t>(n->FNiveau)];
    TNoeudEvenement* e = n->Enfant(s, Hash(s));
    if (!e) return n;
    n = e;
  }
}

void TPublisher::Nettoyer(TNoeudEvenement* ANoeud) {
  if (FNotificationsEnCours > 0)
    FNettoyageDiffere = true;  // a notification may be walking this node
  else
    ANoeud->Cleanup();
}

bool TPublisher::Abonner(const TypeCheminEvenement& AChemin, const TypeCallbackNotification& ACallback) {
  return FRacine->Ajouter(AChemin, ACallback);
}

bool TPublisher::Desabonner(const TypeCheminEvenement& AChemin, const TypeCallbackNotification& ACallback) {
  TNoeudEvenement* n = NoeudLePlusProfond(AChemin, false);
  auto it = std::find(n->FCallbacks.begin(), n->FCallbacks.end(), ACallback);
  if (it == n->FCallbacks.end()) return false;
  n->FCallbacks.erase(it);
  // This may free n, so nothing reads it afterwards.
  Nettoyer(n);
  return true;
}

void TPublisher::ViderAbonnes() { FRacine->ViderCallbacks(); }

void TPublisher::Notifier(const TypeCheminEvenement& AChemin, void* AArgument) {
  TNoeudEvenement* n = NoeudLePlusProfond(AChemin, true);
  if (!n) return;
  {
    TGardeNotification garde(FNotificationsEnCours);
    TypeResteChemin chemin(AChemin);
    // The rest starts at the node's level: for a path of 4 segments, a node at level 2 passes the
    // last 2 and the root all 4. It is a view into AChemin, so a callback that keeps it must copy
    // it.
    for (; n; n = n->FParent) n->AppliquerCallbacks(this, chemin.subspan(static_cast<size_t>(n->FNiveau)), AArgument);
  }
  // In a nested notification the counter is still above 0, which leaves the cleaning to the
  // outermost one. The flag does not say which node was emptied, hence the pass over the whole
  // tree.
  if (FNotificationsEnCours == 0 && FNettoyageDiffere) {
    FNettoyageDiffere = false;
    FRacine->CleanupArbre();
  }
}

void TPublisher::ActivationEvenement(const TypeCheminEvenement& AChemin, bool AActiver) {
  TNoeudEvenement* n = FRacine.get();
  // Missing nodes are created so that a path without subscribers can be silenced as well.
  // Reactivating an unknown path leaves its count at 0, and Nettoyer then removes the nodes just
  // made.
  for (const Chaine& s : AChemin) n = n->EnfantOuNouveau(s);
  if (!AActiver)
    ++n->FNbDesactivations;
  else if (n->FNbDesactivations > 0)
    --n->FNbDesactivations;
  Nettoyer(n);
}

// --- Standard publisher ---

TypeCheminEvenement TPublisherStd::EvenementApi(const Chaine& AReference, TypeOperation AOperation, uint32_t AArticle) {
  TypeCheminEvenement r{EVT_API, AReference};
  // The generic text is kept when an article follows, so that the number stays in fourth place:
  // "R" with article 5 gives API, R, NotifGenerique, 5.
  if (AOperation != cNotifGenerique || AArticle != 0) r.push_back(TexteOperation(AOperation));
  if (AArticle != 0) r.push_back(plat::UIntToStr(AArticle));
  return r;
}

TypeCheminEvenement TPublisherStd::EvenementApi(const std::vector<Chaine>& ASegments) {
  TypeCheminEvenement r{EVT_API};
  r.insert(r.end(), ASegments.begin(), ASegments.end());
  return r;
}

void TPublisherStd::NotifierApi(const Chaine& AReference, TypeOperation AOperation, void* AArgument, uint32_t AArticle) {
  if (!NotificationsSuspendues()) Notifier(EvenementApi(AReference, AOperation, AArticle), AArgument);
}

TypeCheminEvenement TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t AArticle) {
  TypeCheminEvenement r{EVT_HEBDO, TexteOperation(AOperation)};
  if (AArticle != 0) r.push_back(plat::UIntToStr(AArticle));
  return r;
}

// Unlike the form with one article, both numbers are written even when 0, so the path has 4
// segments whatever the values.
TypeCheminEvenement TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t A, uint32_t B) {
  return {EVT_HEBDO, TexteOperation(AOperation), plat::UIntToStr(A), plat::UIntToStr(B)};
}

void TPublisherStd::NotifierApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t AArticle, void* AArgument) {
  if (!NotificationsSuspendues()) Notifier(EvenementApiHebdo(AOperation, AArticle), AArgument);
}

void TPublisherStd::NotifierApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t A, uint32_t B, void* AArgument) {
  if (!NotificationsSuspendues()) Notifier(EvenementApiHebdo(AOperation, A, B), AArgument);
}

void TPublisherStd::InhiberAffichage() {
  // Only the step from 0 to 1 deactivates the node, so its own count rises by one however deep the
  // nesting.
  if (FCompteurInhibationAffichage++ == 0) ActivationEvenement({EVT_API}, false);
}

void TPublisherStd::DesinhiberAffichage() {
  // A release without a matching call is ignored, which keeps the counter from going negative.
  if (FCompteurInhibationAffichage == 0) return;
  if (--FCompteurInhibationAffichage == 0) ActivationEvenement({EVT_API}, true);
}

TypeOperation TPublisherStd::QuelleOperation(const Chaine& ASegment) {
  for (uint8_t i = cNotifGenerique; i <= cNotifApresSuppression; ++i)
    if (ASegment == TEXTES_OPERATION[i]) return static_cast<TypeOperation>(i);
  // An unknown text reads as generic, so the caller cannot tell the two apart.
  return cNotifGenerique;
}

uint32_t TPublisherStd::QuelArticle(const Chaine& ASegment) {
  // UINT32_MAX has 10 digits, and any 10 digits fit in 64 bits, so the sum cannot overflow before
  // the final test: "4294967296" gives 0. The result 0 thus stands for no article as well as for
  // an unreadable one.
  if (ASegment.empty() || ASegment.size() > 10) return 0;
  uint64_t v = 0;
  for (char16_t c : ASegment) {
    if (c < u'0' || c > u'9') return 0;
    v = v * 10 + static_cast<uint64_t>(c - u'0');
  }
  return v > UINT32_MAX ? 0 : static_cast<uint32_t>(v);
}

uint32_t TPublisherStd::Article(TypeResteChemin AChemin) { return AChemin.empty() ? 0 : QuelArticle(AChemin[0]); }

TypeOperation TPublisherStd::OpEtArticle(TypeResteChemin AChemin, uint32_t& AArticle) {
  AArticle = AChemin.size() > 1 ? QuelArticle(AChemin[1]) : 0;
  return AChemin.empty() ? cNotifGenerique : QuelleOperation(AChemin[0]);
}

// For a subscriber placed one level above the name: the rest TXiCours, AvantCreation, 7 gives the
// name, the operation and 7. Missing segments give an empty name, generic and 0.
TypeOperation TPublisherStd::NetXiOpEtArticle(TypeResteChemin AChemin, uint32_t& AArticle, Chaine& ANom) {
  ANom = AChemin.empty() ? Chaine() : AChemin[0];
  AArticle = AChemin.size() > 2 ? QuelArticle(AChemin[2]) : 0;
  return AChemin.size() > 1 ? QuelleOperation(AChemin[1]) : cNotifGenerique;
}

TypeOperation TPublisherStd::OpEtParametre(TypeResteChemin AChemin, Chaine& ANom) {
  ANom = AChemin.size() > 1 ? AChemin[1] : Chaine();
  return AChemin.empty() ? cNotifGenerique : QuelleOperation(AChemin[0]);
}
