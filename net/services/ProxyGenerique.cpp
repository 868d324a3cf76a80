#include "net/services/ProxyGenerique.h"

#include <map>
#include <memory>

#include "foundation/serial/BinaryFormatter.h"
#include "net/orders/ClassesRecevables.h"
#include "platform/text/Numbers.h"

namespace {

struct TOrdreGuid {
  bool operator()(const TGUID& a, const TGUID& b) const { return std::memcmp(&a, &b, sizeof(TGUID)) < 0; }
};
std::map<TGUID, const TDescriptionService*, TOrdreGuid>& Services() {
  static std::map<TGUID, const TDescriptionService*, TOrdreGuid> s;
  return s;
}

Chaine Majuscules(Chaine s) {
  for (char16_t& c : s)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return s;
}

// The method of an index among those of the interface.
const TMethodeDecrite& MethodeDecrite(const TDescriptionService& ADescription, int32_t AIndice) {
  if (AIndice < 3 || static_cast<size_t>(AIndice - 3) >= ADescription.Methodes.size())
    throw Exception(u"L'indice de méthode " + plat::IntToStr(AIndice) + u" est invalide");
  return ADescription.Methodes[static_cast<size_t>(AIndice - 3)];
}

// The values of a call come from a peer on either side (the inputs on the
// executing side, the outputs on the calling side): only the classes a peer
// may send are recreated from them.
std::unique_ptr<TBinaryFormatter> Formatter(TMemoryStream* AStream, const TRef<IInterface>& AContexte) {
  auto f = std::unique_ptr<TBinaryFormatter>(new TBinaryFormatter(TEncoding::Utf8, true, AStream, false));
  f->AfterConstruction();
  f->SetClassesAdmises(TRef<IClassesAdmises>(ClassesRecevables().get()));
  f->SetContexte(AContexte);
  return f;
}

}  // namespace

bool RecenserService(const TDescriptionService& ADescription) {
  Services()[ADescription.Guid] = &ADescription;
  return true;
}

const TDescriptionService* DescriptionDeService(const TGUID& AGuid) {
  auto it = Services().find(AGuid);
  return it == Services().end() ? nullptr : it->second;
}

TInfoParametreServiceInvocable* TInfoMethodeServiceInvocable::InfoParametreDeNom(const Chaine& AChemin) {
  const size_t point = AChemin.find(u'.');
  const Chaine premier = Majuscules(AChemin.substr(0, point));
  for (TInfoParametreServiceInvocable& p : InfoParametres)
    if (Majuscules(p.Nom) == premier) return &p;
  return nullptr;
}

// --- Executing side ---

void TAppelLocal::LireEntrees(void* const* APile) {
  for (size_t k = 0; k < FInfo.InfoParametres.size(); ++k) {
    const TInfoParametreServiceInvocable& info = FInfo.InfoParametres[k];
    if (!AMode(info.Modes, mpEntrant)) continue;
    TConteneurParametre c;
    c.Nom = info.Nom;
    info.Serialisateur->FormateurVersConteneur(c, FEntree);
    FMethode.Parametres[k].Depuis(c, APile[k]);
  }
}

void TAppelLocal::EcrireSorties(void* const* APile) {
  for (size_t k = FInfo.InfoParametres.size(); k-- > 0;) {
    const TInfoParametreServiceInvocable& info = FInfo.InfoParametres[k];
    if (!AMode(info.Modes, mpSortant)) continue;
    TConteneurParametre c;
    c.Nom = info.Nom;
    FMethode.Parametres[k].Vers(APile[k], c);
    info.Serialisateur->ConteneurVersFormateur(c, FSortie);
  }
}

// --- The proxy ---

TProxyGeneriqueServiceInvocable::TProxyGeneriqueServiceInvocable(const TDescriptionService& ADescription)
    : FDescription(ADescription), FNomService(ADescription.Nom) {
  SetService(ADescription.Guid);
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
      if (!(decrite.AvecResultat && k == 0 && decrite.ResultatDansEax)) {
        ip.Offset = info.TaillePile + 8;
        info.TaillePile = static_cast<uint16_t>(info.TaillePile + (AMode(ip.Modes, mpParReference) ? 4 : ip.TailleSurPile()));
      }
      info.InfoParametres.push_back(std::move(ip));
      if (decrite.AvecResultat && k == 0) info.NoterParametreInterface();
    }
    if (!decrite.AvecResultat) {
      // The interface pointer comes first: the parameters follow it.
      for (TInfoParametreServiceInvocable& ip : info.InfoParametres) ip.Offset += 4;
      info.OffsetInterface = 8;
      info.TaillePile = static_cast<uint16_t>(info.TaillePile + 4);
    }
  }
  void* delegue = nullptr;
  FConcentrateur = ADescription.CreerConcentrateur(this, &delegue);
  FDelegueService = delegue;
}

TProxyGeneriqueServiceInvocable::~TProxyGeneriqueServiceInvocable() { Liberer(FConcentrateur); }

bool TProxyGeneriqueServiceInvocable::ChercherInterface(const TGUID& iid, void** obj) {
  if (TProxyServiceInvocable::ChercherInterface(iid, obj)) return true;
  if (iid == GetService() && FDelegueService) {
    *obj = FDelegueService;
    _AddRef();
    return true;
  }
  return false;
}

TInfoMethodeServiceInvocable* TProxyGeneriqueServiceInvocable::ChercherInfoMethode(const Chaine& ANom) {
  const Chaine nom = Majuscules(ANom);
  for (TInfoMethodeServiceInvocable& m : FInfoMethodes)
    if (Majuscules(m.Nom) == nom) return &m;
  return nullptr;
}

bool TProxyGeneriqueServiceInvocable::DefinirSerialisateurParametre(const Chaine& AMethode, const Chaine& AChemin,
                                                                    const TRef<ISerialisateurParametre>& ASerialisateur) {
  TInfoMethodeServiceInvocable* m = ChercherInfoMethode(AMethode);
  TInfoParametreServiceInvocable* p = m ? m->InfoParametreDeNom(AChemin) : nullptr;
  if (!p) return false;
  const size_t point = AChemin.find(u'.');
  if (point == Chaine::npos) {
    p->Serialisateur = ASerialisateur;
    return true;
  }
  if (Majuscules(AChemin.substr(point + 1)) != u"ELEMENTS" || !p->Serialisateur->GetSerialisateurElements()) return false;
  p->Serialisateur->SetSerialisateurElements(ASerialisateur);
  return true;
}

void TProxyGeneriqueServiceInvocable::DefinirAutorisationsSpeciales(const Chaine& AMethode, int32_t AAutorisations) {
  if (TInfoMethodeServiceInvocable* m = ChercherInfoMethode(AMethode)) m->AutorisationsSpeciales = AAutorisations;
}

void TProxyGeneriqueServiceInvocable::InvoquerLocalement(int32_t AIndiceMethode, const TRef<IInterface>& AContexte,
                                                         TMemoryStream* ADonnees) {
  const TMethodeDecrite& methode = MethodeDecrite(FDescription, AIndiceMethode);
  TRef<IInterface> impl = GetServiceImpl();
  if (!impl) throw Exception(u"Aucune implémentation du service " + FNomService);
  // The inputs are read from the whole stream, then replaced by the outputs.
  TMemoryStream sorties;
  {
    ADonnees->Seek(0, TSeekOrigin::soBeginning);
    auto entree = Formatter(ADonnees, AContexte);
    auto sortie = Formatter(&sorties, AContexte);
    TAppelLocal appel(methode, FInfoMethodes[static_cast<size_t>(AIndiceMethode)], entree.get(), sortie.get());
    methode.Executer(impl.get(), appel);
  }
  ADonnees->Clear();
  ADonnees->Write(sorties.Memory(), sorties.GetSize());
  ADonnees->Seek(0, TSeekOrigin::soBeginning);
}

// --- Calling side ---

void TProxyGeneriqueServiceInvocable::InvoquerDepuisPile(int32_t AIndiceMethode, void* const* APile) {
  const TMethodeDecrite& methode = MethodeDecrite(FDescription, AIndiceMethode);
  const TInfoMethodeServiceInvocable& info = FInfoMethodes[static_cast<size_t>(AIndiceMethode)];
  TRef<IInvocateurService> invocateur = GetInvocateur();
  TMemoryStream donnees;
  {
    auto f = Formatter(&donnees, invocateur ? invocateur->GetContexteSerialisation() : nullptr);
    for (size_t k = 0; k < info.InfoParametres.size(); ++k) {
      const TInfoParametreServiceInvocable& p = info.InfoParametres[k];
      if (!AMode(p.Modes, mpEntrant)) continue;
      TConteneurParametre c;
      c.Nom = p.Nom;
      methode.Parametres[k].Vers(APile[k], c);
      p.Serialisateur->ConteneurVersFormateur(c, f.get());
    }
  }
  // A failed call raises here: no output is written back.
  Invoquer(AIndiceMethode, info.AutorisationsSpeciales, &donnees);
  donnees.Seek(0, TSeekOrigin::soBeginning);
  auto f = Formatter(&donnees, invocateur ? invocateur->GetContexteSerialisation() : nullptr);
  // Read into containers first, so that a short answer changes nothing.
  std::vector<TConteneurParametre> sorties(info.InfoParametres.size());
  for (size_t k = info.InfoParametres.size(); k-- > 0;) {
    const TInfoParametreServiceInvocable& p = info.InfoParametres[k];
    if (AMode(p.Modes, mpSortant)) p.Serialisateur->FormateurVersConteneur(sorties[k], f.get());
  }
  for (size_t k = info.InfoParametres.size(); k-- > 0;)
    if (AMode(info.InfoParametres[k].Modes, mpSortant)) methode.Parametres[k].Depuis(sorties[k], APile[k]);
}
