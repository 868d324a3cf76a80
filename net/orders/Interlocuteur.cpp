#include "net/orders/Interlocuteur.h"

#include "net/NiveauUniteReseau.h"
#include "net/orders/OrdreReseau.h"
#include "platform/init/Unites.h"

bool TInterlocuteurReseau::EstActif() const { return FCommuniquantReseau && FCommuniquantReseau->GetActifTcp(); }

bool TInterlocuteurReseau::EstEnModeExclusif() const {
  return FCommuniquantReseau && FCommuniquantReseau->GetModeExclusif();
}

void TInterlocuteurReseau::Envoyer(bool ASynchrone, TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                                   TRef<IResultat>& AResultat) {
  if (!EstActif()) {
    AResultat = NouvelleErreur(u"Tentative d'envoi sur connexion close");
    return;
  }
  const TypeInfosEchange infos = ConstruireInfosEchange();
  if (ASynchrone) {
    FCommuniquantReseau->EnvoyerOrdreReseauSynchrone(infos, AOrdre, AResultat, AAutorisationsSpeciales);
  } else {
    FCommuniquantReseau->EnvoyerOrdreReseauAsynchrone(infos, AOrdre, AResultat, AAutorisationsSpeciales);
  }
}

void TInterlocuteurReseau::TraiterSynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                                            TRef<IResultat>& AResultat) {
  Envoyer(true, AOrdre, AAutorisationsSpeciales, AResultat);
}

void TInterlocuteurReseau::TraiterAsynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales,
                                             TRef<IResultat>& AResultat) {
  Envoyer(false, AOrdre, AAutorisationsSpeciales, AResultat);
}

TInterlocuteurServeur::TInterlocuteurServeur(const TRef<ICommuniquantReseau>& AComposant, int32_t AIdentConnexion)
    : TInterlocuteurReseau(&TComportementSynchrone::Classe, AComposant), FIdentConnexion(AIdentConnexion) {}

TypeInfosEchange TInterlocuteurServeur::ConstruireInfosEchange() {
  TypeInfosEchange r;
  r.IdentConnexion = FIdentConnexion;
  r.Genre = GE_Unique;
  return r;
}

TInterlocuteurLocal::TInterlocuteurLocal() : TInterlocuteur(&TComportementLocal::Classe) {}

void TInterlocuteurLocal::TraiterSynchrone(TOrdreReseau* AOrdre, int32_t, TRef<IResultat>& AResultat) {
  AOrdre->TraiterLocalement(AResultat);
}

// ---------------------------------------------------------------------------

namespace {
TInterlocuteur* GLocal = nullptr;
TInterlocuteur* GClients = nullptr;
TInterlocuteurReseau* GPrincipal = nullptr;
TInterlocuteurReseau* GSecondaire = nullptr;

template <class T>
void Remplacer(T*& ASlot, T* ANouveau) {
  if (ASlot == ANouveau) return;
  T* ancien = ASlot;
  ASlot = ANouveau;
  Liberer(ancien);
}
}  // namespace

TInterlocuteur* TGestionnaireInterlocuteurs::InterlocuteurLocal() {
  if (!GLocal) GLocal = Creer<TInterlocuteurLocal>();
  return GLocal;
}
TInterlocuteur* TGestionnaireInterlocuteurs::InterlocuteurClients() { return GClients; }
void TGestionnaireInterlocuteurs::DefinirInterlocuteurClients(TInterlocuteur* AInterlocuteur) {
  Remplacer(GClients, AInterlocuteur);
}
TInterlocuteurReseau* TGestionnaireInterlocuteurs::InterlocuteurServeurPrincipal() { return GPrincipal; }
void TGestionnaireInterlocuteurs::DefinirInterlocuteurServeurPrincipal(TInterlocuteurReseau* AInterlocuteur) {
  Remplacer(GPrincipal, AInterlocuteur);
}
TInterlocuteurReseau* TGestionnaireInterlocuteurs::InterlocuteurServeurSecondaire() { return GSecondaire; }
void TGestionnaireInterlocuteurs::DefinirInterlocuteurServeurSecondaire(TInterlocuteurReseau* AInterlocuteur) {
  Remplacer(GSecondaire, AInterlocuteur);
}

TInterlocuteur* TGestionnaireInterlocuteurs::InterlocuteurParDefaut() {
  if (!GPrincipal || GPrincipal->EstEnModeExclusif()) return InterlocuteurLocal();
  return GPrincipal;
}

TInterlocuteur* TGestionnaireInterlocuteurs::InterlocuteurServeurActif() {
  if (GPrincipal && GSecondaire) return GSecondaire->EstActif() ? GSecondaire : GPrincipal;
  if (GPrincipal) return GPrincipal;
  if (GSecondaire) return GSecondaire;
  return InterlocuteurLocal();
}

void TGestionnaireInterlocuteurs::Finaliser() {
  Remplacer(GSecondaire, static_cast<TInterlocuteurReseau*>(nullptr));
  Remplacer(GPrincipal, static_cast<TInterlocuteurReseau*>(nullptr));
  Remplacer(GClients, static_cast<TInterlocuteur*>(nullptr));
  Remplacer(GLocal, static_cast<TInterlocuteur*>(nullptr));
}

namespace {
void InitialiserInterlocuteurs() { TGestionnaireInterlocuteurs::InterlocuteurLocal(); }
}  // namespace

ZV_UNITE(GestionnaireInterlocuteurs, KNiveauUniteReseau, &InitialiserInterlocuteurs,
         &TGestionnaireInterlocuteurs::Finaliser);
