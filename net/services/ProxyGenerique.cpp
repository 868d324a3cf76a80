/*
 * Carries service calls as bytes, guided by a table of method and parameter descriptions. On the
 * calling side, InvoquerDepuisPile writes the inputs to a stream, hands it to Invoquer and reads
 * the outputs from the same stream. On the executing side, InvoquerLocalement rebuilds the inputs,
 * runs the implementation through TAppelLocal and replaces the stream's content with the outputs.
 * Both sides must walk the parameters alike: inputs in ascending order, outputs in descending
 * order. A proxy can itself be serialised; when read, it is tied to the description registered in
 * this process under its GUID.
 */
#include "net/services/ProxyGenerique.h"

#include <map>
#include <memory>

#include "foundation/object/Possede.h"
#include "foundation/serial/BinaryFormatter.h"
#include "net/NiveauUniteReseau.h"
#include "net/orders/ClassesRecevables.h"
#include "platform/init/Unites.h"
#include "platform/guid/Guid.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

namespace {

// Compares raw bytes: the map needs a consistent order, not a meaningful one.
struct TOrdreGuid {
  bool operator()(const TGUID& a, const TGUID& b) const { return std::memcmp(&a, &b, sizeof(TGUID)) < 0; }
};
// A function-local static is built on the first call, so a registration made during static
// initialisation finds the map ready, whatever the order of the translation units.
std::map<TGUID, const TDescriptionService*, TOrdreGuid>& Services() {
  static std::map<TGUID, const TDescriptionService*, TOrdreGuid> s;
  return s;
}

// Changes the letters a to z and nothing else: "Oublier" becomes "OUBLIER", but an accented letter
// stays as it is, so names that differ in the case of an accent remain different.
Chaine Majuscules(Chaine s) {
  for (char16_t& c : s)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return s;
}

// The method of an index among those of the interface.
const TMethodeDecrite& MethodeDecrite(const TDescriptionService& ADescription, int32_t AIndice) {
  // Indices 0 to 2 belong to QueryInterface, _AddRef and _Release, which have no entry in
  // Methodes. With two declared methods, 3 and 4 are valid and 5 raises. The lower bound is tested
  // first, so the subtraction is not negative when it is cast to an unsigned type.
  if (AIndice < 3 || static_cast<size_t>(AIndice - 3) >= ADescription.Methodes.size())
    throw Exception(u"L'indice de méthode " + plat::IntToStr(AIndice) + u" est invalide");
  return ADescription.Methodes[static_cast<size_t>(AIndice - 3)];
}

// The values of a call come from a peer on either side (the inputs on the
// executing side, the outputs on the calling side): only the classes a peer
// may send are recreated from them.
TPossede<TBinaryFormatter> Formatter(TMemoryStream* AStream, const TRef<IInterface>& AContexte) {
  auto f = CreerPossede<TBinaryFormatter>(TEncoding::Utf8, true, AStream, false);
  f->SetClassesAdmises(TRef<IClassesAdmises>(ClassesRecevables().get()));
  f->SetContexte(AContexte);
  return f;
}

}  // namespace

void DeclencherOperationNonDisponible(const char16_t* AInterface, const char16_t* AMethode) {
  throw Exception(Chaine(u"Opération non disponible : ") + AInterface + u"." + AMethode);
}

// The map keeps the address, so the description must live as long as the registry. Registering the
// same object again is accepted; a different object under a GUID already taken raises, and the
// first entry stays.
bool RecenserService(const TDescriptionService& ADescription) {
  auto [it, nouveau] = Services().emplace(ADescription.Guid, &ADescription);
  if (!nouveau && it->second != &ADescription)
    throw Exception(plat::Format(u"Le service %s a le GUID %s du service %s déjà recensé",
                                 {ADescription.Nom, plat::GuidToString(ADescription.Guid), it->second->Nom}));
  return true;
}

// Gives null for a GUID that is not registered; DeserialiserTout relies on this to refuse an
// unknown service.
const TDescriptionService* DescriptionDeService(const TGUID& AGuid) {
  auto it = Services().find(AGuid);
  return it == Services().end() ? nullptr : it->second;
}

// The field order is the wire format and must stay that of Lire. OffsetInterface and Impositions
// are not written: the first is recalculated by the reader, and the second concerns the executing
// proxy alone.
void TInfoMethodeServiceInvocable::Ecrire(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) const {
  EcrireEnteteDescription(AFormatter, Nom);
  AFormatter->Write(TaillePile);
  AFormatter->Write(ResultatDansEax);
  AFormatter->Write(AutorisationsSpeciales);
  EcrireInfoParametres(AFormatter, InfoParametres, AFormat);
}

// Fills the fields as they come; the comparison with the local declaration is made by
// DeserialiserTout once the methods are all read.
void TInfoMethodeServiceInvocable::Lire(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  LireEnteteDescription(AFormatter, Nom);
  AFormatter->Read(TaillePile);
  AFormatter->Read(ResultatDansEax);
  AFormatter->Read(AutorisationsSpeciales);
  LireInfoParametres(AFormatter, InfoParametres, AFormat);
}

namespace {

// The other values of a call by name, from the typed values of the call.
TAccesAutresParametres AccesAutresParametres(const TMethodeDecrite& AMethode, const TInfoMethodeServiceInvocable& AInfo,
                                             void* const* APile) {
  // The method and its info are captured by reference and the slots by pointer, so the accessor
  // must not be kept beyond the call that it serves.
  return [&AMethode, &AInfo, APile](const Chaine& ANom, TConteneurParametre& AConteneur) {
    const Chaine nom = Majuscules(ANom);
    for (size_t k = 0; k < AInfo.InfoParametres.size() && k < AMethode.Parametres.size(); ++k)
      if (Majuscules(AInfo.InfoParametres[k].Nom) == nom) {
        AMethode.Parametres[k].Vers(APile[k], AConteneur);
        return true;
      }
    // An unknown name leaves the container untouched and is reported by false, not by an
    // exception.
    return false;
  };
}

}  // namespace

// --- Executing side ---

void TAppelLocal::LireEntrees(void* const* APile) {
  // Ascending order, as InvoquerDepuisPile writes. Parameters that are not inputs take no place in
  // the stream: for directions in, out, in, the values read are those of indices 0 and 2.
  for (size_t k = 0; k < FInfo.InfoParametres.size(); ++k) {
    const TInfoParametreServiceInvocable& info = FInfo.InfoParametres[k];
    if (!AMode(info.Modes, mpEntrant)) continue;
    TConteneurParametre c;
    c.Nom = info.Nom;
    info.Serialisateur->FormateurVersConteneur(c, FEntree);
    // The caller's value has already been read at this point, even if it is about to be replaced:
    // skipping the read would shift the following parameters in the stream. If several impositions
    // target the same parameter, the last one added wins.
    for (const TInfoMethodeServiceInvocable::TImposition& i : FInfo.Impositions) {
      if (i.Indice != k) continue;
      TConteneurParametre impose;
      impose.Nom = info.Nom;
      i.Valeur(impose);
      c = std::move(impose);
    }
    FMethode.Parametres[k].Depuis(c, APile[k]);
  }
}

void TAppelLocal::EcrireSorties(void* const* APile) {
  // Visits the indices downwards, 2, 1, 0 for three parameters, and does nothing for none. A
  // result sits at index 0 and is therefore written last; InvoquerDepuisPile reads in this same
  // order.
  for (size_t k = FInfo.InfoParametres.size(); k-- > 0;) {
    const TInfoParametreServiceInvocable& info = FInfo.InfoParametres[k];
    if (!AMode(info.Modes, mpSortant)) continue;
    TConteneurParametre c;
    c.Nom = info.Nom;
    FMethode.Parametres[k].Vers(APile[k], c);
    // The serialiser may need other values of the call, found by name; this comes before the
    // writing so that they can influence it.
    info.Serialisateur->LireAutresParametres(c, AccesAutresParametres(FMethode, FInfo, APile));
    info.Serialisateur->ConteneurVersFormateur(c, FSortie);
  }
}

// --- The proxy ---

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(const TDescriptionService& ADescription)
    : FDescription(&ADescription), FNomService(ADescription.Nom) {
  SetService(ADescription.Guid);
  // A method's place in this table is its index in the interface: the three inherited methods
  // first, then declared method m at 3 + m. The table thus has three entries more than Methodes,
  // and the invocation code relies on that.
  FInfoMethodes.resize(3 + ADescription.Methodes.size());
  FInfoMethodes[0].Nom = u"QueryInterface";
  FInfoMethodes[0].TaillePile = 12;
  FInfoMethodes[1].Nom = u"_AddRef";
  FInfoMethodes[1].TaillePile = 4;
  FInfoMethodes[2].Nom = u"_Release";
  FInfoMethodes[2].TaillePile = 4;
  for (size_t m = 0; m < ADescription.Methodes.size(); ++m) {
    const TMethodeDecrite& decrite = ADescription.Methodes[m];
    TInfoMethodeServiceInvocable& info = FInfoMethodes[3 + m];
    info.Nom = decrite.Nom;
    info.ResultatDansEax = decrite.ResultatDansEax;
    // The result (when any), then the interface pointer, then the
    // parameters in declaration order.
    for (size_t k = 0; k < decrite.Parametres.size(); ++k) {
      const TParametreDecrit& p = decrite.Parametres[k];
      TInfoParametreServiceInvocable ip{p.Nom, 0, p.Modes, p.Serialisateur()};
      // A result returned in the register takes no stack space, so its offset stays 0. Other
      // values are placed at the current size plus 8, and one passed by reference counts for 4
      // bytes, whatever its own size.
      if (!(decrite.AvecResultat && k == 0 && decrite.ResultatDansEax)) {
        ip.Offset = info.TaillePile + 8;
        info.TaillePile = static_cast<uint16_t>(info.TaillePile + (AMode(ip.Modes, mpParReference) ? 4 : ip.TailleSurPile()));
      }
      info.InfoParametres.push_back(std::move(ip));
      // Must come straight after the result and before the next parameter, whose offset has to
      // allow for the interface pointer.
      if (decrite.AvecResultat && k == 0) info.NoterParametreInterface();
    }
    if (!decrite.AvecResultat) {
      // The interface pointer comes first: the parameters follow it.
      for (TInfoParametreServiceInvocable& ip : info.InfoParametres) ip.Offset += 4;
      // For two 4-byte parameters and no result, the loop above gave offsets 8 and 12 and a size
      // of 8. After the shift they are at 12 and 16, the interface pointer is at 8 and the size is
      // 12.
      info.OffsetInterface = 8;
      info.TaillePile = static_cast<uint16_t>(info.TaillePile + 4);
    }
  }
  CreerConcentrateur();
}

TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable() = default;

// The old hub goes before its successor is created, and the delegate pointer obtained with it is
// cleared at once. If the creation raises, the pointer stays null and ChercherInterface does not
// hand out the service's interface.
void TProxyGeneriqueServiceInvocable::CreerConcentrateur() {
  FConcentrateur.Remplacer();
  FDelegueService = nullptr;
  void* delegue = nullptr;
  FConcentrateur.Remplacer(FDescription->CreerConcentrateur(this, &delegue));
  FDelegueService = delegue;
}

void TProxyGeneriqueServiceInvocable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TProxyServiceInvocable::SerialiserTout(AFormatter, AFormat);
  AFormatter->Write(FNomService);
  // The count includes the three inherited methods, which is why the reader refuses a count below
  // 3.
  AFormatter->Write(static_cast<int32_t>(FInfoMethodes.size()));
  for (const TInfoMethodeServiceInvocable& m : FInfoMethodes) m.Ecrire(AFormatter, AFormat);
}

void TProxyGeneriqueServiceInvocable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  // The inherited part comes first, as in SerialiserTout; the service GUID must be known before
  // its description can be looked up.
  TProxyServiceInvocable::DeserialiserTout(AFormatter, AFormat);
  FNomService.clear();
  AFormatter->Read(FNomService);
  int32_t nombre = 0;
  AFormatter->Read(nombre);
  // Each method description takes at least its flags, name, sizes and count.
  if (nombre < 3 || AFormatter->ControlerNombre(nombre, 16) != 0) ErreurLectureFlux();
  // The count has passed its check before memory is sized by it. Reading goes into a local table,
  // so if a later step fails, FInfoMethodes and FDescription keep their former values.
  std::vector<TInfoMethodeServiceInvocable> methodes(static_cast<size_t>(nombre));
  for (TInfoMethodeServiceInvocable& m : methodes) m.Lire(AFormatter, AFormat);
  // The entry points are this process's declaration of the service: the
  // description read must describe the same methods.
  const TDescriptionService* d = DescriptionDeService(GetService());
  // An unregistered GUID gives a null description and ends the comparison here, since the loops
  // below stop as soon as conforme is false. A service of four methods must come with seven
  // descriptions.
  bool conforme = d && methodes.size() == d->Methodes.size() + 3;
  // The directions too: they decide what is written back into the
  // caller's values.
  for (size_t i = 0; conforme && i < d->Methodes.size(); ++i) {
    const std::vector<TParametreDecrit>& declares = d->Methodes[i].Parametres;
    const TListeInfoParametres& lus = methodes[i + 3].InfoParametres;
    // The sizes are compared first, which keeps the index k within both lists in the loop that
    // follows.
    conforme = lus.size() == declares.size() && methodes[i + 3].ResultatDansEax == d->Methodes[i].ResultatDansEax;
    for (size_t k = 0; conforme && k < lus.size(); ++k) conforme = lus[k].Modes == declares[k].Modes;
  }
  if (!conforme)
    throw Exception(u"Description du service incompatible : " + FNomService + u" " + plat::GuidToString(GetService()));
  for (size_t i = 3; i < methodes.size(); ++i) {
    // The interface pointer follows the hidden result address, or comes
    // first.
    const bool resultatAdresse = d->Methodes[i - 3].AvecResultat && !d->Methodes[i - 3].ResultatDansEax;
    methodes[i].OffsetInterface = resultatAdresse ? 12 : 8;
  }
  FInfoMethodes = std::move(methodes);
  FDescription = d;
  // The existing hub was made from the former description, so it has to be rebuilt after
  // FDescription changes.
  CreerConcentrateur();
}

constinit const TClasseAbstraite<> TProxyGeneriqueServiceInvocable::Classe{u"TProxyGeneriqueServiceInvocable",
                                                                         &TProxyServiceInvocable::Classe};
constinit const TClasseDe<TProxyAutoServiceInvocable> TProxyAutoServiceInvocable::Classe{
    u"TProxyAutoServiceInvocable", &TProxyGeneriqueServiceInvocable::Classe};

// Formatter recreates just the classes declared as receivable, so without this declaration a list
// of proxies sent by a server could not be read.
void DeclarerClassesProxies() { DeclarerClasseRecevable(&TProxyAutoServiceInvocable::Classe); }

ZV_UNITE(ProxyGenerique, KNiveauUniteReseau, &DeclarerClassesProxies, nullptr);

bool TProxyGeneriqueServiceInvocable::ChercherInterface(const TGUID& iid, void** obj) {
  if (TProxyServiceInvocable::ChercherInterface(iid, obj)) return true;
  if (!FDelegueService) return false;
  if (iid == GetService()) {
    *obj = FDelegueService;
    // The reference is counted on the proxy, not on the delegate: the delegate comes with the hub
    // that the proxy holds, so keeping the proxy alive keeps the returned pointer valid.
    _AddRef();
    return true;
  }
  // The interfaces the service's interface extends.
  if (FDescription->InterfaceDesEntrees(FDelegueService, iid, obj)) {
    _AddRef();
    return true;
  }
  return false;
}

// Compares without regard to ASCII case and gives null when nothing matches. The pointer leads
// into FInfoMethodes, so it must not be kept across a DeserialiserTout, which replaces the table.
TInfoMethodeServiceInvocable* TProxyGeneriqueServiceInvocable::ChercherInfoMethode(const Chaine& ANom) {
  const Chaine nom = Majuscules(ANom);
  for (TInfoMethodeServiceInvocable& m : FInfoMethodes)
    if (Majuscules(m.Nom) == nom) return &m;
  return nullptr;
}

// Method, path and serialiser are checked before anything changes, so a refused call leaves the
// proxy as it was. The messages use m->Nom, the declared spelling, instead of the caller's.
void TProxyGeneriqueServiceInvocable::DefinirSerialisateurParametre(const Chaine& AMethode, const Chaine& AChemin,
                                                                    const TRef<ISerialisateurParametre>& ASerialisateur) {
  TInfoMethodeServiceInvocable* m = ChercherInfoMethode(AMethode);
  if (!m) throw Exception(plat::Format(u"Le service %s n'a pas de méthode %s", {FNomService, AMethode}));
  TInfoParametreServiceInvocable* p = m->InfoParametreDeNom(AChemin);
  if (!p)
    throw Exception(plat::Format(u"Le chemin %s ne désigne aucun paramètre ni champ de la méthode %s du service %s",
                                 {AChemin, m->Nom, FNomService}));
  if (!ASerialisateur)
    throw Exception(plat::Format(u"Aucun sérialiseur pour %s de la méthode %s du service %s",
                                 {AChemin, m->Nom, FNomService}));
  p->Serialisateur = ASerialisateur;
}

// Replaces the method's flags, without adding to the earlier ones. An unknown method name is
// ignored, whereas DefinirSerialisateurParametre raises for it.
void TProxyGeneriqueServiceInvocable::DefinirAutorisationsSpeciales(const Chaine& AMethode, int32_t AAutorisations) {
  if (TInfoMethodeServiceInvocable* m = ChercherInfoMethode(AMethode)) m->AutorisationsSpeciales = AAutorisations;
}

// Makes the executing side use AValeur's value in place of the caller's. It is recorded by
// parameter index and applied in LireEntrees; InvoquerDepuisPile does not consult it.
void TProxyGeneriqueServiceInvocable::ImposerParametre(const Chaine& AMethode, const Chaine& AParametre,
                                                       std::function<void(TConteneurParametre&)> AValeur) {
  TInfoMethodeServiceInvocable* m = ChercherInfoMethode(AMethode);
  if (!m) throw Exception(plat::Format(u"Le service %s n'a pas de méthode %s", {FNomService, AMethode}));
  for (size_t k = 0; k < m->InfoParametres.size(); ++k) {
    const TInfoParametreServiceInvocable& p = m->InfoParametres[k];
    if (Majuscules(p.Nom) != Majuscules(AParametre)) continue;
    // A parameter that is also an output is refused, because its value goes back to the caller
    // after the call.
    if (!AMode(p.Modes, mpEntrant) || AMode(p.Modes, mpSortant))
      throw Exception(plat::Format(u"Le paramètre %s de la méthode %s du service %s n'est pas une entrée seule",
                                   {AParametre, m->Nom, FNomService}));
    m->Impositions.push_back({k, std::move(AValeur)});
    return;
  }
  throw Exception(plat::Format(u"Le chemin %s ne désigne aucun paramètre ni champ de la méthode %s du service %s",
                               {AParametre, m->Nom, FNomService}));
}

void TProxyGeneriqueServiceInvocable::InvoquerLocalement(int32_t AIndiceMethode, const TRef<IInterface>& AContexte,
                                                         TMemoryStream* ADonnees) {
  // This checks the index for both tables: a valid index into the description is also valid in
  // FInfoMethodes, which has three more entries than Methodes.
  const TMethodeDecrite& methode = MethodeDecrite(Description(), AIndiceMethode);
  TRef<IInterface> impl = GetServiceImpl();
  if (!impl) throw Exception(u"Aucune implémentation du service " + FNomService);
  // The inputs are read from the whole stream, then replaced by the outputs.
  TMemoryStream sorties;
  {
    // Inputs and outputs use separate streams because the inputs are still being read from
    // ADonnees. Both formatters end with this block, before their streams are cleared or copied.
    ADonnees->Seek(0, TSeekOrigin::soBeginning);
    auto entree = Formatter(ADonnees, AContexte);
    auto sortie = Formatter(&sorties, AContexte);
    TAppelLocal appel(methode, FInfoMethodes[static_cast<size_t>(AIndiceMethode)], entree.get(), sortie.get());
    methode.Executer(impl.get(), appel);
  }
  // Reached only when the method has returned normally; if it raises, ADonnees still holds the
  // inputs.
  ADonnees->Clear();
  ADonnees->Write(sorties.Memory(), sorties.GetSize());
  ADonnees->Seek(0, TSeekOrigin::soBeginning);
}

namespace {
// Holds the innermost live tracker, or null when there is none; the variable is shared by the
// whole process.
TSuiviResultatMethode*& SuiviCourant() {
  static TSuiviResultatMethode* suivi = nullptr;
  return suivi;
}
}  // namespace

// Trackers form a stack linked by FPrecedent, so they must be destroyed in the reverse order of
// their creation. With an outer and an inner one, the inner destructor puts the outer back and the
// outer one restores null.
TSuiviResultatMethode::TSuiviResultatMethode() : FPrecedent(SuiviCourant()) { SuiviCourant() = this; }

TSuiviResultatMethode::~TSuiviResultatMethode() { SuiviCourant() = FPrecedent; }

void TSuiviResultatMethode::Noter(const TRef<IResultat>& AResultat) {
  // The innermost tracker alone receives the result, and a later result replaces an earlier one.
  // With no tracker, the result is simply not recorded.
  if (TSuiviResultatMethode* suivi = SuiviCourant()) suivi->FResultat = AResultat;
}

// --- Calling side ---

void TProxyGeneriqueServiceInvocable::InvoquerDepuisPile(int32_t AIndiceMethode, void* const* APile) {
  const TMethodeDecrite& methode = MethodeDecrite(Description(), AIndiceMethode);
  const TInfoMethodeServiceInvocable& info = FInfoMethodes[static_cast<size_t>(AIndiceMethode)];
  TRef<IInvocateurService> invocateur = GetInvocateur();
  // This one stream carries the inputs out and the outputs back.
  TMemoryStream donnees;
  {
    auto f = Formatter(&donnees, invocateur ? invocateur->GetContexteSerialisation() : nullptr);
    for (size_t k = 0; k < info.InfoParametres.size(); ++k) {
      const TInfoParametreServiceInvocable& p = info.InfoParametres[k];
      if (!AMode(p.Modes, mpEntrant)) continue;
      TConteneurParametre c;
      c.Nom = p.Nom;
      methode.Parametres[k].Vers(APile[k], c);
      // Done after the parameter's own value is in the container and before it is written, as in
      // EcrireSorties.
      p.Serialisateur->LireAutresParametres(c, AccesAutresParametres(methode, info, APile));
      p.Serialisateur->ConteneurVersFormateur(c, f.get());
    }
  }
  // A failed call raises here: no output is written back.
  Invoquer(AIndiceMethode, info.AutorisationsSpeciales, &donnees);
  donnees.Seek(0, TSeekOrigin::soBeginning);
  // A fresh formatter reads the answer; the one that wrote the inputs ended with its block, before
  // the call.
  auto f = Formatter(&donnees, invocateur ? invocateur->GetContexteSerialisation() : nullptr);
  // Read into containers first, so that a short answer changes nothing.
  std::vector<TConteneurParametre> sorties(info.InfoParametres.size());
  // Descending order, because EcrireSorties writes the outputs that way.
  for (size_t k = info.InfoParametres.size(); k-- > 0;) {
    const TInfoParametreServiceInvocable& p = info.InfoParametres[k];
    if (AMode(p.Modes, mpSortant)) p.Serialisateur->FormateurVersConteneur(sorties[k], f.get());
  }
  // By now the outputs have all been read, so an error in the stream can no longer leave the
  // caller with some values changed and others not.
  for (size_t k = info.InfoParametres.size(); k-- > 0;)
    if (AMode(info.InfoParametres[k].Modes, mpSortant)) methode.Parametres[k].Depuis(sorties[k], APile[k]);
}
