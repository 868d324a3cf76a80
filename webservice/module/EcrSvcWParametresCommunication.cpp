/*
 * Builds the panel on which the web service's settings are edited and keeps it in step with the
 * parameters held by `FicheSvcWPrincipal`. The class descriptor registers a description that
 * creates the controls and wires their events; after construction the captions, the layout and the
 * stored values are put in, in that order. Exit and click handlers write straight into the
 * module's parameters, and the edits are then rewritten from them, so the module stays the
 * reference. The parameters are saved when the frame is destroyed. The URL is opened through a
 * replaceable launcher shared by the whole program.
 */
#include "webservice/module/EcrSvcWParametresCommunication.h"

#include <spawn.h>
#include <sys/wait.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <thread>

#include "foundation/object/Ressources.h"
#include "platform/net/DatagramSocket.h"
#include "platform/text/Format.h"
#include "ui/I_GestionSkin.h"
#include "webservice/module/EcrSvcWPrincipal.h"

extern char** environ;

namespace {

ZV_RESSOURCE(EcrSvcWParametresCommunicationTitre, u"Paramètres de communication");
ZV_RESSOURCE(EcrSvcWParametresCommunicationArretNecessaire,
             u"Ces paramètres ne sont pas modifiables tant que le Service web est démarré");
ZV_RESSOURCE(EcrSvcWParametresCommunicationPortIp, u"Port d'écoute TCP / IP :");
ZV_RESSOURCE(EcrSvcWParametresCommunicationUrl, u"Url du Service web");
ZV_RESSOURCE(EcrSvcWParametresCommunicationNavigateur, u"Ouvrir dans un navigateur");
ZV_RESSOURCE(EcrSvcWParametresCommunicationTraitement, u"Options de traitement");
ZV_RESSOURCE(EcrSvcWParametresCommunicationDiffererSoap, u"Traiter les messages par ordre de réception");
ZV_RESSOURCE(EcrSvcWParametresCommunicationDiffererErreur401,
             u"Attendre la fin d'un message avant de répondre que l'authentification est incorrecte");
ZV_RESSOURCE(EcrSvcWParametresCommunicationTailleLimite_1, u"Rejeter les messages de plus de $1 Ko");
ZV_RESSOURCE(EcrSvcWParametresCommunicationPortIncorrect,
             u"Le port d'écoute TCP / IP doit être compris entre 0 et 65535.");
ZV_RESSOURCE(EcrSvcWParametresCommunicationTailleIncorrecte,
             u"La taille maximale spécifiée pour les messages est incorrecte.");

// The URL edit's light grey.
constexpr plat::Color KGrisUrl = 14803425;
// Between the end of the size box's caption and the edit.
constexpr int32_t KEcartTailleLimite = 3;
// The check box writes its caption this far right of its square.
constexpr int32_t KEspaceLegendeCase = 6;

// The strings are copied because `argv` needs writable `char*`; both copies must live, and
// `arguments` must not grow, until the spawn returns. `posix_spawnp` looks the name up on `PATH`
// and passes each argument whole. True says that a child was created, not that it did its work.
bool LancerSansShell(const std::string& AProgramme, const std::vector<std::string>& AArguments) {
  std::vector<char*> argv;
  std::string programme = AProgramme;
  std::vector<std::string> arguments = AArguments;
  argv.push_back(programme.data());
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, programme.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  // Reaped aside: the loop does not wait for the opener.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

// The launcher in force, created on first use with `LancerSansShell`.
// `DefinirLanceurProgrammeSvcW` replaces it through the returned reference, without a lock.
TypeLanceurProgrammeSvcW& Lanceur() {
  static TypeLanceurProgrammeSvcW l = LancerSansShell;
  return l;
}

// The text as a whole decimal number (digits only) within [AMin, AMax].
std::optional<int64_t> EntierDans(const Chaine& ATexte, int64_t AMin, int64_t AMax) {
  const std::string t = plat::ToUtf8(ATexte);
  if (t.empty()) return std::nullopt;
  // Checked before the conversion because `from_chars` would accept a leading minus: "-1" ends
  // here, and so does an accented letter, whose UTF-8 bytes lie outside "0" to "9". Leading zeros
  // pass, "0080" giving 80.
  for (const char c : t)
    if (c < '0' || c > '9') return std::nullopt;
  int64_t v = 0;
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
  // Too many digits for 64 bits set `erreur`; 70000 converts well but lies above an `AMax` of
  // 65535. Both cases give no value.
  if (erreur != std::errc() || fin != t.data() + t.size() || v < AMin || v > AMax) return std::nullopt;
  return v;
}

Chaine Decimal(int64_t AValeur) { return plat::FromUtf8(std::to_string(AValeur)); }

// Adds a control to the frame and places it. The order of the calls gives the tab order, and a
// container must be made before the controls that name it as parent. With a null `AParent` the
// parent is left as `Ajouter` set it.
template <class T>
T* Composant(TMVCustomFrame& AFrame, TWinControl* AParent, int32_t ALeft, int32_t ATop, int32_t AWidth,
             int32_t AHeight) {
  T* c = AFrame.Ajouter<T>();
  if (AParent) c->SetParent(AParent);
  c->SetBounds(ALeft, ATop, AWidth, AHeight);
  return c;
}

const TFont KPolice{u"Arial", 8, 0, 0x000000};

}  // namespace

TypeLanceurProgrammeSvcW DefinirLanceurProgrammeSvcW(TypeLanceurProgrammeSvcW ALanceur) {
  // The old launcher is moved out and the slot refilled at once, since a moved-from function must
  // not be called. A null argument puts `LancerSansShell` back; the returned launcher can be
  // handed in again later to restore it.
  TypeLanceurProgrammeSvcW ancien = std::move(Lanceur());
  Lanceur() = ALanceur ? std::move(ALanceur) : TypeLanceurProgrammeSvcW(LancerSansShell);
  return ancien;
}

std::string ChoisirAdresseLocaleSvcW(const std::vector<std::string>& AAdresses) {
  for (const std::string& a : AAdresses)
    if (!a.starts_with("127.")) return a;
  return AAdresses.empty() ? std::string("127.0.0.1") : AAdresses.front();
}

std::string AdresseLocaleSvcW() {
  std::vector<std::string> adresses;
  for (const plat::SocketAddress& a : plat::LocalIPv4Addresses()) adresses.push_back(a.Host());
  return ChoisirAdresseLocaleSvcW(adresses);
}

// The frame's designed description: its controls in tab order, their fonts
// and fixed settings, and their places.
void DecrireFicheSvcWParametresCommunication(TMVCustomFrame& AFrame) {
  // `Classe` registers this function under its own class name, which is what makes the downcast
  // valid.
  auto& f = static_cast<TFicheSvcWParametresCommunication&>(AFrame);
  f.SetBounds(0, 0, 560, 250);
  f.Font = KPolice;
  f.lbPortIp = Composant<TLabel>(f, nullptr, 16, 64, 150, 14);
  f.edPortIp = Composant<TMVbsSkinEdit>(f, nullptr, 180, 61, 60, 17);
  // A starting text, like the "100" of the size edit below: `ChargerValeurs` replaces both when a
  // module exists.
  f.edPortIp->SetText(u"8080");
  f.edPortIp->TabStop = true;
  f.EditUrlDocumentWsdl = Composant<TMVbsSkinEdit>(f, nullptr, 180, 89, 200, 17);
  f.EditUrlDocumentWsdl->SetReadOnly(true);
  f.EditUrlDocumentWsdl->Color = KGrisUrl;
  f.EditUrlDocumentWsdl->TabStop = true;
  f.LabelTitreUrlDocumentWsdl = Composant<TLabel>(f, nullptr, 16, 92, 150, 14);
  f.btnNavigateur = Composant<TMVbsSkinButton>(f, nullptr, 390, 86, 150, 23);
  f.PanelTitreParametres = Composant<TMVSkinPanelTitre>(f, nullptr, 0, 0, 560, 24);
  f.PanelTitreParametres->SetTypeTitre(TT_Secondaire);
  f.lbArretNecessaire = Composant<TLabel>(f, nullptr, 16, 36, 520, 14);
  f.lbArretNecessaire->SetFont(TFont{u"Arial", 8, plat::kBold, 0x0000C0});
  // Created before the check boxes, the edit and the label that take it as parent; their positions
  // are counted from its corner.
  f.gbTraitement = Composant<TMVSkinGroupBox>(f, nullptr, 8, 124, 544, 112);
  f.cbAppliquerTailleLimite = Composant<TMVSkinCheckBox>(f, f.gbTraitement, 12, 24, 200, 17);
  f.edTailleLimite = Composant<TMVbsSkinEdit>(f, f.gbTraitement, 220, 24, 50, 17);
  f.edTailleLimite->SetText(u"100");
  f.edTailleLimite->TabStop = true;
  f.lbTailleLimite = Composant<TLabel>(f, f.gbTraitement, 276, 27, 40, 14);
  f.cbDiffererTraitementSoap = Composant<TMVSkinCheckBox>(f, f.gbTraitement, 12, 52, 500, 17);
  f.cbDiffererErreur401 = Composant<TMVSkinCheckBox>(f, f.gbTraitement, 12, 80, 520, 17);
  for (TMVSkinCheckBox* c : {f.cbAppliquerTailleLimite, f.cbDiffererTraitementSoap, f.cbDiffererErreur401}) {
    c->SetFont(KPolice);
    c->TabStop = true;
  }
  for (TLabel* l : {f.lbPortIp, f.LabelTitreUrlDocumentWsdl, f.lbTailleLimite}) {
    l->SetFont(KPolice);
    l->Transparent = true;
  }
  f.lbArretNecessaire->Transparent = true;
  // The handlers keep a reference to the frame, so the controls must not fire them once the frame
  // is gone.
  f.edPortIp->OnExit = [&f](TObject* s) { f.edPortIpExit(s); };
  // Shares the port's handler: leaving the URL edit checks the port again and rebuilds the URL
  // with the local address of that moment.
  f.EditUrlDocumentWsdl->OnExit = [&f](TObject* s) { f.edPortIpExit(s); };
  f.edTailleLimite->OnExit = [&f](TObject* s) { f.edTailleLimiteExit(s); };
  f.edPortIp->OnKeyPress = [&f](TObject* s, char16_t& k) { f.FiltrerChiffres(s, k); };
  f.edTailleLimite->OnKeyPress = [&f](TObject* s, char16_t& k) { f.FiltrerChiffres(s, k); };
  f.cbAppliquerTailleLimite->OnClick = [&f](TObject* s) { f.cbAppliquerTailleLimiteClick(s); };
  f.cbDiffererTraitementSoap->OnClick = [&f](TObject* s) { f.cbDiffererTraitementSoapClick(s); };
  f.cbDiffererErreur401->OnClick = [&f](TObject* s) { f.cbDiffererErreur401Click(s); };
  f.btnNavigateur->OnClick = [&f](TObject* s) { f.btnNavigateurClick(s); };
}

const TClasseFrame TFicheSvcWParametresCommunication::Classe{
    u"TFicheSvcWParametresCommunication", &TMVSkinFrame::Classe, []() -> TMVCustomFrame* {
      // The static's initialiser runs once, before the first frame is created. The description
      // must be registered by then, or the controls would stay null and `AfterConstruction` would
      // stop early.
      static const bool decrite = (EnregistrerDescriptionFrame(u"TFicheSvcWParametresCommunication",
                                                               DecrireFicheSvcWParametresCommunication),
                                   true);
      (void)decrite;
      return Creer<TFicheSvcWParametresCommunication>();
    }};

void TFicheSvcWParametresCommunication::AfterConstruction() {
  TMVSkinFrame::AfterConstruction();
  if (!edPortIp) return;  // designed without its description
  FixerLegendes();
  // Measures the check box's caption, so it must come after `FixerLegendes`.
  PlacerTailleLimite();
  ChargerValeurs();
  MettreAJourPortEtUrl();
}

void TFicheSvcWParametresCommunication::BeforeDestruction() {
  // Saved before the base class takes the frame down. Without controls nothing was edited here, so
  // nothing is written.
  if (edPortIp && FicheSvcWPrincipal) FicheSvcWPrincipal->SauverParametres();
  TMVSkinFrame::BeforeDestruction();
}

void TFicheSvcWParametresCommunication::FixerLegendes() {
  PanelTitreParametres->SetTitre(LoadResString(EcrSvcWParametresCommunicationTitre));
  lbArretNecessaire->SetText(LoadResString(EcrSvcWParametresCommunicationArretNecessaire));
  lbPortIp->SetText(LoadResString(EcrSvcWParametresCommunicationPortIp));
  LabelTitreUrlDocumentWsdl->SetText(LoadResString(EcrSvcWParametresCommunicationUrl));
  btnNavigateur->SetText(LoadResString(EcrSvcWParametresCommunicationNavigateur));
  gbTraitement->SetText(LoadResString(EcrSvcWParametresCommunicationTraitement));
  cbDiffererTraitementSoap->SetText(LoadResString(EcrSvcWParametresCommunicationDiffererSoap));
  cbDiffererErreur401->SetText(LoadResString(EcrSvcWParametresCommunicationDiffererErreur401));
  // One text around the edit: before "$1" the box's caption, after it (the
  // blank that follows left out) the label's.
  const Chaine texte = LoadResString(EcrSvcWParametresCommunicationTailleLimite_1);
  // "Rejeter les messages de plus de $1 Ko" gives the box "Rejeter les messages de plus de" and
  // the label "Ko". A text without "$1" goes whole to the box and leaves the label empty.
  const size_t marque = texte.find(u"$1");
  Chaine avant = marque == Chaine::npos ? texte : texte.substr(0, marque);
  Chaine apres = marque == Chaine::npos ? Chaine() : texte.substr(marque + 2);
  while (!avant.empty() && avant.back() == u' ') avant.pop_back();
  if (!apres.empty() && apres.front() == u' ') apres.erase(0, 1);
  cbAppliquerTailleLimite->SetText(avant);
  lbTailleLimite->SetText(apres);
}

void TFicheSvcWParametresCommunication::PlacerTailleLimite() {
  TMVSkinCheckBox& c = *cbAppliquerTailleLimite;
  // One pixel is enough: the canvas serves to measure text in the check box's own font, not to
  // draw.
  plat::Bitmap image(1, 1);
  TCanvas canvas(image);
  canvas.CurrentFont = c.Font;
  // With 6 pixels a character and a square of 11, the 31-character French caption gives 12 + 186 +
  // 11 + 6 + 3 = 218, and the label then starts at 218 + 50 + 3 = 271. The designed lefts, 220 and
  // 276, are replaced; tops and sizes are kept.
  const int32_t gauche =
      c.Left + canvas.TextWidth(c.Caption) + c.LargeurCadre() + KEspaceLegendeCase + KEcartTailleLimite;
  edTailleLimite->SetBounds(gauche, edTailleLimite->Top, edTailleLimite->Width, edTailleLimite->Height);
  lbTailleLimite->SetBounds(gauche + edTailleLimite->Width + KEcartTailleLimite, lbTailleLimite->Top,
                            lbTailleLimite->Width, lbTailleLimite->Height);
}

void TFicheSvcWParametresCommunication::ChargerValeurs() {
  if (!FicheSvcWPrincipal) return;
  const TypeParametresSvcW& p = FicheSvcWPrincipal->Parametres();
  edPortIp->SetText(Decimal(p.PortIp));
  edTailleLimite->SetText(Decimal(p.TailleLimite));
  cbAppliquerTailleLimite->InitialiserChecked(p.AppliquerTailleLimite);
  // The same rule as in `cbAppliquerTailleLimiteClick`, applied here because the frame opens on
  // the stored state, before a click.
  edTailleLimite->SetReadOnly(!p.AppliquerTailleLimite);
  cbDiffererTraitementSoap->InitialiserChecked(p.DiffererTraitementSoap);
  cbDiffererErreur401->InitialiserChecked(p.DiffererErreur401);
}

// Rewrites both edits from the module, so a refused entry disappears and an accepted one is
// normalised ("0081" becomes "81"). The local address is looked up again at each call.
void TFicheSvcWParametresCommunication::MettreAJourPortEtUrl() {
  if (!FicheSvcWPrincipal) return;
  const int32_t port = FicheSvcWPrincipal->Parametres().PortIp;
  edPortIp->SetText(Decimal(port));
  EditUrlDocumentWsdl->SetText(plat::Format(u"http://%s:%d/", {plat::FromUtf8(AdresseLocaleSvcW()), port}));
}

void TFicheSvcWParametresCommunication::edPortIpExit(TObject*) {
  if (!FicheSvcWPrincipal) return;
  // 70000 is refused and leaves `PortIp` as it was; 0 is accepted. After a refusal the message
  // comes first, then the call below puts the old port back.
  if (const std::optional<int64_t> port = EntierDans(edPortIp->Text(), 0, 65535))
    FicheSvcWPrincipal->Parametres().PortIp = static_cast<int32_t>(*port);
  else
    AfficherMessageSkinne(true, LoadResString(EcrSvcWParametresCommunicationPortIncorrect));
  MettreAJourPortEtUrl();
}

void TFicheSvcWParametresCommunication::edTailleLimiteExit(TObject*) {
  if (!FicheSvcWPrincipal) return;
  // The setting is a 32-bit count of kilobytes: a larger number is refused
  // like a wrong one rather than wrapped around.
  if (const std::optional<int64_t> taille = EntierDans(edTailleLimite->Text(), 1, std::numeric_limits<int32_t>::max()))
    FicheSvcWPrincipal->Parametres().TailleLimite = static_cast<int32_t>(*taille);
  else
    AfficherMessageSkinne(true, LoadResString(EcrSvcWParametresCommunicationTailleIncorrecte));
  // Run after both outcomes: a refused "0" turns back into the stored size, and an accepted "0250"
  // is shown as "250".
  edTailleLimite->SetText(Decimal(FicheSvcWPrincipal->Parametres().TailleLimite));
}

void TFicheSvcWParametresCommunication::FiltrerChiffres(TObject*, char16_t& AKey) {
  // Setting the key to 0 drops it, control characters included. The exit handlers check the whole
  // text again, so this helps typing and is not the check itself.
  if (AKey < u'0' || AKey > u'9') AKey = 0;
}

void TFicheSvcWParametresCommunication::cbAppliquerTailleLimiteClick(TObject*) {
  // The edit follows the box even without a module. `TailleLimite` is left alone when the limit is
  // switched off, so ticking the box again finds the same size.
  const bool coche = cbAppliquerTailleLimite->Checked();
  edTailleLimite->SetReadOnly(!coche);
  if (FicheSvcWPrincipal) FicheSvcWPrincipal->Parametres().AppliquerTailleLimite = coche;
}

void TFicheSvcWParametresCommunication::cbDiffererTraitementSoapClick(TObject*) {
  if (FicheSvcWPrincipal) FicheSvcWPrincipal->Parametres().DiffererTraitementSoap = cbDiffererTraitementSoap->Checked();
}

void TFicheSvcWParametresCommunication::cbDiffererErreur401Click(TObject*) {
  if (FicheSvcWPrincipal) FicheSvcWPrincipal->Parametres().DiffererErreur401 = cbDiffererErreur401->Checked();
}

// Sends the text shown in the URL edit as it stands; the address is not worked out again here.
void TFicheSvcWParametresCommunication::btnNavigateurClick(TObject*) {
  // The URL is one argument of the opener: nothing of it is read by a shell.
  (void)Lanceur()("xdg-open", {plat::ToUtf8(EditUrlDocumentWsdl->Text())});
}

void TFicheSvcWParametresCommunication::Actualiser() {
  // Without a module the service counts as stopped: the settings are enabled and the browser
  // button is not.
  const bool demarre = FicheSvcWPrincipal && FicheSvcWPrincipal->ServeurDemarre();
  lbArretNecessaire->Visible = demarre;
  lbArretNecessaire->Invalidate();
  // `EditUrlDocumentWsdl` is left out of the list: it is read only in both states, so the
  // service's state changes nothing for it.
  for (TControl* c : std::initializer_list<TControl*>{edPortIp, cbAppliquerTailleLimite, edTailleLimite, lbTailleLimite,
                                                      cbDiffererTraitementSoap, cbDiffererErreur401})
    c->SetEnabled(!demarre);
  btnNavigateur->SetEnabled(demarre);
}
