#include "startup/ApplicationZVBase.h"

#include <algorithm>

#include "foundation/object/DictionnaireExtensions.h"
#include "model/base/MajGlobalesTablesXiZV.h"
#include "net/netbase/ListeNetBases.h"
#include "nettables/ReglesReseauZV.h"

void TApplicationZVBase::Initialize() {
  TApplicationZV::Initialize();
  if (CompteurInitialisations() != 1) return;  // a nested Initialize only counts
  // The product's globals (BaseXiZV, the site services' tables) follow the
  // bases the list of net bases opens and closes.
  ListeNetBases().SetMajGlobalesTablesXi(TRef<IMajGlobalesTablesXi>(Creer<TMajGlobalesTablesXiZV>()));
  EnregistrerExtension<IGestionInfosDynamiques>(Creer<TGestionInfosDynamiques>());
  // Here, as its subsystem comes: the subscription of
  // NotifierChangmentUtilisateurInfosDynamiques to the authorisation-change
  // event.
}

void TApplicationZVBase::LancerApplication() {
  TApplicationZV::LancerApplication();
  if (TRef<IGestionInfosDynamiques> g = GetGestionInfosDynamiques()) g->SetStatut(TInfosDynamiques::LireStatut());
}

void TApplicationZVBase::Finalize() {
  // Here, in reverse, as its subsystem comes: the subscription dropped.
  if (CompteurInitialisations() == 1) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionInfosDynamiques::IID);
    ListeNetBases().SetMajGlobalesTablesXi(nullptr);
  }
  TApplicationZV::Finalize();
}

TRef<IErreur> TApplicationZVBase::TraiterDebutTraitementServeur() {
  ReglesReseauZV().CommencerTraitementOrdres();
  return nullptr;
}

TRef<IErreur> TApplicationZVBase::TraiterFinTraitementServeur() {
  ReglesReseauZV().TerminerTraitementOrdres();
  return nullptr;
}

void TApplicationZVBase::InitDemandeInfosDynamiques(TypeDemandeInfosDynamiques& ADemande) {
  TRef<IInformationApplication> info = InformationApplication();
  ADemande.Produit = info ? info->GetIDNomProduit() : Chaine();
  ADemande.PaysDistribution = u"FR";
  ADemande.IDLangue = u"FR";
  ADemande.Composant = info ? info->GetIDNomComposant() : Chaine();
  ADemande.Vs = false;
  ADemande.Version = info ? info->GetVersion() : VersionProduitZV();
}

void TApplicationZVBase::TypeUtilisateursInfosDynamiques(TypeEnsCibleInfosDyn& ATypeUsers, TypeLoginCrypte& ALogin) {
  ATypeUsers = 0;
  ConvertirChaineEnLoginCrypte(ALogin, Chaine());
}

void TApplicationZVBase::NotifierChangmentUtilisateurInfosDynamiques() {
  TRef<IGestionInfosDynamiques> g = GetGestionInfosDynamiques();
  if (!g || g->GetStatut() == 0) return;
  TypeEnsCibleInfosDyn types = 0;
  TypeLoginCrypte login{};
  TypeUtilisateursInfosDynamiques(types, login);
  if (types != 0) g->ChangerUtilisateur(types, login);
}

TApplicationZVBase& TApplicationZVBase::GetApplicationZVBase() { return InstanceApplicationDe<TApplicationZVBase>(); }
TApplicationZVBase& ApplicationZVBase() { return TApplicationZVBase::GetApplicationZVBase(); }
