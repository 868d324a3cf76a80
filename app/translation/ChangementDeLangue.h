// Language switching: which language module serves which locale, its
// refresh from an update location, and the switch of every object that
// follows the language.
//
// The language file "Config.lng" (Windows-1252, lines separated by CR LF,
// each "name=value") sits in the language folder (the program's folder unless
// the application sets another): "fr-FR=file" serves one locale, "fr=file"
// every country of a language, "Defaut=file" any locale; the first line in
// file order that matches wins. "CheminMiseAJour=" gives the location from
// which modules are refreshed and "MenuChangementDeLangue=Visible" allows the
// language menu; both count only at the start of a line other than the first.
// The file is read once, the first time it is needed (a missing file, or one
// larger than 1 MiB, counts as empty).
//
// A language module is a translation table file (see ModulesRessources.h).
// Refreshing is off until the application installs a fetcher with
// `AutoriserMiseAJour`; a fetched module must be at most
// `TailleMaxModuleDeLangue` bytes, hold translation entries in valid UTF-8
// and, when the location gives a digest, match it, before it replaces the
// local file; otherwise the local file stays as it was.
//
// Thread contract: REQUIRES the main thread (start-up); the language file
// cache and the list of notifiable objects are process-wide and not locked.
#pragma once

#include <functional>
#include <string>

#include "app/translation/ModulesRessources.h"
#include "foundation/object/TObject.h"
#include "platform/text/Text.h"

// An object that follows the language.
struct INotifiableChangementDeLangue : virtual IInterface {
  static constexpr TGUID IID = TGUID::Parse("{6A839580-0498-4E00-B216-1882F1485993}");
  // Prepares for the new module; false refuses the change.
  virtual bool ChangementDeLanguePossible(THandleModule AModule) = 0;
  // Switches to the prepared state.
  virtual void EffectuerChangementDeLangue(THandleModule AModule) = 0;
};

// Receives the trace lines of a module's refresh and loading.
using TTraceurLangue = std::function<void(const Chaine& ALigne)>;

// Reads the source (a location followed by a file name) into AOctets, at most
// ATailleMax bytes: false when it cannot be read or is larger.
using TTelechargeur = std::function<bool(const Chaine& ASource, size_t ATailleMax, std::string& AOctets)>;

struct TChangementDeLangue {
  static bool EnregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable);
  static bool DesenregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable);
  // "Config.lng" holds CR LF followed by "MenuChangementDeLangue=Visible".
  static bool MenuChangementDeLangueAutorise();
  // Loads the module file and attaches it: every notifiable must agree, then
  // the module becomes the resource module of every module of the process
  // and the notifiables switch. False when the file cannot be loaded or a
  // notifiable refuses (the current language stays).
  static bool ChargerModuleDeRessources(const Chaine& ANomFichier, const TTraceurLangue& ATraceur = {});
  // The same for the module of a locale ("fr-FR"; empty: the user's own).
  static bool ChargerModuleDeRessourcesPourLocale(const Chaine& ALocale, const TTraceurLangue& ATraceur = {});
  // The module's full file name for a locale, or empty. With the presence
  // check a line whose file is missing counts only when it can be fetched.
  static Chaine NomModulePourLaLocale(const Chaine& ALocale, bool AVerifierPresence);

  // The user's locale as language-country ("fr-FR"), from LC_ALL,
  // LC_MESSAGES or LANG; empty for the C locale.
  static Chaine LocaleUtilisateur();
  // The folder of "Config.lng" and of the modules, ending with "/" (default:
  // the program's folder). Setting it forgets the language file read before.
  static void DefinirRepertoireLangue(const Chaine& ARepertoire);
  static Chaine RepertoireLangue();
  // Turns the refresh of modules on with that fetcher (empty: off).
  static void AutoriserMiseAJour(TTelechargeur ATelechargeur);
};

// One language module being loaded.
class TModuleDeRessources : public TObject {
 public:
  TModuleDeRessources(const Chaine& ANomFichier, TTraceurLangue ATraceur);
  ~TModuleDeRessources() override;

  // Loads the file as a data module when no handle is owned; answers the
  // owned handle (0 on failure) and, with APrendrePropriete, forgets it.
  THandleModule Handle(bool APrendrePropriete);
  // Makes the module the resource module of every module of the process.
  void AttacherATousLesModules();
  // Refreshes the local file from the location when its digest differs
  // from the location's ".md5" (see the header comment); true when the local
  // file is current afterwards.
  bool MettreAJourDepuis(const Chaine& AEmplacement);

  const Chaine& NomFichier() const { return FNomFichier; }

 private:
  void Tracer(const Chaine& ALigne) const;

  Chaine FNomFichier;
  TTraceurLangue FTraceur;
  THandleModule FDernierHandle = 0;
};

// MD5 digest of the whole file, 32 upper-case hexadecimal digits; empty when
// the file cannot be read.
Chaine Md5DeFichier(const Chaine& ANomFichier);
