/*
 * Prepares the service's WSDL and HTML pages once, then answers GET requests from them. Preparer
 * loads the WSDL first, since the home page's counts and the table of paths are drawn from it; the
 * per-interface and variant WSDL documents wait until a path under /wsdl/ is asked for. Each WSDL
 * is kept split around its host placeholder, so an answer is put together by joining the pieces
 * with the host of the request or of the server. ReponseGet returns whole HTTP answers and keeps
 * them for reuse, except debug pages.
 */
#include "webservice/services/DocumentsSvcW.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "webservice/services/RessourcesSvcW.h"
#include "webservice/services/SupSvcWInterfaces.h"
#include "webservice/soap/PublicationWsdl.h"

namespace {

constexpr std::string_view KPlaceHote = "{RequestHost}";
constexpr std::string_view KBom = "\xEF\xBB\xBF";

std::string_view SansBom(std::string_view ATexte) {
  return ATexte.starts_with(KBom) ? ATexte.substr(KBom.size()) : ATexte;
}

std::string Minuscules(std::string_view ATexte) {
  std::string r(ATexte);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

std::string EchapperHtml(std::string_view ATexte) {
  std::string r;
  for (char c : ATexte) {
    if (c == '&') r += "&amp;";
    else if (c == '<') r += "&lt;";
    else if (c == '>') r += "&gt;";
    else r += c;
  }
  return r;
}

// The text of the embedded document, without its byte-order mark.
std::string Ressource(std::string_view ANom) {
  // Names are compared exactly. A missing document throws, which stops Preparer rather than
  // leaving a page empty.
  for (const TRessourceIntegree& r : RessourcesSvcW())
    if (r.Nom == ANom) return std::string(SansBom(r.Donnees));
  throw std::runtime_error("Document du service web absent : " + std::string(ANom));
}

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }
bool EstHexa(char c) { return EstChiffre(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool EstCaractereNom(char c) {
  return EstChiffre(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '.' || c == '_';
}

bool EstPortValide(std::string_view APort) {
  // Five digits at most keep v within 99999, so the sum cannot overflow before the range test:
  // 65535 passes, 65536 does not. An empty port is refused, so a host ending in a bare colon is
  // invalid.
  if (APort.empty() || APort.size() > 5 || !std::all_of(APort.begin(), APort.end(), EstChiffre)) return false;
  unsigned v = 0;
  for (char c : APort) v = v * 10 + static_cast<unsigned>(c - '0');
  return v <= 65535;
}

}  // namespace

// --- Documents with the host ---

TDocumentHote::TDocumentHote(std::string_view ATexte) {
  // Cuts the text at each placeholder, which leaves one more piece than placeholders; a
  // placeholder at either end gives an empty piece, kept so that this count holds. For a,
  // placeholder, b, placeholder, c the pieces are a, b, c and FTaille is 3.
  size_t debut = 0;
  for (size_t p = ATexte.find(KPlaceHote); p != std::string_view::npos; p = ATexte.find(KPlaceHote, debut)) {
    FMorceaux.emplace_back(ATexte.substr(debut, p - debut));
    debut = p + KPlaceHote.size();
  }
  FMorceaux.emplace_back(ATexte.substr(debut));
  for (const std::string& m : FMorceaux) FTaille += m.size();
}

size_t TDocumentHote::Taille(std::string_view AHote) const {
  // One host goes between each two pieces: three pieces of 3 bytes in all, with a host of 9 bytes,
  // give 3 + 2 * 9 = 21. The result must match what AjouterTexte writes, since ReponseGet
  // announces it as the Content-Length.
  return FMorceaux.empty() ? 0 : FTaille + (FMorceaux.size() - 1) * AHote.size();
}

void TDocumentHote::AjouterTexte(std::string& ASortie, std::string_view AHote) const {
  if (FMorceaux.empty()) return;
  ASortie += FMorceaux[0];
  for (size_t i = 1; i < FMorceaux.size(); ++i) {
    ASortie += AHote;
    ASortie += FMorceaux[i];
  }
}

std::string TDocumentHote::Texte(std::string_view AHote) const {
  std::string r;
  r.reserve(Taille(AHote));
  AjouterTexte(r, AHote);
  return r;
}

void AjouterEnTete200SvcW(std::string& ASortie, std::string_view AVersion, std::string_view AMime,
                          std::optional<size_t> ALongueur) {
  ASortie.append(AVersion).append(" 200 OK\r\nContent-Type: ").append(AMime).append("; charset=UTF-8\r\n");
  if (ALongueur) {
    // A 64-bit size has at most 20 digits, so to_chars has room enough; it writes no terminating
    // NUL, hence the view bounded by its end pointer.
    char longueur[24];
    const std::string_view texteLongueur(longueur, std::to_chars(longueur, longueur + sizeof longueur, *ALongueur).ptr);
    ASortie.append("Content-Length: ").append(texteLongueur).append("\r\n");
  }
  ASortie.append("Connection: Close\r\nProxy-Connection: Close\r\n\r\n");
}

bool EstHoteHttpValide(std::string_view AHote) {
  // 261 is a name of 255 characters, a colon and a port of 5 digits. An accepted value is written
  // unescaped into the WSDL, so the allowed characters leave out those that XML reads as markup.
  if (AHote.empty() || AHote.size() > 261) return false;
  std::string_view hote = AHote, port;
  if (AHote.front() == '[') {
    const size_t fin = AHote.find(']');
    if (fin == std::string_view::npos || fin < 3) return false;
    const std::string_view adresse = AHote.substr(1, fin - 1);
    if (!std::all_of(adresse.begin(), adresse.end(), [](char c) { return EstHexa(c) || c == ':' || c == '.'; }) ||
        adresse.find(':') == std::string_view::npos)
      return false;
    const std::string_view reste = AHote.substr(fin + 1);
    if (reste.empty()) return true;
    return reste.front() == ':' && EstPortValide(reste.substr(1));
  }
  // Splits at the first colon, so an IPv6 address without brackets is refused: in fe80::1 the port
  // would be ":1".
  if (const size_t deux = AHote.find(':'); deux != std::string_view::npos) {
    hote = AHote.substr(0, deux);
    port = AHote.substr(deux + 1);
    if (!EstPortValide(port)) return false;
  }
  return !hote.empty() && hote.size() <= 255 && std::all_of(hote.begin(), hote.end(), EstCaractereNom);
}

// --- Preparation ---

void TDocumentsSvcW::Preparer(TCompatibiliteSvcWZv& ACompatibilite) {
  // FWsdl must be set before PreparerPageDAccueil and PreparerAssociationsRequeteWsdl, which both
  // read it.
  std::string wsdl = WsdlNatifSvcW();
  RemplacerPremierTexte(wsdl, "{DateCopyright}", "");
  FWsdl.SetWsdlComplet(std::move(wsdl));

  FFormeSimplifiee = Ressource("SvcWFormeSimplifiee.html");
  RemplacerPremierTexte(FFormeSimplifiee, "{DateCopyright}", "");
  RemplacerPremierTexte(FFormeSimplifiee, "<!-- FormeSimplifiee -->\r\n", ContenuFormeSimplifieeSvcW());

  FPageDAccueil = Ressource("SvcWPageDAccueil.html");
  PreparerPageDAccueil();

  FManuel = Ressource("SvcWManuel.html");
  RemplacerPremierTexte(FManuel, "{DateCopyright}", "");

  FDebogage = Ressource("SvcWDebug.html");
  RemplacerPremierTexte(FDebogage, "{DateCopyright}", "");

  PreparerAssociationsRequeteWsdl(ACompatibilite);
}

void TDocumentsSvcW::PreparerPageDAccueil() {
  std::string& page = FPageDAccueil;
  RemplacerPremierTexte(page, "{DateCopyright}", "");
  // The counts of the sentence that presents the service (each operation
  // has a request and a response message). The page follows each count with
  // its noun, and what agrees with it, in the plural; French takes the
  // singular for 0 and 1.
  struct TypeCompte {
    std::string_view Marque, Pluriel, Singulier;
    size_t Nombre;
  };
  const TypeCompte comptes[] = {
      {"{NbOperations}", " opérations réparties", " opération répartie", FWsdl.Messages().size() / 2},
      {"{NbInterfaces}", " interfaces", " interface", FWsdl.Interfaces().size()},
      {"{NbServices}", " services", " service", FWsdl.Services().size()},
  };
  for (const TypeCompte& c : comptes) {
    const std::string nombre = std::to_string(c.Nombre);
    // For a count of 1, "{NbServices} services" becomes "1 service" in one replacement, marker
    // included. From 2 up only the marker is replaced, and the plural already in the page stays.
    if (c.Nombre < 2)
      RemplacerPremierTexte(page, std::string(c.Marque).append(c.Pluriel), std::string(nombre).append(c.Singulier));
    RemplacerPremierTexte(page, c.Marque, nombre);
  }

  // Cuts "before / block / after" at a pair of marker lines.
  const auto couper = [](const std::string& ATexte, std::string_view ADebut, std::string_view AFin,
                         std::string& AAvant, std::string& ABloc, std::string& AApres) {
    const size_t d = ATexte.find(ADebut);
    const size_t f = d == std::string::npos ? d : ATexte.find(AFin, d + ADebut.size());
    if (f == std::string::npos) return false;
    AAvant = ATexte.substr(0, d);
    ABloc = ATexte.substr(d + ADebut.size(), f - d - ADebut.size());
    AApres = ATexte.substr(f + AFin.size());
    return true;
  };
  std::string avant, bloc, apres, tete, ligne, queue;
  // The order matters: the second cut works on the bloc filled by the first. If a marker pair is
  // missing, the page keeps its text as it is, with the counts already filled in.
  if (!couper(page, "<!-- DebutParcoursServices -->\r\n", "<!-- FinParcoursServices -->\r\n", avant, bloc, apres) ||
      !couper(bloc, "<!-- DebutParcoursInterfaces -->\r\n", "<!-- FinParcoursInterfaces -->\r\n", tete, ligne, queue))
    return;
  std::string r = avant;
  for (const std::string& nom : FWsdl.Services()) {
    const TypeFragmentWsdl* service = FWsdl.Fragment(nom);
    std::string t = tete;
    RemplacerPremierTexte(t, "{NomService}", nom);
    constexpr std::string_view ouverture = "<wsdl:documentation>";
    // The description is the text between the documentation tags of the service's WSDL fragment;
    // without a complete pair it is left empty.
    const size_t d = service->Valeur.find(ouverture);
    const size_t f = d == std::string::npos ? d : service->Valeur.find("</wsdl:documentation>", d);
    RemplacerPremierTexte(t, "{DescriptionService}",
                     f == std::string::npos ? std::string() : service->Valeur.substr(d + ouverture.size(), f - d - ouverture.size()));
    r += t;
    // One line per binding of the service, named after the binding's first dependency, which is
    // taken as the interface. A dependency that is not a fragment, or has no dependencies of its
    // own, gets no line.
    for (const std::string& b : service->Dependances)
      if (const TypeFragmentWsdl* binding = FWsdl.Fragment(b); binding && !binding->Dependances.empty()) {
        std::string l = ligne;
        RemplacerTousTexte(l, "{NomInterface}", binding->Dependances[0]);
        r += l;
      }
    r += queue;
  }
  page = r + apres;
}

namespace {
struct TypeVariante {
  std::string_view Chemin;
  std::string_view Version;
  TOptionsGenerationWsdl Options;
};
constexpr TypeVariante KVariantes[] = {{"/wsdl/rpcencoded", "ZvSvcW2010_RpcEncoded", gwSoap11 | gwEncoded},
                                       {"/wsdl/sanstypesimple", "ZvSvcW2010_SansTypeSimple", gwSansTypeSimple}};

void AjouterDocument(std::map<std::string, TDocumentHote, std::less<>>& AAssociations, std::string AChemin,
                     std::string_view ATexte) {
  AAssociations.insert_or_assign(std::move(AChemin), TDocumentHote(SansBom(ATexte)));
}

// The complete document under the path, and the one restricted to each
// port type under the path, a slash and its lower-case name.
void AjouterDocuments(std::map<std::string, TDocumentHote, std::less<>>& AAssociations, std::string_view AChemin,
                      const TDocumentWsdl& ADocument, const std::vector<std::string>& AInterfaces) {
  AjouterDocument(AAssociations, std::string(AChemin), ADocument.WsdlComplet());
  for (const std::string& port : AInterfaces)
    AjouterDocument(AAssociations, std::string(AChemin) + "/" + Minuscules(port), ADocument.WsdlRestreint(port));
}
}  // namespace

void TDocumentsSvcW::PreparerAssociationsRequeteWsdl(TCompatibiliteSvcWZv& ACompatibilite) {
  // Kept answers were built from the former documents, so they go with them. Only the complete
  // WSDL is made here; clearing FVariantesFaites lets the first request under /wsdl/ build the
  // rest.
  FReponses.clear();
  FAssociations.clear();
  FVariantesFaites = false;
  AjouterDocument(FAssociations, "/wsdl", FWsdl.WsdlComplet());
  for (const TypeVariante& v : KVariantes) ACompatibilite.EnregistrerFiltreWsdlPersonnalise(FWsdl, v.Version, v.Options);
}

void TDocumentsSvcW::FaireVariantes() const {
  // Fills the path table in two layers: each interface of the normal WSDL, then each variant, both
  // complete and per interface. For an interface named IX the paths include /wsdl/ix,
  // /wsdl/rpcencoded and /wsdl/rpcencoded/ix, in lower case as the look-up expects.
  if (FVariantesFaites) return;
  FVariantesFaites = true;
  for (const std::string& port : FWsdl.Interfaces())
    AjouterDocument(FAssociations, "/wsdl/" + Minuscules(port), FWsdl.WsdlRestreint(port));
  for (const TypeVariante& v : KVariantes) {
    TDocumentWsdl document;
    document.SetWsdlComplet(TCompatibiliteSvcWZv::TexteWsdlPersonnalise(FWsdl, v.Version, v.Options));
    AjouterDocuments(FAssociations, v.Chemin, document, FWsdl.Interfaces());
  }
}

// --- Answers ---

const TDocumentHote* TDocumentsSvcW::DocumentWsdl(std::string_view AChemin) const {
  // AChemin must already be in lower case, as RepondreGet and ReponseGet make it. The exact path
  // /wsdl does not trigger the making of the variants. The pointer returned stays good when other
  // entries are added, since std::map does not move its nodes.
  if (!FVariantesFaites && AChemin.starts_with("/wsdl/")) FaireVariantes();
  const auto i = FAssociations.find(AChemin);
  return i == FAssociations.end() ? nullptr : &i->second;
}

TReponseDocumentSvcW TDocumentsSvcW::RepondreGet(std::string_view AChemin, std::string_view AHoteRequete,
                                                 std::string_view AHoteServeur, bool ADebogage) const {
  // An unknown path is not an error: it gets the home page, and so does a /debug path when
  // ADebogage is false.
  const std::string chemin = Minuscules(AChemin);
  if (const TDocumentHote* d = DocumentWsdl(chemin))
    return {"text/xml", d->Texte(EstHoteHttpValide(AHoteRequete) ? AHoteRequete : AHoteServeur)};
  if (chemin == "/manuel") return {"text/html", FManuel};
  if (chemin == "/formesimplifiee") return {"text/html", FFormeSimplifiee};
  if (ADebogage && chemin.starts_with("/debug")) {
    constexpr std::string_view wsdl = "/debug/wsdl/";
    if (!chemin.starts_with(wsdl)) return {"text/html", PageDebogage(PageDebogageRegistres())};
    try {
      return {"text/xml", WsdlDebogagePortType(std::string_view(chemin).substr(wsdl.size()))};
    } catch (const std::exception& e) {
      return {"text/html", PageDebogage("<p>" + EchapperHtml(e.what()) + "</p>")};
    }
  }
  return {"text/html", FPageDAccueil};
}

std::shared_ptr<const std::string> TDocumentsSvcW::ReponseGet(std::string_view AChemin, std::string_view AHoteRequete,
                                                             const std::function<std::string()>& AHoteServeur,
                                                             std::string_view AVersion, bool ADebogage) const {
  const std::string chemin = Minuscules(AChemin);
  const TDocumentHote* document = DocumentWsdl(chemin);
  // The document answered: a WSDL document (by its path), a page (the home
  // page for every other path), or a debug page, made at each request.
  std::string_view clef = chemin, mime = "text/xml";
  const std::string* page = nullptr;
  if (!document) {
    mime = "text/html";
    if (chemin == "/manuel") {
      page = &FManuel;
    } else if (chemin == "/formesimplifiee") {
      page = &FFormeSimplifiee;
    } else if (ADebogage && chemin.starts_with("/debug")) {
      const TReponseDocumentSvcW r = RepondreGet(chemin, AHoteRequete, AHoteServeur(), true);
      auto reponse = std::make_shared<std::string>();
      reponse->reserve(160 + r.Corps.size());
      AjouterEnTete200SvcW(*reponse, AVersion, r.TypeContenu, r.Corps.size());
      reponse->append(r.Corps);
      return reponse;
    } else {
      page = &FPageDAccueil;
      // Unknown paths share the kept answers of the home page, so they add no entries of their own
      // to FReponses.
      clef = "/";
    }
  }
  std::string hote;
  // hote stays empty for pages and for a document without a placeholder, so one kept answer serves
  // every host. Here AHoteServeur is called only when the request's host is not valid.
  if (document && document->AvecHote()) hote = EstHoteHttpValide(AHoteRequete) ? std::string(AHoteRequete) : AHoteServeur();
  std::string cle;
  cle.reserve(clef.size() + hote.size() + AVersion.size() + 2);
  // The version is part of the key because the kept answer includes its status line.
  cle.append(clef).append(1, '\0').append(hote).append(1, '\0').append(AVersion);
  if (const auto it = FReponses.find(cle); it != FReponses.end()) return it->second;
  const size_t taille = document ? document->Taille(hote) : page->size();
  auto reponse = std::make_shared<std::string>();
  reponse->reserve(160 + taille);
  AjouterEnTete200SvcW(*reponse, AVersion, mime, taille);
  if (document)
    document->AjouterTexte(*reponse, hote);
  else
    reponse->append(*page);
  // The whole store is dropped once full, instead of choosing an entry; an answer already handed
  // out lives on through its shared_ptr.
  if (FReponses.size() >= KReponsesGardeesMax) FReponses.clear();
  FReponses.emplace(std::move(cle), reponse);
  return reponse;
}

std::string TDocumentsSvcW::PageDebogage(std::string_view AMessage) const {
  std::string r = FDebogage;
  RemplacerPremierTexte(r, "{MessageDebogage}\r\n", AMessage);
  return r;
}

std::string TDocumentsSvcW::PageDebogageRegistres() const {
  std::string r = "<h1>Types connus du registre d'invocation&nbsp;:</h1>\r\n<ul>\r\n";
  for (const TTypeRecense& t : RemTypeRegistry().Types())
    r += "<li>" + EchapperHtml(t.EspaceDeNoms) + " | " + EchapperHtml(t.NomType) + " | " + EchapperHtml(t.NomXml) +
         "</li>\r\n";
  r += "</ul>\r\n<h1>Interfaces connues du registre d'invocation&nbsp;:</h1>\r\n<ul>\r\n";
  for (const TInterfaceRecensee& i : InvRegistry().Interfaces()) {
    const std::string nom = EchapperHtml(i.PortType->Nom());
    r += "<li><a href=\"/debug/wsdl/" + nom + "\" target=\"_blank\">" + nom + "</a>";
    if (!i.NomClasse.empty()) r += " (" + EchapperHtml(i.NomClasse) + ")";
    r += "</li>\r\n";
  }
  r += "</ul>\r\n";
  return r;
}

std::string TDocumentsSvcW::WsdlDebogagePortType(std::string_view ANom) const {
  // Both sides are compared in lower case, because RepondreGet passes a piece of a path it has
  // already lowered. If no interface matches, r stays empty and the throw below reaches
  // RepondreGet, which shows the message on the debug page.
  const std::string nom = Minuscules(ANom);
  std::string r;
  for (const TInterfaceRecensee& i : InvRegistry().Interfaces())
    if (Minuscules(i.PortType->Nom()) == nom) {
      const TPortTypeSoap* ports[] = {i.PortType};
      TParametresWsdl p;
      p.Nom = i.PortType->Nom();
      p.EspaceDeNoms = "bidon";
      p.DeclarationXml = "<?xml version=\"1.0\"?>";
      p.Ports = ports;
      r = GenererWsdl(p);
      break;
    }
  if (r.empty()) throw std::runtime_error("Interface inconnue " + std::string(ANom));
  RemplacerPremierTexte(r, "<?xml version=\"1.0\"?>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  return r;
}

// --- Simplified form ---

std::string ContenuFormeSimplifieeSvcW() {
  // The summary and the sections both run over this filtered list, so each link has its anchor;
  // port types without operations appear in neither.
  std::vector<const TPortTypeSoap*> ports;
  for (const TPortTypeSoap* p : PortsTypesSvcW())
    if (!p->Operations().empty()) ports.push_back(p);
  std::string r = "<h2>Sommaire</h2>\r\n<ul>\r\n";
  for (const TPortTypeSoap* p : ports)
    r += "<li><a href=\"#" + std::string(p->Nom()) + "\">" + std::string(p->Publication().Libelle) + "</a></li>\r\n";
  r += "</ul>\r\n";
  for (const TPortTypeSoap* p : ports) {
    const std::string nom(p->Nom()), sujet(SujetPortSoap(*p));
    r += "<h2><a id=\"" + nom + "\" name=\"" + nom + "\"></a>" + std::string(p->Publication().Libelle) + " (" +
         std::string(p->Publication().Service) + ", Binding" + sujet + ", Port" + sujet + ")</h2>\r\n<hr />\r\n";
    for (size_t i = 0; i < p->Operations().size(); ++i) {
      const TOperationSoap& op = p->Operations()[i];
      // The rule is drawn only where the family changes between neighbours, so operations of one
      // family must follow one another to stay in one group.
      if (i > 0 && op.Famille != p->Operations()[i - 1].Famille) r += "<hr />\r\n";
      r += "<p><b>" + std::string(op.Nom) + "</b>";
      // Inputs first, then the result, then the outputs, whatever their declared order: an
      // operation declared with output b before input a lists a, the result, then b.
      for (const TParametreSoap& a : op.Parametres)
        if (!a.Sortie) r += "<br />\r\n&gt; " + std::string(a.Nom) + " : " + std::string(a.Type->NomXml);
      if (op.Resultat) r += "<br />\r\n=&gt; return : " + std::string(op.Resultat->NomXml);
      for (const TParametreSoap& a : op.Parametres)
        if (a.Sortie) r += "<br />\r\n=&gt; " + std::string(a.Nom) + " : " + std::string(a.Type->NomXml);
      r += "</p>\r\n";
    }
    r += "<hr />\r\n";
  }
  return r;
}
