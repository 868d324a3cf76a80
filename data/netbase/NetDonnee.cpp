/*
 * Runs the reading and writing of a net datum step by step and gathers the errors the steps
 * report. SerialiserTout and DeserialiserTout call the hooks that concrete data supply and raise
 * one exception at the end. For a table, the last reading step goes on to the managers of initial
 * articles, which depend on the base's states and rank. Tables also size their article buffer
 * after construction and fill it from received commands.
 */
#include "data/netbase/NetDonnee.h"

#include <algorithm>
#include <cstring>

#include "app/runtime/TraceSimple.h"
#include "foundation/object/Ressources.h"

namespace {
ZV_RESSOURCE(SErreurSerialisationNetDonnee, u"Erreur de sérialisation NetDonnee %s");
ZV_RESSOURCE(SErreurDeserialisationNetDonnee, u"Erreur de désérialisation NetDonnee %s");

// E comes first because it cannot be deduced and callers name it. Only errors handed back through
// the reference are gathered; an exception thrown inside a step leaves at once and skips the steps
// after it.
template <class E, class F>
void EtapesAvecErreurs(TCustomNetDonnee* ADonnee, const TChaineRessource& AMessage, F AEtapes) {
  TRef<IErreur> collecte;
  AEtapes([&](TRef<IErreur>& AErreurEtape) {
    EncapsulerErreurFmt(TRef<IResultat>(AErreurEtape), collecte, LoadResString(AMessage), {ADonnee->NomDonnee()});
    // The steps share one error variable. Clearing it keeps an error from being added again after
    // the next step.
    AErreurEtape = nullptr;
  });
  if (collecte) throw E(TRef<IResultat>(collecte));
}
}  // namespace

void EncapsulerErreur(const TRef<IResultat>& ASource, TRef<IErreur>& AErreur, const Chaine& AMessage) {
  if (!ASource) return;
  if (!AErreur) AErreur = NouvelleErreurNet(AMessage);
  AErreur->Add(ASource);
}

void EncapsulerErreurFmt(const TRef<IResultat>& ASource, TRef<IErreur>& AErreur, std::u16string_view APattern,
                         std::initializer_list<plat::FormatArg> AArgs) {
  if (!ASource) return;
  if (!AErreur) AErreur = NouvelleErreurNet(plat::Format(APattern, AArgs));
  AErreur->Add(ASource);
}

TRef<IErreur> NouvelleErreurNet(const Chaine& AMessage) { return TRef<IErreur>(Creer<TErreur>(AMessage)); }

// --- Datum ---

TCustomNetDonnee::TCustomNetDonnee(TObjetInterfacable* ANetBase, Chaine ANomDonnee)
    : TObjetSerialisable(false), FNomDonnee(std::move(ANomDonnee)), FNetBase(ANetBase) {
  // The local reference ends with this block, leaving a bare pointer. It stays null without a base
  // or without IInfosNetBase, and EtatsBase and RangBase then answer 0.
  if (ANetBase) {
    TRef<IInfosNetBase> infos = Supports<IInfosNetBase>(ANetBase->AsIInterface());
    FInfosNetBase = infos.get();
  }
}

// Derived parts are already destroyed when the handlers run, so they may use only what this class
// itself holds, such as the name, and none of its pure virtual methods.
TCustomNetDonnee::~TCustomNetDonnee() { OnDelete.Invoke(this); }

void TCustomNetDonnee::SetEnvoiPartiel(bool AValeur) {
  if (AValeur == FEnvoiPartiel) return;
  // The flag changes before the hook runs, so a hook reading GetEnvoiPartiel sees the new value.
  FEnvoiPartiel = AValeur;
  if (AValeur)
    CommencerEnvoiPartiel();
  else
    TerminerEnvoiPartiel();
}

void TCustomNetDonnee::SetVersionCreation(uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease,
                                          uint32_t ASousRelease) {
  FVersionCreation.NoVersion = AVersion;
  FVersionCreation.NoSousVersion = ASousVersion;
  FVersionCreation.NoSousRelease = ASousRelease;
  FVersionCreation.NoRelease = ARelease;
}

TypeEtatsBase TCustomNetDonnee::EtatsBase() const { return FInfosNetBase ? FInfosNetBase->GetEtatsBase() : 0; }
uint32_t TCustomNetDonnee::RangBase() const { return FInfosNetBase ? FInfosNetBase->GetRangBase() : 0; }

void TCustomNetDonnee::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  EtapesAvecErreurs<EExceptionSerializationNetDonnee>(this, SErreurSerialisationNetDonnee, [&](auto Collecter) {
    TRef<IErreur> e;
    FaireAvantEcritureDonnee(e);
    Collecter(e);
    EcrireEntete(AFormatter, e);
    Collecter(e);
    EcrireDonnee(AFormatter, e);
    Collecter(e);
    FaireApresEcritureDonnee(e);
    Collecter(e);
  });
}

void TCustomNetDonnee::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  EtapesAvecErreurs<EExceptionDeserializationNetDonnee>(this, SErreurDeserialisationNetDonnee, [&](auto Collecter) {
    TRef<IErreur> e;
    FaireAvantLectureDonnee(e);
    Collecter(e);
    LireEntete(AFormatter, e);
    Collecter(e);
    LireDonnee(AFormatter, e);
    Collecter(e);
    FaireApresLectureDonnee(e);
    Collecter(e);
  });
}

// --- Table ---

TCustomNetTable::TCustomNetTable(TObjetInterfacable* ANetBase, Chaine ANomTable)
    : TCustomNetDonnee(ANetBase, std::move(ANomTable)) {}

// InitialiserInfosArticle is pure virtual here and could not reach the concrete table from the
// constructor, hence this later step. A negative article size gives an empty buffer.
void TCustomNetTable::AfterConstruction() {
  TCustomNetDonnee::AfterConstruction();
  FInfosArticle = TypeInfosArticle{};
  InitialiserInfosArticle(FInfosArticle);
  FBufferNetArticle.assign(static_cast<size_t>(std::max(FInfosArticle.TailleNetArticle, 0)), 0);
}

void TCustomNetTable::TraiterCommande(const T_Commande& ACommande, TRef<IErreur>&) {
  if (ACommande.PourQuoi == S) return;
  // The copy is bounded on both sides: a 100-byte article takes 100 bytes, and a 3000-byte one
  // takes 2048 and keeps its last 952 as they were.
  const size_t n = std::min(FBufferNetArticle.size(), sizeof(ACommande.ZoneDonnees));
  std::memcpy(FBufferNetArticle.data(), ACommande.ZoneDonnees, n);
}

void TCustomNetTable::FaireApresLectureDonnee(TRef<IErreur>& AErreur) {
  TCustomNetDonnee::FaireApresLectureDonnee(AErreur);
  // DeserialiserTout clears the error after each step, so this sees only what the inherited step
  // reported, not a failure of the header or body.
  if (AErreur) return;
  // State ebEnChargementDepuisStream is number 10, bit 1024. States 1024 with rank 0 only look up,
  // as does any state with rank 2; states 1 with rank 0 may create.
  GererArticlesInitiaux(AvecEtat(EtatsBase(), ebEnChargementDepuisStream) || RangBase() != 0);
}

void TCustomNetTable::GererArticlesInitiaux(bool AChercherSeulement) {
  if (!FGestionnaireArticlesInitiaux) return;
  try {
    // Counted before the managers run, so articles they add do not change the number given to
    // GererArticlesExemples.
    const int32_t nombre = GetNombreArticles();
    FGestionnaireArticlesInitiaux->GererArticleVide(AChercherSeulement);
    FGestionnaireArticlesInitiaux->GererArticlesPreExistants(AChercherSeulement);
    if (!AChercherSeulement) FGestionnaireArticlesInitiaux->GererArticlesExemples(nombre);
  } catch (const std::exception& e) {
    // The initial articles are a help: a table that cannot make them still
    // loads; the failure is traced.
    TTraceSimple::FormatterEtTracer(u"Reseau", u"GererArticlesInitiaux %s : %s", {NomDonnee(), e.what()}, 0);
  } catch (...) {
    TTraceSimple::FormatterEtTracer(u"Reseau", u"GererArticlesInitiaux %s : %s", {NomDonnee(), u"exception inconnue"}, 0);
  }
}

void TCustomNetTable::SauverInfos(TAssociationStringObject& AInfos) {
  // CreerInfoTable returns null by default, and such a table leaves no entry.
  if (TInfoCustomNetTable* info = CreerInfoTable()) {
    SauverInfoTable(info);
    AInfos.SetValeur(NomDonnee(), info);
  }
}

void TCustomNetTable::RestaurerInfos(TAssociationStringObject& AInfos) {
  // The cast gives null for a value of another type, and the table is then left alone.
  if (auto* info = dynamic_cast<TInfoCustomNetTable*>(AInfos.GetValeur(NomDonnee()))) RestaurerInfoTable(info);
}

// constinit has these descriptors initialised at compile time, so other static initialisers can
// use them in any order.
constinit const TClasseAbstraite<> TCustomNetDonnee::Classe{u"TCustomNetDonnee", &TObjetSerialisable::Classe};
constinit const TClasseAbstraite<> TCustomNetTable::Classe{u"TCustomNetTable", &TCustomNetDonnee::Classe};

TCustomNetDonnee* NetDonneeDeNom(TObjetInterfacable* ANetBase, const Chaine& ANom) {
  if (!ANetBase) return nullptr;
  TRef<INetDonneesDeBase> registre = Supports<INetDonneesDeBase>(ANetBase);
  // The datum comes back as a plain pointer that carries no reference.
  return registre ? registre->NetDonneeDeNom(ANom) : nullptr;
}
