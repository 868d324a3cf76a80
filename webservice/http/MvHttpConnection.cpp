#include "webservice/http/MvHttpConnection.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/net/Socket.h"
#include "platform/system/FileProbe.h"
#include "webservice/http/MvHttpChemin.h"

namespace {

char Minuscule(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Eight bytes with their ASCII capitals lowered, at once: a byte below 0x80
// whose low seven bits lie in 'A'..'Z' gains 0x20 (no sum carries into the
// next byte).
std::uint64_t Abaisser8(std::uint64_t x) {
  constexpr std::uint64_t K = 0x0101010101010101ull;
  const std::uint64_t bas = x & (K * 0x7F);
  const std::uint64_t majuscule = (bas + K * (0x80 - 'A')) & ~(bas + K * (0x80 - 'Z' - 1)) & ~x & (K * 0x80);
  return x | (majuscule >> 2);
}

std::uint64_t Charger8(const char* p) {
  std::uint64_t x;
  std::memcpy(&x, p, 8);
  return x;
}

// The first four and the last four of 4 to 8 bytes, as one word.
std::uint64_t Charger4Et4(const char* p, std::size_t n) {
  std::uint32_t debut, fin;
  std::memcpy(&debut, p, 4);
  std::memcpy(&fin, p + n - 4, 4);
  return debut | (static_cast<std::uint64_t>(fin) << 32);
}

// Equal texts, ignoring the case of ASCII letters; header names are
// compared on every line, eight bytes at a time (the last word overlapping
// the one before it).
bool EgalSansCasse(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8)
      if (Abaisser8(Charger8(a.data() + i)) != Abaisser8(Charger8(b.data() + i))) return false;
    return Abaisser8(Charger8(a.data() + n - 8)) == Abaisser8(Charger8(b.data() + n - 8));
  }
  if (n >= 4) return Abaisser8(Charger4Et4(a.data(), n)) == Abaisser8(Charger4Et4(b.data(), n));
  for (std::size_t i = 0; i < n; ++i)
    if (Minuscule(a[i]) != Minuscule(b[i])) return false;
  return true;
}

bool CommenceParSansCasse(std::string_view texte, std::string_view prefixe) {
  return texte.size() >= prefixe.size() && EgalSansCasse(texte.substr(0, prefixe.size()), prefixe);
}

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }

std::string_view SansBlancs(std::string_view texte) {
  while (!texte.empty() && EstBlanc(texte.front())) texte.remove_prefix(1);
  while (!texte.empty() && EstBlanc(texte.back())) texte.remove_suffix(1);
  return texte;
}

// Whether a comma-separated list of tokens (Connection, Expect), blanks
// around each allowed, holds that token in any case.
bool ListeContientJeton(std::string_view liste, std::string_view jeton) {
  while (!liste.empty()) {
    const std::size_t virgule = std::min(liste.find(','), liste.size());
    if (EgalSansCasse(SansBlancs(liste.substr(0, virgule)), jeton)) return true;
    liste.remove_prefix(std::min(virgule + 1, liste.size()));
  }
  return false;
}

// A Content-Length: decimal digits only, at most 2^31-1.
std::optional<std::int64_t> LireLongueurContenu(std::string_view texte) {
  texte = SansBlancs(texte);
  if (texte.empty()) return std::nullopt;
  std::int64_t valeur = 0;
  for (const char c : texte) {
    if (c < '0' || c > '9') return std::nullopt;
    valeur = valeur * 10 + (c - '0');
    if (valeur > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  }
  return valeur;
}

std::optional<std::int64_t> LireBorne(std::string_view texte) {
  if (texte.empty() || texte.size() > 18) return std::nullopt;
  std::int64_t valeur = 0;
  for (const char c : texte) {
    if (c < '0' || c > '9') return std::nullopt;
    valeur = valeur * 10 + (c - '0');
  }
  return valeur;
}

// "bytes=0-99,200-,-50": the ranges in order; none when the text is not
// such a list.
std::vector<TypePlageOctets> LirePlages(std::string_view texte) {
  std::vector<TypePlageOctets> plages;
  if (!CommenceParSansCasse(texte, "bytes=")) return plages;
  texte.remove_prefix(6);
  while (!texte.empty()) {
    const std::size_t virgule = std::min(texte.find(','), texte.size());
    const std::string_view plage = SansBlancs(texte.substr(0, virgule));
    const std::size_t tiret = plage.find('-');
    if (tiret == std::string_view::npos) return {};
    TypePlageOctets p{LireBorne(plage.substr(0, tiret)), LireBorne(plage.substr(tiret + 1))};
    if ((!p.FDebut && !p.FFin) || (tiret > 0 && !p.FDebut) || (tiret + 1 < plage.size() && !p.FFin)) return {};
    plages.push_back(p);
    texte.remove_prefix(std::min(virgule + 1, texte.size()));
  }
  return plages;
}

// The headers the connection reads, by their name (any case): a line is
// one of them when it begins with the name and ":". The simple ones are
// stored as they are.
enum class TypeEnTeteLu { Simple, LongueurContenu, Hote, Connexion, Plages };
struct TypeEnTeteConnu {
  std::string_view FNom;
  TypeEnTeteLu FGenre;
  std::string TypeRequeteHttp::*FChamp;
};
constexpr TypeEnTeteConnu KEnTetesConnus[] = {
    {"content-type", TypeEnTeteLu::Simple, &TypeRequeteHttp::FTypeContenu},
    {"Accept", TypeEnTeteLu::Simple, &TypeRequeteHttp::FAccept},
    {"Referer", TypeEnTeteLu::Simple, &TypeRequeteHttp::FReferer},
    {"X-Forwarded-For", TypeEnTeteLu::Simple, &TypeRequeteHttp::FXForwardedFor},
    {"Accept-Language", TypeEnTeteLu::Simple, &TypeRequeteHttp::FAcceptLanguage},
    {"Accept-Encoding", TypeEnTeteLu::Simple, &TypeRequeteHttp::FAcceptEncoding},
    {"User-Agent", TypeEnTeteLu::Simple, &TypeRequeteHttp::FUserAgent},
    {"Authorization", TypeEnTeteLu::Simple, &TypeRequeteHttp::FAuthorization},
    {"Cookie", TypeEnTeteLu::Simple, &TypeRequeteHttp::FCookie},
    {"content-length", TypeEnTeteLu::LongueurContenu, nullptr},
    {"Host", TypeEnTeteLu::Hote, nullptr},
    {"Connection", TypeEnTeteLu::Connexion, nullptr},
    {"Range", TypeEnTeteLu::Plages, nullptr},
};

// The header of that name (the text before the line's first ":"), or nil.
const TypeEnTeteConnu* EnTeteConnu(std::string_view nom) {
  if (nom.empty()) return nullptr;
  const char initiale = Minuscule(nom.front());
  for (const TypeEnTeteConnu& e : KEnTetesConnus)
    if (e.FNom.size() == nom.size() && Minuscule(e.FNom.front()) == initiale && EgalSansCasse(nom, e.FNom)) return &e;
  return nullptr;
}

constexpr std::string_view KCorps404 =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
    "<html>\r\n"
    "<head>\r\n"
    "<title>404 Not Found</title>\r\n"
    "</head>\r\n"
    "<body>\r\n"
    "<h1>404 Not Found</h1>\r\n"
    "<p>The requested URL  was not found on this server.</p>\r\n"
    "</body>\r\n"
    "</html>\r\n";

// Where a header line's name begins: past its blanks.
std::size_t DebutNom(std::string_view ligne) {
  std::size_t debut = 0;
  while (debut < ligne.size() && EstBlanc(ligne[debut])) ++debut;
  return debut;
}

// The bit of a name's first letter, lowered (a line without name has ":").
std::uint32_t BitInitiale(char c) { return std::uint32_t{1} << (static_cast<unsigned char>(Minuscule(c)) & 31); }

bool EstVersionExacte(std::string_view v) {
  auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
  return v.size() == 8 && v.starts_with("HTTP/") && chiffre(v[5]) && v[6] == '.' && chiffre(v[7]);
}

}  // namespace

std::optional<std::string> AdresseNumeriqueHttp(std::string_view texte) {
  texte = SansBlancs(texte);
  if (texte.empty() || texte.size() > 64) return std::nullopt;
  std::string_view hote = texte;
  if (texte.front() == '[') {
    // "[v6]" or "[v6]:port"
    const std::size_t fin = texte.find(']');
    if (fin == std::string_view::npos) return std::nullopt;
    hote = texte.substr(1, fin - 1);
  } else if (const std::size_t deux = texte.find(':');
             deux != std::string_view::npos && texte.find(':', deux + 1) == std::string_view::npos) {
    hote = texte.substr(0, deux);  // "v4:port"
  }
  const std::optional<plat::SocketAddress> adresse = plat::SocketAddress::Parse(hote, 0);
  if (!adresse) return std::nullopt;
  return adresse->Host();
}

std::vector<std::string> ListeAdressesHttp(std::string_view texte) {
  std::vector<std::string> adresses;
  while (!texte.empty()) {
    const std::size_t fin = std::min(texte.find_first_of(", \t;"), texte.size());
    if (const std::optional<std::string> a = AdresseNumeriqueHttp(texte.substr(0, fin))) adresses.push_back(*a);
    texte.remove_prefix(std::min(fin + 1, texte.size()));
  }
  return adresses;
}

TMvHttpConnection::TMvHttpConnection() = default;
TMvHttpConnection::~TMvHttpConnection() = default;

void TMvHttpConnection::Attacher(const TypeReglagesHttp& reglages, const TypeEvenementsHttp& evenements,
                                 ITransportHttp* transport) {
  FReglages = &reglages;
  FEvenements = &evenements;
  FTransport = transport;
  FRequete.FAuthRoyaume = reglages.FRoyaume;
}

// --- Transport side ----------------------------------------------------

namespace {
// Empties a buffer of the connection; past a few kilobytes its memory goes
// too, so that thousands of connections that once held a large request or
// answer do not keep that much each.
void ViderTampon(std::string& ATampon) {
  if (ATampon.capacity() > 16 * 1024)
    std::string().swap(ATampon);
  else
    ATampon.clear();
}
}  // namespace

void TMvHttpConnection::TraiterOctetsRecus(std::string_view octets) {
  if (FFermeture) {
    // The client sends on after it said it would not: the transport lingers.
    if (!octets.empty()) FFinAnnoncee = false;
    return;
  }
  FEntree.append(octets);
  Analyser();
}

std::string_view TMvHttpConnection::SortieAEnvoyer() const {
  if (FSortiePartagee) return std::string_view(*FSortiePartagee).substr(FDebutPartagee);
  return std::string_view(FSortie).substr(FDebutSortie);
}

std::size_t TMvHttpConnection::OctetsSortie() const {
  return (FSortiePartagee ? FSortiePartagee->size() - FDebutPartagee : 0) + FSortie.size() - FDebutSortie;
}

void TMvHttpConnection::RetirerSortie(std::size_t octets) {
  if (FSortiePartagee) {
    // The shared answer goes first; what was queued after it follows.
    FDebutPartagee = std::min(FSortiePartagee->size(), FDebutPartagee + octets);
    if (FDebutPartagee == FSortiePartagee->size()) {
      FSortiePartagee.reset();
      FDebutPartagee = 0;
    }
    return;
  }
  FDebutSortie = std::min(FSortie.size(), FDebutSortie + octets);
  if (FSource) {
    // Called by the transport: what the refill changes it reads itself.
    const bool dansAnalyse = FDansAnalyse;
    FDansAnalyse = true;
    Remplir();
    FDansAnalyse = dansAnalyse;
    return;
  }
  if (FDebutSortie == FSortie.size()) {
    ViderTampon(FSortie);
    FDebutSortie = 0;
  }
}

bool TMvHttpConnection::Remplir() {
  const std::size_t limite = FReglages->FTailleTamponReponse;
  if (!FSource || FSortie.size() - FDebutSortie > limite / 2) return false;
  // What is left moves to the front: the buffer never grows past its size.
  FSortie.erase(0, FDebutSortie);
  FDebutSortie = 0;
  const std::size_t avant = FSortie.size();
  const bool fin = FSource->Produire(FSortie, std::max(limite, avant));
  FRequete.FOctetsEnvoyes += FSortie.size() - avant;
  // A new piece of the answer is queued: the send deadline starts again.
  ++FGeneration;
  if (fin) {
    FSource.reset();
    TerminerReponse();
  }
  return true;
}

void TMvHttpConnection::EnvoyerSource(std::string_view ADebut, std::unique_ptr<ISourceReponseHttp> ASource) {
  if (!FAttenteReponse || !ASource) {
    TerminerReponse();
    return;
  }
  // The answer's end is the connection's.
  FKeepAlive = false;
  Mettre(ADebut);
  FSource = std::move(ASource);
  if (!Remplir() || FSource) Signaler();
}

TMvHttpConnection::TypePhase TMvHttpConnection::Phase() const {
  if (FFermeture) return TypePhase::Fermeture;
  if (FEtat != 0) return TypePhase::Requete;
  if (FAttenteReponse) return TypePhase::Traitement;
  if (FEntree.size() > FDebutEntree || FOctetsAvantRequete > 0) return TypePhase::Requete;
  return TypePhase::Attente;
}

bool TMvHttpConnection::PeutRecevoir() const {
  if (FFermeture) return true;
  if (!FSuspendue && !FAttenteReponse && FEtat != 2) return true;
  return FEntree.size() - FDebutEntree < FReglages->FTailleMaxRetenue;
}

bool TMvHttpConnection::AnalyseEnSuspens() const {
  return FSuspendue && !FFermeture && !FAttenteReponse && OctetsSortie() < FReglages->FTailleMaxRetenue;
}

void TMvHttpConnection::ReprendreAnalyse() { Analyser(); }

// --- Parsing -----------------------------------------------------------

void TMvHttpConnection::Analyser() {
  if (FDansAnalyse) return;
  FDansAnalyse = true;
  while (AnalyserUnPas()) {
  }
  FDansAnalyse = false;
  if (FDebutEntree > 0 && FDebutEntree == FEntree.size()) {
    ViderTampon(FEntree);
    FDebutEntree = 0;
  } else if (FDebutEntree > 0 && FDebutEntree * 2 >= FEntree.size()) {
    FEntree.erase(0, FDebutEntree);
    FDebutEntree = 0;
  }
}

bool TMvHttpConnection::AnalyserUnPas() {
  if (FFermeture) {
    std::string().swap(FEntree);  // nothing more is read: its memory goes
    FDebutEntree = 0;
    return false;
  }
  if (FEtat == 2) return RecevoirCorps();
  if (FEtat == 0 && (FAttenteReponse || OctetsSortie() >= FReglages->FTailleMaxRetenue)) {
    FSuspendue = FEntree.size() > FDebutEntree;
    return false;
  }
  FSuspendue = false;
  const std::size_t cap = FReglages->FTailleMaxEnTete;
  const std::size_t lf = FEntree.find('\n', FDebutEntree);
  const std::size_t longueur = (lf == std::string::npos ? FEntree.size() : lf + 1) - FDebutEntree;
  const std::size_t dejaRecu = FEtat == 0 ? FOctetsAvantRequete : FLenTotalHeaderRecept;
  if (dejaRecu + longueur > cap) {
    Refuser(431, "Request Header Fields Too Large");
    return false;
  }
  if (lf == std::string::npos) return false;
  std::string_view ligne(FEntree.data() + FDebutEntree, longueur - 1);
  FDebutEntree = lf + 1;
  FLenTotalHeaderRecept += static_cast<std::uint32_t>(longueur);
  if (FEtat == 0) FOctetsAvantRequete += longueur;
  if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
  TraiterLigneRecue(ligne);
  return true;
}

void TMvHttpConnection::TraiterLigneRecue(std::string_view ligne) {
  if (FEtat == 0) {
    if (!ligne.empty()) NouvelleRequete(ligne);
    return;
  }
  if (ligne.empty()) {
    FinEnTetes();
    return;
  }
  TraiterEnTete(ligne);
}

void TMvHttpConnection::NouvelleRequete(std::string_view ligne) {
  // The first request of a connection finds its fields as they were made.
  if (FNombreRequetes > 0) FRequete = TypeRequeteHttp{};
  FRequete.FAuthRoyaume = FReglages->FRoyaume;
  FLenTotalHeaderRecept = 0;
  FInitialesEnTetes = 0;
  FLignesInitiales = 0;
  FOctetsAvantRequete = 0;
  FKeepAlive = false;
  FConnexionClose = false;
  FClientGarde = true;
  ++FNombreRequetes;
  ++FGeneration;
  // method SP path[?parameters] SP version
  auto mot = [&ligne]() {
    while (!ligne.empty() && ligne.front() == ' ') ligne.remove_prefix(1);
    const std::size_t fin = std::min(ligne.find(' '), ligne.size());
    const std::string_view m = ligne.substr(0, fin);
    ligne.remove_prefix(fin);
    return m;
  };
  FRequete.FMethode = mot();
  const std::string_view cible = mot();
  const std::size_t question = std::min(cible.find('?'), cible.size());
  FRequete.FChemin = cible.substr(0, question);
  if (question < cible.size()) FRequete.FParametres = cible.substr(question + 1);
  FRequete.FVersion = SansBlancs(ligne);
  FKeepAlive = FRequete.FVersion == "HTTP/1.1";
  ApresLigneRequete();
  FEtat = 1;
}

void TMvHttpConnection::ApresLigneRequete() {
  // Only an exact HTTP/<digit>.<digit> is echoed in the status lines.
  if (!EstVersionExacte(FRequete.FVersion)) FRequete.FVersion = "HTTP/1.0";
}

void TMvHttpConnection::TraiterEnTete(std::string_view ligne) {
  const std::size_t deuxPoints = ligne.find(':');
  std::string_view valeur = deuxPoints == std::string_view::npos ? std::string_view() : ligne.substr(deuxPoints + 1);
  while (!valeur.empty() && EstBlanc(valeur.front())) valeur.remove_prefix(1);
  // Most requests carry a handful of headers: one allocation for the list.
  if (FRequete.FListeEnTetes.empty()) FRequete.FListeEnTetes.reserve(16);
  // The letters stand for the lines parsed here only: a list changed
  // elsewhere is read whole.
  if (FLignesInitiales != FRequete.FListeEnTetes.size()) FInitialesEnTetes = ~std::uint32_t{0};
  FRequete.FListeEnTetes.emplace_back(ligne);
  FLignesInitiales = FRequete.FListeEnTetes.size();
  if (const std::size_t debut = DebutNom(ligne); debut < ligne.size()) FInitialesEnTetes |= BitInitiale(ligne[debut]);

  const TypeEnTeteConnu* connu = deuxPoints == std::string_view::npos ? nullptr : EnTeteConnu(ligne.substr(0, deuxPoints));
  if (!connu) return;
  switch (connu->FGenre) {
    case TypeEnTeteLu::Simple:
      FRequete.*connu->FChamp = valeur;
      return;
    case TypeEnTeteLu::LongueurContenu: {
      // A repeated or non-decimal length would let the body be read as
      // requests (or requests as a body): refused.
      const std::optional<std::int64_t> longueur = LireLongueurContenu(valeur);
      if (!longueur || FRequete.FLongueurContenuVue) {
        Refuser(400, "Bad Request");
        return;
      }
      FRequete.FLongueurContenu = *longueur;
      FRequete.FLongueurContenuVue = true;
      return;
    }
    case TypeEnTeteLu::Hote: {
      FRequete.FHost = valeur;
      const std::size_t sep = valeur.find(':');
      if (sep == std::string_view::npos) {
        FRequete.FNomHote = valeur;
        FRequete.FPortHote = FPortServeur;
      } else {
        FRequete.FNomHote = valeur.substr(0, sep);
        FRequete.FPortHote = valeur.substr(sep + 1, 100);
      }
      return;
    }
    case TypeEnTeteLu::Connexion: {
      // A list of options ("TE, close", "keep-alive , Close"): "close" in
      // any Connection line of the request closes, whatever else it holds;
      // under HTTP/1.0 "keep-alive" keeps the connection unless one said
      // "close".
      FRequete.FConnection = valeur;
      const bool fermer = ListeContientJeton(valeur, "close");
      FConnexionClose = FConnexionClose || fermer;
      if (FRequete.FVersion == "HTTP/1.0") {
        FKeepAlive = !FConnexionClose && (FKeepAlive || ListeContientJeton(valeur, "keep-alive"));
      } else if (FRequete.FVersion == "HTTP/1.1") {
        FKeepAlive = !FConnexionClose;
      }
      return;
    }
    case TypeEnTeteLu::Plages:
      FRequete.FPlages = LirePlages(SansBlancs(valeur));
      return;
  }
}

std::optional<std::string_view> TMvHttpConnection::VueEnTete(std::string_view nom) const {
  // Most lines are told apart by their first letter (the name's, or the
  // ":" of a line without name); the letters of the lines the connection
  // parsed are known at once.
  const char initiale = nom.empty() ? ':' : Minuscule(nom.front());
  const std::vector<std::string>& lignes = FRequete.FListeEnTetes;
  if (FLignesInitiales == lignes.size() && !(FInitialesEnTetes & BitInitiale(initiale))) return std::nullopt;
  for (const std::string& ligne : lignes) {
    const std::size_t debut = DebutNom(ligne);
    if (debut == ligne.size() || Minuscule(ligne[debut]) != initiale) continue;
    const std::size_t deuxPoints = ligne.find(':', debut);
    if (deuxPoints != std::string::npos &&
        EgalSansCasse(SansBlancs(std::string_view(ligne).substr(debut, deuxPoints - debut)), nom)) {
      return SansBlancs(std::string_view(ligne).substr(deuxPoints + 1));
    }
  }
  return std::nullopt;
}

bool TMvHttpConnection::ListeEnTeteContient(std::string_view nom, std::string_view jeton) const {
  if (!VueEnTete(nom)) return false;
  for (const std::string& ligne : FRequete.FListeEnTetes) {
    const std::size_t debut = DebutNom(ligne);
    const std::size_t deuxPoints = ligne.find(':', debut);
    if (deuxPoints != std::string::npos &&
        EgalSansCasse(SansBlancs(std::string_view(ligne).substr(debut, deuxPoints - debut)), nom) &&
        ListeContientJeton(std::string_view(ligne).substr(deuxPoints + 1), jeton))
      return true;
  }
  return false;
}

std::optional<std::string> TMvHttpConnection::ValeurEnTete(std::string_view nom) const {
  if (const std::optional<std::string_view> vue = VueEnTete(nom)) return std::string(*vue);
  return std::nullopt;
}

std::string TMvHttpConnection::AdresseTransmise() const {
  const std::vector<std::string>& proxies = FReglages->FProxiesDeConfiance;
  const auto listee = [&](const std::string& a) { return std::find(proxies.begin(), proxies.end(), a) != proxies.end(); };
  // Each proxy appends the address it received from: read from the end,
  // the first that is no listed proxy is the client.
  const std::vector<std::string>& lignes = FRequete.FListeEnTetes;
  for (auto ligne = lignes.rbegin(); ligne != lignes.rend(); ++ligne) {
    const std::size_t debut = DebutNom(*ligne);
    const std::size_t deuxPoints = ligne->find(':', debut);
    if (deuxPoints == std::string::npos ||
        !EgalSansCasse(SansBlancs(std::string_view(*ligne).substr(debut, deuxPoints - debut)), "X-Forwarded-For"))
      continue;
    std::string_view liste = std::string_view(*ligne).substr(deuxPoints + 1);
    while (!liste.empty()) {
      const std::size_t virgule = liste.rfind(',');
      const std::string_view element = SansBlancs(virgule == std::string_view::npos ? liste : liste.substr(virgule + 1));
      liste = virgule == std::string_view::npos ? std::string_view() : liste.substr(0, virgule);
      if (element.empty()) continue;
      // What a listed proxy wrote is believed; an element that is no
      // address is kept as text (at most 64 bytes), counted apart.
      std::string adresse = AdresseNumeriqueHttp(element).value_or(std::string(element.substr(0, 64)));
      if (!listee(adresse)) return adresse;
    }
  }
  return std::string();
}

void TMvHttpConnection::FermerSansReponse() {
  FFermeture = true;
  FAttenteReponse = false;
  FEtat = 0;
  std::string().swap(FEntree);
  FDebutEntree = 0;
  FFinAnnoncee = true;
}

void TMvHttpConnection::FinEnTetes() {
  // From a listed proxy, the client is the one it names; its share of
  // connections is held before anything else.
  if (FDeProxy) {
    FAdresseClient = AdresseTransmise();
    if (FTransport && !FTransport->AdmettreClient(*this)) {
      FermerSansReponse();
      return;
    }
  }
  // Chunked (or otherwise encoded) bodies are not decoded: the web service
  // needs the length of a body before it takes it. Any Transfer-Encoding
  // line refuses, whatever list of codings it holds ("gzip, chunked").
  if (VueEnTete("Transfer-Encoding")) {
    Refuser(411, "Length Required");
    return;
  }
  FCorpsRestant = FRequete.FLongueurContenu;
  FCorpsAccepte = false;
  FClientGarde = FKeepAlive;
  FAttenteReponse = true;
  FOctetsAvantRequete = 0;
  FEtat = FCorpsRestant > 0 ? 2 : 0;
  TraiterRequete();
}

void TMvHttpConnection::TraiterRequete() {
  if (FRequete.FChemin.empty()) FRequete.FChemin = "/";
  const std::optional<std::string> decode = DecoderPourcentHttp(FRequete.FChemin);
  if (!decode) {
    Refuser(400, "Bad Request");
    return;
  }
  const std::string_view dossier = NormaliserDossierHttp(FReglages->FDossierDocuments);
  std::string document;
  if (FRequete.FChemin != "/") {
    std::string joint;
    joint.reserve(dossier.size() + 1 + decode->size());
    joint.append(dossier);
    if (!decode->starts_with('/')) joint += '/';
    joint.append(*decode);
    // An absolute path without any "." has no "." or ".." segment: it is
    // already resolved.
    const bool resolu = joint.starts_with('/') && joint.find('.') == std::string::npos;
    document = resolu ? std::move(joint) : ResoudreSegmentsHttp(joint);
  } else {
    document = dossier;
  }
  FRequete.FHorsDossier = !EstDansDossierHttp(document, dossier);
  // No file is ever served: the default document is looked for in the
  // folder only when it would change the answer, that is when its own name
  // would be refused below (a setting such as ".x"). Otherwise a request
  // touches no file.
  if (!FRequete.FHorsDossier) {
    const std::string_view apresDossier = std::string_view(document).substr(dossier.size());
    const bool refuse = EstCheminRefuseHttp(apresDossier);
    const bool refuseAvecDefaut = EstCheminRefuseEnPartiesHttp(
        {apresDossier, document.ends_with('/') ? "" : "/", FReglages->FDocumentParDefaut});
    if (refuseAvecDefaut != refuse) document = AvecDocumentParDefaut(document);
  }
  FRequete.FDocument = std::move(document);
  if (FRequete.FHorsDossier || EstCheminRefuseHttp(std::string_view(FRequete.FDocument).substr(dossier.size()))) {
    FStatut = 404;
    FKeepAlive = false;
    Repondre404();
    return;
  }
  AvantTraitement();
  if (FFermeture || !FAttenteReponse) return;
  if (FRequete.FMethode == "GET") {
    TraiterGet();
  } else if (FRequete.FMethode == "POST") {
    TraiterPost();
  } else {
    Repondre501();
  }
}

std::string TMvHttpConnection::AvecDocumentParDefaut(const std::string& ADocument) const {
  const std::string& defaut = FReglages->FDocumentParDefaut;
  if (ADocument.ends_with('/')) return plat::IsRegularFile(ADocument + defaut) ? ADocument + defaut : ADocument;
  if (plat::IsDirectory(ADocument) && plat::IsRegularFile(ADocument + "/" + defaut)) return ADocument + "/" + defaut;
  return ADocument;
}

void TMvHttpConnection::TraiterGet() {
  TypeFlagHttp flag = FRequete.FHorsDossier ? hg403 : hgSendDoc;
  const std::uint64_t avant = FRequete.FOctetsEnvoyes;
  if (FEvenements->FSurGetDocument) FEvenements->FSurGetDocument(*this, flag);
  if (FFermeture || !FAttenteReponse) return;
  SuivreFlag(flag, avant);
}

void TMvHttpConnection::TraiterPost() {
  TypeFlagHttp flag = hg404;
  const std::uint64_t avant = FRequete.FOctetsEnvoyes;
  if (FEvenements->FSurPostDocument) FEvenements->FSurPostDocument(*this, flag);
  if (FFermeture || !FAttenteReponse) return;
  if (flag != hgAcceptData) {
    SuivreFlag(flag, avant);
    return;
  }
  FCorpsAccepte = true;
  if (FCorpsRestant > 0) {
    // Expect is a list too: "100-continue" among its tokens, in any of its
    // lines, asks for the interim answer.
    if (FRequete.FVersion == "HTTP/1.1" && ListeEnTeteContient("Expect", "100-continue")) {
      Mettre("HTTP/1.1 100 Continue\r\n\r\n");
    }
  } else if (FEvenements->FSurDonneesPostees) {
    // An empty body is complete at once.
    FEvenements->FSurDonneesPostees(*this);
  }
}

void TMvHttpConnection::SuivreFlag(TypeFlagHttp flag, std::uint64_t octetsAvant) {
  switch (flag) {
    case hgWillSendMySelf:
      // Bytes queued in the event are the whole answer; otherwise the
      // handler answers later.
      if (FRequete.FOctetsEnvoyes > octetsAvant) TerminerReponse();
      return;
    case hgSendStream:
      SendStream();
      return;
    default:
      // No file of the document folder is ever served.
      Repondre404();
  }
}

bool TMvHttpConnection::RecevoirCorps() {
  if (FCorpsRestant == 0) {
    FEtat = 0;
    return true;
  }
  const std::size_t disponible =
      std::min<std::size_t>(FEntree.size() - FDebutEntree, static_cast<std::size_t>(FCorpsRestant));
  if (disponible == 0) return false;
  if (!FCorpsAccepte || !FEvenements->FSurDonneesPostees) {
    // A body nobody takes is skipped, so that the next request is found.
    FDebutEntree += disponible;
    FCorpsRestant -= static_cast<std::int64_t>(disponible);
    if (FCorpsRestant == 0) FEtat = 0;
    return true;
  }
  const std::int64_t avant = FCorpsRestant;
  FEvenements->FSurDonneesPostees(*this);
  if (FFermeture) return false;
  if (FCorpsRestant == 0) FEtat = 0;
  return FCorpsRestant != avant;
}

// --- Answers -----------------------------------------------------------

void TMvHttpConnection::Mettre(std::string_view octets) {
  // Only the answer to the current request is sent: bytes written when none
  // is awaited (after a closing answer, or twice) are dropped.
  if (!FAttenteReponse) return;
  FSortie.append(octets);
  FRequete.FOctetsEnvoyes += octets.size();
}

void TMvHttpConnection::Signaler() {
  if (FTransport && !FDansAnalyse) FTransport->EtatChange(*this);
}

void TMvHttpConnection::EnvoyerEnTete(std::string_view texte) {
  Mettre(texte);
  Signaler();
}

void TMvHttpConnection::EnvoyerChaine(std::string_view texte) {
  Mettre(texte);
  Signaler();
}

void TMvHttpConnection::SendStream() {
  Mettre(FFluxDocument);
  TerminerReponse();
}

void TMvHttpConnection::EnvoyerReponsePartagee(std::shared_ptr<const std::string> reponse) {
  if (FAttenteReponse && reponse) {
    FRequete.FOctetsEnvoyes += reponse->size();
    if (FSortiePartagee || FDebutSortie < FSortie.size())
      FSortie.append(*reponse);  // behind bytes still queued: one copy
    else
      FSortiePartagee = std::move(reponse);  // sent from where it is kept
  }
  TerminerReponse();
}

void TMvHttpConnection::TerminerReponse() {
  if (FAttenteReponse) {
    FAttenteReponse = false;
    ++FGeneration;
    // A body not taken whole leaves no way to find the next request.
    if (FEtat == 2 && FCorpsRestant > 0) FFermeture = true;
    if (!FKeepAlive || FNombreRequetes >= FReglages->FMaxRequetes) FFermeture = true;
    if (FFermeture) {
      OublierEntree();
    } else {
      FSuspendue = FSuspendue || FEntree.size() > FDebutEntree;
    }
  }
  Signaler();
}

void TMvHttpConnection::FermerApresEnvoi() {
  FSource.reset();
  FFermeture = true;
  FAttenteReponse = false;
  OublierEntree();
  Signaler();
}

void TMvHttpConnection::OublierEntree() {
  FFinAnnoncee = !FClientGarde && FEtat == 0 && FEntree.size() == FDebutEntree;
  std::string().swap(FEntree);  // nothing more is parsed: its memory goes
  FDebutEntree = 0;
}

std::size_t TMvHttpConnection::Recevoir(char* tampon, std::size_t taille) {
  if (FEtat != 2) return 0;
  const std::size_t n = std::min({taille, FEntree.size() - FDebutEntree, static_cast<std::size_t>(FCorpsRestant)});
  std::memcpy(tampon, FEntree.data() + FDebutEntree, n);
  FDebutEntree += n;
  FCorpsRestant -= static_cast<std::int64_t>(n);
  if (FCorpsRestant == 0) FEtat = 0;
  return n;
}

std::string TMvHttpConnection::RecevoirChaine() {
  std::string texte(std::min(FEntree.size() - FDebutEntree, static_cast<std::size_t>(FCorpsRestant)), '\0');
  texte.resize(Recevoir(texte.data(), texte.size()));
  return texte;
}

void TMvHttpConnection::SignalerFinDonneesPostees() {}

void TMvHttpConnection::RepondreTexte(int statut, std::string_view raison, bool fermer) {
  FStatut = statut;
  FAttenteReponse = true;
  const std::string corps = std::to_string(statut) + " " + std::string(raison);
  std::string entete = FRequete.FVersion + " " + corps + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                       std::to_string(corps.size()) + "\r\n";
  if (fermer) entete += "Connection: close\r\n";
  entete += "\r\n";
  Mettre(entete);
  // The answer to a HEAD has no body, whatever its Content-Length says.
  if (FRequete.FMethode != "HEAD") Mettre(corps);
  if (fermer) FKeepAlive = false;
  TerminerReponse();
}

void TMvHttpConnection::Refuser(int statut, std::string_view raison) {
  if (FEtat == 0 && !FAttenteReponse) {
    // No request line yet: the answer names HTTP/1.0.
    FRequete = TypeRequeteHttp{};
    FRequete.FVersion = "HTTP/1.0";
  }
  RepondreTexte(statut, raison, true);
}

void TMvHttpConnection::Repondre404() {
  FStatut = 404;
  FAttenteReponse = true;
  Mettre("HTTP/1.0 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(KCorps404.size()) +
         "\r\n\r\n");
  if (FRequete.FMethode != "HEAD") Mettre(KCorps404);
  FKeepAlive = false;
  TerminerReponse();
}

void TMvHttpConnection::Repondre501() { RepondreTexte(501, "Unimplemented", false); }
