#include "startup/ApplicationZV.h"

#include <cstdlib>
#include <ctime>

#include "app/runtime/JournalEvenements.h"
#include "app/system/Registre.h"
#include "foundation/object/DictionnaireExtensions.h"
#include "foundation/object/Ressources.h"
#include "ui/listes/QrTStringList.h"

namespace {
ZV_RESSOURCE(SCategorieApplication, u"Application");
ZV_RESSOURCE(SCategorieBase, u"Base de données");
ZV_RESSOURCE(SCategorieArchivage, u"Archivage");
ZV_RESSOURCE(SCategorieSauvegarde, u"Sauvegarde");
ZV_RESSOURCE(SCategorieImport, u"Import");
ZV_RESSOURCE(SCategorieExport, u"Export");
}  // namespace

void TApplicationZV::Initialize() {
  TApplicationCommuneMorvane::Initialize();
  if (CompteurInitialisations() != 1) return;  // a nested Initialize only counts
  // The hint manager: balloons unless a control or class says otherwise.
  // It makes no window and no timer; a hint shows only over a shown control.
  FHintManager = CreerPossede<THintManager>();
  FHintManager->DefautTypeHint = &TMVHintBulle::Classe;
  // The lists show their hints in white rounded boxes.
  FHintManager->AjouterAssociationClasseHint<TQrTStringList>(&TMVHintArrondiBlanc::Classe);
  ApplicationUi().OnShowHint = [m = FHintManager.get()](Chaine& s, bool& ok, THintInfo& i) { m->OnShowHint(s, ok, i); };
  // The process's random generator, seeded from the clock.
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  // Registered here, as their subsystems come: the image cache
  // (IGestionCacheImages) and the mascot (IMonsieurFiche).
  if (TRef<IInformationApplicationZV> info = CreerInformationApplicationZV()) {
    EnregistrerExtension<IInformationApplication, IInformationApplicationZV>(info.get());
    // The registry root of the program's version; half of 10 is the default
    // number of remembered bases.
    InitialiserRegistre(info->GetVersion(), 10);
  }
}

void TApplicationZV::LancerApplication() {
  TApplicationCommuneMorvane::LancerApplication();
  const std::pair<const char16_t*, const TChaineRessource*> categories[] = {
      {u"Application", &SCategorieApplication}, {u"Base", &SCategorieBase},     {u"Archivage", &SCategorieArchivage},
      {u"Sauvegarde", &SCategorieSauvegarde},   {u"Import", &SCategorieImport}, {u"Export", &SCategorieExport}};
  for (const auto& [ident, libelle] : categories) {
    Chaine texte = LoadResString(*libelle);
    TSingletonJournalEvenements::AjoutCategorie(ident, texte, texte, true, 1, 1);
  }
  // Here, as their subsystems come: the product's images, the lettered image
  // processings and the hint manager.
}

void TApplicationZV::Finalize() {
  // Removed here, in this order: IGestionCacheImages (as its subsystem
  // comes), IInformationApplication (both of its GUIDs),
  // IGestionUtilisateurConnecte (already gone) and IMonsieurFiche.
  if (CompteurInitialisations() == 1) {
    ApplicationUi().OnShowHint = nullptr;
    FHintManager.Remplacer();
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  }
  TApplicationCommuneMorvane::Finalize();
}

uint32_t TApplicationZV::NoVersionApplication() {
  if (TRef<IInformationApplication> info = InformationApplication()) return info->GetVersion().NoVersion;
  return VersionProduitZV().NoVersion;
}

TApplicationZV& TApplicationZV::GetApplicationZV() { return InstanceApplicationDe<TApplicationZV>(); }
TApplicationZV& ApplicationZV() { return TApplicationZV::GetApplicationZV(); }
