/*
 * Turns the service options of the command line into operations on systemd units and into an exit
 * status. Each operation first applies the folders of "--racine" and checks that it may run, then
 * answers false with a reason when it could not do its work. ExecuterCommandeServiceNT picks the
 * operation, writes the outcome and gives the status. The operations print nothing themselves,
 * because the client screen's commands call them too.
 */
#include "startup/CommandesServiceNT.h"

#include <cstdio>
#include <vector>

#include "startup/ApplicationMorvane.h"
#include "startup/ServiceNTMorvane.h"
#include "app/system/Fichiers.h"
#include "app/system/LigneDeCommande.h"
#include "platform/text/Format.h"

namespace {
ZV_RESSOURCE(SDossierUnitesAbsent_S, u"le dossier des unités %s n'existe pas");
ZV_RESSOURCE(SEcritureImpossible_S, u"écriture impossible dans %s");
ZV_RESSOURCE(SServiceNonInstalle_SS, u"le service %s n'est pas installé (%s)");
ZV_RESSOURCE(SUniteEcrite_S, u"Unité : %s");
ZV_RESSOURCE(SArbreDeConstruction_SS,
             u"le programme %s n'est pas installé (arbre de construction %s) : installez-le (cmake --install, "
             u"scripts/install.sh) et lancez l'installation du service depuis le programme installé, ou ajoutez "
             u"--arbre-construction");
ZV_RESSOURCE(SDemarrerEtJournal_SS, u"Démarrage : systemctl start %s ; journal : journalctl -u %s");

// Flushed line by line, so that a pipe or a log gets each line as soon as it is written.
void Ligne(std::FILE* AFichier, const Chaine& ALigne) {
  std::fprintf(AFichier, "%s\n", plat::ToUtf8(ALigne).c_str());
  std::fflush(AFichier);
}

// Writes "failure : reason" on the standard error and answers 1, so that a command can return this
// call directly as its exit status.
int32_t Echec(const TChaineRessource& AEchec, const Chaine& ARaison) {
  Ligne(stderr, LoadResString(AEchec) + u" : " + ARaison);
  return 1;
}

// A parameter before "--" written exactly so.
bool ParametreDonne(const Chaine& AParametre) {
  for (int32_t i = 1; i <= TCmdLine::ParamCount(); ++i)
    if (TCmdLine::ParamStr(i) == AParametre) return true;
  return false;
}

// The comparison is exact, case included, as in CommandeServiceNTDemandee: what one recognises as
// a command, the other leaves out of the unit.
bool EstOptionCommande(const Chaine& AParametre) {
  for (const TypeOptionCommandeServiceNT& o : KOptionsCommandesServiceNT)
    if (AParametre == o.Option) return true;
  return false;
}

// The options of this run that the service keeps: all but the command, the
// root and the service switch (the installer adds it); a value with a blank
// between double quotes.
Chaine ParametresDuService() {
  Chaine r;
  for (int32_t i = 1; i <= TCmdLine::ParamCount(); ++i) {
    const Chaine p = TCmdLine::ParamStr(i);
    // The service switch is matched whatever its case and with either prefix; the other options
    // must be written exactly.
    if (EstOptionCommande(p) || p == KOptionArbreConstruction || MinusculesSansCasse(p) == u"-svc" ||
        MinusculesSansCasse(p) == u"/svc")
      continue;
    // The root takes two parameters. Its value is skipped with it, otherwise the folder would stay
    // in the unit as a stray parameter.
    if (p == KOptionRacineServices) {
      ++i;
      continue;
    }
    if (!r.empty()) r += u' ';
    // For example "--installer-service --racine /tmp/r -L a" keeps "-L a", and a value such as
    // Jean Paul, given as one parameter, is written back as "Jean Paul" between quotes so that it
    // stays one.
    r += p.find(u' ') == Chaine::npos ? p : u"\"" + p + u"\"";
  }
  return r;
}

// The value of "--racine", written as it stands (no "/" form); empty
// without it.
Chaine Racine() {
  // Stops before the last parameter so that i + 1 exists; a "--racine" without a value after it
  // therefore counts as absent.
  for (int32_t i = 1; i < TCmdLine::ParamCount(); ++i)
    if (TCmdLine::ParamStr(i) == KOptionRacineServices) return TCmdLine::ParamStr(i + 1);
  return Chaine();
}

void DefinirRacine() {
  Chaine racine = Racine();
  // Without a root, the manager's folders and its systemctl command stay as they were.
  if (racine.empty()) return;
  // Makes "/tmp/r" and "/tmp/r/" give the same paths, as the parts below are simply appended.
  racine = IncludeTrailingPathDelimiter(racine);
  TServiceControlManager::DefinirDossierUnites(racine + u"etc/systemd/system");
  TServiceControlManager::DefinirDossierIdentifiants(racine + u"etc/morvane/services");
  TServiceControlManager::DefinirCommandeSystemctl(racine + u"bin/systemctl");
}
}  // namespace

std::optional<TypeCommandeServiceNT> CommandeServiceNTDemandee() {
  // The command line is the outer loop: with two commands given, the first one written wins,
  // whatever their order in the table.
  for (int32_t i = 1; i <= TCmdLine::ParamCount(); ++i)
    for (const TypeOptionCommandeServiceNT& o : KOptionsCommandesServiceNT)
      if (TCmdLine::ParamStr(i) == o.Option) return o.Commande;
  return std::nullopt;
}

namespace {
// What every command checks first: not run as a service, the unit folder
// there. Empty when they pass, else why not.
Chaine RaisonRefusServiceNT() {
  // Comes before the checks, so that the folder looked for is the one under "--racine" when there
  // is one.
  DefinirRacine();
  const Chaine nom = TInstanceApplicationMorvane::Existe() ? ApplicationMorvane().Nom() : Chaine(u"programme");
  if (ServiceNTMorvane().EstLance()) return plat::Format(LoadResString(RS_CommandeHorsService_S), {nom});
  // The unit name "x" is a filler: only the folder of the path is kept for the message.
  if (!TServiceControlManager::ServicesNTDisponibles())
    return plat::Format(LoadResString(SDossierUnitesAbsent_S),
                        {ExtractFilePath(TServiceControlManager::FichierUnite(u"x"))});
  return Chaine();
}
}  // namespace

bool InstallerServiceNTDuProgramme(Chaine& ARaison) {
  // The reason also carries the result of the checks: empty means passed, and it clears whatever
  // text the caller's variable held.
  ARaison = RaisonRefusServiceNT();
  if (!ARaison.empty()) return false;
  TServiceNTMorvane& service = ServiceNTMorvane();
  // A unit that runs a program of a build tree breaks with the next build
  // or clean: the installed program is the one to run.
  const Chaine programme = TServiceControlManager::ProgrammeDuService();
  const Chaine arbre = TServiceControlManager::ArbreDeConstruction(programme);
  // Refused before anything is written, unless "--arbre-construction" is on the command line.
  if (!arbre.empty() && !ParametreDonne(KOptionArbreConstruction)) {
    ARaison = plat::Format(LoadResString(SArbreDeConstruction_SS), {programme, arbre});
    return false;
  }
  // The options are set on the service before it is handed to the installation.
  service.SetParametresLigneDeCommande(ParametresDuService());
  if (!TServiceControlManager::InstallerServiceNT(service)) {
    ARaison = plat::Format(LoadResString(SEcritureImpossible_S),
                           {ExtractFilePath(TServiceControlManager::FichierUnite(u"x"))});
    return false;
  }
  return true;
}

bool DesinstallerServiceNTDuProgramme(Chaine& ARaison) {
  ARaison = RaisonRefusServiceNT();
  if (!ARaison.empty()) return false;
  const TServiceNTMorvane& service = ServiceNTMorvane();
  // A failed removal is reported as a service that is not installed, with the unit's name and the
  // path of its file.
  if (TServiceControlManager::DesinstallerServiceNT(service)) return true;
  ARaison = plat::Format(LoadResString(SServiceNonInstalle_SS),
                         {service.Identifiant() + u".service", TServiceControlManager::FichierUnite(service.Identifiant())});
  return false;
}

// False has two meanings here: with a reason, the checks refused and nothing was tried; without
// one, a removal failed. ExecuterCommandeServiceNT tells them apart by the reason.
bool DesinstallerServicesNTMorvane(const TProcAffMessage& AProcAffMessage, Chaine& ARaison) {
  ARaison = RaisonRefusServiceNT();
  if (!ARaison.empty()) return false;
  // The maker's units alone (titles "Morvane - ..."), whatever their names.
  return TServiceControlManager::DesinstallerServicesMorvane(Chaine(), AProcAffMessage);
}

int32_t ExecuterCommandeServiceNT(TypeCommandeServiceNT ACommande) {
  TServiceNTMorvane& service = ServiceNTMorvane();
  const TChaineRessource& echec =
      ACommande == CSN_Installer ? RS_CreationServiceImpossible : RS_SuppressionServicesImpossible;
  const Chaine titre = u"Morvane - " + service.Titre();
  const Chaine unite = service.Identifiant() + u".service";
  Chaine raison;
  switch (ACommande) {
    case CSN_Installer:
      if (!InstallerServiceNTDuProgramme(raison)) return Echec(echec, raison);
      Ligne(stdout, LoadResString(RS_CreationServiceTerminee));
      Ligne(stdout, plat::Format(LoadResString(SUniteEcrite_S),
                                 {TServiceControlManager::FichierUnite(service.Identifiant())}));
      Ligne(stdout, plat::Format(LoadResString(RS_ServiceAuProchainDemarrage_S), {titre}));
      Ligne(stdout, plat::Format(LoadResString(SDemarrerEtJournal_SS), {unite, unite}));
      return 0;
    case CSN_Supprimer:
      if (!DesinstallerServiceNTDuProgramme(raison)) return Echec(echec, raison);
      Ligne(stdout, LoadResString(RS_SuppressionServicesTerminee));
      Ligne(stdout, plat::Format(LoadResString(RS_PlusServiceAuProchainDemarrage_S), {titre}));
      return 0;
    case CSN_SupprimerServicesMorvane: {
      const bool ok = DesinstallerServicesNTMorvane(
          [](const Chaine&, const Chaine& AMessage) {
            // One line per service, joined by the removal.
            Chaine l;
            // Cuts the message at each line feed and drops carriage returns: "A\r\nB" prints "A",
            // then "B" from the test after the loop, since no line feed ends it.
            for (char16_t c : AMessage) {
              if (c == u'\r') continue;
              if (c == u'\n') {
                Ligne(stdout, l);
                l.clear();
              } else {
                l += c;
              }
            }
            if (!l.empty()) Ligne(stdout, l);
          },
          raison);
      // A reason means that no removal was tried. Otherwise the services' lines are already out,
      // and only the closing sentence and the status depend on the result.
      if (!raison.empty()) return Echec(echec, raison);
      Ligne(ok ? stdout : stderr,
            LoadResString(ok ? RS_SuppressionServicesTerminee : RS_SuppressionServicesImpossible));
      return ok ? 0 : 1;
    }
  }
  // Reached only with a value outside the enumeration, which counts as a failure.
  return 1;
}
