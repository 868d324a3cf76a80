/*
 * Implements the orders that copy the user database to a client and then keep that copy up to
 * date. In a fetch, the request carries the partial flag, TraiterOrdre fills the stream, the
 * answer carries it across, and TraiterReponse loads it. A modification order travels as kind,
 * ident and record; its TraiterOrdre goes through Appliquer, which changes the local table between
 * two net table hooks and then notifies the subscribers. Records cross the wire as forms whose
 * references are idents, translated by TContexteOrdre against the local base on each side.
 * Everything reaches the tables through the user-base manager, and without one the orders apply
 * nothing.
 */
#include "users/ordres/OrdresBaseUtilisateurs.h"

#include <array>

#include "data/netbase/NetXi.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/EchangeValeurs.h"
#include "net/NiveauUniteReseau.h"
#include "net/orders/ClassesRecevables.h"
#include "net/orders/Interlocuteur.h"
#include "users/gestion/GestionBaseUtilisateurs.h"
#include "users/netbase/NetBaseUtilisateurs.h"
#include "users/netbase/NetEnregistrementsUtilisateurs.h"

// Each descriptor gives the class name and its parent's descriptor, following the C++ inheritance.
// With constinit they are ready before any dynamic initialisation runs, so the addresses taken
// between them raise no ordering problem.
constinit const TClasseAbstraite<TClasseOrdreReseau> TCommandeReseauBaseUtilisateurs::Classe{
    u"TCommandeReseauBaseUtilisateurs", &TCommandeReseau::Classe};
constinit const TClasseDe<TCommandeRecupererBaseUtilisateurs, TClasseOrdreReseau>
    TCommandeRecupererBaseUtilisateurs::Classe{u"TCommandeRecupererBaseUtilisateurs",
                                               &TCommandeReseauBaseUtilisateurs::Classe};
// The parent is TCommandeReseau itself: these orders are given their interlocutor, whereas the
// fetch addresses the active server.
constinit const TClasseAbstraite<TClasseOrdreReseau> TOrdreModificationBaseUtilisateurs::Classe{
    u"TOrdreModificationBaseUtilisateurs", &TCommandeReseau::Classe};
constinit const TClasseDe<TOrdreModificationUtilisateur, TClasseOrdreReseau> TOrdreModificationUtilisateur::Classe{
    u"TOrdreModificationUtilisateur", &TOrdreModificationBaseUtilisateurs::Classe};
constinit const TClasseDe<TOrdreModificationGroupeUtilisateurs, TClasseOrdreReseau>
    TOrdreModificationGroupeUtilisateurs::Classe{u"TOrdreModificationGroupeUtilisateurs",
                                                 &TOrdreModificationBaseUtilisateurs::Classe};
constinit const TClasseDe<TOrdreModificationAffectationUtilisateur, TClasseOrdreReseau>
    TOrdreModificationAffectationUtilisateur::Classe{u"TOrdreModificationAffectationUtilisateur",
                                                     &TOrdreModificationBaseUtilisateurs::Classe};
constinit const TClasseDe<TOrdreModificationProfilServeur, TClasseOrdreReseau> TOrdreModificationProfilServeur::Classe{
    u"TOrdreModificationProfilServeur", &TOrdreModificationBaseUtilisateurs::Classe};

namespace {

// The stream overloads are reached through IBinaryFormatter. Any other formatter, or a null one,
// ends in the read error, even when the caller is writing.
IBinaryFormatter* Binaire(IFormatter* AFormatter) {
  auto* b = dynamic_cast<IBinaryFormatter*>(AFormatter);
  if (!b) ErreurLectureFlux();
  return b;
}

// A carried value that cannot be read raises the stream's read error.
void EchecFlux(bool AEcrire) {
  if (!AEcrire) ErreurLectureFlux();
}

// An order's references by ident, over the manager's base: an article
// number that its table does not hold travels as 0; read back, an ident the
// table does not hold becomes 0 (no base or no table: 0 both ways).
class TContexteOrdre final : public IContexteForme {
 public:
  // The base is looked up once, so one context translates all the references of a record against
  // the same base.
  TContexteOrdre() {
    if (TRef<IGestionBaseUtilisateurs> g = GetGestionBaseUtilisateurs()) FBase = g->GetBaseXiUTI();
  }
  uint32_t NumeroEnIdent(std::u16string_view ATable, uint32_t ANumero) const override {
    TXiClientServeur_* t = FBase ? FBase->TableDeNom(ATable) : nullptr;
    // Number 0 means no reference and is answered without asking the table.
    return t && ANumero ? t->NumeroEnIdent(ANumero) : 0;
  }
  uint32_t IdentEnNumero(std::u16string_view ATable, uint32_t AIdent) const override {
    TXiClientServeur_* t = FBase ? FBase->TableDeNom(ATable) : nullptr;
    return t && AIdent ? t->IdentEnNumero(AIdent) : 0;
  }

 private:
  TBaseXiUtilisateurs* FBase = nullptr;
};

// The record of an order written as its form, or read through it.
template <class TForme>
void EchangerForme(IFormatter* AFormatter, bool AEcrire,
                   typename TDeclarationForme<TForme>::Enregistrement& ARecord) {
  const TContexteOrdre contexte;
  TForme forme{};
  // The order matters: when writing, the form must be filled before it is exchanged; when reading,
  // the record can be filled only once the form has arrived. One context serves either direction.
  if (AEcrire) VersForme(ARecord, forme, &contexte);
  TEchangeValeurs(AFormatter, AEcrire, &EchecFlux).Valeur(forme);
  if (!AEcrire) DepuisForme(forme, ARecord, &contexte);
}

// --- Where each kind applies itself ---

template <class TTable>
TTable* TableDe(TBaseXiUtilisateurs* ABase);
// One specialisation per table. The general template has no body, so using Appliquer with another
// table type fails at build time instead of at run time.
template <>
TXiUtilisateur* TableDe(TBaseXiUtilisateurs* B) { return B->FXiUtilisateur; }
template <>
TXiGroupeUtilisateurs* TableDe(TBaseXiUtilisateurs* B) { return B->FXiGroupeUtilisateurs; }
template <>
TXiAffectationUtilisateur* TableDe(TBaseXiUtilisateurs* B) { return B->FXiAffectationUtilisateur; }
template <>
TXiProfilServeur* TableDe(TBaseXiUtilisateurs* B) { return B->FXiProfilServeur; }

// The net table over ATable in the manager's net base, nullptr when none.
TNetXi* NetTableDe(TNetBaseUtilisateurs* ANetBase, TXiClientServeur_* ATable) {
  // Entries of other net table classes are skipped by the cast; the match is on the identity of
  // the table object, not on its name.
  for (TCustomNetTable* d : ANetBase->NetTables())
    if (auto* t = dynamic_cast<TNetXi*>(d); t && t->XiObj() == ATable) return t;
  return nullptr;
}

// Applies a pushed change to the working copy and tells the table's list.
template <class TTable, class TRec>
void Appliquer(const TOrdreModificationBaseUtilisateurs& AOrdre, const TRec& ARecord,
               void (*ANotifier)(TypeGenreModif, uint32_t, TTable*)) {
  // Held until the end of the function, because the base and tables below are raw pointers
  // obtained through the manager.
  TRef<IGestionBaseUtilisateurs> gestion = GetGestionBaseUtilisateurs();
  if (!gestion || !gestion->GetBaseXiUTI()) return;
  TNetBaseUtilisateurs* netBase = gestion->GetNetBaseUTI();
  TTable* table = TableDe<TTable>(gestion->GetBaseXiUTI());
  TNetXi* netTable = netBase && table ? NetTableDe(netBase, table) : nullptr;
  // Without a net table the change is dropped before any hook, table change or notification.
  if (!netTable) return;
  const TypeGenreModif genre = AOrdre.GenreModification();
  const T_NetCommande commande = AOrdre.CommandeArticle();
  // A creation has no local article yet, hence 0. Otherwise the ident is turned into the
  // receiver's own number, since numbers are local and only the ident travels.
  uint32_t numero = genre == GM_Creation ? 0 : table->IdentEnNumero(AOrdre.IdentArticle());
  // The hook receives a modifiable pointer, so it works on a copy: the order keeps its record, and
  // the table stores whatever the hook leaves in the copy.
  TRec record = ARecord;
  netTable->FaireAvantNetModificationArticle(commande, numero, &record);
  switch (genre) {
    case GM_Creation:
      // From here numero is the new article's number, which the closing hook receives; it stays 0
      // if the creation fails.
      numero = table->CreerArticle(record);
      // Subscribers get the ident that the local table gives the new article, not the one carried
      // by the order.
      if (numero != 0) ANotifier(GM_Creation, table->NumeroEnIdent(numero), table);
      break;
    case GM_Modification:
      // An article not found here has number 0 and is neither modified nor announced; a
      // modification the table refuses is not announced either.
      if (numero != 0 && table->ModifierArticle(numero, record))
        ANotifier(GM_Modification, AOrdre.IdentArticle(), table);
      break;
    case GM_Suppression:
      // Subscribers are told after the article has gone, so they can rely on the ident but can no
      // longer look the article up.
      if (numero != 0 && table->DetruireArticle(numero)) ANotifier(GM_Suppression, AOrdre.IdentArticle(), table);
      break;
  }
  // Runs even when nothing was changed, so that each call of the first hook is paired with one of
  // this.
  netTable->FaireApresNetModificationArticle(commande, numero);
}

}  // namespace

// --- Fetch ---

TCommandeReseauBaseUtilisateurs::TCommandeReseauBaseUtilisateurs()
    : TCommandeReseau(TGestionnaireInterlocuteurs::InterlocuteurServeurActif()) {}

TCommandeRecupererBaseUtilisateurs::TCommandeRecupererBaseUtilisateurs(bool APartielle)
    : FPartielle(APartielle), FFlux(Creer<TMemoryStream>()) {
  // The database comes back in the answer, so the order must ask for one.
  SetAvecReponse(true);
}

TCommandeRecupererBaseUtilisateurs::~TCommandeRecupererBaseUtilisateurs() = default;

void TCommandeRecupererBaseUtilisateurs::TraiterOrdre(TRef<IResultat>& AResultat) {
  AResultat = nullptr;
  // The stream is recreated if absent; without a manager it is left as it is and the answer is
  // still well formed.
  if (!FFlux) FFlux = CreerPossede<TMemoryStream>();
  if (TRef<IGestionBaseUtilisateurs> g = GetGestionBaseUtilisateurs()) g->EcrireDansStream(FFlux.get(), FPartielle);
}

void TCommandeRecupererBaseUtilisateurs::TraiterReponse() {
  TRef<IGestionBaseUtilisateurs> g = GetGestionBaseUtilisateurs();
  if (!g || !FFlux) return;
  // Loading must start at the first byte, wherever earlier use left the position.
  FFlux->SetPosition(0);
  g->LireDepuisStream(FFlux.get(), FPartielle);
}

void TCommandeRecupererBaseUtilisateurs::TraiterReponseAsynchrone(TRef<IResultat>& AResultat) {
  AResultat = nullptr;
  TraiterReponse();
}

void TCommandeRecupererBaseUtilisateurs::SerialiserRequete(IFormatter* AFormatter,
                                                           TypeClasseFormatSerialisation AFormat) {
  // The inherited part goes first, and the reading side must consume it in the same order; the
  // same holds for the three methods below.
  TCommandeReseauBaseUtilisateurs::SerialiserRequete(AFormatter, AFormat);
  AFormatter->Write(FPartielle);
}

void TCommandeRecupererBaseUtilisateurs::DeserialiserRequete(IFormatter* AFormatter,
                                                             TypeClasseFormatSerialisation AFormat) {
  TCommandeReseauBaseUtilisateurs::DeserialiserRequete(AFormatter, AFormat);
  // A negative result from Read means the value could not be read.
  if (AFormatter->Read(FPartielle) < 0) ErreurLectureFlux();
}

void TCommandeRecupererBaseUtilisateurs::SerialiserReponse(IFormatter* AFormatter,
                                                           TypeClasseFormatSerialisation AFormat) {
  TCommandeReseauBaseUtilisateurs::SerialiserReponse(AFormatter, AFormat);
  AFormatter->Write(FPartielle);
  // Covers an answer written without TraiterOrdre having made a stream: an empty one is sent, and
  // the reader still finds the field it expects.
  if (!FFlux) FFlux = CreerPossede<TMemoryStream>();
  // Filling the stream may have left its position at the end, so it is rewound before being sent.
  FFlux->SetPosition(0);
  Binaire(AFormatter)->Write(FFlux.get());
}

void TCommandeRecupererBaseUtilisateurs::DeserialiserReponse(IFormatter* AFormatter,
                                                             TypeClasseFormatSerialisation AFormat) {
  TCommandeReseauBaseUtilisateurs::DeserialiserReponse(AFormatter, AFormat);
  if (AFormatter->Read(FPartielle) < 0) ErreurLectureFlux();
  if (!FFlux) FFlux = CreerPossede<TMemoryStream>();
  // Emptied first so that no bytes of an earlier answer remain: 200 bytes read over 500 could
  // otherwise leave 300 old ones behind.
  FFlux->SetSize(0);
  if (Binaire(AFormatter)->Read(FFlux.get()) < 0) ErreurLectureFlux();
  FFlux->SetPosition(0);
}

// --- Modifications ---

TOrdreModificationBaseUtilisateurs::TOrdreModificationBaseUtilisateurs(TInterlocuteur* AInterlocuteur,
                                                                       uint32_t AIdent,
                                                                       TypeGenreModif AGenreModification)
    : TCommandeReseau(AInterlocuteur), FGenreModification(AGenreModification), FIdentArticle(AIdent) {
  SetAvecReponse(false);
}

// The deletion case leaves the switch to share the last return, which gives every path a value.
T_NetCommande TOrdreModificationBaseUtilisateurs::CommandeArticle() const {
  switch (FGenreModification) {
    case GM_Creation:
      return C;
    case GM_Modification:
      return M;
    case GM_Suppression:
      break;
  }
  return S;
}

void TOrdreModificationBaseUtilisateurs::SerialiserRequete(IFormatter* AFormatter,
                                                           TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  // Widened to 32 bits because the reader expects an Integer, although the enumeration itself
  // occupies one byte.
  AFormatter->Write(static_cast<int32_t>(FGenreModification));
  AFormatter->Write(FIdentArticle);
  // A deletion needs nothing but the ident: for article 9 the order adds 2, then 9, and no record.
  if (FGenreModification != GM_Suppression) EchangerEnregistrement(AFormatter, true);
}

void TOrdreModificationBaseUtilisateurs::DeserialiserRequete(IFormatter* AFormatter,
                                                             TypeClasseFormatSerialisation AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  int32_t genre = 0;
  if (AFormatter->Read(genre) < 0 || AFormatter->Read(FIdentArticle) < 0) ErreurLectureFlux();
  // Checked while still 32 bits wide. After the cast to the one-byte enumeration, 256 would become
  // 0 and pass for a creation.
  if (genre < GM_Creation || genre > GM_Suppression) ErreurLectureFlux();
  FGenreModification = static_cast<TypeGenreModif>(genre);
  // Must follow the kind just read, since it decides whether a record comes next; the test mirrors
  // the one in SerialiserRequete.
  if (FGenreModification != GM_Suppression) EchangerEnregistrement(AFormatter, false);
}

// Generates the members that differ between kinds only by their types. FORME sets what travels,
// TABLE picks the TableDe specialisation, and NOTIFIER must take that same table type or the call
// to Appliquer does not compile.
#define ZV_ORDRE_MODIFICATION_UTI(CLASSE, TYPE, FORME, CHAMP, TABLE, NOTIFIER)                               \
  CLASSE::CLASSE(TInterlocuteur* AInterlocuteur, const TYPE& ARecord, uint32_t AIdent,                       \
                 TypeGenreModif AGenreModification)                                                          \
      : TOrdreModificationBaseUtilisateurs(AInterlocuteur, AIdent, AGenreModification), CHAMP(ARecord) {}    \
  void CLASSE::EchangerEnregistrement(IFormatter* AFormatter, bool AEcrire) {                                \
    EchangerForme<FORME>(AFormatter, AEcrire, CHAMP);                                                        \
  }                                                                                                          \
  void CLASSE::TraiterOrdre(TRef<IResultat>& AResultat) {                                                    \
    AResultat = nullptr;                                                                                     \
    Appliquer<TABLE>(*this, CHAMP, &NOTIFIER);                                                               \
  }

// The group order reuses the stored form TypeNetGroupeUtilisateurs, so a change to that form also
// changes what this order sends; the other three have forms of their own.
ZV_ORDRE_MODIFICATION_UTI(TOrdreModificationUtilisateur, TypeUtilisateur, TypeOrdreUtilisateur, FUtilisateur,
                          TXiUtilisateur, NotifierChangementUtilisateurs)
ZV_ORDRE_MODIFICATION_UTI(TOrdreModificationGroupeUtilisateurs, TypeGroupeUtilisateurs, TypeNetGroupeUtilisateurs,
                          FGroupeUtilisateurs, TXiGroupeUtilisateurs, NotifierChangementGroupesUtilisateurs)
ZV_ORDRE_MODIFICATION_UTI(TOrdreModificationAffectationUtilisateur, TypeAffectationUtilisateur,
                          TypeOrdreAffectationUtilisateur, FAffectationUtilisateur, TXiAffectationUtilisateur,
                          NotifierChangementAffectationsUtilisateurs)
ZV_ORDRE_MODIFICATION_UTI(TOrdreModificationProfilServeur, TypeProfilServeur, TypeOrdreProfilServeur, FProfilServeur,
                          TXiProfilServeur, NotifierChangementProfilsServeurs)
#undef ZV_ORDRE_MODIFICATION_UTI

void DeclarerOrdresBaseUtilisateurs() {
  // The two abstract bases are left out, as no instance of them can be received. A new kind of
  // order must be added here as well.
  DeclarerClasseRecevable(&TCommandeRecupererBaseUtilisateurs::Classe);
  DeclarerClasseRecevable(&TOrdreModificationUtilisateur::Classe);
  DeclarerClasseRecevable(&TOrdreModificationGroupeUtilisateurs::Classe);
  DeclarerClasseRecevable(&TOrdreModificationAffectationUtilisateur::Classe);
  DeclarerClasseRecevable(&TOrdreModificationProfilServeur::Classe);
}

namespace {
ZV_UNITE(OrdresBaseUtilisateurs, KNiveauUniteReseau + 5, &DeclarerOrdresBaseUtilisateurs, nullptr);
}  // namespace
