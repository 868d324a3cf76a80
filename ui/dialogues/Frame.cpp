/*
 * Keeps one table from frame class name to the function that builds such a frame, and applies it
 * while a frame is being constructed. AfterConstruction calls ChargerRessource, which walks the
 * TClasseFrame parent links and runs the descriptions found on the way. A description must
 * therefore be registered before a frame of its class is made.
 */
#include "ui/dialogues/Frame.h"

#include <map>

namespace {

// The map is created at the first call, so a registration made during static initialisation finds
// it ready. std::less<> allows a lookup by string view.
std::map<Chaine, TDescriptionFrame, std::less<>>& Descriptions() {
  static std::map<Chaine, TDescriptionFrame, std::less<>> d;
  return d;
}

}  // namespace

const TClasseFrame TMVCustomFrame::Classe{u"TMVCustomFrame", nullptr, []() -> TMVCustomFrame* {
                                            return Creer<TMVCustomFrame>();
                                          }};
const TClasseFrame TMVFrame::Classe{u"TMVFrame", &TMVCustomFrame::Classe,
                                    []() -> TMVCustomFrame* { return Creer<TMVFrame>(); }};

void EnregistrerDescriptionFrame(std::u16string_view ANomClasse, TDescriptionFrame ADescription) {
  // Registering a name again replaces its earlier description.
  Descriptions()[Chaine(ANomClasse)] = std::move(ADescription);
}

void SupprimerDescriptionFrame(std::u16string_view ANomClasse) {
  auto it = Descriptions().find(ANomClasse);
  if (it != Descriptions().end()) Descriptions().erase(it);
}

void TMVCustomFrame::AfterConstruction() {
  TScrollingWinControl::AfterConstruction();
  if (!ChargerRessource()) SetBounds(Left, Top, 320, 240);
}

bool TMVCustomFrame::ChargerRessource() {
  TMVCustomFrameClass classe = ClasseFrame();
  if (classe == &TMVFrame::Classe || classe == &TMVCustomFrame::Classe || EnConception()) return false;
  auto trouvee = Descriptions().find(classe->Nom);
  if (trouvee == Descriptions().end()) {
    Chaine message = LoadResString(SRessourceNonTrouvee);
    message.replace(message.find(u"%s"), 2, classe->Nom);
    throw EResNotFound(message);
  }
  // The class chain from TMVFrame down: the ancestors' descriptions first.
  std::vector<TMVCustomFrameClass> chaine;
  // The class itself must have a description, but an ancestor without one is simply skipped.
  for (TMVCustomFrameClass c = classe; c && c != &TMVFrame::Classe; c = c->Parent) chaine.push_back(c);
  for (auto it = chaine.rbegin(); it != chaine.rend(); ++it) {
    auto d = Descriptions().find((*it)->Nom);
    if (d != Descriptions().end()) d->second(*this);
  }
  return true;
}

void TMVCustomFrame::SetParent(TWinControl* AParent) {
  plat::WindowSystem* fenetres = nullptr;
  if (HandleAllocated() && !Parent() && AParent) {
    // Fetched before the handle goes; non-null also marks that a window must be recreated.
    fenetres = Fenetres();
    DestroyHandle();
  }
  TScrollingWinControl::SetParent(AParent);
  if (fenetres) CreateHandle(*fenetres);
}

TPossede<TMVCustomFrame> CreerFrame(TMVCustomFrameClass AClasse) {
  return TPossede<TMVCustomFrame>(AClasse ? AClasse->Creer() : nullptr);
}
