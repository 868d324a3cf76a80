/*
 * Turns the command line into a TypeOptionsProgramme and produces the help and error lines that go
 * with it. Two tables describe the options; the parser looks an argument up in them, checks the
 * value that follows according to its kind, then calls the row's function to store it. The help
 * text is built from the same tables, so a new row is both parsed and listed. Errors come back as
 * text in AErreur with an empty result, and nothing is printed here.
 */
#include "programs/zvservicesweb/OptionsProgramme.h"

#include "startup/CommandesServiceNT.h"
#include "app/system/Fichiers.h"
#include "foundation/object/Ressources.h"
#include "platform/net/Socket.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

namespace {
// What follows an option.
enum TypeValeurOption : uint8_t {
  // The kind decides two things in the parser: whether the next argument is consumed, and which
  // check it gets. With this one, nothing is consumed.
  VO_Aucune,
  // Accepted as it stands, even when empty or when it looks like an option: "-P --demo" takes
  // "--demo" as the profile.
  VO_Texte,
  VO_Port,      // a TCP or UDP port of a server, 1 to 65535
  VO_PortHttp,  // the web service's port, 0 (the system chooses) to 65535
  VO_Adresse,   // a numeric IPv4 or IPv6 address
};

// One row of an option table. Rows are filled by position, so the field order matters. Nom carries
// its dashes in the program's table but not in the client's, where either "-" or "/" may precede
// it.
struct TypeOptionLigne {
  const char16_t* Nom;
  TypeValeurOption Valeur;
  const char16_t* NomValeur;
  const char16_t* Aide;
  // Called without a null test, so a row with nothing to store must give Rien.
  void (*Appliquer)(TypeOptionsProgramme&, const Chaine&);
};

// For options that are recognised and checked here, but leave TypeOptionsProgramme unchanged.
void Rien(TypeOptionsProgramme&, const Chaine&) {}

// The client's and the service's options: "-X" or "/X" (case counts, but
// for "svc").
const TypeOptionLigne KOptionsClient[] = {
    {u"P", VO_Texte, u"PROFIL", u"le profil à charger", &Rien},
    {u"CU", VO_Port, u"PORT", u"cherche le contrôleur par UDP sur ce port", &Rien},
    {u"CT", VO_Port, u"PORT", u"se connecte au contrôleur sur ce port TCP", &Rien},
    {u"CA", VO_Texte, u"ADRESSE", u"l'adresse du contrôleur (localhost par défaut)", &Rien},
    {u"ST", VO_Port, u"PORT", u"se connecte directement au serveur de données sur ce port TCP", &Rien},
    {u"SA", VO_Texte, u"ADRESSE", u"l'adresse du serveur de données (localhost par défaut)", &Rien},
    {u"L", VO_Texte, u"LOGIN", u"le login chiffré du service (voir --crypter-login)", &Rien},
    {u"LF", VO_Texte, u"FICHIER", u"le fichier qui tient ce login (lisible par son seul propriétaire)", &Rien},
    {u"svc", VO_Aucune, nullptr, u"tourne comme service systemd, sans personne devant", &Rien},
};

// The program's own options, written as they stand.
const TypeOptionLigne KOptionsProgramme[] = {
    {u"--demo", VO_Aucune, nullptr,
     u"la démonstration : un serveur de données dans le programme (sauf -ST), le service web sur 127.0.0.1",
     [](TypeOptionsProgramme& o, const Chaine&) { o.Demonstration.Demo = true; }},
    {u"--port-http", VO_PortHttp, u"N",
     u"le port du service web pour cette exécution (0 : choisi par le système ; sans elle, le réglage « PortIp », "
     u"8080 par défaut)",
     [](TypeOptionsProgramme& o, const Chaine& v) {
       int32_t p = 0;
       // The result can be ignored because VerifierValeur has already accepted this text as a
       // number from 0 to 65535. Storing 0 still differs from leaving the optional unset.
       plat::TryStrToInt(v, p);
       o.Demonstration.PortHttp = p;
     }},
    {u"--adresse-http", VO_Adresse, u"A",
     u"l'adresse où le service web écoute (toutes les interfaces par défaut, 127.0.0.1 avec --demo)",
     [](TypeOptionsProgramme& o, const Chaine& v) { o.Demonstration.AdresseHttp = v; }},
    {u"--journal", VO_Aucune, nullptr, u"le journal du serveur de données de démonstration sur l'erreur standard",
     [](TypeOptionsProgramme& o, const Chaine&) { o.Demonstration.Journal = true; }},
    {u"--crypter-login", VO_Aucune, nullptr,
     u"lit un login puis un mot de passe (une ligne chacun) sur l'entrée standard et écrit la valeur de -L",
     [](TypeOptionsProgramme& o, const Chaine&) { o.Action = AP_CrypterLogin; }},
    {KOptionRacineServices, VO_Texte, u"R", u"avec une commande de service : les dossiers de systemd sous R",
     &Rien},
    {KOptionArbreConstruction, VO_Aucune, nullptr,
     u"avec --installer-service : accepte un programme qui n'est pas installé (dans son arbre de construction)",
     &Rien},
    {u"--help", VO_Aucune, nullptr, u"cette aide", [](TypeOptionsProgramme& o, const Chaine&) { o.Action = AP_Aide; }},
    {u"-h", VO_Aucune, nullptr, u"cette aide", [](TypeOptionsProgramme& o, const Chaine&) { o.Action = AP_Aide; }},
    {u"--version", VO_Aucune, nullptr, u"la version du programme",
     [](TypeOptionsProgramme& o, const Chaine&) { o.Action = AP_Version; }},
};

ZV_RESSOURCE(SOptionInconnue_S, u"option inconnue : %s");
ZV_RESSOURCE(SParametreInattendu_S, u"paramètre inattendu : %s");
ZV_RESSOURCE(SValeurManquante_S, u"valeur manquante après %s");
// The arguments given to Format must follow the order of the placeholders: option, text typed,
// lowest port, highest port.
ZV_RESSOURCE(SPortIllisible_SSDD, u"port illisible après %s : %s (de %d à %d)");
ZV_RESSOURCE(SAdresseIllisible_SS, u"adresse numérique attendue après %s : %s");
ZV_RESSOURCE(SIndicationUsage_SS, u"%s : %s (%s --help donne les options)");
ZV_RESSOURCE(SUsage_S, u"Usage : %s [options]");
ZV_RESSOURCE(SStatutsDeSortie,
             u"Statuts de sortie : 0 arrêté par SIGTERM ou SIGINT, ou commande faite ; 1 échec dit sur l'erreur "
             u"standard (serveur de données injoignable ou perdu hors service, login refusé, droit manquant, port "
             u"pris, profil inconnu, base illisible) ; 2 ligne de commande incorrecte.");

// The client's option a parameter names ("-X" or "/X"), if any.
const TypeOptionLigne* OptionClient(const Chaine& AParametre) {
  // The length test comes first, so an empty parameter is never indexed and a lone "-" names no
  // option.
  if (AParametre.size() < 2 || (AParametre[0] != u'-' && AParametre[0] != u'/')) return nullptr;
  const Chaine nom = AParametre.substr(1);
  for (const TypeOptionLigne& o : KOptionsClient) {
    const Chaine n = o.Nom;
    // Only options without a value ignore case, and their table name must then be in lower case:
    // "/SVC" matches "svc", while "-st" does not match "ST".
    if (nom == n || (o.Valeur == VO_Aucune && MinusculesSansCasse(nom) == n)) return &o;
  }
  return nullptr;
}

const TypeOptionLigne* OptionProgramme(const Chaine& AParametre) {
  for (const TypeOptionLigne& o : KOptionsProgramme)
    if (AParametre == o.Nom) return &o;
  return nullptr;
}

// Compares the whole parameter, case included.
bool EstCommandeService(const Chaine& AParametre) {
  for (const TypeOptionCommandeServiceNT& c : KOptionsCommandesServiceNT)
    if (AParametre == c.Option) return true;
  return false;
}

// Empty when the value suits the option; otherwise the line why.
Chaine VerifierValeur(const Chaine& AOption, TypeValeurOption AGenre, const Chaine& AValeur) {
  switch (AGenre) {
    case VO_Port:
    case VO_PortHttp: {
      const int32_t min = AGenre == VO_Port ? 1 : 0;
      // The lower bound is the only difference between the two kinds: "0" passes after --port-http
      // and is refused after -ST, with the range 1 to 65535 in the message.
      int32_t p = -1;
      if (!plat::TryStrToInt(AValeur, p) || p < min || p > 65535)
        return plat::Format(LoadResString(SPortIllisible_SSDD), {AOption, AValeur, min, 65535});
      return Chaine();
    }
    case VO_Adresse:
      // Only the success of the parse counts; the parsed address is dropped and port 0 merely
      // fills the argument.
      if (!plat::SocketAddress::Parse(plat::ToUtf8(AValeur), 0))
        return plat::Format(LoadResString(SAdresseIllisible_SS), {AOption, AValeur});
      return Chaine();
    default:
      return Chaine();
  }
}

Chaine LigneUsage(const Chaine& AOption, const TypeOptionLigne& o) {
  // Pads the left column to 30 characters: "  --journal" has 11 and gets 19 spaces. A longer entry
  // is not cut, it just pushes its help text to the right.
  Chaine l = u"  " + AOption;
  if (o.NomValeur) l += u" " + Chaine(o.NomValeur);
  if (l.size() < 30) l.append(30 - l.size(), u' ');
  return l + u" " + o.Aide + u"\n";
}
}  // namespace

// AArguments must not start with the program's path, since its first element is already parsed as
// an option. Success is told by the result, not by AErreur, which is left untouched when no option
// takes a value.
std::optional<TypeOptionsProgramme> LireOptionsProgramme(const std::vector<Chaine>& AArguments, Chaine& AErreur) {
  TypeOptionsProgramme options;
  // Parsing stops at the first "--", or at the end if there is none: for "--demo -- x", fin is 1
  // and "x" is never looked at.
  size_t fin = 0;
  while (fin < AArguments.size() && AArguments[fin] != u"--") ++fin;
  for (size_t i = 0; i < fin; ++i) {
    const Chaine& a = AArguments[i];
    const TypeOptionLigne* o = OptionProgramme(a);
    // The program's table goes first and needs an exact match, so "-h" gives the help but "/h" is
    // an unknown option.
    if (!o) o = OptionClient(a);
    // Service commands are let through without storing anything, so that they are not reported as
    // unknown.
    if (!o && EstCommandeService(a)) continue;
    if (!o) {
      // A lone parameter that is no option names the profile.
      if (fin == 1 && !a.empty() && a[0] != u'-' && a[0] != u'/') break;
      AErreur = plat::Format(LoadResString(!a.empty() && (a[0] == u'-' || a[0] == u'/') ? SOptionInconnue_S
                                                                                          : SParametreInattendu_S),
                             {a});
      return std::nullopt;
    }
    Chaine valeur;
    if (o->Valeur != VO_Aucune) {
      // The limit is fin, not the size of the list, so "--" can never be taken as a value.
      if (i + 1 >= fin) {
        AErreur = plat::Format(LoadResString(SValeurManquante_S), {a});
        return std::nullopt;
      }
      // Moves the index too, so the value is not parsed again as an option.
      valeur = AArguments[++i];
      AErreur = VerifierValeur(a, o->Valeur, valeur);
      if (!AErreur.empty()) return std::nullopt;
    }
    // Runs in command-line order, so the last one wins: "--help --version" leaves AP_Version. An
    // error further on still discards everything stored so far.
    o->Appliquer(options, valeur);
  }
  return options;
}

Chaine TexteUsage(const Chaine& ANom) {
  Chaine t = plat::Format(LoadResString(SUsage_S), {ANom}) + u"\n";
  for (const TypeOptionLigne& o : KOptionsClient) t += LigneUsage(u"-" + Chaine(o.Nom), o);
  for (const TypeOptionLigne& o : KOptionsProgramme) t += LigneUsage(o.Nom, o);
  // Service commands have their own type, so each is wrapped in a temporary row to share the same
  // layout.
  for (const TypeOptionCommandeServiceNT& c : KOptionsCommandesServiceNT)
    t += LigneUsage(c.Option, TypeOptionLigne{c.Option, VO_Aucune, nullptr, c.Aide, &Rien});
  return t + LoadResString(SStatutsDeSortie) + u"\n";
}

// The name is given twice, once to open the line and once for the "--help" hint.
Chaine LigneErreurOptions(const Chaine& ANom, const Chaine& AErreur) {
  return plat::Format(LoadResString(SIndicationUsage_SS), {ANom, AErreur, ANom});
}
