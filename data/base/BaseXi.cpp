/*
 * Fills an in-memory database in a fixed sequence, finds its tables by class and by name, and
 * announces table changes to counted subscribers. The instantiation operations hand their objects
 * to the Ajouter methods, whose lists own them; the class association and the name lookups only
 * point to tables in those lists. Before it notifies, the publisher asks the base whether it is in
 * simulation, and the base asks its transactional side if one is attached. The name lookup
 * rebuilds itself when the number of tables has changed.
 */
#include "data/base/BaseXi.h"

#include <cstring>

#include "platform/text/Numbers.h"

// --- Publisher ---

bool TPublisherBaseXi::NotificationsSuspendues() { return FBaseXi && FBaseXi->EnSimulation(); }

// An article number brings the operation's text in even when the operation is generic, so the
// number always follows an operation. ApresModification on article 12 of TXiLieu gives XICS,
// TXiLieu, ApresModification, 12.
TypeCheminEvenement TPublisherBaseXi::EvenementXiCS(const TXiClientServeur_* ATable, TypeOperation AOperation,
                                                    uint32_t AArticle) {
  TypeCheminEvenement r{EVT_XICS};
  if (ATable) r.push_back(ATable->NomClasse());
  if (AOperation != cNotifGenerique || AArticle != 0) r.push_back(TexteOperation(AOperation));
  if (AArticle != 0) r.push_back(plat::UIntToStr(AArticle));
  return r;
}

bool TPublisherBaseXi::AbonnerXiCS(TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t AArticle,
                                   const TypeCallbackNotification& ACallback) {
  const bool ajoute = Abonner(EvenementXiCS(ATable, AOperation, AArticle), ACallback);
  // Counts only what Abonner accepted: counting a refused duplicate would leave a number that the
  // matching unsubscription could not bring back to zero.
  if (ajoute) ++FNbAbonnementsParTable[ATable];
  return ajoute;
}

bool TPublisherBaseXi::DesabonnerXiCS(TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t AArticle,
                                      const TypeCallbackNotification& ACallback) {
  const bool enleve = Desabonner(EvenementXiCS(ATable, AOperation, AArticle), ACallback);
  if (enleve) {
    auto it = FNbAbonnementsParTable.find(ATable);
    // The entry goes when its count reaches zero, so the map keeps only tables with live
    // subscriptions; NbAbonnements reads an absent entry as 0.
    if (it != FNbAbonnementsParTable.end() && --it->second <= 0) FNbAbonnementsParTable.erase(it);
  }
  return enleve;
}

int32_t TPublisherBaseXi::NbAbonnements(const TXiClientServeur_* ATable) const {
  auto it = FNbAbonnementsParTable.find(ATable);
  return it == FNbAbonnementsParTable.end() ? 0 : it->second;
}

void TPublisherBaseXi::NotifierXiCS(TXiClientServeur_* ATable, TypeOperation AOperation, void* AArgument,
                                    uint32_t AArticle) {
  if (NotificationsSuspendues()) return;
  // Subscriptions made directly through Abonner or AbonnerATout are not in these counts, so alone
  // they let no table event through. Testing first also spares building the path's texts.
  if (NbAbonnements(ATable) == 0 && NbAbonnements(nullptr) == 0) return;
  Notifier(EvenementXiCS(ATable, AOperation, AArticle), AArgument);
}

// --- Base ---

TBaseXi::TBaseXi(uint32_t ARangBase)
    : FRangBase(ARangBase), FInfoParGenre(Creer<TAssocParGenreValeurEtTable>()), FPublisher(Creer<TPublisherBaseXi>(this)) {}

// These calls cannot move to the constructor: a virtual call made there would not reach the
// overrides of the derived base.
void TBaseXi::AfterConstruction() {
  TObject::AfterConstruction();
  InstancierParametresBase();
  InstancierTables();
  InstancierInfoParGenre();
  DeclarerReferencesDesTables();
  InstancierRequetes();
  InstancierRequetesVisu();
}

TBaseXi::~TBaseXi() {
  // The queries, then the tables (forgotten by class first), then the
  // parameter blocks, each list first to last.
  ViderDansLOrdre(FListeRequetes);
  FAssociationClasseTable.clear();
  ViderDansLOrdre(FListeTable);
  ViderDansLOrdre(FListeParametresBase);
}

// Takes ownership. A second table of the same class stays in the list but takes over the class
// association.
void TBaseXi::AjouterTable(TXiClientServeur_* ATable) {
  FListeTable.emplace_back(ATable);
  FAssociationClasseTable[ClassTypeXiCS(ATable)] = ATable;
}

void TBaseXi::AjouterParametresBase(TParametresBase* AParametres) {
  FListeParametresBase.emplace_back(AParametres);
  AParametres->SetPublisher(FPublisher.get());
}

void TBaseXi::AjouterRequete(TRequetesXi* ARequete) { FListeRequetes.emplace_back(ARequete); }

TParametresBase* TBaseXi::ParametresBaseDeNom(const Chaine& ANom) const {
  for (const auto& p : FListeParametresBase)
    if (p->Nom() == ANom) return p.get();
  return nullptr;
}

TXiClientServeur_* TBaseXi::TableDeClasse(TClassXiCS AClasse) const {
  auto it = FAssociationClasseTable.find(AClasse);
  return it == FAssociationClasseTable.end() ? nullptr : it->second;
}

std::vector<TXiClientServeur_*> TBaseXi::Tables() const {
  std::vector<TXiClientServeur_*> tables;
  tables.reserve(FListeTable.size());
  for (const auto& t : FListeTable) tables.push_back(t.get());
  return tables;
}

void TBaseXi::Vider() {
  for (const auto& t : FListeTable) t->Vider();
}

TRef<ITransactionBase> TBaseXi::CreerTransaction(bool APourSimulation) {
  return FBaseTrans ? FBaseTrans->CreerTransaction(APourSimulation) : TRef<ITransactionBase>();
}

bool TBaseXi::EnSimulation() { return FBaseTrans && FBaseTrans->EnSimulation(); }

TXiClientServeur_* TBaseXi::TableDeNom(std::u16string_view ANomClasse) const {
  // The text's address divided by 8 picks one of the 16 slots: address 4104 gives 513, so slot 1.
  // Two names that share a slot simply displace each other.
  const size_t recent = (reinterpret_cast<uintptr_t>(ANomClasse.data()) >> 3) % std::size(FNomsRecents);
  TypeNomRecent& r = FNomsRecents[recent];
  if (FNomsTables.size() == FListeTable.size() && r.Adresse == ANomClasse.data() &&
      r.Nom.size() == ANomClasse.size() &&
      std::memcmp(r.Nom.data(), ANomClasse.data(), ANomClasse.size() * sizeof(char16_t)) == 0)
    return r.Table;
  if (FNomsTables.size() != FListeTable.size()) {
    // The slots and the map hold views of the texts in FNomsTables, so they are emptied before
    // those texts are destroyed.
    for (TypeNomRecent& n : FNomsRecents) n = TypeNomRecent{};
    FTablesParNom.clear();
    FNomsTables.clear();
    FNomsTables.reserve(FListeTable.size());
    for (const auto& t : FListeTable) FNomsTables.push_back(t->NomClasse());
    // The first table of a name wins, as a walk in the list's order finds it.
    for (size_t i = 0; i < FListeTable.size(); ++i) FTablesParNom.emplace(FNomsTables[i], FListeTable[i].get());
  }
  const auto t = FTablesParNom.find(ANomClasse);
  if (t == FTablesParNom.end()) return nullptr;
  // Keeps the view of the base's own text, not the caller's, which may not outlive the call. If
  // the caller's address later holds another name, the comparison above fails and the map is
  // searched again.
  r = TypeNomRecent{ANomClasse.data(), t->first, t->second};
  return t->second;
}

void TBaseXi::DeclarerReferencesDesTables() {
  // Each table has the association before the first one declares its references, since a
  // declaration may look up a genre.
  for (const auto& t : FListeTable) t->SetInfoParGenre(FInfoParGenre.get());
  ::DeclarerReferencesDesTables(Tables());
}

TypeTransactionBaseXi TSetupBaseXi::InitTransaction(TBaseXi* ABase) {
  TypeTransactionBaseXi r;
  r.FTransactions.reserve(ABase->FListeTable.size());
  // Follows the table list, so the entry at position i belongs to TableDuRang(i).
  for (const auto& t : ABase->FListeTable) {
    r.FTransactions.push_back(TypeTransactionXi{t->InitTransaction()});
  }
  return r;
}
