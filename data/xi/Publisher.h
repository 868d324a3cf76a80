// The publisher: events on paths of strings, heard by the subscribers of
// any prefix of the path.
//
// An event is a path such as ["XICS", "TXiCours", "ApresModification",
// "12"] (a table change) or ["PARAMBASE", block, operation, parameter]; a
// subscriber registers a callback on a path prefix and hears every event
// below it, with the rest of the path. A notification calls the callbacks of
// the deepest existing node of the path, then of each ancestor up to the
// root, each node's callbacks over a copy of its list taken before the first
// call. A path can be deactivated (nested counts) to silence its subtree.
//
// Callbacks may subscribe and unsubscribe while a notification runs: nodes
// that become empty are removed only once the outermost notification ends,
// so a notification never walks a freed node.
//
// Thread contract: main thread only; callbacks run synchronously inside
// `Notifier`.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/object/Possede.h"
#include "foundation/object/TObject.h"
#include "platform/text/Text.h"

class TPublisher;
using TypeCheminEvenement = std::vector<Chaine>;
using TypeResteChemin = std::span<const Chaine>;

// A method (object and code) called with the publisher, the remaining path
// and the event's argument. Two callbacks are the same when both parts are.
struct TypeCallbackNotification {
  using TCode = void (*)(void* AObjet, TPublisher* APublisher, TypeResteChemin AReste, void* AArgument);
  void* FObjet = nullptr;
  TCode FCode = nullptr;
  bool operator==(const TypeCallbackNotification&) const = default;

  // The callback of a method of an object.
  template <auto Methode, class C>
  static TypeCallbackNotification De(C* AObjet) {
    return {AObjet, [](void* o, TPublisher* p, TypeResteChemin r, void* a) { (static_cast<C*>(o)->*Methode)(p, r, a); }};
  }
};

class TNoeudEvenement : public TObject {
 public:
  TNoeudEvenement(TNoeudEvenement* AParent, Chaine AContenu);
  ~TNoeudEvenement() override;

  // Creates the missing nodes of the path; false when the callback is there.
  bool Ajouter(TypeResteChemin AChemin, const TypeCallbackNotification& ACallback);
  void AppliquerCallbacks(TPublisher* APublisher, TypeResteChemin AChemin, void* AArgument);
  void ViderCallbacks();
  // A node without deactivation, callback or child leaves its parent, which
  // is cleaned up in turn; answers whether this node was freed.
  bool Cleanup();
  // Removes every empty node below (and including, unless the root) this one.
  void CleanupArbre();
  // The child for a segment, nullptr when none.
  TNoeudEvenement* Enfant(const Chaine& ASegment, int32_t AHash) const;
  TNoeudEvenement* EnfantOuNouveau(const Chaine& ASegment);

  Chaine FContenu;
  int32_t FNbDesactivations = 0;
  TNoeudEvenement* FParent;
  int32_t FNiveau;
  int32_t FHashContenu;
  std::vector<TPossede<TNoeudEvenement>> FSuffixes;
  std::vector<TypeCallbackNotification> FCallbacks;
};

class TPublisher : public TObject {
 public:
  TPublisher();
  ~TPublisher() override;

  bool Abonner(const TypeCheminEvenement& AChemin, const TypeCallbackNotification& ACallback);
  bool AbonnerATout(const TypeCallbackNotification& ACallback) { return Abonner({}, ACallback); }
  // Removes the callback from the deepest existing node of the path.
  bool Desabonner(const TypeCheminEvenement& AChemin, const TypeCallbackNotification& ACallback);
  bool AbonnerOuDesabonner(bool AAbonner, const TypeCheminEvenement& AChemin, const TypeCallbackNotification& ACallback) {
    return AAbonner ? Abonner(AChemin, ACallback) : Desabonner(AChemin, ACallback);
  }
  // Every callback of every node goes (the nodes stay).
  void ViderAbonnes();
  void Notifier(const TypeCheminEvenement& AChemin, void* AArgument = nullptr);
  // Deactivates (false) or reactivates (true) the node of a path.
  void ActivationEvenement(const TypeCheminEvenement& AChemin, bool AActiver);

  TNoeudEvenement* Racine() const { return FRacine.get(); }
  bool AvecTraceDebug = false;

 protected:
  // The deepest existing node along the path; nullptr when a deactivated
  // node is met and deactivations are honoured.
  TNoeudEvenement* NoeudLePlusProfond(const TypeCheminEvenement& AChemin, bool AHonorerDesactivations) const;
  void Nettoyer(TNoeudEvenement* ANoeud);

 private:
  TPossede<TNoeudEvenement> FRacine;
  int32_t FNotificationsEnCours = 0;
  bool FNettoyageDiffere = false;
};

// Roots of the standard paths.
inline constexpr char16_t EVT_APPLICATION[] = u"APPLICATION";
inline constexpr char16_t EVT_BASE[] = u"BASE";
inline constexpr char16_t EVT_XICS[] = u"XICS";
inline constexpr char16_t EVT_PARAMBASE[] = u"PARAMBASE";
inline constexpr char16_t EVT_API[] = u"API";
inline constexpr char16_t EVT_HEBDO[] = u"HEBDO";
inline constexpr char16_t EVT_RESSOURCE[] = u"RESSOURCE";

enum TypeOperation : uint8_t {
  cNotifGenerique,
  cNotifAvantCreation,
  cNotifApresCreation,
  cNotifAvantModification,
  cNotifApresModification,
  cNotifAvantSuppression,
  cNotifApresSuppression,
};
enum TypeOperationOuverture : uint8_t { cNotifAvantOuverture, cNotifApresOuverture, cNotifAvantFermeture, cNotifApresFermeture };
enum TypeOperationAPIHebdo : uint8_t {
  cNotifAnnulationCours,
  cNotifApresModifSubstitut,
  cNotifAvantSupprSubstitut,
  cNotifApresSupprSubstitut,
};
// "NotifGenerique", "AvantCreation" ...; "NotifAvantOuverture" ...;
// "NotifAnnulation", "NotifApModifSubst" ...
Chaine TexteOperation(TypeOperation AOperation);
Chaine TexteOperation(TypeOperationOuverture AOperation);
Chaine TexteOperation(TypeOperationAPIHebdo AOperation);

class TPublisherStd : public TPublisher {
 public:
  virtual bool NotificationsSuspendues() = 0;

  // "API", the reference, then the operation's text unless generic with no
  // article, then the article's number unless 0.
  static TypeCheminEvenement EvenementApi(const Chaine& AReference, TypeOperation AOperation, uint32_t AArticle);
  static TypeCheminEvenement EvenementApi(const std::vector<Chaine>& ASegments);
  void NotifierApi(const Chaine& AReference, TypeOperation AOperation, void* AArgument, uint32_t AArticle);
  static TypeCheminEvenement EvenementApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t AArticle);
  static TypeCheminEvenement EvenementApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t A, uint32_t B);
  void NotifierApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t AArticle, void* AArgument = nullptr);
  void NotifierApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t A, uint32_t B, void* AArgument = nullptr);

  // The first call silences "API"; the last matching release restores it.
  void InhiberAffichage();
  void DesinhiberAffichage();
  void BloquerApi() { ++FCompteurBlocageApi; }
  void DebloquerApi() {
    if (FCompteurBlocageApi > 0) --FCompteurBlocageApi;
  }
  bool BlocageApi() const { return FCompteurBlocageApi > 0; }

  // Parsers of the remaining path a callback receives.
  static TypeOperation QuelleOperation(const Chaine& ASegment);
  static uint32_t QuelArticle(const Chaine& ASegment);
  static uint32_t Article(TypeResteChemin AChemin);
  static TypeOperation OpEtArticle(TypeResteChemin AChemin, uint32_t& AArticle);
  static TypeOperation NetXiOpEtArticle(TypeResteChemin AChemin, uint32_t& AArticle, Chaine& ANom);
  static TypeOperation OpEtParametre(TypeResteChemin AChemin, Chaine& ANom);

 private:
  int32_t FCompteurInhibationAffichage = 0;
  int32_t FCompteurBlocageApi = 0;
};
